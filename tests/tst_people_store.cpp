#include "people/people_store.h"
#include "support/faults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace velor;
using namespace velor::people;
using namespace velor::test;

// The store opens, or the test fails saying why.
#define VERIFY_OPEN(store)                                                                                             \
    do {                                                                                                               \
        const StoreStatus opened = (store).open();                                                                     \
        QVERIFY2(opened.ok(), qPrintable(opened.reason));                                                              \
    } while (false)

namespace
{

// Builds a record from raw parts with no trimming or case change, so tests can give the store
// untidy input and check what it keeps.
PersonRecord person(const QString &first, const QString &last, int day, int month, int year,
                    const QString &middle = QString())
{
    PersonRecord p;
    p.first = first;
    p.middle = middle;
    p.last = last;
    p.day = day;
    p.month = month;
    p.year = year;
    return p;
}

// Hashes the whole file with SHA-256 so a later read can show that no byte changed; a file that
// cannot be opened gives an empty array.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The names of the people the search finds, in its order.
QStringList namesFound(PeopleStore &store, const QString &search, SortColumn column = SortColumn::Name,
                       Qt::SortOrder order = Qt::AscendingOrder)
{
    QList<qint64> ids;
    const StoreStatus status = store.findIds(search, column, order, ids);
    // A failed search gives one entry holding the reason, so the comparison against the expected
    // names fails and prints why.
    if (!status.ok())
        return {QStringLiteral("<failed: %1>").arg(status.reason)};
    QStringList names;
    // Names are listed in the order people(ids) gives them, which the sorting tests read as the
    // search's own order.
    for (const PersonRecord &p : store.people(ids))
        names.append(p.displayName());
    return names;
}

// What SQLite itself says of the file, through a connection of its own.
QString pragma(const QString &path, const QString &name)
{
    QString value;
    {
        // A named connection of its own, apart from the store's; the inner block ends the
        // QSqlDatabase handle and the query before removeDatabase, as Qt needs for the connection
        // to be removed cleanly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pragma"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // Only the first column of the first row is read: the bare value for user_version or
            // journal_mode, and the busy flag for wal_checkpoint.
            if (query.exec(QStringLiteral("PRAGMA ") + name) && query.next())
                value = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pragma"));
    return value;
}

// A list of count made-up people, none the same.
QList<PersonRecord> crowd(int count, const QString &last = QStringLiteral("CROWD"))
{
    QList<PersonRecord> people;
    // The index keeps each first name apart, so none are duplicates; dates cycle, e.g. i = 29
    // gives day 2, month 6, year 1929, and the day never exceeds 28, so every date is valid.
    for (int i = 0; i < count; ++i)
        people.append(person(QStringLiteral("PERSON%1").arg(i), last, 1 + i % 28, 1 + i % 12, 1900 + i % 150));
    return people;
}

} // namespace

// Each slot makes its own PeopleStore in a fresh QTemporaryDir; data-driven slots pair a _data
// function of rows with the slot that fetches them.
class TestPeopleStore : public QObject
{
    Q_OBJECT
private slots:
    // A new list: its folder and file are made for the owner alone, in WAL
    // mode, at the current version of the schema; an empty file (made by
    // hand, or left by a program that stopped at once) becomes a list too.
    void newFile_data()
    {
        QTest::addColumn<bool>("emptyFileThere");
        QTest::newRow("no file") << false;
        QTest::newRow("an empty file") << true;
    }
    void newFile()
    {
        QFETCH(bool, emptyFileThere);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data/Velor/people.db"));
        // The test makes this file with the process's default mode, so only the row without a file
        // checks the 0600 permissions below.
        if (emptyFileThere) {
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data/Velor"))));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        {
            PeopleStore store(path);
            VERIFY_OPEN(store);
            const SaveResult saved = store.add(person("MARY", "SMITH", 3, 7, 1962));
            QVERIFY2(saved.kind == SaveResult::Saved, qPrintable(saved.status.reason));
            struct stat info {
            };
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            if (!emptyFileThere)
                QCOMPARE(info.st_mode & 0777, 0600u);
            // The WAL, which holds the names until they reach the file.
            QCOMPARE(::stat(QFile::encodeName(path + "-wal").constData(), &info), 0);
            if (!emptyFileThere)
                QCOMPARE(info.st_mode & 0777, 0600u);
        }
        // Neither group nor others may read the folder the store made; in the empty-file row the
        // test made the folder itself, so it is not checked.
        if (!emptyFileThere) {
            QCOMPARE(QFileInfo(dir.filePath("data/Velor")).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                     QFile::Permissions());
        }
        QCOMPARE(pragma(path, "user_version"), QString::number(PeopleStore::SchemaVersion));
        QCOMPARE(pragma(path, "journal_mode"), QStringLiteral("wal"));
        QCOMPARE(pragma(path, "integrity_check"), QStringLiteral("ok"));
        // Reopened, the list must still hold its one person, so the row written while in WAL mode
        // was kept.
        PeopleStore again(path);
        VERIFY_OPEN(again);
        QCOMPARE(again.count(), 1);
    }

