#pragma once

#include "core/ClientDataFileTestSupport.h"
#include "core/PublicVariables.h"
#include "home/frmHome.h"
#include "survey/frmSurvey.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

// Starting the home form as the start-up does, with the switches of a preset
// or changed ones.
namespace HomeTestSupport {

// The survey form's load (which loads the home form) over the catalogue of
// the preset, after `switches` changed the edition switches.
inline frmHome& LoadHome(EditionPreset preset, const std::function<void()>& switches = {})
{
    DataFileTestSupport::PrepareCatalogue(preset);
    if (switches) {
        switches();
        PublicVariables::RunIdentityChain();
        PublicVariables::SetEditionDerivedValues();
    }
    PublicVariables::Qendraarray.clear();
    frmSurvey::instance();
    return frmHome::instance();
}

// The pointer moving over a control (its centre, or for a form's inner
// area a point where no control lies), no button held.
inline void Hover(QWidget* widget)
{
    QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    if (widget->childAt(at.toPoint()))
        for (int y = widget->height() - 1; y > 0; y -= 7)
            for (int x = widget->width() - 1; x > 0; x -= 7)
                if (!widget->childAt(x, y))
                    at = QPointF(x, y), y = x = 0;
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace HomeTestSupport
