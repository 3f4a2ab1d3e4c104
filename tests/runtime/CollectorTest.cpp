// The collector: roots, the conservative stack scan, deep marking, flags and the sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "runtime/Application.h"
#include "runtime/Arrays.h"
#include "runtime/ClassTable.h"
#include "runtime/Collector.h"
#include "runtime/ConstantPool.h"
#include "runtime/Displayable.h"
#include "runtime/MIDlet.h"
#include "runtime/NumberWrappers.h"
#include "runtime/ObjectManager.h"
#include "runtime/StaticClass.h"
#include "runtime/StreamsByteArray.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"
#include "runtime/VirtualMemoryManager.h"
#include "tests/runtime/CollectorTestSupport.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/RuntimeValues.h"
#include "tools/SampleData.h"

namespace runtime {
namespace {

using gctest::hide;
using gctest::isListed;
using gctest::makeGarbage;
using gctest::makeHiddenNode;
using gctest::Node;
using gctest::reveal;
using gctest::TestStatics;

struct CollectedMidlet : javax_microedition_midlet_MIDlet {};
struct TestDisplayable : javax_microedition_lcdui_Displayable {};

// A stand-in interface with its own view inside the object, like an enumerator held only as
// its Enumeration.
struct TestEnumeration {
    virtual jint hasMoreElements() = 0;

protected:
    ~TestEnumeration() = default;
};

struct TestEnumerator : Object, TestEnumeration {
    static constexpr jint kClassId = kHashtableEnumerator;
    jint* releases = nullptr;

    explicit TestEnumerator(jint* releaseCounter) : Object(kClassId), releases(releaseCounter) {}
    jint hasMoreElements() override { return 0; }
    void* getInterface(const jint id) override {
        return id == kEnumeration ? static_cast<TestEnumeration*>(this) : Object::getInterface(id);
    }
    void release() override { ++*releases; }
};

// An object big enough that a few dozen fill the object heap.
struct Blob : Object {
    static constexpr jint kSize = 256 * 1024;
    jint* releases = nullptr;
    char bytes[kSize] = {};

    explicit Blob(jint* releaseCounter) : Object(kObject), releases(releaseCounter) {}
    void release() override {
        if (releases != nullptr) {
            ++*releases;
        }
    }
};

// Allocates a Blob inside its constructor: when the heap is full, that allocation collects while
// this object is the newest one and not yet stored anywhere.
struct Builder : Object {
    static constexpr jint kClassId = kCPlayer;
    Object* child = nullptr;

    explicit Builder() : Object(kClassId) {
        registerRefFields(this, &child);
        child = newObject<Blob>(nullptr);
    }
};

class CollectorTest : public gctest::CollectedRuntimeTest {
protected:
    // Every collection that can stand on the last full marking's record does, and checked
    // builds compare each such collection with a full marking: the cases see the proof at
    // work wherever it applies, not where it lately paid.
    CollectorTest() { setProveEveryCollection(true); }
    ~CollectorTest() override { setProveEveryCollection(false); }
    jint emptyLines() const { return static_cast<jint>(log.count("")); }
};

// ---- the sweep

TEST_F(CollectorTest, UnreachableObjectsAreReleasedExactlyOnceAndUnlisted) {
    const jint before = manager()->count;
    makeGarbage(&releases, 20);
    ASSERT_EQ(manager()->count, before + 20);

    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 20);
    EXPECT_EQ(manager()->count, before);

    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 20);
}

// Two classes of one class id that release differently: the sweep must tell them apart by
// their dynamic type. Quiet has no release work; Loud, derived from it, has.
struct Quiet : Object {
    explicit Quiet(const jint id = kActor) : Object(id) {}
};
struct Loud : Quiet {
    explicit Loud(jint* counter) : releases(counter) {}
    void release() override { ++*releases; }
    jint* releases = nullptr;
};

static_assert(detail::releaseWorkOf<Quiet>() == ReleaseWork::kNone);
static_assert(detail::releaseWorkOf<Loud>() == ReleaseWork::kOther);
static_assert(detail::releaseWorkOf<Node>() == ReleaseWork::kOther);
static_assert(detail::releaseWorkOf<IntArray>() == ReleaseWork::kArrayStorage);
static_assert(detail::releaseWorkOf<ObjectArray>() == ReleaseWork::kArrayStorage);
static_assert(detail::releaseWorkOf<String>() == ReleaseWork::kStringChars);
static_assert(detail::releaseWorkOf<StringBuffer>() == ReleaseWork::kBufferChars);

// A string whose release slot is its own: the sweep must call it, not String's.
struct CountedString : String {
    explicit CountedString(jint* counter) : releases(counter) {}
    void release() override {
        ++*releases;
        String::release();
    }
    jint* releases = nullptr;
};
static_assert(detail::releaseWorkOf<CountedString>() == ReleaseWork::kOther);

const void* vtableOf(const Object* object) {
    const void* vtable = nullptr;
    std::memcpy(&vtable, object, sizeof vtable);
    return vtable;
}

// Runs of each kind, interleaved, so the sweep meets every change of type; returns the number
// of Loud and Node objects made.
[[gnu::noinline]] jint makeMixedGarbage(jint* releases) {
    jint counted = 0;
    for (jint round = 0; round < 10; ++round) {
        for (jint i = 0; i < round % 3 + 1; ++i) {
            newObject<Quiet>();
            newObject<Loud>(releases);
            newObject<Node>(releases);
            // Storage in the array's own fragment and in the secondary heap.
            newIntArray(round + 1);
            newIntArray(kInlineStorageBytes / 4 + round);
            newIntArray(0);
            // Characters in the object's own fragment and in the secondary heap.
            newStringFromCString("short");
            newStringFromCString("a text too long to live inside its string");
            newStringBuffer(4)->appendInt(round);
            newStringBuffer(kInlineStorageBytes)->appendInt(round);
            StringBuffer* longText = newStringBuffer(4);
            longText->append(newStringFromCString("another text too long to live inside its string"));
            newObject<CountedString>(releases)->initStringBuffer(longText);
            counted += 3;
        }
    }
    return counted;
}

TEST_F(CollectorTest, ReleaseWorkIsKnownPerDynamicTypeNotPerClassId) {
    // Recorded as each type is first made; a type never made through newObject is unknown.
    makeMixedGarbage(&releases);
    Quiet quietOnStack;
    EXPECT_EQ(releaseWorkOf(vtableOf(&quietOnStack)), ReleaseWork::kNone);
    EXPECT_EQ(releaseWorkOf(vtableOf(newIntArray(1))), ReleaseWork::kArrayStorage);
    struct NeverMade : Object {};
    NeverMade notMade;
    EXPECT_EQ(releaseWorkOf(vtableOf(&notMade)), ReleaseWork::kUnknown);
}

TEST_F(CollectorTest, SweepRunsEveryReleaseOfTypesSharingAClassIdAndReturnsArrayStorage) {
    const jint before = manager()->count;
    const jint usedBefore = application.secondaryHeap->used();
    const jint objectBytesBefore = application.objectHeap->used();
    releases = 0;
    const jint counted = makeMixedGarbage(&releases);
    ASSERT_GT(application.secondaryHeap->used(), usedBefore);

    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, counted);
    EXPECT_EQ(manager()->count, before);
    EXPECT_EQ(application.secondaryHeap->used(), usedBefore);
    EXPECT_EQ(application.objectHeap->used(), objectBytesBefore);
    EXPECT_TRUE(application.secondaryHeap->checkInvariants());
    EXPECT_TRUE(application.objectHeap->checkInvariants());
}

[[gnu::noinline]] void makeEveryOtherGarbage(std::vector<std::uintptr_t>& kept, jint* releases) {
    for (jint i = 0; i < 8; ++i) {
        auto* node = newObject<Node>(releases);
        if (i % 2 == 0) {
            node->collectable = 0;
            kept.push_back(hide(node));
        }
    }
}