    // Add, find, edit, delete and undo: the person comes back with their own
    // id and times.
    void addFindEditDeleteUndo()
    {
        QTemporaryDir dir;
        PeopleStore store(dir.filePath("people.db"));
        VERIFY_OPEN(store);
        // Lower case, with spaces around the middle name, to check that the store trims and
        // capitalizes what it keeps.
        PersonRecord mary = person("mary", "smith", 3, 7, 1962, " ann ");
        mary.notes = QStringLiteral("Asked about a move to Lisbon");
        // An empty tag and a repeat that differs only in case; the store is expected to keep
        // "client, 2026", dropping both and keeping the first spelling.
        mary.tags = QStringLiteral("client, , Client, 2026");
        const SaveResult saved = store.add(mary);
        QCOMPARE(saved.kind, SaveResult::Saved);
        QVERIFY(store.add(person("JOHN", "DOE", 14, 7, 1985)).kind == SaveResult::Saved);

        std::optional<PersonRecord> kept = store.person(saved.id);
        QVERIFY(kept);
        // In capitals, as the entry form types them, spaces around dropped.
        QCOMPARE(kept->displayName(), QStringLiteral("MARY ANN SMITH"));
        QCOMPARE(kept->tags, QStringLiteral("client, 2026"));
        QCOMPARE(kept->lifePath, 1); // 3 + 7 + (1+9+6+2 = 18: 9) = 19: 10: 1
        QVERIFY(kept->destiny > 0);
        QVERIFY(kept->added.isValid());
        QVERIFY(!kept->lastOpened.isValid());

        // Search matches parts of names, notes and tags, whatever their case.
        QCOMPARE(namesFound(store, "smi"), QStringList{"MARY ANN SMITH"});
        QCOMPARE(namesFound(store, "LISBON"), QStringList{"MARY ANN SMITH"});
        QCOMPARE(namesFound(store, "2026"), QStringList{"MARY ANN SMITH"});
        // Extra spaces are ignored and every word must match the same person: "mary lis" matches
        // name and note, while "mary doe" spans two people and finds nobody.
        QCOMPARE(namesFound(store, "  mary   lis "), QStringList{"MARY ANN SMITH"});
        QCOMPARE(namesFound(store, "mary doe"), QStringList());
        // An empty search lists everyone, by name ascending by default.
        QCOMPARE(namesFound(store, ""), (QStringList{"JOHN DOE", "MARY ANN SMITH"}));

        // Last name, year and note change together; old words must stop finding her and new ones
        // must find her, so the search follows the edit.
        PersonRecord changed = *kept;
        changed.last = QStringLiteral("JONES");
        changed.year = 1963;
        changed.notes = QStringLiteral("Moved");
        QCOMPARE(store.update(changed).kind, SaveResult::Saved);
        QCOMPARE(namesFound(store, "smith"), QStringList());
        QCOMPARE(namesFound(store, "lisbon"), QStringList());
        QCOMPARE(namesFound(store, "jones moved"), QStringList{"MARY ANN JONES"});
        QCOMPARE(store.person(saved.id)->lifePath, 2); // the numbers follow the date
        // touch sets lastOpened, which was invalid after adding; the snapshot taken after it is
        // what restore must give back.
        QVERIFY(store.touch(saved.id).ok());
        const PersonRecord before = *store.person(saved.id);
        QVERIFY(before.lastOpened.isValid());

        QList<PersonRecord> removed;
        // remove hands back the full records it deleted, which restore then puts back.
        QVERIFY(store.remove({saved.id}, &removed).ok());
        QCOMPARE(removed.size(), 1);
        QCOMPARE(store.count(), 1);
        QCOMPARE(namesFound(store, "jones"), QStringList());
        int restored = 0;
        QVERIFY(store.restore(removed, &restored).ok());
        QCOMPARE(restored, 1);
        // The same id and the same added and lastOpened times come back, not new ones, and the
        // search finds her again.
        const std::optional<PersonRecord> back = store.person(saved.id);
        QVERIFY(back);
        QCOMPARE(back->displayName(), before.displayName());
        QCOMPARE(back->notes, before.notes);
        QCOMPARE(back->added, before.added);
        QCOMPARE(back->lastOpened, before.lastOpened);
        QCOMPARE(namesFound(store, "jones"), QStringList{"MARY ANN JONES"});
    }

