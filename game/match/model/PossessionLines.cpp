// Possession and lines (see PossessionLines.h).
#include "game/match/model/PossessionLines.h"

#include <algorithm>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/MatchTuning.h"
#include "game/match/model/Ball.h"
#include "game/match/model/WideLanes.h"
#include "runtime/Log.h"

namespace game::match {

namespace {

constexpr jint kTeams = 2;
constexpr jint kNobody = 2;
constexpr jint kOpenPlay = 0;
constexpr jint kGoalKick = 4;
// Without a holder in open play the grids are rebuilt on ticks whose two low bits are clear.
constexpr runtime::jlong kLooseBallTicks = 3;
// A holder who has moved this far on either axis asks for a rebuild.
constexpr jint kHolderMove = 32 * 256;
// Ticks after which the grids are rebuilt anyway: in open play and in the restarts.
constexpr jint kOpenPlayRebuild = 30;
constexpr jint kRestartRebuild = 120;
// A holder's actions: standing free, moving.
constexpr jint kFreeAction = 0;
constexpr jint kMovingAction = 1;

jint absolute(const jint v) {
    return v < 0 ? -v : v;
}

void setPossession(const jint teamIndex) {
    for (jint t = 0; t < kTeams; ++t) {
        if (CTeam* team = matchTeam(t); team != nullptr) {
            team->possession = t == teamIndex ? 1 : -1;
        }
    }
}

void noteAttack(GameStatics* s, const jint teamIndex) {
    s->newAttack = teamIndex != s->lastAttackingTeam;
    s->lastAttackingTeam = teamIndex;
    // carrierStage counts the current attack (a shot leaves its stage in it): the other team's
    // attack starts from nothing, so its passes are not led as if it were late in the last one.
    if (s->newAttack != 0) {
        s->carrierStage = 0;
    }
}

// Steps 1-3: the team with the ball, and the phase team's outside open play.
void updateBallTeam(GameStatics* s, const Actor* ball) {
    CPlayer* holder = s->ballHolder;
    s->possessionTeam = holder != nullptr && holder->team != nullptr ? holder->team->teamIndex : kNobody;
    s->possessionChanged = s->possessionTeam != s->previousPossessionTeam;
    s->previousPossessionTeam = s->possessionTeam;
    if (s->possessionChanged) {
        if (s->possessionTeam != kNobody) {
            s->firstTeamInPossession = s->possessionTeam == 0 ? 1 : 0;
            setPossession(s->possessionTeam);
            noteAttack(s, s->possessionTeam);
            s->possessionStartX = holder->x;
            s->possessionStartY = holder->y;
        } else {
            s->loosePointX = ball->aimX;
            s->loosePointY = ball->aimY;
        }
    }
    if (s->matchPhase != kOpenPlay) {
        setPossession(s->phaseTeam);
        noteAttack(s, s->phaseTeam);
    }
}

void updateShapes(const GameStatics* s, const Actor* ball) {
    const bool fromCentre = s->keeperHoldsBall || s->matchPhase == kGoalKick;
    for (jint t = 0; t < kTeams; ++t) {
        CTeam* team = matchTeam(t);
        if (team == nullptr) {
            continue;
        }
        if (fromCentre) {
            team->computeShape(0, 0);
        } else {
            team->computeShape(team->toCell(ball->x), team->toCell(ball->y));
        }
    }
}

// Step 5: whether the zone grids are to be rebuilt on this tick.
bool rebuildWanted(GameStatics* s, const Actor* ball) {
    bool wanted = false;
    if (s->matchPhaseChanged) {
        wanted = true;
    } else if (s->possessionTeam == kNobody && s->matchPhase == kOpenPlay) {
        wanted = (s->matchTicks & kLooseBallTicks) == 0;
    } else if (s->matchPhase == kOpenPlay) {
        if (const CPlayer* holder = s->ballHolder; holder != nullptr) {
            if (absolute(holder->x - s->possessionStartX) >= kHolderMove ||
                absolute(holder->y - s->possessionStartY) >= kHolderMove) {
                wanted = true;
                s->possessionStartX = holder->x;
                s->possessionStartY = holder->y;
            }
        } else if (ball->aimX != s->loosePointX || ball->aimY != s->loosePointY) {
            wanted = true;
            s->loosePointX = ball->aimX;
            s->loosePointY = ball->aimY;
        }
    }
    if (s->matchPhase != kGoalKick) {
        const jint limit = s->matchPhase == kOpenPlay ? kOpenPlayRebuild : kRestartRebuild;
        if (s->rebuildTicks > limit && (s->matchPhase == kOpenPlay || s->phaseStep != 0)) {
            wanted = true;
        }
    }
    return wanted;
}

// Step 6: every player on the pitch's view of the ball, measured for both teams in one block, and
// each team's offside line from the ball and the opposing outfield players on the pitch.
void updateLines(const Actor* ball) {
    const jint bx = ball->x;
    const jint by = ball->y;
    BallOffsets view;
    CPlayer* seen[BallOffsets::kLanes];
    jint n = 0;
    const auto see = [&](CPlayer* const p) {
        view.dx[n] = bx - p->x;
        view.dy[n] = by - p->y;
        seen[n] = p;
        ++n;
    };
    // The deepest of the outfield up to slot last - 1 towards +x (ahead) or -x, the side chosen
    // before the loop: one test a player.
    const auto outfield = [&]<bool ahead>(const runtime::ObjectArray& squad, const jint last, jint& line) {
        for (jint i = CPlayer::kKeeperSlot + 1; i < last; ++i) {
            CPlayer* const p = static_cast<CPlayer*>(squad[i]);
            if (p == nullptr || p->outOfPlay != 0) {
                continue;
            }
            line = ahead ? std::max<jint>(line, p->x) : std::min<jint>(line, p->x);
            see(p);
        }
    };
    static_assert(BallOffsets::kLanes >= kTeams * CTeam::kOnPitch);
    // Both full teams fill all but the last two lanes.
    view.clearLastBlock();
    for (jint t = 0; t < kTeams; ++t) {
        CTeam* const own = matchTeam(t);
        if (own == nullptr) {
            continue;
        }
        // Read once: the stores below would make every player read them again.
        const runtime::ObjectArray* const squad = own->players;
        const jint last = squad != nullptr ? std::min(CTeam::kOnPitch, squad->length) : 0;
        // The keeper sees the ball but draws no line: taken before the outfield, whose loop then
        // needs no test of the slot.
        if (last > CPlayer::kKeeperSlot) {
            if (CPlayer* const keeper = static_cast<CPlayer*>((*squad)[CPlayer::kKeeperSlot]);
                keeper != nullptr && keeper->outOfPlay == 0) {
                see(keeper);
            }
        }
        // The line is drawn for the opponents, towards the side they attack.
        CTeam* const opponent = own->opponent;
        const bool ahead = opponent != nullptr && opponent->sideFlag != 0;
        jint line = bx;
        // A full squad, the usual one, walks a fixed count: no test of the end a player.
        if (last == CTeam::kOnPitch) {
            if (ahead) {
                outfield.template operator()<true>(*squad, CTeam::kOnPitch, line);
            } else {
                outfield.template operator()<false>(*squad, CTeam::kOnPitch, line);
            }
        } else if (last > 0) {
            if (ahead) {
                outfield.template operator()<true>(*squad, last, line);
            } else {
                outfield.template operator()<false>(*squad, last, line);
            }
        }
        if (opponent != nullptr) {
            opponent->offsideLineCell = opponent->toCell(line);
        }
    }
    if (n < BallOffsets::kLastBlock) {
        view.clearFrom(n);
    }
    view.measure();
    for (jint i = 0; i < n; ++i) {
        CPlayer* const p = seen[i];
        p->defaultDirection = view.direction[i];
        p->distanceToBall = view.distance[i];
        p->moveWord = 0;
    }
}

// A holder never stays away from the ball: in open play, a ball on the ground further from its
// holder than he can reach (a collision set him back, his walk took him off it, a keeper's hold
// was cut short) is loose again, and both teams plan afresh so that the nearest go for it.
void releaseStrayHolder(GameStatics* s, const Actor* ball) {
    CPlayer* const holder = s->ballHolder;
    if (holder == nullptr || s->matchPhase != kOpenPlay || ball->z >= kHolderReachHeight ||
        core::approxDistance(holder->x - ball->x, holder->y - ball->y) <= kHolderReach ||
        holder->vx != 0 || holder->vy != 0 || ball->vx != 0 || ball->vy != 0) {
        return;
    }
    releaseHolder(holder);
}

} // namespace

namespace {

using detail::kDiagonalHigh;
using detail::kDiagonalLow;
using detail::kDirectionFixedOne;

// Below 2^21 the products of the direction's test fit in an int; above it they wrap, and the
// block is measured again lane by lane.
constexpr std::uint32_t kFarMagnitude = 1u << 21;

#if TARNWICK_WIDE_LANES
// The block eight lanes at a time with AVX2: the arithmetic of measureNarrow, wrapping alike,
// with selections by mask. Whether a lane's magnitude reaches kFarMagnitude.
[[gnu::target("avx2")]] bool measureWide(const jint* const dx, const jint* const dy, jint* const direction,
                                         jint* const distance) {
    static_assert(BallOffsets::kLanes % 8 == 0 && kDirectionFixedOne == 1 << 8);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i two = _mm256_set1_epi32(2);
    const __m256i four = _mm256_set1_epi32(4);
    const __m256i six = _mm256_set1_epi32(6);
    const __m256i seven = _mm256_set1_epi32(7);
    const __m256i lowBound = _mm256_set1_epi32(kDiagonalLow + 1);
    const __m256i highBound = _mm256_set1_epi32(kDiagonalHigh);
    __m256i magnitudes = zero;
    for (jint i = 0; i < BallOffsets::kLanes; i += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dx + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dy + i));
        const __m256i ax = _mm256_abs_epi32(x);
        const __m256i ay = _mm256_abs_epi32(y);
        magnitudes = _mm256_or_si256(magnitudes, _mm256_or_si256(ax, ay));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(distance + i), octagonalNorm8(ax, ay));
        const __m256i a = _mm256_slli_epi32(ay, 8);
        const __m256i right = _mm256_cmpgt_epi32(x, zero);
        const __m256i down = _mm256_cmpgt_epi32(y, zero);
        const __m256i alongX = _mm256_sub_epi32(six, _mm256_and_si256(right, four));
        const __m256i alongY = _mm256_and_si256(down, four);
        // Right: 1, or 3 going down; left: 7, or 5 going down.
        const __m256i diagonal = _mm256_add_epi32(
            _mm256_sub_epi32(_mm256_sub_epi32(seven, _mm256_and_si256(right, six)), _mm256_and_si256(down, two)),
            _mm256_and_si256(right, alongY));
        const __m256i belowHigh = _mm256_cmpgt_epi32(_mm256_mullo_epi32(ax, highBound), a);
        const __m256i belowLow = _mm256_cmpgt_epi32(_mm256_mullo_epi32(ax, lowBound), a);
        const __m256i offX = _mm256_blendv_epi8(alongY, diagonal, belowHigh);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(direction + i), _mm256_blendv_epi8(offX, alongX, belowLow));
    }
    const __m256i far = _mm256_and_si256(magnitudes, _mm256_set1_epi32(static_cast<jint>(~(kFarMagnitude - 1))));
    return _mm256_testz_si256(far, far) == 0;
}
#else
bool measureWide(const jint*, const jint*, jint*, jint*) {
    return false;
}
#endif

} // namespace

