// The growable object vector.
#include "runtime/Vector.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/Application.h"
#include "runtime/ClassTable.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/LibraryExceptions.h"
#include "runtime/ObjectManager.h"
#include "runtime/System.h"
#include "runtime/VirtualMemoryManager.h"

namespace runtime {

namespace {

// Constant string 280: the message of a negative initial capacity.
constexpr jint kIllegalCapacityText = 280;

} // namespace

java_util_Vector::java_util_Vector(const jint initialCapacity, const jint increment, const jint id)
    : Object(id) {
    registerRefFields(this, &elementData);
    if (initialCapacity < 0) {
        throwException(
            newObject<java_lang_IllegalArgumentException>(getConstantString(kIllegalCapacityText)));
        return;
    }
    elementData = newObjectArray(initialCapacity);
    capacityIncrement = increment;
}

jint java_util_Vector::size() {
    return elementCount;
}

jint java_util_Vector::isEmpty() {
    return elementCount == 0 ? 1 : 0;
}

jint java_util_Vector::contains(Object* const obj) {
    return indexOf(obj, 0) >= 0 ? 1 : 0;
}

void java_util_Vector::removeAllElements() {
    for (jint i = 0; i < elementCount; ++i) {
        (*elementData)[i] = nullptr;
    }
    elementCount = 0;
}

void java_util_Vector::growCapacity(const jint minCapacity) {
    const jint oldCapacity = capacity();
    jint newCapacity = capacityIncrement > 0 ? oldCapacity + capacityIncrement : oldCapacity * 2;
    if (newCapacity < minCapacity) {
        newCapacity = minCapacity;
    }
    // Storage outside the array (beyond what an array keeps inline) passes to the grown array.
    constexpr jint kInlineElements = kInlineStorageBytes / static_cast<jint>(sizeof(Object*));
    if (newCapacity > kInlineElements && elementCount > 0 && elementData != nullptr &&
        elementData->elements != nullptr && !elementData->hasInlineStorage()) {
        elementData = grownArray(newCapacity);
        return;
    }
    // The elements are copied in as the storage is made: only the rest is zeroed.
    elementData = newObjectArrayCopy(elementData, elementCount, newCapacity);
}

ObjectArray* java_util_Vector::grownArray(const jint newCapacity) {
    // The object a copy would make, an array whose storage lies outside it, so that objects lie
    // where they would; it takes the old array's storage over. Nothing else holds the old array
    // (it is this vector's own), which is left empty.
    auto* const grown = newObject<ObjectArray>(0);
    const Application* const application = Application::getInstance();
    VirtualMemoryManager* const heap = application != nullptr ? application->secondaryHeap : nullptr;
    const auto newBytes = static_cast<std::size_t>(newCapacity) * sizeof(Object*);
    // Read after the allocation, which may have collected and moved the storage.
    ObjectArray* const old = elementData;
    const std::size_t oldBytes = static_cast<std::size_t>(old->length) * sizeof(Object*);
    if (heap != nullptr && heap->growInPlace(old->elements, static_cast<jint>(newBytes))) {
        // Grown where it lies: nothing is copied, and only the added slots are cleared.
        grown->elements = old->elements;
        registerBufferOwner(&grown->elements);
        std::memset(static_cast<char*>(grown->elements) + oldBytes, 0, newBytes - oldBytes);
    } else {
        const std::size_t copied = std::min(oldBytes, static_cast<std::size_t>(elementCount) * sizeof(Object*));
        grown->elements = allocateZeroedBuffer(newBytes, copied);
        registerBufferOwner(&grown->elements);
        // Nothing allocates from here on: the old storage's address is read now, and it goes
        // back at once instead of with the old array.
        std::memcpy(grown->elements, old->elements, copied);
        zrl_free(old->elements);
    }
    old->elements = nullptr;
    old->length = 0;
    grown->length = newCapacity;
    return grown;
}

void java_util_Vector::raiseIndexOutOfBounds(const jint index) {
    throwException(newArrayIndexOutOfBoundsException(index));
}

void java_util_Vector::addElementGrowing(Object* const obj) {
    const jint index = elementCount;
    growCapacity(index + 1);
    (*elementData)[index] = obj;
    elementCount = index + 1;
}

void java_util_Vector::setElementAt(Object* const obj, const jint index) {
    if (index < 0 || index >= elementCount) {
        raiseIndexOutOfBounds(index);
        return;
    }
    (*elementData)[index] = obj;
}

void java_util_Vector::removeElementAt(const jint index) {
    if (index < 0 || index >= elementCount) {
        raiseIndexOutOfBounds(index);
        return;
    }
    const jint moved = elementCount - index - 1;
    if (moved > 0) {
        System::arraycopy(elementData, index + 1, elementData, index, moved);
    }
    --elementCount;
    (*elementData)[elementCount] = nullptr;
}

jint java_util_Vector::indexOf(Object* const obj, const jint start) {
    // A negative start would read before the first element.
    for (jint i = start < 0 ? 0 : start; i < elementCount; ++i) {
        Object* const element = (*elementData)[i];
        if (obj == nullptr ? element == nullptr : obj->equals(element) != 0) {
            return i;
        }
    }
    return -1;
}

} // namespace runtime
