/*
 * Tests the form controls one by one: labels, images, check boxes, check lists, menus, and the
 * colour and tick conversions. Behaviour is observed from outside, by reading getters, recording
 * signals into vectors and grabbing widgets into images. Several tests guard work that is kept or
 * put off, such as a label's layout, its drawn words or a picture drawn on demand, by comparing
 * with a freshly made control or counting how often the work is done. Sizes pass between twips and
 * pixels at 15 to 1, so 1500 twips are 100 pixels.
 */
#include "platform/forms/CheckControls.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/FormBase.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Ticks.h"
#include "platform/forms/Twips.h"
#include "support/PaintedCaptions.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(LabelText, CaptionsShowAsTheOldLabelsShowedThem)
{
    // A doubled ampersand shows as one and a single one vanishes, even at the end. CR, LF and CR
    // LF each make one line break, so two CRs make two. Markup stays plain text.
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"Payroll && Tax Admin", "Payroll & Tax Admin"},
        {"&File", "File"},
        {"P&&L && &more", "P&L & more"},
        {"ends with &", "ends with "},
        {"\rx", "\nx"},
        {"a\rb\nc\r\nd", "a\nb\nc\nd"},
        {"two\r\rbreaks", "two\n\nbreaks"},
        {"<b>no markup</b>", "<b>no markup</b>"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptionText(c.caption).toStdString(), c.shown) << c.caption;
        FormLabel label(c.caption, nullptr);
        EXPECT_EQ(label.Caption(), c.caption) << "the caption reads back as set";
        EXPECT_EQ(label.ShownText().toStdString(), c.shown);
    }
}

TEST(Label, AutoSizeGrowsSidewaysOrDownwards)
{
    FormLabel label;
    label.setFont(MakeFont("Arial", 12, true));
    Twips::Move(&label, 0, 0, 1500, 300);
    label.SetCaption("A caption longer than the label is wide");
    EXPECT_DOUBLE_EQ(Twips::Width(&label), 1500) << "without auto-size the label keeps its size";

    label.SetAutoSize(true);
    // Height of the caption on one line, the measure for the wrapped heights below.
    const int oneLine = label.height();
    EXPECT_GT(label.width(), 100) << "auto-size without word wrap grows sideways";

    // Auto-size has widened the label, so it is set back to 100 pixels first; word wrap then keeps
    // that width and can grow only in height.
    label.resize(100, label.height());
    label.SetWordWrap(true);
    EXPECT_EQ(label.width(), 100);
    EXPECT_GT(label.height(), 2 * oneLine) << "with word wrap it grows downwards";

    label.SetWordWrap(false);
    label.SetCaption("one\rtwo");
    EXPECT_GE(label.height(), 2 * oneLine - 2);
}

// A label in a hidden part of a form that is not shown takes its text's size
// once it is needed: when its size is read or set through Twips, and when
// the part is set visible again (the form still not shown). A size set after
// the caption stands, as it did when the label was sized at once.
TEST(Label, AutoSizeInAHiddenPanelIsTakenWhenNeeded)
{
    QWidget form;
    auto* shownPanel = new FormFrame(&form);
    auto* hiddenPanel = new FormFrame(&form);
    hiddenPanel->SetVisible(false);
    // The label is placed at 150 by 150 twips, 10 by 10 pixels, before auto-size and caption are
    // set, so a width of 10 later shows that no layout has happened yet.
    const auto makeLabel = [](QWidget* panel) {
        auto* label = new FormLabel(panel);
        label->setFont(MakeFont("Arial", 12, true));
        Twips::Move(label, 0, 0, 150, 150);
        label->SetAutoSize(true);
        label->SetCaption("A caption of some length");
        return label;
    };
    // Its panel was not hidden explicitly, so this label is laid out at once although the form is
    // not shown. It gives the size the others must reach.
    const FormLabel* reference = makeLabel(shownPanel);
    ASSERT_GT(reference->width(), 100);

    FormLabel* read = makeLabel(hiddenPanel);
    // This must come before the Twips call below, since reading the width through Twips is what
    // lays the label out.
    EXPECT_EQ(read->width(), 10) << "nothing laid out while hidden";
    EXPECT_DOUBLE_EQ(Twips::Width(read), Twips::Width(reference));
    EXPECT_EQ(read->size(), reference->size());

    FormLabel* shown = makeLabel(hiddenPanel);
    FormLabel* sized = makeLabel(hiddenPanel);
    // Set after the caption, so 600 twips must outlast the showing of the panel, which may not
    // size the label to its text again.
    Twips::SetWidth(sized, 600);
    // Moving the label must not cancel its pending layout: once the panel is visible it has both
    // the new left edge and its text's size.
    Twips::SetLeft(shown, 300);
    hiddenPanel->SetVisible(true);
    EXPECT_EQ(shown->size(), reference->size()) << "set visible, its panel lays it out";
    EXPECT_DOUBLE_EQ(Twips::Left(shown), 300);
    EXPECT_DOUBLE_EQ(Twips::Width(sized), 600) << "the size set after the caption stands";

    auto* hiddenLabel = makeLabel(shownPanel);
    hiddenLabel->SetVisible(false);
    hiddenLabel->SetCaption("Another caption, somewhat longer than the first");
    hiddenLabel->SetVisible(true);
    EXPECT_GT(hiddenLabel->width(), reference->width()) << "a label hidden itself, shown again";
}

