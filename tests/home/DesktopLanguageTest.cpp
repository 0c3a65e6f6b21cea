// The programs on a desktop set to a language that writes a decimal comma:
// started as they start, every workbook of a create-all run is the same, part
// for part and byte for byte, as the one saved under "C" (row heights, column
// widths, margins, fractional values, the range graph's chart, the header
// pictures' sizes).
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "home/StartUp.h"
#include "platform/Clock.h"
#include "support/DesktopLocale.h"
#include "support/Doubles.h"
#include "support/WorkbookParts.h"
#include "survey/frmSurvey.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace PV = PublicVariables;
using TestDoubles::dialogs;
using testing::IsEmpty;

// A picture whose size in points (three quarters of its pixels) has a
// fraction.
void WritePicture(const std::string& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(QString::fromStdString(TestDoubles::programFolder() + "/" + name), "BMP"));
}

// Runs Create All on the 100-employee sample and moves the saved workbooks
// into the program folder's `into` folder.
void CreateAllInto(const std::string& into)
{
    dialogs().boxes.clear();
    dialogs().answer(Dialogs::vbOK);  // the sample's notice
    frmSurvey::instance().mnuFillSample100ee_Click();
    dialogs().answer(Dialogs::vbYes);  // create them all
    frmSurvey::instance().mnuCreateAllReports_Click();
    ASSERT_EQ(dialogs().boxes.size(), 2u) << "no save failed";
    const fs::path folder = TestDoubles::programFolder();
    fs::create_directory(folder / into);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".xlsx")
            fs::rename(entry.path(), folder / into / entry.path().filename());
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class DesktopLanguage : public testing::TestWithParam<EditionPreset> {};

TEST_P(DesktopLanguage, EveryWorkbookIsTheSameAsUnderC)
{
    const DesktopLocale german(GermanLocale);
    if (!german.available())
        GTEST_SKIP() << "the machine has no locale " << GermanLocale;
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), GermanLocale) << "the test starts from the desktop's language";
    WritePicture("logo.bmp", 123, 45);
    WritePicture("wtrmk.bmp", 61, 33);
    SetClock([] { return 45351.5; });  // both runs on one day
    PV::StartScreenWaitDays = 0;
    dialogs().acceptUnscripted = true;
    PV::Main(GetParam());
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << "the program's start keeps the numbers in C";
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), GermanLocale) << "and the rest of the desktop's language";
    ASSERT_TRUE(PV::LogoFound);
    ASSERT_TRUE(PV::WatermarkFound);
    dialogs().acceptUnscripted = false;
    PV::AutoSaveExcelFiles = true;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    CreateAllInto("desktop");

    SetDesktop("C");
    CreateAllInto("c");

    const fs::path folder = TestDoubles::programFolder();
    const std::vector<std::string> workbooks = Names(folder / "desktop");
    ASSERT_THAT(workbooks, testing::Not(IsEmpty()));
    ASSERT_EQ(workbooks, Names(folder / "c"));
    std::vector<std::string> differences;
    for (const std::string& workbook : workbooks)
        for (const std::string& difference :
             WorkbookParts::Differences(folder / "desktop" / workbook, folder / "c" / workbook))
            differences.push_back(difference);
    EXPECT_THAT(differences, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Editions, DesktopLanguage, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex),
                         [](const testing::TestParamInfo<EditionPreset>& info) {
                             return info.param == EditionPreset::Dunmere ? "Sales" : "Assessment";
                         });

}  // namespace
