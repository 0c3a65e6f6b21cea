/*
 * Checks the sample profiles in two stages: that the entry lists fit the catalogue of both
 * editions, and that the fill commands turn them into ticks. The list test looks for each entry's
 * text inside column 0 of Qendraarray, so a reworded catalogue item can break a list. The fill
 * tests run a menu command or call FillSample, then read the shared state: the table,
 * TotalItemsChecked, ProspectName, the home form's label and the recorded boxes. A fill reports by
 * message box, so the answer has to be arranged before the call.
 */
#include "survey/frmSurvey.h"

#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "survey/SampleProfiles.h"
#include "survey/SurveyTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace SurveyTestSupport;
using TestDoubles::dialogs;
using PublicVariables::LastProfileRow;
using PublicVariables::ProfileTable;

// Adds each row's bool as 0 or 1. Counting starts at row 1 because row 0 holds client data, such
// as the name in column 6 and the number of employees in column 7.
int CountTicked(int column)
{
    int n = 0;
    for (int row = 1; row <= LastProfileRow; ++row)
        n += PublicVariables::IsTicked(Qendraarray(row, column));
    return n;
}

// The two flags are passed to SampleProfiles::Entries, and entries is the expected length. The
// time-only lists are shorter than the full ones, 62 against 66 and 88 against 93.
struct ListCase {
    const char* name;
    bool little;
    bool timeOnly;
    std::size_t entries;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

// Combine pairs the four lists with the two editions, which makes eight runs.
class SampleList : public testing::TestWithParam<std::tuple<ListCase, EditionPreset>> {};

TEST_P(SampleList, NamesEachOfItsItemsExactlyOnceOnTheCatalogue)
{
    const auto& [c, preset] = GetParam();
    CoreTestSupport::LoadCatalogue(preset);
    const auto entries = SampleProfiles::Entries(c.little, c.timeOnly);
    EXPECT_EQ(entries.size(), c.entries);
    // Collects the matched rows to catch two entries that hit the same item. Each of them would
    // pass the check for one match, but 66 entries would then leave 65 rows in the set.
    std::set<int> items;
    for (const SampleProfiles::Entry& entry : entries) {
        int matches = 0;
        // The search goes on after a hit, so a text that is also part of a second item's wording
        // is counted twice and fails.
        for (int row = 1; row <= LastProfileRow; ++row)
            if (Qendraarray(row, 0).toString().find(entry.text) != std::string::npos) {
                ++matches;
                items.insert(row);
            }
        EXPECT_EQ(matches, 1) << entry.text;
        EXPECT_TRUE(entry.ticks(1)) << entry.text;
        // Column 4 is the tick that puts an item on the costs worksheet, so a time-only list must
        // not set it.
        EXPECT_FALSE(c.timeOnly && entry.ticks(4)) << entry.text;
    }
    EXPECT_EQ(items.size(), entries.size()) << "no item named twice";
}

INSTANTIATE_TEST_SUITE_P(Lists, SampleList,
                         testing::Combine(testing::Values(ListCase{"Twenty", true, false, 66},
                                                          ListCase{"Hundred", false, false, 93},
                                                          ListCase{"TwentyTimeOnly", true, true, 62},
                                                          ListCase{"HundredTimeOnly", false, true, 88}),
                                          testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex)),
                         [](const auto& info) {
                             // googletest needs unique names made of letters and digits, hence the
                             // list's name joined to the preset's name.
                             return std::string(std::get<0>(info.param).name) +
                                    CoreTestSupport::PresetName(std::get<1>(info.param));
                         });

struct FillCase {
    const char* name;
    EditionPreset preset;
    const char* command;
    // Serves three checks: the ticks in column 1, the global total and the number in the home
    // form's caption.
    int ticked;
    const char* employees;  // row 0 column 7
    const char* client;
    const char* message;
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class SampleFill : public testing::TestWithParam<FillCase> {};

TEST_P(SampleFill, ReplacesTheAnswersCountsThemAndSaysSo)
{
    const FillCase& c = GetParam();
    // Starts from FillClientAnswers, since finding no discuss ticks and no comments would prove
    // little on a table that had none before.
    frmSurvey& survey = ShowSurvey(c.preset, DataFileTestSupport::FillClientAnswers);
    // Leaves the first page, so that row 0 at the end shows that the fill moved the list back.
    survey.List1->setCurrentRow(2);
    dialogs().answer(Dialogs::vbOK);

    ASSERT_TRUE(Menus::Trigger(&survey, c.command));

    EXPECT_EQ(CountTicked(1), c.ticked);
    EXPECT_EQ(PublicVariables::TotalItemsChecked, c.ticked);
    EXPECT_EQ(frmHome::instance().Label8->Caption(),
              "( " + std::to_string(c.ticked) + " of 187 Items Currently Checked )");
    EXPECT_EQ(CountTicked(5), 0) << "no discuss ticks";
    for (int row = 1; row <= LastProfileRow; ++row)
        ASSERT_TRUE(Qendraarray(row, 6).isEmpty()) << "no comments, row " << row;
    EXPECT_EQ(Qendraarray(0, 6), Variant(c.client));
    EXPECT_EQ(PublicVariables::ProspectName, c.client);
    EXPECT_EQ(Qendraarray(0, 7), Variant(c.employees));
    // Unlike the comments above, which must be empty Variants, this cell must hold a text of
    // length zero.
    EXPECT_TRUE(Qendraarray(0, 24).isText() && Qendraarray(0, 24).text().empty());
    EXPECT_TRUE(PublicVariables::TimeFactorsChanged) << "new factors are asked about at exit";
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].text, c.message);
    EXPECT_EQ(dialogs().boxes[0].title, PublicVariables::ProductLongName);
    EXPECT_EQ(dialogs().boxes[0].style, Dialogs::vbOKOnly);
    EXPECT_EQ(survey.List1->currentRow(), 0) << "the visible survey shows its first page";
    // Compares the form with the table for column 3, so a fill that leaves the grid stale fails
    // here.
    EXPECT_EQ(GridTicks(survey, 3), ProfileTicks(3));
}

