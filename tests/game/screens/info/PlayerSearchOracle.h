// The player search written out from the record bytes, for the tests that check the search
// against it: the same players in the same order for one filled form.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/CurrencyRatio.h"
#include "game/core/GameStatics.h"
#include "game/season/PlayerComparison.h"
#include "runtime/Arrays.h"
#include "runtime/String.h"
#include "tests/support/RuntimeValues.h"

namespace game::info::search_oracle {

using runtime::jint;

// These are the same record sizes the tests use to index playerRecords and playerInfoRecords.
inline constexpr jint kRecordBytes = 37;
inline constexpr jint kInfoBytes = 28;

// One filled search form; a text of one character or none bounds nothing.
struct SearchForm {
    const char* what = "";
    std::string name;
    jint ageMode = 0, ageLow = 0, ageHigh = 25;
    jint position = 0;
    jint priceMode = 0;
    std::string priceLow, priceHigh;
    jint ratingMode = 0;
    std::string ratingLow, ratingHigh;
    jint status = 4;
    jint contractYear = 0;
    bool listsSome = true; // the sample data holds players that pass
};

// Masks the signed byte to 0..255.
inline jint byteAt(const runtime::ByteArray* bytes, const jint offset) {
    return (*bytes)[offset] & 0xFF;
}

// Reads four bytes high first. The unsigned casts let the top byte reach bit 31 without a signed
// overflow. Example: 00 00 13 88 gives 5000.
inline jint intAt(const runtime::ByteArray* bytes, const jint offset) {
    return static_cast<jint>(static_cast<std::uint32_t>(byteAt(bytes, offset)) << 24 |
                             static_cast<std::uint32_t>(byteAt(bytes, offset + 1)) << 16 |
                             static_cast<std::uint32_t>(byteAt(bytes, offset + 2)) << 8 |
                             static_cast<std::uint32_t>(byteAt(bytes, offset + 3)));
}

inline bool counts(const std::string& field) {
    return field.size() > 1;
}

// Mode 0 is at least low, mode 1 is at most low, and any other mode is between low and high. A
// text that does not count is never parsed. Example: mode 2 with "4000" and "9" keeps only value
// >= 4000.
inline bool inMode(const jint mode, const jint value, const std::string& low, const std::string& high) {
    const bool hasLow = counts(low);
    const bool hasHigh = counts(high);
    const jint lowValue = hasLow ? std::stoi(low) : 0;
    const jint highValue = hasHigh ? std::stoi(high) : 0;
    if (mode == 0) {
        return !hasLow || value >= lowValue;
    }
    if (mode == 1) {
        return !hasLow || value <= lowValue;
    }
    return (!hasLow || value >= lowValue) && (!hasHigh || value <= highValue);
}

// Upper-cases byte by byte, casting through unsigned char first so toupper gets a valid argument.
inline std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](const unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The search written out from the record bytes.
inline std::vector<jint> expectedResults(const SearchForm& form) {
    GameStatics* const s = statics();
    const runtime::ByteArray* const records = s->playerRecords;
    const runtime::ByteArray* const info = s->playerInfoRecords;
    std::vector<jint> found;
    // The last 40 players are never searched, and the scan stops once 5500 players are found.
    for (jint i = 0; i < s->playerCount - 40 && found.size() < 5500; ++i) {
        const jint at = i * kRecordBytes;
        // The club is a 16-bit value from bytes 17 and 18; the bytes -1 and -1 make 0xFFFF.
        const jint club = byteAt(records, at + 17) << 8 | byteAt(records, at + 18);
        if (club == s->userTeam || byteAt(records, at + 16) == 254) {
            continue;
        }
        // Only the player's name is upper-cased, so the form's name text must already be in
        // capitals to match.
        runtime::String* const name = club::nameOf(i, club::kPlayerName);
        if (name == nullptr || (counts(form.name) &&
                                upper(testing_support::textOf(name)).find(form.name) == std::string::npos)) {
            continue;
        }
        const jint age = club::getPlayerAge(i);
        // In mode 1, ageLow + 15 is the upper age limit.
        const jint low = form.ageLow + 15;
        const jint high = form.ageHigh + 15;
        if ((form.ageMode == 0 && age < low) || (form.ageMode == 1 && age > low) ||
            (form.ageMode == 2 && (age < low || age > high))) {
            continue;
        }
        const auto mask = static_cast<std::uint32_t>(intAt(info, i * kInfoBytes + 11));
        // Position p tests mask bit p - 1; for example, position 3 tests bit 2.
        if (form.position != 0 && ((mask >> (form.position - 1)) & 1u) == 0) {
            continue;
        }
        // Price is checked on the rounded ratio of the value at byte 33, and rating on the skill
        // mean.
        if (!inMode(form.priceMode, core::computeRoundedRatio(intAt(records, at + 33)), form.priceLow,
                    form.priceHigh) ||
            !inMode(form.ratingMode, season::getPlayerSkillMean(i), form.ratingLow, form.ratingHigh)) {
            continue;
        }
        const jint nibble = byteAt(records, at + 31) & 15;
        // Status 3 keeps only clubless players. Status 4 keeps everyone. Any other status keeps a
        // nibble that shares a bit with it or equals it. Example: status 1 keeps nibble 3 but not
        // 2, and status 0 keeps only nibble 0.
        if (form.status == 3 ? club != 0xFFFF
                             : form.status != 4 && (form.status & nibble) == 0 && form.status != nibble) {
            continue;
        }
        // The contract end is a signed 16-bit word; bits 9 and up hold years after 2000. The form
        // counts years from the season, so in 2009 a contractYear of 2 selects contracts ending in
        // 2010.
        const auto contractEnd =
            static_cast<std::int16_t>(byteAt(records, at) << 8 | byteAt(records, at + 1));
        if (form.contractYear != 0 && form.contractYear != (contractEnd >> 9) + 2000 - s->seasonYear + 1) {
            continue;
        }
        found.push_back(i);
    }
    return found;
}

} // namespace game::info::search_oracle
