#include "saved_reading.h"

#include "numerology/primitives.h"
#include "platform/file_writing.h"
#include "platform/shift.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velor
{

namespace
{
constexpr int kLines = 6;
// No field of an entry comes near this; a longer line is cut.
constexpr qsizetype kMaxLineBytes = 4096;
// Six lines of the longest kind and their line ends; nothing past this is
// read, however large the file.
constexpr qint64 kMaxFileBytes = kLines * (kMaxLineBytes + 2);
} // namespace

QString SavableText(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        const QString one(c);
        if (ShiftDecodeBytes(ShiftEncodeBytes(one)) == one) {
            result += one;
            continue;
        }
        // A letter with marks the file cannot hold is kept as the base
        // letter it counts as (É as E, ß as SS), so the numbers stay.
        const QString counted = CountingText(one);
        if (counted != one && ShiftDecodeBytes(ShiftEncodeBytes(counted)) == counted)
            result += counted;
    }
    return result;
}

QByteArray EncodeSavedReading(const QStringList &entry)
{
    QByteArray bytes;
    for (int i = 0; i < kLines; ++i)
        bytes += ShiftEncodeBytes(SavableText(entry.value(i))) + "\r\n";
    return bytes;
}

QString WriteSavedReading(const QString &path, const QStringList &entry)
{
    return WriteWholeFile(path, EncodeSavedReading(entry));
}

std::optional<QStringList> ReadSavedReading(const QString &path)
{
    QByteArray bytes;
    // Opened without waiting, so that a named pipe with no writer cannot hold
    // the program up, and looked at before anything is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        struct stat status {
        };
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            return std::nullopt;
        }
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            bytes = file.read(kMaxFileBytes);
        else
            ::close(fd);
    } else {
        struct stat status {
        };
        if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
            return std::nullopt;
    }

    QStringList fields;
    qsizetype start = 0;
    while (fields.size() < kLines && start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        while (line.endsWith('\r'))
            line.chop(1);
        fields.append(ShiftDecodeBytes(line.left(kMaxLineBytes)));
    }
    while (fields.size() < kLines)
        fields.append(QString());
    return fields;
}

} // namespace velor
