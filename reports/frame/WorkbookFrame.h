#pragma once

#include "platform/Variant.h"
#include "platform/spreadsheet/ShowWorkbook.h"
#include "platform/spreadsheet/Workbook.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The frame every workbook generator wraps around its own content: the
// once-only auto-save notice, a new workbook, the report look and page
// set-up, the footer, the logo or watermark, the shared row styles,
// protection, the save under the report's fixed name into the program folder
// and the error policy by automation stage.
//
// A generator describes itself with a GeneratorSettings record and writes
// its content through one Run:
//
//     WorkbookFrame::Run run(MySettings());
//     if (!run.Start())                       // notice, stages 1 and 2, sheet 1 set up
//         return nullptr;
//     Spreadsheet::Worksheet& sheet = run.ReportSheet();
//     run.Do([&] { sheet.Columns(1).SetColumnWidth(52); });
//     run.PlaceLogo();                        // after the column widths
//     run.Do([&] { sheet.Range("A1").SetValue("Title"); });
//     ...
//     run.Protect(sheet);
//     return run.Finish();                    // stage 3, save and show, closing warning
//
// Each Do is one statement of the error policy. When it throws, the staged
// form acts on ErrorStage: 1 shows "could not find" (or the generator's own
// text, GeneratorSettings::noSpreadsheetText) and ends the command;
// 2 sets ErrorOccurred and goes on with the next statement; 3 goes on (or
// ends the command, where the settings say so); any other stage ends the
// command silently. The skipping form goes on after every failure and shows
// nothing. Once the command has ended every further step does nothing.
// Generators that deviate from the usual order (a second sheet, no stage 3,
// a save of their own) call the single steps below in their own order.
//
// What the later generators find here beside that, each in one place:
// - a floating logo on any sheet, at a column and gap of its own:
//   run.PlaceLogo(sheet) or run.PlaceLogo(sheet, column, gap);
// - the section heading without borders, SectionHeading(cell, name); the
//   worksheets that frame it ask for HeadingEdges::Hairline;
// - the one-time auto-save notice outside a run: ShowAutoSaveNoticeOnce();
// - a workbook that is only shown, never saved into the program folder,
//   whatever AutoSaveExcelFiles says, LastSavedFilePath left as it was:
//   GeneratorSettings::save = SaveMode::ShowOnly;
// - a workbook saved by auto-save like any other, whose path the generator
//   keeps to itself, LastSavedFilePath left as it was:
//   GeneratorSettings::save = SaveMode::AutoSaveKeepLastPath;
// - the generator's own stage-1 text: GeneratorSettings::noSpreadsheetText;
// - per sheet (SheetLook): a left footer, frozen panes, horizontal centring
//   on the page, printed gridlines, and the report font's name without its
//   colour (ReportFont::NameOnly).
namespace WorkbookFrame {

enum class ErrorForm { Staged, Skipping };
enum class Orientation { Default, Portrait, Landscape };
// Standard: the font code, ProductLongName, a blank and PEOnameFormal;
// FirmOnly: the font code, a blank and PEOnameFormal; ProductOnly: the font
// code and ProductLongName; Own: the settings' own right footer text.
enum class Footer { None, Standard, FirmOnly, ProductOnly, Own };
// RightHeader and LeftHeader name the header picture of version 12; every
// other version floats the picture on the sheet instead (see PlaceLogo).
enum class Logo { None, RightHeader, LeftHeader };
enum class Protection { None, Always, WhenProtectForZellan };
// All cells in ReportFontName and ReportFontColor, in the name alone, or
// left in the new sheet's font.
enum class ReportFont { NameAndColor, NameOnly, None };
// AutoSave: with AutoSaveExcelFiles into the program folder under the fixed
// name (LastSavedFilePath set), else into a temporary folder; ShowOnly: for
// the commands that never save, always into a temporary folder (named by
// the fixed name, "Book1.xlsx" without one), LastSavedFilePath untouched.
// AutoSaveKeepLastPath: as AutoSave, but LastSavedFilePath is left as it
// was (the generator keeps the path to itself).
// Either way the workbook is then opened for the user.
enum class SaveMode { AutoSave, ShowOnly, AutoSaveKeepLastPath };

// Page margins in inches; a margin left empty keeps the new sheet's value.
struct Margins {
    std::optional<double> top, bottom, left, right, header, footer;
};

// The look and page set-up of one sheet, in this order.
struct SheetLook {
    std::optional<double> fontSize;  // all cells
    ReportFont reportFont = ReportFont::NameAndColor;
    Orientation orientation = Orientation::Default;
    Margins margins;
    std::optional<int> zoom;  // a print zoom in percent
    // Zoom off and fit to pages: wide, and tall (0 leaves the height free).
    std::optional<int> fitPagesWide;
    int fitPagesTall = 0;
    std::string printTitleRows;  // "$1:$5"; empty for none
    Footer footer = Footer::None;
    std::string ownFooter;  // Footer::Own
    std::string leftFooter;  // as given, codes and all; empty for none
    bool centerHorizontally = false;  // on the printed page
    bool printGridlines = false;      // the cells' gridlines on the printed page
    bool gridlinesOff = true;         // in the window
    // The first scrolling cell ("A8": rows 1 to 7 stay): the cell is selected
    // and the panes are frozen there, in the window of the active sheet,
    // which must be this one (as SetUpSheet has it). Empty for none.
    std::string freezePanesAt;
};

struct GeneratorSettings {
    ErrorForm errorForm = ErrorForm::Staged;
    bool autoSaveNotice = false;
    // A failure at stage 3 (a save that did not reach the program folder)
    // ends the command, silently and without the closing warning.
    bool saveFailureEndsCommand = false;
    SheetLook look;  // of sheet 1
    Logo logo = Logo::None;
    int logoColumn = 1;   // row 1 of this column takes the floating logo
    double logoGap = 0;   // points left of that column where the logo ends
    bool watermark = false;
    Protection protection = Protection::None;
    std::string fileName;  // the report's fixed name, ending ".xls"
    SaveMode save = SaveMode::AutoSave;
    // The stage-1 message where the generator has its own; empty for
    // NoSpreadsheetText.
    std::string noSpreadsheetText;
};

// The texts of the frame's boxes (titled ProductLongName).
std::string AutoSaveNoticeText();
// The auto-save notice (information icon), unless CheckedForAutoSave is set
// already; sets it. Runs with autoSaveNotice call it in Start; a command
// that shows it outside a run calls it itself.
void ShowAutoSaveNoticeOnce();
std::string ClosingWarningText();
inline constexpr const char* NoSpreadsheetText = "The application could not find Microsoft Excel on your computer.";

// Where a report is saved: the folder, a separator unless the folder already
// ends with one, and the fixed file name as the layer's version saves it
// (".xls" gets an "x").
std::string SavePath(const std::string& folder, const std::string& fileName);

class Run {
public:
    explicit Run(GeneratorSettings settings);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Entry (ErrorOccurred cleared in the staged form), the auto-save
    // notice when set, stage 1, the new workbook, stage 2, and the look,
    // page set-up and footer of sheet 1. False when the command has ended.
    bool Start();

