// Line-up swaps, match player exchanges and the substitution list (see LineupSwap.h).
#include "game/match/team/LineupSwap.h"

#include <algorithm>

#include "game/club/DatabaseLookups.h"
#include "game/match/MatchView.h"
#include "game/match/ShapeInputs.h"
#include "game/match/MatchTuning.h"
#include "game/match/team/LineupChoice.h"
#include "game/match/team/LineupTables.h"
#include "runtime/Log.h"

namespace game::match {

using namespace game::club;
using namespace game::core;

namespace {

using match::CPlayer;
using match::CTeam;
using runtime::ByteArray;
using runtime::jbyte;

constexpr jint kMaxPlayers = 18;
constexpr jint kOnPitch = 11;
constexpr jint kSentOff = 2;     // bookings: sent off
constexpr jint kLeftPitch = 1;   // outOfPlay: left the pitch
constexpr jint kUnavailable = 4; // match record byte 4 above this: not fit to play
constexpr jint kStatusByte = 4;
constexpr jint kPlaceValueByte = 13; // match record byte that stays with the place
// Byte 9 of a match record is read as an index into positionRecords, which is how a match record
// leads to its position record.
constexpr jint kPositionRecordByte = 9;
// What a key player carries in his position record: bytes 13-21 and the word at byte 30.
constexpr jint kKeyBytesStart = 13;
// Bytes 13..21 (nine bytes) and 30..33 (four bytes) are exchanged between two position records
// when the key player changes places.
constexpr jint kKeyBytesCount = 9;
constexpr jint kKeyWordStart = 30;
constexpr jint kKeyWordCount = 4;
// The states and flags that tell whether the match is live.
constexpr jint kMatchTopState = 2;
constexpr jint kMatchScreenTopState = 4;
constexpr jint kLiveMenuState = 0x800007;
// These menu states count as a menu over the match only while matchMenuFlag is also set.
constexpr jint kPauseMenuStates[] = {0x100, 0x800000, 0x108};
// benchMode value that changes which substitution bookkeeping swapMatchPlayers does.
constexpr jint kBenchFromMenus = 2;
// selectionTable: the 3-byte block of each line-up position.
constexpr jint kBlocksStart = 18;
constexpr jint kBlockBytes = 3;

// The line-up tables' byte at index of the side's row; -1 when outside.
jint rowByte(runtime::ObjectArray* table, const jint side, const jint index) {
    // Returns -1 for a missing row or an index outside it; callers such as recordOffset treat that
    // as no slot because they reject negative slots.
    const ByteArray* const row = sideRow(table, side);
    return row != nullptr && row->inBounds(index) ? (*row)[index] : -1;
}

// A plain three-step swap through a copy, used alike for bytes, ints and player fields.
template <typename T> void exchange(T& a, T& b) {
    const T held = a;
    a = b;
    b = held;
}

// Both ranges are checked before any byte moves, so an out-of-range request changes nothing
// instead of swapping half a block.
void exchangeBytes(ByteArray* bytes, const jint a, const jint b, const jint count) {
    if (!holds(bytes, a, count) || !holds(bytes, b, count)) {
        runtime::log("line-up exchange: bytes %d and %d (%d each) lie outside", a, b, count);
        return;
    }
    for (jint i = 0; i < count; ++i) {
        exchange((*bytes)[a + i], (*bytes)[b + i]);
    }
}

// Live either through the flag, or when the live menu state is showing in a period above zero.
bool matchLive() {
    const GameStatics* const s = statics();
    return s->matchLiveFlag != 0 || (s->menuState == kLiveMenuState && s->periodCopy > 0);
}

// The swap rules' wider test: also a menu over the live match.
bool liveOrMenuOverMatch() {
    const GameStatics* const s = statics();
    if (matchLive()) {
        return true;
    }
    return s->matchMenuFlag != 0 && std::find(std::begin(kPauseMenuStates), std::end(kPauseMenuStates),
                                              s->menuState) != std::end(kPauseMenuStates);
}

// Record of side/slot starts at (side * kMatchRecordsPerTeam + slot) * kMatchRecordBytes; -1 when
// the slot is outside 0..kMatchRecordsPerTeam-1 (including the -1 of rowByte) or the whole record
// does not fit in listRowRecords.
jint recordOffset(const jint side, const jint slot) {
    const jint offset = (side * kMatchRecordsPerTeam + slot) * kMatchRecordBytes;
    return slot >= 0 && slot < kMatchRecordsPerTeam &&
                   holds(statics()->listRowRecords, offset, kMatchRecordBytes)
               ? offset
               : -1;
}

// Null when the table is missing or the index (a signed byte from a match record) lies outside it.
ByteArray* positionRecord(const jint index) {
    runtime::ObjectArray* const records = statics()->positionRecords;
    if (records == nullptr || !records->inBounds(index)) {
        return nullptr;
    }
    return static_cast<ByteArray*>((*records)[index]);
}

// The key player's position records change places (the records of the two kick-off players).
void exchangeKeyRecords(const jint side, const CPlayer* x, const CPlayer* y) {
    // The player's current matchSlot indexes the side's kick-off row, and the byte found there is
    // the match-record slot.
    GameStatics* const s = statics();
    const jint r1 = recordOffset(side, rowByte(s->lineupAtKickOff, side, x->matchSlot));
    const jint r2 = recordOffset(side, rowByte(s->lineupAtKickOff, side, y->matchSlot));
    if (r1 < 0 || r2 < 0) {
        runtime::log("swapMatchPlayers: side %d's key player has no match record", side);
        return;
    }
    ByteArray* const first = positionRecord((*s->listRowRecords)[r1 + kPositionRecordByte]);
    ByteArray* const second = positionRecord((*s->listRowRecords)[r2 + kPositionRecordByte]);
    // Only the word range, which ends at byte 33, is checked; it lies past bytes 13..21, so a
    // record that holds it holds those too.
    if (!holds(first, kKeyWordStart, kKeyWordCount) || !holds(second, kKeyWordStart, kKeyWordCount)) {
        runtime::log("swapMatchPlayers: side %d's key player has no position record", side);
        return;
    }
    for (const auto& [start, count] :
         {std::pair{kKeyBytesStart, kKeyBytesCount}, {kKeyWordStart, kKeyWordCount}}) {
        for (jint i = 0; i < count; ++i) {
            exchange((*first)[start + i], (*second)[start + i]);
        }
    }
}

// The player at P[index]; logged when missing.
CPlayer* requirePlayer(const CTeam* team, const jint index, const char* routine) {
    // Indexes outside 0..17 give null without asking teamPlayer; the routine name goes into the
    // log so the caller can be told apart.
    CPlayer* const player = index >= 0 && index < kMaxPlayers ? teamPlayer(team, index) : nullptr;
    if (player == nullptr) {
        runtime::log("%s: no player at index %d", routine, index);
    }
    return player;
}

// Whether the player of bench position k may be brought on for the user's side.
bool mayComeOn(const jint k, const bool matchOn) {
    GameStatics* const s = statics();
    // Always the user's row 0; the line-up byte at bench position k is the player's index, mapped
    // through squadSlotOfPlayer to a squad slot only while the match is on.
    const jint index = rowByte(s->lineup, 0, k);
    const jint slot = matchOn ? rowByte(s->squadSlotOfPlayer, 0, index) : index;
    // The low 16 bits of userTeam are the team number; -1 is passed when the user has no club.
    const jint team = isNoClub(s->userTeam) ? -1 : s->userTeam & 0xFFFF;
    if (isBarredFromCompetition(squadNumber(team, slot), s->competitionEventType)) {
        return false;
    }
    const jint record = recordOffset(0, index);
    // A missing match record also refuses the player; the status byte must be 4 or less.
    return record >= 0 && (*s->listRowRecords)[record + kStatusByte] <= kUnavailable;
}

// Bench positions 11..benchEnd-1 whose player is not on the kick-off bench and has not been
// substituted off yet: the changes still to be made, which the remaining limit must cover (one
// already made has lowered the limit).
jint benchChanges(const CTeam* team, const ByteArray* lineup, const ByteArray* kickOff, const jint benchEnd) {
    // For example, with benchEnd 14, kick-off bench bytes 11,12,13 and a line-up bench of 11,3,13
    // after swapping positions 3 and 12, only byte 3 is not on the kick-off bench, so the count is
    // 1.
    jint count = 0;
    for (jint j = kOnPitch; j < benchEnd; ++j) {
        if (const CPlayer* const there = j < kMaxPlayers ? teamPlayer(team, j) : nullptr;
            there != nullptr && there->takenOff != 0) {
            continue;
        }
        bool found = false;
        for (jint i = kOnPitch; i < benchEnd && !found; ++i) {
            found = (*kickOff)[i] == (*lineup)[j];
        }
        count += found ? 0 : 1;
    }
    return count;
}

// The user's side has a change waiting for the next stoppage while one of its listed changes
// has not reached the pitch; none once the last was undone.
void noteWaitingSubstitution() {
    // pendingSubstitution becomes 0 while a change waits, and falls back to -1 only from 0; any
    // other value is left alone.
    GameStatics* const s = statics();
    jint off = -1;
    jint on = -1;
    if (waitingSubstitution(0, off, on)) {
        s->pendingSubstitution = 0;
    } else if (s->pendingSubstitution == 0) {
        s->pendingSubstitution = -1;
    }
}

} // namespace

// False means nothing was changed: every refusal comes before the exchange, or the exchange is
// undone.
bool swapLineupPositions(const jint side, const jint posA, const jint posB, jint benchEnd) {
    GameStatics* const s = statics();
    const CTeam* const team = matchTeam(side);
    ByteArray* const lineup = sideRow(s->lineup, side);
    ByteArray* const kickOff = sideRow(s->lineupAtKickOff, side);
    if (team == nullptr || lineup == nullptr || kickOff == nullptr || !lineup->inBounds(posA) ||
        !lineup->inBounds(posB) || !kickOff->inBounds(posA) || !kickOff->inBounds(posB)) {
        runtime::log("swapLineupPositions: side %d has no positions %d and %d", side, posA, posB);
        return false;
    }
    // benchEnd is clamped to both rows' lengths so benchChanges never reads past either row.
    benchEnd = std::min({benchEnd, lineup->length, kickOff->length});
    // A player taken off does not come back.
    if (benchEnd > kOnPitch - 1 && posA < kMaxPlayers && posB < kMaxPlayers) {
        const CPlayer* const a = teamPlayer(team, posA);
        const CPlayer* const b = teamPlayer(team, posB);
        // A taken-off player at a bench position may not be swapped onto the pitch, whichever of
        // the two positions he is in.
        if ((a != nullptr && a->takenOff != 0 && posA >= kOnPitch && posB < kOnPitch) ||
            (b != nullptr && b->takenOff != 0 && posB >= kOnPitch && posA < kOnPitch)) {
            return false;
        }
    }
    const bool live = liveOrMenuOverMatch();
    // matchOn also holds on the match screen (top state 4) outside the live match, so substitution
    // pairs are rebuilt there too.
    const bool matchOn = live || s->topState == kMatchScreenTopState;
    if (live) {
        const CPlayer* const atA = requirePlayer(team, posA, "swapLineupPositions");
        const CPlayer* const atB = requirePlayer(team, posB, "swapLineupPositions");
        // lineA/lineB are the players named by the line-up bytes, whereas atA/atB are the players
        // standing at the two positions.
        const CPlayer* const lineA = requirePlayer(team, (*lineup)[posA], "swapLineupPositions");
        const CPlayer* const lineB = requirePlayer(team, (*lineup)[posB], "swapLineupPositions");
        if (atA == nullptr || atB == nullptr || lineA == nullptr || lineB == nullptr) {
            return false;
        }
        // Refuses a swap that would put a sent-off player into position 0.
        if ((posA == 0 && atB->bookings == kSentOff) || (posB == 0 && atA->bookings == kSentOff)) {
            return false;
        }
        const jint qA = lineA->homeIndex;
        const jint qB = lineB->homeIndex;
        const CPlayer* const homeA = requirePlayer(team, qA, "swapLineupPositions");
        const CPlayer* const homeB = requirePlayer(team, qB, "swapLineupPositions");
        if (homeA == nullptr || homeB == nullptr) {
            return false;
        }
        // Checked both ways: refused when one line-up player's home index is on the pitch while
        // his position here is on the bench, and the other's home player is sent off.
        if ((qB < kOnPitch && posB >= kOnPitch && homeA->bookings == kSentOff) ||
            (qA < kOnPitch && posA >= kOnPitch && homeB->bookings == kSentOff)) {
            return false;
        }
        // A swap across pitch and bench home indexes is refused when both home players have
        // outOfPlay set.
        if ((qA < kOnPitch) != (qB < kOnPitch) && homeA->outOfPlay != 0 && homeB->outOfPlay != 0) {
            return false;
        }
        // Only the user's side is checked; the bench position is the larger one, for example posA
        // 4 and posB 13 test mayComeOn(13).
        if (side == 0 && (posA < kOnPitch) != (posB < kOnPitch) &&
            !mayComeOn(std::max(posA, posB), matchOn)) {
            return false;
        }
    }
    ByteArray* const table = s->selectionTable;
    runtime::IntArray* const values = s->positionValues;
    // Selection-table blocks move only outside the live match and only for side 0; position values
    // move only when both indexes fit.
    const bool moveBlocks = !live && side == 0;
    const bool moveValues = values != nullptr && values->inBounds(posA) && values->inBounds(posB);
    // Exchanging twice undoes the swap (a change over the limit).
    const auto exchangePositions = [&]() {
        exchange((*lineup)[posA], (*lineup)[posB]);
        if (moveBlocks) {
            exchangeBytes(table, kBlocksStart + kBlockBytes * posA, kBlocksStart + kBlockBytes * posB,
                          kBlockBytes);
        }
        if (moveValues) {
            exchange((*values)[posA], (*values)[posB]);
        }
    };
    exchangePositions();
    // A missing limit table counts as limit 0; for example, with limit 1 and two uncovered bench
    // changes the swap is undone and false returned.
    if ((s->topState != kMatchTopState || live) && (posA >= kOnPitch || posB >= kOnPitch)) {
        const ByteArray* const limits = s->substitutionLimit;
        const jint limit = limits != nullptr && limits->inBounds(side) ? (*limits)[side] : 0;
        if (benchChanges(team, lineup, kickOff, benchEnd) > limit) {
            exchangePositions();
            return false;
        }
    }
    bool moveKickOff = true;
    // Swaps within the pitch or within the bench also move the kick-off row, and in the live match
    // the match players too; a pitch-bench swap keeps the kick-off row outside top state 2 or when
    // live, so recordSubstitutions sees the difference as a change.
    if ((posA < kOnPitch) == (posB < kOnPitch)) {
        if (live) {
            swapMatchPlayers(side, posA, posB);
        }
    } else if (s->topState != kMatchTopState || live) {
        moveKickOff = false;
    }
    if (moveKickOff) {
        exchange((*kickOff)[posA], (*kickOff)[posB]);
        ByteArray* const shown = sideRow(s->squadSlotOfPlayer, side);
        // Before kick-off, unless keepShownLineup is set, the shown row follows the kick-off row,
        // copying only as many bytes as the shorter row holds.
        if (s->topState == kMatchTopState && !live && s->keepShownLineup == 0 && shown != nullptr) {
            std::copy_n(kickOff->data(), std::min(kickOff->length, shown->length), shown->data());
        }
    }
    if (matchOn) {
        recordSubstitutions();
    }
    if (live && side == 0 && (posA < kOnPitch) != (posB < kOnPitch)) {
        // The change reaches the pitch through the match's substitution scene at the next stoppage.
        noteWaitingSubstitution();
    }
    return true;
}

// Does nothing when either player is missing or a equals b.
void swapMatchPlayers(const jint side, const jint a, const jint b) {
    GameStatics* const s = statics();
    CTeam* const team = matchTeam(side);
    CPlayer* const pa = requirePlayer(team, a, "swapMatchPlayers");
    CPlayer* const pb = requirePlayer(team, b, "swapMatchPlayers");
    if (pa == nullptr || pb == nullptr || a == b) {
        return;
    }
    // Role holders follow the active player when one of two pitch players has left the pitch.
    if (a < kOnPitch && b < kOnPitch && (pa->outOfPlay == kLeftPitch || pb->outOfPlay == kLeftPitch)) {
        // After the exchange index a holds pb, so a holder of a moves to b (where pa goes) when pb
        // has left the pitch, and the reverse for b.
        for (jint* holder : {&team->roleHolder1, &team->roleHolder2, &team->roleHolder3}) {
            if (*holder == a && pb->outOfPlay == kLeftPitch) {
                *holder = b;
            } else if (*holder == b && pa->outOfPlay == kLeftPitch) {
                *holder = a;
            }
        }
    }
    // x is always the player from the lower index and y from the higher, whatever order a and b
    // came in.
    const jint lo = std::min(a, b);
    const jint hi = std::max(a, b);
    CPlayer* const x = teamPlayer(team, lo);
    CPlayer* const y = teamPlayer(team, hi);
    (*team->players)[lo] = y;
    (*team->players)[hi] = x;
    noteShapeInputChange();
    y->slot = lo;
    x->slot = hi;
    const jint rx = recordOffset(side, x->matchSlot);
    const jint ry = recordOffset(side, y->matchSlot);
    if (rx >= 0 && ry >= 0) {
        // Match-record byte 13 of the two players is exchanged only when both records exist; the
        // rest of the exchange goes ahead either way.
        exchange((*s->listRowRecords)[rx + kPlaceValueByte], (*s->listRowRecords)[ry + kPlaceValueByte]);
    }
    // The place's own fields (those the formation sets) stay with the place.
    exchange(x->formationSlot, y->formationSlot);
    exchange(x->homeCellX, y->homeCellX);
    exchange(x->role, y->role);
    exchange(x->homeCellY, y->homeCellY);
    // x's value is saved first because x's setter runs before y's.
    const jint xOutOfPlay = x->outOfPlay;
    x->setOutOfPlay(y->outOfPlay);
    y->setOutOfPlay(xOutOfPlay);
    exchange(x->linePosition, y->linePosition);
    exchange(x->forwardCellX, y->forwardCellX);
    exchange(x->deepCellX, y->deepCellX);
    exchange(x->matchSlot, y->matchSlot);
    // Only x is tested; the key role then passes to y, together with the key fields and the
    // position-record bytes.
    if (team->keyPlayer == x) {
        team->keyPlayer = y;
        for (jint i = 0; i < CPlayer::kKeyFields; ++i) {
            exchange(x->keyFields[i], y->keyFields[i]);
        }
        exchangeKeyRecords(side, x, y);
    }
    if ((a < kOnPitch) == (b < kOnPitch)) {
        return;
    }
    // A substitution: y comes on for x.
    const bool live = matchLive();
    // In top state 2 with the live flag set, unless the bench is run from the menus, only places
    // are exchanged: no rating, condition or limit change.
    if (s->topState == kMatchTopState && s->matchLiveFlag != 0 && s->benchMode != kBenchFromMenus) {
        return;
    }
    y->setOutOfPlay(0);
    // Integer average over 11 players; for example, rating 70 with x 60 and y 82 gives (770 - 60 +
    // 82) / 11 = 72, the fraction truncated.
    team->teamRating = (team->teamRating * kOnPitch - x->playerRating + y->playerRating) / kOnPitch;
    team->teamLevel = teamLevelOf(team->teamRating);
    x->formationSlot = y->formationSlot;
    noteShapeInputChange();
    y->hasPlayed = 1;
    // x's hasPlayed is cleared only in top state 2, and not when a live match's bench is run from
    // the menus.
    if (s->topState == kMatchTopState && !(live && s->benchMode == kBenchFromMenus)) {
        x->hasPlayed = 0;
    }
    x->setOutOfPlay(kLeftPitch);
    // The incoming player's condition starts from the current clock minute.
    initPlayerCondition(y, s->clockMinute);
    ByteArray* const limits = s->substitutionLimit;
    // One change used: the side's remaining limit drops by one, stored back as a byte.
    if (limits != nullptr && limits->inBounds(side)) {
        (*limits)[side] = runtime::i2b((*limits)[side] - 1);
    }
}

void recordSubstitutions() {
    GameStatics* const s = statics();
    // Reset first; it ends as the last side that has a kick-off pitch player missing from the
    // current pitch, or -1 when none has.
    s->lineupChanged = -1;
    for (jint t = 0; t < kLineupSides; ++t) {
        ByteArray* const pairs = sideRow(s->substitutionSlots, t);
        const ByteArray* const lineup = sideRow(s->lineup, t);
        const ByteArray* const kickOff = sideRow(s->lineupAtKickOff, t);
        if (pairs == nullptr || !holds(lineup, 0, kOnPitch) || !holds(kickOff, 0, kOnPitch)) {
            runtime::log("recordSubstitutions: side %d has no line-up tables", t);
            continue;
        }
        // Unused pairs stay -1, and a negative off byte is what stops the walks in
        // waitingSubstitution and makeWaitingSubstitutions.
        std::fill_n(pairs->data(), pairs->length, jbyte{-1});
        // At most kSubstitutionPairs pairs, and never more than the row's bytes can hold as
        // even/odd pairs.
        const jint pairCount = std::min(kSubstitutionPairs, pairs->length / 2);
        const auto onPitch = [](const ByteArray* row, const jbyte player) {
            return std::find(row->data(), row->data() + kOnPitch, player) != row->data() + kOnPitch;
        };
        jint off = 0;
        // Even bytes: each kick-off pitch position whose player has left the pitch, in position
        // order.
        for (jint j = 0; j < kOnPitch; ++j) {
            if (!onPitch(lineup, (*kickOff)[j])) {
                if (off < pairCount) {
                    (*pairs)[2 * off] = runtime::i2b(j);
                }
                ++off;
                s->lineupChanged = t;
            }
        }
        ByteArray* const made = s->substitutionsMade;
        if (made != nullptr && made->inBounds(t)) {
            (*made)[t] = runtime::i2b(off);
        }
        jint on = 0;
        // Odd bytes: the kick-off index of each new pitch player, the kth paired with the kth off;
        // for example, after swapping 4 and 13 on an identity row, the pair is 4 and 13.
        for (jint j = 0; j < kOnPitch; ++j) {
            const jbyte player = (*lineup)[j];
            if (onPitch(kickOff, player)) {
                continue;
            }
            jint slot = 0;
            // Searches from index 17 down, so the last match wins; 0 stays when the player is not
            // found.
            for (jint i = std::min(kMaxPlayers, kickOff->length) - 1; i >= 0; --i) {
                if ((*kickOff)[i] == player) {
                    slot = i;
                    break;
                }
            }
            if (on < pairCount) {
                (*pairs)[2 * on + 1] = runtime::i2b(slot);
            }
            ++on;
        }
    }
}

// Off and on are written only when true; a change waits until the player at its incoming index is
// marked takenOff, and a missing player there also counts as waiting.
bool waitingSubstitution(const jint side, jint& off, jint& on) {
    const CTeam* const team = matchTeam(side);
    const ByteArray* const pairs = sideRow(statics()->substitutionSlots, side);
    if (team == nullptr || pairs == nullptr) {
        return false;
    }
    const jint pairCount = std::min(kSubstitutionPairs, pairs->length / 2);
    for (jint k = 0; k < pairCount && (*pairs)[2 * k] >= 0; ++k) {
        const jint in = (*pairs)[2 * k + 1];
        const CPlayer* const comer = in >= 0 && in < kMaxPlayers ? teamPlayer(team, in) : nullptr;
        if (comer == nullptr || comer->takenOff == 0) {
            off = (*pairs)[2 * k];
            on = in;
            return true;
        }
    }
    return false;
}

void makeWaitingSubstitutions(const jint side) {
    CTeam* const team = matchTeam(side);
    const ByteArray* const pairs = sideRow(statics()->substitutionSlots, side);
    if (team == nullptr || pairs == nullptr) {
        return;
    }
    const jint pairCount = std::min(kSubstitutionPairs, pairs->length / 2);
    for (jint k = 0; k < pairCount && (*pairs)[2 * k] >= 0; ++k) {
        const jint out = (*pairs)[2 * k];
        const jint in = (*pairs)[2 * k + 1];
        // Only changes from a pitch position (0..10) to a bench index (11..17) are made; others
        // are logged and skipped.
        const CPlayer* const comer = in >= kOnPitch && in < kMaxPlayers ? teamPlayer(team, in) : nullptr;
        if (comer == nullptr || out >= kOnPitch) {
            runtime::log("makeWaitingSubstitutions: side %d's change %d (%d for %d) is not pitch and bench",
                         side, k, in, out);
            continue;
        }
        if (comer->takenOff != 0) {
            continue; // made at an earlier stoppage
        }
        swapMatchPlayers(side, out, in);
        // He may not come back, and his bench place shows the change as made.
        if (CPlayer* const replaced = teamPlayer(team, in)) {
            // After swapMatchPlayers the bench index holds the replaced player; marking him both
            // stops his return in swapLineupPositions and tells waitingSubstitution the change is
            // done.
            replaced->takenOff = 1;
        }
    }
}

void withdrawWaitingSubstitutions(const jint side) {
    GameStatics* const s = statics();
    ByteArray* const lineup = sideRow(s->lineup, side);
    runtime::IntArray* const values = s->positionValues;
    jint off = -1;
    jint on = -1;
    // One waiting change undone a pass; the list holds no more pairs than this.
    for (jint pass = 0; pass < kSubstitutionPairs && waitingSubstitution(side, off, on); ++pass) {
        if (lineup == nullptr || !lineup->inBounds(off) || !lineup->inBounds(on)) {
            runtime::log("withdrawWaitingSubstitutions: side %d's change %d for %d lies outside its line-up",
                         side, on, off);
            // Stops at the first change outside the line-up, leaving later ones waiting.
            return;
        }
        exchange((*lineup)[off], (*lineup)[on]);
        if (values != nullptr && values->inBounds(off) && values->inBounds(on)) {
            exchange((*values)[off], (*values)[on]);
        }
        recordSubstitutions();
    }
}

} // namespace game::match
