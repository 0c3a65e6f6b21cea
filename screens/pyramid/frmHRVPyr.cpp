// The HR value pyramid window: its controls, load, activation, keys, resize
// and close, the moves to the other screens, the group-by menu, the apex and
// background clicks and the reset of the tiers' look.
#include "screens/pyramid/frmHRVPyr.h"

#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "home/UnloadAndSave.h"
#include "home/frmHome.h"
#include "platform/forms/ColumnList.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Cursors.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "screens/matrix/frmHRVRM.h"
#include "screens/pyramid/PyramidLook.h"
#include "screens/pyramid/PyramidPictures.h"
#include "survey/frmSurvey.h"

#include <QPushButton>

#include <algorithm>

namespace {

using namespace PyramidLook;
using PublicVariables::PEOnameFormal;
using PublicVariables::ShowFullHRValuePyramid;

// The inner width in twips for which the places below are laid out. ResizeShift measures a wider
// window against it.
constexpr double DesignWidth = 15360;
// The inner height at which the list has its design height of 4020 twips.
constexpr double DesignInnerHeight = 9490;
// The prompt's design place: left 4995, width 5610.
constexpr double PromptCentre = 4995 + 5610 / 2.0;

// The place of a box and of its arrow marker, in twips. The size is not kept here, as
// BuildControls takes it from the box's tier.
struct BoxPlace {
    double left;
    double top;
    double arrowLeft;
    double arrowTop;
    const char* caption;
};

// The boxes at their design places with their captions at load (the tactic
// boxes' design captions stay where a layout has fewer sections).
const BoxPlace Places[Boxes] = {
    {1470, 660, 2205, 1680, "Increase Revenue"},
    {3300, 660, 4035, 1680, "Protect Revenue"},
    {5130, 660, 5865, 1680, "Business Expense Management"},
    {6960, 660, 7695, 1680, "Long Term Business Cost Containment"},
    {8790, 660, 9525, 1680, "Cost Avoidance - Lawsuits"},
    {10620, 660, 11355, 1680, "Cost Avoidance - Fines"},
    {12450, 660, 13185, 1680, "Business Productivity"},
    {915, 2335, 1725, 2160, "HR Expense Management"},
    {2900, 2335, 3712, 2160, "Leveraging HR Time"},
    {10840, 2335, 11655, 2175, "Business and Asset Protection"},
    {12825, 2340, 13605, 2160, "Long Term HR Cost Containment"},
    {8855, 2335, 9675, 2160, "Turnover Reduction"},
    {4885, 2335, 5745, 2160, "Attract\nBest Talent"},
    {6870, 2335, 7695, 2160, "Employee Productivity"},
    {375, 3900, 938, 3705, "recruiting"},
    {1723, 3900, 2287, 3700, "hiring"},
    {3071, 3900, 3636, 3700, "compensation"},
    {4419, 3900, 4985, 3700, "ee benefits"},
    {5767, 3900, 6334, 3700, "payroll and tax"},
    {7115, 3900, 7683, 3700, "perf mgmt"},
    {8463, 3900, 9032, 3700, "workplace liability"},
    {9811, 3900, 10381, 3700, "workplace safety"},
    {11159, 3900, 11730, 3700, "other compliance"},
    {12507, 3900, 13079, 3700, "HRIS"},
    {13860, 3900, 14430, 3700, "separation"},
};

// The tooltips, by the same box number as Places. A text belongs to a position and not to a
// caption, so a change of order in one table must be made in the other as well.
const char* const HoverTexts[Boxes] = {
    "Getting new customers and clients.  Driving the very top line.",
    "Ensuring clients/customers do not leave.  Ensuring trade secrets do not leave your company.",
    "Prudently monitoring costs of received products and services that can be \"shopped\".",
    "Costs for which internal usage & experience impacts the expense over time.",
    "Avoiding any and all litigation.",
    "Avoiding fines from all regulatory agencies.",
    "Industry and company specific \"magic sauce\" that keeps the other 6 pieces working together, and drives Gross "
    "Profit, Net Profit, and Controllable Output.",
    "External costs (NON wage costs) to implement an HR initiative or product.  (All initiatives or products take "
    "either time (wage dollars) or outside fees to implement.)",
    "Internal WAGE costs to implement an HR initiative or product.  (All initiatives or products take either time "
    "(wage dollars) or outside fees to implement.)",
    "Many HR initiatives that are put in place for valuable business reasons bring risk with them (in the highly "
    "regulated arena of Employment).  And many HR initiatives can be implemented JUST to mitigate risk.",
    "HR costs for which internal experience can control usage costs or mitigate planned increase amounts over time "
    "(i.e., Health Insurance, Workers Compensation, SUI rate).",
    "Turnover - the biggest sole HR-related drain on profits due to:  hard costs, wasted wage costs, lost customers, "
    "decreased productivity of employees and supervisors, and the risks legal costs at separation.",
    "Employees make or break a company.  Attracting the BEST talent goes hand-in-hand with high employee "
    "productivity and is all about a mindset of making your company a better place to work than the competition.",
    "Employee Productivity is all about controllable and discretionary output from \"human\" resouces, and has a "
    "huge impact on Business Productivity and Revenues above.",
    "The primary purpose of Recruiting is to Attract the Best Talent, which leads to high Employee Productivity, low "
    "Turnover, and Controlled Long Term Costs.  But it also has regulated facets with high liability.",
    "The hiring process should focus on final assurance of qualifications; may include negotiations involving pay "
    "and benefits; and mitigates risk with detailed employment terms documentation.",
    "Compensation strategies (initial and growth) are crucial to Attracting the Best Employeees, driving "
    "Productivity and reducing Turnover.  It is also regulated, and requires detailed compliance.",
    "Benefits (along with Compensation strategies)are crucial to Attracting the Best Employeees, driving "
    "Productivity and reducing Turnover.  There are also many regulations and fiduciary responsibilities associated "
    "with many of them.",
    "The highly regulated arena of paying employees \"properly\" under IRS regs, along with doing so in a timely and "
    "accurate manner.",
    "Performance Management - many things that impact Employee Productivity, with more of an \"upside\" focus to "
    "optimize results.",
    "Workplace Liability - the \"people related\" risks that can cause productivity to plummet and put a huge "
    "lawsuit and fine liability burden on the business.",
    "Safety obviously drives productivity, but violations also bring great risk.  Workers Compensation costs can be "
    "controlled long term with the appropriate safety initiatives.",
    "Clicked on by itself, this shows ALL compliance issues businesses may need to be aware of.  If an upper level "
    "Business or HR Strategy is selected, this \"Other\" Compliance shows only issues that don't first fall under "
    "some other part of the Employee Lifecycle.",
    "Employees and Employment - not only highly regulated thus REQUIRING many records, but there are also VOLUNTARY "
    "record keeping initiatives that can drive Productivity.",
    "Separation is often the point of the highest risk and liablity in the employment relationship.  Numerous "
    "things can be done at the point of separation (and before!) to reduce risk and learn things retrospectively "
    "that can help a business.",
};

}  // namespace

