/*
 * Drives the multi-column list through its public calls and through simulated mouse and key input,
 * and checks where entries land, when Click is raised, what is repainted and how the texts look.
 * The list tests build a ShownList, which shows a filled list in a window and counts its Click
 * signals. Expected positions are worked out from RowsPerColumn and the viewport's size, so they
 * do not hang on one font's metrics. The drawing test renders the same entries a second time with
 * DrawnInPlace and compares pixels. The last test covers label captions in symbol fonts.
 */
#include "platform/forms/ColumnList.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A shown list with n entries "0", "1" ...
struct ShownList {
    // Declared before list, so it exists when the list is made as its child. Qt's parent ownership
    // then deletes the list with the window.
    QWidget window;
    FormColumnList* list = new FormColumnList(&window);
    int clicks = 0;

    ShownList(int entries, int columns, int height = 200)
    {
        window.resize(700, 400);
        list->setGeometry(0, 0, 600, height);
        list->setFont(MakeFont("Arial", 8.25));
        list->SetColumns(columns);
        for (int i = 0; i < entries; ++i)
            list->AddItem(std::to_string(i));
        // Connected after the entries are added, so clicks starts at 0 for the test body whatever
        // filling the list did. The lambda holds this, so the ShownList must stay where it was
        // built.
        QObject::connect(list, &FormColumnList::Click, [this] { ++clicks; });
        window.show();
    }
};

TEST(ColumnList, EntriesFillEachColumnTopToBottomThenTheNext)
{
    // Starts empty, because the rows a column holds must be read before the test knows how many
    // entries reach into the third column.
    ShownList s(0, 3);
    FormColumnList& list = *s.list;
    const int rows = list.RowsPerColumn();
    ASSERT_GE(rows, 5);
    // Adds 2 * rows + 1 entries. If rows were 14 that is 29: two full columns and entry 28 alone
    // at the top of the third.
    for (int i = 0; i <= 2 * rows; ++i)
        list.AddItem(std::to_string(i));
    ASSERT_EQ(list.RowsPerColumn(), rows) << "three columns hold them without scrolling";
    const int width = list.viewport()->width() / 3;
    // The picks sit on both sides of a column change: with 14 rows, entry 13 belongs at column 0,
    // row 13, and entry 14 at column 1, row 0.
    for (int i : {0, 1, rows - 1, rows, 2 * rows}) {
        const QRect place = list.EntryRect(i);
        EXPECT_EQ(place.x(), (i / rows) * width) << i;
        EXPECT_EQ(place.y(), (i % rows) * place.height()) << i;
        EXPECT_EQ(list.EntryAt(place.center()), i);
    }
    EXPECT_EQ(list.EntryAt(QPoint(2 * width + 5, list.viewport()->height() - 1)), -1)
        << "the third column holds one entry only";
    EXPECT_EQ(list.List(2 * rows), std::to_string(2 * rows));
    EXPECT_EQ(list.List(2 * rows + 1), "") << "past the end";
}

TEST(ColumnList, MoreColumnsThanShownScrollSideways)
{
    ShownList s(100, 2);
    FormColumnList& list = *s.list;
    const int rows = list.RowsPerColumn();
    // Rounds up to whole columns: with 14 rows, 100 entries need (100 + 13) / 14 = 8. The checks
    // below mean nothing unless this exceeds the two shown.
    ASSERT_GT((100 + rows - 1) / rows, 2);
    EXPECT_TRUE(list.horizontalScrollBar()->isVisible());
    EXPECT_EQ(list.FirstVisibleColumn(), 0);
    EXPECT_TRUE(list.EntryRect(99).isEmpty()) << "out of view";

    list.SetListIndex(99);
    // Scrolling stops with the entry's column as the right one of the two shown. With 14 rows
    // entry 99 is in column 7, so column 6 comes first.
    EXPECT_EQ(list.FirstVisibleColumn(), 99 / rows - 1) << "the selected entry is brought into view";
    EXPECT_FALSE(list.EntryRect(99).isEmpty());

    // Fewer entries need no scroll bar, and the rows take the full height.
    list.Clear();
    EXPECT_EQ(list.FirstVisibleColumn(), 0);
    for (int i = 0; i < 5; ++i)
        list.AddItem("x");
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    // Equal is allowed, as the height won back from the scroll bar may be less than a whole row.
    EXPECT_GE(list.RowsPerColumn(), rows);
}

