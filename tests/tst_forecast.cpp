/*
 * Checks the forecast functions against the single-date reading and against values worked by hand.
 * Most rows come from one shared list of people: the row for a year, each Personal Month and each
 * calendar day must equal what calculate gives for a date in that year, month or day, workings
 * included after their first line. Other slots hold hand-worked cases: transit letters by age, the
 * Pinnacle in force by Life Path, Universal Year reduction, the limits of a forecast range, and a
 * date error that is kept rather than stopping the row. The last two slots read the content JSON
 * files through keysOf and check that every key the model can produce has a text there.
 */
#include "numerology/forecast.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace velor;

namespace
{

// Pairs the label shown in a data row's name with the person run in that row.
struct NamedPerson {
    const char *label;
    Person person;
};

// People whose rules take different turns: a master Life Path 11 and 22, an
// empty middle name, names with marks, a birth on the last day of a year.
const QList<NamedPerson> &people()
{
    // Built once and shared by every test; several slots take people().at(0) as a fixed person.
    static const QList<NamedPerson> list = {
        {"three names", Person("THOMAS", "CRUISE", "MAPOTHER", "3", 7, "1962")},
        {"Life Path 11", Person("ANNA", "MARIE", "LUND", "7", 2, "2000")},
        {"Life Path 22", Person("PAUL", "", "NEWMAN", "9", 9, "1993")},
        {"no middle name", Person("JOHN", "", "SMITH", "14", 7, "1985")},
        {"names with marks",
         Person(QStringLiteral("ÉLODIE"), QStringLiteral("MÜLLER"), QStringLiteral("STRAßE"), "31", 12, "1977")},
    };
    return list;
}

// A transit's letter, or - for none.
QString letterOf(const Transit &t)
{
    // A null letter means no transit, as before birth or for an empty middle name, so three
    // transits read as one string such as "A-J".
    return t.letter.isNull() ? QStringLiteral("-") : QString(t.letter);
}

// The lines of a working after its first, which states the date the rules
// were run with (1 January of a forecast's year, today for the reading).
QStringList afterDate(const QStringList &working)
{
    // An empty working gives an empty list, so two empty workings still compare equal.
    return working.mid(1);
}

// Gives the keys whose text is not blank, from the first folder that holds the file. If neither
// folder opens the file, the list is empty, which textsHoldEveryKey reports as not found or empty.
QStringList keysOf(const QString &file)
{
    // The texts' folder per language, or the flat folder they came in.
    for (const QString &folder : {QStringLiteral(VELOR_CONTENT_DATA "/en/"), QStringLiteral(VELOR_CONTENT_DATA "/")}) {
        QFile f(folder + file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject object = QJsonDocument::fromJson(f.readAll()).object();
        QStringList keys;
        for (auto it = object.begin(); it != object.end(); ++it) {
            // A key whose text is empty or only spaces is treated as having no text.
            if (!it.value().toString().trimmed().isEmpty())
                keys << it.key();
        }
        return keys;
    }
    return {};
}

} // namespace

class TestForecast : public QObject
{
    Q_OBJECT
private slots:
    // The row of today's year is today's reading.
    void rowIsTodaysReading_data()
    {
        QTest::addColumn<Person>("person");
        QTest::addColumn<QDate>("today");
        // 1999 comes before the 2000 birth of the Life Path 11 person, so that row has a negative
        // age. 31 December and 1 January are the edges of a year.
        const QList<QDate> todays = {QDate(2025, 6, 15), QDate(2031, 12, 31), QDate(2040, 1, 1), QDate(1999, 3, 3)};
        for (const NamedPerson &p : people()) {
            for (const QDate &today : todays)
                QTest::addRow("%s, %s", p.label, qPrintable(today.toString(Qt::ISODate))) << p.person << today;
        }
    }
    void rowIsTodaysReading()
    {
        QFETCH(Person, person);
        QFETCH(QDate, today);
        // From three years before today to three after gives seven rows; index 3 is today's year.
        const Forecast f = forecast(person, today.year() - 3, today.year() + 3);
        QCOMPARE(f.person, person);
        QCOMPARE(int(f.years.size()), 7);
        const ForecastYear &row = f.years[3];
        const Reading r = calculate(person, today);
        QVERIFY(!r.firstError());
        QVERIFY(!row.error);

        QCOMPARE(row.year, today.year());
        QCOMPARE(row.age, r.periods.age);
        // Age is the difference of the years, not the exact age on that date: born 1962, today
        // 2025-06-15 gives 63 whatever the birthday.
        QCOMPARE(row.age, today.year() - person.year().toInt());
        QCOMPARE(row.personalYear, r.personalYear);
        QCOMPARE(row.universalYear, r.universalYear);
        QCOMPARE(row.essence, r.essence);
        QCOMPARE(row.physical, r.transits[Person::First]);
        QCOMPARE(row.mental, r.transits[Person::Middle]);
        QCOMPARE(row.spiritual, r.transits[Person::Last]);
        // The three transit values are positive together exactly when the year is the birth year
        // or later.
        QCOMPARE(row.physical.value + row.mental.value + row.spiritual.value > 0, row.age >= 0);
        QCOMPARE(row.period, r.periods.current);
        // Period 0 means none in force, which happens before birth; the value is then 0. Otherwise
        // period n reads values[n - 1].
        QCOMPARE(row.periodValue, row.period > 0 ? r.periods.values[size_t(row.period - 1)] : 0);
        QCOMPARE(row.pinnacle, r.pinnacleInForce);
        // The Challenge in force is checked against the Pinnacle's place, so both share one index.
        QCOMPARE(row.challenge, r.pinnacleInForce);
        // Before birth no place is in force, and indexing with place - 1 would be out of range.
        if (row.age >= 0) {
            QVERIFY(row.pinnacle >= 1 && row.pinnacle <= 4);
            QCOMPARE(row.pinnacleValue, r.pinnacles[size_t(row.pinnacle - 1)]);
            QCOMPARE(row.challengeValue, r.challenges[size_t(row.challenge - 1)]);
        }

        // The working is the reading's, save for the date it was run with.
        QCOMPARE(afterDate(row.essenceWorking), afterDate(r.workingOf(NumberId::Essence)));
        QCOMPARE(afterDate(row.personalYearWorking), afterDate(r.workingOf(NumberId::PersonalYear)));
        // The Pinnacle working begins with the reading's Pinnacle lines, and only that prefix is
        // compared.
        QCOMPARE(row.pinnacleWorking.mid(0, r.workingOf(NumberId::Pinnacles).size()), r.workingOf(NumberId::Pinnacles));
        // Every value's working ends by stating it.
        const QList<std::pair<QStringList, int>> stated = {
            {row.personalYearWorking, row.personalYear}, {row.universalYearWorking, row.universalYear},
            {row.essenceWorking, row.essence},           {row.pinnacleWorking, row.pinnacleValue},
            {row.challengeWorking, row.challengeValue},  {row.periodWorking, row.periodValue},
        };
        // A working's last line ends with its value, as in "Universal Year: 8".
        for (const auto &[working, value] : stated) {
            QVERIFY(!working.isEmpty());
            QVERIFY2(working.last().endsWith(QString::number(value)), qPrintable(working.join(u'\n')));
        }

        // Without the working, the same values.
        const ForecastYear bare = forecastYear(person, today.year(), false);
        QCOMPARE(bare.essence, row.essence);
        QCOMPARE(bare.pinnacleValue, row.pinnacleValue);
        QVERIFY(bare.essenceWorking.isEmpty());
    }

