#pragma once

#include "numerology/number_table.h"
#include "report/result_labels.h"

#include <QList>
#include <array>

// The reading form's controls, listed once: a button for each number (its
// object name, caption and place on the form, and the result labels a press
// shows a value in) and the never-visible result labels. Qt Core only, so
// that tests without windows can run a number as its button does.
namespace velor
{

struct NumberButton {
    NumberId id;
    const char *objectName; // "cmdLifePath"
    const char *caption;    // translatable, in the reading window's context
    int place;              // on the form, row by row, two a row
    // The labels a press of the button shows a value in (Maturity also shows
    // the Life Path and Destiny it is made of).
    QList<LabelId> labels;
};

struct ResultLabel {
    LabelId id;
    const char *objectName; // "lblLifePath"
    const char *caption;    // its text until its number is shown
};

// In the order of the comprehensive reading.
const std::array<NumberButton, kNumberCount> &numberButtons();
const NumberButton &numberButton(NumberId id);
// In their order on the form.
const std::array<ResultLabel, kLabelCount> &resultLabels();
const ResultLabel &resultLabel(LabelId id);

} // namespace velor
