// Object allocation, the object list, buffers of the runtime and the fatal end of an
// allocation that cannot be served.
#include "runtime/ObjectManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

#include "runtime/NumberWrappers.h"
#include "runtime/VirtualMemoryManager.h"
#include "tests/runtime/RuntimeFixture.h"

namespace runtime {
namespace {

bool allZero(const void* memory, const std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(memory);
    for (std::size_t i = 0; i < bytes; ++i) {
        if (p[i] != 0) {
            return false;
        }
    }
    return true;
}

struct ListedObject : Object {
    ListedObject() : Object(kObject) {}
};

// Listed memory becomes a plain object, so the fixture's tear-down can release it like any other.
void* makeObject(void* memory) {
    ::new (memory) ListedObject();
    return memory;
}

using ObjectManagerTest = RuntimeFixture;

TEST_F(ObjectManagerTest, ObjectsComeZeroedFromTheObjectHeapAndAreListed) {
    ObjectManager* manager = application.objectManager;
    void* memory = allocObject(40, 0);
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(application.objectHeap->contains(memory));
    EXPECT_TRUE(allZero(memory, 40));
    ASSERT_EQ(manager->count, 1);
    EXPECT_EQ(manager->objects[0], memory);
    makeObject(memory);
}

// Objects are cut by bumping the split fragment's start, inline: one copy per constant size
// (newObject) and one for sizes known at run time (arrays, string buffers). Each must come
// zeroed over dirty memory, tagged where the stack scan looks, listed, and counted by the heap,
// across the list's growth and the cuts the heap's counts have not yet taken in.
template <std::size_t kBytes> void* ofConstantSize(jint /*unused*/) {
    return detail::allocateObjectOfSize<kBytes>();
}

// Dirty memory where the next cuts come from: a large object filled and given back.
void dirtyTheNextCuts(ObjectManager* manager) {
    constexpr jint kDirtyBytes = 64 * 1024;
    void* dirty = allocObject(kDirtyBytes, 0);
    std::memset(dirty, 0xAB, kDirtyBytes);
    manager->count = 0; // no longer an object
    zrl_free(dirty);
}

TEST_F(ObjectManagerTest, EveryInlineCutIsZeroedTaggedListedAndCounted) {
    VirtualMemoryManager* heap = application.objectHeap;
    ObjectManager* manager = application.objectManager;
    dirtyTheNextCuts(manager);

    const struct {
        const char* path;
        void* (*make)(jint);
        jint bytes;
    } paths[] = {
        {"constant 8", ofConstantSize<8>, 8},
        {"constant 24", ofConstantSize<24>, 24},
        {"constant 44", ofConstantSize<44>, 44},
        {"constant 328", ofConstantSize<328>, 328},
        {"constant 400", ofConstantSize<400>, 400},
        {"run-time size", [](const jint n) { return detail::allocateListedObject(n); }, 0},
        {"allocObject", [](const jint n) { return allocObject(n, 0); }, 0},
    };
    jint made = 0;
    for (jint round = 0; round < 120; ++round) {
        for (const auto& path : paths) {
            const jint bytes = path.bytes != 0 ? path.bytes : 8 + round * 3;
            void* memory = path.make(bytes);
            ASSERT_TRUE(heap->contains(memory)) << path.path;
            ASSERT_TRUE(allZero(memory, static_cast<std::size_t>(bytes))) << path.path << " " << bytes;
            ASSERT_EQ(heap->objectAt(memory), memory) << path.path;
            ++made;
            ASSERT_EQ(manager->count, made) << path.path;
            ASSERT_EQ(manager->objects[made - 1], memory) << path.path;
            makeObject(memory);
        }
    }
    jint usedBytes = 0;
    jint usedFragments = 0;
    for (const auto& fragment : heap->fragments()) {
        usedBytes += fragment.used ? fragment.size : 0;
        usedFragments += fragment.used ? 1 : 0;
    }
    EXPECT_EQ(heap->used(), usedBytes);
    EXPECT_EQ(usedFragments, made);
    EXPECT_EQ(heap->fragmentCount(), static_cast<jint>(heap->fragments().size()));
    EXPECT_TRUE(heap->checkInvariants());
}

// An Integer is built whole by its constructor, so its memory is not zeroed first: cut from
// dirty memory, each still reads its own class, flags and value, and is tagged and listed.
TEST_F(ObjectManagerTest, AnIntegerCutFromDirtyMemoryIsItsOwnWhole) {
    static_assert(kConstructorWritesEveryByte<java_lang_Integer>);
    VirtualMemoryManager* heap = application.objectHeap;
    ObjectManager* manager = application.objectManager;
    dirtyTheNextCuts(manager);
    for (jint i = 0; i < 1000; ++i) {
        const jint value = i % 2 == 0 ? i : -i;
        auto* integer = newObject<java_lang_Integer>(value);
        ASSERT_EQ(integer->classId, kInteger);
        ASSERT_EQ(integer->collectable, 1);
        ASSERT_EQ(integer->mark, kNewObjectMark);
        ASSERT_EQ(integer->value, value);
        ASSERT_EQ(integer->hashCode(), value);
        ASSERT_EQ(heap->objectAt(integer), integer);
        ASSERT_EQ(manager->count, i + 1);
        ASSERT_EQ(manager->objects[i], integer);
    }
    EXPECT_TRUE(heap->checkInvariants());
}

TEST_F(ObjectManagerTest, KindOneMemoryIsZeroedAndNeverListed) {
    void* memory = allocObject(40, 1);
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(application.secondaryHeap->contains(memory));
    EXPECT_TRUE(allZero(memory, 40));
    EXPECT_EQ(application.objectManager->count, 0);
}

TEST_F(ObjectManagerTest, TheListGrowsFrom512ByDoublingAndKeepsItsOrder) {
    ObjectManager* manager = application.objectManager;
    void* first = makeObject(allocObject(sizeof(ListedObject), 0));
    EXPECT_EQ(manager->capacity, 512);
    std::vector<void*> made = {first};
    for (int i = 1; i < 512; ++i) {
        made.push_back(makeObject(allocObject(sizeof(ListedObject), 0)));
    }
    EXPECT_EQ(manager->capacity, 512);
    made.push_back(makeObject(allocObject(sizeof(ListedObject), 0))); // the 513th
    ASSERT_EQ(manager->count, 513);
    EXPECT_EQ(manager->capacity, 1024);
    for (int i = 0; i < 513; ++i) {
        ASSERT_EQ(manager->objects[i], made[i]) << "entry " << i;
    }
    for (int i = 513; i < 1024; ++i) {
        ASSERT_EQ(manager->objects[i], nullptr) << "entry " << i;
    }
}

TEST_F(ObjectManagerTest, BuffersComeFromTheSecondaryHeapAndGoBackThere) {
    auto* buffer = static_cast<unsigned char*>(zrl_malloc(100));
    ASSERT_NE(buffer, nullptr);
    EXPECT_TRUE(application.secondaryHeap->contains(buffer));
    EXPECT_TRUE(allZero(buffer, 100));
    std::memset(buffer, 0xAB, 100);
    zrl_free(buffer);
    // The freed place is the best fit for the same request again, and comes back zeroed.
    auto* again = static_cast<unsigned char*>(zrl_malloc(100));
    EXPECT_EQ(again, buffer);
    EXPECT_TRUE(allZero(again, 100));
}

TEST_F(ObjectManagerTest, AFullSecondaryHeapFallsBackToTheSystemAllocator) {
    void* big = zrl_malloc(2 * kDefaultHeapSize);
    ASSERT_NE(big, nullptr);
    EXPECT_FALSE(application.secondaryHeap->contains(big));
    EXPECT_TRUE(allZero(big, 2 * kDefaultHeapSize));
    // System memory cannot be registered for compaction (it never moves): said in the log.
    clearLog();
    registerBufferOwner(&big);
    EXPECT_TRUE(logged("setFragmentRelocPointer"));
    zrl_free(big); // back to the system allocator: the sanitizer build would report a wrong free
}

TEST_F(ObjectManagerTest, FreeingNullIsLoggedAndHarmless) {
    zrl_free(nullptr);
    EXPECT_TRUE(logged("zrl_free null"));
}

TEST_F(ObjectManagerTest, ObjectHeapMemoryGivenToZrlFreeGoesBackToTheObjectHeap) {
    void* memory = allocObject(64, 0);
    application.objectManager->count = 0; // no longer an object
    zrl_free(memory);
    EXPECT_EQ(allocObject(64, 0), memory);
    makeObject(memory);
}

TEST_F(ObjectManagerTest, RegisteringAnEmptySlotDoesNothing) {
    void* slot = nullptr;
    registerBufferOwner(&slot);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ObjectManagerTest, AnObjectTheHeapCannotHoldEndsTheProgram) {
    EXPECT_EXIT(
        {
            logToStderr();
            allocObject(2 * kDefaultHeapSize, 0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "Malloc returned null");
}

// A class that lists an interface before Object: its Object header is not at its start.
struct FirstInterface {
    virtual void run() = 0;

protected:
    ~FirstInterface() = default;
};
struct InterfaceFirst : FirstInterface, Object {
    InterfaceFirst() : Object(kThread) {}
    void run() override {}
};

TEST_F(ObjectManagerTest, AClassWhoseObjectHeaderIsNotFirstEndsTheProgram) {
    EXPECT_EXIT(
        {
            logToStderr();
            newObject<InterfaceFirst>();
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "a class must derive from Object before any interface");
}

#if !defined(__SANITIZE_ADDRESS__)
// Leaves the process 64 MiB of address space beyond what it uses, so a large request fails.
void limitAddressSpace() {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) {
            pages = 0;
        }
        std::fclose(statm);
    }
    rlimit addressSpace{};
    addressSpace.rlim_cur = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64 << 20);
    addressSpace.rlim_max = addressSpace.rlim_cur;
    setrlimit(RLIMIT_AS, &addressSpace);
}

// The address-space limit makes the system allocator fail; the sanitizer's allocator would stop
// the process itself instead of returning null, so this runs in the optimised build only.
TEST_F(ObjectManagerTest, ABufferNoAllocatorCanSupplyEndsTheProgram) {
    EXPECT_EXIT(
        {
            logToStderr();
            limitAddressSpace();
            zrl_malloc(1 << 30);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "zrl_malloc returned null");
}
#endif

} // namespace
} // namespace runtime