TEST(Label, LinesFollowAtTheFontHeightWithoutExtraLeading)
{
    FormLabel label;
    const QFont font = MakeFont("Calibri", 8.25, false);
    label.setFont(font);
    label.SetAutoSize(true);
    label.SetCaption("first\rsecond\rthird");
    EXPECT_EQ(label.height(), 3 * QFontMetrics(font).height());
}

// The lowest pixel row with text on it, -1 for none.
int LowestInkRow(FormLabel& label)
{
    const QImage image = label.grab().toImage();
    // Scans from the bottom up, so the first dark pixel found is on the lowest row. A grey value
    // below 128 counts as text, which needs dark text on a light background.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return y;
    return -1;
}

// The laid-out text is kept between paints: each of the text, the font and
// the width must still show at once.
TEST(Label, KeptLayoutFollowsTextFontAndWidth)
{
    FormLabel sized;
    sized.SetAutoSize(true);
    sized.setFont(MakeFont("Arial", 9));
    sized.SetCaption("iii");
    // The order iii, WWW, larger font makes each width exceed the last, so a stale layout fails
    // the comparison.
    const int narrow = sized.width();
    sized.SetCaption("WWW");
    EXPECT_GT(sized.width(), narrow) << "a new caption";
    const int wide = sized.width();
    sized.setFont(MakeFont("Arial", 18));
    EXPECT_GT(sized.width(), wide) << "a new font";

    FormLabel wrapped;
    // White under black text, as LowestInkRow tells text from background by brightness.
    wrapped.SetBackColor(Colors::vbWhite);
    wrapped.SetForeColor(Colors::RGB(0, 0, 0));
    wrapped.setFont(MakeFont("Arial", 9));
    wrapped.SetCaption("several short words that wrap");
    wrapped.resize(400, 80);
    const int oneLine = LowestInkRow(wrapped);
    ASSERT_GT(oneLine, 0);
    // The height stays at 80, so the lowest text row can move down only because the words wrap at
    // 60 pixels.
    wrapped.resize(60, 80);
    EXPECT_GT(LowestInkRow(wrapped), oneLine + 10) << "a narrower label wraps the kept text anew";
    wrapped.SetCaption("");
    EXPECT_EQ(LowestInkRow(wrapped), -1) << "an emptied caption draws nothing";
}

