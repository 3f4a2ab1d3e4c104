// The offer screens through the game's frames on the sample data, compared with golden images
// (tests/fixtures/info/): the bid for another club's player reached from the squad screens, its
// confirmation, the bid it posts and the selling club's answer the season's day brings; the reply
// view, the contract offers and the counter-offer
// from a world set to the state the inbox leaves; and, in a career, a bid at the player's value
// whose acceptance the user takes in the inbox, after which the season's next day brings the
// player into the user's squad for the fee; the same bid made the way the transfer menu leads to
// it (its OTHER CLUBS entry, by the keys), and with the squad full refused before it is made;
// and the other way round, a computer club's request for one of the user's players sold, sold
// for the user's counter-offer, or turned down.
// Re-record with TARNWICK_UPDATE_GOLDENS=1 and
// look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DailyMessages.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/framework/MenuStates.h"
#include "game/screens/info/inbox/InboxScreen.h"
#include "game/screens/info/inbox/MessageTexts.h"
#include "game/screens/info/inbox/OfferAnswers.h"
#include "game/screens/info/inbox/OfferScreens.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "headless/ClubLedger.h"
#include "runtime/Exceptions.h"
#include "runtime/StringBuffer.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/ForwardingManagementServices.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/game/support/TracedFrame.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/StressMode.h"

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

// The player of row `row` of club's squad list opened and his bid screen entered, as the squad
// screens go (the list shown, fire on the row, fire on the player's screen); the player.
jint openBidScreen(profile::headless::HostHarness& harness, const jint club, const jint row) {
    framework::setMenuState(kOwnList);
    menus::listTeamSquad(club);
    s()->squadViewMode = 0;
    s()->rowScroll = 0;
    s()->listPage = 0;
    s()->menuSelection = row;
    const jint chosen = row < s()->squadListCount ? (*s()->squadList)[row] : -1;
    harness.runFrames(4);
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(2);
    if (s()->menuState == kPlayerScreen) {
        harness.runFrames(4);
        harness.key(harness.framesRun(), SDLK_RETURN);
        harness.runFrames(6);
    }
    return chosen;
}

// The bid screen's amount set to amount and taken with fire: the confirmation comes up.
void enterBidAmount(profile::headless::HostHarness& harness, const jint amount) {
    runtime::StringBuffer* const entry = runtime::newStringBuffer();
    entry->appendInt(amount);
    s()->entryBuffer = entry;
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(3);
}

class SampleOfferScreensTest : public testing::SampleGameHarness {
protected:
    // The entry's amount (entryBuffer) stands centred on the value column x, between the arrows
    // the row paints around x for a value of its width (the trace does not place the arrows).
    static void expectBetweenItsArrows(const testing::TracedFrame& traced, const int x) {
        profile::TraceItem amount;
        ASSERT_TRUE(traced.find(testing_support::textOf(formatMoney(enteredAmount())), amount));
        EXPECT_LE(std::abs(amount.rect.x + amount.rect.w / 2 - x), 1)
            << "the amount from x " << amount.rect.x << ", " << amount.rect.w << " wide";
    }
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
    const testing::TracedFrame traced;
    // The money the club starts with, as the new-career menu gives it: a bid above the funds is
    // refused before it is sent.
    s()->userFundsBase = club::team::kFundsUnit * club::teamRecordValue(kUser);
    const jint chosen = openBidScreen(harness, kOther, 2);
    ASSERT_GE(chosen, 0);
    ASSERT_EQ(s()->menuState, kBidScreen);
    ASSERT_EQ(s()->chosenPlayer, chosen);
    testing::expectBackBufferGolden("info/transfer_bid.png");
    EXPECT_EQ(traced.overlaps(), "");
    expectBetweenItsArrows(traced, 352);
    // Every row a player reads has its value: the Status row names the deal, a transfer, and the
    // Offer heading's rows stand indented under it; the player's name stands clear of the
    // header's line (y 94-95).
    profile::TraceItem name;
    ASSERT_TRUE(traced.find(testing_support::textOf(getPlayerLabel(chosen)), name));
    EXPECT_GE(name.rect.y, 98) << "the name from y " << name.rect.y;
    profile::TraceItem status;
    profile::TraceItem term;
    profile::TraceItem heading;
    ASSERT_TRUE(traced.find("Status", status));
    ASSERT_TRUE(traced.find("Transfer", term)) << "the Status row's value";
    ASSERT_TRUE(traced.find("Offer", heading));
    EXPECT_EQ(term.rect.y, status.rect.y) << "the value on its label's line";
    EXPECT_GT(status.rect.x, heading.rect.x) << "the row indented under the Offer heading";

    // The amount starts at the player's value; the user raises it to twice that, above the
    // highest asking price (value + 30 %), and select asks for confirmation.
    const jint value = club::getPlayerField33(chosen);
    ASSERT_NE(s()->entryBuffer.get(), nullptr);
    const jint bidAmount = 2 * value;
    enterBidAmount(harness, bidAmount);
    ASSERT_TRUE(s()->leaveDialogOpen);
    EXPECT_EQ(s()->offerAmount, bidAmount);
    testing::expectBackBufferGolden("info/bid_confirmation.png");
    EXPECT_EQ(traced.cutByPanels(), "") << "the question's box stands clear of the rows it leaves shown";

    const jint before = season::ringMessageCount();
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(2);
    EXPECT_EQ(s()->menuState, kAfterBid);
    EXPECT_EQ(traced.heading(), "Offer") << "the page after the bid is headed for the offer";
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

    // The selling club answers it when it is made: the acceptance (116) names the club the player
    // leaves, and the season's next day brings no second answer.
    ByteArray* answer = nullptr;
    for (jint i = 0; i < season::ringMessageCount(); ++i) {
        ByteArray* const record = season::messageAt(i);
        if ((*record)[m::kType] == 116 && (core::readShortBE(record, m::kPlayer) & 0xFFFF) == chosen) {
            answer = record;
        }
    }
    ASSERT_NE(answer, nullptr) << "the selling club's acceptance is in the inbox";
    EXPECT_EQ(core::readShortBE(answer, m::kOwner) & 0xFFFF, kOther);
    EXPECT_EQ(core::readIntBE(answer, m::kAmount), bidAmount);
    club::processPendingMessages();
    for (jint i = 0; i < season::ringMessageCount(); ++i) {
        const ByteArray* const record = season::messageAt(i);
        EXPECT_FALSE((*record)[m::kType] == 2 && (core::readShortBE(record, m::kPlayer) & 0xFFFF) == chosen)
            << "one bid, one answer";
    }
    EXPECT_FALSE(runtime::exceptionPending());
}

