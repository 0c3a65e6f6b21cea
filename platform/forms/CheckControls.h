#pragma once

#include "platform/forms/ListBox.h"

#include <QCheckBox>

#include <string>

// The old check values: 0 clear, 1 ticked, 2 grey. Every conversion between
// them and Qt's check states goes through this pair.
enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };
// Any value but 1 and 2 counts as clear.
Qt::CheckState ToCheckState(int value);
int ToCheckValue(Qt::CheckState state);

// A list with a check box on every entry, new entries unticked.
// ItemCheck(index) is raised after an entry's tick changed, whether the user
// or code changed it, and only for tick changes: adding, removing or
// renaming entries and selecting them raise nothing.
class FormCheckList : public FormListBox {
    Q_OBJECT
public:
    explicit FormCheckList(QWidget* parent = nullptr);

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

signals:
    void ItemCheck(int index);

protected:
    void PrepareEntry(QListWidgetItem& item) override;

private:
    void OnItemChanged(QListWidgetItem* item);
};

// A check box with the old three values. Click is raised whenever the value
// changes, by the user or by code, and only then. A user's click ticks a
// clear or grey box and clears a ticked one; only code sets grey.
class FormCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit FormCheckBox(QWidget* parent = nullptr);
    FormCheckBox(const std::string& caption, QWidget* parent);

    int Value() const { return ToCheckValue(checkState()); }
    void SetValue(int value) { setCheckState(ToCheckState(value)); }
    // The box's own background (a colour number); until it is set the box
    // shows what lies behind it.
    void SetBackColor(long color);
    long BackColor() const { return backColor_; }
    // The box's own visibility, also while its form is not shown.
    void SetVisible(bool visible) { setVisible(visible); }
    bool Visible() const { return !isHidden(); }

signals:
    void Click();

protected:
    void nextCheckState() override;

private:
    long backColor_ = 0x8000000F;
};
