/*
 * Carries a generated workbook from the first notice to the saved and opened file, with one error
 * policy around the steps between. A Run owns the workbook: Start creates it and formats sheet 1,
 * the caller writes content through Do, and Finish saves, warns and hands the workbook over. Do
 * catches a failing statement and passes it to Fail, which picks the reaction from the global
 * PV::ErrorStage that SetStage writes. ended_ is a latch: once set, Do and the steps that test it
 * return at once.
 */
#include "reports/frame/WorkbookFrame.h"

#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace WorkbookFrame {
namespace {

using namespace Spreadsheet;
namespace PV = PublicVariables;

// Header and footer codes: Arial italic, then &4 for size 4. Text joined straight on must not
// start with a digit, which would be read as part of the size.
constexpr const char* FooterFont = "&\"Arial,Italic\"&4";

std::string FooterText(const SheetLook& look)
{
    switch (look.footer) {
    case Footer::None: return {};
    case Footer::Standard: return FooterFont + PV::ProductLongName + " " + PV::PEOnameFormal;
    // The explicit std::string is needed because two character pointers cannot be added.
    case Footer::FirmOnly: return std::string(FooterFont) + " " + PV::PEOnameFormal;
    case Footer::ProductOnly: return FooterFont + PV::ProductLongName;
    case Footer::Own: return look.ownFooter;
    }
    return {};
}

}  // namespace

void ShowAutoSaveNoticeOnce()
{
    if (Preferences::Read(Preferences::Key::CheckedForAutoSave))
        return;
    Dialogs::MsgBox(AutoSaveNoticeText(), Dialogs::vbInformation, PV::ProductLongName);
    // Written after the box, so a notice that could not be shown comes up again at the next call.
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
}

std::string AutoSaveNoticeText()
{
    const std::string program = PV::ProductCode == "Velquor" ? "Korvex" : PV::ProductCode;
    return "By default, this program is initially set up to automatically save the Excel reports and files you "
           "generate with a report-appropriate name in the same folder from which the " +
           program +
           ".exe Application itself is actually running.\r\rIf you would like to change that, you can toggle that "
           "function On or Off under the 'Help' button on the main menu bar.";
}

std::string ClosingWarningText()
{
    return "The application encountered a problem exporting Survey data into a newly created Excel Workbook.  While "
           "this may just be a formatting error, check the Excel worksheet closely to ensure it matches the "
           "information on your " +
           PV::ProductLongName + " screen.";
}

// Only a trailing "/" counts as a separator: "out" and "out/" with "A.xls" both give "out/A.xlsx".
// An empty folder still gets the slash.
std::string SavePath(const std::string& folder, const std::string& fileName)
{
    const bool hasSeparator = !folder.empty() && folder.back() == '/';
    return folder + (hasSeparator ? "" : "/") + Workbook::SavedFileName(fileName);
}

Run::Run(GeneratorSettings settings) : settings_(std::move(settings)) {}

Run::~Run() = default;

bool Run::Start()
{
    if (settings_.errorForm == ErrorForm::Staged)
        PV::ErrorOccurred = false;
    if (settings_.autoSaveNotice)
        ShowAutoSaveNoticeOnce();
    SetStage(1);
    Do([&] { book_ = std::make_unique<Workbook>(); });
    // In the staged form Fail has set ended_ by now. The skipping form goes on after a failure, so
    // this test is what stops it from using a null book_ below.
    if (!book_)
        ended_ = true;
    if (ended_)
        return false;
    SetStage(2);
    SetUpSheetNow(book_->Sheets(1), settings_.look);
    return !ended_;
}

// Runs the statement at once, so lambdas may capture locals by reference. After a throw the rest
// of that lambda is lost, so calls grouped in one Do stand or fall together. Exceptions not
// derived from std::exception pass through.
void Run::Do(const std::function<void()>& statement)
{
    if (ended_)
        return;
    try {
        statement();
    } catch (const std::exception&) {
        Fail();
    }
}

void Run::Fail()
{
    if (settings_.errorForm == ErrorForm::Skipping)
        return;
    switch (PV::ErrorStage) {
    case 1:
        book_.reset();
        ended_ = true;
        Dialogs::MsgBox(settings_.noSpreadsheetText.empty() ? NoSpreadsheetText : settings_.noSpreadsheetText,
                        Dialogs::vbCritical, PV::ProductLongName);
        break;
    // Only remembered here; End turns it into the closing warning.
    case 2: PV::ErrorOccurred = true; break;
    case 3:
        // Ending here also suppresses the closing warning, since End tests ended_. book_ is kept,
        // so Finish still returns the workbook.
        if (settings_.saveFailureEndsCommand)
            ended_ = true;
        break;
    default: ended_ = true; break;
    }
}

Worksheet& Run::ReportSheet()
{
    return book_->Worksheets(1);
}

