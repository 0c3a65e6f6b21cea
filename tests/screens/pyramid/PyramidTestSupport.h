#pragma once

#include "core/PublicVariables.h"
#include "home/HomeTestSupport.h"
#include "home/frmHome.h"
#include "platform/forms/ColumnList.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "screens/pyramid/frmHRVPyr.h"

#include <QPushButton>
#include <QTest>

#include <vector>

// The HR value pyramid opened as the user opens it, and what its tests read
// off its boxes and markers.
namespace PyramidTestSupport {

// The home form on the catalogue of the preset, then the pyramid in full
// view or as the walk-through: through the home form's menus in the
// assessment edition, which has them, and as the other screens open it in
// the sales edition.
inline frmHRVPyr& OpenPyramid(bool fullView, EditionPreset preset = EditionPreset::Korvex)
{
    frmHome& home = HomeTestSupport::LoadHome(preset);
    home.Show();
    if (preset == EditionPreset::Korvex) {
        Menus::Trigger(&home, fullView ? "mnuShowFullHRValuePyramid" : "mnuHRValuePyramid");
    } else {
        PublicVariables::ShowFullHRValuePyramid = fullView;
        frmHRVPyr::ShowInsteadOf(home);
    }
    return frmHRVPyr::instance();
}

// A box whose caption can be read, and one shown blank (its text in its
// own back colour).
inline bool Readable(const FormLabel* box)
{
    return box->Visible() && box->ForeColor() != box->BackColor();
}
inline bool Blank(const FormLabel* box)
{
    return box->Visible() && box->ForeColor() == box->BackColor();
}

inline std::vector<int> Boxes(const frmHRVPyr& pyramid, bool (*test)(const FormLabel*))
{
    std::vector<int> boxes;
    for (int k = 0; k < 25; ++k)
        if (test(pyramid.Label2[k]))
            boxes.push_back(k);
    return boxes;
}

inline std::vector<int> ShownMarkers(const frmHRVPyr& pyramid)
{
    std::vector<int> shown;
    for (int k = 0; k < 25; ++k)
        if (pyramid.Label8[k]->Visible())
            shown.push_back(k);
    return shown;
}

// Boxes first to last, inclusive.
inline std::vector<int> Range(int first, int last)
{
    std::vector<int> boxes;
    for (int k = first; k <= last; ++k)
        boxes.push_back(k);
    return boxes;
}

inline std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline void PressBox(frmHRVPyr& pyramid, int k)
{
    QTest::mousePress(pyramid.Label2[k], Qt::LeftButton);
    QTest::mouseRelease(pyramid.Label2[k], Qt::LeftButton);
}

// A click on a list entry that is in view.
inline void ClickEntry(frmHRVPyr& pyramid, int index)
{
    const QRect place = pyramid.List1->EntryRect(index);
    QTest::mouseClick(pyramid.List1->viewport(), Qt::LeftButton, {}, place.center());
}

inline std::vector<std::string> Entries(const frmHRVPyr& pyramid)
{
    std::vector<std::string> entries;
    for (int i = 0; i < pyramid.List1->ListCount(); ++i)
        entries.push_back(pyramid.List1->List(i));
    return entries;
}

}  // namespace PyramidTestSupport
