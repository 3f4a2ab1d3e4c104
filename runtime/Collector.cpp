// The garbage collector: non-moving mark and sweep over the ObjectManager's object list.
//
// Roots are the static root table, the constant pool, the Application's five object fields,
// the pending exception, a conservative scan of the native stack and (with flag 8) the newest
// object. Marking is iterative over a mark stack that grows as deep as the graph needs.
//
// Two rules keep a live object from being taken for garbage:
// - A mark counts only when this collection set it. Each collection has a number (2 to 255 in
//   turn) and marks with it; any other value reads as unmarked: 0 of fresh memory,
//   kNewObjectMark of a new object, the number of an earlier collection, or the number a mark
//   made outside a collection carries (the last collection's). So no mark is ever trusted from
//   before, and none has to be cleared first, except when the numbers start over: that
//   collection clears every mark.
// - An object whose construction has not begun (allocObject listed it, and its caller has yet
//   to run the constructor, for example while a base-class argument allocates) is never read
//   as an object: its virtual table word is still the zero allocObject wrote. It holds nothing
//   yet, and it is never freed by a normal collection, since a caller is about to construct it.
//
// The state that outlives a collection (its number, the buffer of the mark stack, the cache of
// interface views per class, the counts of what collections did) belongs to the manager's
// Collector alone. The stack scan asks the object heap which words are object addresses: its
// boundary bitmaps and the tag allocObject puts on each listed object's fragment answer without
// an index of their own. Only objects listed without an object heap are indexed, anew for each
// scan.
#include <pthread.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <tuple>
#if TARNWICK_CHECKED
#include <unordered_set>
#endif
#include <utility>
#include <vector>

#include "runtime/Application.h"
#include "runtime/Arrays.h"
#include "runtime/ClassTable.h"
#include "runtime/Collector.h"
#include "runtime/Displayable.h"
#include "runtime/Log.h"
#include "runtime/MIDlet.h"
#include "runtime/NoAllocationScope.h"
#include "runtime/ObjectManager.h"
#include "runtime/StaticClass.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"
#include "runtime/VirtualMemoryManager.h"

namespace runtime {

namespace {

constexpr std::uintptr_t kWordSize = sizeof(void*);
constexpr std::uint16_t kFreedClassId = static_cast<std::uint16_t>(kNoClass);

// The numbers collections mark with, in turn.
constexpr std::uint8_t kFirstCollectionMark = 2;
constexpr std::uint8_t kLastCollectionMark = 255;
static_assert(kNewObjectMark < kFirstCollectionMark, "a new object would read as marked");

const void* recordedStackBase = nullptr;

// The interfaces a class can embed a view of: a word holding a view's address keeps the object.
constexpr jint kInterfaceIds[] = {
    kRunnable,          kEnumeration,     kConnection,       kContentConnection,
    kHttpConnection,    kInputConnection, kOutputConnection, kStreamConnection,
    kCommandListener,   kControl,         kControllable,     kPlayer,
    kPlayerListener,    kMIDIControl,     kVolumeControl,    kRecordComparator,
    kRecordEnumeration, kRecordFilter,    kRecordListener,
};

// No view lies farther into its object than this.
constexpr std::uintptr_t kMaxViewOffset = 0xFFFF;

const void* vtableOf(const Object* object) {
    const void* vtable = nullptr;
    std::memcpy(&vtable, object, sizeof vtable);
    return vtable;
}

// Whether the object's construction has begun: Object's constructor sets the virtual table
// first, and until then the word holds the zero of allocObject. Read as raw memory, since the
// memory is not yet an object.
bool isConstructed(const Object* object) {
    return vtableOf(object) != nullptr;
}

// Whether the sweep keeps the object whose virtual table is vtable: what a caller is about to
// construct (not yet an object to read), what this collection marked, and permanent objects.
[[gnu::always_inline]] inline bool keptBySweep(const Object* object, const void* vtable,
                                               const std::uint8_t collectionMark) {
    return vtable == nullptr || object->mark == collectionMark || object->collectable == 0;
}

// The view offsets of each dynamic type, cached by its virtual table address: a class's layout
// is fixed, so the interfaces are asked once per type, not once per object and collection.
class ViewCache {
public:
    struct Entry {
        const void* vtable = nullptr;
        std::uint8_t count = 0;
        std::uint16_t offsets[4] = {};
    };

    // The offsets of the views of object, whose virtual table is vtable.
    const Entry& offsetsOf(Object* object, const void* vtable) {
        Entry& entry = m_entries[(reinterpret_cast<std::uintptr_t>(vtable) / kWordSize) % kSize];
        if (entry.vtable == vtable) {
            return entry;
        }
        entry = Entry{};
        entry.vtable = vtable;
        const auto objectAddress = reinterpret_cast<std::uintptr_t>(object);
        for (const jint id : kInterfaceIds) {
            const auto view = reinterpret_cast<std::uintptr_t>(object->getInterface(id));
            if (view <= objectAddress || view - objectAddress > kMaxViewOffset) {
                continue;
            }
            const auto offset = static_cast<std::uint16_t>(view - objectAddress);
            const bool known =
                std::find(entry.offsets, entry.offsets + entry.count, offset) != entry.offsets + entry.count;
            if (!known && entry.count < std::size(entry.offsets)) {
                entry.offsets[entry.count++] = offset;
            }
        }
        return entry;
    }

private:
    static constexpr std::size_t kSize = 512;
    Entry m_entries[kSize];
};

// Whether a word names an object through one of its interface views: object is the object whose
// memory holds the word, if any.
bool namesView(Object* object, const std::uintptr_t word, ViewCache& views) {
    // An object whose constructor has not started yet has no table to ask.
    const void* vtable = vtableOf(object);
    if (vtable == nullptr) {
        return false;
    }
    const ViewCache::Entry& entry = views.offsetsOf(object, vtable);
    const std::uintptr_t offset = word - reinterpret_cast<std::uintptr_t>(object);
    for (std::uint8_t v = 0; v < entry.count; ++v) {
        if (entry.offsets[v] == offset) {
            return true;
        }
    }
    return false;
}

// The stack scan's index of exact addresses where the listed objects do not live in an object
// heap: a bitmap over the span of the listed objects with one bit per word, set where a listed
// object starts. Interface views are found from the nearest object start below them.
struct HeapIndex {
    std::uintptr_t low = 0;
    std::uintptr_t span = 0; // bytes covered
    std::vector<std::uint64_t> starts;

    static std::uintptr_t bytesOf(const std::uintptr_t from, const std::uintptr_t to) {
        return to < from ? 0 : to - from + kWordSize;
    }
    // Whether the bitmap covers exactly [from, to].
    bool covers(const std::uintptr_t from, const std::uintptr_t to) const {
        return from == low && bytesOf(from, to) == span;
    }

    // Covers [from, to] (both word addresses) and sets the bit of each of the count objects.
    void build(const std::uintptr_t from, const std::uintptr_t to, Object* const* objects, const jint count) {
        if (!covers(from, to)) {
            low = from;
            span = bytesOf(from, to);
            starts.assign((span / kWordSize + 63) / 64, 0);
        } else {
            std::fill(starts.begin(), starts.end(), 0);
        }
        add(objects, count);
    }

    // Sets the bit of each of the count objects.
    void add(Object* const* objects, const jint count) {
        // Objects are mostly listed in address order, so the bits of one bitmap word are
        // gathered in a register and stored once.
        std::uint64_t* const words = starts.data();
        std::size_t wordIndex = 0;
        std::uint64_t gathered = 0;
        for (jint i = 0; i < count; ++i) {
            const std::ptrdiff_t bit = bitOf(reinterpret_cast<std::uintptr_t>(objects[i]));
            if (bit < 0) {
                continue;
            }
            const auto index = static_cast<std::size_t>(bit) / 64;
            if (index != wordIndex) {
                words[wordIndex] |= gathered;
                wordIndex = index;
                gathered = 0;
            }
            gathered |= std::uint64_t{1} << (bit % 64);
        }
        if (gathered != 0) {
            words[wordIndex] |= gathered;
        }
    }

    // The bit index of address, or -1 when it lies outside or off the word grid.
    std::ptrdiff_t bitOf(const std::uintptr_t address) const {
        const std::uintptr_t offset = address - low;
        return offset < span && offset % kWordSize == 0 ? static_cast<std::ptrdiff_t>(offset / kWordSize)
                                                        : -1;
    }

    bool isStart(const std::size_t bit) const { return (starts[bit / 64] >> (bit % 64)) & 1; }

    // The highest object start at or below bit and at most kMaxViewOffset bytes before it, or -1.
    std::ptrdiff_t startAtOrBefore(const std::size_t bit) const {
        const std::size_t lowest = bit > kMaxViewOffset / kWordSize ? bit - kMaxViewOffset / kWordSize : 0;
        std::size_t index = bit / 64;
        std::uint64_t word = starts[index] & (~std::uint64_t{0} >> (63 - bit % 64));
        for (;;) {
            if (word != 0) {
                const std::size_t found = index * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(word));
                return found >= lowest ? static_cast<std::ptrdiff_t>(found) : -1;
            }
            if (index == 0 || index * 64 <= lowest) {
                return -1;
            }
            word = starts[--index];
        }
    }

    // The listed object whose address, or one of whose interface views' address, is word.
    Object* find(const std::uintptr_t word, ViewCache& views) const {
        const std::ptrdiff_t bit = bitOf(word);
        if (bit < 0) {
            return nullptr;
        }
        if (isStart(static_cast<std::size_t>(bit))) {
            return reinterpret_cast<Object*>(word);
        }
        // A view lies inside its object, so only the nearest object below can own it.
        const std::ptrdiff_t start = startAtOrBefore(static_cast<std::size_t>(bit));
        if (start < 0) {
            return nullptr;
        }
        auto* object = reinterpret_cast<Object*>(low + static_cast<std::uintptr_t>(start) * kWordSize);
        return namesView(object, word, views) ? object : nullptr;
    }
};

// The object a word names in the object heap: the object at that address, or the one holding
// an interface view at it.
Object* findInHeap(const VirtualMemoryManager& heap, const std::uintptr_t word, ViewCache& views) {
    const auto* pointer = reinterpret_cast<const void*>(word);
    if (!heap.contains(pointer) || word % kWordSize != 0) {
        return nullptr;
    }
    if (void* data = heap.objectAt(pointer)) {
        return static_cast<Object*>(data);
    }
    auto* object = static_cast<Object*>(heap.objectHolding(pointer, kMaxViewOffset));
    return object != nullptr && namesView(object, word, views) ? object : nullptr;
}

// What marking needs of each class: where its reference fields lie. Copied from the class table
// once per collection (and per direct call of mark outside one), so marking reads one small
// table instead of the class records.
struct RefLayout {
    const jint* offsets = nullptr;
    jint count = 0; // kArrayLayout for ObjectArray: its elements are the references
};
constexpr jint kArrayLayout = -1;

StaticClass* staticBlockOf(const ObjectManager& manager) {
    return manager.application != nullptr ? manager.application->staticClass : nullptr;
}

// Frees a dead object: its release work, then its memory. Objects of types without release
// work are not called at all, and arrays give their storage back without a call through the
// table. bufferHeap is the running Application's secondary heap, where Array::release's free
// looks first.
class ObjectFreer {
public:
    ObjectFreer(Application* application, VirtualMemoryManager* bufferHeap)
        : m_objectHeap(application != nullptr ? application->objectHeap : nullptr),
          m_secondaryHeap(application != nullptr ? application->secondaryHeap : nullptr),
          m_bufferHeap(bufferHeap) {}

