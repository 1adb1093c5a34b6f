#include "saved_reading.h"

#include "platform/shift.h"

#include <QFile>
#include <QSaveFile>

namespace velor
{

namespace
{
constexpr int kLines = 6;
// No field of an entry comes near this; a longer line is cut.
constexpr qint64 kMaxLineBytes = 4096;
} // namespace

QByteArray EncodeSavedReading(const QStringList &entry)
{
    QByteArray bytes;
    for (int i = 0; i < kLines; ++i)
        bytes += ShiftEncodeBytes(entry.value(i)) + "\r\n";
    return bytes;
}

bool WriteSavedReading(const QString &path, const QStringList &entry)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(EncodeSavedReading(entry)) < 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QStringList ReadSavedReading(const QString &path)
{
    QStringList fields;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        while (fields.size() < kLines && !file.atEnd()) {
            QByteArray line = file.readLine(kMaxLineBytes + 1);
            if (line.isEmpty())
                break;
            if (!line.endsWith('\n')) {
                // An over-long line: skip the rest of it, a bounded chunk at a time.
                char buffer[4096];
                qint64 n;
                while ((n = file.readLine(buffer, sizeof buffer)) > 0) {
                    if (buffer[n - 1] == '\n')
                        break;
                }
            }
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            fields.append(ShiftDecodeBytes(line.left(kMaxLineBytes)));
        }
    }
    while (fields.size() < kLines)
        fields.append(QString());
    return fields;
}

} // namespace velor
