// The dictionary window as a module of the desktop program, loaded the first
// time the dictionary is opened: the web engine it embeds is then loaded and
// started only by those who use the dictionary, and the first window, the
// calculator and its reports start without it.
//
// The program exports its own symbols, so the module's calls into the
// platform services, the settings and the rest reach the program's own
// copies of them.

#include "dictionary_module.h"

#include "dictionary_open.h"
#include "web/page_scheme.h"

extern "C" Q_DECL_EXPORT void velor_open_dictionary(QWidget *firstWindow)
{
    // The web engine learns Velor's own page scheme before its first page.
    static const bool registered = [] {
        velor::web::registerPageScheme();
        return true;
    }();
    Q_UNUSED(registered);
    velor::showDictionaryWindow(firstWindow);
}
