// Timing of velor-reading --batch against single runs: 100,000 generated
// rows through --batch to JSON lines, and the same 1,000 rows as one batch
// and as 1,000 single runs, side by side in one run of this program; then
// where a batch row's time goes, in the process.
// Build with -DVELOR_BUILD_BENCH=ON; run bin/bench_batch (it runs
// bin/velor-reading beside it). --quick: 10,000 rows and 200 single runs;
// --parts: only where the time goes; --memory: the peak memory of a batch
// by --jobs instead (--program PATH measures another velor-reading);
// --against PATH: the big batch by this velor-reading and by another (an
// earlier build), interleaved, the best of three each.
#include "numerology/reading.h"
#include "reading_json.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velor;

namespace
{

struct Row {
    QString first, middle, last, month, day, year;
};

// The same people every time: a small linear congruential generator over
// names with and without marks, every month, days up to 28 and every year.
QList<Row> people(int count)
{
    const QStringList firsts = {"JOHN", "MARY", "ANNA", "PETER", "LUCAS", "ZOE", "MARIA", "JOS\u00c9", "LI", "OMAR"};
    const QStringList middles = {"", "ANN", "LEE", "JAMES", "ROSE"};
    const QStringList lasts = {"SMITH", "LEE-SMITH", "GARCIA", "M\u00dcLLER", "NGUYEN", "O'BRIEN", "KOWALSKI"};
    const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    quint32 state = 12345;
    auto next = [&](int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % quint32(n));
    };
    QList<Row> result;
    for (int i = 0; i < count; ++i) {
        result.append({firsts[next(firsts.size())], middles[next(middles.size())], lasts[next(lasts.size())],
                       months[next(12)], QString::number(1 + next(28)), QString::number(1900 + next(151))});
    }
    return result;
}

QString csvField(const QString &text)
{
    return text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
               ? QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"')
               : text;
}

void writeCsv(const QString &path, const QList<Row> &rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("first,middle,last,month,day,year\n");
    for (const Row &p : rows) {
        file.write(QStringList{csvField(p.first), csvField(p.middle), csvField(p.last), p.month, p.day, p.year}
                       .join(QLatin1Char(','))
                       .toUtf8() +
                   '\n');
    }
}

const QString kToday = QStringLiteral("2026-12-13");

// Wall and processor time of what ran, in milliseconds.
struct Cost {
    double wall = 0;
    double cpu = 0;
    Cost &operator+=(const Cost &other)
    {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

QString thisProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/velor-reading");
}

Cost runReading(const QStringList &arguments, const QString &program = thisProgram())
{
    const double cpuBefore = childrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("velor-reading failed: %s", process.readAllStandardError().constData());
    return {timer.nsecsElapsed() / 1e6, childrenCpuMs() - cpuBefore};
}

Cost batch(const QString &csv, const QStringList &more = {})
{
    return runReading(QStringList{"--batch", csv, "--today", kToday} + more);
}

Cost single(const Row &p)
{
    return runReading({"--first", p.first, "--middle", p.middle, "--last", p.last, "--month", p.month, "--day", p.day,
                       "--year", p.year, "--today", kToday, "--format", "json", "--output", "-"});
}

double threadCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// Processor microseconds per row of step over the people (the time of this
// thread, so that other work on the machine does not count), the best of
// three rounds.
double perRow(const QList<Row> &rows, const std::function<void(const velor::Person &)> &step)
{
    QList<velor::Person> profiles;
    for (const Row &p : rows)
        profiles.append({p.first, p.middle, p.last, p.day, p.month, p.year});
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        const double start = threadCpuUs();
        for (const velor::Person &profile : profiles)
            step(profile);
        best = std::min(best, (threadCpuUs() - start) / profiles.size());
    }
    return best;
}

volatile qsizetype sink = 0;

