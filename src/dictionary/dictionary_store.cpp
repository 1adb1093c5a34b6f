#include "dictionary_store.h"

#include "platform/file_writing.h"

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
// Long enough for another program's short write to finish, short enough that
// a file held for good does not freeze the window.
const QString BusyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=400");

// One database connection for the length of one action. Queries must be
// local objects declared after it, so that they are gone before the
// connection is removed.
class Connection
{
public:
    enum Mode { Read, ReadWrite };

    Connection(const QString &path, Mode mode)
    {
        static std::atomic<int> serial{0};
        m_name = QStringLiteral("velor-dictionary-%1").arg(++serial);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // A rollback journal beside the file means a writer stopped half way:
        // only a connection that may write can roll its change back, and
        // until that happens every read fails.
        if (mode == Read && !QFileInfo::exists(path + QStringLiteral("-journal")))
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + BusyTimeout);
        else
            db.setConnectOptions(BusyTimeout);
        m_open = db.open();
        if (!m_open)
            m_error = db.lastError();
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
    QSqlError error() const { return m_error; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
    QSqlError m_error;
};

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// What an error of the database means for the user.
DictionaryStatus statusOf(const QSqlError &error)
{
    DictionaryStatus status;
    if (!error.isValid())
        return status;
    // SQLite's primary result code, whether or not an extended one was given.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (code == 5 || code == 6) { // SQLITE_BUSY, SQLITE_LOCKED
        status.kind = DictionaryStatus::InUse;
        status.reason = QStringLiteral("It is in use by another program.");
    } else if (code == 26 || text.contains(QLatin1String("no such table")) ||
               text.contains(QLatin1String("no such column"))) { // 26: SQLITE_NOTADB
        status.kind = DictionaryStatus::NotADictionary;
        status.reason = asSentence(text);
    } else {
        status.kind = DictionaryStatus::Unreadable;
        status.reason = asSentence(text);
    }
    return status;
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
    Connection connection(m_path, Connection::Read);
    if (!connection.isOpen())
        return DictionaryTable(statusOf(connection.error()));
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    if (!query.exec(SelectAll))
        return DictionaryTable(statusOf(query.lastError()));
    while (query.next())
        records.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    // A read that broke off part way yields nothing rather than half a table.
    if (query.lastError().isValid())
        return DictionaryTable(statusOf(query.lastError()));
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

std::optional<DictionaryRecord> DictionaryStore::find(const QString &key, DictionaryStatus *status) const
{
    DictionaryStatus ignored;
    DictionaryStatus &outcome = status ? *status : ignored;
    outcome = {};
    if (!exists())
        return std::nullopt;
    Connection connection(m_path, Connection::Read);
    if (!connection.isOpen()) {
        outcome = statusOf(connection.error());
        return std::nullopt;
    }
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    // BINARY keeps the comparison exact even where a column was declared
    // with a case-blind collation.
    if (!query.prepare(QStringLiteral(R"(SELECT "Names", "Key", "link" FROM "numerology")"
                                      R"( WHERE "Key" = ? COLLATE BINARY ORDER BY rowid LIMIT 1)"))) {
        outcome = statusOf(query.lastError());
        return std::nullopt;
    }
    query.bindValue(0, key);
    if (!query.exec() || !query.next()) {
        outcome = statusOf(query.lastError());
        return std::nullopt;
    }
    return DictionaryRecord{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
}

QString DictionaryStore::create(const QString &path, const QList<DictionaryRecord> &records)
{
    const QString building = path + QStringLiteral(".building");
    QFile::remove(building);
    QString failure;
    {
        Connection connection(building, Connection::ReadWrite);
        if (!connection.isOpen())
            return connection.error().text();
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

// DictionaryReader ----------------------------------------------------------

struct DictionaryReader::Private {
    ~Private() { query = QSqlQuery(); } // the query goes before its connection
    std::optional<Connection> connection;
    QSqlQuery query;
    DictionaryStatus status;
    qint64 count = 0;
};

DictionaryReader::DictionaryReader(const QString &path) : d(std::make_unique<Private>())
{
    // Never create a file just to find it empty.
    if (!isFile(path)) {
        d->status = {DictionaryStatus::NotADictionary, QStringLiteral("The file does not exist.")};
        return;
    }
    d->connection.emplace(path, Connection::Read);
    if (!d->connection->isOpen()) {
        d->status = statusOf(d->connection->error());
        return;
    }
    d->query = QSqlQuery(d->connection->database());
    d->query.setForwardOnly(true);
    if (!d->query.exec(QStringLiteral(R"(SELECT count(*) FROM "numerology")")) || !d->query.next()) {
        d->status = statusOf(d->query.lastError());
        return;
    }
    d->count = d->query.value(0).toLongLong();
    d->query.finish();
    if (!d->query.exec(SelectAll))
        d->status = statusOf(d->query.lastError());
}

DictionaryReader::~DictionaryReader() = default;

const DictionaryStatus &DictionaryReader::status() const
{
    return d->status;
}

qint64 DictionaryReader::count() const
{
    return d->count;
}

bool DictionaryReader::next(DictionaryRecord &record)
{
    if (!d->status.ok() || !d->query.isActive())
        return false;
    if (!d->query.next()) {
        if (d->query.lastError().isValid())
            d->status = statusOf(d->query.lastError());
        d->query.finish();
        return false;
    }
    record = {d->query.value(0).toString(), d->query.value(1).toString(), d->query.value(2).toString()};
    return true;
}

// DictionaryWriter ----------------------------------------------------------

struct DictionaryWriter::Private {
    ~Private()
    {
        insert.reset(); // the query goes before its connection
        if (inTransaction)
            connection->database().rollback();
    }
    void fail(const QSqlError &why) { error = cannotWrite(path, statusOf(why).reason); }

    QString path;
    std::optional<Connection> connection;
    std::optional<QSqlQuery> insert;
    QSet<QString> present;
    QString error;
    int added = 0;
    bool inTransaction = false;
};

DictionaryWriter::DictionaryWriter(const QString &path) : d(std::make_unique<Private>())
{
    d->path = path;
    // The file is never created here.
    if (!isFile(path)) {
        d->error = cannotWrite(path, QStringLiteral("The file does not exist."));
        return;
    }
    d->connection.emplace(path, Connection::ReadWrite);
    if (!d->connection->isOpen()) {
        d->fail(d->connection->error());
        return;
    }
    QSqlDatabase db = d->connection->database();
    if (!db.transaction()) {
        d->fail(db.lastError());
        return;
    }
    d->inTransaction = true;
    {
        QSqlQuery keys(db);
        keys.setForwardOnly(true);
        if (keys.exec(QStringLiteral(R"(SELECT "Key" FROM "numerology")"))) {
            while (keys.next())
                d->present.insert(keys.value(0).toString());
        }
        if (keys.lastError().isValid()) {
            d->fail(keys.lastError());
            return;
        }
    }
    d->insert.emplace(db);
    if (!d->insert->prepare(InsertText))
        d->fail(d->insert->lastError());
}

DictionaryWriter::~DictionaryWriter() = default;

const QString &DictionaryWriter::error() const
{
    return d->error;
}

bool DictionaryWriter::contains(const QString &key) const
{
    return d->present.contains(key);
}

int DictionaryWriter::added() const
{
    return d->added;
}

bool DictionaryWriter::addIfMissing(const QString &key, const QString &link)
{
    if (!d->error.isEmpty() || d->present.contains(key))
        return false;
    if (!insertRecord(*d->insert, QString::fromUtf16(DictionaryCategory), key, link)) {
        d->fail(d->insert->lastError());
        return false;
    }
    d->present.insert(key);
    ++d->added;
    return true;
}

bool DictionaryWriter::commit()
{
    if (!d->error.isEmpty())
        return false;
    d->insert.reset();
    QSqlDatabase db = d->connection->database();
    if (!db.commit()) {
        d->fail(db.lastError());
        return false;
    }
    d->inTransaction = false;
    return true;
}

} // namespace velor
