// The inbox's daily deals over crafted rings: each kind's rule, the walk's removals, the user's
// closed deals, the restamped records, the contract scores on a pinned seed and a full negotiation
// table.
#include "game/club/DailyMessages.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/InboxMessages.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/season/SeasonLookups.h"
#include "tests/game/club/SeasonWorkFixture.h"

namespace game::club {
namespace {

using Fields = std::vector<std::pair<jint, jint>>;

// Runs the daily pass over a ring of crafted 27-byte records, with the user's club, one rival and
// one player in the user's squad.
class DailyMessagesTest : public testing::SeasonWorkFixture {
protected:
    static constexpr jint kUser = kWorkUser;
    static constexpr jint kRival = 2;
    static constexpr jint kPlayer = 10;

    void SetUp() override {
        SeasonWorkFixture::SetUp();
        // The base SetUp must run first, because the database and the squad are built on what it
        // prepares.
        makeSeasonDatabase(100);
        addToSquad(kUser, kPlayer);
        setBudget(kUser, 60000);
        setFunds(kUser, 1000);
    }
    // Appends a record of the kind (all other bytes -1) with its sender, player and owner.
    void add(const jint kind, const jint sender, const jint player, const jint owner,
             const Fields& fields = {}) {
        // All 27 bytes start at -1, so any byte the case does not set reads as unset.
        runtime::ByteArray* record = runtime::newByteArray(27);
        for (jint k = 0; k < 27; ++k) {
            (*record)[k] = -1;
        }
        (*record)[0] = runtime::i2b(kind);
        // Sender, player and owner are stored as shorts at bytes 1, 3 and 23; the fields are
        // written afterwards, so a case can overwrite any of these bytes.
        setShort(record, 1, sender);
        setShort(record, 3, player);
        setShort(record, 23, owner);
        (*record)[21] = 0;
        for (const auto& [at, value] : fields) {
            (*record)[at] = runtime::i2b(value);
        }
        // The record joins the ring at its newest end, so index 0 is the oldest record.
        storeRecentRecord(record);
    }
    // The kinds of the ring's records, oldest first, in the form the cases expect.
    static std::vector<jint> types() { return ringTypes(); }
    static jint at(const jint i, const jint index) { return (*season::messageAt(i))[index]; }
    static jint newestAt(const jint index) { return at(season::ringMessageCount() - 1, index); }
    // The player's status is the high nibble of his byte 31.
    jint status(const jint player) { return playerByte(player, 31) >> 4; }
};

TEST_F(DailyMessagesTest, EachKindsRuleLeavesTheRingItShould) {
    struct Case {
        const char* name;
        jint kind, sender, owner, month;
        Fields fields;
        // This is what the scripted screens answer to transferPlayer; -1 lets the deal through,
        // and the other values fail a particular check.
        jint transferAnswer;
        // The kinds expected in the ring after one day's pass.
        std::vector<jint> ring;
    };
    const Case cases[] = {
        // A bid is answered when it is made: only a club that wavered (byte 15 = 2) answers
        // the next day, with a refusal that invites a higher bid; no other bid is judged again.
        {"kind 1 accepted", 1, kRival, kUser, 3, {{15, 1}}, -1, {}},
        {"kind 1 refused", 1, kRival, kUser, 3, {{15, 0}}, -1, {}},
        {"kind 1 wavered", 1, kRival, kUser, 3, {{15, 2}}, -1, {2}},
        {"kind 1 in month 2", 1, kRival, kUser, 2, {}, -1, {1}},
        {"kind 1 in month 7", 1, kRival, kUser, 7, {}, -1, {1}},
        {"kind 2 sale on loan accepted", 2, kRival, kUser, 3, {{10, 2}, {9, 1}}, -1, {3}},
        {"kind 3 answered", 3, kRival, kUser, 3, {{16, 1}}, -1, {3}},
        {"kind 3 waits", 3, kRival, kUser, 3, {{16, 0}}, -1, {3}},
        {"kind 4 to another club", 4, kUser, kRival, 3, {}, -1, {5}},
        {"kind 4 to the user", 4, kRival, kUser, 3, {}, -1, {4}},
        {"kind 5 closes in month 2", 5, kRival, kUser, 2, {}, -1, {5}},
        {"kind 5 waiting", 5, kRival, kUser, 3, {}, -1, {5}},
        {"kind 5 replied", 5, kRival, kUser, 3, {{16, 0}}, -1, {6}},
        {"kind 6 done", 6, kRival, kUser, 3, {{15, 5}}, -1, {6, 73, 68}},
        {"kind 6 failed check 2", 6, kRival, kUser, 3, {{15, 5}}, 2, {6, 90}},
        {"kind 6 failed check 3", 6, kRival, kUser, 3, {{15, 5}}, 3, {6}},
        {"kind 6 settled", 6, kRival, kUser, 3, {{15, 99}}, -1, {6}},
        {"kind 9 runs out", 9, kRival, 0, 3, {{4, 2}, {5, 1}}, -1, {}},
        {"kind 9 counts", 9, kRival, 0, 3, {{4, 2}, {5, 3}}, -1, {9}},
        {"kind 10 runs out", 10, kRival, 0, 3, {{4, 2}, {17, 1}}, -1, {}},
        {"kind 15", 15, kRival, 0, 3, {{4, 7}, {17, 3}}, -1, {15}},
        {"kind 24", 24, kRival, 0, 3, {}, -1, {24}},
        {"kind 116 too dear", 116, kUser, kRival, 3, {{9, 1}, {20, 1}, {5, 0x7F}}, -1, {116, 24}},
        {"kind 116 bought",
         116,
         kUser,
         kRival,
         3,
         {{9, 1}, {20, 1}, {5, 0}, {6, 0}, {7, 0}, {8, 9}},
         -1,
         {116, 72, 67}},
        {"kind 116 failed check",
         116,
         kUser,
         kRival,
         3,
         {{9, 1}, {20, 1}, {5, 0}, {6, 0}, {7, 0}, {8, 9}},
         1,
         {116, 90}},
        {"kind 116 not yet answered", 116, kUser, kRival, 3, {{9, 0}, {20, 1}, {5, 0}}, -1, {116}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting clears the records and calls left over from the previous case, so each ring
        // holds only this case's record and its replies.
        restart();
        statics()->monthIndex = c.month;
        screens.transferAnswer = c.transferAnswer;
        add(c.kind, c.sender, kPlayer, c.owner, c.fields);
        processPendingMessages();
        EXPECT_EQ(types(), c.ring);
    }
}

TEST_F(DailyMessagesTest, DealsChangeThePlayerTheBoardAndTheTotals) {
    // Bytes 5 to 8 hold the fee big-endian: 0, 0, 1, 0 gives 256.
    add(2, kRival, kPlayer, kUser, {{10, 1}, {5, 0}, {6, 0}, {7, 1}, {8, 0}});
    processPendingMessages();
    EXPECT_EQ(statics()->acceptedFeeTotal, 256);
    EXPECT_EQ(status(kPlayer), 11);
    EXPECT_EQ(at(0, 9), 99);
    // Byte 9 at 99 and byte 20 at 3 mark the deal as booked, which is why the second day's pass
    // adds nothing to the total.
    EXPECT_EQ(at(0, 20), 3);
    // The next day books nothing more.
    processPendingMessages();
    EXPECT_EQ(statics()->acceptedFeeTotal, 256);

    restart();
    // With byte 5 at 1 the countdown runs out, and the board's decision is taken from byte 4.
    add(9, kRival, 0, 0, {{4, 1}, {5, 1}});
    processPendingMessages();
    EXPECT_EQ(statics()->boardDecision, 1);
    EXPECT_EQ(statics()->gameOverReason, 1);
    EXPECT_EQ(statics()->gameOverPending, 1);

    restart();
    // The game-over fields are cleared by hand so that the reason read below can only come from
    // this record.
    statics()->gameOverReason = 0;
    statics()->gameOverPending = 0;
    add(10, kRival, 0, 0, {{4, 3}, {17, 1}});
    processPendingMessages();
    EXPECT_EQ(statics()->boardDecision, 3);
    EXPECT_EQ(statics()->gameOverReason, 2);
    statics()->gameOverReason = 0;
    // With a pending team set, the same record leaves the game-over reason untouched.
    statics()->pendingTeam = kRival;
    add(10, kRival, 0, 0, {{4, 3}, {17, 1}});
    processPendingMessages();
    EXPECT_EQ(statics()->gameOverReason, 0);

    // A sale that went through clears the player's negotiation entry.
    restart();
    // Puts the player in entry 0 of the three-byte negotiation table, so the test can see the
    // entry's key reset to -1 after the sale.
    setThreeByteEntry(0, kPlayer, 1);
    add(6, kRival, kPlayer, kUser, {{15, 5}});
    screens.transferAnswer = -1;
    processPendingMessages();
    EXPECT_EQ(core::readShortBE(statics()->tripletTable, 0), -1);
    EXPECT_EQ(screens.calls.back().name, "transferPlayer");
    // The sale is booked with the player, the user as seller and the rival as buyer; the remaining
    // arguments are -1.
    EXPECT_EQ(screens.calls.back().args, (std::vector<jint>{kPlayer, kUser, kRival, -1, -1, -1, -1}));
}

TEST_F(DailyMessagesTest, TheWalkVisitsEachRecordOnceWhileRecordsLeave) {
    // The newest and the oldest leave (each posts a reply at the newest end), the middle stays.
    add(4, kUser, kPlayer, kRival);
    add(8, kRival, kPlayer, kRival);
    add(4, kUser, kPlayer, kRival);
    processPendingMessages();
    EXPECT_EQ(types(), (std::vector<jint>{8, 5, 5}));
    EXPECT_EQ(at(0, 16), 0); // visited once: -1 + 1; the replies were not visited (no type 6)

    // Two removals in one walk without replies: board countdowns around a kept record.
    restart();
    // The first and last kind-9 records and the kind-10 record run out (byte 5 or byte 17 at 1);
    // the second kind-9 record counts down from 2 to 1 and is the only one left.
    add(9, kRival, 0, 0, {{4, 2}, {5, 1}});
    add(9, kRival, 0, 0, {{4, 2}, {5, 2}});
    add(10, kRival, 0, 0, {{4, 2}, {17, 1}});
    add(9, kRival, 0, 0, {{4, 2}, {5, 1}});
    processPendingMessages();
    ASSERT_EQ(types(), (std::vector<jint>{9}));
    EXPECT_EQ(at(0, 5), 1);
}

TEST_F(DailyMessagesTest, TheUsersClosedDealsLeaveForKindsOneToSixAndFreezeOtherwise) {
    for (jint kind = 1; kind <= 7; ++kind) {
        // Byte 16 at 2 marks each talk as closed; byte 15 at 5 would otherwise send a kind-6 sale
        // through.
        add(kind, kRival, kPlayer, kUser, {{16, 2}, {15, 5}});
    }
    add(116, kUser, kPlayer, kRival, {{16, 2}, {9, 1}, {20, 1}});
    // This record is owned by club 3, not by the user, so it follows its kind's own rule: it
    // leaves and posts a kind-5 reply.
    add(4, kRival, kPlayer, 3, {{16, 2}});
    processPendingMessages();
    EXPECT_EQ(types(), (std::vector<jint>{7, 116, 5}));
    EXPECT_EQ(at(0, 16), 2);
    EXPECT_EQ(at(1, 16), 2);
    // No closed deal reaches the transfer screen.
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(DailyMessagesTest, ContractScoresAcceptAboveFiftyFiveAndTossACoinFromFifty) {
    for (const jint score : {55, 54, 50, 49, 60}) {
        SCOPED_TRACE(score);
        restart();
        setWage(kPlayer, 100);
        statics()->userWageTotal = 1000;
        screens.score = score;
        // The offered wage sits in bytes 11 to 14 big-endian: 0, 0, 1, 0x2C gives 300.
        add(7, kRival, kPlayer, kUser, {{17, 2}, {11, 0}, {12, 0}, {13, 1}, {14, 0x2C}});
        add(8, kRival, kPlayer, kRival);
        // The twin generator mirrors the game's generator; drawing from it first predicts the
        // coin, and the coin is only drawn for scores from 50 to 54.
        const bool coin = score >= 50 && score < 55 && (twin.nextInt() & 1) != 0;
        const bool accepted = score >= 55 || coin;
        processPendingMessages();
        // Restamped: the contract talk is now the newest record.
        ASSERT_EQ(types(), (std::vector<jint>{8, 7}));
        EXPECT_EQ(newestAt(18), 3);
        EXPECT_EQ(newestAt(19), 5);
        EXPECT_EQ(newestAt(15), accepted ? score : 0);
        EXPECT_EQ(getPlayerField2(kPlayer), accepted ? 300 : 100);
        // The user's wage total grows by the new wage minus the old one: 1000 + 300 - 100 = 1200.
        EXPECT_EQ(statics()->userWageTotal, accepted ? 1200 : 1000);
        EXPECT_EQ(getPlayerField0(kPlayer) >> 9, accepted ? 12 : 0);
        // An accepted contract takes entry 0 of the negotiation table, with the player as key and
        // 1 as its third byte.
        EXPECT_EQ(core::readShortBE(statics()->tripletTable, 0), accepted ? kPlayer : -1);
        EXPECT_EQ((*statics()->tripletTable)[2], accepted ? 1 : 0);
        expectDraws(score >= 50 && score < 55 ? 1 : 0);
    }
}

TEST_F(DailyMessagesTest, ContractTalksBeyondTheWageRoomStopAndAFullTableIsLeftAlone) {
    // The asked wage, bytes 11 to 14 = 256, is beyond a wage room of 100, so the talk stops and a
    // kind-23 reply is posted.
    setBudget(kUser, 100);
    setWage(kPlayer, 50);
    add(7, kRival, kPlayer, kUser, {{17, 2}, {11, 0}, {12, 0}, {13, 1}, {14, 0}});
    processPendingMessages();
    EXPECT_EQ(types(), (std::vector<jint>{7, 23}));
    EXPECT_EQ(at(0, 16), 4); // 3, then the day's count
    // The user's talk is over (byte 16 at 2 or more): it stays as it is.
    processPendingMessages();
    EXPECT_EQ(types(), (std::vector<jint>{7, 23}));
    EXPECT_EQ(at(0, 16), 4);
    // A talk that was opened before (byte 16 at 0 or 1) is dropped.
    restart();
    add(7, kRival, kPlayer, kUser, {{16, 1}});
    processPendingMessages();
    EXPECT_TRUE(types().empty());

    restart();
    // Fills all 100 entries of the negotiation table with keys 50 to 149, so an accepted contract
    // finds no free entry.
    for (jint n = 0; n < 100; ++n) {
        setThreeByteEntry(n, 50 + n, 0);
    }
    screens.score = 80;
    add(7, kRival, kPlayer, kUser, {{17, 2}, {11, 0}, {12, 0}, {13, 0}, {14, 10}});
    processPendingMessages();
    EXPECT_EQ(newestAt(15), 80);
    for (jint n = 0; n < 100; ++n) {
        // Every entry keeps its key: an accepted contract leaves a full table as it was.
        EXPECT_EQ(core::readShortBE(statics()->tripletTable, 3 * n), 50 + n);
    }
}

TEST_F(DailyMessagesTest, TheUsersBidMovesOnWithThirtyPercentAtStageThree) {
    for (jint trial = 0; trial < 6; ++trial) {
        SCOPED_TRACE(trial);
        restart();
        // Advances both generators by the same number of draws, so each trial meets a different
        // draw while the twin still predicts it.
        for (jint k = 0; k < trial; ++k) {
            twin.nextInt();
            statics()->gameRandom->nextInt();
        }
        add(3, kUser, kPlayer, kRival, {{15, 1}, {16, 0}});
        add(116, kUser, kPlayer, kRival, {{9, 1}, {20, 3}});
        // The prediction uses the same range and threshold as the pass: a draw of 30 or less moves
        // the bid from stage 3 on.
        const bool movesOn = twin.range(0, 100) <= 30;
        processPendingMessages();
        EXPECT_EQ(newestAt(0), 116);
        // Moving on sets byte 20 to stage 4 and byte 16 to 0; otherwise both bytes stay at their
        // unset -1.
        EXPECT_EQ(newestAt(20), movesOn ? 4 : -1);
        EXPECT_EQ(newestAt(16), movesOn ? 0 : -1);
        if (movesOn) {
            EXPECT_EQ(status(kPlayer), 3);
            EXPECT_EQ(at(0, 15), 0); // the user's other offer for him is withdrawn
        }
    }
}

// The selling club's yes to the user's own bid waits, day after day, until the user takes it;
// the day after, the deal is done.
TEST_F(DailyMessagesTest, TheUsersAcceptedBidWaitsForTheUserFromDayToDay) {
    // The amount sits in bytes 5 to 8, giving 9; byte 20 stays unset (-1) until the user takes the
    // offer.
    add(116, kUser, kPlayer, kRival, {{9, 1}, {5, 0}, {6, 0}, {7, 0}, {8, 9}});
    for (jint day = 0; day < 3; ++day) {
        processPendingMessages();
    }
    ASSERT_EQ(types(), (std::vector<jint>{116}));
    EXPECT_EQ(at(0, 16), -1) << "still open";
    EXPECT_TRUE(screens.calls.empty());
    (*season::messageAt(0))[20] = 1; // taken in the inbox
    processPendingMessages();
    ASSERT_EQ(screens.calls.size(), 1u);
    EXPECT_EQ(screens.calls[0].name, "transferPlayer");
    EXPECT_EQ(screens.calls[0].args[4], 9) << "for the bid's amount";
}

TEST_F(DailyMessagesTest, TopFiveByValueAndCancellingOffers) {
    // Four team-mates worth 600 stand above the player's 500 and one worth 400 stands below, so he
    // is fifth.
    setValue(kPlayer, 500);
    for (jint k = 0; k < 5; ++k) {
        addToSquad(kUser, 20 + k);
        setValue(20 + k, k < 4 ? 600 : 400);
    }
    EXPECT_EQ(isAmongTopFiveByValue(kPlayer), 1);
    // Player 24 now stands above him too, which makes five players worth more.
    setValue(24, 501);
    EXPECT_EQ(isAmongTopFiveByValue(kPlayer), 0);
    // Slot 5 holds player 24; the 0x8000 flag takes him out of the count.
    setSlot(kUser, 5, 24 | 0x8000); // a flagged slot does not count
    EXPECT_EQ(isAmongTopFiveByValue(kPlayer), 1);

    // The user's offers for the player: kinds 2, 3 and 6; one offer for another player; and the
    // rival's offer for him.
    add(2, kUser, kPlayer, kRival, {{9, 1}});
    add(3, kUser, kPlayer, kRival, {{15, 1}});
    add(6, kUser, kPlayer, kRival, {{15, 1}});
    add(5, kUser, kPlayer + 1, kRival, {{9, 1}});
    add(3, kRival, kPlayer, kUser, {{15, 1}});
    cancelOffersForPlayer(kUser, kPlayer);
    // Cancelling clears byte 9 for kind 2 and byte 15 for kinds 3 and 6; the offer for another
    // player and the rival's offer are left as they were.
    EXPECT_EQ(at(0, 9), 0);
    EXPECT_EQ(at(1, 15), 0);
    EXPECT_EQ(at(2, 15), 0);
    EXPECT_EQ(at(3, 9), 1);
    EXPECT_EQ(at(4, 15), 1);
}

} // namespace
} // namespace game::club
