// The match objects: a new player's and team's defaults and arrays, every reference field of
// Actor, CPlayer and CTeam kept alive by the collector through the object alone, the teams and
// actors the start-up loading builds, and what the framework and the widgets read of them through
// their services' defaults.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/core/services/MatchPanelServices.h"
#include "game/core/services/MatchServices.h"
#include "game/core/services/WidgetServices.h"
#include "game/match/CPlayer.h"
#include "game/sprites/loading/StartupLoading.h"
#include "runtime/Collector.h"
#include "runtime/ObjectManager.h"
#include "runtime/System.h"
#include "tests/game/support/GameResourceFixture.h"
#include "tests/runtime/CollectorTestSupport.h"

namespace game::testing {
using namespace game::match;

namespace {

using match::CPlayer;
using match::CTeam;
using runtime::jint;

// Fixture helpers that reach the match model through the game's statics once the loading has built
// it: teams by side, 0 or 1, players by slot in a team, and actors by their index in matchActors.
class MatchObjectsTest : public GameResourceFixture {
protected:
    // Each of the three rounds allocates an unreferenced 4096-byte array before it collects, so
    // the heap holds garbage to reclaim and objects may move. The objects under test then stay
    // alive only through their own fields.
    static void collectWithGarbage() {
        for (int i = 0; i < 3; ++i) {
            runtime::newByteArray(4096);
            runtime::System::gc();
        }
    }
    // The side goes to matchTeam unchecked, and these tests only pass 0 or 1.
    static CTeam* team(const jint side) { return match::matchTeam(side); }
    static CPlayer* player(const jint side, const jint slot) { return match::teamPlayer(team(side), slot); }
    // Casts the entry to Actor with no class check, so it is only valid once createMatchActors has
    // filled matchActors.
    static match::Actor* actor(const jint i) {
        return static_cast<match::Actor*>((*statics()->matchActors)[i]);
    }
};

// Builds the match teams and actors and keeps, hidden from the stack scan, a player of each team,
// a touchline figure and the second team.
[[gnu::noinline]] void buildMatchGraph(std::uintptr_t hidden[4]) {
    // Runs under the caller's stress mode, so every allocation made by the loading collects and
    // compacts while the graph is still half built.
    sprites::createMatchActors();
    GameStatics* s = statics();
    // hide turns each pointer into a value the stack scan does not take as a reference, so these
    // four entries keep nothing alive. Slot 5 of team 0 and slot 17, the last of team 1, are kept.
    hidden[0] = runtime::gctest::hide(match::teamPlayer(match::matchTeam(0), 5));
    hidden[1] = runtime::gctest::hide(match::teamPlayer(match::matchTeam(1), 17));
    // Sideline entry 1 is actor 37 + 1 = 38, the one graphIntact compares against.
    hidden[2] = runtime::gctest::hide((*s->sidelineActors)[1]);
    hidden[3] = runtime::gctest::hide(match::matchTeam(1));
    // Only matchTeams and matchActors keep the graph.
    s->firstTeam = nullptr;
    // Each of these statics also refers into the graph. If any one stayed set, it would keep
    // objects alive after dropMatchGraph and the final check would fail.
    s->secondTeam = nullptr;
    s->ball = nullptr;
    s->sidelineActors = nullptr;
    s->sortedActors = nullptr;
    // The single-actor statics are cleared for the same reason.
    for (auto* held : {&s->flagActor, &s->netActorA, &s->netActorB, &s->bannerActor, &s->boardActor,
                       &s->benchActorA, &s->benchActorB, &s->arrowActorH, &s->arrowActorV}) {
        *held = nullptr;
    }
}

// Whether the kept objects are still the graph's: the players' teams and places.
[[gnu::noinline]] bool graphIntact(const std::uintptr_t hidden[4]) {
    // The comparisons below hold only while matchTeams and matchActors still reach the very
    // objects that were hidden.
    auto* away = static_cast<CTeam*>(runtime::gctest::reveal(hidden[3]));
    auto* last = static_cast<CPlayer*>(runtime::gctest::reveal(hidden[1]));
    return last->team == away && away == match::matchTeam(1) && last->opponents == match::matchTeam(0) &&
           match::teamPlayer(match::matchTeam(0), 5) == runtime::gctest::reveal(hidden[0]) &&
           (*statics()->matchActors)[38] == runtime::gctest::reveal(hidden[2]);
}

// Clears the last two roots. Like the helpers above, it is out of line so the pointers it handles
// stay out of the test's own frame.
[[gnu::noinline]] void dropMatchGraph() {
    statics()->matchTeams = nullptr;
    statics()->matchActors = nullptr;
}

// A new player starts with placement hidden and animLoops 1, unlike the plain actor below, whose
// placement and animLoops are both 0.
TEST_F(MatchObjectsTest, NewPlayerIsHiddenLoopingWithItsDefaultsAndArrays) {
    CPlayer* player = runtime::newObject<CPlayer>();
    EXPECT_EQ(player->classId, runtime::kCPlayer);
    EXPECT_EQ(player->placement, CPlayer::kPlacementHidden);
    EXPECT_EQ(player->animLoops, 1);
    EXPECT_EQ(player->direction, 0);
    EXPECT_EQ(player->team, nullptr);
    // Seven instruction settings start at 1; instruction3 is the one left at 0.
    const jint ones[] = {player->runStyle,          player->styleSetting,     player->shiftInstruction,
                         player->advanceSetting,    player->shootInstruction, player->throughBallInstruction,
                         player->dribbleInstruction};
    for (const jint value : ones) {
        EXPECT_EQ(value, 1);
    }
    EXPECT_EQ(player->instruction3, 0);
    // These four fields start at -1 rather than 0.
    EXPECT_EQ(player->assignment, -1);
    EXPECT_EQ(player->followUpDirection, -1);
    EXPECT_EQ(player->lastFollowMode, -1);
    EXPECT_EQ(player->cellLogicInt, -1);
    EXPECT_EQ(player->stepTable->length, CPlayer::kStepTableLength);
    EXPECT_EQ(player->pairA->length, CPlayer::kPairLength);
    EXPECT_EQ(player->pairB->length, CPlayer::kPairLength);
    EXPECT_EQ(player->trail->length, CPlayer::kTrailLength);
    // The two pairs are separate arrays, so a write to one cannot appear in the other.
    EXPECT_NE(player->pairA, player->pairB);
}

TEST_F(MatchObjectsTest, PlainActorHasOnlyItsOwnDefaults) {
    match::Actor* actor = runtime::newObject<match::Actor>();
    EXPECT_EQ(actor->classId, runtime::kActor);
    EXPECT_EQ(actor->placement, 0);
    EXPECT_EQ(actor->animLoops, 0);
    const jint box[] = {-5, -40, 6, 2};
    actor->setBox(box);
    EXPECT_EQ(actor->boxLeft, -5);
    EXPECT_EQ(actor->boxTop, -40);
    EXPECT_EQ(actor->boxRight, 6);
    EXPECT_EQ(actor->boxBottom, 2);
    // A null box sets every edge to 0. The old box would have summed to -5 - 40 + 6 + 2 = -37.
    actor->setBox(nullptr);
    EXPECT_EQ(actor->boxLeft + actor->boxTop + actor->boxRight + actor->boxBottom, 0);
}

// Every write of what places an actor on the screen marks it in the view's moved mask, by its
// slot modulo 64.
TEST_F(MatchObjectsTest, EveryWriteOfAnActorsPlaceMarksItMoved) {
    match::Actor* actor = runtime::newObject<match::Actor>();
    const jint box[] = {-5, -40, 6, 2};
    struct Case {
        const char* what;
        jint index;
        void (*write)(match::Actor*, const jint*);
    };
    const Case cases[] = {
        {"x", 3, [](match::Actor* a, const jint*) { a->setX(7); }},
        {"y", 9, [](match::Actor* a, const jint*) { a->setY(-7); }},
        {"height", 40, [](match::Actor* a, const jint*) { a->setZ(900); }},
        {"all three", 63, [](match::Actor* a, const jint*) { a->setPlace(1, 2, 3); }},
        {"the placement", 0, [](match::Actor* a, const jint*) { a->setPlacement(3); }},
        {"the box", 12, [](match::Actor* a, const jint* b) { a->setBox(b); }},
        {"a slot past the mask's", 70, [](match::Actor* a, const jint*) { a->setX(8); }},
    };
    // Each case clears the static mask first, so only the bit from its own write is seen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        actor->actorIndex = c.index;
        match::Actor::movedActors = 0;
        c.write(actor, box);
        // Slot 70 gives 70 % 64 = 6, so bit 6; slot 63 sets the top bit and slot 0 the lowest.
        EXPECT_EQ(match::Actor::movedActors, std::uint64_t{1} << (c.index % 64));
    }
    // The writes run in table order: setZ(900) comes before setPlace(1, 2, 3), and setX(8) comes
    // last. That leaves x 8, y 2 and z 3.
    EXPECT_EQ(actor->x + actor->y + actor->z, 8 + 2 + 3);
    EXPECT_EQ(actor->placement, 3);
    // The box write used the same box, so the top stays -40.
    EXPECT_EQ(actor->boxTop, -40);
}

// A motion component written non-zero, a height written below the ground, and a run's motion
// whatever it is mark the actor in the motion pass's mask, by its slot modulo 64; a standing
// write on or above the ground does not.
TEST_F(MatchObjectsTest, AWriteThatMaySetAnActorMovingMarksIt) {
    match::Actor* actor = runtime::newObject<match::Actor>();
    struct Case {
        const char* what;
        jint index;
        void (*write)(match::Actor*);
        bool marks;
    };
    const Case cases[] = {
        {"motion along x", 5, [](match::Actor* a) { a->setVx(-3); }, true},
        {"motion along y", 63, [](match::Actor* a) { a->setVy(1); }, true},
        {"a climb", 0, [](match::Actor* a) { a->setVz(40); }, true},
        {"no motion along x", 5, [](match::Actor* a) { a->setVx(0); }, false},
        {"no climb", 7, [](match::Actor* a) { a->setVz(0); }, false},
        {"a height below the ground", 20, [](match::Actor* a) { a->setZ(-1); }, true},
        {"a height on the ground", 20, [](match::Actor* a) { a->setZ(0); }, false},
        {"a place below the ground", 31, [](match::Actor* a) { a->setPlace(4, 5, -6); }, true},
        {"a place above it", 31, [](match::Actor* a) { a->setPlace(4, 5, 6); }, false},
        {"a run brought to a halt", 12, [](match::Actor* a) { a->setRunMotion(0, 0); }, true},
        {"a slot past the mask's", 70, [](match::Actor* a) { a->setVy(9); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        actor->actorIndex = c.index;
        // The motion pass's mask is separate from the moved mask and is cleared per case in the
        // same way.
        match::Actor::movingActors = 0;
        c.write(actor);
        // A case that must not mark expects the mask to stay 0.
        EXPECT_EQ(match::Actor::movingActors, c.marks ? std::uint64_t{1} << (c.index % 64) : 0);
    }
    // vx ends at 0 after setVx(0), vy at 9 from the last case, and vz at 0 after setVz(0).
    EXPECT_EQ(actor->vx + actor->vy + actor->vz, 0 + 9 + 0);
}

TEST_F(MatchObjectsTest, NewTeamHasItsDefaultsArraysAndDecisionWeights) {
    CTeam* team = runtime::newObject<CTeam>();
    EXPECT_EQ(team->classId, runtime::kCTeam);
    struct Default {
        const char* name;
        jint value, expected;
    };
    // The values are read when the table is built. Each one carries its name, so a failure names
    // the field.
    const Default defaults[] = {
        {"possession", team->possession, -1},
        {"runStepBudget", team->runStepBudget, -1},
        {"tactic4", team->tactic4, 1},
        {"tactic1", team->tactic1, 1},
        {"tactic7", team->tactic7, 1},
        {"markEndB", team->markEndB, 1},
        {"dribbleCounter", team->dribbleCounter, 5},
        {"mentalityInUse", team->mentalityInUse, 2},
        {"mentality", team->mentality, 2},
        {"defensiveSetting", team->defensiveSetting, 5},
        {"attackingSetting", team->attackingSetting, 5},
        {"teamIntH", team->teamIntH, 110},
        {"goals", team->goals, 0},
        {"roleSlotA", team->roleSlotA, 0},
    };
    for (const Default& d : defaults) {
        EXPECT_EQ(d.value, d.expected) << d.name;
    }
    // Asserted, so the loop below never reads through a null array.
    ASSERT_NE(team->players, nullptr);
    EXPECT_EQ(team->players->length, CTeam::kPlayers);
    for (jint i = 0; i < CTeam::kPlayers; ++i) {
        EXPECT_EQ((*team->players)[i], nullptr) << "the loading puts the players in, " << i;
    }
    EXPECT_EQ(team->table19->length, 19);
    EXPECT_EQ(team->zoneGrid->length, 693);
    EXPECT_EQ(team->zoneBoxes->length, 44);
    EXPECT_EQ(team->newOrders->length, 11);
    EXPECT_EQ(team->intPerPlayer->length, 11);
    EXPECT_EQ(team->flagPerPlayer->length, 11);
    EXPECT_EQ(team->table20->length, 20);
    // Three flag arrays of 8 entries each.
    EXPECT_EQ(team->flags8a->length + team->flags8b->length + team->flags8c->length, 24);
    EXPECT_EQ(team->table8->length, 8);
    EXPECT_EQ(team->commandQueues->length, 176);
    EXPECT_EQ(team->queueLengths->length, 11);
    // The row count is asserted before weight reads rows 0 to 6.
    ASSERT_EQ(team->decisionWeights->length, 7);
    // decisionWeights holds its rows as objects, and weight casts each row to IntArray unchecked.
    // Reading column 7 of row 4 needs rows of at least 8 entries.
    auto weight = [&](jint row, jint column) {
        return (*static_cast<runtime::IntArray*>((*team->decisionWeights)[row]))[column];
    };
    EXPECT_EQ(weight(0, 6), 600);
    EXPECT_EQ(weight(2, 3), 600);
    EXPECT_EQ(weight(4, 7), 230);
    EXPECT_EQ(weight(6, 0), 10);
}

TEST_F(MatchObjectsTest, EveryReferenceFieldSurvivesCollectionThroughItsObject) {
    CTeam* team = runtime::newObject<CTeam>();
    team->opponent = runtime::newObject<CTeam>();
    // This array replaces the one the constructor made, so it is reachable only through this
    // field.
    team->players = runtime::newObjectArray(CTeam::kPlayers, runtime::kCPlayer);
    CPlayer* keeper = runtime::newObject<CPlayer>();
    (*team->players)[0] = keeper;
    team->goalkeeper = keeper;
    team->keyPlayer = runtime::newObject<CPlayer>();
    // The keeper and its team now refer to each other, a cycle the collector must trace both ways.
    keeper->team = team;
    keeper->opponents = team->opponent;
    (*keeper->trail)[31] = 7;
    (*keeper->stepTable)[5] = 9;
    (*keeper->pairB)[1] = 4;
    (*team->commandQueues)[175] = 3;
    (*team->zoneGrid)[692] = 2;
    (*team->flags8c)[7] = 1;
    // The key player is reached only through the team's field, not through players.
    team->keyPlayer->slot = 12;
    team->opponent->teamIndex = 1;
    // With the local cleared, the keeper is reachable only through team->players[0] and
    // team->goalkeeper.
    keeper = nullptr;
    collectWithGarbage();
    // Read again after collection, since objects may have moved. Both fields must still reach the
    // same object.
    CPlayer* kept = static_cast<CPlayer*>((*team->players)[0]);
    // Asserted, because the lines below dereference kept.
    ASSERT_EQ(kept, team->goalkeeper);
    EXPECT_EQ(kept->team, team);
    EXPECT_EQ(kept->opponents->teamIndex, 1);
    EXPECT_EQ((*kept->trail)[31], 7);
    EXPECT_EQ((*kept->stepTable)[5], 9);
    EXPECT_EQ((*kept->pairB)[1], 4);
    // The last index of each array (175, 692, 7) was written, so a shortened array would lose it.
    EXPECT_EQ((*team->commandQueues)[175], 3);
    EXPECT_EQ((*team->zoneGrid)[692], 2);
    EXPECT_EQ((*team->flags8c)[7], 1);
    EXPECT_EQ(team->keyPlayer->slot, 12);
    EXPECT_EQ(team->queueLengths->length, 11);
}

TEST_F(MatchObjectsTest, TheLoadingPutsEighteenPlayersIntoEachTeamAndMakesTheFiguresPlayers) {
    sprites::createMatchActors();
    GameStatics* s = statics();
    // Actor 0 is the ball and 1 and 2 are the keepers. Outfield players fill 3 to 36, and the
    // sideline figures are 37 and 38.
    EXPECT_EQ(s->matchActorCount, 48);
    for (jint i = 0; i < 48; ++i) {
        ASSERT_NE(actor(i), nullptr) << i;
        EXPECT_EQ(actor(i)->actorIndex, i);
    }
    for (jint side = 0; side < 2; ++side) {
        CTeam* t = team(side);
        EXPECT_EQ(t->teamIndex, side);
        EXPECT_EQ(t->opponent, team(1 - side));
        EXPECT_EQ(t->goalkeeper, player(side, 0));
        // Side 0's keeper is actor 1 and side 1's is actor 2.
        EXPECT_EQ(player(side, 0), actor(1 + side)) << "the keepers come right after the ball";
        EXPECT_EQ(player(side, 0)->kind, 1);
        EXPECT_EQ(player(side, 0)->task, 14);
        for (jint slot = 0; slot < 18; ++slot) {
            CPlayer* p = player(side, slot);
            ASSERT_NE(p, nullptr) << side << " " << slot;
            EXPECT_EQ(p->team, t);
            EXPECT_EQ(p->opponents, team(1 - side));
            EXPECT_EQ(p->slot, slot);
            EXPECT_EQ(p->placement, 0);
            if (slot > 0) {
                // Side 0, slot 17 gives 3 + 0 + 16 = 19, and side 1, slot 1 gives 3 + 17 + 0 = 20.
                // Team 0 fills 3 to 19 and team 1 fills 20 to 36.
                EXPECT_EQ(p, actor(3 + side * 17 + slot - 1)) << "outfield players in creation order";
                EXPECT_EQ(p->kind, 0);
            }
        }
    }
    for (jint side = 0; side < 2; ++side) {
        // The sideline figures are CPlayer objects with no team.
        auto* figure = static_cast<match::Actor*>((*s->sidelineActors)[side]);
        EXPECT_EQ(figure->classId, runtime::kCPlayer);
        EXPECT_EQ(static_cast<CPlayer*>(figure)->team, nullptr) << "no team slot";
        EXPECT_EQ(figure->anim, 83);
        EXPECT_EQ(figure, actor(37 + side));
    }
}

// The nets and the corner flags stand at the centre spot and hang at the goals and the corners:
// they count as on screen where their pictures are, and off screen at the centre spot.
TEST_F(MatchObjectsTest, TheNetsAndTheCornerFlagsAreOnScreenWhereTheyHang) {
    sprites::createMatchActors();
    GameStatics* s = statics();
    struct Case {
        const char* where;
        match::Actor* actor;
        jint cameraX; // window corner on the pitch image
        jint cameraY;
        bool visible;
    };
    // The centre spot lies at (1392, 879) of the pitch image, the goals at (2184, 615) and (600, 1143).
    const Case cases[] = {
        {"+x net at its goal", s->netActorA, 2184 - 240, 615 - 400, true},
        {"+x net at the centre", s->netActorA, 1392 - 240, 879 - 400, false},
        {"-x net at its goal", s->netActorB, 600 - 240, 1143 - 400, true},
        {"-x net at the centre", s->netActorB, 1392 - 240, 879 - 400, false},
        {"flags at a corner", s->flagActor, 2735 - 240, 797 - 400, true},
        {"flags at the other corner", s->flagActor, 49, 961 - 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_NE(c.actor, nullptr);
        // Both stand at the centre spot, so the visibility seen below depends on where their
        // pictures hang.
        EXPECT_EQ(c.actor->x, 0);
        EXPECT_EQ(c.actor->y, 0);
        // The camera's window corner sits 240 left of and 400 above the named point. For the -x
        // net at its goal that is (600 - 240, 1143 - 400) = (360, 743). The other-corner case
        // gives its cameraX, 49, directly.
        c.actor->updateScreenPosition(c.cameraX, c.cameraY);
        EXPECT_EQ(c.actor->visible != 0, c.visible);
    }
}

TEST_F(MatchObjectsTest, CreateActorKeepsAnActorItCannotStore) {
    // Only places 0 and 1 exist.
    statics()->matchActors = runtime::newObjectArray(2, runtime::kActor);
    const jint box[] = {-4, -30, 4, 0};
    // The second argument is the place in matchActors and the fifth is the placement, as the
    // outside case below shows.
    match::Actor* stored = sprites::createActor(1, 1, 1, 7, 0, box);
    EXPECT_EQ((*statics()->matchActors)[1], stored);
    EXPECT_EQ(stored->boxTop, -30);
    EXPECT_EQ(stored->anim, 7);
    // Cleared here, so the count at the end covers only the three calls that cannot store.
    clearLog();
    match::Actor* outside = sprites::createActor(0, 2, 4, 3, 2, nullptr);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->actorIndex, 2);
    EXPECT_EQ(outside->placement, 2);
    EXPECT_TRUE(logged("createActor: no place 2 in matchActors; the actor is not stored"));
    // Place -1 is also outside; the actor is still returned and a line is logged.
    EXPECT_NE(sprites::createActor(0, -1, 4, 3, 2, nullptr), nullptr);
    statics()->matchActors = nullptr;
    // With no array at all, even place 0 cannot be stored; this logs the third line.
    EXPECT_NE(sprites::createActor(0, 0, 2, 0, 0, nullptr), nullptr);
    EXPECT_EQ(logLines().size(), 3u);
}

TEST_F(MatchObjectsTest, TheGraphHeldOnlyByTheMatchTeamsAndActorsLivesExactlyAsLongAsThey) {
    // The graph is built while the collector collects and compacts at every allocation; the
    // objects' lives are then checked with collections of its own.
    const bool stress = runtime::gcStress();
    // The earlier setting is saved and restored at the end, so later tests run as they were set
    // up.
    runtime::setGcStress(true);
    runtime::ObjectManager* manager = application.getObjectManager();
    // Zeroed, so an entry never holds a stray value.
    std::uintptr_t hidden[4] = {};
    buildMatchGraph(hidden);
    // Stress is off before the checks, so the only collections are the explicit gc(0) calls.
    runtime::setGcStress(false);
    // Clears stack left by buildMatchGraph, whose locals held real pointers, so stale copies there
    // do not count as references.
    runtime::clearDeadStack();
    manager->gc(0);
    // Two collections, so the graph must survive more than one.
    manager->gc(0);
    for (const std::uintptr_t object : hidden) {
        // isListed looks for the hidden value among the manager's objects, so each of the four
        // must still be there.
        EXPECT_TRUE(runtime::gctest::isListed(manager, object));
    }
    EXPECT_TRUE(graphIntact(hidden));
    dropMatchGraph();
    runtime::clearDeadStack();
    // One collection must now free all four, since nothing else holds them.
    manager->gc(0);
    for (const std::uintptr_t object : hidden) {
        EXPECT_FALSE(runtime::gctest::isListed(manager, object));
    }
    // Restores the setting saved at the start.
    runtime::setGcStress(stress);
}

TEST_F(MatchObjectsTest, TheFormationBoardThePanelAndTheFrameReadTheModelThroughTheirDefaults) {
    sprites::createMatchActors();
    GameStatics* s = statics();
    core::WidgetServices& board = core::widgetServices();
    CPlayer* p = player(1, 7);
    p->formationSlot = 12;
    p->homeCellX = 2;
    p->homeCellY = -3;
    p->fatigue = 64;
    p->bookings = 2;
    player(1, 4)->formationSlot = 2; // row 0 has a centre player: its columns keep 4-cell steps
    // Team 1 reports 11 players on the board.
    EXPECT_EQ(board.formationPlayerCount(1), 11);
    EXPECT_EQ(board.formationSlot(1, 7), 12);
    // Both start at 9, so the check shows the call overwrote them.
    jint fx = 9;
    jint fy = 9;
    // Returns the home cell set above, (2, -3).
    board.formationPoint(1, 7, fx, fy);
    EXPECT_EQ(fx, 2);
    EXPECT_EQ(fy, -3);
    board.slotToFormationPoint(1, 1, fx, fy);
    EXPECT_EQ(fx, -10);
    EXPECT_EQ(fy, -4);
    board.slotToFormationPoint(1, 6, fx, fy);
    EXPECT_EQ(fy, -3) << "row 1 has no centre player";
    // matchCondition reports fatigue only while matchLiveFlag is set; otherwise it gives -1.
    s->matchLiveFlag = 0;
    EXPECT_EQ(board.matchCondition(1, 7), -1) << "outside a live match";
    s->matchLiveFlag = 1;
    EXPECT_EQ(board.matchCondition(1, 7), 64);
    // matchStatus gives the bookings, here 2.
    EXPECT_EQ(board.matchStatus(1, 7), 2);
    // A missing team or player gives the neutral answers.
    EXPECT_EQ(board.formationPlayerCount(2), 0);
    EXPECT_EQ(board.formationSlot(1, 18), -1);
    // The out-parameters come back zeroed, so their sum is 0.
    board.formationPoint(2, 0, fx, fy);
    EXPECT_EQ(fx + fy, 0);
    board.slotToFormationPoint(-1, 12, fx, fy);
    EXPECT_EQ(fx + fy, 0);
    EXPECT_EQ(board.matchCondition(0, 30), -1);
    EXPECT_EQ(board.matchStatus(0, 30), 0);
    // The preferred-position markers' squad entry: the line-up's, plus 30 for team 1.
    s->lineup = nullptr;
    EXPECT_EQ(board.squadEntryIndex(1, 7), -1) << "no line-up";
    // Two rows of 30 bytes; entry 7 holds 20 for team 0 and 21 for team 1.
    s->lineup = runtime::newObjectArray(2);
    for (jint t = 0; t < 2; ++t) {
        runtime::ByteArray* row = runtime::newByteArray(30);
        (*s->lineup)[t] = row;
        (*row)[7] = static_cast<runtime::jbyte>(20 + t);
    }
    // Team 1 adds 30: 21 + 30 = 51. Team 0 adds nothing, giving 20.
    EXPECT_EQ(board.squadEntryIndex(1, 7), 51);
    EXPECT_EQ(board.squadEntryIndex(0, 7), 20);
    EXPECT_EQ(board.squadEntryIndex(2, 7), -1) << "no team";
    EXPECT_EQ(board.squadEntryIndex(1, 18), -1) << "no player";
    // The default event operation reaches the player.
    core::matchServices().applyEvent(player(1, 7), -3);
    EXPECT_EQ(player(1, 7)->formLevel, 7);
    EXPECT_EQ(player(1, 7)->eventState, 7);
    // With team 0's players array gone, both lookups give their neutral answers.
    team(0)->players = nullptr;
    EXPECT_EQ(board.formationPlayerCount(0), 0);
    EXPECT_EQ(board.squadEntryIndex(0, 7), -1) << "no player array";

    team(1)->goals = 3;
    // A null team reads as 0 goals.
    EXPECT_EQ(core::matchPanelServices().teamGoals(team(1)), 3);
    EXPECT_EQ(core::matchPanelServices().teamGoals(nullptr), 0);
    // The frame's state test on actor 0, the ball: its placement.
    s->ball->placement = 3;
    EXPECT_EQ(core::matchServices().actorState(s->ball), 3);
    EXPECT_EQ(core::matchServices().actorState(player(1, 3)), 0);
    // matchTeams is an object array, not an actor, so the answer is 0.
    EXPECT_EQ(core::matchServices().actorState(s->matchTeams), 0) << "not an actor";
}

} // namespace
} // namespace game::testing
