#include "support/program_run.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace velor::test
{

QString toolPath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

ProgramRun runProgram(const QString &program, const QStringList &arguments, const ProgramOptions &options)
{
    QProcess process;
    if (options.platform) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!options.platform->isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), *options.platform);
        process.setProcessEnvironment(env);
    }
    int terminal = -1;
    int side = -1;
    if (options.terminal) {
        termios raw{};
        ::cfmakeraw(&raw);
        if (::openpty(&terminal, &side, nullptr, &raw, nullptr) != 0)
            qFatal("cannot open a pseudo-terminal");
        ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) | O_NONBLOCK | O_CLOEXEC);
    }
    const qint64 limit = options.fileSizeLimit;
    process.setChildProcessModifier([limit, side] {
        if (limit >= 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit size{rlim_t(limit), rlim_t(limit)};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        if (side >= 0) {
            ::dup2(side, STDOUT_FILENO);
            ::dup2(side, STDERR_FILENO);
        }
    });
    process.start(program, arguments);
    if (!options.input.isEmpty())
        process.write(options.input);
    process.closeWriteChannel();
    QByteArray shown;
    if (options.terminal) {
        ::close(side);
        // The terminal is read while the program writes, so that it never
        // waits for room.
        auto readTerminal = [&] {
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(terminal, buffer, sizeof buffer)) > 0)
                shown.append(buffer, n);
        };
        QDeadlineTimer deadline(60000);
        while (process.state() != QProcess::NotRunning && !process.waitForFinished(0) && !deadline.hasExpired()) {
            pollfd p{terminal, POLLIN, 0};
            ::poll(&p, 1, 20);
            readTerminal();
        }
        readTerminal();
        ::close(terminal);
    }
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(program));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            options.terminal ? shown : process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace velor::test
