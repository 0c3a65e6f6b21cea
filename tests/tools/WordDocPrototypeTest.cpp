/*
 * Creates the Word document with HiddenTools::CreateWordDoc, directly or through the home form's
 * menu, and checks what was written. The fixture fills the catalogue with rows that should and
 * should not be listed. Dialog answers are queued on the doubles before the call, and the shell
 * double records the path that was opened. Read then parses word/document.xml out of that file
 * into paragraphs, whose texts and run properties are compared.
 */
#include "home/frmHome.h"
#include "platform/forms/Menus.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "tools/HiddenTools.h"
#include "tools/ToolsTestSupport.h"

#include <pugixml.hpp>

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace ToolsTest;
namespace fs = std::filesystem;

// A saved document's paragraphs: their texts (tabs as "\t") and the run
// properties of their first run.
struct ReadParagraph {
    std::string text;
    pugi::xml_node format;
};

// The paragraph formats and the section are pugixml handles into xml, so they hold only as long as
// this object lives. Read fills it by reference because an xml_document cannot be copied.
struct ReadDocument {
    pugi::xml_document xml;
    std::vector<ReadParagraph> paragraphs;
    pugi::xml_node section;
};

// Returns void because ASSERT_TRUE needs that to leave the function.
void Read(const std::string& path, ReadDocument& doc)
{
    const std::string xml = PackageTest::Entry(path, "word/document.xml");
    ASSERT_TRUE(doc.xml.load_string(xml.c_str())) << path;
    const pugi::xml_node body = doc.xml.child("w:document").child("w:body");
    for (pugi::xml_node p : body.children("w:p")) {
        // A paragraph without a run gets a null format; pugixml reads a null node's children and
        // attributes as empty.
        ReadParagraph paragraph{{}, p.child("w:r").child("w:rPr")};
        for (pugi::xml_node r : p.children("w:r"))
            for (pugi::xml_node c : r.children()) {
                if (std::string(c.name()) == "w:t")
                    paragraph.text += c.child_value();
                else if (std::string(c.name()) == "w:tab")
                    paragraph.text += '\t';
            }
        doc.paragraphs.push_back(paragraph);
    }
    doc.section = body.child("w:sectPr");
}

// A missing element or attribute gives an empty text, so a comparison fails instead of crashing.
std::string Attribute(pugi::xml_node format, const char* child)
{
    return format.child(child).attribute("w:val").value();
}

class WordDoc : public testing::Test {
protected:
    void SetUp() override
    {
        Start(EditionPreset::Korvex);
        ClearCatalogue();
        // The rows are filled out of order, 5 before 2, so that the expected list 2, 5, 60 shows
        // that row order counts and not the order of filling.
        Recruiting(5, "Job postings", true);
        Recruiting(2, "Referral program", true);
        Recruiting(3, "Career fairs", false);  // not done now
        Item(4, "Payroll service");            // done, but not Recruiting
        PV::Qendraarray(4, 1) = Variant(PV::Tick);
        Recruiting(40, "Applicant tracking", true);
        PV::Qendraarray(40, 33) = Variant("Y");  // "Y" is no flag
        Recruiting(60, "Interview guides", true);
    }
    // An item is listed when it has the flag in column 33 and a tick in column 1.
    static void Recruiting(int row, const char* name, bool done)
    {
        Item(row, name, {33});
        if (done)
            PV::Qendraarray(row, 1) = Variant(PV::Tick);
    }
};

