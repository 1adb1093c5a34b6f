#include "number_table.h"

namespace velor
{

const std::array<NumberInfo, kNumberCount> &numberTable()
{
    using N = NumberId;
    static const std::array<NumberInfo, kNumberCount> table = {{
        {N::LifePath, "life-path", "Life Path"},
        {N::Destiny, "destiny", "Destiny"},
        {N::SoulUrge, "soul-urge", "Soul Urge"},
        {N::InnerDreams, "inner-dreams", "Inner Dreams"},
        {N::Birthday, "birthday", "Birthday"},
        {N::Challenges, "challenges", "Challenges"},
        {N::PersonalYear, "personal-year", "Personal Year"},
        {N::PersonalDay, "personal-day", "Personal Day"},
        {N::PersonalMonth, "personal-month", "Personal Month"},
        {N::LifePathPeriods, "life-path-periods", "Life Path Periods"},
        {N::Maturity, "maturity", "Maturity"},
        {N::Essence, "essence", "Essence"},
        {N::PlanesOfExpression, "planes-of-expression", "Planes of Expression"},
        {N::Pinnacles, "pinnacles", "Pinnacles"},
        {N::HiddenPassion, "hidden-passion", "Hidden Passion"},
        {N::KarmicLessons, "karmic-lessons", "Karmic Lessons"},
        {N::Balance, "balance", "Balance"},
        {N::KarmicDebt, "karmic-debt", "Karmic Debt"},
        {N::SubconsciousSelf, "subconscious-self", "Subconscious Self"},
        {N::LEBridge, "le-bridge", "L/E Bridge"},
        {N::HPBridge, "hp-bridge", "H/P Bridge"},
        {N::RationalThought, "rational-thought", "Rational Thought"},
    }};
    return table;
}

const NumberInfo &numberInfo(NumberId id)
{
    for (const NumberInfo &info : numberTable()) {
        if (info.id == id)
            return info;
    }
    Q_UNREACHABLE();
}

} // namespace velor
