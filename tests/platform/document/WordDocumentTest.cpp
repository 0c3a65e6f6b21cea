/*
 * These tests type a letter through the document's selection, save it as a docx package and parse
 * the XML inside to see that text, formats and page layout arrived. Formats belong to the typing
 * position: what is set applies to text typed afterwards, until it is changed. The order of calls
 * in the typing helper therefore decides what each run looks like, and the expected values follow
 * from it. A second test checks the reason given when a save fails.
 */
#include "platform/document/WordDocument.h"

#include "../spreadsheet/PackageTestSupport.h"
#include "support/Doubles.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace {

using namespace Word;

// A letter typed as the prototype command types it: formats set on the
// typing position, then text and paragraph marks.
void TypeLetter(Document& doc)
{
    // Page measures are given in points, 72 to the inch, so 612 by 792 is a page of 8.5 by 11
    // inches.
    PageSettings& page = doc.PageSetup();
    page.SetTopMargin(36);
    page.SetBottomMargin(54);
    page.SetLeftMargin(36);
    page.SetRightMargin(36);
    page.SetHeaderDistance(0);
    page.SetFooterDistance(47);
    page.SetPageWidth(612);
    page.SetPageHeight(792);
    TypingSelection& s = doc.Selection();
    s.Font().SetName("Calibri");
    s.Font().SetBold(true);
    s.Font().SetSize(14);
    // 8388608 is hex 800000 with blue in the highest byte and red in the lowest, so the file must
    // hold the bytes the other way round, as 000080.
    s.Font().SetColor(8388608);
    s.Font().SetUnderline(wdUnderlineSingle);
    s.ParagraphFormat().SetAlignment(wdAlignParagraphCenter);
    s.TypeText("Estimated Cost of Human Resources Administration");
    s.TypeParagraph();
    s.Font().SetUnderline(wdUnderlineNone);
    // The ampersand and angle brackets have to be escaped in the XML; read back through the parser
    // they must be the same characters again.
    s.TypeText("Company Name:  Acme & Sons <Ltd>");
    // Comes after the company line was typed, so that line stays bold and only later text is
    // plain.
    s.Font().SetBold(false);
    s.Font().SetSize(8);
    s.Font().SetColor(0);
    s.TypeParagraph();
    // The second mark in a row leaves paragraph 2 without any run.
    s.TypeParagraph();
    s.Font().SetSize(11);
    s.ParagraphFormat().SetAlignment(wdAlignParagraphLeft);
    s.TypeText("These are things you're doing now in your company that impact Recruiting:");
    s.TypeParagraph();
    s.TypeText("\tJob descriptions");
    s.TypeParagraph();
    // The break is typed before italic is set and goes into the paragraph already begun, ahead of
    // its text.
    s.InsertBreak(wdPageBreak);
    s.Font().SetItalic(true);
    // The carriage return inside the text starts a new paragraph, just as TypeParagraph does.
    s.TypeText("Second page\rand a paragraph more");
}

