/*
 * Checks the hidden tools menus of the home and survey forms: the mouse gesture that shows the
 * home menu, the exact items of both menus, and that chosen items reach their commands. The
 * gesture test sends real mouse events to the picture, while the command test calls the handler
 * directly and then triggers items by name. Menu visibility, dialog answers and opened files are
 * shared state that lasts between steps. The press table therefore depends on its order, and the
 * command test clears the doubles before each item.
 */
#include "home/frmHome.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "survey/frmSurvey.h"
#include "tools/ToolsTestSupport.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace ToolsTest;

constexpr Qt::KeyboardModifiers ShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

// One mouse press and whether it should flip the menu, as opposed to whether the menu is visible
// afterwards.
struct Press {
    const char* name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    bool toggles;
};
// The order counts, because visibility carries over from row to row. The first press shows the
// menu and the second hides it, the six that follow must leave it hidden, and the last shows it
// again, proving that the ignored presses did not upset the gesture.
const Press Presses[] = {
    {"Shift+Ctrl right", Qt::RightButton, ShiftCtrl, true},
    {"Shift+Ctrl right again", Qt::RightButton, ShiftCtrl, true},
    {"Ctrl right", Qt::RightButton, Qt::ControlModifier, false},
    {"Shift right", Qt::RightButton, Qt::ShiftModifier, false},
    {"right alone", Qt::RightButton, Qt::NoModifier, false},
    {"Shift+Ctrl+Alt right", Qt::RightButton, ShiftCtrl | Qt::AltModifier, false},
    {"Shift+Ctrl left", Qt::LeftButton, ShiftCtrl, false},
    {"Shift+Ctrl middle", Qt::MiddleButton, ShiftCtrl, false},
    {"Shift+Ctrl right, shown again", Qt::RightButton, ShiftCtrl, true},
};

class ToolsGestureOnHome : public testing::TestWithParam<EditionPreset> {};

// Real presses on the pyramid picture the edition shows: only a right press
// with exactly Shift and Ctrl flips the home tools menu, which starts hidden.
TEST_P(ToolsGestureOnHome, ModifiersAndButtonTable)
{
    Start(GetParam());
    frmHome& home = frmHome::instance();
    home.Show();
    // Dunmere shows picture 0 and Korvex picture 1. The form is shown first because the presses go
    // to a visible picture.
    FormImage* picture = home.Image1[GetParam() == EditionPreset::Dunmere ? 0 : 1];
    ASSERT_TRUE(picture->isVisible());
    bool shown = false;
    EXPECT_FALSE(Menus::IsVisible(&home, "mnuDemoTools"));
    for (const Press& p : Presses) {
        QTest::mousePress(picture, p.button, p.modifiers, picture->rect().center());
        QTest::mouseRelease(picture, p.button, p.modifiers, picture->rect().center());
        // Unequal works as exclusive or: the expected state turns over when the press toggles and
        // stays as it is otherwise.
        shown = shown != p.toggles;
        EXPECT_EQ(Menus::IsVisible(&home, "mnuDemoTools"), shown) << p.name;
    }
    EXPECT_FALSE(Menus::IsVisible(&frmSurvey::instance(), "mnuZellansTools"));  // each form has its own
}

INSTANTIATE_TEST_SUITE_P(Editions, ToolsGestureOnHome, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex),
                         [](const testing::TestParamInfo<EditionPreset>& info) {
                             // Puts the preset's name in the test name in place of a bare index.
                             return CoreTestSupport::PresetName(info.param);
                         });

// The names after `menu` up to the next top-level menu, with their captions.
std::vector<std::pair<std::string, std::string>> MenuItems(const QWidget* form, const std::string& menu)
{
    // Menus::All gives one flat list in which a top-level menu is followed by its items.
    // Collecting starts after the wanted name and stops at the next action that sits on the bar
    // itself. An unknown name gives an empty result, and the form must have a menu bar.
    std::vector<std::pair<std::string, std::string>> items;
    const QList<QAction*> bar = form->findChild<QMenuBar*>()->actions();
    bool inside = false;
    for (QAction* action : Menus::All(form)) {
        const std::string name = action->objectName().toStdString();
        if (name == menu) {
            inside = true;
            // The wanted menu is on the bar too, so going on to the next check would end the walk
            // before its first item.
            continue;
        }
        if (inside && bar.contains(action))
            break;
        if (inside)
            items.emplace_back(name, Menus::Caption(form, name));
    }
    return items;
}

