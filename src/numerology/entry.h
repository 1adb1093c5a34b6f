#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The rules of the birth-data entry: what its lists hold, how typed names are
// turned to upper case, and which entries are refused with which message.
namespace velor::entry
{

QStringList dayTexts();   // "1".."31"
QStringList monthTexts(); // "January".."December"
QStringList yearTexts();  // "1900".."2050"

// A typed letter becomes upper case (a..z, and Latin letters with marks such
// as é or ø); every other character passes.
QChar typedCharacter(QChar c);
QString typedText(const QString &text);

enum class Field { None, FirstName, LastName, Date, Month, Year };

struct Refusal {
    QString message;
    Field focus; // where the entry form puts the focus; None: unchanged
};

// The entry as the form holds it: the texts, and the selected positions of
// the day and month lists (-1 when nothing is selected, in which case the
// text is empty).
struct Entry {
    QString firstName;
    QString lastName;
    int dayIndex = -1;
    QString dayText;
    int monthIndex = -1;
    QString monthText;
    QString yearText;
};

// Whether a name has at least one letter of the table, in either case (A to
// Z, or a letter with marks counted as its base letter): a name of spaces,
// digits, signs or letters of other scripts alone has nothing to count.
bool hasCountedLetter(const QString &name);

// The checks in their order; the first that fails gives its message.
std::optional<Refusal> validate(const Entry &entry);

} // namespace velor::entry
