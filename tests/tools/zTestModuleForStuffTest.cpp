/*
 * Checks the functions that take items out of the HR list and bring them back, working on the
 * global table Qendraarray. Rows 1 to 450 form 18 pages of 25 rows, with the item text in column
 * 0, its number in column 7 and its mark in column 11; row 0 holds the employee count and a flag
 * that trimming sets. The tests note the list before a call and compare it afterwards, mostly page
 * by page. AutoModifyOrResetHRList trims while PV::HRListModified is false and resets once it is
 * true, so the order of calls matters.
 */
#include "tools/zTestModuleForStuff.h"

#include "core/ClientDataFileTestSupport.h"
#include "core/Preferences.h"
#include "home/UnloadAndSave.h"
#include "home/frmHome.h"
#include "platform/EndProgram.h"
#include "platform/forms/Controls.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace DataFileTestSupport;
using ClientDataFile::Profile;
using CoreTestSupport::RowOf;
namespace PV = PublicVariables;

const Variant Tick(PV::Tick);

// The item texts of rows 1-450 by page (1 to 18), in row order.
std::map<int, std::vector<std::string>> ItemsByPage()
{
    std::map<int, std::vector<std::string>> pages;
    // Row 25 is still page 1, (25 - 1) / 25 + 1, and row 26 begins page 2. A page without items
    // gets no entry in the map.
    for (int row = 1; row <= 450; ++row)
        if (Qendraarray(row, 0) != Variant())
            pages[(row - 1) / 25 + 1].push_back(Qendraarray(row, 0).toString());
    return pages;
}

// Every page holds its items from its first row on, numbered on from "1. "
// across the pages, and the counts follow.
void ExpectPackedAndNumbered()
{
    // Runs on across the pages: a first page with 20 items makes the second start at "21. ".
    int number = 0;
    for (int first = 1; first <= 450; first += 25) {
        // Set at an empty row and cleared for the next page; an item found after it means the page
        // was not closed up.
        bool gap = false;
        for (int row = first; row < first + 25; ++row) {
            if (Qendraarray(row, 0) == Variant()) {
                gap = true;
                continue;
            }
            ASSERT_FALSE(gap) << "an empty row above an item on the page of row " << row;
            EXPECT_EQ(Qendraarray(row, 7), Variant(std::to_string(++number) + ". ")) << row;
        }
    }
    EXPECT_EQ(PV::TotalNoItems, number);
    int ticked = 0;
    // A tick left on an empty row does not count.
    for (int row = 1; row <= 450; ++row)
        ticked += Qendraarray(row, 0) != Variant() && PV::IsTicked(Qendraarray(row, 1));
    EXPECT_EQ(PV::TotalItemsChecked, ticked);
    EXPECT_EQ(frmHome::instance().Label8->Caption(),
              "(" + std::to_string(ticked) + " of " + std::to_string(number) + " Items Currently Checked)");
}

// Column 11 must hold "i" for an item that stays; empty rows are passed over.
void ExpectEveryItemMarkedKept()
{
    for (int row = 1; row <= 450; ++row) {
        if (Qendraarray(row, 0) != Variant()) {
            ASSERT_EQ(Qendraarray(row, 11), Variant("i")) << row;
        }
    }
}

// The items of `before` with `gone` taken out, page by page.
std::map<int, std::vector<std::string>> Without(std::map<int, std::vector<std::string>> before,
                                                const std::vector<std::string>& gone)
{
    // An item named in gone is taken off whichever page holds it, and the rest keep their order.
    for (auto& [page, items] : before)
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&](const std::string& item) {
                                       return std::find(gone.begin(), gone.end(), item) != gone.end();
                                   }),
                    items.end());
    // Pages that lost their last item are dropped, as ItemsByPage makes no entry for an empty
    // page. erase returns the next page, so the loop has no step of its own.
    for (auto page = before.begin(); page != before.end();)
        page = page->second.empty() ? before.erase(page) : std::next(page);
    return before;
}

// One company and what trimming should do to its list. employees is a Variant because the count
// may come as text, as a number or not at all.
struct TrimCase {
    const char* name;
    Variant employees;
    bool unionised;
    bool contractor;
    int removed;
    std::vector<std::string> kept;  // thresholded items that must stay
};

