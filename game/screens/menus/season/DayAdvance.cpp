// The day advance and the season flow's family handler (see DayAdvance.h).
#include "game/screens/menus/season/DayAdvance.h"

#include <iterator>

#include "game/club/CalendarAdvance.h"
#include "game/club/ClubRecords.h"
#include "game/club/ComputerTransfers.h"
#include "game/club/DailyMessages.h"
#include "game/club/InboxMessages.h"
#include "game/club/PlayerCondition.h"
#include "game/club/PlayerValue.h"
#include "game/club/RecordLayout.h"
#include "game/club/Scouting.h"
#include "game/club/SeasonSettlement.h"
#include "game/core/DateText.h"
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/LittleEndian.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/PitchCondition.h"
#include "game/core/RecordBytes.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/WriteBuffer.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/resources/DatabaseTables.h"
#include "game/resources/SavedGame.h"
#include "game/screens/info/inbox/InboxScreen.h"
#include "game/screens/menus/season/ComputerDevelopment.h"
#include "game/screens/menus/season/DayWork.h"
#include "game/screens/menus/season/HomeScreen.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/squad/SquadMenu.h"
#include "game/season/BackgroundCompetitions.h"
#include "game/season/CalendarEvents.h"
#include "game/season/CalendarSearch.h"
#include "game/season/DaySchedule.h"
#include "game/season/Leaderboards.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "profile/Graphics.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/Random.h"
#include "runtime/Service.h"
#include "runtime/StreamsPrint.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::menus {

