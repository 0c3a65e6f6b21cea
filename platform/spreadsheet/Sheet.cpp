/*
 * Passes the sheet operations that concern the whole workbook on to the owning workbook, and turns
 * a sheet into its concrete kind after checking which one it is.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"


namespace Spreadsheet {

using namespace ModelInternals;

// ------------------------------------------------------------------ Sheet

void Sheet::SetName(const std::string& name)
{
    workbook_->rename(*this, name);
}

int Sheet::Index() const
{
    return workbook_->indexOf(*this) + 1;
}

void Sheet::Activate()
{
    workbook_->active_ = this;
}

Worksheet& Sheet::AsWorksheet()
{
    // static_cast checks nothing at run time, so the flag is tested first.
    if (chart_)
        throw AutomationError("\"" + name_ + "\" is a chart sheet");
    return static_cast<Worksheet&>(*this);
}

ChartSheet& Sheet::AsChart()
{
    if (!chart_)
        throw AutomationError("\"" + name_ + "\" is not a chart sheet");
    return static_cast<ChartSheet&>(*this);
}

}  // namespace Spreadsheet
