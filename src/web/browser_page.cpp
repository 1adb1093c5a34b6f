#include "browser_page.h"

#include "page_scheme.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace velor::web
{

namespace
{
// Stands in for a new window just long enough to learn the address it was
// asked to show; that address then opens in the pane (if it is allowed).
class NewWindowCatcher : public QWebEnginePage
{
public:
    explicit NewWindowCatcher(BrowserPage *pane) : QWebEnginePage(pane->profile(), pane), m_pane(pane)
    {
        connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) { hand(url); });
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        if (isMainFrame)
            hand(url);
        return false;
    }

private:
    void hand(const QUrl &url)
    {
        if (m_done || url.isEmpty())
            return;
        m_done = true;
        if (BrowserPage::isAllowed(url))
            m_pane->load(url);
        else
            emit m_pane->navigationRefused(url);
        deleteLater();
    }

    BrowserPage *m_pane;
    bool m_done = false;
};
} // namespace

BrowserPage::BrowserPage(QObject *parent) : BrowserPage(nullptr, parent) {}

BrowserPage::BrowserPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile ? profile : QWebEngineProfile::defaultProfile(), parent)
{
    // Addresses the engine does not know itself (mail, programs registered
    // for a scheme) are never handed to the system, not even on a click.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

bool BrowserPage::isAllowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return isOwnPage(url) || url.toString() == QLatin1String("about:blank");
}

bool BrowserPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!isAllowed(url)) {
        emit navigationRefused(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

QWebEnginePage *BrowserPage::createWindow(WebWindowType)
{
    return new NewWindowCatcher(this);
}

} // namespace velor::web
