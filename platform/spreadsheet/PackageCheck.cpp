#include "platform/spreadsheet/PackageCheck.h"

#include "platform/spreadsheet/ZipArchive.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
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

}  // namespace

std::string PackageProblem(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return Incomplete("it cannot be read back");
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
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
    pugi::xml_document doc;
    doc.load_buffer(types.data(), types.size());
    for (const pugi::xml_node& part : doc.child("Types").children("Override")) {
        std::string name = part.attribute("PartName").value();
        if (!name.empty() && name.front() == '/')
            name.erase(0, 1);
        if (!zip.has(name))
            return Incomplete("the part " + name + " is missing");
    }
    return {};
}

}  // namespace Spreadsheet
