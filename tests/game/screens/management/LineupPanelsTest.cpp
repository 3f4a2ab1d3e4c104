// The line-up panels: the panel's rows from rowOffset with the formation groups marked and the
// substitutes' line labels, names cut or scrolling on the selected row, the order of a running
// match; the ratings' pages of fourteen rows, their labels, cut names, mark palettes and cards,
// all of one row following the row's squad entry, and a row whose player is not in the squad
// order left empty.
#include "game/screens/management/squad/LineupPanels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/RecordBytes.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management::lineup_panels_test {
namespace {

using Calls = std::vector<std::string>;
using runtime::ByteArray;

constexpr jint kOpponent = 4;

class LineupPanelsTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->opponentTeam = kOpponent;
        s->competitionSize = 0;
        s->rowOffset = 0;
        s->selectedRow = -1;
        s->topState = core::kTopStateMenus;
        s->matchRunningFlag = 0;
        s->userAtHome = 1;
        s->lineupPage = 0;
        for (jint slot = 0; slot < 18; ++slot) {
            setSquadSlot(kOpponent, slot, 1 + slot); // "Player1" .. : short enough to show whole
        }
        identityLineups();
        for (jint side = 0; side < 2; ++side) {
            for (jint i = 0; i < 7; ++i) {
                row(s->benchSlots, side)[i] = -1;
            }
            for (jint i = 0; i < 18; ++i) {
                player(side, i)->formationSlot = i - 1; // the keeper -1, then slots 0..16
                player(side, i)->matchRating = 6;
                player(side, i)->bookings = 0;
            }
        }
    }
    static ByteArray& row(runtime::ObjectArray* const table, const jint side) { return sideRow(table, side); }
    static match::CPlayer* player(const jint side, const jint i) { return sidePlayer(side, i); }
    static void setName(const jint side, const jint slot, const char* const name) {
        auto* const names = static_cast<runtime::ObjectArray*>((*statics()->matchPlayerNames)[side]);
        (*names)[slot] = runtime::newStringFromCString(name);
    }
    static void setLineBits(const jint side, const jint slot, const jint bits) {
        ByteArray& records = *statics()->listRowRecords;
        const jint at = (side * core::kMatchRecordsPerTeam + slot) * core::kMatchRecordBytes + 8;
        for (jint k = 0; k < 4; ++k) {
            records[at + k] = static_cast<runtime::jbyte>(bits >> (24 - 8 * k));
        }
    }
    static std::string text(const std::string& value, const jint x, const jint y, const jint anchor,
                            const jint palette) {
        return "text '" + value + "' @" + std::to_string(x) + "," + std::to_string(y) + " a" +
               std::to_string(anchor) + " p" + std::to_string(palette);
    }
    // The recorded calls at y.
    Calls callsAt(const Calls& calls, const jint y) const {
        Calls found;
        const std::string mark = "," + std::to_string(y);
        for (const std::string& call : calls) {
            const bool endsWithMark =
                call.size() >= mark.size() && call.compare(call.size() - mark.size(), mark.size(), mark) == 0;
            if (call.find(mark + " ") != std::string::npos || endsWithMark) {
                found.push_back(call);
            }
        }
        return found;
    }
};

TEST_F(LineupPanelsTest, ThePanelMarksTheFormationsRowsAndCutsLongNames) {
    paintLineupPanel();
    const Calls calls = recorder.take();
    // Row 0: the goalkeeper's marker and text 419 on both sides; the user's names are cut.
    EXPECT_EQ(callsAt(calls, 181), (Calls{textCall(419, 50, 181, 2, 0), text("Player", 92, 181, 1, 0),
                                          textCall(419, 282, 181, 2, 0), text("Player1", 324, 181, 1, 0)}));
    EXPECT_EQ(callsAt(calls, 179), (Calls{"arrow 6 @22,179", "arrow 6 @254,179"}));
    // Row 4: a defender (formation slot 3 reads 808); row 10 the last of the groups (slot 9: 812).
    EXPECT_EQ(callsAt(calls, 301)[0], textCall(808, 50, 301, 2, 0));
    EXPECT_EQ(callsAt(calls, 481)[0], textCall(812, 50, 481, 2, 0));
    EXPECT_EQ(callsAt(calls, 479), (Calls{"arrow 6 @22,479", "arrow 6 @254,479"}));
}

