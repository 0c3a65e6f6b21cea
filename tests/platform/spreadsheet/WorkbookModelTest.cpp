/*
 * Tests the workbook in memory, without saving or calculating anything: formats, borders, values
 * and formulas, character fonts, sheets and charts, geometry, cutting and validation. Changes go
 * in through Range, Cells, Rows and Columns, as a macro would make them, and are read back through
 * the same objects or straight from the stored data with styleAt() and cellAt(). Tests with a
 * table build a new workbook for each case, because formats set on a whole sheet or column would
 * otherwise reach the next one; the others work step by step on one sheet, where earlier lines set
 * up later ones.
 */
#include "platform/spreadsheet/Workbook.h"

#include "support/Doubles.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace Spreadsheet;

class WorkbookModel : public testing::Test {
protected:
    // Declared before sheet, which is bound to a worksheet of this book; members are initialised
    // in the order of their declaration.
    Workbook book;
    Worksheet& sheet = book.Worksheets(1);
};

// One formatting step after another on overlapping ranges: each step changes
// only its own property, as the spreadsheet application does.
TEST_F(WorkbookModel, RangeOperationsMergeIntoWhatEachCellHas)
{
    // The steps run on a new sheet, then holds judges the style of the one cell given by row and
    // column.
    struct Case {
        const char* name;
        std::function<void(Worksheet&)> steps;
        int row;
        int column;
        std::function<bool(const CellStyle&)> holds;
    } cases[] = {
        {"size of a range keeps each cell's bold",
         [](Worksheet& s) {
             s.Range("A1").Font().SetBold(true);
             s.Range("A1:C3").Font().SetSize(13);
         },
         1, 1, [](const CellStyle& st) { return st.font.bold && st.font.size == 13; }},
        {"the sheet font reaches cells written later",
         [](Worksheet& s) {
             // I40 does not exist yet when the font is set, so it has to pick up the sheet's
             // format when it is created.
             s.Cells().Font().SetSize(8);
             s.Cells().Font().SetName("Calibri");
             s.Cells(40, 9).SetValue("later");
         },
         40, 9, [](const CellStyle& st) { return st.font.size == 8 && st.font.name == "Calibri"; }},
        {"a column format reaches cells written later",
         [](Worksheet& s) {
             // The column letters are given in lower case on purpose: they must be understood like
             // "B:B".
             s.Columns("b:b").SetHorizontalAlignment(xlCenter);
             s.Cells(7, 2).SetValue(1.0);
         },
         7, 2, [](const CellStyle& st) { return st.horizontalAlignment == xlCenter; }},
        {"a row format wins over a column format in a new cell",
         [](Worksheet& s) {
             // D5 lies in the rows set to size 6 but beside column C, so it takes the size and
             // stays upright.
             s.Columns(3).Font().SetItalic(true);
             s.Rows("5:6").Font().SetSize(6);
             s.Cells(5, 4).SetValue("x");
         },
         5, 4, [](const CellStyle& st) { return st.font.size == 6 && !st.font.italic; }},
        {"where a formatted column crosses a formatted row both apply",
         [](Worksheet& s) {
             // C5 is never written; its style has to come from the column and the row together.
             s.Columns(3).Font().SetItalic(true);
             s.Rows(5).Font().SetSize(6);
         },
         5, 3, [](const CellStyle& st) { return st.font.size == 6 && st.font.italic; }},
        {"a later whole-sheet change reaches formatted cells without undoing them",
         [](Worksheet& s) {
             // The white font colour gives way to the later one for the whole sheet, while the
             // fill, which that step does not touch, stays.
             s.Range("B2").Interior().SetColor(Rgb(255, 255, 153));
             s.Range("B2").Font().SetColor(Rgb(255, 255, 255));
             s.Cells().Font().SetName("Calibri");
             s.Cells().Font().SetColor(0);
         },
         2, 2, [](const CellStyle& st) { return st.fill == Rgb(255, 255, 153) && st.font.color == 0; }},
        {"formatting one cell of a merged range formats the whole range",
         [](Worksheet& s) {
             // Only D7 is coloured, but D8, the other cell of the merge, is the one checked.
             s.Range("D7:D8").Merge();
             s.Range("D7").Interior().SetColor(Rgb(1, 2, 3));
         },
         8, 4, [](const CellStyle& st) { return st.fill == Rgb(1, 2, 3); }},
        {"unlocking keeps the rest of the format",
         [](Worksheet& s) {
             s.Range("B10").SetNumberFormat("_($* #,##0_)");
             s.Range("B10:D10").SetLocked(false);
         },
         10, 2, [](const CellStyle& st) { return !st.locked && st.numberFormat == "_($* #,##0_)"; }},
        {"indent levels add up",
         [](Worksheet& s) {
             // B3 gets one level with its range and one by itself, which makes 2; setting instead
             // of adding would leave 1.
             s.Range("B3:B9").InsertIndent(1);
             s.Range("B3").InsertIndent(1);
         },
         3, 2, [](const CellStyle& st) { return st.indentLevel == 2; }},
        {"upward text is 90 degrees",
         [](Worksheet& s) { s.Range("A12").SetOrientation(xlUpward); },
         12, 1, [](const CellStyle& st) { return st.orientation == 90; }},
    };
    for (const auto& c : cases) {
        Workbook fresh;
        Worksheet& s = fresh.Worksheets(1);
        c.steps(s);
        EXPECT_TRUE(c.holds(s.styleAt(c.row, c.column))) << c.name;
    }
}

