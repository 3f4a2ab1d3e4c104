// Transfers between clubs on the sample data: the order of the checks (each failure changing
// nothing), sales, loans and their returns, free signings and releases, the user's club plan and
// side, the transfer history, the stored funds; the willingness to move; the dealing of generated
// players. Every move conserves the clubs' money (but for the fees paid to no club) and leaves
// every player in at most one squad.
#include "game/screens/info/inbox/Transfers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/InboxMessages.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "headless/ClubLedger.h"
#include "runtime/ConstantPool.h"
#include "runtime/StreamsPrint.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/SoundRequests.h"
#include "tests/support/StressMode.h"

namespace game::info::transfers_test {
namespace {

using testing::ClubLedger;

// The club the harness starts the new game as, so its money lives in the season's counters
// (userFundsBase, userFundsIn, userFundsOut) rather than in the club table.
constexpr jint kUser = 3;
constexpr jint kSeller = 12;
constexpr jint kBuyer = 14;
// The 16-bit value that marks both an empty squad slot and, in a player's field 17, a player
// without a club.
constexpr jint kNoClub = 0xFFFF;
// Starting funds for every club SetUp touches, so the fee and rounding arithmetic below starts
// from 100,000.
constexpr jint kMoney = 100'000;

GameStatics* s() {
    return statics();
}

// Squad slots hold a 16-bit player id; bit 0x8000 marks a player the club owns but has loaned out,
// and kNoClub is an empty slot.
jint slotOf(const jint team, const jint slot) {
    return club::getTeamPlayerId(team, slot) & 0xFFFF;
}

// Each club has 64 bytes in teamRecords, the squad slot k a big-endian short at byte 2k, so 30
// slots fill the first 60.
void putSlot(const jint team, const jint slot, const jint value) {
    runtime::ByteArray* const teams = s()->teamRecords;
    (*teams)[team * 64 + 2 * slot] = runtime::i2b(value >> 8);
    (*teams)[team * 64 + 2 * slot + 1] = runtime::i2b(value);
}

void putPlayerShort(const jint player, const jint at, const jint value) {
    runtime::ByteArray* const records = s()->playerRecords;
    (*records)[player * 37 + at] = runtime::i2b(value >> 8);
    (*records)[player * 37 + at + 1] = runtime::i2b(value);
}

// Reads the same short back unsigned, so kNoClub compares as 65535 and not -1.
jint playerShort(const jint player, const jint at) {
    return core::readShortBE(s()->playerRecords, player * 37 + at) & 0xFFFF;
}

// Byte 31 of the player record: its high nibble is the deal status the tests check (4 bought, 8 on
// loan, 0xC sold by the user), and the value 4 makes the player not transferable.
jint listing(const jint player) {
    return club::playerByte(player, 31);
}

class TransfersTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        // The same bring-up for every case, with the collector's stress paused; the case runs in
        // the run's mode.
        const testing_support::StressMode paused(false);
        startMenusOnNewGame(kUser);
        ASSERT_FALSE(HasFatalFailure());
        GameStatics* const block = s();
        block->menuState = 0;
        block->pendingTeam = -1;
        block->seasonYear = 2010;
        block->userFundsBase = kMoney;
        block->userFundsIn = 0;
        block->userFundsOut = 0;
        // Records from basePlayerCount on serve as spare players; squadOf hands them out in order
        // to fill squads.
        nextFree = block->basePlayerCount;
        block->userWageTotal = 20000;
        // Every club a case uses starts with the same funds and a wage budget of 65,000, so
        // results do not depend on the sample's values.
        for (const jint team : {0, 1, 2, kSeller, kBuyer}) {
            setTeamFunds(team, kMoney);
            club::setTeamField60(team, 65000);
        }
        club::setTeamField60(kUser, 60000);
    }
    // The team's wage budget set to leave room for its squad's wages.
    static void wageRoom(const jint team, const jint room) {
        // Moves field 60 by the gap between the current and wanted room, so the room ends at room.
        // For example a budget of 65,000 with 5,000 room, asked for 1,000, becomes 61,000.
        club::setTeamField60(team, club::getTeamField60(team) - club::getTeamWageRoom(team) + room);
    }
    // The team's squad cut to n players (the rest leave for no club) or filled to n with players
    // of no club.
    void squadOf(const jint team, const jint n) {
        jint counted = 0;
        for (jint slot = 0; slot < 30; ++slot) {
            const jint value = slotOf(team, slot);
            // Loan-marked slots are neither counted nor cut, so a case can add them beside a squad
            // of exact size.
            if (value == kNoClub || (value & 0x8000) != 0) {
                continue;
            }
            // Players past the n-th are released both ways, slot emptied and club field cleared,
            // so no player stays in a squad his record does not name.
            if (++counted > n) {
                putSlot(team, slot, kNoClub);
                putPlayerShort(value, 17, kNoClub);
            }
        }
        // Fills empty slots in order with spare players whose club field is set to match, until n
        // are held.
        for (jint slot = 0; slot < 30 && counted < n; ++slot) {
            if (slotOf(team, slot) == kNoClub) {
                putSlot(team, slot, nextFree);
                putPlayerShort(nextFree++, 17, team);
                ++counted;
            }
        }
        ASSERT_EQ(club::countSquad(team), n);
    }
    // Returns the first held player not out on loan, or -1 when the squad has none.
    jint firstPlayer(const jint team) const {
        for (jint slot = 0; slot < 30; ++slot) {
            if (slotOf(team, slot) != kNoClub && (slotOf(team, slot) & 0x8000) == 0) {
                return slotOf(team, slot);
            }
        }
        return -1;
    }
    // Moves the player and checks what every move keeps: money but for paidOut, and squads.
    jint move(const jint player, const jint from, const jint to, const jint kind, const jint fee,
              const jint wage, const jint years, const std::int64_t paidOut = 0) {
        // Snapshots the clubs' money and squads on both sides of the call, failing or not, so a
        // failed check must also leave the money untouched.
        const ClubLedger before = ClubLedger::read();
        const jint result = transferPlayer(player, from, to, kind, fee, wage, years);
        const ClubLedger after = ClubLedger::read();
        // Stored funds are kept in tens, so each side of a fee may round by up to 5.
        EXPECT_NEAR(static_cast<double>(before.money - after.money), static_cast<double>(paidOut), 10.0);
        // An empty list means each player's club field and the squad slots agree, with nobody in
        // two squads.
        EXPECT_EQ(ClubLedger::misplacedPlayers(), std::vector<std::string>{});
        return result;
    }
    jint nextFree = 0;
};

