// velor-reading --forecast and --calendar, run as a user runs them, against
// the forecast the program computes.
#include "numerology/forecast.h"
#include "report/forecast_report.h"
#include "support/program_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace velor;

namespace
{

using Run = test::ProgramRun;

// Every test starts the installed velor-reading tool as a separate process, so each check covers
// argument parsing, exit status and the bytes written to stdout and stderr. With no options given,
// the run gets the defaults of test::ProgramOptions.
Run run(const QStringList &arguments, const test::ProgramOptions &options = {})
{
    return test::runProgram(test::toolPath(QStringLiteral("velor-reading")), arguments, options);
}

// Builds the command-line flags for a person in the order the tool reads them. The month goes out
// as a number, while day and year go out as the person's strings.
QStringList personArguments(const Person &person)
{
    QStringList arguments{
        "--first", person.firstName(), "--last", person.lastName(), "--month", QString::number(person.month()),
        "--day",   person.day(),       "--year", person.year()};
    // An empty middle name sends no --middle flag, so the tool sees the same arguments a user
    // would type for a two-name person.
    if (!person.middleName().isEmpty())
        arguments << "--middle" << person.middleName();
    return arguments;
}

// A single static Person is built on first use and shared by every test and data row. It is born
// on day "14" of month 7 in "1985" and has no middle name.
const Person &john()
{
    static const Person person("JOHN", "", "SMITH", "14", 7, "1985");
    return person;
}

// A parse error is only logged, and the object is still returned. An invalid document yields an
// empty object, so a bad output fails the comparisons that follow rather than stopping the run
// here.
QJsonObject parsed(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("%s", qPrintable(error.errorString()));
    return document.object();
}

// Place 0 means nothing of that kind is in force for the year, and the JSON gives null for it. Any
// other place becomes an object holding the place and its value.
QJsonValue inForce(int place, Number value)
{
    if (place == 0)
        return QJsonValue::Null;
    return QJsonObject{{"place", place}, {"value", value}};
}

// A transit without a letter is expected as a null letter, not an empty string.
QJsonObject transit(const Transit &t)
{
    return QJsonObject{{"letter", t.letter.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString(t.letter))},
                       {"value", t.value}};
}

// A year of the forecast as the JSON output is to give it.
QJsonObject expectedYear(const ForecastYear &row)
{
    // Each list of working lines is expected as a JSON array of strings, one entry per line, in
    // the same order.
    const auto lines = [](const QStringList &working) { return QJsonArray::fromStringList(working); };
    return QJsonObject{
        {"year", row.year},
        {"age", row.age},
        {"personal_year", row.personalYear},
        {"universal_year", row.universalYear},
        {"transits", QJsonObject{{"physical", transit(row.physical)},
                                 {"mental", transit(row.mental)},
                                 {"spiritual", transit(row.spiritual)}}},
        {"essence", row.essence},
        {"pinnacle", inForce(row.pinnacle, row.pinnacleValue)},
        {"challenge", inForce(row.challenge, row.challengeValue)},
        {"period", inForce(row.period, row.periodValue)},
        {"working", QJsonObject{{"personal_year", lines(row.personalYearWorking)},
                                {"universal_year", lines(row.universalYearWorking)},
                                {"essence", lines(row.essenceWorking)},
                                {"pinnacle", lines(row.pinnacleWorking)},
                                {"challenge", lines(row.challengeWorking)},
                                {"period", lines(row.periodWorking)}}},
    };
}

// Checks a JSON years array against the model. It expects one entry per year, both ends included,
// so 2026 to 2035 gives 10 entries.
void compareYears(const QJsonArray &years, const Person &person, int from, int to)
{
    QCOMPARE(years.size(), to - from + 1);
    for (int year = from; year <= to; ++year) {
        // Entry 0 is the first year asked for, so year 2028 of a range from 2026 sits at index 2.
        const QJsonObject got = years.at(year - from).toObject();
        const QJsonObject expected = expectedYear(forecastYear(person, year));
        // Whole objects are compared, and the first differing year fails with both objects printed
        // compactly, which shows which key went wrong.
        if (got != expected)
            QFAIL(qPrintable(QStringLiteral("year %1: %2\nexpected %3")
                                 .arg(year)
                                 .arg(QString::fromUtf8(QJsonDocument(got).toJson(QJsonDocument::Compact)),
                                      QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact)))));
    }
}

