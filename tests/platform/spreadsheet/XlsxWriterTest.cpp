/*
 * Builds workbooks through the object model, saves them with SaveWorkbook and judges the result
 * from two sides: values and formulas come back through ReadWorkbook, while layout, drawings,
 * fonts and headers are checked as exact XML fragments taken from the package with
 * PackageTest::Entry. Two tests write no workbook and call AdjustBrightnessContrast and
 * EscapeHeaderText directly. Pictures and saved files go to the one folder that Folder() names,
 * and several tests use the same file names there, such as Report.xlsx and logo.bmp. Because the
 * fragments are compared as text, a change in attribute order or part numbering fails a test even
 * where a spreadsheet program would see no difference.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "platform/spreadsheet/XlsxWriter.h"

#include "PackageTestSupport.h"
#include "support/Doubles.h"
#include "support/FileLimits.h"

#include <QImage>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace Spreadsheet;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

std::string Folder()
{
    return TestDoubles::programFolder();
}

// Writes a plain 80 by 40 pixel picture and returns its path. Qt picks the format from the ending
// of the name, so "logo.bmp" becomes a bitmap; a file of the same name is overwritten.
std::string MakePicture(const std::string& name, QColor color)
{
    const std::string path = Folder() + "/" + name;
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(color);
    // 3780 dots per metre are about 96 per inch (3780 * 0.0254), so 80 pixels come to about 60
    // points of width and 40 pixels to 30 points of height.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.save(QString::fromStdString(path));
    return path;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A workbook built the way the report generators build theirs.
void BuildReport(Workbook& book)
{
    // The formulas and chart references further down rely on a new workbook having a first
    // worksheet called Sheet1.
    Worksheet& sheet = book.Worksheets(1);
    sheet.Cells().Font().SetSize(8);
    sheet.Cells().Font().SetName("Calibri");
    sheet.Columns("A:A").SetColumnWidth(52);
    PageSettings& page = sheet.PageSetup();
    page.SetOrientation(xlLandscape);
    page.SetTopMargin(Workbook::InchesToPoints(0.25));
    // Zoom off, one page wide and no limit on the height belong together: they are expected in the
    // file as fitToPage="1" with fitToHeight="0".
    page.SetZoom(false);
    page.SetFitToPagesWide(1);
    page.SetFitToPagesTall(false);
    page.SetPrintTitleRows("$1:$5");
    // The ampersand before " Jones" starts no header code, so it has to be doubled on saving,
    // while the font and size codes before the text must pass through untouched.
    page.SetRightFooter("&\"Arial,Italic\"&4Korvex Smith & Jones");
    // a one-pixel GIF, black in both palette entries: header pictures go
    // into the file as PNG
    const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\x00\x00\x00!\xf9\x04\x00\x00\x00\x00\x00"
                          ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                          43);
    // The picture's bytes contain zeros, which is why the string above is built with its length of
    // 43; from the literal alone it would stop at the first zero, after seven characters.
    PackageTest::WriteBytes(Folder() + "/wtrmk.gif", gif);
    page.CenterHeaderPicture().SetFilename(Folder() + "/wtrmk.gif");
    page.SetCenterHeader("&G");
    // Brightness 0.75 with contrast 0.25 turns black into 191, which the end of the test reads
    // from the saved picture.
    page.CenterHeaderPicture().SetBrightness(0.75);
    page.CenterHeaderPicture().SetContrast(0.25);
    book.ActiveWindow().SetDisplayGridlines(false);

    sheet.Range("A1").SetValue("HR Administrative Worksheet: Current Activities");
    sheet.Range("A1").Font().SetBold(true);
    // Positions count from 1: the 27 characters are "HR Administrative Worksheet" without the
    // colon. The cell is therefore saved as several runs, which the reader has to join again.
    sheet.Range("A1").Characters(1, 27).Font().SetUnderline(xlUnderlineStyleSingle);
    sheet.Range("A2").SetValue("Section");
    sheet.Range("A2").Interior().SetColor(Rgb(88, 127, 143));
    sheet.Range("A2").Font().SetColor(Rgb(255, 255, 255));
    sheet.Range("A2").Borders().SetWeight(xlHairline);
    sheet.Range("B3").SetValue(5.0);
    // A 16-bit integer goes in, but a number comes back as a double, so the test compares this
    // cell with 7.0.
    sheet.Range("B4").SetValue(int16_t(7));
    // The offsets are relative to the cell that holds the formula: seen from B5, R[-2]C is B3 and
    // R[-1]C is B4, so the file must say SUM(B3:B4).
    sheet.Range("B5").SetFormulaR1C1("=SUM(R[-2]C:R[-1]C)");
    sheet.Range("C5").SetFormula("=B5*2");
    sheet.Range("C6").SetValue("12");  // a text that reads as a number stays text
    sheet.Range("C7").SetValue(true);
    sheet.Range("D7:E8").Merge();
    sheet.Range("D7").SetValue("Choose Frequency Below");
    sheet.Range("D7").SetWrapText(true);
    sheet.Range("B10").SetValue("  $__________");
    sheet.Range("B10").SetLocked(false);
    sheet.Range("D10").Validation().Add(xlValidateList, xlValidAlertInformation, xlBetween, "Yr,Mnth");
    sheet.Range("D10").Validation().SetErrorMessage("Choose a frequency from the dropdown box");
    // R1C1 references without brackets are absolute: R4C3 has to arrive in the file as $C$4 and
    // R4C4 as $D$4.
    sheet.Range("E4").FormatConditions()
        .Add(xlExpression, 0, "=AND(R4C3<>\"\",R4C4=\"\")", ReferenceStyle::R1C1)
        .Interior()
        .SetColor(Rgb(255, 255, 153));
    sheet.Rows(9).SetHidden(true);
    // The panes freeze at the selected cell, so A3 is selected first; rows 1 and 2 stay in view
    // and the scrolling part starts at A3.
    sheet.Range("A3").Select();
    book.ActiveWindow().SetFreezePanes(true);
    // A picture is inserted at the selected cell, here H1, so the selection has to move before the
    // insertion.
    sheet.Cells(1, 8).Select();
    sheet.Pictures().Insert(MakePicture("logo.bmp", Qt::darkBlue));
    // The picture is the sheet's first shape and starts at the left edge of H. Moving it left by
    // its width plus 5 puts its right edge 5 points before H.
    sheet.Shapes(1).IncrementLeft(-(sheet.Shapes(1).Width() + 5));
    sheet.Range("A1").Select();
    sheet.Protect();

    // The chart sheet lands in front of the worksheet: from here on Sheets(1) is the chart and
    // Sheets(2) the data.
    ChartSheet& chart = book.AddChart();
    Series& series = chart.NewSeries();
    // The series are given with the name Sheet1, which the worksheet loses below; the saved
    // references have to carry the new name.
    series.SetXValues("=Sheet1!R3C1:R4C1");
    series.SetValues("=Sheet1!R3C2:R4C2");
    series.SetName("=Sheet1!R2C1");
    chart.SetHasTitle(true);
    chart.ChartTitle().Characters().SetText("Estimate of Recovered Hours");
    chart.Axes(xlCategory).SetHasTitle(true);
    chart.Axes(xlCategory).AxisTitle().Characters().SetText("Number of Employees");
    chart.ApplyDataLabels(true);
    chart.SeriesCollection(1).DataLabels().SetNumberFormat("#,##0");
    chart.PlotArea().Interior().SetColorIndex(xlNone);
    // Margins are set in points and saved in inches: 0.3 inches go in as 21.6 points and must come
    // out as header="0.3".
    chart.PageSetup().SetHeaderMargin(Workbook::InchesToPoints(0.3));
    // Uses the logo.bmp that MakePicture wrote for the worksheet above, so that step has to come
    // first.
    chart.PageSetup().RightHeaderPicture().SetFilename(Folder() + "/logo.bmp");
    chart.PageSetup().SetRightHeader("&G");
    chart.PageSetup().SetCenterHeader("&\"Arial,Bold\"&18TIME IS MONEY!");
    // Renaming comes last on purpose of the checks: print titles and chart series set up under the
    // old name must follow it, and the space in the new one forces quotes, as in 'Chart
    // Data'!$1:$5.
    book.Sheets(1).SetName("Estimate of HR Hours");
    book.Sheets(2).SetName("Chart Data");
}

// Saves the BuildReport workbook once, then checks it first through the reader and after that part
// by part in the XML. The ASSERT lines guard what later lines depend on, such as the file itself
// and the number of sheets.
TEST(XlsxWriter, SavedWorkbookReadsBackWithItsValuesAndFormulas)
{
    Workbook book;
    BuildReport(book);
    const std::string path = Folder() + "/Report.xlsx";
    const SaveResult saved = SaveWorkbook(book, path);
    ASSERT_TRUE(saved.ok) << saved.reason;

    const ReadResult read = ReadWorkbook(path);
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_EQ(read.sheets.size(), 2u);
    EXPECT_EQ(read.sheets[0].name, "Estimate of HR Hours");
    EXPECT_TRUE(read.sheets[0].chart);
    const ReadSheet& data = read.sheets[1];
    EXPECT_EQ(data.name, "Chart Data");

    // Rows and columns count from 1, row first: at(3, 2) is B3. The result may be empty, so it is
    // tested before it is followed.
    ASSERT_TRUE(data.at(1, 1));
    EXPECT_EQ(data.at(1, 1)->text, "HR Administrative Worksheet: Current Activities");  // runs joined
    EXPECT_EQ(data.at(3, 2)->value(), Variant(5.0));
    EXPECT_EQ(data.at(4, 2)->value(), Variant(7.0));
    ASSERT_TRUE(data.at(5, 2));
    EXPECT_EQ(data.at(5, 2)->formula, "=SUM(B3:B4)");
    EXPECT_EQ(data.at(5, 2)->kind, ReadCell::Kind::Empty);  // no stale cached result
    EXPECT_EQ(data.at(5, 3)->formula, "=B5*2");
    EXPECT_EQ(data.at(6, 3)->kind, ReadCell::Kind::Text);
    EXPECT_EQ(data.at(6, 3)->text, "12");
    EXPECT_EQ(data.at(7, 3)->value(), Variant(true));
    EXPECT_EQ(data.at(7, 4)->text, "Choose Frequency Below");
    EXPECT_EQ(data.at(10, 2)->text, "  $__________");

    // Worksheets and chart sheets are numbered separately in the package, so the data sheet is
    // sheet1.xml although it stands second in the workbook.
    const std::string xml = PackageTest::Entry(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(Contains(xml, "<mergeCell ref=\"D7:E8\"/>"));
    EXPECT_TRUE(Contains(xml, "<sheetProtection"));
    EXPECT_TRUE(Contains(xml, "showGridLines=\"0\""));
    EXPECT_TRUE(Contains(xml, "topLeftCell=\"A3\""));
    EXPECT_TRUE(Contains(xml, "hidden=\"1\""));
    EXPECT_TRUE(Contains(xml, "type=\"list\""));
    EXPECT_TRUE(Contains(xml, "\"Yr,Mnth\""));
    EXPECT_TRUE(Contains(xml, "errorStyle=\"information\""));
    EXPECT_TRUE(Contains(xml, "<conditionalFormatting sqref=\"E4\">"));
    EXPECT_TRUE(Contains(xml, "AND($C$4&lt;&gt;\"\",$D$4=\"\")"));
    // Two escapes apply in turn. The lone "&" becomes "&&" for the header syntax, then XML turns
    // each ampersand into "&amp;"; the leading &R marks the right section.
    EXPECT_TRUE(Contains(xml, "<oddFooter>&amp;R&amp;\"Arial,Italic\"&amp;4Korvex Smith &amp;&amp; Jones</oddFooter>"));
    EXPECT_TRUE(Contains(xml, "<oddHeader>&amp;C&amp;G</oddHeader>"));
    EXPECT_TRUE(Contains(xml, "<legacyDrawingHF"));
    EXPECT_TRUE(Contains(xml, "<pageSetUpPr fitToPage=\"1\"/>"));
    EXPECT_TRUE(Contains(xml, "fitToHeight=\"0\""));  // one page wide, height free
    EXPECT_TRUE(Contains(xml, "orientation=\"landscape\""));
    EXPECT_TRUE(Contains(PackageTest::Entry(path, "xl/workbook.xml"), "'Chart Data'!$1:$5"));
    EXPECT_TRUE(Contains(PackageTest::Entry(path, "xl/styles.xml"), "<protection locked=\"0\""));
    // the floating logo ends 5 points left of column H
    const std::string drawing = PackageTest::Entry(path, "xl/drawings/drawing2.xml");
    // Drawing columns count from zero, so 5 is column F. The right edge lies just before H, in
    // column 6, which makes this the column where the 60-point picture starts.
    EXPECT_TRUE(Contains(drawing, "<xdr:col>5</xdr:col>")) << drawing;

    const std::string chartSheet = PackageTest::Entry(path, "xl/chartsheets/sheet1.xml");
    EXPECT_TRUE(Contains(chartSheet, "&amp;R&amp;G")) << chartSheet;
    EXPECT_TRUE(Contains(chartSheet, "<legacyDrawingHF r:id=\"rIdHF1\"/>"));
    EXPECT_TRUE(Contains(chartSheet, "header=\"0.3\""));
    EXPECT_FALSE(PackageTest::Entry(path, "xl/drawings/vmlDrawingChart1.vml").empty());
    const std::string chartXml = PackageTest::Entry(path, "xl/charts/chart1.xml");
    // The reference was set as Sheet1!R3C2:R4C2, so this checks both the change of notation and
    // the new sheet name.
    EXPECT_TRUE(Contains(chartXml, "<c:f>'Chart Data'!$B$3:$B$4</c:f>"));
    EXPECT_TRUE(Contains(chartXml, "<c:f>'Chart Data'!$A$2</c:f>"));
    EXPECT_TRUE(Contains(chartXml, "Estimate of Recovered Hours"));
    EXPECT_TRUE(Contains(chartXml, "Number of Employees"));
    EXPECT_TRUE(Contains(chartXml, "formatCode=\"#,##0\""));
    EXPECT_TRUE(Contains(chartXml, "<c:showVal val=\"1\"/>"));

    // the watermark went into the header washed out: black became light grey
    const std::string vmlRels = PackageTest::Entry(path, "xl/drawings/_rels/vmlDrawing1.vml.rels");
    // The picture's name is read from the relationships instead of being assumed: the text from
    // "media/" up to the next quote, with "xl/" put in front, is its path in the package. Without
    // a match the substr below would throw, hence the ASSERT.
    const std::size_t at = vmlRels.find("media/");
    ASSERT_NE(at, std::string::npos);
    const std::string media = "xl/" + vmlRels.substr(at, vmlRels.find('"', at) - at);
    const std::string png = PackageTest::Entry(path, media);
    const QImage watermark = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()));
    ASSERT_FALSE(watermark.isNull());
    // 0.75 * 255 is 191.25; the tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(qRed(watermark.pixel(0, 0)), 191, 1);
    // A PNG file starts with one byte outside ASCII and then the letters "PNG", so the comparison
    // begins at offset 1. It shows that the GIF was converted and not copied.
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST(XlsxWriter, BrightnessAndContrastAsAnOfficePicture)
{
    struct Case {
        double brightness;
        double contrast;
        int in;
        int out;
    } cases[] = {
        {0.5, 0.5, 0, 0},     {0.5, 0.5, 77, 77},   {0.5, 0.5, 255, 255}, {0.75, 0.25, 0, 191},
        {0.75, 0.25, 128, 255}, {1.0, 0.5, 10, 255}, {0.0, 0.5, 200, 0},   {0.5, 1.0, 100, 0},
        {0.5, 1.0, 160, 255}, {0.5, 0.0, 0, 128},   {0.5, 0.0, 255, 128},
    };
    for (const auto& c : cases) {
        QImage image(2, 2, QImage::Format_ARGB32);
        // The alpha of 200 is neither clear nor opaque, so a change to it would show. ARGB32 keeps
        // colours unmultiplied, which lets the grey value go in exactly as given.
        image.fill(qRgba(c.in, c.in, c.in, 200));
        AdjustBrightnessContrast(image, c.brightness, c.contrast);
        EXPECT_NEAR(qGreen(image.pixel(1, 1)), c.out, 1) << c.brightness << "/" << c.contrast << " on " << c.in;
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 200);
    }
}

// An ampersand stays single when it starts a complete code, and a pair that is already doubled is
// left alone, so escaping twice does no harm there. A font code without its closing quote, an
// unknown letter and an ampersand at the end count as plain text and are doubled.
TEST(XlsxWriter, HeaderAmpersandsThatAreNoCodeAreDoubled)
{
    struct Case {
        const char* text;
        const char* saved;
    } cases[] = {
        {"Smith & Jones", "Smith && Jones"},
        {"&G", "&G"},
        {"&P of &N", "&P of &N"},
        {"a && b", "a && b"},
        {"&\"Arial,Italic\"&4Korvex", "&\"Arial,Italic\"&4Korvex"},
        {"&\"Arial,Bold\"&18TIME IS MONEY!", "&\"Arial,Bold\"&18TIME IS MONEY!"},
        {"&K00FF00green", "&K00FF00green"},
        {"trailing &", "trailing &&"},
        {"&\"unclosed", "&&\"unclosed"},
        {"&Q", "&&Q"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeHeaderText(c.text), c.saved) << c.text;
}

TEST(XlsxWriter, HeaderTextsTheWriterWouldMiscountAreSavedSafely)
{
    // a literal "&G" in a header, two picture codes in one section, a code
    // without a picture file, and an over-long text
    Workbook book;
    Worksheet& sheet = book.Worksheets(1);
    // The second ampersand of the pair followed by "Gold" looks like a picture code to a plain
    // search for "&G", although it is literal text.
    sheet.PageSetup().SetLeftHeader("Smith &&Gold");
    sheet.PageSetup().SetCenterHeader("&G&G");
    sheet.PageSetup().CenterHeaderPicture().SetFilename(MakePicture("w.bmp", Qt::gray));
    // With 302 characters this goes well past the 255 that Excel allows in a header.
    sheet.PageSetup().SetRightHeader("&G" + std::string(300, 'x'));
    // No file of this name is created; the save is still expected to succeed, so a missing header
    // picture must not make it fail.
    sheet.PageSetup().RightHeaderPicture().SetFilename(Folder() + "/missing.gif");
    sheet.PageSetup().SetLeftFooter("&G");
    const std::string path = Folder() + "/Headers.xlsx";
    const SaveResult saved = SaveWorkbook(book, path);
    ASSERT_TRUE(saved.ok) << saved.reason;
    const std::string xml = PackageTest::Entry(path, "xl/worksheets/sheet1.xml");
    // A zero-width space now parts "&&" from "Gold", so no "&G" is left there, and of the two
    // centre picture codes one remains. The fragment ends at the right section's mark and leaves
    // the treatment of the long text open.
    EXPECT_TRUE(Contains(xml, "&amp;LSmith &amp;&amp;\u200bGold&amp;C&amp;G&amp;R")) << xml;
    // The left footer held nothing but a picture code without a picture, so its section mark goes
    // too and the footer is empty.
    EXPECT_TRUE(Contains(xml, "<oddFooter></oddFooter>"));
}

// The anchors of a drawing part, one text each.
std::vector<std::string> Anchors(const std::string& drawing)
{
    std::vector<std::string> anchors;
    // Each text runs from its opening tag up to, but not including, the closing one. The search
    // resumes one character further on, which finds the anchors in document order; a drawing
    // without any gives an empty list.
    for (std::size_t at = drawing.find("<xdr:twoCellAnchor"); at != std::string::npos;
         at = drawing.find("<xdr:twoCellAnchor", at + 1))
        anchors.push_back(drawing.substr(at, drawing.find("</xdr:twoCellAnchor>", at) - at));
    return anchors;
}

// Three rectangles cover the cases: a frame without fill but with a shadow, a filled box with
// formatted text, and one whose fill is never touched. Their anchors are expected in the order in
// which the shapes were added.
TEST(XlsxWriter, ShapesAreSavedAsDrawingShapesWithFillLineTextAndShadow)
{
    Workbook book;
    Worksheet& sheet = book.Worksheets(1);
    sheet.Columns("A:N").SetColumnWidth(8.29);
    CellRange box = sheet.Range("D4");
    box.SetValue("Recover Time");
    // Cell positions and sizes are handed straight to the shape in the same unit, so the saved
    // anchor should start and end exactly on the cell's edges, with offsets of 0.
    Shape& frame = sheet.AddShape(msoShapeRectangle, box.Left(), box.Top(), box.Width(), box.Height());
    frame.Fill().SetVisible(false);
    frame.Line().SetWeight(0.25);
    frame.Shadow().SetType(1);
    frame.Shadow().SetOffsetX(-5);
    frame.Shadow().SetOffsetY(-5);
    frame.Shadow().SetForeColor(Rgb(50, 50, 50));
    frame.Shadow().SetTransparency(0.5);
    Shape& text = sheet.AddShape(msoShapeRectangle, 375, 118.25, 248, 197);
    text.Fill().SetForeColor(Rgb(255, 255, 153));
    text.Line().SetForeColor(Rgb(255, 0, 0));
    text.TextFrame().Characters().SetText("Acme & Co has a survey...\n\n\nMost of our clients");
    text.TextFrame().Characters().Font().SetSize(16);
    text.TextFrame().Characters().Font().SetColor(Rgb(0, 0, 0));
    // "Acme & Co" is nine characters long. Size and colour were set for the whole text before, so
    // the two runs should differ in bold alone.
    text.TextFrame().Characters(1, 9).Font().SetBold(true);
    text.TextFrame().SetHorizontalAlignment(xlCenter);
    Shape& bare = sheet.AddShape(msoShapeRectangle, 0, 0, 30, 20);
    bare.Line().SetVisible(false);
    const std::string path = Folder() + "/Shapes.xlsx";
    ASSERT_TRUE(SaveWorkbook(book, path).ok);

    const std::string xml = PackageTest::Entry(path, "xl/worksheets/sheet1.xml");
    EXPECT_THAT(xml, HasSubstr("<drawing r:id=\"rIdShapes1\"/>"));
    // The shapes must exist as drawing objects and not be imitated by merged cells.
    EXPECT_THAT(xml, Not(HasSubstr("<mergeCell"))) << "no cells stand in for the shapes";
    EXPECT_THAT(PackageTest::Entry(path, "xl/worksheets/_rels/sheet1.xml.rels"),
                HasSubstr("Target=\"../drawings/drawing1.xml\""));
    EXPECT_THAT(PackageTest::Entry(path, "[Content_Types].xml"),
                HasSubstr("<Override PartName=\"/xl/drawings/drawing1.xml\" "
                          "ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>"));
    const std::vector<std::string> anchors = Anchors(PackageTest::Entry(path, "xl/drawings/drawing1.xml"));
    ASSERT_EQ(anchors.size(), 3u);

    // the frame covers D4 exactly: 8.29 characters are 63 pixels, rows 20
    EXPECT_THAT(anchors[0], HasSubstr("<xdr:from><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>3</xdr:row>"
                                      "<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>4</xdr:col><xdr:colOff>0"
                                      "</xdr:colOff><xdr:row>4</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>"));
    // Object ids start at 2 in the drawing, while the number in the name counts the sheet's shapes
    // from 1.
    EXPECT_THAT(anchors[0], HasSubstr("<xdr:cNvPr id=\"2\" name=\"Rectangle 1\"/>"));
    // Line widths are saved in EMU, 12700 to the point: 0.25 points are 3175. The second shape's
    // untouched width of 9525 is 0.75 points.
    EXPECT_THAT(anchors[0], HasSubstr("<a:noFill/><a:ln w=\"3175\"></a:ln>"));
    // 5 points up and left: 7.07 points at 225 degrees, grey at half strength
    EXPECT_THAT(anchors[0], HasSubstr("<a:outerShdw blurRad=\"0\" dist=\"89803\" dir=\"13500000\" algn=\"ctr\" "
                                      "rotWithShape=\"0\"><a:srgbClr val=\"323232\"><a:alpha val=\"50000\"/>"
                                      "</a:srgbClr></a:outerShdw>"));

    EXPECT_THAT(anchors[1], HasSubstr("<xdr:cNvPr id=\"3\""));
    EXPECT_THAT(anchors[1], HasSubstr("<a:solidFill><a:srgbClr val=\"FFFF99\"/></a:solidFill><a:ln w=\"9525\">"
                                      "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill></a:ln>"));
    EXPECT_THAT(anchors[1], Not(HasSubstr("outerShdw")));
    // Font sizes are saved in hundredths of a point, so 16 becomes 1600. The typeface was never
    // set here; Calibri is the default that the writer has to spell out.
    EXPECT_THAT(anchors[1], HasSubstr("<a:p><a:pPr algn=\"ctr\"/><a:r><a:rPr lang=\"en-US\" sz=\"1600\" b=\"1\" "
                                      "i=\"0\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill>"
                                      "<a:latin typeface=\"Calibri\"/></a:rPr><a:t>Acme &amp; Co</a:t></a:r>"));
    EXPECT_THAT(anchors[1], HasSubstr("b=\"0\" i=\"0\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill>"
                                      "<a:latin typeface=\"Calibri\"/></a:rPr><a:t> has a survey...</a:t>"));
    // three line feeds: two empty paragraphs between the two lines
    EXPECT_THAT(anchors[1], HasSubstr("</a:p><a:p><a:pPr algn=\"ctr\"/><a:endParaRPr"));
    EXPECT_THAT(anchors[1], HasSubstr("<a:t>Most of our clients</a:t></a:r></a:p></xdr:txBody>"));

    // the fill left as it was takes the application's default look
    EXPECT_THAT(anchors[2], HasSubstr("</a:prstGeom><a:ln><a:noFill/></a:ln></xdr:spPr><xdr:style>"));
}

// Pictures and shapes of one sheet share a single drawing part. The first sheet has neither, so
// the second sheet's drawing is still drawing1.xml: the numbers follow the drawings, not the
// sheets.
TEST(XlsxWriter, ShapesJoinThePicturesOfTheirSheetsDrawing)
{
    Workbook book;
    book.Worksheets(1).Range("A1").SetValue("no drawing here");
    Worksheet& sheet = book.AddSheetAfter(book.Sheets(1));
    sheet.Cells(1, 8).Select();
    sheet.Pictures().Insert(MakePicture("logo.bmp", Qt::darkBlue));
    sheet.AddShape(msoShapeRectangle, 10, 40, 100, 50).TextFrame().Characters().SetText("framed");
    const std::string path = Folder() + "/Joined.xlsx";
    ASSERT_TRUE(SaveWorkbook(book, path).ok);

    EXPECT_THAT(PackageTest::Entry(path, "xl/worksheets/sheet1.xml"), Not(HasSubstr("<drawing")));
    const std::string drawing = PackageTest::Entry(path, "xl/drawings/drawing1.xml");
    EXPECT_THAT(drawing, HasSubstr("<xdr:pic>"));
    const std::vector<std::string> anchors = Anchors(drawing);
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_THAT(anchors[0], HasSubstr("<xdr:pic>")) << "the picture keeps its own anchor";
    // The picture takes the first place, so the rectangle is the sheet's second object and gets id
    // 3 and the name "Rectangle 2".
    EXPECT_THAT(anchors[1], HasSubstr("<xdr:cNvPr id=\"3\" name=\"Rectangle 2\"/>"));
    EXPECT_THAT(anchors[1], HasSubstr("<a:t>framed</a:t>"));
    const ReadResult read = ReadWorkbook(path);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.sheets.at(0).at(1, 1)->text, "no drawing here");
}

// Character set 2 marks a symbol font; without it, a program may show the letter from an ordinary
// font instead of the symbol. Arial stands in the list as the counter-example.
TEST(XlsxWriter, SymbolFontsAreSavedWithTheSymbolCharacterSet)
{
    Workbook book;
    Worksheet& sheet = book.Worksheets(1);
    const char* fonts[] = {"Wingdings", "Wingdings 3", "Symbol", "Arial"};
    for (int i = 0; i < 4; ++i) {
        sheet.Cells(1, i + 1).SetValue("\u00fc");
        sheet.Cells(1, i + 1).Font().SetName(fonts[i]);
    }
    sheet.Cells(2, 1).SetValue("a \u00e8 b");
    // Positions count characters, not bytes: the third is the accented letter, which takes two
    // bytes in UTF-8. The lower-case font name checks that the match ignores case while the name
    // is saved as written.
    sheet.Cells(2, 1).Characters(3, 1).Font().SetName("wingdings 3");
    const std::string path = Folder() + "/Symbols.xlsx";
    ASSERT_TRUE(SaveWorkbook(book, path).ok);
    const std::string styles = PackageTest::Entry(path, "xl/styles.xml");
    for (const char* font : {"Wingdings", "Wingdings 3", "Symbol"})
        EXPECT_THAT(styles, HasSubstr("<name val=\"" + std::string(font) + "\"/><family val=\"2\"/><charset val=\"2\"/>"))
            << font;
    // The closing font tag directly after the family proves that no character set was added for
    // Arial.
    EXPECT_THAT(styles, HasSubstr("<name val=\"Arial\"/><family val=\"2\"/></font>"));
    EXPECT_THAT(PackageTest::Entry(path, "xl/sharedStrings.xml"),
                HasSubstr("<rFont val=\"wingdings 3\"/><family val=\"2\"/><charset val=\"2\"/>"));
}

// The character set goes into the parts as the writer streams them: a shared
// strings part many times the writer's chunks long, its symbol run at the
// end, is marked whole and reads back with every text in its place.
TEST(XlsxWriter, SymbolFontsAreMarkedInLongPartsAndEveryTextReadsBack)
{
    // The two symbol cells take different routes: a font on part of a text ends up in the shared
    // strings, a font on a whole cell in the styles.
    Workbook book;
    Worksheet& sheet = book.Worksheets(1);
    for (int row = 1; row <= 3000; ++row)
        sheet.Cells(row, 1).SetValue("Item " + std::to_string(row) + " of the long list of the catalogue");
    sheet.Cells(3001, 1).SetValue("done \u00fc");
    // The sixth character is the symbol after "done ".
    sheet.Cells(3001, 1).Characters(6, 1).Font().SetName("Wingdings");
    sheet.Cells(3002, 2).SetValue("\u00fc");
    sheet.Cells(3002, 2).Font().SetName("Wingdings");
    const std::string path = Folder() + "/LongSymbols.xlsx";
    ASSERT_TRUE(SaveWorkbook(book, path).ok);
    const std::string strings = PackageTest::Entry(path, "xl/sharedStrings.xml");
    EXPECT_GT(strings.size(), 100000u);
    EXPECT_THAT(strings, HasSubstr("<rFont val=\"Wingdings\"/><family val=\"2\"/><charset val=\"2\"/>"));
    EXPECT_THAT(PackageTest::Entry(path, "xl/styles.xml"),
                HasSubstr("<name val=\"Wingdings\"/><family val=\"2\"/><charset val=\"2\"/>"));
    const ReadResult read = ReadWorkbook(path);
    ASSERT_TRUE(read.ok()) << read.message;
    const struct {
        int row, column;
        const char* text;
    } cases[] = {{1, 1, "Item 1 of the long list of the catalogue"},
                 {1500, 1, "Item 1500 of the long list of the catalogue"},
                 {3000, 1, "Item 3000 of the long list of the catalogue"},
                 {3001, 1, "done \u00fc"},
                 {3002, 2, "\u00fc"}};
    for (const auto& c : cases) {
        const auto cell = read.sheets.at(0).at(c.row, c.column);
        ASSERT_TRUE(cell) << c.row;
        EXPECT_EQ(cell->text, c.text) << c.row;
    }
}

// A floating PNG or JPEG picture goes into the package as its file's own
// bytes, as the writer takes them; a bitmap is turned into PNG, and so is a
// picture whose file gives a resolution that makes no sense.
TEST(XlsxWriter, FloatingPicturesKeepTheirOwnBytesWhereTheWriterTakesThem)
{
    const auto make = [](const std::string& name, const char* format, int dotsPerMeter) {
        const std::string path = Folder() + "/" + name;
        QImage image(60, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        // A fatal assertion cannot be used in a lambda that returns a value, so a failed save is
        // recorded and the function goes on.
        EXPECT_TRUE(image.save(QString::fromStdString(path), format));
        return path;
    };
    // 3780 dots per metre are 96 per inch and 2835 are 72, both plausible; 1 dot per metre is the
    // resolution that makes no sense. A .jpg file is stored under the ending .jpeg.
    const struct {
        const char* file;
        const char* format;
        int dotsPerMeter;
        const char* media;
        bool ownBytes;
    } cases[] = {{"own.png", "PNG", 3780, "xl/media/image1.png", true},
                 {"own.jpg", "JPG", 2835, "xl/media/image1.jpeg", true},
                 {"own.bmp", "BMP", 3780, "xl/media/image1.png", false},
                 {"odd.png", "PNG", 1, "xl/media/image1.png", false}};
    for (const auto& c : cases) {
        const std::string picture = make(c.file, c.format, c.dotsPerMeter);
        // A fresh workbook for each case keeps the picture the first of its package, so the
        // expected name is image1 each time; Picture.xlsx is simply replaced.
        Workbook book;
        Worksheet& sheet = book.Worksheets(1);
        sheet.Cells(1, 1).SetValue("logo");
        sheet.Cells(2, 3).Select();
        sheet.Pictures().Insert(picture);
        const std::string path = Folder() + "/Picture.xlsx";
        ASSERT_TRUE(SaveWorkbook(book, path).ok) << c.file;
        const std::string media = PackageTest::Entry(path, c.media);
        ASSERT_FALSE(media.empty()) << c.file;
        // Compares in both directions: the bytes must match where they are to be kept and must
        // differ where the picture is converted.
        EXPECT_EQ(media == PackageTest::ReadBytes(picture), c.ownBytes) << c.file;
        EXPECT_THAT(PackageTest::Entry(path, "xl/drawings/drawing1.xml"), HasSubstr("<xdr:pic>")) << c.file;
    }
}

// On a sheet of small type an 11-point row is 15 points high, the height the
// file format's writer takes for its default and would leave out.
TEST(XlsxWriter, RowsOfFifteenPointsKeepTheirHeightOnASheetOfSmallType)
{
    Workbook book;
    Worksheet& sheet = book.Worksheets(1);
    // Size 6 for the whole sheet lowers the default row height to 8.25 points, so a row of 15
    // points has to state its height or it would shrink.
    sheet.Cells().Font().SetSize(6);
    sheet.Cells(2, 1).SetValue("Prepared by");
    sheet.Cells(2, 1).Font().SetSize(11);
    // Row 2 gets its 15 points from the larger font, row 3 by being set. Row 3 holds no cells and
    // must still be written, just for its height.
    sheet.Rows(3).SetRowHeight(15);
    const std::string path = Folder() + "/Rows.xlsx";
    ASSERT_TRUE(SaveWorkbook(book, path).ok);
    const std::string xml = PackageTest::Entry(path, "xl/worksheets/sheet1.xml");
    EXPECT_THAT(xml, HasSubstr("<sheetFormatPr defaultRowHeight=\"8.25\" customHeight=\"1\"/>"));
    EXPECT_THAT(xml, HasSubstr("<row r=\"2\" spans=\"1:1\" ht=\"15\" customHeight=\"1\">"));
    EXPECT_THAT(xml, HasSubstr("<row r=\"3\" spans=\"1:1\" ht=\"15\" customHeight=\"1\"/>"));
}

TEST(XlsxWriter, FailedSavesAreReportedAndLeaveNothingBehind)
{
    Workbook book;
    book.Worksheets(1).Range("A1").SetValue("new");
    // Sets up two obstacles: a folder where the workbook itself should go, and a plain file used
    // as if it were a folder. The latter must be reported like a folder that does not exist.
    fs::create_directories(Folder() + "/inTheWay.xlsx");
    PackageTest::WriteBytes(Folder() + "/afile", "x");
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {Folder() + "/missing/Report.xlsx", "The folder does not exist."},
        {Folder() + "/afile/Report.xlsx", "The folder does not exist."},
        {Folder() + "/inTheWay.xlsx", "A folder of that name is in the way."},
    };
    for (const auto& c : cases) {
        const SaveResult saved = SaveWorkbook(book, c.path);
        EXPECT_FALSE(saved.ok) << c.path;
        EXPECT_EQ(saved.reason, c.reason) << c.path;
    }

    // a save over an existing file replaces it whole and leaves no temporary file
    const std::string target = Folder() + "/Report.xlsx";
    // Old contents in the target make sure that the save replaces a file and does not merely
    // create one.
    PackageTest::WriteBytes(target, "old contents");
    ASSERT_TRUE(SaveWorkbook(book, target).ok);
    EXPECT_EQ(ReadWorkbook(target).sheets.at(0).at(1, 1)->text, "new");
    for (const auto& entry : fs::directory_iterator(Folder()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// Saves after the first give the writer the temporary folder itself: the
// header pictures still go into every file, and nothing of a save stays in
// the temporary folder.
TEST(XlsxWriter, LaterSavesKeepTheirHeaderPicturesAndLeaveTheTemporaryFolderEmpty)
{
    const std::string temporary = Folder() + "/temporary";
    fs::create_directories(temporary);
    // The value is copied into a string at once, because the text that getenv points to may change
    // with the setenv below.
    const char* before = std::getenv("TMPDIR");
    const std::string kept = before ? before : "";
    setenv("TMPDIR", temporary.c_str(), 1);
    for (int save = 1; save <= 3; ++save) {
        Workbook book;
        Worksheet& sheet = book.Worksheets(1);
        sheet.Range("A1").SetValue("save " + std::to_string(save));
        // The second save has no header picture, so the third shows that pictures still work after
        // a save without any.
        if (save != 2) {
            sheet.PageSetup().CenterHeaderPicture().SetFilename(MakePicture("header.bmp", Qt::darkRed));
            sheet.PageSetup().SetCenterHeader("&G");
        }
        const std::string path = Folder() + "/Saved" + std::to_string(save) + ".xlsx";
        const SaveResult saved = SaveWorkbook(book, path);
        ASSERT_TRUE(saved.ok) << save << ": " << saved.reason;
        EXPECT_EQ(ReadWorkbook(path).sheets.at(0).at(1, 1)->text, "save " + std::to_string(save));
        if (save != 2) {
            EXPECT_THAT(PackageTest::Entry(path, "xl/worksheets/sheet1.xml"), HasSubstr("<legacyDrawingHF")) << save;
            EXPECT_THAT(PackageTest::Entry(path, "xl/media/image1.png"), HasSubstr("PNG")) << save;
        }
        // Checked after each save, so the message names the save that left something behind.
        EXPECT_TRUE(fs::is_empty(temporary)) << "after save " << save;
    }
    // The pointer is used just to tell whether the variable was set: an unset one is removed again
    // and not left behind as an empty text.
    before ? setenv("TMPDIR", kept.c_str(), 1) : unsetenv("TMPDIR");
}

// A disk that fills while the workbook is written: the reason is told in the
// user's words, nothing of the writer's own reaches the terminal, and the
// old file stays.
TEST(XlsxWriter, AFullDiskIsReportedInTheUsersWords)
{
    Workbook book;
    for (int row = 1; row <= 400; ++row)
        book.Worksheets(1).Cells(row, 1).SetValue("A line of the report that fills the disk, row " + std::to_string(row));
    const std::string target = Folder() + "/Report.xlsx";
    PackageTest::WriteBytes(target, "old contents");

    const std::string errors = Folder() + "/stderr.txt";
    // Flushes what is already buffered, so that earlier output goes to the terminal and not into
    // the capture file.
    std::fflush(stderr);
    // Keeps a second descriptor for the real error output, needed to put it back after descriptor
    // 2 has been pointed at the file. Redirecting the descriptor also catches output that does not
    // go through the C++ streams.
    const int saved = ::dup(STDERR_FILENO);
    const int capture = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(capture, STDERR_FILENO);
    SaveResult result;
    {
        // The full disk lasts for this block alone, so the checks below can read files normally;
        // the result is declared outside to outlive it.
        const TestDoubles::FullDisk disk;
        result = SaveWorkbook(book, target);
    }
    // Has to come before the descriptor is put back, or text still buffered would reach the
    // terminal and the capture would look empty.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(capture);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "The file is larger than the disk or this user account allows.");
    // "ZIP" would be a sign that the message came from the layer that packs the file and not from
    // the user's point of view.
    EXPECT_EQ(result.reason.find("ZIP"), std::string::npos);
    EXPECT_EQ(PackageTest::ReadBytes(errors), "");
    EXPECT_EQ(PackageTest::ReadBytes(target), "old contents");
}

}  // namespace
