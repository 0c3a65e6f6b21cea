#include "home/frmHome.h"

#include "core/ClientDataFileTestSupport.h"
#include "platform/EndProgram.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "support/Doubles.h"

#include <QAction>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace DataFileTestSupport;
using TestDoubles::dialogs;
using TestDoubles::endCalls;

TEST(HomeForm, DesignOfWhatTheStartUpTouches)
{
    frmHome& home = frmHome::instance();
    EXPECT_EQ(home.Label8->Caption(), "( 187 of 187 Items Currently Checked )");
    const QAction* autoSave = Menus::Find(&home, "mnuAutoSaveExcelReports");
    ASSERT_NE(autoSave, nullptr);
    EXPECT_TRUE(autoSave->isCheckable());
    EXPECT_TRUE(autoSave->isChecked());
}

// Every way out of the home form, with and without a change.
TEST(HomeForm, ExitsGoThroughSaveAndExit)
{
    StartProgram(EditionPreset::Dunmere, FillClientAnswers);
    const std::string file = ReadBytes(PublicVariables::ProfileDataFile);
    const auto started = std::make_unique<ClientDataFile::Profile>(Qendraarray);

    struct Case {
        const char* name;
        std::function<void()> exit;
        bool changed;
        int answer;  // 0: no question expected
        bool saved;
        bool ended;
    };
    // A window that closed is loaded afresh by the next touch.
    const auto closeWindow = [] { frmHome::instance().close(); };
    const auto command = [](const char* name) { return [name] { Menus::Trigger(&frmHome::instance(), name); }; };
    const Case cases[] = {
        {"window closed unchanged", closeWindow, false, 0, false, true},
        {"window closed, Cancel", closeWindow, true, Dialogs::vbCancel, false, false},
        {"window closed, No", closeWindow, true, Dialogs::vbNo, false, true},
        {"window closed, Yes", closeWindow, true, Dialogs::vbYes, true, true},
        {"Exit / Save Changes unchanged", command("mnuExitandSave"), false, 0, false, true},
        {"Exit / Save Changes", command("mnuExitandSave"), true, 0, true, true},
        {"Exit / Don't Save Changes", command("mnuExitWithoutSave"), true, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qendraarray = *started;
        WriteBytes(PublicVariables::ProfileDataFile, file);
        PublicVariables::CancelExit = false;
        PublicVariables::ExitWithoutSave = false;
        ClearProgramEnding();
        endCalls() = 0;
        dialogs().reset();
        if (c.changed)
            Qendraarray(100, 4) = Variant(PublicVariables::Tick);
        if (c.answer)
            dialogs().answer(c.answer);
        frmHome::instance().Show();

        c.exit();
        EXPECT_EQ(dialogs().boxes.size(), c.answer ? 1u : 0u);
        EXPECT_EQ(endCalls(), c.ended ? 1 : 0);
        EXPECT_EQ(ReadBytes(PublicVariables::ProfileDataFile) != file, c.saved);
        if (!c.ended) {
            EXPECT_TRUE(frmHome::isLoaded() && frmHome::instance().isVisible()) << "the window stays open";
        }
    }
}

}  // namespace
