/*
 * Turns an in-memory Workbook into an .xlsx package with the xlsxwriter library, and replaces the
 * target file only once the finished package has passed its check. SaveWorkbook calls SaveOnce,
 * which opens a temporary file for the target, lets a Builder fill it sheet by sheet, then adds
 * what the library does not write itself: header pictures of chart sheets, shapes and symbol font
 * marks. WorkFolders chooses where temporary parts go and is shared by the Builders of one
 * attempt. The model counts rows and columns from 1 and the library from 0, hence the many "- 1"
 * conversions.
 */
#include "platform/spreadsheet/XlsxWriter.h"

#include "platform/files/ErrorWords.h"
#include "platform/files/FolderCannotTakeData.h"
#include "platform/files/TemporaryBeside.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/spreadsheet/PackageCheck.h"
#include "platform/spreadsheet/PackageStream.h"
#include "platform/spreadsheet/PictureCache.h"
#include "platform/spreadsheet/ShapeDrawing.h"
#include "platform/spreadsheet/XlsxPackage.h"
#include "platform/spreadsheet/XmlText.h"

#include <QImage>
#include <QString>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

namespace Spreadsheet {
namespace {

// Counted in UTF-16 units, as writeCell cuts through a QString.
constexpr std::size_t MaxCellText = 32767;
// Applies to the whole composed header, so the section codes "&L", "&C" and "&R" use up part of
// it.
constexpr std::size_t MaxHeaderCharacters = 255;

// The model keeps red in the lowest byte and the writer in the highest, so the outer bytes change
// places and green stays: 0x112233 becomes 0x332211. Bits above the lowest 24 are dropped first.
lxw_color_t ToLxwColor(long color)
{
    const unsigned long n = static_cast<unsigned long>(color) & 0xFFFFFFul;
    const lxw_color_t rgb = static_cast<lxw_color_t>(((n & 0xFF) << 16) | (n & 0xFF00) | ((n >> 16) & 0xFF));
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;  // 0 means "unset" to the writer
}

// Maps a pair of line style and weight onto the writer's single border code. LXW_BORDER_NONE is 0,
// which newFormat relies on to skip both the style and the colour of an invisible side.
uint8_t BorderStyle(const CellBorder& b)
{
    if (!b.visible())
        return LXW_BORDER_NONE;
    const bool heavy = b.weight == xlMedium || b.weight == 3 || b.weight == xlThick;
    switch (b.lineStyle) {
    case xlContinuous:
        if (b.weight == xlHairline)
            return LXW_BORDER_HAIR;
        // Tested before the heavy case, because a thick weight also counts as heavy and would
        // otherwise come out as medium.
        if (b.weight == xlThick)
            return LXW_BORDER_THICK;
        return heavy ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN;
    // Dotted lines have no medium form in the format, so a heavy weight makes no difference here
    // or for double and slanted lines.
    case xlDot: return b.weight == xlHairline ? LXW_BORDER_HAIR : LXW_BORDER_DOTTED;
    case xlDouble: return LXW_BORDER_DOUBLE;
    case xlDashDot: return heavy ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case xlDashDotDot: return heavy ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case xlSlantDashDot: return LXW_BORDER_SLANT_DASH_DOT;
    default:
        // xlDash, and any other code (the value matrix passes 2), draw dashed
        return heavy ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    }
}

// Accepts both the small numeric codes and the named constants for left, centre and right. Any
// other value gives LXW_ALIGN_NONE, which is 0, so newFormat leaves the alignment unset.
uint8_t HorizontalCode(int code)
{
    switch (code) {
    case 2:
    case xlLeft: return LXW_ALIGN_LEFT;
    case 3:
    case xlCenter: return LXW_ALIGN_CENTER;
    case 4:
    case xlRight: return LXW_ALIGN_RIGHT;
    case xlFill: return LXW_ALIGN_FILL;
    case xlJustify: return LXW_ALIGN_JUSTIFY;
    case xlCenterAcrossSelection: return LXW_ALIGN_CENTER_ACROSS;
    case xlDistributed: return LXW_ALIGN_DISTRIBUTED;
    default: return LXW_ALIGN_NONE;
    }
}

// The small codes mean something else here than in HorizontalCode: 2 is left there and centre
// here. The two functions must therefore not be swapped or merged.
uint8_t VerticalCode(int code)
{
    switch (code) {
    case 1:
    case xlTop: return LXW_ALIGN_VERTICAL_TOP;
    case 2:
    case xlCenter: return LXW_ALIGN_VERTICAL_CENTER;
    case xlJustify: return LXW_ALIGN_VERTICAL_JUSTIFY;
    case xlDistributed: return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    default: return LXW_ALIGN_NONE;  // bottom, the default
    }
}

// An unknown code counts as no underline. LXW_UNDERLINE_NONE is 0, so ApplyFont can test the
// result directly.
uint8_t UnderlineCode(int code)
{
    switch (code) {
    case xlUnderlineStyleSingle: return LXW_UNDERLINE_SINGLE;
    case xlUnderlineStyleDouble: return LXW_UNDERLINE_DOUBLE;
    case xlUnderlineStyleSingleAccounting: return LXW_UNDERLINE_SINGLE_ACCOUNTING;
    case xlUnderlineStyleDoubleAccounting: return LXW_UNDERLINE_DOUBLE_ACCOUNTING;
    default: return LXW_UNDERLINE_NONE;
    }
}

// Sets only what differs from the writer's own default font, Calibri 11, and leaves a fresh format
// otherwise alone. Cell formats and the run formats of rich text both pass through here, so a new
// font property belongs here to reach both.
void ApplyFont(lxw_format* f, const CellFont& font)
{
    if (font.name != "Calibri")
        format_set_font_name(f, font.name.c_str());
    // as the spreadsheet application writes them: other programs then map
    // the letters onto the font's symbols (Wingdings "ü" a check mark)
    if (IsSymbolFont(font.name))
        format_set_font_charset(f, 2);  // this writer version leaves it out: PackageStream adds it
    if (font.size != 11)
        format_set_font_size(f, font.size);
    if (font.color)
        format_set_font_color(f, ToLxwColor(*font.color));
    if (font.bold)
        format_set_bold(f);
    if (font.italic)
        format_set_italic(f);
    if (font.strikethrough)
        format_set_font_strikeout(f);
    if (const uint8_t u = UnderlineCode(font.underline))
        format_set_underline(f, u);
}

// Header and footer codes: "&" followed by one of these letters.
bool IsHeaderCodeLetter(char c)
{
    // strchr also finds the terminating zero of its string, so a zero character has to be ruled
    // out separately.
    return std::strchr("PNDTFAZGBIUESXYLCRHOKpndtfazgbiuesxylcrhok", c) != nullptr && c != '\0';
}

// Removes the picture codes ("&G") of a section that has no picture.
std::string WithoutPictureCode(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            // A doubled ampersand is a literal one and is copied as a pair. Without this step the
            // second half of "&&G" would be read as a picture code: "&&G &G" has to become "&&G ",
            // with the literal kept.
            if (text[i + 1] == '&') {
                out += "&&";
                ++i;
                continue;
            }
            if (text[i + 1] == 'G' || text[i + 1] == 'g') {
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Where the first picture code ("&G") of a text ends, or npos.
std::size_t PictureCodeEnd(const std::string& text)
{
    // Steps over "&&" as a pair, so a literal ampersand before a G does not count. In "A&&G&G" the
    // pair covers positions 1 and 2, the code starts at 4, and the result is 6.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        if (text[i + 1] == 'G' || text[i + 1] == 'g')
            return i + 2;
    }
    return std::string::npos;
}

bool HasPictureCode(const std::string& text)
{
    return PictureCodeEnd(text) != std::string::npos;
}

// Keeps the first picture code of a section: a section shows one picture.
std::string WithOnePictureCode(const std::string& text)
{
    // Splits just behind the first code and strips the rest, so "&G a &G" becomes "&G a ". A text
    // without a code is returned unchanged.
    const std::size_t cut = PictureCodeEnd(text);
    if (cut == std::string::npos)
        return text;
    return text.substr(0, cut) + WithoutPictureCode(text.substr(cut));
}

// The writer library counts every "&G" as a picture, a literal "&&G"
// included, and fails on a miscount; an invisible zero-width space after
// such a literal ampersand keeps it from counting.
std::string ProtectLiteralAmpersands(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] != '&' || i + 1 >= text.size())
            continue;
        // The character after an ampersand is copied together with it, so it is not taken for the
        // start of another code. In "&&&G" the first two form a literal and the "&G" that follows
        // stays a real picture code.
        out += text[++i];
        if (text[i] == '&' && i + 1 < text.size() && std::strchr("Gg[", text[i + 1]))
            out += "\u200b";
    }
    return out;
}

