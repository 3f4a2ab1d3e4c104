// The player actions menu and its result screen on the menu bench: the result screen's exits
// (release, the season list's removal with a stale index, the pending return, the squad table or
// the team menu) and its two lines by result, done flag and counter; the action list's lock,
// notices and question texts, row 1 switched on and off, the release refused for a squad of 16,
// the substitute scoring of a release, the back key's reset of the team hub's squad screen, and
// the second list's monthly counter held at its ceiling; the profile page's rows in the pre-match
// line-up, the last-goalkeeper notice, the locked page, tab 1's actions and its limit notice.
#include "game/screens/menus/squad/PlayerActionsMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/TextPackage.h"
#include "game/screens/info/InformationScreenRoutines.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "game/screens/menus/squad/PlayerActionResult.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/TextFixture.h"

namespace game::menus {
namespace {

using testing::MenuBench;

// Menu state values used throughout. 0x20000 is 131072, the number in updateMenu131072's name, and
// kPlayerResultState 0x20003 is 131075, the literal the first test writes directly, so these
// constants and those literals name the same states.
constexpr jint kPlayerActionsState = 0x20000;
constexpr jint kSecondListState = 0x20001;
constexpr jint kPlayerResultState = 0x20003;
// The player SetUp makes the chosen player. Tests read and write this player's record bytes
// through playerByte and compare the name "Player61" in the result lines.
constexpr jint kActionsPlayer = 61;

class PlayerActionsMenuTest : public MenuBench {
protected:
    // Every test starts with player 61 chosen, row 1 selected, a 30-entry kick-off line-up for
    // team 0, and a match squad of 20. The release-refusal test lowers the squad to 16 to reach
    // its limit.
    void SetUp() override {
        MenuBench::SetUp();
        block()->chosenPlayer = kActionsPlayer;
        // Thirty bytes, each holding its own index (row[5] is 5), stored as team 0's kick-off
        // line-up.
        auto* rows = runtime::newByteArray(30);
        for (jint i = 0; i < 30; ++i) {
            (*rows)[i] = static_cast<runtime::jbyte>(i);
        }
        (*block()->lineupAtKickOff)[0] = rows;
        block()->selectedRow = 1; // squad slot 1 holds player 61
        (*block()->matchSquadCount)[0] = 20;
    }
    // Each test that checks boxes first calls neighbours.log.take() and then runs the frame whose
    // boxes it compares.
    std::vector<std::string> boxes() { return paintedBoxes(); }
    // Turns the game text for an id into a std::string, the form in which boxes and drawn lines
    // are compared.
    static std::string textOfId(const jint id) { return text(core::getText(id)); }

    // The fixture owns the menu flow handlers. They are declared before handlersScope, so they are
    // constructed before that scope installs them and are destroyed only after it ends.
    MenuFlowServices handlers;
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
};

// Drives showPlayerActionResult from four starting points and checks where each one leaves. It
// then checks that the screen stays put when no key is given.
TEST_F(PlayerActionsMenuTest, ResultScreenLeavesByWhereItStands) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint state, action, previous, pending;
        jint expected;
    };
    // These cases trace the exits. Action 4 from state 74 goes to 1037 even when nothing is
    // pending. A pending 1033 beats previous 1048584. With nothing pending, previous 1048584 leads
    // to 1048586. Any other previous value leads to 513.
    const Case cases[] = {
        {"a release always leads to 1037", 74, 4, 0, 0, 1037},
        {"a pending return wins", 131075, 0, 1048584, 1033, 1033},
        {"from the squad's offer screen", 131075, 0, 1048584, 0, 1048586},
        {"otherwise the team menu", 131075, 1, 134, 0, 513},
    };
    // squadOverlayActive is set to 1 again in every pass, so each case's expectation at the end of
    // the pass measures only that call.
    for (const Case& c : cases) {
        s->menuState = c.state;
        s->lastPlayerAction = c.action;
        s->previousMenuState = c.previous;
        s->pendingMenuState = c.pending;
        s->squadOverlayActive = 1;
        keys(4096);
        showPlayerActionResult();
        EXPECT_EQ(s->menuState, c.expected) << c.name;
        // The pending state is cleared in every case, including the cases that never used it.
        EXPECT_EQ(s->pendingMenuState, 0) << c.name;
        // The overlay flag drops to 0 only when a pending return is taken for an action other than
        // 4. In this table only the pending-1033 case expects 0.
        EXPECT_EQ(s->squadOverlayActive, c.pending != 0 && c.action != 4 ? 0 : 1) << c.name;
    }
    // Without the right soft key nothing changes.
    s->menuState = 131075;
    // With no input, state 131075 (kPlayerResultState) must remain.
    noInput();
    showPlayerActionResult();
    EXPECT_EQ(s->menuState, 131075);
}

