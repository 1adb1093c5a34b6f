#include "forecast.h"

#include <QCoreApplication>

namespace velor
{

namespace
{

// The first year a date holds, and the last.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

QStringList linesOf(const StepLines &lines)
{
    return lines.span(0, lines.size()).toList();
}

// The working of a number of the reading, then the lines of the value the
// row takes from it.
QStringList withLines(const Reading &r, NumberId id, const StepLines &more)
{
    QStringList lines = r.workingOf(id);
    lines += linesOf(more);
    return lines;
}

// Which place of the Pinnacles and Challenges is in force, and what the
// value there is: the reading's decision, with its working line. Without
// the Pinnacles' ages (a Life Path that failed) the reading's error says it.
void inForce(const Reading &r, NumberId id, int place, Number value, StepLines &lines)
{
    if (r.error(id) || r.error(NumberId::Pinnacles))
        return;
    PinnacleInForce(r.pinnacleAges, r.essenceAge, &lines);
    const bool pinnacle = id == NumberId::Pinnacles;
    if (place == 0) {
        lines.append(pinnacle ? workingText(QT_TRANSLATE_NOOP("Working", "No Pinnacle in force: 0"))
                              : workingText(QT_TRANSLATE_NOOP("Working", "No Challenge in force: 0")));
        return;
    }
    lines.append(
        pinnacle
            ? stepText(workingText(QT_TRANSLATE_NOOP("Working", "Pinnacle in force: %1, value %2")), place, value)
            : stepText(workingText(QT_TRANSLATE_NOOP("Working", "Challenge in force: %1, value %2")), place, value));
}

} // namespace

QString Forecast::checkRange(int fromYear, int toYear)
{
    if (fromYear < kFirstYear || toYear > kLastYear || fromYear > kLastYear || toYear < kFirstYear)
        return QCoreApplication::translate("Forecast", "The years of a forecast run from %1 to %2.")
            .arg(kFirstYear)
            .arg(kLastYear);
    if (toYear < fromYear)
        return QCoreApplication::translate("Forecast", "The last year, %1, comes before the first, %2.")
            .arg(toYear)
            .arg(fromYear);
    if (toYear - fromYear + 1 > kMaxYears)
        return QCoreApplication::translate("Forecast", "A forecast covers at most %n years.", nullptr, kMaxYears);
    return {};
}

ForecastYear forecastYear(const Person &person, int year, bool withWorking)
{
    using N = NumberId;
    const Reading r = calculate(person, QDate(year, 1, 1), withWorking);
    ForecastYear row;
    row.year = year;
    row.age = r.essenceAge;
    row.personalYear = r.personalYear;
    row.universalYear = r.universalYear;
    row.physical = r.transits[Person::First];
    row.mental = r.transits[Person::Middle];
    row.spiritual = r.transits[Person::Last];
    row.essence = r.essence;
    row.pinnacle = r.pinnacleInForce;
    row.challenge = r.pinnacleInForce;
    if (row.pinnacle > 0) {
        row.pinnacleValue = r.pinnacles[size_t(row.pinnacle - 1)];
        row.challengeValue = r.challenges[size_t(row.challenge - 1)];
    }
    row.period = r.periods.current;
    if (row.period > 0)
        row.periodValue = r.periods.values[size_t(row.period - 1)];
    for (const N id : {N::PersonalYear, N::Essence, N::Pinnacles, N::Challenges, N::LifePathPeriods}) {
        if (r.error(id)) {
            row.error = r.error(id);
            break;
        }
    }
    if (!withWorking)
        return row;

    row.personalYearWorking = r.workingOf(N::PersonalYear);
    row.essenceWorking = r.workingOf(N::Essence);
    {
        StepLines lines;
        UniversalYearNumber(year, &lines);
        lines.append(stepText(workingText(QT_TRANSLATE_NOOP("Working", "Universal Year: %1")), row.universalYear));
        row.universalYearWorking = linesOf(lines);
    }
    {
        StepLines lines;
        inForce(r, N::Pinnacles, row.pinnacle, row.pinnacleValue, lines);
        row.pinnacleWorking = withLines(r, N::Pinnacles, lines);
    }
    {
        // The Challenges take the Pinnacles' ages, and so their place.
        StepLines lines;
        inForce(r, N::Challenges, row.challenge, row.challengeValue, lines);
        row.challengeWorking = withLines(r, N::Challenges, lines);
    }
    {
        StepLines lines;
        if (!r.error(N::LifePathPeriods))
            lines.append(
                row.period == 0
                    ? StepLine(workingText(QT_TRANSLATE_NOOP("Working", "No Life Path period in force: 0")))
                    : stepText(workingText(QT_TRANSLATE_NOOP("Working", "Life Path period in force: %1, value %2")),
                               row.period, row.periodValue));
        row.periodWorking = withLines(r, N::LifePathPeriods, lines);
    }
    return row;
}

Forecast forecast(const Person &person, int fromYear, int toYear, bool withWorking)
{
    Forecast result;
    result.person = person;
    if (!Forecast::checkRange(fromYear, toYear).isEmpty())
        return result;
    result.years.reserve(size_t(toYear - fromYear + 1));
    for (int year = fromYear; year <= toYear; ++year)
        result.years.push_back(forecastYear(person, year, withWorking));
    return result;
}

std::array<PersonalMonth, 12> months(const Person &person, int year, bool withWorking)
{
    std::array<PersonalMonth, 12> result;
    for (int month = 1; month <= 12; ++month) {
        const Reading r = calculate(person, QDate(year, month, 1), withWorking);
        PersonalMonth &m = result[size_t(month - 1)];
        m.month = month;
        m.value = r.personalMonth;
        m.error = r.error(NumberId::PersonalMonth);
        if (withWorking)
            m.working = r.workingOf(NumberId::PersonalMonth);
    }
    return result;
}

QList<CalendarDay> calendar(const Person &person, int year, int month, bool withWorking)
{
    QList<CalendarDay> days;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return days;
    days.reserve(first.daysInMonth());
    for (QDate date = first; date.month() == month; date = date.addDays(1)) {
        const Reading r = calculate(person, date, withWorking);
        CalendarDay day{date, r.personalDay, r.error(NumberId::PersonalDay), {}};
        if (withWorking)
            day.working = r.workingOf(NumberId::PersonalDay);
        days.append(day);
    }
    return days;
}

} // namespace velor