// Which sections (left, centre, right) of a composed header hold a picture code.
std::array<bool, 3> PictureSections(const std::string& text)
{
    // Indexed like the sections and file names in headerText: 0 left, 1 centre, 2 right.
    std::array<bool, 3> found{};
    std::size_t section = 1;  // text before any section code is centred
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        // Consuming the second character here also disposes of "&&": its second ampersand can't
        // begin a code.
        const char next = text[++i];
        if (next == 'L')
            section = 0;
        else if (next == 'C')
            section = 1;
        else if (next == 'R')
            section = 2;
        else if (next == 'G' || next == 'g')
            found[section] = true;
        else if (next == '"') {
            // A quoted font name is skipped whole, so nothing inside it is read as a code. With no
            // closing quote the scan ends.
            const std::size_t close = text.find('"', i + 1);
            i = close == std::string::npos ? text.size() : close;
        }
    }
    return found;
}

// Cuts a header text to the file format's limit of 255 characters without
// splitting a character or a code.
std::string LimitHeader(const std::string& text)
{
    // Walks the bytes but counts characters: UTF-8 continuation bytes (binary 10xxxxxx) are passed
    // over, so a two-byte "é" counts once. The loop stops at the first byte of the 256th
    // character, which makes the cut fall between characters.
    std::size_t count = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            continue;
        if (count == MaxHeaderCharacters)
            break;
        ++count;
    }
    if (end >= text.size())
        return text;
    const std::string cut = text.substr(0, end);
    // Marks the end of the last complete piece, either a plain byte or a whole code. When the cut
    // leaves a lone "&" or an unclosed font name at the end, the loop breaks and everything after
    // this mark is dropped.
    std::size_t safe = 0;
    std::size_t j = 0;
    while (j < cut.size()) {
        if (cut[j] != '&') {
            safe = ++j;
            continue;
        }
        if (j + 1 >= cut.size())
            break;
        if (cut[j + 1] == '"') {
            const std::size_t close = cut.find('"', j + 2);
            if (close == std::string::npos)
                break;
            j = close + 1;
        } else {
            j += 2;
        }
        safe = j;
    }
    return cut.substr(0, safe);
}

// Keeps the standard error stream away from the terminal while it lives.
class StandardErrorHeld {
public:
    // Redirects the descriptor itself, so it also catches what a C library prints, and does so for
    // the whole process while the object lives. The stream is flushed first so that text already
    // buffered still reaches its old destination.
    StandardErrorHeld()
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when the old stream could be saved, since otherwise it could not be
        // brought back. If either call failed, errors simply stay visible.
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        // The standard error descriptor now holds its own reference to the null device, so this
        // one is no longer needed.
        if (null >= 0)
            ::close(null);
    }
    // Flushes before switching back, so that buffered messages still go to the null device rather
    // than appear on the terminal after all.
    ~StandardErrorHeld()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    // A copy would restore and close the same saved descriptor a second time.
    StandardErrorHeld(const StandardErrorHeld&) = delete;
    StandardErrorHeld& operator=(const StandardErrorHeld&) = delete;

private:
    int saved_ = -1;
};

// Why writing the file failed, in the user's words: a failure of the file or
// its packing names the system's cause ("The disk is full."), where known.
std::string CloseFailureReason(lxw_error error, int cause)
{
    // Only for failures of the file or its packing is errno worth showing. The other codes are
    // described with the library's own text.
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return cause != 0 ? Files::FileErrorReason(cause) : "The workbook could not be written to the disk.";
    default: return std::string("The workbook could not be written (") + lxw_strerror(error) + ").";
    }
}

// Where a save's own temporary files go. The writer library removes its
// files as it makes them, so once a work folder could be made in the
// temporary folder, later saves give the writer that folder itself and make
// no folder of their own; pictures prepared for headers get a work folder
// when the first is prepared. Where no folder can be made in the temporary
// folder, a hidden one beside the target takes everything.
class WorkFolders {
public:
    // Settles the writer's folder at once. A temporary folder proven by an earlier save is used
    // directly if it still exists; otherwise a work folder is made. When that fails too, the
    // writer's folder stays empty, which SaveOnce treats as a failure.
    explicit WorkFolders(const std::string& target) : target_(target), base_(Files::TemporaryFolderBase())
    {
        std::error_code ec;
        if (!base_.empty() && Proven().count(base_) && std::filesystem::is_directory(base_, ec))
            writer_ = base_;
        else if (const std::string* made = folder())
            writer_ = *made;
    }

    // The folder for the writer's files; empty when none could be made.
    const std::string& forWriter() const { return writer_; }
    // True only when the writer works in the temporary folder itself, not in a work folder inside
    // it. SaveOnce retries on this condition, and since distrust() ends it, the retry happens
    // once.
    bool writerInBase() const { return !writer_.empty() && writer_ == base_; }
    // The temporary folder the work folders are made in; empty when there is none.
    const std::string& base() const { return base_; }
    // A save whose writer could not make its files in the temporary folder
    // itself makes a work folder after all.
    void distrust()
    {
        // The folder has to be forgotten before folder() runs, because folder() may prove it
        // afresh by making a work folder in it. If pictures already led to a work folder, that
        // same one is reused.
        Proven().erase(base_);
        const std::string* made = folder();
        writer_ = made ? *made : std::string();
    }
    // The folder for prepared pictures, made when first asked; empty when
    // none can be made.
    std::string forPictures()
    {
        const std::string* made = folder();
        return made ? *made : std::string();
    }

private:
    // Shared by every save in the process, so what one save learns spares the later ones a folder
    // of their own.
    static std::set<std::string>& Proven()
    {
        static std::set<std::string> folders;
        return folders;
    }

    // Makes the work folder on the first call and returns the same one afterwards. A failure is
    // remembered as well: made_ is set and path_ stays empty, so later calls return null without
    // another try.
    const std::string* folder()
    {
        if (!made_) {
            if (!base_.empty())
                work_.emplace(base_ + "/hrprofile-xlsx-XXXXXX");
            if (work_ && work_->isValid()) {
                Proven().insert(base_);
            } else {
                // beside the target; a bare file name is in the current folder, never at the root
                std::string beside = std::filesystem::path(target_).parent_path().string();
                // Replaces the folder that could not be made in the temporary folder. For a target
                // of "report.xlsx" the parent path is empty and "." stands in; without that the
                // path would start with "/".
                work_.emplace((beside.empty() ? std::string(".") : beside) + "/.hrprofile-xlsx-XXXXXX");
            }
            made_ = true;
            path_ = work_->path();
        }
        return path_.empty() ? nullptr : &path_;
    }

    std::string target_;
    std::string base_;
    std::string writer_;
    // Set after the first try whether it succeeded or not; path_ tells which.
    bool made_ = false;
    std::optional<TemporaryFolder> work_;
    std::string path_;
};

// Translates one Workbook into one run of the writer library. Each instance builds one file:
// formats, counters and the library's workbook belong to that run, so a retry needs a new Builder.
// The WorkFolders object must outlive it, because prepared pictures lie there until the package is
// finished.
class Builder {
public:
    Builder(const Workbook& workbook, WorkFolders& folders) : workbook_(workbook), folders_(folders) {}

