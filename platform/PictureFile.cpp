/*
 * Reads a picture file fully into memory in blocks, then gives the image reader a buffer over
 * those bytes. When opening or reading fails, or the size passes the limit, bytes_ stays unset and
 * errorString() answers with the stored reason instead of the reader's own.
 */
#include "platform/PictureFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A file larger than the toolkit would decode a picture into is refused
// before it is read into memory.
long long LargestFile()
{
    return static_cast<long long>(QImageReader::allocationLimit()) * 1024 * 1024;
}

}  // namespace

PictureFile::PictureFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        failure_ = std::strerror(errno);
    } else {
        std::string bytes;
        char block[65536];
        std::size_t n = 0;
        const long long limit = LargestFile();
        while ((n = std::fread(block, 1, sizeof block, file)) > 0) {
            bytes.append(block, n);
            // The limit comes in megabytes and 0 means none: at 256, reading stops with the block
            // that takes the total past 268435456 bytes.
            if (limit > 0 && static_cast<long long>(bytes.size()) > limit) {
                failure_ = "The picture file is too large.";
                break;
            }
        }
        if (failure_.empty() && std::ferror(file))
            failure_ = std::strerror(errno != 0 ? errno : EIO);
        std::fclose(file);
        if (failure_.empty())
            bytes_ = std::make_shared<const std::string>(std::move(bytes));
    }
    // No copy is made here, so bytes_ must live as long as data_ is read.
    if (bytes_)
        data_ = QByteArray::fromRawData(bytes_->data(), static_cast<qsizetype>(bytes_->size()));
    buffer_.setBuffer(&data_);
    buffer_.open(QIODevice::ReadOnly);
    reader_.setDevice(&buffer_);
}

std::string PictureFile::errorString() const
{
    return failure_.empty() ? reader_.errorString().toStdString() : failure_;
}
