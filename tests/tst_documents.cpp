// A report as a document: the blocks the renderer makes once, and every
// output written from the same blocks (plain text, the rich-text document
// of the windows and the PDF, HTML, JSON).
#include "reading_json.h"
#include "report/renderer.h"
#include "report/report_outputs.h"
#include "report/text_document.h"
#include "support/document_lines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>

using namespace velor;
using namespace velor::test;

namespace
{

Reading readingOf(const QString &first, const QString &last, const QString &month = QStringLiteral("July"),
                  const QString &day = QStringLiteral("14"))
{
    return calculate({first, {}, last, day, month, QStringLiteral("1985")}, QDate(2026, 12, 7));
}

RenderOptions options(bool working)
{
    RenderOptions o;
    o.makerSite = QStringLiteral("https://www.velor.example");
    o.working = working;
    return o;
}

// The lines of an HTML page as formattedLines() gives those of a text
// document: each paragraph's runs with their bold and colour.
QStringList htmlLines(const QString &html)
{
    QStringList lines;
    QXmlStreamReader xml(html);
    QString style;     // of the span being read
    QStringList runs;  // of the paragraph being read
    QString lastStyle; // of its last run
    bool inParagraph = false;
    const auto add = [&](const QString &text) {
        const bool bold = style.contains(QLatin1String("font-weight:700"));
        QString colour = QStringLiteral("default");
        if (style.contains(QLatin1String("#008080")))
            colour = QStringLiteral("teal");
        else if (style.contains(QLatin1String("#800000")))
            colour = QStringLiteral("red");
        const QString format = (bold ? QStringLiteral("B:") : QStringLiteral("-:")) + colour;
        if (format == lastStyle && !runs.isEmpty())
            runs.last() += text;
        else
            runs.append(format + QLatin1Char('|') + text);
        lastStyle = format;
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == QLatin1String("p")) {
                inParagraph = true;
                runs.clear();
                lastStyle.clear();
                style.clear();
            } else if (xml.name() == QLatin1String("span")) {
                style = xml.attributes().value(QLatin1String("style")).toString();
            } else if (xml.name() == QLatin1String("br") && inParagraph && !runs.isEmpty()) {
                add(QString(QChar::LineSeparator));
            }
            break;
        case QXmlStreamReader::EndElement:
            if (xml.name() == QLatin1String("span")) {
                style.clear();
            } else if (xml.name() == QLatin1String("p")) {
                lines.append(runs.isEmpty() ? QStringLiteral("|") : runs.join(QStringLiteral(" + ")));
                inParagraph = false;
            }
            break;
        case QXmlStreamReader::Characters:
            if (inParagraph)
                add(xml.text().toString());
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        qWarning("not XML: %s", qPrintable(xml.errorString()));
    return lines;
}

// The web addresses of an HTML page's links, in order.
QStringList htmlLinks(const QString &html)
{
    QStringList links;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("a"))
            links.append(xml.attributes().value(QLatin1String("href")).toString());
    }
    return links;
}

// The anchors of a text document, in order.
QStringList anchors(const QTextDocument &document)
{
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                links.append(format.anchorHref());
        }
    }
    return links;
}

// A document of the breaks a person may type into a name, and characters
// HTML has to escape, in a paragraph and a link.
ReportDocument typedBreaks()
{
    ReportDocument document;
    document.person = QStringLiteral("ANN <B> & \"C\"");
    ReportBuilder b(document);
    b.title({QStringLiteral("Name: A\r\nB C\rD"), QStringLiteral("E\u2028F\u2029G\u00a0H")}, 3);
    b.heading(QStringLiteral("Your Number is: <8> & 9"), QStringLiteral("<8> & 9"), 2);
    b.paragraph({QString(), QStringLiteral("after an empty line"), QStringLiteral("x\ny")}, report_style::teal, 1);
    b.link(QStringLiteral("the site"), QStringLiteral("www.velor.example/a?b=1&c=<2>"), report_style::section, 2);
    b.credit(QStringLiteral("Velor Numerology"), report_style::sectionText);
    return document;
}

} // namespace

