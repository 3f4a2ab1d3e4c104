// A file layer under the record databases that fails on demand, as a full disk, a read-only
// folder or a broken disk would: while installed it passes every call to the system's layer and
// counts the writes (each write, truncation and sync of any file); once armed with k and a code,
// the k-th write from then on and every write after it fail with that code, until it is disarmed.
// CI runs as root, so a folder cannot be made read-only with file modes; this can.
//
// Installing it closes the game's idle connections so that the next ones open through it.
#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

#include "platform/RecordDatabase.h"

namespace testing_support {

class FailingVfs {
public:
    FailingVfs() {
        platform::closeRecordDatabases();
        state().system = sqlite3_vfs_find(nullptr);
        state().vfs = *state().system;
        state().vfs.zName = "failing";
        state().vfs.szOsFile = static_cast<int>(sizeof(File)) + state().system->szOsFile;
        state().vfs.xOpen = &open;
        state().vfs.pAppData = nullptr;
        state().writes = 0;
        state().syncs = 0;
        state().bytes = 0;
        state().failAt = 0;
        state().openCode = 0;
        state().readCode = 0;
        state().shmCode = 0;
        state().beforeWrite = nullptr;
        state().skipSyncs = false;
        sqlite3_vfs_register(&state().vfs, 1);
    }
    ~FailingVfs() {
        state().beforeWrite = nullptr;
        platform::closeRecordDatabases();
        sqlite3_vfs_unregister(&state().vfs);
        sqlite3_vfs_register(state().system, 1);
    }
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // The k-th write from now (1 for the next) and every later one fail with code.
    void failFrom(const int k, const int code) {
        state().failAt = state().writes + k;
        state().code = code;
        state().once = false;
    }
    // Only the k-th write from now fails with code, as a disk that fails one sync.
    void failOnce(const int k, const int code) {
        failFrom(k, code);
        state().once = true;
    }
    // Every open of a file (leaving systemError as the system's error), every read, or every
    // mapping of shared memory (the "-shm" file) from now fails with code (0: none), as a folder that cannot
    // be read, a disk that cannot read its sectors, or a disk too full for the shared-memory file would.
    void failOpens(const int code, const int systemError = 0) {
        state().openCode = code;
        state().openErrno = systemError;
    }
    void failReads(const int code) { state().readCode = code; }
    void failSharedMemory(const int code) { state().shmCode = code; }
    void disarm() {
        state().failAt = 0;
        state().openCode = 0;
        state().readCode = 0;
        state().shmCode = 0;
    }
    // Syncs from now report success without reaching the disk: for runs about kills, after
    // which every write a process made is on the disk whether or not it was synced.
    void skipSyncs() { state().skipSyncs = true; }
    // Called before each write, truncation and sync of any file (before it is counted and
    // before it may fail): what a kill at that call would leave is on the disk then.
    void beforeEachWrite(std::function<void()> hook) { state().beforeWrite = std::move(hook); }
    // The writes counted since it was installed.
    int writes() const { return state().writes; }
    // The syncs counted since it was installed.
    int syncs() const { return state().syncs; }
    // The bytes written since it was installed.
    long long bytesWritten() const { return state().bytes; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    struct State {
        sqlite3_vfs* system = nullptr;
        sqlite3_vfs vfs{};
        int writes = 0;
        int syncs = 0;
        long long bytes = 0;
        int failAt = 0;
        int code = SQLITE_IOERR_WRITE;
        bool once = false;
        int openCode = 0;
        int openErrno = 0; // the system's error a failed open leaves, as the system's layer would
        int readCode = 0;
        int shmCode = 0;
        std::function<void()> beforeWrite;
        bool skipSyncs = false;
    };
    static State& state() {
        static State s;
        return s;
    }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    // Counts a write; true when it is to fail.
    static bool failing() {
        if (state().beforeWrite) {
            state().beforeWrite();
        }
        ++state().writes;
        return state().failAt > 0 &&
               (state().once ? state().writes == state().failAt : state().writes >= state().failAt);
    }

    static int close(sqlite3_file* file) {
        const int code = real(file)->pMethods->xClose(real(file));
        return code;
    }
    static int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
        if (state().readCode != 0) {
            return state().readCode;
        }
        return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
    }
    static int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
        if (failing()) {
            return state().code;
        }
        state().bytes += amount;
        return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        if (failing()) {
            return state().code;
        }
        return real(file)->pMethods->xTruncate(real(file), size);
    }
    static int sync(sqlite3_file* file, int flags) {
        ++state().syncs;
        if (failing()) {
            return state().code;
        }
        if (state().skipSyncs) {
            return SQLITE_OK;
        }
        return real(file)->pMethods->xSync(real(file), flags);
    }
    static int fileSize(sqlite3_file* file, sqlite3_int64* size) {
        return real(file)->pMethods->xFileSize(real(file), size);
    }
    static int lock(sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); }
    static int unlock(sqlite3_file* file, int level) {
        return real(file)->pMethods->xUnlock(real(file), level);
    }
    static int checkReservedLock(sqlite3_file* file, int* result) {
        return real(file)->pMethods->xCheckReservedLock(real(file), result);
    }
    static int fileControl(sqlite3_file* file, int op, void* argument) {
        return real(file)->pMethods->xFileControl(real(file), op, argument);
    }
    static int sectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
    static int deviceCharacteristics(sqlite3_file* file) {
        return real(file)->pMethods->xDeviceCharacteristics(real(file));
    }
    static int shmMap(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
        if (state().shmCode != 0) {
            return state().shmCode;
        }
        return real(file)->pMethods->xShmMap(real(file), page, size, extend, memory);
    }
    static int shmLock(sqlite3_file* file, int offset, int n, int flags) {
        return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); }
    static int shmUnmap(sqlite3_file* file, int deleteFlag) {
        return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
    }
    static int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer) {
        return real(file)->pMethods->xFetch(real(file), offset, amount, pointer);
    }
    static int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
        return real(file)->pMethods->xUnfetch(real(file), offset, pointer);
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        static const sqlite3_io_methods methods = {
            3,
            &close,
            &read,
            &write,
            &truncate,
            &sync,
            &fileSize,
            &lock,
            &unlock,
            &checkReservedLock,
            &fileControl,
            &sectorSize,
            &deviceCharacteristics,
            &shmMap,
            &shmLock,
            &shmBarrier,
            &shmUnmap,
            &fetch,
            &unfetch,
        };
        auto* shim = reinterpret_cast<File*>(file);
        std::memset(shim, 0, sizeof(File));
        if (state().openCode != 0) {
            errno = state().openErrno;
            return state().openCode;
        }
        shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
        const int code = state().system->xOpen(state().system, name, shim->real, flags, outFlags);
        if (code != SQLITE_OK || shim->real->pMethods == nullptr) {
            shim->base.pMethods = nullptr;
            return code;
        }
        shim->base.pMethods = &methods;
        return SQLITE_OK;
    }
};

} // namespace testing_support
