/*
 * Builds a word processor document from typed text and writes it as a zip package of XML parts.
 * TypingSelection appends runs and paragraphs at the end of the document's paragraph list; SaveAs
 * turns that list into XML through DocumentXml, RunXml and RunProperties and packs it with four
 * fixed parts. Typing and the alignment accessors work on paragraphs_.back(), so the list must
 * hold a paragraph before they are called. The package is written to a temporary file, which is
 * committed only after the archive has been closed.
 */
#include "platform/document/WordDocument.h"

#include "platform/files/TemporaryBeside.h"
#include "platform/spreadsheet/XmlText.h"

#include <zip.h>

#include <cmath>
#include <cstdio>
#include <list>

namespace Word {
namespace {

using Spreadsheet::XmlEscaped;

// Page measures are stored in twentieths of a point: 72 points, one inch, give 1440.
long Twips(double points)
{
    return std::lround(points * 20.0);
}

// The elements are added in the order the WordprocessingML schema sets for run properties; keep to
// it when adding one.
std::string RunProperties(const CharacterFormat& f)
{
    std::string p = "<w:rPr><w:rFonts w:ascii=\"" + XmlEscaped(f.name) + "\" w:hAnsi=\"" + XmlEscaped(f.name) +
                    "\" w:cs=\"" + XmlEscaped(f.name) + "\"/>";
    if (f.bold)
        p += "<w:b/><w:bCs/>";
    if (f.italic)
        p += "<w:i/><w:iCs/>";
    // The number holds red in its low byte, then green, then blue, while the attribute wants red
    // first: 255 becomes "FF0000". An automatic or negative colour writes no element, which leaves
    // the colour to the defaults.
    if (f.color != wdColorAutomatic && f.color >= 0) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<unsigned>(f.color & 0xFF),
                      static_cast<unsigned>((f.color >> 8) & 0xFF), static_cast<unsigned>((f.color >> 16) & 0xFF));
        p += std::string("<w:color w:val=\"") + hex + "\"/>";
    }
    // Font sizes are stored in half points, so 10.5 becomes 21.
    const long half = std::lround(f.size * 2);
    p += "<w:sz w:val=\"" + std::to_string(half) + "\"/><w:szCs w:val=\"" + std::to_string(half) + "\"/>";
    if (f.underline == wdUnderlineSingle)
        p += "<w:u w:val=\"single\"/>";
    else if (f.underline == wdUnderlineDouble)
        p += "<w:u w:val=\"double\"/>";
    return p + "</w:rPr>";
}

std::string RunXml(const Run& run)
{
    const std::string props = RunProperties(run.format);
    // A page break run writes only the break; any text in it would be left out.
    if (run.pageBreak)
        return "<w:r>" + props + "<w:br w:type=\"page\"/></w:r>";
    std::string out = "<w:r>" + props;
    // Plain characters gather here until a tab or line break, which need elements of their own:
    // "A\tB" becomes a text, a tab and a text. The space attribute keeps blanks at the ends of
    // each piece, which a reader may otherwise drop.
    std::string pending;
    auto flush = [&]() {
        if (!pending.empty())
            out += "<w:t xml:space=\"preserve\">" + XmlEscaped(pending) + "</w:t>";
        pending.clear();
    };
    for (char c : run.text) {
        if (c == '\t') {
            flush();
            out += "<w:tab/>";
        } else if (c == '\n' || c == '\v') {
            flush();
            out += "<w:br/>";
        } else {
            pending += c;
        }
    }
    // Writes what follows the last tab or line break, or the whole text when there was none.
    flush();
    return out + "</w:r>";
}

const char* Justification(int alignment)
{
    // The file format calls justified text "both"; an unknown value falls back to left.
    switch (alignment) {
    case wdAlignParagraphCenter: return "center";
    case wdAlignParagraphRight: return "right";
    case wdAlignParagraphJustify: return "both";
    default: return "left";
    }
}

std::string DocumentXml(const std::vector<Paragraph>& paragraphs, const PageSettings& page)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>";
    // A paragraph without runs is still written, as it stands for a blank line.
    for (const Paragraph& p : paragraphs) {
        xml += "<w:p><w:pPr><w:jc w:val=\"";
        xml += Justification(p.alignment);
        xml += "\"/></w:pPr>";
        for (const Run& r : p.runs)
            xml += RunXml(r);
        xml += "</w:p>";
    }
    // Landscape only adds the attribute. Width and height are written as they stand, not swapped,
    // so the settings must already hold the wider measure as the width.
    const bool landscape = page.orientation == wdOrientLandscape;
    xml += "<w:sectPr><w:pgSz w:w=\"" + std::to_string(Twips(page.pageWidth)) + "\" w:h=\"" +
           std::to_string(Twips(page.pageHeight)) + "\"" + (landscape ? " w:orient=\"landscape\"" : "") +
           "/><w:pgMar w:top=\"" + std::to_string(Twips(page.topMargin)) + "\" w:right=\"" +
           std::to_string(Twips(page.rightMargin)) + "\" w:bottom=\"" + std::to_string(Twips(page.bottomMargin)) +
           "\" w:left=\"" + std::to_string(Twips(page.leftMargin)) + "\" w:header=\"" +
           std::to_string(Twips(page.headerDistance)) + "\" w:footer=\"" + std::to_string(Twips(page.footerDistance)) +
           "\" w:gutter=\"0\"/>";
    if (page.differentFirstPageHeaderFooter)
        xml += "<w:titlePg/>";
    xml += "<w:vAlign w:val=\"top\"/></w:sectPr></w:body></w:document>";
    return xml;
}

