/*
 * Runs real forms through the window system and checks what they report back: activation, loading
 * and unloading, closing, keys, mouse presses and places. The small form classes override the
 * event handlers and record each call, so a test drives a window and then compares the record with
 * what it expects. Sizes and places are given in twips, fifteen to a logical pixel. Activation and
 * frames arrive as events, so the tests wait for them or process events before they look. The
 * SingleForm tests share static records that outlive a form, which makes their order matter.
 */
#include "platform/EndProgram.h"
#include "platform/forms/Controls.h"
#include "platform/forms/FormBase.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"
#include "support/Doubles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Lets the window system's activation arrive.
bool WaitUntilActive(QWidget& window)
{
    // Polls up to 200 times, 5 ms apart, so about a second at worst; qWait runs the event loop,
    // without which the activation could not arrive.
    for (int i = 0; i < 200 && QApplication::activeWindow() != &window; ++i)
        QTest::qWait(5);
    // Asked again, so that running out of time gives false and the caller's ASSERT_TRUE stops the
    // test.
    return QApplication::activeWindow() == &window;
}

// activateWindow only makes a request, which is answered later through events; hence the wait
// before the result is known.
bool ActivateByWindowSystem(QWidget& window)
{
    window.activateWindow();
    return WaitUntilActive(window);
}

class CountingForm : public FormBase {
public:
    int activations = 0;
    void Form_Activate() override { ++activations; }
};

// Follows one pair of forms through all the ways a window can gain activation. The counts build on
// each other, so a step added in the middle shifts the numbers expected after it.
TEST(FormActivation, OnlyAChangeOfTheActiveFormCounts)
{
    CountingForm a;
    CountingForm b;
    a.Show();
    EXPECT_EQ(a.activations, 1) << "the first showing activates at once";
    ASSERT_TRUE(WaitUntilActive(a));
    EXPECT_EQ(a.activations, 1) << "the window system's own activation changes nothing";

    {
        // The box is a top-level window of its own, so it takes the activation from the form
        // without being a form itself.
        QMessageBox box(QMessageBox::Information, "Title", "A box over the form", QMessageBox::Ok, &a);
        box.show();
        ASSERT_TRUE(WaitUntilActive(box));
        box.close();
    }
    ASSERT_TRUE(ActivateByWindowSystem(a));
    EXPECT_EQ(a.activations, 1) << "a message box closing over the form";

    QWidget elsewhere;  // a window that is no form, as another application's
    elsewhere.show();
    ASSERT_TRUE(ActivateByWindowSystem(elsewhere));
    ASSERT_TRUE(ActivateByWindowSystem(a));
    EXPECT_EQ(a.activations, 1) << "coming back to the same form";

    // Now another form becomes the active one, so going back to the first does count: a goes from
    // 1 to 2, then b from 1 to 2.
    b.Show();
    ASSERT_TRUE(WaitUntilActive(b));
    EXPECT_EQ(b.activations, 1);
    ASSERT_TRUE(ActivateByWindowSystem(a));
    EXPECT_EQ(a.activations, 2) << "switching between two forms";
    ASSERT_TRUE(ActivateByWindowSystem(b));
    EXPECT_EQ(b.activations, 2);

    b.Show();
    EXPECT_EQ(b.activations, 2) << "showing the active form again";
    // Hiding clears the active form, so the next Show is a change from none to b and counts,
    // unlike the Show just before it.
    b.Hide();
    EXPECT_EQ(FormBase::ActiveForm(), nullptr);
    b.Show();
    EXPECT_EQ(b.activations, 3) << "a hidden form is no longer the active one";
}

// A form made by its accessor, recording its events.
class frmSample : public FormBase, public SingleForm<frmSample> {
public:
    // Static, because unloading destroys the form: the count and the events must survive from one
    // instance to the next, while the plain fields below start afresh with each.
    static inline int loads = 0;
    static inline std::vector<std::string> events;
    int cancelIn = 0;  // 1: Form_QueryUnload cancels, 2: Form_Unload cancels
    bool endProgramInUnload = false;

    void Form_Load() override
    {
        ++loads;
        events.push_back("Load");
    }
    void Form_QueryUnload(int& cancel, int unloadMode) override
    {
        // Recorded before the cancel is decided, so a refused unload leaves its trace too.
        events.push_back("QueryUnload " + std::to_string(unloadMode));
        if (cancelIn == 1)
            cancel = 1;
    }
    void Form_Unload(int& cancel) override
    {
        // The order matters: with both switches set, the program's end is announced first and the
        // cancel is still set afterwards, which is the case the closing test needs.
        events.push_back("Unload");
        if (endProgramInUnload)
            EndProgram();
        if (cancelIn == 2)
            cancel = 1;
    }
};

