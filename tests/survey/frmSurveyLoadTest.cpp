/*
 * Tests what the survey form and the program's shared data look like once start-up has loaded
 * them, with no data file, a stored profile or an unusable one. Whatever the load is to find, such
 * as a logo, a setting, a profile or queued dialog answers, must be in place before StartProgram
 * runs or be set in its callback; the tests then read the form, the PublicVariables globals and
 * the home form. The last tests cover activation, tab order and closing the window.
 */
#include "survey/frmSurvey.h"

#include "core/ClientDataFileTestSupport.h"
#include "core/Preferences.h"
#include "home/HomePictures.h"
#include "home/frmHome.h"
#include "platform/Settings.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "support/Doubles.h"

#include <QAction>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace DataFileTestSupport;
using PublicVariables::TotalNoItems;

const Variant Tick(PublicVariables::Tick);

// Gives the texts of the top-level entries in bar order and leaves out hidden ones, so a
// comparison with an exact list also catches a menu that should not show.
std::vector<std::string> VisibleMenuBar(const frmSurvey& form)
{
    std::vector<std::string> shown;
    for (const QAction* action : form.menuBar()->actions())
        if (action->isVisible())
            shown.push_back(action->text().toStdString());
    return shown;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The length test comes first because the sizes are unsigned: with a 3-character text and a
    // 5-character ending the subtraction would wrap round.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What is expected of one edition: listHeight is in twips, itemCount and legend are the whole
// captions of Label1 and Label31, and fileName is the data file's name as FileNameOf gives it.
struct EditionCase {
    EditionPreset preset;
    int keyAreas;
    double listHeight;
    const char* itemCount;
    const char* legend;
    const char* fileName;
    const char* firstSection;
};

// Serves the edition cases only. The plain tests below share the name but not this fixture, and do
// not clash with it, as the parameterised suite is registered as Editions/SurveyLoad.
class SurveyLoad : public testing::TestWithParam<EditionCase> {};

TEST_P(SurveyLoad, PreparesTheFormAndTheProgramsDataForTheEdition)
{
    const EditionCase& e = GetParam();
    StartProgram(e.preset);
    frmSurvey& survey = frmSurvey::instance();

    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty()) << "no data file: nothing is shown";
    EXPECT_EQ(survey.SectionEntries(), CoreTestSupport::SectionList(e.preset));
    EXPECT_EQ(survey.List1->currentRow(), -1) << "no entry selected";
    EXPECT_EQ(PublicVariables::NumberOfKeyAreas, e.keyAreas);
    EXPECT_EQ(Twips::Height(survey.List1), e.listHeight);
    EXPECT_EQ(survey.Label1->Caption(), e.itemCount);
    EXPECT_EQ(survey.Label31->Caption(), e.legend);
    EXPECT_EQ(ClientDataFile::FileNameOf(PublicVariables::ProfileDataFile), e.fileName);
    EXPECT_EQ(survey.Image2->toolTip().toStdString(),
              e.preset == EditionPreset::Korvex
                  ? PublicVariables::PEOwebsiteLink
                  : "Other HRO/PEO Sales Tools, Sales Training, and Sales Consulting from Quillaby, Inc.");
    EXPECT_EQ(survey.Caption(), PublicVariables::ProductLongName + "     Licensed To: Ambervale");
    EXPECT_EQ(Menus::Caption(&survey, "mnuClientsName"), "Enter Client's Company Name");
    EXPECT_EQ(VisibleMenuBar(survey),
              (std::vector<std::string>{"Go To Home Screen", "Profile Documentation Tools...", "Instructions"}));
    EXPECT_TRUE(Menus::IsVisible(&survey, "mnuEditClientProfile"));
    EXPECT_FALSE(survey.btnBack->isEnabled());

    // The test with an unusable file expects the same stage, so a bad data file must not leave
    // another value behind.
    EXPECT_EQ(PublicVariables::ErrorStage, 2);
    EXPECT_EQ(PublicVariables::Qendraarray(0, 0), Variant(PublicVariables::ProductLongName));
    EXPECT_EQ(TotalNoItems, 187);
    EXPECT_EQ(PublicVariables::TacticsArrayAndStartStopNumbers(0, 0), Variant(e.firstSection));
    EXPECT_GT(PublicVariables::NmbrOfPayrollAndTaxItems, 0) << "the area counts are built";
    // isLoaded is asked before the instance() call below, so it reports what the survey's load did
    // by itself.
    EXPECT_TRUE(frmHome::isLoaded());
    EXPECT_TRUE(Menus::IsChecked(&frmHome::instance(), "mnuAutoSaveExcelReports"));
}

