// The array classes: storage, release, allocators, literal fills and multi-dimensional arrays.
#include "runtime/Arrays.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Collector.h"
#include "runtime/ObjectManager.h"
#include "runtime/OperandStack.h"
#include "runtime/String.h"
#include "runtime/VirtualMemoryManager.h"
#include "tests/runtime/RuntimeFixture.h"
#include "tests/support/StressMode.h"

namespace runtime {
namespace {

using ArraysTest = RuntimeFixture;

// One row per allocator: a name for the trace, the call, and the class id and element size the
// result must report. Object elements are 8 bytes.
struct AllocatorCase {
    const char* name;
    std::function<Array*(jint)> allocate;
    jint classId;
    jint elementSize;
};

// Every allocator, with the class and element size of what it makes.
std::vector<AllocatorCase> allocatorCases() {
    return {
        {"Object", [](jint n) { return newObjectArray(n); }, kObjectArray, 8},
        {"Bool", [](jint n) { return newBoolArray(n); }, kBoolArray, 1},
        {"Byte", [](jint n) { return newByteArray(n); }, kByteArray, 1},
        {"Char", [](jint n) { return newCharArray(n); }, kCharArray, 2},
        {"Short", [](jint n) { return newShortArray(n); }, kShortArray, 2},
        {"Int", [](jint n) { return newIntArray(n); }, kIntArray, 4},
        {"Long", [](jint n) { return newLongArray(n); }, kLong64Array, 8},
        {"Float", [](jint n) { return newFloatArray(n); }, kFloatArray, 4},
        {"Double", [](jint n) { return newDoubleArray(n); }, kDoubleArray, 8},
    };
}

// Each case is run in both stress modes. Three lengths are tried: a short one, the longest whose
// storage fits inside the array's own fragment, and one past it.
TEST_F(ArraysTest, EveryAllocatorMakesAZeroedArrayOfItsClass) {
    testing_support::inEachStressMode([&] {
        for (const AllocatorCase& c : allocatorCases()) {
            // The longest array whose storage lives in its own fragment, and the shortest whose
            // storage lives in the secondary heap (stress mode puts every array's there).
            const jint longestInline = kInlineStorageBytes / c.elementSize;
            // For int elements the limit is 64 and 65 goes apart, matching the int[64] and int[65]
            // rows of the size test.
            for (const jint length : {5, longestInline, longestInline + 1}) {
                SCOPED_TRACE(std::string(c.name) + "[" + std::to_string(length) + "]");
                const bool inlineStorage = length <= longestInline && !gcStress();
                Array* array = c.allocate(length);
                EXPECT_EQ(array->classId, c.classId);
                EXPECT_EQ(array->collectable, 1);
                EXPECT_EQ(array->elementSize(), c.elementSize);
                EXPECT_EQ(array->length, length);
                ASSERT_NE(array->elements, nullptr);
                EXPECT_TRUE(application.objectHeap->contains(array));
                EXPECT_EQ(array->hasInlineStorage(), inlineStorage);
                if (inlineStorage) {
                    // Inline elements start right after the Array header.
                    EXPECT_EQ(array->elements, reinterpret_cast<char*>(array) + sizeof(Array));
                } else {
                    EXPECT_TRUE(application.secondaryHeap->contains(array->elements));
                }
                const auto* bytes = static_cast<const unsigned char*>(array->elements);
                for (jint i = 0; i < length * c.elementSize; ++i) {
                    ASSERT_EQ(bytes[i], 0) << "byte " << i;
                }
                // The newest array is the object manager's last entry, so each allocation
                // registers itself there.
                EXPECT_EQ(application.objectManager->objects[application.objectManager->count - 1], array);
            }
        }
    });
    // An empty log means no allocation fell back to the system allocator, which logs
    // "setFragmentRelocPointer".
    EXPECT_TRUE(logLines().empty());
    EXPECT_TRUE(application.objectHeap->checkInvariants());
    EXPECT_TRUE(application.secondaryHeap->checkInvariants());
}

// Arrays whose every byte is set, made and dropped in a frame of their own.
[[gnu::noinline]] void dropFilledArrays() {
    // Makes 64 arrays, each filled with 0xFF, that are unreachable once this frame returns. They
    // leave dirty memory behind for the next allocations.
    for (jint i = 0; i < 64; ++i) {
        ByteArray* array = newByteArray(kInlineStorageBytes);
        std::memset(array->data(), 0xFF, kInlineStorageBytes);
    }
}

// The allocators write an array's own fields and zero only its elements: cut from memory that
// dead arrays filled, every element still reads 0, and the array's fields are its own.
TEST_F(ArraysTest, ArraysCutFromReusedMemoryAreZeroed) {
    // Per case: drop filled arrays, collect, then allocate. A mark equal to kNewObjectMark and
    // zero bytes show that nothing left by the dead arrays shows through.
    for (const AllocatorCase& c : allocatorCases()) {
        for (const jint length : {1, 3, 7, 9, kInlineStorageBytes / c.elementSize}) {
            SCOPED_TRACE(std::string(c.name) + "[" + std::to_string(length) + "]");
            const jint usedBefore = application.objectHeap->used();
            dropFilledArrays();
            clearDeadStack();
            application.objectManager->gc(0);
            // Usage no higher than before shows that the collection freed the dropped arrays, so
            // their memory is open for reuse.
            ASSERT_LE(application.objectHeap->used(), usedBefore);
            Array* array = c.allocate(length);
            EXPECT_EQ(array->classId, c.classId);
            EXPECT_EQ(array->collectable, 1);
            EXPECT_EQ(array->mark, kNewObjectMark);
            EXPECT_EQ(array->length, length);
            const auto* bytes = static_cast<const unsigned char*>(array->elements);
            for (jint i = 0; i < length * c.elementSize; ++i) {
                ASSERT_EQ(bytes[i], 0) << "byte " << i;
            }
        }
    }
    EXPECT_TRUE(application.objectHeap->checkInvariants());
}

// Traced: int[3] needs 12 bytes, rounded to 16. Inline that is 24 + 16 + 8 = 48; apart it is 16 +
// 16 = 32. For int[64], 256 bytes give 288 inline or 272 apart. For int[65], 260 rounds to 264,
// giving 280 apart.
TEST_F(ArraysTest, StorageRequestsAreLengthTimesElementSize) {
    // An array is 24 bytes. Storage in its own fragment makes the object heap's request that
    // much longer (rounded up to 8 bytes, plus the 8-byte header); storage apart is a secondary
    // heap request of its own (rounded up to 8 bytes, plus the 16-byte header), beside a 32-byte
    // fragment for the array. A byte array of length 3 takes 40 bytes, or 32 and 24.
    const struct {
        const char* name;
        std::function<Array*()> allocate;
        jint ownFragment; // object heap bytes with the storage inside
        jint apart;       // secondary heap bytes with the storage apart
    } cases[] = {
        {"byte[3]", [] { return newByteArray(3); }, 40, 24},
        {"short[3]", [] { return newShortArray(3); }, 40, 24},
        {"int[3]", [] { return newIntArray(3); }, 48, 32},
        {"long[3]", [] { return newLongArray(3); }, 56, 40},
        {"Object[3]", [] { return newObjectArray(3); }, 56, 40},
        {"int[64]", [] { return newIntArray(64); }, 288, 272},
        {"int[65]", [] { return newIntArray(65); }, 0, 280},
    };
    // The array alone: 24 bytes plus the 8-byte header.
    constexpr jint kArrayFragment = 32;
    testing_support::inEachStressMode([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const jint objectBytes = application.objectHeap->used();
            const jint secondaryBytes = application.secondaryHeap->used();
            c.allocate();
            // An ownFragment of 0 marks a length too long for inline storage, so only the apart
            // branch applies.
            if (c.ownFragment != 0 && !gcStress()) {
                EXPECT_EQ(application.objectHeap->used() - objectBytes, c.ownFragment);
                EXPECT_EQ(application.secondaryHeap->used(), secondaryBytes);
                continue;
            }
            // A stressed allocation collects first, which may free what the object heap held.
            if (!gcStress()) {
                EXPECT_EQ(application.objectHeap->used() - objectBytes, kArrayFragment);
            }
            EXPECT_EQ(application.secondaryHeap->used() - secondaryBytes, c.apart);
        }
    });
}

// A zero length allocates no storage, so release has nothing to free and logs nothing.
TEST_F(ArraysTest, AnEmptyArrayHasNoStorageAndReleasesNothing) {
    IntArray* array = newIntArray(0);
    EXPECT_EQ(array->length, 0);
    EXPECT_EQ(array->elements, nullptr);
    array->release();
    EXPECT_TRUE(logLines().empty()); // in particular no "zrl_free null"
}

// A negative length is logged and then treated as 0.
TEST_F(ArraysTest, ANegativeLengthIsLoggedAndGivesAnEmptyArray) {
    ByteArray* array = newByteArray(-3);
    EXPECT_TRUE(logged("length of array should be >= 0"));
    EXPECT_EQ(array->length, 0);
    EXPECT_EQ(array->elements, nullptr);
}

TEST_F(ArraysTest, ReleaseGivesTheStorageBack) {
    // One int past the inline limit, so the storage comes from the secondary heap.
    constexpr jint kApart = kInlineStorageBytes / 4 + 1;
    IntArray* array = newIntArray(kApart);
    void* storage = array->elements;
    array->release();
    EXPECT_EQ(array->elements, nullptr);
    // The same request finds the freed place again.
    EXPECT_EQ(newIntArray(kApart)->elements, storage);
}

// The object heap's invariants must still hold after each fill, and both neighbours must still
// read all zeros.
TEST_F(ArraysTest, EveryByteOfStorageInTheArraysOwnFragmentIsItsOwn) {
    // Filled to the last byte between two neighbours: neither neighbour nor the heap's own
    // records change.
    for (const jint length : {1, 7, kInlineStorageBytes}) {
        SCOPED_TRACE(length);
        ByteArray* before = newByteArray(length);
        ByteArray* array = newByteArray(length);
        ByteArray* after = newByteArray(length);
        std::memset(array->data(), 0xFF, static_cast<std::size_t>(length));
        EXPECT_TRUE(application.objectHeap->checkInvariants());
        for (const ByteArray* neighbour : {before, after}) {
            EXPECT_EQ(neighbour->length, length);
            for (jint i = 0; i < length; ++i) {
                ASSERT_EQ((*neighbour)[i], 0) << i;
            }
        }
        newByteArray(length); // a fragment cut after them reads its neighbours' headers
        EXPECT_TRUE(application.objectHeap->checkInvariants());
    }
}

// Release of inline storage changes neither heap's usage: the bytes belong to the array's
// fragment, which stays allocated.
TEST_F(ArraysTest, StorageInTheArraysOwnFragmentGoesWithTheArray) {
    // Stress mode keeps every array's storage apart: this is the unstressed layout, also in a
    // stressed run.
    const testing_support::StressMode paused(false);
    IntArray* array = newIntArray(10);
    ASSERT_TRUE(array->hasInlineStorage());
    const jint objectBytes = application.objectHeap->used();
    const jint secondaryBytes = application.secondaryHeap->used();
    array->release();
    EXPECT_EQ(array->elements, nullptr);
    EXPECT_EQ(application.objectHeap->used(), objectBytes);
    EXPECT_EQ(application.secondaryHeap->used(), secondaryBytes);
    EXPECT_TRUE(logLines().empty());
}

// Twice the default heap size cannot fit the secondary heap, so the storage comes from the system
// allocator. That fallback logs "setFragmentRelocPointer", and release must return the storage
// there.
TEST_F(ArraysTest, StorageFromTheSystemAllocatorIsReleasedThere) {
    ByteArray* array = newByteArray(2 * kDefaultHeapSize);
    ASSERT_NE(array->elements, nullptr);
    EXPECT_FALSE(application.secondaryHeap->contains(array->elements));
    EXPECT_TRUE(logged("setFragmentRelocPointer"));
    (*array)[2 * kDefaultHeapSize - 1] = 7;
    array->release(); // the sanitizer build reports a free into the wrong allocator
    EXPECT_EQ(array->elements, nullptr);
}

// Values are cut to the element width: 300 as a byte is 300 - 256 = 44, and 0x12345 as a short
// keeps its low 16 bits, 0x2345. 0xFFFF becomes -1.
TEST_F(ArraysTest, LiteralFillsTruncateToTheElementType) {
    ByteArray* bytes = newByteArrayOf(newByteArray(2), 2, 300, -1);
    EXPECT_EQ((*bytes)[0], 44);
    EXPECT_EQ((*bytes)[1], -1);

    ShortArray* shorts = newShortArrayOf(newShortArray(3), 3, 0x12345, 0xFFFF, -2);
    EXPECT_EQ((*shorts)[0], 0x2345);
    EXPECT_EQ((*shorts)[1], -1);
    EXPECT_EQ((*shorts)[2], -2);

    IntArray* ints = newIntArrayOf(newIntArray(3), 3, kIntMin, 0, 0x7FFFFFFF);
    EXPECT_EQ((*ints)[0], kIntMin);
    EXPECT_EQ((*ints)[2], 0x7FFFFFFF);
    EXPECT_TRUE(logLines().empty());
}

// A count above the length is logged and only the first 2 values are stored, leaving the next
// array untouched. The same array is returned.
TEST_F(ArraysTest, LiteralFillsStopAtTheEndOfTheArray) {
    IntArray* array = newIntArray(2);
    IntArray* neighbour = newIntArrayOf(newIntArray(4), 4, 9, 9, 9, 9);
    EXPECT_EQ(newIntArrayOf(array, 5, 1, 2, 3, 4, 5), array);
    EXPECT_TRUE(logged("newIntArrayOf count=5 > length=2"));
    EXPECT_EQ((*array)[0], 1);
    EXPECT_EQ((*array)[1], 2);
    for (jint i = 0; i < 4; ++i) {
        EXPECT_EQ((*neighbour)[i], 9);
    }
}

// Counts of 0 and -1 write no element.
TEST_F(ArraysTest, ACountBelowOneStoresNothing) {
    ByteArray* array = newByteArray(2);
    newByteArrayOf(array, 0, 5, 5);
    newByteArrayOf(array, -1, 5, 5);
    EXPECT_EQ((*array)[0], 0);
    EXPECT_EQ((*array)[1], 0);
}

// toString stops at the first zero unit. An array with no zero uses its full length, and an empty
// array gives "".
TEST_F(ArraysTest, CharArrayTextEndsAtTheFirstZero) {
    CharArray* chars = newCharArray(5);
    const jchar units[] = {'a', 'b', 0, 'c', 'd'};
    std::memcpy(chars->data(), units, sizeof units);
    EXPECT_EQ(text(chars->toString()), "ab");
    CharArray* full = newCharArray(2);
    (*full)[0] = 'x';
    (*full)[1] = 'y';
    EXPECT_EQ(text(full->toString()), "xy");
    EXPECT_EQ(text(newCharArray(0)->toString()), "");
}

// A secondary heap so small that the test can fragment it on purpose.
class ArrayCompactionTest : public RuntimeFixture {
protected:
    // 8192 bytes holds only about twenty 400-byte blocks, so a few allocations fill it.
    static constexpr jint kSmallHeap = 8192;
    ArrayCompactionTest() : RuntimeFixture(kDefaultHeapSize, kSmallHeap) {}
};

TEST_F(ArrayCompactionTest, StorageFollowsCompaction) {
    // Fill the heap with arrays, each holding its own number, then free every second one: the
    // free space is then plenty in total but cut into holes smaller than the next request.
    std::vector<ByteArray*> arrays;
    // Allocates until a block falls back to the system allocator, marking the heap full. That last
    // array is released and not kept.
    while (true) {
        ByteArray* array = newByteArray(400);
        if (!application.secondaryHeap->contains(array->elements)) {
            array->release();
            break;
        }
        // Each block is filled with its own index, so kept[k], which came from index 2k + 1, must
        // read 2k + 1.
        std::memset(array->data(), static_cast<int>(arrays.size()), 400);
        arrays.push_back(array);
    }
    // At least 10 blocks are needed so that freeing every second one leaves several holes.
    ASSERT_GE(arrays.size(), 10u);
    std::vector<ByteArray*> kept;
    std::vector<void*> before;
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        if (i % 2 == 0) {
            arrays[i]->release();
            continue;
        }
        kept.push_back(arrays[i]);
        before.push_back(arrays[i]->elements);
    }
    clearLog();
    const jint compactions = application.secondaryHeap->compactionCount();

