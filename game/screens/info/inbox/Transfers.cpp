// Transfers between clubs, the willingness to move and the dealing of generated players (see
// Transfers.h).
#include "game/screens/info/inbox/Transfers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/club/SquadLists.h"
#include "game/core/ChanceRules.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/match/team/MatchSide.h"
#include "game/screens/info/career/TeamSide.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/LibraryExceptions.h"
#include "runtime/Log.h"
#include "runtime/Random.h"
#include "runtime/StreamsPrint.h"
#include "runtime/String.h"

namespace game::info {

using club::kPlayerRecordBytes;
using club::kTeamRecordBytes;
using core::holds;
using core::readShortBE;
using runtime::ByteArray;

namespace {

constexpr jint kNoClub = club::kNoId;
constexpr jint kLoanBit = club::kFlaggedSlotBit;
constexpr jint kShortMask = 0xFFFF;
constexpr jint kByteMask = 0xFF;
constexpr jint kSlots = club::kSquadSlots;
constexpr jint kStarters = 11;

// The squad limits: a seller keeps at least 17 players, a buyer holds at most 28.
constexpr jint kSellerMinimum = 17;
constexpr jint kBuyerMaximum = 28;
// A computer club pays a year of wages for a player without a club.
constexpr jint kFreePlayerWageMonths = 12;
// The most a computer club's funds field holds (32767 tens).
constexpr jint kMostFunds = 32767 * club::team::kFundsUnit;

// Byte 31: bit 2 not transferable; the high nibble the transfer state.
constexpr jint kNotTransferableBit = 4;
constexpr jint kLowNibble = 15;
constexpr jint kStateLoan = 0x80;
constexpr jint kStateBought = 0x40;
constexpr jint kStateUserSold = 0xC0;
constexpr jint kStateUserBought = 0x40;
// Byte 4 bit 7: the bid marker a move clears.
constexpr jint kBidMarker = club::player::kBidMark;

// The contract end: the year from 2000 in the bits above 9 (seven of them), month and day below;
// 30 June for a player who never had one.
constexpr jint kYearShift = 9;
constexpr jint kYearOffset = 48;
constexpr jint kYearMask = 127;
constexpr jint kMonthDayMask = 0x1FF;
constexpr jint kThirtiethOfJune = 6 << 5 | 30;

// The transfer history: a count byte and 50 entries of four 16-bit fields, the fee in tens.
constexpr jint kHistoryEntries = 50;

// Inbox messages about the player that a move makes obsolete.
constexpr jint kFirstObsoleteType = 4;
constexpr jint kLastObsoleteType = 6;

// The user's club plan: members of 16 bytes from 108 (id, zeros, position group in byte 15), and
// three bytes a squad slot from 18 that a new arrival's slot sets to 11.
constexpr jint kMemberCount = 30;
constexpr jint kMemberGroupByte = 15;
constexpr jint kSlotBytes = 3;
constexpr jint kNewArrivalSetting = 11;

// transferInterest's terms.
constexpr jint kOldestAtContractEnd = 36;
constexpr jint kVeteranAge = 30;
constexpr jint kPrimeAge = 22;
constexpr jint kPrimeTerm = 5;
constexpr jint kStrengthLimit = 5;
constexpr jint kLeagueStep = 15;
constexpr jint kWithClubBase = 20;
constexpr jint kFreePlayerBase = 40;
constexpr jint kCountryBonus = 5;
constexpr jint kUserBonusFactor = 2;

// dealGeneratedPlayers: squads are filled from 21; generated players are under 18.
constexpr jint kDealStartSize = 21;
constexpr jint kGeneratedAgeLimit = 18;
constexpr jint kDealLogStart = 150;
constexpr jint kDealLogSizes = 151;
constexpr jint kDealLogDealt = 152;
constexpr jint kDealLogDone = 153;

GameStatics* s() {
    return statics();
}

jint userTeam() {
    return s()->userTeam;
}

bool isClub(const jint team) {
    return !club::isNoClub(team);
}

// The offset of the team's record, or -1 (logged) when the table lacks it.
jint teamAt(const jint team, const char* const caller) {
    const jint at = team * kTeamRecordBytes;
    if (team < 0 || !holds(s()->teamRecords, at, kTeamRecordBytes)) {
        runtime::log("%s: no team record %d", caller, team);
        return -1;
    }
    return at;
}

jint playerAt(const jint player) {
    const jint at = player * kPlayerRecordBytes;
    return player >= 0 && holds(s()->playerRecords, at, kPlayerRecordBytes) ? at : -1;
}

jint slotValue(const jint teamOffset, const jint slot) {
    return readShortBE(s()->teamRecords, teamOffset + 2 * slot) & kShortMask;
}

void setSlot(const jint teamOffset, const jint slot, const jint value) {
    ByteArray* const teams = s()->teamRecords;
    (*teams)[teamOffset + 2 * slot] = runtime::i2b(value >> 8);
    (*teams)[teamOffset + 2 * slot + 1] = runtime::i2b(value);
}

void putPlayerShort(const jint at, const jint field, const jint value) {
    ByteArray* const records = s()->playerRecords;
    (*records)[at + field] = runtime::i2b(value >> 8);
    (*records)[at + field + 1] = runtime::i2b(value);
}

jint firstSlotHolding(const jint teamOffset, const jint value) {
    for (jint slot = 0; slot < kSlots; ++slot) {
        if (slotValue(teamOffset, slot) == value) {
            return slot;
        }
    }
    return -1;
}

// The slot of a loaned-out player (his id with the loan bit), else -1.
jint loanedOutSlot(const jint teamOffset, const jint player) {
    for (jint slot = 0; slot < kSlots; ++slot) {
        const jint value = slotValue(teamOffset, slot);
        if (value != kNoClub && (value & ~kLoanBit) == player) {
            return slot;
        }
    }
    return -1;
}

// The bench player (slots 11-29, not away on loan) who takes a sold starter's place: the first
// whose position mask shares a bit with the starter's, else the first one; -1 without a bench.
jint pickSubstitute(const jint teamOffset, const jint soldPlayer) {
    const jint mask = club::readRecord28Int(soldPlayer);
    jint first = -1;
    for (jint slot = kStarters; slot < kSlots; ++slot) {
        const jint value = slotValue(teamOffset, slot);
        if (value == kNoClub || (value & kLoanBit) != 0) {
            continue;
        }
        if ((club::readRecord28Int(value) & mask) != 0) {
            return slot;
        }
        first = first < 0 ? slot : first;
    }
    return first;
}

// The three club-plan bytes of squad slot `slot`.
jint slotSettingAt(const jint slot) {
    return club::clubPlan::kSlotSettings + kSlotBytes * slot;
}

bool planHolds(const jint at, const jint count) {
    return holds(s()->selectionTable, at, count);
}

void copySlotSettings(const jint from, const jint to) {
    if (!planHolds(slotSettingAt(from), kSlotBytes) || !planHolds(slotSettingAt(to), kSlotBytes)) {
        return;
    }
    ByteArray* const plan = s()->selectionTable;
    for (jint k = 0; k < kSlotBytes; ++k) {
        (*plan)[slotSettingAt(to) + k] = (*plan)[slotSettingAt(from) + k];
    }
}

void markNewArrival(const jint slot) {
    if (!planHolds(slotSettingAt(slot), kSlotBytes)) {
        return;
    }
    ByteArray* const plan = s()->selectionTable;
    for (jint k = 0; k < kSlotBytes; ++k) {
        (*plan)[slotSettingAt(slot) + k] = kNewArrivalSetting;
    }
}

jint memberAt(const jint k) {
    return club::clubPlan::kMembers + club::clubPlan::kMemberBytes * k;
}

// Member entry k := the id (65535 frees it) and zeros.
void writeMember(const jint k, const jint id) {
    ByteArray* const plan = s()->selectionTable;
    const jint at = memberAt(k);
    (*plan)[at] = runtime::i2b(id >> 8);
    (*plan)[at + 1] = runtime::i2b(id);
    for (jint b = 2; b < club::clubPlan::kMemberBytes; ++b) {
        (*plan)[at + b] = 0;
    }
}

jint findMember(const jint id) {
    for (jint k = 0; k < kMemberCount; ++k) {
        if (planHolds(memberAt(k), club::clubPlan::kMemberBytes) &&
            (readShortBE(s()->selectionTable, memberAt(k)) & kShortMask) == id) {
            return k;
        }
    }
    return -1;
}

void leaveUserPlan(const jint player) {
    const jint k = findMember(player);
    if (k >= 0) {
        writeMember(k, kNoClub);
    }
}

void joinUserPlan(const jint player) {
    const jint k = findMember(kNoClub);
    if (k < 0) {
        runtime::log("transferPlayer: the club plan has no free entry for player %d", player);
        return;
    }
    writeMember(k, player);
    (*s()->selectionTable)[memberAt(k) + kMemberGroupByte] =
        runtime::i2b(core::positionCategory(club::readRecord28Int(player)));
}

// From the newest message back, the first offer message (types 4-6) about the player goes.
void deleteNewestOfferMessage(const jint player) {
    for (jint i = season::ringMessageCount() - 1; i >= 0; --i) {
        const ByteArray* const record = season::messageAt(i);
        if (!holds(record, 0, club::message::kBytes)) {
            continue;
        }
        const jint type = (*record)[club::message::kType] & kByteMask;
        if (type >= kFirstObsoleteType && type <= kLastObsoleteType &&
            (readShortBE(record, club::message::kPlayer) & kShortMask) == player) {
            season::deleteMessage(i);
            return;
        }
    }
}

void addHistoryEntry(const jint player, const jint from, const jint to, const jint fee, const bool loan) {
    GameStatics* const block = s();
    ByteArray* const history = block->transferHistory;
    if (!holds(history, 0, club::transferRecord::kTableBytes)) {
        runtime::log("transferPlayer: no transfer history to write");
        return;
    }
    jint count = std::clamp((*history)[0] & kByteMask, 0, kHistoryEntries);
    if (count >= kHistoryEntries) {
        for (jint b = club::transferRecord::record(0); b < club::transferRecord::record(kHistoryEntries - 1);
             ++b) {
            (*history)[b] = (*history)[b + club::transferRecord::kBytes];
        }
        count = kHistoryEntries - 1;
    }
    const jint at = club::transferRecord::record(count);
    // The records page shows the fee field times ten.
    const jint tens = std::clamp(fee / club::team::kFundsUnit, -32768, 32767);
    const jint fields[] = {loan ? player | kLoanBit : player, from, to, tens};
    for (jint k = 0; k < 4; ++k) {
        (*history)[at + 2 * k] = runtime::i2b(fields[k] >> 8);
        (*history)[at + 2 * k + 1] = runtime::i2b(fields[k]);
    }
    (*history)[0] = runtime::i2b(count + 1);
    block->transferHistoryCount = count + 1;
}

void refreshSide(const jint team) {
    prepareTeamSide(team == userTeam() ? 0 : 1, team, 0);
}

// The league's name text index of leagueNameTexts: a country's two divisions share one.
jint leagueTextIndex(const jint league) {
    return league < 10 ? league / 2 : league - 5;
}

// One line of the dealing's log: the constant string and a line feed; a failing stream is ignored.
void logLine(const jint constant) {
    if (runtime::java_io_PrintStream* const out = s()->systemOut) {
        out->println(runtime::getConstantString(constant));
        runtime::catchException(runtime::kException);
    }
}

// A generated player (under 18, never under contract) from a random record on, wrapping; -1 when
// the whole table holds none.
jint findGeneratedPlayer() {
    GameStatics* const block = s();
    const jint count = block->playerCount;
    if (count <= 0) {
        return -1;
    }
    jint p = count > 1
                 ? static_cast<jint>(std::abs(static_cast<long long>(block->gameRandom->nextInt())) % count)
                 : 0;
    for (jint step = 0; step <= count; ++step) {
        const jint at = playerAt(p);
        if (at >= 0 &&
            (readShortBE(block->playerRecords, at + club::player::kContractEnd) & kShortMask) == kNoClub &&
            club::getPlayerAge(p) < kGeneratedAgeLimit) {
            return p;
        }
        p = p + 1 >= count ? 0 : p + 1;
    }
    return -1;
}

} // namespace

bool isFromClubCountry(const jint player, const jint club) {
    const runtime::IntArray* const texts = s()->leagueNameTexts;
    const jint index = leagueTextIndex(season::leagueOfTeam(club));
    if (texts == nullptr || !texts->inBounds(index)) {
        return false;
    }
    runtime::String* const nationality = club::nameOf(player, club::kNationalityName);
    return nationality->equals(core::getText((*texts)[index])) != 0;
}

jint transferPlayer(const jint player, const jint from, const jint to, const jint kind, jint fee,
                    const jint wage, const jint years) {
    GameStatics* const block = s();
    const jint at = playerAt(player);
    if (at < 0) {
        runtime::log("transferPlayer: no player record %d", player);
        return kNotInSellerSquad;
    }
    const bool seller = isClub(from);
    const bool buyer = isClub(to);
    const jint fromAt = seller ? teamAt(from, "transferPlayer") : -1;
    const jint toAt = buyer ? teamAt(to, "transferPlayer") : -1;
    if ((seller && fromAt < 0) || (buyer && toAt < 0)) {
        return kNotInSellerSquad;
    }
    if (!seller && buyer && to != userTeam()) {
        fee = kFreePlayerWageMonths * wage;
    }
    if (seller && from != userTeam() && fee > 0) {
        // A computer club's funds field stops at its top: the fee is capped at what the seller can
        // still take, so that the buyer never pays money that reaches no one.
        fee = std::min(fee, std::max(kMostFunds - club::getTeamFunds(from), 0));
    }
    // The buyer's slot is found before anything moves, so that a squad whose 28 places include
    // players away on loan cannot take the player out of one squad and into none.
    jint buyerSlot = -1;
    if (buyer) {
        buyerSlot = kind == kTransferLoanReturn ? loanedOutSlot(toAt, player) : -1;
        buyerSlot = buyerSlot < 0 ? firstSlotHolding(toAt, kNoClub) : buyerSlot;
    }
    if (kind != kTransferLoanReturn) {
        if (((*block->playerRecords)[at + club::player::kListing] & kNotTransferableBit) != 0) {
            return kNotTransferable;
        }
        if (seller && club::countSquad(from) - 1 < kSellerMinimum) {
            return kSellerSquadTooSmall;
        }
        if (buyer && (club::countSquad(to) >= kBuyerMaximum || buyerSlot < 0)) {
            return kBuyerSquadFull;
        }
        if (buyer && club::getTeamFunds(to) < fee) {
            return kBuyerFundsShort;
        }
        if (buyer && club::getTeamWageRoom(to) < wage) {
            return kBuyerWagesShort;
        }
    }
    const jint sellerSlot = seller ? firstSlotHolding(fromAt, player) : -1;
    if (seller && sellerSlot < 0) {
        return kNotInSellerSquad;
    }
    if (buyer && buyerSlot < 0) {
        runtime::log("transferPlayer: team %d has no slot for returning player %d", to, player);
        return kBuyerSquadFull;
    }

    if (seller) {
        if (kind == kTransferLoan) {
            setSlot(fromAt, sellerSlot, player | kLoanBit);
        } else if (from == userTeam() && sellerSlot < kStarters) {
            const jint substitute = pickSubstitute(fromAt, player);
            if (substitute >= 0) {
                setSlot(fromAt, sellerSlot, slotValue(fromAt, substitute));
                setSlot(fromAt, substitute, kNoClub);
                copySlotSettings(substitute, sellerSlot);
            } else {
                setSlot(fromAt, sellerSlot, kNoClub);
            }
        } else {
            setSlot(fromAt, sellerSlot, kNoClub);
        }
    }
    deleteNewestOfferMessage(player);
    if (from == userTeam()) {
        leaveUserPlan(player);
    }
    if (buyer && to == userTeam()) {
        joinUserPlan(player);
    }
    if (buyer) {
        setSlot(toAt, buyerSlot, player);
        if (to == userTeam() && kind != kTransferLoanReturn) {
            markNewArrival(buyerSlot);
        }
    }

    ByteArray* const records = block->playerRecords;
    const jint oldWage = readShortBE(records, at + club::player::kWage);
    putPlayerShort(at, club::player::kTeam, to);
    if (from == userTeam()) {
        block->userWageTotal -= oldWage;
    }
    if (buyer && to == userTeam()) {
        block->userWageTotal += wage;
    }
    putPlayerShort(at, club::player::kWage, wage);
    const jint oldContract = readShortBE(records, at + club::player::kContractEnd) & kShortMask;
    const jint monthDay = oldContract == kNoClub ? kThirtiethOfJune : oldContract & kMonthDayMask;
    const jint year = (block->seasonYear + years + kYearOffset) & kYearMask;
    putPlayerShort(at, club::player::kContractEnd, year << kYearShift | monthDay);
    const jint listing = (*records)[at + club::player::kListing] & kLowNibble;
    (*records)[at + club::player::kListing] =
        runtime::i2b(listing | (kind == kTransferLoan ? kStateLoan : kStateBought));

    if (seller && (fee != 0 || kind == kTransferLoan)) {
        addHistoryEntry(player, from, to, fee, kind == kTransferLoan);
    }
    if (seller) {
        setTeamFunds(from, club::getTeamFunds(from) + fee);
        refreshSide(from);
    }
    if (buyer) {
        setTeamFunds(to, club::getTeamFunds(to) - fee);
        refreshSide(to);
    }
    if (kind != kTransferLoanReturn) {
        const jint state = (*records)[at + club::player::kListing] & kLowNibble;
        if (from == userTeam()) {
            block->userFundsIn += fee;
            (*records)[at + club::player::kListing] = runtime::i2b(state | kStateUserSold);
        }
        if (buyer && to == userTeam()) {
            block->userFundsOut += fee;
            block->userFundsShown = club::getTeamFunds(to);
            (*records)[at + club::player::kListing] = runtime::i2b(state | kStateUserBought);
        }
    }
    (*records)[at + club::player::kSkills] =
        runtime::i2b((*records)[at + club::player::kSkills] & ~kBidMarker);
    if (kind != kTransferLoan && fee >= 1) {
        setPlayerLastFee(player, fee);
    }
    return kTransferDone;
}

jint movePlayerToClub(const jint player, const jint from, const jint to) {
    const jint at = playerAt(player);
    const jint fromAt = teamAt(from, "movePlayerToClub");
    const jint toAt = teamAt(to, "movePlayerToClub");
    if (at < 0 || fromAt < 0 || toAt < 0) {
        return kNotInSellerSquad;
    }
    const jint freeSlot = firstSlotHolding(toAt, kNoClub);
    if (club::countSquad(to) >= kBuyerMaximum || freeSlot < 0) {
        return 1;
    }
    if (club::getTeamField60(to) - s()->userWageTotal < club::getPlayerField2(player)) {
        return 2;
    }
    const jint slot = firstSlotHolding(fromAt, player);
    if (slot < 0) {
        return kNotInSellerSquad;
    }
    setSlot(fromAt, slot, kNoClub);
    setSlot(toAt, freeSlot, player);
    putPlayerShort(at, club::player::kTeam, to);
    prepareTeamSide(1, to, 0);
    club::listTeamSquad(to);
    return 0;
}

jint transferInterest(const jint player, const jint club, const jint currentClub, const jint years) {
    const jint age = club::getPlayerAge(player);
    if (age + years > kOldestAtContractEnd) {
        return 0;
    }
    jint ageTerm = kPrimeTerm - years;
    if (age >= kVeteranAge) {
        ageTerm = years;
    } else if (age >= kPrimeAge) {
        ageTerm = kPrimeTerm;
    }
    jint score = ageTerm + kFreePlayerBase;
    if (isClub(club::getPlayerField17(player)) && isClub(currentClub)) {
        const jint d = std::clamp(club::getTeamStrength(currentClub, 0) - club::getTeamStrength(club, 0),
                                  -kStrengthLimit, kStrengthLimit);
        score = (season::isOddLeagueTeam(club) - season::isOddLeagueTeam(currentClub)) * kLeagueStep + d +
                ageTerm + kWithClubBase;
    }
    if (isFromClubCountry(player, club)) {
        score += kCountryBonus;
    }
    if (club == userTeam()) {
        score += kUserBonusFactor * static_cast<runtime::jbyte>(s()->infoValueIndex);
    }
    return score;
}

void setTeamFunds(const jint team, const jint amount) {
    if (team == userTeam()) {
        return;
    }
    const jint at = teamAt(team, "setTeamFunds");
    if (at < 0) {
        return;
    }
    jint tens = amount / club::team::kFundsUnit;
    if (amount % club::team::kFundsUnit >= club::team::kFundsUnit / 2) {
        ++tens;
    }
    // Kept to the signed 16-bit field: a larger value would wrap to a debt.
    tens = std::clamp(tens, -32768, 32767);
    ByteArray* const teams = s()->teamRecords;
    (*teams)[at + club::team::kFunds] = runtime::i2b(tens >> 8);
    (*teams)[at + club::team::kFunds + 1] = runtime::i2b(tens);
}

void setPlayerLastFee(const jint player, const jint fee) {
    const jint at = playerAt(player);
    if (at < 0) {
        runtime::log("setPlayerLastFee: no player record %d", player);
        return;
    }
    club::writeInt32BE(s()->playerRecords, at + club::player::kMarketValue, fee);
}

void dealGeneratedPlayers() {
    GameStatics* const block = s();
    logLine(kDealLogStart);
    const jint clubs = std::max(0, block->teamCount);
    std::vector<jint> size(static_cast<std::size_t>(clubs), 0);
    std::vector<jint> given(static_cast<std::size_t>(clubs), 0);
    jint smallest = kDealStartSize;
    for (jint c = 0; c < clubs; ++c) {
        const jint at = teamAt(c, "dealGeneratedPlayers");
        for (jint slot = 0; at >= 0 && slot < kSlots; ++slot) {
            size[c] += slotValue(at, slot) != kNoClub ? 1 : 0;
        }
        smallest = std::min(smallest, size[c]);
    }
    logLine(kDealLogSizes);
    for (jint c = 0; clubs > 0 && block->youthCount > 0;) {
        if (size[c] == smallest) {
            ++given[c];
            ++size[c];
            --block->youthCount;
        }
        c = c + 1 >= clubs ? 0 : c + 1;
        smallest += c == 0 ? 1 : 0;
    }
    logLine(kDealLogDealt);
    for (jint c = 0; c < clubs; ++c) {
        for (jint k = 0; k < given[c]; ++k) {
            const jint p = findGeneratedPlayer();
            if (p < 0) {
                // Taking whoever the search stands on could move a contracted player of another
                // club as a free one and leave him in two squads.
                runtime::log("dealGeneratedPlayers: no generated player left; team %d gets %d fewer", c,
                             given[c] - k);
                break;
            }
            transferPlayer(p, kNoClub, c, kTransferFreeSigning, 0, club::getPlayerField2(p), 1);
        }
    }
    logLine(kDealLogDone);
    block->rebuildSide = 1;
    match::setUpMatchSide(0, block->userTeam);
    block->rebuildSide = 0;
}

} // namespace game::info
