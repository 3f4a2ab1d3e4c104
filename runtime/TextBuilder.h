// TextBuilder: a short text put together on the native stack and made a String in one allocation
// (two when it is longer than a String holds inside itself).
//
// Texts that are painted every frame or built for every row of a long list would cost a
// StringBuffer three allocations (its object, its storage, the String); under the collector's
// stress mode each one collects. The pieces are copied as they are added, so no element pointer
// is kept: nothing allocates before make(). A null String adds "null", as StringBuffer::append
// does.
#pragma once

#include <array>
#include <vector>

#include "runtime/JavaTypes.h"
#include "runtime/Numbers.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"

namespace runtime {

class TextBuilder {
public:
    TextBuilder& add(const String* const text) {
        if (text == nullptr) {
            for (const char c : {'n', 'u', 'l', 'l'}) {
                add(static_cast<jchar>(c));
            }
            return *this;
        }
        const jint n = text->length();
        for (jint i = 0; i < n; ++i) {
            add(text->chars[i]);
        }
        return *this;
    }
    TextBuilder& add(const jchar unit) {
        if (m_length < kLocalUnits) {
            m_local[static_cast<std::size_t>(m_length)] = unit;
        } else {
            if (m_length == kLocalUnits) {
                m_longer.assign(m_local.begin(), m_local.end());
            }
            m_longer.push_back(unit);
        }
        ++m_length;
        return *this;
    }
    // The decimal text of value ("%d").
    TextBuilder& addInt(const jlong value) {
        std::array<jchar, kMaxDecimalLength> digits{};
        const jint n = formatDecimal(value, digits.data());
        for (jint i = 0; i < n; ++i) {
            add(digits[static_cast<std::size_t>(i)]);
        }
        return *this;
    }
    jint length() const { return m_length; }
    // A new String of the units added so far.
    String* make() const {
        String* const text = newObject<String>();
        text->initUnits(m_length <= kLocalUnits ? m_local.data() : m_longer.data(), m_length);
        return text;
    }

private:
    static constexpr jint kLocalUnits = 64;
    std::array<jchar, kLocalUnits> m_local{};
    std::vector<jchar> m_longer;
    jint m_length = 0;
};

} // namespace runtime