    // The writer library's code of the last failure.
    lxw_error failure() const { return failure_; }

    // Returns the reason of a failure, or the empty text.
    // Whether a style of the saved workbook has a symbol font.
    bool usesSymbolFonts() const { return symbolFonts_; }

    // Fills the two lists with what must be added to the package afterwards, and expects them
    // empty. The library collects the content in memory and writes the package in workbook_close,
    // so most failures show up only there.
    std::string build(const std::string& path, std::vector<ChartHeaderPictures>& chartPictures,
                      std::vector<SheetShapes>& shapes)
    {
        lxw_workbook_options options{};
        // Keeps all cells in memory, so they may be written in any order. addWorksheet depends on
        // that: it writes merged ranges first and goes back over their cells later.
        options.constant_memory = LXW_FALSE;
        options.tmpdir = const_cast<char*>(folders_.forWriter().c_str());
        book_ = workbook_new_opt(path.c_str(), &options);
        if (!book_)
            return "The workbook could not be created.";
        for (const auto& sheet : workbook_.sheets()) {
            if (sheet->IsChart())
                addChart(static_cast<const ChartSheet&>(*sheet), chartPictures);
            else
                addWorksheet(static_cast<const Worksheet&>(*sheet), shapes);
        }
        // Cleared so that an error left by some earlier call is not reported as the cause of this
        // failure.
        errno = 0;
        lxw_error error = LXW_NO_ERROR;
        int cause = 0;
        {
            // The writer tells its failures on the standard error stream;
            // the save reports them in the user's words instead.
            const StandardErrorHeld quiet;
            error = workbook_close(book_);
            // Read inside the block, because restoring the standard error stream makes system
            // calls that could change errno.
            cause = errno;
        }
        // The library frees the workbook on closing even when that fails, so the destructor must
        // not close it again.
        book_ = nullptr;
        failure_ = error;
        if (error != LXW_NO_ERROR)
            return CloseFailureReason(error, cause);
        return {};
    }

    // Reached with an open workbook when adding a sheet threw an exception. Closing is how the
    // library's memory is released; the file it writes on the way is SaveOnce's temporary one,
    // which is then not committed.
    ~Builder()
    {
        if (book_)
            workbook_close(book_);
    }

private:
    // Returns one shared writer format per distinct style. The four latest styles are compared
    // first, then the map is asked. A style enters the ring only after a miss there, so the ring
    // holds no duplicates, and cells alternating between two styles are hashed once each.
    lxw_format* format(const CellStyle& s)
    {
        // Neighbouring cells mostly share their style, or take turns with
        // a few: the last styles looked up are compared before hashing.
        for (const Recent& r : recent_)
            if (r.style && *r.style == s)
                return r.format;
        const auto found = formats_.try_emplace(s, nullptr).first;
        if (!found->second)
            found->second = newFormat(s);
        recent_[nextRecent_] = {&found->first, found->second};
        // Runs 0, 1, 2, 3 and back to 0, so the oldest entry is replaced, not the least used one.
        nextRecent_ = (nextRecent_ + 1) % recent_.size();
        return found->second;
    }

