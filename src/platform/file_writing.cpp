#include "file_writing.h"

#include "escaping.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace velor
{

namespace
{

// The reasons a file cannot be written, as the user reads them.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::FileWriting)
};

// Why a write to file failed: Qt's reason, or the system's (code) where a
// write that stopped part way left Qt without one.
QString writeFailure(const QFileDevice &file, int code)
{
    QString reason = file.errorString();
    if (code != 0 && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
        reason = QString::fromLocal8Bit(std::strerror(code));
    return asSentence(reason);
}

QString systemFailure(int code)
{
    return asSentence(QString::fromLocal8Bit(std::strerror(code)));
}

bool isStandardOutput(const QString &path)
{
    return path.isEmpty() || path == QLatin1String("-");
}

} // namespace

QString suggestedFileName(const QString &name, const QString &what, const QString &suffix)
{
    static const QRegularExpression unfit(QStringLiteral("[\\x00-\\x1f\\x7f/\\\\:*?\"<>|]"));
    QString base = QString(name).replace(unfit, QStringLiteral(" ")).simplified().left(100);
    if (!base.isEmpty() && base.back().isHighSurrogate())
        base.chop(1);
    // Nor is a name hidden, or taken for a folder of its own.
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    base = base.trimmed();
    if (base.isEmpty())
        return {};
    return (what.isEmpty() ? base : base + QLatin1Char(' ') + what) + QLatin1Char('.') + suffix;
}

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
        return Words::tr("It is not a regular file.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return asSentence(file.errorString());
    // The write buffer holds a small file whole, so nothing reaches the disk
    // before the flush; an error there must be caught before commit(), which
    // would otherwise put an empty file in place of the old one.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = writeFailure(file, errno);
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return asSentence(file.errorString());
    return {};
}

namespace
{

// Whether a system error in writing one file concerns that file alone (its
// name, or what stands at its name), not the folder or the disk it goes to.
bool concernsOneFile(int code)
{
    switch (code) {
    case ENAMETOOLONG: // a name too long for the file system
    case EILSEQ:       // or holding characters it does not take
    case EINVAL:
    case EISDIR: // a folder, a file that may not be replaced, a mount point at the name
    case ENOTEMPTY:
    case EEXIST:
    case EPERM:
    case EBUSY:
    case ELOOP:
        return true;
    default:
        return false;
    }
}

} // namespace

QString WriteNewFile(const QString &path, const QByteArray &bytes, bool replace, NewFileFailure *failure)
{
    auto fail = [failure](NewFileFailure kind, const QString &reason) {
        if (failure)
            *failure = kind;
        return reason;
    };
    auto failWith = [&](int code) {
        return fail(concernsOneFile(code) ? NewFileFailure::ThisFile : NewFileFailure::AnyFile, systemFailure(code));
    };
    if (failure)
        *failure = NewFileFailure::None;
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        if (!replace)
            return fail(NewFileFailure::Exists, Words::tr("It already exists."));
        if (!info.isFile() || info.isSymLink())
            return fail(NewFileFailure::ThisFile, Words::tr("It is not a regular file."));
    }
    // A temporary name of our own beside the target, created with the
    // permissions a new file gets, as long as the file system allows.
    const QByteArray target = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
    const qsizetype kept = qBound(qsizetype(1), qsizetype(nameMax > 0 ? nameMax - 16 : 200), qsizetype(200));
    const QByteArray prefix = folder + "/." + QFile::encodeName(info.fileName()).left(kept) + '.';
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return failWith(errno);
    }
    if (fd < 0)
        return fail(NewFileFailure::AnyFile, systemFailure(EEXIST));
    auto failed = [&](int code) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failWith(code);
    };
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failed(n < 0 ? errno : EIO);
        written += n;
    }
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return failWith(code);
    }
    int status = 0;
    if (replace) {
        status = ::rename(temporary.constData(), target.constData());
    } else {
        // Takes the name only if it is still free, whatever appeared there
        // since the check above.
        status = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
        if (status != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system that cannot refuse in a rename can in a link.
            status = ::link(temporary.constData(), target.constData());
            if (status == 0)
                ::unlink(temporary.constData());
        }
    }
    if (status != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        if (code == EEXIST && !replace)
            return fail(NewFileFailure::Exists, Words::tr("It already exists."));
        return failWith(code);
    }
    return {};
}

OutputFile::OutputFile(const QString &path) : m_path(path) {}

OutputFile::~OutputFile() = default;

QString OutputFile::name() const
{
    return isStandardOutput(m_path) ? Words::tr("standard output") : m_path;
}

QString OutputFile::fail(const QString &reason)
{
    m_failure = reason;
    m_pending.clear();
    if (auto *save = qobject_cast<QSaveFile *>(m_device.get()))
        save->cancelWriting();
    return reason;
}

QString OutputFile::open()
{
    // Unbuffered: every write reaches the system, which reports its errors
    // there and then (the output keeps its own buffer).
    const auto mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (isStandardOutput(m_path)) {
        auto file = std::make_unique<QFile>();
        if (!file->open(STDOUT_FILENO, mode, QFileDevice::DontCloseHandle))
            return fail(asSentence(file->errorString()));
        m_terminal = isTerminal(STDOUT_FILENO);
        m_device = std::move(file);
        return {};
    }
    const QFileInfo info(m_path);
    if (info.isDir())
        return fail(Words::tr("It is a folder."));
    if (info.exists() && !info.isFile()) {
        // A named pipe or a device takes the bytes as they come; replacing
        // it by a file would break whatever it connects to.
        auto file = std::make_unique<QFile>(m_path);
        if (!file->open(mode))
            return fail(asSentence(file->errorString()));
        m_terminal = isTerminal(file->handle());
        m_device = std::move(file);
        return {};
    }
    auto file = std::make_unique<QSaveFile>(m_path);
    if (!file->open(mode))
        return fail(asSentence(file->errorString()));
    m_device = std::move(file);
    return {};
}

QString OutputFile::write(QByteArrayView bytes)
{
    return m_terminal ? put(terminalText(bytes)) : put(bytes);
}

QString OutputFile::put(QByteArrayView bytes)
{
    if (!m_failure.isEmpty())
        return m_failure;
    constexpr qsizetype kHeldBack = 1 << 16;
    if (m_pending.size() + bytes.size() < kHeldBack) {
        m_pending.append(bytes);
        return {};
    }
    // A large piece goes out as it is, after what was held back.
    if (const QString failure = flush(); !failure.isEmpty())
        return failure;
    if (!m_device)
        return fail(Words::tr("It is not open."));
    errno = 0;
    if (m_device->write(bytes.data(), bytes.size()) != bytes.size())
        return fail(writeFailure(*m_device, errno));
    return {};
}

QString OutputFile::flush()
{
    if (!m_failure.isEmpty())
        return m_failure;
    if (!m_device)
        return fail(Words::tr("It is not open."));
    if (m_pending.isEmpty())
        return {};
    errno = 0;
    if (m_device->write(m_pending) != m_pending.size())
        return fail(writeFailure(*m_device, errno));
    m_pending.clear();
    return {};
}

QString OutputFile::commit()
{
    if (const QString failure = flush(); !failure.isEmpty())
        return failure;
    if (auto *save = qobject_cast<QSaveFile *>(m_device.get())) {
        errno = 0;
        if (!save->commit())
            return fail(writeFailure(*save, errno));
    }
    return {};
}

} // namespace velor
