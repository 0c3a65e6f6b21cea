#include "survey/frmSurvey.h"

#include "core/ClientDataFile.h"
#include "core/LoadArrayOfServices.h"
#include "core/LogoFiles.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "core/UnloadAndSave.h"
#include "core/zTestModuleForStuff.h"
#include "home/frmHome.h"
#include "platform/Settings.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <exception>

namespace {

// Runs one step of the load that may fail on its own: a failing step is
// skipped and the load goes on.
template <class Step>
void SkippingFailure(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// A preference of the survey form: the stored text as a Boolean, with the
// default true; a text that is no Boolean leaves the flag as it was.
void ReadBooleanPreference(const char* key, bool& flag)
{
    const std::string text = Settings::GetSetting(Preferences::Application, Preferences::Section, key, "True");
    if (const auto value = Preferences::ParseBoolean(text))
        flag = *value;
}

void SetButtonColor(QPushButton* button, long color)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, Colors::ToQColor(color));
    button->setPalette(palette);
}

FormLabel* AddLabel(QWidget* parent, const char* name, double left, double top, double width, double height,
                    const QFont& font)
{
    auto* label = new FormLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->SetBackStyle(FormControl::Transparent);
    Twips::Move(label, left, top, width, height);
    return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, double left)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(MakeFont("MS Sans Serif", 8.25));
    Twips::Move(button, left, 1755, 1305, 255);
    return button;
}

}  // namespace

frmSurvey::frmSurvey()
{
    SetClientSize(15795, 10395);
    BuildControls();
    BuildGrid();
    BuildMenus();
}

void frmSurvey::BuildControls()
{
    QWidget* area = client();
    Label31 = AddLabel(area, "Label31", 5175, 495, 4530, 510, MakeFont("Arial", 6.75));
    Label31->SetAlignment(FormLabel::Center);
    Label3 = AddLabel(area, "Label3", 5445, 820, 4155, 870, MakeFont("Arial", 18, true));
    Label3->SetAlignment(FormLabel::Center);
    Label3->SetWordWrap(true);
    Label1 = AddLabel(area, "Label1", 125, 3075, 4815, 1095, MakeFont("Arial", 12.75, true));
    Label2 = AddLabel(area, "Label2", 90, 4215, 4815, 840, MakeFont("Calibri", 8.25));

    btnBack = AddButton(area, "btnBack", "<< Previous", 5940);
    btnNext = AddButton(area, "btnNext", "Next >>", 7440);

    Image1 = new FormImage(area);
    Image1->setObjectName("Image1");
    Twips::Move(Image1, 9740, -30, 6000, 2100);
    Image2 = new FormImage(area);
    Image2->setObjectName("Image2");
    Twips::Move(Image2, 135, 135, 3000, 1875);

    List1 = new QListWidget(area);
    List1->setObjectName("List1");
    List1->setFont(MakeFont("Arial", 12, true));
    Twips::Move(List1, 120, 4850, 4815, 300);
    // Code that selects an entry raises the click as the user's choice does.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
}

void frmSurvey::BuildGrid()
{
    static constexpr double lefts[7] = {5280, 9720, 10185, 10650, 11115, 11580, 12045};
    static constexpr double widths[7] = {4450, 480, 480, 480, 480, 480, 3690};
    for (int r = 1; r <= 25; ++r) {
        const double top = r == 1 ? 2055 : 2390 + 330 * (r - 2);
        GridRow& row = TextRow(r);
        for (int i = 0; i <= 6; ++i) {
            auto* cell = new QLineEdit(client());
            cell->setObjectName(QString("Text%1(%2)").arg(r).arg(i));
            cell->setReadOnly(i == 0);
            Twips::Move(cell, lefts[i], top, widths[i], 345);
            row[static_cast<std::size_t>(i)] = cell;
        }
    }
}

void frmSurvey::BuildMenus()
{
    QMenuBar* bar = MenuBar();
    QMenu* file = Menus::AddMenu(bar, "mnuFile", "File...");
    Menus::OnClick(Menus::AddItem(file, "mnuExitAndSave", "Exit / Save Changes"), [this] { mnuExitAndSave_Click(); });
    Menus::OnClick(Menus::AddItem(file, "mnuExitWithoutSave", "Exit / Don't Save Changes"),
                   [this] { mnuExitWithoutSave_Click(); });
    Menus::AddSeparator(file, "mnuSepBar1");
    Menus::AddItem(file, "mnuCreateNewProspectFolder", "Create New Client Folder/Files");

    Menus::AddCommand(bar, "mnuGoToMainScreen", "Go To Home Screen");

    QMenu* documentation = Menus::AddMenu(bar, "mnuHRprofileDocumentation", "Profile Documentation Tools...");
    Menus::AddItem(documentation, "mnuEditClientProfile", "Edit Client Profile");
    Menus::AddItem(documentation, "mnuClientsName", "Enter Client's Company Name");

    Menus::AddMenu(bar, "mnuParentValueIllustrationsGeneric", "HR Value Illustrations (Generic)");
    Menus::AddCommand(bar, "mnuSurveyInstructions", "Instructions");

    QMenu* help = Menus::AddMenu(bar, "mnuHelpParent", "Help");
    QAction* autoSave = Menus::AddItem(help, "mnuAutoSaveExcelReports", "Auto Save Excel Report Files");
    autoSave->setCheckable(true);
    autoSave->setChecked(true);

    Menus::AddMenu(bar, "mnuZellansTools", "Demo Tools");

    // Hidden in the form's design.
    for (const char* name : {"mnuEditClientProfile", "mnuParentValueIllustrationsGeneric", "mnuHelpParent"})
        Menus::SetVisible(this, name, false);
}