    // Transits worked by hand. AL: A 1, L 3, a cycle of 4 years (age 0 A,
    // 1-3 L, 4 A ...); JO: J 1, O 6, a cycle of 7; BO: B 2, O 6; ÉVA counts
    // E 5, V 4, A 1.
    void transits_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("letters"); // physical, mental, spiritual; - for none
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("essence");

        const QString al = "AL", jo = "JO";
        // Age 0 takes each name's first letter: A 1 and J 1, so the essence is 1 + 0 + 1 = 2.
        QTest::newRow("birth year: the first letters") << al << "" << jo << 2000 << "A-J" << QList{1, 0, 1} << 2;
        QTest::newRow("age 1: L begins, O begins") << al << "" << jo << 2001 << "L-O" << QList{3, 0, 6} << 9;
        QTest::newRow("age 2: L runs on into its second year")
            << al << "" << jo << 2002 << "L-O" << QList{3, 0, 6} << 9;
        QTest::newRow("age 3: L's last year") << al << "" << jo << 2003 << "L-O" << QList{3, 0, 6} << 9;
        QTest::newRow("age 4: AL starts again") << al << "" << jo << 2004 << "A-O" << QList{1, 0, 6} << 7;
        // Age 7: AL's cycle of 4 gives A at 4 and L for ages 5 to 7; JO's cycle of 7 starts again
        // at J. Essence 3 + 1 = 4.
        QTest::newRow("age 7: JO starts again") << al << "" << jo << 2007 << "L-J" << QList{3, 0, 1} << 4;
        QTest::newRow("age 8: both in their third turn") << al << "" << jo << 2008 << "A-O" << QList{1, 0, 6} << 7;
        // BO gives B for ages 0 and 1 and O for ages 2 to 7. At age 2 that is 3 + 6 + 6 = 15, then
        // 1 + 5 = 6.
        QTest::newRow("a middle name in transit") << al << "BO" << jo << 2002 << "LOO" << QList{3, 6, 6} << 6;
        // Age 8 starts BO's cycle of 8 again at B: 1 + 2 + 6 = 9.
        QTest::newRow("a middle name's first letter") << al << "BO" << jo << 2008 << "ABO" << QList{1, 2, 6} << 9;
        // É counts as E 5 and holds ages 0 to 4, V holds 5 to 8 and A holds 9.
        QTest::newRow("a letter with marks counts as its base") << "ÉVA"
                                                                << "" << jo << 2000 << "E-J" << QList{5, 0, 1} << 6;
        // Age 5 gives V 4 and JO's O 6, so 10, which reduces to 1.
        QTest::newRow("its next letter") << "ÉVA"
                                         << "" << jo << 2005 << "V-O" << QList{4, 0, 6} << 1;
        QTest::newRow("its last letter, one year") << "ÉVA"
                                                   << "" << jo << 2009 << "A-O" << QList{1, 0, 6} << 7;
        QTest::newRow("not yet born") << al << "BO" << jo << 1995 << "---" << QList{0, 0, 0} << 0;
    }
    void transits()
    {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(int, year);
        QFETCH(QString, letters);
        QFETCH(QList<int>, values);
        QFETCH(int, essence);
        // A birth on 31 December 2000 and a one-year range give a single row whose age is year -
        // 2000.
        const ForecastYear row = forecast(Person(first, middle, last, "31", 12, "2000"), year, year).years.at(0);
        QCOMPARE(letterOf(row.physical) + letterOf(row.mental) + letterOf(row.spiritual), letters);
        QCOMPARE((QList<int>{row.physical.value, row.mental.value, row.spiritual.value}), values);
        QCOMPARE(row.essence, essence);
        QCOMPARE(row.age, year - 2000);
    }

