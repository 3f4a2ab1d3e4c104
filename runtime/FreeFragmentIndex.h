// The free fragments of a heap ordered by (size, address): a heap's best fit is the smallest
// entry at or above a size, which is the smallest fitting fragment with the lowest address among
// equal sizes.
//
// Sizes and addresses are in 8-byte units. Each size below kSmallSizes has a run of addresses in
// ascending order, with a bitmap of the sizes that have entries. A run lives in a vector from its
// head on: the lowest entry is at the head, so taking it moves the head, and an entry added below
// it takes the slot before the head when there is one. An entry inside a run shifts the shorter
// side of it by one. Larger sizes (a heap can hold only a few fragments that large) share one
// sorted array. Every entry is current: the heap removes each fragment from the index when it
// stops being free at that size.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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
    // add for an entry that ends its size's run (or starts it) where the run has room, or that
    // goes below the run's lowest into a slot before its head: inline, without a call. False
    // when add must take it.
    [[gnu::always_inline]] bool addAtEnd(const Entry entry) {
        if (entry.size >= kSmallSizes) {
            return false;
        }
        Run& run = m_runs[entry.size];
        std::vector<std::uint32_t>& slots = run.slots;
        if (!slots.empty() && entry.offset <= slots.back()) {
            if (run.head == 0 || entry.offset >= slots[run.head]) {
                return false;
            }
            slots[--run.head] = entry.offset;
        } else {
            if (slots.size() == slots.capacity()) {
                return false;
            }
            if (slots.empty()) {
                m_sizes.set(entry.size);
            }
            slots.push_back(entry.offset);
        }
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
    // removeLowest when it needs no call (else false, and nothing is removed): it would give
    // back the run's dead slots.
    [[gnu::always_inline]] bool removeLowestInline(const Entry entry) {
        const Run& run = m_runs[entry.size];
        const std::uint32_t next = run.head + 1;
        if (next != run.slots.size() && next >= kDeadSlotsKept && next * 2 >= run.slots.size()) {
            return false;
        }
        removeLowest(entry);
        return true;
    }
    // remove for the small entry smallest just found: the lowest of its size.
    void removeLowest(const Entry entry) {
        Run& run = m_runs[entry.size];
        --m_smallEntries;
        if (++run.head == run.slots.size()) {
            run.slots.clear();
            run.head = 0;
            m_sizes.unset(entry.size);
        } else if (run.head >= kDeadSlotsKept && run.head * 2 >= run.slots.size()) {
            giveBackDeadSlots(entry.size);
        }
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
    // A run's slots before its head are given back once they are this many and at least half
    // of its vector.
    static constexpr std::uint32_t kDeadSlotsKept = 16;

    bool smallestLarge(std::uint32_t minSize, Entry& found) const;
    void giveBackDeadSlots(std::uint32_t size);

    // A small size's entries: ascending addresses from the head on, the head beside them (an
    // index operation reads one line for both).
    struct Run {
        std::vector<std::uint32_t> slots;
        std::uint32_t head = 0; // where the run starts in its vector
        std::uint32_t lowest() const { return slots[head]; }
    };

    std::vector<Run> m_runs;                        // per small size
    FragmentBitmap m_sizes;                         // small sizes with entries
    std::vector<std::uint64_t> m_large;             // keys, ascending
    std::size_t m_smallEntries = 0;
};

} // namespace runtime
