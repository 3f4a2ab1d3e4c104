// The recording pass of the match view (see MatchViewRecording.h).
#include "game/match/view/MatchViewRecording.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "game/core/GameStatics.h"
#include "game/core/PitchCondition.h"
#include "game/core/services/InfoScreenServices.h"
#include "game/match/ActorAnimation.h"
#include "game/match/CPlayer.h"
#include "game/match/FrameRecordFormat.h"
#include "game/match/model/Areas.h"
#include "game/match/model/MatchRecords.h"
#include "game/match/model/PitchMarks.h"
#include "game/match/view/FrameRecorder.h"
#include "game/match/view/MatchPlayback.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpritePainting.h"
#include "runtime/Arrays.h"
#include "runtime/Log.h"
#include "runtime/Object.h"

namespace game::match {

using namespace game::match::frame;

namespace {

constexpr jint kKindOutfield = 0;
constexpr jint kKindKeeper = 1;
constexpr jint kKindBall = 2;
constexpr jint kKindGoal = 3;
constexpr jint kKindShowA = 9;
constexpr jint kKindShowB = 10;
constexpr jint kPlacementAtOnce = 2;
constexpr jint kPlacementProjected = 0;
// Beyond a goal line (pitch units): the ball may lie behind or in front of the goal frame.
constexpr jint kGoalLineX = 135168;
// The ball's shadow grows at this height.
constexpr jint kHighBall = 3840;
constexpr jint kBallStateStopped = 7;
// The trail's animations count down from ballTrailLength + 7.
constexpr jint kTrailAnimBase = 7;
// Spin: speed capped at 1024, advance every 9 - (speed >> 6) ticks, never at 8 or more.
constexpr jint kSpinSpeedCap = 1024;
constexpr jint kSpinShift = 6;
constexpr jint kSpinBase = 9;
constexpr jint kSpinNever = 8;
// Net frame codes after a goal's net animation finishes (in the snow: the other pair).
constexpr jint kNetCodeA = 0;
constexpr jint kNetCodeB = 5;
constexpr jint kNetCodeASnow = 11;
constexpr jint kNetCodeBSnow = 6;
// Palettes: the keeper's team + 2, plus 64 while the ball is in play; the outfield palette byte of
// the 22-byte match record.
constexpr jint kKeeperPaletteBase = 2;
constexpr jint kKeeperInPlay = 64;
constexpr jint kRecordBytes = 22;
constexpr jint kRecordsPerSide = 30;
constexpr jint kPaletteByte = 13;
// Markers: slot + 16 x team; 32 in the low byte of markerFlags when nobody has or gets the ball;
// bits 8/9 (team 1: 10/11) booked and unfit flags of the active player.
constexpr jint kMarkerTeamStep = 16;
constexpr jint kNoHolderMarker = 32;
constexpr jint kLowByte = 0xFF;
constexpr jint kBookedBit = 0x100;
constexpr jint kUnfitBit = 0x200;
constexpr jint kTeamBitShift = 2;
// Phases and steps that show the two scenery kinds and that change the marker rules.
constexpr jint kPhaseKickOff = 1;
constexpr jint kPhasePeriodOver = 9;
constexpr jint kPhaseShowA = 15;
constexpr jint kPhaseFinal = 17;
constexpr jint kStepNoMarker = 12;
constexpr jint kPeriodAward = 6;
// Ball marks (in the rain): animation 5 of the effects sprite, frames 0..2.
constexpr jint kBallMarkAnim = 5;
constexpr jint kBallMarkFrames = 3;
// The final scene's extra frames: first frame of animation 1, 13 and 4 pixels off the actor.
constexpr jint kExtraAnim = 1;
constexpr jint kExtraDx = 13;
constexpr jint kExtraDy = 4;

// The screen point of an actor projected from the pitch (placement 0): an actor still at the point
// it was last projected from takes the noted answer, which projectToScreen's arithmetic renews.
[[gnu::always_inline]] inline void projectNoted(Actor* const a, jint& sx, jint& sy) {
    const jint x = a->x;
    const jint y = a->y;
    const jint z = a->z;
    if (x != a->projectedFromX || y != a->projectedFromY || z != a->projectedFromZ) {
        a->projectedFromX = x;
        a->projectedFromY = y;
        a->projectedFromZ = z;
        a->projectedToX = screenXOfPoint(x, y);
        a->projectedToY = screenYOfPoint(x, y, z);
    }
    sx = a->projectedToX;
    sy = a->projectedToY;
    a->screenX = sx;
    a->screenY = sy;
}

// Actor::updateScreenPosition, inlined into the recording pass, which places every actor every
// tick: the projected point (and the ball's ground point) and whether its box meets the window.
[[gnu::always_inline]] inline void placeOnScreen(Actor* const a, GameStatics* const s, const jint camX,
                                                 const jint camY) {
    // The screen point in locals: the stores to s would otherwise make a's fields read again.
    jint sx = 0;
    jint sy = 0;
    if (a->placement == kPlacementProjected) {
        // projectedX and projectedY are left as projectToScreen leaves them.
        projectNoted(a, sx, sy);
        s->projectedX = sx;
        s->projectedY = sy;
        if (a->kind == kKindBall) {
            s->projectedY = screenYOfPoint(a->x, a->y, 0);
            s->ballGroundX = sx;
            s->ballGroundY = s->projectedY;
        }
    } else {
        sx = a->screenX;
        sy = a->screenY;
    }
    a->visible = a->boxMeetsWindow(sx, sy, camX, camY) ? 1 : 0;
    a->visibleOwed = 0;
}

Actor* actorAt(const runtime::ObjectArray* array, const jint i) {
    return array != nullptr && array->inBounds(i) ? static_cast<Actor*>((*array)[i]) : nullptr;
}

jint teamIndexOf(const CPlayer* player) {
    return player->team != nullptr ? player->team->teamIndex : 0;
}

bool ballHidden(const GameStatics* s) {
    return s->keeperHoldsBall != 0 || s->ballHiddenB != 0;
}

// Which actors the pass shows: all but the two scenery kinds, each shown in some phases only.
// The answers hold for the whole pass, which changes neither the phase nor the teams.
class ShownKinds {
public:
    explicit ShownKinds(const GameStatics* const s) {
        showA_ = (s->matchPhase == kPhasePeriodOver && s->matchPeriod == kPeriodAward) ||
                 s->matchPhase == kPhaseFinal || s->phaseStep == 1 || s->phaseStep == 2 ||
                 s->phaseStep == kStepNoMarker;
        const CTeam* const first = matchTeam(0);
        const jint firstIndex = first != nullptr ? first->teamIndex : 0;
        showB_ = s->matchPhase == kPhaseShowA || s->matchPhase == kPhaseFinal || s->matchPhase == kPhaseKickOff ||
                 s->matchPhase == kPhasePeriodOver || s->phaseStep == kStepNoMarker ||
                 (s->phaseStep == 2 && (s->phaseTeam != firstIndex || s->playerToReplace != nullptr));
    }
    bool operator()(const Actor* const actor) const {
        const jint kind = actor->kind;
        // The two scenery kinds come after every other kind the match shows: one test passes
        // the rest.
        static_assert(kKindShowB == kKindShowA + 1 && kKindShowA > kKindGoal);
        if (kind < kKindShowA) [[likely]] {
            return true;
        }
        return kind == kKindShowA ? showA_ : kind == kKindShowB ? showB_ : true;
    }

private:
    bool showA_;
    bool showB_;
};

// Inserts actor before the first sorted entry whose screen y is at or below its own.
void insertSorted(GameStatics* s, Actor* actor) {
    runtime::ObjectArray* const sorted = s->sortedActors;
    if (sorted == nullptr || s->sortedActorCount >= sorted->length) {
        return;
    }
    // Locals and the raw slots (nothing here allocates): a store through the array would make
    // every step read the count and the array again.
    const jint count = s->sortedActorCount;
    runtime::Object** const slots = sorted->data();
    const jint y = actor->screenY;
    // The list is in screen y order (each actor went in before the first at or below it, and no
    // sorted actor moves during the pass), so the place is found by halving.
    jint at = 0;
    jint span = count;
    while (span > 0) {
        const jint half = span >> 1;
        if (static_cast<Actor*>(slots[at + half])->screenY < y) {
            at += half + 1;
            span -= half + 1;
        } else {
            span = half;
        }
    }
    std::memmove(slots + at + 1, slots + at, static_cast<size_t>(count - at) * sizeof *slots);
    slots[at] = actor;
    s->sortedActorCount = count + 1;
}

// The depth order of one recording pass: the actors to sort, gathered with their screen y and
// sorted at once into sortedActors, or inserted one by one once the gathering stopped.
class DepthOrder {
public:
    explicit DepthOrder(GameStatics* const s) : s_(s) {
        const runtime::ObjectArray* const sorted = s->sortedActors;
        room_ = sorted == nullptr ? 0 : std::min(sorted->length, kGathered);
        gathering_ = sorted == nullptr || sorted->length <= kGathered;
    }
    DepthOrder(const DepthOrder&) = delete;
    DepthOrder& operator=(const DepthOrder&) = delete;

