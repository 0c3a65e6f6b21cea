#pragma once

#include <QPalette>

// The forms' colours, whatever the desktop's colour scheme. The forms were
// drawn for the old toolkit's light system colours (black text, light grey
// faces, white lists and text boxes, a blue highlight): they set white and
// pale backgrounds of their own and leave most texts to the system colour,
// so a dark scheme's light text would vanish on them. Every form, control,
// list, dialog and tooltip therefore gets the light palette and one fixed
// style (a desktop style can paint controls in colours of its own); the
// menu bar and the menus keep the desktop's palette.
namespace FormPalette {

// The old toolkit's light system colours, every role of every group set
// (inactive as active), so no desktop palette shows through.
const QPalette& Light();

// Gives the application the light palette and the fixed style, keeping the
// desktop's palette for the menu bar and the menus. A palette the desktop
// sets later (a colour scheme changed while the program runs) goes to the
// menus, and the forms keep the light one. Tooltips take the light palette
// and the application's font, not the ones the desktop names for tooltips.
// Run once, right after the application object is made and before any
// form; later calls do nothing.
void Install();

// The desktop's palette, as the menu bar and the menus show it.
QPalette Desktop();

}  // namespace FormPalette