void BallOffsets::measure() {
    if (!hasWideLanes()) {
        measureNarrow();
        return;
    }
    if (measureWide(dx, dy, direction, distance)) [[unlikely]] {
        measureFar();
    }
}

void BallOffsets::measureNarrow() {
    std::uint32_t magnitudes = 0;
    for (jint i = 0; i < kLanes; ++i) {
        const jint ax = core::detail::javaAbs(dx[i]);
        const jint ay = core::detail::javaAbs(dy[i]);
        magnitudes |= static_cast<std::uint32_t>(ax | ay);
        distance[i] = core::detail::octagonalNorm(ax, ay);
        const jint a = ay * kDirectionFixedOne;
        const jint right = dx[i] > 0 ? 1 : 0;
        const jint down = dy[i] > 0 ? 1 : 0;
        const jint diagonal = right != 0 ? 1 + 2 * down : 7 - 2 * down;
        const jint alongY = a >= kDiagonalHigh * ax ? 4 * down : diagonal;
        direction[i] = a < (kDiagonalLow + 1) * ax ? 6 - 4 * right : alongY;
    }
    if (magnitudes >= kFarMagnitude) [[unlikely]] {
        measureFar();
    }
}

void BallOffsets::measureFar() {
    for (jint i = 0; i < kLanes; ++i) {
        direction[i] = directionFromVector(dx[i], dy[i]);
    }
}

