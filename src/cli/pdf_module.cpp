// velor-reading-pdf.so: a reading laid out in pages as printing does, as a
// PDF file, and the reading's chart. velor-reading loads it only for what it
// draws: a PDF, an HTML page with the chart, the chart alone.
#include "pdf_module.h"

#include "report/compatibility_chart.h"
#include "report/forecast_report.h"
#include "report/reading_chart.h"
#include "report/report_pdf.h"
#include "report/text_document.h"

#include <QFont>
#include <QGuiApplication>
#include <QTextDocument>

using namespace velor;

extern "C" Q_DECL_EXPORT QCoreApplication *velorPdfApplication(int &argc, char **argv)
{
    // Never needs a screen, whatever display the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT QByteArray velorPdfReading(const ReportDocument &report)
{
    QTextDocument document;
    // The font a screenless GUI application lays text out in.
    document.setDefaultFont(QFont(QStringLiteral("Sans Serif"), 9));
    const ReportChart chart = appendReportWithChart(document, report);
    return ReportPdf(document, report.caption.isEmpty() ? QStringLiteral("Numerology reading") : report.caption, chart);
}

extern "C" Q_DECL_EXPORT QByteArray velorChart(const Reading &reading, bool inlineElement)
{
    const ReadingChart chart = chartOf(reading);
    return inlineElement ? chartSvgElement(chart).toUtf8() : chartSvg(chart);
}

extern "C" Q_DECL_EXPORT QByteArray velorCalendarPdf(const Person &person, int year, int month, const QDate &today)
{
    return calendarPdf(person, year, month, today);
}

extern "C" Q_DECL_EXPORT QByteArray velorCompatibilityChart(const Compatibility &compatibility, bool inlineElement)
{
    const CompatibilityChart chart = compatibilityChartOf(compatibility);
    return inlineElement ? compatibilityChartSvgElement(chart).toUtf8() : compatibilityChartSvg(chart);
}

// The types the program and the module share are the program's own.
static_assert(std::is_same_v<decltype(&velorPdfApplication), cli::MakePdfApplication>);
static_assert(std::is_same_v<decltype(&velorPdfReading), cli::WritePdfReading>);
static_assert(std::is_same_v<decltype(&velorChart), cli::WriteChart>);
static_assert(std::is_same_v<decltype(&velorCalendarPdf), cli::WriteCalendarPdf>);
static_assert(std::is_same_v<decltype(&velorCompatibilityChart), cli::WriteCompatibilityChart>);
