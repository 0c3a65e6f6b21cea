/*
 * Exercises the frame that report generators run inside, from the save path and the start of a run
 * to the finished workbook being shown. A test fills a GeneratorSettings, hands it to a Run, calls
 * Start, passes its cell work to Do and ends with Finish; the footer, protection and picture tests
 * stop before Finish and inspect the sheets directly. What happened is read back from the
 * recording dialogs and shell, the PublicVariables globals and the files on disk. These are shared
 * between tests, so the fixture sets starting values before each one, and several tests that loop
 * over cases reset the doubles themselves.
 */
#include "reports/frame/WorkbookFrame.h"

#include "platform/Settings.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <QDir>

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace WorkbookFrame;
using namespace Spreadsheet;
namespace PV = PublicVariables;
namespace fs = std::filesystem;
using FrameRun = WorkbookFrame::Run;
using ::testing::HasSubstr;

// A file name with the remaining settings at their defaults. The name ends in .xls while Target()
// ends in .xlsx, because the frame changes the extension when it saves.
GeneratorSettings Minimal()
{
    GeneratorSettings s;
    s.fileName = "Frame_Test.xls";
    return s;
}

// Starts each test from the Korvex edition with auto-save on and the auto-save notice marked as
// shown, so a test that wants the notice has to undo that mark first.
class Frame : public testing::Test {
protected:
    void SetUp() override
    {
        PV::SetEdition(EditionPreset::Korvex);
        PV::AutoSaveExcelFiles = true;
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    }
    void TearDown() override { RemoveTemporaryCopies(); }

    // Copies in temporary folders are meant to outlive the program; not the tests.
    void RemoveTemporaryCopies()
    {
        // Deletion errors go into ec and are ignored, so a copy that cannot be removed does not
        // fail a test by throwing.
        std::error_code ec;
        // A path qualifies if it begins with the temporary folder but not with the program folder;
        // rfind with position 0 is a prefix test. The second half matters when the tests' program
        // folder itself lies under the temporary one. The parent folder is removed whole, so a
        // copy must have a folder of its own.
        for (const std::string& path : shell.opened)
            if (path.rfind(QDir::tempPath().toStdString(), 0) == 0 && path.rfind(TestDoubles::programFolder(), 0) != 0)
                fs::remove_all(fs::path(path).parent_path(), ec);
    }

    // A generator of one cell under the settings.
    std::unique_ptr<Workbook> Generate(const GeneratorSettings& settings)
    {
        // A failed Start yields a null pointer and nothing further is called. Otherwise the sheet
        // is protected after its cell is written, and Finish comes last because it saves, shows
        // and hands over the workbook.
        FrameRun run(settings);
        if (!run.Start())
            return nullptr;
        run.Do([&] { run.ReportSheet().Range("A1").SetValue("content"); });
        run.Protect(run.ReportSheet());
        return run.Finish();
    }

    std::string Target() const { return TestDoubles::programFolder() + "/Frame_Test.xlsx"; }

    // Bound once per test but read after resetAll() as well, so the reset has to clear these
    // objects in place rather than replace them.
    TestDoubles::ScriptedDialogs& dialogs = TestDoubles::dialogs();
    TestDoubles::RecordingShell& shell = TestDoubles::shell();
};

