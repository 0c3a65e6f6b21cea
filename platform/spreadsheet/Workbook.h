#pragma once

#include "platform/Variant.h"
#include "platform/spreadsheet/Formula.h"

#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The in-memory workbook that the report generators fill. It is shaped after
// the part of the spreadsheet object model they use, so that each call of a
// generator maps onto one call here: sheets, cells and ranges, fonts, fills,
// borders, alignment, merges, number formats, page set-up, headers and
// footers with pictures, inserted pictures and shapes, list validation,
// format conditions, protection and the clustered column chart.
//
// Property "X" is read with X() and written with SetX(value); the numeric
// codes are the spreadsheet application's own (the xl... constants below).
// A range operation merges into what each cell already has, as the
// spreadsheet application does; formats set on whole rows, whole columns or
// all cells also apply to cells written later. Nothing is calculated: the
// value of a formula cell is empty until a spreadsheet application opens the
// saved file.
//
// A call the spreadsheet application would refuse (a sheet index out of
// range, an invalid address or sheet name, a picture file it cannot read)
// throws AutomationError; the generators' frame treats it as a failed
// statement.
namespace Spreadsheet {

class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Colour numbers are red + 256 x green + 65536 x blue, as RGB(r, g, b) gives.
constexpr long Rgb(int red, int green, int blue)
{
    return static_cast<long>(red) + 256L * green + 65536L * blue;
}

// The spreadsheet application's codes.
inline constexpr int xlNone = -4142;
inline constexpr int xlAutomatic = -4105;
// horizontal alignment (2, 3 and 4 are accepted as left, centre and right)
inline constexpr int xlGeneral = 1;
inline constexpr int xlLeft = -4131;
inline constexpr int xlCenter = -4108;
inline constexpr int xlRight = -4152;
inline constexpr int xlFill = 5;
inline constexpr int xlJustify = -4130;
inline constexpr int xlCenterAcrossSelection = 7;
inline constexpr int xlDistributed = -4117;
// vertical alignment (1, 2 and 3 are accepted as top, centre and bottom)
inline constexpr int xlTop = -4160;
inline constexpr int xlBottom = -4107;
// border indexes: 1 to 4 are the left, right, top and bottom edge of every
// cell of the range; 7 to 10 the outer edges; 11 and 12 the inner lines
inline constexpr int xlDiagonalDown = 5;
inline constexpr int xlDiagonalUp = 6;
inline constexpr int xlEdgeLeft = 7;
inline constexpr int xlEdgeTop = 8;
inline constexpr int xlEdgeBottom = 9;
inline constexpr int xlEdgeRight = 10;
inline constexpr int xlInsideVertical = 11;
inline constexpr int xlInsideHorizontal = 12;
// border weights (3 is accepted as medium)
inline constexpr int xlHairline = 1;
inline constexpr int xlThin = 2;
inline constexpr int xlMedium = -4138;
inline constexpr int xlThick = 4;
// border line styles
inline constexpr int xlContinuous = 1;
inline constexpr int xlDash = -4115;
inline constexpr int xlDashDot = 4;
inline constexpr int xlDashDotDot = 5;
inline constexpr int xlDot = -4118;
inline constexpr int xlDouble = -4119;
inline constexpr int xlSlantDashDot = 13;
inline constexpr int xlLineStyleNone = -4142;
// font underline
inline constexpr int xlUnderlineStyleNone = -4142;
inline constexpr int xlUnderlineStyleSingle = 2;
inline constexpr int xlUnderlineStyleDouble = -4119;
inline constexpr int xlUnderlineStyleSingleAccounting = 4;
inline constexpr int xlUnderlineStyleDoubleAccounting = 5;
// text orientation beside degrees
inline constexpr int xlHorizontal = -4128;
inline constexpr int xlUpward = -4171;
inline constexpr int xlDownward = -4170;
inline constexpr int xlVertical = -4166;
// page set-up
inline constexpr int xlPortrait = 1;
inline constexpr int xlLandscape = 2;
// validation and format conditions
inline constexpr int xlValidateList = 3;
inline constexpr int xlValidAlertStop = 1;
inline constexpr int xlValidAlertWarning = 2;
inline constexpr int xlValidAlertInformation = 3;
inline constexpr int xlBetween = 1;
inline constexpr int xlCellValue = 1;
inline constexpr int xlExpression = 2;
// charts
inline constexpr int xlColumnClustered = 51;
inline constexpr int xlColumnStacked = 52;
inline constexpr int xlBarClustered = 57;
inline constexpr int xlLine = 4;
inline constexpr int xlPie = 5;
inline constexpr int xlCategory = 1;
inline constexpr int xlValue = 2;
inline constexpr int xlPrimary = 1;
inline constexpr int xlLegendPositionBottom = -4107;
inline constexpr int xlLegendPositionTop = -4160;
inline constexpr int xlLegendPositionLeft = -4131;
inline constexpr int xlLegendPositionRight = -4152;
inline constexpr int xlLegendPositionCorner = 2;
inline constexpr int xlLocationAsNewSheet = 1;
inline constexpr int xlLocationAsObject = 2;
inline constexpr int msoElementLegendNone = 100;
inline constexpr int msoElementLegendRight = 101;
inline constexpr int msoElementLegendTop = 102;
inline constexpr int msoElementLegendLeft = 103;
inline constexpr int msoElementLegendBottom = 104;
// shapes
inline constexpr int msoShapeRectangle = 1;
inline constexpr int msoTrue = -1;
inline constexpr int msoFalse = 0;

// The default column width (characters) and row height (points) of a sheet.
inline constexpr double StandardColumnWidth = 8.43;
inline constexpr double StandardRowHeight = 15.0;
// The height in points a row needs for a font of this size in points.
double RowHeightForFont(double points);

struct CellFont {
    std::string name = "Calibri";
    double size = 11;
    std::optional<long> color;  // nothing: automatic
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    int underline = xlUnderlineStyleNone;
    bool operator==(const CellFont&) const = default;
};

struct CellBorder {
    int lineStyle = xlLineStyleNone;
    int weight = xlThin;
    std::optional<long> color;  // nothing: automatic
    bool visible() const { return lineStyle != xlLineStyleNone; }
    bool operator==(const CellBorder&) const = default;
};

// Index into CellStyle::borders.
enum BorderSide { SideLeft = 0, SideTop = 1, SideBottom = 2, SideRight = 3 };

struct CellStyle {
    CellFont font;
    std::optional<long> fill;  // nothing: no fill
    std::array<CellBorder, 4> borders{};
    int horizontalAlignment = xlGeneral;  // as written (2 and xlLeft both mean left)
    int verticalAlignment = xlBottom;
    bool wrapText = false;
    int indentLevel = 0;
    int orientation = 0;  // degrees from -90 to 90, or xlVertical
    std::string numberFormat = "General";
    bool locked = true;
    bool operator==(const CellStyle&) const = default;
};

struct CellData {
    Variant value;
    std::string formula;  // as written; empty when the cell holds no formula
    ReferenceStyle formulaStyle = ReferenceStyle::A1;
    CellStyle style;
    // One font per character (UTF-16 unit) of the text when Characters() gave
    // parts of it fonts of their own; empty otherwise.
    std::vector<CellFont> characterFonts;
};

struct ValidationRule {
    int type = xlValidateList;
    int alertStyle = xlValidAlertStop;
    int op = xlBetween;
    std::string formula1;  // a list "Yr,Mnth" or a reference "=$A$1:$A$5"
    std::string formula2;
    bool ignoreBlank = true;
    bool inCellDropdown = true;
    bool showInput = true;
    bool showError = true;
    std::string inputTitle;
    std::string inputMessage;
    std::string errorTitle;
    std::string errorMessage;
};

class Worksheet;
class Workbook;

// Font properties of cells, of a span of characters or of a shape's text.
class FontRef {
public:
    using Editor = std::function<void(const std::function<void(CellFont&)>&)>;
    FontRef(Editor edit, std::function<CellFont()> read) : edit_(std::move(edit)), read_(std::move(read)) {}

