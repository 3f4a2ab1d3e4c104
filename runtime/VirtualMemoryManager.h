// A fixed-size heap cut into fragments: best-fit allocation (the smallest fitting fragment, the
// lowest address among equal sizes), merging on free, and (in a relocatable heap) compaction that
// moves buffers and rewrites the one owner slot each buffer has.
//
// Two of these exist per run, created by Application::init: the object heap (objects, never
// moved) and the secondary heap (array storage and character buffers, relocatable).
//
// Fragments tile the region. A free fragment starts with its size (> 0); a used one with its
// negated size and a 32-bit tag (set on listed objects, so that the collector's stack scan can
// tell them from other data), followed in a relocatable heap by the owner slot (the address of
// the one field that holds the buffer's data address). Data is 8-aligned. A used fragment
// without an owner is pinned: compaction never moves it.
//
// The answers are those of a free list kept in address order and walked for every request; the
// structures that find them are faster: bitmaps of fragment starts and free-fragment starts find
// a fragment's neighbours, an index by (size, address), each size's free fragments in address
// order, finds the best fit, the fragment the last request was cut from is tried first, and a
// bulk free (the collector's sweep) merges all its frees in one address-ordered pass.
//
// Stress mode (gcStress) makes stale element pointers fail at once instead of by luck: every
// allocation collects first, a relocatable heap then slides every movable buffer to one end of
// the stretch between pinned fragments (the other end the next time, so each buffer moves), and
// every byte a free or a move leaves behind in either heap is overwritten with kPoison. Normal
// mode places buffers exactly as described above.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "runtime/Collector.h"
#include "runtime/FragmentBitmap.h"
#include "runtime/FreeFragmentIndex.h"
#include "runtime/HeapBlock.h"
#include "runtime/JavaTypes.h"

namespace runtime {

// 64-bit sizes: the handset had 5 MiB and 8 MiB with 32-bit pointers and 8-byte object headers.
// The two make 26 MiB; 192 KiB of it moved from the secondary heap to the object heap with the
// small arrays' storage (a whole season or match then peaks about 0.15 MB higher in the object
// heap and 0.25 MB lower in the secondary heap), so each keeps the headroom it had.
inline constexpr jint kHeapCapacityMoved = 192 * 1024;
inline constexpr jint kObjectHeapSize = 10 * 1024 * 1024 + kHeapCapacityMoved;
inline constexpr jint kSecondaryHeapSize = 16 * 1024 * 1024 - kHeapCapacityMoved;

class VirtualMemoryManager {
public:
    // Runs a collection with the given flags when no fragment fits (set by the Application).
    using CollectHook = std::function<void(jint flags)>;

    // Sizes are multiples of this, and data addresses are aligned to it.
    static constexpr jint kAlignment = 8;
    // Used-fragment header: the size word (object heap), plus the owner slot (relocatable heap).
    static constexpr jint kPlainHeaderSize = 8;
    static constexpr jint kRelocatableHeaderSize = 16;
    // No fragment is smaller (the free-fragment header of the handset held two links as well).
    static constexpr jint kMinFragmentSize = 24;
    // A fragment with at most header size + this many bytes to spare is handed out whole.
    static constexpr jint kTakeWholeSlack = 32;
    // Each compaction strategy gives up after this many passes.
    static constexpr jint kMaxCompactionPasses = 20;
    // Where each bitmap's word lies in the group of words the three share for the same units.
    static constexpr std::size_t kStartsSlot = 0;
    static constexpr std::size_t kFreeStartsSlot = 1;
    static constexpr std::size_t kPendingSlot = 2;
    // Groups of zero words before the bitmaps' first group and after their last.
    static constexpr std::size_t kPaddingGroups = 1;
    // What stress mode writes over freed and vacated bytes: no test data is made of it.
    static constexpr unsigned char kPoison = 0xDB;
    // The object heap's tag of a listed object: the header word after the size, kTagBack bytes
    // before the data.
    static constexpr std::uint32_t kObjectTag = 0x4F626A21;
    static constexpr jint kTagBack = 4;