TEST_F(CollectorTest, SweepKeepsTheSurvivorsInTheirOrderAndClearsTheListsTail) {
    const jint before = manager()->count;
    std::vector<std::uintptr_t> kept;
    makeEveryOtherGarbage(kept, &releases);

    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 4);
    ASSERT_EQ(manager()->count, before + 4);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(manager()->objects[before + static_cast<jint>(i)], reveal(kept[i])) << "survivor " << i;
    }
    for (jint i = manager()->count; i < manager()->capacity; ++i) {
        ASSERT_EQ(manager()->objects[i], nullptr) << "entry " << i;
    }
    for (const std::uintptr_t hidden : kept) {
        reveal(hidden)->collectable = 1;
    }
}

// Makes one Node per letter of pattern, listed in that order: 'L' reached from survivors, 'P'
// permanent and unreached, 'D' dropped. Returns the hidden addresses of the L and P ones in order.
[[gnu::noinline]] std::vector<std::uintptr_t> makeNodesAfter(const std::string& pattern, ObjectArray* survivors,
                                                             jint* releases) {
    std::vector<std::uintptr_t> kept;
    jint reached = 0;
    for (const char kind : pattern) {
        auto* node = newObject<Node>(releases);
        if (kind == 'L') {
            (*survivors)[reached++] = node;
        } else if (kind == 'P') {
            node->collectable = 0;
        }
        if (kind != 'D') {
            kept.push_back(hide(node));
        }
    }
    return kept;
}

TEST_F(CollectorTest, SweepFreesExactlyTheDeadWhereverTheyLieAmongReachedAndPermanentObjects) {
    // Dead objects first, last, alone and in runs, with unreached permanent objects before,
    // between and after them.
    const std::string patterns[] = {"D", "DLLLL", "LLLLD", "LDLDL", "PDLLL", "LLPDP", "DPLPD", "PPLDDDLP", "LLLLLLLL"};
    for (const std::string& pattern : patterns) {
        auto* survivors = newObjectArray(static_cast<jint>(pattern.size()));
        statics()->first = survivors;
        // The pattern before goes first.
        clearDeadStack();
        manager()->gc(0);
        const jint before = manager()->count;
        const jint releasedBefore = releases;
        const std::vector<std::uintptr_t> kept = makeNodesAfter(pattern, survivors, &releases);

        clearDeadStack();
        manager()->gc(0);
        EXPECT_EQ(releases - releasedBefore, std::count(pattern.begin(), pattern.end(), 'D')) << pattern;
        ASSERT_EQ(manager()->count, before + static_cast<jint>(kept.size())) << pattern;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(manager()->objects[before + static_cast<jint>(i)], reveal(kept[i])) << pattern << " " << i;
        }
        for (const std::uintptr_t hidden : kept) {
            reveal(hidden)->collectable = 1;
        }
        statics()->first = nullptr;
    }
}

// count Integers in a row, every keepEvery-th of them (none for 0) stored in survivors, the rest
// dropped; returns every one's hidden address.
[[gnu::noinline]] std::vector<std::uintptr_t>
makeIntegersKeepingEvery(ObjectArray* survivors, const jint count, const jint keepEvery) {
    std::vector<std::uintptr_t> made;
    jint kept = 0;
    for (jint i = 0; i < count; ++i) {
        auto* integer = newObject<java_lang_Integer>(i);
        made.push_back(hide(integer));
        if (keepEvery > 0 && i % keepEvery == 0) {
            (*survivors)[kept++] = integer;
        }
    }
    return made;
}

// The object heap's fragment whose data is at object, or null.
const VirtualMemoryManager::FragmentInfo*
fragmentOf(const std::vector<VirtualMemoryManager::FragmentInfo>& fragments, const VirtualMemoryManager& heap,
           const std::uintptr_t hidden) {
    const auto offset = static_cast<jint>(reinterpret_cast<const char*>(reveal(hidden)) -
                                          static_cast<const char*>(heap.base()) - heap.headerSize());
    for (const auto& fragment : fragments) {
        if (fragment.offset == offset) {
            return &fragment;
        }
    }
    return nullptr;
}

// Makes 400 Integers, keeping every keepEvery-th (none for 0) in a static, collects, and checks
// that exactly the dead ones went back to the heap.
[[gnu::noinline]] void collectIntegersKeepingEvery(Application& application, TestStatics* statics,
                                                   const jint keepEvery) {
    constexpr jint kIntegers = 400;
    VirtualMemoryManager& heap = *application.objectHeap;
    auto* survivors = newObjectArray(kIntegers);
    statics->first = survivors;
    const std::vector<std::uintptr_t> made = makeIntegersKeepingEvery(survivors, kIntegers, keepEvery);
    const std::vector<VirtualMemoryManager::FragmentInfo> before = heap.fragments();
    const jint usedBefore = heap.used();
    const jint listedBefore = application.objectManager->count;
    jint deadBytes = 0;
    jint dead = 0;
    for (jint i = 0; i < kIntegers; ++i) {
        const bool kept = keepEvery > 0 && i % keepEvery == 0;
        const auto* fragment = fragmentOf(before, heap, made[static_cast<std::size_t>(i)]);
        ASSERT_NE(fragment, nullptr) << "Integer " << i;
        if (!kept) {
            deadBytes += fragment->size;
            ++dead;
        }
    }

    clearDeadStack();
    application.objectManager->gc(0);
    EXPECT_EQ(application.objectManager->count, listedBefore - dead);
    EXPECT_EQ(heap.used(), usedBefore - deadBytes);
    EXPECT_TRUE(heap.checkInvariants());
    // Survivors keep their fragments; the dead ones' memory lies in free fragments.
    const std::vector<VirtualMemoryManager::FragmentInfo> after = heap.fragments();
    for (jint i = 0; i < kIntegers; ++i) {
        const bool kept = keepEvery > 0 && i % keepEvery == 0;
        const auto* fragment = fragmentOf(after, heap, made[static_cast<std::size_t>(i)]);
        EXPECT_EQ(fragment != nullptr && fragment->used, kept) << "Integer " << i;
    }
    for (jint k = 0; k * std::max(keepEvery, 1) < kIntegers && keepEvery > 0; ++k) {
        EXPECT_EQ(static_cast<java_lang_Integer*>((*survivors)[k])->value, k * keepEvery);
    }
    // The list keeps the survivors in their order, and every entry past them is cleared.
    const ObjectManager& manager = *application.objectManager;
    Object* const* const listEnd = manager.objects + manager.count;
    Object* const* previous = manager.objects;
    for (jint i = 0; i < kIntegers; i += std::max(keepEvery, 1)) {
        if (keepEvery == 0) {
            break;
        }
        Object* const* const at = std::find(previous, listEnd, reveal(made[static_cast<std::size_t>(i)]));
        ASSERT_NE(at, listEnd) << "survivor " << i << " listed in its order";
        previous = at;
    }
    for (jint i = manager.count; i < manager.capacity; ++i) {
        ASSERT_EQ(manager.objects[i], nullptr) << "entry " << i;
    }
}

