#pragma once

#include "core/CoreTestSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Clock.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "support/Doubles.h"
#include "survey/frmSurvey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace ImpactTestSupport {

namespace PV = PublicVariables;

// One item of the small profile: its row, name, the flag columns it
// carries, ticks as characters for columns 1 to 5 ('v' a tick, '.' empty,
// any other character that text) and its comment.
struct Row {
    int row;
    const char* name;
    std::initializer_list<int> flags;
    const char* ticks;
    const char* comment = "";
};

inline void Put(const Row& item)
{
    PV::Qendraarray(item.row, 0) = Variant(item.name);
    for (int column : item.flags)
        PV::Qendraarray(item.row, column) = Variant(PV::Flag);
    for (int i = 0; i < 5 && item.ticks[i]; ++i) {
        const char c = item.ticks[i];
        if (c == 'v')
            PV::Qendraarray(item.row, i + 1) = Variant(PV::Tick);
        else if (c != '.')
            PV::Qendraarray(item.row, i + 1) = Variant(std::string(1, c));
    }
    if (*item.comment)
        PV::Qendraarray(item.row, 6) = Variant(item.comment);
}

// A small profile under the edition's names: "Recruiting" rows 1-25, an
// empty slot, "Hiring" rows 26-50. Business Protection (13) connects rows
// 1 to 6 and 26; lifecycle area 1 (33) rows 1 to 4 and 6; area 10 (42)
// rows 7 to 11.
//
//   1 Job postings         done, executive time
//   2 Background checks*   done, nothing marked, wants to discuss it
//   3 Offer letters*       new, "PROPOSED: next quarter"
//   4 Interview guides     new, wants to discuss it
//   5 Referral bonus       new (Business Protection only), "proposed"
//   6 Odd tick             column 1 holds "x": neither done nor new
//   7-11 Records 1 to 5    new, area 10
//   26 Handbook            new, Hiring
//   27 Orientation         done, administrative time and costs (flag 15)
class SmallProfile : public testing::Test {
protected:
    void SetUp() override { Load(EditionPreset::Korvex); }

    static void Load(EditionPreset preset)
    {
        PV::SetEdition(preset);
        // The survey form's load fills the profile from the catalogue: it
        // comes first, so the small profile replaces what it loaded.
        frmSurvey::instance();
        PV::Qendraarray.clear();
        PV::TacticsArrayAndStartStopNumbers.clear();
        RankingTaskList::QendraarrayRanked.clear();
        const Row rows[] = {
            {1, "Job postings", {13, 33}, "vv"},
            {2, "Background checks*", {13, 33}, "v...v"},
            {3, "Offer letters*", {13, 33}, "", "PROPOSED: next quarter"},
            {4, "Interview guides", {13, 33}, "....v"},
            {5, "Referral bonus", {13}, "", "proposed"},
            {6, "Odd tick", {13, 33}, "x"},
            {7, "Records 1", {42}, ""},
            {8, "Records 2", {42}, ""},
            {9, "Records 3", {42}, ""},
            {10, "Records 4", {42}, ""},
            {11, "Records 5", {42}, ""},
            {26, "Handbook", {13, 34}, ""},
            {27, "Orientation", {15}, "v.vv"},
        };
        for (const Row& row : rows)
            Put(row);
        auto& sections = PV::TacticsArrayAndStartStopNumbers;
        sections(0, 0) = "Recruiting";
        sections(1, 0) = int16_t(1);
        sections(2, 0) = int16_t(25);
        sections(0, 2) = "Hiring";
        sections(1, 2) = int16_t(26);
        sections(2, 2) = int16_t(50);
        PV::TotalNoItems = 13;
        PV::TotalItemsChecked = 3;
        PV::NmbrOfAssetProtectionItems = 7;
        PV::NmbrOfRecruitingItems = 5;
        PV::ProspectName = "Brightwater Logistics";
        PV::AutoSaveExcelFiles = true;
        PV::CreateImpactSheets = 0;
        PV::ShowSelectedSolutionsAndImpact = false;
        PV::LogoFound = false;
        SetClock([] { return 45351.99; });  // 29 February 2024, just before midnight
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    }

    // The ranked list in an order of its own: names with their impact
    // counts, the flags travel with them, the answers not yet copied.
    static void Rank()
    {
        const Row ranked[] = {
            {1, "Referral bonus (3/2)", {13}, ""},
            {2, "Offer letters* (2/2)", {13, 33}, ""},
            {3, "Job postings (2/1)", {13, 33}, ""},
            {4, "Records 1 (2/1)", {42}, ""},
            {5, "Handbook (1/2)", {13, 34}, ""},
            {6, "Interview guides (1/1)", {13, 33}, ""},
            {7, "Background checks* (1/0)", {13, 33}, ""},
        };
        for (const Row& item : ranked) {
            RankingTaskList::QendraarrayRanked(item.row, 0) = Variant(item.name);
            for (int column : item.flags)
                RankingTaskList::QendraarrayRanked(item.row, column) = Variant(PV::Flag);
        }
        PV::TotalNoItems = 7;
    }
};

// Every sheet of a workbook saved in the program folder.
inline Spreadsheet::ReadResult Saved(const std::string& fileName)
{
    return Spreadsheet::ReadWorkbook(TestDoubles::programFolder() + "/" + fileName);
}

// Removes the workbooks of earlier runs, so that a run saves without asking
// to replace them.
inline void ClearProgramFolder()
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(TestDoubles::programFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

inline std::string Text(const Spreadsheet::ReadSheet& sheet, int row, int column)
{
    const Spreadsheet::ReadCell* cell = sheet.at(row, column);
    return cell ? cell->value().toString() : std::string();
}

// The texts of a column of a saved sheet from `first` down to the last row
// the sheet holds, "" for an empty cell.
inline std::vector<std::string> Column(const Spreadsheet::ReadSheet& sheet, int column, int first, int last)
{
    std::vector<std::string> texts;
    for (int row = first; row <= last; ++row)
        texts.push_back(Text(sheet, row, column));
    return texts;
}

inline std::optional<long> Fill(const Spreadsheet::Worksheet& sheet, int row, int column)
{
    return sheet.styleAt(row, column).fill;
}

inline constexpr long Yellow = Spreadsheet::Rgb(255, 255, 153);

}  // namespace ImpactTestSupport