    // One statement under the error policy.
    void Do(const std::function<void()>& statement);
    bool ended() const { return ended_; }

    Spreadsheet::Workbook& Book() { return *book_; }
    // Sheet 1 of the new workbook.
    Spreadsheet::Worksheet& ReportSheet();

    // The look, page set-up and footer of a further sheet; its gridlines are
    // turned off in the active window, so the sheet is the active one.
    void SetUpSheet(Spreadsheet::Sheet& sheet, const SheetLook& look);
    // The logo, when LogoFound: version 12 puts it into the right (or left)
    // header of the active sheet; any other version inserts it at row 1 of
    // the logo column of sheet 1 and moves it left by its width and the gap
    // (with the left-header setting: at A1, not moved), then selects A1.
    void PlaceLogo();
    // The same on any worksheet (its own header with version 12), at the
    // settings' logo column and gap or at those given. The picture moved is
    // the one just inserted, also where the sheet holds shapes already.
    void PlaceLogo(Spreadsheet::Worksheet& sheet);
    void PlaceLogo(Spreadsheet::Worksheet& sheet, int column, double gap);
    // A chart sheet's logo: always its right header picture, the header
    // margin 0.3 inch first.
    void PlaceLogo(Spreadsheet::ChartSheet& chart);
    // The watermark, when WatermarkFound: the sheet's centre header picture,
    // brightness 0.75 and contrast 0.25.
    void PlaceWatermark(Spreadsheet::Sheet& sheet);
    // Protection by the settings; entry cells are unlocked by the generator
    // before this.
    void Protect(Spreadsheet::Worksheet& sheet);

    void SetStage(int16_t stage);
    // The save: with AutoSaveExcelFiles (and SaveMode::AutoSave) the
    // workbook is saved there, and the path goes into LastSavedFilePath once
    // the file has reached it (a failed save leaves it as it was; with
    // SaveMode::AutoSaveKeepLastPath it is saved there, LastSavedFilePath
    // untouched); without it, or with SaveMode::ShowOnly, the workbook goes
    // to a temporary folder only. Either way it is then opened for the user,
    // and a save that fails
    // is reported with the path and the reason.
    void Save();
    // The closing warning after a stage-2 failure (staged form).
    void End();
    // Stage 3 (staged form only), Save and End. Returns the finished
    // workbook (nothing when the command ended early); callers that only
    // show it may drop it.
    std::unique_ptr<Spreadsheet::Workbook> Finish();

    // What the save did (for the generators' callers and the tests).
    const Spreadsheet::ShowResult& shown() const { return shown_; }

private:
    void SetUpSheetNow(Spreadsheet::Sheet& sheet, const SheetLook& look);
    void PlaceLogo(Spreadsheet::Worksheet& sheet, Spreadsheet::PageSettings& headerPage, int column, double gap);
    void Fail();

    GeneratorSettings settings_;
    std::unique_ptr<Spreadsheet::Workbook> book_;
    Spreadsheet::ShowResult shown_;
    bool ended_ = false;
};

// ---------------------------------------------------------------------------
// Shared row styles.

inline constexpr long InterestColor = Spreadsheet::Rgb(255, 255, 153);

// A section heading: the name, bold, filled with ReportsColor, in
// ReportHeadingFontColor; with HeadingEdges::Hairline also hairline borders
// on every edge (the time and costs worksheets).
enum class HeadingEdges { None, Hairline };
void SectionHeading(Spreadsheet::CellRange cell, const std::string& name, HeadingEdges edges = HeadingEdges::None);
// An item label: the running number, ") " and the item's text.
std::string ItemLabel(int number, const std::string& text);
// Marks an item the client wants to discuss.
void InterestFill(Spreadsheet::CellRange cell);

// A cell of the profile in arithmetic: nothing counts as 0, a text by its
// numeric reading; any other text (the empty text included) fails the
// statement, as a type mismatch would.
double Arithmetic(const Variant& cell);
// Writes a profile cell as the spreadsheet application takes an assigned
// value: a text as if typed ("50" becomes a number), numbers as numbers,
// nothing as an empty cell.
void WriteAsAssigned(Spreadsheet::CellRange cell, const Variant& value);

}  // namespace WorkbookFrame
