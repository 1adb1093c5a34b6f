#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/single_instance.h"
#include "shell/start_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "web/web_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace velor;
using namespace velor::test;

namespace
{
const QString kMissing = QStringLiteral("Files Needed To Run Velor Free Numerology Dictionary Is Missing\r"
                                        "Please Reinstall Software.");

// A lock file as an older copy of the program left it when it was killed:
// it names a process that is gone.
void writeStaleLock(const QString &path)
{
    QByteArray contents;
    {
        QLockFile lock(path);
        QVERIFY(lock.tryLock(0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
        lock.unlock();
    }
    QProcess gone;
    gone.start(QStringLiteral("true"));
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(pid) + contents.mid(contents.indexOf('\n')));
}

// A socket as a copy that was killed leaves it: the file is there, nobody
// listens on it.
void leaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(size_t(name.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Whether something listens at path.
bool listening(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    return socket.waitForConnected(100);
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void firstWindow()
    {
        PlatformScope p;
        StartWindow form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Velor Numerology 2.10"));
        QCOMPARE(child<QGroupBox>(&form, "frmChoice")->title(), QStringLiteral("Make A Choice"));
        auto *calculator = child<QRadioButton>(&form, "optChoice0");
        auto *dictionary = child<QRadioButton>(&form, "optChoice1");
        QCOMPARE(calculator->text(), QStringLiteral("Numerology Calculator"));
        QCOMPARE(dictionary->text(), QStringLiteral("Numerology Dictionary"));
        QVERIFY(!calculator->isChecked());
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
        QTest::mouseClick(shown, Qt::LeftButton);
        QCOMPARE(takeManualPage(), manualPage);
        QVERIFY(p->openedUrls.isEmpty());

        p->settings()->setValue(QStringLiteral("MakerSite"), QStringLiteral("https://www.velor.example"));
        QTest::mouseClick(shown, Qt::LeftButton);
        QCOMPARE(p->openedUrls, (QList<QUrl>{QUrl(web::PageAddress(page))}));
        QCOMPARE(takeManualPage(), QString());
    }

    void proceed_data()
    {
        QTest::addColumn<int>("choice");             // -1: none
        QTest::addColumn<QString>("dictionaryFile"); // "none", "file" or "folder"
        QTest::addColumn<QString>("outcome");        // "calculator", "dictionary" or "missing"
        QTest::newRow("calculator without dictionary file") << 0 << "none"
                                                            << "calculator";
        QTest::newRow("calculator with dictionary file") << 0 << "file"
                                                         << "calculator";
        QTest::newRow("dictionary with its file") << 1 << "file"
                                                  << "dictionary";
        QTest::newRow("no choice with dictionary file") << -1 << "file"
                                                        << "dictionary";
        QTest::newRow("dictionary without its file") << 1 << "none"
                                                     << "missing";
        QTest::newRow("no choice without dictionary file") << -1 << "none"
                                                           << "missing";
        QTest::newRow("dictionary name taken by a folder") << 1 << "folder"
                                                           << "missing";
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
        const QString folder = dictionaryFile == "user"      ? p->userFolder
                               : dictionaryFile == "shipped" ? p->sharedFolders.last()
                                                             : p->folder;
        const QString database = QDir(folder).filePath("numerology.dll");
        if (dictionaryFile == "file" || dictionaryFile == "user" || dictionaryFile == "shipped") {
            QVERIFY(QDir().mkpath(folder));
            QFile file(database);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (dictionaryFile == "folder") {
            QVERIFY(QDir().mkpath(database));
        }
        StartWindow form;
        QSignalSpy dictionary(&form, &StartWindow::dictionaryRequested);
        form.show();
        if (choice >= 0)
            child<QRadioButton>(&form, QStringLiteral("optChoice%1").arg(choice))->setChecked(true);
        QTest::mouseClick(child<QPushButton>(&form, "cmdProceed"), Qt::LeftButton);

        QCOMPARE(p->endProcessCalls, 0);
        QCOMPARE(dictionary.count(), outcome == "dictionary" ? 1 : 0);
        QCOMPARE(form.isVisible(), outcome == "missing");
        QCOMPARE(form.calculator() != nullptr, outcome == "calculator");
        if (form.calculator())
            QVERIFY(form.calculator()->entryWindow()->isVisible());
        // Once left by Proceed, the window comes back (by the dictionary's
        // Back) with neither option selected; left open, it keeps the choice.
        const bool selected = child<QRadioButton>(&form, "optChoice0")->isChecked() ||
                              child<QRadioButton>(&form, "optChoice1")->isChecked();
        QCOMPARE(selected, outcome == "missing" && choice >= 0);
        if (outcome == "missing") {
            QCOMPARE(p->messages.size(), 1);
            QCOMPARE(p->messages[0].kind, FakePlatform::Message::Error);
            QCOMPARE(p->messages[0].text, kMissing);
        } else {
            QCOMPARE(p->messageTexts(), QStringList());
        }
    }

    void closeBoxEndsProgram()
    {
        PlatformScope p;
        StartWindow form;
        form.show();
        QVERIFY(form.close());
        QCOMPARE(p->endProcessCalls, 1);
        QVERIFY(!form.isVisible());
    }

    // Only a running copy that answers keeps the program from starting; any
    // other thing at the place where it would answer is stale.
    void singleInstance_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("starts");
        QTest::newRow("first copy") << "none" << true;
        QTest::newRow("second copy while one runs") << "running" << false;
        QTest::newRow("socket left by a killed copy") << "dead socket" << true;
        QTest::newRow("empty lock file") << "empty" << true;
        QTest::newRow("garbled lock file") << "garbage" << true;
        QTest::newRow("lock naming another computer") << "other host" << true;
        QTest::newRow("old lock left by a killed copy") << "stale lock" << true;
    }
    void singleInstance()
    {
        QFETCH(QString, existing);
        QFETCH(bool, starts);
        PlatformScope p;
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("runtime")));
        const QString path = dir.filePath("runtime/velor.instance");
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

    // The real program as the running copy: a second start is refused with
    // the message while it runs; killed, it leaves its socket behind, and the
    // next start takes the place over.
    void liveCopyOfTheProgram()
    {
        PlatformScope p;
        QTemporaryDir dir;
        const QString runtime = dir.filePath("runtime");
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(
            QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString path = SingleInstance::defaultSocketPath();
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        QVERIFY2(path.startsWith(runtime), qPrintable(path));

        QProcess velor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime);
        environment.insert("HOME", dir.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        velor.setProcessEnvironment(environment);
        velor.start(QStringLiteral(VELOR_PATH), {});
        QVERIFY(velor.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(listening(path), 20000);

        // The first window came up without the web engine: only the
        // dictionary loads it, when it is opened.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(velor.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Widgets"));
        QVERIFY(!mapped.contains("libQt6WebEngine"));

        SingleInstance second(path);
        QVERIFY(!StartAsSingleInstance(second));
        QCOMPARE(p->messageTexts(), QStringList{"Application is already running"});
        QCOMPARE(velor.state(), QProcess::Running);

        velor.kill();
        QVERIFY(velor.waitForFinished());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!listening(path));
        SingleInstance next(path);
        QVERIFY(next.acquire());
        QVERIFY(listening(path));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
