/*
 * Owns the sheets of a workbook in their order and finds, adds and renames them. Worksheets and
 * charts sit in one vector, each behind its own pointer, so references handed out stay valid when
 * another sheet is inserted. active_ points to one of them and moves to each sheet that is added.
 * Names are compared without regard to case, and both new names and renames are checked so that no
 * two sheets share one.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"

#include <algorithm>

namespace Spreadsheet {

using namespace ModelInternals;

// --------------------------------------------------------------- Workbook

Workbook::Workbook()
{
    sheets_.push_back(std::unique_ptr<Sheet>(new Worksheet(*this, "Sheet1")));
    active_ = sheets_.front().get();
}

std::string Workbook::SavedFileName(const std::string& fileName)
{
    // The length test keeps the subtraction from going below zero. The case of the ending does not
    // matter: "Report.XLS" becomes "Report.XLSx".
    if (ApplicationVersion() > 11 && fileName.size() >= 4 && Lower(fileName.substr(fileName.size() - 4)) == ".xls")
        return fileName + "x";
    return fileName;
}

Sheet& Workbook::Sheets(int index)
{
    if (index < 1 || index > SheetsCount())
        throw AutomationError("Subscript out of range: sheet " + std::to_string(index));
    return *sheets_[static_cast<std::size_t>(index - 1)];
}

Sheet& Workbook::Sheets(const std::string& name)
{
    if (Sheet* s = findSheet(name))
        return *s;
    throw AutomationError("Subscript out of range: sheet \"" + name + "\"");
}

int Workbook::WorksheetsCount() const
{
    return static_cast<int>(std::count_if(sheets_.begin(), sheets_.end(), [](const auto& s) { return !s->IsChart(); }));
}

Worksheet& Workbook::Worksheets(int index)
{
    int n = 0;
    // Only worksheets are counted: with Sheet1, Chart1 and Sheet2 in this order, index 2 gives
    // Sheet2. An index below 1 matches nothing and throws.
    for (auto& s : sheets_)
        if (!s->IsChart() && ++n == index)
            return static_cast<Worksheet&>(*s);
    throw AutomationError("Subscript out of range: worksheet " + std::to_string(index));
}

int Workbook::ChartsCount() const
{
    return SheetsCount() - WorksheetsCount();
}

ChartSheet& Workbook::Charts(int index)
{
    int n = 0;
    for (auto& s : sheets_)
        if (s->IsChart() && ++n == index)
            return static_cast<ChartSheet&>(*s);
    throw AutomationError("Subscript out of range: chart " + std::to_string(index));
}

std::string Workbook::newName(const char* stem, int& counter) const
{
    std::string name;
    // The counter only goes up and names already taken are skipped: if the first sheet was renamed
    // to "Sheet2", the first one added is "Sheet3".
    do
        name = stem + std::to_string(++counter);
    while (findSheet(name));
    return name;
}

Worksheet& Workbook::AddSheetAfter(Sheet& after)
{
    // indexOf() runs first, so a sheet of another workbook throws before a name is used up or a
    // sheet is made.
    const int at = indexOf(after) + 1;
    auto* sheet = new Worksheet(*this, newName("Sheet", sheetCounter_));
    sheets_.insert(sheets_.begin() + at, std::unique_ptr<Sheet>(sheet));
    active_ = sheet;
    return *sheet;
}

Worksheet& Workbook::AddSheetBefore(Sheet& before)
{
    const int at = indexOf(before);
    auto* sheet = new Worksheet(*this, newName("Sheet", sheetCounter_));
    sheets_.insert(sheets_.begin() + at, std::unique_ptr<Sheet>(sheet));
    active_ = sheet;
    return *sheet;
}

ChartSheet& Workbook::AddChart()
{
    // Taking the active sheet's own position moves that sheet one place to the right.
    const int at = indexOf(*active_);
    auto* chart = new ChartSheet(*this, newName("Chart", chartCounter_));
    sheets_.insert(sheets_.begin() + at, std::unique_ptr<Sheet>(chart));
    active_ = chart;
    return *chart;
}

ChartSheet& Workbook::ActiveChart()
{
    return active_->AsChart();
}

int Workbook::indexOf(const Sheet& sheet) const
{
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].get() == &sheet)
            return static_cast<int>(i);
    throw AutomationError("The sheet belongs to another workbook");
}

Sheet* Workbook::findSheet(const std::string& name) const
{
    const std::string lower = Lower(name);
    for (const auto& s : sheets_)
        if (Lower(s->Name()) == lower)
            return s.get();
    return nullptr;
}

void Workbook::rename(Sheet& sheet, const std::string& name)
{
    if (name == sheet.name_)
        return;
    if (!ValidSheetName(name))
        throw AutomationError("\"" + name + "\" is no valid sheet name");
    // Finding the sheet itself is allowed, so a change of case alone, "sheet1" to "Sheet1", goes
    // through.
    if (Sheet* other = findSheet(name); other && other != &sheet)
        throw AutomationError("A sheet named \"" + name + "\" already exists");
    // The old name is copied before it is overwritten, because the references in all sheets, this
    // one included, are searched for it.
    const std::string old = sheet.name_;
    sheet.name_ = name;
    for (auto& s : sheets_) {
        if (s->IsChart())
            static_cast<ChartSheet&>(*s).renameReferences(old, name);
        else
            static_cast<Worksheet&>(*s).renameReferences(old, name);
    }
}

}  // namespace Spreadsheet
