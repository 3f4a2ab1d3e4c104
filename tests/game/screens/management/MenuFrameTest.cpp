// The menu frame: the soft keys' flag table against explicit labels, the left label's exception
// list, the home screen's keys, overlays and the right key's hiding; the header's titles, freeze,
// badge and date; and the screen base, painted only when something changed.
#include "game/screens/management/frame/MenuFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/screens/management/ManagementBench.h"

namespace game::management {
namespace {

using Calls = std::vector<std::string>;

class MenuFrameTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->softKeyLeftLabel = nullptr;
        s->softKeyRightLabel = nullptr;
        s->overlayFlags = runtime::newBoolArray(4);
        s->headerShownOnce = 1;
        s->headerFrozen = 0;
        s->chooserLevel = 0;
        s->chosenClubSlot = 0;
    }
    // menuState := state and the frame's family index and sub-screen.
    static void enter(const jint state) { statics()->menuState = state; }
    static jint family(const jint state) {
        jint index = 0;
        for (jint bits = state >> 5; bits > 1; bits >>= 1) {
            ++index;
        }
        return index;
    }
    static jint sub(const jint state) { return state & 31; }
    static std::string label(runtime::String* text) {
        return text != nullptr ? testing_support::textOf(text) : "null";
    }
    SoftKeys keysOf(const jint state) {
        enter(state);
        return chooseSoftKeys(family(state), sub(state));
    }
    static runtime::String* text(const jint id) { return core::getText(id); }
    static runtime::String* empty() { return runtime::getConstantString(1); }
};

TEST_F(MenuFrameTest, TheFlagTableHoldsTheTwoSoftKeyBitsAndExplicitLabelsOverrideIt) {
    // One entry of each value 0-3 of the table, found in the static set-up's rows.
    const runtime::ObjectArray* const table = block()->softKeyFlagTable;
    ASSERT_NE(table, nullptr);
    for (jint value = 0; value <= 3; ++value) {
        bool found = false;
        for (jint f = 0; f < table->length && !found; ++f) {
            const auto* const row = static_cast<const runtime::IntArray*>((*table)[f]);
            for (jint k = 0; row != nullptr && k < row->length && !found; ++k) {
                if ((*row)[k] != value || (f == 0 && k == 0)) {
                    continue;
                }
                found = true;
                // Outside the menus' exception list both default labels have a text.
                block()->topState = 4;
                block()->menuState = 0x1F;
                EXPECT_EQ(chooseSoftKeys(f, k).flags, value) << f << "/" << k;
                recorder.take();
                paintSoftKeys(f, k);
                const Calls calls = recorder.take();
                const bool left = std::find(calls.begin(), calls.end(), "arrow 16 @0,766") != calls.end();
                const bool right = std::find(calls.begin(), calls.end(), "arrow 16 @380,766") != calls.end();
                EXPECT_EQ(left, (value & 1) != 0) << value;
                EXPECT_EQ(right, (value & 2) != 0) << value;
            }
        }
        EXPECT_TRUE(found) << value;
    }
    block()->topState = 2;
    // Explicit labels: the keys that have one, whatever the table says.
    struct Case {
        runtime::String* left;
        runtime::String* right;
        jint flags;
    };
    block()->menuState = 0x1F;
    const jint tableFlags = chooseSoftKeys(1, 2).flags;
    const Case cases[] = {{text(170), nullptr, 1},          {nullptr, text(172), 2},
                          {text(170), text(172), 3},        {text(170), empty(), tableFlags},
                          {empty(), text(172), tableFlags}, {nullptr, nullptr, tableFlags}};
    for (const Case& c : cases) {
        block()->softKeyLeftLabel = c.left;
        block()->softKeyRightLabel = c.right;
        EXPECT_EQ(chooseSoftKeys(1, 2).flags, c.flags) << label(c.left) << " / " << label(c.right);
    }
}

