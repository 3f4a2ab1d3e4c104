// The file layer: the programs folder, handset paths as POSIX paths, and file replacement.
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/AsciiCase.h"
#include "runtime/Log.h"

namespace platform {

namespace {

struct DataHome {
    std::string folder;
    ProgramsFolderSource source;
};

// Without TARNWICK_ROOT: the XDG data folder, else ~/.local/share, else the current directory. A
// directory that XDG_DATA_HOME may name must be absolute; a relative one is ignored.
DataHome fallbackDataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return {xdg, ProgramsFolderSource::XdgDataHome};
    }
    const std::string home = homeFolder();
    if (home.empty()) {
        runtime::log("programs folder: no home directory, using the current directory");
        return {".", ProgramsFolderSource::CurrentDirectory};
    }
    return {home + "/.local/share", ProgramsFolderSource::HomeDataFolder};
}

// An empty TARNWICK_ROOT keeps the folder the variable's absence would give, for the programs
// that run without the game's start checks; the start refuses it by its source.
DataHome dataHome() {
    const char* const root = std::getenv("TARNWICK_ROOT");
    if (root != nullptr && root[0] != '\0') {
        return {root, ProgramsFolderSource::RootVariable};
    }
    DataHome home = fallbackDataHome();
    if (root != nullptr) {
        home.source = ProgramsFolderSource::EmptyRootVariable;
    }
    return home;
}

std::string absolutePath(std::string path) {
    if (!path.empty() && path[0] == '/') {
        return path;
    }
    std::vector<char> buffer(4096);
    if (getcwd(buffer.data(), buffer.size()) == nullptr) {
        return path;
    }
    return std::string(buffer.data()) + "/" + path;
}

bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// The entry of directory whose name equals component ignoring ASCII case; the smallest name
// when there are several, so the choice does not depend on the directory's order.
std::string findIgnoringCase(const std::string& directory, std::string_view component) {
    DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
    if (listing == nullptr) {
        return {};
    }
    std::string found;
    while (const dirent* entry = readdir(listing)) {
        std::string_view name = entry->d_name;
        if (equalIgnoringAsciiCase(name, component) && (found.empty() || name < found)) {
            found = name;
        }
    }
    closedir(listing);
    return found;
}

// The POSIX path of a handset path, component by component; while resolving, a component that
// does not exist as written takes the directory's entry that equals it ignoring case.
std::string resolveComponents(std::string_view handsetPath, bool resolving) {
    std::string resolved;
    std::size_t position = 0;
    const bool absolute = !handsetPath.empty() && (handsetPath[0] == '\\' || handsetPath[0] == '/');
    if (absolute) {
        resolved = "/";
    }
    while (position < handsetPath.size()) {
        std::size_t end = handsetPath.find_first_of("\\/", position);
        if (end == std::string_view::npos) {
            end = handsetPath.size();
        }
        const std::string_view component = handsetPath.substr(position, end - position);
        position = end + 1;
        if (component.empty()) {
            continue;
        }
        const std::string directory = resolved;
        if (!resolved.empty() && resolved.back() != '/') {
            resolved += '/';
        }
        std::string candidate = resolved + std::string(component);
        if (resolving && !exists(candidate)) {
            const std::string match = component == "." || component == ".."
                                          ? std::string()
                                          : findIgnoringCase(directory, component);
            if (match.empty()) {
                // Nothing below a missing component can exist either.
                resolving = false;
            } else {
                candidate = resolved + match;
            }
        }
        resolved = std::move(candidate);
    }
    return resolved;
}

// The mode of files this program creates: what a plain fopen would give, read once at start-up.
// Reading the mask means setting it, which would race with other threads later on.
const mode_t creationMode = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}();

// open() flags of an fopen mode ("r", "rb", "w+", "ab"...); -1 for a mode fopen would refuse.
int openFlags(const char* mode) {
    const bool update = std::strchr(mode, '+') != nullptr;
    switch (mode[0]) {
    case 'r':
        return update ? O_RDWR : O_RDONLY;
    case 'w':
        return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a':
        return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default:
        return -1;
    }
}

// Temporary files of replacements: the final name, '.' and mkstemp's six letters and digits.
constexpr char kTemporarySuffix[] = ".XXXXXX";
constexpr std::size_t kTemporarySuffixLength = sizeof kTemporarySuffix - 1;

bool isLetterOrDigit(const char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Makes a completed rename durable; failure here does not undo the rename, so it is not an error.
// True when the folder was synced.
bool syncDirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

// A file as it was when a replacement had put it in place and synced it and its folder: while
// the file at that path is still that inode with the same size and times, nothing has replaced it
// and its bytes are on the disk (the byte comparison catches writes within one clock tick).
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;

    static FileIdentity of(const struct stat& info) {
        return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    }
    bool operator==(const FileIdentity& other) const {
        const auto sameTime = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && size == other.size &&
               sameTime(modified, other.modified) && sameTime(changed, other.changed);
    }
};

