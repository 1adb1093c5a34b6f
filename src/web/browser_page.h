#pragma once

#include <QWebEnginePage>

namespace velor::web
{

// The page of the browser panes. A page shown in the pane can only go to web
// pages and the program's own pages, and only inside the pane: every other
// kind of address (files, mail, programs registered for a scheme) is refused, and a page that asks
// for a new window gets its address opened in the pane instead.
class BrowserPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit BrowserPage(QObject *parent = nullptr);
    // A page of its own profile (which must outlive it).
    BrowserPage(QWebEngineProfile *profile, QObject *parent);

    // http and https addresses, the program's own pages and the blank page.
    static bool isAllowed(const QUrl &url);

signals:
    // A navigation was refused because of its address.
    void navigationRefused(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
};

} // namespace velor::web
