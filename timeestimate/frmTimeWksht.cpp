// The time-factor form: its controls, the load and activation with the
// factor fill and the growth line, the client name, the union and contractor
// flags, the turnover link, the background presses and the write-back.
#include "timeestimate/frmTimeWksht.h"

#include "core/ClientDataFile.h"
#include "core/PublicVariables.h"
#include "core/WebLinks.h"
#include "platform/DesktopNumbers.h"
#include "platform/Dialogs.h"
#include "home/frmHome.h"
#include "platform/forms/ButtonBackColor.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Cursors.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"
#include "survey/frmSurvey.h"
#include "timeestimate/HRTimeWorksheet.h"
#include "timeestimate/TimeFactors.h"
#include "timeestimate/TimeRangeGraph.h"
#include "timeestimate/frmTimeWksht_parts.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>

#include <charconv>
#include <cstdlib>

namespace {

namespace PV = PublicVariables;
using namespace TimeWkshtParts;

// The rows of the factor column: a step of 364 twips for columns 7 to 19,
// then the percentage and the four money rows.
double FactorTop(int column)
{
    static const double lower[] = {4785, 5340, 5710, 6080, 6450};
    return column <= 19 ? 45 + 364.0 * (column - 7) : lower[column - 20];
}

// What the boxes hold before the first fill replaces it.
const char* DesignText(int column)
{
    switch (column) {
    case 7: return "20";
    case 8: case 11: case 12: case 13: case 14: case 15: case 16: case 18: return "1";
    case 19: case 20: return "100";
    case 9: return "52";
    case 10: return "Yes";
    case 17: return "1";
    default: return "0";
    }
}

// A control's back colour: the role its background is drawn in (a check
// box draws its own in the button colour).
void SetBackground(QWidget* widget, long color)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), Colors::ToQColor(color));
    palette.setColor(QPalette::Button, Colors::ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A stored factor as its box shows it: a number, and a text the program
// reads as one, in the desktop's writing (a text the desktop reads as the
// same number stays as it is); any other text, and the payroll answer, as
// it is.
std::string ShownFactor(int column, const Variant& cell)
{
    if (column == 10)
        return cell.toString();
    if (cell.kind() == Variant::Kind::Double || cell.kind() == Variant::Kind::Integer)
        return DesktopNumbers::Show(cell.toNumber());
    if (cell.isText())
        if (const std::optional<double> number = Numbers::ParseNumber(cell.text());
            number && DesktopNumbers::Read(cell.text()) != number)
            return DesktopNumbers::Show(*number);
    return cell.toString();
}

// A value stored as a single-precision number, kept as the decimal a
// single shows (0.1, not 0.100000001490116).
double SingleValue(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value)).ptr;
    double shown = value;
    std::from_chars(text, end, shown);  // strtod would stop at the point under a decimal comma
    return shown;
}

}  // namespace

frmTimeWksht::frmTimeWksht()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetCaption("Important Factors in Estimating HR Time");
    BuildControls();
    HookEntryEvents();
    SetClientSize(12825, 10155);
    setFixedSize(size());
}