TEST_F(MenuFrameTest, TheLeftLabelIsEmptyForEachListedSubScreenAndState) {
    struct Case {
        jint state;
        jint subScreen; // -1: the state's own
        bool empty;
    };
    const Case cases[] = {
        {39, -1, true},   {45, -1, true},  {40, -1, true},  {72, -1, false},  {33, 8, true},
        {8192, -1, true}, {512, -1, true}, {256, -1, true}, {32, -1, true},   {0x80000, -1, true},
        {64, -1, false},  {43, -1, true},  {67, -1, true},  {67, 11, true},   {75, -1, false},
        {1033, -1, true}, {49, -1, true},  {524, -1, true}, {1027, -1, true}, {0x100010, -1, true},
        {521, -1, true},  {68, -1, true},  {66, -1, true},  {36, -1, true},   {0x100003, -1, true},
        {132, -1, true},  {33, -1, false},
    };
    for (const Case& c : cases) {
        enter(c.state);
        const jint subScreen = c.subScreen >= 0 ? c.subScreen : sub(c.state);
        const SoftKeys keys = chooseSoftKeys(family(c.state), subScreen);
        EXPECT_EQ(label(keys.left), c.empty ? "" : textOf(169)) << c.state << "/" << subScreen;
        EXPECT_EQ(label(keys.right), textOf(171));
    }
    // The chooser's states at an odd level: empty without a chosen club, or on the user's own.
    block()->chooserLevel = 1;
    block()->chosenClubSlot = -1;
    EXPECT_EQ(label(keysOf(36).left), "");
    EXPECT_EQ(label(keysOf(132).left), "");
    block()->chosenClubSlot = 2;
    EXPECT_EQ(label(keysOf(132).left), textOf(169));
    block()->competitionTeams = runtime::newShortArray(4);
    (*block()->competitionTeams)[2] = static_cast<runtime::jshort>(block()->userTeam);
    block()->chooserDetailFlag = 1;
    EXPECT_EQ(label(keysOf(132).left), "");
    // The match-day menu may go back; the search results offer a new search when there are any.
    block()->matchDayBackAllowed = 1;
    EXPECT_EQ(label(keysOf(0x800000).left), textOf(169));
    block()->matchDayBackAllowed = 0;
    EXPECT_EQ(label(keysOf(0x800000).left), "");
    block()->searchResultCount = 0;
    EXPECT_EQ(label(keysOf(0x10000a).left), "");
    block()->searchResultCount = 3;
    EXPECT_EQ(label(keysOf(0x10000a).left), textOf(170));
    // Outside the menus the list does not apply.
    block()->topState = 4;
    EXPECT_EQ(label(keysOf(39).left), textOf(169));
}

TEST_F(MenuFrameTest, TheRightKeyHidesOnSubScreenZeroAtLevelTwoUnlessKept) {
    struct Case {
        jint level;
        jint state;
        bool keep;
        bool hidden;
    };
    const Case cases[] = {{2, 64, false, true},
                          {3, 64, false, true},
                          {1, 64, false, false},
                          {2, 65, false, false},
                          {2, 64, true, false}};
    for (const Case& c : cases) {
        block()->softKeyHideLevel = c.level;
        block()->keepRightSoftKey = c.keep;
        EXPECT_EQ(label(keysOf(c.state).right), c.hidden ? "" : textOf(171)) << c.level << " " << c.state;
    }
}

TEST_F(MenuFrameTest, TheHomeScreenHasItsOwnLabelsFramesAndLabelPlace) {
    block()->resumeOfferFlags[0] = 1;
    block()->resumeOfferFlags[1] = 1;
    block()->canContinueFlag = 0;
    SoftKeys chosen = keysOf(134);
    EXPECT_EQ(label(chosen.left), textOf(172));
    EXPECT_EQ(label(chosen.right), textOf(1072));
    block()->resumeOfferFlags[1] = 0;
    block()->canContinueFlag = 1;
    chosen = keysOf(134);
    EXPECT_EQ(label(chosen.left), "");
    EXPECT_EQ(label(chosen.right), textOf(171));

    block()->resumeOfferFlags[1] = 1;
    block()->softKeyLeftLabel = nullptr;
    block()->softKeyRightLabel = text(171); // shows the right key whatever the table says
    block()->softKeyLeftLabel = text(172);
    paintSoftKeys(family(134), sub(134));
    EXPECT_EQ(recorder.take(), (Calls{"arrow 14 @0,766", textCall(172, 75, 781, 18, 0), "arrow 16 @380,766",
                                      textCall(171, 424, 781, 18, 0)}));
    keys(0x2000);
    paintSoftKeys(family(134), sub(134));
    EXPECT_EQ(recorder.take()[0], "arrow 15 @0,766") << "pressed";
}

