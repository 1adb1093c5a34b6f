#include "text_document.h"

#include "numerology/compatibility.h"
#include "numerology/reading.h"

#include <QTextCursor>
#include <QTextDocument>

namespace velor
{

QColor reportColour(ReportColour colour)
{
    switch (colour) {
    case ReportColour::Teal:
        return QColor(0, 128, 128);
    case ReportColour::DarkRed:
        return QColor(128, 0, 0);
    case ReportColour::Default:
        break;
    }
    return {};
}

QColor reportPageColour()
{
    return QColor(255, 255, 255);
}

QColor reportTextColour()
{
    return QColor(0, 0, 0);
}

namespace
{

// Inserts the runs at the document's end, each stretch of one format (line
// breaks included) at once: a line break starts a paragraph whose character
// format is the run's, as typing would give it.
class TextDocumentWriter : public ReportWriter
{
public:
    explicit TextDocumentWriter(QTextDocument &document) : m_cursor(&document)
    {
        m_cursor.movePosition(QTextCursor::End);
    }

    void text(QStringView text, const ReportStyle &style, const QString &target) override
    {
        if (text.isEmpty())
            return;
        switchTo(style, target);
        m_pending += text;
    }
    void lineBreak(const ReportStyle &style) override
    {
        switchTo(style, QString());
        m_pending += QLatin1Char('\n');
    }
    void chart(const Reading &reading) override { m_chart.reading = std::make_shared<const Reading>(reading); }
    void chart(const Compatibility &compatibility) override
    {
        m_chart.compatibility = std::make_shared<const Compatibility>(compatibility);
    }

    // Inserts what is still pending.
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        QTextCharFormat format = formatOf(m_style);
        if (!m_target.isEmpty()) {
            format.setAnchor(true);
            format.setAnchorHref(m_target);
            format.setFontUnderline(true);
        }
        // A CR LF pair in a run is one break.
        m_pending.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        m_cursor.insertText(m_pending, format);
        m_pending.clear();
    }

    ReportChart m_chart;

private:
    // The format of a style, made once.
    const QTextCharFormat &formatOf(const ReportStyle &style)
    {
        QTextCharFormat &format = m_formats[style.bold][int(style.colour)];
        if (!format.hasProperty(QTextFormat::FontWeight)) {
            format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
            if (style.colour != ReportColour::Default)
                format.setForeground(reportColour(style.colour));
        }
        return format;
    }
    void switchTo(const ReportStyle &style, const QString &target)
    {
        if (style == m_style && target == m_target)
            return;
        flush();
        m_style = style;
        m_target = target;
    }
    QTextCursor m_cursor;
    QTextCharFormat m_formats[2][3];
    QString m_pending;
    ReportStyle m_style;
    QString m_target;
};

} // namespace

ReportChart appendReportWithChart(QTextDocument &document, const ReportDocument &report)
{
    TextDocumentWriter writer(document);
    writeReport(report, writer);
    writer.flush();
    return writer.m_chart;
}

std::shared_ptr<const Reading> appendReport(QTextDocument &document, const ReportDocument &report)
{
    return appendReportWithChart(document, report).reading;
}

} // namespace velor
