// The competitions' working set on the sample data with the real club database (clubs in league
// order): the continental
// draw's quotas, pots and country rule, the first load of every background slot with its
// league's size, a background week whose touched slots pack and unpack unchanged, and the new
// week of a cup round, which saves the league as record 1 for the framework's loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/services/ClubServices.h"
#include "game/framework/MenuStates.h"
#include "game/season/BackgroundCompetitions.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/CompetitionStateLayout.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueTables.h"
#include "game/season/Matchdays.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::season {
namespace {

using runtime::jbyte;

constexpr jint kSampleCareerTeam = 3;

class SampleCompetitionsTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        startCareer(kSampleCareerTeam);
        // The database numbers its clubs league by league; until the new-career reset is built the
        // league order is that numbering.
        GameStatics* const s = game::statics();
        for (jint i = 0; i < s->leagueTeamOrder->length; ++i) {
            (*s->leagueTeamOrder)[i] = static_cast<runtime::jshort>(i);
        }
    }
    // Every field of the working set that a competition record carries.
    static std::vector<jint> workingSet() {
        GameStatics* const s = game::statics();
        std::vector<jint> v{s->competitionRound,  s->userCompetitionSlot, s->competitionSize,
                            s->cupSecondLeg,      s->competitionValueA,   s->competitionValueB,
                            s->competitionValueC, s->competitionTail};
        for (jint slot = 0; slot < 32; ++slot) {
            const auto* const r = static_cast<runtime::ByteArray*>((*s->competitionTable)[slot]);
            v.insert(v.end(), r->data(), r->data() + 8);
            v.push_back((*s->cupBracket)[slot]);
            v.push_back((*s->competitionTeams)[slot]);
        }
        v.insert(v.end(), s->competitionShorts5->data(), s->competitionShorts5->data() + 5);
        return v;
    }
    static std::vector<jint> leagueClubs(const jint league) {
        runtime::ShortArray* const list = runtime::newShortArray(32);
        copyLeagueTeams(list, league, 0);
        const jint size = (*game::statics()->leagueSizes)[league];
        return std::vector<jint>(list->data(), list->data() + size);
    }
};

TEST_F(SampleCompetitionsTest, TheContinentalDrawDealsThirtyTwoClubsByQuotasAndPots) {
    GameStatics* const s = game::statics();
    const jint holder = leagueClubs(2)[3]; // a club of the second country
    (*s->cupResults)[128] = static_cast<runtime::jshort>(holder);
    drawContinentalGroups(runtime::newShortArray(32));
    std::vector<jint> drawn;
    for (jint i = 128; i < 160; ++i) {
        drawn.push_back((*s->layoutRows)[i]);
    }
    EXPECT_EQ(std::set<jint>(drawn.begin(), drawn.end()).size(), 32U);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), holder), drawn.end());
    // Quotas 6, 5, 6, 5, 5, 5 of the six top leagues, the holder's country one fewer.
    const jint quotas[] = {6, 4, 6, 5, 5, 5};
    for (jint k = 0; k < 6; ++k) {
        const std::vector<jint> clubs = leagueClubs(2 * k);
        jint taken = 0;
        for (jint i = 0; i < quotas[k] + (k == 1 ? 1 : 0); ++i) {
            const jint club = clubs[static_cast<std::size_t>(i)];
            if (club != holder) {
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), club), drawn.end()) << "league " << 2 * k;
                ++taken;
            }
        }
        EXPECT_EQ(taken, quotas[k]);
    }
    // The five first places open pot 1 as the seeds of groups 0-4; the other seeds are the
    // strongest of the rest; each pot's clubs are no stronger than the pot before.
    for (jint l = 0; l < 5; ++l) {
        EXPECT_EQ(drawn[static_cast<std::size_t>(4 * l)], leagueClubs(2 * l)[0]) << "seed of group " << l;
    }
    auto strength = [](const jint club) { return core::clubServices().getTeamStrength(club, 0); };
    for (jint pot = 2; pot < 4; ++pot) {
        jint weakestBefore = 1000;
        jint strongest = -1;
        for (jint g = 0; g < 8; ++g) {
            weakestBefore =
                std::min(weakestBefore, strength(drawn[static_cast<std::size_t>(4 * g + pot - 1)]));
            strongest = std::max(strongest, strength(drawn[static_cast<std::size_t>(4 * g + pot)]));
        }
        EXPECT_LE(strongest, weakestBefore) << "pot " << pot + 1;
    }
    // A group takes a club of its seed's country only when every club of the pot still untaken
    // (those the groups dealt after it got) is of that country too.
    auto clubOf = [&drawn](const jint g, const jint pot) {
        return drawn[static_cast<std::size_t>(4 * g + pot)];
    };
    for (jint pot = 1; pot < 4; ++pot) {
        std::vector<jint> order{0, 1, 2, 3, 4, 5, 6, 7};
        if (pot != 2) {
            std::reverse(order.begin(), order.end());
        }
        for (std::size_t n = 0; n < order.size(); ++n) {
            const jint seedCountry = countryOfTeam(clubOf(order[n], 0));
            if (countryOfTeam(clubOf(order[n], pot)) != seedCountry) {
                continue;
            }
            for (std::size_t m = n + 1; m < order.size(); ++m) {
                EXPECT_EQ(countryOfTeam(clubOf(order[m], pot)), seedCountry)
                    << "group " << order[n] << " of pot " << pot + 1 << " had another country's club";
            }
        }
    }
}