    // A fragment as the tests and the benchmark see it.
    struct FragmentInfo {
        jint offset; // from the heap's base
        jint size;   // total bytes, header included
        bool used;
        void** ownerSlot; // relocatable heap, used fragments only
    };

    VirtualMemoryManager();
    VirtualMemoryManager(const VirtualMemoryManager&) = delete;
    VirtualMemoryManager& operator=(const VirtualMemoryManager&) = delete;
    ~VirtualMemoryManager();

    // Stress mode was switched: every heap's cut room is worked out again (none is left while
    // it is on, so that every request takes the long way, which collects).
    static void stressModeChanged();

    // Obtains the region and makes it one free fragment; false when the region cannot be had.
    bool init(jint size, bool relocatable);
    // Data address of a new used fragment of at least n bytes, 8-aligned, or null.
    void* allocate(const jint n) {
        void* data = tryCut(n);
        return data != nullptr ? data : allocateSlowly(n);
    }
    // The common case of allocate alone: the data address of a fragment cut from the split
    // fragment, or null when the request needs the long way (which allocate then takes).
    void* tryCut(const jint n) { return m_relocatable ? tryCutWith<true>(n) : tryCutWith<false>(n); }
    // tryCut for the heap's kind, which fixes the header's size: with a constant request the
    // arithmetic folds away.
    template <bool kRelocatable>
    [[gnu::always_inline]] void* tryCutWith(const jint n, const std::uint32_t tag = 0) {
        constexpr jint headerSize = kRelocatable ? kRelocatableHeaderSize : kPlainHeaderSize;
        // Most requests are cut from the fragment the last one was cut from: nothing in the
        // index fits them better, and enough of it is left to stay split. m_cutLimit folds the
        // rest of what allows a cut into one bound: the end of what may be cut (the split
        // fragment less what must stay of it), null while a bulk free is pending or in stress
        // mode. Only the split's start, the new header and the next fragment's start bit
        // are written; the bitmaps' summaries, the free-fragment bitmap, the counts and the used
        // bytes learn of the cuts when something asks them (materializeCuts). The size is worked
        // out in 64 bits, so a negative request reads as too large.
        constexpr std::uint64_t kRound = kAlignment - 1;
        const std::uint64_t need = std::max<std::uint64_t>(
            ((std::uint64_t{static_cast<std::uint32_t>(n)} + kRound) & ~kRound) + headerSize,
            kMinFragmentSize);
        char* const fragment = m_split;
        if (reinterpret_cast<std::uintptr_t>(fragment) + need >= reinterpret_cast<std::uintptr_t>(m_cutLimit) ||
            static_cast<jint>(need) <= m_splitBound) {
            return nullptr;
        }
        const auto bytes = static_cast<jint>(need);
        // The heap's fields first, the header last: a store through the fragment's bytes could
        // alias any of them.
        char* const rest = fragment + bytes;
        m_split = rest;
        if (kRelocatable) {
            // Only a relocatable heap records owners, which look for the last cut.
            m_lastCut = fragment;
        }
        ++m_cutsSince;
        m_starts.setBitOnly(unitOf(rest));
        // The size word and the tag.
        const std::uint64_t header = std::uint64_t{tag} << 32 | static_cast<std::uint32_t>(-bytes);
        std::memcpy(fragment, &header, sizeof header);
        if (kRelocatable) {
            void* const noOwner = nullptr;
            std::memcpy(fragment + kPlainHeaderSize, &noOwner, sizeof noOwner);
        }
        return fragment + headerSize;
    }
    // Frees the fragment whose data is at pointer: 0 when pointer is outside this heap. A pointer
    // inside the heap that is not the data of a used fragment is logged and left alone (still 1,
    // so callers never hand it to the system allocator).
    jint free(void* pointer) {
        if (!contains(pointer)) {
            return 0;
        }
        if (m_bulkDepth <= 0) {
            return freeInside(pointer);
        }
        // A sweep's frees of used fragments only mark them for the merge at its end: inline.
        // Everything else (a fragment not known as used, stress mode's poison) goes the long way.
        return deferFree(pointer) ? 1 : freeSlowly(pointer);
    }
    // free's common case alone, for the sweep: inside a bulk free (outside stress mode), marks
    // the used fragment whose data is at pointer for the merge at the bulk free's end and
    // returns true. Anything else (a pointer outside this heap or not the data of a used
    // fragment, no bulk free) is left alone: false, and free takes it the long way.
    [[gnu::always_inline]] bool deferFree(const void* pointer) {
        if (m_bulkDepth <= 0 || detail::gcStressMode != 0) {
            return false;
        }
        if (m_cutFrom != m_split) {
            materializeCuts();
        }
        // Below the base or its first header, the offset wraps and reads as outside.
        const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(pointer) -
                                      reinterpret_cast<std::uintptr_t>(m_base) -
                                      static_cast<std::uintptr_t>(m_headerSize);
        if (offset >= static_cast<std::uintptr_t>(m_heapSize) || offset % kAlignment != 0) {
            return false;
        }
        const auto unit = static_cast<std::uint32_t>(offset / kAlignment);
        if (!m_starts.test(unit) || m_freeStarts.test(unit) || m_pending.test(unit)) {
            return false;
        }
        m_lastCut = nullptr;
        m_pending.set(unit);
        ++m_pendingCount;
        m_cutLimit = nullptr;
        return true;
    }
    // deferFree for a sweep's many frees, with the heap's fields read once. Made inside a bulk
    // free (it does nothing otherwise, or in stress mode); while it lives the heap must not
    // allocate. Each add marks its fragment at once, so a free the long way in between sees it;
    // the pending count takes the adds in when it ends.
    class DeferredFrees {
    public:
        explicit DeferredFrees(VirtualMemoryManager* heap) {
            if (heap == nullptr || heap->m_base == nullptr || heap->m_bulkDepth <= 0 || gcStress()) {
                return;
            }
            heap->materializeCuts();
            m_heap = heap;
            m_low = reinterpret_cast<std::uintptr_t>(heap->m_base) +
                    static_cast<std::uintptr_t>(heap->m_headerSize);
            m_extent = static_cast<std::uintptr_t>(heap->m_heapSize);
            m_bits = heap->m_starts.rawBits() - kStartsSlot;
            // Nothing is cut while frees are pending, and the last cut's owner is no longer
            // known without a check.
            heap->m_cutLimit = nullptr;
            heap->m_lastCut = nullptr;
        }
        ~DeferredFrees() {
            if (m_heap == nullptr) {
                return;
            }
            m_heap->m_pendingCount += m_marked;
            if (m_heap->m_pendingCount == 0) {
                m_heap->refreshCutRoom();
            }
        }
        DeferredFrees(const DeferredFrees&) = delete;
        DeferredFrees& operator=(const DeferredFrees&) = delete;

