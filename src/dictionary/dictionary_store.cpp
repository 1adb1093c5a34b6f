#include "dictionary_store.h"

#include "key_index.h"
#include "key_matching.h"
#include "platform/file_writing.h"
#include "sqlite_statement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <filesystem>

namespace velor
{

namespace
{

// The reasons a dictionary cannot be read or written, as the user reads them.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::DictionaryStore)
};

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
        if (!m_open) {
            m_error = db.lastError();
            return;
        }
        m_handle = sqlite::handleOf(db);
        keyindex::registerFunctions(m_handle);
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
    // SQLite's own handle of the connection, for the loops over records.
    sqlite3 *handle() const { return m_handle; }

private:
    QString m_name;
    bool m_open = false;
    sqlite3 *m_handle = nullptr;
    QSqlError m_error;
};

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// What an error of the database means for the user, from SQLite's primary
// result code and its message.
DictionaryStatus statusOf(int code, const QString &text)
{
    DictionaryStatus status;
    if (code == 5 || code == 6) { // SQLITE_BUSY, SQLITE_LOCKED
        status.kind = DictionaryStatus::InUse;
        status.reason = Words::tr("It is in use by another program.");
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

DictionaryStatus statusOf(const QSqlError &error)
{
    if (!error.isValid())
        return {};
    // SQLite's primary result code, whether or not an extended one was given.
    return statusOf(error.nativeErrorCode().toInt() & 0xff,
                    error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

DictionaryStatus statusOf(const sqlite::Error &error)
{
    return error.isError() ? statusOf(error.code, error.text) : DictionaryStatus{};
}

// Which of the two later fields the table `numerology` has. Field names are
// fixed here, never taken from input.
struct Fields {
    bool names = false;
    bool key = false;
    bool link = false;
    bool definition = false;
    bool related = false;

    // Whether the table has the three fields every record has.
    bool hasRecords() const { return names && key && link; }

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
        const auto is = [&name](const char *field) {
            return name.compare(QLatin1String(field), Qt::CaseInsensitive) == 0;
        };
        fields.names = fields.names || is("Names");
        fields.key = fields.key || is("Key");
        fields.link = fields.link || is("link");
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
    const QString file = QDir::toNativeSeparators(path);
    if (reason.trimmed().isEmpty())
        return Words::tr("The dictionary file %1 could not be updated.").arg(file);
    return Words::tr("The dictionary file %1 could not be updated.\r%2").arg(file, reason.trimmed());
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

// Inserts with whichever statement was prepared: the three fields, or the
// five.
bool insertRecord(sqlite::Statement &insert, const DictionaryRecord &record, bool withDefinitions)
{
    insert.bind(1, record.Names);
    insert.bind(2, record.Key);
    insert.bind(3, record.link);
    if (withDefinitions) {
        insert.bind(4, record.definition);
        insert.bind(5, record.related);
    }
    return insert.run();
}

// The statement that lists the Keys a search may find, as (rowid, Key) in
// the order asked, and the values it is bound to. Through the index the
// candidates are few; without it every record is a candidate. Either way
// each is checked against the search's own rule before it is listed.
struct KeySelection {
    QString statement;
    QStringList values;
    // Whether the statement tests each Key (lower-cased) against the term.
    bool tested = true;
};

KeySelection selectKeys(KeyMatch match, const QString &term, KeyOrder order, bool indexed)
{
    const QString byTable = QStringLiteral(" ORDER BY n.rowid");
    const QString everyRecord = QStringLiteral(R"(SELECT n.rowid, n."Key" FROM "numerology" n)") + byTable;
    if (!indexed || (match == KeyMatch::All && order == KeyOrder::Table))
        return {everyRecord, {}, match == KeyMatch::All};
    const QString orderBy = order == KeyOrder::Table ? byTable : QStringLiteral(" ORDER BY k.sortkey, k.id");
    const QString fromKeys = QStringLiteral(R"(SELECT k.id, n."Key" FROM velor_keys k)"
                                            R"( JOIN "numerology" n ON n.rowid = k.id)");
    switch (match) {
    case KeyMatch::All:
        break;
    case KeyMatch::Start: {
        const QString end = keyindex::prefixEnd(term);
        // Through the index of lower-cased Keys even when the order asked
        // for is another: the range is small, sorting it is cheap.
        const QString byFolded =
            QStringLiteral(R"(SELECT k.id, n."Key" FROM velor_keys k)"
                           R"( INDEXED BY velor_keys_folded JOIN "numerology" n ON n.rowid = k.id)");
        if (end.isEmpty())
            return {byFolded + QStringLiteral(" WHERE k.folded >= ?") + orderBy, {term}};
        return {byFolded + QStringLiteral(" WHERE k.folded >= ? AND k.folded < ?") + orderBy, {term, end}};
    }
    case KeyMatch::Anywhere:
        // The trigram index finds texts of three characters or more.
        if (term.toStdU32String().size() >= 3)
            return {QStringLiteral(R"(SELECT k.id, n."Key" FROM velor_keys_text t)"
                                   R"( JOIN velor_keys k ON k.id = t.rowid JOIN "numerology" n ON n.rowid = k.id)"
                                   R"( WHERE t.folded GLOB ?)") +
                        orderBy,
                    {keyindex::containsPattern(term)}};
        // Shorter texts are found anywhere: every record is read, in the
        // order asked for, and tested here.
        if (order == KeyOrder::Table)
            return {everyRecord, {}, false};
        return {fromKeys + orderBy, {}, false};
    }
    return {fromKeys + orderBy, {}};
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The search's rule for a Key of ASCII characters and a term of ASCII
// characters (lower case), on their bytes: lowering such a Key lowers each
// of its letters and nothing else.
bool asciiKeyMatches(KeyMatch match, QByteArrayView key, QByteArrayView term)
{
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype i = 0; i < term.size(); ++i) {
            if (asciiLower(key[at + i]) != term[i])
                return false;
        }
        return true;
    };
    if (key.size() < term.size())
        return false;
    if (match == KeyMatch::Start)
        return matchesAt(0);
    for (qsizetype at = 0; at + term.size() <= key.size(); ++at) {
        if (matchesAt(at))
            return true;
    }
    return false;
}

// Whether a Key matches the search's rule.
bool keyMatches(KeyMatch match, QStringView key, const QString &term)
{
    switch (match) {
    case KeyMatch::All:
        return true;
    case KeyMatch::Start:
        return dictsearch::matchesStart(key, term);
    case KeyMatch::Anywhere:
        return dictsearch::matchesAnywhere(key, term);
    }
    return false;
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
    // The Keys alone, without the records' other fields.
    QStringList keys;
    findKeys(KeyMatch::All, QString(), KeyOrder::Table, [&keys](qint64, QStringView key) {
        keys.append(key.toString());
        return true;
    });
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

// The search behind findKeys() and findKeysUtf8(): visit is told each Key
// found as UTF-8 and, when withText is set or the Key had to be decoded to
// be checked, as UTF-16 (otherwise an empty view).
DictionaryStatus
DictionaryStore::searchKeys(KeyMatch match, const QString &term, KeyOrder order, bool withText,
                            const std::function<bool(qint64, QByteArrayView, QStringView)> &visit) const
{
    if (!exists())
        return {};
    Connection connection(m_path, Connection::Read);
    if (!connection.isOpen())
        return statusOf(connection.error());
    const bool indexed = keyindex::isCurrent(connection.handle());
    const KeySelection selection = selectKeys(match, term, order, indexed);
    sqlite::Statement query(connection.handle(), selection.statement);
    for (qsizetype i = 0; i < selection.values.size(); ++i)
        query.bind(int(i + 1), selection.values.at(i));
    // Without the index the table's order is the only one at hand: the key
    // list's order is made here, from the Keys found.
    struct Found {
        QByteArray sortKey;
        qint64 id;
        QString key;
    };
    std::vector<Found> sorting;
    const bool sortHere = !indexed && order == KeyOrder::KeyList;
    QString buffer;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QByteArray termBytes = term.toUtf8();
    const bool asciiTerm = isAscii(termBytes);
    while (query.next()) {
        const QByteArrayView bytes = query.utf8(1);
        // For a Key of ASCII characters that is not empty, the statement's
        // own test (on the Key lower-cased), or a test of its bytes, is the
        // search's rule; any other Key is decoded and checked by the rule.
        bool check = match != KeyMatch::All;
        if (check && !bytes.isEmpty() && isAscii(bytes)) {
            if (!selection.tested && !(asciiTerm && asciiKeyMatches(match, bytes, termBytes)))
                continue;
            check = false;
        }
        QStringView key;
        if (withText || check || sortHere) {
            // Decoded into one buffer, used again for every row.
            buffer.resize(decoder.requiredSpace(bytes.size()));
            const QChar *end = decoder.appendToBuffer(buffer.data(), bytes);
            key = QStringView(buffer.constData(), end - buffer.constData());
        }
        if (check && !keyMatches(match, key, term))
            continue;
        const qint64 id = query.integer(0);
        if (sortHere)
            sorting.push_back({keyindex::sortKey(key), id, key.toString()});
        else if (!visit(id, bytes, key))
            return {};
    }
    if (query.error().isError())
        return statusOf(query.error());
    std::stable_sort(sorting.begin(), sorting.end(),
                     [](const Found &a, const Found &b) { return a.sortKey < b.sortKey; });
    for (const Found &found : sorting) {
        if (!visit(found.id, found.key.toUtf8(), found.key))
            break;
    }
    return {};
}

DictionaryStatus DictionaryStore::findKeys(KeyMatch match, const QString &term, KeyOrder order,
                                           const KeyVisitor &visit) const
{
    return searchKeys(match, term, order, true,
                      [&visit](qint64 id, QByteArrayView, QStringView key) { return visit(id, key); });
}

DictionaryStatus DictionaryStore::findKeysUtf8(KeyMatch match, const QString &term, KeyOrder order,
                                               const Utf8KeyVisitor &visit) const
{
    return searchKeys(match, term, order, false,
                      [&visit](qint64 id, QByteArrayView key, QStringView) { return visit(id, key); });
}

DictionaryStatus DictionaryStore::findIds(KeyMatch match, const QString &term, QList<qint64> &ids) const
{
    ids.clear();
    if (match == KeyMatch::All && exists()) {
        Connection connection(m_path, Connection::Read);
        if (!connection.isOpen())
            return statusOf(connection.error());
        if (keyindex::isCurrent(connection.handle())) {
            sqlite::Statement query(connection.handle(),
                                    QStringLiteral("SELECT id FROM velor_keys INDEXED BY velor_keys_sort"
                                                   " ORDER BY sortkey, id"));
            while (query.next())
                ids.append(query.integer(0));
            if (query.error().isError())
                ids.clear();
            return statusOf(query.error());
        }
    }
    const DictionaryStatus status = findKeys(match, term, KeyOrder::KeyList, [&ids](qint64 id, QStringView) {
        ids.append(id);
        return true;
    });
    if (!status.ok())
        ids.clear();
    return status;
}

DictionaryStatus DictionaryStore::keysOf(const QList<qint64> &ids, QStringList &keys) const
{
    keys = QStringList(ids.size(), QString());
    if (ids.isEmpty() || !exists())
        return {};
    Connection connection(m_path, Connection::Read);
    if (!connection.isOpen())
        return statusOf(connection.error());
    QHash<qint64, QString> found;
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    // A few hundred at a time, well within SQLite's limit of bound values.
    constexpr qsizetype Step = 500;
    for (qsizetype from = 0; from < ids.size(); from += Step) {
        const qsizetype count = std::min(Step, ids.size() - from);
        QString marks = QStringLiteral("?");
        marks += QStringLiteral(", ?").repeated(count - 1);
        if (!query.prepare(QStringLiteral(R"(SELECT rowid, "Key" FROM "numerology" WHERE rowid IN (%1))").arg(marks)))
            return statusOf(query.lastError());
        for (qsizetype i = 0; i < count; ++i)
            query.bindValue(int(i), ids.at(from + i));
        if (!query.exec())
            return statusOf(query.lastError());
        while (query.next())
            found.insert(query.value(0).toLongLong(), query.value(1).toString());
        if (query.lastError().isValid())
            return statusOf(query.lastError());
    }
    for (qsizetype i = 0; i < ids.size(); ++i)
        keys[i] = found.value(ids.at(i));
    return {};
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
        if (!db.transaction() || !createTable(query))
            failure = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        if (failure.isEmpty()) {
            sqlite::Statement insert(connection.handle(), InsertAll);
            for (qsizetype i = 0; insert.isValid() && !insert.error().isError() && i < records.size(); ++i)
                insertRecord(insert, records.at(i), true);
            sqlite::Error error = insert.error();
            if (!error.isError())
                error = keyindex::build(connection.handle());
            if (error.isError())
                failure = error.text;
        }
        if (failure.isEmpty() && !db.commit())
            failure = db.lastError().text();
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
    ~Private()
    {
        query = QSqlQuery(); // the statements go before their connection
        records.reset();
    }
    std::optional<Connection> connection;
    QSqlQuery query;
    std::optional<sqlite::Statement> records;
    DictionaryStatus status;
    qint64 count = 0;
};

DictionaryReader::DictionaryReader(const QString &path) : d(std::make_unique<Private>())
{
    // Never create a file just to find it empty.
    if (!isFile(path)) {
        d->status = {DictionaryStatus::NotADictionary, Words::tr("The file does not exist.")};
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
    // A field the table lacks would read as its own name, and a Key with no
    // text would become an empty term: neither is a dictionary's record.
    const DictionaryStatus wrongFields{DictionaryStatus::WrongFields,
                                       Words::tr("The file's records are not a dictionary's.")};
    if (!fields->hasRecords()) {
        d->status = wrongFields;
        return;
    }
    if (!d->query.exec(
            QStringLiteral(R"(SELECT 1 FROM "numerology" WHERE typeof("Key") IN ('null', 'blob') LIMIT 1)"))) {
        d->status = statusOf(d->query.lastError());
        return;
    }
    if (d->query.next()) {
        d->status = wrongFields;
        return;
    }
    d->query.finish();
    d->records.emplace(d->connection->handle(), selectAll(*fields));
    if (d->records->error().isError())
        d->status = statusOf(d->records->error());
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
    if (!d->status.ok() || !d->records)
        return false;
    if (!d->records->next()) {
        if (d->records->error().isError())
            d->status = statusOf(d->records->error());
        d->records.reset();
        return false;
    }
    record = {d->records->text(0).toString(), d->records->text(1).toString(), d->records->text(2).toString(),
              d->records->text(3).toString(), d->records->text(4).toString()};
    return true;
}

// DictionaryWriter ----------------------------------------------------------

struct DictionaryWriter::Private {
    ~Private()
    {
        insert.reset(); // the statements go before their connection
        define.reset();
        lookup.reset();
        if (inTransaction)
            connection->database().rollback();
    }
    // Whether the table holds this Key, through the index of Keys.
    bool present(const QString &key)
    {
        lookup->bind(1, key);
        const bool found = lookup->next();
        lookup->reset();
        if (lookup->error().isError())
            fail(lookup->error());
        return found;
    }
    void fail(const QSqlError &why) { error = cannotWrite(path, statusOf(why).reason); }
    void fail(const sqlite::Error &why) { error = cannotWrite(path, statusOf(why).reason); }
    // Prepares the insert for the fields the table has.
    bool prepareInsert()
    {
        insert.emplace(connection->handle(), fields.both() ? InsertAll : InsertBase);
        if (insert->isValid())
            return true;
        fail(insert->error());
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
        define.emplace(connection->handle(), Define);
        if (define->isValid())
            return true;
        fail(define->error());
        return false;
    }

    QString path;
    std::optional<Connection> connection;
    std::optional<sqlite::Statement> insert;
    std::optional<sqlite::Statement> define;
    std::optional<sqlite::Statement> lookup;
    Fields fields;
    // The last record before this writer's: the search index gains the rows
    // of the records after it when the additions are committed.
    qint64 lastBefore = 0;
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
        d->error = cannotWrite(path, Words::tr("The file does not exist."));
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
    QSqlError error;
    const std::optional<Fields> fields = fieldsOf(db, error);
    if (!fields) {
        d->fail(error);
        return;
    }
    d->fields = *fields;
    sqlite3 *handle = d->connection->handle();
    // A file written elsewhere gets its index here, in the same transaction:
    // it lasts only if the update does.
    if (!keyindex::isCurrent(handle)) {
        if (const sqlite::Error built = keyindex::build(handle); built.isError()) {
            d->fail(built);
            return;
        }
    }
    d->lastBefore = keyindex::lastRecord(handle);
    d->lookup.emplace(handle, QStringLiteral(R"(SELECT 1 FROM "numerology" WHERE "Key" = ? COLLATE BINARY LIMIT 1)"));
    if (!d->lookup->isValid()) {
        d->fail(d->lookup->error());
        return;
    }
    d->prepareInsert();
}

DictionaryWriter::~DictionaryWriter() = default;

const QString &DictionaryWriter::error() const
{
    return d->error;
}

bool DictionaryWriter::contains(const QString &key) const
{
    return d->error.isEmpty() && d->present(key);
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
    const bool present = d->present(record.Key);
    if (!d->error.isEmpty())
        return false;
    if (present) {
        if (record.definition.isEmpty())
            return false;
        d->define->bind(1, record.definition);
        d->define->bind(2, record.related);
        d->define->bind(3, record.Key);
        if (!d->define->run()) {
            d->fail(d->define->error());
            return false;
        }
        d->defined += d->define->changes();
        return false;
    }
    DictionaryRecord added = record;
    added.Names = QString::fromUtf16(DictionaryCategory);
    if (!insertRecord(*d->insert, added, d->fields.both())) {
        d->fail(d->insert->error());
        return false;
    }
    ++d->added;
    return true;
}

bool DictionaryWriter::commit()
{
    if (!d->error.isEmpty())
        return false;
    d->insert.reset();
    d->define.reset();
    d->lookup.reset();
    if (const sqlite::Error indexed = keyindex::addRecordsAfter(d->connection->handle(), d->lastBefore);
        indexed.isError()) {
        d->fail(indexed);
        return false;
    }
    QSqlDatabase db = d->connection->database();
    if (!db.commit()) {
        d->fail(db.lastError());
        return false;
    }
    d->inTransaction = false;
    return true;
}

} // namespace velor
