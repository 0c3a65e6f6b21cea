// The survey form's menus and their commands: exits, the home screen, the
// profile documentation tools (client name, clearing, samples), the
// worksheets, help and settings, the hidden tools menu and its gesture.
#include "survey/frmSurvey.h"

#include "core/ClientDataFile.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "core/WebLinks.h"
#include "exchange/SurveyWorkbook.h"
#include "exchange/SurveyWorkbookImport.h"
#include "home/AboutBox.h"
#include "home/CreateAllRunner.h"
#include "home/CreateFolder.h"
#include "home/Instructions.h"
#include "home/UnloadAndSave.h"
#include "home/frmHelp.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/forms/InputCodes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "reports/illustration/ValueIllustrations.h"
#include "reports/sheets/OfferingLists.h"
#include "reports/sheets/TaskSheets.h"
#include "timeestimate/HRCostsWorksheet.h"
#include "timeestimate/HRTimeWorksheet.h"
#include "timeestimate/frmTimeWksht.h"
#include "tools/HiddenTools.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace {

using PublicVariables::Qendraarray;

// A menu item and the command it runs.
QAction* Item(QMenu* menu, const char* name, const char* caption, std::function<void()> command)
{
    // Menus::AddItem hands back the action, and Item passes it on so BuildMenus can add what only
    // some items need: the F1 key on mnuHelp, the tick on mnuAutoSaveExcelReports. Most callers
    // ignore the result.
    QAction* action = Menus::AddItem(menu, name, caption);
    Menus::OnClick(action, std::move(command));
    return action;
}

// A submenu and what runs when it opens.
QMenu* Submenu(QMenu* menu, const char* name, const char* caption, std::function<void()> opened)
{
    QMenu* sub = Menus::AddSubmenu(menu, name, caption);
    // The handler is tied to the opening of the submenu, not to a click on one of its items.
    // Submenus that need nothing on opening are made with Menus::AddSubmenu directly.
    Menus::OnOpen(sub, std::move(opened));
    return sub;
}

// The counterpart of Submenu for the menu bar itself. The opening handler matters most for
// mnuHRprofileDocumentation, whose procedure shows a one-time prompt before the user picks an
// item; the other handlers passed here that this class defines inline are empty.
QMenu* BarMenu(QMenuBar* bar, const char* name, const char* caption, std::function<void()> opened)
{
    QMenu* menu = Menus::AddMenu(bar, name, caption);
    Menus::OnOpen(menu, std::move(opened));
    return menu;
}

}  // namespace