TEST(WordDocument, TypedLetterIsSavedAndReadsBack)
{
    Document doc;
    TypeLetter(doc);
    // Five TypeParagraph calls and the carriage return in the last text make six marks, hence
    // seven paragraphs.
    ASSERT_EQ(doc.paragraphs().size(), 7u);
    EXPECT_EQ(doc.paragraphs()[1].text(), "Company Name:  Acme & Sons <Ltd>");
    EXPECT_EQ(doc.paragraphs()[1].alignment, wdAlignParagraphCenter);  // a new paragraph keeps the alignment
    EXPECT_EQ(doc.paragraphs()[2].runs.size(), 0u);

    const std::string path = TestDoubles::programFolder() + "/Letter.docx";
    std::string reason;
    ASSERT_TRUE(doc.SaveAs(path, reason)) << reason;

    const std::string xml = PackageTest::Entry(path, "word/document.xml");
    ASSERT_FALSE(xml.empty());
    EXPECT_FALSE(PackageTest::Entry(path, "[Content_Types].xml").empty());
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(xml.c_str()));
    const pugi::xml_node body = d.child("w:document").child("w:body");
    std::vector<pugi::xml_node> paragraphs;
    for (pugi::xml_node p : body.children("w:p"))
        paragraphs.push_back(p);
    ASSERT_EQ(paragraphs.size(), 7u);

    // Joins the text of a paragraph's runs. A tab is an element of its own in the file and is
    // turned back into a tab character; other elements, such as the page break, add nothing.
    auto text = [](pugi::xml_node p) {
        std::string out;
        for (pugi::xml_node r : p.children("w:r"))
            for (pugi::xml_node c : r.children()) {
                if (std::string(c.name()) == "w:t")
                    out += c.child_value();
                else if (std::string(c.name()) == "w:tab")
                    out += '\t';
            }
        return out;
    };
    EXPECT_EQ(text(paragraphs[0]), "Estimated Cost of Human Resources Administration");
    EXPECT_EQ(text(paragraphs[1]), "Company Name:  Acme & Sons <Ltd>");
    EXPECT_EQ(text(paragraphs[4]), "\tJob descriptions");
    EXPECT_EQ(text(paragraphs[5]), "Second page");
    EXPECT_EQ(text(paragraphs[6]), "and a paragraph more");

    const pugi::xml_node title = paragraphs[0].child("w:r").child("w:rPr");
    EXPECT_STREQ(title.child("w:rFonts").attribute("w:ascii").value(), "Calibri");
    EXPECT_TRUE(title.child("w:b"));
    // The file counts font sizes in half points: 14 points are stored as 28, and the 11 points of
    // the list below as 22.
    EXPECT_STREQ(title.child("w:sz").attribute("w:val").value(), "28");
    EXPECT_STREQ(title.child("w:color").attribute("w:val").value(), "000080");  // dark blue
    EXPECT_STREQ(title.child("w:u").attribute("w:val").value(), "single");
    EXPECT_STREQ(paragraphs[0].child("w:pPr").child("w:jc").attribute("w:val").value(), "center");
    const pugi::xml_node company = paragraphs[1].child("w:r").child("w:rPr");
    EXPECT_TRUE(company.child("w:b"));
    // Underline was switched off before this line was typed, and the element is then absent.
    EXPECT_FALSE(company.child("w:u"));
    const pugi::xml_node items = paragraphs[4].child("w:r").child("w:rPr");
    EXPECT_FALSE(items.child("w:b"));
    EXPECT_STREQ(items.child("w:sz").attribute("w:val").value(), "22");
    EXPECT_STREQ(items.child("w:color").attribute("w:val").value(), "000000");
    EXPECT_STREQ(paragraphs[5].child("w:r").child("w:br").attribute("w:type").value(), "page");
    // Searches the paragraph's children because its first run is the page break, typed before
    // italic was set.
    EXPECT_TRUE(paragraphs[5].find_child([](pugi::xml_node r) { return r.child("w:rPr").child("w:i"); }));

    const pugi::xml_node section = body.child("w:sectPr");
    // The section measures are in twentieths of a point: 612 gives 12240 and 792 gives 15840, and
    // among the margins 36 gives 720, 54 gives 1080 and 47 gives 940.
    EXPECT_STREQ(section.child("w:pgSz").attribute("w:w").value(), "12240");
    EXPECT_STREQ(section.child("w:pgSz").attribute("w:h").value(), "15840");
    const pugi::xml_node margins = section.child("w:pgMar");
    EXPECT_STREQ(margins.attribute("w:top").value(), "720");
    EXPECT_STREQ(margins.attribute("w:bottom").value(), "1080");
    EXPECT_STREQ(margins.attribute("w:header").value(), "0");
    EXPECT_STREQ(margins.attribute("w:footer").value(), "940");
}

TEST(WordDocument, AFailedSaveSaysWhy)
{
    Document doc;
    doc.Selection().TypeText("x");
    std::string reason;
    // The save does not create a missing folder; it fails, and the exact wording of the reason is
    // part of what is checked.
    EXPECT_FALSE(doc.SaveAs(TestDoubles::programFolder() + "/missing/Letter.docx", reason));
    EXPECT_EQ(reason, "The folder does not exist.");
}

}  // namespace