TEST(HiddenToolsMenus, BothMenusItemByItem)
{
    Start(EditionPreset::Korvex);
    frmHome& home = frmHome::instance();
    // The whole list is compared, so a new, moved or renamed item has to be entered here as well.
    EXPECT_EQ(MenuItems(&home, "mnuDemoTools"),
              (std::vector<std::pair<std::string, std::string>>{
                  {"mnuHRValueMatrix", "HR Value Matrix (Excel)"},
                  {"mnuCheckAllAdmin", "Check All Admin's"},
                  {"mnuOptimizeAnArea", "Optimize an Strategic Area"},
                  {"mnuPrintHomeScreenMenuNames", "Print All Home Screens Menu Names"},
                  {"mnuSwitchAps", "Switch Aps"},
                  {"mnuShow3GroupedList", "Show 3-Grouped List"},
                  {"mnuCreateUserSpecificSampleProfile", "Create User Specific Sample Profile"},
                  {"mnuExportTimeAssumptionsArray", "Export Time Assumptions Array"},
                  {"mnuShowTestForms", "Show Test Forms"},
                  {"mnuShowAllCoreApFe", "Show All, Core, AP-FE"},
                  {"mnuAdjustOfferingBySizeAndIndustry", "Adjust Offering by Size and Industry"},
                  {"mnuCreateWordDoc", "Create Word Doc"},
                  {"mnuCreateFourBucketPages", "Create 4 Bucket Pages"},
                  {"mnuExportValueAndTimeArraysToExcel", "recreate value and time input sheet in Excel"},
                  {"mnuFeeInclusiveOfferingHRBIF", "Fee Inclusive Offering HRBIF (excel)"},
                  {"mnuServiceHoursEstimate", "Service Time Estimate for Pricing"},
                  {"mnuNEWservicesHrsEst", "NEW Services Time Est for Pricing"},
                  {"mnuExportSelectedArrayToExcel", "Export Selected Array to Excel"},
                  {"mnuOnlineDoDont", "New Functional Do/Don't Report for Online version"},
              }));
    EXPECT_EQ(Menus::Names(&home).back(), "mnuOnlineDoDont");  // the last menu of the bar
    // Names are compared with their letter case: this form has mnuHRvalueMatrix, the home form
    // mnuHRValueMatrix.
    EXPECT_EQ(MenuItems(&frmSurvey::instance(), "mnuZellansTools"),
              (std::vector<std::pair<std::string, std::string>>{
                  {"mnuValuePicLowerHalfConsolidated", "Value Pic - Lower Half - Consolidated"},
                  {"mnuValuePicLowerHalfAligned", "Value Pic - Lower Half - Aligned"},
                  {"mnuHRvalueMatrix", "HR Value Matrix (Excel)"},
                  {"mnuFillSampleUnderTools", "Fill Sample"},
                  {"mnuFillSample20EmployeesUnderTools", "Small 20 Employee Example"},
                  {"mnuFillSample100EmployeesUnderTools", "Larger 100 Employee Example"},
              }));
}

// Each command of this menu is reached by its item.
struct Reach {
    const char* item;
    std::function<void()> script;   // answers queued for the command's boxes
    std::function<void()> expect;   // what the command left
};

TEST(HiddenToolsMenus, ItemsReachTheirCommands)
{
    auto& dialogs = TestDoubles::dialogs();
    auto& opened = TestDoubles::shell().opened;
    // For commands that show no box: an empty function still has to be there, since the loop calls
    // script for every case.
    const auto nothing = [] {};
    const auto shownOnce = [&] { EXPECT_EQ(opened.size(), 1u); };
    // A No to the time assumptions question still ends in a shown workbook, unlike the value and
    // time export, which needs a Yes to go on. The area command is cancelled at both of its input
    // boxes, so its proof is the title of the first one.
    const Reach cases[] = {
        {"mnuCheckAllAdmin", nothing,
         [] { EXPECT_EQ(frmHome::instance().Label8->Caption(), "(187 of 187 Items Currently Checked)"); }},
        {"mnuOptimizeAnArea", [&] { dialogs.cancelInput(), dialogs.cancelInput(); },
         [&] { EXPECT_EQ(dialogs.inputBoxes.at(0).title, "Optimize An Area"); }},
        {"mnuPrintHomeScreenMenuNames", nothing, shownOnce},
        {"mnuCreateUserSpecificSampleProfile", nothing, shownOnce},
        {"mnuExportTimeAssumptionsArray", [&] { dialogs.answer(Dialogs::vbNo); }, shownOnce},
        {"mnuCreateWordDoc", [&] { dialogs.type("Acme"); }, shownOnce},
        {"mnuExportValueAndTimeArraysToExcel", [&] { dialogs.answer(Dialogs::vbYes), dialogs.answer(Dialogs::vbOK); },
         shownOnce},
        {"mnuFeeInclusiveOfferingHRBIF", [&] { dialogs.answer(Dialogs::vbOK); }, shownOnce},
        {"mnuExportSelectedArrayToExcel", [&] { dialogs.type("4"); }, shownOnce},
    };
    Start(EditionPreset::Korvex);
    frmHome& home = frmHome::instance();
    // Korvex uses picture 1. One gesture before the loop is enough, as the menu stays shown while
    // the items are triggered in turn.
    home.Image1_MouseDown(1, 2, 3, 0, 0);
    for (const Reach& c : cases) {
        SCOPED_TRACE(c.item);
        opened.clear();
        // Drops unused answers and recorded boxes, so one command can neither live on another's
        // script nor be judged by its boxes.
        dialogs.reset();
        // Answers go in before the trigger, because the command asks for them while it runs.
        c.script();
        ASSERT_TRUE(Menus::Trigger(&home, c.item));
        c.expect();
        // An answer left over means that a box the command should have shown never appeared, which
        // the check of its result alone could miss.
        EXPECT_TRUE(dialogs.answers.empty() && dialogs.inputs.empty()) << "every box the command was to show came";
    }
}

}  // namespace
