#pragma once

class QWidget;

namespace velor
{

// Opens the numerology dictionary (its frame and child window), from the
// module that holds it and the web engine it embeds, loaded on first use.
// firstWindow is the start-up window, which the dictionary's Back shows
// again; it is shown again at once, after a message, if the module cannot
// be loaded.
void openDictionary(QWidget *firstWindow);

} // namespace velor
