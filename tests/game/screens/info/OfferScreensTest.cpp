// The offer screens on the sample data: the contract demand table and the player and clubs it
// weighs by the offer's source, the amount entries' limits and wrap-around, what each screen posts
// (recorded by a posting double), with the menu state that follows, and the contract's three-byte
// entry where the table has room.
#include "game/screens/info/inbox/OfferScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/InboxMessages.h"
#include "game/club/PlayerValue.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/RecordBytes.h"
#include "game/resources/ClubRoutines.h"
#include "game/screens/info/inbox/Transfers.h"
#include "game/season/SeasonLookups.h"
#include "runtime/Service.h"
#include "runtime/StringBuffer.h"
#include "tests/game/support/FrameworkFixture.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/StressMode.h"

namespace game::info::offer_screens_test {
namespace {

using runtime::ByteArray;
namespace m = club::message;

// The user's club: SetUp starts the new game with it, and an answer from it is the user's own
// waiting answer in the bid case.
constexpr jint kUser = 3;
// The club that owns the player the offers are about: SetUp chooses its first squad player.
constexpr jint kSeller = 12;
constexpr jint kNone = -1;

// Every screen reads and writes this one static block, so each case sets its fields before an
// update call and reads the results from it afterwards.
GameStatics* s() {
    return statics();
}

// The posting double: every message is recorded as "type p1,p2,...,p6" and not posted; the wage
// room answers what the case sets.
class PostingDouble final : public resources::ClubRoutines {
public:
    // Only the type and the first six parameters go into the record, and the last six are dropped;
    // type 1 with p1 = 1 and the rest -1 is recorded as "1 1,-1,-1,-1,-1,-1".
    void postInboxMessage(const jint type, const jint p1, const jint p2, const jint p3, const jint p4, const jint p5,
                          const jint p6, jint, jint, jint, jint, jint, jint) override {
        posted.push_back(std::to_string(type) + " " + std::to_string(p1) + "," + std::to_string(p2) + "," +
                         std::to_string(p3) + "," + std::to_string(p4) + "," + std::to_string(p5) + "," +
                         std::to_string(p6));
        // The third parameter is also kept as a number so that a case can check it against a
        // range, as the asking-price case does.
        thirdParameters.push_back(p3);
    }
    // -100000 itself is a set answer (a contract case uses it to force an unaffordable offer);
    // only lower values defer to the club database.
    jint getTeamWageRoom(const jint team) override { return wageRoom >= -100000 ? wageRoom : ClubRoutines::getTeamWageRoom(team); }