void frmTimeWksht::BuildControls()
{
    QWidget* area = client();
    const QFont boxFont = MakeFont("Calibri", 9.75);
    for (int column = 7; column <= 24; ++column) {
        const FactorSlot slot = SlotOf(column);
        const double top = FactorTop(column);
        if (slot.combo) {
            auto* combo = new QComboBox(area);
            combo->setObjectName(QString("Combo1_%1").arg(slot.index));
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);  // the typed text stays as typed
            combo->setFont(boxFont);
            for (const char* entry : ComboEntries(slot.index))
                combo->addItem(entry);
            combo->setEditText(DesignText(column));
            Twips::Move(combo, 3615, top, slot.index == 0 ? 765 : 750, 345);
            Combo1[static_cast<std::size_t>(slot.index)] = combo;
        } else {
            auto* box = new QLineEdit(DesignText(column), area);
            box->setObjectName(QString("Text1_%1").arg(slot.index));
            box->setFont(boxFont);
            const double width = slot.index == 9 ? 405 : slot.index == 10 ? 420 : 735;
            Twips::Move(box, 3615, top, width, 315);
            Text1[static_cast<std::size_t>(slot.index)] = box;
        }
        const int i = column - 7;
        FormLabel* label = NewLabel(area, "Label1_" + std::to_string(i),
                                    {.font = MakeFont("Calibri", 9),
                                     .caption = HRTimeWorksheet::TimeFactorCaptions[i]});
        label->SetAlignment(FormLabel::RightJustify);
        // A little wider and taller than the old labels, so that the
        // longest names fit on their lines in the metric twins of Calibri.
        if (i == 10) {
            label->SetCaption("Workplace safety Risk Factor (Scale of 1 to 10):");
            Twips::Move(label, 1215, top - 83, 2355, 510);
        } else {
            Twips::Move(label, 120, top + 45, 3450, 255);
        }
        connect(label, &FormControl::MouseMove, this,
                [this, i](int b, int s, double x, double y) { Label1_MouseMove(i, b, s, x, y); });
        Label1[static_cast<std::size_t>(i)] = label;
    }

    for (int i = 0; i < 2; ++i)
        Label4[i] = NewLabel(area, "Label4_" + std::to_string(i), {i == 0 ? 4050.0 : 4065.0, i == 0 ? 4500.0 : 4815.0},
                             {.font = MakeFont("Calibri", 9), .caption = "%", .autoSize = true});

    Line1 = new FormLine(area);
    Line1->setObjectName("Line1");
    Line1->SetEnds(135, 5205, 6450, 5205);

    Label3 = NewLabel(area, "Label3", {4425, 1545, 2175, 450}, {.font = MakeFont("Calibri", 9)});
    Label5 = NewLabel(area, "Label5", {4425, 2010},
                      {.font = MakeFont("Calibri", 8.25), .caption = "What Does Turnover Cost?", .autoSize = true});
    Label5->setCursor(Cursors::Hand());
    connect(Label5, &FormControl::Click, this, [this] { Label5_Click(); });

    Label6 = NewLabel(area, "Label6", {5085, 90, 1875, 255},
                      {.font = MakeFont("Calibri", 9), .caption = "Client Company Name:"});
    txtCoName = new QLineEdit("None Entered", area);
    txtCoName->setObjectName("txtCoName");
    txtCoName->setFont(MakeFont("Calibri", 9));
    Twips::Move(txtCoName, 6990, 45, 3630, 315);
    // The client data file cannot hold a double quote: the key is refused.
    txtCoName->setValidator(new QRegularExpressionValidator(QRegularExpression("[^\"]*"), txtCoName));
    connect(txtCoName, &QLineEdit::textChanged, this, [this] { txtCoName_Change(); });

    const char* const checkCaptions[2] = {"Union now (or realistic chance)?", "Government contractor?"};
    for (int i = 0; i < 2; ++i) {
        auto* box = NewCheckBox(area, "Check1_" + std::to_string(i),
                                {6990, i == 0 ? 450.0 : 810.0, i == 0 ? 3090.0 : 2385.0, 300}, MakeFont("Calibri", 9),
                                checkCaptions[i]);
        box->SetValue(vbChecked);
        box->setVisible(false);
        connect(box, &FormCheckBox::Click, this, [this, i] { Check1_Click(i); });
        Check1[static_cast<std::size_t>(i)] = box;
    }
    Label7 = NewLabel(area, "Label7", {6960, 1230, 5415, 735}, {.font = MakeFont("Calibri", 9), .wordWrap = true});
    Label7->setVisible(false);

    Command4 = NewButton(area, "Command4", {7230, 1845, 1860, 300}, MakeFont("Calibri", 9), "Auto-Modify HR List",
                         true);
    Command5 = NewButton(area, "Command5", {7230, 2400, 3060, 315}, MakeFont("Calibri", 9),
                         "Further Modify HR List Manually", true);
    Command6 = NewButton(area, "Command6", {7230, 2790, 1320, 450}, MakeFont("Calibri", 9), "Omit Checked Items", true);
    Command7 = NewButton(area, "Command7", {9285, 2790, 990, 450}, MakeFont("Calibri", 9), "Reset HR List", true);
    for (QPushButton* button : {Command4, Command5, Command6, Command7})
        button->setVisible(false);
    List1 = new FormCheckList(area);
    List1->setObjectName("List1");
    List1->setFont(MakeFont("Calibri", 9));
    List1->setVisible(false);
    Twips::Move(List1, 6885, 3330, 5565, 5910);

    Command3 = NewButton(area, "Command3", {150, 6855, 1935, 345}, MakeFont("Calibri", 8.25), ViewSummaryCaption, true);
    Command1 = NewButton(area, "Command1", {2430, 6855, 2925, 345}, MakeFont("Calibri", 8.25),
                         "Create HR Time Estimate Worksheet", true);
    Command2 = NewButton(area, "Command2", {5715, 6855, 765, 345}, MakeFont("Calibri", 8.25), "Done", true);
    Command2->setToolTip("Info on this page will save.");

    // Taller than the old box, so that the whole summary shows.
    Label2 = NewLabel(area, "Label2", {135, 7350, 6735, 2700},
                      {.font = MakeFont("Calibri", 8.25), .backStyle = FormControl::Opaque});
    Label2->SetBackColor(Colors::vbWhite);
    Label2->SetBorderStyle(FormControl::FixedSingle);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

