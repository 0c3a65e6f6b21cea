#include "platform/forms/ColumnList.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// A shown list with n entries "0", "1" ...
struct ShownList {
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
        QObject::connect(list, &FormColumnList::Click, [this] { ++clicks; });
        window.show();
    }
};

TEST(ColumnList, EntriesFillEachColumnTopToBottomThenTheNext)
{
    ShownList s(0, 3);
    FormColumnList& list = *s.list;
    const int rows = list.RowsPerColumn();
    ASSERT_GE(rows, 5);
    for (int i = 0; i <= 2 * rows; ++i)
        list.AddItem(std::to_string(i));
    ASSERT_EQ(list.RowsPerColumn(), rows) << "three columns hold them without scrolling";
    const int width = list.viewport()->width() / 3;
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
    ASSERT_GT((100 + rows - 1) / rows, 2);
    EXPECT_TRUE(list.horizontalScrollBar()->isVisible());
    EXPECT_EQ(list.FirstVisibleColumn(), 0);
    EXPECT_TRUE(list.EntryRect(99).isEmpty()) << "out of view";

    list.SetListIndex(99);
    EXPECT_EQ(list.FirstVisibleColumn(), 99 / rows - 1) << "the selected entry is brought into view";
    EXPECT_FALSE(list.EntryRect(99).isEmpty());

    // Fewer entries need no scroll bar, and the rows take the full height.
    list.Clear();
    EXPECT_EQ(list.FirstVisibleColumn(), 0);
    for (int i = 0; i < 5; ++i)
        list.AddItem("x");
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_GE(list.RowsPerColumn(), rows);
}

TEST(ColumnList, ClickComesFromAPressTheKeysOrCodeButNotFromClearing)
{
    ShownList s(30, 3);
    FormColumnList& list = *s.list;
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
    EXPECT_EQ(s.clicks, 4);
    list.SetListIndex(0);
    EXPECT_EQ(s.clicks, 5);
    list.Clear();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(s.clicks, 5);

    list.AddItem("a");
    list.setEnabled(false);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.EntryRect(0).center());
    EXPECT_EQ(s.clicks, 5) << "a disabled list takes no input";
}

TEST(ColumnList, RefusesColumnsAndFontSizesOutsideItsRange)
{
    ShownList s(10, 3);
    FormColumnList& list = *s.list;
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
    list.RemoveItem(2);
    EXPECT_EQ(list.ListIndex(), 4);
    EXPECT_EQ(list.List(4), "5");
    list.RemoveItem(4);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.ListCount(), 8);
}

TEST(SymbolFontLabel, ShowsTheLookAlikesOfWingdingsCharacters)
{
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
