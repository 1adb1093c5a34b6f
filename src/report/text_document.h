#pragma once

#include "report_document.h"

#include <QColor>
#include <memory>

class QTextDocument;

// A report in a QTextDocument: the rich-text box of a report window, and the
// document a PDF is laid out from.
namespace velor
{

QColor reportColour(ReportColour colour);
// The page and the plain text of a report on screen: dark text on a light
// page, on which the report colours stay legible.
QColor reportPageColour();
QColor reportTextColour();

// Appends the report's blocks at the end of the document, with their bold
// and colours; a link is an anchor (underlined) to its web address. Returns
// the reading of the document's chart block, if it has one (printing puts
// the chart first).
std::shared_ptr<const Reading> appendReport(QTextDocument &document, const ReportDocument &report);

// The chart a document's chart block holds: a reading's or a pair's (at
// most one of them).
struct ReportChart {
    std::shared_ptr<const Reading> reading;
    std::shared_ptr<const Compatibility> compatibility;
    explicit operator bool() const { return reading || compatibility; }
};
// The same as appendReport, returning the chart of either kind.
ReportChart appendReportWithChart(QTextDocument &document, const ReportDocument &report);

} // namespace velor
