#pragma once

// The parts of saved workbooks compared byte for byte: two workbooks made
// alike hold the same parts, whatever the desktop they were made on.

#include "platform/spreadsheet/ZipArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace WorkbookParts {

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The document properties without the times of the save.
inline std::string WithoutTimes(std::string xml)
{
    const std::string mark = "W3CDTF\">";
    for (std::size_t at = xml.find(mark); at != std::string::npos; at = xml.find(mark, at)) {
        at += mark.size();
        xml.erase(at, xml.find('<', at) - at);
    }
    return xml;
}

// The parts of a saved workbook by name; the save's own time (in the
// document properties, to the second) left out.
inline std::vector<std::pair<std::string, std::string>> Parts(const std::filesystem::path& path)
{
    Spreadsheet::ZipReader zip;
    std::string error;
    std::vector<std::pair<std::string, std::string>> parts;
    if (!zip.open(ReadBytes(path), error)) {
        ADD_FAILURE() << path << ": " << error;
        return parts;
    }
    std::vector<std::string> names = zip.names();
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string data;
        if (!zip.read(name, data, error))
            ADD_FAILURE() << path << " " << name << ": " << error;
        if (name == "docProps/core.xml")
            data = WithoutTimes(data);
        parts.emplace_back(name, data);
    }
    return parts;
}

// Where two parts first differ, with a little of each around it.
inline std::string FirstDifference(const std::string& a, const std::string& b)
{
    const auto at = static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(
                                                                          std::min(a.size(), b.size())),
                                                           b.begin())
                                                 .first -
                                             a.begin());
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "at byte " + std::to_string(at) + ": \"" + a.substr(from, 80) + "\" here, \"" + b.substr(from, 80) +
           "\" there";
}

// The parts in which workbook `here` differs from workbook `there`, each
// named with where it first differs; empty when they are the same.
inline std::vector<std::string> Differences(const std::filesystem::path& here, const std::filesystem::path& there)
{
    const auto a = Parts(here);
    const auto b = Parts(there);
    if (a.size() != b.size())
        return {here.filename().string() + ": another number of parts"};
    std::vector<std::string> differences;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            differences.push_back(here.filename().string() + " " + a[i].first + " " +
                                  (a[i].first == b[i].first ? FirstDifference(a[i].second, b[i].second)
                                                            : "named " + b[i].first + " there"));
    return differences;
}

}  // namespace WorkbookParts
