#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

namespace
{

// Where the first and second periods end, by the period Life Path value.
// 11 and 22 take the bounds and texts of 1; a value without a row has none.
struct PeriodBounds {
    int a = 0;
    int b = 0;
    bool known = false;
};

PeriodBounds bounds(Number l)
{
    switch (l) {
    case 1:
    case 11:
    case 22:
        return {26, 53, true};
    case 2:
        return {25, 52, true};
    case 3:
        return {24, 51, true};
    case 4:
        return {23, 59, true};
    case 5:
        return {31, 58, true};
    case 6:
        return {30, 57, true};
    case 7:
        return {29, 56, true};
    case 8:
        return {28, 55, true};
    case 9:
        return {27, 54, true};
    default:
        return {};
    }
}

} // namespace

void LifePathPeriods(ReadingSession &session)
{
    const PersonProfile person = session.profile();
    const QString year = TrimSpaces(person.year);

    // The month, the day and the year rule the three periods; masters survive
    // in each.
    const Number periods[] = {MonthNumber(TrimSpaces(person.month)), ReduceDigits(TrimSpaces(person.day)),
                              ReduceDigits(year)};
    // Not the Life Path number: a sum of 11 gives 2 here.
    const Number l = ReduceDigits(numberText(add16(add16(periods[0], periods[1]), periods[2])));
    // Only the years count: the age goes up on 1 January.
    const Number age = sub16(session.today().year(), toNumber(year));

    const PeriodBounds bound = bounds(l);
    int current = 3;
    if (age < 0)
        current = 0;
    else if (age <= bound.a)
        current = 1;
    else if (age <= bound.b)
        current = 2;

    QString lines[3];
    if (bound.known) {
        lines[0] = QStringLiteral("Life Path Period 1 from age 0 - %1 is ").arg(bound.a);
        lines[1] = QStringLiteral("Life Path Period 2 from age %1 - %2 is ").arg(bound.a + 1).arg(bound.b);
        lines[2] = QStringLiteral("Life Path Period 3 from age %1 on is ").arg(bound.b + 1);
    }
    const QString paragraphKeys[] = {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};

    ReportTarget &target = session.target();
    BeginReportBlock(session, QStringLiteral("LifePath Periods"));
    AppendReportHeading(session, QStringLiteral("Your Current LifePath Period Number is: "), current);
    target.setBold(false);
    AppendReportParagraph(
        session,
        QStringLiteral("This number describes the general influences on the life of a person. The first cycle helps "
                       "you know yourself better and come to terms with your surroundings. The second cycle helps you "
                       "understand your true self and develop your creative talents. The third cycle is the blooming "
                       "period with more self-expression and complete understanding."));
    AppendReportParagraph(session, content::text(QStringLiteral("LifePathPeriods"), l));
    for (int i = 0; i < 3; ++i) {
        target.setBold(true);
        target.setColour(ReportColour::DarkRed);
        AppendReportParagraph(session, lines[i] + numberText(periods[i]));
        target.setBold(false);
        AppendReportParagraph(session, content::text(QStringLiteral("LifePathPeriodParagraphs"), paragraphKeys[i]));
    }
    EndReportBlock(session);
    ShowSingleReport(session);
}

} // namespace velor