// Expects no load and no event before it, so in a shared process it has to run ahead of any other
// test that touches frmSample.
TEST(SingleForm, LoadsOnFirstTouchAndAfreshAfterAnUnload)
{
    EXPECT_FALSE(frmSample::isLoaded());
    EXPECT_TRUE(frmSample::unload()) << "unloading a form that is not loaded does nothing";
    EXPECT_EQ(frmSample::loads, 0);

    frmSample& form = frmSample::instance();
    EXPECT_TRUE(frmSample::isLoaded());
    EXPECT_EQ(&frmSample::instance(), &form);
    EXPECT_EQ(frmSample::loads, 1);

    // A cancel in QueryUnload stops the unload before Form_Unload is called; a cancel in
    // Form_Unload comes after both. Either way the form stays loaded and false is returned.
    form.cancelIn = 1;
    EXPECT_FALSE(frmSample::unload());
    form.cancelIn = 2;
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(frmSample::isLoaded());
    form.cancelIn = 0;
    EXPECT_TRUE(frmSample::unload());
    EXPECT_FALSE(frmSample::isLoaded());
    // One Load, then three attempts: the first stops after QueryUnload, the second and third reach
    // Unload. The 1 is the mode passed for an unload asked for by code; closing the window passes
    // 0.
    EXPECT_EQ(frmSample::events, (std::vector<std::string>{"Load", "QueryUnload 1", "QueryUnload 1", "Unload",
                                                            "QueryUnload 1", "Unload"}));

    // The earlier reference is dead after the successful unload. A second load and a cancelIn back
    // at 0 show that this is a new object, not the old one revived.
    frmSample& again = frmSample::instance();
    EXPECT_EQ(frmSample::loads, 2);
    EXPECT_EQ(again.cancelIn, 0);
}

TEST(SingleForm, ClosingTheWindowAsksTheFormUnlessTheProgramEnds)
{
    frmSample& form = frmSample::instance();
    form.Show();
    form.cancelIn = 2;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(frmSample::isLoaded());
    // Looks only at the end of the list, since events of an earlier test may stand before these.
    EXPECT_EQ(frmSample::events.back(), "Unload");
    EXPECT_EQ(frmSample::events[frmSample::events.size() - 2], "QueryUnload 0");

    // The save-and-exit road ends the program from inside Form_Unload; the
    // close then goes through whatever cancel says.
    form.endProgramInUnload = true;
    EXPECT_TRUE(form.close());
    EXPECT_EQ(TestDoubles::endCalls(), 1);
    EXPECT_FALSE(frmSample::isLoaded());

    frmSample& next = frmSample::instance();
    next.Show();
    next.cancelIn = 1;
    // With cancelIn at 1 a call to Form_QueryUnload would add an event and refuse. An unchanged
    // count shows that the handlers are not even asked.
    const std::size_t before = frmSample::events.size();
    EXPECT_TRUE(next.close()) << "after the end every close is accepted";
    EXPECT_EQ(frmSample::events.size(), before);
}

class KeyForm : public FormBase {
public:
    std::vector<std::pair<int, int>> keys;  // the modifier keys' own presses left out
    void Form_KeyDown(int keyCode, int shift) override
    {
        // QTest sends a press of Shift, Control or Alt ahead of a key clicked with modifiers;
        // those arrive as codes 16 to 18 and would spoil the count of one press per click.
        if (keyCode < 16 || keyCode > 18)
            keys.emplace_back(keyCode, shift);
    }
};

