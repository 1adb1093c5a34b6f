#include "people_reading.h"

#include "cli/reading_input.h"
#include "numerology/entry.h"
#include "numerology/reading.h"

namespace velor::people
{

namespace
{
// Life Path and Destiny and the other core numbers do not depend on the
// day of the reading.
const QDate AnyDay(2000, 1, 1);

int valueOf(const Reading &reading, NumberId id, int number)
{
    return reading.error(id) ? 0 : number;
}
} // namespace

std::variant<PersonRecord, QString> checkedPerson(const PersonTexts &texts)
{
    const auto checked = cli::personFrom({texts.first, texts.middle, texts.last, texts.month, texts.day, texts.year});
    if (const QString *refusal = std::get_if<QString>(&checked))
        return *refusal;
    return recordOf(std::get<PersonProfile>(checked));
}

PersonProfile profileOf(const PersonRecord &person)
{
    return {person.first,
            person.middle,
            person.last,
            QString::number(person.day),
            entry::monthTexts().value(person.month - 1),
            QString::number(person.year)};
}

PersonRecord recordOf(const PersonProfile &profile)
{
    PersonRecord person;
    person.first = TrimSpaces(profile.firstName);
    person.middle = TrimSpaces(profile.middleName);
    person.last = TrimSpaces(profile.lastName);
    person.day = TrimSpaces(profile.day).toInt();
    person.month = int(entry::monthTexts().indexOf(TrimSpaces(profile.month))) + 1;
    person.year = TrimSpaces(profile.year).toInt();
    computeNumbers(person);
    return person;
}

void computeNumbers(PersonRecord &person)
{
    const CoreNumbers numbers = coreNumbers(person);
    person.lifePath = numbers.lifePath;
    person.destiny = numbers.destiny;
}

CoreNumbers coreNumbers(const PersonRecord &person)
{
    const Reading reading = calculate(profileOf(person), AnyDay, false);
    CoreNumbers numbers;
    numbers.lifePath = valueOf(reading, NumberId::LifePath, reading.lifePath);
    numbers.destiny = valueOf(reading, NumberId::Destiny, reading.destiny);
    numbers.soulUrge = valueOf(reading, NumberId::SoulUrge, reading.soulUrge);
    numbers.innerDreams = valueOf(reading, NumberId::InnerDreams, reading.innerDreams);
    numbers.birthday = valueOf(reading, NumberId::Birthday, reading.birthday);
    numbers.maturity = reading.maturityKnown ? valueOf(reading, NumberId::Maturity, reading.maturity) : 0;
    return numbers;
}

} // namespace velor::people