    void free(Object* object) {
        // An object whose constructor never started has no slots to call and no header to mark.
        if (const void* vtable = vtableOf(object); vtable != nullptr && !releaseWithoutSlot(object, vtable)) {
            object->release();
            object->classId = static_cast<jshort>(kFreedClassId);
        }
        freeMemory(object);
    }

    // Does the release work of object (constructed, with virtual table vtable) and marks it
    // freed, returning true, when that calls no release slot, or only one of the library's
    // that give characters back (they never allocate); otherwise leaves it alone and returns
    // false. Its memory is left to freeMemory or freeMemoryOf.
    bool releaseWithoutSlot(Object* object, const void* vtable) {
        const ReleaseWork work = workOf(vtable);
        if (work == ReleaseWork::kArrayStorage) {
            releaseStorage(static_cast<Array*>(object));
        } else if (work != ReleaseWork::kNone && !releaseCharacters(object, work)) {
            return false;
        }
        object->classId = static_cast<jshort>(kFreedClassId);
        return true;
    }

    // Frees the memory of every object of the list (which it reorders): the object heap takes
    // them in one batch.
    void freeMemoryOf(std::vector<Object*>& objects) const {
        std::size_t outside = objects.size();
        if (m_objectHeap != nullptr) {
            outside = m_objectHeap->freeEach(reinterpret_cast<void**>(objects.data()), objects.size());
        }
        for (std::size_t i = 0; i < outside; ++i) {
            freeOutsideObjectHeap(objects[i]);
        }
    }

    // The release work of the type whose virtual table is vtable.
    ReleaseWork workOf(const void* vtable) {
        if (vtable == m_lastVtable) {
            return m_lastWork;
        }
        // Two types often alternate (a label's buffer and its string): the one before is kept.
        if (vtable == m_otherVtable) {
            return m_otherWork;
        }
        return lookUpWork(vtable);
    }

private:
    [[gnu::noinline]] ReleaseWork lookUpWork(const void* vtable) {
        m_otherVtable = m_lastVtable;
        m_otherWork = m_lastWork;
        m_lastVtable = vtable;
        m_lastWork = releaseWorkOf(vtable);
        return m_lastWork;
    }

    // The release work of strings and string buffers; false for any other work.
    [[gnu::noinline]] static bool releaseCharacters(Object* object, const ReleaseWork work) {
        if (work == ReleaseWork::kStringChars) {
            static_cast<String*>(object)->String::release();
            return true;
        }
        if (work == ReleaseWork::kBufferChars) {
            static_cast<StringBuffer*>(object)->StringBuffer::release();
            return true;
        }
        return false;
    }

    void freeMemory(Object* object) const {
        if (m_objectHeap != nullptr && m_objectHeap->free(object) != 0) {
            return;
        }
        freeOutsideObjectHeap(object);
    }
    [[gnu::noinline]] void freeOutsideObjectHeap(Object* object) const {
        if (m_secondaryHeap != nullptr && m_secondaryHeap->free(object) != 0) {
            return;
        }
        std::free(object);
    }

    // What Array::release does.
    void releaseStorage(Array* array) const {
        if (array->elements == nullptr || array->hasInlineStorage()) {
            return;
        }
        if (m_bufferHeap == nullptr || m_bufferHeap->free(array->elements) == 0) {
            zrl_free(array->elements);
        }
        array->elements = nullptr;
    }

    VirtualMemoryManager* m_objectHeap;
    VirtualMemoryManager* m_secondaryHeap;
    VirtualMemoryManager* m_bufferHeap;
    // Dead objects come in runs of one type, or of two in turn: the table is asked when a third
    // type comes.
    const void* m_lastVtable = nullptr;
    ReleaseWork m_lastWork = ReleaseWork::kUnknown;
    const void* m_otherVtable = nullptr;
    ReleaseWork m_otherWork = ReleaseWork::kUnknown;
};

// The end of the list's first stretch of objects the sweep keeps. The mark is read first: it
// keeps nearly all of them. An object whose construction has not begun has no type yet for the
// sanitizer's check of the read (hence that check is off here); its zero mark reads as unmarked,
// and keptBySweep asks again.
[[gnu::no_sanitize("vptr")]] Object** keptPrefixEnd(Object** cursor, Object** const end,
                                                    const std::uint8_t collectionMark) {
    while (cursor != end &&
           ((*cursor)->mark == collectionMark || keptBySweep(*cursor, vtableOf(*cursor), collectionMark))) {
        ++cursor;
    }
    return cursor;
}

// Where the list's unmarked objects begin: every object before the returned one was marked. The
// listed objects this collection marked are counted (markedListed, each in the object heap's
// span, where every listed object lives), so the first unmarked one is found from either end:
// from the oldest, as the first unmarked; from the newest, once count - markedListed unmarked
// ones were passed. Both ends are read in turn, and the nearer answers: the dead are mostly
// among the newest (a frame's garbage) or the oldest (a workload's earlier round), and this
// reads only back to them instead of every survivor before them.
[[gnu::no_sanitize("vptr")]] [[gnu::noinline]] Object** firstUnmarkedFrom(Object** const objects, const jint count,
                                                        const jint markedListed, const std::uint8_t collectionMark) {
    jint unmarked = count - markedListed;
    Object** front = objects;
    if (unmarked <= 0) {
        return front;
    }
    Object** back = objects + count;
    for (;;) {
        if (front == back || (*front)->mark != collectionMark) {
            return front;
        }
        ++front;
        if (front == back) {
            return front;
        }
        --back;
        if ((*back)->mark != collectionMark && --unmarked == 0) {
            return back;
        }
    }
}

// The sweep's common stretch, its state in registers and no call in it: survivors move down the
// list, and dead objects of the one type runType (whose release work is none, or an array's when
// kArray) that give nothing back are marked freed and their fragments marked for the object
// heap's merge. Each entry taken is cleared as it is read, while its line is at hand: what the
// survivors do not fill again is the list's cleared tail. Takes the objects from next on (up to
// end) while it can; the first it cannot take is left, uncleared, to the sweep's general way.
// Returns where it stopped and where the survivors end.
struct Stretch {
    Object** next;
    Object** kept;
};
template <bool kArray>
[[gnu::noinline]] Stretch sweepStretch(Object** next, Object** const end, Object** kept,
                                       const std::uint8_t collectionMark, const void* const runType,
                                       const VirtualMemoryManager::DeferredFrees::Run& run) {
    VirtualMemoryManager::DeferredFrees::WordBatch frees(run);
    for (; next != end; ++next) {
        Object* const object = *next;
        // A mark of this collection keeps any object: survivors are moved without more reads.
        if (object->mark == collectionMark) {
            *next = nullptr;
            *kept++ = object;
            continue;
        }
        const void* const vtable = vtableOf(object);
        // A dead object of the run's type (never null, so no unconstructed object comes here).
        if (vtable == runType && object->collectable != 0) {
            // Storage outside the array goes back by the general way.
            if (kArray) {
                const auto elements = reinterpret_cast<std::uintptr_t>(static_cast<const Array*>(object)->elements);
                if (elements != 0 && elements != reinterpret_cast<std::uintptr_t>(object) + sizeof(Array)) {
                    break;
                }
            }
            if (!frees.add(object)) {
                break;
            }
            *next = nullptr;
            object->classId = static_cast<jshort>(kFreedClassId);
            continue;
        }
        if (!keptBySweep(object, vtable, collectionMark)) {
            break;
        }
        *next = nullptr;
        *kept++ = object;
    }
    frees.flush();
    return {next, kept};
}

} // namespace

class Collector {
public:
    explicit Collector(ObjectManager& manager) : m_manager(manager) {}
    ~Collector() {
        std::free(m_stackObjects);
        std::free(m_stackNext);
    }
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    // One full collection with the given flags.
    void collect(jint flags);
    // Marks object and everything reachable from it with this collection's number (outside a
    // collection: the last one's, which the next collection does not take for its own).
    void mark(Object* object);
    // The conservative scan of the words between from and to.
    void scanStack(const void* from, const void* to);
    // The stats, with the objects listed since the last sweep counted as made.
    CollectionStats stats() const {
        CollectionStats stats = m_stats;
        stats.objectsMade += listedSince(m_listedAfterSweep);
        return stats;
    }
    // See ObjectManager::lastCollectionStands.
    bool lastCollectionStands() const {
        return m_stands && m_manager.count == m_listedAfterSweep && !gcStress() &&
               (m_manager.application == nullptr || m_manager.application->pendingException == nullptr);
    }

private:
    void prepare();
    // Makes the stack scan ready: the object heap's, or an index of the listed objects.
    void prepareScan();
    void loadRefLayouts();
    // The layout of an object marking must look inside (reference arrays and classes with
    // reference fields), or null. Ids outside the table, like a freed object's, have none.
    const RefLayout* layoutOf(const Object* object) const {
        const auto id = static_cast<std::uint16_t>(object->classId);
        return m_holdsRefs[id] != 0 ? &m_layouts[id] : nullptr;
    }
    // mark for a constructed object that this collection has not marked yet, with the layouts
    // loaded: marks it, and when it holds references, what they reach. Inline for the roots,
    // most of which are null, marked already or hold no references: they cost no call.
    [[gnu::always_inline]] void markUnmarked(Object* const object) {
        object->mark = m_collectionMark;
        m_markedListed +=
            static_cast<jint>(reinterpret_cast<std::uintptr_t>(object) - m_countLow < m_countSpan);
        if (const RefLayout* const layout = layoutOf(object)) {
            traverse(object, layout);
        }
    }
    // mark inside a collection, inline.
    [[gnu::always_inline]] void markRoot(Object* const object) {
        if (object != nullptr && isConstructed(object) && object->mark != m_collectionMark) {
            markUnmarked(object);
        }
    }
    // Marks everything reachable from object (marked already), whose layout is layout; then,
    // when roots is given, does for each of its count fields in turn what markRoots does for a
    // static. object may be null when roots is given: the marking starts at the first field.
    [[gnu::noinline]] void traverse(Object* object, const RefLayout* layout, Object** const* roots = nullptr,
                                    jint count = 0);
    void markRoots(jint flags);
    void sweep(bool freeAll);
    // firstUnmarkedFrom for the list as this collection marked it (its start without an object
    // heap, where nothing is counted).
    Object** firstUnmarked(Object** const objects, const jint count, const std::uint8_t collectionMark) const {
        return m_countSpan != 0 ? firstUnmarkedFrom(objects, count, m_markedListed, collectionMark) : objects;
    }
    // The objects listed since the list held count objects (all of them if it shrank).
    std::uint64_t listedSince(const jint count) const {
        return static_cast<std::uint64_t>(m_manager.count >= count ? m_manager.count - count
                                                                   : m_manager.count);
    }
    void growMarkStack(jint capacity);
    // Whether the snapshot's proof holds: every tree edge holds what it held, and every other
    // slot the snapshot recorded holds null, an object the snapshot's marking reached or one
    // listed since (reached through it, with what it reaches of those listed since).
    bool graphStands();
    bool isYoung(const Object* object) const;
    void noteVolatileSlot(const Object* object, std::size_t slot, std::uint32_t index);
    void reachYoung(Object* object, bool byStack);
    bool collectYoung(jint flags);
    // Records the graph the marking just read, after a collection that kept every listed object
    // through the exact roots alone.
    void takeSnapshot();
    bool buildSpanningTree(const VirtualMemoryManager* heap, std::size_t rootCount);
#if TARNWICK_CHECKED
    // After a collection the proof decided, the full marking from the same state, made by a
    // walk of its own that writes no mark (a set of the objects reached): whatever the proof
    // keeps, frees or counts differently stops the program with the object's class and address.
    void checkProofAgainstFullMarking(jint flags);
    void checkExactRoots();
    // Reaches object and what it reaches (asRoot: as a root the full marking asks whether its
    // construction began).
    void checkReach(Object* object, bool asRoot);
    std::unordered_set<const Object*> m_checkReached;
    std::vector<const Object*> m_checkWork;
    static constexpr jint kProofCheckInterval = 16;
    jint m_proofsUnchecked = 0;
    jint m_checkExactInSpan = 0;
    bool m_checkScan = false;
#endif