// A one-line caption whose count changes on every step keeps the drawing of
// its words; each step must still show exactly what the whole caption drawn
// afresh shows, also after the words, the font or the colour change.
TEST(Label, ChangingCountsDrawAsTheWholeCaptionDrawnAfresh)
{
    // Builds a new label with the stepped label's colour, font, size and caption, so nothing kept
    // from earlier steps can be in its picture.
    const auto drawnAfresh = [](const FormLabel& stepped) {
        FormLabel fresh;  // word wrap: the caption is laid out whole
        fresh.SetBackColor(Colors::vbWhite);
        fresh.SetForeColor(stepped.ForeColor());
        fresh.setFont(stepped.font());
        fresh.SetWordWrap(true);
        fresh.resize(stepped.size());
        fresh.SetCaption(stepped.Caption());
        return fresh.grab().toImage();
    };
    FormLabel stepped;
    stepped.SetBackColor(Colors::vbWhite);
    stepped.SetForeColor(Colors::RGB(255, 0, 0));
    stepped.setFont(MakeFont("Calibri", 9.75));
    stepped.SetAutoSize(true);
    // The first four steps change just the count, which also grows from one digit to three. Then
    // the words, the font and the colour change in turn, and the last caption has no count at all.
    // Colours hold red in the low byte, so 0x0000FF is red.
    const struct {
        const char* caption;
        const char* font;
        long color;
    } steps[] = {{"Wait... Sorting By 'Weighted' HR Business Impact Factor: 1/187", "Calibri", 0x0000FF},
                 {"Wait... Sorting By 'Weighted' HR Business Impact Factor: 2/187", "Calibri", 0x0000FF},
                 {"Wait... Sorting By 'Weighted' HR Business Impact Factor: 10/187", "Calibri", 0x0000FF},
                 {"Wait... Sorting By 'Weighted' HR Business Impact Factor: 187/187", "Calibri", 0x0000FF},
                 {"Wait... Ranking By HR Strategic/Tactical Impact': 5/187", "Calibri", 0x0000FF},
                 {"Wait... Ranking By HR Strategic/Tactical Impact': 6/187", "Arial", 0x0000FF},
                 {"Wait... Ranking By HR Strategic/Tactical Impact': 7/187", "Arial", 0x000000},
                 {"Sorting...", "Arial", 0x000000}};
    for (const auto& step : steps) {
        // The font is set only when the family changes, so steps that differ just in the count do
        // not pass through a font change.
        if (stepped.font().family() != MakeFont(step.font, 9.75).family())
            stepped.setFont(MakeFont(step.font, 9.75));
        stepped.SetForeColor(step.color);
        stepped.SetCaption(step.caption);
        const QImage shown = stepped.grab().toImage();
        EXPECT_TRUE(shown == drawnAfresh(stepped)) << step.caption;
        FormLabel sized;  // sized by the caption laid out whole
        sized.setFont(stepped.font());
        sized.SetAutoSize(true);
        sized.SetCaption(step.caption);
        EXPECT_EQ(stepped.size(), sized.size()) << step.caption;
        // Two blank pictures would also compare equal, so the middle row must show some text. The
        // limit of 200 lets red count as well, whose qGray value is 87.
        bool inked = false;
        for (int x = 0; x < shown.width() && !inked; ++x)
            inked = qGray(shown.pixel(x, shown.height() / 2)) < 200;
        EXPECT_TRUE(inked) << step.caption;
    }
}


