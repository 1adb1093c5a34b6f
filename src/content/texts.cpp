#include "texts.h"

#include "platform/language.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <map>

namespace velor::content
{

namespace
{

struct Entry {
    QStringList paragraphs;
    QString text; // the paragraphs joined by CR LF
};
using Table = QHash<QString, Entry>;

// One table of one language as its file holds it; empty when the language
// has no such file.
Table decode(const QString &language, const QString &name)
{
    Table decoded;
    QFile file(QStringLiteral(":/texts/%1/%2.json").arg(language, name));
    if (!file.open(QIODevice::ReadOnly))
        return decoded;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto value = object.begin(); value != object.end(); ++value) {
        Entry entry;
        if (value->isString()) {
            entry.paragraphs.append(value->toString());
        } else if (value->isArray()) {
            for (const QJsonValue &item : value->toArray())
                entry.paragraphs.append(item.toString());
        }
        entry.text = entry.paragraphs.join(QStringLiteral("\r\n"));
        decoded.insert(value.key(), entry);
    }
    return decoded;
}

// Each table is read and decoded once for the program's languages, on first
// use, and kept; readings made at once on several threads share them (a map
// keeps every table in its place as others are added). An entry comes from
// the best language that has it, English last.
const Table &table(const QString &name)
{
    static QMutex mutex;
    static std::map<QString, Table> cache;
    const QStringList wanted = languages();
    const QString key = wanted.join(QLatin1Char(' ')) + QLatin1Char('/') + name;
    const QMutexLocker lock(&mutex);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    Table merged;
    for (auto language = wanted.crbegin(); language != wanted.crend(); ++language) {
        const Table one = decode(*language, name);
        for (auto entry = one.begin(); entry != one.end(); ++entry)
            merged.insert(entry.key(), entry.value());
    }
    return cache.emplace(key, std::move(merged)).first->second;
}

} // namespace

QStringList paragraphs(const QString &tableName, const QString &key)
{
    return table(tableName).value(key).paragraphs;
}

QString text(const QString &tableName, const QString &key)
{
    return table(tableName).value(key).text;
}

QString text(const QString &tableName, qint64 value)
{
    return text(tableName, QString::number(value));
}

QStringList tables()
{
    QStringList names;
    // English has every table.
    const auto entries = QDir(QStringLiteral(":/texts/") + QString::fromUtf16(SourceLanguage))
                             .entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &entry : entries)
        names.append(entry.chopped(5));
    return names;
}

QStringList keys(const QString &tableName)
{
    QStringList result = table(tableName).keys();
    result.sort();
    return result;
}

} // namespace velor::content