TEST_F(WordDoc, TitleCompanyLineAndTheDoneRecruitingItemsInCatalogueOrder)
{
    TestDoubles::dialogs().type("Acme & Sons");
    const std::string path = HiddenTools::CreateWordDoc();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(TestDoubles::shell().opened, std::vector<std::string>{path});
    EXPECT_EQ(fs::path(path).filename(), "Document1.docx");
    EXPECT_NE(fs::path(path).parent_path(), fs::path(TestDoubles::programFolder()));

    const auto& input = TestDoubles::dialogs().inputBoxes;
    ASSERT_EQ(input.size(), 1u);
    EXPECT_EQ(input[0].prompt, "Company name?");
    EXPECT_EQ(input[0].title, "Name of Prospective Client?");
    EXPECT_EQ(input[0].defaultText, "");

    ReadDocument doc;
    Read(path, doc);
    std::vector<std::string> texts;
    for (const ReadParagraph& p : doc.paragraphs)
        texts.push_back(p.text);
    // The ampersand has to be escaped in the XML; pugixml decodes it, so the plain text must come
    // back.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Estimated Cost of Human Resources Administration",
                         "Company Name:  Acme & Sons",
                         "",
                         "(Estimated cost analysis done in conjunction with [Consultant] and [Client contact].)",
                         "",
                         "These are things you're doing now in your company that impact Recruiting:",
                         "\tReferral program",
                         "\tJob postings",
                         "\tInterview guides",
                         "",
                     }));

    const pugi::xml_node title = doc.paragraphs[0].format;
    EXPECT_STREQ(title.child("w:rFonts").attribute("w:ascii").value(), "Calibri");
    EXPECT_TRUE(title.child("w:b"));
    // w:sz counts half points: 28 is 14 pt, and the 16 and 22 below are 8 pt and 11 pt.
    EXPECT_EQ(Attribute(title, "w:sz"), "28");
    EXPECT_EQ(Attribute(title, "w:color"), "000080");
    EXPECT_EQ(Attribute(title, "w:u"), "single");
    const pugi::xml_node company = doc.paragraphs[1].format;
    EXPECT_TRUE(company.child("w:b"));
    EXPECT_FALSE(company.child("w:u"));
    EXPECT_EQ(Attribute(company, "w:color"), "000080");
    const pugi::xml_node conjunction = doc.paragraphs[3].format;
    EXPECT_FALSE(conjunction.child("w:b"));
    EXPECT_EQ(Attribute(conjunction, "w:sz"), "16");
    EXPECT_EQ(Attribute(conjunction, "w:color"), "000000");
    EXPECT_EQ(Attribute(doc.paragraphs[6].format, "w:sz"), "22");

    // Page sizes and margins are in twips, 1440 to the inch: 12240 by 15840 is 8.5 by 11 inches,
    // and a margin of 720 is half an inch.
    const pugi::xml_node size = doc.section.child("w:pgSz");
    EXPECT_STREQ(size.attribute("w:w").value(), "12240");
    EXPECT_STREQ(size.attribute("w:h").value(), "15840");
    const pugi::xml_node margins = doc.section.child("w:pgMar");
    for (const auto& [edge, twips] : {std::pair{"w:top", "720"}, {"w:bottom", "1080"}, {"w:left", "720"},
                                      {"w:right", "720"}, {"w:header", "0"}, {"w:footer", "940"}})
        EXPECT_STREQ(margins.attribute(edge).value(), twips) << edge;
}

TEST_F(WordDoc, CancelStillMakesTheDocumentAndNoItemLeavesTheHeadingAlone)
{
    // Drops the fixture's items. The ten paragraphs of the full document lose their three items,
    // which leaves seven, with the closing empty one right after the heading.
    ClearCatalogue();
    frmHome& home = frmHome::instance();
    home.Image1_MouseDown(1, 2, 3, 0, 0);
    TestDoubles::dialogs().cancelInput();
    ASSERT_TRUE(Menus::Trigger(&home, "mnuCreateWordDoc"));
    ASSERT_EQ(TestDoubles::shell().opened.size(), 1u);
    ReadDocument doc;
    Read(TestDoubles::shell().opened[0], doc);
    ASSERT_EQ(doc.paragraphs.size(), 7u);
    EXPECT_EQ(doc.paragraphs[1].text, "Company Name:  ");
    EXPECT_EQ(doc.paragraphs[5].text, "These are things you're doing now in your company that impact Recruiting:");
    EXPECT_EQ(doc.paragraphs[6].text, "");
}

TEST_F(WordDoc, ADocumentThatCannotBeSavedIsReported)
{
    // No folder can be made in /proc, whoever runs the test.
    const char* before = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer getenv gave; afterwards before only tells
    // whether the variable was set.
    const std::string kept = before ? before : "";
    setenv("TMPDIR", "/proc", 1);
    TestDoubles::dialogs().type("Acme");
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    const std::string path = HiddenTools::CreateWordDoc();
    // Restored ahead of the checks, since a failing ASSERT would leave the test and pass the
    // changed folder on to later tests.
    before ? setenv("TMPDIR", kept.c_str(), 1) : unsetenv("TMPDIR");
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(TestDoubles::shell().opened.empty());
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_THAT(TestDoubles::dialogs().boxes[0].text, testing::HasSubstr("The document could not be saved as\r/proc/"));
    EXPECT_THAT(TestDoubles::dialogs().boxes[0].text, testing::HasSubstr("No temporary folder could be made."));
}

}  // namespace