    // 1200 bytes fits no single 400-byte hole, but the freed total exceeds it. The request
    // succeeds in the heap only because compaction ran.
    ByteArray* large = newByteArray(1200);
    EXPECT_TRUE(application.secondaryHeap->contains(large->elements)) << "compaction made room";
    EXPECT_GT(application.secondaryHeap->compactionCount(), compactions);
    // No fallback to the system allocator was logged.
    EXPECT_FALSE(logged("setFragmentRelocPointer"));
    EXPECT_TRUE(application.secondaryHeap->checkInvariants());

    jint moved = 0;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        ByteArray* array = kept[k];
        ASSERT_TRUE(application.secondaryHeap->contains(array->elements));
        moved += array->elements != before[k] ? 1 : 0;
        const jbyte expected = static_cast<jbyte>(2 * k + 1);
        for (jint i = 0; i < 400; ++i) {
            ASSERT_EQ((*array)[i], expected) << "array " << k << " element " << i;
        }
    }
    // At least one kept block was moved, and its array's elements pointer followed the move with
    // its contents intact.
    EXPECT_GT(moved, 0);
}

// The two counts pushed are consumed by newMultiArray, which leaves one reference on the stack.
// That reference is an Object array of 2 distinct int[3] arrays.
TEST_F(ArraysTest, MultiArrayWithAllCountsIsFilledToTheLastLevel) {
    OperandFrame<4> frame;
    OperandStack::pushInt(&frame, 2);
    OperandStack::pushInt(&frame, 3);
    OperandStack::newMultiArray(&frame, "[[I", 2);
    ASSERT_EQ(frame.depth(), 1);
    EXPECT_EQ(frame.tag(0), kTagReference);
    auto* outer = reinterpret_cast<ObjectArray*>(frame.slot(0));
    ASSERT_EQ(outer->classId, kObjectArray);
    ASSERT_EQ(outer->length, 2);
    for (jint i = 0; i < 2; ++i) {
        auto* inner = static_cast<IntArray*>((*outer)[i]);
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->classId, kIntArray);
        ASSERT_EQ(inner->length, 3);
        for (jint j = 0; j < 3; ++j) {
            EXPECT_EQ((*inner)[j], 0);
        }
    }
    EXPECT_NE((*outer)[0], (*outer)[1]);
}

