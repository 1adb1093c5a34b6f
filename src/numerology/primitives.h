#pragma once

#include "trim.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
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

class StepLines;
// Where a computation records its steps for people to read (null: nowhere).
using Steps = StepLines *;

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
Number DigitSum(QStringView digits, Steps steps = nullptr);
// One digit stays; otherwise first decimal digit plus last decimal digit.
Number FirstPlusLast(Number value, Steps steps = nullptr);
// Master reduction of a digit sum: 11 and 22 survive, else two
// first-plus-last steps.
Number MasterReduction(Number digitSum, Steps steps = nullptr);
Number ReduceDigits(QStringView digits, Steps steps = nullptr);
Number ReduceNumber(Number value, Steps steps = nullptr);
Number ReduceDigitsOnce(QStringView digits, Steps steps = nullptr);
// What a month 1..12 counts: January..September 1..9, October..December
// 1..3; 0 for no month.
Number MonthValue(int month);

// Decimal text of a number, as labels and headings show it.
inline QString numberText(qint64 value)
{
    return QString::number(value);
}

// The same kept in place, for the digits of a number the rules read once.
class DecimalText
{
public:
    explicit DecimalText(qint64 value)
    {
        const bool negative = value < 0;
        quint64 rest = negative ? quint64(0) - quint64(value) : quint64(value);
        // In 32 bits once it fits, as the numbers here nearly always do.
        for (; rest > 0xFFFFFFFFu; rest /= 10)
            m_digits[--m_start] = char16_t(u'0' + rest % 10);
        quint32 small = quint32(rest);
        do {
            m_digits[--m_start] = char16_t(u'0' + small % 10);
            small /= 10;
        } while (small > 0);
        if (negative)
            m_digits[--m_start] = u'-';
    }
    QStringView view() const { return QStringView(m_digits + m_start, kSize - m_start); }
    operator QStringView() const { return view(); }

private:
    static constexpr qsizetype kSize = 24;
    char16_t m_digits[kSize];
    qsizetype m_start = kSize;
};

bool isTableLetter(QChar c);

// The working is written as it is computed, a few hundred short lines a
// reading; these build each line on the stack, without a text for every
// number or piece in it, and keep the lines of a reading in one text.

// Whole numbers other than characters and truth values.
template <typename T>
constexpr bool isWholeNumber =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, char16_t> &&
    !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>;

class StepLine
{
public:
    StepLine() = default;
    explicit StepLine(QStringView text) { *this << text; }
    StepLine(const StepLine &other) { append(other.m_data, other.m_size); }
    StepLine &operator=(const StepLine &other)
    {
        if (this != &other) {
            m_size = 0;
            append(other.m_data, other.m_size);
        }
        return *this;
    }

    StepLine &operator<<(QStringView text)
    {
        append(text.utf16(), text.size());
        return *this;
    }
    StepLine &operator<<(const QString &text) { return *this << QStringView(text); }
    // A literal: its length is known when compiled.
    template <size_t N> StepLine &operator<<(const char16_t (&literal)[N])
    {
        append(literal, qsizetype(N) - 1);
        return *this;
    }
    StepLine &operator<<(QLatin1StringView text)
    {
        reserve(text.size());
        for (const char c : text)
            m_data[m_size++] = char16_t(static_cast<unsigned char>(c));
        return *this;
    }
    StepLine &operator<<(QChar c)
    {
        reserve(1);
        m_data[m_size++] = c.unicode();
        return *this;
    }
    template <typename T, std::enable_if_t<isWholeNumber<T>, int> = 0> StepLine &operator<<(T value)
    {
        return *this << DecimalText(qint64(value)).view();
    }

    bool isEmpty() const { return m_size == 0; }
    QStringView view() const { return QStringView(m_data, m_size); }
    QString text() const { return view().toString(); }

private:
    void append(const char16_t *from, qsizetype count)
    {
        reserve(count);
        // Most pieces are a few characters, copied here rather than by a
        // call.
        char16_t *const to = m_data + m_size;
        if (count <= 8) {
            for (qsizetype i = 0; i < count; ++i)
                to[i] = from[i];
        } else {
            std::memcpy(to, from, size_t(count) * sizeof(char16_t));
        }
        m_size += count;
    }
    void reserve(qsizetype more)
    {
        if (m_size + more > m_capacity)
            grow(more);
    }
    void grow(qsizetype more)
    {
        m_capacity = std::max(m_capacity * 2, m_size + more);
        auto larger = std::make_unique<char16_t[]>(size_t(m_capacity));
        std::copy(m_data, m_data + m_size, larger.get());
        m_heap = std::move(larger);
        m_data = m_heap.get();
    }

    static constexpr qsizetype kInline = 240;
    char16_t m_inline[kInline];
    char16_t *m_data = m_inline;
    qsizetype m_size = 0;
    qsizetype m_capacity = kInline;
    std::unique_ptr<char16_t[]> m_heap;
};