        // deferFree(pointer): true when it was marked, false when free must take it. (Without a
        // heap the extent is 0, and every pointer reads as outside.)
        [[gnu::always_inline]] bool add(const void* pointer) {
            if (!run().add(pointer)) {
                return false;
            }
            ++m_marked;
            return true;
        }

        // add's marking, also for a loop over many pointers that copies the bounds and words into
        // its own registers (its stores could alias this object's fields); such a loop counts its
        // marks and hands them to countMarked.
        struct Run {
            std::uintptr_t low;
            std::uintptr_t extent;
            std::uint64_t* bits;
            FragmentBitmap* pendingBits;
            // True when the used fragment at pointer was marked; false when add must take it.
            [[gnu::always_inline]] bool add(const void* pointer) const {
                const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(pointer) - low;
                if (offset >= extent || offset % kAlignment != 0) {
                    return false;
                }
                const auto unit = static_cast<std::uint32_t>(offset / kAlignment);
                std::uint64_t* const words =
                    bits + std::size_t{unit / FragmentBitmap::kWordBits} * FragmentBitmap::kStride;
                const std::uint64_t bit = std::uint64_t{1} << (unit % FragmentBitmap::kWordBits);
                const std::uint64_t pending = words[kPendingSlot];
                if ((words[kStartsSlot] & ~(words[kFreeStartsSlot] | pending) & bit) == 0) {
                    return false;
                }
                words[kPendingSlot] = pending | bit;
                if (pending == 0) {
                    // The first bit of a word: the bitmap's summaries learn of the word too (out
                    // of line, so that the caller's loop saves no registers for it).
                    noteFirstBit(pendingBits, unit);
                }
                return true;
            }
            [[gnu::noinline]] static void noteFirstBit(FragmentBitmap* const pendingBits,
                                                       const std::uint32_t unit) {
                pendingBits->noteFirstBit(unit);
            }
        };
        // What Run::add does for each of many objects taken in address order (the sweep's dead
        // objects of a stretch), with the pending bits of one bitmap word gathered in a register
        // while the objects fall in that word (a word covers 512 bytes of the object heap, some
        // twenty small objects): one load and one store of the bitmap per word, not per object.
        // Written back when the objects move on to another word, and by flush, which the caller
        // calls before anything else reads the bitmap.
        class WordBatch {
        public:
            explicit WordBatch(const Run& run) : m_run(run) {}
            WordBatch(const WordBatch&) = delete;
            WordBatch& operator=(const WordBatch&) = delete;

