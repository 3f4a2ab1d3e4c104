// The hash table: buckets, growth, lookups, enumeration order, its text and its exceptions.
#include "runtime/Hashtable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "runtime/Collector.h"
#include "runtime/Exceptions.h"
#include "runtime/LibraryExceptions.h"
#include "runtime/NumberWrappers.h"
#include "runtime/ObjectManager.h"
#include "runtime/System.h"
#include "tests/runtime/SamplePoolFixture.h"

namespace runtime {
namespace {

// A key with a chosen hash code that equals any key of the same name, whatever its hash.
struct NamedKey : Object {
    jint hash = 0;
    jint name = 0;

    // Every key is built with class id kObject, which equals() below checks to recognise another
    // key.
    NamedKey(const jint keyHash, const jint keyName) : Object(kObject), hash(keyHash), name(keyName) {}
    jint hashCode() override { return hash; }
    // Equality ignores the hash: another non-null kObject with the same name matches, so keys of
    // one name but different hashes are still kept apart by a table that compares hashes first.
    jint equals(Object* other) override {
        auto* key = static_cast<NamedKey*>(other);
        return other != nullptr && other->classId == kObject && key->name == name ? 1 : 0;
    }
    // The name printed in decimal, which is how keys show up in the table's text, as in "{2=20,
    // 1=10}".
    String* toString() override { return String::valueOfInt(name); }
};

class HashtableTest : public SamplePoolFixture {
protected:
    static java_lang_Integer* integer(const jint value) { return newObject<java_lang_Integer>(value); }
    // Only valid for objects that really are Integers; keys of this file are NamedKeys.
    static jint valueOf(Object* object) { return static_cast<java_lang_Integer*>(object)->value; }
    static NamedKey* key(const jint hash, const jint name) { return newObject<NamedKey>(hash, name); }

