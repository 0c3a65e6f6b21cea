/*
 * Turns text printed at a current position into placed runs for a print job. Text passes from
 * Print or PrintSameLine through SplitLines to PrintRun, which opens the job on demand, hands it
 * one run and moves x on by the measured width. Position, font, scale, page and job sit in one
 * State that the methods share. The public operations apart from Reset go through Require, which
 * asks the backend until it finds a printer and then not again before the document ends.
 */
#include "platform/printing/LinePrinter.h"

#include "platform/Dialogs.h"
#include "platform/forms/Controls.h"

#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Printing::PrinterError;

// Text is measured at one fixed resolution whatever the backend, so that a
// printout's positions do not depend on where it goes.
constexpr double kMeasureDpi = 1200.0;

// One pixel is enough: nothing is painted on the image, font metrics only take its resolution.
const QImage& MeasureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // QImage keeps its resolution in dots per metre: 1200 / 0.0254 is 47244.09, stored as
        // 47244.
        const int dotsPerMeter = static_cast<int>(kMeasureDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// The text between line breaks (CR LF, CR or LF).
std::vector<std::string> SplitLines(const std::string& text)
{
    // There is at least one line, even for an empty text, and a break at the end leaves an empty
    // last line.
    std::vector<std::string> lines(1);
    for (const char c : Dialogs::DisplayText(text)) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

}  // namespace

struct LinePrinter::State {
    Printing::JobSetup setup;
    double scaleLeft = 0;
    double scaleTop = 0;
    double x = 0;
    double y = 0;
    long color = 0;
    std::string fontName = "Arial";
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool checked = false;  // the printer was found for the document begun
    std::unique_ptr<Printing::Job> job;
    int page = 1;

    QFontMetricsF Metrics() const
    {
        return QFontMetricsF(MakeFont(fontName, fontSize, bold, italic, underline), &MeasureDevice());
    }
    // Metrics come in measuring dots, so 240 dots of line spacing make 0.2 inch.
    double LineHeight() const { return Metrics().lineSpacing() / kMeasureDpi; }

    // Font, colour, scale and setup carry over to the next document; clearing checked makes the
    // next operation look for a printer again.
    void EndDocument()
    {
        job.reset();
        checked = false;
        page = 1;
        x = 0;
        y = 0;
    }
};

LinePrinter::LinePrinter() : state_(std::make_unique<State>()) {}

LinePrinter::~LinePrinter() = default;

void LinePrinter::Require()
{
    if (state_->checked)
        return;
    std::string reason;
    if (!Printing::CurrentBackend().available(reason))
        throw PrinterError(reason);
    state_->checked = true;
}

void LinePrinter::EnsureJob()
{
    Require();
    if (state_->job)
        return;
    std::string reason;
    // The job gets the setup as it stands here; an orientation or colour mode set later waits for
    // the next job.
    state_->job = Printing::CurrentBackend().startJob(state_->setup, reason);
    if (!state_->job)
        throw PrinterError(reason);
    state_->page = 1;
}

template <class T>
void LinePrinter::Set(T State::*field, T value)
{
    Require();
    state_.get()->*field = std::move(value);
}

template <class T>
T LinePrinter::Get(T State::*field)
{
    Require();
    return state_.get()->*field;
}

void LinePrinter::SetOrientation(int orientation)
{
    Require();
    // Any value but landscape counts as portrait.
    state_->setup.orientation = orientation == vbPRORLandscape ? vbPRORLandscape : vbPRORPortrait;
}

int LinePrinter::Orientation()
{
    Require();
    return state_->setup.orientation;
}

void LinePrinter::SetColorMode(int mode)
{
    Require();
    state_->setup.colorMode = mode == vbPRCMMonochrome ? vbPRCMMonochrome : vbPRCMColor;
}

int LinePrinter::ColorMode()
{
    Require();
    return state_->setup.colorMode;
}

void LinePrinter::SetFontSize(double points)
{
    Require();
    if (points > 0)
        state_->fontSize = points;
}

// clang-format off
void LinePrinter::SetScaleLeft(double inches) { Set(&State::scaleLeft, inches); }
double LinePrinter::ScaleLeft() { return Get(&State::scaleLeft); }
void LinePrinter::SetScaleTop(double inches) { Set(&State::scaleTop, inches); }
double LinePrinter::ScaleTop() { return Get(&State::scaleTop); }
void LinePrinter::SetCurrentX(double inches) { Set(&State::x, inches); }
double LinePrinter::CurrentX() { return Get(&State::x); }
void LinePrinter::SetCurrentY(double inches) { Set(&State::y, inches); }
double LinePrinter::CurrentY() { return Get(&State::y); }
void LinePrinter::SetForeColor(long color) { Set(&State::color, color); }
long LinePrinter::ForeColor() { return Get(&State::color); }
void LinePrinter::SetFontName(const std::string& name) { Set(&State::fontName, name); }
std::string LinePrinter::FontName() { return Get(&State::fontName); }
double LinePrinter::FontSize() { return Get(&State::fontSize); }
void LinePrinter::SetFontBold(bool bold) { Set(&State::bold, bold); }
bool LinePrinter::FontBold() { return Get(&State::bold); }
void LinePrinter::SetFontItalic(bool italic) { Set(&State::italic, italic); }
bool LinePrinter::FontItalic() { return Get(&State::italic); }
void LinePrinter::SetFontUnderline(bool underline) { Set(&State::underline, underline); }
bool LinePrinter::FontUnderline() { return Get(&State::underline); }
// clang-format on

void LinePrinter::EndLine()
{
    // The font current at the line's end sets the step. Nothing here starts a new page when y runs
    // past the bottom; the caller has to call NewPage.
    state_->y += state_->LineHeight();
    state_->x = 0;
}

void LinePrinter::Print(const std::string& text)
{
    PrintSameLine(text);
    EndLine();
}

void LinePrinter::PrintSameLine(const std::string& text)
{
    Require();
    const std::vector<std::string> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line ends fall only between pieces: "ab\ncd" prints ab, ends the line, prints cd and
        // leaves x at the width of cd.
        if (i > 0)
            EndLine();
        PrintRun(lines[i]);
    }
}

