// The club pages through the game's frames on the sample data, compared with golden images
// (tests/fixtures/info/): the ticket prices and ground upgrades of the finance hub with its
// upgrade question and leave question, the money page, the season's objectives, the club
// profile and information pages of the club hub, and the season review pages of the day
// advance. A career is started at its home screen and the hubs are entered as the club menus'
// tests enter them. Re-record with TARNWICK_UPDATE_GOLDENS=1 and look at the rewritten images
// before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/services/MenuStateServices.h"
#include "game/season/LeagueTables.h"
#include "headless/FrontEndScript.h"
#include "profile/ScreenTrace.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"

namespace game::info::sample_club_pages_test {
namespace {

using runtime::jint;

constexpr jint kUser = 3;
constexpr jint kClubHub = 8192;
constexpr jint kMoneyPage = 8193;
constexpr jint kFinancePages = 8194;
constexpr jint kTicketsPage = 8199;
constexpr jint kFinanceHub = 8200;
constexpr jint kProfilePage = 4097;
constexpr jint kRecordsPage = 4100;
constexpr jint kDayAdvance = 136;
constexpr jint kUpgradeRow = 5;
constexpr jint kFirstUpgradeCost = 100000;

GameStatics* s() {
    return statics();
}

class SampleClubPagesTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        startCareer(kUser);
        ASSERT_FALSE(HasFatalFailure());
    }
    static void enter(const jint state) { core::menuStateServices().setMenuState(state); }
    // The hub's entry chosen: the last frame of its delay acts on it.
    void chooseHubEntry(const jint hub, const jint entry) {
        enter(hub);
        s()->hubDelay = -1;
        harness.runFrames(1);
        s()->menuSelection = entry;
        s()->hubDelay = 1;
        harness.runFrames(1);
    }
    void frames(const int n) { harness.runFrames(static_cast<std::uint64_t>(n)); }
    testing::FrontEndScript script{harness};
};

TEST_F(SampleClubPagesTest, ATicketPriceChangedAndAnUpgradeBoughtStayForTheNextVisit) {
    // Money enough for one upgrade.
    s()->transferIncome = 3 * kFirstUpgradeCost;
    s()->transferBudget = s()->transferIncome;
    const jint spentBefore = s()->transferSpent;
    const jint sizeBefore = (*s()->teamByteTable)[2 * kUser + 1] & 0xFF;

    chooseHubEntry(kFinanceHub, 2);
    ASSERT_EQ(s()->menuState, kTicketsPage);
    frames(4);
    ASSERT_NE(s()->pageAnimA.get(), nullptr) << "the section makes its page animations";
    ASSERT_NE(s()->pageAnimB.get(), nullptr);
    testing::expectBackBufferGolden("info/ticket_prices_and_upgrades.png");

    // The page opens with no row chosen; the first price row is chosen and raised, then the
    // cursor wraps up to the upgrade row and the upgrade is asked for.
    EXPECT_EQ(s()->menuSelection, -1);
    script.pressKey(SDLK_DOWN);
    ASSERT_EQ(s()->menuSelection, 0);
    const jint price = (*s()->ticketPriceLabels)[0];
    script.pressKey(SDLK_RIGHT);
    const jint changed = (*s()->ticketPriceLabels)[0];
    EXPECT_NE(changed, price);
    script.pressKey(SDLK_UP);
    ASSERT_EQ(s()->menuSelection, kUpgradeRow);
    script.tapLeftSoftKey();
    ASSERT_EQ(s()->upgradeDialogOpen, 1);
    frames(2);
    testing::expectBackBufferGolden("info/upgrade_dialog.png");
    script.tapFirstPopupButton();
    EXPECT_EQ(s()->upgradeDialogOpen, 0);
    EXPECT_EQ(s()->upgradesBought, 1);
    EXPECT_EQ(s()->transferSpent, spentBefore + kFirstUpgradeCost);
    EXPECT_EQ(s()->upgradeCost, kFirstUpgradeCost + kFirstUpgradeCost / 2);
    EXPECT_EQ((*s()->teamByteTable)[2 * kUser + 1] & 0xFF, std::min(sizeBefore + 5, 59));
    EXPECT_EQ(s()->menuState, kTicketsPage);

    // Back on a price row, the left soft key leaves with the changed price.
    script.pressKey(SDLK_DOWN);
    script.tapLeftSoftKey();
    EXPECT_EQ(s()->menuState, kFinanceHub);
    EXPECT_EQ((*s()->ticketPriceLabels)[0], changed);
    EXPECT_EQ(s()->pageAnimA.get(), nullptr) << "the page animations go with the section";

    // The second visit keeps both; a change left by the right soft key asks, and a yes drops it.
    chooseHubEntry(kFinanceHub, 2);
    ASSERT_EQ(s()->menuState, kTicketsPage);
    EXPECT_EQ((*s()->ticketPriceLabels)[0], changed);
    EXPECT_EQ(s()->upgradesBought, 1);
    script.pressKey(SDLK_DOWN);
    script.pressKey(SDLK_RIGHT);
    EXPECT_NE((*s()->ticketPriceLabels)[0], changed);
    script.pressKey(SDLK_F2);
    ASSERT_EQ(s()->leaveDialogOpen, 1);
    frames(2);
    testing::expectBackBufferGolden("info/leave_with_changes.png");
    script.tapFirstPopupButton();
    EXPECT_EQ(s()->leaveDialogOpen, 0);
    EXPECT_EQ(s()->menuState, kFinanceHub);
    EXPECT_EQ((*s()->ticketPriceLabels)[0], changed);
    EXPECT_FALSE(runtime::exceptionPending());
}