TEST(ColumnList, ClickComesFromAPressTheKeysOrCodeButNotFromClearing)
{
    ShownList s(30, 3);
    FormColumnList& list = *s.list;
    // The press goes to the viewport, not the list, because EntryRect gives viewport coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.EntryRect(4).center());
    EXPECT_EQ(list.ListIndex(), 4);
    EXPECT_EQ(s.clicks, 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.EntryRect(4).center());
    EXPECT_EQ(s.clicks, 1) << "the same entry again changes nothing";
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 5);
    QTest::keyClick(&list, Qt::Key_Right);
    EXPECT_EQ(list.ListIndex(), 5 + list.RowsPerColumn()) << "Right goes to the next column";
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.ListIndex(), 29);
    // The first press, Down, Right and End make 4; the repeated press on entry 4 added none.
    EXPECT_EQ(s.clicks, 4);
    list.SetListIndex(0);
    EXPECT_EQ(s.clicks, 5);
    list.Clear();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(s.clicks, 5);

    // An entry must lie under the pointer, or the press would miss and prove nothing about the
    // disabled state.
    list.AddItem("a");
    list.setEnabled(false);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.EntryRect(0).center());
    EXPECT_EQ(s.clicks, 5) << "a disabled list takes no input";
}

// Counts the paints of a widget.
class Paints : public QObject {
public:
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False lets the event go on to the widget, so counting does not stop the painting.
        return false;
    }
};

TEST(ColumnList, FilledAtOnceAsClearedAndAddedToAndTheSameEntriesAgainPaintNothing)
{
    ShownList s(40, 2);
    FormColumnList& list = *s.list;
    // Gives the list a selection and a sideways scroll, so the checks after SetItems show that
    // both are really reset.
    list.SetListIndex(30);
    ASSERT_GT(list.FirstVisibleColumn(), 0);
    const int clicks = s.clicks;

    list.SetItems({"a", "b", "c"});
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(1), "b");
    EXPECT_EQ(list.ListIndex(), -1) << "nothing selected, as after Clear";
    EXPECT_EQ(list.FirstVisibleColumn(), 0);
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_EQ(s.clicks, clicks) << "no Click";
    // Delivers the paints still pending from the new entries, so the counter installed next starts
    // from a settled list.
    QApplication::processEvents();

    Paints paints(list.viewport());
    list.SetItems({"a", "b", "c"});
    list.SetColumns(2);
    list.SetForeColor(list.ForeColor());
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0) << "nothing changed";

    list.SetListIndex(2);
    // Equal entries must not be skipped outright: the selection on entry 2 still has to go back to
    // -1.
    list.SetItems({"a", "b", "c"});
    EXPECT_EQ(list.ListIndex(), -1) << "the same entries again still clear the selection";
    QApplication::processEvents();
    EXPECT_GT(paints.count, 0);
    paints.count = 0;
    list.SetItems({"a", "b", "d"});
    QApplication::processEvents();
    EXPECT_GT(paints.count, 0);
    EXPECT_EQ(list.List(2), "d");
}

// What the list shows, drawn here entry by entry in place: each text in its
// column from two pixels in, centred on its line, cut at the next column.
QImage DrawnInPlace(FormColumnList& list, const std::vector<std::string>& entries, const QColor& color)
{
    // Same size and format as the converted grab, since QImage's comparison fails for images that
    // differ in either.
    QImage image(list.viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(list.font());
    painter.setPen(color);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        // The place comes from the list itself, so a mismatch points to how the text is drawn, not
        // to where. Entries out of view have an empty rectangle and are skipped.
        const QRect place = list.EntryRect(i);
        if (!place.isEmpty())
            painter.drawText(place.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             QString::fromStdString(entries[static_cast<std::size_t>(i)]));
    }
    return image;
}

