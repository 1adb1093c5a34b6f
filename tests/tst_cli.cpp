#include "support/program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// velor-reading, run as a user runs it: a separate process with no display.
class TestCli : public QObject
{
    Q_OBJECT

    using Run = velor::test::ProgramRun;

    // Runs velor-reading with no display; platform: the display plugin Qt
    // is told to use (none named by default).
    static Run run(const QStringList &arguments, const QString &platform = QString())
    {
        return velor::test::runProgram(velor::test::toolPath(QStringLiteral("velor-reading")), arguments,
                                       {.platform = platform});
    }

    static QStringList john(const QStringList &more = {})
    {
        return QStringList{"--first", "john", "--last", "smith", "--month", "July",
                           "--day",   "14",   "--year", "1985",  "--today", "2026-12-07"} +
               more;
    }

private slots:
    void textReading()
    {
        const Run r = run(john());
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Name: JOHN  SMITH"));
        QCOMPARE(lines.value(1), QStringLiteral("Date of Birth: July 14, 1985"));
        QCOMPARE(lines.value(6), QStringLiteral("Your LifePath Number is: 8"));
        QVERIFY(lines.contains(QStringLiteral("Your Personal Year is: 4")));
        QVERIFY(lines.contains(QStringLiteral("Your Personal Day is:5")));
        QVERIFY(lines.contains(QStringLiteral("Your Karmic Lesson Number is:  3 7")));
        // The same person gives the same reading.
        QCOMPARE(run(john()).out, r.out);
    }

    void jsonLabels()
    {
        const Run r = run(john({"--format", "json"}));
        QCOMPARE(r.status, 0);
        QJsonParseError error;
        const QJsonObject root = QJsonDocument::fromJson(r.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject labels = root.value("labels").toObject();
        QCOMPARE(labels.size(), 23);
        const QList<QPair<const char *, const char *>> expected = {
            {"lblLifePath", "8"},
            {"lblDestiny", "8"},
            {"lblSoulUrge", "6"},
            {"lblInnerDreams", "11"},
            {"lblBirthDay", "14"},
            {"lblChallenge", "2 0 2 2"},
            {"lblPersonal", "Your Personal Year is: 4"},
            {"lblPersonalMonth", "Personal Month"},
            {"lblMaturity", "7"},
            {"lblEssence", "Essence"},
            {"lblPersonalAspects", "44 Strong 11 Weak 44 Strong 0 Weak"},
            {"lblHiddenPassionNumber", "8"},
            {"lblKarmicLessonsNumber", " 3 7"},
            {"lblKarmicDebtNumbers", "14"},
            {"lblBalanceNumber", "2"},
            {"lblSubconsciousSelfNumber", "7"},
            {"lblLEBridgeNumber", "0"},
            {"lblHPBridgeNumber", "5"},
            {"lblMarriageVibrationNumber", "Marriage Vibration Number"},
        };
        for (const auto &[name, text] : expected)
            QCOMPARE(labels.value(QLatin1String(name)).toString(), QString::fromUtf8(text));
        QVERIFY(labels.value("lblRationalThoughtNumber").toString().startsWith("7 You've got a deep analytical"));
        QVERIFY(root.value("document").toString().startsWith("Name: JOHN  SMITH\nDate of Birth: July 14, 1985\n"));
    }

    // No format needs a display: the readings come out the same where the
    // environment names a display plugin that cannot load (the chart of the
    // html and pdf readings is drawn offscreen).
    void noFormatNeedsADisplay_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << "text";
        QTest::newRow("html") << "html";
        QTest::newRow("json") << "json";
    }
    void noFormatNeedsADisplay()
    {
        QFETCH(QString, format);
        const Run usual = run(john({"--format", format}));
        const Run unusable = run(john({"--format", format}), QStringLiteral("velor-no-such-platform"));
        QCOMPARE(unusable.status, 0);
        QVERIFY2(unusable.err.isEmpty(), unusable.err.constData());
        QCOMPARE(unusable.out, usual.out);
    }

