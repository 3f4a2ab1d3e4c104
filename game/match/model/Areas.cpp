// The areas, offside, the goalkeeper's position, the nearest player to the ball and the space
// rating (see Areas.h and CPlayer.h).
#include "game/match/model/Areas.h"

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/MatchTuning.h"
#include "game/match/model/Ball.h"
#include "game/match/model/NearestOnPitch.h"
#include "game/match/model/WideLanes.h"

namespace game::match {

using runtime::idiv;

namespace {

// The lines in the team's view (own goal at -x).
constexpr jint kGoalLine = 134912;
constexpr jint kPenaltyLine = -91648;
constexpr jint kPenaltyHalfWidth = 48384;
constexpr jint kGoalAreaLine = -121856;
constexpr jint kGoalAreaHalfWidth = 17408;
// The goal line and the goal's half width (to the post), for a ball sent behind the goal.
constexpr jint kBehindGoalLineX = 135168;
constexpr jint kBehindPostY = 9984;
constexpr jint kShiftedLineBase = 358;
constexpr jint kShiftedLineStep = 4;
constexpr jint kShiftedLineShift = 8;
constexpr jint kShiftedCentreShift = 9;
constexpr jint kShootingCellX = 11;
constexpr jint kShootingCellY = 6;
// The goalkeeper's furthest x from the centre and y either side; his distance off the line.
constexpr jint kKeeperMaxX = 133120;
constexpr jint kKeeperMaxY = 7680;
constexpr jint kKeeperBaseSteps = 32;
constexpr jint kKeeperNearDistance = 16384;
constexpr jint kKeeperStepDistance = 5632;
constexpr jint kFineShift = 8;
// Offside: the lead over the passer; the first outfield slot and the last on the pitch.
constexpr jint kOffsideLead = 1024;
constexpr jint kFirstOutfield = 1;
constexpr jint kLastOnPitch = 10;
constexpr jint kOpenPlay = 0;
// Nearest to the ball only below this; the keeper counts as nearest for a ball this central.
constexpr jint kNearestLimit = 334848;
constexpr jint kCentralBallHalfWidth = 24192;
// rateSpace: blocked within this in the move's direction; opponents this near lower the grade.
constexpr jint kBlockedDistance = 12288;
constexpr jint kCrowdedDistance = 16384;
constexpr jint kTightDistance = 32768;
constexpr jint kFreeGrade = 3;
constexpr jint kTightGrade = 2;
constexpr jint kCrowdedGrade = 1;
constexpr jint kBlockedGrade = 0;
// A clearance from the own box: a touch-line point, on the halfway line or level with the player,
// and the direction from him that must not be blocked; tried in this order, or the second order
// when he faces his own goal. The point is jittered in steps of 256.
struct Clearance {
    bool atPlayerX;
    jint y;
    jint direction;
};
constexpr jint kTouchLineY = 86016;
constexpr Clearance kClearances[] = {
    {false, kTouchLineY, 1}, {false, -kTouchLineY, 3}, {true, kTouchLineY, 0}, {true, -kTouchLineY, 4}};
constexpr jint kClearanceOrder[] = {0, 1, 2, 3};
constexpr jint kFacingBackOrder[] = {1, 0, 3, 2};
constexpr jint kJitterShift = 8;

bool aimsAtTarget(const jint state) {
    return state == kBallLofted || state == kBallDriven || state == kBallShot || state == kBallLoftedHigh;
}

} // namespace

bool CTeam::isInPenaltyArea(const jint px, const jint py) const {
    return orientX(px) < kPenaltyLine && py > -kPenaltyHalfWidth && py < kPenaltyHalfWidth;
}

bool CTeam::isInGoalArea(const jint px, const jint py) const {
    return orientX(px) < kGoalAreaLine && py > -kGoalAreaHalfWidth && py < kGoalAreaHalfWidth;
}

bool CTeam::isInShiftedPenaltyArea(const CPlayer* const player, const jint px, const jint py) const {
    // Without a player there is no shift: the plain penalty area.
    const jint shift = player != nullptr ? player->shiftInstruction : 0;
    const jint line = -((kShiftedLineBase + kShiftedLineStep * shift) << kShiftedLineShift);
    const jint centre = shift << kShiftedCentreShift;
    return orientX(px) < line && py > centre - kPenaltyHalfWidth && py < centre + kPenaltyHalfWidth;
}

bool CTeam::isInShootingZone(const jint px, const jint py) const {
    const jint cy = toCell(py);
    return toCell(px) >= kShootingCellX && cy >= -kShootingCellY && cy <= kShootingCellY;
}

namespace {

// What lets an offside count at all: open play, a ball neither shot nor rebounding, played last
// by a team-mate, and the player on the pitch.
bool offsideMayCount(const CPlayer& p) {
    const GameStatics* const s = statics();
    if (s->matchPhase != kOpenPlay) {
        return false;
    }
    if (s->ballState == kBallDriven || s->ballState == kBallShot || s->ballState == kBallRebounding) {
        return false;
    }
    const CPlayer* const passer = s->lastTouchPlayer;
    return passer != nullptr && p.team != nullptr && passer->team == p.team && p.outOfPlay == 0;
}

// At least kOffsideLead ahead of the team-mate who played the ball, in the opponents' half
// (the halfway line counts as theirs).
bool isAheadInOpponentsHalf(const CPlayer& p) {
    const CPlayer* const passer = statics()->lastTouchPlayer;
    const jint x = p.x;
    const bool forwards = p.team->sideFlag != 0;
    if (forwards ? x < passer->x + kOffsideLead : x > passer->x - kOffsideLead) {
        return false;
    }
    return forwards ? x >= 0 : x <= 0;
}

// Level with the last outfield defender counts as offside; the keeper is not counted.
bool isBeyondLastDefender(const CPlayer& p) {
    const jint x = p.x;
    const bool forwards = p.team->sideFlag != 0;
    for (jint i = kFirstOutfield; i <= kLastOnPitch; ++i) {
        const CPlayer* const defender = teamPlayer(p.opponents, i);
        if (defender == nullptr || defender->outOfPlay != 0) {
            continue;
        }
        if (forwards ? x < defender->x : x > defender->x) {
            return false;
        }
    }
    return true;
}

} // namespace

bool CPlayer::isOffside() const {
    return offsideMayCount(*this) && isAheadInOpponentsHalf(*this) && isBeyondLastDefender(*this);
}

bool CPlayer::offsideStands() const {
    return offsideMayCount(*this);
}

bool CTeam::updateKeeperTarget() {
    const GameStatics* const s = statics();
    const Actor* const ball = s->ball;
    CPlayer* const keeper = goalkeeper;
    if (ball == nullptr || keeper == nullptr) {
        return false;
    }
    const jint g = sideFlag != 0 ? -kGoalLine : kGoalLine;
    const bool aimed = aimsAtTarget(s->ballState);
    const jint bx = aimed ? ball->aimX : ball->x;
    const jint by = aimed ? ball->aimY : ball->y;
    const jint a = absInt(bx - g);
    const jint b = absInt(by);
    const jint m = a < b ? a : b;
    const jint d = a + b + (m >> 3) - (m >> 2) - (m >> 1);
    // An aim at the centre of the own goal line gives no direction: stay where the last aim put
    // him.
    if (d == 0) {
        return false;
    }
    const jint k = kKeeperBaseSteps + idiv(a - kKeeperNearDistance, kKeeperStepDistance);
    jint tx = g + (idiv(k * (bx - g), d) << kFineShift);
    jint ty = idiv(k * by, d) << kFineShift;
    if (sideFlag == 0 && tx > kKeeperMaxX) {
        tx = kKeeperMaxX;
    } else if (sideFlag != 0 && tx < -kKeeperMaxX) {
        tx = -kKeeperMaxX;
    }
    ty = ty > kKeeperMaxY ? kKeeperMaxY : (ty < -kKeeperMaxY ? -kKeeperMaxY : ty);
    const bool changed = tx != keeper->aimX || ty != keeper->aimY;
    keeper->aimX = tx;
    keeper->aimY = ty;
    return changed;
}

CPlayer* findNearestToBall(const jint teamIndex, const jboolean includeKeeper) {
    // The squad read once: the view asks for every player it draws.
    const TeamSquad squad(matchTeam(teamIndex));
    const jint last = squad.last();
    CPlayer* nearest = nullptr;
    jint best = kNearestLimit;
    for (jint i = includeKeeper != 0 ? CPlayer::kKeeperSlot : kFirstOutfield; i <= last; ++i) {
        CPlayer* const player = squad.player(i);
        if (player != nullptr && player->outOfPlay == 0 && player->distanceToBall < best) {
            best = player->distanceToBall;
            nearest = player;
        }
    }
    return nearest;
}

namespace {

// nearestToPoint lane by lane.
jint nearestNarrow(const CTeam* const team, const jint x, const jint y, const jboolean skipKeeper, const jint limit,
                   const jint none) {
    const auto any = [](const CPlayer* /*p*/) { return true; };
    const auto pitchDistance = [&](const CPlayer* const p) { return core::approxDistance(p->x - x, p->y - y); };
    return nearestOnPitch(team, skipKeeper, limit, none, any, pitchDistance);
}

#if TARNWICK_WIDE_LANES
// Below this magnitude an offset's distance is at most twice it, so that a distance and its slot
// make one key, distance * 16 + slot, whose least is the answer.
constexpr jint kKeyedMagnitude = 1 << 21;
constexpr jint kKeyedLimit = 1 << 23;
constexpr jint kSlotLanes = 16;
static_assert(kSlotLanes > kLastOnPitch);

// nearestToPoint eight lanes at a time with AVX2, a lane a slot (the keeper's first); lane by
// lane where a magnitude or the limit is too large to key.
[[gnu::target("avx2")]] jint nearestWide(const CTeam* const team, const jint x, const jint y,
                                         const jboolean skipKeeper, const jint limit, const jint none) {
    // Each player on the pitch noted as his offset from the point; a lane without one is absent.
    alignas(32) jint dx[kSlotLanes];
    alignas(32) jint dy[kSlotLanes];
    alignas(32) jint absent[kSlotLanes];
    for (jint i = 0; i < kSlotLanes; i += 8) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(dx + i), _mm256_setzero_si256());
        _mm256_store_si256(reinterpret_cast<__m256i*>(dy + i), _mm256_setzero_si256());
        _mm256_store_si256(reinterpret_cast<__m256i*>(absent + i), _mm256_set1_epi32(-1));
    }
    const TeamSquad squad(team);
    const jint last = squad.last();
    const auto note = [&](const jint i) {
        if (const CPlayer* const p = squad.player(i); p != nullptr && p->outOfPlay == 0) {
            dx[i] = p->x - x;
            dy[i] = p->y - y;
            absent[i] = 0;
        }
    };
    if (skipKeeper == 0 && last >= CPlayer::kKeeperSlot) {
        note(CPlayer::kKeeperSlot);
    }
    // A full squad, the usual one, walks the outfield a fixed count: no test of the end a player.
    if (last == kLastOnPitch) {
        for (jint i = kFirstOutfield; i <= kLastOnPitch; ++i) {
            note(i);
        }
    } else {
        for (jint i = kFirstOutfield; i <= last; ++i) {
            note(i);
        }
    }
    const __m256i bound = _mm256_set1_epi32(limit);
    __m256i magnitudes = _mm256_setzero_si256();
    __m256i least = _mm256_set1_epi32(INT32_MAX);
    for (jint i = 0; i < kSlotLanes; i += 8) {
        const __m256i ax = _mm256_abs_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(dx + i)));
        const __m256i ay = _mm256_abs_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(dy + i)));
        magnitudes = _mm256_or_si256(magnitudes, _mm256_or_si256(ax, ay));
        __m256i d = octagonalNorm8(ax, ay);
        if (i == 0) {
            // The keeper's distance halved (it is not negative here).
            d = _mm256_srlv_epi32(d, _mm256_setr_epi32(1, 0, 0, 0, 0, 0, 0, 0));
        }
        // An absent lane, and every distance from the limit on, counts as the limit: no answer.
        const __m256i gone = _mm256_load_si256(reinterpret_cast<const __m256i*>(absent + i));
        d = _mm256_blendv_epi8(_mm256_min_epi32(d, bound), bound, gone);
        const __m256i slots = _mm256_setr_epi32(i, i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, i + 7);
        least = _mm256_min_epi32(least, _mm256_or_si256(_mm256_slli_epi32(d, 4), slots));
    }
    const __m256i far = _mm256_and_si256(magnitudes, _mm256_set1_epi32(~(kKeyedMagnitude - 1)));
    if (limit > kKeyedLimit || _mm256_testz_si256(far, far) == 0) {
        return nearestNarrow(team, x, y, skipKeeper, limit, none);
    }
    __m128i half = _mm_min_epi32(_mm256_castsi256_si128(least), _mm256_extracti128_si256(least, 1));
    half = _mm_min_epi32(half, _mm_shuffle_epi32(half, 0x4E));
    half = _mm_min_epi32(half, _mm_shuffle_epi32(half, 0xB1));
    const jint key = _mm_cvtsi128_si32(half);
    return (key >> 4) < limit ? (key & (kSlotLanes - 1)) : none;
}
#else
jint nearestWide(const CTeam* const team, const jint x, const jint y, const jboolean skipKeeper, const jint limit,
                 const jint none) {
    return nearestNarrow(team, x, y, skipKeeper, limit, none);
}
#endif

} // namespace

