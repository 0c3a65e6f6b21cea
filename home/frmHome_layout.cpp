// The home form's controls and where they stand: the pyramid area, the step
// panels with their markers, the dashboard panel, and their places as the
// window's height and the open panels change.
#include "home/frmHome.h"

#include "core/PublicVariables.h"
#include "home/HomePictures.h"
#include "home/frmHome_parts.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Cursors.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"

#include <QRadioButton>

#include <algorithm>

namespace {

using namespace PublicVariables;
using namespace frmHomeParts;

// Twips are 1/1440 inch. These are the two tops used when the buttons are stacked; the first one
// is also the limit that PlaceOptionButtons tests to decide between stack and row.
constexpr std::array<double, 2> OptionTops = {8020, 8370};
constexpr double OptionWidth = 2415;

// The option buttons stand under the link texts, above the word cloud. When
// an open panel pushes the texts down onto them (the assessment edition's
// first panel), they stand side by side in one row just under the texts.
void PlaceOptionButtons(const std::array<QRadioButton*, 2>& options, double textsBottom)
{
    // The Option1 members start as null, so a layout pass made before BuildControls has filled
    // both of them moves nothing.
    if (!options[0] || !options[1])
        return;
    // Example for a first panel 6900 high: LayOutStepPanels puts Label1 at 7500, and the gaps of
    // 50 and 45 bring the fixed part to 7595. Once the heights of the three texts add up to more
    // than 425, top passes 8020 and the row is used. With a panel of 4900 the fixed part is 5595,
    // which leaves room for the stack.
    const double top = textsBottom + 45;
    for (std::size_t i = 0; i < 2; ++i) {
        // Both buttons are tested against the first top, not their own, so they switch together
        // and cannot end up half stacked, half in a row. In the row their left edges are 120 and
        // 120 + 2415 = 2535.
        if (top <= OptionTops[0])
            Twips::Move(options[i], 120, OptionTops[i], OptionWidth, 375);
        else
            Twips::Move(options[i], 120 + static_cast<double>(i) * OptionWidth, top, OptionWidth, 300);
    }
}

}  // namespace

frmHome::frmHome()
{
    // The edition's pyramid is drawn on a worker thread while the form is
    // built; the catalogue it lists is loaded by now.
    HomePictures::DrawAhead(IsSalesEdition ? HomePictures::Ahead::SalesPyramid
                                           : HomePictures::Ahead::AssessmentPyramid,
                            PyramidFooter());
    SetClientSize(15795, 10395);
    SetWindowState(vbMaximized);
    BuildControls();
    BuildMenus();
}

// ---------------------------------------------------------------------------
// Controls.

// Later controls lie in front: the pyramid area at the back, then the texts
// below the panels, the step panels with their markers, then the dashboard
// panel, which covers all of them while it is shown.
void frmHome::BuildControls()
{
    // Qt puts a new child in front of its earlier siblings, so the order of these calls is the
    // layering. It also ensures that Label14 and Frame2[0] exist when stackUnder is called on them
    // below.
    BuildPyramidArea();
    BuildPanels();
    BuildDashboard();

    QWidget* area = client();
    // The option buttons are created after the dashboard frame and so lie in front of it. Their
    // stacked place, from 8020 down, falls inside the frame's 8745 twips; made earlier, they would
    // be covered by the dashboard and the user could not switch back to the pyramid.
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(i == 0 ? "Show HR Value Pyramid" : "Show HR DashBoard", area);
        option->setObjectName(QString::fromStdString(ControlArrayName("Option1", i)));
        option->setFont(MakeFont("Calibri", 9.75));
        // The first button is checked before toggled is connected, so building the form does not
        // run Option1_Click. Radio buttons with the same parent exclude each other in Qt, which is
        // why no button group is needed.
        option->setChecked(i == 0);
        option->setVisible(false);
        Twips::Move(option, 120, OptionTops[static_cast<std::size_t>(i)], OptionWidth, 375);
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            // A switch emits toggled twice, once for the button going off and once for the one
            // going on. Acting on the latter alone gives one Option1_Click per change, with the
            // index of the button now chosen.
            if (on)
                Option1_Click(i);
        });
        Option1[static_cast<std::size_t>(i)] = option;
    }
    Label13 = NewLabel(area, "Label13", {13785, 4740},
                       {.font = MakeFont("Calibri", 9.75), .caption = "Sorting...", .autoSize = true});
    Label13->SetVisible(false);
    // The item list pops up over the texts under the panels, not over the
    // panels themselves.
    Label14->stackUnder(Frame2[0]);
    // stackUnder places a widget directly beneath the one named, so this second call puts Label15
    // between Label14 and the frame. In the opposite order the opaque item list would hide the
    // message, whose place lies wholly inside it.
    Label15->stackUnder(Frame2[0]);
}

