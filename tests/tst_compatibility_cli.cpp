// velor-reading's compatibility reading, run as a user runs it: the same
// numbers as the model, from the options, from a saved reading and from a
// batch row; the JSON's shape; the refusals; each format.
#include "numerology/compatibility.h"
#include "report/saved_reading.h"
#include "support/program_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace velor;
using velor::test::ProgramRun;

namespace
{

// Passed to the tool as --today and to the in-process model, so both compute for the same day.
const QDate kToday(2026, 7, 2);

// Runs the built velor-reading tool with the given arguments and standard input bytes, leaving
// platform empty.
ProgramRun run(const QStringList &arguments, const QByteArray &input = {})
{
    return velor::test::runProgram(velor::test::toolPath(QStringLiteral("velor-reading")), arguments,
                                   {.input = input, .platform = QString()});
}

// One person as typed into the tool: names in mixed case, and a month that may be a name ("July")
// or a number ("7").
struct Named {
    QString first, middle, last, month, day, year;
    // As the entry form makes it: the names typed in upper case.
    Person person() const { return {first.toUpper(), middle.toUpper(), last.toUpper(), day, month, year}; }
    // Flag and value pairs. "--partner-" turns them into the partner's options. An empty middle
    // name is still passed, as an empty argument after --middle.
    QStringList options(const QString &prefix = QStringLiteral("--")) const
    {
        return {prefix + "first", first, prefix + "middle", middle, prefix + "last", last,
                prefix + "month", month, prefix + "day",    day,    prefix + "year", year};
    }
    // Columns in the order of the batch header's person and partner groups. Nothing is quoted, so
    // a comma inside a field would shift every column after it.
    QString csv() const { return QStringList{first, middle, last, month, day, year}.join(QLatin1Char(',')); }
};

// pairs_data picks these people by their place in the array at the top of
// commandLineMatchesTheModel: mapother 0, smith 1, lee 2, tsk 3.
const Named mapother{"Thomas", "Cruise", "Mapother", "July", "3", "1962"};
const Named smith{"John", "", "Smith", "7", "14", "1985"};
const Named lee{"Anna", "", "Lee", "April", "5", "1982"}; // Life Path 11
const Named tsk{"Brr", "", "Tsk", "1", "1", "2000"};      // Soul Urge 0

// The first person's plain options, then the partner's prefixed ones, then the fixed --today, with
// extra options such as the format last.
QStringList pairOptions(const Named &a, const Named &b, const QStringList &more = {})
{
    return a.options() + b.options(QStringLiteral("--partner-")) +
           QStringList{"--today", kToday.toString(Qt::ISODate)} + more;
}

// A parse error calls qFatal, which stops the whole test run rather than failing one row. A
// top-level JSON array would come back as an empty object.
QJsonObject jsonOf(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("not JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

// Lets the model's QStringList working be compared with JSON array members directly.
QJsonArray linesOf(const QStringList &lines)
{
    return QJsonArray::fromStringList(lines);
}

// Whether the members of a compatibility reading hold the model's numbers.
void compareWithModel(const QJsonObject &json, const Compatibility &c)
{
    // schema and kind mark a pair reading. An ordinary reading in a batch has no kind, as
    // batchRowsMatchTheModel checks.
    QCOMPARE(json.value("schema").toInt(), 2);
    QCOMPARE(json.value("kind").toString(), QStringLiteral("compatibility"));
    const QJsonArray people = json.value("people").toArray();
    QCOMPARE(people.size(), 2);
    QCOMPARE(people[0].toObject().value("name").toString(), c.a.person.DisplayName());
    QCOMPARE(people[1].toObject().value("name").toString(), c.b.person.DisplayName());
    const QJsonArray pairs = json.value("pairs").toArray();
    QCOMPARE(pairs.size(), kPairCount);
    for (const PairInfo &info : pairTable()) {
        // The JSON pairs are looked up by int(info.id), so their order in the output must follow
        // PairId order.
        const QJsonObject pair = pairs[int(info.id)].toObject();
        const PairScore &model = c.pair(info.id);
        QCOMPARE(pair.value("id").toString(), QLatin1String(info.key));
        QCOMPARE(pair.value("values").toArray(), (QJsonArray{model.a, model.b}));
        // Indexed by int(*model.relation), which needs the enum ordered Natural, Compatible,
        // Challenging.
        const char *const relations[] = {"natural", "compatible", "challenging"};
        if (model.relation)
            QCOMPARE(pair.value("relation").toString(), QLatin1String(relations[int(*model.relation)]));
        else
            QVERIFY(pair.value("relation").isNull());
        QCOMPARE(pair.value("score").toInt(), model.score);
        QCOMPARE(pair.value("working").toArray(), linesOf(model.working));
    }
    // The relationship number and its working are checked whole, along with the score working.
    QCOMPARE(json.value("relationship_number").toInt(), c.relationshipNumber);
    QCOMPARE(json.value("relationship_working").toArray(), linesOf(c.relationshipWorking));
    QCOMPARE(json.value("score").toInt(), c.score);
    QCOMPARE(json.value("score_working").toArray(), linesOf(c.scoreWorking));
}

} // namespace

class TestCompatibilityCli : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds indices into the people array. "a master Life Path" puts lee first and "a
    // Soul Urge of 0" puts tsk first, so both cases come up from the first person's side.
    void pairs_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("Mapother and Smith") << 0 << 1;
        QTest::newRow("a master Life Path") << 2 << 0;
        QTest::newRow("a Soul Urge of 0") << 3 << 1;
    }
    // The same rows drive this test and batchRowsMatchTheModel is left to its own fixed rows.
    void commandLineMatchesTheModel_data() { pairs_data(); }
    void commandLineMatchesTheModel()
    {
        const Named people[] = {mapother, smith, lee, tsk};
        QFETCH(int, a);
        QFETCH(int, b);
        const ProgramRun r = run(pairOptions(people[a], people[b], {"--format", "json"}));
        // On failure the tool's stderr is shown as the message.
        QVERIFY2(r.status == 0, r.err.constData());
        const QJsonObject json = jsonOf(r.out);
        // The model gets the names upper-cased by Named::person while the tool got them in mixed
        // case, so the display names match only if the tool upper-cases them the same way.
        compareWithModel(json, compare(people[a].person(), people[b].person(), kToday));
        QVERIFY(json.value("document").toString().contains(QLatin1String("Compatibility Reading")));

        // Each person is the single reading's labels and numbers.
        for (int i : {0, 1}) {
            const Named &who = people[i == 0 ? a : b];
            const ProgramRun single =
                run(who.options() + QStringList{"--today", kToday.toString(Qt::ISODate), "--format", "json"});
            const QJsonObject person = json.value("people").toArray()[i].toObject();
            QCOMPARE(person.value("numbers"), jsonOf(single.out).value("numbers"));
            QCOMPARE(person.value("labels"), jsonOf(single.out).value("labels"));
        }
    }

