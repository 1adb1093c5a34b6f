#pragma once

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace velor
{

struct ReadingChart;
struct CompatibilityChart;
struct ReportChart;

// Prints the document on the device as pages, as printing lays them out,
// with the report's bold and colours; a chart, when given, is the first page.
void PrintReport(QPagedPaintDevice &device, const QTextDocument &document, const ReadingChart *chart = nullptr);

// The document as a PDF file, its chart (if any) first.
QByteArray ReportPdf(const QTextDocument &document, const QString &title, const ReadingChart *chart = nullptr);
// Writes the PDF file whole or not at all. Returns an empty text on success,
// otherwise the reason.
QString WriteReportPdf(const QString &path, const QTextDocument &document, const QString &title,
                       const ReadingChart *chart = nullptr);

// The same with the chart a document holds, of either kind (see
// appendReportWithChart): the pair chart is a page of its own as the
// reading's chart is.
void PrintReport(QPagedPaintDevice &device, const QTextDocument &document, const ReportChart &chart);
QByteArray ReportPdf(const QTextDocument &document, const QString &title, const ReportChart &chart);
QString WriteReportPdf(const QString &path, const QTextDocument &document, const QString &title,
                       const ReportChart &chart);

// The chart alone as a one-page PDF file.
QByteArray ChartPdf(const ReadingChart &chart);
QByteArray ChartPdf(const CompatibilityChart &chart);

} // namespace velor
