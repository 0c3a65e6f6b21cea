// The workbook layer beside the raw writer: each case writes the same
// content twice per iteration, once through the project (generator, model
// and save) and once through libxlsxwriter directly (the cells, styles,
// merges, widths, heights, validations, formulas and picture that the
// project's workbook holds, taken from it before the timing), and reports
// the ratio of the two times (target: at most 1.4). The format conditions,
// the sheet's row height and frozen panes go to the raw writer too, since
// the writer's cost of them is no overhead of the layer. One workbook of every
// family: report card, HR time worksheet, impact report, task sheet,
// offering list, pyramid, matrix, survey and pricing estimate.
#include "bench/BenchSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "exchange/SurveyWorkbook.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxWriter.h"
#include "reports/cards/ReportCards.h"
#include "reports/illustration/ValueIllustrations.h"
#include "reports/impact/ValueImpactReports.h"
#include "reports/pricing/ServiceHoursEstimates.h"
#include "reports/sheets/OfferingLists.h"
#include "reports/sheets/TaskSheets.h"
#include "survey/frmSurvey.h"
#include "timeestimate/HRTimeWorksheet.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;

// ------------------------------------------------ the content, writer-ready

// A cell style as writer codes.
struct DirectStyle {
    // An index from styleOf leads to one of these. The defaults below are the values for which
    // MakeFormat makes no call, so a plain style costs the raw writer little.
    std::string font;
    double size = 11;
    lxw_color_t color = LXW_COLOR_UNSET;
    bool bold = false, italic = false;
    uint8_t underline = 0;
    lxw_color_t fill = LXW_COLOR_UNSET;
    uint8_t borders[4] = {0, 0, 0, 0};  // left, top, bottom, right
    uint8_t align = 0, valign = 0;
    bool wrap = false, unlocked = false;
    // Empty stands for "General".
    std::string numberFormat;
};

// One cell, with kind deciding which fields count: text serves Text and Formula (without the "="),
// number serves Number and Boolean, and runs serves Rich. The style is an index into
// Content::styles().
struct DirectCell {
    int row, column;  // from 0
    enum class Kind { Blank, Text, Number, Boolean, Formula, Rich } kind;
    std::string text;
    double number = 0;
    int style;
    std::vector<std::pair<int, std::string>> runs;  // style and text of each run
};

// The look of a format condition.
struct DirectCondition {
    long fill, fontColor;  // -1: none
    int bold, italic;      // -1: as the cell
    bool operator==(const DirectCondition&) const = default;
};

// Anchors a picture to a cell: row and column count from 0, while x and y are pixels from that
// cell's top left corner.
struct DirectPicture {
    std::string file;
    int row, column, x, y;
    double xScale, yScale;
};

// Holds what WriteSheet needs for one sheet, so the timed raw write does not go back to the
// project's workbook. Columns, rows and cells count from 0, but the areas of merges, lists and
// conditions keep the project's count from 1, and WriteSheet subtracts the 1.
struct DirectSheet {
    std::string name;
    struct Column {
        int first, last;
        double width;
        int style;  // -1: none
        bool hidden;
    };
    std::vector<Column> columns;
    struct Row {
        int row;
        double height;
        int style;
        bool hidden;
    };
    std::vector<Row> rows;
    std::vector<DirectCell> cells;
    std::vector<Area> merges;
    std::vector<std::pair<Area, std::string>> lists;
    struct Condition {
        Area area;
        std::string formula;  // A1, without its "="
        int look;
    };
    std::vector<Condition> conditions;
    double defaultRowHeight = 15;
    int frozenRow = 0, frozenColumn = 0;  // from 0; 0 and 0: none
    std::vector<DirectPicture> pictures;
    std::string header, footer;
    bool landscape = false, protect = false, gridlinesOff = false;
    // Left, right, top and bottom in inches, the order worksheet_set_margins takes.
    double margins[4] = {0.7, 0.7, 0.75, 0.75};
};