frmSurvey::GridRow& frmSurvey::TextRow(int r)
{
    static constexpr GridRow frmSurvey::*rows[25] = {
        &frmSurvey::Text1,  &frmSurvey::Text2,  &frmSurvey::Text3,  &frmSurvey::Text4,  &frmSurvey::Text5,
        &frmSurvey::Text6,  &frmSurvey::Text7,  &frmSurvey::Text8,  &frmSurvey::Text9,  &frmSurvey::Text10,
        &frmSurvey::Text11, &frmSurvey::Text12, &frmSurvey::Text13, &frmSurvey::Text14, &frmSurvey::Text15,
        &frmSurvey::Text16, &frmSurvey::Text17, &frmSurvey::Text18, &frmSurvey::Text19, &frmSurvey::Text20,
        &frmSurvey::Text21, &frmSurvey::Text22, &frmSurvey::Text23, &frmSurvey::Text24, &frmSurvey::Text25,
    };
    return this->*rows[r - 1];
}

std::vector<std::string> frmSurvey::SectionEntries() const
{
    std::vector<std::string> entries;
    for (int i = 0; i < List1->count(); ++i)
        entries.push_back(List1->item(i)->text().toStdString());
    return entries;
}

void frmSurvey::AddSectionEntries()
{
    static const char* const continued = "           (continued...)";
    static const char* const lifecycle[] = {
        "  1) Recruiting",
        "  2) Hiring",
        "  3) Compensation",
        "  4) Employee Benefits",
        continued,
        "  5) Payroll / Tax Administration",
        "  6) Performance Management",
        "  7) Workplace Liability Management",
        "  8) Workplace Safety / Workers Comp",
        "  9) \"Other\" Employment Compliance",
        "10) Record Keeping / HRIS Technology",
        "11) Separation",
    };
    static const char* const sales[] = {
        "   1) Human Resources", continued, continued, continued, continued,
        "   2) Benefits Management", continued, "   3) Workers Comp / Safety", "   4) Payroll and Tax Administration",
    };
    if (PublicVariables::NumberOfBuckets == 11)
        for (const char* entry : lifecycle)
            List1->addItem(QString::fromUtf8(entry));
    else if (PublicVariables::NumberOfBuckets == 4)
        for (const char* entry : sales)
            List1->addItem(QString::fromUtf8(entry));
}

void frmSurvey::ShowItemCount()
{
    using namespace PublicVariables;
    const std::string items = std::to_string(TotalNoItems);
    const std::string areas = std::to_string(NumberOfKeyAreas);
    Label1->SetCaption(NumberOfBuckets == 11
                           ? items + " HR Tasks, Products, and Services in " + areas +
                                 " Key Areas of the Employee Lifecycle:"
                           : items + " Employment Tasks, Products, and Services in " + areas +
                                 " Key Areas of the HRO offering:");
}

void frmSurvey::SetCaptionForClient()
{
    using namespace PublicVariables;
    std::string caption = ProductLongName + "     Licensed To: " + PEOnameFormal;
    const Variant& name = Qendraarray(0, 6);
    if (name != Variant()) {
        ProspectName = name.toString();
        Menus::SetCaption(this, "mnuClientsName", "Clear Client's Name");
        if (!ProspectName.empty())
            caption += "            Profile for:   " + ProspectName;
    }
    SetCaption(caption);
}

void frmSurvey::SetTabOrder()
{
    QWidget* previous = btnBack;
    setTabOrder(List1, btnNext);
    setTabOrder(btnNext, btnBack);
    for (int r = 1; r <= 25; ++r)
        for (int i = 1; i <= 6; ++i) {
            QWidget* cell = TextRow(r)[static_cast<std::size_t>(i)];
            setTabOrder(previous, cell);
            previous = cell;
        }
}

void frmSurvey::FillTimeArrayWithZeros()
{
    LoadArrayOfServices::FillTimeArrayWithZeros();
}

