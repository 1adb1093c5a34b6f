#pragma once

#include "numerology/entry.h"
#include "person_record.h"

#include <QString>
#include <variant>

namespace velor
{
class Person;
}

// Where the people list meets the calculator: the entry checks, the
// reading's inputs for a kept person, and the numbers the list shows. Every
// use of the calculator's model by the list goes through here.
namespace velor::people
{

// A person as typed, or as a row of a file gives them: the month as its
// name in any case or its number 1 to 12.
struct PersonTexts {
    QString first;
    QString middle;
    QString last;
    QString month;
    QString day;
    QString year;
};

// The person, checked exactly as the entry form checks an entry (names in
// capitals, a date that exists, a year of its list), with the numbers the
// list shows; or the message the entry form refuses it with.
std::variant<PersonRecord, QString> checkedPerson(const PersonTexts &texts);
// The same for a form of the list's own (the person's editor): the refusal
// with the field to correct.
std::variant<PersonRecord, entry::Refusal> checkedEntry(const PersonTexts &texts);

// The person of a reading, for a kept person.
Person personOf(const PersonRecord &person);
// The person a reading is made for, as the list keeps them (with the
// numbers it shows); the names, the date and nothing else.
PersonRecord recordOf(const Person &person);

// Gives the person the numbers the list shows: Life Path and Destiny.
void computeNumbers(PersonRecord &person);

// The six core numbers, as the chart shows them; 0 where a number cannot
// be computed (a Maturity without a Life Path or a Destiny).
struct CoreNumbers {
    int lifePath = 0;
    int destiny = 0;
    int soulUrge = 0;
    int innerDreams = 0;
    int birthday = 0;
    int maturity = 0;
};
CoreNumbers coreNumbers(const PersonRecord &person);

} // namespace velor::people
