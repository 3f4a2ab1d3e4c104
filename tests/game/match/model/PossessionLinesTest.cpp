// Possession and lines over small scripted scenes: the team with the ball and the phase team's
// possession, each side's offside line from the ball and the opposing outfield players (never
// their keeper, nor a player off the pitch), both shapes from cell (0, 0) in a goal kick, the
// rebuild requests (every fourth tick with the ball loose, a holder's long move, the overdue
// rebuild), every player's view of the ball and the ball at a holder's feet when he stops, when
// nobody carries it, when a receiver meets a pass at a line and when a holder runs at his own goal
// line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameMath.h"
#include "game/match/Geometry.h"
#include "game/match/MatchTuning.h"
#include "game/match/model/Ball.h"
#include "game/match/model/BallTick.h"
#include "game/match/model/PossessionLines.h"
#include "tests/game/support/MatchSideFixture.h"

namespace game::testing {
namespace {

class PossessionLinesTest : public MatchSideFixture {
protected:
    void SetUp() override {
        MatchSideFixture::SetUp();
        setUpBallPlay(1521);
        GameStatics* s = statics();
        s->previousPossessionTeam = 2;
        s->lastAttackingTeam = 2;
        s->matchTicks = 1;
    }
    static void placeTeam(const jint side, const jint x) {
        for (jint i = 0; i < 11; ++i) {
            player(side, i)->setX(x);
            player(side, i)->setY(0);
        }
    }
    static std::vector<jint> shapeCells(const jint side) {
        std::vector<jint> cells;
        for (jint i = 1; i < 11; ++i) {
            cells.push_back(player(side, i)->shapeCellX);
            cells.push_back(player(side, i)->shapeCellY);
        }
        return cells;
    }
};

TEST_F(PossessionLinesTest, TheOffsideLineCountsTheBallAndTheOutfieldPlayersOnly) {
    GameStatics* s = statics();
    // Team 0 attacks towards +x: its line is the deepest of team 1 towards +x.
    placeTeam(1, 0);
    player(1, 0)->setX(125000); // the keeper stays out of it
    player(1, 6)->setX(100000);
    player(1, 6)->outOfPlay = 1; // and so does a player off the pitch
    player(1, 4)->setX(60000);
    s->ball->setX(10000);
    // Team 1 attacks towards -x: its line is the deepest of team 0 towards -x.
    placeTeam(0, 0);
    player(0, 0)->setX(-125000);
    player(0, 8)->setX(-50000);
    match::updatePossession();
    EXPECT_EQ(team(0)->offsideLineCell, team(0)->toCell(60000));
    EXPECT_EQ(team(1)->offsideLineCell, team(1)->toCell(-50000));
    EXPECT_EQ(team(1)->offsideLineCell, 6);
    // A ball beyond them all is the line.
    s->ball->setX(90000);
    match::updatePossession();
    EXPECT_EQ(team(0)->offsideLineCell, 11);
    s->ball->setX(-70000);
    match::updatePossession();
    EXPECT_EQ(team(1)->offsideLineCell, 9);
}

TEST_F(PossessionLinesTest, EveryPlayerOnThePitchFacesAndMeasuresTheBall) {
    GameStatics* s = statics();
    s->ball->setX(20000);
    s->ball->setY(-30000);
    player(0, 3)->setX(-4000);
    player(0, 3)->setY(9000);
    player(0, 3)->moveWord = 7;
    player(1, 9)->setX(20000);
    player(1, 9)->setY(30000);
    player(1, 10)->outOfPlay = 1;
    player(1, 10)->moveWord = 5;
    match::updatePossession();
    EXPECT_EQ(player(0, 3)->defaultDirection, match::directionFromVector(24000, -39000));
    EXPECT_EQ(player(0, 3)->distanceToBall, core::approxDistance(24000, -39000));
    EXPECT_EQ(player(0, 3)->moveWord, 0);
    EXPECT_EQ(player(1, 9)->defaultDirection, 0); // straight up the pitch at the ball
    EXPECT_EQ(player(1, 9)->distanceToBall, 60000);
    EXPECT_EQ(player(1, 10)->moveWord, 5); // off the pitch: untouched
}

// The players' view of the ball is worked out a block of offsets at a time, by either form (the
// wide lanes where the processor has them, and the narrow ones); each must give what the two
// separate measures give for every vector: on both sides of each direction bound (|dy| * 256
// against 107 and 618 times |dx|), along the axes, the zero move, and far off the pitch where the
// product wraps, in all four quadrants; every small offset; a block in which one far offset sends
// the whole block the slow way; and millions of offsets drawn at every magnitude.
using Measure = void (match::BallOffsets::*)();
constexpr Measure kMeasures[] = {&match::BallOffsets::measure, &match::BallOffsets::measureNarrow};

std::vector<std::string> viewMismatches(const std::vector<std::pair<jint, jint>>& offsets) {
    std::vector<std::string> wrong;
    for (size_t from = 0; from < offsets.size(); from += match::BallOffsets::kLanes) {
        for (const Measure measure : kMeasures) {
            match::BallOffsets view;
            const size_t n = std::min(offsets.size() - from, static_cast<size_t>(match::BallOffsets::kLanes));
            for (size_t i = 0; i < n; ++i) {
                view.dx[i] = offsets[from + i].first;
                view.dy[i] = offsets[from + i].second;
            }
            view.clearFrom(static_cast<jint>(n));
            (view.*measure)();
            for (size_t i = 0; i < n; ++i) {
                const jint dx = view.dx[i];
                const jint dy = view.dy[i];
                if (view.direction[i] != match::directionFromVector(dx, dy) ||
                    view.distance[i] != core::approxDistance(dx, dy)) {
                    wrong.push_back(std::to_string(dx) + ", " + std::to_string(dy));
                }
            }
            // The lanes not filled hold the zero move.
            for (size_t i = n; i < match::BallOffsets::kLanes; ++i) {
                if (view.direction[i] != 0 || view.distance[i] != 0) {
                    wrong.push_back("unfilled lane " + std::to_string(i));
                }
            }
        }
    }
    return wrong;
}

TEST(PossessionLinesViewTest, TheBlockViewMatchesTheDirectionAndTheDistance) {
    const jint magnitudes[][2] = {
        {0, 0},        {1, 0},        {0, 1},        {1, 1},        {256, 106},     {256, 107},
        {256, 108},    {256, 617},    {256, 618},    {256, 619},    {512, 214},     {512, 1236},
        {1000, 417},   {1000, 418},   {1000, 2414},  {1000, 2415},  {3, 1},         {1, 3},
        {24000, 39000}, {135168, 86016}, {270336, 1},  {1, 172032},   {(1 << 21) - 1, 1},
        {1, (1 << 21) - 1}, {1 << 21, 5}, {5, 1 << 21}, {1 << 23, 1 << 23}, {3, (1 << 23) + 1},
        {1, 1 << 24},  {INT32_MAX, 1}, {1, INT32_MAX}, {INT32_MAX, INT32_MAX},
    };
    std::vector<std::pair<jint, jint>> near;
    std::vector<std::pair<jint, jint>> far;
    for (const auto& m : magnitudes) {
        for (const jint sx : {1, -1}) {
            for (const jint sy : {1, -1}) {
                const bool small = m[0] < (1 << 21) && m[1] < (1 << 21);
                (small ? near : far).emplace_back(m[0] * sx, m[1] * sy);
            }
        }
    }
    for (const jint dx : {INT32_MIN, 0, 7}) {
        for (const jint dy : {INT32_MIN, 0, -7}) {
            far.emplace_back(dx, dy);
        }
    }
    for (jint dx = -300; dx <= 300; ++dx) {
        for (jint dy = -300; dy <= 300; ++dy) {
            near.emplace_back(dx, dy);
        }
    }
    for (jint ax = 1; ax < (1 << 21); ax = ax * 3 + 1) {
        for (const jint bound : {106, 107, 618, 619}) {
            const jint edge = static_cast<jint>(static_cast<long long>(ax) * bound / 256);
            for (jint ay = std::max(0, edge - 2); ay <= edge + 2 && ay < (1 << 21); ++ay) {
                for (const jint sx : {1, -1}) {
                    for (const jint sy : {1, -1}) {
                        near.emplace_back(ax * sx, ay * sy);
                    }
                }
            }
        }
    }
    EXPECT_EQ(viewMismatches(near), std::vector<std::string>{});
    // The far offsets alone, and each far one in a block of near ones.
    EXPECT_EQ(viewMismatches(far), std::vector<std::string>{});
    for (const auto& f : far) {
        std::vector<std::pair<jint, jint>> mixed(near.begin(), near.begin() + 23);
        mixed.insert(mixed.begin() + 11, f);
        EXPECT_EQ(viewMismatches(mixed), std::vector<std::string>{}) << f.first << ", " << f.second;
    }
}

TEST(PossessionLinesViewTest, DrawnOffsetsOfEveryMagnitudeMatchTheDirectionAndTheDistance) {
    // Each axis a magnitude of 0 to 31 bits and a sign; every other offset has |dy| within two of
    // a direction bound times |dx| / 256. A far one now and then sends its block the slow way.
    std::mt19937 random(1521);
    const auto magnitude = [&random]() {
        const std::uint32_t bits = random() % 32;
        return bits == 0 ? 0u : random() >> (32 - bits);
    };
    const auto signed_ = [&random](const std::uint64_t m) {
        const auto v = static_cast<std::uint32_t>(m);
        return static_cast<jint>((random() & 1) != 0 ? 0u - v : v);
    };
    constexpr std::uint64_t kBounds[] = {106, 107, 618, 619};
    std::vector<std::pair<jint, jint>> offsets;
    for (jint k = 0; k < 1 << 21; ++k) {
        const std::uint32_t ax = magnitude();
        const std::uint64_t edge = std::uint64_t{ax} * kBounds[random() % 4] / 256 + random() % 5;
        const std::uint64_t ay = (k & 1) != 0 ? magnitude() : (edge < 2 ? 0 : edge - 2);
        offsets.emplace_back(signed_(ax), signed_(ay));
    }
    EXPECT_EQ(viewMismatches(offsets), std::vector<std::string>{});
}

TEST_F(PossessionLinesTest, TheHolderOrThePhaseTeamHasTheBall) {
    GameStatics* s = statics();
    s->lastAttackingTeam = 0;
    s->carrierStage = 9;
    s->ballHolder = player(1, 7);
    player(1, 7)->setX(3000);
    player(1, 7)->setY(-2000);
    match::updatePossession();
    EXPECT_EQ(s->possessionTeam, 1);
    EXPECT_EQ(s->possessionChanged, 1);
    EXPECT_EQ(s->lastAttackingTeam, 1); // newAttack is the shape's to take
    EXPECT_EQ(s->carrierStage, 0) << "the other team's attack starts from nothing";
    EXPECT_EQ(s->firstTeamInPossession, 0);
    EXPECT_EQ(team(1)->possession, 1);
    EXPECT_EQ(team(0)->possession, -1);
    EXPECT_EQ(s->possessionStartX, 3000);
    EXPECT_EQ(s->possessionStartY, -2000);
    s->carrierStage = 9; // a shot of this attack
    match::updatePossession();
    EXPECT_EQ(s->possessionChanged, 0);
    // The ball comes loose: its landing point is noted, the possession stays.
    s->ballHolder = nullptr;
    s->ball->aimX = 44000;
    s->ball->aimY = 1000;
    match::updatePossession();
    EXPECT_EQ(s->possessionTeam, 2);
    EXPECT_EQ(s->loosePointX, 44000);
    EXPECT_EQ(team(1)->possession, 1);
    EXPECT_EQ(s->carrierStage, 9) << "the attack goes on while the ball is loose";
    // A restart belongs to its team whoever touched the ball last.
    s->matchPhase = 3;
    s->phaseTeam = 0;
    match::updatePossession();
    EXPECT_EQ(team(0)->possession, 1);
    EXPECT_EQ(team(1)->possession, -1);
    EXPECT_EQ(s->lastAttackingTeam, 0);
}

TEST_F(PossessionLinesTest, AGoalKickOrAKeepersHoldShapesBothTeamsFromTheCentre) {
    GameStatics* s = statics();
    // Both shapes for the ball at two far-apart points, settled over two ticks (a side without
    // the ball reads the other's shape of the tick before).
    const auto shapesFor = [s](const jint x, const jint y) {
        s->ball->setX(x);
        s->ball->setY(y);
        match::updatePossession();
        match::updatePossession();
        std::vector<jint> cells = shapeCells(0);
        const std::vector<jint> second = shapeCells(1);
        cells.insert(cells.end(), second.begin(), second.end());
        return cells;
    };
    s->matchPhase = 4;
    s->phaseTeam = 1;
    match::updatePossession();
    EXPECT_EQ(shapesFor(100000, 50000), shapesFor(-80000, -30000));
    s->matchPhase = 0;
    match::updatePossession();
    EXPECT_NE(shapesFor(100000, 50000), shapesFor(-80000, -30000)); // the ball's cell in open play
    s->keeperHoldsBall = 1;
    EXPECT_EQ(shapesFor(100000, 50000), shapesFor(-80000, -30000));
}

TEST_F(PossessionLinesTest, TheZoneGridsAreRebuiltWhenThePlayMovesOn) {
    GameStatics* s = statics();
    // The ball loose in open play: every fourth tick.
    std::vector<jint> requests;
    for (jint tick = 1; tick <= 12; ++tick) {
        s->matchTicks = tick;
        match::updatePossession();
        requests.push_back(s->zoneGridFrozen);
    }
    EXPECT_EQ(requests, (std::vector<jint>{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
    // A holder asks once he has moved 32 x 256 from where it was last noted.
    // (The ball goes with him: a holder parted from the ball would lose it.)
    s->ballHolder = player(0, 5);
    s->matchTicks = 13;
    const auto carry = [s] {
        s->ball->setX(player(0, 5)->x);
        s->ball->setY(player(0, 5)->y);
    };
    carry();
    match::updatePossession();
    EXPECT_EQ(s->zoneGridFrozen, 0);
    player(0, 5)->setX(player(0, 5)->x + 8191);
    carry();
    match::updatePossession();
    EXPECT_EQ(s->zoneGridFrozen, 0);
    player(0, 5)->setY(player(0, 5)->y - 8192);
    carry();
    match::updatePossession();
    EXPECT_EQ(s->zoneGridFrozen, 1);
    EXPECT_EQ(s->possessionStartY, -8192);
    // A change of phase or step asks at once.
    s->matchPhaseChanged = 1;
    match::updatePossession();
    EXPECT_EQ(s->zoneGridFrozen, 1);
    s->matchPhaseChanged = 0;
    // Overdue: more than 30 ticks in open play; more than 120 in a restart past its first step,
    // never in a goal kick.
    struct Overdue {
        jint phase, step, ticks;
        jint wanted;
    };
    for (const Overdue& o : std::vector<Overdue>{
             {0, 0, 30, 0}, {0, 0, 31, 1}, {3, 2, 120, 0}, {3, 2, 121, 1}, {3, 0, 500, 0}, {4, 2, 500, 0}}) {
        s->matchPhase = o.phase;
        s->phaseStep = o.step;
        s->rebuildTicks = o.ticks;
        match::updatePossession();
        EXPECT_EQ(s->zoneGridFrozen, o.wanted) << o.phase << " " << o.step << " " << o.ticks;
        EXPECT_EQ(s->rebuildTicks, o.wanted ? 0 : o.ticks + 1);
    }
}

// The ball a holder carries moves at his pace with no braking of its own. When he stops it stops
// at his feet; when nobody carries it any longer it slows along its motion and comes to rest
// (before, it ran on at his pace until it went out of play); a receiver met on the run towards a
// line stops there with the ball rather than carry it over.
TEST_F(PossessionLinesTest, TheCarriedBallStopsWithItsCarrierAndNeverRollsOnByItself) {
    GameStatics* s = statics();
    match::Actor* ball = s->ball;
    CPlayer* p = player(0, 5);
    // The holder at (x, y) running at (vx, vy) along +y, else facing +x, the ball 1,232 ahead.
    const auto carrying = [s, ball, p](const jint state, const jint x, const jint y, const jint vx,
                                       const jint vy) {
        const auto move = [vx, vy](match::Actor* a, const jint ax, const jint ay) {
            a->setX(ax);
            a->setY(ay);
            a->setZ(0);
            a->setVx(vx);
            a->setVy(vy);
        };
        s->matchPhase = 0;
        s->matchTicks = 100;
        s->ballArrivalTick = 90;
        s->ballHolder = p;
        s->ballState = match::kBallSent;
        p->state = state;
        p->action = 1;
        p->handicapLevel = 0;
        p->direction = vy > 0 ? 4 : 2;
        p->wantedDirection = p->direction;
        move(p, x, y);
        move(ball, vy > 0 ? x : x + 1232, vy > 0 ? y + 1232 : y);
    };
    // He stops: the ball he carried stops at his feet.
    carrying(1, 10000, 2000, 0, 0);
    ball->setVx(724);
    match::carryHolderBall();
    EXPECT_EQ(ball->vx, 0);
    EXPECT_EQ(ball->vy, 0);
    EXPECT_EQ(ball->x, 11232);
    EXPECT_EQ(ball->y, 2000);
    // Nobody carries it (the carrier lost it, or went into a challenge): it comes to rest.
    struct Roll {
        jint vx, vy;
    };
    for (const Roll& r : {Roll{724, 0}, Roll{-600, 540}, Roll{5, -900}}) {
        carrying(1, 10000, 2000, r.vx, r.vy);
        p->action = 5;
        const jint startX = ball->x;
        const jint startY = ball->y;
        jint ticks = 0;
        for (; ticks < 100 && s->ballState == match::kBallSent; ++ticks) {
            match::carryHolderBall();
            match::ballTick(ball);
            ball->setX(ball->x + ball->vx);
            ball->setY(ball->y + ball->vy);
            s->matchTicks += 1;
        }
        SCOPED_TRACE(std::to_string(r.vx) + ", " + std::to_string(r.vy));
        EXPECT_EQ(s->ballState, match::kBallPlaced);
        const jint speed = core::approxDistance(r.vx, r.vy);
        EXPECT_LT(ticks, 2 * speed / match::kUncarriedBallFriction);
        EXPECT_LE(core::approxDistance(ball->x - startX, ball->y - startY), speed * speed / match::kUncarriedBallFriction);
        EXPECT_GE((ball->x - startX) * r.vx, 0) << "it keeps its way";
        EXPECT_GE((ball->y - startY) * r.vy, 0);
    }
    // A receiver running at the touchline stops there with the ball; away from it he carries it.
    struct Reception {
        jint y;
        bool stops;
    };
    for (const Reception& r : {Reception{84000, true}, Reception{40000, false}}) {
        carrying(29, 10000, r.y, 0, 800);
        match::carryHolderBall();
        SCOPED_TRACE(r.y);
        EXPECT_EQ(p->vy, r.stops ? 0 : 800);
        EXPECT_EQ(ball->vy, r.stops ? 0 : 800);
        EXPECT_EQ(s->ballState, r.stops ? match::kBallPlaced : match::kBallSent);
        EXPECT_LE(ball->y, 86016);
    }
}

// A holder on the run never carries the ball over his own goal line: a defender who met a shot on
// its way in and ran on to the point where he had set out to meet it (on the goal line) took it
// into his own net. He stops at the line, his run over; elsewhere, and towards the other goal, he
// carries it on. So does a keeper: run off the pitch there, he let the ball go along his run.
TEST_F(PossessionLinesTest, AHolderOnTheRunStopsAtHisOwnGoalLine) {
    GameStatics* s = statics();
    match::Actor* ball = s->ball;
    CPlayer* p = player(0, 5);
    const match::CTeam* team = p->team;
    struct Run {
        jint slot;
        jint x;  // the team's view: his own goal line at -135,168
        jint vx; // the team's view
        bool stops;
    };
    // The keeper too, who is otherwise left to play the ball at his feet as he will.
    for (const Run& r : {Run{5, -133000, -800, true}, Run{5, -100000, -800, false}, Run{5, 133000, 800, false},
                         Run{5, -133000, 800, false}, Run{0, -133000, -800, true}, Run{0, -120000, -800, false}}) {
        SCOPED_TRACE(std::to_string(r.slot) + " at " + std::to_string(r.x) + ", " + std::to_string(r.vx));
        p = player(0, r.slot);
        const jint vx = team->orientX(r.vx);
        s->matchPhase = 0;
        s->matchTicks = 100;
        s->ballArrivalTick = 90;
        s->ballHolder = p;
        s->ballState = match::kBallSent;
        p->state = 32;
        p->action = 1;
        p->order = 1;
        p->handicapLevel = 0;
        p->direction = vx > 0 ? 2 : 6;
        p->wantedDirection = p->direction;
        p->setX(team->orientX(r.x));
        p->setY(3000);
        p->setVx(vx);
        p->setVy(0);
        ball->setX(p->x + (vx > 0 ? 1232 : -1232));
        ball->setY(3000);
        ball->setZ(0);
        ball->setVx(vx);
        ball->setVy(0);
        match::carryHolderBall();
        EXPECT_EQ(p->vx, r.stops ? 0 : vx);
        EXPECT_EQ(p->order, r.stops ? 0 : 1);
        EXPECT_EQ(s->ballState == match::kBallPlaced, r.stops);
        EXPECT_GE(team->orientX(ball->x + ball->vx), -135168);
    }
}

} // namespace
} // namespace game::testing
