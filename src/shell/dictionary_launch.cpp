#include "dictionary_launch.h"

#include "dictionary/dictionary_window.h"
#include "platform/platform.h"

namespace velor
{

void openDictionary(QWidget *firstWindow)
{
    // The frame fills its key list, then its child window loads and shows
    // the first page. It lives until Back or Exit closes it.
    auto *frame = new DictionaryWindow(DictionaryStore(mainDictionaryPath()), firstWindow);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
}

} // namespace velor
