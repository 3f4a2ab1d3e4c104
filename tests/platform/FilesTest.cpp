// The file layer: the programs folder, handset paths on POSIX, and file replacement.
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "headless/TemporaryRoot.h"
#include "runtime/Log.h"
#include "tests/support/EnvironmentVariable.h"

namespace platform {
namespace {

using testing_support::TemporaryRoot;

// The handset form of a POSIX path, as the game would write it.
std::string handsetForm(std::string path) {
    // Turns every forward slash into a backslash and leaves all else as it is, so "/tmp/x" becomes
    // "\tmp\x"; the leading separator is kept, which is how an absolute POSIX path is written in
    // handset form.
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

using Environment = testing_support::EnvironmentVariable;

TEST(ProgramsFolder, ComesFromTheRootThenXdgThenHome) {
    Environment root("TARNWICK_ROOT"), xdg("XDG_DATA_HOME"), home("HOME");
    using enum ProgramsFolderSource;
    struct Case {
        const char* root;
        const char* xdg;
        const char* home;
        const char* expected;
        ProgramsFolderSource source;
    };
    // Each case sets all three variables, with null meaning unset, and expects the folder in
    // handset form plus the source that gave it. A root of "/srv/games/" loses its trailing slash,
    // giving "\srv\games", and a root of "/" gives an empty folder. An empty root is reported as a
    // source of its own while the folder still comes from XDG. A relative XDG value is passed over
    // for HOME plus ".local/share".
    const Case cases[] = {
        {"/srv/games/", "/xdg", "/home/u", "\\srv\\games", RootVariable},
        {"/", "/xdg", "/home/u", "", RootVariable},
        {nullptr, "/xdg/data", "/home/u", "\\xdg\\data", XdgDataHome},
        {"", "/xdg/data", "/home/u", "\\xdg\\data", EmptyRootVariable}, // the start refuses it
        {nullptr, "relative/xdg", "/home/u", "\\home\\u\\.local\\share", HomeDataFolder},
        {nullptr, nullptr, "/home/u", "\\home\\u\\.local\\share", HomeDataFolder},
    };
    for (const Case& c : cases) {
        root.set(c.root);
        xdg.set(c.xdg);
        home.set(c.home);
        // The root value labels a failing case, with "(unset)" for null because streaming a null
        // char pointer is undefined.
        EXPECT_EQ(programsFolder(), c.expected) << (c.root ? c.root : "(unset)");
        EXPECT_EQ(programsFolderSource(), c.source) << (c.root ? c.root : "(unset)");
    }
}

TEST(ProgramsFolder, RelativeRootIsTakenFromTheCurrentDirectory) {
    Environment root("TARNWICK_ROOT");
    // A relative root is resolved against the current directory: "sample" run from /work is
    // expected as "\work\sample".
    root.set("sample");
    EXPECT_EQ(programsFolder(), handsetForm(std::filesystem::current_path().string() + "/sample"));
}

TEST(ToPosixPath, FindsComponentsWhateverTheirCase) {
    TemporaryRoot root;
    root.write("Brenvale/Tarnwick/data.bar", "x");
    const std::string base = root.path().string();
    const std::string folder = handsetForm(base);
    struct Case {
        std::string handset;
        std::string expected;
    };
    // Exact case, fully changed case, and a doubled backslash with a forward slash mixed in all
    // map to the names on disk. A name that does not exist keeps its spelling while its folders
    // are still corrected. Once a component such as "Missing" is not found, everything after it is
    // taken as written.
    const Case cases[] = {
        {folder + "\\Brenvale\\Tarnwick\\data.bar", base + "/Brenvale/Tarnwick/data.bar"},
        {folder + "\\brenvale\\tarnwick\\DATA.BAR", base + "/Brenvale/Tarnwick/data.bar"},
        {folder + "\\\\brenvale/TARNWICK\\data.bar", base + "/Brenvale/Tarnwick/data.bar"},
        // A file about to be created keeps its name; its folder is still found.
        {folder + "\\brenvale\\tarnwick\\rms_teams.rms", base + "/Brenvale/Tarnwick/rms_teams.rms"},
        // Below a missing component nothing is looked up.
        {folder + "\\Missing\\Tarnwick\\x", base + "/Missing/Tarnwick/x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toPosixPath(c.handset), c.expected) << c.handset;
    }
}

// Three folders differ only in case. "data" matches one exactly and that one is taken. "dAtA"
// matches none exactly, so the expected "DATA" is the smallest of the three by byte comparison,
// because uppercase letters sort first ("DATA" < "Data" < "data").
TEST(ToPosixPath, PrefersTheExactNameAndElseTheSmallestMatch) {
    TemporaryRoot root;
    root.write("Data/a", "1");
    root.write("data/b", "2");
    root.write("DATA/c", "3");
    const std::string base = root.path().string();
    EXPECT_EQ(toPosixPath(handsetForm(base) + "\\data\\b"), base + "/data/b");
    EXPECT_EQ(toPosixPath(handsetForm(base) + "\\dAtA"), base + "/DATA");
}

TEST(ToPosixPath, RelativePathsStayRelative) {
    // A path without a leading separator gets no root in front of it; with no folder to search,
    // only the separators change.
    EXPECT_EQ(toPosixPath("no-such-folder\\file.bar"), "no-such-folder/file.bar");
}

TEST(OpenFile, ReadsFilesButNotFoldersOrMissingFiles) {
    TemporaryRoot root;
    root.write("Game/file.bin", "abc");
    const std::string folder = handsetForm(root.path().string());
    // The lookup ignores case, so "game\FILE.bin" opens "Game/file.bin".
    std::FILE* file = openFile(folder + "\\game\\FILE.bin", "rb");
    ASSERT_NE(file, nullptr);
    // Four zeroed bytes hold the three bytes read plus the terminator that EXPECT_STREQ needs.
    char buffer[4] = {};
    EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, file), 3u);
    EXPECT_STREQ(buffer, "abc");
    std::fclose(file);
    // A folder and a missing name both give null rather than a handle.
    EXPECT_EQ(openFile(folder + "\\game", "rb"), nullptr);
    EXPECT_EQ(openFile(folder + "\\game\\none.bin", "rb"), nullptr);
}

// Pipes and devices are no game files: opening one refuses at once, whether something writes to
// it or not (a pipe nobody writes to would otherwise block the open for ever).
TEST(OpenFile, RefusesPipesAndDevicesWithoutWaiting) {
    TemporaryRoot root;
    const std::string fifo = (root.path() / "data.bar").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening the FIFO read-write and non-blocking gives it a writer without this test itself
    // blocking, so the first check covers a pipe that has a writer.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(openFile(handsetForm(fifo), "rb"), nullptr) << "a pipe with a writer";
    // "\dev\null" maps to /dev/null, a character device, and is refused for both reading and
    // writing.
    EXPECT_EQ(openFile("\\dev\\null", "rb"), nullptr) << "a device";
    EXPECT_EQ(openFile("\\dev\\null", "wb"), nullptr) << "a device for writing";
    ::close(writer);
    // Once the writer closes, a blocking read-only open would wait for a writer and a write-only
    // open would wait for a reader; these checks return only if openFile refuses before any such
    // wait.
    EXPECT_EQ(openFile(handsetForm(fifo), "rb"), nullptr) << "a pipe nobody writes to";
    EXPECT_EQ(openFile(handsetForm(fifo), "w"), nullptr) << "a pipe nobody reads";
}

// "w" truncates, so "old" becomes "new"; "ab" appends, giving "newer"; an unknown mode gives null.
TEST(OpenFile, WritesCreateAndEmptyRegularFiles) {
    TemporaryRoot root;
    root.write("Game/file.bin", "old");
    const std::string folder = handsetForm(root.path().string());
    std::FILE* file = openFile(folder + "\\game\\file.bin", "w");
    ASSERT_NE(file, nullptr);
    std::fputs("new", file);
    std::fclose(file);
    EXPECT_EQ(root.read("Game/file.bin"), "new");
    file = openFile(folder + "\\game\\file.bin", "ab");
    ASSERT_NE(file, nullptr);
    std::fputs("er", file);
    std::fclose(file);
    EXPECT_EQ(root.read("Game/file.bin"), "newer");
    EXPECT_EQ(openFile(folder + "\\game\\file.bin", "x"), nullptr) << "no such mode";
}

// Counts a folder's entries, so tests can check that no temporary file is left beside the target.
std::size_t entriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(FileReplacement, CommitPutsTheNewVersionInPlace) {
    TemporaryRoot root;
    root.write("Game/record.rms", "old contents");
    const std::string path = handsetForm(root.path().string()) + "\\game\\record.rms";
    // Writes go to the replacement's own file() until commit; the target keeps its old contents
    // meanwhile.
    std::unique_ptr<FileReplacement> replacement = FileReplacement::begin(path);
    ASSERT_NE(replacement, nullptr);
    std::fputs("new", replacement->file());
    // Until the commit the old version is what a reader sees.
    EXPECT_EQ(root.read("Game/record.rms"), "old contents");
    EXPECT_TRUE(replacement->commit());
    EXPECT_EQ(root.read("Game/record.rms"), "new");
    // After the commit exactly one entry remains, so the temporary took the target's place and was
    // not left beside it.
    EXPECT_EQ(entriesIn(root.path() / "Game"), 1u);
    // Committed once: a second commit or the end of the object changes nothing.
    EXPECT_FALSE(replacement->commit());
    replacement.reset();
    EXPECT_EQ(root.read("Game/record.rms"), "new");
}

TEST(FileReplacement, WhatIsNotCommittedIsDroppedAndTheOldVersionKept) {
    TemporaryRoot root;
    root.write("Game/record.rms", "old");
    const std::string path = handsetForm(root.path().string()) + "\\Game\\record.rms";
    std::unique_ptr<FileReplacement> abandoned = FileReplacement::begin(path);
    ASSERT_NE(abandoned, nullptr);
    std::fputs("half", abandoned->file());
    // abandon closes the temporary, so file() becomes null, and removes it: one entry remains and
    // the old contents stay.
    abandoned->abandon();
    EXPECT_EQ(abandoned->file(), nullptr);
    EXPECT_EQ(root.read("Game/record.rms"), "old");
    EXPECT_EQ(entriesIn(root.path() / "Game"), 1u);

    std::unique_ptr<FileReplacement> forgotten = FileReplacement::begin(path);
    ASSERT_NE(forgotten, nullptr);
    std::fputs("half", forgotten->file());
    // The uncommitted temporary sits beside the target, which makes two entries.
    EXPECT_EQ(entriesIn(root.path() / "Game"), 2u);
    // Destroying an uncommitted replacement drops its temporary just as abandon does.
    forgotten.reset();
    EXPECT_EQ(root.read("Game/record.rms"), "old");
    EXPECT_EQ(entriesIn(root.path() / "Game"), 1u);
}

TEST(FileReplacement, NewFilesGetTheModeOfAPlainFopen) {
    TemporaryRoot root;
    // The umask can only be read by setting it, so it is set to zero and restored at once, leaving
    // the process mask unchanged.
    const mode_t mask = umask(0);
    umask(mask);
    std::unique_ptr<FileReplacement> replacement =
        FileReplacement::begin(handsetForm(root.path().string()) + "\\new.rms");
    ASSERT_NE(replacement, nullptr);
    ASSERT_TRUE(replacement->commit());
    struct stat info;
    ASSERT_EQ(stat((root.path() / "new.rms").c_str(), &info), 0);
    // The committed file must carry 0666 less the mask, as a plain fopen would create it; a mask
    // of 022 gives 0644.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(FileReplacement, FailuresAreLoggedAndLeaveNoTrace) {
    TemporaryRoot root;
    std::vector<std::string> lines;
    // setLogSink returns the sink it replaces, so log lines are collected here until that sink is
    // put back.
    runtime::LogSink previous = runtime::setLogSink([&](const std::string& line) { lines.push_back(line); });
    const std::string folder = handsetForm(root.path().string());
    // A missing folder makes begin fail and return null.
    EXPECT_EQ(FileReplacement::begin(folder + "\\missing\\record.rms"), nullptr);
    // A folder in the way makes the final rename fail: the folder stays and the temporary goes.
    root.write("Game/record.rms/inside", "keep");
    std::unique_ptr<FileReplacement> replacement = FileReplacement::begin(folder + "\\Game\\record.rms");
    ASSERT_NE(replacement, nullptr);
    std::fputs("new", replacement->file());
    EXPECT_FALSE(replacement->commit());
    runtime::setLogSink(previous);
    EXPECT_EQ(root.read("Game/record.rms/inside"), "keep");
    // The single entry is the record.rms folder itself; no temporary is left.
    EXPECT_EQ(entriesIn(root.path() / "Game"), 1u);
    // Two lines are logged across the failed begin and the failed commit, and the first mentions
    // "cannot write".
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("cannot write"), std::string::npos);
}

// A commit of the bytes the file already holds keeps the file (no write, no sync) only when this
// process put that file in place and nothing has touched it since; every other file is replaced.
TEST(FileReplacement, TheSameBytesOverAFileItCommittedKeepThatFile) {
    struct Case {
        const char* what;
        const char* written; // by the second replacement
        void (*behindTheBack)(const std::string& path);
        const char* onDiskBefore; // what the file holds before the second commit
        bool kept;
    };
    // Only the first case keeps the file. The others change the bytes, change one byte in place at
    // the same size, change only the modification time, or delete the file and create it anew, and
    // each of those is replaced.
    const Case cases[] = {
        {"unchanged", "record", nullptr, "record", true},
        {"other bytes", "fresh!", nullptr, "record", false},
        {"damaged", "record",
         [](const std::string& path) {
             // A byte changed in place, the size kept.
             const int fd = open(path.c_str(), O_WRONLY);
             ASSERT_GE(fd, 0);
             // Writing one byte at offset 2 overwrites the "c" of "record", giving "reXord".
             ASSERT_EQ(pwrite(fd, "X", 1, 2), 1);
             close(fd);
         },
         "reXord", false},
        {"touched", "record",
         [](const std::string& path) {
             // The same bytes, but the file is not as the commit left it.
             const timespec times[2] = {{0, UTIME_OMIT}, {1000, 0}};
             ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
         },
         "record", false},
        {"replaced by another program", "record",
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::FILE* file = std::fopen(path.c_str(), "wb");
             ASSERT_NE(file, nullptr);
             std::fputs("record", file);
             std::fclose(file);
         },
         "record", false},
    };
    // Returns 0 when stat fails. A kept file shows the same inode before and after the second
    // commit, while a renamed-in temporary brings a new one.
    const auto inodeOf = [](const std::string& path) {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh root for each case, so no file carries over from one case to the next.
        TemporaryRoot root;
        const std::string path = handsetForm(root.path().string()) + "\\record.rms";
        const std::string posix = (root.path() / "record.rms").string();
        std::unique_ptr<FileReplacement> first = FileReplacement::begin(path);
        ASSERT_NE(first, nullptr);
        std::fputs("record", first->file());
        // This first commit is the one made by this process that the second commit compares
        // against.
        ASSERT_TRUE(first->commit());
        if (c.behindTheBack != nullptr) {
            c.behindTheBack(posix);
        }
        ASSERT_EQ(root.read("record.rms"), c.onDiskBefore);
        const auto before = inodeOf(posix);
        std::unique_ptr<FileReplacement> second = FileReplacement::begin(path);
        ASSERT_NE(second, nullptr);
        std::fputs(c.written, second->file());
        EXPECT_TRUE(second->commit());
        EXPECT_EQ(root.read("record.rms"), c.written);
        EXPECT_EQ(inodeOf(posix) == before, c.kept);
        EXPECT_EQ(entriesIn(root.path()), 1u) << "no temporary file is left";
    }
}

