// Shows one window of the program, as a user meets it, on a real display for
// scripts/check-accessibility.py, which reads it through the accessibility
// bus. Prints "ready" once the window is up, then stays until its standard
// input closes.
#include "support/every_window.h"
#include "web/page_scheme.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    velor::web::registerPageScheme();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW\nwindows: %s\n", argv[0],
                     qPrintable(velor::test::EveryWindow::names().join(QStringLiteral(", "))));
        return 2;
    }
    velor::test::PlatformScope platform;
    velor::test::EveryWindow windows(*platform);
    QWidget *shown = windows.open(QString::fromLocal8Bit(argv[1]));
    // Ready once the window is on the screen; the script waits for it on the
    // bus.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (shown && shown->windowHandle() && shown->windowHandle()->isExposed()) {
            poll.stop();
            std::printf("ready\n");
            std::fflush(stdout);
        }
    });
    poll.start(20);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0)
            QCoreApplication::quit();
    });
    return QApplication::exec();
}