            // True when the used fragment at pointer was taken (Run::add's answer). Within the
            // word loaded last, a take is a subtraction, a rotation and a bit test: rotated, an
            // offset off the 8-byte grid or beyond the word reads as 64 or more and goes to load.
            [[gnu::always_inline]] bool add(const void* pointer) {
                std::uint64_t unit =
                    std::rotr(std::uint64_t{reinterpret_cast<std::uintptr_t>(pointer) - m_wordLow}, 3);
                if (__builtin_expect(unit >= FragmentBitmap::kWordBits, 0)) {
                    if (!load(pointer)) {
                        return false;
                    }
                    unit = (reinterpret_cast<std::uintptr_t>(pointer) - m_wordLow) / kAlignment;
                }
                if (((m_takeable >> unit) & 1) == 0) {
                    return false;
                }
                m_takeable ^= std::uint64_t{1} << unit;
                return true;
            }

            // Writes the bits taken from the word loaded last into the bitmap.
            void flush() {
                const std::uint64_t taken = m_loaded & ~m_takeable;
                if (taken == 0) {
                    return;
                }
                const std::uint64_t pending = m_words[kPendingSlot];
                m_words[kPendingSlot] = pending | taken;
                if (pending == 0) {
                    m_run.pendingBits->noteFirstBit(m_index * FragmentBitmap::kWordBits);
                }
                m_loaded = m_takeable;
            }

        private:
            // Flushes the word loaded last and loads the one pointer falls in: false (nothing
            // loaded) when pointer is outside the heap or off its grid.
            [[gnu::always_inline]] bool load(const void* pointer) {
                flush();
                const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(pointer) - m_run.low;
                if (offset >= m_run.extent || offset % kAlignment != 0) {
                    return false;
                }
                const auto index = static_cast<std::uint32_t>(offset / kAlignment / FragmentBitmap::kWordBits);
                m_index = index;
                m_wordLow = m_run.low + std::uintptr_t{index} * FragmentBitmap::kWordBits * kAlignment;
                m_words = m_run.bits + std::size_t{index} * FragmentBitmap::kStride;
                // Used fragment starts not pending yet.
                m_takeable = m_words[kStartsSlot] & ~(m_words[kFreeStartsSlot] | m_words[kPendingSlot]);
                m_loaded = m_takeable;
                return true;
            }