// Both editions hold 187 items but divide them differently, into 4 or 11 areas, so the count in
// the caption must come out the same while the area number follows the edition.
INSTANTIATE_TEST_SUITE_P(
    Editions, SurveyLoad,
    testing::Values(
        EditionCase{EditionPreset::Dunmere, 4, 2700,
                    "187 Employment Tasks, Products, and Services in 4 Key Areas of the HRO offering:",
                    "(Asterisk (*) indicates a Fee-Extra service or product.)", "HROdata.txt", "Human Resources"},
        EditionCase{EditionPreset::Korvex, 11, 3600,
                    "187 HR Tasks, Products, and Services in 11 Key Areas of the Employee Lifecycle:",
                    "(Asterisk (*) indicates an affiliate provided/facilitated\rservice or product.)",
                    "Korvexdata.txt", "Recruiting"}),
    [](const testing::TestParamInfo<EditionCase>& info) { return CoreTestSupport::PresetName(info.param.preset); });

// The logo area is never blank: the firm's logo file, fitted in, or the
// firm picture that the home form draws.
TEST(SurveyLoad, TheLogoAreaShowsTheFirmsPictureWithoutALogoFile)
{
    StartProgram(EditionPreset::Korvex);
    const frmSurvey& survey = frmSurvey::instance();
    ASSERT_FALSE(PublicVariables::LogoFound);
    ASSERT_FALSE(survey.Image2->Picture().isNull());
    EXPECT_EQ(survey.Image2->Picture().toImage(), HomePictures::WordCloud().toImage());
}

TEST(SurveyLoad, TheLogoAreaShowsTheLogoFileFittedIn)
{
    QImage logo(400, 100, QImage::Format_RGB32);
    logo.fill(QColor(200, 0, 0));
    ASSERT_TRUE(logo.save(QString::fromStdString(TestDoubles::programFolder() + "/logo.bmp")));
    StartProgram(EditionPreset::Korvex);
    const frmSurvey& survey = frmSurvey::instance();
    ASSERT_TRUE(PublicVariables::LogoFound);
    const QImage shown = survey.Image2->Picture().toImage();
    // 3000 x 1875 twips are 200 x 125 pixels at 15 twips each, so a 400 x 100 logo is halved: the
    // width allows 200 / 400 = 0.5, the height 125 / 100 = 1.25, and the smaller factor wins.
    EXPECT_EQ(shown.size(), QSize(200, 50)) << "within 3000 x 1875 twips, its proportions kept";
    EXPECT_EQ(QColor(shown.pixel(100, 25)), QColor(200, 0, 0));
}

TEST(SurveyLoad, NumbersTheItemsAcrossTheGapsBetweenSections)
{
    StartProgram(EditionPreset::Korvex);
    using PublicVariables::Qendraarray;
    // Column 0 holds an item's text and column 7 its number label.
    EXPECT_EQ(Qendraarray(1, 7), Variant("1. "));
    EXPECT_EQ(Qendraarray(24, 7), Variant("24. "));
    EXPECT_TRUE(Qendraarray(25, 0).isEmpty());
    EXPECT_TRUE(Qendraarray(25, 7).isEmpty()) << "an empty row uses up no number";
    EXPECT_EQ(Qendraarray(26, 7), Variant("25. "));
}