    std::string Name() const { return read_().name; }
    void SetName(const std::string& name);
    double Size() const { return read_().size; }
    void SetSize(double points);
    long Color() const;  // black for automatic
    void SetColor(long color);
    // xlAutomatic, or an index of the 56-colour palette.
    void SetColorIndex(int index);
    bool Bold() const { return read_().bold; }
    void SetBold(bool bold);
    bool Italic() const { return read_().italic; }
    void SetItalic(bool italic);
    int Underline() const { return read_().underline; }
    // true is single; the codes xlUnderlineStyle...; -1 (True) is single.
    void SetUnderline(bool underline);
    void SetUnderline(int style);
    bool Strikethrough() const { return read_().strikethrough; }
    void SetStrikethrough(bool on);
    // "Regular", "Bold", "Italic", "Bold Italic".
    void SetFontStyle(const std::string& style);

private:
    Editor edit_;
    std::function<CellFont()> read_;
};

// A fill: the colour of cells, of a format condition or of a chart's plot area.
class InteriorRef {
public:
    using Setter = std::function<void(std::optional<long>)>;
    InteriorRef(Setter set, std::function<std::optional<long>()> read) : set_(std::move(set)), read_(std::move(read)) {}
    // The fill colour; xlNone when there is none.
    long Color() const;
    void SetColor(long color) { set_(color); }
    // xlNone (or xlAutomatic) removes the fill; 1 to 56 pick a palette colour.
    void SetColorIndex(int index);

private:
    Setter set_;
    std::function<std::optional<long>()> read_;
};

class CellRange;

// One border index of a range, or (no index) every edge of every cell.
class BordersRef {
public:
    BordersRef(Worksheet& sheet, Area area, int index) : sheet_(&sheet), area_(area), index_(index) {}
    int Weight() const;
    void SetWeight(int weight);
    int LineStyle() const;
    void SetLineStyle(int style);
    void SetColor(long color);

private:
    void apply(const std::function<void(CellBorder&)>& change);
    Worksheet* sheet_;
    Area area_;
    int index_;  // 0: all edges of each cell
};

// Access to a text with per-character fonts (a cell's text or a shape's).
struct RichTextAccess {
    std::function<std::string()> text;
    std::function<void(const std::string&)> setText;
    // Edits the base font and the character fonts in one go.
    std::function<void(const std::function<void(CellFont& base, std::vector<CellFont>& characters)>&)> edit;
    std::function<CellFont()> base;
    std::function<std::vector<CellFont>()> characters;
};

// Characters(start, length) of a text: start counts from 1; the span is cut
// at the end of the text.
class CharactersRef {
public:
    CharactersRef(RichTextAccess access, int start, int length) : access_(std::move(access)), start_(start), length_(length) {}
    FontRef Font();
    std::string Text() const;
    // Replaces the span's characters (the whole text for Characters()).
    void SetText(const std::string& text);

private:
    RichTextAccess access_;
    int start_;
    int length_;  // -1: to the end
};

class ValidationRef {
public:
    ValidationRef(Worksheet& sheet, Area area) : sheet_(&sheet), area_(area) {}
    // Replaces any rule of these cells; only xlValidateList rules are saved.
    void Add(int type, int alertStyle = xlValidAlertStop, int op = xlBetween, const std::string& formula1 = {},
             const std::string& formula2 = {});
    void Delete();
    void SetIgnoreBlank(bool on);
    void SetInCellDropdown(bool on);
    void SetShowInput(bool on);
    void SetShowError(bool on);
    void SetInputTitle(const std::string& text);
    void SetInputMessage(const std::string& text);
    void SetErrorTitle(const std::string& text);
    void SetErrorMessage(const std::string& text);
    // The rule of the range's first cell, if it has one.
    std::optional<ValidationRule> rule() const;

private:
    void change(const std::function<void(ValidationRule&)>& edit);
    Worksheet* sheet_;
    Area area_;
};

struct FormatCondition {
    Area area;
    int type = xlExpression;
    int op = 0;
    std::string formula1;
    std::string formula2;
    ReferenceStyle style = ReferenceStyle::A1;
    std::optional<long> fill;
    std::optional<long> fontColor;
    std::optional<bool> bold;
    std::optional<bool> italic;

