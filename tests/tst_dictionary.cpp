#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_update.h"
#include "dictionary/update_progress_dialog.h"
#include "support/fake_platform.h"
#include "support/faults.h"
#include "support/helpers.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

using namespace velor;
using velor::test::FakePlatform;
using velor::test::PlatformScope;

namespace
{

// A fixture file is described by a list: empty means no file at all,
// "text:..." a plain file with that content, anything else SQL statements.
// A table of the three original fields:
QStringList table(const QStringList &rows, const QString &fields = QStringLiteral("Names, Key, link"))
{
    QStringList sql{QStringLiteral("CREATE TABLE numerology (%1 TEXT)").arg(QString(fields).replace(",", " TEXT,"))};
    for (const QString &row : rows) {
        QStringList values = row.split(QLatin1Char('|'));
        for (QString &value : values)
            value = QLatin1Char('\'') + value.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        sql.append(QStringLiteral("INSERT INTO numerology (%1) VALUES (%2)").arg(fields, values.join(',')));
    }
    return sql;
}

// A table with definitions and related terms.
QStringList fullTable(const QStringList &rows)
{
    return table(rows, QStringLiteral("Names, Key, link, definition, related"));
}

QStringList text(const QString &content)
{
    return {QStringLiteral("text:") + content};
}

bool makeFile(const QString &path, const QStringList &content)
{
    if (content.isEmpty())
        return true;
    if (content.first().startsWith(QLatin1String("text:"))) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content.first().mid(5).toUtf8()) >= 0;
    }
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &statement : content)
            ok = ok && query.exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

// The table as stored, read without the program's store.
QStringList rawRecords(const QString &path)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            // Every field the table has, in order.
            QSqlQuery query(QStringLiteral("SELECT * FROM numerology ORDER BY rowid"), db);
            while (query.next()) {
                QStringList fields;
                for (int i = 0; i < query.record().count(); ++i)
                    fields.append(query.value(i).toString());
                rows.append(fields.join('|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return rows;
}

// Records as "Names|Key|link", with "|definition|related" when either is set.
QStringList rows(const QList<DictionaryRecord> &records)
{
    QStringList out;
    for (const DictionaryRecord &r : records) {
        QStringList fields{r.Names, r.Key, r.link};
        if (!r.definition.isEmpty() || !r.related.isEmpty())
            fields << r.definition << r.related;
        out.append(fields.join('|'));
    }
    return out;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QStringList MainTerms{QStringLiteral("numerology|Tarot|https://m.example/tarot"),
                            QStringLiteral("numerology|Angel Numbers|https://m.example/angel")};
const QString Success = QStringLiteral("information|Numerology Dictionary Successfully Updated\r"
                                       "Please restart dictionary ");
const QString Nothing = QStringLiteral("information|There is nothing to Update");
const QString WrongFile = QStringLiteral("information|This is the wrong file! Lookup online help");
const QString WriteError = QStringLiteral("error|%MAIN%");

// Notes the object name of every dialog shown while it lives.
class ShowRecorder : public QObject
{
public:
    ShowRecorder() { QCoreApplication::instance()->installEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
            names.append(watched->objectName());
        return false;
    }
};

// Terms "New term 0", "New term 1", ... as an update file.
bool makeUpdate(const QString &path, int count)
{
    QList<DictionaryRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.append({QStringLiteral("numerology"), QStringLiteral("New term %1").arg(i),
                        QStringLiteral("https://u.example/terms/%1").arg(i)});
    return DictionaryStore::create(path, records).isEmpty();
}

// The Keys a search finds.
QStringList foundKeys(const DictionaryStore &store, KeyMatch match, const QString &term, KeyOrder order)
{
    QStringList keys;
    const DictionaryStatus status = store.findKeys(match, term, order, [&keys](qint64, QStringView key) {
        keys.append(key.toString());
        return true;
    });
    if (!status.ok())
        keys.append(QStringLiteral("<failed: %1>").arg(status.reason));
    return keys;
}

// The terms of the search tests, in table order: letters with marks, a
// dotted capital I whose lower case is two characters, and characters that
// SQL patterns would take for their own.
const QStringList SearchTerms{
    QStringLiteral("Zohar"),       QStringLiteral("École"),         QStringLiteral("Éliphas Lévi"),
    QStringLiteral("eleven"),      QStringLiteral("Life Path"),     QStringLiteral("100% Sure"),
    QStringLiteral("Under_score"), QStringLiteral("Quote \"Me\""),  QStringLiteral("İstanbul"),
    QStringLiteral("Life Path"),   QStringLiteral("19 (Nineteen)"), QStringLiteral("2 (Two)"),
    QStringLiteral("Star*Sign")};

// The same dictionary three ways: written by Velor (with its index),
// written elsewhere (without one), and written by Velor then added to
// elsewhere (an index older than the table).
QStringList searchFiles(const QString &folder)
{
    QList<DictionaryRecord> records;
    QStringList rows;
    for (const QString &key : SearchTerms) {
        records.append({QStringLiteral("numerology"), key, QStringLiteral("https://t.example/")});
        rows.append(QStringLiteral("numerology|%1|https://t.example/").arg(key));
    }
    const QString indexed = folder + QStringLiteral("/indexed.dll");
    const QString plain = folder + QStringLiteral("/plain.dll");
    const QString stale = folder + QStringLiteral("/stale.dll");
    if (!DictionaryStore::create(indexed, records.mid(0)).isEmpty() || !makeFile(plain, table(rows)) ||
        !DictionaryStore::create(stale, records.mid(0, records.size() - 1)).isEmpty() ||
        !makeFile(stale, {QStringLiteral("INSERT INTO numerology (Names, Key, link) VALUES"
                                         " ('numerology', 'Star*Sign', 'https://t.example/')")}))
        return {};
    return {indexed, plain, stale};
}

} // namespace

class tst_Dictionary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reading_data();
    void reading();
    void walk();
    void find_data();
    void find();
    void update_data();
    void update();
    void cancelledDialog();
    void readOnlyMainDatabase();
    void progressWindow();
    void updateRunsBesideTheWindow();
    void searches_data();
    void searches();
    void indexFollowsUpdates();
    void killedUpdateLeavesTheDictionaryReadable_data();
    void killedUpdateLeavesTheDictionaryReadable();
    void updateOntoAFullDisk();
    void dictionaryInUse();
    void updateWithAFileInUse_data();
    void updateWithAFileInUse();
    void shippedDictionary();

private:
    struct UpdateRun {
        QStringList messages;
        QStringList modals;
        int focusCalls = 0;
    };
    UpdateRun runUpdate(FakePlatform &fake, const QString &mainPath);
};

void tst_Dictionary::initTestCase()
{
    // The store's database driver is loaded before any test forks.
    QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
}

void tst_Dictionary::reading_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("expected");

    const QStringList ordered{QStringLiteral("numerology|Tarot|https://a.example/1"),
                              QStringLiteral("numerology|Angel Numbers|https://a.example/2"),
                              QStringLiteral("numerology|Tarot|https://a.example/3"),
                              QStringLiteral("other|zeta|https://a.example/4")};
    QTest::newRow("table order and duplicates kept") << table(ordered) << ordered;
    QTest::newRow("definitions and related terms")
        << fullTable({QStringLiteral("numerology|Monad|https://a.example/1|The One as a source.|Dyad; Decad"),
                      QStringLiteral("numerology|Dyad|https://a.example/2||")})
        << QStringList{QStringLiteral("numerology|Monad|https://a.example/1|The One as a source.|Dyad; Decad"),
                       QStringLiteral("numerology|Dyad|https://a.example/2")};
    QTest::newRow("empty table") << table({}) << QStringList{};
    QTest::newRow("missing file") << QStringList{} << QStringList{};
    QTest::newRow("not a database") << text(QStringLiteral("Tarot\thttps://a.example/1\n")) << QStringList{};
    QTest::newRow("database without the table")
        << QStringList{QStringLiteral("CREATE TABLE words (Names TEXT, Key TEXT, link TEXT)"),
                       QStringLiteral("INSERT INTO words VALUES ('numerology', 'Tarot', 'x')")}
        << QStringList{};
    QTest::newRow("fields read by name")
        << QStringList{QStringLiteral("CREATE TABLE numerology (link TEXT, Key TEXT, Names TEXT, extra TEXT)"),
                       QStringLiteral(
                           "INSERT INTO numerology VALUES ('https://a.example/1', 'Tarot', 'numerology', 'x')")}
        << QStringList{QStringLiteral("numerology|Tarot|https://a.example/1")};
}

