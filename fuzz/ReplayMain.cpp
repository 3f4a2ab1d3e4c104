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
#include "tools/CommandLine.h"

namespace {

constexpr char kProgram[] = "fuzz_replay";

std::string targetNames() {
    std::string names;
    for (const fuzzing::ReplayTarget* t = fuzzing::kReplayTargets; t->name != nullptr; ++t) {
        names += std::string(names.empty() ? "" : " ") + t->name;
    }
    return names;
}

} // namespace

int main(int argc, char** argv) {
    namespace cl = tools::command_line;
    std::vector<std::string> words;
    for (const cl::Argument& argument : cl::readArguments(argc, argv, {})) {
        switch (argument.kind) {
        case cl::Argument::Kind::Help:
            std::printf(
                "usage: fuzz_replay TARGET FOLDER...\n"
                "Runs every file of the FOLDERs once through the fuzz target TARGET (a folder that does\n"
                "not exist counts as empty). Exit status: 0 when every input ran; 1 when there was none\n"
                "or one could not be read; 2 for a command line that is not one; a fault aborts.\n"
                "targets: %s\n",
                targetNames().c_str());
            return 0;
        case cl::Argument::Kind::Version:
            return cl::printVersion(kProgram);
        case cl::Argument::Kind::Word:
            words.push_back(argument.name);
            break;
        default:
            return cl::refuse(kProgram, argument);
        }
    }
    if (words.empty()) {
        return cl::refuse(kProgram, "the fuzz TARGET is missing");
    }
    const fuzzing::ReplayTarget* target = fuzzing::kReplayTargets;
    while (target->name != nullptr && words[0] != target->name) {
        ++target;
    }
    if (target->name == nullptr) {
        return cl::refuse(kProgram, "unknown target '" + words[0] + "' (targets: " + targetNames() + ")");
    }
    std::vector<std::filesystem::path> inputs;
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(words[i], error)) {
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
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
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