class Trimming : public testing::TestWithParam<EditionPreset> {};

TEST_P(Trimming, RemovesTheLawsThatDoNotApplyBySizeUnionAndContractor)
{
    // The counts add up: at 10 employees without union or contract 14 items go, at 15 the number
    // falls to 10, at 20 to 8, at 50 to 6 and at 100 to 3. Those 3 are the union item and the two
    // contractor items, so both flags together bring 14 down to 11 and 3 down to 0.
    const TrimCase cases[] = {
        {"10, neither", Variant("10"), false, false, 14, {"OSHA compliance (1+)"}},
        {"10, contractor",
         Variant("10"),
         false,
         true,
         12,
         {"DFWA compliance / guidance (Fed Cntrtr's)", "Affirmative action plans (Fed cntrtr's)"}},
        {"10, union", Variant("10"), true, false, 13, {"Union / labor relations administration"}},
        {"10, both", Variant("10"), true, true, 11, {}},
        {"20, neither", Variant(20.0), false, false, 8, {"ADEA compliance / guidance (20+)"}},
        {"50", Variant("50"), false, false, 6, {"FMLA compliance / guidance (50+)"}},
        {"100", Variant("100"), false, false, 3, {"WARN compliance (100+)"}},
        {"100, both", Variant("100"), true, true, 0, {}},
        {"15 keeps the 15+ laws", Variant("15"), false, false, 10, {"ADA compliance / guidance (15+)"}},
        {"0 counts as 1", Variant("0"), false, false, 14, {}},
        {"nothing counts as 1", Variant(), false, false, 14, {}},
    };
    StartProgram(GetParam());
    // Put back before each case, so no case builds on the trimming of the one before.
    const auto full = std::make_unique<Profile>(Qendraarray);
    const auto fullPages = ItemsByPage();
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        Qendraarray = *full;
        // With this flag set the call would bring the catalogue back instead of trimming.
        PV::HRListModified = false;
        Qendraarray(0, 7) = c.employees;
        Qendraarray(0, 28) = Variant(false);
        PV::UnionNow = c.unionised;
        PV::GovContractor = c.contractor;
        // An answer on an item that stays and on one that goes.
        const int kept = RowOf("OSHA compliance (1+)");
        // In the two cases with 100 employees this item stays as well.
        const int gone = RowOf("WARN compliance (100+)");
        Qendraarray(kept, 1) = Tick;
        Qendraarray(kept, 6) = Variant("keep this");
        Qendraarray(gone, 1) = Tick;

        zTestModuleForStuff::AutoModifyOrResetHRList();

        const std::vector<std::string> removed = zTestModuleForStuff::RemovedItems();
        EXPECT_EQ(static_cast<int>(removed.size()), c.removed);
        EXPECT_EQ(ItemsByPage(), Without(fullPages, removed)) << "no item left its page or went missing";
        for (const std::string& item : c.kept)
            EXPECT_GT(RowOf(item), 0) << item;
        for (const std::string& item : removed)
            EXPECT_EQ(RowOf(item), 0) << item;
        ExpectPackedAndNumbered();
        ExpectEveryItemMarkedKept();
        EXPECT_TRUE(PV::HRListModified);
        EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 28), Variant(true)));
        // Looked up again, since rows move up when items above them on the page go.
        const int osha = RowOf("OSHA compliance (1+)");
        EXPECT_EQ(Qendraarray(osha, 1), Tick);
        EXPECT_EQ(Qendraarray(osha, 6), Variant("keep this"));
        EXPECT_FLOAT_EQ(PV::NmbrOfEmployees, std::max(1.0f, static_cast<float>(c.employees.toNumber())));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, Trimming, testing::Values(EditionPreset::Korvex, EditionPreset::Dunmere));

