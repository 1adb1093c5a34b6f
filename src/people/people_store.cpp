/*
 * Keeps the people list in an SQLite file opened through Qt SQL, then works on the raw sqlite3
 * handle for statements, SQL functions and transactions. open() creates the file for the owner,
 * connects, registers velor_people_fold and velor_people_namekey, checks the header and schema
 * (migrating an empty file), switches to WAL and settles the collation; every later call needs
 * that open handle. Writes run in Private::transaction, and each insert or update writes both the
 * people row and its people_search text, so the texts a search reads follow the rows. SQLite
 * errors become a StoreStatus whose kind callers act on and whose reason the user reads.
 */
#include "people_store.h"

#include "dictionary/sqlite_statement.h"
#include "numerology/entry.h"
#include "numerology/trim.h"
#include "people_reading.h"
#include "people_search_index.h"
#include "people_text.h"
#include "platform/core_platform.h"
#include "platform/file_writing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velor::people
{

namespace
{

// "VELP" in the file's header: the file is a people list.
constexpr int ApplicationId = 0x56454C50;

// The words this file shows.
struct Words {
    // Gives tr() its translation context under PeopleStore's name, so the messages here are
    // translated as that class's.
    Q_DECLARE_TR_FUNCTIONS(velor::people::PeopleStore)
};

// What an error of SQLite means for the user, from its primary result code
// and its message.
StoreStatus statusOf(int code, const QString &text)
{
    // Only the low byte, the primary result code, is looked at. Example: an extended code such as
    // SQLITE_IOERR_WRITE, 10 | (3 << 8) = 778, gives 778 & 0xff = 10 and falls into the
    // SQLITE_IOERR case.
    switch (code & 0xff) {
    case SQLITE_OK:
        return {};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {StoreStatus::InUse, Words::tr("Another program is using it. Close that program (or wait for it to "
                                              "finish), then try again.")};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return {StoreStatus::Damaged, Words::tr("The file is damaged or is not a database.")};
    case SQLITE_FULL:
        return {StoreStatus::Failed, Words::tr("The disk is full.")};
    case SQLITE_IOERR:
        return {StoreStatus::Failed, Words::tr("The file could not be written or read (is the disk full?).")};
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return {StoreStatus::Failed, Words::tr("The file cannot be opened for writing.")};
    default:
        // Any other code passes SQLite's own message on, made into a sentence.
        return {StoreStatus::Failed, asSentence(text)};
    }
}

StoreStatus statusOf(const sqlite::Error &error)
{
    // An Error that does not report itself as an error maps to Ok, whatever its code holds.
    return error.isError() ? statusOf(error.code, error.text) : StoreStatus{};
}

StoreStatus statusOf(const QSqlError &error)
{
    if (!error.isValid())
        return {};
    // The driver gives the native code as text; when the database's own text is empty, Qt's text
    // stands in as the reason.
    return statusOf(error.nativeErrorCode().toInt(),
                    error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

// The folded text a search looks through, and the name's collation key, as
// SQL functions so that every statement that writes a person makes them
// alike: velor_people_fold(first, middle, last, notes, tags) and
// velor_people_namekey(first, middle, last).
QString textOf(sqlite3_value *value)
{
    // SQLite gives the length in bytes; halved, it is QString's length in UTF-16 units. A NULL
    // value gives a null QString.
    const auto *text = static_cast<const char16_t *>(sqlite3_value_text16(value));
    return text ? QString::fromUtf16(text, sqlite3_value_bytes16(value) / 2) : QString();
}

// Only the first three arguments are read: both SQL functions pass first, middle and last in that
// order.
PersonRecord namesOf(sqlite3_value **values)
{
    PersonRecord person;
    person.first = textOf(values[0]);
    person.middle = textOf(values[1]);
    person.last = textOf(values[2]);
    return person;
}

void foldFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    // The display name, notes and tags are joined by line breaks and folded as one text.
    const QString folded = searchFolded(namesOf(values).displayName() + QLatin1Char('\n') + textOf(values[3]) +
                                        QLatin1Char('\n') + textOf(values[4]));
    // The length is in bytes, two per UTF-16 unit; SQLITE_TRANSIENT makes SQLite copy the text
    // before folded goes out of scope.
    sqlite3_result_text16(context, folded.utf16(), int(folded.size() * 2), SQLITE_TRANSIENT);
}

// The key in the collation the list is sorted by, which the store gives the
// function.
void nameKeyFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    // The user data is the pointer registered below, the Private's collation field, read at each
    // call: changing that field changes the keys that later statements make.
    const auto *collation = static_cast<const QString *>(sqlite3_user_data(context));
    const QByteArray key = nameSortKey(namesOf(values).displayName(), *collation);
    // A blob, which SQLite orders byte by byte, so the name indexes order people by the
    // collation's key.
    sqlite3_result_blob(context, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

void registerFunctions(sqlite3 *db, const QString *collation)
{
    // SQLITE_DETERMINISTIC lets SQLite treat equal arguments as giving equal results within a
    // statement; the name key still depends on the collation the pointer holds at the time.
    const int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "velor_people_fold", 5, flags, nullptr, foldFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "velor_people_namekey", 3, flags, const_cast<QString *>(collation), nameKeyFunction,
                               nullptr, nullptr, nullptr);
}

// The schema of version 1, from an empty file. Each person's names, notes
// and tags, folded as searches compare them, stand in a narrow table of their
// own, which a search reads from end to end.
const char *const SchemaV1 = R"(
CREATE TABLE people (
    id INTEGER PRIMARY KEY,
    first TEXT NOT NULL,
    middle TEXT NOT NULL,
    last TEXT NOT NULL,
    day INTEGER NOT NULL,
    month INTEGER NOT NULL,
    year INTEGER NOT NULL,
    notes TEXT NOT NULL,
    tags TEXT NOT NULL,
    added INTEGER NOT NULL,
    last_opened INTEGER NOT NULL,
    life_path INTEGER NOT NULL,
    destiny INTEGER NOT NULL,
    identity TEXT NOT NULL UNIQUE,
    name_key BLOB NOT NULL);
CREATE INDEX people_by_name ON people (name_key, id);
CREATE INDEX people_by_birth ON people (year, month, day, name_key, id);
CREATE INDEX people_by_life_path ON people (life_path, name_key, id);
CREATE INDEX people_by_destiny ON people (destiny, name_key, id);
CREATE INDEX people_by_opened ON people (last_opened, name_key, id);
CREATE TABLE people_search (id INTEGER PRIMARY KEY, folded TEXT NOT NULL);
CREATE TRIGGER people_search_remove AFTER DELETE ON people BEGIN
    DELETE FROM people_search WHERE id = old.id;
END;
CREATE TABLE people_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

// The order personAt reads the columns in; the two must change together.
const QString Columns =
    QStringLiteral("id, first, middle, last, day, month, year, notes, tags, added, last_opened, life_path, destiny");

// Every field of the person but the name's key, which the function makes:
// ?1..?13, and ?14 the id to keep (0: a new one).
const QString Insert = QStringLiteral(
    "INSERT INTO people (id, first, middle, last, day, month, year, notes, tags, added, last_opened, life_path,"
    " destiny, identity, name_key)"
    " VALUES (CASE WHEN ?14 > 0 THEN ?14 END, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13,"
    " velor_people_namekey(?1, ?2, ?3))"
    " ON CONFLICT (identity) DO NOTHING");
// The text a search looks through, bound as bindPerson() binds the person.
const QString InsertSearch = QStringLiteral(
    "INSERT OR REPLACE INTO people_search (id, folded) VALUES (?14, velor_people_fold(?1, ?2, ?3, ?7, ?8))");

qint64 msecs(const QDateTime &time)
{
    // An invalid time is kept as 0, and timeOf reads 0 or less back as an invalid time, so "never"
    // survives the round trip.
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

QDateTime timeOf(qint64 msecs)
{
    // Read as UTC, so the instant is the same whatever zone it was written in.
    return msecs > 0 ? QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC) : QDateTime();
}

// A text as a value, never NULL: an empty text is an empty value.
void bindText(sqlite::Statement &statement, int position, const QString &text)
{
    statement.bind(position, text.isEmpty() ? QStringView(u"") : QStringView(text));
}

// Binds all fourteen positions. Insert, InsertSearch and update()'s statement each name ?14, so
// every position up to 14 exists in them even where a statement does not use it (InsertSearch
// skips ?4 to ?6 and ?9 to ?13).
void bindPerson(sqlite::Statement &statement, const PersonRecord &person, qint64 id)
{
    bindText(statement, 1, person.first);
    bindText(statement, 2, person.middle);
    bindText(statement, 3, person.last);
    statement.bind(4, qint64(person.day));
    statement.bind(5, qint64(person.month));
    statement.bind(6, qint64(person.year));
    bindText(statement, 7, person.notes);
    bindText(statement, 8, person.tags);
    statement.bind(9, msecs(person.added));
    statement.bind(10, msecs(person.lastOpened));
    statement.bind(11, qint64(person.lifePath));
    statement.bind(12, qint64(person.destiny));
    // identity() is what the UNIQUE column, the insert's conflict clause and findSame compare: two
    // records with the same identity count as the same person.
    statement.bind(13, person.identity());
    statement.bind(14, id);
}

// Keeps a person: the row, and the text a search looks through. kept tells
// whether the person was kept (not when the same person is kept already).
StoreStatus insertPerson(sqlite3 *db, sqlite::Statement &insert, sqlite::Statement &search, const PersonRecord &person,
                         qint64 id, bool &kept)
{
    bindPerson(insert, person, id);
    if (!insert.run())
        return statusOf(insert.error());
    // ON CONFLICT (identity) DO NOTHING makes a duplicate a success with no change: changes() is
    // 0, kept is false and no search row is written.
    kept = insert.changes() > 0;
    if (!kept)
        return {};
    // The search row takes the new row's rowid, not id: for a new person id is 0, and only SQLite
    // knows the number it gave. This must come right after the insert.
    bindPerson(search, person, sqlite3_last_insert_rowid(db));
    return search.run() ? StoreStatus{} : statusOf(search.error());
}

PersonRecord personAt(const sqlite::Statement &row)
{
    PersonRecord person;
    // The column numbers follow Columns.
    person.id = row.integer(0);
    person.first = row.text(1).toString();
    person.middle = row.text(2).toString();
    person.last = row.text(3).toString();
    person.day = int(row.integer(4));
    person.month = int(row.integer(5));
    person.year = int(row.integer(6));
    person.notes = row.text(7).toString();
    person.tags = row.text(8).toString();
    person.added = timeOf(row.integer(9));
    person.lastOpened = timeOf(row.integer(10));
    person.lifePath = int(row.integer(11));
    person.destiny = int(row.integer(12));
    return person;
}

// The person as it is to be kept: the names as the entry form types them
// (letters in capitals) without spaces around them,
// the tags in their normal form, the numbers computed afresh.
PersonRecord prepared(const PersonRecord &person)
{
    // Everything is copied, id and times included, before names, tags and numbers are replaced.
    PersonRecord kept = person;
    kept.first = entry::typedText(TrimSpaces(person.first));
    kept.middle = entry::typedText(TrimSpaces(person.middle));
    kept.last = entry::typedText(TrimSpaces(person.last));
    kept.tags = normalTags(person.tags);
    // Computed from the names and date just cleaned, so whatever lifePath and destiny the caller
    // set are replaced.
    computeNumbers(kept);
    return kept;
}

// Every order ends in name_key then id, so people equal in the column fall in name order and the
// order is total, as id is unique. For Name the column adds nothing.
QString orderBy(SortColumn column, Qt::SortOrder order)
{
    QStringList terms;
    switch (column) {
    case SortColumn::Name:
        break;
    case SortColumn::BirthDate:
        terms << QStringLiteral("year") << QStringLiteral("month") << QStringLiteral("day");
        break;
    case SortColumn::LifePath:
        terms << QStringLiteral("life_path");
        break;
    case SortColumn::Destiny:
        terms << QStringLiteral("destiny");
        break;
    case SortColumn::LastOpened:
        terms << QStringLiteral("last_opened");
        break;
    }
    terms << QStringLiteral("name_key") << QStringLiteral("id");
    // Example: BirthDate descending gives " ORDER BY year DESC, month DESC, day DESC, name_key
    // DESC, id DESC", the columns of people_by_birth in order.
    if (order == Qt::DescendingOrder) {
        for (QString &term : terms)
            term += QStringLiteral(" DESC");
    }
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

// Creates the file for the owner alone, as an empty file: SQLite gives its
// side files (the WAL) the same permissions.
QString createPrivateFile(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return Words::tr("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
        // Only a folder made here is set to owner only; an existing folder keeps its permissions.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // O_EXCL makes the check and the creation one step: an existing file gives EEXIST and is left
    // untouched, with its own permissions.
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        // An existing file is no failure: SQLite opens it next.
        if (errno == EEXIST)
            return {};
        // The returned text is non-empty only on failure, and open() treats any non-empty text as
        // one.
        return asSentence(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ::close(fd);
    return {};
}

} // namespace

QString defaultPeoplePath()
{
    const QString folder = corePlatform().userDataFolder();
    // Empty when the platform gives no data folder; open() then refuses with its own message.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromUtf16(PeopleFileName));
}

// '\r' parts the headline from the reason. For Damaged, Foreign and Newer only the headline is
// given, saying the file was left as it is.
QString statusMessage(const QString &path, const StoreStatus &status)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (status.kind) {
    case StoreStatus::Ok:
        return {};
    case StoreStatus::InUse:
        return Words::tr("The people list %1 is in use by another program.").arg(file) + QLatin1Char('\r') +
               status.reason;
    case StoreStatus::Damaged:
        return Words::tr("The people list %1 cannot be read: the file is damaged or is not a database. It has been "
                         "left as it is.")
            .arg(file);
    case StoreStatus::Foreign:
        return Words::tr(
                   "The file %1 is not a people list (another program may have made it). It has been left as it is.")
            .arg(file);
    case StoreStatus::Newer:
        return Words::tr(
                   "The people list %1 was written by a later version of Velor, which this version cannot read. It "
                   "has been left as it is.")
            .arg(file);
    case StoreStatus::Failed:
        break;
    }
    return Words::tr("The people list %1 could not be used.").arg(file) + QLatin1Char('\r') + status.reason;
}

// Holds the Qt connection name and the raw handle taken from it; db is valid only while that
// connection exists. The collation lives here so that the pointer given to the name-key function
// stays valid as long as the Private does.
struct PeopleStore::Private {
    ~Private() { close(); }
    void close()
    {
        if (connection.isEmpty())
            return;
        {
            // The QSqlDatabase copy lives in its own scope: removeDatabase is to run only after
            // every QSqlDatabase for the connection is gone, or Qt reports the connection still in
            // use.
            QSqlDatabase database = QSqlDatabase::database(connection, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
        connection.clear();
        db = nullptr;
    }
    // Runs work in one write transaction, begun at once (so that a second
    // program's hold is met, and waited for, before anything is done), and
    // rolled back unless work succeeds and the commit does.
    StoreStatus transaction(const std::function<StoreStatus()> &work)
    {
        if (!db)
            return {StoreStatus::Failed, Words::tr("The list is not open.")};
        // IMMEDIATE takes the write lock at once, so a file held by another program fails here,
        // after the busy timeout, with nothing done.
        if (const sqlite::Error begun = sqlite::exec(db, QStringLiteral("BEGIN IMMEDIATE")); begun.isError())
            return statusOf(begun);
        StoreStatus status = work();
        if (status.ok())
            status = statusOf(sqlite::exec(db, QStringLiteral("COMMIT")));
        // A failed work or a failed COMMIT can leave the transaction open; sqlite3_get_autocommit
        // is zero only then, so ROLLBACK runs only when there is something to undo. The first
        // failure is what is returned.
        if (!status.ok() && !sqlite3_get_autocommit(db))
            sqlite::exec(db, QStringLiteral("ROLLBACK"));
        return status;
    }

    QString connection;
    sqlite3 *db = nullptr;
    // The collation the names are sorted by: the file's.
    QString collation;
};

PeopleStore::PeopleStore(QString path) : m_path(std::move(path)), d(std::make_unique<Private>()) {}

PeopleStore::~PeopleStore() = default;

bool PeopleStore::isOpen() const
{
    // Open means a handle is held; close() clears it, and every failing path of open() calls
    // close().
    return d->db != nullptr;
}

StoreStatus PeopleStore::open(bool resort)
{
    // Any earlier connection is closed first, so calling open() again reopens the file.
    d->close();
    if (m_path.isEmpty())
        return {StoreStatus::Failed, Words::tr("There is no folder for your own files.")};
    const QFileInfo file(m_path);
    // A folder or anything else that is not a file at the path counts as Foreign.
    if (file.exists() && !file.isFile())
        return {StoreStatus::Foreign, Words::tr("It is not a file.")};
    // The empty file is made before SQLite sees the path, so the file, and the WAL after it, get
    // owner-only permissions.
    if (const QString failure = createPrivateFile(m_path); !failure.isEmpty())
        return {StoreStatus::Failed, failure};

    // Qt keys connections by name: each open gets a name of its own, across all stores and
    // threads.
    static std::atomic<int> serial{0};
    d->connection = QStringLiteral("velor-people-%1").arg(++serial);
    StoreStatus status;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->connection);
        database.setDatabaseName(m_path);
        // How long SQLite waits on a locked file before reporting SQLITE_BUSY, which becomes
        // InUse.
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyWaitMs));
        if (database.open())
            d->db = sqlite::handleOf(database);
        else
            status = statusOf(database.lastError());
    }
    if (!d->db) {
        d->close();
        // A failed open may leave no Qt error; then a general message stands in.
        return status.ok() ? StoreStatus{StoreStatus::Failed, Words::tr("The file could not be opened.")} : status;
    }
    // Set before registering, because the name-key function reads the field through the pointer;
    // refreshCollation may change it afterwards to the file's.
    d->collation = collationName();
    registerFunctions(d->db, &d->collation);
    // The schema check and migration come first, because refreshCollation reads people_meta, which
    // a new file has only after migration.
    status = checkSchema();
    if (status.ok())
        status = refreshCollation(resort);
    if (!status.ok())
        d->close();
    return status;
}

StoreStatus PeopleStore::checkSchema()
{
    // Runs a query of one value; a query with no row at all counts as Damaged.
    auto number = [this](const QString &sql, qint64 &value) {
        sqlite::Statement query(d->db, sql);
        if (query.next()) {
            value = query.integer(0);
            return StoreStatus{};
        }
        return query.error().isError() ? statusOf(query.error())
                                       : StoreStatus{StoreStatus::Damaged, Words::tr("The file has no header.")};
    };
    qint64 application = 0;
    qint64 version = 0;
    qint64 objects = 0;
    for (const auto &[sql, value] : {std::pair{QStringLiteral("PRAGMA application_id"), &application},
                                     std::pair{QStringLiteral("PRAGMA user_version"), &version},
                                     std::pair{QStringLiteral("SELECT count(*) FROM sqlite_schema"), &objects}}) {
        if (const StoreStatus status = number(sql, *value); !status.ok())
            return status;
    }
    // A new file, such as the empty one createPrivateFile made, has all three at 0; only then is a
    // missing application id accepted.
    const bool empty = application == 0 && version == 0 && objects == 0;
    if (!empty && application != ApplicationId)
        return {StoreStatus::Foreign, Words::tr("It is not a people list.")};
    if (version > SchemaVersion)
        return {StoreStatus::Newer, Words::tr("It was written by a later version of Velor.")};
    // At the current version the three tables must be there; a lower version is brought up by
    // migrate() instead.
    if (version == SchemaVersion) {
        qint64 tables = 0;
        if (const StoreStatus status =
                number(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name IN ('people', 'people_search',"
                                      " 'people_meta')"),
                       tables);
            !status.ok())
            return status;
        // Only the three tables are counted, not the indexes or the trigger.
        if (tables != 3)
            return {StoreStatus::Damaged, Words::tr("Its tables are missing.")};
    }
    // Readers go on while a writer writes, and a writer's unfinished change
    // never reaches the file itself.
    {
        sqlite::Statement wal(d->db, QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!wal.next())
            return statusOf(wal.error());
        if (wal.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            return {StoreStatus::Failed, Words::tr("The file cannot be opened for writing.")};
    }
    // Migration comes after the switch to WAL, so the migrating transaction already runs in WAL
    // mode.
    if (version < SchemaVersion)
        return migrate(int(version));
    return {};
}

StoreStatus PeopleStore::migrate(int from)
{
    // Each step takes the schema one version up, all in one transaction: a
    // failure leaves the file at the version it had.
    return d->transaction([&]() -> StoreStatus {
        // Example: an empty file, version 0, runs SchemaV1, sets the application id, then sets
        // user_version to 1.
        for (int version = from; version < SchemaVersion; ++version) {
            sqlite::Error error;
            switch (version) {
            case 0:
                error = sqlite::exec(d->db, QString::fromLatin1(SchemaV1));
                if (!error.isError())
                    error = sqlite::exec(d->db, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
                break;
            }
            if (!error.isError())
                error = sqlite::exec(d->db, QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
            if (error.isError())
                return statusOf(error);
        }
        return {};
    });
}

StoreStatus PeopleStore::refreshCollation(bool resort)
{
    sqlite::Statement kept(d->db, QStringLiteral("SELECT value FROM people_meta WHERE key = 'collation'"));
    const bool found = kept.next();
    if (kept.error().isError())
        return statusOf(kept.error());
    const QString language = collationName();
    const QString file = found ? kept.text(0).toString() : QString();
    kept.reset();
    // The file's collation is kept when it matches the language, or when no resort is asked, so
    // new keys agree with the keys already in the file. Example: a list sorted for one language
    // and opened with resort false keeps that collation.
    if (found && (file == language || !resort)) {
        // Names added here sort among the others, whatever this program's
        // language.
        d->collation = file;
        return {};
    }
    // A new list takes the user's language; a list sorted for another
    // language, when asked, has its keys made afresh. A list another program
    // holds keeps its order for now.
    d->collation = language;
    const StoreStatus status = d->transaction([&]() -> StoreStatus {
        if (found) {
            // Every key is made afresh, and the indexes on name_key follow within the same
            // transaction.
            sqlite::Statement keys(
                d->db, QStringLiteral("UPDATE people SET name_key = velor_people_namekey(first, middle, last)"));
            if (!keys.run())
                return statusOf(keys.error());
        }
        sqlite::Statement meta(
            d->db, QStringLiteral("INSERT OR REPLACE INTO people_meta (key, value) VALUES ('collation', ?)"));
        meta.bind(1, language);
        return meta.run() ? StoreStatus{} : statusOf(meta.error());
    });
    // InUse is no failure here: a list that had a collation gets it back and opens with its old
    // keys, and a new list keeps the language.
    if (status.kind == StoreStatus::InUse) {
        if (found)
            d->collation = file;
        return {};
    }
    return status;
}

std::optional<QString> PeopleStore::moveAside(const QString &path, QString *error)
{
    // Local time to the second. Example: when "<path>.damaged-<stamp>" exists,
    // "<path>.damaged-<stamp>-2" is tried, then -3, and so on.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    // The side files first, so that the file itself is never left without
    // the changes they hold.
    for (const QString &side :
         {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal"), QString()}) {
        const QString from = path + side;
        // Side files that do not exist are skipped; the main file, the empty suffix, is always
        // renamed, and failing to rename it fails the move.
        if (!side.isEmpty() && !QFileInfo::exists(from))
            continue;
        // Each side file takes the new name plus its own suffix, so it stays paired with the moved
        // file.
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(aside + side).constData()) != 0) {
            if (error)
                *error = Words::tr("The file %1 could not be moved aside.").arg(QDir::toNativeSeparators(from)) +
                         QLatin1Char('\r') + asSentence(QString::fromLocal8Bit(std::strerror(errno)));
            return std::nullopt;
        }
    }
    return aside;
}

// On failure 0 is returned, and the error goes into status when it is asked for.
qint64 PeopleStore::count(StoreStatus *status) const
{
    sqlite::Statement query(d->db, QStringLiteral("SELECT count(*) FROM people"));
    const bool found = query.next();
    if (status)
        *status = statusOf(query.error());
    return found ? query.integer(0) : 0;
}

std::optional<PersonRecord> PeopleStore::person(qint64 id, StoreStatus *status) const
{
    // One id through people(); an id not in the list gives nullopt with an Ok status.
    const QList<PersonRecord> found = people({id}, status);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

// Reads in batches of up to 500 bound ids, gathers the rows in a hash, then lists them in the
// order of ids: ids not found are dropped, and a repeated id appears once for each time it is
// given.
QList<PersonRecord> PeopleStore::people(const QList<qint64> &ids, StoreStatus *status) const
{
    QHash<qint64, PersonRecord> found;
    StoreStatus outcome;
    // A few hundred at a time, well within SQLite's limit of bound values.
    constexpr qsizetype Step = 500;
    // The loop stops at the first failing batch, and an empty list is then returned.
    for (qsizetype from = 0; from < ids.size() && outcome.ok(); from += Step) {
        const qsizetype count = std::min(Step, ids.size() - from);
        QString marks = QStringLiteral("?");
        // count question marks. Example: for count 3, "?" plus ", ?" twice gives "?, ?, ?".
        marks += QStringLiteral(", ?").repeated(count - 1);
        sqlite::Statement query(d->db, QStringLiteral("SELECT %1 FROM people WHERE id IN (%2)").arg(Columns, marks));
        for (qsizetype i = 0; i < count; ++i)
            query.bind(int(i + 1), ids.at(from + i));
        while (query.next()) {
            PersonRecord person = personAt(query);
            found.insert(person.id, std::move(person));
        }
        outcome = statusOf(query.error());
    }
    if (status)
        *status = outcome;
    QList<PersonRecord> list;
    if (!outcome.ok())
        return list;
    list.reserve(found.size());
    for (const qint64 id : ids) {
        if (const auto at = found.constFind(id); at != found.cend())
            list.append(*at);
    }
    return list;
}

std::optional<qint64> PeopleStore::findSame(const PersonRecord &person, StoreStatus *status) const
{
    // identity is UNIQUE, so at most one row matches.
    sqlite::Statement query(d->db, QStringLiteral("SELECT id FROM people WHERE identity = ?"));
    query.bind(1, person.identity());
    const bool found = query.next();
    if (status)
        *status = statusOf(query.error());
    if (!found)
        return std::nullopt;
    return query.integer(0);
}

QSet<QString> PeopleStore::identities(StoreStatus *status) const
{
    QSet<QString> kept;
    sqlite::Statement query(d->db, QStringLiteral("SELECT identity FROM people"));
    while (query.next())
        kept.insert(query.text(0).toString());
    // On an error the set holds whatever was read before it, and status reports the error.
    if (status)
        *status = statusOf(query.error());
    return kept;
}

StoreStatus PeopleStore::findIds(const QString &search, SortColumn column, Qt::SortOrder order,
                                 QList<qint64> &ids) const
{
    // A new index on each call: the texts are read, ordered and searched once, then dropped.
    SearchIndex index;
    const StoreStatus status = index.load(*this, column, order);
    ids = status.ok() ? index.find(search) : QList<qint64>();
    return status;
}

StoreStatus PeopleStore::orderedIds(SortColumn column, Qt::SortOrder order, QList<qint64> &ids) const
{
    ids.clear();
    // Read from the column's index alone.
    sqlite::Statement query(d->db, QStringLiteral("SELECT id FROM people") + orderBy(column, order));
    while (query.next())
        ids.append(query.integer(0));
    const StoreStatus status = statusOf(query.error());
    // On an error no part of the order is returned.
    if (!status.ok())
        ids.clear();
    return status;
}

StoreStatus PeopleStore::searchTexts(const std::function<void(qint64, QByteArrayView)> &visit) const
{
    sqlite::Statement query(d->db, QStringLiteral("SELECT id, folded FROM people_search"));
    // The folded text as UTF-8 bytes, the form in which SearchIndex holds and searches it.
    while (query.next())
        visit(query.integer(0), query.utf8(1));
    return statusOf(query.error());
}

qint64 PeopleStore::dataVersion() const
{
    sqlite::Statement query(d->db, QStringLiteral("PRAGMA data_version"));
    return query.next() ? query.integer(0) : -1;
}

SaveResult PeopleStore::add(const PersonRecord &person)
{
    PersonRecord kept = prepared(person);
    // The time added is set to now, in UTC, only when the record has none, so a time given with
    // the record is kept.
    if (!kept.added.isValid())
        kept.added = QDateTime::currentDateTimeUtc();
    SaveResult result;
    result.status = d->transaction([&]() -> StoreStatus {
        StoreStatus status;
        // A person with the same identity gives Duplicate with the kept person's id; the
        // transaction commits with nothing written.
        if (const std::optional<qint64> same = findSame(kept, &status)) {
            result.kind = SaveResult::Duplicate;
            result.id = *same;
            return {};
        }
        // findSame gives nullopt on an error too, so the status is looked at only after the
        // duplicate case.
        if (!status.ok())
            return status;
        sqlite::Statement insert(d->db, Insert);
        sqlite::Statement search(d->db, InsertSearch);
        bool added = false;
        if (const StoreStatus inserted = insertPerson(d->db, insert, search, kept, 0, added); !inserted.ok())
            return inserted;
        result.kind = SaveResult::Saved;
        // The search row was inserted last, with the same id as the person's row, so
        // last_insert_rowid still gives the person's id.
        result.id = sqlite3_last_insert_rowid(d->db);
        return {};
    });
    // On failure the kind becomes Failed, even where the work had set Saved before the COMMIT
    // failed.
    if (!result.status.ok())
        result.kind = SaveResult::Failed;
    return result;
}

SaveResult PeopleStore::update(const PersonRecord &person)
{
    const PersonRecord kept = prepared(person);
    SaveResult result;
    // The caller's id: the row is found by it, and a Duplicate replaces it with the other
    // person's.
    result.id = person.id;
    result.status = d->transaction([&]() -> StoreStatus {
        StoreStatus status;
        // Duplicate only when the identity belongs to another row; a person whose identity does
        // not change matches their own row.
        if (const std::optional<qint64> same = findSame(kept, &status); same && *same != kept.id) {
            result.kind = SaveResult::Duplicate;
            result.id = *same;
            return {};
        }
        if (!status.ok())
            return status;
        // An edit leaves added and last_opened (?9 and ?10) as they are.
        sqlite::Statement change(
            d->db, QStringLiteral("UPDATE people SET first = ?1, middle = ?2, last = ?3, day = ?4, month = ?5,"
                                  " year = ?6, notes = ?7, tags = ?8, life_path = ?11, destiny = ?12,"
                                  " identity = ?13, name_key = velor_people_namekey(?1, ?2, ?3) WHERE id = ?14"));
        bindPerson(change, kept, kept.id);
        if (!change.run())
            return statusOf(change.error());
        // No row changed means the id is not in the list; the transaction is rolled back.
        if (change.changes() == 0)
            return {StoreStatus::Failed, Words::tr("The person is no longer in the list.")};
        // INSERT OR REPLACE rewrites the search text under the same id.
        sqlite::Statement search(d->db, InsertSearch);
        bindPerson(search, kept, kept.id);
        if (!search.run())
            return statusOf(search.error());
        result.kind = SaveResult::Saved;
        return {};
    });
    if (!result.status.ok())
        result.kind = SaveResult::Failed;
    return result;
}

StoreStatus PeopleStore::touch(qint64 id, const QDateTime &when)
{
    return d->transaction([&]() -> StoreStatus {
        // Only last_opened changes; an id not in the list changes nothing and still succeeds.
        sqlite::Statement change(d->db, QStringLiteral("UPDATE people SET last_opened = ? WHERE id = ?"));
        // An invalid when stores 0, which reads back as never opened.
        change.bind(1, msecs(when));
        change.bind(2, id);
        return change.run() ? StoreStatus{} : statusOf(change.error());
    });
}

StoreStatus PeopleStore::remove(const QList<qint64> &ids, QList<PersonRecord> *removed)
{
    QList<PersonRecord> before;
    const StoreStatus status = d->transaction([&]() -> StoreStatus {
        StoreStatus read;
        // The people are read before they are deleted, in the same transaction, so removed holds
        // exactly what was deleted, ready for restore(); ids not in the list are skipped.
        before = people(ids, &read);
        if (!read.ok())
            return read;
        // The trigger people_search_remove deletes each person's search row with them.
        sqlite::Statement remove(d->db, QStringLiteral("DELETE FROM people WHERE id = ?"));
        for (const PersonRecord &person : std::as_const(before)) {
            remove.bind(1, person.id);
            if (!remove.run())
                return statusOf(remove.error());
        }
        return {};
    });
    if (removed)
        *removed = status.ok() ? before : QList<PersonRecord>();
    return status;
}

StoreStatus PeopleStore::restore(const QList<PersonRecord> &people, int *restored)
{
    int count = 0;
    const StoreStatus status = d->transaction([&]() -> StoreStatus {
        sqlite::Statement insert(d->db, Insert);
        sqlite::Statement search(d->db, InsertSearch);
        for (const PersonRecord &person : people) {
            // Its own id, unless another person has taken it since.
            sqlite::Statement taken(d->db, QStringLiteral("SELECT 1 FROM people WHERE id = ?"));
            taken.bind(1, person.id);
            const bool idTaken = taken.next();
            bool kept = false;
            // A person whose identity is in the list again is not added and not counted;
            // prepared() computes the numbers afresh.
            if (const StoreStatus inserted =
                    insertPerson(d->db, insert, search, prepared(person), idTaken ? 0 : person.id, kept);
                !inserted.ok())
                return inserted;
            count += kept ? 1 : 0;
        }
        return {};
    });
    if (restored)
        *restored = status.ok() ? count : 0;
    return status;
}

StoreStatus PeopleStore::addAll(const QList<PersonRecord> &people, int *added,
                                const std::function<void(qsizetype)> &progress)
{
    int count = 0;
    // One time for the whole batch, given to those without a time added.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // All in one transaction: either each new person is kept or none is. Duplicates, of the list
    // or within people, are skipped by the identity conflict and not counted.
    const StoreStatus status = d->transaction([&]() -> StoreStatus {
        sqlite::Statement insert(d->db, Insert);
        sqlite::Statement search(d->db, InsertSearch);
        for (qsizetype i = 0; i < people.size(); ++i) {
            PersonRecord person = prepared(people.at(i));
            if (!person.added.isValid())
                person.added = now;
            bool kept = false;
            if (const StoreStatus inserted = insertPerson(d->db, insert, search, person, 0, kept); !inserted.ok())
                return inserted;
            count += kept ? 1 : 0;
            // Reports every 256 people with the number done. Example: for 600 people,
            // progress(256) and progress(512); the last 88 are not reported.
            if (progress && (i + 1) % 256 == 0)
                progress(i + 1);
        }
        return {};
    });
    if (added)
        *added = status.ok() ? count : 0;
    return status;
}

} // namespace velor::people
