#include "platform/files/FolderCannotTakeData.h"

#include "platform/files/ErrorWords.h"
#include "platform/files/WriteAll.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace Files {

std::string FolderCannotTakeData(const std::string& folder)
{
    std::string probe = folder + "/.space-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return FileErrorReason(errno);
    // More than a nearly full file system has left, less than any save needs.
    const std::vector<char> block(256 * 1024, 'x');
    int failure = WriteAll(fd, std::string_view(block.data(), block.size()));
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return failure == 0 ? std::string() : FileErrorReason(failure);
}

}  // namespace Files