void tst_Dictionary::reading()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numerology.dll"));
    QVERIFY(makeFile(path, file));
    const QByteArray before = bytesOf(path);

    const DictionaryStore store(path);
    QCOMPARE(rows(store.open().records()), expected);
    QStringList keys;
    for (const QString &row : expected)
        keys.append(row.section('|', 1, 1));
    QCOMPARE(store.keys(), keys);

    // Reading neither creates nor changes the file.
    QCOMPARE(QFile::exists(path), !file.isEmpty());
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList{});
}

void tst_Dictionary::walk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("terms.db"));
    QVERIFY(makeFile(path, table({QStringLiteral("numerology|One|https://a.example/1"),
                                  QStringLiteral("numerology|Two|https://a.example/2"),
                                  QStringLiteral("numerology|Three|https://a.example/3")})));
    DictionaryTable table = DictionaryStore(path).open();
    QCOMPARE(table.count(), 3);
    QStringList seen;
    table.first();
    for (qsizetype i = 0; i < table.count(); ++i) {
        QVERIFY(!table.atEnd());
        seen.append(table.current().Key + '=' + table.current().link);
        table.next();
    }
    QVERIFY(table.atEnd());
    table.next(); // past the end stays at the end
    QVERIFY(table.atEnd());
    QCOMPARE(seen, (QStringList{"One=https://a.example/1", "Two=https://a.example/2", "Three=https://a.example/3"}));
    table.first();
    QCOMPARE(table.current().Key, QStringLiteral("One"));
}

