#include "platform/spreadsheet/PictureCache.h"

#include "platform/spreadsheet/XlsxWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cmath>
#include <filesystem>
#include <map>
#include <system_error>
#include <tuple>

namespace Spreadsheet {
namespace {

struct Key {
    std::string file;
    std::uintmax_t size;
    std::filesystem::file_time_type::rep time;
    double brightness;
    double contrast;
    bool operator<(const Key& o) const
    {
        return std::tie(file, size, time, brightness, contrast) <
               std::tie(o.file, o.size, o.time, o.brightness, o.contrast);
    }
};

// A few pictures at a time: the logo, the watermark and what a test makes.
constexpr std::size_t MaxKept = 16;

std::map<Key, PreparedPicture>& Kept()
{
    static std::map<Key, PreparedPicture> kept;
    return kept;
}

double Resolution(int dotsPerMeter)
{
    const double dpi = std::round(dotsPerMeter * 0.0254);
    return dpi < 10 || dpi > 2400 ? 96 : dpi;
}

}  // namespace

PreparedPicture PreparePicture(const std::string& file, double brightness, double contrast, std::string* error)
{
    std::error_code failed;
    const auto size = std::filesystem::file_size(file, failed);
    const auto time = failed ? std::filesystem::file_time_type() : std::filesystem::last_write_time(file, failed);
    const Key key{file, failed ? 0 : size, time.time_since_epoch().count(), brightness, contrast};
    if (!failed)
        if (const auto it = Kept().find(key); it != Kept().end())
            return it->second;

    QImageReader reader(QString::fromStdString(file));
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString().toStdString();
        return {};
    }
    if (brightness != 0.5 || contrast != 0.5)
        AdjustBrightnessContrast(image, brightness, contrast);
    PreparedPicture picture;
    picture.dpiX = Resolution(image.dotsPerMeterX());
    picture.dpiY = Resolution(image.dotsPerMeterY());
    image.setDotsPerMeterX(static_cast<int>(picture.dpiX / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(picture.dpiY / 0.0254 + 0.5));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        if (error)
            *error = "The picture could not be converted.";
        return {};
    }
    picture.png = std::make_shared<const std::string>(png.constData(), static_cast<std::size_t>(png.size()));
    picture.width = image.width();
    picture.height = image.height();
    if (!failed) {
        if (Kept().size() >= MaxKept)
            Kept().clear();
        Kept().emplace(key, picture);
    }
    return picture;
}

}  // namespace Spreadsheet
