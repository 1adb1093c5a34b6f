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
#include <algorithm>
#include <atomic>
#include <filesystem>

namespace velor
{

namespace
{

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

// Which of the two later fields the table `numerology` has. Field names are
// fixed here, never taken from input.
struct Fields {
    bool definition = false;
    bool related = false;

    bool both() const { return definition && related; }
    // The five fields of a record, in order; a field the table lacks reads
    // as NULL.
    QString selectList() const
    {
        return QStringLiteral(R"("Names", "Key", "link", )") +
               (definition ? QStringLiteral(R"("definition")") : QStringLiteral("NULL")) + QStringLiteral(", ") +
               (related ? QStringLiteral(R"("related")") : QStringLiteral("NULL"));
    }
};

// The fields of the table, or the error that kept them from being read.
std::optional<Fields> fieldsOf(const QSqlDatabase &db, QSqlError &error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(R"(PRAGMA table_info("numerology"))"))) {
        error = query.lastError();
        return std::nullopt;
    }
    Fields fields;
    while (query.next()) {
        const QString name = query.value(1).toString();
        fields.definition = fields.definition || name.compare(QLatin1String("definition"), Qt::CaseInsensitive) == 0;
        fields.related = fields.related || name.compare(QLatin1String("related"), Qt::CaseInsensitive) == 0;
    }
    if (query.lastError().isValid()) {
        error = query.lastError();
        return std::nullopt;
    }
    return fields;
}

QString selectAll(const Fields &fields)
{
    return QStringLiteral(R"(SELECT %1 FROM "numerology" ORDER BY rowid)").arg(fields.selectList());
}

DictionaryRecord recordAt(const QSqlQuery &query)
{
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
            query.value(4).toString()};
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
    return query.exec(QStringLiteral(R"(CREATE TABLE "numerology" ("Names" TEXT, "Key" TEXT, "link" TEXT,)"
                                     R"( "definition" TEXT, "related" TEXT))"));
}

// Gives a table of the three original fields the two later ones.
bool addLaterFields(QSqlQuery &query, const Fields &fields)
{
    if (!fields.definition && !query.exec(QStringLiteral(R"(ALTER TABLE "numerology" ADD COLUMN "definition" TEXT)")))
        return false;
    if (!fields.related && !query.exec(QStringLiteral(R"(ALTER TABLE "numerology" ADD COLUMN "related" TEXT)")))
        return false;
    return true;
}

const QString InsertAll = QStringLiteral(R"(INSERT INTO "numerology" ("Names", "Key", "link", "definition", "related"))"
                                         R"( VALUES (?, ?, ?, ?, ?))");
const QString InsertBase = QStringLiteral(R"(INSERT INTO "numerology" ("Names", "Key", "link") VALUES (?, ?, ?))");
const QString Define = QStringLiteral(R"(UPDATE "numerology" SET "definition" = ?, "related" = ?)"
                                      R"( WHERE "Key" = ? COLLATE BINARY AND COALESCE("definition", '') = '')");

// Inserts with whichever statement the query was prepared with.
bool insertRecord(QSqlQuery &insert, const DictionaryRecord &record, bool withDefinitions)
{
    insert.bindValue(0, record.Names);
    insert.bindValue(1, record.Key);
    insert.bindValue(2, record.link);
    if (withDefinitions) {
        insert.bindValue(3, record.definition);
        insert.bindValue(4, record.related);
    }
    return insert.exec();
}

} // namespace