void tst_Dictionary::find_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("link"); // empty: not found

    const QStringList terms = table({QStringLiteral("numerology|Tarot|https://a.example/first"),
                                     QStringLiteral("numerology|Gematria|https://a.example/g"),
                                     QStringLiteral("numerology|Tarot|https://a.example/second"),
                                     QStringLiteral("numerology|tarot cards|https://a.example/cards")});
    QTest::newRow("first of two duplicates") << terms << "Tarot"
                                             << "https://a.example/first";
    QTest::newRow("another case is not found") << terms << "tarot"
                                               << "";
    QTest::newRow("a prefix is not found") << terms << "Gem"
                                           << "";
    QTest::newRow("surrounding spaces are not found") << terms << " Gematria"
                                                      << "";
    QTest::newRow("quote in the key") << terms << "Tarot' OR '1'='1"
                                      << "";
    QTest::newRow("missing file") << QStringList{} << "Tarot"
                                  << "";
    QTest::newRow("not a database") << text(QStringLiteral("Tarot")) << "Tarot"
                                    << "";
    QTest::newRow("table with definitions")
        << fullTable({QStringLiteral("numerology|Tarot|https://a.example/t|Cards.|Arcana")}) << "Tarot"
        << "https://a.example/t";
    QTest::newRow("case-blind column still exact")
        << QStringList{QStringLiteral("CREATE TABLE numerology (Names TEXT, Key TEXT COLLATE NOCASE, link TEXT)"),
                       QStringLiteral(
                           "INSERT INTO numerology VALUES ('numerology', 'tarot', 'https://a.example/lower')"),
                       QStringLiteral(
                           "INSERT INTO numerology VALUES ('numerology', 'Tarot', 'https://a.example/upper')")}
        << "Tarot"
        << "https://a.example/upper";
}

void tst_Dictionary::find()
{
    QFETCH(QStringList, file);
    QFETCH(QString, key);
    QFETCH(QString, link);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numerology.dll"));
    QVERIFY(makeFile(path, file));

    const std::optional<DictionaryRecord> found = DictionaryStore(path).find(key);
    QCOMPARE(found.has_value(), !link.isEmpty());
    if (found) {
        QCOMPARE(found->Key, key);
        QCOMPARE(found->link, link);
    }
    QCOMPARE(QFile::exists(path), !file.isEmpty());
}

tst_Dictionary::UpdateRun tst_Dictionary::runUpdate(FakePlatform &fake, const QString &mainPath)
{
    UpdateRun run;
    // Every modal window that comes up is noted; the progress window closes
    // itself when the update ends.
    ShowRecorder shown;
    RunDictionaryUpdate(nullptr, DictionaryStore(mainPath), [&] { ++run.focusCalls; });
    run.modals = shown.names;
    for (const FakePlatform::Message &m : fake.messages)
        run.messages.append(
            (m.kind == FakePlatform::Message::Error ? QStringLiteral("error|") : QStringLiteral("information|")) +
            m.text);
    return run;
}

