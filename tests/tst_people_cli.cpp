#include "support/faults.h"
#include "support/program_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// velor-people run as a user runs it: a separate process, no display.
using namespace velor::test;

namespace
{

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// A client list of count made-up people, each one different.
QByteArray crowdCsv(int count)
{
    QByteArray csv = "first,last,month,day,year,notes\n";
    for (int i = 0; i < count; ++i)
        csv += QStringLiteral("PERSON%1,CROWD,%2,%3,%4,note %1\n")
                   .arg(i)
                   .arg(1 + i % 12)
                   .arg(1 + i % 28)
                   .arg(1900 + i % 150)
                   .toUtf8();
    return csv;
}

} // namespace

class TestPeopleCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString list() const { return m_dir.filePath("people.db"); }

    ProgramRun people(const QStringList &arguments, const ProgramOptions &options = {})
    {
        return runProgram(toolPath("velor-people"), QStringList{"--database", list()} + arguments, options);
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return path;
    }

    // The list holding Mary Smith and John Doe, and nobody else.
    void twoPeople()
    {
        for (const char *side : {"", "-wal", "-shm"})
            QFile::remove(list() + QLatin1String(side));
        QCOMPARE(people({"add", "--first", "Mary", "--last", "Smith", "--month", "July", "--day", "3", "--year", "1962",
                         "--notes", "Moved to Lisbon", "--tags", "client"})
                     .status,
                 0);
        QCOMPARE(
            people({"add", "--first", "John", "--last", "Doe", "--month", "7", "--day", "14", "--year", "1985"}).status,
            0);
    }

    int listed()
    {
        const ProgramRun run = people({"list"});
        return run.status == 0 ? int(run.out.count('\n')) : -1;
    }

