/*
 * Checks where the main dictionary is looked up and where an update writes it, using a fake
 * platform whose program, user and shared folders the tests fill with dictionary files. Each test
 * puts files in chosen places with placeOf and makeDictionary, then asks findDictionary or
 * mainDictionaryPath which one wins. For updates, it queues the update file on the fake before
 * runUpdate starts the window's update. Afterwards the tests read back keys, raw bytes and the
 * fake's messages. They check that a shipped file keeps its bytes, and that a user copy appears
 * only when an update has terms to add and the copy can be written whole.
 */
#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_update.h"
#include "platform/dictionary_location.h"
#include "platform/platform.h"
#include "support/fake_platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velor;
using velor::test::FakePlatform;
using velor::test::PlatformScope;

namespace
{

// The places a dictionary may lie, by the names the tables below use; a
// language's dictionary in the folder named after it ("system/eo").
QString placeOf(const FakePlatform &fake, const QString &placeAndLanguage)
{
    // The part before the first slash names the place and the rest is the language; with no slash,
    // as in "system", the language is empty and no language folder is added.
    const QString place = placeAndLanguage.section('/', 0, 0);
    const QString language = placeAndLanguage.section('/', 1);
    QString folder;
    // local is the first shared folder and system the second; QList::value gives an empty text
    // when the fake has fewer, and an unknown place name also leaves the folder empty.
    if (place == "program")
        folder = fake.folder;
    else if (place == "user")
        folder = fake.userFolder;
    else if (place == "local")
        folder = fake.sharedFolders.value(0);
    else if (place == "system")
        folder = fake.sharedFolders.value(1);
    // A language adds one folder level, so "system/eo" becomes the second shared folder, then eo,
    // then the dictionary's file name.
    if (!language.isEmpty())
        folder = QDir(folder).filePath(language);
    return QDir(folder).filePath(QStringLiteral("numerology.dll"));
}

// Makes count numerology records keyed by the prefix and an index from 0, each with its own link;
// terms("user", 2) gives the keys "user 0" and "user 1", the exact texts the tests compare keys
// against later.
QList<DictionaryRecord> terms(const QString &prefix, int count)
{
    QList<DictionaryRecord> records;
    for (int i = 0; i < count; ++i)
        records.append({QStringLiteral("numerology"), QStringLiteral("%1 %2").arg(prefix).arg(i),
                        QStringLiteral("https://terms.example/%1/%2").arg(prefix).arg(i)});
    return records;
}

// A dictionary file holding these records, its folder made first.
bool makeDictionary(const QString &path, const QList<DictionaryRecord> &records)
{
    // create reports failure as a non-empty error text, so an empty one means the file was made;
    // && skips create when the folder cannot be made.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && DictionaryStore::create(path, records).isEmpty();
}

QStringList keysOf(const QString &path)
{
    // A new store on the path each call, so after an update it reads what is now in the file.
    return DictionaryStore(path).keys();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives a marker text rather than empty bytes, so a missing file
    // never compares equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Runs File > Update of a window showing `dictionary` with the given update
// file (the progress window closes itself when the update ends).
void runUpdate(FakePlatform &fake, const QString &dictionary, const QString &updatePath)
{
    // The path is queued before the call because the update takes its file from the fake's
    // openPaths queue while it runs.
    fake.openPaths.enqueue(updatePath);
    RunDictionaryUpdate(nullptr, DictionaryStore(dictionary), {});
}

// Each successful update shows exactly this text, its two lines joined by a carriage return;
// messageTexts is compared against it whole.
const QString Success = QStringLiteral("Numerology Dictionary Successfully Updated\rPlease restart dictionary ");

} // namespace

// Each test makes its own PlatformScope at its start, and every file it builds lies in that
// scope's folders.
class tst_DictionaryLocation : public QObject
{
    Q_OBJECT

private slots:
    void lookUp_data()
    {
        // present lists the places holding a dictionary, a ":folder" suffix meaning a directory
        // made at the dictionary's file path instead of a file; expected is the place whose path
        // must be found.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");

        QTest::newRow("beside the program before all others")
            << QStringList{"program", "user", "local", "system"} << "program";
        QTest::newRow("the user's copy before the shipped files") << QStringList{"user", "local", "system"} << "user";
        QTest::newRow("shipped files in the order of their folders") << QStringList{"local", "system"} << "local";
        QTest::newRow("the last shipped folder") << QStringList{"system"} << "system";
        // A directory carrying the dictionary's file name is no dictionary, so the lookup goes
        // past program and user to the file in system.
        QTest::newRow("a folder by the dictionary's name is passed over")
            << QStringList{"program:folder", "user:folder", "system"} << "system";
        // With nothing anywhere the lookup still returns a path, the one beside the program, where
        // no file exists.
        QTest::newRow("none anywhere: beside the program, missing") << QStringList{} << "program";
    }
    void lookUp()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        PlatformScope fake;
        for (const QString &entry : present) {
            // The part before any colon gives the path; the suffix decides whether a directory or
            // a one-record dictionary is put there.
            const QString path = placeOf(*fake, entry.section(':', 0, 0));
            if (entry.endsWith(":folder"))
                QVERIFY(QDir().mkpath(path));
            else
                QVERIFY(makeDictionary(path, terms(entry, 1)));
        }

