/*
 * Opens the matrix window, works its menus and steps, and checks what its labels, menus and global
 * flags show afterwards. Most tests start with OpenMatrix, whose argument chooses full view or the
 * walk-through, and go on with the one instance of the form. ShowFullHRVM decides the mode of an
 * opening, so a test that calls ShowInsteadOf itself sets the flag first. The resize tests compare
 * positions in twips against the design layout, and the drawing tests render the client area to an
 * image and look for the cell lines at several pixel ratios.
 */
#include "screens/matrix/frmHRVRM.h"

#include "core/ClientDataFileTestSupport.h"
#include "platform/Dialogs.h"
#include "platform/EndProgram.h"
#include "screens/matrix/MatrixLook.h"
#include "screens/matrix/MatrixTestSupport.h"
#include "screens/pyramid/frmHRVPyr.h"
#include "support/Doubles.h"
#include "support/PixelScan.h"
#include "support/SaveQuestion.h"
#include "survey/frmSurvey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace MatrixTestSupport;
using DataFileTestSupport::Qendraarray;
using TestDoubles::dialogs;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const char* const InstructionText =
    "Use the 'Next >' button\ron the menu bar above\rto scroll\rthrough a\rvisual \"building\"\rof the\rHR Value "
    "Matrix\r";

// ---------------------------------------------------------------------------
// Opening, the menus, the moves, closing.

TEST(MatrixOpening, ShowTheoryStartsTheWalkThroughUnderTheInstructionText)
{
    frmHRVRM& matrix = OpenMatrix(false);
    EXPECT_TRUE(matrix.isVisible());
    EXPECT_FALSE(frmHome::instance().isVisible());
    EXPECT_FALSE(frmSurvey::instance().isVisible());
    EXPECT_EQ(matrix.Caption(), "HR Value Matrix - offered by " + PublicVariables::PEOnameFormal);
    EXPECT_EQ(matrix.BackColor(), Colors::RGB(255, 255, 255));
    EXPECT_EQ(matrix.WindowState(), FormBase::vbMaximized);
    // ElementsAre checks the order as well as the names, and the separator counts as an entry, so
    // a menu added, moved or dropped fails here.
    EXPECT_THAT(Menus::Names(&matrix),
                ElementsAre("mnuGoToMainScreen", "mnuGoToHRVP", "mnuGoToSurvey", "mnuSepBar1", "mnuPrintSelection",
                            "mnuResetShow", "mnuShowAll", "mnuNext"));
    EXPECT_EQ(Menus::Caption(&matrix, "mnuPrintSelection"), "Create HR Value Matrix (Excel)");
    EXPECT_FALSE(Menus::IsEnabled(&matrix, "mnuSepBar1"));
    EXPECT_TRUE(Menus::IsEnabled(&matrix, "mnuShowAll"));
    EXPECT_TRUE(Menus::IsEnabled(&matrix, "mnuNext"));
    EXPECT_EQ(matrix.MatrixStep, 0);

    const FormLabel* text = matrix.Label2[0];
    EXPECT_TRUE(text->Visible());
    EXPECT_EQ(text->Caption(), InstructionText);
    const FormLabel* title = matrix.Label1[0];
    EXPECT_DOUBLE_EQ(Twips::Left(text) + Twips::Width(text) / 2, Twips::Left(title) + Twips::Width(title) / 2)
        << "centred on the title band";
    EXPECT_EQ(title->Caption(), "Maximizing Profitability through Human Resources");
    // The label is there but painted in its own back colour, so Visible() could not tell a name
    // not yet shown from a shown one.
    EXPECT_EQ(matrix.Label1[1]->ForeColor(), matrix.Label1[1]->BackColor()) << "the P&L names are not shown yet";
}