    std::vector<std::string> posted;
    std::vector<jint> thirdParameters;
    jint wageRoom = -1000000; // below -100000: the club database's own answer

private:
    // While this scope lives, the double is installed as the club services, so destroying the
    // double removes it again.
    runtime::ScopedService<core::ClubServices> scope{&core::installClubServices, *this};
};

class OfferScreensTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        const testing_support::StressMode paused(false);
        startMenusOnNewGame(kUser);
        // The new-game start may fail with a fatal assertion, and checking here ends SetUp before
        // the doubles go in over a half-started game.
        ASSERT_FALSE(HasFatalFailure());
        // The doubles go in over what the boot installed.
        club = std::make_unique<PostingDouble>();
        painterScope = std::make_unique<runtime::ScopedService<core::ManagementServices>>(
            &core::installManagementServices, painter);
        GameStatics* const block = s();
        block->pendingTeam = -1;
        // Only the low 16 bits are kept as the player number that the screens and the message
        // bytes use.
        player = club::getTeamPlayerId(kSeller, 0) & 0xFFFF;
        ownPlayer = club::getTeamPlayerId(kUser, 0) & 0xFFFF;
        block->chosenPlayer = player;
        // An all-zero message, so that screens that read the offer message always find one of the
        // full size.
        block->offerMessage = runtime::newByteArray(m::kBytes);
        block->leaveDialogOpen = 0;
        block->upgradeDialogOpen = 0;
        block->resetDialogOpen = 0;
        block->bidAmountMode = 0;
        block->offerFromInbox = 0;
        block->numberEntryLocked = 0;
        block->previousMenuState = 0x100006;
        // The contract length the cases start from; a contract then posts 4 as its third
        // parameter, one more than this round.
        block->offerRound = 3;
        block->offerAsk = 1000;
        // Funds for any bid the cases make: a bid above them is refused before it is sent.
        block->userFundsBase = 1'000'000;
        block->userFundsIn = 0;
        block->userFundsOut = 0;
        block->contractReturnState = 0;
        block->menuSelection = 0;
        // The cases start on the transfer bid screen, the state that updateTransferBidScreen
        // handles in the wrap case.
        enterState(0x100007);
    }
    void TearDown() override {
        // The keys are cleared and the doubles are removed in reverse order of installing, before
        // the harness tears the game down.
        noKeys();
        painterScope.reset();
        club.reset();
        SampleGameHarness::TearDown();
    }
    // The screen's state as its handler leaves it, without the entry preparation.
    static void enterState(const jint state) { s()->menuState = state; }
    // Every input field is cleared, with a pointer x of -1 standing for no pointer press.
    static void noKeys() {
        GameStatics* const block = s();
        block->pressedKeys = 0;
        block->frameKeys = 0;
        block->heldKeys = 0;
        block->touchReleased = 0;
        block->touchDown = 0;
        block->pointerPressX = -1;
    }
    // A key pressed and held in this frame.
    static void press(const jint mask) {
        // Earlier touch or pointer input is cleared first, so only the key counts for this frame.
        noKeys();
        GameStatics* const block = s();
        block->pressedKeys = mask;
        block->frameKeys = mask;
        block->heldKeys = mask;
    }
    // The entry buffer is filled one character at a time; an empty string leaves an empty buffer,
    // which the bid screen treats as 0.
    static void setAmount(const char* digits) {
        runtime::StringBuffer* const buffer = runtime::newStringBuffer();
        for (const char* c = digits; *c != 0; ++c) {
            buffer->appendChar(static_cast<runtime::jchar>(*c));
        }
        s()->entryBuffer = buffer;
    }
    // A null entry buffer reads as "", the same as an emptied entry.
    static std::string amount() {
        runtime::StringBuffer* const buffer = s()->entryBuffer;
        std::string digits;
        for (jint i = 0; buffer != nullptr && i < buffer->length(); ++i) {
            digits += static_cast<char>(buffer->toString()->charAt(i));
        }
        return digits;
    }
    // A 27-byte message of type about player, from sender, with the amount and byte 10.
    static ByteArray* message(const jint type, const jint sender, const jint about, const jint amountValue,
                              const jint kind) {
        // Sender and player go in as two big-endian bytes each and the amount as a big-endian
        // 32-bit value; a read mark of 255 is what settling clears to 0.
        ByteArray* const record = runtime::newByteArray(m::kBytes);
        (*record)[m::kType] = runtime::i2b(type);
        (*record)[m::kSender] = runtime::i2b(sender >> 8);
        (*record)[m::kSender + 1] = runtime::i2b(sender);
        (*record)[m::kPlayer] = runtime::i2b(about >> 8);
        (*record)[m::kPlayer + 1] = runtime::i2b(about);
        club::writeInt32BE(record, m::kAmount, amountValue);
        (*record)[m::kKind] = runtime::i2b(kind);
        (*record)[m::kReadMark] = runtime::i2b(255);
        return record;
    }

    jint player = 0;
    jint ownPlayer = 0;
    std::unique_ptr<PostingDouble> club;
    testing::CallLog calls;
    testing::ScriptedManagement painter{calls};
    std::unique_ptr<runtime::ScopedService<core::ManagementServices>> painterScope;
};

