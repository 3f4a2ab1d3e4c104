// The registry stand-in: where its file is, deleting keys from it, and the scripted registry.
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "headless/TemporaryRoot.h"
#include "runtime/Log.h"
#include "tests/support/EnvironmentVariable.h"

namespace platform {
namespace {

using testing_support::TemporaryRoot;

// The key without its root; each test that deletes it names RegistryRoot::LocalMachine, and the
// file text shows that root spelled out as HKEY_LOCAL_MACHINE.
constexpr char kGameKey[] = "Software\\Brenvale\\Tarnwick";

TEST(RegistryFile, LivesBelowTheRootElseInTheConfigurationFolder) {
    // Each object puts its variable's old value back when it goes out of scope, so the loop below
    // may set and unset freely.
    testing_support::EnvironmentVariable root("TARNWICK_ROOT"), xdg("XDG_CONFIG_HOME"), home("HOME");
    struct Case {
        const char* root;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Rows are in order of precedence: a non-empty TARNWICK_ROOT wins; an empty or unset one falls
    // to an absolute XDG_CONFIG_HOME; a relative XDG_CONFIG_HOME is passed over for HOME/.config.
    const Case cases[] = {
        {"/srv/games", "/xdg", "/home/u", "/srv/games/.registry"},
        {"", "/xdg", "/home/u", "/xdg/tarnwick/registry"},
        {nullptr, "/xdg", "/home/u", "/xdg/tarnwick/registry"},
        {nullptr, "relative", "/home/u", "/home/u/.config/tarnwick/registry"},
        {nullptr, nullptr, "/home/u", "/home/u/.config/tarnwick/registry"},
    };
    for (const Case& c : cases) {
        // set(nullptr) unsets the variable while set("") leaves it set but empty, so rows one to
        // three tell those two apart.
        root.set(c.root);
        xdg.set(c.xdg);
        home.set(c.home);
        EXPECT_EQ(registryFilePath(), c.expected) << c.expected;
    }
}

// A key goes with its values and every key below it; its neighbours stay, whatever their names
// start with, and so does everything else of the file.
TEST(RegistryText, LosesTheKeyWithItsValuesAndTheKeysBelowIt) {
    // Unlike kGameKey this names the root in full, as the text of the file does.
    const std::string key = "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick";
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // The rows pin the matching: whole path components only (TarnwickCup and Tarnwic are not the
    // key), any letter case, a trailing separator, and another root (HKEY_CURRENT_USER) kept
    // apart; a blank line inside a removed block goes with it.
    const Case cases[] = {
        {"key, values, key below, neighbour",
         "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\n"
         "    Dir=\\Games\n"
         "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\\Options\n"
         "\tSound=1\n"
         "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\TarnwickCup\n"
         "    Version=2\n",
         "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\TarnwickCup\n"
         "    Version=2\n"},
        {"the parent and its values stay",
         "HKEY_LOCAL_MACHINE\\Software\\Brenvale\n"
         "    Maker=1\n"
         "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\n",
         "HKEY_LOCAL_MACHINE\\Software\\Brenvale\n"
         "    Maker=1\n"},
        {"another letter case, a final separator, CRLF lines, no final newline",
         "hkey_local_machine\\SOFTWARE\\Brenvale\\Tarnwick\\\r\n"
         "    A=1\r\n"
         "\r\n"
         "HKEY_CURRENT_USER\\Software\\Brenvale\\Tarnwick\r\n"
         "    B=2",
         "HKEY_CURRENT_USER\\Software\\Brenvale\\Tarnwick\r\n"
         "    B=2"},
        {"no such key", "\nHKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwic\n    A=1\n",
         "\nHKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwic\n    A=1\n"},
        {"an empty file", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withoutRegistryKey(c.text, key), c.expected) << c.name;
    }
}

class FileRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // setLogSink returns the sink it replaces, which is kept so TearDown can put it back and
        // later tests log as before.
        previousSink = runtime::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override { runtime::setLogSink(previousSink); }

    // The tests below look for the registry file at this root's .registry, the place the first
    // test gives for a set TARNWICK_ROOT.
    TemporaryRoot root;
    FileRegistry registry;
    std::vector<std::string> logLines;

private:
    runtime::LogSink previousSink;
};

TEST_F(FileRegistryTest, DeletingRewritesTheFileOnlyWhenTheKeyIsThere) {
    const std::filesystem::path file = root.path() / ".registry";
    // Deleting from a registry that has no file counts as success, since the key is not there
    // either.
    EXPECT_TRUE(registry.deleteKey(RegistryRoot::LocalMachine, kGameKey));
    EXPECT_FALSE(std::filesystem::exists(file)) << "a missing file is made by nothing";

    root.write(".registry", "HKEY_LOCAL_MACHINE\\Software\\Other\n    A=1\n");
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    EXPECT_TRUE(registry.deleteKey(RegistryRoot::LocalMachine, kGameKey));
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    // The same inode shows that the file was not swapped for a newly made one when nothing had to
    // go.
    EXPECT_EQ(after.st_ino, before.st_ino) << "a missing key leaves the file as it is";

    root.write(
        ".registry",
        "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\n    A=1\nHKEY_LOCAL_MACHINE\\Software\\Other\n");
    // Leading and trailing separators name the same key as kGameKey.
    EXPECT_TRUE(registry.deleteKey(RegistryRoot::LocalMachine, "\\Software\\Brenvale\\Tarnwick\\"));
    EXPECT_EQ(root.read(".registry"), "HKEY_LOCAL_MACHINE\\Software\\Other\n");
    // Counting the entries in the root (iterator to default end) gives 1: only .registry, with no
    // leftover from the rewrite.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 1)
        << "no temporary file stays";
    // None of the three successful deletes writes a log line.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(FileRegistryTest, WhatCannotBeReadOrNamedIsRefusedAndLogged) {
    root.write(".registry", "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\n");
    // A lone separator names no key, so the call is refused before the file is touched, and one
    // line is logged.
    EXPECT_FALSE(registry.deleteKey(RegistryRoot::LocalMachine, "\\"));
    EXPECT_EQ(root.read(".registry"), "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\n");
    EXPECT_EQ(logLines.size(), 1u);

    std::filesystem::remove(root.path() / ".registry");
    // A folder where the file should be cannot be read: refused, with a second log line.
    std::filesystem::create_directory(root.path() / ".registry");
    EXPECT_FALSE(registry.deleteKey(RegistryRoot::LocalMachine, kGameKey));
    EXPECT_EQ(logLines.size(), 2u);
}

// Only a regular file of a bounded size is read: a FIFO (which would block), a link to an endless
// device and a file larger than the bound are refused at once, logged and left as they are.
TEST_F(FileRegistryTest, OnlyARegularFileOfBoundedSizeIsRead) {
    const std::filesystem::path file = root.path() / ".registry";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a file larger than the bound",
         [&] {
             // The padding alone is kRegistryFileLimit bytes, so with the key line and the newline
             // the file is past the bound.
             root.write(".registry", "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\n" +
                                         std::string(kRegistryFileLimit, ' ') + "\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the path first keeps mkfifo and create_symlink from failing on what the
        // previous case left; remove on a link deletes the link, not /dev/zero.
        std::filesystem::remove(file);
        c.make();
        const std::size_t lines = logLines.size();
        EXPECT_FALSE(registry.deleteKey(RegistryRoot::LocalMachine, kGameKey));
        EXPECT_EQ(logLines.size(), lines + 1);
        // symlink_status does not follow the link, so the FIFO and the link to /dev/zero count as
        // still present, untouched.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file)));
    }
    std::filesystem::remove(file);
}

// A registry file that is a symbolic link is followed: the file it names loses the key, and the
// link stays a link to it.
TEST_F(FileRegistryTest, ALinkIsFollowedAndStaysALink) {
    const std::filesystem::path file = root.path() / ".registry";
    root.write(
        "real-registry",
        "HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick\n    A=1\nHKEY_LOCAL_MACHINE\\Software\\Other\n");
    // The link holds an absolute path, so following it does not depend on the working folder.
    std::filesystem::create_symlink(root.path() / "real-registry", file);
    EXPECT_TRUE(registry.deleteKey(RegistryRoot::LocalMachine, kGameKey));
    // The rewrite went to the file the link names; the link itself was not replaced by a plain
    // file.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(root.read("real-registry"), "HKEY_LOCAL_MACHINE\\Software\\Other\n");
    EXPECT_EQ(lastRegistryProblem(), "");
}

TEST(ScriptedRegistry, RecordsTheFullPathsAndStandsInForTheFile) {
    ScriptedRegistry scripted;
    // installRegistry returns the registry it replaces, put back at the end so later tests see the
    // usual one.
    Registry* previous = installRegistry(&scripted);
    EXPECT_TRUE(registry().deleteKey(RegistryRoot::LocalMachine, kGameKey));
    scripted.result = false;
    // result decides what deleteKey returns; this key has no leading separator yet is still
    // recorded with its root prefixed.
    EXPECT_FALSE(registry().deleteKey(RegistryRoot::LocalMachine, "Software\\Other"));
    EXPECT_EQ(scripted.deletedKeys,
              (std::vector<std::string>{"HKEY_LOCAL_MACHINE\\Software\\Brenvale\\Tarnwick",
                                        "HKEY_LOCAL_MACHINE\\Software\\Other"}));
    installRegistry(nullptr);
    // Installing nullptr brings back a FileRegistry as the registry in use.
    EXPECT_NE(dynamic_cast<FileRegistry*>(&registry()), nullptr);
    installRegistry(previous);
}

} // namespace
} // namespace platform
