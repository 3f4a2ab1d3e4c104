// The position label texts over every code and beyond, the scaled amounts as one table, the
// strength bands at their limits, and the results board's two shapes as small pixel tables.
#include "game/screens/management/frame/PositionTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "game/club/ClubRecords.h"
#include "runtime/String.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management {
namespace {

// Codes share a label over runs, and the cases test each run at both ends: 1 and 3 both give 808,
// 6 and 8 give 813. The codes -2, 20 and 21, outside the runs, all fall to 820.
TEST(PositionTexts, EveryCodeHasItsLabelAndOthersTheGeneralOne) {
    const struct {
        jint code;
        jint text;
    } cases[] = {{-2, 820}, {-1, 807}, {0, 809},  {1, 808},  {3, 808},  {4, 810},  {5, 811},
                 {6, 813},  {8, 813},  {9, 812},  {10, 815}, {11, 814}, {13, 814}, {14, 816},
                 {15, 818}, {16, 817}, {18, 817}, {19, 819}, {20, 820}, {21, 820}};
    for (const auto& c : cases) {
        EXPECT_EQ(positionTextId(c.code), c.text) << c.code;
    }
}

class ScaledAmountTest : public testing::ManagementBench {};

// In each case's note, v is amount times unit times ten, shifted right by eight bits in mode 1.
// From 1000 up, v reads in whole thousands, rounded half up; below that, it reads as a fraction of
// a thousand with trailing zeros dropped.
TEST_F(ScaledAmountTest, AmountsReadInThousandsOrAsAFraction) {
    const struct {
        jint amount, unit, mode;
        const char* text;
        const char* why;
    } cases[] = {
        {0, 7, 0, "0", "an amount of 0"},
        {0, 7, 1, "0", "an amount of 0 in fixed point"},
        {149, 1, 0, "1", "v 1490 rounds down"},
        {150, 1, 0, "2", "v 1500 rounds up"},
        {38375, 1, 1, "1", "v 1499 after the shift"},
        {38400, 1, 1, "2", "v 1500 after the shift"},
        {25, 1, 0, "0.25", "v 250: the trailing zero dropped"},
        {1, 1, 0, "0.01", "v 10"},
        {10, 1, 0, "0.1", "v 100"},
        {128, 1, 1, "0.005", "v 5: two leading zeros"},
        {1, 1, 1, "0", "a small amount shifted away"},
        {100000, 100000, 0, "100000000", "a product past 32 bits"},
        {-150, 1, 0, "-2", "a negative amount keeps its sign"},
    };
    // Worked case: 38400 × 1 × 10 is 384000, and shifted right eight bits that is 1500, which
    // reads "2". For 1, 1, 1 the value is 10, which shifts to 0.
    for (const auto& c : cases) {
        EXPECT_EQ(testing_support::textOf(formatScaledAmount(c.amount, c.unit, c.mode)), c.text) << c.why;
    }
}

// The bands turn at 70, 75, 83 and 92, so each case sits just below or just at one of those
// limits.
TEST_F(ScaledAmountTest, TheStrengthBandsTurnAtTheirLimits) {
    GameStatics* const s = block();
    const struct {
        jint strength;
        jint text;
    } cases[] = {{69, 543}, {70, 276}, {74, 276}, {75, 277}, {82, 277}, {83, 278}, {91, 278}, {92, 1102}};
    for (const auto& c : cases) {
        // Every skill of the user's squad at the strength, fitness without adjustment.
        for (jint player = kFirstSquadPlayer; player < kFirstSquadPlayer + kSquadPlayers; ++player) {
            // Each player record is 37 bytes, with the eight skills from offset 4. Byte 15 is set
            // to 50 so that fitness leaves the strength unchanged.
            for (jint skill = 0; skill < 8; ++skill) {
                (*s->playerRecords)[player * 37 + 4 + skill] = static_cast<runtime::jbyte>(c.strength);
            }
            (*s->playerRecords)[player * 37 + 15] = 50;
        }
        // Checks that the set-up really yields the wanted strength, so that a failure on the next
        // line is about the band and not the squad.
        ASSERT_EQ(club::getTeamStrength(kUserTeam, 0), c.strength);
        EXPECT_EQ(testing_support::textOf(getRatingBandText(kUserTeam)), textOf(c.text)) << c.strength;
    }
}

class PanelShapesTest : public testing::ManagementBench {};

TEST_F(PanelShapesTest, TheCellOutlineFramesTheCellInsideItsClip) {
    graphics->setColor(0xFFFFFF);
    graphics->fillRect(0, 0, 100, 100);
    // The outline is one pixel outside the cell: black at x 9 and 52 and at y 19 and 48. It stays
    // white one step inside and one step beyond.
    paintCellOutline(graphics, 0, 10, 20);
    const std::uint16_t black = rgb565(0);
    const std::uint16_t white = rgb565(0xFFFFFF);
    const struct {
        jint x, y;
        std::uint16_t colour;
    } pixels[] = {{9, 19, black},  {52, 19, black}, {9, 48, black},  {52, 48, black},
                  {10, 20, white}, {51, 47, white}, {53, 19, white}, {9, 49, white}};
    for (const auto& p : pixels) {
        EXPECT_EQ(pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(PanelShapesTest, TheCutCornerPanelHasItsCutOutlineAndShadow) {
    graphics->setColor(0xFFFFFF);
    graphics->fillRect(0, 0, 200, 200);
    // This small clip does not hold the panel back: pixels far outside it are expected to be
    // painted.
    graphics->setClip(0, 0, 10, 10);
    // Style 1 gives a doubled outline, each edge plus its outward twin, then two shadow pixels to
    // the right and below. For example, x 120 and 121 are outline, 122 and 123 are shadow, and 124
    // stays white.
    paintCutCornerPanel(20, 20, 100, 50, 10, 0x666666, 1);
    const std::uint16_t fill = rgb565(0x666666);
    const std::uint16_t outline = rgb565(0x7DA43B);
    const std::uint16_t shadow = rgb565(0x545151);
    const std::uint16_t white = rgb565(0xFFFFFF);
    const struct {
        jint x, y;
        std::uint16_t colour;
        const char* what;
    } pixels[] = {
        {60, 40, fill, "inside"},
        {21, 21, white, "the cut corner"},
        {60, 20, outline, "top edge"},
        {60, 19, outline, "its twin above"},
        {20, 50, outline, "left edge"},
        {19, 50, outline, "its twin to the left"},
        {120, 50, outline, "right edge"},
        {121, 50, outline, "its twin"},
        {60, 70, outline, "bottom edge"},
        {60, 71, outline, "its twin"},
        {25, 25, outline, "the cut"},
        {24, 25, outline, "its twin"},
        {122, 50, shadow, "shadow right"},
        {123, 50, shadow, "shadow right"},
        {60, 72, shadow, "shadow below"},
        {60, 73, shadow, "shadow below"},
        {124, 50, white, "past the shadow"},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(pixel(p.x, p.y), p.colour) << p.what << " " << p.x << "," << p.y;
    }
}

TEST_F(PanelShapesTest, StyleTwoOutlinesInBlackWithoutAShadow) {
    graphics->setColor(0xFFFFFF);
    graphics->fillRect(0, 0, 200, 200);
    // Same panel in style 2: the edge at (60, 20) turns black, and x 122, shadow in style 1, stays
    // white.
    paintCutCornerPanel(20, 20, 100, 50, 10, 0x666666, 2);
    EXPECT_EQ(pixel(60, 20), rgb565(0));
    EXPECT_EQ(pixel(122, 50), rgb565(0xFFFFFF));
}

} // namespace
} // namespace game::management
