#include "texts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velor::content
{

namespace
{

struct Entry {
    QStringList paragraphs;
    QString text; // the paragraphs joined by CR LF
};
using Table = QHash<QString, Entry>;

// Each table is read and decoded once, on first use, and kept.
const Table &table(const QString &name)
{
    static QHash<QString, Table> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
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
    return *cache.insert(name, decoded);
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