TEST_F(MenuFrameTest, ButtonsShowTheirPressAndNoneShowsUnderAnOverlay) {
    enter(0x1F);
    block()->softKeyLeftLabel = text(169);
    block()->softKeyRightLabel = text(171);
    const Calls idle = {"arrow 16 @0,766", textCall(169, 49, 781, 18, 0), "arrow 16 @380,766",
                        textCall(171, 424, 781, 18, 0)};
    paintSoftKeys(0, 0x1F);
    EXPECT_EQ(recorder.take(), idle);
    struct Case {
        const char* what;
        jint keyMask;
        jint pressX; // a held touch there (0: none)
        bool left;
        bool right;
    };
    const Case cases[] = {{"fire presses the select key", 0x100, 0, true, false},
                          {"the left soft key", 0x2000, 0, true, false},
                          {"the right soft key", 0x1000, 0, false, true},
                          {"a touch held on the left zone", 0, 50, true, false},
                          {"a touch held on the right zone", 0, 420, false, true}};
    for (const Case& c : cases) {
        if (c.pressX != 0) {
            pressAt(c.pressX, 760);
        } else {
            keys(c.keyMask);
        }
        paintSoftKeys(0, 0x1F);
        const Calls calls = recorder.take();
        ASSERT_EQ(calls.size(), 4u) << c.what;
        EXPECT_EQ(calls[0], c.left ? "arrow 17 @0,766" : "arrow 16 @0,766") << c.what;
        EXPECT_EQ(calls[2], c.right ? "arrow 17 @380,766" : "arrow 16 @380,766") << c.what;
    }
    // The labels are chosen, but no key is painted while any overlay is open.
    noInput();
    for (jint flag = 0; flag < 4; ++flag) {
        (*block()->overlayFlags)[flag] = 1;
        paintSoftKeys(0, 0x1F);
        EXPECT_EQ(recorder.take(), Calls{}) << flag;
        (*block()->overlayFlags)[flag] = 0;
    }
    // The no-keys state, and the gated left key of state 0x100006.
    enter(136);
    paintSoftKeys(family(136), sub(136));
    EXPECT_EQ(recorder.take(), Calls{});
    block()->leftKeyAllowed = 0;
    EXPECT_EQ(keysOf(0x100006).flags, 2);
}

class MenuHeaderTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        GameStatics* const s = block();
        s->matchTeamNames = runtime::newObjectArray(4);
        (*s->matchTeamNames)[0] = runtime::newStringFromCString("Home FC");
        (*s->matchTeamNames)[1] = runtime::newStringFromCString("Away FC");
        s->userAtHome = 1;
        s->scheduleType = 0;
        s->monthIndex = 2; // September
        s->matchDayIndex = 0;
        s->matchDayTable = runtime::newIntArray(8);
        (*s->matchDayTable)[0] = 5;
        s->hideHeaderBadge = 1;
        s->matchRunningFlag = 0;
    }
    std::string title(const jint state, const jint familyIndex = -1, const jint subScreen = -1) {
        enter(state);
        return label(chooseHeaderTexts(familyIndex >= 0 ? familyIndex : family(state),
                                       subScreen >= 0 ? subScreen : sub(state))
                         .title);
    }
    std::string subtitle(const jint state) {
        enter(state);
        return label(chooseHeaderTexts(family(state), sub(state)).subtitle);
    }
    std::string tableTitle(const jint state) { return tableTitleOf(family(state), sub(state)); }
    std::string tableTitleOf(const jint familyIndex, const jint subScreen) {
        const auto* const row =
            static_cast<const runtime::IntArray*>((*block()->titleTextTable)[familyIndex]);
        const jint id = row != nullptr && row->inBounds(subScreen) ? (*row)[subScreen] : -1;
        return id >= 0 ? textOf(id) : "";
    }
    std::string fixture(const bool userHome) const {
        const std::string join = testing_support::textOf(runtime::getConstantString(124));
        const std::string a = userHome ? "Home FC" : "Away FC";
        const std::string b = userHome ? "Away FC" : "Home FC";
        return a + join + textOf(676) + join + b;
    }
};

TEST_F(MenuHeaderTest, TitlesAndSubtitlesFollowTheStateRules) {
    const std::string competition = textOf((*block()->competitionNameTexts)[0]);
    EXPECT_EQ(title(0x80007), textOf(81));
    EXPECT_EQ(title(265), competition);
    EXPECT_EQ(subtitle(265), fixture(true));
    block()->userAtHome = 0;
    EXPECT_EQ(subtitle(265), fixture(false)) << "the home club first";
    block()->tableViewMode = 1;
    block()->scheduleType = 1;
    EXPECT_EQ(title(137), textOf(90));
    block()->scheduleType = 2;
    EXPECT_EQ(title(137), textOf((*block()->competitionNameTexts)[2]));
    block()->tableViewMode = 0;
    EXPECT_EQ(title(137), tableTitle(137));
    EXPECT_EQ(title(134), "") << "the home screen has no title";
    // The player actions and their result have headings of their own, not the club information
    // page's or the back key's.
    EXPECT_EQ(title(0x20000), "Player actions");
    EXPECT_EQ(title(0x20003), "Result");
    EXPECT_EQ(title(139), "");
    EXPECT_EQ(subtitle(139), "");
    // The match-day menu: its table's title over the fixture, or the fixture alone unless the
    // first overlay is open.
    block()->matchDayTitleFlag = 1;
    EXPECT_EQ(subtitle(0x800000), fixture(false));
    block()->matchDayTitleFlag = 0;
    EXPECT_EQ(subtitle(0x800000), fixture(false));
    (*block()->overlayFlags)[0] = 1;
    EXPECT_EQ(subtitle(0x800000), "");
    (*block()->overlayFlags)[0] = 0;
    // The season turnover is headed End of season while it runs; from its last step it shows the
    // new season's competition and years, headed Season.
    block()->screenCounter = 5;
    EXPECT_EQ(title(66), textOf(66));
    block()->screenCounter = 11;
    EXPECT_EQ(title(66), textOf(89));
    block()->screenCounter = 12;
    EXPECT_EQ(title(66), textOf(89));
    // The very first header is empty.
    block()->headerShownOnce = 0;
    EXPECT_EQ(title(0x80007), "");
}

