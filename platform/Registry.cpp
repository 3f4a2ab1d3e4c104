// The registry as one text file, and the scripted registry of tests.
#include "platform/Registry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/AsciiCase.h"
#include "platform/Files.h"
#include "platform/Service.h"
#include "runtime/Log.h"

namespace platform {

namespace {

ServiceSlot<Registry, FileRegistry>& slot() {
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

ReadResult readWhole(const std::string& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return ReadResult::Missing;
        }
        runtime::log("cannot read the registry %s: %s", path.c_str(), std::strerror(errno));
        return ReadResult::Failed;
    }
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) {
        text.append(buffer, n);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        runtime::log("cannot read the registry %s", path.c_str());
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
    const std::string_view key = trimmedKey(path);
    if (key.empty()) {
        runtime::log("registry: refusing to delete the whole root key");
        return false;
    }
    const std::string file = registryFilePath();
    if (file.empty()) {
        return true;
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
        return false;
    }
    if (std::fwrite(kept.data(), 1, kept.size(), replacement->file()) != kept.size()) {
        runtime::log("cannot write the registry %s", file.c_str());
        return false;
    }
    return replacement->commit();
}

bool ScriptedRegistry::deleteKey(const RegistryRoot root, const std::string_view path) {
    deletedKeys.push_back(std::string(registryRootName(root)) + kSeparator + std::string(path));
    return result;
}

Registry& registry() {
    return slot().get();
}

Registry* installRegistry(Registry* const replacement) {
    return slot().install(replacement);
}

} // namespace platform
