// The hash table, its entries and its enumerator.
#include "runtime/Hashtable.h"

#include <cstdint>

#include "runtime/CheckFailed.h"
#include "runtime/ClassTable.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/LibraryExceptions.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace runtime {

namespace {

// Constant strings of the table's text and of the enumerator's exception.
constexpr jint kKeyValueSeparatorText = 14; // between a key and its value
constexpr jint kEntrySeparatorText = 191;   // between two entries
constexpr jint kOpeningText = 296;
constexpr jint kClosingText = 297;
constexpr jint kNoMoreElementsText = 298;

// The threshold is capacity × 75, divided by 100 through idiv; put compares count against it
// before adding, so a table grows only when a new key arrives at a count of threshold or more.
constexpr jint kLoadPercent = 75;
constexpr jint kTextCapacity = 16;

jint thresholdFor(const jint capacity) {
    return idiv(capacity * kLoadPercent, 100);
}

// The bucket of a hash: the sign bit is dropped, so a negative hash still lands inside the table.
// Both operands are then non-negative (a table has at least one bucket): a plain remainder.
jint bucketOf(const jint hash, const jint capacity) {
    // Masking with 0x7FFFFFFF rather than negating keeps INT32_MIN in range: it folds to 0, and
    // bucket 0.
    return static_cast<jint>(static_cast<std::uint32_t>(hash & 0x7FFFFFFF) % static_cast<std::uint32_t>(capacity));
}

// 2^64 / divisor rounded up (0 for 1, whose remainders are all 0): with it, the remainder of any
// 32-bit value by divisor is the high word of two multiplications.
std::uint64_t reciprocalOf(const std::uint32_t divisor) {
    // For 3 buckets: UINT64_MAX / 3 + 1 is 6148914691236517206, one above 2^64 / 3. For a power of
    // two the quotient plus one is 2^64 / divisor exactly; for 1 the sum wraps to 0, and
    // remainderBy then yields 0 for every value.
    return UINT64_C(0xFFFFFFFFFFFFFFFF) / divisor + 1;
}

std::uint32_t remainderBy(const std::uint32_t value, const std::uint64_t reciprocal,
                          const std::uint32_t divisor) {
    // The wrapping product keeps the fraction of value / divisor, scaled by 2^64; times the
    // divisor, its high word is the remainder. Example with divisor 3, value 7: fraction is (2^64
    // + 14) / 3, times 3 is 2^64 + 14, high word 1, which is 7 mod 3.
    const std::uint64_t fraction = reciprocal * value;
    // unsigned __int128 is a GCC and Clang extension; only the high 64 bits of the 128-bit product
    // are kept.
    return static_cast<std::uint32_t>((static_cast<unsigned __int128>(fraction) * divisor) >> 64);
}

java_util_HashtableEntry* headOf(ObjectArray* table, const jint bucket) {
    return static_cast<java_util_HashtableEntry*>((*table)[bucket]);
}

void raiseNullPointer() {
    throwException(newObject<java_lang_NullPointerException>());
}

} // namespace

java_util_HashtableEntry::java_util_HashtableEntry(const jint keyHash, Object* const entryKey,
                                                   Object* const entryValue,
                                                   java_util_HashtableEntry* const nextEntry, const jint id)
    : Object(id), hash(keyHash), key(entryKey), value(entryValue), next(nextEntry) {
    registerRefFields(this, &key, &value, &next);
}

java_util_Hashtable::java_util_Hashtable(jint capacity, const jint id) : Object(id) {
    registerRefFields(this, &table);
    // A table of no buckets would have no bucket to put a key in (and 0 would divide by zero).
    if (capacity < 0) {
        checkFailed("Hashtable capacity below 0: taken as 1");
    }
    if (capacity < 1) {
        capacity = 1;
    }
    setTable(newObjectArray(capacity));
    count = 0;
    threshold = thresholdFor(capacity);
}

void java_util_Hashtable::setTable(ObjectArray* const buckets) {
    table = buckets;
    bucketCount = buckets->length;
    // bucketFor compares bucketCount with the table's length to see whether this cached reciprocal
    // still fits.
    bucketReciprocal = reciprocalOf(static_cast<std::uint32_t>(bucketCount));
}

