// The player information pages on the menu bench: formRating, the rating sheet in the four
// combinations of role and player type against hand values and against the club database's
// rating record, the attribute chart of an all-99 player and of a marked one, page 4's condition
// texts and status icons, page 5 without a contract or a club, and page 6's birth year.
#include "game/screens/menus/squad/PlayerInfoPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/club/RatingRecord.h"
#include "game/core/TextPackage.h"
#include "game/match/CPlayer.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "tests/game/screens/menus/SquadScreenBench.h"

namespace game::menus {
namespace {

using runtime::jbyte;
using testing::DrawnLine;

// Menu state under which the pages read the list's player records; the tests that fill rows with
// list() and playerByte() run in it and paint with side -1.
constexpr jint kPagesListState = 1048594;
// Menu state under which the pages read the line-up's match records; the page-four test treats it
// as the team screen, where the match record's fatigue is shown rather than the live player's.
constexpr jint kPagesLineupState = 513;

// The bench's helpers, narrowed to the pages: writing attributes into a player record, painting a
// single page and collecting only what it drew, and joining texts.
class PlayerInfoPagesTest : public testing::SquadScreenBench {
protected:
    // Player p's base attributes (record bytes 4..11), all a.
    static void attributes(const jint p, const std::vector<jint>& a) {
        // Only the first eight entries of a are written, so every call passes exactly eight
        // values.
        for (jint i = 0; i < 8; ++i) {
            playerByte(p, 4 + i) = static_cast<jbyte>(a[i]);
        }
    }
    // side is -1 for the list pages and 0 for the line-up's first side in the tests below; page is
    // stored before the paint because paintSquadPage reads it from the statics block.
    std::vector<DrawnLine> paintPage(const jint side, const jint page) {
        block()->squadPage = page;
        // Drops whatever earlier paints recorded, so the second take returns this page's lines
        // alone; a test that paints twice sees only the second paint.
        lines.take();
        paintSquadPage(side);
        return lines.take();
    }
    // Joins the texts of the ids in the order given; an empty list gives an empty string.
    static std::string texts(std::initializer_list<jint> ids) {
        std::string joined;
        for (const jint id : ids) {
            joined += text(core::getText(id));
        }
        return joined;
    }
};

// Level 10 gives 99 whatever the base, even from 0, while levels 6 and 0 move a base of 57 to 67
// and to 7.
TEST_F(PlayerInfoPagesTest, FormRating) {
    EXPECT_EQ(formRating(10, 57), 99);
    EXPECT_EQ(formRating(6, 57), 67);
    EXPECT_EQ(formRating(0, 57), 7);
    EXPECT_EQ(formRating(10, 0), 99);
}

// a0..a7 = 60, 80, 70, 0, 50, 40, 30, 65; height 180, weight 75; form level 6.
TEST_F(PlayerInfoPagesTest, TheRatingSheetInEveryRoleAndType) {
    // Shared by all four cases; with the height, weight and form level below, only the type and
    // the role change between cases.
    const jint a[8] = {60, 80, 70, 0, 50, 40, 30, 65};
    // goalkeeper is the player's type and keeperRole the role he is rated in; the b fields are the
    // sheet bytes that depend on them.
    struct Case {
        const char* name;
        bool goalkeeper, keeperRole;
        jint b8, b10, b11, b13, b14;
    };
    // From the table: b13 and b14 follow the type alone (34 and 38 for a goalkeeper, 68 and 76
    // otherwise), b10 is 0 in the outfield role, and a mismatch of type and role halves b8 (80 to
    // 40, 51 to 25).
    const Case cases[] = {
        {"keeper role, goalkeeper", true, true, 80, 55, 77, 34, 38},
        {"keeper role, outfield player: reduced", false, true, 40, 27, 38, 68, 76},
        {"outfield role, outfield player", false, false, 51, 0, 41, 68, 76},
        {"outfield role, goalkeeper: reduced", true, false, 25, 0, 33, 34, 38},
    };
    for (const Case& c : cases) {
        // buildRatingSheet fills the sheet; the test reads bytes 0..8 and 10..21 back.
        jbyte sheet[kRatingSheetBytes];
        // Height 180, weight 75 and form level 6, the values the file's comment above the test
        // names.
        buildRatingSheet(a, c.goalkeeper, c.keeperRole, 180, 75, 6, sheet);
        // Bytes 0..7 are the attributes copied unchanged in every role.
        for (jint i = 0; i < 8; ++i) {
            EXPECT_EQ(sheet[i], a[i]) << c.name << " byte " << i;
        }
        EXPECT_EQ(sheet[8], c.b8) << c.name;
        EXPECT_EQ(sheet[10], c.b10) << c.name;
        EXPECT_EQ(sheet[11], c.b11) << c.name;
        EXPECT_EQ(sheet[13], c.b13) << c.name;
        EXPECT_EQ(sheet[14], c.b14) << c.name;
        // (3 x 40 + max(a0 or 0 for a keeper, 80)) >> 2 and (180 - height base ... ) from the shared
        // rating routines: the same in every role.
        EXPECT_EQ(sheet[12], (3 * 40 + 80) >> 2) << c.name;
        // Bytes 15..21 are equal in all four cases, so they depend on neither the type nor the
        // role.
        EXPECT_EQ(sheet[15], 65) << c.name;
        EXPECT_EQ(sheet[16], 58) << c.name;
        EXPECT_EQ(sheet[17], 56) << c.name;
        EXPECT_EQ(sheet[18], 65) << c.name;
        EXPECT_EQ(sheet[19], 43) << c.name;
        EXPECT_EQ(sheet[20], 34) << c.name;
        EXPECT_EQ(sheet[21], 50) << c.name;
    }
}

// A sheet built with the role equal to the type must equal, byte for byte, the record
// club::buildRatingRecord builds for the same squad slot from the player's stored data.
TEST_F(PlayerInfoPagesTest, InHisOwnRoleTheSheetIsTheClubDatabasesRatingRecord) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint slot, mask, form;
        std::vector<jint> a;
    };
    const Case cases[] = {
        {"a goalkeeper", 0, 1, 10, {35, 88, 74, 12, 41, 30, 77, 59}},
        {"an outfield player", 1, 0x10, 4, {81, 40, 66, 55, 92, 73, 58, 47}},
    };
    for (const Case& c : cases) {
        // The player record of a squad slot sits kFirstSquadPlayer records in; buildRatingRecord
        // takes the slot itself.
        const jint p = kFirstSquadPlayer + c.slot;
        attributes(p, c.a);
        // Byte 14 holds the form level, the same value handed to buildRatingSheet as form.
        playerByte(p, 14) = static_cast<jbyte>(c.form);
        // Mask 1 is the goalkeeper's, as the c.mask == 1 tests below pass it as both type and
        // role; 183 and 79 are the height and weight passed below.
        info(p, c.mask, 183, 79);
        runtime::ByteArray* const record = club::buildRatingRecord(c.slot, -1);
        // Copied into a plain eight-value array, the form buildRatingSheet takes.
        jint a[8];
        for (jint i = 0; i < 8; ++i) {
            a[i] = c.a[i];
        }
        jbyte sheet[kRatingSheetBytes];
        buildRatingSheet(a, c.mask == 1, c.mask == 1, 183, 79, c.form, sheet);
        // Every byte of the sheet is compared, including byte 9, which the previous test leaves
        // unchecked.
        for (jint i = 0; i < kRatingSheetBytes; ++i) {
            EXPECT_EQ(sheet[i], (*record)[i]) << c.name << " byte " << i;
        }
    }
    static_cast<void>(s);
}