std::string frmTimeWksht::FactorText(int column) const
{
    const FactorSlot slot = SlotOf(column);
    const auto i = static_cast<std::size_t>(slot.index);
    return (slot.combo ? Combo1[i]->currentText() : Text1[i]->text()).toStdString();
}

void frmTimeWksht::SetFactorText(int column, const std::string& text)
{
    const FactorSlot slot = SlotOf(column);
    const auto i = static_cast<std::size_t>(slot.index);
    const QString value = QString::fromStdString(text);
    if (slot.combo) {
        Combo1[i]->setEditText(value);
    } else {
        Text1[i]->setText(value);
        // A text set from code leaves the caret at its start, as the old
        // text boxes did, so a box entered then has the whole text selected.
        Text1[i]->setCursorPosition(0);
    }
}

std::optional<double> frmTimeWksht::TypedNumber(int column) const
{
    return DesktopNumbers::Read(FactorText(column));
}

Variant frmTimeWksht::FactorValue(int column) const
{
    std::string text = FactorText(column);
    if (column == 10)
        return Variant(text);
    if (const std::optional<double> typed = DesktopNumbers::Read(text); typed && Numbers::ParseNumber(text) != typed)
        text = Numbers::NumberToText(*typed);
    return Variant(text);
}

std::optional<double> frmTimeWksht::AcceptedEntry(int column) const
{
    const std::optional<double> number = TypedNumber(column);
    return number ? AcceptedFactor(column, *number) : std::nullopt;
}

// ---- Load and activation.

void frmTimeWksht::PlaceAndLook()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        Move(Twips::FromPixels(screen->availableGeometry().width()) / 2 - Width() / 2, 0, Width(), Height());
    Label2->SetCaption(ExplanationLine);
    Label3->SetCaption("");
    Label1[10]->SetCaption(HRTimeWorksheet::TimeFactorCaptions[10]);
    SetBackColor(PV::MainColor);
    Label5->SetForeColor(Colors::RGB(0, 0, 255));
    QFont font = Label5->font();
    font.setUnderline(true);
    Label5->setFont(font);
}

void frmTimeWksht::ShowClientName()
{
    const Variant& name = PV::Qendraarray(0, 6);
    const bool none = name.isEmpty() || (name.isText() && name.text().empty());
    txtCoName->setText(QString::fromStdString(none ? std::string(NoNamePlaceholder) : name.toString()));
}

void frmTimeWksht::Form_Load()
{
    Skipping([this] { PlaceAndLook(); });
    Skipping([this] { ShowClientName(); });
    Skipping([this] {
        if (!PV::ShowBetaProfileTools)
            return;
        for (QWidget* control : std::initializer_list<QWidget*>{Check1[0], Check1[1], Label7, Command4, Command5})
            control->setVisible(true);
        Check1[0]->SetValue(PV::UnionNow ? vbChecked : vbUnchecked);
        Check1[1]->SetValue(PV::GovContractor ? vbChecked : vbUnchecked);
        if (PV::HRListModified) {
            Command4->setText("Reset HR List");
            Label7->SetCaption("This client's HR List has been modified to omit non-applicable laws based on Size, "
                               "Union?, or Gov't Contractor?.");
        } else {
            ShowListUntrimmed();
        }
        for (FormCheckBox* box : Check1)
            SetBackground(box, PV::MainColor);
    });
    Skipping([this] { SetButtonBackColor(Command1, Colors::RGB(171, 188, 240)); });
    FillFactors();
}