// The same rows as one batch and as single runs, interleaved so that
// whatever else the machine does weighs on both alike; and the big batch.
void compare(const QString &bigCsv, const QString &sideCsv, const QList<Row> &side, int bigRows, QTextStream &out)
{
    const int sideRows = int(side.size());
    Cost batchCost;
    Cost singleCost;
    const int slices = 10;
    for (int s = 0; s < slices; ++s) {
        batchCost += batch(sideCsv, {"--output", "/dev/null"});
        for (int i = s * sideRows / slices; i < (s + 1) * sideRows / slices; ++i)
            singleCost += single(side[i]);
    }
    const double batchWall = batchCost.wall / slices;
    const double batchCpu = batchCost.cpu / slices;

    const Cost bigCost = batch(bigCsv, {"--output", "/dev/null"});
    const Cost bigOneJob = batch(bigCsv, {"--output", "/dev/null", "--jobs", "1"});

    auto ms = [](double value) { return QString::number(value, 'f', value < 10 ? 2 : 0) + QStringLiteral(" ms"); };
    auto us = [](double value) { return QString::number(value, 'f', 1) + QStringLiteral(" \u00b5s"); };
    const QString n = QString::number(sideRows);
    const QString big = QString::number(bigRows);
    out << "| case | wall | processor |\n|---|---|---|\n";
    out << "| " << n << " rows as " << n << " single runs | " << ms(singleCost.wall) << " | " << ms(singleCost.cpu)
        << " |\n";
    out << "| the same " << n << " rows as one batch | " << ms(batchWall) << " | " << ms(batchCpu) << " |\n";
    out << "| " << big << " rows through --batch to JSON lines | " << ms(bigCost.wall) << " | " << ms(bigCost.cpu)
        << " |\n";
    out << "| the same, --jobs 1 | " << ms(bigOneJob.wall) << " | " << ms(bigOneJob.cpu) << " |\n";
    const double singleRun = singleCost.wall / sideRows;
    const double batchRow = bigCost.wall / bigRows;
    out << "| one single run | " << ms(singleRun) << " | " << ms(singleCost.cpu / sideRows) << " |\n";
    out << "| one batch row (of " << big << ", start-up included) | " << us(batchRow * 1e3) << " | "
        << us(bigCost.cpu / bigRows * 1e3) << " |\n";
    out << "\nA batch row costs 1/" << qRound(singleRun / batchRow) << " of a single run's whole process time (wall; "
        << "processor time: 1/" << qRound(singleCost.cpu / sideRows / (bigCost.cpu / bigRows))
        << "); the target is under 1/500.\n";
}

// The big batch by an earlier program and by this one, one run after the
// other so that whatever else the machine does weighs on both alike.
void against(const QString &before, const QString &csv, int rows, QTextStream &out)
{
    out << "| " << rows << " rows to JSON lines | before | after |\n|---|---|---|\n";
    for (const QString &jobs : {QString(), QStringLiteral("1")}) {
        QStringList arguments{"--batch", csv, "--today", kToday, "--output", "/dev/null"};
        if (!jobs.isEmpty())
            arguments << "--jobs" << jobs;
        Cost best[2] = {{1e300, 1e300}, {1e300, 1e300}};
        for (int round = 0; round < 3; ++round) {
            for (int which = 0; which < 2; ++which) {
                const Cost cost = runReading(arguments, which == 0 ? before : thisProgram());
                best[which].wall = std::min(best[which].wall, cost.wall);
                best[which].cpu = std::min(best[which].cpu, cost.cpu);
            }
        }
        out << (jobs.isEmpty() ? "| default --jobs, wall (processor) |" : "| --jobs 1, wall (processor) |");
        for (const Cost &cost : best)
            out << ' ' << qRound(cost.wall) << " ms (" << qRound(cost.cpu) << " ms) |";
        out << '\n';
    }
}

