#pragma once

class QMenu;

namespace velor
{

// Adds Language to a menu: the system's language and each language the
// program has its words in, the one the setting Language names checked.
// Choosing one keeps it in the setting and says that it takes effect when
// the program is started again. The submenu is "mnuLanguage"; its items are
// "mnuLanguageSystem" and "mnuLanguage_<language>" ("mnuLanguage_es").
QMenu *addLanguageMenu(QMenu *menu);

} // namespace velor