TEST(FileReplacement, LeftoverTemporariesNameTheFileTheyWereToReplace) {
    struct Case {
        const char* name;
        const char* replaced;
    };
    // A name counts as a temporary only when it ends in a dot and exactly six letters or digits,
    // and the part before that dot is returned. Five or seven characters, a "-", no dot before the
    // suffix, nothing in front of the dot, or an empty name each give "".
    const Case cases[] = {
        {"rms_club.rms.a1B2c3", "rms_club.rms"},
        {"rms_club.rms_r12.rms.ZZZZZZ", "rms_club.rms_r12.rms"},
        {"x.000000", "x"},
        {"rms_club.rms", ""},
        {"rms_club.rms.a1B2c", ""},
        {"rms_club.rms.a1B2c34", ""},
        {"rms_club.rms.a1-2c3", ""},
        {"rms_club.rmsXa1B2c3", ""},
        {".a1B2c3", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileReplacement::replacedName(c.name), c.replaced) << c.name;
    }
    // What begin creates is recognised.
    TemporaryRoot root;
    std::unique_ptr<FileReplacement> replacement =
        FileReplacement::begin(handsetForm(root.path().string()) + "\\rms_a.rms");
    ASSERT_NE(replacement, nullptr);
    // The uncommitted temporary is the only regular file in the folder, since no target exists
    // yet.
    const std::vector<std::string> names = regularFilesIn(handsetForm(root.path().string()));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(FileReplacement::replacedName(names[0]), "rms_a.rms");
}

