#pragma once

// Records the caption a label shows at each of its paints, for tests of what
// reaches the screen.

#include "platform/forms/Controls.h"

#include <QEvent>
#include <QObject>

#include <string>
#include <vector>

class PaintedCaptions : public QObject {
public:
    explicit PaintedCaptions(FormLabel* label) : label_(label) { label->installEventFilter(this); }
    std::vector<std::string> captions;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == label_ && event->type() == QEvent::Paint)
            captions.push_back(label_->Caption());
        return false;
    }

private:
    FormLabel* label_;
};