// The range B2:D3 covers rows 2 to 3 and columns 2 to 4. For each index the table lists edges that
// must be drawn and nearby ones that must not.
TEST_F(WorkbookModel, BorderIndexesDrawTheirEdges)
{
    struct Edge {
        int row;
        int column;
        BorderSide side;
    };
    struct Case {
        // 0 means Borders() without an index, which draws round every cell. 1 and 4 work on the
        // cells rather than the outline: 1 also draws the left side of the inner cell D3, where
        // xlEdgeLeft leaves inner left sides alone.
        int index;
        std::vector<Edge> drawn;
        std::vector<Edge> notDrawn;
    } cases[] = {
        {xlEdgeTop, {{2, 2, SideTop}, {2, 4, SideTop}}, {{3, 2, SideTop}, {2, 2, SideLeft}}},
        {xlEdgeBottom, {{3, 3, SideBottom}}, {{2, 3, SideBottom}}},
        {xlEdgeLeft, {{2, 2, SideLeft}, {3, 2, SideLeft}}, {{2, 3, SideLeft}}},
        {xlEdgeRight, {{2, 4, SideRight}}, {{2, 3, SideRight}}},
        {xlInsideVertical, {{2, 2, SideRight}, {2, 3, SideLeft}, {3, 3, SideRight}}, {{2, 2, SideLeft}, {2, 4, SideRight}}},
        {xlInsideHorizontal, {{2, 2, SideBottom}, {3, 4, SideTop}}, {{2, 2, SideTop}, {3, 2, SideBottom}}},
        {1, {{2, 2, SideLeft}, {3, 4, SideLeft}}, {{2, 2, SideRight}}},
        {4, {{2, 3, SideBottom}, {3, 3, SideBottom}}, {{2, 3, SideTop}}},
        {0, {{2, 2, SideLeft}, {2, 2, SideTop}, {3, 4, SideBottom}, {3, 4, SideRight}}, {}},
    };
    for (const auto& c : cases) {
        Workbook fresh;
        Worksheet& s = fresh.Worksheets(1);
        CellRange range = s.Range("B2:D3");
        if (c.index == 0)
            range.Borders().SetWeight(xlHairline);
        else
            range.Borders(c.index).SetWeight(xlThin);
        // A line between two cells is expected on both of them: xlInsideVertical shows as the
        // right side of B2 and the left side of C2.
        for (const Edge& e : c.drawn)
            EXPECT_TRUE(s.styleAt(e.row, e.column).borders[e.side].visible()) << "index " << c.index;
        for (const Edge& e : c.notDrawn)
            EXPECT_FALSE(s.styleAt(e.row, e.column).borders[e.side].visible()) << "index " << c.index;
    }
    // weight without a line style draws a continuous line; "none" removes it
    sheet.Range("A1").Borders(xlEdgeTop).SetWeight(xlMedium);
    EXPECT_EQ(sheet.Range("A1").Borders(xlEdgeTop).LineStyle(), xlContinuous);
    sheet.Range("A1").Borders(xlEdgeTop).SetLineStyle(xlLineStyleNone);
    EXPECT_FALSE(sheet.styleAt(1, 1).borders[SideTop].visible());
    // 7 is none of the known weights, and a wrong one is refused with an error instead of being
    // stored.
    EXPECT_THROW(sheet.Range("A1").Borders().SetWeight(7), AutomationError);
}

