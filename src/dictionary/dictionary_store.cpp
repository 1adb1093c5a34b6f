#include "dictionary_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <filesystem>

namespace velor
{

namespace
{

const QString SelectAll = QStringLiteral(R"(SELECT "Names", "Key", "link" FROM "numerology" ORDER BY rowid)");

// One database connection for the length of one action. Queries must be
// local objects declared after it, so that they are gone before the
// connection is removed.
class Connection
{
public:
    enum Mode { ReadOnly, ReadWrite };

    Connection(const QString &path, Mode mode)
    {
        static std::atomic<int> serial{0};
        m_name = QStringLiteral("velor-dictionary-%1").arg(++serial);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        if (mode == ReadOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = db.open();
        if (!m_open)
            m_error = db.lastError().text();
    }

    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
    QString m_error;
};

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString cannotWrite(const QString &path, const QString &reason)
{
    QString text = QStringLiteral("The dictionary file %1 could not be updated.").arg(QDir::toNativeSeparators(path));
    if (!reason.trimmed().isEmpty())
        text += QLatin1Char('\r') + reason.trimmed();
    return text;
}

bool createTable(QSqlQuery &query)
{
    return query.exec(QStringLiteral(R"(CREATE TABLE "numerology" ("Names" TEXT, "Key" TEXT, "link" TEXT))"));
}

bool insertRecord(QSqlQuery &insert, const QString &names, const QString &key, const QString &link)
{
    insert.bindValue(0, names);
    insert.bindValue(1, key);
    insert.bindValue(2, link);
    return insert.exec();
}

const QString InsertText = QStringLiteral(R"(INSERT INTO "numerology" ("Names", "Key", "link") VALUES (?, ?, ?))");

} // namespace

bool DictionaryStore::exists() const
{
    return isFile(m_path);
}

DictionaryTable DictionaryStore::open() const
{
    if (!exists())
        return {};
    QList<DictionaryRecord> records;
    Connection connection(m_path, Connection::ReadOnly);
    if (!connection.isOpen())
        return {};
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    if (!query.exec(SelectAll))
        return {};
    while (query.next())
        records.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    // A read that broke off part way yields nothing rather than half a table.
    if (query.lastError().isValid())
        return {};
    return DictionaryTable(std::move(records));
}

QStringList DictionaryStore::keys() const
{
    QStringList keys;
    const DictionaryTable table = open();
    keys.reserve(table.count());
    for (const DictionaryRecord &record : table.records())
        keys.append(record.Key);
    return keys;
}

std::optional<DictionaryRecord> DictionaryStore::find(const QString &key) const
{
    if (!exists())
        return std::nullopt;
    Connection connection(m_path, Connection::ReadOnly);
    if (!connection.isOpen())
        return std::nullopt;
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    // BINARY keeps the comparison exact even where a column was declared
    // with a case-blind collation.
    if (!query.prepare(QStringLiteral(R"(SELECT "Names", "Key", "link" FROM "numerology")"
                                      R"( WHERE "Key" = ? COLLATE BINARY ORDER BY rowid LIMIT 1)")))
        return std::nullopt;
    query.bindValue(0, key);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return DictionaryRecord{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
}

DictionaryAppendResult DictionaryStore::appendMissing(const QList<DictionaryRecord> &records) const
{
    DictionaryAppendResult result;
    if (!exists()) {
        result.error = cannotWrite(m_path, QStringLiteral("The file does not exist."));
        return result;
    }
    Connection connection(m_path, Connection::ReadWrite);
    if (!connection.isOpen()) {
        result.error = cannotWrite(m_path, connection.error());
        return result;
    }
    QSqlDatabase db = connection.database();
    if (!db.transaction()) {
        result.error = cannotWrite(m_path, db.lastError().text());
        return result;
    }
    QString failure;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        QSet<QString> present;
        if (query.exec(QStringLiteral(R"(SELECT "Key" FROM "numerology")"))) {
            while (query.next())
                present.insert(query.value(0).toString());
        }
        if (query.lastError().isValid())
            failure = query.lastError().text();

        QSqlQuery insert(db);
        if (failure.isEmpty() && !insert.prepare(InsertText))
            failure = insert.lastError().text();
        for (qsizetype i = 0; failure.isEmpty() && i < records.size(); ++i) {
            const DictionaryRecord &record = records.at(i);
            if (present.contains(record.Key))
                continue;
            if (!insertRecord(insert, QString::fromUtf16(DictionaryCategory), record.Key, record.link)) {
                failure = insert.lastError().text();
                break;
            }
            present.insert(record.Key);
            ++result.added;
        }
    }
    if (failure.isEmpty() && !db.commit())
        failure = db.lastError().text();
    if (!failure.isEmpty()) {
        db.rollback();
        result.added = 0;
        result.error = cannotWrite(m_path, failure);
        return result;
    }
    result.ok = true;
    return result;
}

QString DictionaryStore::create(const QString &path, const QList<DictionaryRecord> &records)
{
    const QString building = path + QStringLiteral(".building");
    QFile::remove(building);
    QString failure;
    {
        Connection connection(building, Connection::ReadWrite);
        if (!connection.isOpen())
            return connection.error();
        QSqlDatabase db = connection.database();
        QSqlQuery query(db);
        if (!createTable(query) || !db.transaction())
            failure = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        if (failure.isEmpty()) {
            QSqlQuery insert(db);
            if (!insert.prepare(InsertText))
                failure = insert.lastError().text();
            for (qsizetype i = 0; failure.isEmpty() && i < records.size(); ++i) {
                const DictionaryRecord &r = records.at(i);
                if (!insertRecord(insert, r.Names, r.Key, r.link))
                    failure = insert.lastError().text();
            }
            if (failure.isEmpty() && !db.commit())
                failure = db.lastError().text();
        }
    }
    if (failure.isEmpty()) {
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(building).toStdString(), QFile::encodeName(path).toStdString(),
                                error);
        if (error)
            failure = QString::fromStdString(error.message());
    }
    if (!failure.isEmpty())
        QFile::remove(building);
    return failure;
}

} // namespace velor