void frmTimeWksht::Form_Activate()
{
    Skipping([this] { PlaceAndLook(); });
    Skipping([this] { ShowClientName(); });
    Skipping([this] {
        Check1[0]->SetValue(PV::UnionNow ? vbChecked : vbUnchecked);
        Check1[1]->SetValue(PV::GovContractor ? vbChecked : vbUnchecked);
        for (FormCheckBox* box : Check1)
            SetBackground(box, PV::MainColor);
    });
    FillFactors();
}

// The boxes from row 0, numbers as the desktop writes them. Only nothing and
// the empty text count as empty, so a stored 0 shows as "0".
void frmTimeWksht::FillFactors()
{
    RefreshingSummary = false;
    for (int column = 7; column <= 24; ++column)
        Skipping([&] {
            const Variant& cell = PV::Qendraarray(0, column);
            const bool empty = cell.isEmpty() || (cell.isText() && cell.text().empty());
            SetFactorText(column, empty ? SlotOf(column).fallback : ShownFactor(column, cell));
        });
    Skipping([this] { UpdateGrowthLine(); });
    // The window system may give the focus to a box before the activation
    // that refills it (the form opening with the focus in its first box):
    // the box then has its new text selected, as on entering it.
    for (int i = 0; i < 15; ++i)
        if (focusWidget() == Text1[static_cast<std::size_t>(i)])
            Text1_GotFocus(i);
    for (int column = 7; column <= 24; ++column)
        OriginalTimeFactors[static_cast<std::size_t>(column - 7)] = Variant(FactorText(column));
    OriginalTimeFactors[18] = Variant(static_cast<int16_t>(Check1[0]->Value()));
    OriginalTimeFactors[19] = Variant(static_cast<int16_t>(Check1[1]->Value()));
    Skipping([this] { RefillList1(); });
}

// "Growing.", "Shrinking." or "No growth." and the turnover rate: the
// smaller of hires and terminations per employee. Without employees the
// rate cannot be computed and the line stays as it was.
void frmTimeWksht::UpdateGrowthLine()
{
    const double employees = TypedNumber(7).value_or(0.0);
    const double hires = TypedNumber(11).value_or(0.0);
    const double terminations = TypedNumber(12).value_or(0.0);
    if (hires == 0 && terminations == 0) {
        Label3->SetCaption("No growth.\rTurnover = 0%.");
        return;
    }
    if (employees == 0)
        return;
    const char* trend = hires == terminations ? "No growth." : hires > terminations ? "Growing." : "Shrinking.";
    const double rate = (hires < terminations ? hires : terminations) / employees * 100;
    Label3->SetCaption(std::string(trend) + "\rTurnover = " + Numbers::Format(rate, "0.0") + "%.");
}

void frmTimeWksht::RefillList1()
{
    List1->Clear();
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (PV::Qendraarray(row, 0) != Variant())
            List1->AddItem(PV::Qendraarray(row, 0).toString());
}

// ---- Name, flags and link.

