#pragma once

class QWidget;

namespace velor
{

// Opens the numerology dictionary (its frame and child window). firstWindow
// is the start-up window, which the dictionary's Back shows again.
void openDictionary(QWidget *firstWindow);

} // namespace velor