TEST(MatrixOpening, FullViewShowsTheWholeGridAndResetStartsTheWalkThrough)
{
    frmHRVRM& matrix = OpenMatrix(true);
    EXPECT_TRUE(matrix.isVisible());
    EXPECT_TRUE(matrix.FullViewShown);
    EXPECT_FALSE(Menus::IsEnabled(&matrix, "mnuShowAll"));
    EXPECT_FALSE(Menus::IsEnabled(&matrix, "mnuNext"));
    EXPECT_TRUE(Menus::IsEnabled(&matrix, "mnuResetShow"));
    EXPECT_EQ(matrix.Label1[1]->ForeColor(), Colors::RGB(255, 255, 255));
    for (const FormLabel* text : matrix.Label2)
        EXPECT_FALSE(text->Visible());

    ASSERT_TRUE(Menus::Trigger(&matrix, "mnuResetShow"));
    EXPECT_EQ(matrix.MatrixStep, 0);
    EXPECT_TRUE(matrix.Label2[0]->Visible());
    EXPECT_TRUE(Menus::IsEnabled(&matrix, "mnuNext"));
    EXPECT_EQ(matrix.Label1[1]->ForeColor(), matrix.Label1[1]->BackColor());
}

TEST(MatrixOpening, AnEmptyFirmNameLeavesTheTrailingBlank)
{
    HomeTestSupport::LoadHome(EditionPreset::Korvex);
    PublicVariables::PEOnameFormal.clear();
    PublicVariables::ShowFullHRVM = true;
    frmHRVRM::ShowInsteadOf(frmHome::instance());
    EXPECT_EQ(frmHRVRM::instance().Caption(), "HR Value Matrix - offered by ");
}

TEST(MatrixMoves, EachScreenIsShownAndTheMatrixComesBackInTheModeItsFlagHolds)
{
    // The references are used through all the moves below, so the test relies on the forms being
    // hidden, not destroyed, when another takes their place.
    frmHRVRM& matrix = OpenMatrix(true);
    frmHome& home = frmHome::instance();
    frmHRVPyr& pyramid = frmHRVPyr::instance();

    // To the pyramid's walk-through, and back through its own menu: the
    // matrix keeps the home form's full view.
    PublicVariables::ShowFullHRValuePyramid = true;
    ASSERT_TRUE(Menus::Trigger(&matrix, "mnuGoToHRVP"));
    EXPECT_TRUE(pyramid.isVisible());
    EXPECT_FALSE(matrix.isVisible());
    // The flag was set to true just before the move, so false here shows that the menu cleared it.
    EXPECT_FALSE(PublicVariables::ShowFullHRValuePyramid);
    EXPECT_EQ(pyramid.PyramidStep, 0);
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuGoToHRVM"));
    EXPECT_TRUE(matrix.isVisible());
    EXPECT_FALSE(pyramid.isVisible());
    EXPECT_TRUE(PublicVariables::ShowFullHRVM);
    EXPECT_TRUE(matrix.FullViewShown);

    // Reset 'Show' leaves the flag: home, then pyramid, then matrix opens in
    // full view again.
    ASSERT_TRUE(Menus::Trigger(&matrix, "mnuResetShow"));
    ASSERT_TRUE(Menus::Trigger(&matrix, "mnuGoToMainScreen"));
    EXPECT_TRUE(home.isVisible());
    EXPECT_FALSE(matrix.isVisible());
    ASSERT_TRUE(Menus::Trigger(&home, "mnuHRValuePyramid"));
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuGoToHRVM"));
    EXPECT_TRUE(matrix.FullViewShown);

    // "HR Profile Documentation" clears it: the next opening by the same way
    // is the walk-through, from step 0.
    ASSERT_TRUE(Menus::Trigger(&matrix, "mnuGoToSurvey"));
    EXPECT_TRUE(frmSurvey::instance().isVisible());
    EXPECT_FALSE(matrix.isVisible());
    EXPECT_FALSE(PublicVariables::ShowFullHRVM);
    frmSurvey::instance().Hide();
    home.Show();
    ASSERT_TRUE(Menus::Trigger(&home, "mnuHRValuePyramid"));
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuGoToHRVM"));
    EXPECT_FALSE(matrix.FullViewShown);
    EXPECT_EQ(matrix.MatrixStep, 0);
    EXPECT_TRUE(matrix.Label2[0]->Visible());
}

