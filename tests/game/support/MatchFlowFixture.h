// Two match teams ready for ball play with what the match flow reads and writes: the statistics
// rows, the ball's flight path held at one point, the touchline figures, the sounds asked for,
// period 1 in open play with the first team kicking off towards +x, no substitution waiting.
#pragma once

#include <vector>

#include "game/core/GameStatics.h"
#include "game/match/flow/MatchFlow.h"
#include "game/match/model/Ball.h"
#include "tests/game/support/MatchSideFixture.h"
#include "tests/support/SoundRequests.h"

namespace game::testing {

class MatchFlowFixture : public MatchSideFixture {
protected:
    std::vector<jint> sounds;

    void SetUp() override {
        MatchSideFixture::SetUp();
        setUpBallPlay(6016);
        GameStatics* s = statics();
        s->matchStats = runtime::newObjectArray(2);
        s->minuteStats = runtime::newObjectArray(2);
        for (jint t = 0; t < 2; ++t) {
            (*s->matchStats)[t] = runtime::newShortArray(13);
            (*s->minuteStats)[t] = runtime::newIntArray(10);
        }
        s->sidelineActors = runtime::newObjectArray(2, runtime::kCPlayer);
        for (jint i = 0; i < 2; ++i) {
            (*s->sidelineActors)[i] = runtime::newObject<CPlayer>();
        }
        match::prepareMatchFlow();
        s->matchPeriod = 1;
        s->kickOffTeam = 0;
        s->otherKickOffTeam = 1;
        s->framesInState = 5;
        testing_support::reportSoundRequests(
            [](void* context, const jint id) { static_cast<std::vector<jint>*>(context)->push_back(id); },
            &sounds);
    }

    static match::Actor* ball() { return statics()->ball; }
    // The ball still at (x, y, z) in ballState state: its flight path holds that one point.
    static void putBall(const jint x, const jint y, const jint z = 0, const jint state = match::kBallPlaced) {
        GameStatics* s = statics();
        ball()->setX(x);
        ball()->setY(y);
        ball()->setZ(z);
        ball()->setVx(0);
        ball()->setVy(0);
        ball()->setVz(0);
        s->ballState = state;
        for (runtime::IntArray* path : {s->ballPathX.get(), s->ballPathY.get(), s->ballPathZ.get()}) {
            const jint v = path == s->ballPathX.get() ? x : (path == s->ballPathY.get() ? y : z);
            for (jint i = 0; path != nullptr && i < path->length; ++i) {
                (*path)[i] = v;
            }
        }
        s->ballPathIndex = 0;
    }
    static jint stat(const jint team, const jint entry) {
        return (*static_cast<runtime::ShortArray*>((*statics()->matchStats)[team]))[entry];
    }
    static jint minuteStat(const jint team, const jint entry) {
        return (*static_cast<runtime::IntArray*>((*statics()->minuteStats)[team]))[entry];
    }
};

} // namespace game::testing
