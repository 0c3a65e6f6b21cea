/*
 * Reads and changes the view settings stored in the active worksheet. Each call asks the workbook
 * for the active sheet anew, so one Window follows a change of sheet. On a chart sheet the getters
 * give fixed answers and the setters change nothing.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"


namespace Spreadsheet {

using namespace ModelInternals;

// ----------------------------------------------------------------- Window

Worksheet* Window::sheet() const
{
    Sheet& s = workbook_->ActiveSheet();
    return s.IsChart() ? nullptr : &static_cast<Worksheet&>(s);
}

bool Window::DisplayGridlines() const
{
    const Worksheet* s = sheet();
    return s ? s->gridlines_ : false;
}

void Window::SetDisplayGridlines(bool on)
{
    if (Worksheet* s = sheet())
        s->gridlines_ = on;
}

int Window::Zoom() const
{
    const Worksheet* s = sheet();
    return s ? s->windowZoom_ : 100;
}

void Window::SetZoom(int percent)
{
    // The range is checked first, so a bad percentage throws on a chart sheet too.
    if (percent < 10 || percent > 400)
        throw AutomationError("Unable to set the Zoom property");
    if (Worksheet* s = sheet())
        s->windowZoom_ = percent;
}

void Window::SetFreezePanes(bool on)
{
    Worksheet* s = sheet();
    if (!s)
        return;
    // The pair is the first cell that is not frozen: with B3 selected it is (3, 2), which freezes
    // rows 1 and 2 and column A. At A1 nothing lies above or to the left, so the panes are
    // cleared.
    if (!on || (s->selection_.row1 == 1 && s->selection_.column1 == 1))
        s->frozen_.reset();
    else
        s->frozen_ = std::make_pair(s->selection_.row1, s->selection_.column1);
}

bool Window::FreezePanes() const
{
    const Worksheet* s = sheet();
    return s && s->frozen_.has_value();
}

}  // namespace Spreadsheet
