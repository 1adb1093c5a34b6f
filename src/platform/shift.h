#pragma once

#include <QByteArray>
#include <QString>

// The reversible character shift of stored texts: every character's
// single-byte (Windows-1252) code raised by 85 to encode, lowered by 85 to
// decode, order kept; a character whose shifted code leaves 0..255 is left
// out. A character the code page cannot hold counts as "?".
namespace velor
{

// Shifted bytes of a text, as a saved reading stores them.
QByteArray ShiftEncodeBytes(const QString &text);
// Text from shifted bytes.
QString ShiftDecodeBytes(const QByteArray &bytes);

// The same on texts: an encoded text holds, for every shifted code, the
// Windows-1252 character with that code (so "AB" gives "\u2013\u2014").
QString ShiftEncode(const QString &text);
QString ShiftDecode(const QString &encoded);

} // namespace velor
