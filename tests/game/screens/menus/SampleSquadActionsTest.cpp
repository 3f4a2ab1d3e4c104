// The player's ways into the transfer market and into his own squad, by keys only, in the game's
// frames on the sample data: a bid from the transfer hub's player search that reaches the selling
// club's answer, and the actions on a player of his own squad (the transfer and loan lists, the
// release, a new contract whose acceptance the season's day writes into the player's record).
#include <SDL.h>
#include <gtest/gtest.h>

#include "game/club/ClubRecords.h"
#include "game/club/DailyMessages.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/RecordBytes.h"
#include "game/framework/MenuStates.h"
#include "game/season/SeasonLookups.h"
#include "headless/FrontEndScript.h"
#include "runtime/Exceptions.h"
#include "runtime/StringBuffer.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::menus::sample_squad_actions_test {
namespace {

using runtime::ByteArray;
using runtime::jint;
namespace m = club::message;

constexpr jint kUser = 5;
constexpr jint kNoClub = 0xFFFF;
// The way to a bid: the hub's search form, what it finds, the player, his bid and its answer.
constexpr jint kSearchStates[] = {1036, 0x10000A, 0x100006, 0x100007, 0x100009};
// The squad of the team hub, the player's actions, his new contract and the result.
constexpr jint kTeamSquad = core::kMenuTeamHub;
constexpr jint kPreMatchSquad = 257;
constexpr jint kActions = 0x20000;
constexpr jint kOwnContract = 0x20002;
constexpr jint kResult = 0x20003;

GameStatics* s() {
    return statics();
}

// The newest message of the type about the player, null when there is none.
ByteArray* messageAbout(const jint type, const jint player) {
    ByteArray* found = nullptr;
    for (jint i = 0; i < season::ringMessageCount(); ++i) {
        ByteArray* const record = season::messageAt(i);
        if ((*record)[m::kType] == type && (core::readShortBE(record, m::kPlayer) & 0xFFFF) == player) {
            found = record;
        }
    }
    return found;
}

jint recordByte(const jint player, const jint b) {
    return (*s()->playerRecords)[player * season::kPlayerRecordBytes + b] & 0xFF;
}

bool inUserSquad(const jint player) {
    for (jint slot = 0; slot < club::kSquadSlots; ++slot) {
        if ((club::getTeamPlayerId(kUser, slot) & 0xFFFF) == player) {
            return true;
        }
    }
    return false;
}

class SampleSquadActionsTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        startMenusOnNewGame(kUser);
        // The first month, when deals are open.
        s()->monthIndex = 0;
        // The money the club starts with, as the new-career menu gives it: a bid above the funds
        // is refused before it is sent.
        s()->userFundsBase = club::team::kFundsUnit * club::teamRecordValue(kUser);
    }
    void press(const SDLKey key, const int times = 1) {
        for (int i = 0; i < times; ++i) {
            player.pressKey(key);
        }
        ASSERT_FALSE(runtime::exceptionPending());
    }
    // Frames until the menu state is `state`, at most 60.
    bool settle(const jint state) {
        for (int i = 0; i < 60 && s()->menuState != state; ++i) {
            harness.runFrames(1);
        }
        return s()->menuState == state;
    }
    // The team hub's squad screen, its first row selected twice: the player's action list. The
    // player of that row.
    jint openActionsOfFirstRow() {
        framework::setMenuState(kTeamSquad);
        harness.runFrames(2);
        const jint chosen = club::getTeamPlayerId(kUser, (*static_cast<ByteArray*>((*s()->lineupAtKickOff)[0]))[0]);
        press(SDLK_RETURN);
        EXPECT_EQ(s()->squadMarkedRow, 0) << "the first select marks the row for a swap";
        press(SDLK_RETURN);
        EXPECT_EQ(s()->menuState, kActions) << "a select on the marked row opens his actions";
        EXPECT_EQ(s()->chosenPlayer, chosen);
        EXPECT_EQ(s()->returnMenuState, kTeamSquad);
        return chosen;
    }
    // The offer screen's amount set and taken with select, and its question answered with select.
    void offerAmount(const jint amount) {
        runtime::StringBuffer* const entry = runtime::newStringBuffer();
        entry->appendInt(amount);
        s()->entryBuffer = entry;
        press(SDLK_RETURN);
        ASSERT_TRUE(s()->leaveDialogOpen) << "select asks first";
        press(SDLK_RETURN);
    }
    // The highlighted row of the action list chosen, and its question answered yes.
    void chooseRowAndSayYes(const int row) {
        press(SDLK_DOWN, row);
        press(SDLK_RETURN);
        ASSERT_EQ(s()->popupActive, 1) << "row " << row << " asks first";
        for (int i = 0; i < 6 && s()->popupActive != 0; ++i) {
            press(s()->menuChoice != 0 ? SDLK_LEFT : SDLK_RETURN);
        }
        ASSERT_EQ(s()->popupActive, 0) << "the question is answered";
    }

    game::headless::FrontEndScript player{harness};
};

