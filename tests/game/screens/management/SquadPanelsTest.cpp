// The ring of eight labels: the highlight of flags 8, 1 and 9, the places at the caller's scale
// (a 48-px circle) and at scale 0, and the set-up's distances. The ten-choice grid: its buttons,
// the keys at the row ends without wrapping, touch, the confirmation (item 9 as -1, a release
// anywhere while a button was touched) and the conflict scan. The profile panel: its two
// columns, keeper labels, position list and figure, and closing only by fire with no touch. The
// offer sheet: its rows, club 65535 and a sum of -1, the contract block, paging by keys (wrapping)
// and by the arrows (once a touch, not wrapping), and no offer at all.
#include "game/screens/management/squad/SquadPanels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/club/RatingRecord.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/management/squad/TacticsPages.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management::squad_panels_test {
namespace {

using Calls = std::vector<std::string>;

// The font's line height is set to 21, so half of it rounds down to 10 in the expected places.
class RingLabelsTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        block()->fontLineHeights = runtime::newByteArray(1);
        (*block()->fontLineHeights)[0] = 21; // odd: h / 2 rounds down
    }
    static jint lineHeight() { return (*statics()->fontLineHeights)[0]; }
};

TEST_F(RingLabelsTest, TheSetUpPutsTheLabelsOnACircle) {
    // 181 is about 256 divided by the square root of 2, so the diagonal labels stand on the same
    // circle as the ones on the axes.
    EXPECT_EQ(block()->ringRadius, 256);
    EXPECT_EQ(block()->ringDiagonal, 181);
    EXPECT_EQ(block()->ringShift, 0);
}

TEST_F(RingLabelsTest, FlagsHighlightSixLabelsOrTheOtherTwo) {
    struct Case {
        jint flags;
        std::vector<jint> palettes; // in drawing order: 655, 649, 650, 651, 700, 652, 653, 654
    };
    // Flag 8 lights the labels 655, 650, 651, 700, 652 and 653. Flag 1 lights the other two, 649
    // and 654. Flag 9 lights all of them and 0 lights none.
    const Case cases[] = {
        {8, {1, 0, 1, 1, 1, 1, 1, 0}},
        {1, {0, 1, 0, 0, 0, 0, 0, 1}},
        {9, {1, 1, 1, 1, 1, 1, 1, 1}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        paintRingLabels(1, c.flags, 360, 504, 48, 0);
        const Calls calls = recorder.take();
        ASSERT_EQ(calls.size(), 8U);
        for (size_t k = 0; k < calls.size(); ++k) {
            // Each recorded text call ends in its palette, so the last two characters are "p0" or
            // "p1".
            EXPECT_EQ(calls[k].substr(calls[k].size() - 2), "p" + std::to_string(c.palettes[k]))
                << c.flags << " label " << k << ": " << calls[k];
        }
    }
}

TEST_F(RingLabelsTest, LabelsStandAroundTheCentreAtTheScaleAndCollapseAtZero) {
    const jint h = lineHeight();
    const jint half = h / 2;
    struct Case {
        jint scale;
        jint d;
        jint r;
    };
    // At 48: r = 256 x 48 >> 8 = 48, d = 181 x 48 >> 8 = 33.
    const Case cases[] = {{48, 33, 48}, {0, 0, 0}};
    for (const Case& c : cases) {
        paintRingLabels(1, 0, 360, 504, c.scale, 1);
        const jint cx = 360;
        const jint cy = 504;
        // With h 21 and scale 48, the top label 655 stands at y 504 - 48 - 21 = 435, and label 650
        // at x 360 + 33 + 10 = 403, y 504 - 33 - 10 = 461. At scale 0 only the offsets from h and
        // half remain.
        const Calls expected = {
            textCall(655, cx, cy - c.r - h, 2, 0),
            textCall(649, cx, cy + c.r, 2, 0),
            textCall(650, cx + c.d + half, cy - c.d - half, 17, 0),
            textCall(651, cx + c.r, cy, 16, 0),
            textCall(700, cx + c.d + half, cy + c.d, 1, 0),
            textCall(652, cx - c.d - half, cy + c.d, 4, 0),
            textCall(653, cx - c.r, cy, 20, 0),
            textCall(654, cx - c.d - half, cy - c.d - half, 20, 0),
        };
        EXPECT_EQ(recorder.take(), expected) << c.scale;
    }
}

class ChoiceGridTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->gridCursor = 0;
        s->touchListHit = -1;
        s->selectedRow = 3;
        s->choiceChanged = 1;
        s->choiceConflict = 0;
        // All thirty stored values start at 100, which matches no choice in 0 to 8, so no conflict
        // can come from them.
        s->squadPlayerValues = runtime::newShortArray(30);
        for (jint k = 0; k < 30; ++k) {
            (*s->squadPlayerValues)[k] = 100; // no entry carries it
            // Byte 15 of entry k's 16-byte record, from offset 108, holds choice k % 9.
            selectionByte(108 + 16 * k + 15) = static_cast<runtime::jbyte>(k % 9);
        }
    }
};

