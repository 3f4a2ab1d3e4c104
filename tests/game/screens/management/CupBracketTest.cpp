// The cup bracket and the final panel over the recording bench: the bracket without clubs (title,
// dark lines, trophy), its places (unset, outside the clubs, outside the cup in mode 0), its
// lines lit by a round's results and the winners' way on, the final's line by round 5 and 6, the
// trophy's frame in and outside the competition screens; the final panel's score and
// highlights before and after the final, a level final, and its title outside state 0x400004.
#include "game/screens/management/tables/CupBracket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/resources/DatabaseTables.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/TextLayout.h"
#include "runtime/ConstantPool.h"
#include "game/sprites/SpriteFormat.h"
#include "tests/game/screens/management/ManagementBench.h"
#include "tools/SpriteWriter.h"

namespace game::management::cup_bracket_test {
namespace {

using Calls = std::vector<std::string>;
using runtime::jint;

constexpr jint kFamily = 0x400000;

class CupBracketTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        fillCompetition();
        GameStatics* const s = block();
        s->menuState = 136;
        s->scheduleType = 2;
        runtime::ByteArray* const bracket = runtime::newByteArray(32);
        for (jint i = 0; i < 32; ++i) {
            (*bracket)[i] = static_cast<runtime::jbyte>(i < 16 ? i : -1);
        }
        s->cupBracket = bracket;
        s->trophySprite = trophy(3);
        clearScreen();
    }
    // A sprite of `frames` frames, each one 3 x 3 module.
    static sprites::ASprite* trophy(const int frames) {
        tools::SpriteFile file;
        tools::SpriteModule module;
        module.marker = sprites::kModuleMarkerFilled;
        module.colour = static_cast<std::int32_t>(0xFFFFFFFF);
        module.width = 3;
        module.height = 3;
        file.modules.push_back(module);
        for (int f = 0; f < frames; ++f) {
            file.addFrame({{0, 0, 0}}, {0, 0, 3, 3});
        }
        auto* const sprite = runtime::newObject<sprites::ASprite>();
        EXPECT_TRUE(sprite->load(testing_support::byteArrayOf(tools::spriteFileBytes(file)), 0));
        return sprite;
    }
    void clearScreen() {
        graphics->setClip(0, 0, 480, 800);
        graphics->setColor(0xFFFFFF);
        graphics->fillRect(0, 0, 480, 800);
    }
    static std::string clubName(const jint club) {
        return testing_support::textOf(resources::getTeamNameFromTable(club));
    }
    // The colour of the two-pixel line at (x, y).
    std::uint16_t lineAt(const jint x, const jint y) const { return pixel(x, y); }
    static std::uint16_t dark() { return rgb565(kBracketDark); }
    static std::uint16_t lit() { return rgb565(kBracketLit); }
    // Results of round 0: the first club of every tie goes through.
    static void playRoundZero() {
        for (jint t = 0; t < 8; ++t) {
            (*statics()->cupBracket)[16 + t] = static_cast<runtime::jbyte>(2 * t);
        }
    }
};