    ObjectManager& m_manager;
    bool m_collecting = false;
    // The deep-marking message is logged once per collection.
    bool m_deepMarkReported = false;
    // Set while a collection's stack scan is prepared.
    bool m_scanReady = false;
    // The object heap the stack scan asks, or null: m_index is used instead.
    const VirtualMemoryManager* m_scanHeap = nullptr;
    // The number of the running collection, or of the last one between collections.
    std::uint8_t m_collectionMark = kFirstCollectionMark;
    // The objects whose reference slots the running collection's marking read, each once, in
    // the order it first looked inside them; kept only when the marking may take a snapshot
    // (m_recordVisited), since most markings take none.
    std::vector<Object*> m_visited;
    bool m_recordVisited = false;
    // The reference graph as the last collection found it when its exact roots reached every
    // listed object (m_snapshotValid): the listed count, the block and layouts it was read with,
    // the static fields' addresses; then in m_snapSlots the values of the statics and of the
    // Application's root fields, followed by the slots of each object marking looked inside
    // (m_snapObjects), in layout order (an array's length first, then its elements). m_snapTree
    // tells, per slot, kTreeEdge for the edges of a spanning tree of what the roots reached,
    // kLengthWord for an array's length, 0 for the rest.
    //
    // While every tree edge holds its recorded value, the exact roots still reach every object
    // the recorded marking reached, which were every object listed then (the list's first
    // m_snapCount: the sweeps since kept them all). While every other slot holds null, one of
    // those or an object listed since, the exact roots reach nothing else of what was listed
    // then, and of the objects listed since exactly those found through such slots and through
    // each other. So a collection decides as a full marking would, asking only about the objects
    // listed since (collectYoung), and never reads the objects that hold no references.
    static constexpr std::uint8_t kTreeEdge = 1;
    static constexpr std::uint8_t kLengthWord = 2;
    // A slot found changed on a tree edge before, while the spanning tree is built: taken last.
    static constexpr std::uint8_t kDeferred = 3;
    bool m_snapshotValid = false;
    // The collections the snapshot spared a marking, the full markings to pass before the next
    // snapshot, and those passed so far. A snapshot costs about two and a half markings and a
    // proof spares half of one: it pays after kSnapshotPayback proofs. A snapshot is taken only
    // after kSettledCollections collections in a row found the heap settled (see
    // volatileRootsMoved), which the menus rarely do and a match mostly does; the pause doubles
    // after each snapshot that did not pay, and halves for each kSnapshotPayback proofs of one
    // that did.
    static constexpr jint kSnapshotPayback = 5;
    static constexpr jint kLongestSnapshotPause = 255;
    jint m_snapshotUses = 0;
    jint m_snapshotPause = 0;
    jint m_snapshotWait = 0;
    jint m_snapCount = 0;
    const Application* m_snapApplication = nullptr;
    const StaticClass* m_snapBlock = nullptr;
    std::uint64_t m_snapLayoutsVersion = 0;
    std::vector<Object**> m_snapRootFields;
    std::vector<Object*> m_snapSlots;
    std::vector<std::uint8_t> m_snapTree;
    std::vector<Object*> m_snapObjects;
    // Where each of m_snapObjects' slots lie in m_snapSlots.
    struct SlotRange {
        std::uint32_t begin;
        std::uint32_t end;
    };
    std::vector<SlotRange> m_snapRanges;
    // The objects' slots the proof compares in the snapshot's order, as runs: the fields of
    // consecutive objects that are no arrays, read through the address of each (m_snapFieldAt,
    // by slot, which holds the statics' addresses too: an object never moves), or one array (its
    // length word first), whose storage may move.
    static constexpr std::uint32_t kFieldRun = UINT32_MAX;
    struct SlotRun {
        std::uint32_t begin;
        std::uint32_t end;
        std::uint32_t array; // the array's index in m_snapObjects, or kFieldRun
    };
    std::vector<SlotRun> m_snapRuns;
    std::vector<const char*> m_snapFieldAt;
    // The statics found changed on a tree edge: the spanning tree takes them last, so that what
    // they hold is reached through steadier slots where it can be.
    std::array<std::uint64_t, kStaticRootCapacity / 64> m_volatileRoots = {};
    const StaticClass* m_volatileRootsBlock = nullptr;
    // The addresses those statics held at the start of the last collection, compared only. A
    // collection finds the heap settled when none of them changed since the last and at most
    // half as many objects as a proof takes were listed: the run of such collections so far.
    std::array<std::uintptr_t, kStaticRootCapacity> m_volatileSeen = {};
    bool volatileRootsMoved();
    static constexpr jint kSettledCollections = 8;
    jint m_settledCollections = 0;
    // Likewise the objects' slots found changed on a tree edge (the object and the slot's place
    // in its layout), the latest kMostVolatileSlots.
    struct VolatileSlot {
        const Object* object;
        std::uint32_t index;
    };
    static constexpr std::size_t kMostVolatileSlots = 32;
    std::vector<VolatileSlot> m_volatileSlots;
    std::vector<std::uint32_t> m_deferredSlots;
    // The spanning tree's bits over the object heap's words, clear between snapshots, and the
    // open-addressed index of m_snapObjects it uses.
    std::vector<std::uint64_t> m_treeSeen;
    std::vector<std::uint64_t> m_treeHolders;
    std::vector<std::uint32_t> m_treeIndex;
    std::vector<std::uint32_t> m_treeWork;
    std::vector<std::uint8_t> m_treeVisited;
    // The objects listed since the snapshot (sorted by address), which of them the running
    // collection reached, how many first from the stack, and whether one held something neither
    // listed since nor reached by the snapshot's marking. More than kMostYoung, and a full
    // marking is cheaper.
    static constexpr jint kMostYoung = 64;
    std::vector<Object*> m_young;
    std::vector<std::uint8_t> m_youngReached;
    std::vector<const Object*> m_youngWork;
    jint m_youngByStack = 0;
    bool m_youngFailed = false;
    bool m_youngScan = false;
    HeapIndex m_index;
    ViewCache m_views;
    RefLayout m_layouts[kClassCount];
    // What m_layouts was copied from: the block, and the records' version then.
    bool m_layoutsLoaded = false;
    const StaticClass* m_layoutsBlock = nullptr;
    std::uint64_t m_layoutsVersion = 0;
    // The mark stack: object, next index and depth per entry. It starts with 500 entries and
    // grows when marking goes deeper.
    Object** m_stackObjects = nullptr;
    jint* m_stackNext = nullptr;
    jint m_stackCapacity = 0;
    // The sweep's lists of dead objects, kept for their capacity: those with release slots to
    // call, and those released already whose memory goes back in one batch.
    std::vector<Object*> m_dead;
    std::vector<Object*> m_released;
    CollectionStats m_stats;
    jint m_listedAfterSweep = 0; // the list's length when the last sweep ended
    // The listed objects that the roots beyond the exact ones (the stack, the newest object)
    // were the first to reach, in the last collection.
    jint m_markedByStack = 0;
    // The last collection kept exactly what its exact roots reach and gave the list back as it
    // found it but for the dead: no release slot ran, nothing was listed, no exception pending.
    bool m_stands = false;
    // The same, whatever exception is pending: the survivors are what the exact roots reach.
    bool m_keptWhatExactRootsReach = false;
    // The object heap's span, where every listed object lives, and the objects in it that this
    // collection marked: when that is every listed object, the sweep would keep the list as it
    // is and free nothing. An empty span (no object heap) counts nothing.
    std::uintptr_t m_countLow = 0;
    std::uintptr_t m_countSpan = 0;
    jint m_markedListed = 0;
    // Nonzero where m_layouts has a layout, over every id a header can hold: one load tells a
    // class that holds references from one that does not, with no bounds check first. Last, so
    // that the members before it share their cache lines and pages as they did without it.
    std::uint8_t m_holdsRefs[1 << 16] = {};
};

namespace {

// The object heap of the manager's Application, or null.
const VirtualMemoryManager* objectHeapOf(const ObjectManager& manager) {
    const Application* application = manager.application;
    return application != nullptr && application->objectHeap != nullptr &&
                   application->objectHeap->base() != nullptr
               ? application->objectHeap
               : nullptr;
}

// Spills the callee-saved registers into this frame, then scans from here up to the stack
// base: a reference that lives only in a register of some caller is found in the spill area.
[[gnu::noinline]] void scanNativeStack(ObjectManager& manager) {
    __builtin_unwind_init();
    volatile std::uintptr_t marker = 0;
    manager.scanStack(const_cast<const std::uintptr_t*>(&marker), stackBase());
    // Reading the marker after the call keeps the call from becoming a tail call, which would
    // hand this frame and its spilled registers back before the scan.
    marker = marker + 1;
}

} // namespace

