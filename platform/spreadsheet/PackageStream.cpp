/*
 * Stands between the writer library and the zip library: it defines four of the zip library's C
 * functions under their own names, does its own work in them and passes calls on to the real
 * functions found by Next. They share the one State behind Current() with the file calls and
 * PackageStream. An entry goes through open, write and close in that order; the held entries
 * gather in memory and reach the library only at close. Below that, the file calls copy the zip's
 * output into the record, which takeRecord() hands over once the zip is closed.
 */
#include "platform/spreadsheet/PackageStream.h"

#include "platform/spreadsheet/XlsxPackage.h"

#include <dlfcn.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace Spreadsheet {
namespace {

// The zip library's calls that the writer library makes, under their own
// names and types (the zip library installs no header here).
using ZipFile = void*;
using OpenZip = ZipFile (*)(const char*, int);
using OpenEntry = int (*)(ZipFile, const char*, const void*, const void*, unsigned, const void*, unsigned, const char*,
                          int, int, int, int, int, int, const char*, unsigned long, unsigned long, unsigned long, int);
using WriteEntry = int (*)(ZipFile, const void*, unsigned);
using CloseEntry = int (*)(ZipFile);

// The zip library's file calls (its zlib_filefunc64_def), through which a
// zip opened with them reads and writes its file.
struct FileCalls {
    // Order and signatures must stay as in the zip library's struct, since that library fills it
    // and calls through it without seeing this declaration.
    void* (*open)(void* opaque, const void* name, int mode);
    unsigned long (*read)(void* opaque, void* stream, void* data, unsigned long size);
    unsigned long (*write)(void* opaque, void* stream, const void* data, unsigned long size);
    std::uint64_t (*tell)(void* opaque, void* stream);
    long (*seek)(void* opaque, void* stream, std::uint64_t offset, int origin);
    int (*close)(void* opaque, void* stream);
    int (*error)(void* opaque, void* stream);
    void* opaque;
};
using OpenZipWith = ZipFile (*)(const void*, int, const char**, FileCalls*);
using FillFileCalls = void (*)(FileCalls*);

// Finds the definition of a function that comes after this program's own in the loader's search
// order, so a wrapper reaches the real one and not itself. The result is null when no later
// library defines the name.
template <typename Function>
Function Next(const char* name)
{
    static_assert(sizeof(Function) == sizeof(void*));
    void* found = dlsym(RTLD_NEXT, name);
    Function function = nullptr;
    // The pointer is copied as bytes because standard C++ does not promise a cast from an object
    // pointer to a function pointer; the assertion keeps the sizes equal.
    std::memcpy(&function, &found, sizeof function);
    return function;
}

// Enough of a part's start to find its root element, and of its end to see
// that element close.
constexpr std::size_t HeadKept = 1024;
// RecordIsWhole joins the head and tail of a longer part, so the closing tag of the root has to
// fit in here.
constexpr std::size_t TailKept = 1024;

struct State {
    bool active = false;
    bool stylesMarked = false;
    bool holding = false;  // the entry being written is one that is held back
    bool styles = false;
    std::string held;