// Turns a colour with red in the low byte into the writer's form with red in the high byte:
// 0x8C3C14 becomes 0x143C8C. Black needs its own constant, because the writer takes 0 as no colour
// set.
lxw_color_t Color(long c)
{
    const unsigned long n = static_cast<unsigned long>(c) & 0xFFFFFFul;
    const lxw_color_t rgb = static_cast<lxw_color_t>(((n & 0xFF) << 16) | (n & 0xFF00) | ((n >> 16) & 0xFF));
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

// A snapshot built once before the timing. Styles and condition looks are pooled across all sheets
// and referred to by index; the pools only grow, so an index handed out earlier stays valid.
class Content {
public:
    // Takes what the project's workbook holds, sheet by sheet; the picture
    // of a floating logo comes from the file it was inserted from.
    explicit Content(const Workbook& book)
    {
        // Chart sheets are left out, since the cast below holds for worksheets alone.
        for (const auto& s : book.sheets())
            if (!s->IsChart())
                take(static_cast<const Worksheet&>(*s));
    }

    const std::vector<DirectStyle>& styles() const { return styles_; }
    const std::vector<DirectSheet>& sheets() const { return sheets_; }
    const std::vector<DirectCondition>& conditionLooks() const { return looks_; }

private:
    // Returns the index of an equal style or adds a new one. The search is linear, which does not
    // touch the figures because the snapshot is taken outside the timed loop.
    int styleOf(const CellStyle& s)
    {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == s)
                return static_cast<int>(i);
        DirectStyle d;
        d.font = s.font.name;
        d.size = s.font.size;
        if (s.font.color)
            d.color = Color(*s.font.color);
        d.bold = s.font.bold;
        d.italic = s.font.italic;
        // Any underline other than none is written as a single one.
        d.underline = s.font.underline == xlUnderlineStyleNone ? 0 : LXW_UNDERLINE_SINGLE;
        if (s.fill)
            d.fill = Color(*s.fill);
        // Both arrays run left, top, bottom, right. A visible border that is not a hairline
        // becomes a thin one, whatever its weight.
        for (int i = 0; i < 4; ++i)
            if (s.borders[static_cast<std::size_t>(i)].visible())
                d.borders[i] = s.borders[static_cast<std::size_t>(i)].weight == xlHairline ? LXW_BORDER_HAIR
                                                                                          : LXW_BORDER_THIN;
        // Two codings are accepted for an alignment, so xlCenter and 3 both give centre. Any other
        // value gives 0, for which MakeFormat sets nothing.
        d.align = s.horizontalAlignment == xlCenter || s.horizontalAlignment == 3 ? LXW_ALIGN_CENTER
                  : s.horizontalAlignment == xlRight || s.horizontalAlignment == 4 ? LXW_ALIGN_RIGHT
                  : s.horizontalAlignment == xlLeft || s.horizontalAlignment == 2  ? LXW_ALIGN_LEFT
                                                                                   : 0;
        d.valign = s.verticalAlignment == xlTop || s.verticalAlignment == 1      ? LXW_ALIGN_VERTICAL_TOP
                   : s.verticalAlignment == xlCenter || s.verticalAlignment == 2 ? LXW_ALIGN_VERTICAL_CENTER
                                                                                 : 0;
        d.wrap = s.wrapText;
        d.unlocked = !s.locked;
        if (s.numberFormat != "General")
            d.numberFormat = s.numberFormat;
        keys_.push_back(s);
        styles_.push_back(d);
        return static_cast<int>(styles_.size() - 1);
    }

    void take(const Worksheet& sheet)
    {
        DirectSheet d;
        d.name = sheet.Name();
        // Collects the columns that have a width, a style or both, so that each is listed once and
        // in ascending order. The mapped bool is not read.
        std::map<int, bool> special;
        for (const auto& [c, w] : sheet.columnWidths())
            special[c] = true;
        for (const auto& [c, s] : sheet.columnStyles())
            special[c] = true;
        for (const auto& [c, on] : special) {
            // A column with a width but no style of its own takes the sheet's default style.
            const auto st = sheet.columnStyles().find(c);
            d.columns.push_back({c - 1, c - 1, sheet.columnWidth(c),
                                 styleOf(st != sheet.columnStyles().end() ? st->second : sheet.defaultStyle()),
                                 sheet.columnHidden(c)});
        }
        // A sheet-wide style also has to reach the columns after the last special one. The key
        // counts from 1 and the writer from 0, so a last special column of 5 makes this range
        // start at index 5, the sixth column.
        if (!(sheet.defaultStyle() == CellStyle()))
            d.columns.push_back({special.empty() ? 0 : special.rbegin()->first, MaxColumns - 1,
                                 sheet.defaultColumnWidth(), styleOf(sheet.defaultStyle()), false});
        for (const auto& [r, h] : sheet.rowHeightsBeyondStandard())
            d.rows.push_back({r - 1, h, -1, sheet.rowHidden(r)});
        for (const auto& [key, data] : sheet.cells()) {
            // Blank is the starting kind and remains for empty cells, empty texts and value kinds
            // not handled below, so their style is still written.
            DirectCell cell{key.first - 1, key.second - 1, DirectCell::Kind::Blank, {}, 0, styleOf(data.style), {}};
            // The formula is tested first, so a cell that has both a formula and a value goes out
            // as a formula.
            if (!data.formula.empty()) {
                cell.kind = DirectCell::Kind::Formula;
                // The raw writer takes A1 references, so an R1C1 formula is converted relative to
                // its own cell. The next statement drops the leading "=".
                cell.text = data.formulaStyle == ReferenceStyle::R1C1 ? R1C1ToA1(data.formula, key.first, key.second)
                                                                      : data.formula;
                cell.text.erase(0, 1);
            } else if (data.value.isText() && !data.value.text().empty()) {
                cell.kind = DirectCell::Kind::Text;
                cell.text = data.value.text();
                // Must follow the assignment of kind, because it may raise the cell from Text to
                // Rich.
                takeRuns(data, cell);
            } else if (data.value.kind() == Variant::Kind::Boolean) {
                cell.kind = DirectCell::Kind::Boolean;
                cell.number = data.value.toNumber();
            } else if (data.value.kind() == Variant::Kind::Integer || data.value.kind() == Variant::Kind::Double) {
                cell.kind = DirectCell::Kind::Number;
                cell.number = data.value.toNumber();
            }
            d.cells.push_back(cell);
        }
        d.merges = sheet.merges();
        for (const auto& [area, rule] : sheet.validations())
            d.lists.push_back({area, rule.formula1});
        for (const FormatCondition& c : sheet.formatConditions()) {
            // Conditions based on a formula are carried over; other types are passed by.
            if (c.type != xlExpression)
                continue;
            // A missing colour becomes -1 rather than 0, since 0 is black.
            const DirectCondition look{c.fill ? *c.fill : -1L, c.fontColor ? *c.fontColor : -1L,
                                       c.bold ? int(*c.bold) : -1, c.italic ? int(*c.italic) : -1};
            auto found = std::find(looks_.begin(), looks_.end(), look);
            // Inserting may move the vector's storage, so found is replaced by the iterator that
            // insert returns before the index is worked out from it.
            if (found == looks_.end())
                found = looks_.insert(looks_.end(), look);
            d.conditions.push_back({c.area, c.formulaA1().substr(1), static_cast<int>(found - looks_.begin())});
        }
        d.defaultRowHeight = sheet.defaultRowHeight();
        // The frozen cell counts from 1 and is the first one that scrolls: row 3 and column 2 give
        // 2 and 1, which freezes two rows and one column.
        if (const auto frozen = sheet.frozenAt()) {
            d.frozenRow = frozen->first - 1;
            d.frozenColumn = frozen->second - 1;
        }
        for (const auto& shape : sheet.shapes()) {
            if (shape->kind() != Shape::Kind::Picture)
                continue;
            // Shapes are placed in points and the writer's offsets are pixels, 4 for every 3
            // points: 72 points are 96 pixels.
            const long long left = std::llround(shape->Left() * 4.0 / 3.0);
            const long long top = std::llround(shape->Top() * 4.0 / 3.0);
            // Finds the last column that starts at or before the left edge. With columns starting
            // at pixels 0, 64 and 128, a picture at 100 lands in column 2 with an offset of 36.
            // The rows below work alike.
            int column = 1;
            while (sheet.columnLeftPixels(column + 1) <= left)
                ++column;
            int row = 1;
            while (sheet.rowTopPixels(row + 1) <= top)
                ++row;
            d.pictures.push_back({shape->pictureFile(), row - 1, column - 1,
                                  static_cast<int>(left - sheet.columnLeftPixels(column)),
                                  static_cast<int>(top - sheet.rowTopPixels(row)), 1.0, 1.0});
        }
        const PageSettings& p = sheet.pageSetup();
        // "&R" puts the text in the right-hand section. An empty text stays empty without the
        // code, so WriteSheet can skip the call.
        d.header = p.RightHeader().empty() ? "" : "&R" + p.RightHeader();
        d.footer = p.RightFooter().empty() ? "" : "&R" + EscapeHeaderText(p.RightFooter());
        d.landscape = p.Orientation() == xlLandscape;
        // Points to inches: a margin of 36 becomes 0.5.
        d.margins[0] = p.LeftMargin() / 72;
        d.margins[1] = p.RightMargin() / 72;
        d.margins[2] = p.TopMargin() / 72;
        d.margins[3] = p.BottomMargin() / 72;
        d.protect = sheet.ProtectContents();
        d.gridlinesOff = !sheet.displayGridlines();
        sheets_.push_back(std::move(d));
    }

    // Splits a text into stretches of equal font. In "Total: 5" with the first six characters
    // bold, the runs are "Total:" and " 5".
    void takeRuns(const CellData& data, DirectCell& cell)
    {
        // The fonts are compared with the text by UTF-16 unit, so the text is converted before
        // counting; a UTF-8 length would differ as soon as a letter is not ASCII. If the counts
        // disagree, the cell stays plain text.
        const std::u16string text = QString::fromStdString(data.value.text()).toStdU16String();
        if (data.characterFonts.size() != text.size())
            return;
        std::size_t start = 0;
        // Runs one past the last unit so that the final stretch is closed too; the test of i
        // against the size keeps the font lookup inside the vector.
        for (std::size_t i = 1; i <= text.size(); ++i) {
            if (i < text.size() && data.characterFonts[i] == data.characterFonts[start])
                continue;
            // A run takes its font from the characters and everything else from the default style.
            CellStyle font;
            font.font = data.characterFonts[start];
            cell.runs.push_back({styleOf(font), QString::fromStdU16String(text.substr(start, i - start)).toStdString()});
            start = i;
        }
        // The writer refuses a rich string of fewer than two pieces, so a text in a single font
        // stays Text and uses the cell's style.
        if (cell.runs.size() > 1)
            cell.kind = DirectCell::Kind::Rich;
    }

    // Runs parallel to styles_: entry i here is the project's form of entry i there, so both must
    // be added to together.
    std::vector<CellStyle> keys_;
    std::vector<DirectStyle> styles_;
    std::vector<DirectSheet> sheets_;
    std::vector<DirectCondition> looks_;
};