TEST_F(PlayerInfoPagesTest, PageOneShowsBothPlayersInTheKeeperRoleWithRowZeroMarked) {
    GameStatics* const s = block();
    s->menuState = kPagesLineupState;
    // Row 0 a goalkeeper (a1 80), row 4 an outfield player with a1 = 70.
    matchByte(0, 0, 11) = 0;
    // Byte 8 + 3 of a match record carries the type mask: 1 for the goalkeeper in row 0, 0x10 for
    // the outfield player in row 4.
    matchByte(0, 0, 8 + 3) = 1;
    matchByte(0, 4, 8 + 3) = 0x10;
    // matchAttributeOffsets maps an attribute's index to its byte offset in a match record; entry
    // 1 is a1.
    const jint a1Offset = (*s->matchAttributeOffsets)[1];
    matchByte(0, 0, a1Offset) = 80;
    matchByte(0, 4, a1Offset) = 70;
    s->squadMarkedRow = 0;
    s->selectedRow = 4;
    const std::vector<DrawnLine> drawn = paintPage(0, 1);
    // Row 4 of the keeper rows shows byte 8 (text 399): a1 / 2 = 35 for the outfield player at 420,
    // the keeper's 80 at 380.
    const std::vector<DrawnLine> row = linesAt(drawn, 102 + 21 * 4);
    // One label and two values: the selected row's and the marked row's.
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].text, text(core::getText(399)));
    EXPECT_EQ(row[1].text, "35");
    EXPECT_EQ(row[1].x, 420);
    EXPECT_EQ(row[2].text, "80");
    EXPECT_EQ(row[2].x, 380);
    // Palette 1 tells the marked row's value from the selected one's.
    EXPECT_EQ(row[2].palette, 1);
}