Q_DECLARE_METATYPE(ReportDocument)

class TestDocuments : public QObject
{
    Q_OBJECT
private slots:
    // Every output writes the same lines from the same blocks: the plain
    // text, the rich-text document (with the same bold and colours as the
    // HTML page) and the HTML page, and the same links in the document and
    // the page.
    void outputsAgree_data()
    {
        QTest::addColumn<ReportDocument>("document");
        const Reading john = readingOf("JOHN", "SMITH");
        QTest::newRow("comprehensive reading with the working and a site") << renderComprehensive(john, options(true));
        QTest::newRow("comprehensive reading, a name without a counted letter")
            << renderComprehensive(readingOf("john", "smith"), options(false));
        for (const NumberId id : {NumberId::Challenges, NumberId::PlanesOfExpression, NumberId::Pinnacles,
                                  NumberId::KarmicLessons, NumberId::LifePathPeriods, NumberId::RationalThought})
            QTest::addRow("%s alone, with the working", numberInfo(id).key) << renderNumber(john, id, options(true));
        QTest::newRow("typed breaks, markup and links") << typedBreaks();
    }
    void outputsAgree()
    {
        QFETCH(ReportDocument, document);
        QTextDocument rich;
        appendReport(rich, document);
        const QString html = reportHtml(document);
        QCOMPARE(reportText(document), rich.toPlainText());
        QCOMPARE(htmlLines(html), formattedLines(rich));
        QCOMPARE(htmlLinks(html), anchors(rich));
    }

    // Links are blocks with web addresses for targets: the credit line's
    // site is one, an address that is only text in a paragraph is not, and
    // a target that is no web address makes no link.
    void linksAreBlocks()
    {
        const ReportDocument document = renderNumber(readingOf("JOHN", "SMITH"), NumberId::LifePath, options(false));
        QList<ReportBlock> links;
        for (const ReportBlock &block : document.blocks) {
            if (block.kind == ReportBlock::Kind::Link)
                links.append(block);
        }
        QCOMPARE(links.size(), 1);
        QCOMPARE(links[0].text, QStringLiteral("https://www.velor.example"));
        QCOMPARE(links[0].target, QStringLiteral("https://www.velor.example"));

        ReportDocument other;
        ReportBuilder b(other);
        b.paragraph(QStringLiteral("https://text.velor.example/only"), report_style::plain, 1);
        b.link(QStringLiteral("passwords"), QStringLiteral("file:///etc/passwd"), report_style::plain, 1);
        b.link(QStringLiteral("script"), QStringLiteral("javascript:alert(1)"), report_style::plain, 1);
        b.link(QStringLiteral("site"), QStringLiteral("www.velor.example"), report_style::plain, 1);
        b.credit(QStringLiteral("Velor Numerology"), report_style::strong);
        QTextDocument rich;
        appendReport(rich, other);
        QCOMPARE(anchors(rich), QStringList{"http://www.velor.example"});
        QCOMPARE(htmlLinks(reportHtml(other)), QStringList{"http://www.velor.example"});
        QCOMPARE(reportText(other), QStringLiteral("https://text.velor.example/only\npasswords\nscript\nsite\n"
                                                   "Report Generated By Velor Numerology\n\n\n\n"));
    }

