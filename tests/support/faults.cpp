#include "faults.h"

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

} // namespace velor::test
