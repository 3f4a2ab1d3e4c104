// The offer screens through the game's frames on the sample data, compared with golden images
// (tests/fixtures/info/): the bid for another club's player reached from the squad screens, its
// confirmation, the bid it posts and the selling club's answer the season's day brings; the reply
// view, the contract offers and the counter-offer
// from a world set to the state the inbox leaves. Re-record with TARNWICK_UPDATE_GOLDENS=1 and
// look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "game/club/ClubRecords.h"
#include "game/club/DailyMessages.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/framework/MenuStates.h"
#include "game/screens/menus/MenuToolkit.h"
#include "game/season/SeasonLookups.h"
#include "runtime/Exceptions.h"
#include "runtime/StringBuffer.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::info::sample_offer_screens_test {
namespace {

using runtime::ByteArray;
namespace m = club::message;

constexpr jint kUser = 5;
constexpr jint kOther = 9;
constexpr jint kOwnList = 0x10000A;
constexpr jint kPlayerScreen = 0x100006;
constexpr jint kBidScreen = 0x100007;
constexpr jint kAfterBid = 0x100009;

GameStatics* s() {
    return statics();
}

class SampleOfferScreensTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        startMenusOnNewGame(kUser);
        ASSERT_FALSE(HasFatalFailure());
        s()->monthIndex = 0;
        s()->pendingTeam = -1;
    }
    // A 27-byte message of the type about the player from the other club, for the amount.
    static ByteArray* message(const jint type, const jint player, const jint amount, const jint kind) {
        ByteArray* const record = runtime::newByteArray(m::kBytes);
        (*record)[m::kType] = runtime::i2b(type);
        (*record)[m::kSender] = runtime::i2b(kOther >> 8);
        (*record)[m::kSender + 1] = runtime::i2b(kOther);
        (*record)[m::kPlayer] = runtime::i2b(player >> 8);
        (*record)[m::kPlayer + 1] = runtime::i2b(player);
        (*record)[m::kOwner] = runtime::i2b(kUser >> 8);
        (*record)[m::kOwner + 1] = runtime::i2b(kUser);
        club::writeInt32BE(record, m::kAmount, amount);
        (*record)[m::kKind] = runtime::i2b(kind);
        (*record)[m::kReadMark] = runtime::i2b(255);
        return record;
    }
    // The screen entered as its caller enters it, then two frames.
    void enter(const jint state, const jint player) {
        s()->chosenPlayer = player;
        framework::setMenuState(state);
        harness.runFrames(2);
        ASSERT_FALSE(runtime::exceptionPending());
        ASSERT_EQ(s()->menuState, state);
    }
};

TEST_F(SampleOfferScreensTest, ABidForAnotherClubsPlayerIsConfirmedAndPosted) {
    framework::setMenuState(kOwnList);
    menus::listTeamSquad(kOther);
    ASSERT_GT(s()->squadListCount, 2);
    s()->squadViewMode = 0;
    s()->rowScroll = 0;
    s()->listPage = 0;
    s()->menuSelection = 2;
    const jint chosen = (*s()->squadList)[2];
    harness.runFrames(4);
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(2);
    ASSERT_EQ(s()->menuState, kPlayerScreen);
    harness.runFrames(4);
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(6);
    ASSERT_EQ(s()->menuState, kBidScreen);
    ASSERT_EQ(s()->chosenPlayer, chosen);
    testing::expectBackBufferGolden("info/transfer_bid.png");

    // The amount starts at the player's value; the user raises it above the highest asking
    // price (value + 30 %) and select asks for confirmation.
    const jint value = club::getPlayerField33(chosen);
    ASSERT_NE(s()->entryBuffer.get(), nullptr);
    const jint bidAmount = value + value * 31 / 100;
    runtime::StringBuffer* const raised = runtime::newStringBuffer();
    raised->appendInt(bidAmount);
    s()->entryBuffer = raised;
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(3);
    ASSERT_TRUE(s()->leaveDialogOpen);
    EXPECT_EQ(s()->offerAmount, bidAmount);
    testing::expectBackBufferGolden("info/bid_confirmation.png");

    const jint before = season::ringMessageCount();
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(2);
    EXPECT_EQ(s()->menuState, kAfterBid);
    ByteArray* bid = nullptr;
    for (jint i = before; i < season::ringMessageCount(); ++i) {
        if ((*season::messageAt(i))[m::kType] == 1) {
            bid = season::messageAt(i);
        }
    }
    ASSERT_NE(bid, nullptr) << "the bid is in the inbox";
    EXPECT_EQ(core::readShortBE(bid, m::kPlayer) & 0xFFFF, chosen);
    EXPECT_EQ(core::readShortBE(bid, m::kSender) & 0xFFFF, kUser);
    EXPECT_EQ(core::readIntBE(bid, m::kAmount), bidAmount);

    // The season's day answers it: the selling club's acceptance reaches the inbox.
    club::processPendingMessages();
    ByteArray* answer = nullptr;
    for (jint i = 0; i < season::ringMessageCount(); ++i) {
        ByteArray* const record = season::messageAt(i);
        if ((*record)[m::kType] == 2 && (core::readShortBE(record, m::kPlayer) & 0xFFFF) == chosen) {
            answer = record;
        }
    }
    ASSERT_NE(answer, nullptr) << "the selling club's answer is in the inbox";
    EXPECT_EQ((*answer)[m::kResult], 1) << "a bid above every asking price is accepted";
    EXPECT_EQ(core::readIntBE(answer, m::kAmount), bidAmount);
    EXPECT_FALSE(runtime::exceptionPending());
}

TEST_F(SampleOfferScreensTest, TheScreensTheInboxOpens) {
    const jint theirs = club::getTeamPlayerId(kOther, 3) & 0xFFFF;
    const jint ours = club::getTeamPlayerId(kUser, 4) & 0xFFFF;

    s()->previousMenuState = 133;
    s()->offerMessage = message(2, theirs, 25000, 1);
    enter(0x10000C, theirs);
    testing::expectBackBufferGolden("info/bid_reply.png");

    s()->offerMessage = message(4, theirs, 25000, 1);
    enter(0x100008, theirs);
    testing::expectBackBufferGolden("info/contract_offer.png");

    s()->contractReturnState = 0;
    enter(0x20002, ours);
    testing::expectBackBufferGolden("info/own_contract.png");

    s()->offerMessage = message(4, ours, 40000, 1);
    framework::setMenuState(0x10000E);
    s()->chosenPlayer = ours;
    runtime::StringBuffer* const amount = runtime::newStringBuffer();
    amount->appendInt(40000);
    s()->entryBuffer = amount;
    harness.runFrames(2);
    ASSERT_EQ(s()->menuState, 0x10000E);
    testing::expectBackBufferGolden("info/counter_offer.png");
}

} // namespace
} // namespace game::info::sample_offer_screens_test