// ------------------------------------------------ the raw writer

lxw_format* MakeFormat(lxw_workbook* book, const DirectStyle& s)
{
    // The format belongs to the workbook, which frees it on closing. A new one is already Calibri
    // 11, so those values need no call.
    lxw_format* f = workbook_add_format(book);
    if (s.font != "Calibri")
        format_set_font_name(f, s.font.c_str());
    if (s.size != 11)
        format_set_font_size(f, s.size);
    if (s.color != LXW_COLOR_UNSET)
        format_set_font_color(f, s.color);
    if (s.bold)
        format_set_bold(f);
    if (s.italic)
        format_set_italic(f);
    if (s.underline)
        format_set_underline(f, s.underline);
    if (s.fill != LXW_COLOR_UNSET) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, s.fill);
    }
    if (s.borders[0])
        format_set_left(f, s.borders[0]);
    if (s.borders[1])
        format_set_top(f, s.borders[1]);
    if (s.borders[2])
        format_set_bottom(f, s.borders[2]);
    if (s.borders[3])
        format_set_right(f, s.borders[3]);
    if (s.align)
        format_set_align(f, s.align);
    // format_set_align keeps horizontal and vertical codes apart, so this second call leaves the
    // horizontal alignment in place.
    if (s.valign)
        format_set_align(f, s.valign);
    if (s.wrap)
        format_set_text_wrap(f);
    if (s.unlocked)
        format_set_unlocked(f);
    if (!s.numberFormat.empty())
        format_set_num_format(f, s.numberFormat.c_str());
    return f;
}

