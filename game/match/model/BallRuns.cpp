// Runs to the ball, the ball player, the pass target, the carried ball and the boards (see
// BallRuns.h and CPlayer.h).
#include "game/match/model/BallRuns.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/ScreenRoutines.h"
#include "game/match/BallCalls.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/model/Ball.h"
#include "game/match/model/Possession.h"
#include "game/match/model/WideLanes.h"
#include "runtime/Log.h"

namespace game::match {

using runtime::idiv;
using runtime::jlong;

namespace {

constexpr jint kTeams = 2;
constexpr jint kOpenPlay = 0;
constexpr jint kFixedShift = 8;
constexpr jint kScreenUnit = 480;
constexpr jint kPathLast = 199;
// The last path entry the interception scan reads.
constexpr jint kLastScanEntry = 189;
// The highest a ball in the air can be taken (above it the near test of the collection refuses
// it): a runner meets a lofted ball only where it has come down this low.
constexpr jint kHighestMeeting = 6656;
// Where the ball leaves the pitch area for a run.
constexpr jint kPitchEndX = 135168;
constexpr jint kPitchSideY = 86016;
// The run kinds: the height at which a falling ball is met, the run's steps and the pass flag.
struct RunKind {
    jint heightLimit, steps, passFlag;
};
constexpr RunKind kRunKinds[] = {{8960, 3, 0}, {3584, 4, 0}, {5120, 2, 2}, {2560, 3, 1}, {7168, 3, 0}};
constexpr jint kDrivenRun = 1;
constexpr jint kThroughRun = 2;
constexpr jint kLobRun = 3;
constexpr jint kLongRun = 4;
// The runner meets a through ball and a lob this far short of where it lands.
constexpr jint kThroughPullBack = 6400;
constexpr jint kLobPullBack = 4352;
constexpr jint kFirstBackward = 4; // team-view directions 1..3 are forward
// The run-kind draw: a fifth of the kicking team's runs are long; a tenth of the others' driven.
constexpr jint kLongRunChance = 20;
constexpr jint kOtherRunChance = 90;
// Pass targets: the lead on the first attacker.
constexpr jint kPassOrder = 2;
constexpr jint kLateStage = 3;
constexpr jint kLateLead = 25600;
constexpr jint kLeadBase = 92160;
// The carried ball: the lead of a ball still travelling to the feet, and the feet's distance.
constexpr jint kTravelLead = 1280;
constexpr jint kFeetBase = 77;
constexpr jint kFeetScale = 16;
// Runs are counted against the planned path's length.
constexpr jint kRunLimit = 200;
constexpr jint kArrivalMargin = 256;
// stepsToReach takes several steps at once only below these sizes, with this margin.
constexpr jint kJumpStepBound = 1 << 20;
constexpr jint kJumpDistanceBound = 1 << 28;
constexpr jint kJumpMargin8 = 18;
// RunReachBound holds for these speeds only (a positive least pitch length; no product wraps).
constexpr jint kBoundSlowest = 16;
constexpr jint kBoundFastest = 1023;
// The boards: trigger lines, planes, ranges along them, and the rebound.
constexpr jint kBoardTop = 64000;
constexpr jint kRebound = 200;

struct Board {
    jint mode, plane, from, to;
};
constexpr Board kFarSide = {kPlaneY, 102400, -166912, 136192};
constexpr Board kNearSide = {kPlaneY, -94976, -128000, 153088};
constexpr Board kPlusEnd = {kPlaneX, 151040, -100096, 93696};
constexpr Board kMinusEnd = {kPlaneX, -148224, -75264, 105472};
constexpr jint kFarTrigger = 86017;
constexpr jint kNearTrigger = -86016;
constexpr jint kPlusTrigger = 135169;
constexpr jint kMinusTrigger = -86016;

jint pathEntry(const runtime::IntArray* path, const jint i) {
    return path != nullptr && path->inBounds(i) ? (*path)[i] : 0;
}

// Where an interception scan from path entry `first` stops: the first entry up to `last` whose
// segment (from the entry before it, or from the ball for `first` itself) the end of the flight
// lies near (isNearBallPath's test), else last + 1. Past the first entry the answer is the same
// for every runner asked about and, while the flight stands, on tick after tick; so it is kept
// with the entries it was worked out from, and given again only where those entries compare
// equal to the path as it is now: no writer of the path need say what it changed.
class FlightEnd {
public:
    jint stopFrom(const runtime::IntArray& px, const runtime::IntArray& py, const jint first, const jint last,
                  const jint endX, const jint endY, const Actor& ball) {
        if (first > last) {
            return last + 1;
        }
        if (nearEnd(endX, endY, ball.x, ball.y, px[first], py[first])) {
            return first;
        }
        jint a = first + 1;
        if (kept(px, py, first, last, endX, endY)) {
            if (nearAt >= 0 && nearAt <= last) {
                return nearAt;
            }
            if (upto >= last) {
                return last + 1;
            }
            a = upto + 1;
        } else {
            ex = endX;
            ey = endY;
            from = first;
            upto = first;
            nearAt = -1;
            xs[first] = px[first];
            ys[first] = py[first];
        }
        for (; a <= last; ++a) {
            xs[a] = px[a];
            ys[a] = py[a];
            upto = a;
            if (nearEnd(endX, endY, xs[a - 1], ys[a - 1], xs[a], ys[a])) {
                nearAt = a;
                return a;
            }
        }
        return last + 1;
    }

private:
    static bool nearEnd(const jint endX, const jint endY, const jint ax, const jint ay, const jint bx, const jint by) {
        return isPointNearSegment(endX, endY, ax, ay, bx, by, BallPathNearness::kTolerance);
    }
    // Whether what is kept answers for the segments after `first`: the same end, worked out from
    // `first` or before (and short of the near segment), and entries first.. as they were (those
    // up to `last`).
    bool kept(const runtime::IntArray& px, const runtime::IntArray& py, const jint first, const jint last,
              const jint endX, const jint endY) const {
        if (ex != endX || ey != endY || first < from || (nearAt >= 0 ? first >= nearAt : first > upto)) {
            return false;
        }
        // Nothing here allocates: the element storage stays where it is while it is compared.
        const jint n = std::min(upto, last) - first + 1;
        return std::equal(px.data() + first, px.data() + first + n, xs + first) &&
               std::equal(py.data() + first, py.data() + first + n, ys + first);
    }

