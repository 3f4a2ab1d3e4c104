// The fuzz targets' program where libFuzzer is not at hand (g++ builds): `fuzz_replay TARGET
// FOLDER...` runs every file of the folders once through the target named, in name order, so the
// corpus and every crash input ever kept are checked by each test run. A folder that does not
// exist counts as empty; finding no input at all fails, since then a folder name is wrong.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/ReplayTargets.h"

int main(int argc, char** argv) {
    const fuzzing::ReplayTarget* target = fuzzing::kReplayTargets;
    while (argc >= 2 && target->name != nullptr && std::string(argv[1]) != target->name) {
        ++target;
    }
    if (argc < 2 || target->name == nullptr) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET FOLDER...\ntargets:");
        for (const fuzzing::ReplayTarget* t = fuzzing::kReplayTargets; t->name != nullptr; ++t) {
            std::fprintf(stderr, " %s", t->name);
        }
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 2; i < argc; ++i) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i], error)) {
            if (entry.is_regular_file()) {
                inputs.push_back(entry.path());
            }
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs in the folders given\n");
        return 1;
    }
    for (const std::filesystem::path& path : inputs) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!file.good() && !file.eof()) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        // Printed first, so a crash names the input that caused it.
        std::fprintf(stderr, "%s\n", path.c_str());
        target->input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "replayed %zu inputs\n", inputs.size());
    return 0;
}
