#include "platform.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QTextDocument>
#include <QWidget>

namespace velor
{

namespace
{
Platform *g_platform = nullptr;
bool g_ending = false;
} // namespace

Platform &platform()
{
    Q_ASSERT(g_platform);
    return *g_platform;
}

void setPlatform(Platform *p)
{
    g_platform = p;
    setCorePlatform(p);
}

QStringList Platform::openFileNames(QWidget *parent, const FileDialogOptions &options)
{
    const QString path = openFileName(parent, options);
    return path.isEmpty() ? QStringList() : QStringList{path};
}

bool Platform::openUrl(const QString &address)
{
    const QUrl url = webAddress(address);
    if (url.isEmpty())
        return false;
    launchUrl(url);
    return true;
}

bool Platform::print(const QTextDocument &document)
{
    return printPages([&document](QPagedPaintDevice &device) { document.print(&device); });
}

void EndProgram()
{
    if (g_ending)
        return;
    g_ending = true;
    // Close modal windows first so that their event loops return, then the rest.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (!modal->close())
            break;
    }
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            widget->close();
    }
    platform().endProcess();
}

bool endProgramStarted()
{
    return g_ending;
}
void resetEndProgram()
{
    g_ending = false;
}

} // namespace velor