void tst_Dictionary::update_data()
{
    QTest::addColumn<QStringList>("main");
    QTest::addColumn<QStringList>("update");
    QTest::addColumn<QStringList>("messages");
    // The update file holds records: the progress window shows while they
    // are examined, whatever the outcome.
    QTest::addColumn<bool>("progress");
    QTest::addColumn<QStringList>("after"); // empty: the main file is left byte for byte

    const QStringList main = table(MainTerms);
    QTest::newRow("every term present: nothing added, present links kept")
        << main
        << table({QStringLiteral("numerology|Tarot|https://u.example/other"),
                  QStringLiteral("numerology|Angel Numbers|https://u.example/angel")})
        << QStringList{Success} << true << MainTerms;
    QTest::newRow("a new term named twice is added once")
        << main
        << table({QStringLiteral("numerology|Gematria|https://u.example/g1"),
                  QStringLiteral("numerology|Tarot|https://u.example/t"),
                  QStringLiteral("numerology|Gematria|https://u.example/g2")})
        << QStringList{Success} << true
        << MainTerms + QStringList{QStringLiteral("numerology|Gematria|https://u.example/g1")};
    QTest::newRow("a term in another letter case is new")
        << main << table({QStringLiteral("numerology|tarot|https://u.example/tarot")}) << QStringList{Success} << true
        << MainTerms + QStringList{QStringLiteral("numerology|tarot|https://u.example/tarot")};
    QTest::newRow("third record of another category keeps the first two")
        << main
        << table({QStringLiteral("numerology|Gematria|https://u.example/g"),
                  QStringLiteral("numerology|Isopsephy|https://u.example/i"),
                  QStringLiteral("astrology|Zodiac|https://u.example/z"),
                  QStringLiteral("numerology|Pythagoras|https://u.example/p")})
        << QStringList{WrongFile} << true
        << MainTerms + QStringList{QStringLiteral("numerology|Gematria|https://u.example/g"),
                                   QStringLiteral("numerology|Isopsephy|https://u.example/i")};
    QTest::newRow("definitions come along; a present term gains one, keeping its link")
        << main
        << fullTable({QStringLiteral("numerology|Gematria|https://u.example/g|Letters read as numbers.|Isopsephy"),
                      QStringLiteral("numerology|Tarot|https://u.example/other|A deck of 78 cards.|")})
        << QStringList{Success} << true
        << QStringList{QStringLiteral("numerology|Tarot|https://m.example/tarot|A deck of 78 cards.|"),
                       QStringLiteral("numerology|Angel Numbers|https://m.example/angel||"),
                       QStringLiteral("numerology|Gematria|https://u.example/g|Letters read as numbers.|Isopsephy")};
    QTest::newRow("three-field update into a dictionary with definitions; present definitions kept")
        << fullTable({QStringLiteral("numerology|Tarot|https://m.example/tarot|A deck of 78 cards.|Arcana")})
        << table({QStringLiteral("numerology|Gematria|https://u.example/g"),
                  QStringLiteral("numerology|Tarot|https://u.example/other")})
        << QStringList{Success} << true
        << QStringList{QStringLiteral("numerology|Tarot|https://m.example/tarot|A deck of 78 cards.|Arcana"),
                       QStringLiteral("numerology|Gematria|https://u.example/g||")};
    QTest::newRow("a present definition is never replaced")
        << fullTable({QStringLiteral("numerology|Tarot|https://m.example/tarot|A deck of 78 cards.|Arcana")})
        << fullTable({QStringLiteral("numerology|Tarot|https://u.example/tarot|Something else.|Other")})
        << QStringList{Success} << true
        << QStringList{QStringLiteral("numerology|Tarot|https://m.example/tarot|A deck of 78 cards.|Arcana")};
    QTest::newRow("category compared with case")
        << main << table({QStringLiteral("Numerology|Gematria|https://u.example/g")}) << QStringList{WrongFile} << true
        << QStringList{};
    QTest::newRow("empty update file") << main << table({}) << QStringList{Nothing} << false << QStringList{};
    QTest::newRow("update file is not a database")
        << main << text(QStringLiteral("numerology\tGematria\n")) << QStringList{Nothing} << false << QStringList{};
    QTest::newRow("update file without the table")
        << main << QStringList{QStringLiteral("CREATE TABLE other (Names TEXT, Key TEXT, link TEXT)")}
        << QStringList{Nothing} << false << QStringList{};
    // A table without a dictionary's fields would add terms named after the
    // missing field; a Key that is NULL or a blob would add an empty term.
    QTest::newRow("update file without Key: wrong file, nothing added")
        << main << table({QStringLiteral("numerology|https://u.example/g")}, QStringLiteral("Names, link"))
        << QStringList{WrongFile} << false << QStringList{};
    QTest::newRow("update file without link: wrong file, nothing added")
        << main << table({QStringLiteral("numerology|Gematria")}, QStringLiteral("Names, Key"))
        << QStringList{WrongFile} << false << QStringList{};
    QTest::newRow("a NULL Key: wrong file, nothing added")
        << main
        << table({QStringLiteral("numerology|Gematria|https://u.example/g")}) +
               QStringList{QStringLiteral("INSERT INTO numerology VALUES ('numerology', NULL, 'https://u.example/n')")}
        << QStringList{WrongFile} << false << QStringList{};
    QTest::newRow("a blob Key: wrong file, nothing added")
        << main
        << table({QStringLiteral("numerology|Gematria|https://u.example/g")}) +
               QStringList{
                   QStringLiteral("INSERT INTO numerology VALUES ('numerology', X'00ff', 'https://u.example/b')")}
        << QStringList{WrongFile} << false << QStringList{};
    QTest::newRow("main database refuses a write: nothing added")
        << main + QStringList{QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON numerology "
                                             "WHEN NEW.Key = 'Isopsephy' BEGIN SELECT RAISE(ABORT, 'refused'); END")}
        << table({QStringLiteral("numerology|Gematria|https://u.example/g"),
                  QStringLiteral("numerology|Isopsephy|https://u.example/i")})
        << QStringList{WriteError} << true << QStringList{};
    QTest::newRow("main file is not a database")
        << text(QStringLiteral("broken")) << table({QStringLiteral("numerology|Gematria|https://u.example/g")})
        << QStringList{WriteError} << true << QStringList{};
    QTest::newRow("main database without the table")
        << QStringList{QStringLiteral("CREATE TABLE other (Key TEXT)")}
        << table({QStringLiteral("numerology|Gematria|https://u.example/g")}) << QStringList{WriteError} << true
        << QStringList{};
    QTest::newRow("main file missing is not created")
        << QStringList{} << table({QStringLiteral("numerology|Gematria|https://u.example/g")})
        << QStringList{WriteError} << true << QStringList{};
}

void tst_Dictionary::update()
{
    QFETCH(QStringList, main);
    QFETCH(QStringList, update);
    QFETCH(QStringList, messages);
    QFETCH(bool, progress);
    QFETCH(QStringList, after);

    PlatformScope fake;
    const QString mainPath = QDir(fake->folder).filePath(QStringLiteral("numerology.dll"));
    QCOMPARE(mainDictionaryPath(), mainPath);
    QVERIFY(makeFile(mainPath, main));
    const QByteArray before = bytesOf(mainPath);
    QTemporaryDir dir;
    const QString updatePath = dir.filePath(QStringLiteral("new terms.mdb"));
    QVERIFY(makeFile(updatePath, update));
    const QByteArray updateBefore = bytesOf(updatePath);
    fake->openPaths.enqueue(updatePath);

    const UpdateRun run = runUpdate(*fake, mainPath);

    QCOMPARE(run.modals, progress ? QStringList{QStringLiteral("frmPB")} : QStringList{});
    QCOMPARE(run.messages.size(), messages.size());
    for (qsizetype i = 0; i < messages.size(); ++i) {
        if (messages.at(i) == WriteError) {
            QVERIFY2(run.messages.at(i).startsWith(QLatin1String("error|")), qPrintable(run.messages.at(i)));
            QVERIFY2(run.messages.at(i).contains(QDir::toNativeSeparators(mainPath)), qPrintable(run.messages.at(i)));
        } else {
            QCOMPARE(run.messages.at(i), messages.at(i));
        }
    }
    QCOMPARE(run.focusCalls, messages.size());
    if (after.isEmpty())
        QCOMPARE(bytesOf(mainPath), before);
    else
        QCOMPARE(rawRecords(mainPath), after);
    QCOMPARE(bytesOf(updatePath), updateBefore);
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList{});
}