    void add(Actor* const actor) {
        if (!gathering_) {
            insertSorted(s_, actor);
            return;
        }
        if (count_ >= room_) {
            return; // the list is full: insertSorted leaves out the actors that come after
        }
        // Screen y with its sign bit flipped orders as unsigned; below it the arrivals count down,
        // so that of two at one y the later comes first.
        const std::uint32_t y = static_cast<std::uint32_t>(actor->screenY) ^ 0x80000000u;
        keys_[count_] =
            static_cast<std::uint64_t>(y) << 32 | static_cast<std::uint32_t>(kGathered - 1 - count_);
        gathered_[count_] = actor;
        ++count_;
    }

    // The gathered actors into sortedActors, in order (or as they came, when nothing reads the
    // order); later actors are inserted one by one.
    void flush(const bool inDepthOrder = true) {
        if (!gathering_) {
            return;
        }
        gathering_ = false;
        runtime::ObjectArray* const sorted = s_->sortedActors;
        if (sorted == nullptr) {
            return;
        }
        // Nothing below allocates: the list's storage is written straight.
        runtime::Object** const slots = sorted->data();
        if (inDepthOrder) {
            std::sort(keys_, keys_ + count_);
            for (jint i = 0; i < count_; ++i) {
                slots[i] = gathered_[kGathered - 1 - static_cast<jint>(keys_[i] & 0xFFFFFFFFu)];
            }
        } else {
            std::copy_n(gathered_, count_, slots);
        }
        s_->sortedActorCount = count_;
    }

private:
    static constexpr jint kGathered = 64;
    GameStatics* s_;
    jint room_ = 0;
    jint count_ = 0;
    bool gathering_ = true;
    std::uint64_t keys_[kGathered];
    Actor* gathered_[kGathered];
};

bool ballBeyondGoalLine(const Actor* const ball) {
    return ball != nullptr && (ball->x > kGoalLineX || ball->x < -kGoalLineX);
}

// Moves the ball before or behind the goal frame when it lies beyond a goal line.
void orderBallAndGoal(GameStatics* s) {
    const Actor* const ball = s->ball;
    if (!ballBeyondGoalLine(ball)) {
        return;
    }
    runtime::ObjectArray* const sorted = s->sortedActors;
    jint goal = -1;
    jint ballAt = -1;
    for (jint i = 0; i < s->sortedActorCount; ++i) {
        const jint kind = actorAt(sorted, i)->kind;
        if (kind == kKindGoal) {
            goal = i;
        } else if (kind == kKindBall) {
            ballAt = i;
        }
    }
    if (goal < 0 || ballAt < 0) {
        return;
    }
    Actor* const moved = actorAt(sorted, ballAt);
    if (goal < ballAt && !ballGoalDepthTest()) {
        for (jint i = ballAt; i > goal; --i) {
            (*sorted)[i] = (*sorted)[i - 1];
        }
        (*sorted)[goal] = moved;
    } else if (goal > ballAt && ballGoalDepthTest()) {
        for (jint i = ballAt; i < goal; ++i) {
            (*sorted)[i] = (*sorted)[i + 1];
        }
        (*sorted)[goal] = moved;
    }
}

template <bool kWhole> void paintActorAs(Actor* actor, profile::Graphics* g, jint camX, jint camY);

// A player of the match teams or a touchline figure (CPlayer of the keeper or outfield kind).
bool isPlayerActor(const Actor* const actor) {
    return (actor->kind == kKindKeeper || actor->kind == kKindOutfield) &&
           (actor->classId == runtime::kCPlayer || runtime::instanceOf(const_cast<Actor*>(actor), runtime::kCPlayer) != 0);
}

// The two touchline figures, read once for a pass (which leaves them as they are).
class SidelineFigures {
public:
    explicit SidelineFigures(const GameStatics* const s)
        : first_(actorAt(s->sidelineActors, 0)), second_(actorAt(s->sidelineActors, 1)) {}
    bool operator()(const Actor* const actor) const { return actor == first_ || actor == second_; }
    // The two as plain ints, only ever compared.
    std::uintptr_t firstKey() const { return reinterpret_cast<std::uintptr_t>(first_); }
    std::uintptr_t secondKey() const { return reinterpret_cast<std::uintptr_t>(second_); }

private:
    const Actor* first_;
    const Actor* second_;
};

// Whether painting the actor would record nothing and change nothing: a player out of play (the
// keeper and outfield rules turn him away before anything is set) who is not a touchline figure
// (an outfield figure is recorded whatever his state). Such an actor is left out of the depth
// order, which keeps the order of the others.
bool recordsNothing(const Actor* const actor, const SidelineFigures& sideline) {
    return isPlayerActor(actor) && static_cast<const CPlayer*>(actor)->outOfPlay != 0 &&
           (actor->kind == kKindKeeper || !sideline(actor));
}

// The trail behind the ball: one command per kept position, the ball then put back as it was.
template <bool kWhole> void recordTrail(GameStatics* s, Actor* ball, profile::Graphics* g) {
    const jint x = ball->x;
    const jint y = ball->y;
    const jint z = ball->z;
    const jint frame = ball->frame;
    const jint frameCode = ball->frameCode;
    s->paintingTrail = 1;
    for (jint i = 0; i < s->ballTrailLength && s->ballState != kBallStateStopped; ++i) {
        const runtime::IntArray* const trail = s->ballTrail;
        const jint at = i * s->ballTrailStride;
        if (trail == nullptr || at < 0 || !trail->inBounds(at + 2)) {
            break;
        }
        ball->setX((*trail)[at]);
        ball->setY((*trail)[at + 1]);
        ball->setZ((*trail)[at + 2]);
        ball->setAnimation(s->ballTrailLength - i + kTrailAnimBase, 1);
        placeOnScreen(ball, s, s->cameraX, s->cameraY);
        paintActorAs<kWhole>(ball, g, s->cameraX, s->cameraY);
    }
    ball->setX(x);
    ball->setY(y);
    ball->setZ(z);
    ball->setAnimation(0, 1);
    ball->frame = frame;
    ball->frameCode = frameCode;
    placeOnScreen(ball, s, s->cameraX, s->cameraY);
    s->paintingTrail = 0;
}

// In a checked build: of the players, only one off the pitch is set aside (every change of
// outOfPlay goes through setOutOfPlay), so the passes he misses are ones nobody reads.
void checkSetAside([[maybe_unused]] const Actor* const actor) {
#ifndef NDEBUG
    if (!isPlayerActor(actor)) {
        return;
    }
    if (actor->animSetAsideAt >= 0 && static_cast<const CPlayer*>(actor)->outOfPlay == 0) {
        runtime::log("advanceAnimations: player %d on the pitch but set aside", actor->actorIndex);
        std::abort();
    }
#endif
}

// animation::advanceNoted; in a checked build, where it advanced the actor, the note's tables
// must be the pass's and the whole step from the same start must agree, and the actor must be one
// the pass advances (not the ball, hidden or set aside).
[[gnu::always_inline]] inline bool checkedAdvanceNoted(Actor* const actor, const std::uint32_t epoch) {
#ifdef NDEBUG
    static_cast<void>(epoch);
    return animation::advanceNoted(actor);
#else
    const jint timer = actor->frameTimer;
    const jint frame = actor->frame;
    const jint frameCode = actor->frameCode;
    const jboolean finished = actor->animFinished;
    if (!animation::advanceNoted(actor)) {
        return false;
    }
    if (actor->checkedEpoch != epoch) {
        runtime::log("advanceAnimations: actor %d's note was taken under other sprite tables", actor->actorIndex);
        std::abort();
    }
    const jint noted[] = {actor->frameTimer, actor->frame, actor->frameCode, actor->animFinished};
    actor->frameTimer = timer;
    actor->frame = frame;
    actor->frameCode = frameCode;
    actor->animFinished = finished;
    animation::advanceOutsideMenus(actor, epoch);
    const jint whole[] = {actor->frameTimer, actor->frame, actor->frameCode, actor->animFinished};
    if (!std::equal(noted, noted + 4, whole) || actor->kind == kKindBall ||
        actor->placement == Actor::kPlacementHidden || actor->animSetAsideAt >= 0) {
        runtime::log("advanceAnimations: actor %d's noted frame gives another step", actor->actorIndex);
        std::abort();
    }
    animation::noteFrameDue(actor, epoch);
    return true;
#endif
}

// Whether the animation pass leaves the actor alone whatever the tick: one set aside (but the
// ball, which spins whatever), brought up to date only when brought back or read.
bool leftAlone(const Actor* const actor) {
    return actor != nullptr && actor->animSetAsideAt >= 0 && actor->kind != kKindBall;
}

// The slots of the actors the animation pass visits (every slot but those of actors left alone),
// kept while no actor is set aside or brought back and the actors' array and count stay, and no
// actor is made (a new match's array may lie where an old one lay, its actors new and none set
// aside yet). About a third of the actors are players off the pitch or scenery set aside, and
// visiting them only to find that out cost a load and a branch the processor seldom foresaw.
// Plain ints: each actor is still read through the array.
class VisitedSlots {
public:
    // The slots for the actors of s (count of them), made afresh where the key moved.
    const std::vector<jint>& refresh(const GameStatics* const s, const jint count) {
        const runtime::ObjectArray* const actors = s->matchActors;
        const auto array = reinterpret_cast<std::uintptr_t>(actors);
        if (asideChanges_ != animation::asideChanges || array_ != array || count_ != count ||
            made_ != Actor::made) {
            asideChanges_ = animation::asideChanges;
            array_ = array;
            count_ = count;
            made_ = Actor::made;
            slots_.clear();
            for (jint i = 0; i < count; ++i) {
                if (!leftAlone(static_cast<const Actor*>((*actors)[i]))) {
                    slots_.push_back(i);
                }
            }
        }
        checkVisited(actors);
        return slots_;
    }

private:
    // In a checked build: the kept list is the one the actors give now.
    void checkVisited([[maybe_unused]] const runtime::ObjectArray* const actors) const {
#if TARNWICK_CHECKED
        std::size_t at = 0;
        for (jint i = 0; i < count_; ++i) {
            if (leftAlone(static_cast<const Actor*>((*actors)[i]))) {
                continue;
            }
            if (at >= slots_.size() || slots_[at] != i) {
                runtime::log("advanceAnimations: slot %d is missing from the kept list of visited actors", i);
                std::abort();
            }
            ++at;
        }
        if (at != slots_.size()) {
            runtime::log("advanceAnimations: the kept list of visited actors holds an actor left alone");
            std::abort();
        }
#endif
    }

