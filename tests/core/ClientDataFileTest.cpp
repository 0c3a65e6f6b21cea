/*
 * Checks how a client's profile is saved to and loaded from its data file: the path, the exact
 * bytes, the messages for damaged, unreadable or oversized files, and what a save does with a file
 * or link already there. The round-trip tests fill the global Qendraarray, write it, alter the
 * file or empty the memory, then load it and look at the array, the company variables and the
 * recorded dialog boxes. That state is shared, so a test clears the array or loads the catalogue
 * before it fills anything. The edition has to be set before SetProfileDataFile, because the
 * file's name depends on it.
 */
#include "core/ClientDataFileTestSupport.h"

#include "platform/TextFile.h"
#include "platform/files/ReplacementFile.h"
#include "support/Doubles.h"
#include "support/FileLimits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using namespace DataFileTestSupport;
using ClientDataFile::Profile;
using PublicVariables::QendraarrayFromFile;
using PublicVariables::LastProfileRow;
using PublicVariables::ProfileColumns;

// In the file this value is the single byte FC between quotes, as the byte-for-byte test below
// spells out.
const Variant Tick(PublicVariables::Tick);

// The exact text, compared as a whole; its line break is a lone carriage return, so a line feed
// added here would fail the comparison.
std::string CorruptMessage()
{
    return "Your most recently saved Vantorel software data file (Korvexdata.txt) is corrupt.\r"
           "A \"clean\" data file has been opened instead.";
}

// Shown when the item texts in the file differ from the catalogue in memory; it can follow the
// corrupt message for the same file.
std::string MismatchMessage()
{
    return "The HR Items in the Vantorel software data file (Korvexdata.txt) that was opened does not match the "
           "main application's list.\r\rThis is probably due to an update you received to your main program list "
           "since the data file was created (or the file might be otherwise corrupted).\r\rA \"clean\" data file "
           "has been opened instead.";
}

// One line of the file: the given fields at their columns, nothing elsewhere.
std::string Line(std::initializer_list<std::pair<int, std::string>> fields)
{
    // Unset columns stay empty strings. The index is not checked, so callers must pass columns
    // from 0 to ProfileColumns - 1.
    std::array<std::string, ProfileColumns> columns;
    for (const auto& [column, field] : fields)
        columns[static_cast<std::size_t>(column)] = field;
    std::string line;
    // The comma goes before every column but the first, so 51 columns give 50 commas and a line
    // with no fields is exactly 50 commas.
    for (std::size_t column = 0; column < columns.size(); ++column)
        line += (column ? "," : "") + columns[column];
    return line + "\r\n";
}