    // Everything an enumeration hands out, as Integer values or key names.
    static std::vector<jint> drain(java_util_Hashtable_HashtableEnumerator* enumerator) {
        std::vector<jint> values;
        while (enumerator->hasMoreElements() != 0) {
            Object* element = enumerator->nextElement();
            // Elements are told apart by class id alone: Integers give their value, anything else
            // is read as a NamedKey's name.
            values.push_back(element->classId == kInteger ? valueOf(element)
                                                          : static_cast<NamedKey*>(element)->name);
        }
        return values;
    }
};

TEST_F(HashtableTest, NewTablesHoldTheirCapacityAndThreshold) {
    struct Case {
        jint requested, capacity, threshold;
    };
    // Requests of 0 or below give capacity 1; the thresholds follow three quarters of the capacity
    // rounded down, e.g. 11 gives 8, 4 gives 3 and 1 gives 0.
    for (const Case c : {Case{11, 11, 8}, Case{4, 4, 3}, Case{1, 1, 0}, Case{0, 1, 0}, Case{-3, 1, 0}}) {
        auto* table = newObject<java_util_Hashtable>(c.requested);
        EXPECT_EQ(table->classId, kHashtable);
        EXPECT_EQ(table->table->length, c.capacity) << c.requested;
        EXPECT_EQ(table->threshold, c.threshold) << c.requested;
        EXPECT_EQ(table->size(), 0);
        EXPECT_EQ(table->isEmpty(), 1);
    }
    EXPECT_EQ(newObject<java_util_Hashtable>()->table->length, 11);
    // Only the negative request is expected to leave this log line behind.
    EXPECT_TRUE(logged("Hashtable capacity below 0: taken as 1"));
}

TEST_F(HashtableTest, TheNinthKeyRehashesToTwentyThreeBeforeItGoesIn) {
    auto* table = newObject<java_util_Hashtable>();
    for (jint i = 0; i < 8; ++i) {
        // Eight entries fit under the default threshold of 8 without growing the 11 buckets.
        EXPECT_EQ(table->put(integer(i), integer(100 + i)), nullptr);
        EXPECT_EQ(table->table->length, 11) << i;
    }
    // With 8 entries already at the threshold, the ninth put first grows the table to 2 * 11 + 1 =
    // 23 buckets, threshold 17.
    table->put(integer(8), integer(108));
    EXPECT_EQ(table->table->length, 23);
    EXPECT_EQ(table->threshold, 17);
    EXPECT_EQ(table->size(), 9);
    for (jint i = 0; i < 9; ++i) {
        ASSERT_NE(table->findValue(integer(i)), nullptr) << i;
        EXPECT_EQ(valueOf(table->findValue(integer(i))), 100 + i);
        // Every entry sits in the bucket its hash names.
        EXPECT_NE(table->table->data()[i], nullptr) << i;
    }
    for (jint i = 9; i < 40; ++i) {
        table->put(integer(i), integer(i));
    }
    // The 18th entry meets threshold 17 and grows to 47 (threshold 35); the 36th grows to 95,
    // which still holds 40.
    EXPECT_EQ(table->table->length, 95); // 23 -> 47 -> 95
    EXPECT_EQ(table->size(), 40);
}

TEST_F(HashtableTest, PutOfAKnownKeyReplacesTheValueInPlace) {
    auto* table = newObject<java_util_Hashtable>(4);
    // In 4 buckets, hashes 1 and 5 both fall in bucket 1, so key 20 goes in front of key 10.
    table->put(key(1, 10), integer(1));
    table->put(key(5, 20), integer(2));
    // A fresh key object with the same hash and name counts as the same key, so put returns the
    // old value instead of adding.
    Object* previous = table->put(key(1, 10), integer(3));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(valueOf(previous), 1);
    EXPECT_EQ(table->size(), 2);
    EXPECT_EQ(valueOf(table->findValue(key(1, 10))), 3);
    // The replaced entry kept its place behind the newer one.
    EXPECT_EQ(drain(table->keys()), (std::vector<jint>{20, 10}));
}

TEST_F(HashtableTest, ANegativeHashLandsInsideTheTable) {
    auto* table = newObject<java_util_Hashtable>();
    const jint hash = -5;
    table->put(key(hash, 1), integer(7));
    // For -5 the masked value is 2147483643, whose remainder by 11 is 8; without the mask a
    // negative remainder would index outside the array.
    const jint bucket = (hash & 0x7FFFFFFF) % 11;
    auto* head = static_cast<java_util_HashtableEntry*>(table->table->data()[bucket]);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->hash, hash);
    EXPECT_EQ(valueOf(table->findValue(key(hash, 1))), 7);
    // kIntMin masks to 0, so it lands in bucket 0.
    table->put(key(kIntMin, 2), integer(8));
    EXPECT_EQ(valueOf(table->findValue(key(kIntMin, 2))), 8);
}

// The bucket is the remainder of the hash (sign bit dropped) by the capacity, whatever the hash
// and however often the table grew: every entry sits where that remainder says and is found.
TEST_F(HashtableTest, EveryEntrySitsInTheBucketItsHashsRemainderNames) {
    constexpr jint kIntMax = std::numeric_limits<jint>::max();
    // The extremes of the int range, including kIntMin whose sign bit is its only bit.
    std::vector<jint> hashes = {0, 1, -1, -5, kIntMin, kIntMax, kIntMax - 1, kIntMin + 1};
    std::uint32_t state = 12345;
    for (jint i = 0; i < 300; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every run.
        state = state * 1103515245U + 12345U;
        // The xor with a shifted copy mixes low bits upward; the cast yields negative hashes as
        // well.
        hashes.push_back(static_cast<jint>(state ^ (state << 7)));
        // Multiples of 23 share one bucket whenever the table has 23 buckets, making long chains.
        hashes.push_back(i * 23);
    }
    // Small starting capacities grow many times over the 608 puts, large ones barely or not at
    // all.
    for (const jint capacity : {2, 3, 11, 64, 97, 1024, 4099}) {
        auto* table = newObject<java_util_Hashtable>(capacity);
        for (std::size_t name = 0; name < hashes.size(); ++name) {
            table->put(key(hashes[name], static_cast<jint>(name)), integer(static_cast<jint>(name)));
        }
        // Read after all puts, since each growth replaces the bucket array.
        const jint length = table->table->length;
        jint entries = 0;
        for (jint bucket = 0; bucket < length; ++bucket) {
            for (auto* entry = static_cast<java_util_HashtableEntry*>(table->table->data()[bucket]);
                 entry != nullptr; entry = entry->next) {
                ++entries;
                // The same mask-then-remainder rule used for placement, applied to the final
                // length.
                EXPECT_EQ(static_cast<jint>((entry->hash & 0x7FFFFFFF) % length), bucket)
                    << "capacity " << capacity << " hash " << entry->hash;
            }
        }
        // Names are unique, so no put replaced another; a lost or duplicated entry during a rehash
        // would change this count.
        EXPECT_EQ(entries, static_cast<jint>(hashes.size())) << capacity;
        for (std::size_t name = 0; name < hashes.size(); ++name) {
            Object* found = table->findValue(key(hashes[name], static_cast<jint>(name)));
            ASSERT_NE(found, nullptr) << "capacity " << capacity << " hash " << hashes[name];
            EXPECT_EQ(valueOf(found), static_cast<jint>(name));
        }
    }
}

TEST_F(HashtableTest, EqualKeysWithDifferentHashesAreTwoEntries) {
    auto* table = newObject<java_util_Hashtable>();
    table->put(key(1, 42), integer(1));
    // Same name, different hash: the lookup compares hashes before calling equals, so this is a
    // second entry.
    table->put(key(2, 42), integer(2));
    EXPECT_EQ(table->size(), 2);
    EXPECT_EQ(valueOf(table->findValue(key(1, 42))), 1);
    EXPECT_EQ(valueOf(table->findValue(key(2, 42))), 2);
    // Hash 3 matches neither entry, even though the name does.
    EXPECT_EQ(table->findValue(key(3, 42)), nullptr);
    EXPECT_EQ(table->findValue(nullptr), nullptr);
}

TEST_F(HashtableTest, StringKeysMatchByContent) {
    auto* table = newObject<java_util_Hashtable>();
    // Lookups below use distinct String objects with the same characters.
    table->put(newStringFromCString("MIDlet-Name"), newStringFromCString("Tarnwick"));
    Object* found = table->findValue(newStringFromCString("MIDlet-Name"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(text(static_cast<String*>(found)), "Tarnwick");
    EXPECT_EQ(table->findValue(newStringFromCString("MIDlet-Vendor")), nullptr);
}

TEST_F(HashtableTest, EnumerationRunsFromTheLastBucketNewestFirst) {
    // With 4 buckets, enumeration starts at bucket 3 and walks down, taking each chain front to
    // back.
    auto* table = newObject<java_util_Hashtable>(4);
    table->put(key(1, 'A'), integer('a')); // bucket 1
    table->put(key(5, 'B'), integer('b')); // bucket 1, in front of A
    table->put(key(2, 'C'), integer('c')); // bucket 2
    EXPECT_EQ(drain(table->keys()), (std::vector<jint>{'C', 'B', 'A'}));
    EXPECT_EQ(drain(table->elements()), (std::vector<jint>{'c', 'b', 'a'}));
}

TEST_F(HashtableTest, RehashVisitsOldBucketsFromHighToLow) {
    // Capacity 1 rehashes at the first put (threshold 0) to 3, then at the third to 7.
    auto* table = newObject<java_util_Hashtable>(1);
    table->put(key(0, 1), integer(0));
    EXPECT_EQ(table->table->length, 3);
    table->put(key(7, 2), integer(0)); // 7 % 3 = 1
    // Count 2 meets the threshold 2 of 3 buckets, so the table grows to 7 before key 3 goes in; 0,
    // 7 and 14 all fall in bucket 0 of 7.
    table->put(key(14, 3), integer(0));
    ASSERT_EQ(table->table->length, 7);
    // Old buckets 2 (empty), 1 (key 2), 0 (key 1) move in that order to new bucket 0, so key 1,
    // moved last, heads it; key 3 went in after the rehash.
    EXPECT_EQ(drain(table->keys()), (std::vector<jint>{3, 1, 2}));
}

TEST_F(HashtableTest, AnExhaustedEnumeratorRaisesNoSuchElement) {
    auto* table = newObject<java_util_Hashtable>(4);
    table->put(integer(1), integer(2));
    java_util_Hashtable_HashtableEnumerator* values = table->elements();
    // nextElement works without a preceding hasMoreElements call.
    EXPECT_EQ(valueOf(values->nextElement()), 2); // without asking first
    EXPECT_EQ(values->hasMoreElements(), 0);
    // Past the end it returns null and leaves a pending NoSuchElementException instead of
    // throwing.
    EXPECT_EQ(values->nextElement(), nullptr);
    // takePending hands back the pending exception's class id and message.
    EXPECT_EQ(takePending(), std::make_pair(jint{kNoSuchElementException}, sampleText(298)));
    EXPECT_EQ(values->hasMoreElements(), 0);
    // The failed call leaves the enumerator's index at 0 rather than moving it below.
    EXPECT_EQ(values->index, 0);
}

TEST_F(HashtableTest, TheEnumeratorAnswersAsAnEnumeration) {
    auto* table = newObject<java_util_Hashtable>();
    table->put(integer(3), integer(4));
    java_util_Hashtable_HashtableEnumerator* enumerator = table->keys();
    EXPECT_EQ(instanceOf(enumerator, kEnumeration), 1);
    // getInterface gives the Enumeration view of the same enumerator, which advances the same
    // state.
    auto* view = static_cast<java_util_Enumeration*>(enumerator->getInterface(kEnumeration));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->hasMoreElements(), 1);
    EXPECT_EQ(valueOf(view->nextElement()), 3);
    EXPECT_EQ(view->hasMoreElements(), 0);
    // An interface the enumerator does not implement gives null.
    EXPECT_EQ(enumerator->getInterface(kRunnable), nullptr);
}

TEST_F(HashtableTest, TextListsTheEntriesInEnumerationOrder) {
    auto* table = newObject<java_util_Hashtable>(4);
    // An empty table's text is just the opening and closing pieces with nothing between.
    EXPECT_EQ(text(table->toString()), sampleText(296) + sampleText(297));
    table->put(key(1, 1), integer(10));
    table->put(key(2, 2), integer(20));
    // Entries appear in enumeration order, bucket 2 before bucket 1, joined by the separator
    // pieces.
    EXPECT_EQ(text(table->toString()), sampleText(296) + "2" + sampleText(14) + "20" + sampleText(191) + "1" +
                                           sampleText(14) + "10" + sampleText(297));
    EXPECT_EQ(text(table->toString()), "{2=20, 1=10}");
}

TEST_F(HashtableTest, NullValuesAreRefusedAndChangeNothing) {
    // Capacity 1 has threshold 0, so any accepted put would grow the table at once.
    auto* table = newObject<java_util_Hashtable>(1);
    EXPECT_EQ(table->put(integer(1), nullptr), nullptr);
    EXPECT_EQ(takePending(), std::make_pair(jint{kNullPointerException}, sampleText(1)));
    EXPECT_EQ(table->put(nullptr, integer(1)), nullptr);
    EXPECT_EQ(takePending().first, kNullPointerException);
    EXPECT_EQ(table->size(), 0);
    // Length still 1 shows that the null checks run before any growth.
    EXPECT_EQ(table->table->length, 1); // no rehash either
    // contains refuses a null value the same way put does, returning 0 with a pending
    // NullPointerException.
    EXPECT_EQ(table->contains(nullptr), 0);
    EXPECT_EQ(takePending().first, kNullPointerException);
}

TEST_F(HashtableTest, ContainsComparesValuesAndClearKeepsTheCapacity) {
    auto* table = newObject<java_util_Hashtable>();
    // Twelve puts into 11 buckets grow the table to 23 at the ninth.
    for (jint i = 0; i < 12; ++i) {
        table->put(integer(i), integer(i * 3));
    }
    EXPECT_EQ(table->contains(integer(33)), 1);
    EXPECT_EQ(table->contains(integer(34)), 0);
    // A class id of 0 means nothing is pending: a miss raises no exception.
    EXPECT_EQ(takePending().first, 0);
    table->clear();
    EXPECT_EQ(table->size(), 0);
    EXPECT_EQ(table->isEmpty(), 1);
    // clear empties the buckets but keeps the grown array.
    EXPECT_EQ(table->table->length, 23);
    EXPECT_EQ(table->contains(integer(33)), 0);
    EXPECT_EQ(table->findValue(integer(11)), nullptr);
    EXPECT_EQ(table->keys()->hasMoreElements(), 0);
}

// The table keeps its buckets, entries, keys and values alive through a collection.
[[gnu::noinline]] java_util_Hashtable* fillTable() {
    // Starting at 2 buckets, the 20 puts grow the table several times, so old bucket arrays become
    // garbage while the current one and its chains must survive.
    auto* table = newObject<java_util_Hashtable>(2);
    for (jint i = 0; i < 20; ++i) {
        table->put(newObject<java_lang_Integer>(i), String::valueOfInt(i * 7));
    }
    return table;
}

TEST_F(HashtableTest, ACollectionKeepsWhatTheTableHolds) {
    // Once fillTable returns, the keys and values are reachable only through table, and the
    // enumerator through values.
    java_util_Hashtable* table = fillTable();
    java_util_Hashtable_HashtableEnumerator* values = table->elements();
    clearDeadStack();
    System::gc();
    for (jint i = 0; i < 20; ++i) {
        // A fresh Integer with the same value finds each entry, so keys and values both survived.
        Object* value = table->findValue(integer(i));
        ASSERT_NE(value, nullptr) << i;
        EXPECT_EQ(text(static_cast<String*>(value)), std::to_string(i * 7));
    }
    jint handedOut = 0;
    while (values->hasMoreElements() != 0) {
        // The enumerator taken before the collection still walks all 20 values.
        EXPECT_EQ(values->nextElement()->classId, kString);
        ++handedOut;
    }
    EXPECT_EQ(handedOut, 20);
}

} // namespace
} // namespace runtime