void Collector::prepareScan() {
    m_scanHeap = objectHeapOf(m_manager);
    m_countLow = m_scanHeap != nullptr ? reinterpret_cast<std::uintptr_t>(m_scanHeap->base()) : 0;
    m_countSpan = m_scanHeap != nullptr ? static_cast<std::uintptr_t>(m_scanHeap->size()) : 0;
    m_markedListed = 0;
    if (m_scanHeap == nullptr) {
        // The listed objects' span, indexed by address only: no object is read.
        std::uintptr_t low = UINTPTR_MAX;
        std::uintptr_t high = 0;
        for (jint i = 0; i < m_manager.count; ++i) {
            const auto address = reinterpret_cast<std::uintptr_t>(m_manager.objects[i]);
            low = std::min(low, address);
            high = std::max(high, address);
        }
        m_index.build(low & ~(kWordSize - 1), high & ~(kWordSize - 1), m_manager.objects, m_manager.count);
    }
    m_scanReady = true;
}

// Takes the next collection number (clearing every mark when the numbers start over) and
// prepares the stack scan. Kept out of gc's own frame: the object pointers it leaves behind in
// dead stack slots must not be mistaken for roots.
[[gnu::noinline]] void Collector::prepare() {
    if (m_collectionMark == kLastCollectionMark) {
        for (jint i = 0; i < m_manager.count; ++i) {
            Object* object = m_manager.objects[i];
            if (isConstructed(object)) {
                object->mark = 0;
            }
        }
        m_collectionMark = kFirstCollectionMark;
    } else {
        ++m_collectionMark;
    }
    prepareScan();
}

void Collector::loadRefLayouts() {
    const StaticClass* block = staticBlockOf(m_manager);
    // The records change only as classes are first made (or the block is filled or freed): most
    // collections find the copy they made before.
    if (m_layoutsLoaded && block == m_layoutsBlock && detail::refLayoutVersion == m_layoutsVersion) {
        return;
    }
    m_layoutsLoaded = true;
    m_layoutsBlock = block;
    m_layoutsVersion = detail::refLayoutVersion;
    for (jint id = 0; id < kClassCount; ++id) {
        RefLayout layout;
        if (id == kObjectArray) {
            layout.count = kArrayLayout;
        } else if (block != nullptr && block->classes[id].refCount > 0 &&
                   block->classes[id].refOffsets != nullptr) {
            layout.offsets = block->classes[id].refOffsets;
            layout.count = block->classes[id].refCount;
        }
        m_layouts[id] = layout;
        m_holdsRefs[id] = layout.count != 0 ? 1 : 0;
    }
}

namespace {

// Wipes the dead stack below the caller (defined with the wipes below).
void clearCollectorFrames();

// An object array's elements and their count as marking reads them: none while the array's
// storage is not allocated yet.
std::pair<Object* const*, jint> elementsOf(const Object* object) {
    const auto* array = static_cast<const Array*>(object);
    auto* const* elements = static_cast<Object* const*>(array->elements);
    return {elements, elements != nullptr ? std::max(array->length, 0) : 0};
}

// The Application's fields that are roots, in the order the root marking takes them.
constexpr std::size_t kApplicationRoots = 6;
std::array<Object*, kApplicationRoots> applicationRootsOf(const Application* application) {
    return {application->m_midlet,      application->currentDisplayable, application->screenImage,
            application->m_screenGraphics, application->decodingBuffer,  application->pendingException};
}

} // namespace

void Collector::takeSnapshot() {
    m_snapshotValid = false;
    const Application* application = m_manager.application;
    const StaticClass* block = staticBlockOf(m_manager);
    const VirtualMemoryManager* heap = objectHeapOf(m_manager);
    if (application == nullptr || block == nullptr || heap == nullptr) {
        return;
    }
    if (block != m_volatileRootsBlock) {
        m_volatileRoots = {};
        m_volatileRootsBlock = block;
    }
    const auto rootCount = static_cast<std::size_t>(std::clamp(block->rootCount, 0, kStaticRootCapacity));
    m_snapRootFields.assign(block->rootTable, block->rootTable + rootCount);
    m_snapSlots.resize(rootCount + kApplicationRoots);
    Object** const slots = m_snapSlots.data();
    for (std::size_t root = 0; root < rootCount; ++root) {
        // The proof reads every static through its address: a table with a hole is not recorded.
        if (m_snapRootFields[root] == nullptr) {
            return;
        }
        slots[root] = *m_snapRootFields[root];
    }
    m_snapFieldAt.assign(m_snapSlots.size(), nullptr);
    for (std::size_t root = 0; root < rootCount; ++root) {
        m_snapFieldAt[root] = reinterpret_cast<const char*>(m_snapRootFields[root]);
    }
    const std::array<Object*, kApplicationRoots> applicationRoots = applicationRootsOf(application);
    std::copy(applicationRoots.begin(), applicationRoots.end(), slots + rootCount);
    m_snapObjects.assign(m_visited.begin(), m_visited.end());
    m_snapRanges.clear();
    m_snapRuns.clear();
    for (std::size_t index = 0; index < m_snapObjects.size(); ++index) {
        const Object* const object = m_snapObjects[index];
        const RefLayout& layout = *layoutOf(object);
        if (layout.count == kArrayLayout) {
            const auto [elements, length] = elementsOf(object);
            m_snapSlots.push_back(reinterpret_cast<Object*>(static_cast<std::uintptr_t>(length)));
            const auto start = static_cast<std::uint32_t>(m_snapSlots.size());
            m_snapSlots.insert(m_snapSlots.end(), elements, elements + length);
            m_snapRanges.push_back({start, static_cast<std::uint32_t>(m_snapSlots.size())});
            m_snapRuns.push_back({start - 1, m_snapRanges.back().end, static_cast<std::uint32_t>(index)});
            m_snapFieldAt.resize(m_snapSlots.size());
        } else {
            const auto start = static_cast<std::uint32_t>(m_snapSlots.size());
            m_snapSlots.resize(start + static_cast<std::size_t>(layout.count));
            m_snapFieldAt.resize(m_snapSlots.size());
            Object** const fields = m_snapSlots.data() + start;
            const char** const fieldAt = m_snapFieldAt.data() + start;
            for (jint i = 0; i < layout.count; ++i) {
                fieldAt[i] = reinterpret_cast<const char*>(object) + layout.offsets[i];
                std::memcpy(fields + i, fieldAt[i], sizeof *fields);
            }
            const auto end = static_cast<std::uint32_t>(m_snapSlots.size());
            m_snapRanges.push_back({start, end});
            if (!m_snapRuns.empty() && m_snapRuns.back().array == kFieldRun && m_snapRuns.back().end == start) {
                m_snapRuns.back().end = end;
            } else {
                m_snapRuns.push_back({start, end, kFieldRun});
            }
        }
    }
    m_snapTree.assign(m_snapSlots.size(), 0);
    for (std::size_t i = 0; i < m_snapObjects.size(); ++i) {
        if (layoutOf(m_snapObjects[i])->count == kArrayLayout) {
            m_snapTree[m_snapRanges[i].begin - 1] = kLengthWord;
        }
    }
    if (!buildSpanningTree(heap, rootCount)) {
        return;
    }
    m_snapCount = m_manager.count;
    m_snapApplication = application;
    m_snapBlock = block;
    m_snapLayoutsVersion = m_layoutsVersion;
    m_snapshotValid = true;
}

// Marks in m_snapTree the slots through which a walk of the recorded slots first reaches each
// object, from the statics not known to change, the Application's fields, then the others. True
// when it reaches as many objects in the object heap as are listed (every one of them).
bool Collector::buildSpanningTree(const VirtualMemoryManager* heap, const std::size_t rootCount) {
    const auto low = reinterpret_cast<std::uintptr_t>(heap->base());
    const auto span = static_cast<std::uintptr_t>(heap->size());
    // Two bits a word of the object heap: reached by the walk, and a recorded object starts
    // there (one whose slots the walk goes on to).
    const std::size_t bitmapWords = span / kWordSize / 64 + 1;
    if (m_treeSeen.size() != bitmapWords) {
        m_treeSeen.assign(bitmapWords, 0);
        m_treeHolders.assign(bitmapWords, 0);
    }
    // The index of the recorded objects by address (open addressing), for the ones the walk
    // reaches that hold references.
    const std::size_t objects = m_snapObjects.size();
    std::size_t indexSize = 64;
    while (indexSize < 2 * objects) {
        indexSize *= 2;
    }
    constexpr std::uint32_t kEmpty = UINT32_MAX;
    m_treeIndex.assign(indexSize, kEmpty);
    const auto hashOf = [indexSize](const Object* object) {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) >> 3) * 0x9E3779B97F4A7C15ULL >>
                                        40) &
               (indexSize - 1);
    };
    for (std::size_t i = 0; i < objects; ++i) {
        const Object* const object = m_snapObjects[i];
        std::size_t at = hashOf(object);
        while (m_treeIndex[at] != kEmpty) {
            at = (at + 1) & (indexSize - 1);
        }
        m_treeIndex[at] = static_cast<std::uint32_t>(i);
        const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(object) - low;
        if (offset < span) {
            m_treeHolders[offset / kWordSize / 64] |= std::uint64_t{1} << (offset / kWordSize % 64);
        }
    }
    const auto indexOf = [&](const Object* object) -> std::uint32_t {
        for (std::size_t at = hashOf(object);; at = (at + 1) & (indexSize - 1)) {
            const std::uint32_t i = m_treeIndex[at];
            if (i == kEmpty || m_snapObjects[i] == object) {
                return i;
            }
        }
    };
    m_treeVisited.assign(objects, 0);
    m_treeWork.clear();
    m_deferredSlots.clear();
    for (const VolatileSlot& known : m_volatileSlots) {
        const std::uint32_t i = indexOf(known.object);
        if (i != kEmpty && known.index < m_snapRanges[i].end - m_snapRanges[i].begin) {
            const std::uint32_t slot = m_snapRanges[i].begin + known.index;
            m_snapTree[slot] = kDeferred;
            m_deferredSlots.push_back(slot);
        }
    }
    std::uint64_t* const seen = m_treeSeen.data();
    const std::uint64_t* const holders = m_treeHolders.data();
    Object* const* const slots = m_snapSlots.data();
    std::uint8_t* const tree = m_snapTree.data();
    std::size_t firstWord = bitmapWords;
    std::size_t lastWord = 0;
    jint reachedInHeap = 0;
    // Walks the slots [from, to): marks the first slot to reach each object as a tree edge and
    // queues the recorded objects it reaches. With stopAtHolder, returns after the first slot
    // that queued one (or at to), so that each root's objects are walked before the next root.
    const auto walk = [&](const std::size_t from, const std::size_t to, const bool stopAtHolder) {
        // Copied, so that the stores into the bitmaps do not make every one read again.
        const std::uintptr_t heapLow = low;
        const std::uintptr_t heapSpan = span;
        std::uint64_t* const seenBits = seen;
        const std::uint64_t* const holderBits = holders;
        Object* const* const recorded = slots;
        std::uint8_t* const edges = tree;
        jint reached = 0;
        std::size_t first = firstWord;
        std::size_t last = lastWord;
        std::size_t end = to;
        for (std::size_t slot = from; slot < to; ++slot) {
            Object* const object = recorded[slot];
            const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(object) - heapLow;
            if (offset < heapSpan) {
                const std::size_t word = offset / kWordSize / 64;
                const std::uint64_t mask = std::uint64_t{1} << (offset / kWordSize % 64);
                if ((seenBits[word] & mask) != 0 || edges[slot] == kDeferred) {
                    continue;
                }
                seenBits[word] |= mask;
                edges[slot] = kTreeEdge;
                ++reached;
                first = std::min(first, word);
                last = std::max(last, word);
                if ((holderBits[word] & mask) != 0) {
                    const std::uint32_t i = indexOf(object);
                    m_treeVisited[i] = 1;
                    m_treeWork.push_back(i);
                    if (stopAtHolder) {
                        end = slot + 1;
                        break;
                    }
                }
            } else if (object != nullptr) {
                // Outside the object heap only the objects holding references matter.
                const std::uint32_t i = indexOf(object);
                if (i != kEmpty && m_treeVisited[i] == 0 && edges[slot] != kDeferred) {
                    m_treeVisited[i] = 1;
                    edges[slot] = kTreeEdge;
                    m_treeWork.push_back(i);
                    if (stopAtHolder) {
                        end = slot + 1;
                        break;
                    }
                }
            }
        }
        reachedInHeap += reached;
        firstWord = first;
        lastWord = last;
        return end;
    };
    // The slots [from, to), each followed by what the objects it reaches hold.
    const auto reachFrom = [&](const std::size_t from, const std::size_t to) {
        for (std::size_t next = from; next < to;) {
            next = walk(next, to, true);
            while (!m_treeWork.empty()) {
                const std::uint32_t i = m_treeWork.back();
                m_treeWork.pop_back();
                walk(m_snapRanges[i].begin, m_snapRanges[i].end, false);
            }
        }
    };
    const auto isVolatile = [this](const std::size_t root) {
        return ((m_volatileRoots[root / 64] >> (root % 64)) & 1) != 0;
    };
    std::size_t steadyFrom = 0;
    for (std::size_t root = 0; root < rootCount; ++root) {
        if (isVolatile(root)) {
            reachFrom(steadyFrom, root);
            steadyFrom = root + 1;
        }
    }
    reachFrom(steadyFrom, rootCount + kApplicationRoots);
    for (std::size_t root = 0; root < rootCount; ++root) {
        if (isVolatile(root)) {
            reachFrom(root, root + 1);
        }
    }
    for (const std::uint32_t slot : m_deferredSlots) {
        // Taken once: a second pass would clear the edge the first made.
        if (m_snapTree[slot] != kDeferred) {
            continue;
        }
        m_snapTree[slot] = 0;
        reachFrom(slot, slot + 1);
    }
    if (firstWord <= lastWord) {
        std::fill(m_treeSeen.begin() + static_cast<std::ptrdiff_t>(firstWord),
                  m_treeSeen.begin() + static_cast<std::ptrdiff_t>(lastWord) + 1, 0);
    }
    for (const Object* const object : m_snapObjects) {
        const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(object) - low;
        if (offset < span) {
            m_treeHolders[offset / kWordSize / 64] = 0;
        }
    }
    return reachedInHeap == m_manager.count;
}

