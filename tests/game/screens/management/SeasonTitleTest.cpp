// The season title over the recording double: the welcome box's text with the club's name or the
// no-club text, and the league and the years 80 pixels higher without the box.
#include "game/screens/management/career/SeasonTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/club/DatabaseLookups.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management {
namespace {

using Texts = std::vector<std::string>;

class SeasonTitleTest : public testing::ManagementBench {
protected:
    // Only slot 2 of the 13 league names is filled and userLeague points at it, so the title's
    // first row reads Second League; season year 2009 makes the second row run from 2009 to 2010.
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->leagueNames = runtime::newObjectArray(13, runtime::kObjectArray);
        (*s->leagueNames)[2] = runtime::newStringFromCString("Second League");
        s->userLeague = 2;
        s->seasonYear = 2009;
        s->menuState = 32;
    }
    // The second row the painter must produce: the season year, constant 24, the next year,
    // constant 182, then text 202, with no spaces added between them.
    static std::string years() {
        return "2009" + testing_support::textOf(runtime::getConstantString(24)) + "2010" +
               testing_support::textOf(runtime::getConstantString(182)) + textOf(202);
    }
};

TEST_F(SeasonTitleTest, WithoutTheBoxTheLinesRiseBy80) {
    // Mode 0 skips the box, so the two rows land at y 210 and 250, which is 80 above where they
    // land with the box.
    paintSeasonTitle(0);
    EXPECT_EQ(takeTextRows(), (Texts{"Second League 210", years() + " 250"}));
}

TEST_F(SeasonTitleTest, TheBoxNamesTheClubOrNone) {
    GameStatics* const s = block();
    // The box's text is text 201, then constant 181, then the club's name or the no-club text.
    const std::string welcome = textOf(201) + testing_support::textOf(runtime::getConstantString(181));
    const struct {
        jint team;
        std::string name;
    } cases[] = {{-1, textOf(689)},
                 {0xFFFF, textOf(689)},
                 {kUserTeam, testing_support::textOf(club::nameOf(kUserTeam, club::kTeamName))}};
    for (const auto& c : cases) {
        // 0xFFFF narrows to the same short value as -1, so both cases expect the no-club text 689.
        s->userTeam = static_cast<runtime::jshort>(c.team);
        EXPECT_EQ(testing_support::textOf(seasonWelcomeText()), welcome + c.name) << c.team;
        paintSeasonTitle(1);
        EXPECT_EQ(takeTextRows(), (Texts{"Second League 290", years() + " 330"})) << c.team;
    }
}

} // namespace
} // namespace game::management
