// The season news on the sample data and its news templates: the fact sets a situation leaves in
// the history (a 1-0 win, a league day two points behind the leader, money trouble, a place
// after a round that is not known), and what is posted: one message per matching set, value 1
// and value 5 once per report, four value-2 templates in four different slots, nothing for a set
// no template has; the fact of an opponent among the teams linked to the user's club.
#include "game/screens/info/inbox/SeasonNews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/resources/ClubRoutines.h"
#include "game/season/LeagueTables.h"
#include "runtime/Service.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/StressMode.h"

namespace game::info::season_news_test {
namespace {

using FactSet = std::set<jint>;

constexpr jint kUser = 3;

GameStatics* s() {
    return statics();
}

// The inbox posts, recorded instead of filed: type, template index, slot and value.
struct Post {
    jint type, index, slot, value;
};

class RecordedPosts final : public resources::ClubRoutines {
public:
    void postInboxMessage(const jint type, const jint p1, jint, jint, jint, jint, jint, const jint p7, jint,
                          jint, jint, jint, const jint p12) override {
        posts.push_back({type, p1, p7, p12});
    }
    std::vector<Post> posts;

private:
    runtime::ScopedService<core::ClubServices> scope{&core::installClubServices, *this};
};

class SeasonNewsTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        // The same bring-up for every case, with the collector's stress paused; the case runs in
        // the run's mode.
        const testing_support::StressMode paused(false);
        startMenusOnNewGame(kUser);
        ASSERT_FALSE(HasFatalFailure());
        GameStatics* const block = s();
        block->menuState = 0;
        block->pendingTeam = -1;
        block->userLeague = season::leagueOfTeam(kUser);
        block->competitionType = 1;
        block->scheduleType = 1;
        block->competitionStep = 4;
        block->playedStep = 4;
        block->winStreak = block->unbeatenStreak = block->lossStreak = block->winlessStreak = 0;
        block->userFundsBase = 1'000'000;
        block->userFundsIn = block->userFundsOut = 0;
        block->userWageTotal = 0;
        club::setTeamField60(kUser, 10000);
        block->eventCount = 0;
        clubs = (*block->leagueSizes)[block->userLeague];
        for (jint k = 0; k < clubs; ++k) {
            (*block->competitionTeams)[k] = static_cast<runtime::jshort>(k + 20);
            points(k, 0);
        }
        for (jint r = 0; r < block->seasonPositionSeries->length; ++r) {
            (*block->seasonPositionSeries)[r] = runtime::i2b(255);
        }
        block->userCompetitionSlot = 0;
        block->userOpponentSlot = 2;
        block->secondExcludedSlot = -1;
        (*block->competitionTeams)[0] = kUser;
        match(0, 0, 7, 7);
    }
    static void points(const jint slot, const jint value) {
        auto* const row = static_cast<runtime::ByteArray*>((*s()->competitionTable)[slot]);
        std::fill_n(row->data(), row->length, runtime::jbyte{0});
        (*row)[1] = runtime::i2b(value);
    }
    // The match as the match objects and statistics hold it after the final whistle.
    static void match(const jint ours, const jint theirs, const jint ourAttempts, const jint theirAttempts) {
        GameStatics* const block = s();
        block->firstTeam->goals = ours;
        block->secondTeam->goals = theirs;
        for (const jint side : {0, 1}) {
            auto* const stats = static_cast<runtime::ShortArray*>((*block->matchStats)[side]);
            std::fill_n(stats->data(), stats->length, runtime::jshort{0});
            (*stats)[1] = static_cast<runtime::jshort>(side == 0 ? ourAttempts : theirAttempts);
        }
        for (match::CTeam* const team : {block->firstTeam.get(), block->secondTeam.get()}) {
            for (jint k = 0; k < team->players->length; ++k) {
                static_cast<match::CPlayer*>((*team->players)[k])->matchRating = 6;
            }
        }
    }
    static std::vector<FactSet> remembered() {
        GameStatics* const block = s();
        std::vector<FactSet> sets;
        for (jint k = 0; k < block->snapshotHistoryCount; ++k) {
            const auto* const entry = static_cast<const runtime::ByteArray*>((*block->snapshotHistory)[k]);
            FactSet set;
            for (jint f = 0; f < entry->length - 1; ++f) {
                if ((*entry)[f] != 0) {
                    set.insert(f);
                }
            }
            sets.push_back(set);
        }
        return sets;
    }
    static bool holds(const std::vector<FactSet>& sets, const FactSet& set) {
        return std::find(sets.begin(), sets.end(), set) != sets.end();
    }
    static void report() { postSeasonNews(110, 40, -1, -1, -1, -1, -1, -1, -1, -1, 1); }
    jint clubs = 0;
};