// Builds from back to front: the link texts, the shadows, the panels with their contents, then the
// markers. The heights given here are starting values; LayOutStepPanels later copies the current
// panel heights to the outlines and shadows.
void frmHome::BuildPanels()
{
    QWidget* area = client();
    Check1 = NewCheckBox(area, "Check1", {2220, 10680, 1815, 195}, MakeFont("Arial", 6.75), "Show All 4 Steps");
    connect(Check1, &FormCheckBox::Click, this, [this] { Check1_Click(); });

    Label1 = NewLabel(area, "Label1", {420, 4365},
                      {.font = MakeFont("Calibri", 18, false, true), .caption = "Easy 4-Step Sales Process \"Flow\"...",
                       .autoSize = true});
    Label1->setToolTip("Definition of \"Assessment\":  A Process to Determine the VALUE of Something");
    Label10 = NewLabel(area, "Label10", {420, 4830},
                       {.font = MakeFont("Calibri", 8.25), .caption = "Current folder in which reports / data is saved",
                        .autoSize = true});
    Label12 = NewLabel(area, "Label12", {420, 5070},
                       {.font = MakeFont("Calibri", 8.25),
                        .caption = "Link to Webpage of Comprehensive Instructions and Training   >>",
                        .autoSize = true});
    Label7 = NewLabel(area, "Label7", {480, 10680},
                      {.font = MakeFont("Arial", 6.75), .caption = "Print Basic Instructions", .autoSize = true});
    for (FormLabel* link : {Label10, Label12, Label7})
        link->setCursor(Cursors::Hand());
    connect(Label10, &FormControl::Click, this, [this] { Label10_Click(); });
    connect(Label12, &FormControl::Click, this, [this] { Label12_Click(); });
    connect(Label7, &FormControl::Click, this, [this] { Label7_Click(); });
    connect(Label10, &FormControl::MouseMove, this, [this] { Label10_MouseMove(); });
    connect(Label12, &FormControl::MouseMove, this, [this] { Label12_MouseMove(); });
    connect(Label7, &FormControl::MouseMove, this, [this] { Label7_MouseMove(); });

    // The panels are 3900 wide but start 3790 or 3840 apart, so neighbours overlap slightly: panel
    // 0 ends at 3960 while panel 1 begins at 3850. Their stacking order therefore decides whose
    // edge is seen. Each shadow starts 30 twips left of and above its panel.
    const double panelLeft[4] = {60, 3850, 7690, 11530};
    const double panelTop[4] = {300, 450, 300, 450};
    const double shadow[4][4] = {{30, 270, 3900, 3225}, {3820, 420, 3820, 1050}, {7660, 270, 3900, 1050},
                                 {11500, 420, 3900, 1050}};
    // The shadows get a loop of their own so that they all exist before the first panel. Created
    // pairwise with the panels, shadow 1, which starts at 3820, would lie over the right edge of
    // panel 0.
    for (int i = 0; i < 4; ++i)
        Frame2[i] = NewFrame(area, ControlArrayName("Frame2", i),
                             {shadow[i][0], shadow[i][1], shadow[i][2], shadow[i][3]}, Colors::RGB(192, 192, 192));
    // Titles and bodies share the Label9 array in an irregular order, and these two tables turn a
    // panel number into its indexes. Panel 2, for instance, has its title in Label9[4] and its
    // body in Label9[5].
    const int titles[4] = {0, 3, 4, 7};
    const int bodies[4] = {1, 2, 5, 6};
    // The fourth body a little wider than its design width, so that its
    // "... Score Card /" line keeps its slash before the break its blanks make.
    const double bodySize[4][2] = {{3735, 5900}, {3495, 2820}, {3495, 2835}, {3540, 5900}};
    const char* designTitles[4] = {"", "2) Document A Company's                  Unique Employment Profile",
                                   "3) Quantify Time && Costs Spent           On HR", ""};
    // The outline, texts and click area are children of the panel, so their places are relative to
    // it and they are clipped at its edges. Bodies start at 915, the same value as ClosedHeight: a
    // panel shrunk to that height shows its title area and cuts the body off completely, without
    // hiding any label.
    for (int i = 0; i < 4; ++i) {
        FormFrame* panel = NewFrame(area, ControlArrayName("Frame1", i), {panelLeft[i], panelTop[i], 3900, 3900},
                                    Colors::vbWhite);
        Frame1[i] = panel;
        Shape1[i] = new FormShape(panel);
        Shape1[i]->setObjectName(QString::fromStdString(ControlArrayName("Shape1", i)));
        Twips::Move(Shape1[i], 0, 0, 3700, 3900);
        const int t = titles[i];
        Label9[t] = NewLabel(panel, ControlArrayName("Label9", t),
                             {t == 0 ? 135.0 : 120.0, 0, t == 0 ? 3495.0 : 3615.0, t == 0 ? 735.0 : 615.0},
                             {.font = MakeFont("Calibri", 12.75, true), .caption = designTitles[i], .wordWrap = true});
        const int b = bodies[i];
        Label9[b] = NewLabel(panel, ControlArrayName("Label9", b), {120, 915, bodySize[i][0], bodySize[i][1]},
                             {.font = MakeFont("Calibri", 9.75), .wordWrap = true});
        // Created last in the panel, Label6 lies in front of the title it overlaps, so a click on
        // the title area reaches Label6_Click. A label added later over the same area would take
        // those clicks.
        Label6[i] = NewLabel(panel, ControlArrayName("Label6", i),
                             {i == 3 ? 45.0 : 40.0, 0, i == 3 ? 3240.0 : 3660.0, i == 3 ? 795.0 : 690.0},
                             {.font = MakeFont("DejaVu Sans", 12), .caption = ClosedMarker});
        Label6[i]->SetAlignment(FormLabel::RightJustify);
        Label6[i]->setCursor(Cursors::Hand());
        Label6[i]->setToolTip("Click to Expand/Shrink");
        connect(Label6[i], &FormControl::Click, this, [this, i] { Label6_Click(i); });
    }
    // The first panel's body runs 65 twips under the second panel, which
    // starts inside it; lying in front, it keeps the ends of its lines.
    Frame1[0]->stackUnder(Frame1[2]);
    // At 650 the count stands between the title and the body's top at 915, so it stays in view
    // when the panel is closed. The numbers in the caption are a starting text that
    // ShowItemsChecked replaces.
    Label8 = NewLabel(Frame1[1], "Label8", {345, 650},
                      {.font = MakeFont("Arial", 8.25, false, true),
                       .caption = "( 187 of 187 Items Currently Checked )", .autoSize = true});

    // Left, top, width and greatest height of each marker. The loop limits the height to the
    // distance from marker top to panel top: marker 0 gets min(420, 300 + 60) = 360, marker 1
    // keeps 495 because 510 is available, marker 2 gets 375 and marker 3 gets 465.
    const double marker[4][4] = {{495, -60, 420, 420}, {3825, -60, 270, 495}, {7650, -75, 270, 495},
                                 {11670, -15, 270, 495}};
    for (int i = 0; i < 4; ++i) {
        // Each marker stands on its panel's top edge: once it stands under
        // its menu, a shaft reaching into the panel would cover the title.
        const double height = std::min(marker[i][3], panelTop[i] - marker[i][1]);
        Image3[i] = NewImage(area, ControlArrayName("Image3", i), {marker[i][0], marker[i][1], marker[i][2], height});
        // The arrow is requested at the limited height, not the one in the table, so that the
        // picture matches the size of its control.
        Image3[i]->SetPicture(HomePictures::StepMarker(marker[i][2], height));
        Image3[i]->SetVisible(false);
    }

}