// The entries' texts are drawn once and kept: what shows must be what
// drawing each text in place shows, after the colour, the columns, the
// font or the entries change.
TEST(ColumnList, KeptTextsShowAsTextDrawnInPlace)
{
    ShownList s(0, 3);
    FormColumnList& list = *s.list;
    const std::vector<std::string> catalogue = {
        "          Job posting ad design",
        "          A long entry whose words run well past the end of its column, cut there",
        "  3) COMPENSATION",
        "Wage / salary administration & research",
        "          FLSA compliance and guidance (1+)",
        "",
        "W",
    };
    const std::vector<std::string> fewer = {catalogue[4], catalogue[1], "          Exit Interviews"};
    // The steps run on one list, so pictures kept from one step are still there in the next. The
    // second step changes just the colour, the third just the columns, the fourth the entries and
    // the colour together; a kept picture that ignored such a change would show the old look.
    const struct {
        const char* change;
        int columns;
        long color;
        double points;
        const std::vector<std::string>* entries;
    } steps[] = {
        {"first fill", 3, Colors::RGB(0, 0, 255), 8.25, &catalogue},
        {"other colour", 3, Colors::RGB(100, 100, 100), 8.25, &catalogue},
        {"narrower columns", 5, Colors::RGB(100, 100, 100), 8.25, &catalogue},
        {"other entries, the colour back", 5, Colors::RGB(0, 0, 255), 8.25, &fewer},
        {"wider columns", 1, Colors::RGB(0, 0, 255), 8.25, &fewer},
        {"larger font", 2, Colors::RGB(0, 0, 255), 11, &catalogue},
    };
    for (const auto& step : steps) {
        list.SetItems(*step.entries);
        list.SetColumns(step.columns);
        list.SetForeColor(step.color);
        list.SetFontSize(step.points);
        const QImage shown = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = DrawnInPlace(list, *step.entries, Colors::ToQColor(step.color));
        EXPECT_TRUE(shown == expected) << step.change;
        // and again, from the kept pictures
        list.viewport()->repaint();
        EXPECT_TRUE(list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32) == expected)
            << step.change;
    }
}

TEST(ColumnList, RefusesColumnsAndFontSizesOutsideItsRange)
{
    ShownList s(10, 3);
    FormColumnList& list = *s.list;
    // Zero and one past MaxColumns are refused with false, and the 3 columns stay in force.
    EXPECT_FALSE(list.SetColumns(0));
    EXPECT_FALSE(list.SetColumns(FormColumnList::MaxColumns + 1));
    EXPECT_EQ(list.Columns(), 3);
    EXPECT_TRUE(list.SetColumns(1));
    EXPECT_EQ(list.Columns(), 1);

    const int rows = list.RowsPerColumn();
    EXPECT_TRUE(list.SetFontSize(16));
    EXPECT_DOUBLE_EQ(list.FontSize(), 16);
    EXPECT_LT(list.RowsPerColumn(), rows) << "a larger font holds fewer entries a column";
    EXPECT_FALSE(list.SetFontSize(1));
    EXPECT_FALSE(list.SetFontSize(100));
    EXPECT_DOUBLE_EQ(list.FontSize(), 16);
}

TEST(ColumnList, RemovingAnEntryKeepsTheSelectionOnItsEntry)
{
    ShownList s(10, 2);
    FormColumnList& list = *s.list;
    list.SetListIndex(5);
    // The entry "5" moves up to index 4 and the selection goes with it. Removing the selected
    // entry itself then leaves no selection, rather than passing it to a neighbour.
    list.RemoveItem(2);
    EXPECT_EQ(list.ListIndex(), 4);
    EXPECT_EQ(list.List(4), "5");
    list.RemoveItem(4);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.ListCount(), 8);
}

TEST(SymbolFontLabel, ShowsTheLookAlikesOfWingdingsCharacters)
{
    // The font decides as well as the character: p becomes a triangle in Wingdings 3 but stays p
    // in Wingdings and Arial. The bytes C3 BC are one UTF-8 character, which turns into the tick
    // in Wingdings but not in Arial.
    const struct {
        const char* font;
        const char* caption;
        const char* shown;
    } cases[] = {
        {"Wingdings 3", "p", "\xE2\x96\xB2"},              // ▲
        {"Wingdings 3", "q", "\xE2\x96\xBC"},              // ▼
        {"Wingdings 3", "pq", "\xE2\x96\xB2\xE2\x96\xBC"},
        {"Wingdings", "\n\xC3\xBC", "\n\xE2\x9C\x94"},      // LF and the tick ✔
        {"Wingdings", "p", "p"},
        {"Arial", "p", "p"},
        {"Arial", "\xC3\xBC", "\xC3\xBC"},
    };
    for (const auto& c : cases) {
        FormLabel label;
        label.setFont(MakeFont(c.font, 9.75));
        label.SetCaption(c.caption);
        EXPECT_EQ(label.ShownText().toStdString(), c.shown) << c.font << " " << c.caption;
        EXPECT_EQ(label.Caption(), c.caption);
    }
    // A font set after the caption changes what is shown.
    FormLabel label("p", nullptr);
    EXPECT_EQ(label.ShownText().toStdString(), "p");
    label.setFont(MakeFont("Wingdings 3", 9.75));
    EXPECT_EQ(label.ShownText().toStdString(), "\xE2\x96\xB2");
    label.setFont(MakeFont("Arial", 9.75));
    EXPECT_EQ(label.ShownText().toStdString(), "p");
}

}  // namespace