TEST_F(SampleOfferScreensTest, TheScreensTheInboxOpens) {
    const jint theirs = club::getTeamPlayerId(kOther, 3) & 0xFFFF;
    const jint ours = club::getTeamPlayerId(kUser, 4) & 0xFFFF;

    const testing::TracedFrame traced;
    s()->previousMenuState = 133;
    s()->offerMessage = message(2, theirs, 25000, 1);
    enter(0x10000C, theirs);
    testing::expectBackBufferGolden("info/bid_reply.png");
    EXPECT_EQ(traced.heading(), "Offer") << "the reply is headed for the offer it answers";
    EXPECT_EQ(traced.overlaps(), "") << "the reply's answers stand apart, clear of its rows";

    s()->offerMessage = message(4, theirs, 25000, 1);
    enter(0x100008, theirs);
    testing::expectBackBufferGolden("info/contract_offer.png");
    EXPECT_EQ(traced.overlaps(), "");
    // Select asks whether to offer the contract: its box cuts none of the rows left shown.
    harness.runFrames(4);
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(3);
    ASSERT_TRUE(s()->leaveDialogOpen);
    EXPECT_EQ(traced.cutByPanels(), "");
    s()->leaveDialogOpen = 0;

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
    EXPECT_EQ(traced.overlaps(), "");
    expectBetweenItsArrows(traced, 360);
}

// A contract offered to one of the user's players is answered by the result page: headed Result,
// it says the player was offered a new contract, not the outcome of an action shown before it.
TEST_F(SampleOfferScreensTest, AContractOfferedIsReportedAsOffered) {
    const jint ours = club::getTeamPlayerId(kUser, 4) & 0xFFFF;
    const testing::TracedFrame traced;
    s()->lastPlayerAction = 0; // a transfer listing shown last
    s()->actionDone = 0;
    s()->offerMessage = message(4, ours, 25000, 1);
    enter(0x100008, ours);
    harness.runFrames(4);
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(3);
    ASSERT_TRUE(s()->leaveDialogOpen) << "the contract question";
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(3);
    ASSERT_EQ(s()->menuState, 0x20003);
    EXPECT_EQ(traced.heading(), "Result");
    std::string page;
    for (const profile::TraceItem& item : traced.texts()) {
        page += item.chars + "\n";
    }
    EXPECT_NE(page.find("was offered a new contract."), std::string::npos) << page;
    EXPECT_EQ(page.find("Not done"), std::string::npos) << page;
}

// At the season's end, the result of a contract offered from the list of the players whose
// contracts run out is headed as the squad's result page is.
TEST_F(SampleOfferScreensTest, TheSeasonsContractResultIsHeadedResult) {
    const testing::TracedFrame traced;
    menus::listTeamSquad(kUser);
    ASSERT_GT(s()->squadListCount, 0);
    s()->squadListChosenIndex = 0;
    s()->lastPlayerAction = 5; // a contract offered
    s()->actionDone = 1;
    enter(74, (*s()->squadList)[0]);
    harness.runFrames(2);
    EXPECT_EQ(traced.heading(), "Result");
}

// The reply view's answers, each found by its label, touched and taken with the left soft key,
// do what the label says: New bid shows the bid rows, Accept pays the asking price (a reply of
// type 2 with that amount, and the page after a bid), Reject goes back to the inbox unanswered.
TEST_F(SampleOfferScreensTest, TheReplyViewsAnswersDoWhatTheirLabelsSay) {
    const jint theirs = club::getTeamPlayerId(kOther, 3) & 0xFFFF;
    s()->userFundsBase = 1'000'000;
    const jint asking = club::sellerAskingPrice(theirs);
    const testing::TracedFrame traced;
    const struct {
        const char* label;
        jint state;
    } kAnswers[] = {{"New bid", 0x10000C}, {"Accept", kAfterBid}, {"Reject", 133}};
    for (const auto& answer : kAnswers) {
        SCOPED_TRACE(answer.label);
        s()->previousMenuState = 133;
        s()->offerMessage = message(2, theirs, 25000, 1);
        enter(0x10000C, theirs);
        profile::TraceItem row;
        ASSERT_TRUE(traced.find(answer.label, row)) << "no answer reads \"" << answer.label << "\"";
        const jint before = season::ringMessageCount();
        harness.tap(harness.framesRun(), row.rect.x + row.rect.w / 2, row.rect.y + row.rect.h / 2);
        harness.runFrames(3);
        harness.key(harness.framesRun(), SDLK_F1);
        harness.runFrames(3);
        EXPECT_EQ(s()->menuState, answer.state);
        ByteArray* reply = nullptr;
        for (jint i = before; i < season::ringMessageCount(); ++i) {
            reply = (*season::messageAt(i))[m::kType] == 2 ? season::messageAt(i) : reply;
        }
        if (answer.state == kAfterBid) {
            harness.runFrames(2);
            EXPECT_EQ(traced.heading(), "Offer");
            ASSERT_NE(reply, nullptr) << "the asking price is offered";
            EXPECT_EQ(core::readIntBE(reply, m::kAmount), asking);
        } else {
            EXPECT_EQ(reply, nullptr) << "nothing is sent";
        }
        if (answer.state == 0x10000C) {
            EXPECT_TRUE(s()->bidAmountMode);
            harness.runFrames(2);
            EXPECT_TRUE(traced.find("Amount", row)) << "the bid rows show";
        }
        s()->bidAmountMode = 0;
    }
}

// A career in the season: the user bids for another club's player at his value from the bid
// screen, the selling club's answer reaches the inbox, the user accepts it there and the next day
// moves the player into the user's squad with the fee paid.
class SampleBidFlowTest : public testing::SampleGameHarness {
protected:
    static constexpr jint kHome = 134;
    static constexpr jint kMessages = 133;
    static constexpr jint kInboxPage = 1030;
    static constexpr jint kOtherSquad = 0x100004;
    static constexpr std::uint64_t kPressFrames = 2;