// Both pyramids are created at almost the same place, and neither gets a picture here. Creation
// order matters again: tier pictures over the pyramids, hover areas over the tier pictures, and
// the item list and its message after those.
void frmHome::BuildPyramidArea()
{
    QWidget* area = client();
    const char* tip = "Hover over a mid-level portion of the HR Value Pyramid to see it's component pieces";
    Image1[0] = NewImage(area, "Image1(0)", {5025, 3315, 9900, 7380});
    Image1[1] = NewImage(area, "Image1(1)", {5085, 3315, 9765, 7380});
    for (int i = 0; i < 2; ++i) {
        Image1[i]->setToolTip(tip);
        connect(Image1[i], &FormControl::MouseMove, this, [this, i] { Image1_MouseMove(i); });
        connect(Image1[i], &FormControl::MouseDown, this,
                [this, i](int button, int shift, double x, double y) { Image1_MouseDown(i, button, shift, x, y); });
    }
    // The tiers' components are shown only under the pointer: drawn then.
    Image6 = NewImage(area, "Image6", {5475, 5205, 8565, 1140});
    Image6->SetPictureWhenNeeded(HomePictures::BusinessStrategies);
    Image5 = NewImage(area, "Image5", {5400, 6435, 8640, 1155});
    Image5->SetPictureWhenNeeded(HomePictures::HRStrategies);
    Image4 = NewImage(area, "Image4", {4125, 7995, 11280, 945});
    Image4->SetPictureWhenNeeded(HomePictures::LifecycleAreas);
    for (FormImage* tier : {Image4, Image5, Image6})
        tier->SetVisible(false);

    // The hover areas run from the top tier down while the picture names run the other way: at
    // these places area 0 lies within Image6, area 1 within Image5 and area 2 within Image4.
    // Form_Resize moves areas and pictures separately, so a change to one needs the matching
    // change to the other.
    const double hover[3][4] = {{9030, 5415, 1680, 780}, {8280, 6615, 2895, 825}, {7665, 8130, 4140, 750}};
    for (int i = 0; i < 3; ++i) {
        Label2[i] = NewLabel(area, ControlArrayName("Label2", i), {hover[i][0], hover[i][1], hover[i][2], hover[i][3]},
                             {.font = MakeFont("Arial", 8.25), .wordWrap = true});
        Label2[i]->SetBorderStyle(FormControl::FixedSingle);
        Label2[i]->setCursor(Cursors::Hand());
        connect(Label2[i], &FormControl::MouseMove, this, [this, i] { Label2_MouseMove(i); });
    }

    Label3 = NewLabel(area, "Label3", {6705, 9780, 5850, 285},
                      {.font = MakeFont("Arial", 12, true), .caption = "188 Employment Tasks, Products && Services...",
                       .wordWrap = true});
    Label4 = NewLabel(area, "Label4", {6705, 10060, 5850, 225},
                      {.font = MakeFont("Arial", 9), .caption = "Wide Reaching, Multi-Faceted Impact...",
                       .wordWrap = true});
    // The pyramid pictures reach down to 3315 + 7380 = 10695, so these two lines of text stand on
    // top of them. The opaque white background keeps the picture from showing through the letters.
    for (FormLabel* label : {Label3, Label4}) {
        label->SetBackStyle(FormControl::Opaque);
        label->SetBackColor(Colors::vbWhite);
        label->SetAlignment(FormLabel::Center);
    }
    connect(Label3, &FormControl::MouseMove, this, [this] { Label3_MouseMove(); });

    // The bottom edge is at 8760 + 1875 = 10635. Form_Resize works from the starting top and
    // height held in Image7StartTop and Image7StartHeight, not from these literals.
    Image7 = NewImage(area, "Image7", {120, 8760, 3000, 1875});
    Image7->SetPicture(HomePictures::WordCloud());
    Image7->setCursor(Cursors::Hand());
    connect(Image7, &FormControl::Click, this, [this] { Image7_Click(); });

    Label14 = NewLabel(area, "Label14", {4845, 6675, 10290, 3090},
                       {.font = MakeFont("Calibri", 6.75), .wordWrap = true});
    Label14->SetBackStyle(FormControl::Opaque);
    Label14->SetBackColor(Colors::vbWhite);
    Label14->SetBorderStyle(FormControl::FixedSingle);
    Label14->SetAlignment(FormLabel::Center);
    Label14->SetVisible(false);
    connect(Label14, &FormControl::MouseMove, this, [this] { Label14_MouseMove(); });
    // Centred across the item list: 7448 + 5085 / 2 and 4845 + 10290 / 2 both come to about 9990.
    // Moving or widening one of the two labels calls for the same shift in the other.
    Label15 = NewLabel(area, "Label15", {7448, 7335, 5085, 1695},
                       {.font = MakeFont("Calibri", 15.75),
                        .caption = "Only after we understand your upper level Business Needs or Desires will we go "
                                   "into our solution bucket to design a program to help",
                        .wordWrap = true});
    Label15->SetBackStyle(FormControl::Opaque);
    Label15->SetForeColor(Colors::vbWhite);
    Label15->SetAlignment(FormLabel::Center);
    Label15->SetVisible(false);
}

