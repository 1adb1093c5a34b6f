#include "platform/language.h"
#include "platform/qt_platform.h"
#include "shell/dictionary_launch.h"
#include "shell/single_instance.h"
#include "shell/start_window.h"
#include "web/about_dialog.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velor"));
    QApplication::setOrganizationName(QStringLiteral("Velor"));
    // Ties the windows to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velor.Velor"));
    QApplication::setWindowIcon(velor::web::productIcon());
    velor::QtPlatform platform;
    velor::setPlatform(&platform);
    // The words of the language the setting Language names, or else the
    // system's, where the program has them.
    velor::useLanguageSetting();
    velor::installTranslations();

    velor::SingleInstance instance;
    if (!velor::StartAsSingleInstance(instance))
        return 0;

    velor::StartWindow first;
    QObject::connect(&first, &velor::StartWindow::dictionaryRequested, &first,
                     [](QWidget *returnTo) { velor::openDictionary(returnTo); });
    first.show();
    if (velor::endProgramStarted())
        return 0;
    return QApplication::exec();
}