    bool recording = false;  // the zip's file goes through the calls below
    bool closed = false;
    bool failed = false;
    FileCalls file{};  // the zip library's own file calls
    // Where in the file the next write lands, which is also its index in record.bytes.
    std::uint64_t position = 0;
    StreamedPackage record;
    bool keepWhole = false;  // the entry being written is kept whole in its head
};

// The zip calls have fixed C signatures with no room for a context, so they meet PackageStream in
// this one object per process. It has no lock: a save must run alone.
State& Current()
{
    static State state;
    return state;
}

// Adds what goes into the open entry to its record.
void Record(const void* data, std::size_t size)
{
    State& state = Current();
    // Bytes with no entry to belong to cannot be recorded, so the record is given up.
    if (state.record.parts.empty()) {
        state.failed = true;
        return;
    }
    StreamedPart& part = state.record.parts.back();
    const auto* bytes = static_cast<const char*>(data);
    part.size += size;
    // crc32 takes its length as a uInt, so larger data goes in steps of at most 1 GiB, each
    // continuing from the checksum so far.
    for (std::size_t done = 0; done < size;) {
        const auto n = static_cast<uInt>(std::min<std::size_t>(size - done, 1u << 30));
        part.crc = static_cast<std::uint32_t>(crc32(part.crc, reinterpret_cast<const Bytef*>(bytes + done), n));
        done += n;
    }
    // With 1000 bytes already in the head, a write of 500 adds only its first 24.
    if (state.keepWhole || part.head.size() < HeadKept)
        part.head.append(bytes, state.keepWhole ? size : std::min(size, HeadKept - part.head.size()));
    // A write this long replaces the tail outright. Shorter ones pile up and are cut back only
    // past twice the limit, so erasing is rare: 2000 bytes plus 100 make 2100, cut to the last
    // 1024. Between cuts the tail can be longer than TailKept.
    if (size >= TailKept) {
        part.tail.assign(bytes + size - TailKept, TailKept);
    } else {
        part.tail.append(bytes, size);
        if (part.tail.size() > 2 * TailKept)
            part.tail.erase(0, part.tail.size() - TailKept);
    }
}

// The zip's file calls: the zip library's own, with every byte written also
// put at its place in the record's copy of the file.
void* OpenFile(void* opaque, const void* name, int mode)
{
    State& state = Current();
    state.position = 0;
    state.record.bytes.clear();
    return state.file.open(opaque, name, mode);
}

// The copy follows overwrites as well as appends, because the zip library goes back to fill in an
// entry's header. With 100 bytes kept and a write of 20 at position 90, over is 10: those ten are
// replaced and the copy grows to 110. A short write, or one that starts past the end of the copy,
// fails the record, but the library still gets the true count.
unsigned long WriteFile(void* opaque, void* stream, const void* data, unsigned long size)
{
    State& state = Current();
    const unsigned long written = state.file.write(opaque, stream, data, size);
    std::string& bytes = state.record.bytes;
    if (written != size || state.position > bytes.size()) {
        state.failed = true;
    } else {
        const auto at = static_cast<std::size_t>(state.position);
        const std::size_t over = std::min<std::size_t>(bytes.size() - at, written);
        bytes.replace(at, over, static_cast<const char*>(data), written);
    }
    state.position += written;
    return written;
}

// Asks the library for the resulting offset, so that no origin has to be interpreted here.
long SeekFile(void* opaque, void* stream, std::uint64_t offset, int origin)
{
    State& state = Current();
    const long result = state.file.seek(opaque, stream, offset, origin);
    if (result == 0)
        state.position = state.file.tell(opaque, stream);
    else
        state.failed = true;
    return result;
}

// Closing can fail when buffered data cannot be written out, so only a result of 0 lets the record
// count as whole.
int CloseFile(void* opaque, void* stream)
{
    State& state = Current();
    const int result = state.file.close(opaque, stream);
    state.closed = result == 0;
    return result;
}

}  // namespace

// Starts from a fresh State, which wipes that of another PackageStream still alive; only one may
// exist at a time.
PackageStream::PackageStream()
{
    Current() = State{};
    Current().active = true;
}

// Ends the holding and recording. A zip opened for recording must be closed before this, since its
// file calls still go through state.file, which is emptied here.
PackageStream::~PackageStream()
{
    Current() = State{};
}

bool PackageStream::stylesMarked() const
{
    return Current().stylesMarked;
}

StreamedPackage PackageStream::takeRecord()
{
    State& state = Current();
    StreamedPackage record = std::move(state.record);
    // A zip not yet closed, a failed call or an entry still held leaves this false, so the record
    // is to be taken after the zip is closed.
    record.whole = state.recording && state.closed && !state.failed && !state.holding;
    state.record = StreamedPackage{};
    state.recording = false;
    return record;
}

}  // namespace Spreadsheet

using Spreadsheet::Current;

