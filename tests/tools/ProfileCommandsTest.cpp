#include "core/RankingTaskList.h"
#include "home/frmHome.h"
#include "platform/forms/Controls.h"
#include "survey/frmSurvey.h"
#include "tools/HiddenTools.h"
#include "tools/ToolsTestSupport.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace {

using namespace ToolsTest;
using RankingTaskList::QendraarrayRanked;

// ---- "Check All Admin's".

TEST(CheckAllAdmin, TicksDoneAndAdminTimeOnEveryItemAndCounts)
{
    Start(EditionPreset::Korvex);
    const int items = PV::TotalNoItems;
    ASSERT_EQ(items, 187);
    int first = 1;
    while (PV::Qendraarray(first, 0).toString().empty())
        ++first;
    PV::Qendraarray(first, 2) = Variant(PV::Tick);
    PV::Qendraarray(first, 6) = Variant("a note");
    PV::Qendraarray(500, 0) = Variant("Past the pages");  // ticked, never numbered or counted
    int emptyRow = 0;
    for (int row = 1; row <= 450 && !emptyRow; ++row)
        if (PV::Qendraarray(row, 0).toString().empty())
            emptyRow = row;
    ASSERT_GT(emptyRow, 0);

    for (int run = 0; run < 2; ++run) {
        HiddenTools::CheckAllAdmin();
        EXPECT_EQ(frmHome::instance().Label8->Caption(), "(187 of 187 Items Currently Checked)");
    }
    EXPECT_EQ(PV::TotalNoItems, items);
    EXPECT_EQ(PV::TotalItemsChecked, items);
    for (int row = 1; row <= 450; ++row) {
        const bool item = !PV::Qendraarray(row, 0).toString().empty();
        EXPECT_EQ(PV::IsTicked(PV::Qendraarray(row, 1)), item) << row;
        EXPECT_EQ(PV::IsTicked(PV::Qendraarray(row, 3)), item) << row;
    }
    EXPECT_TRUE(PV::IsTicked(PV::Qendraarray(first, 2)));  // the executive tick stays
    EXPECT_EQ(PV::Qendraarray(first, 6).toString(), "a note");
    EXPECT_TRUE(PV::Qendraarray(emptyRow, 7).isEmpty());
    EXPECT_TRUE(PV::IsTicked(PV::Qendraarray(500, 3)));
    EXPECT_TRUE(PV::Qendraarray(500, 7).isEmpty());
    EXPECT_EQ(PV::Qendraarray(first, 7).toString(), "1. ");
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
}

// ---- "Optimize an Strategic Area", on a ranked list written by hand (the
// command ranks nothing itself).

struct Ranked {
    const char* name;
    std::initializer_list<int> flags;
    bool done;
    bool proposedBefore;
};
const Ranked RankedList[] = {
    {"Alpha", {16}, false, false},
    {"Beta", {16, 14}, true, false},  // done now: never proposed
    {"Gamma", {16, 19}, false, false},
    {"Delta", {33, 14}, false, false},
    {"Epsilon", {16, 19}, false, false},
    {"Zeta", {}, false, false},   // "Y" in 16, set below: no flag
    {"Eta", {16}, false, true},   // proposed in an earlier run; part of "Beta" and "Zeta"
};

class Optimizer : public testing::Test {
protected:
    void SetUp() override
    {
        Start(EditionPreset::Korvex);
        Fill();
    }
    static void Fill()
    {
        ClearCatalogue();
        QendraarrayRanked.clear();
        int row = 1;
        for (const Ranked& r : RankedList) {
            Item(row, r.name);
            QendraarrayRanked(row, 0) = Variant(std::string(r.name) + " (1/1)");
            for (int column : r.flags)
                QendraarrayRanked(row, column) = Variant(PV::Flag);
            if (r.done)
                QendraarrayRanked(row, 1) = Variant(PV::Tick);
            if (r.proposedBefore)
                QendraarrayRanked(row, 6) = Variant("proposed initiative");
            ++row;
        }
        QendraarrayRanked(6, 16) = Variant("Y");
        PV::Qendraarray(2, 6) = Variant("client note");
    }
    static std::set<std::string> Marked(const PV::ProfileTable& table)
    {
        std::set<std::string> names;
        for (int row = 1; row <= 7; ++row)
            if (table(row, 6) == Variant("proposed initiative"))
                names.insert(PV::Qendraarray(row, 0).toString());
        return names;
    }
};

