// The season review's pages with a recording painter: which page shows which statistics kind,
// the league table's window over the week's snapshot (its first row kept within the league, its
// rows ending above y 416), and the money and results pages moved by the review's offset.
#include "game/screens/info/pages/SeasonReviewPages.h"
#include "game/screens/info/competitions/StandingsTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "runtime/Arrays.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/String.h"
#include "tests/game/support/FrameworkFixture.h"
#include "tests/game/support/TextFixture.h"

namespace game::info::season_review_pages_test {

namespace {

using runtime::jint;

constexpr jint kClubs = 20;

// Each case paints into a recording painter, a sprite recorder and a 480 by 800 RGB565 screen. Its
// single league holds kClubs clubs, and its cup and continental stage texts are numbered 300 and
// 400 upward.
class SeasonReviewPagesTest : public testing::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        GameStatics* const s = statics();
        // The numbered texts make each drawn text id readable as "T" plus its number, as in the
        // "T123@120" expected below.
        testing::installNumberedTexts();
        s->fontLineHeights = runtime::newByteArray(1);
        (*s->fontLineHeights)[0] = 22;
        s->menuState = 136;
        profile::Image* const screen = runtime::newObject<profile::Image>();
        screen->initBuffer(480, 800, profile::kPixelRgb565 | profile::kImageMutableFlag, 0);
        s->currentGraphics = screen->getGraphics();
        s->userTeam = 1;
        s->userLeague = 0;
        s->leagueSizes = runtime::newIntArray(1);
        (*s->leagueSizes)[0] = kClubs;
        s->cupStatus = runtime::newByteArray(4);
        s->cupStageTexts = runtime::newIntArray(6);
        s->continentalStageTexts = runtime::newIntArray(6);
        for (jint i = 0; i < 6; ++i) {
            (*s->cupStageTexts)[i] = 300 + i;
            (*s->continentalStageTexts)[i] = 400 + i;
        }
        // The snapshot's table: slot i has i points, so the table runs from slot 19 down.
        s->competitionTeamsCopy = runtime::newShortArray(32);
        // Thirty-two slots is more than any league size used below. Every team id is -1, so the
        // page's rows are told apart only by the points kept in byte 1.
        s->competitionTableCopy = runtime::newObjectArray(32);
        for (jint slot = 0; slot < 32; ++slot) {
            (*s->competitionTeamsCopy)[slot] = -1;
            runtime::ByteArray* const row = runtime::newByteArray(8);
            (*row)[1] = static_cast<runtime::jbyte>(slot);
            (*s->competitionTableCopy)[slot] = row;
        }
    }
    // "text@y" of the lines drawn at x.
    std::vector<std::string> drawnAt(const jint x) {
        std::vector<std::string> found;
        // take() drains the recorder, so each call of drawnAt sees only the lines drawn since the
        // last one.
        for (const testing::DrawnLine& line : recorder.take()) {
            if (line.x == x) {
                found.push_back(line.text + "@" + std::to_string(line.y));
            }
        }
        return found;
    }

    // "text@y" of the sprite-font strings drawn at x (the table rows).
    std::vector<std::string> stringsAt(const jint x) {
        std::vector<std::string> found;
        // The match is the last " x," in the call, and the text is everything between "drawString
        // " (11 characters) and that match. For example, with x 70, "drawString 3 70,310,0" yields
        // "3@310".
        const std::string at = " " + std::to_string(x) + ",";
        for (const std::string& call : strings.take()) {
            const std::size_t place = call.rfind(at);
            if (call.starts_with("drawString ") && place != std::string::npos) {
                const std::size_t y = place + at.size();
                found.push_back(call.substr(11, place - 11) + "@" + call.substr(y, call.find(',', y) - y));
            }
        }
        return found;
    }

    // The painter writes its paintTableScreen calls into calls, and the sprites write their
    // drawString calls into strings. Each test reads and empties these logs.
    testing::CallLog calls;
    testing::ScriptedManagement painter{calls};
    testing::CallLog strings;
    testing::ScriptedSprites sprites{strings};

private:
    // These are declared after painter and sprites, so they install objects that are already built
    // and remove them before those objects are destroyed.
    runtime::ScopedService<core::ManagementServices> painterScope{&core::installManagementServices, painter};
    runtime::ScopedService<core::SpriteServices> spritesScope{&core::installSpriteServices, sprites};
};

