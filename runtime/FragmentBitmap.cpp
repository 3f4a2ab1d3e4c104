// The summarised bitmap of heap units (see FragmentBitmap.h).
#include "runtime/FragmentBitmap.h"

#include <algorithm>

namespace runtime {

namespace {

constexpr std::uint32_t kBits = FragmentBitmap::kWordBits;

// Bits at and above position (0..63) of a word.
std::uint64_t fromBit(const std::uint32_t position) {
    return ~std::uint64_t{0} << position;
}

// Bits at and below position (0..63) of a word.
std::uint64_t throughBit(const std::uint32_t position) {
    return ~std::uint64_t{0} >> (kBits - 1 - position);
}

std::uint32_t lowest(const std::uint64_t word) {
    return static_cast<std::uint32_t>(__builtin_ctzll(word));
}

std::uint32_t highest(const std::uint64_t word) {
    return kBits - 1 - static_cast<std::uint32_t>(__builtin_clzll(word));
}

// The first index at or after from whose bit is set in level, or kNone.
std::uint32_t nextIn(const std::vector<std::uint64_t>& level, const std::uint32_t from) {
    std::uint32_t index = from / kBits;
    if (index >= level.size()) {
        return FragmentBitmap::kNone;
    }
    std::uint64_t word = level[index] & fromBit(from % kBits);
    while (word == 0) {
        if (++index >= level.size()) {
            return FragmentBitmap::kNone;
        }
        word = level[index];
    }
    return index * kBits + lowest(word);
}

// The last index at or before from whose bit is set in level, or kNone.
std::uint32_t previousIn(const std::vector<std::uint64_t>& level, const std::uint32_t from) {
    std::uint32_t index = from / kBits;
    std::uint64_t word = level[index] & throughBit(from % kBits);
    while (word == 0) {
        if (index == 0) {
            return FragmentBitmap::kNone;
        }
        word = level[--index];
    }
    return index * kBits + highest(word);
}

} // namespace

void FragmentBitmap::reset(const std::uint32_t units) {
    m_own.assign(static_cast<std::size_t>(wordsFor(units)) * kStride, 0);
    reset(units, m_own.data());
}

void FragmentBitmap::reset(const std::uint32_t units, std::uint64_t* shared) {
    m_units = units;
    m_wordCount = wordsFor(units);
    m_bits = shared;
    m_words.assign(wordsFor(m_wordCount), 0);
    m_groups.assign(wordsFor(static_cast<std::uint32_t>(m_words.size())), 0);
}

void FragmentBitmap::clear() {
    m_units = 0;
    m_wordCount = 0;
    m_bits = nullptr;
    m_own = {};
    m_words = {};
    m_groups = {};
}

void FragmentBitmap::unsetRange(const std::uint32_t from, const std::uint32_t to) {
    if (from >= to) {
        return;
    }
    const std::uint32_t first = from / kBits;
    const std::uint32_t last = (to - 1) / kBits;
    // The words are visited through the summary, a summary word at a time: only the non-zero
    // ones are read (a long range is mostly one free fragment's empty inside), and the summary
    // loses them all with one store.
    for (std::uint32_t summary = first / kBits; summary <= last / kBits; ++summary) {
        std::uint64_t inRange = ~std::uint64_t{0};
        if (summary == first / kBits) {
            inRange &= fromBit(first % kBits);
        }
        if (summary == last / kBits) {
            inRange &= throughBit(last % kBits);
        }
        std::uint64_t words = m_words[summary] & inRange;
        if (words == 0) {
            // Skip to the next summary word with anything in it.
            const std::uint32_t next = nextIn(m_groups, summary + 1);
            if (next == kNone || next > last / kBits) {
                return;
            }
            summary = next - 1;
            continue;
        }
        if (summary > first / kBits && summary < last / kBits) {
            // A summary word wholly inside the range (the middle of a long merge): each of its
            // words is emptied, with no edges to mask.
            for (; words != 0; words &= words - 1) {
                bits(summary * kBits + lowest(words)) = 0;
            }
            m_words[summary] = 0;
            m_groups[summary / kBits] &= ~(std::uint64_t{1} << (summary % kBits));
            continue;
        }
        std::uint64_t emptied = 0;
        for (; words != 0; words &= words - 1) {
            const std::uint32_t index = summary * kBits + lowest(words);
            std::uint64_t mask = ~std::uint64_t{0};
            if (index == first) {
                mask &= fromBit(from % kBits);
            }
            if (index == last) {
                mask &= throughBit((to - 1) % kBits);
            }
            std::uint64_t& word = bits(index);
            word &= ~mask;
            if (word == 0) {
                emptied |= words & -words;
            }
        }
        if (emptied != 0) {
            m_words[summary] &= ~emptied;
            if (m_words[summary] == 0) {
                m_groups[summary / kBits] &= ~(std::uint64_t{1} << (summary % kBits));
            }
        }
    }
}

std::uint32_t FragmentBitmap::nextWord(const std::uint32_t index) const {
    if (index >= m_wordCount) {
        return kNone;
    }
    const std::uint32_t summary = index / kBits;
    if (const std::uint64_t words = m_words[summary] & fromBit(index % kBits); words != 0) {
        return summary * kBits + lowest(words);
    }
    const std::uint32_t group = nextIn(m_groups, summary + 1);
    return group == kNone ? kNone : group * kBits + lowest(m_words[group]);
}

std::uint32_t FragmentBitmap::previousWord(const std::uint32_t index) const {
    const std::uint32_t summary = index / kBits;
    if (const std::uint64_t words = m_words[summary] & throughBit(index % kBits); words != 0) {
        return summary * kBits + highest(words);
    }
    if (summary == 0) {
        return kNone;
    }
    const std::uint32_t group = previousIn(m_groups, summary - 1);
    return group == kNone ? kNone : group * kBits + highest(m_words[group]);
}

std::uint32_t FragmentBitmap::nextInLaterWords(const std::uint32_t index) const {
    const std::uint32_t found = nextWord(index);
    return found == kNone ? kNone : found * kBits + lowest(bits(found));
}

std::uint32_t FragmentBitmap::previousInEarlierWords(const std::uint32_t index) const {
    const std::uint32_t found = previousWord(index);
    return found == kNone ? kNone : found * kBits + highest(bits(found));
}

void FragmentBitmap::noteWordsSetAlone(const std::uint32_t from, const std::uint32_t to) {
    if (from >= to) {
        return;
    }
    // Every non-zero word is marked (those marked already stay so), a summary word's worth of
    // them with one store.
    const std::uint32_t last = (to - 1) / kBits;
    for (std::uint32_t index = from / kBits; index <= last;) {
        const std::uint32_t summary = index / kBits;
        const std::uint32_t stop = std::min(last, summary * kBits + kBits - 1);
        std::uint64_t mask = 0;
        for (; index <= stop; ++index) {
            mask |= std::uint64_t{bits(index) != 0} << (index % kBits);
        }
        if (mask != 0) {
            if (m_words[summary] == 0) {
                m_groups[summary / kBits] |= std::uint64_t{1} << (summary % kBits);
            }
            m_words[summary] |= mask;
        }
    }
}

std::uint32_t FragmentBitmap::count(const std::uint32_t from, const std::uint32_t to) const {
    std::uint32_t total = 0;
    for (std::uint32_t unit = from; unit < to;) {
        const std::uint32_t index = unit / kBits;
        std::uint64_t word = bits(index) & fromBit(unit % kBits);
        const std::uint32_t wordEnd = (index + 1) * kBits;
        if (to < wordEnd) {
            word &= throughBit((to - 1) % kBits);
        }
        total += static_cast<std::uint32_t>(__builtin_popcountll(word));
        unit = wordEnd;
    }
    return total;
}

bool FragmentBitmap::summariesHold() const {
    for (std::uint32_t index = 0; index < m_wordCount; ++index) {
        const bool marked = (m_words[index / kBits] >> (index % kBits) & 1) != 0;
        if (marked != (bits(index) != 0)) {
            return false;
        }
    }
    for (std::uint32_t index = 0; index < m_words.size(); ++index) {
        const bool marked = (m_groups[index / kBits] >> (index % kBits) & 1) != 0;
        if (marked != (m_words[index] != 0)) {
            return false;
        }
    }
    return true;
}

} // namespace runtime
