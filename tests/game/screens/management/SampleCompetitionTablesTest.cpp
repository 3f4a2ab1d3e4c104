// The competition tables and the cup bracket on the generated sample data, in the game booted
// under the headless host with a new career for club 3, drawn by the menu handlers through their
// real painters: the club ranking reached from the club hub, the cup bracket of the league
// screens before and after its first round, the results of the day advance and a statistics
// table of the league screens a few days into the season; and the final panel, which no handler
// shows, over fixture statics. Each frame is compared pixel for pixel with its image in
// tests/fixtures/management/.
//
// The season's competitions are not laid out by the day set-up yet, so the cases set the working
// set a played round leaves (the league's clubs, the round's results, the cup's draw and its
// winners, the players' goals) before they open each screen.
//
// After a deliberate change of what these screens draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests
//   --gtest_filter='SampleCompetitionTables*'
// and look at the rewritten images before committing them.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/LittleEndian.h"
#include "game/core/services/MenuStateServices.h"
#include "game/screens/management/tables/CupBracket.h"
#include "game/screens/menus/clubs/LeagueScreens.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/season/Leaderboards.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "profile/ScreenTrace.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/StressMode.h"

namespace game::management::sample_competition_tables_test {
namespace {

using runtime::jint;

constexpr jint kUserTeam = 3;
constexpr jint kHome = 134;
constexpr jint kMessages = 133;
constexpr jint kInbox = 1030;
constexpr jint kPreMatch = 256;
constexpr jint kClubHub = 8192;
constexpr jint kRankingEntry = 6;
constexpr jint kLeagueHub = 2055;
constexpr jint kResults = 137;
constexpr jint kCupKind = 2;
constexpr jint kLeagueKind = 1;

class SampleCompetitionTablesTest : public testing::SampleGameHarness {
protected:
    static void enter(const jint state) { core::menuStateServices().setMenuState(state); }
    // Acts on the hub's entry as the player's confirmation does on the last frame of its delay.
    void chooseHubEntry(const jint hub, const jint entry) {
        enter(hub);
        statics()->menuSelection = entry;
        statics()->hubDelay = 1;
        harness.runFrames(1);
    }
    // Days from the season's start until the pre-match menu of the user's first match, the home
    // screen continued and the day's messages left as the player does.
    void runToFirstMatchDay() {
        GameStatics* const s = statics();
        for (int frame = 0; frame < 3000 && s->menuState != kPreMatch; ++frame) {
            if (s->menuState == kHome) {
                harness.tap(harness.framesRun(), 50, 765);
            } else if (s->menuState == kInbox) {
                s->pendingMessageFound = 0;
                enter(kHome);
            } else if (s->menuState == kMessages) {
                harness.tap(harness.framesRun(), 420, 765);
            }
            harness.runFrames(1);
        }
        ASSERT_EQ(s->menuState, kPreMatch);
    }
    // The clubs of the user's league: the database numbers them league by league.
    static void leagueClubs(runtime::ShortArray* const teams) {
        GameStatics* const s = statics();
        jint first = 0;
        for (jint league = 0; league < s->userLeague; ++league) {
            first += (*s->leagueSizes)[league];
        }
        for (jint i = 0; i < teams->length; ++i) {
            (*teams)[i] = static_cast<runtime::jshort>(i < (*s->leagueSizes)[s->userLeague] ? first + i : -1);
        }
    }
    // The user's league as the open competition.
    static void openUserLeague() {
        GameStatics* const s = statics();
        leagueClubs(s->competitionTeams);
        s->competitionSize = (*s->leagueSizes)[s->userLeague];
        menus::findUserCompetitionSlot();
    }
    // The user's national cup, drawn: the first sixteen clubs of the user's league as its
    // entrants in the cup participants table, at places 15 down to 0, no results.
    static void openDrawnCup() {
        GameStatics* const s = statics();
        const jint league = s->userLeague;
        runtime::ShortArray* const entrants = runtime::newShortArray(32);
        leagueClubs(entrants);
        const jint cupRow = league < 10 ? league / 2 : league - 5;
        core::copyLayoutRow(entrants, cupRow, 1);
        core::copyLayoutRow(s->competitionTeams, cupRow, 0);
        s->competitionSize = 16;
        menus::findUserCompetitionSlot();
        for (jint i = 0; i < 32; ++i) {
            (*s->cupBracket)[i] = static_cast<runtime::jbyte>(i < 16 ? 15 - i : -1);
        }
    }
};

TEST_F(SampleCompetitionTablesTest, TheClubRankingFromTheClubHub) {
    startCareer(kUserTeam);
    testing::rankClubsAsANewCareer(kUserTeam);
    chooseHubEntry(kClubHub, kRankingEntry);
    ASSERT_EQ(statics()->menuState, 4099);
    harness.runFrames(2);
    testing::expectBackBufferGolden("management/club_ranking.png");
}

TEST_F(SampleCompetitionTablesTest, TheCupBracketAfterItsDraw) {
    startCareer(kUserTeam);
    GameStatics* const s = statics();
    openDrawnCup();
    // Every place is one of the cup's clubs, so the draw shows all sixteen.
    for (jint i = 0; i < 16; ++i) {
        ASSERT_TRUE(isCupClub((*s->competitionTeams)[i])) << i;
    }
    ASSERT_NE((*s->competitionTeams)[0], (*s->competitionTeams)[1]);
    s->currentFixtureKind = kCupKind;
    s->viewingOwnLeague = 1;
    chooseHubEntry(kLeagueHub, 0);
    ASSERT_EQ(s->menuState, 0x400000);
    harness.runFrames(1);
    testing::expectBackBufferGolden("management/cup_bracket_draw.png");
}

// The days to the first league day, then the cup's first round, the league day's results and the
// goals table. Under the collector's stress mode the days would take minutes; the screens' first
// frames run there in the cases above.
TEST_F(SampleCompetitionTablesTest, TheCupsFirstRoundTheFirstLeagueDaysResultsAndTheGoalsTable) {
    TARNWICK_UNSTRESSED_CASE();
    startCareer(kUserTeam);
    runToFirstMatchDay();
    GameStatics* const s = statics();
    openDrawnCup();
    // The first round played: the first club of every tie went through, but for ties 0, 3
    // and 6.
    for (jint t = 0; t < 8; ++t) {
        (*s->cupBracket)[16 + t] = (*s->cupBracket)[2 * t + (t % 3 == 0 ? 1 : 0)];
    }
    s->currentFixtureKind = kCupKind;
    s->viewingOwnLeague = 1;
    chooseHubEntry(kLeagueHub, 0);
    ASSERT_EQ(s->menuState, 0x400000);
    harness.runFrames(1);
    testing::expectBackBufferGolden("management/cup_bracket_round.png");

    openUserLeague();
    // The round: position 2i at home to 2i + 1.
    const jint matches = s->competitionSize / 2;
    for (jint i = 0; i < 16; ++i) {
        const bool played = i < matches;
        (*s->roundFixtures)[4 * i] = static_cast<runtime::jbyte>(played ? 2 * i : -1);
        (*s->roundFixtures)[4 * i + 1] = static_cast<runtime::jbyte>(played ? 2 * i + 1 : -1);
        (*s->roundFixtures)[4 * i + 2] = static_cast<runtime::jbyte>(played ? (i * 7) % 4 : 0);
        (*s->roundFixtures)[4 * i + 3] = static_cast<runtime::jbyte>(played ? (i * 5) % 3 : 0);
    }
    s->resultsPage = 0;
    enter(kResults);
    harness.runFrames(2);
    ASSERT_EQ(s->menuState, kResults);
    EXPECT_EQ(s->resultsListCount, matches);
    testing::expectBackBufferGolden("management/results_list.png");

    // The goals of a few of the league's players.
    for (jint k = 0; k < 5; ++k) {
        const jint player = season::squadPlayer((*s->competitionTeams)[k], 10 - k);
        ASSERT_GE(player, 0);
        (*s->playerRecords)[player * season::kPlayerRecordBytes + 19] =
            static_cast<runtime::jbyte>(3 - k / 2);
    }
    s->currentFixtureKind = kLeagueKind;
    s->viewingOwnLeague = 1;
    s->roundFlagLeague = 1;
    chooseHubEntry(kLeagueHub, 1);
    ASSERT_EQ(s->menuState, 0x400001);
    std::vector<profile::TraceItem> drawn;
    profile::screenTrace().start([&drawn](const profile::TraceFrame& frame) { drawn = frame.items; }, false);
    harness.runFrames(1);
    profile::screenTrace().stop();
    EXPECT_GT((*s->leaderboardCounts)[0], 0);
    testing::expectBackBufferGolden("management/stats_table.png");
    // Each row's club name stands clear of the box round the badge before it (the box reaches
    // three pixels past the badge).
    int rows = 0;
    for (const profile::TraceItem& badge : drawn) {
        if (badge.kind != profile::TraceItem::Kind::Sprite || !badge.onScreen || badge.rect.y < 290 ||
            badge.rect.y > 600) {
            continue;
        }
        for (const profile::TraceItem& name : drawn) {
            if (name.kind == profile::TraceItem::Kind::Text && name.onScreen && name.rect.x > badge.rect.x &&
                name.rect.x < badge.rect.right() + 20 && name.rect.y < badge.rect.y + badge.rect.h &&
                badge.rect.y < name.rect.y + name.rect.h) {
                ++rows;
                EXPECT_GE(name.rect.x, badge.rect.right() + 3 + 4)
                    << "\"" << name.chars << "\" beside its badge";
            }
        }
    }
    EXPECT_GT(rows, 0) << "the rows' badges and names";
}

TEST_F(SampleCompetitionTablesTest, TheFinalPanelOverFixtureStatics) {
    // The panel's painter runs under the collector's stress mode in the bench's tables; here it
    // is its pixels that count.
    TARNWICK_UNSTRESSED_CASE();
    startCareer(kUserTeam);
    GameStatics* const s = statics();
    (*s->competitionTeams)[0] = kUserTeam;
    (*s->competitionTeams)[1] = 9;
    (*s->calendarMarks)[46] = 2;
    (*s->calendarMarks)[47] = 1;
    s->monthIndex = 5;
    s->matchDayIndex = 0;
    s->finalPanelTitles = runtime::newIntArray(1);
    (*s->finalPanelTitles)[0] = 688;
    s->tableGroup = 0;
    for (const jint state : {0x400004, 0x400000}) {
        s->menuState = state;
        profile::Graphics* const g = s->currentGraphics;
        g->setClip(0, 0, 480, 800);
        g->setColor(0x102030);
        g->fillRect(0, 0, 480, 800);
        paintFinalPanel();
        testing::expectBackBufferGolden(state == 0x400004 ? "management/final_panel_played.png"
                                                          : "management/final_panel_title.png");
    }
}

} // namespace
} // namespace game::management::sample_competition_tables_test