// The program's loader. Until the client data file is opened a failure ends
// the load silently; once the file has been read each failing step is
// skipped; the reading itself reports a file it cannot use.
void frmSurvey::Form_Load()
{
    using namespace PublicVariables;
    bool cleanStart = false;
    try {
        if (FeeExtraOrAffiliate == "FE")
            Label31->SetCaption("(Asterisk (*) indicates a Fee-Extra service or product.)");
        else
            Label31->SetCaption("(Asterisk (*) indicates an affiliate provided/facilitated\rservice or product.)");
        AddSectionEntries();
        NumberOfKeyAreas = static_cast<int16_t>(List1->count() - NumberOfContinueds);
        Twips::SetHeight(List1, List1->count() * 300);
        Label2->SetCaption("(Select a listed service area below to view services, products, and functions that "
                           "INITIALLY fall under that selection, or use the scroll buttons above the list to the "
                           "right.)");
        Qendraarray(0, 0) = Variant(ProductLongName);
        LoadArrayOfServices::LoadServiceNamesAndStrategyFlags();
        LoadArrayOfServices::LoadProviderRolesAndPLFlags();
        LoadArrayOfServices::LoadLifecycleFlags();
        LoadArrayOfServices::LoadEmployeeCountThresholds();
        LoadArrayOfServices::LoadTimeArray();
        FillTimeArrayWithZeros();
    } catch (const std::exception&) {
        return;
    }

    ErrorStage = 1;
    ClientDataFile::SetProfileDataFile();
    if (!ClientDataFile::ReadProfile(cleanStart))
        ErrorStage = 2;

    SkippingFailure([] {
        if (HRListModified)
            zTestModuleForStuff::CompactModifiedHRList();
    });
    SkippingFailure([this] {
        if (ShowBetaProfileTools)
            Menus::SetVisible(this, "mnuEditClientProfile", true);
    });
    SkippingFailure([this] {
        for (const char* menu : {"mnuZellansTools", "mnuFile", "mnuParentValueIllustrationsGeneric", "mnuHelpParent"})
            Menus::SetVisible(this, menu, false);
    });
    SkippingFailure([this] {
        Image1->setToolTip("Simply 'Click' in any Row/Column below to 'Check' or 'Uncheck' that item.  Checking in "
                           "the 'Exec Time' or 'Admin Time' or 'Costs' columns automatically checks that the Item "
                           "is done or in place.");
        List1->setToolTip("Select and cycle through all four areas to document your current Profile on the list to "
                          "the right.");
        Image2->setToolTip(IsSalesEdition ? QString("Other HRO/PEO Sales Tools, Sales Training, and Sales Consulting "
                                                    "from Quillaby, Inc.")
                                          : QString::fromStdString(PEOwebsiteLink));
    });
    ExitWithoutSave = false;
    ExitViaWindowClose = false;
    SkippingFailure([this] { SetCaptionForClient(); });
    SkippingFailure([this] {
        SetBackColor(MainColor);
        SetButtonColor(btnNext, MainColor);
        SetButtonColor(btnBack, MainColor);
        btnBack->setEnabled(false);
        Twips::Move(Image1, 9740, -30);
    });
    SkippingFailure([] { NumberItems(590); });
    SkippingFailure([this] { ShowItemCount(); });
    SkippingFailure([this] { SetTabOrder(); });
    SkippingFailure([this] {
        Twips::Move(this, 0, 0);
        if (Visible()) {
            List1->setFocus();
            List1->setCurrentRow(0);
        }
    });
    SkippingFailure([this] {
        ReadBooleanPreference(Preferences::Key::DocumentProfilePrompt.name, DocumentProfilePrompt);
        ReadBooleanPreference(Preferences::Key::AutoSaveExcelFiles.name, AutoSaveExcelFiles);
    });
    SkippingFailure([this] {
        // Touching the home form's menu loads the home form, here.
        Menus::SetChecked(this, "mnuAutoSaveExcelReports", AutoSaveExcelFiles);
        Menus::SetChecked(&frmHome::instance(), "mnuAutoSaveExcelReports", AutoSaveExcelFiles);
        Preferences::Write(Preferences::Key::AutoSaveExcelFiles, AutoSaveExcelFiles);
    });
    Landscape2page = false;
    SkippingFailure([this] { FillTacticsArrayAndStartStopNumbers(SectionEntries()); });
    SkippingFailure([] { CountItemsPerImpactArea(); });
    SkippingFailure([] { LogoFiles::FindLogoFile(); });
    SkippingFailure([] { LogoFiles::FindWatermarkFile(); });
}

// Whenever the user comes back to the survey it starts at the first page.
void frmSurvey::Form_Activate()
{
    List1->setFocus();
    List1->setCurrentRow(0);
    List1_Click();
}

void frmSurvey::List1_Click()
{
    // The page display comes with the answer grid.
}

void frmSurvey::Form_Unload(int& cancel)
{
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