// The edition flag picks the file name and the folder is put before it with exactly one slash,
// whether or not the folder already ends in one: both "/" and "/clients/acme/" must not yield a
// double slash.
TEST(ClientDataFile, PathPerFolderAndEdition)
{
    struct Case {
        const char* folder;
        bool sales;
        const char* path;
    };
    const Case cases[] = {
        {"/clients/acme", true, "/clients/acme/HROdata.txt"},
        {"/clients/acme", false, "/clients/acme/Korvexdata.txt"},
        {"/", false, "/Korvexdata.txt"},
        {"/clients/acme/", true, "/clients/acme/HROdata.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClientDataFile::DataFilePath(c.folder, c.sales), c.path) << c.folder;
    EXPECT_EQ(ClientDataFile::FileNameOf("/clients/acme/HROdata.txt"), "HROdata.txt");
}

// Compares the whole file with text built by hand, so a change in quoting, number format or line
// ends shows up here even if the reader would accept it.
TEST(ClientDataFile, SmallProfileIsWrittenByteForByteAndReadsBack)
{
    PublicVariables::SetEdition(EditionPreset::Korvex);
    ClientDataFile::SetProfileDataFile();
    // The expected bytes cover every cell, so nothing from an earlier test may remain in the
    // array.
    Qendraarray.clear();
    Qendraarray(0, 0) = Variant("Vantorel software");
    // The file has no escape for a double quote inside a text; the writer turns it into an
    // apostrophe, and the original does not come back on reading.
    Qendraarray(0, 6) = Variant("Acme \"Big\" Widgets, Inc.");
    Qendraarray(0, 7) = Variant("25");
    // Truth values are written as #TRUE# and #FALSE# without quotes, while the integer 1 in column
    // 30 is written as a bare 1.
    Qendraarray(0, 28) = Variant(true);
    Qendraarray(0, 29) = Variant(false);
    Qendraarray(0, 30) = Variant(int16_t{1});
    Qendraarray(1, 0) = Variant("Payroll processing");
    Qendraarray(1, 1) = Tick;
    // An empty text is written as a pair of quotes and an empty cell as nothing at all, which is
    // how the reader can tell them apart.
    Qendraarray(1, 2) = Variant("");
    Qendraarray(1, 6) = Variant("a, b , c");
    // The blank at the end has to survive, so texts may not be trimmed inside their quotes.
    Qendraarray(1, 7) = Variant("1. ");
    // Numbers go out unquoted in their short form: 0.1 stays 0.1 and 1e20 becomes 1e+20.
    Qendraarray(2, 8) = Variant(2.5);
    Qendraarray(2, 9) = Variant(int16_t{-7});
    Qendraarray(2, 10) = Variant(0.1);
    Qendraarray(2, 12) = Variant(1e20);
    // The very last cell proves that the last row is written out to its last column, although the
    // reader skips that row.
    Qendraarray(LastProfileRow, ProfileColumns - 1) = Variant("last");

    std::string error;
    ASSERT_TRUE(ClientDataFile::WriteProfile(error)) << error;

    std::string expected = Line({{0, "\"Vantorel software\""},
                                 {6, "\"Acme 'Big' Widgets, Inc.\""},
                                 {7, "\"25\""},
                                 {28, "#TRUE#"},
                                 {29, "#FALSE#"},
                                 {30, "1"}}) +
                           Line({{0, "\"Payroll processing\""},
                                 {1, "\"\xFC\""},
                                 {2, "\"\""},
                                 {6, "\"a, b , c\""},
                                 {7, "\"1. \""}}) +
                           Line({{8, "2.5"}, {9, "-7"}, {10, "0.1"}, {12, "1e+20"}});
    // Rows 3 to 589 hold nothing, yet each still takes a line of 50 commas, because a row is known
    // only by its position in the file.
    for (int row = 3; row < LastProfileRow; ++row)
        expected += std::string(50, ',') + "\r\n";
    expected += Line({{50, "\"last\""}});
    EXPECT_EQ(ReadBytes(PublicVariables::ProfileDataFile), expected);

    auto read = std::make_unique<Profile>();
    // The parser works on the program's own UTF-8 text, so the bytes are decoded first; otherwise
    // the byte FC would not compare equal to the tick.
    const auto result = ClientDataFile::ParseProfile(TextFile::FromWindows1252(expected), *read);
    EXPECT_TRUE(result.complete);
    // With LastProfileRow at 590, rows 0 to 589 are read and counted, and the 591st line is left
    // alone.
    EXPECT_EQ(result.rowsRead, LastProfileRow);
    Qendraarray(0, 6) = Variant("Acme 'Big' Widgets, Inc.");  // the quotes became apostrophes
    Qendraarray(LastProfileRow, ProfileColumns - 1) = Variant();  // the last line is never read
    // Goes over the empty cells too, so a value that lands in a wrong row or column is caught as
    // well as one that is lost.
    for (int row = 0; row <= LastProfileRow; ++row)
        for (int column = 0; column < ProfileColumns; ++column)
            ASSERT_TRUE(CoreTestSupport::SameCell((*read)(row, column), Qendraarray(row, column)))
                << "row " << row << ", column " << column << ": " << (*read)(row, column).toString();
}

// The load takes only the answers, the marks and row 0's company record from the file; the other
// catalogue cells keep what the program has in memory.
TEST(ClientDataFile, SavedProfileRestoresEveryAnswerAndTheCompanyRecord)
{
    PrepareCatalogue(EditionPreset::Korvex);
    FillClientAnswers();
    // FillClientAnswers puts false here; true makes the HRListModified check below depend on the
    // file's value.
    Qendraarray(0, 28) = Variant(true);
    Qendraarray(LastProfileRow, 1) = Tick;  // never read back
    // Copied before the catalogue cell is edited, so it holds what memory should look like after
    // the load.
    const auto written = std::make_unique<Profile>(Qendraarray);
    // The edited value exists only while the file is written. With the old one back in memory, the
    // load has two different values for the same cell and the test can see which one wins.
    const Variant catalogueFlag = Qendraarray(1, 13);
    Qendraarray(1, 13) = Variant("edited in the file");
    std::string error;
    ASSERT_TRUE(ClientDataFile::WriteProfile(error)) << error;
    Qendraarray(1, 13) = catalogueFlag;

    ForgetAnswers();
    // Starts at the opposite of the expected result, so the check passes only if the load sets it.
    bool cleanStart = true;
    ASSERT_TRUE(ClientDataFile::ReadProfile(cleanStart));
    EXPECT_FALSE(cleanStart);
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    EXPECT_FALSE(ClientDataFile::FileRejectedAtLoad());
    EXPECT_EQ(PublicVariables::ErrorStage, 2);

    // These columns hold the client's answers; in rows below 0 the load leaves the others as the
    // catalogue set them.
    const int restored[] = {1, 2, 3, 4, 5, 6, 11};
    for (int row = 0; row < LastProfileRow; ++row)
        for (const int column : restored)
            ASSERT_TRUE(CoreTestSupport::SameCell(Qendraarray(row, column), (*written)(row, column)))
                << "row " << row << ", column " << column;
    // Row 0 is the company record, and there all columns from 7 on come back from the file.
    for (int column = 7; column < ProfileColumns; ++column)
        EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, column), (*written)(0, column))) << column;
    EXPECT_TRUE(Qendraarray(2, 1).isText()) << "the empty text stays a text";
    EXPECT_TRUE(Qendraarray(5, 1).isEmpty()) << "nothing stays nothing";
    EXPECT_TRUE(Qendraarray(LastProfileRow, 1).isEmpty());
    EXPECT_EQ(Qendraarray(1, 13), catalogueFlag) << "the catalogue comes from the program";
    // The raw value is still kept in the separate array of what the file said, even though the
    // catalogue's value is the one in use.
    EXPECT_EQ(QendraarrayFromFile(1, 13), Variant("edited in the file"));

    // The flags come from row 0, columns 28, 29 and 30, and the number of employees from column 7,
    // which FillClientAnswers sets to 7 * 3 = 21.
    EXPECT_TRUE(PublicVariables::HRListModified);
    EXPECT_TRUE(PublicVariables::UnionNow);
    EXPECT_TRUE(PublicVariables::GovContractor) << "a check box's 1";
    EXPECT_EQ(PublicVariables::NmbrOfEmployees, 21.0f);
}