TEST(MatrixMoves, TheWorkbookCommandLeavesTheWalkThroughWhereItWas)
{
    frmHRVRM& matrix = OpenMatrix(false);
    // Five steps bring the walk-through to a place that is neither its start nor its end, so a
    // command that reset or finished it would show in MatrixStep or in mnuNext.
    for (int i = 0; i < 5; ++i)
        matrix.mnuNext_Click();
    PublicVariables::AutoSaveExcelFiles = true;
    dialogs().answer(Dialogs::vbOK);  // the one-time auto-save notice
    ASSERT_TRUE(Menus::Trigger(&matrix, "mnuPrintSelection"));
    EXPECT_EQ(PublicVariables::LastSavedFilePath, TestDoubles::programFolder() + "/HR_Value_Matrix.xlsx");
    // The stored path alone would not prove that a workbook was written, so the file itself is
    // looked for.
    EXPECT_TRUE(std::filesystem::exists(PublicVariables::LastSavedFilePath));
    EXPECT_TRUE(matrix.isVisible());
    EXPECT_EQ(matrix.MatrixStep, 5);
    EXPECT_TRUE(Menus::IsEnabled(&matrix, "mnuNext"));
}

TEST(MatrixClosing, GoesThroughSaveAndExitAndCancelKeepsItAtItsStep)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex, DataFileTestSupport::FillClientAnswers);
    PublicVariables::ShowFullHRVM = false;
    frmHRVRM::ShowInsteadOf(frmHome::instance());
    frmHRVRM& matrix = frmHRVRM::instance();
    for (int i = 0; i < 7; ++i)
        matrix.mnuNext_Click();
    Qendraarray(100, 4) = Variant(PublicVariables::Tick);
    TestDoubles::CloseCancelCancelYes(matrix, [&matrix] {
        // Checked before the reference is used, since reading a form already destroyed would be
        // undefined. The assertion returns from the lambda alone: a failure skips the two checks
        // below it, not the rest of the closing sequence.
        ASSERT_TRUE(frmHRVRM::isLoaded());
        EXPECT_EQ(matrix.MatrixStep, 7) << "at its step";
        EXPECT_TRUE(matrix.Label2[2]->Visible());
    });
}

// ---------------------------------------------------------------------------
// Resizing.

TEST(MatrixResize, AWiderWindowCentresTheGridAndANarrowerOneKeepsTheDesign)
{
    frmHRVRM& matrix = OpenMatrix(true);
    matrix.SetWindowState(FormBase::vbNormal);
    struct Case {
        double width;
        double offset;
    };
    // The offset is half the width beyond 15360, and never less than 0: (19200 - 15360) / 2 =
    // 1920, (15361 - 15360) / 2 = 0.5, and 12000 gives 0. The width 19200 comes again after
    // narrower ones to show that the place follows from the current width and that no shift is
    // left over or added up from earlier sizes.
    const Case cases[] = {{19200, 1920}, {15361, 0.5}, {12000, 0}, {15360, 0}, {19200, 1920}, {15000, 0}};
    std::vector<double> tops, heights;
    for (const FormLabel* label : matrix.Label1) {
        tops.push_back(Twips::Top(label));
        heights.push_back(Twips::Height(label));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        matrix.SetClientSize(c.width, 10560);
        ASSERT_EQ(matrix.ScaleWidth(), c.width);
        // A width between whole pixels is known only once the size has been
        // noted, after the window's own resize event.
        if (c.width == 15361)
            matrix.Form_Resize();
        const double o = c.offset;
        // Each number is the label's left edge at the design width; the whole grid moves by the
        // same offset, so the label at 825 stands at 2745 when the window is 19200 wide.
        EXPECT_EQ(Twips::Left(matrix.Label1[0]), 825 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[1]), 825 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[2]), 4665 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[11]), 6090 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[56]), 13140 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[57]), 825 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[58]), 655 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[66]), 13140 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[77]), 825 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[79]), 6090 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[80]), 7500 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[134]), 13140 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[135]), 7500 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[140]), 825 + o);
        EXPECT_EQ(Twips::Left(matrix.Label1[141]), 4860 + o);
        EXPECT_EQ(Twips::Left(matrix.Label4), 4680 + o);
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(Twips::Left(matrix.Label3[r]), 825 + o);
        for (int i = 7; i < 10; ++i)
            EXPECT_EQ(Twips::Top(matrix.Label3[i]), 5485);
        const int under[3] = {60, 63, 66};
        for (int i = 0; i < 3; ++i) {
            const FormLabel* sub = matrix.Label3[7 + i];
            const FormLabel* heading = matrix.Label1[under[i]];
            EXPECT_DOUBLE_EQ(Twips::Left(sub) + Twips::Width(sub) / 2,
                             Twips::Left(heading) + Twips::Width(heading) / 2);
        }
        // The hidden explanatory texts are placed all the same.
        for (int i : {0, 2, 4})
            EXPECT_DOUBLE_EQ(Twips::Left(matrix.Label2[i]) + Twips::Width(matrix.Label2[i]) / 2,
                             825 + o + 13755 / 2.0 + 2000);
        // Texts 1 and 3 are centred in a band 3855 wide that starts at 825: 2752.5 at offset 0,
        // 4672.5 at offset 1920. Texts 0, 2 and 4 centre 2000 to the right of the middle of the
        // 13755-wide band, at 9702.5 plus the offset.
        for (int i : {1, 3})
            EXPECT_DOUBLE_EQ(Twips::Left(matrix.Label2[i]) + Twips::Width(matrix.Label2[i]) / 2,
                             825 + o + 3855 / 2.0);
        for (int i = 0; i < 142; ++i) {
            EXPECT_EQ(Twips::Top(matrix.Label1[i]), tops[i]) << "Label1(" << i << ")";
            EXPECT_EQ(Twips::Height(matrix.Label1[i]), heights[i]) << "Label1(" << i << ")";
        }
    }
}

