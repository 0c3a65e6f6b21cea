#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two text files of a web survey, read without the program around them:
// their bytes decoded, split into comma-separated fields, the header's
// visitor details picked out, and the answer fields joined again and matched
// to the catalogue's item texts. Everything here is pure, so the reading of
// these outside files can be fuzzed on its own.
namespace WebSurveyFields {

// The highest field numbers the header and the answer tables hold.
inline constexpr int LastHeaderField = 200;
inline constexpr int LastAnswerField = 2000;
// A web-survey file larger than this is not read.
inline constexpr std::size_t MaxFileBytes = 8u << 20;

// The text of a file's bytes. A byte-order mark names the encoding (UTF-8,
// UTF-16 little- or big-endian, as editors save "Unicode" text) and is
// dropped; without one, UTF-16 saved without its mark is told by its NUL
// bytes (UnmarkedUtf16). Nothing when the bytes are not the UTF-8 or UTF-16
// text they were taken for. Otherwise: UTF-8 when the bytes are valid UTF-8,
// else Windows-1252.
std::optional<std::string> Decode(std::string_view bytes);
// The encoding a byte-order mark at the start names ("UTF-8", "UTF-16");
// empty without one.
std::string_view MarkedEncoding(std::string_view bytes);
// UTF-16 without a mark: at least three in four of the first 256 units (and
// at least 4 units) are ASCII characters, whose other byte is NUL, in the
// same byte order. A stray NUL in a UTF-8 or Windows-1252 text is no such
// pattern.
enum class Utf16Order { None, LittleEndian, BigEndian };
Utf16Order UnmarkedUtf16(std::string_view bytes);

// The fields of a text in comma-separated list form: a field ends at a
// comma or a line end (CR LF, LF or CR); an empty line, or two commas in a
// row, gives an empty field; blanks at the start of a field are dropped, and
// at the end of an unquoted one; a field in double quotes is taken without
// them and may hold commas and line ends (what follows its closing quote up
// to the next comma or line end is dropped). At most maxFields fields are
// kept; `overflow` tells that the text holds more.
struct Fields {
    std::vector<std::string> fields;
    bool overflow = false;
};
Fields Split(std::string_view text, std::size_t maxFields);

// The visitor details of a header file's fields 0 to LastHeaderField. For
// each marker: whether a field carried it (the settings key is then written)
// and the last non-empty value it gave (nothing keeps the earlier value).
struct HeaderEntry {
    bool seen = false;
    std::optional<std::string> value;
};
struct Header {
    HeaderEntry name;     // "Name:"
    HeaderEntry email;    // "Email:"
    HeaderEntry company;  // "Company:"
};
Header ReadHeader(const std::vector<std::string>& fields);

// The answers of a data file's fields against the catalogue's item texts
// (index = profile row; an empty text is no item). `ticks` are the (row,
// profile column) pairs to set, in order, up to a failure; when the answers
// cannot be read, `failed` is set and `failedField` is the number of the
// field being read, joined or searched ("2001" when the file holds more
// fields than the table). A NUL character inside an answer would keep it
// from naming its item: it is left out, and the answers that held one are
// counted, the first kept as read without it.
struct Tick {
    int row;
    int column;
};
struct Answers {
    std::vector<Tick> ticks;
    bool failed = false;
    std::string failedField;
    int answersWithNul = 0;
    std::string firstWithNul;
};
Answers ReadAnswers(const Fields& fields, const std::vector<std::string>& itemTexts);

}  // namespace WebSurveyFields
