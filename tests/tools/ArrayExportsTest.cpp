/*
 * Runs three spreadsheet exports from end to end and checks the sheet that reaches the user, cell
 * by cell. The usual path is to start an edition, plant recognisable values in the shared PV
 * arrays or the ranked array, queue the dialog answers, call the export and read the shown
 * workbook back. The arrays, the dialog double and the shell double are global, so a test has to
 * set up or clear what it relies on before the call. Answers are queued ahead of the export
 * because it asks its questions while it runs.
 */
#include "core/RankingTaskList.h"
#include "tools/HiddenTools.h"
#include "tools/ToolsTestSupport.h"
#include "tools/zTestModuleForStuff.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using namespace ToolsTest;
using namespace Spreadsheet;
using RankingTaskList::QendraarrayRanked;

// Each array emptied, then marked in its first and last element, so the
// sheet's first cell and extent tell which array landed.
class SelectedArray : public testing::Test {
protected:
    void SetUp() override
    {
        // Start comes before the clearing, so whatever it loads is gone when the marks go in.
        Start(EditionPreset::Dunmere);
        PV::Qendraarray.clear();
        QendraarrayRanked.clear();
        PV::TimeArray.clear();
        PV::HRVMarray.clear();
        PV::TacticsArrayAndStartStopNumbers.clear();
        Mark(PV::Qendraarray, "profile");
        Mark(QendraarrayRanked, "ranked");
        Mark(PV::TimeArray, "time");
        Mark(PV::HRVMarray, "matrix");
        Mark(PV::TacticsArrayAndStartStopNumbers, "sections");
    }
    template <class Table>
    static void Mark(Table& table, const char* name)
    {
        // The text names the table and the number pins its far corner. A table of 591 rows and 51
        // columns gets 7.5 at (590, 50), which is cell AY591, so an export that drops the last row
        // or column changes the extent.
        table(0, 0) = Variant(name);
        table(Table::rows - 1, Table::columns - 1) = Variant(7.5);
    }
};

// One answer to the input box and what it should lead to. The extent is rows first, then columns,
// and it is not looked at when first is nullptr.
struct SelectionCase {
    std::optional<std::string> answer;  // nothing: Cancel
    const char* first;                  // A1; nullptr when nothing is shown
    std::pair<int, int> extent;
};

TEST_F(SelectedArray, TheAnswerNamesTheArrayThatLandsFromA1)
{
    // The padded " 4 " must still select the fourth array. Numbers outside 1 to 5 are a different
    // case from text that is no number: "6" and "0" give a workbook with no cells, while "abc" and
    // Cancel give no workbook at all.
    const SelectionCase cases[] = {
        {"1", "profile", {591, 51}},   // AY591
        {"2", "ranked", {591, 51}},
        {"3", "time", {591, 31}},      // AE591
        {" 4 ", "matrix", {21, 13}},   // M21
        {"5", "sections", {3, 18}},    // R3
        {"6", "", {0, 0}},             // an empty workbook
        {"0", "", {0, 0}},
        {"abc", nullptr, {}},          // no number: nothing started
        {std::nullopt, nullptr, {}},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.answer.value_or("Cancel"));
        // The doubles keep what they recorded, so without this the count of one input box would
        // fail from the second round on.
        TestDoubles::shell().opened.clear();
        TestDoubles::dialogs().boxes.clear();
        TestDoubles::dialogs().inputBoxes.clear();
        if (c.answer)
            TestDoubles::dialogs().type(*c.answer);
        else
            TestDoubles::dialogs().cancelInput();
        const auto book = zTestModuleForStuff::ExportSelectedArray();
        ASSERT_EQ(TestDoubles::dialogs().inputBoxes.size(), 1u);
        const TestDoubles::ShownInput& box = TestDoubles::dialogs().inputBoxes[0];
        EXPECT_EQ(box.prompt, "1=Qendraarray, 2=QendraarrayRanked, 3=TimeArray, 4=HRVMarray, "
                              "5=TacticsArrayAndStartStopNumbers");
        EXPECT_EQ(box.defaultText, "1");
        if (!c.first) {
            EXPECT_FALSE(book);
            EXPECT_TRUE(TestDoubles::shell().opened.empty());
            continue;
        }
        ASSERT_TRUE(book);
        const ReadSheet sheet = ShownOnly();
        EXPECT_EQ(At(sheet, "A1"), c.first);
        EXPECT_EQ(Extent(sheet), c.extent);
        EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    }
}

