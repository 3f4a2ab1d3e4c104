// The profile page's rows over the crawl origin (the date row fixed, rows leaving the band
// skipped whole, the notes box's own band, fewer labels), the notes crawl and its restart, and
// the club information page's grid per page and its page number.
#include "game/screens/info/pages/ClubProfilePages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/services/ManagementServices.h"
#include "runtime/Arrays.h"
#include "runtime/String.h"
#include "tests/game/support/FrameworkFixture.h"
#include "tests/game/support/TextFixture.h"

namespace game::info {

namespace {

using runtime::jint;

// Sets up the shared statics that the profile and information pages read, and routes their painter
// calls to a scripted management service that logs each call by name and arguments.
class ClubProfilePagesTest : public testing::TextFixture {
protected:
    // Each test starts from one 22-pixel font line, an eight-entry form, eight labels, three lines
    // of notes that do not crawl, and the "/2" text behind the information page's number.
    void SetUp() override {
        TextFixture::SetUp();
        GameStatics* const block = statics();
        block->fontLineHeights = runtime::newByteArray(1);
        (*block->fontLineHeights)[0] = 22;
        // The form's values name their rows; entries 2-4 make the date.
        const char* const entries[] = {"ROW0", "ROW1", "2026", "12", "3", "ROW5", "ROW6", "ROW7"};
        // Entries 0, 1, 5, 6 and 7 are the rows' own texts; entries 2-4 are only read as the date,
        // which is why no row draws "2026", "12" or "3".
        block->userTeamName = runtime::newObjectArray(8);
        for (jint i = 0; i < 8; ++i) {
            (*block->userTeamName)[i] = runtime::newStringFromCString(entries[i]);
        }
        // A fresh label array, with no entry set to -1, counts as every row having its label.
        useLabels(8);
        // Three lines of notes end 72 pixels below the notes' origin, which the crawl cases rely
        // on.
        block->infoPageText = runtime::newStringFromCString("NOTES");
        block->infoPageLineCount = 3;
        // No overflow: painting leaves pageScrollY where it was.
        block->infoPageOverflow = 0;
        // Slot 117 follows the page number, so page 0 reads "1/2".
        constant(117, "/2");
    }
    // Replaces the label array; the profile draws no row past its length, so three labels stop
    // after the date.
    static void useLabels(const jint count) { statics()->profileLabelIds = runtime::newIntArray(count); }
    static void constant(const jint index, const char* text) {
        runtime::String* const value = runtime::newStringFromCString(text);
        value->collectable = 0;
        (*statics()->constantPool)[index] = value;
    }
    // "text@y" of each line drawn.
    std::vector<std::string> drawn() {
        std::vector<std::string> lines;
        // Each call takes the lines recorded since the last take, so every case sees only its own
        // frame.
        for (const testing::DrawnLine& line : recorder.take()) {
            lines.push_back(line.text + "@" + std::to_string(line.y));
        }
        return lines;
    }

