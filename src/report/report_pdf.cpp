/*
 * Turns a report's text document into printed pages or PDF bytes, with an optional chart as the
 * first page. Every print path leads to printWithChart. With no chart, the document prints itself.
 * With a chart, one painter draws the chart page, then paintDocumentPages lays a clone of the
 * document out page by page, numbering from 2. The PDF functions run the same path through a
 * QPdfWriter over an in-memory buffer, and the Write variants pass those bytes to WriteWholeFile.
 */
#include "report_pdf.h"

#include "compatibility_chart.h"
#include "platform/file_writing.h"
#include "reading_chart.h"
#include "text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>
#include <functional>
#include <memory>
#include <optional>

namespace velor
{

namespace
{

// The resolution a document is laid out in on screen, which its margins
// are measured in.
int screenDpi()
{
    // With no primary screen, for example when running without a display, 100 dpi is assumed
    // instead.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 100;
}

// The document's pages after those already on the device, laid out and
// numbered as QTextDocument::print lays out a document of its own: 2 cm
// margins, the page number at the foot of each page. firstNumber is the
// number of its first page.
void paintDocumentPages(QPainter &painter, QPagedPaintDevice &device, const QTextDocument &source, int firstNumber)
{
    // The clone gets the new layout device and margins, so the document shown on screen keeps its
    // own layout and frame; the unique_ptr frees the clone on return.
    const std::unique_ptr<QTextDocument> document(source.clone());
    document->documentLayout()->setPaintDevice(painter.device());

    const qreal dpi = screenDpi();
    // Two centimetres in screen pixels: at 96 dpi, 2 / 2.54 * 96 ≈ 75.6, which truncates to 75.
    const int horizontalMargin = int(2 / 2.54 * dpi);
    const int verticalMargin = int(2 / 2.54 * dpi);
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setLeftMargin(horizontalMargin);
    frame.setRightMargin(horizontalMargin);
    frame.setTopMargin(verticalMargin);
    frame.setBottomMargin(verticalMargin);
    document->rootFrame()->setFrameFormat(frame);

    const QRectF body(0, 0, device.width(), device.height());
    // The margins are counted in screen pixels and the device counts its own units; this ratio
    // converts between them, for example 1200 / 96 = 12.5 on a 1200 dpi device.
    const qreal scaleX = device.logicalDpiX() / dpi;
    const qreal scaleY = device.logicalDpiY() / dpi;
    // The page number's baseline sits at the right edge of the text area, below the bottom margin
    // by the font's ascent plus 5 points (5/72 inch) in device units.
    const QPointF numberAt(body.width() - horizontalMargin * scaleX,
                           body.height() - verticalMargin * scaleY +
                               QFontMetrics(document->defaultFont(), painter.device()).ascent() +
                               5 * device.logicalDpiY() / 72.0);
    document->setPageSize(body.size());

    // Each document page calls newPage first because the device's current page already holds the
    // chart; if newPage fails, printing stops there.
    for (int page = 1; page <= document->pageCount(); ++page) {
        if (!device.newPage())
            return;
        painter.save();
        // The layout is one tall strip of pages. Shifting it up by (page - 1) page heights brings
        // this page's slice to the device origin, and the clip keeps the neighbouring pages out.
        painter.translate(body.left(), body.top() - (page - 1) * body.height());
        const QRectF view(0, (page - 1) * body.height(), body.width(), body.height());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Text is forced to black whatever the palette would otherwise give.
        context.palette.setColor(QPalette::Text, Qt::black);
        document->documentLayout()->draw(&painter, context);
        // Clipping is lifted so that the number, drawn below the clipped body, is not cut off.
        painter.setClipping(false);
        painter.setFont(document->defaultFont());
        // With firstNumber 2, the document's first page is numbered 2, after the chart's page 1;
        // the number is right-aligned by subtracting its width from the x position.
        const QString number = QString::number(firstNumber + page - 1);
        painter.drawText(qRound(numberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
                         qRound(numberAt.y() + view.top()), number);
        painter.restore();
    }
}

// The document's pages after a first page that chartPage draws; without a
// chart page, the document as it prints itself.
using ChartPage = std::function<void(QPainter &, QPagedPaintDevice &)>;
void printWithChart(QPagedPaintDevice &device, const QTextDocument &document, const ChartPage &chartPage)
{
    if (!chartPage) {
        document.print(&device);
        return;
    }
    // The narrow page margins printing gives a document of its own.
    if (device.pageLayout().margins(QPageLayout::Millimeter).isNull())
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter(&device);
    // A painter that failed to begin on the device leaves nothing printed.
    if (!painter.isActive())
        return;
    chartPage(painter, device);
    paintDocumentPages(painter, device, document, 2);
}

QByteArray pdfOf(const QString &title, const std::function<void(QPagedPaintDevice &)> &print)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own scope because its destructor finishes the PDF into the
        // buffer; buffer.data() is read only after that.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        print(writer);
    }
    return buffer.data();
}

} // namespace