TEST_F(SampleCompetitionsTest, EveryBackgroundSlotStartsWithItsLeaguesSize) {
    GameStatics* const s = game::statics();
    std::fill_n(s->stateRecordUsed->data(), 21, jbyte{0});
    for (jint league = 0; league < 13; ++league) {
        selectLeagueState(0, league, 0);
        EXPECT_EQ(s->competitionSize, (*s->leagueSizes)[league]) << league;
        EXPECT_EQ((*s->stateRecordUsed)[league], 1);
    }
    for (jint country = 0; country < 8; ++country) {
        selectLeagueState(1, country, 0);
        EXPECT_EQ(s->competitionSize, 16) << country;
    }
}

TEST_F(SampleCompetitionsTest, ABackgroundWeekLeavesEverySlotAsItsStateUnpacks) {
    GameStatics* const s = game::statics();
    playOtherCompetitions(0);
    // Every slot the week touched unpacks and packs back to the same bytes.
    for (jint slot = 0; slot < 21; ++slot) {
        if ((*s->stateRecordUsed)[slot] != 1) {
            continue;
        }
        SCOPED_TRACE(slot);
        const std::vector<jbyte> before(s->stateRecords302->data() + slot * 302,
                                        s->stateRecords302->data() + (slot + 1) * 302);
        loadLeagueState(slot);
        std::fill_n(s->stateRecords302->data() + slot * 302, 302, jbyte{0});
        saveLeagueState(slot);
        const std::vector<jbyte> after(s->stateRecords302->data() + slot * 302,
                                       s->stateRecords302->data() + (slot + 1) * 302);
        EXPECT_EQ(after, before);
    }
}

TEST_F(SampleCompetitionsTest, ANewCupWeekSavesTheLeagueAsRecordOneForTheLoaderToReadBack) {
    GameStatics* const s = game::statics();
    // Every day of the calendar a national-cup round the user plays in; the league's record is not
    // started yet.
    std::fill_n(s->calendarDays->data(), s->calendarDays->length, static_cast<jbyte>(2 << 6));
    s->roundFlagLeague = 0;
    s->roundFlagCup = 1;
    s->cupTieSlot = 0;
    s->cupEntryFlag = 1;
    s->userInCup = 1;
    s->pendingMessageFound = 0;
    // What the week leaves alone, set to values that show a slip in the record.
    s->competitionRound = 4;
    s->userCompetitionSlot = 2;
    s->cupSecondLeg = 1;
    s->competitionValueA = 3;
    s->competitionValueB = static_cast<jbyte>(-7);
    s->competitionValueC = 100;
    s->competitionTail = static_cast<jbyte>(-2);
    for (jint slot = 0; slot < 32; ++slot) {
        (*s->cupBracket)[slot] = static_cast<jbyte>(slot == 31 ? -1 : 31 - slot);
    }
    for (jint i = 0; i < 5; ++i) {
        (*s->competitionShorts5)[i] = static_cast<runtime::jshort>(-300 - 1000 * i);
    }
    std::fill_n(s->competitionRecords->data(), 370, jbyte{0});

    framework::setMenuState(0x88);
    ASSERT_EQ(s->scheduleType, 2) << "the week's event is the cup round";
    const std::vector<jint> league = leagueClubs(s->userLeague);
    for (std::size_t i = 0; i < league.size(); ++i) {
        EXPECT_EQ((*s->competitionTeams)[static_cast<jint>(i)], league[i]) << "the user's league is set up";
    }
    const std::vector<jint> saved = workingSet();

    // The working set overwritten, then record 1 read back by the framework's loader.
    s->competitionRound = s->userCompetitionSlot = s->competitionSize = 0;
    s->cupSecondLeg = 0;
    s->competitionValueA = s->competitionValueB = s->competitionTail = 0;
    s->competitionValueC = 0;
    for (jint slot = 0; slot < 32; ++slot) {
        auto* const r = static_cast<runtime::ByteArray*>((*s->competitionTable)[slot]);
        std::fill_n(r->data(), 8, jbyte{0x55});
        (*s->cupBracket)[slot] = 0;
        (*s->competitionTeams)[slot] = 0;
    }
    std::fill_n(s->competitionShorts5->data(), 5, runtime::jshort{0});
    loadCompetitionRecord(1);
    EXPECT_EQ(workingSet(), saved);
}

} // namespace
} // namespace game::season