// Every keystroke renames the client. The placeholder is no name, so
// filling the box for a client without one never names it "None Entered".
void frmTimeWksht::txtCoName_Change()
{
    std::string name = txtCoName->text().toStdString();
    // A double quote never gets in (the box refuses the key); another
    // character the client data file cannot hold, or a control character,
    // is refused, named, and taken out again (the nested change stores the
    // rest).
    const std::string refused = ClientDataFile::FirstCharacterRefusedInName(name);
    if (!refused.empty()) {
        Dialogs::MsgBox(ClientDataFile::RefusedInNameMessage(refused), Dialogs::vbOKOnly + Dialogs::vbExclamation,
                        PV::ProductLongName);
        txtCoName->setText(QString::fromStdString(ClientDataFile::WithoutCharactersRefusedInName(name)));
        return;
    }
    if (name == NoNamePlaceholder)
        name.clear();
    PV::ProspectName = name;
    PV::Qendraarray(0, 6) = Variant(name);
    std::string caption = PV::ProductLongName + "     Licensed To: " + PV::PEOnameFormal;
    if (!name.empty())
        caption += "            Profile for:   " + name;
    const char* menu = name.empty() ? "Enter Client's Name" : "Clear Client's Name";
    // Windows that are not loaded yet caption themselves when they load.
    if (frmSurvey::isLoaded()) {
        frmSurvey::instance().SetCaption(caption);
        Menus::SetCaption(&frmSurvey::instance(), "mnuClientsName", menu);
    }
    if (frmHome::isLoaded()) {
        frmHome::instance().SetCaption(caption);
        Menus::SetCaption(&frmHome::instance(), "mnuClientsName", menu);
    }
}

void frmTimeWksht::Check1_Click(int Index)
{
    const bool checked = Check1[static_cast<std::size_t>(Index)]->Value() == vbChecked;
    if (Index == 0) {
        PV::UnionNow = checked;
        TimeFactors::Store(29, Variant(checked));
    } else {
        PV::GovContractor = checked;
        TimeFactors::Store(30, Variant(checked));
    }
}

void frmTimeWksht::Label5_Click()
{
    PV::OpenTurnoverCalc = true;
    WebLinks::OpenFirmWebSite();
}

// ---- Background presses.

void frmTimeWksht::Form_MouseDown(int Button, int Shift, double, double)
{
    if (Button == 2 && Shift == 3) {
        static const char* const testValues[18] = {"1", "1", "52", "Yes", "0", "0", "0", "0", "0",
                                                   "0", "1", "0",  "0",   "100", "0", "0", "0", "0"};
        for (int column = 7; column <= 24; ++column)
            SetFactorText(column, testValues[column - 7]);
    }
    RefreshShownSummary();
}

void frmTimeWksht::Form_MouseMove(int, int, double, double)
{
    if (!SummaryShown())
        Label2->SetCaption(ExplanationLine);
}

// ---- Write-back.

void frmTimeWksht::CompareWithOriginal()
{
    for (int column = 7; column <= 24; ++column)
        if (FactorText(column) != OriginalTimeFactors[static_cast<std::size_t>(column - 7)].text())
            PV::TimeFactorsChanged = true;
    for (std::size_t i = 0; i < 2; ++i)
        if (Check1[i]->Value() != OriginalTimeFactors[18 + i].toNumber())
            PV::TimeFactorsChanged = true;
}

void frmTimeWksht::Command2_Click()
{
    Hide();
    CompareWithOriginal();
    if (PV::TimeFactorsChanged)
        SaveChangedTimeFactors();
}

void frmTimeWksht::Form_Unload(int&)
{
    CompareWithOriginal();
    if (PV::TimeFactorsChanged)
        SaveChangedTimeFactors();
}

// The factors as numbers (the payroll answer as its text). A box left with
// an entry that its check refuses or corrects (no number, one beyond the
// single-precision range, no employees) keeps its column as it was, so
// nothing refused is stored and nothing valid is overwritten by it.
void frmTimeWksht::SaveChangedTimeFactors()
{
    for (int column = 7; column <= 24; ++column)
        StoreFactor(column);
}

void frmTimeWksht::StoreFactor(int column)
{
    if (column == 10)
        TimeFactors::Store(column, Variant(FactorText(column)));
    else if (const std::optional<double> number = AcceptedEntry(column))
        TimeFactors::Store(column, Variant(SingleValue(*number)));
}

// Only the factors typed since the fill: the others are what row 0 held
// then, and another command may have stored newer ones since.
void frmTimeWksht::KeepTypedFactors()
{
    if (!Visible())
        return;
    for (int column = 7; column <= 24; ++column)
        if (FactorText(column) != OriginalTimeFactors[static_cast<std::size_t>(column - 7)].text())
            StoreFactor(column);
}

void frmTimeWksht::CreateTimeRangeGraphInExcel()
{
    TimeRangeGraph::Create();
}
