// The free fragments of a heap ordered by (size, address): a heap's best fit is the smallest
// entry at or above a size, which is the smallest fitting fragment with the lowest address among
// equal sizes.
//
// Sizes and addresses are in 8-byte units. Each size below kSmallSizes has a run of addresses in
// ascending order, with a bitmap of the sizes that have entries. A run lives in a vector from its
// head on: the lowest entry is at the head, so taking it moves the head, and an entry added below
// it takes the slot before the head when there is one. The slots before the head are given back
// only when the vector is full (which grows when that leaves it half full or more), so that
// taking the lowest entry never asks about them. An entry inside a run shifts the shorter
// side of it by one; in a short run, whose slots after its last entry read as above every
// address, a fixed window of slots moves instead, so that where the entry goes costs no branch.
// Larger sizes (a heap can hold only a few fragments that large) share one sorted array. Every
// entry is current: the heap removes each fragment from the index when it stops being free at that
// size.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/FragmentBitmap.h"

namespace runtime {

class FreeFragmentIndex {
public:
    // Sizes below this many units are kept per size.
    static constexpr std::uint32_t kSmallSizes = 4096;

    struct Entry {
        std::uint32_t size = 0;   // units
        std::uint32_t offset = 0; // units from the heap's base
    };
    static std::uint64_t keyOf(const Entry entry) { return std::uint64_t{entry.size} << 32 | entry.offset; }

    // Empties the index (allocating its per-size runs on first use).
    void reset();
    // Releases the memory.
    void clear();

    void add(Entry entry);
    // add for an entry of a small size whose run is short (at most kWindow entries, none too) and
    // has room for one more slot: inline, without a call and without a branch on where it goes.
    // False when add must take it.
    [[gnu::always_inline]] bool addInline(const Entry entry) {
        if (entry.size >= kSmallSizes) {
            return false;
        }
        Run& run = m_runs[entry.size];
        std::vector<std::uint32_t>& slots = run.slots;
        const std::size_t used = slots.size();
        // (A run never used has no slots and no capacity: the last test takes it too.)
        if (used - run.head > 2 * kWindow || used == slots.capacity()) {
            return false;
        }
        // (An empty run, kWindow slots of kAbove, takes its first entry the same way.)
        m_sizes.set(entry.size);
        const std::uint32_t below = countBelow(slots.data() + run.head, entry.offset);
        // Within the capacity: nothing moves. The window from the new entry's place on moves up
        // a slot, the last entry and the kAbove slots with it.
        slots.push_back(kAbove);
        std::uint32_t* const place = slots.data() + run.head + below;
        std::uint32_t moved[kWindow];
        std::memcpy(moved, place, sizeof moved);
        std::memcpy(place + 1, moved, sizeof moved);
        *place = entry.offset;
        ++m_smallEntries;
        return true;
    }
    // Removes the entry; nothing when it is not there.
    void remove(Entry entry);
    // The smallest entry of at least minSize units; false when there is none.
    bool smallest(const std::uint32_t minSize, Entry& found) const {
        if (minSize < kSmallSizes) {
            if (const std::uint32_t size = m_sizes.next(minSize); size != FragmentBitmap::kNone) {
                found = {size, m_runs[size].lowest()};
                return true;
            }
        }
        return smallestLarge(minSize, found);
    }
    // smallest among the small sizes, without a call: false also when the smallest fitting size
    // lies beyond the size bitmap's word for minSize and the next one.
    [[gnu::always_inline]] bool smallestNear(const std::uint32_t minSize, Entry& found) const {
        const std::uint32_t size = minSize < kSmallSizes ? m_sizes.nextNear(minSize) : FragmentBitmap::kNone;
        if (size == FragmentBitmap::kNone) {
            return false;
        }
        found = {size, m_runs[size].lowest()};
        return true;
    }
    // remove for the small entry smallest just found: the lowest of its size. Without a call:
    // the slots before the head are given back when the run's vector is full (add).
    [[gnu::always_inline]] void removeLowest(const Entry entry) {
        Run& run = m_runs[entry.size];
        --m_smallEntries;
        // Emptied, the run keeps its slots (its head at its end, at the first kAbove slot):
        // nothing is written. Whether it empties is a coin toss in a heap of many sizes: no
        // branch on it.
        ++run.head;
        m_sizes.unsetIf(entry.size, run.slots[run.head] == kAbove);
    }
    // An upper bound on the size of every entry ordered before entry (0 when there is none).
    std::uint32_t largestSizeBefore(Entry entry) const;

    // The lowest entry of a small size, or false.
    bool lowest(std::uint32_t size, Entry& found) const;
    // Entries of the small sizes.
    std::size_t smallEntryCount() const { return m_smallEntries; }
    // Every entry.
    std::vector<Entry> entries() const;
    // True when the size bitmap names exactly the sizes that have entries, every run ascends
    // without duplicates, the count holds, and the large array is ordered without duplicates.
    bool isConsistent() const;

private:
    // A run's vector ends with this many slots of kAbove after its last entry (a run never used
    // has an empty vector), so that a short run takes an entry with moves of a fixed size.
    static constexpr std::uint32_t kWindow = 16;
    // Above every address also as a signed number, which the window's compares take.
    static constexpr std::uint32_t kAbove = INT32_MAX;

    // The entries below offset in the window of kWindow slots from first: the run's entries
    // ascend and the slots after them hold kAbove, so those below are the window's first ones.
    [[gnu::always_inline]] static std::uint32_t countBelow(const std::uint32_t* const first,
                                                           const std::uint32_t offset) {
#if defined(__SSE2__)
        // Four compares of four slots, packed to one byte a slot: the mask of those below is
        // a run of ones from bit 0, one more than it a power of two.
        static_assert(kWindow == 16);
        const __m128i key = _mm_set1_epi32(static_cast<int>(offset));
        const auto* const slots = reinterpret_cast<const __m128i*>(first);
        const __m128i low = _mm_packs_epi32(_mm_cmpgt_epi32(key, _mm_loadu_si128(slots)),
                                            _mm_cmpgt_epi32(key, _mm_loadu_si128(slots + 1)));
        const __m128i high = _mm_packs_epi32(_mm_cmpgt_epi32(key, _mm_loadu_si128(slots + 2)),
                                             _mm_cmpgt_epi32(key, _mm_loadu_si128(slots + 3)));
        const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
        return static_cast<std::uint32_t>(__builtin_ctz(mask + 1));
#else
        std::uint32_t below = 0;
        for (std::uint32_t i = 0; i < kWindow; ++i) {
            below += first[i] < offset ? 1 : 0;
        }
        return below;
#endif
    }

    bool smallestLarge(std::uint32_t minSize, Entry& found) const;
    void giveBackDeadSlots(std::uint32_t size);

    // A small size's entries: ascending addresses from the head on, then kWindow slots of kAbove;
    // the head beside them (an index operation reads one line for both).
    struct Run {
        std::vector<std::uint32_t> slots;
        std::uint32_t head = 0; // where the run starts in its vector
        std::uint32_t lowest() const { return slots[head]; }
        // Where the entries end.
        std::size_t stop() const { return slots.empty() ? 0 : slots.size() - kWindow; }
        bool empty() const { return stop() == head; }
    };

    std::vector<Run> m_runs;                        // per small size
    FragmentBitmap m_sizes;                         // small sizes with entries
    std::vector<std::uint64_t> m_large;             // keys, ascending
    std::size_t m_smallEntries = 0;
};

} // namespace runtime
