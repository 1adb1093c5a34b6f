#pragma once

#include "report_document.h"

#include <QString>
#include <functional>

// The outputs of a report that are text: plain text (the text output, the
// JSON's document) and an HTML page.
namespace velor
{

// The document as plain text: its lines joined by "\n", as a text document
// of the same paragraphs gives them. A pair chart is written as its text
// alternative.
QString reportText(const ReportDocument &document);

// The document as an HTML page: a title naming the person, the report's bold
// and colours, a line width for reading, links as links. chartElement, when
// given, writes the chart block (an inline SVG element); without it the
// chart is left out. pairChartElement does the same for the pair chart.
QString reportHtml(const ReportDocument &document,
                   const std::function<QString(const Reading &)> &chartElement = nullptr,
                   const std::function<QString(const Compatibility &)> &pairChartElement = nullptr);

} // namespace velor