// The window takes its design size before the controls are built at their design places. A resize
// that comes before List1 exists is ignored by Form_Resize. Form_Load relies on both the controls
// and the menu entries being there.
frmHRVPyr::frmHRVPyr()
{
    SetCaption("HR Value Pyramid");
    SetClientSize(DesignWidth, DesignInnerHeight);
    SetWindowState(vbMaximized);
    BuildControls();
    BuildMenus();
}

// The pyramid is shown before the caller is hidden, so there is no moment at which both are out of
// sight.
void frmHRVPyr::ShowInsteadOf(FormBase& caller)
{
    instance().Show();
    caller.Hide();
}

// ---------------------------------------------------------------------------
// Controls. Later controls lie in front: the arrows over the boxes' edges,
// the walk-through texts over the pyramid, the note over the list.

void frmHRVPyr::BuildControls()
{
    // Form_Load collects the direct children of this area to learn what a resize must shift. A
    // control added here with another parent would not be moved on its own.
    QWidget* area = client();
    Image1 = new FormImage(area);
    Image2 = new FormImage(area);
    Image3 = new FormImage(area);
    Image4 = new FormImage(area);
    const struct {
        FormImage* image;
        const char* name;
        double top, width, height;
        long back, text;
        const char* words;
    } strips[] = {
        {Image1, "Image1", 585, 615, 1170, Green, White, "Business\nStrategies"},
        {Image2, "Image2", 2235, 615, 1080, Yellow, Black, "HR\nStrategies"},
        {Image3, "Image3", 3690, 360, 1125, Blue, Black, "HR Tactics"},
        {Image4, "Image4", 5955, 360, 3105, Colors::RGB(224, 224, 224), Black, "HR Tasks, Products, & Services"},
    };
    for (const auto& s : strips) {
        s.image->setObjectName(s.name);
        s.image->SetStretch(true);
        Twips::Move(s.image, 0, s.top, s.width, s.height);
        // The picture is drawn at the control's own size, so stretching does not distort the words
        // at the design size. A change of width or height in the table reaches both.
        s.image->SetPicture(PyramidPictures::Strip(s.width, s.height, s.back, s.text, s.words));
    }

    const double legendTops[2] = {45, 270};
    const char* legendTexts[2] = {"= WHY it's important", "= HOW it's accomplished / impacted"};
    // The legend uses the same two glyphs as the markers on the boxes: entry 0 explains the upward
    // arrow, entry 1 the downward one.
    for (int i = 0; i < 2; ++i) {
        Label9[i] = NewLabel(area, ControlArrayName("Label9", i), {45, legendTops[i]},
                             {.font = MakeFont(ArrowFont, 8.25), .caption = i == 0 ? Up : Down, .autoSize = true});
        Label10[i] = NewLabel(area, ControlArrayName("Label10", i), {260, legendTops[i]},
                              {.font = MakeFont("Arial", 6.75), .caption = legendTexts[i], .autoSize = true});
    }

    Label1 = NewLabel(area, "Label1", {5955, 45, 3675, 465},
                      {.font = MakeFont("Arial", 18, true), .caption = "Maximize Profits",
                       .backStyle = FormControl::Opaque, .wordWrap = true});
    Label1->SetBorderStyle(FormControl::FixedSingle);
    Label1->SetAlignment(FormLabel::Center);
    Label1->setCursor(Cursors::Hand());
    connect(Label1, &FormControl::Click, this, [this] { label1_Click(); });

    for (int k = 0; k < Boxes; ++k) {
        // The box number alone decides place, tier and size. Box 7, for example, is a strategy and
        // so becomes 1800 by 900 twips.
        const BoxPlace& p = Places[k];
        const Tier tier = TierOf(k);
        const double width = tier == ProfitAndLoss ? 1665 : tier == Strategies ? 1800 : 1320;
        const double height = tier == ProfitAndLoss ? 1050 : tier == Strategies ? 900 : 750;
        // These sizes hold until ApplyLooks sets others: a P&L box starts at 11.25 points and has
        // 11 after a reset.
        const double points = tier == ProfitAndLoss ? 11.25 : tier == Strategies ? 9.75 : 9;
        FormLabel* box = NewLabel(area, ControlArrayName("Label2", k), {p.left, p.top, width, height},
                                  {.font = MakeFont("Arial", points, true), .caption = p.caption,
                                   .backStyle = FormControl::Opaque, .wordWrap = true});
        box->SetBorderStyle(FormControl::FixedSingle);
        box->SetAlignment(FormLabel::Center);
        box->setCursor(Cursors::Hand());
        // The number k is captured by value, so one handler serves the whole row of boxes and
        // still knows which was pressed. A capture by reference would outlive the loop variable.
        connect(box, &FormControl::MouseDown, this,
                [this, k](int button, int shift, double x, double y) { Label2_MouseDown(k, button, shift, x, y); });
        Label2[k] = box;
    }
    // A second loop rather than part of the first, so that an arrow lies in front of the
    // neighbouring boxes as well as its own.
    for (int k = 0; k < Boxes; ++k) {
        const BoxPlace& p = Places[k];
        Label8[k] = NewLabel(area, ControlArrayName("Label8", k), {p.arrowLeft, p.arrowTop},
                             {.font = MakeFont(ArrowFont, 9.75), .caption = TierOf(k) == ProfitAndLoss ? Up : Down,
                              .autoSize = true});
        // The arrows start hidden; ApplyLooks shows those whose look is marked.
        Label8[k]->SetVisible(false);
    }

    // Texts 1 to 3 are sized to cover a whole tier. The P&L heading runs from 1470 to 1470 + 12645
    // = 14115, which is the right edge of the last P&L box at 12450 + 1665. Moving the boxes of a
    // tier therefore means changing its text here too.
    const struct {
        double left, top, width, height;
        const char* caption;
    } texts[5] = {
        {4875, 645, 5610, 3450, ""},
        {1470, 660, 12645, 1065, "7 Component Parts of the P&&L"},
        {900, 2340, 13740, 930, "7 HR Strategy Areas That Can Drain, Restrain, or Threaten Profits"},
        {375, 3900, 14820, 750, "11 HR \"Tactics\" = 11 Parts of the Employee Lifecycle"},
        {4995, 3900, 5610, 285, ""},
    };
    for (int i = 0; i < 5; ++i) {
        const auto& t = texts[i];
        FormLabel* text = NewLabel(area, ControlArrayName("Label11", i), {t.left, t.top, t.width, t.height},
                                   {.font = MakeFont("Arial", i == 4 ? 12 : 18, true), .caption = t.caption,
                                    .backStyle = FormControl::Opaque, .wordWrap = true});
        text->SetAlignment(FormLabel::Center);
        // White and opaque, so the boxes beneath do not show through. Form_Load later gives the
        // question the window's own background colour.
        text->SetBackColor(White);
        text->setCursor(Cursors::Hand());
        text->SetVisible(false);
        Label11[i] = text;
    }
    // The prompt stays on one line and takes its width from its text. PlacePrompt needs that real
    // width to centre it, which is why the width of 5610 in the table does not last.
    Label11[WalkPrompt]->SetWordWrap(false);
    Label11[WalkPrompt]->SetAutoSize(true);

    Label3 = NewLabel(area, "Label3", {1012, 4920, 13560, 585},
                      {.font = MakeFont("Arial", 11.25, true), .wordWrap = true});
    Label3->SetAlignment(FormLabel::Center);
    Label4 = NewLabel(area, "Label4", {300, 4905},
                      {.font = MakeFont("Arial", 6.75), .caption = "Font Size", .autoSize = true});
    Label5 = NewLabel(area, "Label5", {14580, 4890},
                      {.font = MakeFont("Arial", 6.75), .caption = "# Columns", .autoSize = true});
    const struct {
        double left, top;
        const char* caption;
    } links[4] = {{300, 5085, "Up"}, {300, 5265, "Down"}, {14955, 5070, "More"}, {14955, 5250, "Less"}};
    // The four links share one handler, and the index tells them apart: 0 and 1 stand under the
    // font size caption, 2 and 3 under the column caption.
    for (int i = 0; i < 4; ++i) {
        Label7[i] = NewLabel(area, ControlArrayName("Label7", i), {links[i].left, links[i].top},
                             {.font = MakeFont("Arial", 6.75, false, false, true), .caption = links[i].caption,
                              .autoSize = true});
        Label7[i]->setCursor(Cursors::Hand());
        connect(Label7[i], &FormControl::Click, this, [this, i] { Label7_Click(i); });
    }

    List1 = new FormColumnList(area);
    List1->setObjectName("List1");
    List1->setFont(MakeFont("Arial", 8.25));
    Twips::Move(List1, 375, 5490, 14835, 4020);
    connect(List1, &FormColumnList::Click, this, [this] { List1_Click(); });

    // Label6 and Command1 have this frame as their parent. Their places count from its corner,
    // they move along when it is shifted, and they disappear when it is hidden.
    Frame1 = new FormFrame(area);
    Frame1->setObjectName("Frame1");
    Frame1->SetCaption("HR Impact Note:");
    Frame1->setFont(MakeFont("Arial", 12, true));
    Twips::Move(Frame1, 3010, 6795, 9565, 2475);
    Frame1->SetVisible(false);
    Label6 = NewLabel(Frame1, "Label6", {105, 390, 9330, 3750},
                      {.font = MakeFont("Arial", 11.25), .wordWrap = true, .autoSize = true});
    // the note's height follows its text (ShowImpactNote)
    Command1 = NewButton(Frame1, "Command1", {4245, 2175, 1110, 225}, MakeFont("Arial", 8.25), "Okay / Hide");
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmHRVPyr::BuildMenus()
{
    QMenuBar* bar = MenuBar();
    // Ties a menu entry to a member function. The name is also the key by which Menus::SetEnabled
    // and Menus::SetCaption find the entry later, so renaming one here means changing those calls
    // as well.
    const auto command = [this, bar](const char* name, const char* caption, void (frmHRVPyr::*handler)()) {
        Menus::OnClick(Menus::AddCommand(bar, name, caption), [this, handler] { (this->*handler)(); });
    };
    command("mnuGoToMainScreen", "Go To Home Screen", &frmHRVPyr::mnuGoToMainScreen_Click);
    command("mnuGoToHRVM", "Go To HR Value Matrix", &frmHRVPyr::mnuGoToHRVM_Click);
    command("mnuGoToMainSurveyScreen", "HR Profile Documentation", &frmHRVPyr::mnuGoToMainSurveyScreen_Click);
    // A disabled entry serves as a visible gap between the moves to other screens and the commands
    // for this one.
    Menus::AddCommand(bar, "mnuSepBar1", "|     ")->setEnabled(false);
    command("mnuGroupByEmployeeLifecycle", "Group By Employee Lifecycle",
            &frmHRVPyr::mnuGroupByEmployeeLifecycle_Click);
    command("mnuPrintSelection", "Quik Print Selection", &frmHRVPyr::mnuPrintSelection_Click);
    command("mnuResetShow", "Reset 'Show'", &frmHRVPyr::mnuResetShow_Click);
    command("mnuRevealAll", "Show All", &frmHRVPyr::mnuRevealAll_Click);
    command("mnuShowNext", "Next >", &frmHRVPyr::mnuShowNext_Click);
}

// ---------------------------------------------------------------------------
// Load, activation, keys, resize and close.

void frmHRVPyr::Form_Load()
{
    Label1->SetForeColor(White);
    Label1->SetBackColor(Green);
    for (int k = 0; k < Boxes; ++k) {
        Label2[k]->SetForeColor(White);
        Label2[k]->SetBackColor(TierBackColor(k));
    }
    // The tactic boxes name the survey's sections, in survey order.
    int k = 14;
    // Goes through 18 section slots, and an empty one uses up no box. With slot 2 empty, slots 0,
    // 1 and 3 go to boxes 14, 15 and 16. The test on k stops the filling when the last box has its
    // name.
    for (int i = 0; i < 18 && k < Boxes; ++i) {
        const Variant& name = PublicVariables::TacticsArrayAndStartStopNumbers(0, i);
        if (name.toString().empty())
            continue;
        Label2[k++]->SetCaption(name.toString());
    }
    List1->SetForeColor(Black);
    List1->SetColumns(5);
    Frame1->SetBackColor(Colors::RGB(255, 255, 190));
    for (FormLabel* grey : {Label4, Label5, Label7[0], Label7[1], Label7[2], Label7[3]})
        grey->SetForeColor(Colors::RGB(121, 121, 121));
    // Must come before the question's background is set below, because that colour is read back
    // from the window.
    SetBackColor(White);
    SetCaption("HR Value Pyramid - offered by " + PEOnameFormal);
    Label11[WalkQuestion]->SetCaption(
        "How Do We\r\rConnect All The\r\r Granular \"What's\" Of HR\r\rBelow To Profits At The Top?");
    Label11[WalkQuestion]->SetBackColor(BackColor());
    // AllTasks is 25, one past the last box number, so it cannot be taken for a box.
    SelectedBox = AllTasks;
    FillList1();

    // Emptied first, so that another load does not enter the controls twice. On the first load the
    // list is still empty up to here, so Form_Resize has shifted none of these controls and the
    // lefts read below are the design ones.
    DesignLefts.clear();
    // Direct children only: the contents of Frame1 move with the frame and would be shifted twice
    // if they were listed too.
    const QList<QWidget*> controls = client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control == Label11[WalkPrompt])
            continue;  // placed by its centre
        // Marks the strips and the legend, which belong to the left edge. ResizeShift moves them
        // by a twentieth of the extra width, the other controls by half of it.
        const bool side = control == Image1 || control == Image2 || control == Image3 || control == Image4 ||
                          control == Label9[0] || control == Label9[1] || control == Label10[0] ||
                          control == Label10[1];
        DesignLefts.push_back({control, {Twips::Left(control), side}});
    }

    for (FormLabel* text : Label11)
        text->SetForeColor(Colors::RGB(0, 0, 255));
    frmSurvey::instance().Hide();

    // Chooses between the finished pyramid and the start of the walk-through. Form_Activate makes
    // the same choice again, so a change to the state set in one place usually concerns the other.
    if (ShowFullHRValuePyramid) {
        Menus::SetEnabled(this, "mnuShowNext", false);
        Menus::SetEnabled(this, "mnuRevealAll", false);
        ObjectiveSelected = true;
        // 30 stands for a fully revealed pyramid; label1_Click does nothing below that number.
        PyramidStep = 30;
    } else {
        for (int box = 0; box < Boxes; ++box)
            HideBox(box);
        Label11[WalkQuestion]->SetVisible(false);
        // The last argument is the middle of the question's height. At its design place that is
        // 645 + 3450 / 2 = 2370 twips.
        SetPrompt("Click the 'Next >' button on the menu bar above.", true, 12,
                  Twips::Top(Label11[WalkQuestion]) + Twips::Height(Label11[WalkQuestion]) / 2);
        Label11[WalkPrompt]->SetVisible(true);
        Frame1->SetVisible(false);
        PyramidStep = 0;
        ObjectiveSelected = false;
    }
    for (int box = 0; box < Boxes; ++box)
        Label2[box]->setToolTip(HoverTexts[box]);
    PublicVariables::ClickedHRPyramidList = Preferences::Read(Preferences::Key::ClickedHRPyramidList);
}

