// The value connections window: its controls and menus, load, activation,
// the strategy click, hover and the Beta gesture, resize, the moves to the
// other screens, the hidden report command and closing.
#include "screens/connections/frmViewValue.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/UnloadAndSave.h"
#include "home/frmHome.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Cursors.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"
#include "screens/connections/ConnectionsLook.h"
#include "screens/matrix/frmHRVRM.h"
#include "screens/pyramid/frmHRVPyr.h"
#include "survey/frmSurvey.h"

#include <QPushButton>

#include <algorithm>
#include <string>

namespace {

using namespace ConnectionsLook;
using PublicVariables::NumberOfBuckets;
using PublicVariables::TotalNoItems;

// A label's hover look, set only where it changes (the pointer moves often).
void SetLook(FormLabel* label, long color, double points)
{
    // Label2_MouseMove goes through the whole row of labels at each move, so an unchanged label
    // should cost no more than two comparisons. The sizes in use, 12 and 14, are exact in floating
    // point, so comparing them with != is reliable.
    if (label->ForeColor() != color)
        label->SetForeColor(color);
    if (label->font().pointSizeF() != points) {
        QFont font = label->font();
        font.setPointSizeF(points);
        label->setFont(font);
    }
}

// The Business Protection strategic value report (strategy "Business
// Protection", catalogue flag column 13, "Business_Protection.xls").
void WriteBusinessProtectionReport()
{
    frmSurvey::instance().mnuAssetProtection_Click();
}

}  // namespace

// The Beta command calls through this pointer, so another function can be put in its place. The
// starting value is a plain function address, so it does not depend on the order in which other
// globals are initialised.
void (*frmViewValue::CreateBusinessProtectionReport)() = WriteBusinessProtectionReport;

// Creates the controls and menus at their design places. Form_Load later sets the strategy
// captions, the panel colours and the starting state.
frmViewValue::frmViewValue()
{
    SetCaption("HR Value Connections");
    SetClientSize(DesignWidth, DesignHeight);
    SetWindowState(vbMaximized);
    BuildControls();
    BuildMenus();
}

void frmViewValue::ShowInsteadOf(FormBase& caller)
{
    // The window is shown before the caller is hidden, so the screen is not left without either of
    // them.
    instance().Show();
    caller.Hide();
}

std::string frmViewValue::AllItemsCaption()
{
    // Four buckets are worded as service areas and any other number as parts of the lifecycle: 11
    // gives "across the 11 parts of the Employee Lifecycle".
    const std::string areas = NumberOfBuckets == 4
                                  ? "across " + std::to_string(NumberOfBuckets) + " HRO Services Areas"
                                  : "across the " + std::to_string(NumberOfBuckets) + " parts of the Employee Lifecycle";
    return std::to_string(TotalNoItems) + " HR Tasks, Products, or Services,\r" + areas;
}

// ---------------------------------------------------------------------------
// Controls. The grey panels lie behind the coloured ones; of the graph the
// "Now" bar is in front, then the captions, the proposals' bar, the track
// and, behind it, the legend stripes.

