#pragma once

#include <QSize>

class QAbstractButton;
class QMainWindow;
class QWidget;

namespace velor
{

// Keeps a top-level window whole and usable on the screen it is shown on.
// Each time the window is shown:
//  - every container given to holdWrappedText() is made at least as large as
//    its content needs at its minimum width, word-wrapped labels included, so
//    that no field is ever squeezed below its own minimum size;
//  - the first time, the window takes its preferred size (its size hint when
//    none is given), but no more than the screen's available area;
//  - the window is moved so that its frame lies on that area, centred the
//    first time; once the window system tells the real frame (a window
//    manager's title bar can be taller than guessed), the window is fitted
//    again with it;
//  - the keyboard focus is shown from the start (the focus frame of the
//    control that has it), not only after the first Tab.
void keepOnScreen(QWidget *window, QSize preferred = QSize());

// The next time the window is shown, it is centred on over (another window,
// or a control in one), as far as the screen allows.
void centreOver(QWidget *window, QWidget *over);

// Registers a container of the window (the window itself, or its central
// widget) whose layout holds word-wrapped text; see keepOnScreen(). The
// container is never narrower than its layout needs, nor than the given
// number of average characters of its font.
void holdWrappedText(QWidget *container, int minimumCharacters = 0);

// Makes the main window's central widget one that scrolls, and returns the
// widget to put its content in: the window opens as large as the content
// asks, and on a screen too small for it (a short laptop screen at a large
// scale) the content scrolls instead of running off the screen.
QWidget *scrollingCentralWidget(QMainWindow *window);

// Enter (or the keypad's Enter) pressed in the window and left alone by the
// control that has the focus clicks button, as in a dialog: a focused button
// takes Enter for itself.
void acceptEnter(QWidget *window, QAbstractButton *button);

// Enter (or the keypad's Enter) on a focused push button of the window
// presses it, as Space does: in a dialog that is so already, in a main
// window only once this is called (after its buttons are made).
void enterPressesButtons(QWidget *window);

} // namespace velor