    // Frames until the menu state is state (at most limit); true when it is.
    bool runUntil(const jint state, const int limit = 400) {
        for (int frame = 0; frame < limit && s()->menuState != state; ++frame) {
            harness.runFrames(1);
        }
        return s()->menuState == state;
    }
    // The home screen continued with its left soft key until the day advance stops at the
    // day's messages (the message screen, or the inbox page of a day with a deal waiting); true
    // when it does.
    bool playToMessages(const int limit = 3000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (s()->menuState == kHome) {
                harness.tap(harness.framesRun(), 50, 765);
            }
            harness.runFrames(1);
            if (s()->menuState == kMessages || s()->menuState == kInboxPage) {
                harness.runFrames(1);
                return true;
            }
        }
        return false;
    }
    // The day's messages left with the right soft key, back at home.
    bool leaveMessages() {
        harness.tap(harness.framesRun(), 420, 765);
        return runUntil(kHome, 60);
    }
    // The inbox's cursor moved by the keys to list position pos, then two frames; true when it
    // is there.
    bool selectListed(const jint pos) {
        for (int press = 0; press < 100 && pos >= 0 && s()->inboxCursor != pos; ++press) {
            harness.key(harness.framesRun(), s()->inboxCursor < pos ? SDLK_DOWN : SDLK_UP);
            harness.runFrames(kPressFrames);
        }
        harness.runFrames(2);
        return pos >= 0 && s()->inboxCursor == pos;
    }
    // The list position of the newest listed message of the type about the player, -1 none.
    static jint listedAbout(const jint type, const jint player) {
        const runtime::ByteArray* const offsets = s()->inboxListOffsets;
        for (jint pos = 0; offsets != nullptr && pos < s()->inboxListCount; ++pos) {
            const ByteArray* const record = season::messageAt((*offsets)[pos]);
            if (record != nullptr && (*record)[m::kType] == type &&
                (core::readShortBE(record, m::kPlayer) & 0xFFFF) == player) {
                return pos;
            }
        }
        return -1;
    }
};

// The labels of the inbox's answer panel, as the screen paints them.
class PanelLabels : public testing::ForwardingManagementServices {
public:
    jint paintButtonRow(const jint unusedA, runtime::IntArray* const textIds,
                        const jint highlighted) override {
        labels.clear();
        for (jint k = 0; textIds != nullptr && k < textIds->length; ++k) {
            labels.push_back(testing_support::textOf(core::getText((*textIds)[k])));
        }
        return ForwardingManagementServices::paintButtonRow(unusedA, textIds, highlighted);
    }
    void paintMessageBox(runtime::String* const text, const jint a, const jint y, const jint b,
                         const jint mode, const jint c) override {
        box = testing_support::textOf(text);
        ForwardingManagementServices::paintMessageBox(text, a, y, b, mode, c);
    }
    std::vector<std::string> labels;
    std::string box; // the last message box's words
};

// The message's words, as the inbox builds them for a news or notice type.
std::string wordsOf(ByteArray* const record) {
    return testing_support::textOf(buildMessageText((*record)[m::kType] & 0xFF, record, 0, 0));
}

std::string playerName(const jint player) {
    return testing_support::textOf(club::nameOf(player, club::kPlayerName));
}

// A career of a club other than 5 (the news template index that every acceptance carries in its
// bytes 1-2) bids for a weaker club's players from their squad list, by keys.
class SampleBidAnswersTest : public SampleBidFlowTest {
protected:
    static constexpr jint kBidder = 7;

