#pragma once

class QWidget;

namespace velor
{

// Opens the numerology dictionary's window on the dictionary the program
// uses. firstWindow is the start-up window, which the dictionary's Back
// shows again. The window lives until Back or Exit closes it.
void showDictionaryWindow(QWidget *firstWindow);

} // namespace velor
