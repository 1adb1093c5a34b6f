#pragma once

#include "numerology/compatibility.h"
#include "numerology/reading.h"
#include "report/report_document.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class QCoreApplication;

// velor-reading's drawing lives in a module of its own (velor-reading-pdf.so),
// loaded only for an output that is drawn: a PDF, the chart alone (SVG), or
// an HTML page with the chart. It is the one part of the program that needs
// Qt's graphical side (fonts, page layout, painting), and every other reading
// starts without it.
namespace velor::cli
{

// What the module exports, by these names (extern "C").
// The application a PDF is laid out in (a screenless GUI application).
using MakePdfApplication = QCoreApplication *(*)(int &argc, char **argv);
// The report as a PDF file, laid out as printing lays it out, its chart (if
// it has one) first.
using WritePdfReading = QByteArray (*)(const ReportDocument &report);
// The reading's chart as an SVG file, or (inlineElement) as an SVG element for
// an HTML page; the reading has no calculation error.
using WriteChart = QByteArray (*)(const Reading &reading, bool inlineElement);
// A month's wall calendar of the person as a one-page PDF file, today marked.
using WriteCalendarPdf = QByteArray (*)(const Person &person, int year, int month, const QDate &today);
// The pair chart of a compatibility reading, the same way.
using WriteCompatibilityChart = QByteArray (*)(const Compatibility &compatibility, bool inlineElement);
inline constexpr char kMakePdfApplication[] = "velorPdfApplication";
inline constexpr char kWritePdfReading[] = "velorPdfReading";
inline constexpr char kWriteChart[] = "velorChart";
inline constexpr char kWriteCalendarPdf[] = "velorCalendarPdf";
inline constexpr char kWriteCompatibilityChart[] = "velorCompatibilityChart";

struct PdfModule {
    MakePdfApplication makeApplication = nullptr;
    WritePdfReading writeReading = nullptr;
    WriteChart writeChart = nullptr;
    WriteCalendarPdf writeCalendar = nullptr;
    WriteCompatibilityChart writeCompatibilityChart = nullptr;
};

// Loads the module from beside the program (a build) or from where it is
// installed, relative to the program. Returns the reason it cannot be loaded,
// or an empty text.
QString loadPdfModule(PdfModule &module);

} // namespace velor::cli
