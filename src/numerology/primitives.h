#pragma once

#include "trim.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>
#include <type_traits>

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

// Where a computation records its steps for people to read (null: nowhere).
using Steps = QStringList *;

// Value of one character: 1..9 for the 26 upper-case Latin letters, else 0.
Number LetterValue(QChar c);
// The text a name is counted by: a letter with marks counts as its base
// letter (É as E, Ü as U), and ß as SS, Æ as AE, Œ as OE, Ø as O, Ł as L,
// Đ as D. Every other character stays as it is, and only A to Z count
// (lower-case letters count 0, as the entry form types upper case).
QString CountingText(const QString &text);
// Sum of LetterValue over every character of CountingText(text), not reduced.
// The steps show each counted letter with its value and the sum.
Number NameValue(const QString &text, Steps steps = nullptr);
// Sum of the characters read as decimal digits. A character that is not a
// decimal digit raises 13 "Type mismatch".
Number DigitSum(const QString &digits, Steps steps = nullptr);
// One digit stays; otherwise first decimal digit plus last decimal digit.
Number FirstPlusLast(Number value, Steps steps = nullptr);
// Master reduction of a digit sum: 11 and 22 survive, else two
// first-plus-last steps.
Number MasterReduction(Number digitSum, Steps steps = nullptr);
Number ReduceDigits(const QString &digits, Steps steps = nullptr);
Number ReduceNumber(Number value, Steps steps = nullptr);
Number ReduceDigitsOnce(const QString &digits, Steps steps = nullptr);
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

// The working is written as it is computed, a few hundred short lines a
// reading; these build each line in one pass, without a text for every
// number in it.

// One argument of a line: a whole number, a text or a character.
struct StepArgument {
    enum Kind { Integer, Text, Latin1, Character };
    Kind kind;
    qint64 integer = 0;
    QStringView text;
    QLatin1StringView latin1;
    QChar character;

    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    StepArgument(T value) : kind(Integer), integer(value)
    {
    }
    StepArgument(const QString &value) : kind(Text), text(value) {}
    StepArgument(QStringView value) : kind(Text), text(value) {}
    StepArgument(QLatin1StringView value) : kind(Latin1), latin1(value) {}
    StepArgument(QChar value) : kind(Character), character(value) {}
};

// The pattern with %1 to %9 replaced by the arguments, as QString::arg()
// gives them one after another.
QString stepText(QStringView pattern, std::initializer_list<StepArgument> arguments);
template <typename... Arguments> QString stepText(QStringView pattern, const Arguments &...arguments)
{
    return stepText(pattern, {StepArgument(arguments)...});
}
// Appends the decimal text of value.
void appendNumber(QString &text, qint64 value);

} // namespace velor
