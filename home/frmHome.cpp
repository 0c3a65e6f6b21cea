// The home form's events: load and activation, the step panels opening and
// closing, the pointer feedback over the pyramid, the links and the dashboard
// panel. Its controls are built in frmHome_layout.cpp, its panel texts in
// frmHome_texts.cpp.
#include "home/frmHome.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "core/WebLinks.h"
#include "home/HomePictures.h"
#include "home/UnloadAndSave.h"
#include "home/VersionController.h"
#include "home/frmHome_parts.h"
#include "home/frmPictures.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Cursors.h"
#include "platform/forms/InputCodes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"
#include "platform/printing/Printing.h"
#include "survey/frmSurvey.h"

#include <QApplication>
#include <QClipboard>
#include <QRadioButton>

#include <algorithm>
#include <exception>

namespace {

using namespace PublicVariables;
using namespace frmHomeParts;

void SetLinkLook(FormLabel* link, bool highlighted)
{
    link->SetForeColor(highlighted ? Colors::RGB(0, 0, 255) : Colors::RGB(0, 0, 0));
    QFont font = link->font();
    font.setUnderline(highlighted);
    link->setFont(font);
}

// The ranking's progress on the home form: its "Sorting..." label and
// pointer. Touching them loads the home form when it is not loaded.
class HomeRankingProgress : public RankingTaskList::ProgressDisplay {
public:
    void SetLabelVisible(bool visible) override { frmHome::instance().Label13->SetVisible(visible); }
    void SetLabelCaption(const std::string& caption) override { frmHome::instance().Label13->SetCaption(caption); }
    void SetMousePointer(int16_t pointer) override
    {
        // Just the value 11 gives the wait pointer; any other number drops the form's own cursor,
        // so the default returns.
        if (pointer == 11)
            frmHome::instance().setCursor(Qt::WaitCursor);
        else
            frmHome::instance().unsetCursor();
    }
    void Repaint() override
    {
        frmHome::instance().Label13->Refresh();
        ProcessPaintEvents();
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Load and activation.

void frmHome::Form_Load()
{
    SetBackColor(Colors::vbWhite);
    // Written before the layouts run, because SetValueSalesMenus puts its own count into this
    // caption.
    Menus::SetCaption(this, "mnuCreateAllReports",
                      std::string("Create ALL ") + (IncludeYarrelFeatures ? "38" : "35") +
                          " 'Sales Sheets', 'Worksheets', 'Proposal Sheets' (Excel)");
    // The four flags are tested one by one, not as alternatives, so several layouts can apply. The
    // order counts: ShowLifecycleMenus brings back mnuCreateServiceBreakout, which the sales
    // layout hides, and the lifecycle sales layout then hides items after both.
    if (IsSalesEdition)
        VersionController::SetValueSalesMenus();
    if (IsTimeSavingsEdition)
        VersionController::SetTimeSavingsMenus();
    if (IncludeYarrelFeatures)
        VersionController::ShowLifecycleMenus();
    if (IsYarrelEdition)
        VersionController::SetLifecycleSalesMenus();
    // The assessment edition keeps what the lifecycle layout hid of the
    // sales sheets, help and shortcut tools (the create-all command is there).
    if (!IsSalesEdition)
        for (const char* name :
             {"mnuSalesSheet5", "mnu7AdvantageSummaryPage", "mnuParentSingleValuePages", "mnuHelp", "mnuUserTools"})
            Menus::SetVisible(this, name, true);

    std::string caption = ProductLongName + "     Licensed To: " + PEOnameFormal;
    // Cell (0, 6) holds the client's name. An empty cell leaves ProspectName as it was and the
    // title without the profile part; a filled one also turns the menu item into the command that
    // clears the name.
    if (Qendraarray(0, 6) != Variant()) {
        ProspectName = Qendraarray(0, 6).toString();
        Menus::SetCaption(this, "mnuClientsName", "Clear Client's Name");
        caption += "            Profile for:   " + ProspectName;
    }
    SetCaption(caption);

    Label1->SetCaption(IsSalesEdition ? "Easy 4-Step Sales Process \"Flow\"..."
                                      : "Easy 4-Step Assessment Process \"Flow\"...");
    if (IsClientRetentionEdition)
        Label1->SetCaption("Easy 4-Step Value Confirmation Flow...");
    Label3->SetCaption(std::to_string(TotalNoItems) + " Employment Tasks, Products, && Services...");
    for (int i = 0; i < 4; ++i) {
        Twips::SetHeight(Frame1[i], ClosedHeight);
        Label6[i]->SetCaption(ClosedMarker);
    }
    // The old check and option buttons were painted in the form's colour.
    QPalette palette = Check1->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, Colors::ToQColor(BackColor()));
    Check1->setAutoFillBackground(true);
    Check1->setPalette(palette);
    Menus::SetVisible(this, "mnuDemoTools", false);
    ShowItemsChecked();
    Image7StartTop = static_cast<int>(Twips::Top(Image7));
    Image7StartHeight = static_cast<int>(Twips::Height(Image7));
    for (FormLabel* hover : Label2)
        hover->SetBorderStyle(FormControl::NoBorder);
    Frame1[0]->SetBackColor(Colors::RGB(248, 255, 255));
    Frame1[2]->SetBackColor(Colors::RGB(248, 255, 255));
    Frame1[1]->SetBackColor(Colors::RGB(243, 255, 255));
    Frame1[3]->SetBackColor(Colors::RGB(243, 255, 255));
    Image7->setToolTip(IsSalesEdition
                           ? QString("Other HRO Sales Tools, Sales Training, and Sales Consulting from Quillaby, Inc.")
                           : QString::fromStdString(PEOwebsiteLink));
    SetPanelTexts();
    Twips::SetLeft(Image3[3], IsSalesEdition ? 11670 : 13300);
    Label10->SetCaption("Click for current application and reports / data folder name");
    Label12->SetCaption("Link to Webpage of Comprehensive Instructions and Training   >>");
    LayOutStepPanels();
    FillItemList();
    ApplyEditionPicture();
    // One of the three items gets the check mark: 0 and 1 have their own, and any other value of
    // CreateImpactSheets falls to the weighted list.
    Menus::SetChecked(this, "mnuNotRankedLists", CreateImpactSheets == 0);
    Menus::SetChecked(this, "mnuNumberRankedLists", CreateImpactSheets == 1);
    Menus::SetChecked(this, "mnuWeightedValueRankedLists", CreateImpactSheets != 0 && CreateImpactSheets != 1);
    Menus::SetChecked(this, "mnuShowSelectedSolutionsAndImpact", ShowSelectedSolutionsAndImpact);
    Label13->SetVisible(false);
    Label13->SetForeColor(Colors::RGB(255, 0, 0));
    // Offset from the fourth panel's lower left corner: with left 5000, top 3000 and height 400
    // the label goes to left 4000, top 3600.
    Twips::Move(Label13, Twips::Left(Frame1[3]) - 1000, Twips::Top(Frame1[3]) + Twips::Height(Frame1[3]) + 200);
    for (QRadioButton* option : Option1) {
        option->setAutoFillBackground(true);
        option->setPalette(palette);
    }
    Label15->SetCaption("Only after we understand your\r upper level Business Needs or Desires will we go into our "
                        "solution bucket to design a program to help");
    Label15->SetBackColor(Navy);
    // Starts a quarter of the way down Label14, so FillItemList must already have set that label's
    // top and height.
    Twips::SetTop(Label15, Twips::Top(Label14) + Twips::Height(Label14) / 4);
    if (ShowBetaProfileTools) {
        Menus::SetVisible(this, "mnuParentHRProfileDocumentation", false);
        Menus::SetVisible(this, "mnuParentHRProfileDocumentationBeta", true);
        if (!IsSalesEdition)
            for (QRadioButton* option : Option1)
                option->setVisible(true);
    }
    Twips::Move(Frame3, 0, 0, Twips::Width(Frame3), 8745);
    // The leading '*' also serves as state: Label25_Click reads it to know that the explanation is
    // closed.
    Label25->SetCaption("*Score based on HR Business Impact Factor    (click to read more)");
    // These captions come after the edition layouts and so replace theirs for this item and
    // mnuExcelReportsParent. A caption does not bring back an item that a layout hid, such as
    // mnuShowValueConnector. The doubled && stands for one visible ampersand, as a single one
    // marks a shortcut letter.
    Menus::SetCaption(this, "mnuParentValueIllustrationsGeneric", "HR Value Illustrations  |");
    Menus::SetCaption(this, "mnuParentHRProfileDocumentationBeta", "Employment Profile Documentation  |");
    Menus::SetCaption(this, "mnuParentHRProfileDocumentation", "Employment Profile Documentation  |");
    Menus::SetCaption(this, "mnuParentTimeAndCostsMenu", "Time && Costs Wrkshts  |");
    Menus::SetCaption(this, "mnuShowValueConnector", "Solution Design  |");
    Menus::SetCaption(this, "mnuExcelReportsParent", "Custom Solution Pages (Excel)  |");
    Menus::SetVisible(this, "mnuCalculators", true);
    PlaceStepMarkers();  // the captions above moved the menus

    // Static, because RankingTaskList is handed its address and the object must still exist after
    // this method returns.
    static HomeRankingProgress progress;
    RankingTaskList::SetProgressDisplay(&progress);
}

// The item list over the pyramid: every name of rows 1-540, with ", "
// between them; its height follows its length.
void frmHome::FillItemList()
{
    std::string list;
    for (int row = 1; row <= 540; ++row) {
        const Variant& name = Qendraarray(row, 0);
        if (name == Variant())
            continue;
        if (!list.empty())
            list += ", ";
        list += name.toString();
    }
    Label14->SetCaption(list);
    // Each 176 characters count for 167 twips: 8800 characters give 50 x 167 = 8350. Dividing by
    // 176.0 keeps the fraction, and the QString counts UTF-16 units where the std::string would
    // count bytes.
    const double height = QString::fromStdString(list).size() / 176.0 * 167;
    Twips::SetHeight(Label14, height);
    // The list grows upward, its lower edge staying 100 twips above Label3. With Label3 at 9000
    // and a height of 8350 the top is 550.
    Twips::SetTop(Label14, Twips::Top(Label3) - height - 100);
}

// Joins the same rows as FillItemList, in the same order, with a bar between names; rows without a
// name add neither text nor bar.
std::string frmHome::PyramidFooter()
{
    std::string footer;
    for (int row = 1; row <= 540; ++row)
        if (Qendraarray(row, 0) != Variant())
            footer += (footer.empty() ? "" : " | ") + Qendraarray(row, 0).toString();
    return footer;
}

// The edition's pyramid, its footer listing the catalogue by vertical bars.
// Only the picture the edition shows is drawn (drawing both slowed the
// start); the other is drawn when the edition switch first shows it.
void frmHome::ApplyEditionPicture()
{
    FormImage* shown = Image1[IsSalesEdition ? 0 : 1];
    // A picture already drawn is kept, so its footer holds the names as they were at the first
    // drawing; later calls just swap visibility.
    if (shown->Picture().isNull()) {
        const std::string footer = PyramidFooter();
        shown->SetPicture(IsSalesEdition ? HomePictures::SalesPyramid(footer)
                                         : HomePictures::AssessmentPyramid(footer));
    }
    Image1[0]->SetVisible(IsSalesEdition);
    Image1[1]->SetVisible(!IsSalesEdition);
}

void frmHome::Form_Activate()
{
    // Counted again on each activation, so ticks changed while another window was in use reach the
    // label and the dashboard.
    ShowItemsChecked();
    UpdateDashboardHome();
    UpdateDashboardProfile();
}

void frmHome::ShowItemsChecked()
{
    // Starts from zero because the total outlives this call; without the reset each activation
    // would add the same ticks again.
    TotalItemsChecked = 0;
    for (int row = 1; row <= LastProfileRow; ++row)
        if (IsTicked(Qendraarray(row, 1)))
            ++TotalItemsChecked;
    Label8->SetCaption("( " + std::to_string(TotalItemsChecked) + " of " + std::to_string(TotalNoItems) +
                       " Items Currently Checked )");
}

void frmHome::Form_Unload(int& cancel)
{
    UnloadAndSave::UnloadMainWindow(cancel);
}

// ---------------------------------------------------------------------------
// Step panels.

void frmHome::SetPanel(int Index, bool open)
{
    // Keeps height, marker and picture of one panel in step. It does not lay out the panels, so
    // the caller runs LayOutStepPanels once all of them are set.
    Twips::SetHeight(Frame1[Index], open ? OpenHeight(Index) : ClosedHeight);
    Label6[Index]->SetCaption(open ? OpenMarker : ClosedMarker);
    Image3[Index]->SetVisible(open);
}

void frmHome::Label6_Click(int Index)
{
    // Works as an accordion: with panel 1 open, a click on 2 closes 1 and opens 2, and a second
    // click on 2 finds its height is no longer ClosedHeight and closes it.
    for (int i = 0; i < 4; ++i) {
        if (i == Index)
            SetPanel(i, Twips::Height(Frame1[i]) == ClosedHeight);
        else
            SetPanel(i, false);
    }
    LayOutStepPanels();
    Check1->SetValue(vbUnchecked);  // closes all four when it was ticked
}

void frmHome::Check1_Click()
{
    const bool open = Check1->Value() == vbChecked;
    for (int i = 0; i < 4; ++i) {
        Twips::SetHeight(Frame1[i], open ? OpenHeight(i) : ClosedHeight);
        Image3[i]->SetVisible(open);
    }
    LayOutStepPanels();
}

// ---------------------------------------------------------------------------
// Pointer feedback and the hidden tools gesture.

void frmHome::ResetPointerFeedback()
{
    for (FormImage* tier : {Image4, Image5, Image6})
        tier->SetVisible(false);
    Label14->SetVisible(false);
    Label15->SetVisible(false);
}

void frmHome::Form_MouseMove(int, int, double, double)
{
    // The pointer reaching the bare form means that it has left the links, so their highlight and
    // the hover pictures are undone here.
    for (FormLabel* link : {Label7, Label10, Label12})
        SetLinkLook(link, false);
    ResetPointerFeedback();
}

void frmHome::Image1_MouseMove(int)
{
    ResetPointerFeedback();
}

void frmHome::Label2_MouseMove(int Index)
{
    // Label2[0] to Label2[2] bring up Image6, Image5 and Image4, in that reversed order. In the
    // sales edition just the middle one reacts, and in the time-savings edition none does. Hiding
    // is left to ResetPointerFeedback.
    if (IsTimeSavingsEdition)
        return;
    if (Index == 0 && !IsSalesEdition)
        Image6->SetVisible(true);
    else if (Index == 1)
        Image5->SetVisible(true);
    else if (Index == 2 && !IsSalesEdition)
        Image4->SetVisible(true);
}

void frmHome::Label3_MouseMove()
{
    // Opens the item list above the label; it goes away again once the pointer moves onto the
    // list, the pyramid or the bare form.
    Label14->SetVisible(true);
    Label15->SetVisible(true);
}

void frmHome::Label14_MouseMove()
{
    Label14->SetVisible(false);
    Label15->SetVisible(false);
}

void frmHome::Label7_MouseMove()
{
    SetLinkLook(Label7, true);
}

void frmHome::Label10_MouseMove()
{
    SetLinkLook(Label10, true);
}

void frmHome::Label12_MouseMove()
{
    SetLinkLook(Label12, true);
}

void frmHome::Image1_MouseDown(int, int Button, int Shift, double, double)
{
    // The shift state must equal the sum of both masks, so Shift and Ctrl have to be held and Alt
    // must not be. A second such click hides the menu again.
    if (Button == Input::vbRightButton && Shift == Input::vbShiftMask + Input::vbCtrlMask) {
        Menus::SetVisible(this, "mnuDemoTools", !Menus::IsVisible(this, "mnuDemoTools"));
        PlaceStepMarkers();
    }
}

// ---------------------------------------------------------------------------
// Links.

void frmHome::Image7_Click()
{
    WebLinks::OpenFirmWebSite();
}

void frmHome::Label12_Click()
{
    WebLinks::OpenTrainingWebPage();
}

void frmHome::Label7_Click()
{
    try {
        // Qt does not support exceptions leaving its event handling, so they must end in this
        // method.
        frmSurvey::instance().PrintInstructions();
    } catch (const std::exception&) {
        // the printout reports its own failures; the window carries on
    }
}

void frmHome::Label10_Click()
{
    const std::string folder = ProgramFolder();
    if (QClipboard* clipboard = QApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(QString::fromStdString(folder));
    }
    const std::string program = ProductCode == "Velquor" ? "Korvex" : ProductCode;
    Dialogs::MsgBox("Location of current application running and Folder in which data and reports will be saved:\n\n" +
                        folder + "\n\n(This pathname has been copied to the clipboard, for your convenience.)",
                    Dialogs::vbOKOnly + Dialogs::vbInformation,
                    "Current " + program + ".exe application and reports folder");
}

// ---------------------------------------------------------------------------
// The dashboard.

void frmHome::UpdateDashboardHome()
{
    Dashboard::UpdateScoreBars(DashboardView());
}

void frmHome::UpdateDashboardProfile()
{
    Dashboard::UpdateProfile(DashboardView());
}

void frmHome::JustUpdateTime()
{
    Dashboard::UpdateYearlyHours();
}

void frmHome::Option1_Click(int Index)
{
    // Index 1 opens the dashboard, and any other index restores the pyramid. The controls hidden
    // here come back below, apart from Image4 to Image6, which stay hidden until the pointer calls
    // for them.
    if (Index == 1) {
        for (QWidget* control : std::initializer_list<QWidget*>{Image1[0], Image1[1], Label2[0], Label2[1], Label2[2],
                                                                Image4, Image5, Image6, Label3, Label4, Image7})
            control->setVisible(false);
        // Both updates run before Frame3 appears, so the panel does not open with old figures.
        UpdateDashboardHome();
        UpdateDashboardProfile();
        Frame3->SetVisible(true);
        Label7->SetVisible(false);
        Check1->setVisible(false);
        return;
    }
    // Brings back one of the two pyramids, not both, and draws it first if it has not been needed
    // so far.
    ApplyEditionPicture();
    Label2[0]->SetVisible(!IsSalesEdition);
    Label2[1]->SetVisible(true);
    Label2[2]->SetVisible(!IsSalesEdition);
    for (QWidget* control : std::initializer_list<QWidget*>{Label3, Label4, Image7})
        control->setVisible(true);
    Frame3->SetVisible(false);
    Label7->SetVisible(true);
    Check1->setVisible(true);
}

void frmHome::Label25_Click()
{
    // The first character is the switch: '*' means closed. The explanation must therefore not
    // begin with '*', or a further click would not close it. Emptiness is tested before [0] is
    // read.
    if (!Label25->Caption().empty() && Label25->Caption()[0] == '*') {
        Label25->SetCaption(Dashboard::ScoreExplanation("\"") + "          (click here to close)  ");
    } else {
        Label25->SetCaption("*Score base on HR Business Impact Factor    (click to read more)");
    }
}

void frmHome::Label20_Click()
{
    frmPictures& page = frmPictures::instance();
    std::string reason;
    // The page is unloaded after printing and not before, since PrintForm works on that form. On
    // false the user is pointed to the Excel route.
    if (Printing::PrintForm(page, reason)) {
        frmPictures::unload();
        return;
    }
    Dialogs::MsgBox("There appears to be a connection problem to this computer's default printer.\r\rYou can create "
                    "this dashboard in Excel (editable) under the 'Custom Business Value Solutions' menu button "
                    "instead.",
                    Dialogs::vbOKOnly + Dialogs::vbExclamation, ProductCode);
}