    InteriorRef Interior();
    // The font of a condition only sets what is given.
    struct ConditionFont {
        FormatCondition* condition;
        void SetColor(long color) { condition->fontColor = color; }
        void SetBold(bool on) { condition->bold = on; }
        void SetItalic(bool on) { condition->italic = on; }
    };
    ConditionFont Font() { return {this}; }
    // The condition's formula in A1 form for its top-left cell.
    std::string formulaA1() const;
};

class FormatConditionsRef {
public:
    FormatConditionsRef(Worksheet& sheet, Area area) : sheet_(&sheet), area_(area) {}
    // The formula is read in the given reference style; formulas written in
    // R1C1 form (=AND(R4C3<>"",R4C4="")) need ReferenceStyle::R1C1.
    FormatCondition& Add(int type, int op, const std::string& formula1, ReferenceStyle style = ReferenceStyle::A1);
    // Removes the conditions that touch the range.
    void Delete();
    int Count() const;

private:
    Worksheet* sheet_;
    Area area_;
};

class CellRange {
public:
    CellRange(Worksheet& sheet, Area area) : sheet_(&sheet), area_(area) {}

    Worksheet& Parent() const { return *sheet_; }
    const Area& area() const { return area_; }
    int Row() const { return area_.row1; }
    int Column() const { return area_.column1; }
    int RowsCount() const { return area_.row2 - area_.row1 + 1; }
    int ColumnsCount() const { return area_.column2 - area_.column1 + 1; }
    // Cells counted from the range's top-left cell, from 1.
    CellRange Cells(int row, int column) const;
    CellRange Offset(int rows, int columns) const;
    CellRange Resize(int rows, int columns) const;
    CellRange EntireRow() const;
    CellRange EntireColumn() const;
    std::string Address() const { return AbsoluteAddress(area_); }

    // Value of the first cell; a formula cell reads as empty (nothing is
    // calculated here).
    Variant Value() const;
    // Every cell of the range gets the value. A text stays a text cell, also
    // one that reads as a number; only numbers become number cells.
    void SetValue(const Variant& value);
    // The cell gets what typing the text would give (InterpretTypedText).
    void SetTypedText(const std::string& text);
    // A text beginning with "=" is a formula; any other text is taken as
    // typed. A1 formulas written into several cells move their relative
    // references as filling does.
    void SetFormula(const std::string& formula);
    void SetFormulaR1C1(const std::string& formula);
    // The first cell's formula in A1 form, or its value as text.
    std::string Formula() const;
    std::string FormulaR1C1() const;
    bool HasFormula() const;
    void ClearContents();
    // Contents and formats.
    void Clear();

    FontRef Font();
    InteriorRef Interior();
    BordersRef Borders() { return BordersRef(*sheet_, area_, 0); }
    BordersRef Borders(int index) { return BordersRef(*sheet_, area_, index); }
    int HorizontalAlignment() const;
    void SetHorizontalAlignment(int alignment);
    int VerticalAlignment() const;
    void SetVerticalAlignment(int alignment);
    bool WrapText() const;
    void SetWrapText(bool wrap);
    int Orientation() const;
    void SetOrientation(int degrees);
    int IndentLevel() const;
    void SetIndentLevel(int level);
    void InsertIndent(int levels);
    std::string NumberFormat() const;
    void SetNumberFormat(const std::string& format);
    bool Locked() const;
    void SetLocked(bool locked);

