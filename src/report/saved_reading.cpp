#include "saved_reading.h"

#include "numerology/primitives.h"
#include "platform/file_writing.h"
#include "platform/shift.h"

#include <QFile>
#include <QStringDecoder>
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
// The line of whole names: three names as long as a name box holds (32,767
// characters, 3 bytes of UTF-8 each, a third more in base64) and its mark.
constexpr qsizetype kMaxNamesBytes = 3 * (32767 * 4 + 4) + 64;
// Six lines of the longest kind, the line of names, and their line ends;
// nothing past this is read, however large the file.
constexpr qint64 kMaxFileBytes = kLines * (kMaxLineBytes + 2) + kMaxNamesBytes + 2;
// What the line of whole names starts with, before its shift.
constexpr char kNamesMark[] = "Names:";

// Whether the first lines hold a name exactly as it is.
bool savesWhole(const QString &name)
{
    return SavableText(name) == name && ShiftEncodeBytes(name).size() <= kMaxLineBytes;
}

// "Names:" and each name's UTF-8 in base64, separated by commas.
QByteArray namesLine(const QStringList &fields)
{
    QByteArray line = kNamesMark;
    for (int i = 0; i < 3; ++i)
        line += (i > 0 ? "," : "") + fields.value(i).toUtf8().toBase64();
    return ShiftEncodeBytes(QString::fromLatin1(line));
}

// The names of a line of whole names, when it is one and each agrees with
// the name its own line holds.
std::optional<QStringList> namesFrom(const QByteArray &shifted, const QStringList &fields)
{
    const QByteArray line = ShiftDecodeBytes(shifted).toLatin1();
    if (!line.startsWith(kNamesMark))
        return std::nullopt;
    const QList<QByteArray> parts = line.mid(qsizetype(sizeof kNamesMark) - 1).split(',');
    if (parts.size() != 3)
        return std::nullopt;
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        const auto bytes = QByteArray::fromBase64Encoding(parts[i], QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes)
            return std::nullopt;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8.decode(*bytes);
        if (utf8.hasError() || SavableText(name).left(kMaxLineBytes) != fields[i])
            return std::nullopt;
        names.append(name);
    }
    return names;
}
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

QStringList SavedFields(const Person &person)
{
    return {person.firstName(),        person.middleName(), person.lastName(),
            person.englishMonthName(), person.day(),        person.year()};
}

QByteArray EncodeSavedReading(const QStringList &fields)
{
    QByteArray bytes;
    for (int i = 0; i < kLines; ++i)
        bytes += ShiftEncodeBytes(SavableText(fields.value(i))) + "\r\n";
    if (!(savesWhole(fields.value(0)) && savesWhole(fields.value(1)) && savesWhole(fields.value(2))))
        bytes += namesLine(fields) + "\r\n";
    return bytes;
}

QString WriteSavedReading(const QString &path, const Person &person)
{
    return WriteWholeFile(path, EncodeSavedReading(SavedFields(person)));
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
    QByteArray names;
    qsizetype start = 0;
    while (fields.size() <= kLines && start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        while (line.endsWith('\r'))
            line.chop(1);
        if (fields.size() < kLines) {
            fields.append(ShiftDecodeBytes(line.left(kMaxLineBytes)));
        } else {
            names = line;
            break;
        }
    }
    while (fields.size() < kLines)
        fields.append(QString());
    if (const auto whole = namesFrom(names, fields)) {
        for (int i = 0; i < 3; ++i)
            fields[i] = whole->at(i);
    }
    return fields;
}

} // namespace velor
