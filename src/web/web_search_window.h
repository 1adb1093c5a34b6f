#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QToolBar;
class QWebEngineLoadingInfo;
class QWebEngineView;

namespace velor::web
{

class BrowserPage;

// The web-search window of the dictionary: it builds the search engine's form
// in its own embedded browser, fills in the search text and sends it, then
// works as a plain browser that records the addresses it shows.
//
// The search engine is configured in the per-user settings:
//   "WebSearch/Engine"  the engine's address, http or https (default
//                       https://www.google.com); the form goes to its
//                       "/custom" path
//   "WebSearch/Client"  the search publisher identifier sent as "client"
//                       (default empty)
//   "WebSearch/Cof"     the colour and layout string of the result page,
//                       sent as "cof"
class frmBrowser : public QWidget
{
    Q_OBJECT
public:
    // searchText: the dictionary's search box as typed.
    explicit frmBrowser(const QString &searchText = QString(), QWidget *parent = nullptr);

    // The search text to use at the next load (before the window is shown).
    void setSearchText(const QString &text) { m_searchText = text; }

    QWidget *picAddress = nullptr;
    QLabel *lblAddress = nullptr;
    QComboBox *cboAddress = nullptr;
    QToolBar *tbToolBar = nullptr;
    QWebEngineView *brwWebBrowser = nullptr;
    QLabel *lblCaption = nullptr;
    QLabel *Label61 = nullptr;
    QLabel *Label62 = nullptr;

    // The text submitted as "q".
    QString QueryString;
    // Raised once the first top-level page has loaded: the form is sent at
    // most once per opening.
    bool SearchSubmitted = false;

    // The form page with the engine, publisher and colours from the settings.
    static QString SearchFormPage();
    // The engine's address from the settings, with no trailing slash.
    static QString searchEngine();

    // Runs when the window is first shown.
    void Form_Load();

signals:
    // A page asked for an address that is not a web page; it was refused.
    void navigationRefused(const QUrl &url);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void brwWebBrowser_DocumentComplete(const QWebEngineLoadingInfo &info);
    void brwWebBrowser_TitleChanged(const QString &title);
    void submitSearchForm();

    BrowserPage *m_page = nullptr;
    QString m_searchText;
    bool m_loaded = false;
};

} // namespace velor::web
