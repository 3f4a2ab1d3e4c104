// The (size, address) index of a heap's free fragments (see FreeFragmentIndex.h).
#include "runtime/FreeFragmentIndex.h"

#include <algorithm>
#include <functional>

namespace runtime {

namespace {

// The first address of the ascending, non-empty [first, last) not below offset, or last: a
// search whose steps depend on no branch the data decides, as a run's addresses are random.
template <typename Iterator>
Iterator lowerBound(const Iterator first, const Iterator last, const std::uint32_t offset) {
    Iterator base = first;
    for (auto length = last - first; length > 1;) {
        const auto half = length / 2;
        base = base[half] < offset ? base + half : base;
        length -= half;
    }
    return base + (*base < offset ? 1 : 0);
}

} // namespace

void FreeFragmentIndex::reset() {
    // Every run without slots or capacity, as addInline expects of a run never used.
    m_runs = std::vector<Run>(kSmallSizes);
    m_sizes.reset(kSmallSizes);
    m_large.clear();
    m_smallEntries = 0;
}

void FreeFragmentIndex::clear() {
    m_runs = {};
    m_sizes.clear();
    m_large = {};
    m_smallEntries = 0;
}

void FreeFragmentIndex::add(const Entry entry) {
    if (entry.size >= kSmallSizes) {
        const std::uint64_t key = keyOf(entry);
        m_large.insert(std::lower_bound(m_large.begin(), m_large.end(), key), key);
        return;
    }
    std::vector<std::uint32_t>& run = m_runs[entry.size].slots;
    std::uint32_t& head = m_runs[entry.size].head;
    ++m_smallEntries;
    // Room for the next entry too, which can then take the inline way. A full vector first gives
    // back its slots before the head (a run whose lowest entries are taken as others come would
    // grow without end), then grows unless that left it less than half full: each pass over the
    // entries pays for as many adds.
    if (run.size() + 1 >= run.capacity()) {
        if (head > 0) {
            giveBackDeadSlots(entry.size);
        }
        if (2 * run.size() >= run.capacity()) {
            run.reserve(std::max<std::size_t>(2 * run.size(), 2 * kWindow));
        }
    }
    if (m_runs[entry.size].empty()) {
        m_sizes.set(entry.size);
        run.assign(1 + kWindow, kAbove);
        run.front() = entry.offset;
        head = 0;
        return;
    }
    const auto first = run.begin() + head;
    const auto last = run.end() - kWindow;
    const auto place = lowerBound(first, last, entry.offset);
    if (head > 0 && place - first < last - place) {
        // The entries below move down into the slot before the head.
        std::move(first, place, first - 1);
        *(place - 1) = entry.offset;
        --head;
        return;
    }
    // The entries above move up, and the kAbove slots after them.
    run.insert(place, entry.offset);
}

void FreeFragmentIndex::remove(const Entry entry) {
    if (entry.size >= kSmallSizes) {
        const std::uint64_t key = keyOf(entry);
        const auto place = std::lower_bound(m_large.begin(), m_large.end(), key);
        if (place != m_large.end() && *place == key) {
            m_large.erase(place);
        }
        return;
    }
    std::vector<std::uint32_t>& run = m_runs[entry.size].slots;
    std::uint32_t& head = m_runs[entry.size].head;
    if (m_runs[entry.size].empty()) {
        return;
    }
    const auto first = run.begin() + head;
    const auto last = run.end() - kWindow;
    const auto place = lowerBound(first, last, entry.offset);
    if (place == last || *place != entry.offset) {
        return;
    }
    if (place == first) {
        removeLowest(entry);
        return;
    }
    --m_smallEntries;
    if (place - first < last - place) {
        // The entries below move up over it, and the head with them.
        std::move_backward(first, place, place + 1);
        ++head;
        return;
    }
    run.erase(place);
}

void FreeFragmentIndex::giveBackDeadSlots(const std::uint32_t size) {
    Run& run = m_runs[size];
    run.slots.erase(run.slots.begin(), run.slots.begin() + run.head);
    run.head = 0;
}

bool FreeFragmentIndex::smallestLarge(const std::uint32_t minSize, Entry& found) const {
    const auto place = std::lower_bound(m_large.begin(), m_large.end(), keyOf({minSize, 0}));
    if (place == m_large.end()) {
        return false;
    }
    found = {static_cast<std::uint32_t>(*place >> 32), static_cast<std::uint32_t>(*place)};
    return true;
}

std::uint32_t FreeFragmentIndex::largestSizeBefore(const Entry entry) const {
    if (entry.size >= kSmallSizes) {
        const auto place = std::lower_bound(m_large.begin(), m_large.end(), keyOf(entry));
        if (place != m_large.begin()) {
            return static_cast<std::uint32_t>(*(place - 1) >> 32);
        }
    } else if (const Run& run = m_runs[entry.size]; !run.empty() && run.lowest() < entry.offset) {
        return entry.size;
    }
    const std::uint32_t below = std::min(entry.size, kSmallSizes);
    // (No small size at all: the bitmap's search would walk its summaries to find nothing.)
    const std::uint32_t size =
        below == 0 || m_smallEntries == 0 ? FragmentBitmap::kNone : m_sizes.previous(below - 1);
    return size == FragmentBitmap::kNone ? 0 : size;
}

bool FreeFragmentIndex::lowest(const std::uint32_t size, Entry& found) const {
    if (size >= m_runs.size() || m_runs[size].empty()) {
        return false;
    }
    found = {size, m_runs[size].lowest()};
    return true;
}

std::vector<FreeFragmentIndex::Entry> FreeFragmentIndex::entries() const {
    std::vector<Entry> list;
    for (std::uint32_t size = 0; size < m_runs.size(); ++size) {
        const Run& run = m_runs[size];
        for (std::size_t i = run.head; i < run.stop(); ++i) {
            list.push_back({size, run.slots[i]});
        }
    }
    for (const std::uint64_t key : m_large) {
        list.push_back({static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)});
    }
    return list;
}

bool FreeFragmentIndex::isConsistent() const {
    std::size_t small = 0;
    for (std::uint32_t size = 0; size < m_runs.size(); ++size) {
        const Run& run = m_runs[size];
        const auto stop = static_cast<std::ptrdiff_t>(run.stop());
        if (m_sizes.test(size) == run.empty() || run.head > stop ||
            std::adjacent_find(run.slots.begin() + run.head, run.slots.begin() + stop, std::greater_equal<>()) !=
                run.slots.begin() + stop ||
            std::any_of(run.slots.begin() + stop, run.slots.end(),
                        [](const std::uint32_t slot) { return slot != kAbove; })) {
            return false;
        }
        small += static_cast<std::size_t>(stop) - run.head;
    }
    return small == m_smallEntries && m_sizes.summariesHold() &&
           std::adjacent_find(m_large.begin(), m_large.end(), std::greater_equal<>()) == m_large.end();
}

} // namespace runtime
