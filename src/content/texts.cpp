#include "texts.h"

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

// Each table is read and decoded once, on first use, and kept; readings
// made at once on several threads share them (a map keeps every table in
// its place as others are added).
const Table &table(const QString &name)
{
    static QMutex mutex;
    static std::map<QString, Table> cache;
    const QMutexLocker lock(&mutex);
    auto it = cache.find(name);
    if (it != cache.end())
        return it->second;
    QFile file(QStringLiteral(":/texts/%1.json").arg(name));
    Table decoded;
    if (file.open(QIODevice::ReadOnly)) {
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
    }
    return cache.emplace(name, std::move(decoded)).first->second;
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
    const auto entries = QDir(QStringLiteral(":/texts")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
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