TEST(FormKeys, EveryKeyReachesTheFormOnceWhateverChildHasTheFocus)
{
    KeyForm form;
    auto* label = new FormLabel("x", form.client());  // ignores keys: they pass on to its parents
    label->setFocusPolicy(Qt::StrongFocus);
    form.Show();
    // Keyboard focus takes effect only in the active window, so the wait comes before setFocus.
    ASSERT_TRUE(WaitUntilActive(form));
    label->setFocus();

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int keyCode;
        int shift;
    };
    // The shift value adds 1 for Shift, 2 for Control and 4 for Alt, so Control with Alt gives 6.
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, 39, 0},
        {Qt::Key_Down, Qt::NoModifier, 40, 0},
        {Qt::Key_Space, Qt::NoModifier, 32, 0},
        {Qt::Key_A, Qt::ShiftModifier, 65, 1},
        {Qt::Key_F1, Qt::ControlModifier | Qt::AltModifier, 112, 6},
    };
    for (const Case& c : cases) {
        form.keys.clear();
        QTest::keyClick(label, c.key, c.modifiers);
        // Exactly one: none would mean the key was lost at the child, two that it was reported
        // again on its way up through the parents.
        ASSERT_EQ(form.keys.size(), 1u) << c.keyCode;
        EXPECT_EQ(form.keys[0], std::make_pair(c.keyCode, c.shift));
    }
    form.keys.clear();
    QTest::keyClick(&form, Qt::Key_Right);
    EXPECT_EQ(form.keys.size(), 1u) << "a key sent to the form itself";
}

TEST(Twips, PlacesReadBackAsSetUntilSomethingElseMovesThem)
{
    QWidget container;
    QWidget child(&container);
    struct Case {
        double left, top, width, height;
        QRect pixels;
    };
    // Pixels are twips divided by 15 and rounded: 4450 / 15 = 296.67 gives 297. Read back from
    // pixels that would be 4455, so the exact value has to be remembered beside the geometry.
    const Case cases[] = {
        {5280, 2055, 4450, 345, QRect(352, 137, 297, 23)},
        {9740, -30, 6000, 2100, QRect(649, -2, 400, 140)},
        {0, 9974, 480, 237.708333, QRect(0, 665, 32, 16)},
    };
    for (const Case& c : cases) {
        Twips::Move(&child, c.left, c.top, c.width, c.height);
        EXPECT_EQ(child.geometry(), c.pixels);
        EXPECT_DOUBLE_EQ(Twips::Left(&child), c.left);
        EXPECT_DOUBLE_EQ(Twips::Top(&child), c.top);
        EXPECT_DOUBLE_EQ(Twips::Width(&child), c.width);
        EXPECT_DOUBLE_EQ(Twips::Height(&child), c.height);
    }
    Twips::SetTop(&child, 2390);
    EXPECT_DOUBLE_EQ(Twips::Top(&child), 2390);
    EXPECT_DOUBLE_EQ(Twips::Left(&child), 0);
    // A move made behind the helper's back outdates the remembered place, so Top is worked out
    // from the pixels: 20 * 15 = 300. The remembered size still holds.
    child.move(10, 20);
    EXPECT_DOUBLE_EQ(Twips::Top(&child), 300);
    EXPECT_DOUBLE_EQ(Twips::Height(&child), 237.708333) << "the size was not touched";
    // A negative width is taken as zero.
    Twips::SetWidth(&child, -5);
    EXPECT_DOUBLE_EQ(Twips::Width(&child), 0);
}

class ResizeForm : public FormBase {
public:
    std::vector<double> heights;
    void Form_Resize() override { heights.push_back(ScaleHeight()); }
};

TEST(FormGeometry, InnerSizeIsBelowTheMenuBarAndRaisesResize)
{
    ResizeForm form;
    // Added before the size is set, so that the menu bar has a height that must not be taken out
    // of the inner size.
    form.MenuBar()->addAction("File");
    form.SetClientSize(15795, 10395);
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), 15795);
    EXPECT_DOUBLE_EQ(form.ScaleHeight(), 10395);
    EXPECT_EQ(form.client()->size(), QSize(1053, 693));
    EXPECT_GT(form.Height(), form.ScaleHeight()) << "the menu bar is inside the window";
    EXPECT_TRUE(form.heights.empty()) << "no resize while the form is not shown";

    form.Show();
    ASSERT_FALSE(form.heights.empty());
    EXPECT_DOUBLE_EQ(form.heights.back(), 10395);
    form.SetClientSize(15795, 9000);
    EXPECT_DOUBLE_EQ(form.heights.back(), 9000);
    // 10394 / 15 = 692.93 still rounds to 693 pixels, which alone would read back as 10395.
    form.SetClientSize(15795, 10394);
    EXPECT_DOUBLE_EQ(form.ScaleHeight(), 10394);
}