// The value and time sheet: the profile from A1 and, on each item's row,
// the time data of the first task of the same name from AS to BK.
TEST(ValueAndTimeSheet, TimeDataFollowsTheNamesFromColumnAS)
{
    Start(EditionPreset::Dunmere);
    ClearCatalogue();
    PV::TimeArray.clear();
    PV::Qendraarray(0, 0) = Variant("Payroll run");  // the profile row never gets time data
    // Index 44 is the 45th column, AS, where the time data begins. Row 0 has the name of a real
    // task, so this text would be overwritten if the row were matched like those below it.
    PV::Qendraarray(0, 44) = Variant("profile AS");
    Item(1, "Payroll run");
    Item(2, "Payroll run");  // a twin gets the same, first, task
    Item(3, "payroll run");  // letter case differs: no match
    // Same column on a row without a match: a miss has to leave the profile's own cells as they
    // are, not blank them.
    PV::Qendraarray(3, 44) = Variant("kept");
    // Two tasks share the name, and each value tells its origin: 501 is task 5, column 1, where
    // task 9 would give 901. Columns 1 to 19 land in AS to BK; column 20 is filled only to prove
    // that it stays out, which is why BL2 is expected empty.
    for (const int task : {5, 9}) {
        PV::TimeArray(task, 0) = Variant("Payroll run");
        for (int column = 1; column <= 18; ++column)
            PV::TimeArray(task, column) = Variant(static_cast<double>(task * 100 + column));
        PV::TimeArray(task, 19) = Variant("Yr");
        PV::TimeArray(task, 20) = Variant("beyond");
    }

    TestDoubles::dialogs().answer(Dialogs::vbYes);
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    const auto book = HiddenTools::ExportValueAndTimeArrays();
    ASSERT_TRUE(book);
    const auto& boxes = TestDoubles::dialogs().boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "this takes a few moments.  continue?");
    EXPECT_EQ(boxes[0].style, Dialogs::vbYesNo);
    EXPECT_EQ(boxes[1].text, "done");
    EXPECT_EQ(boxes[1].style, Dialogs::vbOKOnly);

    const ReadSheet sheet = ShownOnly();
    const std::pair<const char*, const char*> cells[] = {
        {"A1", "Payroll run"}, {"AS1", "profile AS"}, {"AT1", ""},
        {"A2", "Payroll run"}, {"AS2", "501"}, {"BJ2", "518"}, {"BK2", "Yr"}, {"BL2", ""},
        {"AS3", "501"}, {"BK3", "Yr"},
        {"A4", "payroll run"}, {"AS4", "kept"}, {"AZ4", ""}, {"BK4", ""},
    };
    for (const auto& [address, text] : cells)
        EXPECT_EQ(At(sheet, address), text) << address;
    // Item 3 sits on sheet row 4, since the profile row takes row 1, and BK is column 2 * 26 + 11
    // = 63.
    EXPECT_EQ(Extent(sheet), std::make_pair(4, 63));
}

TEST(ValueAndTimeSheet, NoStartsNothing)
{
    Start(EditionPreset::Dunmere);
    TestDoubles::dialogs().answer(Dialogs::vbNo);
    EXPECT_FALSE(HiddenTools::ExportValueAndTimeArrays());
    EXPECT_TRUE(TestDoubles::shell().opened.empty());
    // The question is the one box: after a No there is no "done" message.
    EXPECT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
}

// The fee-inclusive export on the whole catalogue, ranked by the command.
class FeeInclusive : public testing::Test {
protected:
    void SetUp() override
    {
        Start(EditionPreset::Korvex);
        PV::NumberItems(PV::LastProfileRow);
        PV::Qendraarray(1, 1) = Variant(PV::Tick);  // done now
        PV::Qendraarray(2, 2) = Variant(PV::Tick);  // executive time only: no mark
        // The catalogue has no fee-extra items; two are made, one with its
        // asterisk inside the name.
        PV::Qendraarray(3, 0) = Variant(PV::Qendraarray(3, 0).toString() + "*");
        // Both positions are needed, as the export must leave out an entry with an asterisk
        // anywhere in its name, not just at the end.
        PV::Qendraarray(4, 0) = Variant("Extra* " + PV::Qendraarray(4, 0).toString());
    }
    // The ranked entries in order, as the last ranking left them.
    static std::vector<std::string> RankedOrder()
    {
        std::vector<std::string> order;
        // Row 0 is passed over and the first empty name ends the list, so the result is the
        // unbroken block from row 1.
        for (int row = 1; row <= PV::LastProfileRow && !QendraarrayRanked(row, 0).toString().empty(); ++row)
            order.push_back(QendraarrayRanked(row, 0).toString());
        return order;
    }
};