// One boot for the pages of the two hubs that are only looked at: the money and objectives pages,
// then the club profile and information pages.
TEST_F(SampleClubPagesTest, TheFinanceAndClubInformationPages) {
    enter(kMoneyPage);
    frames(3);
    testing::expectBackBufferGolden("info/finance_money.png");
    chooseHubEntry(kClubHub, 0);
    ASSERT_EQ(s()->menuState, kFinancePages);
    script.pressKey(SDLK_RIGHT);
    ASSERT_EQ(s()->screenCounter, 1);
    frames(1);
    testing::expectBackBufferGolden("info/season_objectives.png");

    chooseHubEntry(kClubHub, 3);
    ASSERT_EQ(s()->menuState, kProfilePage);
    frames(2);
    testing::expectBackBufferGolden("info/club_profile.png");
    // A club with a record: won, drawn, lost at home, away and on neutral ground; league titles
    // and runners-up, cup finals won and lost, continental and super cup finals.
    const jint statistics[] = {6, 2, 1, 3, 3, 4, 1, 0, 1};
    for (jint i = 0; i < 9; ++i) {
        (*s()->matchStatistics)[i] = static_cast<runtime::jshort>(statistics[i]);
    }
    const jint honours[] = {1, 2, 1, 0, 0, 1, 1, 0};
    for (jint i = 0; i < 8; ++i) {
        (*s()->clubRecordBytes)[i] = static_cast<runtime::jbyte>(honours[i]);
    }
    const jint bonus = s()->infoValueIndex;
    chooseHubEntry(kClubHub, 4);
    ASSERT_EQ(s()->menuState, kRecordsPage);
    EXPECT_EQ(s()->infoValueIndex, bonus) << "the club's bonus, which the transfers read, is not the page's";
    // Each venue's row and the totals end in the share won; a venue without a match has none.
    const char* const cells[] = {"6", "2", "1", "66%", "3", "3", "4", "30%",
                                 "1", "0", "1", "50%", "10", "5", "6", "47%"};
    for (jint i = 0; i < 16; ++i) {
        EXPECT_EQ(testing_support::textOf(static_cast<runtime::String*>((*s()->statsTexts)[i])), cells[i]) << i;
    }
    for (jint i = 0; i < 8; ++i) {
        EXPECT_EQ(testing_support::textOf(static_cast<runtime::String*>((*s()->recordTexts)[i])),
                  std::to_string(honours[i]))
            << i;
    }
    frames(2);
    testing::expectBackBufferGolden("info/club_information_first.png");
    script.pressKey(SDLK_RIGHT);
    ASSERT_EQ(s()->screenCounter, 1);
    frames(1);
    testing::expectBackBufferGolden("info/club_information_second.png");
}

TEST_F(SampleClubPagesTest, TheSeasonReviewPagesOverTheDayAdvance) {
    // The week's snapshot of the user's league, as a week that shows a table takes it: its clubs
    // in league order, the first club three points ahead.
    s()->competitionTeamsCopy = runtime::newShortArray(32);
    season::copyLeagueTeams(s()->competitionTeamsCopy, s()->userLeague, 0);
    s()->competitionTableCopy = runtime::newObjectArray(32);
    for (jint slot = 0; slot < 32; ++slot) {
        (*s()->competitionTableCopy)[slot] = runtime::newByteArray(8);
    }
    (*static_cast<runtime::ByteArray*>((*s()->competitionTableCopy)[0]))[1] = 3;
    enter(kDayAdvance);
    std::vector<profile::TraceItem> texts;
    profile::screenTrace().start(
        [&texts](const profile::TraceFrame& frame) {
            texts.clear();
            for (const profile::TraceItem& item : frame.items) {
                if (item.kind == profile::TraceItem::Kind::Text && item.onScreen) {
                    texts.push_back(item);
                }
            }
        },
        false);
    for (const jint page : {0, 1, 2, 3, 12}) {
        ASSERT_EQ(s()->menuState, kDayAdvance);
        s()->weekNewsKind = page;
        frames(1);
        ASSERT_FALSE(runtime::exceptionPending());
        testing::expectBackBufferGolden("info/season_review_" + std::to_string(page) + ".png");
        if (page != 2) {
            continue;
        }
        // The standings: every row's texts stand below the column headings, clear of them.
        const auto heading = std::find_if(texts.begin(), texts.end(), [](const profile::TraceItem& t) {
            return t.chars == "PTS" || t.chars == "Pts";
        });
        ASSERT_NE(heading, texts.end());
        const int headingsBottom = heading->rect.y + heading->rect.h;
        for (const profile::TraceItem& t : texts) {
            if (t.rect.y > heading->rect.y) {
                EXPECT_GE(t.rect.y, headingsBottom + 4) << "\"" << t.chars << "\" under the headings";
            }
        }
    }
    profile::screenTrace().stop();
}

} // namespace
} // namespace game::info::sample_club_pages_test