void frmHRVPyr::Form_Activate()
{
    // Decided anew at each activation. Since LeaveFor clears the flag, coming back from another
    // screen leads to the second branch unless the flag has been set again meanwhile.
    if (ShowFullHRValuePyramid) {
        // The handler runs first and the menu entries and state are set after it, so the values
        // below stand whatever the handler leaves behind.
        mnuRevealAll_Click();
        Menus::SetEnabled(this, "mnuRevealAll", false);
        Menus::SetEnabled(this, "mnuShowNext", false);
        ObjectiveSelected = true;
        PyramidStep = 30;
        List1->setEnabled(true);
    } else {
        Frame1->SetVisible(false);
        mnuResetShow_Click();
        Menus::SetEnabled(this, "mnuRevealAll", true);
        Menus::SetEnabled(this, "mnuShowNext", true);
        ObjectiveSelected = false;
        // The list takes no clicks at the start of the walk-through, while the full view enables
        // it.
        List1->setEnabled(false);
    }
}

// The codes are those of Right, Down and Space. The handler is called directly, without asking
// whether the menu entry is enabled.
void frmHRVPyr::Form_KeyDown(int KeyCode, int)
{
    if (KeyCode == 39 || KeyCode == 40 || KeyCode == 32)
        mnuShowNext_Click();
}

