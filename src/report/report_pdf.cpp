#include "report_pdf.h"

#include "platform/file_writing.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>

namespace velor
{

QByteArray ReportPdf(const QTextDocument &document, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        document.print(&writer);
    }
    return buffer.data();
}

QString WriteReportPdf(const QString &path, const QTextDocument &document, const QString &title)
{
    return WriteWholeFile(path, ReportPdf(document, title));
}

} // namespace velor