// The separator is added where it is missing and not doubled where it is there, which the root
// folder shows too: / and Report_Card.xls give /Report_Card.xlsx.
TEST(FrameSavePath, FolderSeparatorAndNewerExtension)
{
    struct Case {
        const char* folder;
        const char* fileName;
        const char* path;
    } cases[] = {
        {"/home/rep/Korvex", "HR_Costs_Wksht.xls", "/home/rep/Korvex/HR_Costs_Wksht.xlsx"},
        {"/home/rep/Korvex/", "HR_Costs_Wksht.xls", "/home/rep/Korvex/HR_Costs_Wksht.xlsx"},
        {"/", "Report_Card.xls", "/Report_Card.xlsx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SavePath(c.folder, c.fileName), c.path) << c.folder;
}

TEST_F(Frame, AutoSaveChoosesTheProgramFolderOrATemporaryOne)
{
    for (const bool autoSave : {true, false}) {
        SCOPED_TRACE(autoSave ? "auto-save on" : "auto-save off");
        TestDoubles::resetAll();
        PV::AutoSaveExcelFiles = autoSave;
        // A marker value: it must survive the run without auto-save and be replaced by the run
        // with it.
        PV::LastSavedFilePath = "earlier.xlsx";
        FrameRun run(Minimal());
        ASSERT_TRUE(run.Start());
        run.Finish();

        EXPECT_EQ(fs::exists(Target()), autoSave);
        EXPECT_EQ(PV::LastSavedFilePath, autoSave ? Target() : "earlier.xlsx");
        ASSERT_EQ(shell.opened.size(), 1u);
        EXPECT_EQ(shell.opened[0], run.shown().path);
        // Without auto-save the report keeps its name but is written outside the program folder.
        if (!autoSave) {
            EXPECT_TRUE(fs::exists(run.shown().path));
            EXPECT_EQ(fs::path(run.shown().path).filename(), "Frame_Test.xlsx");
            EXPECT_NE(fs::path(run.shown().path).parent_path(), fs::path(TestDoubles::programFolder()));
        }
        EXPECT_TRUE(dialogs.boxes.empty());
        // Runs inside the loop because the next resetAll() empties shell.opened, and TearDown
        // could then no longer find the copy of this pass.
        RemoveTemporaryCopies();
    }
}

TEST_F(Frame, AutoSaveThatKeepsTheLastSavedPath)
{
    // Saved where auto-save puts it, or only shown without it; the last
    // saved report stays the one before either way.
    GeneratorSettings settings = Minimal();
    settings.save = SaveMode::AutoSaveKeepLastPath;
    for (const bool autoSave : {true, false}) {
        SCOPED_TRACE(autoSave ? "auto-save on" : "auto-save off");
        TestDoubles::resetAll();
        PV::AutoSaveExcelFiles = autoSave;
        PV::LastSavedFilePath = "earlier.xlsx";
        FrameRun run(settings);
        ASSERT_TRUE(run.Start());
        run.Finish();
        EXPECT_EQ(fs::exists(Target()), autoSave);
        // atTarget tells whether the shown file is the one in the program folder, so it follows
        // auto-save although the remembered path does not.
        EXPECT_EQ(run.shown().atTarget, autoSave);
        EXPECT_EQ(PV::LastSavedFilePath, "earlier.xlsx");
        ASSERT_EQ(shell.opened.size(), 1u);
        RemoveTemporaryCopies();
    }
}

TEST_F(Frame, NoticeIsShownOnceAndRemembered)
{
    for (const EditionPreset preset : {EditionPreset::Korvex, EditionPreset::Dunmere}) {
        SCOPED_TRACE(CoreTestSupport::PresetName(preset));
        // Undoes the mark written by SetUp and, in the second pass, the one left by the first
        // edition. With the mark still there, no box would come.
        TestDoubles::resetAll();
        PV::SetEdition(preset);
        GeneratorSettings settings = Minimal();
        settings.autoSaveNotice = true;
        PV::AutoSaveExcelFiles = false;  // shown whatever auto-save holds
        dialogs.answer(Dialogs::vbOK);
        // Two complete runs with one queued answer: the first shows the notice and records it, the
        // second finds the record and stays quiet.
        Generate(settings);
        Generate(settings);

        ASSERT_EQ(dialogs.boxes.size(), 1u);
        const TestDoubles::ShownBox& box = dialogs.boxes[0];
        EXPECT_EQ(box.title, PV::ProductLongName);
        EXPECT_EQ(box.icon(), Dialogs::vbInformation);
        EXPECT_EQ(box.buttons(), Dialogs::vbOKOnly);
        const std::string program = preset == EditionPreset::Korvex ? "Korvex" : "Dunmere";
        EXPECT_EQ(box.text,
                  "By default, this program is initially set up to automatically save the Excel reports and files "
                  "you generate with a report-appropriate name in the same folder from which the " +
                      program +
                      ".exe Application itself is actually running.\r\rIf you would like to change that, you can "
                      "toggle that function On or Off under the 'Help' button on the main menu bar.");
        // Looks at the stored text itself, not at the value Preferences makes of it.
        EXPECT_EQ(::Settings::GetSetting("Vureder7", "Mode", "CheckedForAutoSave"), "True");
        RemoveTemporaryCopies();
    }
}

TEST_F(Frame, NoNoticeWhereTheGeneratorHasNone)
{
    // False means the notice is still due, so it is the generator's autoSaveNotice setting, left
    // at its default, that keeps the box away. The stored value must stay False, because a notice
    // that was not shown may not be marked as shown.
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);
    Generate(Minimal());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(::Settings::GetSetting("Vureder7", "Mode", "CheckedForAutoSave"), "False");
}

// Pins down what a failing statement does, by error form and stage. In the staged form a failure
// at stage 0 or 1 ends the run, at stage 2 the run goes on and one warning follows, and at stage 3
// the run ends if saveFailureEndsCommand is set and goes on otherwise. The skipping form goes on
// at both stages tried, without a box.
TEST_F(Frame, StagePolicy)
{
    enum class Box { None, NoSpreadsheet, ClosingWarning };
    struct Case {
        const char* name;
        ErrorForm form;
        int16_t stage;
        bool saveFailureEnds;
        bool goesOn;
        // The staged rows expect the flag to be false afterwards unless a stage 2 failure sets it;
        // the skipping rows find it still true.
        bool errorOccurred;  // ErrorOccurred was true before the run
        bool saved;
        Box box;
    } cases[] = {
        {"staged, starting", ErrorForm::Staged, 1, false, false, false, false, Box::NoSpreadsheet},
        {"staged, building", ErrorForm::Staged, 2, false, true, true, true, Box::ClosingWarning},
        {"staged, saving", ErrorForm::Staged, 3, false, true, false, true, Box::None},
        {"staged, saving ends", ErrorForm::Staged, 3, true, false, false, false, Box::None},
        {"staged, no stage", ErrorForm::Staged, 0, false, false, false, false, Box::None},
        {"skipping, building", ErrorForm::Skipping, 2, false, true, true, true, Box::None},
        {"skipping, starting", ErrorForm::Skipping, 1, false, true, true, true, Box::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        PV::ErrorOccurred = true;
        if (c.box != Box::None)
            dialogs.answer(Dialogs::vbOK);
        GeneratorSettings settings = Minimal();
        settings.errorForm = c.form;
        settings.saveFailureEndsCommand = c.saveFailureEnds;
        FrameRun run(settings);
        ASSERT_TRUE(run.Start());
        run.SetStage(c.stage);
        bool nextRan = false;
        // Two failures of different kinds, an automation error and a standard exception, because
        // Do must absorb both. In the stage 2 case they still lead to a single warning.
        run.Do([] { throw AutomationError("failing statement"); });
        run.Do([] { throw std::out_of_range("Subscript out of range"); });
        // Shows whether the run went on: once a run has ended, Do skips its statement and nextRan
        // stays false.
        run.Do([&] { nextRan = true; });
        // Puts the stage back to building, so that Finish starts from the same stage in each case
        // and the outcome depends on where the statements failed.
        run.SetStage(2);
        run.Finish();

        EXPECT_EQ(nextRan, c.goesOn);
        EXPECT_EQ(PV::ErrorOccurred, c.errorOccurred);
        EXPECT_EQ(fs::exists(Target()), c.saved);
        if (c.box == Box::None) {
            EXPECT_TRUE(dialogs.boxes.empty());
            // Without a box there is no boxes[0] to read, so the text checks are skipped.
            continue;
        }
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].title, PV::ProductLongName);
        if (c.box == Box::NoSpreadsheet) {
            EXPECT_EQ(dialogs.boxes[0].icon(), Dialogs::vbCritical);
            EXPECT_EQ(dialogs.boxes[0].text, "The application could not find Microsoft Excel on your computer.");
        } else {
            EXPECT_EQ(dialogs.boxes[0].icon(), Dialogs::vbExclamation);
            EXPECT_EQ(dialogs.boxes[0].text,
                      "The application encountered a problem exporting Survey data into a newly created Excel "
                      "Workbook.  While this may just be a formatting error, check the Excel worksheet closely to "
                      "ensure it matches the information on your Vantorel software screen.");
        }
    }
}

