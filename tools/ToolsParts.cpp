/*
 * Supplies the settings for workbooks that are only shown, and a top-down search that finds a
 * task's time row by name.
 */
#include "tools/ToolsParts.h"

#include "core/PublicVariables.h"

namespace ToolsParts {

WorkbookFrame::GeneratorSettings ShownSettings()
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Staged;
    s.save = WorkbookFrame::SaveMode::ShowOnly;
    s.look.reportFont = WorkbookFrame::ReportFont::None;
    s.look.gridlinesOff = false;
    return s;
}

int TimeRowNamed(const std::string& name)
{
    namespace PV = PublicVariables;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (PV::TimeArray(row, 0).isText() && PV::TimeArray(row, 0).text() == name)
            return row;
    // Row 0 is not searched, so 0 is free to mean no match.
    return 0;
}

}  // namespace ToolsParts