    jint ex = 0;
    jint ey = 0;
    // Entries from..upto as they were; the segments into from + 1..upto were tested, and none
    // lay near but the one into nearAt (-1: none).
    jint from = 0;
    jint upto = -1;
    jint nearAt = -1;
    jint xs[kLastScanEntry + 1] = {};
    jint ys[kLastScanEntry + 1] = {};
};
FlightEnd flightEnd;

// The first path entry from j up to countEnd - 1 that a ground ball's runner at (atX, atY) is not
// turned away from, else countEnd: one too far off to measure safely, or one the bound does not
// rule out, with `allowed` the distance it allows at j, growing by `stride` an entry.
struct GroundWalk {
    const jint* xs;
    const jint* ys;
    jint atX, atY, nearest, stride;
};

jint firstInReachNarrow(const GroundWalk& w, jint j, const jint countEnd, jint allowed) {
    constexpr jint kSize = RunReachBound::kSizeLimit;
    for (; j < countEnd; ++j, allowed += w.stride) {
        const jint dx = w.xs[j] - w.atX;
        const jint dy = w.ys[j] - w.atY;
        if (dx <= -kSize || dx >= kSize || dy <= -kSize || dy >= kSize) {
            break;
        }
        const jint n = core::approxDistance(dx, dy);
        if (n < w.nearest || n <= allowed) {
            break;
        }
    }
    return j;
}

#if TARNWICK_WIDE_LANES
// firstInReachNarrow eight entries at a time with AVX2, the lanes past countEnd neither read nor
// counted; the tests of a lane are those of the loop, wrapping alike, and the first lane that
// ends the loop gives the answer.
[[gnu::target("avx2")]] jint firstInReachWide(const GroundWalk& w, jint j, const jint countEnd, const jint allowed) {
    constexpr jint kSize = RunReachBound::kSizeLimit;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i atX = _mm256_set1_epi32(w.atX);
    const __m256i atY = _mm256_set1_epi32(w.atY);
    const __m256i nearest = _mm256_set1_epi32(w.nearest);
    const __m256i above = _mm256_set1_epi32(kSize - 1);
    const __m256i below = _mm256_set1_epi32(-kSize + 1);
    const __m256i blockStride = _mm256_set1_epi32(8 * w.stride);
    __m256i bound = _mm256_add_epi32(_mm256_set1_epi32(allowed), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(w.stride)));
    for (; j < countEnd; j += 8, bound = _mm256_add_epi32(bound, blockStride)) {
        const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(countEnd - j), lanes);
        const __m256i dx = _mm256_sub_epi32(_mm256_maskload_epi32(w.xs + j, inside), atX);
        const __m256i dy = _mm256_sub_epi32(_mm256_maskload_epi32(w.ys + j, inside), atY);
        const __m256i far = _mm256_or_si256(
            _mm256_or_si256(_mm256_cmpgt_epi32(dx, above), _mm256_cmpgt_epi32(below, dx)),
            _mm256_or_si256(_mm256_cmpgt_epi32(dy, above), _mm256_cmpgt_epi32(below, dy)));
        const __m256i n = octagonalNorm8(_mm256_abs_epi32(dx), _mm256_abs_epi32(dy));
        // Turned away: at least nearest and beyond the bound; every other lane ends the walk.
        const __m256i away = _mm256_andnot_si256(_mm256_cmpgt_epi32(nearest, n), _mm256_cmpgt_epi32(n, bound));
        const __m256i ends = _mm256_and_si256(inside, _mm256_or_si256(far, _mm256_xor_si256(away, _mm256_set1_epi32(-1))));
        if (const auto mask = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(ends))); mask != 0) {
            return j + std::countr_zero(mask);
        }
    }
    return countEnd;
}
#endif

