/*
 * Fills the dashboard's bars, labels and colours from the answers in Qendraarray, whose row 0
 * holds the company's factors and whose later rows hold the tasks. UpdateScoreBars asks ScoreOf
 * for each area and gathers the sums for the two averages. CreateImpactSheets switches the scores
 * between weighted sums from RankingTaskList and plain counts of rows. UpdateProfile shows the
 * factors and counts and calls UpdateYearlyHours, which leaves its results in the shared totals
 * TotalExecHours and TotalAdminHours.
 */
#include "home/Dashboard.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Numbers.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"
#include "timeestimate/TimeFactors.h"

#include <cmath>

namespace Dashboard {

// Each number is the column that ScoreOf reads for the area. The order is binding: the position
// selects the area's shapes and label, and the first StrategicAreas entries make up the strategic
// average.
const std::array<Area, 16> Areas = {{
    {17, "Attracting the Best Talent"},
    {18, "Optimizing Employee Productivity"},
    {16, "Retention / Minimize Turnover"},
    {13, "Maximizing Business Protection"},
    {15, "Long Term HR Cost Containment"},
    {33, "Recruiting"},
    {34, "Hiring"},
    {35, "Compensation"},
    {36, "Benefits Management"},
    {37, "Payroll && Tax Administration"},
    {38, "Performance Management"},
    {39, "Workplace Liability Management"},
    {40, "Workplace Safety && WC"},
    {41, "Employment Compliance"},
    {42, "Record Keeping && HRIS"},
    {43, "Separation"},
}};

// Each number is a column of Qendraarray's row 0, and the position is the index into Label23, so
// the third entry shows column 11 in Label23[2]. The employee count has to stay first, because
// UpdateProfile reformats Label23[0] as a number.
const std::array<Factor, 12> Factors = {{
    {7, "Total number of Employees:"},
    {8, "Number of Work States:"},
    {11, "Number of New Hires / Yr:"},
    {9, "Number of Pay Periods:"},
    {10, "Currently Use a Payroll Service:"},
    {18, "Number of Disciplinary Issues / Yr:"},
    {16, "\"Significant\" Employee Legal / Compliance Actions / Yr:"},
    {17, "Workplace Safety Risk Factor:"},
    {15, "Number of Injuries / WC Claims / Yr:"},
    {12, "Number of Terminations / Yr:"},
    {13, "Total Number of Unemployment Claims:"},
    {14, "Number of Contested Unemployment Claims:"},
}};

// These follow the twelve factors: UpdateProfile writes the matching values, in this order, to
// Label23[12] to Label23[17].
const std::array<const char*, 6> CountCaptions = {
    "Number doing (well) now, or have in place:",
    "Total NEW possible and/or available:",
    "Number currently spending money on:",
    "Executive level:",
    "Administrative Support level:",
    "Total Hours Per Year:",
};

namespace {

using namespace PublicVariables;

std::string Whole(double value)
{
    return Numbers::NumberToText(value);
}

long ColorOf(double ratio)
{
    // The limits belong to the higher band: exactly 0.4 is yellow and exactly 0.8 is green.
    if (ratio < 0.4)
        return Colors::RGB(255, 0, 0);
    if (ratio < 0.8)
        return Colors::RGB(255, 255, 0);
    return Colors::RGB(0, 255, 0);
}

bool Ranked()
{
    return CreateImpactSheets != 0;
}

// "Avg Score:  " and the whole percent of the summed factors, divided and
// scaled in single precision as the bars' own percentages come out: 29 of
// 50 is 58 there, where double precision gives 57.99... and so 57.
std::string AverageText(float current, float available)
{
    // With nothing available the result is 0 instead of a division by zero. The floor in the next
    // line drops fractions, so 2 of 3 reads 66%.
    const float percent = available == 0 ? 0.0f : current / available * 100.0f;
    return "Avg Score:  " + Whole(std::floor(percent)) + "%";
}

}  // namespace

std::string ScoreExplanation(const std::string& quote)
{
    // The counts in the text are the shared totals as they stand at the call; nothing is recounted
    // here.
    const std::string client = ProspectName.empty() ? std::string("[Client Company]") : ProspectName;
    return "This Dashboard / Score Card uses a proprietary " + quote + "HR Business Impact Factor" + quote +
           " to reflect the potential business-impact weight of each of the " + std::to_string(TotalItemsChecked) +
           " HR \"things\" " + client +
           " is currently doing.  The percentage \"score\" illustrates the \"weighted impact value\" of what your "
           "company is currently doing (assuming that each task and initiative is being done at its optimum level), "
           "compared to the maximum HR Business Impact Factor from all " +
           std::to_string(TotalNoItems) +
           " \"things\" available.  It is a preliminary visual gauge to assist you in examining key business "
           "objectives that can aid in your success and help you protect your company.";
}

// In the unranked mode, 15 ticked rows out of 30 flagged ones give half of TrackWidth, yellow, and
// "50%  (15 of 30 available)".
Score ScoreOf(int column)
{
    Score score;
    if (Ranked()) {
        score.current = RankingTaskList::SumHRBIFCurrent(Variant(int16_t(column))).toNumber();
        score.available = RankingTaskList::SumHRBIFAvailable(Variant(int16_t(column))).toNumber();
    } else {
        // Starts at 1 because row 0 holds the company's factors. A row without a name in column 0,
        // or not flagged for this area, counts neither as available nor as current.
        for (int row = 1; row <= LastProfileRow; ++row) {
            if (Qendraarray(row, 0) == Variant() || !IsFlagged(Qendraarray(row, column)))
                continue;
            ++score.available;
            if (IsTicked(Qendraarray(row, 1)))
                ++score.current;
        }
    }
    const double value = TrackWidth * Numbers::SafeDivide(score.current, score.available);
    score.width = static_cast<float>(value);
    // Uses the double value, not the width already narrowed to float, so that narrowing cannot
    // push a score across a colour limit.
    score.color = ColorOf(value / TrackWidth);
    const double percent = 100 * Numbers::SafeDivide(score.current, score.available);
    // With nothing available the count reads 0 rather than an empty text.
    const std::string availableText =
        score.available == 0 ? std::string("0") : Numbers::Format(score.available, "#,###");
    score.text = Numbers::Format(percent, "##0") + "%  (" + Numbers::Format(score.current, "#,##0") + " of " +
                 availableText + (Ranked() ? " max)" : " available)");
    return score;
}

void UpdateScoreBars(const View& view)
{
    // The weighted sums come from RankingTaskList, so the current answers are handed over before
    // the first ScoreOf call.
    RankingTaskList::CopyAnswersToRankedList();
    float currentSum = 0;
    float availableSum = 0;
    for (std::size_t k = 0; k < Areas.size(); ++k) {
        // Tracks and bars alternate in Shape2: area 2 has its track at index 4, its bar at index 5
        // and its text in Label19[2].
        FormShape* track = view.Shape2[2 * k];
        FormShape* bar = view.Shape2[2 * k + 1];
        FormLabel* text = view.Label19[k];
        Twips::SetWidth(track, TrackWidth);
        Twips::SetTop(bar, Twips::Top(track) - 15);
        const Score score = ScoreOf(Areas[k].column);
        // The factors themselves are summed, not the percentages: 10 of 10 and 20 of 30 average to
        // 30 of 40, which is 75%, so larger areas weigh more.
        currentSum += static_cast<float>(score.current);
        availableSum += static_cast<float>(score.available);
        Twips::SetWidth(bar, score.width);
        bar->SetFillColor(score.color);
        text->SetCaption(score.text);
        // The text moves with the end of the bar: a bar at 1000 twips that is 300 wide puts it at
        // 1320.
        Twips::SetLeft(text, Twips::Left(bar) + score.width + 20);
        // The last strategic area has just been added. Its average is shown and the sums start
        // again from zero, so that the tactical average covers the remaining areas alone.
        if (k + 1 == StrategicAreas) {
            if (Ranked()) {
                view.StrategicAverage->SetCaption(AverageText(currentSum, availableSum));
                view.StrategicAverage->SetVisible(true);
            } else {
                view.StrategicAverage->SetVisible(false);
            }
            currentSum = 0;
            availableSum = 0;
        }
    }
    if (Ranked()) {
        view.TacticalAverage->SetCaption(AverageText(currentSum, availableSum));
        view.TacticalAverage->SetVisible(true);
    } else {
        view.TacticalAverage->SetVisible(false);
    }
    view.Label26->SetCaption(Ranked() ? "Your Current \"Weighted Impact\"* Initiatives, out of All Available"
                                      : "Your Current Initiatives, out of All Available");
    // Centres Label26 on Label18, after the caption is set so that a width that follows the text
    // is already the new one. With Label18 at 1000 and 600 wide, a 400 wide caption starts at
    // 1100.
    Twips::SetLeft(view.Label26,
                   Twips::Left(view.Label18) + Twips::Width(view.Label18) / 2 - Twips::Width(view.Label26) / 2);
    view.Footnote->SetVisible(Ranked());
}

void UpdateProfile(const View& view)
{
    view.Label22[0]->SetCaption((ProspectName.empty() ? std::string("[Client Company]") : ProspectName) +
                                " HR Profile:");
    for (std::size_t i = 0; i < Factors.size(); ++i) {
        const Variant& factor = Qendraarray(0, Factors[i].column);
        FormLabel* value = view.Label23[i];
        // A factor not yet entered shows the placeholder on yellow, so the gap stands out; the
        // grey in the other branch also removes the yellow of an earlier call.
        if (factor != Variant()) {
            value->SetCaption(factor.toString());
            value->SetBackColor(Colors::RGB(240, 240, 240));
        } else {
            value->SetCaption(Placeholder);
            value->SetBackColor(Colors::RGB(255, 255, 0));
        }
    }
    view.Label22[1]->SetCaption(std::to_string(TotalNoItems) + " HR Tasks, Products, and Services:");
    // The employee count with thousands separators; a text that is no number
    // (the placeholder among them) stays as it is.
    if (const auto employees = Numbers::ParseNumber(view.Label23[0]->Caption()))
        view.Label23[0]->SetCaption(Numbers::Format(*employees, "#,##0"));

    // Counts rows by their tick in column 4 alone, whatever column 1 says.
    int spending = 0;
    for (int row = 1; row <= LastProfileRow; ++row)
        if (IsTicked(Qendraarray(row, 4)))
            ++spending;
    view.Label23[12]->SetCaption(std::to_string(TotalItemsChecked));
    view.Label23[13]->SetCaption(std::to_string(TotalNoItems - TotalItemsChecked));
    view.Label23[14]->SetCaption(std::to_string(spending));
    // Has to run before the three hour labels below, which read the totals it stores.
    UpdateYearlyHours();
    // Added from the unrounded hours, so the total shown can differ by one from the sum of the two
    // whole figures shown.
    const float total = TotalExecHours + TotalAdminHours;
    view.Label23[15]->SetCaption(Numbers::Format(TotalExecHours, "#,##0"));
    view.Label23[16]->SetCaption(Numbers::Format(TotalAdminHours, "#,##0"));
    view.Label23[17]->SetCaption(Numbers::Format(total, "#,##0"));
}

void UpdateYearlyHours()
{
    TimeFactors::HoursFactors factors;
    // Shifts the row 0 columns to a zero-based index: column 7 becomes factor 0 and column 18
    // becomes factor 11.
    for (int column = 7; column <= 18; ++column)
        factors[static_cast<std::size_t>(column - 7)] = Qendraarray(0, column);
    // Comes before the loop because the loop reads the hours from TimeArray, which have to match
    // the current factors.
    TimeFactors::RefreshTaskHours(factors);

    TotalExecHours = 0;
    TotalAdminHours = 0;
    // Column 19 holds the executive part as a percentage, and it applies to tasks ticked for both
    // levels. At 25, such a task of 40 hours adds 10 executive and 30 administrative hours.
    const double share = Qendraarray(0, 19).toNumber() / 100;
    const TimeFactors::TaskRows tasks;
    for (int i = 1; i <= LastProfileRow; ++i) {
        if (!IsTicked(Qendraarray(i, 1)))
            continue;
        const bool executive = IsTicked(Qendraarray(i, 2));
        const bool administrative = IsTicked(Qendraarray(i, 3));
        const int task = tasks.Of(Qendraarray(i, 0));
        // A task being done adds no hours when neither level is ticked, or when Of returns 0 for
        // its name and there is no row to read.
        if ((!executive && !administrative) || task == 0)
            continue;
        const double hours = TimeArray(task, 18).toNumber();
        if (executive && administrative) {
            TotalExecHours = static_cast<float>(TotalExecHours + hours * share);
            TotalAdminHours = static_cast<float>(TotalAdminHours + hours * (1 - share));
        } else if (executive) {
            // A task ticked for one level gives that level its full hours, without the share.
            TotalExecHours = static_cast<float>(TotalExecHours + hours);
        } else {
            TotalAdminHours = static_cast<float>(TotalAdminHours + hours);
        }
    }
}

}  // namespace Dashboard
