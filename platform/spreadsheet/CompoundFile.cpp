/*
 * Extracts one named top-level stream from a compound file held in memory. The constructor checks
 * the header, builds the allocation table and then follows chains through it to load the directory
 * and the mini sector table, so that order matters. The search walks the directory, and the
 * stream's size decides which kind of sector its contents come from. A failed check throws Broken,
 * which the entry function turns into a default Stream.
 */
#include "platform/spreadsheet/CompoundFile.h"

#include "platform/spreadsheet/LittleEndian.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace CompoundFile {
namespace {

constexpr std::string_view Signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
constexpr std::size_t HeaderSize = 512;
constexpr std::size_t EntrySize = 128;
constexpr std::size_t HeaderTableEntries = 109;
constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t FreeSector = 0xFFFFFFFF;
constexpr std::uint32_t NoSibling = 0xFFFFFFFF;
constexpr std::uint32_t MiniSectorSize = 64;
constexpr std::uint32_t MiniStreamCutoff = 4096;
constexpr unsigned char StreamEntry = 2;

// Carries no detail, because the catch at the entry point discards it.
struct Broken {};

using LittleEndian::U16;
using LittleEndian::U32;

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

class File {
public:
    explicit File(std::string_view bytes) : bytes_(bytes)
    {
        if (bytes.size() < HeaderSize || bytes.substr(0, Signature.size()) != Signature)
            throw Broken{};
        const std::uint32_t major = U16(bytes, 0x1A);
        const std::uint32_t shift = U16(bytes, 0x1E);
        // Version 3 goes with 512-byte sectors (shift 9) and version 4 with 4096-byte ones (shift
        // 12). The mini sector shift must be 6, matching the fixed 64 bytes used below.
        if (!((major == 3 && shift == 9) || (major == 4 && shift == 12)) || U16(bytes, 0x20) != 6)
            throw Broken{};
        wideSizes_ = major == 4;
        sectorSize_ = std::size_t{1} << shift;
        if (bytes.size() < sectorSize_)
            throw Broken{};
        // The last sector may be cut short; no chain may need its missing part.
        sectorCount_ = (bytes.size() - sectorSize_ + sectorSize_ - 1) / sectorSize_;
        readAllocationTable();
        // Needs the allocation table, so it comes after it. At least one entry must result,
        // because the root entry is read later without a further check.
        directory_ = chain(U32(bytes, 0x30), ToTheEnd, In::Sectors);
        if (directory_.size() < EntrySize)
            throw Broken{};
        const std::uint32_t firstMiniTable = U32(bytes, 0x3C);
        // Without a mini table the vector stays empty, and a small stream that is not empty then
        // fails in chain.
        if (firstMiniTable != EndOfChain && firstMiniTable != FreeSector) {
            const std::string mini = chain(firstMiniTable, ToTheEnd, In::Sectors);
            miniTable_.resize(mini.size() / 4);
            for (std::size_t k = 0; k < miniTable_.size(); ++k)
                miniTable_[k] = U32(mini, 4 * k);
        }
    }