const char* const Twenty =
    "A 20 employee 'sample' HR profile has been completed, to be used ONLY for illustrating report formats.";
const char* const Hundred =
    "A 100 employee 'sample' HR profile has been completed, to be used ONLY for illustrating report formats.";

// Each size runs once in each edition, and each time through a different menu command.
INSTANTIATE_TEST_SUITE_P(
    Commands, SampleFill,
    testing::Values(
        FillCase{"Small", EditionPreset::Korvex, "mnuFillSample20ee", 66, "20", "Sample Client / Prospect", Twenty},
        FillCase{"Larger", EditionPreset::Dunmere, "mnuFillSample100ee", 93, "100", "Sample Client / Prospect",
                 Hundred},
        FillCase{"SmallUnderTools", EditionPreset::Dunmere, "mnuFillSample20EmployeesUnderTools", 66, "20",
                 "Sample Client / Prospect", Twenty},
        FillCase{"LargerUnderTools", EditionPreset::Korvex, "mnuFillSample100EmployeesUnderTools", 93, "100",
                 "Sample Client / Prospect", Hundred}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

class TimeOnlySample : public testing::TestWithParam<EditionPreset> {};

TEST_P(TimeOnlySample, AddsTimeTicksToTheAnswersThereAre)
{
    // The command is the same in both editions, and the edition decides the size: the 20 employee
    // list for Dunmere, the 100 employee list for Korvex.
    const bool sales = GetParam() == EditionPreset::Dunmere;
    DataFileTestSupport::StartProgram(GetParam());
    frmSurvey& survey = frmSurvey::instance();
    // Row 3 gets a discuss tick and a comment, which a full fill would clear and the time-only
    // fill has to keep.
    Qendraarray(3, 5) = Variant(Tick);
    Qendraarray(3, 6) = Variant("proposed review");
    dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(Menus::Trigger(&survey, "mnuFillSampleTimeOnlyProfile"));
    EXPECT_EQ(CountTicked(1), sales ? 62 : 88);
    EXPECT_EQ(CountTicked(4), 0);
    EXPECT_EQ(Qendraarray(3, 6), Variant("proposed review")) << "comments stay";
    EXPECT_EQ(Qendraarray(3, 5), Variant(Tick));
    EXPECT_EQ(PublicVariables::ProspectName, sales ? "Sample Client / Prospect" : "Sample Time Profile");
    EXPECT_EQ(dialogs().boxes.at(0).text,
              sales ? "A 20 employee 'sample' Time-Only HR Profile has been completed, to be used ONLY for "
                      "illustrating report formats."
                    : "A 100 employee 'sample' HR Time-Only profile has been completed, to be used ONLY for "
                      "illustrating report formats.");
    EXPECT_EQ(survey.List1->currentRow(), -1) << "the hidden survey is not redrawn";

    // After the full sample of its size it changes no tick, but for the
    // one item that takes administrative time instead of costs.
    dialogs().answer(Dialogs::vbOK);
    // Two answers, one for FillSample and one for the time-only command after it.
    dialogs().answer(Dialogs::vbOK);
    // "Big" is not a special word: whatever differs from "Little" takes the 100 employee sample,
    // as the last test shows.
    survey.FillSample(Variant(sales ? "Little" : "Big"));
    // Copies the table between the two fills, because the loop below needs the state before the
    // time-only command ran.
    const auto full = std::make_unique<ProfileTable>(Qendraarray);
    survey.mnuFillSampleTimeOnlyProfile_Click();
    const int staffing = CoreTestSupport::RowOf("Staffing agency assistance");
    for (int row = 1; row <= LastProfileRow; ++row)
        for (int column = 1; column <= 4; ++column) {
            // True for one cell of the larger list, which must be ticked whatever the copy holds.
            // The other cells must equal the copy, cost ticks in column 4 included.
            const bool gains = !sales && row == staffing && column == 3;
            EXPECT_EQ(PublicVariables::IsTicked(Qendraarray(row, column)),
                      gains || PublicVariables::IsTicked((*full)(row, column)))
                << "row " << row << " column " << column;
        }
}

INSTANTIATE_TEST_SUITE_P(Editions, TimeOnlySample, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex),
                         [](const testing::TestParamInfo<EditionPreset>& info) {
                             return CoreTestSupport::PresetName(info.param);
                         });

// A plain TEST may share the fixture's name: it derives from testing::Test and runs once, while
// the parameterized suite is registered as Commands/SampleFill.
TEST(SampleFill, TakesTheSmallSampleOnlyForExactlyLittle)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    // Five fills follow, so boxes are accepted in general instead of queuing an answer for each.
    dialogs().acceptUnscripted = true;
    for (const Variant& word : {Variant("little"), Variant("LITTLE"), Variant(""), Variant()}) {
        frmSurvey::instance().FillSample(word);
        EXPECT_EQ(CountTicked(1), 93) << word.toString();
    }
    // Comes straight after a fill with 93 ticks, so reaching 66 also shows that a full fill
    // removes the ticks of the one before.
    frmSurvey::instance().FillSample(Variant("Little"));
    EXPECT_EQ(CountTicked(1), 66);
}

}  // namespace
