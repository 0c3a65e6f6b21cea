// The fee-inclusive offering ranked by its weighted impact factor, with the
// sum of the listed factors.
#include "tools/zTestModuleForStuff.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "tools/ToolsParts.h"

#include <string>

namespace zTestModuleForStuff {
namespace {

namespace PV = PublicVariables;
using RankingTaskList::QendraarrayRanked;
using namespace Spreadsheet;

constexpr int ImpactFactorColumn = 24;

// A ranked item of the fee-inclusive offering: named, no asterisk anywhere.
bool Listed(int row)
{
    const std::string name = QendraarrayRanked(row, 0).toString();
    return !name.empty() && name.find('*') == std::string::npos;
}

}  // namespace

std::unique_ptr<Workbook> ExportFeeInclusiveHRBIF()
{
    RankingTaskList::RankTaskList(false);
    WorkbookFrame::Run run(ToolsParts::ShownSettings());
    double sum = 0;
    std::unique_ptr<Workbook> book;
    if (run.Start()) {
        Worksheet& sheet = run.ReportSheet();
        run.Do([&] { sheet.Range("A1").SetValue("Offering Item"); });
        run.Do([&] { sheet.Range("B1").SetValue("HRBIF"); });
        int sheetRow = 2;
        for (int row = 1; row <= PV::LastProfileRow; ++row) {
            if (!Listed(row))
                continue;
            const double factor = QendraarrayRanked(row, ImpactFactorColumn).toNumber();
            run.Do([&] { sheet.Cells(sheetRow, 1).SetValue(QendraarrayRanked(row, 0)); });
            run.Do([&] { sheet.Cells(sheetRow, 2).SetValue(Variant(factor)); });
            if (!QendraarrayRanked(row, 1).toString().empty())
                run.Do([&] { sheet.Cells(sheetRow, 3).SetValue("y"); });
            sum += factor;
            ++sheetRow;
        }
        book = run.Finish();
        if (book)
            Dialogs::MsgBox(Numbers::NumberToText(sum), Dialogs::vbOKOnly);
    }
    // The weighted order was this command's own: a list ranked by number
    // gets its order back, so later screens and reports see what the
    // preference says.
    if (PV::CreateImpactSheets == 1)
        RankingTaskList::RankTaskList(true);
    return book;
}

}  // namespace zTestModuleForStuff