TEST_F(LineupPanelsTest, SubstitutesShowTheirLowestLineBitAndTheSelectedRowItsPalette) {
    GameStatics* const s = block();
    s->rowOffset = 11;
    s->selectedRow = 12;
    s->menuEntryTime = s->frameStartTime; // the selected name does not scroll yet
    const jint bits[] = {0, 1, 6, 4, 8};  // 419, 420, 421, 422 and 419 without a line bit
    const jint texts[] = {419, 420, 421, 422, 419};
    for (jint k = 0; k < 5; ++k) {
        setLineBits(0, 11 + k, bits[k]);
    }
    paintLineupPanel();
    const Calls calls = recorder.take();
    for (jint k = 0; k < 5; ++k) {
        const jint y = 181 + 30 * k;
        EXPECT_EQ(callsAt(calls, y)[0], textCall(texts[k], 50, y, 2, 11 + k == 12 ? 1 : 0)) << k;
        EXPECT_EQ(callsAt(calls, y)[1], text("Player", 92, y, 1, 0)) << "cut before the delay";
    }
    EXPECT_EQ(callsAt(calls, 179 + 30), Calls{}) << "no marker on a substitute's row";
    EXPECT_EQ(callsAt(calls, 181 + 30 * 9), Calls{}) << "squad slot 20 is empty on both sides";
}

TEST_F(LineupPanelsTest, TheSelectedRowsLongNameScrollsOnceTheDelayHasPassed) {
    GameStatics* const s = block();
    s->selectedRow = 2;
    s->menuEntryTime = s->frameStartTime - 6;
    s->tickerPosition[0] = 200;
    paintLineupPanel();
    EXPECT_EQ(
        callsAt(recorder.take(), 241),
        (Calls{textCall(808, 50, 241, 2, 0), textCall(808, 282, 241, 2, 0), text("Player3", 324, 241, 1, 0)}))
        << "the user's name is drawn by the ticker, the opponent's short one whole";
    EXPECT_EQ(s->tickerPosition[0], 200)
        << "a name the ticker's box holds stands still: the ticker keeps its place";
}

TEST_F(LineupPanelsTest, ARunningMatchShowsItsOwnLineUp) {
    GameStatics* const s = block();
    row(s->lineup, 0)[0] = 5; // player 65 in goal once the match runs
    paintLineupPanel();
    EXPECT_EQ(callsAt(recorder.take(), 181)[1], text("Player", 92, 181, 1, 0));
    s->topState = core::kTopStateMatch;
    setSquadSlot(kUserTeam, 5, 7);
    paintLineupPanel();
    EXPECT_EQ(callsAt(recorder.take(), 181)[1], text("Player7", 92, 181, 1, 0));
    s->topState = core::kTopStateMenus;
    s->matchRunningFlag = 1;
    paintLineupPanel();
    EXPECT_EQ(callsAt(recorder.take(), 181)[1], text("Player7", 92, 181, 1, 0));
    // An empty squad slot leaves the row empty.
    setSquadSlot(kUserTeam, 5, 0xFFFF);
    paintLineupPanel();
    EXPECT_EQ(callsAt(recorder.take(), 181),
              (Calls{textCall(419, 282, 181, 2, 0), text("Player1", 324, 181, 1, 0)}));
}