TEST_F(SeasonNewsTest, AOneNilWinRemembersItsSetAndPostsItsTemplateOnce) {
    for (const jint attempts : {7, 5}) {
        SCOPED_TRACE(attempts);
        RecordedPosts posts;
        match(1, 0, attempts, 4);
        report();
        const FactSet win = attempts < 6 ? FactSet{1, 2, 5, 39, 40, 48} : FactSet{1, 2, 5, 39, 40};
        EXPECT_TRUE(holds(remembered(), win));
        const auto value1 = std::count_if(posts.posts.begin(), posts.posts.end(),
                                          [](const Post& p) { return p.type == 110 && p.value == 1; });
        EXPECT_EQ(value1, 1);
    }
}

TEST_F(SeasonNewsTest, ValuesOneAndFiveOnceAndFourSlotsForValueTwo) {
    GameStatics* const block = s();
    // The last league day of a 1-0 win reaches the target too: two value-1 sets, one post.
    block->competitionStep = 2 * clubs - 3;
    {
        RecordedPosts posts;
        match(1, 0, 7, 4);
        report();
        EXPECT_TRUE(holds(remembered(), {1, 2, 5, 58}));
        EXPECT_EQ(
            std::count_if(posts.posts.begin(), posts.posts.end(), [](const Post& p) { return p.value == 1; }),
            1);
    }
    // A 4-1 win with many attempts and the best player: four value-2 sets, four slots.
    block->competitionStep = 4;
    RecordedPosts posts;
    match(4, 1, 12, 4);
    static_cast<match::CPlayer*>((*block->firstTeam->players)[3])->matchRating = 10;
    report();
    const std::vector<FactSet> sets = remembered();
    for (const FactSet& set :
         {FactSet{1, 2, 5, 38, 49}, FactSet{1, 2, 5, 49}, FactSet{1, 2, 5, 47}, FactSet{1, 2, 5, 16, 19}}) {
        EXPECT_TRUE(holds(sets, set));
    }
    std::set<jint> slots;
    for (const Post& p : posts.posts) {
        if (p.value == 2) {
            slots.insert(p.slot);
        } else {
            EXPECT_EQ(p.slot, -1);
        }
    }
    EXPECT_EQ(slots, (std::set<jint>{0, 1, 2, 3}));
    EXPECT_LE(
        std::count_if(posts.posts.begin(), posts.posts.end(), [](const Post& p) { return p.value == 5; }), 1);
}

TEST_F(SeasonNewsTest, AnOpponentAmongTheClubsLinkedTeamsAddsItsFact) {
    GameStatics* const block = s();
    // For the draw the opponent is weaker than the user's club: the fact joins that set.
    jint weaker = -1;
    for (jint t = 0; t < 260 && weaker < 0; ++t) {
        weaker = club::teamStrengthBand(t) < club::teamStrengthBand(kUser) ? t : -1;
    }
    ASSERT_GE(weaker, 0) << "the sample has a club weaker than the user's";
    (*block->competitionTeams)[2] = static_cast<runtime::jshort>(weaker);
    struct Case {
        const char* name;
        jint ours, theirs;
        FactSet without; // the set the fact joins
    };
    const std::vector<Case> cases = {
        {"a narrow win", 1, 0, {1, 2, 5, 39}},
        {"a draw against a weaker club", 1, 1, {1, 4, 5, 36}},
        {"a loss", 0, 1, {1, 3, 5}},
    };
    for (const Case& c : cases) {
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (linked ? ", linked" : ", not linked"));
            block->userLinkedTeams = runtime::newShortArray(5);
            std::fill_n(block->userLinkedTeams->data(), 5, static_cast<runtime::jshort>(club::kNoId));
            if (linked) {
                (*block->userLinkedTeams)[3] = static_cast<runtime::jshort>(weaker);
            }
            match(c.ours, c.theirs, 7, 7);
            RecordedPosts posts;
            report();
            FactSet with = c.without;
            with.insert(37);
            EXPECT_EQ(holds(remembered(), with), linked);
        }
    }
}

