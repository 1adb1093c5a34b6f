#include "dictionary_launch.h"

#include "dictionary/dictionary_window.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <unistd.h>

namespace velor
{

void openDictionary(QWidget *returnTo)
{
    if (const std::optional<QString> problem = browserEngineProblem()) {
        platform().error(returnTo, *problem);
        if (returnTo)
            returnTo->show();
        return;
    }
    // The frame fills its key list, then its child window loads and shows
    // the first page. It lives until Back or Exit closes it.
    auto *frame = new DictionaryWindow(DictionaryStore(mainDictionaryPath()), returnTo);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
}

std::optional<QString> browserEngineProblem()
{
    const QString cannotOpen = QStringLiteral("The Numerology Dictionary cannot open.") + QLatin1Char('\r');
    // The engine's sandbox refuses the administrator's account; it is off
    // only when the engine is told so (its variable, its flags, or the
    // program's own arguments).
    const QStringList flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(QLatin1Char(' '));
    const bool sandboxOff = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
                            flags.contains(QLatin1String("--no-sandbox")) ||
                            QCoreApplication::arguments().contains(QLatin1String("--no-sandbox"));
    if (::geteuid() == 0 && !sandboxOff)
        return cannotOpen + QStringLiteral("Its web browser part does not run for the administrator (root). "
                                           "Please start Velor as an ordinary user; the calculator works as usual.");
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
    return cannotOpen + QStringLiteral("Its web browser part is missing (%1). Please reinstall Velor; the calculator "
                                       "works as usual.")
                            .arg(QDir::toNativeSeparators(helpers.constFirst()));
}

} // namespace velor
