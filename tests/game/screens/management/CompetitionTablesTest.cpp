// The competition tables over the recording bench: the results list's rows, paging and arrows for
// lists of 0, 6, 7 and 13 matches, the winner's and a draw's palettes; the statistics table's
// decimal ratings, its row guard and the shifted table; the ranking's last row for a user ranked
// fifteenth and its stars at the thresholds; the badge cell's shadow and outline and the blink.
#include "game/screens/management/tables/CompetitionTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/info/shared/NameLabels.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management::competition_tables_test {
namespace {

using Calls = std::vector<std::string>;
using runtime::jint;

class CompetitionTablesTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        fillCompetition();
        GameStatics* const s = block();
        s->competitionSize = 32;
    }
    // count matches: position 2i at home to 2i + 1, goals (i mod 3, 1).
    static void setResults(const jint count) {
        runtime::ByteArray* const fixtures = runtime::newByteArray(64);
        for (jint k = 0; k < 64; ++k) {
            (*fixtures)[k] = -1;
        }
        for (jint i = 0; i < count; ++i) {
            (*fixtures)[4 * i] = static_cast<runtime::jbyte>(2 * i);
            (*fixtures)[4 * i + 1] = static_cast<runtime::jbyte>(2 * i + 1);
            (*fixtures)[4 * i + 2] = static_cast<runtime::jbyte>(i % 3);
            (*fixtures)[4 * i + 3] = 1;
        }
        statics()->roundFixtures = fixtures;
    }
    static std::string clubName(const jint club) {
        return testing_support::textOf(resources::getTeamNameFromTable(club));
    }
    static std::string call(const std::string& text, const jint x, const jint y, const jint anchor,
                            const jint palette) {
        return "text '" + text + "' @" + std::to_string(x) + "," + std::to_string(y) + " a" +
               std::to_string(anchor) + " p" + std::to_string(palette);
    }
};

TEST_F(CompetitionTablesTest, TheResultsListShowsSixAPageAndPagesByKeysAndArrows) {
    struct Case {
        jint count;
        jint first;
        jint keyMask;
        jint rows; // rows drawn
        jint firstAfter;
        bool arrows;
        jint arrowY;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, false, 0},   // the title only
        {6, 0, 16, 6, 0, false, 0},  // one page: down does nothing
        {7, 0, 0, 6, 0, true, 0},    // the seventh on a second page: the lower arrow
        {7, 0, 16, 6, 6, true, 520}, // down: the last page, only the upper arrow
        {7, 6, 0, 1, 6, true, 520},   {13, 6, 0, 6, 6, true, 344}, // a middle page: both arrows
        {13, 6, 1, 6, 0, true, 0},                                 // up to the first page
        {13, 12, 1, 1, 6, true, 344}, {13, 40, 0, 6, 0, true, 0},  // a cursor past the list starts it again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " from " << c.first << " keys " << c.keyMask);
        setResults(c.count);
        block()->menuSelection = c.first;
        keys(c.keyMask);
        paintResultsTable();
        const Calls texts = recorder.takeTexts();
        ASSERT_EQ(texts.size(), 1u + 3u * static_cast<std::size_t>(c.rows));
        EXPECT_EQ(texts[0], textCall(253, 240, 120, 18, 1));
        EXPECT_EQ(block()->resultsListCount, c.count);
        EXPECT_EQ(block()->menuSelection, c.firstAfter);
        const ArrowPlacement arrows = resultsArrows(block()->menuSelection, c.count);
        EXPECT_EQ(arrows.shown, c.arrows);
        if (c.arrows) {
            EXPECT_EQ(arrows.y, c.arrowY);
        }
    }
}

