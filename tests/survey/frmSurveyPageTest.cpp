/*
 * Drives the survey form from page to page and checks what a page shows and what leaving it
 * stores. The tests open the form through ShowSurvey, turn pages with List1 or the Next and Back
 * buttons, and compare captions and cells with Qendraarray, the shared table behind the pages. A
 * page covers 25 rows of that table, so grid row r of page p belongs to table row p * 25 + r.
 * Reaching the last page raises a prompt, so a test that goes there queues an answer first.
 */
#include "survey/frmSurvey.h"

#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "survey/SurveyTestSupport.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace SurveyTestSupport;
using TestDoubles::dialogs;

struct TitlesCase {
    EditionPreset preset;
    // One title per page, in page order, so the length also fixes the number of pages: nine for
    // Dunmere, twelve for Korvex.
    std::vector<std::string> titles;
};

// googletest picks this overload by the argument's type and prints the preset's name on a failure
// instead of the bytes of the struct.
void PrintTo(const TitlesCase& c, std::ostream* os)
{
    *os << CoreTestSupport::PresetName(c.preset);
}

class PageTitles : public testing::TestWithParam<TitlesCase> {};

TEST_P(PageTitles, NameTheSectionOfEveryPage)
{
    const TitlesCase& c = GetParam();
    frmSurvey& survey = ShowSurvey(c.preset);
    dialogs().answer(Dialogs::vbYes);  // the last page's prompt
    std::vector<std::string> titles;
    for (int page = 0; page < survey.List1->count(); ++page) {
        survey.List1->setCurrentRow(page);
        titles.push_back(survey.Label3->Caption());
    }
    EXPECT_EQ(titles, c.titles);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, PageTitles,
    testing::Values(
        TitlesCase{EditionPreset::Dunmere,
                   {"Human Resources", "Human Resources (cont.)", "Human Resources (cont.)", "Human Resources (cont.)",
                    "Human Resources (cont.)", "Benefits Management", "Benefits Management (cont.)",
                    "Workers Comp / Safety", "Payroll and Tax Administration"}},
        TitlesCase{EditionPreset::Korvex,
                   {"Recruiting", "Hiring", "Compensation", "Employee Benefits", "Employee Benefits (cont.)",
                    "Payroll / Tax Administration", "Performance Management", "Workplace Liability Management",
                    "Workplace Safety / Workers Comp", "\"Other\" Employment Compliance",
                    "Record Keeping / HRIS Technology", "Separation"}}),
    [](const testing::TestParamInfo<TitlesCase>& info) { return CoreTestSupport::PresetName(info.param.preset); });

TEST(PageDisplay, ShowsTheNumberedItemsAndTheirAnswers)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex, [] {
        // Row 27 is 1 * 25 + 2, so both values belong in grid row 2 of page 1.
        Qendraarray(27, 1) = Variant(Tick);
        Qendraarray(27, 6) = Variant("proposed: outsource");
    });
    survey.List1->setCurrentRow(1);
    // Table row 26 opens page 1 but carries number 25, because the page before it has 25 rows and
    // 24 items: numbers count items, not rows.
    EXPECT_EQ(survey.CellText(1, 0), " 25.  " + Qendraarray(26, 0).text()) << "numbers run on across sections";
    EXPECT_EQ(survey.CellText(2, 1), Tick);
    // The bytes are the UTF-8 form of U+2714. CellText still returns the stored Tick, so the mark
    // exists in the display alone.
    EXPECT_EQ(Cell(survey, 2, 1)->text().toStdString(), "\xE2\x9C\x94") << "a tick shows as a check mark";
    EXPECT_EQ(survey.CellText(2, 6), "proposed: outsource");
    EXPECT_FALSE(survey.Label31->Visible()) << "no item of the catalogue is starred";
}