// Dead objects without release work go back to the object heap in stretches that gather the
// frees of each word of the heap's bitmaps: whatever the pattern of survivors among hundreds of
// small dead objects (a dozen words and more), exactly the dead ones are freed, and the heap
// stays whole.
TEST_F(CollectorTest, SmallDeadObjectsAmongSurvivorsGoBackToTheHeapExactly) {
    struct Case {
        const char* name;
        jint keepEvery;
    };
    const Case cases[] = {
        {"all dead", 0},        {"every other kept", 2}, {"every third kept", 3},
        {"one in 70 kept", 70}, {"all kept", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        collectIntegersKeepingEvery(application, statics(), c.keepEvery);
        statics()->first = nullptr;
        clearDeadStack();
        manager()->gc(0);
    }
}

[[gnu::noinline]] std::uintptr_t makeNodeInSecondaryHeap(Application* application, jint* releases) {
    // The secondary heap's free-fragment header does not reach the class id, so the mark the
    // collector leaves there can be read back after the memory went back to the heap.
    void* memory = application->secondaryHeap->allocate(static_cast<jint>(sizeof(Node)));
    std::memset(memory, 0, sizeof(Node));
    application->objectManager->addObject(static_cast<Object*>(memory));
    return hide(::new (memory) Node(releases));
}

TEST_F(CollectorTest, FreedObjectIsMarkedWithTheFreedClassIdAfterItsRelease) {
    const std::uintptr_t hidden = makeNodeInSecondaryHeap(&application, &releases);
    const jint usedBefore = application.secondaryHeap->used();

    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(isListed(manager(), hidden));
    // Read as raw memory: the object is gone, only its bytes are left.
    std::uint16_t classId = 0;
    std::memcpy(&classId, reinterpret_cast<const char*>(~hidden) + offsetof(Object, classId), sizeof classId);
    EXPECT_EQ(classId, kNoClass);
    EXPECT_LT(application.secondaryHeap->used(), usedBefore);
}

std::string stackTraceSeenByRelease;

struct Witness : Object {
    Witness() : Object(kObject) {}
    void release() override { stackTraceSeenByRelease = Application::getInstance()->stackTraceText(); }
};

[[gnu::noinline]] void makeWitness() {
    newObject<Witness>();
}

TEST_F(CollectorTest, CollectorNameIsOnTheNameStackWhileReleasesRun) {
    makeWitness();
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(stackTraceSeenByRelease, "stacktrace:\nObjectManager::gc()\n");
    EXPECT_EQ(application.nameDepth, 0);
}

// ---- roots

struct RootCase {
    const char* name;
    // Stores a new object in the root and returns its hidden address.
    std::uintptr_t (*store)(Application& application, TestStatics& statics);
    void (*clear)(Application& application, TestStatics& statics);
};

const RootCase kRootCases[] = {
    {"first static",
     [](Application&, TestStatics& s) {
         s.first = newObject<Node>();
         return hide(s.first);
     },
     [](Application&, TestStatics& s) { s.first = nullptr; }},
    {"static after a null root entry",
     [](Application&, TestStatics& s) {
         s.third = newObject<Node>();
         return hide(s.third);
     },
     [](Application&, TestStatics& s) { s.third = nullptr; }},
    {"constant pool",
     [](Application&, TestStatics& s) {
         s.constantPool = newObjectArray(3);
         return hide(s.constantPool);
     },
     [](Application&, TestStatics& s) { s.constantPool = nullptr; }},
    {"midlet",
     [](Application& a, TestStatics&) {
         a.m_midlet = newObject<CollectedMidlet>();
         return hide(a.m_midlet);
     },
     [](Application& a, TestStatics&) {
         // The midlet class's static holds the running midlet too.
         a.m_midlet = nullptr;
         a.getStaticClass()->runningMidlet = nullptr;
     }},
    {"current displayable",
     [](Application& a, TestStatics&) {
         a.currentDisplayable = newObject<TestDisplayable>();
         return hide(a.currentDisplayable);
     },
     [](Application& a, TestStatics&) { a.currentDisplayable = nullptr; }},
    {"screen image",
     [](Application& a, TestStatics&) {
         a.screenImage = newObject<Node>();
         return hide(a.screenImage);
     },
     [](Application& a, TestStatics&) { a.screenImage = nullptr; }},
    {"screen graphics",
     [](Application& a, TestStatics&) {
         a.m_screenGraphics = newObject<Node>();
         return hide(a.m_screenGraphics);
     },
     [](Application& a, TestStatics&) { a.m_screenGraphics = nullptr; }},
    {"decoding buffer",
     [](Application& a, TestStatics&) {
         a.decodingBuffer = newObject<StringBuffer>();
         return hide(a.decodingBuffer);
     },
     [](Application& a, TestStatics&) { a.decodingBuffer = nullptr; }},
    {"pending exception",
     [](Application& a, TestStatics&) {
         a.pendingException = newObject<Node>();
         return hide(a.pendingException);
     },
     [](Application& a, TestStatics&) { a.pendingException = nullptr; }},
};

[[gnu::noinline]] std::uintptr_t storeRoot(const RootCase& root, Application& application,
                                           TestStatics& statics) {
    return root.store(application, statics);
}

TEST_F(CollectorTest, EachRootKeepsItsObjectUntilCleared) {
    for (const RootCase& root : kRootCases) {
        SCOPED_TRACE(root.name);
        const std::uintptr_t hidden = storeRoot(root, application, *statics());
        clearDeadStack();
        manager()->gc(0);
        EXPECT_TRUE(isListed(manager(), hidden));

        root.clear(application, *statics());
        clearDeadStack();
        manager()->gc(0);
        EXPECT_FALSE(isListed(manager(), hidden));
    }
}

// A collection that reaches as many objects as are listed frees nothing only when those are the
// listed ones: an object outside the list (allocObject's kind 1) reached by a root does not make
// up for a listed one nobody holds.
TEST_F(CollectorTest, AnObjectOutsideTheListDoesNotStandInForAnUnreachedListedOne) {
    clearDeadStack();
    manager()->gc(0);
    jint outsideReleases = 0;
    void* const memory = allocObject(sizeof(Node), 1);
    auto* const outside = new (memory) Node(&outsideReleases);
    statics()->first = outside;
    const std::uintptr_t garbage = makeHiddenNode(&releases);
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(isListed(manager(), garbage));
    EXPECT_EQ(outsideReleases, 0);
    statics()->first = nullptr;
    outside->~Node();
    zrl_free(memory);
}

[[gnu::noinline]] void buildTree(TestStatics* statics, jint* releases) {
    auto* root = newObject<Node>(releases);
    statics->second = root;
    root->left = newObject<Node>(releases);
    ObjectArray* array = newObjectArray(3);
    root->right = array;
    for (jint i = 0; i < 3; ++i) {
        Object* element = newObject<Node>(releases);
        array->data()[i] = element;
    }
    static_cast<Node*>(root->left)->left = root; // a cycle
}

TEST_F(CollectorTest, MarkingFollowsReferenceFieldsAndArrayElements) {
    const jint before = manager()->count;
    buildTree(statics(), &releases);
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(manager()->count, before + 6);

    statics()->second = nullptr;
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 5);
    EXPECT_EQ(manager()->count, before);
}

// ---- the native stack

TEST_F(CollectorTest, ObjectHeldOnlyByALocalSurvivesWithWhatItReaches) {
    Node* volatile local = newObject<Node>(&releases);
    local->left = newObject<Node>(&releases);
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(local->classId, Node::kClassId);
    EXPECT_EQ(local->left->classId, Node::kClassId);
}

[[gnu::noinline]] std::uintptr_t makeHiddenPointerInto(jint* releases, const std::uintptr_t offset) {
    return reinterpret_cast<std::uintptr_t>(newObject<Node>(releases)) + offset;
}

TEST_F(CollectorTest, WordPointingIntoAnObjectDoesNotKeepIt) {
    for (const std::uintptr_t offset : {std::uintptr_t{1}, std::uintptr_t{4}, std::uintptr_t{8},
                                        std::uintptr_t{16}, std::uintptr_t{sizeof(Node) - 8}}) {
        SCOPED_TRACE(offset);
        releases = 0;
        volatile std::uintptr_t inside = makeHiddenPointerInto(&releases, offset);
        clearDeadStack();
        manager()->gc(0);
        EXPECT_EQ(releases, 1);
        EXPECT_NE(inside, 0u);
    }
}

