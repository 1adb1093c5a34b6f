#pragma once

#include "dictionary_merge.h"

#include <functional>

class QWidget;

namespace velor
{

// File > Update of the dictionary window: asks for an update file, updates
// the dictionary `target` from it (a shipped dictionary through the user's
// copy of it, see writableDictionary()) on a worker thread while the
// progress window shows, then shows the outcome. focusSearchBox runs after
// every message (the window puts the focus back into its search box); it
// may be empty.
void RunDictionaryUpdate(QWidget *parent, const DictionaryStore &target, const std::function<void()> &focusSearchBox);

} // namespace velor