void tst_Dictionary::cancelledDialog()
{
    PlatformScope fake;
    const QString mainPath = mainDictionaryPath();
    QVERIFY(makeFile(mainPath, table(MainTerms)));
    const UpdateRun run = runUpdate(*fake, mainPath);
    QCOMPARE(fake->dialogs.size(), 1);
    QCOMPARE(fake->dialogs.first().title, QStringLiteral("Update the Dictionary From\u2026"));
    QCOMPARE(fake->dialogs.first().filter,
             QStringLiteral("Numerology Dictionary (*.dll *.db *.sqlite);;All Files (*)"));
    QCOMPARE(run.messages, QStringList{});
    QCOMPARE(run.modals, QStringList{});
    QCOMPARE(run.focusCalls, 0);
    QCOMPARE(rawRecords(mainPath), MainTerms);
}

// The main dictionary can be read but not written (another program is
// writing to it): the update says so, naming the file, and adds nothing; the
// dictionary stays readable throughout.
void tst_Dictionary::readOnlyMainDatabase()
{
    PlatformScope fake;
    const QString mainPath = mainDictionaryPath();
    QVERIFY(makeFile(mainPath, table(MainTerms)));
    QTemporaryDir dir;
    const QString updatePath = dir.filePath(QStringLiteral("update.db"));
    QVERIFY(makeFile(updatePath, table({QStringLiteral("numerology|Gematria|https://u.example/g")})));
    fake->openPaths.enqueue(updatePath);

    UpdateRun run;
    {
        test::DatabaseLock writer(mainPath, test::DatabaseLock::OthersMayRead);
        QVERIFY(writer.locked);
        QCOMPARE(rows(DictionaryStore(mainPath).open().records()), MainTerms);
        run = runUpdate(*fake, mainPath);
        QCOMPARE(rows(DictionaryStore(mainPath).open().records()), MainTerms);
    }

    QCOMPARE(run.messages.size(), 1);
    QVERIFY(run.messages.first().startsWith(QLatin1String("error|")));
    QVERIFY(run.messages.first().contains(QDir::toNativeSeparators(mainPath)));
    QCOMPARE(run.modals, QStringList{QStringLiteral("frmPB")});
    QCOMPARE(rawRecords(mainPath), MainTerms);
}

void tst_Dictionary::progressWindow()
{
    UpdateProgressDialog window;
    QCOMPARE(window.objectName(), QStringLiteral("frmPB"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Velor Numerology 2.10"));
    QCOMPARE(test::child<QLabel>(&window, "Label1")->text(),
             QStringLiteral("Please wait while Dictionary is Updating ...."));
    QCOMPARE(test::child<QPushButton>(&window, "cmdPB")->text(), QStringLiteral("Show Progress"));
    auto *bar = test::child<QProgressBar>(&window, "PB");

    // The bar counts the records examined.
    window.setProgress(0, 2400);
    QCOMPARE(bar->maximum(), 2400);
    QCOMPARE(bar->value(), 0);
    window.setProgress(1000, 2400);
    QCOMPARE(bar->value(), 1000);

    // Until the update has ended the user cannot close the window.
    window.show();
    QVERIFY(!window.close());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    window.setProgress(2400, 2400);
    QCOMPARE(bar->value(), bar->maximum());
    window.finish();
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));

    // An update that ended before its window came up closes it at once.
    UpdateProgressDialog late;
    late.finish();
    // Should it stay, the test fails instead of waiting.
    QTimer::singleShot(5000, &late, [&late] { late.done(QDialog::Rejected); });
    QCOMPARE(late.exec(), int(QDialog::Accepted));
}

// The update runs on a worker thread: while it runs, the user-interface
// thread keeps turning and the bar shows how many records have been
// examined so far.
void tst_Dictionary::updateRunsBesideTheWindow()
{
    PlatformScope fake;
    const QString mainPath = mainDictionaryPath();
    QVERIFY(makeFile(mainPath, table(MainTerms)));
    QTemporaryDir dir;
    const QString updatePath = dir.filePath(QStringLiteral("update.db"));
    QVERIFY(makeUpdate(updatePath, 100000));
    fake->openPaths.enqueue(updatePath);

    int maximum = 0;
    int partialSeen = 0;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("frmPB"))
            return;
        auto *bar = test::child<QProgressBar>(modal, "PB");
        maximum = bar->maximum();
        if (bar->value() > 0 && bar->value() < bar->maximum())
            ++partialSeen;
    });
    watch.start();
    const UpdateRun run = runUpdate(*fake, mainPath);
    watch.stop();

    QCOMPARE(run.modals, QStringList{QStringLiteral("frmPB")});
    QCOMPARE(run.messages, QStringList{Success});
    QCOMPARE(maximum, 100000);
    QVERIFY(partialSeen > 0);
    const DictionaryTable after = DictionaryStore(mainPath).open();
    QCOMPARE(after.count(), 100002);
    QCOMPARE(after.records().last().Key, QStringLiteral("New term 99999"));
}

