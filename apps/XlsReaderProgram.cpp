// hrprofile-xls-reader: reads one old binary workbook (.xls) and writes the
// packed result to its output, for the program that started it (see
// platform/spreadsheet/XlsReader.h). It is a program of its own, without
// the toolkit, so that it starts fast and the library it runs shares no
// process, lock or memory with the program: within the limits it sets
// itself first, a file that makes the library fail, loop or grow ends this
// program only.
//
//     hrprofile-xls-reader --first-sheet|--all-sheets PATH
#include "platform/spreadsheet/ReadResultPack.h"
#include "platform/spreadsheet/XlsFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define HRP_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HRP_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// A workbook with the most text the readers take (64 MiB) needs some
// hundreds of megabytes here (the library's cell table, the cells read and
// their packed copy); 1 GiB leaves room for that and stops a file that
// would take the machine's memory.
constexpr rlim_t MemoryLimit = rlim_t{1} << 30;
// A backstop for a reader left behind: the program stops waiting long
// before.
constexpr rlim_t ProcessorSeconds = 60;

void Limit(int resource, rlim_t value)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        return;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < value)
        value = limit.rlim_max;
    limit.rlim_cur = value;
    limit.rlim_max = value;
    setrlimit(resource, &limit);
}

void SetLimits()
{
    // The address sanitizer reserves terabytes of address space for its
    // shadow memory: under it no address-space (or data) limit can hold,
    // and the test build runs without one.
#ifndef HRP_ADDRESS_SANITIZER
    Limit(RLIMIT_AS, MemoryLimit);
#endif
    Limit(RLIMIT_CPU, ProcessorSeconds);
    Limit(RLIMIT_CORE, 0);  // a crash on a hostile file leaves no core file behind
    // Ends with the program that waits for it, however that ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

std::string PackedRead(const char* path, bool firstSheetOnly)
{
    try {
        return Spreadsheet::Pack(Spreadsheet::ReadXlsFile(path, firstSheetOnly));
    } catch (const std::bad_alloc&) {
        Spreadsheet::ReadResult tooLarge;
        tooLarge.error = Spreadsheet::ReadError::TooLarge;
        tooLarge.message = "The workbook is too large to be read.";
        return Spreadsheet::Pack(tooLarge);
    }
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    SetLimits();
    const bool first = argc == 3 && std::strcmp(argv[1], "--first-sheet") == 0;
    if (argc != 3 || (!first && std::strcmp(argv[1], "--all-sheets") != 0)) {
        std::fputs("usage: hrprofile-xls-reader --first-sheet|--all-sheets PATH\n", stderr);
        return 2;
    }
    return WriteAll(STDOUT_FILENO, PackedRead(argv[2], first)) ? 0 : 1;
}
