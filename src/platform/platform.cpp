#include "platform.h"

#include <QApplication>
#include <QDir>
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
}

QString programTitle()
{
    return QStringLiteral("Velor");
}

QString makerSite()
{
    QString site = platform()
                       .settings()
                       ->value(QStringLiteral("MakerSite"), QStringLiteral("https://www.velor.example"))
                       .toString();
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

QString mainDictionaryPath()
{
    return QDir(platform().programFolder()).filePath(QStringLiteral("numerology.dll"));
}

QUrl Platform::webAddress(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    QUrl url(text, QUrl::StrictMode);
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        url = QUrl(QStringLiteral("http://") + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

bool Platform::openUrl(const QString &address)
{
    const QUrl url = webAddress(address);
    if (url.isEmpty())
        return false;
    launchUrl(url);
    return true;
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
