/*
 * Drives the line printer and the form printer against backends that can be inspected: a recorder
 * that keeps jobs, texts and widget images in memory, and a PDF writer that leaves a file. Each
 * test puts its backend in place with a ScopedBackend and then works through Printer() or
 * PrintForm, so the calls under test are the ones a program would make. Line printing builds up
 * state (position, font, page) until EndDoc or KillDoc closes the job. Failures reach the caller
 * as a PrinterError from Printer() but as false with a reason from PrintForm.
 */
#include "platform/forms/Controls.h"
#include "platform/forms/FormBase.h"
#include "platform/forms/Twips.h"
#include "platform/printing/LinePrinter.h"
#include "platform/printing/Printing.h"
#include "platform/printing/RecordingPrinter.h"
#include "support/Doubles.h"

#include <QPrinterInfo>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using Printing::PrintedText;
using Printing::PrinterError;
using Printing::RecordingPrinter;

// Reads up to the given number of bytes. The result is cut to what was actually read, so a short
// or missing file gives a short or empty text and the comparison fails plainly.
std::string Head(const std::string& path, std::size_t bytes)
{
    std::ifstream in(path, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

TEST(LinePrinter, RecordsEveryTextAtItsPlaceWithItsFontAndPage)
{
    RecordingPrinter recorder;
    // The recorder is declared before the scope that refers to it, so it is destroyed after it.
    Printing::ScopedBackend use(recorder);
    LinePrinter& p = Printer();

    // The left edge of the scale is -0.5, so x = 0 lies half an inch inside the paper. The pageX
    // check below relies on this.
    p.SetScaleLeft(-0.5);
    p.SetScaleTop(0);
    p.SetCurrentY(0.5);
    p.SetFontName("Arial");
    p.SetFontSize(14);
    // Heights and column widths depend on the font in force, so each is taken right after its size
    // is set and before the next change.
    const double line14 = p.TextHeight();
    // Printing nothing still moves down one line of the current font, which is why the first text
    // stands at 0.5 + line14.
    p.Print();
    p.SetFontBold(true);
    p.Print("Korvex");
    p.SetFontBold(false);
    p.SetFontSize(9);
    const double line9 = p.TextHeight();
    const double column9 = p.ColumnWidth();
    // Columns count from 1: column 5 starts four column widths from the left, hence 4 * column9
    // below.
    p.Tab(5);
    p.Print("     with");
    // The position stays at the end of this text, 19 characters along, which is what makes the
    // next Tab go to a new line.
    p.PrintSameLine("Selected Objective:");
    p.Tab(3);  // already beyond column 3: column 3 of the next line
    p.Print("Maximize Profits");
    // The carriage return splits the text into two records, each on its own line at x = 0.
    p.Print("first\rsecond");
    p.NewPage();
    p.SetCurrentY(0.5);
    p.SetForeColor(0xFF);
    p.Print("continued");
    EXPECT_EQ(p.Page(), 2);
    p.EndDoc();

    // Stops the test here if there is no job, because the next line takes a reference to the first
    // one.
    ASSERT_EQ(recorder.jobs.size(), 1u);
    const RecordingPrinter::RecordedJob& job = recorder.jobs[0];
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.pages, 2);
    EXPECT_GT(line14, line9);

    struct Expected {
        const char* text;
        int page;
        double x, y, size;
        bool bold;
    };
    const double y1 = 0.5 + line14;        // after the empty line
    const double y2 = y1 + line14;         // the 9-point lines start here
    const Expected expected[] = {
        {"Korvex", 1, 0, y1, 14, true},
        {"     with", 1, 4 * column9, y2, 9, false},
        {"Selected Objective:", 1, 0, y2 + line9, 9, false},
        {"Maximize Profits", 1, 2 * column9, y2 + 2 * line9, 9, false},
        {"first", 1, 0, y2 + 3 * line9, 9, false},
        {"second", 1, 0, y2 + 4 * line9, 9, false},
        {"continued", 2, 0, 0.5, 9, false},
    };
    ASSERT_EQ(job.texts.size(), std::size(expected));
    for (std::size_t i = 0; i < job.texts.size(); ++i) {
        const PrintedText& t = job.texts[i];
        const Expected& e = expected[i];
        EXPECT_EQ(t.text, e.text);
        EXPECT_EQ(t.page, e.page) << e.text;
        EXPECT_NEAR(t.x, e.x, 1e-9) << e.text;
        EXPECT_NEAR(t.y, e.y, 1e-9) << e.text;
        EXPECT_NEAR(t.pageX, e.x + 0.5, 1e-9) << "half an inch inside the left edge";
        EXPECT_EQ(t.fontName, "Arial");
        EXPECT_EQ(t.fontSize, e.size) << e.text;
        EXPECT_EQ(t.bold, e.bold) << e.text;
    }
    EXPECT_EQ(job.texts.back().color, 0xFF);
    EXPECT_EQ(recorder.Page(0, 2).size(), 1u);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 0) << "the next document starts afresh";
}

// Tab columns are as wide as the old printer's: Arial's average character
// is 904 / 2048 of the font size, whatever its metric twin records.
TEST(LinePrinter, ATabColumnIsTheAverageCharacterOfRunningText)
{
    RecordingPrinter recorder;
    Printing::ScopedBackend use(recorder);
    LinePrinter& p = Printer();
    p.SetFontName("Arial");
    for (double points : {6.0, 11.0}) {
        p.SetFontSize(points);
        // At 6 points the expected width is 6 / 72 * 904 / 2048, about 0.0368 inch. The tolerance
        // is one hundredth of the font size.
        EXPECT_NEAR(p.ColumnWidth(), points / 72 * 904 / 2048, points / 72 * 0.01) << points;
    }
    p.SetFontSize(6);
    // Column 152 starts 151 widths in. With 47 more that makes 198 widths of about 0.0368 inch,
    // some 7.28 inches, which is under 7.5.
    p.Tab(152);
    EXPECT_LT(p.CurrentX() + 47 * p.ColumnWidth(), 7.5) << "a fourth column at 6 points stays on a Letter page";
}