TEST_F(ChoiceGridTest, ButtonsShowTheSelectionAndTheKeysStopAtTheRowEnds) {
    struct Case {
        jint from;
        jint key;
        jint to;
    };
    // Key 4 moves right, 64 left, 16 down and 1 up. Right from 4 goes on to 5 and left from 5 back
    // to 4; only 0 and 9 stop sideways moves. Down from 7 and up from 2 stay put.
    const Case cases[] = {
        {4, 4, 5},  {5, 64, 4}, {9, 4, 9}, {0, 64, 0}, {2, 16, 7},
        {7, 16, 7}, {7, 1, 2},  {2, 1, 2}, {3, 4, 4},  {8, 64, 7},
    };
    for (const Case& c : cases) {
        block()->gridCursor = c.from;
        keys(c.key);
        paintChoiceGrid();
        recorder.take();
        EXPECT_EQ(block()->gridCursor, c.to) << c.from << " key " << c.key;
        EXPECT_EQ(block()->choiceChanged, 1) << "moving confirms nothing";
    }
    block()->gridCursor = 6;
    noInput();
    paintChoiceGrid();
    const Calls calls = recorder.take();
    // Background and title, then a frame and a caption for each of the ten buttons: 2 + 20 = 22
    // calls.
    ASSERT_EQ(calls.size(), 22U);
    EXPECT_EQ(calls[0], "interface 63 @0,0");
    EXPECT_EQ(calls[1], textCall(1103, 240, 174, 2, 0));
    EXPECT_EQ(calls[2], "interface 23 @-128,84");
    EXPECT_EQ(calls[3], textCall(821, 102, 224, 2, 0));
    // Button 6 holds the cursor, so it uses frame 22 and palette 1 where button 0 has 23 and
    // palette 0. Its caption is 230 across and 140 down from the frame, as button 0's is.
    EXPECT_EQ(calls[14], "interface 22 @-60,140");
    EXPECT_EQ(calls[15], textCall(827, 170, 280, 2, 1));
}

TEST_F(ChoiceGridTest, ConfirmingStoresTheItemOrMinusOneForItemNine) {
    GameStatics* const s = block();
    struct Case {
        jint selection;
        jint stored;
    };
    // Fire (256) writes the cursor into squadPlayerValues at selectedRow 3. Cursors 9 and 11 write
    // -1. Each confirmation clears choiceChanged.
    for (const Case c : {Case{0, 0}, Case{8, 8}, Case{9, -1}, Case{11, -1}}) {
        s->gridCursor = c.selection;
        s->choiceChanged = 1;
        keys(256);
        paintChoiceGrid();
        recorder.take();
        EXPECT_EQ((*s->squadPlayerValues)[3], c.stored) << c.selection;
        EXPECT_EQ(s->choiceChanged, 0);
    }
}

