#include "exchange/WebSurveyImportStuff.h"

#include "exchange/ExchangeTestSupport.h"
#include "exchange/WebSurveyFields.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/forms/Controls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace ExchangeTest;
using TestDoubles::dialogs;
using testing::ElementsAreArray;
using testing::HasSubstr;
using Strings = std::vector<std::string>;

// ---------------------------------------------------------------------------
// The reading of the files, without the program.

TEST(WebSurveyFields, SplitsCommaSeparatedFields)
{
    struct Case {
        const char* name;
        std::string text;
        Strings fields;
    };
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
    const WebSurveyFields::Fields few = WebSurveyFields::Split("a,b,c,d", 3);
    EXPECT_THAT(few.fields, ElementsAreArray(Strings{"a", "b", "c"}));
    EXPECT_TRUE(few.overflow);
    EXPECT_FALSE(WebSurveyFields::Split("a,b,c", 3).overflow);
}

// Valid UTF-8 is taken as such; any other bytes are Windows-1252.
TEST(WebSurveyFields, DecodesUtf8OrWindows1252)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"UTF-8", "M\xC3\xBCller \xE2\x86\x92", "M\xC3\xBCller \xE2\x86\x92"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFName: Pat", "Name: Pat"},
        {"Windows-1252", "M\xFCller \x93q\x94", "M\xC3\xBCller \xE2\x80\x9Cq\xE2\x80\x9D"},
        {"an overlong form is no UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"a cut sequence is no UTF-8", "ab\xE2\x86", "ab\xC3\xA2\xE2\x80\xA0"},
        {"plain ASCII", "Subject, x", "Subject, x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebSurveyFields::Decode(c.bytes), c.text) << c.name;
}

TEST(WebSurveyFields, HeaderMarkersGiveTheVisitorsDetails)
{
    const WebSurveyFields::Header header = WebSurveyFields::ReadHeader(
        {"Name: Pat Doe", "Email:pat@example.org", "Company:", "Phone: 555", "Name: Chris Roe", "Company: "});
    EXPECT_TRUE(header.name.seen);
    EXPECT_EQ(header.name.value, "Chris Roe");  // a later field replaces the earlier one
    EXPECT_EQ(header.email.value, "at@example.org");  // the character after the colon goes with the marker
    EXPECT_TRUE(header.company.seen);
    EXPECT_FALSE(header.company.value);  // only the marker: the client name is kept

    Strings longHeader(250, "x");
    longHeader[200] = "Email: last read";
    longHeader[201] = "Company: too far";
    const WebSurveyFields::Header tail = WebSurveyFields::ReadHeader(longHeader);
    EXPECT_EQ(tail.email.value, "last read");
    EXPECT_FALSE(tail.company.seen);
    EXPECT_FALSE(WebSurveyFields::ReadHeader({"name: lower case", " Name: blank first"}).name.seen);
}

struct AnswersCase {
    const char* name;
    std::string text;
    std::vector<std::pair<int, int>> ticks;  // (row, column) in order
    const char* failedField;                 // nullptr: read
};

TEST(WebSurveyFields, AnswersTickTheItemsTheyName)
{
    // Row 3's text holds commas, row 4's is part of row 5's.
    const Strings items = {"", "Applicant tracking system", "Offer letters",
                           "Tracking of skills, licenses, and certifications", "Payroll", "Payroll tax filing"};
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
        for (const WebSurveyFields::Tick& t : answers.ticks)
            ticks.emplace_back(t.row, t.column);
        EXPECT_THAT(ticks, ElementsAreArray(c.ticks)) << c.name;
        EXPECT_EQ(answers.failed, c.failedField != nullptr) << c.name;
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
    std::string text(2000, ',');  // 2001 fields
    EXPECT_FALSE(WebSurveyFields::ReadAnswers(WebSurveyFields::Split(text, 2001), items).failed);
    const WebSurveyFields::Answers over = WebSurveyFields::ReadAnswers(WebSurveyFields::Split(text + ",", 2001), items);
    EXPECT_TRUE(over.failed);
    EXPECT_EQ(over.failedField, "2001");
    const WebSurveyFields::Answers end =
        WebSurveyFields::ReadAnswers(WebSurveyFields::Split(std::string(1998, ',') + "unfinished", 2001), items);
    EXPECT_TRUE(end.failed);
    EXPECT_EQ(end.failedField, "1998");
}

// ---------------------------------------------------------------------------
// The import in the program, from the home form's command.

const char* DataName = "websurvey2-12345.txt";
const char* HeaderName = "websurvey1-12345.txt";

void WriteFile(const std::string& name, const std::string& bytes)
{
    WriteBytes(InProgramFolder(name), bytes);
}

std::string Setting(const char* key)
{
    return Settings::GetSetting("OnlineSurvey", "MostRecentProcess", key, "(none)");
}

// The home command with Yes to its question; the boxes it showed after.
std::vector<TestDoubles::ShownBox> RunImport(int boxesAfterQuestion = 1)
{
    dialogs().boxes.clear();
    dialogs().answer(Dialogs::vbYes);
    for (int i = 0; i < boxesAfterQuestion; ++i)
        dialogs().answer(Dialogs::vbOK);
    frmHome::instance().mnuImportWebSurvey_Click();
    return dialogs().boxes;
}

std::string CountLabel()
{
    return frmHome::instance().Label8->Caption();
}

TEST(WebSurveyImport, TicksTheAnswersAndTakesTheCompany)
{
    StartProgram(EditionPreset::Korvex);
    const int tracking = CoreTestSupport::RowOf("Tracking of skills, licenses, and certifications");
    const int offer = CoreTestSupport::RowOf("Offer letters");
    const int staffing = CoreTestSupport::RowOf("Staffing agency assistance");
    ASSERT_TRUE(tracking && offer && staffing);
    Qendraarray(staffing, 4) = Variant(Tick);  // ticked before: stays
    Qendraarray(offer, 6) = Variant("comments stay");
    // Windows-1252 bytes, a quote and a tab in the company's name.
    WriteFile(HeaderName, "Name: Pat Doe\r\nEmail: pat@example.org\r\nCompany: Caf\xE9 \"Best\"\tWidgets\r\n");
    WriteFile(DataName,
              "From: web,Subject: HR survey\r\nTracking of skills, licenses, and certifications2: on\r\n"
              "Offer letters5: on\r\nOffer letters1: on\r\nSubmit\r\n");
    const auto boxes = RunImport();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Two text files - one beginning with websurvey1 and one beginning with websurvey2 - MUST "
                             "exist in the folder you're running the Velquor from.\r\rContinue?");
    EXPECT_EQ(boxes[1].text, "Done importing.");

    EXPECT_EQ(PV::ProspectName, "Caf\xC3\xA9 'Best' Widgets");
    EXPECT_EQ(Qendraarray(0, 6).toString(), PV::ProspectName);
    EXPECT_EQ(WebSurveyImportStuff::VisitorName, "Pat Doe");
    EXPECT_EQ(Setting("VisitorName"), "Pat Doe");
    EXPECT_EQ(Setting("VisitorEmail"), "pat@example.org");
    EXPECT_EQ(Setting("ProspectName"), PV::ProspectName);
    EXPECT_EQ(WebSurveyImportStuff::WebSurveyDataFileName, DataName);

    const auto ticks = [](int row) {
        std::string out;
        for (int column = 1; column <= 5; ++column)
            out += PV::IsTicked(Qendraarray(row, column)) ? 'v' : '.';
        return out;
    };
    EXPECT_EQ(ticks(tracking), "vv...");
    EXPECT_EQ(ticks(offer), "v...v");
    EXPECT_EQ(ticks(staffing), "...v.");
    EXPECT_EQ(Qendraarray(offer, 6).toString(), "comments stay");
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
    const auto at = fs::file_time_type::clock::now() - std::chrono::hours(24);
    const auto write = [&](const std::string& name, const std::string& company, int hours) {
        WriteFile(name, "Subject\r\n");
        WriteFile("websurvey1-" + name.substr(name.size() - 9), "Company: " + company + "\r\n");
        fs::last_write_time(InProgramFolder(name), at + std::chrono::hours(hours));
    };
    write("b-websurvey2-aaaaa.txt", "Second by name", 5);
    write("a-websurvey2-bbbbb.txt", "First by name", 5);
    write("websurvey2-ccccc.txt", "Older", 1);
    write("WebSurvey2-ddddd.txt", "Other case", 9);
    write(".websurvey2-eeeee.txt", "Hidden", 9);
    fs::create_directory(InProgramFolder("websurvey2-folder"));
    fs::last_write_time(InProgramFolder("websurvey2-folder"), at + std::chrono::hours(9));
    RunImport();
    EXPECT_EQ(WebSurveyImportStuff::WebSurveyDataFileName, "a-websurvey2-bbbbb.txt");
    EXPECT_EQ(PV::ProspectName, "First by name");

    fs::last_write_time(InProgramFolder("websurvey2-ccccc.txt"), at + std::chrono::hours(6));
    RunImport();
    EXPECT_EQ(PV::ProspectName, "Older");
}

