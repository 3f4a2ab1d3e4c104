// The league screens on the menu bench: the match report's way back (to the calendar or the
// hub, the early rounds' work lists released), the bracket's scroll limits, the first frame of
// an overview opened from the hub, and the rules text's team count by highlighted entry.
#include "game/screens/menus/clubs/LeagueScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/ForwardingInformationScreens.h"
#include "tests/game/support/MenuBench.h"

namespace game::menus {
namespace {

using testing::MenuBench;

class LeagueScreensTest : public MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        GameStatics* const s = block();
        s->viewingOwnLeague = 1;
        s->userLeague = 0;
        (*s->leagueSizes)[0] = 16;
    }
    static std::string textOfId(const jint id) { return text(core::getText(id)); }

    MenuFlowServices handlers;
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
};

// The table screens show every row for the user's own competitions by their round flags; for
// another league by its state slot; for the continental cup by its own record also when the
// user's club is out of it, never by a national cup's slot.
TEST_F(LeagueScreensTest, TheTableScreensShowAllRowsOfACompetitionWhoseStateIsKept) {
    GameStatics* const s = block();
    s->stateRecordUsed = runtime::newByteArray(21);
    const struct {
        const char* name;
        jint kind;
        jbyte own, leagueFlag, continentalFlag;
        jint viewed, usedSlot;
        jint expected;
    } cases[] = {
        {"own league, its record kept", 1, 1, 1, 0, 0, -1, 1},
        {"own league, no record yet", 1, 1, 0, 1, 0, -1, 0},
        {"another league, its slot used", 1, 0, 0, 0, 5, 5, 1},
        {"another league, its slot unused", 1, 0, 1, 1, 5, 6, 0},
        {"the continental cup without the user", 3, 0, 0, 1, 3, -1, 1},
        {"not by a national cup's slot", 3, 0, 0, 0, 3, 16, 0},
    };
    for (const auto& c : cases) {
        std::fill_n(s->stateRecordUsed->data(), 21, jbyte{-1});
        if (c.usedSlot >= 0) {
            (*s->stateRecordUsed)[c.usedSlot] = 1;
        }
        s->menuState = 0x400001;
        s->currentFixtureKind = c.kind;
        s->viewingOwnLeague = c.own;
        s->roundFlagLeague = c.leagueFlag;
        s->roundFlagContinental = c.continentalFlag;
        s->viewedLeague = c.viewed;
        noInput();
        frame();
        EXPECT_EQ(s->tableShowsAll, c.expected) << c.name;
    }
}

TEST_F(LeagueScreensTest, TheReportReturnsToWhereItWasOpenedFrom) {
    GameStatics* const s = block();
    struct Case {
        jbyte fromCalendar;
        jint kind, expected;
    };
    for (const Case c : {Case{1, 1, 2051}, Case{0, 1, 2055}, Case{0, 3, 2055}, Case{1, 4, 2051}}) {
        s->menuState = 0x400004;
        s->scheduleFromSave = c.fromCalendar;
        s->currentFixtureKind = c.kind;
        s->scheduleType = c.kind;
        s->selectedRow = 4;
        s->tableRefreshed = 0;
        s->earlyRoundWork20 = runtime::newShortArray(20);
        s->earlyRoundWork32 = runtime::newShortArray(32);
        s->earlyRoundWork14 = runtime::newShortArray(14);
        keys(4096);
        frame();
        EXPECT_EQ(s->menuState, c.expected) << int{c.fromCalendar} << " " << c.kind;
        EXPECT_EQ(s->earlyRoundWork20.get(), nullptr);
        EXPECT_EQ(s->earlyRoundWork32.get(), nullptr);
        EXPECT_EQ(s->earlyRoundWork14.get(), nullptr);
        if (c.expected == 2055) {
            EXPECT_EQ(s->selectedRow, 0);
            EXPECT_EQ(s->tableRefreshed, 1);
        }
    }
    // Without the back key the report stays and keeps its buffers.
    s->menuState = 0x400004;
    s->earlyRoundWork20 = runtime::newShortArray(20);
    noInput();
    frame();
    EXPECT_EQ(s->menuState, 0x400004);
    EXPECT_NE(s->earlyRoundWork20.get(), nullptr);
}