// Builds the bar from left to right in the order of the calls, so moving a block moves its menu.
// The names given here are also keys: later commands find an item by form and name to change its
// caption, tick or visibility, so a renamed item must be renamed in those calls too. Each command
// is a lambda that calls the event procedure of the same name on this form.
void frmSurvey::BuildMenus()
{
    QMenuBar* bar = MenuBar();

    QMenu* file = BarMenu(bar, "mnuFile", "File...", [this] { mnuFile_Click(); });
    Item(file, "mnuExitAndSave", "Exit / Save Changes", [this] { mnuExitAndSave_Click(); });
    Item(file, "mnuExitWithoutSave", "Exit / Don't Save Changes", [this] { mnuExitWithoutSave_Click(); });
    Menus::AddSeparator(file, "mnuSepBar1");
    Item(file, "mnuCreateNewProspectFolder", "Create New Client Folder/Files",
         [this] { mnuCreateNewProspectFolder_Click(); });

    // This entry sits on the bar itself and has no list to open, so its command hangs on the
    // click, as for Instructions further right.
    Menus::OnClick(Menus::AddCommand(bar, "mnuGoToMainScreen", "Go To Home Screen"),
                   [this] { mnuGoToMainScreen_Click(); });

    QMenu* tools = BarMenu(bar, "mnuHRprofileDocumentation", "Profile Documentation Tools...",
                           [this] { mnuHRprofileDocumentation_Click(); });
    Item(tools, "mnuEditClientProfile", "Edit Client Profile", [this] { mnuEditClientProfile_Click(); });
    QMenu* surveys =
        Submenu(tools, "mnuCreateExcelSurvey", "Create Survey Forms (Excel)", [this] { mnuCreateExcelSurvey_Click(); });
    Item(surveys, "mnuCreateCleanSurvey", "Clean", [this] { mnuCreateCleanSurvey_Click(); });
    Item(surveys, "mnuCreateCompletedSurvey", "With Existing Checks and Notes",
         [this] { mnuCreateCompletedSurvey_Click(); });
    Item(tools, "mnuTimeQuestionsPage", "Create Time Profile Questions Page", [this] { mnuTimeQuestionsPage_Click(); });
    Menus::AddSeparator(tools, "mnuSepBar2");
    QMenu* clear = Submenu(tools, "mnuClearCheckmarks", "Clear Survey...", [this] { mnuClearCheckmarks_Click(); });
    Item(clear, "mnuClearThisSection", "Clear This Section", [this] { mnuClearThisSection_Click(); });
    Item(clear, "mnuClearAll", "Clear All", [this] { mnuClearAll_Click(); });
    Menus::AddSeparator(tools, "mnuSepBar3");
    Item(tools, "mnuClientsName", "Enter Client's Company Name", [this] { mnuClientsName_Click(); });
    Item(tools, "mnuImportExcelSurvey", "Import Completed Excel Survey", [this] { mnuImportExcelSurvey_Click(); });
    Menus::AddSeparator(tools, "mnuSepBar6");
    QMenu* samples = Menus::AddSubmenu(tools, "mnuFillSample", "Fill Sample Profile");
    Item(samples, "mnuFillSample20ee", "Small 20 Employee Example", [this] { mnuFillSample20ee_Click(); });
    Item(samples, "mnuFillSample100ee", "Larger 100 Employee Example", [this] { mnuFillSample100ee_Click(); });
    Item(tools, "mnuFillSampleTimeOnlyProfile", "Fill Sample (Time-Only) Profile",
         [this] { mnuFillSampleTimeOnlyProfile_Click(); });

    QMenu* illustrations = Menus::AddMenu(bar, "mnuParentValueIllustrationsGeneric", "HR Value Illustrations (Generic)");
    Item(illustrations, "mnuWhatWeDoFunctionally", "What We Do - Functions / Tactics (Excel)",
         [this] { mnuWhatWeDoFunctionally_Click(); });
    Item(illustrations, "mnuWhatWeDoStrategically", "What We Do - Strategic Impact (1 page portrait Excel)",
         [this] { mnuWhatWeDoStrategically_Click(); });
    Item(illustrations, "mnuWhatWeDoStrategicallyLandscape2page",
         "What We Do - Strategic Impact (2 page landscape Excel)",
         [this] { mnuWhatWeDoStrategicallyLandscape2page_Click(); });

    // The doubled ampersand shows as a single one; alone, it would mark the next character as the
    // menu's access key.
    QMenu* worksheets = BarMenu(bar, "mnuTimeAndCostsParentMenu", "Quantify: Time && Costs Wrkshts (Excel)",
                                [this] { mnuTimeAndCostsParentMenu_Click(); });
    Item(worksheets, "mnuHRtimeWrksht", "HR Time Worksheet", [this] { mnuHRtimeWrksht_Click(); });
    Item(worksheets, "mnuHRcostsWrksht", "HR Costs Worksheet", [this] { mnuHRcostsWrksht_Click(); });

    // The report menus are built elsewhere, but the call stands here to place them between the
    // worksheets and Instructions.
    BuildReportMenus(bar);

    Menus::OnClick(Menus::AddCommand(bar, "mnuSurveyInstructions", "Instructions"),
                   [this] { mnuSurveyInstructions_Click(); });

    QMenu* help = BarMenu(bar, "mnuHelpParent", "Help", [this] { mnuHelpParent_Click(); });
    Item(help, "mnuHelp", "Olvenna Help", [this] { mnuHelp_Click(); })->setShortcut(QKeySequence(Qt::Key_F1));
    Item(help, "mnuPrintStartUpInstructions", "Print Startup Instructions (on default printer)",
         [this] { mnuPrintStartUpInstructions_Click(); });
    Item(help, "mnuShowInstructionPrompts", "Reset (show) Instruction Prompts",
         [this] { mnuShowInstructionPrompts_Click(); });
    QAction* autoSave = Item(help, "mnuAutoSaveExcelReports", "Auto Save Excel Report Files",
                             [this] { mnuAutoSaveExcelReports_Click(); });
    // The action must be checkable before it can carry a tick, so this comes ahead of setChecked.
    // mnuAutoSaveExcelReports_Click works out the new setting from this tick, so the tick has to
    // agree with PublicVariables::AutoSaveExcelFiles.
    autoSave->setCheckable(true);
    autoSave->setChecked(true);
    QMenu* userTools = Menus::AddSubmenu(help, "mnuUserTools", "User Tools");
    Item(userTools, "mnuCreateAllReports", "Create ALL 16 'Sales Sheets', 'Worksheets', 'Proposoal Sheets' (Excel)",
         [this] { mnuCreateAllReports_Click(); });
    Item(help, "mnuAbout", "About", [this] { mnuAbout_Click(); });

    QMenu* demo = BarMenu(bar, "mnuZellansTools", "Demo Tools", [this] { mnuZellansTools_Click(); });
    Item(demo, "mnuValuePicLowerHalfConsolidated", "Value Pic - Lower Half - Consolidated",
         [this] { mnuValuePicLowerHalfConsolidated_Click(); });
    Item(demo, "mnuValuePicLowerHalfAligned", "Value Pic - Lower Half - Aligned",
         [this] { mnuValuePicLowerHalfAligned_Click(); });
    Item(demo, "mnuHRvalueMatrix", "HR Value Matrix (Excel)", [this] { mnuHRvalueMatrix_Click(); });
    // A second way to the two sample fills. The items need names of their own, since names
    // identify menu items on this form, but their procedures pass FillSample the same values as
    // the ones under the documentation tools.
    QMenu* demoSamples = Menus::AddSubmenu(demo, "mnuFillSampleUnderTools", "Fill Sample");
    Item(demoSamples, "mnuFillSample20EmployeesUnderTools", "Small 20 Employee Example",
         [this] { mnuFillSample20EmployeesUnderTools_Click(); });
    Item(demoSamples, "mnuFillSample100EmployeesUnderTools", "Larger 100 Employee Example",
         [this] { mnuFillSample100EmployeesUnderTools_Click(); });

    // Hidden in the form's design.
    for (const char* name : {"mnuEditClientProfile", "mnuParentValueIllustrationsGeneric", "mnuTimeAndCostsParentMenu",
                             "mnuHelpParent"})
        Menus::SetVisible(this, name, false);
}

