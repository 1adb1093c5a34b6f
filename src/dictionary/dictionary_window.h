#pragma once

#include "dictionary_store.h"

#include <QMainWindow>
#include <QPointer>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QToolBar;
class QModelIndex;
class QTreeView;
class QWebEngineView;

namespace velor
{

class DictionaryPane;
class KeyListModel;
struct DictionaryStatus;

namespace web
{
class WebSearchWindow;
}

// The numerology dictionary's window (object name "MDI"): the search box,
// the three search modes and the key list on the left, the toolbar driving
// the browser pane, and the client area that holds the pane (or, in the web
// mode, the web-search window in front of it).
class DictionaryWindow : public QMainWindow
{
    Q_OBJECT
public:
    // dictionary: the dictionary file it shows and updates. firstWindow: the
    // window Back shows again (the first window, or the reading form the
    // dictionary was opened from).
    explicit DictionaryWindow(DictionaryStore dictionary, QWidget *firstWindow = nullptr, QWidget *parent = nullptr);
    ~DictionaryWindow() override;

    // The address the pane goes to when it loads; also the working text of
    // the display and of the wildcard search.
    QString pendingPage() const { return m_pendingPage; }
    void setPendingPage(const QString &address) { m_pendingPage = address; }
    // The search box's text as typed.
    QString searchText() const;

    // The dictionary file the window shows.
    const DictionaryStore &dictionary() const { return m_dictionary; }
    // The child window with the browser pane.
    DictionaryPane *pane() const { return m_pane; }
    // The web-search window while it is open, otherwise null.
    web::WebSearchWindow *webSearchWindow() const;

private slots:
    // The search box changed: a blank box lists every term again.
    void searchTextChanged();
    // Enter in the search box.
    void searchByEnter();
    // The Search button.
    void search();
    // The Display button.
    void display();
    // A click on an entry of the key list copies it into the search box and
    // shows the term's page.
    void showClickedKey(const QModelIndex &index);
    // The selection moved by keyboard: the entry goes into the search box.
    void followKeyList();
    void runBrowserButton(QAction *button);
    void goBack();
    void exitDictionary();
    // File > Update.
    void updateDictionary();
    void showAbout();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Enter in the key list displays its entry; Down in the search box goes
    // to the key list.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLeftPane();
    void buildBands();
    void buildMenus();
    void buildToolBar();

    // The key list shows the Keys that match term, in the key list's order
    // (every Key for KeyMatch::All); returns false, having told the user,
    // when the dictionary could not be read.
    bool listKeys(KeyMatch match, const QString &term = QString());
    bool listIsEmpty() const;
    // The Key of the key list's selected entry, if one is selected.
    std::optional<QString> selectedKey() const;
    // What follows a search in the local modes: not found, or, when the
    // search text is a web address, the pane goes there.
    void finishSearch();
    // Display from the point where the selected entry is taken.
    void displaySelected();
    // Tells the user why the dictionary could not be read, if it could not;
    // returns whether it did.
    bool reportProblem(const DictionaryStatus &status);
    void askForTerm();
    void reportNotFound();
    // Shows the web-search window in front; anew when again is set.
    void showWebSearch(bool again);
    // The term pages in front again, wherever the web mode left them.
    void showTermPages();
    void connectWaysBack();
    // The page Display shows for a text, and the record of the term it
    // names (if any).
    static QString displayedPage(const QString &text, const std::optional<DictionaryRecord> &record);
    // The browser the user sees: the web-search window's while it is open,
    // otherwise the pane's. The toolbar drives it.
    QWebEngineView *visibleView() const;

    QWidget *m_topBand = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_guide = nullptr;
    QWidget *m_leftPane = nullptr;
    QLabel *m_searchLabel = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QPushButton *m_search = nullptr;
    QRadioButton *m_exactOption = nullptr;
    QRadioButton *m_wildCardOption = nullptr;
    QRadioButton *m_webOption = nullptr;
    QTreeView *m_keyList = nullptr;
    KeyListModel *m_keys = nullptr;
    QPushButton *m_display = nullptr;
    QToolBar *m_toolBar = nullptr;
    QWidget *m_bottomBand = nullptr;
    QLabel *m_cobrand = nullptr;
    QLabel *m_fullBrand = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_exit = nullptr;
    QMdiArea *m_clientArea = nullptr;

    DictionaryStore m_dictionary;
    QString m_pendingPage;
    QPointer<QWidget> m_firstWindow;
    DictionaryPane *m_pane = nullptr;
    QMdiSubWindow *m_paneWindow = nullptr;
    QPointer<QMdiSubWindow> m_webSearchWindow;
};

} // namespace velor