TEST_F(LeagueScreensTest, TheBracketScrollsByFiveWithinTheLeague) {
    GameStatics* const s = block();
    struct Case {
        jint row, key, expected;
    };
    const Case cases[] = {
        {0, 1, 0}, {5, 1, 0}, {0, 16, 5}, {10, 16, 15}, {15, 16, 15}, {12, 16, 12},
    };
    for (const Case& c : cases) {
        s->menuState = 0x400000;
        s->currentFixtureKind = 1;
        s->leagueScreenMode = 1;
        s->tableFirstRow = c.row;
        keys(c.key);
        frame();
        EXPECT_EQ(s->tableFirstRow, c.expected) << c.row << " " << c.key;
    }
    // The scroll squares above and below the bracket answer a release.
    s->tableFirstRow = 0;
    releaseAt(240, 530);
    frame();
    EXPECT_EQ(s->tableFirstRow, 5);
    releaseAt(240, 190);
    frame();
    EXPECT_EQ(s->tableFirstRow, 0);
}

TEST_F(LeagueScreensTest, AnOverviewOpenedFromTheHubBrowsesWithoutScrollingAtOnce) {
    GameStatics* const s = block();
    s->menuState = 0x400000;
    s->currentFixtureKind = 1;
    s->leagueScreenMode = 3;
    s->tableFirstRow = 0;
    keys(16);
    frame();
    EXPECT_EQ(s->leagueScreenMode, 1);
    EXPECT_EQ(s->tableFirstRow, 0);
}

// The kinds the standings and the round results are painted with, the game's painters kept.
class LeagueKindsPainted final : public testing::ForwardingInformationScreens {
public:
    void paintStandingsTable(jint kind, jint showRows, jint blink, jint shift) override {
        standings.push_back(kind);
        ForwardingInformationScreens::paintStandingsTable(kind, showRows, blink, shift);
    }
    void paintRoundResults(jint kind, jint shift) override {
        rounds.push_back(kind);
        ForwardingInformationScreens::paintRoundResults(kind, shift);
    }
    std::vector<jint> standings;
    std::vector<jint> rounds;
};

// On a day without a fixture of its own (no kind today) the overview and the round's results
// show the competition the browser has loaded, the league until another is chosen; a fixture's
// kind goes first.
TEST_F(LeagueScreensTest, ADayWithoutAFixtureShowsTheLoadedCompetition) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint today, loaded, shown;
    };
    const Case cases[] = {
        {"nothing loaded yet: the league", -1, 0, 1},
        {"the league loaded", -1, 1, 1},
        {"the browser's pair of two clubs: the league", -1, 4, 1},
        {"today's fixture first", 3, 1, 3},
    };
    for (const Case& c : cases) {
        LeagueKindsPainted painted;
        s->currentFixtureKind = c.today;
        s->lastTableCompetition = c.loaded;
        s->leagueScreenMode = 1;
        s->scheduleFromSave = 0;
        s->menuState = 0x400000;
        noInput();
        frame();
        s->menuState = 0x400004;
        frame();
        EXPECT_EQ(painted.standings, std::vector<jint>{c.shown}) << c.name;
        EXPECT_EQ(painted.rounds, std::vector<jint>{c.shown}) << c.name;
    }
}

TEST_F(LeagueScreensTest, TheRulesTextCountsTheTeamsOfTheHighlightedEntry) {
    const auto withCount = [](const jint id, const jint teams) {
        std::string value = textOfId(id);
        const std::string marker = constantText(225);
        const std::string count = std::to_string(teams) + constantText(1);
        for (std::size_t at = value.find(marker); !marker.empty() && at != std::string::npos;
             at = value.find(marker, at + count.size())) {
            value.replace(at, marker.size(), count);
        }
        return value;
    };
    ASSERT_NE(textOfId(45).find(constantText(225)), std::string::npos) << "text 45 holds the team count";
    struct Case {
        jint kind, entry;
        std::string expected;
    };
    const Case cases[] = {
        {2, 14, withCount(45, 8)},  {2, 15, withCount(45, 7)},  {2, 16, withCount(45, 7)},
        {2, 17, withCount(45, 2)},  {2, 18, withCount(45, 4)},  {2, 13, withCount(45, 16)},
        {2, 0, withCount(45, 16)},  {2, 19, withCount(42, 16)}, {1, 14, textOfId(41)},
        {3, 14, textOfId(40)},      {4, 0, textOfId(43)},       {1, 11, textOfId(44)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(leagueRulesText(c.kind, c.entry)), c.expected) << c.kind << " " << c.entry;
    }
    // The rules screen leaves browsing and clears the left soft key.
    GameStatics* const s = block();
    s->menuState = 0x400005;
    s->leagueScreenMode = 1;
    noInput();
    frame();
    EXPECT_EQ(s->leagueScreenMode, 0);
    EXPECT_EQ(text(s->softKeyLeftLabel), constantText(1));
}

} // namespace
} // namespace game::menus
