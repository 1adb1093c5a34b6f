#include "file_writing.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace velor
{

QString asSentence(const QString &reason)
{
    QString text = reason.trimmed();
    if (text.isEmpty())
        return text;
    text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

QString WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QStringLiteral("It is not a regular file.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return asSentence(file.errorString());
    // The write buffer holds a small file whole, so nothing reaches the disk
    // before the flush; an error there must be caught before commit(), which
    // would otherwise put an empty file in place of the old one.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // A write that stopped part way leaves Qt without a reason of its
        // own; the system's is still at hand.
        const int code = errno;
        QString reason = file.errorString();
        if (code != 0 && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
            reason = QString::fromLocal8Bit(std::strerror(code));
        file.cancelWriting();
        return asSentence(reason);
    }
    if (!file.commit())
        return asSentence(file.errorString());
    return {};
}

} // namespace velor