void LinePrinter::PrintRun(const std::string& text)
{
    // Blank lines open no job; they only move the position.
    if (text.empty())
        return;
    EnsureJob();
    const State& s = *state_;
    Printing::PrintedText printed;
    printed.page = s.page;
    printed.x = s.x;
    printed.y = s.y;
    // Taking off the scale's origin gives inches from the printable area's corner: with scaleLeft
    // -0.5, x = 0 becomes pageX 0.5.
    printed.pageX = s.x - s.scaleLeft;
    printed.pageY = s.y - s.scaleTop;
    printed.text = text;
    printed.fontName = s.fontName;
    printed.fontSize = s.fontSize;
    printed.bold = s.bold;
    printed.italic = s.italic;
    printed.underline = s.underline;
    printed.color = s.color;
    state_->job->text(printed);
    state_->x += TextWidth(text);
}

void LinePrinter::Tab(int column)
{
    Require();
    // Columns below 1 count as 1, which is x = 0. In 10 point Arial a column is about 0.06 inch,
    // so column 11 lies near 0.6.
    const double target = (std::max(column, 1) - 1) * ColumnWidth();
    // The tolerance keeps rounding in the added widths from ending the line when the text stops
    // exactly at the column.
    if (state_->x > target + 1e-9)
        EndLine();
    state_->x = target;
}

double LinePrinter::TextWidth(const std::string& text)
{
    Require();
    const QFontMetricsF metrics = state_->Metrics();
    double widest = 0;
    for (const std::string& line : SplitLines(text))
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
    return widest / kMeasureDpi;
}

double LinePrinter::TextHeight(const std::string& text)
{
    Require();
    return static_cast<double>(SplitLines(text).size()) * state_->LineHeight();
}

double LinePrinter::ColumnWidth()
{
    Require();
    // The old printer's column was the font's average character width as
    // the older fonts recorded it: lower-case letters and the space weighted
    // by how often they occur in text. The metric twins record an average
    // over all their glyphs, about a third wider, which would push tabbed
    // columns off the page.
    static constexpr std::pair<char, int> weights[] = {
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
        {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
        {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
    };
    const QFontMetricsF metrics = state_->Metrics();
    double width = 0;
    for (const auto& [c, weight] : weights)
        width += metrics.horizontalAdvance(QChar(c)) * weight;
    // The weights add up to 1000, so this division gives the average advance; a changed weight
    // must keep that sum.
    return width / 1000 / kMeasureDpi;
}

void LinePrinter::NewPage()
{
    // Without a job this starts one, leaves its first page blank and goes on to page 2.
    EnsureJob();
    state_->job->newPage();
    ++state_->page;
    state_->x = 0;
    state_->y = 0;
}

void LinePrinter::EndDoc()
{
    Require();
    // The job is taken out of the state before it is ended, so that a failing end still leaves the
    // state ready for a new document.
    std::unique_ptr<Printing::Job> job = std::move(state_->job);
    state_->EndDocument();
    std::string reason;
    if (job && !job->end(reason))
        throw PrinterError(reason);
}

void LinePrinter::KillDoc()
{
    Require();
    Reset();
}

int LinePrinter::Page()
{
    Require();
    return state_->page;
}

void LinePrinter::Reset()
{
    // The job has to be killed before EndDocument destroys it. Unlike KillDoc, this asks for no
    // printer.
    if (state_->job)
        state_->job->kill();
    state_->EndDocument();
}

LinePrinter& Printer()
{
    // Never destroyed: a job still open at exit must not outlive the
    // application it paints with.
    static LinePrinter* printer = new LinePrinter;
    return *printer;
}