TEST(LinePrinter, WithoutAPrinterTheFirstTouchRaisesAndNothingIsPrinted)
{
    RecordingPrinter recorder;
    recorder.noPrinter = true;
    Printing::ScopedBackend use(recorder);
    try {
        // Setting a scale prints nothing, yet it already raises: the printer is needed from the
        // first call, not just from the first text.
        Printer().SetScaleLeft(-0.5);
        FAIL() << "no error raised";
    } catch (const PrinterError& error) {
        EXPECT_EQ(std::string(error.what()), "There is no default printer.");
    }
    EXPECT_THROW(Printer().Print("x"), PrinterError);
    EXPECT_TRUE(recorder.jobs.empty());

    // The same recorder gets its printer back inside the same scope, so the earlier failure must
    // not stick.
    recorder.noPrinter = false;
    Printer().Print("dropped");
    // A killed job stays in the record, marked killed and not ended, so it can be told from a
    // finished one.
    Printer().KillDoc();
    ASSERT_EQ(recorder.jobs.size(), 1u);
    EXPECT_TRUE(recorder.jobs[0].killed);
    EXPECT_FALSE(recorder.jobs[0].ended);
}

TEST(LinePrinter, PrintsToAPdfFileAndKillDocLeavesNone)
{
    const std::string path = TestDoubles::programFolder() + "/lines.pdf";
    Printing::PdfPrinter pdf(path);
    Printing::ScopedBackend use(pdf);
    Printer().SetOrientation(LinePrinter::vbPRORLandscape);
    Printer().Print("Basic Instructions");
    Printer().EndDoc();
    EXPECT_EQ(Head(path, 5), "%PDF-");

    // The first job's file has to go, or the last check would find it and not a file left by the
    // killed job.
    std::filesystem::remove(path);
    Printer().Print("never sent");
    Printer().KillDoc();
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A white page with one dark title. At 15 twips a pixel the title's corner (450, 45) is pixel (30,
// 3), where the search for dark pixels in the test below begins.
class PageForm : public FormBase {
public:
    PageForm()
    {
        SetBackColor(0xFFFFFF);
        SetClientSize(11880, 14790);
        auto* title = new FormLabel("Human Resources DashBoard", client());
        title->setFont(MakeFont("Calibri", 20.25, true, true));
        title->SetBackStyle(FormControl::Transparent);
        Twips::Move(title, 450, 45, 6000, 600);
    }
};

TEST(PrintForm, AFormNotShownPrintsWithoutBeingShown)
{
    PageForm form;
    RecordingPrinter recorder;
    {
        Printing::ScopedBackend use(recorder);
        std::string reason;
        ASSERT_TRUE(Printing::PrintForm(form, reason)) << reason;
    }
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(recorder.widgets.size(), 1u);
    const auto& printed = recorder.widgets[0];
    EXPECT_DOUBLE_EQ(printed.widthTwips, 11880);
    EXPECT_DOUBLE_EQ(printed.heightTwips, 14790);
    bool titleDrawn = false;
    // The background is white, so the first pixel darker than middle grey must belong to the
    // title. The search stops there.
    for (int y = 3; y < 40 && !titleDrawn; ++y)
        for (int x = 30; x < 400 && !titleDrawn; ++x)
            titleDrawn = qGray(printed.image.pixel(x, y)) < 128;
    EXPECT_TRUE(titleDrawn) << "the title is drawn on the white page";

    const std::string path = TestDoubles::programFolder() + "/page.pdf";
    Printing::PdfPrinter pdf(path);
    Printing::ScopedBackend use(pdf);
    std::string reason;
    ASSERT_TRUE(Printing::PrintForm(form, reason)) << reason;
    EXPECT_EQ(Head(path, 5), "%PDF-");
    EXPECT_FALSE(form.isVisible());
}

TEST(PrintForm, FailuresComeBackWithAReason)
{
    PageForm form;
    std::string reason;
    RecordingPrinter recorder;
    recorder.noPrinter = true;
    {
        Printing::ScopedBackend use(recorder);
        EXPECT_FALSE(Printing::PrintForm(form, reason));
        EXPECT_EQ(reason, "There is no default printer.");
    }

    // The folder in this path does not exist, so the PDF file cannot be created.
    Printing::PdfPrinter unwritable(TestDoubles::programFolder() + "/no such folder/page.pdf");
    {
        Printing::ScopedBackend use(unwritable);
        // Emptied so that the reason left by the previous failure cannot satisfy the check.
        reason.clear();
        EXPECT_FALSE(Printing::PrintForm(form, reason));
        EXPECT_NE(reason.find("could not be written"), std::string::npos) << reason;
        EXPECT_THROW(Printer().Print("x"), PrinterError);
    }

    // No scoped backend is in place from here on, so the calls go to the computer's own printing.
    // With a default printer they would not fail, and the test has nothing to check.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this computer has a default printer";
    reason.clear();
    EXPECT_FALSE(Printing::PrintForm(form, reason));
    EXPECT_EQ(reason, "There is no default printer.");
    EXPECT_THROW(Printer().SetFontSize(14), PrinterError);
}

}  // namespace
