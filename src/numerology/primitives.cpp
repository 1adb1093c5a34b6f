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

QString CountingText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            result.append(c);
            continue;
        }
        switch (c.unicode()) {
        case 0x00DF: // ß
        case 0x1E9E: // ẞ
            result.append(QLatin1String("SS"));
            continue;
        case 0x00C6: // Æ
            result.append(QLatin1String("AE"));
            continue;
        case 0x0152: // Œ
            result.append(QLatin1String("OE"));
            continue;
        case 0x00D8: // Ø
            result.append(QLatin1Char('O'));
            continue;
        case 0x0141: // Ł
            result.append(QLatin1Char('L'));
            continue;
        case 0x0110: // Đ
            result.append(QLatin1Char('D'));
            continue;
        default:
            break;
        }
        // A Latin letter with marks: its canonical decomposition starts with
        // the base letter, followed by the marks. Like any letter it counts
        // only in upper case, as the entry form types it.
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
        const QChar base = decomposed.front();
        if (decomposed.size() > 1 && base.unicode() < 0x80 && base.isLetter())
            result.append(base);
        else
            result.append(c);
    }
    return result;
}

Number NameValue(const QString &text, Steps steps)
{
    const QString counted = CountingText(text);
    Number total = 0;
    QStringList terms;
    for (const QChar c : counted) {
        const Number value = LetterValue(c);
        total = add16(total, value);
        if (steps && value > 0)
            terms.append(QString(c) + QLatin1Char(' ') + numberText(value));
    }
    if (steps) {
        QString line = TrimSpaces(text) + QStringLiteral(": ");
        if (terms.isEmpty())
            line += QStringLiteral("no letter to count, 0");
        else if (terms.size() == 1)
            line += terms.front();
        else
            line += terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + numberText(total);
        steps->append(line);
    }
    return total;
}

Number DigitSum(const QString &digits, Steps steps)
{
    Number total = 0;
    QStringList terms;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw NumerologyError::typeMismatch();
        total = add16(total, c.unicode() - '0');
        if (steps)
            terms.append(QString(c));
    }
    if (steps && terms.size() > 1)
        steps->append(
            QStringLiteral("%1: digits %2 = %3").arg(digits, terms.join(QStringLiteral(" + ")), numberText(total)));
    return total;
}

Number FirstPlusLast(Number value, Steps steps)
{
    const QString text = numberText(value);
    if (text.size() == 1)
        return value;
    // A negative value never reaches here from the calculations; its sign is
    // read as a non-digit.
    if (value < 0)
        throw NumerologyError::typeMismatch();
    const Number result = add16(text.front().unicode() - '0', text.back().unicode() - '0');
    if (steps) {
        if (text.size() == 2)
            steps->append(QStringLiteral("%1: %2 + %3 = %4").arg(text, text.front(), text.back(), numberText(result)));
        else
            steps->append(QStringLiteral("%1: first and last digits %2 + %3 = %4")
                              .arg(text, text.front(), text.back(), numberText(result)));
    }
    return result;
}

namespace
{
void masterKept(Number value, Steps steps)
{
    if (steps)
        steps->append(QStringLiteral("%1 is a master number and is kept").arg(value));
}
} // namespace

Number MasterReduction(Number s, Steps steps)
{
    if (s == 11 || s == 22) {
        masterKept(s, steps);
        return s;
    }
    return FirstPlusLast(FirstPlusLast(s, steps), steps);
}

Number ReduceDigits(const QString &digits, Steps steps)
{
    return MasterReduction(DigitSum(digits, steps), steps);
}

Number ReduceNumber(Number value, Steps steps)
{
    if (value == 11 || value == 22) {
        masterKept(value, steps);
        return value;
    }
    return ReduceDigits(numberText(value), steps);
}

Number ReduceDigitsOnce(const QString &digits, Steps steps)
{
    const Number s = DigitSum(digits, steps);
    if (s == 11 || s == 22) {
        masterKept(s, steps);
        return s;
    }
    return FirstPlusLast(s, steps);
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
