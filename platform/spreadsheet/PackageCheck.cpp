#include "platform/spreadsheet/PackageCheck.h"

#include "platform/spreadsheet/ZipArchive.h"

#include <pugixml.hpp>

#include <fstream>
#include <limits>
#include <sstream>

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

std::string Incomplete(const std::string& why)
{
    return "The saved workbook is incomplete (" + why + ").";
}

}  // namespace

std::string PackageProblem(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Incomplete("it cannot be read back");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return Incomplete("it cannot be read back");

    // The program's own package: only its size is bounded, not how well it packs.
    ZipLimits limits;
    limits.maxRatio = std::numeric_limits<double>::max();
    ZipReader zip;
    std::string error;
    if (!zip.open(bytes.str(), error, limits))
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
        if (IsXmlPart(name) && !pugi::xml_document().load_buffer(data.data(), data.size(), pugi::parse_minimal))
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