TEST(PageDisplay, HidesTheRowsWithoutAnItemWhateverTheyHold)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Dunmere);
    const int last = survey.List1->count() - 1;
    // With nine pages last is 8, and 8 * 25 + 22 = 222 is grid row 22, past the page's 20 items.
    Qendraarray(last * 25 + 22, 1) = Variant(Tick);
    Qendraarray(last * 25 + 22, 6) = Variant("left over");
    dialogs().answer(Dialogs::vbYes);
    survey.List1->setCurrentRow(last);
    for (int r = 1; r <= 25; ++r)
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(Cell(survey, r, i)->isHidden(), r > 20) << "row " << r << " cell " << i;
}

TEST(PageDisplay, ShowsTheLegendWhenAnItemOfThePageIsStarred)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    // Row 40 lies on page 1 (rows 26 to 50). The star is added after the form is up, so the legend
    // appears only if the page turn reads the table again.
    Qendraarray(40, 0) = Variant(Qendraarray(40, 0).text() + "*");
    survey.List1->setCurrentRow(1);
    EXPECT_TRUE(survey.Label31->Visible());
    survey.List1->setCurrentRow(2);
    EXPECT_FALSE(survey.Label31->Visible());
}

class Paging : public testing::TestWithParam<EditionPreset> {};

TEST_P(Paging, RunsThroughThePagesAndPromptsOnTheLastUntilToldNotTo)
{
    frmSurvey& survey = ShowSurvey(GetParam());
    const int last = survey.List1->count() - 1;
    EXPECT_FALSE(survey.btnBack->isEnabled());
    EXPECT_TRUE(survey.btnNext->isEnabled());

    // One answer serves the whole walk; the box count after the loop shows that no earlier page
    // used it up.
    dialogs().answer(Dialogs::vbNo);
    for (int page = 1; page <= last; ++page) {
        Click(survey.btnNext);
        ASSERT_EQ(survey.List1->currentRow(), page);
        EXPECT_TRUE(survey.btnBack->isEnabled());
        EXPECT_EQ(survey.btnNext->isEnabled(), page < last);
    }
    ASSERT_EQ(dialogs().boxes.size(), 1u) << "the prompt on the last page only";
    const TestDoubles::ShownBox& prompt = dialogs().boxes[0];
    EXPECT_EQ(prompt.title, PublicVariables::ProductLongName + " - Basic Instructions");
    EXPECT_EQ(prompt.buttons(), Dialogs::vbYesNo);
    EXPECT_EQ(prompt.icon(), Dialogs::vbInformation);
    EXPECT_EQ(prompt.text.find("If you're done checking all the Items that you currently \"Do\" or \"Have\""), 0u);
    // Both sides are bool: the paragraph must be there for Korvex and must be absent for Dunmere.
    EXPECT_EQ(prompt.text.find("\r\rUse the Value Illustration Screen menu button") != std::string::npos,
              GetParam() == EditionPreset::Korvex);
    EXPECT_NE(prompt.text.find("\r\rContinue to show these instructions in the future?"), std::string::npos);
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "ShowWhatToDoNext"), "False");

    // Going back one page and forward again enters the last page a second time, which would prompt
    // again if the stored "False" were ignored.
    Click(survey.btnBack);
    EXPECT_EQ(survey.List1->currentRow(), last - 1);
    EXPECT_TRUE(survey.btnNext->isEnabled());
    Click(survey.btnNext);
    EXPECT_EQ(dialogs().boxes.size(), 1u) << "not asked again after No";
}

INSTANTIATE_TEST_SUITE_P(Editions, Paging, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex),
                         [](const testing::TestParamInfo<EditionPreset>& info) {
                             return CoreTestSupport::PresetName(info.param);
                         });

TEST(Paging, StoresEveryCommentOfThePageLeftHiddenRowsIncluded)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    ASSERT_TRUE(Cell(survey, 25, 6)->isHidden()) << "Recruiting holds 24 items";
    ASSERT_TRUE(Qendraarray(25, 6).isEmpty());
    Click(survey.btnNext);
    // Leaving the page writes column 6 back as text, so a row without a comment changes from an
    // empty Variant to a text one.
    for (int row = 1; row <= 25; ++row)
        EXPECT_TRUE(Qendraarray(row, 6).isText()) << "row " << row;
}

}  // namespace