bool Collector::graphStands() {
    const Application* application = m_manager.application;
    const StaticClass* block = staticBlockOf(m_manager);
    if (!m_snapshotValid || m_manager.count < m_snapCount || m_manager.count - m_snapCount > kMostYoung ||
        application != m_snapApplication || block != m_snapBlock || block == nullptr ||
        m_layoutsBlock != block || m_layoutsVersion != m_snapLayoutsVersion ||
        objectHeapOf(m_manager) == nullptr ||
        static_cast<std::size_t>(std::clamp(block->rootCount, 0, kStaticRootCapacity)) != m_snapRootFields.size()) {
        return false;
    }
    Object** const* const fields = m_snapRootFields.data();
    const std::size_t rootCount = m_snapRootFields.size();
    if (std::memcmp(block->rootTable, fields, rootCount * sizeof *fields) != 0) {
        return false;
    }
    // The objects listed since the snapshot, by address.
    m_young.assign(m_manager.objects + m_snapCount, m_manager.objects + m_manager.count);
    std::sort(m_young.begin(), m_young.end());
    m_youngReached.assign(m_young.size(), 0);
    m_youngWork.clear();
    m_youngFailed = false;
    m_youngByStack = 0;
    Object** const recorded = m_snapSlots.data();
    const std::uint8_t* const tree = m_snapTree.data();
    // A slot that differs keeps the proof when it is no tree edge and holds null, an object the
    // recorded marking reached (which carries that marking's number: none ran since), recorded
    // anew to be compared at one load next time, or one listed since, reached through it.
    bool changed = false;
    const auto takeChange = [&](const std::size_t slot, Object* const now) {
        if (tree[slot] != 0) {
            return false;
        }
        changed = true;
        if (now != nullptr && isYoung(now)) {
            reachYoung(now, false);
            return !m_youngFailed;
        }
        if (now != nullptr && now->mark != m_collectionMark) {
            return false;
        }
        recorded[slot] = now;
        return true;
    };
    // The slots read through an address (statics and fields): the first at or after slot and
    // before end that no longer holds what was recorded, or end. Four are compared at one branch.
    const char* const* const fieldAt = m_snapFieldAt.data();
    const auto fieldOf = [fieldAt](const std::size_t slot) {
        Object* field = nullptr;
        std::memcpy(&field, fieldAt[slot], sizeof field);
        return field;
    };
    const auto differs = [&](const std::size_t slot) {
        return reinterpret_cast<std::uintptr_t>(fieldOf(slot)) ^ reinterpret_cast<std::uintptr_t>(recorded[slot]);
    };
    const auto firstChanged = [&](std::size_t slot, const std::size_t end) {
        for (; slot + 4 <= end; slot += 4) {
            if ((differs(slot) | differs(slot + 1) | differs(slot + 2) | differs(slot + 3)) != 0) {
                break;
            }
        }
        while (slot < end && differs(slot) == 0) {
            ++slot;
        }
        return slot;
    };
    for (std::size_t root = 0; (root = firstChanged(root, rootCount)) < rootCount; ++root) {
        if (!takeChange(root, fieldOf(root))) {
            if (tree[root] == kTreeEdge) {
                m_volatileRoots[root / 64] |= std::uint64_t{1} << (root % 64);
            }
            return false;
        }
    }
    const std::array<Object*, kApplicationRoots> applicationRoots = applicationRootsOf(application);
    for (std::size_t k = 0; k < kApplicationRoots; ++k) {
        if (applicationRoots[k] != recorded[rootCount + k] && !takeChange(rootCount + k, applicationRoots[k])) {
            return false;
        }
    }
    // Then every slot of the objects marking looked inside. None was freed since: the sweeps since
    // kept every object the snapshot's marking reached.
    for (const SlotRun& run : m_snapRuns) {
        if (run.array != kFieldRun) {
            const Object* const object = m_snapObjects[run.array];
            const auto [elements, length] = elementsOf(object);
            if (reinterpret_cast<std::uintptr_t>(recorded[run.begin]) != static_cast<std::uintptr_t>(length)) {
                return false;
            }
            const std::size_t slot = run.begin + 1;
            if (length > 0 &&
                std::memcmp(elements, recorded + slot, static_cast<std::size_t>(length) * sizeof *recorded) != 0) {
                for (jint i = 0; i < length; ++i) {
                    if (elements[i] != recorded[slot + i] && !takeChange(slot + i, elements[i])) {
                        noteVolatileSlot(object, slot + i, static_cast<std::uint32_t>(i));
                        return false;
                    }
                }
            }
            continue;
        }
        for (std::size_t slot = run.begin; (slot = firstChanged(slot, run.end)) < run.end; ++slot) {
            if (!takeChange(slot, fieldOf(slot))) {
                // The object whose field it is: the last whose slots begin at or before it.
                const auto range = std::upper_bound(m_snapRanges.begin(), m_snapRanges.end(), slot,
                                                    [](const std::size_t at, const SlotRange& candidate) {
                                                        return at < candidate.begin;
                                                    }) -
                                   1;
                noteVolatileSlot(m_snapObjects[static_cast<std::size_t>(range - m_snapRanges.begin())], slot,
                                 static_cast<std::uint32_t>(slot - range->begin));
                return false;
            }
        }
    }
    // A marking that went as deep as the handset's mark stack would report it: that cannot
    // happen along fewer objects holding references than its entries, and with nothing changed
    // or listed the marking would go exactly as the recorded one, which did not.
    return (!changed && m_young.empty()) ||
           m_snapObjects.size() + m_young.size() < static_cast<std::size_t>(kMarkStackSize - 1);
}

void Collector::noteVolatileSlot(const Object* object, const std::size_t slot, const std::uint32_t index) {
    if (m_snapTree[slot] != kTreeEdge) {
        return;
    }
    // A slot noted again moves to the newest end rather than being listed twice.
    const auto known =
        std::find_if(m_volatileSlots.begin(), m_volatileSlots.end(), [&](const VolatileSlot& noted) {
            return noted.object == object && noted.index == index;
        });
    if (known != m_volatileSlots.end()) {
        m_volatileSlots.erase(known);
    } else if (m_volatileSlots.size() == kMostVolatileSlots) {
        m_volatileSlots.erase(m_volatileSlots.begin());
    }
    m_volatileSlots.push_back({object, index});
}

// Whether a static found changed on a tree edge before holds another address than at the last
// call; notes what each holds now.
bool Collector::volatileRootsMoved() {
    const StaticClass* block = staticBlockOf(m_manager);
    if (block == nullptr || block != m_volatileRootsBlock) {
        return false;
    }
    const auto rootCount = static_cast<std::size_t>(std::clamp(block->rootCount, 0, kStaticRootCapacity));
    bool moved = false;
    for (std::size_t word = 0; word * 64 < rootCount; ++word) {
        for (std::uint64_t bits = m_volatileRoots[word]; bits != 0; bits &= bits - 1) {
            const std::size_t root = word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
            Object** const field = root < rootCount ? block->rootTable[root] : nullptr;
            const auto now = reinterpret_cast<std::uintptr_t>(field != nullptr ? *field : nullptr);
            moved = moved || now != m_volatileSeen[root];
            m_volatileSeen[root] = now;
        }
    }
    return moved;
}

bool Collector::isYoung(const Object* object) const {
    return std::binary_search(m_young.begin(), m_young.end(), object);
}