TEST_F(LineupPanelsTest, TheRatingsPageFourteenRowsWithTheirMarksAndCards) {
    GameStatics* const s = block();
    const jint bench[] = {11, 12, 13, 14};
    for (jint i = 0; i < 4; ++i) {
        row(s->benchSlots, 0)[i] = static_cast<runtime::jbyte>(bench[i]);
    }
    row(s->benchSlots, 1)[0] = 11;
    EXPECT_EQ(lineupRatingRows(0), 15);
    EXPECT_EQ(lineupRatingRows(1), 12);
    for (jint e = 0; e < 18; ++e) {
        setName(0, e, e == 1 ? "Abcdefghi" : e == 4 ? "Abcdefgh" : "Short");
        setName(1, e, "Other");
    }
    const jint marks[] = {6, 7, 9, 11, 8};
    const jint palettes[] = {0, 1, 3, 0, 1};
    for (jint e = 0; e < 5; ++e) {
        player(0, e)->matchRating = marks[e];
    }
    player(0, 2)->bookings = 1;
    player(0, 3)->bookings = 2;
    // Row 5's slot is squad entry 6 and row 6's entry 5: the whole row follows the entry.
    row(s->squadSlotOfPlayer, 0)[5] = 6;
    row(s->squadSlotOfPlayer, 0)[6] = 5;
    player(0, 6)->matchRating = 9;
    player(0, 6)->bookings = 2;
    // The opponent's row 3 holds a slot that is not among the first 18 of its order.
    row(s->lineupAtKickOff, 1)[3] = 25;

    paintLineupRatings();
    const Calls calls = recorder.take();
    EXPECT_EQ(s->lineupMorePages, 1);
    const std::string cut = "Abcdefg" + testing_support::textOf(runtime::getConstantString(94));
    EXPECT_EQ(callsAt(calls, 214), (Calls{textCall(809, 24, 214, 1, 0), text(cut, 90, 214, 1, 0),
                                          text("7", 222, 214, 4, 1), textCall(809, 244, 214, 1, 0),
                                          text("Other", 310, 214, 1, 0), text("6", 442, 214, 4, 0)}));
    for (jint i = 0; i < 5; ++i) {
        const Calls at = callsAt(calls, 190 + 24 * i);
        EXPECT_EQ(at[2], text(std::to_string(marks[i]), 222, 190 + 24 * i, 4, palettes[i])) << i;
    }
    EXPECT_EQ(callsAt(calls, 238)[3], "arrow module 11 @224,238") << "a booking";
    EXPECT_EQ(callsAt(calls, 262)[3], "arrow module 10 @224,262") << "sent off";
    EXPECT_EQ(callsAt(calls, 286)[1], text("Abcdefgh", 90, 286, 1, 0)) << "eight characters stay whole";
    const Calls fifth = callsAt(calls, 310);
    EXPECT_EQ(fifth[0], textCall(811, 24, 310, 1, 0)) << "entry 6's position (formation slot 5)";
    EXPECT_EQ(fifth[2], text("9", 222, 310, 4, 3));
    EXPECT_EQ(fifth[3], "arrow module 10 @224,310");
    EXPECT_EQ(callsAt(calls, 262).size(), 4u) << "the opponent's row 3 is empty";
    EXPECT_EQ(callsAt(calls, 190 + 24 * 11)[0], textCall(418, 24, 454, 1, 0)) << "the bench's label";
    EXPECT_EQ(callsAt(calls, 190 + 24 * 13).size(), 3u) << "row 13, the user's only";
    EXPECT_EQ(callsAt(calls, 190 + 24 * 14), Calls{}) << "fourteen rows a page";

    s->lineupPage = 1;
    paintLineupRatings();
    EXPECT_EQ(recorder.take(),
              (Calls{textCall(418, 24, 190, 1, 0), text("Short", 90, 190, 1, 0), text("6", 222, 190, 4, 0)}))
        << "the fifteenth row alone";
    row(s->benchSlots, 0)[3] = -1;
    paintLineupRatings();
    EXPECT_EQ(s->lineupMorePages, 0);
}

// A substitute carried onto the pitch: the player objects of places 9 and 17 have changed places with
// their line-up entries. The eleven rows are those who kicked off, the starter taken off with his
// own mark and booking, and the substitute follows on a bench row with his mark; each name shows
// once.
TEST_F(LineupPanelsTest, TheRatingsPageListsTheKickOffElevenAndThenTheSubstitutesWhoCameOn) {
    GameStatics* const s = block();
    setName(1, 9, "Starter");
    setName(1, 17, "Comer");
    row(s->lineup, 1)[9] = 17;
    row(s->lineup, 1)[17] = 9;
    runtime::ObjectArray* const players = match::matchTeam(1)->players;
    match::CPlayer* const starter = player(1, 9);
    match::CPlayer* const comer = player(1, 17);
    (*players)[9] = comer;
    (*players)[17] = starter;
    comer->formationSlot = starter->formationSlot; // the place's, which the starter also keeps
    starter->matchRating = 5;
    starter->bookings = 1;
    comer->matchRating = 8;
    row(s->benchSlots, 1)[0] = 17;
    EXPECT_EQ(lineupRatingRows(1), 12);

    paintLineupRatings();
    const Calls calls = recorder.take();
    const jint rowNine = 190 + 24 * 9;
    const jint benchRow = 190 + 24 * 11;
    const Calls nine = callsAt(calls, rowNine);
    ASSERT_EQ(nine.size(), 6u) << "the user's row (no name set) and the opponent's with a card";
    EXPECT_EQ(Calls(nine.begin() + 2, nine.end()),
              (Calls{textCall(813, 244, rowNine, 1, 0), text("Starter", 310, rowNine, 1, 0),
                     text("5", 442, rowNine, 4, 0), "arrow module 11 @444," + std::to_string(rowNine)}));
    EXPECT_EQ(callsAt(calls, benchRow),
              (Calls{textCall(418, 244, benchRow, 1, 0), text("Comer", 310, benchRow, 1, 0),
                     text("8", 442, benchRow, 4, 1)}));
    for (const char* const name : {"Starter", "Comer"}) {
        EXPECT_EQ(
            std::count_if(calls.begin(), calls.end(),
                          [name](const std::string& call) { return call.find(name) != std::string::npos; }),
            1)
            << name;
    }
}

} // namespace
} // namespace game::management::lineup_panels_test
