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

const QJsonObject &table(const QString &name)
{
    static QHash<QString, QJsonObject> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        QFile file(QStringLiteral(":/texts/%1.json").arg(name));
        QJsonObject object;
        if (file.open(QIODevice::ReadOnly))
            object = QJsonDocument::fromJson(file.readAll()).object();
        it = cache.insert(name, object);
    }
    return *it;
}

} // namespace

QStringList paragraphs(const QString &tableName, const QString &key)
{
    const QJsonValue value = table(tableName).value(key);
    if (value.isString())
        return {value.toString()};
    QStringList result;
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            result.append(item.toString());
    }
    return result;
}

QString text(const QString &tableName, const QString &key)
{
    return paragraphs(tableName, key).join(QStringLiteral("\r\n"));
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
    return table(tableName).keys();
}

} // namespace velor::content
