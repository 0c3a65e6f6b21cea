/*
 * Builds a frameless start screen in two steps. The constructor creates the controls at fixed twip
 * positions and leaves out whatever depends on the edition; Form_Load then sets colours, captions
 * and the one picture to be shown, and places the controls whose position depends on the layout.
 * IsSalesEdition picks between the two layouts. A request to unload the form is refused unless it
 * comes from code.
 */
#include "home/frmSplash3.h"

#include "core/PublicVariables.h"
#include "core/WebLinks.h"
#include "home/HomePictures.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Cursors.h"
#include "platform/forms/Twips.h"

#include <QGuiApplication>
#include <QScreen>

frmSplash3::frmSplash3()
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    SetClientSize(8700, 5820);
    // Centres the window in the screen area left free by panels. The size must be set before this,
    // since width() and height() enter the sum. Without a screen the window stays where the
    // toolkit puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    Frame1 = NewFrame(client(), "Frame1", {155, 120, 8385, 5595});

    lblProductName = NewLabel(Frame1, "lblProductName", {765, 90, 6735, 1500},
                              {.font = MakeFont("Arial Black", 27.75, true, true), .wordWrap = true});
    lblProductName->SetAlignment(FormLabel::Center);

    Label3 = NewLabel(Frame1, "Label3", {3960, 1575, 330, 195}, {.caption = "by"});
    Label3->SetAlignment(FormLabel::Center);

    Image2 = NewImage(Frame1, "Image2", {1815, 1860, 4635, 660});
    Image2->setCursor(Cursors::Hand());
    Image2->setToolTip("Other PEO/HRO Sales Tools, Sales Training, and Sales Consulting from Quillaby, Inc.");
    connect(Image2, &FormControl::Click, this, [this] { Image2_Click(); });

    Image1 = NewImage(Frame1, "Image1", {120, 1305, 2745, 3885});

    // Label1, lblIndividual and lblVersion get just a left and top here, as their texts are not
    // known until Form_Load.
    Label1 = NewLabel(Frame1, "Label1", {3615, 2775}, {.font = MakeFont("Arial", 9.75, true), .autoSize = true});
    lblIndividual = NewLabel(Frame1, "lblIndividual", {3525, 3120},
                             {.font = MakeFont("Arial", 12, true), .autoSize = true});
    lblVersion = NewLabel(Frame1, "lblVersion", {90, 5385}, {.font = MakeFont("Arial", 6.75), .autoSize = true});
}

void frmSplash3::Form_Load()
{
    using namespace PublicVariables;
    SetBackColor(Colors::vbBlack);
    Frame1->SetBackColor(Colors::vbWhite);
    lblProductName->SetForeColor(Colors::RGB(128, 0, 0));
    Label1->SetCaption(IsSalesEdition ? "Licensed To:" : "Offered By:");
    lblIndividual->SetCaption(PEOnameFormal);
    const double frameWidth = Twips::Width(Frame1);
    // Only the picture the edition shows is drawn.
    if (IsSalesEdition) {
        Image2->SetPicture(HomePictures::FirmLogo(PEOnameFormal));
        Image1->SetVisible(false);
        for (FormControl* control : std::initializer_list<FormControl*>{Image2, lblProductName, Label3})
            control->SetVisible(true);
        // Centres the logo in the frame: with the sizes given in the constructor, 8385 / 2 - 4635
        // / 2 = 1875.
        Twips::SetLeft(Image2, frameWidth / 2 - Twips::Width(Image2) / 2);
    } else {
        Image1->SetPicture(HomePictures::StartPicture());
        Image1->SetVisible(true);
        for (FormControl* control : std::initializer_list<FormControl*>{Image2, lblProductName, Label3})
            control->SetVisible(false);
        for (FormLabel* label : {Label1, lblIndividual})
            Twips::SetLeft(label, 6165 - Twips::Width(label) / 2);
    }
    lblProductName->SetCaption(ProductLongName);
    lblVersion->SetCaption(ProductLongName + " (Ver. " + EditionVersion + ")");
}

void frmSplash3::Form_QueryUnload(int& cancel, int unloadMode)
{
    // A nonzero cancel keeps the form loaded. For an unload from code, cancel is left as the
    // caller set it.
    if (unloadMode != vbFormCode)
        cancel = 1;
}

void frmSplash3::Image2_Click()
{
    WebLinks::OpenFirmWebSite();
}
