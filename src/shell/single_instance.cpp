#include "single_instance.h"

#include "platform/platform.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

namespace velor
{

namespace
{
// What a running copy says to every copy that asks.
const QByteArray Answer = "velor\n";
// How long a copy that is busy may take to answer.
constexpr int AnswerWaitMs = 3000;

// Whether a running copy holds the place. Nothing there, or a place nobody
// listens on (left by a copy that is gone, or any other file), is no copy. A
// listener that takes the call answers, or stays on the line while it is
// busy: either way a live copy holds the place and it is not taken from it.
// One that hangs up without the answer is not the program.
bool copyAnswers(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(AnswerWaitMs))
        return false;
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
        return socket.readLine() == Answer;
    return socket.state() == QLocalSocket::ConnectedState;
}
} // namespace

SingleInstance::SingleInstance(const QString &socketPath) : m_path(socketPath) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultSocketPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(QStringLiteral("velor.instance"));
    // The shared temp folder: one place per user.
    QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    user.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("velor-%1.instance").arg(user));
}

bool SingleInstance::acquire()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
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
    // Two copies starting at once: the one that finds the place taken asks
    // again before it clears anything away.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (copyAnswers(m_path)) {
            m_server.reset();
            return false;
        }
        if (m_server->listen(m_path))
            return true;
        if (m_server->serverError() != QAbstractSocket::AddressInUseError)
            break;
        // Something lies there that nobody answers on: it is stale.
        QLocalServer::removeServer(m_path);
    }
    return true;
}

bool StartAsSingleInstance(SingleInstance &instance)
{
    if (instance.acquire())
        return true;
    platform().information(nullptr, QStringLiteral("Application is already running"));
    EndProgram();
    return false;
}

} // namespace velor
