#pragma once

#include <vector>

// Where the lines of the task sheets go: the block, column-break and
// restart rules, apart from what the lines hold, so that the rules can be
// checked on their own. Rows are sheet rows; 0 stands for a line that is
// not written.
namespace TaskSheetLayout {

// ---- The current task sheet: the survey area list page by page.
//
// Blocks of four columns (name and the three marks) with a one-column gap,
// from row 7: block 1 in A to D, block 2 in F to I, and each further block
// five columns to the right. A page that opens a section starts with its
// heading row; the first page of a block carries the column labels (on the
// heading row, or alone on row 7 before a continued page's items). Only
// between pages, once the row counter has passed row 107, does the next page
// start at row 7 of the next block, so a block can run on to row 132.
inline constexpr int CurrentFirstRow = 7;
inline constexpr int CurrentRestartAfter = 107;
inline constexpr int CurrentBlockStep = 5;

struct CurrentPage {
    bool heading = false;  // the page opens a section
    int items = 0;         // current items on the page
};
struct CurrentPlacement {
    int block = 1;
    int column = 1;  // the block's name column
    int headingRow = 0;
    int labelRow = 0;
    int firstItemRow = 0;  // the page's items follow one a row
    bool operator==(const CurrentPlacement&) const = default;
};
std::vector<CurrentPlacement> CurrentSheet(const std::vector<CurrentPage>& pages);

// ---- The new task sheet: the list by sections.
//
// Blocks of one name column and a narrow gap from row 7: A, C, E and on two
// columns at a time. A section writes its heading (unless it begins with a
// continued page) and its items; only between sections, once the row counter
// has passed row 64, does the next section start at row 7 of the next block,
// so a section always stays in one column.
inline constexpr int NewFirstRow = 7;
inline constexpr int NewRestartAfter = 64;
inline constexpr int NewBlockStep = 2;

struct NewSection {
    bool heading = false;
    int items = 0;
};
struct NewPlacement {
    int block = 1;
    int column = 1;
    int headingRow = 0;
    int firstItemRow = 0;
    bool operator==(const NewPlacement&) const = default;
};
std::vector<NewPlacement> NewSheet(const std::vector<NewSection>& sections);

// ---- The side-by-side sheet: the list by sections, current items in
// column A and new items in column F from row 8, both headings of a section
// on one row; after each section one empty row follows the longer column.
inline constexpr int SideBySideFirstRow = 8;

struct SideBySideSection {
    bool heading = false;
    int current = 0;
    int fresh = 0;  // new items
};
struct SideBySidePlacement {
    int headingRow = 0;
    int firstCurrentRow = 0;
    int firstNewRow = 0;
    bool operator==(const SideBySidePlacement&) const = default;
};
std::vector<SideBySidePlacement> SideBySide(const std::vector<SideBySideSection>& sections);

}  // namespace TaskSheetLayout