    // The same names (as the entry form types them) and the same date of
    // birth are the same person: never kept twice.
    void duplicates_data()
    {
        QTest::addColumn<PersonRecord>("second");
        QTest::addColumn<bool>("same");
        // True rows differ only in case or surrounding spaces; false rows change the day, the
        // year, a name part, where words fall between parts, or an accent, which the store must
        // not fold.
        QTest::newRow("the same") << person("MARY", "SMITH", 3, 7, 1962, "ANN") << true;
        QTest::newRow("lower case") << person("mary", "smith", 3, 7, 1962, "ann") << true;
        QTest::newRow("spaces around") << person(" MARY ", "SMITH  ", 3, 7, 1962, " ANN") << true;
        QTest::newRow("another day") << person("MARY", "SMITH", 4, 7, 1962, "ANN") << false;
        QTest::newRow("another year") << person("MARY", "SMITH", 3, 7, 1963, "ANN") << false;
        QTest::newRow("no middle name") << person("MARY", "SMITH", 3, 7, 1962) << false;
        QTest::newRow("names moved between parts") << person("MARY ANN", "SMITH", 3, 7, 1962) << false;
        QTest::newRow("a mark") << person("MÁRY", "SMITH", 3, 7, 1962, "ANN") << false;
    }
    void duplicates()
    {
        QFETCH(PersonRecord, second);
        QFETCH(bool, same);
        QTemporaryDir dir;
        PeopleStore store(dir.filePath("people.db"));
        VERIFY_OPEN(store);
        const SaveResult first = store.add(person("MARY", "SMITH", 3, 7, 1962, "ANN"));
        QCOMPARE(first.kind, SaveResult::Saved);
        const SaveResult added = store.add(second);
        // A duplicate is not saved, and its id is that of the person already kept.
        QCOMPARE(added.kind, same ? SaveResult::Duplicate : SaveResult::Saved);
        QCOMPARE(store.count(), same ? 1 : 2);
        if (same) {
            QCOMPARE(added.id, first.id);
            return;
        }
        // Nor can an edit make one person another.
        PersonRecord edited = *store.person(added.id);
        edited.first = QStringLiteral("MARY");
        edited.middle = QStringLiteral("ANN");
        edited.last = QStringLiteral("SMITH");
        edited.day = 3;
        edited.month = 7;
        edited.year = 1962;
        const SaveResult changed = store.update(edited);
        QCOMPARE(changed.kind, SaveResult::Duplicate);
        QCOMPARE(changed.id, first.id);
        // The input's name is trimmed here because kept names lose surrounding spaces; every row
        // that reaches this line is already in capitals.
        QCOMPARE(store.person(added.id)->displayName(), second.displayName().trimmed());
        // An import leaves out those kept already, and repeats within it.
        int imported = -1;
        // Of the four, second and edited match people kept, and the two NEW ONE rows match each
        // other once capitalized, so one is added and the count goes from 2 to 3.
        QVERIFY(
            store
                .addAll({second, edited, person("NEW", "ONE", 1, 1, 1990), person("new", "one", 1, 1, 1990)}, &imported)
                .ok());
        QCOMPARE(imported, 1);
        QCOMPARE(store.count(), 3);
    }

