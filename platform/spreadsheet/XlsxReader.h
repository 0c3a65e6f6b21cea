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

// Reads every sheet (or only the first) of the workbook at `path`. The file is
// recognised by its bytes: a zip archive is read as a workbook whatever its
// name, and so is an old binary workbook (by XlsReader).
// The texts read (shared strings once, every other cell text and formula on
// its own) may come to MaxTextBytes at most; a workbook with more is refused
// as too large.
inline constexpr std::size_t MaxTextBytes = 64u << 20;
ReadResult ReadWorkbook(const std::string& path, bool firstSheetOnly = false);
ReadResult ReadWorkbookBytes(std::string bytes, bool firstSheetOnly = false);

}  // namespace Spreadsheet
