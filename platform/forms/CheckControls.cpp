/*
 * Turns Qt's change notifications into the forms' own check events and maps check values both
 * ways. The list hears of every change to an entry through itemChanged, so it keeps the last seen
 * tick in the entry itself and raises ItemCheck only when the two differ. The check box passes on
 * stateChanged, which Qt raises only for a real change.
 */
#include "platform/forms/CheckControls.h"

#include "platform/forms/Colors.h"

namespace {
// The tick an entry had when ItemCheck was last considered, so that other
// changes of the entry raise nothing.
constexpr int kLastCheck = Qt::UserRole + 1000;
}  // namespace

Qt::CheckState ToCheckState(int value)
{
    // A plain cast would swap two states: Qt numbers partially checked 1 and checked 2, while here
    // 1 is ticked and 2 is grey.
    switch (value) {
    case vbChecked: return Qt::Checked;
    case vbGrayed: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
    }
}

int ToCheckValue(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
    }
}

// ---------------------------------------------------------------------------

FormCheckList::FormCheckList(QWidget* parent) : FormListBox(parent)
{
    connect(this, &QListWidget::itemChanged, this, &FormCheckList::OnItemChanged);
}

void FormCheckList::PrepareEntry(QListWidgetItem& item)
{
    item.setFlags(item.flags() | Qt::ItemIsUserCheckable);
    item.setCheckState(Qt::Unchecked);
    item.setData(kLastCheck, static_cast<int>(Qt::Unchecked));
}

bool FormCheckList::Checked(int index) const
{
    // An index without an entry has a null item and reads as unticked.
    const QListWidgetItem* entry = item(index);
    return entry && entry->checkState() == Qt::Checked;
}

void FormCheckList::SetChecked(int index, bool checked)
{
    if (QListWidgetItem* entry = item(index))
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void FormCheckList::OnItemChanged(QListWidgetItem* item)
{
    const int state = static_cast<int>(item->checkState());
    if (item->data(kLastCheck).toInt() == state)
        return;
    // Stored before the signal, so a slot that changes the tick again is compared with this state
    // and not the older one.
    item->setData(kLastCheck, state);  // raises itemChanged again, which finds it settled
    emit ItemCheck(row(item));
}

// ---------------------------------------------------------------------------

FormCheckBox::FormCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setTristate(true);
    connect(this, &QCheckBox::stateChanged, this, [this](int) { emit Click(); });
}

FormCheckBox::FormCheckBox(const std::string& caption, QWidget* parent) : FormCheckBox(parent)
{
    setText(QString::fromStdString(caption));
}

void FormCheckBox::nextCheckState()
{
    // Replaces Qt's own cycle for a tristate box, which would step from clear to grey.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void FormCheckBox::SetBackColor(long color)
{
    // The number is kept as given, since a system colour could not be recovered from the converted
    // one.
    backColor_ = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Colors::ToQColor(color));
    setPalette(colors);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}
