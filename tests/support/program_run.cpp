#include "support/program_run.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <sys/resource.h>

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
    if (const qint64 limit = options.fileSizeLimit; limit >= 0) {
        process.setChildProcessModifier([limit] {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit size{rlim_t(limit), rlim_t(limit)};
            ::setrlimit(RLIMIT_FSIZE, &size);
        });
    }
    process.start(program, arguments);
    if (!options.input.isEmpty())
        process.write(options.input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(program));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace velor::test
