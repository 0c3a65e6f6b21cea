#pragma once

// Renders a widget as a screen of a given pixel ratio shows it, and scans
// the picture for the lines that should be drawn on it.

#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace PixelScan {

// The pixel ratios of the screens the forms are drawn on.
inline const std::vector<double> Ratios = {1, 1.25, 1.5, 1.6, 2};

// The widget and everything on it, drawn at `ratio` device pixels to a
// logical one (what a screen scaled by that factor shows).
inline QImage Render(QWidget* widget, double ratio)
{
    QImage image(static_cast<int>(std::ceil(widget->width() * ratio)),
                 static_cast<int>(std::ceil(widget->height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

// A pixel of a line: each of red, green and blue below `limit`.
inline bool Dark(const QImage& image, int x, int y, int limit)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return false;
    const QColor c = image.pixelColor(x, y);
    return std::max({c.red(), c.green(), c.blue()}) < limit;
}

// The device pixel a logical coordinate falls in.
inline int Device(double logical, double ratio)
{
    return static_cast<int>(std::floor(logical * ratio));
}

// Whether a line lies along logical row `at` (`level`) or column `at` (not
// `level`) from `from` to `to` (the end excluded): every device pixel along
// it has a dark pixel within `slack` logical pixels across it.
inline bool LineDrawn(const QImage& image, bool level, int at, double from, double to, int limit = 64, int slack = 2)
{
    const double r = image.devicePixelRatio();
    for (int along = Device(from, r); along < Device(to, r); ++along) {
        bool dark = false;
        for (int d = Device(at - slack, r); d < Device(at + 1 + slack, r) && !dark; ++d)
            dark = level ? Dark(image, along, d, limit) : Dark(image, d, along, limit);
        if (!dark)
            return false;
    }
    return true;
}

// The widths in device pixels of the runs of dark pixels along logical row
// `at` (`level`) or column `at` from `from` to `to` (the end excluded), in
// their order: the lines that the scan crosses, each as wide as it shows.
inline std::vector<int> DarkRuns(const QImage& image, bool level, int at, double from, double to, int limit = 64)
{
    const double r = image.devicePixelRatio();
    const int across = Device(at, r);
    std::vector<int> runs;
    int run = 0;
    for (int along = Device(from, r); along < Device(to, r); ++along) {
        if (level ? Dark(image, along, across, limit) : Dark(image, across, along, limit)) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0)
        runs.push_back(run);
    return runs;
}

// The edges of `box` (logical pixels of the rendered widget; its edges are
// the box's outermost pixels) along whose middle half a line is missing:
// "left", "top", "right", "bottom".
inline std::vector<std::string> MissingEdges(const QImage& image, const QRect& box, int limit = 64, int slack = 2)
{
    const double x0 = box.left() + box.width() / 4.0, x1 = box.left() + box.width() * 3 / 4.0;
    const double y0 = box.top() + box.height() / 4.0, y1 = box.top() + box.height() * 3 / 4.0;
    std::vector<std::string> missing;
    if (!LineDrawn(image, false, box.left(), y0, y1, limit, slack))
        missing.push_back("left");
    if (!LineDrawn(image, true, box.top(), x0, x1, limit, slack))
        missing.push_back("top");
    if (!LineDrawn(image, false, box.right(), y0, y1, limit, slack))
        missing.push_back("right");
    if (!LineDrawn(image, true, box.bottom(), x0, x1, limit, slack))
        missing.push_back("bottom");
    return missing;
}

// The box of a widget in the coordinates of `within`, one of its ancestors.
inline QRect BoxIn(const QWidget* widget, const QWidget* within)
{
    return QRect(widget->mapTo(within, QPoint(0, 0)), widget->size());
}

}  // namespace PixelScan
