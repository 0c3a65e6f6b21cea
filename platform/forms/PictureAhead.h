#pragma once

#include <QImage>
#include <QPixmap>

#include <functional>
#include <future>

// A fixed picture drawn on a worker thread while the program goes on with
// its start, and handed over when a control takes it: its drawing is then
// not on the way to the window's first paint. Pictures are drawn one after
// the other on one thread, which keeps the fonts they share. Each is drawn
// into an image, the picture type that may be painted off the GUI thread;
// the pixmap is made on the GUI thread when it is taken.
class PictureAhead {
public:
    PictureAhead() = default;
    explicit PictureAhead(std::function<QImage()> draw);
    PictureAhead(PictureAhead&&) noexcept = default;
    PictureAhead& operator=(PictureAhead&&) noexcept = default;
    ~PictureAhead();  // waits for a drawing still under way

    bool Pending() const { return image_.valid(); }
    // The drawn picture, waiting for it if need be; null when none is
    // pending or the drawing failed.
    QPixmap Take();

private:
    std::future<QImage> image_;
};
