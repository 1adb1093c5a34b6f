/*
 * Converts between the people list's records and the calculator's Person and Reading. Typed texts
 * are checked into records, records become Persons for a reading, and a reading made on a fixed
 * day gives the core numbers, with 0 for any number the reading flags as an error. recordOf and
 * computeNumbers both go through coreNumbers, so each record built here carries Life Path and
 * Destiny.
 */
#include "people_reading.h"

#include "cli/reading_input.h"
#include "numerology/entry.h"
#include "numerology/person.h"
#include "numerology/reading.h"

namespace velor::people
{

namespace
{
// Life Path and Destiny and the other core numbers do not depend on the
// day of the reading.
const QDate AnyDay(2000, 1, 1);

// Gives 0 when the reading flags an error for id, else number; 0 stands for a number that could
// not be computed.
int valueOf(const Reading &reading, NumberId id, int number)
{
    return reading.error(id) ? 0 : number;
}
} // namespace

std::variant<PersonRecord, QString> checkedPerson(const PersonTexts &texts)
{
    // The texts go in the order first, middle, last, month, day, year; a refusal is passed on as
    // the entry check words it.
    const auto checked = cli::personFrom({texts.first, texts.middle, texts.last, texts.month, texts.day, texts.year});
    if (const QString *refusal = std::get_if<QString>(&checked))
        return *refusal;
    return recordOf(std::get<Person>(checked));
}

std::variant<PersonRecord, entry::Refusal> checkedEntry(const PersonTexts &texts)
{
    // Names are put in their typed form before validation; note that Person takes the day before
    // the month, unlike the brace list above.
    const Person person(entry::typedText(texts.first), entry::typedText(texts.middle), entry::typedText(texts.last),
                        texts.day, texts.month, texts.year);
    if (const std::optional<entry::Refusal> refusal = entry::validate(person))
        return *refusal;
    return recordOf(person);
}

Person personOf(const PersonRecord &person)
{
    // Day and year become text because Person takes them as text; recordOf turns them back with
    // toInt, where a text that is not a number gives 0.
    return Person(person.first, person.middle, person.last, QString::number(person.day), person.month,
                  QString::number(person.year));
}

PersonRecord recordOf(const Person &person)
{
    // Only the names and the date are copied; notes, tags, id and times stay at their defaults.
    PersonRecord record;
    record.first = person.firstName();
    record.middle = person.middleName();
    record.last = person.lastName();
    record.day = person.day().toInt();
    record.month = person.month();
    record.year = person.year().toInt();
    computeNumbers(record);
    return record;
}

void computeNumbers(PersonRecord &person)
{
    const CoreNumbers numbers = coreNumbers(person);
    person.lifePath = numbers.lifePath;
    person.destiny = numbers.destiny;
}

CoreNumbers coreNumbers(const PersonRecord &person)
{
    const Reading reading = calculate(personOf(person), AnyDay, false);
    CoreNumbers numbers;
    numbers.lifePath = valueOf(reading, NumberId::LifePath, reading.lifePath);
    numbers.destiny = valueOf(reading, NumberId::Destiny, reading.destiny);
    numbers.soulUrge = valueOf(reading, NumberId::SoulUrge, reading.soulUrge);
    numbers.innerDreams = valueOf(reading, NumberId::InnerDreams, reading.innerDreams);
    numbers.birthday = valueOf(reading, NumberId::Birthday, reading.birthday);
    // Maturity counts only when the reading reports it known; otherwise it is 0 even without an
    // error flag.
    numbers.maturity = reading.maturityKnown ? valueOf(reading, NumberId::Maturity, reading.maturity) : 0;
    return numbers;
}

} // namespace velor::people
