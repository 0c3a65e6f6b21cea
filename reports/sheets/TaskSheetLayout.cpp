#include "reports/sheets/TaskSheetLayout.h"

#include <algorithm>

namespace TaskSheetLayout {

namespace {

// The row counter and block of a sheet whose blocks restart at a first row
// once the counter has passed a limit; the test runs only where the sheet
// calls it (between pages or sections).
class BlockCounter {
public:
    BlockCounter(int firstRow, int restartAfter, int blockStep)
        : row(firstRow), firstRow_(firstRow), restartAfter_(restartAfter), blockStep_(blockStep)
    {
    }
    int column() const { return 1 + blockStep_ * (block - 1); }
    // The row counter stands on the first row only where a block begins.
    bool atBlockStart() const { return row == firstRow_; }
    void RestartWhenPast()
    {
        if (row > restartAfter_) {
            row = firstRow_;
            ++block;
        }
    }

    int row;
    int block = 1;

private:
    int firstRow_;
    int restartAfter_;
    int blockStep_;
};

}  // namespace

std::vector<CurrentPlacement> CurrentSheet(const std::vector<CurrentPage>& pages)
{
    std::vector<CurrentPlacement> placements;
    BlockCounter at(CurrentFirstRow, CurrentRestartAfter, CurrentBlockStep);
    for (const CurrentPage& page : pages) {
        CurrentPlacement placed{at.block, at.column()};
        if (at.atBlockStart())
            placed.labelRow = at.row;
        if (page.heading)
            placed.headingRow = at.row;
        if (page.heading || placed.labelRow)
            ++at.row;
        placed.firstItemRow = at.row;
        at.row += page.items;
        placements.push_back(placed);
        at.RestartWhenPast();
    }
    return placements;
}

std::vector<NewPlacement> NewSheet(const std::vector<NewSection>& sections)
{
    std::vector<NewPlacement> placements;
    BlockCounter at(NewFirstRow, NewRestartAfter, NewBlockStep);
    for (const NewSection& section : sections) {
        NewPlacement placed{at.block, at.column()};
        if (section.heading)
            placed.headingRow = at.row++;
        placed.firstItemRow = at.row;
        at.row += section.items;
        placements.push_back(placed);
        at.RestartWhenPast();
    }
    return placements;
}

std::vector<SideBySidePlacement> SideBySide(const std::vector<SideBySideSection>& sections)
{
    std::vector<SideBySidePlacement> placements;
    // Both columns start every section on the same row.
    int row = SideBySideFirstRow;
    for (const SideBySideSection& section : sections) {
        SideBySidePlacement at;
        if (section.heading)
            at.headingRow = row++;
        at.firstCurrentRow = row;
        at.firstNewRow = row;
        placements.push_back(at);
        row += std::max(section.current, section.fresh) + 1;
    }
    return placements;
}

}  // namespace TaskSheetLayout