jint nearestToPoint(const CTeam* const team, const jint x, const jint y, const jboolean skipKeeper, const jint limit,
                    const jint none) {
    return hasWideLanes() ? nearestWide(team, x, y, skipKeeper, limit, none)
                          : nearestNarrow(team, x, y, skipKeeper, limit, none);
}

bool CTeam::isKeeperNearestToCentralBall() const {
    const Actor* const ball = statics()->ball;
    const CPlayer* const nearest = findNearestToBall(teamIndex, 1);
    return ball != nullptr && nearest != nullptr && nearest->slot == CPlayer::kKeeperSlot &&
           ball->y > -kCentralBallHalfWidth && ball->y < kCentralBallHalfWidth;
}

jint CTeam::rateSpace(const CPlayer* const mover, const jint px, const jint py, const jint d) const {
    jint grade = kFreeGrade;
    for (const CTeam* side : {this, static_cast<const CTeam*>(opponent)}) {
        for (jint i = CPlayer::kKeeperSlot; i <= kLastOnPitch; ++i) {
            const CPlayer* const player = teamPlayer(side, i);
            // The mover is not in his own way.
            if (player == nullptr || player->outOfPlay != 0 || player == mover) {
                continue;
            }
            if (mover != nullptr) {
                const jint dx = player->x - mover->x;
                const jint dy = player->y - mover->y;
                if (core::approxDistance(dx, dy) < kBlockedDistance && directionFromVector(dx, dy) == d) {
                    return kBlockedGrade;
                }
            }
            if (side == opponent) {
                const jint e = core::approxDistance(player->x - px, player->y - py);
                if (e < kCrowdedDistance) {
                    grade = grade < kCrowdedGrade ? grade : kCrowdedGrade;
                } else if (e < kTightDistance) {
                    grade = grade < kTightGrade ? grade : kTightGrade;
                }
            }
        }
    }
    return grade;
}

void CTeam::choosePointBehindGoal(const jint fromY, jint& x, jint& y) const {
    const jint side = fromY != 0 ? (fromY > 0 ? 1 : -1) : (core::randomRange(0, 1) == 0 ? -1 : 1);
    x = orientX(-(kBehindGoalLineX + kBlockGlanceBeyond));
    y = side * (kBehindPostY + core::randomRange(kBlockGlanceWideMin, kBlockGlanceWideMax));
}

bool CTeam::chooseClearance(const CPlayer* const p, jint& x, jint& y) const {
    const bool facingBack = p->direction >= 3 && p->direction <= 5;
    const jint(&order)[4] = facingBack ? kFacingBackOrder : kClearanceOrder;
    for (const jint e : order) {
        const Clearance& c = kClearances[e];
        const jint cx = c.atPlayerX ? p->x : 0;
        if (rateSpace(p, cx, c.y, orientDirection(c.direction)) > 0) {
            x = cx + (core::randomRange(-2, 2) << kJitterShift);
            y = c.y + (core::randomRange(-1, 1) << kJitterShift);
            return true;
        }
    }
    const Clearance& first = kClearances[order[0]];
    x = first.atPlayerX ? p->x : 0;
    y = first.y;
    return false;
}

} // namespace game::match
