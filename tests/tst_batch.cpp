// velor-reading --batch, run as a user runs it: a CSV file of people in, JSON
// lines or one file per person out, bad rows named and skipped.
#include "support/program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

const QString goldenFolder = QStringLiteral(VELOR_TEST_DATA "/golden/");

using Run = velor::test::ProgramRun;

QString program()
{
    return velor::test::toolPath(QStringLiteral("velor-reading"));
}

// Runs velor-reading with input on its standard input; fileSizeLimit >= 0
// limits the size of the files it writes, as a full disk does.
Run run(const QStringList &arguments, const QByteArray &input = {}, qint64 fileSizeLimit = -1)
{
    return velor::test::runProgram(program(), arguments, {.input = input, .fileSizeLimit = fileSizeLimit});
}

// A batch from standard input.
Run batch(const QByteArray &csv, const QStringList &more = {})
{
    return run(QStringList{"--batch", "-", "--today", "2026-12-07"} + more, csv);
}

QList<QJsonObject> jsonLines(const QByteArray &out)
{
    QList<QJsonObject> lines;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError)
            qFatal("not a line of JSON: %s", line.constData());
        lines.append(document.object());
    }
    return lines;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

struct Profile {
    QString name, first, middle, last, month, day, year, today;
};

// The people of the recorded single readings (tests/data/golden).
QList<Profile> goldenProfiles()
{
    QList<Profile> result;
    for (const QByteArray &line : fileBytes(goldenFolder + "profiles.tsv").split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = QString::fromUtf8(line).split('\t');
        result.append({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    }
    return result;
}

// Those people as CSV, one row each from line 2 on, with their names as ids.
QByteArray goldenCsv()
{
    QByteArray csv = "id,first,middle,last,month,day,year,today\n";
    for (const Profile &p : goldenProfiles())
        csv +=
            QStringList{p.name, p.first, p.middle, p.last, p.month, p.day, p.year, p.today}.join(',').toUtf8() + '\n';
    return csv;
}

} // namespace

class TestBatch : public QObject
{
    Q_OBJECT
private slots:
    // The shapes a CSV file comes in. Each row read is shown by the first
    // two lines of its document (the names and the date as they were read)
    // after its line number; each row refused by its message.
    void csvShapes_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QByteArray>("err");
        const QByteArray header = "first,middle,last,month,day,year\n";
        QTest::newRow("quoted comma and quotes")
            << header + "\"Ann, Marie\",,\"O\"\"Neil\",July,14,1985\n"
            << QStringList{"2|Name: ANN, MARIE  O\"NEIL|Date of Birth: July 14, 1985"} << QByteArray();
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + header + "john,,smith,July,14,1985\n"
                                         << QStringList{"2|Name: JOHN  SMITH|Date of Birth: July 14, 1985"}
                                         << QByteArray();
        QTest::newRow("CR LF") << QByteArray("first,middle,last,month,day,year\r\njohn,paul,smith,July,14,1985\r\n"
                                             "ann,,lee,May,5,1990\r\n")
                               << QStringList{"2|Name: JOHN PAUL SMITH|Date of Birth: July 14, 1985",
                                              "3|Name: ANN  LEE|Date of Birth: May 5, 1990"}
                               << QByteArray();
        QTest::newRow("no final line break")
            << header + "ann,,lee,May,5,1990" << QStringList{"2|Name: ANN  LEE|Date of Birth: May 5, 1990"}
            << QByteArray();
        QTest::newRow("no middle column")
            << QByteArray("first,last,month,day,year\njohn,smith,July,14,1985\n")
            << QStringList{"2|Name: JOHN  SMITH|Date of Birth: July 14, 1985"} << QByteArray();
        QTest::newRow("columns reordered, unknown ones ignored")
            << QByteArray("Year,note,day,month,last,first\n1985,\"likes, commas\",14,July,smith,john\n")
            << QStringList{"2|Name: JOHN  SMITH|Date of Birth: July 14, 1985"} << QByteArray();
        QTest::newRow("empty lines") << header + "\njohn,,smith,July,14,1985\n\r\n\nann,,lee,May,5,1990\n\n"
                                     << QStringList{"3|Name: JOHN  SMITH|Date of Birth: July 14, 1985",
                                                    "6|Name: ANN  LEE|Date of Birth: May 5, 1990"}
                                     << QByteArray();
        QTest::newRow("too few and too many fields")
            << header + "john,,smith,July,14\nann,,lee,May,5,1990\nbob,,ray,May,5,1990,x\n"
            << QStringList{"3|Name: ANN  LEE|Date of Birth: May 5, 1990"}
            << QByteArray("velor-reading: line 2: the row has 5 fields where the header has 6\n"
                          "velor-reading: line 4: the row has 7 fields where the header has 6\n");
        QTest::newRow("month as a number or in any case")
            << header + "a,,b,7,14,1985\nc,,d,07,14,1985\ne,,f,jULY,14,1985\ng,,h,13,14,1985\n"
            << QStringList{"2|Name: A  B|Date of Birth: July 14, 1985", "3|Name: C  D|Date of Birth: July 14, 1985",
                           "4|Name: E  F|Date of Birth: July 14, 1985"}
            << QByteArray("velor-reading: line 5: Please Specify Your Birth Month\n");
        // Line numbers count the lines of the file, not the records.
        QTest::newRow("line break inside quotes")
            << header + "\"JOHN\nJAMES\",,smith,July,14,1985\nann,,lee,June,31,1990\n"
            << QStringList{"2|Name: JOHN|JAMES  SMITH"}
            << QByteArray("velor-reading: line 4: Please Enter Correct Date Or Month !\n");
        QTest::newRow("text after a closing quote")
            << header + "\"john\"x,,smith,July,14,1985\nann,,lee,May,5,1990\n"
            << QStringList{"3|Name: ANN  LEE|Date of Birth: May 5, 1990"}
            << QByteArray("velor-reading: line 2: field 1 has text after its closing quote\n");
        QTest::newRow("quote never closed") << header + "ann,,lee,May,5,1990\n\"john,,smith,July,14,1985\n"
                                            << QStringList{"2|Name: ANN  LEE|Date of Birth: May 5, 1990"}
                                            << QByteArray("velor-reading: line 3: a quoted field is not closed "
                                                          "before the end of the input\n");
        QTest::newRow("not UTF-8") << header + "j\xF6rg,,smith,July,14,1985\n"
                                   << QStringList{} << QByteArray("velor-reading: line 2: field 1 is not UTF-8 text\n");
    }
    void csvShapes()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, read);
        QFETCH(QByteArray, err);
        const Run r = batch(csv, {"--with-document"});
        QStringList shown;
        for (const QJsonObject &line : jsonLines(r.out)) {
            const QStringList document = line.value("document").toString().split('\n');
            shown.append(QString::number(line.value("line").toInt()) + '|' + document.mid(0, 2).join('|'));
        }
        QCOMPARE(shown, read);
        const qsizetype refused = err.count('\n');
        const qsizetype rows = read.size() + refused;
        QCOMPARE(r.err, err + QStringLiteral("%1 %2: %3 read, %4 refused\n")
                                  .arg(rows)
                                  .arg(rows == 1 ? "row" : "rows")
                                  .arg(read.size())
                                  .arg(refused)
                                  .toUtf8());
        QCOMPARE(r.status, refused > 0 ? 1 : 0);
    }

    // Every kind of bad row is named with its line and skipped; the good
    // rows around it are read.
    void badRowsAreNamedAndSkipped()
    {
        const QByteArray csv = "id,first,last,month,day,year,today\n"
                               "a,john,smith,July,14,1985,\n"
                               "b,,smith,July,14,1985,\n"
                               "c,ann,lee,February,29,1901,\n"
                               "d," +
                               QByteArray(3700, 'I') +
                               ",lee,May,5,1950,\n"
                               "e,ann,lee,May,5,1990,2026/01/01\n"
                               "f,ann,lee,Mai,5,1990,\n"
                               "g,ann,lee,May,5,1990,2027-01-02\n";
        const Run r = batch(csv);
        QCOMPARE(r.status, 1);
        QCOMPARE(QString::fromUtf8(r.err),
                 QStringLiteral("velor-reading: line 3: Please Enter Your First Name\n"
                                "velor-reading: line 4: Please Enter Correct Date Or Month!\n"
                                "velor-reading: line 5: error 6: Overflow\n"
                                "velor-reading: line 6: the today column takes a date as YYYY-MM-DD, not "
                                "'2026/01/01'\n"
                                "velor-reading: line 7: Please Specify Your Birth Month\n"
                                "7 rows: 2 read, 5 refused\n"));
        const QList<QJsonObject> lines = jsonLines(r.out);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].value("line").toInt(), 2);
        QCOMPARE(lines[0].value("id").toString(), "a");
        QCOMPARE(lines[1].value("line").toInt(), 8);
        QCOMPARE(lines[1].value("id").toString(), "g");
        QVERIFY(!lines[0].contains("document"));
        // The row's own today is used.
        const Run single = run({"--first", "ann", "--last", "lee", "--month", "May", "--day", "5", "--year", "1990",
                                "--today", "2027-01-02", "--format", "json"});
        const QJsonObject labels = QJsonDocument::fromJson(single.out).object().value("labels").toObject();
        QCOMPARE(lines[1].value("labels").toObject(), labels);
        const Run usual = run({"--first", "ann", "--last", "lee", "--month", "May", "--day", "5", "--year", "1990",
                               "--today", "2026-12-07", "--format", "json"});
        QVERIFY(QJsonDocument::fromJson(usual.out).object().value("labels").toObject() != labels);
    }

    // 29 February only in the leap years of the Gregorian calendar.
    void twentyNinthOfFebruary()
    {
        const Run r = batch("first,last,month,day,year\n"
                            "ann,lee,February,29,1900\n"
                            "ann,lee,February,29,2000\n"
                            "ann,lee,February,29,2024\n"
                            "ann,lee,February,29,2100\n");
        QCOMPARE(QString::fromUtf8(r.err), QStringLiteral("velor-reading: line 2: Please Enter Correct Date Or Month!\n"
                                                          "velor-reading: line 5: Please Specify Your Birth Year\n"
                                                          "4 rows: 2 read, 2 refused\n"));
        QCOMPARE(r.status, 1);
        const QList<QJsonObject> lines = jsonLines(r.out);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].value("line").toInt(), 3);
        QCOMPARE(lines[1].value("line").toInt(), 4);
    }

    // What stops a batch before its first row: exit status 2, or 1 when the
    // output cannot be written, and no output.
    void unusableBatches_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QByteArray good = "first,last,month,day,year\njohn,smith,July,14,1985\n";
        QTest::newRow("missing file") << QStringList{"--batch", "/nonexistent/people.csv"} << QByteArray() << 2
                                      << "velor-reading: cannot read '/nonexistent/people.csv': No such file or "
                                         "directory.";
        QTest::newRow("a folder") << QStringList{"--batch", "/"} << QByteArray() << 2
                                  << "velor-reading: cannot read '/': Is a directory.";
        QTest::newRow("empty input") << QStringList{"--batch", "-"} << QByteArray() << 2
                                     << "velor-reading: 'standard input' has no header row";
        QTest::newRow("header without a year")
            << QStringList{"--batch", "-"} << QByteArray("first,last,month,day,born\n") << 2
            << "velor-reading: line 1: the header has no column 'year'";
        QTest::newRow("column named twice")
            << QStringList{"--batch", "-"} << QByteArray("first,last,month,day,year,First\n") << 2
            << "velor-reading: line 1: the header names the column 'first' twice";
        QTest::newRow("a person's option") << QStringList{"--batch", "-", "--first", "ann"} << good << 2
                                           << "velor-reading: --first does not go with --batch";
        QTest::newRow("jsonl into a folder")
            << QStringList{"--batch", "-", "--output-dir", "/tmp"} << good << 2
            << "velor-reading: jsonl goes to standard output or --output FILE, not --output-dir";
        QTest::newRow("pdf without a folder") << QStringList{"--batch", "-", "--format", "pdf"} << good << 2
                                              << "velor-reading: --batch writes pdf as one file per person: it "
                                                 "needs --output-dir DIR";
        QTest::newRow("jsonl without a batch")
            << QStringList{"--format", "jsonl"} << QByteArray() << 2 << "velor-reading: unknown format 'jsonl'";
        QTest::newRow("--jobs 0") << QStringList{"--batch", "-", "--jobs", "0"} << good << 2
                                  << "velor-reading: --jobs takes a number of rows, 1 or more, not '0'";
        QTest::newRow("output into a folder") << QStringList{"--batch", "-", "--output", "/"} << good << 1
                                              << "velor-reading: cannot write '/': It is a folder.";
        QTest::newRow("folder that is a file")
            << QStringList{"--batch", "-", "--format", "text", "--output-dir", goldenFolder + "smith.text"} << good << 1
            << "velor-reading: cannot write to '" + goldenFolder + "smith.text': It is not a folder.";
    }
    void unusableBatches()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, csv);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Run r = run(arguments, csv);
        QCOMPARE(r.status, status);
        QVERIFY2(QString::fromUtf8(r.err).startsWith(message), r.err.constData());
        QVERIFY(r.out.isEmpty());
    }

    // A batch row's labels and numbers are the single reading's, for each
    // of the recorded people; computed on several threads or one, the lines
    // come out the same, in the input's order.
    void rowsEqualSingleReadings()
    {
        const QByteArray csv = goldenCsv();
        const Run r = run({"--batch", "-", "--jobs", "3", "--with-document"}, csv);
        QCOMPARE(r.status, 0);
        const QList<Profile> profiles = goldenProfiles();
        QCOMPARE(r.err, QStringLiteral("%1 rows: %1 read, 0 refused\n").arg(profiles.size()).toUtf8());
        const QList<QJsonObject> lines = jsonLines(r.out);
        QCOMPARE(lines.size(), profiles.size());
        for (int i = 0; i < profiles.size(); ++i) {
            const QJsonObject single =
                QJsonDocument::fromJson(fileBytes(goldenFolder + profiles[i].name + ".json")).object();
            QCOMPARE(lines[i].value("line").toInt(), i + 2);
            QCOMPARE(lines[i].value("id").toString(), profiles[i].name);
            for (const char *member : {"labels", "numbers", "document"})
                QVERIFY2(lines[i].value(member) == single.value(member), qPrintable(profiles[i].name + ' ' + member));
        }
        QCOMPARE(run({"--batch", "-", "--jobs", "1", "--with-document"}, csv).out, r.out);
    }

    // One file per row, named by its line and names, holding what a single
    // reading writes.
    void filesPerRow_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        QTest::newRow("text") << "text"
                              << "txt";
        QTest::newRow("html") << "html"
                              << "html";
        QTest::newRow("json") << "json"
                              << "json";
    }
    void filesPerRow()
    {
        QFETCH(QString, format);
        QFETCH(QString, extension);
        QTemporaryDir dir;
        const QString folder = dir.filePath("readings"); // made by the batch
        const Run r = run({"--batch", "-", "--format", format, "--output-dir", folder}, goldenCsv());
        QCOMPARE(r.status, 0);
        const QList<Profile> profiles = goldenProfiles();
        QStringList expected;
        for (int i = 0; i < profiles.size(); ++i) {
            const Profile &p = profiles[i];
            const QString name = QStringLiteral("%1-%2-%3.%4")
                                     .arg(i + 2, 4, 10, QLatin1Char('0'))
                                     .arg(p.last.trimmed(), p.first.trimmed(), extension);
            expected.append(name);
            QCOMPARE(fileBytes(folder + '/' + name), fileBytes(goldenFolder + p.name + '.' + format));
        }
        expected.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), expected);
    }

    void pdfFilesAndUnsafeNames()
    {
        QTemporaryDir dir;
        const QByteArray csv = "first,last,month,day,year\n"
                               "\"a/b: c\",\"x*y?\"\"z\",May,5,1990\n";
        const Run r = run({"--batch", "-", "--format", "pdf", "--output-dir", dir.path()}, csv);
        QCOMPARE(r.status, 0);
        const QString name = QStringLiteral("0002-X_Y__Z-A_B__C.pdf");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QVERIFY(fileBytes(dir.filePath(name)).startsWith("%PDF-"));
    }

    // A row whose file cannot have its name is refused alone, and named:
    // the rows after it are read, on several threads, and the summary
    // counts the files there are. A name too long for a file name is cut
    // (by bytes, within the system's limit) and its row read.
    void oneRowsFileNameFails_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder at its name") << "folder" << false << "' already exists (--force replaces it)";
        QTest::newRow("a folder at its name, --force") << "folder" << true << "': It is not a regular file.";
        QTest::newRow("a link at its name, --force") << "link" << true << "': It is not a regular file.";
        QTest::newRow("a name of 300 bytes") << "long name" << false << "";
    }
    void oneRowsFileNameFails()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, force);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString cyrillic = QStringLiteral("A") + QString(150, QChar(0x0416));
        QByteArray csv = "first,last,month,day,year\n";
        for (int row = 0; row < 40; ++row)
            csv += (row == 20 && obstacle == "long name" ? cyrillic + ',' + cyrillic
                                                         : QStringLiteral("ann,lee%1").arg(row))
                       .toUtf8() +
                   ",May,5,1990\n";
        const QString blocked = dir.filePath("0022-LEE20-ANN.txt");
        if (obstacle == "folder")
            QVERIFY(QDir().mkpath(blocked + "/inside"));
        else if (obstacle == "link")
            QVERIFY(QFile::link(dir.filePath("elsewhere"), blocked));
        QStringList arguments{"--format", "text", "--output-dir", dir.path(), "--jobs", "3"};
        if (force)
            arguments << "--force";
        const Run r = batch(csv, arguments);
        const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        if (message.isEmpty()) {
            QCOMPARE(r.err, QByteArray("40 rows: 40 read, 0 refused\n"));
            QCOMPARE(r.status, 0);
            QCOMPARE(files.size(), 40);
            const QString cut = files.filter(QStringLiteral("0022-")).value(0);
            QVERIFY2(QFile::encodeName(cut).size() <= 255, qPrintable(cut));
            QVERIFY2(cut.startsWith("0022-A\u0416") && cut.endsWith("\u0416.txt"), qPrintable(cut));
        } else {
            QCOMPARE(QString::fromUtf8(r.err), "velor-reading: line 22: " + QString(force ? "cannot write '" : "'") +
                                                   blocked + message + "\n40 rows: 39 read, 1 refused\n");
            QCOMPARE(r.status, 1);
            QCOMPARE(files.size(), 39);
            QVERIFY(QFileInfo(blocked).isSymLink() || QFileInfo(blocked + "/inside").isDir());
        }
    }

    // A full disk stops the batch; the rows other workers had already
    // written are still counted: the summary counts the files there are.
    void summaryAfterAStop_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::newRow("one job") << 1;
        QTest::newRow("four jobs") << 4;
    }
    void summaryAfterAStop()
    {
        QFETCH(int, jobs);
        QTemporaryDir dir;
        // Row 40's reading, with its long middle name, is larger than the
        // disk takes.
        QByteArray csv = "first,middle,last,month,day,year\n";
        for (int row = 0; row < 200; ++row)
            csv += QStringLiteral("ann,%1,lee%2,May,5,1990\n")
                       .arg(row == 40 ? QString(20000, QChar(0x0416)) : QString())
                       .arg(row)
                       .toUtf8();
        const Run r = run({"--batch", "-", "--today", "2026-12-07", "--format", "text", "--output-dir", dir.path(),
                           "--jobs", QString::number(jobs)},
                          csv, 60000);
        QCOMPARE(r.status, 1);
        const QString err = QString::fromUtf8(r.err);
        QVERIFY2(err.startsWith("velor-reading: line 42: cannot write '" + dir.filePath("0042-LEE40-ANN.txt") +
                                "': File too large.\n"),
                 qPrintable(err));
        const qsizetype files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size();
        QVERIFY(files >= 40);
        QVERIFY2(err.endsWith(QStringLiteral(" rows: %1 read, 1 refused\n").arg(files)), qPrintable(err));
    }

    // Input that never ends a header or a row is given up with a message;
    // a row with a large field is refused and the batch goes on.
    void endlessInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("/dev/zero") << "/dev/zero" << 2
                                   << "velor-reading: line 1: the header runs on past 1048576 bytes (is it a CSV "
                                      "file?)\n";
        QTest::newRow("a row that never ends")
            << "endless" << 2
            << "velor-reading: line 2: the row runs on past 67108864 bytes: the rest of the input is not read (is a "
               "quote never closed?)\n0 rows: 0 read, 0 refused\n";
        QTest::newRow("a field of 10 MB") << "large field" << 1
                                          << "velor-reading: line 2: the row is longer than 1048576 bytes (is a quote "
                                             "never closed?)\n2 rows: 1 read, 1 refused\n";
    }
    void endlessInput()
    {
        QFETCH(QString, input);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = input;
        if (input == "endless") {
            // Sparse: the zeros take no room on the disk.
            path = dir.filePath("endless.csv");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("first,last,month,day,year\n");
            QVERIFY(file.resize((qint64(65) << 20) + 100));
        } else if (input == "large field") {
            path = dir.filePath("large.csv");
            writeFile(path, "first,last,month,day,year,note\nann,lee,May,5,1990,\"" + QByteArray(10 << 20, 'x') +
                                "\"\nbob,ray,May,5,1990,\n");
        }
        const Run r = run({"--batch", path, "--output", dir.filePath("lines.jsonl")});
        QCOMPARE(QString::fromUtf8(r.err), message);
        QCOMPARE(r.status, status);
    }

    // More jobs than the processors can run are capped, with a note.
    void tooManyJobs()
    {
        const Run r = batch("first,last,month,day,year\nann,lee,May,5,1990\n", {"--jobs", "100000"});
        QCOMPARE(r.status, 0);
        QVERIFY2(QRegularExpression(
                     "^velor-reading: --jobs 100000 is more than (1 processor|([2-9]|[1-9][0-9]+) processors) can "
                     "use: [0-9]+ rows are computed at once\n1 row: 1 read, 0 refused\n$")
                     .match(QString::fromUtf8(r.err))
                     .hasMatch(),
                 r.err.constData());
        QCOMPARE(jsonLines(r.out).size(), 1);
    }

    // A file already there is kept, and its row refused, unless --force.
    void existingFilesAreKept()
    {
        QTemporaryDir dir;
        const QByteArray csv = "first,last,month,day,year\njohn,smith,July,14,1985\nann,lee,May,5,1990\n";
        const QString taken = dir.filePath("0003-LEE-ANN.txt");
        writeFile(taken, "kept");
        const QStringList arguments{"--batch", "-", "--format", "text", "--output-dir", dir.path()};
        const Run r = run(arguments, csv);
        QCOMPARE(r.status, 1);
        QCOMPARE(QString::fromUtf8(r.err),
                 QStringLiteral("velor-reading: line 3: '%1' already exists (--force replaces it)\n"
                                "2 rows: 1 read, 1 refused\n")
                     .arg(taken));
        QCOMPARE(fileBytes(taken), QByteArray("kept"));
        QVERIFY(fileBytes(dir.filePath("0002-SMITH-JOHN.txt")).startsWith("Name: JOHN  SMITH"));

        const Run forced = run(arguments + QStringList{"--force"}, csv);
        QCOMPARE(forced.status, 0);
        QVERIFY(fileBytes(taken).startsWith("Name: ANN  LEE"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // Lines go out as they are made: each row's line arrives while the
    // input is still open.
    void linesGoOutAsRowsComeIn()
    {
        QProcess process;
        process.start(program(), {"--batch", "-", "--today", "2026-12-07"});
        QVERIFY(process.waitForStarted());
        process.write("first,last,month,day,year\n");
        for (int row = 0; row < 3; ++row) {
            process.write("ann,lee,May,5,1990\n");
            QByteArray line;
            while (!line.endsWith('\n') && process.waitForReadyRead(10000))
                line += process.readAllStandardOutput();
            QVERIFY2(line.startsWith(QStringLiteral("{\"line\":%1,").arg(row + 2).toUtf8()), line.constData());
        }
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardError(), QByteArray("3 rows: 3 read, 0 refused\n"));
    }

    // A batch that cannot finish writing leaves no output file, no part of
    // one, and an older file as it was.
    void failedWritesLeaveNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("jsonl to a file") << QStringList{"--output", "lines.jsonl"};
        QTest::newRow("files into a folder") << QStringList{"--format", "text", "--output-dir", "."};
    }
    void failedWritesLeaveNothing()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        writeFile(dir.filePath("lines.jsonl"), "old");
        QByteArray csv = "first,last,month,day,year\n";
        for (int i = 0; i < 20; ++i)
            csv += "ann,lee,May,5,1990\n";
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.setChildProcessModifier([] {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{20000, 20000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(program(), QStringList{"--batch", "-"} + arguments);
        process.write(csv);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.contains(": File too large.\n"), qPrintable(err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lines.jsonl"});
        QCOMPARE(fileBytes(dir.filePath("lines.jsonl")), QByteArray("old"));
    }

    // On a terminal, a line tells how far the batch is; it is taken away
    // before the summary.
    void progressOnATerminal()
    {
        int terminal = -1;
        int side = -1;
        QVERIFY(::openpty(&terminal, &side, nullptr, nullptr, nullptr) == 0);
        ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) | O_NONBLOCK);
        QTemporaryDir dir;
        QProcess process;
        process.setChildProcessModifier([side] { ::dup2(side, STDERR_FILENO); });
        process.start(program(), {"--batch", "-", "--output", dir.filePath("lines.jsonl")});
        QVERIFY(process.waitForStarted());
        ::close(side);
        QByteArray shown;
        auto readTerminal = [&] {
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(terminal, buffer, sizeof buffer)) > 0)
                shown.append(buffer, n);
        };
        // Rows come in one by one until the line shows (after half a
        // second): the next row goes as soon as the line has not come with
        // this one.
        process.write("first,last,month,day,year\n");
        int rows = 0;
        for (; rows < 40 && !shown.contains("rows/s"); ++rows) {
            process.write("ann,lee,May,5,1990\n");
            (void)QTest::qWaitFor(
                [&] {
                    readTerminal();
                    return shown.contains("rows/s");
                },
                250);
        }
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(10000));
        readTerminal();
        ::close(terminal);
        QVERIFY2(QRegularExpression(QStringLiteral("\r(1 row|([2-9]|[1-9][0-9]+) rows), [0-9]+ rows/s\x1b\\[K"))
                     .match(QString::fromUtf8(shown))
                     .hasMatch(),
                 shown.constData());
        const QByteArray summary = QStringLiteral("%1 rows: %1 read, 0 refused\r\n").arg(rows).toUtf8();
        QVERIFY2(shown.endsWith("\r\x1b[K" + summary), shown.constData());
    }
};

QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
