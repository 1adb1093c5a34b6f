#pragma once

#include "numerology/report_target.h"
#include "reading_chart.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <optional>

class QTextDocument;

namespace velor
{

QColor reportColour(ReportColour colour);
// The page and the plain text of a report on screen: dark text on a light
// page, on which the report colours stay legible.
QColor reportPageColour();
QColor reportTextColour();

// Writes report blocks into a QTextDocument: the rich-text box of a report
// window, or a document of its own for the command line.
class DocumentTarget : public ReportTarget
{
public:
    explicit DocumentTarget(QTextDocument *document);

    void setCaption(const QString &caption) override;
    void moveCaretToEnd() override;
    void setBold(bool on) override;
    void setColour(ReportColour colour) override;
    void insertText(const QString &text) override;
    void showModal() override {}
    void clear() override;
    void setChart(const Reading &reading) override { m_chart = chartOf(reading); }

    QTextDocument *document() const { return m_document; }
    // The chart that opens the printed document, or null for none.
    const ReadingChart *chart() const { return m_chart ? &*m_chart : nullptr; }
    QString caption() const { return m_caption; }

private:
    QTextDocument *m_document;
    QTextCursor m_cursor;
    QTextCharFormat m_format;
    QString m_caption;
    std::optional<ReadingChart> m_chart;
};

} // namespace velor
