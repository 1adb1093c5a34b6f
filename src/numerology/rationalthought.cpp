#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

void RationalThought(ReadingSession &session)
{
    const PersonProfile person = session.profile();

    const Number dayValue = ReduceDigits(TrimSpaces(person.day));
    const Number nameValue = NameValue(TrimSpaces(person.firstName));
    const Number number = ReduceNumber(add16(dayValue, nameValue));
    const QString interpretation = content::text(QStringLiteral("RationalThought"), number);

    // The label carries the interpretation after the number.
    session.labels.set(QStringLiteral("lblRationalThoughtNumber"),
                       numberText(number) + QLatin1Char(' ') + interpretation);

    // Only the heading line is bold; the colour stays.
    BeginReportBlock(session, QStringLiteral("Rational Thought Number"));
    AppendReportHeading(session, QStringLiteral("Your Rational Thought Number is: "), number);
    session.target().setBold(false);
    AppendReportParagraph(session, QStringLiteral("The Rational thought Number reveals your particular way of "
                                                  "thinking. This number describes your logical ability and the lays "
                                                  "a map of the way your mind works."));
    AppendReportParagraph(session, interpretation);
    EndReportBlock(session);
    ShowSingleReport(session);
}

} // namespace velor
