#include "survey/frmSurvey.h"

#include "core/ClientDataFile.h"
#include "core/LoadArrayOfServices.h"
#include "core/LogoFiles.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "home/HomePictures.h"
#include "home/UnloadAndSave.h"
#include "home/frmHome.h"
#include "platform/Settings.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Cursors.h"
#include "platform/forms/DeviceLines.h"
#include "platform/forms/InputCodes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"
#include "survey/SurveyGrid.h"
#include "tools/zTestModuleForStuff.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <exception>
#include <functional>
#include <memory>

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

// Runs a handler when the widget takes the keyboard focus; a press on a
// button gives it the focus before its click.
class FocusHook : public QObject {
public:
    FocusHook(QWidget* widget, std::function<void()> handler) : QObject(widget), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            handler_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

// The headings of the five tick columns, black, on a slant rising to the
// right, each from the foot of its column; in the largest font at which
// every heading fits the picture.
QPixmap ColumnHeadingPicture()
{
    static const char* const headings[5] = {
        "We Have This, or We Do It and Do It Well", "It Takes Executive Level Time",
        "It Takes Administrative Support Time",     "It Has Costs (ie, Vendor / Product / Tax)",
        "Let's Discuss More / Need Help",
    };
    const int width = Twips::ToPixels(6000);
    const int height = Twips::ToPixels(2100);
    const double angle = 42.0;
    const double radians = angle * M_PI / 180.0;
    // Where a heading starts: near the left of its column, counted from the
    // picture's left edge at 9740 twips.
    auto foot = [](int column) { return (9720 + 465.0 * column + 150 - 9740) / Twips::PerPixel; };

    QFont font = MakeFont("Arial", 8.25);
    for (double points = 8.25; points >= 5.5; points -= 0.25) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font);
        bool fits = true;
        for (int column = 0; column < 5; ++column) {
            const double length = metrics.horizontalAdvance(QString::fromUtf8(headings[column]));
            fits = fits && length * std::sin(radians) + metrics.ascent() < height - 3 &&
                   foot(column) + length * std::cos(radians) < width - 2;
        }
        if (fits)
            break;
    }

    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int column = 0; column < 5; ++column) {
        painter.save();
        painter.translate(foot(column), height - 3);
        painter.rotate(-angle);
        painter.drawText(QPointF(0, 0), QString::fromUtf8(headings[column]));
        painter.restore();
    }
    return picture;
}

}  // namespace

frmSurvey::frmSurvey()
{
    SetClientSize(15795, 10395);
    SetWindowState(vbMaximized);
    BuildControls();
    BuildMenus();
}

void frmSurvey::BuildControls()
{
    QWidget* area = client();
    Image1 = new FormImage(area);
    Image1->setObjectName("Image1");
    // The survey is loaded hidden at start-up: its pictures are drawn when it is first shown.
    Image1->SetPictureWhenNeeded(ColumnHeadingPicture);
    Twips::Move(Image1, 9740, -30, 6000, 2100);
    connect(Image1, &FormControl::MouseDown, this,
            [this](int button, int shift, double x, double y) { Image1_MouseDown(button, shift, x, y); });
    Image2 = NewImage(area, "Image2", {135, 135, 3000, 1875}, false);
    Image2->setCursor(Cursors::Hand());
    connect(Image2, &FormControl::Click, this, [this] { Image2_Click(); });

    Label30 = NewLabel(area, "Label30", {5205, 60, 4605, 435},
                       {.font = MakeFont("Arial", 18, true), .caption = "Key Employment Area:"});
    Label30->SetAlignment(FormLabel::Center);
    Line1 = new FormLine(area);
    Line1->setObjectName("Line1");
    Line1->SetEnds(5455, 480, 9495, 480);
    Label31 = NewLabel(area, "Label31", {5175, 495, 4530, 510}, {.font = MakeFont("Arial", 6.75)});
    Label31->SetAlignment(FormLabel::Center);
    Label3 = NewLabel(area, "Label3", {5445, 820, 4155, 870}, {.font = MakeFont("Arial", 18, true), .wordWrap = true});
    Label3->SetAlignment(FormLabel::Center);
    Label29 = NewLabel(area, "Label29", {12893, 1785, 1995, 195},
                       {.font = MakeFont("Arial", 8.25, true), .caption = "Comments / Notes:"});
    Label29->SetAlignment(FormLabel::Center);
    Label1 = NewLabel(area, "Label1", {125, 3075, 4815, 1095}, {.font = MakeFont("Arial", 12.75, true)});
    Label2 = NewLabel(area, "Label2", {90, 4215, 4815, 840}, {.font = MakeFont("Calibri", 8.25)});

    btnBack = NewButton(area, "btnBack", {5940, 1755, 1305, 255}, MakeFont("MS Sans Serif", 8.25), "<< Previous");
    btnNext = NewButton(area, "btnNext", {7440, 1755, 1305, 255}, MakeFont("MS Sans Serif", 8.25), "Next >>");
    for (QPushButton* button : {btnBack, btnNext})
        button->setCursor(Cursors::Hand());
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_Click(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNext_Click(); });
    new FocusHook(btnBack, [this] { btnBack_GotFocus(); });
    new FocusHook(btnNext, [this] { btnNext_GotFocus(); });

    List1 = new QListWidget(area);
    List1->setObjectName("List1");
    List1->setFont(MakeFont("Arial", 12, true));
    DeviceLines::SnapStyledFrame(List1);
    List1->viewport()->setCursor(Cursors::Hand());
    QPalette palette = List1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    List1->setPalette(palette);
    Twips::Move(List1, 120, 4850, 4815, 300);
    // Code that selects an entry raises the click as the user's choice does.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
}