TEST_F(FeeInclusive, ListsTheRankedItemsWithoutAnAsteriskAndShowsTheirSum)
{
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    const auto book = zTestModuleForStuff::ExportFeeInclusiveHRBIF();
    ASSERT_TRUE(book);
    const ReadSheet sheet = ShownOnly();
    EXPECT_EQ(At(sheet, "A1"), "Offering Item");
    EXPECT_EQ(At(sheet, "B1"), "HRBIF");
    EXPECT_EQ(At(sheet, "C1"), "");

    // Walk the weighted list the command ranked: every entry without "*"
    // in its order, rows without gaps; only the item done now is marked.
    const std::string done = PV::Qendraarray(1, 0).toString() + " (";
    // A ranked entry is the item's name followed by a bracketed part. Including " (" keeps a
    // longer name with the same beginning from counting as the done item, and an asterisk here
    // would make the walk skip the very entry it looks for.
    ASSERT_EQ(done.find('*'), std::string::npos);
    int sheetRow = 2;
    double sum = 0;
    int starred = 0;
    int marked = 0;
    for (int ranked = 1; ranked <= PV::LastProfileRow; ++ranked) {
        const std::string entry = QendraarrayRanked(ranked, 0).toString();
        if (entry.empty())
            continue;
        if (entry.find('*') != std::string::npos) {
            ++starred;
            continue;
        }
        ASSERT_EQ(At(sheet, "A" + std::to_string(sheetRow)), entry);
        const ReadCell* factor = sheet.at(sheetRow, 2);
        // The factor must be stored as a number; digits held as text would fail here.
        ASSERT_TRUE(factor && factor->kind == ReadCell::Kind::Number) << entry;
        EXPECT_EQ(factor->number, QendraarrayRanked(ranked, 24).toNumber()) << entry;
        const bool isDone = entry.rfind(done, 0) == 0;
        EXPECT_EQ(At(sheet, "C" + std::to_string(sheetRow)), isDone ? "y" : "") << entry;
        marked += isDone;
        sum += factor->number;
        ++sheetRow;
    }
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(starred, 2);
    // sheetRow points one past the last entry, so this also catches stray rows below the list.
    EXPECT_EQ(Extent(sheet).first, sheetRow - 1);
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    // The box shows the sum cut to a whole number, not rounded: 812.9 would read "812".
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].text, std::to_string(static_cast<int>(sum)));
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].style, Dialogs::vbOKOnly);
}

TEST_F(FeeInclusive, AByNumberPreferenceGetsItsOrderBack)
{
    RankingTaskList::RankTaskList(false);
    const std::vector<std::string> weighted = RankedOrder();
    RankingTaskList::RankTaskList(true);
    const std::vector<std::string> byNumber = RankedOrder();
    // If both rankings gave the same order, the loop below could not tell a restored order from
    // one left alone.
    ASSERT_NE(weighted, byNumber);

    // The export ranks by weight whatever the preference is. Only mode 1 needs the by-number order
    // put back afterwards; 2 and 0 keep the weighted one, and the preference itself must come
    // through unchanged.
    for (const int16_t mode : {int16_t{1}, int16_t{2}, int16_t{0}}) {
        PV::CreateImpactSheets = mode;
        TestDoubles::dialogs().answer(Dialogs::vbOK);
        zTestModuleForStuff::ExportFeeInclusiveHRBIF();
        EXPECT_EQ(RankedOrder(), mode == 1 ? byNumber : weighted) << "mode " << mode;
        EXPECT_EQ(PV::CreateImpactSheets, mode);
    }
}

TEST(FeeInclusiveEmpty, NoListedItemLeavesTheHeadingsAndASumOfNought)
{
    Start(EditionPreset::Dunmere);
    ClearCatalogue();
    // The only item has an asterisk, so the filter leaves nothing: one heading row of two columns,
    // and a sum of 0 that is still shown.
    Item(1, "Extra service*", {13, 33});
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(zTestModuleForStuff::ExportFeeInclusiveHRBIF());
    EXPECT_EQ(Extent(ShownOnly()), std::make_pair(1, 2));
    EXPECT_EQ(TestDoubles::dialogs().boxes.at(0).text, "0");
}

}  // namespace
