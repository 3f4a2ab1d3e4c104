// The information screens as the menu handlers' tests want them: the game's own, except that a list's rows can be chosen and the key operations step values as the keys of the frame
// ask (wrapping or held within 0..count-1).
#pragma once

#include "game/core/GameStatics.h"
#include "game/screens/info/InformationScreenRoutines.h"

namespace game::testing {

class SteppingScreens : public info::InformationScreenRoutines {
public:
    runtime::jint updatePlayerSearchList(runtime::jint /*mode*/) override { return 1; }
    runtime::jint cycleValueByKeys(const runtime::jint keyDown, const runtime::jint keyUp, const runtime::jint value,
                                   const runtime::jint count, runtime::jboolean /*markDirty*/) override {
        const runtime::jint step = stepOf(keyDown, keyUp);
        return step == 0 || count <= 0 ? value : (value + step + count) % count;
    }
    runtime::jint stepValueByKeys(const runtime::jint keyDown, const runtime::jint keyUp, const runtime::jint value,
                                  const runtime::jint count, runtime::jboolean /*markDirty*/) override {
        const runtime::jint next = value + stepOf(keyDown, keyUp);
        return next < 0 || next >= count ? value : next;
    }

private:
    static runtime::jint stepOf(const runtime::jint keyDown, const runtime::jint keyUp) {
        const runtime::jint keys = statics()->pressedKeys;
        return (keys & keyDown) != 0 ? -1 : (keys & keyUp) != 0 ? 1 : 0;
    }
};

} // namespace game::testing