[[gnu::noinline]] TestEnumeration* makeEnumerator(jint* releases) {
    return newObject<TestEnumerator>(releases);
}

TEST_F(CollectorTest, ObjectHeldOnlyThroughItsInterfaceViewSurvives) {
    // The test never calls through the view: that would put the object's own address in this
    // frame.
    TestEnumeration* volatile view = makeEnumerator(&releases);
    ASSERT_NE(view, nullptr);
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 0);

    view = nullptr;
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 1);
}

#if defined(__x86_64__)
// Calls function(argument) with the revealed address held only in r15, a callee-saved register,
// and returns r15 afterwards in hidden form. The plain address exists nowhere else.
extern "C" std::uintptr_t collectorTestCallWithR15(void (*function)(void*), void* argument,
                                                   std::uintptr_t hidden);
asm(R"(
    .text
    .p2align 4
    .type collectorTestCallWithR15, @function
collectorTestCallWithR15:
    push %r15
    mov %rdx, %r15
    not %r15
    xor %edx, %edx
    mov %rdi, %rax
    mov %rsi, %rdi
    call *%rax
    mov %r15, %rax
    not %rax
    pop %r15
    ret
    .size collectorTestCallWithR15, .-collectorTestCallWithR15
)");

void collectFrom(void* manager) {
    clearDeadStack();
    static_cast<ObjectManager*>(manager)->gc(0);
}

TEST_F(CollectorTest, ObjectHeldOnlyInACalleeSavedRegisterSurvives) {
    const std::uintptr_t hidden = makeHiddenNode(&releases);
    clearDeadStack();
    const std::uintptr_t after = collectorTestCallWithR15(collectFrom, manager(), hidden);
    EXPECT_EQ(after, hidden);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(isListed(manager(), hidden));

    // The same object without the register is freed: nothing else was keeping it.
    clearDeadStack();
    collectorTestCallWithR15(collectFrom, manager(), hide(nullptr));
    EXPECT_EQ(releases, 1);
}
#endif

