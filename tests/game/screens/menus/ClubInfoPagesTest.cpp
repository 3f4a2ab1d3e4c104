// The club information pages on the menu bench: each page's painter, the records' two pages
// held within 0..1 by keys and arrow squares, the way back to the club hub from every page, and
// the family's other states doing nothing.
#include "game/screens/menus/clubs/ClubInfoPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/SteppingScreens.h"

namespace game::menus {
namespace {

using testing::MenuBench;

// Each test gets MenuFlowServices and SteppingScreens installed as the menu and information-screen
// services through ScopedService members. Each scope is declared after the object it installs, so
// members built in declaration order hand it an already constructed object.
class ClubInfoPagesTest : public MenuBench {
protected:
    MenuFlowServices handlers;
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
    testing::SteppingScreens screens;
    runtime::ScopedService<core::InformationScreenServices> screensScope{&core::installInformationScreenServices,
                                                                         screens};
};

TEST_F(ClubInfoPagesTest, TheRecordsPageStaysWithinItsTwoPages) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint page, key;
        jint px; // a release on the arrow square at x (top y 634) when key is 0
        jint expected;
    };
    const Case cases[] = {
        {"back key on page 0", 0, 64, 0, 0},       {"forward key on page 0", 0, 4, 0, 1},
        {"forward key on page 1", 1, 4, 0, 1},     {"back key on page 1", 1, 64, 0, 0},
        {"back square on page 0", 0, 0, 180, 0},   {"forward square on page 0", 0, 0, 300, 1},
        {"forward square on page 1", 1, 0, 300, 1}, {"back square on page 1", 1, 0, 180, 0},
    };
    for (const Case& c : cases) {
        // State 4100 and the page are set again in every case, so no case starts from the page the
        // previous case left behind.
        s->menuState = 4100;
        s->screenCounter = c.page;
        if (c.key != 0) {
            keys(c.key);
        } else {
            // The release at y 670 lies below the squares' top at 634; x 180 hits the back square
            // and x 300 the forward one.
            releaseAt(c.px, 670);
        }
        // One frame runs the records page, and the page stays within 0..1: forward on page 1 stays
        // at 1, back on page 0 stays at 0.
        frame();
        EXPECT_EQ(s->screenCounter, c.expected) << c.name;
        EXPECT_EQ(s->menuState, 4100) << c.name;
    }
}

TEST_F(ClubInfoPagesTest, EveryPageLeavesToTheClubHubAfterPaintingOnceMore) {
    GameStatics* const s = block();
    struct Case {
        jint state;
        std::string painter;
    };
    const Case cases[] = {{4097, "paintScreenBase"}, {4098, "paintCaption"}, {4099, "paintOverviewScreen"},
                          {4100, "paintScreenBase"}};
    for (const Case& c : cases) {
        s->menuState = c.state;
        s->menuRepaint = 0;
        noInput();
        // With no input the first update only paints and keeps the state; of these four states
        // only 4099 sets menuRepaint.
        updateMenu4096();
        EXPECT_EQ(s->menuState, c.state);
        EXPECT_EQ(s->menuRepaint, c.state == 4099 ? 1 : 0) << "only the ranking asks for the next frame in full";
        // Draining the log here leaves only the calls made by the next frame for the painter
        // check.
        neighbours.log.take();
        keys(4096);
        frame();
        bool painted = false;
        for (const std::string& call : neighbours.log.take()) {
            // rfind with position 0 is a starts-with test, so a logged call that carries arguments
            // after the painter's name still matches.
            painted = painted || call.rfind(c.painter, 0) == 0;
        }
        EXPECT_TRUE(painted) << c.state;
        EXPECT_EQ(s->menuState, 8192) << c.state;
    }
}

TEST_F(ClubInfoPagesTest, TheFamilysOtherStatesAreInert) {
    GameStatics* const s = block();
    // These states belong to the same family but are not pages: even with key 4096 pressed, the
    // state stays and nothing is logged.
    for (const jint state : {4096, 4101, 4127}) {
        s->menuState = state;
        neighbours.log.take();
        keys(4096);
        updateMenu4096();
        EXPECT_EQ(s->menuState, state);
        EXPECT_TRUE(neighbours.log.take().empty()) << state;
    }
}

} // namespace
} // namespace game::menus