    void SetUp() override {
        SampleBidFlowTest::SetUp();
        // A career's days under the collector's stress would cost minutes: not even started.
        TARNWICK_UNSTRESSED_CASE();
        startCareer(kBidder);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(runUntil(kHome));
        // The money the club starts with, as the new-career menu gives it (the harness's career
        // start skips that step).
        s()->userFundsBase = club::team::kFundsUnit * club::teamRecordValue(kBidder);
        for (jint t = 0; t < s()->teamCount && seller < 0; ++t) {
            if (t != kBidder && season::isOddLeagueTeam(t) == season::isOddLeagueTeam(kBidder) &&
                club::getTeamStrength(t, 0) + 2 <= club::getTeamStrength(kBidder, 0)) {
                seller = t;
            }
        }
        ASSERT_GE(seller, 0);
    }
    // The bid screen for the first of the seller's first seven players worth at most a third of
    // the funds; the player.
    jint openAffordable() {
        menus::listTeamSquad(seller);
        jint row = -1;
        for (jint k = 0; k < s()->squadListCount && k < 7 && row < 0; ++k) {
            const jint price = club::getPlayerField33((*s()->squadList)[k]);
            if (price > 0 && price * 3 <= club::getTeamFunds(kBidder)) {
                row = k;
            }
        }
        if (row < 0) {
            return -1;
        }
        const jint chosen = openBidScreen(harness, seller, row);
        return s()->menuState == kBidScreen ? chosen : -1;
    }
    // The newest message of the type about the player (bytes 3-4, or 5-6 for a 115), null none.
    static ByteArray* newest(const jint type, const jint player) {
        ByteArray* found = nullptr;
        for (jint i = 0; i < season::ringMessageCount(); ++i) {
            ByteArray* const record = season::messageAt(i);
            const jint at = type == 115 ? 5 : m::kPlayer;
            if (((*record)[m::kType] & 0xFF) == type && (core::readShortBE(record, at) & 0xFFFF) == player) {
                found = record;
            }
        }
        return found;
    }
    // The inbox's answer labelled label chosen by the keys (Right until it is highlighted, then
    // fire); false when the panel has no such answer.
    bool answerByLabel(PanelLabels& panel, const std::string& label) {
        harness.runFrames(2);
        const auto at = std::find(panel.labels.begin(), panel.labels.end(), label);
        if (at == panel.labels.end()) {
            return false;
        }
        const jint wanted = static_cast<jint>(at - panel.labels.begin());
        for (int press = 0; press < 4 && s()->panelChoice != wanted; ++press) {
            harness.key(harness.framesRun(), SDLK_RIGHT);
            harness.runFrames(kPressFrames);
        }
        harness.key(harness.framesRun(), SDLK_RETURN);
        harness.runFrames(kPressFrames);
        return true;
    }
    // The player's way to another club's player by the transfer menu: from the home screen's
    // list the transfer hub, its OTHER CLUBS entry, the seller's league and the seller on the club
    // grid, and the first of his first seven players worth at most a third of the funds; the
    // player when his screen shows, else -1.
    jint walkToPlayerThroughOtherClubs(const std::function<bool(jint)>& wanted = nullptr) {
        if (s()->homeEntriesShown == 0) {
            pressKey(SDLK_F2);
            harness.runFrames(8);
        }
        for (int k = 0; k < 10 && s()->menuSelection != kHomeTransfers; ++k) {
            pressKey(SDLK_DOWN);
        }
        pressKey(SDLK_RETURN);
        EXPECT_TRUE(runUntil(core::kMenuTransferHub, 20)) << "the home screen opens the transfer hub";
        for (int k = 0; k < 8 && s()->menuSelection != kHubOtherClubs; ++k) {
            pressKey(SDLK_DOWN);
        }
        EXPECT_EQ(testing_support::textOf(core::getText(kHubFirstText + s()->menuSelection)), "Other clubs");
        pressKey(SDLK_RETURN);
        EXPECT_TRUE(runUntil(kClubGrid, 20)) << "the hub's OTHER CLUBS opens the league grid";
        const jint league = s()->userLeague;
        for (int k = 0; k < 13 && s()->chooserCursor != league; ++k) {
            pressKey(SDLK_RIGHT);
        }
        // No key opens the highlighted league: the grid opens one on a touch's release only.
        harness.tap(harness.framesRun(), 24 + 88 * (league % 5) + 44, 146 + 90 * (league / 5) + 45);
        harness.runFrames(4);
        EXPECT_EQ(s()->chooserLevel, 1) << "the league's club grid shows";
        const runtime::ShortArray* const clubs = s()->teamChoiceList;
        jint cell = -1;
        for (jint i = 0; clubs != nullptr && i < clubs->length && cell < 0; ++i) {
            cell = (*clubs)[i] == seller ? i : -1;
        }
        for (int k = 0; k < 40 && cell >= 0 && s()->chooserCursor != cell; ++k) {
            pressKey(SDLK_RIGHT);
        }
        if (cell < 0 || s()->chooserCursor != cell) {
            ADD_FAILURE() << "the seller " << seller << " is not on the club grid";
            return -1;
        }
        pressKey(SDLK_RETURN);
        if (!runUntil(kOtherSquad, 20) || s()->viewedTeam != seller) {
            ADD_FAILURE() << "fire on the seller's badge opens his squad: state " << s()->menuState;
            return -1;
        }
        jint row = -1;
        for (jint k = 0; k < s()->squadListCount && k < 7 && row < 0; ++k) {
            const jint player = (*s()->squadList)[k];
            const jint value = club::getPlayerField33(player);
            row =
                value > 0 && value * 3 <= club::getTeamFunds(kBidder) && (!wanted || wanted(player)) ? k : -1;
        }
        if (row < 0) {
            ADD_FAILURE() << "no affordable player of the kind wanted among the seller's first seven";
            return -1;
        }
        const jint chosen = (*s()->squadList)[row];
        for (jint k = 0; k < row; ++k) {
            pressKey(SDLK_DOWN);
        }
        pressKey(SDLK_RETURN);
        EXPECT_TRUE(runUntil(kPlayerScreen, 20)) << "fire on his row opens his screen";
        harness.runFrames(4);
        return s()->menuState == kPlayerScreen && s()->chosenPlayer == chosen ? chosen : -1;
    }
    // Back home (its list view put away), the inbox page: the message of the type about the
    // player answered by the answer labelled label.
    void answerInTheInbox(PanelLabels& panel, const jint type, const jint player, const std::string& label) {
        framework::setMenuState(kHome);
        ASSERT_TRUE(runUntil(kHome));
        if (s()->homeEntriesShown != 0) {
            pressKey(SDLK_F2);
            harness.runFrames(8);
        }
        ASSERT_TRUE(openInboxPage());
        ASSERT_TRUE(selectListed(listedAbout(type, player))) << "message " << type << " is listed";
        ASSERT_TRUE(answerByLabel(panel, label)) << "the panel's answers: " << panel.labels.size();
    }
    // The acceptance of the bid for the player answered by the answer that says so, and the
    // inbox left again.
    void takeTheDeal(PanelLabels& panel, const jint player) {
        answerInTheInbox(panel, 116, player, "Sign him");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(leaveMessages());
    }
    // On the bid screen, the amount entered and YES taken with fire: the bid is sent.
    void bid(const jint amount) {
        enterBidAmount(harness, amount);
        ASSERT_TRUE(s()->leaveDialogOpen) << "fire asks first";
        ASSERT_EQ(s()->menuChoice, 0) << "YES is highlighted";
        harness.key(harness.framesRun(), SDLK_RETURN);
        harness.runFrames(2);
        ASSERT_EQ(s()->menuState, kAfterBid);
    }
    // The days played until the player is the user's (at most three); then he is in the user's
    // squad, not the seller's, the user's funds are down by the fee and the seller's up by it.
    void expectSignedNextDay(const jint player, const jint fee) {
        const jint fundsBefore = club::getTeamFunds(kBidder);
        const jint sellerBefore = club::getTeamFunds(seller);
        for (int day = 0; day < 3 && club::getPlayerField17(player) != kBidder; ++day) {
            ASSERT_TRUE(playToMessages()) << "day " << day << " state " << s()->menuState;
            ASSERT_TRUE(leaveMessages());
        }
        EXPECT_TRUE(testing::ClubLedger::inSquad(kBidder, player)) << "he is in the user's squad";
        EXPECT_FALSE(testing::ClubLedger::inSquad(seller, player));
        EXPECT_EQ(fundsBefore - club::getTeamFunds(kBidder), fee) << "the user's funds pay the fee";
        // A computer club's funds are kept in tens.
        EXPECT_NEAR(club::getTeamFunds(seller) - sellerBefore, fee, 5) << "the seller receives it";
    }
    // The selling club's score of a fee for the player, as its answer rates it.
    jint scoreOf(const jint player, const jint fee) const {
        return negotiationScore(player, fee, 1, kBidder, seller, 0, kFeeOffer);
    }
    // A fee below the player's asking price over which his club wavers (scores 50-54), found in
    // steps of a hundredth of his value; -1 none.
    jint waveredFee(const jint player) const {
        const jint value = club::getPlayerField33(player);
        const jint step = std::max(value / 100, 1);
        for (jint fee = value / 4; fee < club::sellerAskingPrice(player); fee += step) {
            const jint score = scoreOf(player, fee);
            if (score >= 50 && score < 55) {
                return fee;
            }
        }
        return -1;
    }
    static constexpr jint kHomeTransfers = 5;
    static constexpr jint kHubOtherClubs = 3;
    static constexpr jint kHubFirstText = 111;
    static constexpr jint kClubGrid = 0x100003;
    static constexpr jint kFullSquad = 28;
    jint seller = -1;
};