// Whatever labels the earlier screens left behind, a frame of the result screen must leave both
// soft-key labels null.
TEST_F(PlayerActionsMenuTest, TheResultScreenShowsTheFramesSoftKeysWhateverCameBefore) {
    GameStatics* const s = block();
    s->menuState = kPlayerResultState;
    s->lastPlayerAction = 0;
    // The release question's box emptied the labels the squad screen had set.
    s->softKeyLeftLabel = runtime::getConstantString(1);
    s->softKeyRightLabel = runtime::getConstantString(1);
    noInput();
    // The frame is run through updateMenu131072 while the state is kPlayerResultState, not by
    // calling showPlayerActionResult directly.
    updateMenu131072();
    EXPECT_EQ(s->softKeyLeftLabel, nullptr);
    EXPECT_EQ(s->softKeyRightLabel, nullptr) << "the right soft key that leaves gets the frame's label";
}

// The season list's removal after a release result. The player at squadListChosenIndex is removed
// only when that index lies inside [0, count). The next state is 133 once the list is empty and 72
// otherwise.
TEST_F(PlayerActionsMenuTest, SeasonListRemovesOnlyAPlayerInsideTheList) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        std::vector<jint> list;
        jint index, selection;
        std::vector<jint> left;
        jint state, selectionAfter;
    };
    // Worked case: the list {70,71,72} with index 1 loses 71 and leaves {70,72}, and the state
    // goes to 72. Index 2 on a two-entry list and index -1 both leave the list untouched. An empty
    // list stays empty and moves to 133.
    const Case cases[] = {
        {"the last player: list empty, messages", {70}, 0, 0, {}, 133, 0},
        {"more players: the list, one row up", {70, 71, 72}, 1, 2, {70, 72}, 72, 1},
        {"index past the end: nothing removed", {70, 71}, 2, 0, {70, 71}, 72, 0},
        {"index -1: nothing removed", {70, 71}, -1, 0, {70, 71}, 72, 0},
        {"empty list: count stays 0", {}, 0, 0, {}, 133, 0},
    };
    for (const Case& c : cases) {
        // Only the first size entries are written. Later slots may still hold an earlier case's
        // values, and the count set next marks how many entries are meaningful.
        for (jint i = 0; i < static_cast<jint>(c.list.size()); ++i) {
            (*s->squadList)[i] = c.list[i];
        }
        s->squadListCount = static_cast<jint>(c.list.size());
        s->squadListChosenIndex = c.index;
        s->lastPlayerAction = 0;
        s->menuState = 74;
        // squadViewMode is set to 1 so that its reset to 0 is visible in every case.
        s->squadViewMode = 1;
        keys(4096);
        showPlayerActionResult();
        // The entry of the new state restores its selection; the screen lowers the one it finds.
        EXPECT_EQ(squadList(), c.left) << c.name;
        EXPECT_EQ(s->menuState, c.state) << c.name;
        EXPECT_EQ(s->squadViewMode, 0) << c.name;
        // The count never goes negative, even when the list starts empty.
        EXPECT_GE(s->squadListCount, 0) << c.name;
    }
}

// Byte 31 of the player's record set to 8 locks the action list. The downward key then cannot move
// the highlight off row 0, and confirming row 0 opens the second list.
TEST_F(PlayerActionsMenuTest, LockedRecordKeepsTheHighlightOnRowZero) {
    GameStatics* const s = block();
    playerByte(kActionsPlayer, 31) = 8;
    // Enters the actions menu with 134 as the origin argument, the same pattern the other list
    // tests use.
    enter(134, kPlayerActionsState);
    s->menuSelection = 0;
    keys(16);
    frame();
    EXPECT_EQ(s->menuSelection, 0);
    // The only row left chooses the second list.
    keys(8448);
    frame();
    EXPECT_EQ(s->menuState, kSecondListState);
}

