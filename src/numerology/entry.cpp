#include "entry.h"

#include "primitives.h"

#include <QCoreApplication>

namespace velor::entry
{

QStringList dayTexts()
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    return days;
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

namespace
{
Refusal refusal(const char *message, Field focus)
{
    return {QCoreApplication::translate("Entry", message), focus};
}
} // namespace

std::optional<Refusal> validate(const Person &person)
{
    if (person.typedName(Person::First).isEmpty())
        return refusal(QT_TRANSLATE_NOOP("Entry", "Please Enter Your First Name"), Field::FirstName);
    // A name of spaces, digits or signs alone has nothing to count.
    if (!hasCountedLetter(person.firstName()))
        return refusal(QT_TRANSLATE_NOOP("Entry", "Please Enter Your First Name In Letters"), Field::FirstName);
    if (person.typedName(Person::Last).isEmpty())
        return refusal(QT_TRANSLATE_NOOP("Entry", "Please Enter Your Last Name"), Field::LastName);
    if (!hasCountedLetter(person.lastName()))
        return refusal(QT_TRANSLATE_NOOP("Entry", "Please Enter Your Last Name In Letters"), Field::LastName);
    if (person.day().isEmpty())
        return refusal(QT_TRANSLATE_NOOP("Entry", "Please Specify Your Birth Date"), Field::Date);
    if (person.month() == 0)
        return refusal(QT_TRANSLATE_NOOP("Entry", "Please Specify Your Birth Month"), Field::Month);
    if (person.year().isEmpty())
        return refusal(QT_TRANSLATE_NOOP("Entry", "Please Specify Your Birth Year"), Field::Year);

    // A leap year of the Gregorian calendar: every fourth year, but a
    // century year only when it divides by 400 (2000, not 1900 or 2100).
    const int year = person.year().toInt();
    const int day = person.day().toInt();
    const int month = person.month();
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (month == 2 && day > (leap ? 29 : 28))
        return refusal(QT_TRANSLATE_NOOP("Entry", "Please Enter Correct Date Or Month!"), Field::None);
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day == 31)
        return refusal(QT_TRANSLATE_NOOP("Entry", "Please Enter Correct Date Or Month !"), Field::None);
    return std::nullopt;
}

} // namespace velor::entry
