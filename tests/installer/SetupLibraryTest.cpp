// The shared setup library as the package installer loads it, over the real services (its own
// copy of the platform code sees no double of this process), steered by TARNWICK_ROOT: its
// exports, and removing and starting the built game on the sample data.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "headless/TemporaryRoot.h"
#include "tests/installer/PackageInstaller.h"
#include "tests/support/EnvironmentVariable.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PackageInstaller;

constexpr char kLibrary[] = TARNWICK_INSTALLER_LIBRARY;
constexpr char kProgram[] = TARNWICK_PROGRAM;
constexpr char kSampleRoot[] = TARNWICK_SAMPLE_ROOT;
// Frames the game runs: enough for its first run to write its settings store.
constexpr char kFrames[] = "10";
// Where the package installer would have put the files; the hooks do not read it.
constexpr char16_t kInstallationFolder[] = u"\\Storage Card\\Games\\Elsewhere";

constexpr char kRegistry[] = "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\n"
                             "    Version=1\n"
                             "HKEY_LOCAL_MACHINE\\Software\\Other\n"
                             "    Kept=1\n";

// The names of the game folder's entries that carry "rms_".
std::set<std::string> savedDataIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find("rms_") != std::string::npos) {
            names.insert(name);
        }
    }
    return names;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class SetupLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game the library starts inherits this environment: no window, no sound, a few frames,
        // and no collection at every allocation (that mode is for this process's own tests).
        videoDriver.set("dummy");
        audioDriver.set("dummy");
        frameLimit.set(kFrames);
        gcStress.set(nullptr);
        locale.set("C");
        configHome.set((root.path() / "config").c_str());
        fs::create_directories(gameFolder);
    }

    // The package's files in the game folder: the sample archive and the program.
    void copyPackageFiles() const {
        fs::copy_file(fs::path(kSampleRoot) / "Brenvale" / "Tarnwick" / "data.bar", gameFolder / "data.bar");
        fs::copy_file(kProgram, gameFolder / "Tarnwick");
        fs::permissions(gameFolder / "Tarnwick", fs::perms::owner_all, fs::perm_options::add);
    }

    testing_support::TemporaryRoot root;
    fs::path gameFolder = root.path() / "Brenvale" / "Tarnwick";

private:
    testing_support::EnvironmentVariable videoDriver{"SDL_VIDEODRIVER"};
    testing_support::EnvironmentVariable audioDriver{"SDL_AUDIODRIVER"};
    testing_support::EnvironmentVariable frameLimit{"TARNWICK_FRAME_LIMIT"};
    testing_support::EnvironmentVariable gcStress{"TARNWICK_GC_STRESS"};
    testing_support::EnvironmentVariable locale{"LC_ALL"};
    testing_support::EnvironmentVariable configHome{"XDG_CONFIG_HOME"};
};

TEST_F(SetupLibraryTest, ExportsTheFourHooksAndTheEntryAndNothingElse) {
    EXPECT_EQ(testing_support::exportedSymbols(kLibrary),
              (std::set<std::string>{"Install_Init", "Install_Exit", "Uninstall_Init", "Uninstall_Exit",
                                     "Installer_Entry"}));
    PackageInstaller installer(kLibrary);
    ASSERT_TRUE(installer.ready()) << installer.error();
    EXPECT_EQ(installer.entryResult(), 1);
    // The init hooks do nothing: the files copied or removed in between are the installer's.
    const PackageInstaller::Results removal = installer.uninstall([] {}, kInstallationFolder);
    EXPECT_EQ(removal.init, 0);
    EXPECT_EQ(removal.exit, 0);
    EXPECT_TRUE(namesIn(gameFolder).empty());
}

// The game run on the sample data leaves its record stores; the removal, whose console box
// answers yes (keep), leaves exactly them and deletes the key from the registry file.
TEST_F(SetupLibraryTest, RemovalKeepsExactlyWhatTheGameSaved) {
    copyPackageFiles();
    const std::string command =
        "timeout -k 10 300 '" + (gameFolder / "Tarnwick").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::set<std::string> saved = savedDataIn(gameFolder);
    ASSERT_FALSE(saved.empty()) << "the game wrote no record store";
    root.write(".registry", kRegistry);

    PackageInstaller installer(kLibrary);
    ASSERT_TRUE(installer.ready()) << installer.error();
    const PackageInstaller::Results removal = installer.uninstall([] {}, kInstallationFolder);
    EXPECT_EQ(removal.init, 0);
    EXPECT_EQ(removal.exit, 0);

    EXPECT_EQ(namesIn(gameFolder), saved);
    EXPECT_EQ(root.read(".registry"), "HKEY_LOCAL_MACHINE\\Software\\Other\n    Kept=1\n");
}

// After installation the console box answers yes, and the library starts the program in the game
// folder below the programs folder, not in the installation folder it is given: the game proves
// it ran by writing its record stores there.
TEST_F(SetupLibraryTest, InstallationStartsTheGameInTheGameFolder) {
    PackageInstaller installer(kLibrary);
    ASSERT_TRUE(installer.ready()) << installer.error();
    const PackageInstaller::Results installation =
        installer.install([this] { copyPackageFiles(); }, kInstallationFolder);
    EXPECT_EQ(installation.init, 0);
    EXPECT_EQ(installation.exit, 0);

    // The game is this process's one child; it ends by itself after its frames.
    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    pid_t ended = 0;
    while (ended == 0 && std::chrono::steady_clock::now() < deadline) {
        ended = waitpid(-1, &status, WNOHANG);
        if (ended == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ASSERT_GT(ended, 0) << "the game did not start or did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(savedDataIn(gameFolder).empty()) << "the game wrote no record store";
}

} // namespace