struct OptimizerCase {
    std::optional<std::string> column;   // nothing: Cancel
    std::optional<std::string> maximum;  // nothing: Cancel
    std::set<std::string> ranked;        // marked in the ranked list afterwards
    std::set<std::string> profile;       // marked in the profile afterwards
};

TEST_F(Optimizer, AnswersTable)
{
    const std::set<std::string> earlier = {"Eta"};
    const std::set<std::string> all16 = {"Alpha", "Gamma", "Epsilon", "Eta"};
    const OptimizerCase cases[] = {
        {"16", "2", {"Alpha", "Gamma", "Eta"}, {"Alpha", "Gamma", "Eta"}},
        {"16", "10", all16, all16},  // fewer than the maximum: all, Eta counted again
        {" 16 ", "3", {"Alpha", "Gamma", "Epsilon", "Eta"}, {"Alpha", "Gamma", "Epsilon", "Eta"}},
        {"16", std::nullopt, all16, all16},  // no maximum: every qualifying item
        {"16", "0", all16, all16},
        {"16", "-4", all16, all16},
        {"16", "seven", all16, all16},
        {"33", "10", {"Delta", "Eta"}, {"Delta", "Eta"}},
        {"43", "10", earlier, earlier},
        {"13", "10", earlier, earlier},
        // columns the prompt does not offer work alike
        {"14", "10", {"Delta", "Eta"}, {"Delta", "Eta"}},
        {"19", "10", {"Gamma", "Epsilon", "Eta"}, {"Gamma", "Epsilon", "Eta"}},
        {"19", "1", {"Gamma", "Eta"}, {"Gamma", "Eta"}},
        // a whole number written with a decimal point
        {"16.0", "2", {"Alpha", "Gamma", "Eta"}, {"Alpha", "Gamma", "Eta"}},
        {" 19.00 ", "10", {"Gamma", "Epsilon", "Eta"}, {"Gamma", "Epsilon", "Eta"}},
        // a half goes to the even neighbour, as in the maximum
        {"16.5", "10", all16, all16},
        // out of range, not a whole number, Cancel: no column, but the
        // earlier marks still reach the profile
        {"0", "10", earlier, earlier},
        {"51", "10", earlier, earlier},
        {"70000", "10", earlier, earlier},
        {"-16", "10", earlier, earlier},
        {"abc", "10", earlier, earlier},
        {std::nullopt, "10", earlier, earlier},
    };
    for (const OptimizerCase& c : cases) {
        SCOPED_TRACE(c.column.value_or("Cancel") + " / " + c.maximum.value_or("Cancel"));
        Fill();
        auto& dialogs = TestDoubles::dialogs();
        dialogs.inputBoxes.clear();
        for (const auto& answer : {c.column, c.maximum})
            answer ? dialogs.type(*answer) : dialogs.cancelInput();
        HiddenTools::OptimizeAnArea();
        EXPECT_EQ(Marked(QendraarrayRanked), c.ranked);
        EXPECT_EQ(Marked(PV::Qendraarray), c.profile);
        EXPECT_EQ(PV::Qendraarray(2, 6).toString(), "client note");  // Beta, done now
        ASSERT_EQ(dialogs.inputBoxes.size(), 2u);
        EXPECT_TRUE(dialogs.boxes.empty());
    }
}

// Both answers are converted to a whole number the same way; the column
// must then be one of the profile's beyond the names.
TEST(OptimizerAnswers, AreConvertedAlike)
{
    struct Case {
        const char* answer;
        int number;  // as the maximum
        int column;
    } cases[] = {
        {"16", 16, 16},     {" 16 ", 16, 16},   {"16.0", 16, 16},   {"1e1", 10, 10},
        {"16.5", 16, 16},   {"17.5", 18, 18},   {"2.5", 2, 2},      {"1.5", 2, 2},
        {"0.5", 0, 0},      {"16.49", 16, 16},  {"16.51", 17, 17},  {"50", 50, 50},
        {"51", 51, 0},      {"-4", -4, 0},      {"-2.5", -2, 0},    {"32767", 32767, 0},
        {"32767.5", 0, 0},  {"70000", 0, 0},    {"abc", 0, 0},      {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HiddenTools::OptimizerNumber(c.answer), c.number) << '"' << c.answer << '"';
        EXPECT_EQ(HiddenTools::OptimizerColumn(c.answer), c.column) << '"' << c.answer << '"';
    }
}