TEST_F(SampleSquadActionsTest, ABidFromFindPlayersIsMadeByKeysAndAnswered) {
    framework::setMenuState(core::kMenuTransferHub);
    harness.runFrames(2);
    // The hub opens with no entry highlighted; the down key walks to the sixth.
    for (int i = 0; i < 8 && s()->menuSelection != 5; ++i) {
        press(SDLK_DOWN);
    }
    press(SDLK_RETURN);
    ASSERT_TRUE(settle(kSearchStates[0])) << "the hub's sixth entry, Find players, opens the search form";
    press(SDLK_RETURN);
    ASSERT_TRUE(settle(kSearchStates[1])) << "select runs the search and shows what it found";
    ASSERT_GT(s()->squadListCount, 2);

    // The third player found, highlighted by the down key, opens his screen; its action the bid.
    press(SDLK_DOWN, 2);
    const jint target = (*s()->squadList)[s()->rowScroll + s()->menuSelection];
    EXPECT_EQ(target, (*s()->squadList)[2]);
    press(SDLK_RETURN);
    ASSERT_TRUE(settle(kSearchStates[2]));
    EXPECT_EQ(s()->chosenPlayer, target);
    const jint seller = core::readShortBE(s()->playerRecords, target * season::kPlayerRecordBytes + 17) & 0xFFFF;
    ASSERT_NE(seller, kUser);
    press(SDLK_RETURN);
    ASSERT_TRUE(settle(kSearchStates[3]));

    // Twice his value: more than any asking price, and a fee the selling club cannot refuse.
    const jint value = club::getPlayerField33(target);
    const jint amount = 2 * value;
    ASSERT_LE(amount, club::getTeamFunds(kUser));
    offerAmount(amount);
    ASSERT_TRUE(settle(kSearchStates[4]));
    const ByteArray* const bid = messageAbout(1, target);
    ASSERT_NE(bid, nullptr) << "the bid reaches the transfer logic";
    EXPECT_EQ(core::readShortBE(bid, m::kSender) & 0xFFFF, kUser);
    EXPECT_EQ(core::readIntBE(bid, m::kAmount), amount);

    // The selling club answers when the bid is made: a bid above every asking price is
    // accepted, the acceptance naming the club he leaves; the next day judges it no second time.
    const ByteArray* const answer = messageAbout(116, target);
    ASSERT_NE(answer, nullptr) << "the selling club answers";
    EXPECT_EQ(core::readShortBE(answer, m::kOwner) & 0xFFFF, seller);
    club::processPendingMessages();
    EXPECT_EQ(messageAbout(2, target), nullptr) << "one bid, one answer";
}