// SetValue keeps the kind it is given, SetFormula and SetTypedText read their text as if typed
// into the cell, and merging decides which value survives. The steps share one sheet, so the
// merges add up to the list checked at the end.
TEST_F(WorkbookModel, ValuesStayAsWrittenAndFormulasReadBack)
{
    sheet.Range("B7").SetValue("12");
    sheet.Cells(8, 2).SetValue(12.0);
    sheet.Cells(9, 2).SetValue(int16_t(3));
    EXPECT_TRUE(sheet.Range("B7").Value().isText());  // a text stays a text
    EXPECT_EQ(sheet.Range("B8").Value().kind(), Variant::Kind::Double);
    EXPECT_EQ(sheet.Cells(9, 2).Value().kind(), Variant::Kind::Integer);

    // Offsets count from F10, row 10 and column 6: R[-2]C[-4] is row 8, column 2, or B8, and
    // R[-1]C[-4] is B9.
    sheet.Range("F10").SetFormulaR1C1("=SUM(R[-2]C[-4]:R[-1]C[-4])");
    EXPECT_EQ(sheet.Range("F10").FormulaR1C1(), "=SUM(R[-2]C[-4]:R[-1]C[-4])");
    EXPECT_EQ(sheet.Range("F10").Formula(), "=SUM(B8:B9)");
    EXPECT_TRUE(sheet.Range("F10").Value().isEmpty());  // nothing is calculated here

    // an A1 formula written into several cells fills like the application
    sheet.Range("C1:D2").SetFormula("=A1*$A$1");
    // The formula is meant for C1, the top-left cell. D2 lies one row down and one column right,
    // so A1 becomes B2 while $A$1 stays.
    EXPECT_EQ(sheet.Range("D2").Formula(), "=B2*$A$1");
    EXPECT_EQ(sheet.Range("D2").FormulaR1C1(), "=RC[-2]*R1C1");

    // a formula text without "=" is taken as typed
    sheet.Range("M5").SetFormula("75%");
    // Typing a percentage stores the fraction and also gives the cell a percent format, so it
    // still shows as 75%.
    EXPECT_EQ(sheet.Range("M5").Value(), Variant(0.75));
    EXPECT_EQ(sheet.Range("M5").NumberFormat(), "0%");
    sheet.Range("B20").SetTypedText("1.67");
    EXPECT_EQ(sheet.Range("B20").Value().kind(), Variant::Kind::Double);
    // A lone point is not a number, so it stays a text.
    sheet.Range("B21").SetTypedText(".");
    EXPECT_EQ(sheet.Range("B21").Value(), Variant("."));

    // merging keeps the top-left value only
    sheet.Range("H1").SetValue("keep");
    sheet.Range("I1").SetValue("lost");
    sheet.Range("H1:I2").Merge();
    EXPECT_EQ(sheet.Range("H1").Value(), Variant("keep"));
    EXPECT_TRUE(sheet.Range("I1").Value().isEmpty());
    // with an empty top-left cell the first value of the range shows, with its look
    sheet.Range("D8").Font().SetSize(5);
    sheet.Range("D8").SetValue("Choose Frequency Below");
    sheet.Range("D8").SetWrapText(true);
    sheet.Range("D7:D8").Merge();
    EXPECT_EQ(sheet.Range("D7").Value(), Variant("Choose Frequency Below"));
    EXPECT_TRUE(sheet.Range("D8").Value().isEmpty());
    // The look moves with the value: size 5 and wrapping were set on D8 and are now found on D7.
    EXPECT_EQ(sheet.styleAt(7, 4).font.size, 5);
    EXPECT_TRUE(sheet.styleAt(7, 4).wrapText);
    // an overlapping merge joins the two
    sheet.Range("I2:J3").Merge();
    ASSERT_EQ(sheet.merges().size(), 2u);
    // The first merge in the list is D7:D8. H1:I2 and I2:J3 share I2, so they become one area from
    // row 1, column 8 to row 3, column 10.
    EXPECT_EQ(sheet.merges()[1], (Area{1, 8, 3, 10}));
    EXPECT_TRUE(sheet.Range("J3").MergeCells());
    EXPECT_EQ(sheet.Range("J3").MergeArea().Address(), "$H$1:$J$3");
}

