/*
 * Turns a picture file into bytes for the workbook writer, with its size and resolution, and keeps
 * recent results in memory. PreparePicture looks in the map behind Kept() first; on a miss it
 * decodes the file, then either hands on the file's own bytes or applies the changes and encodes a
 * PNG. The map has no lock, so calls must not run at the same time.
 */
#include "platform/spreadsheet/PictureCache.h"

#include "platform/files/PictureFile.h"
#include "platform/spreadsheet/XlsxWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cmath>
#include <filesystem>
#include <map>
#include <system_error>
#include <tuple>

namespace Spreadsheet {
namespace {

// Size and write time are part of the key, so a file changed on disk misses its old entry.
// ownBytes is too, because the same file can give different bytes with and without it.
struct Key {
    std::string file;
    std::uintmax_t size;
    std::filesystem::file_time_type::rep time;
    double brightness;
    double contrast;
    bool ownBytes;
    bool operator<(const Key& o) const
    {
        return std::tie(file, size, time, brightness, contrast, ownBytes) <
               std::tie(o.file, o.size, o.time, o.brightness, o.contrast, o.ownBytes);
    }
};

// A few pictures at a time: the logo, the watermark and what a test makes.
constexpr std::size_t MaxKept = 16;

std::map<Key, PreparedPicture>& Kept()
{
    static std::map<Key, PreparedPicture> kept;
    return kept;
}

// Dots per metre times 0.0254 gives dots per inch: 3780 becomes 96.012, rounded to 96. A value of
// 0 is out of range, and Resolution then answers 96.
bool SensibleResolution(int dotsPerMeter)
{
    const double dpi = std::round(dotsPerMeter * 0.0254);
    return dpi >= 10 && dpi <= 2400;
}

double Resolution(int dotsPerMeter)
{
    return SensibleResolution(dotsPerMeter) ? std::round(dotsPerMeter * 0.0254) : 96;
}

}  // namespace

PreparedPicture PreparePicture(const std::string& file, double brightness, double contrast, std::string* error,
                               bool ownBytes)
{
    std::error_code failed;
    const auto size = std::filesystem::file_size(file, failed);
    const auto time = failed ? std::filesystem::file_time_type() : std::filesystem::last_write_time(file, failed);
    // When size or time cannot be read, the key is neither looked up nor stored, as it could not
    // tell a changed file.
    const Key key{file, failed ? 0 : size, time.time_since_epoch().count(), brightness, contrast, ownBytes};
    if (!failed)
        if (const auto it = Kept().find(key); it != Kept().end())
            return it->second;

    PictureFile source(file);
    QImageReader& reader = source.reader();
    // Turns the picture as its metadata asks. The file's own bytes stay unturned, so they are used
    // below only when no transformation applies.
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();  // the reader forgets it once it has read
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = source.errorString();
        return {};
    }
    PreparedPicture picture;
    const bool writerTakesIt = format == "png" || format == "jpeg" || format == "jpg";
    // (bytes of another size than the key's: the file changed since it was looked at)
    if (ownBytes && !failed && source.bytes()->size() == size && brightness == 0.5 && contrast == 0.5 &&
        writerTakesIt && reader.transformation() == QImageIOHandler::TransformationNone &&
        SensibleResolution(image.dotsPerMeterX()) && SensibleResolution(image.dotsPerMeterY())) {
        // the writer reads these formats and their resolution itself
        picture.bytes = source.bytes();
        picture.dpiX = Resolution(image.dotsPerMeterX());
        picture.dpiY = Resolution(image.dotsPerMeterY());
        picture.width = image.width();
        picture.height = image.height();
        // A full map is emptied at once; pictures already returned keep their bytes through the
        // shared pointer.
        if (Kept().size() >= MaxKept)
            Kept().clear();
        Kept().emplace(key, picture);
        return picture;
    }
    if (brightness != 0.5 || contrast != 0.5)
        AdjustBrightnessContrast(image, brightness, contrast);
    picture.dpiX = Resolution(image.dotsPerMeterX());
    picture.dpiY = Resolution(image.dotsPerMeterY());
    // The PNG must state the same resolution as dpiX and dpiY. Adding 0.5 rounds to the nearest:
    // 96 / 0.0254 is 3779.53, stored as 3780.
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
    // The length is passed because PNG data contains zero bytes.
    picture.bytes = std::make_shared<const std::string>(png.constData(), static_cast<std::size_t>(png.size()));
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