// ---- Leaving the survey.

void frmSurvey::Form_Unload(int& cancel)
{
    // The flag is passed on by reference, so if the shared unload routine sets it, that answer
    // reaches whoever raised the unload event.
    UnloadAndSave::UnloadMainWindow(cancel);
}

void frmSurvey::mnuExitAndSave_Click()
{
    UnloadAndSave::ExitAndSave();
}

void frmSurvey::mnuExitWithoutSave_Click()
{
    UnloadAndSave::ExitWithoutSaving();
}

void frmSurvey::mnuGoToMainScreen_Click()
{
    // The home form comes up before this one goes, so there is no moment without a window. The
    // survey is hidden and not unloaded, so its controls and the selected page are still there
    // when it is shown again.
    frmHome::instance().Show();
    Hide();
}

// ---- Profile documentation tools.

void frmSurvey::mnuHRprofileDocumentation_Click()
{
    // This runs at each opening of the menu, and the form's own flag decides whether the
    // instructions appear. The flag is cleared below, so they show once and then stay away until
    // mnuShowInstructionPrompts_Click sets it again.
    if (!DocumentProfilePrompt)
        return;
    Instructions::ShowInstructions(5);
    DocumentProfilePrompt = false;
    // The form's copy silences the prompt for the rest of this run; the stored preference carries
    // the choice to later runs. Changing one without the other would make the two disagree.
    Preferences::Write(Preferences::Key::DocumentProfilePrompt, false);
}