TEST_F(WorkbookModel, CharactersCarryTheirOwnFonts)
{
    CellRange a1 = sheet.Range("A1");
    a1.Font().SetSize(12);
    a1.SetValue("Employment Profile Survey\noffered by\nAcme");
    // Characters() counts from 1, characterFonts from 0. The first line and its break fill 26
    // places, so "offered by" starts at 27, and the 11 characters from there, with the line break,
    // are entries 26 to 36.
    a1.Characters(27, 11).Font().SetSize(8);
    a1.Font().SetBold(true);  // the whole cell: the spans keep their size
    const CellData* d = sheet.cellAt(1, 1);
    // The entries below are read through this pointer, so the test stops here if the cell is
    // missing.
    ASSERT_TRUE(d);
    ASSERT_EQ(d->characterFonts.size(), 41u);
    EXPECT_EQ(d->characterFonts[25].size, 12);
    EXPECT_EQ(d->characterFonts[26].size, 8);
    EXPECT_EQ(d->characterFonts[36].size, 8);
    EXPECT_EQ(d->characterFonts[37].size, 12);
    EXPECT_TRUE(d->characterFonts[30].bold && d->characterFonts[0].bold);
    EXPECT_EQ(a1.Characters(27, 10).Text(), "offered by");
    EXPECT_EQ(a1.Characters(27, 3).Font().Size(), 8);
    // a span past the end is cut; a new value drops the spans
    a1.Characters(40, 99).Font().SetItalic(true);
    // The text has 41 characters, so from 40 on only two are left, entries 39 and 40; entry 38 is
    // just outside.
    EXPECT_TRUE(sheet.cellAt(1, 1)->characterFonts[40].italic);
    EXPECT_FALSE(sheet.cellAt(1, 1)->characterFonts[38].italic);
    a1.SetValue("new");
    EXPECT_TRUE(sheet.cellAt(1, 1)->characterFonts.empty());
    // Dropping the spans leaves the cell's own font, which is still size 12.
    EXPECT_EQ(sheet.styleAt(1, 1).font.size, 12);
    // counting is by characters, not bytes
    CellRange b1 = sheet.Range("B1");
    b1.SetValue("é 7 Components é");
    b1.Characters(1, 1).Font().SetName("Wingdings");
    // The text has 16 characters but 18 bytes in UTF-8, where each é takes two.
    EXPECT_EQ(sheet.cellAt(1, 2)->characterFonts.size(), 16u);
    EXPECT_EQ(b1.Characters(1, 1).Font().Name(), "Wingdings");
    EXPECT_EQ(b1.Characters(2, 1).Font().Name(), "Calibri");
}

