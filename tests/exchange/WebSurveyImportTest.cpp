/*
 * Checks the web survey import from the raw bytes of its two text files to the ticks in the
 * profile. The first tests call the reading steps alone: bytes are decoded to UTF-8, split into
 * fields at commas and line ends, and the fields searched for the visitor's details or for item
 * names with a column digit. The later tests write files into the program folder, run the import
 * and look at the message boxes, the profile and the stored settings. Each of these begins with
 * StartProgram, because the profile, the client name and the settings are shared state, and queues
 * its answers before the boxes appear.
 */
#include "exchange/WebSurveyImportStuff.h"

#include "exchange/ExchangeTestSupport.h"
#include "exchange/WebSurveyFields.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"
#include "platform/forms/Controls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace ExchangeTest;
using TestDoubles::dialogs;
using testing::ElementsAreArray;
using testing::HasSubstr;
using Strings = std::vector<std::string>;
using namespace std::string_literals;

// ---------------------------------------------------------------------------
// The reading of the files, without the program.

// A UTF-8 text as UTF-16: with a byte-order mark as a Windows editor saves
// "Unicode" text, or without one as some programs write it.
std::string Utf16(const std::string& utf8, bool bigEndian, bool mark = true)
{
    // The mark is the character U+FEFF in the chosen byte order, so a reader can tell the order
    // from which of its two bytes comes first.
    std::string out = !mark ? "" : bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Appends one 16-bit unit. U+2192 has the high byte 21 and the low byte 92 (hex): big-endian
    // writes 21 92, little-endian 92 21.
    const auto unit = [&](unsigned u) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (const char32_t c : TextFile::CodePoints(utf8)) {
        if (c < 0x10000) {
            unit(static_cast<unsigned>(c));
        } else {
            // Characters above U+FFFF need two units, a surrogate pair carrying ten bits each. For
            // U+1F600 the remainder after subtracting 0x10000 is 0xF600; its upper bits are 0x3D
            // and its lower ten 0x200, which gives D83D and DE00.
            unit(0xD800 + ((static_cast<unsigned>(c) - 0x10000) >> 10));
            unit(0xDC00 + ((static_cast<unsigned>(c) - 0x10000) & 0x3FF));
        }
    }
    return out;
}

