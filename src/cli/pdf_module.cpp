// velor-reading-pdf.so: a reading laid out in pages as printing does, as a
// PDF file. velor-reading loads it only for --format pdf.
#include "pdf_module.h"

#include "report/document_target.h"
#include "report/report_pdf.h"

#include <QFont>
#include <QGuiApplication>
#include <QTextDocument>

using namespace velor;

extern "C" Q_DECL_EXPORT QCoreApplication *velorPdfApplication(int &argc, char **argv)
{
    // Never needs a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT QByteArray velorPdfReading(const Reading &reading, const RenderOptions &options)
{
    QTextDocument document;
    // The font a screenless GUI application lays text out in.
    document.setDefaultFont(QFont(QStringLiteral("Sans Serif"), 9));
    DocumentTarget target(&document);
    renderComprehensive(reading, target, options);
    return ReportPdf(document, QStringLiteral("Numerology reading"));
}

// The types the program and the module share are the program's own.
static_assert(std::is_same_v<decltype(&velorPdfApplication), cli::MakePdfApplication>);
static_assert(std::is_same_v<decltype(&velorPdfReading), cli::WritePdfReading>);
