// Team and player labels by owner and menu state, the links they serve in the message reader
// (the other club before the own club, the touch consumed), the squad view's row order written
// back into the team record, the fixture header and the cached text fitter.
#include "game/screens/info/shared/NameLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "runtime/Service.h"
#include "tests/game/support/SeasonFixture.h"
#include "tests/support/RuntimeValues.h"

namespace game::info {

namespace {

using runtime::jbyte;

// Records each requested state in call order and never reports a pending state applied; the tests
// compare this list to see which link fired.
class RecordingMenuStates final : public core::MenuStateServices {
public:
    void setMenuState(const jint state) override { states.push_back(state); }
    bool applyPendingMenuState() override { return false; }
    std::vector<jint> states;
};

class NameLabelsTest : public game::testing::SeasonTest {
protected:
    RecordingMenuStates menuStates;
    // Declared after menuStates, so the recorder is constructed before this member is initialised
    // with it.
    runtime::ScopedService<core::MenuStateServices> menuScope{&core::installMenuStateServices, menuStates};

    // Team 5 is both the user's club and the message's own club, and team 9 is the other club. The
    // record arrays give 64 bytes to each of 20 teams and 37 bytes to each of 50 players, matching
    // the team * 64 and player * 37 offsets the tests write.
    void SetUp() override {
        SeasonTest::SetUp();
        GameStatics* const s = game::statics();
        s->userTeam = 5;
        s->messageOwnTeam = 5;
        s->messageOtherTeam = 9;
        s->otherTeamLinkEnabled = s->ownTeamLinkEnabled = s->playerLinkEnabled = 1;
        s->touchedActionButton = -1;
        s->pressedKeys = 0;
        s->teamRecords = runtime::newByteArray(64 * 20);
        s->playerRecords = runtime::newByteArray(37 * 50);
        s->matchSquadCount = runtime::newIntArray(2);
    }

