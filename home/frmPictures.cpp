/*
 * Lays out a tall page that shows the HR value dashboard: a profile table at the top, an
 * explanation of the scores, and a frame with one score bar per impact area. The constructor
 * creates the controls at fixed positions in twips, and loading adds colours, captions and the
 * picture. The figures come from the Dashboard functions, which get this form's controls through
 * View(). They are refreshed at the end of loading and again whenever the form is activated.
 */
#include "home/frmPictures.h"

#include "core/PublicVariables.h"
#include "home/frmHome.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"

#include <exception>
#include <functional>

namespace {

using namespace PublicVariables;

// The same components as frmHomeParts::Navy but a separate constant, so changing one leaves the
// other as it is.
const long Navy = Colors::RGB(43, 75, 133);

// Loading never stops: a statement that fails is passed over.
void Guarded(const std::function<void()>& statement)
{
    // An exception skips the rest of the block it occurs in, and loading goes on with the next
    // block. Only exceptions derived from std::exception are held back.
    try {
        statement();
    } catch (const std::exception&) {
    }
}

}  // namespace

frmPictures::frmPictures()
{
    SetCaption("HR Value Pictures");
    // A portrait page is taller than many screens.
    KeepFrameOnScreenWhenShown();
    SetClientSize(11880, 14790);
    QWidget* page = client();

    Label17[0] = NewLabel(page, "Label17(0)", {450, 45},
                          {.font = MakeFont("Calibri", 20.25, true, true), .autoSize = true});
    Image1 = NewImage(page, "Image1", {9570, 15, 1950, 765});

    // Rows 0 to 11 form the left column and rows 12 to 17 the right one. The index i < 12 tests
    // here and in Form_Load rely on this split.
    const double left[18] = {165, 165, 165, 165, 165, 165, 165, 165, 165, 165, 165, 165,
                             5715, 5715, 5715, 5715, 5715, 5715};
    const double tops[18] = {1050, 1335, 1620, 1905, 2175, 2460, 2745, 3030, 3315, 3600, 3885, 4170,
                             1620, 1890, 2160, 3060, 3360, 3645};
    for (int i = 0; i < 18; ++i) {
        Label21[i] = NewLabel(page, ControlArrayName("Label21", i), {left[i], tops[i]},
                              {.font = MakeFont("Calibri", 9.75, i == 17), .autoSize = true});
        // The value sits at the right of its caption, 15 twips lower except in rows 16 and 17. Row
        // 17 is bold in both labels.
        Label23[i] = NewLabel(page, ControlArrayName("Label23", i),
                              {i < 12 ? 4770.0 : 10320.0, i == 16 || i == 17 ? tops[i] : tops[i] + 15, 645, 225},
                              {.font = MakeFont("Calibri", 9.75, i == 17), .backStyle = FormControl::Opaque});
        Label23[i]->SetAlignment(FormLabel::RightJustify);
    }
    // Label23[18] to [20] are no values but the units beside rows 15 to 17, the last three of the
    // right column.
    const double unitTops[3] = {3075, 3345, 3615};
    for (int i = 18; i < 21; ++i)
        Label23[i] = NewLabel(page, ControlArrayName("Label23", i), {11040, unitTops[i - 18]},
                              {.font = MakeFont("Calibri", 9.75), .caption = "hrs/yr", .autoSize = true});
    const double headings[3][2] = {{435, 645}, {5850, 1245}, {5820, 2715}};
    for (int i = 0; i < 3; ++i)
        Label22[i] = NewLabel(page, ControlArrayName("Label22", i), {headings[i][0], headings[i][1]},
                              {.font = MakeFont("Calibri", 12, true, false, true), .autoSize = true});
    Label1 = NewLabel(page, "Label1", {255, 4545, 11100, 1215}, {.font = MakeFont("Calibri", 9), .wordWrap = true});

    Frame1 = NewFrame(page, "Frame1", {1020, 5820, 9900, 8760}, Colors::vbWhite);
    QWidget* bars = Frame1;
    Label2 = NewLabel(bars, "Label2", {3375, 120}, {.font = MakeFont("Calibri", 12, true), .autoSize = true});
    Label5 = NewLabel(bars, "Label5", {4125, 615},
                      {.font = MakeFont("Calibri", 9), .caption = Dashboard::Scale, .autoSize = true});
    const char* groups[2] = {"5 STRATEGIC HR P&&L Impact Areas:", "11 TACTICAL Employee LifeCycle Areas:"};
    for (int i = 0; i < 2; ++i) {
        Label4[i + 1] = NewLabel(bars, ControlArrayName("Label4", i + 1), {0, i == 0 ? 600.0 : 4200.0, 4110, 285},
                                 {.font = MakeFont("Calibri", 12, true), .caption = groups[i], .wordWrap = true});
        Label4[i + 1]->SetAlignment(FormLabel::Center);
        // Label4 holds the average scores at 0 and 3 and the group headings at 1 and 2. View() and
        // the colours in Form_Load depend on this order.
        Label4[i == 0 ? 0 : 3] = NewLabel(bars, ControlArrayName("Label4", i == 0 ? 0 : 3),
                                          {6990, i == 0 ? 630.0 : 4200.0, 1995, 285},
                                          {.font = MakeFont("Calibri", 12, true), .caption = "AVG SCORE*:  100%",
                                           .wordWrap = true});
    }
    // The first five rows lie about 600 twips apart and the other eleven 360.
    // Dashboard::StrategicAreas has to match this split, since it picks the taller bars.
    const double nameTops[16] = {1215, 1830, 2430, 3045, 3660, 4575, 4935, 5295,
                                 5655, 6015, 6375, 6735, 7095, 7455, 7815, 8175};
    const double trackTops[16] = {1215, 1815, 2415, 3015, 3615, 4575, 4935, 5295,
                                  5655, 6015, 6375, 6735, 7095, 7455, 7815, 8175};
    for (int k = 0; k < 16; ++k) {
        const bool strategic = k < Dashboard::StrategicAreas;
        std::string name = Dashboard::Areas[k].name;
        // Two areas carry a wording of their own on this page, replacing the name in
        // Dashboard::Areas; k counts from 0, so these are the third and the tenth row.
        if (k == 2)
            name = "Minimizing Costly Turnover";
        else if (k == 9)
            name = "Payroll && Tax Admin";
        Label3[k] = NewLabel(bars, ControlArrayName("Label3", k), {320, nameTops[k], 3780, 285},
                             {.font = MakeFont("Calibri", 12, true), .caption = name, .wordWrap = true});
        Label3[k]->SetAlignment(FormLabel::RightJustify);
        const double height = strategic ? 375 : 300;
        // Each row owns two shapes: the grey track at 2k and the coloured bar at 2k + 1, so row 3
        // has Shape1[6] and Shape1[7]. The bar is created second so that it lies over the track,
        // and it starts at the track's full width.
        Shape1[2 * k] = NewFilledShape(bars, ControlArrayName("Shape1", 2 * k), {4155, trackTops[k], 2760, height},
                                       Colors::RGB(192, 192, 192), Colors::RGB(224, 224, 224));
        Shape1[2 * k + 1] = NewFilledShape(bars, ControlArrayName("Shape1", 2 * k + 1),
                                           {4155, trackTops[k], 2760, height}, Colors::RGB(192, 255, 255));
        Label6[k] = NewLabel(bars, ControlArrayName("Label6", k), {6960, trackTops[k] + (strategic ? 90 : 60)},
                             {.font = MakeFont("Calibri", 8.25, false, true), .autoSize = true});
    }
    // The first and last line mark the ends of the tracks: 4155 + 2760 = 6915. Being created after
    // the shapes, the lines are drawn over the bars.
    const double lineX[4] = {4155, 5265, 6360, 6915};
    for (int i = 0; i < 4; ++i) {
        Line1[i] = new FormLine(bars);
        Line1[i]->setObjectName(QString::fromStdString(ControlArrayName("Line1", i)));
        Line1[i]->SetEnds(lineX[i], 870, lineX[i], 8515);
    }
}

