#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The saved reading: six lines (first, middle and last name, month name, day,
// year), each shifted and written in Windows-1252, each ended by CR LF.
namespace velor
{

QByteArray EncodeSavedReading(const QStringList &entry);
// Writes the file whole or not at all: an existing file is replaced only
// once the new one is complete.
bool WriteSavedReading(const QString &path, const QStringList &entry);
// The first six lines of a saved reading, decoded; lines that are missing
// come back empty. Reads a bounded amount, whatever the file holds.
QStringList ReadSavedReading(const QString &path);

} // namespace velor