// Reaches an object listed since the snapshot (byStack: first through the stack scan or the
// newest object), and what it reaches that was listed since. Anything else its slots hold must
// be null or reached by the snapshot's marking; m_youngFailed is set otherwise.
void Collector::reachYoung(Object* const object, const bool byStack) {
    const auto at = static_cast<std::size_t>(std::lower_bound(m_young.begin(), m_young.end(), object) -
                                             m_young.begin());
    // An object whose construction has not begun holds nothing, and the sweep keeps it.
    if (at == m_young.size() || m_young[at] != object || m_youngReached[at] != 0 || !isConstructed(object)) {
        return;
    }
    m_youngReached[at] = 1;
    m_youngByStack += byStack ? 1 : 0;
    m_youngWork.push_back(object);
    while (!m_youngWork.empty()) {
        const Object* const current = m_youngWork.back();
        m_youngWork.pop_back();
        const RefLayout* const layout = layoutOf(current);
        if (layout == nullptr) {
            continue;
        }
        Object* const* slots = nullptr;
        jint count = 0;
        std::array<Object*, 64> fields{};
        if (layout->count == kArrayLayout) {
            std::tie(slots, count) = elementsOf(current);
        } else {
            if (layout->count > static_cast<jint>(fields.size())) {
                m_youngFailed = true;
                return;
            }
            for (jint i = 0; i < layout->count; ++i) {
                std::memcpy(&fields[static_cast<std::size_t>(i)],
                            reinterpret_cast<const char*>(current) + layout->offsets[i], sizeof(Object*));
            }
            slots = fields.data();
            count = layout->count;
        }
        for (jint i = 0; i < count; ++i) {
            Object* const held = slots[i];
            if (held == nullptr) {
                continue;
            }
            const auto heldAt = static_cast<std::size_t>(
                std::lower_bound(m_young.begin(), m_young.end(), held) - m_young.begin());
            if (heldAt < m_young.size() && m_young[heldAt] == held) {
                if (m_youngReached[heldAt] == 0 && isConstructed(held)) {
                    m_youngReached[heldAt] = 1;
                    m_youngByStack += byStack ? 1 : 0;
                    m_youngWork.push_back(held);
                }
            } else if (held->mark != m_collectionMark) {
                m_youngFailed = true;
                return;
            }
        }
    }
}

// A collection that proves the objects the snapshot's marking reached are all reached still, so
// that only the objects listed since are asked: those reached through a changed slot, through
// another of them, from the stack or as the newest object are kept, the others freed, as a full
// marking would decide. Kept out of collect's frame, like the root marking, and what it found
// is kept in members: no address of an object listed since stays in this frame or its registers
// for the stack scan to find.
[[gnu::noinline]] bool Collector::collectYoung(const jint flags) {
    if (!graphStands() || m_youngFailed) {
        return false;
    }
    prepareScan();
    m_youngScan = true;
    clearCollectorFrames();
    scanNativeStack(m_manager);
    if ((flags & kGcKeepNewest) != 0 && m_manager.count > 0) {
        reachYoung(m_manager.objects[m_manager.count - 1], true);
    }
    m_youngScan = false;
    m_scanReady = false;
    if (m_youngFailed) {
        return false;
    }
    // What the sweep reads: the collection's number on every object kept, and the count.
    jint reached = 0;
    for (std::size_t i = 0; i < m_young.size(); ++i) {
        Object* const object = m_young[i];
        if (m_youngReached[i] != 0) {
            object->mark = m_collectionMark;
            reached += static_cast<jint>(reinterpret_cast<std::uintptr_t>(object) - m_countLow < m_countSpan);
        } else if (isConstructed(object) && object->mark == m_collectionMark) {
            object->mark = kNewObjectMark;
        }
    }
    m_markedListed = m_snapCount + reached;
    m_markedByStack = m_youngByStack;
    return true;
}

#if TARNWICK_CHECKED
namespace {
// Stops the program with the message, on the standard error too: a log sink or an unflushed
// standard output would lose it.
[[noreturn]] __attribute__((format(printf, 1, 2))) void checkFailed(const char* format, ...) {
    char message[kLogBufferSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    log("%s", message);
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message);
    std::abort();
}
} // namespace

void Collector::checkReach(Object* const object, const bool asRoot) {
    if (object == nullptr || (asRoot && !isConstructed(object)) || !m_checkReached.insert(object).second) {
        return;
    }
    m_checkWork.push_back(object);
    while (!m_checkWork.empty()) {
        const Object* const current = m_checkWork.back();
        m_checkWork.pop_back();
        const RefLayout* const layout = layoutOf(current);
        if (layout == nullptr) {
            continue;
        }
        const auto reach = [this](Object* const held) {
            if (held != nullptr && m_checkReached.insert(held).second) {
                m_checkWork.push_back(held);
            }
        };
        if (layout->count == kArrayLayout) {
            const auto [elements, length] = elementsOf(current);
            std::for_each(elements, elements + length, reach);
        } else {
            for (jint i = 0; i < layout->count; ++i) {
                Object* field = nullptr;
                std::memcpy(&field, reinterpret_cast<const char*>(current) + layout->offsets[i], sizeof field);
                reach(field);
            }
        }
    }
}

// What the full marking reaches from the exact roots: the statics (stored constructed) and the
// Application's root fields. Out of the check's frame, like the root marking.
[[gnu::noinline]] void Collector::checkExactRoots() {
    if (const StaticClass* block = staticBlockOf(m_manager)) {
        const jint rootCount = std::clamp(block->rootCount, 0, kStaticRootCapacity);
        for (jint root = 0; root < rootCount; ++root) {
            if (Object** const field = block->rootTable[root]) {
                checkReach(*field, false);
            }
        }
    }
    if (const Application* application = m_manager.application) {
        for (Object* const root : applicationRootsOf(application)) {
            checkReach(root, true);
        }
    }
    m_checkExactInSpan = 0;
    for (const Object* const object : m_checkReached) {
        m_checkExactInSpan += static_cast<jint>(reinterpret_cast<std::uintptr_t>(object) - m_countLow < m_countSpan);
    }
}

[[gnu::noinline]] void Collector::checkProofAgainstFullMarking(const jint flags) {
    m_checkReached.clear();
    checkExactRoots();
    // The scan's preparation starts the count over: the proof's is kept to compare.
    const jint provedMarked = m_markedListed;
    prepareScan();
    m_markedListed = provedMarked;
    m_checkScan = true;
    clearCollectorFrames();
    scanNativeStack(m_manager);
    if ((flags & kGcKeepNewest) != 0 && m_manager.count > 0) {
        checkReach(m_manager.objects[m_manager.count - 1], true);
    }
    m_checkScan = false;
    m_scanReady = false;
    jint reachedInSpan = 0;
    for (const Object* const object : m_checkReached) {
        reachedInSpan += static_cast<jint>(reinterpret_cast<std::uintptr_t>(object) - m_countLow < m_countSpan);
    }
    // The sweep keeps a constructed listed object when it carries this collection's number.
    for (jint i = 0; i < m_manager.count; ++i) {
        const Object* const object = m_manager.objects[i];
        if (!isConstructed(object)) {
            continue;
        }
        const bool provedKept = object->mark == m_collectionMark;
        if (provedKept != m_checkReached.contains(object)) {
            checkFailed("collector check: the proof %s object %p of class %d, which the full marking %s",
                        provedKept ? "keeps" : "frees", static_cast<const void*>(object),
                        static_cast<int>(object->classId), provedKept ? "frees" : "keeps");
        }
    }
    // And what the next collection reads of it: how many it marked, how many the stack first.
    if (reachedInSpan != m_markedListed || reachedInSpan - m_checkExactInSpan != m_markedByStack) {
        checkFailed("collector check: the proof counts %d marked, %d by the stack; the full marking %d and %d",
                    static_cast<int>(m_markedListed), static_cast<int>(m_markedByStack),
                    static_cast<int>(reachedInSpan), static_cast<int>(reachedInSpan - m_checkExactInSpan));
    }
}
#endif

void Collector::growMarkStack(const jint capacity) {
    auto* objects = static_cast<Object**>(std::realloc(m_stackObjects, sizeof(Object*) * capacity));
    if (objects != nullptr) {
        m_stackObjects = objects;
    }
    // Two entries per frame: the next index, and the frame's depth in the marking.
    auto* next = static_cast<jint*>(std::realloc(m_stackNext, sizeof(jint) * 2 * capacity));
    if (next != nullptr) {
        m_stackNext = next;
    }
    if (objects == nullptr || next == nullptr) {
        fatalOutOfMemory("mark stack malloc failed");
    }
    m_stackCapacity = capacity;
}

void setStackBase(const void* base) {
    recordedStackBase = base;
}

namespace {

// Zeroes kBytes of the dead stack right below the function it is inlined into. Not instrumented:
// the sanitizer's frame layout would leave the top of that frame, right below its caller, unwiped.
template <std::size_t kBytes> [[gnu::always_inline]] [[gnu::no_sanitize_address]] inline void wipeDeadStack() {
    // 16-byte stores, which every x86-64 processor has.
    using Wide = std::uint64_t __attribute__((vector_size(16), may_alias));
    constexpr std::size_t kBlock = 256;
    static_assert(kBytes % kBlock == 0);
    alignas(64) unsigned char area[kBytes];
    // Cleared in blocks of sixteen wide stores rather than a word at a time. The barrier after
    // each block keeps the compiler from dropping stores that nothing reads afterwards, and from
    // turning the loop into a string store (slower to start at this size).
    for (std::size_t at = 0; at < sizeof area; at += kBlock) {
        auto* const block = reinterpret_cast<Wide*>(area + at);
#pragma GCC unroll 16
        for (std::size_t word = 0; word < kBlock / sizeof(Wide); ++word) {
            block[word] = Wide{};
        }
        asm volatile("" : : "r"(area) : "memory");
    }
}

// The collector's own wipe, before a frame of its own is laid down and scanned: the root
// marking's frame below collect, and the stack scan's (its spilled registers and padding) below
// markRoots. The scan reads from that frame upwards only, so nothing deeper than those frames,
// a few hundred bytes even in a sanitizer build, is ever read; the full 32 KiB of clearDeadStack
// cost each collection some 4,000 instructions more.
[[gnu::noinline]] [[gnu::no_sanitize_address]] void clearCollectorFrames() {
    wipeDeadStack<4096>();
}

} // namespace

[[gnu::noinline]] [[gnu::no_sanitize_address]] void clearDeadStack() {
    wipeDeadStack<4096 * sizeof(std::uintptr_t)>();
}

void recordStackBase() {
    pthread_attr_t attributes;
    void* address = nullptr;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        pthread_attr_getstack(&attributes, &address, &size);
        pthread_attr_destroy(&attributes);
    }
    if (address == nullptr || size < kWordSize) {
        // Without the thread's bounds, the caller's frame is the best known upper end.
        log("recordStackBase: stack bounds unknown");
        recordedStackBase = __builtin_frame_address(0);
        return;
    }
    // The last word inside the stack: the scan includes its upper end.
    recordedStackBase = static_cast<const char*>(address) + size - kWordSize;
}

