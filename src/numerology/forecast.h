#pragma once

#include "reading.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// Forecasts over years, months and days: the reading's own rules, run with
// each year (month, day) as today. Nothing here is computed a second way:
// every value and every line of its working is the reading's.
namespace velor
{

// One calendar year of a person's forecast.
//
// A year before the birth year is given, not refused: its age is negative,
// and everything that counts from birth is 0, as the reading gives it for a
// birth year still to come (no letter in transit, an Essence of 0, no
// Pinnacle, Challenge or Life Path period in force). The Personal and the
// Universal Year do not count from birth and are given as for any year.
struct ForecastYear {
    int year = 0;
    int age = 0; // as the Essence counts it: the year less the birth year
    Number personalYear = 0;
    Number universalYear = 0; // 1..9, 11 or 22 (see UniversalYearNumber())
    Transit physical;         // the letter in transit of the first name
    Transit mental;           // of the middle name: 0 for none
    Transit spiritual;        // of the last name
    Number essence = 0;
    int pinnacle = 0; // 1..4 in force, 0 for none
    Number pinnacleValue = 0;
    int challenge = 0; // 1..4, the place of the Pinnacle in force
    Number challengeValue = 0;
    int period = 0; // the Life Path period 1..3 in force, 0 for none
    Number periodValue = 0;

    // The first error of the numbers the row is made of (a date text that
    // is no number); the values it touches are then 0.
    std::optional<NumerologyError> error;

    // The working of each value, the last line stating it (empty when the
    // working was not asked for). The Essence's working holds its transits.
    QStringList personalYearWorking;
    QStringList universalYearWorking;
    QStringList essenceWorking;
    QStringList pinnacleWorking;
    QStringList challengeWorking;
    QStringList periodWorking;
};

struct Forecast {
    // The most years one forecast covers.
    static constexpr int kMaxYears = 100;
    // Why a forecast from one year to another cannot be made, in the user's
    // language: the last year before the first, more than kMaxYears years,
    // or a year outside 1 to 9999. Empty when it can.
    static QString checkRange(int fromYear, int toYear);

    Person person;
    std::vector<ForecastYear> years; // one a calendar year, in order
};

// The forecast of a person from one year to another, both included. A
// range checkRange() refuses gives no years: the caller checks first.
Forecast forecast(const Person &person, int fromYear, int toYear, bool withWorking = true);
// One year of it: the reading of the person on 1 January of that year, as a
// row. Only the year matters to every value the row holds.
ForecastYear forecastYear(const Person &person, int year, bool withWorking = true);

struct PersonalMonth {
    int month = 0; // 1..12
    Number value = 0;
    std::optional<NumerologyError> error;
    QStringList working;
};

// The twelve Personal Months of a year (year 1 to 9999).
std::array<PersonalMonth, 12> months(const Person &person, int year, bool withWorking = true);

struct CalendarDay {
    QDate date;
    Number personalDay = 0;
    std::optional<NumerologyError> error;
    QStringList working; // with the working only
};

// The Personal Day of every day of a month (year 1 to 9999, month 1 to 12);
// none for a month that is not.
QList<CalendarDay> calendar(const Person &person, int year, int month, bool withWorking = false);

} // namespace velor
