// Loading a club into a match side (see TeamSide.h).
#include "game/screens/info/career/TeamSide.h"

#include <array>

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/match/team/MatchSide.h"
#include "game/sprites/Palettes.h"
#include "runtime/Log.h"

namespace game::info {

using namespace game::core;

namespace {

// The club table: 27 bytes a club; the style bytes and the formation byte.
constexpr jint kClubBytes = 27;
constexpr jint kStyleBytes = 76;
constexpr jint kStyleByteCount = 4;
constexpr jint kFormationByte = 80;
constexpr jint kStyleValues = 2 * kStyleByteCount;
// The state in which side 0 takes its club's formation too (the tactics of a friendly's set-up).
constexpr jint kOwnFormationState = 36;
// Match records: the status byte, the flags byte and the appearance byte.
constexpr jint kStatusByte = 0;
constexpr jint kFlagsByte = 6;
constexpr jint kAppearanceByte = 13;
// Palette rows: the keepers' rows, and where each side's variants start.
constexpr jint kKeeperRow = 2;
constexpr jint kSideRows = 30;
constexpr jint kFirstVariantRow = 6;
// The rows of the appearance values among the template palettes.
constexpr jint kSkinRowBase = 12;
constexpr jint kFaceRowBase = 15;
constexpr jint kSkinAsFace = 2;

using StyleValues = std::array<jint, kStyleValues>;

match::CTeam* sideTeam(GameStatics* const s, const jint side) {
    return side == 0 ? s->firstTeam.get() : s->secondTeam.get();
}

// The side's kit from its style values: shirt, stripes, sleeves, shorts and socks, the trim
// flags; the appearance gives the face and skin rows.
void composeSideRow(const jint row, const StyleValues& v, const Appearance& look) {
    sprites::composePalette(row, v[0], v[0], v[1], v[2], v[3], v[4], (v[5] & 1) != 0 ? 1 : 0,
                            (v[6] & 1) != 0 ? 1 : 0, look.skin, look.face);
}

// The keeper wears the side's second colours.
void composeKeeperRow(const jint side, const StyleValues& v) {
    sprites::composePalette(kKeeperRow + side, v[5], v[5], v[7], v[5], v[3], v[7], 0, 0, -1, kFaceRowBase);
}

// Numbers the appearance variants of the side's 30 match records and composes a row for each.
void dealVariants(GameStatics* const s, const jint side, const StyleValues& v) {
    runtime::ByteArray* const records = s->listRowRecords;
    std::array<Appearance, kSideRows> variants{};
    jint count = 0;
    for (jint i = 0; i < kSideRows; ++i) {
        const jint at = (side * kSideRows + i) * kMatchRecordBytes;
        if (!holds(records, at, kMatchRecordBytes)) {
            runtime::log("prepareTeamSide: no match record %d of side %d", i, side);
            return;
        }
        const Appearance look = appearanceOf((*records)[at + kAppearanceByte], (*records)[at + kFlagsByte],
                                             (*records)[at + kStatusByte]);
        jint found = 0;
        while (found < count && !(variants[static_cast<std::size_t>(found)] == look)) {
            ++found;
        }
        if (found == count) {
            variants[static_cast<std::size_t>(count++)] = look;
            composeSideRow(side * kSideRows + kFirstVariantRow + found, v, look);
        }
        (*records)[at + kAppearanceByte] =
            static_cast<runtime::jbyte>(side * kSideRows + kFirstVariantRow + found);
    }
}

} // namespace

Appearance appearanceOf(const jint b, const jint flags, const jint status) {
    const jint skin = ((b >> 6) & 3) + kSkinRowBase;
    const jint hair = (b >> 2) & 3;
    const jint face = hair == kSkinAsFace ? skin : ((b >> 4) & 3) + kFaceRowBase;
    jint kind = status <= 2 ? 1 : 0;
    if ((flags & 0x20) != 0) {
        kind = 5;
    } else if ((flags & 0x10) != 0) {
        kind = 4;
    } else if ((flags & 2) != 0) {
        kind = 3;
    } else if ((flags & 4) != 0) {
        kind = 2;
    }
    return {face, skin, kind, hair};
}

void prepareTeamSide(const jint side, const jint team, const jint mode) {
    GameStatics* const s = statics();
    if (side != 0 && side != 1) {
        runtime::log("prepareTeamSide: no match side %d", side);
        return;
    }
    if (s->sideTeamNames == nullptr) {
        s->sideTeamNames = runtime::newObjectArray(2, runtime::kString);
    }
    runtime::String* const name = club::nameOf(team, club::kTeamName);
    (*s->sideTeamNames)[side] = name;
    const runtime::ByteArray* const clubs = s->teamInfoRecords;
    const jint at = team * kClubBytes;
    StyleValues styles{};
    if (team < 0 || !holds(clubs, at + kStyleBytes, kFormationByte - kStyleBytes + 1)) {
        runtime::log("prepareTeamSide: no club table entry of team %d", team);
    } else {
        for (jint k = 0; k < kStyleByteCount; ++k) {
            const jint byte = (*clubs)[at + kStyleBytes + k] & 0xFF;
            styles[static_cast<std::size_t>(2 * k)] = byte >> 4;
            styles[static_cast<std::size_t>(2 * k + 1)] = byte & 0x0F;
        }
        if (side == 1 || s->menuState == kOwnFormationState) {
            const jint formation = (*clubs)[at + kFormationByte] & 0xFF;
            if (s->sideFormations == nullptr) {
                s->sideFormations = runtime::newIntArray(2);
            }
            (*s->sideFormations)[side] = formation;
            if (match::CTeam* const matchTeam = sideTeam(s, side)) {
                matchTeam->setFormation(formation);
            }
        }
    }
    const bool matchLoads = s->topState == kTopStateMatchStart;
    if (matchLoads) {
        if (s->sideStyles == nullptr) {
            s->sideStyles = runtime::newByteArray(2);
        }
        (*s->sideStyles)[side] = static_cast<runtime::jbyte>(styles[mode != 0 ? 1 : 0]);
        composeKeeperRow(side, styles);
    }
    match::setUpMatchSide(side, team);
    if (matchLoads) {
        dealVariants(s, side, styles);
        // The side set up afresh plays the user's formation: the loading screen's line-up panel
        // shows its rows by that formation's lines at once, not only from the load's rating step on.
        if (side == 0 && s->formationIndex >= 0) {
            if (match::CTeam* const own = sideTeam(s, side)) {
                own->setFormation(s->formationIndex);
            }
        }
    }
    // The opponent's roles are chosen afresh from the squad just set up (the user's side keeps
    // those its own screens chose).
    if (side == 1 && sideTeam(s, side) != nullptr) {
        match::updateTeamRoles(side, 1, -1);
    }
}

} // namespace game::info