// The colours of a condition are still in the project's form and are converted here, whereas those
// of a DirectStyle were converted when the snapshot was taken.
lxw_format* MakeConditionFormat(lxw_workbook* book, const DirectCondition& c)
{
    lxw_format* f = workbook_add_format(book);
    if (c.fill >= 0) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, Color(c.fill));
    }
    if (c.fontColor >= 0)
        format_set_font_color(f, Color(c.fontColor));
    if (c.bold > 0)
        format_set_bold(f);
    if (c.italic > 0)
        format_set_italic(f);
    return f;
}

// Writes one sheet from the snapshot. Both format lists must have been made for the same book and
// in the order of the content's pools, since the indexes in the sheet refer to them.
void WriteSheet(lxw_workbook* book, const DirectSheet& s, const std::vector<lxw_format*>& formats,
                const std::vector<lxw_format*>& conditionFormats)
{
    lxw_worksheet* ws = workbook_add_worksheet(book, s.name.c_str());
    // 15 is the standard height, for which no call is needed.
    if (s.defaultRowHeight != 15)
        worksheet_set_default_row(ws, s.defaultRowHeight, LXW_FALSE);
    for (const auto& c : s.columns) {
        lxw_row_col_options options{};
        options.hidden = c.hidden;
        // A negative style means no format; otherwise the style is an index into formats.
        worksheet_set_column_opt(ws, static_cast<lxw_col_t>(c.first), static_cast<lxw_col_t>(c.last), c.width,
                                 c.style < 0 ? nullptr : formats[static_cast<std::size_t>(c.style)], &options);
    }
    for (const auto& r : s.rows) {
        lxw_row_col_options options{};
        options.hidden = r.hidden;
        worksheet_set_row_opt(ws, static_cast<lxw_row_t>(r.row), r.height, nullptr, &options);
    }
    // Merging comes before the cells because worksheet_merge_range writes its own text, here
    // empty, into the first cell. Done afterwards, it would wipe out the content of the merged
    // cells.
    for (const Area& m : s.merges)
        worksheet_merge_range(ws, static_cast<lxw_row_t>(m.row1 - 1), static_cast<lxw_col_t>(m.column1 - 1),
                              static_cast<lxw_row_t>(m.row2 - 1), static_cast<lxw_col_t>(m.column2 - 1), "", nullptr);
    for (const DirectCell& c : s.cells) {
        const auto r = static_cast<lxw_row_t>(c.row);
        const auto col = static_cast<lxw_col_t>(c.column);
        lxw_format* f = formats[static_cast<std::size_t>(c.style)];
        switch (c.kind) {
        case DirectCell::Kind::Blank: worksheet_write_blank(ws, r, col, f); break;
        case DirectCell::Kind::Text: worksheet_write_string(ws, r, col, c.text.c_str(), f); break;
        case DirectCell::Kind::Number: worksheet_write_number(ws, r, col, c.number, f); break;
        // Any number other than 0 counts as true, so it does not matter whether true was stored as
        // 1 or as -1.
        case DirectCell::Kind::Boolean: worksheet_write_boolean(ws, r, col, c.number != 0, f); break;
        // The empty text is the stored result of the formula; the raw writer calculates nothing
        // itself.
        case DirectCell::Kind::Formula: worksheet_write_formula_str(ws, r, col, c.text.c_str(), f, ""); break;
        case DirectCell::Kind::Rich: {
            // Sized at once, because the pointers collected below refer to its elements and would
            // dangle if the vector grew.
            std::vector<lxw_rich_string_tuple> tuples(c.runs.size());
            std::vector<lxw_rich_string_tuple*> pointers;
            for (std::size_t i = 0; i < c.runs.size(); ++i) {
                tuples[i].format = formats[static_cast<std::size_t>(c.runs[i].first)];
                tuples[i].string = const_cast<char*>(c.runs[i].second.c_str());
                pointers.push_back(&tuples[i]);
            }
            // The writer finds the end of the list by this null pointer.
            pointers.push_back(nullptr);
            worksheet_write_rich_string(ws, r, col, pointers.data(), f);
            break;
        }
        }
    }
    for (const auto& [area, list] : s.lists) {
        lxw_data_validation v{};
        // A copy, since the writer takes a pointer to modifiable characters and the quotes are
        // added here. It stays alive until the rule has been handed over.
        std::string formula = list;
        v.validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
        // A list without "=" is made of literal choices and needs quotes in formula form: Yes,No
        // becomes "Yes,No", while =$A$1:$A$3 is left as it is.
        if (formula.empty() || formula.front() != '=')
            formula = "\"" + formula + "\"";
        v.value_formula = formula.data();
        // With this type, a spreadsheet program informs the user about a value outside the list
        // but lets it be entered.
        v.error_type = LXW_VALIDATION_ERROR_TYPE_INFORMATION;
        worksheet_data_validation_range(ws, static_cast<lxw_row_t>(area.row1 - 1),
                                        static_cast<lxw_col_t>(area.column1 - 1), static_cast<lxw_row_t>(area.row2 - 1),
                                        static_cast<lxw_col_t>(area.column2 - 1), &v);
    }
    for (const DirectSheet::Condition& c : s.conditions) {
        lxw_conditional_format cf{};
        cf.type = LXW_CONDITIONAL_TYPE_FORMULA;
        // The pointer leads into the content, which outlives the call.
        cf.value_string = const_cast<char*>(c.formula.c_str());
        cf.format = conditionFormats[static_cast<std::size_t>(c.look)];
        worksheet_conditional_format_range(ws, static_cast<lxw_row_t>(c.area.row1 - 1),
                                           static_cast<lxw_col_t>(c.area.column1 - 1),
                                           static_cast<lxw_row_t>(c.area.row2 - 1),
                                           static_cast<lxw_col_t>(c.area.column2 - 1), &cf);
    }
    for (const DirectPicture& p : s.pictures) {
        lxw_image_options options{};
        // The offsets are counted from the corner of the cell given in the call, as take() worked
        // them out.
        options.x_offset = p.x;
        options.y_offset = p.y;
        options.x_scale = p.xScale;
        options.y_scale = p.yScale;
        worksheet_insert_image_opt(ws, static_cast<lxw_row_t>(p.row), static_cast<lxw_col_t>(p.column), p.file.c_str(),
                                   &options);
    }
    if (!s.header.empty())
        worksheet_set_header(ws, s.header.c_str());
    if (!s.footer.empty())
        worksheet_set_footer(ws, s.footer.c_str());
    if (s.landscape)
        worksheet_set_landscape(ws);
    worksheet_set_margins(ws, s.margins[0], s.margins[1], s.margins[2], s.margins[3]);
    if (s.gridlinesOff)
        worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
    if (s.frozenRow > 0 || s.frozenColumn > 0)
        worksheet_freeze_panes(ws, static_cast<lxw_row_t>(s.frozenRow), static_cast<lxw_col_t>(s.frozenColumn));
    // No password and the default options; cells whose format is unlocked can still be edited.
    if (s.protect)
        worksheet_protect(ws, nullptr, nullptr);
}