TEST_F(CupBracketTest, WithoutClubsOnlyTheTitleTheDarkLinesAndTheTrophyAreDrawn) {
    paintCupBracket(1, nullptr, 0, 2);
    EXPECT_EQ(recorder.take(), (Calls{textCall(688, 240, 110, 2, 1), "sprite 1 @216,302"}));
    // Round 0's first left line at the first badge's middle (160 + 24), two pixels thick; round
    // 1's, 2's and the final's further in.
    EXPECT_EQ(lineAt(123, 184), dark());
    EXPECT_EQ(lineAt(144, 185), dark());
    EXPECT_EQ(lineAt(122, 184), rgb565(0xFFFFFF));
    EXPECT_EQ(lineAt(353, 184), dark()) << "the right column";
    EXPECT_EQ(lineAt(150, 207), dark()) << "round 1's first line";
    EXPECT_EQ(lineAt(190, 324), dark()) << "the final's line at base + 164";
    // In the competition screens the bracket sits lower, has no title, and the trophy frame
    // follows the chosen entry; a frame the sprite lacks, or below 0, draws nothing.
    block()->menuState = kFamily;
    struct Case {
        jint selection;
        Calls calls;
    };
    const Case cases[] = {{15, {"sprite 2 @216,394"}}, {16, {}}, {12, {}}};
    for (const Case& c : cases) {
        block()->menuSelection = c.selection;
        paintCupBracket(1, nullptr, 0, 2);
        EXPECT_EQ(recorder.take(), c.calls) << c.selection;
    }
    // Outside the family, schedule type 3 shows frame 0.
    block()->menuState = 136;
    block()->scheduleType = 3;
    paintCupBracket(1, nullptr, 0, 2);
    EXPECT_EQ(recorder.take().back(), "sprite 0 @216,302");
}

TEST_F(CupBracketTest, PlacesShowTheirClubsUnlessUnsetOutsideTheClubsOrOutsideTheCup) {
    GameStatics* const s = block();
    (*s->cupBracket)[1] = -1; // unset (255)
    (*s->cupBracket)[9] = 40; // outside the 32 clubs
    paintCupBracket(1, s->competitionTeams, 0, 2);
    Calls texts = recorder.takeTexts();
    ASSERT_EQ(texts.size(), 1u + 14u);
    EXPECT_EQ(texts[1], "text '" + clubName(0) + "' @72,175 a4 p0");
    EXPECT_EQ(texts[2], "text '" + clubName(8) + "' @405,175 a1 p0");
    EXPECT_EQ(texts[3], "text '" + clubName(2) + "' @72,259 a4 p0") << "row 1 on either side is empty";

    // Mode 0 leaves out the clubs the cup participants table does not hold.
    s->layoutRows = runtime::newShortArray(160);
    for (jint i = 0; i < 160; ++i) {
        (*s->layoutRows)[i] = static_cast<runtime::jshort>(i < 16 && i != 4 ? i : -1);
    }
    paintCupBracket(0, s->competitionTeams, 0, 2);
    texts = recorder.takeTexts();
    EXPECT_EQ(texts.size(), 1u + 13u);
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("'" + clubName(4) + "'"), std::string::npos) << text;
    }
}

TEST_F(CupBracketTest, ANameTooWideForItsRoomBesideTheBadgeIsCutWithTheMark) {
    installFont(12, 0);
    const std::string mark = testing_support::textOf(runtime::getConstantString(94));
    const struct {
        const char* name;
        std::string shown;
    } cases[] = {{"Oak", "Oak"}, {"Ulwick", "Ulwi" + mark}, {"Stanburn", "Stan" + mark}};
    for (const auto& c : cases) {
        EXPECT_EQ(testing_support::textOf(cutToWidth(runtime::newStringFromCString(c.name), 70)), c.shown);
    }
    // Every name the bracket draws keeps to the room between the screen's edge and its badge.
    paintCupBracket(1, block()->competitionTeams, 0, 2);
    for (const std::string& text : recorder.takeTexts()) {
        const auto open = text.find('\'');
        const auto close = text.rfind('\'');
        const std::string shown = text.substr(open + 1, close - open - 1);
        if (text.find("@72,") != std::string::npos || text.find("@405,") != std::string::npos) {
            EXPECT_LE(sprites::getStringWidth(runtime::newStringFromCString(shown.c_str()), 0), 70) << text;
        }
    }
}

