/*
 * Checks two listings made for developers: the home form's menu items with their states, and a
 * profile written out as source lines that assign array elements. The first is started through its
 * own menu item, the second by calling the function directly. Both end in a shown workbook, which
 * is read back and compared with the live menus or with the ticks planted in PV::Qendraarray. An
 * edition has to be started first, and the profile tests then clear the catalogue so that only
 * their own items can appear.
 */
#include "home/frmHome.h"
#include "platform/forms/Menus.h"
#include "tools/HiddenTools.h"
#include "tools/ToolsTestSupport.h"

#include <QAction>

#include <gmock/gmock.h>

namespace {

using namespace ToolsTest;
using namespace Spreadsheet;

TEST(MenuNamesListing, EveryHomeMenuItemWithItsCaptionAndStates)
{
    Start(EditionPreset::Korvex);
    frmHome& home = frmHome::instance();
    home.Image1_MouseDown(1, 2, 3, 0, 0);  // the tools menu shows while its item runs
    ASSERT_TRUE(Menus::Trigger(&home, "mnuPrintHomeScreenMenuNames"));
    const ReadSheet sheet = ShownOnly();

    const std::vector<std::string> headings = {"Ref. No.", "Name", "Caption", "Visible", "Enabled"};
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(At(sheet, std::string(1, static_cast<char>('A' + column - 1)) + "1"), headings[column - 1]);

    struct Row {
        const char* name;
        const char* caption;
        bool visible;
        bool enabled;
    };
    // A sample chosen for its variety: a separator, an item that is hidden but enabled, one that
    // is neither visible nor enabled, and captions with slashes and an apostrophe.
    const Row expected[] = {
        {"mnuFile", "File...  |", true, true},
        {"mnuSepBar1", "-", true, true},
        {"mnuRetentionParent", "Retention / Value Reminder Tools", false, true},  // hidden by the layout
        {"mnuSettingsForReports", "Settings (For Solution Impact Reports below)", false, false},
        {"mnuDemoTools", "Demo Tools", true, true},
        {"mnuOnlineDoDont", "New Functional Do/Don't Report for Online version", true, true},
    };
    std::map<std::string, int> rowOf;
    int rows = 0;
    // The first row without a name ends the list, so a gap would shorten the count and fail the
    // comparison with Menus::All below.
    for (int row = 2; sheet.at(row, 2); ++row) {
        const ReadCell* number = sheet.at(row, 1);
        ASSERT_TRUE(number && number->kind == ReadCell::Kind::Number);
        // Row 1 holds the headings, so the item on row 2 has number 1.
        EXPECT_EQ(number->number, row - 1);  // no gaps
        rowOf[At(sheet, "B" + std::to_string(row))] = row;
        ++rows;
    }
    EXPECT_EQ(rows, static_cast<int>(Menus::All(&home).size()));
    for (const Row& r : expected) {
        // Asked before the lookup because operator[] would add a missing name with row 0 and send
        // the checks to a cell that does not exist.
        ASSERT_TRUE(rowOf.count(r.name)) << r.name;
        const int row = rowOf[r.name];
        EXPECT_EQ(At(sheet, "C" + std::to_string(row)), r.caption) << r.name;
        const ReadCell* visible = sheet.at(row, 4);
        const ReadCell* enabled = sheet.at(row, 5);
        ASSERT_TRUE(visible && enabled);
        EXPECT_EQ(visible->kind, ReadCell::Kind::Boolean);
        EXPECT_EQ(visible->boolean, r.visible) << r.name;
        EXPECT_EQ(enabled->boolean, r.enabled) << r.name;
    }
    EXPECT_EQ(rowOf["mnuFile"], 2);
    EXPECT_EQ(rowOf["mnuOnlineDoDont"], rows + 1);  // the last item of the last menu
}

TEST(SampleProfileListing, OneSourceLinePerTickedCellOfDoneItems)
{
    Start(EditionPreset::Dunmere);
    ClearCatalogue();
    Item(3, "Job descriptions");
    PV::Qendraarray(3, 1) = Variant(PV::Tick);
    PV::Qendraarray(3, 3) = Variant(PV::Tick);
    PV::Qendraarray(3, 5) = Variant(PV::Tick);  // discuss: never listed
    PV::Qendraarray(3, 6) = Variant("a comment");
    // Quotation marks in a name have to be doubled in the listing, or the string literal in the
    // generated line would end early.
    Item(7, "The \"big\" handbook");
    PV::Qendraarray(7, 1) = Variant(PV::Tick);
    PV::Qendraarray(7, 2) = Variant(PV::Tick);
    PV::Qendraarray(7, 4) = Variant(PV::Tick);
    Item(9, "Not done");
    PV::Qendraarray(9, 2) = Variant(PV::Tick);  // without do/have: no line

    const auto book = HiddenTools::CreateUserSpecificSampleProfile();
    ASSERT_TRUE(book);
    const ReadSheet sheet = ShownOnly();
    const std::string tick = PV::Tick;
    // Lines follow the item rows, and within an item the name at index 0 comes before its ticked
    // columns in rising order. Item 3 thus gives three lines and item 7 gives four.
    const std::vector<std::string> lines = {
        "            QendraarraySample(3, 0) = \"Job descriptions\"",
        "            QendraarraySample(3, 1) = \"" + tick + "\"",
        "            QendraarraySample(3, 3) = \"" + tick + "\"",
        "            QendraarraySample(7, 0) = \"The \"\"big\"\" handbook\"",
        "            QendraarraySample(7, 1) = \"" + tick + "\"",
        "            QendraarraySample(7, 2) = \"" + tick + "\"",
        "            QendraarraySample(7, 4) = \"" + tick + "\"",
    };
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(At(sheet, "A" + std::to_string(i + 1)), lines[i]);
    // Seven rows and one column exactly: a line for item 9, for the discuss tick or for the
    // comment would make the extent larger.
    EXPECT_EQ(Extent(sheet), std::make_pair(static_cast<int>(lines.size()), 1));
    EXPECT_EQ(book->Worksheets(1).columnWidth(1), 50);
}

TEST(SampleProfileListing, NoDoneItemGivesAnEmptySheet)
{
    Start(EditionPreset::Korvex);
    ClearCatalogue();
    const auto book = HiddenTools::CreateUserSpecificSampleProfile();
    ASSERT_TRUE(book);
    EXPECT_EQ(Extent(ShownOnly()), std::make_pair(0, 0));
    // The column width is set even when there is no line to write.
    EXPECT_EQ(book->Worksheets(1).columnWidth(1), 50);
}

}  // namespace