// Confirming row 1 opens a question. Answering it sets byte 31 to 0x91 on the first pass and
// clears it to 0 on the second.
TEST_F(PlayerActionsMenuTest, RowOneSwitchesOnThenOff) {
    GameStatics* const s = block();
    enter(134, kPlayerActionsState);
    // The second pass starts from the 0x91 left by the first, so the order of the expected values
    // matters.
    for (const jint expected : {0x91, 0x00}) {
        s->menuSelection = 1;
        keys(8448);
        frame();
        ASSERT_EQ(s->popupActive, 1);
        // The answer starts at 0, and after the confirming frame it reads 1, with the popup
        // closed.
        s->menuChoice = 0;
        keys(8448);
        frame();
        EXPECT_EQ(s->popupActive, 0);
        EXPECT_EQ(s->menuChoice, 1);
        // Byte 31 is a signed jbyte, and 0x91 is stored as -111. Masking with 0xFF lets it compare
        // equal to 0x91.
        EXPECT_EQ(playerByte(kActionsPlayer, 31) & 0xFF, expected);
    }
}

// With only 16 in the match squad, the release question (row 3) opens. The next frame paints text
// 713 as its only box, and confirming closes the box without leaving the actions menu.
TEST_F(PlayerActionsMenuTest, ReleaseOfOneOfSixteenIsRefused) {
    GameStatics* const s = block();
    (*s->matchSquadCount)[0] = 16;
    enter(134, kPlayerActionsState);
    s->menuSelection = 3;
    keys(8448);
    frame();
    ASSERT_EQ(s->popupActive, 1);
    // Empties the call log so the boxes compared below come only from the next frame.
    neighbours.log.take();
    noInput();
    frame();
    EXPECT_EQ(boxes(), std::vector<std::string>{textOfId(713)});
    keys(8448);
    frame();
    EXPECT_EQ(s->popupActive, 0);
    EXPECT_EQ(s->menuState, kPlayerActionsState);
    // The refused release leaves the team records in place.
    EXPECT_NE(s->teamRecords, nullptr);
}

// Row 2 of the second list raises the monthly counter at selectionTable[772] by one, up to 127. It
// changes byte 15 of the record to 99 only while the counter was below 8. Worked: 7 becomes 8 and
// byte 15 goes 40→99; 8 becomes 9 and byte 15 stays 40; 127 stays 127.
TEST_F(PlayerActionsMenuTest, SecondListCountsEveryUseAndStopsAtItsCeiling) {
    GameStatics* const s = block();
    struct Case {
        jint counterBefore, counterAfter;
        bool changes;
    };
    const Case cases[] = {{0, 1, true}, {7, 8, true}, {8, 9, false}, {126, 127, false}, {127, 127, false}};
    for (const Case& c : cases) {
        // Byte 15 is reset to 40 in every case, so 99 can only come from this pass.
        playerByte(kActionsPlayer, 15) = 40;
        (*s->selectionTable)[772] = static_cast<runtime::jbyte>(c.counterBefore);
        enter(kPlayerActionsState, kSecondListState);
        s->menuSelection = 2;
        s->actionDone = 0;
        keys(8448);
        frame();
        EXPECT_EQ((*s->selectionTable)[772], c.counterAfter) << c.counterBefore;
        // The done flag, the action number and the move to the result screen come out the same
        // whether or not the counter allowed the change.
        EXPECT_EQ(s->actionDone, 1) << c.counterBefore;
        EXPECT_EQ(s->lastPlayerAction, 2) << c.counterBefore;
        EXPECT_EQ(s->menuState, kPlayerResultState) << c.counterBefore;
        EXPECT_EQ(playerByte(kActionsPlayer, 15), c.changes ? 99 : 40) << c.counterBefore;
    }
}

// The level sits in the high nibble of byte 14, and the low nibble 3 must survive. Only levels 1
// to 4 drop by one. Worked: 0x43 becomes 0x33, while 0x03, 0x53 and 0xF3 stay as they are.
TEST_F(PlayerActionsMenuTest, SetPlayerLevelLowersOnlyLevelsOneToFour) {
    for (const jint level : {0, 1, 4, 5, 15}) {
        // For level 15 this gives 0xF3 (243), which becomes -13 as a jbyte. The comparison below
        // therefore masks both sides with 0xFF.
        playerByte(kActionsPlayer, 14) = static_cast<runtime::jbyte>(level << 4 | 3);
        // The second argument addresses the same byte as playerByte(61, 14), as 61 * 37 + 14 =
        // 2271.
        setPlayerLevel(level, kActionsPlayer * 37 + 14);
        const jint expected = level >= 1 && level <= 4 ? level - 1 : level;
        EXPECT_EQ(playerByte(kActionsPlayer, 14) & 0xFF, (expected << 4 | 3) & 0xFF) << level;
    }
}