TEST(MatrixResize, AnExplanatoryTextIsCentredByItsCurrentWidth)
{
    frmHRVRM& matrix = OpenMatrix(false);
    matrix.SetWindowState(FormBase::vbNormal);
    matrix.SetClientSize(15360, 10560);
    FormLabel* text = matrix.Label2[0];
    text->SetAutoSize(false);
    Twips::SetWidth(text, 3195);
    matrix.SetClientSize(15000, 10560);
    // 15000 is below the design width, so the offset is 0 and the centre is 825 + 6877.5 + 2000 =
    // 9702.5; half of the width set above, 1597.5, taken from that leaves 8105.
    EXPECT_EQ(Twips::Left(text), 8105);
}

// ---------------------------------------------------------------------------
// Drawing.

// Every bordered cell shows its four lines on screens of every pixel ratio:
// on the design width and on the 1600-pixel-wide window of a 2560-pixel
// screen scaled by 1.6, which centres the grid at a place off the pixels.
TEST(MatrixDrawing, EveryCellLineIsDrawnAtEveryPixelRatio)
{
    frmHRVRM& matrix = OpenMatrix(true);
    for (const double width : {MatrixLook::DesignWidth, 24000.0}) {
        // At 24000 twips the grid moves (24000 - 15360) / 2 = 4320 twips, or 288 logical pixels of
        // 15 twips. At ratio 1.6 that is 460.8 device pixels, so the lines fall between pixels and
        // depend on how the drawing rounds them.
        matrix.SetClientSize(width, 10560);
        int bordered = 0;
        for (const double ratio : PixelScan::Ratios) {
            const QImage image = PixelScan::Render(matrix.client(), ratio);
            // Counted afresh for each ratio, so the total checked after the loop is that of one
            // pass and cannot reach its minimum by adding several together.
            bordered = 0;
            for (int i = 0; i < MatrixLook::GridLabels; ++i) {
                const FormLabel* cell = matrix.Label1[i];
                if (!cell->Visible() || !Bordered(cell))
                    continue;
                ++bordered;
                EXPECT_THAT(PixelScan::MissingEdges(image, PixelScan::BoxIn(cell, matrix.client())), IsEmpty())
                    << "Label1(" << i << ") at ratio " << ratio << ", width " << width;
            }
        }
        // Without this the test would pass on a grid with no bordered cell at all. Seven rows of
        // seven mark cells make the 49.
        EXPECT_GE(bordered, 49) << "the mark cells at least";
    }
}