TEST_F(CollectorTest, ScanStackTakesExactAlignedAddressesBetweenBothEndsInEitherDirection) {
    Node* node = newObject<Node>(&releases);
    const auto address = reinterpret_cast<std::uintptr_t>(node);
    struct Case {
        jint position;
        std::uintptr_t word;
        bool reversed;
        bool marked;
    };
    const Case cases[] = {
        {0, address, false, true},      {2, address, false, true},      {1, address, true, true},
        {0, address, true, true},       {2, address, true, true},       {1, address + 1, false, false},
        {1, address + 8, false, false}, {1, address - 8, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        volatile std::uintptr_t words[3] = {0, 0, 0};
        words[c.position] = c.word;
        node->mark = 0;
        const void* low = const_cast<const std::uintptr_t*>(&words[0]);
        const void* high = const_cast<const std::uintptr_t*>(&words[2]);
        if (c.reversed) {
            manager()->scanStack(high, low);
        } else {
            manager()->scanStack(low, high);
        }
        EXPECT_EQ(node->mark != 0, c.marked);
    }
}

// ---- flags

TEST_F(CollectorTest, NewestObjectSurvivesOnlyWithFlag8) {
    struct Case {
        jint flags;
        jint releases;
    };
    for (const Case& c : {Case{kGcKeepNewest, 0}, Case{9, 0}, Case{0, 1}, Case{1, 1}, Case{4, 1}}) {
        SCOPED_TRACE(c.flags);
        releases = 0;
        makeHiddenNode(&releases);
        clearDeadStack();
        manager()->gc(c.flags);
        EXPECT_EQ(releases, c.releases);
        clearDeadStack();
        manager()->gc(0);
    }
}

[[gnu::noinline]] void makePermanent(jint* releases) {
    newObject<Node>(releases)->collectable = 0;
}

TEST_F(CollectorTest, PermanentObjectSurvivesNormalCollectionsAndFreeAllFreesEverything) {
    makePermanent(&releases);
    statics()->first = newObject<Node>(&moreReleases);
    for (const jint flags : {0, 1, 9}) {
        clearDeadStack();
        manager()->gc(flags);
    }
    EXPECT_EQ(releases, 0);

    manager()->gc(kGcFreeAll);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(moreReleases, 1);
    EXPECT_EQ(manager()->count, 0);
    statics()->first = nullptr;
}

// The constant pool served as "/constants.bin".
std::vector<std::uint8_t> poolBytes;

java_io_InputStream* servePoolBytes(String* /*name*/) {
    ByteArray* bytes = testing_support::byteArrayOf(poolBytes);
    return newObject<java_io_ByteArrayInputStream>(bytes, 0, bytes->length);
}

// Loads a pool of three strings as the static set-up does; returns their hidden addresses.
[[gnu::noinline]] std::vector<std::uintptr_t> loadThreeConstants(StaticClass* block) {
    poolBytes = tools::constantPoolBytes({u"alpha", u"", u"a constant longer than the inline characters"});
    setResourceOpener(&servePoolBytes);
    loadConstantPool(block);
    setResourceOpener(nullptr);
    return {hide(getConstantString(0)), hide(getConstantString(1)), hide(getConstantString(2))};
}

TEST_F(CollectorTest, ConstantStringsOutliveTheirPoolUntilEverythingIsFreed) {
    const std::vector<std::uintptr_t> constants = loadThreeConstants(statics());
    // Only the strings are permanent: without the pool array, the pool's own array and the
    // stream that read it go, the strings stay.
    statics()->constantPool = nullptr;
    clearDeadStack();
    manager()->gc(1);
    EXPECT_EQ(manager()->count, 3);
    for (const std::uintptr_t hidden : constants) {
        EXPECT_TRUE(isListed(manager(), hidden));
    }

    manager()->gc(kGcFreeAll);
    EXPECT_EQ(manager()->count, 0);
    EXPECT_EQ(application.objectHeap->used(), 0);
    EXPECT_EQ(application.secondaryHeap->used(), 0);
}

// Fills the object heap with garbage until less than one Node's room is left beyond a Builder's,
// so that no Blob fits any more; returns how many objects it made.
[[gnu::noinline]] jint fillObjectHeap(Application* application, jint* releases) {
    VirtualMemoryManager* heap = application->objectHeap;
    const jint blobRoom = static_cast<jint>(sizeof(Blob)) + 64;
    const jint nodeRoom = static_cast<jint>(sizeof(Node)) + VirtualMemoryManager::kPlainHeaderSize;
    jint made = 0;
    while (heap->size() - heap->used() >= blobRoom + 256) {
        newObject<Blob>(releases);
        ++made;
    }
    while (heap->size() - heap->used() >= 2 * nodeRoom) {
        newObject<Node>(releases);
        ++made;
    }
    return made;
}

TEST_F(CollectorTest, AllocationFailingInsideAConstructorCollectsAndKeepsTheObjectUnderConstruction) {
    const jint garbage = fillObjectHeap(&application, &releases);
    ASSERT_GT(garbage, 10);
    clearDeadStack();
    Builder* volatile builder = newObject<Builder>();
    EXPECT_EQ(releases, garbage);
    ASSERT_NE(builder->child, nullptr);
    EXPECT_EQ(builder->classId, Builder::kClassId);
}

// ---- objects in use that collections once freed

// Holds the object its constructor is given, in a registered field.
struct Holder : Object {
    Object* held = nullptr;

    Holder(const jint id, Object* object) : Object(id), held(object) { registerRefFields(this, &held); }
};

// Its base-class argument allocates, so a collection can run while this object is listed but
// before any of its constructors has begun.
struct LateHolder : Holder {
    static constexpr jint kClassId = kCTeam;

    LateHolder() : Holder(kClassId, newObject<Blob>(nullptr)) {}
};

Object* heldByFirst(TestStatics& statics) {
    return static_cast<Holder*>(statics.first)->held;
}

// A Holder of a class no object of which was made before, holding a new Node.
[[gnu::noinline]] std::uintptr_t makeFirstHolderOfItsClass(TestStatics* statics, const jint classId,
                                                           jint* releases) {
    auto* node = newObject<Node>(releases);
    statics->first = newObject<Holder>(classId, node);
    return hide(node);
}

TEST_F(CollectorTest, FieldsAClassRegistersAfterACollectionAreFollowedByTheNext) {
    clearDeadStack();
    manager()->gc(0);
    ASSERT_EQ(application.getStaticClass()->classes[kCPlayer].refCount, 0);
    const std::uintptr_t held = makeFirstHolderOfItsClass(statics(), kCPlayer, &releases);

    clearDeadStack();
    manager()->gc(0);
    EXPECT_TRUE(isListed(manager(), held));
    EXPECT_EQ(releases, 0);
    statics()->first = nullptr;
}

// The game's block has this many reference statics; the library's come after them.
constexpr jint kGameReferenceStatics = 683;

struct GameSizedStatics : TestStatics {
    StaticRef<Object> more[kGameReferenceStatics - 3];
};

struct LostObjectCase {
    const char* name;
    // Sets the scene; returns the hidden address of an object the program still uses.
    std::uintptr_t (*build)(Application& application, TestStatics& statics, jint* garbageReleases);
    // Whether the program's own way to the object still leads to it.
    bool (*reached)(TestStatics& statics, std::uintptr_t hidden);
    void (*clear)(TestStatics& statics);
};

const LostObjectCase kLostObjectCases[] = {
    {"held by an object whose base-class argument collected, in stress mode",
     [](Application&, TestStatics& s, jint*) {
         setGcStress(true);
         s.first = newObject<LateHolder>();
         setGcStress(false);
         return hide(heldByFirst(s));
     },
     [](TestStatics& s, const std::uintptr_t hidden) { return heldByFirst(s) == reveal(hidden); },
     [](TestStatics& s) { s.first = nullptr; }},
    {"held by an object whose base-class argument found the heap full",
     [](Application& a, TestStatics& s, jint* garbageReleases) {
         fillObjectHeap(&a, garbageReleases);
         s.first = newObject<LateHolder>();
         return hide(heldByFirst(s));
     },
     [](TestStatics& s, const std::uintptr_t hidden) { return heldByFirst(s) == reveal(hidden); },
     [](TestStatics& s) { s.first = nullptr; }},
    {"held by a library static after the game's 683",
     [](Application&, TestStatics& s, jint*) {
         s.systemProperties = newObject<Node>();
         return hide(s.systemProperties);
     },
     [](TestStatics& s, const std::uintptr_t hidden) { return s.systemProperties == reveal(hidden); },
     [](TestStatics& s) { s.systemProperties = nullptr; }},
};

[[gnu::noinline]] std::uintptr_t buildLostObjectCase(const LostObjectCase& c, Application& application,
                                                     TestStatics& statics, jint* garbageReleases) {
    return c.build(application, statics, garbageReleases);
}

// Runs with a static block as large as the game's.
class LostObjectTest : public gctest::CollectedRuntimeTest {
protected:
    void installHooks() override {
        StaticSetUp setUp;
        setUp.createBlock = []() -> StaticClass* { return createStaticBlock<GameSizedStatics>(); };
        setUp.run = [](StaticClass* block) { initClassTable(block); };
        Application::setStaticSetUp(setUp);
    }
};

TEST_F(LostObjectTest, ObjectsInUseSurviveTheCollectionsThatOnceFreedThem) {
    ASSERT_EQ(statics()->rootCount, kGameReferenceStatics + testing_support::kLibraryRootCount);
    for (const LostObjectCase& c : kLostObjectCases) {
        SCOPED_TRACE(c.name);
        const std::uintptr_t hidden = buildLostObjectCase(c, application, *statics(), &releases);
        clearDeadStack();
        manager()->gc(0);
        EXPECT_TRUE(isListed(manager(), hidden));
        EXPECT_TRUE(c.reached(*statics(), hidden));

        // Kept for its path, not by accident: without it, the object goes.
        c.clear(*statics());
        clearDeadStack();
        manager()->gc(0);
        EXPECT_FALSE(isListed(manager(), hidden));
    }
}

// Whether a field of type Slot can be registered as a reference field.
template <typename Slot>
concept RegistrableField = requires(Object* object, Slot* field) {
    registerRefFields(object, field);
};

TEST(RegisteredFieldTypes, AFieldThatCouldHoldAnInterfaceViewDoesNotCompile) {
    // The collector reads a registered field as an object's address; a view's address lies
    // inside its object. Checked as this file compiles.
    static_assert(RegistrableField<Object*>);
    static_assert(RegistrableField<TestEnumerator*>);
    static_assert(RegistrableField<ObjectArray*>);
    static_assert(!RegistrableField<TestEnumeration*>);
    static_assert(!RegistrableField<void*>);
    static_assert(!RegistrableField<jint>);
}

// ---- deep graphs

[[gnu::noinline]] void buildArrayChain(TestStatics* statics, const jint length) {
    ObjectArray* outer = newObjectArray(1);
    statics->first = outer;
    ObjectArray* current = outer;
    for (jint i = 1; i < length; ++i) {
        ObjectArray* inner = newObjectArray(1);
        current->data()[0] = inner;
        current = inner;
    }
}

TEST_F(CollectorTest, NestedArraysNeedTheMessageOnlyFromTheFiveHundredthStackEntry) {
    struct Case {
        jint length;
        jint messages;
    };
    for (const Case& c : {Case{498, 0}, Case{499, 0}, Case{500, 1}, Case{20000, 1}}) {
        SCOPED_TRACE(c.length);
        const jint before = manager()->count;
        buildArrayChain(statics(), c.length);
        log.lines.clear();
        clearDeadStack();
        manager()->gc(0);
        EXPECT_EQ(emptyLines(), c.messages);
        EXPECT_EQ(log.count("stacktrace:\nObjectManager::gc()\n"), c.messages);
        EXPECT_EQ(manager()->count, before + c.length);

        statics()->first = nullptr;
        clearDeadStack();
        manager()->gc(0);
        EXPECT_EQ(manager()->count, before);
    }
}

[[gnu::noinline]] void buildNodeChain(TestStatics* statics, jint* releases, const jint length) {
    Node* current = newObject<Node>(releases);
    statics->first = current;
    for (jint i = 1; i < length; ++i) {
        Node* next = newObject<Node>(releases);
        current->right = next;
        // A side branch at every level makes marking resume in the middle of each object.
        current->left = newObjectArray(0);
        current = next;
    }
}

TEST_F(CollectorTest, VeryDeepChainIsMarkedCompletely) {
    constexpr jint kLength = 100000;
    const jint before = manager()->count;
    buildNodeChain(statics(), &releases, kLength);
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(manager()->count, before + 2 * kLength - 1);

    statics()->first = nullptr;
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, kLength);
    EXPECT_EQ(manager()->count, before);
}

TEST_F(CollectorTest, DeepMessageCountsEveryDescentAlsoThroughObjectsWithNothingLeftToScan) {
    // Each node's only reference is its last field, so no node needs to be kept for later.
    struct Case {
        jint length;
        jint messages;
    };
    for (const Case& c : {Case{499, 0}, Case{500, 1}}) {
        SCOPED_TRACE(c.length);
        Node* current = newObject<Node>(&releases);
        statics()->first = current;
        for (jint i = 1; i < c.length; ++i) {
            Node* next = newObject<Node>(&releases);
            current->right = next;
            current = next;
        }
        current = nullptr;
        log.lines.clear();
        clearDeadStack();
        manager()->gc(0);
        EXPECT_EQ(emptyLines(), c.messages);
        statics()->first = nullptr;
        clearDeadStack();
        manager()->gc(0);
    }
}

