#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

void LifePath(ReadingSession &session)
{
    const PersonProfile person = session.profile();

    // Life Path reduces on its own terms: no master number survives an
    // intermediate step, and the final digit sum is not tested for 11 or 22.
    const Number d = DigitSum(person.day);
    const Number dayValue = FirstPlusLast(d);
    const Number monthValue = MonthNameValue(person.month);
    const Number yearValue = FirstPlusLast(DigitSum(person.year));
    const Number total = add16(add16(dayValue, monthValue), yearValue);
    const Number number = (total == 11 || total == 22) ? total : FirstPlusLast(DigitSum(numberText(total)));

    session.state.LifePathResult = number;
    session.state.LifePathDaySum = d;
    session.labels.set(QStringLiteral("lblLifePath"), numberText(number));
    if (session.CalculateOnly)
        return;

    BeginReportBlock(session, QStringLiteral("LifePath Number"));
    // Two line breaks after the heading in both windows.
    session.target().insertText(QStringLiteral("Your LifePath Number is: ") + numberText(number) + CRLF + CRLF);
    AppendReportParagraph(
        session, QStringLiteral("This is one of the most important numbers. Sometimes it is also called the Life "
                                "Direction Number. This represents who you are at birth. It gives a broad outline "
                                "of the various good and bad opportunities, struggles that you may have to face "
                                "throughout your life."));
    AppendReportParagraph(session, content::text(QStringLiteral("LifePath"), number));
    EndReportBlock(session);
    ShowSingleReport(session);
}

} // namespace velor