// The logo area: the firm's logo file, fitted into the area, or, when the
// firm has none (or it is no picture), the firm picture the home form draws,
// so the area is never blank.
void frmSurvey::ShowFirmLogo()
{
    const QSize area(Twips::ToPixels(3000), Twips::ToPixels(1875));
    if (PublicVariables::LogoFound && Image2->LoadPicture(PublicVariables::LogoFile)) {
        Image2->SetPicture(Image2->Picture().scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    Image2->SetPictureWhenNeeded(HomePictures::WordCloud);
}

namespace {

constexpr frmSurvey::GridRow frmSurvey::*GridRows[25] = {
    &frmSurvey::Text1,  &frmSurvey::Text2,  &frmSurvey::Text3,  &frmSurvey::Text4,  &frmSurvey::Text5,
    &frmSurvey::Text6,  &frmSurvey::Text7,  &frmSurvey::Text8,  &frmSurvey::Text9,  &frmSurvey::Text10,
    &frmSurvey::Text11, &frmSurvey::Text12, &frmSurvey::Text13, &frmSurvey::Text14, &frmSurvey::Text15,
    &frmSurvey::Text16, &frmSurvey::Text17, &frmSurvey::Text18, &frmSurvey::Text19, &frmSurvey::Text20,
    &frmSurvey::Text21, &frmSurvey::Text22, &frmSurvey::Text23, &frmSurvey::Text24, &frmSurvey::Text25,
};

// The answer cells follow the buttons.
void SetCellTabOrder(frmSurvey& survey)
{
    QWidget* previous = survey.btnBack;
    for (frmSurvey::GridRow frmSurvey::*row : GridRows)
        for (std::size_t i = 1; i <= 6; ++i) {
            QWidget* cell = (survey.*row)[i];
            QWidget::setTabOrder(previous, cell);
            previous = cell;
        }
}

}  // namespace

// The survey is loaded hidden at start-up, so its grid is built when it is
// first needed: when the form is shown (its first resize) or a cell is
// reached.
void frmSurvey::BuildGrid()
{
    static constexpr double lefts[7] = {5280, 9720, 10185, 10650, 11115, 11580, 12045};
    static constexpr double widths[7] = {4450, 480, 480, 480, 480, 480, 3690};
    const QFont text = MakeFont("Arial", 8.25);
    // The check mark of the tick cells needs a font that has the glyph.
    const QFont ticks = MakeFont("DejaVu Sans", 9.75, true);
    // Controls made under a shown parent stay hidden until shown.
    const bool show = client()->isVisible();
    for (int r = 1; r <= 25; ++r) {
        const double top = r == 1 ? 2055 : 2390 + 330 * (r - 2);
        GridRow& row = this->*GridRows[r - 1];
        for (int i = 0; i <= 6; ++i) {
            auto* cell = new QLineEdit(client());
            cell->setObjectName(QString("Text%1(%2)").arg(r).arg(i));
            cell->setReadOnly(i == 0);
            // Longer than a comment may be, so that an overlong paste arrives
            // whole and is refused with a message instead of cut silently.
            if (i == 6)
                cell->setMaxLength(MaxCommentLength * 32);
            const bool tick = SurveyGrid::IsTickCell(i);
            cell->setFont(tick ? ticks : text);
            // Text at the top, as the old text boxes drew it, so that a row
            // overlapped by the next one at a tight spacing stays readable.
            cell->setAlignment((tick ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
            if (tick)
                cell->setCursor(Cursors::CheckMark());
            SurveyGrid::SetBackColor(cell, SurveyGrid::RowColor(r));
            Twips::Move(cell, lefts[i], top, widths[i], 345);
            row[static_cast<std::size_t>(i)] = cell;

            connect(cell, &QLineEdit::textChanged, this, [this, r, i] { Text_Change(r, i); });
            // A click is the left button pressed and released over the cell.
            auto pressed = std::make_shared<bool>(false);
            Input::OnMouseDown(cell, [this, r, i, pressed](const Input::MouseArgs& a) {
                *pressed = a.button == Input::vbLeftButton;
                Text_MouseDown(r, i, a.button, a.shift);
            });
            Input::OnMouseUp(cell, [this, r, i, pressed, cell](const Input::MouseArgs& a) {
                const bool click = *pressed && a.button == Input::vbLeftButton &&
                                   cell->rect().contains(static_cast<int>(a.x / Twips::PerPixel),
                                                         static_cast<int>(a.y / Twips::PerPixel));
                *pressed = false;
                if (click)
                    Text_Click(r, i);
            });
            if (show)
                cell->show();
        }
    }
    SetTabOrder();
    Form_Resize();  // the rows close up to the form's present height
}

frmSurvey::GridRow& frmSurvey::TextRow(int r)
{
    if (!Text25[6])
        BuildGrid();
    return this->*GridRows[r - 1];
}

const frmSurvey::GridRow& frmSurvey::TextRow(int r) const
{
    return const_cast<frmSurvey*>(this)->TextRow(r);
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

std::string frmSurvey::WindowCaption()
{
    using namespace PublicVariables;
    std::string caption = ProductLongName + "     Licensed To: " + PEOnameFormal;
    if (!ProspectName.empty())
        caption += "            Profile for:   " + ProspectName;
    return caption;
}

void frmSurvey::SetCaptionForClient()
{
    using namespace PublicVariables;
    const Variant& name = Qendraarray(0, 6);
    if (name != Variant()) {
        ProspectName = name.toString();
        Menus::SetCaption(this, "mnuClientsName", "Clear Client's Name");
    }
    SetCaption(WindowCaption());
}

// Set at the load and again once the grid is built, the buttons first.
void frmSurvey::SetTabOrder()
{
    setTabOrder(List1, btnNext);
    setTabOrder(btnNext, btnBack);
    if (Text25[6])
        SetCellTabOrder(*this);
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
    SkippingFailure([] { NumberItems(PublicVariables::LastProfileRow); });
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
        Menus::SetChecked(this, "mnuAutoSaveExcelReports", AutoSaveExcelFiles);
        Menus::SetChecked(&frmHome::instance(), "mnuAutoSaveExcelReports", AutoSaveExcelFiles);
        Preferences::Write(Preferences::Key::AutoSaveExcelFiles, AutoSaveExcelFiles);
    });
    Landscape2page = false;
    SkippingFailure([this] { FillTacticsArrayAndStartStopNumbers(SectionEntries()); });
    SkippingFailure([] { CountItemsPerImpactArea(); });
    SkippingFailure([] { LogoFiles::FindLogoFile(); });
    SkippingFailure([] { LogoFiles::FindWatermarkFile(); });
    SkippingFailure([this] { ShowFirmLogo(); });
}

// Whenever the user comes back to the survey it starts at the first page.
void frmSurvey::Form_Activate()
{
    ShowPage(0);
}
