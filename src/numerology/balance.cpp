#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

namespace
{

// The first character of a name as typed: a name that is empty or starts
// with a space has no initial and counts 0.
Number initialValue(const QString &name)
{
    return name.isEmpty() ? Number(0) : LetterValue(name.front());
}

} // namespace

void Balance(ReadingSession &session)
{
    const PersonProfile person = session.profile();

    // The names are not trimmed here.
    const Number total =
        add16(add16(initialValue(person.firstName), initialValue(person.middleName)), initialValue(person.lastName));
    // The digit sum is reduced, so totals of 11 and 22 give 2 and 4.
    const Number number = ReduceDigits(numberText(total));

    session.labels.set(QStringLiteral("lblBalanceNumber"), numberText(number));

    StandardReport(session, QStringLiteral("Balance Number"), QStringLiteral("Your Balance Number is: "), number,
                   QStringLiteral("The Balance Number describes how you react to life's challenges. It motivates us "
                                  "to handle life's challenges at best. So the Balance number reveals your strengths "
                                  "in emotional or turbulent times."),
                   content::text(QStringLiteral("Balance"), number));
}

} // namespace velor
