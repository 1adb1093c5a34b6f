// The chart of a reading: its facts, its timeline, the window it opens in
// from the reading form, and where else it appears (SVG, PDF, print, HTML).
#include "numerology/forecast.h"
#include "numerology/reading.h"
#include "report/chart_window.h"
#include "report/reading_chart.h"
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/reading_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/program_run.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QXmlStreamReader>

using namespace velor;
using namespace velor::test;

namespace
{

struct Sample {
    QString first, middle, last, month, day, year;
    QDate today;
    velor::Person profile() const { return {first, middle, last, day, month, year}; }
    QStringList arguments() const
    {
        return {"--first", first,   "--middle", middle,   "--last", last,      "--month",
                month,     "--day", day,        "--year", year,     "--today", today.toString(Qt::ISODate)};
    }
};

const Sample mapother{"THOMAS", "CRUISE", "MAPOTHER", "July", "3", "1962", QDate(2026, 7, 2)};
const Sample smith{"JOHN", "", "SMITH", "July", "14", "1985", QDate(2026, 7, 14)};

// The texts of an SVG file's text elements, in document order.
QStringList svgTexts(const QByteArray &svg)
{
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts.append(xml.readElementText());
    }
    if (xml.hasError())
        qFatal("the SVG is not well formed: %s", qPrintable(xml.errorString()));
    return texts;
}

// The texts that follow the first text equal to label.
QStringList after(const QStringList &texts, const QString &label, int count)
{
    const qsizetype at = texts.indexOf(label);
    return at < 0 ? QStringList{"<no " + label + ">"} : texts.mid(at + 1, count);
}

using Run = test::ProgramRun;