    void Merge();
    void UnMerge();
    bool MergeCells() const;
    void SetMergeCells(bool merge);
    CellRange MergeArea() const;

    // Characters of the first cell's text.
    CharactersRef Characters(int start, int length);
    CharactersRef Characters();

    ValidationRef Validation() { return ValidationRef(*sheet_, area_); }
    FormatConditionsRef FormatConditions() { return FormatConditionsRef(*sheet_, area_); }

    // Records the selection (and the active cell: its first cell).
    void Select();

    double ColumnWidth() const;
    void SetColumnWidth(double characters);
    double RowHeight() const;
    void SetRowHeight(double points);
    // Hides or shows the range's rows (a range of whole rows) or columns (a
    // range of whole columns); a range of cells hides its rows.
    bool Hidden() const;
    void SetHidden(bool hidden);

    // Position and size in points from the sheet's top-left corner.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;

    // Moves contents, formats and merges to the destination (its top-left
    // cell counts); the source cells are left empty.
    void Cut(const CellRange& destination);

private:
    Worksheet* sheet_;
    Area area_;
};

struct FillFormat {
    bool visible = true;
    std::optional<long> foreColor;
    void SetVisible(bool on) { visible = on; }
    void SetForeColor(long color) { foreColor = color; }
};

struct LineFormat {
    bool visible = true;
    double weight = 0.75;
    std::optional<long> foreColor;
    void SetVisible(bool on) { visible = on; }
    void SetWeight(double points) { weight = points; }
    void SetForeColor(long color) { foreColor = color; }
};

// Recorded only: the saved file has no shadows.
struct ShadowFormat {
    int type = 0;
    bool visible = false;
    bool obscured = false;
    int style = 0;
    double blur = 0;
    double offsetX = 0;
    double offsetY = 0;
    double transparency = 0;
    double size = 100;
    bool rotateWithShape = false;
    std::optional<long> foreColor;
    void SetType(int t) { type = t; visible = true; }
    void SetVisible(bool on) { visible = on; }
    void SetObscured(bool on) { obscured = on; }
    void SetStyle(int s) { style = s; }
    void SetBlur(double b) { blur = b; }
    void SetOffsetX(double x) { offsetX = x; }
    void SetOffsetY(double y) { offsetY = y; }
    void SetTransparency(double t) { transparency = t; }
    void SetSize(double s) { size = s; }
    void SetRotateWithShape(bool on) { rotateWithShape = on; }
    void SetForeColor(long color) { foreColor = color; }
};

// Recorded only: the saved file has no bevels.
struct ThreeDFormat {
    double lightAngle = 0;
    double bevelTopInset = 0;
    double bevelTopDepth = 0;
    void SetLightAngle(double a) { lightAngle = a; }
    void SetBevelTopInset(double v) { bevelTopInset = v; }
    void SetBevelTopDepth(double v) { bevelTopDepth = v; }
};

struct ShapeText {
    std::string text;
    CellFont font;
    std::vector<CellFont> characterFonts;
    int horizontalAlignment = xlLeft;
    int verticalAlignment = xlTop;
};

// An inserted picture, or a shape (a rectangle with an optional text).
//
// The file format writer used here cannot store shapes, so on saving a
// shape is drawn with the cells it covers: its outline (when visible) as a
// thin border around them, its fill (when visible and coloured) as their
// fill, and its text in the first covered cell of a merged, wrapped range
// (when none of the covered cells is merged or holds a value already).
// Shadows are kept in the model only.
class Shape {
public:
    enum class Kind { Picture, AutoShape };

    Kind kind() const { return kind_; }
    int AutoShapeType() const { return autoShapeType_; }
    const std::string& Name() const { return name_; }
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double points) { left_ = points; }
    void SetTop(double points) { top_ = points; }
    void SetWidth(double points) { width_ = points; }
    void SetHeight(double points) { height_ = points; }
    void IncrementLeft(double points) { left_ += points; }
    void IncrementTop(double points) { top_ += points; }

    FillFormat& Fill() { return fill_; }
    LineFormat& Line() { return line_; }
    ShadowFormat& Shadow() { return shadow_; }
    const FillFormat& fill() const { return fill_; }
    const LineFormat& line() const { return line_; }
    const ShadowFormat& shadow() const { return shadow_; }

    struct TextFrameRef {
        Shape* shape;
        CharactersRef Characters();
        CharactersRef Characters(int start, int length);
        void SetHorizontalAlignment(int alignment) { shape->text_.horizontalAlignment = alignment; }
        void SetVerticalAlignment(int alignment) { shape->text_.verticalAlignment = alignment; }
    };
    TextFrameRef TextFrame() { return {this}; }
    const ShapeText& text() const { return text_; }