TEST(FolderFiles, ListsAndDeletesOnlyRegularFiles) {
    TemporaryRoot root;
    root.write("Game/b.rms", "b");
    root.write("Game/a.rms", "a");
    root.write("Game/inner/c.rms", "c");
    // A link is not a file of the folder's own, even to one.
    std::filesystem::create_symlink("a.rms", root.path() / "Game/link.rms");
    const std::string folder = handsetForm((root.path() / "Game").string());
    // Names come back in no promised order, so they are sorted before comparing; the subfolder and
    // the link are left out.
    std::vector<std::string> names = regularFilesIn(folder);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.rms", "b.rms"}));
    EXPECT_TRUE(regularFilesIn(folder + "\\missing").empty());

    std::vector<std::string> lines;
    runtime::LogSink previous = runtime::setLogSink([&](const std::string& line) { lines.push_back(line); });
    // Removal ignores case. The second call fails because the file is gone, and a folder is never
    // removed this way; the two failures log one line each.
    EXPECT_TRUE(removeFile(folder + "\\A.RMS"));
    EXPECT_FALSE(removeFile(folder + "\\a.rms"));
    EXPECT_FALSE(removeFile(folder + "\\inner"));
    runtime::setLogSink(previous);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(regularFilesIn(folder), std::vector<std::string>{"b.rms"});
    EXPECT_TRUE(std::filesystem::exists(root.path() / "Game/inner/c.rms"));
}

