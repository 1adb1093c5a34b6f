// How long a program takes to show its first window, from its start to the
// moment the X server maps the window, measured side by side in one run:
// a bare Qt Widgets window (the floor), velor's first window, optionally an
// earlier velor for comparison, and the dictionary window opened on
// dictionaries of 1,000, 100,000 and 1,000,000 terms.
//
//     cmake -DVELOR_BUILD_BENCH=ON build
//     cmake --build build --target bench_startup bench_bare_window bench_dictionary_window velor
//     xvfb-run -a -s "-screen 0 1366x768x24" build/bin/bench_startup [--before OLD_VELOR] [--runs N]

#include "child_run.h"
#include "made_up_terms.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace
{

// Milliseconds from the start of the program to the map of its first
// top-level window; negative when none came within 30 s.
double timeToWindow(xcb_connection_t *x, const QStringList &command, const QString &home)
{
    std::vector<QByteArray> arguments;
    for (const QString &argument : command)
        arguments.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray homeBytes = home.toLocal8Bit();
    const QByteArray runtime = (home + QStringLiteral("/runtime")).toLocal8Bit();
    QDir().mkpath(home + QStringLiteral("/runtime"));

    while (xcb_generic_event_t *stale = xcb_poll_for_event(x))
        free(stale);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("HOME", homeBytes.constData(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    double elapsed = -1;
    pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
    while (elapsed < 0 && poll(&watch, 1, 30000) > 0) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect && elapsed < 0)
                elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            free(event);
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return elapsed;
}

struct Result {
    double median = 0;
    double best = 0;
};

Result summary(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.at(times.size() / 2), times.front()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int runs = 9;
    QString before;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs"))
            runs = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--before"))
            before = args.at(i + 1);
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "bench_startup needs an X server (run it under xvfb-run)\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const QString bin = QCoreApplication::applicationDirPath();
    QTemporaryDir dir;
    // The dictionaries are written by Velor's tool: with their index.
    const QString tool = bin + QStringLiteral("/velor-dictionary");
    const QString one = dir.filePath(QStringLiteral("one.dll"));
    if (!velor::bench::writeTerms(one, 0, 1))
        return 1;
    struct Case {
        QString what;
        QStringList command;
    };
    QList<Case> cases{
        {QStringLiteral("a bare Qt Widgets window (the floor)"), {bin + QStringLiteral("/bench_bare_window")}},
        {QStringLiteral("velor's first window"), {bin + QStringLiteral("/velor")}}};
    if (!before.isEmpty())
        cases.append({QStringLiteral("velor's first window, before"), {before}});
    for (const int terms : {1000, 100000, 1000000}) {
        const QString path = dir.filePath(QStringLiteral("dictionary-%1.dll").arg(terms));
        if (!velor::bench::writeTerms(path, 1, quint32(terms)) ||
            velor::bench::runChild({tool, QStringLiteral("--database"), path, QStringLiteral("update"), one}).status !=
                0)
            return 1;
        cases.append({QStringLiteral("the dictionary window, %L1 terms").arg(terms),
                      {bin + QStringLiteral("/bench_dictionary_window"), path}});
    }

    std::vector<std::vector<double>> times(cases.size());
    // The cases take turns, so that the machine's other work falls on all.
    for (int run = 0; run < runs; ++run) {
        for (qsizetype c = 0; c < cases.size(); ++c) {
            const double ms = timeToWindow(x, cases.at(c).command, dir.filePath(QStringLiteral("home")));
            if (ms < 0) {
                std::fprintf(stderr, "%s showed no window\n", qPrintable(cases.at(c).what));
                return 1;
            }
            times[c].push_back(ms);
        }
    }
    const Result floor = summary(times.front());
    std::printf("| case | median | best | median / floor |\n|---|---|---|---|\n");
    for (qsizetype c = 0; c < cases.size(); ++c) {
        const Result r = summary(times[c]);
        std::printf("| %s | %.0f ms | %.0f ms | %.2f |\n", qPrintable(cases.at(c).what), r.median, r.best,
                    r.median / floor.median);
    }
    xcb_disconnect(x);
    return 0;
}