// One way to alter a good file. The change receives the text in UTF-8 and before encoding; the
// messages are compared in the order in which they appear, so an empty list means a silent load.
struct OddFile {
    const char* name;
    std::function<std::string(const std::string&)> change;
    bool restored;
    std::vector<std::string> messages;
};

// Lines count from 0, so the index equals the profile's row; it must exist, as it is not checked.
// Joining gives every line an end, even one that had none.
std::string ChangeLine(const std::string& text, std::size_t line, const std::function<std::string(std::string)>& f)
{
    std::vector<std::string> lines = SplitLines(text);
    lines[line] = f(lines[line]);
    return JoinLines(lines);
}

// Changes only the first match and returns the text as it was if there is none, so a misspelt
// search text would quietly test the undamaged file.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The count must not exceed the lines there are, since resize would then add empty lines instead
// of cutting.
std::string FirstLines(const std::string& text, std::size_t count)
{
    std::vector<std::string> lines = SplitLines(text);
    lines.resize(count);
    return JoinLines(lines);
}

TEST(ClientDataFile, OddAndDamagedFilesEndRestoredOrCleanWithTheirMessages)
{
    PrepareCatalogue(EditionPreset::Korvex);
    FillClientAnswers();
    // Formatted once from the answered profile; each case below starts from this same text.
    const std::string good = ClientDataFile::FormatProfile(Qendraarray);
    const auto answered = std::make_unique<Profile>(Qendraarray);
    const std::string corrupt = CorruptMessage();
    const std::string mismatch = MismatchMessage();

    // Rows 0 to 589 decide whether a file is accepted, so extra lines after the end, or a missing
    // last line, do no harm. A cut at 100 lines also loses catalogue rows and brings both
    // messages, corrupt first; a cut at 400 lies past those rows and brings only the corrupt one.
    const OddFile cases[] = {
        {"the file as written", [](const std::string& t) { return t; }, true, {}},
        {"a 592nd line and trailing text", [](const std::string& t) { return t + "\"extra\",1\r\ntrailing"; }, true,
         {}},
        {"the last line without its line end", [](const std::string& t) { return t.substr(0, t.size() - 2); },
         true, {}},
        {"no 591st line and the 590th without its end",
         [](const std::string& t) {
             // Keeps rows 0 to 589 and then takes off the final two characters, so the last row
             // that is needed ends at the end of the file.
             const std::string lines = FirstLines(t, LastProfileRow);
             return lines.substr(0, lines.size() - 2);
         },
         true, {}},
        {"line feeds alone",
         [](std::string t) {
             for (std::size_t at; (at = t.find("\r\n")) != std::string::npos;)
                 t.replace(at, 2, "\n");
             return t;
         },
         true, {}},
        {"another product name in row 0",
         [](const std::string& t) { return Replace(t, "\"Vantorel software\"", "\"Some other product\""); }, true,
         {}},
        {"nothing in row 0 column 0", [](const std::string& t) { return Replace(t, "\"Vantorel software\"", ""); },
         true, {}},
        {"blanks around fields",
         [](const std::string& t) { return Replace(t, ",\"Review, then", ",  \t\"Review, then"); }, true, {}},
        {"cut short", [](const std::string& t) { return FirstLines(t, 100); }, false, {corrupt, mismatch}},
        {"cut short after the catalogue's rows", [](const std::string& t) { return FirstLines(t, 400); }, false,
         {corrupt}},
        {"empty", [](const std::string&) { return std::string(); }, false, {corrupt, mismatch}},
        {"a changed item text",
         [](const std::string& t) { return ChangeLine(t, 5, [](std::string l) { return l.insert(1, "New "); }); },
         false, {mismatch}},
        {"a line end missing inside",
         [](const std::string& t) {
             // Row 10 takes on row 11's fields, which makes 101 fields instead of 51, and every
             // later row moves up by one; that is why the item texts no longer match either.
             std::vector<std::string> lines = SplitLines(t);
             lines[10] += lines[11];
             lines.erase(lines.begin() + 11);
             return JoinLines(lines);
         },
         false, {corrupt, mismatch}},
        {"a line with a field too few",
         [](const std::string& t) { return ChangeLine(t, 3, [](std::string l) { return l.substr(0, l.size() - 1); }); },
         false, {corrupt, mismatch}},
        {"a quote inside a text", [](const std::string& t) { return Replace(t, "Review, then", "Review\", then"); },
         false, {corrupt, mismatch}},
    };
    for (const OddFile& c : cases) {
        SCOPED_TRACE(c.name);
        // A rejected case empties the answers in memory, so they are put back before the next file
        // is loaded.
        Qendraarray = *answered;
        TestDoubles::dialogs().boxes.clear();
        // Lets the boxes be closed without a scripted answer, as their number differs from case to
        // case.
        TestDoubles::dialogs().acceptUnscripted = true;
        WriteFileText(c.change(good));

        bool cleanStart = false;
        // True even for a rejected file: the result says that a file was found and dealt with, and
        // cleanStart says whether its content was refused.
        ASSERT_TRUE(ClientDataFile::ReadProfile(cleanStart));
        EXPECT_EQ(cleanStart, !c.restored);
        std::vector<std::string> shown;
        for (const auto& box : TestDoubles::dialogs().boxes) {
            shown.push_back(box.text);
            EXPECT_EQ(box.title, "Vantorel software");
            EXPECT_EQ(box.style, Dialogs::vbOKOnly + Dialogs::vbCritical);
        }
        // Compares number, order and text together, so an additional or repeated message fails
        // too.
        EXPECT_EQ(shown, c.messages);
        if (c.restored) {
            EXPECT_TRUE(PublicVariables::IsTicked(Qendraarray(1, 1)));
            EXPECT_EQ(Qendraarray(2, 6), Variant("Review, then decide, by March"));
            EXPECT_EQ(Qendraarray(0, 6), Variant("Acme Widgets, Inc."));
        } else {
            // A clean start empties the answer columns in all rows from 1 on, the last one
            // included, and not just the rows that were damaged.
            for (int row = 1; row <= LastProfileRow; ++row)
                for (const int column : {1, 2, 3, 4, 5, 6, 11})
                    ASSERT_TRUE(Qendraarray(row, column).isEmpty()) << "row " << row << ", column " << column;
            EXPECT_EQ(Qendraarray(0, 6), Variant("Acme Widgets, Inc.")) << "row 0 is left as it was";
        }
    }
}

