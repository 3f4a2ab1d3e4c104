// The (size, address) index of a heap's free fragments (see FreeFragmentIndex.h).
#include "runtime/FreeFragmentIndex.h"

#include <algorithm>
#include <functional>

namespace runtime {

void FreeFragmentIndex::reset() {
    if (m_bySize.size() != kSmallSizes) {
        m_bySize.assign(kSmallSizes, {});
    } else {
        for (std::vector<std::uint32_t>& heap : m_bySize) {
            heap.clear();
        }
    }
    m_lowest.assign(kSmallSizes, FragmentBitmap::kNone);
    m_sizes.reset(kSmallSizes);
    m_large.clear();
    m_smallEntries = 0;
}

void FreeFragmentIndex::clear() {
    m_bySize = {};
    m_lowest = {};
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
    std::vector<std::uint32_t>& heap = m_bySize[entry.size];
    std::uint32_t& lowest = m_lowest[entry.size];
    ++m_smallEntries;
    if (lowest == FragmentBitmap::kNone) {
        if (heap.empty()) {
            m_sizes.set(entry.size);
            lowest = entry.offset;
            return;
        }
        if (entry.offset < heap.front()) {
            lowest = entry.offset;
            return;
        }
    } else if (entry.offset < lowest) {
        // The new one is the lowest; the one it replaces is below every heap entry.
        heap.push_back(lowest);
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
        lowest = entry.offset;
        return;
    }
    heap.push_back(entry.offset);
    std::push_heap(heap.begin(), heap.end(), std::greater<>());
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
    std::uint32_t& lowest = m_lowest[entry.size];
    if (lowest == entry.offset) {
        lowest = FragmentBitmap::kNone;
        --m_smallEntries;
        if (m_bySize[entry.size].empty()) {
            m_sizes.unset(entry.size);
        }
        return;
    }
    const std::vector<std::uint32_t>& heap = m_bySize[entry.size];
    if (!heap.empty() && heap.front() == entry.offset) {
        popSmall(entry.size);
    }
}

void FreeFragmentIndex::popSmall(const std::uint32_t size) {
    std::vector<std::uint32_t>& heap = m_bySize[size];
    std::pop_heap(heap.begin(), heap.end(), std::greater<>());
    heap.pop_back();
    --m_smallEntries;
    if (heap.empty() && m_lowest[size] == FragmentBitmap::kNone) {
        m_sizes.unset(size);
    }
}

std::uint32_t FreeFragmentIndex::largestSizeBefore(const Entry entry) const {
    if (entry.size >= kSmallSizes) {
        const auto place = std::lower_bound(m_large.begin(), m_large.end(), keyOf(entry));
        if (place != m_large.begin()) {
            return static_cast<std::uint32_t>(*(place - 1) >> 32);
        }
    } else if (const std::vector<std::uint32_t>& heap = m_bySize[entry.size];
               m_lowest[entry.size] < entry.offset || (!heap.empty() && heap.front() < entry.offset)) {
        return entry.size;
    }
    const std::uint32_t below = std::min(entry.size, kSmallSizes);
    const std::uint32_t size = below == 0 ? FragmentBitmap::kNone : m_sizes.previous(below - 1);
    return size == FragmentBitmap::kNone ? 0 : size;
}

void FreeFragmentIndex::dropSmallEntries() {
    for (std::uint32_t size = m_sizes.next(0); size != FragmentBitmap::kNone; size = m_sizes.next(size + 1)) {
        m_bySize[size].clear();
        m_lowest[size] = FragmentBitmap::kNone;
        m_sizes.unset(size);
    }
    m_smallEntries = 0;
}

bool FreeFragmentIndex::cachedLowest(const std::uint32_t size, Entry& found) const {
    if (size >= m_lowest.size() || m_lowest[size] == FragmentBitmap::kNone) {
        return false;
    }
    found = {size, m_lowest[size]};
    return true;
}

std::vector<FreeFragmentIndex::Entry> FreeFragmentIndex::entries() const {
    std::vector<Entry> list;
    for (std::uint32_t size = 0; size < m_bySize.size(); ++size) {
        if (m_lowest[size] != FragmentBitmap::kNone) {
            list.push_back({size, m_lowest[size]});
        }
        for (const std::uint32_t offset : m_bySize[size]) {
            list.push_back({size, offset});
        }
    }
    for (const std::uint64_t key : m_large) {
        list.push_back({static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)});
    }
    return list;
}

bool FreeFragmentIndex::isConsistent() const {
    std::size_t small = 0;
    for (std::uint32_t size = 0; size < m_bySize.size(); ++size) {
        const std::vector<std::uint32_t>& heap = m_bySize[size];
        const std::uint32_t lowest = m_lowest[size];
        const bool cached = lowest != FragmentBitmap::kNone;
        if (m_sizes.test(size) != (cached || !heap.empty()) ||
            !std::is_heap(heap.begin(), heap.end(), std::greater<>()) ||
            (cached && !heap.empty() && heap.front() <= lowest)) {
            return false;
        }
        small += heap.size() + (cached ? 1 : 0);
    }
    return small == m_smallEntries && m_sizes.summariesHold() &&
           std::adjacent_find(m_large.begin(), m_large.end(), std::greater_equal<>()) == m_large.end();
}

} // namespace runtime
