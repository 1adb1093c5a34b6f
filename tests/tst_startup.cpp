/*
 * Tests how the program starts: the first window's labels, choices and Proceed outcomes, the route
 * from the reading form to the dictionary and back, what the dictionary does when the browser
 * engine cannot start, and the single-instance guard. Most tests open a PlatformScope, whose fake
 * platform records messages, opened URLs and end-process calls, so the tests check those records
 * instead of real dialogs or exits. The single-instance tests first build leftovers at the
 * socket's place: lock files, dead sockets, folders with chosen owners and modes, and listeners of
 * another user. They then check whether StartAsSingleInstance lets the copy start and whether that
 * copy answers the next one. Tests that need root skip themselves when the test runs as anyone
 * else.
 */
#include "shell/calculator.h"
#include "shell/dictionary_launch.h"
#include "shell/entry_window.h"
#include "shell/reading_window.h"
#include "shell/single_instance.h"
#include "shell/start_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "web/web_pages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace velor;
using namespace velor::test;

namespace
{
// Expected text of the error shown when the dictionary file is missing; QCOMPARE checks the whole
// string, so the '\r' between the two sentences must match as well.
const QString kMissing = QStringLiteral("Files Needed To Run Velor Free Numerology Dictionary Is Missing\r"
                                        "Please Reinstall Software.");

// A lock file as an older copy of the program left it when it was killed:
// it names a process that is gone.
void writeStaleLock(const QString &path)
{
    // QLockFile is first allowed to write a real lock, so the file keeps QLockFile's own layout;
    // only the process id in it is replaced below.
    QByteArray contents;
    {
        QLockFile lock(path);
        QVERIFY(lock.tryLock(0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
        // unlock removes the lock file, so its contents are read before this and the file is
        // written again below.
        lock.unlock();
    }
    // Starts a process and waits until it has exited, so the id written into the lock names a
    // process that has already ended.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Puts the ended process's id in place of the first line and keeps everything from the first
    // newline on, so the other fields stay as QLockFile wrote them.
    file.write(QByteArray::number(pid) + contents.mid(contents.indexOf('\n')));
}

sockaddr_un socketAddress(const QString &path)
{
    // Zero-initialised so the byte after the copied name ends the path; the size check below keeps
    // room for that byte.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name that fills sun_path would leave no terminating zero, so the whole test run is stopped
    // instead.
    if (size_t(name.size()) >= sizeof address.sun_path)
        qFatal("socket path too long: %s", name.constData());
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// A socket as a copy that was killed leaves it: the file is there, nobody
// listens on it.
void leaveDeadSocket(const QString &path)
{
    // bind creates the socket file; closing it without listen leaves a file at path that refuses
    // every connection.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    const sockaddr_un address = socketAddress(path);
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
}

// Sets environment variables for a scope and gives back their old values.
class EnvironmentScope
{
public:
    // Restores each variable recorded by set: a null stored value means it was unset before the
    // scope, so it is unset again.
    ~EnvironmentScope()
    {
        for (auto it = m_old.cbegin(); it != m_old.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }
    // Records a variable's value only the first time it is set in this scope, so the destructor
    // restores the value from before the scope even after repeated sets; a null value unsets the
    // variable.
    void set(const char *name, const QString &value)
    {
        if (!m_old.contains(name))
            m_old.insert(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }

private:
    // Variable name to its value before the scope; a null QByteArray marks a variable that was
    // unset.
    QHash<QByteArray, QByteArray> m_old;
};

// A folder of another user (nobody), made by root.
void makeOthersFolder(const QString &path)
{
    QVERIFY(QDir().mkpath(path));
    // chown to another uid succeeds only for root; the callers skip when not root.
    QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
}

// Creates or truncates path and writes bytes; an empty array leaves an empty file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Whether something listens at path.
bool listening(const QString &path)
{
    // True only if a connection completes within 100 ms, so a missing path, a folder or a socket
    // file without a listener all give false.
    QLocalSocket socket;
    socket.connectToServer(path);
    return socket.waitForConnected(100);
}
} // namespace

// Each private slot is a test function; a slot with the _data suffix supplies the rows its
// namesake runs once for each.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void firstWindow()
    {
        PlatformScope p;
        StartWindow form;
        // The title, group caption, option texts and button text must match exactly.
        QCOMPARE(form.windowTitle(), QStringLiteral("Velor Numerology 2.10"));
        QCOMPARE(child<QGroupBox>(&form, "frmChoice")->title(), QStringLiteral("Make A Choice"));
        auto *calculator = child<QRadioButton>(&form, "optChoice0");
        auto *dictionary = child<QRadioButton>(&form, "optChoice1");
        QCOMPARE(calculator->text(), QStringLiteral("Numerology Calculator"));
        QCOMPARE(dictionary->text(), QStringLiteral("Numerology Dictionary"));
        // Enter on a fresh start opens the calculator.
        QVERIFY(calculator->isChecked());
        QVERIFY(!dictionary->isChecked());
        QCOMPARE(child<QPushButton>(&form, "cmdProceed")->text(), QStringLiteral("&Proceed"));
    }

    // The labels lead to the manual's pages (with no maker's site, as the
    // program comes) or to the maker's pages.
    void promotionalLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("manualPage");
        // Each row gives the label's object name, its expected text, the key passed to
        // web::PageAddress and the manual page expected when no maker site is set.
        QTest::newRow("banner") << "Label61" << web::bannerText(true) << "home-page"
                                << "about.html";
        QTest::newRow("co-brand") << "lblCobrand" << web::cobrandText() << "co-brand"
                                  << "about.html#co-branding";
        QTest::newRow("full brand") << "lblFullBrand" << web::fullBrandText() << "fully-branded"
                                    << "about.html#full-branding";
    }
    void promotionalLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, page);
        QFETCH(QString, manualPage);
        PlatformScope p;
        StartWindow form;
        form.show();
        auto *shown = child<QLabel>(&form, label);
        QCOMPARE(shown->text(), text);
        // With no MakerSite setting, the click must open only the manual page and no URL.
        QTest::mouseClick(shown, Qt::LeftButton);
        QCOMPARE(takeManualPage(), manualPage);
        QVERIFY(p->openedUrls.isEmpty());

        // Setting MakerSite switches the same label to opening the maker's page: exactly one URL,
        // built from the row's page key, and no manual page.
        p->settings()->setValue(QStringLiteral("MakerSite"), QStringLiteral("https://www.velor.example"));
        QTest::mouseClick(shown, Qt::LeftButton);
        QCOMPARE(p->openedUrls, (QList<QUrl>{QUrl(web::PageAddress(page))}));
        QCOMPARE(takeManualPage(), QString());
    }

    void proceed_data()
    {
        // A choice of -1 leaves the radio buttons as the window opens them; 0 and 1 check
        // optChoice0 or optChoice1.
        QTest::addColumn<int>("choice");             // -1: as the window opens
        QTest::addColumn<QString>("dictionaryFile"); // "none", "file" or "folder"
        QTest::addColumn<QString>("outcome");        // "calculator", "dictionary" or "missing"
        QTest::newRow("calculator without dictionary file") << 0 << "none"
                                                            << "calculator";
        QTest::newRow("calculator with dictionary file") << 0 << "file"
                                                         << "calculator";
        QTest::newRow("dictionary with its file") << 1 << "file"
                                                  << "dictionary";
        QTest::newRow("as it opens, with dictionary file") << -1 << "file"
                                                           << "calculator";
        QTest::newRow("dictionary without its file") << 1 << "none"
                                                     << "missing";
        QTest::newRow("as it opens, without dictionary file") << -1 << "none"
                                                              << "calculator";
        QTest::newRow("dictionary name taken by a folder") << 1 << "folder"
                                                           << "missing";
        // "user" and "shipped" put the file only in the user folder or only in the last shared
        // folder, so these rows show the dictionary file is found in either place.
        QTest::newRow("dictionary with only the user's copy") << 1 << "user"
                                                              << "dictionary";
        QTest::newRow("dictionary with only the shipped file") << 1 << "shipped"
                                                               << "dictionary";
    }
    void proceed()
    {
        QFETCH(int, choice);
        QFETCH(QString, dictionaryFile);
        QFETCH(QString, outcome);
        PlatformScope p;
        // Picks the folder the database goes in; for "none" and "folder" the fake platform's own
        // folder is used, but no file is created there.
        const QString folder = dictionaryFile == "user"      ? p->userFolder
                               : dictionaryFile == "shipped" ? p->sharedFolders.last()
                                                             : p->folder;
        const QString database = QDir(folder).filePath("numerology.dll");
        if (dictionaryFile == "file" || dictionaryFile == "user" || dictionaryFile == "shipped") {
            QVERIFY(QDir().mkpath(folder));
            QFile file(database);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (dictionaryFile == "folder") {
            // A folder that carries the database's name counts as missing, just as no file at all
            // does.
            QVERIFY(QDir().mkpath(database));
        }
        StartWindow form;
        QSignalSpy dictionary(&form, &StartWindow::dictionaryRequested);
        form.show();
        if (choice >= 0)
            child<QRadioButton>(&form, QStringLiteral("optChoice%1").arg(choice))->setChecked(true);
        QTest::mouseClick(child<QPushButton>(&form, "cmdProceed"), Qt::LeftButton);

        // Proceed never ends the process, in any row.
        QCOMPARE(p->endProcessCalls, 0);
        QCOMPARE(dictionary.count(), outcome == "dictionary" ? 1 : 0);
        // The window stays visible only when the missing-file error was shown; otherwise it hid
        // itself for the calculator or the dictionary.
        QCOMPARE(form.isVisible(), outcome == "missing");
        QCOMPARE(form.calculator() != nullptr, outcome == "calculator");
        if (form.calculator())
            QVERIFY(form.calculator()->entryWindow()->isVisible());
        // Once left by Proceed, the window comes back (by the dictionary's
        // Back) as new, the calculator chosen; left open, it keeps the choice.
        QCOMPARE(child<QRadioButton>(&form, "optChoice0")->isChecked(), outcome != "missing");
        if (outcome == "missing") {
            // When the file is missing, exactly one error message with the kMissing text appears;
            // in the other rows there is no message at all.
            QCOMPARE(p->messages.size(), 1);
            QCOMPARE(p->messages[0].kind, FakePlatform::Message::Error);
            QCOMPARE(p->messages[0].text, kMissing);
        } else {
            QCOMPARE(p->messageTexts(), QStringList());
        }
    }

    // The reading form's File menu leads to the dictionary, whose Back
    // returns to the form, and back to the first window, which starts the
    // calculator again; the program goes on all the while.
    void readingFormLeadsToTheOtherTools_data()
    {
        // True puts an empty numerology.dll in the fake platform's folder before the first window
        // opens.
        QTest::addColumn<bool>("dictionaryFile");
        QTest::newRow("dictionary file present") << true;
        QTest::newRow("dictionary file missing") << false;
    }
    void readingFormLeadsToTheOtherTools()
    {
        QFETCH(bool, dictionaryFile);
        PlatformScope p;
        if (dictionaryFile) {
            QFile file(QDir(p->folder).filePath("numerology.dll"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        StartWindow first;
        QSignalSpy dictionary(&first, &StartWindow::dictionaryRequested);
        first.show();
        child<QPushButton>(&first, "cmdProceed")->click();
        EntryWindow *entry = first.calculator()->entryWindow();
        // Fills the entry with a first and a last name so Next can open the reading window.
        fillEntry(entry, {"MARY", {}, "SMITH", {}, {}, {}});
        child<QPushButton>(entry, "cmdNext")->click();
        // QPointer because the reading window is destroyed when the first window is brought back;
        // the check at mnuFirstWindow relies on it going null.
        QPointer<ReadingWindow> form = first.calculator()->readingWindow();
        QVERIFY(form && form->isVisible());

        child<QAction>(form, "mnuDictionary")->trigger();
        // The request is made only when the file exists; its first argument is the window to
        // return to, which is the reading form.
        QCOMPARE(dictionary.count(), dictionaryFile ? 1 : 0);
        if (dictionaryFile)
            QCOMPARE(dictionary.first().first().value<QWidget *>(), form.data());
        // Without the file, the kMissing error is the only message, and the reading form stays
        // open either way.
        QCOMPARE(p->messageTexts(), dictionaryFile ? QStringList() : QStringList{kMissing});
        QVERIFY(form->isVisible());
        QVERIFY(!first.isVisible());

        child<QAction>(form, "mnuFirstWindow")->trigger();
        // Polls until the reading window is gone, as its destruction may happen only once the
        // event loop runs.
        QTRY_VERIFY(!form);
        QVERIFY(first.isVisible());
        // The entry window stays hidden until Proceed is pressed again; the same entry object then
        // comes back visible.
        QVERIFY(!entry->isVisible());
        QVERIFY(child<QRadioButton>(&first, "optChoice0")->isChecked());
        QCOMPARE(p->endProcessCalls, 0);
        child<QPushButton>(&first, "cmdProceed")->click();
        QVERIFY(entry->isVisible());
        QVERIFY(!first.isVisible());
    }

    // When the browser engine cannot start (as root with its sandbox on, or
    // without its helper program), the dictionary says so instead of the
    // program ending, and the window it was asked from is back.
    void browserEngineThatCannotStart_data()
    {
        // "helper" points the engine at a helper program it cannot find; "root" clears the
        // variables that would turn the sandbox off, which matters only when running as root.
        QTest::addColumn<QString>("cause");
        QTest::newRow("its helper program missing") << "helper";
        QTest::newRow("as root, with its sandbox") << "root";
    }
    void browserEngineThatCannotStart()
    {
        QFETCH(QString, cause);
        // The root row means something only when the effective uid is 0.
        if (cause == "root" && ::geteuid() != 0)
            QSKIP("only the administrator's account meets this");
        PlatformScope p;
        // Each name is saved with its value, or with nullopt when it was unset, so it can be
        // restored exactly afterwards.
        QList<std::pair<const char *, std::optional<QByteArray>>> saved;
        for (const char *name :
             {"QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS", "QTWEBENGINEPROCESS_PATH"})
            saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        if (cause == "root") {
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
            qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        } else {
            // Points the helper program path into the fake platform's folder, where this test puts
            // no helper.
            qputenv("QTWEBENGINEPROCESS_PATH", QDir(p->folder).filePath("QtWebEngineProcess").toLocal8Bit());
        }
        // The problem is read while the changed environment is still in place, before the
        // variables are restored.
        const std::optional<QString> problem = browserEngineProblem();
        QWidget returnTo;
        openDictionary(&returnTo);
        // The variables are restored before any check, because a failing QVERIFY returns at once
        // and would leave the changed environment to the tests that follow.
        for (const auto &[name, value] : saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
        QVERIFY(problem);
        // The text may go on after its first line, but it must begin with this sentence and '\r';
        // on failure the whole text is printed.
        QVERIFY2(problem->startsWith("The Numerology Dictionary cannot open.\r"), qPrintable(*problem));
        QCOMPARE(p->messages.size(), 1);
        QCOMPARE(p->messages[0].kind, FakePlatform::Message::Error);
        QCOMPARE(p->messages[0].text, *problem);
        QVERIFY(returnTo.isVisible());
        // No top-level widget named MDI may exist, which shows the dictionary window was never
        // created.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(window->objectName() != "MDI", "the dictionary opened");
        // With the environment restored, the same check now reports no problem, so
        // browserEngineProblem reads the environment on each call.
        QVERIFY(!browserEngineProblem());
    }

    void closeBoxEndsProgram()
    {
        PlatformScope p;
        StartWindow form;
        form.show();
        // close must be accepted and must call the platform's end-process exactly once.
        QVERIFY(form.close());
        QCOMPARE(p->endProcessCalls, 1);
        QVERIFY(!form.isVisible());
    }

    // Only a running copy that answers keeps the program from starting; any
    // other thing at the place where it would answer is stale.
    void singleInstance_data()
    {
        // existing names what is left at the socket's place before the second copy starts; starts
        // says whether that copy may run.
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("starts");
        QTest::newRow("first copy") << "none" << true;
        QTest::newRow("second copy while one runs") << "running" << false;
        QTest::newRow("socket left by a killed copy") << "dead socket" << true;
        QTest::newRow("empty lock file") << "empty" << true;
        QTest::newRow("garbled lock file") << "garbage" << true;
        QTest::newRow("lock naming another computer") << "other host" << true;
        QTest::newRow("old lock left by a killed copy") << "stale lock" << true;
        QTest::newRow("empty folder at the socket's place") << "empty folder" << true;
        QTest::newRow("folder with a file at the socket's place") << "full folder" << true;
        QTest::newRow("folder at the lock's place") << "lock folder" << true;
    }
    void singleInstance()
    {
        QFETCH(QString, existing);
        QFETCH(bool, starts);
        PlatformScope p;
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("runtime")));
        const QString path = dir.filePath("runtime/velor.instance");
        // The running copy is used only in the "running" row and holds its place until the test
        // ends.
        SingleInstance running(path);
        if (existing == "running")
            QVERIFY(running.acquire());
        else if (existing == "dead socket")
            leaveDeadSocket(path);
        else if (existing == "empty")
            writeFile(path, {});
        else if (existing == "garbage")
            writeFile(path, QByteArray("\x7f\x00\xfe garbage \n\n\n", 16));
        else if (existing == "other host")
            writeFile(path, "4242\nvelor\nanother-computer\n");
        else if (existing == "stale lock")
            writeStaleLock(path);
        else if (existing == "empty folder")
            QVERIFY(QDir().mkpath(path));
        else if (existing == "full folder")
            QVERIFY(QDir().mkpath(path + "/inside"));
        else if (existing == "lock folder")
            QVERIFY(QDir().mkpath(path + ".lock/inside"));

        // Every leftover except a running copy must be taken over: StartAsSingleInstance returns
        // true with no message and no exit.
        SingleInstance second(path);
        QCOMPARE(StartAsSingleInstance(second), starts);
        if (starts) {
            QCOMPARE(p->messages.size(), 0);
            QCOMPARE(p->endProcessCalls, 0);
            // Now this copy answers the next one.
            SingleInstance third(path);
            QVERIFY(!third.acquire());
        } else {
            QCOMPARE(p->messages.size(), 1);
            QCOMPARE(p->messages[0].kind, FakePlatform::Message::Information);
            QCOMPARE(p->messages[0].text, QStringLiteral("Application is already running"));
            QCOMPARE(p->endProcessCalls, 1);
            QVERIFY(listening(path)); // the running copy keeps its place
        }
    }

    // Copies started at the same moment, 25 times four of them: each time
    // exactly one runs, and the others are told it runs.
    void simultaneousStarts()
    {
        // Repeated 25 times because a race between copies may show up only now and then.
        for (int round = 0; round < 25; ++round) {
            QTemporaryDir dir;
            const QString path = dir.filePath("velor.instance");
            std::vector<std::unique_ptr<QProcess>> copies;
            for (int i = 0; i < 4; ++i) {
                copies.push_back(std::make_unique<QProcess>());
                // Each copy runs the instance-claim helper program on the same path and waits for
                // a line on its input before it claims.
                copies.back()->start(QStringLiteral(INSTANCE_CLAIM_PATH), {path});
            }
            for (const auto &copy : copies)
                QVERIFY(copy->waitForStarted());
            // Let go together.
            for (const auto &copy : copies)
                copy->write("\n");
            // All four lines are sent before any answer is read, so the copies claim the place as
            // close together as possible.
            for (const auto &copy : copies)
                QVERIFY(copy->waitForBytesWritten());
            QStringList said;
            for (const auto &copy : copies) {
                // Waits up to 30 s at a time until a whole line can be read; if a copy never
                // writes one, an empty string is added and the counts below fail.
                while (!copy->canReadLine() && copy->waitForReadyRead(30000)) {
                }
                said.append(QString::fromUtf8(copy->readLine()));
            }
            // Exactly one copy says "first" and the other three say "second"; with four copies,
            // any other split fails the test.
            QCOMPARE(said.count("first\n"), 1);
            QCOMPARE(said.count("second\n"), 3);
            for (const auto &copy : copies) {
                // Closing a copy's input lets it finish; each copy must exit with code 0 within 30
                // s.
                copy->closeWriteChannel();
                QVERIFY(copy->waitForFinished(30000));
                QCOMPARE(copy->exitCode(), 0);
            }
        }
    }

    // The socket's place is in a folder only the user can write to: the
    // runtime folder when it is one, otherwise the user's own folder in the
    // temporary folder; with neither, the program starts without the check.
    void socketPlace_data()
    {
        // runtime sets XDG_RUNTIME_DIR and that folder's owner and mode; temporary sets the user's
        // folder under TMPDIR; place is where defaultSocketPath must point.
        QTest::addColumn<QString>("runtime");   // "private", "writable by all", "another user's", "unset"
        QTest::addColumn<QString>("temporary"); // the user's folder there: "none", "writable by all", "another
                                                // user's", "link"
        QTest::addColumn<QString>("place");     // "runtime", "temporary" or "none"
        QTest::newRow("runtime folder") << "private"
                                        << "none"
                                        << "runtime";
        QTest::newRow("no runtime folder") << "unset"
                                           << "none"
                                           << "temporary";
        QTest::newRow("runtime folder others can write to") << "writable by all"
                                                            << "none"
                                                            << "temporary";
        QTest::newRow("runtime folder of another user, as after su") << "another user's"
                                                                     << "none"
                                                                     << "temporary";
        QTest::newRow("own temporary folder others could write to") << "unset"
                                                                    << "writable by all"
                                                                    << "temporary";
        QTest::newRow("temporary folder made first by another user") << "unset"
                                                                     << "another user's"
                                                                     << "none";
        QTest::newRow("link at the temporary folder's name") << "unset"
                                                             << "link"
                                                             << "none";
    }
    void socketPlace()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, temporary);
        QFETCH(QString, place);
        // Only root can give a folder to another uid, so those rows skip for anyone else.
        if ((runtime == "another user's" || temporary == "another user's") && ::geteuid() != 0)
            QSKIP("only root can make a folder of another user");
        QTemporaryDir dir;
        const QString runtimeFolder = dir.filePath("runtime");
        // The user's folder under TMPDIR is named with the effective uid at its end.
        const QString temporaryFolder = dir.filePath(QStringLiteral("tmp/velor-%1").arg(::geteuid()));
        QVERIFY(QDir().mkpath(dir.filePath("tmp")));
        EnvironmentScope environment;
        // TMPDIR points into the test's own folder, so the lookup never touches the real temporary
        // folder.
        environment.set("TMPDIR", dir.filePath("tmp"));
        // A null value unsets XDG_RUNTIME_DIR; EnvironmentScope puts both variables back when the
        // test returns.
        environment.set("XDG_RUNTIME_DIR", runtime == "unset" ? QString() : runtimeFolder);
        if (runtime == "another user's") {
            makeOthersFolder(runtimeFolder);
        } else if (runtime != "unset") {
            QVERIFY(QDir().mkpath(runtimeFolder));
            // Mode 0700 makes the runtime folder private; 0777 makes it writable by all, and the
            // path must then fall back to the temporary folder.
            QCOMPARE(::chmod(QFile::encodeName(runtimeFolder).constData(), runtime == "private" ? 0700 : 0777), 0);
        }
        if (temporary == "another user's") {
            makeOthersFolder(temporaryFolder);
        } else if (temporary == "writable by all") {
            QVERIFY(QDir().mkpath(temporaryFolder));
            QCOMPARE(::chmod(QFile::encodeName(temporaryFolder).constData(), 0777), 0);
        } else if (temporary == "link") {
            QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
            // A symbolic link at the temporary folder's name, pointing at a real folder, still
            // leaves no place for the socket.
            QVERIFY(QFile::link(dir.filePath("elsewhere"), temporaryFolder));
        }

        const QString path = SingleInstance::defaultSocketPath();
        if (place == "none") {
            // With no private folder the path is empty, and StartAsSingleInstance still lets the
            // program start, with no message.
            QCOMPARE(path, QString());
            PlatformScope p;
            SingleInstance unchecked(path);
            QVERIFY(StartAsSingleInstance(unchecked));
            QCOMPARE(p->messages.size(), 0);
            return;
        }
        const QString folder = place == "runtime" ? runtimeFolder : temporaryFolder;
        QCOMPARE(path, folder + "/velor.instance");
        QVERIFY(SingleInstance::isPrivateFolder(folder));
        if (place == "temporary") {
            struct stat status {
            };
            QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
            // lstat checks the folder itself, not a link target. The mode must end up exactly 0700
            // even in the row where it was 0777 before, so defaultSocketPath leaves the folder
            // private.
            QCOMPARE(status.st_mode & 07777, 0700u);
        }
        // The chosen place works: the first claim succeeds and a second claim at the same path is
        // refused.
        SingleInstance first(path);
        QVERIFY(first.acquire());
        SingleInstance second(path);
        QVERIFY(!second.acquire());
    }

    // A listener of another user at the socket's place, even one holding
    // the lock, is no copy of the program: the program starts and answers
    // in its place.
    void socketOfAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("only root can listen as another user");
        PlatformScope p;
        QTemporaryDir dir;
        const QString path = dir.filePath("velor.instance");
        const sockaddr_un address = socketAddress(path);
        const QByteArray socketFile = QFile::encodeName(path);
        const QByteArray lockFile = QFile::encodeName(path + ".lock");
        // The child writes one byte here once it listens; if the child fails it exits without
        // writing, and the parent's read then gets end of file.
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t other = ::fork();
        QVERIFY(other >= 0);
        // In the child: take the lock, bind the socket, give the socket file to uid 65534, drop to
        // that uid and group, then listen. Any step that fails ends the child with code 1.
        if (other == 0) {
            // As a listener of the user nobody would: the lock, the socket,
            // then the user, then the answer to every caller.
            const int lock = ::open(lockFile.constData(), O_RDWR | O_CREAT, 0600);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (lock < 0 || ::flock(lock, LOCK_EX) != 0 ||
                ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
                ::chown(socketFile.constData(), 65534, 65534) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 ||
                ::listen(fd, 64) != 0)
                ::_exit(1);
            if (::write(ready[1], "r", 1) != 1)
                ::_exit(1);
            // Until it is killed, the child answers each caller with a fixed line and closes the
            // connection.
            for (;;) {
                const int caller = ::accept(fd, nullptr, nullptr);
                if (caller >= 0 && ::write(caller, "velor\n", 6) == 6)
                    ::close(caller);
            }
        }
        ::close(ready[1]);
        char byte = 0;
        const bool listens = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        // Both results are collected before the child is killed, and all checks run afterwards, so
        // a failed check never leaves the child running.
        bool started = false;
        bool answered = false;
        if (listens) {
            SingleInstance second(path);
            started = StartAsSingleInstance(second);
            SingleInstance third(path);
            // The third copy's claim must fail because the second copy now listens at the path in
            // place of the other user's listener.
            answered = !third.acquire();
        }
        ::kill(other, SIGKILL);
        ::waitpid(other, nullptr, 0);
        QVERIFY(listens);
        QVERIFY(started);
        QCOMPARE(p->messages.size(), 0);
        QVERIFY(answered); // the program answers now
    }

    // The real program as the running copy: a second start is refused with
    // the message while it runs; killed, it leaves its socket behind, and the
    // next start takes the place over.
    void liveCopyOfTheProgram()
    {
        PlatformScope p;
        QTemporaryDir dir;
        const QString runtime = dir.filePath("runtime");
        QVERIFY(QDir().mkpath(runtime));
        // Owner-only permissions make the runtime folder private, so the socket path must lie
        // inside it.
        QVERIFY(
            QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // XDG_RUNTIME_DIR is changed only long enough to compute the path the launched program
        // will use, then set back.
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString path = SingleInstance::defaultSocketPath();
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        QVERIFY2(path.startsWith(runtime), qPrintable(path));

        QProcess velor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child program gets the private runtime folder, a home inside the test's folder and
        // the offscreen platform, so it needs no display.
        environment.insert("XDG_RUNTIME_DIR", runtime);
        environment.insert("HOME", dir.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        velor.setProcessEnvironment(environment);
        velor.start(QStringLiteral(VELOR_PATH), {});
        QVERIFY(velor.waitForStarted());
        // Waits up to 20 s for the program to start listening at its socket.
        QTRY_VERIFY_WITH_TIMEOUT(listening(path), 20000);

        // The first window came up without the web engine: only the
        // dictionary loads it, when it is opened.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(velor.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Widgets"));
        QVERIFY(!mapped.contains("libQt6WebEngine"));

        SingleInstance second(path);
        // The refusal message is recorded by this test's fake platform, and the real program keeps
        // running.
        QVERIFY(!StartAsSingleInstance(second));
        QCOMPARE(p->messageTexts(), QStringList{"Application is already running"});
        QCOMPARE(velor.state(), QProcess::Running);

        velor.kill();
        QVERIFY(velor.waitForFinished());
        // After a kill the socket file stays behind with nobody listening; the next copy must
        // claim it and then listen there itself.
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!listening(path));
        SingleInstance next(path);
        QVERIFY(next.acquire());
        QVERIFY(listening(path));
    }
};

// QTEST_MAIN creates the QApplication and runs every test slot of TestStartup.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