void frmViewValue::BuildControls()
{
    // Qt paints later siblings over earlier ones, so the order of creation below is the stacking
    // order. Making Frame5 after the panels would cover them, and making Shape2 before Shape1
    // would put the "Now" bar behind the track.
    QWidget* area = client();
    const QFont strategyFont = MakeFont("Arial", 12, true);
    const QFont headingFont = MakeFont("Calibri", 15.75, true, false, true);
    // The panels overlap by a little: the first ends at 4590 while the second starts at 4580, and
    // the second ends at 9230 while the third starts at 9150. The later panel covers the overlap,
    // so no gap shows between them.
    const double panelTops[3] = {0, 4580, 9150};
    const double panelHeights[3] = {4590, 4650, 1125};
    for (int i = 0; i < 3; ++i)
        Frame5[i] = NewFrame(area, ControlArrayName("Frame5", i), {0, panelTops[i], 5460, panelHeights[i]});
    Frame2 = NewFrame(area, "Frame2", {0, panelTops[0], 5460, panelHeights[0]});
    Frame3 = NewFrame(area, "Frame3", {0, panelTops[1], 5460, panelHeights[1]});
    Frame4 = NewFrame(area, "Frame4", {0, panelTops[2], 5460, panelHeights[2]});
    FormFrame* const panels[3] = {Frame2, Frame3, Frame4};
    const char* headings[3] = {"Business / Profit && Loss Strategies", "HR Strategies (impacting Profits)",
                               "HR Tactics (impacting HR Strategies)"};
    for (int i = 0; i < 3; ++i)
        Label4[i] = NewLabel(panels[i], ControlArrayName("Label4", i), {105, 0},
                             {.font = headingFont, .caption = headings[i], .autoSize = true});

    for (int k = 0; k < Strategies; ++k) {
        FormFrame* panel = k < 7 ? Frame2 : k < AllItems ? Frame3 : Frame4;
        FormLabel* label = nullptr;
        // The first fourteen labels size themselves to their caption and have a sub-caption. The
        // all-items label has neither: it gets a fixed box with word wrap for its longer text, and
        // Label5 is not set for it.
        if (k < AllItems) {
            label = NewLabel(panel, ControlArrayName("Label2", k), {180, StrategyTops[static_cast<std::size_t>(k)]},
                             {.font = strategyFont, .autoSize = true});
            Label5[k] = NewLabel(panel, ControlArrayName("Label5", k),
                                 {660, SubCaptionTops[static_cast<std::size_t>(k)]},
                                 {.font = MakeFont("Arial", 9), .autoSize = true});
        } else {
            label = NewLabel(panel, ControlArrayName("Label2", k), {105, 360, 5310, 690}, {.font = strategyFont});
            label->SetWordWrap(true);
        }
        label->SetBackStyle(FormControl::Opaque);  // until the load makes it transparent
        label->setCursor(Cursors::Hand());
        // The index is captured by value, so each label keeps its own number after the loop has
        // moved on.
        connect(label, &FormControl::Click, this, [this, k] { Label2_Click(k); });
        connect(label, &FormControl::MouseMove, this, [this, k] { Label2_MouseMove(k); });
        Label2[k] = label;

        // The mark stands at the row's right end, level with its label.
        const double top = k < AllItems ? StrategyTops[static_cast<std::size_t>(k)] - 60 : 360;
        // The mark's box starts 60 twips above its label: strategy 0 has its label at 420 and its
        // mark at 360. Its right edge falls at 5420, or at 5460 for all items, within the panel's
        // width of 5460.
        FormLabel* mark = NewLabel(panel, ControlArrayName("Label7", k), {k < AllItems ? 5045.0 : 5085.0, top, 375, 420},
                                   {.font = MakeFont("Wingdings", 15.75, true), .caption = "\xC3\xBC"});
        mark->SetAlignment(FormLabel::Center);
        if (IsBusiness(k))
            mark->SetForeColor(White);
        mark->SetVisible(false);
        Label7[k] = mark;
    }

    Label1 = NewLabel(area, "Label1", {5520, 75, 10005, 540},
                      {.font = MakeFont("Arial", 11.25, true), .caption = "HR Functions, Items, and Products Impact"});
    Label1->SetAlignment(FormLabel::Center);
    Check2 = NewCheckBox(area, "Check2", {5520, 60, 1170, 600}, MakeFont("Arial", 8.25), "List By Impact Rank");
    Check2->setToolTip("List By Impact Rank is a solution planning aid which shows, in parenthesis, how many "
                       "Strategic and Tactical areas the item may impact.  REMEMBER though, all HR initiatives "
                       "are important - even if only one Strategic area is impacted.");
    connect(Check2, &FormCheckBox::Click, this, [this] { Check2_Click(); });
    // The old box wrapped its caption onto a second line; this one keeps it
    // on one, so it takes the caption's width.
    Twips::SetWidth(Check2, std::max(1170.0, Twips::FromPixels(Check2->sizeHint().width())));
    const double headlineLefts[2] = {5460, 10400};
    for (int i = 0; i < 2; ++i)
        Label3[i] = NewLabel(area, ControlArrayName("Label3", i), {headlineLefts[i], 795, 4740, 960},
                             {.font = MakeFont("Arial", 9.75, true)});

    List1 = new FormListBox(area);
    List1->setObjectName("List1");
    List1->setFont(MakeFont("Arial", 8.25));
    Twips::Move(List1, 5550, ListTop, 4850, 8040);
    List2 = new FormCheckList(area);
    List2->setObjectName("List2");
    List2->setFont(MakeFont("Arial", 8.25));
    Twips::Move(List2, 10485, ListTop, 4850, 6780);
    connect(List2, &FormCheckList::ItemCheck, this, [this](int item) { List2_ItemCheck(item); });

    // The stripes follow the limits in BarColor on a track 2000 twips wide: 0.4 of it is 800 for
    // red, the next 800 reach 0.8 for yellow, and the last 400 are green. A change to the limits
    // or to the track's width has to be carried over here.
    const double stripeLefts[3] = {13215, 14010, 14805};
    const double stripeWidths[3] = {800, 800, 400};
    const long stripeColors[3] = {Red, Yellow, Green};
    for (int i = 0; i < 3; ++i)
        Shape4[i] = NewFilledShape(area, ControlArrayName("Shape4", i), {stripeLefts[i], 1785, stripeWidths[i], 85},
                                   stripeColors[i]);
    // The bars take their colours when they are drawn.
    Shape1 = NewFilledShape(area, "Shape1", {13215, 1485, 2000, 330}, Black, Black);
    Shape3 = NewFilledShape(area, "Shape3", {14520, 1500, 405, 315}, Black);
    Label9 = NewLabel(area, "Label9", {13200, 1305, 840, 195},
                      {.font = MakeFont("Calibri", 8.25), .caption = "Now = 100%"});
    Label10 = NewLabel(area, "Label10", {14235, 1290, 975, 195},
                       {.font = MakeFont("Calibri", 8.25), .caption = "Target = 100%"});
    Label10->SetAlignment(FormLabel::RightJustify);
    for (FormLabel* caption : {Label9, Label10})
        caption->SetForeColor(Colors::vbWindowText);
    Shape2 = NewFilledShape(area, "Shape2", {13215, 1485, 1215, 330}, Black, Black);
    Check3 = NewCheckBox(area, "Check3", {12780, 1560, 570, 180}, MakeFont("Arial", 6), "All");
    connect(Check3, &FormCheckBox::Click, this, [this] { Check3_Click(); });

    Frame1 = new FormFrame(area);
    Frame1->setObjectName("Frame1");
    Frame1->SetCaption("HR Impact Note:");
    Frame1->setFont(MakeFont("Arial", 14.25, true));
    Twips::Move(Frame1, 5650, 4560, 9565, 4635);
    Label6 = NewLabel(Frame1, "Label6", {150, 510, 9335, 3750},
                      {.font = MakeFont("Arial", 14.25), .caption = "Label6", .wordWrap = true});
    const double choiceTops[3] = {1975, 2495, 3015};
    for (int i = 0; i < 3; ++i) {
        Check1[i] = NewCheckBox(Frame1, ControlArrayName("Check1", i), {215, choiceTops[i], 6000, 330},
                                MakeFont("Arial", 14.25), "Check1");
        // The box is ticked before its signal is connected, so Check1_Click cannot run here and
        // rebuild the lists while the window is still being built.
        Check1[i]->SetValue(vbChecked);
        Check1[i]->SetVisible(false);
        connect(Check1[i], &FormCheckBox::Click, this, [this, i] { Check1_Click(i); });
    }
    Command1 = NewButton(Frame1, "Command1", {4140, 4335, 1110, 225}, MakeFont("Arial", 8.25), "Okay / Hide");
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmViewValue::BuildMenus()
{
    QMenuBar* bar = MenuBar();
    Menus::OnClick(Menus::AddCommand(bar, "mnuGoToMainScreen", "Go To Home Screen"),
                   [this] { mnuGoToMainScreen_Click(); });
    QMenu* goTo = Menus::AddMenu(bar, "mnuGoToParent", "Go To...");
    Menus::OnClick(Menus::AddItem(goTo, "mnuGoToSurvey", "HR Profile Documentation Screen"),
                   [this] { mnuGoToSurvey_Click(); });
    Menus::OnClick(Menus::AddItem(goTo, "mnuGoToHRVP", "Go To HR Value Pyramid"), [this] { mnuGoToHRVP_Click(); });
    Menus::OnClick(Menus::AddItem(goTo, "mnuGoToHRVM", "Go To HR Value Matrix"), [this] { mnuGoToHRVM_Click(); });
    Menus::OnClick(Menus::AddCommand(bar, "mnuPrintLists", "Quick-Print Current Selection"),
                   [this] { mnuPrintLists_Click(); });
    QMenu* beta = Menus::AddMenu(bar, "mnuBetaStuff", "Beta Stuff");
    Menus::OnClick(Menus::AddItem(beta, "mnuCreateCurrentReport", "Create Current Report (Excel)"),
                   [this] { mnuCreateCurrentReport_Click(); });
    // The menu exists from the start but stays hidden until the gesture in Form_MouseDown shows
    // it.
    Menus::SetVisible(this, "mnuBetaStuff", false);
}

// ---------------------------------------------------------------------------
// Load and activation.

void frmViewValue::Form_Load()
{
    // The highest valid index, 14. The hover handlers loop up to it and check the chosen strategy
    // against it.
    LastStrategyIndex = Strategies - 1;
    for (int k = 0; k <= LastStrategyIndex; ++k)
        Label2[k]->SetBackStyle(FormControl::Transparent);

    // This has to come before the check boxes are coloured, because Check2 and Check3 copy the
    // window's BackColor() further down.
    SetBackColor(Background);
    List1->Clear();
    List2->Clear();
    List1->SetForeColor(Blue);
    List2->SetForeColor(Blue);

    Frame1->SetBackColor(NoteYellow);
    // Changing a copy of the font replaces the family alone; the size and the bold set in
    // BuildControls stay.
    QFont caption = Frame1->font();
    caption.setFamily("Calibri");
    Frame1->setFont(caption);
    const char* choices[3] = {"#5. Reducing Turnover", "#6. Attracting the Best Talent, and",
                              "#7. Maximizing Employee Productivity"};
    for (int i = 0; i < 3; ++i) {
        Check1[i]->SetBackColor(NoteYellow);
        Check1[i]->setText(choices[i]);
    }
    Label6->SetCaption("Click on any of the Business or HR Strategies on the left for an illustration of our "
                       "offering's impact on that issue.");
    StrategyChosen = false;
    // The window opens maximised, so it already stands at the screen's
    // top-left corner.

    // Loading the matrix hides this window again; it counts as loaded
    // already, so neither is made twice.
    frmHRVRM::instance().Hide();

    for (int k = 0; k < AllItems; ++k) {
        Label2[k]->SetCaption(StrategyCaptions[static_cast<std::size_t>(k)]);
        Label5[k]->SetCaption(SubCaptions[static_cast<std::size_t>(k)]);
    }
    Label2[AllItems]->SetCaption(AllItemsCaption());
    // The same white that PlainColor gives strategies 0 to 6, so the business labels return to it
    // when the pointer leaves them.
    for (int k = 0; k < 7; ++k) {
        Label2[k]->SetForeColor(White);
        Label5[k]->SetForeColor(White);
    }
    Label4[BusinessPanelHeading]->SetForeColor(White);

    Frame2->SetBackColor(BusinessGreen);
    Frame3->SetBackColor(HRYellow);
    Frame4->SetBackColor(TacticsBlue);
    for (FormFrame* shadow : Frame5)
        shadow->SetBackColor(ShadowGrey);
    Check2->SetBackColor(BackColor());
    Check2->SetValue(vbUnchecked);

    using PublicVariables::ProspectName;
    // With no prospect name the headlines still read as sentences: "Current Initiatives Within
    // Your Company".
    const std::string client = ProspectName.empty() ? std::string("Your Company") : ProspectName;
    Label3[CurrentItemsHeadline]->SetCaption("Current Initiatives Within " + client);
    Label3[NewItemsHeadline]->SetCaption("NEW Initiatives " + client + " Will Have Access to With " +
                          PublicVariables::PEOnameslang);
    SetCaption("HR Value Illustrations - offered by " + PublicVariables::PEOnameFormal);
    // No strategy is chosen yet. With -1 the hover handlers keep no label highlighted, and the
    // report command does nothing.
    SelectedStrategy = -1;
    frmSurvey::instance().Hide();

    // The bar graph, hidden, above the right end of List2.
    Twips::SetWidth(Shape1, 2000);
    Shape1->SetFillColor(TrackGrey);
    Twips::SetWidth(Shape2, 0);
    Twips::SetWidth(Shape3, 0);
    Label9->SetCaption("");
    Label10->SetCaption("");
    Check3->SetBackColor(BackColor());
    AdjustBarGraphLocation();
    Twips::SetLeft(Check3, Twips::Left(Check3) + 10);
    SetBarGraphVisible(false);
    Menus::SetVisible(this, "mnuBetaStuff", false);
}

void frmViewValue::Form_Activate()
{
    // Answers can change while another window is in front, so they are copied across before the
    // lists are rebuilt.
    RankingTaskList::CopyAnswersToRankedList();
    // The item count may have changed since the load (a trimmed or restored
    // offering list).
    Label2[AllItems]->SetCaption(AllItemsCaption());
    RebuildForStrategy();
}

// The common path after an activation, a click on a strategy and a change of the choice boxes. The
// lists are set up before they are filled, and the marks and the graph follow. The first
// activation comes here with SelectedStrategy still at -1, so each step has to accept that no
// strategy is chosen.
void frmViewValue::RebuildForStrategy()
{
    SetUpLists();
    FillLists();
    HideShowCheckMarks();
    RefreshBarGraph();
}

void frmViewValue::FillLists()
{
    // Both lists are filled in the same mode, ranked or plain, so they can be compared side by
    // side.
    if (Check2->Value() != vbUnchecked) {
        FillList1Ranked();
        FillList2Ranked();
    } else {
        FillList1();
        FillList2();
    }
}

void frmViewValue::Label2_Click(int Index)
{
    // The choice is stored first because the rebuild works from SelectedStrategy, not from an
    // argument.
    SelectedStrategy = static_cast<int16_t>(Index);
    RebuildForStrategy();
}

// Which box was clicked does not matter: the profile column of strategies 0 and 6 depends on all
// three boxes together, as StrategyColumn shows.
void frmViewValue::Check1_Click(int)
{
    RankingTaskList::CopyAnswersToRankedList();
    RebuildForStrategy();
}

void frmViewValue::Command1_Click()
{
    Frame1->SetVisible(false);
}

// ---------------------------------------------------------------------------
// Hover and the Beta gesture.

void frmViewValue::Label2_MouseMove(int Index)
{
    // The loop treats the chosen strategy like the others, and the step after it restores the
    // highlight. With 2 chosen and the pointer on 5, label 5 turns blue at 14 points, label 2 goes
    // back to white at 12, and then label 2 becomes blue at 14 again. The all-items label stays at
    // 12 points because its box does not grow with the text.
    for (int k = 0; k <= LastStrategyIndex; ++k) {
        if (k == Index)
            SetLook(Label2[k], Blue, k == AllItems ? 12 : 14);
        else
            SetLook(Label2[k], PlainColor(k), 12);
    }
    if (SelectedStrategy >= 0 && SelectedStrategy <= LastStrategyIndex)
        SetLook(Label2[SelectedStrategy], Blue, SelectedStrategy == AllItems ? 12 : 14);
}

void frmViewValue::Form_MouseMove(int, int, double, double)
{
    // Away from the labels the hover look is taken back, except on the chosen strategy, which
    // keeps its highlight.
    for (int k = 0; k <= LastStrategyIndex; ++k)
        if (k != SelectedStrategy)
            SetLook(Label2[k], PlainColor(k), 12);
}

void frmViewValue::Form_MouseDown(int Button, int Shift, double, double)
{
    // Shift is compared as a whole, so a further key held down leaves the menu as it is. The same
    // gesture hides the menu again.
    if (Button == 2 && Shift == 3)
        Menus::SetVisible(this, "mnuBetaStuff", !Menus::IsVisible(this, "mnuBetaStuff"));
}

// ---------------------------------------------------------------------------
// Layout: the lists reach the window's foot and keep to the middle of a
// wider window; the panels stand apart on their grey edges in a large one.

void frmViewValue::Form_Resize()
{
    if (!Check3)
        return;  // not built yet
    const double W = ScaleWidth();
    const double H = ScaleHeight();
    // Both lists start at ListTop, so this height brings their lower edge to the window's foot: a
    // height of 10260 gives lists of 8340.
    Twips::SetHeight(List1, H - ListTop);
    Twips::SetHeight(List2, H - ListTop);

    // Half of the extra width goes to the left of the lists. A window 16360 wide gives x = 1000 /
    // 2 + 5550 = 6050 and puts List2 at 10985; at the design width or below, the lists stay at
    // 5550 and 10485.
    const double x = W > DesignWidth ? (W - DesignWidth) / 2 + 5550 : 5550;
    Twips::SetLeft(List1, x);
    Twips::SetLeft(List2, x + 4935);
    Twips::SetLeft(Label3[CurrentItemsHeadline], x);
    Twips::SetLeft(Label3[NewItemsHeadline], x + 4935);
    Twips::SetLeft(Label1, x);
    Twips::SetLeft(Frame1, x + 100);
    // The note keeps its foot 400 twips above the foot of List1, so List1 must already have its
    // new height. At the design height the top is 1920 + 8340 - 4635 - 400 = 5225.
    Twips::SetTop(Frame1, Twips::Top(List1) + Twips::Height(List1) - Twips::Height(Frame1) - 400);

    FormFrame* const panels[3] = {Frame2, Frame3, Frame4};
    // Both dimensions must exceed the limits, as the spaced layout needs room across and down. A
    // window that is only wide keeps the panels tight against the left edge.
    if (W > 15960 && H > 10960) {
        const double tops[3] = {200, 4980, 9850};
        for (int i = 0; i < 3; ++i) {
            // Each grey frame has the size of its panel and sits 50 twips further left and higher,
            // so it shows as a strip along those two edges. In the tight layout below, both share
            // one place and the grey is covered.
            Twips::Move(panels[i], 200, tops[i]);
            Twips::Move(Frame5[i], 150, tops[i] - 50);
        }
        Twips::Move(Check2, Twips::Left(Frame2) + Twips::Width(Frame2) + 60, Twips::Top(Frame2));
    } else {
        const double tops[3] = {0, 4580, 9150};
        for (int i = 0; i < 3; ++i) {
            Twips::Move(panels[i], 0, tops[i]);
            Twips::Move(Frame5[i], 0, tops[i]);
        }
        Twips::Move(Check2, 5520, Twips::Top(Frame2));
    }

    // Check3 is placed from the track's edges, so the graph has to be moved first.
    AdjustBarGraphLocation();
    Twips::SetLeft(Check3, Twips::Left(Shape1) + Twips::Width(Shape1) + 10);
    // Centres the box on the track: with the design heights of 330 and 180 its top lies 165 - 90 =
    // 75 twips below the track's top.
    Twips::SetTop(Check3, Twips::Top(Shape1) + Twips::Height(Shape1) / 2 - Twips::Height(Check3) / 2);
}

// ---------------------------------------------------------------------------
// Moves, the hidden report command and closing. Each move shows its target,
// which activates with its flag already set, then hides this window.

void frmViewValue::MoveTo(FormBase& target)
{
    // Showing comes before hiding, so the user is never without a window during the move.
    target.Show();
    Hide();
}

void frmViewValue::mnuGoToMainScreen_Click()
{
    MoveTo(frmHome::instance());
}

void frmViewValue::mnuGoToSurvey_Click()
{
    MoveTo(frmSurvey::instance());
}

void frmViewValue::mnuGoToHRVP_Click()
{
    // The flag has to be set before the call, because the pyramid is shown inside it and would
    // otherwise activate with the old value.
    PublicVariables::ShowFullHRValuePyramid = false;
    frmHRVPyr::ShowInsteadOf(*this);
}

void frmViewValue::mnuGoToHRVM_Click()
{
    // As with the pyramid, the matrix is shown inside the next call, so its flag is cleared first.
    PublicVariables::ShowFullHRVM = false;
    frmHRVRM::ShowInsteadOf(*this);
}

void frmViewValue::mnuCreateCurrentReport_Click()
{
    // Strategy 9 is "Business and Asset Protection", which StrategyColumn tests against column 13,
    // the same flag column the report uses. Any other choice, or none, leaves the command without
    // effect.
    if (SelectedStrategy == 9)
        CreateBusinessProtectionReport();
}

void frmViewValue::Form_Unload(int& cancel)
{
    // The flag is passed on by reference, so the shared closing routine can set it for the caller
    // of this handler.
    UnloadAndSave::UnloadMainWindow(cancel);
}
