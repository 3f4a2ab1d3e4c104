// The per-phase update's restarts and shoot-out: the waits of step 0 (25, 50, 150, a touch from 10,
// the goal scene's cap at 300), the set-piece choice and its keys, the shoot-out's judging (the
// first kick never decides, the early decisions whichever side opens, a level five each going on
// to sudden death, sudden death), the 3-0 award, restarts that reach play without a key (the
// first team's in a watched match, both teams' while skipping), and the substitution scene that
// brings on the changes made from the pause menu.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "game/core/GameMath.h"
#include "game/core/KeyMasks.h"
#include "game/match/BallCalls.h"
#include "game/match/TickSteps.h"
#include "game/match/team/LineupSwap.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/MatchFlowFixture.h"

namespace game::testing {
namespace {

// A restart of a phase at a point, named for the messages.
struct RestartCase {
    const char* what;
    jint phase, x, y;
};

class RestartsTest : public MatchFlowFixture {
protected:
    // Runs the per-phase update until done() holds (at most limit ticks); the ticks it took, or -1.
    static jint ticksUntil(const std::function<bool()>& done, const jint limit = 2000) {
        for (jint tick = 1; tick <= limit; ++tick) {
            ++statics()->matchTicks;
            match::updatePhase();
            if (runtime::exceptionPending()) {
                return -2;
            }
            if (done()) {
                return tick;
            }
        }
        return -1;
    }
    static jint ticksToLeaveStep0() {
        return ticksUntil([] { return statics()->phaseStep != 0 || statics()->matchPhase == 0; });
    }
    static void touchArea(const bool on) {
        GameStatics* s = statics();
        s->touchReleased = on ? 1 : 0;
        s->pointerReleaseX = 50;
        s->pointerReleaseY = 560;
    }
    // A shoot-out kick of the side kicking now, judged.
    static void shootoutKick(const bool scored) {
        GameStatics* s = statics();
        s->matchPhase = 0;
        s->phaseTeam = s->kickOffTeam;
        s->shootoutGoal = scored ? 1 : 0;
        s->shootoutCheckTime = s->matchTicks;
        ++s->matchTicks;
        match::updatePhase();
    }
    static bool shootoutDecided() { return statics()->matchPhase == 9; }
    // The user's side at the match: three changes allowed, the bench off the pitch.
    static void readyUserSide() {
        GameStatics* s = statics();
        s->teamRecords = runtime::newByteArray(64);
        s->userTeam = 0;
        (*s->substitutionLimit)[0] = 3;
        for (jint i = 0; i < CTeam::kPlayers; ++i) {
            CPlayer* p = player(0, i);
            p->outOfPlay = i < CTeam::kOnPitch ? 0 : 1;
            p->hasPlayed = i < CTeam::kOnPitch ? 1 : 0;
        }
    }
    // The squad screen of the match-day menu open over the paused match, the period under way.
    static void openSquadScreen() {
        GameStatics* s = statics();
        s->topState = 2;
        s->menuState = 0x800007;
        s->periodCopy = 1;
    }
    // Back to the match from the pause menu's entry list, and a throw-in of the second team.
    static void resumeAtAThrowIn() {
        GameStatics* s = statics();
        s->topState = 4;
        s->menuState = 0x800000;
        s->periodCopy = -1;
        match::setMatchPhase(3, 1, 20000, 87552);
    }
    // Who stands in each place of the user's side: the fixture's players keep their first place in
    // homeIndex.
    static std::vector<jint> placesOfSideZero() {
        std::vector<jint> who;
        for (jint i = 0; i < CTeam::kPlayers; ++i) {
            who.push_back(player(0, i)->homeIndex);
        }
        return who;
    }
    // A shoot-out about to begin, side `first` to kick first, no goals yet.
    static void startShootout(const jint first) {
        GameStatics* s = statics();
        s->matchPeriod = 5;
        s->matchPhase = 0;
        s->kickOffTeam = first;
        s->shootoutKicks = 0;
        team(0)->goals = 0;
        team(1)->goals = 0;
    }
};

TEST_F(RestartsTest, EachRestartWaitsItsTicksBeforeItBegins) {
    struct Case {
        const char* what;
        jint phase, period, pendingSubstitution, wait, nextStep;
        bool choice;
    };
    const Case cases[] = {
        {"throw-in", 3, 1, -1, 25, 3, false},        {"goal kick", 4, 1, -1, 25, 3, false},
        {"corner", 5, 1, -1, 25, 3, false},          {"free kick", 6, 1, -1, 50, 1, true},
        {"free kick (shot)", 7, 1, -1, 50, 1, true}, {"penalty", 8, 1, -1, 50, 1, true},
        {"shoot-out kick", 8, 5, -1, 25, 3, false},  {"kick-off after a goal", 1, 1, -1, 150, 4, false},
        {"kick-off with a substitution", 1, 2, 0, 150, 12, false},
    };
    for (const Case& c : cases) {
        GameStatics* s = statics();
        s->matchPeriod = c.period;
        s->pendingSubstitution = c.pendingSubstitution;
        s->playerToReplace = player(1, 3);
        s->restartChoicePending = 0;
        match::setMatchPhase(c.phase, 1, 40000, 20000);
        EXPECT_EQ(ticksToLeaveStep0(), c.wait) << c.what;
        EXPECT_EQ(s->phaseStep, c.nextStep) << c.what;
        EXPECT_EQ(s->phaseTicks, 0) << c.what;
        EXPECT_EQ(s->restartChoicePending != 0, c.choice) << c.what;
        EXPECT_EQ(s->playerToReplace.get() == nullptr, c.phase == 8 && c.period != 5) << c.what;
    }
}

TEST_F(RestartsTest, TheKickOffAfterAGoalWaitsForATouchOrTheGoalScene) {
    GameStatics* s = statics();
    match::setMatchPhase(1, 0, 0, 1536);
    touchArea(true);
    EXPECT_EQ(ticksToLeaveStep0(), 10) << "a touch from tick 10";
    touchArea(false);
    s->matchViewLock = 1;
    match::setMatchPhase(1, 0, 0, 1536);
    EXPECT_EQ(ticksToLeaveStep0(), 300) << "the goal scene holds it no longer than 300";
    s->matchViewLock = 1;
    match::setMatchPhase(1, 0, 0, 1536);
    EXPECT_EQ(ticksUntil([] { return statics()->phaseTicks == 180; }), 180);
    s->matchViewLock = 0;
    EXPECT_EQ(ticksToLeaveStep0(), 1) << "once the scene is over it goes on";
}

// A goal or a near miss sets the replay lock; the restart it leads to ends it when its wait ends,
// so the speed keys work again without the event panel being cycled.
TEST_F(RestartsTest, TheReplayEndsWhenTheRestartItLedToStopsWaiting) {
    struct Case {
        const char* what;
        jint phase;
        bool touch;
        jint wait;
    };
    const Case cases[] = {
        {"a goal's kick-off, touched", 1, true, 10},
        {"a goal's kick-off at the scene's cap", 1, false, 300},
        {"a near miss's goal kick", 4, false, 25},
    };
    GameStatics* s = statics();
    for (const Case& c : cases) {
        touchArea(c.touch);
        s->matchViewLock = 1;
        match::setMatchPhase(c.phase, 0, c.phase == 1 ? 0 : -121856, c.phase == 1 ? 1536 : 10240);
        EXPECT_EQ(ticksUntil([] { return statics()->phaseStep != 0 || statics()->phaseTicks == 0; }, c.wait - 1),
                  -1)
            << c.what;
        EXPECT_TRUE(s->matchViewLock) << c.what << ": the scene still plays while the restart waits";
        EXPECT_EQ(ticksToLeaveStep0(), 1) << c.what;
        EXPECT_FALSE(s->matchViewLock) << c.what << ": the restart is under way, the scene is over";
    }
    touchArea(false);
}

TEST_F(RestartsTest, TheSetPieceChoiceEndsAt37OrByTheFirstTeamsKey) {
    GameStatics* s = statics();
    for (const jint team : {0, 1}) {
        for (const bool key : {false, true}) {
            match::setMatchPhase(6, team, 30000, 0);
            ASSERT_EQ(ticksToLeaveStep0(), 50);
            ASSERT_EQ(s->phaseStep, 1);
            s->frameKeys = 0;
            s->pressedKeys = key ? core::kKeyRightSoft : 0;
            const jint ticks = ticksUntil([] { return statics()->phaseStep != 1; });
            s->pressedKeys = 0;
            EXPECT_EQ(ticks, key && team == 0 ? 1 : 37) << "team " << team << " key " << key;
            EXPECT_EQ(s->phaseStep, 2);
            EXPECT_FALSE(s->restartChoicePending);
        }
    }
}

TEST_F(RestartsTest, TheFirstShootOutKickNeverDecides) {
    GameStatics* s = statics();
    for (const bool scored : {true, false}) {
        s->matchPeriod = 5;
        s->kickOffTeam = 0;
        s->shootoutKicks = 0;
        team(0)->goals = 0;
        team(0)->sideFlag = 1;
        team(1)->sideFlag = 0;
        shootoutKick(scored);
        EXPECT_FALSE(shootoutDecided());
        // The filled entries: 5-1 for the other side after a goal, 4-0 for the kicker after a miss.
        jint kicker = 0;
        jint other = 0;
        for (jint j = 0; j < 10; ++j) {
            (j % 2 == 0 ? kicker : other) += s->shootoutResults[j];
        }
        EXPECT_EQ(kicker, scored ? 1 : 4);
        EXPECT_EQ(other, scored ? 5 : 0);
        EXPECT_EQ(team(0)->goals, scored ? 1 : 0);
        EXPECT_EQ(s->matchPhase, 8) << "the next kick";
        EXPECT_EQ(s->phaseTeam, 1);
        EXPECT_EQ(s->kickOffTeam, 1);
        EXPECT_EQ(s->shootoutKicks, 1);
        EXPECT_EQ(team(0)->sideFlag, 0) << "the ends change so the kicker shoots at +x";
        EXPECT_EQ(team(1)->sideFlag, 1);
        EXPECT_EQ(s->phaseX, 106496);
    }
}

// Whichever side kicks first: the sides' kicks are told apart by the kick's number against the
// one just taken, not by the number alone (a shoot-out the second side opens would else count
// each side's kicks for the other and end level).
TEST_F(RestartsTest, TheShootOutEndsAsSoonAsOneSideCannotCatchUp) {
    GameStatics* s = statics();
    for (const jint first : {0, 1}) {
        SCOPED_TRACE(first == 0 ? "the first side kicks first" : "the second side kicks first");
        startShootout(first);
        // The opener scores, the other misses, three times: after the sixth kick the other side
        // can reach 2 only.
        const bool kicks[] = {true, false, true, false, true, false};
        for (jint n = 0; n < 6; ++n) {
            ASSERT_FALSE(shootoutDecided()) << "before kick " << n;
            shootoutKick(kicks[n]);
        }
        EXPECT_TRUE(shootoutDecided());
        EXPECT_EQ(s->matchEndMarker, 106);
        EXPECT_EQ(s->shootoutKicks, 6);
        EXPECT_EQ(team(first)->goals, 3);
        EXPECT_EQ(team(1 - first)->goals, 0);
    }
}

TEST_F(RestartsTest, AShootOutLevelAfterFiveKicksEachGoesOn) {
    GameStatics* s = statics();
    for (const jint first : {0, 1}) {
        SCOPED_TRACE(first == 0 ? "the first side kicks first" : "the second side kicks first");
        startShootout(first);
        // Both sides score their first two and miss their last three: 2 - 2.
        const bool kicks[] = {true, true, true, true, false, false, false, false, false, false};
        for (jint n = 0; n < 10; ++n) {
            ASSERT_FALSE(shootoutDecided()) << "before kick " << n;
            shootoutKick(kicks[n]);
        }
        EXPECT_FALSE(shootoutDecided()) << "level: sudden death";
        EXPECT_EQ(s->shootoutKicks, 10);
        EXPECT_EQ(team(0)->goals, 2);
        EXPECT_EQ(team(1)->goals, 2);
    }
}

TEST_F(RestartsTest, SuddenDeathIsDecidedByAPairThatDiffers) {
    GameStatics* s = statics();
    for (const bool secondScores : {false, true}) {
        s->matchPeriod = 5;
        s->matchPhase = 0;
        s->kickOffTeam = 0;
        s->shootoutKicks = 10;
        shootoutKick(true);
        EXPECT_FALSE(shootoutDecided()) << "kick 10 alone";
        shootoutKick(secondScores);
        EXPECT_EQ(shootoutDecided(), !secondScores);
        EXPECT_EQ(s->shootoutKicks, 12);
    }
}

TEST_F(RestartsTest, AFourthPlayerOffAwardsTheMatch3To0) {
    GameStatics* s = statics();
    for (const jint off : {3, 4}) {
        team(0)->goals = 1;
        team(1)->goals = 2;
        s->matchPeriod = 2;
        for (jint i = 0; i < 11; ++i) {
            player(1, i)->outOfPlay = i >= 1 && i <= off ? 1 : 0;
        }
        player(1, 4)->bookings = 2;
        s->foulPlayer = player(1, 4);
        match::setMatchPhase(6, 0, 30000, 0);
        ASSERT_EQ(ticksToLeaveStep0(), 50);
        ticksUntil([] { return statics()->phaseTicks == 16 || statics()->matchPhase == 9; });
        if (off == 3) {
            EXPECT_EQ(s->matchPhase, 6) << "three off: play on";
            EXPECT_EQ(s->matchPeriod, 2);
            continue;
        }
        EXPECT_EQ(s->matchPhase, 9);
        EXPECT_EQ(s->matchPeriod, 6);
        EXPECT_EQ(team(0)->goals, 3);
        EXPECT_EQ(team(1)->goals, 0);
        EXPECT_EQ(player(1, 4)->bookings, 0);
    }
}

TEST_F(RestartsTest, AWatchedFirstTeamsSetPiecesReachPlayWithoutAKey) {
    GameStatics* s = statics();
    for (const RestartCase& c :
         {RestartCase{"free kick", 6, 60000, 20000}, RestartCase{"penalty", 8, 106496, 0},
          RestartCase{"corner", 5, 134400, 85248}, RestartCase{"throw-in", 3, 30000, 87552}}) {
        s->matchPhase = 0;
        match::setMatchPhase(c.phase, 0, c.x, c.y);
        bool aimed = false;
        const jint ticks = ticksUntil([&aimed] {
            aimed = aimed || statics()->phaseStep == 10;
            return statics()->matchPhase == 0;
        });
        EXPECT_GT(ticks, 0) << c.what;
        EXPECT_LT(ticks, 400) << c.what;
        EXPECT_TRUE(aimed) << c.what << ": the first team aims its own restarts";
        EXPECT_EQ(s->lastTouchPlayer->team, team(0)) << c.what << ": the taker played it";
        EXPECT_EQ(s->ballHolder.get(), nullptr);
    }
}

TEST_F(RestartsTest, WhileSkippingNoRestartOfEitherTeamWaitsForAKey) {
    GameStatics* s = statics();
    s->matchDayMode = 1;
    for (const jint phase : {1, 2, 3, 4, 5, 6, 7, 8}) {
        for (const jint team : {0, 1}) {
            s->matchPhase = 0;
            s->playerToReplace = player(team, 6);
            match::setMatchPhase(phase, team, phase == 8 ? 106496 : 20000, 0);
            bool keyStep = false;
            const jint ticks = ticksUntil([&keyStep] {
                keyStep = keyStep || statics()->phaseStep == 6 || statics()->phaseStep == 10;
                return statics()->matchPhase == 0;
            });
            EXPECT_GT(ticks, 0) << "phase " << phase << " team " << team;
            EXPECT_LT(ticks, 400) << "phase " << phase << " team " << team;
            EXPECT_FALSE(keyStep) << "phase " << phase << " team " << team;
            EXPECT_EQ(s->topState, 0) << "no substitution screen while skipping";
        }
    }
}

TEST_F(RestartsTest, AThrowInIsThrownOntoThePitchAndPlayGoesOn) {
    // The throw-in's point lies beyond the touchline (87552 or -87040). A ball thrown from there
    // was out again two ticks into play and went back as the other side's throw-in, for ever.
    GameStatics* s = statics();
    s->matchDayMode = 1;
    s->ballMargin = 0;
    for (const jint y : {87552, -87040}) {
        for (const jint side : {0, 1}) {
            s->matchPhase = 0;
            match::setMatchPhase(3, side, 20000, y);
            const jint ticks = ticksUntil([] { return statics()->matchPhase == 0; });
            EXPECT_GT(ticks, 0) << y << " side " << side;
            EXPECT_LT(ticks, 400) << y << " side " << side;
            EXPECT_LE(ball()->y, 86016) << y << " side " << side;
            EXPECT_GE(ball()->y, -86016) << y << " side " << side;
            for (jint tick = 0; tick < 10; ++tick) {
                ++s->matchTicks;
                match::updateActorMotion(ball());
            }
            EXPECT_EQ(s->matchPhase, 0) << y << " side " << side << ": the thrown ball stays in play";
            EXPECT_EQ(s->goalTicks, 0) << y << " side " << side;
        }
    }
}

TEST_F(RestartsTest, NeitherTheTakerNorAnOpponentTakesTheRestartStraightBack) {
    // The taker stands beside the ball he plays; a long stoppage leaves touchTicks high. Unless
    // the kick counts as a release he collected his own restart on the next tick.
    GameStatics* s = statics();
    s->matchDayMode = 1;
    for (const RestartCase& c :
         {RestartCase{"kick-off", 1, 0, 1536}, RestartCase{"throw-in", 3, 20000, 87552},
          RestartCase{"goal kick", 4, 121856, 10240}, RestartCase{"corner", 5, 134400, 85248}}) {
        s->matchPhase = 0;
        s->touchTicks = 500;
        match::setMatchPhase(c.phase, 1, c.x, c.y);
        const jint ticks = ticksUntil([] { return statics()->matchPhase == 0; });
        EXPECT_GT(ticks, 0) << c.what;
        EXPECT_LT(ticks, 400) << c.what;
        CPlayer* taker = s->restartActor;
        ASSERT_NE(taker, nullptr) << c.what;
        EXPECT_LE(core::approxDistance(taker->x - ball()->x, taker->y - ball()->y), 2048) << c.what;
        // Both on the ball, still at its point on the tick after the kick.
        CPlayer* opponent = player(0, 6);
        CPlayer* mate = player(1, 5);
        ASSERT_NE(mate, taker) << c.what;
        for (CPlayer* p : {taker, opponent, mate}) {
            p->setX(ball()->x);
            p->setY(ball()->y);
            p->distanceToBall = 0;
        }
        EXPECT_FALSE(taker->canCollectBall()) << c.what;
        EXPECT_FALSE(opponent->canCollectBall()) << c.what;
        EXPECT_TRUE(mate->canCollectBall()) << c.what << ": a team-mate may";
    }
}

TEST_F(RestartsTest, TheRestartKickLeavesNobodyMarkedWithTheBall) {
    // A player other than the taker holding the ball when the restart is kicked kept his
    // hasBall: the ball gone, he never again went for a loose ball or a pass meant for him.
    GameStatics* s = statics();
    s->matchDayMode = 1;
    for (const RestartCase& c :
         {RestartCase{"throw-in", 3, 20000, 87552}, RestartCase{"free kick", 6, 60000, 20000},
          RestartCase{"corner", 5, 134400, 85248}}) {
        s->matchPhase = 0;
        match::setMatchPhase(c.phase, 1, c.x, c.y);
        CPlayer* other = nullptr;
        const jint ticks = ticksUntil([&other] {
            GameStatics* st = statics();
            CPlayer* taker = st->restartActor;
            if (other == nullptr && st->matchPhase != 0 && taker != nullptr) {
                other = taker == player(1, 5) ? player(1, 6) : player(1, 5);
                other->takePossession();
            }
            return st->matchPhase == 0;
        });
        EXPECT_GT(ticks, 0) << c.what;
        ASSERT_NE(other, nullptr) << c.what << ": a taker was named before the kick";
        EXPECT_EQ(s->ballHolder.get(), nullptr) << c.what;
        for (const jint side : {0, 1}) {
            for (jint i = 0; i < 11; ++i) {
                EXPECT_EQ(player(side, i)->hasBall, 0) << c.what << ": side " << side << " slot " << i;
            }
        }
    }
}

TEST_F(RestartsTest, AWaitingSubstitutionIsShownOnceAndThePlayGoesOn) {
    GameStatics* s = statics();
    s->pendingSubstitution = 1;
    match::setMatchPhase(3, 1, 20000, 87552);
    const jint ticks = ticksUntil([] { return statics()->matchPhase == 0; });
    EXPECT_GT(ticks, 75);
    EXPECT_LT(ticks, 400);
    EXPECT_EQ(s->pendingSubstitution, -1);
    const auto* figure = static_cast<match::Actor*>((*s->sidelineActors)[1]);
    EXPECT_EQ(figure->y, -93184);
}

TEST_F(RestartsTest, ChangesFromThePauseMenuComeOnAtTheNextStoppage) {
    struct Case {
        const char* what;
        std::vector<std::pair<jint, jint>> swaps;  // line-up rows swapped on the squad screen
        std::vector<std::pair<jint, jint>> comeOn; // bench place -> pitch place of each player brought on
    };
    const Case cases[] = {
        {"no change: the restart has no substitution scene", {}, {}},
        {"the last starter for the first substitute", {{10, 11}}, {{11, 10}}},
        {"two changes at once, the first listed waits at the touchline", {{10, 11}, {3, 12}},
         {{12, 3}, {11, 10}}},
        {"a change undone before the match goes on", {{10, 11}, {10, 11}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        GameStatics* s = statics();
        readyUserSide();
        openSquadScreen();
        for (const auto& [a, b] : c.swaps) {
            ASSERT_TRUE(match::swapLineupPositions(0, a, b, 18));
        }
        const std::vector<jint> lineup = rowValues(s->lineup, 0, 18);
        const auto changes = static_cast<jint>(c.comeOn.size());
        EXPECT_EQ((*s->substitutionsMade)[0], changes);
        EXPECT_EQ(s->pendingSubstitution, changes == 0 ? -1 : 0);
        std::vector<jint> places = placesOfSideZero();

        resumeAtAThrowIn();
        ASSERT_GT(ticksUntil([] { return statics()->phaseStep == 12 || statics()->matchPhase == 0; }), 0);
        if (changes == 0) {
            EXPECT_EQ(s->matchPhase, 0) << "play goes on without the scene";
            EXPECT_EQ(placesOfSideZero(), places);
            EXPECT_EQ((*s->substitutionLimit)[0], 3);
            continue;
        }
        ASSERT_EQ(ticksUntil([] { return statics()->phaseTicks >= 1; }), 1);
        const jint touchlineY = player(0, c.comeOn[0].first)->y;
        EXPECT_TRUE(touchlineY == -57856 || touchlineY == -73216) << "at the touchline: " << touchlineY;
        EXPECT_EQ(placesOfSideZero(), places) << "nobody comes on before the scene ends";
        ASSERT_GT(ticksUntil([] { return statics()->pendingSubstitution == -1; }), 0);
        for (const auto& [bench, pitch] : c.comeOn) {
            std::swap(places[bench], places[pitch]);
            const CPlayer* on = player(0, pitch);
            const CPlayer* off = player(0, bench);
            EXPECT_EQ(on->slot, pitch);
            EXPECT_EQ(on->outOfPlay, 0) << "place " << pitch;
            EXPECT_EQ(on->hasPlayed, 1) << "place " << pitch;
            EXPECT_EQ(off->outOfPlay, 1) << "place " << bench;
            EXPECT_EQ(off->takenOff, 1) << "place " << bench;
        }
        EXPECT_EQ(placesOfSideZero(), places) << "substitutes in the starters' places, starters on the bench";
        EXPECT_EQ((*s->substitutionLimit)[0], 3 - changes);
        EXPECT_EQ(rowValues(s->lineup, 0, 18), lineup) << "the line-up showed the changes already";
        EXPECT_EQ((*s->substitutionsMade)[0], changes);
        EXPECT_GT(ticksUntil([] { return statics()->matchPhase == 0; }), 0) << "then play goes on";
    }
}

// Changes made at earlier stoppages count once against the limit: a side allowed three changes
// makes its third at a later pause, but not a fourth, and a player taken off does not come back.
TEST_F(RestartsTest, ChangesMadeAtEarlierStoppagesCountOnceAgainstTheLimit) {
    GameStatics* s = statics();
    readyUserSide();
    for (const auto& [starter, substitute] : {std::pair{10, 11}, std::pair{9, 12}}) {
        openSquadScreen();
        ASSERT_TRUE(match::swapLineupPositions(0, starter, substitute, 18));
        resumeAtAThrowIn();
        ASSERT_GT(ticksUntil([] { return statics()->matchPhase == 0; }), 0);
        EXPECT_EQ(player(0, starter)->homeIndex, substitute);
    }
    EXPECT_EQ((*s->substitutionLimit)[0], 1);
    openSquadScreen();
    EXPECT_FALSE(match::swapLineupPositions(0, 11, 5, 18)) << "the player taken off stays off";
    EXPECT_TRUE(match::swapLineupPositions(0, 8, 13, 18)) << "the third change";
    EXPECT_FALSE(match::swapLineupPositions(0, 7, 14, 18)) << "no fourth";
    EXPECT_EQ((*s->substitutionsMade)[0], 3);
    EXPECT_EQ(s->pendingSubstitution, 0);
}

TEST_F(RestartsTest, AComputerTeamReplacesItsInjuredPlayerAtTheRestart) {
    GameStatics* s = statics();
    s->playerToReplace = player(1, 6);
    match::setMatchPhase(4, 1, -121856, 10240);
    ticksUntil([] { return statics()->matchPhase == 0; });
    EXPECT_EQ(s->playerToReplace.get(), nullptr);
    EXPECT_TRUE(player(1, 6)->unfit);
}

} // namespace
} // namespace game::testing
