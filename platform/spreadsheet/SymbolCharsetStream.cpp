/*
 * Stands in front of three functions of the zip library so that two parts of the package can be
 * changed in memory before they are compressed. A living SymbolCharsetStream switches the shared
 * State on. Opening an entry then decides whether it is held back, writes to a held entry collect
 * in a buffer, and closing it marks the buffer, writes it out and closes the real entry. Other
 * entries pass straight through to the library.
 */
#include "platform/spreadsheet/SymbolCharsetStream.h"

#include "platform/spreadsheet/XlsxPackage.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

namespace Spreadsheet {
namespace {

// The zip library's calls that the writer library makes, under their own
// names and types (the zip library installs no header here).
using ZipFile = void*;
using OpenEntry = int (*)(ZipFile, const char*, const void*, const void*, unsigned, const void*, unsigned, const char*,
                          int, int, int, int, int, int, const char*, unsigned long, unsigned long, unsigned long, int);
using WriteEntry = int (*)(ZipFile, const void*, unsigned);
using CloseEntry = int (*)(ZipFile);

template <typename Function>
Function Next(const char* name)
{
    static_assert(sizeof(Function) == sizeof(void*));
    // RTLD_NEXT looks for the definition after this one in the search order, so a forwarded call
    // does not come back here.
    void* found = dlsym(RTLD_NEXT, name);
    Function function = nullptr;
    // Copies the bytes because C++ does not guarantee a cast from an object pointer to a function
    // pointer.
    std::memcpy(&function, &found, sizeof function);
    return function;
}

struct State {
    bool active = false;
    bool stylesMarked = false;
    bool holding = false;  // the entry being written is one that is held back
    bool styles = false;
    std::string held;
};

State& Current()
{
    static State state;
    return state;
}

}  // namespace

SymbolCharsetStream::SymbolCharsetStream()
{
    // The state is shared, so these objects must not overlap: the end of one switches holding off
    // for the other.
    Current() = State{};
    Current().active = true;
}

SymbolCharsetStream::~SymbolCharsetStream()
{
    Current() = State{};
}

bool SymbolCharsetStream::stylesMarked() const
{
    return Current().stylesMarked;
}

}  // namespace Spreadsheet

using Spreadsheet::Current;

extern "C" {

int zipOpenNewFileInZip4_64(Spreadsheet::ZipFile file, const char* filename, const void* info, const void* localExtra,
                            unsigned localExtraSize, const void* globalExtra, unsigned globalExtraSize,
                            const char* comment, int method, int level, int raw, int windowBits, int memLevel,
                            int strategy, const char* password, unsigned long crc, unsigned long versionMadeBy,
                            unsigned long flagBase, int zip64)
{
    static const auto next = Spreadsheet::Next<Spreadsheet::OpenEntry>("zipOpenNewFileInZip4_64");
    Spreadsheet::State& state = Current();
    state.holding = false;
    // A raw entry arrives already compressed, so its bytes could not be edited as text.
    if (state.active && filename && !raw) {
        state.styles = std::strcmp(filename, "xl/styles.xml") == 0;
        state.holding = state.styles || std::strcmp(filename, "xl/sharedStrings.xml") == 0;
        state.held.clear();
    }
    return next(file, filename, info, localExtra, localExtraSize, globalExtra, globalExtraSize, comment, method, level,
                raw, windowBits, memLevel, strategy, password, crc, versionMadeBy, flagBase, zip64);
}

int zipWriteInFileInZip(Spreadsheet::ZipFile file, const void* data, unsigned size)
{
    static const auto next = Spreadsheet::Next<Spreadsheet::WriteEntry>("zipWriteInFileInZip");
    Spreadsheet::State& state = Current();
    if (state.holding) {
        state.held.append(static_cast<const char*>(data), size);
        return 0;  // ZIP_OK
    }
    return next(file, data, size);
}

int zipCloseFileInZip(Spreadsheet::ZipFile file)
{
    static const auto write = Spreadsheet::Next<Spreadsheet::WriteEntry>("zipWriteInFileInZip");
    static const auto next = Spreadsheet::Next<Spreadsheet::CloseEntry>("zipCloseFileInZip");
    Spreadsheet::State& state = Current();
    if (state.holding) {
        state.holding = false;
        Spreadsheet::MarkSymbolFontsInPart(state.held, state.styles);
        if (!state.held.empty()) {
            // Held data is written only here, so a write error surfaces at closing. The entry is
            // still closed, but the write's error is what the caller gets.
            const int written = write(file, state.held.data(), static_cast<unsigned>(state.held.size()));
            if (written != 0) {
                state.held.clear();
                next(file);
                return written;
            }
        }
        // Reached only when no write failed, so the flag never vouches for a styles part that was
        // lost.
        if (state.styles)
            state.stylesMarked = true;
        state.held.clear();
    }
    return next(file);
}

}  // extern "C"
