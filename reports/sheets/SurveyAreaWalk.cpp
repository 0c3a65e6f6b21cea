/*
 * Turns the survey area list into ranges of profile rows. An entry's position alone fixes its
 * first row, while its text decides whether it continues the entry before. Pages gives each entry
 * its own range, and Sections joins an entry with the continued ones that follow. SectionTable
 * does not parse the list but collects the ranges that WorksheetParts reports.
 */
#include "reports/sheets/SurveyAreaWalk.h"

#include "reports/sheets/SheetItems.h"
#include "survey/frmSurvey.h"
#include "timeestimate/WorksheetParts.h"

#include <algorithm>

namespace SurveyAreaWalk {
namespace {

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

int FirstRowOfPage(int entry)
{
    return PageRows * entry + 1;
}

// Only the end is limited: entry 23 covers 576 to 590, but entry 24 would start at 601 and still
// end at 590, a range that SheetItems::Rows returns as empty.
int LastRow(int entry, int pages)
{
    return std::min(FirstRowOfPage(entry) + PageRows * pages - 1, SheetItems::LastRow);
}

}  // namespace

bool IsContinuedEntry(const std::string& entry)
{
    return Contains(entry, "(continued...)");
}

bool ContinuesSection(const std::string& entry)
{
    return Contains(entry, "continued");
}

// "3) Payroll" gives "Payroll"; an entry that ends right after ") " gives an empty name, not
// nullopt.
std::optional<std::string> NameAfterNumber(const std::string& entry)
{
    const std::size_t at = entry.find(") ");
    if (at == std::string::npos)
        return std::nullopt;
    return entry.substr(at + 2);
}

std::vector<Page> Pages(const std::vector<std::string>& entries)
{
    std::vector<Page> pages;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        pages.push_back({i, entries[i], IsContinuedEntry(entries[i]), FirstRowOfPage(i), LastRow(i, 1)});
    return pages;
}

std::vector<Section> Sections(const std::vector<std::string>& entries)
{
    std::vector<Section> sections;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count;) {
        int k = 0;
        // With "1) A", "(continued...)", "2) B", k reaches 1, so the first section covers rows 1
        // to 50 and the next starts at entry 2, row 51.
        while (i + 1 + k < count && ContinuesSection(entries[i + 1 + k]))
            ++k;
        sections.push_back({i, entries[i], IsContinuedEntry(entries[i]), k, FirstRowOfPage(i), LastRow(i, k + 1)});
        i += k + 1;
    }
    return sections;
}

std::vector<std::string> SurveyAreaList()
{
    return frmSurvey::instance().SectionEntries();
}

std::vector<TableSection> SectionTable()
{
    std::vector<TableSection> sections;
    WorksheetParts::ForEachSection(
        [&](const std::string& name, int firstRow, int lastRow) { sections.push_back({name, firstRow, lastRow}); });
    return sections;
}

}  // namespace SurveyAreaWalk
