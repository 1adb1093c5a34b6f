#pragma once

#include "trim.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

// The shared numerology rules: letter values, digit sums, the reductions and
// the month table. Every number is a 16-bit signed integer; arithmetic that
// leaves -32768..32767 raises error 6 "Overflow".
namespace velor
{

using Number = qint16;

// Checked 16-bit arithmetic.
Number checked16(qint64 value);
Number add16(qint64 a, qint64 b);
Number sub16(qint64 a, qint64 b);
Number mul16(qint64 a, qint64 b);
Number abs16(qint64 value);

// A whole number read from text, as the program converts day and year texts:
// spaces around it are ignored; anything else raises 13 "Type mismatch", a
// value outside 16 bits raises 6 "Overflow".
Number toNumber(const QString &text);

// Value of one character: 1..9 for the 26 upper-case Latin letters, else 0.
Number LetterValue(QChar c);
// Sum of LetterValue over every character, not reduced.
Number NameValue(const QString &text);
// Sum of the characters read as decimal digits. A character that is not a
// decimal digit raises 13 "Type mismatch".
Number DigitSum(const QString &digits);
// One digit stays; otherwise first decimal digit plus last decimal digit.
Number FirstPlusLast(Number value);
// Master reduction of a digit sum: 11 and 22 survive, else two
// first-plus-last steps.
Number MasterReduction(Number digitSum);
Number ReduceDigits(const QString &digits);
Number ReduceNumber(Number value);
Number ReduceDigitsOnce(const QString &digits);
// January..September 1..9, October..December 1..3 (also "1".."12"); else 0.
Number MonthNumber(const QString &month);
// The month names alone ("October" gives 1); number texts and anything else 0.
Number MonthNameValue(const QString &month);

// Decimal text of a number, as labels and headings show it.
inline QString numberText(qint64 value)
{
    return QString::number(value);
}

bool isTableLetter(QChar c);

} // namespace velor