TEST(ClientDataFile, ATickInAnotherEncodingIsNoTick)
{
    PrepareCatalogue(EditionPreset::Korvex);
    FillClientAnswers();
    std::string bytes = TextFile::ToWindows1252(ClientDataFile::FormatProfile(Qendraarray));
    // Ends because neither C3 nor BC is the byte being searched for; each pass removes one FC.
    for (std::size_t at; (at = bytes.find('\xFC')) != std::string::npos;)
        bytes.replace(at, 1, "\xC3\xBC");  // "ü" as UTF-8 bytes
    // The bytes are already encoded, so they are written as they are; WriteFileText would encode
    // them a second time.
    WriteBytes(PublicVariables::ProfileDataFile, bytes);
    ForgetAnswers();

    bool cleanStart = true;
    ASSERT_TRUE(ClientDataFile::ReadProfile(cleanStart));
    EXPECT_FALSE(cleanStart);
    // Each of the two bytes decodes to a character of its own, so the cell comes back as a
    // two-character text. The file is still accepted, only the tick is not recognised.
    EXPECT_EQ(Qendraarray(1, 1), Variant(TextFile::FromWindows1252("\xC3\xBC")));
    EXPECT_FALSE(PublicVariables::IsTicked(Qendraarray(1, 1)));
}