            const Run m_run;
            // The heap address of the loaded word's first unit; 0 before the first load, so that
            // every object address reads as beyond it.
            std::uintptr_t m_wordLow = 0;
            std::uint32_t m_index = FragmentBitmap::kNone;
            std::uint64_t* m_words = nullptr;
            // The loaded word's takeable bits as loaded, and those not taken since.
            std::uint64_t m_loaded = 0;
            std::uint64_t m_takeable = 0;
        };
        Run run() const {
            return {m_low, m_extent, m_bits, m_heap != nullptr ? &m_heap->m_pending : nullptr};
        }
        void countMarked(const jint marked) { m_marked += marked; }

    private:
        VirtualMemoryManager* m_heap = nullptr;
        std::uintptr_t m_low = 0;
        std::uintptr_t m_extent = 0;
        // The three bitmaps' shared words: one pointer for the three keeps the sweep's loop in
        // registers.
        std::uint64_t* m_bits = nullptr;
        jint m_marked = 0;
    };

    // free for each of count pointers. Those outside this heap are left alone and moved to the
    // front of the array; returns their number.
    std::size_t freeEach(void** pointers, std::size_t count);
    // Records ownerSlot as the one field that holds the data address of the buffer at pointer.
    void setFragmentRelocPointer(void* pointer, void** ownerSlot) {
        // Owners are recorded right after allocation: the buffer just handed out needs no check.
        if (m_lastCut != nullptr && static_cast<char*>(pointer) == m_lastCut + m_headerSize &&
            m_relocatable) {
            std::memcpy(m_lastCut + kPlainHeaderSize, &ownerSlot, sizeof ownerSlot);
            return;
        }
        setOwnerChecked(pointer, ownerSlot);
    }
    // Grows the used fragment whose data is at pointer, where it lies, to hold n bytes: only when
    // the split fragment follows it and keeps what a cut must leave of it (so never in stress
    // mode or while frees are pending). True when it holds n bytes now; its bytes stay, the added
    // ones are not zeroed, and its owner is the one it had.
    bool growInPlace(void* pointer, jint n);
    // Gives the region back (to a later heap of the same size).
    void destroy();

    // Frees made between beginBulkFree and the matching endBulkFree (they nest) are merged into
    // the free fragments in one address-ordered pass at the end. The heap is then the one the
    // frees would have left one at a time, and an allocation in between first applies the frees
    // made so far. Used bytes and the fragment counts are brought up to date with them.
    void beginBulkFree();
    void endBulkFree();

    // beginBulkFree for the length of a scope (nothing for a null heap).
    class BulkFree {
    public:
        explicit BulkFree(VirtualMemoryManager* heap) : m_heap(heap) {
            if (m_heap != nullptr) {
                m_heap->beginBulkFree();
            }
        }
        ~BulkFree() {
            if (m_heap != nullptr) {
                m_heap->endBulkFree();
            }
        }
        BulkFree(const BulkFree&) = delete;
        BulkFree& operator=(const BulkFree&) = delete;

    private:
        VirtualMemoryManager* m_heap;
    };

    void setCollectHook(CollectHook hook);
    bool contains(const void* pointer) const {
        // Below the base the offset wraps and reads as outside; without a region the size is 0.
        return reinterpret_cast<std::uintptr_t>(pointer) - reinterpret_cast<std::uintptr_t>(m_base) <
               static_cast<std::uintptr_t>(m_heapSize);
    }

