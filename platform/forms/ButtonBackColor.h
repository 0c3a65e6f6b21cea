#pragma once

class QPushButton;

// A graphical command button's back colour, drawn as the old graphical
// buttons drew it: the face flat in exactly that colour inside a raised
// edge (sunken while pressed), the caption over it in the button's text
// colour, wrapped at its width, and the focus mark inside the edge. The
// forms' fixed style would draw the colour as a pale gradient of it. A
// second call changes the colour.
void SetButtonBackColor(QPushButton* button, long color);