// The files this process put in place, by POSIX path (plain data, no reference of the runtime).
// Each is held open, so its inode cannot be freed and handed to another file that would then pass
// for it. At most kMostKept are held; a file no longer held is simply replaced at its next commit.
class CommittedFiles {
public:
    ~CommittedFiles() {
        for (const auto& [path, entry] : files) {
            close(entry.fd);
        }
    }
    // Takes fd, the file in place at path.
    void remember(const std::string& path, const int fd, const FileIdentity& identity) {
        const std::lock_guard<std::mutex> lock(mutex);
        dropLocked(path);
        if (files.size() >= kMostKept) {
            // The file committed longest ago goes first.
            const auto oldest =
                std::min_element(files.begin(), files.end(), [](const auto& a, const auto& b) {
                    return a.second.order < b.second.order;
                });
            close(oldest->second.fd);
            files.erase(oldest);
        }
        files.emplace(path, Entry{fd, identity, ++commits});
    }
    void forget(const std::string& path) {
        const std::lock_guard<std::mutex> lock(mutex);
        dropLocked(path);
    }
    std::optional<FileIdentity> find(const std::string& path) {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto found = files.find(path);
        return found != files.end() ? std::optional<FileIdentity>(found->second.identity) : std::nullopt;
    }

private:
    static constexpr std::size_t kMostKept = 64;
    struct Entry {
        int fd;
        FileIdentity identity;
        std::uint64_t order; // commits counted when it was put in place
    };
    void dropLocked(const std::string& path) {
        if (const auto found = files.find(path); found != files.end()) {
            close(found->second.fd);
            files.erase(found);
        }
    }

    std::mutex mutex;
    std::unordered_map<std::string, Entry> files;
    std::uint64_t commits = 0;
};

CommittedFiles& committedFiles() {
    static CommittedFiles files;
    return files;
}

// True when the two open files hold the same size bytes from their starts.
bool sameBytes(const int a, const int b, const off_t size) {
    constexpr std::size_t kChunk = 64 * 1024;
    std::vector<char> left(kChunk);
    std::vector<char> right(kChunk);
    for (off_t at = 0; at < size;) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(size - at, kChunk));
        if (pread(a, left.data(), want, at) != static_cast<ssize_t>(want) ||
            pread(b, right.data(), want, at) != static_cast<ssize_t>(want) ||
            std::memcmp(left.data(), right.data(), want) != 0) {
            return false;
        }
        at += static_cast<off_t>(want);
    }
    return true;
}

} // namespace

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    return home != nullptr ? home : "";
}

ProgramsFolderSource programsFolderSource() {
    return dataHome().source;
}

std::string programsFolder() {
    std::string root = absolutePath(dataHome().folder);
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    if (root == "/") {
        root.clear();
    }
    for (char& c : root) {
        if (c == '/') {
            c = '\\';
        }
    }
    return root;
}

std::string toPosixPath(std::string_view handsetPath) {
    // The path as written, when it exists, is what the case-blind walk would give (every
    // component then exists as written): one lookup instead of one per component.
    std::string straight = resolveComponents(handsetPath, false);
    if (exists(straight)) {
        return straight;
    }
    return resolveComponents(handsetPath, true);
}

std::FILE* openFile(std::string_view handsetPath, const char* mode) {
    const int flags = openFlags(mode);
    if (flags < 0) {
        return nullptr;
    }
    const std::string path = toPosixPath(handsetPath);
    // Without O_NONBLOCK, opening a pipe waits until something writes to it: for ever.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || fcntl(fd, F_SETFL, flags & O_APPEND) != 0) {
        close(fd);
        return nullptr;
    }
    std::FILE* file = fdopen(fd, mode);
    if (file == nullptr) {
        close(fd);
    }
    return file;
}

std::string irregularFileAt(const std::string& posixPath) {
    struct stat info {};
    if (stat(posixPath.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return {};
    }
    return S_ISDIR(info.st_mode)    ? "a folder"
           : S_ISFIFO(info.st_mode) ? "a pipe"
           : S_ISSOCK(info.st_mode) ? "a socket"
                                    : "a device";
}

std::vector<std::string> regularFilesIn(std::string_view handsetFolder) {
    std::vector<std::string> names;
    const std::string folder = toPosixPath(handsetFolder);
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(listing)) {
        // The listing names each entry's type on most file systems; only an unknown one is looked up.
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info;
            const std::string path = folder + "/" + entry->d_name;
            regular = lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        }
        if (regular) {
            names.emplace_back(entry->d_name);
        }
    }
    closedir(listing);
    return names;
}

