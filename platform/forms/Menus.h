#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Menus as the old toolkit had them: every menu, submenu, item and separator
// is a named action (objectName = its mnu... name), so that a layout can be
// changed by name and listed in form order. Captions are given as stored:
// "&&" shows "&", a single "&" marks the access key. The menu bar is never a
// native or global one.
namespace Menus {

// A menu with a submenu on the menu bar; its action carries the name.
QMenu* AddMenu(QMenuBar* bar, const std::string& name, const std::string& caption);
// A command on the menu bar itself, without submenu.
QAction* AddCommand(QMenuBar* bar, const std::string& name, const std::string& caption);
QMenu* AddSubmenu(QMenu* menu, const std::string& name, const std::string& caption);
// An item; the caption "-" makes it a separator.
QAction* AddItem(QMenu* menu, const std::string& name, const std::string& caption);
QAction* AddSeparator(QMenu* menu, const std::string& name);

// Runs a handler when the menu opens (the Click of a menu with a submenu).
void OnOpen(QMenu* menu, std::function<void()> handler);
// Runs a handler when the item is chosen.
void OnClick(QAction* action, std::function<void()> handler);

// The named actions of a form's menu bar, depth first in menu order,
// separators included; a menu's own action comes before its items.
std::vector<QAction*> All(const QWidget* form);
std::vector<std::string> Names(const QWidget* form);
// nullptr when the form has no menu, item or separator of that name.
QAction* Find(const QWidget* form, const std::string& name);

// Runs a command as the user would choose it: a menu with a submenu runs its
// open handler, an item is triggered. False when there is no such action, or
// it is disabled or hidden (a hidden item cannot be chosen).
bool Trigger(const QWidget* form, const std::string& name);

// The horizontal middle of a menu that stands on the form's menu bar, in
// twips from the left edge of `area` (a part of the form); nothing when the
// menu is hidden, folded away on a narrow bar, or not there.
std::optional<double> BarCentre(const QWidget* form, const std::string& name, const QWidget* area);

// Properties by name; a name that is not there changes nothing and reads
// false or empty.
void SetChecked(const QWidget* form, const std::string& name, bool checked);
bool IsChecked(const QWidget* form, const std::string& name);
void SetEnabled(const QWidget* form, const std::string& name, bool enabled);
bool IsEnabled(const QWidget* form, const std::string& name);
void SetVisible(const QWidget* form, const std::string& name, bool visible);
bool IsVisible(const QWidget* form, const std::string& name);
void SetCaption(const QWidget* form, const std::string& name, const std::string& caption);
std::string Caption(const QWidget* form, const std::string& name);

}  // namespace Menus