void Run::SetUpSheet(Sheet& sheet, const SheetLook& look)
{
    if (!ended_)
        SetUpSheetNow(sheet, look);
}

// Gives each setting its own Do, so at stage 2 one that fails costs only itself. Expects book_ to
// be set and the command not ended.
void Run::SetUpSheetNow(Sheet& sheet, const SheetLook& look)
{
    PageSettings& page = sheet.PageSetup();
    if (!sheet.IsChart()) {
        Worksheet& cells = sheet.AsWorksheet();
        if (look.fontSize)
            Do([&] { cells.Cells().Font().SetSize(*look.fontSize); });
        if (look.reportFont != ReportFont::None)
            Do([&] { cells.Cells().Font().SetName(PV::ReportFontName); });
        if (look.reportFont == ReportFont::NameAndColor)
            Do([&] { cells.Cells().Font().SetColor(static_cast<long>(Variant(PV::ReportFontColor).toNumber())); });
    }
    if (look.orientation != Orientation::Default)
        Do([&] { page.SetOrientation(look.orientation == Orientation::Landscape ? xlLandscape : xlPortrait); });
    // An empty margin is skipped, while 0 is a real value and is set. Half an inch becomes 36
    // points.
    const auto margin = [&](const std::optional<double>& inches, void (PageSettings::*set)(double)) {
        if (inches)
            Do([&] { (page.*set)(Workbook::InchesToPoints(*inches)); });
    };
    margin(look.margins.top, &PageSettings::SetTopMargin);
    margin(look.margins.bottom, &PageSettings::SetBottomMargin);
    margin(look.margins.left, &PageSettings::SetLeftMargin);
    margin(look.margins.right, &PageSettings::SetRightMargin);
    margin(look.margins.header, &PageSettings::SetHeaderMargin);
    margin(look.margins.footer, &PageSettings::SetFooterMargin);
    if (look.gridlinesOff)
        Do([&] { book_->ActiveWindow().SetDisplayGridlines(false); });
    // A fixed zoom wins over fitting to pages. fitPagesTall counts only when fitPagesWide is set.
    if (look.zoom) {
        Do([&] { page.SetZoom(*look.zoom); });
    } else if (look.fitPagesWide) {
        Do([&] {
            // The fit settings take effect only while the zoom is off.
            page.SetZoom(false);
            page.SetFitToPagesWide(*look.fitPagesWide);
            page.SetFitToPagesTall(look.fitPagesTall);
        });
    }
    if (!look.printTitleRows.empty())
        Do([&] { page.SetPrintTitleRows(look.printTitleRows); });
    if (look.footer != Footer::None)
        Do([&] { page.SetRightFooter(FooterText(look)); });
    if (!look.leftFooter.empty())
        Do([&] { page.SetLeftFooter(look.leftFooter); });
    if (look.centerHorizontally)
        Do([&] { page.SetCenterHorizontally(true); });
    if (look.printGridlines)
        Do([&] { page.SetPrintGridlines(true); });
    if (!look.freezePanesAt.empty() && !sheet.IsChart())
        Do([&] {
            // Freezing works from the selected cell. Sharing one Do keeps the panes from being
            // frozen at an older selection when Select fails.
            sheet.AsWorksheet().Range(look.freezePanesAt).Select();
            book_->ActiveWindow().SetFreezePanes(true);
        });
}

void Run::PlaceLogo()
{
    // Tested here as well as in the overload, because the arguments below already dereference
    // book_.
    if (ended_)
        return;
    PlaceLogo(ReportSheet(), book_->ActiveSheet().PageSetup(), settings_.logoColumn, settings_.logoGap);
}

void Run::PlaceLogo(Worksheet& sheet)
{
    PlaceLogo(sheet, settings_.logoColumn, settings_.logoGap);
}

void Run::PlaceLogo(Worksheet& sheet, int column, double gap)
{
    PlaceLogo(sheet, sheet.PageSetup(), column, gap);
}

void Run::PlaceLogo(Worksheet& sheet, PageSettings& headerPage, int column, double gap)
{
    if (ended_ || settings_.logo == Logo::None || !PV::LogoFound)
        return;
    const bool right = settings_.logo == Logo::RightHeader;
    if (Workbook::ApplicationVersion() == 12) {
        Do([&] {
            // "&G" is the code that makes the header show its picture; the file name alone prints
            // nothing.
            if (right) {
                headerPage.RightHeaderPicture().SetFilename(PV::LogoFile);
                headerPage.SetRightHeader("&G");
            } else {
                headerPage.LeftHeaderPicture().SetFilename(PV::LogoFile);
                headerPage.SetLeftHeader("&G");
            }
        });
        return;
    }
    // Stays null when Insert fails and the policy goes on, hence the test before the move.
    Shape* logo = nullptr;
    Do([&] { sheet.Cells(1, right ? column : 1).Select(); });
    Do([&] { logo = &sheet.Pictures().Insert(PV::LogoFile); });
    // With a width of 90 and a gap of 6 the picture moves 96 points left, so its right edge ends 6
    // points before the column.
    if (right && logo)
        Do([&] { logo->IncrementLeft(-(logo->Width() + gap)); });
    Do([&] { sheet.Cells(1, 1).Select(); });
}

