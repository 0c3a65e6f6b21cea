#include "platform/spreadsheet/PackageCheck.h"

#include "platform/files/PlainFile.h"
#include "platform/spreadsheet/ZipArchive.h"

#include <pugixml.hpp>

#include <cctype>
#include <limits>
#include <set>
#include <utility>

namespace Spreadsheet {
namespace {

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsXmlPart(const std::string& name)
{
    return EndsWith(name, ".xml") || EndsWith(name, ".rels") || EndsWith(name, ".vml");
}

// Whether an XML part ends where its root element ends. A part cut short
// (the writer's short write to a full disk) stops inside it; checking the
// end finds that at a fraction of the cost of parsing every part.
bool EndsItsRoot(const std::string& xml)
{
    std::size_t at = 0;
    // The root is the first element after the declaration and any comments.
    for (;;) {
        at = xml.find('<', at);
        if (at == std::string::npos || at + 1 >= xml.size())
            return false;
        if (xml[at + 1] != '?' && xml[at + 1] != '!')
            break;
        at = xml.find(xml[at + 1] == '?' ? "?>" : ">", at);
        if (at == std::string::npos)
            return false;
    }
    std::size_t nameEnd = at + 1;
    while (nameEnd < xml.size() && !std::isspace(static_cast<unsigned char>(xml[nameEnd])) && xml[nameEnd] != '>' &&
           xml[nameEnd] != '/')
        ++nameEnd;
    const std::string closing = "</" + xml.substr(at + 1, nameEnd - at - 1) + ">";
    std::size_t end = xml.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(xml[end - 1])))
        --end;
    if (end >= closing.size() + nameEnd && xml.compare(end - closing.size(), closing.size(), closing) == 0)
        return true;
    // A root that closes itself is the whole document.
    return end >= 2 && xml.compare(end - 2, 2, "/>") == 0 && xml.find('>', nameEnd) == end - 1;
}

std::string Incomplete(const std::string& why)
{
    return "The saved workbook is incomplete (" + why + ").";
}

bool ReadWhole(const std::string& path, std::string& bytes)
{
    Files::PlainFile file(path);
    if (!file.isOpen())
        return false;
    bytes.assign(static_cast<std::size_t>(file.size()), '\0');
    return file.read(0, bytes.data(), bytes.size());
}

// The names of the parts that the content types declare.
std::vector<std::string> DeclaredParts(const std::string& types)
{
    std::vector<std::string> names;
    pugi::xml_document doc;
    doc.load_buffer(types.data(), types.size());
    for (const pugi::xml_node& part : doc.child("Types").children("Override")) {
        std::string name = part.attribute("PartName").value();
        if (!name.empty() && name.front() == '/')
            name.erase(0, 1);
        names.push_back(std::move(name));
    }
    return names;
}