// A missing file ends the import with its message; the program keeps
// running, nothing is lost, and "Done importing." does not follow.
TEST(WebSurveyImport, AMissingFileEndsOnlyTheImport)
{
    StartProgram(EditionPreset::Korvex);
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

    WriteFile(DataName, "Offer letters1: on\r\n");
    boxes = RunImport();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, std::string("There was no file named ") + HeaderName +
                                 " in the folder from which you ran the Korvex.exe file from.");
    EXPECT_EQ(boxes[1].title, PV::ProductLongName);
    EXPECT_EQ(boxes[1].icon(), Dialogs::vbCritical);

    WebSurveyImportStuff::WebSurveyDataFileName = "websurvey2-gone0.txt";
    dialogs().boxes.clear();
    dialogs().answer(Dialogs::vbOK);
    EXPECT_FALSE(WebSurveyImportStuff::ReadWebSurveyAnswers());
    EXPECT_EQ(dialogs().boxes.back().text,
              "There was no file named websurvey2-gone0.txt in the folder from which you ran the Korvex.exe file from.");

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
        EXPECT_EQ(boxes[1].style, Dialogs::vbOKOnly) << c.name;
        EXPECT_EQ(boxes[1].title, PV::ProductLongName) << c.name;
        EXPECT_EQ(PV::ProspectName, "Header Read") << c.name;
        EXPECT_EQ(Qendraarray(0, 6).toString(), "Header Read") << c.name;
        EXPECT_FALSE(PV::IsTicked(Qendraarray(staffing, 1))) << c.name;
        EXPECT_EQ(CountLabel(), "( " + std::to_string(PV::TotalItemsChecked) + " of " +
                                    std::to_string(PV::TotalNoItems) + " Items Currently Checked )");
    }
    // The rows are looked at in catalogue order: the one above the failing
    // row is ticked, the one below is not. (The failing field comes last: a
    // field without ": on" is joined with the ones after it.)
    const int design = CoreTestSupport::RowOf("Job posting ad design");
    ASSERT_LT(design, staffing);
    ASSERT_GT(offer, staffing);
    Qendraarray(offer, 1) = Variant();
    WriteFile(DataName, "Subject\r\nJob posting ad design1: on\r\nOffer letters1: on\r\nStaffing agency assistance\r\n");
    RunImport();
    EXPECT_TRUE(PV::IsTicked(Qendraarray(design, 1)));
    EXPECT_FALSE(PV::IsTicked(Qendraarray(offer, 1)));
    EXPECT_EQ(PV::TotalItemsChecked, 1);
}

