/*
 * Builds a window with one wrapped page of text and a link that prints the window, and keeps the
 * layout fitted to the window's size. The constructor creates both labels and connects the link;
 * loading then places the window, and each resize wraps the text anew and moves the link to the
 * right edge. The link's underline follows the mouse: moving over the link sets it, moving over
 * the form clears it.
 */
#include "home/frmInstructions.h"

#include "home/Instructions.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "platform/printing/Printing.h"

#include <QGuiApplication>
#include <QScreen>

frmInstructions::frmInstructions()
{
    // A sizable tool window: no minimize or maximize button, no taskbar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetCaption("Instructions...");
    SetBackColor(Colors::vbWhite);

    Label1 = NewLabel(client(), "Label1", {285, 360, StartWidth - 525, 255},
                      {.font = MakeFont("Arial", 9.75), .wordWrap = true});
    Label1->SetForeColor(Colors::vbWindowText);

    Label2 = NewLabel(client(), "Label2", {0, 0, 1455, 255},
                      {.font = MakeFont("MS Sans Serif", 8.25), .caption = "Print This Screen"});
    connect(Label2, &FormControl::Click, this, [this] { Label2_Click(); });
    connect(Label2, &FormControl::MouseMove, this, [this](int, int, double, double) { Label2_MouseMove(); });
}

void frmInstructions::Form_Load()
{
    Label2->SetForeColor(Colors::RGB(0, 0, 200));
    // Centred across the screen, at its top edge.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the window's own width stands in, which puts its left edge at 0. A screen
    // 28800 twips wide gives 14400 - 5697.5 = 8702.5.
    const double screenWidth = screen ? Twips::FromPixels(screen->geometry().width()) : StartWidth;
    Move(screenWidth / 2 - StartWidth / 2, 0, StartWidth, StartHeight);
    Label1->SetAutoSize(true);
}

void frmInstructions::Form_Resize()
{
    // The width must be set first, because the wrapped height measured below depends on it.
    Twips::SetWidth(Label1, ScaleWidth() - 525);
    Label1->resize(Label1->sizeHint());  // the height follows the wrapped text
    Twips::SetLeft(Label2, ScaleWidth() - Twips::Width(Label2) - 200);
    const double textHeight = Twips::Height(Label1);
    // Text 9600 high in a client area of 10000 fails the margin of 1000, so the window becomes
    // 11600 high. Adding 2000 rather than 1000 leaves room for the window's frame.
    if (textHeight + 1000 > ScaleHeight())
        Twips::SetHeight(this, textHeight + 2000);
}

void frmInstructions::SetLinkUnderline(bool underline)
{
    QFont font = Label2->font();
    // Mouse moves arrive in quick succession; the font is set only when the underline really
    // changes.
    if (font.underline() == underline)
        return;
    font.setUnderline(underline);
    Label2->setFont(font);
}

void frmInstructions::Label2_MouseMove()
{
    SetLinkUnderline(true);
}

void frmInstructions::Form_MouseMove(int, int, double, double)
{
    SetLinkUnderline(false);
}

void frmInstructions::Label2_Click()
{
    // Both must be read before the first Move, which overwrites them.
    const double width = Width();
    const double height = Height();
    Move(Left(), Top(), PrintWidth, PrintHeight);
    std::string reason;
    const bool printed = Printing::PrintForm(*this, reason);
    // The window gets its size back whether or not the page went out.
    Move(Left(), Top(), width, height);
    if (!printed)
        Instructions::ShowPrintError();
}
