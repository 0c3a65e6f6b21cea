/*
 * Builds the forms' small controls, each made under its parent, named, given its look and then
 * placed in twips. Both label makers go through MakeLabel, which takes a null place when the form
 * will position the label later. Place decides whether a control is only moved or also sized.
 * Apart from the label's auto-size, the place is the last thing applied, so the look is already
 * set when the control gets its geometry.
 */
#include "platform/forms/ControlFactory.h"

#include "platform/forms/CheckControls.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

void Place(QWidget* widget, const TwipsPlace& place)
{
    // Both sizes must be 0 for a bare move: a place of 0 by 240 still sets the size, with a width
    // of 0.
    if (place.width == 0 && place.height == 0)
        Twips::Move(widget, place.left, place.top);
    else
        Twips::Move(widget, place.left, place.top, place.width, place.height);
}

FormLabel* MakeLabel(QWidget* parent, const std::string& name, const TwipsPlace* place, const LabelLook& look)
{
    auto* label = new FormLabel(look.caption, parent);
    label->setObjectName(QString::fromStdString(name));
    // Without a font of its own the label is left alone here, so it goes on following its parent's
    // font.
    if (look.font)
        label->setFont(*look.font);
    label->SetBackStyle(look.backStyle);
    label->SetWordWrap(look.wordWrap);
    if (place)
        Place(label, *place);
    // Font, caption and wrapping have to be in before this too, because the size taken from the
    // text depends on them.
    label->SetAutoSize(look.autoSize);
    return label;
}

// Draws the caption itself, wrapped at the button's width ("Omit Checked
// Items" on two lines).
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        // Only the style option's copy of the caption is emptied, so the style draws the button
        // without text while text() still returns the full caption.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        // The margins leave a button 80 pixels wide 74 for the caption, and lines break at that
        // width. The area does not depend on whether the button is pressed, so the caption stays
        // put.
        painter.drawText(rect().adjusted(3, 1, -3, -1), Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
};

}  // namespace

FormLabel* NewLabel(QWidget* parent, const std::string& name, const LabelLook& look)
{
    return MakeLabel(parent, name, nullptr, look);
}

FormLabel* NewLabel(QWidget* parent, const std::string& name, const TwipsPlace& place, const LabelLook& look)
{
    return MakeLabel(parent, name, &place, look);
}

FormImage* NewImage(QWidget* parent, const std::string& name, const TwipsPlace& place, bool stretch)
{
    auto* image = new FormImage(parent);
    image->setObjectName(QString::fromStdString(name));
    image->SetStretch(stretch);
    Place(image, place);
    return image;
}

FormFrame* NewFrame(QWidget* parent, const std::string& name, const TwipsPlace& place, std::optional<long> backColor)
{
    auto* frame = new FormFrame(parent);
    frame->setObjectName(QString::fromStdString(name));
    frame->SetBorderStyle(FormControl::NoBorder);
    // Tested for presence and not for zero, because 0 is a colour of its own, black.
    if (backColor)
        frame->SetBackColor(*backColor);
    Place(frame, place);
    return frame;
}

FormShape* NewFilledShape(QWidget* parent, const std::string& name, const TwipsPlace& place, long fillColor,
                          std::optional<long> borderColor)
{
    auto* shape = new FormShape(parent);
    shape->setObjectName(QString::fromStdString(name));
    shape->SetFillStyle(FormShape::vbFSSolid);
    shape->SetFillColor(fillColor);
    // A missing border colour switches the border off through its style, so a border colour of 0
    // still draws a black one.
    shape->SetBorderStyle(borderColor ? vbBSSolid : vbTransparent);
    if (borderColor)
        shape->SetBorderColor(*borderColor);
    Place(shape, place);
    return shape;
}

FormCheckBox* NewCheckBox(QWidget* parent, const std::string& name, const TwipsPlace& place, const QFont& font,
                          const std::string& caption)
{
    auto* box = new FormCheckBox(caption, parent);
    box->setObjectName(QString::fromStdString(name));
    box->setFont(font);
    Place(box, place);
    return box;
}

QPushButton* NewButton(QWidget* parent, const std::string& name, const TwipsPlace& place, const QFont& font,
                       const std::string& caption, bool wrapCaption)
{
    const QString text = QString::fromStdString(caption);
    // The choice is made once, at creation: the caller gets a plain QPushButton pointer either
    // way, and a later setText keeps the same wrapping behaviour.
    QPushButton* button = wrapCaption ? new WrappingButton(text, parent) : new QPushButton(text, parent);
    button->setObjectName(QString::fromStdString(name));
    button->setFont(font);
    Place(button, place);
    return button;
}
