#pragma once

#include <QList>
#include <QString>
#include <array>

// The reading's numbers, listed once: everything that lists numbers (the
// reading form's buttons, the comprehensive reading, the command line's JSON)
// reads this table.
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

// The result labels of the reading form, in their order on the form.
enum class LabelId {
    LifePath,
    Destiny,
    SoulUrge,
    InnerDreams,
    Birthday,
    Challenge,
    PersonalYear,
    PersonalMonth,
    PersonalDay,
    LifePathPeriods,
    PinnaclePhases,
    Maturity,
    Essence,
    PersonalAspects,
    HiddenPassion,
    KarmicLessons,
    KarmicDebt,
    Balance,
    SubconsciousSelf,
    RationalThought,
    LEBridge,
    HPBridge,
    MarriageVibration,
};
constexpr int kLabelCount = 23;

struct LabelInfo {
    LabelId id;
    const char *objectName; // "lblLifePath"
    const char *caption;    // its text until a number is shown
};

struct NumberInfo {
    NumberId id;
    const char *key;    // "life-path": the id in JSON and on the command line
    const char *name;   // "Life Path": the name a person reads
    const char *button; // object name of the reading form's button
    const char *buttonCaption;
    int formPosition; // place of the button on the reading form, row by row
    // The labels a press of the button shows a value in (Maturity also shows
    // the Life Path and Destiny it is made of).
    QList<LabelId> labels;
};

// In the order of the comprehensive reading.
const std::array<NumberInfo, kNumberCount> &numberTable();
const NumberInfo &numberInfo(NumberId id);
const std::array<LabelInfo, kLabelCount> &labelTable();
const LabelInfo &labelInfo(LabelId id);

inline int indexOf(NumberId id)
{
    return static_cast<int>(id);
}
inline int indexOf(LabelId id)
{
    return static_cast<int>(id);
}

} // namespace velor
