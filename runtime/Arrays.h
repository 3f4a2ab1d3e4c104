// The nine array classes and their allocators.
//
// An array is a header, a length and a pointer to its element storage. Storage of at most
// kInlineStorageBytes lives right after the array in the array's own fragment of the object heap
// (one allocation, one free, one list entry: most of the game's arrays are that small); larger
// storage lives in the secondary heap, and the elements field is its registered owner, so
// compaction may move the storage and rewrite the field. Never keep a raw element pointer across
// anything that can allocate; read it again from the array. Stress mode gives every array its
// storage in the secondary heap, so that such a pointer fails whatever the array's size.
//
// Indexing is unchecked in release builds, as the translated code expects. Checked builds
// (TARNWICK_CHECKED) stop with a message on a null array or an index outside it, so an index
// taken from data cannot corrupt memory silently there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/JavaTypes.h"
#include "runtime/Object.h"

namespace runtime {

// The most element bytes an array keeps in its own fragment (chosen by measurement: the game's
// small tables and the runtime's short arrays fit, and larger storage gains nothing from it).
inline constexpr jint kInlineStorageBytes = 256;

struct Array : Object {
    // Chooses the constructor that points the elements at the storage right after the array.
    struct InlineStorage {};

    // Bytes per element: the array classes' seventh slot.
    virtual jint elementSize() const = 0;
    // Gives the element storage back to whichever heap (or the system allocator) owns it.
    void release() override;

    // Whether the storage lives in the array's own fragment, right after the array.
    bool hasInlineStorage() const { return elements != nullptr && elements == inlineStorage(); }

    jint length = 0;
    void* elements = nullptr; // null when length is 0

protected:
    explicit Array(const jint id, const jint n) : Object(id), length(n) {}
    // The storage right after the array, which was allocated with room for it (n > 0).
    Array(const jint id, const jint n, InlineStorage) : Object(id), length(n), elements(inlineStorage()) {}
    // Zeroed storage for length elements of elementBytes each, owned by the elements field. A
    // negative length is logged and becomes 0. The first filledBytes are not zeroed: the caller
    // writes them before anything can allocate.
    void allocateStorage(jint elementBytes, std::size_t filledBytes = 0);

private:
    void* inlineStorage() const {
        return const_cast<char*>(reinterpret_cast<const char*>(this)) + sizeof(Array);
    }
};

// Checked builds: logs and stops when array is null or index lies outside it.
[[noreturn]] void arrayIndexFailed(const Array* array, jint index);
// The test itself is inline: checked builds run it on every element access, and a call each
// time was a tenth of a whole match's time under the sanitizers.
inline void checkArrayIndex(const Array* array, const jint index) {
    if (array == nullptr || static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(array->length))
        [[unlikely]] {
        arrayIndexFailed(array, index);
    }
}

#if TARNWICK_CHECKED
#define TARNWICK_CHECK_INDEX(array, index) ::runtime::checkArrayIndex((array), (index))
#else
#define TARNWICK_CHECK_INDEX(array, index) ((void)0)
#endif

template <typename Element, jint Id> struct TypedArray : Array {
    static constexpr jint kClassId = Id;
    using ElementType = Element;

    explicit TypedArray(const jint n) : Array(Id, n) { allocateStorage(static_cast<jint>(sizeof(Element))); }
    TypedArray(const jint n, InlineStorage tag) : Array(Id, n, tag) {}
    // Length n with storage of its own, its first count elements (at most both lengths) those of
    // source, the rest zero: the copied part is not zeroed first.
    TypedArray(const jint n, const TypedArray& source, const jint count) : Array(Id, n) {
        const jint copied = std::max(0, std::min({count, n, source.length}));
        allocateStorage(static_cast<jint>(sizeof(Element)),
                        static_cast<std::size_t>(copied) * sizeof(Element));
        // The source's storage may have moved during the allocation: its address is read now.
        if (copied > 0 && elements != nullptr) {
            std::memcpy(elements, source.elements, static_cast<std::size_t>(copied) * sizeof(Element));
        }
    }
    jint elementSize() const override { return static_cast<jint>(sizeof(Element)); }

    Element* data() { return static_cast<Element*>(elements); }
    const Element* data() const { return static_cast<const Element*>(elements); }
    // Unchecked in release builds; checked builds stop on an index outside the array.
    Element& operator[](const jint index) {
        TARNWICK_CHECK_INDEX(this, index);
        return data()[index];
    }
    const Element& operator[](const jint index) const {
        TARNWICK_CHECK_INDEX(this, index);
        return data()[index];
    }
    // One unsigned compare covers a negative index too (a length is never negative).
    bool inBounds(const jint index) const {
        return static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(length);
    }
};

struct ObjectArray : TypedArray<Object*, kObjectArray> {
    using TypedArray::TypedArray;
};
struct BoolArray : TypedArray<jboolean, kBoolArray> {
    using TypedArray::TypedArray;
};
struct ByteArray : TypedArray<jbyte, kByteArray> {
    using TypedArray::TypedArray;
};
struct CharArray : TypedArray<jchar, kCharArray> {
    using TypedArray::TypedArray;
    String* toString() override; // the characters up to the first 0
};
struct ShortArray : TypedArray<jshort, kShortArray> {
    using TypedArray::TypedArray;
};
struct IntArray : TypedArray<jint, kIntArray> {
    using TypedArray::TypedArray;
};
struct Long64Array : TypedArray<jlong, kLong64Array> {
    using TypedArray::TypedArray;
};
struct FloatArray : TypedArray<jfloat, kFloatArray> {
    using TypedArray::TypedArray;
};
struct DoubleArray : TypedArray<jdouble, kDoubleArray> {
    using TypedArray::TypedArray;
};

// A negative length logs "length of array should be >= 0" and gives an array of length 0.
// The element class of newObjectArray is not used.
ObjectArray* newObjectArray(jint length, jint elementClassId = kObject);
// newObjectArray(length) holding the first count elements of source (null: none), as
// System::arraycopy would copy them in, without zeroing what they fill.
ObjectArray* newObjectArrayCopy(const ObjectArray* source, jint count, jint length);
BoolArray* newBoolArray(jint length);
ByteArray* newByteArray(jint length);
CharArray* newCharArray(jint length);
ShortArray* newShortArray(jint length);
IntArray* newIntArray(jint length);
Long64Array* newLongArray(jint length);
FloatArray* newFloatArray(jint length);
DoubleArray* newDoubleArray(jint length);

// Store count values (passed as ints) into elements 0..count-1 of an existing array, truncated
// to the element width, and return the array. A count beyond the length is cut to the length.
IntArray* newIntArrayOf(IntArray* array, jint count, ...);
ByteArray* newByteArrayOf(ByteArray* array, jint count, ...);
ShortArray* newShortArrayOf(ShortArray* array, jint count, ...);

// Array of the primitive type named by a descriptor character ('B' 'C' 'D' 'F' 'I' 'J' 'S'
// 'Z'); any other character gives an ObjectArray.
Array* newArrayOfType(char descriptorType, jint length);
// Multi-dimensional array for a descriptor such as "[[I" and counts[0..dimensions-1], the
// first dimension first. Levels beyond the given counts stay null.
ObjectArray* newMultiArray(const char* descriptor, const jint* counts, jint dimensions);

} // namespace runtime
