// The free-fragment index against an ordered set of (size, address) keys: random adds, removes
// of present and absent entries, and takes of the smallest fitting entry, over a few sizes with
// many addresses each (so runs grow long, move their heads and give back their dead slots) and
// some sizes beyond the per-size runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "runtime/FreeFragmentIndex.h"

namespace runtime {
namespace {

using Entry = FreeFragmentIndex::Entry;

// The smallest key of at least minSize units in the reference, or false.
bool smallestIn(const std::set<std::uint64_t>& keys, const std::uint32_t minSize, Entry& found) {
    const auto place = keys.lower_bound(FreeFragmentIndex::keyOf({minSize, 0}));
    if (place == keys.end()) {
        return false;
    }
    found = {static_cast<std::uint32_t>(*place >> 32), static_cast<std::uint32_t>(*place)};
    return true;
}

TEST(FreeFragmentIndexTest, AnswersAsAnOrderedSet) {
    // Sizes: a few small ones (3 is the smallest fragment), and two beyond the runs.
    const std::uint32_t sizes[] = {3, 4, 7, 60, FreeFragmentIndex::kSmallSizes, FreeFragmentIndex::kSmallSizes + 9};
    // Addresses from a wide range make long runs; from a narrow one, short runs that empty and
    // fill again (those move a fixed window of slots).
    const std::pair<unsigned, std::uint32_t> cases[] = {{1, 2000}, {2, 2000}, {3, 2000}, {4, 24}, {5, 24}};
    for (const auto& [seed, addresses] : cases) {
        FreeFragmentIndex index;
        index.reset();
        std::set<std::uint64_t> keys;
        std::mt19937 random(seed);
        // Adds land above, below and inside the runs.
        const auto randomEntry = [&] {
            return Entry{sizes[random() % std::size(sizes)], static_cast<std::uint32_t>(random() % addresses)};
        };
        for (int step = 0; step < 40000; ++step) {
            const auto kind = random() % 10;
            if (kind < 4) {
                // An address is free at one size at a time.
                const Entry entry = randomEntry();
                bool taken = false;
                for (const std::uint32_t size : sizes) {
                    taken = taken || keys.count(FreeFragmentIndex::keyOf({size, entry.offset})) != 0;
                }
                if (!taken) {
                    // The heap tries the inline add first.
                    if (random() % 2 == 0 || !index.addInline(entry)) {
                        index.add(entry);
                    }
                    keys.insert(FreeFragmentIndex::keyOf(entry));
                }
            } else if (kind < 6) {
                // Present or not: an absent one leaves the index as it was.
                const Entry entry = randomEntry();
                index.remove(entry);
                keys.erase(FreeFragmentIndex::keyOf(entry));
            } else {
                const std::uint32_t minSize = sizes[random() % std::size(sizes)] - random() % 2;
                Entry expected;
                Entry found;
                const bool any = smallestIn(keys, minSize, expected);
                ASSERT_EQ(index.smallest(minSize, found), any) << "step " << step;
                if (!any) {
                    continue;
                }
                ASSERT_EQ(FreeFragmentIndex::keyOf(found), FreeFragmentIndex::keyOf(expected)) << "step " << step;
                // The search without a call finds the same among the sizes of the size bitmap's
                // word for minSize and the next one, and nothing beyond them.
                Entry near;
                const bool nearby =
                    minSize < FreeFragmentIndex::kSmallSizes &&
                    expected.size < FreeFragmentIndex::kSmallSizes &&
                    expected.size / FragmentBitmap::kWordBits <= minSize / FragmentBitmap::kWordBits + 1;
                ASSERT_EQ(index.smallestNear(minSize, near), nearby) << "step " << step;
                if (nearby) {
                    ASSERT_EQ(FreeFragmentIndex::keyOf(near), FreeFragmentIndex::keyOf(expected))
                        << "step " << step;
                }
                if (random() % 2 == 0) {
                    // Taken, the way the heap takes a best fit.
                    if (found.size < FreeFragmentIndex::kSmallSizes) {
                        index.removeLowest(found);
                    } else {
                        index.remove(found);
                    }
                    keys.erase(FreeFragmentIndex::keyOf(found));
                }
            }
            if (step % 64 == 0) {
                ASSERT_TRUE(index.isConsistent()) << "step " << step;
                std::vector<std::uint64_t> listed;
                for (const Entry& entry : index.entries()) {
                    listed.push_back(FreeFragmentIndex::keyOf(entry));
                }
                std::sort(listed.begin(), listed.end());
                ASSERT_EQ(listed, std::vector<std::uint64_t>(keys.begin(), keys.end())) << "step " << step;
                ASSERT_EQ(index.smallEntryCount(),
                          static_cast<std::size_t>(std::distance(
                              keys.begin(), keys.lower_bound(FreeFragmentIndex::keyOf(
                                                {FreeFragmentIndex::kSmallSizes, 0})))));
            }
        }
    }
}

TEST(FreeFragmentIndexTest, LargestSizeBeforeBoundsTheEntriesOrderedFirst) {
    FreeFragmentIndex index;
    index.reset();
    index.add({5, 100});
    index.add({5, 300});
    index.add({9, 50});
    index.add({FreeFragmentIndex::kSmallSizes + 1, 10});
    struct Case {
        Entry entry;
        std::uint32_t bound;
    };
    const Case cases[] = {
        {{5, 100}, 0},                                 // nothing orders before the lowest entry
        {{5, 200}, 5},                                 // a lower address of the same size
        {{9, 40}, 5},                                  // only smaller sizes
        {{9, 60}, 9},                                  // the same size lower down
        {{FreeFragmentIndex::kSmallSizes + 1, 5}, 9},  // the largest small size
        {{FreeFragmentIndex::kSmallSizes + 1, 20}, FreeFragmentIndex::kSmallSizes + 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(index.largestSizeBefore(c.entry), c.bound) << c.entry.size << "/" << c.entry.offset;
    }
}

} // namespace
} // namespace runtime