TEST(ClientDataFile, OnlyAnOrdinaryFileOfTheEditionsNameIsRead)
{
    namespace fs = std::filesystem;
    PrepareCatalogue(EditionPreset::Korvex);
    bool cleanStart = false;
    // False means there was nothing to load, which differs from a rejected file, where the result
    // is true.
    EXPECT_FALSE(ClientDataFile::ReadProfile(cleanStart)) << "no file";

    fs::create_directory(PublicVariables::ProfileDataFile);
    EXPECT_FALSE(ClientDataFile::ReadProfile(cleanStart)) << "a folder of that name";
    fs::remove(PublicVariables::ProfileDataFile);

    FillClientAnswers();
    std::string error;
    ASSERT_TRUE(ClientDataFile::WriteProfile(error));
    // Switching the edition changes the path to HROdata.txt, while the file just saved is
    // Korvexdata.txt; the load must not fall back to it.
    PrepareCatalogue(EditionPreset::Dunmere);
    EXPECT_EQ(ClientDataFile::FileNameOf(PublicVariables::ProfileDataFile), "HROdata.txt");
    EXPECT_FALSE(ClientDataFile::ReadProfile(cleanStart)) << "the other edition's file";
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
}

// A file the user may not read is not corrupt: the message says so, the
// profile starts clean, and the first save keeps the file aside.
TEST(ClientDataFile, AFileThatCannotBeReadIsSaidSoAndKeptAside)
{
    namespace fs = std::filesystem;
    PrepareCatalogue(EditionPreset::Korvex);
    FillClientAnswers();
    std::string error;
    ASSERT_TRUE(ClientDataFile::WriteProfile(error));
    const std::string& path = PublicVariables::ProfileDataFile;
    const std::string bytes = ReadBytes(path);
    // Others need the execute right on the folder to reach the file at all, so that the refusal
    // comes from the file's own mode.
    fs::permissions(TestDoubles::programFolder(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(path, fs::perms::none);
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    bool cleanStart = false;
    {
        // The superuser may read a file whatever its mode, so the load has to run without those
        // rights; the scope ends them before the mode is changed back.
        TestDoubles::WithoutSuperuser user;
        EXPECT_TRUE(ClientDataFile::ReadProfile(cleanStart));
    }
    // The bytes must be readable again before the save, which copies them aside, and the
    // comparison at the end.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(cleanStart);
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u) << "no mismatch message: nothing was read";
    const auto& box = TestDoubles::dialogs().boxes[0];
    EXPECT_EQ(box.style, Dialogs::vbOKOnly + Dialogs::vbCritical);
    // the reason is the system's, in the desktop's language
    EXPECT_EQ(box.text.rfind("Your most recently saved Vantorel software data file (Korvexdata.txt) cannot be read (" +
                                 std::string(std::strerror(EACCES)) + ").\r",
                             0),
              0u)
        << box.text;
    EXPECT_EQ(box.text.find("corrupt"), std::string::npos) << box.text;
    EXPECT_TRUE(Qendraarray(1, 1).isEmpty());

    ASSERT_TRUE(ClientDataFile::WriteProfile(error)) << error;
    EXPECT_EQ(ReadBytes(path + ".rejected"), bytes);
}

// A file over the size limit is not corrupt: the message says it is too
// large, nothing of it is read, and the profile starts clean. (The file is
// sparse: its size is all that is looked at before reading.)
TEST(ClientDataFile, AFileTooLargeIsSaidToBeSo)
{
    PrepareCatalogue(EditionPreset::Korvex);
    FillClientAnswers();
    std::string error;
    ASSERT_TRUE(ClientDataFile::WriteProfile(error));
    // One byte over the limit: 64 MB is 67108864 bytes, and the file is made 67108865 long.
    std::filesystem::resize_file(PublicVariables::ProfileDataFile, (64u << 20) + 1);
    ForgetAnswers();
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    bool cleanStart = false;
    EXPECT_TRUE(ClientDataFile::ReadProfile(cleanStart));
    EXPECT_TRUE(cleanStart);
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u) << "no mismatch message: nothing was read";
    const auto& box = TestDoubles::dialogs().boxes[0];
    EXPECT_EQ(box.text, "Your most recently saved Vantorel software data file (Korvexdata.txt) is too large to be a "
                        "data file (more than 64 MB), so it was not read.\rA \"clean\" data file has been opened "
                        "instead.");
    EXPECT_EQ(box.style, Dialogs::vbOKOnly + Dialogs::vbCritical);
    EXPECT_TRUE(Qendraarray(1, 1).isEmpty());
}

