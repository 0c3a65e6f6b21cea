#pragma once

#include <Qt>

#include <functional>

class QMouseEvent;
class QWidget;

// The old toolkit's mouse and key codes, made from Qt's events in one place
// so that every control passes the same values to its handlers.
namespace Input {

// Mouse buttons, as a bit set for moves.
enum Button : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
// The shift state, a bit set.
enum Shift : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The code of the one button that went down or up (0 for any other button).
int ButtonCode(Qt::MouseButton button);
// The buttons held, as a bit set.
int ButtonCodes(Qt::MouseButtons buttons);
int ShiftCode(Qt::KeyboardModifiers modifiers);

// The old key code of a Qt key: letters 65-90, digits 48-57, space 32,
// Return 13, Escape 27, Left 37, Up 38, Right 39, Down 40, F1 112 and so on;
// 0 for a key without one.
int KeyCode(int qtKey);

// What a mouse handler receives; x and y in twips from the control's
// top-left corner.
struct MouseArgs {
    int button = 0;  // down and up: the button; move: the buttons held
    int shift = 0;
    double x = 0;
    double y = 0;
};

// A press or release (the button that changed) or a move (the buttons held).
MouseArgs PressArgs(const QMouseEvent& event);
MouseArgs MoveArgs(const QMouseEvent& event);

using MouseHandler = std::function<void(const MouseArgs&)>;

// Hooks the old mouse events onto any widget (a text box, a list, a button)
// without subclassing it. The widget still handles the event itself. The
// second press of a double-click raises no MouseDown, as with the old
// toolkit. OnMouseMove turns mouse tracking on, so moves without a button
// held are reported too. A list or another scrolling control gets its mouse
// events on its viewport(): hook that.
void OnMouseDown(QWidget* widget, MouseHandler handler);
void OnMouseUp(QWidget* widget, MouseHandler handler);
void OnMouseMove(QWidget* widget, MouseHandler handler);

}  // namespace Input
