/*
 * Gives an existing push button a flat coloured face through an event filter, so the button needs
 * no subclass of its own. SetButtonBackColor converts the colour number, then recolours the filter
 * the button already carries or attaches a new one as its child. The filter answers the button's
 * paint events from then on, drawing edge, caption and focus mark in that order.
 */
#include "platform/forms/ButtonBackColor.h"

#include "platform/forms/Colors.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace {

// Paints the button in place of its style, which would shade the face.
class FlatFace : public QObject {
public:
    FlatFace(QPushButton* button, const QColor& color) : QObject(button), color_(color)
    {
        setObjectName(Name);
        button->installEventFilter(this);
    }
    void SetColor(const QColor& color) { color_ = color; }

    static constexpr const char* Name = "FlatFace";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true keeps the paint event from the button, so its own paintEvent does not
        // run, not even a subclass's override.
        if (event->type() != QEvent::Paint)
            return false;
        Paint(*static_cast<QPushButton*>(watched));
        return true;
    }

private:
    void Paint(QPushButton& button) const
    {
        QPainter painter(&button);
        const QRect whole = button.rect();
        const bool sunken = button.isDown() || button.isChecked();
        const QBrush face(color_);
        qDrawWinButton(&painter, whole, button.palette(), sunken, &face);
        const QPalette::ColorGroup group = button.isEnabled() ? QPalette::Active : QPalette::Disabled;
        painter.setPen(button.palette().color(group, QPalette::ButtonText));
        // An 80 by 24 button gets a 74 by 22 caption area at (3, 1), moved to (4, 2) while sunken.
        QRect caption = whole.adjusted(3, 1, -3, -1);
        if (sunken)
            caption.translate(1, 1);
        painter.drawText(caption, Qt::AlignCenter | Qt::TextWordWrap, button.text());
        if (button.hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(&button);
            focus.rect = whole.adjusted(4, 4, -4, -4);
            focus.backgroundColor = color_;
            button.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &button);
        }
    }

    QColor color_;
};

}  // namespace

void SetButtonBackColor(QPushButton* button, long color)
{
    const QColor shown = Colors::ToQColor(color);
    // The filter is found by its object name alone, so the cast holds only while no other direct
    // child of the button bears that name.
    if (QObject* face = button->findChild<QObject*>(FlatFace::Name, Qt::FindDirectChildrenOnly))
        static_cast<FlatFace*>(face)->SetColor(shown);
    else
        new FlatFace(button, shown);
    button->update();
}
