// The competitions' working set on the sample data with the real club database (clubs in league
// order): the continental
// draw's quotas, pots and country rule, the first load of every background slot with its
// league's size, and a background week whose touched slots pack and unpack unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/services/ClubServices.h"
#include "game/season/BackgroundCompetitions.h"
#include "game/season/CompetitionFixtures.h"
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

} // namespace
} // namespace game::season