Dashboard::View frmPictures::View() const
{
    // The order of the entries must follow the members of Dashboard::View, as they are matched by
    // position. Label4[0] and Label4[3] are the average scores of the strategic and the tactical
    // group.
    return {Shape1, Label6, Label4[0], Label4[3], Label2, Label5, Label1, Label22, Label23};
}

void frmPictures::Form_Load()
{
    SetBackColor(Colors::vbWhite);
    Guarded([this] {
        // Each group's score and heading share a colour: 0 and 1 for the strategic areas, 2 and 3
        // for the tactical ones.
        for (int i : {0, 1})
            Label4[i]->SetBackColor(Colors::RGB(255, 255, 153));
        for (int i : {2, 3})
            Label4[i]->SetBackColor(Colors::RGB(153, 204, 255));
        for (FormLabel* label : Label4) {
            label->SetBackStyle(FormControl::Opaque);
            label->SetForeColor(Colors::vbBlack);
        }
    });
    Guarded([this] {
        Label1->SetCaption("* " + Dashboard::ScoreExplanation("'"));
    });
    Guarded([this] {
        Label17[0]->SetCaption(Dashboard::Title);
        Label17[0]->SetForeColor(Navy);
        for (FormLabel* label : Label21)
            label->SetForeColor(Navy);
        for (FormLabel* label : Label22)
            label->SetForeColor(Navy);
    });
    Guarded([this] {
        // The right column starts its own list, so row 14 takes CountCaptions[2].
        for (std::size_t i = 0; i < Label21.size(); ++i)
            Label21[i]->SetCaption(i < 12 ? Dashboard::Factors[i].caption : Dashboard::CountCaptions[i - 12]);
        Label22[1]->SetCaption(std::to_string(TotalNoItems) + " HR Tasks, Products, and Services:");
        Label22[2]->SetCaption(Dashboard::TimeHeading);
    });
    Guarded([this] {
        // Leaves only this block, not Form_Load: a sales edition gets no picture from here, and
        // the two updates below still run.
        if (IsSalesEdition)
            return;
        Image1->SetPicture(frmHome::instance().Image7->Picture());
        // Puts the picture's right edge 200 twips from the edge of the form. In a client area
        // 11880 wide, a picture 1950 wide starts at 9730.
        Twips::SetLeft(Image1, ScaleWidth() - 200 - Twips::Width(Image1));
    });
    Guarded([this] { UpdatePrintedDashboard(); });
    Guarded([this] { UpdatePrintedDashboardProfile(); });
}

void frmPictures::Form_Activate()
{
    // Repeats the updates made at loading, so scores and profile changed in the meantime show when
    // the user returns to this window.
    UpdatePrintedDashboard();
    UpdatePrintedDashboardProfile();
}

void frmPictures::UpdatePrintedDashboard()
{
    Dashboard::UpdateScoreBars(View());
}

void frmPictures::UpdatePrintedDashboardProfile()
{
    Dashboard::UpdateProfile(View());
}

void frmPictures::JustUpdatePrintedTime()
{
    // Works on the yearly hours alone and, unlike the two updates above, is not handed this form's
    // controls.
    Dashboard::UpdateYearlyHours();
}
