/*
 * Builds menus out of QActions and finds them again by object name. The Add calls store the name
 * on the action; later calls go through Find, which walks the form's menu bar afresh through All,
 * BarOf and Collect, so no table of names has to be kept in step. Handlers are attached with
 * OnOpen and OnClick, and Trigger fires the same signals from code.
 */
#include "platform/forms/Menus.h"

#include "platform/forms/Twips.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace Menus {
namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

void Name(QAction* action, const std::string& name)
{
    action->setObjectName(Q(name));
}

QMenu* NamedMenu(QWidget* parent, const std::string& name, const std::string& caption)
{
    auto* menu = new QMenu(Q(caption), parent);
    menu->setObjectName(Q(name));
    // The name goes on the menu's own action too, because Collect and Find look at actions, not at
    // QMenu objects.
    Name(menu->menuAction(), name);
    return menu;
}

QMenuBar* BarOf(const QWidget* form)
{
    // menuWidget() is asked rather than menuBar(), which would create an empty bar on a window
    // that has none.
    if (const auto* window = qobject_cast<const QMainWindow*>(form))
        return window->menuWidget() ? qobject_cast<QMenuBar*>(window->menuWidget()) : nullptr;
    return form ? form->findChild<QMenuBar*>() : nullptr;
}

void Collect(const QList<QAction*>& actions, std::vector<QAction*>& out)
{
    for (QAction* action : actions) {
        // An action without a name is left out, but the submenu below it is still searched.
        if (!action->objectName().isEmpty())
            out.push_back(action);
        if (QMenu* menu = action->menu())
            Collect(menu->actions(), out);
    }
}

bool Read(const QWidget* form, const std::string& name, bool (QAction::*property)() const)
{
    const QAction* action = Find(form, name);
    return action && (action->*property)();
}

}  // namespace

QMenu* AddMenu(QMenuBar* bar, const std::string& name, const std::string& caption)
{
    bar->setNativeMenuBar(false);
    QMenu* menu = NamedMenu(bar, name, caption);
    // addMenu takes no ownership; the bar frees the menu as its parent.
    bar->addMenu(menu);
    return menu;
}

QAction* AddCommand(QMenuBar* bar, const std::string& name, const std::string& caption)
{
    bar->setNativeMenuBar(false);
    auto* action = new QAction(Q(caption), bar);
    Name(action, name);
    bar->addAction(action);
    return action;
}

QMenu* AddSubmenu(QMenu* menu, const std::string& name, const std::string& caption)
{
    QMenu* sub = NamedMenu(menu, name, caption);
    menu->addMenu(sub);
    return sub;
}

QAction* AddItem(QMenu* menu, const std::string& name, const std::string& caption)
{
    if (caption == "-")
        return AddSeparator(menu, name);
    auto* action = new QAction(Q(caption), menu);
    Name(action, name);
    menu->addAction(action);
    return action;
}

QAction* AddSeparator(QMenu* menu, const std::string& name)
{
    auto* action = new QAction(menu);
    action->setSeparator(true);
    Name(action, name);
    menu->addAction(action);
    return action;
}

void OnOpen(QMenu* menu, std::function<void()> handler)
{
    // The menu is also the context object, so the connection ends when the menu is deleted.
    QObject::connect(menu, &QMenu::aboutToShow, menu, std::move(handler));
}

void OnClick(QAction* action, std::function<void()> handler)
{
    // triggered carries a checked flag that the handlers do not take; the lambda drops it.
    QObject::connect(action, &QAction::triggered, action, [handler = std::move(handler)](bool) { handler(); });
}

std::vector<QAction*> All(const QWidget* form)
{
    // A form without a bar gives an empty list, so Find and the calls built on it need no check of
    // their own.
    std::vector<QAction*> out;
    if (QMenuBar* bar = BarOf(form))
        Collect(bar->actions(), out);
    return out;
}

std::vector<std::string> Names(const QWidget* form)
{
    std::vector<std::string> names;
    for (QAction* action : All(form))
        names.push_back(action->objectName().toStdString());
    return names;
}

std::optional<double> BarCentre(const QWidget* form, const std::string& name, const QWidget* area)
{
    QMenuBar* bar = BarOf(form);
    QAction* menu = Find(form, name);
    if (!bar || !menu || !area || !menu->isVisible())
        return std::nullopt;
    const QRect place = bar->actionGeometry(menu);
    if (place.isEmpty())
        return std::nullopt;
    // mapTo and mapFrom need an ancestor, and bar and area need not contain each other, so the
    // point goes through the window they share. Only x is used.
    return Twips::FromPixels(area->mapFrom(bar->window(), bar->mapTo(bar->window(), place.center())).x());
}

QAction* Find(const QWidget* form, const std::string& name)
{
    const QString wanted = Q(name);
    // Where two actions share a name, the first in menu order is the one found.
    for (QAction* action : All(form))
        if (action->objectName() == wanted)
            return action;
    return nullptr;
}

bool Trigger(const QWidget* form, const std::string& name)
{
    QAction* action = Find(form, name);
    // A separator has a name too, so it must be refused here.
    if (!action || !action->isEnabled() || !action->isVisible() || action->isSeparator())
        return false;
    // Sending the signal runs the OnOpen handlers without showing the menu on screen.
    if (QMenu* menu = action->menu())
        emit menu->aboutToShow();
    else
        action->trigger();
    return true;
}

void SetChecked(const QWidget* form, const std::string& name, bool checked)
{
    if (QAction* action = Find(form, name)) {
        // QAction ignores setChecked while it is not checkable, so this comes first; an item stays
        // checkable from then on, even when unchecked.
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

void SetEnabled(const QWidget* form, const std::string& name, bool enabled)
{
    if (QAction* action = Find(form, name))
        action->setEnabled(enabled);
}

void SetVisible(const QWidget* form, const std::string& name, bool visible)
{
    if (QAction* action = Find(form, name))
        action->setVisible(visible);
}

void SetCaption(const QWidget* form, const std::string& name, const std::string& caption)
{
    if (QAction* action = Find(form, name))
        action->setText(Q(caption));
}

// clang-format off
bool IsChecked(const QWidget* form, const std::string& name) { return Read(form, name, &QAction::isChecked); }
bool IsEnabled(const QWidget* form, const std::string& name) { return Read(form, name, &QAction::isEnabled); }
bool IsVisible(const QWidget* form, const std::string& name) { return Read(form, name, &QAction::isVisible); }
// clang-format on

std::string Caption(const QWidget* form, const std::string& name)
{
    const QAction* action = Find(form, name);
    return action ? action->text().toStdString() : std::string();
}

}  // namespace Menus
