// The entry's checks before the host starts, and the message that says why the game cannot.
#include "profile/Entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/Files.h"
#include "platform/MemoryStatus.h"
#include "platform/MessageBox.h"
#include "platform/UiLanguage.h"
#include "platform/Utf8.h"
#include "platform/Windows.h"
#include "profile/GamePaths.h"
#include "profile/Messages.h"

namespace profile {

namespace {

constexpr char kProgramName[] = "Tarnwick";
constexpr char kCannotStart[] = "The game cannot start: ";
constexpr char kHeadlessCommand[] =
    "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TARNWICK_FRAME_LIMIT=100 scripts/run.sh";
constexpr char kSampleDataHint[] = "scripts/run.sh installs the sample data set and sets it";

// installOutOfStoreHandler makes this the new handler, which operator new calls when an allocation
// fails. It never returns: it reports, then throws, so the failing new ends in bad_alloc.
[[noreturn]] void outOfStore() {
    // The report goes to standard output and is flushed at once, so it is written even if the
    // bad_alloc then ends the program.
    std::fputs("ERROR: Operator new failed: out of store.\n", stdout);
    std::fflush(stdout);
    // The failure is raised once; a handler left in place would be asked again and again.
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

// A variable that is set but empty counts as unset in every check that uses this.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

bool desktopPresent() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

std::string errorText(const int error) {
    return std::strerror(error);
}

// The game's files below the programs folder, as a POSIX path: "Brenvale/Tarnwick/data.bar".
std::string archiveBelowProgramsFolder() {
    // Adding 1 skips the first character, the handset path's leading separator. Every backslash
    // then becomes a slash, which gives the form shown above.
    std::string path = std::string(kGameFolderPath + 1) + "/" + kArchiveFileName;
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

std::string posixProgramsFolder() {
    const std::string folder = platform::toPosixPath(platform::programsFolder());
    // An empty converted folder is shown as "/", so no message names an empty path.
    return folder.empty() ? "/" : folder;
}

std::string programsFolderChoice() {
    switch (platform::programsFolderSource()) {
    case platform::ProgramsFolderSource::RootVariable:
        return "the folder that TARNWICK_ROOT names";
    case platform::ProgramsFolderSource::EmptyRootVariable:
        return "TARNWICK_ROOT, which is set but empty";
    case platform::ProgramsFolderSource::XdgDataHome:
        return "the XDG data folder that XDG_DATA_HOME names (TARNWICK_ROOT is not set)";
    case platform::ProgramsFolderSource::HomeDataFolder:
        return "the XDG data folder ~/.local/share (TARNWICK_ROOT is not set, nor an absolute XDG_DATA_HOME)";
    case platform::ProgramsFolderSource::CurrentDirectory:
        return "the current folder (TARNWICK_ROOT and XDG_DATA_HOME are not set, and there is no home "
               "folder)";
    }
    // Reached only for a value outside the listed enumerators, since each case returns.
    return "an unknown folder";
}

// Where the game looked and why there, one line.
std::string lookedIn(const std::string& gameFolder) {
    return "It looked in " + gameFolder + ", the game's folder below " + programsFolderChoice() + ", " +
           posixProgramsFolder() + ".\n";
}

std::string displayProblem() {
    // An SDL_VIDEODRIVER chosen by hand, such as dummy in kHeadlessCommand, lets the game start
    // without a desktop.
    if (desktopPresent() || isSet("SDL_VIDEODRIVER")) {
        return {};
    }
    return std::string(kCannotStart) +
           "there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
           "Start it in a desktop session, or run it without a screen on SDL's dummy drivers:\n  " +
           kHeadlessCommand;
}

// A folder that TARNWICK_ROOT names must be there to be looked in; nothing is made in its place.
std::string programsFolderProblem() {
    // A set but empty TARNWICK_ROOT is refused first, since it names no folder to stat.
    if (platform::programsFolderSource() == platform::ProgramsFolderSource::EmptyRootVariable) {
        return std::string(kCannotStart) +
               "TARNWICK_ROOT is set but empty, so it names no folder.\nThe game looks for its files below "
               "the "
               "folder that TARNWICK_ROOT names, else below the XDG data folder.\nTo play, set TARNWICK_ROOT "
               "to "
               "the folder that holds " +
               archiveBelowProgramsFolder() + " (" + kSampleDataHint + "), or unset it.";
    }
    // Only a folder that TARNWICK_ROOT names is tested here. For the other sources, a folder that
    // is not there shows up in the archive check as a missing data.bar.
    if (platform::programsFolderSource() != platform::ProgramsFolderSource::RootVariable) {
        return {};
    }
    const std::string folder = posixProgramsFolder();
    std::string what;
    struct stat info;
    // The tests stop at the first that fails: stat, then being a directory, then read and search
    // permission. errno is read right after the call that failed.
    if (stat(folder.c_str(), &info) != 0) {
        what = errorText(errno);
    } else if (!S_ISDIR(info.st_mode)) {
        what = "it is not a folder";
    } else if (access(folder.c_str(), R_OK | X_OK) != 0) {
        what = errorText(errno);
    }
    if (what.empty()) {
        return {};
    }
    return std::string(kCannotStart) + "TARNWICK_ROOT names " + folder + ", which cannot be used (" + what +
           ").\nThe game looks for its files below the folder that TARNWICK_ROOT names, else below the XDG "
           "data folder.\nTo play, set TARNWICK_ROOT to the folder that holds " +
           archiveBelowProgramsFolder() + " (" + kSampleDataHint + "), or unset it.";
}

// reason is the problem text that claimSingleInstance filled in for an Unavailable claim.
std::string lockProblem(const std::string& gameFolder, const std::string& reason) {
    return std::string(kCannotStart) + "it cannot make sure that it runs only once, as " + reason +
           ". Two copies could write the same saved games.\n" + lookedIn(gameFolder) +
           "To play, make that folder writable for you, or set TARNWICK_ROOT to a folder of your own that "
           "holds " +
           archiveBelowProgramsFolder() + ".";
}

// What is wrong with data.bar, or the empty text. The file is opened the way the game opens it.
std::string archiveFault(const ArchiveCheck archiveCheck) {
    // The path is built in handset form. It is converted only for stat, while openFile is given
    // the handset form, as the game's own opening is.
    const std::string handsetPath = platform::programsFolder() + kGameFolderPath + "\\" + kArchiveFileName;
    const std::string path = platform::toPosixPath(handsetPath);
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        // ENOENT and ENOTDIR both mean that some part of the path is not there, so either is
        // reported as missing; any other errno is named.
        return errno == ENOENT || errno == ENOTDIR ? "the game's data file data.bar is missing"
                                                   : "data.bar cannot be reached (" + errorText(errno) + ")";
    }
    // Never opened: a pipe would keep the start waiting for a writer.
    if (const std::string kind = platform::irregularFileAt(path); !kind.empty()) {
        return "data.bar is " + kind + ", not the game's data file";
    }
    // An empty file is refused before it is opened, so archiveCheck never sees a size of 0.
    if (info.st_size == 0) {
        return "data.bar is empty";
    }
    std::FILE* file = platform::openFile(handsetPath, "rb");
    if (file == nullptr) {
        return "data.bar cannot be read (" + errorText(errno) + ")";
    }
    // A null archiveCheck accepts any non-empty regular file that opens. The size given to the
    // check is the one stat found.
    const std::string damage = archiveCheck != nullptr
                                   ? archiveCheck(file, static_cast<std::uint64_t>(info.st_size))
                                   : std::string();
    // The file is closed whatever the check found, before the message is built.
    std::fclose(file);
    return damage.empty() ? std::string() : "data.bar is damaged: " + damage;
}

std::string archiveProblem(const std::string& gameFolder, const ArchiveCheck archiveCheck) {
    const std::string fault = archiveFault(archiveCheck);
    if (fault.empty()) {
        return {};
    }
    return std::string(kCannotStart) + fault + ".\n" + lookedIn(gameFolder) +
           "To play, put the game's own data.bar, whole and as a plain file, in that folder, or set "
           "TARNWICK_ROOT "
           "to a folder that holds " +
           archiveBelowProgramsFolder() + " (" + kSampleDataHint + ").";
}

// Every check that ends the start through here reports its text once and ends with
// kStartFailedExitCode.
StartDecision failStart(const std::string& text) {
    reportStartProblem(text);
    return {false, kStartFailedExitCode};
}

} // namespace

void installOutOfStoreHandler() {
    std::set_new_handler(&outOfStore);
}

// Each check returns at its first failure, so a later check runs only when all before it have
// passed: display, programs folder, archive, single-copy claim, language, memory.
StartDecision passStartChecks(const ArchiveCheck archiveCheck) {
    if (const std::string problem = displayProblem(); !problem.empty()) {
        return failStart(problem);
    }
    if (const std::string problem = programsFolderProblem(); !problem.empty()) {
        return failStart(problem);
    }
    const std::string gameFolder = localGameFolder();
    // Checked before the lock, whose file would make the game folder: a start that fails makes
    // no folder.
    if (const std::string problem = archiveProblem(gameFolder, archiveCheck); !problem.empty()) {
        return failStart(problem);
    }
    platform::WindowSystem& windows = platform::windows();
    std::string reason;
    switch (windows.claimSingleInstance(gameFolder, reason)) {
    case platform::InstanceClaim::Claimed:
        break;
    case platform::InstanceClaim::OtherCopyRunning:
        // The first copy is asked to come forward where the platform can; this one says why it ends.
        windows.bringRunningCopyToFront();
        return failStart(
            std::string(kCannotStart) + "another copy of it is already running on " + gameFolder +
            ". Two copies would write the same saved games.\nSwitch to that copy, or close it and "
            "start the game again.");
    // reason is only filled in when the claim is Unavailable.
    case platform::InstanceClaim::Unavailable:
        return failStart(lockProblem(gameFolder, reason));
    }
    // Only the primary language bits are kept. The language is chosen before the memory check, so
    // the low-memory message comes out in it.
    selectMessageLanguage(platform::uiLanguage().userDefaultUiLanguage() & platform::kPrimaryLanguageMask);
    if (platform::memoryStatus().availablePhysical() < kMinimumAvailableMemory) {
        platform::messageBox().show(getLocalizedMessage(platform::kMessageLowMemory), kMessageBoxCaption,
                                    platform::kMessageBoxIconExclamation);
        // Too little memory ends with exit code 0 and shows the localized message box, not a
        // reportStartProblem text.
        return {false, 0};
    }
    // The default StartDecision goes on to the host with exit code 0.
    return {};
}

std::string localGameFolder() {
    // This is the same folder that the archive messages name and that the single-copy claim is
    // keyed by.
    return platform::toPosixPath(platform::programsFolder() + kGameFolderPath);
}

void reportStartProblem(const std::string& text) {
    // With a desktop, the text goes only to the message box, converted from UTF-8 to UTF-16; this
    // function does not also write it to standard error.
    if (desktopPresent()) {
        platform::messageBox().show(platform::utf8ToUtf16(text), kMessageBoxCaption,
                                    platform::kMessageBoxIconExclamation);
        return;
    }
    // Once, on standard error: the log goes to standard output, which a console shows as well.
    std::fprintf(stderr, "%s: %s\n", kProgramName, text.c_str());
}

} // namespace profile