// bestSubstituteRow(0) scores the bench rows for the released row 0 and returns the
// highest-scoring one. It returns row 11 when no row scores. On a tie it keeps the earlier row,
// and status 5, a keeper mask or a bar from the next competition shut a row out.
TEST_F(PlayerActionsMenuTest, ReleaseScoringPicksTheBestAvailableSubstitute) {
    GameStatics* const s = block();
    // The released starter stands in row 0 on a midfield slot (group 6, mask 0x40).
    auto* const team = static_cast<match::CTeam*>((*s->matchTeams)[0]);
    static_cast<match::CPlayer*>((*team->players)[0])->formationSlot = 7;
    struct Substitute {
        jint row, mask, rating, status;
    };
    struct Case {
        const char* name;
        std::vector<Substitute> subs;
        jint competition;  // nextMatchCompetition
        jint barredPlayer; // a club plan entry barring this player from it; -1 none
        jint expected;
    };
    const Case cases[] = {
        {"nobody scores: row 11", {}, 0, -1, 11},
        {"the same group doubles the score", {{12, 0x80, 99, 0}, {13, 0x40, 99, 0}}, 0, -1, 13},
        {"a line away halves it, still above nothing", {{12, 0x80, 99, 0}}, 0, -1, 12},
        {"a keeper mask scores nothing", {{12, 0x80, 60, 0}, {13, 0x01, 99, 0}}, 0, -1, 12},
        {"status 5 scores nothing", {{12, 0x80, 99, 0}, {13, 0x40, 99, 5}}, 0, -1, 12},
        {"status 4 still plays", {{12, 0x80, 99, 0}, {13, 0x40, 99, 4}}, 0, -1, 13},
        {"barred from the next match's competition", {{12, 0x80, 99, 0}, {13, 0x40, 99, 0}}, 2, 73, 12},
        {"the bar counts only for competitions 1..3", {{12, 0x80, 99, 0}, {13, 0x40, 99, 0}}, 4, 73, 13},
        {"no plan entry passes the competition test", {{12, 0x80, 99, 0}, {13, 0x40, 99, 0}}, 1, -1, 13},
        {"equal scores keep the first", {{12, 0x40, 99, 0}, {13, 0x40, 99, 0}}, 0, -1, 12},
    };
    for (const Case& c : cases) {
        // The row records and the club plan area are cleared in every case, so one case's
        // substitutes cannot leak into the next.
        for (jint i = 0; i < s->listRowRecords->length; ++i) {
            (*s->listRowRecords)[i] = 0;
        }
        // Bytes 108 to 587 are 480 bytes, thirty plan entries of 16 bytes each. Bytes 0 and 1 of
        // every entry are then set to -1 to mark no player.
        for (jint i = 108; i < 588; ++i) {
            (*s->selectionTable)[i] = 0;
        }
        for (jint e = 0; e < 30; ++e) {
            (*s->selectionTable)[108 + 16 * e] = -1; // no player
            (*s->selectionTable)[109 + 16 * e] = -1;
        }
        for (const Substitute& sub : c.subs) {
            // Row records are 22 bytes long, so row 12 starts at 264 and row 13 at 286. The rating
            // goes in eight bytes, the status in byte 4 and the position mask in byte 11.
            const jint at = sub.row * 22;
            for (const jint b : {0, 1, 2, 3, 14, 15, 16, 17}) {
                (*s->listRowRecords)[at + b] = static_cast<runtime::jbyte>(sub.rating);
            }
            (*s->listRowRecords)[at + 4] = static_cast<runtime::jbyte>(sub.status);
            (*s->listRowRecords)[at + 11] = static_cast<runtime::jbyte>(sub.mask);
        }
        s->scheduleType = c.competition;
        // Plan entry 0 is made to name barredPlayer, and its byte at 11 + competition is set to
        // -1. For competition 2 that is selectionTable[121], and for competition 4 it is [123], a
        // bar the scoring ignores.
        if (c.barredPlayer >= 0) {
            (*s->selectionTable)[108] = 0;
            (*s->selectionTable)[109] = static_cast<runtime::jbyte>(c.barredPlayer);
            (*s->selectionTable)[108 + 11 + c.competition] = -1;
        }
        EXPECT_EQ(bestSubstituteRow(0), c.expected) << c.name;
    }
}

