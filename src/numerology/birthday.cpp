#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

void Birthday(ReadingSession &session)
{
    // The day of birth itself, 1 to 31, not reduced: each day has its own
    // interpretation. The label keeps the trimmed text as typed ("07").
    const QString day = TrimSpaces(session.profile().day);
    session.labels.set(QStringLiteral("lblBirthDay"), day);
    const Number number = toNumber(day);
    session.state.BirthdayNumber = number;

    StandardReport(session, QStringLiteral("BirthDay Number"), QStringLiteral("Your BirthDay Number is: "), number,
                   QStringLiteral("This describes what may happen in your middle years. It also tells you about the "
                                  "various talents you possess."),
                   content::text(QStringLiteral("Birthday"), number));
}

} // namespace velor
