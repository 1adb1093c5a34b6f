#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace velor
{

// The document as a PDF file: pages as printing lays them out, with the
// report's bold and colours.
QByteArray ReportPdf(const QTextDocument &document, const QString &title);
// Writes the PDF file whole or not at all. Returns an empty text on success,
// otherwise the reason.
QString WriteReportPdf(const QString &path, const QTextDocument &document, const QString &title);

} // namespace velor