// Each case breaks one more check than the case after it, so the expected result shows which check
// runs first: a not-transferable player fails before his 17-man seller, the 28-man buyer, zero
// funds and short wage room are looked at.
TEST_F(TransfersTest, TheChecksComeInTheirOrderAndAFailureChangesNothing) {
    struct Case {
        const char* what;
        // loanedOutAtBuyer adds that many loan-marked slots to the buyer on top of buyerSquad.
        jint sellerSquad, buyerSquad, loanedOutAtBuyer;
        bool notTransferable, notInSquad;
        jint buyerFunds, buyerWageRoomShort;
        jint result;
    };
    // The fee each case tries; buyer funds of fee - 10 are one stored unit short.
    const jint fee = 50'000;
    const Case cases[] = {
        {"a sale that passes every check", 18, 27, 0, false, false, kMoney, 0, kTransferDone},
        {"not transferable before anything else", 17, 28, 0, true, false, 0, 1, kNotTransferable},
        {"a seller of 17 keeps too few", 17, 28, 0, false, false, 0, 1, kSellerSquadTooSmall},
        {"a buyer of 28 is full", 18, 28, 0, false, false, 0, 1, kBuyerSquadFull},
        {"funds below the fee", 18, 27, 0, false, false, fee - 10, 1, kBuyerFundsShort},
        {"wage room below the wage", 18, 27, 0, false, false, kMoney, 1, kBuyerWagesShort},
        {"a player the seller does not hold", 18, 27, 0, false, true, kMoney, 0, kNotInSellerSquad},
        {"loaned-out players fill the buyer's last slots", 18, 26, 4, false, false, kMoney, 0,
         kBuyerSquadFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Squads are reset every case, since the first case's sale moves a player and later cases
        // reuse the same clubs.
        squadOf(kSeller, c.sellerSquad);
        squadOf(kBuyer, c.buyerSquad);
        // Walks down from slot 29, filling only empty slots, until k loan marks are placed; the
        // last case ends with 26 held and 4 marked, all 30 slots taken.
        for (jint k = 0, slot = 29; k < c.loanedOutAtBuyer; --slot) {
            if (slotOf(kBuyer, slot) == kNoClub) {
                putSlot(kBuyer, slot, 0x8000 | (nextFree++));
                ++k;
            }
        }
        setTeamFunds(kBuyer, c.buyerFunds);
        // A user's player is not in the seller's squad, which makes the not-in-squad check the
        // only failing one in its case.
        const jint player = c.notInSquad ? firstPlayer(kUser) : firstPlayer(kSeller);
        const jint wage = club::getPlayerField2(player);
        // Room of wage - 1 leaves the buyer one short of the wage; wage + 1000 leaves ample room.
        wageRoom(kBuyer, c.buyerWageRoomShort != 0 ? wage - 1 : wage + 1000);
        runtime::ByteArray* const records = s()->playerRecords;
        (*records)[player * 37 + 31] = runtime::i2b(c.notTransferable ? 4 : 0);
        // A byte copy of every club record, so a failure can be shown to change nothing at all.
        const std::vector<std::uint8_t> teamsBefore(s()->teamRecords->data(),
                                                    s()->teamRecords->data() + s()->teamRecords->length);
        const jint result = move(player, kSeller, kBuyer, kTransferSale, fee, wage, 2);
        EXPECT_EQ(result, c.result);
        if (result != kTransferDone) {
            EXPECT_EQ(std::vector<std::uint8_t>(s()->teamRecords->data(),
                                                s()->teamRecords->data() + s()->teamRecords->length),
                      teamsBefore)
                << "nothing moved";
            continue;
        }
        EXPECT_EQ(club::getPlayerField17(player), kBuyer);
        EXPECT_EQ(club::countSquad(kSeller), c.sellerSquad - 1);
        EXPECT_EQ(club::countSquad(kBuyer), c.buyerSquad + 1);
        // For the passing case, 100,000 - 50,000 = 50,000, a multiple of ten so no rounding
        // enters.
        EXPECT_EQ(club::getTeamFunds(kBuyer), c.buyerFunds - fee);
        EXPECT_EQ(listing(player) >> 4, 4) << "bought";
        EXPECT_EQ(club::getPlayerField33(player), fee) << "the last fee";
    }
}

// A seller whose funds near the top of their 16-bit field takes only what still fits: the buyer
// pays that much, and no money vanishes (move checks that the clubs' money is kept).
TEST_F(TransfersTest, AFeeTheSellersFundsCannotHoldIsLoweredToWhatTheyCan) {
    // 32,767 x 10, the highest amount the stored funds can hold (see
    // StoredFundsRoundAndStayWithinTheirField).
    constexpr jint kTop = 327'670;
    squadOf(kSeller, 20);
    squadOf(kBuyer, 20);
    // The seller starts 20,000 below the top, so of the 50,000 fee only 20,000 fits.
    setTeamFunds(kSeller, kTop - 20'000);
    setTeamFunds(kBuyer, kMoney);
    const jint player = firstPlayer(kSeller);
    const jint wage = club::getPlayerField2(player);
    wageRoom(kBuyer, wage + 1000);
    ASSERT_EQ(move(player, kSeller, kBuyer, kTransferSale, 50'000, wage, 2), kTransferDone);
    EXPECT_EQ(club::getTeamFunds(kSeller), kTop) << "the seller's funds reach their top";
    EXPECT_EQ(club::getTeamFunds(kBuyer), kMoney - 20'000) << "the buyer pays what the seller took";
    EXPECT_EQ(club::getPlayerField33(player), 20'000) << "the fee recorded is the one paid";
}

TEST_F(TransfersTest, ALoanMarksTheOwnersSlotAndItsReturnClearsIt) {
    squadOf(kSeller, 20);
    squadOf(kBuyer, 20);
    const jint player = firstPlayer(kSeller);
    const jint wage = club::getPlayerField2(player);
    // Room exactly equal to the wage is enough for a loan.
    wageRoom(kBuyer, wage);
    ASSERT_EQ(move(player, kSeller, kBuyer, kTransferLoan, 0, wage, 1), kTransferDone);
    EXPECT_TRUE(ClubLedger::inSquad(kSeller, player | 0x8000)) << "the owner keeps his slot, marked";
    // The marked slot is no longer counted, so the owner's squad drops from 20 to 19 while the
    // slot stays.
    EXPECT_EQ(club::countSquad(kSeller), 19);
    EXPECT_EQ(club::getPlayerField17(player), kBuyer);
    EXPECT_EQ(listing(player) >> 4, 8) << "on loan";
    const runtime::ByteArray* const history = s()->transferHistory;
    // History byte 0 holds the entry count; entries of 8 bytes start at byte 1, so the newest
    // starts at 1 + 8 x (count - 1).
    const jint last = 1 + 8 * ((*history)[0] - 1);
    EXPECT_EQ(core::readShortBE(history, last) & 0xFFFF, player | 0x8000)
        << "a loan is recorded without a fee";

    // The return goes from the borrower back to the owner with kind kTransferLoanReturn, and the
    // mark is cleared.
    ASSERT_EQ(move(player, kBuyer, kSeller, kTransferLoanReturn, 0, wage, 0), kTransferDone);
    EXPECT_TRUE(ClubLedger::inSquad(kSeller, player));
    EXPECT_FALSE(ClubLedger::inSquad(kBuyer, player));
    EXPECT_EQ(club::countSquad(kSeller), 20);
    EXPECT_EQ(club::getPlayerField17(player), kSeller);
}

TEST_F(TransfersTest, FreeSigningsAndReleases) {
    // A spare record 30 past the base, outside anything squadOf gave out here.
    const jint free = s()->basePlayerCount + 30;
    const jint wage = 1234;
    putPlayerShort(free, 17, kNoClub);
    // Clearing the date field as well as the club makes the record a player without a club for the
    // signing.
    putPlayerShort(free, 0, kNoClub);
    squadOf(kBuyer, 20);
    wageRoom(kBuyer, wage);
    // A computer club pays a year of wages for a player without a club, to no one.
    ASSERT_EQ(move(free, kNoClub, kBuyer, kTransferFreeSigning, 0, wage, 1, 12 * wage), kTransferDone);
    // 100,000 - 14,808 = 85,192, stored as 8,519 tens, read back as 85,190.
    EXPECT_EQ(club::getTeamFunds(kBuyer), 85'190) << "100,000 less 14,808, stored in tens";
    // The date packs years since 2000 from bit 9, the month from bit 5 and the day in the low five
    // bits: 11 << 9 | 6 << 5 | 30.
    EXPECT_EQ(playerShort(free, 0), (2010 + 1 - 2000) << 9 | 6 << 5 | 30) << "30 June of the next year";
    EXPECT_EQ((*s()->transferHistory)[0], 0) << "no history without a selling club";

    // The squad menu's release: no buying club, nothing read or written for club 65535.
    const jint player = firstPlayer(kUser);
    const jint wageBill = s()->userWageTotal;
    const jint oldWage = club::getPlayerField2(player);
    // A sale to kNoClub with no fee is the release path; the user's wage bill falls by the
    // player's old wage.
    ASSERT_EQ(move(player, kUser, kNoClub, kTransferSale, 0, oldWage, 0), kTransferDone);
    EXPECT_EQ(club::getPlayerField17(player), kNoClub);
    EXPECT_FALSE(ClubLedger::inSquad(kUser, player));
    EXPECT_EQ(s()->userWageTotal, wageBill - oldWage);
}

TEST_F(TransfersTest, TheUsersDealsKeepHisSidePlanAndCounters) {
    GameStatics* const block = s();
    squadOf(kSeller, 20);
    wageRoom(kSeller, 50000);
    // Slot 0 holds a starter; the bench slots from 11 up are copied before the sale so the
    // substitute's old slot can be found.
    const jint starter = slotOf(kUser, 0);
    std::vector<jint> benchBefore;
    for (jint k = 0; k < 30; ++k) {
        benchBefore.push_back(slotOf(kUser, k));
    }
    // Slot settings that tell the bench slots apart, and the plan entry of the starter.
    runtime::ByteArray* const plan = block->selectionTable;
    for (jint k = 11; k < 30; ++k) {
        (*plan)[18 + 3 * k] = runtime::i2b(k);
    }
    (*plan)[108] = runtime::i2b(starter >> 8);
    (*plan)[109] = runtime::i2b(starter);
    (*plan)[108 + 15] = 3;
    // An offer message about the starter, the newest of its kind, goes with the sale.
    club::postInboxMessage(4, kSeller, kUser, starter, 0, -1, -1, -1, -1, -1, -1, -1, -1);
    const jint messages = season::ringMessageCount();

    // This fee appears again in userFundsIn and in the shown funds: 100,000 + 61,230 - 30,000 =
    // 131,230.
    const jint fee = 61'230;
    ASSERT_EQ(move(starter, kUser, kSeller, kTransferSale, fee, club::getPlayerField2(starter), 3),
              kTransferDone);
    EXPECT_EQ(season::ringMessageCount(), messages - 1);
    const jint substitute = slotOf(kUser, 0);
    // Searching from slot 11 only, since the substitute must come from the bench.
    const auto from = std::find(benchBefore.begin() + 11, benchBefore.end(), substitute);
    ASSERT_NE(from, benchBefore.end()) << "a bench player takes the starter's place";
    const jint benchSlot = static_cast<jint>(from - benchBefore.begin());
    // Counts every occupied slot before the sale; the user's squad is one fewer after it because
    // the starter left.
    const jint squad = static_cast<jint>(
        std::count_if(benchBefore.begin(), benchBefore.end(), [](const jint v) { return v != kNoClub; }));
    EXPECT_EQ(club::countSquad(kUser), squad - 1) << "the substitute left his bench slot";
    EXPECT_EQ((*plan)[18], benchSlot) << "the slot settings follow the substitute";
    EXPECT_EQ(core::readShortBE(plan, 108) & 0xFFFF, kNoClub) << "the plan entry is freed";
    EXPECT_EQ((*plan)[108 + 15], 0);
    EXPECT_EQ(block->userFundsIn, fee);
    EXPECT_EQ(listing(starter) >> 4, 0xC) << "sold by the user";

    // The user buys him back: a free plan entry with his position group, the new arrival's slot
    // settings, the season's spending and the funds shown.
    const jint wageBill = block->userWageTotal;
    // The buy-back fee and wage feed userFundsOut and userWageTotal below.
    ASSERT_EQ(move(starter, kSeller, kUser, kTransferSale, 30'000, 900, 2), kTransferDone);
    EXPECT_EQ(core::readShortBE(plan, 108) & 0xFFFF, starter);
    const jint slot = [&] {
        for (jint k = 0; k < 30; ++k) {
            if (slotOf(kUser, k) == starter) {
                return k;
            }
        }
        return -1;
    }();
    ASSERT_GE(slot, 0);
    EXPECT_EQ((*plan)[18 + 3 * slot], 11);
    EXPECT_EQ(block->userFundsOut, 30'000);
    EXPECT_EQ(block->userFundsShown, kMoney + fee - 30'000);
    EXPECT_EQ(block->userWageTotal, wageBill + 900);
    EXPECT_EQ(listing(starter) >> 4, 4);
}

TEST_F(TransfersTest, TheHistoryKeepsTheNewestFiftyAndStoresFeesInTens) {
    // 28 and 18 leave room for both sales: the seller drops to 27 and the buyer, grown to 19, can
    // sell one back without falling below 18.
    squadOf(kSeller, 28);
    squadOf(kBuyer, 18);
    // 49 entries recorded before, the fee field of entry k holding k + 1.
    runtime::ByteArray* const history = s()->transferHistory;
    // Entries are 8 bytes: player at 0, seller at 2, buyer at 4 and the fee in tens at 6; only the
    // fee's low byte is set, to k + 1.
    for (jint k = 0; k < 49; ++k) {
        for (jint b = 0; b < 8; ++b) {
            (*history)[1 + 8 * k + b] = 0;
        }
        (*history)[1 + 8 * k + 7] = runtime::i2b(k + 1);
    }
    (*history)[0] = 49;
    s()->transferHistoryCount = 49;
    // Called without move, so the ledger checks are not part of this case; wage 10 passes any wage
    // room.
    ASSERT_EQ(transferPlayer(firstPlayer(kSeller), kSeller, kBuyer, kTransferSale, 5000, 10, 1),
              kTransferDone);
    EXPECT_EQ((*history)[0], 50);
    // 5,000 stored in tens is 500, in entry index 49, the 50th.
    EXPECT_EQ(core::readShortBE(history, 1 + 8 * 49 + 6), 500) << "the 50th entry, the fee in tens";
    ASSERT_EQ(transferPlayer(firstPlayer(kBuyer), kBuyer, kSeller, kTransferSale, 51000, 10, 1),
              kTransferDone);
    EXPECT_EQ((*history)[0], 50);
    EXPECT_EQ(s()->transferHistoryCount, 50);
    // With 50 entries already, the 51st drops the oldest and shifts the rest down one, so entry 0
    // now holds the old entry 1's fee of 2.
    EXPECT_EQ(core::readShortBE(history, 1 + 6), 2) << "the first entry went; the second is first now";
    EXPECT_EQ(core::readShortBE(history, 1 + 8 * 48 + 6), 500);
    EXPECT_EQ(core::readShortBE(history, 1 + 8 * 49 + 6), 5100) << "the 51st is the last";
    EXPECT_EQ(core::readShortBE(history, 1 + 8 * 49 + 2), kBuyer) << "its seller";
    EXPECT_EQ(core::readShortBE(history, 1 + 8 * 49 + 4), kSeller) << "its buyer";
}

TEST_F(TransfersTest, StoredFundsRoundAndStayWithinTheirField) {
    struct Case {
        jint amount, stored;
    };
    // The cases agree with adding 5 and dividing by 10 with truncation toward zero, then clamping
    // to a signed 16-bit range: -12346 gives -12341 / 10 = -1234, and 400,000 clamps to 32,767.
    for (const Case c : {Case{12345, 1235}, Case{12344, 1234}, Case{-12345, -1234}, Case{-12346, -1234},
                         Case{327'670, 32767}, Case{400'000, 32767}, Case{-400'000, -32768}}) {
        setTeamFunds(kBuyer, c.amount);
        EXPECT_EQ(club::teamRecordValue(kBuyer), c.stored) << c.amount;
    }
    const jint before = club::teamRecordValue(kUser);
    setTeamFunds(kUser, 1000);
    EXPECT_EQ(club::teamRecordValue(kUser), before) << "the user's money lives in the season's counters";
}

TEST_F(TransfersTest, MovingWithoutMoneyNeedsRoomAndThePlayerWhereHeIs) {
    squadOf(kSeller, 20);
    // A buyer of 28 is full, so the first call returns 1 and moves nothing.
    squadOf(kBuyer, 28);
    const jint player = firstPlayer(kSeller);
    EXPECT_EQ(movePlayerToClub(player, kSeller, kBuyer), 1);
    squadOf(kBuyer, 20);
    EXPECT_EQ(movePlayerToClub(firstPlayer(kUser), kSeller, kBuyer), kNotInSellerSquad);
    EXPECT_EQ(club::countSquad(kBuyer), 20) << "nothing moved";
    // A budget one below the wage bill plus this player's wage makes the call return 2; 60,000
    // then lets it through with 0.
    club::setTeamField60(kBuyer, s()->userWageTotal + club::getPlayerField2(player) - 1);
    EXPECT_EQ(movePlayerToClub(player, kSeller, kBuyer), 2);
    club::setTeamField60(kBuyer, 60000);
    EXPECT_EQ(movePlayerToClub(player, kSeller, kBuyer), 0);
    EXPECT_EQ(club::getPlayerField17(player), kBuyer);
    // The buyer had 20, so the rebuilt list holds the 21 after the move.
    EXPECT_EQ(s()->squadListCount, 21) << "the receiving squad is listed";
    EXPECT_EQ(ClubLedger::misplacedPlayers(), std::vector<std::string>{});
}

TEST_F(TransfersTest, WillingnessByAgeStrengthLeagueCountryAndTheUsersBonus) {
    GameStatics* const block = s();
    const jint player = firstPlayer(kSeller);
    const jint age = club::getPlayerAge(player);
    // The age term the test expects: 2 from 30, 5 from 22 to 29, otherwise 3.
    const jint ageTerm = age >= 30 ? 2 : age >= 22 ? 5 : 5 - 2;
    // The strength gap, seller minus buyer, is clamped to -5..5 before it is added.
    const jint d = std::clamp(club::getTeamStrength(kSeller, 0) - club::getTeamStrength(kBuyer, 0), -5, 5);
    const jint parity = season::isOddLeagueTeam(kBuyer) - season::isOddLeagueTeam(kSeller);
    const jint country = isFromClubCountry(player, kBuyer) ? 5 : 0;
    EXPECT_EQ(transferInterest(player, kBuyer, kSeller, 2), parity * 15 + d + ageTerm + 20 + country);
    // Contract years of 37 - age bring the player to 37 at the end, and the interest drops to 0.
    EXPECT_EQ(transferInterest(player, kBuyer, kSeller, 37 - age), 0) << "too old at the contract's end";
    // Moving this index from -2 to 3 adds 10 to the interest only for a move to the user's club.
    block->infoValueIndex = 0xFE; // -2 read as a signed byte
    const jint toUser = transferInterest(player, kUser, kSeller, 2);
    block->infoValueIndex = 3;
    EXPECT_EQ(transferInterest(player, kUser, kSeller, 2), toUser + 10);
    // A player without a club: the age term and 40.
    const jint free = block->basePlayerCount + 5;
    putPlayerShort(free, 17, kNoClub);
    const jint freeAge = club::getPlayerAge(free);
    // A player without a club uses other age terms: 1 from 30, 5 from 22 to 29, otherwise 4, plus
    // 40 in place of the club terms.
    const jint freeTerm = freeAge >= 30 ? 1 : freeAge >= 22 ? 5 : 4;
    // Skipped when the player would pass 36 within a year, since the age limit would then give 0.
    if (freeAge + 1 <= 36) {
        EXPECT_EQ(transferInterest(free, kBuyer, kNoClub, 1),
                  freeTerm + 40 + (isFromClubCountry(free, kBuyer) ? 5 : 0));
    }
}

TEST_F(TransfersTest, GeneratedPlayersGoToTheSmallestSquadsFirst) {
    GameStatics* const block = s();
    squadOf(0, 18);
    squadOf(1, 20);
    squadOf(2, 18);
    // Three generated players among those without a club, and only them: the others have had a
    // contract.
    std::vector<jint> youths;
    // Among players without a club, only the first three under 18 keep a cleared date field; the
    // rest get 0x1000 so they do not count as generated.
    for (jint p = block->playerCount - 1; p >= 0; --p) {
        if (club::getPlayerField17(p) != kNoClub) {
            continue;
        }
        putPlayerShort(p, 0, kNoClub);
        if (youths.size() < 3 && club::getPlayerAge(p) < 18) {
            youths.push_back(p);
        } else {
            putPlayerShort(p, 0, 0x1000);
        }
    }
    for (const jint team : {0, 1, 2}) {
        wageRoom(team, 30000);
    }
    ASSERT_EQ(youths.size(), 3u) << "the sample's players without a club include youths";
    // Limiting the league to three clubs keeps the dealing to teams 0 to 2.
    block->teamCount = 3;
    block->youthCount = 3;
    dealGeneratedPlayers();
    EXPECT_EQ(block->youthCount, 0);
    // The counts match giving each player to the smallest squad, the lower index first on a tie: 0
    // gets one (19), then 2 (19), then 0 again (20).
    EXPECT_EQ(club::countSquad(0), 20) << "one in each pass";
    EXPECT_EQ(club::countSquad(1), 20);
    EXPECT_EQ(club::countSquad(2), 19);

    // Two pending on an exhausted pool: nobody is dealt and the shortfall is logged.
    runtime::LogCapture log;
    // Two pending with none of the three youths left: nobody is dealt and the log carries the
    // shortfall.
    block->youthCount = 2;
    dealGeneratedPlayers();
    EXPECT_EQ(club::countSquad(2), 19) << "no generated player is left: no one is taken";
    EXPECT_EQ(ClubLedger::misplacedPlayers(), std::vector<std::string>{});
    bool told = false;
    for (const std::string& line : log.lines) {
        told = told || line.find("no generated player left") != std::string::npos;
    }
    EXPECT_TRUE(told);
}

// With nothing pending the dealing still writes its four console lines and rearranges the user's
// side, and no squad changes.
TEST_F(TransfersTest, NothingPendingStillLogsAndRearrangesTheUsersSide) {
    GameStatics* const block = s();
    std::vector<std::string> lines;
    // Console output is sent into lines so the dealing's four lines can be compared with constant
    // strings 150 to 153.
    block->systemOut = runtime::newObject<runtime::java_io_PrintStream>(
        runtime::newObject<testing_support::ConsoleLines>(&lines));
    std::vector<jint> squads;
    for (jint team = 0; team < block->teamCount; ++team) {
        squads.push_back(club::countSquad(team));
    }
    (*block->matchSquadCount)[0] = -1;
    block->youthCount = 0;
    dealGeneratedPlayers();
    std::vector<std::string> expected;
    for (const jint text : {150, 151, 152, 153}) {
        expected.push_back(testing_support::textOf(runtime::getConstantString(text)));
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(block->youthCount, 0);
    for (jint team = 0; team < block->teamCount; ++team) {
        ASSERT_EQ(club::countSquad(team), squads[static_cast<std::size_t>(team)]) << "team " << team;
    }
    EXPECT_GT((*block->matchSquadCount)[0], 0) << "the user's side was set up again";
    EXPECT_EQ(block->rebuildSide, 0);
}

} // namespace
} // namespace game::info::transfers_test