// A player aged 36 or more choosing row 4 gets notice text 452 instead of the offer. Confirming
// the notice returns to the actions menu.
TEST_F(PlayerActionsMenuTest, AgeThirtySixOpensTheNoticeInsteadOfTheOffer) {
    GameStatics* const s = block();
    // The season year is raised until the computed age reaches 36. The loop ends as soon as
    // getPlayerAge reports 36 or more.
    while (club::getPlayerAge(kActionsPlayer) < 36) {
        ++s->seasonYear;
    }
    enter(134, kPlayerActionsState);
    s->menuSelection = 4;
    keys(8448);
    frame();
    EXPECT_EQ(s->noticeActive, 1);
    EXPECT_EQ(s->menuState, kPlayerActionsState);
    neighbours.log.take();
    noInput();
    frame();
    EXPECT_EQ(boxes(), std::vector<std::string>{textOfId(452)});
    keys(8448);
    frame();
    EXPECT_EQ(s->noticeActive, 0);
    EXPECT_EQ(s->menuState, kPlayerActionsState);
}

// Backing out to 513 clears that screen's scroll offset, selected row and mark, while backing out
// to 134 keeps the mark. Both paths clear returnMenuState.
TEST_F(PlayerActionsMenuTest, BackToTheTeamHubsSquadScreenResetsItsList) {
    GameStatics* const s = block();
    for (const jint back : {513, 134}) {
        enter(back, kPlayerActionsState);
        s->returnMenuState = back;
        s->rowOffset = 11;
        s->selectedRow = 4;
        s->squadMarkShown = 1;
        keys(4096);
        frame();
        EXPECT_EQ(s->menuState, back);
        EXPECT_EQ(s->returnMenuState, 0);
        if (back == 513) {
            EXPECT_EQ(s->rowOffset, 0);
            EXPECT_EQ(s->selectedRow, -1);
            EXPECT_EQ(s->squadMarkShown, 0);
        } else {
            EXPECT_EQ(s->squadMarkShown, 1);
        }
    }
}

// The two result lines are rebuilt from the recorded draw calls. Text drawn at y 120 forms the
// headline, and everything else, concatenated, forms the body.
TEST_F(PlayerActionsMenuTest, ResultLinesByActionDoneFlagAndCounter) {
    GameStatics* const s = block();
    testing::LineRecorder lines;
    runtime::ScopedService<sprites::TextLineDrawer> drawer{&sprites::installTextLineDrawer, lines};
    const std::string name = "Player61";
    const auto c = [](const jint n) { return constantText(n); };
    const auto x = [](const jint id) { return textOfId(id); };
    // Replaces every occurrence of marker. The search resumes after the inserted value, so a value
    // that contains the marker cannot loop, and an empty marker is skipped because find("")
    // matches at every position.
    const auto replace = [](std::string text, const std::string& marker, const std::string& value) {
        for (std::size_t at = text.find(marker); !marker.empty() && at != std::string::npos;
             at = text.find(marker, at + value.size())) {
            text.replace(at, marker.size(), value);
        }
        return text;
    };
    struct Case {
        jint action, done, counter;
        std::string headline, body;
    };
    // For actions 0 to 2, the headline is the action text, then c(124), then 464 when done or 465
    // when not, and the body has a line only when done. A counter of 9 or 127 gives 472/473 for
    // actions 0, 3 and 9. Actions 4 to 6 ignore the counter and insert the name.
    const Case cases[] = {
        {0, 1, 1, x(457) + c(124) + x(464), c(1) + x(466)},
        {0, 0, 1, x(457) + c(124) + x(465), c(1)},
        {1, 1, 3, x(458) + c(124) + x(464), c(1) + x(467)},
        {2, 1, 8, x(468) + c(124) + x(464), c(1) + x(469)},
        {2, 0, 8, x(468) + c(124) + x(465), c(1)},
        {3, 1, 2, replace(x(470), c(219), x(464)), replace(x(471), c(202), name)},
        {3, 0, 2, replace(x(470), c(219), x(465)), c(1)},
        {0, 1, 9, x(472), x(473)},
        {3, 0, 127, x(472), x(473)},
        {9, 1, 9, x(472), x(473)},
        {9, 1, 0, c(1), c(1)},
        {4, 1, 9, c(1), c(1) + replace(x(462), c(216), name + c(124))},
        {5, 0, 9, c(1), c(1) + replace(x(463), c(216), name + c(124))},
        {6, 1, 9, c(217), c(1) + name + c(124) + c(218)},
    };
    for (const Case& k : cases) {
        s->menuState = kPlayerResultState;
        s->lastPlayerAction = k.action;
        s->actionDone = static_cast<runtime::jbyte>(k.done);
        (*s->selectionTable)[772] = static_cast<runtime::jbyte>(k.counter);
        noInput();
        lines.take();
        showPlayerActionResult();
        std::string headline;
        std::string body;
        for (const testing::DrawnLine& line : lines.take()) {
            (line.y == 120 ? headline : body) += line.text;
        }
        // Labels each case as action/done/counter, for example "2/0/8".
        const std::string label = std::to_string(k.action) + "/" + std::to_string(k.done) + "/" +
                                  std::to_string(k.counter);
        EXPECT_EQ(headline, k.headline) << label;
        // Every '^' is removed from the expected body before comparing, so the drawn body must
        // contain none.
        EXPECT_EQ(body, replace(k.body, "^", "")) << label;
    }
}

