// The squad table: the search rows' numbering, the left column's choice among the unfit icon, the
// choice mark, the cards and the position label, the team sheets' status column, the warning
// flags of the bench places, the one-row view of a highlighted player and the names' palettes.
#include "game/screens/management/squad/SquadViews.h"

#include <gtest/gtest.h>

#include "game/sprites/SpriteText.h"

#include <string>
#include <vector>

#include "game/core/PositionText.h"
#include "game/core/RecordBytes.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/screens/management/frame/PositionTexts.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management::squad_views_test {
namespace {

using Calls = std::vector<std::string>;
using runtime::ByteArray;

constexpr jint kTeamSheet = 0x800007;

class SquadTablePainterTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->rowOffset = 0;
        s->selectedRow = -1;
        s->squadMarkedRow = -1;
        s->topState = core::kTopStateMenus;
        s->matchRunningFlag = 0;
        s->menuState = 52;
        s->viewedTeam = kOtherTeam;
        s->scheduleType = 1;
        s->contractReturnState = 0;
        s->teamViewMode = 0;
        s->menuEntryTime = s->frameStartTime;
        identityLineups();
        for (jint side = 0; side < 2; ++side) {
            for (jint i = 0; i < 18; ++i) {
                player(side, i)->formationSlot = i - 1;
                player(side, i)->hasPlayed = 0;
                player(side, i)->outOfPlay = 0;
                player(side, i)->bookings = 0;
            }
        }
        // Every squad player has a plan entry, none barred.
        for (jint e = 0; e < 30; ++e) {
            const jint at = 108 + 16 * e;
            const jint id = e < kSquadPlayers ? kFirstSquadPlayer + e : 0xFFFF;
            selectionByte(at) = static_cast<runtime::jbyte>(id >> 8);
            selectionByte(at + 1) = static_cast<runtime::jbyte>(id);
            for (jint c = 12; c <= 14; ++c) {
                selectionByte(at + c) = 0;
            }
        }
        // The bench has come on: no warning unless a case says so.
        for (jint i = 11; i < 18; ++i) {
            player(0, i)->hasPlayed = 1;
        }
    }
    static ByteArray& row(runtime::ObjectArray* const table, const jint side) { return sideRow(table, side); }
    static match::CPlayer* player(const jint side, const jint i) { return sidePlayer(side, i); }
    static runtime::jbyte& matchByte(const jint side, const jint slot, const jint b) {
        return (*statics()->listRowRecords)[(side * 30 + slot) * 22 + b];
    }
    static void setPositionBits(const jint slot, const jint bits) {
        for (jint k = 0; k < 4; ++k) {
            matchByte(0, slot, 8 + k) = static_cast<runtime::jbyte>(bits >> (24 - 8 * k));
        }
    }
    static std::string text(const std::string& value, const jint x, const jint y, const jint anchor,
                            const jint palette) {
        return "text '" + value + "' @" + std::to_string(x) + "," + std::to_string(y) + " a" +
               std::to_string(anchor) + " p" + std::to_string(palette);
    }
    // The recorded calls of the row at text y (and its icon y, 4 above).
    Calls rowCalls(const Calls& calls, const jint y) const {
        Calls found;
        for (const std::string& call : calls) {
            for (const jint at : {y, y - 4, y - 2}) {
                if (call.find("," + std::to_string(at) + " ") != std::string::npos ||
                    (call.size() >= std::to_string(at).size() + 1 &&
                     call.compare(call.size() - std::to_string(at).size() - 1, std::string::npos,
                                  "," + std::to_string(at)) == 0)) {
                    found.push_back(call);
                    break;
                }
            }
        }
        return found;
    }
};

