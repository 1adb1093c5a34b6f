#include "entry.h"

#include "primitives.h"

namespace velor::entry
{

QStringList dayTexts()
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    return days;
}

QStringList monthTexts()
{
    return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
            QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
            QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
            QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

QStringList yearTexts()
{
    QStringList years;
    for (int year = 1900; year <= 2050; ++year)
        years.append(QString::number(year));
    return years;
}

QChar typedCharacter(QChar c)
{
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QChar(c.unicode() - 32);
    // Latin letters with marks (é, ü, ø, æ, ł...) too; ß has no capital of
    // its own and stays.
    if (c.unicode() >= 0xC0 && c.unicode() < 0x250 && c.isLower()) {
        const QChar upper = c.toUpper();
        if (upper != c)
            return upper;
    }
    return c;
}

QString typedText(const QString &text)
{
    // A copy of its own only once a character changes.
    QString result = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar typed = typedCharacter(text[i]);
        if (typed != text[i])
            result[i] = typed;
    }
    return result;
}

bool hasCountedLetter(const QString &name)
{
    // In either case: a name pasted or saved in lower case is still a name.
    const QString counted = CountingText(name);
    for (const QChar c : counted) {
        if (LetterValue(c.toUpper()) > 0)
            return true;
    }
    return false;
}

std::optional<Refusal> validate(const Entry &entry)
{
    if (entry.firstName.isEmpty())
        return Refusal{QStringLiteral("Please Enter Your First Name"), Field::FirstName};
    // A name of spaces, digits or signs alone has nothing to count.
    if (!hasCountedLetter(entry.firstName))
        return Refusal{QStringLiteral("Please Enter Your First Name In Letters"), Field::FirstName};
    if (entry.lastName.isEmpty())
        return Refusal{QStringLiteral("Please Enter Your Last Name"), Field::LastName};
    if (!hasCountedLetter(entry.lastName))
        return Refusal{QStringLiteral("Please Enter Your Last Name In Letters"), Field::LastName};
    if (entry.dayText.isEmpty())
        return Refusal{QStringLiteral("Please Specify Your Birth Date"), Field::Date};
    if (entry.monthText.isEmpty())
        return Refusal{QStringLiteral("Please Specify Your Birth Month"), Field::Month};
    if (entry.yearText.isEmpty())
        return Refusal{QStringLiteral("Please Specify Your Birth Year"), Field::Year};

    // A leap year of the Gregorian calendar: every fourth year, but a
    // century year only when it divides by 400 (2000, not 1900 or 2100).
    const int year = entry.yearText.toInt();
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (entry.monthIndex == 1 && (leap ? entry.dayIndex >= 29 : entry.dayIndex >= 28))
        return Refusal{QStringLiteral("Please Enter Correct Date Or Month!"), Field::None};
    const int m = entry.monthIndex;
    if ((m == 3 || m == 5 || m == 8 || m == 10) && entry.dayIndex == 30)
        return Refusal{QStringLiteral("Please Enter Correct Date Or Month !"), Field::None};
    return std::nullopt;
}

} // namespace velor::entry
