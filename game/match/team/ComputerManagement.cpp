// The computer's match management of a team: the substitutions it plans (the player who has to
// be replaced, the most tired man late on, a booked man), one change of formation a match when the
// score is not level late on, and for the second team its mentality and two tactics from the score
// and the minute. Planned pairs go into computerSubstitutions; those whose slots are unchanged
// since kick-off are carried out at once through the line-up swap.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/ScreenRoutines.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchConstants.h"
#include "game/match/ShapeInputs.h"
#include "game/match/team/LineupSwap.h"
#include "runtime/Log.h"

namespace game::match {

namespace {

constexpr jint kFirstOutfield = 1;
constexpr jint kLastSlot = CTeam::kOnPitch - 1;
constexpr jint kBenchEnd = CTeam::kPlayers;
constexpr jint kNone = -1;
constexpr jint kLeftPitch = 1;

constexpr jint kDefender = 1;
constexpr jint kMidfielder = 2;
constexpr jint kAttacker = 3;

// Minutes from which a booked player may be taken off, the mentality turns late, and the most
// tired player and a change of formation are considered; the fatigue that counts as tired.
constexpr jint kBookedMinute = 61;
constexpr jint kLateMinute = 70;
constexpr jint kTiredMinute = 71;
constexpr jint kTiredFatigue = 30;
constexpr jint kOneBooking = 1;

// Formations: three variants to a group; ten slots a formation in formationSlots; position groups
// from 32 on have no bit in a mask.
constexpr jint kVariants = 3;
constexpr jint kFormationSlotCount = 10;
constexpr jint kMaskBits = 32;
constexpr jint kSteps = 4;

// Mentality 0..4; opponentStyleSetting 0..4 shifts it around kOpponentStyleCentre.
constexpr jint kMentalityDefensive = 1;
constexpr jint kMentalityBalanced = 2;
constexpr jint kMentalityAttacking = 3;
constexpr jint kMentalityMax = 4;
// tactic8Clear: set once B - A falls below -5.
constexpr jint kStrengthGap = -5;

bool onPitch(const CPlayer* const p) {
    return p != nullptr && p->outOfPlay != kLeftPitch;
}

jint byteAt(const runtime::ByteArray* bytes, const jint k, const jint fallback) {
    return bytes != nullptr && bytes->inBounds(k) ? (*bytes)[k] : fallback;
}

runtime::ByteArray* sideRow(runtime::ObjectArray* table, const jint side) {
    return table != nullptr && table->inBounds(side) ? static_cast<runtime::ByteArray*>((*table)[side]) : nullptr;
}

runtime::IntArray* substitutionList(const jint k) {
    runtime::ObjectArray* const lists = statics()->computerSubstitutions;
    return lists != nullptr && lists->inBounds(k) ? static_cast<runtime::IntArray*>((*lists)[k]) : nullptr;
}

// The first byte (signed) of a club's entry in the club database's per-team table of byte arrays.
// The club database does not name that table yet, so every club reads the same value and only the
// score sets tactic8Clear.
jint clubStrengthByte(const jint /*club*/) {
    return 0;
}

// The formation-group steps of group g: entries 0 and 1 for a team behind, 2 and 3 for a team
// ahead; null for a group outside the table.
const runtime::IntArray* changeSteps(const jint g) {
    const runtime::ObjectArray* const table = statics()->formationChangeTable;
    if (table == nullptr || !table->inBounds(g)) {
        return nullptr;
    }
    const auto* const steps = static_cast<const runtime::IntArray*>((*table)[g]);
    return steps != nullptr && steps->length >= kSteps ? steps : nullptr;
}

bool hasRole(const CPlayer* p, const jint role) {
    if (role == kAttacker) {
        return p->role != kDefender && p->role != kMidfielder;
    }
    return p->role == role;
}

// The player taken off for the change: each player of the role in slot order draws 1..n; a draw
// other than 1 lowers n, a 1 makes him the victim (a later player may still take his place).
jint drawVictim(const CTeam* team, const jint role, jint n) {
    jint victim = kNone;
    for (jint i = kFirstOutfield; i <= kLastSlot; ++i) {
        const CPlayer* const p = teamPlayer(team, i);
        if (!onPitch(p) || !hasRole(p, role)) {
            continue;
        }
        if (core::randomRange(1, n) != 1) {
            n -= 1;
        } else {
            victim = i;
        }
    }
    return victim;
}

// The bench player for candidate slot c: the best one for the position group of c's formation
// slot (no mask for a group outside 0..31).
jint benchPlayerFor(const CTeam* team, const jint c) {
    const GameStatics* const s = statics();
    const jint code = byteAt(s->formationSlots, team->formationIndex * kFormationSlotCount + c - 1, kNone);
    const jint group = core::positionGroup(code);
    const jint mask = (group & 0xFF) >= kMaskBits ? 0 : 1 << group;
    return team->pickBenchPlayerForPosition(mask);
}

// The players on the pitch by role (index 1 defenders, 2 midfielders, 3 the rest); only a change of
// formation asks.
using RoleCounts = std::array<jint, 4>;

RoleCounts countRoles(const TeamSquad& squad) {
    RoleCounts counts{};
    for (jint i = kFirstOutfield; i <= squad.last(); ++i) {
        const CPlayer* const p = squad.player(i);
        if (onPitch(p)) {
            counts[p->role == kDefender ? kDefender : p->role == kMidfielder ? kMidfielder : kAttacker] += 1;
        }
    }
    return counts;
}

jint mentalityFor(const jint d, const jint minute) {
    if (d >= 2 && minute >= kTiredMinute) {
        return kMentalityDefensive;
    }
    if (d >= 1) {
        return kMentalityAttacking;
    }
    if (d == 0) {
        return kMentalityBalanced;
    }
    if (d <= -2 || minute >= kLateMinute) {
        return kMentalityAttacking;
    }
    return kMentalityDefensive;
}

// The change of formation once its draw came out: the new formation from the group's steps (a team
// behind takes off a defender or a midfielder, one ahead an attacker), set at once. Returns the
// player taken off, or kNone. Rare, so kept out of the per-tick path.
[[gnu::noinline, gnu::cold]] jint changeFormation(CTeam* team, const TeamSquad& squad, const jint current,
                                                  const jint d) {
    GameStatics* const s = statics();
    const jint g = current / kVariants;
    jint victim = kNone;
    jint f = current;
    const runtime::IntArray* const steps = changeSteps(g);
    if (steps == nullptr) {
        runtime::log("CTeam::manageInMatch: no formation steps for group %d", g);
    } else if (const RoleCounts counts = countRoles(squad); d < 0 || (d > 0 && counts[kAttacker] >= 2)) {
        // Behind: entries 0 and 1 take off a defender (k 1) or a midfielder (k 2); ahead:
        // entries 2 and 3, and an attacker goes.
        const jint base = d < 0 ? 0 : 2;
        const jint r = core::randomRange(1, 2);
        const jint k = (*steps)[base + r - 1] != 0 ? r : 3 - r;
        const jint step = (*steps)[base + k - 1];
        if (step != 0) {
            f = (g + step) * kVariants + core::randomRange(0, kVariants - 1);
            team->formationChanged = 1;
            const jint role = d < 0 ? k : kAttacker;
            victim = drawVictim(team, role, counts[role]);
        }
    }
    if (team->formationChanged != 0) {
        team->formationChangeAllowed = 0;
        if (team->teamIndex == 1) {
            s->secondTeamFormation = f;
        }
        team->setFormation(f);
    }
    return victim;
}

// The planned changes (each with the bench player for the place, the formation change's own entry
// naming nobody) written to the lists, and those whose places are unchanged since kick-off carried
// out through the line-up swap. Only a tick with something to change comes here.
[[gnu::noinline, gnu::cold]] void makeChanges(CTeam* team, const std::array<jint, 3> candidates, const jint victim,
                                              const jint injured, const bool watched,
                                              runtime::IntArray* const outList, runtime::IntArray* const inList) {
    GameStatics* const s = statics();
    const jint t = team->teamIndex;
    jint n = 0;
    for (const jint c : candidates) {
        if (c == kNone || n >= outList->length) {
            continue;
        }
        (*outList)[n] = c;
        (*inList)[n] = benchPlayerFor(team, c);
        n += 1;
    }
    if (team->formationChanged != 0 && n < outList->length) {
        // The change's own entry: the player taken off, nobody named to come on.
        (*outList)[n] = victim;
        (*inList)[n] = kNone;
    }

    runtime::ByteArray* const lineup = sideRow(s->lineup, t);
    runtime::ByteArray* const kickOff = sideRow(s->lineupAtKickOff, t);
    bool swapped = false;
    for (jint k = 0; k < outList->length && (*outList)[k] != kNone; ++k) {
        const jint out = (*outList)[k];
        const jint in = (*inList)[k];
        if (in == kNone) {
            break;
        }
        // In a watched match a hurt player goes off even when he came on himself; any other
        // change leaves a place already changed alone.
        const bool unchanged =
            (byteAt(lineup, out, kNone) == byteAt(kickOff, out, kNone - 1) || (watched && out == injured)) &&
            byteAt(lineup, in, kNone) == byteAt(kickOff, in, kNone - 1);
        if (unchanged && swapLineupPositions(t, out, in, kBenchEnd)) {
            swapped = true;
        }
    }
    if (swapped) {
        // The change waits for the next stoppage, where the substitution scene carries it onto
        // the pitch, as the user's own change does.
        recordSubstitutions();
        jint off = kNone;
        jint on = kNone;
        if (s->pendingSubstitution == -1 && waitingSubstitution(t, off, on)) {
            s->pendingSubstitution = t;
        }
    }
}

// What a scan of the players on the pitch found: the one who has to be replaced, the most tired
// and a booked one taken off on a draw, the changes left after them, and whether any booked player
// was seen (each asks for a draw).
struct SquadScan {
    jint injured = kNone;
    jint tired = kNone;
    jint booked = kNone;
    jint available = 0;
    bool sawBooked = false;

