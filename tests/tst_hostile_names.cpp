// Names that try to be markup, control sequences or a disguise, through
// every output velor-reading writes: every SVG and HTML file is well formed
// XML holding no element or attribute an ordinary name does not give (no
// script, no handler), and shows the name as text; JSON and text files keep
// the name exactly as it was typed.
#include "numerology/entry.h"
#include "numerology/reading.h"
#include "report/reading_chart.h"
#include "support/program_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace velor;

namespace
{

using Run = test::ProgramRun;

Run reading(const QStringList &arguments)
{
    return test::runProgram(test::toolPath(QStringLiteral("velor-reading")), arguments);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing " + path.toUtf8() + '>');
}

// What an SVG or HTML file is made of, read by an XML parser.
struct Markup {
    QString error; // empty when the file is well formed
    QSet<QString> elements;
    QSet<QString> attributes;
    QString title; // of the first title element
};

Markup markupOf(const QByteArray &bytes)
{
    Markup markup;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString().toLower();
        markup.elements.insert(name);
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            markup.attributes.insert(attribute.qualifiedName().toString().toLower());
        if (name == QLatin1String("title") && markup.title.isNull())
            markup.title = xml.readElementText();
    }
    if (xml.hasError())
        markup.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return markup;
}

// Fails unless bytes are well formed and made of nothing but what the same
// output of an ordinary person is made of, with the name in the title.
void checkMarkup(const QByteArray &bytes, const Markup &ordinary, const QString &title, const char *what)
{
    const Markup markup = markupOf(bytes);
    QVERIFY2(markup.error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(what, markup.error)));
    for (const QString &element : markup.elements) {
        QVERIFY2(element != QLatin1String("script") && ordinary.elements.contains(element),
                 qPrintable(QStringLiteral("%1: element %2").arg(what, element)));
    }
    for (const QString &attribute : markup.attributes) {
        QVERIFY2(!attribute.startsWith(QLatin1String("on")) && ordinary.attributes.contains(attribute),
                 qPrintable(QStringLiteral("%1: attribute %2").arg(what, attribute)));
    }
    QCOMPARE(markup.title, title);
}

QStringList personArguments(const QString &first, const QString &last)
{
    return {"--first", first, "--last", last,   "--month", "May",
            "--day",   "5",   "--year", "1990", "--today", "2026-12-07"};
}

