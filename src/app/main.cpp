#include "platform/qt_platform.h"
#include "shell/calculator.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velor"));
    QApplication::setOrganizationName(QStringLiteral("Velor"));

    velor::QtPlatform platform;
    velor::setPlatform(&platform);

    velor::Calculator calculator;
    calculator.start();
    if (velor::endProgramStarted())
        return 0;
    return QApplication::exec();
}