    // The picture as PNG bytes, and the file it came from.
    const std::string& pictureData() const { return pictureData_; }
    const std::string& pictureFile() const { return pictureFile_; }
    double naturalWidth() const { return naturalWidth_; }
    double naturalHeight() const { return naturalHeight_; }

private:
    friend class Worksheet;
    RichTextAccess textAccess();
    Kind kind_ = Kind::AutoShape;
    int autoShapeType_ = msoShapeRectangle;
    std::string name_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    FillFormat fill_;
    LineFormat line_;
    ShadowFormat shadow_;
    ShapeText text_;
    std::string pictureData_;
    std::string pictureFile_;
    double naturalWidth_ = 0;
    double naturalHeight_ = 0;
};

struct HeaderFooterPicture {
    std::string filename;
    double brightness = 0.5;  // 0.5: unchanged
    double contrast = 0.5;    // 0.5: unchanged
    const std::string& Filename() const { return filename; }
    void SetFilename(const std::string& path) { filename = path; }
    double Brightness() const { return brightness; }
    void SetBrightness(double value) { brightness = value; }
    double Contrast() const { return contrast; }
    void SetContrast(double value) { contrast = value; }
};

// Page set-up of a sheet; margins in points (InchesToPoints converts).
class PageSettings {
public:
    enum Section { LeftSection = 0, CenterSection = 1, RightSection = 2 };

    int Orientation() const { return orientation_; }
    void SetOrientation(int orientation) { orientation_ = orientation; }
    double TopMargin() const { return margins_[0]; }
    void SetTopMargin(double points) { margins_[0] = points; }
    double BottomMargin() const { return margins_[1]; }
    void SetBottomMargin(double points) { margins_[1] = points; }
    double LeftMargin() const { return margins_[2]; }
    void SetLeftMargin(double points) { margins_[2] = points; }
    double RightMargin() const { return margins_[3]; }
    void SetRightMargin(double points) { margins_[3] = points; }
    double HeaderMargin() const { return margins_[4]; }
    void SetHeaderMargin(double points) { margins_[4] = points; }
    double FooterMargin() const { return margins_[5]; }
    void SetFooterMargin(double points) { margins_[5] = points; }

    // A print zoom in percent, or nothing (Zoom = False) to fit to pages.
    std::optional<int> Zoom() const { return zoom_; }
    void SetZoom(int percent) { zoom_ = percent; }
    void SetZoom(bool on) { zoom_ = on ? std::optional<int>(100) : std::nullopt; }
    // 0 means free (False).
    int FitToPagesWide() const { return fitWide_; }
    void SetFitToPagesWide(int pages) { fitWide_ = pages; }
    void SetFitToPagesWide(bool on) { fitWide_ = on ? 1 : 0; }
    int FitToPagesTall() const { return fitTall_; }
    void SetFitToPagesTall(int pages) { fitTall_ = pages; }
    void SetFitToPagesTall(bool on) { fitTall_ = on ? 1 : 0; }

    bool CenterHorizontally() const { return centerH_; }
    void SetCenterHorizontally(bool on) { centerH_ = on; }
    bool CenterVertically() const { return centerV_; }
    void SetCenterVertically(bool on) { centerV_ = on; }
    const std::string& PrintTitleRows() const { return titleRows_; }
    void SetPrintTitleRows(const std::string& rows) { titleRows_ = rows; }
    const std::string& PrintTitleColumns() const { return titleColumns_; }
    void SetPrintTitleColumns(const std::string& columns) { titleColumns_ = columns; }
    const std::string& PrintArea() const { return printArea_; }
    void SetPrintArea(const std::string& area) { printArea_ = area; }

    // Header and footer texts with their codes ("&G" a picture, "&P" the
    // page number, "&"Arial,Italic"&4" a font); a "&" that is no code is
    // doubled when saved, so it prints as itself.
    const std::string& LeftHeader() const { return header_[LeftSection]; }
    void SetLeftHeader(const std::string& text) { header_[LeftSection] = text; }
    const std::string& CenterHeader() const { return header_[CenterSection]; }
    void SetCenterHeader(const std::string& text) { header_[CenterSection] = text; }
    const std::string& RightHeader() const { return header_[RightSection]; }
    void SetRightHeader(const std::string& text) { header_[RightSection] = text; }
    const std::string& LeftFooter() const { return footer_[LeftSection]; }
    void SetLeftFooter(const std::string& text) { footer_[LeftSection] = text; }
    const std::string& CenterFooter() const { return footer_[CenterSection]; }
    void SetCenterFooter(const std::string& text) { footer_[CenterSection] = text; }
    const std::string& RightFooter() const { return footer_[RightSection]; }
    void SetRightFooter(const std::string& text) { footer_[RightSection] = text; }

    HeaderFooterPicture& LeftHeaderPicture() { return headerPictures_[LeftSection]; }
    HeaderFooterPicture& CenterHeaderPicture() { return headerPictures_[CenterSection]; }
    HeaderFooterPicture& RightHeaderPicture() { return headerPictures_[RightSection]; }
    HeaderFooterPicture& LeftFooterPicture() { return footerPictures_[LeftSection]; }
    HeaderFooterPicture& CenterFooterPicture() { return footerPictures_[CenterSection]; }
    HeaderFooterPicture& RightFooterPicture() { return footerPictures_[RightSection]; }

