// The interim management class forwards the built painters of the menu frame to the management
// screens (so the framework, the match engine and the menu handlers reach them through the
// service) and writes no interim log line for them, nor for the competition tables and the cup
// bracket, which it forwards as well.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interim/InterimManagementServices.h"
#include "tests/game/screens/management/ManagementBench.h"
#include "tests/runtime/LogCapture.h"

namespace game::management {
namespace {

using Calls = std::vector<std::string>;

class InterimForwardingTest : public testing::ManagementBench {
protected:
    interim::InterimManagementServices service;
};

TEST_F(InterimForwardingTest, TheSevenBuiltOperationsPaintThroughTheService) {
    GameStatics* const s = block();
    s->overlayFlags = runtime::newBoolArray(4);
    s->softKeyLeftLabel = core::getText(169);
    s->softKeyRightLabel = core::getText(171);
    s->menuState = 0x1F;
    s->headerShownOnce = 1;
    s->redrawAll = 1;
    s->topState = 2;
    runtime::LogCapture log;
    service.paintScreenBase(0, 0);
    EXPECT_EQ(recorder.take(), (Calls{"background 0 @0,0", "interface 0 @0,0"}));
    service.paintSoftKeys(0, 0x1F);
    EXPECT_EQ(recorder.take().size(), 4u) << "two buttons and two labels";
    service.paintMenuHeader(1, 2);
    EXPECT_EQ(recorder.take().at(0), "arrow 2 @0,0");
    service.paintScreenHeader(2);
    EXPECT_EQ(recorder.take().at(0), "arrow 1 @0,0");
    s->badgeStrip = nullptr;
    service.paintFixtureBadge(0, 2, 1);
    EXPECT_EQ(neighbours.log.take({"prepareFixtureHeader"}), (Calls{"prepareFixtureHeader"}));
    service.paintValuePopup(runtime::newByteArray(2), 0);
    EXPECT_EQ(neighbours.log.take({"updateHintPopup"}).size(), 1u);
    s->leaguePositionHistory = runtime::newByteArray(4);
    s->graphPointCount = 2;
    service.buildValueText(); // the text box draws with the sprite font itself
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("interim:"), std::string::npos) << line;
    }
}

TEST_F(InterimForwardingTest, TheCompetitionTablesPaintThroughTheService) {
    fillCompetition();
    GameStatics* const s = block();
    s->roundFixtures = runtime::newByteArray(64);
    s->competitionSize = 0;
    s->menuState = 0x400001;
    runtime::LogCapture log;
    service.paintResultsTable();
    EXPECT_EQ(recorder.takeTexts(), (Calls{textCall(253, 240, 120, 18, 1)}));
    service.paintTableScreen(0, 0, 0);
    EXPECT_EQ(recorder.takeTexts().size(), 4u) << "the headings";
    service.paintStatsPanel();
    EXPECT_EQ(s->statsTableKind, 1);
    recorder.take();
    service.paintOverviewScreen();
    EXPECT_EQ(recorder.takeTexts().at(0), textCall(322, 56, 96, 2, 1));
    s->menuState = 136;
    service.paintCupBracket(1, nullptr, 0, 2);
    EXPECT_EQ(recorder.takeTexts(), (Calls{textCall(688, 240, 110, 2, 1)}));
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("interim:"), std::string::npos) << line;
    }
}

} // namespace
} // namespace game::management