    // Called by format() once per distinct style. Values equal to the writer's defaults are left
    // unset, and the format belongs to the workbook, which frees it on closing.
    lxw_format* newFormat(const CellStyle& s)
    {
        lxw_format* f = workbook_add_format(book_);
        ApplyFont(f, s.font);
        symbolFonts_ = symbolFonts_ || IsSymbolFont(s.font.name);
        if (s.fill) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, ToLxwColor(*s.fill));
        }
        // in the order of BorderSide
        static const struct {
            void (*style)(lxw_format*, uint8_t);
            void (*color)(lxw_format*, lxw_color_t);
        } sides[4] = {{format_set_left, format_set_left_color},
                      {format_set_top, format_set_top_color},
                      {format_set_bottom, format_set_bottom_color},
                      {format_set_right, format_set_right_color}};
        // Pairs s.borders[i] with sides[i] by position alone, so the table above must follow any
        // change in the order of BorderSide. A colour is set only for a side that has a line.
        for (std::size_t i = 0; i < 4; ++i) {
            const CellBorder& border = s.borders[i];
            if (const uint8_t b = BorderStyle(border)) {
                sides[i].style(f, b);
                if (border.color)
                    sides[i].color(f, ToLxwColor(*border.color));
            }
        }
        if (const uint8_t h = HorizontalCode(s.horizontalAlignment))
            format_set_align(f, h);
        if (const uint8_t v = VerticalCode(s.verticalAlignment))
            format_set_align(f, v);
        if (s.wrapText)
            format_set_text_wrap(f);
        if (s.indentLevel > 0)
            format_set_indent(f, static_cast<uint8_t>(s.indentLevel));
        // 270 is the writer's special code for letters stacked from top to bottom, not an angle.
        // Other values are passed on as degrees.
        if (s.orientation == xlVertical)
            format_set_rotation(f, 270);
        else if (s.orientation != 0)
            format_set_rotation(f, static_cast<int16_t>(s.orientation));
        if (s.numberFormat != "General")
            format_set_num_format(f, s.numberFormat.c_str());
        // Cells are locked by default in the format, so only the exception is recorded. It takes
        // effect once the sheet is protected.
        if (!s.locked)
            format_set_unlocked(f);
        return f;
    }

    // Formats for the runs of a rich text carry a font and nothing else; the fill, borders and
    // alignment come from the cell's own format. A new key yields a null pointer, which is filled
    // in through the reference.
    lxw_format* fontFormat(const CellFont& font)
    {
        lxw_format*& f = fontFormats_[font];
        if (!f) {
            f = workbook_add_format(book_);
            ApplyFont(f, font);
            symbolFonts_ = symbolFonts_ || IsSymbolFont(font.name);
        }
        return f;
    }

    // Shares one format among conditions that look alike. Bold switched off has the key 0 and bold
    // left alone has -1, so these two get separate entries although neither sets bold.
    lxw_format* conditionFormat(const FormatCondition& c)
    {
        const ConditionLook look{c.fill ? *c.fill : -1L, c.fontColor ? *c.fontColor : -1L, c.bold ? int(*c.bold) : -1,
                                 c.italic ? int(*c.italic) : -1};
        if (auto it = conditionFormats_.find(look); it != conditionFormats_.end())
            return it->second;
        lxw_format* f = workbook_add_format(book_);
        if (c.fill) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, ToLxwColor(*c.fill));
        }
        if (c.fontColor)
            format_set_font_color(f, ToLxwColor(*c.fontColor));
        if (c.bold && *c.bold)
            format_set_bold(f);
        if (c.italic && *c.italic)
            format_set_italic(f);
        conditionFormats_.emplace(look, f);
        return f;
    }

    // The picture prepared for a header or footer section, or nothing.
    std::string preparePicture(const HeaderFooterPicture& picture)
    {
        if (picture.filename.empty())
            return {};
        // The picture is stored as a PNG with brightness and contrast already applied. Each
        // failure on the way returns an empty name, which headerText answers by removing the
        // picture code, so a bad picture does not stop the save.
        const PreparedPicture prepared = PreparePicture(picture.filename, picture.brightness, picture.contrast);
        if (!prepared.bytes)
            return {};  // a missing or unreadable picture leaves the header empty
        const std::string folder = folders_.forPictures();
        if (folder.empty())
            return {};
        // The counter keeps names apart within one Builder. A Builder made for a retry starts at 1
        // again and overwrites the files of the failed run.
        const std::string file = folder + "/picture" + std::to_string(++pictureCount_) + ".png";
        std::ofstream out(file, std::ios::binary);
        out.write(prepared.bytes->data(), static_cast<std::streamsize>(prepared.bytes->size()));
        // Flushing brings a failed write to light now, for instance on a full disk, before the
        // name of an incomplete picture is passed on.
        if (!out.flush())
            return {};
        return file;
    }

    // Builds the header (or footer) text and the picture files of its sections.
    std::string headerText(const std::array<std::string, 3>& sections,
                           const std::array<HeaderFooterPicture, 3>& pictures, std::array<std::string, 3>& files)
    {
        static const char* codes[3] = {"&L", "&C", "&R"};
        std::string text;
        for (std::size_t i = 0; i < 3; ++i) {
            // Order matters here. Escaping first settles which ampersands are codes, then surplus
            // picture codes go, and only then is a picture prepared. Codes and files must agree in
            // number, as the writer refuses a header where they differ.
            std::string section = WithOnePictureCode(EscapeHeaderText(sections[i]));
            files[i].clear();
            if (HasPictureCode(section)) {
                files[i] = preparePicture(pictures[i]);
                if (files[i].empty())
                    section = WithoutPictureCode(section);
            }
            // Empty sections are left out with their code. The protection against miscounting
            // comes last, so the picture code tests above see the text without the added spaces.
            if (!section.empty())
                text += codes[i] + ProtectLiteralAmpersands(section);
        }
        // The limit holds for the three sections together, so a long left section can push out the
        // others. That is why the files are compared with the text again after the cut.
        const std::string limited = LimitHeader(text);
        // a picture whose code fell off the end goes with it
        const std::array<bool, 3> coded = PictureSections(limited);
        for (std::size_t i = 0; i < 3; ++i)
            if (!coded[i])
                files[i].clear();
        return limited;
    }

    // The options only point into the strings of the files array, so the array must stay alive and
    // unchanged until the header or footer has been set. A null pointer stands for a section
    // without a picture.
    static void fillOptions(lxw_header_footer_options& options, std::array<std::string, 3>& files, double margin)
    {
        options.margin = margin;
        options.image_left = files[0].empty() ? nullptr : files[0].data();
        options.image_center = files[1].empty() ? nullptr : files[1].data();
        options.image_right = files[2].empty() ? nullptr : files[2].data();
    }

    // Applies the page settings of a worksheet; addChart does the same for chart sheets with the
    // smaller set the library offers there. Margins are in points and the writer wants inches, so
    // 36 becomes 0.5.
    void pageSetup(lxw_worksheet* ws, const PageSettings& p)
    {
        if (p.Orientation() == xlLandscape)
            worksheet_set_landscape(ws);
        else
            worksheet_set_portrait(ws);
        worksheet_set_margins(ws, p.LeftMargin() / 72.0, p.RightMargin() / 72.0, p.TopMargin() / 72.0,
                              p.BottomMargin() / 72.0);
        std::array<std::string, 3> headerFiles;
        std::array<std::string, 3> footerFiles;
        std::string header = headerText(p.headers(), p.headerPictures(), headerFiles);
        std::string footer = headerText(p.footers(), p.footerPictures(), footerFiles);
        lxw_header_footer_options ho{};
        // The writer takes a margin of 0 as not given and uses its default instead, so a zero
        // margin is passed as a tiny positive one.
        fillOptions(ho, headerFiles, std::max(p.HeaderMargin() / 72.0, 0.0001));
        lxw_header_footer_options fo{};
        fillOptions(fo, footerFiles, std::max(p.FooterMargin() / 72.0, 0.0001));
        worksheet_set_header_opt(ws, XmlAllowed(header).c_str(), &ho);
        worksheet_set_footer_opt(ws, XmlAllowed(footer).c_str(), &fo);
        // A fixed scale and fitting to pages exclude each other: without a zoom the page counts
        // apply. The scale is held to the 10 to 400 percent the format allows. A page count of 0
        // means as many pages as needed, and negative counts are treated as 0.
        if (p.Zoom())
            worksheet_set_print_scale(ws, static_cast<uint16_t>(std::clamp(*p.Zoom(), 10, 400)));
        else
            worksheet_fit_to_pages(ws, static_cast<uint16_t>(std::max(p.FitToPagesWide(), 0)),
                                   static_cast<uint16_t>(std::max(p.FitToPagesTall(), 0)));
        if (p.CenterHorizontally())
            worksheet_center_horizontally(ws);
        if (p.CenterVertically())
            worksheet_center_vertically(ws);
        // Only a range of entire rows can be repeated, so anything else is ignored. "$1:$3" is
        // passed on as rows 0 to 2.
        if (const auto rows = ParseA1Area(p.PrintTitleRows()); rows && rows->wholeRows())
            worksheet_repeat_rows(ws, static_cast<lxw_row_t>(rows->row1 - 1), static_cast<lxw_row_t>(rows->row2 - 1));
        if (const auto columns = ParseA1Area(p.PrintTitleColumns()); columns && columns->wholeColumns())
            worksheet_repeat_columns(ws, static_cast<lxw_col_t>(columns->column1 - 1),
                                     static_cast<lxw_col_t>(columns->column2 - 1));
        if (const auto area = ParseA1Area(p.PrintArea()))
            worksheet_print_area(ws, static_cast<lxw_row_t>(area->row1 - 1), static_cast<lxw_col_t>(area->column1 - 1),
                                 static_cast<lxw_row_t>(area->row2 - 1), static_cast<lxw_col_t>(area->column2 - 1));
    }

    // Writes one worksheet in a fixed order: columns and rows, merged ranges, cells, then
    // everything laid over them. Shapes are only collected, for SaveOnce to add to the finished
    // package.
    void addWorksheet(const Worksheet& sheet, std::vector<SheetShapes>& shapes)
    {
        lxw_worksheet* ws = workbook_add_worksheet(book_, XmlAllowed(sheet.Name()).c_str());
        // Thrown rather than returned. The destructor releases the workbook and SaveOnce turns the
        // text into the reason of the failed save.
        if (!ws)
            throw std::runtime_error("The sheet \"" + sheet.Name() + "\" could not be added.");
        ++worksheetCount_;

        writeColumns(ws, sheet);
        writeRows(ws, sheet);

        // The merge comes before the cells because it writes an empty text into its first cell and
        // blanks into the others; writeCell then puts the real contents over them. Done the other
        // way round, merged cells would lose their values.
        for (const Area& m : sheet.merges()) {
            worksheet_merge_range(ws, static_cast<lxw_row_t>(m.row1 - 1), static_cast<lxw_col_t>(m.column1 - 1),
                                  static_cast<lxw_row_t>(m.row2 - 1), static_cast<lxw_col_t>(m.column2 - 1), "",
                                  format(sheet.styleAt(m.row1, m.column1)));
            // Gives every cell without data its own style, so that borders along the edge of the
            // merge survive. Very large ranges are left out: a single merged column of 1,048,576
            // rows would otherwise create as many blank cells.
            if (m.cellCount() <= 100000)
                for (int r = m.row1; r <= m.row2; ++r)
                    for (int c = m.column1; c <= m.column2; ++c)
                        if (!sheet.cellAt(r, c))
                            worksheet_write_blank(ws, static_cast<lxw_row_t>(r - 1), static_cast<lxw_col_t>(c - 1),
                                                  format(sheet.styleAt(r, c)));
        }
        for (const auto& [key, data] : sheet.cells())
            writeCell(ws, key.first, key.second, data);

        writeValidations(ws, sheet);
        for (const FormatCondition& c : sheet.formatConditions()) {
            if (c.type != xlExpression)
                continue;  // only formula conditions are offered
            std::string formula = c.formulaA1();
            // The file format stores formulas without the leading equals sign.
            if (!formula.empty() && formula.front() == '=')
                formula.erase(0, 1);
            lxw_conditional_format cf{};
            cf.type = LXW_CONDITIONAL_TYPE_FORMULA;
            cf.value_string = formula.data();
            cf.format = conditionFormat(c);
            worksheet_conditional_format_range(ws, static_cast<lxw_row_t>(c.area.row1 - 1),
                                               static_cast<lxw_col_t>(c.area.column1 - 1),
                                               static_cast<lxw_row_t>(c.area.row2 - 1),
                                               static_cast<lxw_col_t>(c.area.column2 - 1), &cf);
        }
        writePictures(ws, sheet);
        // worksheetCount_ was raised when this sheet was added, so it is the sheet's number from 1
        // among worksheets, chart sheets not counted. AddSheetShapes receives it with the anchors.
        if (std::vector<std::string> anchors = ShapeAnchors(sheet); !anchors.empty())
            shapes.push_back({worksheetCount_, std::move(anchors)});
        pageSetup(ws, sheet.pageSetup());

        // the writer shows them on screen and leaves them off the page unless told
        const bool printed = sheet.pageSetup().PrintGridlines();
        // Called only when the sheet departs from the writer's default, lines on screen but not on
        // paper. The two flags are independent: hidden on screen and printed passes the print flag
        // alone.
        if (!sheet.displayGridlines() || printed)
            worksheet_gridlines(ws, static_cast<uint8_t>((sheet.displayGridlines() ? LXW_SHOW_SCREEN_GRIDLINES : 0) |
                                                         (printed ? LXW_SHOW_PRINT_GRIDLINES : 0)));
        if (sheet.windowZoom() != 100)
            worksheet_set_zoom(ws, static_cast<uint16_t>(sheet.windowZoom()));
        // The pair names the first cell that scrolls, row before column. (2, 1) becomes (1, 0),
        // which freezes the top row and no column.
        if (const auto frozen = sheet.frozenAt())
            worksheet_freeze_panes(ws, static_cast<lxw_row_t>(frozen->first - 1),
                                   static_cast<lxw_col_t>(frozen->second - 1));
        const Area& sel = sheet.selection();
        // A selection of A1 alone is the writer's default and needs no entry.
        if (!(sel.row1 == 1 && sel.column1 == 1 && sel.row2 == 1 && sel.column2 == 1) && !sheet.frozenAt())
            worksheet_set_selection(ws, static_cast<lxw_row_t>(sel.row1 - 1), static_cast<lxw_col_t>(sel.column1 - 1),
                                    static_cast<lxw_row_t>(sel.row2 - 1), static_cast<lxw_col_t>(sel.column2 - 1));
        // Protects without a password and with the library's default permissions.
        if (sheet.ProtectContents())
            worksheet_protect(ws, nullptr, nullptr);
        if (&workbook_.activeSheet() == &sheet)
            worksheet_activate(ws);
    }

    // Gathers the columns that have a width, a style or a hidden mark of their own, fills the gaps
    // between them with the sheet's defaults, and joins equal neighbours so that each run needs
    // one call.
    void writeColumns(lxw_worksheet* ws, const Worksheet& sheet)
    {
        std::set<int> special;
        for (const auto& [c, w] : sheet.columnWidths())
            special.insert(c);
        for (int c : sheet.hiddenColumns())
            special.insert(c);
        for (const auto& [c, s] : sheet.columnStyles())
            special.insert(c);
        // When the sheet's defaults are the standard ones, the gaps need no entry at all and only
        // the special columns are written.
        const bool defaultDiffers =
            !(sheet.defaultStyle() == CellStyle()) || sheet.defaultColumnWidth() != StandardColumnWidth;
        struct Segment {
            int first;
            int last;
            double width;
            bool hidden;
            CellStyle style;
        };
        std::vector<Segment> segments;
        // Extends the last segment when the new one follows it directly and looks the same. Calls
        // must come in ascending column order, which the sorted set of special columns provides.
        auto push = [&](int first, int last, double width, bool hidden, const CellStyle& style) {
            if (!segments.empty() && segments.back().last + 1 == first && segments.back().width == width &&
                segments.back().hidden == hidden && segments.back().style == style) {
                segments.back().last = last;
                return;
            }
            segments.push_back({first, last, width, hidden, style});
        };
        // First column not yet covered. With column 3 as the only special one and other defaults,
        // the loop pushes 1 to 2 and then 3, next becomes 4, and the rest up to MaxColumns follows
        // after the loop.
        int next = 1;
        for (int c : special) {
            if (defaultDiffers && c > next)
                push(next, c - 1, sheet.defaultColumnWidth(), false, sheet.defaultStyle());
            const auto st = sheet.columnStyles().find(c);
            push(c, c, sheet.columnWidth(c), sheet.columnHidden(c),
                 st != sheet.columnStyles().end() ? st->second : sheet.defaultStyle());
            next = c + 1;
        }
        if (defaultDiffers && next <= MaxColumns)
            push(next, MaxColumns, sheet.defaultColumnWidth(), false, sheet.defaultStyle());
        for (const Segment& s : segments) {
            lxw_row_col_options options{};
            options.hidden = s.hidden ? 1 : 0;
            // Null leaves the column without a format; a default style needs none.
            lxw_format* f = s.style == CellStyle() ? nullptr : format(s.style);
            worksheet_set_column_opt(ws, static_cast<lxw_col_t>(s.first - 1), static_cast<lxw_col_t>(s.last - 1),
                                     s.width, f, &options);
        }
    }

    // Unlike columns, rows have no segments: each row with a height, style or hidden mark gets its
    // own call, and the others follow the sheet's default height.
    void writeRows(lxw_worksheet* ws, const Worksheet& sheet)
    {
        if (sheet.defaultRowHeight() != StandardRowHeight)
            worksheet_set_default_row(ws, sheet.defaultRowHeight(), LXW_FALSE);
        const std::map<int, double> heights = sheet.rowHeightsBeyondStandard();
        std::set<int> special;
        for (const auto& [r, h] : heights)
            special.insert(r);
        for (int r : sheet.hiddenRows())
            special.insert(r);
        for (const auto& [r, s] : sheet.rowStyles())
            special.insert(r);
        for (int r : special) {
            lxw_row_col_options options{};
            options.hidden = sheet.rowHidden(r) ? 1 : 0;
            const auto st = sheet.rowStyles().find(r);
            lxw_format* f = st != sheet.rowStyles().end() ? format(st->second) : nullptr;
            const auto h = heights.find(r);
            // A row listed only for its style or because it is hidden has no height of its own and
            // gets the sheet's default.
            double height = h != heights.end() ? h->second : sheet.defaultRowHeight();
            // The writer leaves out the height of a row of exactly 15 points,
            // its own default; on a sheet whose default is another height
            // the row would then shrink to that. A height a hair above is
            // written as 15.
            if (height == LXW_DEF_ROW_HEIGHT && sheet.defaultRowHeight() != LXW_DEF_ROW_HEIGHT)
                height = std::nextafter(height, 16.0);
            worksheet_set_row_opt(ws, static_cast<lxw_row_t>(r - 1), height, f, &options);
        }
    }

    // A formula takes precedence over the value, which is then not written. An empty cell is still
    // written as a blank, because that is what carries its style into the file.
    void writeCell(lxw_worksheet* ws, int row, int column, const CellData& d)
    {
        const lxw_row_t r = static_cast<lxw_row_t>(row - 1);
        const lxw_col_t c = static_cast<lxw_col_t>(column - 1);
        lxw_format* f = format(d.style);
        if (!d.formula.empty()) {
            // Relative references depend on the cell that holds them, so the conversion needs its
            // position, counted from 1: "RC[-1]" in B2 refers to A2.
            std::string a1 = d.formulaStyle == ReferenceStyle::R1C1 ? R1C1ToA1(d.formula, row, column) : d.formula;
            if (!a1.empty() && a1.front() == '=')
                a1.erase(0, 1);
            // no cached result: the application computes the formula on opening
            worksheet_write_formula_str(ws, r, c, XmlAllowed(a1).c_str(), f, "");
            return;
        }
        switch (d.value.kind()) {
        case Variant::Kind::Text: {
            std::string text = XmlAllowed(d.value.text());
            // A text can become empty once the characters XML does not allow are gone. It is then
            // a blank cell, which keeps the style.
            if (text.empty()) {
                worksheet_write_blank(ws, r, c, f);
                return;
            }
            // Runs first; when it returns false nothing usable was written and the text goes out
            // below in the cell's single font.
            if (!d.characterFonts.empty() && writeRich(ws, r, c, d, f))
                return;
            // The byte count is a cheap first test: UTF-8 never needs fewer bytes than UTF-16
            // needs units, so a text within the limit here needs no cutting.
            if (text.size() > MaxCellText)
                text = QString::fromStdString(text).left(static_cast<int>(MaxCellText)).toStdString();
            worksheet_write_string(ws, r, c, text.c_str(), f);
            return;
        }
        case Variant::Kind::Boolean: worksheet_write_boolean(ws, r, c, d.value.toNumber() != 0, f); return;
        case Variant::Kind::Integer:
        case Variant::Kind::Double: worksheet_write_number(ws, r, c, d.value.toNumber(), f); return;
        case Variant::Kind::Empty: worksheet_write_blank(ws, r, c, f); return;
        }
    }

    // Writes a text whose characters carry fonts of their own; false when it
    // is one font throughout.
    bool writeRich(lxw_worksheet* ws, lxw_row_t r, lxw_col_t c, const CellData& d, lxw_format* cellFormat)
    {
        // characterFonts has one entry per UTF-16 unit, so the text is split in that encoding. If
        // the lengths differ the fonts can't be matched to the characters, and writeCell writes
        // the text plainly.
        const std::u16string text = QString::fromStdString(d.value.text()).toStdU16String();
        if (d.characterFonts.size() != text.size())
            return false;
        std::vector<std::pair<CellFont, std::string>> runs;
        std::size_t start = 0;
        // Runs one step past the end so that the last run is closed too. With "abc" in fonts X, X,
        // Y, "ab" is stored at i = 2 and "c" at i = 3. Runs left empty by XmlAllowed are dropped.
        for (std::size_t i = 1; i <= text.size(); ++i) {
            if (i == text.size() || !(d.characterFonts[i] == d.characterFonts[start])) {
                std::string run = XmlAllowed(QString::fromStdU16String(text.substr(start, i - start)).toStdString());
                if (!run.empty())
                    runs.push_back({d.characterFonts[start], std::move(run)});
                start = i;
            }
        }
        // The writer refuses a rich text of fewer than two runs. A single run is written as an
        // ordinary text, with its font put into a copy of the cell's style so that fill and
        // borders stay.
        if (runs.size() < 2) {
            CellStyle s = d.style;
            s.font = runs.empty() ? d.style.font : runs.front().first;
            worksheet_write_string(ws, r, c, XmlAllowed(d.value.text()).c_str(), format(s));
            return true;
        }
        // Sized in advance because pointers to its elements are collected below; growing it would
        // move them. The tuples in turn point into the strings of runs.
        std::vector<lxw_rich_string_tuple> tuples(runs.size());
        std::vector<lxw_rich_string_tuple*> pointers;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            tuples[i].format = fontFormat(runs[i].first);
            tuples[i].string = runs[i].second.data();
            pointers.push_back(&tuples[i]);
        }
        // The writer finds the end of the list by this null pointer.
        pointers.push_back(nullptr);
        return worksheet_write_rich_string(ws, r, c, pointers.data(), cellFormat) == LXW_NO_ERROR;
    }

    // Writes list rules in one of two forms: a formula starting with "=" names the source of the
    // entries, and anything else is a list of entries separated by commas.
    void writeValidations(lxw_worksheet* ws, const Worksheet& sheet)
    {
        for (const auto& [area, rule] : sheet.validations()) {
            if (rule.type != xlValidateList)
                continue;  // only lists are offered
            lxw_data_validation v{};
            // Declared outside the branch because the rule holds bare pointers into these
            // containers and the formula until the writer has taken them over at the end of the
            // loop body.
            std::vector<std::string> items;
            std::vector<char*> list;
            std::string formula = XmlAllowed(rule.formula1);
            if (!formula.empty() && formula.front() == '=') {
                v.validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
                v.value_formula = formula.data();
            } else {
                v.validate = LXW_VALIDATION_TYPE_LIST;
                std::size_t pos = 0;
                // Testing with "<=" lets a trailing comma yield a last, empty entry: "a," gives
                // "a" and "". Entries are not trimmed, so a space after a comma stays part of the
                // entry.
                while (pos <= formula.size()) {
                    const std::size_t comma = formula.find(',', pos);
                    items.push_back(formula.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
                    if (comma == std::string::npos)
                        break;
                    pos = comma + 1;
                }
                // Pointers are taken only after all items are in place, since a growing vector
                // moves its strings and would leave earlier pointers behind.
                for (std::string& item : items)
                    list.push_back(item.data());
                list.push_back(nullptr);
                v.value_list = list.data();
            }
            v.ignore_blank = rule.ignoreBlank ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            v.dropdown = rule.inCellDropdown ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            v.show_input = rule.showInput ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            v.show_error = rule.showError ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            v.error_type = rule.alertStyle == xlValidAlertInformation ? LXW_VALIDATION_ERROR_TYPE_INFORMATION
                           : rule.alertStyle == xlValidAlertWarning   ? LXW_VALIDATION_ERROR_TYPE_WARNING
                                                                      : LXW_VALIDATION_ERROR_TYPE_STOP;
            // The writer rejects a rule whose title exceeds 32 characters or whose message exceeds
            // 255, so longer ones are shortened to keep the rule.
            std::string inputTitle = XmlAllowed(rule.inputTitle).substr(0, 32);
            std::string inputMessage = XmlAllowed(rule.inputMessage).substr(0, 255);
            std::string errorTitle = XmlAllowed(rule.errorTitle).substr(0, 32);
            std::string errorMessage = XmlAllowed(rule.errorMessage).substr(0, 255);
            // Null tells the writer that the text is not set. The strings above must stay alive
            // until the call below.
            v.input_title = inputTitle.empty() ? nullptr : inputTitle.data();
            v.input_message = inputMessage.empty() ? nullptr : inputMessage.data();
            v.error_title = errorTitle.empty() ? nullptr : errorTitle.data();
            v.error_message = errorMessage.empty() ? nullptr : errorMessage.data();
            worksheet_data_validation_range(ws, static_cast<lxw_row_t>(area.row1 - 1),
                                            static_cast<lxw_col_t>(area.column1 - 1),
                                            static_cast<lxw_row_t>(area.row2 - 1),
                                            static_cast<lxw_col_t>(area.column2 - 1), &v);
        }
    }

    // Places each picture by the cell under its top left corner plus an offset into that cell.
    // Other shapes and pictures without data are passed over.
    void writePictures(lxw_worksheet* ws, const Worksheet& sheet)
    {
        for (const auto& shape : sheet.shapes()) {
            if (shape->kind() != Shape::Kind::Picture || shape->pictureData().empty())
                continue;
            // Points become pixels at 96 to the inch, so 75 points are 100 pixels. If the column
            // found there starts at pixel 64, the offset is 36. Negative positions are moved to
            // the edge of the sheet.
            const long long left = std::max<long long>(0, std::llround(shape->Left() * 4.0 / 3.0));
            const long long top = std::max<long long>(0, std::llround(shape->Top() * 4.0 / 3.0));
            const int column = ColumnAtPixels(sheet, left);
            const int row = RowAtPixels(sheet, top);
            lxw_image_options options{};
            options.x_offset = static_cast<int32_t>(left - sheet.columnLeftPixels(column));
            options.y_offset = static_cast<int32_t>(top - sheet.rowTopPixels(row));
            // The writer wants a factor relative to the picture's natural size. Where that size is
            // unknown or zero the factor is 1, which also avoids a division by zero.
            options.x_scale = shape->naturalWidth() > 0 ? shape->Width() / shape->naturalWidth() : 1;
            options.y_scale = shape->naturalHeight() > 0 ? shape->Height() / shape->naturalHeight() : 1;
            worksheet_insert_image_buffer_opt(ws, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1),
                                              reinterpret_cast<const unsigned char*>(shape->pictureData().data()),
                                              shape->pictureData().size(), &options);
        }
    }

    // Writes one chart sheet: its series, titles, axes, legend and page settings. Header pictures
    // go into chartPictures, for SaveOnce to add to the finished package.
    void addChart(const ChartSheet& sheet, std::vector<ChartHeaderPictures>& chartPictures)
    {
        lxw_chartsheet* cs = workbook_add_chartsheet(book_, XmlAllowed(sheet.Name()).c_str());
        if (!cs)
            throw std::runtime_error("The chart sheet \"" + sheet.Name() + "\" could not be added.");
        uint8_t type = LXW_CHART_COLUMN;
        switch (sheet.ChartType()) {
        case xlColumnStacked: type = LXW_CHART_COLUMN_STACKED; break;
        case xlBarClustered: type = LXW_CHART_BAR; break;
        case xlLine: type = LXW_CHART_LINE; break;
        case xlPie: type = LXW_CHART_PIE; break;
        default: type = LXW_CHART_COLUMN; break;
        }
        lxw_chart* chart = workbook_add_chart(book_, type);
        for (const auto& s : sheet.series()) {
            // The ranges have no cell of their own to be relative to, so they are converted as
            // seen from A1.
            const std::string values = R1C1ToA1(s->Values(), 1, 1);
            const std::string categories = R1C1ToA1(s->XValues(), 1, 1);
            if (values.empty())
                continue;  // a series without values shows nothing
            lxw_chart_series* series =
                chart_add_series(chart, categories.empty() ? nullptr : categories.c_str(), values.c_str());
            if (!series)
                continue;
            if (!s->Name().empty()) {
                // A name starting with "=" is a reference to a cell and is converted like the
                // ranges; any other name is literal text.
                const std::string name = s->Name().front() == '=' ? R1C1ToA1(s->Name(), 1, 1) : s->Name();
                chart_series_set_name(series, XmlAllowed(name).c_str());
            }
            if (s->HasDataLabels() && s->dataLabels().showValue) {
                chart_series_set_labels(series);
                if (!s->dataLabels().numberFormat.empty())
                    chart_series_set_labels_num_format(series, s->dataLabels().numberFormat.c_str());
            }
        }
        // There are three cases: a title with text is written, no title is switched off, and a
        // title without text is left to the writer's default handling.
        if (sheet.HasTitle() && !sheet.chartTitle().text.empty())
            chart_title_set_name(chart, XmlAllowed(sheet.chartTitle().text).c_str());
        else if (!sheet.HasTitle())
            chart_title_off(chart);
        if (sheet.categoryAxis().hasTitle && !sheet.categoryAxis().title.text.empty())
            chart_axis_set_name(chart->x_axis, XmlAllowed(sheet.categoryAxis().title.text).c_str());
        if (sheet.valueAxis().hasTitle && !sheet.valueAxis().title.text.empty())
            chart_axis_set_name(chart->y_axis, XmlAllowed(sheet.valueAxis().title.text).c_str());
        if (!sheet.categoryAxis().numberFormat.empty())
            chart_axis_set_num_format(chart->x_axis, sheet.categoryAxis().numberFormat.c_str());
        if (!sheet.valueAxis().numberFormat.empty())
            chart_axis_set_num_format(chart->y_axis, sheet.valueAxis().numberFormat.c_str());
        if (!sheet.HasLegend()) {
            chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
        } else {
            switch (sheet.legend().position) {
            case xlLegendPositionTop: chart_legend_set_position(chart, LXW_CHART_LEGEND_TOP); break;
            case xlLegendPositionLeft: chart_legend_set_position(chart, LXW_CHART_LEGEND_LEFT); break;
            case xlLegendPositionRight: chart_legend_set_position(chart, LXW_CHART_LEGEND_RIGHT); break;
            case xlLegendPositionCorner: chart_legend_set_position(chart, LXW_CHART_LEGEND_TOP_RIGHT); break;
            default: chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM); break;
            }
        }
        // An explicit "no fill" wins over a fill colour that is also set.
        if (sheet.plotAreaNoFill()) {
            lxw_chart_fill fill{};
            fill.none = LXW_TRUE;
            chart_plotarea_set_fill(chart, &fill);
        } else if (sheet.plotAreaFill()) {
            lxw_chart_fill fill{};
            fill.color = ToLxwColor(*sheet.plotAreaFill());
            chart_plotarea_set_fill(chart, &fill);
        }
        chartsheet_set_chart(cs, chart);

        const PageSettings& p = sheet.pageSetup();
        // Chart sheets are landscape unless portrait is asked for, the reverse of pageSetup, where
        // anything but landscape is portrait.
        if (p.Orientation() == xlPortrait)
            chartsheet_set_portrait(cs);
        else
            chartsheet_set_landscape(cs);
        chartsheet_set_margins(cs, p.LeftMargin() / 72.0, p.RightMargin() / 72.0, p.TopMargin() / 72.0,
                               p.BottomMargin() / 72.0);
        // The writer keeps no pictures in a chart sheet's header: they are
        // put into the package afterwards, with the header text that holds
        // their codes.
        std::array<std::string, 3> files;
        // This text still has its picture codes and goes into chartPictures. The writer itself
        // gets a copy without them below, because codes without pictures would make it refuse the
        // header.
        const std::string header = headerText(p.headers(), p.headerPictures(), files);
        std::array<std::string, 3> footerFiles;
        // Passing empty pictures makes headerText find none for any section, so footers of chart
        // sheets carry text only.
        const std::string footer = WithoutPictureCode(
            headerText(p.footers(), std::array<HeaderFooterPicture, 3>{}, footerFiles));
        lxw_header_footer_options ho{};
        ho.margin = std::max(p.HeaderMargin() / 72.0, 0.0001);
        lxw_header_footer_options fo{};
        fo.margin = std::max(p.FooterMargin() / 72.0, 0.0001);
        chartsheet_set_header_opt(cs, XmlAllowed(WithoutPictureCode(header)).c_str(), &ho);
        chartsheet_set_footer_opt(cs, XmlAllowed(footer).c_str(), &fo);
        // Raised before use, so the first chart sheet has the number 1. Worksheets are not
        // counted.
        ++chartSheetCount_;
        if (!files[0].empty() || !files[1].empty() || !files[2].empty())
            chartPictures.push_back({chartSheetCount_, header, files});
        if (&workbook_.activeSheet() == &sheet)
            chartsheet_activate(cs);
    }

    const Workbook& workbook_;
    WorkFolders& folders_;
    lxw_error failure_ = LXW_NO_ERROR;
    lxw_workbook* book_ = nullptr;
    // The formats belong to book_ and are freed with it, so these pointers must not be used after
    // build() has closed the workbook.
    std::unordered_map<CellStyle, lxw_format*, CellStyleHash> formats_;
    // Pointing at the key is allowed because an unordered_map does not move its elements when it
    // grows, and nothing is erased from this one.
    struct Recent {
        const CellStyle* style = nullptr;  // a key of formats_, which stays where it is
        lxw_format* format = nullptr;
    };
    std::array<Recent, 4> recent_{};
    std::size_t nextRecent_ = 0;
    std::unordered_map<CellFont, lxw_format*, CellFontHash> fontFormats_;
    // fill, font colour, bold and italic; -1 where the condition leaves them
    using ConditionLook = std::tuple<long, long, int, int>;
    std::map<ConditionLook, lxw_format*> conditionFormats_;
    int pictureCount_ = 0;
    int chartSheetCount_ = 0;
    int worksheetCount_ = 0;
    // Becomes true with the first symbol font in a cell or run format. SaveOnce reads it after
    // build() to decide whether the styles still need marking.
    bool symbolFonts_ = false;
};

}  // namespace

