// The rounds, searches and draws of the competitions on 13 leagues of 20 clubs with stub
// strengths: the six group matchdays, the knock-out stages, the user's fixture and opponents,
// the league ranking with ties, the cup lists, the continental draw and the finishing order.
#include "game/season/CompetitionFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "game/season/LeagueTables.h"
#include "game/season/Matchdays.h"
#include "tests/game/support/SeasonFixture.h"

namespace game::season {

namespace {

using runtime::jbyte;

// The club database with strengths the test chooses; every query is recorded.
class StrengthClub final : public resources::ClubRoutines {
public:
    // Records each query with its starters-only flag before answering, so tests can check which
    // clubs were asked and how; with no strength function every club gets 0.
    jint getTeamStrength(const jint team, const jboolean startersOnly) override {
        queries.emplace_back(team, startersOnly);
        return strength ? strength(team) : 0;
    }
    std::function<jint(jint)> strength;
    std::vector<std::pair<jint, jboolean>> queries;
};

class CompetitionFixturesTest : public game::testing::SeasonTest {
protected:
    // Declared before the scope so that strengths is constructed before installClubServices is
    // handed it; members initialise in declaration order.
    StrengthClub strengths;
    runtime::ScopedService<core::ClubServices> strengthScope{&core::installClubServices, strengths};

    void SetUp() override {
        SeasonTest::SetUp();
        setUpTwentyTeamLeagues();
        GameStatics* const s = game::statics();
        // The first 64 bytes of roundFixtures (16 fixtures of 4 bytes) start at -1, so a fixture
        // the code under test never writes reads home -1.
        std::fill_n(s->roundFixtures->data(), 64, jbyte{-1});
    }

    // Fixture i takes 4 bytes, home at 4i and away at 4i + 1; fixture 2 is bytes 8 and 9.
    static std::pair<jint, jint> fixture(const jint i) {
        const runtime::ByteArray* const r = game::statics()->roundFixtures;
        return {(*r)[4 * i], (*r)[4 * i + 1]};
    }

    static std::vector<jbyte> fixtureBytes() {
        const runtime::ByteArray* const r = game::statics()->roundFixtures;
        return {r->data(), r->data() + r->length};
    }