TEST(Trimming, AnEmployeeCountThatIsNoNumberChangesNothing)
{
    StartProgram(EditionPreset::Korvex);
    // A number followed by other text is no number either, so "12 people" is not taken for 12.
    for (const Variant& count : {Variant("abc"), Variant(""), Variant("12 people")}) {
        Qendraarray(0, 7) = count;
        // Copied after the count is in place, so the comparison below also covers cell (0, 7).
        const auto before = std::make_unique<Profile>(Qendraarray);
        const int items = PV::TotalNoItems;
        zTestModuleForStuff::AutoModifyOrResetHRList();
        EXPECT_FALSE(PV::HRListModified) << count.toString();
        EXPECT_EQ(PV::TotalNoItems, items);
        for (int row = 0; row <= PV::LastProfileRow; ++row)
            for (int column = 0; column < PV::ProfileColumns; ++column)
                ASSERT_TRUE(CoreTestSupport::SameCell(Qendraarray(row, column), (*before)(row, column)))
                    << count.toString() << " row " << row << " column " << column;
    }
}

// A trimmed list goes into the file whole with its marks, comes back trimmed
// with its answers at the next start, and a reset brings the catalogue back
// with the answers of the items that were kept.
TEST(Trimming, ATrimmedListIsSavedReloadedAndRestoredWithItsAnswers)
{
    StartProgram(EditionPreset::Korvex);
    const auto fullPages = ItemsByPage();
    // Noted before the trimming, because the file and the restored list hold items at these rows,
    // while the trimmed list has them packed together.
    const int catalogueRowOfOsha = RowOf("OSHA compliance (1+)");
    const int catalogueRowOfWarn = RowOf("WARN compliance (100+)");
    Qendraarray(catalogueRowOfWarn, 1) = Tick;  // goes with its item
    Qendraarray(0, 7) = Variant("10");
    Qendraarray(0, 28) = Variant(false);
    zTestModuleForStuff::AutoModifyOrResetHRList();
    ASSERT_TRUE(PV::HRListModified);
    const int osha = RowOf("OSHA compliance (1+)");
    Qendraarray(osha, 1) = Tick;
    Qendraarray(osha, 3) = Tick;
    Qendraarray(osha, 6) = Variant("proposed: log review");
    const auto trimmed = std::make_unique<Profile>(Qendraarray);
    const auto trimmedPages = ItemsByPage();

    PV::ExitViaWindowClose = false;
    UnloadAndSave::SaveProfileAndExit();
    // The double counts the program's end instead of ending it, so the test can go on to read the
    // file.
    ASSERT_EQ(TestDoubles::endCalls(), 1);
    auto saved = std::make_unique<Profile>();
    // Reads the file directly, apart from the program's own start: a kept item stands at its
    // catalogue row marked "i", and a removed one has an empty mark at its own row.
    ASSERT_TRUE(ClientDataFile::ParseProfile(TextFile::FromWindows1252(ReadBytes(PV::ProfileDataFile)), *saved)
                    .complete);
    EXPECT_EQ((*saved)(catalogueRowOfOsha, 0), Variant("OSHA compliance (1+)"));
    EXPECT_EQ((*saved)(catalogueRowOfOsha, 11), Variant("i"));
    EXPECT_EQ((*saved)(catalogueRowOfOsha, 6), Variant("proposed: log review"));
    EXPECT_EQ((*saved)(catalogueRowOfWarn, 11), Variant());
    EXPECT_EQ((*saved)(catalogueRowOfWarn, 1), Variant()) << "a removed item's answers went with it";

    // The next start, in memory that has not seen the profile.
    frmSurvey::unload();
    frmHome::unload();
    ClearProgramEnding();
    // Cleared along with the table, so that a true value below can only come from the next start.
    PV::HRListModified = false;
    PV::HRListAutoModified = false;
    Qendraarray.clear();
    frmSurvey::instance();
    EXPECT_TRUE(PV::HRListModified);
    EXPECT_EQ(ItemsByPage(), trimmedPages);
    for (int row = 1; row <= 450; ++row)
        for (int column = 0; column <= 11; ++column)
            ASSERT_TRUE(CoreTestSupport::SameCell(Qendraarray(row, column), (*trimmed)(row, column)))
                << "row " << row << " column " << column;
    ExpectPackedAndNumbered();

    // The list is trimmed now, so the same call resets it.
    zTestModuleForStuff::AutoModifyOrResetHRList();
    EXPECT_FALSE(PV::HRListModified);
    EXPECT_TRUE(PV::HRListAutoModified);
    EXPECT_EQ(ItemsByPage(), fullPages);
    EXPECT_EQ(Qendraarray(catalogueRowOfOsha, 3), Tick);
    EXPECT_EQ(Qendraarray(catalogueRowOfOsha, 6), Variant("proposed: log review"));
    EXPECT_EQ(Qendraarray(catalogueRowOfOsha, 11), Variant("i"));
    EXPECT_EQ(Qendraarray(catalogueRowOfWarn, 1), Variant()) << "back unanswered";
    // The reset leaves the marks as the file had them: "i" on the kept item and none on this one.
    EXPECT_EQ(Qendraarray(catalogueRowOfWarn, 11), Variant());
    ExpectPackedAndNumbered();
}

