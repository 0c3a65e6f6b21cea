// Every workbook of a create-all run on the 100-employee sample, opened and
// computed by LibreOffice headless, in both editions: no computed cell holds
// an error value. The workbooks are converted in one run of LibreOffice and
// its saved results read back.
#include "core/ClientDataFileTestSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "support/Doubles.h"
#include "support/LibreOffice.h"
#include "survey/frmSurvey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace PV = PublicVariables;
using TestDoubles::dialogs;
using testing::IsEmpty;

// The saved workbooks of the folder, by name.
std::vector<std::string> Workbooks(const std::string& folder)
{
    std::vector<std::string> names;
    // The iterator does not descend into subfolders, so converted copies placed in a folder below
    // this one are not listed.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".xlsx")
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets the lists of two folders be compared directly.
    std::sort(names.begin(), names.end());
    return names;
}

class CreateAllInLibreOffice : public testing::TestWithParam<EditionPreset> {};

TEST_P(CreateAllInLibreOffice, NoComputedCellHoldsAnErrorValue)
{
    DataFileTestSupport::StartProgram(GetParam());
    dialogs().acceptUnscripted = false;
    // The answer is queued before the click, because the box comes up and must be answered while
    // the click handler is still running.
    dialogs().answer(Dialogs::vbOK);  // the sample's notice
    frmSurvey::instance().mnuFillSample100ee_Click();
    PV::AutoSaveExcelFiles = true;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    dialogs().answer(Dialogs::vbYes);  // create them all
    frmSurvey::instance().mnuCreateAllReports_Click();
    // The two boxes are the sample's notice and the question; a failed save would add a third box
    // at the end of the run.
    ASSERT_EQ(dialogs().boxes.size(), 2u) << "no save failed";

    const std::string folder = TestDoubles::programFolder();
    const std::vector<std::string> saved = Workbooks(folder);
    ASSERT_THAT(saved, testing::Not(IsEmpty()));
    std::vector<std::string> paths;
    for (const std::string& name : saved)
        paths.push_back(folder + "/" + name);
    const std::string computedFolder = folder + "/computed";
    ASSERT_EQ(LibreOffice::Convert(paths, "xlsx", computedFolder, folder + "/lo-profile"), "");
    // Comparing names, not counts, makes a workbook that was skipped in the conversion show up in
    // the failure text.
    ASSERT_EQ(Workbooks(computedFolder), saved) << "LibreOffice opened and saved every workbook";

    // Error cells are gathered over all workbooks and checked once at the end, so one failing run
    // reports every bad cell with its place and formula.
    std::vector<std::string> errors;
    int formulas = 0;
    for (const std::string& name : saved) {
        const Spreadsheet::ReadResult book = Spreadsheet::ReadWorkbook(computedFolder + "/" + name);
        ASSERT_TRUE(book.ok()) << name << ": " << book.message;
        for (const Spreadsheet::ReadSheet& sheet : book.sheets)
            for (const auto& [at, cell] : sheet.cells) {
                // Adds 1 for a cell with a formula and 0 otherwise. The total guards the empty
                // error list below, which would also come out empty if the workbooks held no
                // formulas at all.
                formulas += cell.hasFormula();
                if (cell.kind == Spreadsheet::ReadCell::Kind::Error)
                    errors.push_back(name + " '" + sheet.name + "' row " + std::to_string(at.first) + " column " +
                                     std::to_string(at.second) + ": " + cell.formula + " gives " + cell.text.str());
            }
    }
    EXPECT_GT(formulas, 0) << "the workbooks' formulas were computed";
    EXPECT_THAT(errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Editions, CreateAllInLibreOffice,
                         testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex),
                         [](const testing::TestParamInfo<EditionPreset>& info) {
                             // GoogleTest needs a unique name per parameter, and whatever is not
                             // Dunmere becomes "Assessment"; a third preset in the list would need
                             // a name of its own here.
                             return info.param == EditionPreset::Dunmere ? "Sales" : "Assessment";
                         });

}  // namespace