// Fields end at a comma or at a line end of any kind (CR LF, LF or CR), so lines and commas are
// equal once the text is split. Later steps therefore speak of field numbers, not of lines.
TEST(WebSurveyFields, SplitsCommaSeparatedFields)
{
    struct Case {
        const char* name;
        std::string text;
        Strings fields;
    };
    // The end of the text is where commas and line ends differ: "b\r\n" leaves nothing after b,
    // while "a," leaves an empty field. Quotes count only when they open a field, which is why the
    // ones inside the company name stay as they are.
    const Case cases[] = {
        {"commas and line ends", "a,b\r\nc\nd\re", {"a", "b", "c", "d", "e"}},
        {"two commas in a row", "a,,b", {"a", "", "b"}},
        {"empty lines", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        {"blanks around a field", "  lead,\ttrail  ,  both  ", {"lead", "trail", "both"}},
        {"a quoted field keeps its commas and blanks", "\" x, y \",z", {" x, y ", "z"}},
        {"what follows a closing quote is dropped", "\"q\" junk,next", {"q", "next"}},
        {"an unclosed quote runs to the end", "a,\"b,c\r\nd", {"a", "b,c\r\nd"}},
        {"a comma at the end gives an empty field", "a,", {"a", ""}},
        {"nothing gives no field", "", {}},
        {"a quote inside a field stays", "Company: Acme \"Best\" Co", {"Company: Acme \"Best\" Co"}},
    };
    for (const Case& c : cases) {
        const WebSurveyFields::Fields fields = WebSurveyFields::Split(c.text, 100);
        EXPECT_THAT(fields.fields, ElementsAreArray(c.fields)) << c.name;
        EXPECT_FALSE(fields.overflow) << c.name;
    }
    // The limit is the number of fields kept. A fourth field sets overflow and is dropped, with
    // the first three still delivered; exactly three fill the limit without overflow.
    const WebSurveyFields::Fields few = WebSurveyFields::Split("a,b,c,d", 3);
    EXPECT_THAT(few.fields, ElementsAreArray(Strings{"a", "b", "c"}));
    EXPECT_TRUE(few.overflow);
    EXPECT_FALSE(WebSurveyFields::Split("a,b,c", 3).overflow);
}

// A byte-order mark names the encoding, as a Windows editor saves
// "Unicode" text; without one, valid UTF-8 is taken as such and any other
// bytes are Windows-1252. Bytes that are not what their mark names are no
// text.
TEST(WebSurveyFields, DecodesByTheMarkOrAsUtf8OrWindows1252)
{
    // No text (nullopt) means the bytes were refused. That differs from an empty text, which a
    // file holding only its mark gives.
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> text;
    };
    // The "s" suffix keeps the NUL bytes, as a plain literal would end at the first one. Some
    // literals are broken after a hex escape because a following "a" would be read as another hex
    // digit. The two invalid UTF-8 cases fall back to Windows-1252 byte by byte: C0 AF becomes the
    // characters U+00C0 and U+00AF instead of the slash that a lenient decoder would make of it.
    const Case cases[] = {
        {"UTF-8", "M\xC3\xBCller \xE2\x86\x92", "M\xC3\xBCller \xE2\x86\x92"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFName: Pat", "Name: Pat"},
        {"Windows-1252", "M\xFCller \x93q\x94", "M\xC3\xBCller \xE2\x80\x9Cq\xE2\x80\x9D"},
        {"an overlong form is no UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"a cut sequence is no UTF-8", "ab\xE2\x86", "ab\xC3\xA2\xE2\x80\xA0"},
        {"plain ASCII", "Subject, x", "Subject, x"},
        {"UTF-16 little-endian", "\xFF\xFEM\0\xFC\0\x92\x21\x3D\xD8\x00\xDE"s,
         "M\xC3\xBC\xE2\x86\x92\xF0\x9F\x98\x80"},
        {"UTF-16 big-endian", "\xFE\xFF\0M\0\xFC\x21\x92\xD8\x3D\xDE\x00"s,
         "M\xC3\xBC\xE2\x86\x92\xF0\x9F\x98\x80"},
        {"UTF-16 with a NUL character", "\xFF\xFE" "a\0\0\0b\0"s, "a\0b"s},
        {"only the mark", "\xFF\xFE", ""},
        {"UTF-16 with an odd byte", "\xFF\xFE" "a\0b"s, std::nullopt},
        {"UTF-16 with a lone high surrogate", "\xFF\xFE\x3D\xD8" "a\0"s, std::nullopt},
        {"UTF-16 with a high surrogate at the end", "\xFE\xFF\0a\xD8\x3D"s, std::nullopt},
        {"UTF-16 with a lone low surrogate", "\xFE\xFF\xDE\x00"s, std::nullopt},
        {"UTF-8 mark before bytes that are no UTF-8", "\xEF\xBB\xBFM\xFCller", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebSurveyFields::Decode(c.bytes), c.text) << c.name;
}

// UTF-16 saved without its mark is told by its pattern of NUL bytes: most
// units ASCII, their other byte NUL, over the first 256 units. A UTF-8 or
// Windows-1252 text that merely holds a few NULs, or one too short to show
// a pattern, reads as before.
TEST(WebSurveyFields, TellsUtf16WithoutItsMarkByItsNulBytes)
{
    using Order = WebSurveyFields::Utf16Order;
    // The order is what UnmarkedUtf16 sees in the bytes, the text what Decode makes of them. They
    // are listed apart because an order can be recognised and the text still be refused.
    struct Case {
        const char* name;
        std::string bytes;
        Order order;
        std::optional<std::string> text;
    };
    // Two cases sit on either side of the share needed. In the first, 6 of 8 units are ASCII,
    // exactly three in four, and the bytes are taken as UTF-16. In the other it is 5 of 8, so the
    // bytes are read as Windows-1252 and their NULs stay in the text. A stray last byte or a lone
    // surrogate does not undo the recognition; it makes Decode give no text instead of falling
    // back to another encoding.
    const Case cases[] = {
        {"little-endian", "N\0a\0m\0e\0:\0 \0J\0\xFC\0r\0g\0\r\0\n\0"s, Order::LittleEndian,
         "Name: J\xC3\xBCrg\r\n"},
        {"big-endian", "\0N\0a\0m\0e\0:\0 \0J\0\xFC\0r\0g\0\r\0\n"s, Order::BigEndian, "Name: J\xC3\xBCrg\r\n"},
        {"little-endian, a character outside Latin-1 and a pair",
         Utf16("Two symbols: \xE2\x86\x92\xF0\x9F\x98\x80", false, false), Order::LittleEndian,
         "Two symbols: \xE2\x86\x92\xF0\x9F\x98\x80"},
        {"big-endian, the same", Utf16("Two symbols: \xE2\x86\x92\xF0\x9F\x98\x80", true, false), Order::BigEndian,
         "Two symbols: \xE2\x86\x92\xF0\x9F\x98\x80"},
        {"four units are enough", "a\0b\0c\0d\0"s, Order::LittleEndian, "abcd"},
        {"three are too few", "a\0b\0c\0"s, Order::None, "a\0b\0c\0"s},
        {"one unit is too few", "a\0"s, Order::None, "a\0"s},
        {"empty", "", Order::None, ""},
        {"three in four ASCII units", "a\0b\0c\0\xFC\0d\0e\0\xFC\0f\0"s, Order::LittleEndian,
         "abc\xC3\xBC" "de\xC3\xBC" "f"},
        {"fewer than three in four", "a\0b\0\xFC\0\xFC\0c\0\xFC\0d\0e\0"s, Order::None,
         "a\0b\0\xC3\xBC\0\xC3\xBC\0c\0\xC3\xBC\0d\0e\0"s},
        {"UTF-8 with a stray NUL", "Subject\r\nOff\0er letters1: on\r\n"s, Order::None,
         "Subject\r\nOff\0er letters1: on\r\n"s},
        {"UTF-8 with a NUL after every word", "Offer\0 letters1:\0 on\0\r\n"s, Order::None,
         "Offer\0 letters1:\0 on\0\r\n"s},
        {"Windows-1252 with NULs", "M\xFCller\0\0 & S\xF8n\0"s, Order::None, "M\xC3\xBCller\0\0 & S\xC3\xB8n\0"s},
        {"only NUL bytes", std::string(16, '\0'), Order::None, std::string(16, '\0')},
        {"little-endian with an odd byte at the end", "a\0b\0c\0d\0\n"s, Order::LittleEndian, std::nullopt},
        {"big-endian with a lone surrogate", "\0a\0b\0c\0d\xD8\x3D"s, Order::BigEndian, std::nullopt},
        // The first 256 units decide: ASCII there, UTF-16 after, is no UTF-16.
        {"the pattern only after the first 512 bytes", std::string(512, 'x') + "a\0b\0c\0d\0"s, Order::None,
         std::string(512, 'x') + "a\0b\0c\0d\0"s},
    };
    // Both functions get the same bytes, so a change to the pattern's rule that does not reach the
    // decoding shows up here.
    for (const Case& c : cases) {
        EXPECT_EQ(WebSurveyFields::UnmarkedUtf16(c.bytes), c.order) << c.name;
        EXPECT_EQ(WebSurveyFields::Decode(c.bytes), c.text) << c.name;
    }
}

// A detail is a field that starts with its marker, and the value begins one character after the
// colon. "Seen" and "value" are kept apart so that a field holding only the marker can be told
// from a field that is absent.
TEST(WebSurveyFields, HeaderMarkersGiveTheVisitorsDetails)
{
    const WebSurveyFields::Header header = WebSurveyFields::ReadHeader(
        {"Name: Pat Doe", "Email:pat@example.org", "Company:", "Phone: 555", "Name: Chris Roe", "Company: "});
    EXPECT_TRUE(header.name.seen);
    EXPECT_EQ(header.name.value, "Chris Roe");  // a later field replaces the earlier one
    EXPECT_EQ(header.email.value, "at@example.org");  // the character after the colon goes with the marker
    EXPECT_TRUE(header.company.seen);
    EXPECT_FALSE(header.company.value);  // only the marker: the client name is kept

    // The header is looked for in fields 0 to 200 only. With 250 fields both positions exist, so
    // field 201 is passed over because of the limit and not because the list ends.
    Strings longHeader(250, "x");
    longHeader[200] = "Email: last read";
    longHeader[201] = "Company: too far";
    const WebSurveyFields::Header tail = WebSurveyFields::ReadHeader(longHeader);
    EXPECT_EQ(tail.email.value, "last read");
    EXPECT_FALSE(tail.company.seen);
    // Markers match by exact case and only at the very start of a field. Split takes the blanks
    // off unquoted fields, so a leading blank like this one can come only from a quoted field.
    EXPECT_FALSE(WebSurveyFields::ReadHeader({"name: lower case", " Name: blank first"}).name.seen);
}

// One text and what reading it gives. A failure is named by the field's number, counted from 0 and
// kept as text, since it goes into a message; ticks found before the failure still count.
struct AnswersCase {
    const char* name;
    std::string text;
    std::vector<std::pair<int, int>> ticks;  // (row, column) in order
    const char* failedField;                 // nullptr: read
};

// An answer reads as item text, digit, ": on". Digits 2 to 4 tick their own column and then column
// 1 as well, 5 ticks its own column alone, and 1 gives column 1 twice. The first entry of the
// items is empty so that an index is also the row number.
TEST(WebSurveyFields, AnswersTickTheItemsTheyName)
{
    // Row 3's text holds commas, row 4's is part of row 5's.
    const Strings items = {"", "Applicant tracking system", "Offer letters",
                           "Tracking of skills, licenses, and certifications", "Payroll", "Payroll tax filing"};
    // The ticks come in item order, not file order: in the case with the joined answer, "Offer
    // letters" stands last in the text but its row 2 is ticked before row 3. Field numbers include
    // the "Subject" field: in "Subject,Applicant tracking system1: on,Offer letters yes" the
    // failing field is 2, and row 1 has been ticked by then. A digit that names no column is
    // skipped without failing.
    const AnswersCase cases[] = {
        {"the digit before \": on\" names the column", "Subject: survey\r\nApplicant tracking system2: on\r\n",
         {{1, 2}, {1, 1}}, nullptr},
        {"5 ticks only its own column", "Offer letters5: on", {{2, 5}}, nullptr},
        {"1 ticks column 1", "Offer letters1: on", {{2, 1}, {2, 1}}, nullptr},
        {"an answer split at its commas is joined again",
         "Subject: x,Tracking of skills, licenses, and certifications3: on,Offer letters4: on",
         {{2, 4}, {2, 1}, {3, 3}, {3, 1}}, nullptr},
        {"a field ticks every item it holds", "Payroll tax filing1: on", {{4, 1}, {4, 1}, {5, 1}, {5, 1}}, nullptr},
        {"digits 0 and 6 to 9 name no column", "Offer letters7: on,Offer letters0: on", {}, nullptr},
        {"no \"Subject\": the answers start at field 0", "Tracking of skills,x,y,z,w", {}, nullptr},
        {"an item without \": on\" stops the reading", "Subject,Applicant tracking system1: on,Offer letters yes",
         {{1, 1}, {1, 1}}, "2"},
        {"no digit before \": on\"", "Subject,Offer letters: on", {}, "1"},
        {"\": on\" at the start", ": on Offer letters", {}, "0"},
    };
    for (const AnswersCase& c : cases) {
        const WebSurveyFields::Answers answers = WebSurveyFields::ReadAnswers(WebSurveyFields::Split(c.text, 2001), items);
        std::vector<std::pair<int, int>> ticks;
        // Flattened to pairs so that one comparison covers rows, columns and their order, repeated
        // ticks included.
        for (const WebSurveyFields::Tick& t : answers.ticks)
            ticks.emplace_back(t.row, t.column);
        EXPECT_THAT(ticks, ElementsAreArray(c.ticks)) << c.name;
        EXPECT_EQ(answers.failed, c.failedField != nullptr) << c.name;
        // A null pointer cannot be compared as a string, so the name is checked only where a
        // failure is expected.
        if (c.failedField) {
            EXPECT_EQ(answers.failedField, c.failedField) << c.name;
        }
    }
}

// The tables hold 2001 answer fields: one more is a failure named by the
// table's size; an unfinished answer in the last fields cannot be joined.
TEST(WebSurveyFields, AnswerTableLimits)
{
    const Strings items = {"", "Offer letters"};
    // A run of n commas makes n + 1 empty fields, so 2000 commas fill the table exactly.
    std::string text(2000, ',');  // 2001 fields
    EXPECT_FALSE(WebSurveyFields::ReadAnswers(WebSurveyFields::Split(text, 2001), items).failed);
    const WebSurveyFields::Answers over = WebSurveyFields::ReadAnswers(WebSurveyFields::Split(text + ",", 2001), items);
    EXPECT_TRUE(over.failed);
    EXPECT_EQ(over.failedField, "2001");
    // Here nothing overflows: 1998 commas put "unfinished" in field 1998. It names no item at all,
    // so the failure comes from its place near the table's end and not from its text.
    const WebSurveyFields::Answers end =
        WebSurveyFields::ReadAnswers(WebSurveyFields::Split(std::string(1998, ',') + "unfinished", 2001), items);
    EXPECT_TRUE(end.failed);
    EXPECT_EQ(end.failedField, "1998");
}

// ---------------------------------------------------------------------------
// The import in the program, from the home form's command.

const char* DataName = "websurvey2-12345.txt";
// Both names share the ending "12345.txt". The import finds the header file by the ending of the
// data file it has picked, so the two constants have to change together.
const char* HeaderName = "websurvey1-12345.txt";

// The bytes go out as given, so a test can set the encoding, the mark and the line ends itself.
void WriteFile(const std::string& name, const std::string& bytes)
{
    WriteBytes(InProgramFolder(name), bytes);
}

// The default "(none)" tells a key that was never written from one written with an empty text, so
// a test can show that a stopped import stored nothing.
std::string Setting(const char* key)
{
    return Settings::GetSetting("OnlineSurvey", "MostRecentProcess", key, "(none)");
}

// The home command with Yes to its question; the boxes it showed after.
std::vector<TestDoubles::ShownBox> RunImport(int boxesAfterQuestion = 1)
{
    // Boxes of an earlier run are dropped, so in the result index 0 is the question and index 1
    // the message that follows it.
    dialogs().boxes.clear();
    // Answers are used in the order they are queued: Yes for the question, then one OK for each
    // box expected after it. They have to be queued before the click, because the command shows
    // its boxes while it runs.
    dialogs().answer(Dialogs::vbYes);
    for (int i = 0; i < boxesAfterQuestion; ++i)
        dialogs().answer(Dialogs::vbOK);
    frmHome::instance().mnuImportWebSurvey_Click();
    return dialogs().boxes;
}

// Read from the form itself, so the tests see whether the label was refreshed and not just whether
// the total changed.
std::string CountLabel()
{
    return frmHome::instance().Label8->Caption();
}

// The note that follows "Done importing." when texts were changed, from
// the count on: "\r\r1 text was" + ChangedHow + "the company name.".
const std::string ChangedHow =
    " changed as the files were read (NUL characters were left out of the answers; in the visitor's details, "
    "characters the data file cannot hold became \"?\", line breaks and tabs blanks, and texts longer than a box "
    "takes were cut); the first is ";

TEST(WebSurveyImport, TicksTheAnswersAndTakesTheCompany)
{
    StartProgram(EditionPreset::Korvex);
    const int tracking = CoreTestSupport::RowOf("Tracking of skills, licenses, and certifications");
    const int offer = CoreTestSupport::RowOf("Offer letters");
    const int staffing = CoreTestSupport::RowOf("Staffing agency assistance");
    // Row 0 of the profile holds the client's name, not an item, so an item that is not found must
    // stop the test before anything is written to its row.
    ASSERT_TRUE(tracking && offer && staffing);
    Qendraarray(staffing, 4) = Variant(Tick);  // ticked before: stays
    Qendraarray(offer, 6) = Variant("comments stay");
    // Windows-1252 bytes, a quote and a tab in the company's name.
    WriteFile(HeaderName, "Name: Pat Doe\r\nEmail: pat@example.org\r\nCompany: Caf\xE9 \"Best\"\tWidgets\r\n");
    // "Subject" is field 1 here, after "From: web", so the answers need not begin at a fixed
    // place. The tracking answer holds two commas and arrives as three fields, and the closing
    // "Submit" has no ": on" yet names no item, so it does no harm.
    WriteFile(DataName,
              "From: web,Subject: HR survey\r\nTracking of skills, licenses, and certifications2: on\r\n"
              "Offer letters5: on\r\nOffer letters1: on\r\nSubmit\r\n");
    const auto boxes = RunImport();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Two text files - one beginning with websurvey1 and one beginning with websurvey2 - MUST "
                             "exist in the folder you're running the Velquor from.\r\rContinue?");
    EXPECT_EQ(boxes[1].text, "Done importing.\r\r1 text was" + ChangedHow + "the company name.");

    EXPECT_EQ(PV::ProspectName, "Caf\xC3\xA9 'Best' Widgets");
    // The client name lives in two places, the global and row 0, column 6 of the profile, and the
    // import has to set both.
    EXPECT_EQ(Qendraarray(0, 6).toString(), PV::ProspectName);
    EXPECT_EQ(WebSurveyImportStuff::VisitorName, "Pat Doe");
    EXPECT_EQ(Setting("VisitorName"), "Pat Doe");
    EXPECT_EQ(Setting("VisitorEmail"), "pat@example.org");
    EXPECT_EQ(Setting("ProspectName"), PV::ProspectName);
    EXPECT_EQ(WebSurveyImportStuff::WebSurveyDataFileName, DataName);

    // Draws a row's five columns as a text, "v" for a tick and "." for none, so that one
    // comparison also catches ticks that do not belong there.
    const auto ticks = [](int row) {
        std::string out;
        for (int column = 1; column <= 5; ++column)
            out += PV::IsTicked(Qendraarray(row, column)) ? 'v' : '.';
        return out;
    };
    // The answer's digit 2 gives columns 2 and 1. For "Offer letters" below, the digits 5 and 1
    // give the two outer columns with nothing between them.
    EXPECT_EQ(ticks(tracking), "vv...");
    EXPECT_EQ(ticks(offer), "v...v");
    EXPECT_EQ(ticks(staffing), "...v.");
    EXPECT_EQ(Qendraarray(offer, 6).toString(), "comments stay");
    // Three rows carry ticks, but the one ticked only in column 4 is not among the two counted.
    EXPECT_EQ(PV::TotalItemsChecked, 2);
    EXPECT_EQ(CountLabel(), "( 2 of " + std::to_string(PV::TotalNoItems) + " Items Currently Checked )");

    // The same files again tick nothing new.
    const Profile once = Snapshot();
    RunImport();
    EXPECT_TRUE(SameProfile(once, Qendraarray));
}

// The newest data file is read; of two with the same time the first by
// name. Names with "WebSurvey2" in other letters, folders and hidden files
// are no data files.
TEST(WebSurveyImport, ReadsTheNewestDataFile)
{
    StartProgram(EditionPreset::Korvex);
    namespace fs = std::filesystem;
    // A base one day back keeps the offsets of up to nine hours in the past, so no file is dated
    // after the present.
    const auto at = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // Writes a data file with the header file that belongs to it, found by the last nine
    // characters: "b-websurvey2-aaaaa.txt" goes with "websurvey1-aaaaa.txt". Each pair has its own
    // company, so the client name tells which pair was read. The time is set last because writing
    // the file would renew it.
    const auto write = [&](const std::string& name, const std::string& company, int hours) {
        WriteFile(name, "Subject\r\n");
        WriteFile("websurvey1-" + name.substr(name.size() - 9), "Company: " + company + "\r\n");
        fs::last_write_time(InProgramFolder(name), at + std::chrono::hours(hours));
    };
    // Written in reverse order of name, so that the winner of the tie cannot be simply the file
    // written first.
    write("b-websurvey2-aaaaa.txt", "Second by name", 5);
    write("a-websurvey2-bbbbb.txt", "First by name", 5);
    write("websurvey2-ccccc.txt", "Older", 1);
    // This file, the hidden one and the folder are given the latest time of all. If one of them
    // counted as a data file, it would win over the expected one.
    write("WebSurvey2-ddddd.txt", "Other case", 9);
    write(".websurvey2-eeeee.txt", "Hidden", 9);
    fs::create_directory(InProgramFolder("websurvey2-folder"));
    fs::last_write_time(InProgramFolder("websurvey2-folder"), at + std::chrono::hours(9));
    RunImport();
    EXPECT_EQ(WebSurveyImportStuff::WebSurveyDataFileName, "a-websurvey2-bbbbb.txt");
    EXPECT_EQ(PV::ProspectName, "First by name");

    // Six hours beats the tied pair at five but stays below the nine of the names that are passed
    // over, so only the order among real data files changes.
    fs::last_write_time(InProgramFolder("websurvey2-ccccc.txt"), at + std::chrono::hours(6));
    RunImport();
    EXPECT_EQ(PV::ProspectName, "Older");
}

// A missing file ends the import with its message; the program keeps
// running, nothing is lost, and "Done importing." does not follow.
TEST(WebSurveyImport, AMissingFileEndsOnlyTheImport)
{
    StartProgram(EditionPreset::Korvex);
    // The profile and the client name get contents first, as "nothing is lost" could not be shown
    // on an empty profile.
    Qendraarray(1, 1) = Variant(Tick);
    PV::ProspectName = "Kept Client";
    Qendraarray(0, 6) = Variant("Kept Client");
    const Profile before = Snapshot();

    auto boxes = RunImport();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text,
              "There's no 2nd Websurvey file in your Assessment Processing folder.\nNo Score Card will be processed or "
              "sent.");
    EXPECT_EQ(boxes[1].style, Dialogs::vbCritical);  // under the application's title

    // With the data file present the search succeeds and the import gets as far as the header
    // file, whose name follows from the data file's.
    WriteFile(DataName, "Offer letters1: on\r\n");
    boxes = RunImport();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, std::string("There was no file named ") + HeaderName +
                                 " in the folder from which you ran the Korvex.exe file from.");
    EXPECT_EQ(boxes[1].title, PV::ProductLongName);
    EXPECT_EQ(boxes[1].icon(), Dialogs::vbCritical);

    // The home command picks a file that it finds in the folder, so a data file that is missing at
    // this later step is reached by setting the name by hand and calling the step directly.
    WebSurveyImportStuff::WebSurveyDataFileName = "websurvey2-gone0.txt";
    dialogs().boxes.clear();
    dialogs().answer(Dialogs::vbOK);
    EXPECT_FALSE(WebSurveyImportStuff::ReadWebSurveyAnswers());
    EXPECT_EQ(dialogs().boxes.back().text,
              "There was no file named websurvey2-gone0.txt in the folder from which you ran the Korvex.exe file from.");

    // The messages end the import by returning, without any request to end the program. The check
    // covers all three failures above.
    EXPECT_EQ(TestDoubles::endCalls(), 0);
    EXPECT_TRUE(SameProfile(before, Qendraarray));
    EXPECT_EQ(Setting("ProspectName"), "(none)");
}