    std::uint64_t asideChanges_ = ~std::uint64_t{0};
    std::uintptr_t array_ = 0; // the actors' array, only ever compared
    jint count_ = -1;
    std::uint32_t made_ = 0;
    std::vector<jint> slots_;
};

VisitedSlots visitedSlots;

void advanceAnimations(GameStatics* s) {
    const runtime::ObjectArray* const actors = s->matchActors;
    if (actors == nullptr) {
        return;
    }
    // Advancing changes neither the menus test, the sprite tables nor the actors, and allocates
    // nothing: the test and the tables' epoch hold for every actor (a pass is made for each
    // answer of the test), and the actors are read straight from their storage.
    const std::uint32_t epoch = sprites::spriteTablesEpoch;
    const jint count = std::min(s->matchActorCount, actors->length);
    runtime::Object* const* const slots = actors->data();
    const std::vector<jint>& visited = visitedSlots.refresh(s, count);
    const jint* const first = visited.data();
    const jint* const end = first + visited.size();
    const auto pass = [&](const auto outsideMenus, const auto notesHold) {
        for (const jint* at = first; at != end; ++at) {
            Actor* const actor = static_cast<Actor*>(slots[*at]);
            if (actor == nullptr) {
                continue;
            }
            // Most actors, most passes: the frame noted at the last pass runs on or gives way.
            if (outsideMenus) {
                if (notesHold && checkedAdvanceNoted(actor, epoch)) [[likely]] {
                    continue;
                }
            }
            if (actor->kind == kKindBall) {
                const runtime::jlong sum = std::llabs(static_cast<runtime::jlong>(actor->vx)) +
                                           std::llabs(static_cast<runtime::jlong>(actor->vy)) +
                                           std::llabs(static_cast<runtime::jlong>(actor->vz));
                const jint speed = sum > kSpinSpeedCap ? kSpinSpeedCap : static_cast<jint>(sum);
                const jint r = kSpinBase - (speed >> kSpinShift);
                const jint before = s->ballSpinCounter++;
                if (r < kSpinNever && before >= r) {
                    actor->updateAnimation();
                    s->ballSpinCounter = 0;
                }
            } else if (outsideMenus && actor->placement != Actor::kPlacementHidden) {
                checkSetAside(actor);
                // One set aside (the list leaves them out) is brought up to date when brought
                // back or read.
                if (actor->animSetAsideAt < 0) {
                    animation::advanceOutsideMenus(actor, epoch);
                    animation::noteFrameDue(actor, epoch);
                }
            }
        }
        if (outsideMenus) {
            ++animation::animationPasses;
            animation::notesEpoch = epoch;
        }
    };
    // The notes hold as to the tables while they are those of the last pass outside the menus.
    if (s->topState == animation::kMenuTopState) {
        pass(std::false_type{}, std::false_type{});
    } else if (epoch == animation::notesEpoch) {
        pass(std::true_type{}, std::true_type{});
    } else {
        pass(std::true_type{}, std::false_type{});
    }
}

void setMarkerLowByte(GameStatics* s, const jint value) {
    s->markerFlags = (s->markerFlags & ~kLowByte) | (value & kLowByte);
}

jint outfieldPalette(const GameStatics* s, const jint slot, const jint team) {
    const runtime::ByteArray* const records = s->listRowRecords;
    const jint at = (slot + kRecordsPerSide * team) * kRecordBytes + kPaletteByte;
    return records != nullptr && at >= 0 && records->inBounds(at) ? (*records)[at] : 0;
}

// Step 5: the keeper's palette and markers; false when he is not recorded.
bool keeperRules(GameStatics* s, CPlayer* player, jint& palette) {
    if (player->outOfPlay != 0) {
        return false;
    }
    const jint team = teamIndexOf(player);
    const bool held = ballHidden(s) || isBallHeldByKeeper();
    palette = team + kKeeperPaletteBase + (held ? 0 : kKeeperInPlay);
    const jint marker = player->slot + kMarkerTeamStep * team;
    if ((player == s->receivingPlayer.get() || player == s->ballHolder.get()) &&
        findNearestToBall(team, 1) == player) {
        s->markerIndex = marker;
    }
    if (player->team != nullptr && player == s->ballHolder.get()) {
        setMarkerLowByte(s, marker);
    } else if (s->ballHolder == nullptr) {
        setMarkerLowByte(s, kNoHolderMarker);
    }
    return true;
}

// Step 6: an outfield player's palette (only for a record read whole), the active player's
// marker and markerFlags.
template <bool kWhole> bool outfieldRules(GameStatics* s, CPlayer* player, jint& palette) {
    const runtime::ObjectArray* const sideline = s->sidelineActors;
    for (jint side = 0; side < 2; ++side) {
        if (actorAt(sideline, side) == player) {
            palette = side;
            return true;
        }
    }
    if (player->outOfPlay != 0) {
        return false;
    }
    const jint team = teamIndexOf(player);
    if constexpr (kWhole) {
        palette = outfieldPalette(s, player->slot, team);
    }
    if (s->matchPhase != kPhaseKickOff) {
        s->lastEventPlayer = nullptr;
    }
    const CPlayer* const lastEvent = s->lastEventPlayer;
    // The search for the nearest comes last: it only reads, and is needed for one player a tick.
    const bool near = (player == s->receivingPlayer.get() || player == s->ballHolder.get()) &&
                      lastEvent == nullptr && findNearestToBall(team, 1) == player;
    if (!((near || player == lastEvent) && s->phaseStep != kStepNoMarker)) {
        return true;
    }
    const jint marker = player->slot + kMarkerTeamStep * team;
    s->markerIndex = marker;
    const jint shift = team == 0 ? 0 : kTeamBitShift;
    const bool booked = (player->bookings == 1 || player->bookings == 2) &&
                        !(player == s->foulPlayer.get() && player->lastCard > 0);
    s->markerFlags =
        booked ? s->markerFlags | (kBookedBit << shift) : s->markerFlags & ~(kBookedBit << shift);
    s->markerFlags =
        player->unfit != 0 ? s->markerFlags | (kUnfitBit << shift) : s->markerFlags & ~(kUnfitBit << shift);
    if (player == s->ballHolder.get() || (s->ballHolder == nullptr && player == s->receivingPlayer.get())) {
        setMarkerLowByte(s, marker);
    } else if (s->ballHolder == nullptr && s->receivingPlayer == nullptr) {
        setMarkerLowByte(s, kNoHolderMarker);
    }
    return true;
}

// Whether play reads the order the actors of a record nobody reads are painted in. Painting an
// actor changes only what is its own, the shadow's, the nets', the ball marks' and the markers'
// (the last paint's marker and the first outfield paint's clearing of lastEventPlayer alike
// whatever the order), but for two things: with nobody holding the ball and somebody receiving
// it, the low byte of markerFlags is the last of the keepers' and the receiver's; and the depth
// test of a ball beyond a goal line (which projects, leaving projectedX and projectedY) is made
// only when it changes the order of ball and goal.
bool paintOrderRead(const GameStatics* const s) {
    return (s->ballHolder == nullptr && s->receivingPlayer != nullptr) || ballBeyondGoalLine(s->ball);
}

sprites::ASprite* spriteAt(const GameStatics* s, const jint index) {
    const runtime::ObjectArray* const table = s->sprites;
    return table != nullptr && table->inBounds(index) ? static_cast<sprites::ASprite*>((*table)[index])
                                                      : nullptr;
}

// Step 8: the ball marks still running are painted (with a Graphics) and move one frame on.
void advanceBallMarks(GameStatics* s, profile::Graphics* g, const jint camX, const jint camY) {
    for (jint m = 0; m < kBallMarks; ++m) {
        jint* const mark = s->ballMarks + kBallMarkLength * m;
        if (mark[2] >= kBallMarkFrames) {
            continue;
        }
        if (g != nullptr) {
            sprites::ASprite* const effects = spriteAt(s, kEffectsSprite);
            if (effects != nullptr) {
                effects->paintAnimFrame(g, kBallMarkAnim, mark[2], mark[0] - camX, mark[1] - camY, 0, 0, 0);
            }
        }
        ++mark[2];
    }
}

void copyBallMarks(GameStatics* s, const jint camX, const jint camY) {
    runtime::ShortArray* const record = s->frameRecord;
    if (record == nullptr || record->length < kFirstCommandWord) {
        return;
    }
    for (jint m = 0; m < kBallMarks; ++m) {
        const jint* const mark = s->ballMarks + kBallMarkLength * m;
        const jint at = kFirstBallMarkWord + kBallMarkLength * m;
        (*record)[at] = static_cast<runtime::jshort>(mark[0] - camX);
        (*record)[at + 1] = static_cast<runtime::jshort>(mark[1] - camY);
        (*record)[at + 2] = static_cast<runtime::jshort>(mark[2]);
    }
}

// Step 10: the final scene's frames painted straight onto g around the actor.
void paintFinalScene(Actor* actor, profile::Graphics* g, const jint sx, const jint sy, const jint palette) {
    sprites::ASprite* const sprite = actor->sprite;
    if (g == nullptr || sprite == nullptr) {
        return;
    }
    sprite->paintAnimFrame(g, kExtraAnim, 0, sx + kExtraDx, sy - kExtraDy, 0, 0, 0);
    sprites::paintAnimFrameWithPalette(sprite, g, actor->anim, actor->frame, sx, sy,
                                       (actor->flipX != 0 ? 1 : 0) + (actor->flipY != 0 ? 2 : 0), palette);
    sprite->paintAnimFrame(g, kExtraAnim, 0, sx - kExtraDx, sy - kExtraDy, 0, 0, 0);
}

// paintActor; kWhole false for a record nobody reads (recordsRead), whose sprite commands are
// counted without their words.
template <bool kWhole>
void paintActorAs(Actor* const actor, profile::Graphics* const g, const jint camX, const jint camY) {
    if (actor == nullptr) {
        return;
    }
    GameStatics* const s = statics();
    s->markerIndex = 0;
    Actor* const shadow = s->ballShadow;
    if (actor->kind == kKindBall && s->paintingTrail == 0 && actor != shadow) {
        if (ballHidden(s) || isBallHeldByKeeper()) {
            return;
        }
        if (shadow != nullptr) {
            shadow->setAnimation(actor->z >= kHighBall ? 1 : 0, 0);
            shadow->screenX = s->ballGroundX;
            shadow->screenY = s->ballGroundY;
            paintActorAs<kWhole>(shadow, g, camX, camY);
            s->markerIndex = 0;
        }
    }
    const jint sx = actor->screenX - camX;
    const jint sy = actor->screenY - camY;
    jint palette = actor->kind == kKindBall ? s->ballPalette : 0;
    if (actor->kind == kKindGoal && actor->animFinished != 0) {
        Actor* const netA = s->netActorA;
        Actor* const netB = s->netActorB;
        const bool snow = s->pitchCondition == core::kSnowPitch;
        if (netA != nullptr) {
            netA->frame = 0;
            netA->frameCode = snow ? kNetCodeASnow : kNetCodeA;
        }
        if (netB != nullptr) {
            netB->frame = 0;
            netB->frameCode = snow ? kNetCodeBSnow : kNetCodeB;
        }
    }
    if (isPlayerActor(actor)) {
        auto* const player = static_cast<CPlayer*>(actor);
        const bool recorded =
            actor->kind == kKindKeeper ? keeperRules(s, player, palette) : outfieldRules<kWhole>(s, player, palette);
        if (!recorded) {
            return;
        }
        if (hasRunningMark(player)) {
            player->paintPlayerEffects(g, camX, camY);
        }
    }
    const bool marks = actor->kind == kKindBall && s->pitchCondition == core::kRainPitch;
    if (marks) {
        advanceBallMarks(s, g, camX, camY);
    }
    const jint setIndex = actor->sprite != nullptr ? actor->sprite->kind : actor->kind;
    if (setIndex == kKindGoal) {
        palette = s->kind3Palette;
    }
    if (actor->kind == kKindShowA && s->matchPhase == kPhaseFinal) {
        paintFinalScene(actor, g, sx, sy, palette);
    }
    if constexpr (kWhole) {
        recordSpriteCommandIn(s, setIndex, sx, sy, actor->flipX, actor->flipY, actor->frameCode, palette);
        if (marks) {
            copyBallMarks(s, camX, camY);
        }
    } else {
        claimSpriteCommand(s);
    }
}

// The corner flag, the board and the benches: only a record read whole reads their frames, and
// the final scene painted on a screen the board's, so while neither is made their animation is
// set aside.
template <bool kWhole> void setSceneryAside(GameStatics* const s, const profile::Graphics* const g) {
    Actor* const board = s->boardActor.get();
    const bool boardRead = kWhole || (g != nullptr && s->matchPhase == kPhaseFinal);
    for (Actor* const actor : {board, s->flagActor.get(), s->benchActorA.get(), s->benchActorB.get()}) {
        if (actor == nullptr) {
            continue;
        }
        if (kWhole || (actor == board && boardRead)) {
            animation::bringBack(actor);
        } else {
            animation::setAside(actor);
        }
    }
}

// The unread pass's notes no longer hold: another pass placed the actors.
void forgetUnreadNotes();

// The actors of one pass put in depth order and painted: placed on the screen, gathered in
// screen y order (the ball by its ground point) and painted, the ball's trail before it.
template <bool kWhole> void paintActorsInOrder(GameStatics* const s, profile::Graphics* const g) {
    forgetUnreadNotes();
    s->sortedActorCount = 0;
    const runtime::ObjectArray* const actors = s->matchActors;
    jint savedX = 0;
    jint savedY = 0;
    // The actors to sort are gathered on the stack (which the collector scans) and sorted once:
    // inserting each in screen y order before the first at or below it gives screen y order, the
    // later of two at one y first. Once an actor is painted at once (which could move one already
    // gathered), those gathered go into the list and the rest are inserted one by one.
    DepthOrder order(s);
    const ShownKinds shown(s);
    const SidelineFigures sideline(s);
    // Painting an actor changes neither the actors nor their count, so the bound is taken once;
    // each actor is still read through the array, as a paint may allocate.
    const jint actorCount = actors != nullptr ? std::min(s->matchActorCount, actors->length) : 0;
    // Actors that would record nothing are left out of the order while the list has room for
    // every actor: a list too short keeps the first to come, and those must stay the same.
    const bool leaveOutSilent = s->sortedActors != nullptr && s->sortedActors->length >= actorCount;
    for (jint i = 0; i < actorCount; ++i) {
        Actor* const actor = static_cast<Actor*>((*actors)[i]);
        if (actor == nullptr || actor->placement == Actor::kPlacementHidden || !shown(actor)) {
            continue;
        }
        placeOnScreen(actor, s, s->cameraX, s->cameraY);
        if (actor->visible == 0 && actor->kind != kKindBall) {
            continue;
        }
        if (actor->placement == kPlacementAtOnce) {
            order.flush();
            paintActorAs<kWhole>(actor, g, s->cameraX, s->cameraY);
            continue;
        }
        if (leaveOutSilent && recordsNothing(actor, sideline)) {
            continue;
        }
        if (actor->kind == kKindBall) {
            savedX = actor->screenX;
            savedY = actor->screenY;
            actor->screenX = s->ballGroundX;
            actor->screenY = s->ballGroundY - (s->ballSortsAbove != 0 ? 1 : 0);
        }
        order.add(actor);
    }
    order.flush(kWhole || paintOrderRead(s));
    if (Actor* const ball = s->ball; ball != nullptr) {
        ball->screenX = savedX;
        ball->screenY = savedY;
    }
    orderBallAndGoal(s);
    // As above: painting leaves the sorted list alone, and each entry is read through the array.
    const runtime::ObjectArray* const sorted = s->sortedActors;
    const jint sortedCount = sorted != nullptr ? std::min(s->sortedActorCount, sorted->length) : 0;
    for (jint i = 0; i < sortedCount; ++i) {
        Actor* const actor = static_cast<Actor*>((*sorted)[i]);
        if (actor == nullptr) {
            continue;
        }
        if (actor->kind == kKindBall && s->ballEffectActive != 0) {
            recordTrail<kWhole>(s, actor, g);
        }
        paintActorAs<kWhole>(actor, g, s->cameraX, s->cameraY);
    }
}

// The slots of the pass for a record nobody reads, kept while no actor is set aside or brought
// back, the actors' array, count and touchline figures stay and no actor is made, a bit each: the
// substitutes (players set aside, so off the pitch, projected, who are not touchline figures),
// about a third of the actors, and the rest. A substitute records nothing, and nothing reads his
// place and visibility but the camera (his place, were he its subject) and, once he comes back
// on, play: the pass renews his place only when he moved, and leaves his visibility owed
// (visibleOwed). Plain ints: each actor is still read through the array.
//
// With them the notes of the last pass, held while it was the last pass over the actors and ran
// to its end: most actors neither move nor cross the window's edge on a tick, so an actor whose
// place no write touched since (Actor::movedActors) keeps its screen point, and its box on the
// screen is tested against a moved camera here, from plain ints; one out of the window then and
// now is not visited at all, nor is a hidden one that stays hidden. The boxes are noted for the
// rest that are projected and always shown (not the ball, whose ground point and order are made
// every pass, nor the scenery shown in some phases only).
class UnreadSlots {
public:
    // The actors the bits cover; a larger table is left to the whole pass.
    static constexpr jint kSlots = 64;