[[gnu::noinline]] void buildFan(TestStatics* statics, jint* releases) {
    // The first field leads to a chain that reaches the third field's node too; the second and
    // fourth hold objects without references, the fifth a node only reachable from here.
    auto* root = newObject<Node>(releases);
    statics->second = root;
    ObjectArray* fields = newObjectArray(5);
    root->left = fields;
    auto* shared = newObject<Node>(releases);
    auto* chain = newObject<Node>(releases);
    chain->right = shared;
    fields->data()[0] = chain;
    fields->data()[1] = newIntArray(2);
    fields->data()[2] = shared;
    fields->data()[3] = newIntArray(3);
    auto* last = newObject<Node>(releases);
    last->left = newIntArray(4);
    fields->data()[4] = last;
    root->right = newIntArray(5);
}

TEST_F(CollectorTest, EveryReferenceAfterADescentIsStillMarked) {
    const jint before = manager()->count;
    buildFan(statics(), &releases);
    const jint built = manager()->count - before;
    for (jint round = 0; round < 2; ++round) {
        clearDeadStack();
        manager()->gc(0);
        EXPECT_EQ(releases, 0);
        EXPECT_EQ(manager()->count, before + built);
    }
    statics()->second = nullptr;
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 4);
    EXPECT_EQ(manager()->count, before);
}

// ---- what one collection leaves to the next

[[gnu::noinline]] void markHidden(ObjectManager* manager, const std::uintptr_t hidden) {
    manager->mark(reveal(hidden));
}

[[gnu::noinline]] void storeFirst(TestStatics* statics, const std::uintptr_t hidden) {
    statics->first = reveal(hidden);
}

TEST_F(CollectorTest, MarkSetOutsideACollectionDoesNotKeepAnObjectThroughTheNext) {
    // The node survives one collection first, so its mark is one the collector cleared before.
    const std::uintptr_t hidden = makeHiddenNode(&releases);
    storeFirst(statics(), hidden);
    clearDeadStack();
    manager()->gc(0);
    ASSERT_TRUE(isListed(manager(), hidden));

    statics()->first = nullptr;
    markHidden(manager(), hidden);
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(isListed(manager(), hidden));
}

// A permanent Node holding an ordinary one, as a hidden address.
[[gnu::noinline]] std::uintptr_t makePermanentHolder(jint* releases) {
    Node* holder = newObject<Node>();
    holder->collectable = 0;
    holder->left = newObject<Node>(releases);
    return hide(holder);
}

// Only the holder's static leads to the held node (reached), or only the second static (not).
[[gnu::noinline]] void reachThroughHolder(TestStatics* statics, const std::uintptr_t hidden,
                                          const bool reached) {
    auto* holder = static_cast<Node*>(reveal(hidden));
    statics->first = reached ? holder : nullptr;
    statics->second = reached ? nullptr : holder->left;
}

TEST_F(CollectorTest, AMarkOfAnEarlierCollectionIsNeverTakenForThisOnes) {
    // A permanent object stays listed while nothing reaches it, with the mark it last got. When
    // a collection reaches it again, what it holds must be traced anew, however many
    // collections lay between (the gaps around the point where mark numbers start over).
    const std::uintptr_t hidden = makePermanentHolder(&releases);
    for (const jint gap : {1, 252, 253, 254, 255, 508}) {
        SCOPED_TRACE(gap);
        reachThroughHolder(statics(), hidden, true);
        clearDeadStack();
        manager()->gc(0);
        reachThroughHolder(statics(), hidden, false);
        for (jint i = 0; i < gap; ++i) {
            clearDeadStack();
            manager()->gc(0);
        }
        reachThroughHolder(statics(), hidden, true);
        clearDeadStack();
        manager()->gc(0);
        ASSERT_EQ(releases, 0);
    }
    statics()->first = nullptr;
}

// Makes a new unreferenced Node from its release slot.
struct Spawner : Object {
    jint* spawnedReleases = nullptr;

    explicit Spawner(jint* counter) : Object(kObject), spawnedReleases(counter) {}
    void release() override { newObject<Node>(spawnedReleases); }
};

[[gnu::noinline]] void makeSpawners(jint* spawnedReleases, const jint count) {
    for (jint i = 0; i < count; ++i) {
        newObject<Spawner>(spawnedReleases);
    }
}

TEST_F(CollectorTest, ObjectsMadeByReleaseSlotsAreFreedByTheNextCollection) {
    const jint before = manager()->count;
    // Kept objects around the spawners, so the sweep moves the new objects into gaps.
    statics()->first = newObject<Node>();
    makeSpawners(&releases, 3);
    statics()->second = newObject<Node>();
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(manager()->count, before + 2 + 3);
    EXPECT_EQ(releases, 0);

    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(manager()->count, before + 2);
    statics()->first = nullptr;
    statics()->second = nullptr;
}

// Memory of the object heap that holds no object (raw bytes placed where an object lay) must
// never be read as one, though a stack word names it: the stack scan's index, kept from one
// collection to the next, has to lose an object when it leaves the list.
struct LostPlaceCase {
    const char* name;
    // Takes the listed object off the list: by a collection, or by hand (as a caller that gives
    // the memory back itself does), followed by enough new objects to make the list as long.
    bool byCollection;
};

[[gnu::noinline]] std::uintptr_t makeLastListed(ObjectManager* manager, jint* releases) {
    const std::uintptr_t hidden = makeHiddenNode(releases);
    EXPECT_EQ(manager->objects[manager->count - 1], reveal(hidden));
    return hidden;
}

[[gnu::noinline]] void makePermanentNodes(std::vector<std::uintptr_t>& kept, const jint count) {
    for (jint i = 0; i < count; ++i) {
        auto* node = newObject<Node>();
        node->collectable = 0;
        kept.push_back(hide(node));
    }
}

TEST_F(CollectorTest, AStackWordNamingTheMemoryOfAnObjectNoLongerListedReadsNothingThere) {
    // Survivors enough that the collections below, each with one new object, keep the index.
    std::vector<std::uintptr_t> survivors;
    makePermanentNodes(survivors, 20);
    clearDeadStack();
    manager()->gc(0);
    const LostPlaceCase cases[] = {{"freed by a collection", true}, {"taken off the list by hand", false}};
    for (const LostPlaceCase& lost : cases) {
        SCOPED_TRACE(lost.name);
        const std::uintptr_t hidden = makeLastListed(manager(), &releases);
        clearDeadStack();
        manager()->gc(kGcKeepNewest); // indexes it, and keeps it as the newest object
        ASSERT_TRUE(isListed(manager(), hidden));
        if (lost.byCollection) {
            clearDeadStack();
            manager()->gc(0);
        } else {
            manager()->objects[--manager()->count] = nullptr;
            ASSERT_EQ(application.objectHeap->free(reveal(hidden)), 1);
        }
        ASSERT_FALSE(isListed(manager(), hidden));
        // The lowest-address best fit hands the same place back for the same size.
        void* raw = application.objectHeap->allocate(static_cast<jint>(sizeof(Node)));
        ASSERT_EQ(raw, static_cast<void*>(reveal(hidden)));
        std::memset(raw, 0x5A, sizeof(Node));
        void* volatile held = raw;
        if (!lost.byCollection) {
            makeGarbage(&moreReleases, 3);
        }

        clearDeadStack();
        manager()->gc(0);
        unsigned char expected[sizeof(Node)];
        std::memset(expected, 0x5A, sizeof expected);
        EXPECT_EQ(std::memcmp(held, expected, sizeof expected), 0) << "the collector wrote into the bytes";
        application.objectHeap->free(held);
        held = nullptr;
    }
    for (const std::uintptr_t hidden : survivors) {
        reveal(hidden)->collectable = 1;
    }
}