// The cells overlap their neighbours by one logical pixel or two, which
// screens of ratio 1.5 or 1.6 make one or two device pixels. Each border of
// the grid shows as one line of one width at a ratio, where two cells meet
// and at the grid's edges: scans across the P&L rows (on the mark cells'
// empty first line), the strategy headings and the totals, and down every
// column through the P&L rows and through the counts and totals, each cross
// all the borders on their way, one line for each, all as wide.
TEST(MatrixDrawing, EveryCellBorderIsOneWidthAtAPixelRatio)
{
    // The expected width is the ratio rounded down: 1.6 still gives one device pixel, 2 gives two.
    struct RatioCase {
        double ratio;
        int width;  // device pixels of every border
    };
    const RatioCase ratios[] = {{1, 1}, {1.25, 1}, {1.5, 1}, {1.6, 1}, {2, 2}};
    // A level scan runs from left to right at height "at", the others run downwards at that
    // distance from the left. Places are in the client's logical pixels, so one list of scans
    // serves every ratio; "borders" is the number of lines the scan must cross.
    struct Scan {
        std::string what;
        bool level;
        int at;
        double from, to;
        size_t borders;
    };

    using namespace MatrixLook;
    frmHRVRM& matrix = OpenMatrix(true);
    const auto box = [&](int index) { return PixelScan::BoxIn(matrix.Label1[index], matrix.client()); };
    for (const double width : {DesignWidth, 24000.0}) {
        matrix.SetClientSize(width, 10560);
        std::vector<Scan> scans;
        for (int r = 0; r < PLRows; ++r) {
            // Starting 10 pixels before the first cell and ending 10 after the last takes in both
            // outer edges: seven cells side by side share eight borders.
            const QRect first = box(MarkCell(r, 1));
            scans.push_back({"across P&L row " + std::to_string(r), true, first.top() + 8, first.left() - 10.0,
                             box(MarkCell(r, 7)).right() + 10.0, 8});
        }
        const QRect heading = box(StrategyHeading(1));
        scans.push_back({"across the strategy headings", true, heading.top() + 8, heading.left() - 10.0,
                         box(StrategyHeading(7)).right() + 10.0, 8});
        // The totals stand under strategy columns 3 to 7 only, so these five cells give six
        // borders. The scan keeps to 4 pixels above their bottom edge.
        const QRect total = box(Total(0));
        scans.push_back({"across the totals", true, total.bottom() - 4, total.left() - 6.0,
                         box(Total(CountColumns - 1)).right() + 10.0, 6});
        for (int c = 1; c <= StrategyColumns; ++c) {
            // Each scan starts near the top of the window and ends 15 pixels inside the strategy
            // heading, so it meets the eight borders of the seven rows, the last one shared with
            // the heading, and stops before the heading's lower edge.
            const QRect top = box(MarkCell(0, c));
            scans.push_back({"down column " + std::to_string(c) + " through the P&L rows", false, top.left() + 3, 5,
                             box(StrategyHeading(c)).top() + 15.0, 8});
        }
        for (int j = 0; j < CountColumns; ++j) {
            // Count column j belongs to strategy column 3 + j. The scan begins 8 pixels above that
            // heading's lower edge, so this edge is its first line, and ends 2 pixels below the
            // total, so the total's lower edge is its last.
            const QRect count = box(CountCell(0, j));
            scans.push_back({"down column " + std::to_string(3 + j) + " through the counts", false, count.left() + 3,
                             box(StrategyHeading(3 + j)).bottom() - 8.0, box(Total(j)).bottom() + 2.0, 14});
        }
        for (const RatioCase& ratio : ratios) {
            const QImage image = PixelScan::Render(matrix.client(), ratio.ratio);
            for (const Scan& scan : scans) {
                SCOPED_TRACE(scan.what + " at ratio " + std::to_string(ratio.ratio) + ", width " +
                             std::to_string(width));
                const std::vector<int> lines = PixelScan::DarkRuns(image, scan.level, scan.at, scan.from, scan.to);
                // The number is checked as well as the widths because Each also accepts an empty
                // list, which a scan that missed the grid would give.
                EXPECT_THAT(lines, SizeIs(scan.borders));
                EXPECT_THAT(lines, Each(ratio.width));
            }
        }
    }
}

}  // namespace