jint firstInReach(const GroundWalk& w, const jint j, const jint countEnd, const jint allowed) {
#if TARNWICK_WIDE_LANES
    if (hasWideLanes()) {
        const jint found = firstInReachWide(w, j, countEnd, allowed);
#if TARNWICK_CHECKED
        if (const jint narrow = firstInReachNarrow(w, j, countEnd, allowed); narrow != found) {
            runtime::log("interceptBallPath: the wide walk stops at entry %d, the narrow one at %d", found, narrow);
            std::abort();
        }
#endif
        return found;
    }
#endif
    return firstInReachNarrow(w, j, countEnd, allowed);
}

// interceptBallPath's walk over the path entries first..stop - 1 for a runner at (x, y): the
// entries it need not count are passed over here, in a loop without calls, so that only the
// few it counts pay for a call.
struct EntryScan {
    const runtime::IntArray& px;
    const runtime::IntArray& py;
    const runtime::IntArray* pz; // a lofted ball's heights, else null
    RunReachBound bound;         // turns away entries too far for a run in time
    jint first, stop, lowest, x, y;

    // The first entry from j on that is to be counted, stop when none. An entry of a lofted ball
    // too high or too low to be taken (he would only watch it fly on) is not asked about; `asked`
    // is left at the last entry that was.
    jint next(jint j, jint& asked) const {
        if (pz == nullptr) {
            return nextOnGround(j, asked);
        }
        // Held in locals (the element storage too: nothing here allocates), so that the loop
        // keeps them in registers.
        const jint* const xs = px.data();
        const jint* const ys = py.data();
        const RunReachBound reach = bound;
        const jint end = stop;
        const jint low = lowest;
        const jint atX = x;
        const jint atY = y;
        const jint base = first;
        jint lastAsked = asked;
        for (; j < end; ++j) {
            if (pz->inBounds(j) && ((*pz)[j] > kHighestMeeting || (*pz)[j] < low)) {
                continue;
            }
            lastAsked = j;
            if (!reach.outOfReach(xs[j] - atX, ys[j] - atY, j - base + 1)) {
                break;
            }
        }
        asked = lastAsked;
        return j;
    }

    // next for a ball on the ground, where every entry is asked about: the bound's test taken
    // apart, with the distance it allows growing by a stride an entry, and the entries it cannot
    // turn away (beyond its count, or too far off to measure safely) ending the walk.
    jint nextOnGround(jint j, jint& asked) const {
        const jint end = stop;
        if (j >= end) {
            return j;
        }
        const RunReachBound reach = bound;
        if (reach.stride == 0) {
            asked = j;
            return j;
        }
        // The bound's count runs from 1 at `first`; past kLongestCount it turns nothing away. The
        // element storage is held: nothing here allocates.
        const jint countEnd = std::min(end, first + RunReachBound::kLongestCount);
        const GroundWalk walk{px.data(), py.data(), x, y, reach.nearest, reach.stride};
        j = firstInReach(walk, j, countEnd, reach.reach + (j - first) * reach.stride);
        asked = j < end ? j : end - 1;
        return j;
    }
};

