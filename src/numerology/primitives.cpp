#include "primitives.h"

#include "errors.h"

#include <QStringList>
#include <cstdlib>

namespace velor
{

Number checked16(qint64 value)
{
    if (value < -32768 || value > 32767)
        throw NumerologyError::overflow();
    return static_cast<Number>(value);
}

Number add16(qint64 a, qint64 b)
{
    return checked16(a + b);
}
Number sub16(qint64 a, qint64 b)
{
    return checked16(a - b);
}
Number mul16(qint64 a, qint64 b)
{
    return checked16(a * b);
}
Number abs16(qint64 value)
{
    return checked16(value < 0 ? -value : value);
}

Number toNumber(const QString &text)
{
    const QString t = TrimSpaces(text);
    if (t.isEmpty())
        throw NumerologyError::typeMismatch();
    int i = 0;
    bool negative = false;
    if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) {
        negative = t[0] == QLatin1Char('-');
        ++i;
    }
    if (i >= t.size())
        throw NumerologyError::typeMismatch();
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw NumerologyError::typeMismatch();
        value = value * 10 + (c.unicode() - '0');
        if (value > 100000)
            throw NumerologyError::overflow();
    }
    return checked16(negative ? -value : value);
}

bool isTableLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

Number LetterValue(QChar c)
{
    if (!isTableLetter(c))
        return 0;
    // A=1 .. I=9, J=1 .. R=9, S=1 .. Z=8
    return static_cast<Number>((c.unicode() - 'A') % 9 + 1);
}

Number NameValue(const QString &text)
{
    Number total = 0;
    for (const QChar c : text)
        total = add16(total, LetterValue(c));
    return total;
}

Number DigitSum(const QString &digits)
{
    Number total = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw NumerologyError::typeMismatch();
        total = add16(total, c.unicode() - '0');
    }
    return total;
}

Number FirstPlusLast(Number value)
{
    const QString text = numberText(value);
    if (text.size() == 1)
        return value;
    // A negative value never reaches here from the calculations; its sign is
    // read as a non-digit.
    if (value < 0)
        throw NumerologyError::typeMismatch();
    return add16(text.front().unicode() - '0', text.back().unicode() - '0');
}

Number MasterReduction(Number s)
{
    if (s == 11 || s == 22)
        return s;
    return FirstPlusLast(FirstPlusLast(s));
}

Number ReduceDigits(const QString &digits)
{
    return MasterReduction(DigitSum(digits));
}

Number ReduceNumber(Number value)
{
    if (value == 11 || value == 22)
        return value;
    return ReduceDigits(numberText(value));
}

Number ReduceDigitsOnce(const QString &digits)
{
    const Number s = DigitSum(digits);
    if (s == 11 || s == 22)
        return s;
    return FirstPlusLast(s);
}

namespace
{
const QStringList &monthNames()
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}
Number monthIndexValue(int index)
{
    return static_cast<Number>(index < 9 ? index + 1 : index - 8);
}
} // namespace

Number MonthNameValue(const QString &month)
{
    const int index = monthNames().indexOf(month);
    return index < 0 ? 0 : monthIndexValue(index);
}

Number MonthNumber(const QString &month)
{
    const int index = monthNames().indexOf(month);
    if (index >= 0)
        return monthIndexValue(index);
    for (int i = 0; i < 12; ++i) {
        if (month == QString::number(i + 1))
            return monthIndexValue(i);
    }
    return 0;
}

} // namespace velor