// Counts the page objects in a raw PDF. The character after "Page" must not be "s", which keeps
// the "/Pages" tree node out of the count.
int pageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // Latin-1 maps every byte to one character, so the binary streams in the PDF cannot stop the
    // scan.
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

class TestForecastCli : public QObject
{
    Q_OBJECT

private slots:
    // The JSON of a forecast holds the model's years, value for value and
    // line for line of the working.
    void forecastJsonIsTheModel_data()
    {
        QTest::addColumn<Person>("person");
        QTest::addColumn<QString>("years");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // A single year is given as one number, so from and to are equal and one entry is
        // expected.
        QTest::newRow("one year") << john() << "2026" << 2026 << 2026;
        QTest::newRow("three names, ten years")
            << Person("THOMAS", "CRUISE", "MAPOTHER", "3", 7, "1962") << "2026-2035" << 2026 << 2035;
        // 2000 through 2099 is 100 years, the largest range the tool accepts; the refusals include
        // 2000-2100 as one year too many.
        QTest::newRow("a master Life Path, the most years")
            << Person("ANNA", "MARIE", "LUND", "7", 2, "2000") << "2000-2099" << 2000 << 2099;
        // John is born in 1985, so 1983 and 1984 come before his birth year while 1985 to 1987 do
        // not.
        QTest::newRow("from before the birth year") << john() << "1983-1987" << 1983 << 1987;
    }
    void forecastJsonIsTheModel()
    {
        QFETCH(Person, person);
        QFETCH(QString, years);
        QFETCH(int, from);
        QFETCH(int, to);
        const Run r = run(personArguments(person) + QStringList{"--forecast", years, "--format", "json"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        const QJsonObject root = parsed(r.out);
        QCOMPARE(root.value("schema").toInt(), 2);
        QCOMPARE(root.value("kind").toString(), QStringLiteral("forecast"));
        // The middle key is expected even when the name is empty. The birth date is given in ISO
        // form, which is 1985-07-14 for John.
        QCOMPARE(
            root.value("person").toObject(),
            (QJsonObject{{"first", person.firstName()},
                         {"middle", person.middleName()},
                         {"last", person.lastName()},
                         {"date_of_birth",
                          QDate(person.year().toInt(), person.month(), person.day().toInt()).toString(Qt::ISODate)}}));
        // Years before the birth year are given, with a note saying what
        // they hold.
        QCOMPARE(root.contains("note"), from < person.year().toInt());
        compareYears(root.value("years").toArray(), person, from, to);
    }

    // The calendar's days, as the model gives them, with their keywords.
    void calendarJsonIsTheModel()
    {
        const Run r = run(personArguments(john()) + QStringList{"--calendar", "2028-02", "--format", "json"});
        QCOMPARE(r.status, 0);
        const QJsonObject root = parsed(r.out);
        QCOMPARE(root.value("kind").toString(), QStringLiteral("calendar"));
        QCOMPARE(root.value("year").toInt(), 2028);
        QCOMPARE(root.value("month").toInt(), 2);
        const QJsonArray days = root.value("days").toArray();
        const QList<CalendarDay> expected = calendar(john(), 2028, 2);
        // February 2028 has 29 days because 2028 is a leap year, so the array must hold 29 days
        // and not 28.
        QCOMPARE(days.size(), 29);
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QJsonObject day = days.at(i).toObject();
            QCOMPARE(day.value("date").toString(), expected[i].date.toString(Qt::ISODate));
            QCOMPARE(day.value("personal_day").toInt(), expected[i].personalDay);
            QCOMPARE(day.value("keyword").toString(), personalDayKeyword(expected[i].personalDay));
        }
    }

    // Each format says what it is: the same forecast, the same month.
    void formats_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("starts");
        QTest::addColumn<QByteArray>("holds");
        QTest::newRow("forecast as text")
            << QStringList{"--forecast", "2026-2027"}
            << QByteArray("Forecast of JOHN SMITH\nDate of Birth: July 14, 1985\n") << QByteArray("\n2027, age 42\n");
        QTest::newRow("forecast as html") << QStringList{"--forecast", "2026-2027", "--format", "html"}
                                          << QByteArray("<!DOCTYPE HTML") << QByteArray("Physical Transit: O (6)");
        QTest::newRow("forecast with the working")
            << QStringList{"--forecast", "2026", "--working"} << QByteArray("Forecast of JOHN SMITH\n")
            << QByteArray("How it was calculated\nToday is taken as 2026-01-01\n");
        QTest::newRow("calendar as text") << QStringList{"--calendar", "2026-03"}
                                          << QByteArray("Calendar of JOHN SMITH\n") << QByteArray("March 2026");
        QTest::newRow("calendar as html") << QStringList{"--calendar", "2026-03", "--format", "html"}
                                          << QByteArray("<!DOCTYPE HTML") << QByteArray("Personal Day 8, Take charge");
    }
    void formats()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, starts);
        QFETCH(QByteArray, holds);
        // --today fixes the date the tool treats as today, so the expected texts do not depend on
        // when the test runs.
        const Run r = run(personArguments(john()) + QStringList{"--today", "2026-03-09"} + arguments);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        // When the start does not match, the failure shows the first 200 bytes of the output.
        QVERIFY2(r.out.startsWith(starts), r.out.left(200).constData());
        QVERIFY(r.out.contains(holds));
    }

    // The forecast's PDF has its years on pages; the calendar's is one page.
    void pdfFiles_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("minPages");
        QTest::addColumn<int>("maxPages");
        // Ten years must fill at least one page each, and the test allows up to 40 pages in all.
        QTest::newRow("forecast, ten years") << QStringList{"--forecast", "2026-2035"} << 10 << 40;
        QTest::newRow("calendar") << QStringList{"--calendar", "2026-03"} << 1 << 1;
    }
    void pdfFiles()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, minPages);
        QFETCH(int, maxPages);
        // The temporary directory and the PDF inside it are removed when dir goes out of scope at
        // the end of the test.
        QTemporaryDir dir;
        const QString path = dir.filePath("out.pdf");
        const Run r = run(personArguments(john()) + arguments + QStringList{"--format", "pdf", "--output", path});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // The count is the failure message, so a wrong page total is shown as a number.
        QVERIFY2(pageCount(pdf) >= minPages && pageCount(pdf) <= maxPages, QByteArray::number(pageCount(pdf)));
    }

    // A calendar page that cannot be written whole (a full disk) is
    // reported, and the file that was there is kept.
    void calendarPdfOnAFullDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("calendar.pdf");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        const Run r =
            run(personArguments(john()) + QStringList{"--calendar", "2026-03", "--format", "pdf", "--output", path},
                {.fileSizeLimit = 4096});
        // Status 1 marks a failed run, while refused arguments give status 2.
        QCOMPARE(r.status, 1);
        QCOMPARE(QString::fromUtf8(r.err),
                 QStringLiteral("velor-reading: cannot write '%1': File too large.\n").arg(path));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        // Only calendar.pdf may be in the directory, hidden files included, so no partial or
        // temporary file may be left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"calendar.pdf"});
    }

    // What is refused, with the tool's usage status and a message that
    // says why; nothing is written.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("range backwards") << QStringList{"--forecast", "2030-2026"}
                                         << "--forecast 2030-2026: The last year, 2026, comes before the first, 2030.";
        // 2000 through 2100 is 101 years, one more than a forecast may cover.
        QTest::newRow("101 years") << QStringList{"--forecast", "2000-2100"}
                                   << "--forecast 2000-2100: A forecast covers at most 100 years.";
        QTest::newRow("year 0") << QStringList{"--forecast", "0"}
                                << "--forecast 0: The years of a forecast run from 1 to 9999.";
        QTest::newRow("year 10000") << QStringList{"--forecast", "9990-10000"}
                                    << "--forecast 9990-10000: The years of a forecast run from 1 to 9999.";
        // A number too long for an int still gets the range message and not the "takes a year"
        // message.
        QTest::newRow("a number too long for a year")
            << QStringList{"--forecast", "99999999999999999999999"}
            << "--forecast 99999999999999999999999: The years of a forecast run from 1 to 9999.";
        QTest::newRow("no year") << QStringList{"--forecast", "next"}
                                 << "--forecast takes a year (2026) or a first and a last year (2026-2035), not 'next'";
        QTest::newRow("open range") << QStringList{"--forecast", "2026-"}
                                    << "--forecast takes a year (2026) or a first and a last year (2026-2035), not "
                                       "'2026-'";
        QTest::newRow("month 13") << QStringList{"--calendar", "2026-13"}
                                  << "--calendar takes a month as YYYY-MM (2026-03), a year from 0001 to 9999 and a "
                                     "month from 01 to 12, not '2026-13'";
        QTest::newRow("year 0000") << QStringList{"--calendar", "0000-05"}
                                   << "--calendar takes a month as YYYY-MM (2026-03), a year from 0001 to 9999 and a "
                                      "month from 01 to 12, not '0000-05'";
        // The month needs two digits, so "3" is refused where "03" is accepted.
        QTest::newRow("one-digit month") << QStringList{"--calendar", "2026-3"}
                                         << "--calendar takes a month as YYYY-MM (2026-03), a year from 0001 to 9999 "
                                            "and a month from 01 to 12, not '2026-3'";
        QTest::newRow("both") << QStringList{"--forecast", "2026", "--calendar", "2026-03"}
                              << "--forecast and --calendar do not go together: ask for one of them";
        QTest::newRow("forecast as svg") << QStringList{"--forecast", "2026", "--format", "svg"}
                                         << "--forecast is written as text, html, json or pdf, not svg";
        QTest::newRow("calendar with the chart") << QStringList{"--calendar", "2026-03", "--chart", "x.svg"}
                                                 << "--chart draws the reading's chart: it does not go with --calendar";
        QTest::newRow("calendar in a batch")
            << QStringList{"--calendar", "2026-03", "--batch", "people.csv"} << "--calendar does not go with --batch";
        QTest::newRow("pdf without a file")
            << QStringList{"--forecast", "2026", "--format", "pdf"} << "the pdf format needs --output FILE";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // A batch names no person on the command line.
        const QStringList person = arguments.contains("--batch") ? QStringList() : personArguments(john());
        const Run r = run(person + arguments);
        // A refusal gives status 2 and writes nothing to stdout; only the message and the --help
        // hint go to stderr.
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(QString::fromUtf8(r.err),
                 QStringLiteral("velor-reading: %1\nTry 'velor-reading --help'.\n").arg(message));
    }

    // In a batch, --forecast gives every row's forecast: as lines of JSON,
    // or as one file per person holding what the single command writes.
    void batchForecasts()
    {
        QTemporaryDir dir;
        const QByteArray csv = "id,first,middle,last,month,day,year\n"
                               "a,JOHN,,SMITH,7,14,1985\n"
                               "b,THOMAS,CRUISE,MAPOTHER,July,3,1962\n"
                               "c,NOBODY,,,13,40,1800\n";
        // Only rows a and b are expected in the output, in file order, so people[i] matches output
        // row i.
        const Person people[] = {john(), Person("THOMAS", "CRUISE", "MAPOTHER", "3", 7, "1962")};

        // "-" makes the batch read the CSV from standard input, which here is the csv text.
        const Run lines = run({"--batch", "-", "--forecast", "2026-2028"}, {.input = csv});
        QCOMPARE(lines.status, 1); // the third row is refused
        QVERIFY2(lines.err.startsWith("velor-reading: line 4: "), lines.err.constData());
        // Each accepted row is one line of JSON, so splitting on newlines gives one object per
        // person.
        const QList<QByteArray> rows = lines.out.trimmed().split('\n');
        QCOMPARE(rows.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QJsonObject row = parsed(rows[i]);
            QCOMPARE(row.value("line").toInt(), i + 2);
            QCOMPARE(row.value("id").toString(), QString(QLatin1Char('a' + i)));
            QCOMPARE(row.value("kind").toString(), QStringLiteral("forecast"));
            QCOMPARE(row.value("person").toObject().value("last").toString(), people[i].lastName());
            compareYears(row.value("years").toArray(), people[i], 2026, 2028);
        }

        const Run files =
            run({"--batch", "-", "--forecast", "2026-2028", "--format", "text", "--output-dir", dir.path()},
                {.input = csv});
        QCOMPARE(files.status, 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{"0002-SMITH-JOHN.txt", "0003-MAPOTHER-THOMAS.txt"}));
        QFile first(dir.filePath("0003-MAPOTHER-THOMAS.txt"));
        QVERIFY(first.open(QIODevice::ReadOnly));
        // The batch file must be byte for byte what the single command writes to stdout for the
        // same person and years.
        QCOMPARE(first.readAll(), run(personArguments(people[1]) + QStringList{"--forecast", "2026-2028"}).out);
    }
};

// The tests start processes and read files only, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestForecastCli)
#include "tst_forecast_cli.moc"