    // Marks the object heap's used fragment whose data is at data as a listed object (allocObject
    // does); every allocation starts a fragment unmarked.
    static void tagAsObject(void* data) {
        std::memcpy(static_cast<char*>(data) - kTagBack, &kObjectTag, sizeof kObjectTag);
    }
    // The collector's stack scan: the data address of the used fragment tagged as an object
    // whose data starts at pointer, or null; and of such a fragment whose data holds pointer at
    // most maxOffset bytes in, or null.
    void* objectAt(const void* pointer) const;
    void* objectHolding(const void* pointer, std::size_t maxOffset) const;

    // Inspection for tests, the benchmark and the collector.
    jint size() const { return m_heapSize; }
    jint used() const {
        materializeCuts();
        return m_heapUsed;
    }
    jint peak() const {
        materializeCuts();
        return m_peakUsed;
    }
    jint fragmentCount() const {
        materializeCuts();
        return m_fragmentCount;
    }
    jint freeFragmentCount() const { return m_freeCount; }
    jint headerSize() const { return m_headerSize; }
    bool isRelocatable() const { return m_relocatable; }
    const void* base() const { return m_base; }
    // The first free fragment (lowest address), or null.
    const void* head() const;
    // Times allocate() compacted: as a fallback, or (slides) at every allocation in stress mode.
    jint compactionCount() const { return m_compactions; }
    // Every fragment in address order.
    std::vector<FragmentInfo> fragments() const;
    // True when the fragments tile the region, no two free fragments touch, the bitmaps mark
    // exactly the fragment and free-fragment starts, the index finds every free fragment, no
    // bulk free is pending, and counts and used bytes agree; otherwise logs what is broken and
    // returns false.
    bool checkInvariants() const;

private:
    // Fragments are addressed as raw bytes; their header fields are read and written through
    // the accessors in VirtualMemoryManager.cpp. The bitmaps and the index count in 8-byte units.

    // allocate, free and setFragmentRelocPointer beyond their common cases.
    void* allocateSlowly(jint n);
    // allocateSlowly beyond its common case (a whole indexed fragment taken without a call).
    [[gnu::noinline]] void* allocateTheLongWay(jint n);
    // The common case of the long way: the best fit is an indexed fragment.
    // Its data address, or null when the request needs the rest of the long way.
    void* takeCachedBestFit(jint n);
    // Takes the indexed fragment found, the lowest of its size and the best fit, for need bytes.
    [[gnu::noinline]] void* takeIndexed(FreeFragmentIndex::Entry found, jint need);
    // The plain state, in which the index and the split fragment alone answer a request of n
    // bytes: nothing pending, every cut known to the bitmaps, no stress mode, n within the heap.
    bool isPlainFor(const jint n) const {
        return m_pendingCount == 0 && m_cutFrom == m_split &&
               static_cast<std::uint32_t>(n) <= static_cast<std::uint32_t>(m_heapSize) &&
               detail::gcStressMode == 0;
    }
    // The fragment size for n bytes in the plain state (n within the heap).
    jint plainNeed(const jint n) const {
        constexpr std::uint32_t kRound = kAlignment - 1;
        return std::max(static_cast<jint>((static_cast<std::uint32_t>(n) + kRound) & ~kRound) + m_headerSize,
                        kMinFragmentSize);
    }
    // Whether the split fragment is a better fit for need bytes than the indexed fragment found:
    // it fits and orders first by (size, address), compared as one key.
    bool splitFitsBetter(const jint need, const FreeFragmentIndex::Entry found) const {
        const jint splitSize = this->splitSize();
        // Without a split fragment its size is 0, below any need. (The unit is worked out in
        // integers: the split fragment may be null.)
        const auto splitUnit = static_cast<std::uint32_t>(
            (reinterpret_cast<std::uintptr_t>(m_split) - reinterpret_cast<std::uintptr_t>(m_base)) / kAlignment);
        return splitSize >= need &&
               FreeFragmentIndex::keyOf({static_cast<std::uint32_t>(splitSize) / kAlignment, splitUnit}) <
                   FreeFragmentIndex::keyOf(found);
    }
    // free outside a bulk free, for a pointer inside this heap.
    jint freeInside(void* pointer);
    // free beyond its common cases: for any pointer inside this heap.
    [[gnu::noinline]] jint freeSlowly(void* pointer);
    [[gnu::noinline]] jint releaseUsed(char* fragment, std::uint32_t after, std::uint32_t before);
    void setOwnerChecked(void* pointer, void** ownerSlot);
    // Fragment size for a request of n bytes, or -1 when n is negative or beyond any heap.
    jlong fragmentSizeFor(jint n) const;
    // Smallest free fragment of at least need bytes (the lowest address of equal ones), skipping
    // two.
    char* bestFit(jlong need, const char* skip1, const char* skip2);
    // Turns a free fragment into a used one of need bytes (or all of it); returns the bytes taken.
    jint take(char* fragment, jint need);
    // Makes the first need bytes of a free fragment a used fragment; returns the remainder,
    // whose header is left to the caller.
    char* splitOff(char* fragment, jint need);
    // Makes fragment a used one of size bytes without an owner.
    void markUsed(char* fragment, jint size);
    // Puts a used fragment back among the free ones, merged with its free neighbours. The start
    // of the fragment after it and of the one before it, when known (else kNone: looked up).
    void release(char* fragment, std::uint32_t after = FragmentBitmap::kNone,
                 std::uint32_t before = FragmentBitmap::kNone);
    // release's merge with the free fragment that follows: it leaves the index and the bitmaps;
    // returns where it ended. mergedSplit becomes true when it was the split fragment.
    char* absorbFollowing(char* following, bool& mergedSplit);
    // A bulk free: the fragment is marked, and merged later.
    void deferRelease(char* fragment);
    // Merges every fragment freed by the bulk free so far, in address order.
    void applyPendingFrees();
    // The first fragment start at or after unit that is neither free nor pending, or the end.
    std::uint32_t nextUsedStart(std::uint32_t unit) const;

