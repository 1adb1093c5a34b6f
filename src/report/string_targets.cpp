#include "string_targets.h"

#include "platform/escaping.h"

namespace velor
{

StyledText::StyledText()
{
    clear();
}

void StyledText::clear()
{
    m_paragraphs = {Paragraph{}};
    m_style = {};
}

void StyledText::append(const QString &text)
{
    if (text.isEmpty())
        return;
    QList<Run> &runs = m_paragraphs.last().runs;
    if (!runs.isEmpty() && runs.last().style == m_style)
        runs.last().text += text;
    else
        runs.append({m_style, text});
}

void StyledText::insertText(const QString &text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator) {
            append(text.mid(start, i - start));
            // A CR LF pair is one break.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            m_paragraphs.append(Paragraph{m_style, {}});
            start = i + 1;
        }
    }
    append(text.mid(start));
}

QString StyledText::toPlainText() const
{
    QString result;
    for (qsizetype p = 0; p < m_paragraphs.size(); ++p) {
        if (p > 0)
            result += QLatin1Char('\n');
        for (const Run &run : m_paragraphs[p].runs)
            result += run.text;
    }
    for (QChar &c : result) {
        if (c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    return result;
}

namespace
{

QString styleProperties(const StyledText::Style &style)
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

QString StyledText::toHtml() const
{
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><meta charset=\"utf-8\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "hr { height: 1px; border-width: 0; }\n"
        "li.unchecked::marker { content: \"\\2610\"; }\n"
        "li.checked::marker { content: \"\\2612\"; }\n"
        "</style></head><body style=\" font-family:'Sans Serif'; font-size:9pt; font-weight:400; "
        "font-style:normal;\">");
    for (const Paragraph &paragraph : m_paragraphs) {
        html += QLatin1Char('\n');
        if (paragraph.runs.isEmpty()) {
            html += QStringLiteral("<p style=\"-qt-paragraph-type:empty;") + kParagraphStyle +
                    styleProperties(paragraph.style) + QStringLiteral("\"><br /></p>");
            continue;
        }
        html += QStringLiteral("<p style=\"") + kParagraphStyle + QStringLiteral("\">");
        for (const Run &run : paragraph.runs) {
            const QString css = styleProperties(run.style);
            if (css.isEmpty())
                html += escaped(run.text);
            else
                html += QStringLiteral("<span style=\"") + css + QStringLiteral("\">") + escaped(run.text) +
                        QStringLiteral("</span>");
        }
        html += QStringLiteral("</p>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

void PlainText::insertText(const QString &text)
{
    // Written straight into the text's own buffer, which grows
    // geometrically: a reading is hundreds of inserts.
    const qsizetype start = m_text.size();
    m_text.resize(start + text.size());
    QChar *out = m_text.data() + start;
    const QChar *c = text.constData();
    const QChar *end = c + text.size();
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

} // namespace velor
