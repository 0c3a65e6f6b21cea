#pragma once

#include <functional>
#include <memory>
#include <string>

// The box of a wait that the user may end: a busy bar, a text and Cancel.
// It appears only when the wait lasts beyond a moment, with a busy cursor,
// so a quick wait shows nothing. It is modal once shown: the wait itself
// holds off the user's input to the other windows before that. Every such
// box goes through here, so that tests can press its Cancel.
namespace ProgressBox {

struct Request {
    std::string text;
    std::string title;  // already resolved: never empty
};

// One open box; destroying it closes it (and puts the cursor back).
class Box {
public:
    virtual ~Box() = default;
};

// Where the boxes go: the real one shows a Qt progress dialog; tests install
// a double.
class Backend {
public:
    virtual ~Backend() = default;
    // Opens the box of a wait that has just begun; `cancel` is run from the
    // event loop when the user presses Cancel (or closes the box).
    virtual std::unique_ptr<Box> open(const Request& request, std::function<void()> cancel) = 0;
};

// Installs the backend that shows the boxes (nullptr: the Qt backend).
void SetBackend(Backend* backend);

// Opens the box of a wait for as long as the returned object lives; the
// title is the application title when none is given.
std::unique_ptr<Box> Open(const std::string& text, std::function<void()> cancel, const std::string& title = {});

}  // namespace ProgressBox