// An answer that cannot be read ends the reading with its message: the
// ticks found before it and the header's values stay, the count is
// refreshed, and "Done importing." does not follow.
TEST(WebSurveyImport, AnAnswerThatCannotBeReadEndsTheImport)
{
    StartProgram(EditionPreset::Korvex);
    const int offer = CoreTestSupport::RowOf("Offer letters");
    const int staffing = CoreTestSupport::RowOf("Staffing agency assistance");
    WriteFile(HeaderName, "Company: Header Read\r\n");
    struct Case {
        const char* name;
        std::string data;
        const char* field;
    };
    // In the first case the fields are "Subject" (0), the offer letters (1) and the staffing item
    // (2), so the message names 2. In the second, 2001 commas make 2002 fields, one more than fit,
    // and the table's size is named instead of a field.
    const Case cases[] = {
        {"no \": on\" after an item", "Subject\r\nOffer letters1: on\r\nStaffing agency assistance\r\n", "2"},
        {"more fields than the table holds", std::string(2001, ',') + "Offer letters1: on", "2001"},
    };
    for (const Case& c : cases) {
        Qendraarray(offer, 1) = Variant();
        WriteFile(DataName, c.data);
        const auto boxes = RunImport();
        ASSERT_EQ(boxes.size(), 2u) << c.name;
        EXPECT_EQ(boxes[1].text, std::string("An unknown error occurred importing data from row ") + c.field +
                                     " of the 'websurvey.txt' file.")
            << c.name;
        // A plain box with OK, unlike the critical one for a missing file: here both files were
        // found and part of the import stays in force.
        EXPECT_EQ(boxes[1].style, Dialogs::vbOKOnly) << c.name;
        EXPECT_EQ(boxes[1].title, PV::ProductLongName) << c.name;
        // The header is read before the answers, so its company name is already in place when an
        // answer fails.
        EXPECT_EQ(PV::ProspectName, "Header Read") << c.name;
        EXPECT_EQ(Qendraarray(0, 6).toString(), "Header Read") << c.name;
        EXPECT_FALSE(PV::IsTicked(Qendraarray(staffing, 1))) << c.name;
        // Built from the current totals instead of fixed numbers, since the point is that the
        // label agrees with them after the failure.
        EXPECT_EQ(CountLabel(), "( " + std::to_string(PV::TotalItemsChecked) + " of " +
                                    std::to_string(PV::TotalNoItems) + " Items Currently Checked )");
    }
    // The rows are looked at in catalogue order: the one above the failing
    // row is ticked, the one below is not. (The failing field comes last: a
    // field without ": on" is joined with the ones after it.)
    const int design = CoreTestSupport::RowOf("Job posting ad design");
    // These two checks guard the test itself: the design row must lie above the failing row and
    // the offer row below it. If the catalogue were reordered, the expectations below would no
    // longer follow.
    ASSERT_LT(design, staffing);
    ASSERT_GT(offer, staffing);
    Qendraarray(offer, 1) = Variant();
    // "Offer letters" stands before the failing answer in the file, yet it stays unticked, because
    // its row comes after the staffing row in the catalogue.
    WriteFile(DataName, "Subject\r\nJob posting ad design1: on\r\nOffer letters1: on\r\nStaffing agency assistance\r\n");
    RunImport();
    EXPECT_TRUE(PV::IsTicked(Qendraarray(design, 1)));
    EXPECT_FALSE(PV::IsTicked(Qendraarray(offer, 1)));
    EXPECT_EQ(PV::TotalItemsChecked, 1);
}

