/*
 * Advances an offset through the buffer by what each write accepts; an empty buffer makes no
 * system call.
 */
#include "platform/files/WriteAll.h"

#include <cerrno>
#include <unistd.h>

namespace Files {

int WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // Zero sets no errno, and trying again could loop forever.
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace Files