TEST_F(PlayerInfoPagesTest, TheChartOfAnAllNinetyNinePlayer) {
    GameStatics* const s = block();
    attributes(7, {99, 99, 99, 99, 99, 99, 99, 99});
    // Centre (358, 502), record 7 of playerRecords, and slot 1, which names the entries of
    // chartPointsX and chartPointsY that receive the vertices.
    paintAttributeChart(358, 502, 8, s->playerRecords, 7, 1, 0xFD1111);
    const auto* xs = static_cast<runtime::IntArray*>((*s->chartPointsX)[1]);
    const auto* ys = static_cast<runtime::IntArray*>((*s->chartPointsY)[1]);
    // All-99 puts each axis vertex 40 pixels out (top 502 - 40 = 462) and each diagonal one 28
    // pixels out on both axes (386 = 358 + 28).
    const jint wantX[8] = {358, 386, 398, 386, 358, 330, 318, 330};
    const jint wantY[8] = {462, 474, 502, 530, 542, 530, 502, 474};
    for (jint i = 0; i < 8; ++i) {
        EXPECT_EQ((*xs)[i], wantX[i]) << "vertex " << i;
        EXPECT_EQ((*ys)[i], wantY[i]) << "vertex " << i;
    }
    EXPECT_EQ(pixel(358, 462), rgb565(0xFD1111));
    // (372, 468) is the midpoint of the top vertex (358, 462) and the upper right one (386, 474).
    EXPECT_EQ(pixel(372, 468), rgb565(0xFD1111)) << "the edge from the top to the upper right vertex";
    EXPECT_NE(pixel(358, 502), rgb565(0xFD1111)) << "the centre stays clear";
}

// The same eight skills charted from a player's record (the list pages) and from a match record
// (the squad's pages) give the same octagon: each skill at the point the ring names.
TEST_F(PlayerInfoPagesTest, APlayersChartIsTheSameFromHisRecordAndFromHisMatchRecord) {
    GameStatics* const s = block();
    // Distinct values, so a vertex drawn from the wrong attribute would move.
    const std::vector<jint> skills = {99, 89, 79, 69, 59, 49, 39, 29};
    attributes(7, skills);
    const runtime::ByteArray* offsets = s->matchAttributeOffsets;
    // Row 3's match record gets the same skills at the offsets matchAttributeOffsets names for
    // them.
    for (jint i = 0; i < 8; ++i) {
        matchByte(0, 3, (*offsets)[i]) = static_cast<jbyte>(skills[static_cast<std::size_t>(i)]);
    }
    paintAttributeChart(358, 502, 8, s->playerRecords, 7, 1, 0xFD1111);
    // The match record is found as row 3's byte offset in listRowRecords, and its vertices go to
    // slot 2.
    paintAttributeChart(358, 502, 8, s->listRowRecords, 3 * kMatchBytes, 2, 0xFD1111);
    for (const jint slot : {1, 2}) {
        SCOPED_TRACE(slot == 1 ? "from the player's record" : "from the match record");
        const auto* xs = static_cast<runtime::IntArray*>((*s->chartPointsX)[slot]);
        const auto* ys = static_cast<runtime::IntArray*>((*s->chartPointsY)[slot]);
        // Clockwise from the top: a0, a2, a4, a3, a1, a7, a6, a5 (radii 10, 8, 6, 7, 9, 3, 4, 5).
        const jint wantX[8] = {358, 380, 382, 377, 358, 350, 342, 344};
        const jint wantY[8] = {462, 480, 502, 521, 538, 510, 502, 488};
        for (jint i = 0; i < 8; ++i) {
            EXPECT_EQ((*xs)[i], wantX[i]) << "vertex " << i;
            EXPECT_EQ((*ys)[i], wantY[i]) << "vertex " << i;
        }
    }
}