TEST_F(CollectorTest, StatsCountCollectionsAndTheObjectsMadeAndFreed) {
    const CollectionStats before = manager()->collectionStats();
    makeGarbage(&releases, 10);
    EXPECT_EQ(manager()->collectionStats().objectsMade, before.objectsMade + 10);
    makeSpawners(&moreReleases, 2);
    clearDeadStack();
    manager()->gc(0);
    CollectionStats after = manager()->collectionStats();
    EXPECT_EQ(after.collections, before.collections + 1);
    EXPECT_EQ(after.objectsFreed, before.objectsFreed + 12);
    EXPECT_EQ(after.objectsMade, before.objectsMade + 14) << "the two Nodes the spawners' releases made";
    EXPECT_GT(after.nanoseconds, before.nanoseconds);

    clearDeadStack();
    manager()->gc(0);
    after = manager()->collectionStats();
    EXPECT_EQ(after.collections, before.collections + 2);
    EXPECT_EQ(after.objectsFreed, before.objectsFreed + 14);
    EXPECT_EQ(after.objectsMade, before.objectsMade + 14);
}

// A Node stored in the first static, with no release counter: releasing it calls a slot all the
// same (Node's own), but only when it dies.
[[gnu::noinline]] void storeNodeInFirstStatic(TestStatics* statics) {
    statics->first = newObject<Node>();
}

// Collects with a Node that only the stack holds, hidden in a word the scan cannot see until the
// collection's own call.
[[gnu::noinline]] void collectWithNodeOnTheStack(ObjectManager* manager) {
    [[maybe_unused]] Object* volatile held = newObject<Node>();
    manager->gc(0);
    held = nullptr;
}

TEST_F(CollectorTest, ACollectionStandsForTheNextOnlyWhenItsExactRootsKeptAllAndNothingCameSince) {
    struct Case {
        const char* name;
        std::function<void()> collectThenChange;
        bool stands;
    };
    const Case cases[] = {
        {"nothing since",
         [this] {
             clearDeadStack();
             manager()->gc(0);
         },
         true},
        {"an object made since",
         [this] {
             clearDeadStack();
             manager()->gc(0);
             makeHiddenNode(nullptr);
         },
         false},
        {"an object the stack alone kept",
         [this] {
             clearDeadStack();
             collectWithNodeOnTheStack(manager());
         },
         false},
        {"a release slot run",
         [this] {
             makeGarbage(&releases, 1);
             clearDeadStack();
             manager()->gc(0);
         },
         false},
        {"an exception pending",
         [this] {
             application.pendingException = statics()->first;
             clearDeadStack();
             manager()->gc(0);
         },
         false},
    };
    for (const Case& c : cases) {
        storeNodeInFirstStatic(statics());
        clearDeadStack();
        manager()->gc(0);
        c.collectThenChange();
        EXPECT_EQ(manager()->lastCollectionStands(), c.stands) << c.name;
        if (c.stands) {
            // What it stands for: the next collection frees nothing.
            const CollectionStats before = manager()->collectionStats();
            clearDeadStack();
            manager()->gc(0);
            EXPECT_EQ(manager()->collectionStats().objectsFreed, before.objectsFreed) << c.name;
        }
        application.pendingException = nullptr;
        statics()->first = nullptr;
        clearDeadStack();
        manager()->gc(0);
    }
    // Stress runs collect everywhere: no collection stands for another.
    clearDeadStack();
    manager()->gc(0);
    setGcStress(true);
    EXPECT_FALSE(manager()->lastCollectionStands());
    setGcStress(false);
}

// Node A in the first static holds B (left) and C (right); the second static names B as well.
[[gnu::noinline]] void buildSharedGraph(TestStatics* statics, jint* releases) {
    auto* a = newObject<Node>(releases);
    statics->first = a;
    a->left = newObject<Node>(releases);
    a->right = newObject<Node>(releases);
    statics->second = a->left;
}
Node* nodeIn(const StaticRef<Object>& field) {
    return static_cast<Node*>(static_cast<Object*>(field));
}
[[gnu::noinline]] void storeNewNodeInThird(TestStatics* statics, jint* releases) {
    statics->third = newObject<Node>(releases);
}
[[gnu::noinline]] void swapChildrenOfFirst(TestStatics* statics) {
    std::swap(nodeIn(statics->first)->left, nodeIn(statics->first)->right);
}

// A collection after one whose exact roots kept every listed object proves that what that one
// reached is reached still and asks only about the objects listed since; where the proof fails
// (a slot it rests on changed), it marks everything. Either way it frees exactly the unreachable.
TEST_F(CollectorTest, CollectionsThatSkipMarkingFreeWhatAFullMarkingWould) {
    struct Step {
        const char* name;
        std::function<void()> change;
        jint releases; // after the step's collection
        bool proved;   // the step's collection kept the earlier objects without marking them
    };
    const Step steps[] = {
        {"nothing changed", [] {}, 0, true},
        {"a second path to B dropped", [this] { statics()->second = nullptr; }, 0, true},
        {"an object made since, stored", [this] { storeNewNodeInThird(statics(), &releases); }, 0, true},
        {"nothing changed, that object still held", [] {}, 0, true},
        {"that object dropped", [this] { statics()->third = nullptr; }, 1, true},
        {"garbage made since", [this] { makeGarbage(&releases, 3); }, 4, true},
        {"the paths to B and C exchanged", [this] { swapChildrenOfFirst(statics()); }, 4, false},
        {"nothing changed after a full marking", [] {}, 4, true},
        {"the only path to B dropped", [this] { nodeIn(statics()->first)->right = nullptr; }, 5, false},
        {"the root of A and C dropped", [this] { statics()->first = nullptr; }, 7, false},
    };
    buildSharedGraph(statics(), &releases);
    clearDeadStack();
    manager()->gc(0);
    clearDeadStack();
    manager()->gc(0);
    for (const Step& step : steps) {
        step.change();
        const std::uint64_t proved = manager()->collectionStats().graphsStood;
        clearDeadStack();
        manager()->gc(0);
        EXPECT_EQ(releases, step.releases) << step.name;
        EXPECT_EQ(manager()->collectionStats().graphsStood, proved + (step.proved ? 1 : 0)) << step.name;
    }
}

// A slot of the graph that changed on a tree edge twice is taken last, once: the tree still rests
// on it where it alone reaches an object, so when it lets go the object is freed, not kept.
TEST_F(CollectorTest, AnObjectReachedOnlyThroughASlotThatKeptChangingIsFreedWhenTheSlotLetsGo) {
    buildSharedGraph(statics(), &releases);
    statics()->second = nullptr;
    // Collections enough for a full marking to record the graph and for the proof to pay back.
    const auto settle = [this](const char* name) {
        const std::uint64_t proved = manager()->collectionStats().graphsStood;
        for (int i = 0; i < 6; ++i) {
            clearDeadStack();
            manager()->gc(0);
        }
        EXPECT_GT(manager()->collectionStats().graphsStood, proved) << name;
    };
    settle("built");
    // Each exchange changes A's first slot while it is a tree edge.
    swapChildrenOfFirst(statics());
    settle("exchanged once");
    swapChildrenOfFirst(statics());
    settle("exchanged twice");
    EXPECT_EQ(releases, 0);
    // Now B is held by A's first slot alone.
    nodeIn(statics()->first)->left = nullptr;
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(releases, 1);
}

