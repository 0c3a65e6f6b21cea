#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <memory>
#include <string>

// A picture file read by its byte path through the C++ library and decoded
// by the toolkit's reader from memory. The toolkit names files by text, and
// a folder whose name is not valid UTF-8 (where the program may lie, with
// its logo and watermark) cannot be reached through it.
class PictureFile {
public:
    explicit PictureFile(const std::string& path);
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // Whether the file's bytes were read whole.
    bool readable() const { return bytes_ != nullptr; }
    // The file's bytes; nullptr when it could not be read.
    const std::shared_ptr<const std::string>& bytes() const { return bytes_; }
    // The toolkit's reader of those bytes (it reads nothing when the file
    // could not be read).
    QImageReader& reader() { return reader_; }
    // Why the picture could not be read or decoded, in words.
    std::string errorString() const;

private:
    std::shared_ptr<const std::string> bytes_;
    std::string failure_;
    QByteArray data_;  // the bytes above, not copied
    QBuffer buffer_;
    QImageReader reader_;
};