TEST_F(SampleBidAnswersTest, AnAcceptedBidConfirmedInTheInboxSignsThePlayerAndPaysTheSeller) {
    TARNWICK_UNSTRESSED_CASE();
    PanelLabels panel;
    const jint chosen = openAffordable();
    ASSERT_GE(chosen, 0);
    // Twice his value, within the funds: the club accepts when the bid is made.
    const jint value = club::getPlayerField33(chosen);
    const jint fee = 2 * value;
    const jint wage = club::getPlayerField2(chosen);
    enterBidAmount(harness, fee);
    ASSERT_TRUE(s()->leaveDialogOpen);
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(2);
    ASSERT_EQ(s()->menuState, kAfterBid);

    ByteArray* const accepted = newest(116, chosen);
    ASSERT_NE(accepted, nullptr) << "the acceptance is in the inbox";
    EXPECT_EQ(core::readShortBE(accepted, m::kOwner) & 0xFFFF, seller) << "he leaves the seller";
    const std::string words = wordsOf(accepted);
    EXPECT_NE(words.find("Your offer for"), std::string::npos) << words;
    EXPECT_NE(words.find(playerName(chosen)), std::string::npos) << words;
    EXPECT_NE(words.find("is accepted"), std::string::npos) << words;
    EXPECT_EQ(words.find(testing_support::textOf(club::nameOf(seller, club::kTeamName))), std::string::npos)
        << "no message moves a player to the club he is at: " << words;

    takeTheDeal(panel, chosen);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ((*accepted)[20], 1) << "the deal is taken";

    // The next day moves the player and the fee, and says so; nothing judges the bid again.
    const jint fundsBefore = club::getTeamFunds(kBidder);
    const jint sellerBefore = club::getTeamFunds(seller);
    const jint paidBefore = s()->userFundsOut;
    for (int day = 0; day < 3 && club::getPlayerField17(chosen) != kBidder; ++day) {
        ASSERT_TRUE(playToMessages()) << "day " << day << " state " << s()->menuState;
        ASSERT_TRUE(leaveMessages());
    }
    EXPECT_EQ(club::getPlayerField17(chosen), kBidder) << "the player is the user's";
    EXPECT_TRUE(testing::ClubLedger::inSquad(kBidder, chosen)) << "and in the user's squad";
    EXPECT_FALSE(testing::ClubLedger::inSquad(seller, chosen)) << "no longer in the seller's";
    EXPECT_EQ(s()->userFundsOut - paidBefore, fee) << "the season's spending grows by the fee";
    EXPECT_EQ(fundsBefore - club::getTeamFunds(kBidder), fee) << "the user's funds pay it";
    // A computer club's funds are kept in tens.
    EXPECT_NEAR(club::getTeamFunds(seller) - sellerBefore, fee, 5) << "the seller receives it";
    EXPECT_EQ(club::getPlayerField2(chosen), wage) << "a bid names a fee, not a wage: he keeps his own";
    EXPECT_EQ(newest(2, chosen), nullptr) << "one bid, one answer";
    ByteArray* const signing = newest(72, chosen);
    ASSERT_NE(signing, nullptr) << "the signing is announced";
    const std::string news = wordsOf(signing);
    EXPECT_NE(news.find(playerName(chosen) + " has joined"), std::string::npos) << news;
    EXPECT_NE(news.find(testing_support::textOf(club::nameOf(seller, club::kTeamName))), std::string::npos)
        << news;

    // On the inbox page, the news of the signing names the selling club: its link key ('*')
    // opens that club's squad view.
    ASSERT_TRUE(openInboxPage());
    ASSERT_TRUE(selectListed(listedAbout(72, chosen))) << "the signing is in the inbox";
    harness.key(harness.framesRun(), SDLK_F8);
    harness.runFrames(4);
    ASSERT_EQ(s()->menuState, kOtherSquad);
    EXPECT_EQ(s()->contractReturnState, 1030) << "its back key returns to the inbox page";
    testing::expectBackBufferGolden("info/squad_view_from_link.png");
    EXPECT_FALSE(runtime::exceptionPending());
}

TEST_F(SampleBidAnswersTest, NoByKeySendsNothingAndALowBidIsRefusedOnce) {
    TARNWICK_UNSTRESSED_CASE();
    const jint chosen = openAffordable();
    ASSERT_GE(chosen, 0);
    const jint value = club::getPlayerField33(chosen);
    const jint fundsBefore = club::getTeamFunds(kBidder);

    // NO highlighted by the key and taken with fire: the question closes, nothing is sent.
    const jint before = season::ringMessageCount();
    enterBidAmount(harness, value);
    ASSERT_TRUE(s()->leaveDialogOpen);
    harness.key(harness.framesRun(), SDLK_RIGHT);
    harness.runFrames(10);
    ASSERT_EQ(s()->menuChoice, 1) << "NO is highlighted";
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(2);
    EXPECT_FALSE(s()->leaveDialogOpen);
    EXPECT_EQ(s()->menuState, kBidScreen) << "still on the bid screen";
    EXPECT_EQ(season::ringMessageCount(), before) << "no bid is sent";

    // A fifth of his value: refused when it is made, and the refusal says so.
    enterBidAmount(harness, value / 5);
    ASSERT_TRUE(s()->leaveDialogOpen);
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(2);
    ASSERT_EQ(s()->menuState, kAfterBid);
    EXPECT_EQ(newest(116, chosen), nullptr);
    ByteArray* const refused = newest(115, chosen);
    ASSERT_NE(refused, nullptr) << "the refusal is in the inbox";
    const std::string words = wordsOf(refused);
    EXPECT_NE(words.find("turned down"), std::string::npos) << words;
    EXPECT_NE(words.find(playerName(chosen)), std::string::npos) << words;
    // The next day brings no second answer, and nothing moves.
    framework::setMenuState(kHome);
    ASSERT_TRUE(playToMessages());
    EXPECT_EQ(newest(2, chosen), nullptr) << "one bid, one answer";
    EXPECT_EQ(club::getPlayerField17(chosen), seller);
    EXPECT_EQ(club::getTeamFunds(kBidder), fundsBefore);
}

