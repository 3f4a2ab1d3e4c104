// The fixed heaps' memory (see HeapBlock.h).
#include "runtime/HeapBlock.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TARNWICK_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace runtime {

#ifdef TARNWICK_ADDRESS_SANITIZER

namespace {

// Blocks of a size given back later than a block that stay poisoned before it is handed out.
constexpr std::size_t kQuarantined = 2;

void poison(const void* from, const std::size_t bytes) {
    ASAN_POISON_MEMORY_REGION(from, bytes);
}
void unpoison(const void* from, const std::size_t bytes) {
    ASAN_UNPOISON_MEMORY_REGION(from, bytes);
}
void watchForLeaks(const HeapBlock& block) {
    __lsan_register_root_region(block.base, block.heapBytes);
}
void stopWatchingForLeaks(const HeapBlock& block) {
    __lsan_unregister_root_region(block.base, block.heapBytes);
}
// Blocks kept in all, beyond those of the quarantine (tests make heaps of many sizes).
constexpr std::size_t kIdleKept = 4;
constexpr std::size_t kBaseAlignment = 16;

struct Pool {
    std::mutex mutex;
    std::vector<HeapBlock> idle; // the one given back first, first
};

// Never destroyed: a runtime may close during the process's exit.
Pool& pool() {
    static Pool* const instance = new Pool();
    return *instance;
}

std::size_t pageSize() {
    static const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t roundUp(const std::size_t bytes, const std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

bool sameShape(const HeapBlock& block, const std::size_t heapBytes, const std::size_t bitmapWords) {
    return block.heapBytes == heapBytes && block.bitmapWords == bitmapWords;
}

// The bitmap words, a guard page, the heap's bytes up to the next page, a guard page.
HeapBlock mapBlock(const std::size_t heapBytes, const std::size_t bitmapWords) {
    const std::size_t page = pageSize();
    const std::size_t bitmapSpan = roundUp(bitmapWords * sizeof(std::uint64_t), page);
    const std::size_t heapSpan = roundUp(heapBytes + kBaseAlignment, page);
    const std::size_t total = bitmapSpan + page + heapSpan + page;
    // Anonymous pages are zero, and nothing is promised for them until they are touched.
    void* const mapping = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        return {};
    }
    auto* const bytes = static_cast<char*>(mapping);
    char* const heapEnd = bytes + bitmapSpan + page + heapSpan;
    if (mprotect(bytes + bitmapSpan, page, PROT_NONE) != 0 || mprotect(heapEnd, page, PROT_NONE) != 0) {
        munmap(mapping, total);
        return {};
    }
    HeapBlock block;
    block.mapping = mapping;
    block.mappingBytes = total;
    block.heapBytes = heapBytes;
    block.bitmapWords = bitmapWords;
    block.bitmap = reinterpret_cast<std::uint64_t*>(bytes);
    // The heap ends right before the guard (the address sanitizer sees the few bytes of
    // alignment between as poisoned).
    const auto end = reinterpret_cast<std::uintptr_t>(heapEnd);
    block.base = reinterpret_cast<char*>((end - heapBytes) / kBaseAlignment * kBaseAlignment);
    char* const heapStart = bytes + bitmapSpan + page;
    poison(heapStart, static_cast<std::size_t>(block.base - heapStart));
    poison(block.base + heapBytes, static_cast<std::size_t>(heapEnd - (block.base + heapBytes)));
    return block;
}

void unmapBlock(const HeapBlock& block) {
    // The shadow must not say poisoned where the next mapping may lie.
    unpoison(block.mapping, block.mappingBytes);
    munmap(block.mapping, block.mappingBytes);
}

} // namespace

HeapBlock acquireHeapBlock(const std::size_t heapBytes, const std::size_t bitmapWords) {
    HeapBlock block;
    {
        Pool& blocks = pool();
        const std::lock_guard<std::mutex> lock(blocks.mutex);
        std::size_t alike = 0;
        auto oldest = blocks.idle.end();
        for (auto it = blocks.idle.begin(); it != blocks.idle.end(); ++it) {
            if (sameShape(*it, heapBytes, bitmapWords)) {
                oldest = alike == 0 ? it : oldest;
                ++alike;
            }
        }
        if (alike > kQuarantined) {
            block = *oldest;
            blocks.idle.erase(oldest);
        }
    }
    if (block.base != nullptr) {
        unpoison(block.bitmap, bitmapWords * sizeof(std::uint64_t));
        std::memset(block.bitmap, 0, bitmapWords * sizeof(std::uint64_t));
        unpoison(block.base, heapBytes);
    } else {
        block = mapBlock(heapBytes, bitmapWords);
        if (block.base == nullptr) {
            return block;
        }
    }
    watchForLeaks(block);
    return block;
}

void releaseHeapBlock(HeapBlock& block) {
    if (block.base == nullptr) {
        return;
    }
    stopWatchingForLeaks(block);
    poison(block.base, block.heapBytes);
    poison(block.bitmap, block.bitmapWords * sizeof(std::uint64_t));
    HeapBlock dropped;
    {
        Pool& blocks = pool();
        const std::lock_guard<std::mutex> lock(blocks.mutex);
        blocks.idle.push_back(block);
        if (blocks.idle.size() > kIdleKept + kQuarantined) {
            dropped = blocks.idle.front();
            blocks.idle.erase(blocks.idle.begin());
        }
    }
    if (dropped.mapping != nullptr) {
        unmapBlock(dropped);
    }
    block = {};
}

#else

// Without the sanitizer the system allocator keeps and reuses the memory of a heap that went
// (and adjusts its own thresholds to blocks this large). The bitmap words are an allocation of
// their own from calloc, which leaves memory fresh from the system untouched: clearing them here
// faulted in every page of them (an eighth of tarnwick_match's page faults), where a run touches
// only those over the part of the heap it uses. Both start on a cache line.
namespace {

constexpr std::size_t kCacheLine = 64;

char* onCacheLine(void* memory) {
    const auto address = reinterpret_cast<std::uintptr_t>(memory);
    return reinterpret_cast<char*>((address + kCacheLine - 1) / kCacheLine * kCacheLine);
}

} // namespace

HeapBlock acquireHeapBlock(const std::size_t heapBytes, const std::size_t bitmapWords) {
    const std::size_t bitmapBytes = bitmapWords * sizeof(std::uint64_t);
    void* const words = std::calloc(1, kCacheLine + bitmapBytes);
    void* const memory = words != nullptr ? std::malloc(kCacheLine + heapBytes) : nullptr;
    if (memory == nullptr) {
        std::free(words);
        return {};
    }
    HeapBlock block;
    block.mapping = memory;
    block.mappingBytes = kCacheLine + heapBytes;
    block.bitmapMapping = words;
    block.bitmap = reinterpret_cast<std::uint64_t*>(onCacheLine(words));
    block.bitmapWords = bitmapWords;
    block.base = onCacheLine(memory);
    block.heapBytes = heapBytes;
    return block;
}

void releaseHeapBlock(HeapBlock& block) {
    std::free(block.mapping);
    std::free(block.bitmapMapping);
    block = {};
}

#endif

} // namespace runtime
