/*
 * Holds the two fixed tables the reading form is built from, with lookups into them. numberButtons
 * gives each number's button as an id, object name, caption, grid place and the result labels it
 * fills. resultLabels gives each hidden label's id, object name and starting caption. Each table
 * is a function-local static, built on the first call and returned by reference for the rest of
 * the program, so the references and pointers handed out stay valid. Captions are only marked for
 * translation here; the reading window translates them when it shows them, in the same context.
 */
#include "reading_form_table.h"

#include <QCoreApplication>

namespace velor
{

// Row order is the comprehensive-reading order, while place is the position on the form, and the
// two differ: Personal Day is place 8 and comes before Personal Month at 7. The places run from 0
// to 21 with each used once. The window puts place p at grid row p / 2, column p % 2, so Maturity
// at 11 lands on row 5, column 1.
const std::array<NumberButton, kNumberCount> &numberButtons()
{
    using N = NumberId;
    using L = LabelId;
    // One number a row, as the table reads: the number, the button's object
    // name, its caption, its place, the labels it shows.
    // clang-format off
    static const std::array<NumberButton, kNumberCount> table = {{
        {N::LifePath, "cmdLifePath",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "LifePath Number"), 0, {L::LifePath}},
        {N::Destiny, "cmdDestiny",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Destiny or Expressions Number"), 1, {L::Destiny}},
        {N::SoulUrge, "cmdSoulUrge",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Soul Urge or Heart's Desire Number"), 2, {L::SoulUrge}},
        {N::InnerDreams, "cmdInnerDreams",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Inner Dreams or Personality Number"), 3, {L::InnerDreams}},
        {N::Birthday, "cmdBirthDay",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Birthday Number"), 4, {L::Birthday}},
        {N::Challenges, "cmdChallenge",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Challenge Number"), 5, {L::Challenge}},
        {N::PersonalYear, "cmdPersonal",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Personal Year"), 6, {L::PersonalYear}},
        {N::PersonalDay, "cmdPersonalDay",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Personal Day"), 8, {}},
        {N::PersonalMonth, "cmdPersonalMonth",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Personal Month"), 7, {}},
        {N::LifePathPeriods, "cmdLifePathPeriods",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Life Path Periods"), 9, {}},
        {N::Maturity, "cmdMaturityNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Realization or Maturity Number"), 11,
         {L::LifePath, L::Destiny, L::Maturity}},
        {N::Essence, "cmdEssence",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Essence"), 12, {}},
        {N::PlanesOfExpression, "cmdPersonalAspects",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Planes of Expression or Personal Aspects"), 13,
         {L::PersonalAspects}},
        {N::Pinnacles, "cmdPinnaclePhases",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Pinnacle Phases"), 10, {}},
        {N::HiddenPassion, "cmdHiddenPassionNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Hidden Passion Number"), 14, {L::HiddenPassion}},
        {N::KarmicLessons, "cmdKarmicLessonsNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Karmic Lessons Number"), 15, {L::KarmicLessons}},
        {N::Balance, "cmdBalanceNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Balance Number"), 17, {L::Balance}},
        {N::KarmicDebt, "cmdKarmicDebtNumbers",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Karmic Debt Numbers"), 16, {L::KarmicDebt}},
        {N::SubconsciousSelf, "cmdSubconsciousSelfNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Subconscious Self Number"), 18, {L::SubconsciousSelf}},
        {N::LEBridge, "cmdLEBidgeNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "L/E Bridge Number"), 20, {L::LEBridge}},
        {N::HPBridge, "cmdHPBridgeNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "H/P Bridge Number"), 21, {L::HPBridge}},
        {N::RationalThought, "cmdRationalThoughtNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Rational Thought Number"), 19, {L::RationalThought}},
    }};
    // clang-format on
    return table;
}

// A linear search. The id must be one the table holds, because leaving the loop reaches
// Q_UNREACHABLE, which tells the compiler that point is never reached.
const NumberButton &numberButton(NumberId id)
{
    for (const NumberButton &button : numberButtons()) {
        if (button.id == id)
            return button;
    }
    Q_UNREACHABLE();
}

// Each row starts with the caption shown until a number replaces it. Several buttons can set one
// label: Life Path is set by its own button and by Maturity. Some labels, such as Personal Month,
// Personal Day and Marriage Vibration, appear in no button row of this file.
const std::array<ResultLabel, kLabelCount> &resultLabels()
{
    using L = LabelId;
    // The object names here are the keys the reading window stores each QLabel under, and
    // showLabels looks labels up by the same names.
    static const std::array<ResultLabel, kLabelCount> table = {{
        {L::LifePath, "lblLifePath", QT_TRANSLATE_NOOP("velor::ReadingWindow", "LifePath Number")},
        {L::Destiny, "lblDestiny", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Destiny Number")},
        {L::SoulUrge, "lblSoulUrge", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Soul Urge Number")},
        {L::InnerDreams, "lblInnerDreams", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Inner Dreams")},
        {L::Birthday, "lblBirthDay", QT_TRANSLATE_NOOP("velor::ReadingWindow", "BirthDay Number")},
        {L::Challenge, "lblChallenge", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Challenge Number")},
        {L::PersonalYear, "lblPersonal", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Personal Year")},
        {L::PersonalMonth, "lblPersonalMonth", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Personal Month")},
        {L::PersonalDay, "lblPersonalDay", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Personal Day")},
        {L::LifePathPeriods, "lblLifePathPeriods", QT_TRANSLATE_NOOP("velor::ReadingWindow", "LifePath Periods")},
        {L::PinnaclePhases, "lblPinnaclePhases", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Pinnacle Phase")},
        {L::Maturity, "lblMaturity", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Maturity Number")},
        {L::Essence, "lblEssence", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Essence")},
        {L::PersonalAspects, "lblPersonalAspects", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Personal Aspects")},
        {L::HiddenPassion, "lblHiddenPassionNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Hidden Passion Number")},
        {L::KarmicLessons, "lblKarmicLessonsNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Karmic Lessons Number")},
        {L::KarmicDebt, "lblKarmicDebtNumbers", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Karmic Debt Numbers")},
        {L::Balance, "lblBalanceNumber", QT_TRANSLATE_NOOP("velor::ReadingWindow", "Balanc Number")},
        {L::SubconsciousSelf, "lblSubconsciousSelfNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Subconscious Self Number")},
        {L::RationalThought, "lblRationalThoughtNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Rational Thought Number")},
        {L::LEBridge, "lblLEBridgeNumber", QT_TRANSLATE_NOOP("velor::ReadingWindow", "L/E")},
        {L::HPBridge, "lblHPBridgeNumber", QT_TRANSLATE_NOOP("velor::ReadingWindow", "H/P")},
        {L::MarriageVibration, "lblMarriageVibrationNumber",
         QT_TRANSLATE_NOOP("velor::ReadingWindow", "Marriage Vibration Number")},
    }};
    return table;
}

const ResultLabel &resultLabel(LabelId id)
{
    // There is no search: the entry is taken at position indexOf(id), so this table's row order
    // has to match what indexOf gives for each id.
    return resultLabels()[size_t(indexOf(id))];
}

} // namespace velor