void frmSurvey::mnuClientsName_Click()
{
    using namespace PublicVariables;
    // One command with two directions, chosen by cell (0, 6) of Qendraarray: empty means ask for a
    // name, filled means clear the present one without asking. The name is held both in that cell
    // and in ProspectName, and the same item exists on the home form, so both copies and both
    // forms have to change together.
    frmHome& home = frmHome::instance();
    if (Qendraarray(0, 6) == Variant()) {
        ProspectName = Dialogs::InputBox("Client's Company Name?", ProductLongName, "None Entered");
        // The client data file cannot hold every character, and a control
        // character breaks the workbooks' texts: a name with one is refused,
        // naming it, and asked for again.
        for (std::string refused; !(refused = ClientDataFile::FirstCharacterRefusedInName(ProspectName)).empty();) {
            // The double quote gets its own wording because it is the likeliest refusal and easy
            // to explain; other characters are named by RefusedInNameMessage.
            Dialogs::MsgBox(refused == "\"" ? std::string("Quotation marks cannot be used in the client's name.  "
                                                          "Please retype the name without any quotes.")
                                            : ClientDataFile::RefusedInNameMessage(refused),
                            Dialogs::vbOKOnly + Dialogs::vbExclamation, ProductLongName);
            // The new box starts from the typed name after WithoutCharactersRefusedInName, so the
            // user need not retype it. The result goes through the loop's test again, so an edited
            // answer gets no exemption.
            ProspectName = Dialogs::InputBox("Client's Company Name?", ProductLongName,
                                             ClientDataFile::WithoutCharactersRefusedInName(ProspectName));
        }
        // An empty answer and the untouched suggestion both count as no name. The item captions
        // are left alone here, and since the cell stays empty the next click asks again.
        if (ProspectName.empty() || ProspectName == "None Entered") {
            // Accepting the suggestion is no name either: nothing would show
            // "None Entered" as the client.
            ProspectName.clear();
            Qendraarray(0, 6) = Variant();
        } else {
            // From here on the filled cell makes the next click a clearing one, which is why the
            // item's caption changes on both forms.
            Qendraarray(0, 6) = Variant(ProspectName);
            Menus::SetCaption(this, "mnuClientsName", "Clear Client's Name");
            Menus::SetCaption(&home, "mnuClientsName", "Clear Client's Name");
        }
    } else {
        Menus::SetCaption(this, "mnuClientsName", "Enter Client's Name");
        Menus::SetCaption(&home, "mnuClientsName", "Enter Client's Name");
        ProspectName.clear();
        Qendraarray(0, 6) = Variant();
    }
    // WindowCaption reads ProspectName, so it is called only after either branch has settled the
    // name; earlier, the title bars would show the previous client.
    SetCaption(WindowCaption());
    home.SetCaption(WindowCaption());
}

void frmSurvey::mnuClearAll_Click()
{
    // Starts at row 1 and column 1 on purpose: row 0 holds the client's name in column 6, and
    // column 0 of the profile rows is not an answer. Clearing everything therefore keeps the
    // client.
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row) {
        for (int column = 1; column <= 6; ++column)
            Qendraarray(row, column) = Variant();
        // The ranked list is a separate array, so its column 6 has to be emptied as well; its
        // other columns stay as they are.
        RankingTaskList::QendraarrayRanked(row, 6) = Variant();
    }
    // Emptying the arrays does not by itself change the grid. Selecting the first page displays it
    // anew from the cleared profile.
    ShowPage(0);
}

void frmSurvey::mnuClearThisSection_Click()
{
    // Pages count from 0 and profile rows from 1, with 25 rows to a page. With page 2 selected the
    // loop runs from 2 * 25 + 1 = 51 to 2 * 25 + 25 = 75; page 0 covers rows 1 to 25.
    const int p = Page();
    if (p < 0)
        return;  // no page on screen, nothing to clear
    for (int row = p * 25 + 1; row <= p * 25 + 25; ++row)
        for (int column = 1; column <= 6; ++column)
            Qendraarray(row, column) = Variant();
    // Shows the same page again so that its cells match the emptied rows, and the user stays where
    // they were.
    ShowPage(p);
}