void releaseHolder(CPlayer* holder) {
    holder->dropPossession();
    if (holder->team != nullptr) {
        holder->team->actingSlot = holder->slot;
    }
    for (jint t = 0; t < kTeams; ++t) {
        if (CTeam* team = matchTeam(t); team != nullptr) {
            team->planningNeeded = 1;
        }
    }
}

void updatePossession() {
    GameStatics* s = statics();
    const Actor* ball = s->ball;
    if (ball == nullptr) {
        runtime::log("updatePossession: no ball");
        return;
    }
    releaseStrayHolder(s, ball);
    updateBallTeam(s, ball);
    updateShapes(s, ball);
    const bool rebuild = rebuildWanted(s, ball);
    s->zoneGridFrozen = rebuild ? 1 : 0;
    s->rebuildTicks = rebuild ? 0 : s->rebuildTicks + 1;
    updateLines(ball);
}

namespace {

// The lines the ball at a holder's feet stays within: the goal lines and the touchlines.
constexpr jint kGoalLineX = 135168;
constexpr jint kTouchLineY = 86016;
// The states of a pass's reception, straight on and turning.
constexpr jint kReceiveStraight = 29;
constexpr jint kReceiveTurning = 30;

bool isOverLine(const jint x, const jint y) {
    return x > kGoalLineX || x < -kGoalLineX || y > kTouchLineY || y < -kTouchLineY;
}

// Whether the ball's next step, or the holder's with the ball carried kCarryReach ahead of him in
// his facing, would take the ball over a line.
bool carriesOverLine(const CPlayer* holder, const Actor* ball) {
    GameStatics* const s = statics();
    core::directionToVector(kCarryReach, holder->direction);
    return isOverLine(holder->x + holder->vx + s->vectorX, holder->y + holder->vy + s->vectorY) ||
           isOverLine(ball->x + ball->vx, ball->y + ball->vy);
}

// Whether an outfield holder on the move towards his own goal would, with his next step, carry
// the ball over his own goal line: his run to a point on that line (the chase of a shot he met on
// its way in) took it into his own net.
bool carriesOverOwnGoalLine(const CPlayer* holder, const Actor* ball) {
    GameStatics* const s = statics();
    const CTeam* const team = holder->team;
    if (team == nullptr || team->orientX(holder->vx) >= 0) {
        return false;
    }
    core::directionToVector(kCarryReach, holder->direction);
    return team->orientX(holder->x + holder->vx + s->vectorX) < -kGoalLineX ||
           team->orientX(ball->x + ball->vx) < -kGoalLineX;
}

// The ball's brake along its motion, at least 1 on a moving axis so that both axes come to rest.
jint brakeShare(const jint v, const jint speed) {
    if (v == 0) {
        return 0;
    }
    const jint b = runtime::idiv(v * kUncarriedBallFriction, speed);
    return v > 0 ? std::max(b, 1) : std::min(b, -1);
}

// Keeps the ball at the holder's feet; whether it did.
bool carryAtFeet(GameStatics* s, Actor* ball) {
    CPlayer* const holder = s->ballHolder;
    if (holder == nullptr || s->keeperHoldsBall != 0 ||
        (holder->action != kFreeAction && holder->action != kMovingAction) || ball->z >= kHolderReachHeight) {
        return false;
    }
    // A keeper's ball at his feet is his own to play, but he too stops at his own goal line: run
    // off the pitch there he let the ball go along his run, into his own net.
    if (holder->slot == CPlayer::kKeeperSlot && !carriesOverOwnGoalLine(holder, ball)) {
        return false;
    }
    const jint apart = core::approxDistance(holder->x - ball->x, holder->y - ball->y);
    if (apart > kHolderReach) {
        return false;
    }
    const bool receiving = holder->state == kReceiveStraight || holder->state == kReceiveTurning;
    const bool ownGoalLine = carriesOverOwnGoalLine(holder, ball);
    if ((receiving && carriesOverLine(holder, ball)) || ownGoalLine) {
        holder->setVx(0);
        holder->setVy(0);
        holder->ax = 0;
        holder->ay = 0;
        if (ownGoalLine) {
            // His run ends here: the ball carrier's next plan takes over.
            holder->stop(0);
        }
        if (!isOverLine(ball->x, ball->y)) {
            placeBall(ball->x, ball->y);
        }
        return true;
    }
    const bool turning = holder->direction != holder->wantedDirection;
    if (holder->vx == 0 && holder->vy == 0 && !turning && s->ballState != kBallSent) {
        return false;
    }
    // A gather ends within kCarryGatherTicks; an arrival tick further off is left from an
    // earlier match (its clock started again) and would hold the ball still.
    if (s->ballArrivalTick > s->matchTicks + kCarryGatherTicks) {
        s->ballArrivalTick = s->matchTicks;
    }
    if (apart > kCarryReach && s->ballArrivalTick <= s->matchTicks) {
        s->ballArrivalTick = s->matchTicks + kCarryGatherTicks;
    }
    holder->carryBall();
    return true;
}

} // namespace