// At the design inner height of 9490 the rule gives 9490 - 5470 = 4020, but only 9490 - 5490 =
// 4000 twips remain below the list's top, so the list gets 4000. Below an inner height of 5470 the
// result is negative and the height stays as it is.
void frmHRVPyr::ApplyListHeight()
{
    // A window too low for the list leaves it as it was. The rule would put
    // the list's foot 20 twips below the window's inner area (the design
    // list ends at 9510 in an inner height of 9490); it stops at the edge,
    // so that its border shows.
    const double height = ScaleHeight() - 5370 - 100;
    if (height >= 0)
        Twips::SetHeight(List1, std::min(height, ScaleHeight() - Twips::Top(List1)));
}

void frmHRVPyr::Form_Resize()
{
    if (!List1)
        return;  // not built yet
    ApplyListHeight();
    // The new left is worked out from the design left and not from the present one, so repeated
    // resizes do not add up and a window made narrow again gets its old layout back.
    for (const auto& [control, design] : DesignLefts) {
        const auto [left, side] = design;
        Twips::SetLeft(control, left + ResizeShift(side));
    }
    PlacePrompt();
}

// How far a control moves to the right in a window wider than the design. An extra width of 2000
// twips gives 100 for the side controls and 1000 for the others, which keeps the pyramid in the
// middle. A narrower window gives 0, so nothing moves left of its design place.
double frmHRVPyr::ResizeShift(bool side) const
{
    const double extra = ScaleWidth() - DesignWidth;
    return extra > 0 ? extra / (side ? 20 : 2) : 0;
}

