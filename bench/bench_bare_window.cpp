// The floor of bench_startup: a Qt Widgets program that shows one window.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("A bare window"));
    window.show();
    return QApplication::exec();
}
