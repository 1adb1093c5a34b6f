#include "person.h"

#include "trim.h"

#include <QCoreApplication>
#include <QLocale>

namespace velor
{

namespace
{
const char *const kEnglishMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

bool isMonth(int month)
{
    return month >= 1 && month <= 12;
}
} // namespace

Person::Person(const QString &first, const QString &middle, const QString &last, const QString &day, int month,
               const QString &year)
    : m_typed{first, middle, last}, m_names{TrimSpaces(first), TrimSpaces(middle), TrimSpaces(last)},
      m_day(TrimSpaces(day)), m_month(isMonth(month) ? month : 0), m_year(TrimSpaces(year))
{
}

Person::Person(const QString &first, const QString &middle, const QString &last, const QString &day,
               const QString &month, const QString &year)
    : Person(first, middle, last, day, monthFromText(month), year)
{
    if (m_month == 0)
        m_monthText = TrimSpaces(month);
}

QString Person::JoinedName() const
{
    return m_names[First] + m_names[Middle] + m_names[Last];
}

QString Person::DisplayName() const
{
    QString shown;
    for (const QString &name : m_names) {
        if (!name.isEmpty())
            shown += (shown.isEmpty() ? QString() : QStringLiteral(" ")) + name;
    }
    return shown;
}

QString Person::TypedName() const
{
    return m_typed[First] + QLatin1Char(' ') + m_typed[Middle] + QLatin1Char(' ') + m_typed[Last];
}

QString Person::monthName() const
{
    return m_month == 0 ? m_monthText : velor::monthName(m_month);
}

QString Person::englishMonthName() const
{
    return m_month == 0 ? m_monthText : velor::englishMonthName(m_month);
}

QString Person::BirthDate() const
{
    return QCoreApplication::translate("Person", "%1 %2, %3",
                                       "A date of birth: %1 the month's name, %2 the day, %3 the year")
        .arg(monthName(), m_day, m_year);
}

int monthFromText(const QString &text)
{
    const QString month = TrimSpaces(text);
    if (month.isEmpty())
        return 0;
    // A number of one or two digits, nothing else.
    if (month.size() <= 2) {
        int number = 0;
        bool digits = true;
        for (const QChar c : month) {
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            number = number * 10 + (c.unicode() - '0');
        }
        if (digits)
            return isMonth(number) ? number : 0;
    }
    for (int m = 1; m <= 12; ++m) {
        if (month.compare(QLatin1String(kEnglishMonths[m - 1]), Qt::CaseInsensitive) == 0)
            return m;
    }
    const QLocale locale;
    for (int m = 1; m <= 12; ++m) {
        if (month.compare(locale.monthName(m), Qt::CaseInsensitive) == 0 ||
            month.compare(locale.standaloneMonthName(m), Qt::CaseInsensitive) == 0)
            return m;
    }
    return 0;
}

QString monthName(int month)
{
    return isMonth(month) ? QLocale().monthName(month) : QString();
}

QString standaloneMonthName(int month)
{
    return isMonth(month) ? headingCase(QLocale().standaloneMonthName(month)) : QString();
}

QString headingCase(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

QString longDateText(const QDate &date)
{
    return headingCase(QLocale().toString(date, QLocale::LongFormat));
}

QString englishMonthName(int month)
{
    return isMonth(month) ? QString::fromLatin1(kEnglishMonths[month - 1]) : QString();
}

} // namespace velor