// The file has no form for an infinite number: such a cell is written as
// nothing, never as a word that would come back as a text.
TEST(ClientDataFile, ANumberThatIsNotFiniteIsWrittenAsNothing)
{
    PrepareCatalogue(EditionPreset::Korvex);
    Qendraarray(0, 7) = Variant(std::numeric_limits<double>::infinity());
    Qendraarray(0, 8) = Variant(-std::numeric_limits<double>::infinity());
    Qendraarray(0, 9) = Variant(std::numeric_limits<double>::quiet_NaN());
    // An ordinary number in the same row shows that only the non-finite cells are dropped and that
    // the later columns keep their places.
    Qendraarray(0, 10) = Variant(3.5);
    const std::string firstLine = SplitLines(ClientDataFile::FormatProfile(Qendraarray))[0];
    EXPECT_EQ(firstLine + "\r\n", Line({{0, "\"Vantorel software\""}, {10, "3.5"}}));
    auto read = std::make_unique<Profile>();
    ClientDataFile::ParseProfile(ClientDataFile::FormatProfile(Qendraarray), *read);
    for (const int column : {7, 8, 9})
        EXPECT_TRUE((*read)(0, column).isEmpty()) << column;
}

// Sends each cell through a real save and load, and sets the variable beforehand to tell a
// converted value from one left alone.
TEST(ClientDataFile, CompanyRecordConversions)
{
    PrepareCatalogue(EditionPreset::Korvex);
    // The value in `before` is in place when the load begins. A text such as "yes" cannot be
    // converted and appears twice, over true and over false, to show that either one stays; an
    // empty cell does convert, to false.
    struct BooleanCase {
        Variant cell;
        bool before;
        bool after;
    };
    const BooleanCase booleans[] = {
        {Variant(), true, false},        {Variant(true), false, true}, {Variant(false), true, false},
        {Variant(int16_t{1}), false, true}, {Variant(int16_t{0}), true, false}, {Variant(2.5), false, true},
        {Variant("True"), false, true},  {Variant("1"), false, true},  {Variant("yes"), true, true},
        {Variant("yes"), false, false},
    };
    std::string error;
    for (const BooleanCase& c : booleans) {
        Qendraarray(0, 29) = c.cell;
        ASSERT_TRUE(ClientDataFile::WriteProfile(error));
        // Set after the save and before the load, so the result can only come from the load or
        // from this value.
        PublicVariables::UnionNow = c.before;
        bool cleanStart = false;
        ClientDataFile::ReadProfile(cleanStart);
        EXPECT_EQ(PublicVariables::UnionNow, c.after) << c.cell.toString() << " over " << c.before;
    }

    // Every load starts from 7, so an expected 7 means the cell was not taken: "many" is no number
    // and 1e40 is beyond the range of a float. An empty cell counts as 0.
    struct NumberCase {
        Variant cell;
        float after;
    };
    const NumberCase numbers[] = {
        {Variant("25"), 25}, {Variant("12.5"), 12.5f}, {Variant(), 0}, {Variant("many"), 7}, {Variant("1e40"), 7},
    };
    for (const NumberCase& c : numbers) {
        Qendraarray(0, 7) = c.cell;
        ASSERT_TRUE(ClientDataFile::WriteProfile(error));
        PublicVariables::NmbrOfEmployees = 7;
        bool cleanStart = false;
        ClientDataFile::ReadProfile(cleanStart);
        EXPECT_EQ(PublicVariables::NmbrOfEmployees, c.after) << c.cell.toString();
    }
}

