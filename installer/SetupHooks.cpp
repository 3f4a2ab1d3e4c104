// The setup library's hooks (see SetupHooks.h).
#include "installer/SetupHooks.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "installer/PathBuffer.h"
#include "platform/Files.h"
#include "platform/HostMessages.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/ProcessLauncher.h"
#include "platform/Registry.h"
#include "platform/UiLanguage.h"
#include "platform/Utf8.h"
#include "platform/Windows.h"

namespace installer {

namespace {

constexpr int kDone = 0;

// What the walk of the game folder searches for: every entry.
constexpr char16_t kSearchPattern[] = u"*.*";
constexpr char16_t kSeparator[] = u"\\";

constexpr std::uint32_t kQuestionStyle = platform::kMessageBoxYesNo | platform::kMessageBoxIconQuestion;
constexpr std::uint32_t kNoticeStyle = platform::kMessageBoxOk | platform::kMessageBoxIconExclamation;

ProgramsFolderLookup& programsFolderLookup() {
    static ProgramsFolderLookup lookup = &platformProgramsFolder;
    return lookup;
}

// The host messages in the user-interface language; each exit hook chooses them afresh.
platform::HostMessages messagesInUserLanguage() {
    const std::uint16_t languageId = platform::uiLanguage().userDefaultUiLanguage() & 0xFFFF;
    platform::HostMessages messages;
    messages.select(languageId & platform::kPrimaryLanguageMask);
    return messages;
}

// Shows message number in a box (the service has no owner window to give it) and returns the answer.
int show(const platform::HostMessages& messages, const std::uint32_t number, const std::uint32_t style) {
    return platform::messageBox().show(messages.get(number), kCaption, style);
}

// The programs folder, or nothing (logged with what the hook leaves undone) when the lookup fails.
std::optional<std::string> programsFolder(const char* hook, const char* undone) {
    std::optional<std::string> programs = programsFolderLookup()();
    if (!programs) {
        platform::log("%s: the programs folder cannot be found, so %s", hook, undone);
    }
    return programs;
}

// Appends each text in turn; false as soon as one does not fit.
bool compose(PathBuffer& path, std::initializer_list<std::u16string_view> texts) {
    for (const std::u16string_view text : texts) {
        if (!path.append(text)) {
            return false;
        }
    }
    return true;
}

// Deletes the files of the game folder (its path ends in a separator), sparing the saved data
// when it is kept. What cannot be deleted stays and the walk goes on.
void deleteGameFiles(const PathBuffer& folder, const bool keepSavedData) {
    PathBuffer searchPath = folder;
    if (!searchPath.append(kSearchPattern)) {
        platform::log("Uninstall_Exit: the game folder %s is too long a path to search",
                      folder.utf8().c_str());
        return;
    }
    // A running copy's lock file marks that copy for the next one: without it a second copy would
    // start on the same folder.
    const bool gameRunning = platform::fileLockHeld(folder.utf8() + platform::kInstanceLockName);
    if (gameRunning) {
        platform::log("Uninstall_Exit: the game is running; its lock file %s stays",
                      platform::kInstanceLockName);
    }
    for (const std::string& name : platform::regularFilesIn(folder.utf8())) {
        if (gameRunning && name == platform::kInstanceLockName) {
            continue;
        }
        // A name with the handset's separator in it would be read as a path into a subfolder.
        if (name.find('\\') != std::string::npos) {
            continue;
        }
        PathBuffer entry = folder;
        if (!entry.append(platform::utf8ToUtf16(name))) {
            platform::log("Uninstall_Exit: %s in %s is too long a path; it stays", name.c_str(),
                          folder.utf8().c_str());
            continue;
        }
        if (keepSavedData && entry.contains(kSavedDataMarker)) {
            continue;
        }
        platform::removeFile(entry.utf8());
    }
}

} // namespace

std::optional<std::string> platformProgramsFolder() {
    // A TARNWICK_ROOT that is set but empty names no folder: the game refuses to start on it, and
    // the setup library neither starts nor removes anything below a folder chosen in its place.
    switch (platform::programsFolderSource()) {
    case platform::ProgramsFolderSource::CurrentDirectory:
        return std::nullopt;
    case platform::ProgramsFolderSource::EmptyRootVariable:
        platform::log("TARNWICK_ROOT is set but empty, so it names no programs folder");
        return std::nullopt;
    case platform::ProgramsFolderSource::RootVariable:
    case platform::ProgramsFolderSource::XdgDataHome:
    case platform::ProgramsFolderSource::HomeDataFolder:
        break;
    }
    return platform::programsFolder();
}

ProgramsFolderLookup installProgramsFolderLookup(const ProgramsFolderLookup lookup) {
    const ProgramsFolderLookup previous = programsFolderLookup();
    programsFolderLookup() = lookup != nullptr ? lookup : &platformProgramsFolder;
    return previous;
}

int setupInit() {
    return kDone;
}

int installExit(platform::WindowHandle /*parent*/) {
    const platform::HostMessages messages = messagesInUserLanguage();
    const std::optional<std::string> programs =
        programsFolder("Install_Exit", "the game is not offered to start");
    // Without the folder a yes could not be honoured, so nothing is asked.
    if (!programs) {
        return kDone;
    }
    if (show(messages, platform::kMessageLaunchInstalled, kQuestionStyle) != platform::kAnswerYes) {
        return kDone;
    }
    PathBuffer program;
    bool started = false;
    if (compose(program, {platform::utf8ToUtf16(*programs), kGameFolder, kProgramFile})) {
        // The game inherits the environment, so it finds the same programs folder; nobody waits for it.
        started = platform::processLauncher().start({platform::programFile(program.utf8())});
    } else {
        platform::log("Install_Exit: the program's path below %s is too long", programs->c_str());
    }
    if (!started) {
        show(messages, platform::kMessageCouldNotLaunch, kNoticeStyle);
    }
    return kDone;
}

int uninstallExit(platform::WindowHandle /*parent*/) {
    const platform::HostMessages messages = messagesInUserLanguage();
    if (const std::optional<std::string> programs =
            programsFolder("Uninstall_Exit", "the game's files stay")) {
        PathBuffer folder;
        const bool folderFits = compose(folder, {platform::utf8ToUtf16(*programs), kGameFolder, kSeparator});
        const bool keepSavedData =
            show(messages, platform::kMessageKeepSavedData, kQuestionStyle) == platform::kAnswerYes;
        if (folderFits) {
            deleteGameFiles(folder, keepSavedData);
            // With the saved data kept the folder holds it; otherwise it is empty by now unless a
            // file stayed, and then it stays too.
            if (!keepSavedData) {
                platform::removeFolder(folder.utf8());
            }
        } else {
            platform::log("Uninstall_Exit: the game folder below %s is too long a path, so its files stay",
                          programs->c_str());
        }
    }
    // The key needs no path, so it goes whatever happened to the files; when it cannot, the
    // player is told that it stays (the host's messages have no text for it: fixed English).
    if (!platform::registry().deleteKey(platform::RegistryRoot::LocalMachine, kRegistryKey)) {
        const std::string reason = platform::lastRegistryProblem();
        const std::string text = "The game's key in the registry was not deleted" +
                                 (reason.empty() ? std::string(".") : ": " + reason + ".");
        platform::messageBox().show(platform::utf8ToUtf16(text), kCaption, kNoticeStyle);
    }
    return kDone;
}

int libraryEntry(const std::uint32_t /*reason*/) {
    // The handset's loader was asked here for no thread notifications; Linux sends none.
    return 1;
}

} // namespace installer