// Left to itself, the collector records the graph only once collections in a row found the heap
// settled: while each collection finds many objects made since, none proves anything; once they
// stop, a run of quiet collections is proved again, and a record stands while fewer objects than
// a proof takes are made between collections.
TEST_F(CollectorTest, CollectionsStandOnARecordOnlyOnceTheHeapSettles) {
    setProveEveryCollection(false);
    buildSharedGraph(statics(), &releases);
    const auto collect = [this](const jint rounds, const jint garbage) {
        const std::uint64_t proved = manager()->collectionStats().graphsStood;
        for (jint i = 0; i < rounds; ++i) {
            makeGarbage(&releases, garbage);
            clearDeadStack();
            manager()->gc(0);
        }
        return manager()->collectionStats().graphsStood - proved;
    };
    EXPECT_EQ(collect(40, 50), 0U) << "many objects made before each collection";
    EXPECT_EQ(releases, 40 * 50);
    EXPECT_GT(collect(40, 0), 20U) << "nothing made";
    EXPECT_EQ(collect(40, 20), 40U) << "a few made";
    EXPECT_EQ(collect(40, 100), 0U) << "more made than a proof takes";
    EXPECT_EQ(releases, 40 * 50 + 40 * 20 + 40 * 100);
}

// Switched on in a running runtime, stress mode collects at the very next allocation of each
// kind, object or buffer, though the heaps had room to cut them at once; switched off, they are
// cut without a collection again.
TEST_F(CollectorTest, StressModeSwitchedInARunningRuntimeTakesEffectAtTheNextAllocation) {
    const bool wasStressed = gcStress();
    setGcStress(false);
    newObject<Quiet>();
    zrl_free(zrl_malloc(64));
    const std::uint64_t before = manager()->collectionStats().collections;
    setGcStress(true);
    newObject<Quiet>();
    EXPECT_EQ(manager()->collectionStats().collections, before + 1);
    void* const buffer = zrl_malloc(64);
    EXPECT_EQ(manager()->collectionStats().collections, before + 2);
    setGcStress(false);
    newObject<Quiet>();
    zrl_free(buffer);
    zrl_free(zrl_malloc(64));
    EXPECT_EQ(manager()->collectionStats().collections, before + 2);
    setGcStress(wasStressed);
}

// Records the order of its release, and makes a Node from it.
struct Recorder : Object {
    std::vector<std::uintptr_t>* released = nullptr;
    std::vector<std::uintptr_t>* made = nullptr;

    Recorder(std::vector<std::uintptr_t>* releasedOrder, std::vector<std::uintptr_t>* madeOrder)
        : Object(kObject), released(releasedOrder), made(madeOrder) {}
    void release() override {
        released->push_back(hide(this));
        made->push_back(hide(newObject<Node>()));
    }
};

// Permanent survivors, then Recorders between survivors (every third object a survivor), up to
// the list's capacity, so what the releases make would not fit a list not yet shortened.
// fewNew: all but the last four objects were made and collected before (the index is kept);
// otherwise nearly the whole list is new.
[[gnu::noinline]] void makeRecordersBetweenSurvivors(ObjectManager* manager, const bool fewNew,
                                                     std::vector<std::uintptr_t>& survivors,
                                                     std::vector<std::uintptr_t>& recorders,
                                                     std::vector<std::uintptr_t>* released,
                                                     std::vector<std::uintptr_t>* made) {
    const auto survivor = [&] {
        auto* node = newObject<Node>();
        node->collectable = 0;
        survivors.push_back(hide(node));
    };
    if (fewNew) {
        do {
            survivor();
        } while (manager->count < manager->capacity - 4);
        clearDeadStack();
        manager->gc(0);
    }
    jint i = 0;
    do {
        if (i++ % 3 == 0) {
            survivor();
        } else {
            recorders.push_back(hide(newObject<Recorder>(released, made)));
        }
    } while (manager->count < manager->capacity);
}

TEST_F(CollectorTest, ReleasesRunLastListedFirstAndWhatTheyMakeIsListedAfterTheSurvivors) {
    for (const bool fewNew : {false, true}) {
        SCOPED_TRACE(fewNew ? "few new objects" : "mostly new objects");
        const jint before = manager()->count;
        std::vector<std::uintptr_t> survivors;
        std::vector<std::uintptr_t> recorders;
        std::vector<std::uintptr_t> released;
        std::vector<std::uintptr_t> made;
        makeRecordersBetweenSurvivors(manager(), fewNew, survivors, recorders, &released, &made);

        clearDeadStack();
        manager()->gc(0);
        const std::vector<std::uintptr_t> lastFirst(recorders.rbegin(), recorders.rend());
        EXPECT_EQ(released, lastFirst);
        std::vector<std::uintptr_t> expected;
        for (jint i = 0; i < before; ++i) {
            expected.push_back(hide(manager()->objects[i]));
        }
        expected.insert(expected.end(), survivors.begin(), survivors.end());
        expected.insert(expected.end(), made.begin(), made.end());
        ASSERT_EQ(manager()->count, static_cast<jint>(expected.size()));
        for (jint i = 0; i < manager()->count; ++i) {
            ASSERT_EQ(hide(manager()->objects[i]), expected[static_cast<std::size_t>(i)]) << "entry " << i;
        }
        for (jint i = manager()->count; i < manager()->capacity; ++i) {
            ASSERT_EQ(manager()->objects[i], nullptr) << "entry " << i;
        }

        // What the releases made is garbage for the next collection; the survivors go too.
        for (const std::uintptr_t hidden : survivors) {
            reveal(hidden)->collectable = 1;
        }
        clearDeadStack();
        manager()->gc(0);
        EXPECT_EQ(manager()->count, before);
    }
}

TEST_F(CollectorTest, IndexFollowsObjectsFreedAndMadeBetweenCollections) {
    // Every round frees the last round's garbage and makes new objects where it lay; only the
    // one a local holds survives each time.
    for (jint round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        releases = 0;
        makeGarbage(&releases, 10);
        Node* volatile held = newObject<Node>(&moreReleases);
        makeGarbage(&releases, 10);
        clearDeadStack();
        manager()->gc(0);
        EXPECT_EQ(releases, 20);
        EXPECT_EQ(held->classId, Node::kClassId);
        held = nullptr;
    }
    clearDeadStack();
    manager()->gc(0);
    EXPECT_EQ(moreReleases, 4);
}

// ---- stress mode

[[gnu::noinline]] void churn(TestStatics* statics, jint* releases) {
    // Each allocation collects; what hangs off the static must survive every one of them.
    for (jint i = 0; i < 50; ++i) {
        auto* node = newObject<Node>(releases);
        node->right = statics->first;
        statics->first = node;
        node->left = newIntArray(7);
        newObject<Node>(releases); // garbage
    }
}

TEST_F(CollectorTest, StressModeCollectsAtEveryAllocationAndKeepsWhatIsReachable) {
    setGcStress(true);
    churn(statics(), &releases);
    setGcStress(false);
    EXPECT_GE(releases, 49);
    jint length = 0;
    for (Object* node = statics()->first; node != nullptr; node = static_cast<Node*>(node)->right) {
        ASSERT_EQ(node->classId, Node::kClassId);
        ASSERT_EQ(static_cast<IntArray*>(static_cast<Node*>(node)->left)->length, 7);
        ++length;
    }
    EXPECT_EQ(length, 50);
    statics()->first = nullptr;
}

TEST(CollectorStackBase, RecordedBaseIsAboveTheCurrentFrame) {
    recordStackBase();
    volatile int local = 0;
    EXPECT_GT(reinterpret_cast<std::uintptr_t>(stackBase()), reinterpret_cast<std::uintptr_t>(&local));
    const void* mainLocal = const_cast<const int*>(&local);
    setStackBase(mainLocal);
    EXPECT_EQ(stackBase(), mainLocal);
    recordStackBase();
}

} // namespace
} // namespace runtime