// The survey stays open behind the time-factor form.
void frmSurvey::mnuEditClientProfile_Click()
{
    frmTimeWksht::instance().Show();
}

void frmSurvey::mnuCreateCleanSurvey_Click()
{
    SurveyWorkbook::CreateCleanSurvey();
}

void frmSurvey::mnuCreateCompletedSurvey_Click()
{
    SurveyWorkbook::CreateCompletedSurvey();
}

void frmSurvey::mnuImportExcelSurvey_Click()
{
    SurveyWorkbookImport::ImportExcelSurvey();
}

void frmSurvey::mnuTimeQuestionsPage_Click()
{
    frmHome::instance().mnuTimeProfileQuestionsPage_Click();
}

void frmSurvey::mnuCreateNewProspectFolder_Click()
{
    CreateFolder::CreateNewProspectFolder();
}

void frmSurvey::mnuFillSample20ee_Click()
{
    FillSample(Variant("Little"));
}

void frmSurvey::mnuFillSample100ee_Click()
{
    FillSample(Variant("Big"));
}

void frmSurvey::mnuFillSample20EmployeesUnderTools_Click()
{
    FillSample(Variant("Little"));
}

void frmSurvey::mnuFillSample100EmployeesUnderTools_Click()
{
    FillSample(Variant("Big"));
}

// ---- Worksheets.

void frmSurvey::mnuHRtimeWrksht_Click()
{
    HRTimeWorksheet::Create();
}

void frmSurvey::mnuHRcostsWrksht_Click()
{
    HRCostsWorksheet::Create();
}

// ---- Task sheets.

void frmSurvey::mnuCurrentStuff_Click()
{
    // The TaskSheets qualifier is essential here and in the next three procedures: they share
    // their names with the functions they call, so an unqualified call would find the member
    // itself and recurse without end. The offering lists below follow the same pattern.
    TaskSheets::mnuCurrentStuff_Click();
}

void frmSurvey::mnuNewStuff_Click()
{
    TaskSheets::mnuNewStuff_Click();
}

void frmSurvey::mnuCurrentAndNewStuff_Click()
{
    TaskSheets::mnuCurrentAndNewStuff_Click();
}

void frmSurvey::mnuCurrentAndNewStuff_Click2()
{
    TaskSheets::mnuCurrentAndNewStuff_Click2();
}

// ---- Offering lists.

void frmSurvey::mnuWhatWeDoFunctionally_Click()
{
    OfferingLists::mnuWhatWeDoFunctionally_Click();
}

void frmSurvey::mnuWhatWeDoStrategically_Click()
{
    OfferingLists::mnuWhatWeDoStrategically_Click();
}

void frmSurvey::mnuWhatWeDoStrategicallyLandscape2page_Click()
{
    // The landscape entry goes through the same procedure as the portrait one, and this global
    // flag is all that tells the two requests apart. It has to be set before the call.
    PublicVariables::Landscape2page = true;
    mnuWhatWeDoStrategically_Click();
}

// ---- Help and settings.

void frmSurvey::mnuSurveyInstructions_Click()
{
    Instructions::ShowInstructions(9);
}

// Shown modeless, its top edge 700 twips below the screen's.
void frmSurvey::mnuHelp_Click()
{
    frmHelp& help = frmHelp::instance();
    help.Show();
    // A twip is 1/1440 inch, so 700 twips is a little under half an inch, or about 47 pixels at 96
    // dots per inch.
    Twips::SetTop(&help, 700);
}

void frmSurvey::mnuPrintStartUpInstructions_Click()
{
    // No message is needed here, since PrintInstructions reports the outcome itself.
    PrintInstructions();
}

void frmSurvey::mnuCreateAllReports_Click()
{
    CreateAllRunner::Run();
}

void frmSurvey::mnuAbout_Click()
{
    AboutBox::Show();
}

