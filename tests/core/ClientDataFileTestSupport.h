#pragma once

#include "core/ClientDataFile.h"
#include "core/CoreTestSupport.h"
#include "core/PublicVariables.h"
#include "platform/TextFile.h"
#include "survey/frmSurvey.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Client data files for the tests of the loader and of save and exit.
namespace DataFileTestSupport {

using PublicVariables::Qendraarray;

// The catalogue and the file path of a preset, as the survey form's load
// prepares them before it reads the file.
inline void PrepareCatalogue(EditionPreset preset)
{
    CoreTestSupport::LoadCatalogue(preset);
    Qendraarray(0, 0) = Variant(PublicVariables::ProductLongName);
    ClientDataFile::SetProfileDataFile();
}

// A client's profile over the catalogue: ticks and kept-in-list marks on
// every third item of the first 40 rows, an empty text beside nothing,
// comments with commas, the client's name, the time factors and the company
// flags.
inline void FillClientAnswers()
{
    const Variant tick(PublicVariables::Tick);
    for (int row = 1; row <= 40; row += 3) {
        if (Qendraarray(row, 0).isEmpty())
            continue;
        Qendraarray(row, 1) = tick;
        Qendraarray(row, row % 2 ? 2 : 3) = tick;
        Qendraarray(row, 11) = Variant("i");
    }
    Qendraarray(2, 1) = Variant("");
    Qendraarray(2, 5) = tick;
    Qendraarray(2, 6) = Variant("Review, then decide, by March");
    Qendraarray(7, 6) = Variant("proposed initiative");
    Qendraarray(0, 6) = Variant("Acme Widgets, Inc.");
    for (int column = 7; column <= 24; ++column)
        Qendraarray(0, column) = Variant(std::to_string(column * 3));
    Qendraarray(0, 28) = Variant(false);
    Qendraarray(0, 29) = Variant(true);
    Qendraarray(0, 30) = Variant(int16_t{1});
}

// Empties what the file restores, as a new process finds it.
inline void ForgetAnswers()
{
    for (int row = 0; row <= PublicVariables::LastProfileRow; ++row) {
        for (int column = 1; column <= 6; ++column)
            Qendraarray(row, column) = Variant();
        Qendraarray(row, 11) = Variant();
    }
    for (int column = 7; column < PublicVariables::ProfileColumns; ++column)
        Qendraarray(0, column) = Variant();
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Writes a text of the file's own form (UTF-8 inside) as the file's bytes.
inline void WriteFileText(const std::string& text)
{
    WriteBytes(PublicVariables::ProfileDataFile, TextFile::ToWindows1252(text));
}

inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A client data file written from the client's answers over the catalogue
// and read back as the load reads it, so that the profile as read and the
// file's stamp are known.
inline void ReadBackAFileOfAnswers(EditionPreset preset = EditionPreset::Korvex)
{
    Qendraarray.clear();
    PrepareCatalogue(preset);
    FillClientAnswers();
    std::string error;
    if (!ClientDataFile::WriteProfile(error))
        ADD_FAILURE() << error;
    bool cleanStart = false;
    ClientDataFile::ReadProfile(cleanStart);
}

// The start as far as the loader goes: a client data file written from the
// profile that `fill` makes over the catalogue (no file without it), then
// the survey form's load, in memory that has not seen the profile yet.
inline void StartProgram(EditionPreset preset, const std::function<void()>& fill = {})
{
    PrepareCatalogue(preset);
    if (fill) {
        fill();
        std::string error;
        if (!ClientDataFile::WriteProfile(error))
            ADD_FAILURE() << error;
    }
    Qendraarray.clear();
    frmSurvey::instance();
}

}  // namespace DataFileTestSupport
