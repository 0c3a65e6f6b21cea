// Reading and writing the client data file.
#include "bench/BenchSupport.h"
#include "core/ClientDataFile.h"
#include "core/PublicVariables.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using PublicVariables::Qendraarray;

// A client's full profile over the Korvex catalogue in a folder of its own.
class ClientFolder {
public:
    // The member program_ is initialised before this body runs, so the profile is written into the
    // catalogue that program has already set up.
    ClientFolder()
    {
        Qendraarray(0, 0) = Variant(PublicVariables::ProductLongName);
        Qendraarray(0, 6) = Variant("Acme Widgets, Inc.");
        for (int column = 7; column <= 24; ++column)
            Qendraarray(0, column) = Variant(std::to_string(column * 5));
        for (int row = 1; row <= 284; ++row) {
            if (Qendraarray(row, 0).isEmpty())
                continue;
            // Ticks fall where row plus column divides by 3: row 1 is ticked in columns 2 and 5,
            // row 2 in columns 1 and 4, row 3 in column 3 alone.
            for (int column = 1; column <= 5; ++column)
                Qendraarray(row, column) = Variant((row + column) % 3 ? "" : PublicVariables::Tick);
            // Rows 4, 8, 12 and so on carry a comment; the other filled rows get an empty text.
            Qendraarray(row, 6) = Variant(row % 4 ? "" : "proposed initiative, to be priced");
        }
        ClientDataFile::SetProfileDataFile();
    }

private:
    BenchSupport::Program program_{EditionPreset::Korvex};
};

void BM_WriteClientDataFile(benchmark::State& state)
{
    ClientFolder folder;
    std::string error;
    for (auto _ : state) {
        if (!ClientDataFile::WriteProfile(error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_WriteClientDataFile)->Unit(benchmark::kMillisecond);

void BM_ReadClientDataFile(benchmark::State& state)
{
    ClientFolder folder;
    std::string error;
    // The file is written once ahead of the loop, so the timed part is the reading alone.
    if (!ClientDataFile::WriteProfile(error))
        state.SkipWithError(error.c_str());
    for (auto _ : state) {
        // Declared inside the loop so that each read starts from false, whatever the read before
        // it did.
        bool cleanStart = false;
        ClientDataFile::ReadProfile(cleanStart);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadClientDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
