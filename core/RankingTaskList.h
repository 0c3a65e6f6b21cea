#pragma once

#include "core/PublicVariables.h"
#include "platform/Variant.h"

#include <cstdint>
#include <string>

// The impact ranking: every catalogue item scored by its HR Business Impact
// Factor and kept, in rank order, in QendraarrayRanked; and the impact sums
// per area that the dashboards and report cards draw their bars from.
namespace RankingTaskList {

// The catalogue in rank order: rows 1 to TotalNoItems after a ranking, with
// column 0 "text (S/T)", 21 the strategic count, 22 the tactical count,
// 23 the rank and 24 the impact factor.
extern PublicVariables::ProfileTable QendraarrayRanked;

// Rebuilds QendraarrayRanked from Qendraarray: by number of impacts when
// ByNumberOnly is true, else by weighted value. Only paint events are
// processed while it ranks, so no command can start on a half-built list.
void RankTaskList(bool ByNumberOnly);

// The HR Business Impact Factor of the catalogue item in Qendraarray row
// `row`, as the ranking gives it (0 for a row without flags).
int ImpactFactorOf(int row);

// Copies the answers (columns 1-6) of every item onto its ranked row.
void CopyAnswersToRankedList();

// Empties every cell of rows 1-590 (the "not ranked" setting).
void ClearRankedList();

// Sums of the impact factor over the ranked rows 1 to TotalNoItems flagged
// "y" in column AreaColumn: all of them, those the client does now (column 1
// ticked), and the proposed ones (column 1 empty, comment "proposed...").
// A column outside the array counts as never flagged.
Variant SumHRBIFAvailable(const Variant& AreaColumn);
Variant SumHRBIFCurrent(const Variant& AreaColumn);
Variant SumHRBIFProposed(const Variant& AreaColumn);

// Where the ranking shows its progress: the home form's "Sorting..." label
// (frmHome.Label13) and mouse pointer. The home form installs its own; until
// then nothing is shown. Repaint lets the window system paint.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual void SetLabelVisible(bool visible) {}
    virtual void SetLabelCaption(const std::string& caption) {}
    virtual void SetMousePointer(int16_t pointer) {}  // 11 hourglass, 0 default
    virtual void Repaint();                           // paint events only
};
// Installs the display (nullptr: the default one).
void SetProgressDisplay(ProgressDisplay* display);

}  // namespace RankingTaskList
