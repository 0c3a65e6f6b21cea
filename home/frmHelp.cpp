/*
 * Builds the help window and shows the text that belongs to the selected list row. The constructor
 * creates the controls and connects their signals; Form_Load then fills the list and copies the
 * edition's texts into HelpText and HelpExcelFlag. From there the row number links everything:
 * each change of the current row runs List1_Click, which uses it as an index into both arrays.
 * Closing, by button or key, ends in Close_Click.
 */
#include "home/frmHelp.h"

#include "core/PublicVariables.h"
#include "home/Instructions.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DeviceLines.h"
#include "platform/forms/Twips.h"

#include <QListWidget>
#include <QPushButton>

frmHelp::frmHelp()
{
    // A fixed tool window: no minimize or maximize button, no taskbar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QWidget* area = client();

    Label4 = NewLabel(area, "Label4", {105, 60}, {.font = MakeFont("Arial", 12, true, false, true), .autoSize = true});
    connect(Label4, &FormControl::DblClick, this, [this] { Label4_DblClick(); });

    Label6 = NewLabel(area, "Label6", {105, 880, 13380, 2910}, {.font = MakeFont("Arial", 9.75), .wordWrap = true});

    Label3 = NewLabel(area, "Label3", {105, 3975}, {.font = MakeFont("Arial", 9.75, true), .autoSize = true});

    List1 = new QListWidget(area);
    List1->setObjectName("List1");
    List1->setFont(MakeFont("Arial", 9));
    DeviceLines::SnapStyledFrame(List1);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Twips::Move(List1, 105, 4245, 4620, 5910);
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });

    Label2 = NewLabel(area, "Label2", {4845, 3360, 8565, 900},
                      {.font = MakeFont("MS Sans Serif", 8.25), .wordWrap = true});

    Label1 = NewLabel(area, "Label1", {4830, 4245, 8670, 4785},
                      {.font = MakeFont("Arial", 9.75), .backStyle = FormControl::Opaque, .wordWrap = true});
    Label1->SetBackColor(Colors::vbWindowBackground);
    Label1->SetBorderStyle(FormControl::FixedSingle);

    Close = new QPushButton("Close", area);
    Close->setObjectName("Close");
    Twips::Move(Close, 8415, 10005, 1320, 270);
    connect(Close, &QPushButton::clicked, this, [this] { Close_Click(); });

    SetClientSize(13620, 10305);
    // Freezes the size that SetClientSize has just given, so these two calls must keep this order.
    setFixedSize(size());
}

void frmHelp::Form_Load()
{
    const std::string& name = PublicVariables::ProductLongName;
    SetCaption(name);
    Label4->SetCaption(Instructions::AsShown(name));
    for (const std::string& entry : ListEntries())
        List1->addItem(QString::fromStdString(entry));
    Label3->SetCaption("Choose a Sub-Menu Button from the list below:");
    Label2->SetCaption("");
    Label2->SetForeColor(Colors::RGB(255, 0, 0));
    Label6->SetCaption(Instructions::AsShown(Introduction()));
    // Both tables must be filled before a row is selected below, because List1_Click reads them at
    // once.
    HelpText = HelpTexts();
    HelpExcelFlag = ExcelFlags();
    // Row 1, the first command under "File...", starts selected; the change of row fires
    // List1_Click, which fills Label1 without a click.
    List1->setCurrentRow(1);
}

void frmHelp::List1_Click()
{
    const int position = List1->currentRow();
    // currentRow() is -1 when no row is current; without this test the cast below would turn it
    // into a huge index.
    if (position < 0 || position >= EntryCount)
        return;
    const auto i = static_cast<std::size_t>(position);
    Label1->SetCaption(Instructions::AsShown(HelpText[i]));
    // Unflagged rows clear the note: going from row 11 to row 15 empties Label2.
    Label2->SetCaption(HelpExcelFlag[i] == "y" ? Instructions::AsShown(ExcelNote()) : "");
}

// Esc presses Close, the form's cancel button.
void frmHelp::Form_KeyDown(int keyCode, int)
{
    if (keyCode == 27)
        Close->click();
}

void frmHelp::Close_Click()
{
    Unload();
}
