// The estimate fill of the HR time worksheet: it reads the listed items back
// from the laid-out sheet and writes their estimated hours and frequency,
// the four hourly rates, the client's profile block and the summary in A4.
#include "timeestimate/HRTimeWorksheet.h"

#include "core/PublicVariables.h"
#include "platform/Numbers.h"
#include "reports/frame/WorkbookFrame.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace HRTimeWorksheet {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using WorkbookFrame::Arithmetic;
using WorkbookFrame::Run;
using WorkbookFrame::WriteAsAssigned;

constexpr int FirstListRow = 8;
constexpr int RowsReadBack = 500;

// What a cell shows as text; a formula counts by its text, as its result
// would (both are texts no catalogue item is named by).
std::string CellText(const CellRange& cell)
{
    return cell.HasFormula() ? cell.Formula() : cell.Value().toString();
}

// The text after the first ") " of an item label; nothing without one.
std::string ItemName(const std::string& text)
{
    const std::size_t at = text.find(") ");
    return at == std::string::npos ? std::string() : text.substr(at + 2);
}

// The names of one half, read back from rows 8 to 507: entry r stands for
// sheet row r + 7; `count` is how many of those cells were not empty.
struct Names {
    std::vector<std::string> entry = std::vector<std::string>(RowsReadBack + 1);
    int count = 0;

    bool contains(const std::string& name) const
    {
        for (int r = 1; r <= count; ++r)
            if (entry[r] == name)
                return true;
        return false;
    }
};

Names ReadNames(Worksheet& sheet, int column)
{
    Names names;
    for (int r = 1; r <= RowsReadBack; ++r) {
        const std::string text = CellText(sheet.Cells(r + FirstListRow - 1, column));
        if (text.empty())
            continue;
        names.entry[r] = ItemName(text);
        ++names.count;
    }
    return names;
}

double PeriodDivisor(const Variant& period)
{
    const std::string p = period.toString();
    if (p == "Yr")
        return 1;
    if (p == "Qtr")
        return 4;
    if (p == "Mnth")
        return 12;
    if (p == "Wk")
        return 52;
    throw std::runtime_error("Division by zero");
}

struct HalfColumns {
    int name, hours, frequency;
};

// Gives every item row of one half its hours per period and its frequency.
// A shared item (listed in both halves) gets `sharedPart` of its hours.
void FillHours(Run& run, Worksheet& sheet, const HalfColumns& half, int count, const Names& otherHalf, double sharedPart,
               int catalogueRows)
{
    for (int row = FirstListRow; row <= FirstListRow + count; ++row) {
        const std::string text = CellText(sheet.Cells(row, half.name));
        if (text.find(") ") == std::string::npos)
            continue;
        const std::string name = ItemName(text);
        int k = 0;
        for (int t = 1; t <= catalogueRows && k == 0; ++t)
            if (PV::TimeArray(t, 0).isText() && PV::TimeArray(t, 0).text() == name)
                k = t;
        if (k == 0)
            continue;
        const bool shared = otherHalf.contains(name);
        run.Do([&] { sheet.Cells(row, half.frequency).SetValue(PV::TimeArray(k, 19)); });
        run.Do([&] {
            const double divisor = PeriodDivisor(PV::TimeArray(k, 19));
            const double yearly = Arithmetic(PV::TimeArray(k, 18));
            const double hours = (shared ? yearly * sharedPart : yearly) / divisor;
            sheet.Cells(row, half.hours).SetTypedText(Numbers::Format(hours, "#0.00"));
        });
    }
}

// The first row of 9 to 250 whose cell in `column` contains the label; 0
// when none does.
int RowOfLabel(Worksheet& sheet, int column, const std::string& label)
{
    for (int row = 9; row <= 250; ++row)
        if (CellText(sheet.Cells(row, column)).find(label) != std::string::npos)
            return row;
    return 0;
}

