#include "child_run.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velor::bench
{

ChildRun runChild(const QStringList &command, const QString &output)
{
    std::vector<QByteArray> arguments;
    for (const QString &argument : command)
        arguments.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray outputPath = QFile::encodeName(output);

    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outputPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0)
            _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0)
        return run;
    int status = 0;
    struct rusage usage {
    };
    wait4(child, &status, 0, &usage);
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

Timing timeChild(const QStringList &command, int runs)
{
    std::vector<double> times;
    Timing timing;
    for (int i = 0; i < runs; ++i) {
        const ChildRun run = runChild(command);
        if (i == 0)
            timing.status = run.status;
        times.push_back(run.milliseconds);
        timing.peakKilobytes = std::max(timing.peakKilobytes, run.peakKilobytes);
    }
    std::sort(times.begin(), times.end());
    timing.best = times.front();
    timing.median = times.at(times.size() / 2);
    return timing;
}

} // namespace velor::bench
