#pragma once

#include "numerology/forecast.h"
#include "report/renderer.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;

namespace velor
{

class ForecastCalendar;

// The years, months and days ahead of one person, in a window of its own
// (object name "frmForecast"), with three tabs:
//  - Years: a table of the forecast's rows over a range of years (this year
//    and the next nine at first), and the texts of the row chosen;
//  - Months: the twelve Personal Months of a year, and the text of the
//    month chosen;
//  - Calendar: a month of Personal Days with their keywords, the week
//    starting as the locale says, today marked, and the text of the day
//    chosen.
// Print and Save as PDF give the year-by-year forecast, or on the Calendar
// tab the month as a wall calendar. Escape closes the window.
class ForecastWindow : public QDialog
{
    Q_OBJECT
public:
    // options.working starts the window's "Show the working" box.
    ForecastWindow(const Person &person, const QDate &today, const RenderOptions &options, QWidget *parent = nullptr);

    // The forecast the Years tab shows: the last range applied.
    const Forecast &forecast() const { return m_forecast; }

private slots:
    // The range of the spin boxes, when the forecast can cover it; otherwise
    // the reason, and the table stays as it was.
    void applyRange();
    void showYearText();
    void showMonths();
    void showMonthText();
    void showDayText();
    void showWorkingChanged();
    // Prints the year-by-year forecast, or the calendar page on the
    // Calendar tab; with no printer, or when printing fails, says so and
    // offers a PDF file instead.
    void print();
    void saveAsPdf();

private:
    QWidget *makeYearsTab();
    QWidget *makeMonthsTab();
    QWidget *makeCalendarTab();
    bool onCalendar() const;
    RenderOptions options() const;
    // The year-by-year forecast as a document; false (the error shown) when
    // a year's numbers failed.
    bool forecastReport(ReportDocument &document);

    Person m_person;
    QDate m_today;
    RenderOptions m_options;
    Forecast m_forecast;

    QTabWidget *m_tabs = nullptr;
    QSpinBox *m_from = nullptr;
    QSpinBox *m_to = nullptr;
    QLabel *m_rangeMessage = nullptr;
    QTableWidget *m_years = nullptr;
    QTextEdit *m_yearText = nullptr;
    QSpinBox *m_monthsYear = nullptr;
    QTableWidget *m_months = nullptr;
    QTextEdit *m_monthText = nullptr;
    ForecastCalendar *m_calendar = nullptr;
    QTextEdit *m_dayText = nullptr;
    QCheckBox *m_showWorking = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace velor