    // The same pairs from a batch: a row with the partner columns filled is
    // a pair with the same members; a row with them empty is an ordinary
    // reading; a row with a bad partner is refused as a bad row is.
    void batchRowsMatchTheModel()
    {
        const QByteArray csv = "id,first,middle,last,month,day,year,partner_first,partner_middle,partner_last,"
                               "partner_month,partner_day,partner_year,today\n" +
                               ("p1," + mapother.csv() + "," + smith.csv() + ",2026-07-02\n").toUtf8() +
                               ("p2," + lee.csv() + "," + mapother.csv() + ",2026-07-02\n").toUtf8() +
                               ("alone," + smith.csv() + ",,,,,,,2026-07-02\n").toUtf8() +
                               ("bad," + smith.csv() + ",Jane,,Doe,Smarch,1,1990,2026-07-02\n").toUtf8();
        // "-" makes the batch read from standard input, which here is the CSV bytes.
        const ProgramRun r = run({"--batch", "-"}, csv);
        // Exit status 1: some rows were read and one was refused. A refused command line exits
        // with 2, as refusals checks.
        QCOMPARE(r.status, 1);
        // The error names the file line, counting the header, and says the fault is the partner's.
        QVERIFY2(r.err.contains("line 5: the partner: "), r.err.constData());
        QVERIFY2(r.err.contains("4 rows: 3 read, 1 refused"), r.err.constData());
        // One JSON object per line for each row read. The refused row writes nothing to standard
        // output, so three lines remain.
        const QList<QByteArray> lines = r.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        const QJsonObject first = jsonOf(lines[0]);
        QCOMPARE(first.value("id").toString(), QStringLiteral("p1"));
        QCOMPARE(first.value("line").toInt(), 2);
        compareWithModel(first, compare(mapother.person(), smith.person(), kToday));
        compareWithModel(jsonOf(lines[1]), compare(lee.person(), mapother.person(), kToday));
        // The same members as the command line's JSON, the document aside.
        QJsonObject single = jsonOf(run(pairOptions(mapother, smith, {"--format", "json"})).out);
        single.remove("document");
        QJsonObject line = first;
        line.remove("id");
        line.remove("line");
        QCOMPARE(line, single);
        const QJsonObject alone = jsonOf(lines[2]);
        // A row with empty partner columns is an ordinary reading: it has numbers and no kind.
        QVERIFY(!alone.contains("kind"));
        QVERIFY(alone.contains("numbers"));
    }

