// The memory of a fixed heap and of its bitmaps: one mapping per heap, handed on from one
// runtime to the next in the same process.
//
// Under the address sanitizer, taking the two heaps (26 MiB) from the system allocator at every
// start-up and giving them back at every close made it mark megabytes of its shadow on fresh
// pages each time, which cost more than most test cases. There a block is mapped once instead
// and kept when its heap goes; the next heap of the same size takes it, and a start-up clears
// only what a fresh heap must find clear: its bitmap words. (The heap's own bytes are never read
// before they are written, as with the system allocator's memory.) Without the sanitizer the
// system allocator keeps and reuses the memory itself, and a block is two allocations: the heap,
// and the bitmap words, zeroed by calloc (fresh memory is left untouched).
//
// What the sanitizer checked stays checked: a page without access lies right after the heap's
// bytes and one before them (an overrun faults at once), a block not in use is poisoned, and
// under the sanitizer a block is handed out again only after kQuarantined more blocks of its size
// were given back (a pointer kept from a runtime that has ended still reads as poisoned in the
// runtimes that follow). The leak checker scans a block in use as it scanned the allocator's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace runtime {

struct HeapBlock {
    // heapBytes bytes, 16-aligned, followed by the guard page; null when there is no block.
    char* base = nullptr;
    // bitmapWords zeroed words, page-aligned.
    std::uint64_t* bitmap = nullptr;
    std::size_t heapBytes = 0;
    std::size_t bitmapWords = 0;
    // The whole mapping, guard pages included.
    void* mapping = nullptr;
    std::size_t mappingBytes = 0;
    // Without the sanitizer: the bitmap's own allocation (under it the words lie in the mapping).
    void* bitmapMapping = nullptr;
};

// A block of heapBytes (a multiple of 8) with bitmapWords zeroed words, or one with a null base
// when the memory cannot be had.
HeapBlock acquireHeapBlock(std::size_t heapBytes, std::size_t bitmapWords);
// Gives a block back for a later heap and empties it (nothing for an empty block). Its bitmap
// words may still be set: the next acquire clears them.
void releaseHeapBlock(HeapBlock& block);

} // namespace runtime