// The texts of the header arrive as the data file can hold them, from
// UTF-8 files as from Windows-1252 ones.
TEST(WebSurveyImport, Utf8FilesAndTextsTheDataFileCannotHold)
{
    StartProgram(EditionPreset::Korvex);
    WriteFile(DataName, "\xEF\xBB\xBFSubject\r\nOffer letters1: on\r\n");
    struct Case {
        const char* name;
        std::string header;
        std::string company;
    };
    const Case cases[] = {
        {"UTF-8", "Company: M\xC3\xBCller & S\xC3\xB8n\r\n", "M\xC3\xBCller & S\xC3\xB8n"},
        {"Windows-1252", "Company: M\xFCller & S\xF8n\r\n", "M\xC3\xBCller & S\xC3\xB8n"},
        {"characters outside the code page", "Company: Caf\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x98\x80 \xE2\x82\xAC\r\n",
         "Caf\xC3\xA9 ? ? \xE2\x82\xAC"},
        {"a field in quotes keeps its comma", "\"Company: Doe, Roe and Co\"\r\n", "Doe, Roe and Co"},
        {"a comma ends the name", "Company: Doe, Roe and Co\r\n", "Doe"},
    };
    for (const Case& c : cases) {
        PV::ProspectName = "before";
        WriteFile(HeaderName, c.header);
        const auto boxes = RunImport();
        EXPECT_EQ(boxes.back().text, "Done importing.") << c.name;
        EXPECT_EQ(PV::ProspectName, c.company) << c.name;
    }
    EXPECT_TRUE(PV::IsTicked(Qendraarray(CoreTestSupport::RowOf("Offer letters"), 1)));
}

// A file over the size limit is named, with the cause, and read no further;
// a company name longer than a box takes is cut there.
TEST(WebSurveyImport, AFileTooLargeIsNamedWithItsCause)
{
    StartProgram(EditionPreset::Korvex);
    const std::string tooLarge(9u << 20, ' ');
    struct Case {
        const char* name;
        std::string header;
        std::string data;
        const char* message;
    } cases[] = {
        {"the data file", "Company: Acme\r\n", tooLarge,
         "The file named websurvey2-12345.txt in the folder from which you ran the Korvex.exe file from is too large "
         "to be a web survey file (more than 8 MB), so it was not read."},
        {"the header file", tooLarge, "Offer letters1: on\r\n",
         "The file named websurvey1-12345.txt in the folder from which you ran the Korvex.exe file from is too large "
         "to be a web survey file (more than 8 MB), so it was not read."},
    };
    for (const Case& c : cases) {
        WriteFile(HeaderName, c.header);
        WriteFile(DataName, c.data);
        const auto boxes = RunImport();
        ASSERT_EQ(boxes.size(), 2u) << c.name;
        EXPECT_EQ(boxes[1].text, c.message) << c.name;
        EXPECT_EQ(boxes[1].icon(), Dialogs::vbCritical) << c.name;
        EXPECT_FALSE(PV::IsTicked(Qendraarray(CoreTestSupport::RowOf("Offer letters"), 1))) << c.name;
    }

    WriteFile(HeaderName, "Company: " + std::string(40000, 'n') + "\r\n");
    WriteFile(DataName, "Offer letters1: on\r\n");
    EXPECT_EQ(RunImport().back().text, "Done importing.");
    EXPECT_EQ(PV::ProspectName, std::string(32767, 'n'));
}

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