// With only the first count given, just the outer array is made, and its entries stay null.
TEST_F(ArraysTest, MultiArrayWithOnlyTheFirstCountLeavesNulls) {
    OperandFrame<2> frame;
    OperandStack::pushInt(&frame, 2);
    OperandStack::newMultiArray(&frame, "[[I", 1);
    auto* outer = reinterpret_cast<ObjectArray*>(frame.slot(0));
    ASSERT_EQ(outer->length, 2);
    EXPECT_EQ((*outer)[0], nullptr);
    EXPECT_EQ((*outer)[1], nullptr);
}

// The last descriptor letter picks the inner array class, and a reference type gives an Object
// array.
TEST_F(ArraysTest, MultiArrayElementTypesFollowTheDescriptor) {
    const struct {
        const char* descriptor;
        jint classId;
    } cases[] = {
        {"[[B", kByteArray},  {"[[C", kCharArray}, {"[[D", kDoubleArray},
        {"[[F", kFloatArray}, {"[[I", kIntArray},  {"[[J", kLong64Array},
        {"[[S", kShortArray}, {"[[Z", kBoolArray}, {"[[Ljava/lang/String;", kObjectArray},
    };
    for (const auto& c : cases) {
        const jint counts[] = {1, 2};
        ObjectArray* outer = newMultiArray(c.descriptor, counts, 2);
        ASSERT_EQ(outer->length, 1);
        auto* inner = static_cast<Array*>((*outer)[0]);
        EXPECT_EQ(inner->classId, c.classId) << c.descriptor;
        EXPECT_EQ(inner->length, 2) << c.descriptor;
    }
}

