// The dictionary window on the dictionary file given, started as the desktop
// program starts it once its module is loaded: for bench_startup.
#include "dictionary/dictionary_window.h"
#include "platform/qt_platform.h"
#include "web/page_scheme.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    velor::web::registerPageScheme();
    QApplication app(argc, argv);
    velor::QtPlatform platform;
    velor::setPlatform(&platform);
    velor::DictionaryWindow window{velor::DictionaryStore(QString::fromLocal8Bit(argv[argc - 1]))};
    window.show();
    return QApplication::exec();
}