    // True where the lists were made afresh, owed visibilities paid first.
    bool refresh(const GameStatics* const s, const jint count, const SidelineFigures& sideline) {
        const runtime::ObjectArray* const actors = s->matchActors;
        const auto array = reinterpret_cast<std::uintptr_t>(actors);
        if (asideChanges_ == animation::asideChanges && array_ == array && count_ == count &&
            made_ == Actor::made && firstFigure_ == sideline.firstKey() &&
            secondFigure_ == sideline.secondKey()) [[likely]] {
            return false;
        }
        asideChanges_ = animation::asideChanges;
        array_ = array;
        count_ = count;
        made_ = Actor::made;
        firstFigure_ = sideline.firstKey();
        secondFigure_ = sideline.secondKey();
        others = 0;
        substitutes = 0;
        boxed = 0;
        plain = 0;
        hidden = 0;
        // The moved mask is kept by actorIndex: notes are taken only where that is the slot.
        notable = true;
        for (jint i = 0; i < count; ++i) {
            Actor* const actor = static_cast<Actor*>((*actors)[i]);
            if (actor == nullptr) {
                continue;
            }
            notable = notable && actor->actorIndex == i;
            actor->settleVisible();
            if (isPlayerActor(actor) && actor->animSetAsideAt >= 0 &&
                actor->placement == kPlacementProjected && !sideline(actor)) {
                substitutes |= bit(i);
                continue;
            }
            others |= bit(i);
            if (actor->placement == Actor::kPlacementHidden) {
                hidden |= bit(i);
            } else if (actor->placement == kPlacementProjected && actor->kind != kKindBall &&
                       actor->kind < kKindShowA) {
                boxed |= bit(i);
                if (actor->kind == kKindOutfield && isPlayerActor(actor) && !sideline(actor)) {
                    plain |= bit(i);
                }
            }
        }
        notesHeld = false;
        return true;
    }

