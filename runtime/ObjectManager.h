// The ObjectManager: the list of every live object in the object heap (what the collector
// sweeps), its collector, and the allocation routines of the runtime.
//
// Allocation (allocObject, newObject, zrl_malloc) is in ObjectManager.cpp; the collector
// (gc, mark, scanStack) in Collector.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "runtime/Application.h"
#include "runtime/JavaTypes.h"
#include "runtime/NoAllocationScope.h"
#include "runtime/Object.h"
#include "runtime/VirtualMemoryManager.h"

namespace runtime {

class Application;

inline constexpr jint kMarkStackSize = 500;

// Collection flags.
inline constexpr jint kGcFreeAll = 2;    // free every registered object, permanent ones too
inline constexpr jint kGcKeepNewest = 8; // the newest registered object is a root

// The collector of one ObjectManager (Collector.cpp): its mark stack, the stack scan's index and
// the little one collection leaves to the next, kept where nothing else can write it.
class Collector;

// What the collections of one manager have done, for benchmarks and reports.
struct CollectionStats {
    std::uint64_t collections = 0;
    std::uint64_t nanoseconds = 0;  // spent inside them
    std::uint64_t objectsMade = 0;  // objects listed since the manager was made
    std::uint64_t objectsFreed = 0; // objects the sweeps freed
    // Collections that proved every object the last full marking reached still reached, and
    // marked only among the objects listed since.
    std::uint64_t graphsStood = 0;
};

class ObjectManager {
public:
    ObjectManager();
    ~ObjectManager();
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;

    // Appends to the object list, growing it to 512 entries, then by doubling. object is a
    // constructed object, or zeroed memory about to be constructed (as allocObject lists it).
    // Inline: the long way of every allocation lists its object here, and the list mostly has
    // room.
    void addObject(Object* const object) {
        if (count >= capacity) {
            growList();
        }
        objects[count++] = object;
    }

    // One full collection (see Collector.cpp).
    void gc(jint flags);
    // Marks object and everything reachable from it.
    void mark(Object* object);
    // Conservative scan of the native stack words between from and to, both ends included.
    void scanStack(const void* from, const void* to);
    // Whether a collection now would find what the last one left: nothing to free, nothing to
    // move. The caller knows that no reference was stored since that collection (a frame whose
    // last act was one); true when nothing was listed since, no exception is pending, the last
    // collection called no release slot and its stack scan kept nothing that its exact roots
    // (the statics, the Application's fields) did not, and no stress run asks for every one.
    bool lastCollectionStands() const;
    // Counted by the collections, which are timed; allocation itself counts nothing (the
    // objects made are read off the list's growth). Assumes the list changes only by appends
    // and sweeps.
    CollectionStats collectionStats() const;

