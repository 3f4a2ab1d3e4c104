// Starting programs from argument lists, and the browser request built on it.
#include "platform/ProcessLauncher.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless/TemporaryRoot.h"

namespace platform {
namespace {

// Waits for the one child a test started and returns its exit status (-1 when it failed).
int waitForChild() {
    int status = 0;
    // waitpid(-1) waits for any child; a failed wait, or a child that did not exit normally (for
    // example one killed by a signal), gives -1.
    if (waitpid(-1, &status, 0) < 0 || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

TEST(ProcessLauncher, TheBrowserGetsTheAddressAsOneArgument) {
    ScriptedProcessLauncher launcher;
    ProcessLauncher* previous = installProcessLauncher(&launcher);
    // The address carries a space, a semicolon, a command substitution, an ampersand and quotes;
    // the expected list shows it reaching xdg-open unchanged as a single argument.
    const std::string url = "http://example.test/a b;$(reboot)&x='1'";
    EXPECT_TRUE(openInBrowser(url));
    // With result false the scripted start reports failure, so openInBrowser returns false; the
    // empty address is still passed on.
    launcher.result = false;
    EXPECT_FALSE(openInBrowser(""));
    // Installing returns the launcher being replaced, which restores the one that came before.
    EXPECT_EQ(installProcessLauncher(previous), &launcher);
    const std::vector<std::vector<std::string>> expected = {{"xdg-open", url}, {"xdg-open", ""}};
    EXPECT_EQ(launcher.started, expected);
}

TEST(ProcessLauncher, NullRestoresTheSpawningLauncher) {
    ScriptedProcessLauncher launcher;
    ProcessLauncher* previous = installProcessLauncher(&launcher);
    EXPECT_EQ(&processLauncher(), &launcher);
    // Installing null brings back the spawning launcher rather than leaving no launcher at all.
    installProcessLauncher(nullptr);
    EXPECT_NE(dynamic_cast<SpawnProcessLauncher*>(&processLauncher()), nullptr);
    installProcessLauncher(previous);
}

TEST(SpawnProcessLauncher, ReportsWhetherTheProgramStarted) {
    SpawnProcessLauncher launcher;
    // An empty list, an empty program name and a path that does not exist each report that no
    // program started.
    EXPECT_FALSE(launcher.start({}));
    EXPECT_FALSE(launcher.start({""}));
    EXPECT_FALSE(launcher.start({"/nonexistent/tarnwick-no-such-program"}));
    // "true" is given without a folder, so the name is looked up on the search path; the child is
    // then reaped.
    ASSERT_TRUE(launcher.start({"true"}));
    EXPECT_EQ(waitForChild(), 0);
}

TEST(SpawnProcessLauncher, ArgumentsReachTheProgramWithoutAShell) {
    std::string directory = testing::TempDir() + "launcherXXXXXX";
    // mkdtemp replaces the trailing six X's in place, which is why it is given the string's
    // writable buffer.
    ASSERT_NE(mkdtemp(directory.data()), nullptr);
    // A shell would split this name at the space, act on the semicolon, run the substitution and
    // expand the asterisk; touch creating exactly this name shows that no shell took part.
    const std::string name = directory + "/a;b $(echo c) *";
    SpawnProcessLauncher launcher;
    ASSERT_TRUE(launcher.start({"touch", name}));
    EXPECT_EQ(waitForChild(), 0);
    struct stat info {};
    EXPECT_EQ(stat(name.c_str(), &info), 0);
    unlink(name.c_str());
    rmdir(directory.c_str());
}

TEST(SpawnProcessLauncher, TheProgramInheritsNoOpenFiles) {
    const int file = open("/dev/null", O_RDONLY); // inheritable: no O_CLOEXEC
    // Descriptors 0 to 2 are the standard streams, so the opened file must be 3 or higher.
    ASSERT_GE(file, 3);
    // The shell exits with 0 only when that descriptor number is not open in the child.
    const std::string check = "[ ! -e /proc/self/fd/" + std::to_string(file) + " ]";
    SpawnProcessLauncher launcher;
    ASSERT_TRUE(launcher.start({"sh", "-c", check}));
    EXPECT_EQ(waitForChild(), 0);
    close(file);
}

// The handset names its programs "...exe"; a Linux program goes without the ending.
TEST(ProgramFile, DropsTheHandsetsEndingOnlyForAProgramThatLacksIt) {
    testing_support::TemporaryRoot root;
    root.write("Both/Tarnwick.exe", "x");
    root.write("Both/Tarnwick", "x");
    root.write("Bare/Tarnwick", "x");
    root.write("Shouting/TARNWICK", "x");
    root.write("Folder/Tarnwick/inside", "x");
    const std::string base = root.path().string();
    std::string handset = base;
    std::replace(handset.begin(), handset.end(), '/', '\\');
    struct Case {
        const char* named;
        const char* expected;
    };
    // The ".exe" ending is dropped, in any case and matching the bare name in any case, only when
    // the bare program exists and the named file does not. The named file wins when both exist,
    // when the bare name is a folder, or when nothing is found; a name without the ending is left
    // as it is.
    const Case cases[] = {
        {"\\Both\\Tarnwick.exe", "/Both/Tarnwick.exe"},
        {"\\Bare\\Tarnwick.exe", "/Bare/Tarnwick"},
        {"\\Bare\\Tarnwick.EXE", "/Bare/Tarnwick"},
        {"\\Shouting\\Tarnwick.exe", "/Shouting/TARNWICK"},
        {"\\Folder\\Tarnwick.exe", "/Folder/Tarnwick.exe"},
        {"\\Missing\\Tarnwick.exe", "/Missing/Tarnwick.exe"},
        {"\\Bare\\Tarnwick", "/Bare/Tarnwick"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(programFile(handset + c.named), base + c.expected) << c.named;
    }
}

} // namespace
} // namespace platform