QString csvField(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The names, as they are typed and as XML can show them (without the
// characters it cannot hold).
struct Hostile {
    const char *row;
    QString name;
    QString shown;
};

QList<Hostile> hostileNames()
{
    const QString cyrillic = QStringLiteral("A") + QString(150, QChar(0x0416)); // 301 bytes of UTF-8
    return {
        {"markup", QStringLiteral("<img src=x onerror=\"alert(1)\">"), {}},
        {"end of the title", QStringLiteral("</title><script>alert(1)</script>"), {}},
        {"character references", QStringLiteral("A<IMG SRC=X ONERROR=\"&#100;&#111;&#99;\">"), {}},
        {"ampersand and quotes", QStringLiteral("TOM & \"JERRY\" 'X' &amp;"), {}},
        {"CDATA end and comment", QStringLiteral("A]]>B<!--C-->"), {}},
        {"control characters", QStringLiteral("A\x01\x1b[31mB\x7f\tC"), QStringLiteral("A[31MB\x7f\tC")},
        {"U+FFFF and U+FFFE", QStringLiteral("A\uffffB\ufffeC"), QStringLiteral("ABC")},
        {"right-to-left override", QStringLiteral("ANN\u202eLMX.EXE"), {}},
        {"zero width", QStringLiteral("A\u200bB\u2060C\ufeffD"), {}},
        {"300 bytes of Cyrillic", cyrillic, {}},
    };
}

} // namespace

class TestHostileNames : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Markup m_ordinarySvg;
    Markup m_ordinaryHtml;

    // The name as a title shows it, with SMITH.
    static QString shownName(const Hostile &hostile)
    {
        const QString shown = hostile.shown.isNull() ? hostile.name : hostile.shown;
        return entry::typedText(shown).trimmed() + QStringLiteral(" SMITH");
    }
    // The SVG title for a first name with SMITH.
    static QString chartTitle(const Hostile &hostile)
    {
        return QStringLiteral("Numerology chart of ") + shownName(hostile);
    }
    // The HTML page's title.
    static QString pageTitle(const Hostile &hostile)
    {
        return QStringLiteral("Numerology reading of ") + shownName(hostile);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QStringList john = personArguments("JOHN", "SMITH");
        m_ordinarySvg = markupOf(reading(john + QStringList{"--format", "svg"}).out);
        m_ordinaryHtml = markupOf(reading(john + QStringList{"--format", "html"}).out);
        QVERIFY2(m_ordinarySvg.error.isEmpty(), qPrintable(m_ordinarySvg.error));
        QVERIFY2(m_ordinaryHtml.error.isEmpty(), qPrintable(m_ordinaryHtml.error));
        QVERIFY(m_ordinaryHtml.elements.contains("svg"));
    }

    // One reading of each name in every format, and its chart alone.
    void singleReadings_data()
    {
        QTest::addColumn<int>("index");
        const QList<Hostile> names = hostileNames();
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(names[i].row) << i;
    }
    void singleReadings()
    {
        QFETCH(int, index);
        const Hostile hostile = hostileNames()[index];
        const QStringList person = personArguments(hostile.name, "smith");
        const QString typed = entry::typedText(hostile.name).trimmed();

        const Run svg = reading(person + QStringList{"--format", "svg"});
        QCOMPARE(svg.status, 0);
        checkMarkup(svg.out, m_ordinarySvg, chartTitle(hostile), "--format svg");
        const QString chartFile = m_dir.filePath(QStringLiteral("chart%1.svg").arg(index));
        QCOMPARE(reading(person + QStringList{"--chart", chartFile}).status, 0);
        checkMarkup(bytesOf(chartFile), m_ordinarySvg, chartTitle(hostile), "--chart");
        // The chart window saves this SVG.
        const Reading r = calculate({typed, {}, "SMITH", "5", "May", "1990"}, QDate(2026, 12, 7), false);
        checkMarkup(chartSvg(chartOf(r)), m_ordinarySvg, chartTitle(hostile), "Save as SVG");

        const Run html = reading(person + QStringList{"--format", "html"});
        QCOMPARE(html.status, 0);
        checkMarkup(html.out, m_ordinaryHtml, pageTitle(hostile), "--format html");

        // JSON and text keep the name as typed, every character of it.
        const Run json = reading(person + QStringList{"--format", "json"});
        QCOMPARE(json.status, 0);
        const QString document = QJsonDocument::fromJson(json.out).object().value("document").toString();
        QCOMPARE(document.section(QLatin1Char('\n'), 0, 0), "Name: " + typed + "  SMITH");
        const Run text = reading(person);
        QVERIFY(text.out.startsWith(("Name: " + typed + "  SMITH\n").toUtf8()));
    }

    // Every name in one batch, one file per person in each format: the
    // same checks, and file names with nothing that hides or acts.
    void batchFiles_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("svg") << "svg";
        QTest::newRow("html") << "html";
        QTest::newRow("json") << "json";
    }
    void batchFiles()
    {
        QFETCH(QString, format);
        const QList<Hostile> names = hostileNames();
        QByteArray csv = "first,last,month,day,year\n";
        for (const Hostile &hostile : names)
            csv += (csvField(hostile.name) + ",smith,May,5,1990\n").toUtf8();
        const QString folder = m_dir.filePath("batch-" + format);
        const Run r = test::runProgram(
            test::toolPath(QStringLiteral("velor-reading")),
            {"--batch", "-", "--today", "2026-12-07", "--format", format, "--output-dir", folder}, {.input = csv});
        QVERIFY2(r.status == 0, r.err.constData());
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            const QString &file = files[i];
            QVERIFY2(file.startsWith(QStringLiteral("%1-SMITH-").arg(i + 2, 4, 10, QLatin1Char('0'))),
                     qPrintable(file));
            QVERIFY2(QFile::encodeName(file).size() <= 255, qPrintable(file));
            for (const QChar c : file) {
                QVERIFY2(c.isLetterOrNumber() || c.isMark() || QStringLiteral("-_.',=+@").contains(c),
                         qPrintable(QStringLiteral("%1: U+%2").arg(file).arg(c.unicode(), 4, 16, QLatin1Char('0'))));
            }
            const QByteArray bytes = bytesOf(QDir(folder).filePath(file));
            if (format == QLatin1String("svg")) {
                checkMarkup(bytes, m_ordinarySvg, chartTitle(names[i]), names[i].row);
            } else if (format == QLatin1String("html")) {
                checkMarkup(bytes, m_ordinaryHtml, pageTitle(names[i]), names[i].row);
            } else {
                const QString document = QJsonDocument::fromJson(bytes).object().value("document").toString();
                QCOMPARE(document.section(QLatin1Char('\n'), 0, 0),
                         "Name: " + entry::typedText(names[i].name).trimmed() + "  SMITH");
            }
        }
    }
};

QTEST_MAIN(TestHostileNames)
#include "tst_hostile_names.moc"
