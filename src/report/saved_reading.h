#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The saved reading: six lines (first, middle and last name, month name, day,
// year), each shifted and written in Windows-1252, each ended by CR LF.
namespace velor
{

// A text as a saved reading can hold it: a character the shifted code page
// cannot hold is left out, except a letter with marks, which is kept as the
// base letter it counts as (É as E, Ø as O, ß as SS), so that a reopened
// reading gives the same numbers.
QString SavableText(const QString &text);
QByteArray EncodeSavedReading(const QStringList &entry);
// Writes the file whole or not at all: an existing file is replaced only
// once the new one is complete. Returns an empty text on success, otherwise
// the reason.
QString WriteSavedReading(const QString &path, const QStringList &entry);
// The first six lines of a saved reading, decoded; lines that are missing,
// and every line of a file that cannot be read, come back empty. Reads at
// most a small fixed number of bytes, whatever the file holds. Nothing at
// all when the path names something other than a regular file (a folder, a
// device, a named pipe): such a thing is never read.
std::optional<QStringList> ReadSavedReading(const QString &path);

} // namespace velor
