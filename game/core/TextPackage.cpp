// getText: one text of the package decoded into a String.
#include "game/core/TextPackage.h"

#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TextCodeFormat.h"
#include "profile/ScreenTrace.h"
#include "runtime/Log.h"
#include "runtime/NoAllocationScope.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"

namespace game::core {

using runtime::jint;

namespace {

// A byte with kTextMoreBytesFlag set is not the last byte of its character.
bool continues(const std::uint8_t byte) {
    return (byte & kTextMoreBytesFlag) != 0;
}

// Decodes bytes [0, length) of one text into units; a character whose bytes run past the end
// is dropped.
void decodeText(const std::uint8_t* bytes, const jint length, std::vector<runtime::jchar>& units) {
    // A character takes one byte when the flag is clear on its first byte. It takes two bytes when
    // only the first carries the flag, and three otherwise. Each leading byte contributes its
    // group bits, shifted up by kTextGroupBits for every byte that follows it.
    for (jint i = 0; i < length; ++i) {
        const std::uint8_t b0 = bytes[i];
        if (!continues(b0)) {
            units.push_back(b0);
            continue;
        }
        // A character cut off at the end stops the decoding altogether, and the units decoded
        // before it are kept.
        if (i + 1 >= length) {
            return;
        }
        const std::uint8_t b1 = bytes[i + 1];
        if (!continues(b1)) {
            // The second byte is joined whole, because its flag is clear.
            units.push_back(static_cast<runtime::jchar>(((b0 & kTextGroupMask) << kTextGroupBits) | b1));
            i += 1;
            continue;
        }
        if (i + 2 >= length) {
            return;
        }
        // The last byte joins as a signed byte: a stray flag on it fills the bits above it.
        const jint b2 = static_cast<runtime::jbyte>(bytes[i + 2]);
        const jint value =
            ((b0 & kTextGroupMask) << (2 * kTextGroupBits)) | ((b1 & kTextGroupMask) << kTextGroupBits) | b2;
        // The mask keeps only the character bits of the joined value.
        units.push_back(static_cast<runtime::jchar>(value & kTextCharacterMask));
        i += 2;
    }
}

} // namespace

runtime::String* getText(const jint id) {
    GameStatics* s = statics();
    runtime::IntArray* offsets = s->textOffsets;
    runtime::ByteArray* bytes = s->textBytes;
    // Requiring textCount below offsets->length keeps offsets[id + 1] in range for every id below
    // textCount.
    if (offsets == nullptr || bytes == nullptr || id < 0 || id >= s->textCount ||
        s->textCount >= offsets->length) {
        runtime::log("getText: text %d is not in the package of %d texts", id, s->textCount);
        if (profile::screenTraceOn) [[unlikely]] {
            profile::screenTrace().fetched(id, nullptr, 0, profile::TraceItem::Fetched::Outside);
        }
        return nullptr;
    }
    const jint start = (*offsets)[id];
    const jint end = (*offsets)[id + 1];
    // An empty text gives null rather than an empty String, with an Empty trace and no log line.
    if (end == start) {
        if (profile::screenTraceOn) [[unlikely]] {
            profile::screenTrace().fetched(id, nullptr, 0, profile::TraceItem::Fetched::Empty);
        }
        return nullptr;
    }
    // Offsets that run backwards or past the byte array are logged and give null, without a trace.
    if (start < 0 || end < start || end > bytes->length) {
        runtime::log("getText: text %d lies at %d..%d, outside the %d bytes of texts", id, start, end,
                     bytes->length);
        return nullptr;
    }
    std::vector<runtime::jchar> units;
    // Each byte yields at most one unit, so this capacity means push_back never reallocates during
    // decoding.
    units.reserve(static_cast<std::size_t>(end - start));
    {
        // The raw pointer into textBytes is used only inside this scope, and the vector's memory
        // was reserved before the scope began.
        const runtime::NoAllocationScope noAllocation("the text package's copy");
        decodeText(reinterpret_cast<const std::uint8_t*>(bytes->data()) + start, end - start, units);
    }
    // The String is created only after decoding has finished, from the vector's units.
    auto* text = runtime::newObject<runtime::String>();
    text->initUnits(units.data(), static_cast<jint>(units.size()));
    if (profile::screenTraceOn) [[unlikely]] {
        profile::screenTrace().fetched(id, units.data(), static_cast<int>(units.size()),
                                       profile::TraceItem::Fetched::Text);
    }
    return text;
}

} // namespace game::core
