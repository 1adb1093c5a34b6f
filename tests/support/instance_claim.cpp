// The program's start-up check alone, for the tests of copies started at
// once: waits for a line on standard input (so that many copies can be let
// go at the same moment), claims the single-instance place given as its
// argument, says "first" or "second" on standard output, and, when first,
// answers later copies until its standard input closes.
#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    char go = 0;
    if (::read(STDIN_FILENO, &go, 1) != 1)
        return 2;
    velor::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    const bool first = instance.acquire();
    std::fputs(first ? "first\n" : "second\n", stdout);
    std::fflush(stdout);
    if (!first)
        return 0;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return QCoreApplication::exec();
}
