/*
 * Adds to a finished .xlsx file what has to be put in after it was saved: header pictures on chart
 * sheets, shapes on worksheets, and the symbol character set on fonts. Each operation on a file
 * opens it as a Package, reads the XML parts it needs into strings, edits them by searching for
 * tags and inserting text, and hands them back with write. Nothing reaches the file until close
 * succeeds, so a return before that leaves the workbook as it was. The operations on a file return
 * an empty string on success and otherwise a sentence for the user.
 */
#include "platform/spreadsheet/XlsxPackage.h"

#include "platform/Numbers.h"
#include "platform/files/PictureFile.h"
#include "platform/spreadsheet/ShapeDrawing.h"
#include "platform/spreadsheet/XmlText.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <list>

namespace Spreadsheet {
namespace {

// Takes an entry whole or not at all: the size recorded in the archive sets the buffer, and the
// result is true only when exactly that many bytes come out. On failure `data` may already have
// been resized, so callers must not use it then.
bool ReadEntry(zip_t* archive, const std::string& name, std::string& data)
{
    zip_stat_t st;
    if (zip_stat(archive, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return false;
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file)
        return false;
    data.resize(static_cast<std::size_t>(st.size));
    const zip_int64_t n = zip_fread(file, data.data(), st.size);
    zip_fclose(file);
    // zip_fread gives -1 on an error and a smaller count when the data ends early; the one
    // comparison rejects both.
    return n == static_cast<zip_int64_t>(st.size);
}

// Owns one open archive and the data waiting to be written into it. Check valid first, then read
// and write, and call close last; after a successful close the handle is gone and no other method
// that uses the archive may be called.
class Package {
public:
    explicit Package(const std::string& path)
    {
        int error = 0;
        // Without ZIP_CREATE a missing file is an error, so a wrong path gives an invalid Package
        // and not a new empty archive.
        archive_ = zip_open(path.c_str(), 0, &error);
    }
    ~Package()
    {
        // Still set when close was not reached or failed: the queued changes are dropped and the
        // file on disk stays as it is. This runs before `buffers_` is destroyed, so the sources
        // never outlive their data.
        if (archive_)
            zip_discard(archive_);
    }
    bool valid() const { return archive_ != nullptr; }
    bool read(const std::string& name, std::string& data) { return ReadEntry(archive_, name, data); }
    // Names added by write count too, before the archive is closed. AddSheetShapes relies on this
    // to number its drawings.
    bool has(const std::string& name) { return zip_name_locate(archive_, name.c_str(), 0) >= 0; }
    // Queues an entry, replacing one of the same name if there is one. The data is taken by value
    // because it must live until the archive is closed or discarded.
    bool write(const std::string& name, std::string data)
    {
        // A list keeps its elements in place as it grows. In a vector a reallocation would move
        // the strings, and the pointer already given to libzip would dangle.
        buffers_.push_back(std::move(data));
        const std::string& kept = buffers_.back();
        // The last argument 0 tells libzip not to free the data, which stays owned by `buffers_`.
        zip_source_t* source = zip_source_buffer(archive_, kept.data(), kept.size(), 0);
        if (!source)
            return false;
        if (zip_file_add(archive_, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes the source over only when it succeeds; after a failure it is
            // still ours to free.
            zip_source_free(source);
            return false;
        }
        return true;
    }
    bool close()
    {
        const bool ok = zip_close(archive_) == 0;
        // A successful zip_close frees the handle, so it is cleared to keep the destructor from
        // discarding it a second time. After a failure the handle remains and the destructor drops
        // it.
        if (ok)
            archive_ = nullptr;
        return ok;
    }

private:
    zip_t* archive_ = nullptr;
    std::list<std::string> buffers_;  // the sources read them when the archive closes
};

}  // namespace

// For each chart sheet this sets the header text, links a new VML drawing to the sheet, and puts
// one shape and one image into it for each picture given. The content types are edited once,
// before the loop, since they go by file extension and serve all the sheets; they are written
// last.
std::string AddChartHeaderPictures(const std::string& path, const std::vector<ChartHeaderPictures>& headers)
{
    // The shape ids by which Excel ties a picture to the left, centre or right section of the
    // header, in the order of `files`.
    static const char* shapeIds[3] = {"LH", "CH", "RH"};
    Package package(path);
    if (!package.valid())
        return "The saved workbook could not be reopened to add its chart pictures.";
    std::string types;
    if (!package.read("[Content_Types].xml", types))
        return "The saved workbook is incomplete.";
    for (const char* ext : {"vml", "png"}) {
        // An extension must not be declared twice, so one that the workbook already has is left
        // alone.
        if (types.find("Extension=\"" + std::string(ext) + "\"") != std::string::npos)
            continue;
        const std::string type = std::string(ext) == "vml" ? "application/vnd.openxmlformats-officedocument.vmlDrawing"
                                                           : "image/png";
        const std::size_t at = types.find("<Override");
        if (at == std::string::npos)
            return "The saved workbook is incomplete.";
        types.insert(at, "<Default Extension=\"" + std::string(ext) + "\" ContentType=\"" + type + "\"/>");
    }

    for (const ChartHeaderPictures& h : headers) {
        const std::string n = std::to_string(h.chartSheet);
        const std::string sheetName = "xl/chartsheets/sheet" + n + ".xml";
        const std::string relsName = "xl/chartsheets/_rels/sheet" + n + ".xml.rels";
        const std::string vmlName = "xl/drawings/vmlDrawingChart" + n + ".vml";
        const std::string vmlRelsName = "xl/drawings/_rels/vmlDrawingChart" + n + ".vml.rels";
        std::string sheet;
        if (!package.read(sheetName, sheet))
            return "The saved workbook is incomplete.";
        std::string rels;
        // A sheet without relationships has no such part, so an empty one is started and written
        // as a new entry.
        if (!package.read(relsName, rels))
            rels = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
                   "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"></Relationships>";

        // the header text with its picture codes
        const std::size_t open = sheet.find("<oddHeader");
        const std::size_t close = sheet.find("</oddHeader>");
        const std::string element = "<oddHeader>" + XmlEscaped(h.header) + "</oddHeader>";
        // Three cases: a header that is there is replaced from its opening tag through the 12
        // characters of its closing tag; an existing headerFooter gets the element right after its
        // 14-character tag; otherwise a new headerFooter goes before the drawing, where the
        // schema's order wants it.
        if (open != std::string::npos && close != std::string::npos)
            sheet.replace(open, close + 12 - open, element);
        else if (const std::size_t hf = sheet.find("<headerFooter>"); hf != std::string::npos)
            sheet.insert(hf + 14, element);
        else if (const std::size_t d = sheet.find("<drawing"); d != std::string::npos)
            sheet.insert(d, "<headerFooter>" + element + "</headerFooter>");
        else
            return "The saved workbook is incomplete.";
        const std::size_t end = sheet.rfind("</chartsheet>");
        if (end == std::string::npos)
            return "The saved workbook is incomplete.";
        // The r:id must equal the Id of the relationship added next, which leads to the VML part.
        sheet.insert(end, "<legacyDrawingHF r:id=\"rIdHF1\"/>");
        rels.insert(rels.rfind("</Relationships>"),
                    "<Relationship Id=\"rIdHF1\" "
                    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/vmlDrawing\" "
                    "Target=\"../drawings/vmlDrawingChart" + n + ".vml\"/>");

        // Shape ids come in blocks of 1024, and the idmap below names the block this drawing uses.
        // Each chart sheet gets its own: sheet 1 has block 101, so its first shape is 101 * 1024 +
        // 1 = 103425.
        const int block = 100 + h.chartSheet;
        std::string vml =
            "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
            "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><o:shapelayout v:ext=\"edit\"><o:idmap v:ext=\"edit\" "
            "data=\"" + std::to_string(block) + "\"/></o:shapelayout>"
            "<v:shapetype id=\"_x0000_t75\" coordsize=\"21600,21600\" o:spt=\"75\" o:preferrelative=\"t\" "
            "path=\"m@4@5l@4@11@9@11@9@5xe\" filled=\"f\" stroked=\"f\"><v:stroke joinstyle=\"miter\"/><v:formulas>"
            "<v:f eqn=\"if lineDrawn pixelLineWidth 0\"/><v:f eqn=\"sum @0 1 0\"/><v:f eqn=\"sum 0 0 @1\"/>"
            "<v:f eqn=\"prod @2 1 2\"/><v:f eqn=\"prod @3 21600 pixelWidth\"/><v:f eqn=\"prod @3 21600 pixelHeight\"/>"
            "<v:f eqn=\"sum @0 0 1\"/><v:f eqn=\"prod @6 1 2\"/><v:f eqn=\"prod @7 21600 pixelWidth\"/>"
            "<v:f eqn=\"sum @8 21600 0\"/><v:f eqn=\"prod @7 21600 pixelHeight\"/><v:f eqn=\"sum @10 21600 0\"/>"
            "</v:formulas><v:path o:extrusionok=\"f\" gradientshapeok=\"t\" o:connecttype=\"rect\"/>"
            "<o:lock v:ext=\"edit\" aspectratio=\"t\"/></v:shapetype>";
        std::string vmlRels = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
                              "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
        // Counts only the pictures present, while the shape id, file name and relationship id go
        // by position. With a left and a right picture only, the right one is shape 2 but has rId3
        // and the id RH.
        int shape = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            if (h.files[i].empty())
                continue;
            PictureFile picture(h.files[i]);
            if (!picture.readable())
                return "A header picture could not be read.";
            std::string image = *picture.bytes();
            const QSize size = picture.reader().size();
            const std::string media = "chart" + n + "_header" + std::to_string(i + 1) + ".png";
            const std::string relId = "rId" + std::to_string(i + 1);
            ++shape;
            vml += "<v:shape id=\"" + std::string(shapeIds[i]) + "\" o:spid=\"_x0000_s" +
                   std::to_string(block * 1024 + shape) +
                   "\" type=\"#_x0000_t75\" style=\"position:absolute;margin-left:0;margin-top:0;width:" +
                   Numbers::FixedText(size.width() * 0.75, 6) + "pt;height:" +
                   Numbers::FixedText(size.height() * 0.75, 6) +
                   "pt;z-index:" + std::to_string(shape) + "\"><v:imagedata o:relid=\"" + relId +
                   "\" o:title=\"" + media + "\"/><o:lock v:ext=\"edit\" rotation=\"t\"/></v:shape>";
            vmlRels += "<Relationship Id=\"" + relId +
                       "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
                       "Target=\"../media/" + media + "\"/>";
            if (!package.write("xl/media/" + media, std::move(image)))
                return "A header picture could not be added.";
        }
        vml += "</xml>";
        vmlRels += "</Relationships>";
        if (!package.write(sheetName, sheet) || !package.write(relsName, rels) || !package.write(vmlName, vml) ||
            !package.write(vmlRelsName, vmlRels))
            return "The chart pictures could not be added.";
    }
    if (!package.write("[Content_Types].xml", types) || !package.close())
        return "The chart pictures could not be added.";
    return {};
}

namespace {

constexpr const char* EmptyRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"></Relationships>";

// The value of attribute `name` in the element that starts at `at`.
std::string AttributeAt(const std::string& xml, std::size_t at, const std::string& name)
{
    const std::size_t end = xml.find('>', at);
    // The leading space keeps a longer attribute name that ends in the same letters from matching,
    // and a hit beyond the closing bracket belongs to a later element. Either way the result is
    // empty when this element lacks the attribute.
    const std::size_t found = xml.find(" " + name + "=\"", at);
    if (found == std::string::npos || found > end)
        return {};
    // The 3 covers the space, the equals sign and the opening quote. The value is returned as it
    // stands in the XML, with entities not decoded.
    const std::size_t value = found + name.size() + 3;
    return xml.substr(value, xml.find('"', value) - value);
}

// The target of relationship `id` in a relationships part.
std::string TargetOf(const std::string& rels, const std::string& id)
{
    // The space after the tag name keeps the enclosing Relationships element from matching.
    for (std::size_t at = rels.find("<Relationship "); at != std::string::npos;
         at = rels.find("<Relationship ", at + 1))
        if (AttributeAt(rels, at, "Id") == id)
            return AttributeAt(rels, at, "Target");
    // The caller's check for "../drawings/" turns this empty result into an error.
    return {};
}

// The largest drawing object id in a drawing part.
int LargestId(const std::string& drawing)
{
    // Starting at 1 makes 2 the first number given out in an empty drawing.
    int largest = 1;
    const std::string tag = "<xdr:cNvPr id=\"";
    // atoi stops at the closing quote, so the digits need not be cut out first.
    for (std::size_t at = drawing.find(tag); at != std::string::npos; at = drawing.find(tag, at + 1))
        largest = std::max(largest, std::atoi(drawing.c_str() + at + tag.size()));
    return largest;
}

// Where a <drawing> element goes in a worksheet: before the elements that
// follow it in the schema, or at the end.
std::size_t DrawingPlace(const std::string& sheet)
{
    // The tags stand in schema order, so the first one found is the earliest of them in the sheet.
    // "<legacyDrawing" also finds legacyDrawingHF.
    for (const char* later : {"<legacyDrawing", "<picture ", "<oleObjects", "<controls", "<webPublishItems",
                              "<tableParts", "<extLst"})
        if (const std::size_t at = sheet.find(later); at != std::string::npos)
            return at;
    return sheet.rfind("</worksheet>");
}

}  // namespace

// Each sheet's anchors go into the drawing it already has, or into a new one that is linked from
// the sheet, its relationships and the content types. `types` is shared by all the sheets and
// gathers an entry for each new drawing, so it is written once, after the loop.
std::string AddSheetShapes(const std::string& path, const std::vector<SheetShapes>& sheets)
{
    const std::string incomplete = "The saved workbook is incomplete.";
    Package package(path);
    if (!package.valid())
        return "The saved workbook could not be reopened to add its shapes.";
    std::string types;
    if (!package.read("[Content_Types].xml", types))
        return incomplete;
    for (const SheetShapes& s : sheets) {
        // Without anchors the sheet would only gain an empty drawing.
        if (s.anchors.empty())
            continue;
        const std::string n = std::to_string(s.worksheet);
        const std::string sheetName = "xl/worksheets/sheet" + n + ".xml";
        const std::string relsName = "xl/worksheets/_rels/sheet" + n + ".xml.rels";
        std::string sheet;
        if (!package.read(sheetName, sheet))
            return incomplete;
        std::string rels;
        if (!package.read(relsName, rels))
            rels = EmptyRelationships;

        // the drawing part the sheet has, or a new one
        std::string drawingName;
        std::string drawing;
        if (const std::size_t at = sheet.find("<drawing "); at != std::string::npos) {
            const std::string target = TargetOf(rels, AttributeAt(sheet, at, "r:id"));
            if (target.rfind("../drawings/", 0) != 0)
                return incomplete;
            // The target is relative to the worksheet's folder; dropping its 12-character prefix
            // turns "../drawings/drawing2.xml" into "xl/drawings/drawing2.xml".
            drawingName = "xl/drawings/" + target.substr(12);
            if (!package.read(drawingName, drawing))
                return incomplete;
        } else {
            // Takes the first free number. Drawings written for earlier sheets in this loop are
            // seen as well, so two sheets cannot get the same part.
            int k = 1;
            while (package.has("xl/drawings/drawing" + std::to_string(k) + ".xml"))
                ++k;
            const std::string file = "drawing" + std::to_string(k) + ".xml";
            drawingName = "xl/drawings/" + file;
            drawing = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<xdr:wsDr "
                      "xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"></xdr:wsDr>";
            const std::size_t place = DrawingPlace(sheet);
            const std::size_t relsEnd = rels.rfind("</Relationships>");
            const std::size_t typesEnd = types.rfind("</Types>");
            // All three places are looked up before any of the texts changes, since inserting at
            // npos would throw.
            if (place == std::string::npos || relsEnd == std::string::npos || typesEnd == std::string::npos)
                return incomplete;
            sheet.insert(place, "<drawing r:id=\"rIdShapes1\"/>");
            rels.insert(relsEnd, "<Relationship Id=\"rIdShapes1\" "
                                 "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing\" "
                                 "Target=\"../drawings/" + file + "\"/>");
            types.insert(typesEnd, "<Override PartName=\"/" + drawingName +
                                       "\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>");
        }
        const std::size_t end = drawing.rfind("</xdr:wsDr>");
        if (end == std::string::npos)
            return incomplete;
        // Read before anything is added, so the numbers continue after those in the drawing: if
        // the largest is 7, the new shapes get 8, 9 and so on.
        int id = LargestId(drawing);
        std::string added;
        const std::string unnumbered = "<xdr:cNvPr id=\"0\"";
        for (std::string anchor : s.anchors) {
            // Anchors arrive with the placeholder id 0, and the first one in each is replaced. An
            // anchor without it is added as it is and uses up no number.
            const std::size_t at = anchor.find(unnumbered);
            if (at != std::string::npos)
                anchor.replace(at, unnumbered.size(), "<xdr:cNvPr id=\"" + std::to_string(++id) + "\"");
            added += anchor;
        }
        drawing.insert(end, added);
        if (!package.write(sheetName, sheet) || !package.write(relsName, rels) || !package.write(drawingName, drawing))
            return "The shapes could not be added.";
    }
    if (!package.write("[Content_Types].xml", types) || !package.close())
        return "The shapes could not be added.";
    return {};
}

namespace {

// Adds the symbol character set to the fonts of a styles or shared-strings
// part: after the family (or the name) of each font element whose name is a
// symbol font, unless it has a character set already. True when it changed
// anything.
bool MarkSymbolFontsIn(std::string& xml, const std::string& nameTag, const std::string& fontEnd)
{
    // Each insertion lies behind `at`, so the search can go on from at + 1 without missing or
    // repeating a font.
    bool changed = false;
    const std::string open = "<" + nameTag + " val=\"";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const std::size_t value = at + open.size();
        // The end of the font bounds the checks below, so that a charset or family of the next
        // font is not taken for this one's.
        const std::size_t end = xml.find(fontEnd, at);
        if (end == std::string::npos || !IsSymbolFont(xml.substr(value, xml.find('"', value) - value)))
            continue;
        // the writer puts the name after the size and colour, the character
        // set of an element can only follow it
        if (xml.substr(at, end - at).find("<charset") != std::string::npos)
            continue;
        std::size_t place = xml.find("/>", at) + 2;
        // When there is no family, find gives npos, which is larger than `end`, and the place
        // after the name stands. For a Symbol font followed by its family element, the charset
        // goes after the family.
        if (const std::size_t family = xml.find("<family ", at); family < end)
            place = xml.find("/>", family) + 2;
        xml.insert(place, "<charset val=\"2\"/>");
        changed = true;
    }
    return changed;
}

}  // namespace

bool MarkSymbolFontsInPart(std::string& xml, bool styles)
{
    // The two parts name the same thing differently: styles have `name` inside `font`, shared
    // strings have `rFont` inside the `rPr` of a text run.
    return styles ? MarkSymbolFontsIn(xml, "name", "</font>") : MarkSymbolFontsIn(xml, "rFont", "</rPr>");
}

// Runs over both parts that hold fonts and queues only those that changed.
std::string MarkSymbolFonts(const std::string& path)
{
    Package package(path);
    if (!package.valid())
        return "The saved workbook could not be reopened to mark its symbol fonts.";
    const struct {
        const char* name;
        bool styles;
    } parts[] = {{"xl/styles.xml", true}, {"xl/sharedStrings.xml", false}};
    bool changed = false;
    for (const auto& part : parts) {
        std::string xml;
        if (!package.read(part.name, xml))
            continue;  // a workbook without texts has no shared strings
        if (MarkSymbolFontsInPart(xml, part.styles)) {
            if (!package.write(part.name, std::move(xml)))
                return "The symbol fonts could not be marked.";
            changed = true;
        }
    }
    // When no font needed marking the archive is not closed but discarded by the destructor, so
    // the file is not rewritten.
    if (changed && !package.close())
        return "The symbol fonts could not be marked.";
    return {};
}

}  // namespace Spreadsheet