// Key and touch operations of the lists as the information screens will give them: cycleValue
// wraps by its two key masks, the touch list finds the row band under the pointer.
class KeyedListScreens final : public info::InformationScreenRoutines {
public:
    // count <= 0 returns value unchanged, which avoids a modulo by zero. The decrement is checked
    // first, so if both keys are held the value decreases. Worked: with count 5, decrementing 0
    // gives (0-1+5)%5 = 4, and incrementing 4 gives 0.
    jint cycleValueByKeys(const jint dec, const jint inc, const jint value, const jint count,
                          runtime::jboolean) override {
        if (count <= 0) {
            return value;
        }
        if (core::isKeyPressed(dec)) {
            return (value - 1 + count) % count;
        }
        return core::isKeyPressed(inc) ? (value + 1) % count : value;
    }
    // The touch must fall strictly inside (x, x + w). Row r covers [y + r*pitch, y + r*pitch +
    // rowHeight). Worked: with y 100, pitch 41 and height 30, py 150 hits row 1, while py 175
    // falls in the gap and returns -1.
    jint listRowAtPointer(const jint x, const jint y, const jint w, const jint rowHeight, const jint pitch,
                          const jint rows, jint, jint, runtime::jboolean) override {
        jint px = 0;
        jint py = 0;
        if (!core::touchPoint(px, py) || px <= x || px >= x + w) {
            return -1;
        }
        for (jint r = 0; r < rows; ++r) {
            if (py >= y + r * pitch && py < y + r * pitch + rowHeight) {
                return r;
            }
        }
        return -1;
    }
};

// Every profile test starts on state 513 with the page open on tab 0 and row 0 selected, on top of
// the parent fixture's setup.
class PlayerProfileTest : public PlayerActionsMenuTest {
protected:
    void SetUp() override {
        PlayerActionsMenuTest::SetUp();
        block()->menuState = 513;
        block()->squadOverlayActive = 1;
        block()->squadOverlayKind = 0;
        block()->menuSelection = 0;
    }
    // The texts of the list rows painted since the last call, with their y.
    std::vector<std::pair<std::string, jint>> rows() {
        std::vector<std::pair<std::string, jint>> found;
        for (const std::string& call : neighbours.log.take()) {
            // A prefix test: rfind starting at position 0 can match only at the start of the
            // string.
            if (call.rfind("paintListRows ", 0) == 0) {
                // "paintListRows <text> x,y,highlighted"
                const std::size_t space = call.rfind(' ');
                const std::string args = call.substr(space + 1);
                const jint y = std::stoi(args.substr(args.find(',') + 1));
                found.emplace_back(call.substr(14, space - 14), y);
            }
        }
        return found;
    }
    // The row text for an id, with its first occurrence of constant text 278 replaced by constant
    // text 1. An empty marker leaves the text unchanged.
    static std::string label(const jint id) {
        std::string text = textOfId(id);
        const std::string marker = constantText(278);
        const std::size_t at = marker.empty() ? std::string::npos : text.find(marker);
        if (at != std::string::npos) {
            text.replace(at, marker.size(), constantText(1));
        }
        return text;
    }
    // Writes mask into bytes 8 to 11 of the slot's 22-byte record, most significant byte first.
    // Mask 1 therefore sets byte 11 alone, the byte the release-scoring test writes directly.
    void setRecordMask(const jint slot, const jint mask) {
        for (jint k = 0; k < 4; ++k) {
            (*block()->listRowRecords)[slot * 22 + 8 + k] = static_cast<runtime::jbyte>(mask >> (24 - 8 * k));
        }
    }