// With 2 of 3 counts, the middle level is Object arrays of 3 null entries. With all 3 counts, the
// innermost level is byte[4].
TEST_F(ArraysTest, ThreeLevelsOfWhichTwoAreGiven) {
    const jint counts[] = {2, 3};
    ObjectArray* outer = newMultiArray("[[[B", counts, 2);
    for (jint i = 0; i < 2; ++i) {
        auto* middle = static_cast<ObjectArray*>((*outer)[i]);
        ASSERT_EQ(middle->classId, kObjectArray);
        ASSERT_EQ(middle->length, 3);
        EXPECT_EQ((*middle)[2], nullptr);
    }
    const jint all[] = {2, 3, 4};
    auto* full = static_cast<ObjectArray*>((*newMultiArray("[[[B", all, 3))[1]);
    auto* bytes = static_cast<ByteArray*>((*full)[2]);
    EXPECT_EQ(bytes->classId, kByteArray);
    EXPECT_EQ(bytes->length, 4);
}

#if TARNWICK_CHECKED
// Checked builds stop on an index past either end. logToStderr runs inside each death block, so
// the message reaches the stderr text that EXPECT_DEATH matches.
TEST_F(ArraysTest, CheckedBuildsStopOnAnIndexOutsideTheArray) {
    IntArray* array = newIntArray(3);
    EXPECT_DEATH(
        {
            logToStderr();
            (*array)[3] = 1;
        },
        "array index 3 out of bounds, length 3");
    EXPECT_DEATH(
        {
            logToStderr();
            (*array)[-1] = 1;
        },
        "array index -1 out of bounds");
}
#endif

} // namespace
} // namespace runtime
