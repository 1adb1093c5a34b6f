// The compatibility reading as a document and the pair chart: every fact of
// the comparison in the document and in the chart's words and drawing, the
// timelines on one calendar axis, and each output that writes the chart.
#include "numerology/compatibility.h"
#include "report/compatibility_chart.h"
#include "report/compatibility_report.h"
#include "report/report_outputs.h"
#include "report/report_pdf.h"
#include "report/text_document.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>

using namespace velor;

namespace
{

// Names are decoded as UTF-8 so accented capitals survive, while day and year are ASCII digits.
// The month is an int, and Person takes it after the day.
Person person(const char *first, const char *middle, const char *last, int month, const char *day, const char *year)
{
    return Person(QString::fromUtf8(first), QString::fromUtf8(middle), QString::fromUtf8(last),
                  QString::fromLatin1(day), month, QString::fromLatin1(year));
}

// The same day as the command-line tests, so the personal years agree.
const QDate kToday(2026, 7, 2);

// The SVG's text elements, and its description.
struct SvgParts {
    QStringList texts;
    QString description;
};

// Walks the SVG's XML tokens, reading the contents of each text or desc element. A malformed
// document stops the whole run through qFatal.
SvgParts svgParts(const QByteArray &svg)
{
    SvgParts parts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // Only start tags matter. Text, end tags and other tokens are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("text"))
            parts.texts.append(xml.readElementText());
        else if (xml.name() == QLatin1String("desc"))
            parts.description = xml.readElementText();
    }
    if (xml.hasError())
        qFatal("the SVG is not well formed: %s", qPrintable(xml.errorString()));
    return parts;
}

// Counts page objects. Each pattern requires a delimiter after "/Type /Page", so "/Type /Pages",
// which marks the page tree, is not counted.
int pdfPages(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ") +
               pdf.count("/Type /Page/") + pdf.count("/Type /Page>"));
}

} // namespace

class TestCompatibilityReport : public QObject
{
    Q_OBJECT

private slots:
    // These three rows feed both fact tests.
    void pairs_data();
    void documentHoldsEveryFact_data() { pairs_data(); }
    void documentHoldsEveryFact();
    void chartHoldsEveryFact_data() { pairs_data(); }
    void chartHoldsEveryFact();
    void everyOutputWritesThePairChart();
};

void TestCompatibilityReport::pairs_data()
{
    // Person is a column type, so it must be known to QMetaType.
    QTest::addColumn<Person>("a");
    QTest::addColumn<Person>("b");
    QTest::newRow("two people born 23 years apart")
        << person("THOMAS", "CRUISE", "MAPOTHER", 7, "3", "1962") << person("JOHN", "", "SMITH", 7, "14", "1985");
    // Life Path 11 meets as 2.
    QTest::newRow("a master Life Path") << person("ANNA", "", "LEE", 4, "5", "1982")
                                        << person("MARK", "", "STONE", 2, "9", "1963");
    // A first and last name without vowels: Soul Urge 0, no relation.
    QTest::newRow("a Soul Urge of 0") << person("BRR", "", "TSK", 1, "1", "2000")
                                      << person("JOHN", "", "SMITH", 7, "14", "1985");
}

