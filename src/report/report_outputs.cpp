#include "report_outputs.h"

#include "compatibility_chart.h"
#include "platform/escaping.h"
#include "platform/language.h"

namespace velor
{

namespace
{

// Plain text: a line break is "\n", and so is any break in the text itself
// (CR LF, CR, a line or paragraph separator); a no-break space is a space.
class PlainTextWriter : public ReportWriter
{
public:
    void text(QStringView text, const ReportStyle &, const QString &) override
    {
        // Nearly every run has none of them: it is copied as it is (Qt's
        // searches for a character and its copy go many characters at a
        // time).
        if (!text.contains(u'\r') && !text.contains(QChar::Nbsp) && !text.contains(QChar::LineSeparator) &&
            !text.contains(QChar::ParagraphSeparator)) {
            m_text += text;
            return;
        }
        // Written straight into the text's own buffer, which grows
        // geometrically: a reading is hundreds of runs.
        const qsizetype start = m_text.size();
        m_text.resize(start + text.size());
        QChar *out = m_text.data() + start;
        const QChar *c = text.data();
        const QChar *const end = c + text.size();
        for (; c != end; ++c) {
            switch (c->unicode()) {
            case '\r':
                // A CR LF pair is one break.
                if (c + 1 != end && c[1] == QLatin1Char('\n'))
                    ++c;
                *out++ = QLatin1Char('\n');
                break;
            case QChar::ParagraphSeparator:
            case QChar::LineSeparator:
                *out++ = QLatin1Char('\n');
                break;
            case QChar::Nbsp:
                *out++ = QLatin1Char(' ');
                break;
            default:
                *out++ = *c;
            }
        }
        m_text.truncate(out - m_text.constData());
    }
    void lineBreak(const ReportStyle &) override { m_text += QLatin1Char('\n'); }
    // The pair chart as its text alternative, a paragraph each, a blank line
    // after each. (The reading's chart has no text of its own here: the
    // reading states every fact on it.)
    void chart(const Compatibility &compatibility) override
    {
        for (const QString &line : compatibilityChartDescription(compatibilityChartOf(compatibility)))
            m_text += line + QStringLiteral("\n\n");
    }

    QString m_text;
};

// HTML: paragraphs of styled runs, as a rich-text document holds them. A
// break in the text itself starts a paragraph as a line break does; a line
// separator stays inside its paragraph. A paragraph keeps the style of the
// break that began it (an empty paragraph shows it).
class HtmlWriter : public ReportWriter
{
public:
    struct Run {
        ReportStyle style;
        QString target;
        QString text;
    };
    struct Paragraph {
        ReportStyle style;
        QList<Run> runs;
        QList<QString> charts; // drawn before the paragraph
    };

    HtmlWriter(const std::function<QString(const Reading &)> &chartElement,
               const std::function<QString(const Compatibility &)> &pairChartElement)
        : m_chartElement(chartElement), m_pairChartElement(pairChartElement)
    {
    }

    void text(QStringView text, const ReportStyle &style, const QString &target) override
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator) {
                append(text.sliced(start, i - start), style, target);
                // A CR LF pair is one break.
                if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                lineBreak(style);
                start = i + 1;
            }
        }
        append(text.sliced(start), style, target);
    }
    void lineBreak(const ReportStyle &style) override { m_paragraphs.append(Paragraph{style, {}, {}}); }
    void chart(const Reading &reading) override
    {
        if (m_chartElement)
            m_paragraphs.last().charts.append(m_chartElement(reading));
    }
    void chart(const Compatibility &compatibility) override
    {
        if (m_pairChartElement)
            m_paragraphs.last().charts.append(m_pairChartElement(compatibility));
    }

    const QList<Paragraph> &paragraphs() const { return m_paragraphs; }

private:
    void append(QStringView text, const ReportStyle &style, const QString &target)
    {
        if (text.isEmpty())
            return;
        QList<Run> &runs = m_paragraphs.last().runs;
        if (!runs.isEmpty() && runs.last().style == style && runs.last().target == target)
            runs.last().text += text;
        else
            runs.append({style, target, text.toString()});
    }

    std::function<QString(const Reading &)> m_chartElement;
    std::function<QString(const Compatibility &)> m_pairChartElement;
    QList<Paragraph> m_paragraphs{Paragraph{}};
};

QString styleProperties(const ReportStyle &style)
{
    QString css;
    if (style.bold)
        css += QStringLiteral(" font-weight:700;");
    if (style.colour == ReportColour::Teal)
        css += QStringLiteral(" color:#008080;");
    else if (style.colour == ReportColour::DarkRed)
        css += QStringLiteral(" color:#800000;");
    return css;
}

const QString kParagraphStyle = QStringLiteral(
    " margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;");

QString escaped(const QString &text)
{
    QString result = xmlEscaped(text);
    result.replace(QChar::LineSeparator, QStringLiteral("<br />"));
    return result;
}

} // namespace

QString reportText(const ReportDocument &document)
{
    PlainTextWriter writer;
    writeReport(document, writer);
    return writer.m_text;
}

QString reportHtml(const ReportDocument &document, const std::function<QString(const Reading &)> &chartElement,
                   const std::function<QString(const Compatibility &)> &pairChartElement)
{
    HtmlWriter writer(chartElement, pairChartElement);
    writeReport(document, writer);
    // The page's title names the person; the text is in a sans-serif font
    // the reader's system has, in lines of about 70 characters.
    const QString title = document.person.isEmpty() ? Report::tr("Numerology reading")
                                                    : Report::tr("Numerology reading of %1").arg(document.person);
    QString html =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                       "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                       "<html lang=\"") +
        documentLanguage() +
        QStringLiteral("\"><head><meta name=\"qrichtext\" content=\"1\" /><meta charset=\"utf-8\" /><title>") +
        escaped(title) +
        QStringLiteral("</title><style type=\"text/css\">\n"
                       "p, li { white-space: pre-wrap; }\n"
                       "hr { height: 1px; border-width: 0; }\n"
                       "li.unchecked::marker { content: \"\\2610\"; }\n"
                       "li.checked::marker { content: \"\\2612\"; }\n"
                       "</style></head><body style=\" font-family:'DejaVu Sans', 'Noto Sans', 'Liberation "
                       "Sans', Arial, Helvetica, sans-serif; font-size:9pt; font-weight:400; "
                       "font-style:normal; max-width:70ch; margin:1em auto; padding:0 1em;\">");
    for (const HtmlWriter::Paragraph &paragraph : writer.paragraphs()) {
        for (const QString &chart : paragraph.charts)
            html += QLatin1Char('\n') + chart;
        html += QLatin1Char('\n');
        if (paragraph.runs.isEmpty()) {
            html += QStringLiteral("<p style=\"-qt-paragraph-type:empty;") + kParagraphStyle +
                    styleProperties(paragraph.style) + QStringLiteral("\"><br /></p>");
            continue;
        }
        html += QStringLiteral("<p style=\"") + kParagraphStyle + QStringLiteral("\">");
        for (const HtmlWriter::Run &run : paragraph.runs) {
            QString text = escaped(run.text);
            if (!run.target.isEmpty())
                text = QStringLiteral("<a href=\"") + xmlEscaped(run.target) + QStringLiteral("\">") + text +
                       QStringLiteral("</a>");
            const QString css = styleProperties(run.style);
            if (css.isEmpty())
                html += text;
            else
                html +=
                    QStringLiteral("<span style=\"") + css + QStringLiteral("\">") + text + QStringLiteral("</span>");
        }
        html += QStringLiteral("</p>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

} // namespace velor
