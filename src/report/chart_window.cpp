#include "chart_window.h"

#include "platform/accessibility.h"
#include "platform/file_writing.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "platform/window_fit.h"
#include "report_pdf.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velor
{

// The chart drawn as wide as the window; taller than the window, it scrolls.
class ChartView : public QWidget
{
public:
    ChartView(const ChartPicture &picture, QWidget *parent) : QWidget(parent), m_picture(picture)
    {
        setObjectName(QStringLiteral("chartView"));
        setAccessibleRole(this, QAccessible::Chart);
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_picture.paint(painter, QRectF(rect()).adjusted(8, 8, -8, -8));
        // The keyboard focus shows as a frame in the highlight colour, on
        // the visible part of the chart.
        if (hasFocus()) {
            QRect shown = visibleRegion().boundingRect();
            if (shown.isEmpty())
                shown = rect();
            painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(shown.adjusted(1, 1, -2, -2));
        }
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    const ChartPicture &m_picture;
};

namespace
{

// Keeps the chart as wide as the visible area, and as tall as its shape
// asks; the vertical scroll bar stays so the width does not jump.
class ChartScrollArea : public QScrollArea
{
public:
    ChartScrollArea(QSizeF shape, QWidget *parent) : QScrollArea(parent), m_shape(shape) {}

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        if (QWidget *view = widget()) {
            const int width = viewport()->width();
            view->setFixedSize(width, qRound(16 + (width - 16) * m_shape.height() / m_shape.width()));
        }
    }

private:
    QSizeF m_shape;
};

// The save dialog, then the file. A cancelled dialog ends silently; a file
// that could not be written is reported with its name and the reason.
void saveWithDialog(QWidget *parent, const FileDialogOptions &options, const std::function<QByteArray()> &bytes)
{
    const QString path = platform().saveFileName(parent, options);
    if (path.isEmpty())
        return;
    const QString failure = WriteWholeFile(path, bytes());
    if (!failure.isEmpty())
        platform().error(parent,
                         //: %1 the file's path
                         ChartWindow::tr("The chart could not be saved to %1.").arg(QDir::toNativeSeparators(path)) +
                             QLatin1Char('\r') + failure);
}

// The reading's chart as a window shows it.
ChartPicture readingPicture(const Reading &reading)
{
    auto chart = std::make_shared<const ReadingChart>(chartOf(reading));
    ChartPicture picture;
    picture.name = chart->name;
    picture.caption = personCaption(chart->name, ChartWindow::tr("Chart"));
    //: The accessible name of the drawn chart; %1 the person's name
    picture.spokenName = ChartWindow::tr("Chart of %1").arg(chart->name);
    picture.description = chartDescription(*chart);
    picture.shape = chartSize();
    picture.paint = [chart](QPainter &painter, const QRectF &area) { paintChart(painter, area, *chart); };
    picture.paintPage = [chart](QPainter &painter, QPagedPaintDevice &device) {
        paintChartPage(painter, device, *chart);
    };
    picture.pdf = [chart] { return ChartPdf(*chart); };
    picture.svg = [chart] { return chartSvg(*chart); };
    return picture;
}

} // namespace

ChartWindow::ChartWindow(const Reading &reading, QWidget *parent) : ChartWindow(readingPicture(reading), parent) {}

ChartWindow::ChartWindow(ChartPicture picture, QWidget *parent) : QDialog(parent), m_picture(std::move(picture))
{
    setObjectName(QStringLiteral("frmChart"));
    setWindowTitle(m_picture.caption);
    setSizeGripEnabled(true);
    setMinimumSize(560, 420);
    // As large as the chart likes, as far as the screen allows: the chart
    // scrolls inside, and the buttons stay in view.
    keepOnScreen(this, QSize(860, 760));

    m_view = new ChartView(m_picture, this);
    m_view->setAccessibleName(m_picture.spokenName);
    m_view->setAccessibleDescription(m_picture.description.join(QLatin1Char('\n')));
    auto *scroll = new ChartScrollArea(m_picture.shape, this);
    scroll->setObjectName(QStringLiteral("chartScroll"));
    scroll->setAccessibleName(tr("The chart"));
    // The chart itself takes the focus, and its keys scroll it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_view);

    // The text alternative: the chart's facts, paragraph by paragraph.
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtChartText"));
    m_text->setReadOnly(true);
    m_text->setPlainText(m_picture.description.join(QStringLiteral("\n\n")));
    m_text->setAccessibleName(tr("The chart as text"));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabChart"));
    setAccessibleRole(m_tabs, QAccessible::Grouping); // before its name, which makes its interface
    m_tabs->setAccessibleName(tr("The chart, drawn or as text"));
    m_tabs->addTab(scroll, tr("C&hart"));
    m_tabs->addTab(m_text, tr("As &Text"));

    m_print = new QPushButton(tr("&Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_savePdf = new QPushButton(tr("Save as PD&F"), this);
    m_savePdf->setObjectName(QStringLiteral("cmdSavePdf"));
    m_saveSvg = new QPushButton(tr("Save as S&VG"), this);
    m_saveSvg->setObjectName(QStringLiteral("cmdSaveSvg"));
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setDefault(true);
    m_print->setAccessibleDescription(tr("Prints the chart on the default printer."));
    m_savePdf->setAccessibleDescription(tr("Saves the chart as a PDF document of one page."));
    m_saveSvg->setAccessibleDescription(tr("Saves the chart as an SVG drawing."));
    m_close->setAccessibleDescription(tr("Closes the chart."));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_print);
    buttons->addWidget(m_savePdf);
    buttons->addWidget(m_saveSvg);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    connect(m_print, &QPushButton::clicked, this, &ChartWindow::printChart);
    connect(m_savePdf, &QPushButton::clicked, this, &ChartWindow::saveAsPdf);
    connect(m_saveSvg, &QPushButton::clicked, this, &ChartWindow::saveAsSvg);
    connect(m_close, &QPushButton::clicked, this, &ChartWindow::close);
}

void ChartWindow::printChart()
{
    const bool printer = platform().hasPrinter();
    if (printer && platform().printPages([this](QPagedPaintDevice &device) {
            QPainter painter(&device);
            if (painter.isActive())
                m_picture.paintPage(painter, device);
        }))
        return;
    const QString why = printer ? tr("The chart could not be printed.") : tr("No printer is set up on this computer.");
    if (platform().question(this, why + QLatin1Char('\r') + tr("Do you want to save the chart as a PDF file instead?")))
        saveAsPdf();
}

void ChartWindow::saveAsPdf()
{
    FileDialogOptions options;
    options.title = tr("Save the Chart as PDF");
    options.filter = tr("PDF Document (*.pdf)");
    options.defaultSuffix = QStringLiteral("pdf");
    options.confirmOverwrite = true;
    options.fileName = suggestedFileName(m_picture.name, QStringLiteral("chart"), options.defaultSuffix);
    saveWithDialog(this, options, m_picture.pdf);
}

void ChartWindow::saveAsSvg()
{
    FileDialogOptions options;
    options.title = tr("Save the Chart as SVG");
    options.filter = tr("SVG Image (*.svg)");
    options.defaultSuffix = QStringLiteral("svg");
    options.confirmOverwrite = true;
    options.fileName = suggestedFileName(m_picture.name, QStringLiteral("chart"), options.defaultSuffix);
    saveWithDialog(this, options, m_picture.svg);
}

} // namespace velor