TEST_F(CupBracketTest, APlayedRoundLightsItsLinesAndTheWinnersWayOn) {
    paintCupBracket(1, nullptr, 0, 2);
    EXPECT_EQ(lineAt(130, 184), dark());
    EXPECT_EQ(lineAt(144, 195), dark()) << "row 0's connector";
    playRoundZero();
    clearScreen();
    paintCupBracket(1, nullptr, 0, 3);
    EXPECT_EQ(lineAt(130, 184), lit()) << "row 0 played";
    EXPECT_EQ(lineAt(130, 226), lit()) << "row 1 played too";
    EXPECT_EQ(lineAt(144, 195), lit()) << "row 0 went through";
    EXPECT_EQ(lineAt(143, 195), lit()) << "two pixels wide";
    EXPECT_EQ(lineAt(144, 215), dark()) << "row 1 went out";
    EXPECT_EQ(lineAt(333, 195), lit()) << "the right column's row 0 went through";
    EXPECT_EQ(lineAt(150, 208), dark()) << "round 1 not played";
}

TEST_F(CupBracketTest, TheFinalsLineLightsForTheWinnerFromRoundSix) {
    GameStatics* const s = block();
    (*s->cupBracket)[28] = 3;
    (*s->cupBracket)[29] = 11;
    (*s->cupBracket)[30] = 3;
    paintCupBracket(1, nullptr, 0, 5);
    EXPECT_EQ(lineAt(190, 324), dark()) << "round 5";
    EXPECT_EQ(lineAt(290, 324), dark());
    clearScreen();
    paintCupBracket(1, nullptr, 0, 6);
    EXPECT_EQ(lineAt(190, 324), lit()) << "the winner's side";
    EXPECT_EQ(lineAt(290, 324), dark()) << "the runner-up's side";
}

TEST_F(CupBracketTest, TheFinalPanelScoresThePlayedFinalOnlyOnTheReportScreen) {
    GameStatics* const s = block();
    (*s->competitionTeams)[0] = 5;
    (*s->competitionTeams)[1] = 7;
    (*s->calendarMarks)[46] = 2;
    (*s->calendarMarks)[47] = 1;
    struct Case {
        jint state;
        jint month;
        jint day;
        jint awayGoals;
        Calls texts;
    };
    const std::string home = clubName(5);
    const std::string away = clubName(7);
    const Case cases[] = {
        {0x400004,
         1,
         3,
         1,
         {textCall(212, 240, 180, 2, 1), "text '-' @240,360 a2 p1", "text '" + home + "' @90,360 a4 p0",
          "text '" + away + "' @390,360 a1 p0"}},
        {0x400004,
         1,
         4,
         1,
         {textCall(212, 240, 180, 2, 1), "text '2-1' @240,360 a2 p1", "text '" + home + "' @90,360 a4 p1",
          "text '" + away + "' @390,360 a1 p0"}},
        {0x400004,
         2,
         0,
         2,
         {textCall(212, 240, 180, 2, 1), "text '2-2' @240,360 a2 p1", "text '" + home + "' @90,360 a4 p0",
          "text '" + away + "' @390,360 a1 p0"}},
        {0x400001,
         2,
         0,
         1,
         {textCall(95, 240, 280, 2, 1), "text '-' @240,400 a2 p1", "text '" + home + "' @90,400 a4 p0",
          "text '" + away + "' @390,400 a1 p0"}},
    };
    s->finalPanelTitles = runtime::newIntArray(2);
    (*s->finalPanelTitles)[1] = 95;
    s->tableGroup = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state << " month " << c.month << " day " << c.day);
        s->menuState = c.state;
        s->monthIndex = c.month;
        s->matchDayIndex = c.day;
        (*s->calendarMarks)[47] = static_cast<runtime::jshort>(c.awayGoals);
        paintFinalPanel();
        EXPECT_EQ(recorder.takeTexts(), c.texts);
        EXPECT_EQ(testing_support::textOf(s->tableTitle), c.texts[0].substr(6, c.texts[0].find('\'', 6) - 6));
    }
    // A title index outside the table shows an empty title.
    s->tableGroup = 2;
    paintFinalPanel();
    EXPECT_EQ(recorder.takeTexts()[0], "text '' @240,280 a2 p1");
}

} // namespace
} // namespace game::management::cup_bracket_test