// With a base of 1000 the demand is 2000 at 40 and falls 100 a step down to 1000 at 30; below that
// a divisor of 20 applies, down to a floor of a quarter (250).
TEST(ContractDemandTest, TheTableByDistanceFromFullWillingness) {
    struct Case {
        jint distance;
        jint demand;
        const char* why;
    } const cases[] = {
        {41, kRefusedDemand, "above 40 he refuses to talk"},
        {40, 2000, "40 asks twice his base"},
        {35, 1500, "the upper band rises 10 % a step"},
        {30, 1000, "30 asks his base"},
        {29, 1330, "29 asks 133 % (the lower band's divisor is 20)"},
        {0, 250, "0 asks a quarter"},
        {-1, 250, "below 0 a quarter"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(contractDemandFor(c.distance, 1000), c.demand) << c.why;
    }
}

// The bid amount wraps at 300000 and the counter-offer amount at 150000: right past the limit
// gives 0, and left from 0 gives the limit.
TEST_F(OfferScreensTest, TheAmountEntriesWrapAtTheirLimitsBothWays) {
    struct Case {
        jint state;
        const char* start;
        jint key;
        const char* after;
    } const cases[] = {
        {0x100007, "300000", core::kKeyRight, "0"},
        {0x100007, "0", core::kKeyLeft, "300000"},
        {0x10000E, "150000", core::kKeyRight, "0"},
        {0x10000E, "0", core::kKeyLeft, "150000"},
    };
    for (const Case& c : cases) {
        enterState(c.state);
        // Row 1 is the amount row, so left and right change the amount.
        s()->menuSelection = 1;
        s()->offerMessage = message(4, kSeller, player, 1000, 1);
        setAmount(c.start);
        press(c.key);
        if (c.state == 0x100007) {
            updateTransferBidScreen();
        } else {
            updateCounterOfferScreen();
        }
        EXPECT_EQ(amount(), c.after) << "state " << c.state << " from " << c.start;
    }
}

// The limit is twelve times the wage room, never below 0: a room of 500 gives 6000, and 0 or -700
// give 0.
TEST_F(OfferScreensTest, TheContractLimitIsTheWageRoomClampedAtZero) {
    enterState(0x100008);
    s()->menuSelection = 0;
    setAmount("");
    struct Case {
        jint room;
        jint limit;
    } const cases[] = {{500, 6000}, {0, 0}, {-700, 0}};
    for (const Case& c : cases) {
        club->wageRoom = c.room;
        noKeys();
        updateContractOfferScreen();
        EXPECT_EQ(s()->entryLimit, c.limit) << "wage room " << c.room;
    }
    // For the user's own player his current wage is added back to the room: a room of -100 gives
    // field2 * 12 - 1200.
    s()->chosenPlayer = ownPlayer;
    club->wageRoom = -100;
    updateContractOfferScreen();
    EXPECT_EQ(s()->entryLimit, club::getPlayerField2(ownPlayer) * 12 - 1200)
        << "the own player's wage counts towards the limit";
}

// The bid takes two steps: the left soft key opens the leave dialog with the entered amount, and
// fire confirms and posts it.
TEST_F(OfferScreensTest, AConfirmedBidPostsTypeOneAndSettlesTheWaitingAnswers) {
    ByteArray* const waiting = message(2, kUser, player, 900, 1);
    ByteArray* const otherClub = message(2, kSeller + 1, player, 900, 1);
    // Two answers about the same player: the user's, which confirming settles, and another club's,
    // which it must leave unread.
    club::storeRecentRecord(waiting);
    club::storeRecentRecord(otherClub);
    const jint count = season::ringMessageCount();
    setAmount("");
    s()->menuSelection = 1;
    press(core::kKeyLeftSoft);
    updateTransferBidScreen();
    EXPECT_EQ(s()->offerAmount, 0) << "an empty amount is bid as 0";
    ASSERT_TRUE(s()->leaveDialogOpen);

    s()->offerFromInbox = 1;
    press(core::kKeyFire);
    updateTransferBidScreen();
    EXPECT_EQ(club->posted, std::vector<std::string>{"1 1,-1,-1,-1,-1,-1"});
    EXPECT_EQ(s()->menuState, 0x100009);
    EXPECT_FALSE(s()->leaveDialogOpen);
    EXPECT_EQ((*season::messageAt(count - 2))[m::kReadMark], 0) << "the user's waiting answer is settled";
    // The byte is masked because 255 reads back as a signed -1.
    EXPECT_EQ((*season::messageAt(count - 1))[m::kReadMark] & 0xFF, 255) << "another club's answer is not";
}

// In the reply view choice 0 switches to the bid view, and choice 1 posts at once at a price
// derived from the player's value.
TEST_F(OfferScreensTest, TheReplyViewLeadsToTheBidViewOnlyAfterItsFirstChoice) {
    enterState(0x10000C);
    s()->offerMessage = message(2, kUser, player, 1234, 1);
    s()->panelChoice = 0;
    noKeys();
    updateTransferBidScreen();
    // The reply view paints three option rows and no list rows.
    EXPECT_EQ(calls.take({"paintOptionRow", "paintListRows"}).size(), 3U) << "the three choices, no bid rows";

    press(core::kKeyFire);
    updateTransferBidScreen();
    EXPECT_TRUE(s()->bidAmountMode);
    noKeys();
    // Painter calls recorded so far are dropped, so only the next update's calls are checked.
    calls.take();
    updateTransferBidScreen();
    const auto rows = calls.take();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& call) {
        return call.rfind("paintOptionRow", 0) == 0;
    })) << "the bid view after choice 0";

    // Choice 1 takes the asking price.
    s()->bidAmountMode = 0;
    s()->panelChoice = 1;
    press(core::kKeyFire);
    updateTransferBidScreen();
    ASSERT_EQ(club->thirdParameters.size(), 1U);
    const jint value = club::getPlayerField33(player);
    // The asking price posted is between the player's value and 30 % above it.
    EXPECT_GE(club->thirdParameters[0], value);
    EXPECT_LE(club->thirdParameters[0], value + value * 30 / 100);
    EXPECT_EQ(club->posted[0].substr(0, 8), "2 -1,-1,");
    EXPECT_EQ(s()->menuState, 0x100009);
    EXPECT_FALSE(s()->bidAmountMode) << "leaving the screen starts the next reply at its reply view";
}

