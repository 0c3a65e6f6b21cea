#pragma once

#include <QListWidget>

#include <string>

// A plain list box with the old toolkit's ways: one column that scrolls
// down, entries reached by index, the selected entry (-1 for none) and one
// text colour for every entry, given as a colour number. Selecting entries
// from code raises nothing but the list's own signals.
class FormListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FormListBox(QWidget* parent = nullptr);

    // Adds an entry at the end, or before index when it is given.
    void AddItem(const std::string& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    // The entry's text; the empty text past the end.
    std::string List(int index) const;
    void SetList(int index, const std::string& text);
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int index) { setCurrentRow(index); }

    void SetForeColor(long color);
    long ForeColor() const { return foreColor_; }
    // The list's own visibility, also while its form is not shown.
    void SetVisible(bool visible) { setVisible(visible); }
    bool Visible() const { return !isHidden(); }

protected:
    // Makes a new entry's item before it joins the list (a list with check
    // boxes gives it its box here).
    virtual void PrepareEntry(QListWidgetItem& item) {}

private:
    long foreColor_ = 0x80000008;
};