    // Expected texts are built with the same readers the labels use, so the tests do not depend on
    // the season's actual names.
    static std::string text(runtime::String* value) { return testing_support::textOf(value); }
    static std::string constant(const jint n) { return text(runtime::getConstantString(n)); }
    static std::string teamName(const jint team) { return text(club::nameOf(team, club::kTeamName)); }
    static std::string playerName(const jint player) { return text(club::nameOf(player, club::kPlayerName)); }
};

TEST_F(NameLabelsTest, ATeamLabelFramesTheNameByOwner) {
    GameStatics* const s = game::statics();
    struct Case {
        const char* name;
        jint team;
        jint state;
        std::string expected;
    };
    // The user's club is framed by constants 87 and 89 and followed by 90; any other club takes 88
    // and 91. Both -1 and 65535 give text 689, so the team number is read as 16 bits.
    const std::vector<Case> cases{
        {"the user's club", 5, 0, constant(87) + teamName(5) + constant(89) + constant(90)},
        {"another club", 9, 0, constant(88) + teamName(9) + constant(89) + constant(91)},
        {"another club in the reader", 9, 1030, constant(88) + teamName(9) + constant(89) + constant(91)},
        {"no club", -1, 0, text(core::getText(689))},
        {"no club, unsigned", 65535, 133, text(core::getText(689))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->menuState = c.state;
        EXPECT_EQ(text(getTeamLabel(c.team)), c.expected);
    }
    // Without a touched button, building labels requests no menu state.
    EXPECT_TRUE(menuStates.states.empty());
}

TEST_F(NameLabelsTest, APlayerLabelIsBareOutsideTheReaderAndLinkedInIt) {
    GameStatics* const s = game::statics();
    const jint player = 40;
    struct Case {
        const char* name;
        jint state;
        jboolean blocked;
        jboolean popup;
        jint club; // bytes 17-18 of the player record
        std::string expected;
    };
    const std::string bare = playerName(player);
    // Outside states 1030 and 133, or while links are blocked or a pop-up is pending, the bare
    // name is shown. Otherwise it is framed by 92 and 89, and 93 follows only when the club bytes
    // hold something other than 65535.
    const std::vector<Case> cases{
        {"outside the reader", 0, 0, 0, 9, bare},
        {"links blocked", 1030, 1, 0, 9, bare},
        {"a pop-up is up", 133, 0, 1, 9, bare},
        {"a player with a club", 1030, 0, 0, 9, constant(92) + bare + constant(89) + constant(93)},
        {"a player without a club", 133, 0, 0, 65535, constant(92) + bare + constant(89)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->menuState = c.state;
        s->messageLinksBlocked = c.blocked;
        s->choicePopupPending = c.popup;
        (*s->playerRecords)[player * 37 + 17] = static_cast<jbyte>(c.club >> 8);
        (*s->playerRecords)[player * 37 + 18] = static_cast<jbyte>(c.club);
        EXPECT_EQ(text(getPlayerLabel(player)), c.expected);
    }
    EXPECT_EQ(text(getPlayerLabel(-1)), constant(1));
}

TEST_F(NameLabelsTest, TheOtherClubsLinkGoesFirstAndTheOwnWaitsForTheNextFrame) {
    GameStatics* const s = game::statics();
    s->menuState = 1030;
    // Only button 2 with the other club fires here. The touch is reset to -1 so the own club's
    // label in the same frame cannot act on it, and the current state 1030 is kept in
    // contractReturnState.
    s->touchedActionButton = 2;
    getTeamLabel(9);
    EXPECT_EQ(menuStates.states, std::vector<jint>{0x100004});
    EXPECT_EQ(s->touchedActionButton, -1);
    EXPECT_EQ(s->viewedTeam, 9);
    EXPECT_EQ(s->contractReturnState, 1030);
    // The next frame: the own club's button.
    s->touchedActionButton = 3;
    getTeamLabel(5);
    EXPECT_EQ(menuStates.states, (std::vector<jint>{0x100004, 513}));
    EXPECT_EQ(s->viewedTeam, 5);
    // A link the message does not offer keeps its touch.
    s->otherTeamLinkEnabled = 0;
    s->ownTeamLinkEnabled = 0;
    s->touchedActionButton = 0;
    getTeamLabel(9);
    EXPECT_EQ(s->touchedActionButton, 0);
    // Still two entries: neither disabled link requested a state.
    EXPECT_EQ(menuStates.states.size(), 2U);
}

TEST_F(NameLabelsTest, APlayerLinkOpensHisClubsViewWithHimHighlighted) {
    GameStatics* const s = game::statics();
    const jint player = 40;
    s->menuState = 133;
    (*s->playerRecords)[player * 37 + 17] = 0;
    (*s->playerRecords)[player * 37 + 18] = 9;
    // Team 9's squad: players 30..35 in slots 0..5; the view reads six rows.
    for (jint slot = 0; slot < 30; ++slot) {
        // Slot i's player id sits big-endian at bytes 9 * 64 + 2i; 0xFFFF marks an empty slot.
        const jint id = slot < 6 ? 30 + slot : 0xFFFF;
        (*s->teamRecords)[9 * 64 + 2 * slot] = static_cast<jbyte>(id >> 8);
        (*s->teamRecords)[9 * 64 + 2 * slot + 1] = static_cast<jbyte>(id);
    }
    (*s->matchSquadCount)[1] = 6;
    // The view shows the squad in the order 5, 4, 3, 2, 1, 0.
    auto* const lineup = static_cast<runtime::ByteArray*>((*s->lineup)[1]);
    for (jint i = 0; i < 6; ++i) {
        (*lineup)[i] = static_cast<jbyte>(5 - i);
    }
    // Button 0 is the player link.
    s->touchedActionButton = 0;
    getPlayerLabel(player);
    EXPECT_EQ(menuStates.states, std::vector<jint>{0x100004});
    EXPECT_EQ(s->playerLinkUsed, 1);
    EXPECT_EQ(s->teamViewMode, 1);
    EXPECT_EQ(s->teamViewPlayer, player);
    EXPECT_EQ(screens.setUpCalls.back(), "prepareTeamSide 1 9 0");
    // The record now holds the squad in the view's order; player 30 ends in row 5.
    for (jint slot = 0; slot < 6; ++slot) {
        // Row 0 showed slot 5, player 35, so slot 0 now holds 35 and slot 5 holds 30. Because the
        // record follows the view's order, the lineup becomes 0 to 5.
        EXPECT_EQ(
            ((*s->teamRecords)[9 * 64 + 2 * slot] << 8 | ((*s->teamRecords)[9 * 64 + 2 * slot + 1] & 0xFF)),
            35 - slot);
        EXPECT_EQ((*lineup)[slot], slot);
    }
    s->teamViewPlayer = 30;
    // The view finds teamViewPlayer among its rows; player 30 is now in slot 5.
    loadTeamSquadView(9, 1, 1);
    EXPECT_EQ(s->teamViewPlayerRow, 5);
}

TEST_F(NameLabelsTest, TheSquadViewReadsAtMostThirtyRows) {
    GameStatics* const s = game::statics();
    (*s->matchSquadCount)[0] = 45;
    s->inboxCursor = 7;
    s->inboxTop = 3;
    loadTeamSquadView(2, 0, 0);
    EXPECT_TRUE(log.contains("loadTeamSquadView: 45 squad rows of team 2; the view reads 30"));
    // The inbox cursor and top are copied into the saved fields when the view loads.
    EXPECT_EQ(s->inboxCursorSaved, 7);
    EXPECT_EQ(s->inboxTopSaved, 3);
    EXPECT_EQ(s->writeBuffer.get(), nullptr);
}

TEST_F(NameLabelsTest, TheFixtureHeaderHoldsBothClubsNamesAndBadges) {
    GameStatics* const s = game::statics();
    s->menuState = 0;
    s->competitionSize = 16;
    setCompetitionTeams({3, 4, 5, 6});
    s->userCompetitionSlot = 2;
    s->secondExcludedSlot = 3;
    // Slots 2 and 3 of the list 3, 4, 5, 6 give teams 5 and 6 as the two names.
    prepareFixtureHeader();
    ASSERT_NE(s->badgeStrip.get(), nullptr);
    EXPECT_EQ(s->badgeStrip->getWidth(), 42);
    EXPECT_EQ(s->badgeStrip->getHeight(), 56);
    ASSERT_EQ(s->matchTeamNames->length, 4);
    EXPECT_EQ(text(static_cast<runtime::String*>((*s->matchTeamNames)[0])), teamName(5));
    EXPECT_EQ(text(static_cast<runtime::String*>((*s->matchTeamNames)[1])), teamName(6));
    // Outside the competition the match's sides are shown.
    s->userCompetitionSlot = -1;
    s->opponentTeam = 7;
    prepareFixtureHeader();
    EXPECT_EQ(text(static_cast<runtime::String*>((*s->matchTeamNames)[0])), teamName(5));
    EXPECT_EQ(text(static_cast<runtime::String*>((*s->matchTeamNames)[1])), teamName(6));
    // Only once the second slot is 20, past competitionSize 16, does opponentTeam 7 take the
    // second name; with slot 3 it was still team 6.
    s->secondExcludedSlot = 20;
    prepareFixtureHeader();
    EXPECT_EQ(text(static_cast<runtime::String*>((*s->matchTeamNames)[1])), teamName(7));
}

TEST_F(NameLabelsTest, TheFitterAnswersTheSameTextObjectFromItsCache) {
    runtime::String* const text = runtime::newStringFromCString("a fairly long text to fit in a narrow box");
    // A width of 2000 fits the text, so the same object comes back.
    runtime::String* const first = fitTextCached(text, 10, 2000, 0);
    EXPECT_EQ(first, text);
    // The cache is keyed on the text object and ignores the new width of 20.
    EXPECT_EQ(fitTextCached(text, 10, 20, 0), first) << "the same object: the cached result";
    runtime::String* const other = runtime::newStringFromCString("a fairly long text to fit in a narrow box");
    // An equal text in another object is a different key and is fitted afresh.
    EXPECT_EQ(fitTextCached(other, 10, 2000, 0), other);
}

TEST_F(NameLabelsTest, TheFitterAndTheTextBoxesShareOneCacheWithoutMixingTheirEntries) {
    GameStatics* const s = game::statics();
    runtime::String* const stale = runtime::newStringFromCString("lines of another text");
    // Both cache slots start out holding another text's lines.
    s->lastBoxLines = stale;
    s->lastWrappedText = stale;
    runtime::String* const text = runtime::newStringFromCString("short");
    runtime::String* const fitted = fitTextCached(text, 10, 2000, 0);
    EXPECT_EQ(fitted, text);
    EXPECT_EQ(s->lastBoxLines.get(), text) << "a text box keyed on the same text finds its own lines";
    // The key is kept but its lines are cleared, which forces the fitter to fill them again.
    s->lastBoxText = fitted;
    s->lastBoxLines = nullptr;
    EXPECT_EQ(fitTextCached(fitted, 10, 2000, 0), fitted) << "a key without lines is filled again";
}

} // namespace

} // namespace game::info
