// Speed of the fixed heaps: allocate/free pairs, a churning fragmented heap, and an allocation
// that has to compact the relocatable heap first. Goal: a free and an allocation of the churn
// among 10,000 live buffers at most 50 ns.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/Log.h"
#include "runtime/VirtualMemoryManager.h"

namespace {

using runtime::jint;
using runtime::VirtualMemoryManager;

// Allocate and free one buffer of range(0) bytes in an empty heap (range(1): relocatable).
void allocateAndFree(benchmark::State& state) {
    VirtualMemoryManager heap;
    heap.init(runtime::kSecondaryHeapSize, state.range(1) != 0);
    const auto n = static_cast<jint>(state.range(0));
    for (auto _ : state) {
        void* data = heap.allocate(n);
        benchmark::DoNotOptimize(data);
        heap.free(data);
    }
}
BENCHMARK(allocateAndFree)->ArgsProduct({{16, 256, 4096}, {0, 1}});

// The churn's random numbers: a few multiplies a draw (a Mersenne twister and a division by the
// slot count took a fifth of the churn's time), uniform as before.
class ChurnRandom {
public:
    explicit ChurnRandom(const std::uint64_t seed) : m_state(seed) {}
    // A slot below slots, from the draw's high half.
    static std::size_t slotOf(const std::uint64_t draw, const std::size_t slots) {
        return static_cast<std::size_t>(((draw >> 32) * slots) >> 32);
    }
    // A request of 8..519 bytes, from the draw's low bits.
    static jint sizeOf(const std::uint64_t draw) { return static_cast<jint>(8 + (draw & 511)); }
    std::uint64_t next() {
        std::uint64_t z = m_state += 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state;
};

// Random allocations and frees among range(0) live buffers of 8..519 bytes: the free list
// grows long and best fit walks it.
void churn(benchmark::State& state) {
    const auto slots = static_cast<std::size_t>(state.range(0));
    VirtualMemoryManager heap;
    heap.init(runtime::kObjectHeapSize, false);
    std::vector<void*> live(slots, nullptr);
    ChurnRandom random(7);
    for (auto& data : live) {
        data = heap.allocate(ChurnRandom::sizeOf(random.next()));
    }
    for (auto _ : state) {
        // One draw picks the buffer to free and the size of the new one.
        const std::uint64_t draw = random.next();
        void*& data = live[ChurnRandom::slotOf(draw, slots)];
        heap.free(data);
        // DoNotOptimize gets a const value: given the vector element itself, GCC 12 may leave
        // the element without the new pointer.
        void* const fresh = heap.allocate(ChurnRandom::sizeOf(draw));
        benchmark::DoNotOptimize(fresh);
        data = fresh;
    }
    state.counters["freeFragments"] = heap.freeFragmentCount();
}
BENCHMARK(churn)->Arg(100)->Arg(1000)->Arg(10000);

// A relocatable heap of 1 MiB cut into 64-byte buffers with every other one freed: a 4 KiB
// request fits only after compaction.
void compact(benchmark::State& state) {
    constexpr jint kHeapSize = 1 << 20;
    constexpr jint kBuffers = kHeapSize / 64;
    const runtime::LogSink previous = runtime::setLogSink([](const std::string&) {});
    std::vector<void*> owners(kBuffers, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        VirtualMemoryManager heap;
        heap.init(kHeapSize, true);
        for (void*& data : owners) {
            data = heap.allocate(48);
            heap.setFragmentRelocPointer(data, &data);
        }
        for (jint i = 0; i < kBuffers; i += 2) {
            heap.free(owners[i]);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(heap.allocate(4096));
    }
    runtime::setLogSink(previous);
}
BENCHMARK(compact)->Unit(benchmark::kMicrosecond);

} // namespace
