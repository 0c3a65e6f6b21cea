#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Reading the entries of a zip archive from outside, within limits, so that
// a damaged or hostile file ends in an error rather than in exhausted memory.
namespace Spreadsheet {

struct ZipLimits {
    std::size_t maxEntries = 10000;
    std::uint64_t maxEntrySize = 64ull << 20;   // uncompressed, per entry
    std::uint64_t maxTotalSize = 256ull << 20;  // uncompressed, all entries
    // Entries above this size may not expand more than maxRatio times.
    std::uint64_t ratioCheckFrom = 1ull << 20;
    double maxRatio = 200;
};

class ZipReader {
public:
    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Opens an archive held in memory. False, with the reason, when it is not
    // a zip archive, is damaged or breaks the limits.
    bool open(std::string bytes, std::string& error, const ZipLimits& limits = {});
    std::vector<std::string> names() const;
    bool has(const std::string& name) const;
    // Reads one entry whole. False, with the reason, when it is missing,
    // damaged or too large.
    bool read(const std::string& name, std::string& data, std::string& error) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Spreadsheet