// Little-endian numbers of the zip format.
std::uint32_t Number(const std::string& bytes, std::size_t at, int width)
{
    std::uint32_t n = 0;
    for (int i = width - 1; i >= 0; --i)
        n = (n << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return n;
}

// Whether the file is byte for byte what the zip library wrote, and its
// directory and entry headers hold exactly the recorded parts, in order,
// with the recorded sizes and checksums, back to back.
bool HoldsTheRecord(const std::string& path, const StreamedPackage& streamed)
{
    std::string bytes;
    if (!ReadWhole(path, bytes) || bytes != streamed.bytes)
        return false;
    // the end record, with no comment and no zip64 part
    constexpr std::size_t EndSize = 22;
    if (bytes.size() < EndSize)
        return false;
    const std::size_t end = bytes.size() - EndSize;
    if (Number(bytes, end, 4) != 0x06054b50 || Number(bytes, end + 4, 4) != 0 || Number(bytes, end + 20, 2) != 0)
        return false;
    const std::size_t count = Number(bytes, end + 10, 2);
    const std::size_t directory = Number(bytes, end + 16, 4);
    if (count != streamed.parts.size() || Number(bytes, end + 8, 2) != count ||
        directory + Number(bytes, end + 12, 4) != end)
        return false;
    std::size_t at = directory;
    std::size_t data = 0;  // where the next entry must start
    for (const StreamedPart& part : streamed.parts) {
        if (at + 46 > end || Number(bytes, at, 4) != 0x02014b50)
            return false;
        const std::uint32_t flags = Number(bytes, at + 8, 2);
        const std::uint32_t method = Number(bytes, at + 10, 2);
        const std::uint32_t crc = Number(bytes, at + 16, 4);
        const std::size_t packed = Number(bytes, at + 20, 4);
        const std::size_t size = Number(bytes, at + 24, 4);
        const std::size_t nameSize = Number(bytes, at + 28, 2);
        const std::size_t next = at + 46 + nameSize + Number(bytes, at + 30, 2) + Number(bytes, at + 32, 2);
        if (next > end || bytes.compare(at + 46, nameSize, part.name) != 0 || nameSize != part.name.size() ||
            crc != part.crc || size != part.size || (flags & 1) != 0 || (method != 0 && method != 8) ||
            (method == 0 && packed != size) || Number(bytes, at + 42, 4) != data)
            return false;
        // the entry's own header says the same
        if (data + 30 > directory || Number(bytes, data, 4) != 0x04034b50 || Number(bytes, data + 26, 2) != nameSize ||
            Number(bytes, data + 8, 2) != method || bytes.compare(data + 30, nameSize, part.name) != 0)
            return false;
        if ((Number(bytes, data + 6, 2) & 8) == 0 &&
            (Number(bytes, data + 14, 4) != crc || Number(bytes, data + 18, 4) != packed ||
             Number(bytes, data + 22, 4) != size))
            return false;
        data += 30 + nameSize + Number(bytes, data + 28, 2) + packed;
        at = next;
    }
    return at == end && data == directory;
}

// Whether every recorded part is whole: not empty, an XML part ending where
// its root element ends, every part the content types declare present.
bool RecordIsWhole(const StreamedPackage& streamed)
{
    std::set<std::string> names;
    const std::string* types = nullptr;
    for (const StreamedPart& part : streamed.parts) {
        if (part.size == 0 || !names.insert(part.name).second)
            return false;
        if (IsXmlPart(part.name)) {
            const bool whole = part.head.size() == part.size;
            if (!EndsItsRoot(whole ? part.head : part.head + part.tail))
                return false;
        }
        if (part.name == "[Content_Types].xml") {
            if (part.head.size() != part.size)
                return false;
            types = &part.head;
        }
    }
    if (!types)
        return false;
    for (const char* needed : {"_rels/.rels", "xl/workbook.xml"})
        if (!names.count(needed))
            return false;
    for (const std::string& name : DeclaredParts(*types))
        if (!names.count(name))
            return false;
    return true;
}

}  // namespace

std::string PackageProblem(const std::string& path)
{
    std::string bytes;
    if (!ReadWhole(path, bytes))
        return Incomplete("it cannot be read back");

    // The program's own package: only its size is bounded, not how well it packs.
    ZipLimits limits;
    limits.maxRatio = std::numeric_limits<double>::max();
    ZipReader zip;
    std::string error;
    if (!zip.open(std::move(bytes), error, limits))
        return Incomplete(error);
    for (const char* needed : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml"})
        if (!zip.has(needed))
            return Incomplete(std::string("the part ") + needed + " is missing");

    std::string types;
    for (const std::string& name : zip.names()) {
        std::string data;
        if (!zip.read(name, data, error))
            return Incomplete(error);
        if (data.empty())
            return Incomplete("the part " + name + " is empty");
        if (IsXmlPart(name) && !EndsItsRoot(data))
            return Incomplete("the part " + name + " is cut short or damaged");
        if (name == "[Content_Types].xml")
            types = std::move(data);
    }
    for (const std::string& name : DeclaredParts(types))
        if (!zip.has(name))
            return Incomplete("the part " + name + " is missing");
    return {};
}

bool PackageMatchesRecord(const std::string& path, const StreamedPackage& streamed)
{
    return streamed.whole && RecordIsWhole(streamed) && HoldsTheRecord(path, streamed);
}

std::string PackageProblem(const std::string& path, const StreamedPackage& streamed)
{
    // Unpacking every part again is most of the check's cost; the record
    // says what went in, so only a file that differs from it in any way is
    // read back in full.
    return PackageMatchesRecord(path, streamed) ? std::string() : PackageProblem(path);
}

}  // namespace Spreadsheet
