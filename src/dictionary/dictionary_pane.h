#pragma once

#include <QSet>
#include <QUrl>
#include <QWidget>

class QPlainTextEdit;
class QWebEngineLoadingInfo;
class QWebEngineView;

namespace velor
{

class DictionaryWindow;

namespace web
{
class BrowserPage;
}

// The dictionary's child window (object name "frmMainDict"): the browser
// pane "WB" that shows the page of a term, made from the dictionary and so
// shown online or not, and the web pages the user goes on to.
class DictionaryPane : public QWidget
{
    Q_OBJECT
public:
    explicit DictionaryPane(DictionaryWindow *window, QWidget *parent = nullptr);

    QWebEngineView *view() const { return m_view; }

    // Sends the pane to an address as the user would type it. Only web pages,
    // the dictionary's own pages and the blank page are ever loaded;
    // anything else is left alone. Returns whether the pane was sent anywhere.
    bool navigate(const QString &address);
    // The dictionary's page of a term.
    void showTerm(const QString &key);
    // The home page: the maker's site when one is set and the computer is
    // online, otherwise the dictionary's start page.
    void goHome();
    // Back and forward in the pane's history, past the notices shown in
    // place of pages and the pages that could not be loaded.
    void goBack();
    void goForward();

signals:
    // The pane was sent to this address.
    void navigated(const QUrl &url);
    // An address that is not a web page was kept out of the pane.
    void navigationRefused(const QUrl &url);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Runs when the window is first shown: the connection check and the
    // first page.
    void loadFirstPage();
    void submitSearchForm(const QString &query);
    void load(const QUrl &url);
    // A load ended: a web page that could not be loaded gives way to the
    // dictionary's notice, with a way back to the page shown before.
    void pageLoaded(const QWebEngineLoadingInfo &info);
    void step(int direction);
    static bool isWebPage(const QUrl &url);

    DictionaryWindow *m_window;
    QWebEngineView *m_view = nullptr;
    // Hidden (object name "Text1"): holds the web-search form page.
    QPlainTextEdit *m_searchFormPage = nullptr;
    web::BrowserPage *m_page = nullptr;
    bool m_loaded = false;
    // The last page shown that was no notice, and the web pages whose last
    // load failed.
    QUrl m_lastShown;
    QSet<QUrl> m_failed;
};

} // namespace velor
