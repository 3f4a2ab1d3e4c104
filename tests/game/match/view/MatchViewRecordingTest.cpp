// The recording pass of the match view: depth order with equal screen y, the ball sorted by its
// ground point, the ball put before or behind the goal frame, the trail, shadow and effect, the
// keeper's, outfield and touchline palettes with the markers and markerFlags, the ball's spin rule,
// a hidden ball, the empty marker block while skipping, one tick with a memory Graphics and
// without one recording the same, and a substitute's place over passes nobody reads.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/ObjectSetUp.h"
#include "game/core/TopStates.h"
#include "game/match/ActorAnimation.h"
#include "game/match/CPlayer.h"
#include "game/match/FrameRecordFormat.h"
#include "game/match/view/FrameRecorder.h"
#include "game/match/view/MatchViewRecording.h"
#include "profile/Image.h"
#include "runtime/Arrays.h"
#include "runtime/ObjectManager.h"
#include "runtime/System.h"
#include "tests/game/support/AnimationSprites.h"
#include "tests/game/support/GameResourceFixture.h"
#include "tests/game/support/MatchTeams.h"

namespace game::testing {

namespace {

using namespace game::match::frame;
using match::Actor;
using match::CPlayer;
using match::CTeam;
using runtime::jint;

// One recorded sprite command.
struct RecCommand {
    jint setIndex;
    jint palette;
    jint x;
    jint y;
    jint frameCode;
    jint marker;
};

class MatchViewRecordingTest : public GameResourceFixture {
protected:
    void SetUp() override {
        GameResourceFixture::SetUp();
        freshView();
    }

    // An empty view: a replay ring, the frame record, no actors, the camera at the origin.
    static void freshView() {
        GameStatics* s = statics();
        s->topState = core::kTopStateMatch;
        if (s->replayRing == nullptr) {
            s->replayRing = runtime::newShortArray(kRingLength);
        }
        s->ringReadPos = 0;
        s->ringWritePos = 0;
        s->ringHasData = 0;
        ASSERT_NE(match::ensureFrameRecord(), nullptr);
        s->matchActors = runtime::newObjectArray(52, runtime::kActor);
        s->sortedActors = runtime::newObjectArray(52, runtime::kActor);
        s->matchActorCount = 0;
        s->cameraX = 0;
        s->cameraY = 0;
        s->matchPhase = 0;
        s->phaseStep = 0;
        s->matchPeriod = 1;
        s->markerFlags = 0;
    }

    // A scenery actor of `kind` standing at screen point (x, y) (placement 1: not projected).
    static Actor* addActor(const jint kind, const jint x, const jint y) {
        return place(runtime::newObject<Actor>(), kind, x, y);
    }

    static Actor* place(Actor* actor, const jint kind, const jint x, const jint y) {
        GameStatics* s = statics();
        actor->kind = kind;
        actor->placement = 1;
        actor->screenX = x;
        actor->screenY = y;
        actor->actorIndex = s->matchActorCount;
        (*s->matchActors)[s->matchActorCount++] = actor;
        return actor;
    }

    static Actor* addBall(const jint groundX, const jint groundY) {
        GameStatics* s = statics();
        Actor* ball = addActor(2, groundX, groundY - 20);
        s->ball = ball;
        s->ballGroundX = groundX;
        s->ballGroundY = groundY;
        return ball;
    }

    static std::vector<RecCommand> commands() {
        const GameStatics* s = statics();
        std::vector<RecCommand> out;
        const runtime::ShortArray* r = s->frameRecord;
        const jint length = (*r)[kLengthWord];
        for (jint at = kFirstCommandWord; at + kCommandLength < length; at += kCommandLength) {
            const jint w0 = (*r)[at] & 0xFFFF;
            const jint w3 = (*r)[at + 3] & 0xFFFF;
            out.push_back({w0 >> 8, w0 & 0xFF, (*r)[at + 1] >> 1, (*r)[at + 2] >> 1, w3 & 0x7FF, w3 >> 11});
        }
        return out;
    }

    static std::vector<jint> setIndices() {
        std::vector<jint> out;
        for (const RecCommand& c : commands()) {
            out.push_back(c.setIndex);
        }
        return out;
    }

    static std::vector<jint> xs() {
        std::vector<jint> out;
        for (const RecCommand& c : commands()) {
            out.push_back(c.x);
        }
        return out;
    }

    // Two teams of eleven players (placement 3 so that the pass leaves them out), slot 0 keepers.
    static void makeTeams() {
        makeMatchTeams(11);
        for (jint t = 0; t < 2; ++t) {
            for (jint slot = 0; slot < 11; ++slot) {
                CPlayer* p = teamPlayer(t, slot);
                p->kind = slot == 0 ? 1 : 0;
                p->placement = 3;
                p->distanceToBall = 200000 + slot;
            }
        }
    }

