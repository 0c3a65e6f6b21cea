// The raw exports of the shared arrays: one array chosen by number, and the
// profile with each item's time assumptions beside it.
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "tools/HiddenTools.h"
#include "tools/ToolsParts.h"
#include "tools/zTestModuleForStuff.h"

#include <string>

namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using WorkbookFrame::Run;

// The time assumptions go to the sheet columns 45 (AS) to 63: TimeArray
// column j to sheet column 44 + j.
constexpr int LastTimeColumn = 19;
constexpr int TimeColumnOffset = 44;

}  // namespace

namespace zTestModuleForStuff {

std::unique_ptr<Workbook> ExportSelectedArray()
{
    const std::string answer =
        Dialogs::InputBox("1=Qendraarray, 2=QendraarrayRanked, 3=TimeArray, 4=HRVMarray, 5=TacticsArrayAndStartStopNumbers",
                          {}, "1");
    // Cancel, and an answer that is no number, end the command; any other
    // number than 1 to 5 leaves the new workbook empty.
    const std::optional<double> number = Numbers::ParseNumber(answer);
    if (!number)
        return nullptr;
    Run run(ToolsParts::ShownSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    run.Do([&] {
        if (*number == 1)
            ToolsParts::WriteGrid(sheet, PV::Qendraarray);
        else if (*number == 2)
            ToolsParts::WriteGrid(sheet, RankingTaskList::QendraarrayRanked);
        else if (*number == 3)
            ToolsParts::WriteGrid(sheet, PV::TimeArray);
        else if (*number == 4)
            ToolsParts::WriteGrid(sheet, PV::HRVMarray);
        else if (*number == 5)
            ToolsParts::WriteGrid(sheet, PV::TacticsArrayAndStartStopNumbers);
    });
    return run.Finish();
}

}  // namespace zTestModuleForStuff

namespace HiddenTools {

std::unique_ptr<Workbook> ExportValueAndTimeArrays()
{
    if (Dialogs::MsgBox("this takes a few moments.  continue?", Dialogs::vbYesNo) != Dialogs::vbYes)
        return nullptr;
    Run run(ToolsParts::ShownSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    run.Do([&] { ToolsParts::WriteGrid(sheet, PV::Qendraarray); });
    // Row 1 is the profile row, which has no time assumptions.
    for (int row = 2; row <= PV::ProfileRows; ++row) {
        int task = 0;
        run.Do([&] {
            const Variant name = sheet.Cells(row, 1).Value();
            if (name.isText() && !name.text().empty())
                task = ToolsParts::TimeRowNamed(name.text());
        });
        if (task == 0)
            continue;
        for (int column = 1; column <= LastTimeColumn; ++column)
            run.Do([&] { sheet.Cells(row, TimeColumnOffset + column).SetValue(PV::TimeArray(task, column)); });
    }
    auto book = run.Finish();
    if (book)
        Dialogs::MsgBox("done", Dialogs::vbOKOnly);
    return book;
}

}  // namespace HiddenTools
