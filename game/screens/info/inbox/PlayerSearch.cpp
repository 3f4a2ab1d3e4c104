// The player search filter (see PlayerSearch.h).
#include "game/screens/info/inbox/PlayerSearch.h"

#include <cstdint>

#include "game/club/ClubRecords.h"
#include "game/core/CurrencyRatio.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/season/PlayerComparison.h"
#include "runtime/Arrays.h"
#include "runtime/Log.h"
#include "runtime/Numbers.h"
#include "runtime/String.h"

namespace game::info {

namespace {

// Each player's record spans 37 bytes of playerRecords. Player i starts at i * 37, and the byte
// offsets below are counted within that record.
constexpr jint kPlayerRecordBytes = 37;
// The search never reaches the last 40 player indices. The loop ends at playerCount - 40 or at the
// number of whole records, whichever is smaller.
constexpr jint kUnlistedPlayers = 40;
constexpr jint kMarkerByte = 16;
constexpr jint kRetiredMarker = -2; // byte 16 = 254
constexpr jint kStatusByte = 31;
constexpr jint kMarketValue = 33;
constexpr jint kNoClub = 0xFFFF;
// The age entries are stored 15 below the age they test, so a searchAgeLow of 5 compares with age
// 20.
constexpr jint kAgeShown = 15;
// Bits 9 and up of field 0 hold the year counted from 2000. A field of 12800 (25 << 9) gives 2025.
constexpr jint kYearShift = 9;
constexpr jint kYearBase = 2000;
// Form entries the filter reads.
constexpr jint kNameField = 0;
constexpr jint kPriceLowField = 6;
constexpr jint kPriceHighField = 7;
constexpr jint kRatingLowField = 10;
constexpr jint kRatingHighField = 11;
// Modes of the age, price and rating criteria.
constexpr jint kAtLeast = 0;
constexpr jint kAtMost = 1;
constexpr jint kBetween = 2;
// The status criterion: every player, or only those without a club.
constexpr jint kAnyStatus = 4;
constexpr jint kFreeOnly = 3;

// Form entry i when it is longer than one character (a shorter one imposes nothing); else null.
runtime::String* countingField(const runtime::ObjectArray* const fields, const jint i) {
    // A missing array, an index out of range, a null entry and a one-character entry all yield
    // null, so each of them leaves its criterion unset.
    if (fields == nullptr || !fields->inBounds(i)) {
        return nullptr;
    }
    auto* const field = static_cast<runtime::String*>((*fields)[i]);
    return field != nullptr && field->length() > 1 ? field : nullptr;
}

// A bound of the form as a number, or absent.
struct Bound {
    bool set = false;
    jint value = 0;
};

Bound boundOf(const runtime::ObjectArray* const fields, const jint i) {
    runtime::String* const field = countingField(fields, i);
    // Only a counting entry becomes a set bound, and its text goes through Integer::parseInt.
    return field == nullptr ? Bound{} : Bound{true, runtime::Integer::parseInt(field)};
}

// The mode's test of value against the low and high bounds; an absent bound passes.
bool withinBounds(const jint mode, const jint value, const Bound low, const Bound high) {
    switch (mode) {
    case kAtLeast:
        // At least and at most both compare with the low entry. The high entry matters only in
        // between mode. With a low entry of 50, a value of 50 passes both.
        return !low.set || value >= low.value;
    case kAtMost:
        return !low.set || value <= low.value;
    case kBetween:
        return (!low.set || value >= low.value) && (!high.set || value <= high.value);
    default:
        // An unknown mode imposes no test.
        return true;
    }
}

bool ageFits(const GameStatics* const s, const jint age) {
    switch (s->searchAgeMode) {
    case kAtLeast:
        return age >= s->searchAgeLow + kAgeShown;
    case kAtMost:
        return age <= s->searchAgeLow + kAgeShown;
    case kBetween:
        // Between mode is inclusive at both ends: stored bounds 5 and 10 admit ages 20 to 25.
        return age >= s->searchAgeLow + kAgeShown && age <= s->searchAgeHigh + kAgeShown;
    default:
        return true;
    }
}

bool statusFits(const jint status, const jint nibble, const jint club) {
    if (status == kAnyStatus) {
        return true;
    }
    if (status == kFreeOnly) {
        // A free player is one whose club field reads 0xFFFF.
        return club == kNoClub;
    }
    // Otherwise the status acts as a mask over the low nibble of byte 31. Status 2 passes nibble 3
    // (2 & 3 = 2) but not nibble 4, and a status of 0 passes only a nibble of 0.
    return (status & nibble) != 0 || status == nibble;
}

// The form's bounds, read once per search.
struct Form {
    runtime::String* name = nullptr;
    Bound priceLow;
    Bound priceHigh;
    Bound ratingLow;
    Bound ratingHigh;
};

// True when player i passes every criterion after the name.
bool passes(const GameStatics* const s, const Form& form, const jint i, const jint club) {
    if (!ageFits(s, club::getPlayerAge(i))) {
        return false;
    }
    // searchPosition 0 means any position. Otherwise bit searchPosition - 1 of record int 28 must
    // be set, so searchPosition 3 tests bit 2. The shift runs on an unsigned copy, so bit 31 reads
    // as a plain 1.
    if (s->searchPosition != 0 &&
        (static_cast<std::uint32_t>(club::readRecord28Int(i)) >> ((s->searchPosition - 1) & 31) & 1u) == 0) {
        return false;
    }
    const runtime::ByteArray* const records = s->playerRecords;
    const jint offset = i * kPlayerRecordBytes;
    // The big-endian market value at byte 33 goes through computeRoundedRatio first, so price
    // entries 6 and 7 bound the converted figure.
    const jint price = core::computeRoundedRatio(core::readIntBE(records, offset + kMarketValue));
    if (!withinBounds(s->searchRatingMode, price, form.priceLow, form.priceHigh)) {
        return false;
    }
    if (!withinBounds(s->searchSkillMode, season::getPlayerSkillMean(i), form.ratingLow, form.ratingHigh)) {
        return false;
    }
    if (!statusFits(s->searchValueLimit, (*records)[offset + kStatusByte] & 0x0F, club)) {
        return false;
    }
    if (s->searchBirthYear != 0) {
        const jint endYear = (club::getPlayerField0(i) >> kYearShift) + kYearBase;
        // The criterion counts seasons up to the end year inclusively: an end year of 2025 in
        // season 2023 gives 3.
        if (s->searchBirthYear != endYear - s->seasonYear + 1) {
            return false;
        }
    }
    return true;
}

} // namespace

void runPlayerSearch() {
    GameStatics* const s = statics();
    // The count and the window are reset before anything can fail, so an aborted search still
    // leaves an empty list.
    s->squadListCount = 0;
    s->rowScroll = 0;
    runtime::IntArray* const results = s->squadList;
    if (results == nullptr) {
        runtime::log("runPlayerSearch: there is no list for the results");
        return;
    }
    const runtime::ObjectArray* const fields = s->loadingTextTable;
    Form form;
    form.name = countingField(fields, kNameField);
    form.priceLow = boundOf(fields, kPriceLowField);
    form.priceHigh = boundOf(fields, kPriceHighField);
    form.ratingLow = boundOf(fields, kRatingLowField);
    form.ratingHigh = boundOf(fields, kRatingHighField);
    // At most kMostSearchResults indices are written, and fewer when squadList is shorter.
    const jint room = results->length < kMostSearchResults ? results->length : kMostSearchResults;
    const jint recordCount = s->playerRecords == nullptr ? 0 : s->playerRecords->length / kPlayerRecordBytes;
    const jint last =
        s->playerCount - kUnlistedPlayers < recordCount ? s->playerCount - kUnlistedPlayers : recordCount;
    jint count = 0;
    for (jint i = 0; i < last && count < room; ++i) {
        const jint offset = i * kPlayerRecordBytes;
        const jint club = club::getPlayerField17(i);
        // The user's own players, and records whose byte 16 reads -2 (254 unsigned), are skipped
        // before any other test.
        if (club == s->userTeam || (*s->playerRecords)[offset + kMarkerByte] == kRetiredMarker) {
            continue;
        }
        runtime::String* const label = getPlayerLabel(i);
        if (label == nullptr) {
            continue;
        }
        // The label is upper-cased, but the name entry is searched as it stands and may match
        // anywhere in the label.
        if (form.name != nullptr && label->toUpperCase()->indexOf(form.name) == -1) {
            continue;
        }
        if (passes(s, form, i, club)) {
            (*results)[count++] = i;
        }
    }
    // The -1 end marker is written only when a slot remains. A list filled to its length has no
    // marker, which leaves squadListCount as the only bound.
    if (count < results->length) {
        (*results)[count] = -1;
    }
    s->squadListCount = count;
}

} // namespace game::info