void frmSurvey::mnuShowInstructionPrompts_Click()
{
    using namespace Preferences;
    // Gathers the names of the preferences that could not be stored, so that one message can list
    // them together.
    std::vector<std::string> notKept;
    // A failed write is noted but does not stop the rest: every preference below is still
    // attempted.
    const auto write = [&notKept](const BooleanKey& key, bool value) {
        if (!WriteKept(key, value))
            notKept.push_back(key.name);
    };
    write(Key::ShowInstructions, true);
    write(Key::ShowWhatToDoNext, true);
    // The reset value depends on the sense of the key. The prompts' own switches go to true, while
    // this one and ClickedHRPyramidList go back to false.
    write(Key::CheckedForAutoSave, false);
    write(Key::DocumentProfilePrompt, true);
    // mnuHRprofileDocumentation_Click tests the form's copy and not the stored value, so without
    // this line the prompt would not return in the present run.
    DocumentProfilePrompt = true;
    write(Key::ClickedHRPyramidList, false);
    // The running program has its own copy of this setting as well, which has to follow the stored
    // one.
    PublicVariables::ClickedHRPyramidList = false;
    // By now the copies in memory are reset, even if storing failed. The return keeps the success
    // message below from being shown along with the list of failures.
    if (!notKept.empty()) {
        ShowNotKept(notKept);
        return;
    }
    Dialogs::MsgBox("Instruction prompts will now show again upon opening the " + PublicVariables::ProductLongName +
                        " and when the end of the Service Category list is selected.",
                    Dialogs::vbOKOnly + Dialogs::vbInformation, "Instruction Prompts");
}

// The survey form's item says which way the switch goes; the home form's
// item always shows the same.
void frmSurvey::mnuAutoSaveExcelReports_Click()
{
    const bool on = !Menus::IsChecked(this, "mnuAutoSaveExcelReports");
    // The setting is changed in memory first and whatever happens to the preference, so a failed
    // write still leaves the new choice in force for this run.
    PublicVariables::AutoSaveExcelFiles = on;
    const bool kept = Preferences::WriteKept(Preferences::Key::AutoSaveExcelFiles, on);
    Menus::SetChecked(this, "mnuAutoSaveExcelReports", on);
    // Both forms carry this item under the same name. Setting only one tick would let the two
    // menus show different states.
    Menus::SetChecked(&frmHome::instance(), "mnuAutoSaveExcelReports", on);
    // Exactly one message appears. A failed write takes precedence over the on and off texts,
    // since the user has to know that the choice may not last.
    if (!kept)
        Preferences::ShowNotKept({Preferences::Key::AutoSaveExcelFiles.name});
    else if (on)
        Dialogs::MsgBox("The reports you generate in Excel will now be automatically saved with report-appropriate "
                        "names in the same folder in which this program resides.",
                        Dialogs::vbOKOnly + Dialogs::vbInformation, "Auto File Name/Save Is On");
    else
        Dialogs::MsgBox("The reports you generate in Excel must now be saved manually.",
                        Dialogs::vbOKOnly + Dialogs::vbInformation, "Auto File Name/Save Is Off");
}

// ---- The hidden tools menu.

void frmSurvey::Image1_MouseDown(int Button, int Shift, double, double)
{
    // The comparison is for equality, so Shift and Ctrl must be down and nothing else: holding Alt
    // too changes the sum and the gesture is ignored. The menu's present visibility is inverted,
    // so repeating the gesture takes it away again.
    if (Button == Input::vbRightButton && Shift == Input::vbShiftMask + Input::vbCtrlMask)
        Menus::SetVisible(this, "mnuZellansTools", !Menus::IsVisible(this, "mnuZellansTools"));
}

void frmSurvey::Image2_Click()
{
    WebLinks::OpenFirmWebSite();
}

void frmSurvey::mnuValuePicLowerHalfConsolidated_Click()
{
    HiddenTools::ValuePicLowerHalfConsolidated();
}

void frmSurvey::mnuValuePicLowerHalfAligned_Click()
{
    HiddenTools::ValuePicLowerHalfAligned();
}

void frmSurvey::mnuHRvalueMatrix_Click()
{
    ValueIllustrations::CreateHRValueMatrix();
}
