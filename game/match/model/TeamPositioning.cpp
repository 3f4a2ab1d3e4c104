// Team positioning: free cells for players in the zone grid, which player takes a cell or goes for
// the ball, closing down and marking, whether a player keeps moving towards his zone target, the
// survey of the opponents around the ball holder and the grade of a pass.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/model/Areas.h"
#include "game/match/model/NearestOnPitch.h"

namespace game::match {

using core::approxDistance;
using runtime::BoolArray;
using runtime::IntArray;

namespace {

constexpr jint kOpenPlay = 0;
constexpr jint kGoalKickPhase = 4;
constexpr jint kHasBall = 1;
constexpr jint kNoBall = -1;
constexpr jint kFirstOutfield = 1;
constexpr jint kLastOnPitch = 10;
// The zone grid: 21 cells a column of x, the centre spot at 346.
constexpr jint kGridColumnCells = 21;
constexpr jint kGridCentre = 346;
// Ring search: half side of the largest ring in open play and during restarts.
constexpr jint kOpenPlayRings = 8;
constexpr jint kRestartRings = 16;
// Planned tasks: none, hold, the keeper's own, closing down, marking, a run the marking skips.
constexpr jint kNoTask = 0;
constexpr jint kRunTask = 1;
constexpr jint kCloseDownTask = 7;
constexpr jint kMarkTask = 8;
constexpr jint kHoldTask = 12;
constexpr jint kKeeperFreeTask = 14;
// Only players nearer than this count (cells, and the same in pitch units).
constexpr jint kNearestCells = 120;
constexpr jint kNearestUnits = 983040;
// The keeper may go for a ball this deep and central.
constexpr jint kKeeperBallCellX = -12;
constexpr jint kKeeperBallCellY = 3;
// Closing down reaches this far (octagonal, pitch units, exclusive); an opponent in his own
// half (own-view cell x below this) is left alone unless dangerous or the target.
constexpr jint kCloseDownReach = 15361;
constexpr jint kMarkFromCellX = 1;
// keepsFormation: a move waits for a tick that is a multiple of this; a player this far from
// the ball and its target point always goes on.
constexpr jint kMoveWaitTicks = 20;
constexpr jint kFarFromBall = 24576;
constexpr jint kDistanceMask = ~255;
constexpr jint kHalfTurn = 4;
constexpr jint kDirections = 8;
// analyseHolder: distances in steps of 256; pressure within 64 and 32, near within 129.
constexpr jint kSurveyShift = 8;
constexpr jint kPressureSteps = 64;
constexpr jint kHighPressureSteps = 32;
constexpr jint kNearSteps = 129;
constexpr jint kMaxSurveyPairs = 10;
constexpr jint kFineFinal = 13;
constexpr jint kFineBox = 11;
constexpr jint kFineAttack = 7;
constexpr jint kCentralCells = 5;
constexpr jint kDecidingWide = 4;
constexpr jint kWideFrom = 5;
constexpr jint kWideTo = 8;
constexpr jint kAttackerWideX = 8;
constexpr jint kDeepCellX = -4;
constexpr jint kBoxWideX = 13;
constexpr jint kBoxWideLeft = -5;
constexpr jint kBoxWideRight = 6;
constexpr jint kBoxEdgeX = 10;
constexpr jint kBoxEdgeY = 4;
constexpr jint kMidfielderRole = 2;
constexpr jint kAttackerRole = 3;
// ratePassTarget: grades, angle bands (degrees), distance margins (pitch units).
constexpr jint kClearGrade = 3;
constexpr jint kBlockedGrade = 0;
constexpr jint kLongPass = 49153;
constexpr jint kAngleBlocked = 16;
constexpr jint kAngleTight = 31;
constexpr jint kAngleNear = 45;
constexpr jint kAngleWide = 61;
// The same bands the other way round (angles near 360).
constexpr jint kAngleBlockedWrap = 345;
constexpr jint kAngleTightWrap = 330;
constexpr jint kAngleNearWrap = 315;
constexpr jint kAngleWideWrap = 300;
// Margins: short and long pass, by zone and direction; a forward pass has less.
constexpr jint kLongMargin = 8192;
constexpr jint kAcrossMargin = 4096;
constexpr jint kAcrossLongMargin = 12288;
constexpr jint kBackMargin = 8192;
constexpr jint kBackLongMargin = 16384;
constexpr jint kDefenceExtra = 4096;
constexpr jint kOwnBoxExtra = 8192;
constexpr jint kForwardLess = 2048;
constexpr jint kReach = 8192;
constexpr jint kTightReach = 4096;
constexpr jint kBlockReach = 2048;
constexpr jint kDefensiveZone = 5;
constexpr jint kOwnBoxZone = 6;
constexpr jint kMiddleZone = 4;
// Player zone boxes: four bytes a player (behind, ahead, to -y, to +y).
constexpr jint kBoxBytes = 4;
// isPlayerNearCell: three cells either way of the home cell shifted by the instruction (3: as
// the team's).
constexpr jint kShiftAsTeam = 3;
constexpr jint kNearZoneCells = 3;

bool onPitch(const CPlayer* const p) {
    return p != nullptr && p->outOfPlay == 0;
}

bool isFree(const CTeam* const team, const jint cx, const jint cy) {
    const runtime::ByteArray* const grid = team->zoneGrid;
    const jint at = cx * kGridColumnCells + cy + kGridCentre;
    return grid != nullptr && grid->inBounds(at) && (*grid)[at] == 0;
}

jint playerSlot(const CTeam* const team, const CPlayer* const p) {
    return p != nullptr && p->team == team ? p->slot : -1;
}

// The fine zone of the holder's cell: by depth, central (|cy| <= 5) or wide; 8 in the own half.
jint fineZone(const jint cx, const jint cy) {
    const bool central = cy >= -kCentralCells && cy <= kCentralCells;
    if (cx < 0) {
        return 8;
    }
    const jint depth = cx >= kFineFinal ? 0 : cx >= kFineBox ? 1 : cx >= kFineAttack ? 2 : 3;
    return central ? depth + 4 : depth;
}

// A rectangle of cells, empty when x0 > x1 or y0 > y1.
struct CellWindow {
    jint x0;
    jint x1;
    jint y0;
    jint y1;

