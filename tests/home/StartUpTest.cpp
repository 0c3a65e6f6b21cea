/*
 * Runs the program's start with several editions and stored preferences, then checks the global
 * settings, forms, ranking and message boxes it leaves. Most starts go through Main; the conflict
 * test sets the edition switches itself and enters one step later. The start screen is also tested
 * alone, for its captions and pictures, and during its wait, for which windows take input. The
 * tests share global state (switches, stored settings, loaded forms, scripted dialogs), so each
 * sets what it needs before the start and reads the results after.
 */
#include "home/StartUp.h"

#include "core/CoreTestSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/frmHome.h"
#include "home/frmSplash3.h"
#include "platform/Settings.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "support/Doubles.h"
#include "survey/frmSurvey.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <vector>
#include <string>

namespace {

using TestDoubles::dialogs;
using TestDoubles::endCalls;

struct StartCase {
    const char* name;
    EditionPreset preset;
    const char* storedMode;  // "CreateImpactSheets" in the store; nullptr: none
    bool ranked;
    // The CreateImpactSheets expected after the start: "7" is kept as 7 though it gives no
    // ranking, "many" becomes 0, and Dunmere ends at 0 although "2" is stored.
    int16_t mode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartCase; without it a failure shows the struct as raw bytes.
void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartUp : public testing::TestWithParam<StartCase> {};

// Each start runs in a process of its own; the start screen's wait is cut
// short, what it waits for is the clock.
TEST_P(StartUp, EditionStartScreenLoaderHomeAndRanking)
{
    const StartCase& c = GetParam();
    PublicVariables::StartScreenWaitDays = 0;
    if (c.storedMode)
        Settings::SaveSetting("Vureder7", "Mode", "CreateImpactSheets", c.storedMode);
    // Stored as "True" for both editions, so the false expected for Dunmere below can only come
    // from the edition overriding the store.
    Settings::SaveSetting("Vureder7", "Mode", "ShowSelectedSolutionsAndImpact", "True");
    dialogs().acceptUnscripted = true;

    PublicVariables::Main(c.preset);

    using namespace PublicVariables;
    const bool sales = c.preset == EditionPreset::Dunmere;
    EXPECT_EQ(ProductLongName, sales ? "Lorrinet Software" : "Vantorel software");
    EXPECT_EQ(Dialogs::ApplicationTitle(), ProductLongName);
    EXPECT_EQ(NumberOfBuckets, sales ? 4 : 11);
    EXPECT_EQ(CreateImpactSheets, c.mode);
    EXPECT_EQ(ShowSelectedSolutionsAndImpact, !sales);
    EXPECT_FALSE(frmSplash3::isLoaded()) << "the start screen is gone";
    // isLoaded has to be asked before instance(), because touching instance() loads a form that is
    // not there and would hide a start that never loaded it.
    ASSERT_TRUE(frmSurvey::isLoaded());
    EXPECT_FALSE(frmSurvey::instance().isVisible());
    ASSERT_TRUE(frmHome::isLoaded());
    EXPECT_TRUE(frmHome::instance().isVisible());
    EXPECT_EQ(TotalNoItems, 187);
    EXPECT_EQ(RankingTaskList::QendraarrayRanked(1, 24).isEmpty(), !c.ranked);
    EXPECT_EQ(frmHome::instance().Label16[0]->Caption(), "Attracting the Best Talent");
    EXPECT_FALSE(frmHome::instance().Label19[0]->Caption().empty()) << "the dashboard was computed";
    EXPECT_EQ(endCalls(), 0);
    EXPECT_TRUE(dialogs().boxes.empty());
    if (c.storedMode) {
        EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "CreateImpactSheets"), c.storedMode)
            << "the stored preference is left as it was";
    }
}