// The own player's contract posts type 7, another player's posts type 3, and an offer above the
// wage limit posts type 23; the amount posted is a twelfth of the entered one.
TEST_F(OfferScreensTest, ContractsPostTheirTypeByAffordabilityAndSource) {
    struct Case {
        jint state;
        bool own;
        jint room;
        const char* amountText;
        jint earlierType; // 0: no earlier message; 255 a deleted one
        jint previous;
        std::string posted;
        jint next;
        jint returnState;
        bool listingMarked;
    } const cases[] = {
        {0x20002, true, 1000, "12000", 0, 513, "7 %p,1000,4,-1,-1,-1", 0x20003, 0, false},
        {0x20002, true, -100000, "99999999", 0, 513, "23 %p,8333333,4,-1,-1,-1", 0x20003, 0, false},
        {0x100008, false, 1000, "6000", 0, 1031, "3 %p,500,4,-1,-1,-1", 0x20003, 1031, true},
        {0x100008, false, 1000, "6000", 255, 1035, "3 %p,500,4,-1,-1,-1", 0x20003, 1035, true},
        {0x10000D, false, 10, "6000", 1, 133, "23 %p,500,4,-1,1,4321", 0x20003, 1030, false},
        {0x10000D, false, 1000, "6000", 1, 0x10000A, "3 %p,500,4,-1,1,4321", 0x20003, 77, false},
    };
    for (const Case& c : cases) {
        club->posted.clear();
        const jint who = c.own ? ownPlayer : player;
        s()->chosenPlayer = who;
        enterState(c.state);
        s()->previousMenuState = c.previous;
        s()->contractReturnState = 77;
        // Type 0 stands for no earlier message and gives an all-zero message instead.
        s()->offerMessage = c.earlierType != 0 ? message(c.earlierType, kUser, who, 4321, 1)
                                               : runtime::newByteArray(m::kBytes);
        club->wageRoom = c.room;
        (*s()->playerRecords)[who * 37 + club::player::kListing] = 0x03;
        setAmount(c.amountText);
        press(core::kKeyLeftSoft);
        updateContractOfferScreen();
        ASSERT_TRUE(s()->leaveDialogOpen) << c.posted;
        press(core::kKeyFire);
        updateContractOfferScreen();
        std::string expected = c.posted;
        // The %p placeholder is replaced by the player number, which is known only at run time.
        expected.replace(expected.find("%p"), 2, std::to_string(who));
        EXPECT_EQ(club->posted, std::vector<std::string>{expected});
        EXPECT_EQ(s()->menuState, c.next);
        EXPECT_EQ(s()->pendingEvent, 5);
        if (!c.own) {
            EXPECT_EQ(s()->contractReturnState, c.returnState) << expected;
        }
        EXPECT_EQ(club::playerByte(who, club::player::kListing), c.listingMarked ? 0x23 : 0x03) << expected;
        EXPECT_EQ(amount(), "") << "the entry is emptied";
    }
}

