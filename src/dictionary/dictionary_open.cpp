#include "dictionary_open.h"

#include "dictionary_window.h"
#include "platform/platform.h"

namespace velor
{

void showDictionaryWindow(QWidget *firstWindow)
{
    // The frame fills its key list, then its child window loads and shows
    // the first page.
    auto *frame = new DictionaryWindow(DictionaryStore(mainDictionaryPath()), firstWindow);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
}

} // namespace velor