// Everything below is a child of Frame3, so showing or hiding that frame switches the whole
// dashboard. Captions and bars get starting values here; the controls are later handed to the
// Dashboard code through DashboardView.
void frmHome::BuildDashboard()
{
    Frame3 = NewFrame(client(), "Frame3", {0, 0, 15795, 8745}, Colors::vbWhite);
    Frame3->SetVisible(false);
    QWidget* panel = Frame3;

    Label17[0] = NewLabel(panel, "Label17(0)", {315, 30},
                          {.font = MakeFont("Calibri", 20.25, true, true), .caption = Dashboard::Title,
                           .autoSize = true});
    Label17[0]->SetForeColor(Navy);

    // The left column has 18 rows in three blocks: 12 profile factors, then two groups of three
    // counts. The jumps in the tops, such as 5940 to 6840, leave room for the headings in Label22
    // at 5025 and 6495.
    const double factorTops[12] = {1035, 1318, 1601, 1884, 2167, 2450, 2733, 3016, 3299, 3582, 3865, 4155};
    const double countTops[6] = {5400, 5670, 5940, 6840, 7140, 7425};
    const double valueTops[18] = {1050, 1333, 1616, 1899, 2182, 2465, 2748, 3031, 3314, 3597, 3880, 4170,
                                  5415, 5685, 5955, 6855, 7140, 7425};
    // Label21[i] holds a row's caption and Label23[i] its value. Rows 0 to 11 take their text from
    // Factors, the rest from CountCaptions with 12 subtracted: row 13 uses CountCaptions[1] at top
    // 5670. Row 17 is bold in both columns.
    for (int i = 0; i < 18; ++i) {
        const std::string caption = i < 12 ? Dashboard::Factors[i].caption : Dashboard::CountCaptions[i - 12];
        const double top = i < 12 ? factorTops[i] : countTops[i - 12];
        Label21[i] = NewLabel(panel, ControlArrayName("Label21", i), {30, top},
                              {.font = MakeFont("Calibri", 9.75, i == 17), .caption = caption, .autoSize = true});
        Label21[i]->SetForeColor(Navy);
        Label23[i] = NewLabel(panel, ControlArrayName("Label23", i), {4635, valueTops[i], 645, 225},
                              {.font = MakeFont("Calibri", 9.75, i == 17), .backStyle = FormControl::Opaque});
        Label23[i]->SetAlignment(FormLabel::RightJustify);
    }
    const double unitTops[3] = {6855, 7125, 7395};
    // Elements 18 to 20 of Label23 are not values but the units beside rows 15 to 17. Code that
    // clears or fills values must stop at index 17, or it overwrites "hrs/yr".
    for (int i = 18; i < 21; ++i)
        Label23[i] = NewLabel(panel, ControlArrayName("Label23", i), {5355, unitTops[i - 18]},
                              {.font = MakeFont("Calibri", 9.75), .caption = "hrs/yr", .autoSize = true});
    const double headingPlace[3][2] = {{300, 630}, {165, 5025}, {135, 6495}};
    for (int i = 0; i < 3; ++i) {
        Label22[i] = NewLabel(panel, ControlArrayName("Label22", i), {headingPlace[i][0], headingPlace[i][1]},
                              {.font = MakeFont("Calibri", 12, true, false, true), .autoSize = true});
        Label22[i]->SetForeColor(Navy);
    }
    Label22[2]->SetCaption(Dashboard::TimeHeading);

    const char* groupCaptions[2] = {"5 STRATEGIC HR P&&L Impact Areas:", "11 TACTICAL Employee LifeCycle Areas:"};
    const long groupColors[2] = {Colors::RGB(255, 255, 153), Colors::RGB(153, 204, 255)};
    const double groupTops[2] = {615, 3420};
    // Label17[0] is the dashboard's title, so the group headings use i + 1 while the score labels
    // in Label24 count from 0. For i = 1 the heading is Label17[2] and its score is Label24[1].
    for (int i = 0; i < 2; ++i) {
        FormLabel* group = NewLabel(panel, ControlArrayName("Label17", i + 1), {6735, groupTops[i], 4110, 285},
                                    {.font = MakeFont("Calibri", 12, true, false, true), .caption = groupCaptions[i],
                                     .wordWrap = true});
        group->SetAlignment(FormLabel::Center);
        Label17[i + 1] = group;
        Label24[i] = NewLabel(panel, ControlArrayName("Label24", i), {13740, groupTops[i] + 7, 1995, 285},
                              {.font = MakeFont("Calibri", 11.25, true, false, true),
                               .caption = i == 0 ? "AVG S SCORE:  100%" : "AVG T SCORE:  100%", .wordWrap = true});
        for (FormLabel* label : {group, Label24[i]}) {
            label->SetBackStyle(FormControl::Opaque);
            label->SetBackColor(groupColors[i]);
            label->SetForeColor(Colors::vbBlack);
        }
    }
    Label26 = NewLabel(panel, "Label26", {9915, 120}, {.font = MakeFont("Calibri", 12, true), .autoSize = true});
    Label18 = NewLabel(panel, "Label18", {10860, 585},
                       {.font = MakeFont("Calibri", 9), .caption = Dashboard::Scale, .autoSize = true});

    const double nameTops[16] = {1020, 1503, 1986, 2469, 2955, 3795, 4140, 4485,
                                 4830, 5175, 5520, 5865, 6210, 6555, 6900, 7260};
    const double trackTops[16] = {1005, 1500, 1980, 2475, 2955, 3780, 4125, 4470,
                                  4815, 5160, 5505, 5850, 6195, 6540, 6900, 7245};
    const double textTops[16] = {1095, 1575, 2070, 2550, 3045, 3840, 4185, 4530,
                                 4875, 5220, 5565, 5910, 6255, 6600, 6945, 7305};
    // One pass builds one area row: name, grey track, coloured bar and text. The strategic areas
    // come first and have taller tracks, 375 against 300, with wider spacing; the tops must stay
    // in the same order as Dashboard::Areas.
    for (int k = 0; k < 16; ++k) {
        const bool strategic = k < Dashboard::StrategicAreas;
        Label16[k] = NewLabel(panel, ControlArrayName("Label16", k), {k == 15 ? 6990.0 : 7005.0, nameTops[k], 3780, 285},
                              {.font = MakeFont("Calibri", strategic ? 12 : 11.25, true),
                               .caption = Dashboard::Areas[k].name, .wordWrap = true});
        Label16[k]->SetAlignment(FormLabel::RightJustify);
        const double height = strategic ? 375 : 300;
        // Shape2 holds two shapes per row: the even index is the track, the odd one the bar in
        // front of it. Row 3 has its track in Shape2[6] and its bar in Shape2[7]. The bar starts
        // at the track's full width of 2760, in keeping with the 100% starting captions.
        Shape2[2 * k] = NewFilledShape(panel, ControlArrayName("Shape2", 2 * k), {10890, trackTops[k], 2760, height},
                                       Colors::RGB(192, 192, 192));
        Shape2[2 * k + 1] = NewFilledShape(panel, ControlArrayName("Shape2", 2 * k + 1),
                                           {10890, trackTops[k], 2760, height}, Colors::RGB(192, 255, 255));
        // Created after both shapes at the same left edge, so the text is drawn over the bar
        // instead of being hidden by it.
        Label19[k] = NewLabel(panel, ControlArrayName("Label19", k), {10890, textTops[k]},
                              {.font = MakeFont("Calibri", 8.25, false, true), .autoSize = true});
    }
    // Measured from the first line against the bar width of 2760, the others stand at about 40%
    // (1110), 80% (2205) and 100% (2760). Changing the bar width or left edge means recomputing
    // these.
    const double lineX[4] = {10875, 11985, 13080, 13635};
    // Index 1 is left out, so Line1[1] stays null and a loop over the whole array has to test for
    // that.
    const int lineIndex[4] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        FormLine* line = new FormLine(panel);
        line->setObjectName(QString::fromStdString(ControlArrayName("Line1", lineIndex[i])));
        line->SetEnds(lineX[i], 825, lineX[i], 7650);
        Line1[lineIndex[i]] = line;
    }
    Label25 = NewLabel(panel, "Label25", {6390, 7740, 9360, 1020},
                       {.font = MakeFont("Calibri", 8.25), .wordWrap = true});
    Label25->setCursor(Cursors::Hand());
    connect(Label25, &FormControl::Click, this, [this] { Label25_Click(); });
    Label20 = NewLabel(panel, "Label20", {2820, 8415},
                       {.font = MakeFont("Calibri", 8.25, false, false, true), .caption = "Quik-Print Dashboard",
                        .autoSize = true});
    Label20->SetForeColor(Colors::RGB(0, 0, 255));
    Label20->setCursor(Cursors::Hand());
    connect(Label20, &FormControl::Click, this, [this] { Label20_Click(); });
}