// Runs once without working and once with it. Facts and pair lines must appear in both, and
// working lines only in the second.
void TestCompatibilityReport::documentHoldsEveryFact()
{
    QFETCH(Person, a);
    QFETCH(Person, b);
    const Compatibility c = compare(a, b, kToday);
    RenderOptions options;
    options.makerSite = QStringLiteral("Velor");
    for (const bool working : {false, true}) {
        options.working = working;
        const ReportDocument document = compatibilityDocument(c, options);
        QVERIFY(document.caption.contains(a.DisplayName()));
        QVERIFY(document.caption.contains(b.DisplayName()));
        const QString text = reportText(document);
        // Each person's name and birth date must be written together in one line.
        for (const Person &p : {a, b}) {
            QVERIFY2(text.contains(p.DisplayName() + QStringLiteral(", born ") + p.BirthDate()),
                     qPrintable(p.DisplayName()));
        }
        for (const PairInfo &info : pairTable()) {
            const PairScore &pair = c.pair(info.id);
            // Picks the pair's English name by PairId order and passes it through translation in
            // the "Compatibility" context, as the document is expected to.
            const QString name = QCoreApplication::translate("Compatibility", [&] {
                return std::array{"Life Path", "Destiny", "Soul Urge", "Inner Dreams", "Birthday"}[int(info.id)];
            }());
            // A pair with a relation shows its relation, score and weight. A pair without one,
            // such as a Soul Urge of 0, shows only its two values.
            const QString line = pair.relation
                                     ? QStringLiteral("%1: %2 and %3, %4, score %5 (weight %6%)")
                                           .arg(name)
                                           .arg(pair.a)
                                           .arg(pair.b)
                                           .arg(relationName(*pair.relation))
                                           .arg(pair.score)
                                           .arg(info.weight)
                                     : QStringLiteral("%1: %2 and %3, no relation").arg(name).arg(pair.a).arg(pair.b);
            QVERIFY2(text.contains(line), qPrintable(line));
            // Its last line weighs the pair: only in the working.
            QCOMPARE(text.contains(pair.working.constLast()), working);
        }
        QVERIFY(text.contains(QStringLiteral("Your Relationship Number is: %1").arg(c.relationshipNumber)));
        // The relationship and score working steps appear exactly when working is on.
        for (const QString &step : c.relationshipWorking + c.scoreWorking)
            QCOMPARE(text.contains(step), working);
        QVERIFY(text.contains(QStringLiteral("%1: Personal Year %2").arg(a.DisplayName()).arg(c.a.personalYear)));
        QVERIFY(text.contains(QStringLiteral("%1: Personal Year %2").arg(b.DisplayName()).arg(c.b.personalYear)));
        QVERIFY(text.contains(QStringLiteral("Overall score: %1 of 100, %2").arg(c.score).arg(bandName(c.band()))));
    }
}

void TestCompatibilityReport::chartHoldsEveryFact()
{
    QFETCH(Person, a);
    QFETCH(Person, b);
    const Compatibility c = compare(a, b, kToday);
    const CompatibilityChart chart = compatibilityChartOf(c);
    const QStringList description = compatibilityChartDescription(chart);
    // Makes the master row fail if neither Life Path is above 9, which would mean the row had
    // stopped testing masters.
    QVERIFY(c.a.lifePath > 9 || c.b.lifePath > 9 || QByteArray(QTest::currentDataTag()) != "a master Life Path");
    const QString words = description.join(QLatin1Char('\n'));
    const SvgParts svg = svgParts(compatibilityChartSvg(chart));
    // The SVG's <desc> is the chart description, one line after another separated by newlines.
    QCOMPARE(svg.description, words);

    // The timelines: each person's spans at that person's years of age
    // counted from the year of birth.
    for (int i = 0; i < 2; ++i) {
        const Reading &reading = i == 0 ? c.a : c.b;
        const ReadingChart single = chartOf(reading);
        const PairChartPerson &p = chart.people[size_t(i)];
        QCOMPARE(p.birthYear, reading.person.year().toInt());
        QCOMPARE(p.timeline.size(), single.timeline.size());
        for (qsizetype r = 0; r < p.timeline.size(); ++r) {
            QCOMPARE(p.timeline[r].spans.size(), single.timeline[r].spans.size());
            for (qsizetype s = 0; s < p.timeline[r].spans.size(); ++s) {
                const ChartSpan &span = p.timeline[r].spans[s];
                const ChartSpan &ages = single.timeline[r].spans[s];
                QCOMPARE(span.value, ages.value);
                // Ages become calendar years. A span from age 27 for someone born in 1962 starts
                // in 1989. An open end stays -1.
                QCOMPARE(span.from, p.birthYear + ages.from);
                QCOMPARE(span.to, ages.to < 0 ? -1 : p.birthYear + ages.to);
                // Drawn, and written.
                const QString drawn = span.to < 0 ? QStringLiteral("%1+").arg(span.from)
                                                  : QStringLiteral("%1\u2013%2").arg(span.from).arg(span.to);
                QVERIFY2(svg.texts.contains(drawn), qPrintable(drawn));
                const QString written =
                    span.to < 0 ? QStringLiteral("%1, from %2 on").arg(span.value).arg(span.from)
                                : QStringLiteral("%1, %2 to %3").arg(span.value).arg(span.from).arg(span.to);
                QVERIFY2(words.contains(written), qPrintable(written));
            }
        }
        // filter matches substrings, so the name may sit inside a longer label.
        QVERIFY(svg.texts.filter(p.name).size() >= 1);
        QVERIFY(words.contains(QStringLiteral("Personal Year %1").arg(p.personalYear)));
        QCOMPARE(p.tiles.size(), kPairCount);
    }
    // The shared axis must start no later than the earlier of the two birth years, so both
    // timelines fit on it.
    QVERIFY(chart.firstYear <= std::min(chart.people[0].birthYear, chart.people[1].birthYear));

    // The pairs: values on the tiles, relation and score between them, all
    // in the words too.
    QCOMPARE(chart.pairs.size(), kPairCount);
    for (const PairInfo &info : pairTable()) {
        const PairScore &pair = c.pair(info.id);
        // chart.pairs and each person's tiles are indexed by int(info.id), just as in the model.
        const PairChartRelation &r = chart.pairs[int(info.id)];
        QCOMPARE(r.a, pair.a);
        QCOMPARE(r.b, pair.b);
        QCOMPARE(chart.people[0].tiles[int(info.id)].value, pair.a);
        QCOMPARE(chart.people[1].tiles[int(info.id)].value, pair.b);
        QVERIFY(svg.texts.contains(QString::number(pair.a)));
        QVERIFY(svg.texts.contains(QString::number(pair.b)));
        if (pair.relation) {
            QVERIFY(svg.texts.contains(relationName(*pair.relation)));
            QVERIFY(svg.texts.contains(QStringLiteral("%1 of 100").arg(pair.score)));
            QVERIFY(words.contains(QStringLiteral("%1, score %2, weight %3%")
                                       .arg(relationName(*pair.relation))
                                       .arg(pair.score)
                                       .arg(info.weight)));
        } else {
            QVERIFY(words.contains(QStringLiteral("no relation, weight %1%").arg(info.weight)));
        }
        // A master value must be explained in the words by the root it meets as.
        if (pair.a > 9)
            QVERIFY(words.contains(QStringLiteral("%1 meets as %2").arg(pair.a).arg(rootOf(pair.a))));
    }
    // The same "N of 100: band" text must be drawn on the chart and follow "Overall score " in the
    // words.
    const QString score = QStringLiteral("%1 of 100: %2").arg(c.score).arg(bandName(c.band()));
    QVERIFY(svg.texts.contains(score));
    QVERIFY(words.contains(QStringLiteral("Overall score ") + score));
    QVERIFY(svg.texts.contains(QStringLiteral("Relationship number: %1").arg(c.relationshipNumber)));
    QVERIFY(words.contains(QStringLiteral("Relationship number %1").arg(c.relationshipNumber)));
}

