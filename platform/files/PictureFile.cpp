#include "platform/files/PictureFile.h"

#include "platform/files/PlainFile.h"

#include <limits>

namespace {

// A file larger than the toolkit would decode a picture into is refused
// before it is read into memory.
std::size_t LargestFile()
{
    const int megabytes = QImageReader::allocationLimit();
    return megabytes > 0 ? static_cast<std::size_t>(megabytes) * 1024 * 1024 : std::numeric_limits<std::size_t>::max();
}

}  // namespace

PictureFile::PictureFile(const std::string& path)
{
    std::string bytes;
    Files::IoError error;
    if (Files::ReadBytes(path, bytes, error, LargestFile()))
        bytes_ = std::make_shared<const std::string>(std::move(bytes));
    else
        failure_ = error.number == 0 ? "The picture file is too large." : error.text;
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