    // Years before the birth year are given with 0 for what counts from
    // birth; the birth year starts the first Pinnacle and period.
    void yearsBeforeBirth()
    {
        // Born 2030 with the range starting in 2027, the first three rows have ages -3, -2 and -1.
        const Person person("JOHN", "", "SMITH", "14", 7, "2030");
        const Forecast f = forecast(person, 2027, 2030);
        QCOMPARE(int(f.years.size()), 4);
        for (int i = 0; i < 3; ++i) {
            const ForecastYear &row = f.years[size_t(i)];
            QCOMPARE(row.year, 2027 + i);
            QCOMPARE(row.age, i - 3);
            QVERIFY(row.physical.letter.isNull() && row.spiritual.letter.isNull());
            QCOMPARE(row.essence, 0);
            QCOMPARE(row.pinnacle, 0);
            QCOMPARE(row.challenge, 0);
            QCOMPARE(row.period, 0);
            // The Personal Year is still worked for the years before birth.
            QVERIFY(row.personalYear >= 1 && row.personalYear <= 9);
            QVERIFY(!row.error);
        }
        const ForecastYear &born = f.years[3];
        QCOMPARE(born.age, 0);
        // JOHN's J and SMITH's S are both worth 1.
        QCOMPARE(born.physical, (Transit{u'J', 1}));
        QCOMPARE(born.spiritual, (Transit{u'S', 1}));
        QCOMPARE(born.pinnacle, 1);
        QCOMPARE(born.period, 1);
    }