    // A fresh view and teams on a match day, its records read whole or (unread) not at all.
    static GameStatics* freshMatchDayView(const bool unread) {
        runtime::System::gc(); // the last run's teams go
        freshView();
        makeTeams();
        GameStatics* s = statics();
        match::setFramePaintingSkipped(unread);
        s->matchDayMode = 1;
        return s;
    }
    static CPlayer* teamPlayer(const jint t, const jint slot) {
        return match::teamPlayer(match::matchTeam(t), slot);
    }
};

TEST_F(MatchViewRecordingTest, ActorsGoByRisingScreenYAndTheLaterOfEqualYFirst) {
    addActor(4, 10, 100);
    addActor(5, 20, 50);
    addActor(6, 30, 100);
    addActor(4, 40, 100);
    addActor(5, 50, 700);
    match::paintMatchView(nullptr);
    EXPECT_EQ(xs(), (std::vector<jint>{20, 40, 30, 10, 50}));
    EXPECT_EQ(setIndices(), (std::vector<jint>{5, 4, 6, 4, 5}));
    EXPECT_EQ(statics()->sortedActorCount, 5);
}

TEST_F(MatchViewRecordingTest, TheDepthOrderHoldsAcrossAnActorPaintedAtOnceAndAFullList) {
    addActor(4, 10, 300);
    addActor(4, 20, 100);
    addActor(5, 30, 600)->placement = 2;
    addActor(4, 40, 200);
    addActor(4, 50, 100);
    match::paintMatchView(nullptr);
    EXPECT_EQ(xs(), (std::vector<jint>{30, 50, 20, 40, 10}));
    EXPECT_EQ(statics()->sortedActorCount, 4);
    // A list with room for three keeps the first three actors to be sorted, in their order.
    statics()->sortedActors = runtime::newObjectArray(3, runtime::kActor);
    match::paintMatchView(nullptr);
    EXPECT_EQ(xs(), (std::vector<jint>{30, 20, 40, 10}));
    EXPECT_EQ(statics()->sortedActorCount, 3);
}

TEST_F(MatchViewRecordingTest, HiddenInvisibleAndUnshownActorsAreLeftOutAndPlacementTwoComesFirst) {
    GameStatics* s = statics();
    addActor(4, 10, 10);
    addActor(4, 20, 5)->placement = 3;
    addActor(4, 30, 2000); // below the window
    addActor(9, 40, 10);   // shown only in some phases
    addActor(10, 50, 10);
    addActor(5, 60, 600)->placement = 2;
    match::paintMatchView(nullptr);
    EXPECT_EQ(xs(), (std::vector<jint>{60, 10}));
    s->phaseStep = 12;
    match::paintMatchView(nullptr);
    EXPECT_EQ(xs(), (std::vector<jint>{60, 50, 40, 10}));
    s->phaseStep = 2;
    match::paintMatchView(nullptr);
    EXPECT_EQ(xs(), (std::vector<jint>{60, 40, 10}))
        << "kind 10 at step 2 wants another team or a substitution";
    s->playerToReplace = runtime::newObject<CPlayer>();
    match::paintMatchView(nullptr);
    EXPECT_EQ(xs(), (std::vector<jint>{60, 50, 40, 10}));
}

TEST_F(MatchViewRecordingTest, TheBallSortsByItsGroundPointAndGetsItsScreenPointBack) {
    GameStatics* s = statics();
    addActor(4, 10, 99);
    Actor* ball = addBall(77, 100);
    match::paintMatchView(nullptr);
    // Shadow missing: ball only, after the actor at 99.
    EXPECT_EQ(xs(), (std::vector<jint>{10, 77}));
    EXPECT_EQ(ball->screenY, 80);
    s->ballSortsAbove = 1;
    match::paintMatchView(nullptr);
    EXPECT_EQ(xs(), (std::vector<jint>{77, 10}));
    EXPECT_EQ(ball->screenX, 77);
    EXPECT_EQ(ball->screenY, 80);
    EXPECT_EQ(commands()[0].y, 80);
}

TEST_F(MatchViewRecordingTest, BeyondAGoalLineTheDepthTestPutsTheBallBeforeOrBehindTheGoal) {
    GameStatics* s = statics();
    addActor(3, 10, 100);
    addActor(4, 20, 150);
    Actor* ball = addBall(30, 200);
    ball->setX(-136000); // depth test false: a goal sorted first gives way to the ball
    match::paintMatchView(nullptr);
    EXPECT_EQ(setIndices(), (std::vector<jint>{2, 3, 4}));
    ball->setX(0); // within the goal lines nothing moves
    match::paintMatchView(nullptr);
    EXPECT_EQ(setIndices(), (std::vector<jint>{3, 4, 2}));
    // Depth test true with the goal after the ball: the ball goes to the goal's place.
    static_cast<Actor*>((*s->matchActors)[0])->screenY = 300;
    ball->setX(-141000);
    match::paintMatchView(nullptr);
    EXPECT_EQ(setIndices(), (std::vector<jint>{4, 3, 2}));
}

TEST_F(MatchViewRecordingTest, TheTrailShadowAndEffectAreRecordedAroundTheBall) {
    GameStatics* s = statics();
    Actor* ball = addBall(100, 300);
    ball->frame = 3;
    ball->frameCode = 0x45;
    ball->setX(1000);
    s->ballPalette = 9;
    Actor* shadow = runtime::newObject<Actor>();
    shadow->kind = 8;
    s->ballShadow = shadow;
    Actor* effect = runtime::newObject<Actor>();
    effect->kind = 7;
    effect->screenX = 5;
    effect->screenY = 6;
    s->ballEffectActor = effect;
    s->ballEffectActive = 1;
    s->ballTrail = runtime::newIntArray(12);
    for (jint i = 0; i < 12; ++i) {
        (*s->ballTrail)[i] = 256 * i;
    }
    s->ballTrailLength = 3;
    s->ballTrailStride = 4;
    match::paintMatchView(nullptr);
    EXPECT_EQ(setIndices(), (std::vector<jint>{2, 2, 2, 8, 2, 7}));
    const std::vector<RecCommand> c = commands();
    EXPECT_EQ(c[0].palette, 9);
    EXPECT_EQ(c[3].palette, 0);
    EXPECT_EQ(c[3].x, 100);
    EXPECT_EQ(c[3].y, 300);
    EXPECT_EQ(c[4].frameCode, 0x45) << "the ball's frame comes back after the trail";
    EXPECT_EQ(ball->frame, 3);
    EXPECT_EQ(ball->x, 1000);
    EXPECT_EQ(s->paintingTrail, 0);
    EXPECT_EQ(shadow->anim, 0);
    // Without a sprite the effect's animation finishes at once.
    EXPECT_EQ(s->ballEffectActive, effect->animFinished != 0 ? 0 : 1);
    // A stopped ball has no trail; a high ball a large shadow.
    s->ballEffectActive = 1;
    s->ballState = 7;
    ball->setZ(3840);
    match::paintMatchView(nullptr);
    EXPECT_EQ(setIndices(), (std::vector<jint>{8, 2, 7}));
    EXPECT_EQ(shadow->anim, 1);
    // A held ball is not recorded, nor its shadow.
    s->ballEffectActive = 0;
    s->keeperHoldsBall = 1;
    match::paintMatchView(nullptr);
    EXPECT_TRUE(setIndices().empty());
}

TEST_F(MatchViewRecordingTest, KeeperOutfieldAndTouchlinePalettesAndMarkers) {
    GameStatics* s = statics();
    makeTeams();
    s->listRowRecords = runtime::newByteArray(60 * 22);
    (*s->listRowRecords)[(5 + 0) * 22 + 13] = 9;
    (*s->listRowRecords)[(3 + 30) * 22 + 13] = 4;
    CPlayer* keeper = teamPlayer(1, 0);
    CPlayer* runner = teamPlayer(0, 5);
    CPlayer* other = teamPlayer(1, 3);
    for (CPlayer* p : {keeper, runner, other}) {
        p->placement = 1;
        p->screenX = 10 * p->slot + 100 * p->team->teamIndex;
        p->screenY = 100 + p->slot;
        p->actorIndex = s->matchActorCount;
        (*s->matchActors)[s->matchActorCount++] = p;
    }
    s->sidelineActors = runtime::newObjectArray(2, runtime::kActor);
    for (jint side = 0; side < 2; ++side) {
        auto* figure = runtime::newObject<CPlayer>();
        (*s->sidelineActors)[side] = figure;
        place(figure, 0, 300 + side, 500);
        figure->outOfPlay = 1; // touchline figures take no part in the out-of-play rule
    }
    keeper->distanceToBall = 0;
    runner->distanceToBall = 0;
    runner->bookings = 1;
    runner->unfit = 1;
    s->receivingPlayer = runner;
    match::paintMatchView(nullptr);
    std::vector<RecCommand> c = commands();
    ASSERT_EQ(c.size(), 5U);
    // keeper (y 100), other (103), runner (105), the two figures (500, later first).
    EXPECT_EQ(c[0].palette, 1 + 2 + 64);
    EXPECT_EQ(c[0].marker, 0) << "the keeper neither holds nor receives the ball";
    EXPECT_EQ(c[1].palette, 4);
    EXPECT_EQ(c[1].marker, 0);
    EXPECT_EQ(c[2].palette, 9);
    EXPECT_EQ(c[2].marker, 5);
    EXPECT_EQ(c[3].palette, 1);
    EXPECT_EQ(c[4].palette, 0);
    EXPECT_EQ(s->markerFlags, 0x300 | 5);
    // The keeper holds it; the runner's booking came from the foul just given (yellow): bit cleared.
    s->ballHolder = keeper;
    s->receivingPlayer = nullptr;
    s->foulPlayer = runner;
    runner->lastCard = 1;
    s->lastEventPlayer = runner;
    s->matchPhase = 1; // kept as the last event player
    match::paintMatchView(nullptr);
    c = commands();
    EXPECT_EQ(c[0].marker, 16) << "the nearest keeper of team 1 holds the ball";
    EXPECT_EQ(c[2].marker, 5);
    EXPECT_EQ(s->markerFlags, 0x200 | 16) << "low byte: the holding keeper, slot 0 + 16";
    // Out of play: not recorded. Step 12: no active player.
    other->outOfPlay = 1;
    s->phaseStep = 12;
    s->markerFlags = 0;
    s->matchPhase = 0;
    match::paintMatchView(nullptr);
    c = commands();
    ASSERT_EQ(c.size(), 4U);
    EXPECT_EQ(c[1].marker, 0);
    EXPECT_EQ(s->lastEventPlayer.get(), nullptr);
    EXPECT_EQ(s->markerFlags, 16);
    EXPECT_EQ(s->sortedActorCount, 4) << "the player out of play is left out of the order";
    // A list with room for three keeps the first three to come, the one out of play among them.
    s->sortedActors = runtime::newObjectArray(3, runtime::kActor);
    match::paintMatchView(nullptr);
    EXPECT_EQ(commands().size(), 2U);
    EXPECT_EQ(s->sortedActorCount, 3);
}

TEST_F(MatchViewRecordingTest, TheBallSpinsByItsSpeedAndOtherActorsStepEveryTick) {
    GameStatics* s = statics();
    Actor* ball = addBall(10, 10);
    s->animateActors = 1;
    s->ballSpinCounter = 0;
    ball->setVx(100);
    ball->setVy(-27); // 127: never
    for (jint i = 0; i < 20; ++i) {
        match::paintMatchView(nullptr);
    }
    EXPECT_EQ(s->ballSpinCounter, 20);
    ball->setVz(1 << 30); // capped at 1024: every tick
    ball->setVx(1 << 30);
    match::paintMatchView(nullptr);
    EXPECT_EQ(s->ballSpinCounter, 0);
    match::paintMatchView(nullptr);
    EXPECT_EQ(s->ballSpinCounter, 0);
    ball->setVx(320); // r = 9 - 5 = 4: the counter reaches 4, then advances
    ball->setVy(0);
    ball->setVz(0);
    std::vector<jint> counters;
    for (jint i = 0; i < 6; ++i) {
        match::paintMatchView(nullptr);
        counters.push_back(s->ballSpinCounter);
    }
    EXPECT_EQ(counters, (std::vector<jint>{1, 2, 3, 4, 0, 1}));
}

// The pass steps an actor as single updates step a twin, whatever changes between passes: a new
// animation, the same one started again, a frame or a sprite set straight, the sprite tables, a
// spell set aside, a non-looping animation running out.
TEST_F(MatchViewRecordingTest, ThePassStepsAnActorAsSingleUpdatesDoWhateverChangesBetweenPasses) {
    GameStatics* s = statics();
    s->animateActors = 1;
    sprites::ASprite* const slow = spriteWithAnimations({3, 2}, 4, 3);
    sprites::ASprite* const quick = spriteWithAnimations({4, 1}, 4, 2);
    Actor* const viewed = addActor(4, 10, 10);
    Actor* const twin = runtime::newObject<Actor>();
    const auto both = [&](auto&& change) {
        change(viewed);
        change(twin);
    };
    both([&](Actor* a) {
        a->sprite = slow;
        a->animLoops = 1;
        a->setAnimation(0, 1);
    });
    const auto state = [](const Actor* a) {
        return std::array<jint, 4>{a->frame, a->frameTimer, a->frameCode, a->animFinished};
    };
    // Every frame of the sprite made to last `ticks`, as a change of the tables.
    const auto retime = [](sprites::ASprite* const sprite, const jint ticks) {
        runtime::ByteArray* const records = sprite->animFrames;
        for (jint r = 0; r + sprite->animFrameStride <= records->length; r += sprite->animFrameStride) {
            (*records)[r + sprites::kAnimFrameDurationByte] = static_cast<runtime::jbyte>(ticks);
        }
        ++sprites::spriteTablesEpoch;
    };
    constexpr jint kAsideFrom = 27;
    constexpr jint kBackAt = 35;
    for (jint tick = 0; tick < 50; ++tick) {
        switch (tick) {
        case 4:
            both([](Actor* a) { a->setAnimation(1, 0); });
            break;
        case 6:
            // An animation started under tables that change before the pass.
            both([](Actor* a) { a->setAnimation(0, 1); });
            retime(slow, 5);
            break;
        case 9:
            both([](Actor* a) { a->setAnimation(1, 1); });
            break;
        case 11:
            retime(slow, 2);
            both([](Actor* a) { a->setAnimation(0, 1); });
            break;
        case 13:
            both([](Actor* a) { a->frame = 0; });
            break;
        case 17:
            both([&](Actor* a) { a->sprite = quick; });
            break;
        case 23:
            ++sprites::spriteTablesEpoch;
            break;
        case kAsideFrom:
            match::animation::setAside(viewed);
            break;
        case kBackAt:
            match::animation::bringBack(viewed);
            break;
        case 40:
            both([](Actor* a) {
                a->animLoops = 0;
                a->setAnimation(0, 1);
            });
            break;
        default:
            break;
        }
        match::paintMatchView(nullptr);
        twin->updateAnimation();
        if (tick < kAsideFrom || tick >= kBackAt) {
            EXPECT_EQ(state(viewed), state(twin)) << "tick " << tick;
        }
    }
    EXPECT_EQ(viewed->animFinished, 1);
}

// The pass leaves out the actors set aside and follows which those are as actors are set aside
// and brought back, as one is added and as the view is given its actors in another array: every
// actor it advances steps as single updates step a twin, and one brought back catches up.
TEST_F(MatchViewRecordingTest, ThePassFollowsWhichActorsAreSetAsideAsTheyAndTheActorsChange) {
    GameStatics* s = statics();
    s->animateActors = 1;
    sprites::ASprite* const sprite = spriteWithAnimations({3, 2}, 4, 3);
    constexpr jint kActors = 5;
    Actor* viewed[kActors] = {};
    Actor* twins[kActors] = {};
    const auto add = [&](const jint i) {
        viewed[i] = addActor(4, 10, 10);
        twins[i] = runtime::newObject<Actor>();
        for (Actor* a : {viewed[i], twins[i]}) {
            a->sprite = sprite;
            a->animLoops = 1;
            a->setAnimation(i % 2, 1);
        }
    };
    for (jint i = 0; i < kActors - 1; ++i) {
        add(i);
    }
    const auto state = [](const Actor* a) {
        return std::array<jint, 4>{a->frame, a->frameTimer, a->frameCode, a->animFinished};
    };
    for (jint tick = 0; tick < 40; ++tick) {
        switch (tick) {
        case 3:
            match::animation::setAside(viewed[1]);
            match::animation::setAside(viewed[2]);
            break;
        case 9:
            match::animation::bringBack(viewed[1]);
            break;
        case 12:
            add(kActors - 1);
            break;
        case 15: {
            // The same actors in another array, each a slot lower (the first last).
            runtime::ObjectArray* const other = runtime::newObjectArray(52, runtime::kActor);
            for (jint i = 0; i < s->matchActorCount; ++i) {
                (*other)[i] = (*s->matchActors)[(i + 1) % s->matchActorCount];
            }
            s->matchActors = other;
            break;
        }
        case 20:
            match::animation::bringBack(viewed[2]);
            match::animation::setAside(viewed[0]);
            break;
        case 30:
            match::animation::bringBack(viewed[0]);
            break;
        default:
            break;
        }
        match::paintMatchView(nullptr);
        for (jint i = 0; i < kActors; ++i) {
            if (twins[i] == nullptr) {
                continue;
            }
            twins[i]->updateAnimation();
            if (viewed[i]->animSetAsideAt < 0) {
                EXPECT_EQ(state(viewed[i]), state(twins[i])) << "actor " << i << ", tick " << tick;
            }
        }
    }
}

TEST_F(MatchViewRecordingTest, SkippingLeavesTheMarkerBlockEmptyAndEveryTickCommitsOneRecord) {
    GameStatics* s = statics();
    addActor(4, 10, 10);
    s->matchDayMode = 1;
    match::paintMatchView(nullptr);
    EXPECT_EQ((*s->frameRecord)[kLengthWord], kFirstCommandWord + kCommandLength + 1);
    EXPECT_EQ(s->ringWritePos, kFirstCommandWord + kCommandLength + 1);
    s->matchDayMode = 0;
    (*s->frameRecord)[kSoundRequestWord] = 3;
    match::paintMatchView(nullptr);
    EXPECT_EQ((*s->frameRecord)[kFirstMarkerWord + 2], -1);
    EXPECT_EQ((*s->frameRecord)[kSoundRequestWord], 3);
    EXPECT_EQ(s->ringWritePos, 2 * (kFirstCommandWord + kCommandLength + 1));
    EXPECT_EQ(s->matchSpeedBase, 2);
}

TEST_F(MatchViewRecordingTest, ARecordWithAGraphicsEqualsOneWithout) {
    GameStatics* s = statics();
    auto run = [s](profile::Graphics* g) {
        s->ringReadPos = 0;
        s->ringWritePos = 0;
        s->ringHasData = 0;
        s->matchActorCount = 0;
        s->pitchCondition = 2;
        s->ballSpinCounter = 0;
        for (jint m = 0; m < 4; ++m) {
            s->ballMarks[3 * m] = 50 * m;
            s->ballMarks[3 * m + 1] = 60;
            s->ballMarks[3 * m + 2] = m;
        }
        s->matchPhase = 17;
        addActor(9, 40, 40);
        addActor(4, 30, 30);
        Actor* ball = addBall(20, 20);
        ball->setVx(700);
        s->animateActors = 1;
        match::paintMatchView(g);
        match::paintMatchView(g);
        std::vector<jint> out;
        for (jint i = 0; i < (*s->frameRecord)[kLengthWord]; ++i) {
            out.push_back((*s->frameRecord)[i]);
        }
        for (jint i = 0; i < 12; ++i) {
            out.push_back(s->ballMarks[i]);
        }
        out.push_back(s->ballSpinCounter);
        return out;
    };
    const std::vector<jint> headless = run(nullptr);
    profile::Image* screen = core::createMutableImage(480, 800);
    const std::vector<jint> painted = run(screen->getGraphics());
    EXPECT_EQ(headless, painted);
    // Ball marks: frames below 3 move on (two records), copied less the camera into words 70..81.
    EXPECT_EQ(headless[kFirstBallMarkWord + 2], 2);
    EXPECT_EQ(headless[kFirstBallMarkWord + 5], 3);
    EXPECT_EQ(headless[kFirstBallMarkWord + 11], 3);
}

// A record nobody reads (its frames never painted, skipping) is made by a lighter pass that must
// leave all that play reads as the whole pass does: every actor's screen place and visibility,
// the projection and ball points, markerFlags (whose low byte the depth order of keepers and
// receiver decides), lastEventPlayer, the nets, the ball marks and the record's length.
TEST_F(MatchViewRecordingTest, ARecordNobodyReadsLeavesWhatPlayReadsAsAWholeRecordDoes) {
    struct Case {
        const char* what;
        jint holder;   // team * 11 + slot, -1 nobody
        jint receiver; // as holder
        jint lastEvent;
        jint receiverY;
        jint phase;
        jint step;
        jint ballX;
        bool netsDone;
        jint cameraX;
    };
    const Case cases[] = {
        {"the receiver below both keepers", -1, 5, -1, 700, 3, 0, 0, false, 0},
        {"the receiver above both keepers", -1, 5, -1, 20, 3, 0, 0, false, 0},
        {"the receiver between the keepers", -1, 5, -1, 150, 3, 0, 0, false, 0},
        {"a keeper holds", 11, -1, -1, 300, 3, 0, 0, false, 0},
        {"one holds, another receives", 4, 17, -1, 300, 3, 0, 0, false, 0},
        {"nobody holds or receives", -1, -1, -1, 300, 3, 0, 0, false, 0},
        {"the kick-off keeps the last event's player", -1, 5, 7, 300, 1, 0, 0, false, 0},
        {"after the kick-off he is cleared", -1, 5, 7, 300, 3, 0, 0, false, 0},
        {"step 12 names nobody", 4, -1, -1, 300, 3, 12, 0, false, 0},
        {"the ball beyond a goal line", -1, 5, -1, 300, 3, 0, -140000, false, 0},
        {"the ball beyond the other goal line", -1, 5, -1, 300, 3, 0, 141000, false, 0},
        {"the nets' animation done", 4, -1, -1, 300, 3, 0, 0, true, 0},
        {"the camera away from most", -1, 5, -1, 300, 3, 0, 0, false, 400},
    };
    const auto run = [](const Case& c, const bool unread) {
        GameStatics* s = freshMatchDayView(unread);
        s->matchPhase = c.phase;
        s->phaseStep = c.step;
        s->cameraX = c.cameraX;
        s->pitchCondition = 2;
        for (jint m = 0; m < 4; ++m) {
            s->ballMarks[3 * m] = 40 * m;
            s->ballMarks[3 * m + 1] = 50;
            s->ballMarks[3 * m + 2] = m;
        }
        const auto player = [](const jint code) {
            return code < 0 ? nullptr : teamPlayer(code / 11, code % 11);
        };
        for (jint t = 0; t < 2; ++t) {
            for (jint slot = 0; slot < 11; ++slot) {
                CPlayer* p = teamPlayer(t, slot);
                // Team 1 from its eighth player on stands off the window.
                place(p, slot == 0 ? 1 : 0, 20 * slot + 300 * t, slot == 0 ? 100 + 100 * t : 120 + 30 * slot);
                p->distanceToBall = 1000 + slot;
                p->bookings = slot % 3;
                p->unfit = slot % 2;
            }
        }
        teamPlayer(0, 9)->outOfPlay = 1;
        s->ballHolder = player(c.holder);
        s->receivingPlayer = player(c.receiver);
        s->lastEventPlayer = player(c.lastEvent);
        for (CPlayer* p : {s->ballHolder.get(), s->receivingPlayer.get()}) {
            if (p != nullptr) {
                p->distanceToBall = 0;
            }
        }
        if (CPlayer* receiver = s->receivingPlayer; receiver != nullptr) {
            receiver->screenY = c.receiverY;
        }
        s->sidelineActors = runtime::newObjectArray(2, runtime::kActor);
        for (jint side = 0; side < 2; ++side) {
            auto* figure = runtime::newObject<CPlayer>();
            (*s->sidelineActors)[side] = figure;
            place(figure, 0, 200 + side, 600);
            figure->outOfPlay = 1;
        }
        Actor* goal = addActor(3, 240, 90);
        goal->animFinished = c.netsDone ? 1 : 0;
        s->netActorA = runtime::newObject<Actor>();
        s->netActorB = runtime::newObject<Actor>();
        s->netActorB->frameCode = 5;
        s->netActorA->frame = 4;
        addActor(4, 600, 40); // off the window
        // The ball and a bench projected from the pitch.
        Actor* ball = addBall(0, 0);
        ball->placement = 0;
        ball->setX(c.ballX);
        ball->setY(3000);
        ball->setZ(900);
        Actor* bench = addActor(10, 0, 0);
        bench->placement = 0;
        bench->setX(5000);
        bench->setY(-7000);
        match::paintMatchView(nullptr);
        match::setFramePaintingSkipped(false);
        std::vector<jint> read;
        for (jint i = 0; i < s->matchActorCount; ++i) {
            const Actor* a = static_cast<const Actor*>((*s->matchActors)[i]);
            read.insert(read.end(), {a->screenX, a->screenY, a->visible});
        }
        const CPlayer* lastEvent = s->lastEventPlayer;
        read.insert(read.end(), {s->projectedX, s->projectedY, s->ballGroundX, s->ballGroundY, s->markerFlags,
                                 lastEvent != nullptr ? lastEvent->slot : -1, (*s->frameRecord)[kLengthWord],
                                 s->ringWritePos, s->netActorA->frame, s->netActorA->frameCode,
                                 s->netActorB->frame, s->netActorB->frameCode});
        read.insert(read.end(), s->ballMarks, s->ballMarks + 12);
        return read;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<jint> whole = run(c, false);
        EXPECT_EQ(run(c, true), whole);
    }
    // The cases reach what they name: the order decides the low byte.
    const auto lowByte = [](const std::vector<jint>& read) { return read[read.size() - 20] & 0xFF; };
    EXPECT_EQ(lowByte(run(cases[0], true)), 5);
    EXPECT_EQ(lowByte(run(cases[1], true)), 32);
}

// The pass for a record nobody reads keeps notes of where the actors stood and places only those
// whose place was written since: pass after pass it must leave what play reads as the whole pass
// does, while players move in and out of the window or write their place unchanged, the camera
// moves or stands, one is hidden and shown again, and one is named (receiving, or the last
// event's player at the kick-off and after it).
TEST_F(MatchViewRecordingTest, PlacingOnlyTheMovedLeavesWhatTheWholePassLeavesPassAfterPass) {
    struct Step {
        const char* what;
        jint cameraX;
        jint cameraY;
        jint who; // slot of team 0, 0 nobody
        jint x;
        jint y;
        jint placement;
        jint receiver = 0;  // slot of team 0, 0 nobody
        jint lastEvent = 0; // slot of team 0 made the last event's player, 0 as it is
        jint phase = 3;
    };
    const Step steps[] = {
        {"as they stand", 1150, 480, 0, 0, 0, 0},
        {"nothing moves", 1150, 480, 0, 0, 0, 0},
        {"the camera moves", 1230, 500, 0, 0, 0, 0},
        {"one runs off the window", 1230, 500, 2, 130000, 80000, 0},
        {"his place written unchanged", 1230, 500, 2, 130000, 80000, 0},
        {"the camera moves far", 2000, 1500, 0, 0, 0, 0},
        {"one runs on while none is seen", 2000, 1500, 3, 0, 0, 0},
        {"the camera comes back", 1150, 480, 0, 0, 0, 0},
        {"one is hidden", 1150, 480, 4, -20000, 0, 3},
        {"nothing moves while he is hidden", 1100, 480, 0, 0, 0, 0},
        {"he is shown again", 1100, 480, 4, -20000, 0, 0},
        {"one runs back into the window", 1100, 480, 2, -10000, 4000, 0},
        {"one of them receives", 1100, 480, 0, 0, 0, 0, 3},
        {"the receiver runs", 1100, 480, 3, 2000, -1000, 0, 3},
        {"the kick-off keeps the last event's player", 1100, 480, 0, 0, 0, 0, 0, 5, 1},
        {"after the kick-off he is cleared", 1100, 480, 0, 0, 0, 0, 0, 5},
    };
    const auto run = [&steps](const bool unread) {
        GameStatics* s = freshMatchDayView(unread);
        s->matchPhase = 3;
        const jint box[] = {-8, -30, 8, 0};
        for (jint slot = 1; slot <= 6; ++slot) {
            CPlayer* p = teamPlayer(0, slot);
            place(p, 0, 0, 0);
            p->setPlacement(0);
            p->setBox(box);
            p->setPlace(slot * 12000 - 40000, slot * 5000 - 15000, 0);
        }
        std::vector<jint> read;
        std::vector<jint> visible(static_cast<std::size_t>(s->matchActorCount), -1);
        jint flips = 0;
        for (const Step& step : steps) {
            s->cameraX = step.cameraX;
            s->cameraY = step.cameraY;
            if (step.who != 0) {
                CPlayer* p = teamPlayer(0, step.who);
                p->setPlace(step.x, step.y, 0);
                p->setPlacement(step.placement);
            }
            s->matchPhase = step.phase;
            s->receivingPlayer = step.receiver != 0 ? teamPlayer(0, step.receiver) : nullptr;
            if (step.lastEvent != 0) {
                s->lastEventPlayer = teamPlayer(0, step.lastEvent);
            }
            match::paintMatchView(nullptr);
            for (jint i = 0; i < s->matchActorCount; ++i) {
                const Actor* a = static_cast<const Actor*>((*s->matchActors)[i]);
                read.insert(read.end(), {a->screenX, a->screenY, a->visibleAsRead()});
                jint& was = visible[static_cast<std::size_t>(i)];
                flips += was >= 0 && was != a->visibleAsRead() ? 1 : 0;
                was = a->visibleAsRead();
            }
            const CPlayer* lastEvent = s->lastEventPlayer;
            read.insert(read.end(), {s->projectedX, s->projectedY, (*s->frameRecord)[kLengthWord], s->markerFlags,
                                     lastEvent != nullptr ? lastEvent->slot : -1});
        }
        return std::pair{read, flips};
    };
    const auto [whole, wholeFlips] = run(false);
    const auto [unread, unreadFlips] = run(true);
    EXPECT_EQ(unread, whole);
    // The steps reach what they name: players go in and out of the window.
    EXPECT_GE(wholeFlips, 4);
    match::setFramePaintingSkipped(false);
}

TEST_F(MatchViewRecordingTest, ASubstituteComesOnPlacedAsPassesThatReadHimWouldLeaveHim) {
    struct Camera {
        jint x;
        jint y;
    };
    struct Case {
        const char* what;
        std::vector<Camera> cameras; // one pass at each
        jint moveAfterPass;          // the first substitute moves after this pass (-1: never)
        Camera cameraAtReturn;       // the camera as they come back, after the last pass
    };
    // Both substitutes stand at the centre spot (1392, 879 on the pitch image) at first.
    const Case cases[] = {
        {"seen at the last pass, unseen before", {{0, 0}, {0, 0}, {1000, 500}}, -1, {0, 0}},
        {"unseen at the last pass, seen before", {{1000, 500}, {1100, 600}, {0, 0}}, -1, {1000, 500}},
        {"moved between passes", {{1000, 500}, {1000, 500}, {1200, 700}}, 1, {1000, 500}},
        {"moved after the last pass", {{1000, 500}, {0, 0}}, 1, {1000, 500}},
    };
    const auto run = [](const Case& c, const bool unread) {
        GameStatics* s = freshMatchDayView(unread);
        s->matchPhase = 3;
        CPlayer* const first = teamPlayer(0, 9);
        CPlayer* const second = teamPlayer(1, 4);
        CPlayer* const onPitch = teamPlayer(0, 3);
        for (CPlayer* p : {first, second, onPitch}) {
            place(p, 0, 0, 0)->placement = 0;
        }
        onPitch->setX(20000);
        first->setOutOfPlay(1);
        second->setOutOfPlay(1);
        bool owed = false;
        for (std::size_t pass = 0; pass < c.cameras.size(); ++pass) {
            s->cameraX = c.cameras[pass].x;
            s->cameraY = c.cameras[pass].y;
            match::paintMatchView(nullptr);
            owed = owed || first->visibleOwed != 0;
            if (static_cast<jint>(pass) == c.moveAfterPass) {
                first->setX(30000);
                first->setY(-4000);
            }
        }
        s->cameraX = c.cameraAtReturn.x;
        s->cameraY = c.cameraAtReturn.y;
        first->setOutOfPlay(0);
        second->setOutOfPlay(0);
        match::setFramePaintingSkipped(false);
        std::vector<jint> read;
        for (const CPlayer* p : {first, second, onPitch}) {
            read.insert(read.end(), {p->screenX, p->screenY, p->visible});
        }
        return std::pair{read, owed};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [whole, wholeOwed] = run(c, false);
        const auto [unread, unreadOwed] = run(c, true);
        EXPECT_EQ(unread, whole);
        // Only the pass for a record nobody reads leaves a visibility owed, and it does here.
        EXPECT_FALSE(wholeOwed);
        EXPECT_TRUE(unreadOwed);
    }
}

} // namespace

} // namespace game::testing