    // The names are in order of preference, whatever order the directory has them in. With names A
    // and B, finding B sets the rank to 1 and a later A replaces it with rank 0; once A is found,
    // B is ignored. Streams inside storages are not searched.
    Stream topStream(std::initializer_list<std::string_view> names)
    {
        const std::size_t entries = directory_.size() / EntrySize;
        std::size_t found = entries;
        std::size_t rank = names.size();
        // The root's children stand in a tree of siblings; a damaged file may
        // link them in a circle, so each entry is visited once.
        std::vector<bool> seen(entries);
        std::vector<std::uint32_t> pending{U32(entry(0), 0x4C)};
        while (!pending.empty()) {
            const std::uint32_t at = pending.back();
            pending.pop_back();
            if (at == NoSibling)
                continue;
            if (at >= entries || seen[at])
                throw Broken{};
            seen[at] = true;
            const std::string_view e = entry(at);
            // Both siblings are queued before the type test, since an entry that is no stream can
            // still link to streams.
            pending.push_back(U32(e, 0x44));
            pending.push_back(U32(e, 0x48));
            if (static_cast<unsigned char>(e[0x42]) != StreamEntry)
                continue;
            std::size_t k = 0;
            for (const std::string_view name : names) {
                if (k < rank && NameIs(e, name)) {
                    found = at;
                    rank = k;
                }
                ++k;
            }
        }
        Stream stream;
        // The tree was walked without damage here, so a missing name is reported as NotFound and
        // not as Broken.
        if (found == entries) {
            stream.status = Stream::Status::NotFound;
            return stream;
        }
        stream.data = contents(entry(found));
        stream.status = Stream::Status::Found;
        return stream;
    }

private:
    // The header fills the first sector's space, so sector 3 of 512 bytes starts at (3 + 1) * 512
    // = 2048. The last sector of the file may come back short, and callers must check its length.
    std::string_view sector(std::uint32_t number) const
    {
        if (number >= sectorCount_)
            throw Broken{};
        return bytes_.substr((std::size_t{number} + 1) * sectorSize_, sectorSize_);
    }

    // Numbers count within miniStream_, which must be loaded first.
    std::string_view miniSector(std::uint32_t number) const
    {
        if (std::size_t{number} * MiniSectorSize >= miniStream_.size())
            throw Broken{};
        return std::string_view(miniStream_).substr(std::size_t{number} * MiniSectorSize, MiniSectorSize);
    }

    std::string_view entry(std::size_t at) const { return std::string_view(directory_).substr(at * EntrySize, EntrySize); }

    // Compares without regard to ASCII case. An 8-character name must have length 2 * (8 + 1) =
    // 18.
    static bool NameIs(std::string_view e, std::string_view name)
    {
        const std::uint32_t length = U16(e, 0x40);  // in bytes, with the closing zero
        if (length != 2 * (name.size() + 1) || length > 64)
            return false;
        // Units above 0x7F are refused before narrowing; otherwise 0x0141 would be cut to 0x41 and
        // pass for 'A'.
        for (std::size_t k = 0; k < name.size(); ++k)
            if (U16(e, 2 * k) > 0x7F || AsciiLower(static_cast<char>(U16(e, 2 * k))) != AsciiLower(name[k]))
                return false;
        return true;
    }

    // The sectors that hold the allocation table are listed in the header
    // and then in a chain of list sectors, each ending with the next one's
    // number.
    void readAllocationTable()
    {
        std::vector<std::uint32_t> tableSectors;
        const auto add = [&](std::uint32_t s) {
            if (s == FreeSector)
                return;
            // The cap on the count keeps repeated sector numbers in a damaged file from growing
            // the list without end.
            if (s >= sectorCount_ || tableSectors.size() >= sectorCount_)
                throw Broken{};
            tableSectors.push_back(s);
        };
        for (std::size_t k = 0; k < HeaderTableEntries; ++k)
            add(U32(bytes_, 0x4C + 4 * k));
        const std::size_t perSector = sectorSize_ / 4;
        std::uint32_t next = U32(bytes_, 0x44);
        // The step limit ends a list chain that runs in a circle. A 512-byte list sector holds 128
        // numbers: 127 table sectors and the link to the next list.
        for (std::size_t steps = 0; next != EndOfChain && next != FreeSector; ++steps) {
            const std::string_view list = sector(next);
            if (steps >= sectorCount_ || list.size() < sectorSize_)
                throw Broken{};
            for (std::size_t k = 0; k + 1 < perSector; ++k)
                add(U32(list, 4 * k));
            next = U32(list, 4 * (perSector - 1));
        }
        if (tableSectors.empty())
            throw Broken{};
        table_.reserve(tableSectors.size() * perSector);
        // The order of the list must be kept: entry n of the joined table names the sector that
        // follows sector n.
        for (const std::uint32_t s : tableSectors) {
            const std::string_view part = sector(s);
            if (part.size() < sectorSize_)
                throw Broken{};
            for (std::size_t k = 0; k < perSector; ++k)
                table_.push_back(U32(part, 4 * k));
        }
    }