TEST_F(SampleBidAnswersTest, ABidTheClubCannotPayIsRefusedBeforeItIsSent) {
    TARNWICK_UNSTRESSED_CASE();
    PanelLabels panel;
    const jint chosen = openAffordable();
    ASSERT_GE(chosen, 0);
    const jint before = season::ringMessageCount();
    struct Case {
        const char* what;
        jint fundsBase;
        jint amount;
        const char* words;
    };
    const jint funds = club::getTeamFunds(kBidder);
    const jint base = s()->userFundsBase;
    const Case cases[] = {
        {"above the funds", base, funds + 10, "more than your club's funds"},
        {"funds below zero", base - funds - 100, 10, "below zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s()->userFundsBase = c.fundsBase;
        panel.box.clear();
        enterBidAmount(harness, c.amount);
        EXPECT_FALSE(s()->leaveDialogOpen) << "no question: the bid cannot be made";
        EXPECT_NE(panel.box.find(c.words), std::string::npos) << "the reason: " << panel.box;
        harness.key(harness.framesRun(), SDLK_RETURN);
        harness.runFrames(3);
        EXPECT_EQ(s()->menuState, kBidScreen);
        EXPECT_EQ(season::ringMessageCount(), before) << "nothing is sent";
    }
}

// A bid of the asking price the bid screen shows, made the way the transfer menu leads to it (its
// OTHER CLUBS entry, by the keys): the seller named that price, so the bid is accepted, signed
// under the answer that says so, and the next day he and the fee move.
TEST_F(SampleBidAnswersTest, ABidOfTheAskingPriceThroughOtherClubsByKeysSignsThePlayer) {
    TARNWICK_UNSTRESSED_CASE();
    PanelLabels panel;
    // A player whose club would not take his asking price on the score alone: the price is what
    // accepts the bid.
    const jint chosen = walkToPlayerThroughOtherClubs(
        [this](const jint player) { return scoreOf(player, club::sellerAskingPrice(player)) < 55; });
    ASSERT_GE(chosen, 0);
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(runUntil(kBidScreen, 20)) << "his action, the bid, opens the bid screen";
    harness.runFrames(4);
    // The price on the screen stays what it is from frame to frame.
    const jint fee = club::sellerAskingPrice(chosen);
    harness.runFrames(4);
    ASSERT_EQ(club::sellerAskingPrice(chosen), fee);
    ASSERT_GE(fee, club::getPlayerField33(chosen));
    ASSERT_LE(fee, club::getTeamFunds(kBidder));
    const jint before = season::ringMessageCount();
    bid(fee);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(season::ringMessageCount(), before) << "the bid is sent";
    ByteArray* const accepted = newest(116, chosen);
    ASSERT_NE(accepted, nullptr) << "the selling club accepts its own price";
    EXPECT_EQ(core::readShortBE(accepted, m::kOwner) & 0xFFFF, seller);
    EXPECT_EQ(newest(115, chosen), nullptr);

    takeTheDeal(panel, chosen);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ((*accepted)[20], 1) << "the deal is taken";
    expectSignedNextDay(chosen, fee);
    EXPECT_EQ(newest(2, chosen), nullptr) << "one bid, one answer";
}

// A bid below the asking price over which the club wavers gets one answer, the next day: a
// refusal that invites a higher bid, whose OK opens the bid screen again; the asking price bid
// there is accepted and the player signed.
TEST_F(SampleBidAnswersTest, AWaveredBidRaisedToTheAskingPriceSignsThePlayer) {
    TARNWICK_UNSTRESSED_CASE();
    PanelLabels panel;
    const jint chosen =
        walkToPlayerThroughOtherClubs([this](const jint player) { return waveredFee(player) >= 0; });
    ASSERT_GE(chosen, 0);
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(runUntil(kBidScreen, 20));
    harness.runFrames(4);
    const jint low = waveredFee(chosen);
    const jint asking = club::sellerAskingPrice(chosen);
    ASSERT_LT(low, asking);
    bid(low);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(newest(116, chosen), nullptr) << "not accepted";
    EXPECT_EQ(newest(115, chosen), nullptr) << "nor refused outright";

    // The next day's answer: turned down, with room for a higher bid, and only that.
    framework::setMenuState(kHome);
    ASSERT_TRUE(playToMessages());
    ByteArray* const wavered = newest(2, chosen);
    ASSERT_NE(wavered, nullptr) << "the club answers the bid";
    const std::string words = testing_support::textOf(inboxMessageText(wavered));
    EXPECT_NE(words.find("turn down your offer"), std::string::npos) << words;
    EXPECT_NE(words.find("higher one"), std::string::npos) << words;
    EXPECT_NE(words.find(playerName(chosen)), std::string::npos) << words;
    EXPECT_NE(words.find(testing_support::textOf(club::nameOf(seller, club::kTeamName))), std::string::npos)
        << words;
    EXPECT_EQ(newest(115, chosen), nullptr) << "one bid, one answer";
    EXPECT_EQ(club::getPlayerField17(chosen), seller);

    // Its OK opens the bid screen for him; the asking price is bid there.
    answerInTheInbox(panel, 2, chosen, "OK");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runUntil(kBidScreen, 20)) << "OK opens the bid screen: state " << s()->menuState;
    ASSERT_EQ(s()->chosenPlayer, chosen);
    harness.runFrames(4);
    bid(asking);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(newest(116, chosen), nullptr) << "the asking price is accepted";

    takeTheDeal(panel, chosen);
    ASSERT_FALSE(HasFatalFailure());
    expectSignedNextDay(chosen, asking);
    EXPECT_EQ(newest(115, chosen), nullptr);
}

