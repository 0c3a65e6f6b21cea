// The reader on many files damaged in the ways files get damaged: each must
// end as a restored profile or as a clean start with its message.
#include "core/ClientDataFileTestSupport.h"

#include "platform/TextFile.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>
#include <string>

namespace {

using namespace DataFileTestSupport;

// The position of an enumerator goes into the random seed, so a new order would give each kind of
// damage different files.
enum class Damage { CutShort, BytesChanged, LinesDoubled, VeryLongLine, NoLineEnds };

// The result becomes part of a test's name, where GoogleTest allows no spaces or punctuation.
std::string DamageName(Damage damage)
{
    switch (damage) {
    case Damage::CutShort: return "CutShort";
    case Damage::BytesChanged: return "BytesChanged";
    case Damage::LinesDoubled: return "LinesDoubled";
    case Damage::VeryLongLine: return "VeryLongLine";
    case Damage::NoLineEnds: return "NoLineEnds";
    }
    return {};
}

// Gives 0 to bound - 1. The bound must be at least 1: with 0 the subtraction would wrap round to
// the largest size_t.
std::size_t Below(std::mt19937& random, std::size_t bound)
{
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

// Bytes that matter to the format more often than the others.
char SomeByte(std::mt19937& random)
{
    // An array of characters rather than a string literal, so that sizeof is exactly the number of
    // choices, with the '\0' among them and no terminator added.
    static const char telling[] = {'"', ',', '\r', '\n', ' ', '\xFC', '\0', '#', '1', '.'};
    if (Below(random, 2))
        return telling[Below(random, sizeof telling)];
    return static_cast<char>(Below(random, 256));
}

// The good file's bytes damaged once, in the way asked for.
std::string Damaged(const std::string& good, Damage damage, std::mt19937& random)
{
    std::string bytes = good;
    switch (damage) {
    case Damage::CutShort:
        // The new length is always below the old one, so at least one byte goes, and the file may
        // end up empty.
        bytes.resize(Below(random, bytes.size()));
        break;
    case Damage::BytesChanged:
        // One to six hits. Two may fall on the same place, or a byte may be replaced by itself.
        for (std::size_t n = 1 + Below(random, 6); n > 0; --n)
            bytes[Below(random, bytes.size())] = SomeByte(random);
        break;
    case Damage::LinesDoubled:
        for (std::size_t n = 1 + Below(random, 3); n > 0; --n) {
            // Finds the line around a random position. In "ab\r\ncd\r\n", position 5 gives the
            // line break at 2, so the line starts at 4 and ends at 6, and the four bytes "cd\r\n"
            // are put in once more before it.
            const std::size_t start = bytes.rfind("\r\n", Below(random, bytes.size()));
            const std::size_t from = start == std::string::npos ? 0 : start + 2;
            const std::size_t end = bytes.find("\r\n", from);
            // A last line without a line break is copied up to the end of the file, so its copy
            // runs straight into it.
            bytes.insert(from, bytes.substr(from, end == std::string::npos ? std::string::npos : end + 2 - from));
        }
        break;
    case Damage::VeryLongLine:
        // One byte repeated 1,000 to 60,999 times at a single place.
        bytes.insert(Below(random, bytes.size()), 1000 + Below(random, 60000), SomeByte(random));
        break;
    case Damage::NoLineEnds: {
        // Drawn once, so the whole file either loses its line breaks or has a comma for each.
        const std::string instead = Below(random, 2) ? "" : ",";
        std::string joined;
        std::size_t from = 0;
        for (std::size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
            joined.append(bytes, from, end - from).append(instead);
        // Cuts the joined text as well, to any length from one byte up to all of it.
        bytes = joined.substr(0, Below(random, joined.size()) + 1);
        break;
    }
    }
    return bytes;
}

class DamagedFiles : public testing::TestWithParam<Damage> {};

// Runs 500 damaged copies of one good file through the reader. The profile is not set back between
// runs, so each restore starts from what the one before it left.
TEST_P(DamagedFiles, EndRestoredOrCleanWithAMessage)
{
    PrepareCatalogue(EditionPreset::Korvex);
    FillClientAnswers();
    // Turned into Windows-1252 first, so that the damage hits single bytes of the file; each
    // damaged copy is converted back before it is read.
    const std::string good = TextFile::ToWindows1252(ClientDataFile::FormatProfile(Qendraarray));
    // Copied before the first run, because the restore works on the shared profile and the item
    // texts are compared with this copy afterwards.
    const auto catalogue = std::make_unique<ClientDataFile::Profile>(Qendraarray);
    TestDoubles::dialogs().acceptUnscripted = true;
    // A fixed seed for each kind, 20240 for CutShort and 20241 for BytesChanged, so a failing run
    // number can be found again with the same build.
    std::mt19937 random(20240 + static_cast<unsigned>(GetParam()));

    int restored = 0;
    for (int run = 0; run < 500; ++run) {
        const std::string text = TextFile::FromWindows1252(Damaged(good, GetParam(), random));
        // Emptied before each restore, so that the checks below see only this run's messages.
        TestDoubles::dialogs().boxes.clear();
        const bool cleanStart = ClientDataFile::RestoreProfile(&text);

        const auto& boxes = TestDoubles::dialogs().boxes;
        // Holds both ways: a clean start must bring a message, and a restored profile must bring
        // none.
        ASSERT_EQ(cleanStart, !boxes.empty()) << "run " << run;
        ASSERT_LE(boxes.size(), 2u);
        for (const auto& box : boxes)
            ASSERT_TRUE(box.text.rfind("Your most recently saved ", 0) == 0 ||
                        box.text.rfind("The HR Items in the ", 0) == 0)
                << box.text;
        if (cleanStart) {
            for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
                ASSERT_TRUE(Qendraarray(row, 1).isEmpty() && Qendraarray(row, 6).isEmpty()) << "run " << run;
        } else {
            ++restored;
        }
        // Checked after either outcome, because a damaged file must not change the item texts.
        for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
            ASSERT_EQ(Qendraarray(row, 0), (*catalogue)(row, 0)) << "the catalogue stays, run " << run;
    }
    // Files that were cut or lost their line breaks need not ever be restorable, so only the other
    // kinds must succeed at least once.
    if (GetParam() != Damage::CutShort && GetParam() != Damage::NoLineEnds) {
        EXPECT_GT(restored, 0) << "some damage lies where the reader does not look";
    }
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Damage.
void PrintTo(Damage damage, std::ostream* out)
{
    *out << DamageName(damage);
}

// A new kind of damage runs only once it is listed here as well.
INSTANTIATE_TEST_SUITE_P(ClientDataFile, DamagedFiles,
                         testing::Values(Damage::CutShort, Damage::BytesChanged, Damage::LinesDoubled,
                                         Damage::VeryLongLine, Damage::NoLineEnds),
                         [](const testing::TestParamInfo<Damage>& info) { return DamageName(info.param); });

}  // namespace
