#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

void Destiny(ReadingSession &session)
{
    const PersonProfile person = session.profile();

    // Every letter of the three trimmed names, vowels and consonants alike.
    const Number total = add16(add16(NameValue(TrimSpaces(person.firstName)), NameValue(TrimSpaces(person.middleName))),
                               NameValue(TrimSpaces(person.lastName)));
    const Number number = ReduceNumber(total);

    session.state.DestinyTotal = total;
    session.state.DestinyResult = number;
    session.labels.set(QStringLiteral("lblDestiny"), numberText(number));
    if (session.CalculateOnly)
        return;

    // The table holds the positive paragraph(s) then the negative one; the
    // loader joins them with line breaks.
    StandardReport(session, QStringLiteral("Destiny / Expression Number"), QStringLiteral("Your Destiny Number is: "),
                   number,
                   QStringLiteral("This number describes your vibration in the world and the tasks that you must "
                                  "achieve in this lifetime using the name given to you. Destiny / Expression number "
                                  "more correctly reads as what you MUST strive to become with the development of "
                                  "talents you are born with."),
                   content::text(QStringLiteral("Destiny"), number));
}

} // namespace velor
