#pragma once

#include "platform/forms/Colors.h"

// The fixed look of the HR value pyramid's three tiers, shared by the
// window's procedures: colours, the box numbers of each tier and the places
// of the arrow markers.
namespace PyramidLook {

inline constexpr int Boxes = 25;
inline constexpr int AllTasks = 25;  // SelectedBox for the whole pyramid

// The walk-through texts Label11(0) to Label11(4): the question, the
// headings over the three tiers and the prompt.
inline constexpr int WalkQuestion = 0;
inline constexpr int PLTierHeading = 1;        // "7 Component Parts of the P&&L"
inline constexpr int StrategyTierHeading = 2;  // "7 HR Strategy Areas That Can Drain, ..."
inline constexpr int TacticTierHeading = 3;    // "11 HR \"Tactics\" = 11 Parts of the Employee Lifecycle"
inline constexpr int WalkPrompt = 4;

enum Tier { ProfitAndLoss, Strategies, Tactics };
inline constexpr Tier TierOf(int k)
{
    return k <= 6 ? ProfitAndLoss : k <= 13 ? Strategies : Tactics;
}

inline constexpr long Green = Colors::RGB(0, 128, 0);
inline constexpr long Yellow = Colors::RGB(255, 255, 153);
inline constexpr long Blue = Colors::RGB(153, 204, 255);
inline constexpr long White = Colors::RGB(255, 255, 255);
inline constexpr long Black = Colors::RGB(0, 0, 0);
inline constexpr long GreyBack = Colors::RGB(221, 221, 221);
inline constexpr long GreyText = Colors::RGB(192, 192, 192);
inline constexpr long ClickedPLText = Colors::RGB(0, 255, 255);
inline constexpr long ClickedText = Colors::RGB(0, 0, 255);
inline constexpr long ListGrey = Colors::RGB(100, 100, 100);
inline constexpr long ListBlue = Colors::RGB(0, 0, 255);

inline constexpr long TierBackColor(int k)
{
    return TierOf(k) == ProfitAndLoss ? Green : TierOf(k) == Strategies ? Yellow : Blue;
}
// The tier's text colour, also of a box lit as connected.
inline constexpr long TierTextColor(int k)
{
    return TierOf(k) == ProfitAndLoss ? White : Black;
}
// The font size the reset gives the tier.
inline constexpr double ResetFontSize(int k)
{
    return TierOf(k) == ProfitAndLoss ? 11 : TierOf(k) == Strategies ? 10 : 9;
}

// The Wingdings 3 arrowheads: "p" points up (why it matters), "q" down
// (how it is done).
inline constexpr const char* Up = "p";
inline constexpr const char* Down = "q";
inline constexpr const char* ArrowFont = "Wingdings 3";

// Marker tops: a P&L marker at the foot of its box; a strategy or tactic
// marker above its box after a reset, below it when it points up the value
// flow.
inline constexpr double PLMarkerTop = 1680;
inline constexpr double StrategyMarkerTop = 2140;
inline constexpr double TacticMarkerTop = 3705;
inline constexpr double StrategyFlowTop = 3180;
inline constexpr double TacticFlowTop = 4620;

}  // namespace PyramidLook