    // The index: a free fragment enters it, or leaves it (or stops being the split fragment).
    void addFree(const char* fragment, jint size);
    void addFreeAt(std::uint32_t unit, jint size);
    // True when fragment was the split fragment.
    bool forgetFree(const char* fragment, jint size);
    // A merged free fragment: into the index, or (when it took in the split fragment) the new
    // split fragment.
    void settleFree(char* fragment, jint size, bool wasSplit);
    // Makes a new remainder the split fragment; the one before goes into the index.
    void keepSplit(char* fragment, jint size);
    void setSplit(char* fragment, jint size);
    void clearSplit();
    // Works out m_cutLimit again from the split fragment and the bulk free.
    void refreshCutRoom() const;
    // Marks the fragments cut from the split fragment since the bitmaps last knew it, and counts
    // them and their bytes.
    void materializeCuts() const;
    // The bound the split fragment is tried against: no indexed fragment ordered before it is
    // larger.
    jint splitBound() const;
    bool isIndexed(const FreeFragmentIndex::Entry& entry) const;
    // (size, address) order: best fit takes the smallest, the lowest address among equal sizes.
    bool fitsBetter(const char* fragment, const char* than) const;

    // Runs the collect hook (flags 9) unless it is already running.
    void collect();
    // In a relocatable heap with enough free bytes: a free fragment of need bytes made by
    // moving buffers, or null.
    char* compact(jint need);
    char* compactByFillingHole(jint need);
    char* compactBySliding(jint need);
    // Moves the used run [source, source + size) into the free fragment destination.
    bool move(char* source, char* destination, jint size);
    // Stress mode: slides every movable buffer to the low end of its stretch between pinned
    // fragments, or to the high end, in turn; each stretch's free bytes become one fragment.
    void slideEverything();
    // The stretch [start, stop) holds free fragments and the movable used ones listed in
    // m_slideRuns (m_slideBytes in all).
    void slideStretch(char* start, char* stop, bool upwards);
    // Stress mode: overwrites [from, to) with kPoison.
    static void poison(char* from, const char* to);
    bool runIsMovable(const char* start, const char* stop) const;
    bool isMovable(const char* fragment) const;
    void logAllocationFailure(jlong need) const;