void PrintReport(QPagedPaintDevice &device, const QTextDocument &document, const ReadingChart *chart)
{
    printWithChart(
        device, document,
        chart ? ChartPage([chart](QPainter &painter, QPagedPaintDevice &d) { paintChartPage(painter, d, *chart); })
              : ChartPage());
}

void PrintReport(QPagedPaintDevice &device, const QTextDocument &document, const ReportChart &chart)
{
    // A compatibility chart takes precedence when both kinds are set. The pair chart is built here
    // and outlives the synchronous print, which is why the lambda can take it by reference.
    if (chart.compatibility) {
        const CompatibilityChart pair = compatibilityChartOf(*chart.compatibility);
        printWithChart(device, document, [&pair](QPainter &painter, QPagedPaintDevice &d) {
            paintCompatibilityChartPage(painter, d, pair);
        });
        return;
    }
    // The optional keeps the built reading chart alive for the whole call, so the pointer passed
    // on stays valid; with no reading there is no chart page.
    const std::optional<ReadingChart> single = chart.reading ? std::optional(chartOf(*chart.reading)) : std::nullopt;
    PrintReport(device, document, single ? &*single : nullptr);
}

QByteArray ReportPdf(const QTextDocument &document, const QString &title, const ReportChart &chart)
{
    return pdfOf(title, [&](QPagedPaintDevice &device) { PrintReport(device, document, chart); });
}

QString WriteReportPdf(const QString &path, const QTextDocument &document, const QString &title,
                       const ReportChart &chart)
{
    // Passes on WriteWholeFile's text: empty on success, otherwise the reason.
    return WriteWholeFile(path, ReportPdf(document, title, chart));
}

QByteArray ChartPdf(const CompatibilityChart &chart)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // The title names the pair's two people, taken from the first two entries of people.
        writer.setTitle(
            QStringLiteral("Compatibility chart of %1 and %2").arg(chart.people[0].name, chart.people[1].name));
        // Margins are set here by hand, the same 2 mm that printWithChart gives a device with
        // none, because this path paints the chart page without going through it.
        writer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
        QPainter painter(&writer);
        paintCompatibilityChartPage(painter, writer, chart);
    }
    return buffer.data();
}

QByteArray ReportPdf(const QTextDocument &document, const QString &title, const ReadingChart *chart)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        PrintReport(writer, document, chart);
    }
    return buffer.data();
}

QString WriteReportPdf(const QString &path, const QTextDocument &document, const QString &title,
                       const ReadingChart *chart)
{
    return WriteWholeFile(path, ReportPdf(document, title, chart));
}

QByteArray ChartPdf(const ReadingChart &chart)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // The title carries the name stored in the chart itself.
        writer.setTitle(QStringLiteral("Numerology chart of %1").arg(chart.name));
        writer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
        QPainter painter(&writer);
        paintChartPage(painter, writer, chart);
    }
    return buffer.data();
}

} // namespace velor
