#pragma once

#include <string_view>

// Writes the whole of a buffer to an open file, pipe or socket: the one
// write loop, going on after a partial write and after a signal
// interrupted the write (EINTR).
namespace Files {

// The error number of the write that failed, or 0 when every byte was
// written. A write that takes nothing counts as a failure (EIO).
int WriteAll(int fd, std::string_view bytes);

}  // namespace Files