    void htmlAndPdfKeepTheFormatting()
    {
        const Run html = run(john({"--format", "html"}));
        QCOMPARE(html.status, 0);
        QVERIFY(html.out.contains("#008080")); // teal
        QVERIFY(html.out.contains("#800000")); // dark red sub-headings
        QVERIFY(html.out.contains("font-weight:700"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("reading.pdf");
        const Run r = run(john({"--format", "pdf", "--output", pdf}));
        QCOMPARE(r.status, 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(file.size() > 20000);
    }

    void refusedEntries_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no first name") << QStringList{"--last", "SMITH", "--month", "May",
                                                      "--day",  "1",     "--year",  "1990"}
                                       << "Please Enter Your First Name";
        QTest::newRow("no last name") << QStringList{"--first", "ANN", "--month", "May", "--day", "1", "--year", "1990"}
                                      << "Please Enter Your Last Name";
        QTest::newRow("day not in the list")
            << QStringList{"--first", "A", "--last", "B", "--month", "May", "--day", "07", "--year", "1990"}
            << "Please Specify Your Birth Date";
        QTest::newRow("month that is no month")
            << QStringList{"--first", "A", "--last", "B", "--month", "Mai", "--day", "7", "--year", "1990"}
            << "Please Specify Your Birth Month";
        QTest::newRow("month 13") << QStringList{"--first", "A",     "--last", "B",      "--month",
                                                 "13",      "--day", "7",      "--year", "1990"}
                                  << "Please Specify Your Birth Month";
        QTest::newRow("year outside the list")
            << QStringList{"--first", "A", "--last", "B", "--month", "May", "--day", "7", "--year", "2999"}
            << "Please Specify Your Birth Year";
        QTest::newRow("29 February 1901")
            << QStringList{"--first", "A", "--last", "B", "--month", "February", "--day", "29", "--year", "1901"}
            << "Please Enter Correct Date Or Month!";
        QTest::newRow("31 June") << QStringList{"--first", "A",     "--last", "B",      "--month",
                                                "June",    "--day", "31",     "--year", "1901"}
                                 << "Please Enter Correct Date Or Month !";
    }
    void refusedEntries()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run r = run(arguments);
        QCOMPARE(r.status, 2);
        QCOMPARE(QString::fromUtf8(r.err).trimmed(), message);
        QVERIFY(r.out.isEmpty());
    }