QStringList DictionaryRecord::relatedTerms() const
{
    QStringList terms;
    for (const QString &term : related.split(QLatin1Char(';'))) {
        if (!term.trimmed().isEmpty())
            terms.append(term.trimmed());
    }
    return terms;
}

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
    QSqlError error;
    const std::optional<Fields> fields = fieldsOf(connection.database(), error);
    if (!fields)
        return DictionaryTable(statusOf(error));
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    if (!query.exec(selectAll(*fields)))
        return DictionaryTable(statusOf(query.lastError()));
    while (query.next())
        records.append(recordAt(query));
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
    QSqlError error;
    const std::optional<Fields> fields = fieldsOf(connection.database(), error);
    if (!fields) {
        outcome = statusOf(error);
        return std::nullopt;
    }
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    // BINARY keeps the comparison exact even where a column was declared
    // with a case-blind collation.
    if (!query.prepare(QStringLiteral(R"(SELECT %1 FROM "numerology")"
                                      R"( WHERE "Key" = ? COLLATE BINARY ORDER BY rowid LIMIT 1)")
                           .arg(fields->selectList()))) {
        outcome = statusOf(query.lastError());
        return std::nullopt;
    }
    query.bindValue(0, key);
    if (!query.exec() || !query.next()) {
        outcome = statusOf(query.lastError());
        return std::nullopt;
    }
    return recordAt(query);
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
            if (!insert.prepare(InsertAll))
                failure = insert.lastError().text();
            for (qsizetype i = 0; failure.isEmpty() && i < records.size(); ++i) {
                if (!insertRecord(insert, records.at(i), true))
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
    QSqlError error;
    const std::optional<Fields> fields = fieldsOf(d->connection->database(), error);
    if (!fields) {
        d->status = statusOf(error);
        return;
    }
    if (!d->query.exec(selectAll(*fields)))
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
    record = recordAt(d->query);
    return true;
}

// DictionaryWriter ----------------------------------------------------------

struct DictionaryWriter::Private {
    ~Private()
    {
        insert.reset(); // the queries go before their connection
        define.reset();
        if (inTransaction)
            connection->database().rollback();
    }
    void fail(const QSqlError &why) { error = cannotWrite(path, statusOf(why).reason); }
    // Prepares the insert for the fields the table has.
    bool prepareInsert()
    {
        insert.emplace(connection->database());
        if (insert->prepare(fields.both() ? InsertAll : InsertBase))
            return true;
        fail(insert->lastError());
        return false;
    }
    // Readies the table for definitions: the later fields, and the
    // statements that write them.
    bool prepareDefinitions()
    {
        if (define)
            return true;
        if (!fields.both()) {
            insert.reset();
            QSqlQuery alter(connection->database());
            if (!addLaterFields(alter, fields)) {
                fail(alter.lastError());
                return false;
            }
            fields.definition = fields.related = true;
            if (!prepareInsert())
                return false;
        }
        define.emplace(connection->database());
        if (define->prepare(Define))
            return true;
        fail(define->lastError());
        return false;
    }

    QString path;
    std::optional<Connection> connection;
    std::optional<QSqlQuery> insert;
    std::optional<QSqlQuery> define;
    Fields fields;
    QSet<QString> present;
    QString error;
    int added = 0;
    int defined = 0;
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
    QSqlError error;
    const std::optional<Fields> fields = fieldsOf(db, error);
    if (!fields) {
        d->fail(error);
        return;
    }
    d->fields = *fields;
    d->prepareInsert();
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

int DictionaryWriter::defined() const
{
    return d->defined;
}

bool DictionaryWriter::addIfMissing(const QString &key, const QString &link)
{
    return addIfMissing(DictionaryRecord{QString(), key, link, QString(), QString()});
}

bool DictionaryWriter::addIfMissing(const DictionaryRecord &record)
{
    if (!d->error.isEmpty())
        return false;
    const bool bringsDefinition = !record.definition.isEmpty() || !record.related.isEmpty();
    if (bringsDefinition && !d->prepareDefinitions())
        return false;
    if (d->present.contains(record.Key)) {
        if (record.definition.isEmpty())
            return false;
        d->define->bindValue(0, record.definition);
        d->define->bindValue(1, record.related);
        d->define->bindValue(2, record.Key);
        if (!d->define->exec()) {
            d->fail(d->define->lastError());
            return false;
        }
        d->defined += std::max(0, d->define->numRowsAffected());
        return false;
    }
    DictionaryRecord added = record;
    added.Names = QString::fromUtf16(DictionaryCategory);
    if (!insertRecord(*d->insert, added, d->fields.both())) {
        d->fail(d->insert->lastError());
        return false;
    }
    d->present.insert(record.Key);
    ++d->added;
    return true;
}

bool DictionaryWriter::commit()
{
    if (!d->error.isEmpty())
        return false;
    d->insert.reset();
    d->define.reset();
    QSqlDatabase db = d->connection->database();
    if (!db.commit()) {
        d->fail(db.lastError());
        return false;
    }
    d->inTransaction = false;
    return true;
}

} // namespace velor