    const std::array<std::string, 3>& headers() const { return header_; }
    const std::array<std::string, 3>& footers() const { return footer_; }
    const std::array<HeaderFooterPicture, 3>& headerPictures() const { return headerPictures_; }
    const std::array<HeaderFooterPicture, 3>& footerPictures() const { return footerPictures_; }

    explicit PageSettings(int orientation = xlPortrait) : orientation_(orientation) {}

private:
    int orientation_;
    // top, bottom, left, right, header, footer: the application's defaults
    std::array<double, 6> margins_{54, 54, 50.4, 50.4, 21.6, 21.6};
    std::optional<int> zoom_ = 100;
    int fitWide_ = 1;
    int fitTall_ = 1;
    bool centerH_ = false;
    bool centerV_ = false;
    std::string titleRows_;
    std::string titleColumns_;
    std::string printArea_;
    std::array<std::string, 3> header_;
    std::array<std::string, 3> footer_;
    std::array<HeaderFooterPicture, 3> headerPictures_;
    std::array<HeaderFooterPicture, 3> footerPictures_;
};

class Sheet {
public:
    virtual ~Sheet() = default;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    const std::string& Name() const { return name_; }
    // Renames the sheet; references to it in formulas and chart series follow.
    void SetName(const std::string& name);
    bool IsChart() const { return chart_; }
    int Index() const;  // from 1, in the workbook's order
    Workbook& Parent() const { return *workbook_; }
    void Activate();
    void Select() { Activate(); }
    PageSettings& PageSetup() { return pageSetup_; }
    const PageSettings& pageSetup() const { return pageSetup_; }

    // The worksheet or chart sheet this is; AutomationError when it is the
    // other kind.
    Worksheet& AsWorksheet();
    class ChartSheet& AsChart();

protected:
    Sheet(Workbook& workbook, std::string name, bool chart, int orientation)
        : workbook_(&workbook), name_(std::move(name)), chart_(chart), pageSetup_(orientation)
    {
    }

private:
    friend class Workbook;
    Workbook* workbook_;
    std::string name_;
    bool chart_;
    PageSettings pageSetup_;
};

class Worksheet : public Sheet {
public:
    // All cells.
    CellRange Cells();
    CellRange Cells(int row, int column);
    // "B7", "A1:D8", "2:15", "a:a"; AutomationError for anything else.
    CellRange Range(const std::string& address);
    CellRange Range(int row1, int column1, int row2, int column2);
    // The rectangle spanned by two ranges, as Range(Cells(..), Cells(..)).
    CellRange Range(const CellRange& first, const CellRange& last);
    CellRange Rows(int row);
    CellRange Rows(const std::string& rows);  // "2:15"
    CellRange Columns(int column);
    CellRange Columns(const std::string& columns);  // "a:k"

    // The shapes in order of insertion, from 1.
    int ShapesCount() const { return static_cast<int>(shapes_.size()); }
    Shape& Shapes(int index);
    Shape& AddShape(int type, double left, double top, double width, double height);
    // Pictures.Insert: the picture goes to the top-left corner of the
    // selection's first cell at its own size (pixels at 96 dpi).
    struct PicturesRef {
        Worksheet* sheet;
        Shape& Insert(const std::string& file);
    };
    PicturesRef Pictures() { return {this}; }

    // Sheet protection without a password.
    void Protect() { protected_ = true; }
    void Unprotect() { protected_ = false; }
    bool ProtectContents() const { return protected_; }

    CellRange Selection();

    // Inspection of what was written.
    const CellData* cellAt(int row, int column) const;
    // The style a cell shows: its own, or that of its row, its column or
    // the sheet.
    CellStyle styleAt(int row, int column) const;
    const CellStyle& defaultStyle() const { return defaultStyle_; }
    const std::map<std::pair<int, int>, CellData>& cells() const { return cells_; }
    const std::map<int, CellStyle>& rowStyles() const { return rowStyles_; }
    const std::map<int, CellStyle>& columnStyles() const { return columnStyles_; }
    const std::vector<Area>& merges() const { return merges_; }
    std::optional<Area> mergeAreaAt(int row, int column) const;
    const std::vector<std::pair<Area, ValidationRule>>& validations() const { return validations_; }
    const std::list<FormatCondition>& formatConditions() const { return conditions_; }
    const std::vector<std::unique_ptr<Shape>>& shapes() const { return shapes_; }
    double columnWidth(int column) const;  // characters
    double rowHeight(int row) const;       // points
    // The width of columns and the height of rows not set one by one.
    double defaultColumnWidth() const { return defaultColumnWidth_; }
    // Rows without a height of their own are as high as their largest font
    // needs (at least the standard height, which follows the sheet's font
    // unless it was set), as the spreadsheet application sizes them.
    double defaultRowHeight() const;
    // Every row whose height differs from the standard one: set one by one,
    // or grown for a larger font.
    std::map<int, double> rowHeightsBeyondStandard() const;
    bool columnHidden(int column) const { return hiddenColumns_.count(column) > 0; }
    bool rowHidden(int row) const { return hiddenRows_.count(row) > 0; }
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }
    const std::set<int>& hiddenRows() const { return hiddenRows_; }
    const std::set<int>& hiddenColumns() const { return hiddenColumns_; }
    // Positions in pixels at 96 dpi, as the saved file lays the sheet out.
    long long columnLeftPixels(int column) const;
    long long rowTopPixels(int row) const;
    static int columnPixels(double width);
    static int rowPixels(double height);

    // Window settings kept with the sheet.
    bool displayGridlines() const { return gridlines_; }
    int windowZoom() const { return windowZoom_; }
    // The first scrolling cell when panes are frozen.
    std::optional<std::pair<int, int>> frozenAt() const { return frozen_; }
    const Area& selection() const { return selection_; }

