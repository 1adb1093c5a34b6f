#pragma once

#include "errors.h"
#include "number_table.h"
#include "person.h"
#include "primitives.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

// The reading of one person on one day, computed once as numbers: every
// value of every number, the totals later numbers are made of, and the
// working (the steps each number was computed in, for people to read).
namespace velor
{

struct Planes {
    enum { Mental, Physical, Emotional, Intuitive, Count };
    std::array<Number, Count> counts{};
    std::array<Number, Count> percent{};
    Number length = 0;
    int dominant = -1; // the plane strictly above the three others, or -1
};

// How a plane's percentage is rated: the bands of each plane.
enum class PlaneRating { Weak, Average, Strong };
struct PlaneBands {
    const char *name; // "Mental"
    int averageFrom;  // the first percentage rated Average
    int strongFrom;   // the first percentage rated Strong
};
const PlaneBands &planeBands(int plane);
PlaneRating RatePlane(int plane, int percent);

struct LifePathPeriods {
    std::array<Number, 3> values{}; // ruled by the month, the day and the year
    Number tone = 0;                // their sum reduced: chooses the text and the ages
    Number age = 0;                 // in calendar years
    Number current = 0;             // 1..3; 0 before birth
    bool known = false;             // the tone has a row of ages
    int firstEnd = 0;               // first period 0..firstEnd
    int secondEnd = 0;              // second firstEnd+1..secondEnd, third after
};

// The ages the four Pinnacles rule, and with them the four Challenges of the
// same places: set by the Life Path k (11 reads as 2, 22 as 4), the first
// from birth to 36 - k, the next two nine years each, the fourth from 55 - k
// on, so the four join up from birth on.
struct PinnacleAges {
    bool known = false;        // the Life Path has a row of ages
    Number row = 0;            // that row, 1..9
    std::array<int, 4> from{}; // first age of each span
    std::array<int, 3> to{};   // last age of the first three; the fourth runs on
};

// The letter of a name in transit in a year of the Essence, and its value:
// no letter and 0 for an empty name, a name without a letter to count, and
// before birth.
struct Transit {
    QChar letter; // as it is counted: A to Z
    Number value = 0;
    friend bool operator==(const Transit &, const Transit &) = default;
};

// The number or numbers a report states for one of the numbers: at most
// nine (the Karmic Lessons of a name without a letter), kept in place.
class NumberValues
{
public:
    NumberValues(std::initializer_list<int> values = {})
    {
        for (const int value : values)
            append(value);
    }
    void append(int value) { m_values[size_t(m_size++)] = value; }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    int operator[](qsizetype i) const { return m_values[size_t(i)]; }
    const int *begin() const { return m_values.data(); }
    const int *end() const { return m_values.data() + m_size; }

private:
    std::array<int, 9> m_values{};
    qsizetype m_size = 0;
};

struct Reading {
    Person person;
    QDate today;
    QString countedName; // the joined names as they are counted
    QString monthName;   // the month as the working names it (with the working only)

    Number lifePath = 0;
    Number lifePathDaySum = 0; // the digit sum of the day, as Karmic Debt reads it
    Number destiny = 0;
    Number destinyTotal = 0;
    Number soulUrge = 0;
    Number soulUrgeTotal = 0;
    Number innerDreams = 0;
    Number innerDreamsTotal = 0;
    Number birthday = 0;
    QString birthdayText; // the day as typed, trimmed
    std::array<Number, 4> challenges{};
    Number personalYear = 0;
    Number universalYear = 0; // this year's digits reduced, as the Personal Year adds them
    Number personalMonth = 0;
    Number personalDay = 0;
    LifePathPeriods periods;
    bool maturityKnown = false; // false when Life Path or Destiny is 0
    Number maturity = 0;
    Number essence = 0;
    Number essenceAge = 0;
    std::array<Transit, 3> transits{}; // of the first, middle and last name (Person::Name)
    Planes planes;
    std::array<Number, 4> pinnacles{};
    PinnacleAges pinnacleAges; // also the Challenges' ages
    int pinnacleInForce = 0;   // 1..4 at this year's age, 0 (see PinnacleInForce()); so is the Challenge
    Number hiddenPassion = 0;
    std::array<Number, 10> valueCounts{}; // how often each letter value 1..9 occurs
    QList<int> missingLessons;            // the values 1..9 that do not occur
    Number balance = 0;
    Number karmicDebt = 0; // 13, 14, 16, 19 or 0
    Number subconsciousSelf = 0;
    Number leBridge = 0;
    Number hpBridge = 0;
    Number rationalThought = 0;

    // A number whose arithmetic failed (a name too long to count, a date
    // text that is no number) keeps its error; numbers made from it share it.
    std::array<std::optional<NumerologyError>, kNumberCount> errors;
    // The working of every number, one number's lines after another's, and
    // where each number's lines are.
    StepLines working;
    std::array<std::pair<qsizetype, qsizetype>, kNumberCount> workingRanges{};

    const std::optional<NumerologyError> &error(NumberId id) const { return errors[indexOf(id)]; }
    StepLines::Span workingLines(NumberId id) const
    {
        const auto &[from, to] = workingRanges[indexOf(id)];
        return working.span(from, to);
    }
    QStringList workingOf(NumberId id) const { return workingLines(id).toList(); }
    // The number or numbers a report states, in its order.
    NumberValues numberValues(NumberId id) const;
    QList<int> values(NumberId id) const
    {
        const NumberValues stated = numberValues(id);
        return QList<int>(stated.begin(), stated.end());
    }
    // The first error in the order of the comprehensive reading.
    std::optional<NumerologyError> firstError() const;
};

// The rules some numbers apply to others, for a reading and on their own.
// Maturity: the digits of Life Path and Destiny together, reduced once.
Number MaturityNumber(Number lifePath, Number destiny, Steps steps = nullptr);
// Karmic Debt from the day's digit sum, the Destiny, Soul Urge and Inner
// Dreams totals and the Birthday: the last of them that is 13, 14, 16 or 19,
// else 0.
Number KarmicDebtNumber(const std::array<Number, 5> &sources, Steps steps = nullptr);
// The Pinnacle ages of a Life Path number.
PinnacleAges PinnacleAgesOf(Number lifePath);
// The Pinnacle (and the Challenge of the same place) in force at an age in
// calendar years: 1 to 4 by the ages, 0 before birth (a negative age) and
// for a Life Path without a row of ages. The steps state which, and why.
int PinnacleInForce(const PinnacleAges &ages, int age, Steps steps = nullptr);
// The Universal Year: the digit sum of the year, kept when it is 11 or 22,
// otherwise reduced by first plus last digits (twice at most) to one digit.
// It is the year's part of the Personal Year, reduced by the same steps.
Number UniversalYearNumber(int year, Steps steps = nullptr);
// A bridge: the difference of two numbers, its digits summed and reduced.
Number BridgeNumber(Number a, Number b, Steps steps = nullptr);

// The whole reading of a person on a day, with the working of every number
// unless withWorking is false. Never throws: errors are kept per number.
Reading calculate(const Person &person, const QDate &today, bool withWorking = true);

} // namespace velor
