#pragma once

#include <QString>

class QAction;
class QLabel;
class QWidget;

// The program's ties to the maker's web site: pages by key, the connection
// state, the update reminder, and the promotional texts that lead to pages.
namespace velor::web {

// Base address + "/velor-free-doduruzo-ridozovivo/ssd.php?page=" + key.
QString PageAddress(const QString &key);
// Opens the page in the user's browser; failures are the browser's business.
void OpenWebPage(const QString &key);

// The result of the last connection check; 1 means online. Starts at 0.
int OnlineState();
void CheckOnline();

// Asks now and then (15 days or more since the last time, either way)
// whether to look for a newer version.
void UpdateReminder(QWidget *parent);

// Makes a menu item or a label open the page with this key.
void connectPage(QAction *action, const QString &key);
void connectPage(QLabel *label, const QString &key);

// Promotional texts. The banner of the calculator's windows says
// "Discussion Board" where the dictionary's says "Forum".
QString bannerText(bool discussionBoard);
QString cobrandText();
QString fullBrandText();

} // namespace velor::web