TEST_F(SampleSquadActionsTest, TheListActionsSwitchTheirStateAndSwitchBack) {
    const struct {
        int row;
        jint bit;
    } cases[] = {{1, 1}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const jint p = openActionsOfFirstRow();
        ASSERT_EQ(recordByte(p, 31) & c.bit, 0);
        chooseRowAndSayYes(c.row);
        EXPECT_NE(recordByte(p, 31) & c.bit, 0) << "he is on the list";
        EXPECT_EQ(recordByte(p, 31) >> 4, 9);
        EXPECT_EQ(s()->menuState, kActions);
        chooseRowAndSayYes(0);
        EXPECT_EQ(recordByte(p, 31) & c.bit, 0) << "and off it again";
        press(SDLK_F2);
        ASSERT_TRUE(settle(kTeamSquad)) << "back leads to the squad";
    }
}

TEST_F(SampleSquadActionsTest, AReleasedPlayerLeavesTheSquadAndTheClub) {
    ASSERT_GT(club::countSquad(kUser), 16);
    const jint wages = s()->userWageTotal;
    const jint p = openActionsOfFirstRow();
    const jint wage = core::readShortBE(s()->playerRecords, p * season::kPlayerRecordBytes + 2);
    chooseRowAndSayYes(3);
    EXPECT_EQ(s()->menuState, kResult);
    EXPECT_FALSE(inUserSquad(p));
    EXPECT_EQ(core::readShortBE(s()->playerRecords, p * season::kPlayerRecordBytes + 17) & 0xFFFF, kNoClub)
        << "his record names no club";
    EXPECT_EQ(s()->userWageTotal, wages - wage);
}

TEST_F(SampleSquadActionsTest, ARenewedContractRunsLonger) {
    const jint p = openActionsOfFirstRow();
    const jint endYear = (club::getPlayerField0(p) >> 9) & 127;
    press(SDLK_DOWN, 4);
    press(SDLK_RETURN);
    ASSERT_TRUE(settle(kOwnContract)) << "the last row offers a new contract";

    // Three years at twice the wage he asks for: the offer is posted as a contract message.
    press(SDLK_DOWN);
    for (int i = 0; i < 5 && s()->offerRound != 2; ++i) {
        press(SDLK_RIGHT);
    }
    ASSERT_EQ(s()->offerRound, 2) << "the length row steps to three years";
    ASSERT_NE(s()->offerAsk, 88888) << "he is willing to talk";
    const jint yearly = 2 * 12 * s()->offerAsk;
    offerAmount(yearly);
    ASSERT_TRUE(settle(kResult));
    const ByteArray* const offer = messageAbout(7, p);
    ASSERT_NE(offer, nullptr) << "the offer reaches the contract talks";
    EXPECT_EQ(s()->lastPlayerAction, 5) << "the result screen reports the offer";

    club::processPendingMessages();
    EXPECT_EQ((club::getPlayerField0(p) >> 9) & 127, (s()->seasonYear + 3 - 2000) & 127);
    EXPECT_GT((club::getPlayerField0(p) >> 9) & 127, endYear);
    EXPECT_EQ(core::readShortBE(s()->playerRecords, p * season::kPlayerRecordBytes + 2), yearly / 12);
}

TEST_F(SampleSquadActionsTest, ThePreMatchLineupOpensTheProfilePageOverItself) {
    framework::setMenuState(kPreMatchSquad);
    harness.runFrames(2);
    press(SDLK_DOWN);
    press(SDLK_RETURN, 2);
    EXPECT_EQ(s()->menuState, kPreMatchSquad);
    EXPECT_EQ(s()->squadOverlayActive, 1) << "a select on the marked row opens his profile page";
    EXPECT_EQ(s()->squadOverlayKind, 0);
    EXPECT_EQ(s()->squadMarkedRow, -1);

    // Back closes the page and leaves the line-up as it was.
    press(SDLK_F2);
    EXPECT_EQ(s()->squadOverlayActive, 0);
    EXPECT_EQ(s()->menuState, kPreMatchSquad);
}

} // namespace
} // namespace game::menus::sample_squad_actions_test
