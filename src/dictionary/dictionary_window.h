#pragma once

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace velor
{

class DictionaryTable;
class frmMainDict;

namespace web
{
class frmBrowser;
}

// The numerology dictionary's frame: the search box, the three search modes
// and the key list on the left, the toolbar driving the browser pane, and the
// client area that holds the child window frmMainDict (or, in the web mode,
// the web-search window frmBrowser in front of it).
class MDI : public QMainWindow
{
    Q_OBJECT
public:
    // firstWindow: the start-up window, which Back shows again.
    explicit MDI(QWidget *firstWindow = nullptr, QWidget *parent = nullptr);
    ~MDI() override;

    QWidget *picTop = nullptr;
    QLabel *Label61 = nullptr;
    QLabel *Label62 = nullptr;
    QWidget *picLeft = nullptr;
    QLabel *lblKey = nullptr;
    QLineEdit *txtKey = nullptr;
    QPushButton *cmdSearch = nullptr;
    QRadioButton *optExact = nullptr;
    QRadioButton *optWildCard = nullptr;
    QRadioButton *optGoogle = nullptr;
    QTreeWidget *lstKeys = nullptr;
    QPushButton *cmdDisplay = nullptr;
    QToolBar *TB = nullptr;
    QWidget *picBottom = nullptr;
    QLabel *lblCobrand = nullptr;
    QLabel *lblFullBrand = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdExit = nullptr;
    QMdiArea *mdiArea = nullptr;

    QAction *mnuBack = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdateCheck = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuMakeMoney = nullptr;

    // The address the child window goes to when it loads; also the working
    // text of the display and of the wildcard search.
    QString PendingPage;

    // The child window with the browser pane.
    frmMainDict *mainDict() const { return m_mainDict; }
    // The web-search window while it is open, otherwise null.
    web::frmBrowser *browser() const;

    void txtKey_Change();
    void txtKey_KeyPress();
    void cmdSearch_Click();
    void cmdDisplay_Click();
    void lstKeys_Click(QTreeWidgetItem *item);
    void lstKeys_DblClick();
    void TB_ButtonClick(QAction *button);
    void cmdBack_Click();
    void cmdExit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLeftPane();
    void buildBands();
    void buildMenus();
    void buildToolBar();

    void MDI_Load();
    // The key list shows every Key of the table, in table order.
    void listAll(const DictionaryTable &table);
    void addKey(const QString &key);
    bool listIsEmpty() const;
    void searchExact(const QString &term, const DictionaryTable &table);
    void searchWildCard(const QString &term, const DictionaryTable &table);
    // What follows a search in the local modes: not found, or the pane goes
    // to the search text.
    void finishSearch();
    // Display from the point where the selected entry is taken.
    void displaySelected();
    void askForTerm();
    void reportNotFound();
    // Shows the web-search window in front; anew when again is set.
    void showBrowser(bool again);

    QPointer<QWidget> m_firstWindow;
    frmMainDict *m_mainDict = nullptr;
    QMdiSubWindow *m_mainDictWindow = nullptr;
    QPointer<QMdiSubWindow> m_browserWindow;
};

} // namespace velor
