// The setup hooks over a temporary programs folder and registry file, with a scripted message
// box, launcher and user-interface language.
#include "installer/SetupHooks.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "headless/TemporaryRoot.h"
#include "installer/PathBuffer.h"
#include "platform/HostMessages.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/ProcessLauncher.h"
#include "platform/Registry.h"
#include "platform/Service.h"
#include "platform/UiLanguage.h"
#include "profile/RecordStore.h"
#include "runtime/String.h"
#include "tests/runtime/SamplePoolFixture.h"
#include "tests/support/RuntimeValues.h"

namespace installer {
namespace {

namespace fs = std::filesystem;

// A registry holding the game's key with a value and a key below it, and a neighbour whose name
// starts like the game's key.
constexpr char kRegistryWithTheGame[] = "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\n"
                                        "    InstallDir=\\Program Files\\Tarnwick\n"
                                        "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\\Options\n"
                                        "\tSound=1\n"
                                        "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\TarnwickCup\n"
                                        "    Version=2\n";
constexpr char kRegistryWithoutTheGame[] = "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\TarnwickCup\n"
                                           "    Version=2\n";

constexpr std::uint32_t kQuestionStyle = 0x24;
constexpr std::uint32_t kNoticeStyle = 0x30;

std::string handsetForm(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Every entry below folder, as paths relative to it (subfolders end in '/').
std::set<std::string> entriesBelow(const fs::path& folder) {
    std::set<std::string> entries;
    if (!fs::exists(folder)) {
        return entries;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        entries.insert(entry.is_directory() ? name + "/" : name);
    }
    return entries;
}

// The programs folder that the replaced lookup answers; nothing makes the lookup fail.
std::optional<std::string>& scriptedProgramsFolder() {
    static std::optional<std::string> folder;
    return folder;
}

std::optional<std::string> scriptedLookup() {
    return scriptedProgramsFolder();
}

// The scripted services and the temporary programs folder that TARNWICK_ROOT names, which also
// holds the registry file.
class ScriptedSetup {
public:
    ScriptedSetup() { std::filesystem::create_directories(gameFolder()); }

    fs::path gameFolder() const { return root.path() / "Brenvale" / "Tarnwick"; }
    fs::path registryFile() const { return root.path() / ".registry"; }
    void writeRegistry(const std::string& text) const { root.write(".registry", text); }
    std::string registryText() const { return root.read(".registry"); }
    void writeGameFile(const std::string& name) const { root.write("Brenvale/Tarnwick/" + name, name); }

    testing_support::TemporaryRoot root;
    platform::ScriptedMessageBox box;
    platform::ScriptedProcessLauncher launcher;
    platform::FixedUiLanguage language{0x0409};

private:
    platform::ScopedService<platform::MessageBoxService> boxScope{&platform::installMessageBox, box};
    platform::ScopedService<platform::ProcessLauncher> launcherScope{&platform::installProcessLauncher,
                                                                     launcher};
    platform::ScopedService<platform::UiLanguage> languageScope{&platform::installUiLanguage, language};
};

class SetupHooksTest : public ::testing::Test, public ScriptedSetup {
protected:
    void SetUp() override {
        previousSink = platform::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        platform::setLogSink(previousSink);
        installProgramsFolderLookup(nullptr);
    }
    // Makes the hooks see programs as the programs folder (nothing: the lookup fails).
    static void lookUp(std::optional<std::string> programs) {
        scriptedProgramsFolder() = std::move(programs);
        installProgramsFolderLookup(&scriptedLookup);
    }

    std::vector<std::string> logLines;

private:
    platform::LogSink previousSink;
};

TEST(PathBuffer, TakesTextOnlyWhileItFitsWithItsTerminator) {
    struct Case {
        std::size_t first;
        std::size_t second;
        bool secondFits;
        std::size_t length;
    };
    const Case cases[] = {
        {259, 0, true, 259},  {258, 1, true, 259}, {258, 2, false, 258},
        {259, 1, false, 259}, {0, 260, false, 0},
    };
    for (const Case& c : cases) {
        PathBuffer path;
        EXPECT_TRUE(path.append(std::u16string(c.first, u'a'))) << c.first;
        EXPECT_EQ(path.append(std::u16string(c.second, u'b')), c.secondFits) << c.first << "+" << c.second;
        EXPECT_EQ(path.view().size(), c.length) << c.first << "+" << c.second;
    }
    PathBuffer tooLong;
    EXPECT_FALSE(tooLong.append(std::u16string(260, u'a')));
    EXPECT_TRUE(tooLong.view().empty());
}

// With the saved data kept, exactly the files whose paths carry "rms_" (letter case included)
// stay: the record stores' files in whatever form they are kept, and the folder with them.
class KeepingTheSavedDataTest : public runtime::SamplePoolFixture, public ScriptedSetup {};

TEST_F(KeepingTheSavedDataTest, LeavesExactlyThePathsThatCarryTheMarker) {
    profile::RecordStore* store =
        profile::RecordStore::openRecordStore(runtime::newStringFromCString("career"), 1);
    ASSERT_NE(store, nullptr);
    store->addRecord(testing_support::byteArrayOf({1, 2, 3}), 0, 3);
    store->addRecord(testing_support::byteArrayOf({4, 5}), 0, 2);
    store->closeRecordStore();
    const std::set<std::string> storeFiles = entriesBelow(gameFolder());
    ASSERT_FALSE(storeFiles.empty());
    for (const std::string& name : storeFiles) {
        ASSERT_NE(name.find("rms_"), std::string::npos) << name;
    }
    // Saved data under the other names a store's files may have (a database with its journal and
    // shared-memory files, a copy set aside), and one name that carries the marker by chance.
    const std::vector<std::string> alsoKept = {"rms_games.db",      "rms_games.db-wal",    "rms_games.db-shm",
                                               "rms_games.db.kept", "rms_games.db.AbC123", "farms_list.txt"};
    for (const std::string& name : alsoKept) {
        writeGameFile(name);
    }
    for (const std::string name : {"data.bar", "Tarnwick", "RMS_NOTE", "Rms_note", "rms-note"}) {
        writeGameFile(name);
    }
    root.write("Brenvale/Tarnwick/Saves/old.sav", "old");
    writeRegistry(kRegistryWithTheGame);
    box.answer = platform::kAnswerYes;

    EXPECT_EQ(uninstallExit(0), 0);

    std::set<std::string> expected = storeFiles;
    expected.insert(alsoKept.begin(), alsoKept.end());
    expected.insert({"Saves/", "Saves/old.sav"});
    EXPECT_EQ(entriesBelow(gameFolder()), expected);
    EXPECT_EQ(registryText(), kRegistryWithoutTheGame);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"Do you want to keep your saved data?");
    EXPECT_EQ(box.shown[0].caption, u"Tarnwick");
    EXPECT_EQ(box.shown[0].style, kQuestionStyle);
}

// Any answer but yes removes every file; the folder goes when nothing stayed in it, and a
// subfolder that cannot be deleted keeps it, without a word. The key goes with the key below it.
TEST_F(SetupHooksTest, NotKeepingTheSavedDataRemovesEveryFileAndThenTheFolder) {
    struct Case {
        const char* name;
        int answer;
        bool subfolder;
    };
    const Case cases[] = {
        {"no", platform::kAnswerNo, false},
        {"no, with a subfolder", platform::kAnswerNo, true},
        {"closed box", 0, false},
    };
    for (const Case& c : cases) {
        fs::create_directories(gameFolder());
        for (const std::string name : {"rms_career.rms", "rms_career.rms_r1.rms", "data.bar", "Tarnwick"}) {
            writeGameFile(name);
        }
        if (c.subfolder) {
            root.write("Brenvale/Tarnwick/Saves/rms_old.rms", "old");
        }
        writeRegistry(kRegistryWithTheGame);
        box.answer = c.answer;
        box.shown.clear();

        EXPECT_EQ(uninstallExit(0), 0) << c.name;

        if (c.subfolder) {
            EXPECT_EQ(entriesBelow(gameFolder()), (std::set<std::string>{"Saves/", "Saves/rms_old.rms"}))
                << c.name;
            fs::remove_all(gameFolder());
        } else {
            EXPECT_FALSE(fs::exists(gameFolder())) << c.name;
        }
        EXPECT_TRUE(fs::exists(gameFolder().parent_path())) << c.name;
        EXPECT_EQ(registryText(), kRegistryWithoutTheGame) << c.name;
        EXPECT_EQ(box.shown.size(), 1u) << c.name;
    }
}

// Removal while the game runs keeps the running copy's lock file (a second copy would otherwise
// start on the same folder) and removes the rest; with no copy running the lock file goes too.
TEST_F(SetupHooksTest, RemovalKeepsTheLockFileOfARunningGame) {
    for (const bool running : {true, false}) {
        fs::create_directories(gameFolder());
        for (const std::string name : {"data.bar", "Tarnwick", "Tarnwick.lock"}) {
            writeGameFile(name);
        }
        const int lock = ::open((gameFolder() / "Tarnwick.lock").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(lock, 0);
        if (running) {
            ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
        }
        box.answer = platform::kAnswerNo;
        lookUp(root.path().string());
        EXPECT_EQ(uninstallExit(0), 0);
        ::close(lock);
        if (running) {
            EXPECT_EQ(entriesBelow(gameFolder()), (std::set<std::string>{"Tarnwick.lock"}));
            fs::remove_all(gameFolder());
        } else {
            EXPECT_FALSE(fs::exists(gameFolder()));
        }
    }
}

// Nothing to delete is no error: no game folder, an empty one, no key, no registry file.
TEST_F(SetupHooksTest, AMissingFolderKeyOrRegistryFileIsNoError) {
    struct Case {
        const char* name;
        bool folder;
        const char* registry; // null: no registry file
        int answer;
    };
    const Case cases[] = {
        {"no folder, keep", false, kRegistryWithoutTheGame, platform::kAnswerYes},
        {"no folder, remove", false, kRegistryWithoutTheGame, platform::kAnswerNo},
        {"empty folder, keep", true, "", platform::kAnswerYes},
        {"empty folder, remove", true, nullptr, platform::kAnswerNo},
    };
    for (const Case& c : cases) {
        fs::remove_all(gameFolder());
        fs::remove(registryFile());
        if (c.folder) {
            fs::create_directories(gameFolder());
        }
        if (c.registry != nullptr) {
            writeRegistry(c.registry);
        }
        box.answer = c.answer;

        EXPECT_EQ(uninstallExit(0), 0) << c.name;

        EXPECT_EQ(fs::exists(gameFolder()), c.folder && c.answer == platform::kAnswerYes) << c.name;
        EXPECT_EQ(fs::exists(registryFile()), c.registry != nullptr) << c.name;
        if (c.registry != nullptr) {
            EXPECT_EQ(registryText(), c.registry) << c.name;
        }
    }
    // Nothing was made: no registry file where there was none.
    EXPECT_EQ(entriesBelow(root.path()), std::set<std::string>{"Brenvale/"});
}

// A registry the removal cannot rewrite (a file over the size it reads) keeps the game's key, and
// the player is told so after the saved-data question.
TEST_F(SetupHooksTest, ARemovalThatKeepsTheKeySaysSo) {
    writeRegistry("HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\n" +
                  std::string(platform::kRegistryFileLimit, ' ') + "\n");
    box.answer = platform::kAnswerYes;
    EXPECT_EQ(uninstallExit(0), 0);
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[1].text,
              u"The game's key in the registry was not deleted: the registry file holds more than 1 MiB.");
    EXPECT_EQ(box.shown[1].style, kNoticeStyle);
}

// A yes starts the game in the game folder below the programs folder, by the POSIX path of
// "...\Tarnwick.exe", or of "...\Tarnwick" as Linux programs carry no ".exe".
TEST_F(SetupHooksTest, InstallStartsTheGameOnYesAndSaysSoWhenItCannot) {
    struct Case {
        const char* name;
        const char* programFile; // null: none in the folder
        int answer;
        bool starts;
        const char* started; // null: nothing
        bool notice;
    };
    const Case cases[] = {
        {"yes", "Tarnwick", platform::kAnswerYes, true, "Tarnwick", false},
        {"yes, with the handset's name", "Tarnwick.exe", platform::kAnswerYes, true, "Tarnwick.exe", false},
        {"yes, the start fails", "Tarnwick", platform::kAnswerYes, false, "Tarnwick", true},
        {"yes, no program", nullptr, platform::kAnswerYes, false, "Tarnwick.exe", true},
        {"no", "Tarnwick", platform::kAnswerNo, true, nullptr, false},
        {"closed box", "Tarnwick", 0, true, nullptr, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(gameFolder());
        fs::create_directories(gameFolder());
        if (c.programFile != nullptr) {
            writeGameFile(c.programFile);
        }
        box.answer = c.answer;
        box.shown.clear();
        launcher.result = c.starts;
        launcher.started.clear();

        EXPECT_EQ(installExit(0), 0) << c.name;

        std::vector<std::vector<std::string>> started;
        if (c.started != nullptr) {
            started.push_back({(gameFolder() / c.started).string()});
        }
        EXPECT_EQ(launcher.started, started) << c.name;
        ASSERT_EQ(box.shown.size(), c.notice ? 2u : 1u) << c.name;
        EXPECT_EQ(box.shown[0].text, u"Game installed.\nDo you want to launch it?") << c.name;
        EXPECT_EQ(box.shown[0].style, kQuestionStyle) << c.name;
        if (c.notice) {
            EXPECT_EQ(box.shown[1].text, u"Could not launch the game.\nPlease launch it from Games folder.")
                << c.name;
            EXPECT_EQ(box.shown[1].caption, u"Tarnwick") << c.name;
            EXPECT_EQ(box.shown[1].style, kNoticeStyle) << c.name;
        }
    }
    EXPECT_EQ(setupInit(), 0);
    EXPECT_EQ(box.shown.size(), 1u);
}

// The questions come in the user-interface language: its primary language picks the texts.
TEST_F(SetupHooksTest, TheQuestionsFollowTheUserInterfaceLanguage) {
    struct Case {
        std::uint16_t languageId;
        std::uint32_t primary; // the texts expected
    };
    const Case cases[] = {
        {0x0407, 7},  {0x0807, 7},  {0x0405, 5}, {0x040A, 10}, {0x0C0A, 10}, {0x040C, 12},
        {0x0416, 22}, {0x0816, 22}, {0x0409, 9}, {0x0413, 9},  {0x0000, 9},  {0xFFFF, 9},
    };
    for (const Case& c : cases) {
        language.languageId = c.languageId;
        box.answer = platform::kAnswerNo;
        box.shown.clear();
        installExit(0);
        uninstallExit(0);
        platform::HostMessages expected;
        expected.select(c.primary);
        ASSERT_EQ(box.shown.size(), 2u) << c.languageId;
        EXPECT_EQ(box.shown[0].text, expected.get(platform::kMessageLaunchInstalled)) << c.languageId;
        EXPECT_EQ(box.shown[1].text, expected.get(platform::kMessageKeepSavedData)) << c.languageId;
        for (const platform::ScriptedMessageBox::Shown& shown : box.shown) {
            EXPECT_EQ(shown.caption, u"Tarnwick") << c.languageId;
            EXPECT_EQ(shown.style, kQuestionStyle) << c.languageId;
        }
    }
    language.languageId = 0x0407;
    box.shown.clear();
    uninstallExit(0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"M\u00F6chtest du deine gespeicherten Daten behalten?");
}

// Without a programs folder a yes could not be honoured: nothing is asked, started or deleted,
// but the key, which needs no path, goes. The failure is logged once.
TEST_F(SetupHooksTest, WithoutAProgramsFolderOnlyTheKeyGoes) {
    for (const std::string name : {"data.bar", "rms_career.rms"}) {
        writeGameFile(name);
    }
    writeRegistry(kRegistryWithTheGame);
    box.answer = platform::kAnswerNo;
    lookUp(std::nullopt);

    EXPECT_EQ(installExit(0), 0);
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_EQ(uninstallExit(0), 0);
    EXPECT_EQ(logLines.size(), 2u);

    EXPECT_TRUE(box.shown.empty());
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(entriesBelow(gameFolder()), (std::set<std::string>{"data.bar", "rms_career.rms"}));
    EXPECT_EQ(registryText(), kRegistryWithoutTheGame);
}

// The platform's lookup fails only where the game would not look either: a TARNWICK_ROOT set but
// empty is refused as the game refuses it, not taken for the folder its absence would give.
TEST_F(SetupHooksTest, ThePlatformsLookupAnswersTheProgramsFolder) {
    ASSERT_TRUE(platformProgramsFolder().has_value());
    EXPECT_EQ(*platformProgramsFolder(), handsetForm(root.path().string()));
    const std::string given = std::getenv("TARNWICK_ROOT");
    setenv("TARNWICK_ROOT", "", 1);
    EXPECT_FALSE(platformProgramsFolder().has_value());
    setenv("TARNWICK_ROOT", given.c_str(), 1);
}

// A path that does not fit 260 units is never built: a program path that does not fit is a
// failed start, a search path that does not fit deletes nothing, and an entry whose path does not
// fit stays. The key goes in any case.
TEST_F(SetupHooksTest, APathThatDoesNotFitIsNeverBuilt) {
    // The programs folder, padded below the temporary root to the length given in units; the game
    // folder adds 18 units, its final separator 1, the search pattern 3.
    const std::string base = root.path().string();
    const auto programsOfLength = [&](const std::size_t length) {
        const std::string programs = base + "/" + std::string(length - base.size() - 1, 'p');
        const fs::path folder = fs::path(programs) / "Brenvale" / "Tarnwick";
        fs::create_directories(folder);
        return std::make_pair(handsetForm(programs), folder);
    };
    ASSERT_LT(base.size() + 2, 230u) << "the temporary folder's path is too long for this test";

    struct Case {
        const char* name;
        std::size_t programsLength;
        std::set<std::string> files;
        std::set<std::string> left; // after a no
    };
    const Case cases[] = {
        // 237 + 18 + 1 = 256 units of folder, 259 of search path: names of up to 3 units fit.
        {"entries that fit and one that does not", 237, {"a", "bbb", "cccc"}, {"cccc"}},
        // 238 + 19 + 3 = 260: the search path does not fit, so nothing is deleted.
        {"a search path one over", 238, {"a"}, {"a"}},
        {"a game folder that does not fit", 245, {"a"}, {"a"}},
    };
    for (const Case& c : cases) {
        const auto [programs, folder] = programsOfLength(c.programsLength);
        for (const std::string& name : c.files) {
            std::ofstream(folder / name) << name;
        }
        writeRegistry(kRegistryWithTheGame);
        lookUp(programs);
        box.answer = platform::kAnswerNo;
        box.shown.clear();

        EXPECT_EQ(uninstallExit(0), 0) << c.name;

        EXPECT_EQ(entriesBelow(folder), c.left) << c.name;
        EXPECT_EQ(registryText(), kRegistryWithoutTheGame) << c.name;
        EXPECT_EQ(box.shown.size(), 1u) << c.name;
        fs::remove_all(folder.parent_path().parent_path());
    }

    // 260 - 18 - 13 = 229 units of programs folder leave the program path one over.
    struct InstallCase {
        std::size_t programsLength;
        bool starts;
    };
    for (const InstallCase c : {InstallCase{228, true}, InstallCase{229, false}, InstallCase{300, false}}) {
        lookUp(handsetForm(base + "/" + std::string(c.programsLength - base.size() - 1, 'q')));
        box.answer = platform::kAnswerYes;
        box.shown.clear();
        launcher.started.clear();
        EXPECT_EQ(installExit(0), 0) << c.programsLength;
        EXPECT_EQ(launcher.started.size(), c.starts ? 1u : 0u) << c.programsLength;
        ASSERT_EQ(box.shown.size(), c.starts ? 1u : 2u) << c.programsLength;
        EXPECT_EQ(box.shown.back().style, c.starts ? kQuestionStyle : kNoticeStyle) << c.programsLength;
    }
}

} // namespace
} // namespace installer