    // The Pinnacle (and Challenge) in force by the ages the Life Path sets:
    // 0 to 36 - k, nine years twice, 55 - k on.
    void pinnacleInForce_data()
    {
        QTest::addColumn<int>("lifePath");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("place");
        QTest::newRow("3, before birth") << 3 << -1 << 0;
        QTest::newRow("3, birth") << 3 << 0 << 1;
        QTest::newRow("3, last year of the first") << 3 << 33 << 1;
        QTest::newRow("3, first year of the second") << 3 << 34 << 2;
        QTest::newRow("3, last year of the second") << 3 << 42 << 2;
        QTest::newRow("3, first year of the third") << 3 << 43 << 3;
        QTest::newRow("3, last year of the third") << 3 << 51 << 3;
        QTest::newRow("3, first year of the fourth") << 3 << 52 << 4;
        QTest::newRow("3, old age") << 3 << 120 << 4;
        QTest::newRow("11 reads as 2") << 11 << 34 << 1;
        QTest::newRow("11, the second") << 11 << 35 << 2;
        QTest::newRow("22 reads as 4") << 22 << 51 << 4;
        QTest::newRow("9, the fourth from 46") << 9 << 46 << 4;
        QTest::newRow("no Life Path, no ages") << 0 << 20 << 0;
    }
    void pinnacleInForce()
    {
        QFETCH(int, lifePath);
        QFETCH(int, age);
        QFETCH(int, place);
        StepLines lines;
        // Each call adds exactly one step line to the working it is given.
        QCOMPARE(PinnacleInForce(PinnacleAgesOf(Number(lifePath)), age, &lines), place);
        QCOMPARE(lines.size(), 1);
    }