bool hitsBoard(Actor* ball, const Board& board) {
    if (!ballHitsRect(ball, board.mode, board.plane, board.from, board.to, kBoardTop, 0)) {
        return false;
    }
    ballRebound(board.mode, kRebound);
    return true;
}

} // namespace

void CTeam::planBallRun(const jint kind) {
    GameStatics* const s = statics();
    const RunKind& rule = kRunKinds[kind >= 0 && kind <= kLongRun ? kind : kLobRun];
    passFlag = rule.passFlag;
    runSteps = rule.steps;
    const runtime::IntArray* const pathX = s->ballPathX;
    const runtime::IntArray* const pathY = s->ballPathY;
    const runtime::IntArray* const pathZ = s->ballPathZ;
    const jint start = core::clamp(s->ballPathIndex, 0, kPathLast);
    // The entry before the first: the path's own first entry when the flight has just begun.
    jint h = pathEntry(pathZ, start > 0 ? start - 1 : 0);
    jint e = start;
    for (jint i = start; i <= kPathLast; ++i) {
        if (absInt(pathEntry(pathX, i)) > kPitchEndX || absInt(pathEntry(pathY, i)) > kPitchSideY) {
            break;
        }
        const jint z = pathEntry(pathZ, i);
        if (z < h) {
            if (z < 1) {
                break;
            }
            if (z <= rule.heightLimit) {
                e = i;
                break;
            }
        } else {
            e = i;
        }
        h = z;
    }
    runTargetX = pathEntry(pathX, e);
    runTargetY = pathEntry(pathY, e);
    runStepBudget = e - s->ballPathIndex + 1;
    runFaceX = runTargetX;
    runFaceY = runTargetY;
    jint chosen = kind;
    const CPlayer* const ballPlayer =
        teamIndex >= 0 && teamIndex < kTeams ? s->teamBallPlayer[teamIndex].get() : nullptr;
    if (ballPlayer != nullptr && s->kickingTeam == teamIndex && passFlag != 0) {
        const jint d =
            orientDirection(directionFromVector(runTargetX - ballPlayer->x, runTargetY - ballPlayer->y));
        if (d == 0 || d >= kFirstBackward) {
            passFlag = 0;
            chosen = kDrivenRun;
        } else {
            // The pull-back runs along the team-view direction as it was computed.
            core::directionToVector(kind == kThroughRun ? kThroughPullBack : kLobPullBack, d);
            runTargetX -= s->vectorX;
            runTargetY -= s->vectorY;
        }
    }
    runKind = chosen;
}

void CPlayer::takeBall() {
    if (controlled != 0 || team == nullptr) {
        return;
    }
    GameStatics* const s = statics();
    const jint t = team->teamIndex;
    if (t < 0 || t >= kTeams) {
        return;
    }
    CPlayer* const previous = s->teamBallPlayer[t];
    if (previous != nullptr) {
        previous->controlled = 0;
    }
    controlled = 1;
    ballFlagB = 1;
    if (previous != this && isOffside()) {
        s->offsidePlayer = this;
    }
    s->teamBallPlayer[t] = this;
    team->passFlag = 0;
    for (jbyte& flag : takeFlags) {
        flag = 0;
    }
    takeCount = 1;
    if (team->runActive == 0) {
        return;
    }
    const jint r = core::randomRange(0, 99);
    const CPlayer* const last = s->lastTouchPlayer;
    const bool keeperTouched = last != nullptr && last->slot == kKeeperSlot;
    jint k = 0;
    if (s->kickingTeam == t) {
        k = !keeperTouched && r < kLongRunChance ? kLongRun : 0;
    } else if (!keeperTouched && !(last != nullptr && last->isWideAttackingCell()) &&
               !team->isInShootingZone(x, y) &&
               !(team->opponent != nullptr && team->opponent->isInPenaltyArea(x, y))) {
        k = r < kOtherRunChance ? 0 : kDrivenRun;
    }
    team->planBallRun(k);
}

void CPlayer::setPassTarget(const jint px, const jint py, const jint flag) {
    GameStatics* const s = statics();
    order = kPassOrder;
    targetX = px;
    targetY = py;
    const jint t = team != nullptr ? team->teamIndex : -1;
    const CPlayer* const attacker = t >= 0 && t < kTeams ? s->firstAttacker[t].get() : nullptr;
    if (attacker != nullptr) {
        targetX = attacker->x;
        targetY = attacker->y;
    }
    // The pass is meant for the attacker whose point it leads (see namePassReceiver).
    passReceiverSlot = attacker != nullptr && attacker != this ? attacker->slot : -1;
    if (s->matchPhase == kOpenPlay) {
        jint lead = 0;
        if (s->carrierStage >= kLateStage) {
            lead = kLateLead;
        } else if (attacker != nullptr) {
            lead = core::randomRange(0, 1) == 1 ? kLeadBase / 4 : kLeadBase / 3;
        }
        targetX += team != nullptr && team->sideFlag != 0 ? lead : -lead;
    }
    orderMode = flag;
}