// In state 73 the left soft key posts at once with no dialog: 2400 / 12 = 200, and the screen
// moves on to state 74.
TEST_F(OfferScreensTest, TheNewGameContractPostsAtOnce) {
    s()->chosenPlayer = ownPlayer;
    enterState(73);
    setAmount("2400");
    press(core::kKeyLeftSoft);
    updateContractOfferScreen();
    EXPECT_EQ(club->posted, std::vector<std::string>{"7 " + std::to_string(ownPlayer) + ",200,4,-1,-1,-1"});
    EXPECT_EQ(s()->menuState, 74);
    EXPECT_FALSE(s()->leaveDialogOpen);
}

// Right on the length row wraps round 4 to 0, and the demand is worked out again from round 0
// rather than kept at the old -5.
TEST_F(OfferScreensTest, TheLengthWrapsAndRecomputesTheDemand) {
    enterState(0x100008);
    s()->menuSelection = 1;
    s()->offerRound = 4;
    s()->offerAsk = -5;
    press(core::kKeyRight);
    updateContractOfferScreen();
    EXPECT_EQ(s()->offerRound, 0) << "five years wrap to one";
    const jint base = club::playerBaseWageDemand(player, 1);
    const jint distance = 60 - transferInterest(player, club::getPlayerField17(player), kUser, 1);
    EXPECT_EQ(s()->offerAsk, contractDemandFor(distance, base));
}

