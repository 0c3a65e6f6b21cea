/*
 * Holds the captions and label places of the strategies and works out, from a strategy index, the
 * profile column it is tested against and the connection marks it shows; it also picks a bar's
 * colour from a ratio. The four tables and the two switches share that index, so a change in the
 * order of strategies has to be made in all of them. The tables stop at 13, while the column
 * switch also answers for 14, all items. Nothing here keeps state: the ticked choice boxes come in
 * as an argument.
 */
#include "screens/connections/ConnectionsLook.h"

namespace ConnectionsLook {

const std::array<const char*, 14> StrategyCaptions = {
    "1. Increase Revenue",
    "2. Protect Revenue",
    "3. Manage Expenses",
    "4. Long Term Cost Containment",
    "5. Cost Avoidance - Lawsuits",
    "6. Cost Avoidance - Fines",
    "7. Business Productivity",
    "1. HR Expense Management",
    "2. Leveraging HR Time",
    "3. Business and Asset Protection",
    "4. Long Term HR Cost Containment",
    "5. Turnover Reduction",
    "6. Attract Best Talent",
    "7. Employee Productivity",
};

const std::array<const char*, 14> SubCaptions = {
    "(customer growth)",
    "(customer theft or loss, proprietary info)",
    "(short term, products, commodities)",
    "(long term, internally controllable expenses)",
    "(employee lawsuits / liability)",
    "(fines / government compliance)",
    "(profit margins, controllable output, etc.)",
    "(HR related commodity products / services)",
    "(value of redirected HR Time)",
    "",
    "(experience related: Health, WC, SUI)",
    "",
    "",
    "(across whole workforce)",
};

const std::array<double, 14> StrategyTops = {420, 990, 1560, 2130, 2700, 3270, 3840,
                                             405, 1005, 1590, 2190, 2790, 3375, 3975};
const std::array<double, 14> SubCaptionTops = {690, 1270, 1850, 2430, 3010, 3590, 4170,
                                               660, 1260, 1860, 2460, 3075, 3675, 4275};

int StrategyColumn(int strategy, const std::array<bool, 3>& choices)
{
    switch (strategy) {
    case 0:
    case 6: {
        const auto [turnover, talent, productivity] = choices;
        // The full set is tested first, then the pairs, then the single boxes, because a wider
        // test placed earlier would catch the narrower cases. Turnover with talent gives 28; if
        // the test for turnover alone came first, it would give 16.
        if (turnover && talent && productivity)
            return 27;
        if (turnover && talent)
            return 28;
        if (turnover && productivity)
            return 29;
        if (talent && productivity)
            return 30;
        if (talent)
            return 17;
        if (productivity)
            return 18;
        if (turnover)
            return 16;
        return 0;
    }
    case 1: return 26;
    case 2: return 4;
    case 3: return 15;
    case 4: return 32;
    case 5: return 31;
    case 7: return 4;
    case 8: return 2;
    case 9: return 13;
    case 10: return 15;
    case 11: return 16;
    case 12: return 17;
    case 13: return 18;
    case 14: return 1;
    default: return 0;
    }
}

std::vector<ConnectionMark> MarksOf(int strategy, const std::array<bool, 3>& choices)
{
    switch (strategy) {
    case 0:
    case 6: {
        // Strategy 8 is marked whatever is ticked, and the boxes add 11, 12 and 13 in turn.
        // Turnover and productivity ticked give marks 8, 11 and 13.
        std::vector<ConnectionMark> marks = {{8, false}};
        for (int i = 0; i < 3; ++i)
            if (choices[static_cast<std::size_t>(i)])
                marks.push_back({11 + i, false});
        return marks;
    }
    case 1: return {{9, false}, {11, true}};
    case 2: return {{7, false}, {8, true}, {9, true}, {10, true}, {11, true}, {12, true}, {13, true}};
    case 3: return {{10, false}, {11, true}};
    case 4: return {{9, false}, {11, true}};
    case 5: return {{9, false}};
    case 7: return {{2, false}};
    case 8: return {{0, false}, {6, false}};
    case 9: return {{1, false}, {4, false}, {5, false}};
    case 10: return {{3, false}};
    case 11: return {{0, false}, {1, false}, {2, true}, {3, false}, {4, false}, {6, false}};
    case 12:
    case 13: return {{0, false}, {6, false}};
    default: return {};
    }
}

long BarColor(float ratio)
{
    // Both limits belong to the higher colour: exactly 0.4 is yellow and exactly 0.8 is green, as
    // is a ratio above 1.
    if (ratio < 0.4f)
        return Red;
    if (ratio < 0.8f)
        return Yellow;
    return Green;
}

}  // namespace ConnectionsLook