    // Makes the lists again at the next pass.
    void forget() { count_ = -1; }
    // The actors the lists were made for.
    jint count() const { return count_; }

    static std::uint64_t bit(const jint i) { return std::uint64_t{1} << i; }

    // Notes the box of the actor in slot i, at screen point (sx, sy).
    void noteBox(const jint i, const Actor* const actor, const jint sx, const jint sy) {
        left_[i] = sx + actor->boxLeft;
        right_[i] = sx + actor->boxRight;
        top_[i] = sy + actor->boxTop;
        bottom_[i] = sy + actor->boxBottom;
    }

    // Actor::boxMeetsWindow for every noted box, a bit each.
    std::uint64_t meetWindow(const jint camX, const jint camY) const {
        const jint farX = camX + Actor::kWindowWidth;
        const jint farY = camY + Actor::kWindowHeight;
        const jint end = boxed == 0 ? 0 : kSlots - std::countl_zero(boxed);
        std::uint64_t bits = 0;
#ifdef __SSE2__
        // Four boxes a step: the lanes where a test fails, their sign bits gathered.
        const __m128i nearX = _mm_set1_epi32(camX);
        const __m128i nearY = _mm_set1_epi32(camY);
        const __m128i wideX = _mm_set1_epi32(farX);
        const __m128i wideY = _mm_set1_epi32(farY);
        for (jint i = 0; i < end; i += kLanes) {
            const auto lanes = [i](const jint* const at) {
                return _mm_load_si128(reinterpret_cast<const __m128i*>(at + i));
            };
            const __m128i fails = _mm_or_si128(
                _mm_or_si128(_mm_cmpgt_epi32(nearX, lanes(right_)), _mm_cmpgt_epi32(lanes(left_), wideX)),
                _mm_or_si128(_mm_cmpgt_epi32(nearY, lanes(bottom_)), _mm_cmpgt_epi32(lanes(top_), wideY)));
            const auto failBits = static_cast<std::uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(fails)));
            bits |= (~failBits & 0xFu) << i;
        }
#else
        for (jint i = 0; i < end; ++i) {
            const bool meets =
                (right_[i] >= camX) & (left_[i] <= farX) & (bottom_[i] >= camY) & (top_[i] <= farY);
            bits |= static_cast<std::uint64_t>(meets) << i;
        }
#endif
        return bits & boxed;
    }