TEST_F(PlayerInfoPagesTest, AMarkedPlayersChartIsRedAndTheSelectedOneBlue) {
    GameStatics* const s = block();
    s->menuState = kPagesLineupState;
    const runtime::ByteArray* offsets = s->matchAttributeOffsets;
    for (jint i = 0; i < 8; ++i) {
        matchByte(0, 2, (*offsets)[i]) = 99; // the selected row: r 10
        matchByte(0, 5, (*offsets)[i]) = 49; // the marked row: r 5
    }
    s->selectedRow = 2;
    s->squadMarkedRow = 5;
    paintPage(0, 2);
    // The selected player's all-99 record has radius 10, so his top vertex is 40 pixels above the
    // centre.
    EXPECT_EQ(pixel(358, 462), rgb565(0x0000FF)) << "the selected player's top vertex";
    // Radius 5 puts the marked player's top at 502 - 20 = 482.
    EXPECT_EQ(pixel(358, 482), rgb565(0xFD1111)) << "the marked player's top vertex, 20 pixels up";
    const auto* marked = static_cast<runtime::IntArray*>((*s->chartPointsX)[2]);
    // Radius 5 is 20 pixels on an axis and 14 on each axis of a diagonal.
    EXPECT_EQ((*marked)[2], 358 + 20);
    EXPECT_EQ((*marked)[1], 358 + 14);
    // The season values: the selected player's at 460, the marked player's at 410.
    const std::vector<std::string> column = textsAt(paintPage(0, 2), 460);
    // paintPage discards the first paint's lines, so the column counts the second paint's texts
    // alone.
    EXPECT_EQ(column.size(), 4u);
}

TEST_F(PlayerInfoPagesTest, PageFourConditionTextsAndStatusIcons) {
    GameStatics* const s = block();
    s->menuState = kPagesListState;
    // A strip of six 24 x 24 icons, icon k filled with colour 0x101010 x (k + 1).
    profile::Image* const strip = runtime::newObject<profile::Image>();
    // 24 pixels wide and 144 high: six 24 x 24 icons stacked downwards.
    strip->initBuffer(24, 144, profile::kPixelRgb565 | profile::kImageMutableFlag, 0);
    profile::Graphics* const g = strip->getGraphics();
    for (jint k = 0; k < 6; ++k) {
        // Each icon gets its own colour, so a sampled pixel tells which icon was drawn.
        g->setColor(0x101010 * (k + 1) + 0x800000);
        g->fillRect(0, 24 * k, 24, 24);
    }
    s->menuPackResource = strip;
    const jint statuses[] = {0, 1, 2, 3, 4, 7};
    const jint conditions[] = {85, 7, 99, 0, 50, 60};
    list(6);
    for (jint i = 0; i < 6; ++i) {
        // The status sits in the high four bits of byte 14; byte 15 holds the condition.
        playerByte(i, 14) = static_cast<jbyte>(statuses[i] << 4);
        playerByte(i, 15) = static_cast<jbyte>(conditions[i]);
    }
    const std::vector<DrawnLine> drawn = paintPage(-1, 4);
    // Each condition is drawn as a space, two digits and a percent sign: 7 shows as " 07%", 0 as "
    // 00%".
    const char* const shown[] = {" 85%", " 07%", " 99%", " 00%", " 50%", " 60%"};
    for (jint i = 0; i < 6; ++i) {
        // Rows are 34 pixels apart from y 132.
        const jint y = 132 + 34 * i;
        const std::vector<DrawnLine> row = linesAt(drawn, y);
        ASSERT_EQ(row.size(), 1u) << "row " << i;
        EXPECT_EQ(row[0].text, shown[i]) << "row " << i;
        const jint icon = statuses[i] <= 4 ? statuses[i] : 5;
        // x 398 and 12 pixels below the row's y lie inside the 24 x 24 icon drawn for the row.
        EXPECT_EQ(pixel(398, y + 12), rgb565(0x101010 * (icon + 1) + 0x800000)) << "status " << statuses[i];
    }
}

TEST_F(PlayerInfoPagesTest, PageFourReadsTheLivePlayersOnMatchDay) {
    GameStatics* const s = block();
    // Row 1 shows squad slot 4 (the line-up order), whose match record says fatigue 10 and whose
    // live player says 30; 200 is held to 99.
    auto* const order = static_cast<runtime::ByteArray*>((*s->lineupAtKickOff)[0]);
    (*order)[1] = 4;
    (*order)[4] = 1;
    // Byte 19 of slot 4's match record holds the fatigue the team screen reads.
    matchByte(0, 4, 19) = 10;
    auto* const team = static_cast<match::CTeam*>((*s->matchTeams)[0]);
    static_cast<match::CPlayer*>((*team->players)[4])->fatigue = 30;
    static_cast<match::CPlayer*>((*team->players)[0])->fatigue = 200;
    struct Case {
        const char* name;
        jint state;
        const char* row0;
        const char* row1;
    };
    const Case cases[] = {
        {"the team screen: the match record", kPagesLineupState, " 99%", " 89%"},
        {"match day: the live player", 8388615, " 00%", " 69%"},
    };
    for (const Case& c : cases) {
        s->menuState = c.state;
        const std::vector<DrawnLine> drawn = paintPage(0, 4);
        EXPECT_EQ(linesAt(drawn, 132).at(0).text, c.row0) << c.name;
        EXPECT_EQ(linesAt(drawn, 166).at(0).text, c.row1) << c.name;
    }
}

