#include "number_table.h"

namespace velor
{

const std::array<NumberInfo, kNumberCount> &numberTable()
{
    using N = NumberId;
    using L = LabelId;
    // One number a row, as the table reads.
    // clang-format off
    static const std::array<NumberInfo, kNumberCount> table = {{
        {N::LifePath, "life-path", "Life Path", "cmdLifePath", "LifePath Number", 0, {L::LifePath}},
        {N::Destiny, "destiny", "Destiny", "cmdDestiny", "Destiny or Expressions Number", 1, {L::Destiny}},
        {N::SoulUrge, "soul-urge", "Soul Urge", "cmdSoulUrge", "Soul Urge or Heart's Desire Number", 2, {L::SoulUrge}},
        {N::InnerDreams, "inner-dreams", "Inner Dreams", "cmdInnerDreams", "Inner Dreams or Personality Number", 3,
         {L::InnerDreams}},
        {N::Birthday, "birthday", "Birthday", "cmdBirthDay", "Birthday Number", 4, {L::Birthday}},
        {N::Challenges, "challenges", "Challenges", "cmdChallenge", "Challenge Number", 5, {L::Challenge}},
        {N::PersonalYear, "personal-year", "Personal Year", "cmdPersonal", "Personal Year", 6, {L::PersonalYear}},
        {N::PersonalDay, "personal-day", "Personal Day", "cmdPersonalDay", "Personal Day", 8, {}},
        {N::PersonalMonth, "personal-month", "Personal Month", "cmdPersonalMonth", "Personal Month", 7, {}},
        {N::LifePathPeriods, "life-path-periods", "Life Path Periods", "cmdLifePathPeriods", "Life Path Periods", 9,
         {}},
        {N::Maturity, "maturity", "Maturity", "cmdMaturityNumber", "Realization or Maturity Number", 11,
         {L::LifePath, L::Destiny, L::Maturity}},
        {N::Essence, "essence", "Essence", "cmdEssence", "Essence", 12, {}},
        {N::PlanesOfExpression, "planes-of-expression", "Planes of Expression", "cmdPersonalAspects",
         "Planes of Expression or Personal Aspects", 13, {L::PersonalAspects}},
        {N::Pinnacles, "pinnacles", "Pinnacles", "cmdPinnaclePhases", "Pinnacle Phases", 10, {}},
        {N::HiddenPassion, "hidden-passion", "Hidden Passion", "cmdHiddenPassionNumber", "Hidden Passion Number", 14,
         {L::HiddenPassion}},
        {N::KarmicLessons, "karmic-lessons", "Karmic Lessons", "cmdKarmicLessonsNumber", "Karmic Lessons Number", 15,
         {L::KarmicLessons}},
        {N::Balance, "balance", "Balance", "cmdBalanceNumber", "Balance Number", 17, {L::Balance}},
        {N::KarmicDebt, "karmic-debt", "Karmic Debt", "cmdKarmicDebtNumbers", "Karmic Debt Numbers", 16,
         {L::KarmicDebt}},
        {N::SubconsciousSelf, "subconscious-self", "Subconscious Self", "cmdSubconsciousSelfNumber",
         "Subconscious Self Number", 18, {L::SubconsciousSelf}},
        {N::LEBridge, "le-bridge", "L/E Bridge", "cmdLEBidgeNumber", "L/E Bridge Number", 20, {L::LEBridge}},
        {N::HPBridge, "hp-bridge", "H/P Bridge", "cmdHPBridgeNumber", "H/P Bridge Number", 21, {L::HPBridge}},
        {N::RationalThought, "rational-thought", "Rational Thought", "cmdRationalThoughtNumber",
         "Rational Thought Number", 19, {L::RationalThought}},
    }};
    // clang-format on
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

const std::array<LabelInfo, kLabelCount> &labelTable()
{
    using L = LabelId;
    static const std::array<LabelInfo, kLabelCount> table = {{
        {L::LifePath, "lblLifePath", "LifePath Number"},
        {L::Destiny, "lblDestiny", "Destiny Number"},
        {L::SoulUrge, "lblSoulUrge", "Soul Urge Number"},
        {L::InnerDreams, "lblInnerDreams", "Inner Dreams"},
        {L::Birthday, "lblBirthDay", "BirthDay Number"},
        {L::Challenge, "lblChallenge", "Challenge Number"},
        {L::PersonalYear, "lblPersonal", "Personal Year"},
        {L::PersonalMonth, "lblPersonalMonth", "Personal Month"},
        {L::PersonalDay, "lblPersonalDay", "Personal Day"},
        {L::LifePathPeriods, "lblLifePathPeriods", "LifePath Periods"},
        {L::PinnaclePhases, "lblPinnaclePhases", "Pinnacle Phase"},
        {L::Maturity, "lblMaturity", "Maturity Number"},
        {L::Essence, "lblEssence", "Essence"},
        {L::PersonalAspects, "lblPersonalAspects", "Personal Aspects"},
        {L::HiddenPassion, "lblHiddenPassionNumber", "Hidden Passion Number"},
        {L::KarmicLessons, "lblKarmicLessonsNumber", "Karmic Lessons Number"},
        {L::KarmicDebt, "lblKarmicDebtNumbers", "Karmic Debt Numbers"},
        {L::Balance, "lblBalanceNumber", "Balanc Number"},
        {L::SubconsciousSelf, "lblSubconsciousSelfNumber", "Subconscious Self Number"},
        {L::RationalThought, "lblRationalThoughtNumber", "Rational Thought Number"},
        {L::LEBridge, "lblLEBridgeNumber", "L/E"},
        {L::HPBridge, "lblHPBridgeNumber", "H/P"},
        {L::MarriageVibration, "lblMarriageVibrationNumber", "Marriage Vibration Number"},
    }};
    return table;
}

const LabelInfo &labelInfo(LabelId id)
{
    return labelTable()[indexOf(id)];
}

} // namespace velor