// The texts of the header arrive as the data file can hold them, from
// UTF-8 files as from Windows-1252 ones; a text changed for it is counted.
TEST(WebSurveyImport, Utf8FilesAndTextsTheDataFileCannotHold)
{
    StartProgram(EditionPreset::Korvex);
    // The mark has to be taken off before the text is split, or the first field would begin with
    // it instead of with "Subject".
    WriteFile(DataName, "\xEF\xBB\xBFSubject\r\nOffer letters1: on\r\n");
    const std::string changed = "\r\r1 text was" + ChangedHow + "the company name.";
    struct Case {
        const char* name;
        std::string header;
        std::string company;
        std::string note;
    };
    // The arrow and the emoji each become a single "?", although they take three and four bytes in
    // UTF-8, and the euro sign stays because Windows-1252 has it. In the last case the tab at the
    // end of the company is trimmed with the blanks around the field and is not counted; the one
    // change is the line break inside the quoted e-mail address.
    const Case cases[] = {
        {"UTF-8", "Company: M\xC3\xBCller & S\xC3\xB8n\r\n", "M\xC3\xBCller & S\xC3\xB8n", ""},
        {"Windows-1252", "Company: M\xFCller & S\xF8n\r\n", "M\xC3\xBCller & S\xC3\xB8n", ""},
        {"characters outside the code page", "Company: Caf\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x98\x80 \xE2\x82\xAC\r\n",
         "Caf\xC3\xA9 ? ? \xE2\x82\xAC", changed},
        {"a field in quotes keeps its comma", "\"Company: Doe, Roe and Co\"\r\n", "Doe, Roe and Co", ""},
        {"a comma ends the name", "Company: Doe, Roe and Co\r\n", "Doe", ""},
        {"a line break inside quotes", "Name: Pat\r\n\"Email: pat@\r\nexample.org\"\r\nCompany: Caf\xC3\xA9\t\r\n",
         "Caf\xC3\xA9", "\r\r1 text was" + ChangedHow + "the visitor's e-mail address."},
    };
    for (const Case& c : cases) {
        // Reset for each case, so a company left over from the case before cannot pass for one
        // that was read.
        PV::ProspectName = "before";
        WriteFile(HeaderName, c.header);
        const auto boxes = RunImport();
        EXPECT_EQ(boxes.back().text, "Done importing." + c.note) << c.name;
        EXPECT_EQ(PV::ProspectName, c.company) << c.name;
    }
    EXPECT_TRUE(PV::IsTicked(Qendraarray(CoreTestSupport::RowOf("Offer letters"), 1)));
}

