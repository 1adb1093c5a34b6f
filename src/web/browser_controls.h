#pragma once

class QLabel;
class QToolBar;
class QWidget;

// Controls the two browser windows share.
namespace velor::web
{

// Adds the six browser buttons, in order Back, Forward, Stop, Refresh, Home
// and Search; each action's object name and data is its key.
void addBrowserButtons(QToolBar *toolBar);

// The notice shown in place of a browser pane while offline (object name
// lblCaption), hidden until needed.
QLabel *offlineNotice(QWidget *parent);

} // namespace velor::web
