#include "shift.h"

#include "platform/windows1252.h"

namespace velor {

namespace {
QByteArray shifted(const QByteArray &bytes, int by)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const int code = static_cast<unsigned char>(b) + by;
        if (code >= 0 && code <= 255)
            out.append(static_cast<char>(code));
    }
    return out;
}
} // namespace

QByteArray ShiftEncodeBytes(const QString &text) { return shifted(windows1252::encode(text), 85); }

QString ShiftDecodeBytes(const QByteArray &bytes) { return windows1252::decode(shifted(bytes, -85)); }

QString ShiftEncode(const QString &text) { return QString::fromLatin1(ShiftEncodeBytes(text)); }

QString ShiftDecode(const QString &encoded)
{
    // Characters beyond one byte cannot come from ShiftEncode; they decode
    // as "?" would.
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (const QChar c : encoded)
        bytes.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
    return ShiftDecodeBytes(bytes);
}

} // namespace velor
