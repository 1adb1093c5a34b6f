/*
 * A report dialog that shows a ReportDocument in a read-only rich-text box and offers saving the
 * person's entry, printing, saving as PDF, going back and quitting. showReport fills the box and
 * keeps the document's chart in m_chart. Printing and PDF export then pass the box's document and
 * that chart to PrintReport or WriteReportPdf. Both save actions go through saveWithDialog, which
 * asks for a path and reports a failed write. Because the box allows no text interaction, an event
 * filter on its viewport turns left clicks on links into browser opens.
 */
#include "report_window.h"

#include "platform/file_writing.h"
#include "platform/platform.h"
#include "platform/window_fit.h"
#include "reading_chart.h"
#include "report_pdf.h"
#include "saved_reading.h"
#include "text_document.h"

#include <QDir>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velor
{

namespace
{

// The save dialog, then the file. A cancelled dialog ends silently; a file
// that could not be written is reported with its name and the reason.
void saveWithDialog(QWidget *parent, const FileDialogOptions &options, const QString &what,
                    const std::function<QString(const QString &)> &write)
{
    // An empty path means the dialog was cancelled, so nothing else is done.
    const QString path = platform().saveFileName(parent, options);
    if (path.isEmpty())
        return;
    // write returns an empty string on success and the reason otherwise; the reason is joined to
    // the message after a carriage return.
    const QString failure = write(path);
    if (!failure.isEmpty())
        platform().error(parent,
                         QStringLiteral("The %1 could not be saved to %2.").arg(what, QDir::toNativeSeparators(path)) +
                             QLatin1Char('\r') + failure);
}
} // namespace

ReportWindow::ReportWindow(const QString &objectName, QWidget *parent) : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(productName());
    // Closing deletes the window. Qt defers that deletion, so goBack can still emit its signal
    // after close.
    setAttribute(Qt::WA_DeleteOnClose);

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("RTB"));
    m_text->setReadOnly(true);
    // The report offers no copying: no selection (so nothing reaches the
    // selection clipboard), no Copy shortcut and no context menu. Links are
    // handled by the window itself, and the keys still scroll.
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_text->setContextMenuPolicy(Qt::NoContextMenu);
    // Without text interaction, StrongFocus still lets the box take keyboard focus, so the arrow
    // and page keys scroll it.
    m_text->setFocusPolicy(Qt::StrongFocus);
    m_text->setAccessibleName(tr("Reading"));
    m_text->setAccessibleDescription(tr("The numerology reading. Links in it open in your browser."));
    // The report's teal and dark red are written for a light page: the box
    // keeps dark text on a light page whatever the desktop's colours.
    QPalette page = m_text->palette();
    page.setColor(QPalette::Base, reportPageColour());
    page.setColor(QPalette::Text, reportTextColour());
    m_text->setPalette(page);
    const QFontMetrics metrics = m_text->fontMetrics();
    // The box is at least 32 average characters wide and 8 lines tall.
    m_text->setMinimumSize(metrics.averageCharWidth() * 32, metrics.lineSpacing() * 8);

    m_save = new QPushButton(tr("&Save"), this);
    m_save->setObjectName(QStringLiteral("cmdSave"));
    m_print = new QPushButton(tr("&Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_savePdf = new QPushButton(tr("Save as PD&F"), this);
    m_savePdf->setObjectName(QStringLiteral("cmdSavePdf"));
    m_back = new QPushButton(tr("&Back"), this);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    // Alt+X, as every Exit of the program.
    m_exit = new QPushButton(tr("E&xit"), this);
    m_exit->setObjectName(QStringLiteral("cmdExit"));

    // Back is the default button, so Enter returns to the form.
    m_back->setDefault(true);
    m_save->setAccessibleDescription(tr("Saves the person's entry, so that this reading can be opened again."));
    m_print->setAccessibleDescription(tr("Prints the reading on the default printer."));
    m_savePdf->setAccessibleDescription(tr("Saves the reading as a PDF document."));
    m_back->setAccessibleDescription(tr("Returns to the reading form."));
    m_exit->setAccessibleDescription(tr("Ends the program."));

    m_buttons = new QHBoxLayout;
    m_buttons->addWidget(m_save);
    m_buttons->addWidget(m_print);
    m_buttons->addWidget(m_savePdf);
    m_buttons->addStretch();
    m_buttons->addWidget(m_back);
    m_buttons->addWidget(m_exit);
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_text, 1);
    m_layout->addLayout(m_buttons);
    // Room for a few paragraphs of the reading, as far as the screen allows.
    keepOnScreen(this, QSize(metrics.averageCharWidth() * 110, metrics.lineSpacing() * 40));

    connect(m_back, &QPushButton::clicked, this, &ReportWindow::goBack);
    connect(m_exit, &QPushButton::clicked, this, &ReportWindow::exitProgram);
    connect(m_save, &QPushButton::clicked, this, &ReportWindow::saveReading);
    connect(m_print, &QPushButton::clicked, this, &ReportWindow::printReading);
    connect(m_savePdf, &QPushButton::clicked, this, &ReportWindow::saveAsPdf);

    // The viewport receives the mouse presses the filter inspects. The filter is also installed on
    // the box itself, but only viewport presses are acted on.
    m_text->viewport()->setMouseTracking(true);
    m_text->viewport()->installEventFilter(this);
    m_text->installEventFilter(this);
}