    // Every column sorts both ways, ties by name; names by the collation of
    // the language (É among the Es, 2 before 10).
    void sorting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        // ADAM 2 comes before ADAM 10 because digits compare as numbers, and ÉMILE sorts between
        // EDITH and ERIC as if its É were E.
        QTest::newRow("name") << int(SortColumn::Name) << int(Qt::AscendingOrder)
                              << QStringList{"ADAM 2",       "ADAM 10",    "EDITH FRANK",
                                             "ÉMILE DURAND", "ERIC BROWN", "ZOE LANE"};
        QTest::newRow("name, descending")
            << int(SortColumn::Name) << int(Qt::DescendingOrder)
            << QStringList{"ZOE LANE", "ERIC BROWN", "ÉMILE DURAND", "EDITH FRANK", "ADAM 10", "ADAM 2"};
        // ÉMILE (1901) comes first; both ADAMs share 5 June 1950, so their tie falls back to name
        // order; then EDITH 1 December 1999, ERIC 1 January 2000, ZOE 2 January 2000.
        QTest::newRow("birth date") << int(SortColumn::BirthDate) << int(Qt::AscendingOrder)
                                    << QStringList{"ÉMILE DURAND", "ADAM 2",     "ADAM 10",
                                                   "EDITH FRANK",  "ERIC BROWN", "ZOE LANE"};
        // Never-opened people come first, by name; then ZOE, touched a day ago, then ERIC, touched
        // now.
        QTest::newRow("last opened, never first")
            << int(SortColumn::LastOpened) << int(Qt::AscendingOrder)
            << QStringList{"ADAM 2", "ADAM 10", "EDITH FRANK", "ÉMILE DURAND", "ZOE LANE", "ERIC BROWN"};
    }
    void sorting()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        PeopleStore store(dir.filePath("people.db"));
        VERIFY_OPEN(store);
        // zoe lane is typed in lower case to check that it sorts as the capitals it is kept in.
        const QList<PersonRecord> people{person("ERIC", "BROWN", 1, 1, 2000),   person("ÉMILE", "DURAND", 1, 1, 1901),
                                         person("zoe", "lane", 2, 1, 2000),     person("ADAM", "10", 5, 6, 1950),
                                         person("EDITH", "FRANK", 1, 12, 1999), person("ADAM", "2", 5, 6, 1950)};
        for (const PersonRecord &p : people)
            QCOMPARE(store.add(p).kind, SaveResult::Saved);
        QList<qint64> ids;
        QVERIFY(store.findIds({}, SortColumn::Name, Qt::AscendingOrder, ids).ok());
        // people[2] is zoe lane and people[0] is ERIC BROWN; findSame finds each by names and
        // date, and the second argument to touch sets a time one day back.
        QVERIFY(store.touch(store.findSame(people[2]).value(), QDateTime::currentDateTimeUtc().addDays(-1)).ok());
        QVERIFY(store.touch(store.findSame(people[0]).value()).ok());
        // Column and order pass through the data table as ints and are cast back here.
        QCOMPARE(namesFound(store, {}, SortColumn(column), Qt::SortOrder(order)), names);
    }

    // Names sort by the collation of the language the list was made in:
    // a program of another language adds names in that order too, unless it
    // sorts the list afresh for its own (as the window does).
    void collationOfTheList_data()
    {
        QTest::addColumn<bool>("resort");
        QTest::addColumn<QStringList>("names");
        // Under Swedish, Å and Ö come after Z, so the kept order puts ÅSA and ÖSTEN last; sorted
        // again under US English they fall among the A and O names.
        QTest::newRow("kept, as velor-people keeps it")
            << false << QStringList{"OLGA BERG", "ZOE BERG", "ÅSA BERG", "ÖSTEN BERG"};
        QTest::newRow("sorted afresh, as the window sorts it")
            << true << QStringList{"ÅSA BERG", "OLGA BERG", "ÖSTEN BERG", "ZOE BERG"};
    }
    void collationOfTheList()
    {
        QFETCH(bool, resort);
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        const QString path = dir.filePath("people.db");
        // The default locale is saved so the change below does not reach later tests.
        const QLocale before;
        // Swedish puts Å and Ö after Z.
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        {
            PeopleStore store(path);
            VERIFY_OPEN(store);
            for (const char *first : {"ZOE", "ÖSTEN", "ÅSA"})
                QCOMPARE(store.add(person(QString::fromUtf8(first), "BERG", 1, 1, 1990)).kind, SaveResult::Saved);
        }
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        PeopleStore store(path);
        // open(resort) chooses between sorting the list again for the current locale and keeping
        // the collation it was made with.
        const StoreStatus opened = store.open(resort);
        // The default is restored before the check, which would return early on failure and leave
        // English in place.
        QLocale::setDefault(before);
        QVERIFY2(opened.ok(), qPrintable(opened.reason));
        // OLGA is added under English, so the final order shows which collation new names follow.
        QCOMPARE(store.add(person("OLGA", "BERG", 1, 1, 1990)).kind, SaveResult::Saved);
        QCOMPARE(namesFound(store, "berg"), names);
    }

    // Life Path and Destiny sort as numbers, 11 and 22 after 9.
    void sortingByNumbers()
    {
        QTemporaryDir dir;
        PeopleStore store(dir.filePath("people.db"));
        VERIFY_OPEN(store);
        // 1 + 9 + (1 + 9 + 0 + 0 = 10: 1) = 11, a master number.
        QCOMPARE(store.add(person("ELEVEN", "MASTER", 1, 9, 1900)).kind, SaveResult::Saved);
        // Forty made-up dates give a spread of Life Path and Destiny values to check the order
        // across.
        for (const PersonRecord &p : crowd(40))
            QCOMPARE(store.add(p).kind, SaveResult::Saved);
        for (const SortColumn column : {SortColumn::LifePath, SortColumn::Destiny}) {
            QList<qint64> ids;
            QVERIFY(store.findIds({}, column, Qt::AscendingOrder, ids).ok());
            // Each value must be at least the one before it; starting at 0 accepts the first.
            int previous = 0;
            for (const PersonRecord &p : store.people(ids)) {
                const int value = column == SortColumn::LifePath ? p.lifePath : p.destiny;
                QVERIFY2(value >= previous, qPrintable(p.displayName()));
                previous = value;
            }
            // The last Life Path is 11 from ELEVEN MASTER: 11 sorts after 9 as a number, not
            // between 1 and 2 as text would.
            if (column == SortColumn::LifePath)
                QCOMPARE(previous, 11);
        }
    }

    // Text is stored and searched as text: quotes, SQL, wildcard signs and
    // characters of other scripts are nothing but themselves.
    void hostileText_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("search");
        QTest::newRow("SQL") << "'); DROP TABLE people; --"
                             << "drop table";
        QTest::newRow("quotes") << "she said \"it's\" twice"
                                << "\"it's\"";
        // "0% s" spans the percent sign in the note, so the match only works if % is taken as
        // itself.
        QTest::newRow("LIKE signs") << "100% sure_thing"
                                    << "0% s";
        // GLOB signs sit in both the note and the search, and must match as plain characters.
        QTest::newRow("GLOB signs") << "a*b?c[d]"
                                    << "*b?c[";
        QTest::newRow("markup") << "<b>bold</b> &amp;"
                                << "<b>";
        // Lower-case москва must find Москва, so case folding reaches beyond ASCII.
        QTest::newRow("other scripts") << "Москва 東京"
                                       << "москва";
    }
    void hostileText()
    {
        QFETCH(QString, notes);
        QFETCH(QString, search);
        QTemporaryDir dir;
        PeopleStore store(dir.filePath("people.db"));
        VERIFY_OPEN(store);
        PersonRecord p = person("MARY", "SMITH", 3, 7, 1962);
        p.notes = notes;
        const SaveResult saved = store.add(p);
        QCOMPARE(saved.kind, SaveResult::Saved);
        // JOHN DOE is someone the wildcard searches below must not find.
        QVERIFY(store.add(person("JOHN", "DOE", 1, 1, 1990)).kind == SaveResult::Saved);
        QCOMPARE(store.person(saved.id)->notes, notes);
        QCOMPARE(namesFound(store, search), QStringList{"MARY SMITH"});
        // Wildcards find only themselves.
        QCOMPARE(namesFound(store, "%"), notes.contains('%') ? QStringList{"MARY SMITH"} : QStringList());
        // No note holds three asterisks in a row, so "***" must find no one.
        QCOMPARE(namesFound(store, "***"), QStringList());
        // Both people are still there, so no note was run as SQL.
        QCOMPARE(store.count(), 2);
    }

    // A file that is no people list is reported and left exactly as it was;
    // moved aside, it makes room for a new list.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content"); // the bytes, or "sql:" and the statements that make it
        QTest::addColumn<int>("kind");
        // Bytes with no SQLite header at all.
        QTest::newRow("random bytes") << QByteArray(8192, '\x5a') << int(StoreStatus::Damaged);
        QTest::newRow("a text file") << QByteArray("first,last\nMARY,SMITH\n") << int(StoreStatus::Damaged);
        // A real SQLite file whose tables are not the store's.
        QTest::newRow("another program's database")
            << QByteArray("sql:CREATE TABLE numerology (Names TEXT, Key TEXT, link TEXT)") << int(StoreStatus::Foreign);
        // This row and the next share one application_id: with user_version 99 the store must
        // report Newer, and with 1 and no people table it must report Damaged, not Foreign.
        QTest::newRow("a later version")
            << QByteArray("sql:PRAGMA application_id = 1447382096; PRAGMA user_version = 99; CREATE TABLE people (x)")
            << int(StoreStatus::Newer);
        QTest::newRow("a list with its tables gone")
            << QByteArray("sql:PRAGMA application_id = 1447382096; PRAGMA user_version = 1; CREATE TABLE t (x)")
            << int(StoreStatus::Damaged);
        QTest::newRow("a damaged list") << QByteArray("damage") << int(StoreStatus::Damaged);
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("people.db");
        // "damage" is a marker: a real list is filled, then has its pages overwritten.
        if (content == "damage") {
            // A real list with its pages overwritten after the header.
            {
                PeopleStore store(path);
                VERIFY_OPEN(store);
                // 300 rows take the file well past its first pages, as the size check below
                // confirms.
                QVERIFY(store.addAll(crowd(300)).ok());
            }
            // The checkpoint moves the WAL into the main file and truncates the WAL, so the
            // overwrite hits the real rows; 0 in the first column means the checkpoint was not
            // blocked.
            QCOMPARE(pragma(path, "wal_checkpoint(TRUNCATE)"), QStringLiteral("0"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 8192);
            // The first 4096 bytes keep the header, so SQLite may still take the file for a
            // database and the damage may only show on a read.
            file.seek(4096);
            file.write(QByteArray(file.size() - 4096, '\xff'));
        } else if (content.startsWith("sql:")) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
                db.setDatabaseName(path);
                QVERIFY(db.open());
                // Statements are split on ';'; the empty piece after a trailing ';' is allowed to
                // fail.
                for (const QByteArray &statement : content.mid(4).split(';'))
                    QVERIFY(QSqlQuery(db).exec(QString::fromUtf8(statement)) || statement.trimmed().isEmpty());
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("make"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // The hash and folder listing are taken before the store touches the file, to show it
        // leaves both as they were, with no new -wal or -shm files.
        const QByteArray before = digestOf(path);
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);

        PeopleStore store(path);
        StoreStatus status = store.open();
        if (status.ok()) {
            // A damage that only a search meets is reported there.
            QList<qint64> ids;
            status = store.findIds("person", SortColumn::Name, Qt::AscendingOrder, ids);
        }
        QCOMPARE(int(status.kind), kind);
        // Every refused kind must give the user a message to read.
        QVERIFY(!statusMessage(path, status).isEmpty());
        store.open(); // asking again changes nothing either
        QCOMPARE(digestOf(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), filesBefore);

        QString error;
        // moveAside returns the new path; the moved file must match byte for byte, and the old
        // path must be free for a new list.
        const std::optional<QString> aside = PeopleStore::moveAside(path, &error);
        QVERIFY2(aside, qPrintable(error));
        QCOMPARE(digestOf(*aside), before);
        QVERIFY(!QFileInfo::exists(path));
        PeopleStore fresh(path);
        VERIFY_OPEN(fresh);
        QCOMPARE(fresh.count(), 0);
    }

    // Another program holding the file is waited for briefly, then named:
    // nothing is lost, and the list works again once it lets go.
    void heldByAnotherProgram_data()
    {
        QTest::addColumn<int>("scope");
        QTest::newRow("held whole") << int(DatabaseLock::NobodyElse);
        QTest::newRow("held for writing") << int(DatabaseLock::OthersMayRead);
    }
    void heldByAnotherProgram()
    {
        QFETCH(int, scope);
        QTemporaryDir dir;
        const QString path = dir.filePath("people.db");
        {
            PeopleStore store(path);
            VERIFY_OPEN(store);
            QCOMPARE(store.add(person("MARY", "SMITH", 3, 7, 1962)).kind, SaveResult::Saved);
        }
        // The store is made before the lock but opened while the lock is held.
        PeopleStore store(path);
        {
            DatabaseLock lock(path, DatabaseLock::Scope(scope));
            QVERIFY(lock.locked);
            QElapsedTimer waited;
            waited.start();
            // Depending on the lock, open itself may fail with InUse, or opening and reading may
            // work and only the write fails; both paths must end in InUse.
            StoreStatus status = store.open();
            if (status.ok()) {
                QCOMPARE(store.count(), 1); // reading goes on
                status = store.add(person("JOHN", "DOE", 1, 1, 1990)).status;
            }
            QCOMPARE(int(status.kind), int(StoreStatus::InUse));
            // The failure must come after about BusyWaitMs of waiting, with 100 ms of slack, and
            // well within 20 seconds.
            QVERIFY2(waited.elapsed() >= PeopleStore::BusyWaitMs - 100, qPrintable(QString::number(waited.elapsed())));
            QVERIFY(waited.elapsed() < 20000);
            QVERIFY(statusMessage(path, status).contains(QStringLiteral("in use by another program")));
        }
        // The lock's block has ended, so reopening and writing now work, and MARY was not lost.
        VERIFY_OPEN(store);
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.add(person("JOHN", "DOE", 1, 1, 1990)).kind, SaveResult::Saved);
    }

    // An import killed half way leaves the list as it was before.
    void killedImport()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("people.db");
        {
            PeopleStore store(path);
            VERIFY_OPEN(store);
            QVERIFY(store.addAll(crowd(50, "BEFORE")).ok());
        }
        // A marker file the import makes once half the rows are done, visible from outside the
        // running import.
        const QString halfWay = dir.filePath("half-way");
        const QList<PersonRecord> many = crowd(20000);
        const bool killed = killChildWhen(
            [&] {
                PeopleStore store(path);
                if (!store.open().ok())
                    return;
                // The progress callback gets the rows done so far; with 20000 rows the marker
                // appears from 10000 on.
                store.addAll(many, nullptr, [&](qsizetype done) {
                    if (done >= many.size() / 2)
                        QFile(halfWay).open(QIODevice::WriteOnly);
                });
            },
            // Killed once half the rows are in and the WAL holds some of them.
            [&] { return QFileInfo::exists(halfWay) && QFileInfo(path + "-wal").size() > 64 * 1024; });
        QVERIFY2(killed, "the import finished before it could be killed");
        PeopleStore store(path);
        VERIFY_OPEN(store);
        // Only the 50 earlier rows remain: nothing from the interrupted import stayed, and
        // integrity_check shows the file is whole.
        QCOMPARE(store.count(), 50);
        QCOMPARE(namesFound(store, "crowd"), QStringList());
        QCOMPARE(namesFound(store, "before").size(), 50);
        QCOMPARE(pragma(path, "integrity_check"), QStringLiteral("ok"));
        // And the import, done again, goes through.
        int added = 0;
        // Doing the import again adds all 20000, so the interrupted attempt left nothing that
        // would count as a duplicate.
        QVERIFY(store.addAll(many, &added).ok());
        QCOMPARE(added, many.size());
    }

    // A full disk is reported and loses nothing: an import, a new person, or
    // a new list that cannot be made.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("an import") << "import";
        QTest::newRow("one person") << "add";
        QTest::newRow("a new list") << "new list";
    }
    void fullDisk()
    {
        QFETCH(QString, action);
        QTemporaryDir dir;
        // The new-list row points into a folder that does not exist yet, so the store must create
        // both the folder and the file.
        const QString path = dir.filePath(action == "new list" ? "new/people.db" : "people.db");
        qint64 limit = 0;
        if (action != "new list") {
            {
                PeopleStore store(path);
                VERIFY_OPEN(store);
                QVERIFY(store.addAll(crowd(200, "BEFORE")).ok());
            }
            // The checkpoint empties the WAL, so the limit below covers only what the action
            // writes.
            QCOMPARE(pragma(path, "wal_checkpoint(TRUNCATE)"), QStringLiteral("0"));
            // Room for the WAL to begin, not for what the action writes.
            limit = 64 * 1024;
        }
        // The answer holds the status kind number, a space and the message; limit stays 0 for the
        // new-list row.
        const std::optional<QByteArray> answer = runInChild(
            [&] {
                PeopleStore store(path);
                StoreStatus status = store.open();
                if (status.ok() && action == "import") {
                    status = store.addAll(crowd(5000));
                } else if (status.ok()) {
                    // A long note: more than the disk has room for.
                    PersonRecord john = person("JOHN", "DOE", 1, 1, 1990);
                    // 200000 characters, far more than the 64 KiB of room.
                    john.notes = QString(200000, QLatin1Char('x'));
                    status = store.add(john).status;
                }
                return QByteArray::number(int(status.kind)) + ' ' + statusMessage(path, status).toUtf8();
            },
            limit);
        QVERIFY(answer);
        // The kind must not be the one numbered 0, and the message must mention the disk.
        QVERIFY2(!answer->startsWith('0'), answer->constData());
        QVERIFY2(answer->contains("disk"), answer->constData());

        // With room again, the list opens as before: 200 rows, or none for the new list, with no
        // JOHN DOE and a whole file.
        PeopleStore store(path);
        VERIFY_OPEN(store);
        QCOMPARE(store.count(), action == "new list" ? 0 : 200);
        QCOMPARE(namesFound(store, "doe"), QStringList());
        QCOMPARE(pragma(path, "integrity_check"), QStringLiteral("ok"));
    }
};

// Runs the slots without a GUI application object; the moc include supplies the Q_OBJECT code for
// a class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPeopleStore)
#include "tst_people_store.moc"