Dashboard::View frmHome::DashboardView() const
{
    // The values are matched to the fields of View by position. Exchanging two of the same type,
    // such as Label24[0] and Label24[1], still compiles but puts the S score where the T score
    // belongs. Before BuildDashboard has run, the pointers are null.
    return {Shape2, Label19, Label24[0], Label24[1], Label26, Label18, Label25, Label22, Label23};
}

// ---------------------------------------------------------------------------
// Layout and step panels.

double frmHome::OpenHeight(int Index)
{
    switch (Index) {
    case 1: return 3900;
    case 2: return 2900;
    // Panels 0 and 3 share this case, as would an index outside 0 to 3. Their bodies end at 915 +
    // 5900 = 6815, which fits in 6900; at 4900 the panel's lower edge clips them.
    default: return IsSalesEdition ? 4900 : 6900;
    }
}

// Reads the heights of the Frame1 panels but does not set them, so it has to run after a panel has
// been opened or closed.
void frmHome::LayOutStepPanels()
{
    for (int i = 0; i < 4; ++i) {
        Twips::SetHeight(Shape1[i], Twips::Height(Frame1[i]));
        Twips::SetWidth(Shape1[i], Twips::Width(Frame1[i]));
        Twips::SetHeight(Frame2[i], Twips::Height(Frame1[i]));
    }
    // The texts stand under the two left panels, so those alone count. The shadows already carry
    // the new heights from the loop above. With panel 0 closed at 915 and panel 1 open at 3900,
    // Label1 goes to 4500, 150 below the panel's bottom at 450 + 3900 = 4350.
    const double H = std::max(Twips::Height(Frame2[0]), Twips::Height(Frame2[1]));
    Twips::SetTop(Label1, H + 300 + 300);
    // Each text is placed from the one above it, using that label's actual height, so these lines
    // must keep their order.
    Twips::SetTop(Label10, Twips::Top(Label1) + Twips::Height(Label1));
    Twips::SetTop(Label12, Twips::Top(Label10) + Twips::Height(Label10) + 50);
    PlaceOptionButtons(Option1, Twips::Top(Label12) + Twips::Height(Label12));
    PlaceStepMarkers();
}

