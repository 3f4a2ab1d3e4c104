// What the whole-match and whole-season benchmarks report of the runtime: the collector's counts,
// the heaps' peaks, and a sampling profile of the time spent allocating and collecting.
#pragma once

#include <benchmark/benchmark.h>
#include <signal.h>
#include <time.h>

#include <algorithm>
#include <cstdint>

#include "runtime/Application.h"
#include "runtime/ObjectManager.h"
#include "runtime/VirtualMemoryManager.h"

namespace bench_support {

// Samples the process every millisecond, each sample counted as
// allocation work, collection (which an allocation may start) or other work by the runtime's
// markers (detail::activeAllocations, detail::activeCollections). Timing every allocation
// instead would cost more than most allocations do.

class AllocationSampler {
public:
    // Starts sampling (the counts go on from the last stop).
    void start() {
        struct sigaction action {};
        action.sa_handler = &AllocationSampler::sample;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(kSignal, &action, &m_previous);
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = kSignal;
        m_running = timer_create(CLOCK_MONOTONIC, &event, &m_timer) == 0;
        if (m_running) {
            itimerspec interval{};
            interval.it_interval.tv_nsec = kIntervalNanoseconds;
            interval.it_value.tv_nsec = kIntervalNanoseconds;
            timer_settime(m_timer, 0, &interval, nullptr);
        }
    }
    // Stops sampling.
    void stop() {
        if (m_running) {
            timer_delete(m_timer);
            m_running = false;
        }
        sigaction(kSignal, &m_previous, nullptr);
    }
    // Shares of the samples: allocation outside collections, collections, and the two together.
    double allocationShare() const { return share(allocationSamples); }
    double collectionShare() const { return share(collectionSamples); }
    double togetherShare() const { return share(allocationSamples + collectionSamples); }

private:
    // The process's CPU timers count in scheduler ticks, too coarse for this: a wall-clock timer
    // samples the one running thread as well, wherever it is when a sample falls.
    static constexpr long kIntervalNanoseconds = 1'000'000;
    static constexpr int kSignal = SIGPROF;

    static void sample(int) {
        samples = samples + 1;
        if (runtime::detail::activeCollections != 0) {
            collectionSamples = collectionSamples + 1;
        } else if (runtime::detail::activeAllocations != 0) {
            allocationSamples = allocationSamples + 1;
        }
    }
    static double share(const std::uint64_t part) {
        return samples == 0 ? 0 : static_cast<double>(part) / static_cast<double>(samples);
    }

    static inline volatile std::uint64_t samples = 0;
    static inline volatile std::uint64_t allocationSamples = 0;
    static inline volatile std::uint64_t collectionSamples = 0;
    struct sigaction m_previous {};
    timer_t m_timer{};
    bool m_running = false;
};

// The counters of a run of the game: begin() and end() bracket the part measured; report() puts
// them beside the benchmark's own, per run: collections, gc_time_share (the part of the measured
// seconds spent inside collections), objects_made, objects_freed, graphs_stood (collections that
// proved the last full marking's objects still reached and marked only those listed since), alloc_share and alloc_gc_share
// (sampled: allocation outside collections, and allocation and collection together), and the
// most each heap held over the runs (object_heap_peak_MB, secondary_heap_peak_MB).
class RuntimeCounters {
public:
    void begin() {
        m_before = collectionStats();
        m_sampler.start();
    }
    void end() {
        m_sampler.stop();
        const runtime::CollectionStats after = collectionStats();
        m_counted.collections += after.collections - m_before.collections;
        m_counted.nanoseconds += after.nanoseconds - m_before.nanoseconds;
        m_counted.objectsMade += after.objectsMade - m_before.objectsMade;
        m_counted.objectsFreed += after.objectsFreed - m_before.objectsFreed;
        m_counted.graphsStood += after.graphsStood - m_before.graphsStood;
        if (const runtime::Application* application = runtime::Application::getInstance()) {
            m_objectHeapPeak = std::max(m_objectHeapPeak, peakOf(application->objectHeap));
            m_secondaryHeapPeak = std::max(m_secondaryHeapPeak, peakOf(application->secondaryHeap));
        }
    }
    void report(benchmark::State& state, const double seconds, const double runs) const {
        if (runs <= 0) {
            return;
        }
        state.counters["collections"] = static_cast<double>(m_counted.collections) / runs;
        if (seconds > 0) {
            state.counters["gc_time_share"] = static_cast<double>(m_counted.nanoseconds) * 1e-9 / seconds;
        }
        state.counters["objects_made"] = static_cast<double>(m_counted.objectsMade) / runs;
        state.counters["objects_freed"] = static_cast<double>(m_counted.objectsFreed) / runs;
        state.counters["graphs_stood"] = static_cast<double>(m_counted.graphsStood) / runs;
        state.counters["alloc_share"] = m_sampler.allocationShare();
        state.counters["alloc_gc_share"] = m_sampler.togetherShare();
        state.counters["object_heap_peak_MB"] = m_objectHeapPeak;
        state.counters["secondary_heap_peak_MB"] = m_secondaryHeapPeak;
    }

private:
    static runtime::CollectionStats collectionStats() {
        const runtime::Application* application = runtime::Application::getInstance();
        return application != nullptr && application->objectManager != nullptr
                   ? application->objectManager->collectionStats()
                   : runtime::CollectionStats{};
    }
    static double peakOf(const runtime::VirtualMemoryManager* heap) {
        return heap != nullptr ? heap->peak() / (1024.0 * 1024.0) : 0;
    }

    runtime::CollectionStats m_before;
    runtime::CollectionStats m_counted;
    AllocationSampler m_sampler;
    double m_objectHeapPeak = 0;
    double m_secondaryHeapPeak = 0;
};

} // namespace bench_support