    bool quiet() const { return injured == kNone && tired == kNone && booked == kNone && !sawBooked; }
};

SquadScan scanSquad(const CTeam* const team, const TeamSquad& squad, jint available, const jint minute) {
    const GameStatics* const s = statics();
    const CPlayer* const toReplace = s->playerToReplace;
    const bool watched = s->matchDayMode == 0;
    const bool late = minute >= kTiredMinute;
    SquadScan scan;
    jint bestFatigue = 0;
    const jint last = squad.last();
    for (jint i = kFirstOutfield; i <= last && available > 0; ++i) {
        const CPlayer* const p = squad.player(i);
        if (!onPitch(p)) {
            continue;
        }
        // In a watched match a player marked unfit (hurt in a foul whose restart's change found
        // no room then) goes off as one who has to be replaced, at the next stoppage: left on, he
        // played out the match unfit with a change to spare. Played through, the foul leaves
        // playerToReplace set, and no mark.
        if ((p == toReplace && p->team == team) || (watched && p->unfit != 0 && scan.injured == kNone)) {
            if (scan.injured == kNone) {
                available -= 1;
            }
            scan.injured = i;
        } else if (late && p->fatigue > bestFatigue && p->fatigue >= kTiredFatigue) {
            bestFatigue = p->fatigue;
            if (scan.tired == kNone) {
                available -= 1;
            }
            scan.tired = i;
        } else if (p->bookings == kOneBooking) {
            scan.sawBooked = true;
            if (core::randomRange(0, 9) == 0 && minute >= kBookedMinute) {
                if (scan.booked == kNone) {
                    available -= 1;
                }
                scan.booked = i;
            }
        }
    }
    scan.available = available;
    return scan;
}

// Where each match side's last scan found nothing at all (nobody to replace, nobody booked, and
// before the tired minute): the team (its address as a number, never a reference), the tick, and
// what a change would show. On the next tick of open play with none of them changed the scan
// finds nothing again: a player coming on or off or changing slots counts as a change of the
// shape's inputs, a card comes with a foul, and a player is marked unfit only at a restart, which
// breaks the run of ticks. Fatigue counts only from the tired minute, from which every tick scans.
constexpr jlong kNoQuietTick = -2;

struct QuietScan {
    std::uintptr_t owner = 0;
    std::uintptr_t toReplace = 0;
    std::uint32_t changes = 0;
    jint fouls = 0;
    jlong tick = kNoQuietTick;
    bool watched = false;
};
QuietScan quietScans[2];

QuietScan quietScanNow(const CTeam* const team) {
    const GameStatics* const s = statics();
    QuietScan now;
    now.owner = reinterpret_cast<std::uintptr_t>(team);
    now.toReplace = reinterpret_cast<std::uintptr_t>(s->playerToReplace.get());
    now.changes = shapeInputChanges;
    now.fouls = team->foulCount;
    now.tick = s->matchTicks;
    now.watched = s->matchDayMode == 0;
    return now;
}

bool followsQuietScan(const QuietScan& kept, const QuietScan& now) {
    return kept.owner == now.owner && kept.toReplace == now.toReplace && kept.changes == now.changes &&
           kept.fouls == now.fouls && kept.watched == now.watched && kept.tick + 1 == now.tick;
}

} // namespace

void CTeam::manageInMatch() {
    GameStatics* const s = statics();
    const jint t = teamIndex;
    if (t < 0 || t > 1) {
        runtime::log("CTeam::manageInMatch: team index %d is not a match side", t);
        return;
    }
    const jint theirs = opponent != nullptr ? opponent->goals : 0;
    const jint d = goals - theirs;
    const jint minute = s->clockMinute;

    jint victim = kNone;
    const jint available = s->pendingSubstitution >= 0
                               ? 0
                               : byteAt(s->substitutionLimit, t, 0) - (s->teamSlotMapChanged[t] != 0 ? 1 : 0);
    // The first team is managed only while a match is skipped: its own formation is the one changed.
    const jint current = t == 1 ? s->secondTeamFormation : formationIndex;

    runtime::IntArray* const outList = substitutionList(0);
    runtime::IntArray* const inList = substitutionList(1);
    if (outList == nullptr || inList == nullptr || inList->length < outList->length) {
        runtime::log("CTeam::manageInMatch: the substitution lists are missing");
        return;
    }
    for (jint k = 0; k < outList->length; ++k) {
        (*outList)[k] = kNone;
        (*inList)[k] = kNone;
    }

    const bool watched = s->matchDayMode == 0;
    // Asked on every open-play tick: with no change left nobody is looked at, and a scan that
    // found nothing on the tick before finds nothing again unless something it reads changed.
    const TeamSquad squad(this);
    QuietScan& kept = quietScans[t];
    const QuietScan now = quietScanNow(this);
    SquadScan scan;
    scan.available = available;
    if (available > 0 && minute < kTiredMinute && followsQuietScan(kept, now)) {
        kept.tick = now.tick;
#if TARNWICK_CHECKED
        // A writer that changed what the scan reads with no change counted shows here (a quiet
        // scan draws nothing, so scanning again changes nothing).
        if (!scanSquad(this, squad, available, minute).quiet()) {
            runtime::log("CTeam::manageInMatch: team %d's players changed with no change counted", t);
            std::abort();
        }
#endif
    } else if (available > 0) {
        scan = scanSquad(this, squad, available, minute);
        kept = now;
        if (!scan.quiet() || minute >= kTiredMinute) {
            kept.tick = kNoQuietTick;
        }
    }
    const jint injured = scan.injured;
    const jint tired = scan.tired;
    const jint booked = scan.booked;

    formationChanged = 0;
    if (minute >= kTiredMinute && formationChangeAllowed != 0 && scan.available >= 1 &&
        core::randomRange(0, 1) == 0) {
        victim = changeFormation(this, squad, current, d);
    }
    // Most ticks plan nothing: the lists stay empty and nothing is swapped.
    if (injured != kNone || tired != kNone || booked != kNone || formationChanged != 0) {
        makeChanges(this, {injured, tired, booked}, victim, injured, watched, outList, inList);
    }

    if (t == 0) {
        return;
    }
    const jint shifted = mentalityFor(d, minute) + s->opponentStyleSetting - kOpponentStyleCentre;
    mentalityInUse = core::clamp(shifted, 0, kMentalityMax);
    updateMentality();
    tactic1 = d < 0 || d == 1 ? 2 : d == 0 || d == 2 ? 1 : 0;
    // The selected club's entry against the second team's (the club played against).
    const jint gap = clubStrengthByte(s->opponentTeam) - clubStrengthByte(s->teamListIndex);
    tactic8Clear = d >= 1 || gap < kStrengthGap ? 1 : 0;
}

} // namespace game::match