// Between the question about a file another copy saved and the save, that
// copy may save again: the user agreed to replace its first file, not the
// second, so the save finds the second and leaves it until asked again.
TEST(ClientDataFile, ASaveReplacesOnlyTheChangedFileTheUserAgreedToReplace)
{
    PrepareCatalogue(EditionPreset::Korvex);
    const std::string& path = PublicVariables::ProfileDataFile;
    std::string error;
    ASSERT_TRUE(ClientDataFile::WriteProfile(error)) << error;
    bool cleanStart = false;
    ClientDataFile::ReadProfile(cleanStart);
    // Writes through TextFile directly, so ClientDataFile does not learn of the new file and must
    // notice it on disk. A failed assertion in here leaves only the lambda, not the test.
    const auto otherCopySaves = [&](const char* text) {
        std::string failure;
        ASSERT_TRUE(TextFile::WriteReplacing(path, text, failure)) << failure;
    };
    otherCopySaves("the other copy's first save");
    ASSERT_TRUE(ClientDataFile::ChangedOnDisk());
    // The consent covers the file that is on disk at this moment, not whatever may be at the path
    // later.
    ClientDataFile::AgreeToReplaceFileOnDisk();
    otherCopySaves("the other copy's second save");

    FillClientAnswers();
    bool changed = false;
    // The last argument tells a refusal because of a changed file apart from a save that failed
    // for another reason; here the file must also be left untouched.
    EXPECT_FALSE(ClientDataFile::WriteProfile(error, nullptr, &changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(ReadBytes(path), "the other copy's second save");
    ClientDataFile::AgreeToReplaceFileOnDisk();  // asked again: Yes
    EXPECT_TRUE(ClientDataFile::WriteProfile(error, nullptr, &changed)) << error;
    EXPECT_FALSE(changed);
    EXPECT_EQ(ReadBytes(path), TextFile::ToWindows1252(ClientDataFile::FormatProfile(Qendraarray)));
}

// At namespace scope so that the name source, a lambda without captures, can count its calls.
int g_temporaryNames = 0;

// The names the save writes beside the data file, each with a link planted
// there to a foreign file by someone else (at the data file's own name, a
// link the user made is followed): the foreign file keeps its bytes and its
// mode.
TEST(ClientDataFile, ALinkPlantedAtANameWrittenBesideTheFileLeavesTheForeignFileAlone)
{
    namespace fs = std::filesystem;
    // An empty `link` puts the link at the data file's own path, the one case where the save is
    // refused; in the others it must choose another name and succeed.
    struct Case {
        const char* where;
        std::string link;  // relative to the data file's path
        bool rejected;     // the load rejected the file, so a copy is kept
        std::string keptAs;
        bool saved;
    } cases[] = {
        {"the data file", "", false, "", false},
        {"its temporary file", ".Korvexdata.txt.00000000.tmp", false, "", true},
        {"the kept copy", "Korvexdata.txt.rejected", true, "Korvexdata.txt.2.rejected", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        PrepareCatalogue(EditionPreset::Korvex);
        const std::string& path = PublicVariables::ProfileDataFile;
        const std::string folder = fs::path(path).parent_path().string();
        // The cases share one folder, and a copy or link left from the case before would change
        // which names are free.
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        // Lies beside the program folder and not in it, so emptying the folder cannot reach it.
        const std::string foreign = TestDoubles::programFolder() + "-foreign.txt";
        WriteBytes(foreign, "foreign bytes");
        fs::permissions(foreign, fs::perms::owner_read | fs::perms::owner_write);

        if (c.rejected) {
            // The load has to reject a file first, since only then does the next save keep a copy
            // and come upon the link at that copy's name.
            WriteBytes(path, "not a profile\r\n");
            TestDoubles::dialogs().acceptUnscripted = true;  // the load's messages are not the point here
            bool cleanStart = false;
            ASSERT_TRUE(ClientDataFile::ReadProfile(cleanStart));
            ASSERT_TRUE(cleanStart);
        }
        const std::string link = c.link.empty() ? path : folder + "/" + c.link;
        fs::remove(link);
        fs::create_symlink(foreign, link);
        // lchown changes the owner of the link itself, where chown would follow it to the foreign
        // file. Giving a file to another user needs superuser rights, so the test has to run with
        // them.
        ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0) << "planted by another user";
        // the first temporary name tried is the planted one
        g_temporaryNames = 0;
        // The first name asked for meets the planted link and the second one is free, so the save
        // must try again rather than write through the link.
        ReplacementFile::SetNameSource([] { return std::string(g_temporaryNames++ == 0 ? "00000000" : "11111111"); });
        FillClientAnswers();
        std::string error;
        EXPECT_EQ(ClientDataFile::WriteProfile(error), c.saved) << error;
        // Taken out again after each save, so the fixed names do not reach later tests.
        ReplacementFile::SetNameSource(nullptr);

        EXPECT_EQ(ReadBytes(foreign), "foreign bytes");
        EXPECT_EQ(fs::status(foreign).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        // After a successful save the path holds a file of its own; after the refusal the planted
        // link is still there.
        EXPECT_EQ(fs::is_symlink(path), !c.saved);
        if (!c.saved) {
            EXPECT_THAT(error, testing::HasSubstr("a link that another user made"));
        }
        // Empty when the save kept no copy; otherwise the name without its folder.
        EXPECT_EQ(ClientDataFile::KeptAsideName(), c.keptAs);
        if (c.rejected) {
            EXPECT_EQ(ReadBytes(folder + "/" + c.keptAs), "not a profile\r\n");
        }
        fs::remove(foreign);
    }
}

// A second rejection keeps the first kept copy and makes a copy of its own,
// with the rejected file's mode.
TEST(ClientDataFile, EachRejectedFileIsKeptUnderANameOfItsOwn)
{
    namespace fs = std::filesystem;
    PrepareCatalogue(EditionPreset::Korvex);
    const std::string& path = PublicVariables::ProfileDataFile;
    // With the plain name and number 2 both taken, the next free name is number 3.
    WriteBytes(path + ".rejected", "the first rejected file");
    WriteBytes(path + ".2.rejected", "the second rejected file");
    WriteBytes(path, "the third, not a profile either");
    // Group read makes this mode differ from the owner-only one used above, so the check at the
    // end shows that the copy takes its mode from the rejected file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TestDoubles::dialogs().acceptUnscripted = true;  // the load's messages are not the point here
    bool cleanStart = false;
    ASSERT_TRUE(ClientDataFile::ReadProfile(cleanStart));
    ASSERT_TRUE(cleanStart);
    std::string error;
    ASSERT_TRUE(ClientDataFile::WriteProfile(error)) << error;

    EXPECT_EQ(ClientDataFile::KeptAsideName(), "Korvexdata.txt.3.rejected");
    EXPECT_EQ(ReadBytes(path + ".rejected"), "the first rejected file");
    EXPECT_EQ(ReadBytes(path + ".2.rejected"), "the second rejected file");
    EXPECT_EQ(ReadBytes(path + ".3.rejected"), "the third, not a profile either");
    EXPECT_EQ(fs::status(path + ".3.rejected").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