jint stepsToReach(const jint speed, const jint x0, const jint y0, const jint x1, const jint y1, const jint limit) {
    GameStatics* const s = statics();
    jint r = (speed >> 1) + kArrivalMargin;
    // scaleVectorTo's pair, worked out here (inline) and left as it leaves it.
    jint vx = 0;
    jint vy = 0;
    core::scaledVector(speed, x1 - x0, y1 - y0, vx, vy);
    s->vectorX = vx;
    s->vectorY = vy;
    const jint length = core::approxPitchDistance(vx, vy);
    if (length != 0) {
        const jint step = (speed * kScreenUnit) >> kFixedShift;
        vx = idiv(vx * step, length);
        vy = idiv(vy * step, length);
        r = idiv(step * r, length);
    }
    jint n = 0;
    jint x = x0;
    jint y = y0;
    // A run that has not arrived within the planned path's length is out of it; a run without
    // speed or direction would never arrive.
    const jint most = std::min(limit, kRunLimit);
    // approxDistance lies within 7/8 below and 5/4 above the exact octagonal norm max + 3/8 min, a
    // norm; a step moves that norm by at most the step's own, stepNorm8 / 8. So k steps leave an
    // approxDistance of at least left - k * stepNorm8 / 8 - 17/8, above r for every k with
    // k * stepNorm8 <= 8 * (left - r) - 18: those points cannot arrive, and the walk goes on from the
    // first one that may (small values only, where nothing wraps).
    const jint ax = core::detail::javaAbs(vx);
    const jint ay = core::detail::javaAbs(vy);
    const bool jumps = std::max(ax, ay) < kJumpStepBound;
    const jlong stepNorm8 = 8 * jlong{std::max(ax, ay)} + 3 * jlong{std::min(ax, ay)};
    for (;;) {
        const jint dx = x1 - x;
        const jint dy = y1 - y;
        const jint left = core::approxDistance(dx, dy);
        if (left <= r || n >= most) {
            return n;
        }
        jint j = 1;
        if (jumps && std::max(core::detail::javaAbs(dx), core::detail::javaAbs(dy)) < kJumpDistanceBound) {
            const jlong spare = 8 * (static_cast<jlong>(left) - r) - kJumpMargin8;
            // Standing still, the distance never changes: no point up to the last can arrive.
            const jlong skipped = stepNorm8 == 0 ? most - n : spare >= stepNorm8 ? spare / stepNorm8 : 0;
            j = static_cast<jint>(std::min<jlong>(skipped + 1, most - n));
        }
        x += vx * j;
        y += vy * j;
        n += j;
    }
}

RunReachBound::RunReachBound(const jint speed) {
    // Outside these sizes nothing below is known not to wrap; every entry is then counted.
    if (speed < kBoundSlowest || speed > kBoundFastest) {
        return;
    }
    // Proof, for a target at octagonal distance n >= 4 * speed. approxDistance lies within
    // -7/8 .. +5/4 of the true length of its norm (max + 3/8 min, convex). scaleVectorTo's move
    // (a, b) truncates speed * (x, y) / n by under 1 a part, so its true length lies within
    // speed - 2 .. speed + 1. The pitch frame's linear map takes every vector to one at least
    // 1.3018 times as long in that norm (the least ratio, found at the corner (0, 1) of the
    // frame's unit octagon, which maps back to (-0.5722, 0.5224) of length 0.7681), and its
    // truncations and shifts cost under 7.125; so the pitch length the move is divided by is at
    // least 5/4 * (speed - 2) - 8 =: least, positive for these speeds.
    nearest = 4 * speed;
    const jint step = (speed * kScreenUnit) >> kFixedShift;
    const jint least = (5 * (speed - 2)) / 4 - 8;
    // The rescaled step's true length is below step * (speed + 1) / least, the arrival range
    // below step * ((speed >> 1) + 256) / least: both rounded up.
    stride = (step * (speed + 1) + least - 1) / least;
    // n steps of true length at most stride bring the approxDistance left down by at most
    // n * stride + 7/8 + 5/4 (the two ends' rounding): an arrival within t - 1 steps needs an
    // approxDistance of at most reach + (t - 1) * stride. (Its jumps test only some of the single
    // steps' points, so stepsToReach counts no fewer; with t <= 200 it counts on to t.)
    reach = (step * ((speed >> 1) + kArrivalMargin) + least - 1) / least + 3;
}