    enum class In { Sectors, MiniStream };
    static constexpr std::uint64_t ToTheEnd = ~std::uint64_t{0};

    // `size` bytes (or, for ToTheEnd, every sector up to the end mark) of
    // the chain that starts at `start`, in the file's sectors or in the mini
    // stream's. Only the file's last sector may be short, and only where the
    // stream ends in it.
    std::string chain(std::uint32_t start, std::uint64_t size, In in) const
    {
        const bool mini = in == In::MiniStream;
        const std::vector<std::uint32_t>& table = mini ? miniTable_ : table_;
        const std::size_t unit = mini ? MiniSectorSize : sectorSize_;
        const bool toTheEnd = size == ToTheEnd;
        // A stream cannot be longer than the file, so a false size is refused before memory is
        // reserved for it.
        if (!toTheEnd && size > bytes_.size())
            throw Broken{};
        std::string out;
        if (!toTheEnd)
            out.reserve(static_cast<std::size_t>(size));
        std::uint32_t at = start;
        std::vector<bool> taken(table.size());  // a chain that comes back to a sector loops
        // With a known size the loop stops at that many bytes, and size 0 reads nothing. An end
        // mark met too early is no valid index into the table and fails the check below.
        while (toTheEnd ? at != EndOfChain : out.size() < size) {
            if (at >= table.size() || taken[at])
                throw Broken{};
            taken[at] = true;
            const std::string_view part = mini ? miniSector(at) : sector(at);
            // For 1000 bytes in 512-byte sectors, the first round takes 512 and the second wants
            // 488, so a final sector cut to 488 bytes still suffices.
            const std::size_t wanted = toTheEnd ? unit : static_cast<std::size_t>(size) - out.size();
            if (part.size() < std::min(wanted, unit))
                throw Broken{};
            out.append(part.substr(0, std::min(part.size(), wanted)));
            at = table[at];
        }
        return out;
    }

    std::uint64_t sizeOf(std::string_view e) const
    {
        std::uint64_t size = U32(e, 0x78);
        // The upper half of the size counts only in version 4; in version 3 it is ignored.
        if (wideSizes_)
            size |= std::uint64_t{U32(e, 0x7C)} << 32;
        return size;
    }

    std::string contents(std::string_view e)
    {
        const std::uint32_t start = U32(e, 0x74);
        const std::uint64_t size = sizeOf(e);
        // A stream of 4095 bytes lies in mini sectors, one of 4096 in ordinary sectors.
        if (size >= MiniStreamCutoff)
            return chain(start, size, In::Sectors);
        // Loaded on first need and kept. The flag is separate because a loaded mini stream may be
        // empty.
        if (!miniLoaded_) {
            // The small streams lie in the root entry's own stream.
            miniStream_ = chain(U32(entry(0), 0x74), sizeOf(entry(0)), In::Sectors);
            miniLoaded_ = true;
        }
        return chain(start, size, In::MiniStream);
    }

    // A view of the caller's bytes, which must outlive this object. The directory and mini stream
    // are copies, since the sectors of a chain need not be adjacent.
    std::string_view bytes_;
    bool wideSizes_ = false;
    std::size_t sectorSize_ = 512;
    std::size_t sectorCount_ = 0;
    std::vector<std::uint32_t> table_;
    std::vector<std::uint32_t> miniTable_;
    std::string directory_;
    std::string miniStream_;
    bool miniLoaded_ = false;
};

}  // namespace

Stream ReadTopStream(std::string_view bytes, std::initializer_list<std::string_view> names)
{
    try {
        return File(bytes).topStream(names);
    } catch (const Broken&) {
        return Stream{};
    }
}

}  // namespace CompoundFile