jint java_util_Hashtable::bucketFor(const jint hash) const {
    const auto folded = static_cast<std::uint32_t>(hash & 0x7FFFFFFF);
    // A table the reciprocal was not made for takes the division.
    if (table->length != bucketCount) {
        return bucketOf(hash, table->length);
    }
    return static_cast<jint>(remainderBy(folded, bucketReciprocal, static_cast<std::uint32_t>(bucketCount)));
}

jint java_util_Hashtable::size() {
    return count;
}

jint java_util_Hashtable::isEmpty() {
    return count == 0 ? 1 : 0;
}

Object* java_util_Hashtable::findValue(Object* const key) {
    if (key == nullptr) {
        return nullptr;
    }
    const jint hash = key->hashCode();
    for (java_util_HashtableEntry* entry = headOf(table, bucketFor(hash)); entry != nullptr;
         entry = entry->next) {
        // The stored hash is compared first, so equals runs only on keys with the same hashCode;
        // no key is null, since put refuses null keys.
        if (entry->hash == hash && entry->key->equals(key) != 0) {
            return entry->value;
        }
    }
    return nullptr;
}

Object* java_util_Hashtable::put(Object* const key, Object* const value) {
    // A null key could not be hashed; it is refused like a null value.
    if (value == nullptr || key == nullptr) {
        raiseNullPointer();
        return nullptr;
    }
    const jint hash = key->hashCode();
    // Existing keys are looked for before the threshold test, so replacing a value never rehashes;
    // after a rehash, continue recomputes the bucket and head for the new array.
    for (;;) {
        const jint bucket = bucketFor(hash);
        java_util_HashtableEntry* const head = headOf(table, bucket);
        for (java_util_HashtableEntry* entry = head; entry != nullptr; entry = entry->next) {
            if (entry->hash == hash && entry->key->equals(key) != 0) {
                Object* const previous = entry->value;
                entry->value = value;
                return previous;
            }
        }
        if (count >= threshold) {
            rehash();
            continue;
        }
        // The new entry becomes the bucket's head, which is why each chain is walked newest first.
        java_util_HashtableEntry* const added = newObject<java_util_HashtableEntry>(hash, key, value, head);
        (*table)[bucket] = added; // the element storage may have moved: index it afresh
        ++count;
        return nullptr;
    }
}

void java_util_Hashtable::rehash() {
    ObjectArray* const oldTable = table;
    const jint oldCapacity = oldTable->length;
    // Doubling plus one keeps the capacity odd: 11 becomes 23, then 47.
    const jint newCapacity = oldCapacity * 2 + 1;
    ObjectArray* const newTable = newObjectArray(newCapacity);
    threshold = thresholdFor(newCapacity);
    // setTable must run before the loop: bucketFor then works against the new array's length and
    // reciprocal, so entries land in the new range.
    setTable(newTable);
    for (jint i = oldCapacity - 1; i >= 0; --i) {
        java_util_HashtableEntry* entry = headOf(oldTable, i);
        while (entry != nullptr) {
            java_util_HashtableEntry* const next = entry->next;
            // The hash stored in the entry is reused, so no key's hashCode is called again;
            // entries are relinked, not recreated, and each chain's order comes out reversed.
            const jint bucket = bucketFor(entry->hash);
            entry->next = headOf(newTable, bucket);
            (*newTable)[bucket] = entry;
            entry = next;
        }
    }
}

jint java_util_Hashtable::contains(Object* const value) {
    if (value == nullptr) {
        raiseNullPointer();
        return 0;
    }
    // A full scan of every bucket and chain; values are never null, so equals is called on the
    // stored value.
    for (jint i = table->length - 1; i >= 0; --i) {
        for (java_util_HashtableEntry* entry = headOf(table, i); entry != nullptr; entry = entry->next) {
            if (entry->value->equals(value) != 0) {
                return 1;
            }
        }
    }
    return 0;
}

