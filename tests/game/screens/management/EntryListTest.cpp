// The entry list over the recording double: the rows shown and where (the match-day list at its
// first and third stage, a six-row list), the separators (below a hidden last row's predecessor
// too), the marker mask and its blink on the home screen, the layout left for the touch tests, an
// empty list, and a short list whose layout would fall below the table.
#include "game/screens/management/frame/EntryList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ObjectManager.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management {
namespace {

using Rows = std::vector<std::string>;

constexpr jint kMatchDay = 0x800000;
constexpr jint kHome = 134;
constexpr jint kClubHub = 8192;

class EntryListTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->menuSelection = -1;
        s->softKeyHideLevel = 0;
        s->listLayoutIndex = 0;
        s->markerSprite = runtime::newObject<sprites::ASprite>();
        // Font 0: lines of 18, glyphs of 14.
        s->fontLineHeights = runtime::newByteArray(1);
        (*s->fontLineHeights)[0] = 18;
        s->fontLeading = runtime::newByteArray(1);
        (*s->fontLeading)[0] = 4;
        graphics->setColor(0);
        graphics->fillRect(0, 0, kScreenWidth, kScreenHeight);
    }
    bool separatorAt(const jint y) const { return pixel(240, y) == rgb565(0xCACCCB); }
    static std::string row(const jint text, const jint y) { return textOf(text) + " " + std::to_string(y); }
};

TEST_F(EntryListTest, TheMatchDayListLeavesOutRowsByStage) {
    GameStatics* const s = block();
    s->menuState = kMatchDay;
    // Layout 9: the first row at 140, 44 apart.
    const struct {
        jint level;
        Rows expected;
    } cases[] = {
        {0,
         {row(527, 140), row(529, 184), row(530, 228), row(531, 272), row(532, 316), row(533, 360),
          row(536, 404), row(537, 448), row(538, 492)}},
        {3,
         {row(716, 140), row(528, 184), row(529, 228), row(530, 272), row(531, 316), row(532, 360),
          row(533, 404), row(536, 448), row(537, 492), row(538, 536)}},
    };
    for (const auto& c : cases) {
        s->softKeyHideLevel = c.level;
        recorder.calls.clear();
        paintEntryList(527, 12, 7, 0);
        EXPECT_EQ(takeTextRows(), c.expected) << "stage " << c.level;
        EXPECT_EQ(s->listLayoutIndex, 9);
        EXPECT_EQ(s->listRowPitch, 44);
        EXPECT_TRUE(separatorAt(140 + 32)) << "the match-day rows' separators sit 32 below";
    }
}

TEST_F(EntryListTest, ASixRowListHasItsSeparatorsHalfARowAndGlyphBelow) {
    GameStatics* const s = block();
    s->menuState = kClubHub;
    s->menuSelection = 2;
    paintEntryList(89, 6, -1, 0);
    // Layout 5: the first row at 108, 64 apart.
    EXPECT_EQ(takeTextRows(),
              (Rows{row(89, 108), row(90, 172), row(91, 236), row(92, 300), row(93, 364), row(94, 428)}));
    const jint drop = (64 + 14) / 2;
    for (jint r = 0; r < 5; ++r) {
        EXPECT_TRUE(separatorAt(108 + 64 * r + drop)) << "below row " << r;
    }
    EXPECT_FALSE(separatorAt(108 + 64 * 5 + drop)) << "none below the last row";
    EXPECT_EQ(s->listRowPitch, 64);
}

TEST_F(EntryListTest, AHiddenLastRowKeepsTheSeparatorAbove) {
    GameStatics* const s = block();
    s->menuState = kClubHub;
    // Six rows, row 5 hidden: layout 4, the first row at 160, 50 apart.
    paintEntryList(89, 6, 5, 0);
    EXPECT_EQ(takeTextRows(), (Rows{row(89, 160), row(90, 210), row(91, 260), row(92, 310), row(93, 360)}));
    EXPECT_TRUE(separatorAt(360 + (50 + 14) / 2)) << "row 4 is not the last index";
}

TEST_F(EntryListTest, MarkedRowsBlinkOnTheHomeScreen) {
    GameStatics* const s = block();
    const struct {
        jint state;
        runtime::jlong frame;
        std::vector<std::string> expected;
    } cases[] = {
        {kClubHub, 7, {"sprite module 0 @387,107", "sprite module 0 @387,235"}},
        {kHome, 4, {"sprite module 0 @387,107", "sprite module 0 @387,235"}},
        {kHome, 5, {}},
        {kHome, 10, {"sprite module 0 @387,107", "sprite module 0 @387,235"}},
    };
    for (const auto& c : cases) {
        s->menuState = c.state;
        s->frameCount = c.frame;
        recorder.calls.clear();
        paintEntryList(89, 6, -1, 0b101);
        EXPECT_EQ(takeMarkerCalls(), c.expected) << c.state << " frame " << c.frame;
    }
}

TEST_F(EntryListTest, AnEmptyListOnlyRefreshesThePitch) {
    GameStatics* const s = block();
    s->listLayoutIndex = 2;
    s->listRowPitch = 0;
    paintEntryList(89, 0, -1, 0b1);
    EXPECT_EQ(takeTextRows(), Rows{});
    EXPECT_EQ(s->listRowPitch, 130);
    EXPECT_EQ(s->listLayoutIndex, 2);
}

TEST_F(EntryListTest, ARowWithoutALayoutIsNotPainted) {
    GameStatics* const s = block();
    s->menuState = kMatchDay;
    s->listLayoutIndex = 3;
    // Two rows with a hidden value: layout 2 - 3 < 0; row 0 is hidden, row 1 has none.
    paintEntryList(527, 2, 0, 0);
    EXPECT_EQ(takeTextRows(), Rows{});
    EXPECT_EQ(s->listLayoutIndex, 3) << "no row painted, the layout kept";
    s->menuState = kClubHub;
    paintEntryList(89, 1, 5, 0);
    EXPECT_EQ(takeTextRows(), Rows{}) << "a single row with a hidden value: layout -1";
}

} // namespace
} // namespace game::management
