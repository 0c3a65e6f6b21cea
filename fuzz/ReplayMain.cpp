// A driver for the fuzzing targets where the compiler has no libFuzzer: it
// runs the target once on every file of the folders (and on the files)
// given, in name order, then on "-runs=N" damaged copies of them (cut
// short, bytes changed, inserted or removed, from a fixed seed), so that a
// build without libFuzzer still exercises the readers beyond their corpus.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::string& bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// A small fixed generator, so that every run damages the same way.
struct Random {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::size_t below(std::size_t n)
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return n == 0 ? 0 : static_cast<std::size_t>((state >> 33) % n);
    }
};

std::string Damaged(std::string bytes, Random& random)
{
    const std::size_t changes = 1 + random.below(4);
    for (std::size_t k = 0; k < changes; ++k) {
        const std::size_t at = random.below(bytes.size() + 1);
        switch (random.below(4)) {
        case 0: bytes.resize(at); break;
        case 1:
            if (at < bytes.size())
                bytes[at] = static_cast<char>(random.below(256));
            break;
        case 2: bytes.insert(at, 1, static_cast<char>(random.below(256))); break;
        default: bytes.erase(at, random.below(64)); break;
        }
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> paths;
    std::size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-runs=", 0) == 0) {
            runs = std::stoul(arg.substr(6));
            continue;
        }
        if (arg.empty() || arg.front() == '-')
            continue;
        std::error_code ec;
        if (fs::is_directory(arg, ec)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(arg, ec))
                if (entry.is_regular_file())
                    paths.push_back(entry.path());
        } else if (fs::is_regular_file(arg, ec)) {
            paths.push_back(arg);
        }
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> inputs;
    for (const fs::path& path : paths) {
        std::ifstream in(path, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        Run(inputs.back());
    }
    Random random;
    for (std::size_t i = 0; i < runs && !inputs.empty(); ++i)
        Run(Damaged(inputs[i % inputs.size()], random));
    std::printf("Replayed %zu inputs and %zu damaged copies.\n", inputs.size(), inputs.empty() ? 0 : runs);
    return 0;
}