void ReportWindow::showReport(const ReportDocument &document)
{
    m_text->clear();
    // The previous chart is replaced by the new document's, so a later print or PDF matches what
    // the box shows.
    m_chart = appendReportWithChart(*m_text->document(), document);
    m_text->moveCursor(QTextCursor::Start);
}

QString ReportWindow::addressAt(const QPoint &viewportPos) const
{
    return m_text->anchorAt(viewportPos);
}

bool ReportWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only left presses on the viewport open links; the position is in viewport coordinates, as
    // anchorAt expects. Every event, handled or not, is still handed on to QDialog::eventFilter.
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QString link = addressAt(mouse->position().toPoint());
            if (!link.isEmpty())
                platform().openUrl(link);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ReportWindow::showEvent(QShowEvent *event)
{
    // The reader starts at the top of the document.
    m_text->moveCursor(QTextCursor::Start);
    QDialog::showEvent(event);
}

void ReportWindow::goBack()
{
    // close hides the window and schedules its deletion before listeners of backRequested run.
    close();
    emit backRequested();
}

void ReportWindow::exitProgram()
{
    EndProgram();
}

QString ReportWindow::personName() const
{
    // An unset person function gives an empty name.
    return person ? person().DisplayName() : QString();
}

QString ReportWindow::reportName() const
{
    return personName();
}

QString ReportWindow::pdfTitle() const
{
    return QStringLiteral("Numerology reading");
}

void ReportWindow::saveReading()
{
    // The entry is taken before the dialog opens; if no person function is set, a default Person
    // is saved.
    const Person saved = person ? person() : Person();
    FileDialogOptions options;
    options.title = QStringLiteral("Save Your Numerology Reading");
    options.filter = QStringLiteral("Velor Reading (*.num)");
    options.defaultSuffix = QStringLiteral("num");
    options.confirmOverwrite = true;
    options.fileName = suggestedFileName(personName(), QString(), options.defaultSuffix);
    // The lambda captures saved by reference, which holds because saveWithDialog calls it before
    // returning.
    saveWithDialog(this, options, QStringLiteral("reading"),
                   [&](const QString &path) { return WriteSavedReading(path, saved); });
}

void ReportWindow::printReading()
{
    // A fresh cursor at the document's start replaces the box's cursor before the document is
    // printed.
    m_text->setTextCursor(QTextCursor(m_text->document()));
    const bool printer = platform().hasPrinter();
    // The comprehensive reading (and the compatibility reading) starts with
    // its chart.
    const auto pages = [&](QPagedPaintDevice &device) { PrintReport(device, *m_text->document(), m_chart); };
    // Without a printer, printPages is never tried. A missing printer and a failed print both lead
    // to the PDF offer, with a message saying which case occurred.
    if (printer && platform().printPages(pages))
        return;
    const QString why = printer ? tr("The report could not be printed.") : tr("No printer is set up on this computer.");
    if (platform().question(this,
                            why + QLatin1Char('\r') + tr("Do you want to save the report as a PDF file instead?")))
        saveAsPdf();
}

void ReportWindow::saveAsPdf()
{
    FileDialogOptions options;
    options.title = tr("Save the Report as PDF");
    options.filter = tr("PDF Document (*.pdf)");
    options.defaultSuffix = QStringLiteral("pdf");
    options.confirmOverwrite = true;
    // reportName and pdfTitle are virtual, so a subclass can change the suggested file name and
    // the PDF's title.
    options.fileName = suggestedFileName(reportName(), QStringLiteral("reading"), options.defaultSuffix);
    saveWithDialog(this, options, QStringLiteral("report"), [this](const QString &path) {
        // m_chart is read when the write runs, after the dialog has returned a path.
        return WriteReportPdf(path, *m_text->document(), pdfTitle(), m_chart);
    });
}

// The two windows differ only in the object name they pass to ReportWindow.
SingleReadingWindow::SingleReadingWindow(QWidget *parent) : ReportWindow(QStringLiteral("frmDisp"), parent) {}

ReadingDocumentWindow::ReadingDocumentWindow(QWidget *parent) : ReportWindow(QStringLiteral("frmSaveDocument"), parent)
{
}

} // namespace velor
