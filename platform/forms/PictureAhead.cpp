#include "platform/forms/PictureAhead.h"

#include <exception>
#include <system_error>

PictureAhead::PictureAhead(std::function<QImage()> draw)
{
    try {
        image_ = std::async(std::launch::async, draw);
    } catch (const std::system_error&) {
        // No thread to spare: it is drawn when it is taken.
        image_ = std::async(std::launch::deferred, std::move(draw));
    }
}

PictureAhead::~PictureAhead()
{
    if (image_.valid())
        image_.wait();
}

QPixmap PictureAhead::Take()
{
    if (!image_.valid())
        return {};
    try {
        return QPixmap::fromImage(image_.get());
    } catch (const std::exception&) {
        return {};
    }
}