// The demand weighs the player's willingness to go from one club to another; which player and
// which two clubs depend on where the offer comes from.
TEST_F(OfferScreensTest, TheDemandTakesItsPlayerAndClubsFromTheOffersSource) {
    const jint sender = 40; // a club of neither side
    const jint owner = kSeller;
    // Young enough to care which way he would go: from the owner to the sender he is far less
    // willing than the other way round.
    const jint other = club::getTeamPlayerId(owner, 3) & 0xFFFF;
    // The two directions must differ, or a case that swapped from and to would still pass.
    ASSERT_NE(transferInterest(other, owner, sender, 3), transferInterest(other, sender, owner, 3));
    struct Case {
        const char* source;
        jint state;
        jint chosen;
        jint messageType; // the message the inbox hands over, about `other` from sender to owner
        jint player;      // whose willingness and value count
        jint from;
        jint to;
    } const cases[] = {
        {"the own player's contract", 0x20002, ownPlayer, 0, ownPlayer, kUser, kUser},
        {"the new game's contract", 73, ownPlayer, 0, ownPlayer, kUser, kUser},
        {"an offer from the squad screens", 0x100008, player, 0, player, kSeller, kUser},
        {"the answer to a transfer message", 0x10000D, player, 4, other, owner, sender},
        {"the inbox without a transfer message", 0x10000D, player, 40, player, kSeller, kUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        enterState(c.state);
        s()->chosenPlayer = c.chosen;
        // The check below weighs round 2 as 3, one more than the round.
        s()->offerRound = 2;
        ByteArray* const shown = message(c.messageType, sender, other, 1000, 1);
        (*shown)[m::kOwner] = runtime::i2b(owner >> 8);
        (*shown)[m::kOwner + 1] = runtime::i2b(owner);
        s()->offerMessage = shown;
        recomputeContractDemand();
        const jint distance = 60 - transferInterest(c.player, c.from, c.to, 3);
        EXPECT_EQ(s()->offerAsk, contractDemandFor(distance, club::playerBaseWageDemand(c.player, 1)));
    }
}

// A contract with the own player keeps his three-byte entry, unless the table has neither his
// entry nor a free one: then it is left as it is, with a log line, and the offer still goes.
TEST_F(OfferScreensTest, AContractSetsTheThreeByteEntryOnlyWhereTheTableHasRoom) {
    // Each entry is three bytes: a two-byte big-endian player key and a value byte; -1 as a key
    // marks a free entry.
    GameStatics* const block = s();
    const jint entries = block->tripletCount;
    ASSERT_GT(entries, 0);
    ASSERT_GE(block->tripletTable->length, 3 * entries);
    struct Case {
        const char* name;
        jint state;
        bool full;
    } const cases[] = {
        {"own contract, room", 0x20002, false},
        {"own contract, full table", 0x20002, true},
        {"new game's contract, room", 73, false},
        {"new game's contract, full table", 73, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every entry keyed by another player; with room the last one is free.
        for (jint i = 0; i < entries; ++i) {
            // The keys run on from ownPlayer + 1 and stay within 15 bits, so no entry is keyed by
            // the own player; with room the last key is -1.
            const jint key = !c.full && i == entries - 1 ? -1 : (ownPlayer + 1 + i) % 0x7FFF;
            (*block->tripletTable)[3 * i] = runtime::i2b(key >> 8);
            (*block->tripletTable)[3 * i + 1] = runtime::i2b(key);
            (*block->tripletTable)[3 * i + 2] = 7;
        }
        // A copy of the table from before, to show that a full table is left unchanged.
        std::vector<runtime::jbyte> before(block->tripletTable->data(),
                                           block->tripletTable->data() + block->tripletTable->length);
        club->posted.clear();
        block->pendingEvent = 0;
        block->chosenPlayer = ownPlayer;
        block->previousMenuState = 513;
        club->wageRoom = 1000;
        enterState(c.state);
        setAmount("1200");
        runtime::LogCapture log;
        press(core::kKeyLeftSoft);
        updateContractOfferScreen();
        // Only state 73 posts on the left soft key alone; the other state also needs fire in its
        // dialog.
        if (c.state != 73) {
            press(core::kKeyFire);
            updateContractOfferScreen();
        }
        ASSERT_EQ(club->posted.size(), 1u);
        EXPECT_EQ(club->posted[0].substr(0, 2), "7 ") << "the offer goes";
        EXPECT_EQ(block->pendingEvent, 5);
        const jint last = 3 * (entries - 1);
        if (c.full) {
            EXPECT_TRUE(std::equal(before.begin(), before.end(), block->tripletTable->data()))
                << "no entry is written past the table";
            EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
                return line.find("no three-byte entry") != std::string::npos;
            }));
        } else {
            // With room, the free last entry takes the own player's key and the value 1.
            EXPECT_EQ(core::readShortBE(block->tripletTable, last), ownPlayer);
            EXPECT_EQ((*block->tripletTable)[last + 2], 1);
        }
    }
}

// With select and back pressed together the offer is posted as type 5 with the amount (an empty
// entry posts 0), and the screen goes to 133.
TEST_F(OfferScreensTest, TheCounterOfferPostsTypeFiveAndSelectWinsOverBack) {
    enterState(0x10000E);
    s()->previousMenuState = 1030;
    struct Case {
        const char* amountText;
        jint posted;
    } const cases[] = {{"4500", 4500}, {"", 0}};
    for (const Case& c : cases) {
        club->posted.clear();
        enterState(0x10000E);
        s()->offerMessage = message(4, kSeller, player, 1000, 2);
        setAmount(c.amountText);
        press(core::kKeySelect | core::kKeyBack);
        updateCounterOfferScreen();
        EXPECT_EQ(club->posted, std::vector<std::string>{"5 -1,-1," + std::to_string(c.posted) + ",-1,-1,-1"});
        EXPECT_EQ(s()->menuState, 133) << "select wins over back";
        EXPECT_EQ((*s()->offerMessage)[m::kReadMark], 0);
        EXPECT_EQ(amount(), "");
    }
    enterState(0x10000E);
    s()->previousMenuState = 1030;
    // Back alone posts nothing and returns to the previous state, 1030.
    press(core::kKeyBack);
    updateCounterOfferScreen();
    EXPECT_EQ(s()->menuState, 1030);
}

} // namespace
} // namespace game::info::offer_screens_test
