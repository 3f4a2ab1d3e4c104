// Checks the source tree's includes against tools/layers.txt: `tarnwick_check_layers <tree root>`.
// Prints every include that breaks the table and exits 1, or exits 0 when there is none.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/CommandLine.h"
#include "tools/layers/LayerCheck.h"

namespace {

constexpr char kProgram[] = "tarnwick_check_layers";
constexpr char kUsage[] =
    "usage: tarnwick_check_layers ROOT\n"
    "Checks every include below the source tree ROOT against ROOT/tools/layers.txt: prints each that\n"
    "breaks the table. Exit status: 0 when none does; 1 when one does; 2 for a command line that is not\n"
    "one or a table that cannot be read.\n";

} // namespace

int main(int argc, char** argv) {
    namespace cl = tools::command_line;
    std::vector<std::string> words;
    // No option specs are passed, so any option other than help and version falls to the default
    // branch and is refused.
    for (const cl::Argument& argument : cl::readArguments(argc, argv, {})) {
        switch (argument.kind) {
        case cl::Argument::Kind::Help:
            std::fputs(kUsage, stdout);
            return 0;
        case cl::Argument::Kind::Version:
            return cl::printVersion(kProgram);
        case cl::Argument::Kind::Word:
            // Only one ROOT is taken: a second word is refused at once, before the table is read.
            if (!words.empty()) {
                return cl::refuse(kProgram, argument);
            }
            words.push_back(argument.name);
            break;
        default:
            return cl::refuse(kProgram, argument);
        }
    }
    // An empty word, as from an empty quoted argument, counts as no ROOT.
    if (words.empty() || words[0].empty()) {
        return cl::refuse(kProgram, "the source tree ROOT is missing");
    }
    const std::filesystem::path root = words[0];
    std::ifstream in(root / "tools/layers.txt");
    std::stringstream text;
    // The regular-file test turns away a missing path or a folder. Copying the buffer sets failbit
    // when no character is inserted, so an empty layers.txt is also unreadable and gives status 2.
    if (!std::filesystem::is_regular_file(root / "tools/layers.txt") || !(text << in.rdbuf())) {
        std::fprintf(stderr, "%s: cannot read %s\n", kProgram, (root / "tools/layers.txt").c_str());
        return 2;
    }
    const auto table = tools::layers::parseTable(text.str());
    // A cycle in the table comes back as a violation naming the table, so it prints and gives
    // status 1 like a bad include.
    const auto violations = tools::layers::checkTree(root, table, tools::layers::kCheckedFolders);
    for (const auto& violation : violations) {
        std::printf("%s\n", tools::layers::describe(violation).c_str());
    }
    // Any violation, whether an include or the table, makes the status 1; the count follows the
    // listed lines.
    if (!violations.empty()) {
        std::printf("%zu include(s) break the layering table\n", violations.size());
        return 1;
    }
    std::printf("every include follows the layering table\n");
    return 0;
}