TEST_F(CompetitionTablesTest, AResultRowHighlightsTheWinnerOnlyAndTheBandHoldsSixRows) {
    setResults(3);
    block()->menuSelection = 0;
    keys(0);
    paintResultsTable();
    const Calls texts = recorder.takeTexts();
    ASSERT_EQ(texts.size(), 10u);
    // Match 0: 0-1, the away side won; match 1: 1-1, a draw; match 2: 2-1, the home side won.
    EXPECT_EQ(texts[1], call(clubName(0), 112, 188, 1, 0));
    EXPECT_EQ(texts[2], call(clubName(1), 368, 188, 4, 1));
    EXPECT_EQ(texts[3], call("0-1", 242, 188, 2, 0));
    EXPECT_EQ(texts[4], call(clubName(2), 112, 250, 1, 0));
    EXPECT_EQ(texts[5], call(clubName(3), 368, 250, 4, 0));
    EXPECT_EQ(texts[7], call(clubName(4), 112, 312, 1, 1));
    EXPECT_EQ(texts[8], call(clubName(5), 368, 312, 4, 0));
    // A competition of 4 clubs has at most two matches, whatever the list holds; positions are
    // read from their low six bits.
    block()->competitionSize = 4;
    (*block()->roundFixtures)[0] = static_cast<runtime::jbyte>(64 + 2);
    paintResultsTable();
    const Calls capped = recorder.takeTexts();
    EXPECT_EQ(capped.size(), 7u);
    EXPECT_EQ(capped[1], call(clubName(2), 112, 188, 1, 0));
}

TEST_F(CompetitionTablesTest, TouchOnTheArrowsPagesTheResults) {
    setResults(13);
    block()->menuSelection = 0;
    releaseAt(240, 540);
    paintResultsTable();
    EXPECT_EQ(block()->menuSelection, 6);
    releaseAt(240, 120);
    paintResultsTable();
    EXPECT_EQ(block()->menuSelection, 0);
}

TEST_F(CompetitionTablesTest, TheStatisticsTableShowsRatingsInTenthsAndStopsAtTheCountedRows) {
    GameStatics* const s = block();
    runtime::ObjectArray* const lists = runtime::newObjectArray(3);
    for (jint k = 0; k < 3; ++k) {
        runtime::ObjectArray* const rows = runtime::newObjectArray(10);
        for (jint r = 0; r < 10; ++r) {
            runtime::ShortArray* const entry = runtime::newShortArray(3);
            (*entry)[0] = static_cast<runtime::jshort>(65 - r);
            (*entry)[1] = static_cast<runtime::jshort>(r);
            (*entry)[2] = static_cast<runtime::jshort>(r + 1);
            (*rows)[r] = entry;
        }
        (*lists)[k] = rows;
    }
    s->leaderboards = lists;
    s->leaderboardCounts = runtime::newShortArray(3);
    (*s->leaderboardCounts)[0] = 6;
    (*s->leaderboardCounts)[2] = 6;
    s->menuState = 0x400003;
    s->tableFirstRow = 0;
    paintTableScreen(1, 0, 0);
    EXPECT_EQ(s->statsTableKind, 3);
    EXPECT_TRUE(s->redrawAll);
    Calls texts = recorder.takeTexts();
    ASSERT_EQ(texts.size(), 4u + 4u * 6u);
    EXPECT_EQ(texts[0], textCall(22, 66, 280, 2, 1));
    EXPECT_EQ(texts[3], textCall(26, 440, 280, 2, 1)) << "the values clear of the club names";
    EXPECT_EQ(texts[4], call(clubName(1), 318, 315, 1, 0));
    EXPECT_EQ(texts[5], call("1", 66, 315, 2, 0));
    EXPECT_EQ(texts[6], call(testing_support::textOf(info::getPlayerLabel(0)), 183, 315, 2, 0));
    EXPECT_EQ(texts[7], call("6.5", 440, 315, 2, 0)) << "65 tenths";
    EXPECT_EQ(texts[11], call("6.4", 440, 367, 2, 0));

    // Rows from the fourth: only the three counted entries left; none without showRows.
    s->tableFirstRow = 3;
    paintTableScreen(1, 0, 0);
    texts = recorder.takeTexts();
    ASSERT_EQ(texts.size(), 4u + 4u * 3u);
    EXPECT_EQ(texts[5], call("4", 66, 315, 2, 0));
    paintTableScreen(0, 0, 0);
    EXPECT_EQ(recorder.takeTexts().size(), 4u);

    // Kind 1 counts whole numbers; a shift lifts the table and shows at most four rows.
    s->menuState = 0x400001;
    s->tableFirstRow = 0;
    (*s->leaderboardCounts)[0] = 10;
    paintTableScreen(1, 0, 40);
    texts = recorder.takeTexts();
    ASSERT_EQ(texts.size(), 4u + 4u * 4u);
    EXPECT_EQ(texts[0], textCall(22, 66, 240, 2, 1));
    EXPECT_EQ(texts[7], call("65", 440, 275, 2, 0));
    // The statistics page: its kind is the page's list of three.
    s->userGroup = 5;
    paintStatsPanel();
    EXPECT_EQ(s->statsTableKind, 3);
    recorder.take();
}

