#pragma once

#include <QCursor>

// The program's own mouse pointers, drawn once and shared by the forms.
namespace Cursors {

// A white pointing hand with a blue cuff, its hot spot at the fingertip.
const QCursor& Hand();
// A black check mark, its hot spot at the mark's lowest point.
const QCursor& CheckMark();

}  // namespace Cursors