    // A fragment's size word (negative when used); the split fragment's is held by the heap.
    jint sizeAt(const char* fragment) const;
    jint extentAt(const char* fragment) const;
    // The bytes from the fragment starting at unit to the next start (or the end).
    jint extentFromStarts(std::uint32_t unit) const;
    // The free fragment at or after fragment (null: from the start), or null.
    char* freeFragmentFrom(const char* fragment) const;
    char* usedFragmentOf(const void* pointer) const;
    std::uint32_t unitOf(const char* fragment) const {
        return static_cast<std::uint32_t>(static_cast<std::size_t>(fragment - m_base) / kAlignment);
    }
    char* fragmentAt(const std::uint32_t unit) const {
        return m_base + static_cast<std::size_t>(unit) * kAlignment;
    }
    const char* end() const { return m_base + m_heapSize; }
    jint splitSize() const { return static_cast<jint>(m_splitEnd - m_split); }

    char* m_base = nullptr;
    jint m_heapSize = 0;
    // Brought up to date with the bitmaps (materializeCuts), from the inspection functions too.
    mutable jint m_fragmentCount = 0;
    jint m_freeCount = 0;
    mutable jint m_heapUsed = 0;
    mutable jint m_peakUsed = 0;
    bool m_relocatable = false;
    jint m_headerSize = kPlainHeaderSize;
    // Brought up to date by materializeCuts, from the inspection functions too.
    mutable FragmentBitmap m_starts;     // every fragment
    mutable FragmentBitmap m_freeStarts; // free fragments (pending ones not yet)
    FragmentBitmap m_pending;            // freed by the bulk free, not yet merged
    // The heap's bytes and the three bitmaps' words.
    HeapBlock m_block;
    jint m_pendingCount = 0;
    jint m_bulkDepth = 0;
    FreeFragmentIndex m_index; // every free fragment but the split one
    // The free fragment the last request was cut from; a request above m_splitBound that it
    // holds is its best fit without asking the index.
    char* m_split = nullptr;
    char* m_splitEnd = nullptr; // its end (null with it)
    jint m_splitBound = 0;
    // The fragments cut from the split fragment since the bitmaps last knew it (their start bits
    // are set as they are cut, their words' summaries are not). Beside the split's fields: a cut
    // touches one line of the heap's.
    mutable jint m_cutsSince = 0;
    // Where the split fragment was when the bitmaps last knew it: the used fragments cut from it
    // since (up to m_split) are not in the bitmaps yet.
    mutable char* m_cutFrom = nullptr;
    // A request whose fragment ends below this is cut from the split fragment at once
    // (tryCutWith); null while no cut may be made that way. Brought up to date wherever the
    // split fragment, m_cutFrom or the pending frees change.
    mutable char* m_cutLimit = nullptr;
    // Every heap that exists, for stressModeChanged.
    VirtualMemoryManager* m_nextHeap = nullptr;
    static inline VirtualMemoryManager* s_heaps = nullptr;
    // In a relocatable heap, the fragment the last allocation handed out, while nothing has been
    // freed since: its owner can be recorded without checking the pointer.
    char* m_lastCut = nullptr;
    CollectHook m_collectHook;
    bool m_collecting = false;
    jint m_compactions = 0;
    // Stress mode: the next slide's direction, and the movable buffers of the stretch it is at
    // (the first m_slideCount entries) with their bytes.
    bool m_slideUpwards = false;
    std::vector<char*> m_slideRuns;
    std::size_t m_slideCount = 0;
    jint m_slideBytes = 0;
};

} // namespace runtime
