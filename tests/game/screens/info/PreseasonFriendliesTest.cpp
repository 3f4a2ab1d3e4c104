// The pre-season friendlies: the draw's bound rising after every eleven failed tries, its give-up
// in a league without an eligible club, and the two opponents of a sample career (from the lower
// and the top league of the user's country, or twice from a league of its own, never the user's
// club and never the same club twice).
#include "game/screens/info/career/PreseasonFriendlies.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameStatics.h"
#include "game/season/LeagueTables.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::info::preseason_friendlies_test {
namespace {

// Draws that always give the same club, recording how many were made.
struct ScriptedDraws {
    std::vector<jint> clubs;  // drawn in turn, the last one again once the list is used up
    std::vector<jint> levels; // level of club i
    jint drawn = 0;
    FriendlyDraws draws() {
        return {[this](jint, jint) {
                    const auto at = static_cast<std::size_t>(drawn++);
                    return at < clubs.size() ? clubs[at] : clubs.back();
                },
                [this](const jint club) { return levels[static_cast<std::size_t>(club)]; }};
    }
};

TEST(FriendlyDrawTest, TheBoundRisesAfterEveryElevenFailedTries) {
    struct Case {
        const char* name;
        jint bound;
        jint level; // of the one candidate club 1
        jint draws; // the draw that takes it
    };
    const Case cases[] = {
        {"below the bound at once", 2, 1, 1},
        // A level-1 user (bound 2) and a level-2 club: eleven failed tries raise the bound to 3.
        {"one rise", 2, 2, 12},
        {"two rises", 2, 3, 23},
        {"seven rises admit level 7 from bound 1", 1, 7, 78},
    };
    for (const Case& c : cases) {
        ScriptedDraws script{{1}, {0, c.level}};
        EXPECT_EQ(drawFriendlyOpponent(0, 5, c.bound, 9, 9, script.draws()), 1) << c.name;
        EXPECT_EQ(script.drawn, c.draws) << c.name;
    }
}

TEST(FriendlyDrawTest, ExcludedClubsAreNeverTakenAndTheDrawGivesUp) {
    // Only the user's club and the first opponent are ever drawn: no friendly after 88 tries.
    ScriptedDraws script{{4, 7, 4, 7}, std::vector<jint>(8, 1)};
    script.clubs.resize(200, 7);
    EXPECT_EQ(drawFriendlyOpponent(4, 7, 7, 4, 7, script.draws()), kNoOpponent);
    EXPECT_EQ(script.drawn, kTriesPerRise * kRisesBeforeGivingUp);
    // Another club after the excluded ones is taken.
    ScriptedDraws taken{{4, 7, 5}, std::vector<jint>(8, 1)};
    EXPECT_EQ(drawFriendlyOpponent(4, 7, 7, 4, 7, taken.draws()), 5);
}

class PreseasonFriendliesTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        loadNewGame(3);
        GameStatics* const s = statics();
        for (jint i = 0; i < s->leagueTeamOrder->length; ++i) {
            (*s->leagueTeamOrder)[i] = static_cast<runtime::jshort>(i);
        }
    }
};

TEST_F(PreseasonFriendliesTest, TwoDifferentOpponentsFromTheUsersCountry) {
    GameStatics* const s = statics();
    for (const jint league : {0, 3, 10, 12}) {
        const jint user = (*s->leagueStarts)[league] + 1;
        s->userTeam = static_cast<runtime::jshort>(user);
        s->userLeague = league;
        std::fill_n(s->fixtureTable->data(), s->fixtureTable->length, runtime::jshort{-1});
        pickPreseasonOpponents();
        const jint first = (*s->fixtureTable)[1];
        const jint second = (*s->fixtureTable)[6];
        const jint lower = league >= 10 ? league : league | 1;
        const jint top = league >= 10 ? league : league & ~1;
        EXPECT_EQ(season::leagueOfTeam(first), lower) << "league " << league;
        EXPECT_EQ(season::leagueOfTeam(second), top) << "league " << league;
        EXPECT_NE(first, user);
        EXPECT_NE(second, user);
        EXPECT_NE(first, second);
        // Nothing but the two friendlies.
        EXPECT_EQ(std::count(s->fixtureTable->data(), s->fixtureTable->data() + s->fixtureTable->length,
                             runtime::jshort{-1}),
                  s->fixtureTable->length - 2);
    }
}

} // namespace
} // namespace game::info::preseason_friendlies_test
