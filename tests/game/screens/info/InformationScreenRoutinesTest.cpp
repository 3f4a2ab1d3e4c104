// The information screens' routines as the slot's default: what the club database, the season and
// the menus reach through InformationScreenServices is the built code, with no stand-in's log
// line, and a double derived from the class keeps the game's answers for what it leaves alone.
#include "game/screens/info/InformationScreenRoutines.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "runtime/Service.h"
#include "tests/support/GameRuntime.h"

namespace game::info {
namespace {

class InformationScreenRoutinesTest : public testing_support::GameRuntimeTest {};

// Answers one operation itself and leaves the others to the game.
class FixedMoneyText final : public InformationScreenRoutines {
public:
    runtime::String* formatMoney(jint) override { return nullptr; }
};

TEST_F(InformationScreenRoutinesTest, TheSlotsDefaultForwardsToTheBuiltRoutines) {
    core::InformationScreenServices& screens = core::informationScreenServices();
    EXPECT_NE(dynamic_cast<InformationScreenRoutines*>(&screens), nullptr);

    GameStatics* const s = statics();
    s->playerRecords = runtime::newByteArray(2 * 37);
    (*s->playerRecords)[37 + 4] = 80;
    (*s->playerRecords)[37 + 5] = 60;
    (*s->playerRecords)[37 + 9] = 70;
    s->teamCount = 0;
    s->topState = 4;
    log.lines.clear();

    EXPECT_EQ(screens.getPlayerSkillMean(1), 75);
    const jint counted = s->compareCount;
    EXPECT_EQ(screens.comparePlayers(0, 1, 3), 1) << "player 0's lower skill mean sorts after";
    EXPECT_EQ(s->compareCount, counted + 1);
    s->pressedKeys = core::kKeyUp;
    EXPECT_EQ(screens.stepValueByKeys(core::kKeyDown, core::kKeyUp, 2, 5, 0), 3);
    EXPECT_EQ(screens.stepValueByKeys(core::kKeyDown, core::kKeyUp, 4, 5, 0), 4) << "held below count";
    s->pressedKeys = 0;
    s->touchReleased = 1;
    s->pointerReleaseX = 240;
    s->pointerReleaseY = 540;
    EXPECT_EQ(screens.pickOfThreeAreas(104, 92, 286, 92, 195, 90, 500, 80), 2);
    s->touchReleased = 0;
    // The one operation with a line of its own: the count becomes the players still to deal, and
    // with no clubs none is dealt.
    screens.dealGeneratedPlayers(3);
    EXPECT_EQ(s->youthCount, 3);
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("interim:"), std::string::npos) << line;
    }

    {
        FixedMoneyText fixed;
        const runtime::ScopedService<core::InformationScreenServices> scope{
            &core::installInformationScreenServices, fixed};
        EXPECT_EQ(&core::informationScreenServices(), &fixed);
        EXPECT_EQ(core::informationScreenServices().formatMoney(100), nullptr);
        EXPECT_EQ(core::informationScreenServices().getPlayerSkillMean(1), 75) << "left to the game";
    }
    EXPECT_EQ(&core::informationScreenServices(), &screens);
}

} // namespace
} // namespace game::info