TEST_F(PlayerInfoPagesTest, PageFiveWithoutAContractAndWithoutAClub) {
    GameStatics* const s = block();
    s->menuState = kPagesListState;
    list(3);
    // 0xFFFF at offset 0 and at offset 17 marks the absent contract end and club.
    putShortAt(1, 0, 0xFFFF);  // no contract end
    putShortAt(1, 17, 0xFFFF); // no club
    putShortAt(1, 2, 300);
    // The date packs the year code above bit 9, the month in bits 5..8 and the day below: 12, 6,
    // 30 is drawn as 30, 06 and 2012.
    putShortAt(2, 0, (12 << 9) | (6 << 5) | 30);
    putShortAt(2, 17, kOtherTeam);
    putShortAt(2, 2, 300);
    playerByte(2, 31) = 1;
    s->selectedRow = 1;
    std::vector<DrawnLine> drawn = paintPage(-1, 5);
    EXPECT_EQ(linesAt(drawn, 160).at(0).text, text(core::getText(408)));
    // Money texts: constant 87, text 167, the amount, constant 96, the unit word, constant 89.
    const auto money = [](const std::string& amount, const std::string& unit) {
        return constantText(87) + text(core::getText(167)) + amount + constantText(96) + unit +
               constantText(89);
    };
    EXPECT_EQ(linesAt(drawn, 328).at(0).text, money("0", "")) << "no wage without a club";
    // With no contract end, the date row shows constant text 210 in place of a date.
    EXPECT_EQ(linesAt(drawn, 384).at(0).text, constantText(210));
    EXPECT_TRUE(linesAt(drawn, 412).empty()) << "no club row";

    s->selectedRow = 2;
    drawn = paintPage(-1, 5);
    EXPECT_EQ(linesAt(drawn, 160).at(0).text, text(core::getText(406)));
    // A stored 300 is a year's 3600 in thousands, drawn as "3", constant 94 and "6" followed by
    // the unit text 234.
    EXPECT_EQ(linesAt(drawn, 328).at(0).text, money("3" + constantText(94) + "6", text(core::getText(234))))
        << "a year's wage of 3600 in thousands";
    EXPECT_EQ(linesAt(drawn, 384).at(0).text, "30" + constantText(97) + "06" + constantText(97) + "2012");
    // With a club, rows 412 and 440 each draw one line.
    EXPECT_EQ(linesAt(drawn, 412).size(), 1u);
    EXPECT_EQ(linesAt(drawn, 440).size(), 1u);
}

TEST_F(PlayerInfoPagesTest, PageSixShowsTheClubDatabasesBirthYear) {
    GameStatics* const s = block();
    s->menuState = kPagesListState;
    list(100);
    s->basePlayerCount = 60;                     // players 60..99 are the generated ones
    const jint word = (40 << 9) | (3 << 5) | 14; // born 14 March, year code 40 (2000)
    struct Case {
        const char* name;
        jint player, b16;
        const char* year;
    };
    const Case cases[] = {
        {"a base player without a year code: the word's year", 4, -1, "2000"},
        {"a base player with a year code: code + 1991", 5, 3, "1994"},
        {"a generated player: code - word year + 2009", 90, 25, "1994"},
    };
    for (const Case& c : cases) {
        // Offset 6 of a player's info record holds the packed birth word.
        putShort(s->playerInfoRecords, c.player * kInfoBytes + 6, word);
        // Byte 16 holds the year code; -1 means none.
        playerByte(c.player, 16) = static_cast<jbyte>(c.b16);
        s->selectedRow = c.player;
        const std::vector<DrawnLine> date = linesAt(paintPage(-1, 6), 160);
        ASSERT_EQ(date.size(), 1u) << c.name;
        EXPECT_EQ(date[0].text, "14" + constantText(97) + "03" + constantText(97) + c.year) << c.name;
        // Cases: no code takes the word's year, 40 shown as 2000; base player 5 gets 3 + 1991 =
        // 1994; generated player 90 gets 25 - 40 + 2009 = 1994.
        EXPECT_EQ(date[0].x, 446) << c.name;
    }
}

} // namespace
} // namespace game::menus
