// The sample data generator: writes the game folder with "data.bar" below the given root, a
// manifest of its entries beside it, and checks what it wrote by reading it back.
//
//   tarnwick_datagen ROOT          ROOT/Brenvale/Tarnwick/data.bar and data.manifest, and the
//                                  test fixtures app-promo.jad and data-promo.bar (the
//                                  promotion switched on) beside them
//   tarnwick_datagen --constants   the table of constant strings (tools/README.md)
//   tarnwick_datagen --texts       the table of every text of the text package
//
// Exit status: 0 when the set was written and checked (or a table printed); 1 when it cannot be
// written or fails its check; 2 for a command line that is not one.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "profile/GamePaths.h"
#include "tools/CommandLine.h"
#include "tools/SampleData.h"
#include "tools/SampleTexts.h"

namespace {

namespace cli = tools::command_line;
using cli::Argument;

constexpr char kProgram[] = "tarnwick_datagen";
constexpr char kUsage[] =
    "usage: tarnwick_datagen ROOT | --constants | --texts | --help | --version\n"
    "Writes the sample game data set below the folder ROOT (made when missing): the archive\n"
    "ROOT/Brenvale/Tarnwick/data.bar with data.manifest, and the test fixtures app-promo.jad and\n"
    "data-promo.bar beside it; then reads the archive back and checks it.\n"
    "  --constants  prints the table of constant strings\n"
    "  --texts      prints every text of the text package\n"
    "Exit status: 0 when the set was written and checked (or a table printed); 1 when it cannot be\n"
    "written or fails its check; 2 for a command line that is not one.\n";

std::filesystem::path gameFolder(const std::filesystem::path& root) {
    std::string relative = profile::kGameFolderPath;
    for (char& c : relative) {
        if (c == '\\') {
            c = '/';
        }
    }
    return root / relative.substr(1);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

int generate(const std::filesystem::path& root) {
    const std::filesystem::path folder = gameFolder(root);
    std::error_code error;
    if (std::filesystem::exists(root, error) && !std::filesystem::is_directory(root, error)) {
        throw std::runtime_error(root.string() + " is not a folder");
    }
    if (!std::filesystem::create_directories(folder, error) && error) {
        throw std::runtime_error(folder.string() + " cannot be made (" + error.message() + ")");
    }
    const std::vector<tools::ArchiveEntry> entries = tools::sampleEntries();
    const tools::Bytes archive = tools::buildArchive(entries);
    const std::filesystem::path archivePath = folder / profile::kArchiveFileName;
    writeFile(archivePath, std::string(archive.begin(), archive.end()));
    writeFile(folder / "data.manifest", tools::manifest(entries));
    writeFile(folder / "app-promo.jad", tools::promotionAppDescriptor());
    const tools::Bytes promotionOn = tools::buildArchive(tools::promotionOnEntries());
    writeFile(folder / "data-promo.bar", std::string(promotionOn.begin(), promotionOn.end()));

    std::ifstream in(archivePath, std::ios::binary);
    const tools::Bytes written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> problems = tools::validateSampleArchive(written);
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "sample data: %s\n", problem.c_str());
    }
    return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Argument> arguments =
        cli::readArguments(argc, argv, {{"--constants", false}, {"--texts", false}});
    if (arguments.empty()) {
        return cli::refuse(kProgram, "the folder ROOT to write into is missing");
    }
    const Argument& argument = arguments.front();
    if (argument.kind == Argument::Kind::Help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argument.kind == Argument::Kind::Version) {
        return cli::printVersion(kProgram);
    }
    if (argument.kind != Argument::Kind::Option && argument.kind != Argument::Kind::Word) {
        return cli::refuse(kProgram, argument);
    }
    if (arguments.size() > 1) {
        return cli::refuse(kProgram, arguments[1].kind == Argument::Kind::Word
                                         ? "unexpected argument '" + arguments[1].name + "'"
                                         : "one of ROOT, --constants and --texts at a time");
    }
    // An empty word names no folder: it would write the set into the current one.
    if (argument.kind == Argument::Kind::Word && argument.name.empty()) {
        return cli::refuse(kProgram, "the folder ROOT is empty");
    }
    try {
        if (argument.name == "--constants") {
            std::fputs(tools::constantsTable().c_str(), stdout);
            return 0;
        }
        if (argument.name == "--texts") {
            std::fputs(tools::textsTable().c_str(), stdout);
            return 0;
        }
        return generate(argument.name);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.what());
        return 1;
    }
}