TEST_F(CompetitionTablesTest, TheRankingShowsTheUserBelowTheTopTenInItsLastRow) {
    GameStatics* const s = block();
    for (jint k = 0; k < 20; ++k) {
        (*s->teamRanking)[2 * k] = static_cast<runtime::jshort>(k % 12);
    }
    s->userTeam = 2; // at ranks 3 and 15 of this table
    s->screenCounter = 14;
    s->userTeamName = runtime::newObjectArray(2);
    (*s->userTeamName)[1] = runtime::newStringFromCString("  Mine  ");
    s->menuEntryTime = 0;
    s->frameStartTime = 0;
    paintClubRanking();
    const Calls calls = recorder.take();
    Calls ranks;
    Calls names;
    for (const std::string& c : calls) {
        if (c.find(" @56,") != std::string::npos) {
            ranks.push_back(c.substr(6, c.find('\'', 6) - 6));
        }
        if (c.find(" @160,") != std::string::npos) {
            names.push_back(c);
        }
    }
    EXPECT_EQ(ranks, (Calls{"Position", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15"}));
    EXPECT_EQ(names.back(), call("Mine", 160, 538, 2, 0)) << "the entry form's name, trimmed";
    s->screenCounter = 3;
    paintClubRanking();
    bool rankEleven = false;
    for (const std::string& c : recorder.take()) {
        rankEleven = rankEleven || c == call("11", 56, 538, 2, 0);
    }
    EXPECT_TRUE(rankEleven) << "a user in the top ten leaves the last row to rank 11";
}

// The stars are the club's strength stars, whatever its wage budget (every budget that pays a
// squad passed the thresholds the stars were once counted by, so every club had five).
TEST_F(CompetitionTablesTest, StarsAreTheClubsStrengthStars) {
    GameStatics* const s = block();
    s->clubStars = runtime::newByteArray(4);
    const jint kept[] = {5, 3, 0, 9};
    for (jint club = 0; club < 4; ++club) {
        (*s->clubStars)[club] = static_cast<runtime::jbyte>(kept[club]);
    }
    struct Case {
        jint club;
        jint stars;
    };
    // A club without stars, or beyond the table, shows one; more than five are five.
    const Case cases[] = {{0, 5}, {1, 3}, {2, 1}, {3, 5}, {4, 1}, {-1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(rankingStars(c.club), c.stars) << c.club;
    }
    (*s->teamRanking)[0] = 1;
    club::setTeamField60(1, 65000);
    paintClubRanking();
    Calls stars;
    for (const std::string& c : recorder.take()) {
        if (c.rfind("arrow module 76 ", 0) == 0 && c.find(",130") != std::string::npos) {
            stars.push_back(c);
        }
    }
    EXPECT_EQ(stars,
              (Calls{"arrow module 76 @351,130", "arrow module 76 @377,130", "arrow module 76 @403,130"}))
        << "three stars, not five for a rich club";
}

TEST_F(CompetitionTablesTest, TheBadgeCellHasAShadowAndAnOutlineAndTheUserBlinks) {
    graphics->setColor(0xFFFFFF);
    graphics->fillRect(0, 0, 480, 800);
    paintBadgeCell(-1, 100, 100, false);
    EXPECT_EQ(pixel(99, 99), 0) << "outline corner";
    EXPECT_EQ(pixel(142, 128), 0) << "outline's far corner";
    EXPECT_EQ(pixel(144, 130), 0) << "shadow";
    EXPECT_EQ(pixel(146, 131), rgb565(0xFFFFFF)) << "beyond the shadow";
    EXPECT_EQ(pixel(100, 105), rgb565(0xFFFFFF)) << "the shadow leaves the left edge";
    EXPECT_EQ(graphics->clipX1, 0);
    EXPECT_EQ(graphics->clipY2, 800);
    for (jint frame = 0; frame < 10; ++frame) {
        block()->frameCount = frame;
        EXPECT_EQ(blinkHidden(), frame >= 5) << frame;
    }
}

} // namespace
} // namespace game::management::competition_tables_test