    // The year's digits reduced, 11 and 22 kept where the digit sum is one.
    void universalYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("universal");
        QTest::newRow("2024: 8") << 2024 << 8;
        QTest::newRow("2025: 9") << 2025 << 9;
        QTest::newRow("2026: 10 gives 1") << 2026 << 1;
        // 1 + 9 + 9 + 9 = 28, then 10, then 1.
        QTest::newRow("1999: 28 gives 10, then 1") << 1999 << 1;
        QTest::newRow("2009: 11 is kept") << 2009 << 11;
        QTest::newRow("1993: 22 is kept") << 1993 << 22;
        QTest::newRow("2029: 13 gives 4") << 2029 << 4;
        // 2 + 9 + 9 + 9 = 29, which gives 11; that 11 does not come from the first sum, so it
        // reduces to 2.
        QTest::newRow("2999: 29 gives 11, reduced to 2") << 2999 << 2;
    }
    void universalYear()
    {
        QFETCH(int, year);
        QFETCH(int, universal);
        const ForecastYear row = forecastYear(people().at(0).person, year);
        QCOMPARE(row.universalYear, universal);
        // The working's last line has the form "Universal Year: n".
        QCOMPARE(row.universalYearWorking.last(), QStringLiteral("Universal Year: %1").arg(universal));
    }

    void personalMonthsAndDays_data()
    {
        QTest::addColumn<Person>("person");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        for (const NamedPerson &p : people()) {
            // February 2024 has 29 days, which the calendar's length has to match.
            QTest::addRow("%s, February of a leap year", p.label) << p.person << 2024 << 2;
            QTest::addRow("%s, December", p.label) << p.person << 2031 << 12;
        }
    }
    void personalMonthsAndDays()
    {
        QFETCH(Person, person);
        QFETCH(int, year);
        QFETCH(int, month);
        const auto twelve = months(person, year);
        for (int m = 1; m <= 12; ++m) {
            const PersonalMonth &pm = twelve[size_t(m - 1)];
            // Any day of the month gives its Personal Month.
            const Reading r = calculate(person, QDate(year, m, 17));
            QCOMPARE(pm.month, m);
            QCOMPARE(pm.value, r.personalMonth);
            QVERIFY(!pm.error);
            QCOMPARE(afterDate(pm.working), afterDate(r.workingOf(NumberId::PersonalMonth)));
        }

        // The true argument asks for each day's working; the call at the end of the slot leaves it
        // out and gets empty workings.
        const QList<CalendarDay> days = calendar(person, year, month, true);
        QCOMPARE(days.size(), QDate(year, month, 1).daysInMonth());
        for (qsizetype i = 0; i < days.size(); ++i) {
            const QDate date(year, month, int(i) + 1);
            const Reading r = calculate(person, date);
            QCOMPARE(days[i].date, date);
            QCOMPARE(days[i].personalDay, r.personalDay);
            QCOMPARE(days[i].working, r.workingOf(NumberId::PersonalDay));
        }
        QVERIFY(calendar(person, year, month).at(0).working.isEmpty());
    }

    void calendarOfNoMonth()
    {
        // A month outside 1 to 12 gives no days.
        QVERIFY(calendar(people().at(0).person, 2025, 13).isEmpty());
        QVERIFY(calendar(people().at(0).person, 2025, 0).isEmpty());
    }

    void range_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one year") << 2025 << 2025 << true;
        QTest::newRow("a hundred years") << 2000 << 2099 << true;
        // A range holds at most 100 years, counting both ends, and its years run from 1 to 9999.
        QTest::newRow("a hundred and one years") << 2000 << 2100 << false;
        QTest::newRow("backwards") << 2025 << 2024 << false;
        QTest::newRow("year 0") << 0 << 10 << false;
        QTest::newRow("year 1") << 1 << 10 << true;
        QTest::newRow("past 9999") << 9990 << 10000 << false;
        QTest::newRow("up to 9999") << 9990 << 9999 << true;
    }
    void range()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, accepted);
        // checkRange returns no text for an accepted range. forecast gives no rows for a range it
        // rejects.
        QCOMPARE(Forecast::checkRange(from, to).isEmpty(), accepted);
        const Forecast f = forecast(people().at(0).person, from, to, false);
        QCOMPARE(int(f.years.size()), accepted ? to - from + 1 : 0);
        for (size_t i = 0; i < f.years.size(); ++i)
            QCOMPARE(f.years[i].year, from + int(i));
    }

    // A date text that is no number: the rows say so, and go on.
    void errorKept()
    {
        // "19x5" is not a number. The row still comes back, with error 13, zero values, and an
        // essence working whose last line names the error.
        const ForecastYear row = forecastYear(Person("JOHN", "", "SMITH", "14", 7, "19x5"), 2025);
        QVERIFY(row.error);
        QCOMPARE(row.error->number(), 13);
        QCOMPARE(row.essence, 0);
        QCOMPARE(row.pinnacle, 0);
        QVERIFY(row.essenceWorking.last().contains(QLatin1String("13")));
    }

    // Every key the model can produce has a text: letters A to Z, Universal
    // Years 1 to 9, 11 and 22, Personal Days 1 to 9.
    void textsHoldEveryKey_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("keys");
        QStringList letters, years, days;
        // The letter keys are A to Z, the day keys 1 to 9, and the year keys the day keys plus 11
        // and 22.
        for (char c = 'A'; c <= 'Z'; ++c)
            letters << QString(QLatin1Char(c));
        for (int v = 1; v <= 9; ++v)
            days << QString::number(v);
        years = days + QStringList{"11", "22"};
        QTest::newRow("Transit") << "Transit.json" << letters;
        QTest::newRow("UniversalYear") << "UniversalYear.json" << years;
        QTest::newRow("PersonalDayKeyword") << "PersonalDayKeyword.json" << days;
    }
    void textsHoldEveryKey()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, keys);
        const QStringList present = keysOf(file);
        QVERIFY2(!present.isEmpty(), qPrintable(file + " not found or empty"));
        for (const QString &key : keys)
            QVERIFY2(present.contains(key), qPrintable(file + " has no text for " + key));
    }

    // What a century of forecasts produces stays within those keys.
    void modelStaysWithinTheKeys()
    {
        const QStringList letters = keysOf("Transit.json");
        const QStringList years = keysOf("UniversalYear.json");
        for (const NamedPerson &p : people()) {
            // Every person is run over a century without workings. Each Universal Year and transit
            // letter produced must be a key that has a text.
            for (const ForecastYear &row : forecast(p.person, 1950, 2049, false).years) {
                QVERIFY(years.contains(QString::number(row.universalYear)));
                QVERIFY(row.personalYear >= 1 && row.personalYear <= 9);
                for (const Transit &t : {row.physical, row.mental, row.spiritual}) {
                    if (!t.letter.isNull())
                        QVERIFY2(letters.contains(QString(t.letter)), qPrintable(QString(t.letter)));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestForecast)
#include "tst_forecast.moc"