// Every search finds the same Keys, in the same order, through the index,
// without it, and with an index the table has outgrown.
void tst_Dictionary::searches_data()
{
    QTest::addColumn<int>("match");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("inTableOrder");
    const int start = int(KeyMatch::Start);
    const int anywhere = int(KeyMatch::Anywhere);
    QTest::newRow("start, marks folded by case")
        << start << QStringLiteral("él") << QStringList{QStringLiteral("Éliphas Lévi")};
    QTest::newRow("start, plain e is not é") << start << QStringLiteral("el") << QStringList{QStringLiteral("eleven")};
    QTest::newRow("start, duplicates kept") << start << QStringLiteral("life path")
                                            << QStringList{QStringLiteral("Life Path"), QStringLiteral("Life Path")};
    QTest::newRow("start, percent is itself")
        << start << QStringLiteral("100%") << QStringList{QStringLiteral("100% Sure")};
    QTest::newRow("start, underscore is itself")
        << start << QStringLiteral("under_") << QStringList{QStringLiteral("Under_score")};
    QTest::newRow("start, dotted capital I is not plain i") << start << QStringLiteral("ist") << QStringList{};
    QTest::newRow("start, nothing") << start << QStringLiteral("zz") << QStringList{};
    QTest::newRow("anywhere, two characters")
        << anywhere << QStringLiteral("le") << QStringList{QStringLiteral("École"), QStringLiteral("eleven")};
    QTest::newRow("anywhere, three characters")
        << anywhere << QStringLiteral("ath") << QStringList{QStringLiteral("Life Path"), QStringLiteral("Life Path")};
    QTest::newRow("anywhere, marks") << anywhere << QStringLiteral("lévi")
                                     << QStringList{QStringLiteral("Éliphas Lévi")};
    QTest::newRow("anywhere, a quote") << anywhere << QStringLiteral("\"me\"")
                                       << QStringList{QStringLiteral("Quote \"Me\"")};
    QTest::newRow("anywhere, asterisk is no pattern")
        << anywhere << QStringLiteral("r*s") << QStringList{QStringLiteral("Star*Sign")};
    QTest::newRow("anywhere, percent is no pattern")
        << anywhere << QStringLiteral("0%") << QStringList{QStringLiteral("100% Sure")};
    QTest::newRow("anywhere, the last added term")
        << anywhere << QStringLiteral("sign") << QStringList{QStringLiteral("Star*Sign")};
    QTest::newRow("anywhere, nothing") << anywhere << QStringLiteral("zodiac") << QStringList{};
}

void tst_Dictionary::searches()
{
    QFETCH(int, match);
    QFETCH(QString, term);
    QFETCH(QStringList, inTableOrder);
    QTemporaryDir dir;
    const QStringList files = searchFiles(dir.path());
    QCOMPARE(files.size(), 3);
    for (const QString &file : files) {
        const DictionaryStore store(file);
        QCOMPARE(foundKeys(store, KeyMatch(match), term, KeyOrder::Table), inTableOrder);
        // The key list's order is the same set, sorted as a person expects.
        QStringList sorted = foundKeys(store, KeyMatch(match), term, KeyOrder::KeyList);
        QStringList same = sorted;
        same.sort();
        QStringList expected = inTableOrder;
        expected.sort();
        QCOMPARE(same, expected);
    }
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList{});
}