namespace {

using runtime::ByteArray;
using runtime::jbyte;
using runtime::String;

// Menu states of the family and the ones it leaves to.
constexpr jint kPlayerDetailsState = 129;
// The states listed in ownFrame paint their whole frame themselves, so updateMenu128 skips the
// common base for them.
constexpr jint kFrontEndRoutineState = 132;
constexpr jint kMessageState = core::kMenuInbox;
constexpr jint kHomeState = core::kMenuHome;
constexpr jint kAdvanceState = core::kMenuDayAdvance;
constexpr jint kResultsState = core::kMenuResults;
constexpr jint kQuietState = 139;
constexpr jint kSeasonTurnoverState = 69;
constexpr jint kGameOverState = 71;

using core::kKeyZero;
using core::kKeyBack;
// The 0 key stops the days from running on; see updateAdvanceScreen.
constexpr jint kKeyStopAuto = kKeyZero;
using core::kKeySelect;

// The day's steps.
constexpr jint kLastWorkingStep = 22;
// advanceDayStep works only on the even steps 0..22 and on step 36. The other frames only advance
// the counter, and step 36 ends the day.
constexpr jint kEndOfDayStep = 36;

// Transition animations.
constexpr jint kToMessages = 8;
constexpr jint kToHome = 10;

// The squad and the records.
constexpr jint kSquadSlots = club::kSquadSlots;
constexpr jint kPlayerBytes = club::kPlayerRecordBytes;
constexpr jint kTeamBytes = club::kTeamRecordBytes;
constexpr jint kNone = -1;
constexpr jint kEmptySlot = club::kNoId;
constexpr jint kFlagged = club::kFlaggedSlotBit;
// Byte 7 of a player record; markSquadEvent clears its high bit for the whole squad and then may
// set it for one player.
constexpr jint kExtraByte = 7;
constexpr jint kHighBit = 0x80;
constexpr jint kStatusByte = club::player::kStatus;
// One step of the status high nibble. For example, status 0x25 becomes 0x35 after adding 16.
constexpr jint kStatusStep = 16;
constexpr jint kBirthYearByte = club::player::kBirthYearCode;
constexpr jint kListingByte = club::player::kListing;
constexpr jint kPositionFlagsByte = club::player::kSkillFlags;
constexpr jint kBonusMark = 4; // bit 2 of byte 13
// A birth-year byte of 0xFE marks a record that rebuildPlayersForNewSeason turns into a youth.
constexpr jint kRetiredMark = 0xFE;
// A match squad count below 16 ends the game with reason 4 at step 6 of any day.
constexpr jint kSmallestSquad = 16;
constexpr jint kGeneratedPlayers = 40;
constexpr jint kFirstSeason = 2009;
// The game ends once seasonYear - 2009 reaches 49 or the manager's age reaches 70; see
// lastSeasonReached.
constexpr jint kLastSeasons = 49;
constexpr jint kRetirementAge = 70;
constexpr jint kManagerBaseYear = 1947;
constexpr jint kYoungAge = 17;

// Competition kinds and their award codes.
constexpr jint kLeague = 1;
constexpr jint kNationalCup = 2;
constexpr jint kContinentalCup = 3;
constexpr jint kNationalCupCode = 16;
constexpr jint kContinentalCode = 32;
constexpr jint kAwards = 3;
constexpr jint kAwardPlaces = 3;
constexpr jint kTableEntries = 32;
constexpr jint kContinentalRow = 8;
// The national cup's layout row: a division below 10 uses division / 2, any other uses division -
// 5. For example, division 4 gives row 2 and division 12 gives row 7.
constexpr jint kSingleDivisionCountries = 10;
constexpr jint kSingleDivisionOffset = 5;
constexpr jint kGroups = 8;
constexpr jint kGroupSize = 4;

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kDigitFill = 13;
constexpr jint kJoin = 124;
constexpr jint kTopText = 614;
constexpr jint kMilestoneText = 618;
constexpr jint kFirstAwardText = 619;
constexpr jint kMonthlyText = 627;
constexpr jint kRecallText = 638;

// The calendar.
constexpr jint kMonthDays = 8;
constexpr jint kMonths = 12;
// The calendar keeps four shorts per day; finishDay marks the first one at (day + month * 8) * 4.
constexpr jint kCalendarMarkStride = 4;
constexpr jshort kDayDone = static_cast<jshort>(0xFFFE);

GameStatics* s() {
    return statics();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

// Every day task goes through dayWork(), so an installed DayWork receives it instead of
// runDayTask.
void run(const DayTask task, const jint argument = 0) {
    dayWork().run(task, argument);
}

// Fills parameters 1, 2, 4, 7, 8 and 10 of the inbox message and passes -1 for all the others.
void post(const jint type, const jint p1 = kNone, const jint p2 = kNone, const jint p4 = kNone,
          const jint p7 = kNone, const jint p8 = kNone, const jint p10 = kNone) {
    club::postInboxMessage(type, p1, p2, kNone, p4, kNone, kNone, p7, p8, kNone, p10, kNone, kNone);
}

// Without a transition sprite, nothing is started and the state change still happens.
void startTransition(const jint animation) {
    if (sprites::ASpriteInstance* const transition = s()->transitionSprite) {
        transition->setAnim(animation, 1);
    }
}

// Reads the byte unsigned (0..255), or 0 when the records are missing, the player is negative or
// the byte is out of range.
jint playerByte(const jint player, const jint index) {
    ByteArray* const records = s()->playerRecords;
    const jint at = player * kPlayerBytes + index;
    if (records == nullptr || player < 0 || !records->inBounds(at)) {
        return 0;
    }
    return (*records)[at] & 0xFF;
}

// Stores the low 8 bits of value. A write out of range is dropped without a message.
void putPlayerByte(const jint player, const jint index, const jint value) {
    ByteArray* const records = s()->playerRecords;
    const jint at = player * kPlayerBytes + index;
    if (records != nullptr && player >= 0 && records->inBounds(at)) {
        (*records)[at] = static_cast<jbyte>(value);
    }
}

// The player in the user's squad slot, or -1 for an empty or flagged slot.
jint userSquadPlayer(const jint slot) {
    GameStatics* const block = s();
    // Each squad slot is a big-endian short in the team record, at 2 * slot.
    const jint at = block->userTeam * kTeamBytes + 2 * slot;
    if (block->teamRecords == nullptr || block->userTeam < 0 || !core::holds(block->teamRecords, at, 2)) {
        return kNone;
    }
    const jint id = core::readShortBE(block->teamRecords, at) & 0xFFFF;
    return id == kEmptySlot || (id & kFlagged) != 0 ? kNone : id;
}

jint squadSize() {
    runtime::IntArray* const sizes = s()->matchSquadCount;
    return sizes != nullptr && sizes->length > 0 ? (*sizes)[0] : 0;
}

// For example, seasonYear 2030 and managerBirthYear 30 give 2030 - 1947 - 30 = 53.
jint managerAge() {
    return s()->seasonYear - kManagerBaseYear - s()->managerBirthYear;
}

bool lastSeasonReached() {
    return s()->seasonYear - kFirstSeason >= kLastSeasons || managerAge() >= kRetirementAge;
}

// Created on first use as 32 empty shorts, and shared with settleCompetition, which swaps its
// contents for a while.
runtime::ShortArray* leagueTable() {
    GameStatics* const block = s();
    if (block->competitionTeams == nullptr) {
        block->competitionTeams = runtime::newShortArray(kTableEntries);
    }
    return block->competitionTeams;
}

jint tableTeam(const jint index) {
    runtime::ShortArray* const table = leagueTable();
    return table->inBounds(index) ? (*table)[index] & 0xFFFF : kNone;
}

// The position of the user's club in the table, or -1 when it is not among the first 32 entries.
void findUserInTable() {
    GameStatics* const block = s();
    runtime::ShortArray* const table = leagueTable();
    block->userTablePosition = kNone;
    for (jint k = 0; k < kTableEntries && k < table->length; ++k) {
        if (((*table)[k] & 0xFFFF) == block->userTeam) {
            block->userTablePosition = k;
            return;
        }
    }
}

runtime::IntArray* userAwards() {
    GameStatics* const block = s();
    if (block->userAwards == nullptr) {
        block->userAwards = runtime::newIntArray(kAwards);
    }
    return block->userAwards;
}

// Saves first, so the save holds gameOverPending and the reason, and then switches to the
// game-over state.
void gameOver(const jint reason) {
    GameStatics* const block = s();
    block->gameOverReason = reason;
    block->gameOverPending = 1;
    run(DayTask::autoSave);
    setMenuState(kGameOverState);
}

// Row `row` (value, player, slot) of the award record i of the competition settled last, or null
// when the list is missing.
const runtime::ShortArray* awardRow(const jint i, const jint row) {
    runtime::ObjectArray* const lists = s()->leaderboards;
    if (lists == nullptr || !lists->inBounds(i)) {
        return nullptr;
    }
    auto* const list = static_cast<runtime::ObjectArray*>((*lists)[i]);
    if (list == nullptr || !list->inBounds(row)) {
        return nullptr;
    }
    const auto* const entry = static_cast<runtime::ShortArray*>((*list)[row]);
    return entry != nullptr && entry->length >= 3 ? entry : nullptr;
}

// The award record i's leader: (value, player, slot), or nothing when the list is missing.
bool awardLeader(const jint i, jint& value, jint& player, jint& slot) {
    const runtime::ShortArray* const row = awardRow(i, 0);
    if (row == nullptr) {
        return false;
    }
    value = (*row)[0];
    player = (*row)[1];
    slot = (*row)[2];
    return true;
}

// The value and player of place `row` of award i, or nothing when the place has no value above 0.
bool awardPlace(const jint i, const jint row, jint& value, jint& player) {
    const runtime::ShortArray* const entry = awardRow(i, row);
    if (entry == nullptr || (*entry)[0] <= 0) {
        return false;
    }
    value = (*entry)[0];
    player = (*entry)[1];
    return true;
}

// Posts nothing on a silent day. Messages 55..57 (texts 619..621) go out for each award that
// settleCompetition flagged, that is, where the user's club holds the leader. Then one round-up
// goes out per award that has a first place.
void postAwardMessages(const jint kind) {
    GameStatics* const block = s();
    if (block->silentDay != 0) {
        return;
    }
    runtime::IntArray* const awards = userAwards();
    for (jint i = 0; i < kAwards; ++i) {
        jint value = 0;
        jint player = kNone;
        jint slot = kNone;
        if ((*awards)[i] == 1 && awardLeader(i, value, player, slot)) {
            post(55 + i, kFirstAwardText + i, kNone, block->userTeam, kNone, kNone, kind);
        }
    }
    // The round-up names the first three of each award with their values, as its message lays
    // them out (players in bytes 1-6, values in bytes 7-9); a place without a value stays empty.
    for (jint i = 0; i < kAwards; ++i) {
        jint players[kAwardPlaces] = {kNone, kNone, kNone};
        jint values[kAwardPlaces] = {kNone, kNone, kNone};
        for (jint row = 0; row < kAwardPlaces; ++row) {
            jint value = 0;
            jint player = kNone;
            if (awardPlace(i, row, value, player)) {
                players[row] = player;
                values[row] = value;
            }
        }
        // An award without a first place sends no round-up at all.
        if (players[0] == kNone) {
            continue;
        }
        club::postInboxMessage(27 + i, players[0], players[1], players[2], values[0], values[1], values[2],
                               kind, kNone, kNone, kNone, kNone, kNone);
    }
}

// The player bonus of the season's last cup day: the first eligible player of the user's squad
// list without the mark gets it, and message 30.
void awardPlayerBonus() {
    // Runs only when the stage recorded for the national cup (entry 1) or the continental cup
    // (entry 2) is at least 5, and the bonus switch is on.
    GameStatics* const block = s();
    ByteArray* const summary = block->competitionLastResult;
    if (summary == nullptr || summary->length < 3) {
        return;
    }
    if ((*summary)[1] < 5 && (*summary)[2] < 5) {
        return;
    }
    if (block->squadBonusSwitch == 0) {
        return;
    }
    listTeamSquad(block->userTeam);
    for (jint k = 0; k < block->squadListCount; ++k) {
        const jint player = (*block->squadList)[k];
        // The two flag bytes 12 and 13 form one 16-bit value, byte 12 high.
        const jint flags =
            playerByte(player, kPositionFlagsByte) << 8 | playerByte(player, kPositionFlagsByte + 1);
        // A list place beyond the position table has no group and so no slot to fit.
        const jint group = core::positionGroup(k);
        if (group < 0 || isPlayerEligibleForSlot(flags, 1 << group) == 0) {
            continue;
        }
        const jint byte13 = playerByte(player, kPositionFlagsByte + 1);
        if ((byte13 & kBonusMark) != 0) {
            continue;
        }
        // The mark makes the next qualifying cup end pass this player over and give the bonus to
        // the next one in the list.
        putPlayerByte(player, kPositionFlagsByte + 1, byte13 | kBonusMark);
        post(30, player);
        return;
    }
}

// Clears the whole listing byte of each player with bit 2 set, then retires every player
// isRetiring names.
void retireSeasonEndPlayers() {
    GameStatics* const block = s();
    for (jint p = 0; p < block->playerCount; ++p) {
        if ((playerByte(p, kListingByte) & 4) != 0) {
            putPlayerByte(p, kListingByte, 0);
        }
    }
    // The count restarts at 0 before this season's retirements run.
    block->retiredCount = 0;
    for (jint p = 0; p < block->playerCount; ++p) {
        if (club::isRetiring(p) != 0) {
            run(DayTask::retirePlayer, p);
            // The rebuild of the new season reuses the records of the players retired here.
            putPlayerByte(p, kBirthYearByte, kRetiredMark);
        }
    }
}

// Step 6: the game-over test and the season's last days. False when the day stops here.
bool runSeasonCalendarStep() {
    // Only months 10 and 11 do season work. Month 10 settles the cups, and month 11 settles the
    // league and runs days 0 to 7 of the season's end. A day not yet started stops after the squad
    // test.
    GameStatics* const block = s();
    if (squadSize() < kSmallestSquad) {
        gameOver(4);
        return false;
    }
    if (block->dayStarted == 0) {
        return true;
    }
    const jint month = block->monthIndex;
    const jint day = block->matchDayIndex;
    // On the third day of the first month of a last season (49 seasons played, or the manager aged
    // 70), message 16 is posted once.
    if (month == 0 && day == 2 &&
        (block->seasonYear - kFirstSeason == kLastSeasons || managerAge() == kRetirementAge)) {
        post(16);
    }
    if (month == 10) {
        if (day == 0 || day == 5) {
            block->dayNoteFlag = 1;
        } else if (day == 2) {
            block->awardKind = kNationalCupCode;
            settleCompetition(kNationalCup);
            postAwardMessages(kNationalCup);
        } else if (day == 7) {
            block->awardKind = kContinentalCode;
            settleCompetition(kContinentalCup);
            postAwardMessages(kContinentalCup);
            awardPlayerBonus();
        }
        return true;
    }
    if (month != 11) {
        return true;
    }
    switch (day) {
    case 0:
        // The league award kind is the user's division number, not a fixed code like the cups' 16
        // and 32.
        block->awardKind = block->userLeague;
        settleCompetition(kLeague);
        postAwardMessages(kLeague);
        break;
    case 1:
        run(DayTask::updateDivisionStandings, 1);
        break;
    case 2:
        if (block->silentDay == 0) {
            run(DayTask::rateUserSeason);
            run(DayTask::applyBoardVerdict);
            run(DayTask::postContractNotice);
            for (jint slot = 0; slot < kSquadSlots; ++slot) {
                run(DayTask::postRetirementNotice, slot);
            }
        }
        break;
    // Day 3 ends the game for a last season. Otherwise it opens the inbox, saves and moves to the
    // next match day; the rest of this day's steps are skipped.
    case 3:
        if (lastSeasonReached()) {
            gameOver(3);
            return false;
        }
        startTransition(kToMessages);
        setMenuState(kMessageState);
        run(DayTask::autoSave);
        run(DayTask::advanceMatchDay);
        return false;
    case 6:
        // Auto advance stops here, so the days no longer run on through the season's end.
        block->autoAdvance = 0;
        run(DayTask::autoSave);
        run(DayTask::advanceMatchDay);
        setMenuState(kHomeState);
        return false;
    case 7:
        // Contract expiries run before the retirements, and the retirements mark the records that
        // the rebuild then fills. dealGeneratedPlayers takes the youth count that the rebuild has
        // just counted.
        run(DayTask::autoSave);
        run(DayTask::processContractExpiries);
        retireSeasonEndPlayers();
        rebuildPlayersForNewSeason();
        run(DayTask::dealGeneratedPlayers, block->youthCount);
        setMenuState(kSeasonTurnoverState);
        return false;
    default:
        break;
    }
    return true;
}

// The booked flag is cleared on every call. News 110 and the two messages come only on a day with
// the user's event, not silent, after a booked result.
void postAfterMatchMessages() {
    GameStatics* const block = s();
    const bool booked = block->userResultBooked != 0;
    block->userResultBooked = 0;
    if (block->userEventNow == 0 || block->silentDay != 0 || !booked) {
        return;
    }
    core::informationScreenServices().postSeasonNews(110, block->opponentTeam, kNone, kNone, kNone, kNone,
                                                     kNone, kNone, kNone, kNone, block->competitionType);
    ByteArray* const positions = block->seasonPositionSeries;
    const jint round = block->playedStep;
    // Message 50 needs a league match whose position series entry is 0 this round but was nonzero
    // the round before.
    if (round > 0 && positions != nullptr && positions->inBounds(round) && (*positions)[round] == 0 &&
        (*positions)[round - 1] != 0 && block->competitionType == kLeague) {
        post(50, kTopText, block->opponentTeam);
    }
    const jint c = block->matchMilestoneCount;
    // Every fifth milestone of a league match (5, 10, 15, ...) posts message 54 with the count.
    if (c != 0 && c % 5 == 0 && block->scheduleType == kLeague) {
        post(54, kMilestoneText, block->opponentTeam, kNone, kNone, c);
    }
}

// Clears bit 7 of byte 7 for every squad player. Then, when randomRange(1, 100) gives 2 or less,
// it sets that bit for one random squad player and raises his status high nibble to 4 if it was 4
// or less.
void markSquadEvent() {
    for (jint slot = 0; slot < kSquadSlots; ++slot) {
        const jint player = userSquadPlayer(slot);
        if (player >= 0) {
            season::setPlayerRecordByte(player, playerByte(player, kExtraByte) & ~kHighBit, kExtraByte, 0);
        }
    }
    if (core::randomRange(1, 100) > 2) {
        return;
    }
    // A squad without a player would never end the search.
    bool anyPlayer = false;
    for (jint slot = 0; slot < kSquadSlots && !anyPlayer; ++slot) {
        anyPlayer = userSquadPlayer(slot) >= 0;
    }
    if (!anyPlayer) {
        return;
    }
    jint player = kNone;
    // Ends because at least one slot holds a player, as checked above.
    while (player < 0) {
        player = userSquadPlayer(core::randomRange(0, kSquadSlots - 1));
    }
    season::setPlayerRecordByte(player, playerByte(player, kExtraByte) | kHighBit, kExtraByte, 0);
    const jint status = playerByte(player, kStatusByte);
    // The status low nibble (the grade) is kept; only the high nibble becomes 4.
    if ((status & 0xF0) <= 64) {
        putPlayerByte(player, kStatusByte, (status & 0x0F) | 0x40);
    }
}

// On the first day of months 2 and 7, listing codes 1..4 in bits 4..6 are cleared and the low
// nibble is kept. Message 74 follows if any code was 2, and message 63 always follows.
void runMonthlyRecall() {
    GameStatics* const block = s();
    if (block->matchDayIndex != 0 || (block->monthIndex != 2 && block->monthIndex != 7)) {
        return;
    }
    bool recalled = false;
    for (jint p = 0; p < block->playerCount; ++p) {
        const jint value = playerByte(p, kListingByte);
        const jint k = (value & 0x7F) >> 4;
        if (k >= 1 && k <= 4) {
            recalled = recalled || k == 2;
            putPlayerByte(p, kListingByte, value & 0x0F);
        }
    }
    if (recalled) {
        post(74, kRecallText);
    }
    post(63, kMonthlyText);
}

void lookUpTodaysFixture() {
    GameStatics* const block = s();
    // findUserFixture decides userEventNow, so the flag and dayClosed are cleared before it runs.
    run(DayTask::findNextOpponent);
    block->userEventNow = 0;
    block->dayClosed = 0;
    run(DayTask::findUserFixture);
    if (block->userEventNow != 0 && block->silentDay == 0) {
        core::informationScreenServices().postSeasonNews(109, tableTeam(block->userOpponentSlot),
                                                         block->userTeam, kNone, kNone, kNone, kNone, kNone,
                                                         kNone, kNone, kNone);
    }
    // The event just found becomes the day's match: its opponent slot, competition and round. The
    // previous match's results are then recorded by resetMatchDay, and a new weather is drawn.
    block->opponentIndex = block->userOpponentSlot;
    // The other club of the user's match: the day's other fixtures leave both positions out.
    block->secondExcludedSlot = block->userOpponentSlot;
    block->matchPrepared = 1;
    block->competitionType = block->scheduleType;
    block->playedStep = block->competitionStep;
    resetMatchDay();
    chooseMatchWeather();
}

runtime::String* number(const jint value) {
    return runtime::String::valueOfInt(value);
}

// Builds the date and opponent of the user's next event, or leaves it empty when none is known
// (eventsToUserEvent -1).
void writeNextMatchLine() {
    GameStatics* const block = s();
    block->nextMatchLine = runtime::getConstantString(kEmpty);
    if (block->eventsToUserEvent == kNone) {
        return;
    }
    // Days run in months of 8. For example, monthIndex 3, matchDayIndex 5 and 4 events ahead give
    // slots 9, the day matchDayTable[1] and the month (3 + 1 + 6) % 12 + 1 = 11.
    const jint slots = block->matchDayIndex + block->eventsToUserEvent;
    runtime::IntArray* const days = block->matchDayTable;
    const jint day = days != nullptr && days->length == kMonthDays ? (*days)[slots % kMonthDays] : 0;
    const jint month = (block->monthIndex + slots / kMonthDays + 6) % kMonths + 1;
    runtime::StringBuffer* const line = runtime::newStringBuffer();
    line->append(number(day));
    line->append(runtime::getConstantString(97));
    if (month < 10) {
        line->append(runtime::getConstantString(kDigitFill));
    }
    line->append(number(month));
    // The bare day and month are also printed to systemOut.
    if (runtime::java_io_PrintStream* const out = block->systemOut) {
        out->println(line->toString());
    }
    if (block->nextUserOpponent == kNone) {
        return;
    }
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(core::formatDateText(number(day), number(month), runtime::getConstantString(kEmpty)));
    text->append(runtime::getConstantString(kJoin));
    text->append(resources::getTeamDisplayName(block->nextUserOpponent));
    block->nextMatchLine = text->toString();
}

// Closes the day in this order: finances, wages, the advance mode, the inbox and the next state.
// It then resets the day flags and looks up the next event and its line.
void endTheDay() {
    GameStatics* const block = s();
    recordMonthlyFinances();
    if (block->monthIndex == 0) {
        block->pendingTeam = -1;
    }
    // The monthly balance: each month's first day pays every club's wages, the user's too.
    if (block->matchDayIndex == 0) {
        club::payMonthlyWages();
    }
    block->advanceRequested = 0;
    // Running on until an event continues only while no unanswered match message waits.
    if (block->advanceUntilEvent != 0) {
        block->advanceUntilEvent = hasUnansweredMatchMessage() != 0 ? 0 : 1;
    }
    findPendingInboxMessage();
    if (block->userEventNow != 0) {
        // The match is loaded against the club of the day's fixture, the one the pre-match menu
        // names; no match message sets it, so a day with messages takes it as a silent day does.
        const jint opponent = tableTeam(block->opponentIndex);
        if (opponent != kNone) {
            block->opponentTeam = opponent;
        }
        // A new fixture: the badge strip of the last one goes (the collector frees it and its
        // pixels), and the first header that shows a badge draws the strip of today's two clubs.
        // Kept, every later match's headers showed the first fixture's badges.
        block->badgeStrip = nullptr;
        if (block->silentDay == 0) {
            post(12);
            post(25);
            if (season::isTeamInList(tableTeam(block->opponentIndex)) != 0) {
                post(20);
            }
        }
        // A match day under auto advance finishes at once and stays on the advance screen;
        // otherwise it opens the inbox and stops running on.
        if (block->autoAdvance != 0) {
            finishDay();
            setMenuState(kAdvanceState);
        } else {
            startTransition(kToMessages);
            block->advanceUntilEvent = 0;
            setMenuState(kMessageState);
        }
    } else if (block->inboxCount <= 0) {
        finishDay();
        setMenuState(block->advanceUntilEvent != 0 && block->holdAtHome == 0 ? kAdvanceState : kHomeState);
    } else {
        finishDay();
        // A message that can be answered, or holdAtHome, brings the inbox up; otherwise the days
        // run on or stop at home as before.
        const bool attention = club::findAnswerableMessage() != 0 || block->holdAtHome != 0;
        if (attention) {
            startTransition(kToMessages);
            setMenuState(kMessageState);
        } else {
            setMenuState(block->advanceUntilEvent != 0 ? kAdvanceState : kHomeState);
        }
    }
    // These flags hold for one day only and are cleared after the next state is chosen.
    block->holdAtHome = 0;
    block->silentDay = 0;
    run(DayTask::findNextMatchDay);
    writeNextMatchLine();
    block->dayNoteFlag = 0;
}

void paintSprite(sprites::ASprite* const sprite, const jint frame, const jint x, const jint y) {
    if (sprite != nullptr && s()->currentGraphics != nullptr) {
        sprite->paintFrame(s()->currentGraphics, frame, x, y, 0, 0, 0);
    }
}

// The days follow one another without the player: run on until something needs him, or all of
// them under autoAdvance.
bool daysRunOn() {
    return s()->autoAdvance != 0 || s()->advanceUntilEvent != 0;
}

// Paints the advance screen, advances its animation, and performs one day step per frame through
// advanceDayStep.
void updateAdvanceScreen() {
    GameStatics* const block = s();
    if (profile::Graphics* const g = block->currentGraphics) {
        g->setClip(0, 0, 480, 800);
        g->setColor(0);
        g->fillRect(0, 0, 480, 800);
    }
    paintSprite(block->advanceBackground, 0, 0, 0);
    paintSprite(block->interfaceSprite, 148, 240, 200);
    core::informationScreenServices().paintSeasonReviewPage();
    if (sprites::ASpriteInstance* const animation = block->advanceSprite) {
        if (block->currentGraphics != nullptr) {
            animation->paintAt(block->currentGraphics);
        }
        animation->update();
        // The animation's y is set after each update, so it is drawn at 576 every frame.
        animation->y = 576;
    }
    advanceDayStep();
    // The days that run on stop at the home screen after this one: the 0 key, or the right soft
    // key labelled for it (the label shows while they run on).
    if (core::isKeyPressed(kKeyStopAuto) || (daysRunOn() && core::isKeyPressed(kKeyBack))) {
        block->autoAdvance = 0;
        block->advanceUntilEvent = 0;
    }
}

// Page 0 paints the results table and resets the table view; page 1 shows the competition table.
// Select moves to the next page, and after the last page it goes to the advance screen.
void updateResultsScreen() {
    GameStatics* const block = s();
    if (block->resultsPage == 0) {
        paintSprite(block->backgroundSprite, 0, 0, 0);
        paintSprite(block->interfaceSprite, 4, 0, 0);
        core::managementServices().paintResultsTable();
        block->viewingOwnLeague = 1;
        block->selectedRow = 0;
        block->tableFirstRow = 0;
        block->tableRefreshed = 0;
    } else {
        block->viewingOwnLeague = 1;
        block->redrawAll = 1;
        core::informationScreenServices().updateCompetitionTableScreen();
    }
    if (!core::isKeyPressed(kKeySelect)) {
        return;
    }
    block->tableFirstRow = 0;
    ++block->resultsPage;
    // A national cup round of step 2 or less has only the results page. The continental cup finds
    // the user's group before page 1.
    if ((block->competitionType == kNationalCup && block->playedStep <= 2) || block->resultsPage >= 2) {
        block->resultsPage = 0;
        setMenuState(kAdvanceState);
    } else if (block->competitionType == kContinentalCup) {
        block->userGroup = findUserGroup();
    }
}

// The eight skills of a rebuilt youth: each drops by 20 + r (r a signed draw of -5..5) and stays
// within 10..99.
jint youthSkill(const jint skill) {
    // irem keeps the sign of nextInt, so r lies in -5..5. For example, skill 50 and r = -3 give 50
    // - 17 = 33, while skill 25 and r = 2 give 3, raised to 10.
    const jint r = runtime::irem(s()->gameRandom->nextInt(), 6);
    const jint value = skill - (20 + r);
    return value < 10 ? 10 : (value > 99 ? 99 : value);
}

// Byte 14 of a rebuilt youth: an available status |a| (0..4) and a grade b + 6 (2..10).
jint youthStatusByte() {
    // For example, a = -3 and b = 2 give 3 * 16 + 8 = 56, that is status 3 and grade 8.
    const jint a = runtime::irem(s()->gameRandom->nextInt(), 5);
    const jint b = runtime::irem(s()->gameRandom->nextInt(), 5);
    return (a < 0 ? -a : a) * 16 + (b + 6);
}

// The market value is stored as a 32-bit big-endian int; the wage is a third of getPlayerValue(p,
// 1), stored as a big-endian short.
void storeValueAndWage(const jint p) {
    GameStatics* const block = s();
    const jint value = club::getPlayerValue(p, 0);
    const jint wage = club::getPlayerValue(p, 1) / 3;
    club::writeInt32BE(block->playerRecords, p * kPlayerBytes + club::player::kMarketValue, value);
    putPlayerByte(p, club::player::kWage, wage >> 8);
    putPlayerByte(p, club::player::kWage + 1, wage);
}

// A record of the database's own players becomes a youth of 17.
void rebuildBasePlayer(const jint p) {
    GameStatics* const block = s();
    ++block->youthCount;
    // The birth byte is seasonYear - 2008. The skills and status are drawn and the position flags
    // are cleared.
    putPlayerByte(p, kBirthYearByte, block->seasonYear - 2008);
    for (jint k = 0; k < 8; ++k) {
        const jint at = club::player::kSkills + k;
        putPlayerByte(p, at, youthSkill(playerByte(p, at) & club::player::kSkillMask));
    }
    putPlayerByte(p, kPositionFlagsByte, 0);
    putPlayerByte(p, kPositionFlagsByte + 1, 0);
    putPlayerByte(p, kStatusByte, youthStatusByte());
    storeValueAndWage(p);
}

// A generated player's record is written anew, in record order, as a youth of 16 without a
// club; his skills come from his information record.
void rebuildGeneratedPlayer(const jint p) {
    GameStatics* const block = s();
    ByteArray* const info = block->playerInfoRecords;
    jint skills[8] = {};
    for (jint k = 0; k < 8; ++k) {
        const jint at = p * club::kPlayerInfoBytes + club::kPlayerSkills + k;
        const jint skill = info != nullptr && info->inBounds(at) ? (*info)[at] & club::player::kSkillMask : 0;
        skills[k] = youthSkill(skill);
    }
    const jint status = youthStatusByte();
    const jint wordAt = p * club::kPlayerInfoBytes + club::kPlayerBirthWord;
    const jint word =
        info != nullptr && core::holds(info, wordAt, 2) ? core::readShortBE(info, wordAt) & 0xFFFF : 0;
    // The birth code that makes him 16 now, as the age of a generated player reads it.
    const jint birthCode = block->seasonYear - kFirstSeason + (word >> club::kBirthYearShift) - 16;
    // The shared write buffer is pointed at this player's record and restored afterwards, so a
    // write in progress elsewhere keeps its place.
    ByteArray* const previousBuffer = block->writeBuffer;
    const jint previousPosition = block->writePos;
    block->writeBuffer = block->playerRecords;
    block->writePos = p * kPlayerBytes;
    core::writeShortBE(-1); // no contract
    core::writeShortBE(0);  // the wage, below
    for (const jint skill : skills) {
        core::queueByte(skill);
    }
    core::writeShortBE(0); // position flags
    core::queueByte(status);
    core::queueByte(99); // fitness
    core::queueByte(birthCode);
    core::writeShortBE(kEmptySlot); // no club
    // Every byte from the season statistics up to the market value is zeroed; storeValueAndWage
    // then writes the value and the wage.
    for (jint at = club::player::kSeasonStats; at < club::player::kMarketValue; ++at) {
        core::queueByte(0);
    }
    block->writeBuffer = previousBuffer;
    block->writePos = previousPosition;
    storeValueAndWage(p);
}

// Carries out one day task for the default DayWork by calling the routine each task names;
// argument is read only by the tasks that take one.
void runDayTask(const DayTask task, const jint argument) {
    GameStatics* const block = s();
    switch (task) {
    case DayTask::developComputerPlayers:
        developComputerPlayers(argument);
        break;
    case DayTask::trainSquad:
        club::trainSquad(argument);
        break;
    case DayTask::updateDailyCondition:
        club::updateDailyCondition();
        break;
    case DayTask::autoSave:
        resources::autoSave();
        break;
    case DayTask::updateDivisionStandings:
        // The standings of the season's end (argument 1) are brought up the same way; only then
        // is the partner division's promotion and relegation news posted, once a season.
        season::playOtherCompetitions(argument != 0 && block->silentDay == 0 ? 1 : 0);
        break;
    case DayTask::buildDivisionTable:
        core::seasonScreenServices().loadLeagueData(argument, 1, 0);
        break;
    case DayTask::rankTeamsByRating:
        rankTeamsByRating();
        break;
    case DayTask::advanceMatchDay:
        club::advanceMatchDay();
        break;
    case DayTask::processTransfers:
        club::processTransfers();
        break;
    case DayTask::processScouting:
        club::processScouting();
        break;
    case DayTask::buildMonthFixtures:
        season::buildDaySchedule(argument, block->userLeague, 0, 0);
        break;
    case DayTask::findNextOpponent:
        season::findNextUserOpponent();
        break;
    case DayTask::findUserFixture:
        season::processCalendarEvent(block->matchDayIndex, 0, block->monthIndex, season::kAnyEvent);
        break;
    case DayTask::processPendingMessages:
        club::processPendingMessages();
        break;
    case DayTask::findNextMatchDay:
        season::findNextUserEvent();
        break;
    case DayTask::rateUserSeason:
        core::informationScreenServices().setSeasonVerdict();
        break;
    case DayTask::applyBoardVerdict:
        club::applyBoardVerdict();
        break;
    case DayTask::postContractNotice:
        club::postContractNotice(1);
        break;
    case DayTask::postRetirementNotice:
        club::postRetirementNotice(argument);
        break;
    case DayTask::processContractExpiries:
        club::processContractExpiries();
        break;
    case DayTask::retirePlayer:
        club::retirePlayer(argument);
        break;
    case DayTask::dealGeneratedPlayers:
        core::informationScreenServices().dealGeneratedPlayers(argument);
        break;
    case DayTask::closeFixture:
        core::informationScreenServices().recordMatchResult();
        break;
    case DayTask::simulateDayMatches:
        core::informationScreenServices().playOtherFixtures(1);
        break;
    }
}

class SeasonRoutines final : public DayWork {
public:
    void run(DayTask task, jint argument) override;
};

} // namespace

// One frame of family 128: the common base when needed, then the state's own screen.
void updateMenu128() {
    GameStatics* const block = s();
    const jint state = block->menuState;
    const bool ownFrame = state == kFrontEndRoutineState || state == kMessageState || state == kHomeState ||
                          state == kAdvanceState || state == kResultsState || state == kQuietState;
    // States that do not paint their own frame get the common base on a redraw, with the first
    // argument -1 only for player details.
    if (!ownFrame && block->redrawAll != 0) {
        core::managementServices().paintScreenBase(state == kPlayerDetailsState ? -1 : 0, 0);
    }
    switch (state) {
    case kMessageState:
        // The back key leaves the inbox only while no popup is open; it then refreshes the pending
        // message and turns to the home screen.
        if (core::isKeyPressed(kKeyBack) && info::inboxPopupOpen() == 0) {
            findPendingInboxMessage();
            startTransition(kToHome);
            setMenuState(kHomeState);
        } else {
            // The reader's own keys, its family's: back, and no left key (fire answers a
            // message). A label the screen before left would name a key that does nothing here;
            // cleared rather than emptied, the next screen finds its own default.
            block->softKeyLeftLabel = nullptr;
            block->softKeyRightLabel = nullptr;
            core::informationScreenServices().updateInboxScreen(0);
        }
        break;
    case kHomeState:
        updateHomeScreen();
        break;
    case kAdvanceState:
        updateAdvanceScreen();
        break;
    case kResultsState:
        updateResultsScreen();
        break;
    case kPlayerDetailsState:
        paintPlayerDetails();
        break;
    default:
        // The front end's routine (132) belongs to a family built elsewhere; until then this
        // state shows only the common parts.
        break;
    }
}

// The step is the screen counter before it is incremented. For example, counter 5 performs
// nothing, counter 6 runs step 6, and counter 36 ends the day.
void advanceDayStep() {
    GameStatics* const block = s();
    const jint step = block->screenCounter;
    block->screenCounter = step + 1;
    if (step != kEndOfDayStep && (step > kLastWorkingStep || step % 2 != 0 || step < 0)) {
        return;
    }
    const bool silent = block->silentDay != 0;
    const bool firstDay = block->monthIndex == 0 && block->matchDayIndex == 0;
    switch (step) {
    case 0:
        if (!silent) {
            run(DayTask::developComputerPlayers, block->matchDayIndex);
        }
        // Training is skipped when settingsFlagA is set, on a silent day and on the season's first
        // day.
        if (block->settingsFlagA == 0 && !silent && !firstDay) {
            run(DayTask::trainSquad, block->matchDayIndex);
        }
        block->dayNoteFlag = 0;
        break;
    case 2:
        if (!silent) {
            updateSquadStatus();
        }
        break;
    case 4:
        postAfterMatchMessages();
        break;
    case 6:
        runSeasonCalendarStep();
        break;
    case 8:
        if (!silent && !firstDay) {
            run(DayTask::updateDailyCondition);
        }
        if (block->dayStarted != 0) {
            run(DayTask::autoSave);
            // The division standings are brought up only in months 1..10 of a started day whose
            // fixtures are built.
            if (block->fixturesReady != 0 && block->monthIndex >= 1 && block->monthIndex <= 10) {
                run(DayTask::updateDivisionStandings, 0);
                run(DayTask::buildDivisionTable, block->userLeague);
                run(DayTask::rankTeamsByRating);
            }
        }
        break;
    case 10:
        if (block->dayStarted != 0 && block->fixturesReady != 0) {
            run(DayTask::advanceMatchDay);
            markSquadEvent();
        }
        // From here the calendar holds the day being played, and a save resumes on the next.
        block->dayFixtureReady = 0;
        break;
    case 12:
        if (block->dayStarted != 0 && block->fixturesReady != 0) {
            const jint month = block->monthIndex;
            // Transfers run in months 0, 1 and 6. Scouting runs on every started day except the
            // fourth day of month 11, when the season's end is handled.
            if (month == 0 || month == 1 || month == 6) {
                run(DayTask::processTransfers);
            }
            if (!(month == 11 && block->matchDayIndex == 3)) {
                run(DayTask::processScouting);
            }
        }
        break;
    case 14:
        // The month's fixtures are built once, until something clears fixturesReady.
        if (block->fixturesReady == 0) {
            block->fixturesReady = 1;
            run(DayTask::buildMonthFixtures, block->monthIndex);
        }
        break;
    case 18:
        lookUpTodaysFixture();
        break;
    case 20:
        if (!silent) {
            run(DayTask::processPendingMessages);
        }
        runMonthlyRecall();
        break;
    case 22:
        if (!silent) {
            // The four daily counters are zeroed on each day that is not silent.
            if (block->dailyCounters == nullptr) {
                block->dailyCounters = runtime::newIntArray(4);
            }
            for (jint k = 0; k < 4; ++k) {
                (*block->dailyCounters)[k] = 0;
            }
            block->dailyCounterFlag = 0;
        }
        break;
    case kEndOfDayStep:
        endTheDay();
        break;
    default:
        break;
    }
}

// Resets the match day under auto advance or in the first two national cup steps, and marks the
// day's calendar entry done. It then closes the day without a played match and moves to the
// advance state.
void finishDay() {
    GameStatics* const block = s();
    if (block->autoAdvance != 0 || (block->competitionType == kNationalCup && block->competitionStep < 3)) {
        resetMatchDay();
    }
    runtime::ShortArray* const marks = block->calendarMarks;
    const jint mark = (block->matchDayIndex + block->monthIndex * kMonthDays) * kCalendarMarkStride;
    if (marks != nullptr && marks->inBounds(mark)) {
        (*marks)[mark] = kDayDone;
    } else {
        runtime::log("finishDay: no calendar mark for month %d, day %d", block->monthIndex,
                     block->matchDayIndex);
    }
    block->dayStarted = 1;
    closeMatchDay(0);
    setMenuState(kAdvanceState);
    const jint competition = block->competitionType;
    // Only competitions 1..3 mark themselves active and keep a copy of the team sheet; the
    // formation is cleared after it is saved.
    if (competition != 0 && competition != 4 && competition != 5) {
        ByteArray* const active = block->competitionActive;
        if (active != nullptr && active->inBounds(competition - 1)) {
            (*active)[competition - 1] = 1;
        }
        if (block->currentTeamSheet == nullptr) {
            block->currentTeamSheet = runtime::newShortArray(5);
        }
        if (block->savedTeamSheet == nullptr) {
            block->savedTeamSheet = runtime::newShortArray(5);
        }
        for (jint k = 0; k < 5; ++k) {
            (*block->savedTeamSheet)[k] = (*block->currentTeamSheet)[k];
        }
        block->previousMatchFormation = block->matchFormation;
        block->matchFormation = 0;
    }
}

// Books the day once: its results, the user's fixture, and the other matches unless the day is
// silent.
void closeMatchDay(const jboolean played) {
    GameStatics* const block = s();
    // A day already closed (the home screen can continue one a second time) is not played again:
    // its results are booked once. The day's calendar mark cannot tell, as the booking writes the
    // user's match over it.
    if (block->dayClosed != 0) {
        return;
    }
    block->dayClosed = 1;
    const bool silent = block->silentDay != 0;
    // A day without the user's event and not played only simulates the other matches.
    if (played == 0 && block->userEventNow == 0) {
        if (!silent) {
            run(DayTask::simulateDayMatches);
        }
        return;
    }
    // The rest of the user's round is played too, however his match was played: a league day's
    // before the user's match is booked, so that the position booked is the table's after the
    // whole round; a cup's after, as its ties and pairings carry the user's by the result just
    // booked. A match left unshown is booked only where the user has a place in the table.
    if (played == 0) {
        block->matchShown = 0;
    }
    // The booking reads the day's event (scheduleType: the user's streaks, the statistics, the final's
    // history); a match played through is booked after the day's end looked up the next event.
    const jint nextEvent = block->scheduleType;
    block->scheduleType = block->competitionType;
    const bool leagueDay = block->competitionType == kLeague;
    if (leagueDay && !silent) {
        run(DayTask::simulateDayMatches);
    }
    if (played != 0 || block->userTablePosition != kNone) {
        block->resultClosing = 1;
        block->resultTeamA = kNone;
        block->resultTeamB = kNone;
        run(DayTask::closeFixture);
        block->resultClosing = 0;
    }
    if (!leagueDay && !silent) {
        run(DayTask::simulateDayMatches);
    }
    block->scheduleType = nextEvent;
}

// Records the competition's shown stage and its last round (-1 while competitionStep is 0) for
// competitions 1..3, clears its active flag, and resets the table view.
void resetMatchDay() {
    GameStatics* const block = s();
    block->dayStarted = 0;
    block->selectedRow = 0;
    block->tableFirstRow = 0;
    const jint c = block->competitionType;
    if (c >= kLeague && c <= kContinentalCup) {
        if (ByteArray* const results = block->competitionLastResult;
            results != nullptr && results->length >= c) {
            (*results)[c - 1] = static_cast<jbyte>(block->shownStage);
        }
        if (ByteArray* const rounds = block->competitionLastRound; rounds != nullptr && rounds->length >= c) {
            (*rounds)[c - 1] = static_cast<jbyte>(block->competitionStep != 0 ? block->playedStep : -1);
        }
        if (ByteArray* const active = block->competitionActive; active != nullptr && active->length >= c) {
            (*active)[c - 1] = 0;
        }
    }
    block->menuSelection = 0;
}

// Months 5..7 give snow when d is at least 86; every other month in 0..11 gives clear. A clear day
// with d of 33 or less turns to rain. For example, month 6 with d = 20 gives rain; a month outside
// 0..11 keeps the previous weather before the rain test.
void chooseMatchWeather() {
    GameStatics* const block = s();
    const jint d = core::randomRange(0, 100);
    const jint month = block->monthIndex;
    if (month >= 5 && month <= 7) {
        block->matchWeather = d >= 86 ? core::kSnowDay : core::kClearDay;
    } else if (month >= 0 && month < kMonths) {
        block->matchWeather = core::kClearDay;
    }
    if (block->matchWeather == core::kClearDay && d <= 33) {
        block->matchWeather = core::kRainDay;
        block->weatherStrength = core::randomRange(0, 5);
    }
    // Never met: no weather 2 is drawn above. Kept as the rule has it.
    if (block->seasonYear == kFirstSeason && (month == 0 || month == 1) && block->matchWeather == 2) {
        block->matchWeather = core::kClearDay;
    }
    // Both counters start from the same draw between 200 and 400.
    const jint v = core::randomRange(200, 400);
    block->weatherCounter = v;
    block->weatherCounterStart = v;
}

// Moves each available player's status nibble m (0..4) one step by a draw r in 0..9: down when r
// is above high and m is at least 1, otherwise up when r is above low and m is at most 3. For
// example, with low 3 and high 6, r = 8 takes m from 2 to 1, and r = 5 takes it from 2 to 3.
void updateSquadStatus() {
    GameStatics* const block = s();
    jint low = 3;
    jint high = 6;
    for (jint slot = 0; slot < kSquadSlots; ++slot) {
        const jint player = userSquadPlayer(slot);
        if (player < 0) {
            continue;
        }
        const jint r = runtime::irem(block->gameRandom->nextInt(), 10);
        const jint status = playerByte(player, kStatusByte);
        const jint m = status >> 4;
        // These thresholds are not reset per player: once a status 4 or 0 is met, the squad
        // players after it use the new bounds.
        if (m == 4) {
            low = 2;
            high = 5;
        } else if (m == 0) {
            low = 2;
            high = 6;
        }
        if (m > 4) {
            continue;
        }
        if (r > high && m >= 1) {
            putPlayerByte(player, kStatusByte, status - kStatusStep);
        } else if (r > low && m <= 3) {
            putPlayerByte(player, kStatusByte, status + kStatusStep);
        }
    }
}

// Saves the shared table and fills it with the competition's clubs. It finds the user there,
// builds the leaderboards (kind - 1) and flags each award led from the user's position. Then it
// restores the table and finds the user again.
void settleCompetition(const jint kind) {
    GameStatics* const block = s();
    runtime::IntArray* const awards = userAwards();
    for (jint i = 0; i < kAwards; ++i) {
        (*awards)[i] = 0;
    }
    runtime::ShortArray* const table = leagueTable();
    if (block->leagueTableSaved == nullptr) {
        block->leagueTableSaved = runtime::newShortArray(kTableEntries);
    }
    for (jint k = 0; k < kTableEntries && k < table->length; ++k) {
        (*block->leagueTableSaved)[k] = (*table)[k];
    }
    for (jint k = 0; k < table->length; ++k) {
        (*table)[k] = static_cast<jshort>(kEmptySlot);
    }
    const jint division = block->userLeague;
    if (kind == kLeague) {
        season::copyLeagueTeams(table, division, 0);
    } else if (kind == kNationalCup) {
        core::copyLayoutRow(
            table, division < kSingleDivisionCountries ? division / 2 : division - kSingleDivisionOffset, 0);
    } else {
        core::copyLayoutRow(table, kContinentalRow, 0);
    }
    findUserInTable();
    season::buildLeaderboards(kind - 1);
    for (jint i = 0; i < kAwards; ++i) {
        jint value = 0;
        jint player = kNone;
        jint slot = kNone;
        if (awardLeader(i, value, player, slot) && block->userTablePosition != kNone &&
            slot == block->userTablePosition) {
            (*awards)[i] = 1;
        }
    }
    for (jint k = 0; k < kTableEntries && k < table->length; ++k) {
        (*table)[k] = (*block->leagueTableSaved)[k];
    }
    findUserInTable();
}

// Runs only on a month's first day and writes history slot month * 8.
void recordMonthlyFinances() {
    GameStatics* const block = s();
    if (block->matchDayIndex != 0) {
        return;
    }
    const jint slot = block->matchDayIndex + block->monthIndex * kMonthDays;
    runtime::IntArray* const balance = block->userBalance;
    runtime::IntArray* const fundsSummary = block->userFundsSummary;
    runtime::IntArray* const projection = block->userProjection;
    if (balance == nullptr || fundsSummary == nullptr || projection == nullptr || !balance->inBounds(slot) ||
        !fundsSummary->inBounds(slot) || !projection->inBounds(slot)) {
        runtime::log("recordMonthlyFinances: no history entry %d", slot);
        return;
    }
    const jint budgetLeft = club::getTeamField60(block->userTeam) - block->userWageTotal;
    const jint funds = club::getTeamFunds(block->userTeam);
    (*balance)[slot] = budgetLeft;
    (*fundsSummary)[slot] = funds / 10;
    (*projection)[slot] =
        (budgetLeft * kMonths - block->projectionCosts + block->projectionIncome + funds) / 10;
}

jboolean hasUnansweredMatchMessage() {
    GameStatics* const block = s();
    ByteArray* const offsets = block->inboxListOffsets;
    if (offsets == nullptr || block->inboxListCount <= 0) {
        return 0;
    }
    for (jint i = 0; i < block->inboxListCount && i < offsets->length; ++i) {
        ByteArray* const message = season::messageAt((*offsets)[i] & 0xFF);
        if (message == nullptr || message->length < club::message::kBytes) {
            continue;
        }
        // A match message counts when its type byte is 4, byte 20 reads 255 unsigned, byte 16 is 0
        // and its team short at 23 is the user's club.
        if ((*message)[0] == 4 && ((*message)[20] & 0xFF) >= 255 && (*message)[16] == 0 &&
            (core::readShortBE(message, 23) & 0xFFFF) == block->userTeam) {
            return 1;
        }
    }
    return 0;
}

// For example, user table position 13 gives group 3. A position of -1 or beyond 31 gives 0.
jint findUserGroup() {
    GameStatics* const block = s();
    // Group g holds the entries 4g .. 4g + 3 of the competition's table.
    for (jint g = 0; g < kGroups; ++g) {
        for (jint k = 0; k < kGroupSize; ++k) {
            if (k + kGroupSize * g == block->userTablePosition) {
                return g;
            }
        }
    }
    return 0;
}

// Each record marked 0xFE is rebuilt: a database player below playerCount - 40 becomes a youth of
// 17, a generated one a youth of 16. The youth count is then counted again over all players.
void rebuildPlayersForNewSeason() {
    GameStatics* const block = s();
    block->youthCount = 0;
    const jint base = block->playerCount - kGeneratedPlayers;
    for (jint p = 0; p < block->playerCount; ++p) {
        if (playerByte(p, kBirthYearByte) != kRetiredMark) {
            continue;
        }
        if (p < base) {
            rebuildBasePlayer(p);
        } else {
            rebuildGeneratedPlayer(p);
        }
    }
    block->youthCount = 0;
    for (jint p = 0; p < block->playerCount; ++p) {
        // A youth counts when he is 17 or younger and his first field reads -1, which
        // rebuildGeneratedPlayer writes as no contract.
        if (club::getPlayerAge(p) <= kYoungAge && club::getPlayerField0(p) == -1) {
            ++block->youthCount;
        }
    }
}

// The first position group the mask holds, checked in the order 0, 1, 2..5, 6, 7, 10, then 8, 9,
// 11 or 12, then 13, decides; each needs its three flag bits. For example, mask 1 << 1 needs flag
// bits 5, 2 and 8. A mask with none of bits 0..13 gives 0.
jboolean isPlayerEligibleForSlot(const jint flags, const jint mask) {
    const auto bit = [flags](const jint n) { return (flags >> n & 1) != 0; };
    const auto has = [mask](const jint n) { return (mask >> n & 1) != 0; };
    if (has(0)) {
        return bit(7) && bit(6) && bit(1) ? 1 : 0;
    }
    if (has(1)) {
        return bit(5) && bit(2) && bit(8) ? 1 : 0;
    }
    if (has(2) || has(3) || has(4) || has(5)) {
        return bit(5) && bit(4) && bit(1) ? 1 : 0;
    }
    if (has(6)) {
        return bit(6) && bit(8) && bit(5) ? 1 : 0;
    }
    if (has(7)) {
        return bit(8) && bit(6) && bit(3) ? 1 : 0;
    }
    if (has(10)) {
        return bit(0) && bit(3) && bit(4) ? 1 : 0;
    }
    if (has(8) || has(9) || has(11) || has(12)) {
        return bit(4) && bit(3) && bit(1) ? 1 : 0;
    }
    if (has(13)) {
        return bit(0) && (bit(1) || bit(2)) && bit(4) ? 1 : 0;
    }
    return 0;
}

// The season routines behind the day's tasks.
void SeasonRoutines::run(const DayTask task, const jint argument) {
    runDayTask(task, argument);
}

// The DayWork held by the service slot whose default type is SeasonRoutines; installDayWork
// replaces it through the same slot.
DayWork& dayWork() {
    return runtime::serviceSlot<DayWork, SeasonRoutines>().get();
}

DayWork* installDayWork(DayWork* const work) {
    return runtime::serviceSlot<DayWork, SeasonRoutines>().install(work);
}

const char* dayTaskName(const DayTask task) {
    // The names follow the order of DayTask, so the task's numeric value indexes them; any value
    // past the end reads as "unknown".
    static constexpr const char* kNames[] = {
        "developComputerPlayers",
        "trainSquad",
        "updateDailyCondition",
        "autoSave",
        "updateDivisionStandings",
        "buildDivisionTable",
        "rankTeamsByRating",
        "advanceMatchDay",
        "processTransfers",
        "processScouting",
        "buildMonthFixtures",
        "findNextOpponent",
        "findUserFixture",
        "processPendingMessages",
        "findNextMatchDay",
        "rateUserSeason",
        "applyBoardVerdict",
        "postContractNotice",
        "postRetirementNotice",
        "processContractExpiries",
        "retirePlayer",
        "dealGeneratedPlayers",
        "closeFixture",
        "simulateDayMatches",
    };
    const auto index = static_cast<std::size_t>(task);
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

} // namespace game::menus
