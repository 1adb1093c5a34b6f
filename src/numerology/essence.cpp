#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

namespace
{

// The letter in transit at the given age: the letters of the name part lie
// end to end, each for as many years as its value, starting with the first
// letter at age 0 and repeating. Other characters have no span. A negative
// age, or a name part without a table letter, gives 0.
Number transitValue(const QString &namePart, Number age)
{
    if (age < 0)
        return 0;
    const Number cycle = NameValue(namePart);
    if (cycle == 0)
        return 0;
    int year = age % cycle;
    for (const QChar c : namePart) {
        const Number value = LetterValue(c);
        if (year < value)
            return value;
        year -= value;
    }
    return 0; // not reached: year < cycle
}

} // namespace

void Essence(ReadingSession &session)
{
    const PersonProfile person = session.profile();

    // Only the calendar years count, not the birthday within the year.
    const Number age = sub16(session.today().year(), toNumber(person.year));
    const Number total =
        add16(add16(transitValue(TrimSpaces(person.firstName), age), transitValue(TrimSpaces(person.middleName), age)),
              transitValue(TrimSpaces(person.lastName), age));
    const Number number = ReduceDigits(numberText(total));

    // Essence keeps its number for its own report; lblEssence stays as it is.
    StandardReport(session, QStringLiteral("Essence"), QStringLiteral("Your Essence Number is: "), number,
                   QStringLiteral("This particular number indicates the possibilities that may arise during a "
                                  "specific time period. Your essence number uses the letters in your name, to "
                                  "understand the different influences you may face."),
                   content::text(QStringLiteral("Essence"), number));
}

} // namespace velor