// The name ends up in the test's own name, where GoogleTest takes only letters, digits and
// underscores, and no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Presets, StartUp,
    testing::Values(StartCase{"Dunmere_ignores_the_ranking", EditionPreset::Dunmere, "2", false, 0},
                    StartCase{"Korvex_unranked", EditionPreset::Korvex, "0", false, 0},
                    StartCase{"Korvex_no_preference", EditionPreset::Korvex, nullptr, false, 0},
                    StartCase{"Korvex_by_number", EditionPreset::Korvex, "1", true, 1},
                    StartCase{"Korvex_by_weight", EditionPreset::Korvex, "2", true, 2},
                    StartCase{"Korvex_other_number", EditionPreset::Korvex, "7", false, 7},
                    StartCase{"Korvex_no_number", EditionPreset::Korvex, "many", false, 0}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(StartUp, ConflictingSwitchesEndTheProgramBeforeAnyForm)
{
    using namespace PublicVariables;
    struct Case {
        const char* name;
        bool sales, retention, yarrel, timeSavings, free;
    };
    const Case cases[] = {
        {"assessment with time savings", false, false, true, true, false},
        {"assessment with the free version", false, false, true, false, true},
        {"assessment with client retention", false, true, false, false, false},
        {"sales with retention and lifecycle features", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the box and the end call of the round before; otherwise the second round would
        // count two of each and fail the checks for one.
        TestDoubles::resetAll();
        // The preset comes first and the five switches after it, so that the case's values
        // override the preset's and not the other way round.
        SetEditionSwitches(EditionPreset::Korvex);
        IsSalesEdition = c.sales;
        IsClientRetentionEdition = c.retention;
        IncludeYarrelFeatures = c.yarrel;
        IsTimeSavingsEdition = c.timeSavings;
        IsFreeVersion = c.free;
        dialogs().answer(Dialogs::vbOK);

        // Main takes a preset, which cannot express these mixtures, so the start is entered after
        // the point where the switches are set.
        StartWithEditionSwitches();

        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().boxes[0].text, "Product conflict error (boolean toggles)");
        EXPECT_EQ(dialogs().boxes[0].style, Dialogs::vbOKOnly);
        EXPECT_EQ(dialogs().boxes[0].title, "hrprofile_tests") << "the program's default title";
        EXPECT_EQ(endCalls(), 1);
        EXPECT_FALSE(frmSplash3::isLoaded() || frmSurvey::isLoaded() || frmHome::isLoaded());
        EXPECT_TRUE(Settings::GetSetting("Vureder7", "Mode", "CreateImpactSheets").empty());
    }
}

TEST(StartScreen, ShowsTheEditionsNameVersionAndFirm)
{
    for (EditionPreset preset : {EditionPreset::Dunmere, EditionPreset::Korvex}) {
        SCOPED_TRACE(CoreTestSupport::PresetName(preset));
        PublicVariables::SetEdition(preset);
        frmSplash3& splash = frmSplash3::instance();
        const bool sales = preset == EditionPreset::Dunmere;
        EXPECT_EQ(splash.Label1->Caption(), sales ? "Licensed To:" : "Offered By:");
        EXPECT_EQ(splash.lblIndividual->Caption(), "Ambervale");
        EXPECT_EQ(splash.lblVersion->Caption(),
                  sales ? "Lorrinet Software (Ver. 2.0)" : "Vantorel software (Ver. 3.0)");
        EXPECT_EQ(splash.lblProductName->Caption(), PublicVariables::ProductLongName);
        EXPECT_EQ(splash.lblProductName->Visible(), sales);
        EXPECT_EQ(splash.Label3->Visible(), sales);
        EXPECT_EQ(splash.Image2->Visible(), sales);
        EXPECT_EQ(splash.Image1->Visible(), !sales);
        EXPECT_EQ(splash.Image2->Picture().isNull(), !sales) << "only the shown picture is drawn";
        EXPECT_EQ(splash.Image1->Picture().isNull(), sales);
        EXPECT_EQ(splash.BackColor(), 0);
        if (sales) {
            EXPECT_NEAR(Twips::Left(splash.Image2) + Twips::Width(splash.Image2) / 2, Twips::Width(splash.Frame1) / 2,
                        15);
        } else {
            // Left plus half the width is a label's centre: one 1000 twips wide would have to
            // start at 5665. The tolerance of 15 twips is one pixel at 96 dots per inch.
            for (const FormLabel* label : {splash.Label1, splash.lblIndividual})
                EXPECT_NEAR(Twips::Left(label) + Twips::Width(label) / 2, 6165, 15);
        }
        // Needed for the second edition, since the list is compared with exactly one link and
        // would still hold the first edition's.
        TestDoubles::shell().reset();
        splash.Image2_Click();
        EXPECT_EQ(TestDoubles::shell().opened, std::vector<std::string>{PublicVariables::PEOwebsiteLink});
        splash.close();
        EXPECT_TRUE(frmSplash3::isLoaded()) << "the user cannot close it";
        // Unlike close(), this really removes the form, so the next round's instance() builds a
        // new one for the other edition.
        EXPECT_TRUE(frmSplash3::unload());
    }
}

// While the start screen waits, its picture answers a click at once (the
// firm's site opens then), while no other window takes the user's input;
// once the wait is over, they all do again.
TEST(StartScreen, DuringTheWaitOnlyThePictureAnswers)
{
    // The wait is counted in days, so this is 0.05 seconds.
    PublicVariables::StartScreenWaitDays = 0.05 / 86400;  // long enough for the events posted below
    dialogs().acceptUnscripted = true;
    QWidget other;
    auto* box = new QLineEdit(&other);
    auto* button = new QPushButton("Go", &other);
    button->move(0, 40);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    other.show();
    std::vector<std::string> openedDuringWait;

    // Events are posted, not sent, so that the event loop running inside the wait delivers them;
    // the queue owns and deletes them.
    const auto click = [](QWidget* target) {
        const QPointF at(5, 5);
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, target->mapToGlobal(at),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    };
    // Fires only once an event loop runs, which first happens inside Main. A failed ASSERT leaves
    // just this lambda, and the list then stays empty and fails the check after Main.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(frmSplash3::isLoaded()) << "the wait has begun";
        click(frmSplash3::instance().Image2);
        click(button);
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        // Copies the list while Main is still waiting; read only after Main, it could not tell a
        // click answered at once from one answered late.
        QTimer::singleShot(0, [&] { openedDuringWait = TestDoubles::shell().opened; });
    });

    PublicVariables::Main(EditionPreset::Dunmere);

    EXPECT_EQ(openedDuringWait, std::vector<std::string>{PublicVariables::PEOwebsiteLink})
        << "the site opens during the wait, not after the start-up";
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(box->text().isEmpty());
    // Also shows that the earlier input was dropped and not held back: a delayed click would make
    // the count 2, and a delayed key would add an "a" to the text.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(box, "b");
    EXPECT_EQ(pressed, 1) << "after the wait every window takes input again";
    EXPECT_EQ(box->text().toStdString(), "b");
}

}  // namespace
