// The team model on two teams of 18 players: formation points, the zone grid and the player
// zones, the per-tick reset, command queues, shoot-out takers, kick-off columns, the search for a
// free player, the boost, and the tactic table's rows and position groups.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/framework/ClassInitialisers.h"
#include "game/match/model/TacticTable.h"
#include "game/match/model/TacticTableFormat.h"
#include "runtime/Log.h"
#include "tests/game/support/MatchSideFixture.h"
#include "tools/SampleMatchData.h"

namespace game::testing {
namespace {

// Fixture on two sides of 18 players, with helpers that read the flat zone grid and command queue
// arrays by hand so that each test can check cells and entries directly.
class TeamModelTest : public MatchSideFixture {
protected:
    // The base fixture runs first. Team 0 gets sideFlag 1, and each team is bound by its own
    // index, which sets the teamIndex, opponent, keeper and per-player links checked in the first
    // test.
    void SetUp() override {
        MatchSideFixture::SetUp();
        team(0)->sideFlag = 1;
        team(0)->assignPlayers(0);
        team(1)->assignPlayers(1);
    }
    // The grid is flat, with 21 cells per x column and (0, 0) at 346. For example, (-16, -10)
    // gives -336 - 10 + 346 = 0 and (16, 10) gives 336 + 10 + 346 = 692, the two indices the
    // clipping test reads directly.
    static jbyte gridAt(const CTeam* t, const jint cx, const jint cy) {
        return (*t->zoneGrid)[cx * 21 + cy + 346];
    }
    // Counts every nonzero byte in the whole array, whatever the value and wherever it lies, so a
    // stray write outside the expected square also shows up in the total.
    static jint markedCells(const CTeam* t) {
        jint n = 0;
        for (jint k = 0; k < t->zoneGrid->length; ++k) {
            n += (*t->zoneGrid)[k] != 0 ? 1 : 0;
        }
        return n;
    }
    // Copies the sample bytes into a fresh runtime array of the same length, narrowing each one to
    // jbyte, in the form setTacticTable accepts.
    static runtime::ByteArray* bytesOf(const tools::Bytes& bytes) {
        runtime::ByteArray* array = runtime::newByteArray(static_cast<jint>(bytes.size()));
        for (jint i = 0; i < array->length; ++i) {
            (*array)[i] = static_cast<jbyte>(bytes[static_cast<std::size_t>(i)]);
        }
        return array;
    }
    // The queues are one int array of 16 ints per player, four ints per entry. Player 2's block
    // runs 32..47, player 10's 160..175, 176 in all.
    static jint queueInt(const CTeam* t, const jint k) { return (*t->commandQueues)[k]; }
};

// The keeper slot gets task 14 and outfield slot 1 gets task 0. Every player of team 1, bench
// included, points at its own team, the other team and its index as slot.
TEST_F(TeamModelTest, AssignPlayersBindsTheSquadToItsSide) {
    CTeam* home = team(0);
    EXPECT_EQ(home->teamIndex, 0);
    EXPECT_EQ(home->opponent, team(1));
    EXPECT_EQ(team(1)->opponent, home);
    EXPECT_EQ(home->goalkeeper, player(0, 0));
    EXPECT_EQ(player(0, 0)->task, 14);
    EXPECT_EQ(player(0, 1)->task, 0);
    for (jint i = 0; i < 18; ++i) {
        EXPECT_EQ(player(1, i)->team, team(1)) << i;
        EXPECT_EQ(player(1, i)->opponents, home) << i;
        EXPECT_EQ(player(1, i)->slot, i);
    }
}

// The expected points fit slot / 5 as the row, with x = -10 + 6 x row, and slot % 5 as the column.
// A row with a centre player uses y -8, -4, 0, 4, 8; a row without one (rows 1 and 4) uses -8, -3,
// 0, 3, 8.
TEST_F(TeamModelTest, FormationSlotsGiveTheirCellPoints) {
    CTeam* t = team(0);
    // Players 1..10 in slots 1, 2, 3, 6, 8, 12, 16, 18, 20, 24: only rows 0 and 2 have a player
    // in the centre column (slots 2 and 12).
    const jint slots[] = {1, 2, 3, 6, 8, 12, 16, 18, 20, 24};
    for (jint i = 0; i < 10; ++i) {
        player(0, i + 1)->formationSlot = slots[i];
    }
    // Slot -1 keeps the keeper out of the row scan, so only the ten outfield slots decide which
    // rows have a centre.
    player(0, 0)->formationSlot = -1;
    // One flag per row of five slots; the row is true when some player's slot is that row's
    // centre.
    runtime::BoolArray* rows = t->getRowsWithCentre();
    ASSERT_EQ(rows->length, 5);
    EXPECT_EQ(std::vector<int>({(*rows)[0], (*rows)[1], (*rows)[2], (*rows)[3], (*rows)[4]}),
              std::vector<int>({1, 0, 1, 0, 0}));
    runtime::IntArray* point = runtime::newIntArray(2);
    struct Case {
        jint slot, x, y;
    };
    const Case cases[] = {
        {12, 2, 0},  {5, -4, -8},  {8, -4, 3},   {6, -4, -3}, {9, -4, 8},  // row 1 spreads out
        {7, -4, 0},  {0, -10, -8}, {1, -10, -4}, {3, -10, 4}, {11, 2, -4}, // rows 0 and 2 keep 4-cell steps
        {24, 14, 8}, {20, 14, -8}, {21, 14, -3},
    };
    for (const Case& c : cases) {
        t->slotToFormationPoint(point, c.slot, rows);
        EXPECT_EQ((*point)[0], c.x) << c.slot;
        EXPECT_EQ((*point)[1], c.y) << c.slot;
    }
    (*point)[0] = 99;
    t->slotToFormationPoint(point, 25, rows);
    t->slotToFormationPoint(point, -1, rows);
    EXPECT_EQ((*point)[0], 99) << "no point for a slot off the grid";
}

TEST_F(TeamModelTest, ZoneGridSquaresAreClippedToThePitch) {
    CTeam* t = team(0);
    // Radius 0 at the far corners marks exactly one cell each, at the first and last grid indices.
    t->markZoneGrid(-16, -10, 0, 5);
    EXPECT_EQ((*t->zoneGrid)[0], 5);
    t->markZoneGrid(16, 10, 0, 6);
    EXPECT_EQ((*t->zoneGrid)[692], 6);
    EXPECT_EQ(markedCells(t), 2);
    // With a null opponent, resetTick only clears the grid; no cells are marked for opposing
    // players.
    t->resetTick(nullptr);
    EXPECT_EQ(markedCells(t), 0);
    // Radius 2 around (15, 9) would cover x 13..17 and y 7..11. Clipping at 16 and 10 leaves 4 x 4
    // = 16 cells.
    t->markZoneGrid(15, 9, 2, 2);
    EXPECT_EQ(markedCells(t), 16) << "x 13..16 by y 7..10";
    for (jint x = 13; x <= 16; ++x) {
        for (jint y = 7; y <= 10; ++y) {
            EXPECT_EQ(gridAt(t, x, y), 2) << x << ", " << y;
        }
    }
    // Radius 3 around x 40 covers x 37..43, all beyond 16, so the count stays at the earlier 16.
    t->markZoneGrid(40, 0, 3, 1);
    EXPECT_EQ(markedCells(t), 16) << "a square wholly off the pitch marks nothing";
}

TEST_F(TeamModelTest, ZoneGridSquaresOfEverySizeMarkTheirCellsAndNoOthers) {
    CTeam* t = team(0);
    struct Case {
        jint cx, cy;
    };
    // The centre, and squares cut by the pitch's ends and sides (columns of 1 to 19 cells).
    for (const Case c : {Case{0, 0}, Case{15, -9}, Case{-14, 8}, Case{3, 10}}) {
        // The grid is reset before each radius so that each count reflects one square only. The
        // loops compare every pitch cell against the Chebyshev distance, max(|dx|, |dy|) <= r.
        for (jint r = 0; r <= 9; ++r) {
            t->resetTick(nullptr);
            t->markZoneGrid(c.cx, c.cy, r, 7);
            jint inside = 0;
            for (jint x = -CTeam::kCellMaxX; x <= CTeam::kCellMaxX; ++x) {
                for (jint y = -CTeam::kCellMaxY; y <= CTeam::kCellMaxY; ++y) {
                    const bool in = std::abs(x - c.cx) <= r && std::abs(y - c.cy) <= r;
                    inside += in ? 1 : 0;
                    ASSERT_EQ(gridAt(t, x, y), in ? 7 : 0) << c.cx << ", " << c.cy << " r " << r << ": " << x << ", " << y;
                }
            }
            EXPECT_EQ(markedCells(t), inside);
        }
    }
}

// zoneBoxes holds four bytes per player from index player x 4. With home (2, -1) and reaches 2, 3,
// 1, 4, the box spans x 0..5 and y -2..3.
TEST_F(TeamModelTest, PlayerZonesHomeCellsAndTheOffsideLimit) {
    CTeam* t = team(0);
    CPlayer* p = player(0, 3);
    p->homeCellX = 2;
    p->homeCellY = -1;
    p->shiftInstruction = 1;
    // Reach behind 2, ahead 3, to -y 1, to +y 4.
    for (jint k = 0; k < 4; ++k) {
        (*t->zoneBoxes)[3 * 4 + k] = static_cast<jbyte>(std::vector<int>{2, 3, 1, 4}[k]);
    }
    t->offsideLineCell = 3;
    struct Case {
        jint possession, cx, cy;
        bool inZone;
    };
    // Without the ball the box alone decides. With possession, the forward limit becomes
    // offsideLineCell + 1 = 4, so (5, 0) fails even though the box reaches x 5.
    const Case cases[] = {
        {-1, 0, -2, true},  {-1, -1, -1, false}, {-1, 5, 3, true}, {-1, 6, 0, false},
        {-1, 2, -3, false}, {-1, 2, 4, false},   {1, 4, 0, true},  {1, 5, 0, false}, // ahead of the line + 1
    };
    for (const Case& c : cases) {
        t->possession = c.possession;
        EXPECT_EQ(t->isPointInPlayerZone(3, c.cx, c.cy), c.inZone)
            << c.possession << ": " << c.cx << ", " << c.cy;
    }
    // Index 11 lies past the boxes of players 0..10 and yields false without reading beyond them.
    EXPECT_FALSE(t->isPointInPlayerZone(11, 0, 0)) << "players 0..10 have boxes";
    // Near-cell test: three cells round the home cell shifted by s - 1 (s = 3 takes tactic1).
    EXPECT_TRUE(t->isPlayerNearCell(3, 5, 2));
    EXPECT_FALSE(t->isPlayerNearCell(3, 6, 2));
    p->shiftInstruction = 3;
    t->tactic1 = 2;
    EXPECT_TRUE(t->isPlayerNearCell(3, 6, 3));
    EXPECT_FALSE(t->isPlayerNearCell(3, -2, 0));
}

// The marked counts are (2r + 1)² for the claim radius: 9 for radius 1, 25 for radius 2, 1 for
// radius 0. Each case resets the grid first, so the count covers one call.
TEST_F(TeamModelTest, ZoneTargetsScaleAtADefendedCornerAndClaimByRadius) {
    CTeam* t = team(0);
    GameStatics* s = statics();
    CPlayer* attacker = player(0, 9);
    attacker->role = 3;
    CPlayer* defender = player(0, 2);
    defender->role = 1;
    struct Case {
        jint phase, step, possession;
        CPlayer* p;
        jint cx, cy, targetX, targetY, marked;
    };
    const Case cases[] = {
        {5, 1, -1, attacker, 12, 8, 5, 6, 9},    // ((12 + 16) x 3 >> 2) - 16, 8 x 3 >> 2; radius 1
        {5, 1, -1, defender, 12, -7, 12, -6, 9}, // only y scales; -21 >> 2 is -6
        {5, 1, 1, attacker, 12, 8, 12, 8, 25},   // with the ball: no scaling, radius 2
        {0, 0, -1, attacker, 0, 0, 0, 0, 9},     // open play: radius 1
        {3, 0, 1, attacker, 0, 0, 0, 0, 1},      // a restart's first step: radius 0
    };
    for (const Case& c : cases) {
        s->matchPhase = c.phase;
        s->phaseStep = c.step;
        t->possession = c.possession;
        // No opponent is passed, so the grid is empty before the target is claimed.
        t->resetTick(nullptr);
        t->setPlayerZoneTarget(c.p->slot, c.cx, c.cy);
        EXPECT_EQ(c.p->taskCellX, c.targetX) << c.phase << " " << c.cx;
        EXPECT_EQ(c.p->taskCellY, c.targetY) << c.phase << " " << c.cy;
        EXPECT_EQ(markedCells(t), c.marked) << c.phase << " " << c.cx;
        EXPECT_EQ(gridAt(t, c.targetX, c.targetY), 1) << "team 0 claims with 1";
    }
}

TEST_F(TeamModelTest, TickResetClearsTheTablesAndMarksTheOpponentsUnlessFrozen) {
    GameStatics* s = statics();
    CTeam* t = team(1);
    CTeam* other = team(0);
    // tactic6 1 with a pending keeperDistribution of -1 is what gives the 4 checked below, (2 -
    // tactic6) x 4.
    t->tactic6 = 1;
    t->keeperDistribution = -1;
    t->pressureLevel = 2;
    t->eventCount = 4;
    (*t->table20)[19] = 5;
    (*t->flags8b)[7] = 1;
    s->holderOpponentCount = 6;
    // All of team 0 is taken off except player 4, a pitch player, and player 12, a bench player.
    // Only player 4's cell should be marked.
    for (jint i = 0; i < 18; ++i) {
        player(0, i)->outOfPlay = 1;
    }
    player(0, 4)->outOfPlay = 0;
    player(0, 4)->setX(8192 * 5);
    player(0, 4)->setY(-8192 * 2);
    player(0, 12)->outOfPlay = 0; // on the bench: not one of players 0..10
    (*t->zoneGrid)[0] = 9;
    // Builds the plan and candidate tables so that one int in each can be seeded with 7 and then
    // checked as cleared.
    framework::initConstantTables(s);
    // Returns a reference into row k of an object array of int arrays, so the same helper both
    // seeds and reads.
    auto planInt = [s](runtime::ObjectArray* table, jint k, jint j) -> jint& {
        return (*static_cast<runtime::IntArray*>((*table)[k]))[j];
    };
    planInt(s->ballPlans, 3, 2) = 7;
    planInt(s->dribbleCandidates, 0, 0) = 7;
    planInt(s->throughPassCandidates, 5, 3) = 7;
    planInt(s->longBallCandidates, 7, 2) = 7;
    t->resetTick(other);
    EXPECT_EQ(t->keeperDistribution, 4) << "(2 - 1) x 4";
    EXPECT_EQ(t->pressureLevel, 0);
    EXPECT_EQ(t->eventCount, 0);
    EXPECT_EQ(t->lastEvent, -1);
    EXPECT_EQ((*t->table20)[19], 0);
    EXPECT_EQ((*t->flags8b)[7], 0);
    EXPECT_EQ(s->holderOpponentCount, 0);
    EXPECT_EQ(planInt(s->ballPlans, 3, 2), 0) << "the plan and candidate tables are cleared";
    EXPECT_EQ(planInt(s->dribbleCandidates, 0, 0), 0);
    EXPECT_EQ(planInt(s->throughPassCandidates, 5, 3), 0);
    EXPECT_EQ(planInt(s->longBallCandidates, 7, 2), 0);
    // Team 1 attacks towards -x: the opponent at cell (5, -2) is at (-5, 2) in its view.
    EXPECT_EQ(markedCells(t), 9);
    EXPECT_EQ(gridAt(t, -5, 2), 1) << "2 - teamIndex";
    EXPECT_EQ(gridAt(t, -4, 3), 1);
    t->keeperDistribution = 3;
    t->tactic6 = 3;
    // While frozen, resetTick leaves the grid as it is: the 9 opponent cells plus the single cell
    // just claimed give 10.
    s->zoneGridFrozen = 1;
    t->markZoneGrid(0, 0, 0, 2);
    t->resetTick(other);
    EXPECT_EQ(t->keeperDistribution, 3) << "only a pending distribution takes the value";
    EXPECT_EQ(markedCells(t), 10) << "a frozen grid keeps its claims";
    s->zoneGridFrozen = 0;
    t->keeperDistribution = -1;
    // tactic6 is still 3 here, and the pending -1 stays.
    t->resetTick(other);
    EXPECT_EQ(t->keeperDistribution, -1) << "(2 - 3) x 4 is not above the counter";
}

TEST_F(TeamModelTest, CommandQueuesHoldThreeWaitingEntriesAndRefuseAFourth) {
    CTeam* t = team(0);
    clearLog();
    // Player 2's block starts at 32. The first four ints are the current entry, and the first
    // queued entry lands at 36..39, which brings the length to 2.
    t->queueCommand(2, 7, 100, 200, 3);
    EXPECT_EQ(queueInt(t, 32), -1) << "the current entry of an empty queue has kind -1";
    EXPECT_EQ((*t->queueLengths)[2], 2);
    EXPECT_EQ(std::vector<int>({queueInt(t, 36), queueInt(t, 37), queueInt(t, 38), queueInt(t, 39)}),
              std::vector<int>({7, 100, 200, 3}));
    t->queueCommand(2, 8, 1, 2, 3);
    t->queueCommand(2, 9, 4, 5, 6);
    EXPECT_EQ((*t->queueLengths)[2], 4);
    EXPECT_EQ(queueInt(t, 44), 9);
    // The length stops at 4 (current entry plus three waiting). Commands 10 and 11 are both
    // dropped, but only command 10 is logged.
    t->queueCommand(2, 10, 7, 7, 7);
    t->queueCommand(2, 11, 7, 7, 7);
    EXPECT_EQ((*t->queueLengths)[2], 4);
    for (jint k = 48; k < 64; ++k) {
        EXPECT_EQ(queueInt(t, k), 0) << "player 3's queue is untouched at " << k;
    }
    EXPECT_TRUE(logged("CTeam::queueCommand: team 0 player 2's queue is full; command 10 dropped"));
    EXPECT_EQ(logLines().size(), 1u) << "logged once per player";
    // The last player's queue ends the array: a fourth entry would write past 176 ints.
    for (jint k = 0; k < 4; ++k) {
        t->queueCommand(10, 1, k, k, k);
    }
    EXPECT_EQ(queueInt(t, 175), 2);
    EXPECT_EQ(logLines().size(), 2u);
    t->queueCommand(11, 1, 0, 0, 0);
    EXPECT_EQ(logLines().size(), 3u) << "no queue for player 11";
    // Clearing zeroes all 176 ints and the lengths, and re-arms the one log line per player, as
    // the fourth line below shows.
    t->clearCommandQueues();
    for (jint k = 0; k < 176; ++k) {
        ASSERT_EQ(queueInt(t, k), 0) << k;
    }
    EXPECT_EQ((*t->queueLengths)[2], 0);
    for (jint k = 0; k < 4; ++k) {
        t->queueCommand(2, 1, 0, 0, 0);
    }
    EXPECT_EQ(logLines().size(), 4u) << "cleared queues log a refusal again";
}

TEST_F(TeamModelTest, PenaltyTakersRunBackwardsThroughThePlayersOnThePitch) {
    GameStatics* s = statics();
    // Samples even kick counts only, one per round, since both teams' kicks of a round share a
    // taker.
    auto takers = [&](const jint kicks) {
        std::vector<jint> slots;
        for (jint k = 0; k < kicks; k += 2) {
            s->shootoutKicks = k;
            slots.push_back(match::nextPenaltyTaker(0));
        }
        return slots;
    };
    EXPECT_EQ(takers(24), std::vector<jint>({10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10})) << "eleven on the pitch";
    for (jint i = 0; i < 11; ++i) {
        player(0, i)->outOfPlay = i == 2 || i == 5 || i == 9 ? 0 : 1;
    }
    // With players 2, 5 and 9 on the pitch, the round number modulo 3 walks them from the back:
    // kicks 40 is round 20, and 20 mod 3 = 2 picks player 2.
    EXPECT_EQ(takers(10), std::vector<jint>({9, 5, 2, 9, 5})) << "three on the pitch";
    // From 4n kicks on a plain remainder would turn negative and name nobody: the order wraps on.
    s->shootoutKicks = 12;
    EXPECT_EQ(match::nextPenaltyTaker(0), 9);
    s->shootoutKicks = 13;
    EXPECT_EQ(match::nextPenaltyTaker(0), 9) << "both teams' kicks of a round share the taker";
    s->shootoutKicks = 40;
    EXPECT_EQ(match::nextPenaltyTaker(0), 2);
    for (jint i = 0; i < 11; ++i) {
        player(0, i)->outOfPlay = 1;
    }
    // 11 serves as the no-taker result, both for an empty pitch and for a team index that does not
    // exist.
    EXPECT_EQ(match::nextPenaltyTaker(0), 11) << "nobody on the pitch";
    EXPECT_EQ(match::nextPenaltyTaker(5), 11) << "no such team";
}

TEST_F(TeamModelTest, KickOffColumnsPullPlayersBehindTheCentreLine) {
    GameStatics* s = statics();
    struct Case {
        const char* name;
        jint side, slot, hx, hy, advance, phaseTeam, cell;
    };
    const Case cases[] = {
        {"keeper", 0, 0, -15, 0, 1, 0, -15},
        {"defender: (hx + 10) / 2 - 10", 0, 2, -8, 3, 1, 0, -9},
        {"midfielder: (2 + 10) / 2 - 10 = -4", 0, 6, 2, 4, 1, 0, -4},
        {"midfielder at -1, central", 0, 6, 8, 4, 1, 0, -3},
        {"midfielder at -1, wide", 0, 7, 8, 7, 1, 0, 0},
        {"forward of the kicking team who always advances", 0, 9, 8, 0, 2, 0, -3},
        {"advancing forward wide", 0, 9, 8, -8, 2, 0, 0},
        {"advancing defender: (hx + 16) / 2 - 10", 0, 3, -10, 0, 2, 0, -7},
        {"the other team's advancing defender", 0, 3, -10, 0, 2, 1, -10},
        {"v = -2 goes to -3", 0, 4, 6, 9, 1, 1, -3},
        {"truncation towards zero: (-11 + 10) / 2 is 0", 0, 5, -11, 9, 1, 1, -10},
        {"team 1 mirrors the column", 1, 2, -8, 3, 1, 0, 9},
    };
    // kickOffCellX returns units, so the expected cell is scaled by 8192 units per cell before
    // comparing.
    for (const Case& c : cases) {
        CPlayer* p = player(c.side, c.slot);
        p->homeCellX = c.hx;
        p->homeCellY = c.hy;
        p->advanceSetting = c.advance;
        s->phaseTeam = c.phaseTeam;
        EXPECT_EQ(p->kickOffCellX(), c.cell * 8192) << c.name;
    }
}

TEST_F(TeamModelTest, NextFreePlayerStopsAtTheEndIndex) {
    // The search examines from, then each step beyond it, and stops before to. For (1, 2, 10, 1),
    // players 2 and 3 are off, so it returns 4.
    for (const jint off : {2, 3, 5}) {
        player(1, off)->outOfPlay = 1;
    }
    EXPECT_EQ(match::findNextFreePlayer(1, 2, 10, 1), 4);
    EXPECT_EQ(match::findNextFreePlayer(1, 5, 1, -1), 4);
    EXPECT_EQ(match::findNextFreePlayer(1, 2, 4, 1), -1) << "to itself is never examined";
    EXPECT_EQ(match::findNextFreePlayer(1, 4, 4, 1), -1) << "from == to examines nobody";
    EXPECT_EQ(match::findNextFreePlayer(1, 3, 3, 0), -1);
    EXPECT_EQ(match::findNextFreePlayer(1, 5, 2, 0), -1) << "a step of 0 never reaches the end";
    // from itself is examined: player 16 is free and is returned even though the end index 2 lies
    // behind.
    EXPECT_EQ(match::findNextFreePlayer(1, 16, 2, 1), 16);
    player(1, 16)->outOfPlay = 1;
    player(1, 17)->outOfPlay = 1;
    EXPECT_EQ(match::findNextFreePlayer(1, 16, 2, 1), -1) << "the search ends at the array's end";
}

TEST_F(TeamModelTest, BoostStartsAndEndsWithEventsToAllEighteen) {
    CTeam* t = team(0);
    // The first call takes the counter from 102 to 101, switches the boost on and sends event -5
    // to all 18 players in slot order.
    t->boostCounter = 102;
    t->updateBoost();
    EXPECT_EQ(t->boosted, 1);
    EXPECT_EQ(t->boostCounter, 101);
    ASSERT_EQ(recorder.calls.size(), 18u);
    EXPECT_EQ(recorder.calls[17].first, player(0, 17));
    EXPECT_EQ(recorder.calls[17].second, -5);
    t->updateBoost();
    EXPECT_EQ(recorder.calls.size(), 18u) << "still boosted at 101";
    // The third call leaves the counter at 99, switches the boost off and sends event -6 to all 18
    // players again, making 36 events.
    t->updateBoost();
    EXPECT_EQ(t->boosted, 0);
    ASSERT_EQ(recorder.calls.size(), 36u);
    EXPECT_EQ(recorder.calls[18].second, -6);
    EXPECT_EQ(t->boostCounter, 99);
}

TEST_F(TeamModelTest, PlayerCellsAreTheTeamsView) {
    // Team 1 sees x mirrored: 4 cells and 100 units give cell 4, reported as -4. y -8192 gives
    // cell -1, reported as 1.
    player(1, 3)->setX(8192 * 4 + 100);
    player(1, 3)->setY(-8192);
    // The stale cellX of an off-pitch player shows that the update skips that player instead of
    // recomputing it.
    player(1, 4)->outOfPlay = 1;
    player(1, 4)->cellX = 7;
    team(1)->updatePlayerCells();
    EXPECT_EQ(player(1, 3)->cellX, -4);
    EXPECT_EQ(player(1, 3)->cellY, 1);
    EXPECT_EQ(player(1, 4)->cellX, 7) << "off the pitch: kept";
}

TEST_F(TeamModelTest, TacticRowsAndPositionGroupsFromTheSampleTable) {
    ASSERT_TRUE(match::setTacticTable(bytesOf(tools::sampleTacticTable())));
    CTeam* t = team(0);
    // The two-line reset checks that mentality and mentalityInUse are both taken from the row.
    t->formationIndex = 4; // family 1, variant 1
    t->applyTactic();
    EXPECT_EQ(t->mentality, 2);
    EXPECT_EQ(t->mentalityInUse, 2);
    EXPECT_EQ(t->tactic3, 2);
    EXPECT_EQ(t->tactic5, 0);
    EXPECT_EQ(t->tactic8Clear, 0);
    // Group 7 (slots 16-18) copies 3, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2, 1 in its order.
    player(0, 8)->formationSlot = 17;
    player(0, 10)->formationSlot = 20; // group 8: groupSetting ends with its byte 10, 2
    // Even with slot -1 the keeper gets runStyle 1, while slot 30 belongs to no group and keeps
    // the 9 set just below.
    player(0, 0)->formationSlot = -1;
    player(0, 1)->formationSlot = 30; // no group: keeps his instructions
    player(0, 1)->runStyle = 9;
    t->applyPositionDefaults();
    CPlayer* p = player(0, 8);
    EXPECT_EQ(std::vector<jint>({p->runStyle, p->shiftInstruction, p->instruction3, p->styleSetting,
                                 p->advanceSetting, p->dribbleInstruction, p->shootInstruction,
                                 p->throughBallInstruction, p->settingA, p->spareInstruction, p->settingB}),
              std::vector<jint>({3, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(player(0, 0)->runStyle, 1);
    EXPECT_EQ(player(0, 10)->runStyle, 4);
    EXPECT_EQ(player(0, 1)->runStyle, 9);
    // groupSetting comes from the last grouped player in the pass: player 10 in group 8 gives 2,
    // and moving him to group 5 gives 1.
    EXPECT_EQ(statics()->groupSetting, 2);
    player(0, 10)->formationSlot = 14; // group 5 ends the pass now
    t->applyPositionDefaults();
    EXPECT_EQ(statics()->groupSetting, 1);

    // Rows outside the table leave the fields; a short table is refused and the old one stays.
    t->formationIndex = 24;
    // Row 24 is outside the table, so the 6 written here survives applyTactic.
    t->tactic3 = 6;
    t->applyTactic();
    EXPECT_EQ(t->tactic3, 6);
    runtime::ByteArray* kept = statics()->tacticTable;
    clearLog();
    // Both refusals are logged, one line each, and the table already loaded stays in place. A
    // table of exactly kTacticTableMinimum is accepted.
    EXPECT_FALSE(match::setTacticTable(runtime::newByteArray(game::match::kTacticTableMinimum - 1)));
    EXPECT_FALSE(match::setTacticTable(nullptr));
    EXPECT_EQ(statics()->tacticTable.get(), kept);
    EXPECT_EQ(logLines().size(), 2u);
    EXPECT_TRUE(match::setTacticTable(runtime::newByteArray(game::match::kTacticTableMinimum)));
    // Before the first match loads the table, a formation set applies nothing and logs nothing;
    // a row missing from a loaded table is logged.
    statics()->tacticTable = nullptr;
    t->formationIndex = 0;
    clearLog();
    t->applyTactic();
    t->applyPositionDefaults();
    EXPECT_EQ(t->tactic3, 6) << "without a table nothing changes";
    EXPECT_EQ(player(0, 1)->runStyle, 9);
    EXPECT_EQ(logLines(), std::vector<std::string>{});
    ASSERT_TRUE(match::setTacticTable(bytesOf(tools::sampleTacticTable())));
    t->formationIndex = 25;
    t->applyTactic();
    EXPECT_EQ(logLines().size(), 1u);
}

} // namespace
} // namespace game::testing
