#pragma once

#include "reading_chart.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace velor
{

class ChartView;

// The chart of a reading in a window of its own, object name "frmChart": the
// chart as drawn (resizable, as wide as the window), its text alternative
// (the same facts in the same order, as text), and Print, Save as PDF, Save
// as SVG and Close.
class ChartWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ChartWindow(const Reading &reading, QWidget *parent = nullptr);

    const ReadingChart &chart() const { return m_chart; }

private slots:
    // Prints the chart on the default printer; with no printer, or when
    // printing fails, says so and offers to save it as a PDF file instead.
    void printChart();
    void saveAsPdf();
    void saveAsSvg();

private:
    ReadingChart m_chart;
    QTabWidget *m_tabs = nullptr;
    ChartView *m_view = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_saveSvg = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace velor
