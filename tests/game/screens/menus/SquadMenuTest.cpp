// The squad menu on the menu bench: the player screen of a player of the user's own club (status
// 409, no action), the squad-full notice at 28 filled slots and not at 27, the action by month
// for a player with and without a club, the release of the last player of the list and of one
// of two, the wait screens acting on their 11th frame, the answer screen's exits by origin and
// by a pending return, and formatPackedDate.
#include "game/screens/menus/squad/SquadMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/ScriptedInformationScreens.h"
#include "tests/game/support/TextFixture.h"

namespace game::menus {
namespace squad_menu_test {

using testing::DrawnLine;
using testing::MenuBench;

// Menu-state values the squad menu moves between; after one updateSquadMenu call each test
// compares s->menuState with them.
constexpr jint kPlayerScreen = 0x100006;
constexpr jint kBid = 0x100007;
constexpr jint kContract = 0x100008;
constexpr jint kAnswer = 0x100009;
constexpr jint kOwnList = 0x10000A;
constexpr jint kSearchWait = 0x100010;
constexpr jint kSortWait = 0x100011;
// The state the release tests start in before paintPlayerDetails runs the open release popup.
constexpr jint kDayPlayer = 129;
constexpr jint kOwnPlayer = 61;   // slot 1 of the user's squad
constexpr jint kOtherPlayer = 5;  // a player of the other club
constexpr jint kFreePlayer = 6;   // a player without a club
// The y of the player screen's status line; textsAt(kStatusY) collects what is drawn there in
// drawing order.
constexpr jint kStatusY = 360;
// Key masks for keys(): kSelect drives the player and answer screens through updateSquadMenu, and
// kFire confirms the release popup in paintPlayerDetails.
constexpr jint kSelect = 8448;
constexpr jint kFire = 256;

class SquadMenuTest : public MenuBench {
protected:
    // Every squad player gets the user's team in the short at offset 17, kOtherPlayer gets the
    // other team and kFreePlayer 0xFFFF, the value the free-player cases use. previousMenuState
    // starts on the own list, and pendingMenuState is 0 so no pending return overrides an exit.
    void SetUp() override {
        MenuBench::SetUp();
        GameStatics* const s = block();
        s->pendingMenuState = 0;
        for (jint slot = 0; slot < kSquadPlayers; ++slot) {
            putShortAt(kFirstSquadPlayer + slot, 17, kUserTeam);
        }
        putShortAt(kOtherPlayer, 17, kOtherTeam);
        putShortAt(kFreePlayer, 17, 0xFFFF);
        s->previousMenuState = kOwnList;
    }
    // All three popup flags are cleared so a notice left by an earlier case cannot take this
    // case's select key.
    void showPlayer(const jint player, const jint month) {
        GameStatics* const s = block();
        s->menuState = kPlayerScreen;
        s->chosenPlayer = player;
        s->monthIndex = month;
        s->popupActive = 0;
        s->noticeActive = 0;
        s->secondPopupActive = 0;
    }
    // The first take() drops lines from earlier frames, so drawn holds only the lines of this
    // updateSquadMenu frame.
    void run() {
        lines.take();
        updateSquadMenu();
        drawn = lines.take();
    }
    std::vector<std::string> textsAt(const jint y) const {
        std::vector<std::string> found;
        for (const DrawnLine& line : drawn) {
            if (line.y == y) {
                found.push_back(line.text);
            }
        }
        return found;
    }
    // All 30 slots are rewritten, so a smaller count never inherits players from a larger one;
    // filled 28 gives slots 0..27 filled and slots 28 and 29 set to 0xFFFF.
    static void fillUserSlots(const jint filled) {
        for (jint slot = 0; slot < 30; ++slot) {
            setSquadSlot(kUserTeam, slot, slot < filled ? kFirstSquadPlayer + slot : 0xFFFF);
        }
    }
    static std::string textOfId(const jint id) { return text(core::getText(id)); }