const void* stackBase() {
    if (recordedStackBase == nullptr) {
        recordStackBase();
    }
    return recordedStackBase;
}

namespace {
// -1 until TARNWICK_GC_PROVE_ALL is read, then 0 (off) or 1 (on); setProveEveryCollection
// overrides it.
int proveEveryCollectionMode = -1;
} // namespace

bool proveEveryCollection() {
    if (proveEveryCollectionMode < 0) {
        const char* value = std::getenv("TARNWICK_GC_PROVE_ALL");
        proveEveryCollectionMode = value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0 ? 1 : 0;
    }
    return proveEveryCollectionMode == 1;
}

void setProveEveryCollection(const bool on) {
    proveEveryCollectionMode = on ? 1 : 0;
}

bool detail::readGcStress() {
    const char* value = std::getenv("TARNWICK_GC_STRESS");
    detail::gcStressMode = value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0 ? 1 : 0;
    return detail::gcStressMode == 1;
}

void setGcStress(const bool on) {
    detail::gcStressMode = on ? 1 : 0;
    VirtualMemoryManager::stressModeChanged();
}

void Collector::mark(Object* object) {
    if (object == nullptr || !isConstructed(object) || object->mark == m_collectionMark) {
        return;
    }
    if (!m_collecting) {
        loadRefLayouts();
        m_visited.clear();
        // Its mark would read as one of the snapshot's marking.
        m_snapshotValid = false;
    }
    markUnmarked(object);
}

// Depth first, as the handset marked, with one difference in bookkeeping: an object is kept on
// the mark stack only while some of its references may still need a descent of their own.
// Before descending into a child, the rest of the current object's fields are looked over: the
// objects without references among them are marked at once (marking them later would not change
// anything else), and when no field is left that could need a descent, the object is not pushed.
// The depth counts every descent all the same, so the message comes at the same point.
//
// Only the roots can name an object whose construction has not begun (the stack scan and the
// newest object): no field or element holds one before its constructor ran.
void Collector::traverse(Object* const object, const RefLayout* layout, Object** const* const roots,
                         const jint count) {
    const std::uint8_t collectionMark = m_collectionMark;
    // Counted in a local, added when marking ends: the member would be stored at every mark.
    // The offset into the span is an addition (wrapping), one instruction that keeps the address;
    // the compiler, left to see the negation, would turn it back into a copy and a subtraction.
    std::uintptr_t toOffset = 0 - m_countLow;
    asm("" : "+r"(toOffset));
    const std::uintptr_t countSpan = m_countSpan;
    const auto listed = [toOffset, countSpan](const Object* marked) {
        return static_cast<jint>(reinterpret_cast<std::uintptr_t>(marked) + toOffset < countSpan);
    };
    jint markedListed = 0;
    if (m_stackCapacity < kMarkStackSize) {
        growMarkStack(kMarkStackSize);
    }

    // The stack lives in the members; its top and the object being scanned stay in locals.
    Object** stackObjects = m_stackObjects;
    jint* stackNext = m_stackNext;
    jint top = 0;
    Object* current = object;
    jint next = 0;
    jint level = 0; // the depth of current: descents between it and object
    // Most of the objects marked hold no references (the strings of a table, say): one load
    // and compare each passes them over.
    const std::uint8_t* const holdsRefs = m_holdsRefs;
    // The layout of the class descended into last: along a chain of one class, the next
    // object's fields are read on a predicted branch instead of waiting for its layout to come
    // back from the table.
    // (No child has the freed id: it holds no references.)
    jshort lastId = object != nullptr ? object->classId : static_cast<jshort>(kFreedClassId);
    const RefLayout* lastLayout = layout;
    const auto layoutOfChild = [&](const Object* child) {
        if (__builtin_expect(child->classId == lastId, 1)) {
            return lastLayout;
        }
        lastId = child->classId;
        lastLayout = &m_layouts[static_cast<std::uint16_t>(lastId)];
        return lastLayout;
    };
    // The next of the roots that holds references and was not marked yet, marked and made
    // current; false when none is left. Each root is taken only once the marking from the one
    // before it has ended, in the order of the fields, as one call per root would take them:
    // markRoots' hundreds of statics share this frame instead of a call each.
    Object** const* root = roots;
    Object** const* const rootsEnd = roots + std::max(count, 0);
    const auto takeNextRoot = [&] {
        while (root != rootsEnd) {
            Object** const field = *root++;
            Object* const found = field != nullptr ? *field : nullptr;
            // A static is stored only once its object was constructed: its header is not asked
            // whether construction began.
            if (found == nullptr || found->mark == collectionMark) {
                continue;
            }
            found->mark = collectionMark;
            markedListed += listed(found);
            if (const RefLayout* const rootLayout = layoutOf(found)) {
                if (m_recordVisited) {
                    m_visited.push_back(found);
                }
                current = found;
                layout = rootLayout;
                next = 0;
                level = 0;
                return true;
            }
        }
        return false;
    };
    if (current == nullptr && !takeNextRoot()) {
        m_markedListed += markedListed;
        return;
    }
    if (object != nullptr && m_recordVisited) {
        m_visited.push_back(object);
    }
    for (;;) {
        Object* child = nullptr;
        const RefLayout* childLayout = nullptr;
        bool resume = false;
        if (layout->count == kArrayLayout) {
            // Read through Array: an array whose constructor is still allocating its storage
            // (collected as the newest object) has its length but no elements yet.
            const auto* array = static_cast<const Array*>(current);
            Object* const* elements = static_cast<Object* const*>(array->elements);
            const jint length = elements != nullptr ? array->length : 0;
            Object* const* cursor = elements + next;
            Object* const* const end = elements + std::max(length, next);
            while (cursor != end) {
                Object* element = *cursor++;
                if (element != nullptr && element->mark != collectionMark) {
                    element->mark = collectionMark;
                    markedListed += listed(element);
                    if (holdsRefs[static_cast<std::uint16_t>(element->classId)] != 0) {
                        child = element;
                        break;
                    }
                }
            }
            // Its layout out of the loop, which then keeps no copy of each element's id.
            if (child != nullptr) {
                childLayout = layoutOfChild(child);
            }
            next = static_cast<jint>(cursor - elements);
            resume = next < length;
        } else {
            const jint* offsets = layout->offsets;
            const jint count = layout->count;
            // Walked by pointer: one increment a field (next is never beyond count).
            const jint* offset = offsets + next;
            const jint* const offsetsEnd = offsets + count;
            while (offset != offsetsEnd) {
                Object* field = nullptr;
                std::memcpy(&field, reinterpret_cast<const char*>(current) + *offset++, sizeof field);
                if (field != nullptr && field->mark != collectionMark) {
                    field->mark = collectionMark;
                    markedListed += listed(field);
                    if (holdsRefs[static_cast<std::uint16_t>(field->classId)] != 0) {
                        child = field;
                        break;
                    }
                }
            }
            next = static_cast<jint>(offset - offsets);
            if (child != nullptr) {
                childLayout = layoutOfChild(child);
            }
            // Look over the rest before leaving: resume only at a field that may need a descent.
            for (; child != nullptr && next < count; ++next) {
                Object* field = nullptr;
                std::memcpy(&field, reinterpret_cast<const char*>(current) + offsets[next], sizeof field);
                if (field != nullptr && field->mark != collectionMark) {
                    if (holdsRefs[static_cast<std::uint16_t>(field->classId)] != 0) {
                        resume = true;
                        break;
                    }
                    field->mark = collectionMark;
                    markedListed += listed(field);
                }
            }
        }
        if (child != nullptr) {
            ++level;
            if (level == kMarkStackSize - 1 && !m_deepMarkReported) {
                // The handset's mark stack ended with this entry; ours grows on.
                m_deepMarkReported = true;
                log("%s", "");
                dumpStackTrace();
            }
            if (resume) {
                // Remember where to resume in the current object.
                if (top >= m_stackCapacity) {
                    growMarkStack(m_stackCapacity * 2);
                    stackObjects = m_stackObjects;
                    stackNext = m_stackNext;
                }
                stackObjects[top] = current;
                stackNext[2 * top] = next;
                stackNext[2 * top + 1] = level - 1;
                ++top;
            }
            if (m_recordVisited) {
                m_visited.push_back(child);
            }
            current = child;
            layout = childLayout;
            next = 0;
            continue;
        }
        if (top == 0) {
            if (takeNextRoot()) {
                continue;
            }
            break;
        }
        --top;
        current = stackObjects[top];
        next = stackNext[2 * top];
        level = stackNext[2 * top + 1];
        layout = layoutOf(current);
    }
    m_markedListed += markedListed;
}

// Reads every 8-byte aligned word between from and to. Stack memory holds redzones and dead
// frames that the address sanitizer would report, so this one function is not instrumented.
[[gnu::no_sanitize_address]] [[gnu::noinline]] void Collector::scanStack(const void* from, const void* to) {
    // Inside a collection the scan was prepared as it began; a direct call prepares it here.
    if (!m_scanReady) {
        prepareScan();
    }
    auto low = reinterpret_cast<std::uintptr_t>(from);
    auto high = reinterpret_cast<std::uintptr_t>(to);
    if (low > high) {
        std::swap(low, high);
    }
    // Rounded up, low may pass high (nothing to read) or wrap to 0 (nothing that high either).
    const std::uintptr_t first = (low + kWordSize - 1) & ~(kWordSize - 1);
    const std::size_t words = first != 0 && first <= high ? (high - first) / kWordSize + 1 : 0;
    const auto* const stack = reinterpret_cast<const std::uintptr_t*>(first);
    const auto markFound = [this](Object* object) {
        if (m_youngScan) {
            reachYoung(object, true);
#if TARNWICK_CHECKED
        } else if (m_checkScan) {
            checkReach(object, true);
#endif
        } else if (m_collecting) {
            markRoot(object);
        } else {
            mark(object);
        }
    };
    if (m_scanHeap == nullptr) {
        for (std::size_t i = 0; i < words; ++i) {
            if (Object* object = m_index.find(stack[i], m_views)) {
                markFound(object);
            }
        }
        return;
    }
    // Most words are no address in the object heap: one subtraction and compare each, with the
    // heap's bounds in registers, sends them on.
    // The loop is a pointer walk whose one taken branch is its back edge: the words in the heap
    // are left to a block out of line.
    // The offset into the heap is an addition, kept from being turned back into a subtraction
    // (a copy more per word).
    std::uintptr_t toOffset = 0 - reinterpret_cast<std::uintptr_t>(m_scanHeap->base());
    asm("" : "+r"(toOffset));
    const auto heapSize = static_cast<std::uintptr_t>(m_scanHeap->size());
    const std::uintptr_t* const end = stack + words;
    for (const std::uintptr_t* cursor = stack; cursor != end; ++cursor) {
        const std::uintptr_t word = *cursor;
        if (__builtin_expect(word + toOffset < heapSize, 0)) {
            if (Object* object = findInHeap(*m_scanHeap, word, m_views)) {
                markFound(object);
            }
        }
    }
}