        // findDictionary and mainDictionaryPath must agree, and the found file's single key, e.g.
        // "user 0", proves which file was opened, not only which path was named.
        const QString found = findDictionary(dictionaryFolders());
        QCOMPARE(found, placeOf(*fake, expected));
        QCOMPARE(mainDictionaryPath(), found);
        const DictionaryStore main(found);
        // exists is false only in the row with nothing present, where the keys are not read.
        QCOMPARE(main.exists(), !present.isEmpty());
        if (!present.isEmpty())
            QCOMPARE(main.keys(), QStringList{expected + " 0"});
    }

    // Each language has its dictionary, in a folder named after it beside
    // English's; the user's language comes first, English last.
    void lookUpByLanguage_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("languages");
        // languages lists the user's languages best first; expected is written as placeOf takes
        // it, with a language folder where one is meant.
        QTest::addColumn<QString>("expected");

        QTest::newRow("the language's shipped dictionary before English's beside the program")
            << QStringList{"program", "system/eo"} << QStringList{"eo", "en"} << "system/eo";
        QTest::newRow("the user's copy in the language before its shipped one")
            << QStringList{"user/eo", "system/eo"} << QStringList{"eo", "en"} << "user/eo";
        QTest::newRow("English where the language has none")
            << QStringList{"user", "system"} << QStringList{"eo", "en"} << "user";
        // eo_BR comes before eo in the list, so its folder wins, though both lie in the same
        // shared folder.
        QTest::newRow("the better of two languages")
            << QStringList{"system/eo", "system/eo_BR"} << QStringList{"eo_BR", "eo", "en"} << "system/eo_BR";
        // With only en asked for, the eo folder beside the program is never looked at and the
        // English file in system wins.
        QTest::newRow("English asked for: another language's is passed over")
            << QStringList{"program/eo", "system"} << QStringList{"en"} << "system";
        QTest::newRow("none anywhere: English's beside the program, missing")
            << QStringList{} << QStringList{"eo", "en"} << "program";
    }
    void lookUpByLanguage()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);
        PlatformScope fake;
        for (const QString &place : present)
            QVERIFY(makeDictionary(placeOf(*fake, place), terms(place, 1)));
        // Each file holds one key named after its place, but only the found path is compared here.
        QCOMPARE(findDictionary(dictionaryFolders(), languages), placeOf(*fake, expected));
    }

    // An update of a language's shipped dictionary goes to the user's copy
    // of that language's, and leaves English's alone.
    void updateOfALanguage()
    {
        PlatformScope fake;
        // The eo file and English's are both shipped in the second shared folder; the update file
        // below adds one key, "new 0".
        QVERIFY(makeDictionary(placeOf(*fake, "system/eo"), terms("eo", 1)));
        QVERIFY(makeDictionary(placeOf(*fake, "system"), terms("en", 1)));
        QTemporaryDir dir;
        const QString update = dir.filePath("update.db");
        QVERIFY(makeDictionary(update, terms("new", 1)));
        const QString shown = findDictionary(dictionaryFolders(), {"eo", "en"});
        QCOMPARE(shown, placeOf(*fake, "system/eo"));

        // The window shows eo's shipped file, so the merged result must land in user/eo with eo's
        // key and the new one, no English user file may appear, and an English-only lookup still
        // reaches system.
        runUpdate(*fake, shown, update);

        QCOMPARE(fake->messageTexts(), QStringList{Success});
        QCOMPARE(keysOf(placeOf(*fake, "user/eo")), (QStringList{"eo 0", "new 0"}));
        QVERIFY(!QFile::exists(placeOf(*fake, "user")));
        QCOMPARE(findDictionary(dictionaryFolders(), {"eo", "en"}), placeOf(*fake, "user/eo"));
        QCOMPARE(findDictionary(dictionaryFolders(), {"en"}), placeOf(*fake, "system"));
    }

    void update_data()
    {
        QTest::addColumn<QStringList>("present");
        // written names the place whose file must hold the merged terms after both updates.
        QTest::addColumn<QString>("written");

        QTest::newRow("shipped file: copied to the user's folder, the copy updated") << QStringList{"system"} << "user";
        QTest::newRow("the user's copy: updated in place") << QStringList{"user", "system"} << "user";
        QTest::newRow("beside the program: updated in place, no copy made")
            << QStringList{"program", "system"} << "program";
    }
    void update()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, written);
        PlatformScope fake;
        for (const QString &place : present)
            QVERIFY(makeDictionary(placeOf(*fake, place), terms(place, 3)));
        const QString shipped = placeOf(*fake, "system");
        // The shipped file's bytes before any update; every row requires them unchanged at the
        // end, including the row where a user copy is made from it.
        const QByteArray shippedBefore = bytesOf(shipped);
        QTemporaryDir dir;
        const QString first = dir.filePath("first.db");
        const QString second = dir.filePath("second.db");
        QVERIFY(makeDictionary(first, terms("first", 2)));
        QVERIFY(makeDictionary(second, terms("second", 1)));

        // Two updates in a row from one window: the second one keeps the
        // first one's terms.
        const QString shown = mainDictionaryPath();
        // The window starts on the first present place, because the rows list their places in
        // lookup order.
        QCOMPARE(shown, placeOf(*fake, present.first()));
        runUpdate(*fake, shown, first);
        // Both updates go through the path first shown; when that is the shipped file, the second
        // must land in the copy the first one made, or "first 0" and "first 1" would be missing
        // from the result.
        runUpdate(*fake, shown, second);

        QCOMPARE(fake->messageTexts(), (QStringList{Success, Success}));
        const QString target = placeOf(*fake, written);
        const QString origin = present.first();
        // For "system" the expected order is system 0 to system 2, first 0, first 1, second 0: the
        // starting terms, then each update's in turn.
        QCOMPARE(keysOf(target),
                 QStringList({origin + " 0", origin + " 1", origin + " 2", "first 0", "first 1", "second 0"}));
        QCOMPARE(mainDictionaryPath(), target);
        QCOMPARE(bytesOf(shipped), shippedBefore);
        // A user file exists afterwards only when one was present already or the update was
        // written there; an update beside the program makes none.
        QCOMPARE(QFile::exists(placeOf(*fake, "user")), present.contains("user") || written == "user");
    }

    // An update that adds nothing makes no copy of the shipped dictionary:
    // such a copy would hide every shipped dictionary that comes later.
    void updateThatAddsNothing_data()
    {
        // update picks how the update file is made; message is the single text the fake must have
        // shown for it.
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("message");
        // An update holding only terms the shipped file has already still reports success.
        QTest::newRow("every term present already") << "present" << Success;
        QTest::newRow("an empty dictionary") << "empty"
                                             << "There is nothing to Update";
        QTest::newRow("not a dictionary") << "garbage"
                                          << "There is nothing to Update";
        QTest::newRow("another category first") << "wrong"
                                                << "This is the wrong file! Lookup online help";
    }
    void updateThatAddsNothing()
    {
        QFETCH(QString, update);
        QFETCH(QString, message);
        PlatformScope fake;
        const QString shipped = placeOf(*fake, "system");
        QVERIFY(makeDictionary(shipped, terms("shipped", 3)));
        QTemporaryDir dir;
        const QString updatePath = dir.filePath("update.db");
        if (update == "present") {
            QVERIFY(makeDictionary(updatePath, terms("shipped", 2)));
        } else if (update == "empty") {
            QVERIFY(makeDictionary(updatePath, {}));
        } else if (update == "wrong") {
            // A well-formed dictionary whose record has a category other than numerology.
            QVERIFY(makeDictionary(updatePath, {{"astrology", "Zodiac", "https://terms.example/z"}}));
        } else {
            QFile file(updatePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 4096 bytes of x: a file that is not a dictionary at all.
            file.write(QByteArray(4096, 'x'));
        }

        runUpdate(*fake, shipped, updatePath);

        QCOMPARE(fake->messageTexts(), QStringList{message});
        // The user folder must hold no file, hidden ones included, so a half-made or temporary
        // copy also fails the test.
        QCOMPARE(QDir(fake->userFolder).entryList(QDir::Files | QDir::Hidden), QStringList{});
        QCOMPARE(mainDictionaryPath(), shipped);
        // A later shipped dictionary is the one read.
        QVERIFY(makeDictionary(shipped, terms("later", 1)));
        QCOMPARE(keysOf(mainDictionaryPath()), QStringList{"later 0"});
    }

    void userFolderCannotBeMade()
    {
        PlatformScope fake;
        const QString shipped = placeOf(*fake, "system");
        QVERIFY(makeDictionary(shipped, terms("shipped", 2)));
        const QByteArray before = bytesOf(shipped);
        // A file where the user's data folder belongs binds root too.
        QVERIFY(QDir().mkpath(QFileInfo(fake->userFolder).absolutePath()));
        // An empty file at the user folder's own path makes creating that folder fail.
        QFile blocker(fake->userFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTemporaryDir dir;
        const QString update = dir.filePath("update.db");
        QVERIFY(makeDictionary(update, terms("new", 1)));

        runUpdate(*fake, shipped, update);

        // Exactly one message, an error naming the folder with native separators; only its start
        // is compared, and the whole text goes to the failure output.
        QCOMPARE(fake->messages.size(), 1);
        QCOMPARE(fake->messages.first().kind, FakePlatform::Message::Error);
        QVERIFY2(fake->messages.first().text.startsWith(
                     QStringLiteral("Your copy of the dictionary could not be made in %1.\r")
                         .arg(QDir::toNativeSeparators(fake->userFolder))),
                 qPrintable(fake->messages.first().text));
        // The shipped file keeps its bytes and is still the one found.
        QCOMPARE(bytesOf(shipped), before);
        QCOMPARE(mainDictionaryPath(), shipped);
    }

    // A disk that fills up half way through the copy leaves no copy at all:
    // the shipped dictionary stays the one that is read.
    void fullDiskLeavesNoCopy()
    {
        PlatformScope fake;
        const QString shipped = placeOf(*fake, "system");
        // 2000 records make the shipped file larger than 64 KiB, four times the 16 KiB file-size
        // limit the child sets, so a copy cannot be completed.
        QVERIFY(makeDictionary(shipped, terms("shipped", 2000)));
        QVERIFY(QFileInfo(shipped).size() > 64 * 1024);
        // The folders are read before forking, so the child and the parent's checks use the same
        // list.
        const DictionaryFolders folders = dictionaryFolders();

        // The copy runs in a child process because the size limit and the ignored signal apply to
        // a whole process, and the test process keeps its own.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing
            // the child, so writableDictionary itself sees the failure.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{16 * 1024, 16 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // The child answers through its exit code: 0 only when no writable path came back and
            // the error is the copy-failure text; _exit skips the Qt and test teardown inherited
            // from the parent.
            const WritableDictionary result = writableDictionary(shipped, folders);
            ::_exit(result.path.isEmpty() && result.error.startsWith("Your copy of the dictionary") ? 0 : 1);
        }
        int status = 0;
        // A child killed by a signal fails the WIFEXITED check, and a wrong result fails the
        // exit-code check.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);

        // The failed copy must leave neither the user file nor any partial file, and the lookup
        // must still return the shipped one.
        QVERIFY(!QFile::exists(placeOf(*fake, "user")));
        QCOMPARE(QDir(fake->userFolder).entryList(QDir::Files | QDir::Hidden), QStringList{});
        QCOMPARE(findDictionary(folders), shipped);
    }
};

QTEST_MAIN(tst_DictionaryLocation)
#include "tst_dictionary_location.moc"