TEST_F(ChoiceGridTest, ATouchSelectsAndAReleaseAnywhereConfirmsWhileAButtonWasTouched) {
    GameStatics* const s = block();
    // (150, 280) lies in the second column of the lower row, which is button 6. The touch is
    // remembered in touchListHit.
    pressAt(150, 280); // column 1 of the lower row
    paintChoiceGrid();
    recorder.take();
    EXPECT_EQ(s->gridCursor, 6);
    EXPECT_EQ(s->touchListHit, 6);
    EXPECT_EQ((*s->squadPlayerValues)[3], 100) << "a held touch does not confirm";
    // (5, 700) is far from any button; it still confirms 6, because a button was touched.
    releaseAt(5, 700);
    paintChoiceGrid();
    recorder.take();
    EXPECT_EQ((*s->squadPlayerValues)[3], 6);
    // The edge of a button is not inside it.
    s->touchListHit = -1;
    s->gridCursor = 0;
    // (70, 220) is on a button's edge, so the touch leaves the cursor on 0.
    pressAt(70, 220);
    paintChoiceGrid();
    recorder.take();
    EXPECT_EQ(s->gridCursor, 0);
}

TEST_F(ChoiceGridTest, AConfirmationFlagsAValueAnEntryOfTheSquadAlreadyCarries) {
    GameStatics* const s = block();
    // Entry 4 holds the user's slot 0 player with choice 4 % 9; its stored value matches it.
    const jint player = kFirstSquadPlayer;
    // The player number is written high byte first into bytes 0 and 1 of entry 4, whose byte 15 is
    // 4 % 9 = 4.
    selectionByte(108 + 16 * 4) = static_cast<runtime::jbyte>(player >> 8);
    selectionByte(108 + 16 * 4 + 1) = static_cast<runtime::jbyte>(player);
    keys(256);
    paintChoiceGrid();
    EXPECT_EQ(s->choiceConflict, 0) << "stored values differ from the entries' choices";
    (*s->squadPlayerValues)[4] = 4;
    paintChoiceGrid();
    recorder.take();
    EXPECT_EQ(s->choiceConflict, 1);
}

class ProfilePanelTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        identityLineups();
        s->twinSprite = runtime::newObject<sprites::ASprite>(); // loaded: no pack read
        s->selectedRow = 2;
        s->profilePanelOpen = 1;
        s->topState = 2;
        for (jint b = 0; b < 22; ++b) {
            // Each slot's record is 22 bytes in listRowRecords. Byte b holds 40 + 3b, so the
            // ratings differ and cross the palette bands.
            matchByte(2, b) = static_cast<runtime::jbyte>(40 + 3 * b); // ratings across the bands
        }
        for (jint b = 8; b < 12; ++b) {
            matchByte(2, b) = 0; // the position mask: no keeper
        }
        auto* const names = static_cast<runtime::ObjectArray*>((*s->matchPlayerNames)[0]);
        (*names)[2] = runtime::newStringFromCString("Ada");
    }
    static runtime::jbyte& matchByte(const jint slot, const jint b) {
        return (*statics()->listRowRecords)[slot * 22 + b];
    }
    static void setPositions(const jint slot, const jint bits) {
        matchByte(slot, 6) = static_cast<runtime::jbyte>(bits);
        matchByte(slot, 7) = static_cast<runtime::jbyte>(bits >> 8);
    }
    // A rating is drawn right-aligned (a4), in the palette that ratingPalette gives for its value.
    static std::string valueCall(const jint v, const jint x, const jint y) {
        return "text '" + std::to_string(v) + "' @" + std::to_string(x) + "," + std::to_string(y) + " a4 p" +
               std::to_string(ratingPalette(v));
    }
};

