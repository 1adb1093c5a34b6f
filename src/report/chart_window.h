#pragma once

#include "reading_chart.h"

#include <QDialog>
#include <QSizeF>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace velor
{

class ChartView;

// A chart as a window shows it: drawn, written out, and as files.
struct ChartPicture {
    QString name;            // whose chart it is: the file names suggested
    QString caption;         // the window's title
    QString spokenName;      // the accessible name of the drawing
    QStringList description; // every fact of the chart, as text, in the order drawn
    QSizeF shape;            // the drawing's proportions
    std::function<void(QPainter &, const QRectF &)> paint;
    std::function<void(QPainter &, QPagedPaintDevice &)> paintPage; // one page of a printout
    std::function<QByteArray()> pdf;
    std::function<QByteArray()> svg;
};

// A chart in a window of its own, object name "frmChart": the chart as drawn
// (resizable, as wide as the window), its text alternative (the same facts
// in the same order, as text), and Print, Save as PDF, Save as SVG and
// Close. A reading's chart, or any other picture.
class ChartWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ChartWindow(const Reading &reading, QWidget *parent = nullptr);
    explicit ChartWindow(ChartPicture picture, QWidget *parent = nullptr);

private slots:
    // Prints the chart on the default printer; with no printer, or when
    // printing fails, says so and offers to save it as a PDF file instead.
    void printChart();
    void saveAsPdf();
    void saveAsSvg();

private:
    ChartPicture m_picture;
    QTabWidget *m_tabs = nullptr;
    ChartView *m_view = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_saveSvg = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace velor