TEST_F(SeasonNewsTest, ALeagueDayTwoPointsBehindTheLeader) {
    GameStatics* const block = s();
    block->competitionStep = 10;
    points(0, 20);
    points(1, 22);
    points(2, 10);
    RecordedPosts posts;
    postSeasonNews(109, 40, kUser, -1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(remembered(), (std::vector<FactSet>{{0, 5, 14}}));
    ASSERT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(posts.posts[0].type, 109);
}

// The target place comes from the club's expectation only for 1..the table's length stars: at
// round 10 a club two points above the user just below the target place is news (fact 14) only
// with a target.
TEST_F(SeasonNewsTest, TheTargetPlaceNeedsStarsWithinItsTable) {
    GameStatics* const block = s();
    constexpr jint kTargets = 5;
    constexpr jint kTarget = 3;
    for (runtime::StaticRef<runtime::IntArray>* const table :
         {&block->targetValuesTop, &block->targetValuesLower}) {
        *table = runtime::newIntArray(kTargets);
        std::fill_n((*table)->data(), kTargets, kTarget);
    }
    block->competitionStep = 10;
    block->userOpponentSlot = 6;
    // The user (20 points) fifth: the leader and the third too far ahead, the fourth (the place
    // after the target) two points ahead.
    const jint table[][2] = {{0, 20}, {1, 30}, {2, 25}, {3, 24}, {4, 22}};
    for (const auto& row : table) {
        points(row[0], row[1]);
    }
    struct Case {
        jint stars;
        bool target;
    };
    for (const Case c :
         {Case{1, true}, Case{kTargets, true}, Case{0, false}, Case{-1, false}, Case{kTargets + 1, false}}) {
        SCOPED_TRACE(c.stars);
        block->userLeagueExpectation = c.stars;
        RecordedPosts posts;
        postSeasonNews(109, 40, kUser, -1, -1, -1, -1, -1, -1, -1, -1);
        EXPECT_EQ(holds(remembered(), {0, 5, 14}), c.target);
    }
}

TEST_F(SeasonNewsTest, MoneyTroubleAndAPlaceThatIsNotKnown) {
    GameStatics* const block = s();
    {
        RecordedPosts posts;
        postSeasonNews(119, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        EXPECT_TRUE(remembered().empty());
        EXPECT_TRUE(posts.posts.empty()) << "the money is sufficient";
    }
    {
        block->userWageTotal = 10000;
        block->userFundsBase = 0;
        RecordedPosts posts;
        postSeasonNews(119, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        EXPECT_EQ(remembered(), (std::vector<FactSet>{{23, 24, 56}}));
        EXPECT_EQ(posts.posts.size(), 1u);
    }
    // After round 9 a place of 255 is none, not a place among the first three.
    block->competitionStep = 9;
    match(0, 0, 7, 7);
    report();
    EXPECT_FALSE(holds(remembered(), {1, 8}));
    (*block->seasonPositionSeries)[9] = 1;
    report();
    EXPECT_TRUE(holds(remembered(), {1, 8}));
}

TEST_F(SeasonNewsTest, NothingIsPostedForASetNoTemplateHas) {
    GameStatics* const block = s();
    // Every template's key cleared: the fixed set of type 108 finds none, and the history's
    // unfilled (all-zero) entries are not matched.
    runtime::ByteArray* const templates = block->nameTableStrided;
    for (jint r = 0; r < club::kNewsTemplateCount; ++r) {
        std::fill_n(templates->data() + r * block->nameTableStride, block->nameRefOffset - 2,
                    runtime::jbyte{0});
    }
    RecordedPosts posts;
    postSeasonNews(108, -1, 17, -1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(remembered(), (std::vector<FactSet>{{16, 17, 50}}));
    EXPECT_TRUE(posts.posts.empty());
    postSeasonNews(114, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_TRUE(remembered().empty());
    EXPECT_TRUE(posts.posts.empty());
}

} // namespace
} // namespace game::info::season_news_test