// Places the prompt by its centre, which is 4995 + 2805 = 7800 twips in the design. A prompt 3000
// wide then starts at 6300. As the result depends on the present width, the prompt has to be
// placed again whenever its text or font changes.
void frmHRVPyr::PlacePrompt()
{
    FormLabel* prompt = Label11[WalkPrompt];
    Twips::SetLeft(prompt, PromptCentre + ResizeShift(false) - Twips::Width(prompt) / 2);
}

void frmHRVPyr::Form_Unload(int& cancel)
{
    UnloadAndSave::UnloadMainWindow(cancel);
}

// ---------------------------------------------------------------------------
// Moves to the other screens. Each opens the pyramid's walk-through when the
// user comes back by any way but the home form's full view.

void frmHRVPyr::LeaveFor(void (*showTarget)())
{
    // Cleared before the other screen appears, so that the next activation of this window already
    // finds the new value.
    ShowFullHRValuePyramid = false;
    showTarget();
    // A screen that is not there yet leaves the user here rather than
    // without any window.
    if (ActiveForm() != this)
        Hide();
}

void frmHRVPyr::mnuGoToMainScreen_Click()
{
    // The lambda captures nothing, which is what lets it pass as the plain function pointer
    // LeaveFor takes. The home form's instance is asked for only when LeaveFor calls it.
    LeaveFor([] { frmHome::instance().Show(); });
}

