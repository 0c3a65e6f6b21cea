#pragma once

// The program as far as its loader goes, for the survey workbooks and the
// two imports: the catalogue of an edition, its section table and numbering,
// the survey form loaded and the home form's count.
#include "core/ClientDataFileTestSupport.h"
#include "core/CoreTestSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "reports/cards/CardsTestSupport.h"
#include "support/Doubles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ExchangeTest {

namespace PV = PublicVariables;
using PV::Qendraarray;
inline const std::string Tick = PV::Tick;

// The program started in an edition with no client data file: the survey
// form loaded hidden, every answer empty, the one-time auto-save notice
// already seen.
inline void StartProgram(EditionPreset preset)
{
    DataFileTestSupport::StartProgram(preset);
    PV::AutoSaveExcelFiles = true;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
}

inline std::string InProgramFolder(const std::string& name)
{
    return TestDoubles::programFolder() + "/" + name;
}

using CardsTestSupport::Text;
using CardsTestSupport::TextAt;
using DataFileTestSupport::ReadBytes;
using DataFileTestSupport::WriteBytes;

// A fixture committed beside the tests.
inline std::string FixturePath(const std::string& name)
{
    return std::string(HRP_SOURCE_DIR) + "/tests/exchange/fixtures/" + name;
}

// The whole profile, to tell that an import changed nothing.
using Profile = PV::ProfileTable;
inline Profile Snapshot()
{
    return Qendraarray;
}
inline bool SameProfile(const Profile& a, const Profile& b)
{
    for (int row = 0; row < PV::ProfileRows; ++row)
        for (int column = 0; column < PV::ProfileColumns; ++column)
            if (!CoreTestSupport::SameCell(a(row, column), b(row, column)))
                return false;
    return true;
}

}  // namespace ExchangeTest