// Refreshes faster than the display's frames paint the control each time
// into the window's buffer, where the window's pixels under it must be what
// a fresh drawing of the window shows (what shows through the transparent
// label included): over a plain back colour, over another control, and over
// an area not known to be plain. Once the frame is over, a changed caption
// paints as usual again.
TEST(Label, RefreshesWithinAFramePaintIntoTheWindowBuffer)
{
    const struct {
        const char* what;
        bool plainBackdrop;
        bool controlUnder;
    } cases[] = {{"plain back colour", true, false},
                 {"a control under it", true, true},
                 {"an area not known to be plain", false, false}};
    for (const auto& c : cases) {
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(200, 230, 255));
        window.setPalette(palette);
        // Tells the label whether the window behind it may be taken as one plain colour; the third
        // case leaves that false although the window looks the same.
        window.setProperty(PlainBackdropProperty, c.plainBackdrop);
        window.resize(400, 120);
        FormLabel under(&window);
        under.SetBackColor(Colors::RGB(40, 160, 40));
        // Covers x 60 to 89 and y 30 to 69. The label starts at 37, 41 and is created later, so it
        // lies on top and the green shows through part of it.
        under.setGeometry(60, 30, 30, 40);
        under.SetVisible(c.controlUnder);
        FormLabel label(&window);
        label.setFont(MakeFont("Calibri", 9.75));
        label.SetBackStyle(FormControl::Transparent);
        label.SetForeColor(Colors::RGB(255, 0, 0));
        label.SetAutoSize(true);
        label.move(37, 41);
        label.SetCaption("Wait... Sorting: 0/187");
        window.show();
        // The window must be on screen and its first paints done, or the buffer read below might
        // not hold the window yet.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();

        PaintedCaptions painted(&label);
        // The cast gives null where the platform does not paint windows into a QImage; the
        // assertion then ends the test instead of reading through a null pointer.
        const auto* buffer = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
        ASSERT_NE(buffer, nullptr);
        for (const char* caption : {"Wait... Sorting: 1/187", "Wait... Sorting: 2/187", "Wait... Sorting: 10/187",
                                    "Wait... Sorting: 187/187"}) {
            label.SetCaption(caption);
            // Refresh has to paint before it returns: no events are processed between here and the
            // checks.
            label.Refresh();
            ASSERT_FALSE(painted.captions.empty()) << c.what << ": " << caption;
            EXPECT_EQ(painted.captions.back(), caption) << c.what;
            // Read anew for each caption, because auto-size changes the label's width with the
            // count.
            const QRect area = label.geometry();
            const qreal ratio = buffer->devicePixelRatio();
            // The buffer is in device pixels, so the area is scaled: at a ratio of 2 the label's
            // corner 37, 41 is found at 74, 82. Both pictures are converted to one format so they
            // can be compared.
            const QImage shown = buffer->copy(QRect(area.topLeft() * ratio, area.size() * ratio))
                                     .convertToFormat(QImage::Format_RGB32);
            const QImage fresh = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(shown == fresh) << c.what << ": " << caption;
        }

        QTest::qWait(100);  // the frame ends
        // Cleared after the wait, so paints left over from the refreshes are not counted and
        // exactly one paint must follow.
        painted.captions.clear();
        label.SetCaption("Sorting...");
        QApplication::processEvents();
        EXPECT_EQ(painted.captions, std::vector<std::string>{"Sorting..."}) << c.what;
    }
}

TEST(Label, SingleBorderFramesTheText)
{
    FormLabel label("Text that fills the label", nullptr);
    label.SetBackColor(Colors::vbWhite);
    label.SetBorderStyle(FormControl::FixedSingle);
    label.resize(120, 30);
    const QImage image = label.grab().toImage();
    // In a label of 120 by 30 the last pixels are 119 and 29, so these points show that the right
    // and bottom edges are not cut off.
    for (const QPoint corner : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 29), QPoint(119, 29), QPoint(60, 29)})
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();
}

TEST(Label, ClicksComeInTheOldOrder)
{
    FormLabel label("Click me", nullptr);
    label.resize(200, 40);
    std::vector<std::string> events;
    QObject::connect(&label, &FormLabel::MouseDown, [&](int b, int, double, double) {
        events.push_back("down " + std::to_string(b));
    });
    QObject::connect(&label, &FormLabel::MouseUp, [&](int b, int, double, double) {
        events.push_back("up " + std::to_string(b));
    });
    QObject::connect(&label, &FormLabel::Click, [&] { events.push_back("click"); });
    QObject::connect(&label, &FormLabel::DblClick, [&] { events.push_back("dblclick"); });

    QTest::mouseClick(&label, Qt::LeftButton);
    // The button is 1 for left and 2 for right, and Click follows MouseUp instead of coming with
    // the press.
    EXPECT_EQ(events, (std::vector<std::string>{"down 1", "up 1", "click"}));
    events.clear();
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(events, (std::vector<std::string>{"down 2", "up 2"})) << "only the left button clicks";
    events.clear();
    // A double-click as Qt delivers it: press, release, double-click, release.
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton);
    // The second press arrives as "dblclick" with no "down" before it, and its release gives "up
    // 1" without a second "click".
    EXPECT_EQ(events, (std::vector<std::string>{"down 1", "up 1", "click", "dblclick", "up 1"}));
}

