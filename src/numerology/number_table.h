#pragma once

#include <QString>
#include <array>

// The reading's numbers, listed once: everything that lists numbers (the
// comprehensive reading, the command line's JSON, the reading form, which
// keeps its buttons' names and places itself) reads this table.
namespace velor
{

// Every number of the reading (the order of the JSON output; the table below
// gives the order of the comprehensive reading).
enum class NumberId {
    LifePath,
    Destiny,
    SoulUrge,
    InnerDreams,
    Birthday,
    Challenges,
    PersonalYear,
    PersonalMonth,
    PersonalDay,
    LifePathPeriods,
    Maturity,
    Essence,
    PlanesOfExpression,
    Pinnacles,
    HiddenPassion,
    KarmicLessons,
    Balance,
    KarmicDebt,
    SubconsciousSelf,
    LEBridge,
    HPBridge,
    RationalThought,
};
constexpr int kNumberCount = 22;

struct NumberInfo {
    NumberId id;
    const char *key;  // "life-path": the id in JSON and on the command line
    const char *name; // "Life Path": the name a person reads
};

// In the order of the comprehensive reading.
const std::array<NumberInfo, kNumberCount> &numberTable();
const NumberInfo &numberInfo(NumberId id);

inline int indexOf(NumberId id)
{
    return static_cast<int>(id);
}

} // namespace velor