// Writes the cost and value rates of one half; returns the value rate's row.
int FillRates(Run& run, Worksheet& sheet, int labelColumn, const std::string& kind, int costColumn, int valueColumn)
{
    const int rateColumn = labelColumn + 1;
    if (const int row = RowOfLabel(sheet, labelColumn, "Average Cost of " + kind + " Time"))
        run.Do([&] { WriteAsAssigned(sheet.Cells(row, rateColumn), PV::Qendraarray(0, costColumn)); });
    const int valueRow = RowOfLabel(sheet, labelColumn, "Average Value of " + kind + " Time");
    if (valueRow)
        run.Do([&] { WriteAsAssigned(sheet.Cells(valueRow, rateColumn), PV::Qendraarray(0, valueColumn)); });
    return valueRow;
}

void FillProfile(Run& run, Worksheet& sheet, int p)
{
    run.Do([&] {
        CellRange heading = sheet.Cells(p, 1);
        heading.SetValue((PV::ProspectName.empty() ? std::string("Your Company's") : PV::ProspectName) +
                         " Unique Employment Profile:");
        heading.Font().SetBold(true);
        heading.Font().SetUnderline(xlUnderlineStyleSingle);
    });
    run.Do([&] { sheet.Range(p, 1, p + 13, 1).SetHorizontalAlignment(xlRight); });
    run.Do([&] { sheet.Range(p, 2, p + 13, 2).SetHorizontalAlignment(xlCenter); });
    for (int j = 0; j <= 12; ++j) {
        run.Do([&] { sheet.Cells(p + 1 + j, 1).SetValue(TimeFactorCaptions[j]); });
        run.Do([&] {
            const Variant& factor = PV::Qendraarray(0, 7 + j);
            if (factor == Variant(""))
                sheet.Cells(p + 1 + j, 2).SetValue("_____");
            else
                WriteAsAssigned(sheet.Cells(p + 1 + j, 2), factor);
        });
    }
}

// "~400 Recovered Hours,    ~$11,000 Internal Cost,     ~$80,000 Potential
// Leveraged* Value" from the two halves' rows: x and y are the recaptured
// hours rows of the executive and the administrative half.
std::string SummaryFormula(int x, int y)
{
    const auto n = [](int row) { return std::to_string(row); };
    return "=\"~\"&ROUND(R" + n(x) + "C[5]+R" + n(y) + "C[12],0)&\" Recovered Hours\"&IF(R" + n(x + 1) + "C2+R" +
           n(y + 1) + "C9<=0,\"\",\",    ~\"&DOLLAR(R" + n(x + 2) + "C[1]+R" + n(y + 2) +
           "C[8],0)&\" Internal Cost\") & IF(R" + n(x + 4) + "C2+R" + n(y + 4) + "C9<=0,\"\",\",     ~\"&IF(R" +
           n(y + 4) + "C[8]=0,DOLLAR(ROUND(R" + n(x + 5) + "C[1]+R" + n(y + 7) +
           "C[8],0),0) &\" Potential Leveraged* Value\",DOLLAR(ROUND(R" + n(x + 5) + "C[1]+R" + n(y + 5) +
           "C[8],0),0) &\" Potential Value\"))";
}

}  // namespace

void FillEstimate(Run& run, Worksheet& sheet, int executiveTotalRow, int administrativeTotalRow)
{
    int catalogueRows = 0;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (PV::TimeArray(row, 0) != Variant(""))
            ++catalogueRows;

    float p = 0;
    run.Do([&] { p = static_cast<float>(Arithmetic(PV::Qendraarray(0, 19)) / 100); });

    // Every name is read before any entry is written.
    const Names executive = ReadNames(sheet, 1);
    const Names administrative = ReadNames(sheet, 8);
    FillHours(run, sheet, {1, 2, 4}, executive.count, administrative, p, catalogueRows);
    FillHours(run, sheet, {8, 9, 11}, administrative.count, executive, static_cast<float>(1.0f - p), catalogueRows);

    if (const int v = FillRates(run, sheet, 1, "Executive", 21, 22))
        FillProfile(run, sheet, v + 4);
    FillRates(run, sheet, 8, "Administrative", 23, 24);

    run.Do([&] {
        CellRange summary = sheet.Range("A4");
        summary.SetFormulaR1C1(SummaryFormula(executiveTotalRow + 2, administrativeTotalRow + 2));
        summary.Font().SetBold(true);
        summary.Font().SetSize(18);
        summary.SetHorizontalAlignment(xlCenter);
        sheet.Range("A4:M4").Merge();
    });
}

}  // namespace HRTimeWorksheet
