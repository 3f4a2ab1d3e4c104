// The restart planner: outside open play, at a phase's first step, every player of the team gets
// the planned task of the staged sequence the phase calls for: the scorer's celebration with the
// team-mates who join it, the other side's reaction, walking off at the end of a period, the
// shoot-out kicks and the set-piece gestures. Every player gets new orders, so the team frame
// starts each sequence afresh.
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/Sound.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/MatchView.h"
#include "game/match/model/MatchRecords.h"
#include "game/match/team/TeamUpdate.h"

namespace game::match {

namespace {

constexpr jint kFreeKickPhase = 6;
constexpr jint kCornerPhase = 7;
constexpr jint kPenaltyPhase = 8;
constexpr jint kGoalPhase = 1;
constexpr jint kPeriodOverPhase = 9;
constexpr jint kFirstStep = 0;
constexpr jint kKeeperSlot = CPlayer::kKeeperSlot;
constexpr jint kLastSlot = CTeam::kOnPitch - 1;

// Walking off: every player to cell x -1, over the touch line at y -12 or 12.
constexpr jint kWalkOffCellX = -1;
constexpr jint kWalkOffCellY = 12;

// Camera views on the pitch image, reached at the pan speed of the phase steps without a shift:
// the period-end view while the ball lies still, and the penalty view of the kicking side (its
// side flag clear, set).
constexpr jint kCameraPanSpeed = 12;
constexpr jint kNoShift = 8;
constexpr jint kPeriodEndViewX = 931;
constexpr jint kPeriodEndViewY = 405;
constexpr jint kPenaltyViewLeftX = 645;
constexpr jint kPenaltyViewLeftY = 1130;
constexpr jint kPenaltyViewRightX = 2127;
constexpr jint kPenaltyViewRightY = 626;
// Shoot-out sounds of the kicking and the other side.
constexpr jint kKickingSideSound = 2;
constexpr jint kOtherSideSound = 0;

// The celebration: the focus actor's place and poses while skipping and in the one-goal lead
// case, the corner spots of the opponent's goal line, and how far the style-3 spot moves in.
constexpr jint kFocusX = -12288;
constexpr jint kFocusSkipY = -89344;
constexpr jint kFocusSkipAnim = 6;
constexpr jint kFocusLeadAnim = 7;
constexpr jint kLeadSpotCellsY = 2;
constexpr jint kCornerCellX = 16;
constexpr jint kCornerCellY = 10;
constexpr jint kSpotBackCells = 3;
constexpr jint kSpotInCells = 4;
constexpr jint kLeadTargetOffsetY = 2560;
// Celebration actions and styles with their repeats.
constexpr jint kActionCheer = 2;
constexpr jint kActionFaceFocus = 17;
constexpr jint kActionOnSpot = 16;
constexpr jint kCheerDraws = 6;
constexpr jint kStyleNone = 0;
constexpr jint kStyleRun = 1;
constexpr jint kStyleRepeat = 3;
constexpr jint kStyleHold = 5;
constexpr jint kRunStyleDraws = 6;
// Joiners: team-mates at cell x 9 or more (any cell in phase 9), the first two 3840 and 7680
// behind the scorer towards the halfway line, each further pair a row 25600 further back.
constexpr jint kJoinCellX = 9;
constexpr jint kJoinOffsets[2] = {3840, 7680};
constexpr jint kJoinRowStep = 25600;

bool onPitch(const CPlayer* const p) {
    return p != nullptr && p->outOfPlay == 0;
}

jint signOf(const jint v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

void giveTask(CTeam* team, CPlayer* p, const jint task) {
    p->plannedTask = task;
    if (team->newOrders != nullptr && team->newOrders->inBounds(p->slot)) {
        (*team->newOrders)[p->slot] = 1;
    }
}

void giveEveryone(CTeam* team, const jint task) {
    for (jint i = 0; i <= kLastSlot; ++i) {
        CPlayer* const p = teamPlayer(team, i);
        if (onPitch(p)) {
            giveTask(team, p, task);
        }
    }
}

void cameraTo(const jint x, const jint y) {
    moveCameraTo(0, x, y, kCameraPanSpeed, kNoShift);
}

// Phase 8 in a shoot-out: the kicking side's taker celebrates a goal or reacts to a miss.
void planShootOutKick(CTeam* team) {
    const GameStatics* const s = statics();
    const jint kicking = 1 - s->phaseTeam;
    const jint takerSlot = nextPenaltyTaker(kicking);
    if (s->shootoutGoal != 0) {
        if (team->teamIndex == kicking) {
            team->celebrationStyle = kStyleNone;
            if (CPlayer* const taker = teamPlayer(team, takerSlot); onPitch(taker)) {
                taker->taskCellX = 0;
                taker->taskCellY = 0;
                giveTask(team, taker, task::kShootOutGoal);
                startCameraFollowActor(1, taker, 0);
            }
        } else if (CPlayer* const keeper = teamPlayer(team, kKeeperSlot); onPitch(keeper)) {
            giveTask(team, keeper, task::kReaction);
        }
        return;
    }
    if (takerSlot == kKeeperSlot) {
        return;
    }
    if (team->teamIndex == kicking) {
        if (CPlayer* const taker = teamPlayer(team, takerSlot); onPitch(taker)) {
            giveTask(team, taker, task::kShootOutMiss);
        }
        const bool right = team->sideFlag != 0;
        cameraTo(right ? kPenaltyViewRightX : kPenaltyViewLeftX, right ? kPenaltyViewRightY : kPenaltyViewLeftY);
        core::playSound(kKickingSideSound);
    } else {
        core::playSound(kOtherSideSound);
    }
}

// The team-mates still standing by join the scorer: from slot 10 down, those at cell x 9 or more
// (any in phase 9), in pairs behind him towards the halfway line. Each one's task cell is the
// cell of his stand point; his target the point itself, which holdTargets keeps.
void lineUpJoiners(CTeam* team, const CPlayer* scorer) {
    const GameStatics* const s = statics();
    const jint baseX = team->fromCell(scorer->taskCellX);
    const jint baseY = team->fromCell(scorer->taskCellY);
    jint n = 0;
    for (jint i = kLastSlot; i >= 1; --i) {
        CPlayer* const p = teamPlayer(team, i);
        if (!onPitch(p) || p->plannedTask != task::kStandBy) {
            continue;
        }
        if (s->matchPhase != kPeriodOverPhase && team->toCell(p->x) < kJoinCellX) {
            continue;
        }
        const jint back = kJoinOffsets[n % 2] + (n / 2) * kJoinRowStep;
        const jint x = baseX - team->orientX(back);
        giveTask(team, p, task::kCelebrationJoin);
        p->taskCellX = team->toCell(x);
        p->taskCellY = team->toCell(baseY);
        p->aimX = x;
        p->aimY = baseY;
        n += 1;
    }
}

// The scoring side's celebration, its draws in this order: the corner spot, the action, the
// style, then the scorer's placement.
void planCelebration(CTeam* team) {
    GameStatics* const s = statics();
    const bool skipping = s->matchDayMode != 0;
    const CTeam* const first = matchTeam(0);
    const CTeam* const second = matchTeam(1);
    const bool oneGoalLead = !skipping && s->phaseTeam == 1 && first != nullptr && second != nullptr &&
                             first->goals == second->goals + 1;
    Actor* const focus = s->focusActor;
    jint spotX = kCornerCellX;
    jint spotY = kCornerCellY;
    if (skipping && focus != nullptr) {
        focus->setX(kFocusX);
        focus->setY(kFocusSkipY);
        focus->setAnimation(kFocusSkipAnim, 1);
        spotX = team->toCell(focus->x);
        spotY = team->toCell(focus->y);
    } else if (oneGoalLead && focus != nullptr) {
        s->holdTargets = 1;
        focus->setX(kFocusX);
        focus->setAnimation(kFocusLeadAnim, 1);
        spotX = team->toCell(focus->x);
        spotY = team->toCell(focus->y) + kLeadSpotCellsY;
    } else {
        spotY = core::randomRange(0, 1) == 0 ? -kCornerCellY : kCornerCellY;
    }
    if (skipping) {
        team->celebrationAction = kActionCheer;
    } else if (oneGoalLead) {
        team->celebrationAction = kActionFaceFocus;
    } else {
        team->celebrationAction = core::randomRange(0, 9) < kCheerDraws ? kActionCheer : kActionOnSpot;
    }
    CPlayer* scorer = skipping ? s->lastEventPlayer.get() : s->lastTouchPlayer.get();
    if (scorer != nullptr && (scorer->team != team || !onPitch(scorer))) {
        scorer = nullptr;
    }
    if (scorer == nullptr) {
        // An own goal: nobody of this side leads the celebration.
        team->celebrationStyle = kStyleNone;
        followCamera(1);
        team->celebrationX = team->fromCell(spotX);
        team->celebrationY = team->fromCell(spotY);
        return;
    }
    if (s->holdTargets != 0) {
        team->celebrationStyle = kStyleHold;
        team->celebrationRepeats = 0;
    } else if (core::randomRange(0, 9) < kRunStyleDraws) {
        team->celebrationStyle = kStyleRun;
        team->celebrationRepeats = 1;
    } else {
        team->celebrationStyle = kStyleRepeat;
        team->celebrationRepeats = 1;
        spotX -= kSpotBackCells;
        spotY -= signOf(spotY) * kSpotInCells;
    }
    startCameraFollowActor(1, scorer, 0);
    giveTask(team, scorer, task::kCelebrationLead);
    s->teamActionMasks[1] = 0;
    team->tryPlacePlayer(scorer->slot, spotX, spotY, 0);
    if (s->holdTargets != 0) {
        if (oneGoalLead && focus != nullptr) {
            scorer->aimX = focus->x;
            scorer->aimY = focus->y + kLeadTargetOffsetY;
        } else {
            const jint x = team->fromCellJittered(spotX);
            const jint y = team->fromCellJittered(spotY);
            scorer->aimX = x;
            scorer->aimY = y;
        }
        if (focus != nullptr) {
            scorer->direction = directionFromVector(focus->x - scorer->x, focus->y - scorer->y);
        }
    }
    team->celebrationX = team->fromCell(spotX);
    team->celebrationY = team->fromCell(spotY);
    lineUpJoiners(team, scorer);
}

} // namespace

void CTeam::planRestart() {
    const GameStatics* const s = statics();
    planningNeeded = 0;
    clearZoneGrid();
    giveEveryone(this, task::kStandBy);
    switch (s->matchPhase) {
    case kFreeKickPhase: {
        const CTeam* const taking = matchTeam(s->phaseTeam);
        CPlayer* const taker = taking != nullptr ? teamPlayer(taking, s->phasePlayerSlot) : nullptr;
        if (onPitch(taker) && taker->team == this) {
            giveTask(this, taker, task::kFreeKickTaker);
        }
        return;
    }
    case kCornerPhase:
    case kPenaltyPhase:
        if (s->matchPhase == kPenaltyPhase && s->matchPeriod == kShootOut) {
            planShootOutKick(this);
            return;
        }
        if (s->phaseStep == kFirstStep) {
            CPlayer* const taker = s->setPiecePlayer;
            if (onPitch(taker) && taker->team == this) {
                giveTask(this, taker, task::kSetPieceGesture);
            }
        }
        return;
    case kPeriodOverPhase:
        if (s->matchDayMode == 0 && s->ball != nullptr && s->ball->vx == 0 && s->ball->vy == 0) {
            cameraTo(kPeriodEndViewX, kPeriodEndViewY);
            for (jint i = 0; i <= kLastSlot; ++i) {
                CPlayer* const p = teamPlayer(this, i);
                if (onPitch(p)) {
                    giveTask(this, p, task::kWalkOff);
                    p->taskCellX = kWalkOffCellX;
                    p->taskCellY = sideFlag != 0 ? -kWalkOffCellY : kWalkOffCellY;
                }
            }
            return;
        }
        break;
    case kGoalPhase:
        break;
    default:
        return;
    }
    const jint losing = s->matchPhase == kGoalPhase ? s->phaseTeam : (firstTeamGoesThrough() ? 1 : 0);
    if (teamIndex == losing) {
        giveEveryone(this, task::kReaction);
        return;
    }
    planCelebration(this);
}

} // namespace game::match
