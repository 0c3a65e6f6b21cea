// The time-factor form's hours summary and the launch of the estimate
// worksheet.
#include "timeestimate/frmTimeWksht.h"

#include "core/PublicVariables.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Controls.h"
#include "timeestimate/HRTimeWorksheet.h"
#include "timeestimate/TimeFactors.h"
#include "timeestimate/frmTimeWksht_parts.h"

#include <QPushButton>

#include <optional>
#include <string>

namespace {

namespace PV = PublicVariables;
using namespace TimeWkshtParts;

const char* const LongHeader =
    "QUICK LOOK SUMMARY: (Remember, this shows Time SAVINGS, based on relief percentage you've entered above.)";
const char* const ShortHeader = "QUICK LOOK SUMMARY: ";

struct Sums {
    int executive = 0;
    int administrative = 0;
    int shared = 0;
};

// The yearly hours of the items the client does, by the kind of time they
// take; an item ticked for both is split by the executive share.
Sums AddUpTickedHours()
{
    using PV::IsTicked;
    using PV::Qendraarray;
    Sums counts;
    float executive = 0;
    float administrative = 0;
    const double share = Qendraarray(0, 19).asNumber().value_or(0.0) / 100;
    const TimeFactors::TaskRows tasks;
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        if (!IsTicked(Qendraarray(row, 1)))
            continue;
        const bool exec = IsTicked(Qendraarray(row, 2));
        const bool admin = IsTicked(Qendraarray(row, 3));
        if (!exec && !admin)
            continue;
        const int task = tasks.Of(Qendraarray(row, 0));
        if (task == 0)
            continue;
        const double hours = PV::TimeArray(task, 18).toNumber();
        if (exec && admin) {
            executive += static_cast<float>(hours * share);
            administrative += static_cast<float>(hours * (1 - share));
            ++counts.executive;
            ++counts.administrative;
            ++counts.shared;
        } else if (exec) {
            executive += static_cast<float>(hours);
            ++counts.executive;
        } else {
            administrative += static_cast<float>(hours);
            ++counts.administrative;
        }
    }
    PV::TotalExecHours = executive;
    PV::TotalAdminHours = administrative;
    return counts;
}

// The summary, or nothing when the relief or an hourly cost is no number.
std::optional<std::string> SummaryText(const Sums& counts, const char* header)
{
    const std::optional<double> relief = PV::Qendraarray(0, 20).asNumber();
    const std::optional<double> executiveCost = PV::Qendraarray(0, 21).asNumber();
    const std::optional<double> administrativeCost = PV::Qendraarray(0, 23).asNumber();
    if (!relief || !executiveCost || !administrativeCost)
        return std::nullopt;
    const auto hours = [&](double a) { return Numbers::Format(*relief * a / 100, "#,##0"); };
    const auto money = [&](double a) { return Numbers::Format(*relief * a / 100, "$#,##0"); };
    const double executive = PV::TotalExecHours;
    const double administrative = PV::TotalAdminHours;
    return std::string(header) + "\r\r" + std::to_string(counts.executive) + " Exec Items Checked;  " +
           hours(executive) + " Recovered Exec Hrs;  " + money(executive * *executiveCost) + " Exec Time Cost\r\r" +
           std::to_string(counts.administrative) + " Admin Items Checked;  " + hours(administrative) +
           " Recovered Admin Hrs;  " + money(administrative * *administrativeCost) + " Admin Time Cost\r\r(" +
           std::to_string(counts.shared) + " shared Time Items; " +
           std::to_string(PV::TotalNoItems - PV::TotalItemsChecked) +
           " Unchecked Items)\r\r(Note:  Changes above may not cause a change in this summary, as the current "
           "'checks' in the client profile may not reflect any time spent in the area impacted.)";
}

}  // namespace

bool frmTimeWksht::SummaryShown() const
{
    return Command3->text() == HideSummaryCaption;
}

void frmTimeWksht::RefreshShownSummary()
{
    if (!SummaryShown())
        return;
    RefreshingSummary = true;
    Command3_Click();
    RefreshingSummary = false;
}

// The boxes' numbers as their checks read them; a box that reads as no
// number fails the steps that use it, as a text without one does.
void frmTimeWksht::RefreshTaskHoursFromBoxes()
{
    TimeFactors::HoursFactors factors;
    for (int k = 0; k < 12; ++k) {
        const int column = 7 + k;
        Variant& factor = factors[static_cast<std::size_t>(k)];
        if (column == 10)
            factor = Variant(FactorText(column));
        else if (const std::optional<double> number = TypedNumber(column))
            factor = Variant(*number);
        else
            factor = Variant("");
    }
    TimeFactors::RefreshTaskHours(factors);
}

// The boxes' texts, their numbers in the program's writing; with
// `withFlags` the check boxes' 0 or 1.
void frmTimeWksht::StoreFactorTexts(bool withFlags)
{
    for (int column = 7; column <= 24; ++column)
        TimeFactors::Store(column, FactorValue(column));
    if (withFlags) {
        TimeFactors::Store(29, Variant(static_cast<int16_t>(Check1[0]->Value())));
        TimeFactors::Store(30, Variant(static_cast<int16_t>(Check1[1]->Value())));
    }
}

// Shows the summary, recomputes one on screen (RefreshingSummary), or hides
// it; whether it is on screen is the button's caption.
void frmTimeWksht::Command3_Click()
{
    Skipping([this] { RefreshTaskHoursFromBoxes(); });
    Skipping([this] { StoreFactorTexts(false); });
    Sums counts;
    Skipping([&] { counts = AddUpTickedHours(); });
    if (!SummaryShown()) {
        if (const auto text = SummaryText(counts, LongHeader))
            Label2->SetCaption(*text);
        Command3->setText(HideSummaryCaption);
    } else if (RefreshingSummary) {
        if (const auto text = SummaryText(counts, ShortHeader))
            Label2->SetCaption(*text);
    } else {
        Label2->SetCaption(ExplanationLine);
        Command3->setText(ViewSummaryCaption);
    }
}

// Stores the factors as typed and writes the estimate worksheet from them.
void frmTimeWksht::Command1_Click()
{
    Hide();
    RefreshTaskHoursFromBoxes();
    StoreFactorTexts(true);
    CompareWithOriginal();
    HRTimeWorksheet::TimeWkshtEstimateMode = true;
    HRTimeWorksheet::Create();
}
