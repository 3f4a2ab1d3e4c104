// The weekly development of computer players (see ComputerDevelopment.h).
#include "game/screens/menus/season/ComputerDevelopment.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>

#include "game/club/ClubRecords.h"
#include "game/club/RecordLayout.h"
#include "game/core/ChanceRules.h"
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "runtime/Log.h"

namespace game::menus {

using core::holds;
using runtime::ByteArray;
namespace player = club::player;

namespace {

// Team ids are read from the record as unsigned 16-bit values, so both the record's team field and
// userTeam are masked before they are compared.
constexpr jint kShortMask = 0xFFFF;
// The last 40 player records are never visited: developComputerPlayers stops at playerCount - 40.
constexpr jint kGeneratedPlayers = 40;
// Each ordinary player is developed on one match day in eight, the day equal to his index mod 8.
constexpr jint kDays = 8;
constexpr jint kKinds = 4;
constexpr jint kTopGrade = 10;
constexpr jint kGrowingAbove = 5;
// A club strength above 75 adds the excess to the grade's rate. For example, strength 82 gives a
// bonus of 7; strength 75 or less gives 0.
constexpr jint kStrengthBase = 75;
constexpr jint kAvailable = 4;
constexpr jint kNeverInjured = -2;
// An injured player whose fitness is above 50 has it cut to a draw between 30 and 50.
constexpr jint kInjuredFitness = 50;
constexpr jint kFitnessLow = 30;
constexpr jint kFirstInjured = 5;
constexpr jint kHeight = 24;
constexpr jint kWeight = 25;
constexpr jint kSkills = 8;
constexpr jint kFlags = 10;
constexpr jint kFlagsInFirstByte = 8;
constexpr jint kWeightScale = 5;
constexpr jint kPointDrawAtLeast = 31;
constexpr jint kSkillMax = 99;
constexpr jint kAlwaysGrowsBelow = 1; // a skill byte of 1 or less (or with bit 7) always grows

GameStatics* s() {
    return statics();
}

// Byte `index` of the player's information record. It is 0 when the array is missing or the byte
// is out of range, so height and weight then add nothing to the injury test.
jint infoByte(const jint player, const jint index) {
    const ByteArray* const info = s()->playerInfoRecords;
    const jint at = club::kPlayerInfoBytes * player + index;
    return holds(info, at, 1) ? (*info)[at] : 0;
}

// Cell (row, column) of a table of byte rows. It is 0 when the table, the row or the column is
// missing, so a missing weight or chance makes that skill or flag impossible to gain.
jint tableByte(const runtime::ObjectArray* const rows, const jint row, const jint column) {
    if (rows == nullptr || !rows->inBounds(row)) {
        return 0;
    }
    const auto* const values = static_cast<const ByteArray*>((*rows)[row]);
    return values != nullptr && values->inBounds(column) ? (*values)[column] : 0;
}

// The position group's kind indexes four-row tables; any other value of the set-up's table is
// logged and read as 0.
jint developmentKind(const jint p) {
    const jint kind = club::pickPositionEntry(p);
    if (kind < 0 || kind >= kKinds) {
        runtime::log("developComputerPlayers: player %d's position group gives kind %d; 0 is used", p, kind);
        return 0;
    }
    return kind;
}

// The injury test value is (skill 4 * 3 - height + weight - 20) >> 2. For example, skill 40,
// height byte 30 and weight byte 20 give (120 - 30 + 20 - 20) >> 2 = 22. acceptanceRoll weighs
// this value against the fitness, and a result of 0 leaves the player unhurt.
void injureIfTested(const jint at, const jint p) {
    ByteArray* records = s()->playerRecords;
    const jint v = (((*records)[at + player::kSkills + 4] & player::kSkillMask) * 3 - infoByte(p, kHeight) +
                    infoByte(p, kWeight) - 20) >>
                   2;
    const jint fitness = (*records)[at + player::kFitness];
    if (core::acceptanceRoll(v, -1, -1, -1, fitness) == 0) {
        return;
    }
    // The record array is read again after each call into other code, rather than kept from before
    // the roll.
    records = s()->playerRecords;
    // A player already unavailable (status high nibble above 4) or marked as never injured keeps
    // his status.
    if ((((*records)[at + player::kStatus] & 0xFF) >> 4) > kAvailable ||
        (*records)[at + player::kBirthYearCode] == kNeverInjured) {
        return;
    }
    // The band from drawWeightedBand is shifted past the available codes 0..4 into the high
    // nibble. For example, band 1 gives status (1 + 5) * 16 = 96.
    const jint band = club::drawWeightedBand();
    records = s()->playerRecords;
    (*records)[at + player::kStatus] = runtime::i2b((band + kFirstInjured) * 16);
    if ((*records)[at + player::kFitness] > kInjuredFitness) {
        const jint cut = core::randomRange(kFitnessLow, kInjuredFitness);
        (*s()->playerRecords)[at + player::kFitness] = runtime::i2b(cut);
    }
}

// The strength (getTeamStrength, whole squad) of the clubs read since the last change it counts:
// the development reads a club's strength for each player it develops, and most developments
// leave every skill and the fitness as they were.
class StrengthMemo {
public:
    // Returns the remembered strength of the team, or asks getTeamStrength once and keeps the
    // answer until forget is called.
    jint of(const jint team) {
        const auto known = strengths.find(team);
        if (known != strengths.end()) {
            return known->second;
        }
        const jint strength = club::getTeamStrength(team, 0);
        strengths.emplace(team, strength);
        return strength;
    }
    void forget() { strengths.clear(); }

private:
    std::unordered_map<jint, jint> strengths;
};

// What a club's strength reads of a player: his skills and his fitness.
std::array<jint, kSkills + 1> strengthBytes(const jint at) {
    std::array<jint, kSkills + 1> bytes{};
    const ByteArray* const records = s()->playerRecords;
    for (jint k = 0; k < kSkills; ++k) {
        bytes[static_cast<std::size_t>(k)] = (*records)[at + player::kSkills + k] & player::kSkillMask;
    }
    bytes[kSkills] = (*records)[at + player::kFitness];
    return bytes;
}

// Runs, in this order: the kind, the record checks, the grade and rate, the club bonus, the injury
// test, then the skills and the flags. Players of the user's club and players without a club are
// left untouched.
void developPlayer(const jint p, StrengthMemo& strengths) {
    GameStatics* const block = s();
    // The kind is read before the record checks, so its draw is made even for a player the checks
    // then skip.
    const jint kind = developmentKind(p);
    const jint at = club::kPlayerRecordBytes * p;
    if (!holds(block->playerRecords, at, club::kPlayerRecordBytes)) {
        return;
    }
    const jint team = core::readShortBE(block->playerRecords, at + player::kTeam) & kShortMask;
    if (team == (block->userTeam & kShortMask) || team == club::kNoId) {
        return;
    }
    // The grade is the status low nibble, capped at 10. It indexes developmentRates (0 when
    // missing), and a grade above 5 lets every skill grow.
    const jint g = std::min((*block->playerRecords)[at + player::kStatus] & 0x0F, kTopGrade);
    const runtime::ByteArray* const rates = block->developmentRates;
    const jint rate = rates != nullptr && rates->inBounds(g) ? (*rates)[g] : 0;
    bool growing = g > kGrowingAbove;
    const std::array<jint, kSkills + 1> before = strengthBytes(at);
    // The strength is read before the injury test, so a fresh injury does not lower this player's
    // own bonus.
    const jint strength = strengths.of(team);
    const jint bonus = strength > kStrengthBase ? strength - kStrengthBase : 0;
    injureIfTested(at, p);
    for (jint k = 0; k < kSkills; ++k) {
        const jint old = (*s()->playerRecords)[at + player::kSkills + k];
        // Once a skill byte of 1 or less is met, growing stays true for the rest of this player's
        // skills.
        growing = growing || old <= kAlwaysGrowsBelow;
        const jint x = core::randomRange(0, 100);
        // The chance per skill is weight * 5 * |rate + bonus| / 100. For example, weight 4, rate
        // 10 and bonus 7 give 340 / 100 = 3, so x must be 0, 1 or 2. Even then, a second draw
        // below 31 withholds the point.
        const jint q =
            (tableByte(s()->developmentSkillWeights, kind, k) * kWeightScale * std::abs(rate + bonus)) / 100;
        jint increment = 0;
        if (x < q && growing) {
            increment = core::randomRange(0, 100) >= kPointDrawAtLeast ? 1 : 0;
        }
        // The marker bits of the old byte are kept, and the skill value stops at 99.
        const jint skill = std::min((old & player::kSkillMask) + increment, kSkillMax);
        (*s()->playerRecords)[at + player::kSkills + k] = runtime::i2b((old & player::kBidMark) | skill);
    }
    // Flags 0..7 are bits of the first flag byte and flags 8..9 are bits 0..1 of the next byte.
    // Here rate + bonus is used with its sign, so a negative sum never sets a flag.
    for (jint j = 0; j < kFlags; ++j) {
        const jint r = core::randomRange(0, 100);
        if (r >= (tableByte(s()->developmentFlagChances, kind, j) * (rate + bonus)) / 100) {
            continue;
        }
        ByteArray* const records = s()->playerRecords;
        const jint index = at + player::kSkillFlags + (j < kFlagsInFirstByte ? 0 : 1);
        const jint bit = j < kFlagsInFirstByte ? j : j - kFlagsInFirstByte;
        (*records)[index] = runtime::i2b((*records)[index] | (1 << bit));
    }
    // Any change to a skill or the fitness may change some club's strength, so every remembered
    // strength is dropped, not only this club's.
    if (strengthBytes(at) != before) {
        strengths.forget();
    }
}

} // namespace

// With 40 or fewer players nothing is done. The strength memo lives only for this call, so each
// match day reads the strengths anew.
void developComputerPlayers(const jint day) {
    const jint ordinary = s()->playerCount - kGeneratedPlayers;
    if (ordinary < 1) {
        return;
    }
    StrengthMemo strengths;
    for (jint p = 0; p < ordinary; ++p) {
        // A day outside 0..7 matches no player, and nothing is developed.
        if (p % kDays == day) {
            developPlayer(p, strengths);
        }
    }
}

} // namespace game::menus
