#include "shift.h"

#include "platform/windows1252.h"

namespace velor
{

namespace
{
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

QByteArray ShiftEncodeBytes(const QString &text)
{
    return shifted(windows1252::encode(text), 85);
}

QString ShiftDecodeBytes(const QByteArray &bytes)
{
    return windows1252::decode(shifted(bytes, -85));
}

QString ShiftEncode(const QString &text)
{
    return windows1252::decode(ShiftEncodeBytes(text));
}

QString ShiftDecode(const QString &encoded)
{
    return ShiftDecodeBytes(windows1252::encode(encoded));
}

} // namespace velor