void frmHRVPyr::mnuGoToMainSurveyScreen_Click()
{
    LeaveFor([] { frmSurvey::instance().Show(); });
}

void frmHRVPyr::mnuGoToHRVM_Click()
{
    LeaveFor([] { frmHRVRM::instance().Show(); });
}

// ---------------------------------------------------------------------------
// The group-by menu, the apex and background clicks, the tiers' reset.

void frmHRVPyr::mnuGroupByEmployeeLifecycle_Click()
{
    // The flag is turned round first, because both the caption and the refilled list follow from
    // it. The caption names what the next click will do, not the present state.
    GroupByLifecycle = !GroupByLifecycle;
    Menus::SetCaption(this, "mnuGroupByEmployeeLifecycle",
                      GroupByLifecycle ? "Show List Ungrouped" : "Group By Employee Lifecycle");
    FillList1();
}

void frmHRVPyr::label1_Click()
{
    // Until the pyramid is fully revealed a click changes nothing, so it cannot upset the
    // walk-through. Clicks on the background come through here and meet the same test.
    if (PyramidStep < 30)
        return;
    // Takes back a selection: the boxes return to their tier colours, the note is hidden and the
    // list is filled again for the whole pyramid. SelectedBox is set before FillList1, as in
    // Form_Load.
    ResetLabel2Colors();
    Frame1->SetVisible(false);
    ObjectiveSelected = true;
    SelectedBox = AllTasks;
    FillList1();
    // Grouping by lifecycle is available again once the whole pyramid is selected.
    Menus::SetEnabled(this, "mnuGroupByEmployeeLifecycle", true);
}