TEST_F(ProfilePanelTest, TheRatingsFillTwoColumnsWithTheKeepersLabelsForAKeepersRecord) {
    GameStatics* const s = block();
    const runtime::IntArray& order = *s->ratingIndicesField;
    for (const jint keeperMask : {0, 1}) {
        // Byte 11 acts as the keeper mask. When it is 1, the labels come from
        // profileKeeperSkillLabels and the rebuilt rating record differs.
        matchByte(2, 11) = static_cast<runtime::jbyte>(keeperMask);
        runtime::ByteArray* const ratings = club::buildRatingRecord(2, 0); // a keeper's differ
        paintProfilePanel(2);
        const Calls calls = recorder.take();
        const runtime::IntArray& labels =
            keeperMask == 1 ? *s->profileKeeperSkillLabels : *s->profileSkillLabels;
        EXPECT_EQ(calls[0], "interface 64 @0,0");
        EXPECT_EQ(calls[1], "text 'Ada' @240,140 a2 p0");
        // Rows 0, 9, 10 and 13: the columns' first and last places.
        for (const jint k : {0, 9, 10, 13}) {
            const bool left = k < 10;
            // Rows 0 to 9 fill the left column and 10 on the right, both starting at y 178, 24
            // apart. Row 13 is at 178 + 3 * 24 = 250, with its label at x 256 and its value at
            // 436.
            const jint y = 178 + 24 * (k % 10);
            const size_t at = 2 + 2 * static_cast<size_t>(k);
            EXPECT_EQ(calls[at], textCall(labels[k], left ? 50 : 256, y, 1, 0)) << k;
            EXPECT_EQ(calls[at + 1], valueCall((*ratings)[order[k]], left ? 224 : 436, y)) << k;
        }
        EXPECT_EQ(calls[42], textCall(747, 56, 432, 1, 1));
    }
    // An order entry naming no rating leaves its row without a value.
    (*s->ratingIndicesField)[0] = 22;
    paintProfilePanel(2);
    const Calls calls = recorder.take();
    EXPECT_EQ(calls[3], textCall(s->profileSkillLabels.get() != nullptr ? (*s->profileSkillLabels)[1] : 0, 50,
                                 202, 1, 0));
}

TEST_F(ProfilePanelTest, ThePositionListJoinsTheSetBitsAndTheFigureFollowsBitTen) {
    const std::string separator = testing::MenuEntryFixture::constantText(125);
    struct Case {
        jint bits;
        std::string list;
        std::string figure;
    };
    // Bit n gives text 13 + n in these cases: bits 0 and 3 give 13 and 16, joined by separator
    // constant 125, and bit 8 gives 21. Bit 10 adds no name but switches the figure to sprite 9.
    const Case cases[] = {
        {0x009, textOf(13) + separator + textOf(16), "sprite 10 @240,412"},
        {0x400, "", "sprite 9 @240,412"},
        {0x100, textOf(21), "sprite 10 @240,412"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testing::MenuEntryFixture::text(profilePositionList(c.bits)), c.list) << c.bits;
        setPositions(2, c.bits);
        paintProfilePanel(2);
        const Calls calls = recorder.take();
        bool figure = false;
        for (const std::string& call : calls) {
            figure = figure || call == c.figure;
        }
        EXPECT_TRUE(figure) << c.bits;
    }
}

TEST_F(ProfilePanelTest, OnlyFireWithNoTouchPendingClosesThePanel) {
    GameStatics* const s = block();
    struct Case {
        jint keys;
        bool touch;
        bool moving;
        jint row; // selectedRow before
        bool open;
        jint rowAfter;
    };
    // Fire alone closes the panel. Fire with 0x1000 also moves selectedRow down by one, from 2 to
    // 1, but not below 0. A released touch, a sliding arrow, or 0x1000 without fire keeps the
    // panel open.
    const Case cases[] = {
        {256, false, false, 2, false, 2},
        {256 | 0x1000, false, false, 2, false, 1},
        {256 | 0x1000, false, false, 0, false, 0},
        {256, true, false, 2, true, 2},
        {256, false, true, 2, true, 2},
        {0x1000, false, false, 2, true, 2},
    };
    for (const Case& c : cases) {
        keys(c.keys);
        s->touchReleased = c.touch ? 1 : 0;
        s->menuChoiceMoving = c.moving ? 1 : 0;
        s->selectedRow = c.row;
        s->profilePanelOpen = 1;
        s->leftSoftKeyTaken = 0;
        paintProfilePanel(2);
        recorder.take();
        EXPECT_EQ(s->profilePanelOpen != 0, c.open) << c.keys << " " << c.touch << " " << c.moving;
        EXPECT_EQ(s->selectedRow, c.rowAfter) << c.keys << " from " << c.row;
        // leftSoftKeyTaken is set exactly when the panel closes.
        EXPECT_EQ(s->leftSoftKeyTaken != 0, !c.open);
    }
}

class OfferSheetTest : public testing::ManagementBench {
protected:
    static constexpr jint kPlayer = kFirstSquadPlayer + 1;

