#pragma once

#include "numerology/reading.h"

#include <QString>

// The result labels of a reading: short texts of its numbers ("8",
// "2 0 2 2", "44 Strong 11 Weak 44 Strong 0 Weak"), as the reading form's
// labels show them and velor-reading's JSON lists them. They are views of the
// reading, the same in every language.
namespace velor
{

// The labels, in their order on the reading form.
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

inline int indexOf(LabelId id)
{
    return static_cast<int>(id);
}

// Whether the reading gives the label a text: not the labels no number
// writes (Personal Month and Day, Life Path Periods, Pinnacle Phase, Essence,
// Marriage Vibration), nor Maturity without a Life Path or a Destiny. Such a
// label keeps the caption it had.
bool hasLabelText(const Reading &reading, LabelId id);
// The label's text; empty when it has none.
QString labelText(const Reading &reading, LabelId id);
// The same, added to text.
void appendLabelText(QString &text, const Reading &reading, LabelId id);

// "Weak", "Average" or "Strong", as the labels and the chart's facts name a
// plane's rating.
QString planeRatingText(PlaneRating rating);

} // namespace velor
