#pragma once

#include "platform/forms/Controls.h"

#include <QFont>

#include <optional>
#include <string>

class FormCheckBox;
class FormShape;
class QPushButton;
class QWidget;

// The one way the forms make their small controls: a named label, image,
// frame, filled shape, check box or command button, with its look and its
// place in twips. Properties are applied in the order the old controls took
// them: an auto-size label takes its text's size once it is placed, so a
// wrapping one grows downwards from its placed width.

// Where a control stands, in twips from its container's top-left corner. A
// place without a size (0 by 0) moves the control and leaves its size alone.
struct TwipsPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct LabelLook {
    std::optional<QFont> font = std::nullopt;  // nothing: the container's font
    std::string caption = {};
    int backStyle = FormControl::Transparent;
    bool wordWrap = false;
    bool autoSize = false;
};

// A label that its form places later.
FormLabel* NewLabel(QWidget* parent, const std::string& name, const LabelLook& look);
FormLabel* NewLabel(QWidget* parent, const std::string& name, const TwipsPlace& place, const LabelLook& look);

// A picture control that stretches its picture to its place, or takes the
// picture's size.
FormImage* NewImage(QWidget* parent, const std::string& name, const TwipsPlace& place, bool stretch = true);

// A frame without a border; filled in `backColor` when one is given.
FormFrame* NewFrame(QWidget* parent, const std::string& name, const TwipsPlace& place,
                    std::optional<long> backColor = std::nullopt);

// A solid rectangle in `fillColor`, with a solid border in `borderColor`
// or none.
FormShape* NewFilledShape(QWidget* parent, const std::string& name, const TwipsPlace& place, long fillColor,
                          std::optional<long> borderColor = std::nullopt);

FormCheckBox* NewCheckBox(QWidget* parent, const std::string& name, const TwipsPlace& place, const QFont& font,
                          const std::string& caption);

// A command button; with `wrapCaption` a caption that does not fit goes on
// over further lines, as the old buttons' captions did.
QPushButton* NewButton(QWidget* parent, const std::string& name, const TwipsPlace& place, const QFont& font,
                       const std::string& caption, bool wrapCaption = false);
