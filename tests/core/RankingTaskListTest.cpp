/*
 * Checks how the flagged items of Qendraarray are ranked into QendraarrayRanked, how answers are
 * carried over afterwards, and how impact factors are summed per column. Ranking reads the global
 * table and TotalNoItems, so each test sets both before it calls RankTaskList. Answers entered
 * later reach the ranked list through CopyAnswersToRankedList, which needs an existing ranking.
 * The sums are then taken from that ranked list. A recording display stands in for the progress
 * window.
 */
#include "core/RankingTaskList.h"

#include "core/CoreTestSupport.h"
#include "core/PublicVariables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace PublicVariables;
using RankingTaskList::QendraarrayRanked;

// Visibility and pointer changes share one list so that their order relative to each other can be
// compared. Captions are kept apart because there is one per item.
class RecordingDisplay : public RankingTaskList::ProgressDisplay {
public:
    void SetLabelVisible(bool visible) override { events.push_back(visible ? "show" : "hide"); }
    void SetLabelCaption(const std::string& caption) override { captions.push_back(caption); }
    void SetMousePointer(int16_t pointer) override { events.push_back("pointer " + std::to_string(pointer)); }
    void Repaint() override { ++repaints; }

    std::vector<std::string> events;
    std::vector<std::string> captions;
    int repaints = 0;
};

class Ranking : public testing::Test {
protected:
    void SetUp() override { RankingTaskList::SetProgressDisplay(&display); }
    // The display is a member of the fixture and dies with it, so the pointer held by
    // RankingTaskList has to be withdrawn first.
    void TearDown() override { RankingTaskList::SetProgressDisplay(nullptr); }

    // An item row with the given flag columns ("y") and nothing else.
    static void Item(int row, const std::string& text, const std::vector<int>& flagged)
    {
        Qendraarray(row, 0) = Variant(text);
        for (int column : flagged)
            Qendraarray(row, column) = Variant(Flag);
        // The count is only raised here, so a test must set TotalNoItems to 0 before its first
        // item. The row number is free and need not follow the count.
        ++TotalNoItems;
    }

    // Ranked items lie without gaps from row 1, whatever rows they came from, so reading
    // TotalNoItems rows gets the whole list.
    static std::vector<std::string> RankedTexts()
    {
        std::vector<std::string> texts;
        for (int row = 1; row <= TotalNoItems; ++row)
            texts.push_back(QendraarrayRanked(row, 0).toString());
        return texts;
    }

    RecordingDisplay display;
};

TEST_F(Ranking, RealCatalogueByBothModes)
{
    for (bool byNumber : {false, true}) {
        CoreTestSupport::LoadCatalogue(EditionPreset::Korvex);
        TotalNoItems = 187;
        // Assigning a new value empties the records in place. The registered pointer stays valid,
        // and the second mode starts counting from nothing.
        display = RecordingDisplay();
        RankingTaskList::RankTaskList(byNumber);

        EXPECT_EQ(QendraarrayRanked(1, 0).toString(), "HR audit(s) (5/11)");
        // Column 21 holds the number of strategy flags S, 22 the number of lifecycle flags T, 23
        // the rank and 24 the weighted factor W. S and T are also the pair at the end of the text,
        // here (5/11).
        EXPECT_TRUE(QendraarrayRanked(1, 21) == Variant(int16_t{5}));
        EXPECT_TRUE(QendraarrayRanked(1, 22) == Variant(int16_t{11}));
        EXPECT_TRUE(QendraarrayRanked(1, 24) == Variant(int16_t{31}));

        // Every item once, in rank order, with its keys and its original
        // row as the last key; everything after the list is empty.
        std::set<std::string> seen;
        // Starts above any key that can occur, so the first ranked item passes the strict
        // comparison too.
        std::tuple<int, int, int, int> previous{99, 99, 99, 0};
        for (int r = 1; r <= 187; ++r) {
            const std::string text = QendraarrayRanked(r, 0).toString();
            // The last " (" is searched because item names can hold brackets themselves: "ADA
            // compliance / guidance (15+)" must lose only the counts added by the ranking.
            const std::string item = text.substr(0, text.rfind(" ("));
            const int row = CoreTestSupport::RowOf(item);
            ASSERT_GT(row, 0) << text;
            // insert reports false for a name already in the set, so an item ranked twice fails
            // here. With 187 different names that all have a source row, none can be missing.
            EXPECT_TRUE(seen.insert(item).second) << text;
            EXPECT_TRUE(QendraarrayRanked(r, 23) == Variant(int16_t(r)));
            const int S = static_cast<int>(QendraarrayRanked(r, 21).toNumber());
            const int T = static_cast<int>(QendraarrayRanked(r, 22).toNumber());
            const int W = static_cast<int>(QendraarrayRanked(r, 24).toNumber());
            EXPECT_EQ(text, item + " (" + std::to_string(S) + "/" + std::to_string(T) + ")");
            for (int column : {8, 13, 20, 25, 43})
                EXPECT_TRUE(CoreTestSupport::SameCell(QendraarrayRanked(r, column), Qendraarray(row, column))) << text;
            // Keys must fall strictly from rank to rank. The row is negated so that of two equal
            // items the earlier comes first: row 4 gives -4, which is above the -9 of row 9. By
            // number, the third place is a constant 0 and W plays no part.
            const auto key = byNumber ? std::make_tuple(S, T, 0, -row) : std::make_tuple(W, S, T, -row);
            EXPECT_LT(key, previous) << "rank " << r;
            previous = key;
        }
        for (int r = 188; r <= LastProfileRow; ++r)
            for (int column = 0; column < ProfileColumns; ++column)
                ASSERT_TRUE(QendraarrayRanked(r, column) == Variant()) << r;

        // The progress caption once per ranked item, between show and hide.
        ASSERT_EQ(display.captions.size(), 187u);
        // One repaint for each caption, so each step of the progress gets drawn.
        EXPECT_EQ(display.repaints, 187);
        const std::string lead = byNumber ? "Wait... Ranking By HR Strategic/Tactical Impact': "
                                          : "Wait... Sorting By 'Weighted' HR Business Impact Factor: ";
        EXPECT_EQ(display.captions.front(), lead + "1/187");
        EXPECT_EQ(display.captions.back(), lead + "187/187");
        EXPECT_EQ(display.events, (std::vector<std::string>{"show", "pointer 11", "hide", "pointer 0"}));
    }
}