// Each marker points up at the menu its panel names, wherever this menu bar
// puts it (the old places suited the old menu bar's widths): panel 1 the
// value illustrations, 2 the profile documentation, 3 the time and cost
// worksheets, 4 the custom solution pages. A menu that is not on the bar
// (hidden, or folded away on a narrow window) leaves its marker where it is.
void frmHome::PlaceStepMarkers()
{
    // The names for a panel are tried in order and the first menu found on the bar wins. Panel 1
    // has two entries because either of two menus can stand for it.
    static const std::vector<const char*> named[4] = {
        {"mnuParentValueIllustrationsGeneric"},
        {"mnuParentHRProfileDocumentationBeta", "mnuParentHRProfileDocumentation"},
        {"mnuParentTimeAndCostsMenu"},
        {"mnuExcelReportsParent"},
    };
    for (int i = 0; i < 4; ++i) {
        for (const char* name : named[i]) {
            if (const std::optional<double> centre = Menus::BarCentre(this, name, client())) {
                // BarCentre gives the middle of the menu, so half the marker's width is taken off:
                // a centre of 4000 and a width of 270 give a left edge of 3865. Top and height are
                // left alone.
                Twips::SetLeft(Image3[i], *centre - Twips::Width(Image3[i]) / 2);
                break;
            }
        }
    }
}

