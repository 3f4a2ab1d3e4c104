// Builders of the initialisers' arrays (see StaticTables.h).
#include "game/core/StaticTables.h"

#include <algorithm>

#include "runtime/ConstantPool.h"
#include "runtime/String.h"

namespace game::core {

namespace {

using runtime::jint;

// Writes the values in list order from index 0, each cast to the element type, so 300 stored into
// a byte array keeps only its low 8 bits and becomes 44. The array must hold at least
// values.size() elements; table guarantees this by allocating exactly that length.
template <typename ArrayType> void fill(ArrayType* array, const IntList values) {
    using Element = typename ArrayType::ElementType;
    jint i = 0;
    for (const jint value : values) {
        array->data()[i++] = static_cast<Element>(value);
    }
}

jint lengthOf(const IntList values) {
    return static_cast<jint>(values.size());
}

// Allocates an array of the list's length and then fills it. An empty list gives a zero-length
// array.
template <typename ArrayType, ArrayType* (*allocate)(jint)> ArrayType* table(const IntList values) {
    ArrayType* array = allocate(lengthOf(values));
    fill(array, values);
    return array;
}

// The outer array is allocated first with one slot per row. Each inner array is stored into it as
// soon as it is built, so every row keeps its own length: {{1, 2}, {}} gives rows of lengths 2 and
// 0.
template <typename ArrayType, ArrayType* (*allocate)(jint)> runtime::ObjectArray* rows(const RowList list) {
    runtime::ObjectArray* outer = runtime::newObjectArray(static_cast<jint>(list.size()));
    jint i = 0;
    for (const IntList row : list) {
        ArrayType* inner = table<ArrayType, allocate>(row);
        outer->data()[i++] = inner;
    }
    return outer;
}

} // namespace

runtime::IntArray* intTable(const IntList values) {
    return table<runtime::IntArray, runtime::newIntArray>(values);
}

runtime::ByteArray* byteTable(const IntList values) {
    return table<runtime::ByteArray, runtime::newByteArray>(values);
}

runtime::ShortArray* shortTable(const IntList values) {
    return table<runtime::ShortArray, runtime::newShortArray>(values);
}

runtime::CharArray* charTable(const IntList values) {
    return table<runtime::CharArray, runtime::newCharArray>(values);
}

runtime::ObjectArray* intRows(const RowList list) {
    return rows<runtime::IntArray, runtime::newIntArray>(list);
}

runtime::ObjectArray* byteRows(const RowList list) {
    return rows<runtime::ByteArray, runtime::newByteArray>(list);
}

runtime::ObjectArray* charRows(const RowList list) {
    return rows<runtime::CharArray, runtime::newCharArray>(list);
}

// The array is created with the string element type, and each slot receives the pool string at the
// matching index, in the list's order.
runtime::ObjectArray* constantStringTable(const IntList indices) {
    runtime::ObjectArray* strings = runtime::newObjectArray(lengthOf(indices), runtime::kString);
    jint i = 0;
    for (const jint index : indices) {
        strings->data()[i++] = runtime::getConstantString(index);
    }
    return strings;
}

// Passes the list's own storage as the dimension counts, and its size as the number of dimensions.
// For example, "[[I" with {3, 4} gives 3 int arrays of 4 elements each.
runtime::ObjectArray* multiArray(const char* const descriptor, const IntList counts) {
    return runtime::newMultiArray(descriptor, counts.begin(), lengthOf(counts));
}

} // namespace game::core
