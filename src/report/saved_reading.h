#pragma once

#include "numerology/person.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The saved reading: six lines (first, middle and last name, month name, day,
// year), each shifted and written in Windows-1252, each ended by CR LF. When
// a name holds a character the shifted code page cannot hold, a seventh line
// holds the three names whole (UTF-8, in base64, shifted likewise), so that
// the reading reopens with the very names it was saved with; a program that
// reads six lines reads the names as the first three lines hold them.
namespace velor
{

// A text as the first six lines can hold it: a character the shifted code
// page cannot hold is left out, except a letter with marks, which is kept as
// the base letter it counts as (É as E, Ø as O, ß as SS).
QString SavableText(const QString &text);
// The six texts a person is saved as: the names as they are counted (without
// the spaces at their ends), the month's English name, the day and the year.
QStringList SavedFields(const Person &person);
// The bytes of a saved reading of six texts, in the order of the lines.
QByteArray EncodeSavedReading(const QStringList &fields);
// Writes the file whole or not at all: an existing file is replaced only
// once the new one is complete. Returns an empty text on success, otherwise
// the reason.
QString WriteSavedReading(const QString &path, const Person &person);
// The six texts of a saved reading, decoded: the names from the seventh line
// when it holds them (and they agree with the first three lines), otherwise
// from the first three. Lines that are missing, and every line of a file
// that cannot be read, come back empty. Reads at most a fixed number of
// bytes, whatever the file holds. Nothing at all when the path names
// something other than a regular file (a folder, a device, a named pipe):
// such a thing is never read.
std::optional<QStringList> ReadSavedReading(const QString &path);

} // namespace velor
