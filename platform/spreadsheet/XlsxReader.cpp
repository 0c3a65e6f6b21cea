/*
 * Turns the bytes of a workbook into sheets of cell values. ReadWorkbook looks at the first eight
 * bytes to choose between the old binary reader and the zip path; the latter loads the rest and
 * passes it to ReadWorkbookBytes, which runs one Reader over the archive. The Reader follows
 * relationships from the package to the workbook part, loads the shared strings before the sheets
 * because cells name them by position, then walks the sheets in workbook order. Texts and formulas
 * draw on one budget. A failure on the way is thrown as ReadFailure and becomes a result without
 * sheets in ReadWorkbookBytes.
 */
#include "platform/spreadsheet/XlsxReader.h"

#include "platform/Numbers.h"
#include "platform/Utf8.h"
#include "platform/files/PlainFile.h"
#include "platform/spreadsheet/Formula.h"
#include "platform/spreadsheet/XlsReader.h"
#include "platform/spreadsheet/ZipArchive.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>

namespace Spreadsheet {
namespace {

constexpr std::uint64_t MaxFileSize = 256ull << 20;
// Counted for each sheet on its own: the cells kept plus those read outside the scope.
constexpr std::size_t MaxCells = 2'000'000;
constexpr std::size_t MaxSheets = 1000;

// Stops reading with a message.
struct ReadFailure {
    ReadError error;
    std::string message;
};

// Never returns, so callers use the value they have just tested without an else branch, as
// readSheet does with a cell reference.
[[noreturn]] void Damaged(const std::string& detail)
{
    throw ReadFailure{ReadError::Damaged, "The workbook is damaged and cannot be read: " + detail};
}

const char* const TooLargeMessage = "The workbook is too large to be read.";

// "x:row" gives "row". The result points into the given name and lives only as long as it does.
const char* LocalName(const char* name)
{
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// The type test matters because parse keeps whitespace text nodes, which the loops over children
// meet between the elements. Prefixes are ignored, so "x:row" and "row" match alike.
bool Is(const pugi::xml_node& node, const char* local)
{
    return node.type() == pugi::node_element && std::strcmp(LocalName(node.name()), local) == 0;
}

// Looks at direct children only. Without a match it returns a null node, on which pugixml calls
// give empty results, so callers may chain on it.
pugi::xml_node Child(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (Is(c, local))
            return c;
    return {};
}

// The relationship id of an element ("r:id", whatever the prefix).
std::string RelationshipId(const pugi::xml_node& node)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char* name = a.name();
        // The colon is required so that a plain "id" attribute on the same element is not mistaken
        // for the relationship's.
        if (std::strchr(name, ':') && std::strcmp(LocalName(name), "id") == 0)
            return a.value();
    }
    return {};
}

// Texts escape control characters as "_xHHHH_".
std::string Unescape(const char* text)
{
    std::string out;
    const std::size_t n = std::strlen(text);
    for (std::size_t i = 0; i < n; ++i) {
        // An escape takes seven characters, so the last one, at i + 6, must still lie inside the
        // text.
        if (text[i] == '_' && i + 6 < n && text[i + 1] == 'x' && text[i + 6] == '_') {
            unsigned code = 0;
            bool hex = true;
            for (std::size_t k = 2; k < 6; ++k) {
                const char c = text[i + k];
                code <<= 4;
                if (c >= '0' && c <= '9')
                    code |= static_cast<unsigned>(c - '0');
                else if (c >= 'a' && c <= 'f')
                    code |= static_cast<unsigned>(c - 'a' + 10);
                else if (c >= 'A' && c <= 'F')
                    code |= static_cast<unsigned>(c - 'A' + 10);
                else
                    hex = false;
            }
            // Without four hex digits only the underscore is copied and the scan goes on at the
            // next character, so a real escape may start at the closing underscore:
            // "_xZZZZ_x0041_" becomes "_xZZZZA".
            if (hex) {
                // A surrogate code has no UTF-8 form of its own; its escape is consumed and adds
                // nothing.
                if (code < 0xD800 || code > 0xDFFF)
                    Utf8::Append(out, code);
                // Together with the loop's own step this passes the seven characters of the
                // escape.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The text of a string item: its own <t>, or its runs joined; phonetic runs
// (<rPh>) are left out.
std::string StringItem(const pugi::xml_node& item)
{
    std::string out;
    // Only direct <t> and <r> children count, which is what keeps phonetic text out: its <t> lies
    // one level deeper, inside <rPh>.
    for (pugi::xml_node c = item.first_child(); c; c = c.next_sibling()) {
        if (Is(c, "t"))
            out += Unescape(c.child_value());
        else if (Is(c, "r"))
            if (pugi::xml_node t = Child(c, "t"))
                out += Unescape(t.child_value());
    }
    return out;
}

// "xl/worksheets/../media/x" -> "xl/media/x"; an absolute target starts at the root.
std::string ResolvePath(const std::string& base, const std::string& target)
{
    // The base must be empty or end in a slash, as Folder returns it, since the target is simply
    // appended.
    std::string path = !target.empty() && target.front() == '/' ? target.substr(1) : base + target;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            // A ".." at the root is dropped, so a result cannot climb above the archive's root:
            // base "xl/" with "../../a.xml" gives "a.xml".
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

// Keeps the slash: "xl/workbook.xml" gives "xl/", and a name at the root gives the empty text.
std::string Folder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Relationship types are compared by their ending because the transitional and strict forms of the
// format use different URI roots before the same last word.
bool EndsWith(const std::string& s, const char* suffix)
{
    const std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Serves one reading of one workbook: the strings and the text count build up and are not reset.
// It keeps references, so the archive and the scope must outlive it.
class Reader {
public:
    Reader(const ZipReader& zip, const ReadScope& scope) : zip_(zip), scope_(scope) {}

    void read(ReadResult& result)
    {
        const std::string workbookPath = officeDocument();
        pugi::xml_document workbook;
        parse(workbookPath, workbook);
        const pugi::xml_node root = workbook.document_element();
        if (!Is(root, "workbook"))
            throw ReadFailure{ReadError::NotAWorkbook, "The file is not a workbook."};
        const std::string base = Folder(workbookPath);
        const auto rels = relationships(base, workbookPath);

        for (const auto& [id, rel] : rels)
            if (EndsWith(rel.first, "/sharedStrings"))
                sharedStringsPath_ = rel.second;
        if (sharedStringsPath_.empty() && zip_.has(base + "sharedStrings.xml"))
            sharedStringsPath_ = base + "sharedStrings.xml";
        // A missing strings part is no failure here; the first cell that names a shared string
        // then ends the reading in readCell.
        if (!sharedStringsPath_.empty() && zip_.has(sharedStringsPath_))
            loadSharedStrings();

        const pugi::xml_node sheets = Child(root, "sheets");
        for (pugi::xml_node s = sheets.first_child(); s; s = s.next_sibling()) {
            if (!Is(s, "sheet"))
                continue;
            if (result.sheets.size() >= MaxSheets)
                throw ReadFailure{ReadError::TooLarge, "The workbook holds too many sheets."};
            ReadSheet sheet;
            sheet.name = s.attribute("name").value();
            const auto rel = rels.find(RelationshipId(s));
            if (rel == rels.end())
                Damaged("a sheet has no part");
            // Sheets of other kinds stay in the result without cells, so the order and number of
            // the sheets match the workbook.
            if (EndsWith(rel->second.first, "/worksheet"))
                readSheet(rel->second.second, sheet);
            else
                sheet.chart = EndsWith(rel->second.first, "/chartsheet");
            result.sheets.push_back(std::move(sheet));
            // The first listed sheet counts, even when it is a chart sheet.
            if (scope_.firstSheetOnly)
                break;
        }
        if (result.sheets.empty())
            throw ReadFailure{ReadError::NotAWorkbook, "The workbook holds no sheet."};
    }

private:
    void parse(const std::string& name, pugi::xml_document& doc)
    {
        // This buffer may end with the call because load_buffer makes the document its own copy.
        // Whitespace-only text is kept when parsing, otherwise a run such as "<t> </t>" would lose
        // the space between two words.
        std::string data;
        std::string error;
        if (!zip_.read(name, data, error))
            Damaged(error);
        // no DOCTYPE handling and no entity expansion: nothing in the file is run
        const pugi::xml_parse_result r =
            doc.load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!r)
            Damaged(name + " is no valid XML (" + r.description() + ")");
    }

    std::string officeDocument()
    {
        // When the package relationships name no main document, the search falls through to the
        // customary path below.
        if (zip_.has("_rels/.rels")) {
            pugi::xml_document rels;
            parse("_rels/.rels", rels);
            for (pugi::xml_node r = rels.document_element().first_child(); r; r = r.next_sibling())
                if (Is(r, "Relationship") && EndsWith(r.attribute("Type").value(), "/officeDocument"))
                    return ResolvePath("", r.attribute("Target").value());
        }
        if (zip_.has("xl/workbook.xml"))
            return "xl/workbook.xml";
        throw ReadFailure{ReadError::NotAWorkbook, "The file is a zip archive but no workbook."};
    }

    // id -> (type, resolved target) of a part's relationships.
    std::map<std::string, std::pair<std::string, std::string>> relationships(const std::string& base,
                                                                             const std::string& part)
    {
        std::map<std::string, std::pair<std::string, std::string>> out;
        // The part must lie in the base folder: "xl/" and "xl/workbook.xml" give
        // "xl/_rels/workbook.xml.rels". A part without such a file has an empty map.
        const std::string name = base + "_rels/" + part.substr(base.size()) + ".rels";
        if (!zip_.has(name))
            return out;
        pugi::xml_document rels;
        parse(name, rels);
        for (pugi::xml_node r = rels.document_element().first_child(); r; r = r.next_sibling())
            if (Is(r, "Relationship"))
                out[r.attribute("Id").value()] = {r.attribute("Type").value(),
                                                  ResolvePath(base, r.attribute("Target").value())};
        return out;
    }

    // Counts a text against the budget of all text read.
    void spend(std::size_t bytes)
    {
        // Added before the comparison, so a total of exactly MaxTextBytes still passes.
        textBytes_ += bytes;
        if (textBytes_ > MaxTextBytes)
            throw ReadFailure{ReadError::TooLarge, TooLargeMessage};
    }

    void loadSharedStrings()
    {
        pugi::xml_document doc;
        parse(sharedStringsPath_, doc);
        for (pugi::xml_node si = doc.document_element().first_child(); si; si = si.next_sibling())
            if (Is(si, "si")) {
                std::string text = StringItem(si);
                spend(text.size());
                // An empty item must still take its place in the list, since cells name strings by
                // position; skipping it would shift every later index.
                strings_.push_back(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text)));
            }
    }

    // Gives (row, column), so "B3" becomes (3, 2). A reference that spans more than one cell gives
    // nothing.
    static std::optional<std::pair<int, int>> CellRef(const char* ref)
    {
        const auto area = ParseA1Area(ref);
        if (!area || area->row1 != area->row2 || area->column1 != area->column2)
            return std::nullopt;
        return std::make_pair(area->row1, area->column1);
    }

    void readSheet(const std::string& path, ReadSheet& sheet)
    {
        pugi::xml_document doc;
        parse(path, doc);
        const pugi::xml_node data = Child(doc.document_element(), "sheetData");
        // The formula as written in its defining cell, with that cell's position, from which the
        // shift for the other cells is measured.
        struct Shared {
            std::string formula;
            int row;
            int column;
        };
        // Local to the sheet, so an index used again in another sheet does not pick up this
        // sheet's formula.
        std::map<std::string, Shared> sharedFormulas;
        std::size_t outside = 0;  // the cells read outside the scope, counted as kept ones
        int rowNumber = 0;
        for (pugi::xml_node row = data.first_child(); row; row = row.next_sibling()) {
            if (!Is(row, "row"))
                continue;
            if (const pugi::xml_attribute r = row.attribute("r")) {
                const auto n = Numbers::ParseNumber(r.value());
                // The range is tested before the cast, because casting a double that does not fit
                // an int is undefined. The last test turns away fractions such as 2.5.
                if (!n || *n < 1 || *n > MaxRows || *n != static_cast<int>(*n))
                    Damaged("a row number lies outside the sheet");
                rowNumber = static_cast<int>(*n);
            } else {
                ++rowNumber;
            }
            // Needed for rows without a number: one that follows row MaxRows is counted past the
            // end.
            if (rowNumber > MaxRows)
                Damaged("a row lies outside the sheet");
            int columnNumber = 0;
            for (pugi::xml_node c = row.first_child(); c; c = c.next_sibling()) {
                if (!Is(c, "c"))
                    continue;
                // A cell's own reference overrides the row's number for that cell alone; later
                // cells without a reference fall back to the row.
                int r = rowNumber;
                if (const pugi::xml_attribute ref = c.attribute("r")) {
                    const auto at = CellRef(ref.value());
                    if (!at)
                        Damaged(std::string("the cell reference \"") + ref.value() + "\" is invalid");
                    r = at->first;
                    columnNumber = at->second;
                } else {
                    // A cell without a reference stands right of the one before it: after "D3"
                    // comes column 5.
                    ++columnNumber;
                }
                if (columnNumber < 1 || columnNumber > MaxColumns)
                    Damaged("a cell lies outside the sheet");
                // Cells outside the scope are read too: they may define a shared formula that a
                // kept cell needs, and their texts and damage must count the same.
                ReadCell cell = readCell(c, r, columnNumber, sharedFormulas);
                // Cells that carry only formatting end here and do not use up the cell limit.
                if (cell.kind == ReadCell::Kind::Empty && !cell.hasFormula())
                    continue;
                if (sheet.cells.size() + outside >= MaxCells)
                    throw ReadFailure{ReadError::TooLarge, "The workbook holds too many cells to be read."};
                // When a file gives the same position twice, the later cell replaces the earlier
                // one.
                if (scope_.contains(r, columnNumber))
                    sheet.cells[{r, columnNumber}] = std::move(cell);
                else
                    ++outside;
            }
        }
    }

    // Takes the formula first, then the value by the cell's type. A formula without a stored
    // result thus comes back as kind Empty with its formula set.
    template <class SharedMap>
    ReadCell readCell(const pugi::xml_node& c, int row, int column, SharedMap& shared)
    {
        ReadCell cell;
        const std::string type = c.attribute("t").value();
        const pugi::xml_node v = Child(c, "v");
        const std::string value = v ? v.child_value() : "";

        if (const pugi::xml_node f = Child(c, "f")) {
            std::string text = f.child_value();
            const std::string si = f.attribute("si").value();
            if (std::strcmp(f.attribute("t").value(), "shared") == 0 && !si.empty()) {
                // A cell with text defines the formula for its index; a later one without text
                // gets it shifted. With "A2+B2" defined in C2, cell C5 shifts by 3 rows and 0
                // columns and gets "A5+B5". The defining cell must come first in the file.
                if (!text.empty())
                    shared[si] = {text, row, column};
                else if (const auto it = shared.find(si); it != shared.end())
                    text = ShiftA1Formula(it->second.formula, row - it->second.row, column - it->second.column);
            }
            if (!text.empty()) {
                spend(text.size() + 1);
                cell.formula = "=" + text;
            }
        }

        if (type == "s") {
            if (!v)
                return cell;
            const auto n = Numbers::ParseNumber(value);
            // The index is checked against the list before it is cast and used: with three strings
            // 0, 1 and 2 pass, while 3, -1 and 1.5 end the reading.
            if (!n || *n < 0 || *n >= static_cast<double>(strings_.size()) || *n != static_cast<double>(static_cast<std::size_t>(*n)))
                Damaged("a cell names a shared string that does not exist");
            cell.kind = ReadCell::Kind::Text;
            cell.text = CellText(strings_[static_cast<std::size_t>(*n)]);  // shared, not copied
        } else if (type == "inlineStr") {
            // Without an <is> element the text is taken from <v> instead.
            const pugi::xml_node is = Child(c, "is");
            cell.kind = ReadCell::Kind::Text;
            cell.text = is ? StringItem(is) : Unescape(value.c_str());
        } else if (type == "str") {
            if (v) {
                cell.kind = ReadCell::Kind::Text;
                cell.text = Unescape(value.c_str());
            }
        } else if (type == "b") {
            if (v) {
                cell.kind = ReadCell::Kind::Boolean;
                cell.boolean = value == "1" || value == "true";
            }
        } else if (type == "e") {
            cell.kind = ReadCell::Kind::Error;
            // An error cell without a code still needs a text to show, so it gets a general one.
            cell.text = value.empty() ? "#VALUE!" : value;
        } else if (type == "d") {
            // The date stays as the text the file holds; it is not turned into a day number.
            if (v) {
                cell.kind = ReadCell::Kind::Text;
                cell.text = value;
            }
        } else if (v && !value.empty()) {
            // Reached by cells with no type, with "n" or with a type not handled above; an empty
            // value leaves the cell Empty.
            const auto n = Numbers::ParseNumber(value);
            if (!n)
                Damaged("a number cell holds no number");
            cell.kind = ReadCell::Kind::Number;
            cell.number = *n;
        }
        // An empty text counts as no value, so readSheet drops the cell unless it has a formula.
        // Shared strings were charged once when loaded and are not charged again here.
        if (cell.kind == ReadCell::Kind::Text && cell.text.empty())
            cell.kind = ReadCell::Kind::Empty;
        else if (type != "s")
            spend(cell.text.size());
        return cell;
    }

    const ZipReader& zip_;
    const ReadScope& scope_;
    std::string sharedStringsPath_;
    // Indexed by the position of the item in the strings part; null stands for an empty text.
    std::vector<std::shared_ptr<const std::string>> strings_;
    std::size_t textBytes_ = 0;
};

// The compound-file signature with which every old binary workbook begins.
bool IsOldBinary(const std::string& bytes)
{
    static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

}  // namespace

ReadResult ReadWorkbookBytes(std::string bytes, const ReadScope& scope)
{
    ReadResult result;
    // Clears the sheets read so far, so that a failure midway never hands out part of a workbook.
    auto fail = [&](ReadError e, const std::string& message) {
        result.error = e;
        result.message = message;
        result.sheets.clear();
        return result;
    };
    if (IsOldBinary(bytes))
        return ReadXlsWorkbookBytes(bytes, scope);
    if (bytes.size() < 4 || bytes[0] != 'P' || bytes[1] != 'K')
        return fail(ReadError::NotAWorkbook, bytes.empty() ? "The file is empty: it is not a workbook."
                                                           : "The file is not a workbook.");
    ZipReader zip;
    std::string error;
    if (!zip.open(std::move(bytes), error)) {
        // The kind of failure is told from the words of the archive's message, so rewording the
        // messages of ZipReader::open can change which error is reported.
        const bool large = error.find("too") != std::string::npos || error.find("expands") != std::string::npos;
        return fail(large ? ReadError::TooLarge : ReadError::Damaged,
                    (large ? "The workbook is too large to be read: " : "The workbook is damaged and cannot be read: ") +
                        error);
    }
    try {
        Reader(zip, scope).read(result);
    } catch (const ReadFailure& f) {
        // ReadFailure does not derive from std::exception and needs its own handler. bad_alloc
        // does, so it must be caught before the general case, or running out of memory would be
        // reported as damage.
        return fail(f.error, f.message);
    } catch (const std::bad_alloc&) {
        return fail(ReadError::TooLarge, TooLargeMessage);
    } catch (const std::exception& e) {
        return fail(ReadError::Damaged, std::string("The workbook is damaged and cannot be read: ") + e.what());
    }
    return result;
}

ReadResult ReadWorkbook(const std::string& path, const ReadScope& scope)
{
    Files::PlainFile file(path);
    // Built only when called, so the message reflects the failure the file holds at that moment,
    // whether from opening or from a later read.
    const auto refused = [&] { return Failed(ReadError::NotFound, Files::ReadRefusal(path, file.failure())); };
    if (!file.isOpen())
        return refused();
    // Tested before the buffer grows to the file's size, so an oversized file costs no memory.
    if (file.size() > MaxFileSize)
        return Failed(ReadError::TooLarge, TooLargeMessage);
    // An old binary workbook goes to its reader program, which reads the
    // file itself: only its first bytes are read here, and the file is
    // closed before the reader starts.
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), 8)), '\0');
    if (!file.read(0, bytes.data(), bytes.size()))
        return refused();
    if (IsOldBinary(bytes)) {
        file.close();
        return ReadXlsWorkbook(path, scope);
    }
    // The bytes already read are kept and reading goes on behind them: for a file of 1000 bytes,
    // 992 more from offset 8.
    const std::size_t head = bytes.size();
    bytes.resize(static_cast<std::size_t>(file.size()));
    if (!file.read(head, bytes.data() + head, bytes.size() - head))
        return refused();
    file.close();
    return ReadWorkbookBytes(std::move(bytes), scope);
}

}  // namespace Spreadsheet
