// The player actions menu and the profile page (see PlayerActionsMenu.h).
#include "game/screens/menus/squad/PlayerActionsMenu.h"

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/InboxMessages.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/RecordBytes.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/match/CPlayer.h"
#include "game/match/PositionMasks.h"
#include "game/match/team/LineupChoice.h"
#include "game/match/team/LineupSwap.h"
#include "game/match/team/MatchSide.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/core/PlaceholderFormat.h"
#include "game/screens/menus/squad/PlayerActionResult.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"

namespace game::menus {

using core::formatWithValue;

namespace {

using runtime::ByteArray;
using runtime::jbyte;
using runtime::String;

// The four states 0x20000 to 0x20003 (131072 to 131075) are the ones updateMenu131072 dispatches
// on: the action list, the second list, the contract offer screen and the result screen.
constexpr jint kStateActions = 0x20000;
constexpr jint kStateSecondList = 0x20001;
constexpr jint kStateOffer = 0x20002;
constexpr jint kStateResult = 0x20003;
constexpr jint kStateTeamMenu = core::kMenuTeamHub;
// In this state tab 0 of the profile page hides its row 3, the release.
constexpr jint kStateLineupPreMatch = 257;

using core::kKeyUp;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeySelect;
using core::kKeyBack;

// Player record bytes and bits.
constexpr jint kWageField = 2;
// Two big-endian bytes naming the player's club; releasePlayer writes 0xFFFF here so that he names
// no club.
constexpr jint kTeamField = 17;
// Its high bit is set by action 4 of the second list, and once set it refuses that action.
constexpr jint kListedByte = 6;
constexpr jint kExtraByte = 7;
// The high nibble is the level m read by the second list and the low nibble is kept by every write
// here; e.g. 0x35 holds level 3.
constexpr jint kStatusByte = 14;
constexpr jint kFormByte = 15;
// Bits 1 and 2 are the on states of action rows 1 and 2, and bit 8 cuts the lists to fewer rows;
// switchedState puts 9 in the high nibble when it sets a row's bit.
constexpr jint kActionByte = 31;
constexpr jint kHighBit = 0x80;
constexpr jint kRowOneBit = 1;
constexpr jint kRowTwoBit = 2;
constexpr jint kLockedBit = 8;
constexpr jint kSwitchedOn = 0x90; // high nibble 9
constexpr jint kLowNibble = 0x0F;
constexpr jint kNoFormEffect = 99;
constexpr jint kListedStatus = 32; // status code 2

// Club plan bytes: the monthly action counter and the eight ids barred from action 1.
constexpr jint kActionCounter = 772;
// 127 is the largest value a signed byte holds.
constexpr jint kCounterCeiling = 127;
// countAction returns the counter after its increment, so an action takes effect only while that
// new value stays below 9, i.e. for the first eight counted actions.
constexpr jint kActionLimit = 9;
// Eight big-endian player ids in bytes 773 to 788.
constexpr jint kBarredIds = 773;
constexpr jint kBarredIdCount = 8;
// Thirty entries of 16 bytes from byte 108: a big-endian player id first, then at column 11 +
// competition (12 to 14) a byte that bars him when negative.
constexpr jint kPlanEntries = 108;
constexpr jint kPlanEntryBytes = 16;
constexpr jint kPlanEntryCount = 30;
constexpr jint kPlanCompetitionColumn = 11;

// Match record bytes.
constexpr jint kRecordStatus = 4;
// A four-byte big-endian position mask; a value of exactly 1 marks a goalkeeper.
constexpr jint kRecordMask = 8;
constexpr jint kRecordFatigue = 19;
// The eight record bytes whose skill grades bestSubstituteRow sums.
constexpr jint kBaseAttributes[] = {0, 1, 2, 3, 14, 15, 16, 17};
// A status byte above 4 makes a substitute score zero.
constexpr jint kUnavailableStatus = 4;
constexpr jint kGoalkeeperMask = 1;

constexpr jint kRetirementAge = 36;
constexpr jint kOfferMessageType = 7;
// A release is asked only when the match squad holds more than 16 players, e.g. 17.
constexpr jint kSmallestReleasingSquad = 16;
// Line-up rows 0 to 10 are starters; substitutes begin at row 11.
constexpr jint kStarters = 11;
// The grade comparePositionMasks gives for a position that does not fit; it scores zero.
constexpr jint kMismatch = 7;
// A squad slot holding 0xFFFF is empty; releasePlayer writes this value.
constexpr jint kNoTeamSlot = 0xFFFF;

constexpr jint kEmpty = 1; // constant strings
constexpr jint kJoin = 124;
constexpr jint kOnlyAction = 213;
constexpr jint kExtraAction = 214;
constexpr jint kRowMarker = 278;
constexpr jint kSecondListHint = 215;
constexpr jint kFirstActionHint = 309; // texts 309..313, one per row of the action list

constexpr jint kOneButton = management::kOneButtonBox;
constexpr jint kTwoButtons = management::kTwoButtonBox;
// Answer indices of the two-button box; closeQuestion leaves the choice on No.
constexpr jint kYes = 0;
constexpr jint kNo = 1;
constexpr jint kOkButtonX = management::kBoxOneButtonX;
constexpr jint kButtonWidth = management::kBoxButtonWidth;
constexpr jint kButtonHeight = management::kBoxButtonHeight;

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

// Guards every record index: a player number is valid only from 0 to playerCount - 1, and only
// while the records exist.
bool isPlayer(const GameStatics* const s, const jint p) {
    return s->playerRecords != nullptr && p >= 0 && p < s->playerCount;
}

// Returns the stored signed byte, so bytes from 0x80 up come back negative; callers mask with
// kLowNibble or kHighBit before comparing.
jint recordByte(const jint p, const jint b) {
    return (*statics()->playerRecords)[p * season::kPlayerRecordBytes + b];
}

// Keeps only the low eight bits of value, so 0xFF is stored as the byte that recordByte reads back
// as -1.
void setRecordByte(const jint p, const jint b, const jint value) {
    (*statics()->playerRecords)[p * season::kPlayerRecordBytes + b] = static_cast<jbyte>(value);
}

// Counts one action of the second list; the signed club plan byte stops at its ceiling so the
// limit cannot reopen by wrapping before the month clears it.
jint countAction(GameStatics* const s) {
    // Example: a stored 8 becomes 9 and 9 is returned, which both callers treat as past the limit;
    // at 127 nothing is written and 127 comes back each time.
    ByteArray* const plan = s->selectionTable;
    const jint counter = (*plan)[kActionCounter];
    if (counter < kCounterCeiling) {
        (*plan)[kActionCounter] = static_cast<jbyte>(counter + 1);
    }
    return (*plan)[kActionCounter];
}

bool selectPressed() {
    return core::isKeyPressed(kKeySelect);
}

// The one-button notice: painted, and closed (true) by the select key or a release on its button.
bool oneButtonNotice(String* const text) {
    // Painted again on each frame the notice stays up; it returns true only on the frame it
    // closes, when the caller clears its own flag.
    core::managementServices().paintMessageBox(text, 0, 0, -1, kOneButton, 1);
    return oneButtonNoticeClosed() != 0;
}

// The squad slot of list row `row` of the user's side, -1 when there is none.
jint slotOfRow(const GameStatics* const s, const jint row) {
    // Side 0's line-up at kick-off is a byte array of squad slots, one per list row.
    runtime::ObjectArray* const sides = s->lineupAtKickOff;
    if (sides == nullptr || (*sides)[0] == nullptr) {
        return -1;
    }
    const auto* const rows = static_cast<const ByteArray*>((*sides)[0]);
    if (row < 0 || row >= rows->length) {
        return -1;
    }
    // Masked to 0..255 so a slot byte above 127 does not come out negative.
    return (*rows)[row] & 0xFF;
}

// The player in the user's squad slot, -1 for an empty or flagged slot.
jint playerInSlot(const GameStatics* const s, const jint slot) {
    if (slot < 0 || slot >= club::kSquadSlots || s->teamRecords == nullptr) {
        return -1;
    }
    // Each slot of the user's team record is a big-endian short at 2 * slot; e.g. 0x8005 has its
    // high bit set and counts as no player, as does 0xFFFF.
    const jint id =
        core::readShortBE(s->teamRecords, s->userTeam * club::kTeamRecordBytes + 2 * slot) & 0xFFFF;
    return id == kNoTeamSlot || (id & 0x8000) != 0 ? -1 : id;
}

// Byte offset of a slot's record in listRowRecords.
jint matchRecordAt(const jint slot) {
    return slot * core::kMatchRecordBytes;
}

jint squadSize(const GameStatics* const s) {
    // With no count the size is 0, so no substitute is scanned and row 3 shows text 713 instead of
    // the release question.
    return s->matchSquadCount != nullptr ? (*s->matchSquadCount)[0] : 0;
}

// The competition test of the release scoring: a player whose club plan entry bars him from the
// next match's competition scores nothing; one without an entry passes.
bool barredFromNextMatch(const GameStatics* const s, const jint player) {
    // Only schedule types 1 to 3 are looked up; any other value lets every player pass.
    const jint competition = s->scheduleType;
    if (competition < 1 || competition > 3 || s->selectionTable == nullptr) {
        return false;
    }
    // The first entry with the player's id decides; e.g. for competition 2 its byte at column 13
    // must be negative to bar him.
    for (jint e = 0; e < kPlanEntryCount; ++e) {
        const jint at = kPlanEntries + e * kPlanEntryBytes;
        if ((core::readShortBE(s->selectionTable, at) & 0xFFFF) == player) {
            return (*s->selectionTable)[at + kPlanCompetitionColumn + competition] < 0;
        }
    }
    return false;
}

// The one-bit mask of the position group of line-up row `row` on side 0, or 0 when that row has no
// player; bestSubstituteRow compares it with each substitute's mask.
jint wantedGroupBit(const GameStatics* const s, const jint row) {
    auto* const team = static_cast<match::CTeam*>((*s->matchTeams)[0]);
    if (team == nullptr || team->players == nullptr || row < 0 || row >= team->players->length) {
        return 0;
    }
    const auto* const player = static_cast<const match::CPlayer*>((*team->players)[row]);
    const jint group = player != nullptr ? core::positionGroup(player->formationSlot) : -1;
    return group >= 0 ? 1 << group : 0;
}

void closeProfilePage(GameStatics* const s) {
    // Used by the back key, the close row and any invalid player, so every way off the page clears
    // the same fields.
    s->chosenPlayer = 0;
    s->squadOverlayActive = 0;
    s->squadMarkShown = 0;
    s->squadMarkedRow = -1;
}

// The release: a starter's place goes to the best substitute, then the player leaves the squad.
void releasePlayer(GameStatics* const s, const jint player, const jboolean fromProfile) {
    // A starter (row 0 to 10) first trades places with the best substitute so the eleven stay
    // full; a substitute row is left as it is. If no substitute scores, row 11 is used.
    const jint row = s->selectedRow;
    if (row >= 0 && row < kStarters) {
        match::swapLineupPositions(0, row, bestSubstituteRow(row), squadSize(s));
    }
    // Every slot holding the id is emptied, not just the first.
    for (jint slot = 0; slot < club::kSquadSlots; ++slot) {
        if (playerInSlot(s, slot) == player) {
            const jint at = s->userTeam * club::kTeamRecordBytes + 2 * slot;
            (*s->teamRecords)[at] = static_cast<jbyte>(0xFF);
            (*s->teamRecords)[at + 1] = static_cast<jbyte>(0xFF);
        }
    }
    // He is a free player now: his record no longer names the club, whose wage bill drops by his
    // wage.
    const jint at = player * season::kPlayerRecordBytes;
    // The wage comes off only while the record still names the user's club, so a player already
    // released does not lower the bill twice.
    if ((core::readShortBE(s->playerRecords, at + kTeamField) & 0xFFFF) == s->userTeam) {
        s->userWageTotal -= core::readShortBE(s->playerRecords, at + kWageField);
        setRecordByte(player, kTeamField, 0xFF);
        setRecordByte(player, kTeamField + 1, 0xFF);
    }
    // Rebuilds side 0 from the changed team record, so its line-up no longer lists him.
    match::setUpMatchSide(0, s->userTeam);
    // When a pending state is applied, the result screen is not opened and lastPlayerAction and
    // the profile page are left as they are.
    if (core::menuStateServices().applyPendingMenuState()) {
        return;
    }
    // The action list too leaves for the result: its rows no longer apply to a player who has
    // gone.
    if (fromProfile) {
        closeProfilePage(s);
    }
    // 4 tells showPlayerActionResult that the action was a release.
    s->lastPlayerAction = 4;
    core::menuStateServices().setMenuState(kStateResult);
}

// No contract offer can be made: the player's triplet entry is marked, or an offer message about
// him from the user's club is open.
bool offerBlocked(const GameStatics* const s, const jint p) {
    // Each triplet entry is three bytes and a third byte equal to 1 marks the player; holds()
    // keeps the read inside the table.
    const jint entry = club::findKeyedEntry(p);
    const bool tripletMarked =
        entry >= 0 && core::holds(s->tripletTable, entry * 3, 3) && (*s->tripletTable)[entry * 3 + 2] == 1;
    return tripletMarked || club::findOfferMessage(p, s->userTeam, kOfferMessageType);
}

jint switchedState(const jint statusByte, const jint bit, const jboolean on) {
    // Only the low nibble survives, so the locked bit stays and the old high nibble goes. E.g.
    // 0x93 with row 1 on gives 0x02; 0x00 with row 2 off gives 0x92.
    const jint kept = statusByte & kLowNibble;
    return on ? (kept & ~bit) : (kept | bit | kSwitchedOn);
}

void closeQuestion(GameStatics* const s) {
    // Closing a question also puts the choice back on No, so the next question opens on No.
    s->popupActive = 0;
    s->menuChoice = kNo;
}

} // namespace

// Picks the substitute row that takes a released starter's place; only releasePlayer calls it.
jint bestSubstituteRow(const jint releasedRow) {
    const GameStatics* const s = statics();
    const jint wanted = wantedGroupBit(s, releasedRow);
    jint best = 0;
    // chosen starts at row 11, so with no scoring substitute the first substitute row comes back;
    // the strict > keeps the earliest row on a tie.
    jint chosen = kStarters;
    for (jint k = kStarters; k < squadSize(s); ++k) {
        const jint slot = slotOfRow(s, k);
        const jint player = playerInSlot(s, slot);
        // Substitutes with an empty slot or a record beyond listRowRecords are skipped.
        if (player < 0 || !core::holds(s->listRowRecords, matchRecordAt(slot), core::kMatchRecordBytes)) {
            continue;
        }
        const jint at = matchRecordAt(slot);
        jint sum = 0;
        for (const jint b : kBaseAttributes) {
            sum += match::skillGrade((*s->listRowRecords)[at + b]);
        }
        const jint grade =
            match::comparePositionMasks(wanted, core::readIntBE(s->listRowRecords, at + kRecordMask));
        // A perfect position fit doubles the summed grades, grade 7 scores nothing and grades
        // between halve the sum per step; e.g. a sum of 20 scores 40 at grade 0, 10 at grade 1 and
        // 5 at grade 2.
        jint score = grade == 0 ? 2 * sum : grade == kMismatch ? 0 : sum >> grade;
        // An unavailable (status above 4) or barred player scores zero whatever his grades.
        if ((*s->listRowRecords)[at + kRecordStatus] > kUnavailableStatus || barredFromNextMatch(s, player)) {
            score = 0;
        }
        if (score > best) {
            best = score;
            chosen = k;
        }
    }
    return chosen;
}

void setPlayerLevel(const jint level, const jint offset) {
    // Only levels 1 to 4 change: the high nibble becomes level - 1 and the low nibble stays, so
    // passing the current level lowers it by one; e.g. 0x35 becomes 0x25. Level 0 or 5 and up
    // leave the byte as it is.
    if (level < 1 || level > 4) {
        return;
    }
    ByteArray* const records = statics()->playerRecords;
    (*records)[offset] = static_cast<jbyte>(((*records)[offset] & kLowNibble) | ((level - 1) << 4));
}

void confirmPlayerAction(const jboolean rowOneState, const jboolean rowTwoState, const jint statusByte,
                         const jboolean fromProfile) {
    // Called on each frame while popupActive is set; it shows the selected row's question or
    // notice and, on Yes, applies the action.
    GameStatics* const s = statics();
    // The player comes from the selected squad list row, not from chosenPlayer.
    const jint player = playerInSlot(s, slotOfRow(s, s->selectedRow));
    const jint row = s->menuSelection;
    const bool canRelease = squadSize(s) > kSmallestReleasingSquad;
    jint text = 0;
    bool oneButton = false;
    // The last-goalkeeper notice replaces any question with the one-button text 873.
    if (s->noActionNotice != 0) {
        text = 873;
        oneButton = true;
    } else if (row == 1) {
        // Rows 1 and 2 ask text 448 or 449 by the row's current state.
        text = rowOneState != 0 ? 448 : 449;
    } else if (row == 2) {
        text = rowTwoState != 0 ? 448 : 449;
    } else if (row == 3) {
        // Row 3 asks about the release only when the squad holds more than 16; otherwise text 713
        // is only a notice.
        text = canRelease ? 450 : 713;
        oneButton = !canRelease;
    } else {
        // Any other row gets a one-button notice of text 0.
        oneButton = true;
    }
    if (oneButton) {
        if (oneButtonNotice(core::getText(text))) {
            closeQuestion(s);
        }
        return;
    }
    core::managementServices().paintMessageBox(core::getText(text), 0, 0, -1, kTwoButtons, 1);
    // A negative answer means none yet, so the box is painted again on the next frame.
    const jint answer = answerTwoButtonQuestion(kKeySelect);
    if (answer < 0) {
        return;
    }
    const bool yes = answer == kYes;
    // The question closes on either answer before the player is checked, so a missing player only
    // closes it.
    closeQuestion(s);
    if (!yes) {
        return;
    }
    if (player < 0) {
        runtime::log("confirmPlayerAction: no player in list row %d; nothing changed", s->selectedRow);
        return;
    }
    // Rows 1 and 2 flip their bit in the action byte; the state passed in is the bit before the
    // flip.
    if (row == 1 || row == 2) {
        const jint bit = row == 1 ? kRowOneBit : kRowTwoBit;
        const jboolean on = row == 1 ? rowOneState : rowTwoState;
        setRecordByte(player, kActionByte, switchedState(statusByte, bit, on));
        return;
    }
    // Only row 3 reaches this point.
    releasePlayer(s, player, fromProfile);
}

void updatePlayerActionsMenu() {
    // One frame of the second list, state 0x20001, for chosenPlayer.
    GameStatics* const s = statics();
    const jint p = s->chosenPlayer;
    if (!isPlayer(s, p)) {
        runtime::log("updatePlayerActionsMenu: no player %d; back to the action list", p);
        core::menuStateServices().setMenuState(kStateActions);
        return;
    }
    // m is the level in the status byte's high nibble; from 5 up the list shrinks to a single row.
    const jint m = (recordByte(p, kStatusByte) >> 4) & kLowNibble;
    const bool extra = (recordByte(p, kExtraByte) & kHighBit) != 0;
    s->touchListHit = -1;
    String* const name = core::seasonScreenServices().getPlayerLabel(p);
    sprites::drawFontLine(name, 0, name != nullptr ? name->length() : 0, 240, 94, 2, 0, 0);
    core::ManagementServices& painter = core::managementServices();
    core::InformationScreenServices& input = core::informationScreenServices();
    if (m >= 5) {
        painter.paintListRows(constant(kOnlyAction), 80, 160, 1);
        // The single row acts as row 4, so choosing it takes the action-4 branch below.
        s->menuSelection = 4;
        jint x = 0;
        jint y = 0;
        // A touch counts only while touchRepeatCounter is 0 and the point lies inside the row's
        // box.
        if (core::touchPoint(x, y) && s->touchRepeatCounter == 0 && x > 13 && x < 467 && y > 158 && y < 188) {
            s->touchListHit = 0;
        }
    } else {
        // The fourth row, kExtraAction, shows only while the extra byte's high bit is set.
        const jint rows = extra ? 4 : 3;
        const jint texts[] = {457, 458, 459};
        for (jint r = 0; r < 3; ++r) {
            painter.paintListRows(core::getText(texts[r]), 80, 160 + 40 * r, s->menuSelection == r ? 1 : 0);
        }
        if (extra) {
            painter.paintListRows(constant(kExtraAction), 80, 280, s->menuSelection == 3 ? 1 : 0);
        }
        s->menuSelection = input.cycleValueByKeys(kKeyUp, kKeyDown, s->menuSelection, rows, 1);
        s->touchListHit = input.listRowAtPointer(12, 153, 456, 32, 40, rows, -1, 0, 1);
        // A touched row takes the selection, so a release applies to the row under the pointer.
        if (s->touchListHit >= 0 && s->touchListHit != s->menuSelection) {
            s->menuSelection = s->touchListHit;
        }
    }
    painter.updateHintPopup(constant(kSecondListHint));
    // Here popupActive means the last choice was refused: text 460 for a refused row 1, 461 for
    // any other.
    if (s->popupActive != 0) {
        if (oneButtonNotice(core::getText(s->menuSelection == 1 ? 460 : 461))) {
            closeQuestion(s);
        }
        return;
    }
    const bool chosen = selectPressed() || (s->touchListHit >= 0 && s->touchReleased != 0);
    if (!chosen) {
        if (core::isKeyPressed(kKeyBack)) {
            core::menuStateServices().setMenuState(kStateActions);
        }
        return;
    }
    const jint r = s->menuSelection;
    bool refused = false;
    // Row 1 is refused for a player among the eight barred ids; row 4 is refused once the listed
    // bit is set.
    if (r == 1) {
        for (jint i = 0; i < kBarredIdCount; ++i) {
            refused = refused || core::readShortBE(s->selectionTable, kBarredIds + 2 * i) == p;
        }
    } else if (r == 4) {
        refused = (recordByte(p, kListedByte) & kHighBit) != 0;
    }
    if (refused) {
        s->popupActive = 1;
        return;
    }
    s->lastPlayerAction = r;
    // Every choice not refused is counted, even one whose change the limit then stops.
    const jint counter = countAction(s);
    s->actionDone = 1;
    const jint status = recordByte(p, kStatusByte);
    // Rows 3 and 4 apply whatever the counter says; rows 0 and 2 only below the limit; row 1
    // changes no record.
    if (r == 3) {
        // The status high nibble becomes 2 and the extra bit is cleared, which hides the extra
        // row; the result screen gets 6.
        season::setPlayerRecordByte(p, (status & kLowNibble) | kListedStatus, kStatusByte, 0);
        season::setPlayerRecordByte(p, recordByte(p, kExtraByte) & 0x7F, kExtraByte, 0);
        s->lastPlayerAction = 6;
    } else if (r == 4) {
        // Level 7 drops to 6 and levels 8 and up drop by 2 (e.g. 9 to 7); levels below 7 stay. The
        // result screen gets 3.
        jint level = m;
        if (level - 5 > 2) {
            level -= 2;
        } else if (level - 5 == 2) {
            level -= 1;
        }
        setRecordByte(p, kStatusByte, (status & kLowNibble) + level * 16);
        setRecordByte(p, kListedByte, recordByte(p, kListedByte) | kHighBit);
        s->lastPlayerAction = 3;
    } else if (counter < kActionLimit && r == 0) {
        // Lowers a level of 1 to 4 by one (see setPlayerLevel).
        setPlayerLevel(m, p * season::kPlayerRecordBytes + kStatusByte);
    } else if (counter < kActionLimit && r == 2) {
        setRecordByte(p, kFormByte, kNoFormEffect);
    }
    core::menuStateServices().setMenuState(kStateResult);
    // Back pressed in the same frame overrides the result state.
    if (core::isKeyPressed(kKeyBack)) {
        core::menuStateServices().setMenuState(kStateActions);
    }
}

namespace {

// Choosing row r of the action list.
void chooseAction(GameStatics* const s, const jint r) {
    // Row 0 opens the second list, row 4 the contract offer, and rows 1 to 3 the question that
    // confirmPlayerAction shows.
    const jint p = s->chosenPlayer;
    // Only tab-0 row 1 of the profile page sets the last-goalkeeper notice; a stale one must
    // never replace a question of this list.
    s->noActionNotice = 0;
    if (r == 0) {
        core::menuStateServices().setMenuState(kStateSecondList);
        return;
    }
    // Row 4 is turned down with notice 452 for a player of 36 or more and with 451 when an offer
    // is blocked; otherwise the offer screen opens.
    if (r == 4) {
        if (club::getPlayerAge(p) >= kRetirementAge) {
            s->noticeActive = 1;
        } else if (offerBlocked(s, p)) {
            s->secondPopupActive = 1;
        } else {
            core::menuStateServices().setMenuState(kStateOffer);
        }
        return;
    }
    s->popupActive = 1;
}

void updateActionList(GameStatics* const s) {
    // One frame of the action list, state 0x20000.
    const jint p = s->chosenPlayer;
    if (!isPlayer(s, p)) {
        runtime::log("updateMenu131072: no player %d in the action list", p);
        return;
    }
    core::ManagementServices& painter = core::managementServices();
    // Each row has its own hint: text 309 plus the row.
    painter.updateHintPopup(core::getText(kFirstActionHint + s->menuSelection));
    // The title is the kEmpty constant joined with the player's label.
    String* const title = joinTexts({constant(kEmpty), core::seasonScreenServices().getPlayerLabel(p)});
    sprites::drawFontLine(title, 0, title->length(), 240, 96, 2, 0, 0);
    const jint status = recordByte(p, kActionByte);
    // Rows 1 and 2 show one of two texts by their bit in the action byte.
    const jint texts[] = {130, (status & kRowOneBit) != 0 ? 442 : 443, (status & kRowTwoBit) != 0 ? 444 : 445,
                          446, 447};
    for (jint r = 0; r < 5; ++r) {
        painter.paintListRows(core::getText(texts[r]), 64, 160 + 40 * r, s->menuSelection == r ? 1 : 0);
    }
    // Overlays take the frame in order, the question first, then the blocked-offer (451) or age
    // (452) notice; each paints over the list and skips its input.
    if (s->popupActive != 0) {
        confirmPlayerAction(status & kRowOneBit, (status & kRowTwoBit) != 0 ? 1 : 0, status, 0);
        return;
    }
    if (s->secondPopupActive != 0 || s->noticeActive != 0) {
        // The flag of whichever notice is shown, the blocked offer first; select clears it.
        jbyte& flag = s->secondPopupActive != 0 ? s->secondPopupActive : s->noticeActive;
        painter.paintMessageBoxSimple(core::getText(s->secondPopupActive != 0 ? 451 : 452), -1, 1, 1);
        if (selectPressed()) {
            flag = 0;
        }
        return;
    }
    // A locked player's list takes input on row 0 only, though all five rows are painted.
    const jint rows = (status & kLockedBit) != 0 ? 1 : 5;
    core::InformationScreenServices& input = core::informationScreenServices();
    s->menuSelection = input.cycleValueByKeys(kKeyUp, kKeyDown, s->menuSelection, rows, 1);
    s->touchListHit = input.listRowAtPointerSimple(12, 153, 456, 32, 40, rows, 1);
    if (s->touchListHit >= 0 && s->touchListHit != s->menuSelection) {
        s->menuSelection = s->touchListHit;
    }
    if (selectPressed() || (s->touchListHit >= 0 && s->touchReleased != 0)) {
        chooseAction(s, s->menuSelection);
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        // Back returns to the state that opened the list and clears it; when that is the team hub,
        // the squad screen is reset too.
        if (s->returnMenuState == kStateTeamMenu) {
            // The squad screen of the team hub opens again at its top, with nothing selected or
            // marked.
            s->rowOffset = 0;
            s->selectedRow = -1;
            s->squadMarkShown = 0;
        }
        core::menuStateServices().setMenuState(s->returnMenuState);
        s->returnMenuState = 0;
    }
}

} // namespace

void updateMenu131072() {
    // Runs the four player-action states; the two lists ask for a full redraw on every frame.
    GameStatics* const s = statics();
    const jint state = s->menuState;
    if (state == kStateActions || state == kStateSecondList) {
        s->redrawAll = 1;
    }
    core::managementServices().paintScreenBase(0, 0);
    switch (state) {
    case kStateActions:
        updateActionList(s);
        break;
    case kStateSecondList:
        updatePlayerActionsMenu();
        break;
    case kStateOffer:
        core::informationScreenServices().updateContractOfferScreen();
        break;
    case kStateResult:
        // A question or the offer screen before it may have left its own or emptied labels; the
        // result screen leaves by the right soft key, so it shows the frame's own labels.
        s->softKeyLeftLabel = nullptr;
        s->softKeyRightLabel = nullptr;
        showPlayerActionResult();
        break;
    default:
        break;
    }
}

namespace {

// The profile page: tab 0 the actions (six rows 41 apart from 182), tab 1 the two actions of the
// second list (three rows 83 apart from 160); in the pre-match line-up tab 0 hides its row 3.
constexpr jint kProfileRows[] = {6, 3};
// On tab 0 row r sits at (r + 1) * 41 + 182, e.g. row 0 at 223; on tab 1 at (r + 1) * 83 + 160.
constexpr jint kProfilePitch[] = {41, 83};
constexpr jint kProfileBase[] = {182, 160};
// The separator under a row lies this far below the row's y.
constexpr jint kProfileLineDrop[] = {28, 48};
constexpr jint kProfileRowX = 140;
constexpr jint kProfileTouchWidth = 200;
constexpr jint kLineLeft = 48;
constexpr jint kLineRight = 416;
constexpr jint kHiddenRow = 3;
// Texts of the two rows a locked player gets on tab 0.
constexpr jint kLockedRowTexts[] = {130, 171};
// State texts of rows 1 and 2: kStateOn when the row's bit is set, kStateOff when it is clear.
constexpr jint kStateOn = 759;
constexpr jint kStateOff = 758;
// Texts filled into the placeholder of rows 1 and 2.
constexpr jint kRowOneName = 96;
constexpr jint kRowTwoName = 407;
constexpr jint kTitleOffset = -16;
// squadGoalkeepers scans this many match records.
constexpr jint kMatchSquadRecords = 30;
// The soft-key areas: back (right) and choose (left).
constexpr jint kBackAreaX = 380;
constexpr jint kChooseAreaX = 0;
constexpr jint kSoftAreaY = 766;
constexpr jint kSoftAreaWidth = 110;
constexpr jint kSoftAreaHeight = 42;

// The label of row r of the tab: its text with the placeholder filled (the row-1 and row-2 texts
// by their states).
String* profileLabel(const GameStatics* const s, const jint tab, const jint r, const bool a, const bool b) {
    // Rows 1 and 2 of tab 0 show the on or off text with the row's name filled in; every other
    // row's text id comes from profileRowTexts[tab].
    jint text = 0;
    String* value = constant(kEmpty);
    if (tab == 0 && r == 1) {
        text = a ? kStateOn : kStateOff;
        value = core::getText(kRowOneName);
    } else if (tab == 0 && r == 2) {
        text = b ? kStateOn : kStateOff;
        value = core::getText(kRowTwoName);
    } else {
        const auto* const row = static_cast<const runtime::IntArray*>((*s->profileRowTexts)[tab]);
        text = (*row)[r];
    }
    // The kRowMarker constant in the text is replaced by the value; rows other than 1 and 2 fill
    // in the kEmpty constant.
    return formatWithValue(core::getText(text), constant(kRowMarker), value);
}

void paintProfileRows(GameStatics* const s, const jint tab, const bool locked, const bool hidden, const bool a,
                      const bool b) {
    core::ManagementServices& painter = core::managementServices();
    const jint pitch = kProfilePitch[tab];
    const jint base = kProfileBase[tab];
    // A locked player gets only two rows, with no separators.
    if (locked) {
        for (jint r = 0; r < 2; ++r) {
            painter.paintListRows(core::getText(kLockedRowTexts[r]), kProfileRowX, (r + 1) * pitch + base,
                                  s->menuSelection == r ? 1 : 0);
        }
        return;
    }
    const jint n = kProfileRows[tab];
    for (jint r = 0; r < n; ++r) {
        if (hidden && r == kHiddenRow) {
            continue;
        }
        // With row 3 hidden, rows 4 and 5 move up one pitch: row 4 is drawn at (4 - 1 + 1) * 41 +
        // 182 = 346, row 3's place.
        const jint shift = hidden && r > kHiddenRow ? 1 : 0;
        const jint y = (r - shift + 1) * pitch + base;
        painter.paintListRows(profileLabel(s, tab, r, a, b), kProfileRowX, y, s->menuSelection == r ? 1 : 0);
        // No separator goes under the last row.
        if (r < n - 1 && s->currentGraphics != nullptr) {
            drawSeparatorLine(s->currentGraphics, kLineLeft, kLineRight, y + kProfileLineDrop[tab]);
        }
    }
}

// The result notice of tab 1 (the second list's two actions), or text 451 on tab 0.
String* resultNoticeText(const GameStatics* const s, const jint tab) {
    // Tab 0 uses this box for the blocked-offer notice.
    if (tab == 0) {
        return core::getText(451);
    }
    const jint action = s->lastPlayerAction;
    if (action != 0 && action != 1) {
        return constant(kEmpty);
    }
    const bool done = s->actionDone != 0;
    // Tab 1 joins 457 (action 0) or 468 (action 1), a join, 464 or 465 by actionDone and a second
    // join, then appends 466 or 469 when done.
    const jint head = action == 0 ? 457 : 468;
    String* const line = joinTexts({core::getText(head), constant(kJoin), core::getText(done ? 464 : 465),
                                    constant(kJoin)});
    return done ? joinTexts({line, core::getText(action == 0 ? 466 : 469)}) : line;
}

String* noticeText(const GameStatics* const s, const jint tab) {
    // Tab 0 uses this notice for a player too old for an offer.
    if (tab == 0) {
        return core::getText(452);
    }
    // The limit text 472 and 473 shows only once the counter has reached 9 and an action was made;
    // otherwise 461.
    if ((*s->selectionTable)[kActionCounter] < kActionLimit || s->actionDone == 0) {
        return core::getText(461);
    }
    return joinTexts({core::getText(472), constant(kJoin), core::getText(473)});
}

// The goalkeepers of the user's match squad: records of side 0 whose position mask is exactly 1.
jint squadGoalkeepers(const GameStatics* const s) {
    // All 30 records are scanned whatever the squad size; holds() skips those beyond the table.
    jint count = 0;
    for (jint slot = 0; slot < kMatchSquadRecords; ++slot) {
        const jint at = matchRecordAt(slot) + kRecordMask;
        if (core::holds(s->listRowRecords, at, 4) && core::readIntBE(s->listRowRecords, at) == kGoalkeeperMask) {
            ++count;
        }
    }
    return count;
}

void showTab(GameStatics* const s, const jint tab) {
    // The overlay kind is the tab; the selection restarts at row 0.
    s->squadOverlayKind = tab;
    s->menuSelection = 0;
}

void chooseOnProfileTab0(GameStatics* const s, const jint p, const jint slot, const bool locked, const bool a,
                         const bool b) {
    // Tab 0 rows: 0 opens tab 1, 1 and 2 flip the row states, 3 releases, 4 offers a contract, 5
    // closes; a locked player has only 0 (tab 1) and 1 (close).
    const jint r = s->menuSelection;
    // Only row 1 sets the last-goalkeeper notice; a stale one must never replace another question.
    s->noActionNotice = 0;
    if (locked) {
        if (r == 0) {
            showTab(s, 1);
        } else if (r == 1) {
            closeProfilePage(s);
        }
        return;
    }
    switch (r) {
    case 0:
        showTab(s, 1);
        return;
    case 1: {
        const jint at = matchRecordAt(slot) + kRecordMask;
        const bool ownKeeper =
            core::holds(s->listRowRecords, at, 4) && core::readIntBE(s->listRowRecords, at) == kGoalkeeperMask;
        // Text 873 replaces the question when this player's record is a goalkeeper's, the squad
        // has fewer than two and both row states are off.
        s->noActionNotice = squadGoalkeepers(s) < 2 && !a && !b && ownKeeper ? 1 : 0;
        s->popupActive = 1;
        return;
    }
    case 2:
    case 3:
        s->popupActive = 1;
        return;
    case 4:
        if (club::getPlayerAge(p) >= kRetirementAge) {
            s->noticeActive = 1;
        } else if (offerBlocked(s, p)) {
            s->secondPopupActive = 1;
        } else {
            // The current state is kept in pendingMenuState unless it is the team hub.
            if (s->menuState != kStateTeamMenu) {
                s->pendingMenuState = s->menuState;
            }
            core::menuStateServices().setMenuState(kStateOffer);
        }
        return;
    case 5:
        closeProfilePage(s);
        return;
    default:
        return;
    }
}

void chooseOnProfileTab1(GameStatics* const s, const jint p, const jint slot) {
    // Tab 1 rows: 0 lowers the level, 1 sets form 99, 2 returns to tab 0.
    const jint r = s->menuSelection;
    if (r == 2) {
        showTab(s, 0);
        return;
    }
    if (r != 0 && r != 1) {
        return;
    }
    s->actionDone = 1;
    // Counted before the limit test as in the second list: with 8 stored, the new 9 shows the
    // limit notice and nothing changes.
    const jint counter = countAction(s);
    s->lastPlayerAction = r;
    if (counter > kActionLimit - 1) {
        s->noticeActive = 1;
        return;
    }
    const jint record = matchRecordAt(slot);
    const bool hasRecord = core::holds(s->listRowRecords, record, core::kMatchRecordBytes);
    // Each change is mirrored into the slot's match record when one exists: the new level into its
    // status byte, or 99 minus the form byte, i.e. 0, into its fatigue byte.
    if (r == 0) {
        const jint m = (recordByte(p, kStatusByte) >> 4) & kLowNibble;
        setPlayerLevel(m, p * season::kPlayerRecordBytes + kStatusByte);
        if (hasRecord) {
            (*s->listRowRecords)[record + kRecordStatus] =
                static_cast<jbyte>((recordByte(p, kStatusByte) >> 4) & kLowNibble);
        }
    } else {
        setRecordByte(p, kFormByte, kNoFormEffect);
        if (hasRecord) {
            (*s->listRowRecords)[record + kRecordFatigue] =
                static_cast<jbyte>(kNoFormEffect - recordByte(p, kFormByte));
        }
    }
    // Shows the result notice built by resultNoticeText.
    s->secondPopupActive = 1;
}

void profileInput(GameStatics* const s, const jint tab, const jint p, const jint slot, const bool locked,
                  const bool hidden, const bool a, const bool b) {
    // Moves the selection, handles back, maps touches to rows and passes a choice to the tab's
    // handler.
    core::InformationScreenServices& input = core::informationScreenServices();
    const jint n = kProfileRows[tab];
    if (locked) {
        s->menuSelection = input.cycleValueByKeys(kKeyUp, kKeyDown, s->menuSelection, 2, 1);
    } else {
        s->menuSelection = input.cycleValueByKeys(kKeyUp, kKeyDown, s->menuSelection, n, 1);
        // Landing on the hidden row moves one further in the key's direction: down from 2 gives 4,
        // up from 4 gives 2.
        if (hidden && s->menuSelection == kHiddenRow) {
            if (core::isKeyPressed(kKeyDown)) {
                s->menuSelection = kHiddenRow + 1;
            } else if (core::isKeyPressed(kKeyUp)) {
                s->menuSelection = kHiddenRow - 1;
            }
        }
    }
    const bool released = s->touchReleased != 0;
    if (core::isKeyPressed(kKeyBack) ||
        (released && pointerPressedInRect(kBackAreaX, kSoftAreaY, kSoftAreaWidth, kSoftAreaHeight) != 0)) {
        // Back closes the page from tab 0 and returns to tab 0 from tab 1 without resetting the
        // selection.
        if (tab == 0) {
            closeProfilePage(s);
        } else {
            --s->squadOverlayKind;
        }
    }
    const jint pitch = kProfilePitch[tab];
    const jint lineHeight = s->fontLineHeights != nullptr ? (*s->fontLineHeights)[0] : 0;
    const jint leading = s->fontLeading != nullptr ? (*s->fontLeading)[0] : 0;
    const jint rows = tab == 1 ? 3 : locked ? 2 : hidden ? n - 1 : n;
    // The touch band starts half a gap above row 0's text: e.g. tab 0 with line height 20 and
    // leading 4 starts at 182 + 41 - ((41 - 20 + 4) >> 1) = 211, rows 40 high every 41.
    s->touchListHit = input.listRowAtPointer(kProfileRowX, kProfileBase[tab] + pitch - ((pitch - lineHeight + leading) >> 1),
                                             kProfileTouchWidth, pitch - 1, pitch, rows, -1, 0, 1);
    // Hits from row 3 on map one row further down, onto the rows drawn in row 3's place.
    if (hidden && !locked && s->touchListHit >= kHiddenRow) {
        ++s->touchListHit;
    }
    if (s->touchListHit >= 0 && s->touchListHit != s->menuSelection) {
        s->menuSelection = s->touchListHit;
    }
    const bool chosen =
        selectPressed() ||
        (released && pointerPressedInRect(kChooseAreaX, kSoftAreaY, kSoftAreaWidth, kSoftAreaHeight) != 0) ||
        (s->touchListHit >= 0 && released);
    if (!chosen) {
        return;
    }
    if (tab == 0) {
        chooseOnProfileTab0(s, p, slot, locked, a, b);
    } else {
        chooseOnProfileTab1(s, p, slot);
    }
}

} // namespace

void paintPlayerProfile(const jint tab) {
    // One frame of the profile page, tab 0 or 1, for the player in the selected list row.
    GameStatics* const s = statics();
    const jint slot = slotOfRow(s, s->selectedRow);
    const jint p = playerInSlot(s, slot);
    if (!isPlayer(s, p) || (tab != 0 && tab != 1)) {
        runtime::log("paintPlayerProfile: no player in list row %d (tab %d); the page closes", s->selectedRow, tab);
        closeProfilePage(s);
        return;
    }
    const jint status = recordByte(p, kActionByte);
    const bool a = (status & kRowOneBit) != 0;
    const bool b = (status & kRowTwoBit) != 0;
    // Only tab 0 uses the locked bit and the pre-match hiding.
    const bool locked = tab == 0 && (status & kLockedBit) != 0;
    const bool hidden = tab == 0 && s->menuState == kStateLineupPreMatch;
    core::ManagementServices& painter = core::managementServices();
    painter.paintTitleText(0, kTitleOffset, 1);
    paintProfileRows(s, tab, locked, hidden, a, b);
    painter.paintSoftKeys(0, 3);
    // The one-button notice shows first, then the age or limit notice, then the question; each
    // ends the frame before any list input.
    if (s->secondPopupActive != 0) {
        painter.paintMessageBox(resultNoticeText(s, tab), 0, 0, -1, kOneButton, 1);
        // It closes on fire or on a release over the OK button at height touchListRow.
        if (core::isKeyPressed(kKeyFire) ||
            (s->touchReleased != 0 &&
             info::pointerInRectWithSound(kOkButtonX, s->touchListRow, kButtonWidth, kButtonHeight))) {
            s->secondPopupActive = 0;
        }
        return;
    }
    if (s->noticeActive != 0) {
        if (oneButtonNotice(noticeText(s, tab))) {
            s->noticeActive = 0;
        }
        return;
    }
    if (s->popupActive != 0) {
        // fromProfile 1 lets releasePlayer close the page.
        confirmPlayerAction(a ? 1 : 0, b ? 1 : 0, status, 1);
        return;
    }
    profileInput(s, tab, p, slot, locked, hidden, a, b);
}

} // namespace game::menus