// The part names here and in the two relationship parts below must match the entry names in
// SaveAs, or a reader cannot find the parts.
const char* ContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>";

const char* PackageRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";

// The target is relative to the folder of word/document.xml, so it means word/styles.xml.
const char* DocumentRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>";

// Paragraphs without space before or after and single line spacing, as a
// typed letter expects.
const char* Styles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/>"
    "<w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/><w:lang w:val=\"en-US\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
    "</w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "</w:styles>";

}  // namespace

// Page breaks add nothing, as InsertBreak gives their runs an empty text.
std::string Paragraph::text() const
{
    std::string out;
    for (const Run& r : runs)
        out += r.text;
    return out;
}

int TypingSelection::ParagraphFormatRef::Alignment() const
{
    return document->paragraphs_.back().alignment;
}

void TypingSelection::ParagraphFormatRef::SetAlignment(int alignment)
{
    document->paragraphs_.back().alignment = alignment;
}

void TypingSelection::TypeText(const std::string& text)
{
    // Each "\r" ends a paragraph: "A\rB" types A, starts a paragraph and types B. With a "\r" at
    // the end, start equals the size for one last round, which adds no run and leaves a new empty
    // paragraph.
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t cr = text.find('\r', start);
        const std::string part = text.substr(start, cr == std::string::npos ? std::string::npos : cr - start);
        if (!part.empty()) {
            // Fetched anew for each part, because TypeParagraph grows the list and may move the
            // paragraphs.
            auto& runs = document_->paragraphs_.back().runs;
            // Text in the same format joins the last run, so typing in small pieces does not pile
            // up runs. It must not join a page break run, whose text RunXml does not write.
            if (!runs.empty() && !runs.back().pageBreak && runs.back().format == format_)
                runs.back().text += part;
            else
                runs.push_back({part, format_, false});
        }
        if (cr == std::string::npos)
            break;
        TypeParagraph();
        start = cr + 1;
    }
}

void TypingSelection::TypeParagraph()
{
    // Only the alignment carries over to the new paragraph; its runs start empty.
    Paragraph next;
    next.alignment = document_->paragraphs_.back().alignment;
    document_->paragraphs_.push_back(next);
}

void TypingSelection::InsertBreak(int type)
{
    if (type != wdPageBreak)
        return;  // only page breaks are offered
    // The break gets a run of its own, so text typed afterwards starts a new one.
    document_->paragraphs_.back().runs.push_back({{}, format_, true});
}

bool Document::SaveAs(const std::string& path, std::string& reason) const
{
    try {
        Files::TemporaryBeside temp(path);
        if (!temp.ok()) {
            reason = temp.reason();
            return false;
        }
        int error = 0;
        // ZIP_TRUNCATE disregards whatever the temporary file already holds, so the archive starts
        // empty.
        zip_t* archive = zip_open(temp.path().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive) {
            reason = "The document could not be created.";
            return false;
        }
        // libzip does not copy these buffers and reads them only in zip_close, so the list must
        // live until the archive is closed.
        const std::list<std::pair<std::string, std::string>> parts = {
            {"[Content_Types].xml", ContentTypes},
            {"_rels/.rels", PackageRels},
            {"word/_rels/document.xml.rels", DocumentRels},
            {"word/styles.xml", Styles},
            {"word/document.xml", DocumentXml(paragraphs_, page_)},
        };
        bool ok = true;
        for (const auto& [name, data] : parts) {
            zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
            // A successful add hands the source to the archive; after a failed one it is still
            // ours to free.
            if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
                if (source)
                    zip_source_free(source);
                ok = false;
                break;
            }
        }
        // zip_close does the actual writing. When it fails the archive stays open, so zip_discard
        // releases it here just as after a failed add.
        if (!ok || zip_close(archive) != 0) {
            zip_discard(archive);
            reason = "The document could not be written.";
            return false;
        }
        // Must come after zip_close, since the temporary file is not complete before that.
        if (!temp.commit()) {
            reason = temp.reason();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // Exceptions end here as a reason and false, so callers have one way of failure to handle.
        reason = e.what();
    } catch (...) {
        reason = "The document could not be written.";
    }
    return false;
}

}  // namespace Word
