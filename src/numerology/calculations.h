#pragma once

#include "reading_session.h"

#include <QList>

// Every number of the reading form. Each is its own unit (one file per
// calculation) and runs in the same steps: read the profile, compute, write
// the result label and stored values, choose the interpretation, write the
// report block.
namespace velor
{

void LifePath(ReadingSession &session);
void Destiny(ReadingSession &session);
void SoulUrge(ReadingSession &session);
void InnerDreams(ReadingSession &session);
void Birthday(ReadingSession &session);
void Challenge(ReadingSession &session);
void PersonalYear(ReadingSession &session);
void PersonalDay(ReadingSession &session);
void PersonalMonth(ReadingSession &session);
void LifePathPeriods(ReadingSession &session);
void Maturity(ReadingSession &session);
void Essence(ReadingSession &session);
void PersonalAspects(ReadingSession &session);
void PinnaclePhases(ReadingSession &session);
void HiddenPassion(ReadingSession &session);
void KarmicLessons(ReadingSession &session);
void Balance(ReadingSession &session);
void KarmicDebt(ReadingSession &session);
void SubconsciousSelf(ReadingSession &session);
void LEBridge(ReadingSession &session);
void HPBridge(ReadingSession &session);
void RationalThought(ReadingSession &session);

struct Calculation {
    const char *button; // object name of the reading form's button
    void (*run)(ReadingSession &);
};

// The calculations in the order of the comprehensive reading, which fills
// every stored value before its first reader runs. An entry whose run is
// null is not available yet; its button stays disabled.
const QList<Calculation> &Calculations();

// Runs every available calculation in order (ComprehensiveMode as the caller
// set it).
void RunAllCalculations(ReadingSession &session);

// The whole comprehensive reading into session.comprehensiveDocument: the
// header, every block, the closing lines; the flag is set for the run and
// cleared after it. When a calculation fails the flag is cleared, the
// document is emptied and the error passes on.
void ComprehensiveReading(ReadingSession &session);

} // namespace velor