private slots:
    // Each command, its output and its exit status (0 done, 1 nothing to do
    // or found, 2 trouble or a wrong command line).
    void commands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // a pattern the output matches
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("after"); // people in the list afterwards
        QTest::newRow("list") << QStringList{"list"} << 0
                              << "^2\tJOHN DOE\t1985-07-14\t8\t8\tnever\n1\tMARY SMITH\t1962-07-03\t1\t9\tnever\n$"
                              << "^$" << 2;
        QTest::newRow("search by a note") << QStringList{"search", "LISBON"} << 0 << "^1\tMARY SMITH\t"
                                          << "^$" << 2;
        QTest::newRow("search by two words") << QStringList{"search", "doe", "jo"} << 0 << "^2\tJOHN DOE\t[^\n]*\n$"
                                             << "^$" << 2;
        QTest::newRow("search, nobody") << QStringList{"search", "zed"} << 1 << "^$"
                                        << "^velor-people: nobody found for 'zed'\n$" << 2;
        QTest::newRow("add") << QStringList{"add",   "--first", "ella",   "--last", "stone",  "--month",     "may",
                                            "--day", "5",       "--year", "1970",   "--tags", "fair, client"}
                             << 0 << "^3\tELLA STONE\t1970-05-05\t"
                             << "^$" << 3;
        QTest::newRow("add someone kept")
            << QStringList{"add", "--first", "MARY", "--last", "SMITH", "--month", "7", "--day", "3", "--year", "1962"}
            << 1 << "^$"
            << "^velor-people: MARY SMITH, born 1962-07-03, is already kept \\(id 1\\)\n$" << 2;
        QTest::newRow("add, refused by the entry checks")
            << QStringList{"add",   "--first", "TOM", "--last", "HALL", "--month",
                           "April", "--day",   "31",  "--year", "1980"}
            << 2 << "^$"
            << "^velor-people: Please Enter Correct Date Or Month !\n"
            << 2;
        QTest::newRow("add, no last name")
            << QStringList{"add", "--first", "TOM", "--month", "April", "--day", "1", "--year", "1980"} << 2 << "^$"
            << "^velor-people: Please Enter Your Last Name\n"
            << 2;
        QTest::newRow("remove") << QStringList{"remove", "2"} << 0 << "^2\tJOHN DOE\t"
                                << "^$" << 1;
        QTest::newRow("remove, one not kept") << QStringList{"remove", "2", "7"} << 1 << "^2\tJOHN DOE\t"
                                              << "^velor-people: no person with id 7 in the list\n$" << 1;
        QTest::newRow("remove, not an id") << QStringList{"remove", "john"} << 2 << "^$"
                                           << "is not the id of a person" << 2;
        QTest::newRow("export") << QStringList{"export"} << 0
                                << "^first,middle,last,month,day,year,notes,tags\r\nJOHN,,DOE,7,14,1985,,\r\n"
                                   "MARY,,SMITH,7,3,1962,Moved to Lisbon,client\r\n$"
                                << "^$" << 2;
        QTest::newRow("export one, with numbers")
            << QStringList{"export", "--numbers", "1"} << 0
            << "^first,middle,last,month,day,year,notes,tags,life_path,destiny,soul_urge,inner_dreams,birthday,maturity"
               "\r\nMARY,,SMITH,7,3,1962,Moved to Lisbon,client,1,9,1,8,3,1\r\n$"
            << "^$" << 2;
        QTest::newRow("an option of another command") << QStringList{"list", "--numbers"} << 2 << "^$"
                                                      << "^velor-people: --numbers belongs to export\n"
                                                      << 2;
        QTest::newRow("no command") << QStringList{} << 2 << "^$"
                                    << "no command given" << 2;
        QTest::newRow("an unknown command") << QStringList{"delete", "1"} << 2 << "^$"
                                            << "unknown command 'delete'" << 2;
    }
    void commands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(int, after);
        twoPeople();
        const ProgramRun run = people(arguments);
        QVERIFY2(QString::fromUtf8(run.out).contains(QRegularExpression(out)), run.out.constData());
        QVERIFY2(QString::fromUtf8(run.err).contains(QRegularExpression(err)), run.err.constData());
        QCOMPARE(run.status, status);
        QCOMPARE(listed(), after);
    }

    // JSON: the people as objects, names escaped as JSON escapes them.
    void json()
    {
        twoPeople();
        QCOMPARE(people({"add", "--first", "Ann\"<b>", "--last", "O'Neil\\", "--month", "1", "--day", "1", "--year",
                         "1990", "--notes", "line one\nline two"})
                     .status,
                 0);
        const ProgramRun run = people({"search", "--format", "json", "o'neil"});
        QCOMPARE(run.status, 0);
        const QJsonArray found = QJsonDocument::fromJson(run.out).array();
        QCOMPARE(found.size(), 1);
        const QJsonObject person = found.first().toObject();
        QCOMPARE(person.value("name").toString(), QStringLiteral("ANN\"<B> O'NEIL\\"));
        QCOMPARE(person.value("notes").toString(), QStringLiteral("line one\nline two"));
        QCOMPARE(person.value("birth_date").toString(), QStringLiteral("1990-01-01"));
        QVERIFY(person.value("last_opened").isNull());
    }

    // An import names each refused row with the batch's message, leaves out
    // those kept already, and adds the rest in one go; --dry-run writes
    // nothing.
    void import_data()
    {
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("import") << false;
        QTest::newRow("dry run") << true;
    }
    void import()
    {
        QFETCH(bool, dryRun);
        twoPeople();
        const QString csv = writeFile("clients.csv", "id,first,last,month,day,year,tags\n"
                                                     "c-1,Ella,Stone,May,5,1970,fair\n"
                                                     "c-2,Mary,Smith,7,3,1962,\n"
                                                     "c-3,Tom,Hall,13,3,1962,\n"
                                                     "c-4,Tom\n");
        QStringList arguments{"import", csv, m_dir.filePath("missing.csv")};
        if (dryRun)
            arguments.append("--dry-run");
        const ProgramRun run = people(arguments);
        QCOMPARE(run.status, 1);
        QCOMPARE(
            QString::fromUtf8(run.err).split('\n'),
            (QStringList{"velor-people: clients.csv, line 3: MARY SMITH is already in the list; left out",
                         "velor-people: clients.csv, line 4: Please Specify Your Birth Month",
                         "velor-people: clients.csv, line 5: the row has 2 fields where the header has 7",
                         "velor-people: " + QDir::toNativeSeparators(m_dir.filePath("missing.csv")) +
                             ": the file does not exist",
                         dryRun ? "rows: 4; to import: 1, already kept: 1, repeated: 0, refused: 2 (nothing written)"
                                : "rows: 4; imported: 1, already kept: 1, repeated: 0, refused: 2",
                         ""}));
        QCOMPARE(listed(), dryRun ? 2 : 3);
        // Every row good: status 0.
        const ProgramRun clean =
            people({"import", writeFile("one.csv", "first,last,month,day,year\nIan,Moss,1,2,1980\n")});
        QCOMPARE(clean.status, 0);
        QCOMPARE(listed(), dryRun ? 3 : 4);
    }

    // The list the command uses by default is the People window's, in the
    // user's data folder, made for the owner alone.
    void theWindowsList()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const ProgramRun listed =
            runProgram(toolPath("velor-people"), {"list"}); // no list yet: nobody, and nothing made
        QCOMPARE(listed.status, 0);
        QVERIFY(!QFileInfo::exists(data.filePath("Velor/Velor/people.db")));
        const ProgramRun added = runProgram(toolPath("velor-people"), {"add", "--first", "MARY", "--last", "SMITH",
                                                                       "--month", "7", "--day", "3", "--year", "1962"});
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(added.status, 0);
        const QFileInfo file(data.filePath("Velor/Velor/people.db"));
        QVERIFY(file.exists());
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }

    // A damaged list is reported and never written; a full disk and another
    // program holding the list are reported and lose nothing.
    void faults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("a damaged list") << "damaged";
        QTest::newRow("another program's file") << "foreign";
        QTest::newRow("a full disk") << "full disk";
        QTest::newRow("held by another program") << "held";
    }
    void faults()
    {
        QFETCH(QString, fault);
        twoPeople();
        if (fault == "damaged") {
            writeFile("people.db", QByteArray(8192, 'x'));
        } else if (fault == "foreign") {
            QFile::remove(list());
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
            db.setDatabaseName(list());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("CREATE TABLE numerology (Names TEXT, Key TEXT, link TEXT)"));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("foreign");
        } else {
            // Every change reached the file itself.
            QVERIFY(people({"list"}).status == 0);
        }
        const QByteArray before = digestOf(list());
        const QString csv = writeFile("crowd.csv", crowdCsv(3000));
        ProgramOptions options;
        if (fault == "full disk")
            options.fileSizeLimit = 64 * 1024;
        std::optional<DatabaseLock> lock;
        if (fault == "held")
            lock.emplace(list());
        QElapsedTimer timer;
        timer.start();
        const ProgramRun run = people({"import", csv}, options);
        const qint64 took = timer.elapsed();
        lock.reset();
        QCOMPARE(run.status, 2);
        const QString err = QString::fromUtf8(run.err);
        if (fault == "damaged" || fault == "foreign") {
            QVERIFY2(
                err.contains(fault == "damaged" ? "the file is damaged or is not a database" : "is not a people list"),
                qPrintable(err));
            QVERIFY2(err.contains("To start a new list, move the file aside"), qPrintable(err));
            QCOMPARE(digestOf(list()), before);
            return;
        }
        if (fault == "held") {
            QVERIFY2(err.contains("is in use by another program"), qPrintable(err));
            QVERIFY2(took >= 1000, qPrintable(QString::number(took)));
        } else {
            QVERIFY2(err.contains("disk"), qPrintable(err));
            QVERIFY2(err.contains("Nobody was imported; the list is as it was."), qPrintable(err));
        }
        QCOMPARE(listed(), 2);
        QCOMPARE(people({"search", "crowd"}).status, 1);
    }

    // velor-people killed in the middle of an import leaves the list as it
    // was before.
    void killedImport()
    {
        twoPeople();
        const QString csv = writeFile("crowd.csv", crowdCsv(40000));
        QProcess process;
        process.start(toolPath("velor-people"), {"--database", list(), "import", csv});
        QVERIFY(process.waitForStarted());
        const QString wal = list() + "-wal";
        QElapsedTimer timer;
        timer.start();
        // Killed once the import's transaction has written part of it.
        while (QFileInfo(wal).size() < 512 * 1024 && process.state() == QProcess::Running && timer.elapsed() < 60000)
            QTest::qWait(1);
        QVERIFY2(process.state() == QProcess::Running, "the import ended before it could be killed");
        ::kill(pid_t(process.processId()), SIGKILL);
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(listed(), 2);
        QCOMPARE(people({"search", "crowd"}).status, 1);
    }

    // The manual page describes every command and option --help lists.
    void manualPage()
    {
        QFile page(QStringLiteral(VELOR_PEOPLE_MANUAL_PAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString manual = QString::fromUtf8(page.readAll());
        const QString help = QString::fromUtf8(runProgram(toolPath("velor-people"), {"--help"}).out);
        QStringList options;
        for (auto it = QRegularExpression("--([a-z-]+)").globalMatch(help); it.hasNext();)
            options.append(it.next().captured(1));
        QVERIFY(options.size() >= 13);
        for (const QString &name : std::as_const(options)) {
            const QString described = "\\-\\-" + QString(name).replace("-", "\\-");
            QVERIFY2(manual.contains(described), qPrintable("--" + name + " is not in man/velor-people.1"));
        }
        for (const char *command : {"list", "search", "add", "remove", "import", "export"})
            QVERIFY2(manual.contains(".B " + QString(command)), qPrintable(command));
    }
};

QTEST_GUILESS_MAIN(TestPeopleCli)
#include "tst_people_cli.moc"