TEST(SurveyLoad, RestoresTheClientAndTheirAnswers)
{
    StartProgram(EditionPreset::Korvex, [] {
        FillClientAnswers();
        PublicVariables::Qendraarray(0, 6) = Variant("   ");  // blanks only still count as a name
    });
    frmSurvey& survey = frmSurvey::instance();
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    EXPECT_EQ(PublicVariables::ProspectName, "   ");
    // Three blanks of the caption's own follow the colon and the three of the name come after
    // them, hence six at the end.
    EXPECT_TRUE(EndsWith(survey.Caption(), "Licensed To: Ambervale            Profile for:      "));
    EXPECT_EQ(Menus::Caption(&survey, "mnuClientsName"), "Clear Client's Name");
    EXPECT_EQ(PublicVariables::Qendraarray(1, 1), Tick);
    EXPECT_TRUE(PublicVariables::UnionNow);
}

TEST(SurveyLoad, ReappliesASavedTrimmingOfTheList)
{
    StartProgram(EditionPreset::Korvex, [] {
        FillClientAnswers();
        // This flag in row 0 is what makes the load trim the list again.
        PublicVariables::Qendraarray(0, 28) = Variant(true);
    });
    using PublicVariables::Qendraarray;
    // The count is read, not fixed, so the test holds for whatever number of items the sample
    // profile keeps; the captions below must agree with it.
    const int kept = TotalNoItems;
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 187);
    EXPECT_TRUE(PublicVariables::HRListModified);
    EXPECT_EQ(Qendraarray(1, 0), PublicVariables::QendraarrayFromFile(1, 0));
    // File rows 2 and 3 fell out of the list, so file row 4 moves up to row 2 and takes the number
    // 2.
    EXPECT_EQ(Qendraarray(2, 0), PublicVariables::QendraarrayFromFile(4, 0)) << "kept items packed up";
    EXPECT_EQ(Qendraarray(2, 7), Variant("2. "));
    EXPECT_EQ(frmSurvey::instance().Label1->Caption(),
              std::to_string(kept) + " HR Tasks, Products, and Services in 11 Key Areas of the Employee Lifecycle:");
    EXPECT_EQ(frmHome::instance().Label8->Caption(),
              "(" + std::to_string(PublicVariables::TotalItemsChecked) + " of " + std::to_string(kept) +
                  " Items Currently Checked)");
    EXPECT_EQ(PublicVariables::TotalItemsChecked, kept) << "every kept item of the profile is ticked";
}

TEST(SurveyLoad, AnUnusableFileIsReportedAndTheLoadGoesOn)
{
    PrepareCatalogue(EditionPreset::Korvex);
    WriteFileText("\"Vantorel software\",,,\r\n");
    // Both answers are queued ahead of the start because the boxes come up during it, and exactly
    // two are expected.
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    StartProgram(EditionPreset::Korvex);
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 2u);
    EXPECT_NE(TestDoubles::dialogs().boxes[0].text.find("is corrupt."), std::string::npos);
    EXPECT_EQ(TotalNoItems, 187);
    EXPECT_TRUE(frmHome::isLoaded());
    EXPECT_EQ(PublicVariables::ErrorStage, 2);
}

struct AutoSaveCase {
    const char* name;
    const char* stored;  // nullptr: nothing stored
    bool checked;
};

class SurveyLoadAutoSave : public testing::TestWithParam<AutoSaveCase> {};