    // Declared before keyedScope so the routines exist before the scope installs them and outlive
    // it.
    KeyedListScreens keyedScreens;
    runtime::ScopedService<core::InformationScreenServices> keyedScope{&core::installInformationScreenServices,
                                                                       keyedScreens};
};

// In the pre-match line-up (257), five rows are painted and the row with text 756 is left out.
// Moving the selection skips row 3, and a touch on the fourth painted row opens the offer screen
// with 257 kept as the pending state.
TEST_F(PlayerProfileTest, ThePreMatchLineupHidesRowThree) {
    GameStatics* const s = block();
    s->menuState = 257;
    neighbours.log.take();
    noInput();
    paintPlayerProfile(0);
    const auto painted = rows();
    ASSERT_EQ(painted.size(), 5u);
    EXPECT_EQ(painted[3].first, label(67));
    // In the locked-page test, painted entries sit at 223 = 182 + 41 and 264 = 182 + 2*41. Entry 3
    // here is expected at 182 + 4*41 = 346.
    EXPECT_EQ(painted[3].second, 4 * 41 + 182);
    for (const auto& row : painted) {
        EXPECT_NE(row.first, label(756));
    }
    // Down from row 2 goes to row 4, up from row 4 back to 2.
    s->menuSelection = 2;
    keys(16);
    paintPlayerProfile(0);
    EXPECT_EQ(s->menuSelection, 4);
    keys(1);
    paintPlayerProfile(0);
    EXPECT_EQ(s->menuSelection, 2);
    // A touch on the fourth painted row chooses row 4: the offer screen, the pre-match line-up
    // kept as the state to come back to.
    s->menuSelection = 0;
    // Releases at y 336 = 182 + 41 - 20 + 123 + 10, ten pixels below 326, which is 20 above entry
    // 3's y of 346.
    releaseAt(200, 182 + 41 - 20 + 3 * 41 + 10);
    paintPlayerProfile(0);
    EXPECT_EQ(s->menuState, 0x20002);
    EXPECT_EQ(s->pendingMenuState, 257);
}

// When slot 1 holds goal and no other record has keeper bit 1, confirming row 1 still opens a
// popup, but as notice 873 with noActionNotice set. When slot 5 also keeps goal, the popup shows
// question 449 instead.
TEST_F(PlayerProfileTest, TheOnlyGoalkeeperGetsTheNoticeInsteadOfTheQuestion) {
    GameStatics* const s = block();
    setRecordMask(1, 1); // the page's player (slot 1) keeps goal
    for (const jint otherKeeper : {0, 1}) {
        setRecordMask(5, otherKeeper);
        s->noActionNotice = 0;
        s->popupActive = 0;
        s->menuSelection = 1;
        keys(8448);
        paintPlayerProfile(0);
        EXPECT_EQ(s->popupActive, 1) << otherKeeper;
        EXPECT_EQ(s->noActionNotice, otherKeeper == 0 ? 1 : 0) << otherKeeper;
        neighbours.log.take();
        noInput();
        paintPlayerProfile(0);
        EXPECT_EQ(boxes(), std::vector<std::string>{textOfId(otherKeeper == 0 ? 873 : 449)}) << otherKeeper;
    }
    // Another row's question never shows the stale notice.
    s->popupActive = 0;
    s->noActionNotice = 1;
    s->menuSelection = 2;
    keys(8448);
    paintPlayerProfile(0);
    EXPECT_EQ(s->noActionNotice, 0);
}

// A locked page paints only texts 130 and 171, at y 223 and 264. Confirming its second row closes
// the overlay, resets chosenPlayer to 0 and squadMarkedRow to -1.
TEST_F(PlayerProfileTest, ALockedPageShowsTwoRowsAndItsSecondCloses) {
    GameStatics* const s = block();
    playerByte(kActionsPlayer, 31) = 8;
    neighbours.log.take();
    noInput();
    paintPlayerProfile(0);
    const auto painted = rows();
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_EQ(painted[0], std::make_pair(textOfId(130), 223));
    EXPECT_EQ(painted[1], std::make_pair(textOfId(171), 264));
    keys(16);
    paintPlayerProfile(0);
    EXPECT_EQ(s->menuSelection, 1);
    // chosenPlayer is set again just before confirming, so the 0 read afterwards can only come
    // from closing the page.
    s->chosenPlayer = kActionsPlayer;
    keys(8448);
    paintPlayerProfile(0);
    EXPECT_EQ(s->squadOverlayActive, 0);
    EXPECT_EQ(s->chosenPlayer, 0);
    EXPECT_EQ(s->squadMarkedRow, -1);
}