// Doubles each ampersand that does not start a known code, so "A & B" becomes "A && B", while
// "Q&A" keeps "&A" as a code. An ampersand already doubled stays as it is, so escaping a text
// twice does no harm.
std::string EscapeHeaderText(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '&') {
            out += c;
            continue;
        }
        // An ampersand at the very end has nothing to form a code with and is therefore a literal
        // one.
        if (i + 1 >= text.size()) {
            out += "&&";
            continue;
        }
        const char next = text[i + 1];
        if (next == '&') {
            out += "&&";
            ++i;
        } else if (next == '"') {
            // a font code runs to its closing quote
            const std::size_t close = text.find('"', i + 2);
            // Without a closing quote there is no font code. Only the ampersand is escaped here,
            // and the quote is copied as plain text in the next round.
            if (close == std::string::npos) {
                out += "&&";
                continue;
            }
            out.append(text, i, close - i + 1);
            i = close;
        } else if (std::isdigit(static_cast<unsigned char>(next))) {
            // The digits are not consumed here; the loop copies them as ordinary characters.
            out += '&';  // a font size
        } else if (IsHeaderCodeLetter(next)) {
            out += '&';
            out += next;
            ++i;
            if (next == 'K' || next == 'k') {
                // a colour: six hexadecimal digits follow
                std::size_t n = 0;
                while (n < 6 && i + 1 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
                    out += text[++i];
                    ++n;
                }
            }
        } else {
            out += "&&";
        }
    }
    return out;
}

