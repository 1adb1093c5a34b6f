/*
 * Implements ReportTarget over a QTextDocument. One cursor and one character format persist
 * between calls, so setBold and setColour shape every insertText that follows until they are
 * changed. clear resets the document, cursor, format and chart together.
 */
#include "document_target.h"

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
    // Default maps to an invalid QColor; setColour never uses it and clears the foreground
    // instead.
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

DocumentTarget::DocumentTarget(QTextDocument *document) : m_document(document), m_cursor(document) {}

void DocumentTarget::setCaption(const QString &caption)
{
    m_caption = caption;
}

void DocumentTarget::moveCaretToEnd()
{
    m_cursor.movePosition(QTextCursor::End);
}

void DocumentTarget::setBold(bool on)
{
    m_format.setFontWeight(on ? QFont::Bold : QFont::Normal);
}

void DocumentTarget::setColour(ReportColour colour)
{
    if (colour == ReportColour::Default)
        m_format.clearForeground();
    else
        m_format.setForeground(reportColour(colour));
}

void DocumentTarget::insertText(const QString &text)
{
    // CR LF pairs (and lone line feeds) become paragraph breaks.
    QString plain = text;
    // Each CR LF pair becomes a single "\n", which QTextCursor::insertText turns into a block
    // break, so a pair does not produce two breaks.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_cursor.insertText(plain, m_format);
}

void DocumentTarget::clear()
{
    m_document->clear();
    // The old cursor pointed into the cleared contents; the new one starts at the beginning of the
    // empty document.
    m_cursor = QTextCursor(m_document);
    m_format = QTextCharFormat();
    m_chart.reset();
}

} // namespace velor
