// Starting other programs (see ProcessLauncher.h).
#include "platform/ProcessLauncher.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>

#include "platform/AsciiCase.h"
#include "platform/Files.h"
#include "platform/Service.h"

// The caller's environment, passed on unchanged to every spawned program.
extern char** environ;

namespace platform {

namespace {

// A function-local static is made on its first call, so the slot exists whatever order other
// files' statics start in.
ServiceSlot<ProcessLauncher, SpawnProcessLauncher>& processLauncherSlot() {
    static ServiceSlot<ProcessLauncher, SpawnProcessLauncher> instance;
    return instance;
}

constexpr std::string_view kWindowsProgramEnding = ".exe";

bool isRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// True when name ends in ".exe", in any letter case.
bool endsInWindowsProgramEnding(std::string_view name) {
    // The name must be strictly longer than ".exe" so that a name made only of that ending does
    // not count; "Game.EXE" matches.
    return name.size() > kWindowsProgramEnding.size() &&
           equalIgnoringAsciiCase(name.substr(name.size() - kWindowsProgramEnding.size()),
                                  kWindowsProgramEnding);
}

} // namespace

bool SpawnProcessLauncher::start(const std::vector<std::string>& arguments) {
    // An empty list or an empty program name is refused before anything is spawned.
    if (arguments.empty() || arguments.front().empty()) {
        return false;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        // posix_spawnp takes non-const pointers; they point into arguments, which outlives the
        // call, and the list ends with the null pushed below.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        return false;
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Nothing of the game's open files (record stores, the archive) reaches the browser.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    pid_t child = 0;
    // Null attributes mean default spawn settings; the child's id is not kept, as nobody waits for
    // it.
    const int result = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    // The file actions are destroyed whether or not the spawn succeeded.
    posix_spawn_file_actions_destroy(&actions);
    return result == 0;
}

bool ScriptedProcessLauncher::start(const std::vector<std::string>& arguments) {
    started.push_back(arguments);
    return result;
}

ProcessLauncher& processLauncher() {
    return processLauncherSlot().get();
}

ProcessLauncher* installProcessLauncher(ProcessLauncher* replacement) {
    return processLauncherSlot().install(replacement);
}

bool openInBrowser(const std::string& url) {
    // The address is a single argument of xdg-open and never goes through a shell.
    return processLauncher().start({"xdg-open", url});
}

std::string programFile(const std::string_view handsetPath) {
    std::string named = toPosixPath(handsetPath);
    // A name that exists as converted, or lacks the ending, is used as it is; otherwise the name
    // without its last four characters is tried.
    if (isRegularFile(named) || !endsInWindowsProgramEnding(handsetPath)) {
        return named;
    }
    std::string bare = toPosixPath(handsetPath.substr(0, handsetPath.size() - kWindowsProgramEnding.size()));
    // When neither file exists, the path as named comes back, and starting it then fails.
    return isRegularFile(bare) ? bare : named;
}

} // namespace platform