TEST_P(SurveyLoadAutoSave, SetsBothCheckMarksAndStoresTheSetting)
{
    const AutoSaveCase& c = GetParam();
    // With nullptr the setting is left unwritten, which is a different case from a stored False:
    // missing means on.
    if (c.stored)
        Settings::SaveSetting("Vureder7", "Mode", "AutoSaveExcelFiles", c.stored);
    StartProgram(EditionPreset::Dunmere);
    EXPECT_EQ(PublicVariables::AutoSaveExcelFiles, c.checked);
    EXPECT_EQ(Menus::IsChecked(&frmSurvey::instance(), "mnuAutoSaveExcelReports"), c.checked);
    EXPECT_EQ(Menus::IsChecked(&frmHome::instance(), "mnuAutoSaveExcelReports"), c.checked);
    // The load writes the setting back in plain form, so a missing value becomes True and "maybe"
    // becomes False.
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "AutoSaveExcelFiles"), c.checked ? "True" : "False");
}

INSTANTIATE_TEST_SUITE_P(Preference, SurveyLoadAutoSave,
                         testing::Values(AutoSaveCase{"Missing", nullptr, true},
                                         AutoSaveCase{"True", "True", true},
                                         AutoSaveCase{"False", "False", false},
                                         AutoSaveCase{"NoBoolean", "maybe", false}),
                         [](const testing::TestParamInfo<AutoSaveCase>& info) { return info.param.name; });

TEST(SurveyForm, ActivationShowsTheFirstPage)
{
    StartProgram(EditionPreset::Korvex);
    frmSurvey& survey = frmSurvey::instance();
    // Starts away from row 0, so the move to the first page can be seen.
    survey.List1->setCurrentRow(3);
    survey.Form_Activate();
    EXPECT_EQ(survey.List1->currentRow(), 0);
}

TEST(SurveyForm, TabOrderRunsFromTheListThroughTheAnswerCells)
{
    StartProgram(EditionPreset::Korvex);
    frmSurvey& survey = frmSurvey::instance();
    // Column 0 is left out, as its cells are read-only: 2 buttons and 25 x 6 answer cells make 152
    // stops.
    std::vector<QWidget*> expected{survey.btnNext, survey.btnBack};
    for (int r = 1; r <= 25; ++r)
        for (int i = 1; i <= 6; ++i)
            expected.push_back(survey.TextRow(r)[static_cast<std::size_t>(i)]);
    // The form's own controls in focus order after the list (the list's and
    // the buttons' inner parts left out).
    std::vector<QWidget*> order;
    // The focus chain is a ring, so the walk also ends on coming back to List1; without that a
    // missing control would keep it going for ever.
    for (QWidget* at = survey.List1->nextInFocusChain(); order.size() < expected.size() && at != survey.List1;
         at = at->nextInFocusChain())
        if (at->parentWidget() == survey.client())
            order.push_back(at);
    EXPECT_EQ(order, expected);
}

TEST(SurveyForm, ClosingTheWindowGoesThroughSaveAndExit)
{
    StartProgram(EditionPreset::Korvex, FillClientAnswers);
    frmSurvey& survey = frmSurvey::instance();
    survey.Show();
    // An answer changed after the load gives the close something to ask about; an unchanged
    // profile closes without a question.
    PublicVariables::Qendraarray(57, 3) = Tick;

    TestDoubles::dialogs().answer(Dialogs::vbCancel);
    EXPECT_FALSE(survey.close()) << "Cancel keeps the window open";
    EXPECT_TRUE(survey.isVisible());
    EXPECT_EQ(TestDoubles::endCalls(), 0);

    TestDoubles::dialogs().answer(Dialogs::vbYes);
    survey.close();
    EXPECT_EQ(TestDoubles::dialogs().boxes.size(), 2u) << "asked again";
    EXPECT_EQ(TestDoubles::endCalls(), 1);
    // The file is read back and parsed into a separate table, so the tick is proved to be on disk
    // and not just in memory.
    auto saved = std::make_unique<ClientDataFile::Profile>();
    ClientDataFile::ParseProfile(TextFile::FromWindows1252(ReadBytes(PublicVariables::ProfileDataFile)), *saved);
    EXPECT_EQ((*saved)(57, 3), Tick);
}

}  // namespace
