// A season's money as the money page books it, month by month: a club other than 5 plays its
// season (its matches settled by the dice) to the season's statistics; once a month, and only then,
// the funds pay exactly the month's wage bill (the figure whose twelve months the page's wage rows
// call the season's bill), nothing else leaves them, what comes in is only the fees of the players
// the club sold, and the funds that the money page, the bid screen's budget and the club chooser
// name are one figure: the start plus what came in minus what went out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "headless/SeasonDriver.h"
#include "tests/support/StressMode.h"

namespace game::headless::season_money {
namespace {

constexpr std::uint32_t kSeed = 4242;
constexpr jint kTeam = 9;

struct Month {
    jint month = 0;
    jint wageBill = 0; // the monthly total the day before the month's end
    jint paid = 0;     // what left the funds on that day
};

TEST(SeasonMoneyTest, TheFundsPayEachMonthsWageBillAndOnlyThatAndStayOneFigure) {
    TARNWICK_UNSTRESSED_CASE();
    const testing_support::StressMode paused(false);
    SeasonDriver driver(
        {.seed = kSeed, .team = kTeam, .stopAtSeasonEnd = true, .settleByDice = true, .framesUnread = true});
    ASSERT_TRUE(driver.startCareer()) << driver.failure();
    GameStatics* const s = statics();
    jint month = s->monthIndex;
    jint out = s->userFundsOut;
    jint in = s->userFundsIn;
    jint wages = s->userWageTotal;
    jint squad = club::countSquad(kTeam);
    std::vector<Month> months;
    std::vector<std::string> faults;
    driver.afterFrame = [&](const jint) {
        const jint paid = s->userFundsOut - out;
        const jint received = s->userFundsIn - in;
        if (paid != 0) {
            // The club buys no player here: what leaves the funds is the month's wages.
            if (!months.empty() && months.back().month == month) {
                faults.push_back("month " + std::to_string(month) + " paid twice");
            }
            months.push_back({month, wages, paid});
        }
        if (received != 0 && club::countSquad(kTeam) >= squad) {
            faults.push_back("month " + std::to_string(month) + ": " + std::to_string(received) +
                             " came in with no player sold");
        }
        const jint funds = s->userFundsBase + s->userFundsIn - s->userFundsOut;
        if (club::getTeamFunds(kTeam) != funds) {
            faults.push_back("the bid screen's budget " + std::to_string(club::getTeamFunds(kTeam)) +
                             " is not the money page's funds " + std::to_string(funds));
        }
        month = s->monthIndex;
        out = s->userFundsOut;
        in = s->userFundsIn;
        wages = s->userWageTotal;
        squad = club::countSquad(kTeam);
    };
    const SeasonResult result = driver.play();
    ASSERT_EQ(result.stop, SeasonStop::SeasonEnd) << describeStop(result);
    EXPECT_EQ(faults, std::vector<std::string>{});
    ASSERT_GE(months.size(), 10u) << "a season's months";
    for (const Month& m : months) {
        EXPECT_GT(m.wageBill, 0) << "month " << m.month;
        EXPECT_EQ(m.paid, m.wageBill) << "month " << m.month << " pays its wage bill from the funds";
    }
    for (std::size_t k = 1; k < months.size(); ++k) {
        EXPECT_NE(months[k].month, months[k - 1].month) << "one payday a month";
    }
}

} // namespace
} // namespace game::headless::season_money