// Files saved as "Unicode" (UTF-16 with a byte-order mark, either byte
// order) or in UTF-16 without the mark import as the UTF-8 file does: the
// visitor's details are taken too, not only the ticks.
TEST(WebSurveyImport, Utf16FilesImportAsTheUtf8FileDoes)
{
    StartProgram(EditionPreset::Korvex);
    const int tracking = CoreTestSupport::RowOf("Tracking of skills, licenses, and certifications");
    const int offer = CoreTestSupport::RowOf("Offer letters");
    // Three letters outside ASCII among 59 characters: enough to show a wrong decoding, and few
    // enough for the header to be recognised as UTF-16 when it has no mark.
    const std::string header = "Name: J\xC3\xBCrgen\r\nEmail: j@example.org\r\nCompany: M\xC3\xBCller & S\xC3\xB8n\r\n";
    const std::string data = "From: web,Subject: HR survey\r\nTracking of skills, licenses, and certifications2: on\r\n"
                             "Offer letters5: on\r\nSubmit\r\n";
    const Profile before = Snapshot();
    WriteFile(HeaderName, "\xEF\xBB\xBF" + header);
    WriteFile(DataName, "\xEF\xBB\xBF" + data);
    ASSERT_EQ(RunImport().back().text, "Done importing.");
    // The result of the UTF-8 files is the reference. The four UTF-16 runs are compared with it as
    // whole profiles, so they need no list of their own ticks.
    const Profile fromUtf8 = Snapshot();
    EXPECT_EQ(PV::ProspectName, "M\xC3\xBCller & S\xC3\xB8n");
    EXPECT_TRUE(PV::IsTicked(Qendraarray(tracking, 2)));
    EXPECT_TRUE(PV::IsTicked(Qendraarray(offer, 5)));

    struct Case {
        const char* name;
        bool bigEndian;
        bool mark;
    };
    const Case cases[] = {{"little-endian with the mark", false, true},
                          {"big-endian with the mark", true, true},
                          {"little-endian without a mark", false, false},
                          {"big-endian without a mark", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything the UTF-8 run left behind is put back or emptied, in the profile, the globals
        // and the stored settings. Without this a run that took only the ticks would still find
        // the right details in place.
        Qendraarray = before;
        PV::ProspectName.clear();
        WebSurveyImportStuff::VisitorName.clear();
        WebSurveyImportStuff::VisitorEmail.clear();
        for (const char* key : {"VisitorName", "VisitorEmail", "ProspectName"})
            Settings::SaveSetting("OnlineSurvey", "MostRecentProcess", key, "");
        WriteFile(HeaderName, Utf16(header, c.bigEndian, c.mark));
        WriteFile(DataName, Utf16(data, c.bigEndian, c.mark));
        EXPECT_EQ(RunImport().back().text, "Done importing.");
        EXPECT_TRUE(SameProfile(fromUtf8, Qendraarray));
        EXPECT_EQ(PV::ProspectName, "M\xC3\xBCller & S\xC3\xB8n");
        EXPECT_EQ(Setting("VisitorName"), "J\xC3\xBCrgen");
        EXPECT_EQ(Setting("VisitorEmail"), "j@example.org");
        EXPECT_EQ(Setting("ProspectName"), "M\xC3\xBCller & S\xC3\xB8n");
        EXPECT_EQ(WebSurveyImportStuff::VisitorEmail, "j@example.org");
    }
}

// A NUL character inside an answer would keep it from naming its item: it
// is left out, and the answers that held one are counted with the other
// texts changed.
TEST(WebSurveyImport, ANulInsideAnAnswerIsLeftOutAndCounted)
{
    StartProgram(EditionPreset::Korvex);
    const int offer = CoreTestSupport::RowOf("Offer letters");
    const int tracking = CoreTestSupport::RowOf("Tracking of skills, licenses, and certifications");
    struct Case {
        const char* name;
        std::string header;
        std::string data;
        std::string note;
    };
    // One NUL sits inside an item's name, another between the colon and "on", where it would hide
    // the ": on" that ends an answer. The second case counts three texts, the company and two
    // answers: the tracking answer counts once although it arrives in three fields, and the
    // company is named as the first because the header comes before the answers.
    const Case cases[] = {
        {"one answer", "Company: Acme\r\n", "Subject\r\nOff\0er letters1: on\r\n"s,
         "\r\r1 text was" + ChangedHow + "the answer \"Offer letters1: on\"."},
        {"an answer split at its commas, and the company's tab", "Company: Acme\tCo\r\n",
         "Subject\r\nOffer letters1: \0on\r\nTracking of skills, lic\0enses, and certifications1: on\r\n"s,
         "\r\r3 texts were" + ChangedHow + "the company name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ticks are cleared so that each case has to set its own.
        Qendraarray(offer, 1) = Variant();
        Qendraarray(tracking, 1) = Variant();
        WriteFile(HeaderName, c.header);
        WriteFile(DataName, c.data);
        EXPECT_EQ(RunImport().back().text, "Done importing." + c.note);
        EXPECT_TRUE(PV::IsTicked(Qendraarray(offer, 1)));
    }
    // Only the last case holds a tracking answer, so this is checked once, after the loop.
    EXPECT_TRUE(PV::IsTicked(Qendraarray(tracking, 1)));
}

// A file over the size limit, or one that is not the text its mark names,
// is named, with the cause, and neither file is taken: no setting is
// written and the profile stays as it was. A company name longer than a
// box takes is cut there.
TEST(WebSurveyImport, AFileTooLargeOrUnreadableIsNamedAndNothingChanges)
{
    StartProgram(EditionPreset::Korvex);
    PV::ProspectName = "Kept Client";
    Qendraarray(0, 6) = Variant("Kept Client");
    const Profile before = Snapshot();
    const std::string header = "Name: Pat Doe\r\nEmail: pat@example.org\r\nCompany: Acme\r\n";
    const std::string data = "Subject\r\nOffer letters1: on\r\n";
    // 9 << 20 is 9,437,184 bytes, or 9 MB, which is over the limit of 8 MB. Blanks are valid text,
    // so size is the only reason to refuse the file.
    const std::string tooLarge(9u << 20, ' ');
    const auto named = [](const char* name, const char* cause) {
        return std::string("The file named ") + name + " in the folder from which you ran the Korvex.exe file from " +
               cause;
    };
    const char* large = "is too large to be a web survey file (more than 8 MB), so it was not read.";
    const char* notUtf16 = "begins with the mark of a UTF-16 text, but its bytes are no such text, so it was not read.";
    const char* unmarkedNotUtf16 =
        "looks like a UTF-16 text (every other byte is zero), but its bytes are no such text, so it was not read.";
    // One file of each pair is good. Where the data file is the bad one, the header could have
    // been read and stored; that it was not shows that both files are checked before anything is
    // taken. An added "x" leaves half a unit at the end, and D8 3D is a high surrogate without its
    // partner.
    struct Case {
        const char* name;
        std::string header;
        std::string data;
        std::string message;
    } cases[] = {
        {"the data file too large", header, tooLarge, named(DataName, large)},
        {"the header file too large", tooLarge, data, named(HeaderName, large)},
        {"the data file in UTF-16 with an odd byte", header, Utf16(data, false) + "x",
         named(DataName, notUtf16)},
        {"the header file in UTF-16 with a lone surrogate", Utf16(header, true) + "\xD8\x3D", data,
         named(HeaderName, notUtf16)},
        {"the data file with the mark of UTF-8 before other bytes", header, "\xEF\xBB\xBFOffer letters1: on\xFC",
         named(DataName, "begins with the mark of a UTF-8 text, but its bytes are no such text, so it was not read.")},
        {"the data file in UTF-16 without a mark, with an odd byte", header, Utf16(data, false, false) + "x",
         named(DataName, unmarkedNotUtf16)},
        {"the header file in UTF-16 without a mark, with a lone surrogate",
         Utf16(header, true, false) + "\xD8\x3D", data, named(HeaderName, unmarkedNotUtf16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(HeaderName, c.header);
        WriteFile(DataName, c.data);
        const auto boxes = RunImport();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, c.message);
        EXPECT_EQ(boxes[1].icon(), Dialogs::vbCritical);
        EXPECT_EQ(boxes[1].title, PV::ProductLongName);
        EXPECT_TRUE(SameProfile(before, Qendraarray));
        EXPECT_EQ(PV::ProspectName, "Kept Client");
        for (const char* key : {"VisitorName", "VisitorEmail", "ProspectName"})
            EXPECT_EQ(Setting(key), "(none)") << key;
    }

    // The limit applies to the value without its marker: of the 40000 letters, 32767 are kept.
    // Such a cut counts as a changed text and does not stop the import.
    WriteFile(HeaderName, "Company: " + std::string(40000, 'n') + "\r\n");
    WriteFile(DataName, "Offer letters1: on\r\n");
    EXPECT_EQ(RunImport().back().text, "Done importing.\r\r1 text was" + ChangedHow + "the company name.");
    EXPECT_EQ(PV::ProspectName, std::string(32767, 'n'));
}

// Something at a file's name that cannot be read (a pipe, a folder, a link
// that leads nowhere, a file without the right to read it) is named as
// there but unreadable, the data file by its own name, and nothing is
// taken. A pipe is never waited on.
TEST(WebSurveyImport, AFileThatIsThereButCannotBeReadIsNamed)
{
    namespace fs = std::filesystem;
    StartProgram(EditionPreset::Korvex);
    PV::ProspectName = "Kept Client";
    Qendraarray(0, 6) = Variant("Kept Client");
    const Profile before = Snapshot();
    enum class Kind { Text, Pipe, Folder, LinkToNothing, NoRightToRead };
    // Puts one kind of thing at a file's name. Whatever was there goes first, because writing to a
    // pipe or a folder left at that name would block or fail. The lambda returns nothing, which
    // the ASSERT inside it requires; a failure there leaves only the lambda.
    const auto make = [](const char* name, Kind kind, const std::string& text) {
        const std::string path = InProgramFolder(name);
        fs::remove_all(path);
        switch (kind) {
        case Kind::Text:
            WriteFile(name, text);
            break;
        case Kind::Pipe:
            // Mode 0600 lets the owner open the pipe, so it is refused for being a pipe and not
            // for lack of rights. Opening one for reading normally waits for a writer, which here
            // would hang the test.
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case Kind::Folder:
            fs::create_directory(path);
            break;
        case Kind::LinkToNothing:
            // Nothing is ever written at the target's name. A check that follows links would
            // report this file as missing, while the message expected here says that it is there.
            fs::create_symlink(InProgramFolder("gone.txt"), path);
            break;
        case Kind::NoRightToRead:
            WriteFile(name, text);
            // The rights are taken away after writing, since the file could not be opened for
            // writing afterwards.
            fs::permissions(path, fs::perms::none);
            break;
        }
    };
    const auto couldNotBeRead = [](const char* name) {
        return std::string("The file named ") + name +
               " in the folder from which you ran the Korvex.exe file from could not be read.";
    };
    struct Case {
        const char* name;
        Kind header;
        Kind data;
        const char* named;
    };
    std::vector<Case> cases = {
        {"the data file a pipe", Kind::Text, Kind::Pipe, DataName},
        // The home command passes over folders: the header step reads it.
        {"the data file a folder", Kind::Text, Kind::Folder, DataName},
        {"the header file a pipe", Kind::Pipe, Kind::Text, HeaderName},
        {"the header file a folder", Kind::Folder, Kind::Text, HeaderName},
        {"the header file a link that leads nowhere", Kind::LinkToNothing, Kind::Text, HeaderName},
    };
    // The superuser reads every file whatever its mode.
    if (::geteuid() != 0)
        cases.push_back({"the data file not to be read", Kind::Text, Kind::NoRightToRead, DataName});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(HeaderName, c.header, "Name: Pat Doe\r\nCompany: Acme\r\n");
        make(DataName, c.data, "Subject\r\nOffer letters1: on\r\n");
        dialogs().boxes.clear();
        // Does by hand what the command would do for a data file it had picked: sets the name and
        // calls the header step, which looks at both files before it takes anything. One OK is
        // queued for the message.
        if (c.data == Kind::Folder) {
            WebSurveyImportStuff::WebSurveyDataFileName = DataName;
            dialogs().answer(Dialogs::vbOK);
            EXPECT_FALSE(WebSurveyImportStuff::ReadWebSurveyHeader());
        } else {
            RunImport();
        }
        ASSERT_FALSE(dialogs().boxes.empty());
        const TestDoubles::ShownBox& box = dialogs().boxes.back();
        EXPECT_EQ(box.text, couldNotBeRead(c.named));
        EXPECT_EQ(box.icon(), Dialogs::vbCritical);
        EXPECT_EQ(box.title, PV::ProductLongName);
        EXPECT_TRUE(SameProfile(before, Qendraarray));
        EXPECT_EQ(PV::ProspectName, "Kept Client");
        // The header written in this test has no e-mail line, so only these two settings could
        // have been stored.
        for (const char* key : {"VisitorName", "ProspectName"})
            EXPECT_EQ(Setting(key), "(none)") << key;
        // Both names are cleared for the next case. For a link, remove_all deletes the link itself
        // and does not follow it.
        fs::remove_all(InProgramFolder(HeaderName));
        fs::remove_all(InProgramFolder(DataName));
    }
    EXPECT_EQ(TestDoubles::endCalls(), 0);
}

// Both files are present and readable, so the answer No is the only thing that keeps them from
// being imported. One box, the question itself, shows that no message follows a refusal.
TEST(WebSurveyImport, NoChangesWithoutYes)
{
    StartProgram(EditionPreset::Korvex);
    WriteFile(HeaderName, "Company: Not Read\r\n");
    WriteFile(DataName, "Offer letters1: on\r\n");
    const Profile before = Snapshot();
    dialogs().answer(Dialogs::vbNo);
    frmHome::instance().mnuImportWebSurvey_Click();
    EXPECT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_TRUE(SameProfile(before, Qendraarray));
    EXPECT_EQ(PV::ProspectName, "");
}

}  // namespace