TEST_F(Frame, DeclinedReplaceIsAStageThreeFailure)
{
    // The target has to exist before the run, or the save would have nothing to replace and no
    // question to ask. The folder comes first because an output stream does not create it.
    fs::create_directories(TestDoubles::programFolder());
    { std::ofstream(Target()) << "old"; }
    dialogs.answer(Dialogs::vbNo);
    GeneratorSettings settings = Minimal();
    settings.saveFailureEndsCommand = true;
    PV::ErrorOccurred = false;
    FrameRun run(settings);
    ASSERT_TRUE(run.Start());
    run.Do([] { throw AutomationError("failing statement"); });  // stage 2: warning due
    run.Finish();
    // the command ended at the save: no closing warning after the question
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].icon(), Dialogs::vbQuestion);
    EXPECT_TRUE(run.ended());
}

TEST_F(Frame, FooterKinds)
{
    // Excel's footer codes: the quoted part picks Arial italic and &4 sets the size to 4 points.
    // The FirmOnly text below keeps the space that separates the two names in the standard footer.
    const std::string font = "&\"Arial,Italic\"&4";
    struct Case {
        Footer footer;
        std::string text;
    } cases[] = {
        {Footer::None, ""},
        {Footer::Standard, font + "Vantorel software Ambervale"},
        {Footer::FirmOnly, font + " Ambervale"},
        {Footer::ProductOnly, font + "Vantorel software"},
        {Footer::Own, "&\"Arial,Italic\"&4HR Value Matrix"},
    };
    for (const Case& c : cases) {
        GeneratorSettings settings = Minimal();
        settings.look.footer = c.footer;
        // Set in all five cases, so the first four show that this text is ignored unless the kind
        // is Own. It is used word for word, font codes included.
        settings.look.ownFooter = "&\"Arial,Italic\"&4HR Value Matrix";
        FrameRun run(settings);
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(run.ReportSheet().pageSetup().RightFooter(), c.text);
    }
}