TEST_F(MenuHeaderTest, TheHeaderPaintsItsBarTextsBadgeAndDateAndKeepsAFrozenScreen) {
    enter(0x80007);
    paintMenuHeader(family(0x80007), sub(0x80007));
    const std::string date = "05" + testing_support::textOf(runtime::getConstantString(97)) + "09";
    EXPECT_EQ(recorder.take(), (Calls{"arrow 2 @0,0", textCall(81, 240, 62, 2, 1), "text '' @176,10 a2 p1",
                                      "text '" + date + "' @400,6 a2 p0"}));
    // A suppressed title draws the empty text once.
    block()->headerTitleSuppressed = 1;
    paintMenuHeader(family(0x80007), sub(0x80007));
    EXPECT_EQ(recorder.take()[1], "text '' @240,62 a2 p1");
    EXPECT_EQ(block()->headerTitleSuppressed, 0);
    // Frozen: the header keeps the family and sub-screen it was last drawn with.
    block()->headerFrozen = 1;
    block()->previousMenuState = 0x80007;
    enter(260);
    paintMenuHeader(family(260), sub(260));
    EXPECT_EQ(recorder.take()[1], "text '" + tableTitleOf(family(0x80007), sub(0x80007)) + "' @240,122 a2 p1")
        << "the frozen screen's title on the title line of the raised states";
    block()->previousMenuState = 139;
    paintMenuHeader(family(0x80007), sub(0x80007));
    EXPECT_EQ(block()->headerFamilyIndex, family(0x80007));
    recorder.take();
    // No date in the options and help screens; nothing at all for family 0, sub-screen 0.
    block()->headerFrozen = 0;
    enter(39);
    paintMenuHeader(family(39), sub(39));
    for (const std::string& call : recorder.take()) {
        EXPECT_EQ(call.find("@400,6"), std::string::npos) << call;
    }
    enter(32);
    paintMenuHeader(0, 0);
    EXPECT_EQ(recorder.take(), Calls{});
    // State 0x800009 shows the match header's bar only.
    enter(0x800009);
    block()->topState = 2;
    paintMenuHeader(family(0x800009), sub(0x800009));
    EXPECT_EQ(recorder.take(),
              (Calls{"arrow 1 @0,0", textCall((*block()->competitionNameTexts)[0], 93, 6, 2, 0)}));
}

// The match-day family's header shows the fixture's badge of the user's club, at home or away.
TEST_F(MenuHeaderTest, TheMatchDayHeaderShowsTheUsersClubsBadgeAtHomeOrAway) {
    block()->badgeStrip = twoColourBadgeStrip();
    block()->matchTeamIndexA = 0;
    block()->matchTeamIndexB = 1;
    for (const jboolean home : {jboolean{1}, jboolean{0}}) {
        block()->userAtHome = home;
        enter(0x800000);
        paintMenuHeader(family(0x800000), sub(0x800000));
        EXPECT_EQ(pixel(2 + 21, 1 + 14), kTopBadgeCell) << "at home " << int{home};
    }
}

TEST_F(MenuFrameTest, TheScreenBaseRepaintsOnlyWhenDirtyOrOnTheStatesFirstFrame) {
    struct Case {
        runtime::jboolean dirty;
        jint frames;
        bool painted;
    };
    const Case cases[] = {{1, 5, true}, {0, 1, true}, {0, 2, false}, {0, 0, false}};
    enter(32);
    for (const Case& c : cases) {
        block()->redrawAll = c.dirty;
        block()->framesInState = c.frames;
        paintScreenBase(7, 1);
        const Calls expected = c.painted ? Calls{"background 0 @0,0", "interface 0 @0,0"} : Calls{};
        EXPECT_EQ(recorder.take(), expected) << int{c.dirty} << " " << c.frames;
    }
    enter(515);
    block()->redrawAll = 1;
    paintScreenBase(0, 0);
    EXPECT_EQ(recorder.take(), (Calls{"background 0 @0,0", "interface 0 @0,60"}));
}

} // namespace
} // namespace game::management
