#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

namespace
{

// The personal cycles show only 1 to 9: a final 11 counts 2, a final 22 counts 4.
Number withoutMasters(Number r)
{
    if (r == 11)
        return 2;
    if (r == 22)
        return 4;
    return r;
}

} // namespace

void PersonalYear(ReadingSession &session)
{
    const PersonProfile person = session.profile();
    const QDate today = session.today();

    // The birth day and month as they stand, each reduced on its own terms.
    const Number dayValue = FirstPlusLast(DigitSum(person.day));
    const Number monthValue = MonthNameValue(person.month);
    const Number base = FirstPlusLast(add16(dayValue, monthValue));
    const Number yearValue = ReduceDigits(numberText(today.year()));
    const Number r = withoutMasters(ReduceDigits(numberText(add16(yearValue, base))));

    const QString heading = QStringLiteral("Your Personal Year is: ");
    session.labels.set(QStringLiteral("lblPersonal"), heading + numberText(r));
    StandardReport(session, QStringLiteral("Personal Year"), heading, r,
                   QStringLiteral("This number describes the pattern of the particular year. Each year you work "
                                  "through one of the nine Personal Years that define your experiences in life. It is "
                                  "concurrent with the calendar year."),
                   content::text(QStringLiteral("PersonalYear"), r));
}

void PersonalMonth(ReadingSession &session)
{
    const PersonProfile person = session.profile();
    const QDate today = session.today();

    Number sum = ReduceDigits(TrimSpaces(person.day));
    sum = add16(sum, MonthNumber(TrimSpaces(person.month)));
    sum = add16(sum, ReduceDigits(numberText(today.month())));
    sum = add16(sum, ReduceDigits(numberText(today.year())));
    const Number r = withoutMasters(ReduceDigits(numberText(sum)));

    StandardReport(session, QStringLiteral("Personal Month"), QStringLiteral("Your Personal Month Number is: "), r,
                   QStringLiteral("The Personal Month number describes what your lessons are during the course of the "
                                  "month, the trends and particular influences that are affecting you personally."),
                   content::text(QStringLiteral("PersonalMonth"), r));
}

void PersonalDay(ReadingSession &session)
{
    const PersonProfile person = session.profile();
    const QDate today = session.today();

    Number sum = ReduceDigits(TrimSpaces(person.day));
    sum = add16(sum, MonthNumber(TrimSpaces(person.month)));
    sum = add16(sum, ReduceDigits(numberText(today.day())));
    sum = add16(sum, ReduceDigits(numberText(today.month())));
    sum = add16(sum, ReduceDigits(numberText(today.year())));
    const Number r = withoutMasters(ReduceDigits(numberText(sum)));

    // This heading has no space between the colon and the number.
    StandardReport(session, QStringLiteral("Personal Day"), QStringLiteral("Your Personal Day is:"), r,
                   QStringLiteral("What you think, imagine and do during the day sets the platform and example for the "
                                  "days to come. It is wise to pay close attention to the energy and purpose of the "
                                  "Personal Day."),
                   content::text(QStringLiteral("PersonalDay"), r));
}

} // namespace velor
