#include "dictionary_launch.h"

#include "dictionary/MDI.h"

namespace velor
{

void openDictionary(QWidget *firstWindow)
{
    // The frame fills its key list, then its child window loads and shows
    // the first page. It lives until Back or Exit closes it.
    auto *frame = new MDI(firstWindow);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
}

} // namespace velor
