// The season driver's player at the contract offer screen: a player who will not sign whatever he
// is paid (his demand shown as the refusal, 88888) is left with the back key, not offered ever more
// until the run stalls on the screen (as `tarnwick_season --seasons 3 1 122` once did in its third
// season).
#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/services/MenuStateServices.h"
#include "game/screens/info/SeasonLogicServices.h"
#include "game/screens/info/inbox/OfferScreens.h"
#include "headless/SeasonDriver.h"
#include "runtime/Service.h"
#include "tests/support/StressMode.h"

namespace game::headless::contract_offer {
namespace {

constexpr jint kContractOffer = 73;
constexpr jint kTeamBytes = 64;
// Far below the interest a contract needs: the player refuses any wage.
constexpr jint kNoInterest = 0;

class Unwilling final : public info::SeasonLogicServices {
public:
    jint transferInterest(jint /*player*/, jint /*teamA*/, jint /*teamB*/, jint /*round*/) override {
        return kNoInterest;
    }

private:
    runtime::ScopedService<core::SeasonScreenServices> scope{&core::installSeasonScreenServices, *this};
};

TEST(ContractOfferTest, APlayerWhoRefusesAnyWageIsLeftWithTheBackKey) {
    const testing_support::StressMode paused(false);
    SeasonDriver driver({.seed = 1, .team = 122});
    ASSERT_TRUE(driver.startCareer()) << driver.failure();
    GameStatics* const s = statics();
    const Unwilling unwilling;
    // His first squad player, offered a new contract from the offer screen.
    s->chosenPlayer = core::readShortBE(s->teamRecords, s->userTeam * kTeamBytes) & 0xFFFF;
    core::menuStateServices().setMenuState(kContractOffer);
    bool refusalShown = false;
    bool left = false;
    jint firstAmount = -1;
    jint lastAmount = -1;
    driver.stopBefore = [&] {
        if (s->menuState == kContractOffer && s->offerAsk == info::kRefusedDemand) {
            refusalShown = true;
            lastAmount = info::enteredAmount();
            firstAmount = firstAmount < 0 ? lastAmount : firstAmount;
        }
        left = refusalShown && s->menuState != kContractOffer;
        return left;
    };
    const SeasonResult result = driver.play();
    EXPECT_TRUE(refusalShown) << "the offer screen showed the refusal";
    EXPECT_EQ(result.stop, SeasonStop::Requested) << describeStop(result);
    EXPECT_TRUE(left) << "the screen was left";
    EXPECT_EQ(lastAmount, firstAmount) << "no wage was offered him";
}

} // namespace
} // namespace game::headless::contract_offer