    // The comprehensive reading is its title, then every number's section as
    // any document made of sections gets it, then two line breaks: a
    // section depends on nothing written before it.
    void sectionsStandAlone()
    {
        const Reading reading = readingOf("MARY", "LEE", "February", "29");
        const ReportDocument whole = renderComprehensive(reading, options(true));
        QCOMPARE(whole.blocks.value(0).kind, ReportBlock::Kind::Chart);
        QCOMPARE(whole.blocks.value(1).kind, ReportBlock::Kind::Title);
        ReportDocument title;
        title.blocks = whole.blocks.mid(0, 2);
        const QString expected = reportText(title);
        QVERIFY(expected.startsWith(QLatin1String("Name: MARY")));
        // The numbers in the reverse order, each in a document of its own.
        QStringList sections;
        for (auto it = numberTable().rbegin(); it != numberTable().rend(); ++it) {
            ReportDocument part;
            ReportBuilder builder(part);
            appendNumberSection(builder, reading, it->id, options(true), SectionLayout::InDocument);
            QCOMPARE(part.caption, QString());
            sections.prepend(reportText(part));
        }
        QCOMPARE(reportText(whole), expected + sections.join(QString()) + QStringLiteral("\n\n"));
        QCOMPARE(whole.person, QStringLiteral("MARY LEE"));
    }

    // The HTML page: its title names the person, and the chart block is
    // drawn where it stands, before the first line.
    void htmlPage()
    {
        const ReportDocument document = renderComprehensive(readingOf("JOHN", "SMITH"), options(false));
        int charts = 0;
        const QString html = reportHtml(document, [&](const Reading &r) {
            ++charts;
            return QStringLiteral("<svg><title>%1</title></svg>").arg(r.person.lastName());
        });
        QCOMPARE(charts, 1);
        QVERIFY(html.contains(QLatin1String("<title>Numerology reading of JOHN SMITH</title>")));
        QVERIFY(html.indexOf(QLatin1String("<svg><title>SMITH</title></svg>")) <
                html.indexOf(QLatin1String("Name: JOHN")));
        QVERIFY(html.contains(QLatin1String("max-width:70ch")));
        QVERIFY(!html.contains(QLatin1String("'Sans Serif'")));
        QVERIFY(reportHtml(typedBreaks())
                    .contains(QLatin1String("<title>Numerology reading of ANN &lt;B&gt; &amp; &quot;C&quot;</title>")));
    }

    // The JSON of one reading is written byte for byte as QJsonDocument
    // writes the same object (escapes, indentation, an empty list), and a
    // batch's line holds the same labels and numbers.
    void json_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("an ordinary name") << "JOHN";
        QTest::newRow("control characters, quotes, backslashes") << "A\bB\fC\x01\"D\\E\tF\x7f";
        QTest::newRow("every value: no Karmic Lesson") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QTest::newRow("marks, another script, beyond U+FFFF") << QStringLiteral("JOS\u00c9 \u0416 \U0001F600");
        QTest::newRow("a lone surrogate") << QStringLiteral("A") + QChar(0xDC00) + QStringLiteral("B");
    }
    void json()
    {
        QFETCH(QString, first);
        const Reading reading = readingOf(first, "SMITH");
        const QString document = reportText(renderComprehensive(reading, options(false)));
        const QByteArray single = cli::readingJson(reading, document);
        const QJsonObject object = QJsonDocument::fromJson(single).object();
        QCOMPARE(QJsonDocument(object).toJson(QJsonDocument::Indented), single);
        QCOMPARE(object.value("document").toString(), document);
        QCOMPARE(object.value("labels").toObject().size(), kLabelCount);
        QCOMPARE(object.value("numbers").toArray().size(), kNumberCount);

        QByteArray lines = "before\n";
        const QString id = QStringLiteral("row \"7\"");
        cli::appendReadingLine(lines, 7, &id, reading, nullptr);
        QVERIFY(lines.startsWith("before\n{\"line\":7,"));
        QVERIFY(lines.endsWith("}\n"));
        QCOMPARE(lines.count('\n'), 2);
        const QJsonObject line = QJsonDocument::fromJson(lines.mid(7)).object();
        QCOMPARE(line.value("id").toString(), id);
        QCOMPARE(line.value("labels"), object.value("labels"));
        QCOMPARE(line.value("numbers"), object.value("numbers"));
        QVERIFY(!line.contains("document"));
    }
};

QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