void TestCompatibilityReport::everyOutputWritesThePairChart()
{
    const Compatibility c = compare(person("THOMAS", "CRUISE", "MAPOTHER", 7, "3", "1962"),
                                    person("JOHN", "", "SMITH", 7, "14", "1985"), kToday);
    // Default options, so working is off.
    const ReportDocument document = compatibilityDocument(c, RenderOptions{});
    const QStringList description = compatibilityChartDescription(compatibilityChartOf(c));

    // Plain text: the words of the chart, first.
    const QString text = reportText(document);
    // The chart's words come first, ended by a blank line, and only then the report.
    QVERIFY(text.startsWith(description.constFirst() + QStringLiteral("\n\n")));
    for (const QString &line : description)
        QVERIFY2(text.contains(line), qPrintable(line));

    // HTML: the SVG element where the page is given one, nothing otherwise.
    const QString html = reportHtml(document, nullptr, [](const Compatibility &pair) {
        return compatibilityChartSvgElement(compatibilityChartOf(pair));
    });
    QCOMPARE(html.count(QLatin1String("<svg")), 1);
    // The chart comes before the reading's heading.
    QVERIFY(html.indexOf(QLatin1String("<svg")) < html.indexOf(QLatin1String("Compatibility Reading")));
    QVERIFY(!reportHtml(document).contains(QLatin1String("<svg")));

    // The rich-text document and the PDF: the chart is a page of its own,
    // before the text.
    QTextDocument rich;
    // Returns what was charted: the pair for a compatibility document, and no single reading.
    const ReportChart chart = appendReportWithChart(rich, document);
    QVERIFY(chart.compatibility);
    QVERIFY(!chart.reading);
    QCOMPARE(chart.compatibility->score, c.score);
    QVERIFY(rich.toPlainText().contains(QLatin1String("Compatibility Reading")));
    // An empty ReportChart gives the same PDF without its chart page, so the difference must be
    // exactly one page.
    const int withChart = pdfPages(ReportPdf(rich, QStringLiteral("Compatibility"), chart));
    const int without = pdfPages(ReportPdf(rich, QStringLiteral("Compatibility"), ReportChart{}));
    QVERIFY2(without >= 1, qPrintable(QString::number(without)));
    QCOMPARE(withChart, without + 1);
}

// Unlike the other two tests, this one creates a GUI application, with QGuiApplication included
// for it.
QTEST_MAIN(TestCompatibilityReport)
#include "tst_compatibility_report.moc"