// A picture drawn when it is needed is drawn once: when the image is first
// shown (so it paints as a picture set at once would), or when code asks for
// it first; a picture set afterwards replaces it and it is never drawn.
TEST(Image, PictureDrawnWhenNeededIsDrawnOnceAtFirstShowOrRequest)
{
    int drawn = 0;
    // Counts its own runs, which lets the test tell a picture drawn once from one drawn again at
    // each use.
    auto draw = [&drawn] {
        ++drawn;
        QPixmap picture(40, 20);
        picture.fill(Qt::red);
        return picture;
    };

    QWidget form;
    form.resize(200, 100);
    auto* shown = new FormImage(&form);
    shown->move(10, 10);
    shown->SetPictureWhenNeeded(draw);
    auto* hidden = new FormImage(&form);
    hidden->SetVisible(false);
    hidden->SetPictureWhenNeeded(draw);
    EXPECT_EQ(drawn, 0) << "nothing is drawn while the form is not shown";

    form.show();
    // Checked with no events processed in between, so the drawing has to happen within show
    // itself.
    EXPECT_EQ(drawn, 1) << "the shown image is drawn, the hidden one is not";
    EXPECT_EQ(shown->size(), QSize(40, 20)) << "it takes the picture's size";
    // The picture covers x 10 to 49 and y 10 to 29 of the form, so 30, 20 is well inside it.
    EXPECT_EQ(form.grab().toImage().pixelColor(30, 20), QColor(Qt::red));

    // Picture draws on request even though the image is hidden. Showing it afterwards must use
    // that picture, so the count stays at 2.
    EXPECT_EQ(hidden->Picture().size(), QSize(40, 20)) << "asked for, it is drawn";
    hidden->SetVisible(true);
    EXPECT_EQ(shown->Picture().size(), QSize(40, 20));
    EXPECT_EQ(drawn, 2) << "each is drawn only once";

    FormImage replaced;
    replaced.SetPictureWhenNeeded(draw);
    QPixmap blue(8, 8);
    blue.fill(Qt::blue);
    // Setting a picture drops the waiting draw function; otherwise the show below would replace
    // blue with red.
    replaced.SetPicture(blue);
    replaced.show();
    EXPECT_EQ(replaced.Picture().toImage().pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(drawn, 2) << "a picture set over it means it is never drawn";
}

TEST(CheckValues, OldValuesMapBothWays)
{
    const struct {
        int value;
        Qt::CheckState state;
    } cases[] = {{vbUnchecked, Qt::Unchecked}, {vbChecked, Qt::Checked}, {vbGrayed, Qt::PartiallyChecked}};
    for (const auto& c : cases) {
        EXPECT_EQ(ToCheckState(c.value), c.state);
        EXPECT_EQ(ToCheckValue(c.state), c.value);
    }
    // Values outside the three known ones fall back to unchecked instead of failing.
    EXPECT_EQ(ToCheckState(3), Qt::Unchecked);
    EXPECT_EQ(ToCheckState(-1), Qt::Unchecked);
}

TEST(CheckList, ItemCheckFollowsEveryTickChangeAndNothingElse)
{
    FormCheckList list;
    std::vector<int> raised;
    std::vector<bool> tickAtSignal;
    // Reads the tick inside the handler, which shows whether the signal comes before or after the
    // change.
    QObject::connect(&list, &FormCheckList::ItemCheck, [&](int index) {
        raised.push_back(index);
        tickAtSignal.push_back(list.Checked(index));
    });
    list.AddItem("HEADING");
    list.AddItem("          first");
    list.AddItem("          second");
    // Inserting at 1 moves the later entries down, so index 2 is now "first" and index 3 "second".
    list.AddItem("inserted", 1);
    EXPECT_TRUE(raised.empty()) << "adding entries";
    EXPECT_EQ(list.List(1), "inserted");

    list.SetChecked(2, true);
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_EQ(tickAtSignal, std::vector<bool>{true}) << "raised after the change";
    list.SetChecked(2, true);
    list.SetList(2, "          renamed");
    list.SetListIndex(3);
    EXPECT_EQ(raised, std::vector<int>{2}) << "no change of tick, no event";

    // Goes past SetChecked straight to the list item, so the signal must hang on the item's change
    // and not on the setter.
    list.item(3)->setCheckState(Qt::Checked);  // as a click on the box does
    list.SetChecked(2, false);
    EXPECT_EQ(raised, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(tickAtSignal, (std::vector<bool>{true, true, false}));

    // "second" is still ticked when the list is cleared, yet removing entries raises nothing.
    list.RemoveItem(0);
    list.Clear();
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_EQ(list.ListCount(), 0);
}

TEST(CheckBox, ClickFollowsValueChangesOnly)
{
    FormCheckBox box("All", nullptr);
    int clicks = 0;
    QObject::connect(&box, &FormCheckBox::Click, [&] { ++clicks; });

    box.SetValue(vbGrayed);
    EXPECT_EQ(clicks, 1);
    box.SetValue(vbGrayed);
    EXPECT_EQ(clicks, 1) << "setting the same value";
    // The user's clicks run from grey to ticked, to empty, to ticked again, so grey is reached
    // only from code. These three clicks and the first SetValue make the 4.
    box.click();  // the user's click on a grey box ticks it
    EXPECT_EQ(box.Value(), vbChecked);
    box.click();
    EXPECT_EQ(box.Value(), vbUnchecked);
    box.click();
    EXPECT_EQ(box.Value(), vbChecked);
    EXPECT_EQ(clicks, 4);
}

TEST(Menus, EveryEntryIsANamedActionInFormOrder)
{
    FormBase form;
    QMenuBar* bar = form.MenuBar();
    QMenu* file = Menus::AddMenu(bar, "mnuFile", "File...");
    Menus::AddItem(file, "mnuExitAndSave", "Exit / Save Changes");
    Menus::AddItem(file, "mnuSepBar1", "-");
    QMenu* sample = Menus::AddSubmenu(file, "mnuFillSample", "Fill Sample Profile");
    Menus::AddItem(sample, "mnuFillSample20ee", "Small 20 Employee Example");
    Menus::AddCommand(bar, "mnuGoToMainScreen", "Go To Home Screen");
    Menus::AddCommand(bar, "mnuSepBar2", "|     ")->setEnabled(false);
    Menus::AddCommand(bar, "mnuReport", "Report Card && Dashboard");

    EXPECT_FALSE(bar->isNativeMenuBar());
    // Names walks depth first: a submenu's entries follow its own name before the next entry on
    // the bar. Separators are listed too.
    EXPECT_EQ(Menus::Names(&form),
              (std::vector<std::string>{"mnuFile", "mnuExitAndSave", "mnuSepBar1", "mnuFillSample",
                                        "mnuFillSample20ee", "mnuGoToMainScreen", "mnuSepBar2", "mnuReport"}));
    EXPECT_TRUE(Menus::Find(&form, "mnuSepBar1")->isSeparator());
    EXPECT_EQ(Menus::Find(&form, "mnuGoToMainScreen")->menu(), nullptr) << "a plain command on the bar";
    EXPECT_EQ(Menus::Find(&form, "nothing"), nullptr);
    EXPECT_EQ(Menus::Caption(&form, "mnuReport"), "Report Card && Dashboard");

    std::vector<std::string> ran;
    Menus::OnOpen(file, [&] { ran.push_back("file opened"); });
    Menus::OnClick(Menus::Find(&form, "mnuFillSample20ee"), [&] { ran.push_back("little"); });
    Menus::OnClick(Menus::Find(&form, "mnuGoToMainScreen"), [&] { ran.push_back("home"); });
    // Triggering a menu runs its OnOpen handler, as opening it would. Disabled and hidden entries
    // return false and run nothing, so ran holds three entries at the end.
    EXPECT_TRUE(Menus::Trigger(&form, "mnuFile"));
    EXPECT_TRUE(Menus::Trigger(&form, "mnuFillSample20ee"));
    EXPECT_TRUE(Menus::Trigger(&form, "mnuGoToMainScreen"));
    EXPECT_FALSE(Menus::Trigger(&form, "mnuSepBar2")) << "disabled";
    Menus::SetVisible(&form, "mnuGoToMainScreen", false);
    EXPECT_FALSE(Menus::Trigger(&form, "mnuGoToMainScreen")) << "hidden";
    EXPECT_EQ(ran, (std::vector<std::string>{"file opened", "little", "home"}));

    Menus::SetChecked(&form, "mnuExitAndSave", true);
    EXPECT_TRUE(Menus::IsChecked(&form, "mnuExitAndSave"));
    Menus::SetVisible(&form, "mnuFile", false);
    EXPECT_FALSE(file->menuAction()->isVisible());
    Menus::SetVisible(&form, "mnuFile", true);
    EXPECT_TRUE(Menus::IsVisible(&form, "mnuFile"));
}

// A listing of the menus reads each item's own enabled state, also while
// the item is hidden (the toolkit then reads it as disabled), and "-" for
// a separator, as it was given.
TEST(Menus, EnabledSettingOutlivesHidingAndSeparatorsReadAsTheirCaption)
{
    FormBase form;
    QMenu* file = Menus::AddMenu(form.MenuBar(), "mnuFile", "File...");
    Menus::AddItem(file, "mnuOpen", "Open");
    Menus::AddItem(file, "mnuSettings", "Settings");
    Menus::AddItem(file, "mnuSepBar1", "-");
    Menus::SetEnabled(&form, "mnuSettings", false);
    for (const char* name : {"mnuOpen", "mnuSettings"})
        Menus::SetVisible(&form, name, false);
    // Hiding makes both read as disabled. EnabledSetting still tells them apart, as just
    // mnuSettings was disabled by a call.
    EXPECT_FALSE(Menus::IsEnabled(&form, "mnuOpen"));
    EXPECT_TRUE(Menus::EnabledSetting(&form, "mnuOpen"));
    EXPECT_FALSE(Menus::EnabledSetting(&form, "mnuSettings"));
    Menus::SetVisible(&form, "mnuSettings", true);
    // Showing the item again must not enable it; that takes a SetEnabled call.
    EXPECT_FALSE(Menus::EnabledSetting(&form, "mnuSettings"));
    Menus::SetEnabled(&form, "mnuSettings", true);
    EXPECT_TRUE(Menus::EnabledSetting(&form, "mnuSettings"));
    EXPECT_FALSE(Menus::EnabledSetting(&form, "nothing"));
    EXPECT_EQ(Menus::Caption(&form, "mnuSepBar1"), "-");
}

TEST(Colors, NumbersAndRgbMeet)
{
    // Red is the low byte: 255 + 255 * 256 + 153 * 65536 = 10092543, and 128 * 256 = 32768.
    EXPECT_EQ(Colors::RGB(255, 255, 153), 10092543);
    EXPECT_EQ(Colors::RGB(0, 128, 0), 32768);
    EXPECT_EQ(Colors::ToQColor(Colors::RGB(43, 75, 133)), QColor(43, 75, 133));
    EXPECT_EQ(Colors::FromQColor(QColor(153, 204, 255)), Colors::RGB(153, 204, 255));
    // The cast gives -2147483631. Where long has 64 bits this differs from the positive
    // 0x80000011, and ToQColor must still find the same system colour.
    const long grayText = static_cast<int32_t>(0x80000011);  // as a negative 32-bit number
    EXPECT_EQ(Colors::ToQColor(grayText), Colors::ToQColor(Colors::vbGrayText));
    EXPECT_EQ(Colors::ToQColor(Colors::vbGrayText), QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
}

TEST(Ticks, DataKeepsTheOldTickScreensShowACheckMark)
{
    EXPECT_EQ(Ticks::ToScreen("\xC3\xBC"), "\xE2\x9C\x94");
    EXPECT_EQ(Ticks::ToScreen("\n\xC3\xBC"), "\n\xE2\x9C\x94");
    EXPECT_EQ(Ticks::ToScreen(""), "");
    // Converting to the screen and back must return the same bytes, also for two ticks in a row,
    // so text read from a screen can go back into the data unchanged.
    EXPECT_EQ(Ticks::FromScreen(Ticks::ToScreen("a\xC3\xBC\xC3\xBC")), "a\xC3\xBC\xC3\xBC");
}

}  // namespace
