// The club database on the generated sample data, in the game booted under the headless host with
// the club's services as the program uses them: every team and player answers within range after
// the first run's data sets are made, and posted messages go through the inbox store and come back
// into the ring in order, with no stand-in line for what the club database now does.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/PlayerValue.h"
#include "game/club/RecordLayout.h"
#include "game/core/RecordBytes.h"
#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/core/services/ClubDatabaseServices.h"
#include "game/core/services/ClubServices.h"
#include "game/resources/DataSets.h"
#include "game/resources/DatabaseTables.h"
#include "game/season/SeasonLookups.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/runtime/LogCapture.h"

namespace game::club {
namespace {

using runtime::jint;

class ClubSampleGameTest : public testing::SampleGameHarness {};

std::vector<std::vector<int>> ringBytes() {
    std::vector<std::vector<int>> out;
    for (jint i = 0; i < statics()->inboxCount; ++i) {
        const runtime::ByteArray* record = season::messageAt(i);
        std::vector<int> bytes;
        for (jint k = 0; k < record->length; ++k) {
            bytes.push_back((*record)[k]);
        }
        out.push_back(bytes);
    }
    return out;
}

TEST_F(ClubSampleGameTest, EveryTeamAndPlayerAnswersAndTheInboxSurvivesItsStore) {
    while (statics()->topState != core::kTopStateQuestion && harness.framesRun() < 60) {
        harness.runFrames(1);
    }
    ASSERT_EQ(statics()->topState, core::kTopStateQuestion) << "the loading ended";
    GameStatics* const s = statics();
    runtime::LogCapture log;
    // The database and the first run's data sets, as the game's loading makes them.
    resources::loadDatabaseTables();
    resources::createRecordStores();
    resources::persistTeamRecords(0);
    resources::persistPlayerRecords(0);
    ASSERT_EQ(s->teamCount, 260);
    ASSERT_NE(s->playerRecords.get(), nullptr);
    for (jint team = 0; team < s->teamCount; ++team) {
        const jint strength = core::clubServices().getTeamStrength(team, 0);
        EXPECT_GT(strength, 0) << team;
        EXPECT_LE(strength, 127) << team;
        EXPECT_GE(core::clubServices().getTeamStrength(team, 1), 0) << team;
        EXPECT_LE(core::clubServices().getTeamWageRoom(team), getTeamField60(team)) << team;
    }
    for (jint player = 0; player < s->playerCount; ++player) {
        const jint age = core::clubDatabaseServices().getPlayerAge(player);
        EXPECT_GE(age, 14) << player;
        EXPECT_LE(age, 45) << player;
        EXPECT_EQ(core::clubServices().getPlayerAge(player), age);
    }

    // Messages posted through the framework's interface, saved, and read back into an empty ring.
    s->userTeam = 3;
    for (jint i = 0; i < 5; ++i) {
        core::clubServices().postInboxMessage(40 + i, i, 3, 100 + i, -1, -1, i * 300, -1, -1, 5000, -1, -1,
                                              -1);
    }
    core::clubServices().postInboxMessage(13, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const auto posted = ringBytes();
    ASSERT_EQ(posted.size(), 6U);
    resources::persistInbox(1);
    s->inboxCount = 0;
    s->inboxStart = 42;
    s->inboxWrite = 42;
    resources::persistInbox(0);
    EXPECT_EQ(s->inboxStart, 0);
    EXPECT_EQ(ringBytes(), posted);
    // The screens' entry reads see them.
    EXPECT_EQ(season::hasUnreadListedMessage(), 1);
    EXPECT_EQ((*s->unreadListedMessage)[0], 13);
    for (const char* built :
         {"postInboxMessage", "storeRecentRecord", "getPlayerAge", "getTeamWageRoom", "getTeamStrength"}) {
        for (const std::string& line : log.lines) {
            EXPECT_EQ(line.find(std::string("interim: ") + built), std::string::npos) << line;
        }
    }
}

// The user's bids for players of other clubs at a share of each player's value: a bid is a price
// bid carrying its amount as the fee, and the more it offers the more of them the selling clubs
// accept at once.
TEST_F(ClubSampleGameTest, AHigherBidIsAcceptedMoreOften) {
    constexpr jint kUser = 3;
    constexpr jint kBidders = 60;
    startCareer(kUser);
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();
    std::vector<jint> players;
    for (jint player = 0; player < s->playerCount && static_cast<jint>(players.size()) < kBidders; ++player) {
        const jint team = getPlayerField17(player);
        if (team != kUser && team != kNoId && getPlayerField33(player) > 0) {
            players.push_back(player);
        }
    }
    ASSERT_EQ(static_cast<jint>(players.size()), kBidders);
    struct Share {
        jint percent;
        jint accepted = 0;
    };
    Share shares[] = {{10}, {50}, {90}, {100}, {130}, {170}, {200}, {300}};
    for (Share& share : shares) {
        for (const jint player : players) {
            // A share of his market value, the value the bid screen shows.
            const jint amount =
                static_cast<jint>(static_cast<std::int64_t>(getPlayerField33(player)) * share.percent / 100);
            s->chosenPlayer = player;
            s->offerAmount = amount;
            // Each bid in an empty inbox: the answers of hundreds of bids left unanswered would
            // fill it, and a full inbox keeps the answers the user owes before a bid.
            s->inboxCount = 0;
            s->inboxStart = 0;
            s->inboxWrite = 0;
            core::clubServices().postInboxMessage(1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
            // The newest bid: the answer's news may follow it.
            const runtime::ByteArray* bid = nullptr;
            for (jint i = s->inboxCount - 1; i >= 0 && bid == nullptr; --i) {
                if ((*season::messageAt(i))[message::kType] == 1) {
                    bid = season::messageAt(i);
                }
            }
            ASSERT_NE(bid, nullptr);
            EXPECT_EQ((*bid)[message::kKind], 1) << "a price bid";
            EXPECT_EQ(core::readIntBE(bid, message::kValue), amount) << "the fee offered";
            EXPECT_EQ(core::readIntBE(bid, message::kAmount), amount);
            share.accepted += (*bid)[message::kScore] == 1 ? 1 : 0;
        }
    }
    for (const Share& share : shares) {
        RecordProperty(("accepted at " + std::to_string(share.percent) + "%").c_str(), share.accepted);
    }
    for (std::size_t k = 1; k < std::size(shares); ++k) {
        EXPECT_GE(shares[k].accepted, shares[k - 1].accepted)
            << shares[k].percent << "% against " << shares[k - 1].percent << "%";
    }
    EXPECT_EQ(shares[0].accepted, 0) << "a tenth of his value buys nobody";
    EXPECT_GT(shares[std::size(shares) - 1].accepted, kBidders / 2) << "three times his value buys most";
}

} // namespace
} // namespace game::club
