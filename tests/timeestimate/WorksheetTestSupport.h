#pragma once

#include "core/CoreTestSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "support/Doubles.h"

#include <QImage>

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace WorksheetTest {

namespace PV = PublicVariables;

// The item rows (column 0 not empty) of the profile from first to last.
inline std::vector<int> ItemRows(int first, int last)
{
    std::vector<int> rows;
    for (int row = first; row <= last; ++row)
        if (!PV::Qendraarray(row, 0).toString().empty())
            rows.push_back(row);
    return rows;
}

inline std::string Item(int row)
{
    return PV::Qendraarray(row, 0).toString();
}

inline void Tick(int row, std::initializer_list<int> columns)
{
    for (int column : columns)
        PV::Qendraarray(row, column) = PV::Tick;
}

// The assessment edition with its catalogue, auto-save on, the notice
// already seen, and a section table of two named sections with an empty
// slot between them: "Recruiting" rows 1-25 and "Hiring" rows 26-50.
class TwoSections : public testing::Test {
protected:
    void SetUp() override
    {
        CoreTestSupport::LoadCatalogue(EditionPreset::Korvex);
        PV::AutoSaveExcelFiles = true;
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
        auto& sections = PV::TacticsArrayAndStartStopNumbers;
        sections(0, 0) = "Recruiting";
        sections(1, 0) = int16_t(1);
        sections(2, 0) = int16_t(25);
        sections(0, 2) = "Hiring";
        sections(1, 2) = int16_t(26);
        sections(2, 2) = int16_t(50);
        first = ItemRows(1, 25);
        second = ItemRows(26, 50);
        ASSERT_GE(first.size(), 4u);
        ASSERT_GE(second.size(), 2u);
    }

    // The first sheet of the saved workbook in the program folder.
    static Spreadsheet::ReadSheet Saved(const std::string& fileName)
    {
        const Spreadsheet::ReadResult read = Spreadsheet::ReadWorkbook(TestDoubles::programFolder() + "/" + fileName);
        EXPECT_TRUE(read.ok()) << read.message;
        return read.ok() ? read.sheets.front() : Spreadsheet::ReadSheet();
    }

    static std::string Text(const Spreadsheet::ReadSheet& sheet, int row, int column)
    {
        const Spreadsheet::ReadCell* cell = sheet.at(row, column);
        return cell ? cell->text : std::string();
    }
    static std::string Formula(const Spreadsheet::ReadSheet& sheet, int row, int column)
    {
        const Spreadsheet::ReadCell* cell = sheet.at(row, column);
        return cell ? cell->formula : std::string();
    }
    static double Number(const Spreadsheet::ReadSheet& sheet, int row, int column)
    {
        const Spreadsheet::ReadCell* cell = sheet.at(row, column);
        EXPECT_TRUE(cell && cell->kind == Spreadsheet::ReadCell::Kind::Number) << "row " << row << " column " << column;
        return cell ? cell->number : 0;
    }

    std::vector<int> first;   // item rows of "Recruiting"
    std::vector<int> second;  // item rows of "Hiring"
};

// A small picture saved in the program folder under the name given.
inline std::string WritePicture(const std::string& name)
{
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    const std::string path = TestDoubles::programFolder() + "/" + name;
    image.save(QString::fromStdString(path), "BMP");
    return path;
}

}  // namespace WorksheetTest
