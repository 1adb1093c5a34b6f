#include "single_instance.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velor
{

namespace
{
// What a running copy says to every copy that asks.
const QByteArray Answer = "velor\n";
// How long a copy that is busy may take to answer.
constexpr int AnswerWaitMs = 3000;

enum class Answerer {
    Nobody,     // nothing there, or a place nobody listens on
    Copy,       // a copy of the program, this user's
    OtherUser,  // a listener that is another user's
    NotTheCopy, // a listener of this user's that hangs up without the answer
};

// Who answers at path. A listener that takes the call answers, or stays on
// the line while it is busy: either way a live copy holds the place. Only
// a listener of this very user counts.
Answerer whoAnswers(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(AnswerWaitMs))
        return Answerer::Nobody;
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        peer.uid != ::geteuid())
        return Answerer::OtherUser;
    // The answer comes through the event loop (the running copy may be this
    // very process, in tests); the user's input waits meanwhile.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (socket.canReadLine())
            loop.quit();
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    timeout.start(AnswerWaitMs);
    if (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (socket.canReadLine())
        return socket.readLine() == Answer ? Answerer::Copy : Answerer::NotTheCopy;
    return socket.state() == QLocalSocket::ConnectedState ? Answerer::Copy : Answerer::NotTheCopy;
}

// Opens the lock file at path, whatever lies there: a folder is locked as
// it is, and a link or a socket at its place is replaced by a file. -1 when
// nothing can be opened there.
int openLock(const QByteArray &path)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0)
            return fd;
        if (errno == EISDIR)
            return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        ::unlink(path.constData());
    }
    return -1;
}

// Clears the socket's place of whatever lies there: a socket left by a copy
// that is gone, a file, an empty folder.
void clearPlace(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0 && (errno == EISDIR || errno == EPERM))
        ::rmdir(name.constData());
}

} // namespace

SingleInstance::SingleInstance(const QString &socketPath) : m_path(socketPath) {}

SingleInstance::~SingleInstance()
{
    release();
}

void SingleInstance::release()
{
    // The socket goes first, so that a copy that finds the lock free finds
    // no answer either.
    m_server.reset();
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

bool SingleInstance::isPrivateFolder(const QString &path)
{
    struct stat status {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString SingleInstance::defaultSocketPath()
{
    const QString name = QStringLiteral("velor.instance");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return QDir(runtime).filePath(name);
    // No runtime folder of the user's own (su, cron, some remote logins):
    // one in the shared temporary folder, made for the user alone and
    // checked, since anyone may have made it first.
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("velor-%1").arg(::geteuid()));
    const QByteArray encoded = QFile::encodeName(folder);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat status {
    };
    if (::lstat(encoded.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & 077) != 0)
        ::chmod(encoded.constData(), 0700);
    return isPrivateFolder(folder) ? QDir(folder).filePath(name) : QString();
}

void SingleInstance::startAnswering()
{
    clearPlace(m_path);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [server = m_server.get()] {
        while (QLocalSocket *caller = server->nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            caller->write(Answer);
            caller->flush();
            caller->disconnectFromServer();
        }
    });
    // A place that cannot be listened on (a folder that is not empty) does
    // not matter while the lock is held: the next copies find the claim
    // taken all the same.
    m_server->listen(m_path);
}

bool SingleInstance::acquire()
{
    release();
    if (m_path.isEmpty() || !isPrivateFolder(QFileInfo(m_path).absolutePath()))
        return true;
    m_lock = openLock(QFile::encodeName(m_path + QStringLiteral(".lock")));
    const int locked = m_lock < 0 ? -1 : ::flock(m_lock, LOCK_EX | LOCK_NB);
    const bool lockHeld = locked != 0 && m_lock >= 0 && errno == EWOULDBLOCK;
    if (locked == 0) {
        // The claim is this copy's. A copy of a version that answered
        // without a lock may still run; whatever else is there is stale.
        if (whoAnswers(m_path) == Answerer::Copy) {
            release();
            return false;
        }
        startAnswering();
        return true;
    }
    release();
    if (!lockHeld)
        return true; // no lock to be had: nothing to check by
    // Another process holds the claim: a copy that runs, or one that is
    // starting or ending and may not answer. Only a listener of another
    // user is no copy: this copy then answers in its place.
    if (whoAnswers(m_path) != Answerer::OtherUser)
        return false;
    startAnswering();
    return true;
}

bool StartAsSingleInstance(SingleInstance &instance)
{
    if (instance.acquire())
        return true;
    platform().information(nullptr,
                           QCoreApplication::translate("velor::SingleInstance", "Application is already running"));
    EndProgram();
    return false;
}

} // namespace velor