void java_util_Hashtable::clear() {
    // Only the bucket heads are nulled; capacity, threshold and the reciprocal stay as they were.
    for (jint i = table->length - 1; i >= 0; --i) {
        (*table)[i] = nullptr;
    }
    count = 0;
}

java_util_Hashtable_HashtableEnumerator* java_util_Hashtable::keys() {
    return newObject<java_util_Hashtable_HashtableEnumerator>(this, jboolean{1});
}

java_util_Hashtable_HashtableEnumerator* java_util_Hashtable::elements() {
    return newObject<java_util_Hashtable_HashtableEnumerator>(this, jboolean{0});
}

String* java_util_Hashtable::toString() {
    // The loop runs size() times as taken here; both enumerators walk the same buckets in the same
    // order, so the i-th key pairs with the i-th value.
    const jint last = size() - 1;
    StringBuffer* const text = newStringBuffer(kTextCapacity);
    java_util_Hashtable_HashtableEnumerator* const keyEnumerator = keys();
    java_util_Hashtable_HashtableEnumerator* const valueEnumerator = elements();
    java_util_Enumeration* const keyView = keyEnumerator;
    java_util_Enumeration* const valueView = valueEnumerator;
    text->append(getConstantString(kOpeningText));
    for (jint i = 0; i <= last; ++i) {
        Object* const key = keyView->nextElement();
        Object* const value = valueView->nextElement();
        // nextElement past the end raises and returns null; stopping here keeps toString from
        // being called on null.
        if (getPendingException() != nullptr) {
            return nullptr;
        }
        String* const keyText = key->toString();
        String* const valueText = value->toString();
        StringBuffer* const pair = newStringBuffer(kTextCapacity);
        pair->append(keyText);
        pair->append(getConstantString(kKeyValueSeparatorText));
        pair->append(valueText);
        text->append(pair->toString());
        if (i < last) {
            text->append(getConstantString(kEntrySeparatorText));
        }
    }
    text->append(getConstantString(kClosingText));
    return text->toString();
}

// The enumerator keeps the bucket array it saw at creation, and its index starts at the array's
// length, so the first advance visits the last bucket.
java_util_Hashtable_HashtableEnumerator::java_util_Hashtable_HashtableEnumerator(
    java_util_Hashtable* const owner, const jboolean enumerateKeys, const jint id)
    : Object(id), keys(enumerateKeys), index(owner->table->length), table(owner->table), entry(nullptr),
      hashtable(owner) {
    registerRefFields(this, &table, &entry, &hashtable);
}

void* java_util_Hashtable_HashtableEnumerator::getInterface(const jint interfaceClassId) {
    if (interfaceClassId == kEnumeration) {
        return static_cast<java_util_Enumeration*>(this);
    }
    return Object::getInterface(interfaceClassId);
}

bool java_util_Hashtable_HashtableEnumerator::advanceToNextBucket() {
    // The index stops at 0, so an exhausted enumerator stays exhausted however often it is asked.
    while (index > 0) {
        --index;
        entry = static_cast<java_util_HashtableEntry*>((*table)[index]);
        if (entry != nullptr) {
            return true;
        }
    }
    return false;
}

jint java_util_Hashtable_HashtableEnumerator::hasMoreElements() {
    if (entry != nullptr) {
        return 1;
    }
    // Advancing here stores the found entry, so a following nextElement hands it out without
    // advancing again.
    return advanceToNextBucket() ? 1 : 0;
}

Object* java_util_Hashtable_HashtableEnumerator::nextElement() {
    if (entry == nullptr) {
        // Only when the current chain is used up does the enumerator move down to the next
        // non-empty bucket.
        advanceToNextBucket();
    }
    if (entry == nullptr) {
        throwException(newObject<java_util_NoSuchElementException>(getConstantString(kNoMoreElementsText)));
        return nullptr;
    }
    java_util_HashtableEntry* const handed = entry;
    // Moving to next right away keeps the rest of the chain ready for the next call.
    entry = handed->next;
    return keys != 0 ? handed->key : handed->value;
}

} // namespace runtime