TEST_F(Frame, ProtectionBySetting)
{
    // In the first two rows the preference points the other way from the expected result, which
    // shows that None and Always do not follow it. The last two rows differ in the preference
    // alone, and there it decides.
    struct Case {
        Protection protection;
        bool protectForZellan;
        bool protectedSheet;
    } cases[] = {
        {Protection::None, true, false},
        {Protection::Always, false, true},
        {Protection::WhenProtectForZellan, false, false},
        {Protection::WhenProtectForZellan, true, true},
    };
    for (const Case& c : cases) {
        Preferences::Write(Preferences::Key::ProtectForZellan, c.protectForZellan);
        GeneratorSettings settings = Minimal();
        settings.protection = c.protection;
        FrameRun run(settings);
        ASSERT_TRUE(run.Start());
        run.Protect(run.ReportSheet());
        EXPECT_EQ(run.ReportSheet().ProtectContents(), c.protectedSheet);
    }
}

TEST_F(Frame, PicturesGoWhereTheSettingsSay)
{
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    PV::WatermarkFile = WorksheetTest::WritePicture("wtrmk.bmp");

    // floating at row 1 of the logo column, ending the gap before it
    PV::LogoFound = true;
    GeneratorSettings right = Minimal();
    right.logo = Logo::RightHeader;
    right.logoColumn = 14;
    right.logoGap = 10;
    FrameRun floating(right);
    ASSERT_TRUE(floating.Start());
    Worksheet& sheet = floating.ReportSheet();
    // Widened before the logo is placed, because the logo's position is worked out from the left
    // edge of column 14, which moves with the widths before it.
    sheet.Columns(1).SetColumnWidth(52);
    floating.PlaceLogo();
    ASSERT_EQ(sheet.ShapesCount(), 1);
    const Shape& logo = sheet.Shapes(1);
    EXPECT_DOUBLE_EQ(logo.Left() + logo.Width() + 10, sheet.Cells(1, 14).Left());
    EXPECT_DOUBLE_EQ(logo.Top(), 0);
    EXPECT_EQ(sheet.selection(), (Area{1, 1, 1, 1}));
    // Despite the setting's name a worksheet gets a floating shape, so its right header stays
    // empty.
    EXPECT_EQ(sheet.pageSetup().RightHeader(), "");

    // the left-header setting floats it at A1 as inserted
    GeneratorSettings left = right;
    // The copied settings still hold column 14 and the gap of 10, yet the shape sits at 0, so
    // those two do not count for this setting.
    left.logo = Logo::LeftHeader;
    FrameRun atA1(left);
    ASSERT_TRUE(atA1.Start());
    atA1.PlaceLogo();
    ASSERT_EQ(atA1.ReportSheet().ShapesCount(), 1);
    EXPECT_DOUBLE_EQ(atA1.ReportSheet().Shapes(1).Left(), 0);

    // a chart sheet carries it in its right header
    FrameRun chart(right);
    ASSERT_TRUE(chart.Start());
    // A chart sheet has no cells to align a shape with, so the same settings lead to a header
    // picture here.
    ChartSheet& graph = chart.Book().AddChart();
    chart.PlaceLogo(graph);
    EXPECT_EQ(graph.pageSetup().RightHeader(), "&G");
    EXPECT_EQ(graph.pageSetup().headerPictures()[PageSettings::RightSection].filename, PV::LogoFile);
    // The margin is in points: 0.3 inch at 72 points to the inch is 21.6.
    EXPECT_DOUBLE_EQ(graph.pageSetup().HeaderMargin(), 0.3 * 72);

    // the watermark washed out in the centre header
    PV::WatermarkFound = true;
    GeneratorSettings marked = Minimal();
    marked.watermark = true;
    FrameRun watermark(marked);
    ASSERT_TRUE(watermark.Start());
    watermark.PlaceWatermark(watermark.ReportSheet());
    const PageSettings& page = watermark.ReportSheet().pageSetup();
    EXPECT_EQ(page.CenterHeader(), "&G");
    EXPECT_EQ(page.headerPictures()[PageSettings::CenterSection].filename, PV::WatermarkFile);
    EXPECT_DOUBLE_EQ(page.headerPictures()[PageSettings::CenterSection].brightness, 0.75);
    EXPECT_DOUBLE_EQ(page.headerPictures()[PageSettings::CenterSection].contrast, 0.25);

    // without the picture files nothing is placed
    PV::LogoFound = false;
    PV::WatermarkFound = false;
    // LogoFile still names the picture written above, so it is the cleared flag that keeps the
    // logo off the sheet.
    FrameRun none(right);
    ASSERT_TRUE(none.Start());
    none.PlaceLogo();
    none.PlaceWatermark(none.ReportSheet());
    EXPECT_EQ(none.ReportSheet().ShapesCount(), 0);
    EXPECT_EQ(none.ReportSheet().pageSetup().CenterHeader(), "");
    EXPECT_TRUE(dialogs.boxes.empty());
}