// Sheets are counted from 1, worksheets and charts together, and a sheet just added becomes the
// active one. The references taken here are used after further sheets are added, so adding one
// must not move the others in memory.
TEST_F(WorkbookModel, SheetsNamesAndOrder)
{
    EXPECT_EQ(book.SheetsCount(), 1);
    EXPECT_EQ(book.Sheets(1).Name(), "Sheet1");
    Worksheet& second = book.AddSheetAfter(book.Sheets(1));
    Worksheet& third = book.AddSheetAfter(second);
    EXPECT_EQ(second.Name(), "Sheet2");
    EXPECT_EQ(third.Name(), "Sheet3");
    EXPECT_EQ(&book.ActiveSheet(), &third);

    // Charts.Add goes before the active sheet
    book.Sheets(1).Activate();
    // The chart takes place 1 and pushes Sheet1 to 2, so Sheets(2) below means the first
    // worksheet.
    ChartSheet& chart = book.AddChart();
    EXPECT_EQ(chart.Name(), "Chart1");
    EXPECT_EQ(chart.Index(), 1);
    EXPECT_EQ(book.Sheets(2).Name(), "Sheet1");
    EXPECT_EQ(&book.ActiveChart(), &chart);

    // renaming a sheet carries the references to it along
    Series& series = chart.NewSeries();
    series.SetValues("=Sheet1!R18C2:R18C22");
    series.SetName("=Sheet1!R18C1");
    // Names two sheets, one of them in quotes that it does not need. Only the reference to the
    // renamed sheet may change, and its new name has to be quoted because of the spaces.
    sheet.Range("A1").SetFormula("=Sheet2!B2+'Sheet1'!C3");
    chart.Location(xlLocationAsNewSheet, "Time Chart");
    EXPECT_EQ(chart.Name(), "Time Chart");
    book.Sheets(2).SetName("Chart Data and Instructions");
    EXPECT_EQ(series.Values(), "='Chart Data and Instructions'!R18C2:R18C22");
    EXPECT_EQ(series.Name(), "='Chart Data and Instructions'!R18C1");
    EXPECT_EQ(sheet.Range("A1").Formula(), "=Sheet2!B2+'Chart Data and Instructions'!C3");

    EXPECT_THROW(book.Sheets(2).SetName("sheet2"), AutomationError);  // names are unique whatever the case
    EXPECT_THROW(book.Sheets(2).SetName("a/b"), AutomationError);
    // One character more than the 31 a sheet name may have.
    EXPECT_THROW(book.Sheets(2).SetName(std::string(32, 'x')), AutomationError);
    EXPECT_THROW(book.Sheets(9), AutomationError);
    // The first sheet is the chart, which is no worksheet. Worksheets(1) skips it and gives the
    // sheet at place 2.
    EXPECT_THROW(book.Sheets(1).AsWorksheet(), AutomationError);
    EXPECT_EQ(book.Worksheets(1).Name(), "Chart Data and Instructions");

    // a chart deletes series that exist and skips those that do not
    chart.NewSeries();
    // Two series exist, so number 4 is passed over with false and number 2 is removed. Asking
    // SeriesCollection for a missing one throws instead.
    EXPECT_FALSE(chart.DeleteSeries(4));
    EXPECT_TRUE(chart.DeleteSeries(2));
    EXPECT_EQ(chart.SeriesCount(), 1);
    chart.NewSeries().Delete();
    EXPECT_EQ(chart.SeriesCount(), 1);
    EXPECT_THROW(chart.SeriesCollection(3), AutomationError);
    chart.SetElement(msoElementLegendTop);
    EXPECT_EQ(chart.legend().position, xlLegendPositionTop);

    EXPECT_EQ(Workbook::ApplicationVersion(), 16);
    EXPECT_EQ(Workbook::SavedFileName("HR_Costs_Wksht.xls"), "HR_Costs_Wksht.xlsx");
    // The "x" is put after the extension as it stands, so its capitals remain.
    EXPECT_EQ(Workbook::SavedFileName("Report.XLS"), "Report.XLSx");
    // An inch has 72 points, so a quarter has 18.
    EXPECT_EQ(Workbook::InchesToPoints(0.25), 18);
}