void Collector::markRoots(const jint flags) {
    Application* application = m_manager.application;
    if (StaticClass* block = staticBlockOf(m_manager)) {
        // Every static in one marking: the collection's number, the span counted and the count
        // stay in its registers across the hundreds of them.
        const jint rootCount = std::clamp(block->rootCount, 0, kStaticRootCapacity);
        traverse(nullptr, nullptr, block->rootTable, rootCount);
    }
    if (application != nullptr) {
        markRoot(application->m_midlet);
        markRoot(application->currentDisplayable);
        markRoot(application->screenImage);
        markRoot(application->m_screenGraphics);
        markRoot(application->decodingBuffer);
        // An exception no handler caught yet is still read by whoever checks it next.
        markRoot(application->pendingException);
    }
    const jint markedByExactRoots = m_markedListed;
    clearCollectorFrames();
    scanNativeStack(m_manager);
    if ((flags & kGcKeepNewest) != 0 && m_manager.count > 0) {
        markRoot(m_manager.objects[m_manager.count - 1]);
    }
    m_markedByStack = m_markedListed - markedByExactRoots;
}

// One pass over the list keeps the survivors in their order, reading only their headers, and
// releases at once the dead whose freeing calls no release slot (most of them: arrays and
// objects without release work), whose memory then goes back in one batch, listing the others; then those are released and freed (the last
// listed first). The list is whole again before any release slot runs, so one that allocates
// appends to it as usual.
void Collector::sweep(const bool freeAll) {
    const std::uint8_t collectionMark = m_collectionMark;
    ObjectManager& manager = m_manager;
    Object** const objects = manager.objects;
    const jint count = manager.count;
    // The heaps merge what the sweep frees in one pass over each when it ends.
    Application* application = manager.application;
    const VirtualMemoryManager::BulkFree objectFrees(application != nullptr ? application->objectHeap
                                                                            : nullptr);
    const VirtualMemoryManager::BulkFree bufferFrees(application != nullptr ? application->secondaryHeap
                                                                            : nullptr);
    const Application* running = Application::getInstance();
    ObjectFreer freer(application, running != nullptr ? running->secondaryHeap : nullptr);
    m_dead.clear();
    jint kept = 0;
    m_released.clear();
    // At most every listed object dies: room for them once, not by doubling.
    m_released.reserve(static_cast<std::size_t>(count));
    if (freeAll) {
        m_dead.assign(objects, objects + count);
    } else {
        VirtualMemoryManager::DeferredFrees deferredFrees(application != nullptr ? application->objectHeap
                                                                                 : nullptr);
        const VirtualMemoryManager::DeferredFrees::Run frees = deferredFrees.run();
        // The type of the dead object the general way freed last, when the stretch can take it.
        const void* runType = nullptr;
        bool runIsArray = false;
        jint marked = 0;
        // Most collections find every listed object reached: the list and the heaps stay as
        // they are, and only the frees' bookkeeping above and below runs. The others mostly find
        // the dead among the newest: the survivors before the first dead stay where they are,
        // found by reading their headers alone.
        if (m_countSpan != 0 && m_markedListed == count) {
            kept = count;
        } else {
            kept = static_cast<jint>(keptPrefixEnd(firstUnmarked(objects, count, collectionMark), objects + count,
                                                   collectionMark) -
                                     objects);
        }
        for (jint i = kept; i < count; ++i) {
            if (runType != nullptr) {
                // What the stretch took and did not keep, it marked.
                const Stretch stretch =
                    runIsArray ? sweepStretch<true>(objects + i, objects + count, objects + kept,
                                                    collectionMark, runType, frees)
                               : sweepStretch<false>(objects + i, objects + count, objects + kept,
                                                     collectionMark, runType, frees);
                const auto taken = static_cast<jint>(stretch.next - (objects + i));
                const auto survivors = static_cast<jint>(stretch.kept - (objects + kept));
                marked += taken - survivors;
                i += taken;
                kept += survivors;
                if (i == count) {
                    break;
                }
            }
            Object* object = objects[i];
            // Cleared as the stretch clears: a survivor goes back at kept, never above i.
            objects[i] = nullptr;
            const void* vtable = vtableOf(object);
            if (keptBySweep(object, vtable, collectionMark)) {
                objects[kept++] = object;
            } else if (freer.releaseWithoutSlot(object, vtable)) {
                // Most go back to the object heap at once (only marked, for its merge at the
                // end); the others in one batch after the pass.
                if (deferredFrees.add(object)) {
                    // Its type may start a stretch (not where nothing is marked: stress mode).
                    const ReleaseWork work = freer.workOf(vtable);
                    runIsArray = work == ReleaseWork::kArrayStorage;
                    runType = runIsArray || work == ReleaseWork::kNone ? vtable : nullptr;
                } else {
                    m_released.push_back(object);
                }
            } else {
                m_dead.push_back(object);
            }
        }
        deferredFrees.countMarked(marked);
    }
    const std::uint64_t freedAtOnce = static_cast<std::uint64_t>(count - kept) - m_dead.size();
    freer.freeMemoryOf(m_released);
    m_released.clear();
    // The pass above cleared every entry it read; freeing everything read none.
    if (freeAll) {
        std::fill(objects, objects + count, nullptr);
    }
    manager.count = kept;
    for (auto dead = m_dead.rbegin(); dead != m_dead.rend(); ++dead) {
        freer.free(*dead);
    }
    m_stats.objectsFreed += freedAtOnce + m_dead.size();
    // What release slots made is listed after the survivors.
    m_stats.objectsMade += static_cast<std::uint64_t>(manager.count - kept);
    // Every survivor marked and counted (none outside the object heap, none unconstructed), the
    // stack first to none of them, no release slot run and nothing listed by one.
    m_keptWhatExactRootsReach = !freeAll && m_countSpan != 0 && m_markedListed == kept && m_markedByStack == 0 &&
                                m_dead.empty() && manager.count == kept;
    m_stands = m_keptWhatExactRootsReach && (application == nullptr || application->pendingException == nullptr);
    m_dead.clear();
}

void Collector::collect(const jint flags) {
    // A release slot that allocates must not start a collection inside this one.
    if (m_collecting) {
        return;
    }
    m_collecting = true;
    detail::activeCollections = detail::activeCollections + 1;
    m_deepMarkReported = false;
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t listedSinceLast = listedSince(m_listedAfterSweep);
    m_stats.objectsMade += listedSinceLast;
    const bool settled = !volatileRootsMoved() && listedSinceLast <= static_cast<std::uint64_t>(kMostYoung / 2);
    m_settledCollections = settled ? m_settledCollections + 1 : 0;
    Application* application = m_manager.application;
    if (application != nullptr) {
        application->pushName("ObjectManager::gc()");
    }
    // Freeing everything needs no marks: every listed object goes, permanent ones too.
    const bool freeAll = (flags & kGcFreeAll) != 0;
    bool marked = false;
    if (!freeAll) {
        loadRefLayouts();
        if (collectYoung(flags)) {
            ++m_stats.graphsStood;
#if TARNWICK_CHECKED
            // Every kProofCheckInterval-th proof, or each one when asked: beside nearly every
            // collection of a stressed run the comparison would make it several times slower.
            if (++m_proofsUnchecked >= kProofCheckInterval || proveEveryCollection()) {
                m_proofsUnchecked = 0;
                // From a frame as clean as the full marking's: no address the proof left behind.
                clearCollectorFrames();
                checkProofAgainstFullMarking(flags);
            }
#endif
        } else {
            prepare();
            // The index was built just below this frame, where the root marking runs next.
            clearCollectorFrames();
            m_visited.clear();
            // The pause changes below only when this collection's proof failed.
            m_recordVisited = proveEveryCollection() ||
                              (m_settledCollections >= kSettledCollections &&
                               (m_snapshotValid || m_snapshotPause <= m_snapshotWait));
            markRoots(flags);
            m_recordVisited = false;
            marked = true;
        }
    }
    m_scanReady = false;
    sweep(freeAll);
    if (marked) {
        if (proveEveryCollection()) {
            m_snapshotPause = 0;
        } else if (m_snapshotValid) {
            m_snapshotPause = m_snapshotUses >= kSnapshotPayback
                                  ? m_snapshotPause >> std::min(m_snapshotUses / kSnapshotPayback, 31)
                                  : std::min(2 * m_snapshotPause + 1, kLongestSnapshotPause);
        }
        m_snapshotValid = false;
        m_snapshotUses = 0;
        if (m_keptWhatExactRootsReach && !m_deepMarkReported &&
            (m_settledCollections >= kSettledCollections || proveEveryCollection())) {
            if (m_snapshotPause > m_snapshotWait && !proveEveryCollection()) {
                ++m_snapshotWait;
            } else if (!m_visited.empty()) {
                m_snapshotWait = 0;
                takeSnapshot();
            }
        }
    } else if (freeAll) {
        m_snapshotValid = false;
    } else {
        ++m_snapshotUses;
    }
    m_listedAfterSweep = m_manager.count;
    ++m_stats.collections;
    m_stats.nanoseconds += static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count());
    if (application != nullptr) {
        application->popName();
    }
    detail::activeCollections = detail::activeCollections - 1;
    m_collecting = false;
}

ReleaseWork releaseWorkOf(const void* vtable) {
    using namespace detail;
    std::size_t slot = releaseWorkSlotOf(vtable);
    for (std::size_t probe = 0; probe < kReleaseWorkProbes; ++probe, slot = (slot + 1) % kReleaseWorkSlots) {
        const ReleaseWorkEntry& entry = releaseWorkTable[slot];
        if (entry.vtable == vtable) {
            return entry.work;
        }
        if (entry.vtable == nullptr) {
            break;
        }
    }
    return ReleaseWork::kUnknown;
}

ObjectManager::ObjectManager() = default;

ObjectManager::~ObjectManager() {
    delete m_collector;
}

Collector& ObjectManager::collector() {
    if (m_collector == nullptr) {
        m_collector = new Collector(*this);
    }
    return *m_collector;
}

void ObjectManager::gc(const jint flags) {
    NoAllocationScope::check("a collection");
    collector().collect(flags);
}

void ObjectManager::mark(Object* object) {
    collector().mark(object);
}

void ObjectManager::scanStack(const void* from, const void* to) {
    collector().scanStack(from, to);
}

bool ObjectManager::lastCollectionStands() const {
    return m_collector != nullptr && m_collector->lastCollectionStands();
}

CollectionStats ObjectManager::collectionStats() const {
    if (m_collector == nullptr) {
        return {.objectsMade = static_cast<std::uint64_t>(count)};
    }
    return m_collector->stats();
}

} // namespace runtime