TEST_F(SeasonReviewPagesTest, EachStatisticsPageShowsTheKindOfItsPlaceInThree) {
    GameStatics* const s = statics();
    s->viewingOwnLeague = 0;
    for (jint page = 3; page <= 11; ++page) {
        // Pages 3 to 11 cycle through kinds 1, 2, 3. For example, page 6 gives (6 - 3) % 3 + 1 =
        // 1, and page 11 gives 3.
        const jint kind = (page - 3) % 3 + 1;
        EXPECT_EQ(reviewStatsKind(page), kind) << page;
        s->weekNewsKind = page;
        paintSeasonReviewPage();
        EXPECT_EQ(s->statsTableKind, kind) << page;
        // Only the title is drawn at x 240, and its text id is 122 plus the kind.
        EXPECT_EQ(drawnAt(240), std::vector<std::string>{"T" + std::to_string(122 + kind) + "@120"}) << page;
        // With viewingOwnLeague 0 the first argument is 1, so a rival league's rows are shown
        // without any flag.
        EXPECT_EQ(calls.take(), std::vector<std::string>{"paintTableScreen 1,0,110"}) << page;
    }
    // The user's own league shows its rows only with the review's statistics flag.
    s->weekNewsKind = 6;
    s->viewingOwnLeague = 1;
    paintSeasonReviewPage();
    EXPECT_EQ(calls.take(), std::vector<std::string>{"paintTableScreen 0,1,110"});
    s->reviewStatsFlag = 1;
    paintSeasonReviewPage();
    EXPECT_EQ(calls.take(), std::vector<std::string>{"paintTableScreen 1,1,110"});
}

TEST_F(SeasonReviewPagesTest, TheTablesFirstRowStaysWithinTheLeague) {
    struct Case {
        jint first;
        jint clubs;
        jint kept;
    };
    // Each case expects the first row limited to at most clubs minus 4 and at least 0. For
    // example, 17 of 20 keeps 16, and 2 of 3 keeps 0.
    const Case cases[] = {{5, 20, 5}, {17, 20, 16}, {-3, 20, 0}, {2, 3, 0}, {0, 0, 0}, {1, 4, 0}, {1, 5, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(reviewFirstRow(c.first, c.clubs), c.kept) << c.first << " of " << c.clubs;
    }
}

TEST_F(SeasonReviewPagesTest, TheLeaguePageShowsAWindowOfTheSnapshotAboveY416) {
    GameStatics* const s = statics();
    s->weekNewsKind = 2;
    struct Case {
        const char* name;
        jint first;
        jint clubs;
        jint kept;
        std::vector<std::string> positions;
    };
    const Case cases[] = {
        {"from the top", 0, kClubs, 0, {"1@206", "2@258", "3@310", "4@362", "5@414"}},
        {"past the end", 18, kClubs, 16, {"17@206", "18@258", "19@310", "20@362"}},
        {"a league of three", 2, 3, 0, {"1@206", "2@258", "3@310"}},
    };
    for (const Case& c : cases) {
        (*s->leagueSizes)[0] = c.clubs;
        // The painter writes the limited value back into tableFirstRow, and the next assertion
        // checks that.
        s->tableFirstRow = c.first;
        paintSeasonReviewPage();
        EXPECT_EQ(s->tableFirstRow, c.kept) << c.name;
        // Rows are 52 apart from y 206, so the fifth lands at 414. A window starting at 16 of 20
        // has only four rows left to show.
        EXPECT_EQ(stringsAt(kStandingsPositionX), c.positions) << c.name;
    }
    // The points column (the last) of the first row is the table's leader: slot 19's 19 points.
    (*s->leagueSizes)[0] = kClubs;
    s->tableFirstRow = 0;
    paintSeasonReviewPage();
    // Slot 19 holds the most points (19), so the table's top row shows it.
    EXPECT_EQ(stringsAt(kStandingsNumberX[kStandingsNumberColumns - 1]).front(), "19@206");
}

TEST_F(SeasonReviewPagesTest, TheMoneyAndResultsPagesMoveWithTheOffset) {
    GameStatics* const s = statics();
    // These y values include the offset of 10, which moves both pages' texts.
    s->seasonReviewOffsetY = 10;
    s->userFundsBase = 5000;
    s->weekNewsKind = 0;
    paintSeasonReviewPage();
    const std::vector<std::string> labels = drawnAt(30);
    EXPECT_EQ(labels.front(), "T219@170");
    // The money page draws seven labels at x 30, and T219 is the first of them.
    EXPECT_EQ(labels.size(), 7U);

    s->weekNewsKind = 12;
    s->objectiveA = 0;
    s->objectiveC = 2;
    s->objectiveB = 5;
    (*s->cupStatus)[2] = -2;
    paintSeasonReviewPage();
    EXPECT_EQ(drawnAt(40), (std::vector<std::string>{"T215@210", "T217@280"}));
    s->weekNewsKind = 20;
    (*s->cupStatus)[2] = 0;
    // With page 20 and cup byte 0, a third line, T218, follows at y 350, 70 below the second.
    paintSeasonReviewPage();
    EXPECT_EQ(drawnAt(40), (std::vector<std::string>{"T215@210", "T217@280", "T218@350"}));
}

} // namespace

} // namespace game::info::season_review_pages_test
