// The single running copy as a lock file, and the scripted windows of tests.
#include "platform/Windows.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Service.h"
#include "runtime/Log.h"

namespace platform {

namespace {
ServiceSlot<WindowSystem, SystemWindows>& windowsSlot() {
    static ServiceSlot<WindowSystem, SystemWindows> instance;
    return instance;
}
} // namespace

SystemWindows::~SystemWindows() {
    releaseSingleInstance();
}

InstanceClaim SystemWindows::claimSingleInstance(const std::string& folder, std::string& problem) {
    releaseSingleInstance();
    // A first start, before anything was saved: the game folder is made here.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/" + kInstanceLockName;
    // The copy that ends removes the file while it holds the lock: a lock taken on a file that
    // was removed meanwhile is no lock, and the claim is made again on the file now in place.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // A pipe or a device is never opened (a device may act on being opened), nor later removed.
        if (const std::string kind = irregularFileAt(path); !kind.empty()) {
            problem = kind + " stands in the place of the lock file " + path;
            return InstanceClaim::Unavailable;
        }
        const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            problem = "the lock file " + path + " cannot be created: " + std::strerror(errno);
            return InstanceClaim::Unavailable;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(descriptor);
            if (error == EWOULDBLOCK) {
                return InstanceClaim::OtherCopyRunning;
            }
            problem = "the lock file " + path + " cannot be locked: " + std::strerror(error);
            return InstanceClaim::Unavailable;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(descriptor, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            lockDescriptor = descriptor;
            lockPath = path;
            return InstanceClaim::Claimed;
        }
        ::close(descriptor);
    }
    problem = "the lock file " + path + " keeps being removed by another program";
    return InstanceClaim::Unavailable;
}

void SystemWindows::releaseSingleInstance() {
    if (lockDescriptor >= 0) {
        // The file goes with the copy that held it, whether the copy ran or its start failed.
        ::unlink(lockPath.c_str());
        ::close(lockDescriptor);
        lockDescriptor = -1;
    }
}

void SystemWindows::bringRunningCopyToFront() {
    runtime::log("Tarnwick is already running");
}

InstanceClaim ScriptedWindows::claimSingleInstance(const std::string& folder, std::string& problem) {
    claimedFolder = folder;
    if (lockUnavailable) {
        problem = "the scripted lock cannot be had";
        return InstanceClaim::Unavailable;
    }
    if (otherCopyRunning) {
        return InstanceClaim::OtherCopyRunning;
    }
    claimed = true;
    return InstanceClaim::Claimed;
}

WindowSystem& windows() {
    return windowsSlot().get();
}

WindowSystem* installWindows(WindowSystem* const replacement) {
    return windowsSlot().install(replacement);
}

} // namespace platform