bool fileLockHeld(const std::string_view handsetPath) {
    const std::string path = toPosixPath(handsetPath);
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor); // drops the shared lock when it was taken
    return held;
}

bool removeFile(std::string_view handsetPath) {
    const std::string path = toPosixPath(handsetPath);
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || unlink(path.c_str()) != 0) {
        runtime::log("cannot delete %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    committedFiles().forget(path);
    return true;
}

bool removeFolder(std::string_view handsetFolder) {
    const std::string path = toPosixPath(handsetFolder);
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) {
        runtime::log("cannot remove the folder %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // A link to a folder is not a folder of its own.
    if (!S_ISDIR(info.st_mode)) {
        runtime::log("cannot remove the folder %s: not a folder", path.c_str());
        return false;
    }
    if (rmdir(path.c_str()) != 0) {
        runtime::log("cannot remove the folder %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

std::unique_ptr<FileReplacement> FileReplacement::begin(std::string_view handsetPath) {
    std::string finalPath = toPosixPath(handsetPath);
    std::string pattern = finalPath + kTemporarySuffix;
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        runtime::log("cannot write %s: %s", finalPath.c_str(), std::strerror(errno));
        return nullptr;
    }
    // mkstemp creates the file private to the user; give it the mode a plain fopen would.
    fchmod(fd, creationMode);
    std::FILE* stream = fdopen(fd, "wb+");
    if (stream == nullptr) {
        runtime::log("cannot write %s: %s", finalPath.c_str(), std::strerror(errno));
        close(fd);
        unlink(pattern.c_str());
        return nullptr;
    }
    std::unique_ptr<FileReplacement> replacement(new FileReplacement);
    replacement->stream = stream;
    replacement->temporaryPath = std::move(pattern);
    replacement->finalPath = std::move(finalPath);
    return replacement;
}

FileReplacement::~FileReplacement() {
    abandon();
}

bool FileReplacement::commit() {
    if (stream == nullptr) {
        return false;
    }
    bool written = std::fflush(stream) == 0 && std::ferror(stream) == 0;
    if (written && finalFileHoldsTheSame()) {
        // Putting the new version in place would change no byte and only cost the syncs.
        abandon();
        return true;
    }
    written = written && fsync(fileno(stream)) == 0;
    int error = written ? 0 : errno;
    // Kept open to read the file's identity once it is in place (a rename may change its times).
    int placed = written ? fcntl(fileno(stream), F_DUPFD_CLOEXEC, 0) : -1;
    if (std::fclose(stream) != 0 && written) {
        written = false;
        error = errno;
    }
    stream = nullptr;
    if (written && std::rename(temporaryPath.c_str(), finalPath.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (written) {
        struct stat info;
        if (syncDirectoryOf(finalPath) && placed >= 0 && fstat(placed, &info) == 0) {
            committedFiles().remember(finalPath, placed, FileIdentity::of(info));
            placed = -1;
        } else {
            committedFiles().forget(finalPath);
        }
    } else {
        runtime::log("cannot write %s: %s", finalPath.c_str(), std::strerror(error));
        unlink(temporaryPath.c_str());
    }
    if (placed >= 0) {
        close(placed);
    }
    return written;
}

bool FileReplacement::finalFileHoldsTheSame() const {
    // Only a file this process put in place and synced, untouched since, is known to be on the
    // disk; any other, even with the same bytes, is replaced.
    const std::optional<FileIdentity> committed = committedFiles().find(finalPath);
    if (!committed) {
        return false;
    }
    const int fd = ::open(finalPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat current;
    struct stat fresh;
    const bool same = fstat(fd, &current) == 0 && S_ISREG(current.st_mode) &&
                      FileIdentity::of(current) == *committed && fstat(fileno(stream), &fresh) == 0 &&
                      fresh.st_size == current.st_size && sameBytes(fd, fileno(stream), current.st_size);
    close(fd);
    return same;
}

void FileReplacement::abandon() {
    if (stream == nullptr) {
        return;
    }
    std::fclose(stream);
    stream = nullptr;
    unlink(temporaryPath.c_str());
}

std::string_view FileReplacement::replacedName(const std::string_view name) {
    if (name.size() <= kTemporarySuffixLength) {
        return {};
    }
    const std::size_t dot = name.size() - kTemporarySuffixLength;
    if (name[dot] != '.') {
        return {};
    }
    for (std::size_t i = dot + 1; i < name.size(); ++i) {
        if (!isLetterOrDigit(name[i])) {
            return {};
        }
    }
    return name.substr(0, dot);
}

} // namespace platform
