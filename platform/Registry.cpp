// The registry as one text file, and the scripted registry of tests.
#include "platform/Registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/AsciiCase.h"
#include "platform/Files.h"
#include "platform/Service.h"
#include "runtime/Log.h"

namespace platform {

namespace {

ServiceSlot<Registry, FileRegistry>& registrySlot() {
    static ServiceSlot<Registry, FileRegistry> instance;
    return instance;
}

constexpr char kSeparator = '\\';

bool isIndentation(const char c) {
    return c == ' ' || c == '\t';
}

// A key's path without separators at either end and without trailing blanks or a carriage return.
std::string_view trimmedKey(std::string_view path) {
    while (!path.empty() &&
           (path.back() == kSeparator || path.back() == '\r' || isIndentation(path.back()))) {
        path.remove_suffix(1);
    }
    while (!path.empty() && path.front() == kSeparator) {
        path.remove_prefix(1);
    }
    return path;
}

// True when key is fullPath or a key below it.
bool isWithin(std::string_view key, std::string_view fullPath) {
    key = trimmedKey(key);
    if (key.size() < fullPath.size() || !equalIgnoringAsciiCase(key.substr(0, fullPath.size()), fullPath)) {
        return false;
    }
    return key.size() == fullPath.size() || key[fullPath.size()] == kSeparator;
}

enum class ReadResult { Read, Missing, Failed };

std::string registryProblem;

// Logs line and keeps reason for the player; false.
bool refuseRegistry(const std::string& line, const char* reason) {
    runtime::log("%s", line.c_str());
    registryProblem = reason;
    return false;
}

// The registry file is read only when it is a regular file of at most kRegistryFileLimit bytes: a
// FIFO would block the removal and a link to an endless device would never end.
ReadResult readWhole(const std::string& path, std::string& text) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return ReadResult::Missing;
        }
        refuseRegistry("cannot read the registry " + path + ": " + std::strerror(errno),
                       "the registry file cannot be read");
        return ReadResult::Failed;
    }
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        refuseRegistry("cannot read the registry " + path + ": it is not a regular file",
                       "the registry is not a regular file");
        return ReadResult::Failed;
    }
    char buffer[4096];
    bool failed = false;
    for (;;) {
        const ssize_t n = ::read(file, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kRegistryFileLimit) {
            ::close(file);
            refuseRegistry("cannot read the registry " + path + ": it holds more than " +
                               std::to_string(kRegistryFileLimit) + " bytes",
                           "the registry file holds more than 1 MiB");
            return ReadResult::Failed;
        }
    }
    ::close(file);
    if (failed) {
        refuseRegistry("cannot read the registry " + path, "the registry file cannot be read");
        return ReadResult::Failed;
    }
    return ReadResult::Read;
}

} // namespace

std::string_view registryRootName(const RegistryRoot root) {
    switch (root) {
    case RegistryRoot::LocalMachine:
        return "HKEY_LOCAL_MACHINE";
    }
    return {};
}

std::string registryFilePath() {
    if (const char* root = std::getenv("TARNWICK_ROOT"); root != nullptr && root[0] != '\0') {
        return std::string(root) + "/.registry";
    }
    // A configuration folder that XDG_CONFIG_HOME names must be absolute; a relative one is ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/tarnwick/registry";
    }
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.config/tarnwick/registry";
}

std::string withoutRegistryKey(const std::string_view text, const std::string_view fullPath) {
    std::string kept;
    kept.reserve(text.size());
    bool dropping = false;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        const std::string_view line = text.substr(start, end - start);
        start = end;
        // Indented and blank lines belong to the key above them; every other line names a key.
        const std::string_view content = line.substr(0, line.find_last_not_of("\r\n") + 1);
        const bool namesKey = !content.empty() && !isIndentation(content.front());
        if (namesKey) {
            dropping = isWithin(content, fullPath);
        }
        if (!dropping) {
            kept += line;
        }
    }
    return kept;
}

bool FileRegistry::deleteKey(const RegistryRoot root, const std::string_view path) {
    registryProblem.clear();
    const std::string_view key = trimmedKey(path);
    if (key.empty()) {
        return refuseRegistry("registry: refusing to delete the whole root key",
                              "the whole root key was asked for");
    }
    std::string file = registryFilePath();
    if (file.empty()) {
        return true;
    }
    // A link is followed: the file it names is the registry, and the link stays in place.
    if (char* const target = ::realpath(file.c_str(), nullptr)) {
        file = target;
        std::free(target);
    }
    std::string text;
    switch (readWhole(file, text)) {
    case ReadResult::Missing:
        return true;
    case ReadResult::Failed:
        return false;
    case ReadResult::Read:
        break;
    }
    const std::string fullPath = std::string(registryRootName(root)) + kSeparator + std::string(key);
    const std::string kept = withoutRegistryKey(text, fullPath);
    if (kept.size() == text.size()) {
        return true;
    }
    const std::unique_ptr<FileReplacement> replacement = FileReplacement::begin(file);
    if (replacement == nullptr) {
        registryProblem = "the registry file cannot be written";
        return false;
    }
    if (std::fwrite(kept.data(), 1, kept.size(), replacement->file()) != kept.size()) {
        return refuseRegistry("cannot write the registry " + file, "the registry file cannot be written");
    }
    if (!replacement->commit()) {
        registryProblem = "the registry file cannot be written";
        return false;
    }
    return true;
}

const std::string& lastRegistryProblem() {
    return registryProblem;
}

bool ScriptedRegistry::deleteKey(const RegistryRoot root, const std::string_view path) {
    deletedKeys.push_back(std::string(registryRootName(root)) + kSeparator + std::string(path));
    return result;
}

Registry& registry() {
    return registrySlot().get();
}

Registry* installRegistry(Registry* const replacement) {
    return registrySlot().install(replacement);
}

} // namespace platform
