// Date text (see DateText.h).
#include "game/core/DateText.h"

#include "runtime/ConstantPool.h"
#include "runtime/JavaTypes.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/TextBuilder.h"

namespace game::core {

namespace {

using runtime::jint;

constexpr jint kEmptyTextConstant = 1;
constexpr jint kFillConstant = 13;
constexpr jint kSeparatorConstant = 97;
// The width the first two fields are padded toward, counting the field and its fills.
constexpr jint kFieldWidth = 2;

// A null field counts as length 0, so it is padded like an empty one and then skipped when
// appending.
jint lengthOf(const runtime::String* const field) {
    return field != nullptr ? field->length() : 0;
}

} // namespace

runtime::String* formatDateText(runtime::String* const first, runtime::String* const second,
                                runtime::String* const third) {
    runtime::String* const fill = runtime::getConstantString(kFillConstant);
    runtime::String* const separator = runtime::getConstantString(kSeparatorConstant);
    // The menu header shows it every frame: one allocation.
    runtime::TextBuilder text;
    // Two fills at most: an empty first field becomes two fills.
    if (lengthOf(first) < kFieldWidth) {
        text.add(fill);
        // A second fill is added only when one fill still leaves the first field short, as with a
        // one-character fill before an empty field.
        if (lengthOf(first) + fill->length() < kFieldWidth) {
            text.add(fill);
        }
    }
    if (first != nullptr) {
        text.add(first);
    }
    text.add(separator);
    // The second field gets at most one fill, however short it is.
    if (lengthOf(second) < kFieldWidth) {
        text.add(fill);
    }
    if (second != nullptr) {
        text.add(second);
    }
    // This compares identity with constant string 1, so only that object drops the second
    // separator; a null third field still adds it.
    if (third != runtime::getConstantString(kEmptyTextConstant)) {
        text.add(separator);
        if (third != nullptr) {
            text.add(third);
        }
    }
    return text.make();
}

} // namespace game::core
