#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace velor
{

// Opens the numerology dictionary (its frame and child window), from the
// module that holds it and the web engine it embeds, loaded on first use.
// returnTo is the window the dictionary's Back shows again (the first
// window, or the reading form it was opened from). When the browser engine
// cannot start or the module cannot be loaded, says why instead, over
// returnTo, and shows returnTo again: the rest of the program goes on.
void openDictionary(QWidget *returnTo);

// Why the browser engine the dictionary shows its pages with cannot start
// in this process, or nothing when it can. The engine ends the whole
// process, without a word, when it starts as root with its sandbox on, or
// without its helper program: this is checked before it starts.
std::optional<QString> browserEngineProblem();

} // namespace velor