    testing::LineRecorder lines;
    // Declared after lines, so C++ destroys it before the recorder it was handed.
    runtime::ScopedService<sprites::TextLineDrawer> drawerScope{&sprites::installTextLineDrawer, lines};
    std::vector<DrawnLine> drawn;
    // Records the calls the menu makes into the information screens; the release test compares
    // them in order.
    testing::ScriptedInformationScreens information;
};

TEST_F(SquadMenuTest, APlayerOfTheUsersOwnClubShowsTextFourHundredNineAndHasNoAction) {
    GameStatics* const s = block();
    showPlayer(kOwnPlayer, 0);
    keys(kSelect);
    run();
    // Text 504 is drawn first and text 409 after it, both on the status line.
    EXPECT_EQ(textsAt(kStatusY), (std::vector<std::string>{textOfId(504), textOfId(409)}));
    // No action is allowed, and nothing is drawn at y 400, where the action button would be.
    EXPECT_EQ(s->playerActionAllowed, 0);
    EXPECT_TRUE(textsAt(400).empty()) << "no action button";
    EXPECT_EQ(s->menuState, kPlayerScreen);
    EXPECT_EQ(s->noticeActive, 0);
    EXPECT_EQ(s->popupActive, 0);
}

TEST_F(SquadMenuTest, TheSquadIsFullFromTwentyEightFilledSlots) {
    GameStatics* const s = block();
    const struct {
        jint filled;
        jint notice;
        jint state;
    } cases[] = {{27, 0, kBid}, {28, 1, kPlayerScreen}, {30, 1, kPlayerScreen}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filled);
        fillUserSlots(c.filled);
        showPlayer(kOtherPlayer, 0);
        keys(kSelect);
        run();
        EXPECT_EQ(s->noticeActive, c.notice);
        EXPECT_EQ(s->menuState, c.state);
    }
}

TEST_F(SquadMenuTest, TheActionOpensOnlyInMonthsZeroOneAndSix) {
    GameStatics* const s = block();
    const struct {
        const char* name;
        jint player;
        jint month;
        bool openOffer;
        jint origin;
        jint state;
        jint popup;
        jint originAfter;
    } cases[] = {
        {"club player, month 0, no offer: the bid", kOtherPlayer, 0, false, 1, kBid, 0, 1},
        {"club player, month 1, an open offer: the answer", kOtherPlayer, 1, true, 1, kAnswer, 0, 1},
        {"club player, month 6: the bid", kOtherPlayer, 6, false, 1, kBid, 0, 1},
        {"club player, month 3: the closed-phase notice", kOtherPlayer, 3, false, 1, kPlayerScreen, 1, 1},
        {"free player, month 0, no offer: the contract", kFreePlayer, 0, false, 2, kContract, 0, 2},
        {"free player, month 1, an open offer: the answer as offered", kFreePlayer, 1, true, 2, kAnswer, 0, 5},
        {"free player, month 6, an open offer from the scouts' finds", kFreePlayer, 6, true, 7, kAnswer, 0, 7},
        {"free player, month 2: the answer", kFreePlayer, 2, false, 2, kAnswer, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s->inboxCount = 0;
        if (c.openOffer) {
            // A type-1 message from the other team about this player, which the cases call an open
            // offer; inboxCount is reset above so one case's message never reaches the next.
            addMessage(1, kUserTeam, c.player, kOtherTeam);
        }
        showPlayer(c.player, c.month);
        // Set after showPlayer, which does not touch the origin; the free player with an offer in
        // month 1 leaves with origin 5, while origin 7 stays 7.
        s->playerScreenOrigin = c.origin;
        keys(kSelect);
        run();
        EXPECT_EQ(s->menuState, c.state);
        EXPECT_EQ(s->popupActive, c.popup);
        EXPECT_EQ(s->playerScreenOrigin, c.originAfter);
    }
}

TEST_F(SquadMenuTest, ReleasingOneOfTwoReturnsToTheList) {
    GameStatics* const s = block();
    (*s->squadList)[0] = kOwnPlayer;
    (*s->squadList)[1] = 62;
    s->squadListCount = 2;
    s->squadListChosenIndex = 0;
    s->menuSelection = 1;
    s->youthCount = 4;
    s->freePlayerCount = 10;
    s->menuState = kDayPlayer;
    s->previousMenuState = 134;
    s->chosenPlayer = kOwnPlayer;
    // The 300 written at offset 2 comes back as the sixth argument of transferPlayer.
    putShortAt(kOwnPlayer, 2, 300);
    s->popupActive = 1;
    s->menuChoice = 0;
    keys(kFire);
    paintPlayerDetails();
    // The release is one transferPlayer call: the player, the user's team, 0xFFFF as the new club,
    // then 0, 0, 300 and 0.
    EXPECT_EQ(information.calls,
              (std::vector<testing::ScriptedInformationScreens::Call>{
                  {"transferPlayer", {kOwnPlayer, kUserTeam, 0xFFFF, 0, 0, 300, 0}}}));
    // Index 0 is taken out and player 62 moves up; youthCount and freePlayerCount each drop by one
    // (4 to 3, 10 to 9).
    EXPECT_EQ(squadList(), (std::vector<jint>{62}));
    EXPECT_EQ(s->youthCount, 3);
    EXPECT_EQ(s->freePlayerCount, 9);
    // With a player left, the menu goes back to previousMenuState (134), the popup closes and
    // menuChoice becomes 1.
    EXPECT_EQ(s->menuState, 134);
    EXPECT_EQ(s->popupActive, 0);
    EXPECT_EQ(s->menuChoice, 1);
}

TEST_F(SquadMenuTest, ReleasingTheLastPlayerOfTheListStartsTheSeasonCalendar) {
    GameStatics* const s = block();
    (*s->squadList)[0] = kOwnPlayer;
    s->squadListCount = 1;
    s->squadListChosenIndex = 0;
    s->rowScroll = 13;
    s->menuState = kDayPlayer;
    s->previousMenuState = 72;
    s->chosenPlayer = kOwnPlayer;
    s->squadViewMode = 1;
    s->popupActive = 1;
    s->menuChoice = 0;
    keys(kFire);
    paintPlayerDetails();
    EXPECT_EQ(s->squadListCount, 0);
    EXPECT_EQ(s->squadViewMode, 0);
    EXPECT_EQ(s->rowScroll, 0);
    // With the list empty, the menu goes to state 136 instead of previousMenuState 72, and the
    // view mode and scroll are reset to 0.
    EXPECT_EQ(s->menuState, 136);
    EXPECT_EQ(s->popupActive, 0);
}

TEST_F(SquadMenuTest, WaitScreensActOnTheirEleventhFrame) {
    GameStatics* const s = block();
    // Six bytes are enough for byte 3, the flag that the search wait clears.
    s->squadSortFlags = runtime::newByteArray(6);
    for (const jint state : {kSearchWait, kSortWait}) {
        SCOPED_TRACE(state);
        s->menuState = state;
        s->previousMenuState = kOwnList;
        s->menuFrames = 0;
        (*s->squadList)[0] = 62;
        (*s->squadList)[1] = 61;
        // Two players in the order 62, 61 with sortColumn 0, so the wait screen has a list to act
        // on.
        s->squadListCount = 2;
        s->sortColumn = 0;
        (*s->squadSortFlags)[3] = 1;
        // menuFrames is raised only between runs, so run k sees menuFrames k - 1; the screen must
        // hold its state until the run that sees kWaitScreenFrames - 1.
        for (jint frame = 1; frame <= kWaitScreenFrames; ++frame) {
            noInput();
            run();
            if (frame < kWaitScreenFrames) {
                ASSERT_EQ(s->menuState, state) << "frame " << frame;
                ++s->menuFrames;
            }
        }
        // Both wait screens end on the own list, whatever previousMenuState holds.
        EXPECT_EQ(s->menuState, kOwnList);
        if (state == kSearchWait) {
            EXPECT_EQ((*s->squadSortFlags)[3], 0);
        }
    }
}

// Origins 1, 3, 4, 6, 7 and 8 each lead to their own state, while 2 and 0 lead to the own list
// even though previousMenuState is the player screen.
TEST_F(SquadMenuTest, TheAnswerScreenReturnsByOrigin) {
    GameStatics* const s = block();
    const struct {
        jint origin;
        jint pending;
        jint next;
    } cases[] = {{1, 0, 0x100004}, {3, 0, 1030}, {4, 0, 133}, {6, 0, 1031}, {7, 0, 1035},
                 {8, 0, 1033},     {2, 0, kOwnList}, {0, 0, kOwnList}, {1, 134, 134}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        s->menuState = kAnswer;
        s->previousMenuState = kPlayerScreen;
        s->chosenPlayer = kOtherPlayer;
        s->playerScreenOrigin = c.origin;
        // A nonzero pendingMenuState wins over the origin: origin 1 with pending 134 goes to 134.
        // Every case leaves with the origin cleared to 0.
        s->pendingMenuState = c.pending;
        keys(kSelect);
        run();
        EXPECT_EQ(s->menuState, c.next);
        EXPECT_EQ(s->playerScreenOrigin, 0);
    }
}

// The packed value holds the day in bits 0..4, the month in bits 5..8 and a year offset from bit 9
// up, which is added to the base year. A day or month below 10 gets constantText(13) before it,
// and constantText(97) separates the parts.
TEST_F(SquadMenuTest, FormatPackedDateIsDayFirstAsTheGamesDate) {
    const std::string fill = constantText(13);
    const std::string separator = constantText(97);
    // Zero gives day 0, month 0 and offset 0: both single digits get the fill, and the year is the
    // base 2000.
    EXPECT_EQ(text(formatPackedDate(0, 2000)), fill + "0" + separator + fill + "0" + separator + "2000");
    // 28 << 9 | 3 << 5 | 15 is 14336 + 96 + 15 = 14447, which unpacks to day 15, month 3 and 1960
    // + 28 = 1988.
    const jint birth = (28 << 9) | (3 << 5) | 15; // 15 March 1988
    EXPECT_EQ(text(formatPackedDate(birth, 1960)), "15" + separator + fill + "3" + separator + "1988");
    const jint contract = (7 << 9) | (12 << 5) | 31; // 31 December 2007
    EXPECT_EQ(text(formatPackedDate(contract, 2000)), "31" + separator + "12" + separator + "2007");
}

} // namespace squad_menu_test
} // namespace game::menus