// A later generator of the kind the frame additions serve: an offering
// list of two sheets that is only shown, with its own stage-1 text, a left
// footer, frozen title rows, horizontal centring, printed gridlines, the
// report font's name alone, the logo floating on the second sheet beside a
// frame drawn before it, and section headings without borders.
std::unique_ptr<Workbook> OfferingList(FrameRun& run)
{
    if (!run.Start())
        return nullptr;
    Worksheet& first = run.ReportSheet();
    run.Do([&] { SectionHeading(first.Range("A3"), "Recruiting"); });
    run.Do([&] { first.Range("A4").SetValue("1) Job descriptions"); });
    // Filled inside Do, which absorbs a failure, so it stays null if the sheet could not be added
    // or the run had already ended. The check that follows then finishes the run instead of
    // dereferencing it.
    Worksheet* second = nullptr;
    run.Do([&] { second = &run.Book().AddSheetAfter(first); });
    if (!second)
        return run.Finish();
    // A fresh look, so the second sheet gets the left footer without the frozen rows, centring and
    // gridlines that the run's settings ask for on the first.
    SheetLook look;
    look.leftFooter = "&\"Arial,Italic\"&4Offering list   and   Vantorel";
    run.SetUpSheet(*second, look);
    // The widths come first, because the logo is placed against column 4 and that column's left
    // edge follows from columns A to C.
    run.Do([&] { second->Columns("A:C").SetColumnWidth(20); });
    // Drawn before the logo so that the sheet already has a shape: placing must move the picture
    // it adds, not the first shape it finds.
    run.Do([&] { second->AddShape(msoShapeRectangle, 0, 40, 100, 30); });
    run.PlaceLogo(*second, 4, 3);
    run.Do([&] { SectionHeading(second->Range("A3"), "Hiring", HeadingEdges::Hairline); });
    return run.Finish();
}

