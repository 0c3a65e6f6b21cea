/*
 * Turns Qt mouse events and key numbers into the old toolkit's codes and carries mouse events to
 * handlers. OnMouseDown, OnMouseUp and OnMouseMove each attach a MouseHook to a widget; the hook
 * picks out one event type, has PressArgs or MoveArgs build the values, and calls the handler
 * before the widget sees the event. The hooks belong to their widgets, so callers keep nothing.
 */
#include "platform/forms/InputCodes.h"

#include "platform/forms/Twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace Input {
namespace {

// An event filter for one event type. It is a child of the widget it watches, so Qt deletes it
// with the widget and the handler can be called as long as the widget lives.
class MouseHook : public QObject {
public:
    MouseHook(QWidget* widget, QEvent::Type type, MouseHandler handler)
        : QObject(widget), type_(type), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type_ && handler_) {
            // The cast holds because hooks are made only for press, release and move, which all
            // arrive as QMouseEvent.
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            handler_(type_ == QEvent::MouseMove ? MoveArgs(mouse) : PressArgs(mouse));
        }
        // The base returns false, which lets the event go on to the widget.
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    MouseHandler handler_;
};

}  // namespace

int ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

int ButtonCodes(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= vbLeftButton;
    if (buttons & Qt::RightButton)
        code |= vbRightButton;
    if (buttons & Qt::MiddleButton)
        code |= vbMiddleButton;
    // Left and right held together give 1 | 2 = 3.
    return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        code |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        code |= vbAltMask;
    return code;
}

int KeyCode(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
        qtKey == Qt::Key_Space)
        return qtKey;  // Qt uses the same codes here
    // F1 to F16 run on from 112, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    // Shift+Tab reaches Qt programs as Key_Backtab, yet it is the same key.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

MouseArgs PressArgs(const QMouseEvent& event)
{
    const QPointF p = event.position();
    return {ButtonCode(event.button()), ShiftCode(event.modifiers()), p.x() * Twips::PerPixel,
            p.y() * Twips::PerPixel};
}

MouseArgs MoveArgs(const QMouseEvent& event)
{
    const QPointF p = event.position();
    // In a move, button() is NoButton, so the held set is read instead.
    return {ButtonCodes(event.buttons()), ShiftCode(event.modifiers()), p.x() * Twips::PerPixel,
            p.y() * Twips::PerPixel};
}

void OnMouseDown(QWidget* widget, MouseHandler handler)
{
    new MouseHook(widget, QEvent::MouseButtonPress, std::move(handler));
}

void OnMouseUp(QWidget* widget, MouseHandler handler)
{
    new MouseHook(widget, QEvent::MouseButtonRelease, std::move(handler));
}

void OnMouseMove(QWidget* widget, MouseHandler handler)
{
    widget->setMouseTracking(true);
    new MouseHook(widget, QEvent::MouseMove, std::move(handler));
}

}  // namespace Input