    // The substitutes and the rest; of the rest those whose boxes are noted (and of those the
    // outfield players who are not touchline figures) and those hidden.
    std::uint64_t substitutes = 0;
    std::uint64_t others = 0;
    std::uint64_t boxed = 0;
    std::uint64_t plain = 0;
    std::uint64_t hidden = 0;
    // Whether every actor's actorIndex is its slot.
    bool notable = false;
    // The notes of the last pass: held, its camera, the noted boxes in the window, and the
    // substitutes it placed (whose visibility it left paid, not owed).
    bool notesHeld = false;
    jint cameraX = 0;
    jint cameraY = 0;
    std::uint64_t visibleBits = 0;
    std::uint64_t placedSubstitutes = 0;

private:
    std::uint64_t asideChanges_ = ~std::uint64_t{0};
    std::uintptr_t array_ = 0; // the actors' array, only ever compared
    jint count_ = -1;
    std::uint32_t made_ = 0;
    std::uintptr_t firstFigure_ = 0; // the touchline figures, only ever compared
    std::uintptr_t secondFigure_ = 0;
    static constexpr jint kLanes = 4;
    static_assert(kSlots % kLanes == 0);
    alignas(16) jint left_[kSlots] = {};
    alignas(16) jint right_[kSlots] = {};
    alignas(16) jint top_[kSlots] = {};
    alignas(16) jint bottom_[kSlots] = {};
};

UnreadSlots unreadSlots;

// The bit of the slot of slots holding actor (found by its actorIndex), none without one; every
// bit where the slot holds another actor, so that no actor is taken for another.
std::uint64_t slotBitOf(runtime::Object* const* const slots, const Actor* const actor) {
    if (actor == nullptr) {
        return 0;
    }
    const jint i = actor->actorIndex;
    if (i < 0 || i >= unreadSlots.count() || slots[i] != actor) {
        return ~std::uint64_t{0};
    }
    return UnreadSlots::bit(i);
}

void forgetUnreadNotes() {
    unreadSlots.notesHeld = false;
}

// In a checked build: a noted entry taken as still was not moved (a write of its place without
// the note would leave it where it was) and is still projected.
void checkStill([[maybe_unused]] runtime::Object* const* const slots,
                [[maybe_unused]] const std::uint64_t still) {
#if TARNWICK_CHECKED
    for (std::uint64_t m = still; m != 0; m &= m - 1) {
        const jint i = std::countr_zero(m);
        const Actor* const actor = static_cast<const Actor*>(slots[i]);
        if (actor != nullptr &&
            (actor->x != actor->projectedFromX || actor->y != actor->projectedFromY ||
             actor->z != actor->projectedFromZ || actor->placement != kPlacementProjected)) {
            runtime::log("match view: actor %d moved without noting it", i);
            std::abort();
        }
    }
#endif
}

// In a checked build: a listed substitute is still one (a player set aside, off the pitch,
// projected): a player's placement is set as he is made, and every change of outOfPlay and every
// setting aside moves the lists' key.
void checkSubstitute([[maybe_unused]] const Actor* const actor) {
#if TARNWICK_CHECKED
    if (actor == nullptr || !isPlayerActor(actor) || actor->animSetAsideAt < 0 ||
        static_cast<const CPlayer*>(actor)->outOfPlay == 0 || actor->placement != kPlacementProjected) {
        runtime::log("match view: a listed substitute is no longer one");
        std::abort();
    }
#endif
}

