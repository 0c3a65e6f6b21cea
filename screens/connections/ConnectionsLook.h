#pragma once

#include "platform/forms/Colors.h"

#include <array>
#include <vector>

// The fixed look and the fixed tables of the value connections screen: the
// strategy captions, the profile column each strategy is tested against,
// the connection marks between strategies and the design geometry. Places
// are twips for a window whose inner size is the design size.
//
// Strategy index: 0-6 the business (P&L) strategies, 7-13 the HR
// strategies, 14 all items; -1 while none has been chosen.
namespace ConnectionsLook {

inline constexpr int Strategies = 15;
inline constexpr int AllItems = 14;
// The headlines Label3(0) over the client's current items (List1) and
// Label3(1) over the new ones (List2); the panel headings Label4(0) to
// Label4(2) of the business strategies, the HR strategies and the tactics.
inline constexpr int CurrentItemsHeadline = 0;
inline constexpr int NewItemsHeadline = 1;
inline constexpr int BusinessPanelHeading = 0;
inline constexpr double DesignWidth = 15360;
inline constexpr double DesignHeight = 10260;
inline constexpr double ListTop = 1920;

inline constexpr long Background = Colors::RGB(240, 240, 240);
inline constexpr long BusinessGreen = Colors::RGB(0, 153, 0);
inline constexpr long HRYellow = Colors::RGB(255, 255, 153);
inline constexpr long TacticsBlue = Colors::RGB(153, 204, 255);
inline constexpr long ShadowGrey = Colors::RGB(150, 150, 150);
inline constexpr long NoteYellow = Colors::RGB(255, 255, 190);
inline constexpr long TrackGrey = Colors::RGB(210, 210, 210);
inline constexpr long Red = Colors::RGB(255, 0, 0);
inline constexpr long Yellow = Colors::RGB(255, 255, 0);
inline constexpr long Green = Colors::RGB(0, 255, 0);
inline constexpr long Blue = Colors::RGB(0, 0, 255);
inline constexpr long White = Colors::RGB(255, 255, 255);
inline constexpr long Black = Colors::RGB(0, 0, 0);

// The caption and sub-caption of strategies 0-13 (the all-items caption
// follows the item count, AllItemsCaption).
extern const std::array<const char*, 14> StrategyCaptions;
extern const std::array<const char*, 14> SubCaptions;
// The design tops of the strategy labels and of their sub-captions, within
// their panel.
extern const std::array<double, 14> StrategyTops;
extern const std::array<double, 14> SubCaptionTops;

// The business strategies stand on green in white; the others in black.
inline constexpr bool IsBusiness(int strategy) { return strategy >= 0 && strategy <= 6; }
inline long PlainColor(int strategy) { return IsBusiness(strategy) ? White : Black; }
// Increase Revenue and Business Productivity: their column follows the
// three choice boxes #5, #6 and #7 of the impact note.
inline constexpr bool ByChoiceBoxes(int strategy) { return strategy == 0 || strategy == 6; }
// The strategies that have an impact note.
inline constexpr bool HasNote(int strategy)
{
    return strategy == 0 || strategy == 1 || strategy == 4 || strategy == 5 || strategy == 6;
}
// Manage Expenses and HR Expense Management list only current items.
inline constexpr bool ExpenseStrategy(int strategy) { return strategy == 2 || strategy == 7; }

// The profile column a strategy is tested against; for 0 and 6 by which of
// the choice boxes #5, #6, #7 are ticked. 0 for none (no item qualifies).
int StrategyColumn(int strategy, const std::array<bool, 3>& choices);

// The connection marks a strategy shows: the strategy whose mark is shown
// and whether the connection is indirect (the mark in grey).
struct ConnectionMark {
    int strategy;
    bool indirect;
    bool operator==(const ConnectionMark&) const = default;
};
std::vector<ConnectionMark> MarksOf(int strategy, const std::array<bool, 3>& choices);

// Colours of the bar graph by ratio (single precision): red below 0.4,
// yellow below 0.8, green from there.
long BarColor(float ratio);

}  // namespace ConnectionsLook
