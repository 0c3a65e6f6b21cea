#include "platform/forms/CheckControls.h"

namespace {
// The tick an entry had when ItemCheck was last considered, so that other
// changes of the entry raise nothing.
constexpr int kLastCheck = Qt::UserRole + 1000;
}  // namespace

Qt::CheckState ToCheckState(int value)
{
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

FormCheckList::FormCheckList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemChanged, this, &FormCheckList::OnItemChanged);
}

void FormCheckList::AddItem(const std::string& text, int index)
{
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(kLastCheck, static_cast<int>(Qt::Unchecked));
    if (index < 0 || index >= count())
        addItem(item);
    else
        insertItem(index, item);
}

void FormCheckList::RemoveItem(int index)
{
    delete takeItem(index);
}

void FormCheckList::Clear()
{
    clear();
}

std::string FormCheckList::List(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text().toStdString() : std::string();
}

void FormCheckList::SetList(int index, const std::string& text)
{
    if (QListWidgetItem* entry = item(index))
        entry->setText(QString::fromStdString(text));
}

bool FormCheckList::Checked(int index) const
{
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
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