// A ball holder in open play who runs or turns keeps the ball at his feet: without that a
// dribbler walked off the ball and stood holding it out of his reach, unable to play it, until an
// opponent took it. A ball he pushed a little ahead (his first touch) is drawn back to his feet
// over a few ticks rather than at once. When he stops, the ball he carried stops at his feet. A
// receiver met on the run stops at a line rather than carry the pass over it: the reception keeps
// the run he met it with, and receivers took the ball out of play with nobody near. A keeper, a
// holder in a kick or challenge, a ball in the air and a ball out of his reach (released by
// updatePossession) are left alone; a ball he carried and no longer carries slows as a ground
// ball does, where it kept his pace and ran on, held by nobody who could reach it, until it went
// out of play.
void carryHolderBall() {
    GameStatics* const s = statics();
    Actor* const ball = s->ball;
    if (ball == nullptr || s->matchPhase != kOpenPlay || carryAtFeet(s, ball)) {
        return;
    }
    if (s->ballState == kBallSent && s->ballArrivalTick <= s->matchTicks) {
        const jint speed = core::approxDistance(ball->vx, ball->vy);
        if (speed > 0) {
            ball->ax = brakeShare(ball->vx, speed);
            ball->ay = brakeShare(ball->vy, speed);
        }
    }
}

} // namespace game::match
