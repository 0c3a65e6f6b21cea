#pragma once

#include "core/PublicVariables.h"
#include "home/HomeTestSupport.h"
#include "home/frmHome.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "screens/matrix/frmHRVRM.h"

#include <string>

// The HR value matrix opened as the user opens it, and what its tests read
// off its labels.
namespace MatrixTestSupport {

// The home form on the catalogue of the preset, then the matrix in full
// view or as the walk-through: through the home form's menus in the
// assessment edition, which has them, and as the other screens open it in
// the sales edition.
inline frmHRVRM& OpenMatrix(bool fullView, EditionPreset preset = EditionPreset::Korvex)
{
    frmHome& home = HomeTestSupport::LoadHome(preset);
    home.Show();
    if (preset == EditionPreset::Korvex) {
        Menus::Trigger(&home, fullView ? "mnuShowFullHRVM" : "mnuShowHRVM");
    } else {
        PublicVariables::ShowFullHRVM = fullView;
        frmHRVRM::ShowInsteadOf(home);
    }
    return frmHRVRM::instance();
}

inline bool Bordered(const FormLabel* label)
{
    return label->BorderStyle() == FormControl::FixedSingle;
}

// Everything a label shows, to compare two pictures label by label.
struct Look {
    std::string caption;
    long fore = 0;
    long back = 0;
    bool border = false;
    bool visible = false;
    double points = 0;
    bool bold = false;
    std::string family;
    int alignment = 0;
    double top = 0;
    double height = 0;
    bool operator==(const Look&) const = default;
};

inline Look LookOf(const FormLabel* label)
{
    return {label->Caption(),
            label->ForeColor(),
            label->BackColor(),
            Bordered(label),
            label->Visible(),
            label->font().pointSizeF(),
            label->font().bold(),
            label->font().family().toStdString(),
            label->Alignment(),
            Twips::Top(label),
            Twips::Height(label)};
}

inline std::ostream& operator<<(std::ostream& out, const Look& l)
{
    return out << "{\"" << l.caption << "\" fore " << l.fore << " back " << l.back << (l.border ? " border" : "")
               << (l.visible ? " visible" : " hidden") << " " << l.family << " " << l.points << (l.bold ? " bold" : "")
               << " align " << l.alignment << " top " << l.top << " height " << l.height << "}";
}

}  // namespace MatrixTestSupport