// Writes the whole content to path and tells whether that succeeded. The file at the same path is
// replaced on each call.
bool WriteDirect(const Content& content, const std::string& path)
{
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book)
        return false;
    // Formats cannot be shared between workbooks, so they are made anew on each call, and their
    // cost is part of the raw writer's time.
    std::vector<lxw_format*> formats;
    formats.reserve(content.styles().size());
    // Keeping the order of the pool makes a style index valid as a format index.
    for (const DirectStyle& s : content.styles())
        formats.push_back(MakeFormat(book, s));
    std::vector<lxw_format*> conditionFormats;
    for (const DirectCondition& c : content.conditionLooks())
        conditionFormats.push_back(MakeConditionFormat(book, c));
    for (const DirectSheet& s : content.sheets())
        WriteSheet(book, s, formats, conditionFormats);
    // Closing is what assembles and saves the file, and it frees the book with its formats, so
    // neither may be used afterwards.
    return workbook_close(book) == LXW_NO_ERROR;
}

// ------------------------------------------------ the pairs

using Clock = std::chrono::steady_clock;

// Processor time of the calling thread; work done in other threads or processes is not counted. A
// reading of 1 second and 500,000,000 nanoseconds gives 1.5.
double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times `project` and the raw writer on what its first workbook holds, in
// turns, and reports both and their ratio.
void RunPaired(benchmark::State& state, const std::function<std::unique_ptr<Workbook>()>& project)
{
    // Removed with its contents when the function returns, which takes the raw writer's file
    // along.
    QTemporaryDir folder;
    const std::string direct = folder.path().toStdString() + "/direct.xlsx";
    // This run supplies the content and is not timed, so it also absorbs what the project does
    // only on a first call.
    const std::unique_ptr<Workbook> first = project();
    if (!first) {
        state.SkipWithError("the project wrote no workbook");
        return;
    }
    const Content content(*first);
    double projectSeconds = 0;
    double directSeconds = 0;
    double projectCpu = 0;
    double directCpu = 0;
    for (auto _ : state) {
        // The two writers take turns within an iteration, so a slow spell of the machine tends to
        // hit both. The middle reading ends the first measurement and starts the second.
        const auto t0 = Clock::now();
        const double c0 = ThreadCpuSeconds();
        // The workbook is kept until the end of the iteration, so its destruction falls outside
        // both measured spans.
        const std::unique_ptr<Workbook> book = project();
        const auto t1 = Clock::now();
        const double c1 = ThreadCpuSeconds();
        const bool written = WriteDirect(content, direct);
        const auto t2 = Clock::now();
        const double c2 = ThreadCpuSeconds();
        // Checked after the last reading and before the sums, so a failed pair adds nothing to
        // them.
        if (!book || !written) {
            state.SkipWithError("a workbook was not written");
            return;
        }
        projectSeconds += std::chrono::duration<double>(t1 - t0).count();
        directSeconds += std::chrono::duration<double>(t2 - t1).count();
        projectCpu += c1 - c0;
        directCpu += c2 - c1;
    }
    // The sums are divided by the iterations: 0.5 seconds over 20 iterations are reported as 25
    // ms.
    const double n = static_cast<double>(state.iterations());
    state.counters["project_ms"] = projectSeconds * 1000 / n;
    state.counters["direct_ms"] = directSeconds * 1000 / n;
    // The ratio comes from the totals, not from an average of single ratios: 0.6 seconds against
    // 0.5 gives 1.2. A total of zero gives 0 instead of a division by zero.
    state.counters["ratio"] = directSeconds > 0 ? projectSeconds / directSeconds : 0;
    // the processor time of the two, which other programs' load on the
    // machine leaves alone
    state.counters["cpu_ratio"] = directCpu > 0 ? projectCpu / directCpu : 0;
}

