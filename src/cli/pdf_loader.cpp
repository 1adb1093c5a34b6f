/*
 * Finds velor-reading-pdf.so beside the running program or, failing that, in the install folder
 * relative to it, loads it with QLibrary and fills a PdfModule with its five exported entry
 * points. A non-empty return is the reason it failed; an empty one means every pointer is set.
 */
#include "pdf_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace velor::cli
{

QString loadPdfModule(PdfModule &module)
{
    // Before the application exists, the program's folder comes from the
    // system.
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString name = QStringLiteral("velor-reading-pdf.so");
    // A build puts the module next to the program, so that place is tried first.
    QString path = folder + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path))
        path = folder + QStringLiteral("/" VELOR_PDF_MODULE_DIR "/") + name;
    // Kept loaded for the life of the program.
    auto *library = new QLibrary(path);
    // Undefined symbols in the module make load() fail here instead of at a later call.
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library->load())
        return library->errorString();
    // The module's static_asserts keep these function types equal to its exports, which is what
    // makes these casts match.
    module.makeApplication = reinterpret_cast<MakePdfApplication>(library->resolve(kMakePdfApplication));
    module.writeReading = reinterpret_cast<WritePdfReading>(library->resolve(kWritePdfReading));
    module.writeChart = reinterpret_cast<WriteChart>(library->resolve(kWriteChart));
    module.writeCalendar = reinterpret_cast<WriteCalendarPdf>(library->resolve(kWriteCalendarPdf));
    module.writeCompatibilityChart =
        reinterpret_cast<WriteCompatibilityChart>(library->resolve(kWriteCompatibilityChart));
    // One missing export refuses the whole module, though some fields may already be filled.
    if (!module.makeApplication || !module.writeReading || !module.writeChart || !module.writeCalendar ||
        !module.writeCompatibilityChart)
        return QCoreApplication::translate("velor::ReadingCommand", "%1 is not velor-reading's PDF module").arg(path);
    return {};
}

} // namespace velor::cli
