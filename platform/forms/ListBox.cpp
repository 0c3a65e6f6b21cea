/*
 * Puts index-based calls over QListWidget's items, with text converted between std::string and
 * QString; indexes out of range are absorbed rather than failing.
 */
#include "platform/forms/ListBox.h"

#include "platform/forms/Colors.h"
#include "platform/forms/DeviceLines.h"

FormListBox::FormListBox(QWidget* parent) : QListWidget(parent)
{
    // Entries keep their place when the list is narrower than their text,
    // as the old list boxes did: no sideways scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    DeviceLines::SnapStyledFrame(this);
}

void FormListBox::AddItem(const std::string& text, int index)
{
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    PrepareEntry(*item);
    // In a list of three, index 2 goes before the last entry, while -1, 3 or more append.
    if (index < 0 || index >= count())
        addItem(item);
    else
        insertItem(index, item);
}

void FormListBox::RemoveItem(int index)
{
    // takeItem hands ownership to the caller, hence the delete; out of range it gives null, which
    // delete ignores.
    delete takeItem(index);
}

void FormListBox::Clear()
{
    clear();
}

std::string FormListBox::List(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text().toStdString() : std::string();
}

void FormListBox::SetList(int index, const std::string& text)
{
    if (QListWidgetItem* entry = item(index))
        entry->setText(QString::fromStdString(text));
}

void FormListBox::SetForeColor(long color)
{
    foreColor_ = color;
    // Only the Text role changes, in every colour group; the rest of the palette is kept.
    QPalette colors = palette();
    colors.setColor(QPalette::Text, Colors::ToQColor(color));
    setPalette(colors);
}