// The key list's order puts letters with marks among their base letters and
// numbers in the order of their values,
// and the update gives an index to a file without one, which then stays in
// step with every term added.
void tst_Dictionary::indexFollowsUpdates()
{
    QTemporaryDir dir;
    const QStringList files = searchFiles(dir.path());
    QCOMPARE(files.size(), 3);
    const QStringList listOrder{
        QStringLiteral("2 (Two)"),      QStringLiteral("19 (Nineteen)"), QStringLiteral("100% Sure"),
        QStringLiteral("École"),        QStringLiteral("eleven"),        QStringLiteral("Éliphas Lévi"),
        QStringLiteral("İstanbul"),     QStringLiteral("Life Path"),     QStringLiteral("Life Path"),
        QStringLiteral("Quote \"Me\""), QStringLiteral("Star*Sign"),     QStringLiteral("Under_score"),
        QStringLiteral("Zohar")};
    const QString updatePath = dir.filePath(QStringLiteral("update.dll"));
    QVERIFY(makeFile(updatePath, table({QStringLiteral("numerology|Ennead|https://u.example/e"),
                                        QStringLiteral("numerology|Zohar|https://u.example/z")})));
    for (const QString &file : files) {
        const DictionaryStore store(file);
        QCOMPARE(foundKeys(store, KeyMatch::All, QString(), KeyOrder::KeyList), listOrder);
        const DictionaryUpdateResult result = UpdateDictionary(store, updatePath);
        QCOMPARE(result.outcome, DictionaryUpdateResult::Updated);
        QCOMPARE(result.added, 1);
        // The new term takes its place in the key list, and every search
        // finds it through the index the file now has.
        QStringList withEnnead = listOrder;
        withEnnead.insert(withEnnead.indexOf(QStringLiteral("Éliphas Lévi")) + 1, QStringLiteral("Ennead"));
        QCOMPARE(foundKeys(store, KeyMatch::All, QString(), KeyOrder::KeyList), withEnnead);
        QCOMPARE(foundKeys(store, KeyMatch::Anywhere, QStringLiteral("nnea"), KeyOrder::Table), QStringList{"Ennead"});
        QCOMPARE(foundKeys(store, KeyMatch::Start, QStringLiteral("en"), KeyOrder::Table), QStringList{"Ennead"});
        QCOMPARE(store.find(QStringLiteral("Ennead")).value_or(DictionaryRecord{}).link,
                 QStringLiteral("https://u.example/e"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        {
            QSqlQuery count(QStringLiteral("SELECT (SELECT count(*) FROM velor_keys),"
                                           " (SELECT count(*) FROM numerology)"),
                            db);
            QVERIFY(count.next());
            QCOMPARE(count.value(0).toInt(), count.value(1).toInt());
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }
}

// A writer killed in the middle of a large update leaves its rollback
// journal: the next read rolls the change back and finds every record of
// before, instead of an empty dictionary.
void tst_Dictionary::killedUpdateLeavesTheDictionaryReadable_data()
{
    QTest::addColumn<bool>("indexed");
    QTest::newRow("a file written elsewhere, given its index by the update") << false;
    QTest::newRow("a file written by Velor, with its index") << true;
}

void tst_Dictionary::killedUpdateLeavesTheDictionaryReadable()
{
    QFETCH(bool, indexed);
    QTemporaryDir dir;
    const QString mainPath = dir.filePath(QStringLiteral("numerology.dll"));
    if (indexed) {
        QList<DictionaryRecord> records;
        for (const QString &row : MainTerms) {
            const QStringList fields = row.split('|');
            records.append({fields[0], fields[1], fields[2]});
        }
        QVERIFY(DictionaryStore::create(mainPath, records).isEmpty());
    } else {
        QVERIFY(makeFile(mainPath, table(MainTerms)));
    }
    const QString updatePath = dir.filePath(QStringLiteral("update.db"));
    QVERIFY(makeUpdate(updatePath, 100000));
    const qint64 before = QFileInfo(mainPath).size();

    // Killed once the update has begun to write into the main file itself.
    const bool killed = test::killChildWhen([&] { UpdateDictionary(DictionaryStore(mainPath), updatePath); },
                                            [&] { return QFileInfo(mainPath).size() > before; });
    QVERIFY2(killed, "the update ended before it could be stopped");
    QVERIFY(QFileInfo::exists(mainPath + QStringLiteral("-journal")));

    const DictionaryStore store(mainPath);
    const DictionaryTable table = store.open();
    QVERIFY2(table.status().ok(), qPrintable(table.status().reason));
    QCOMPARE(rows(table.records()), MainTerms);
    QCOMPARE(store.find(QStringLiteral("Angel Numbers")).value_or(DictionaryRecord{}).link,
             QStringLiteral("https://m.example/angel"));
    QVERIFY(!store.find(QStringLiteral("New term 0")));
    QVERIFY(!QFileInfo::exists(mainPath + QStringLiteral("-journal")));
    // The index holds what the table holds: searches find the terms of
    // before and none of the update's.
    QCOMPARE(foundKeys(store, KeyMatch::Anywhere, QStringLiteral("term"), KeyOrder::Table), QStringList{});
    QCOMPARE(foundKeys(store, KeyMatch::Start, QStringLiteral("a"), KeyOrder::Table), QStringList{"Angel Numbers"});
    QCOMPARE(foundKeys(store, KeyMatch::All, QString(), KeyOrder::KeyList), (QStringList{"Angel Numbers", "Tarot"}));
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList{});
}

// The main dictionary cannot grow (a full disk, as a file size limit in a
// child): the update says so, naming the file, and adds nothing.
void tst_Dictionary::updateOntoAFullDisk()
{
    QTemporaryDir dir;
    const QString mainPath = dir.filePath(QStringLiteral("numerology.dll"));
    QVERIFY(makeFile(mainPath, table(MainTerms)));
    const QString updatePath = dir.filePath(QStringLiteral("update.db"));
    QVERIFY(makeUpdate(updatePath, 2000));

    const std::optional<QByteArray> answer = test::runInChild(
        [&] {
            const DictionaryUpdateResult result = UpdateDictionary(DictionaryStore(mainPath), updatePath);
            return QByteArray::number(result.outcome) + '|' + result.error.toUtf8();
        },
        QFileInfo(mainPath).size());

    QVERIFY(answer);
    const QString text = QString::fromUtf8(*answer);
    QCOMPARE(text.section('|', 0, 0).toInt(), int(DictionaryUpdateResult::WriteFailed));
    QVERIFY2(
        text.section('|', 1).startsWith(
            QStringLiteral("The dictionary file %1 could not be updated.\r").arg(QDir::toNativeSeparators(mainPath))),
        qPrintable(text));
    QCOMPARE(rawRecords(mainPath), MainTerms);
    QCOMPARE(rows(DictionaryStore(mainPath).open().records()), MainTerms);
}

// Another program holds the dictionary locked: a read gives up after a short
// wait and says why, instead of an empty list.
void tst_Dictionary::dictionaryInUse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numerology.dll"));
    QVERIFY(makeFile(path, table(MainTerms)));
    const DictionaryStore store(path);
    {
        test::DatabaseLock holder(path);
        QVERIFY(holder.locked);
        const DictionaryTable table = store.open();
        QCOMPARE(table.count(), 0);
        QCOMPARE(table.status().kind, DictionaryStatus::InUse);
        DictionaryStatus status;
        QVERIFY(!store.find(QStringLiteral("Tarot"), &status));
        QCOMPARE(status.kind, DictionaryStatus::InUse);
    }
    QCOMPARE(rows(store.open().records()), MainTerms);
    DictionaryStatus status;
    QVERIFY(store.find(QStringLiteral("Tarot"), &status));
    QVERIFY(status.ok());
}

void tst_Dictionary::updateWithAFileInUse_data()
{
    QTest::addColumn<QString>("locked"); // "main" or "update"
    QTest::addColumn<QString>("message");
    QTest::newRow("main dictionary in use")
        << "main"
        << "error|The dictionary file %MAIN% could not be updated.\rIt is in use by another program.";
    QTest::newRow("update file in use")
        << "update"
        << "error|The update file %UPDATE% could not be read.\rIt is in use by another program.";
}

void tst_Dictionary::updateWithAFileInUse()
{
    QFETCH(QString, locked);
    QFETCH(QString, message);
    PlatformScope fake;
    const QString mainPath = mainDictionaryPath();
    QVERIFY(makeFile(mainPath, table(MainTerms)));
    QTemporaryDir dir;
    const QString updatePath = dir.filePath(QStringLiteral("update.db"));
    QVERIFY(makeFile(updatePath, table({QStringLiteral("numerology|Gematria|https://u.example/g")})));
    fake->openPaths.enqueue(updatePath);
    UpdateRun run;
    {
        test::DatabaseLock holder(locked == "main" ? mainPath : updatePath);
        QVERIFY(holder.locked);
        run = runUpdate(*fake, mainPath);
    }
    message.replace("%MAIN%", QDir::toNativeSeparators(mainPath));
    message.replace("%UPDATE%", QDir::toNativeSeparators(updatePath));
    QCOMPARE(run.messages, QStringList{message});
    QCOMPARE(run.focusCalls, 1);
    QCOMPARE(rawRecords(mainPath), MainTerms);
}

// The dictionary that ships: built from terms.tsv, every term defined with
// care and linked to a web page.
void tst_Dictionary::shippedDictionary()
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("numerology.dll"));
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const DictionaryTable table = DictionaryStore(path).open();
    QVERIFY2(table.count() >= 400, qPrintable(QString::number(table.count())));

    // The database holds the term list, line for line.
    QFile terms(QStringLiteral(VELOR_TEST_DATA "/../../src/content/dictionary/en/terms.tsv"));
    QVERIFY(terms.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected;
    for (const QByteArray &line : terms.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            expected.append(QStringLiteral("numerology|") + QString::fromUtf8(line).trimmed().replace('\t', '|'));
    }
    QCOMPARE(rows(table.records()), expected);

    QSet<QString> keys;
    for (const DictionaryRecord &record : table.records()) {
        QVERIFY2(!record.Key.trimmed().isEmpty(), qPrintable(record.link));
        QVERIFY2(!keys.contains(record.Key.toCaseFolded()), qPrintable("twice: " + record.Key));
        keys.insert(record.Key.toCaseFolded());
    }
    // A run of eight words two definitions share, found by the first one.
    QHash<QString, QString> runs;
    QHash<QString, QString> definitions;
    const QRegularExpression word(QStringLiteral("[a-z0-9']+"));
    for (const DictionaryRecord &record : table.records()) {
        const QString &term = record.Key;
        const QUrl url(record.link, QUrl::StrictMode);
        QVERIFY2(url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty(),
                 qPrintable(term + " " + record.link));

        const qsizetype count = record.definition.split(' ', Qt::SkipEmptyParts).size();
        QVERIFY2(count >= 40 && count <= 150, qPrintable(term + ": " + QString::number(count) + " words"));
        QVERIFY2(!definitions.contains(record.definition), qPrintable(term + " and " + definitions[record.definition]));
        definitions.insert(record.definition, term);
        QStringList words;
        for (const QRegularExpressionMatch &m : word.globalMatch(record.definition.toLower()))
            words.append(m.captured());
        for (qsizetype i = 0; i + 8 <= words.size(); ++i) {
            const QString run = words.mid(i, 8).join(' ');
            const QString owner = runs.value(run, term);
            QVERIFY2(owner == term, qPrintable(owner + " and " + term + " share \"" + run + "\""));
            runs.insert(run, term);
        }

        for (const QString &other : record.relatedTerms()) {
            QVERIFY2(other != term, qPrintable(term + " names itself"));
            QVERIFY2(keys.contains(other.toCaseFolded()) && DictionaryStore(path).find(other),
                     qPrintable(term + ": no term " + other));
        }
    }
}

QTEST_MAIN(tst_Dictionary)
#include "tst_dictionary.moc"