    // Object list.
    Object** objects = nullptr;
    jint capacity = 0;
    jint count = 0;
    Application* application = nullptr;

private:
    // Makes room for one more entry (addObject's long way).
    [[gnu::noinline]] void growList();
    // Made by the first collection, mark or scan.
    Collector& collector();
    Collector* m_collector = nullptr;
};

// Whether every full marking that can record the graph does, whatever the snapshots paid
// lately, and checked builds make the full marking beside every collection the record's proof
// decided instead of a sample of them. Off unless TARNWICK_GC_PROVE_ALL is set to a non-zero
// value (a deliberate run that checks every proof), or switched here (the collector's tests).
bool proveEveryCollection();
void setProveEveryCollection(bool on);

namespace detail {
// Nonzero while the runtime allocates or frees memory (activeAllocations) or collects
// (activeCollections), for a sampling profiler whose signal handler reads them on the same
// thread (the match and season benchmarks). Plain stores: they cost an allocation next to
// nothing. An object cut inline (tryAllocateListedObject) is not marked: its few dozen
// instructions count as its caller's work.
inline volatile int activeAllocations = 0;
inline volatile int activeCollections = 0;
// Counts its scope as allocation work.
class AllocationWork {
public:
    AllocationWork() { activeAllocations = activeAllocations + 1; }
    ~AllocationWork() { activeAllocations = activeAllocations - 1; }
    AllocationWork(const AllocationWork&) = delete;
    AllocationWork& operator=(const AllocationWork&) = delete;
};
} // namespace detail

// kind 0: zeroed memory from the object heap, registered with the ObjectManager.
// kind 1: zeroed memory from the secondary heap (or the system allocator), never collected.
void* allocObject(jint size, jint kind);

namespace detail {
// allocObject beyond its common case (see allocateListedObject).
[[gnu::noinline]] void* allocObjectSlowly(jint size, jint kind);

// Zeroes memory: blocks of 8 to 64 bytes (most objects) with two overlapping stores of a fixed
// width each, and blocks up to 320 bytes (arrays with their storage inside) 32 bytes at a time,
// instead of a library call. With a constant size it comes down to a few stores.
[[gnu::always_inline]] inline void zeroObjectMemory(void* memory, const std::size_t bytes) {
    constexpr std::size_t kSmallBlock = 8;
    constexpr std::size_t kZeroedByStores = 320;
    auto* block = static_cast<char*>(memory);
    if (bytes < kSmallBlock || bytes > kZeroedByStores) {
        std::memset(block, 0, bytes);
    } else if (bytes <= 2 * kSmallBlock) {
        std::memset(block, 0, kSmallBlock);
        std::memset(block + bytes - kSmallBlock, 0, kSmallBlock);
    } else if (bytes <= 4 * kSmallBlock) {
        std::memset(block, 0, 2 * kSmallBlock);
        std::memset(block + bytes - 2 * kSmallBlock, 0, 2 * kSmallBlock);
    } else if (bytes <= 8 * kSmallBlock) {
        std::memset(block, 0, 4 * kSmallBlock);
        std::memset(block + bytes - 4 * kSmallBlock, 0, 4 * kSmallBlock);
    } else {
        // The last store may overlap the one before it.
        for (std::size_t offset = 0; offset + 4 * kSmallBlock < bytes; offset += 4 * kSmallBlock) {
            std::memset(block + offset, 0, 4 * kSmallBlock);
        }
        std::memset(block + bytes - 4 * kSmallBlock, 0, 4 * kSmallBlock);
    }
}

// allocObject(size, 0) for size > 0 in its common case, inline, or null: the object is cut from
// the object heap's split fragment by moving the split's start (a bump of a pointer), tagged for
// the stack scan, zeroed and listed where the list has room. A caller that constructs the object
// at once (nothing in between allocates or collects) with constructors that write its first
// `written` bytes has only the rest zeroed, up to the next 8-byte boundary, which the fragment
// holds.
[[gnu::always_inline]] inline void* tryAllocateListedObject(const jint size, const std::size_t written = 0) {
    NoAllocationScope::check("an allocation");
    // An Application with an object manager and an object heap that keeps no owner slots.
    const Application* const application = Application::getObjectCutter();
    if (application == nullptr) {
        return nullptr;
    }
    VirtualMemoryManager* const heap = application->objectHeap;
    ObjectManager* const manager = application->objectManager;
    if (manager->count >= manager->capacity) {
        return nullptr;
    }
    // Tagged as an object for the stack scan with the header.
    void* const memory = heap->tryCutWith<false>(size, VirtualMemoryManager::kObjectTag);
    if (memory == nullptr) {
        return nullptr;
    }
    if (written == 0) {
        zeroObjectMemory(memory, static_cast<std::size_t>(size));
    } else {
        const std::size_t rounded = (static_cast<std::size_t>(size) + VirtualMemoryManager::kAlignment - 1) &
                                    ~std::size_t{VirtualMemoryManager::kAlignment - 1};
        zeroObjectMemory(static_cast<char*>(memory) + written, rounded - written);
    }
    // Listed before the constructor runs, so a collection started by an allocation inside the
    // constructor keeps it as the newest object.
    manager->objects[manager->count++] = static_cast<Object*>(memory);
    return memory;
}

// allocObject(size, 0) for size > 0: tryAllocateListedObject, else the long way (which zeroes
// all of it).
[[gnu::always_inline]] inline void* allocateListedObject(const jint size, const std::size_t written = 0) {
    if (void* const memory = tryAllocateListedObject(size, written); __builtin_expect(memory != nullptr, 1)) {
        return memory;
    }
    return allocObjectSlowly(size, 0);
}

// allocateListedObject for one constant size: one copy per size, its arithmetic folded. The
// first kWritten bytes are left as they are where the object is cut inline (its constructor,
// run at once, writes them).
template <std::size_t kBytes, std::size_t kWritten = 0> [[gnu::noinline]] void* allocateObjectOfSize() {
    static_assert(kBytes > 0 && kBytes < 0x7FFFFFFF, "an object's size is a positive jint");
    static_assert(kWritten <= kBytes);
    return allocateListedObject(static_cast<jint>(kBytes), kWritten);
}
} // namespace detail

// Ends the program: a class was made whose Object header is not at its start (it lists another
// polymorphic base before Object).
[[noreturn]] void objectHeaderNotFirst();

struct Array;
struct String;
struct StringBuffer;

// What the sweep must do before it frees an object, by the object's dynamic type (its virtual
// table): the class id cannot tell, since classes that share an id may release differently.
enum class ReleaseWork : std::uint8_t {
    kUnknown,      // never recorded: release() is called
    kNone,         // release() is Object's, which does nothing
    kArrayStorage, // release() is Array's: the element storage goes back
    kStringChars,  // release() is String's: its characters go back
    kBufferChars,  // release() is StringBuffer's: its characters go back
    kOther,        // release() is called
};
// The work recorded for the type whose virtual table is vtable, or kUnknown.
ReleaseWork releaseWorkOf(const void* vtable);

namespace detail {
// The release work of each dynamic type, by virtual table address (open addressing). A type
// that finds no room is released through its slot, as an unknown one is.
struct ReleaseWorkEntry {
    const void* vtable = nullptr;
    ReleaseWork work = ReleaseWork::kUnknown;
};
inline constexpr std::size_t kReleaseWorkSlots = 1024;
inline constexpr std::size_t kReleaseWorkProbes = 64;
inline ReleaseWorkEntry releaseWorkTable[kReleaseWorkSlots];
inline std::size_t releaseWorkSlotOf(const void* vtable) {
    return (reinterpret_cast<std::uintptr_t>(vtable) / sizeof(void*)) % kReleaseWorkSlots;
}
// Inline without a call, also where an object was just made: a call would keep the object's
// address in a register it saves, and the copy left on the stack below would hold the object
// for the collector's conservative scan.
[[gnu::always_inline]] inline void recordReleaseWork(const void* const vtable, const ReleaseWork work) {
    if (vtable == nullptr) {
        return;
    }
    std::size_t slot = releaseWorkSlotOf(vtable);
    for (std::size_t probe = 0; probe < kReleaseWorkProbes; ++probe, slot = (slot + 1) % kReleaseWorkSlots) {
        ReleaseWorkEntry& entry = releaseWorkTable[slot];
        if (entry.vtable == nullptr || entry.vtable == vtable) {
            entry = {vtable, work};
            return;
        }
    }
}
// Known from T alone: the class that declares the release() objects of T run.
template <typename T> constexpr ReleaseWork releaseWorkOf() {
    if constexpr (requires { &T::release; }) {
        using Slot = decltype(&T::release);
        if constexpr (std::is_same_v<Slot, void (Object::*)()>) {
            return ReleaseWork::kNone;
        } else if constexpr (std::is_same_v<Slot, void (Array::*)()>) {
            return ReleaseWork::kArrayStorage;
        } else if constexpr (std::is_same_v<Slot, void (String::*)()>) {
            return ReleaseWork::kStringChars;
        } else if constexpr (std::is_same_v<Slot, void (StringBuffer::*)()>) {
            return ReleaseWork::kBufferChars;
        }
    }
    return ReleaseWork::kOther;
}
} // namespace detail

namespace detail {
// Whether the release work of T was recorded. The runtime's objects are made on one thread: a
// plain flag, not a guarded static, whose guard's calls kept registers saved in every allocator.
template <typename T> inline bool releaseWorkRecorded = false;
} // namespace detail

// Constructs a T with the given arguments in memory that allocObject(at least sizeof(T), 0) gave.
template <typename T, typename... Args> T* constructObject(void* memory, Args&&... args) {
    T* object = ::new (memory) T(std::forward<Args>(args)...);
    // The object list, the collector and every reference field take an object's address to be
    // its header's. The compiler knows the offset, so this costs nothing when it holds.
    if (static_cast<void*>(static_cast<Object*>(object)) != memory) {
        objectHeaderNotFirst();
    }
    // Once per type, with T's virtual table, which the object holds now that it is built.
    if (!detail::releaseWorkRecorded<T>) [[unlikely]] {
        const void* vtable = nullptr;
        std::memcpy(&vtable, memory, sizeof vtable);
        detail::recordReleaseWork(vtable, detail::releaseWorkOf<T>());
        detail::releaseWorkRecorded<T> = true;
    }
    return object;
}

// Allocates a T (kind 0) and constructs it with the given arguments.
template <typename T, typename... Args> T* newObject(Args&&... args) {
    // A T whose constructor writes it whole is not zeroed first.
    constexpr std::size_t kWritten = kConstructorWritesEveryByte<T> ? sizeof(T) : 0;
    return constructObject<T>(detail::allocateObjectOfSize<sizeof(T), kWritten>(),
                              std::forward<Args>(args)...);
}

// Zeroed buffer from the secondary heap, else the system allocator.
void* zrl_malloc(jint size);
// zrl_malloc for sizes beyond the int range (they go to the system allocator). The first
// filledBytes are not zeroed: the caller writes them before anything can allocate.
void* allocateZeroedBuffer(std::size_t bytes, std::size_t filledBytes = 0);
// Returns a buffer to the secondary heap, the object heap or the system allocator.
void zrl_free(void* buffer);
// Records ownerSlot as the owner of the buffer it holds (no-op for null).
void registerBufferOwner(void** ownerSlot);

// Logs message and the stack trace, then ends the program with a non-zero exit code: the
// callers of the allocators cannot go on without the memory.
[[noreturn]] void fatalOutOfMemory(const char* message);

} // namespace runtime
