// What the players on the ball do over whole matches, watched tick by tick: the plans a holder is
// offered when he decides, and where the ball is while he runs or turns with it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchTuning.h"
#include "headless/HeadlessMatch.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/StressMode.h"

namespace game::testing {
namespace holder_play {

// The plan table: eight plans of {kind, weight, x, y}, the dribble first.
struct PlanTable {
    static constexpr jint plans = 8, ints = 4;
    static constexpr jint weight = 1, dribble = 0;
};
// A holder's actions: standing free, moving.
enum HolderAction : jint { kFreeAction = 0, kMovingAction = 1 };

class HolderWatcher {
public:
    // Plan choices in open play, and those that offered a dribble (a weight above 0).
    jint decisions = 0;
    jint dribbleOffered = 0;
    // Ticks of open play on which an outfield holder ran or turned with a low ball in his reach,
    // and those on which it lay more than kCarryReach from him.
    jint carryTicks = 0;
    jint ballAway = 0;

    void tick() {
        const GameStatics* s = statics();
        if (s->ball == nullptr || s->ballPlans == nullptr) {
            return;
        }
        const bool open = s->matchPhase == 0 && s->matchPeriod >= 1 && s->matchPeriod <= 4;
        watchPlans(s, open);
        const match::CPlayer* h = s->ballHolder;
        if (!open || h == nullptr || h->slot == match::CPlayer::kKeeperSlot || s->keeperHoldsBall != 0 ||
            (h->action != kFreeAction && h->action != kMovingAction) ||
            s->ball->z >= match::kHolderReachHeight) {
            return;
        }
        const bool runsOrTurns = h->vx != 0 || h->vy != 0 || h->direction != h->wantedDirection;
        const jint apart = core::approxDistance(h->x - s->ball->x, h->y - s->ball->y);
        // A ball drawn back to his feet after his first touch is on its way for a few ticks.
        if (runsOrTurns && apart <= match::kHolderReach && s->ballArrivalTick <= s->matchTicks) {
            ++carryTicks;
            ballAway += apart > match::kCarryReach ? 1 : 0;
        }
    }

private:
    std::array<jint, PlanTable::plans * PlanTable::ints> seen_{};

    // A plan choice fills the plan table afresh: a table unlike the last one is a new choice.
    void watchPlans(const GameStatics* s, const bool open) {
        std::array<jint, PlanTable::plans * PlanTable::ints> now{};
        const runtime::ObjectArray* plans = s->ballPlans;
        for (jint k = 0; k < PlanTable::plans && k < plans->length; ++k) {
            const auto* row = static_cast<const runtime::IntArray*>((*plans)[k]);
            for (jint j = 0; row != nullptr && j < PlanTable::ints && j < row->length; ++j) {
                now[k * PlanTable::ints + j] = (*row)[j];
            }
        }
        if (now == seen_) {
            return;
        }
        seen_ = now;
        if (open) {
            ++decisions;
            dribbleOffered += now[PlanTable::dribble * PlanTable::ints + PlanTable::weight] > 0 ? 1 : 0;
        }
    }
};

class HolderPlayTest : public SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        ASSERT_TRUE(runToFirstRunQuestion());
    }
};

// A holder reads the opponents around him as he decides, not every opponent who came near any
// holder since the kick-off, so a free direction is there for a dribble most of the time; and
// a holder who runs or turns keeps the ball at his feet instead of walking off it.
TEST_F(HolderPlayTest, HoldersMayDribbleAndKeepTheBallAtTheirFeet) {
    if (testing_support::kSanitizedBuild || runtime::gcStress()) {
        GTEST_SKIP() << "whole matches: the optimised build plays them";
    }
    constexpr jint kFixtures = 6;
    HolderWatcher watcher;
    for (jint i = 1; i <= kFixtures; ++i) {
        MatchSettings settings;
        settings.seed = i;
        settings.home = (i * 5) % 20;
        settings.away = (settings.home + 1 + (i * 3) % 19) % 20;
        settings.onTick = [&watcher] { watcher.tick(); };
        ASSERT_TRUE(playHeadlessMatch(settings).finished) << "fixture " << i;
    }
    std::printf("plan choices %d, a dribble offered in %d; holder ticks running or turning %d, the ball "
                "beyond his feet in %d\n",
                watcher.decisions, watcher.dribbleOffered, watcher.carryTicks, watcher.ballAway);
    ASSERT_GT(watcher.decisions, 100);
    // Offered in nine choices in ten and more now; when the survey kept every opponent ever
    // near, in one in ten.
    EXPECT_GT(watcher.dribbleOffered * 2, watcher.decisions);
    ASSERT_GT(watcher.carryTicks, 100);
    EXPECT_LT(watcher.ballAway * 20, watcher.carryTicks);
}

} // namespace holder_play
} // namespace game::testing
