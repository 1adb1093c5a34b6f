#pragma once

#include <QString>
#include <QStringList>

// Runs a program as a child process and measures it: wall time from the
// start to its end, and the most memory it held (resident set). Standard
// output goes to a file (or /dev/null), standard input from /dev/null.
namespace velor::bench
{

struct ChildRun {
    double milliseconds = 0;
    long peakKilobytes = 0;
    int status = -1; // the exit status; -1 when it did not exit normally
};

ChildRun runChild(const QStringList &command, const QString &output = QStringLiteral("/dev/null"));

// The median and the best of several runs of the same command.
struct Timing {
    double median = 0;
    double best = 0;
    long peakKilobytes = 0; // the largest of the runs
    int status = 0;         // the first run's
};

Timing timeChild(const QStringList &command, int runs);

} // namespace velor::bench