    testing::CallLog calls;
    testing::ScriptedManagement painter{calls};

private:
    // Declared after painter, so it installs the painter only once the painter exists and removes
    // it before the painter is destroyed.
    runtime::ScopedService<core::ManagementServices> painterScope{&core::installManagementServices, painter};
};

// At origin 0 the rows stand 34 pixels apart from y 120: ROW0 at 120, ROW1 at 154, the date at
// 188, then ROW5 at 222, with the notes at 324. The band runs strictly between 110 and 400. At
// origin -10 row 0 would land on 110 and is dropped, while at -43 row 1 lands on 111 and stays. At
// origin 280 row 0 lands on 400 and is dropped too.
TEST_F(ClubProfilePagesTest, RowsFollowTheCrawlOriginButTheDateAndSkipTheBandsEdges) {
    struct Case {
        const char* name;
        jint origin;
        jint labels;
        std::vector<std::string> lines;
    };
    const std::string date = "12.03@188";
    const Case cases[] = {
        {"at rest", 0, 8, {"ROW0@120", "ROW1@154", date, "ROW5@222", "NOTES@324"}},
        {"row 0 on the top edge is left out", -10, 8, {"ROW1@144", date, "ROW5@212", "NOTES@314"}},
        {"row 1 just inside", -43, 8, {"ROW1@111", date, "ROW5@179", "NOTES@281"}},
        {"lower rows leave at 400", 180, 8, {"ROW0@300", "ROW1@334", date}},
        {"row 0 on the bottom edge is left out", 280, 8, {date}},
        {"the notes stay while their last line is below the band", -254, 8, {date, "NOTES@70"}},
        {"fewer labels stop early", 0, 3, {"ROW0@120", "ROW1@154", date}},
        {"no labels", 0, 0, {}},
        {"rows without a label are left out", 0, -8, {"NOTES@324"}},
    };
    for (const Case& c : cases) {
        // A negative count: that many labels, all but the last one missing (-1).
        useLabels(c.labels < 0 ? -c.labels : c.labels);
        // Row count minus one rows get -1, so only the last label is present, and that row draws
        // nothing at origin 0.
        for (jint row = 0; c.labels < 0 && row < -c.labels - 1; ++row) {
            (*statics()->profileLabelIds)[row] = -1;
        }
        statics()->pageScrollY = c.origin;
        paintClubProfilePage();
        std::vector<std::string> lines = drawn();
        // The date's text is the date routine's; only its place is checked here.
        for (std::string& line : lines) {
            // The date stays at 188 whatever the origin, and no other row lands there in these
            // cases.
            if (line.ends_with("@188")) {
                line = date;
            }
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        // Painting without overflow never moves the origin.
        EXPECT_EQ(statics()->pageScrollY, c.origin) << c.name;
    }
}

// The box top follows the notes at 324 + origin, here 324 - 100 = 224. Its visible lines are the
// 24-pixel steps between that top and the band's bottom at 400: 176 / 24 = 7.
TEST_F(ClubProfilePagesTest, TheNotesBoxShowsTheLinesAboveTheBottomOfTheBand) {
    statics()->pageScrollY = -100;
    paintClubProfilePage();
    EXPECT_EQ(statics()->boxScrollTop, 224);
    EXPECT_EQ(statics()->profileNotesVisibleLines, (400 - 224) / 24);
}

// The crawl moves the origin up by one pixel and only then checks it. From -261 it reaches -262,
// and -262 + 372 = 110 is not below 110, so the text stays. From -262 it reaches -263, giving 109,
// so the text restarts at 400.
TEST_F(ClubProfilePagesTest, TheCrawlMovesUpAndRestartsOnceTheNotesHaveLeft) {
    struct Case {
        const char* name;
        jint origin;
        bool crawling;
        jint after;
    };
    // Three lines of notes: the whole text has left once origin + 72 + 300 < 110.
    const Case cases[] = {
        {"still", 50, false, 50},
        {"one pixel up", 50, true, 49},
        {"last line still in", -261, true, -262},
        {"restarts at the bottom", -262, true, 400},
    };
    statics()->infoPageLineCount = 3;
    for (const Case& c : cases) {
        statics()->pageScrollY = c.origin;
        // The overflow flag alone decides whether this frame crawls.
        statics()->infoPageOverflow = c.crawling ? 1 : 0;
        paintClubProfilePage();
        EXPECT_EQ(statics()->pageScrollY, c.after) << c.name;
    }
}

// Parts 0 and 1 of each page are one-entry id arrays (100 and 101 on page 0, 200 and 201 on page
// 1); part 2 holds the cells. Page 1's grid is narrower (403 against 420) and has three rows
// instead of five. Page 2 has no texts at all, so only the hint and the number "3/2" are drawn.
TEST_F(ClubProfilePagesTest, TheInformationPageDrawsItsGridAndNumberPerPage) {
    GameStatics* const block = statics();
    runtime::ObjectArray* grids[] = {runtime::newObjectArray(3), runtime::newObjectArray(3)};
    block->infoPage0Texts = grids[0];
    block->infoPage1Texts = grids[1];
    // Headings and row labels are text ids; the cells are texts (16 on page 0, 8 on page 1).
    for (jint page = 0; page < 2; ++page) {
        for (jint part = 0; part < 2; ++part) {
            runtime::IntArray* const ids = runtime::newIntArray(1);
            (*ids)[0] = 100 * (page + 1) + part;
            (*(page == 0 ? block->infoPage0Texts : block->infoPage1Texts))[part] = ids;
        }
        (*(page == 0 ? block->infoPage0Texts : block->infoPage1Texts))[2] = runtime::newObjectArray(16 >> page);
    }
    struct Case {
        jint page;
        std::vector<std::string> calls;
        std::string number;
    };
    const Case cases[] = {
        {0, {"updateHintPopup null", "paintTextGrid 40,210,420,266,5,5,100,101,16"}, "1/2@650"},
        {1, {"updateHintPopup null", "paintTextGrid 40,210,403,266,5,3,200,201,8"}, "2/2@650"},
        {2, {"updateHintPopup null"}, "3/2@650"},
    };
    for (const Case& c : cases) {
        // The screen counter is the page shown; its number is the counter plus one.
        block->screenCounter = c.page;
        paintClubInfoPage();
        EXPECT_EQ(calls.take(), c.calls) << c.page;
        const std::vector<std::string> lines = drawn();
        // The page number is the last line each frame draws, at y 650.
        ASSERT_FALSE(lines.empty()) << c.page;
        EXPECT_EQ(lines.back(), c.number) << c.page;
    }
}

} // namespace

} // namespace game::info