TEST_F(Optimizer, PromptsAndTheNameContainedInAMarkedEntry)
{
    // "Eta" is part of "Zeta": marking Zeta's entry marks both items.
    QendraarrayRanked(6, 16) = Variant(PV::Flag);
    TestDoubles::dialogs().type("16");
    TestDoubles::dialogs().type("10");
    HiddenTools::OptimizeAnArea();
    EXPECT_EQ(Marked(PV::Qendraarray), (std::set<std::string>{"Alpha", "Gamma", "Epsilon", "Zeta", "Eta"}));
    const auto& boxes = TestDoubles::dialogs().inputBoxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Optimize An Area");
    EXPECT_EQ(boxes[0].defaultText, "");
    EXPECT_EQ(boxes[0].prompt, "Database Impact Column?\n\n13=Biz Protection\n15=Long Term Cost Cntmnt\n16=Turnover\n"
                               "17=Talent Attraction\n18=Employee Productivity\n\n33=Recruiting\n34=Hiring\n"
                               "35=Compensation\n36=Benefits\n37=Payroll\n38=Perf Mgmt\n39=Wkplc Liability Mgmt\n"
                               "40=WC Safety\n41=Compliance\n42=Records HRIS\n43=Separation");
    EXPECT_EQ(boxes[1].prompt, "Max number of NEW things?");
    EXPECT_EQ(boxes[1].defaultText, "10");
    EXPECT_NE(boxes[1].title, "Optimize An Area");
}

// On the ranked 100-employee sample, answer 19 (a column the prompt does not
// offer) with a maximum of 5 marks the five highest-ranked of the items
// that qualify, in both arrays.
TEST(OptimizerOnTheSample, AColumnNotOfferedMarksUpToTheMaximum)
{
    Start(EditionPreset::Korvex);
    TestDoubles::dialogs().answer(Dialogs::vbOK);  // the sample's message
    frmSurvey::instance().mnuFillSample100ee_Click();
    RankingTaskList::RankTaskList(false);
    std::vector<int> qualifying;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (!QendraarrayRanked(row, 0).toString().empty() && !PV::IsTicked(QendraarrayRanked(row, 1)) &&
            PV::IsFlagged(QendraarrayRanked(row, 19)))
            qualifying.push_back(row);
    ASSERT_EQ(qualifying.size(), 84u);

    TestDoubles::dialogs().type("19");
    TestDoubles::dialogs().type("5");
    HiddenTools::OptimizeAnArea();
    std::vector<int> marked;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (QendraarrayRanked(row, 6) == Variant("proposed initiative"))
            marked.push_back(row);
    EXPECT_EQ(marked, std::vector<int>(qualifying.begin(), qualifying.begin() + 5));
    for (int row : marked) {
        const std::string entry = QendraarrayRanked(row, 0).toString();
        bool inProfile = false;
        for (int item = 1; item <= PV::LastProfileRow; ++item)
            inProfile = inProfile || (PV::Qendraarray(item, 6) == Variant("proposed initiative") &&
                                      entry.rfind(PV::Qendraarray(item, 0).toString(), 0) == 0);
        EXPECT_TRUE(inProfile) << entry;
    }
}

TEST(OptimizerUnranked, AnEmptyRankedListMarksNothing)
{
    Start(EditionPreset::Korvex);
    RankingTaskList::ClearRankedList();
    TestDoubles::dialogs().type("16");
    TestDoubles::dialogs().type("10");
    HiddenTools::OptimizeAnArea();
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        ASSERT_NE(PV::Qendraarray(row, 6), Variant("proposed initiative")) << row;
}

}  // namespace