// Works out the result for all 256 channel values once and then maps every pixel through that
// table. Neutral settings of 0.5 give a factor of 1 and a shift of 0, which leaves the colours as
// they were.
void AdjustBrightnessContrast(QImage& image, double brightness, double contrast)
{
    // As office pictures do: contrast scales around the middle grey, then
    // brightness shifts (both from -1 to 1 around the neutral 0.5).
    const double c = std::clamp((contrast - 0.5) * 2.0, -1.0, 1.0);
    const double b = std::clamp((brightness - 0.5) * 2.0, -1.0, 1.0);
    // Contrast 0.25 gives c = -0.5 and a factor of 0.5, which maps white from 255 to 191 and black
    // from 0 to 64. Close to full contrast the factor is fixed at 1000, because 1 / (1 - c) would
    // grow without limit and divide by zero at 1.
    const double factor = c >= 0 ? (c >= 0.999 ? 1000.0 : 1.0 / (1.0 - c)) : 1.0 + c;
    unsigned char table[256];
    for (int v = 0; v < 256; ++v) {
        const double x = v / 255.0;
        const double y = (x - 0.5) * factor + 0.5 + b;
        table[v] = static_cast<unsigned char>(std::lround(std::clamp(y, 0.0, 1.0) * 255.0));
    }
    // This format holds one QRgb per pixel, as the loop below expects, and its colours are not
    // multiplied by alpha, so they can be changed while alpha is kept.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(table[qRed(p)], table[qGreen(p)], table[qBlue(p)], qAlpha(p));
        }
    }
}