// With the squad full the same way ends at the player's screen: his bid is refused before it is
// made, with the reason, and nothing is sent.
TEST_F(SampleBidAnswersTest, AFullSquadBidsNothingThroughOtherClubs) {
    TARNWICK_UNSTRESSED_CASE();
    PanelLabels panel;
    // The free slots filled with players of no club until the squad is full.
    jint spare = s()->basePlayerCount;
    for (jint slot = 0; slot < club::kSquadSlots && club::countSquad(kBidder) < kFullSquad; ++slot) {
        if ((club::getTeamPlayerId(kBidder, slot) & 0xFFFF) == 0xFFFF) {
            ByteArray* const teams = s()->teamRecords;
            (*teams)[kBidder * 64 + 2 * slot] = runtime::i2b(spare >> 8);
            (*teams)[kBidder * 64 + 2 * slot + 1] = runtime::i2b(spare);
            ByteArray* const records = s()->playerRecords;
            (*records)[spare * season::kPlayerRecordBytes + 17] = runtime::i2b(kBidder >> 8);
            (*records)[spare * season::kPlayerRecordBytes + 18] = runtime::i2b(kBidder);
            ++spare;
        }
    }
    ASSERT_EQ(club::countSquad(kBidder), kFullSquad);
    const jint chosen = walkToPlayerThroughOtherClubs();
    ASSERT_GE(chosen, 0);
    const jint before = season::ringMessageCount();
    panel.box.clear();
    pressKey(SDLK_RETURN);
    harness.runFrames(2);
    EXPECT_EQ(s()->menuState, kPlayerScreen) << "no bid screen";
    EXPECT_EQ(panel.box, testing_support::textOf(core::getText(1106))) << "the reason";
    pressKey(SDLK_RETURN);
    harness.runFrames(3);
    EXPECT_EQ(s()->noticeActive, 0) << "fire closes it";
    EXPECT_EQ(s()->menuState, kPlayerScreen);
    EXPECT_EQ(season::ringMessageCount(), before) << "nothing is sent";
    EXPECT_EQ(newest(1, chosen), nullptr);
}

// A computer club asks for one of the user's players (club 7): the request is answered in the
// inbox by the answers' labels; a sale the buyer agrees to moves the player and the fee, and a
// sale turned down keeps both where they are, with a message that says so.
class SampleSaleAnswersTest : public SampleBidAnswersTest {
protected:
    // The club that asks: the weaker club the bid tests buy from.
    jint buyer() const { return seller; }
    // A request of the buyer for the user's player, as the clubs' approaches post it (a given
    // form: a sale), followed by the day's message pass that comes after them and opens it for
    // the user's answer; the request.
    ByteArray* askFor(const jint player) {
        club::postInboxMessage(4, buyer(), kBidder, player, 0, -1, -1, -1, -1, -1, -1, -1, -1);
        club::processPendingMessages();
        return newest(4, player);
    }
    // The user's players beyond the first eleven whose asking price the buyer can pay, the most
    // valuable first.
    std::vector<jint> playersToSell() const {
        std::vector<jint> players;
        for (jint slot = 11; slot < club::kSquadSlots; ++slot) {
            const jint p = club::getTeamPlayerId(kBidder, slot) & 0xFFFF;
            if (p < s()->playerCount && club::getPlayerAskingPrice(p) < club::getTeamFunds(buyer())) {
                players.push_back(p);
            }
        }
        std::sort(players.begin(), players.end(), [](const jint a, const jint b) {
            return club::getPlayerField33(a) > club::getPlayerField33(b);
        });
        return players;
    }
    static std::string words(ByteArray* const record) {
        return record != nullptr ? testing_support::textOf(inboxMessageText(record)) : std::string();
    }
    // The request for the player asked in the inbox and answered by the answer labelled label.
    void answerRequest(PanelLabels& panel, const jint player, const std::string& label) {
        ByteArray* const request = askFor(player);
        ASSERT_NE(request, nullptr);
        const std::string asked = words(request);
        EXPECT_NE(asked.find(testing_support::textOf(club::nameOf(buyer(), club::kTeamName)) +
                             "` would like to buy"),
                  std::string::npos)
            << asked;
        EXPECT_NE(asked.find(playerName(player)), std::string::npos) << asked;
        EXPECT_EQ(asked.find("on loan"), std::string::npos) << "a sale is not a loan: " << asked;
        answerInTheInbox(panel, 4, player, label);
        EXPECT_EQ(panel.labels, (std::vector<std::string>{"Negotiate", "Sell", "Refuse"}));
    }
    // The days played until the player leaves the user's squad (at most five), or all days when
    // keepPlaying; the words of each buyer's answer (type 6) about him, as each day shows it (the
    // inbox drops a settled answer after two days).
    std::vector<std::string> playDays(const jint player, const bool keepPlaying = false) {
        std::vector<std::string> answers;
        std::vector<int> seen; // each answer's day of posting (a record's address moves)
        for (int day = 0; day < 5 && (keepPlaying || club::getPlayerField17(player) == kBidder); ++day) {
            EXPECT_TRUE(playToMessages()) << "day " << day << " state " << s()->menuState;
            for (jint i = 0; i < season::ringMessageCount(); ++i) {
                ByteArray* const record = season::messageAt(i);
                const int posted = ((*record)[m::kMonth] & 0xFF) << 8 | ((*record)[m::kDay] & 0x0F);
                if (((*record)[m::kType] & 0xFF) == 6 &&
                    (core::readShortBE(record, m::kPlayer) & 0xFFFF) == player &&
                    std::find(seen.begin(), seen.end(), posted) == seen.end()) {
                    seen.push_back(posted);
                    answers.push_back(words(record));
                }
            }
            EXPECT_TRUE(leaveMessages());
        }
        return answers;
    }
    // The player sold for fee: in the buyer's squad, not the user's; the fee in the user's funds
    // and the season's income, and out of the buyer's; the buyer's answer and the news say so.
    // The money a sale moves, before it: the user's funds, the buyer's, the season's income.
    struct Before {
        jint funds;
        jint buyer;
        jint income;
    };
    Before figures() const {
        return {club::getTeamFunds(kBidder), club::getTeamFunds(buyer()), s()->userFundsIn};
    }
    // The request for the most valuable player the buyer can pay answered by label; the player,
    // and the money as it was before.
    jint askTheMostValuable(PanelLabels& panel, const std::string& label, Before& before) {
        const std::vector<jint> players = playersToSell();
        if (players.empty()) {
            ADD_FAILURE() << "no player the buyer can pay";
            return -1;
        }
        before = figures();
        answerRequest(panel, players.front(), label);
        return players.front();
    }
    // The days played until the player is sold for fee: the buyer answered once, agreeing.
    void expectSoldInDays(const jint player, const jint fee, const Before& before) {
        const std::vector<std::string> answers = playDays(player);
        expectSold(player, fee, before.funds, before.buyer, before.income);
        ASSERT_EQ(answers.size(), 1u) << "the buyer answers once";
        EXPECT_NE(answers[0].find("agree to pay"), std::string::npos) << answers[0];
    }
    void expectSold(const jint player, const jint fee, const jint fundsBefore, const jint buyerBefore,
                    const jint incomeBefore) {
        EXPECT_EQ(club::getPlayerField17(player), buyer());
        EXPECT_TRUE(testing::ClubLedger::inSquad(buyer(), player)) << "he is in the buyer's squad";
        EXPECT_FALSE(testing::ClubLedger::inSquad(kBidder, player)) << "and out of the user's";
        EXPECT_EQ(club::getTeamFunds(kBidder) - fundsBefore, fee) << "the fee reaches the user's funds";
        EXPECT_EQ(s()->userFundsIn - incomeBefore, fee);
        // A computer club's funds are kept in tens.
        EXPECT_NEAR(buyerBefore - club::getTeamFunds(buyer()), fee, 5) << "the buyer pays it";
        const std::string left = wordsOf(newest(73, player));
        EXPECT_NE(left.find(playerName(player) + " has left for"), std::string::npos) << left;
        EXPECT_NE(left.find(testing_support::textOf(club::nameOf(buyer(), club::kTeamName))),
                  std::string::npos)
            << left;
    }
};

