// hrprofile-xls-reader: reads one old binary workbook (.xls) and writes the
// packed result to its output, for the program that started it (see
// platform/spreadsheet/XlsReader.h). It is a program of its own, without
// the toolkit, so that it starts fast and the library it runs shares no
// process, lock or memory with the program: within the limits it sets
// itself first, a file that makes the library fail, loop or grow ends this
// program only. It is given no descriptor but its output, and with
// --cells it hands back only that block of cells (the checks still read
// every cell), so that what it writes stays small however many cells the
// file holds. With --parent it ends at once when the program that started
// it is no longer its parent.
//
//     hrprofile-xls-reader [--parent PID] [--cells A4:H453] --first-sheet|--all-sheets PATH
#include "platform/files/WriteAll.h"
#include "platform/spreadsheet/ReadResultPack.h"
#include "platform/spreadsheet/XlsFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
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

// Exit statuses besides 0 (the result written) and 1 (it could not be).
constexpr int UsageStatus = Spreadsheet::ReaderUsageStatus;
constexpr int OrphanStatus = 3;

const char* const Usage =
    "usage: hrprofile-xls-reader [--parent PID] [--cells A4:H453] --first-sheet|--all-sheets PATH\n";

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
}

// Ends with the program that waits for it, however that ends. A program
// that ended before the request took hold has left this one to another
// parent, which no signal will come from: then it ends now.
bool DiesWithParent(pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    return parent <= 0 || getppid() == parent;
}

bool ParsePid(const char* text, pid_t& pid)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value <= 0 || value != static_cast<pid_t>(value))
        return false;
    pid = static_cast<pid_t>(value);
    return true;
}

struct Request {
    pid_t parent = 0;  // 0: not checked
    Spreadsheet::ReadScope scope;
    const char* path = nullptr;
};

bool ParseRequest(int argc, char** argv, Request& request)
{
    int k = 1;
    for (; k + 1 < argc; k += 2) {
        const std::string_view option = argv[k];
        if (option == "--parent" && ParsePid(argv[k + 1], request.parent))
            continue;
        if (option == "--cells" && Spreadsheet::ParseCellsArgument(argv[k + 1], request.scope))
            continue;
        break;
    }
    // The mode and the path last, so that a path may begin with "--".
    if (argc - k != 2)
        return false;
    const std::string_view mode = argv[k];
    if (mode != "--first-sheet" && mode != "--all-sheets")
        return false;
    request.scope.firstSheetOnly = mode == "--first-sheet";
    request.path = argv[k + 1];
    return true;
}

std::string PackedRead(const Request& request)
{
    try {
        return Spreadsheet::Pack(Spreadsheet::ReadXlsFile(request.path, request.scope));
    } catch (const std::bad_alloc&) {
        Spreadsheet::ReadResult tooLarge;
        tooLarge.error = Spreadsheet::ReadError::TooLarge;
        tooLarge.message = "The workbook is too large to be read.";
        return Spreadsheet::Pack(tooLarge);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    SetLimits();
    Request request;
    if (!ParseRequest(argc, argv, request)) {
        std::fputs(Usage, stderr);
        return UsageStatus;
    }
    if (!DiesWithParent(request.parent))
        return OrphanStatus;
    return Files::WriteAll(STDOUT_FILENO, PackedRead(request)) == 0 ? 0 : 1;
}
