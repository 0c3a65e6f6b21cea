#pragma once

#include <memory>
#include <string>

// Pictures as they go into a saved workbook: read from their file once,
// turned into PNG (with a watermark's brightness and contrast where given)
// and kept, so a logo that every report carries is encoded once per
// picture file, not once per workbook. A PNG or JPEG picture that the writer
// takes as it is (a floating logo) keeps its file's own bytes instead. A
// file that changes on disk (its size or time) is read again.
namespace Spreadsheet {

struct PreparedPicture {
    std::shared_ptr<const std::string> bytes;  // the PNG bytes, or the file's own
    int width = 0;                           // pixels
    int height = 0;
    double dpiX = 96;  // the picture's own resolution, 96 where it gives none that makes sense
    double dpiY = 96;
};

// The picture of `file`, or nothing (bytes empty) when it cannot be read;
// `error` then says why. Brightness and contrast as an office picture has
// them (0.5 leaves the picture as it is). With `ownBytes`, a PNG or JPEG file
// left as it is (no brightness or contrast, no turn, a resolution that
// makes sense) keeps its own bytes.
PreparedPicture PreparePicture(const std::string& file, double brightness = 0.5, double contrast = 0.5,
                               std::string* error = nullptr, bool ownBytes = false);

}  // namespace Spreadsheet
