/*
 * Tests where the survey form's grid of 25 rows and 7 columns stands, when its cells come into
 * being and how the form is drawn. Each test starts the program for one edition, takes the single
 * frmSurvey instance and compares positions in twips, cell visibility or rendered pixels. Only the
 * first-show test and the drawing test put the form on screen; the others read the cells without
 * showing it.
 */
#include "survey/frmSurvey.h"

#include "core/ClientDataFileTestSupport.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "survey/SurveyGrid.h"
#include "survey/SurveyTestSupport.h"
#include "support/PixelScan.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Rows 2 and 25 are enough to describe a layout: the rows between them are evenly spaced, and row
// 1 stays at 2055 in each case.
struct ResizeCase {
    const char* name;
    std::vector<double> innerHeights;  // in turn; the rows are checked after the last
    double row2;
    double row25;
};

void PrintTo(const ResizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RowSpacing : public testing::TestWithParam<ResizeCase> {};

TEST_P(RowSpacing, FitsTheGridToTheInnerHeight)
{
    const ResizeCase& c = GetParam();
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    frmSurvey& survey = frmSurvey::instance();
    for (double h : c.innerHeights) {
        survey.SetClientSize(15795, h);
        // The rows follow the inner height, so a rounded height would spoil a case: JustUnderFull
        // is a single twip short of 10395.
        ASSERT_EQ(survey.ScaleHeight(), h);
        survey.Form_Resize();
    }
    // Measured from row 2 because the gap above it can differ: before any resize row 2 stands at
    // 2390, 335 below row 1, while the pitch is (9980 - 2390) / 23 = 330.
    const double pitch = (c.row25 - c.row2) / 23;
    for (int k = 1; k <= 25; ++k) {
        const float expected = k == 1 ? 2055.0f : static_cast<float>(c.row2 + pitch * (k - 2));
        for (int i = 0; i <= 6; ++i)
            EXPECT_FLOAT_EQ(Twips::Top(survey.TextRow(k)[static_cast<std::size_t>(i)]), expected)
                << "row " << k << " cell " << i;
        EXPECT_EQ(Twips::Height(survey.TextRow(k)[0]), 345);
    }
    EXPECT_EQ(Twips::Top(survey.btnNext), 1755) << "nothing else moves";
    EXPECT_EQ(Twips::Top(survey.List1), 4850);
    EXPECT_EQ(Twips::Top(survey.Label3), 820);
}

// Full height is 10395, and each twip short of it takes 1/24 twip off the pitch: at 9000 the
// shortfall is 1395, so the pitch is 330 - 58.125 = 271.875 and row 25 rises from 9975 to 8580.
// The shortfall stops at 2215, the one for 8180. At exactly 8180 or 10395 the rows keep the places
// they had, which the two-step cases show.
INSTANTIATE_TEST_SUITE_P(
    Heights, RowSpacing,
    testing::Values(ResizeCase{"Tall", {12000}, 2385, 9975},
                    ResizeCase{"Between", {9000}, 2385 - 1395.0 / 24, 8580},
                    ResizeCase{"JustUnderFull", {10394}, 2385 - 1.0 / 24, 9974},
                    ResizeCase{"BelowTheMinimum", {6000}, 2385 - 2215.0 / 24, 7760},
                    ResizeCase{"AtTheMinimum", {12000, 8180}, 2385, 9975},
                    ResizeCase{"AtFullHeightRowsStay", {9000, 10395}, 2385 - 1395.0 / 24, 8580},
                    ResizeCase{"BeforeAnyResize", {10395}, 2390, 9980}),
    [](const testing::TestParamInfo<ResizeCase>& info) { return info.param.name; });

// The grid is made only when the survey is first shown (the loader keeps
// the form hidden); made then, its cells must still come on screen in the
// rows that list an item, and stay off in the empty rows below them.
TEST(GridLayout, CellsMadeAtTheFirstShowAreOnScreenInTheListedRows)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    frmSurvey& survey = frmSurvey::instance();
    // Asked through findChildren because the other grid tests get cells from TextRow without
    // showing the form.
    EXPECT_TRUE(survey.client()->findChildren<QLineEdit*>().isEmpty()) << "no cell before the form is shown";

    survey.Show();
    QApplication::processEvents();
    ASSERT_EQ(survey.client()->findChildren<QLineEdit*>().size(), 175);
    int listed = 0;
    for (int r = 1; r <= 25; ++r) {
        const bool hasItem = !survey.CellText(r, 0).empty();
        listed += hasItem ? 1 : 0;
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(survey.TextRow(r)[static_cast<std::size_t>(i)]->isVisible(), hasItem)
                << "row " << r << " cell " << i;
    }
    EXPECT_GT(listed, 0) << "the first page lists items";
    EXPECT_TRUE(survey.TextRow(1)[6]->isVisible());
}

TEST(GridLayout, PlacesTheCellsInBandsOfOneGreyAndTwoWhiteRows)
{
    DataFileTestSupport::StartProgram(EditionPreset::Dunmere);
    frmSurvey& survey = frmSurvey::instance();
    const double lefts[7] = {5280, 9720, 10185, 10650, 11115, 11580, 12045};
    const double widths[7] = {4450, 480, 480, 480, 480, 480, 3690};
    for (int r = 1; r <= 25; ++r)
        for (int i = 0; i <= 6; ++i) {
            const QLineEdit* cell = survey.TextRow(r)[static_cast<std::size_t>(i)];
            EXPECT_EQ(Twips::Left(cell), lefts[i]);
            EXPECT_EQ(Twips::Width(cell), widths[i]);
            // Rows 1, 4, 7 and so on up to 25 leave remainder 1 and are grey.
            EXPECT_EQ(survey.CellBackColor(r, i), r % 3 == 1 ? SurveyGrid::RowGrey : 0xFFFFFF)
                << "row " << r << " cell " << i;
            EXPECT_EQ(cell->isReadOnly(), i == 0);
        }
}

// The section list's frame (the style's light grey) shows all four lines on
// screens of every pixel ratio.
TEST(SurveyDrawing, TheSectionListFrameIsDrawnAtEveryPixelRatio)
{
    frmSurvey& survey = SurveyTestSupport::ShowSurvey(EditionPreset::Korvex);
    QWidget* area = survey.client();
    for (const double ratio : PixelScan::Ratios) {
        const QImage image = PixelScan::Render(area, ratio);
        EXPECT_THAT(PixelScan::MissingEdges(image, PixelScan::BoxIn(survey.List1, area), 215), testing::IsEmpty())
            << "at ratio " << ratio;
    }
}

}  // namespace
