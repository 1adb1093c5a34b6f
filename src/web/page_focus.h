#pragma once

class QWebEngineView;

namespace velor::web
{

// Makes the keyboard leave a browser pane as it leaves any other control,
// instead of going round the page's links for ever: Tab and Shift+Tab move
// through the page's links and fields, and past the last (or before the
// first) on to the next (or previous) control of the window; F6 and
// Shift+F6 leave the pane at once.
void letKeyboardLeave(QWebEngineView *view);

} // namespace velor::web
