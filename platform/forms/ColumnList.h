#pragma once

#include <QAbstractScrollArea>

#include <memory>
#include <string>
#include <vector>

// A list box with the old toolkit's multi-column layout: its width is shared
// by a settable number of visible columns; entries fill each column from top
// to bottom (as many as fit whole at the list's height), then the next; when
// there are more columns than are visible the list scrolls sideways. Its
// text is drawn in one colour, its font size can be changed.
//
// Click is raised when the selected entry changes: by a press on an entry,
// by the arrow keys, or when code sets ListIndex. Clearing the list selects
// nothing and raises nothing. A disabled list keeps its look but takes no
// input.
//
// Each entry's text is drawn once into a picture and kept (see
// KeptPictures in ColumnList.cpp), so a paint copies pictures rather than
// laying out and drawing every letter again.
class FormColumnList : public QAbstractScrollArea {
    Q_OBJECT
public:
    // What the list accepts; anything else is refused and changes nothing.
    static constexpr int MaxColumns = 20;
    static constexpr double MinFontSize = 2;
    static constexpr double MaxFontSize = 72;

    explicit FormColumnList(QWidget* parent = nullptr);
    ~FormColumnList() override;

    // The list filled at once: as Clear and then AddItem for each text, laid
    // out once. The same entries again, with none selected and the first
    // column shown, change nothing and ask for no paint.
    void SetItems(const std::vector<std::string>& texts);
    void AddItem(const std::string& text);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(entries_.size()); }
    // The entry's text; the empty text past the end.
    std::string List(int index) const;
    // The selected entry, -1 when none.
    int ListIndex() const { return selected_; }
    void SetListIndex(int index);

    int Columns() const { return columns_; }
    // False, and nothing changed, outside 1 to MaxColumns.
    bool SetColumns(int columns);
    double FontSize() const { return font().pointSizeF(); }
    // False, and nothing changed, outside MinFontSize to MaxFontSize.
    bool SetFontSize(double points);
    void SetForeColor(long color);
    long ForeColor() const { return foreColor_; }

    // The layout as drawn: whole entries a column holds, the first column
    // shown (the sideways scroll), and the entry at a point of the viewport
    // (-1 where there is none).
    int RowsPerColumn() const { return rows_; }
    int FirstVisibleColumn() const;
    int EntryAt(const QPoint& inViewport) const;
    // The place of an entry in the viewport (empty when it is scrolled out
    // of view).
    QRect EntryRect(int index) const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct KeptPictures;
    int LineHeight() const;
    int ColumnWidth() const;
    int ColumnsNeeded(int rows) const;
    // Rows per column and the sideways scroll bar for the current size,
    // entries, column count and font.
    void Relayout();
    void Select(int index, bool raise);
    void ScrollToEntry(int index);
    // The kept pictures, dropped first when the font, the background or the
    // pixel ratio changed; null where pictures cannot stand for drawing the
    // texts in place.
    KeptPictures* KeptPicturesNow();

    std::unique_ptr<KeptPictures> pictures_;
    std::vector<std::string> entries_;
    std::vector<QString> shown_;
    int selected_ = -1;
    int columns_ = 1;
    int rows_ = 1;
    long foreColor_ = 0;
};
