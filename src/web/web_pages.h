#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QObject;
class QLabel;
class QMenuBar;
class QWidget;

// The program's ties to the maker's web site: pages by key (or, with no site
// set, the matching pages of the bundled manual), the connection state, the
// update reminder, and the promotional texts that lead to pages.
namespace velor::web
{

// Base address + "/velor-free-doduruzo-ridozovivo/ssd.php?page=" + key.
QString PageAddress(const QString &key);

// Where OpenWebPage took the user.
enum class PageOpened { WebPage, Manual };
// Opens the page with this key for a control: with a maker's site set (a web
// address), the site's page in the user's browser (failures are the
// browser's business); without one, the manual page help-map.tsv gives the
// control (found by its object name and those of the windows around it) in
// the help window.
PageOpened OpenWebPage(const QString &key, const QObject *control = nullptr);
// The same for a control named here, in the windows named (innermost first);
// the help window opens over asking (when given).
PageOpened OpenWebPage(const QString &key, const QStringList &windows, const QString &control,
                       QWidget *asking = nullptr);

// The result of the last connection check; 1 means online. Starts at 0 (a
// program that has not checked takes itself to be offline).
int OnlineState();
void CheckOnline();

// Asks now and then (15 days or more since the last time, either way)
// whether to look for a newer version.
void UpdateReminder(QWidget *parent);

// Makes a menu item open the page with this key.
void connectPage(QAction *action, const QString &key);

// A link (a PageLink) with this object name and text that opens the page
// with this key.
QLabel *pageLabel(QWidget *parent, const QString &objectName, const QString &text, const QString &key);

// The Help menu every window carries: Online Help, Quick Start and Why
// Another Calculator Differs (pages of the bundled manual), Visit Us Online,
// Check for Software Update (its caption differs between windows), About
// Software (left to the window to connect) and Make Money Online, each
// opening its page.
struct HelpMenu {
    QAction *onlineHelp = nullptr;       // "mnuOnline"
    QAction *quickStart = nullptr;       // "mnuQuickStart"
    QAction *otherCalculators = nullptr; // "mnuOtherCalculators"
    QAction *visit = nullptr;            // "mnuVisit"
    QAction *update = nullptr;           // "mnuUpdate" unless named otherwise
    QAction *about = nullptr;            // "mnuAbout"
    QAction *makeMoney = nullptr;        // "mnuMakeMoney"
};
HelpMenu addHelpMenu(QMenuBar *bar, const QString &updateCaption,
                     const QString &updateObjectName = QStringLiteral("mnuUpdate"));

// Promotional texts. The banner of the calculator's windows says
// "Discussion Board" where the dictionary's says "Forum". A banner that is
// not a link gives the site's address instead of "Click here".
QString bannerText(bool discussionBoard, bool link = true);
QString cobrandText();
QString fullBrandText();
// The second banner of the dictionary window and of the web-search window:
// how to use the window (it opens nothing).
QString dictionaryGuideText();
QString webSearchGuideText();

} // namespace velor::web