// The pass over the actors for a record nobody reads, which keeps only what play reads of it:
// every actor's screen place and visibility, the projection and ball points left behind, the
// marker flags, lastEventPlayer, the nets, the ball marks, the player effects and the frame
// length (the count of sprite commands, which moves the replay ring). Of the actors shown, an
// outfield player or touchline figure who is nobody in particular (neither holding, receiving nor
// named by the last event, with no mark running) changes only the count and, on the pitch,
// clears lastEventPlayer outside the kick-off; scenery changes only the count, but for a goal
// frame whose nets are done and the final scene's board. Those are counted and left out of the
// order (a goal frame still has the ball's depth test made against it). A substitute is only
// placed (UnreadSlots). The rest (the keepers,
// whose marker flags the order decides, the ball, the players in particular) go through the
// depth order and the paint as for any record. False, with nothing changed but the actors' places
// (which the whole pass makes again alike), where a case is left to the whole pass: an actor
// painted at once, the ball's trail and effect, a list or record that may lack room.
bool paintActorsUnread(GameStatics* const s, profile::Graphics* const g) {
    const runtime::ObjectArray* const actors = s->matchActors;
    const runtime::ObjectArray* const sorted = s->sortedActors;
    const runtime::ShortArray* const record = s->frameRecord;
    if (actors == nullptr || sorted == nullptr || record == nullptr || s->topState == core::kTopStateMenus ||
        s->ballEffectActive != 0) {
        return false;
    }
    const jint actorCount = std::min(s->matchActorCount, actors->length);
    // Every actor has room in the list, and every command (an actor's, the shadow's) in the record.
    if (actorCount > UnreadSlots::kSlots || sorted->length < actorCount ||
        s->frameLength < kFirstCommandWord ||
        s->frameLength + kCommandLength * (actorCount + 1) > record->length - 1) {
        return false;
    }
    s->sortedActorCount = 0;
    // Locals: stores to the actors would otherwise make every statics field read again.
    const jint camX = s->cameraX;
    const jint camY = s->cameraY;
    const CPlayer* const holder = s->ballHolder.get();
    const CPlayer* const receiver = s->receivingPlayer.get();
    const CPlayer* const lastEvent = s->lastEventPlayer.get();
    const ShownKinds shown(s);
    const SidelineFigures sideline(s);
    const bool fresh = unreadSlots.refresh(s, actorCount, sideline);
    Actor::owedCameraX = camX;
    Actor::owedCameraY = camY;
    // The notes of the last pass hold for this one where the lists stand; they are held again
    // once this pass runs to its end. The moves since are taken whatever the case.
    const bool noted = !fresh && unreadSlots.notesHeld;
    unreadSlots.notesHeld = false;
    const std::uint64_t moved = Actor::movedActors;
    Actor::movedActors = 0;
    DepthOrder order(s);
    // The final scene paints around the board straight onto the screen.
    const bool finalScene = s->matchPhase == kPhaseFinal && g != nullptr;
    jint counted = 0;
    bool outfieldOnPitch = false;
    bool goalShown = false;
    bool ballSorted = false;
    // The slot of the last actor projected, whose point the projection is left at (the ground
    // point of a ball).
    jint lastProjectedAt = -1;
    jint savedX = 0;
    jint savedY = 0;
    // Locals: stores to the actors would otherwise make the lists read again.
    const std::uint64_t boxed = unreadSlots.boxed;
    // The noted boxes in the window now (the camera tested against them where it moved; those
    // placed below set their own), the substitutes placed, and whether an actor with a noted box
    // or hidden no longer is one (the lists are then made again).
    std::uint64_t visibleBoxes = 0;
    std::uint64_t placedSubstitutes = 0;
    bool spoiled = false;
    {
        // Nothing in the loops allocates: the actors are read straight from their storage.
        runtime::Object* const* const slots = actors->data();
        // The substitutes: one who stands where he was last projected keeps his place (only the
        // pass writes it) and owes his visibility; the others are placed. A fresh list places all.
        // With the notes, only those moved or placed by the last pass (whose visibility is paid)
        // are visited: the rest stand and owe theirs already.
        std::uint64_t dueSubstitutes = unreadSlots.substitutes;
        if (noted) {
            dueSubstitutes &= moved | unreadSlots.placedSubstitutes;
        }
        for (; dueSubstitutes != 0; dueSubstitutes &= dueSubstitutes - 1) {
            const jint i = std::countr_zero(dueSubstitutes);
            Actor* const actor = static_cast<Actor*>(slots[i]);
            if (actor == nullptr) [[unlikely]] {
                return false; // an actor taken out of the table: the whole pass places the rest
            }
            checkSubstitute(actor);
            if (!fresh && actor->x == actor->projectedFromX && actor->y == actor->projectedFromY &&
                actor->z == actor->projectedFromZ) [[likely]] {
                actor->visibleOwed = 1;
                continue;
            }
            jint sx = 0;
            jint sy = 0;
            projectNoted(actor, sx, sy);
            actor->visible = actor->boxMeetsWindow(sx, sy, camX, camY) ? 1 : 0;
            actor->visibleOwed = 0;
            placedSubstitutes |= UnreadSlots::bit(i);
        }
        // The substitutes are projected (in place or not): the last of them, by slot.
        if (unreadSlots.substitutes != 0) {
            lastProjectedAt = UnreadSlots::kSlots - 1 - std::countl_zero(unreadSlots.substitutes);
        }
        // The rest with noted boxes (projected, always shown) are placed first, those moved only
        // where the notes hold, and their boxes tested against the window at once; then the rest
        // are taken in slot order. With the notes, one with a noted box that stands where it stood
        // is visited only where it is in the window now or was at the last pass (its visibility
        // then written), and a hidden one that did not move stays hidden.
        std::uint64_t placed = noted ? boxed & moved : boxed;
        std::uint64_t boxedNow = boxed;
        std::uint64_t dropped = 0;
        for (std::uint64_t m = placed; m != 0; m &= m - 1) {
            const jint i = std::countr_zero(m);
            Actor* const actor = static_cast<Actor*>(slots[i]);
            if (actor == nullptr || actor->placement != kPlacementProjected) [[unlikely]] {
                // No longer one to note: the lists are made again, and this pass takes it as any.
                spoiled = true;
                boxedNow &= ~UnreadSlots::bit(i);
                dropped |= UnreadSlots::bit(i);
                continue;
            }
            jint sx = 0;
            jint sy = 0;
            projectNoted(actor, sx, sy);
            unreadSlots.noteBox(i, actor, sx, sy);
        }
        placed &= boxedNow;
        const bool cameraMoved = camX != unreadSlots.cameraX || camY != unreadSlots.cameraY;
        visibleBoxes = !noted || cameraMoved || placed != 0 ? unreadSlots.meetWindow(camX, camY) & boxedNow
                                                            : unreadSlots.visibleBits;
        // Those whose visibility is written: all but for the notes, else those in the window now
        // or at the last pass.
        const std::uint64_t written = noted ? visibleBoxes | unreadSlots.visibleBits : boxedNow;
        if (boxedNow != 0) {
            lastProjectedAt = std::max(lastProjectedAt, UnreadSlots::kSlots - 1 - std::countl_zero(boxedNow));
        }
        checkStill(slots, noted ? boxedNow & ~placed : 0);
        std::uint64_t due = (unreadSlots.others & ~boxed) | dropped | (boxedNow & written);
        if (noted) {
            due &= ~(unreadSlots.hidden & ~moved);
        }
        // The outfield players with noted boxes, most of the visited actors: those in the window
        // who are nobody in particular (the loop below would only count them) are counted here
        // in a few loads; the rest, and the holder, the receiver and the last event's player
        // (by their slots), stay for that loop.
        const std::uint64_t named = slotBitOf(slots, holder) | slotBitOf(slots, receiver) |
                                    slotBitOf(slots, lastEvent);
        jint plainCounted = 0;
        for (std::uint64_t m = due & unreadSlots.plain & boxedNow & ~named; m != 0; m &= m - 1) {
            const jint i = std::countr_zero(m);
            const std::uint64_t slotBit = UnreadSlots::bit(i);
            auto* const player = static_cast<CPlayer*>(slots[i]);
            if (player == nullptr) [[unlikely]] {
                continue;
            }
            const bool visible = (visibleBoxes & slotBit) != 0;
            player->visible = visible ? 1 : 0;
            if (visible) {
                if (player->outOfPlay != 0 || (player->marksOff == 0 && hasRunningMark(player))) {
                    continue;
                }
                ++plainCounted;
            }
            due &= ~slotBit;
        }
        if (plainCounted != 0) {
            outfieldOnPitch = true;
            counted += plainCounted;
        }
        for (; due != 0; due &= due - 1) {
            const jint i = std::countr_zero(due);
            const std::uint64_t slotBit = UnreadSlots::bit(i);
            Actor* const actor = static_cast<Actor*>(slots[i]);
            if (actor == nullptr) {
                continue;
            }
            const jint kind = actor->kind;
            jint placement = kPlacementProjected;
            // placeOnScreen, the projection it leaves behind stored once after the loop (and the
            // ball's ground point where the ball is taken into the order below).
            jint sx = 0;
            jint sy = 0;
            if ((boxedNow & slotBit) != 0) {
                // Placed above, or standing where it stood.
                const bool visible = (visibleBoxes & slotBit) != 0;
                actor->visible = visible ? 1 : 0;
                if (!visible) {
                    continue;
                }
            } else {
                placement = actor->placement;
                // One listed hidden that is no longer hidden leaves the lists to be made again.
                spoiled =
                    spoiled || ((unreadSlots.hidden & slotBit) != 0 && placement != Actor::kPlacementHidden);
                if (placement == kPlacementProjected) [[likely]] {
                    if (!shown(actor)) {
                        continue;
                    }
                    projectNoted(actor, sx, sy);
                    lastProjectedAt = std::max(lastProjectedAt, i);
                } else {
                    if (placement == Actor::kPlacementHidden || !shown(actor)) {
                        continue;
                    }
                    if (placement == kPlacementAtOnce) {
                        return false;
                    }
                    sx = actor->screenX;
                    sy = actor->screenY;
                }
                const bool visible = actor->boxMeetsWindow(sx, sy, camX, camY);
                actor->visible = visible ? 1 : 0;
                if (!visible && kind != kKindBall) {
                    continue;
                }
            }
            if (isPlayerActor(actor)) {
                const auto* const player = static_cast<const CPlayer*>(actor);
                if (player->outOfPlay != 0 && !(kind == kKindOutfield && sideline(actor))) {
                    continue; // records nothing
                }
                // A player whose marks are all off (marksOff) has none running: his trail, on a
                // line of its own, is not read.
                if (kind == kKindOutfield && player != holder && player != receiver && player != lastEvent &&
                    (player->marksOff != 0 || !hasRunningMark(player))) {
                    // Whether he is a touchline figure matters only until one who is not is found.
                    outfieldOnPitch = outfieldOnPitch || !sideline(actor);
                    ++counted;
                    continue;
                }
            } else if (kind != kKindBall && !(kind == kKindGoal && actor->animFinished != 0) &&
                       !(kind == kKindShowA && finalScene)) {
                // Scenery records its command and nothing else; a goal frame is still one the
                // ball's depth test is made against.
                goalShown = goalShown || kind == kKindGoal;
                ++counted;
                continue;
            }
            if (kind == kKindBall) {
                if (placement == kPlacementProjected) {
                    s->ballGroundX = sx;
                    s->ballGroundY = screenYOfPoint(actor->x, actor->y, 0);
                }
                ballSorted = true;
                savedX = actor->screenX;
                savedY = actor->screenY;
                actor->screenX = s->ballGroundX;
                actor->screenY = s->ballGroundY - (s->ballSortsAbove != 0 ? 1 : 0);
            }
            order.add(actor);
        }
        if (lastProjectedAt >= 0) {
            const Actor* const lastProjected = static_cast<const Actor*>(slots[lastProjectedAt]);
            s->projectedX = lastProjected->projectedToX;
            s->projectedY = lastProjected->kind == kKindBall ? s->ballGroundY : lastProjected->projectedToY;
        }
    }
    if (spoiled) {
        unreadSlots.forget();
    } else if (unreadSlots.notable) {
        unreadSlots.notesHeld = true;
        unreadSlots.cameraX = camX;
        unreadSlots.cameraY = camY;
        unreadSlots.visibleBits = visibleBoxes;
        unreadSlots.placedSubstitutes = placedSubstitutes;
    }
    // The first outfield paint outside the kick-off clears it, before any paint reads it.
    if (outfieldOnPitch && s->matchPhase != kPhaseKickOff) {
        s->lastEventPlayer = nullptr;
    }
    s->frameLength += kCommandLength * counted;
    order.flush(paintOrderRead(s));
    if (Actor* const ball = s->ball; ball != nullptr) {
        ball->screenX = savedX;
        ball->screenY = savedY;
    }
    orderBallAndGoal(s);
    if (goalShown && ballSorted && ballBeyondGoalLine(s->ball)) {
        // The order of ball and goal frame is read only through what the test leaves behind (a
        // projection), which a second test leaves alike.
        ballGoalDepthTest();
    }
    // Painting leaves the sorted list alone; each entry is read through the array, as a paint may
    // allocate.
    const jint sortedCount = std::min(s->sortedActorCount, sorted->length);
    for (jint i = 0; i < sortedCount; ++i) {
        paintActorAs<false>(static_cast<Actor*>((*s->sortedActors)[i]), g, camX, camY);
    }
    return true;
}