TEST_F(Ranking, OrderOfSyntheticItems)
{
    struct Entry {
        const char* text;
        std::vector<int> flags;
    };
    struct Case {
        const char* name;
        bool byNumber;
        std::vector<Entry> items;  // on rows 1, 4, 7, ...
        std::vector<std::string> expected;  // ranked texts
    };
    // S counts flags in columns 13 and 15 to 18, T those in 33 to 43; columns 14 and 19 count in
    // neither. Except for the ties, which the row order decides, and the last case, the expected
    // winner stands second in the input, so mere row order would fail. In the second case the
    // items share 13, 16, 17 and 18. If 15 weighs as much as 33 and 34 together, W is equal and S
    // decides, 5 against 4.
    const Case cases[] = {
        {"equal keys keep the row order", false,
         {{"first", {13, 33}}, {"second", {13, 33}}},
         {"first (1/1)", "second (1/1)"}},
        {"weighted: five strategies beat four with lifecycle flags of the same value", false,
         {{"four", {13, 16, 17, 18, 33, 34}}, {"five", {13, 15, 16, 17, 18}}},
         {"five (5/0)", "four (4/2)"}},
        {"by number: five strategies beat four with every lifecycle flag", true,
         {{"four", {13, 16, 17, 18, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}}, {"five", {13, 15, 16, 17, 18}}},
         {"five (5/0)", "four (4/11)"}},
        {"by number the weights play no part", true,
         {{"light", {15, 33}}, {"heavy", {13, 33}}},
         {"light (1/1)", "heavy (1/1)"}},
        {"weighted: the heavier strategy wins", false,
         {{"light", {15, 33}}, {"heavy", {13, 33}}},
         {"heavy (1/1)", "light (1/1)"}},
        {"unweighted columns count nothing", false,
         {{"admin", {14, 19, 33, 34, 35}}, {"none", {14, 19}}},
         {"admin (0/3)", "none (0/0)"}},
    };
    for (const auto& c : cases) {
        Qendraarray.clear();
        TotalNoItems = 0;
        for (std::size_t i = 0; i < c.items.size(); ++i)
            Item(static_cast<int>(i) * 3 + 1, c.items[i].text, c.items[i].flags);  // with empty rows between
        RankingTaskList::RankTaskList(c.byNumber);
        EXPECT_EQ(RankedTexts(), c.expected) << c.name;
    }
    // The last case: S = 0, T = 3 and W = 3 for the item flagged only in 14 and 19.
    EXPECT_TRUE(QendraarrayRanked(1, 21) == Variant(int16_t{0}));
    EXPECT_TRUE(QendraarrayRanked(1, 22) == Variant(int16_t{3}));
    EXPECT_TRUE(QendraarrayRanked(1, 24) == Variant(int16_t{3}));
}