void Run::PlaceLogo(ChartSheet& chart)
{
    if (ended_ || settings_.logo == Logo::None || !PV::LogoFound)
        return;
    Do([&] { chart.PageSetup().SetHeaderMargin(Workbook::InchesToPoints(0.3)); });
    Do([&] { chart.PageSetup().RightHeaderPicture().SetFilename(PV::LogoFile); });
    Do([&] { chart.PageSetup().SetRightHeader("&G"); });
}

void Run::PlaceWatermark(Sheet& sheet)
{
    if (ended_ || !settings_.watermark || !PV::WatermarkFound)
        return;
    Do([&] {
        PageSettings& page = sheet.PageSetup();
        page.CenterHeaderPicture().SetFilename(PV::WatermarkFile);
        page.SetCenterHeader("&G");
        // For both values 0.5 is neutral, so this lightens and flattens the picture behind the
        // cells.
        page.CenterHeaderPicture().SetBrightness(0.75);
        page.CenterHeaderPicture().SetContrast(0.25);
    });
}

void Run::Protect(Worksheet& sheet)
{
    if (ended_)
        return;
    switch (settings_.protection) {
    case Protection::None: return;
    case Protection::Always: break;
    case Protection::WhenProtectForZellan:
        if (!Preferences::Read(Preferences::Key::ProtectForZellan))
            return;
        break;
    }
    Do([&] { sheet.Protect(); });
}

void Run::SetStage(int16_t stage)
{
    if (!ended_)
        PV::ErrorStage = stage;
}

void Run::Save()
{
    if (ended_ || !book_)
        return;
    // When this is false the path is still built and passed on, but LastSavedFilePath is not
    // touched.
    const bool autoSave = settings_.save != SaveMode::ShowOnly && PV::AutoSaveExcelFiles;
    const std::string path =
        SavePath(ProgramFolder(), settings_.fileName.empty() ? std::string("Book1.xlsx") : settings_.fileName);
    shown_ = ShowToUser(*book_, path, autoSave);
    // Only a file that reached the program folder counts as the last saved.
    if (autoSave && shown_.atTarget && settings_.save == SaveMode::AutoSave)
        PV::LastSavedFilePath = path;
    // The layer has told the user why; the policy of the current stage
    // decides whether the command goes on.
    if (autoSave && !shown_.atTarget)
        Do([] { throw std::runtime_error("The workbook was not saved in the program folder."); });
}

// Fail sets ErrorOccurred at stage 2 only, so a failed save does not bring up this warning by
// itself.
void Run::End()
{
    if (!ended_ && settings_.errorForm == ErrorForm::Staged && PV::ErrorOccurred)
        Dialogs::MsgBox(ClosingWarningText(), Dialogs::vbExclamation, PV::ProductLongName);
}

std::unique_ptr<Workbook> Run::Finish()
{
    // Only the staged form has a saving stage; the skipping form leaves
    // ErrorStage at 2.
    if (settings_.errorForm == ErrorForm::Staged)
        SetStage(3);
    // Save comes first because its failure can end the command, which End must know.
    Save();
    End();
    // book_ is empty from here on, so Book() and ReportSheet() must not be called after Finish.
    return std::move(book_);
}

// Does not use Do itself: a failure reaches the caller, which needs its own run.Do for the error
// policy to apply.
void SectionHeading(CellRange cell, const std::string& name, HeadingEdges edges)
{
    cell.SetValue(name);
    cell.Font().SetBold(true);
    cell.Interior().SetColor(PV::ReportsColor);
    cell.Font().SetColor(PV::ReportHeadingFontColor);
    if (edges == HeadingEdges::Hairline)
        cell.Borders().SetWeight(xlHairline);
}

std::string ItemLabel(int number, const std::string& text)
{
    return std::to_string(number) + ") " + text;
}

void InterestFill(CellRange cell)
{
    cell.Interior().SetColor(InterestColor);
}

double Arithmetic(const Variant& cell)
{
    const auto number = cell.asNumber();
    // Inside a Do this drops the whole statement, so no cell is written from a half-read sum.
    if (!number)
        throw std::runtime_error("Type mismatch");
    return *number;
}

void WriteAsAssigned(CellRange cell, const Variant& value)
{
    // Tested before isText, since the empty text is a text too and would otherwise be typed in.
    if (value == Variant(""))
        cell.SetValue(Variant());
    else if (value.isText())
        cell.SetTypedText(value.text());
    else
        cell.SetValue(value);
}

}  // namespace WorkbookFrame
