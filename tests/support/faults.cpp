#include "faults.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velor::test
{

std::optional<QByteArray> runInChild(const std::function<QByteArray()> &work, qint64 fileSizeLimit)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (fileSizeLimit >= 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit {
            };
            limit.rlim_cur = limit.rlim_max = rlim_t(fileSizeLimit);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(3);
        }
        const QByteArray answer = work();
        // The pipe is not a file: the size limit does not apply to it.
        qsizetype written = 0;
        while (written < answer.size()) {
            const ssize_t n = ::write(pipeEnds[1], answer.constData() + written, size_t(answer.size() - written));
            if (n <= 0)
                ::_exit(4);
            written += n;
        }
        ::close(pipeEnds[1]);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    QByteArray answer;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer;
}

bool killChildWhen(const std::function<void()> &work, const std::function<bool()> &when, int timeoutMs)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        work();
        ::_exit(0);
    }
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    while (timer.elapsed() < timeoutMs) {
        if (::waitpid(child, &status, WNOHANG) == child)
            return false; // it finished first
        if (when()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        }
        ::usleep(1000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return false;
}

DatabaseLock::DatabaseLock(const QString &path, Scope scope) : m_name(QStringLiteral("velor-test-lock"))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    QSqlQuery query(db);
    if (scope == NobodyElse) {
        locked = db.open() && query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) &&
                 query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    } else {
        // A write transaction begun: readers go on, writers wait.
        locked = db.open() && query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
}

DatabaseLock::~DatabaseLock()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        QSqlQuery(QStringLiteral("ROLLBACK"), db);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace velor::test