BallInterception interceptBallPath(const CPlayer* p, const jint speed, const jint lowest) {
    const GameStatics* const s = statics();
    const Actor* const ball = s->ball;
    const runtime::IntArray* const pathX = s->ballPathX;
    const runtime::IntArray* const pathY = s->ballPathY;
    BallInterception found;
    if (p == nullptr || ball == nullptr || pathX == nullptr || pathY == nullptr) {
        return found;
    }
    const runtime::IntArray* const pathZ = s->ballPathZ;
    const bool lofted = s->ballState == kBallLofted || s->ballState == kBallLoftedHigh;
    const jint first = s->ballPathIndex < 0 ? 0 : s->ballPathIndex;
    const jint last = std::min({kLastScanEntry, pathX->length - 1, pathY->length - 1});
    // The scan moves nothing: it ends where the end of the flight lies near the path as it
    // stands (a ball at rest or sent to a point has no flight to end).
    const bool flying = s->ballState != kBallPlaced && s->ballState != kBallSent;
    const jint stop =
        flying ? flightEnd.stopFrom(*pathX, *pathY, first, last, ball->aimX, ball->aimY, *ball) : last + 1;
    const EntryScan scan{*pathX, *pathY, lofted ? pathZ : nullptr, RunReachBound(speed),
                         first,  stop,   lowest,                  p->x,
                         p->y};
    jint asked = -1;
    jint counted = -1; // the last entry counted
    for (jint j = scan.next(first, asked); j < stop; j = scan.next(j + 1, asked)) {
        const jint t = j - first + 1;
        const jint x1 = (*pathX)[j];
        const jint y1 = (*pathY)[j];
        counted = j;
        if (stepsToReach(speed, scan.x, scan.y, x1, y1, t) < t) {
            found.t = t;
            found.x = x1;
            found.y = y1;
            break;
        }
    }
    // vectorX, vectorY as counting the last entry asked about would have left them.
    if (asked >= 0 && asked != counted) {
        core::scaleVectorTo(speed, (*pathX)[asked] - p->x, (*pathY)[asked] - p->y);
    }
    return found;
}

jint CPlayer::carryBall() {
    GameStatics* const s = statics();
    Actor* const ball = s->ball;
    if (ball == nullptr) {
        return s->ballState;
    }
    if (s->matchTicks < s->ballArrivalTick) {
        core::directionToVector(kTravelLead, direction);
        const jlong left = s->ballArrivalTick - s->matchTicks;
        const jlong longest = 0x7FFFFFFF;
        return kickBallTo(x + vx + s->vectorX, y + vy + s->vectorY,
                          static_cast<jint>(left < longest ? left : longest));
    }
    ball->setVx(vx);
    ball->setVy(vy);
    if (ball->vz > 0) {
        ball->setVz(-ball->vz);
    }
    ball->ax = 0;
    ball->ay = 0;
    core::directionToVector((handicapLevel + kFeetBase) * kFeetScale, direction);
    if (s->matchPhase == kOpenPlay) {
        ball->setX(x + s->vectorX);
        ball->setY(y + s->vectorY);
    }
    s->ballState = kBallSent;
    return kBallSent;
}

void ballHitsBoards(Actor* const ball) {
    if (ball == nullptr) {
        return;
    }
    bool hit = false;
    if (ball->vy >= 1 && ball->y >= kFarTrigger) {
        hit = hitsBoard(ball, kFarSide);
    }
    if (!hit && ball->vy < 0 && ball->y < kNearTrigger) {
        hit = hitsBoard(ball, kNearSide);
    }
    if (!hit && ball->vx >= 1 && ball->x >= kPlusTrigger) {
        hit = hitsBoard(ball, kPlusEnd);
    }
    if (!hit && ball->vx < 0 && ball->x < kMinusTrigger) {
        hit = hitsBoard(ball, kMinusEnd);
    }
    if (hit) {
        planBallPath(-1, 0);
    }
}

} // namespace game::match
