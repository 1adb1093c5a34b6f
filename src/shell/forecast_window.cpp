/*
 * Builds the forecast dialog's three tabs and keeps each table or calendar in step with the text
 * box beside it. The constructor builds the tabs and the "Show the working" box, then calls
 * applyRange, showMonths and showDayText so that every tab opens already filled. applyRange
 * recomputes m_forecast for the range in the spin boxes and refills the Years table, and the row
 * chosen there drives showYearText. The Months tab recomputes its year's twelve months on each
 * change, and the Calendar tab draws its cells through ForecastCalendar, which keeps each month's
 * Personal Days once computed. Print and Save as PDF render m_forecast, or on the Calendar tab the
 * month shown.
 */
#include "forecast_window.h"

#include "content/texts.h"
#include "numerology/errors.h"
#include "platform/accessibility.h"
#include "platform/file_writing.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "platform/window_fit.h"
#include "report/forecast_report.h"
#include "report/report_pdf.h"
#include "report/text_document.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velor
{

namespace
{

// The bounds of every year spin box and of the calendar's date range. Today's year is clamped into
// them before it presets the boxes.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
// The Years tab opens on this year and the next nine.
constexpr int kDefaultYears = 10;

// Indexed by place minus one, so only places 1 to 4 have a text. The strings are only marked here
// and are translated at use under the "ForecastWindow" context.
const char *const ordinals[] = {
    //: The place of a Pinnacle, Challenge or Life Path period in force, as the Years table shows it
    QT_TRANSLATE_NOOP("ForecastWindow", "1st"),
    QT_TRANSLATE_NOOP("ForecastWindow", "2nd"),
    QT_TRANSLATE_NOOP("ForecastWindow", "3rd"),
    QT_TRANSLATE_NOOP("ForecastWindow", "4th"),
};

// An en dash, which stands for "no value" in table cells: a negative age, no transit, no period in
// force, or a month whose number failed.
QString dash()
{
    return QStringLiteral("\u2013");
}

// A value in force and its place ("5 (2nd)"), or a dash for none.
QString inForceText(int place, Number value)
{
    // A place of 0, or one past 4, means nothing is in force. The check also keeps ordinals[place
    // - 1] within its four entries; place 5, for example, gives a dash instead of reading past the
    // array.
    if (place < 1 || place > 4)
        return dash();
    //: A value in force in the Years table: %1 the value, %2 its place ("2nd")
    return ForecastWindow::tr("%1 (%2)").arg(numberText(value),
                                             QCoreApplication::translate("ForecastWindow", ordinals[place - 1]));
}

QString transitText(const Transit &transit)
{
    // A null letter means there is no transit in that plane for the year.
    if (transit.letter.isNull())
        return dash();
    //: A letter in transit and its value ("J 1")
    return ForecastWindow::tr("%1 %2").arg(QString(transit.letter), numberText(transit.value));
}

// Shared by the three text boxes, where a failed row, month or day is shown, and by
// forecastReport's message box.
QString errorText(const NumerologyError &error)
{
    //: A calculation that failed: %1 the error's number, %2 its description
    return ForecastWindow::tr("Error %1: %2").arg(error.number()).arg(error.description());
}

// A read-only box for a report's texts, dark text on a light page as every
// report of the program.
QTextEdit *textBox(QWidget *parent, const QString &objectName, const QString &name)
{
    // The box only allows selection, so the report can be read and copied but never edited.
    auto *box = new QTextEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    box->setAccessibleName(name);
    // Base and Text are forced to the report colours, so the page looks the same whatever the
    // system theme.
    QPalette page = box->palette();
    page.setColor(QPalette::Base, reportPageColour());
    page.setColor(QPalette::Text, reportTextColour());
    box->setPalette(page);
    return box;
}

void showIn(QTextEdit *box, const ReportDocument &document)
{
    // appendReport adds to what the document already holds, so the box is emptied first. Moving
    // the cursor to the start then opens a long report at its top.
    box->clear();
    appendReport(*box->document(), document);
    box->moveCursor(QTextCursor::Start);
}

void showMessage(QTextEdit *box, const QString &message)
{
    // Wraps a bare message in a one-paragraph report, so that errors are drawn like any other
    // text.
    ReportDocument document;
    ReportBuilder(document).paragraph(message, report_style::plain, 0);
    showIn(box, document);
}

QTableWidget *table(QWidget *parent, const QString &objectName, const QStringList &headers)
{
    // The table starts with no rows, and its column count comes from the headers. Callers set the
    // row count when they fill it.
    auto *grid = new QTableWidget(0, int(headers.size()), parent);
    grid->setObjectName(objectName);
    grid->setHorizontalHeaderLabels(headers);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking from cell to cell.
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// The item is handed to the table by setItem, which then owns it.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// A month of Personal Days: each cell of the calendar shows the day, its
// Personal Day and the keyword of that value; today has a frame of its own.
class ForecastCalendar : public QCalendarWidget
{
public:
    // Keeps its own copy of the person and of today. It opens on today, starts the week as the
    // default locale says, hides week numbers, and limits dates to the same years as the spin
    // boxes.
    ForecastCalendar(const Person &person, const QDate &today, QWidget *parent)
        : QCalendarWidget(parent), m_person(person), m_today(today)
    {
        setObjectName(QStringLiteral("calForecast"));
        setFirstDayOfWeek(QLocale().firstDayOfWeek());
        setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        setGridVisible(true);
        setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
        setSelectedDate(today);
        setMinimumSize(560, 380);
        setAccessibleName(ForecastWindow::tr("Personal Days"));
        setAccessibleDescription(ForecastWindow::tr("A month of Personal Days. The arrow keys choose a day, Page "
                                                    "Up and Page Down the month."));
    }

    // The Personal Day of a date, from the calendar of its month.
    const CalendarDay *day(const QDate &date) const
    {
        // Invalid dates have no Personal Day.
        if (!date.isValid())
            return nullptr;
        // year * 12 + month is unique per month because month is never 0; July 2026 gives 24319. A
        // month is computed on its first lookup and then kept for the calendar's life, which
        // m_months being mutable allows inside const paintCell.
        const int key = date.year() * 12 + date.month();
        auto found = m_months.constFind(key);
        if (found == m_months.constEnd())
            found = m_months.insert(key, velor::calendar(m_person, date.year(), date.month()));
        // Day 2 of a month reads index 1. A list shorter than the date's day gives null rather
        // than reading past its end.
        const qsizetype index = date.day() - 1;
        return index < found->size() ? &found->at(index) : nullptr;
    }

protected:
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override
    {
        // save and restore keep this cell's font and pen changes from reaching the next cell
        // drawn.
        painter->save();
        // The grid also paints the trailing and leading days of the neighbouring months. Those
        // days are drawn in the disabled text colour unless they are selected.
        const bool inMonth = date.month() == monthShown() && date.year() == yearShown();
        const bool chosen = date == selectedDate();
        const QPalette &colours = palette();
        painter->fillRect(rect, chosen ? colours.color(QPalette::Highlight) : colours.color(QPalette::Base));
        QColor ink = chosen ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Text);
        if (!inMonth && !chosen)
            ink = colours.color(QPalette::Disabled, QPalette::Text);
        const QRect inside = rect.adjusted(4, 2, -4, -2);
        QFont font = painter->font();
        painter->setPen(ink);
        painter->drawText(inside, Qt::AlignLeft | Qt::AlignTop, QString::number(date.day()));
        // A day whose calculation failed shows only its date, with no number or keyword.
        if (const CalendarDay *day = this->day(date); day && !day->error) {
            QFont big = font;
            big.setBold(true);
            // The Personal Day is drawn at 1.4 times the cell font, so a 9-point font gives 12.6
            // points, and the keyword at 0.85 times.
            big.setPointSizeF(font.pointSizeF() * 1.4);
            painter->setFont(big);
            painter->drawText(inside, Qt::AlignCenter, numberText(day->personalDay));
            QFont small = font;
            small.setPointSizeF(font.pointSizeF() * 0.85);
            painter->setFont(small);
            const QString keyword = content::text(QStringLiteral("PersonalDayKeyword"), day->personalDay);
            // The keyword is cut with an ellipsis to the inner width of the cell, so it never
            // spills into the neighbouring cell.
            painter->drawText(inside, Qt::AlignHCenter | Qt::AlignBottom,
                              QFontMetrics(small).elidedText(keyword, Qt::ElideRight, inside.width()));
        }
        if (date == m_today) {
            // Today: a heavy frame, and the word in its corner.
            painter->setPen(QPen(QColor(0, 128, 128), 3));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(rect.adjusted(1, 1, -2, -2));
            QFont marked = font;
            marked.setBold(true);
            marked.setPointSizeF(font.pointSizeF() * 0.8);
            painter->setFont(marked);
            // On the selected cell "Today" takes the highlight text colour, so it stays readable
            // on the highlight; elsewhere it matches the frame.
            painter->setPen(chosen ? ink : QColor(0, 128, 128));
            painter->drawText(inside, Qt::AlignRight | Qt::AlignTop, ForecastWindow::tr("Today"));
        }
        painter->restore();
    }

private:
    Person m_person;
    QDate m_today;
    // Personal Days by month, keyed year * 12 + month, and filled by day().
    mutable QHash<int, QList<CalendarDay>> m_months;
};

ForecastWindow::ForecastWindow(const Person &person, const QDate &today, const RenderOptions &options, QWidget *parent)
    : QDialog(parent), m_person(person), m_today(today), m_options(options)
{
    setObjectName(QStringLiteral("frmForecast"));
    setWindowTitle(personCaption(person.DisplayName(), tr("Forecast")));
    setSizeGripEnabled(true);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabForecast"));
    // The tabs are added in this order, and onCalendar relies on Calendar being index 2.
    setAccessibleRole(m_tabs, QAccessible::Grouping); // before its name, which makes its interface
    m_tabs->setAccessibleName(tr("The forecast by years, months or days"));
    m_tabs->addTab(makeYearsTab(), tr("&Years"));
    m_tabs->addTab(makeMonthsTab(), tr("&Months"));
    m_tabs->addTab(makeCalendarTab(), tr("C&alendar"));

    // The box has to exist before applyRange, showMonths and showDayText run below, because each
    // of them reads options(), which reads the box.
    m_showWorking = new QCheckBox(tr("Show the &working"), this);
    m_showWorking->setObjectName(QStringLiteral("chkShowWorking"));
    m_showWorking->setChecked(options.working);
    m_showWorking->setToolTip(tr("Add \"How it was calculated\" under the texts and to what is printed"));
    m_print = new QPushButton(tr("&Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_savePdf = new QPushButton(tr("Save as PD&F"), this);
    m_savePdf->setObjectName(QStringLiteral("cmdSavePdf"));
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_print->setAccessibleDescription(
        tr("Prints the forecast year by year; on the Calendar tab, the month shown as a wall calendar."));
    m_savePdf->setAccessibleDescription(
        tr("Saves the forecast year by year as a PDF document; on the Calendar tab, the month shown."));
    m_close->setAccessibleDescription(tr("Closes the forecast."));
    // Enter in a spin box or a table never closes the window.
    for (QPushButton *button : {m_print, m_savePdf, m_close})
        button->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_showWorking);
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_savePdf);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    connect(m_showWorking, &QCheckBox::toggled, this, &ForecastWindow::showWorkingChanged);
    connect(m_print, &QPushButton::clicked, this, &ForecastWindow::print);
    connect(m_savePdf, &QPushButton::clicked, this, &ForecastWindow::saveAsPdf);
    connect(m_close, &QPushButton::clicked, this, &ForecastWindow::close);

    // These three fill the Years, Months and Calendar texts for the start. applyRange also
    // computes the first m_forecast that Print and Save as PDF use.
    applyRange();
    showMonths();
    showDayText();
    keepOnScreen(this, QSize(980, 720));
}

QWidget *ForecastWindow::makeYearsTab()
{
    auto *page = new QWidget(this);
    // Today's year is clamped into range, and the last year is nine years later but capped at
    // 9999. 2026 gives 2026 to 2035, while 9995 gives 9995 to 9999.
    const int first = std::clamp(m_today.year(), kFirstYear, kLastYear);
    m_from = new QSpinBox(page);
    m_from->setObjectName(QStringLiteral("spnFromYear"));
    m_from->setRange(kFirstYear, kLastYear);
    m_from->setValue(first);
    m_to = new QSpinBox(page);
    m_to->setObjectName(QStringLiteral("spnToYear"));
    m_to->setRange(kFirstYear, kLastYear);
    m_to->setValue(std::min(first + kDefaultYears - 1, kLastYear));
    auto *fromLabel = new QLabel(tr("Fr&om:"), page);
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(tr("&To:"), page);
    toLabel->setBuddy(m_to);
    // A year typed is applied on Enter (or on leaving the box), not digit
    // by digit; the arrow keys apply at once.
    for (QSpinBox *box : {m_from, m_to})
        box->setKeyboardTracking(false);
    m_from->setAccessibleName(tr("First year"));
    m_to->setAccessibleName(tr("Last year"));
    m_rangeMessage = new QLabel(page);
    m_rangeMessage->setObjectName(QStringLiteral("lblRangeMessage"));
    m_rangeMessage->setTextFormat(Qt::PlainText);
    m_rangeMessage->setWordWrap(true);
    // The refusal from applyRange is shown in dark red beside the spin boxes.
    QPalette warning = m_rangeMessage->palette();
    warning.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_rangeMessage->setPalette(warning);

    m_years = table(page, QStringLiteral("grdYears"),
                    {tr("Year"), tr("Age"), tr("Personal Year"), tr("Universal Year"), tr("Essence"), tr("Physical"),
                     tr("Mental"), tr("Spiritual"), tr("Pinnacle"), tr("Challenge"), tr("Period")});
    m_years->setAccessibleName(tr("The years of the forecast"));
    m_yearText = textBox(page, QStringLiteral("txtYearText"), tr("The texts of the year chosen"));

    auto *range = new QHBoxLayout;
    range->addWidget(fromLabel);
    range->addWidget(m_from);
    range->addWidget(toLabel);
    range->addWidget(m_to);
    range->addWidget(m_rangeMessage, 1);
    auto *split = new QSplitter(Qt::Vertical, page);
    split->addWidget(m_years);
    split->addWidget(m_yearText);
    split->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(range);
    layout->addWidget(split, 1);

    // Each box applies on its own change, so a range that the first edit makes invalid is refused
    // until the second edit makes it valid again.
    connect(m_from, &QSpinBox::valueChanged, this, &ForecastWindow::applyRange);
    connect(m_to, &QSpinBox::valueChanged, this, &ForecastWindow::applyRange);
    connect(m_years, &QTableWidget::itemSelectionChanged, this, &ForecastWindow::showYearText);
    return page;
}

QWidget *ForecastWindow::makeMonthsTab()
{
    auto *page = new QWidget(this);
    m_monthsYear = new QSpinBox(page);
    m_monthsYear->setObjectName(QStringLiteral("spnMonthsYear"));
    m_monthsYear->setRange(kFirstYear, kLastYear);
    // The Months year starts on today's year, clamped like the Years range.
    m_monthsYear->setValue(std::clamp(m_today.year(), kFirstYear, kLastYear));
    m_monthsYear->setKeyboardTracking(false);
    m_monthsYear->setAccessibleName(tr("The year of the months"));
    auto *yearLabel = new QLabel(tr("Y&ear:"), page);
    yearLabel->setBuddy(m_monthsYear);
    m_months = table(page, QStringLiteral("grdMonths"), {tr("Month"), tr("Personal Month")});
    m_months->setAccessibleName(tr("The Personal Months of the year"));
    m_monthText = textBox(page, QStringLiteral("txtMonthText"), tr("The text of the month chosen"));

    auto *top = new QHBoxLayout;
    top->addWidget(yearLabel);
    top->addWidget(m_monthsYear);
    top->addStretch();
    auto *split = new QSplitter(Qt::Horizontal, page);
    split->addWidget(m_months);
    split->addWidget(m_monthText);
    // The text side takes any extra width, and the month table keeps its own.
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(split, 1);

    connect(m_monthsYear, &QSpinBox::valueChanged, this, &ForecastWindow::showMonths);
    connect(m_months, &QTableWidget::itemSelectionChanged, this, &ForecastWindow::showMonthText);
    return page;
}

QWidget *ForecastWindow::makeCalendarTab()
{
    auto *page = new QWidget(this);
    m_calendar = new ForecastCalendar(m_person, m_today, page);
    m_dayText = textBox(page, QStringLiteral("txtDayText"), tr("The text of the day chosen"));
    auto *split = new QSplitter(Qt::Vertical, page);
    split->addWidget(m_calendar);
    split->addWidget(m_dayText);
    split->setStretchFactor(0, 1);
    split->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(split, 1);
    // A new date chosen, by mouse or by keys, renders that day's text.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &ForecastWindow::showDayText);
    return page;
}

RenderOptions ForecastWindow::options() const
{
    // The options passed in, with working taken from the box at each call, so every text and every
    // printout follows the box as it stands now.
    RenderOptions result = m_options;
    result.working = m_showWorking->isChecked();
    return result;
}

bool ForecastWindow::onCalendar() const
{
    // Index 2 is the Calendar tab added third in the constructor.
    return m_tabs->currentIndex() == 2;
}

void ForecastWindow::applyRange()
{
    const int from = m_from->value();
    const int to = m_to->value();
    // An empty refusal means the range is accepted. Setting the label clears any earlier refusal,
    // and on a refusal m_forecast and the table keep the last accepted range.
    const QString refusal = Forecast::checkRange(from, to);
    m_rangeMessage->setText(refusal);
    if (!refusal.isEmpty())
        return;
    m_forecast = velor::forecast(m_person, from, to);

    // Without the blocker, each cleared or added item would fire itemSelectionChanged and call
    // showYearText on a half-filled table. The blocker lasts to the end of the function, which is
    // why showYearText is called once explicitly at its end.
    const QSignalBlocker blocker(m_years);
    m_years->clearContents();
    m_years->setRowCount(int(m_forecast.years.size()));
    for (int r = 0; r < int(m_forecast.years.size()); ++r) {
        const ForecastYear &y = m_forecast.years[size_t(r)];
        // A negative age, for a year before birth, is shown as a dash.
        const QStringList cells{QString::number(y.year),
                                y.age < 0 ? dash() : QString::number(y.age),
                                numberText(y.personalYear),
                                numberText(y.universalYear),
                                numberText(y.essence),
                                transitText(y.physical),
                                transitText(y.mental),
                                transitText(y.spiritual),
                                inForceText(y.pinnacle, y.pinnacleValue),
                                inForceText(y.challenge, y.challengeValue),
                                inForceText(y.period, y.periodValue)};
        for (int c = 0; c < int(cells.size()); ++c)
            m_years->setItem(r, c, cell(cells[c]));
    }
    // This year's row, or the first, is the one chosen.
    int chosen = 0;
    // The row holding today's year is chosen, or row 0 when the range misses it. With 2020 to 2029
    // and today in 2026, row 6 is chosen.
    for (int r = 0; r < int(m_forecast.years.size()); ++r) {
        if (m_forecast.years[size_t(r)].year == m_today.year())
            chosen = r;
    }
    m_years->selectRow(chosen);
    m_years->setCurrentCell(chosen, 0);
    showYearText();
}

void ForecastWindow::showYearText()
{
    // The check covers no current row (-1) as well as a row beyond the forecast.
    const int r = m_years->currentRow();
    if (r < 0 || r >= int(m_forecast.years.size())) {
        m_yearText->clear();
        return;
    }
    const ForecastYear &year = m_forecast.years[size_t(r)];
    if (year.error) {
        showMessage(m_yearText, errorText(*year.error));
        return;
    }
    // A forecast of this one row lets forecastDocument render just this year's texts, with the
    // working as options() says.
    Forecast one;
    one.person = m_person;
    one.years = {year};
    ReportDocument document = forecastDocument(one, options());
    // The year's own texts: the document's title and credit belong to a
    // printed forecast.
    document.blocks.removeIf([](const ReportBlock &block) {
        return block.kind == ReportBlock::Kind::Title || block.kind == ReportBlock::Kind::Credit;
    });
    showIn(m_yearText, document);
}

void ForecastWindow::showMonths()
{
    const int year = m_monthsYear->value();
    // All twelve months are recomputed for the year at each change.
    const std::array<PersonalMonth, 12> all = months(m_person, year);
    // The month chosen stays chosen in another year; at first, this month.
    const int chosen = m_months->currentRow() >= 0 ? m_months->currentRow() : std::max(0, m_today.month() - 1);
    // Blocked for the same reason as the Years table; showMonthText runs once at the end instead.
    const QSignalBlocker blocker(m_months);
    m_months->clearContents();
    m_months->setRowCount(12);
    for (int r = 0; r < 12; ++r) {
        const PersonalMonth &m = all[size_t(r)];
        auto *name = new QTableWidgetItem(standaloneMonthName(m.month));
        m_months->setItem(r, 0, name);
        m_months->setItem(r, 1, cell(m.error ? dash() : numberText(m.value)));
    }
    m_months->selectRow(chosen);
    m_months->setCurrentCell(chosen, 0);
    showMonthText();
}

void ForecastWindow::showMonthText()
{
    const int r = m_months->currentRow();
    if (r < 0 || r >= 12) {
        m_monthText->clear();
        return;
    }
    const int year = m_monthsYear->value();
    // The twelve months are recomputed to read this one row, so the text always matches the year
    // in the box.
    const PersonalMonth m = months(m_person, year)[size_t(r)];
    if (m.error) {
        showMessage(m_monthText, errorText(*m.error));
        return;
    }
    ReportDocument document;
    document.person = m_person.DisplayName();
    ReportBuilder b(document);
    //: %1 the month's name, %2 the year, %3 the Personal Month ("July 2027: Personal Month 5")
    b.heading(tr("%1 %2: Personal Month %3").arg(standaloneMonthName(m.month)).arg(year).arg(numberText(m.value)),
              numberText(m.value), 2);
    b.paragraph(content::paragraphs(QStringLiteral("PersonalMonth"), numberText(m.value)), report_style::plain, 2);
    // The working appears only when the box is checked and the month has some.
    if (options().working && !m.working.isEmpty())
        b.working(m.working);
    showIn(m_monthText, document);
}

void ForecastWindow::showDayText()
{
    const QDate date = m_calendar->selectedDate();
    // The month is recomputed here with the working flag, rather than read from the calendar's
    // cache, which holds no working. Only whether the flag was passed decides whether day.working
    // is filled.
    const QList<CalendarDay> days = velor::calendar(m_person, date.year(), date.month(), options().working);
    // A day past the end of the returned list leaves the box empty; day 15, for example, reads
    // index 14.
    if (date.day() > days.size()) {
        m_dayText->clear();
        return;
    }
    const CalendarDay &day = days[date.day() - 1];
    if (day.error) {
        showMessage(m_dayText, errorText(*day.error));
        return;
    }
    ReportDocument document;
    document.person = m_person.DisplayName();
    ReportBuilder b(document);
    const QString keyword = content::text(QStringLiteral("PersonalDayKeyword"), day.personalDay);
    //: %1 the date, %2 the Personal Day, %3 its keyword ("Thursday, July 2, 2026: Personal Day 5, Change")
    b.heading(tr("%1: Personal Day %2, %3").arg(longDateText(date), numberText(day.personalDay), keyword),
              numberText(day.personalDay), 2);
    b.paragraph(content::paragraphs(QStringLiteral("PersonalDay"), numberText(day.personalDay)), report_style::plain,
                2);
    if (!day.working.isEmpty())
        b.working(day.working);
    showIn(m_dayText, document);
}

void ForecastWindow::showWorkingChanged()
{
    // All three texts are rebuilt, not only the one in view, so every tab already follows the box
    // when it is shown.
    showYearText();
    showMonthText();
    showDayText();
}

bool ForecastWindow::forecastReport(ReportDocument &document)
{
    // forecastDocument can throw NumerologyError. The error is then shown and false returned, so
    // Print or Save stops before any dialog. The document always renders m_forecast, the last
    // accepted range, even when the spin boxes now hold a refused one.
    try {
        document = forecastDocument(m_forecast, options());
        return true;
    } catch (const NumerologyError &error) {
        platform().error(this, errorText(error));
        return false;
    }
}

void ForecastWindow::print()
{
    // With no printer, printPages is never called, because the && stops first, and the reason
    // below says so.
    const bool printer = platform().hasPrinter();
    bool printed = false;
    const bool calendarPage = onCalendar();
    if (calendarPage) {
        // The month shown in the calendar, which can differ from the selected date's month.
        const QDate shown(m_calendar->yearShown(), m_calendar->monthShown(), 1);
        printed = printer && platform().printPages([&](QPagedPaintDevice &device) {
            QPainter painter(&device);
            // Nothing is painted when the painter could not start on the device.
            if (painter.isActive())
                paintCalendarPage(painter, device, m_person, shown.year(), shown.month(), m_today);
        });
    } else {
        ReportDocument document;
        if (!forecastReport(document))
            return;
        QTextDocument text;
        appendReport(text, document);
        printed = printer && platform().printPages([&](QPagedPaintDevice &device) { PrintReport(device, text); });
    }
    if (printed)
        return;
    // The reason names the printer first, then what failed. '\r' separates it from the offer of a
    // PDF file, and on yes saveAsPdf checks the tab again itself.
    const QString why = !printer       ? tr("No printer is set up on this computer.")
                        : calendarPage ? tr("The calendar could not be printed.")
                                       : tr("The forecast could not be printed.");
    if (platform().question(this, why + QLatin1Char('\r') + tr("Do you want to save it as a PDF file instead?")))
        saveAsPdf();
}

void ForecastWindow::saveAsPdf()
{
    const bool calendarPage = onCalendar();
    ReportDocument document;
    // The calendar needs no report. For the forecast the document is built before the file dialog,
    // so a failed year stops the save before any path is asked for.
    if (!calendarPage && !forecastReport(document))
        return;
    FileDialogOptions dialog;
    dialog.title = calendarPage ? tr("Save the Calendar as PDF") : tr("Save the Forecast as PDF");
    dialog.filter = tr("PDF Document (*.pdf)");
    dialog.defaultSuffix = QStringLiteral("pdf");
    dialog.confirmOverwrite = true;
    // The month shown is read on either tab but used only for the calendar's name and page.
    const int year = m_calendar->yearShown();
    const int month = m_calendar->monthShown();
    // July of year 33 gives "calendar 0033-07", because the year is padded to four digits and the
    // month to two.
    dialog.fileName = suggestedFileName(
        m_person.DisplayName(),
        calendarPage
            ? QStringLiteral("calendar %1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'))
            : QStringLiteral("forecast"),
        dialog.defaultSuffix);
    const QString path = platform().saveFileName(this, dialog);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    QString failure;
    if (calendarPage) {
        // A failed write that gives no reason gets a general one, so the message below always has
        // a reason.
        if (!writeCalendarPdf(path, m_person, year, month, m_today, &failure) && failure.isEmpty())
            failure = tr("The file could not be written.");
    } else {
        QTextDocument text;
        appendReport(text, document);
        // WriteReportPdf returns an empty string on success and otherwise the reason.
        failure = WriteReportPdf(path, text, document.caption);
    }
    if (failure.isEmpty())
        return;
    const QString what = calendarPage
                             //: %1 the file's path
                             ? tr("The calendar could not be saved to %1.").arg(QDir::toNativeSeparators(path))
                             //: %1 the file's path
                             : tr("The forecast could not be saved to %1.").arg(QDir::toNativeSeparators(path));
    platform().error(this, what + QLatin1Char('\r') + failure);
}

} // namespace velor