// A logo as firms have them, in the program folder and found as the
// program finds it: a mark and the firm's name on white, 300 by 100 pixels.
void PutLogo()
{
    QImage logo(300, 100, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before drawing.
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(20, 60, 140));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(10, 10, 80, 80);
    // The pen was switched off for a disc without an outline and has to return here, since text is
    // drawn with the pen.
    painter.setPen(QColor(20, 60, 140));
    painter.setFont(QFont("DejaVu Sans", 22, QFont::Bold));
    painter.drawText(QRect(100, 20, 200, 60), Qt::AlignVCenter, "Ambervale");
    // Drawing must be finished before the image is saved.
    painter.end();
    const std::string file = ProgramFolder() + "/logo.jpg";
    logo.save(QString::fromStdString(file), "JPG", 90);
    // Needs a running program, because the path lies in its folder. The two globals are set
    // directly.
    PV::LogoFile = file;
    PV::LogoFound = true;
}

void BM_PairedReportCard(benchmark::State& state)
{
    BenchSupport::Program program(EditionPreset::Dunmere);
    BenchSupport::CardProfile(0, false);
    // The logo must be in place before RunPaired, whose first workbook decides whether the raw
    // writer gets a picture.
    if (state.range(0))
        PutLogo();
    RunPaired(state, [] { return ReportCards::mnuCreateReportCard_Click(); });
}
// Without and with the floating logo.
BENCHMARK(BM_PairedReportCard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PairedHRTimeWorksheet(benchmark::State& state)
{
    BenchSupport::Program program;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    if (state.range(0) == 0) {
        frmSurvey::instance().FillSample(Variant("Big"));
    } else {
        // Rows without an item name are left alone, so ticks land on real items.
        for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
            if (!PV::Qendraarray(row, 0).toString().empty())
                for (int column = 1; column <= 5; ++column)
                    PV::Qendraarray(row, column) = Variant(PV::Tick);
    }
    RunPaired(state, [] { return HRTimeWorksheet::Create(); });
}
// The big sample profile, and every item ticked in every column.
BENCHMARK(BM_PairedHRTimeWorksheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The value impact report of Business Protection on the big sample, ranked
// by weighted value, with and without the logo.
void BM_PairedImpactReport(benchmark::State& state)
{
    BenchSupport::Program program;
    BenchSupport::BigSampleWithProposals();
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    // Set ahead of the ranking and the reports, and put back to 0 at the end because the variable
    // is global and would carry over into later benchmarks.
    PV::CreateImpactSheets = 2;
    RankingTaskList::RankTaskList(false);
    if (state.range(0))
        PutLogo();
    const auto& objective = ValueImpactReports::Objectives().at(0);
    RunPaired(state, [&] {
        // The count is read through its pointer on every run, so the report gets the value current
        // at that moment.
        return ValueImpactReports::HRvalueReportGenerator(objective.title, *objective.count, objective.column,
                                                          objective.fileName);
    });
    PV::CreateImpactSheets = 0;
}
BENCHMARK(BM_PairedImpactReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PairedTaskSheet(benchmark::State& state)
{
    BenchSupport::Program program;
    frmSurvey::instance().FillSample("Big");
    RunPaired(state, [] { return TaskSheets::mnuCurrentAndNewStuff_Click(); });
}
BENCHMARK(BM_PairedTaskSheet)->Unit(benchmark::kMillisecond);

void BM_PairedOfferingList(benchmark::State& state)
{
    BenchSupport::Program program;
    frmSurvey::instance().FillSample("Big");
    RunPaired(state, [] { return OfferingLists::mnuWhatWeDoFunctionally_Click(); });
}
BENCHMARK(BM_PairedOfferingList)->Unit(benchmark::kMillisecond);

// The pyramid and the matrix of the big sample.
void BM_PairedIllustration(benchmark::State& state)
{
    BenchSupport::Program program;
    frmSurvey::instance().FillSample("Big");
    // The same preparation as RunSheet in bench/IllustrationBench.cpp, here for the default
    // edition.
    PV::NumberItems(PV::LastProfileRow);
    PV::CountItemsPerImpactArea();
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    if (state.range(0))
        RunPaired(state, [] { return ValueIllustrations::CreateHRValueMatrix(); });
    else
        RunPaired(state, [] { return ValueIllustrations::CreateHRValuePyramid(); });
    state.SetLabel(state.range(0) ? "matrix" : "pyramid");
}
BENCHMARK(BM_PairedIllustration)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PairedCompletedSurvey(benchmark::State& state)
{
    BenchSupport::Program program;
    frmSurvey::instance().FillSample("Big");
    RunPaired(state, [] { return SurveyWorkbook::CreateCompletedSurvey(); });
}
BENCHMARK(BM_PairedCompletedSurvey)->Unit(benchmark::kMillisecond);

void BM_PairedServiceHoursEstimate(benchmark::State& state)
{
    BenchSupport::Program program;
    BenchSupport::BigSampleWithProposals();
    RunPaired(state, [] { return ServiceHoursEstimates::mnuServiceHoursEstimate_Click(); });
}
BENCHMARK(BM_PairedServiceHoursEstimate)->Unit(benchmark::kMillisecond);

// Measures the workbook layer without a generator: no program, profile or form is set up, and the
// workbook is built and saved straight to a temporary folder.
void BM_PairedStyledSheet(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/project.xlsx";
    // The return type is spelled out because the lambda returns nullptr in one place and a
    // workbook in the other.
    RunPaired(state, [&]() -> std::unique_ptr<Workbook> {
        auto book = std::make_unique<Workbook>();
        BenchSupport::BuildStyledSheet(*book);
        // A failed save returns null, which RunPaired turns into an error instead of a timing.
        if (!SaveWorkbook(*book, path).ok)
            return nullptr;
        return book;
    });
}
BENCHMARK(BM_PairedStyledSheet)->Unit(benchmark::kMillisecond);

}  // namespace