GeneratorSettings OfferingListSettings()
{
    GeneratorSettings s = Minimal();
    s.fileName = "Offering_List.xls";
    s.save = SaveMode::ShowOnly;
    s.noSpreadsheetText = "The Vantorel software application could not find Microsoft Excel on your computer.";
    s.logo = Logo::RightHeader;
    s.look.reportFont = ReportFont::NameOnly;
    // A3 is the first cell that scrolls, so rows 1 and 2 stay in view; frozenAt() reports it as
    // row 3, column 1.
    s.look.freezePanesAt = "A3";
    s.look.centerHorizontally = true;
    s.look.printGridlines = true;
    return s;
}

TEST_F(Frame, AdditionsServeALaterGenerator)
{
    PV::ReportFontName = "Arial";
    // A colour is configured so that its absence from the cells shows that NameOnly leaves it out.
    PV::ReportFontColor = "255";
    PV::LogoFound = true;
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    PV::LastSavedFilePath = "earlier.xlsx";
    FrameRun run(OfferingListSettings());
    const auto book = OfferingList(run);
    ASSERT_TRUE(book);

    // shown from a temporary folder only, whatever auto-save says
    EXPECT_EQ(PV::LastSavedFilePath, "earlier.xlsx");
    EXPECT_FALSE(fs::exists(TestDoubles::programFolder() + "/Offering_List.xlsx"));
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(fs::path(shell.opened[0]).filename(), "Offering_List.xlsx");
    EXPECT_TRUE(dialogs.boxes.empty());

    // sheet 1: the report font's name without its colour, frozen below
    // row 2, centred, gridlines printed; its heading without borders
    const Worksheet& first = book->Worksheets(1);
    EXPECT_EQ(first.styleAt(4, 1).font.name, "Arial");
    EXPECT_FALSE(first.styleAt(4, 1).font.color.has_value());
    EXPECT_EQ(first.frozenAt(), std::make_pair(3, 1));
    EXPECT_TRUE(first.pageSetup().CenterHorizontally());
    EXPECT_TRUE(first.pageSetup().PrintGridlines());
    EXPECT_EQ(first.styleAt(3, 1).fill, PV::ReportsColor);
    EXPECT_TRUE(first.styleAt(3, 1).font.bold);
    for (const CellBorder& edge : first.styleAt(3, 1).borders)
        EXPECT_FALSE(edge.visible());

    // sheet 2: its left footer; the logo (not the frame drawn first) ends 3
    // points left of column D; the heading asked for keeps its hairlines
    const Worksheet& second = book->Worksheets(2);
    EXPECT_EQ(second.pageSetup().LeftFooter(), "&\"Arial,Italic\"&4Offering list   and   Vantorel");
    ASSERT_EQ(second.ShapesCount(), 2);
    // The frame is still at the left edge where it was drawn, so placing the logo has not moved
    // it.
    EXPECT_EQ(second.shapes()[0]->Left(), 0);
    const Shape& logo = *second.shapes()[1];
    EXPECT_EQ(logo.kind(), Shape::Kind::Picture);
    // The left edge of column D in points. A width of 20 characters is 20 * 7 + 5 = 145 pixels, or
    // 108.75 points at 0.75 points a pixel; three such columns make 326.25, so the logo's right
    // edge stands at 323.25.
    EXPECT_DOUBLE_EQ(logo.Left() + logo.Width() + 3, 3 * 20 * 7 * 0.75 + 3 * 5 * 0.75);
    EXPECT_EQ(second.selection(), (Area{1, 1, 1, 1}));
    EXPECT_EQ(second.styleAt(3, 1).borders[SideTop].weight, xlHairline);
    EXPECT_TRUE(first.pageSetup().LeftFooter().empty());

    // and so in the saved file
    const std::string xml = PackageTest::Entry(shell.opened[0], "xl/worksheets/sheet1.xml");
    // Compares raw XML text, so the order of the attributes counts as well as their values.
    EXPECT_THAT(xml, HasSubstr("<printOptions horizontalCentered=\"1\" gridLines=\"1\"/>"));
    EXPECT_THAT(xml, HasSubstr("state=\"frozen\""));
    EXPECT_THAT(PackageTest::Entry(shell.opened[0], "xl/worksheets/sheet2.xml"),
                HasSubstr("<oddFooter>&amp;L&amp;\"Arial,Italic\"&amp;4Offering list   and   Vantorel</oddFooter>"));
    // The second sheet is the one with shapes, so the workbook's first drawing part belongs to it.
    EXPECT_THAT(PackageTest::Entry(shell.opened[0], "xl/drawings/drawing1.xml"), HasSubstr("<xdr:pic>"));
}