TEST_F(SquadTablePainterTest, SearchRowsCountOneToElevenOverAndOverAndEndAtMinusOne) {
    GameStatics* const s = block();
    for (jint i = 0; i < 30; ++i) {
        (*s->squadList)[i] = i < 24 ? 40 + i : -1;
    }
    s->squadListCount = 24;
    struct Case {
        jint first;
        jint rows;
        std::vector<std::string> numbers; // the left column's texts, row by row
    };
    const Case cases[] = {
        {0, 11, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {9, 4, {"10", "11", "1", "2"}},
        {20, 11, {"10", "11", "1", "2"}}, // row 24 holds -1: the table ends there
    };
    for (const Case& c : cases) {
        s->rowOffset = c.first;
        s->selectedRow = c.first + 1;
        paintSquadTable(-1, c.rows, 1);
        const Calls calls = recorder.take();
        ASSERT_EQ(calls.size(), 2 * c.numbers.size()) << c.first;
        for (size_t j = 0; j < c.numbers.size(); ++j) {
            const jint y = 132 + 34 * static_cast<jint>(j);
            const jint x = c.numbers[j].size() == 2 ? 14 : 20;
            const jint palette = j == 1 ? 1 : 0;
            EXPECT_EQ(calls[2 * j], text(c.numbers[j], x, y, 1, palette)) << c.first << " row " << j;
            // "Player40" and on: cut to six characters, the selected one too before the scroll's delay.
            EXPECT_EQ(calls[2 * j + 1], text("Player", 56, y, 1, palette)) << c.first << " row " << j;
        }
    }
}

TEST_F(SquadTablePainterTest, TheLeftColumnShowsTheUnfitIconTheChoiceMarkTheCardsOrTheLabel) {
    GameStatics* const s = block();
    s->menuState = kTeamSheet;
    player(0, 2)->outOfPlay = 1; // flagged starters: their cards show
    player(0, 3)->outOfPlay = 1;
    player(0, 2)->bookings = 1;
    player(0, 3)->bookings = 2;
    matchByte(0, 4, 4) = 5;                    // unfit: the icon strip's icon 5
    selectionByte(108 + 16 * 5 + 11 + 1) = -1; // barred in competition 1: the choice mark
    setPositionBits(11, 1 << 6);               // a midfielder: 807 + 6
    setPositionBits(12, 0);                    // no position: constant 209
    s->rowOffset = 0;
    paintSquadTable(0, 13, 1);
    const Calls calls = recorder.take();
    struct Case {
        jint row;
        std::string left; // the first call of the row's left column
    };
    const Case cases[] = {
        {0, textCall(419, 48, 132, 2, 0)},
        {1, textCall(positionTextId(0), 48, 166, 2, 0)},
        {2, "arrow module 11 @22,200"},
        {3, "arrow module 10 @22,234"},
        {5, "arrow module 10 @22,302"},
        {11, textCall(813, 48, 506, 2, 0)},
        {12, text(testing::MenuEntryFixture::constantText(209), 48, 540, 2, 0)},
    };
    for (const Case& c : cases) {
        const jint y = 132 + 34 * c.row;
        const Calls found = rowCalls(calls, y);
        bool seen = false;
        for (const std::string& call : found) {
            seen = seen || call == c.left;
        }
        EXPECT_TRUE(seen) << "row " << c.row << ": " << c.left;
    }
    // The unfit row draws neither marker nor label, only the name.
    EXPECT_EQ(rowCalls(calls, 268), (Calls{text("Player", 86, 268, 1, 0)}));
    // Without mode the barred player shows his label.
    paintSquadTable(0, 6, 0);
    const Calls plain = rowCalls(recorder.take(), 302);
    EXPECT_EQ(plain[0], "arrow 6 @20,298");
}

TEST_F(SquadTablePainterTest, TheTeamSheetsStatusColumnMarksSwappedAndFlaggedRows) {
    GameStatics* const s = block();
    row(s->lineupAtKickOff, 0)[1] = 12;   // a bench player starts in row 1 ...
    row(s->squadSlotOfPlayer, 0)[1] = 12; // ... brought on: 44
    row(s->lineupAtKickOff, 0)[2] = 13;   // a bench player in row 2 not in the order: 42
    row(s->lineupAtKickOff, 0)[12] = 1;   // a starter on the bench: 43
    player(0, 5)->outOfPlay = 1;          // a replaced starter: 45
    player(0, 13)->hasPlayed = 0;         // keeps row 2 at 42 only
    struct Case {
        jint state;
        jint row;
        Calls status;
    };
    const Case cases[] = {
        {kTeamSheet, 1, {"arrow 44 @178,164", "arrow 45 @178,164"}}, // slot 12 came on (entry flag)
        {kTeamSheet, 2, {"arrow 42 @178,198"}},
        {kTeamSheet, 5, {"arrow 45 @178,300"}},
        {kTeamSheet, 12, {"arrow 43 @178,538"}},
        {0x80000a, 12, {"arrow 43 @178,538"}},
        {52, 1, {}},
    };
    for (const Case& c : cases) {
        s->menuState = c.state;
        paintSquadTable(0, 13, 0);
        Calls status;
        for (const std::string& call : recorder.take()) {
            if (call.find("@178,") != std::string::npos &&
                call.find("," + std::to_string(130 + 34 * c.row)) != std::string::npos) {
                status.push_back(call);
            }
        }
        EXPECT_EQ(status, c.status) << c.state << " row " << c.row;
    }
}

TEST_F(SquadTablePainterTest, BenchPlacesNotYetOnSetTheWarningAndTheUnfitStarterShowsIt) {
    GameStatics* const s = block();
    struct Case {
        jint kind;
        jint barredByte; // place 14's byte 11 + kind
        jint gate;
        bool pending;
        bool shown;
    };
    const Case cases[] = {
        {1, 0, 1, true, true},    // an available substitute
        {2, -1, 1, false, false}, // barred in the competition at hand
        {0, -1, 1, true, true},   // no column for the competition: warned
        {1, 0, 0, true, false},   // the gate closed: pending but not shown
    };
    matchByte(0, 0, 4) = 6; // the keeper is unfit
    player(0, 14)->hasPlayed = 0;
    for (const Case& c : cases) {
        s->scheduleType = c.kind;
        s->squadWarningGate = c.gate;
        for (jint k = 1; k <= 3; ++k) {
            selectionByte(108 + 16 * 14 + 11 + k) = static_cast<runtime::jbyte>(c.barredByte);
        }
        paintSquadTable(0, 11, 0);
        recorder.take();
        EXPECT_EQ(s->squadWarningPending != 0, c.pending) << c.kind << "," << c.barredByte;
        EXPECT_EQ(s->squadWarningShown != 0, c.shown) << c.kind << "," << c.gate;
    }
    // During a match a weak substitute warns although barred.
    s->scheduleType = 2;
    s->matchRunningFlag = 1;
    matchByte(0, 14, 4) = 3;
    paintSquadTable(1, 0, 0);
    EXPECT_EQ(s->squadWarningPending, 0) << "only the user's side is checked";
    paintSquadTable(0, 0, 0);
    EXPECT_EQ(s->squadWarningPending, 1);
}

TEST_F(SquadTablePainterTest, NamesAreCutScrolledOrMarkedAndUpOrDownRestartsTheScroll) {
    GameStatics* const s = block();
    s->menuState = 0x100014;
    playerByte(kFirstSquadPlayer + 1, 31) = 4; // marked
    s->selectedRow = 2;
    s->frameStartTime = 1000;
    s->menuEntryTime = 990;
    s->tickerPosition[1] = 200;
    paintSquadTable(0, 3, 0);
    const Calls calls = recorder.take();
    EXPECT_EQ(rowCalls(calls, 132).back(), text("Player", 86, 132, 1, 0));
    EXPECT_EQ(rowCalls(calls, 166).back(), text("Player", 86, 166, 1, 3));
    EXPECT_EQ(s->tickerPosition[1], 200)
        << "the selected name its box holds stands still, leaving ticker 2 as it was";
    keys(1);
    paintSquadTable(0, 3, 0);
    recorder.take();
    EXPECT_EQ(s->menuEntryTime, 1000);
    EXPECT_EQ(s->tickerPosition[1], sprites::kTickerUnplaced) << "the new name starts where it stands";
}

// In the formation editor's state too, the row stands where every squad list's first row does
// (inside the board's panel).
TEST_F(SquadTablePainterTest, AHighlightedPlayerViewShowsHisRowAloneInTheEditorsState) {
    GameStatics* const s = block();
    s->menuState = 518;
    s->contractReturnState = 5;
    s->teamViewMode = 1;
    s->teamViewPlayerRow = 7;
    s->summaryPageShown = 0;
    paintSquadTable(1, 11, 0);
    EXPECT_EQ(s->rowOffset, 7);
    EXPECT_EQ(s->selectedRow, 7);
    EXPECT_EQ(s->summaryPageShown, 1);
    // The other club has no players in the bench world: the row stays empty.
    EXPECT_EQ(recorder.take(), Calls{});
    s->viewedTeam = kUserTeam;
    paintSquadTable(1, 11, 0);
    const Calls calls = recorder.take();
    EXPECT_EQ(calls, (Calls{"arrow 6 @20,128", textCall(positionTextId(6), 48, 132, 2, 1),
                            text("Player", 86, 132, 1, 1)}));
}

class ComparisonCardTest : public SquadTablePainterTest {
protected:
    void SetUp() override {
        SquadTablePainterTest::SetUp();
        block()->selectedRow = 1;
        setRating(kFirstSquadPlayer + 1, 50);
        setRating(kFirstSquadPlayer + 2, 50);
    }
    // Skills 4 and 5 at rating, skill 9 below them: the mean of the two largest is rating.
    static void setRating(const jint player, const jint rating) {
        playerByte(player, 4) = static_cast<runtime::jbyte>(rating);
        playerByte(player, 5) = static_cast<runtime::jbyte>(rating);
        playerByte(player, 9) = 0;
    }
    // The recorded texts at y, and those at x on any line.
    static Calls textsAt(const Calls& calls, const jint y) {
        Calls found;
        for (const std::string& call : calls) {
            if (call.rfind("text ", 0) == 0 &&
                call.find("," + std::to_string(y) + " ") != std::string::npos) {
                found.push_back(call);
            }
        }
        return found;
    }
    static std::string percent(const std::string& digits) {
        return testing::MenuEntryFixture::constantText(digits.size() == 1 ? 13 : 1) + digits +
               testing::MenuEntryFixture::constantText(208);
    }
};

TEST_F(ComparisonCardTest, RatingsTakeTheirPalettesAtTheThresholds) {
    GameStatics* const s = block();
    s->squadMarkedRow = 2;
    const jint ratings[][2] = {{69, 0}, {70, 1}, {89, 1}, {90, 3}};
    for (const auto& r : ratings) {
        setRating(kFirstSquadPlayer + 1, r[0]);
        setRating(kFirstSquadPlayer + 2, r[0]);
        paintDetailScreen(0);
        const std::string value = std::to_string(r[0]);
        EXPECT_EQ(textsAt(recorder.take(), 304),
                  (Calls{text(value, 410, 304, 4, r[1]), text(value, 460, 304, 4, r[1]),
                         textCall(928, 216, 304, 1, 0)}))
            << r[0];
    }
}

TEST_F(ComparisonCardTest, ConditionsComeFromTheRecordOrTheMatchPlayerAndArePadded) {
    GameStatics* const s = block();
    s->squadMarkedRow = 2;
    matchByte(0, 1, 19) = 95; // 4 left: padded
    matchByte(0, 2, 19) = -3; // clamped to 0: 99
    player(0, 1)->fatigue = 30;
    player(0, 2)->fatigue = 120; // clamped to 99: 0
    struct Case {
        jint state;
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {52, "4", "99"},
        {kTeamSheet, "69", "0"},
        {0x80000a, "4", "0"}, // only the second player's value comes from the match
    };
    for (const Case& c : cases) {
        s->menuState = c.state;
        paintDetailScreen(0);
        EXPECT_EQ(textsAt(recorder.take(), 274),
                  (Calls{text(percent(c.first), 410, 274, 4, 0), text(percent(c.second), 460, 274, 4, 0),
                         textCall(398, 216, 274, 1, 0)}))
            << c.state;
    }
    // A search result's condition is 99 less his record's byte 15.
    (*s->squadList)[0] = 7;
    s->squadListCount = 1;
    s->selectedRow = 0;
    s->squadMarkedRow = -1;
    playerByte(7, 15) = 90;
    paintDetailScreen(-1);
    EXPECT_EQ(textsAt(recorder.take(), 274)[0], text(percent("90"), 410, 274, 4, 0));
}

TEST_F(ComparisonCardTest, PositionsStayOnTheValueLineOnlyWhileBothAreShort) {
    GameStatics* const s = block();
    jint shortMask = -1;
    jint longMask = -1;
    // Single positions, then several lines at once.
    for (const jint mask : {1, 2, 1 << 6, 1 << 13, 0x0082, 0x3FFF}) {
        const jint length = core::buildPositionText(mask)->length();
        if (length <= 4 && length > 0 && shortMask < 0) {
            shortMask = mask;
        }
        if (length >= 5 && longMask < 0) {
            longMask = mask;
        }
    }
    ASSERT_GE(shortMask, 0);
    ASSERT_GE(longMask, 0);
    const std::string shortText = testing::MenuEntryFixture::text(core::buildPositionText(shortMask));
    const std::string longText = testing::MenuEntryFixture::text(core::buildPositionText(longMask));
    s->squadMarkedRow = 2;
    setPositionBits(1, shortMask);
    setPositionBits(2, shortMask);
    paintDetailScreen(0);
    Calls calls = recorder.take();
    EXPECT_EQ(textsAt(calls, 334), (Calls{textCall(397, 216, 334, 1, 0), text(shortText, 410, 334, 4, 0),
                                          text(shortText, 460, 334, 4, 0)}));
    setPositionBits(2, longMask);
    paintDetailScreen(0);
    calls = recorder.take();
    EXPECT_EQ(textsAt(calls, 334), (Calls{textCall(397, 216, 334, 1, 0)}));
    EXPECT_EQ(textsAt(calls, 364), (Calls{text(shortText, 216, 364, 1, 0)}));
    EXPECT_EQ(textsAt(calls, 394), (Calls{text(longText, 216, 394, 1, 0)}));
}

TEST_F(ComparisonCardTest, WithoutAMarkedRowOnlyTheFirstColumnShowsAndTheCardShifts) {
    GameStatics* const s = block();
    s->squadMarkedRow = -1;
    struct Case {
        jint state;
        jint blocked;
        jint x0;
    };
    const Case cases[] = {{52, 0, 0}, {0x10000a, 0, 6}, {0x10000a, 1, 0}};
    for (const Case& c : cases) {
        s->menuState = c.state;
        s->cardShiftBlocked = static_cast<runtime::jbyte>(c.blocked);
        paintDetailScreen(0);
        const Calls calls = recorder.take();
        ASSERT_EQ(calls.size(), 7U) << c.state;
        EXPECT_EQ(textsAt(calls, 304),
                  (Calls{text("50", c.x0 + 410, 304, 4, 0), textCall(928, c.x0 + 216, 304, 1, 0)}));
        for (const std::string& call : calls) {
            EXPECT_EQ(call.find("@" + std::to_string(c.x0 + 460)), std::string::npos) << call;
        }
    }
    // No player on the selected row: nothing.
    s->selectedRow = 25;
    paintDetailScreen(0);
    EXPECT_EQ(recorder.take(), Calls{});
}

} // namespace
} // namespace game::management::squad_views_test