TEST(FolderFiles, RemovesOnlyAnEmptyFolder) {
    TemporaryRoot root;
    root.write("Game/Full/a.rms", "a");
    std::filesystem::create_directories(root.path() / "Game/Empty");
    std::filesystem::create_directories(root.path() / "Game/Target");
    std::filesystem::create_directory_symlink(root.path() / "Game/Target", root.path() / "Game/Link");
    const std::string game = handsetForm((root.path() / "Game").string());
    struct Case {
        const char* folder;
        bool removed;
    };
    // Only the empty folder is removed, even when written with a trailing separator. A full
    // folder, a link to a folder, a file and a missing name each fail and log a line, four in all.
    const Case cases[] = {
        {"\\Empty\\", true},  {"\\Full", false},    {"\\Link", false},
        {"\\Full\\a.rms", false}, {"\\Missing", false},
    };
    std::vector<std::string> lines;
    runtime::LogSink previous = runtime::setLogSink([&](const std::string& line) { lines.push_back(line); });
    for (const Case& c : cases) {
        EXPECT_EQ(removeFolder(game + c.folder), c.removed) << c.folder;
    }
    runtime::setLogSink(previous);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_FALSE(std::filesystem::exists(root.path() / "Game/Empty"));
    EXPECT_TRUE(std::filesystem::exists(root.path() / "Game/Full/a.rms"));
    // The link's target survives, so the link was not followed into it.
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "Game/Target"));
}

} // namespace
} // namespace platform