Run reading(const QStringList &arguments)
{
    return test::runProgram(test::toolPath(QStringLiteral("velor-reading")), arguments);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The text of each page of a PDF file, as pdftotext (poppler-utils) reads
// it.
QStringList pdfPages(const QString &path)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        qFatal("pdftotext is missing: scripts/setup.sh installs poppler-utils");
    QProcess process;
    process.start("pdftotext", {path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {"<pdftotext could not read " + path + ">"};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    pages.removeLast(); // the text after the last page's form feed
    return pages;
}

// The words of a text, sorted: the same words in any layout.
QStringList words(const QString &text)
{
    QStringList list = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    list.sort();
    return list;
}

QStringList svgWords(const QByteArray &svg)
{
    return words(svgTexts(svg).join(' '));
}

} // namespace

Q_DECLARE_METATYPE(Sample)

class TestChart : public QObject
{
    Q_OBJECT

private slots:
    // Every fact the chart draws is a text element of the SVG, beside the
    // label it belongs to: the values below are the reading's, as its report
    // states them.
    void svgHoldsTheFacts_data()
    {
        QTest::addColumn<Sample>("person");
        QTest::addColumn<QList<int>>("core"); // Life Path, Destiny, Soul Urge, Inner Dreams, Birthday, Maturity
        QTest::addColumn<QStringList>("pinnacles");
        QTest::addColumn<QStringList>("challenges");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QStringList>("planes");
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<QString>("debt");
        QTest::addColumn<QString>("today");
        QTest::newRow("THOMAS CRUISE MAPOTHER")
            << mapother << QList<int>{1, 4, 9, 4, 3, 5}
            << QStringList{"1", "0–35", "3", "36–44", "4", "45–53", "7", "54+"}
            << QStringList{"4", "0–35", "6", "36–44", "2", "45–53", "2", "54+"}
            << QStringList{"7", "0–26", "3", "27–53", "9", "54+"}
            << QStringList{"25%", "Weak", "20%", "Average", "45%", "Strong", "10%", "Weak"} << QList<int>{}
            << "Karmic Debt: none"
            << "Today: age 64  ·  Personal Year 2";
        QTest::newRow("JOHN SMITH: a master number, missing lessons, a Karmic Debt")
            << smith << QList<int>{8, 8, 6, 11, 14, 7}
            << QStringList{"3", "0–28", "1", "29–37", "4", "38–46", "3", "47+"}
            << QStringList{"2", "0–28", "0", "29–37", "2", "38–46", "2", "47+"}
            << QStringList{"7", "0–28", "5", "29–55", "5", "56+"}
            << QStringList{"44%", "Strong", "11%", "Weak", "44%", "Strong", "0%", "Weak"} << QList<int>{3, 7}
            << "Karmic Debt: 14"
            << "Today: age 41  ·  Personal Year 4";
        QTest::newRow("ZELDA Q XU: 126 years on a longer timeline")
            << Sample{"ZELDA", "Q", "XU", "January", "1", "1900", QDate(2026, 1, 1)} << QList<int>{3, 11, 9, 11, 1, 5}
            << QStringList{"2", "0–33", "11", "34–42", "4", "43–51", "11", "52+"}
            << QStringList{"0", "0–33", "0", "34–42", "0", "43–51", "0", "52+"}
            << QStringList{"1", "0–24", "1", "25–51", "1", "52+"}
            << QStringList{"25%", "Weak", "25%", "Strong", "25%", "Average", "25%", "Strong"} << QList<int>{2, 7, 9}
            << "Karmic Debt: none"
            << "Today: age 126  ·  Personal Year 3";
        QTest::newRow("OLIVER KIM: today before the year of birth")
            << Sample{"OLIVER", "", "KIM", "May", "5", "2050", QDate(2030, 1, 1)} << QList<int>{8, 6, 11, 22, 5, 5}
            << QStringList{"1", "0–28", "3", "29–37", "4", "38–46", "3", "47+"}
            << QStringList{"0", "0–28", "2", "29–37", "2", "38–46", "2", "47+"}
            << QStringList{"5", "0–28", "5", "29–55", "7", "56+"}
            << QStringList{"11%", "Weak", "22%", "Average", "44%", "Strong", "22%", "Strong"} << QList<int>{1, 7, 8}
            << "Karmic Debt: none"
            << "Today is before the year of birth  ·  Personal Year 6";
    }
    void svgHoldsTheFacts()
    {
        QFETCH(Sample, person);
        QFETCH(QList<int>, core);
        QFETCH(QStringList, pinnacles);
        QFETCH(QStringList, challenges);
        QFETCH(QStringList, periods);
        QFETCH(QStringList, planes);
        QFETCH(QList<int>, missing);
        QFETCH(QString, debt);
        QFETCH(QString, today);
        const Reading r = calculate(person.profile(), person.today, false);
        const QStringList texts = svgTexts(chartSvg(chartOf(r)));

        QCOMPARE(texts.value(0),
                 (QStringList{person.first, person.middle, person.last}).filter(QRegularExpression(".")).join(' '));
        QCOMPARE(texts.value(1), QStringLiteral("Born %1 %2, %3  ·  Chart of %4")
                                     .arg(person.month, person.day, person.year,
                                          QLocale(QLocale::English).toString(person.today, "MMMM d, yyyy")));
        const QStringList names = {"Life Path", "Destiny", "Soul Urge", "Inner Dreams", "Birthday", "Maturity"};
        for (int i = 0; i < names.size(); ++i) {
            const QStringList tile = after(texts, names[i], 2);
            QCOMPARE(tile.value(0), QString::number(core[i]));
            const bool master = core[i] == 11 || core[i] == 22;
            QCOMPARE(tile.value(1) == QLatin1String("master number"), master);
        }
        QCOMPARE(after(texts, "Pinnacles", 8), pinnacles);
        QCOMPARE(after(texts, "Challenges", 8), challenges);
        QCOMPARE(after(texts, "periods", 6), periods);
        QVERIFY2(texts.contains(today), qPrintable(texts.join('|')));
        const QStringList planeNames = {"Mental", "Physical", "Emotional", "Intuitive"};
        for (int i = 0; i < planeNames.size(); ++i) {
            QStringList row = after(texts, planeNames[i], 3);
            row.removeAll("dominant");
            QCOMPARE(row.mid(0, 2), planes.mid(2 * i, 2));
        }
        // The lesson grid: each value with how often it occurs, or "missing".
        const QStringList grid = after(texts, "Karmic Lessons", 18);
        for (int v = 1; v <= 9; ++v) {
            QCOMPARE(grid.value(2 * v - 2), QString::number(v));
            QCOMPARE(grid.value(2 * v - 1) == QLatin1String("missing"), missing.contains(v));
        }
        QVERIFY(texts.contains(debt));
    }

    // The timeline's spans follow one another from birth, without gaps or
    // overlaps, the last running on; today lies in exactly one span of each
    // row (none before birth).
    void timelineSpansJoinUp_data()
    {
        QTest::addColumn<Sample>("person");
        const auto row = [](const char *name, const char *day, const char *month, const char *year,
                            const QDate &today) {
            QTest::newRow(name) << Sample{"ANNA", "", "LEE", month, day, year, today};
        };
        const QDate today(2026, 6, 1);
        row("Life Path 1", "1", "January", "1907", today);
        row("Life Path 2", "9", "September", "1901", today);
        row("Life Path 3", "1", "January", "1900", today);
        row("Life Path 4", "1", "January", "1901", today);
        row("Life Path 5", "1", "January", "1902", today);
        row("Life Path 6", "29", "December", "1999", today);
        row("Life Path 7", "1", "January", "1904", today);
        row("Life Path 8", "1", "January", "1905", today);
        row("Life Path 9", "1", "January", "1906", today);
        row("Life Path 11", "2", "January", "1907", today);
        row("Life Path 22", "9", "September", "1993", today);
        row("born this year", "3", "July", "2026", today);
        row("at the end of the first Pinnacle", "3", "July", "1991", today);
        row("on the first day of the fourth Pinnacle", "3", "July", "1972", today);
        row("before the year of birth", "3", "July", "2040", today);
    }
    void timelineSpansJoinUp()
    {
        QFETCH(Sample, person);
        const ReadingChart chart = chartOf(calculate(person.profile(), person.today, false));
        QCOMPARE(chart.timeline.size(), 3);
        for (const ChartRow &row : chart.timeline) {
            QVERIFY2(!row.spans.isEmpty(), qPrintable(row.name));
            QCOMPARE(row.spans.size(), row.name == QLatin1String("Life Path periods") ? 3 : 4);
            QCOMPARE(row.spans.first().from, 0);
            int current = 0;
            for (qsizetype i = 0; i < row.spans.size(); ++i) {
                const ChartSpan &span = row.spans[i];
                const bool last = i == row.spans.size() - 1;
                QCOMPARE(span.to < 0, last);
                if (!last) {
                    QVERIFY(span.to >= span.from);
                    QCOMPARE(row.spans[i + 1].from, span.to + 1);
                }
                QCOMPARE(span.current, chart.age >= span.from && (span.to < 0 || chart.age <= span.to));
                current += span.current;
            }
            QCOMPARE(current, chart.age >= 0 ? 1 : 0);
            QVERIFY(row.spans.last().from < chart.lastAge);
        }
        QVERIFY(chart.lastAge >= 90);
        // The ages of the forecast strip's ten years stay on the axis.
        QVERIFY(chart.lastAge >= chart.age + 10);
    }

    // The forecast strip under the timeline: this year and the next nine,
    // each with its age, Personal Year and Essence as the forecast gives
    // them, drawn (the SVG's texts, and so the PDF's first page) and stated
    // in the text alternative; this year's cell is today's reading.
    void forecastStrip_data()
    {
        QTest::addColumn<Sample>("person");
        QTest::newRow("THOMAS CRUISE MAPOTHER") << mapother;
        QTest::newRow("JOHN SMITH, no middle name") << smith;
        QTest::newRow("born in four years") << Sample{"ANNA", "", "LEE", "July", "3", "2030", QDate(2026, 6, 1)};
    }
    void forecastStrip()
    {
        QFETCH(Sample, person);
        const Reading reading = calculate(person.profile(), person.today, false);
        const ReadingChart chart = chartOf(reading);
        QStringList cells;
        QStringList facts;
        for (int year = person.today.year(); year < person.today.year() + 10; ++year) {
            const ForecastYear y = forecastYear(person.profile(), year, false);
            const QString py = QString::number(y.personalYear), essence = QString::number(y.essence);
            cells << QString::number(year) << (y.age < 0 ? "\u2013" : QString::number(y.age)) << py << essence;
            facts << (y.age < 0
                          ? QString("%1, before birth: Personal Year %2, Essence %3").arg(year).arg(py, essence)
                          : QString("%1, age %2: Personal Year %3, Essence %4").arg(year).arg(y.age).arg(py, essence));
        }
        QCOMPARE(cells.mid(2, 2),
                 (QStringList{QString::number(reading.personalYear), QString::number(reading.essence)}));
        const QStringList labels{"Year", "Age", "Personal Year", "Essence"};
        QCOMPARE(after(svgTexts(chartSvg(chart)), "Years ahead", 44), labels + cells);
        const QStringList description = chartDescription(chart);
        QVERIFY2(description.contains("Years ahead: " + facts.join("; ") + "."), qPrintable(description.join('\n')));
    }

    // The SVG file is as wide as an A4 page and keeps the drawing's units in
    // its view box, so that a browser opens it at a sensible size.
    void svgHasAPhysicalSize()
    {

        const QByteArray svg = chartSvg(chartOf(calculate(smith.profile(), smith.today, false)));
        QXmlStreamReader xml(svg);
        while (!xml.atEnd() && !(xml.isStartElement() && xml.name() == QLatin1String("svg")))
            xml.readNext();
        QCOMPARE(xml.attributes().value("width").toString(), QStringLiteral("210mm"));
        QCOMPARE(xml.attributes().value("height").toString(), QStringLiteral("281.4mm"));
        QCOMPARE(xml.attributes().value("viewBox").toString(), QStringLiteral("0 0 1000 1340"));
    }

    // Chart opens from the reading form; its text alternative states the
    // numbers, the timeline and the planes in the chart's order.
    void windowOpensFromTheReadingForm()
    {
        PlatformScope p;
        ReadingWindow form(services(smith));
        form.show();
        auto *button = child<QPushButton>(&form, "cmdChart");
        QCOMPARE(button->text().remove('&'), QStringLiteral("Chart"));
        withModal([&] { button->click(); },
                  [&](QWidget *modal) {
                      QCOMPARE(modal->objectName(), QStringLiteral("frmChart"));
                      QCOMPARE(modal->windowTitle(), QStringLiteral("Chart \u2014 JOHN SMITH \u2014 Velor Numerology"));
                      const QStringList paragraphs =
                          child<QPlainTextEdit>(modal, "txtChartText")->toPlainText().split("\n\n");
                      const QStringList expected = {
                          "Chart of JOHN SMITH, born July 14, 1985, on July 14, 2026.",
                          "Core numbers: Life Path 8; Destiny 8; Soul Urge 6; Inner Dreams 11, a master number; "
                          "Birthday 14; Maturity 7.",
                          "Pinnacles: first 3, ages 0 to 28; second 1, ages 29 to 37; third 4, ages 38 to 46; "
                          "fourth 3, from age 47 on.",
                          "Challenges: first 2, ages 0 to 28; second 0, ages 29 to 37; third 2, ages 38 to 46; "
                          "fourth 2, from age 47 on.",
                          "Life Path periods: first 7, ages 0 to 28; second 5, ages 29 to 55; third 5, from age 56 "
                          "on.",
                          "Today, at age 41 (counted in calendar years): the third Pinnacle, 4; the third Challenge, "
                          "2; the second Life Path period, 5. Personal Year 4.",
                          "Years ahead: 2026, age 41: Personal Year 4, Essence 5; 2027, age 42: Personal Year 5, "
                          "Essence 5; 2028, age 43: Personal Year 6, Essence 5; 2029, age 44: Personal Year 7, "
                          "Essence 5; 2030, age 45: Personal Year 8, Essence 5; 2031, age 46: Personal Year 9, "
                          "Essence 5; 2032, age 47: Personal Year 1, Essence 7; 2033, age 48: Personal Year 2, "
                          "Essence 9; 2034, age 49: Personal Year 3, Essence 3; 2035, age 50: Personal Year 4, "
                          "Essence 3.",
                          "Planes of Expression: Mental 44%, Strong; Physical 11%, Weak; Emotional 44%, Strong; "
                          "Intuitive 0%, Weak. No plane stands above the others.",
                          "Karmic Lessons, in the letters of the name: 1 occurs twice; 2 occurs once; 4 occurs once; "
                          "5 occurs once; 6 occurs once; 8 occurs twice; 9 occurs once. Missing: 3, 7.",
                          "Karmic Debt: 14."};
                      QCOMPARE(paragraphs, expected);
                      // A screen reader finds the same facts on the chart itself.
                      QWidget *view = modal->findChild<QWidget *>("chartView");
                      QVERIFY(view);
                      QCOMPARE(view->accessibleDescription().split('\n'), expected);
                      QCOMPARE(view->focusPolicy(), Qt::StrongFocus);
                      // The chart follows the window's width and keeps its shape.
                      const int before = view->width();
                      modal->resize(modal->width() + 300, modal->height() + 100);
                      QTRY_VERIFY(view->width() > before);
                      QVERIFY(qAbs(view->height() - 16 - (view->width() - 16) * 1.34) <= 1);
                  });
        QVERIFY(p->messages.isEmpty());
    }

    // A reading whose arithmetic fails shows its error and no chart.
    void readingErrorShowsNoChart()
    {
        PlatformScope p;
        Sample tooLong = smith;
        tooLong.first = QString(3700, 'I');
        ReadingWindow form(services(tooLong));
        form.show();
        bool windowShown = false;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                windowShown = true;
                modal->close();
            }
        });
        guard.start(10);
        child<QPushButton>(&form, "cmdChart")->click();
        QVERIFY(!windowShown);
        QCOMPARE(p->messageTexts(), QStringList{"Error 6: Overflow"});
    }

    // Save as SVG, Save as PDF and Print from the chart window.
    void windowSavesAndPrints_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("Save as SVG") << "cmdSaveSvg"
                                     << "svg";
        QTest::newRow("Save as PDF") << "cmdSavePdf"
                                     << "pdf";
        QTest::newRow("Print") << "cmdPrint"
                               << "";
    }
    void windowSavesAndPrints()
    {
        QFETCH(QString, button);
        QFETCH(QString, suffix);
        PlatformScope p;
        const QString path = p->tempPath("chart." + suffix);
        p->savePaths.enqueue(path);
        const Reading r = calculate(smith.profile(), smith.today, false);
        ChartWindow window(r);
        window.show();
        child<QPushButton>(&window, button)->click();
        QVERIFY(p->messages.isEmpty());
        const QStringList expected = svgWords(chartSvg(chartOf(r)));
        if (suffix == QLatin1String("svg")) {
            QCOMPARE(p->dialogs.size(), 1);
            QCOMPARE(p->dialogs[0].title, QStringLiteral("Save the Chart as SVG"));
            QCOMPARE(p->dialogs[0].filter, QStringLiteral("SVG Image (*.svg)"));
            QCOMPARE(p->dialogs[0].defaultSuffix, QStringLiteral("svg"));
            QVERIFY(p->dialogs[0].confirmOverwrite);
            QCOMPARE(svgWords(bytesOf(path)), expected);
            return;
        }
        const QString pdf = suffix.isEmpty() ? p->printedPdfs.value(0) : path;
        QCOMPARE(p->dialogs.size(), suffix.isEmpty() ? 0 : 1);
        QVERIFY(bytesOf(pdf).startsWith("%PDF-"));
        // One page, with the chart's words on it.
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(words(pages[0]), expected);
    }

    void printingWithoutAPrinterOffersAPdf()
    {
        PlatformScope p;
        p->printerInstalled = false;
        p->answers.enqueue(true);
        const QString pdf = p->tempPath("chart.pdf");
        p->savePaths.enqueue(pdf);
        ChartWindow window(calculate(smith.profile(), smith.today, false));
        child<QPushButton>(&window, "cmdPrint")->click();
        QCOMPARE(p->messageTexts(),
                 QStringList{"No printer is set up on this computer.\rDo you want to save the chart as a PDF file "
                             "instead?"});
        QVERIFY(bytesOf(pdf).startsWith("%PDF-"));
    }

    // A chart that cannot be written is reported, and an existing file stays.
    void saveFailureIsReported()
    {
        PlatformScope p;
        QTemporaryDir dir;
        const QString path = dir.filePath("no-such-folder/chart.svg");
        p->savePaths.enqueue(path);
        ChartWindow window(calculate(smith.profile(), smith.today, false));
        child<QPushButton>(&window, "cmdSaveSvg")->click();
        QCOMPARE(p->messages.size(), 1);
        QVERIFY2(p->messages[0].text.startsWith("The chart could not be saved to " + path + ".\r"),
                 qPrintable(p->messages[0].text));
        QVERIFY(!QFile::exists(path));
    }

    // The comprehensive reading's PDF and printout open with the chart; the
    // reading follows from the second page. A single reading has no chart.
    void comprehensivePdfAndPrintStartWithTheChart_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("comprehensive");
        QTest::newRow("comprehensive, Save as PDF") << "cmdSavePdf" << true;
        QTest::newRow("comprehensive, Print") << "cmdPrint" << true;
        QTest::newRow("single reading, Save as PDF") << "cmdSavePdf" << false;
    }
    void comprehensivePdfAndPrintStartWithTheChart()
    {
        QFETCH(QString, button);
        QFETCH(bool, comprehensive);
        PlatformScope p;
        p->fixedToday = smith.today;
        const QString path = p->tempPath("reading.pdf");
        p->savePaths.enqueue(path);
        Calculator calculator;
        calculator.start();
        EntryWindow *entry = calculator.entryWindow();
        fillEntry(entry, {smith.first, {}, smith.last, smith.month, smith.day, smith.year});
        child<QPushButton>(entry, "cmdNext")->click();
        withModal(
            [&] {
                child<QPushButton>(calculator.readingWindow(),
                                   comprehensive ? "cmdComprehensiveReading" : "cmdLifePath")
                    ->click();
            },
            [&](QWidget *modal) { child<QPushButton>(modal, button)->click(); });
        const QString pdf = button == QLatin1String("cmdPrint") ? p->printedPdfs.value(0) : path;
        QVERIFY(bytesOf(pdf).startsWith("%PDF-"));
        const QStringList pages = pdfPages(pdf);
        if (!comprehensive) {
            QVERIFY2(pages.value(0).startsWith("Your LifePath Number is: 8"), qPrintable(pages.value(0).left(200)));
            return;
        }
        QVERIFY(pages.size() > 2);
        QCOMPARE(words(pages[0]), svgWords(chartSvg(chartOf(calculate(smith.profile(), smith.today, false)))));
        QVERIFY2(pages[1].startsWith("Name: JOHN SMITH"), qPrintable(pages[1].left(200)));
        // The reading's pages are numbered after the chart's.
        QVERIFY2(pages[1].trimmed().endsWith("\n2"), qPrintable(pages[1].right(100)));
    }

    // velor-reading: --chart writes the chart alone as SVG; the PDF opens
    // with it; the HTML carries it inline.
    void commandLineChart()
    {
        QTemporaryDir dir;
        const QString svg = dir.filePath("chart.svg");
        Run r = reading(mapother.arguments() << "--chart" << svg);
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.isEmpty());
        const QByteArray expected = chartSvg(chartOf(calculate(mapother.profile(), mapother.today, false)));
        QCOMPARE(svgTexts(bytesOf(svg)), svgTexts(expected));

        r = reading(mapother.arguments() << "--chart"
                                         << "-");
        QCOMPARE(r.status, 0);
        QCOMPARE(svgTexts(r.out), svgTexts(expected));

        const QString pdf = dir.filePath("reading.pdf");
        r = reading(mapother.arguments() << "--format"
                                         << "pdf"
                                         << "--output" << pdf);
        QCOMPARE(r.status, 0);
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(words(pages.value(0)), svgWords(expected));
        QVERIFY(pages.value(1).startsWith("Name: THOMAS CRUISE MAPOTHER"));

        r = reading(mapother.arguments() << "--format"
                                         << "html");
        QCOMPARE(r.status, 0);
        const qsizetype start = r.out.indexOf("<svg");
        const qsizetype end = r.out.indexOf("</svg>");
        QVERIFY(start > r.out.indexOf("<body") && end > start);
        QVERIFY(end < r.out.indexOf("Name: THOMAS"));
        QCOMPARE(svgTexts(r.out.mid(start, end + 6 - start)), svgTexts(expected));
    }

    // A batch writes one chart per person with --format svg.
    void batchWritesOneChartPerPerson_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--format svg --output-dir") << QStringList{"--format", "svg", "--output-dir"};
        QTest::newRow("--chart") << QStringList{"--chart"};
    }
    void batchWritesOneChartPerPerson()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QFile csv(dir.filePath("people.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("first,middle,last,month,day,year,today\n"
                  "THOMAS,CRUISE,MAPOTHER,July,3,1962,2026-07-02\n"
                  "JOHN,,SMITH,July,14,1985,2026-07-14\n");
        csv.close();
        const Run r = reading(QStringList{"--batch", csv.fileName()} + arguments + QStringList{dir.filePath("charts")});
        QCOMPARE(r.status, 0);
        for (const auto &[file, person] :
             {std::pair{"0002-MAPOTHER-THOMAS.svg", mapother}, std::pair{"0003-SMITH-JOHN.svg", smith}}) {
            const QByteArray expected = chartSvg(chartOf(calculate(person.profile(), person.today, false)));
            QCOMPARE(svgTexts(bytesOf(dir.filePath("charts/") + file)), svgTexts(expected));
        }
    }

    void commandLineChartRefusals_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("with a format") << QStringList{"--chart", "x.svg", "--format", "html"} << 2
                                       << "--chart writes the chart alone: leave out --format and --output";
        QTest::newRow("with an output") << QStringList{"--chart", "x.svg", "--output", "x.txt"} << 2
                                        << "--chart writes the chart alone: leave out --format and --output";
        QTest::newRow("with --batch and --output-dir")
            << QStringList{"--batch", "people.csv", "--chart", "x.svg", "--output-dir", "out"} << 2
            << "with --batch, --chart DIR writes the charts alone into DIR: leave out --format, --output and "
               "--output-dir";
        QTest::newRow("a folder that does not exist")
            << QStringList{"--chart", "/nonexistent-folder/x.svg"} << 1 << "cannot write '/nonexistent-folder/x.svg'";
    }
    void commandLineChartRefusals()
    {
        QFETCH(QStringList, extra);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QCoreApplication::applicationDirPath() + "/velor-reading", mapother.arguments() + extra);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), status);
        QVERIFY(process.readAllStandardOutput().isEmpty());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY(!QFile::exists(dir.filePath("x.svg")));
    }

private:
    // The reading form's services for a person; the reports go nowhere (the
    // chart needs neither window).
    ReadingServices services(const Sample &person)
    {
        ReadingServices s;
        s.person = [person] { return person.profile(); };
        s.today = [person] { return person.today; };
        s.showSingle = [](const ReportDocument &) {};
        s.showDocument = [](const ReportDocument &) {};
        return s;
    }
};

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
