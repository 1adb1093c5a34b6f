#include "single_instance.h"

#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace velor
{

SingleInstance::SingleInstance(const QString &lockPath) : m_lock(lockPath)
{
    // A running copy holds the lock for as long as it runs, however long that
    // is: only a lock whose process is gone counts as stale.
    m_lock.setStaleLockTime(0);
}

QString SingleInstance::defaultLockPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(QStringLiteral("velor.lock"));
    // The shared temp folder: one lock per user.
    QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    user.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("velor-%1.lock").arg(user));
}

bool SingleInstance::acquire()
{
    QDir().mkpath(QFileInfo(m_lock.fileName()).absolutePath());
    if (m_lock.tryLock(0))
        return true;
    return m_lock.error() != QLockFile::LockFailedError;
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