    void SetUp() override {
        ManagementBench::SetUp();
        // The player's value at offset 33 shows as the 250000 row. The team at offset 17 and the
        // 900 at offset 2 appear in later checks.
        putInt(kPlayer, 33, 250000);
        putShortAt(kPlayer, 17, kUserTeam);
        putShortAt(kPlayer, 2, 900);
        block()->messageRecordPos = 0;
        block()->messageRecordCount = 0;
        block()->offerPageTouched = 0;
    }
    // Offer n of the list: kind, offering club, sum, contract code, yearly sum and years.
    static void setOffer(const jint n, const jint kind, const jint club, const jint sum, const jint code = 1,
                         const jint yearly = 0, const jint years = 0) {
        GameStatics* const s = statics();
        auto& record = *static_cast<runtime::ByteArray*>((*s->messageRecords)[n]);
        record[0] = static_cast<runtime::jbyte>(kind);
        putShort(&record, 1, club);
        for (jint k = 0; k < 4; ++k) {
            record[5 + k] = static_cast<runtime::jbyte>(sum >> (24 - 8 * k));
            record[11 + k] = static_cast<runtime::jbyte>(yearly >> (24 - 8 * k));
        }
        record[10] = static_cast<runtime::jbyte>(code);
        record[17] = static_cast<runtime::jbyte>(years);
        s->messageRecordCount = std::max(s->messageRecordCount, n + 1);
    }
    static std::string money(const jint amount) { return text(info::formatMoney(amount)); }
    static std::string row(const std::string& label, const std::string& value, const jint y,
                           const jint x = 30) {
        return "text '" + label + "' @" + std::to_string(x) + "," + std::to_string(y) + " a1 p0|text '" +
               value + "' @440," + std::to_string(y) + " a4 p0";
    }
    // The calls at y joined by '|'.
    static std::string at(const Calls& calls, const jint y) {
        std::string joined;
        const std::string mark = "," + std::to_string(y);
        for (const std::string& call : calls) {
            const bool last =
                call.size() >= mark.size() && call.compare(call.size() - mark.size(), mark.size(), mark) == 0;
            if (call.find(mark + " ") != std::string::npos || last) {
                joined += (joined.empty() ? "" : "|") + call;
            }
        }
        return joined;
    }
    // The paging line is "page" + constant 223 + "count", centred at 240 on y 650.
    static std::string pageText(const jint page, const jint count) {
        return "text '" + std::to_string(page) + testing::MenuEntryFixture::constantText(223) +
               std::to_string(count) + "' @240,650 a2 p0";
    }
};

TEST_F(OfferSheetTest, OneOfferShowsItsFactsAndNoPaging) {
    setOffer(0, 4, kOtherTeam, 120000, 2);
    paintOfferSheet(kPlayer);
    const Calls calls = recorder.take();
    EXPECT_EQ(at(calls, 96), "text 'Player61' @240,96 a2 p1");
    EXPECT_EQ(at(calls, 130), row(textOf(729), text(resources::getTeamDisplayName(kUserTeam)), 130));
    EXPECT_EQ(at(calls, 156), row(textOf(730), text(resources::getTeamDisplayName(kOtherTeam)), 156));
    EXPECT_EQ(at(calls, 186), "interface 77 @0,186");
    EXPECT_EQ(at(calls, 226),
              row(textOf(548) + testing::MenuEntryFixture::constantText(124), money(250000), 226));
    EXPECT_EQ(at(calls, 252), row(textOf(609), money(120000), 252));
    EXPECT_EQ(at(calls, 278), row(textOf(504), textOf(407), 278));
    // Kind 4 has no contract block, and a single offer has no paging line, so nothing is drawn at
    // those rows.
    EXPECT_EQ(at(calls, 320), "") << "no contract block for kind 4";
    EXPECT_EQ(at(calls, 650), "") << "no paging with one offer";
}