#if TARNWICK_CHECKED
// What play reads of the actors' pass, taken after each pass of a checked build's comparison.
struct PlayReadView {
    static constexpr jint kActors = 64;
    jint projectedX = 0;
    jint projectedY = 0;
    jint ballGroundX = 0;
    jint ballGroundY = 0;
    jint markerFlags = 0;
    jint frameLength = 0;
    jint overflowLogged = 0;
    const CPlayer* lastEvent = nullptr;
    jint ballMarks[kBallMarks * kBallMarkLength] = {};
    jint nets[4] = {};
    jint places[3 * kActors] = {};

    explicit PlayReadView(const GameStatics* const s)
        : projectedX(s->projectedX), projectedY(s->projectedY), ballGroundX(s->ballGroundX),
          ballGroundY(s->ballGroundY), markerFlags(s->markerFlags), frameLength(s->frameLength),
          overflowLogged(s->recordOverflowLogged), lastEvent(s->lastEventPlayer.get()) {
        std::copy_n(s->ballMarks, kBallMarks * kBallMarkLength, ballMarks);
        const Actor* const netA = s->netActorA;
        const Actor* const netB = s->netActorB;
        if (netA != nullptr) {
            nets[0] = netA->frame;
            nets[1] = netA->frameCode;
        }
        if (netB != nullptr) {
            nets[2] = netB->frame;
            nets[3] = netB->frameCode;
        }
        const runtime::ObjectArray* const actors = s->matchActors;
        const jint count = actors != nullptr ? std::min({s->matchActorCount, actors->length, kActors}) : 0;
        for (jint i = 0; i < count; ++i) {
            if (const Actor* const actor = static_cast<const Actor*>((*actors)[i]); actor != nullptr) {
                places[3 * i] = actor->screenX;
                places[3 * i + 1] = actor->screenY;
                places[3 * i + 2] = actor->visibleAsRead();
            }
        }
    }
    bool operator==(const PlayReadView&) const = default;
    // Puts back what a pass changes other than the places, which the next pass makes again.
    void restore(GameStatics* const s) const {
        s->projectedX = projectedX;
        s->projectedY = projectedY;
        s->ballGroundX = ballGroundX;
        s->ballGroundY = ballGroundY;
        s->markerFlags = markerFlags;
        s->frameLength = frameLength;
        s->recordOverflowLogged = overflowLogged;
        s->lastEventPlayer = const_cast<CPlayer*>(lastEvent);
        std::copy_n(ballMarks, kBallMarks * kBallMarkLength, s->ballMarks);
        if (Actor* const netA = s->netActorA; netA != nullptr) {
            netA->frame = nets[0];
            netA->frameCode = nets[1];
        }
        if (Actor* const netB = s->netActorB; netB != nullptr) {
            netB->frame = nets[2];
            netB->frameCode = nets[3];
        }
    }
};

// A player's running marks move on with each paint (and may load images): a pass with one is not
// made twice.
bool anyRunningMark(const GameStatics* const s) {
    const runtime::ObjectArray* const actors = s->matchActors;
    const jint count = actors != nullptr ? std::min(s->matchActorCount, actors->length) : 0;
    for (jint i = 0; i < count; ++i) {
        const Actor* const actor = static_cast<const Actor*>((*actors)[i]);
        if (actor != nullptr && isPlayerActor(actor) && hasRunningMark(static_cast<const CPlayer*>(actor))) {
            return true;
        }
    }
    return false;
}

// The visibilities the unread pass left owed, which the whole pass pays: put back after the
// comparison, so that a checked build pays them where any build does.
class OwedVisibilities {
public:
    explicit OwedVisibilities(const GameStatics* const s) {
        const runtime::ObjectArray* const actors = s->matchActors;
        count_ =
            actors != nullptr ? std::min({s->matchActorCount, actors->length, PlayReadView::kActors}) : 0;
        for (jint i = 0; i < count_; ++i) {
            const Actor* const actor = static_cast<const Actor*>((*actors)[i]);
            visible_[i] = actor != nullptr ? actor->visible : 0;
            owed_[i] = actor != nullptr ? actor->visibleOwed : 0;
        }
    }
    void restore(const GameStatics* const s) const {
        const runtime::ObjectArray* const actors = s->matchActors;
        for (jint i = 0; i < count_; ++i) {
            if (Actor* const actor = static_cast<Actor*>((*actors)[i]); actor != nullptr && owed_[i] != 0) {
                actor->visible = visible_[i];
                actor->visibleOwed = 1;
            }
        }
    }

private:
    jint count_ = 0;
    jboolean visible_[PlayReadView::kActors] = {};
    jboolean owed_[PlayReadView::kActors] = {};
};

// The unread pass, then (where it can be made twice) the whole pass from the same start without
// the screen: what play reads of the two must agree.
void paintActorsUnreadChecked(GameStatics* const s, profile::Graphics* const g) {
    const bool twice = !anyRunningMark(s);
    const PlayReadView before(s);
    if (!paintActorsUnread(s, g)) {
        paintActorsInOrder<false>(s, g);
        return;
    }
    if (!twice) {
        return;
    }
    const PlayReadView unread(s);
    const OwedVisibilities owed(s);
    // The whole pass leaves the actors as the unread one did (which the comparison shows): the
    // unread pass's notes hold again after it.
    const bool notesHeld = unreadSlots.notesHeld;
    before.restore(s);
    paintActorsInOrder<false>(s, nullptr);
    if (!(PlayReadView(s) == unread)) {
        runtime::log("match view: the unread pass differs from the whole pass at frame length %d", s->frameLength);
        std::abort();
    }
    owed.restore(s);
    unreadSlots.notesHeld = notesHeld;
}
#endif

template <bool kWhole> void recordMatchView(GameStatics* const s, profile::Graphics* const g) {
    setSceneryAside<kWhole>(s, g);
    recordFrameHeader();
    if (s->matchDayMode != 0) {
        s->frameLength = kFirstCommandWord;
    } else {
        core::infoScreenServices().paintPitchsideFigures(g);
    }
    if constexpr (kWhole) {
        paintActorsInOrder<true>(s, g);
    } else {
#if TARNWICK_CHECKED
        paintActorsUnreadChecked(s, g);
#else
        if (!paintActorsUnread(s, g)) {
            paintActorsInOrder<false>(s, g);
        }
#endif
    }
    if (s->ballEffectActive != 0) {
        Actor* const effect = s->ballEffectActor;
        if (effect != nullptr) {
            paintActorAs<kWhole>(effect, g, s->cameraX, s->cameraY);
            effect->updateAnimation();
            if (effect->animFinished != 0) {
                s->ballEffectActive = 0;
            }
        }
    }
    if (s->animateActors != 0 && s->matchActorCount >= 1) {
        advanceAnimations(s);
    }
    commitFrameRecord();
}

} // namespace

void Actor::updateScreenPosition(const jint camX, const jint camY) {
    forgetUnreadNotes();
    placeOnScreen(this, statics(), camX, camY);
}

void paintActor(Actor* const actor, profile::Graphics* const g, const jint camX, const jint camY) {
    if (recordsRead(statics())) {
        paintActorAs<true>(actor, g, camX, camY);
    } else {
        paintActorAs<false>(actor, g, camX, camY);
    }
}

void paintMatchView(profile::Graphics* const screen) {
    GameStatics* const s = statics();
    // A match played unseen records without the screen: the direct paints would only be covered
    // by the frame's own painting, and every counter they advance still advances without them.
    profile::Graphics* const g = playedUnseen(s) ? nullptr : screen;
    if (recordsRead(s)) {
        recordMatchView<true>(s, g);
    } else {
        recordMatchView<false>(s, g);
    }
}

} // namespace game::match