// A form placed at the top of the screen keeps its title bar on the screen:
// its frame, not its inner window, stands at the place given (the test
// platform draws frames of a few pixels).
TEST(FormGeometry, AFormIsPlacedByItsFrame)
{
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "moved while shown" : "moved before it is shown");
        CountingForm form;
        if (shownFirst)
            form.Show();
        // 1500 twips are 100 pixels and 6000 by 4500 are 400 by 300. The place is that of the
        // frame, but the size checked below is that of the window inside it.
        form.Move(1500, 0, 6000, 4500);
        form.Show();
        QApplication::processEvents();
        const QRect frame = form.frameGeometry();
        // Without a frame both rectangles would coincide and the checks after this would prove
        // nothing.
        ASSERT_GT(form.geometry().top() - frame.top(), 0) << "the platform draws a frame";
        EXPECT_EQ(frame.topLeft(), QPoint(100, 0));
        EXPECT_EQ(form.geometry().size(), QSize(400, 300));
        EXPECT_DOUBLE_EQ(form.Left(), 1500);
        EXPECT_DOUBLE_EQ(form.Top(), 0);
    }
}

// A form maximised before or after it is first shown and then restored (the
// title bar's restore button) has its whole frame on the screen, so that its
// title bar and buttons can be reached.
TEST(FormGeometry, ARestoredFormHasItsFrameOnTheScreen)
{
    // The available part of the screen leaves out what the desktop reserves, such as a task bar.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "maximised while shown" : "maximised before it is shown");
        CountingForm form;
        form.SetClientSize(6000, 4500);
        if (shownFirst)
            form.Show();
        form.SetWindowState(FormBase::vbMaximized);
        form.Show();
        QApplication::processEvents();
        ASSERT_EQ(form.WindowState(), FormBase::vbMaximized);
        EXPECT_TRUE(screen.contains(form.frameGeometry()));

        form.SetWindowState(FormBase::vbNormal);
        QApplication::processEvents();
        ASSERT_EQ(form.WindowState(), FormBase::vbNormal);
        const QRect frame = form.frameGeometry();
        ASSERT_GT(form.geometry().top() - frame.top(), 0) << "the platform draws a frame";
        EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                            << frame.height() << " on " << screen.width() << "x" << screen.height();
    }
}

class MouseForm : public FormBase {
public:
    std::vector<std::vector<double>> downs;
    void Form_MouseDown(int button, int shift, double x, double y) override
    {
        downs.push_back({double(button), double(shift), x, y});
    }
};

TEST(FormMouse, APressGoesToTheControlUnderItAndShapesLetItThrough)
{
    MouseForm form;
    form.SetClientSize(6000, 3000);
    auto* label = new FormLabel("Box", form.client());
    Twips::Move(label, 150, 150, 1500, 600);
    auto* shape = new FormShape(form.client());
    Twips::Move(shape, 3000, 150, 1500, 600);
    std::vector<std::vector<double>> labelDowns;
    QObject::connect(label, &FormLabel::MouseDown, [&](int button, int shift, double x, double y) {
        labelDowns.push_back({double(button), double(shift), x, y});
    });
    form.Show();

    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int buttonCode;
        int shiftCode;
    };
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, 2, 3},
        {Qt::MiddleButton, Qt::AltModifier, 4, 4},
    };
    // Pressed through the window, as the window system delivers them.
    QWindow* window = form.windowHandle();
    // Four and six pixels into the label are 60 and 90 twips, counted from the label's own corner.
    // The background point, 300 and 150, lies clear of both controls and gives 4500 and 2250,
    // counted from the client area.
    const QPoint onLabel = label->mapTo(&form, QPoint(4, 6));
    const QPoint onBackground = form.client()->mapTo(&form, QPoint(300, 150));
    for (const Case& c : cases) {
        labelDowns.clear();
        form.downs.clear();
        QTest::mouseClick(window, c.button, c.modifiers, onLabel);
        ASSERT_EQ(labelDowns.size(), 1u);
        EXPECT_EQ(labelDowns[0], (std::vector<double>{double(c.buttonCode), double(c.shiftCode), 60, 90}));
        EXPECT_TRUE(form.downs.empty()) << "a press on a label never reaches the form";

        QTest::mouseClick(window, c.button, c.modifiers, onBackground);
        ASSERT_EQ(form.downs.size(), 1u);
        EXPECT_EQ(form.downs[0], (std::vector<double>{double(c.buttonCode), double(c.shiftCode), 4500, 2250}));
    }
    form.downs.clear();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, shape->mapTo(&form, QPoint(10, 10)));
    EXPECT_EQ(form.downs.size(), 1u) << "a shape takes no mouse events";
}

}  // namespace
