// What the players on the ball do over whole matches, watched tick by tick: the plans a holder is
// offered when he decides, and where the ball is while he runs or turns with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <cstdio>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchTuning.h"
#include "game/match/model/Ball.h"
#include "game/match/model/KicksHeaders.h"
#include "headless/HeadlessMatch.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/StressMode.h"

namespace game::testing {
namespace holder_play {

// The plan table: eight plans of {kind, weight, x, y}, the dribble first.
struct PlanTable {
    static constexpr jint plans = 8, ints = 4;
    static constexpr jint weight = 1, dribble = 0, shot = 3;
};
// A holder's actions: standing free, moving.
enum HolderAction : jint { kFreeAction = 0, kMovingAction = 1 };

using PlanSnapshot = std::array<jint, PlanTable::plans * PlanTable::ints>;

PlanSnapshot readPlanTable(const GameStatics* s) {
    PlanSnapshot now{};
    const runtime::ObjectArray* plans = s->ballPlans;
    for (jint k = 0; k < PlanTable::plans && k < plans->length; ++k) {
        const auto* row = static_cast<const runtime::IntArray*>((*plans)[k]);
        for (jint j = 0; row != nullptr && j < PlanTable::ints && j < row->length; ++j) {
            now[k * PlanTable::ints + j] = (*row)[j];
        }
    }
    return now;
}

// A watcher of whole matches, called each tick once the match has its ball and plan table; open:
// the tick is open play within a period.
class TickWatcher {
public:
    virtual ~TickWatcher() = default;
    void tick() {
        const GameStatics* s = statics();
        if (s->ball == nullptr || s->ballPlans == nullptr) {
            return;
        }
        watch(s, s->matchPhase == 0 && s->matchPeriod >= 1 && s->matchPeriod <= 4);
    }

protected:
    virtual void watch(const GameStatics* s, bool open) = 0;
};

class HolderWatcher : public TickWatcher {
public:
    // Plan choices in open play, and those that offered a dribble (a weight above 0).
    jint decisions = 0;
    jint dribbleOffered = 0;
    // Ticks of open play on which an outfield holder ran or turned with a low ball in his reach,
    // and those on which it lay more than kCarryReach from him.
    jint carryTicks = 0;
    jint ballAway = 0;
    // Balls that went out of play while their holder was still receiving them: over a touchline,
    // over a goal line (a goal kick or a corner).
    jint receivedOverTouchLine = 0;
    jint receivedOverGoalLine = 0;
    // The longest run of open-play ticks in which the ball a holder carried (the carry's state)
    // rolled on with nobody carrying it: no holder, or one beyond his reach.
    jint longestUncarried = 0;

protected:
    void watch(const GameStatics* s, const bool open) override {
        watchReceptions(s);
        watchUncarried(s, open);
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
    PlanSnapshot seen_{};
    bool receiving_ = false;
    jint uncarried_ = 0;

    // A pass's reception (states 29 and 30) keeps the run the receiver met it with until it is over.
    void watchReceptions(const GameStatics* s) {
        constexpr jint kThrowIn = 3;
        constexpr jint kGoalKick = 4;
        constexpr jint kCorner = 5;
        constexpr jint kReceiveStraight = 29;
        constexpr jint kReceiveTurning = 30;
        if (receiving_) {
            receivedOverTouchLine += s->matchPhase == kThrowIn ? 1 : 0;
            receivedOverGoalLine += s->matchPhase == kGoalKick || s->matchPhase == kCorner ? 1 : 0;
        }
        const match::CPlayer* h = s->ballHolder;
        receiving_ = s->matchPhase == 0 && h != nullptr &&
                     (h->state == kReceiveStraight || h->state == kReceiveTurning);
    }

    void watchUncarried(const GameStatics* s, const bool open) {
        const match::Actor* ball = s->ball;
        const match::CPlayer* h = s->ballHolder;
        const bool rolling = s->ballState == match::kBallSent && (ball->vx != 0 || ball->vy != 0) &&
                             s->ballArrivalTick < s->matchTicks;
        const bool carried =
            h != nullptr && core::approxDistance(h->x - ball->x, h->y - ball->y) <= match::kHolderReach;
        uncarried_ = open && rolling && !carried ? uncarried_ + 1 : 0;
        longestUncarried = std::max(longestUncarried, uncarried_);
    }

    // A plan choice fills the plan table afresh: a table unlike the last one is a new choice.
    void watchPlans(const GameStatics* s, const bool open) {
        const PlanSnapshot now = readPlanTable(s);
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


// Where holders may shoot and what their attacks come to, watched over whole matches: each side's
// holder in open play by the band of his cell (his team's view: x 8 to 10 or 11 and more, central
// meaning |y| below 5 cells, else wide), the plan choices made there and whether they offered the
// shot, the attacks (a possession reaching a band) and how each ended, and the balls a team-mate
// played on first time as they reached him.
class ShotWatcher : public TickWatcher {
public:
    enum Band : jint { kEdgeOfBox, kFrontOfGoal, kWide, kBands };
    static constexpr const char* kBandNames[kBands] = {"x 8-10 central", "x 11+ central", "x 8+ wide"};
    struct Row {
        jint decisions = 0;
        jint shotOffered = 0;
        jint shotDrawn = 0;
        jint attacks = 0;
        jint endedByShot = 0;
        jint lost = 0;
        jint stopped = 0;
    };
    Row rows[kBands];
    // Passes and crosses a team-mate took, and those he played on at once in a kick pose.
    jint passesTaken = 0;
    jint playedFirstTime = 0;

    void print() const {
        std::printf("band            decisions shot offered drawn | attacks  shot  lost stopped\n");
        for (jint b = 0; b < kBands; ++b) {
            const Row& r = rows[b];
            std::printf("%-15s %9d %12d %5d | %7d %5d %5d %7d\n", kBandNames[b], r.decisions, r.shotOffered,
                        r.shotDrawn, r.attacks, r.endedByShot, r.lost, r.stopped);
        }
        std::printf("passes taken by a team-mate %d, played on first time %d\n", passesTaken, playedFirstTime);
    }

protected:
    void watch(const GameStatics* s, const bool open) override {
        watchPlans(s, open);
        watchAttacks(s, open);
        watchFirstTime(s, open);
    }

private:
    static constexpr jint kKeeperSlot = 0;
    static constexpr jint kShootFromCell = 8;
    static constexpr jint kFrontOfGoalCell = 11;
    static constexpr jint kCentralCells = 5;
    // The kick poses a player strikes the ball in, against the two receptions (29 and 30).
    static constexpr jint kKickPoses[] = {11, 12, 18, 19, 20, 22, 25, 26, 28};

    PlanSnapshot seen_{};
    bool inAttack_[2][kBands] = {};
    jint shotsSeen_[2] = {0, 0};
    const match::CPlayer* holderSeen_ = nullptr;

    static jint bandOf(const match::CPlayer* p) {
        const bool central = std::abs(p->cellY) < kCentralCells;
        if (p->cellX < kShootFromCell) {
            return -1;
        }
        return !central ? kWide : p->cellX >= kFrontOfGoalCell ? kFrontOfGoal : kEdgeOfBox;
    }

    void watchPlans(const GameStatics* s, const bool open) {
        const PlanSnapshot now = readPlanTable(s);
        if (now == seen_) {
            return;
        }
        seen_ = now;
        const match::CPlayer* p = s->ballHolder != nullptr ? s->ballHolder.get() : s->receivingPlayer.get();
        const jint band = open && p != nullptr && p->team != nullptr && p->slot != kKeeperSlot ? bandOf(p) : -1;
        if (band < 0) {
            return;
        }
        Row& r = rows[band];
        r.decisions += 1;
        r.shotOffered += now[PlanTable::shot * PlanTable::ints + PlanTable::weight] > 0 ? 1 : 0;
        r.shotDrawn += p->team->lastPlan == PlanTable::shot ? 1 : 0;
    }

    void endAttacks(const jint t, jint Row::*outcome) {
        for (jint b = 0; b < kBands; ++b) {
            if (inAttack_[t][b]) {
                rows[b].*outcome += 1;
                inAttack_[t][b] = false;
            }
        }
    }

    void watchAttacks(const GameStatics* s, const bool open) {
        for (jint t = 0; t < 2; ++t) {
            const jint shots = match::matchStat(t, match::kStatShots);
            if (shots > shotsSeen_[t]) {
                endAttacks(t, &Row::endedByShot);
            }
            shotsSeen_[t] = shots;
            if (!open) {
                endAttacks(t, &Row::stopped);
            }
        }
        const match::CPlayer* h = s->ballHolder;
        if (!open || h == nullptr || h->team == nullptr) {
            return;
        }
        const jint t = h->team->teamIndex;
        endAttacks(1 - t, &Row::lost);
        const jint band = h->slot != kKeeperSlot ? bandOf(h) : -1;
        if (band >= 0 && !inAttack_[t][band]) {
            inAttack_[t][band] = true;
            rows[band].attacks += 1;
        }
    }

    // The tick a team-mate takes a ball his side played: in a kick pose he plays it on at once.
    void watchFirstTime(const GameStatics* s, const bool open) {
        const match::CPlayer* h = s->ballHolder;
        const match::CPlayer* from = holderSeen_;
        holderSeen_ = h;
        if (!open || h == nullptr || h == from || h->slot == kKeeperSlot) {
            return;
        }
        const match::CPlayer* last = s->lastTouchPlayer;
        if (from != nullptr || last == nullptr || last == h || last->team != h->team) {
            return;
        }
        passesTaken += 1;
        playedFirstTime += std::find(std::begin(kKickPoses), std::end(kKickPoses), h->state) != std::end(kKickPoses) ? 1 : 0;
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
// a holder who runs or turns keeps the ball at his feet instead of walking off it, stops it when
// he stops, and does not carry a pass he is receiving over a line.
TEST_F(HolderPlayTest, HoldersMayDribbleAndKeepTheBallAtTheirFeet) {
    if (testing_support::kSanitizedBuild || runtime::gcStress()) {
        GTEST_SKIP() << "whole matches: the optimised build plays them";
    }
    constexpr jint kFixtures = 6;
    // A ball left rolling at the quickest a carry moves it, a gather's 1,024 a tick on a
    // sprinter's pace, comes to rest within this at kUncarriedBallFriction (the longest seen: 30
    // to 43 ticks with the levers of the day; unbraked, 332).
    constexpr jint kUncarriedTicks = 64;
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
                "beyond his feet in %d; balls out of play while received: over a touchline %d, over a goal line "
                "%d; longest roll of a carried ball nobody carried %d ticks\n",
                watcher.decisions, watcher.dribbleOffered, watcher.carryTicks, watcher.ballAway,
                watcher.receivedOverTouchLine, watcher.receivedOverGoalLine, watcher.longestUncarried);
    ASSERT_GT(watcher.decisions, 100);
    // Offered in nine choices in ten and more now; when the survey kept every opponent ever
    // near, in one in ten.
    EXPECT_GT(watcher.dribbleOffered * 2, watcher.decisions);
    ASSERT_GT(watcher.carryTicks, 100);
    EXPECT_LT(watcher.ballAway * 20, watcher.carryTicks);
    // A receiver met on the run stops the ball at a line rather than carry it over: before, about
    // five a match went out so. The reception's first touch may still push one out now and then.
    EXPECT_LE(watcher.receivedOverTouchLine + watcher.receivedOverGoalLine, kFixtures);
    // The carried ball has no braking of its own: left by a holder who stopped, it ran on at his
    // pace for hundreds of ticks, held by nobody who could reach it, until it went out of play.
    EXPECT_LT(watcher.longestUncarried, kUncarriedTicks);
}


// Holders shoot where the plan choice lets them: the shot is offered in every decision in front of
// the goal (central, cell x 8 and more) and never from wide, and most attacks that reach the
// ground in front of the goal end with a shot. A ball on its way that a team-mate prepared to play
// first time is played on as it reaches him (the follow-up the team logic sets is the reaction
// the ball collection carries out).
TEST_F(HolderPlayTest, HoldersShootFromInFrontOfGoalAndPlayFirstTime) {
    if (testing_support::kSanitizedBuild || runtime::gcStress()) {
        GTEST_SKIP() << "whole matches: the optimised build plays them";
    }
    constexpr jint kFixtures = 8;
    ShotWatcher watcher;
    for (jint i = 1; i <= kFixtures; ++i) {
        MatchSettings settings;
        settings.seed = 100 + i;
        settings.home = (i * 7) % 20;
        settings.away = (settings.home + 1 + (i * 5) % 19) % 20;
        settings.onTick = [&watcher] { watcher.tick(); };
        ASSERT_TRUE(playHeadlessMatch(settings).finished) << "fixture " << i;
    }
    watcher.print();
    for (const jint b : {ShotWatcher::kEdgeOfBox, ShotWatcher::kFrontOfGoal}) {
        const ShotWatcher::Row& r = watcher.rows[b];
        SCOPED_TRACE(ShotWatcher::kBandNames[b]);
        ASSERT_GT(r.decisions, 50);
        // A choice whose holder has crossed into another cell since his cell was last refreshed
        // may be read in the next band.
        EXPECT_GE(r.shotOffered * 100, r.decisions * 95);
        EXPECT_GT(r.shotDrawn, 0);
    }
    const ShotWatcher::Row& wide = watcher.rows[ShotWatcher::kWide];
    ASSERT_GT(wide.decisions, 100);
    EXPECT_LE(wide.shotOffered * 100, wide.decisions) << "no shot is weighed from wide";
    const ShotWatcher::Row& front = watcher.rows[ShotWatcher::kFrontOfGoal];
    ASSERT_GT(front.attacks, 30);
    EXPECT_GT(front.endedByShot * 2, front.attacks);
    ASSERT_GT(watcher.passesTaken, 500);
    EXPECT_GT(watcher.playedFirstTime * 100, watcher.passesTaken) << "first-time play happens";
}

} // namespace holder_play
} // namespace game::testing