private:
    friend class Workbook;
    friend class Window;
    friend class CellRange;
    friend class BordersRef;
    friend class CharactersRef;
    friend class ValidationRef;
    friend class FormatConditionsRef;
    Worksheet(Workbook& workbook, std::string name) : Sheet(workbook, std::move(name), false, xlPortrait) {}

    using StyleEdit = std::function<void(CellStyle&, CellData*)>;
    // Applies a format change to every cell of the area, and to the row,
    // column or sheet formats that whole rows, columns or all cells carry.
    void applyStyle(const Area& area, const StyleEdit& edit, bool expandMerges = true);
    Area expandToMerges(const Area& area) const;
    CellData& cell(int row, int column);
    void forEachCell(const Area& area, const std::function<void(int, int)>& visit);
    void setValueAt(int row, int column, const Variant& value);
    void setFormulaAt(int row, int column, const std::string& formula, ReferenceStyle style);
    void merge(const Area& area);
    void unmerge(const Area& area);
    void renameReferences(const std::string& oldName, const std::string& newName);
    RichTextAccess cellText(int row, int column);

    std::map<std::pair<int, int>, CellData> cells_;
    CellStyle defaultStyle_;
    std::map<int, CellStyle> rowStyles_;
    std::map<int, CellStyle> columnStyles_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    double defaultColumnWidth_ = StandardColumnWidth;
    double defaultRowHeight_ = StandardRowHeight;
    bool defaultRowHeightSet_ = false;
    std::set<int> hiddenRows_;
    std::set<int> hiddenColumns_;
    std::vector<Area> merges_;
    std::vector<std::pair<Area, ValidationRule>> validations_;
    std::list<FormatCondition> conditions_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    bool protected_ = false;
    bool gridlines_ = true;
    int windowZoom_ = 100;
    std::optional<std::pair<int, int>> frozen_;
    Area selection_{1, 1, 1, 1};
};

struct ChartText {
    std::string text;
    const std::string& Text() const { return text; }
    void SetText(const std::string& value) { text = value; }
    // Characters.Text of a title is the title's text.
    ChartText& Characters() { return *this; }
};

struct DataLabelsInfo {
    bool showValue = false;
    std::string numberFormat;
    void SetShowValue(bool on) { showValue = on; }
    void SetNumberFormat(const std::string& format) { numberFormat = format; }
};

class ChartSheet;

class Series {
public:
    const std::string& Name() const { return name_; }
    // A text, or a reference "=Sheet1!R18C1" (R1C1 or A1).
    void SetName(const std::string& name) { name_ = name; }
    const std::string& Values() const { return values_; }
    void SetValues(const std::string& reference) { values_ = reference; }
    const std::string& XValues() const { return xValues_; }
    void SetXValues(const std::string& reference) { xValues_ = reference; }
    bool HasDataLabels() const { return hasDataLabels_; }
    void SetHasDataLabels(bool on) { hasDataLabels_ = on; }
    DataLabelsInfo& DataLabels() { return labels_; }
    const DataLabelsInfo& dataLabels() const { return labels_; }
    struct FormatRef {
        ThreeDFormat& ThreeD() { return series->threeD_; }
        ShadowFormat& Shadow() { return series->shadow_; }
        LineFormat& Line() { return series->line_; }
        Series* series;
    };
    FormatRef Format() { return {this}; }
    const ThreeDFormat& threeD() const { return threeD_; }
    const ShadowFormat& shadow() const { return shadow_; }
    const LineFormat& line() const { return line_; }
    // Removes the series from its chart; the reference is dead afterwards.
    void Delete();

private:
    friend class ChartSheet;
    explicit Series(ChartSheet& chart) : chart_(&chart) {}
    ChartSheet* chart_;
    std::string name_;
    std::string values_;
    std::string xValues_;
    bool hasDataLabels_ = false;
    DataLabelsInfo labels_;
    ThreeDFormat threeD_;
    ShadowFormat shadow_;
    LineFormat line_;
};

struct AxisInfo {
    bool hasTitle = false;
    ChartText title;
    std::string numberFormat;
    struct TickLabelsRef {
        AxisInfo* axis;
        void SetNumberFormat(const std::string& format) { axis->numberFormat = format; }
        const std::string& NumberFormat() const { return axis->numberFormat; }
    };
    bool HasTitle() const { return hasTitle; }
    void SetHasTitle(bool on) { hasTitle = on; }
    ChartText& AxisTitle() { return title; }
    TickLabelsRef TickLabels() { return {this}; }
};

