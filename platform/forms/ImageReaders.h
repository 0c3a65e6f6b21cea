#pragma once

// The image readers of the toolkit's format plugins, loaded on a worker
// thread at the start. The first icon a form makes (a menu bar's overflow
// button) looks at every plugin to tell its file's format, which otherwise
// loads them all on the GUI thread on the way to the first paint.
namespace ImageReaders {

// Starts loading them; returns at once. The loading is waited for when the
// application ends.
void LoadAhead();

}  // namespace ImageReaders