    // Writes all 32 bracket bytes, padding past the given entries with -1.
    static void setBracket(const std::vector<jint>& entries) {
        for (jint i = 0; i < 32; ++i) {
            (*game::statics()->cupBracket)[i] = static_cast<jbyte>(
                i < static_cast<jint>(entries.size()) ? entries[static_cast<std::size_t>(i)] : -1);
        }
    }
};

TEST_F(CompetitionFixturesTest, SixGroupMatchdaysMeetEveryPairOnceAtEachGround) {
    GameStatics* const s = game::statics();
    // 32 positions form 8 groups of 4, group g holding positions 4g to 4g + 3; user slot 5 is in
    // group 1.
    s->competitionSize = 32;
    s->userCompetitionSlot = 5;
    // Each stage and leg is one matchday of two matches: stage 0 gives (0,1) (2,3), its return
    // (2,0) (3,1), through stage 2's return (1,0) (3,2), six matchdays in all.
    const std::vector<std::pair<jint, jint>> groupZero{{0, 1}, {2, 3}, {2, 0}, {3, 1}, {0, 3}, {1, 2},
                                                       {3, 0}, {2, 1}, {0, 2}, {1, 3}, {1, 0}, {3, 2}};
    std::vector<std::set<std::pair<jint, jint>>> met(8);
    std::vector<std::pair<jint, jint>> firstGroup;
    for (jint stage = 0; stage < 3; ++stage) {
        for (const jboolean returnLeg : {jboolean{0}, jboolean{1}}) {
            SCOPED_TRACE(::testing::Message() << "stage " << stage << " return " << int{returnLeg});
            s->competitionRound = stage;
            s->cupReturnLeg = returnLeg;
            buildRoundFixtures();
            for (jint g = 0; g < 8; ++g) {
                for (jint k = 0; k < 2; ++k) {
                    const auto [home, away] = fixture(2 * g + k);
                    // Fixtures 2g and 2g + 1 belong to group g, so both clubs lie in that group's
                    // block.
                    ASSERT_EQ(home / 4, g);
                    ASSERT_EQ(away / 4, g);
                    // Ordered pairs are recorded, so a repeat of the same home and away fails the
                    // insert.
                    EXPECT_TRUE(met[static_cast<std::size_t>(g)].insert({home % 4, away % 4}).second);
                    if (g == 0) {
                        firstGroup.emplace_back(home, away);
                    }
                    if (home == 5 || away == 5) {
                        EXPECT_EQ(s->userFixture, 2 * g + k);
                        EXPECT_EQ(s->userOpponentSlot, home == 5 ? away : home);
                        EXPECT_EQ(s->userAtHome, home == 5 ? 1 : 0);
                    }
                }
            }
        }
    }
    EXPECT_EQ(firstGroup, groupZero);
    for (const auto& group : met) {
        // Four clubs give 4 * 3 = 12 ordered pairs, so every pair met once at each ground.
        EXPECT_EQ(group.size(), 12U);
    }
}

TEST_F(CompetitionFixturesTest, KnockoutStagesReadTheirPairsFromTheBracketBlocks) {
    GameStatics* const s = game::statics();
    s->competitionSize = 16;
    // Each block's slots numbered by the block's start, so a fixture shows where it was read.
    std::vector<jint> bracket(32);
    for (jint i = 0; i < 32; ++i) {
        bracket[static_cast<std::size_t>(i)] = i;
    }
    setBracket(bracket);
    struct Case {
        jint stage;
        jint fixtures;
        jint from;
    };
    // Each knock-out stage reads half as many fixtures from the next block: 8 from slot 0, 4 from
    // 16, 2 from 24, the final from 28. Fixture i lists slot from + 2i + 1 at home and from + 2i
    // away, e.g. stage 4 fixture 1 is 19 against 18.
    for (const Case& c : {Case{3, 8, 0}, Case{4, 4, 16}, Case{5, 2, 24}, Case{6, 1, 28}}) {
        SCOPED_TRACE(c.stage);
        s->competitionRound = c.stage;
        for (const jboolean secondLeg : {jboolean{0}, jboolean{1}}) {
            s->cupSecondLeg = secondLeg;
            s->userCompetitionSlot = c.from + 1; // listed at home in fixture 0
            buildRoundFixtures();
            for (jint i = 0; i < 16; ++i) {
                const auto [home, away] = fixture(i);
                if (i < c.fixtures) {
                    EXPECT_EQ(home, c.from + 2 * i + 1);
                    EXPECT_EQ(away, c.from + 2 * i);
                } else {
                    EXPECT_EQ(home, -1);
                }
            }
            // The opponent is the even slot of fixture 0, and the user, though listed at home,
            // counts as home only on the second leg.
            EXPECT_EQ(s->userOpponentSlot, c.from);
            EXPECT_EQ(s->userAtHome, secondLeg);
            EXPECT_EQ(s->userFixture, 0);
        }
    }
    // Stage 7 lies past the final: no fixture is written and the user has none.
    s->competitionRound = 7;
    s->userCompetitionSlot = 3;
    buildRoundFixtures();
    EXPECT_EQ(fixtureBytes(), std::vector<jbyte>(64, -1));
    EXPECT_EQ(s->userFixture, -1);
}

TEST_F(CompetitionFixturesTest, WithoutAUserPositionTheFixtureSearchAnswersTheClubLevel) {
    GameStatics* const s = game::statics();
    s->userClubLevel = 7;
    s->userCompetitionSlot = -1;
    s->userFixture = 4;
    // With no user position the search returns userClubLevel and clears userFixture.
    EXPECT_EQ(findUserFixture(), 7);
    EXPECT_EQ(s->userFixture, -1);
    EXPECT_EQ(s->userCompetitionSlot, -1);
    (*s->roundFixtures)[8] = 9;
    (*s->roundFixtures)[9] = 3;
    // Fixture 2 (bytes 8 and 9) holds 9 at home and 3 away, so user slot 3 gives 2 as both the
    // result and userFixture.
    s->userCompetitionSlot = 3;
    EXPECT_EQ(findUserFixture(), 2);
    EXPECT_EQ(s->userFixture, 2);
}

TEST_F(CompetitionFixturesTest, ACupRoundOfThirtyTwoPairsFiveWithTwentySix) {
    GameStatics* const s = game::statics();
    // Clubs 100-131; the user's club 105 sits at index 5.
    s->cupClubs = runtime::newShortArray(32);
    for (jint i = 0; i < 32; ++i) {
        (*s->cupClubs)[i] = static_cast<runtime::jshort>(100 + i);
    }
    s->cupClubCount = 32;
    s->userTeam = 105;
    s->userCompetitionSlot = 9;
    (*s->roundFixtures)[0] = 12;
    const std::vector<jbyte> before = fixtureBytes();
    pairCupRound();
    // Index 5 meets index 26 (5 + 26 = 31), giving 105 against 126; the old slot 9 moves to
    // savedHomeIndex, the new slot is 5, and roundFixtures stays as it was.
    EXPECT_EQ((*s->cupRoundPairsB)[0], 105);
    EXPECT_EQ((*s->cupRoundPairsB)[1], 126);
    EXPECT_EQ(s->savedHomeIndex, 9);
    EXPECT_EQ(s->userCompetitionSlot, 5);
    EXPECT_EQ(fixtureBytes(), before);
    // A user who is not drawn changes no pair.
    s->userTeam = 7;
    // Club 7 is not in the list: the earlier pair stays and the user slot becomes -1.
    pairCupRound();
    EXPECT_EQ((*s->cupRoundPairsB)[1], 126);
    EXPECT_EQ(s->userCompetitionSlot, -1);
}

TEST_F(CompetitionFixturesTest, TheBracketOpponentIsFoundOnlyInTheKnockoutStages) {
    GameStatics* const s = game::statics();
    for (jint i = 0; i < 32; ++i) {
        (*s->competitionTeams)[i] = static_cast<runtime::jshort>(100 + i);
    }
    // Round of 16 (0, 1) (2, 3) ...; quarters (0, 2) (4, 6) ...; semis (0, 4) (8, 12); final (0, 8).
    std::vector<jint> bracket;
    for (jint i = 0; i < 16; ++i) {
        bracket.push_back(i);
    }
    for (jint i = 0; i < 8; ++i) {
        bracket.push_back(2 * i);
    }
    for (const jint p : {0, 4, 8, 12, 0, 8, 0, -1}) {
        bracket.push_back(p);
    }
    setBracket(bracket);
    s->userTeam = 104;
    s->competitionSize = 16;
    struct Case {
        jint stage;
        jboolean toCupPair;
        jint userClubLevel;
        std::pair<jint, jint> pair;
    };
    // Club 104 is position 4. Stage 3 pairs it with 5 in the round of 16, where a userClubLevel of
    // 8 lists the user second; stage 4's quarter-final (4, 6) gives 104 against 106; stage 5
    // writes cupRoundPairsA from the semi-final (0, 4). Stages 6, 256 and 0 expect the same pair
    // as stage 5.
    for (const Case& c : {Case{3, 1, 0, {104, 105}}, Case{3, 1, 8, {105, 104}}, Case{4, 1, 8, {104, 106}},
                          Case{5, 0, 0, {104, 100}}, Case{6, 0, 0, {104, 100}}, Case{256, 1, 0, {104, 100}},
                          Case{0, 0, 0, {104, 100}}}) {
        SCOPED_TRACE(c.stage);
        s->userClubLevel = c.userClubLevel;
        s->userCompetitionSlot = 11;
        // Both pair arrays are reset so each case shows only its own write; the user slot and
        // roundFixtures must come out unchanged.
        std::fill_n(s->cupRoundPairsA->data(), 6, static_cast<runtime::jshort>(-1));
        std::fill_n(s->cupRoundPairsB->data(), 2, static_cast<runtime::jshort>(-1));
        const std::vector<jbyte> before = fixtureBytes();
        findBracketOpponent(c.stage, c.toCupPair, s->competitionTeams);
        const runtime::ShortArray* const pair = c.toCupPair ? s->cupRoundPairsB : s->cupRoundPairsA;
        EXPECT_EQ(std::make_pair(jint{(*pair)[0]}, jint{(*pair)[1]}), c.pair);
        EXPECT_EQ(s->userCompetitionSlot, 11);
        EXPECT_EQ(fixtureBytes(), before);
    }
}

TEST_F(CompetitionFixturesTest, EqualStrengthsShareARankAndTheNextRankSkips) {
    GameStatics* const s = game::statics();
    // Teams 20-39 are league 1: 21 and 22 are strongest at 70, then 23 at 60, 20 at 50, all others
    // 10.
    strengths.strength = [](const jint team) {
        switch (team) {
        case 20:
            return 50;
        case 21:
        case 22:
            return 70;
        case 23:
            return 60;
        default:
            return 10;
        }
    };
    const runtime::ShortArray* const ranking = rankLeagueClubs(1);
    ASSERT_EQ(ranking, s->leagueRanking.get());
    // 21 and 22 share rank 1, rank 2 is skipped so 23 is 3, 20 is 4, and the sixteen clubs at 10
    // share rank 5.
    const std::vector<jint> expectedRanks{4, 1, 1, 3};
    for (jint i = 0; i < 32; ++i) {
        // Read as unsigned 16 bits: team in the low 10 bits, rank above them; positions past the
        // 20 clubs hold 65535.
        const jint entry = (*ranking)[i] & 0xFFFF;
        if (i >= 20) {
            EXPECT_EQ(entry, 65535);
            continue;
        }
        EXPECT_EQ(entry & 1023, 20 + i);
        EXPECT_EQ(entry >> 10, i < 4 ? expectedRanks[static_cast<std::size_t>(i)] : 5) << i;
    }
    // League 1's top strength, 70, is stored, and every query counted all players, not starters
    // only.
    EXPECT_EQ((*s->leagueStrengths)[1], 70);
    for (const auto& [team, startersOnly] : strengths.queries) {
        EXPECT_EQ(startersOnly, 0) << team;
    }
}

TEST_F(CompetitionFixturesTest, StrengthsAreWrittenUpToTheFirstEmptyPosition) {
    GameStatics* const s = game::statics();
    strengths.strength = [](const jint team) { return team + 1; };
    // Position 3 is empty, so only positions 0-2 get strengths (team + 1: 11 and 13); position 4
    // keeps its 77 despite a size of 5, and the three queries ask for starters only.
    setCompetitionTeams({10, 11, 12, -1, 14});
    s->competitionSize = 5;
    (*row(4))[0] = 77;
    updateCompetitionStrengths();
    EXPECT_EQ((*row(0))[0], 11);
    EXPECT_EQ((*row(2))[0], 13);
    EXPECT_EQ((*row(4))[0], 77);
    ASSERT_EQ(strengths.queries.size(), 3U);
    EXPECT_EQ(strengths.queries[0].second, 1);
}

TEST_F(CompetitionFixturesTest, TieGoalsAreClearedForBothPositions) {
    for (const jint slot : {2, 3, 4}) {
        for (jint k = 0; k < 8; ++k) {
            (*row(slot))[k] = static_cast<jbyte>(k + 1);
        }
    }
    // Only rows 2 and 4 lose bytes 5-7; byte 4 stays, and row 3 between them is untouched.
    resetTieGoals(2, 4);
    for (const jint slot : {2, 4}) {
        EXPECT_EQ((*row(slot))[4], 5);
        EXPECT_EQ((*row(slot))[5] | (*row(slot))[6] | (*row(slot))[7], 0);
    }
    EXPECT_EQ((*row(3))[7], 8);
}

TEST_F(CompetitionFixturesTest, TheTopCandidatesJoinTheExcludedInDescendingOrder) {
    std::vector<jint> excluded{7, 3, -1, -1, -1};
    const std::vector<jint> candidates{1, 3, 5, 7, 9, 11};
    const std::vector<jint> values{40, 90, 60, 99, 60, 10};
    std::vector<jint> bestValues(3);
    std::vector<jint> bestIds(3);
    // 7 and 3 are already excluded, so their 99 and 90 are skipped; of 1, 5, 9, 11 the best three
    // are 5 and 9 at 60, kept in candidate order, then 1 at 40, filling excluded's -1 slots from
    // index 2.
    insertTopN(excluded, candidates, bestValues, values, bestIds, 2);
    EXPECT_EQ(bestIds, (std::vector<jint>{5, 9, 1}));
    EXPECT_EQ(bestValues, (std::vector<jint>{60, 60, 40}));
    EXPECT_EQ(excluded, (std::vector<jint>{7, 3, 5, 9, 1}));
}

TEST_F(CompetitionFixturesTest, ACupsFinishingOrderFollowsItsBracket) {
    GameStatics* const s = game::statics();
    for (jint i = 0; i < 32; ++i) {
        (*s->competitionTeams)[i] = static_cast<runtime::jshort>(200 + i);
    }
    std::vector<jint> bracket;
    for (jint i = 0; i < 16; ++i) {
        bracket.push_back(i);
    }
    // Quarter-final winners 0, 2, ... 14, semi-final winners 0, 4, 8, 12, finalists 0 and 8,
    // winner 8.
    for (const jint p : {0, 2, 4, 6, 8, 10, 12, 14, 0, 4, 8, 12, 0, 8, 8, -1}) {
        bracket.push_back(p);
    }
    setBracket(bracket);
    collectGroupClubs(16);
    std::vector<jint> order;
    for (jint i = 16; i < 32; ++i) {
        order.push_back((*s->cupResults)[i]);
    }
    // Winner 208, runner-up 200, semi-final losers 204 and 212, quarter-final losers 202-214, then
    // the round of 16 losers 201-215, each group in bracket order.
    EXPECT_EQ(order, (std::vector<jint>{208, 200, 204, 212, 202, 206, 210, 214, 201, 203, 205, 207, 209, 211,
                                        213, 215}));
}

TEST_F(CompetitionFixturesTest, ACountrysCupListTakesTopClubsRandomOnesAndTheSecondDivisionsBest) {
    GameStatics* const s = game::statics();
    // A fixed seed keeps the random picks repeatable.
    reseed(7);
    runtime::ShortArray* const list = runtime::newShortArray(32);
    // Country 1's list goes to layout row 1, entries 16-31.
    setupCompetitionList(list, 1);
    std::vector<jint> entries;
    for (jint i = 16; i < 32; ++i) {
        entries.push_back((*s->layoutRows)[i]);
    }
    // Entries 0-7 are clubs 40-47, the top of league 2.
    for (jint i = 0; i < 8; ++i) {
        EXPECT_EQ(entries[static_cast<std::size_t>(i)], 40 + i);
    }
    // Six distinct random picks from clubs 48-59, the rest of league 2.
    const std::set<jint> drawn(entries.begin() + 8, entries.begin() + 14);
    EXPECT_EQ(drawn.size(), 6U);
    for (const jint club : drawn) {
        EXPECT_GE(club, 48);
        EXPECT_LT(club, 60);
    }
    // The last two are clubs 60 and 61, the first of league 3.
    EXPECT_EQ(entries[14], 60);
    EXPECT_EQ(entries[15], 61);
    // The single-division countries: their league's first 16.
    setupCompetitionList(list, 6);
    EXPECT_EQ((*s->layoutRows)[96], 220);
    EXPECT_EQ((*s->layoutRows)[111], 235);
}

class ContinentalDrawTest : public CompetitionFixturesTest {
protected:
    // The 32 clubs of layout row 8, group after group.
    static std::vector<jint> drawn() {
        // Layout row 8, entries 128-159, holds the draw: four clubs per group, the seed first.
        std::vector<jint> clubs;
        for (jint i = 128; i < 160; ++i) {
            clubs.push_back((*game::statics()->layoutRows)[i]);
        }
        return clubs;
    }
};

TEST_F(ContinentalDrawTest, TheHolderAndTheQuotasMakeThirtyTwoClubsInFourPots) {
    GameStatics* const s = game::statics();
    // Lower club numbers are stronger; the holder plays in league 2.
    strengths.strength = [](const jint team) { return 300 - team; };
    (*s->cupResults)[128] = 45;
    runtime::ShortArray* const list = runtime::newShortArray(32);
    drawContinentalGroups(list);
    const std::vector<jint> clubs = drawn();
    // Holder 45; six each from leagues 0 and 4; four more from league 2; five each from leagues 6,
    // 8 and 10 (from 120, 160, 200): 32 clubs.
    std::vector<jint> expected{45, 0, 1, 2, 3, 4, 5, 40, 41, 42, 43, 80, 81, 82, 83, 84, 85};
    for (const jint first : {120, 160, 200}) {
        for (jint i = 0; i < 5; ++i) {
            expected.push_back(first + i);
        }
    }
    EXPECT_EQ(std::set<jint>(clubs.begin(), clubs.end()), std::set<jint>(expected.begin(), expected.end()));
    // Pot 1: the five champions and the three strongest others (1, 2, 3); the rest by strength.
    std::vector<jint> byStrength(expected.begin(), expected.end());
    std::sort(byStrength.begin(), byStrength.end());
    // The first club of each of leagues 0, 2, 4, 6 and 8.
    const std::vector<jint> champions{0, 40, 80, 120, 160};
    std::vector<jint> others;
    for (const jint c : byStrength) {
        if (std::find(champions.begin(), champions.end(), c) == champions.end()) {
            others.push_back(c);
        }
    }
    // Champions first, then the others by club number, which is strength order here: the first
    // eight seed the groups and each following eight make a pot, so pot 1's last three places go
    // to 1, 2 and 3.
    std::vector<jint> potOrder(champions);
    potOrder.insert(potOrder.end(), others.begin(), others.end());
    for (jint g = 0; g < 8; ++g) {
        EXPECT_EQ(clubs[static_cast<std::size_t>(4 * g)], potOrder[static_cast<std::size_t>(g)])
            << "seed of " << g;
        const jint seedCountry = countryOfTeam(clubs[static_cast<std::size_t>(4 * g)]);
        for (jint pot = 1; pot < 4; ++pot) {
            const jint club = clubs[static_cast<std::size_t>(4 * g + pot)];
            const auto at = std::find(potOrder.begin(), potOrder.end(), club) - potOrder.begin();
            // A club at potOrder index 8-15 belongs in pot 1, and so on; no group puts two clubs
            // of one country together.
            EXPECT_EQ(at / 8, pot) << "group " << g << " club " << club;
            EXPECT_NE(countryOfTeam(club), seedCountry) << "group " << g << " club " << club;
        }
    }
}

TEST_F(ContinentalDrawTest, AHolderFromASmallCountryStillGivesThirtyTwoDistinctClubs) {
    GameStatics* const s = game::statics();
    // Every club equally strong: the pots follow the qualifiers' order.
    strengths.strength = [](jint) { return 5; };
    (*s->cupResults)[128] = 230; // league 11, country 6: no quota loses a place
    runtime::ShortArray* const list = runtime::newShortArray(32);
    drawContinentalGroups(list);
    const std::vector<jint> clubs = drawn();
    // Thirty-two distinct clubs, with the holder among them exactly once.
    EXPECT_EQ(std::set<jint>(clubs.begin(), clubs.end()).size(), 32U);
    EXPECT_EQ(std::count(clubs.begin(), clubs.end(), 230), 1);
}

} // namespace

} // namespace game::season
