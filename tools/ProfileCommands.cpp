// The hidden tools that change the client profile in memory: ticking every
// item as done with administrative time, and proposing the best-ranked new
// items of one impact area. Neither saves; the exit's change detection
// offers the changes for saving.
#include "tools/HiddenTools.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/forms/Controls.h"

#include <optional>
#include <string>

namespace HiddenTools {
namespace {

namespace PV = PublicVariables;
using PV::Qendraarray;
using RankingTaskList::QendraarrayRanked;

// The numbering and the count reach only as far as the catalogue's pages.
constexpr int LastNumberedRow = 450;
constexpr int CommentColumn = 6;
const char* const ProposedMark = "proposed initiative";

const char* const OptimizerPrompt = "Database Impact Column?\n"
                                    "\n"
                                    "13=Biz Protection\n"
                                    "15=Long Term Cost Cntmnt\n"
                                    "16=Turnover\n"
                                    "17=Talent Attraction\n"
                                    "18=Employee Productivity\n"
                                    "\n"
                                    "33=Recruiting\n"
                                    "34=Hiring\n"
                                    "35=Compensation\n"
                                    "36=Benefits\n"
                                    "37=Payroll\n"
                                    "38=Perf Mgmt\n"
                                    "39=Wkplc Liability Mgmt\n"
                                    "40=WC Safety\n"
                                    "41=Compliance\n"
                                    "42=Records HRIS\n"
                                    "43=Separation";

bool Named(const Variant& cell)
{
    return !cell.toString().empty();
}

// Marks the qualifying ranked rows in impact order until the maximum is
// reached; a maximum of 0 or below is never reached.
void SelectInImpactOrder(int column, int16_t maximum)
{
    if (column <= 0)
        return;  // column 0 holds the names, never a flag
    int marked = 0;
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        if (!Named(QendraarrayRanked(row, 0)))
            continue;
        if (PV::IsTicked(QendraarrayRanked(row, 1)) || !PV::IsFlagged(QendraarrayRanked(row, column)))
            continue;
        QendraarrayRanked(row, CommentColumn) = Variant(ProposedMark);
        if (++marked == maximum)
            return;
    }
}

// Every proposed mark of the ranked list reaches the catalogue items whose
// names occur in the ranked entry (its name and impact counts).
void CarryMarksToProfile()
{
    const Variant mark(ProposedMark);
    for (int ranked = 1; ranked <= PV::LastProfileRow; ++ranked) {
        const std::string entry = QendraarrayRanked(ranked, 0).toString();
        if (entry.empty() || QendraarrayRanked(ranked, CommentColumn) != mark)
            continue;
        for (int row = 1; row <= PV::LastProfileRow; ++row) {
            const std::string name = Qendraarray(row, 0).toString();
            if (!name.empty() && entry.find(name) != std::string::npos)
                Qendraarray(row, CommentColumn) = mark;
        }
    }
}

}  // namespace

void CheckAllAdmin()
{
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (Named(Qendraarray(row, 0))) {
            Qendraarray(row, 1) = Variant(PV::Tick);
            Qendraarray(row, 3) = Variant(PV::Tick);
        }
    PV::NumberItems(LastNumberedRow);
    PV::TotalItemsChecked = 0;
    for (int row = 1; row <= LastNumberedRow; ++row)
        if (Named(Qendraarray(row, 0)) && PV::IsTicked(Qendraarray(row, 1)))
            ++PV::TotalItemsChecked;
    PV::CountItemsPerImpactArea();
    frmHome::instance().Label8->SetCaption("(" + std::to_string(PV::TotalItemsChecked) + " of " +
                                           std::to_string(PV::TotalNoItems) + " Items Currently Checked)");
}

int16_t OptimizerNumber(const std::string& answer)
{
    const std::optional<double> number = Numbers::ParseNumber(answer);
    return number ? Numbers::ToInteger16(*number).value_or(0) : int16_t{0};
}

int OptimizerColumn(const std::string& answer)
{
    const int column = OptimizerNumber(answer);
    return column >= 1 && column < PV::ProfileColumns ? column : 0;
}

void OptimizeAnArea()
{
    const int column = OptimizerColumn(Dialogs::InputBox(OptimizerPrompt, "Optimize An Area"));
    const int16_t maximum = OptimizerNumber(Dialogs::InputBox("Max number of NEW things?", {}, "10"));
    SelectInImpactOrder(column, maximum);
    CarryMarksToProfile();
}

}  // namespace HiddenTools