    bool contains(const jint x, const jint y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    // Whether every cell lies within the square of half side r round (cx, cy) (all, when empty).
    bool within(const jint cx, const jint cy, const jint r) const {
        return x0 > x1 || y0 > y1 || (x0 >= cx - r && x1 <= cx + r && y0 >= cy - r && y1 <= cy + r);
    }
    // The steps k = first..last, within 1..n, of a leg from (x, y) by (dx, dy) (each -1, 0 or 1,
    // one of them 0) whose cells lie inside; none when first > last.
    // Inlined into each side's scan of the placing search, where the steps are constants.
    [[gnu::always_inline]] std::pair<jint, jint> stepsInside(const jint x, const jint y, const jint dx, const jint dy,
                                                             const jint n) const {
        jint first = 1;
        jint last = n;
        auto clip = [&](const jint from, const jint d, const jint lo, const jint hi) {
            if (d == 0) {
                last = from < lo || from > hi ? 0 : last;
            } else if (d > 0) {
                first = std::max(first, lo - from);
                last = std::min(last, hi - from);
            } else {
                first = std::max(first, from - hi);
                last = std::min(last, from - lo);
            }
        };
        clip(x, dx, x0, x1);
        clip(y, dy, y0, y1);
        return {first, last};
    }
    // Whether some cell lies on or within the square of half side r round (cx, cy).
    bool meets(const jint cx, const jint cy, const jint r) const {
        return x0 <= x1 && y0 <= y1 && x0 <= cx + r && x1 >= cx - r && y0 <= cy + r && y1 >= cy - r;
    }
};

// The cells tryPlacePlayer may give player i: on the pitch, and in his zone box when checkZone (as
// CTeam::isPointInPlayerZone decides).
CellWindow zoneCells(const CTeam* const team, const jint i, const bool checkZone) {
    CellWindow w{-CTeam::kCellMaxX, CTeam::kCellMaxX, -CTeam::kCellMaxY, CTeam::kCellMaxY};
    if (checkZone) {
        const CPlayer* const p = teamPlayer(team, i);
        const runtime::ByteArray* const boxes = team->zoneBoxes;
        if (p == nullptr || boxes == nullptr || i < 0 || (i + 1) * kBoxBytes > boxes->length) {
            return CellWindow{1, 0, 1, 0};
        }
        const jint base = i * kBoxBytes;
        w.x0 = std::max(w.x0, p->homeCellX - (*boxes)[base]);
        w.x1 = std::min(w.x1, p->homeCellX + (*boxes)[base + 1]);
        w.y0 = std::max(w.y0, p->homeCellY - (*boxes)[base + 2]);
        w.y1 = std::min(w.y1, p->homeCellY + (*boxes)[base + 3]);
        if (team->possession != kNoBall) {
            w.x1 = std::min(w.x1, team->offsideLineCell + 1);
        }
    }
    return w;
}

// The first ring's eight cells in the search's order (see tryPlacePlayer), as steps from its centre.
constexpr jint kRingOneX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr jint kRingOneY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

} // namespace

bool CTeam::tryPlacePlayer(const jint i, const jint cx, const jint cy, const jboolean checkZone) {
    // The search reads the grid (the open-play planner leaves its clear for later).
    settleZoneGrid(*this);
    const CPlayer* const p = teamPlayer(this, i);
    if (p == nullptr) {
        return false;
    }
    if (!isCellOnPitch(cx, cy)) {
        setPlayerZoneTarget(i, p->homeCellX, p->homeCellY);
        return false;
    }
    // The cells the search may take, on the pitch, in the zone box and before the line, form one
    // rectangle; nothing in it changes during the search, so only the grid is read cell by cell.
    // The cell asked for needs the box only (an on-pitch cell is in it when checkZone is clear).
    const CellWindow zone = zoneCells(this, i, checkZone != 0);
    if (zone.contains(cx, cy) && isFree(this, cx, cy)) {
        setPlayerZoneTarget(i, cx, cy);
        return true;
    }
    const GameStatics* const s = statics();
    const jint rings = s->matchPhase != kOpenPlay ? kRestartRings : kOpenPlayRings;
    const bool behindLine = s->matchPhase == kGoalKickPhase && possession != kHasBall;
    CellWindow window = zone;
    if (behindLine) {
        window.x1 = std::min(window.x1, offsideLineCell - 1);
    }
    // The grid is only read until a cell is taken (nothing allocates meanwhile), so its storage
    // is held once instead of reloaded cell by cell. Every cell looked at lies in the window, so
    // on the pitch: in a whole grid it needs no test of its index.
    const runtime::ByteArray* const grid = zoneGrid;
    const jbyte* const cells = grid != nullptr ? grid->data() : nullptr;
    const jint cellCount = grid != nullptr ? grid->length : 0;
    const bool wholeGrid = cellCount >= kZoneGridLength;
    auto free = [&](const jint x, const jint y) {
        const jint at = x * kGridColumnCells + y + kGridCentre;
        return (wholeGrid || (at >= 0 && at < cellCount)) && cells[at] == 0;
    };
    // The first free step k = 1..n inside the window of the leg from (x, y) by (dx, dy), in the
    // leg's order; 0 when there is none. Inlined at each leg, whose constant step then folds.
    auto scanLeg = [&](const jint x, const jint y, const jint dx, const jint dy,
                       const jint n) __attribute__((always_inline)) {
        const auto [first, last] = window.stepsInside(x, y, dx, dy, n);
        for (jint k = first; k <= last; ++k) {
            if (free(x + k * dx, y + k * dy)) {
                return k;
            }
        }
        return 0;
    };
    // Rings that do not reach the window hold nothing it may take: the search starts at the
    // first that does (an empty window ends it at once, as every cell was looked at).
    const bool empty = window.x0 > window.x1 || window.y0 > window.y1;
    jint r = empty ? 1 : std::max({1, window.x0 - cx, cx - window.x1, window.y0 - cy, cy - window.y1});
    // The first ring, where most searches end, cell by cell in the same order: its eight cells
    // cost less one by one than its legs' bounds.
    if (r == 1 && !empty && rings >= 1) {
        for (jint k = 0; k < 8; ++k) {
            const jint x = cx + kRingOneX[k];
            const jint y = cy + kRingOneY[k];
            if (window.contains(x, y) && free(x, y)) {
                setPlayerZoneTarget(i, x, y);
                return true;
            }
        }
        r = 2;
    }
    for (; r <= rings; ++r) {
        if (window.within(cx, cy, r - 1)) {
            break; // every cell it may take was looked at already
        }
        if (!window.meets(cx, cy, r)) {
            continue;
        }
        // Clockwise round the square of half side r from its top middle: r cells towards +x,
        // 2r towards +y, 2r towards -x, 2r towards -y and r - 1 towards +x, back to the start.
        const jint top = cy - r;
        const jint bottom = cy + r;
        const jint left = cx - r;
        const jint right = cx + r;
        if (window.contains(cx, top) && free(cx, top)) {
            setPlayerZoneTarget(i, cx, top);
            return true;
        }
        if (const jint k = scanLeg(cx, top, 1, 0, r); k != 0) {
            setPlayerZoneTarget(i, cx + k, top);
            return true;
        }
        if (const jint k = scanLeg(right, top, 0, 1, 2 * r); k != 0) {
            setPlayerZoneTarget(i, right, top + k);
            return true;
        }
        if (const jint k = scanLeg(right, bottom, -1, 0, 2 * r); k != 0) {
            setPlayerZoneTarget(i, right - k, bottom);
            return true;
        }
        if (const jint k = scanLeg(left, bottom, 0, -1, 2 * r); k != 0) {
            setPlayerZoneTarget(i, left, bottom - k);
            return true;
        }
        if (const jint k = scanLeg(left, top, 1, 0, r - 1); k != 0) {
            setPlayerZoneTarget(i, left + k, top);
            return true;
        }
    }
    setPlayerZoneTarget(i, cx, cy);
    return false;
}


jint CTeam::findPlayerForCell(const jint cx, const jint cy, const jboolean skipKeeper) const {
    const bool restart = statics()->matchPhase != kOpenPlay;
    auto free = [&](const CPlayer* const p) {
        const jint task = p->plannedTask;
        return task == kNoTask || task == kKeeperFreeTask || (restart && task == kHoldTask);
    };
    auto cellDistance = [&](const CPlayer* const p) { return approxDistance(p->cellX - cx, p->cellY - cy); };
    return nearestOnPitch(this, skipKeeper, kNearestCells, 0, free, cellDistance);
}

jint CTeam::findNearestPlayerTo(const jint x, const jint y, const jboolean skipKeeper) const {
    return nearestToPoint(this, x, y, skipKeeper, kNearestUnits, -1);
}

jint CTeam::findNearestOutfieldPlayer(const jint x, const jint y) const {
    const match::Actor* const ball = statics()->ball;
    const jint ballX = ball != nullptr ? toCell(ball->x) : 0;
    const bool ballLow = ball != nullptr && ball->y < 0;
    auto preferred = [&](const CPlayer* const p) { return p->cellX <= ballX && (p->y < 0) == ballLow; };
    jint best = -1;
    jint bestDistance = 0;
    for (jint i = kFirstOutfield; i <= kLastOnPitch; ++i) {
        const CPlayer* const p = teamPlayer(this, i);
        if (!onPitch(p)) {
            continue;
        }
        const jint d = approxDistance(p->x - x, p->y - y);
        if (best < 0 || d < bestDistance ||
            (d == bestDistance && preferred(p) && !preferred(teamPlayer(this, best)))) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

jint CTeam::choosePlayerForBall() const {
    const GameStatics* const s = statics();
    const jint receiver = playerSlot(this, s->receivingPlayer);
    if (receiver >= 0) {
        return receiver;
    }
    const CPlayer* const first =
        teamIndex == 0 || teamIndex == 1 ? s->firstAttacker[teamIndex].get() : static_cast<CPlayer*>(nullptr);
    if (first != nullptr && first != s->lastTouchPlayer.get()) {
        return first->slot;
    }
    if (s->designatedPlayer >= 0 && possession == kHasBall) {
        return s->designatedPlayer;
    }
    const CPlayer* const holder = s->ballHolder;
    const match::Actor* const ball = s->ball;
    if (holder == nullptr && ball == nullptr) {
        return -1;
    }
    const jint x = holder != nullptr ? holder->x : ball->aimX;
    const jint y = holder != nullptr ? holder->y : ball->aimY;
    const CPlayer* const last = s->lastTouchPlayer;
    const jint ballCx = ball != nullptr ? toCell(ball->x) : 0;
    const jint ballCy = ball != nullptr ? toCell(ball->y) : 0;
    const bool keeperMayGo = possession == kHasBall && (last == nullptr || last->team == this) &&
                             ballCx < kKeeperBallCellX && ballCy >= -kKeeperBallCellY &&
                             ballCy <= kKeeperBallCellY;
    return findNearestPlayerTo(x, y, keeperMayGo ? 0 : 1);
}

void CTeam::assignMarking() {
    GameStatics* const s = statics();
    CPlayer* const target = s->ballHolder.get() != nullptr ? s->ballHolder.get() : s->receivingPlayer.get();
    const CPlayer* const holder = s->ballHolder;
    // Both sides' players, looked up in their squads' storage (nothing here allocates; the byte
    // stores below would make each look-up through the arrays read them again): nothing here
    // changes who stands where.
    const auto slotsOf = [](const CTeam* const team) -> runtime::Object* const* {
        return team != nullptr && team->players != nullptr ? team->players->data() : nullptr;
    };
    runtime::Object* const* const ourSlots = slotsOf(this);
    runtime::Object* const* const theirSlots = slotsOf(opponent);
    const auto at = [](runtime::Object* const* const slots, const jint j) {
        return slots != nullptr ? static_cast<CPlayer*>(slots[j]) : nullptr;
    };
    // Whether any of ours on the pitch may mark at all: without one the weighing below does
    // nothing, and the round is only the clearing of the last round's marks.
    bool anyMayMark = false;
    for (jint j = 0; j <= kLastOnPitch; ++j) {
        CPlayer* const own = at(ourSlots, j);
        if (j >= kFirstOutfield) {
            if (CPlayer* const o = at(theirSlots, j); o != nullptr) {
                o->closedDown = 0;
                o->markedFlag = 0;
            }
            if (own != nullptr && own->plannedTask == kMarkTask) {
                own->plannedTask = kNoTask;
            }
        }
        anyMayMark |= onPitch(own) && own->canMark != 0;
    }
    s->someoneClosesDown = 0;
    s->someoneMarks = 0;
    if (!anyMayMark) {
        return;
    }
    std::array<CPlayer*, kLastOnPitch + 1> opponents;
    std::array<CPlayer*, kLastOnPitch + 1> ours;
    for (jint j = 0; j <= kLastOnPitch; ++j) {
        opponents[j] = at(theirSlots, j);
        ours[j] = at(ourSlots, j);
    }
    // The opponent the weighing stopped at for the last player weighed (none when it went through
    // every opponent), and whether anyone was weighed: the last opponent considered, which only
    // matters once someone marks, follows from them at the end.
    const CPlayer* stoppedAt = nullptr;
    bool anyWeighed = false;
    auto mark = [&](const jint i, CPlayer* const own, CPlayer* const o, const jint j, const bool ofTarget) {
        own->plannedTask = kMarkTask;
        own->taskPlayer = j;
        own->marksTarget = ofTarget ? 1 : 0;
        tryPlacePlayer(i, -o->cellX, -o->cellY, ofTarget ? 1 : 0);
        o->markedFlag = 1;
        s->someoneMarks = 1;
    };
    // The opponents on the pitch in the order they are weighed, with what the weighing reads of
    // them and never changes: who is on the pitch, his cell (his team's view turned half round,
    // as this team sees it, in arrays of their own for the near test below) and his danger.
    // Gathered when the first player who may mark is weighed: most rounds nobody may.
    struct Opponent {
        CPlayer* player;
        jint slot;
        bool dangerous;
    };
    std::array<Opponent, kLastOnPitch> onPitchOpponents;
    std::array<jint, kLastOnPitch> opponentCellX;
    std::array<jint, kLastOnPitch> opponentCellY;
    jint opponentCount = -1;
    auto gatherOpponents = [&] {
        opponentCount = 0;
        for (jint j = kLastOnPitch; j >= kFirstOutfield; --j) {
            CPlayer* const o = opponents[j];
            if (onPitch(o)) {
                opponentCellX[opponentCount] = -o->cellX;
                opponentCellY[opponentCount] = -o->cellY;
                onPitchOpponents[opponentCount++] = {o, j, o->dangerous != 0};
            }
        }
    };
    for (jint i = 0; i <= kLastOnPitch; ++i) {
        CPlayer* const own = ours[i];
        if (!onPitch(own) || (own->plannedTask == kRunTask && holder == nullptr)) {
            continue;
        }
        // The opponents in isPlayerNearCell's square for him (none when he may not mark): a pair
        // outside it is weighed without effect, so only the pairs in it are gone through. The
        // last opponent weighed is the one the weighing stopped at, else the last of all.
        std::uint32_t near = 0;
        anyWeighed = true;
        stoppedAt = nullptr;
        if (own->canMark != 0) {
            if (opponentCount < 0) {
                gatherOpponents();
            }
            const jint shift = own->shiftInstruction == kShiftAsTeam ? tactic1 : own->shiftInstruction;
            const jint nearX = own->homeCellX + shift - 1;
            const jint nearY = own->homeCellY + shift - 1;
            for (jint n = 0; n < opponentCount; ++n) {
                const bool inSquare = absInt(opponentCellX[n] - nearX) <= kNearZoneCells &&
                                      absInt(opponentCellY[n] - nearY) <= kNearZoneCells;
                near |= static_cast<std::uint32_t>(inSquare) << n;
            }
        }
        for (; near != 0; near &= near - 1) {
            const jint n = std::countr_zero(near);
            const Opponent& entry = onPitchOpponents[n];
            CPlayer* const o = entry.player;
            const jint j = entry.slot;
            const bool dangerous = entry.dangerous;
            if (own->plannedTask == kMarkTask && o != target && !dangerous) {
                continue;
            }
            if (o->closedDown != 0) {
                if (o == target) {
                    mark(i, own, o, j, true);
                }
                continue;
            }
            if (!dangerous && o != target && o->cellX < kMarkFromCellX) {
                continue;
            }
            if (approxDistance(own->x - o->x, own->y - o->y) < kCloseDownReach &&
                (o == holder || dangerous)) {
                own->plannedTask = kCloseDownTask;
                own->markedSlot = j;
                o->closedDown = 1;
                o->closingPlayer = i;
                s->someoneClosesDown = 1;
                const match::Actor* const ball = s->ball;
                if (ball != nullptr) {
                    tryPlacePlayer(i, toCell(ball->x), toCell(ball->y), 0);
                }
                stoppedAt = o;
                break;
            }
            const bool busy =
                own->plannedTask == kCloseDownTask || own->plannedTask == kMarkTask || o->markedFlag != 0;
            if ((busy && !dangerous) || o == holder) {
                continue;
            }
            mark(i, own, o, j, false);
        }
    }
    if (s->someoneMarks != 0 && target != nullptr) {
        // Someone marked, so the opponents were gathered; without a stop the last considered is
        // the last opponent in the weighing's order.
        const CPlayer* const lastConsidered =
            !anyWeighed ? nullptr
            : stoppedAt != nullptr ? stoppedAt
            : opponentCount > 0    ? onPitchOpponents[opponentCount - 1].player
                                   : nullptr;
        if (lastConsidered == target) {
            target->closedDown = s->someoneClosesDown;
        }
    }
}

bool CTeam::keepsFormation(const jint i) {
    IntArray* const holdCountdown = intPerPlayer;
    BoolArray* const moveFlag = flagPerPlayer;
    const CPlayer* const p = teamPlayer(this, i);
    const GameStatics* const s = statics();
    const match::Actor* const ball = s->ball;
    if (p == nullptr || ball == nullptr || holdCountdown == nullptr || moveFlag == nullptr ||
        !holdCountdown->inBounds(i) || !moveFlag->inBounds(i)) {
        return false;
    }
    if ((*holdCountdown)[i] != 0) {
        (*holdCountdown)[i] -= 1;
        return false;
    }
    if ((*moveFlag)[i] != 0 && s->matchTicks % kMoveWaitTicks == 0) {
        return false;
    }
    (*moveFlag)[i] = 0;
    const jint toAim = approxDistance(ball->aimX - p->x, ball->aimY - p->y) & kDistanceMask;
    const jint toBall = p->distanceToBall & kDistanceMask;
    if (toAim > kFarFromBall && toBall > kFarFromBall) {
        return true;
    }
    const jint tx = fromCell(p->taskCellX);
    const jint ty = fromCell(p->taskCellY);
    const jint d = orientDirection(directionFromVector(tx - p->x, ty - p->y));
    const bool backward =
        (possession == kHasBall && d >= 5 && d <= 7) || (possession == kNoBall && d >= 1 && d <= 3);
    const jint ballCx = toCell(ball->x);
    const jint cx = toCell(p->x);
    const bool level = !(possession == kHasBall && cx < ballCx) && !(possession == kNoBall && cx > ballCx);
    if (backward && level && pointsOnOppositeSides(ball->x, ball->y, p->x, p->y, tx, ty)) {
        (*moveFlag)[i] = 1;
        return false;
    }
    if (!(backward && !level)) {
        const jint e = ((d - orientDirection(p->direction) + 3) & (kDirections - 1)) - 3;
        const bool queueEmpty =
            queueLengths == nullptr || !queueLengths->inBounds(i) || (*queueLengths)[i] == 0;
        if (queueEmpty || (e >= -1 && e <= 1)) {
            return true;
        }
    }
    (*moveFlag)[i] = 1;
    return false;
}

void CTeam::analyseHolder(CPlayer* const holder) {
    GameStatics* const s = statics();
    if (holder == nullptr) {
        return;
    }
    forwardPressure = 0;
    for (jint j = kFirstOutfield; j <= kLastOnPitch; ++j) {
        const CPlayer* const o = teamPlayer(opponent, j);
        if (!onPitch(o)) {
            continue;
        }
        const jint dx = o->x - holder->x;
        const jint dy = o->y - holder->y;
        const jint e = approxDistance(dx, dy) >> kSurveyShift;
        const jint d = orientDirection(directionFromVector(dx, dy));
        // Ten pairs fill table20; a second survey in one tick writes no further.
        const jint n = s->holderOpponentCount;
        if (n >= 0 && n < kMaxSurveyPairs && table20 != nullptr && table20->length >= 2 * (n + 1)) {
            (*table20)[2 * n] = d;
            (*table20)[2 * n + 1] = e;
            s->holderOpponentCount = n + 1;
        }
        if (e < kPressureSteps) {
            (*flags8a)[d] = 1;
            if (pressureLevel == 0) {
                pressureLevel = 1;
            }
            if (d >= 1 && d <= 3) {
                forwardPressure = 1;
            }
            if (e < kHighPressureSteps) {
                (*flags8b)[d] = 1;
                pressureLevel = 2;
            }
        }
        if (e < kNearSteps) {
            nearOpponents += 1;
            (*flags8c)[d] = 1;
        }
    }
    const jint cx = toCell(holder->x);
    const jint cy = toCell(holder->y);
    holder->cellX = cx;
    holder->cellY = cy;
    s->holderZone = zoneOfCell(cx, cy);
    s->holderZoneFine = fineZone(cx, cy);
    const jint across = absInt(cy);
    inShootingZone = isInShootingZone(holder->x, holder->y) ? 1 : 0;
    widePlay = deciding == kDecidingWide || (across > kWideFrom && across < kWideTo) ||
                       (holder->role == kAttackerRole && cx >= kAttackerWideX) ||
                       (holder->role == kMidfielderRole && cx >= 0)
                   ? 1
                   : 0;
    holderFlag3 = cx < kDeepCellX ? 1 : 0;
    wideLeftOfBox = cx >= kBoxWideX && cy < kBoxWideLeft ? 1 : 0;
    wideRightOfBox = cx >= kBoxWideX && cy >= kBoxWideRight ? 1 : 0;
    edgeOfBox = cx == kBoxEdgeX && cy >= -kBoxEdgeY && cy <= kBoxEdgeY ? 1 : 0;
    command5Param = -1;
}

namespace {
// The angle of an opponent seen from the passer (angleFromDelta of the vector between them). The
// grading asks it of every opponent for each of the dozens of points it weighs for one passer,
// who has not moved meanwhile, so the last answer for each slot is kept with its vector: once the
// tangent table is loaded the angle depends on the vector alone.
struct OpponentAngle {
    jint dx = 0;
    jint dy = 0;
    jint angle = 0;
    bool known = false;
};
std::array<OpponentAngle, kLastOnPitch + 1> opponentAngles;

jint opponentAngle(const jint j, const jint dx, const jint dy) {
    OpponentAngle& a = opponentAngles[static_cast<size_t>(j)];
    if (statics()->tanTable == nullptr) {
        return angleFromDelta(dx, dy);
    }
    if (!a.known || a.dx != dx || a.dy != dy) {
        a = {dx, dy, angleFromDelta(dx, dy), true};
    }
    return a.angle;
}
} // namespace

jint CTeam::ratePassTarget(const CPlayer* const passer, const jint x, const jint y,
                           const jboolean checkAngleOnly) const {
    if (passer == nullptr) {
        return kBlockedGrade;
    }
    jint g = kClearGrade;
    const jint dx = x - passer->x;
    const jint dy = y - passer->y;
    const jint D = approxDistance(dx, dy);
    const jint p = orientDirection(directionFromVector(dx, dy));
    const jint z = zoneOfCell(toCell(x), toCell(y));
    const bool longPass = D >= kLongPass;
    jint m = longPass ? kLongMargin : 0;
    if (z >= kMiddleZone && z <= kOwnBoxZone) {
        if (p == 0 || p == kHalfTurn) {
            m = longPass ? kAcrossLongMargin : kAcrossMargin;
        } else if (p >= 5 && p <= 7) {
            m = longPass ? kBackLongMargin : kBackMargin;
        }
        m += z == kDefensiveZone ? kDefenceExtra : z == kOwnBoxZone ? kOwnBoxExtra : 0;
    }
    if (p >= 1 && p <= 3) {
        m -= kForwardLess;
    }
    const jint targetAngle = angleFromDelta(dx, dy);
    for (jint j = kFirstOutfield; j <= kLastOnPitch; ++j) {
        const CPlayer* const o = teamPlayer(opponent, j);
        if (!onPitch(o)) {
            continue;
        }
        const jint ox = o->x - passer->x;
        const jint oy = o->y - passer->y;
        const jint E = approxDistance(ox, oy);
        // The angle only for those near enough to count: most stand too far off.
        if (E > (checkAngleOnly != 0 ? D : D + m + kReach)) {
            continue;
        }
        const jint A = absInt(opponentAngle(j, ox, oy) - targetAngle);
        if (checkAngleOnly != 0) {
            if (A < kAngleBlocked) {
                return kBlockedGrade;
            }
            if (A < kAngleTight) {
                g = std::min(g, 1);
            } else if (A <= kAngleNear) {
                g = std::min(g, 2);
            }
            continue;
        }
        if (A <= kAngleNear || A >= kAngleNearWrap) {
            // Near the line of the pass: blocked when close enough, else the grade drops.
            const bool tight = (A < kAngleTight || A >= kAngleTightWrap) && E <= D + m + kTightReach;
            if (tight) {
                if (z >= kDefensiveZone) {
                    return kBlockedGrade;
                }
                if ((A < kAngleBlocked || A >= kAngleBlockedWrap) && E <= D + m + kBlockReach) {
                    return kBlockedGrade;
                }
            }
            g = std::min(g, !tight && z < kDefensiveZone ? 2 : 1);
        } else if ((A < kAngleWide || A >= kAngleWideWrap) && z >= kDefensiveZone) {
            g = std::min(g, 2);
        }
    }
    return g == kClearGrade ? -1 : g;
}

} // namespace game::match