    // 29 February only in the leap years of the Gregorian calendar; 2100 is
    // past the years of the entry form as well.
    void twentyNinthOfFebruary_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message"); // empty: read
        QTest::newRow("1900, a century year") << "1900"
                                              << "Please Enter Correct Date Or Month!";
        QTest::newRow("2000, divides by 400") << "2000"
                                              << "";
        QTest::newRow("2024") << "2024"
                              << "";
        QTest::newRow("2100, past the list") << "2100"
                                             << "Please Specify Your Birth Year";
    }
    void twentyNinthOfFebruary()
    {
        QFETCH(QString, year);
        QFETCH(QString, message);
        const Run r = run({"--first", "ann", "--last", "lee", "--month", "February", "--day", "29", "--year", year,
                           "--today", "2026-12-07"});
        QCOMPARE(QString::fromUtf8(r.err).trimmed(), message);
        QCOMPARE(r.status, message.isEmpty() ? 0 : 2);
        if (message.isEmpty())
            QVERIFY(r.out.contains("Date of Birth: February 29, " + year.toUtf8()));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown option") << QStringList{"--colour"} << 2;
        QTest::newRow("unknown format") << john({"--format", "doc"}) << 2;
        QTest::newRow("pdf without output") << john({"--format", "pdf"}) << 2;
        QTest::newRow("bad today") << john({"--today", "7/12/2026"}) << 2;
        QTest::newRow("today with more after it") << john({"--today", "2026-01-01x"}) << 2;
        QTest::newRow("today with slashes") << john({"--today", "2026/01/01"}) << 2;
        QTest::newRow("today that is no day") << john({"--today", "2026-02-30"}) << 2;
        QTest::newRow("batch option without a batch") << john({"--output-dir", "/tmp"}) << 2;
        QTest::newRow("stray argument") << john({"extra"}) << 2;
        QTest::newRow("unwritable output") << john({"--output", "/nonexistent-folder/reading.txt"}) << 1;
        // 3,700 letters of value 9 take the name's total past 16 bits.
        QTest::newRow("name too long to count") << QStringList{"--first", QString(3700, QLatin1Char('I')),
                                                               "--last",  "B",
                                                               "--month", "May",
                                                               "--day",   "5",
                                                               "--year",  "1990"}
                                                << 1;
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const Run r = run(arguments);
        QCOMPARE(r.status, status);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
        QVERIFY(r.err.startsWith("velor-reading: "));
    }

    // The month by its name in any case, or by its number.
    void monthsByNameOrNumber_data()
    {
        QTest::addColumn<QString>("month");
        QTest::newRow("lower case") << "july";
        QTest::newRow("upper case") << "JULY";
        QTest::newRow("number") << "7";
        QTest::newRow("number with a zero") << "07";
    }
    void monthsByNameOrNumber()
    {
        QFETCH(QString, month);
        const Run r = run({"--first", "john", "--last", "smith", "--month", month, "--day", "14", "--year", "1985",
                           "--today", "2026-12-07"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, run(john()).out);
    }

    // --output - is standard output; a named pipe is written through and
    // stays a named pipe.
    void outputToStandardOutputAndAPipe()
    {
        const QByteArray expected = run(john()).out;
        const Run dash = run(john({"--output", "-"}));
        QCOMPARE(dash.status, 0);
        QCOMPARE(dash.out, expected);

        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath("reading.fifo"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velor-reading"),
                      john({"--output", QString::fromLocal8Bit(fifo)}));
        const int reader = ::open(fifo.constData(), O_RDONLY); // waits for the writer
        QVERIFY(reader >= 0);
        QByteArray received;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(reader, buffer, sizeof buffer)) > 0)
            received.append(buffer, n);
        ::close(reader);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(received, expected);
        struct stat status {
        };
        QCOMPARE(::stat(fifo.constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    // A failed write says why, in every format.
    void failedWritesSayWhy_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << "text";
        QTest::newRow("html") << "html";
        QTest::newRow("json") << "json";
    }
    void failedWritesSayWhy()
    {
        QFETCH(QString, format);
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velor-reading"),
                      john({"--format", format}));
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("velor-reading: cannot write 'standard output': No space left on device.\n"));
    }

    // A write that fails at the end (a full disk) exits 1 and leaves the
    // older file as it was, with nothing beside it.
    void failedWritesLeaveTheOldFile_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << "text";
        QTest::newRow("json") << "json";
        QTest::newRow("pdf") << "pdf";
    }
    void failedWritesLeaveTheOldFile()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString path = dir.filePath("reading." + format);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        QProcess process;
        process.setChildProcessModifier([] {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velor-reading"),
                      john({"--format", format, "--output", path}));
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QStringLiteral("velor-reading: cannot write '%1': File too large.\n").arg(path));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"reading." + format});
    }

    void helpAndVersion()
    {
        const Run help = run({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("--first"));
        QVERIFY(help.out.contains("--format"));
        QVERIFY(help.out.contains("--help-all"));
        // --help-all, which --help lists, shows the same help, and runs
        // nothing else.
        for (const QStringList &arguments :
             {QStringList{"--help-all"}, QStringList{"--batch", "/dev/zero", "--help-all"},
              QStringList{"--first", "ann", "--format", "pdf", "--help-all"}}) {
            const Run all = run(arguments);
            QCOMPARE(all.status, 0);
            QCOMPARE(all.out, help.out);
            QCOMPARE(all.err, QByteArray());
        }
        const Run version = run({"--version"});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith("velor-reading "));
    }

    // A name that is not UTF-8 is refused, as a batch refuses such a field,
    // not read with a replacement character.
    void namesThatAreNotUtf8()
    {
        for (const char *option : {"--first", "--middle", "--last"}) {
            // The shell passes the bytes as they are.
            const Run r = velor::test::runProgram(
                QStringLiteral("/bin/sh"),
                {"-c",
                 QStringLiteral("exec \"$0\" --first ANN --last LEE %1 \"$(printf 'J\\366RG')\" --month May "
                                "--day 5 --year 1990")
                     .arg(option),
                 velor::test::toolPath(QStringLiteral("velor-reading"))});
            QCOMPARE(QString::fromUtf8(r.err), QStringLiteral("velor-reading: %1 is not UTF-8 text\n").arg(option));
            QCOMPARE(r.status, 2);
            QVERIFY(r.out.isEmpty());
        }
    }

    // On a terminal, the characters of a name that act or hide show as
    // \uXXXX, in the reading and in the messages; in a file, and through
    // a pipe, the name is kept byte for byte.
    void terminalShowsWhatActs()
    {
        const QString name = QStringLiteral("A\x1b[2JB\u202eC\x07");
        const QStringList person{"--first", name, "--last", "smith", "--month", "May", "--day", "5", "--year", "1990"};
        const Run shown =
            velor::test::runProgram(velor::test::toolPath(QStringLiteral("velor-reading")), person, {.terminal = true});
        QCOMPARE(shown.status, 0);
        QVERIFY2(shown.out.startsWith("Name: A\\u001b[2JB\\u202eC\\u0007  SMITH\nDate of Birth: May 5, 1990\n"),
                 shown.out.left(80).constData());
        const Run piped = run(person);
        QVERIFY(piped.out.startsWith(("Name: " + name + "  SMITH\n").toUtf8()));
        QTemporaryDir dir;
        QCOMPARE(run(person + QStringList{"--output", dir.filePath("r.txt")}).status, 0);
        QFile file(dir.filePath("r.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), piped.out);

        const Run refused =
            velor::test::runProgram(velor::test::toolPath(QStringLiteral("velor-reading")),
                                    person + QStringList{"--today", "\x1b]0;x\x07"}, {.terminal = true});
        QCOMPARE(refused.status, 2);
        QVERIFY2(refused.out.startsWith("velor-reading: --today takes a date as YYYY-MM-DD, not "
                                        "'\\u001b]0;x\\u0007'\n"),
                 refused.out.constData());
    }

    // The manual page describes every option --help lists.
    void manualPageCoversEveryOption()
    {
        QFile page(QStringLiteral(VELOR_MANUAL_PAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString manual = QString::fromUtf8(page.readAll());
        const QString help = QString::fromUtf8(run({"--help"}).out);
        const QRegularExpression option(QStringLiteral("--([a-z-]+)"));
        QStringList options;
        for (auto it = option.globalMatch(help); it.hasNext();)
            options.append(it.next().captured(1));
        QVERIFY(options.size() >= 17);
        for (const QString &name : std::as_const(options)) {
            // "\-\-output" and not the start of "\-\-output\-dir".
            const QRegularExpression described(
                QRegularExpression::escape(QStringLiteral("\\-\\-") + QString(name).replace("-", "\\-")) +
                QStringLiteral("(?![a-z]|\\\\-)"));
            QVERIFY2(manual.contains(described), qPrintable("--" + name + " is not described in man/velor-reading.1"));
        }
    }

    // A name with nothing to count is refused like an empty one.
    void namesWithNothingToCountAreRefused_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("signs only") << QStringList{"--first", "-", "--last", "'"}
                                    << "Please Enter Your First Name In Letters";
        QTest::newRow("last name of digits")
            << QStringList{"--first", "ANNA", "--last", "42"} << "Please Enter Your Last Name In Letters";
    }
    void namesWithNothingToCountAreRefused()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        const Run r = run(names + QStringList{"--month", "May", "--day", "5", "--year", "1990"});
        QCOMPARE(r.status, 2);
        QCOMPARE(QString::fromUtf8(r.err).trimmed(), message);
        QVERIFY(r.out.isEmpty());
    }

    // A letter with marks counts as its base letter; the name is shown as
    // typed (in upper case).
    void lettersWithMarksCountAsTheirBase_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("shown");
        QTest::newRow("JOSE") << QStringLiteral("JOS\u00c9") << "JOSE" << QStringLiteral("JOS\u00c9");
        QTest::newRow("ZOE") << QStringLiteral("ZO\u00cb") << "ZOE" << QStringLiteral("ZO\u00cb");
        QTest::newRow("MULLER") << QStringLiteral("M\u00dcLLER") << "MULLER" << QStringLiteral("M\u00dcLLER");
        QTest::newRow("ANGSTROM") << QStringLiteral("\u00c5NGSTR\u00d6M") << "ANGSTROM"
                                  << QStringLiteral("\u00c5NGSTR\u00d6M");
        QTest::newRow("LUKASZ") << QStringLiteral("\u0141UKASZ") << "LUKASZ" << QStringLiteral("\u0141UKASZ");
        QTest::newRow("STRASSE") << QStringLiteral("STRA\u00dfE") << "STRASSE" << QStringLiteral("STRA\u00dfE");
        QTest::newRow("lower case typed as upper")
            << QStringLiteral("jos\u00e9") << "JOSE" << QStringLiteral("JOS\u00c9");
    }
    void lettersWithMarksCountAsTheirBase()
    {
        QFETCH(QString, marked);
        QFETCH(QString, plain);
        QFETCH(QString, shown);
        auto labels = [](const QString &first) {
            const Run r = run({"--first", first, "--last", "SMITH", "--month", "May", "--day", "5", "--year", "1990",
                               "--today", "2026-12-07", "--format", "json"});
            return QJsonDocument::fromJson(r.out).object().value("labels").toObject();
        };
        QCOMPARE(labels(marked), labels(plain));
        const Run text = run({"--first", marked, "--last", "SMITH", "--month", "May", "--day", "5", "--year", "1990"});
        QVERIFY(QString::fromUtf8(text.out).startsWith("Name: " + shown + "  SMITH"));
    }

    // Letters of other scripts count nothing: a Cyrillic middle name changes
    // no number.
    void otherScriptsCountNothing()
    {
        auto labels = [](const QString &middle) {
            const Run r = run({"--first", "ANNA", "--middle", middle, "--last", "SMITH", "--month", "May", "--day", "5",
                               "--year", "1990", "--today", "2026-12-07", "--format", "json"});
            return QJsonDocument::fromJson(r.out).object().value("labels").toObject();
        };
        const QJsonObject with = labels(QStringLiteral("\u041f\u0415\u0422\u0420"));
        const QJsonObject without = labels(QString());
        for (const char *key : {"lblDestiny", "lblSoulUrge", "lblInnerDreams", "lblKarmicLessonsNumber"})
            QCOMPARE(with.value(QLatin1String(key)), without.value(QLatin1String(key)));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