// Above a height of 10695 the controls take fixed places; at that height or below they keep their
// distance from the bottom edge, so the pyramid moves up on a low window. The step panels and link
// texts are not touched here.
void frmHome::Form_Resize()
{
    const double S = ScaleHeight();
    if (S > 10695) {
        // Image7StartTop is 0 until it is given a value, so it and Image7StartHeight must be
        // filled before this runs, or the word cloud is placed from zeros.
        Twips::SetTop(Image7, Image7StartTop);
        Twips::SetTop(Label2[0], 5220);
        Twips::SetTop(Label2[1], 6570);
        Twips::SetTop(Label2[2], 8055);
        Twips::SetTop(Label3, 9780);
        Twips::SetTop(Label4, 10060);
        Twips::SetTop(Label7, 10680);
        Twips::SetTop(Check1, 10680);
        Twips::SetTop(Image1[0], 3330);
        Twips::SetTop(Image1[1], 3330);
        Twips::SetTop(Image4, 7965);
        Twips::SetTop(Image5, 6420);
        Twips::SetTop(Image6, 5040);
    } else {
        // The distance is measured from the control's bottom edge to the form's. For Label3, 285
        // high, at S = 10395 the top becomes 10395 - 860 - 285 = 9250.
        const auto anchor = [S](QWidget* control, double distance) {
            Twips::SetTop(control, S - distance - Twips::Height(control));
        };
        anchor(Label2[0], 4695);
        anchor(Label2[1], 3300);
        anchor(Label2[2], 1890);
        anchor(Label3, 860);
        anchor(Label7, 390);
        anchor(Check1, 375);
        anchor(Image1[0], 60);
        anchor(Image1[1], 60);
        anchor(Image4, 1965);
        anchor(Image5, 3105);
        anchor(Image6, 4725);
        // Keeps the gap below the word cloud that it has at a form height of 10695: starting from
        // 8760 with a height of 1875 this is 60, so at S = 10395 the top is 8460. The cast holds
        // the gap to 16 bits.
        anchor(Image7, static_cast<int16_t>(10695 - Image7StartTop - Image7StartHeight));
        // Label4 follows Label3 instead of having its own distance, so this must come after Label3
        // is anchored. The 280 equals the gap in the tall layout, 10060 - 9780.
        Twips::SetTop(Label4, Twips::Top(Label3) + 280);
    }
    // Shared by both branches and placed after them because it needs the final top of Label3. The
    // item list ends 100 above it: with Label3 at 9250 and a list 3090 high, its top is 6060.
    Twips::SetTop(Label14, Twips::Top(Label3) - Twips::Height(Label14) - 100);
    PlaceStepMarkers();
}