TEST_F(WorkbookModel, GeometryPlacesTheFloatingLogo)
{
    // column widths in characters, as the writer lays them out
    sheet.Range("A:A").SetColumnWidth(52);
    sheet.Columns("B").SetColumnWidth(10.14);
    sheet.Rows(1).SetRowHeight(39);
    // A character is 7 pixels wide and a column has 5 more for its margins: 52 * 7 + 5 = 369
    // pixels, at 0.75 points each 276.75.
    EXPECT_DOUBLE_EQ(sheet.Range("A1").Width(), (52 * 7 + 5) * 0.75);
    // 10.14 * 7 is 70.98, rounded to 71 whole pixels before the margin of 5 is added. Column C
    // begins after both columns, at (369 + 76) * 0.75 = 333.75 points.
    EXPECT_DOUBLE_EQ(sheet.Range("C1").Left(), ((52 * 7 + 5) + (71 + 5)) * 0.75);
    EXPECT_DOUBLE_EQ(sheet.Range("A2").Top(), 52 * 0.75);
    // A hidden column takes no room, so C moves up to the right edge of A; showing it again brings
    // back its width for the steps below.
    sheet.Range("B:B").SetHidden(true);
    EXPECT_DOUBLE_EQ(sheet.Range("C1").Left(), (52 * 7 + 5) * 0.75);
    sheet.Range("B:B").SetHidden(false);

    const std::string logo = TestDoubles::programFolder() + "/logo.bmp";
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    image.setDotsPerMeterX(3780);  // 96 dpi
    image.setDotsPerMeterY(3780);
    ASSERT_TRUE(image.save(QString::fromStdString(logo)));

    // the frame: insert at (1, C) and move left by the picture's width plus D
    sheet.Cells(1, 8).Select();
    // The picture is placed at the selected cell, H1, and not at a position passed to Insert().
    Shape& picture = sheet.Pictures().Insert(logo);
    EXPECT_DOUBLE_EQ(picture.Left(), sheet.Range("H1").Left());
    EXPECT_DOUBLE_EQ(picture.Width(), 90);  // 120 pixels at 96 dpi
    // Moves by 90 + 5 = 95 points to the left, so the picture's right edge ends 5 points before
    // column H.
    sheet.Shapes(1).IncrementLeft(-(sheet.Shapes(1).Width() + 5));
    EXPECT_NEAR(picture.Left() + picture.Width(), sheet.Range("H1").Left() - 5, 1e-9);
    EXPECT_THROW(sheet.Pictures().Insert(TestDoubles::programFolder() + "/none.gif"), AutomationError);
    EXPECT_THROW(sheet.Shapes(2), AutomationError);
}