TEST(Omission, TakesOutTheNamedItemsAndMarksTheRest)
{
    StartProgram(EditionPreset::Korvex);
    const auto fullPages = ItemsByPage();
    const std::string first = Qendraarray(1, 0).toString();
    const std::string third = Qendraarray(3, 0).toString();
    const std::string fourth = Qendraarray(4, 0).toString();
    Qendraarray(4, 1) = Tick;

    // Rows 1 and 3 go, so row 2 moves to row 1 and row 4 to row 2, taking its tick along.
    zTestModuleForStuff::OmitItems({first, third});
    EXPECT_EQ(ItemsByPage(), Without(fullPages, {first, third}));
    EXPECT_EQ(Qendraarray(2, 0), Variant(fourth)) << "the page closes up";
    EXPECT_EQ(Qendraarray(2, 1), Tick);
    ExpectPackedAndNumbered();
    EXPECT_TRUE(PV::HRListModified);
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 28), Variant(true)));

    // Nothing named: no row changes, every item is marked kept.
    const auto before = ItemsByPage();
    zTestModuleForStuff::OmitItems({});
    EXPECT_EQ(ItemsByPage(), before);
    ExpectEveryItemMarkedKept();
}

TEST(FeeInclusiveToggle, HidesAndBringsBackTheFeeExtraItemsWithTheirAnswers)
{
    StartProgram(EditionPreset::Dunmere);
    // A preference left from an earlier run does not decide the first switch.
    Preferences::Write(Preferences::Key::FIonly, true);
    const std::string extra = Qendraarray(2, 0).toString();
    const std::string next = Qendraarray(3, 0).toString();
    // The closing star makes this a fee-extra item for the toggle.
    Qendraarray(2, 0) = Variant(extra + "*");
    Qendraarray(3, 6) = Variant("note");
    // A mark other than "i", so that a toggle that rewrote the marks would show up.
    Qendraarray(3, 11) = Variant("o?");
    auto& dialogs = TestDoubles::dialogs();
    dialogs.answer(Dialogs::vbOK);
    dialogs.answer(Dialogs::vbOK);

    zTestModuleForStuff::ToggleFeeInclusiveOnly();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Showing Only Fee-Inclusive Offering");
    EXPECT_EQ(dialogs.boxes[0].title, PV::ProductCode);
    EXPECT_EQ(dialogs.boxes[0].icon(), Dialogs::vbInformation);
    // The preference was already true, and the first switch still hides the item: it goes by
    // something other than the stored value.
    EXPECT_TRUE(Preferences::Read(Preferences::Key::FIonly));
    EXPECT_EQ(RowOf(extra + "*"), 0);
    EXPECT_EQ(Qendraarray(2, 0), Variant(next));
    EXPECT_FALSE(PV::HRListModified) << "the toggle is no trimming";
    ExpectPackedAndNumbered();

    zTestModuleForStuff::ToggleFeeInclusiveOnly();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].text, "Showing Both Fee-Inclusive and Fee-Extra Offering");
    EXPECT_FALSE(Preferences::Read(Preferences::Key::FIonly));
    EXPECT_EQ(Qendraarray(2, 0), Variant(extra)) << "the catalogue's own item is back";
    EXPECT_EQ(Qendraarray(3, 0), Variant(next));
    EXPECT_EQ(Qendraarray(3, 6), Variant("note"));
    EXPECT_EQ(Qendraarray(3, 11), Variant("o?")) << "the mark comes back as it was";
    EXPECT_FALSE(PV::HRListModified);
    ExpectPackedAndNumbered();
}

}  // namespace
