// The Forecast window, opened from the reading form as a person opens it:
// the Years table against the forecast and today's reading, the range, the
// texts of a year, the Months tab, the calendar (the locale's first day of
// the week, today marked, the keyboard), and Print and Save as PDF.
#include "content/texts.h"
#include "numerology/forecast.h"
#include "numerology/reading.h"
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/reading_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

using namespace velor;
using namespace velor::test;

namespace
{

struct Sample {
    EntryFields fields;
    Person person() const { return {fields.first, fields.middle, fields.last, fields.day, fields.month, fields.year}; }
};

const Sample mapother{{"THOMAS", "CRUISE", "MAPOTHER", "July", "3", "1962"}};
const Sample smith{{"JOHN", "", "SMITH", "July", "14", "1985"}};
// Born after the forecast's first years: those come before the birth year.
const Sample unborn{{"ANNA", "", "BELL", "March", "5", "2029"}};

// Opens the reading form of the sample, clicks its Forecast button and
// hands the forecast window to inspect.
void withForecast(const Sample &sample, const std::function<void(QWidget *)> &inspect)
{
    Calculator calculator;
    calculator.start();
    fillEntry(calculator.entryWindow(), sample.fields);
    child<QPushButton>(calculator.entryWindow(), "cmdNext")->click();
    ReadingWindow *form = calculator.readingWindow();
    QVERIFY(form);
    withModal([&] { child<QPushButton>(form, "cmdForecast")->click(); },
              [&](QWidget *window) {
                  QCOMPARE(window->objectName(), QStringLiteral("frmForecast"));
                  inspect(window);
              });
}

QStringList rowTexts(QTableWidget *table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
    return texts;
}

QString plain(QWidget *window, const char *box)
{
    return child<QTextEdit>(window, box)->toPlainText();
}

// The first sentence of a text of the program's tables.
QString firstSentence(const QString &table, const QString &key)
{
    const QString text = content::text(table, key);
    return text.left(text.indexOf(QLatin1Char('.')) + 1);
}

// Types a year into a spin box as a person does: all of it selected, then
// the digits and Enter.
void typeYear(QSpinBox *box, int year)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(year));
    QTest::keyClick(box, Qt::Key_Return);
}

QString pdfText(const QString &path)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        qFatal("pdftotext is missing: scripts/setup.sh installs poppler-utils");
    QProcess process;
    process.start("pdftotext", {path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "<pdftotext could not read " + path + ">";
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// How many pixels of the calendar have the colour today's frame is drawn in.
int todayPixels(QCalendarWidget *calendar)
{
    const QImage image = calendar->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == QColor(0, 128, 128);
    }
    return count;
}

} // namespace

Q_DECLARE_METATYPE(Sample)

class TestForecastWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The Years table holds the forecast's rows, this year and the next
    // nine, and this year's row is today's reading.
    void yearsTableIsTheForecast_data()
    {
        QTest::addColumn<Sample>("sample");
        QTest::newRow("three names") << mapother;
        QTest::newRow("no middle name") << smith;
        QTest::newRow("born in a later year") << unborn;
    }
    void yearsTableIsTheForecast()
    {
        QFETCH(Sample, sample);
        PlatformScope p;
        const QDate today = p->fixedToday;
        withForecast(sample, [&](QWidget *window) {
            const QString name = sample.person().DisplayName();
            QCOMPARE(window->windowTitle(), "Forecast \u2014 " + name + " \u2014 Velor Numerology");
            auto *years = child<QTableWidget>(window, "grdYears");
            QCOMPARE(years->rowCount(), 10);
            const auto transit = [](const Transit &t) {
                return t.letter.isNull() ? QStringLiteral("\u2013")
                                         : QString(t.letter) + ' ' + QString::number(t.value);
            };
            const auto inForce = [](int place, int value) {
                static const QStringList ordinals{"1st", "2nd", "3rd", "4th"};
                return place == 0 ? QStringLiteral("\u2013")
                                  : QString::number(value) + " (" + ordinals.value(place - 1) + ")";
            };
            for (int r = 0; r < 10; ++r) {
                const ForecastYear y = forecastYear(sample.person(), today.year() + r, false);
                QCOMPARE(rowTexts(years, r),
                         (QStringList{QString::number(y.year), y.age < 0 ? "\u2013" : QString::number(y.age),
                                      QString::number(y.personalYear), QString::number(y.universalYear),
                                      QString::number(y.essence), transit(y.physical), transit(y.mental),
                                      transit(y.spiritual), inForce(y.pinnacle, y.pinnacleValue),
                                      inForce(y.challenge, y.challengeValue), inForce(y.period, y.periodValue)}));
            }
            const Reading r = calculate(sample.person(), today, false);
            const QStringList now = rowTexts(years, 0);
            QCOMPARE(now.value(2), QString::number(r.personalYear));
            QCOMPARE(now.value(4), QString::number(r.essence));
            QCOMPARE(now.value(8),
                     inForce(r.pinnacleInForce, r.pinnacleInForce ? r.pinnacles[r.pinnacleInForce - 1] : 0));
            QCOMPARE(now.value(10),
                     inForce(r.periods.current, r.periods.current ? r.periods.values[r.periods.current - 1] : 0));
            // This year is the row chosen, and its texts are shown.
            QCOMPARE(years->currentRow(), 0);
            QVERIFY(
                plain(window, "txtYearText").contains(firstSentence("PersonalYear", QString::number(r.personalYear))));
        });
    }

    // A range typed into the spin boxes is applied, or refused with the
    // reason while the table keeps the last range.
    void rangeFromTheKeyboard_data()
    {
        QTest::addColumn<int>("from"); // 0: left as it is
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstYear");
        QTest::newRow("three years") << 2030 << 2032 << "" << 3 << 2030;
        QTest::newRow("one year") << 0 << 2026 << "" << 1 << 2026;
        QTest::newRow("a hundred years") << 1936 << 0 << "" << 100 << 1936;
        QTest::newRow("backwards refused")
            << 0 << 2020 << "The last year, 2020, comes before the first, 2026." << 10 << 2026;
        QTest::newRow("a hundred and one years refused")
            << 1935 << 0 << "A forecast covers at most 100 years." << 10 << 2026;
    }
    void rangeFromTheKeyboard()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, message);
        QFETCH(int, rows);
        QFETCH(int, firstYear);
        PlatformScope p;
        withForecast(mapother, [&](QWidget *window) {
            auto *years = child<QTableWidget>(window, "grdYears");
            auto *fromBox = child<QSpinBox>(window, "spnFromYear");
            auto *toBox = child<QSpinBox>(window, "spnToYear");
            QCOMPARE(fromBox->value(), 2026);
            QCOMPARE(toBox->value(), 2035);
            if (from)
                typeYear(fromBox, from);
            if (to)
                typeYear(toBox, to);
            QCOMPARE(child<QLabel>(window, "lblRangeMessage")->text(), message);
            QCOMPARE(years->rowCount(), rows);
            QCOMPARE(years->item(0, 0)->text(), QString::number(firstYear));
            QVERIFY(window->isVisible()); // Enter in a spin box does not close the window

            // The arrow keys apply at once.
            if (message.isEmpty() && rows < 100) {
                toBox->setFocus();
                QTest::keyClick(toBox, Qt::Key_Up);
                QCOMPARE(years->rowCount(), rows + 1);
            }
        });
    }

    // Choosing a row shows that year's texts: the Personal Year, the
    // Essence, the three letters in transit, and what is in force; with the
    // working when asked for.
    void choosingAYearShowsItsTexts()
    {
        PlatformScope p;
        withForecast(mapother, [&](QWidget *window) {
            auto *years = child<QTableWidget>(window, "grdYears");
            years->setFocus();
            QTest::keyClick(years, Qt::Key_Down);
            QTest::keyClick(years, Qt::Key_Down);
            QCOMPARE(years->currentRow(), 2);
            const ForecastYear y = forecastYear(mapother.person(), 2028, false);
            const QString text = plain(window, "txtYearText");
            QVERIFY2(text.contains("2028"), qPrintable(text));
            QVERIFY(text.contains(firstSentence("PersonalYear", QString::number(y.personalYear))));
            QVERIFY(text.contains(firstSentence("Essence", QString::number(y.essence))));
            for (const Transit &t : {y.physical, y.mental, y.spiritual})
                QVERIFY2(text.contains(firstSentence("Transit", QString(t.letter))), qPrintable(QString(t.letter)));
            QVERIFY(text.contains(firstSentence("Pinnacle", QString::number(y.pinnacleValue))));
            QVERIFY(!text.contains("How it was calculated"));

            child<QCheckBox>(window, "chkShowWorking")->click();
            QCOMPARE(years->currentRow(), 2);
            QVERIFY(plain(window, "txtYearText").contains("How it was calculated"));
            QVERIFY(plain(window, "txtYearText").contains("Age in calendar years: 2028 - 1962 = 66"));
        });
    }

    // The Months tab: the twelve Personal Months of the year chosen, and
    // the text of the month chosen.
    void monthsTab()
    {
        PlatformScope p;
        withForecast(smith, [&](QWidget *window) {
            auto *tabs = child<QTabWidget>(window, "tabForecast");
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
            QCOMPARE(tabs->currentIndex(), 1);
            auto *monthsTable = child<QTableWidget>(window, "grdMonths");
            typeYear(child<QSpinBox>(window, "spnMonthsYear"), 2031);
            const std::array<PersonalMonth, 12> expected = months(smith.person(), 2031, false);
            QCOMPARE(monthsTable->rowCount(), 12);
            for (int r = 0; r < 12; ++r) {
                QCOMPARE(monthsTable->item(r, 0)->text(), standaloneMonthName(r + 1));
                QCOMPARE(monthsTable->item(r, 1)->text(), QString::number(expected[size_t(r)].value));
            }
            // This month (December) is chosen at first.
            QCOMPARE(monthsTable->currentRow(), 11);
            monthsTable->setFocus();
            QTest::keyClick(monthsTable, Qt::Key_Home, Qt::ControlModifier);
            const PersonalMonth january = expected[0];
            const QString text = plain(window, "txtMonthText");
            QVERIFY2(text.startsWith("January 2031: Personal Month " + QString::number(january.value)),
                     qPrintable(text));
            QVERIFY(text.contains(firstSentence("PersonalMonth", QString::number(january.value))));
        });
    }

    // The calendar's week starts on the day the locale says.
    void calendarWeekStartsAsTheLocaleSays_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Qt::DayOfWeek>("first");
        QTest::newRow("United States: Sunday") << QLocale(QLocale::English, QLocale::UnitedStates) << Qt::Sunday;
        QTest::newRow("Germany: Monday") << QLocale(QLocale::German, QLocale::Germany) << Qt::Monday;
        QTest::newRow("United Kingdom: Monday") << QLocale(QLocale::English, QLocale::UnitedKingdom) << Qt::Monday;
    }
    void calendarWeekStartsAsTheLocaleSays()
    {
        QFETCH(QLocale, locale);
        QFETCH(Qt::DayOfWeek, first);
        QLocale::setDefault(locale);
        PlatformScope p;
        withForecast(smith, [&](QWidget *window) {
            auto *calendar = child<QCalendarWidget>(window, "calForecast");
            QCOMPARE(calendar->firstDayOfWeek(), first);
            // The header's first column names that day.
            auto *view = child<QTableView>(calendar, "qt_calendar_calendarview");
            QCOMPARE(view->model()->data(view->model()->index(0, 0)).toString(),
                     locale.dayName(first, QLocale::ShortFormat));
        });
    }

    // The calendar opens on today, marked; the arrow keys choose a day and
    // show its text, Page Down turns to the next month.
    void calendarTodayAndKeyboard()
    {
        PlatformScope p;
        p->fixedToday = QDate(2026, 7, 14);
        withForecast(smith, [&](QWidget *window) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
            QCOMPARE(child<QTabWidget>(window, "tabForecast")->currentIndex(), 2);
            auto *calendar = child<QCalendarWidget>(window, "calForecast");
            QCOMPARE(calendar->selectedDate(), QDate(2026, 7, 14));
            const QList<CalendarDay> july = velor::calendar(smith.person(), 2026, 7);
            const auto dayText = [&](int day) {
                const Number value = july[day - 1].personalDay;
                return QLocale().toString(QDate(2026, 7, day), QLocale::LongFormat) + ": Personal Day " +
                       QString::number(value) + ", " + content::text("PersonalDayKeyword", value);
            };
            QVERIFY2(plain(window, "txtDayText").startsWith(dayText(14)), qPrintable(plain(window, "txtDayText")));

            auto *view = child<QTableView>(calendar, "qt_calendar_calendarview");
            view->setFocus();
            QTest::keyClick(view, Qt::Key_Right);
            QCOMPARE(calendar->selectedDate(), QDate(2026, 7, 15));
            const QString text = plain(window, "txtDayText");
            QVERIFY2(text.startsWith(dayText(15)), qPrintable(text));
            QVERIFY(text.contains(firstSentence("PersonalDay", QString::number(july[14].personalDay))));
            QVERIFY(todayPixels(calendar) > 40); // today's frame, while its month is shown

            QTest::keyClick(view, Qt::Key_PageDown);
            QTest::keyClick(view, Qt::Key_PageDown);
            QCOMPARE(calendar->monthShown(), 9);
            QCOMPARE(calendar->selectedDate(), QDate(2026, 9, 15));
            QCOMPARE(todayPixels(calendar), 0);
        });
    }

    // Print and Save as PDF: the year-by-year forecast, or on the Calendar
    // tab the month as a wall calendar; a file that cannot be written says
    // so.
    void printAndSaveAsPdf_data()
    {
        QTest::addColumn<bool>("calendarTab");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("forecast") << false << QStringList{"Forecast of JOHN SMITH", "2026", "2035", "Personal Year"};
        QTest::newRow("calendar") << true << QStringList{"JOHN SMITH", "December 2026"};
    }
    void printAndSaveAsPdf()
    {
        QFETCH(bool, calendarTab);
        QFETCH(QStringList, expected);
        PlatformScope p;
        const QString path = p->tempPath("saved.pdf");
        withForecast(smith, [&](QWidget *window) {
            if (calendarTab)
                child<QTabWidget>(window, "tabForecast")->setCurrentIndex(2);
            p->savePaths.enqueue(path);
            child<QPushButton>(window, "cmdSavePdf")->click();
            QCOMPARE(p->messageTexts(), QStringList());
            QCOMPARE(p->dialogs.last().fileName,
                     calendarTab ? "JOHN SMITH calendar 2026-12.pdf" : "JOHN SMITH forecast.pdf");
            const QString saved = pdfText(path);
            for (const QString &text : expected)
                QVERIFY2(saved.contains(text), qPrintable(text + " not in: " + saved.left(400)));

            child<QPushButton>(window, "cmdPrint")->click();
            QCOMPARE(p->printedPdfs.size(), 1);
            const QString printed = pdfText(p->printedPdfs.first());
            for (const QString &text : expected)
                QVERIFY2(printed.contains(text), qPrintable(text));

            // A folder that is not there: the save fails and says so.
            p->savePaths.enqueue(p->tempPath("missing/saved.pdf"));
            child<QPushButton>(window, "cmdSavePdf")->click();
            QCOMPARE(p->messages.size(), 1);
            QVERIFY2(p->messages.first().kind == FakePlatform::Message::Error &&
                         p->messages.first().text.contains("could not be saved to"),
                     qPrintable(p->messages.first().text));

            // No printer: it says so and offers the PDF, which is declined.
            p->printerInstalled = false;
            child<QPushButton>(window, "cmdPrint")->click();
            QCOMPARE(p->messages.size(), 2);
            QVERIFY(p->messages.last().text.startsWith("No printer is set up on this computer."));
            QCOMPARE(p->printedPdfs.size(), 1);
        });
    }

    // Escape closes the window, back on the reading form.
    void escapeCloses()
    {
        PlatformScope p;
        withForecast(smith, [&](QWidget *window) {
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!window->isVisible());
        });
    }
};

QTEST_MAIN(TestForecastWindow)
#include "tst_forecast_window.moc"
