// The value matrix layout: a window wider than the design width centres the
// whole grid, a narrower one keeps the design places; the explanatory texts,
// sub-captions and the note line follow the grid.
#include "screens/matrix/frmHRVRM.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "screens/matrix/MatrixLook.h"

namespace {

using namespace MatrixLook;

// Centres a label of its current width on another one, shifted right.
void CentreOn(FormLabel* label, const FormLabel* on, double shift = 0)
{
    Twips::SetLeft(label, Twips::Left(on) + Twips::Width(on) / 2 - Twips::Width(label) / 2 + shift);
}

}  // namespace

void frmHRVRM::Form_Resize()
{
    if (!Label4)
        return;  // not built yet
    const double width = ScaleWidth();
    // Continuous in the width and not rounded: a twip more gives half a twip.
    const double offset = width > DesignWidth ? (width - DesignWidth) / 2 : 0;
    for (int i = 0; i < GridLabels; ++i)
        Twips::SetLeft(Label1[i], DesignPlace(i).left + offset);
    PlaceCompanions();
}

void frmHRVRM::PlaceCompanions()
{
    const FormLabel* title = Label1[TitleBand];
    const FormLabel* headings = Label1[PLHeading(0)];
    for (int i : {0, 2, 4})
        CentreOn(Label2[i], title, ExplanatoryShift);
    for (int i : {1, 3})
        CentreOn(Label2[i], headings);
    for (int r = 0; r < PLRows; ++r)
        Twips::SetLeft(Label3[r], Twips::Left(headings));
    const int strategies[3] = {1, 4, 7};
    for (int i = 0; i < 3; ++i) {
        CentreOn(Label3[7 + i], Label1[StrategyHeading(strategies[i])]);
        Twips::SetTop(Label3[7 + i], StrategySubCaptionTop);
    }
    const FormLabel* lastTactic = Label1[TacticHeading(MaxTacticRows - 1)];
    Twips::SetLeft(Label4, Twips::Left(lastTactic) + Twips::Width(lastTactic));
}
