#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The check a saved package passes before it may replace the earlier file:
// the archive reads back, every part it declares is there, and every part
// is whole (its checksum holds, an XML part ends where its root element
// ends).
namespace Spreadsheet {

// One part as the writer library streamed it into the package.
struct StreamedPart {
    std::string name;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    std::string head;  // its first bytes; the whole part when it is short or the content types
    std::string tail;  // its last bytes
};

// A package as it was written: its parts as they went in, and the file's
// bytes as the zip library wrote them.
struct StreamedPackage {
    std::vector<StreamedPart> parts;
    std::string bytes;
    // Every call passed through the record and none failed; else nothing
    // of it is taken for the check.
    bool whole = false;
};

// The reason the package at `path` is not whole, in words for the user, or
// the empty text when it is.
std::string PackageProblem(const std::string& path);

// Whether the file at `path` is byte for byte what the zip library wrote
// for `streamed`, holds exactly the recorded parts with their sizes and
// checksums, and every recorded part is whole (not empty, an XML part
// ending at its root's end, every declared part there).
bool PackageMatchesRecord(const std::string& path, const StreamedPackage& streamed);

// The same answer as above for a package just written with `streamed`
// recorded: one that matches its record is whole without being unpacked;
// any other gets the full check, which names what is wrong.
std::string PackageProblem(const std::string& path, const StreamedPackage& streamed);

}  // namespace Spreadsheet
