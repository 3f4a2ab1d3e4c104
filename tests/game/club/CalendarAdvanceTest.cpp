// The calendar's step (the month roll, the January year, the revaluation, message 33), the board's
// verdict table on a pinned seed, the job-offer search's bounds and the retirement notices.
#include "game/club/CalendarAdvance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DailyMessages.h"
#include "game/club/RecordLayout.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/PlayerValue.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/season/SeasonLookups.h"
#include "tests/game/club/SeasonWorkFixture.h"
#include "tests/runtime/LogCapture.h"

namespace game::club {
namespace {

// The season fixture's own set-up runs first, then the season database is built on top of it, so
// each test starts from that database.
class CalendarAdvanceTest : public testing::SeasonWorkFixture {
protected:
    void SetUp() override {
        SeasonWorkFixture::SetUp();
        makeSeasonDatabase();
    }
    // Counts only the recorded screen calls named postSeasonNews whose first argument is 119;
    // calls with other names or arguments add nothing.
    jint newsCalls() const {
        jint n = 0;
        for (const auto& call : screens.calls) {
            n += call.name == "postSeasonNews" && call.args[0] == 119 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(CalendarAdvanceTest, TheDayAndMonthRollTheYearTurnsInJanuary) {
    struct Case {
        jint month, day;
        jint monthAfter, dayAfter, years;
        std::vector<jint> ring;
        jint news;
    };
    // Each row gives month and day, then the expected month, day, years added to 2010, ring types
    // and news count. For example, {5, 7} rolls to month 6 day 0, adds one year, posts message 62
    // and one news call. {1, 3}, {6, 5} and {6, 6} only step the day but post message 33.
    const Case cases[] = {
        {5, 7, 6, 0, 1, {62}, 1}, {11, 7, 12, 0, 0, {}, 0}, {0, 7, 1, 0, 0, {}, 0},   {4, 7, 5, 0, 0, {}, 0},
        {1, 3, 1, 4, 0, {33}, 0}, {6, 5, 6, 6, 0, {33}, 0}, {6, 6, 6, 7, 0, {33}, 0}, {2, 3, 2, 4, 0, {}, 0},
        {1, 4, 1, 5, 0, {}, 0},   {5, 2, 5, 3, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "month " << c.month << " day " << c.day);
        // Every case starts from a fresh game, so a message or year change from one row cannot
        // leak into the next.
        restart();
        GameStatics* const s = statics();
        s->monthIndex = c.month;
        s->matchDayIndex = c.day;
        // Both values are preset so the roll's effect shows: a day-7 step sets staffOffersNew to 1
        // and clears entry 772 to 0, while any other step leaves them at 0 and 5.
        s->staffOffersNew = 0;
        (*s->selectionTable)[772] = 5;
        advanceMatchDay();
        EXPECT_EQ(s->monthIndex, c.monthAfter);
        EXPECT_EQ(s->matchDayIndex, c.dayAfter);
        EXPECT_EQ(s->seasonYear, 2010 + c.years);
        EXPECT_EQ(ringTypes(), c.ring);
        EXPECT_EQ(newsCalls(), c.news);
        const bool rolled = c.day == 7;
        EXPECT_EQ(s->staffOffersNew, rolled ? 1 : 0);
        EXPECT_EQ((*s->selectionTable)[772], rolled ? 0 : 5);
    }
    // Month 11 to July of the next season: the news and message 62, no new year.
    restart();
    statics()->monthIndex = -1;
    statics()->matchDayIndex = 7;
    advanceMatchDay();
    EXPECT_EQ(ringTypes(), (std::vector<jint>{62}));
    // The ring's first message is also checked for its record length of 27 bytes.
    EXPECT_EQ(season::messageAt(0)->length, 27);
    EXPECT_EQ(statics()->seasonYear, 2010);
}

TEST_F(CalendarAdvanceTest, PlayersAreRevaluedOnTheFirstDayOfMonthsFiveAndEleven) {
    fillSquad(3, 0, 3, 70);
    for (const jint month : {5, 11, 4}) {
        SCOPED_TRACE(month);
        for (jint p = 0; p < 3; ++p) {
            setValue(p, 1);
        }
        statics()->monthIndex = month;
        // Day -1 steps onto day 0, the first day of the month. The months run 5, 11, 4 with no
        // restart, so the values reset to 1 before each advance are what month 4 must leave alone.
        statics()->matchDayIndex = -1;
        advanceMatchDay();
        for (jint p = 0; p < 3; ++p) {
            EXPECT_EQ(getPlayerField33(p), month == 4 ? 1 : getPlayerValue(p, 0));
        }
    }
    // The computed value differs from the 1 written before each step, so the equalities in months
    // 5 and 11 prove a revaluation took place rather than a value left unchanged.
    EXPECT_GT(getPlayerValue(0, 0), 1);
}

TEST_F(CalendarAdvanceTest, TheVerdictTableOnAPinnedSeed) {
    struct Case {
        jint verdict;
        jint max, min;
    };
    const Case cases[] = {{1, -1, -1}, {2, -1, -1}, {3, 77, 72}, {4, 72, 0},    {5, 77, 72},  {6, 72, 0},
                          {7, 72, 0},  {8, 77, 72}, {9, 81, 78}, {10, 100, 78}, {11, 100, 81}};
    for (const Case& c : cases) {
        // Skipping 0 to 2 numbers on both the twin and the game's generator keeps them in step
        // while checking the random verdicts 5 to 10 on three different draws.
        for (jint skip = 0; skip < 3; ++skip) {
            SCOPED_TRACE(::testing::Message() << "verdict " << c.verdict << " skip " << skip);
            restart();
            for (jint k = 0; k < skip; ++k) {
                twin.nextInt();
                statics()->gameRandom->nextInt();
            }
            // The decision is cleared first, so the expected value must come from
            // applyBoardVerdict. Verdicts 1 and 2 dismiss (1), 3 and 11 keep (2), 4 gives 3, and 5
            // to 10 depend on one draw in 0..9.
            statics()->boardDecision = 0;
            statics()->seasonVerdict = c.verdict;
            jint decision = 0;
            switch (c.verdict) {
            case 1:
            case 2:
                decision = 1;
                break;
            case 3:
            case 11:
                decision = 2;
                break;
            case 4:
                decision = 3;
                break;
            case 5:
                decision = twin.range(0, 9) >= 4 ? 2 : 3;
                break;
            case 6:
                decision = twin.range(0, 9) < 4 ? 2 : 0;
                break;
            default:
                decision = twin.range(0, 9) < 8 ? 2 : 0;
                break;
            }
            applyBoardVerdict();
            EXPECT_EQ(statics()->boardDecision, decision);
            EXPECT_EQ(statics()->jobOfferMaxRating, c.max);
            EXPECT_EQ(statics()->jobOfferMinRating, c.min);
            // No club qualifies (all squads are empty): decision 3 still posts one message 10.
            const std::vector<jint> ring = decision == 1   ? std::vector<jint>{9}
                                           : decision == 3 ? std::vector<jint>{9, 10}
                                                           : std::vector<jint>{};
            EXPECT_EQ(ringTypes(), ring);
            // Each message carries the decision; when their time runs out, a dismissal ends the
            // career (no job taken: pendingTeam stays -1).
            for (jint i = 0; i < season::ringMessageCount(); ++i) {
                EXPECT_EQ((*season::messageAt(i))[message::kDecision], decision) << "message " << i;
            }
            // With no pending team and no game over set, three days of message processing end the
            // career only for decisions 1 and 3. Any nonzero decision must survive that
            // processing.
            statics()->pendingTeam = -1;
            statics()->gameOverPending = 0;
            for (jint day = 0; day < 3; ++day) {
                processPendingMessages();
            }
            EXPECT_EQ(statics()->gameOverPending, decision == 1 || decision == 3 ? 1 : 0);
            if (decision != 0) {
                EXPECT_EQ(statics()->boardDecision, decision);
            }
        }
    }
}

TEST_F(CalendarAdvanceTest, AnOrdinarySeasonDecidesNothingAndSaysNothing) {
    // Verdict 0: no rule of the season's verdict applied. A board that keeps its manager is no
    // fault to log; a value outside the table is.
    statics()->boardDecision = 2;
    statics()->seasonVerdict = 0;
    {
        runtime::LogCapture log;
        applyBoardVerdict();
        EXPECT_EQ(log.lines, std::vector<std::string>{});
    }
    EXPECT_EQ(statics()->boardDecision, 0);
    EXPECT_EQ(ringTypes(), std::vector<jint>{});
    statics()->seasonVerdict = 12;
    runtime::LogCapture log;
    applyBoardVerdict();
    EXPECT_EQ(log.lines.size(), 1U);
    EXPECT_EQ(statics()->boardDecision, 0);
}

TEST_F(CalendarAdvanceTest, JobOffersCountTriesOfEligibleClubsAndTakeAClubOnce) {
    // Nineteen clubs of upper divisions (0, 2..9 and 40..49) have 17 players of strength 75; team 20
    // heads a lower division with 16 players, so it is promoted for the search but too small.
    jint next = 0;
    for (jint t = 0; t < 50; ++t) {
        // Teams 0 to 9 except the user's, and 40 to 49, get 17 players each with consecutive
        // player ids.
        if ((t < 10 && t != kWorkUser) || t >= 40) {
            fillSquad(t, next, 17, 75);
            next += 17;
        }
    }
    fillSquad(20, next, 16, 75);
    GameStatics* const s = statics();
    // A range of -1 to -1 fits no club, so the search can end only by its try count.
    s->jobOfferMaxRating = -1;
    s->jobOfferMinRating = -1;
    jint draws = 0;
    // Mirrors the search on the twin. Each draw's absolute value modulo 260 picks a team, and only
    // an eligible upper-division team counts as a try. For example, a draw of -523 gives 523 % 260
    // = 3, which is a try unless 3 is the user's team.
    for (jint tries = 0; tries < 1500;) {
        const runtime::jlong draw = twin.nextInt();
        const jint t = static_cast<jint>((draw < 0 ? -draw : draw) % 260);
        ++draws;
        tries += (t < 10 && t != kWorkUser) || (t >= 40 && t < 50) ? 1 : 0;
    }
    // Staying under the 30000-draw bound shows that the 1500 tries, not the bound, end the search,
    // so the game's generator must have made exactly this many draws.
    ASSERT_LT(draws, 30000);
    findJobOffers();
    EXPECT_EQ(s->jobOfferCount, 0);
    expectDraws(draws);
    for (jint t = 0; t < 260; ++t) {
        ASSERT_EQ((*s->leagueTeamOrder)[t], t) << "the divisions are restored";
    }

    // In range: three different clubs.
    s->jobOfferMaxRating = 77;
    s->jobOfferMinRating = 72;
    findJobOffers();
    ASSERT_EQ(s->jobOfferCount, 3);
    EXPECT_NE((*s->jobOfferTeams)[0], (*s->jobOfferTeams)[1]);
    EXPECT_NE((*s->jobOfferTeams)[0], (*s->jobOfferTeams)[2]);
    EXPECT_NE((*s->jobOfferTeams)[1], (*s->jobOfferTeams)[2]);
    // Verdict 3 sets the same 77/72 range and posts one message 10 for each of the three offers.
    s->seasonVerdict = 3;
    applyBoardVerdict();
    EXPECT_EQ(ringTypes(), (std::vector<jint>{10, 10, 10}));
}

TEST_F(CalendarAdvanceTest, TwoEligibleClubsFillTwoOfTheThreeEntries) {
    // Team 20 leads a lower division: promoted for the search, it counts with team 0.
    fillSquad(0, 0, 17, 75);
    fillSquad(20, 17, 17, 75);
    GameStatics* const s = statics();
    s->jobOfferMaxRating = 77;
    s->jobOfferMinRating = 72;
    findJobOffers();
    ASSERT_EQ(s->jobOfferCount, 2);
    // The two offers must be teams 0 and 20, whose ids sum to 20. The unused third entry stays -1,
    // and the search runs to the 30000-draw bound still looking for a third club.
    EXPECT_EQ((*s->jobOfferTeams)[0] + (*s->jobOfferTeams)[1], 20);
    EXPECT_EQ((*s->jobOfferTeams)[2], -1);
    expectDraws(30000);
}

TEST_F(CalendarAdvanceTest, NoEligibleClubEndsTheSearchAtTheDrawBound) {
    statics()->jobOfferMaxRating = 100;
    statics()->jobOfferMinRating = 0;
    findJobOffers();
    EXPECT_EQ(statics()->jobOfferCount, 0);
    expectDraws(30000);
}

TEST_F(CalendarAdvanceTest, RetirementsAndContractNotices) {
    GameStatics* const s = statics();
    // Players 0-3 of the user: 0 retires at 34 (contract ends), 1 is 33 with an ending contract,
    // 2 is 35 with a contract to 2012, 3 has no contract.
    fillSquad(kWorkUser, 0, 4, 60);
    setAge(0, 34);
    setAge(1, 33);
    setAge(2, 35);
    setAge(3, 25);
    // Each player's record is 37 bytes and starts with the contract word. The year code sits from
    // bit 9 up, so 10 << 9 is a contract ending in 2010, 12 << 9 one ending in 2012, and 0xFFFF
    // means no contract.
    setShort(s->playerRecords, 37 * 0, 10 << 9);
    setShort(s->playerRecords, 37 * 1, 10 << 9);
    setShort(s->playerRecords, 37 * 2, 12 << 9);
    setShort(s->playerRecords, 37 * 3, 0xFFFF);
    // Only player 0 gets a retirement notice (message 61) and a return of 1. Player 30 is not in
    // the user's squad.
    EXPECT_EQ(postRetirementNotice(0), 1);
    EXPECT_EQ(postRetirementNotice(1), 0);
    EXPECT_EQ(postRetirementNotice(2), 0);
    EXPECT_EQ(postRetirementNotice(30), 0);
    EXPECT_EQ(ringTypes(), (std::vector<jint>{61}));
    // Player 0's contract also ends, yet only players 1 and 3 are listed. Calling with 0 posts no
    // message 8.
    postContractNotice(1);
    EXPECT_EQ(s->squadListCount, 2); // players 1 and 3 (no contract counts as ended)
    EXPECT_EQ((*s->squadList)[0], 1);
    EXPECT_EQ(ringTypes(), (std::vector<jint>{61, 8}));
    postContractNotice(0);
    EXPECT_EQ(ringTypes(), (std::vector<jint>{61, 8}));

    // A computer team's player retires without a message; the user's with one.
    fillSquad(5, 10, 2, 60);
    // The counter is reset so each of the two retirements below must add exactly one.
    s->retiredCount = 0;
    retirePlayer(10);
    EXPECT_EQ(ringTypes(), (std::vector<jint>{61, 8}));
    // Retiring player 10 sets his team field to 0xFFFF and field 0 to -1, and removes only him
    // from team 5's squad.
    EXPECT_EQ(getPlayerField17(10), 0xFFFF);
    EXPECT_FALSE(inSquad(5, 10));
    EXPECT_TRUE(inSquad(5, 11));
    EXPECT_EQ(getPlayerField0(10), -1);
    retirePlayer(2);
    EXPECT_EQ(ringTypes(), (std::vector<jint>{61, 8, 61}));
    EXPECT_FALSE(inSquad(kWorkUser, 2));
    EXPECT_TRUE(inSquad(kWorkUser, 3));
    EXPECT_EQ(s->retiredCount, 2);
}

} // namespace
} // namespace game::club