struct ChartLegend {
    int position = xlLegendPositionBottom;
    int Position() const { return position; }
    void SetPosition(int value) { position = value; }
};

// A chart sheet: the sheet is the chart, as the object model's chart sheet is.
class ChartSheet : public Sheet {
public:
    int ChartType() const { return chartType_; }
    void SetChartType(int type) { chartType_ = type; }

    Series& NewSeries();
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    // From 1; AutomationError when there is no such series.
    Series& SeriesCollection(int index);
    Series& FullSeriesCollection(int index) { return SeriesCollection(index); }
    // Deletes series n when it exists; false (and nothing changed) when not.
    bool DeleteSeries(int index);

    bool HasTitle() const { return hasTitle_; }
    void SetHasTitle(bool on) { hasTitle_ = on; }
    ChartText& ChartTitle() { return title_; }
    AxisInfo& Axes(int type, int group = xlPrimary);
    bool HasLegend() const { return hasLegend_; }
    void SetHasLegend(bool on) { hasLegend_ = on; }
    ChartLegend& Legend() { return legend_; }
    // Data labels showing each point's value on every series.
    void ApplyDataLabels(bool showValue = true);
    struct PlotAreaRef {
        ChartSheet* chart;
        InteriorRef Interior();
    };
    PlotAreaRef PlotArea() { return {this}; }
    // The legend elements (msoElementLegend...) move the legend; any other
    // element is recorded.
    void SetElement(int element);
    // xlLocationAsNewSheet with a name renames the chart sheet; a chart
    // placed on a worksheet is not offered.
    void Location(int where, const std::string& name = {});

    const std::vector<std::unique_ptr<Series>>& series() const { return series_; }
    const ChartText& chartTitle() const { return title_; }
    const AxisInfo& categoryAxis() const { return axes_[0]; }
    const AxisInfo& valueAxis() const { return axes_[1]; }
    const ChartLegend& legend() const { return legend_; }
    bool plotAreaNoFill() const { return plotNoFill_; }
    std::optional<long> plotAreaFill() const { return plotFill_; }
    const std::vector<int>& elements() const { return elements_; }

private:
    friend class Workbook;
    friend class Series;
    ChartSheet(Workbook& workbook, std::string name) : Sheet(workbook, std::move(name), true, xlLandscape) {}
    void renameReferences(const std::string& oldName, const std::string& newName);

    int chartType_ = xlColumnClustered;
    std::vector<std::unique_ptr<Series>> series_;
    bool hasTitle_ = false;
    ChartText title_;
    std::array<AxisInfo, 2> axes_{};
    bool hasLegend_ = true;
    ChartLegend legend_;
    bool plotNoFill_ = false;
    std::optional<long> plotFill_;
    std::vector<int> elements_;
};

// The window of the active sheet: gridlines, zoom and frozen panes.
class Window {
public:
    explicit Window(Workbook& workbook) : workbook_(&workbook) {}
    bool DisplayGridlines() const;
    void SetDisplayGridlines(bool on);
    int Zoom() const;
    void SetZoom(int percent);
    // Freezes the rows above and the columns left of the active cell.
    void SetFreezePanes(bool on);
    bool FreezePanes() const;

private:
    Worksheet* sheet() const;
    Workbook* workbook_;
};

class Workbook {
public:
    // A new workbook holds one worksheet, "Sheet1", as version 16 gives it.
    Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // The spreadsheet application this layer stands for.
    static constexpr int ApplicationVersion() { return 16; }
    static constexpr double InchesToPoints(double inches) { return inches * 72.0; }
    // A report's fixed file name as saved with this version: ".xls" gets an "x".
    static std::string SavedFileName(const std::string& fileName);

    int SheetsCount() const { return static_cast<int>(sheets_.size()); }
    // From 1, in order; AutomationError when out of range or unknown.
    Sheet& Sheets(int index);
    Sheet& Sheets(const std::string& name);
    int WorksheetsCount() const;
    Worksheet& Worksheets(int index);
    int ChartsCount() const;
    ChartSheet& Charts(int index);
    // Sheets.Add with After (or Before): a new worksheet named "SheetN",
    // which becomes the active sheet.
    Worksheet& AddSheetAfter(Sheet& after);
    Worksheet& AddSheetBefore(Sheet& before);
    // Charts.Add: a new chart sheet "ChartN" before the active sheet, which
    // becomes the active sheet.
    ChartSheet& AddChart();

    Sheet& ActiveSheet() { return *active_; }
    const Sheet& activeSheet() const { return *active_; }
    ChartSheet& ActiveChart();
    Window ActiveWindow() { return Window(*this); }

    const std::vector<std::unique_ptr<Sheet>>& sheets() const { return sheets_; }

private:
    friend class Sheet;
    std::string newName(const char* stem, int& counter) const;
    void rename(Sheet& sheet, const std::string& name);
    int indexOf(const Sheet& sheet) const;
    Sheet* findSheet(const std::string& name) const;

    std::vector<std::unique_ptr<Sheet>> sheets_;
    Sheet* active_ = nullptr;
    int sheetCounter_ = 1;
    int chartCounter_ = 0;
};

}  // namespace Spreadsheet