extern "C" {

Spreadsheet::ZipFile zipOpen(const char* path, int append)
{
    static const auto next = Spreadsheet::Next<Spreadsheet::OpenZip>("zipOpen");
    static const auto openWith = Spreadsheet::Next<Spreadsheet::OpenZipWith>("zipOpen2_64");
    static const auto fill = Spreadsheet::Next<Spreadsheet::FillFileCalls>("fill_fopen64_filefunc");
    Spreadsheet::State& state = Current();
    // Appending to an existing file goes unrecorded, as the copy would lack what the file already
    // holds.
    if (!state.active || append != 0 || !openWith || !fill)
        return next(path, append);
    // The zip library's own file calls, with the writing ones passing
    // through here.
    fill(&state.file);
    // The originals stay in state.file and the replacements go into a copy; otherwise WriteFile
    // would end up calling itself.
    Spreadsheet::FileCalls calls = state.file;
    calls.open = Spreadsheet::OpenFile;
    calls.write = Spreadsheet::WriteFile;
    calls.seek = Spreadsheet::SeekFile;
    calls.close = Spreadsheet::CloseFile;
    // Reset before the open, which already runs OpenFile.
    state.record = Spreadsheet::StreamedPackage{};
    state.closed = false;
    state.failed = false;
    Spreadsheet::ZipFile zip = openWith(path, append, nullptr, &calls);
    state.recording = zip != nullptr;
    return zip;
}

// Decides by name whether the entry is held, but opens it in the library at once, so the entries
// keep their order. A raw entry is not held and fails the record, since its data arrives already
// compressed and a checksum taken here would not be that of the content.
int zipOpenNewFileInZip4_64(Spreadsheet::ZipFile file, const char* filename, const void* info, const void* localExtra,
                            unsigned localExtraSize, const void* globalExtra, unsigned globalExtraSize,
                            const char* comment, int method, int level, int raw, int windowBits, int memLevel,
                            int strategy, const char* password, unsigned long crc, unsigned long versionMadeBy,
                            unsigned long flagBase, int zip64)
{
    static const auto next = Spreadsheet::Next<Spreadsheet::OpenEntry>("zipOpenNewFileInZip4_64");
    Spreadsheet::State& state = Current();
    state.holding = false;
    if (state.active && filename && !raw) {
        state.styles = std::strcmp(filename, "xl/styles.xml") == 0;
        state.holding = state.styles || std::strcmp(filename, "xl/sharedStrings.xml") == 0;
        state.held.clear();
    }
    const int opened = next(file, filename, info, localExtra, localExtraSize, globalExtra, globalExtraSize, comment,
                            method, level, raw, windowBits, memLevel, strategy, password, crc, versionMadeBy, flagBase,
                            zip64);
    if (state.recording) {
        if (opened != 0 || !filename || raw) {
            state.failed = true;
        } else {
            Spreadsheet::StreamedPart part;
            part.name = filename;
            state.record.parts.push_back(std::move(part));
            state.keepWhole = std::strcmp(filename, "[Content_Types].xml") == 0;
        }
    }
    return opened;
}

// A held entry reports success before anything is written; an error in writing it comes out of
// zipCloseFileInZip instead.
int zipWriteInFileInZip(Spreadsheet::ZipFile file, const void* data, unsigned size)
{
    static const auto next = Spreadsheet::Next<Spreadsheet::WriteEntry>("zipWriteInFileInZip");
    Spreadsheet::State& state = Current();
    if (state.holding) {
        state.held.append(static_cast<const char*>(data), size);
        return 0;  // ZIP_OK
    }
    const int written = next(file, data, size);
    if (state.recording) {
        if (written != 0)
            state.failed = true;
        else
            Spreadsheet::Record(data, size);
    }
    return written;
}

// Writes out a held entry in one go after marking. Its size and checksum are recorded only here,
// so they describe the marked text that went into the file.
int zipCloseFileInZip(Spreadsheet::ZipFile file)
{
    static const auto write = Spreadsheet::Next<Spreadsheet::WriteEntry>("zipWriteInFileInZip");
    static const auto next = Spreadsheet::Next<Spreadsheet::CloseEntry>("zipCloseFileInZip");
    Spreadsheet::State& state = Current();
    if (state.holding) {
        state.holding = false;
        Spreadsheet::MarkSymbolFontsInPart(state.held, state.styles);
        if (!state.held.empty()) {
            const int written = write(file, state.held.data(), static_cast<unsigned>(state.held.size()));
            if (written != 0) {
                state.held.clear();
                state.failed = true;
                // The entry is closed even so, but the caller gets the error of the write.
                next(file);
                return written;
            }
            if (state.recording)
                Spreadsheet::Record(state.held.data(), state.held.size());
        }
        // Set only once the marked text has gone in without error; the shared strings do not
        // count.
        if (state.styles)
            state.stylesMarked = true;
        state.held.clear();
    }
    const int closed = next(file);
    if (closed != 0)
        state.failed = true;
    state.keepWhole = false;
    return closed;
}

}  // extern "C"