TEST_F(SampleSaleAnswersTest, ASaleTheUserAcceptsMovesThePlayerAndTheFee) {
    TARNWICK_UNSTRESSED_CASE();
    PanelLabels panel;
    Before before{};
    const jint player = askTheMostValuable(panel, "Sell", before);
    ASSERT_FALSE(HasFatalFailure());
    const jint fee = core::readIntBE(newest(4, player), m::kAmount);
    ASSERT_TRUE(s()->upgradeDialogOpen) << "the sale is asked first";
    harness.runFrames(2);
    EXPECT_EQ(panel.box, "Sell " + playerName(player) + "?");
    EXPECT_EQ(s()->menuChoice, 0) << "YES is highlighted";
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(3);
    ASSERT_FALSE(s()->upgradeDialogOpen);
    ASSERT_NE(newest(5, player), nullptr) << "the acceptance is sent";
    ASSERT_TRUE(leaveMessages());

    expectSoldInDays(player, fee, before);
}

TEST_F(SampleSaleAnswersTest, ACounterTheBuyerAcceptsSellsForTheUsersPrice) {
    TARNWICK_UNSTRESSED_CASE();
    PanelLabels panel;
    Before before{};
    const jint player = askTheMostValuable(panel, "Negotiate", before);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(s()->menuState, kCounterOfferState) << "the counter-offer screen";
    // Between their offer and what the buyer will pay: his value and three tenths, within its funds.
    const jint offered = core::readIntBE(newest(4, player), m::kAmount);
    const jint value = club::getPlayerField33(player);
    const jint most = std::min(value + value * 3 / 10, club::getTeamFunds(buyer()));
    const jint price = offered + (most - offered) / 2;
    ASSERT_GT(price, offered);
    harness.runFrames(4);
    enterBidAmount(harness, price);
    ASSERT_EQ(s()->menuState, kInboxState) << "the counter is sent, back to the inbox";
    ASSERT_TRUE(leaveMessages());
    // The request has had its answer: it offers none again.
    ASSERT_TRUE(openInboxPage());
    panel.labels.clear();
    ASSERT_TRUE(selectListed(listedAbout(4, player)));
    EXPECT_TRUE(panel.labels.empty()) << panel.labels.size() << " answers";
    framework::setMenuState(kHome);
    ASSERT_TRUE(runUntil(kHome));

    expectSoldInDays(player, price, before);
}

TEST_F(SampleSaleAnswersTest, ASaleTurnedDownKeepsThePlayerAndSaysSo) {
    TARNWICK_UNSTRESSED_CASE();
    PanelLabels panel;
    const std::vector<jint> players = playersToSell();
    ASSERT_GE(players.size(), 2u);
    const jint countered = players[0];
    const jint refused = players[1];
    const jint fundsBefore = club::getTeamFunds(kBidder);
    const jint incomeBefore = s()->userFundsIn;

    // A price above what the buyer pays: it turns the price down, once.
    answerRequest(panel, countered, "Negotiate");
    ASSERT_FALSE(HasFatalFailure());
    const jint value = club::getPlayerField33(countered);
    const jint price = value + value * 3 / 10 + 100;
    harness.runFrames(4);
    enterBidAmount(harness, price);
    ASSERT_EQ(s()->menuState, kInboxState);
    ASSERT_TRUE(leaveMessages());
    // The user's own answer: the second request refused.
    answerRequest(panel, refused, "Refuse");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ((*newest(4, refused))[20], 2) << "the request is marked refused";
    ASSERT_TRUE(leaveMessages());

    // Four days: the counter's answer arrives on the second.
    const std::vector<std::string> answers = playDays(countered, true);
    for (const jint player : {countered, refused}) {
        EXPECT_TRUE(testing::ClubLedger::inSquad(kBidder, player)) << player << " stays";
        EXPECT_FALSE(testing::ClubLedger::inSquad(buyer(), player));
        EXPECT_EQ(newest(73, player), nullptr) << "no sale is announced";
    }
    EXPECT_EQ(newest(6, refused), nullptr) << "a request the user refused brings no answer";
    // (The buyer's own funds move with its other dealings over the days.)
    EXPECT_EQ(club::getTeamFunds(kBidder), fundsBefore) << "no fee is paid";
    EXPECT_EQ(s()->userFundsIn, incomeBefore);
    ASSERT_EQ(answers.size(), 1u) << "the counter has one answer";
    EXPECT_NE(answers[0].find("turn down your price"), std::string::npos) << answers[0];
    EXPECT_NE(answers[0].find("the sale is off"), std::string::npos) << answers[0];
}

} // namespace
} // namespace game::info::sample_offer_screens_test