TEST_F(OfferSheetTest, NoClubAndNoSumShowTextSixEightyNineAndAContractCodeIsKeptInRange) {
    // Club 0xFFFF and a sum of -1 each show text 689 instead of a name or an amount. Kind 2 labels
    // the sum row with text 453 instead of 609.
    setOffer(0, 2, 0xFFFF, -1, 1);
    paintOfferSheet(kPlayer);
    Calls calls = recorder.take();
    EXPECT_EQ(at(calls, 156), row(textOf(730), textOf(689), 156));
    EXPECT_EQ(at(calls, 252), row(textOf(453), textOf(689), 252)) << "kinds below 4 read text 453";
    EXPECT_EQ(at(calls, 278), row(textOf(504), textOf(408), 278));
    setOffer(0, 2, kOtherTeam, 5000, 9); // an out-of-range code reads the last contract text
    paintOfferSheet(kPlayer);
    calls = recorder.take();
    EXPECT_EQ(at(calls, 278), row(textOf(504), textOf(408), 278));
}

TEST_F(OfferSheetTest, ContractKindsAddTheYearlySumsAndTheYears) {
    for (const jint kind : {3, 6}) {
        // Kinds 3 and 6 add the block from y 304. The yearly sums are shown times twelve: 1500
        // gives 18000, and the player's 900 gives 10800. The years row joins 3, constant 124 and
        // text 454, with its label at x 40.
        setOffer(0, kind, kOtherTeam, 40000, 0, 1500, 3);
        paintOfferSheet(kPlayer);
        const Calls calls = recorder.take();
        EXPECT_EQ(at(calls, 304), "interface 77 @0,304") << kind;
        EXPECT_EQ(at(calls, 320), "text '" + textOf(732) + "' @30,320 a1 p0");
        EXPECT_EQ(at(calls, 346), row(textOf(733), money(1500 * 12), 346));
        EXPECT_EQ(at(calls, 372), row(textOf(734), money(900 * 12), 372));
        EXPECT_EQ(
            at(calls, 398),
            row(textOf(605), "3" + testing::MenuEntryFixture::constantText(124) + textOf(454), 398, 40));
    }
}

TEST_F(OfferSheetTest, ThreeOffersPageByKeysWithWrapAndByTheArrowsOnceATouchWithout) {
    GameStatics* const s = block();
    for (jint n = 0; n < 3; ++n) {
        setOffer(n, 5, kOtherTeam, 1000 * (n + 1));
    }
    struct Step {
        std::function<void()> input;
        jint pos;
    };
    // Keys wrap around the three offers. A touch on an arrow steps once and needs a frame with no
    // input before it can step again; the forward arrow stops at the last offer.
    const Step steps[] = {
        {[&] { noInput(); }, 0},         {[&] { keys(64); }, 2}, // left on the first wraps to the last
        {[&] { keys(4); }, 0},                       // right on the last wraps to the first
        {[&] { pressAt(270, 650); }, 1},                       // the forward arrow
        {[&] { pressAt(275, 652); }, 1},                       // the same touch held: no second step
        {[&] { noInput(); }, 1},         {[&] { pressAt(270, 650); }, 2},
        {[&] { noInput(); }, 2},         {[&] { pressAt(270, 650); }, 2}, // the arrow does not wrap
        {[&] { noInput(); }, 2},         {[&] { pressAt(170, 650); }, 1}, // the back arrow
    };
    jint k = 0;
    for (const Step& step : steps) {
        step.input();
        paintOfferSheet(kPlayer);
        const Calls calls = recorder.take();
        EXPECT_EQ(s->messageRecordPos, step.pos) << "step " << k;
        // The paging line always shows the current position plus one, out of 3.
        EXPECT_NE(at(calls, 650).find(pageText(step.pos + 1, 3)), std::string::npos) << "step " << k;
        ++k;
    }
}

TEST_F(OfferSheetTest, WithoutACurrentOfferNothingIsPainted) {
    // With no records, and again with messageRecordPos 1 past the single record, no call is made
    // at all.
    paintOfferSheet(kPlayer);
    EXPECT_EQ(recorder.take(), Calls{});
    setOffer(0, 4, kOtherTeam, 100);
    block()->messageRecordPos = 1;
    paintOfferSheet(kPlayer);
    EXPECT_EQ(recorder.take(), Calls{});
}

} // namespace
} // namespace game::management::squad_panels_test