TEST_F(Frame, AGeneratorsOwnStageOneText)
{
    // With its own text the generator decides the wording; once that text is cleared, the frame's
    // NoSpreadsheetText takes its place.
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own text" : "the frame's");
        TestDoubles::resetAll();
        dialogs.answer(Dialogs::vbOK);
        GeneratorSettings settings = OfferingListSettings();
        if (!own)
            settings.noSpreadsheetText.clear();
        FrameRun run(settings);
        ASSERT_TRUE(run.Start());
        // Set back to 1 after Start, so that the next failure is taken as the spreadsheet
        // application not being found.
        run.SetStage(1);
        run.Do([] { throw AutomationError("no spreadsheet application"); });
        EXPECT_TRUE(run.ended());
        // An ended run hands over a null pointer, and the shell has nothing to open.
        EXPECT_FALSE(run.Finish());
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, own ? "The Vantorel software application could not find Microsoft Excel on "
                                               "your computer."
                                             : NoSpreadsheetText);
        EXPECT_TRUE(shell.opened.empty());
    }
}

TEST_F(Frame, TheNoticeOnItsOwn)
{
    // Undoes the mark from SetUp, so that the first call has a notice to show. One queued answer
    // is enough, since the second call returns without a box.
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);
    dialogs.answer(Dialogs::vbOK);
    ShowAutoSaveNoticeOnce();
    ShowAutoSaveNoticeOnce();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, AutoSaveNoticeText());
    EXPECT_EQ(dialogs.boxes[0].icon(), Dialogs::vbInformation);
    EXPECT_TRUE(Preferences::Read(Preferences::Key::CheckedForAutoSave));
    // a run that shows it later finds it shown
    GeneratorSettings settings = Minimal();
    settings.autoSaveNotice = true;
    // The notice shown on its own and the one shown by a run share the same stored mark, so the
    // count of boxes stays at 1.
    Generate(settings);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

}  // namespace
