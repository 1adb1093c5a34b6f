#include "dictionary_launch.h"

#include "dictionary/dictionary_module.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QOpenGLContext>
#include <QWidget>
#include <unistd.h>

// Qt Gui's global share context, which the web engine draws through.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();

namespace velor
{

namespace
{

// What Qt does at start-up for a program that embeds the web engine, done
// when the engine is first needed: a global OpenGL context that the
// engine's contexts share. The application attribute that says so is set
// late on purpose; Qt's warning about that is no news to the user.
void shareOpenGLContexts()
{
    if (!qt_gl_global_share_context()) {
        auto *context = new QOpenGLContext(QCoreApplication::instance());
        context->setFormat(QSurfaceFormat::defaultFormat());
        context->create();
        qt_gl_set_global_share_context(context);
    }
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &where, const QString &message) {
        if (!message.contains(QLatin1String("AA_ShareOpenGLContexts")))
            previous(type, where, message);
    });
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previous);
}

// The dictionary window's module: beside the program in a build, in Velor's
// library folder once installed. Loaded once, kept for the program's life.
OpenDictionaryFunction loadDictionaryModule(QString &error)
{
    static OpenDictionaryFunction open = nullptr;
    if (open)
        return open;
    const QString folder = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("velor-dictionary-window.so");
    QString path = folder + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path))
        path = folder + QStringLiteral("/" VELOR_MODULE_DIR "/") + name;
    shareOpenGLContexts();
    auto *library = new QLibrary(path);
    if (!library->load()) {
        error = library->errorString();
        delete library;
        return nullptr;
    }
    open = reinterpret_cast<OpenDictionaryFunction>(library->resolve(kOpenDictionary));
    if (!open)
        error =
            QCoreApplication::translate("velor::DictionaryLaunch", "%1 is not Velor's dictionary module.").arg(path);
    return open;
}

} // namespace

void openDictionary(QWidget *returnTo)
{
    if (const std::optional<QString> problem = browserEngineProblem()) {
        platform().error(returnTo, *problem);
        if (returnTo)
            returnTo->show();
        return;
    }
    QString error;
    if (const OpenDictionaryFunction open = loadDictionaryModule(error)) {
        open(returnTo);
        return;
    }
    platform().error(
        returnTo,
        QCoreApplication::translate("velor::DictionaryLaunch", "The dictionary could not be opened.\r%1").arg(error));
    if (returnTo)
        returnTo->show();
}

std::optional<QString> browserEngineProblem()
{
    // The engine's sandbox refuses the administrator's account; it is off
    // only when the engine is told so (its variable, its flags, or the
    // program's own arguments).
    const QStringList flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(QLatin1Char(' '));
    const bool sandboxOff = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
                            flags.contains(QLatin1String("--no-sandbox")) ||
                            QCoreApplication::arguments().contains(QLatin1String("--no-sandbox"));
    if (::geteuid() == 0 && !sandboxOff)
        return QCoreApplication::translate("velor::DictionaryLaunch",
                                           "The Numerology Dictionary cannot open.\rIts web browser part does not run "
                                           "for the administrator (root). Please start Velor as an ordinary user; the "
                                           "calculator works as usual.");
    // The engine's helper program: where the engine looks for it.
    QStringList helpers;
    if (qEnvironmentVariableIsSet("QTWEBENGINEPROCESS_PATH")) {
        helpers.append(qEnvironmentVariable("QTWEBENGINEPROCESS_PATH"));
    } else {
        for (const QString &folder :
             {QCoreApplication::applicationDirPath(), QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)})
            helpers.append(QDir(folder).filePath(QStringLiteral("QtWebEngineProcess")));
    }
    for (const QString &helper : std::as_const(helpers)) {
        if (QFileInfo(helper).isExecutable())
            return std::nullopt;
    }
    return QCoreApplication::translate("velor::DictionaryLaunch",
                                       "The Numerology Dictionary cannot open.\rIts web browser part is missing (%1). "
                                       "Please reinstall Velor; the calculator works as usual.")
        .arg(QDir::toNativeSeparators(helpers.constFirst()));
}

} // namespace velor
