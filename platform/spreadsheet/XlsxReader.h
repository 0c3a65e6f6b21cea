#pragma once

#include "platform/Variant.h"

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Reading the cell values of a workbook saved as .xlsx, by this program, by
// a spreadsheet application or by any other writer, or in the old binary
// format (.xls, read by XlsReader). Nothing in the file is run; sizes are
// limited, so a damaged or hostile file ends in a clear error.
namespace Spreadsheet {

// The text of a read cell. The cells of one shared string share one copy of
// it, so a workbook that names one long string in many cells takes its
// memory once.
class CellText {
public:
    CellText() = default;
    explicit CellText(std::string text);
    explicit CellText(std::shared_ptr<const std::string> shared) : text_(std::move(shared)) {}
    CellText& operator=(std::string text);

    const std::string& str() const;
    operator const std::string&() const { return str(); }
    bool empty() const { return str().empty(); }
    std::size_t size() const { return str().size(); }
    template <class... Args>
    std::size_t find(Args&&... args) const
    {
        return str().find(std::forward<Args>(args)...);
    }

    friend bool operator==(const CellText& a, const CellText& b) { return a.str() == b.str(); }
    friend bool operator==(const CellText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const CellText& a, const char* b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const CellText& text) { return out << text.str(); }

private:
    std::shared_ptr<const std::string> text_;
};

struct ReadCell {
    enum class Kind { Empty, Text, Number, Boolean, Error };
    Kind kind = Kind::Empty;
    CellText text;       // a text, or an error's code ("#N/A")
    double number = 0;   // a number (dates are day numbers)
    bool boolean = false;
    // The formula ("=SUM(B3:B4)") when the cell holds one ("=" alone from
    // an old binary workbook, whose formulas are not decompiled); kind,
    // text and number are then its result as the file stored it.
    std::string formula;

    bool hasFormula() const { return !formula.empty(); }
    // A text, a number (double) or a Boolean; nothing for an empty or error cell.
    Variant value() const;
};

struct ReadSheet {
    std::string name;
    bool chart = false;  // a chart sheet holds no cells
    std::map<std::pair<int, int>, ReadCell> cells;  // (row, column) from 1
    // The cell, or nullptr when the file has none there.
    const ReadCell* at(int row, int column) const;
};

// Cancelled and TimedOut end the reading of an old binary workbook, which
// runs in a reader program of its own: the user stopped it, or it ran past
// its time limit.
enum class ReadError { None, NotFound, NotAWorkbook, Damaged, TooLarge, Cancelled, TimedOut };

struct ReadResult {
    ReadError error = ReadError::None;
    std::string message;  // for the user, when error is not None
    std::vector<ReadSheet> sheets;  // in the workbook's own order; never empty when ok()
    bool ok() const { return error == ReadError::None; }
};

// A reading that ended in `error`, with its message for the user.
ReadResult Failed(ReadError error, const std::string& message);

// What a reading hands back: every sheet or only the first, and of each
// sheet the cells of one block of rows and columns (from 1, both ends
// included; by default the whole of the largest sheet). Only the keeping
// is limited: the checks of the reading (sizes, the text budget, damaged
// records) still look at the whole of every sheet read, so a block gives
// the same refusals as the whole sheet.
struct ReadScope {
    bool firstSheetOnly = false;
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1048576;
    int lastColumn = 16384;

    bool wholeSheets() const { return firstRow <= 1 && firstColumn <= 1 && lastRow >= 1048576 && lastColumn >= 16384; }
    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
};

// Reads the workbook at `path` as `scope` says. The file is recognised by
// its bytes: a zip archive is read as a workbook whatever its name, and so
// is an old binary workbook (by XlsReader, which reads it apart: only its
// first bytes are read here). A name that is no readable file (missing, a
// folder, a pipe, a link to nothing, a file not allowed to be read) ends in
// NotFound with a message that says which; a pipe is never waited on.
// The texts read (shared strings once, every other cell text and formula on
// its own) may come to MaxTextBytes at most; a workbook with more is refused
// as too large.
inline constexpr std::size_t MaxTextBytes = 64u << 20;
ReadResult ReadWorkbook(const std::string& path, const ReadScope& scope);
ReadResult ReadWorkbookBytes(std::string bytes, const ReadScope& scope);
// Every sheet (or only the first), whole.
inline ReadResult ReadWorkbook(const std::string& path, bool firstSheetOnly = false)
{
    return ReadWorkbook(path, ReadScope{firstSheetOnly});
}
inline ReadResult ReadWorkbookBytes(std::string bytes, bool firstSheetOnly = false)
{
    return ReadWorkbookBytes(std::move(bytes), ReadScope{firstSheetOnly});
}

}  // namespace Spreadsheet