// Rows without a height of their own follow the sheet's font and grow for a
// larger one, as the spreadsheet application sizes them; the saved file
// keeps those heights.
TEST_F(WorkbookModel, RowHeightsFollowTheirFonts)
{
    EXPECT_DOUBLE_EQ(sheet.defaultRowHeight(), 15);  // 11-point default
    sheet.Cells().Font().SetSize(8);
    // The font of the whole sheet sets the default height, so it falls from 15 to 11.25 with the
    // size going from 11 to 8.
    EXPECT_DOUBLE_EQ(sheet.defaultRowHeight(), 11.25);
    sheet.Range("B2").SetValue("Title");
    sheet.Range("B2").Font().SetSize(18);
    sheet.Range("C3").SetValue("text");
    sheet.Rows(4).SetRowHeight(5);
    sheet.Range("A4").Font().SetSize(20);  // a height of its own stays
    EXPECT_DOUBLE_EQ(sheet.Range("A2").RowHeight(), 23.25);
    EXPECT_DOUBLE_EQ(sheet.Range("A3").RowHeight(), 11.25);
    EXPECT_DOUBLE_EQ(sheet.Range("A4").RowHeight(), 5);
    // Adds up rows 1 to 4 in whole pixels: 11.25 points are 15, 23.25 are 31, and the 5 points of
    // row 4, which would be 6.67, count as 6.
    EXPECT_DOUBLE_EQ(sheet.Range("A5").Top(), (15 + 31 + 15 + 6) * 0.75);

    sheet.Cells().SetRowHeight(13);  // every row given its height by hand
    EXPECT_DOUBLE_EQ(sheet.Range("A3").RowHeight(), 13);
    // A height set by hand also replaces the one row 2 had grown to for its 18-point title.
    EXPECT_DOUBLE_EQ(sheet.Range("A2").RowHeight(), 13);
}

TEST_F(WorkbookModel, CutMovesContentsFormatsAndMerges)
{
    sheet.Range("M12:N12").Merge();
    sheet.Range("M12").SetValue("box");
    sheet.Range("M12").Interior().SetColor(Rgb(0, 128, 0));
    sheet.Range("P12").SetValue("arrow");
    // The target names the top-left cell only. M12 goes to I14, two rows down and four columns
    // left, and the rest by the same distance: P12 to L14, and the merge M12:N12 to I14:J14.
    sheet.Range("M12:P12").Cut(sheet.Cells(14, 9));
    EXPECT_EQ(sheet.Range("I14").Value(), Variant("box"));
    EXPECT_EQ(sheet.Range("L14").Value(), Variant("arrow"));
    EXPECT_EQ(sheet.styleAt(14, 9).fill, Rgb(0, 128, 0));
    EXPECT_TRUE(sheet.Range("J14").MergeCells());
    EXPECT_FALSE(sheet.Range("M12").MergeCells());
    EXPECT_TRUE(sheet.Range("M12").Value().isEmpty());
    // The place left behind loses its format as well as its values.
    EXPECT_FALSE(sheet.styleAt(12, 13).fill.has_value());
}

// The sheet keeps the last cell it reached for the next write; a cell
// cleared or moved away from under it is a new, empty cell when written
// again (the sanitizer run catches one used after it went).
TEST_F(WorkbookModel, CellsClearedOrMovedAwayAreNewCellsWhenWrittenAgain)
{
    sheet.Range("B2").SetValue("first");
    sheet.Range("C2").SetValue("second");
    sheet.Range("B2:C2").Clear();
    // C2 was the last cell written before the clearing. This write must make a new cell there,
    // without "second", and not reach the one that is gone.
    sheet.Range("C2").Font().SetBold(true);
    EXPECT_TRUE(sheet.Range("C2").Value().isEmpty());
    sheet.Range("C2").SetValue("again");
    EXPECT_EQ(sheet.Range("C2").Value(), Variant("again"));
    EXPECT_TRUE(sheet.styleAt(2, 3).font.bold);
    EXPECT_TRUE(sheet.Range("B2").Value().isEmpty());

    sheet.Range("D5").SetValue("moving");
    sheet.Range("D5").Cut(sheet.Cells(7, 4));
    sheet.Range("D5").SetValue("back");
    // E9 is written just before the cut replaces it. The fill set afterwards must land on the cell
    // that moved in, so E9 ends with both "moving" and blue.
    sheet.Range("E9").SetValue("under");
    sheet.Range("D7").Cut(sheet.Cells(9, 5));
    sheet.Range("E9").Interior().SetColor(Rgb(0, 0, 255));
    EXPECT_EQ(sheet.Range("D5").Value(), Variant("back"));
    EXPECT_TRUE(sheet.Range("D7").Value().isEmpty());
    EXPECT_EQ(sheet.Range("E9").Value(), Variant("moving"));
    EXPECT_EQ(sheet.styleAt(9, 5).fill, Rgb(0, 0, 255));
}

