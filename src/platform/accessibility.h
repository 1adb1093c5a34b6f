#pragma once

#include <QAccessible>

class QWidget;

// What screen readers are told of the windows, where Qt's own accessible
// interfaces tell too little.
namespace velor
{

// The role the widget is announced with (a window, a chart), in place of the
// bare "filler" Qt gives a plain widget. Call it before the widget is shown
// and before its accessible name is set (either makes its interface).
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// Makes every drop-down list say its accessible name (as set, or as its
// label gives it) as its name, and its current text as its value: on Linux
// Qt tells its current text ("January") as its name. Called by the windows
// that have drop-down lists; once is enough, more does no harm.
void nameDropDownLists();

} // namespace velor