// A click on the empty background counts as a click on the apex, whatever the button or place.
void frmHRVPyr::Form_MouseDown(int, int, double, double)
{
    label1_Click();
}

// The reset has two halves: ResetLooks works out the looks without touching a control, and
// ApplyLooks writes them to the boxes and arrows.
void frmHRVPyr::ResetLabel2Colors()
{
    ApplyLooks(ResetLooks());
}

// Gives a complete set of looks, one for each box. Box 7 becomes black on yellow at 10 points with
// a downward arrow at 2140, box 14 black on blue at 9 points with its arrow at 3705. The P&L boxes
// keep the glyph and top that a new BoxLook has.
frmHRVPyr::Looks frmHRVPyr::ResetLooks()
{
    Looks looks;
    for (int k = 0; k < Boxes; ++k) {
        BoxLook& look = looks[static_cast<std::size_t>(k)];
        look.fore = TierTextColor(k);
        look.back = TierBackColor(k);
        look.points = ResetFontSize(k);
        look.marked = false;
        if (TierOf(k) != ProfitAndLoss) {  // the P&L arrows are not moved back
            look.glyph = Down;
            look.top = TierOf(k) == Strategies ? StrategyMarkerTop : TacticMarkerTop;
        }
    }
    return looks;
}

// Each look set as it is changes nothing and asks for no paint.
void frmHRVPyr::ApplyLooks(const Looks& looks)
{
    // Looks and controls share the box number: entry k describes both Label2(k) and its arrow
    // Label8(k).
    for (int k = 0; k < Boxes; ++k) {
        const BoxLook& look = looks[static_cast<std::size_t>(k)];
        FormLabel* box = Label2[k];
        box->SetForeColor(look.fore);
        box->SetBackColor(look.back);
        QFont font = box->font();
        font.setPointSizeF(look.points);
        box->setFont(font);
        FormLabel* arrow = Label8[k];
        // An arrow that is to go is hidden before its glyph and place change, and one that is to
        // appear is shown last, so neither is seen moving.
        if (!look.marked)
            arrow->SetVisible(false);
        // The arrow glyphs are ordinary letters, so without this font a "p" or "q" would appear
        // instead of an arrowhead. The P&L arrows keep the font they were built with.
        if (TierOf(k) != ProfitAndLoss) {
            QFont arrowFont = arrow->font();
            arrowFont.setFamily(ArrowFont);
            arrow->setFont(arrowFont);
        }
        // A null glyph means that the arrow keeps its present caption.
        if (look.glyph)
            arrow->SetCaption(look.glyph);
        // A negative top means that the arrow stays at its present height.
        if (look.top >= 0)
            Twips::SetTop(arrow, look.top);
        if (look.marked)
            arrow->SetVisible(true);
    }
    // Label3 belongs to no box, so its colour is not part of the looks and is set to black with
    // any set applied.
    Label3->SetForeColor(Black);
}