// A validation rule covers a range of cells, and a change to part of that range must split it
// without losing the rest. The last part covers a conditional format given in R1C1 form.
TEST_F(WorkbookModel, ValidationAndConditions)
{
    sheet.Range("D10:D12").Validation().Add(xlValidateList, xlValidAlertInformation, xlBetween, "Yr,Mnth");
    sheet.Range("D10:D12").Validation().SetErrorMessage("Choose a frequency from the dropdown box");
    // deleting one cell's rule leaves the others
    sheet.Range("D11").Validation().Delete();
    // The rule for D10:D12 is now in two pieces, D10 and D12, each with the list, the alert style
    // and the message set before.
    EXPECT_FALSE(sheet.Range("D11").Validation().rule());
    ASSERT_TRUE(sheet.Range("D12").Validation().rule());
    EXPECT_EQ(sheet.Range("D12").Validation().rule()->errorMessage, "Choose a frequency from the dropdown box");
    EXPECT_EQ(sheet.Range("D10").Validation().rule()->alertStyle, xlValidAlertInformation);
    // adding again replaces
    sheet.Range("D10").Validation().Add(xlValidateList, xlValidAlertStop, xlBetween, "52,26,24");
    EXPECT_EQ(sheet.Range("D10").Validation().rule()->formula1, "52,26,24");
    // Z1 has no rule, and the settings of a missing rule cannot be changed.
    EXPECT_THROW(sheet.Range("Z1").Validation().SetShowInput(false), AutomationError);

    // a tall rule cut by a later one: the parts above and below keep the old
    // rule, and an edit far down its column still finds where it begins
    sheet.Range("B1:B100").Validation().Add(xlValidateList, xlValidAlertStop, xlBetween, "Yes,No");
    sheet.Range("A50:C50").Validation().Add(xlValidateList, xlValidAlertStop, xlBetween, "Wk");
    // The later rule left B1:B49 and B51:B100 of the tall one. The message given to B90 holds for
    // its whole piece, so B51 and B100 show it and B49 does not.
    sheet.Range("B90").Validation().SetErrorMessage("below");
    const struct {
        const char* cell;
        const char* list;  // nullptr: no rule
        const char* message;
    } cells[] = {{"B1", "Yes,No", ""},  {"B49", "Yes,No", ""},    {"A50", "Wk", ""}, {"B50", "Wk", ""},
                 {"B51", "Yes,No", "below"}, {"B100", "Yes,No", "below"}, {"B101", nullptr, ""}, {"A49", nullptr, ""}};
    for (const auto& c : cells) {
        const auto rule = sheet.Range(c.cell).Validation().rule();
        // Stops on a mismatch, so that a rule found below always has an expected list to compare
        // with, never a null pointer.
        ASSERT_EQ(rule.has_value(), c.list != nullptr) << c.cell;
        if (rule) {
            EXPECT_EQ(rule->formula1, c.list) << c.cell;
            EXPECT_EQ(rule->errorMessage, c.message) << c.cell;
        }
    }

    FormatCondition& c = sheet.Range("E4").FormatConditions().Add(
        xlExpression, 0, "=AND(R4C3<>\"\",R4C4=\"\",R4C5=\"\",R4C6=\"\")", ReferenceStyle::R1C1);
    c.Interior().SetColor(Rgb(255, 255, 153));
    // The references are absolute in R1C1, so they do not depend on E4: R4C3 is row 4, column 3,
    // which is $C$4.
    EXPECT_EQ(c.formulaA1(), "=AND($C$4<>\"\",$D$4=\"\",$E$4=\"\",$F$4=\"\")");
    EXPECT_EQ(sheet.Range("E4").FormatConditions().Count(), 1);
    sheet.Range("E4").FormatConditions().Delete();
    EXPECT_TRUE(sheet.formatConditions().empty());
}

}  // namespace