    // A partner from a saved reading is the same partner as by the options.
    void partnerFromASavedReading()
    {
        // The directory and the saved file are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath("smith.num");
        // WriteSavedReading returns an empty string when it succeeds.
        QVERIFY(WriteSavedReading(path, smith.person()).isEmpty());
        const ProgramRun fromFile =
            run(mapother.options() + QStringList{"--partner", path, "--today", "2026-07-02", "--format", "json"});
        QVERIFY2(fromFile.status == 0, fromFile.err.constData());
        // The whole standard output must be the same, document text included, whichever way the
        // partner was given.
        QCOMPARE(fromFile.out, run(pairOptions(mapother, smith, {"--format", "json"})).out);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("file"); // the --partner file's bytes, when the row has one
        QTest::addColumn<QString>("message");
        const QStringList today{"--today", "2026-07-02"};
        // The message lists the missing partner options in the order month, day, year.
        QTest::newRow("a partner given in part")
            << mapother.options() + QStringList{"--partner-first", "John", "--partner-last", "Smith"} << QByteArray()
            << "the partner is given only in part: --partner-month, --partner-day, --partner-year missing";
        // x.num need not exist: the expected message is the one about giving the partner in two
        // ways.
        QTest::newRow("both forms") << pairOptions(mapother, smith, {"--partner", "x.num"}) << QByteArray()
                                    << "give the partner either with --partner FILE or with the --partner- options";
        // A month of 13 is refused. Only the start of the message, which puts the fault on the
        // partner, is matched.
        QTest::newRow("a bad partner month")
            << mapother.options() + QStringList{"--partner-first", "John", "--partner-last", "Smith",
                                                "--partner-month", "13",   "--partner-day",  "1",
                                                "--partner-year",  "1990"}
            << QByteArray() << "velor-reading: the partner: ";
        QTest::newRow("a partner file that is missing")
            << mapother.options() + QStringList{"--partner", "/nonexistent/smith.num"} << QByteArray()
            << "cannot read the partner's saved reading '/nonexistent/smith.num'";
        // "@" stands for the path of the temporary file that refusals writes from the row's bytes.
        // Here that file is empty.
        QTest::newRow("an empty partner file") << mapother.options() + QStringList{"--partner", "@"} << QByteArray("")
                                               << "is not a saved reading that can be opened";
        // The length is given as 11 because the bytes hold NULs, which would cut a C string short.
        QTest::newRow("a partner file that is no reading")
            << mapother.options() + QStringList{"--partner", "@"} << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)
            << "is not a saved reading that can be opened";
        // Partner options and --batch cannot be combined. The row still fails when no batch input
        // is supplied.
        QTest::newRow("a partner option with a batch") << QStringList{"--batch", "-", "--partner-first", "John"}
                                                       << QByteArray() << "--partner-first does not go with --batch";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("partner.num");
        // Only the first "@" is replaced. arguments is this slot's own copy, so it may be changed.
        if (arguments.contains("@")) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
            out.close();
            arguments.replace(arguments.indexOf("@"), path);
        }
        const ProgramRun r = run(arguments);
        // Each refusal exits with 2 and writes nothing to standard output.
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        // The message only has to appear somewhere in stderr, which allows a prefix such as the
        // program name.
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    }

    // Every format: the pair chart where the reading's chart would be.
    void formats()
    {
        QTemporaryDir dir;
        // With --working, the plain text must hold every score and relationship working line.
        const ProgramRun text = run(pairOptions(mapother, smith, {"--working"}));
        QCOMPARE(text.status, 0);
        const QString words = QString::fromUtf8(text.out);
        QVERIFY(words.startsWith(QLatin1String("Compatibility chart of THOMAS CRUISE MAPOTHER")));
        const Compatibility c = compare(mapother.person(), smith.person(), kToday);
        for (const QString &line : c.scoreWorking + c.relationshipWorking)
            QVERIFY2(words.contains(line), qPrintable(line));
        // Without --working, the last score working line (the division) must be absent.
        QVERIFY(!run(pairOptions(mapother, smith)).out.contains(c.scoreWorking.constLast().toUtf8()));

        const ProgramRun html = run(pairOptions(mapother, smith, {"--format", "html"}));
        QCOMPARE(html.status, 0);
        // The HTML holds exactly one SVG, the pair chart. Its title has a different wording from
        // the chart's.
        QCOMPARE(html.out.count("<svg"), 1);
        QVERIFY(html.out.contains("Numerology reading of THOMAS CRUISE MAPOTHER and JOHN SMITH"));

        const ProgramRun svg = run(pairOptions(mapother, smith, {"--format", "svg"}));
        QCOMPARE(svg.status, 0);
        QVERIFY(svg.out.contains("<title>Compatibility chart of THOMAS CRUISE MAPOTHER and JOHN SMITH</title>"));
        // --chart - writes the chart to standard output, byte for byte the same as --format svg.
        QCOMPARE(run(pairOptions(mapother, smith, {"--chart", "-"})).out, svg.out);

        const QString pdf = dir.filePath("pair.pdf");
        const ProgramRun printed = run(pairOptions(mapother, smith, {"--format", "pdf", "--output", pdf}));
        QCOMPARE(printed.status, 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF file begins with the five bytes "%PDF-".
        QVERIFY(file.read(5) == "%PDF-");
    }
};

// Creates no GUI application object, since the tool is run as a separate program.
QTEST_GUILESS_MAIN(TestCompatibilityCli)
#include "tst_compatibility_cli.moc"