TEST_F(Ranking, AnswersFollowTheItemsAndNeverTheOrder)
{
    CoreTestSupport::LoadCatalogue(EditionPreset::Dunmere);
    TotalNoItems = 187;
    RankingTaskList::RankTaskList(false);
    // A copy by value, since the next ranking overwrites the global table.
    const ProfileTable first = QendraarrayRanked;

    const int ada = CoreTestSupport::RowOf("ADA compliance / guidance (15+)");
    // Columns 1 and 6 carry answers and must arrive in the ranked list. Column 7 is changed as
    // well to prove that the copy leaves other columns alone.
    Qendraarray(ada, 1) = Variant(Tick);
    Qendraarray(ada, 6) = Variant("needs review");
    Qendraarray(ada, 7) = Variant("99. ");  // not an answer column
    RankingTaskList::CopyAnswersToRankedList();

    int found = 0;
    for (int r = 1; r <= 187; ++r) {
        // The ranked text has the counts appended, so only the beginning is compared. The " (" at
        // the end of the prefix keeps a longer item name from matching.
        const bool isAda = QendraarrayRanked(r, 0).toString().rfind("ADA compliance / guidance (15+) (", 0) == 0;
        found += isAda;
        // Checked on all rows, so an answer that landed on a wrong item fails as well as one that
        // got lost.
        EXPECT_EQ(IsTicked(QendraarrayRanked(r, 1)), isAda) << r;
        EXPECT_EQ(QendraarrayRanked(r, 6).toString(), isAda ? "needs review" : "") << r;
        EXPECT_TRUE(CoreTestSupport::SameCell(QendraarrayRanked(r, 7), first(r, 7))) << r;
    }
    // Without this count the loop would also accept a list in which the item does not occur.
    EXPECT_EQ(found, 1);

    // Ranking again keeps the order; only the answers differ.
    RankingTaskList::RankTaskList(false);
    for (int r = 1; r <= 187; ++r)
        EXPECT_EQ(QendraarrayRanked(r, 0).toString(), first(r, 0).toString()) << r;

    // Without a ranked list the copy changes nothing.
    RankingTaskList::ClearRankedList();
    // The tick is still in Qendraarray at this point, so it would show up if the copy wrote into
    // an empty list.
    RankingTaskList::CopyAnswersToRankedList();
    for (int r = 1; r <= LastProfileRow; ++r)
        ASSERT_TRUE(QendraarrayRanked(r, 1).isEmpty()) << r;
}

TEST_F(Ranking, ImpactSums)
{
    // Impact factors: a 6 + 1 = 7, b 6 + 1 = 7, c 5 + 1 = 6, d 6 + 0 = 6.
    Qendraarray.clear();
    TotalNoItems = 0;
    // All four items are flagged in 13 or 33, with overlaps chosen so that each column sums a
    // different set of items.
    Item(1, "a", {13, 33});
    Item(2, "b", {13, 33});
    Item(3, "c", {16, 33});
    Item(4, "d", {13});
    struct Answer {
        int row;
        Variant done;
        const char* comment;
    };
    const Answer answers[] = {
        {1, Variant(Tick), "proposed initiative"},  // current, never proposed
        {2, Variant(), "PROPOSED change"},          // proposed
        {3, Variant(""), "Proposed"},               // proposed, other area
        {4, Variant(""), " proposed"},              // a leading blank: not proposed
    };
    for (const auto& a : answers) {
        Qendraarray(a.row, 1) = a.done;
        Qendraarray(a.row, 6) = Variant(a.comment);
    }
    // Before a ranking there is nothing to sum.
    EXPECT_TRUE(RankingTaskList::SumHRBIFAvailable(Variant(int16_t{13})) == Variant(int16_t{0}));

    // The order matters: the copy does nothing without a ranked list, and the sums read done marks
    // and comments from that list.
    RankingTaskList::RankTaskList(false);
    RankingTaskList::CopyAnswersToRankedList();
    struct Case {
        Variant column;
        int available;
        int current;
        int proposed;
    };
    // An item flagged in the column adds its whole impact factor, not just that column's weight.
    // Column 13 is flagged for a, b and d: 7 + 7 + 6 = 20 available, 7 current from the ticked a,
    // 7 proposed from b. Column 33 has a, b and c: again 20, with b and c proposed, 7 + 6 = 13. A
    // text such as "13" works as a column number, and an unusable column gives 0.
    const Case cases[] = {
        {Variant(int16_t{13}), 20, 7, 7},
        {Variant("13"), 20, 7, 7},
        {Variant(int16_t{33}), 20, 7, 13},
        {Variant(int16_t{16}), 6, 0, 6},
        {Variant(int16_t{20}), 0, 0, 0},   // a column without flags
        {Variant(int16_t{60}), 0, 0, 0},   // outside the array
        {Variant("x"), 0, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string name = c.column.toString();
        const Variant available = RankingTaskList::SumHRBIFAvailable(c.column);
        // The kind is checked too, so a sum of nothing must still be an Integer 0 and not an empty
        // Variant.
        EXPECT_EQ(available.kind(), Variant::Kind::Integer) << name;
        EXPECT_EQ(available.toNumber(), c.available) << name;
        EXPECT_EQ(RankingTaskList::SumHRBIFCurrent(c.column).toNumber(), c.current) << name;
        EXPECT_EQ(RankingTaskList::SumHRBIFProposed(c.column).toNumber(), c.proposed) << name;
    }
}

}  // namespace