namespace {

// One attempt; `folderLost` tells when the private folder beside the target
// went under it.
SaveResult SaveOnce(const Workbook& workbook, const std::string& path, bool& folderLost)
{
    SaveResult result;
    try {
        // The whole package is built in this temporary file and the target is untouched until
        // commit(). Being declared first, it outlives the work folders and the Builder.
        Files::TemporaryBeside temp(path);
        if (!temp.ok()) {
            result.reason = temp.reason();
            return result;
        }
        // The writer's own temporary files go in the temporary folder, or,
        // when none can be made there, in a hidden folder beside the target.
        WorkFolders folders(path);
        if (folders.forWriter().empty()) {
            result.reason = "No temporary folder could be made.";
            return result;
        }
        // Filled by the Builder and used after it is gone. The picture files named in the first
        // list lie in the work folders, which therefore have to stay until AddChartHeaderPictures
        // has run.
        std::vector<ChartHeaderPictures> chartPictures;
        std::vector<SheetShapes> shapes;
        std::string error;
        bool symbolFonts = false;
        bool marked = false;
        StreamedPackage streamed;
        // Runs a second time only if the writer could not create its files in the temporary folder
        // itself. distrust() then moves it into a work folder, so the condition can't hold again.
        for (bool again = true; again;) {
            // A failed run may already have collected entries, which would otherwise be added
            // twice.
            chartPictures.clear();
            shapes.clear();
            // Created before the Builder so that it is in place for the whole run, and asked for
            // its findings once build() has closed the workbook.
            PackageStream stream;
            Builder builder(workbook, folders);
            error = builder.build(temp.path(), chartPictures, shapes);
            symbolFonts = builder.usesSymbolFonts();
            marked = stream.stylesMarked();
            streamed = stream.takeRecord();
            again = builder.failure() == LXW_ERROR_CREATING_TMPFILE && folders.writerInBase();
            if (again) {
                folders.distrust();
                // No other folder could be made, so the error of the first run stands and is
                // reported.
                if (folders.forWriter().empty())
                    break;
            }
        }
        // From here on each step runs only while there is no error, so the first failure is the
        // one reported. Each works on the closed package in the temporary file.
        if (error.empty() && !chartPictures.empty())
            error = AddChartHeaderPictures(temp.path(), chartPictures);
        if (error.empty() && !shapes.empty())
            error = AddSheetShapes(temp.path(), shapes);
        // Needed only when the styles were not already marked while the package was being written.
        if (error.empty() && symbolFonts && !marked)
            error = MarkSymbolFonts(temp.path());
        // A package opened and written again after the writer is no longer
        // the one recorded.
        if (!chartPictures.empty() || !shapes.empty() || (symbolFonts && !marked))
            streamed = StreamedPackage{};
        // Only a whole package may replace the earlier file. The writer
        // drops what its temporary files could not take without a word,
        // so a full temporary folder shows only after it has finished.
        if (error.empty())
            error = PackageProblem(temp.path(), streamed);
        // The temporary folder is the cause when it takes no data while the
        // workbook's own folder does.
        const std::string& base = folders.base();
        // Empty for a bare file name, in which case the current folder is tested instead.
        const std::string own = std::filesystem::path(path).parent_path().string();
        // Applies only when the writer's files lie in or under the temporary folder, tested by
        // comparing the start of the path. If that folder refuses data and the target's folder
        // accepts it, the more helpful reason replaces the general one.
        if (!error.empty() && !base.empty() && folders.forWriter().rfind(base, 0) == 0)
            if (const std::string full = Files::FolderCannotTakeData(folders.forWriter());
                !full.empty() && Files::FolderCannotTakeData(own.empty() ? "." : own).empty())
                error = "The workbook could not be written whole: the temporary folder " + base +
                        " cannot take its parts. " + full;
        // The one place where the target changes; any error before it leaves the earlier file as
        // it was.
        if (error.empty() && !temp.commit())
            error = temp.reason();
        result.ok = error.empty();
        result.reason = error;
        // Set only when this point is reached. An early return or an exception leaves the caller's
        // value alone, so the caller has to start it at false.
        folderLost = !result.ok && temp.folderLost();
    } catch (const std::exception& e) {
        // Failures thrown on the way, such as a sheet that could not be added, end here as an
        // ordinary result with a reason.
        result.ok = false;
        result.reason = e.what();
    } catch (...) {
        result.ok = false;
        result.reason = "The workbook could not be written.";
    }
    return result;
}

}  // namespace

// Reports failures through the result. A second attempt is made only when the folder of the
// temporary file disappeared, and its result is final, even if the folder is lost again.
SaveResult SaveWorkbook(const Workbook& workbook, const std::string& path)
{
    bool folderLost = false;
    const SaveResult result = SaveOnce(workbook, path, folderLost);
    // Another copy took the folder for a leftover, where its lock did not
    // meet this one's: the workbook is written once more, in a new one.
    return folderLost ? SaveOnce(workbook, path, folderLost) : result;
}

}  // namespace Spreadsheet
