#pragma once

#include "person.h"

#include <QString>
#include <QStringList>
#include <optional>

// The rules of the birth-data entry: what its lists hold, how typed names are
// turned to upper case, and which entries are refused with which message.
namespace velor::entry
{

QStringList dayTexts();  // "1".."31"
QStringList yearTexts(); // "1900".."2050"

// A typed letter becomes upper case (a..z, and Latin letters with marks such
// as é or ø); every other character passes.
QChar typedCharacter(QChar c);
QString typedText(const QString &text);

enum class Field { None, FirstName, LastName, Date, Month, Year };

struct Refusal {
    QString message;
    Field focus; // where the entry form puts the focus; None: unchanged
};

// Whether a name has at least one letter of the table, in either case (A to
// Z, or a letter with marks counted as its base letter): a name of spaces,
// digits, signs or letters of other scripts alone has nothing to count.
bool hasCountedLetter(const QString &name);

// The checks in their order; the first that fails gives its message. An
// empty day or year text, or month 0, is one the entry did not give.
std::optional<Refusal> validate(const Person &person);

} // namespace velor::entry