// The peak resident memory of one run of program, in kilobytes, with its
// standard output and standard error going nowhere: the child's own high
// water mark (VmHWM), read every 5 ms while it runs. (The system's
// accounting of a child, ru_maxrss, would also count this process, whose
// memory the child shares until it starts the program.)
long peakKilobytes(const QString &program, const QStringList &arguments)
{
    QList<QByteArray> strings{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        strings.append(argument.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &string : strings)
        argv.push_back(string.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        qFatal("cannot run %s", argv[0]);
    posix_spawn_file_actions_destroy(&actions);
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    long peak = 0;
    int exit = 0;
    while (waitpid(pid, &exit, WNOHANG) == 0) {
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    peak = std::max(peak, line.mid(6).trimmed().split(' ').value(0).toLong());
            }
            status.close();
        }
        usleep(5000);
    }
    if (!WIFEXITED(exit) || WEXITSTATUS(exit) != 0)
        qFatal("%s failed", argv[0]);
    return peak;
}

// The peak memory of a batch by --jobs, with and without the documents.
void memory(const QString &program, const QString &csv, int rows, QTextStream &out)
{
    out << "| " << rows
        << " rows to JSON lines | --jobs 1 | --jobs 8 | --jobs 64 | --jobs 256 |\n|---|---|---|---|---|\n";
    for (const bool documents : {false, true}) {
        out << (documents ? "| with --with-document |" : "| without documents |");
        for (const int jobs : {1, 8, 64, 256}) {
            QStringList arguments{"--batch",  csv,         "--today", kToday,
                                  "--output", "/dev/null", "--jobs",  QString::number(jobs)};
            if (documents)
                arguments << "--with-document";
            out << ' ' << QString::number(peakKilobytes(program, arguments) / 1024.0, 'f', 0) << " MB |";
            out.flush();
        }
        out << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    const bool partsOnly = app.arguments().contains(QStringLiteral("--parts"));
    const int bigRows = quick ? 10000 : 100000;
    const int sideRows = quick ? 200 : 1000;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QList<Row> all = people(bigRows);
    const QList<Row> side = all.mid(0, sideRows);
    const QString bigCsv = dir.filePath(QStringLiteral("big.csv"));
    const QString sideCsv = dir.filePath(QStringLiteral("side.csv"));
    writeCsv(bigCsv, all);
    writeCsv(sideCsv, side);
    const QDate today = QDate::fromString(kToday, Qt::ISODate);

    if (const qsizetype at = app.arguments().indexOf(QStringLiteral("--against")); at > 0) {
        against(app.arguments().value(at + 1), bigCsv, bigRows, out);
        return 0;
    }
    if (app.arguments().contains(QStringLiteral("--memory"))) {
        const qsizetype at = app.arguments().indexOf(QStringLiteral("--program"));
        const QString program = at > 0 ? app.arguments().value(at + 1)
                                       : QCoreApplication::applicationDirPath() + QStringLiteral("/velor-reading");
        memory(program, bigCsv, bigRows, out);
        return 0;
    }
    if (!partsOnly)
        compare(bigCsv, sideCsv, side, bigRows, out);

    // Where a batch row's time goes (one thread, in this process).
    auto us = [](double value) { return QString::number(value, 'f', 1) + QStringLiteral(" \u00b5s"); };
    out << "\nIn the process, processor time per row:\n";
    out << "  numbers without the working:  "
        << us(perRow(side, [&](const velor::Person &p) { sink = sink + calculate(p, today, false).lifePath; })) << '\n';
    out << "  numbers with the working:     "
        << us(perRow(side, [&](const velor::Person &p) { sink = sink + calculate(p, today, true).lifePath; })) << '\n';
    QByteArray line;
    out << "  the same and its JSON line:   "
        << us(perRow(side,
                     [&](const velor::Person &p) {
                         line.resize(0);
                         cli::appendReadingLine(line, 2, nullptr, calculate(p, today, true), nullptr);
                         sink = sink + line.size();
                     }))
        << " (" << line.size() << " bytes a line)\n";
    return 0;
}
