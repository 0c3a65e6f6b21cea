#pragma once

#include <optional>
#include <string>
#include <vector>

// The walk of the survey area list (the survey form's List1) that the task
// and offering sheets share. Entry i of the list stands for the 25-row page
// of profile rows 25 i + 1 to 25 i + 25. An entry that opens a section is
// its number, ") " and the section's name; each further page of the section
// is an entry "(continued...)" right after it.
//
// Two readings of the list:
// - page by page: every entry is one page;
// - by sections: an entry and the entries right after it that contain
//   "continued" make one section, which covers all their pages; the walk goes
//   on after them. The look-ahead stops at the first entry without the word
//   or at the end of the list.
namespace SurveyAreaWalk {

inline constexpr int PageRows = 25;

// A further page of the section above: no heading of its own.
bool IsContinuedEntry(const std::string& entry);  // contains "(continued...)"
// The look-ahead's test for an entry that belongs to the section before it.
bool ContinuesSection(const std::string& entry);  // contains "continued"

// The text after the entry's first ") ", when it has one.
std::optional<std::string> NameAfterNumber(const std::string& entry);

struct Page {
    int entry = 0;
    std::string text;            // the entry as stored
    bool continuedEntry = false; // IsContinuedEntry(text)
    int firstRow = 0;            // of Qendraarray; rows past 590 are cut off
    int lastRow = 0;
};

struct Section {
    int entry = 0;  // the entry that begins the section
    std::string text;
    // The beginning entry is itself a "(continued...)" page: only when the
    // list begins with one. The sheets write no heading for it.
    bool continuedEntry = false;
    int continuedPages = 0;  // the entries after it that the look-ahead took
    int firstRow = 0;
    int lastRow = 0;  // firstRow + 25 (continuedPages + 1) - 1, cut off at 590
};

std::vector<Page> Pages(const std::vector<std::string>& entries);
std::vector<Section> Sections(const std::vector<std::string>& entries);

// The survey form's area list as it stands (the form is loaded on first use).
std::vector<std::string> SurveyAreaList();

// The section table (TacticsArrayAndStartStopNumbers), which the loader
// built from the list: the sheets that walk it in place of the list get its
// named slots in order, each with its name (the entry's text after ") ") and
// its first and last row, continued pages included.
struct TableSection {
    std::string name;
    int firstRow = 0;
    int lastRow = 0;
};
std::vector<TableSection> SectionTable();

}  // namespace SurveyAreaWalk
