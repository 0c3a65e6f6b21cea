// Listings for the people who maintain the program: the home form's menu
// structure, and the profile's ticks as source lines of a sample profile.
#include "tools/HiddenTools.h"

#include "core/PublicVariables.h"
#include "home/frmHome.h"
#include "platform/AsciiCase.h"
#include "platform/forms/Menus.h"
#include "tools/ToolsParts.h"

#include <QAction>

#include <string>

namespace HiddenTools {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using WorkbookFrame::Run;

// A name shorter than three characters is compared whole, because substr stops at the end of the
// text, so an empty name is simply no menu name. Case does not matter: "MnuFile" passes.
bool IsMenuName(const std::string& name)
{
    return AsciiCase::Lower(name.substr(0, 3)) == "mnu";
}

// A text in double quotes as source: a quote inside is doubled.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    // The character goes in first and a quote then gets its twin, so 5" pipe comes out as "5""
    // pipe".
    for (const char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

}  // namespace

std::string SampleProfileLine(int row, int column, const std::string& text)
{
    return "            QendraarraySample(" + std::to_string(row) + ", " + std::to_string(column) + ") = " +
           Quoted(text);
}

std::unique_ptr<Workbook> PrintHomeScreenMenuNames()
{
    frmHome& home = frmHome::instance();
    Run run(ToolsParts::ShownSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    const char* headings[5] = {"Ref. No.", "Name", "Caption", "Visible", "Enabled"};
    for (int column = 1; column <= 5; ++column)
        run.Do([&] { sheet.Cells(1, column).SetValue(headings[column - 1]); });
    // Row 1 holds the headings. The row moves on only for an action that is listed, so the
    // reference number, row - 1, runs 1, 2, 3 without gaps however many other actions are skipped
    // in between.
    int row = 2;
    for (const QAction* action : Menus::All(&home)) {
        const std::string name = action->objectName().toStdString();
        if (!IsMenuName(name))
            continue;
        run.Do([&] { sheet.Cells(row, 1).SetValue(Variant(static_cast<double>(row - 1))); });
        run.Do([&] { sheet.Cells(row, 2).SetValue(name); });
        run.Do([&] { sheet.Cells(row, 3).SetValue(Menus::Caption(&home, name)); });
        run.Do([&] { sheet.Cells(row, 4).SetValue(Variant(Menus::IsVisible(&home, name))); });
        run.Do([&] { sheet.Cells(row, 5).SetValue(Variant(Menus::EnabledSetting(&home, name))); });
        ++row;
    }
    return run.Finish();
}

std::unique_ptr<Workbook> CreateUserSpecificSampleProfile()
{
    Run run(ToolsParts::ShownSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    run.Do([&] { sheet.Columns(1).SetColumnWidth(50); });
    int line = 1;
    // The line number moves on outside the guarded step, so a cell that could not be written
    // leaves its row blank and the next source line still gets a row of its own.
    const auto write = [&](int row, int column) {
        run.Do([&] { sheet.Cells(line, 1).SetValue(SampleProfileLine(row, column, PV::Qendraarray(row, column).toString())); });
        ++line;
    };
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        // An empty column 1 drops the whole item, even when columns 2 to 4 hold something. An item
        // with text in columns 1 and 3 gives three lines, for columns 0, 1 and 3.
        if (PV::Qendraarray(row, 1).toString().empty())
            continue;
        write(row, 0);
        write(row, 1);
        for (int column = 2; column <= 4; ++column)
            if (!PV::Qendraarray(row, column).toString().empty())
                write(row, column);
    }
    return run.Finish();
}

}  // namespace HiddenTools