// Lines of working one after another in one text, with where each ends: the
// few hundred lines of a reading kept in two blocks of memory rather than a
// text of their own each.
class StepLines
{
public:
    // Some of the lines, one after another; valid while the lines are.
    class Span
    {
    public:
        Span() = default;
        Span(const StepLines *lines, qsizetype from, qsizetype to) : m_lines(lines), m_from(from), m_to(to) {}

        qsizetype size() const { return m_to - m_from; }
        bool isEmpty() const { return m_to == m_from; }
        QStringView operator[](qsizetype i) const { return m_lines->at(m_from + i); }
        // The characters of all the lines together.
        qsizetype characters() const { return isEmpty() ? 0 : m_lines->endOf(m_to - 1) - m_lines->startOf(m_from); }
        StepLine joined(QStringView separator) const;
        QStringList toList() const;

    private:
        const StepLines *m_lines = nullptr;
        qsizetype m_from = 0;
        qsizetype m_to = 0;
    };

    void reserve(qsizetype characters, qsizetype lines)
    {
        m_text.reserve(characters);
        m_ends.reserve(lines);
    }
    void append(QStringView line)
    {
        m_text.append(line);
        m_ends.append(m_text.size());
    }
    void append(const StepLine &line) { append(line.view()); }

    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    QStringView at(qsizetype i) const { return QStringView(m_text).sliced(startOf(i), endOf(i) - startOf(i)); }
    Span span(qsizetype from, qsizetype to) const { return Span(this, from, to); }

    // Takes the lines from the given one on away; with takeFrom() they also
    // come back, joined by the separator.
    void truncate(qsizetype lines);
    StepLine takeFrom(qsizetype line, QStringView separator);

private:
    qsizetype startOf(qsizetype i) const { return i == 0 ? 0 : m_ends[i - 1]; }
    qsizetype endOf(qsizetype i) const { return m_ends[i]; }

    QString m_text;
    QList<qsizetype> m_ends;
};

// One argument of stepText(): a whole number, a text or a character.
struct StepArgument {
    enum Kind { Integer, Text, Latin1, Character };
    Kind kind;
    qint64 integer = 0;
    QStringView text;
    QLatin1StringView latin1;
    QChar character;

    template <typename T, std::enable_if_t<isWholeNumber<T>, int> = 0>
    StepArgument(T value) : kind(Integer), integer(value)
    {
    }
    StepArgument(const QString &value) : kind(Text), text(value) {}
    StepArgument(QStringView value) : kind(Text), text(value) {}
    StepArgument(const StepLine &value) : kind(Text), text(value.view()) {}
    StepArgument(QLatin1StringView value) : kind(Latin1), latin1(value) {}
    StepArgument(QChar value) : kind(Character), character(value) {}
};

// The pattern with %1 to %9 replaced by the arguments, as QString::arg()
// gives them one after another.
StepLine stepText(QStringView pattern, std::initializer_list<StepArgument> arguments);
template <size_t N, typename... Arguments>
StepLine stepText(const char16_t (&pattern)[N], const Arguments &...arguments)
{
    return stepText(QStringView(pattern, qsizetype(N) - 1), {StepArgument(arguments)...});
}
// The same with a pattern of its own, such as workingCount() gives.
template <typename... Arguments> StepLine stepText(const QString &pattern, const Arguments &...arguments)
{
    return stepText(QStringView(pattern), {StepArgument(arguments)...});
}

// A text of the working in the user's language, with where its %1 to %9
// are found once: most lines of a reading are made from the same few dozen.
class WorkingText
{
public:
    explicit WorkingText(QString text);

    QStringView view() const { return m_text; }
    operator QStringView() const { return m_text; }
    // The text with its %1 to %9 replaced by the arguments there are, as
    // stepText() does.
    StepLine filled(std::initializer_list<StepArgument> arguments) const;

private:
    // A stretch of the text, then the argument after it (0 for none).
    struct Piece {
        qsizetype from;
        qsizetype size;
        int argument; // 1..9
    };
    QString m_text;
    QVarLengthArray<Piece, 6> m_pieces;
};

template <typename... Arguments> StepLine stepText(const WorkingText &pattern, const Arguments &...arguments)
{
    return pattern.filled({StepArgument(arguments)...});
}

// A text of the working in the user's language: source is marked with
// QT_TRANSLATE_NOOP("Working", ...), a literal that lives as long as the
// program. Each thread keeps the texts it was given, for as long as it runs.
const WorkingText &workingText(const char *source);
// The same for a text with a count, marked with QT_TRANSLATE_N_NOOP: the
// form for the count, its %n replaced by it.
QString workingCount(const char *source, int n);

} // namespace velor
