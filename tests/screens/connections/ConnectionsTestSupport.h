#pragma once

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/HomeTestSupport.h"
#include "home/frmHome.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "screens/connections/frmViewValue.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The value connections screen opened as the user opens it, a small profile
// to fill it from, and what its tests read off its lists.
namespace ConnectionsTestSupport {

namespace PV = PublicVariables;

inline const std::string Indent(10, ' ');

// One item of a small profile: its row, name, the survey ticks it has
// (columns 1-4), its comment and the catalogue flags it carries.
struct Item {
    int row;
    const char* name;
    std::vector<int> ticks;
    std::vector<int> flags;
    const char* comment = "";
};

// Six items in four sections of the lifecycle layout (rows 1-25
// Recruiting, 26-50 Hiring, 76-125 Employee Benefits over two pages,
// 126-150 Payroll / Tax Administration):
//   Alpha review   done, executive time, costs    16 26 27 28 29 32
//   Beta checks    new                            13 16 27 28 29 31 32
//   Gamma letters  done, administrative time      15 17 27 28 30
//   Delta plans    new                            15 18 26 27 29 30
//   Epsilon audit  done, executive and admin time 13 31
//   Zeta filings   new, proposed                  13 14 31
inline std::vector<Item> SmallProfileItems()
{
    return {
        {1, "Alpha review", {1, 2, 4}, {16, 26, 27, 28, 29, 32}},
        {2, "Beta checks", {}, {13, 16, 27, 28, 29, 31, 32}},
        {30, "Gamma letters", {1, 3}, {15, 17, 27, 28, 30}},
        {80, "Delta plans", {}, {15, 18, 26, 27, 29, 30}},
        {110, "Epsilon audit", {1, 2, 3}, {13, 31}},
        {140, "Zeta filings", {}, {13, 14, 31}, "proposed initiative"},
    };
}

// The small profile's entries: the section headings and the items.
namespace Listed {
inline const std::string REC = "1) RECRUITING";
inline const std::string HIR = "2) HIRING";
inline const std::string BEN = "4) EMPLOYEE BENEFITS";
inline const std::string PAY = "5) PAYROLL / TAX ADMINISTRATION";
inline const std::string A = Indent + "Alpha review";
inline const std::string B = Indent + "Beta checks";
inline const std::string G = Indent + "Gamma letters";
inline const std::string D = Indent + "Delta plans";
inline const std::string E = Indent + "Epsilon audit";
inline const std::string F = Indent + "Zeta filings";
}  // namespace Listed

// Replaces the catalogue in memory by the items given (the section list
// and table stay those of the edition); nothing is ranked.
inline void UseProfile(const std::vector<Item>& items)
{
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        for (int column = 0; column < PV::ProfileColumns; ++column)
            PV::Qendraarray(row, column) = Variant();
    for (const Item& item : items) {
        PV::Qendraarray(item.row, 0) = Variant(item.name);
        for (int column : item.ticks)
            PV::Qendraarray(item.row, column) = Variant(PV::Tick);
        for (int column : item.flags)
            PV::Qendraarray(item.row, column) = Variant(PV::Flag);
        PV::Qendraarray(item.row, 6) = Variant(item.comment);
    }
    PV::TotalNoItems = static_cast<int16_t>(items.size());
    RankingTaskList::ClearRankedList();
}

// The ranked copy in the order given, each text "name (s/t)", with its flags
// and impact factor; the answers follow from the profile on activation.
struct RankedItem {
    const char* text;
    std::vector<int> flags;
    int factor;
};
inline void UseRanking(const std::vector<RankedItem>& items)
{
    RankingTaskList::ClearRankedList();
    int row = 1;
    for (const RankedItem& item : items) {
        RankingTaskList::QendraarrayRanked(row, 0) = Variant(item.text);
        for (int column : item.flags)
            RankingTaskList::QendraarrayRanked(row, column) = Variant(PV::Flag);
        RankingTaskList::QendraarrayRanked(row, 24) = Variant(static_cast<int16_t>(item.factor));
        ++row;
    }
    RankingTaskList::CopyAnswersToRankedList();
}

// The home form on the catalogue of the preset, `profile` applied, then the
// screen through the home form's menu (the assessment edition has it) or as
// the other screens open it.
inline frmViewValue& OpenConnections(EditionPreset preset = EditionPreset::Korvex,
                                     const std::function<void()>& profile = {})
{
    frmHome& home = HomeTestSupport::LoadHome(preset);
    if (profile)
        profile();
    home.Show();
    if (!Menus::Trigger(&home, "mnuShowValueConnector"))
        frmViewValue::ShowInsteadOf(home);
    return frmViewValue::instance();
}

inline frmViewValue& OpenOnSmallProfile(EditionPreset preset = EditionPreset::Korvex)
{
    return OpenConnections(preset, [] { UseProfile(SmallProfileItems()); });
}

inline void ClickStrategy(frmViewValue& screen, int k)
{
    QTest::mouseClick(screen.Label2[static_cast<std::size_t>(k)], Qt::LeftButton, {}, QPoint(3, 3));
}

inline std::vector<std::string> Entries(const FormListBox& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.ListCount(); ++i)
        entries.push_back(list.List(i));
    return entries;
}

inline std::vector<int> Ticked(const FormCheckList& list)
{
    std::vector<int> ticked;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Checked(i))
            ticked.push_back(i);
    return ticked;
}

// The entry whose text is the item's (-1 when it is not listed).
inline int EntryOf(const FormListBox& list, const std::string& name)
{
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == Indent + name)
            return i;
    return -1;
}

// A user's tick or untick of an entry's box.
inline void TickEntry(FormCheckList& list, int index, bool ticked)
{
    list.item(index)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// A point of a form's inner area where no control lies.
inline QPoint FreePoint(QWidget* area)
{
    for (int y = area->height() - 1; y > 0; y -= 7)
        for (int x = area->width() - 1; x > 0; x -= 7)
            if (!area->childAt(x, y))
                return {x, y};
    return {};
}

// The graph's track and the All box, by their own visibility (also while
// the window is hidden).
inline bool GraphShown(const frmViewValue& screen)
{
    return screen.Shape1->Visible() && screen.Check3->Visible();
}

}  // namespace ConnectionsTestSupport