// On tab 1, rows 0 and 1 share the monthly counter at selectionTable[772]. The counter is raised
// up to 127 in every case, and the change is applied only below 8. An applied change opens the
// second popup with the joined done text. A refused one opens notice 472/473, and actionDone is
// set in every case.
TEST_F(PlayerProfileTest, TabOneActionsCountAndStopAtTheLimit) {
    GameStatics* const s = block();
    s->squadOverlayKind = 1;
    struct Case {
        jint row, counterBefore, counterAfter;
        bool changes;
        std::string notice;
    };
    const std::string done = textOfId(464);
    const Case cases[] = {
        {0, 0, 1, true, textOfId(457) + constantText(124) + done + constantText(124) + textOfId(466)},
        {1, 7, 8, true, textOfId(468) + constantText(124) + done + constantText(124) + textOfId(469)},
        {0, 8, 9, false, textOfId(472) + constantText(124) + textOfId(473)},
        {1, 127, 127, false, textOfId(472) + constantText(124) + textOfId(473)},
    };
    for (const Case& c : cases) {
        // 0x35 puts 3 in the high nibble. Row 0 lowers it to 2 (0x25) and the status byte of slot
        // 1's record (offset 22 + 4) from 3 to 2. Row 1 instead sets byte 15 to 99 and zeroes
        // record byte 22 + 19.
        playerByte(kActionsPlayer, 14) = 0x35; // status 3
        playerByte(kActionsPlayer, 15) = 40;
        (*s->listRowRecords)[22 + 4] = 3;
        (*s->listRowRecords)[22 + 19] = 20;
        (*s->selectionTable)[772] = static_cast<runtime::jbyte>(c.counterBefore);
        s->secondPopupActive = 0;
        s->noticeActive = 0;
        s->menuSelection = c.row;
        keys(8448);
        paintPlayerProfile(1);
        EXPECT_EQ((*s->selectionTable)[772], c.counterAfter) << c.counterBefore;
        EXPECT_EQ(s->actionDone, 1);
        EXPECT_EQ(s->lastPlayerAction, c.row);
        if (c.row == 0) {
            EXPECT_EQ(playerByte(kActionsPlayer, 14) & 0xFF, c.changes ? 0x25 : 0x35) << c.counterBefore;
            EXPECT_EQ((*s->listRowRecords)[22 + 4], c.changes ? 2 : 3) << c.counterBefore;
        } else {
            EXPECT_EQ(playerByte(kActionsPlayer, 15), c.changes ? 99 : 40) << c.counterBefore;
            EXPECT_EQ((*s->listRowRecords)[22 + 19], c.changes ? 0 : 20) << c.counterBefore;
        }
        EXPECT_EQ(s->secondPopupActive, c.changes ? 1 : 0) << c.counterBefore;
        EXPECT_EQ(s->noticeActive, c.changes ? 0 : 1) << c.counterBefore;
        neighbours.log.take();
        noInput();
        paintPlayerProfile(1);
        EXPECT_EQ(boxes(), std::vector<std::string>{c.notice}) << c.counterBefore;
    }
}

// The first back from tab 1 returns to tab 0 and keeps the page open. The second back, from tab 0,
// closes the page and clears chosenPlayer.
TEST_F(PlayerProfileTest, BackReturnsFromTabOneThenClosesThePage) {
    GameStatics* const s = block();
    s->squadOverlayKind = 1;
    s->chosenPlayer = kActionsPlayer;
    keys(4096);
    paintPlayerProfile(1);
    EXPECT_EQ(s->squadOverlayKind, 0);
    EXPECT_EQ(s->squadOverlayActive, 1);
    keys(4096);
    paintPlayerProfile(0);
    EXPECT_EQ(s->squadOverlayActive, 0);
    EXPECT_EQ(s->chosenPlayer, 0);
}

} // namespace
} // namespace game::menus
