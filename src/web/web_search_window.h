#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QToolBar;
class QWebEngineLoadingInfo;
class QWebEngineView;

namespace velor::web
{

class BrowserPage;

// The web-search window of the dictionary (object name "frmBrowser"): it
// builds the search engine's form in its own embedded browser, fills in the
// search text and sends it, then works as a plain browser that records the
// addresses it shows.
//
// The search engine is configured in the per-user settings:
//   "WebSearch/Engine"  the engine's address, http or https (default
//                       https://www.google.com); the form goes to its
//                       "/custom" path
//   "WebSearch/Client"  the search publisher identifier sent as "client"
//                       (default empty)
//   "WebSearch/Cof"     the colour and layout string of the result page,
//                       sent as "cof"
// Runs a browser toolbar button on a view, told by its key: "Back",
// "Forward", "Stop", "Refresh", "Home" (the maker's site) or "Search" (the
// search engine). go sends the view to an address.
void runBrowserButton(QWebEngineView *view, const QString &key, const std::function<void(const QString &)> &go);

class WebSearchWindow : public QWidget
{
    Q_OBJECT
public:
    // searchText: the dictionary's search box as typed.
    explicit WebSearchWindow(const QString &searchText = QString(), QWidget *parent = nullptr);

    // The embedded browser.
    QWebEngineView *view() const { return m_view; }

    // Shown inside the dictionary window, whose toolbar and banners serve
    // it, the window shows neither its own toolbar nor its banners.
    void setEmbedded(bool embedded);

    // The text submitted as "q".
    QString queryString() const { return m_queryString; }
    // Whether the form has gone out (once the first top-level page loaded):
    // it is sent at most once per opening.
    bool searchSubmitted() const { return m_searchSubmitted; }

    // The form page with the engine, publisher and colours from the settings.
    static QString searchFormPage();
    // The engine's address from the settings, with no trailing slash.
    static QString searchEngine();

signals:
    // A page asked for an address that is not a web page; it was refused.
    void navigationRefused(const QUrl &url);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Runs when the window is first shown: the blank page that the form is
    // built in, or the offline notice.
    void loadFirstPage();
    // A page finished loading: the form goes out after the first one, and
    // every web page shown enters the address history.
    void pageLoaded(const QWebEngineLoadingInfo &info);
    void showTitle(const QString &title);
    // A load that failed shows the window's notice in place of the page;
    // a load under way shows the page again. Returns whether it failed.
    bool showFailure(const QWebEngineLoadingInfo &info);
    void submitSearchForm();

    QWidget *m_addressBar = nullptr;
    QLabel *m_addressLabel = nullptr;
    QComboBox *m_addresses = nullptr;
    QToolBar *m_toolBar = nullptr;
    QWebEngineView *m_view = nullptr;
    QLabel *m_offlineNotice = nullptr;
    QWidget *m_bannerBand = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_guide = nullptr;

    BrowserPage *m_page = nullptr;
    QString m_searchText;
    QString m_queryString;
    bool m_searchSubmitted = false;
    bool m_loaded = false;
};

} // namespace velor::web
