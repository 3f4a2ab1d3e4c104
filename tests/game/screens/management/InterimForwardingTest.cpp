// The interim management class forwards the built painters of the menu frame and of the match
// screens to the management screens (so the framework, the match engine and the menu handlers
// reach them through the service) and writes no interim log line for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interim/InterimManagementServices.h"
#include "game/match/FrameRecordFormat.h"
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

TEST_F(InterimForwardingTest, TheMatchScreensPaintThroughTheService) {
    GameStatics* const s = block();
    s->frameRecord = runtime::newShortArray(match::frame::kShortestRecord);
    (*s->frameRecord)[match::frame::kClockWord] =
        static_cast<runtime::jshort>(match::frame::packClockWord(1, 61));
    runtime::LogCapture log;
    service.paintClockPanel(0);
    EXPECT_EQ(recorder.takeTexts(), (Calls{"text '01:01' @440,6 a2 p0"}));
    service.paintScoreLine(graphics, 1);
    EXPECT_EQ(recorder.takeTexts().size(), 1u) << "the score; the bench has no club names";
    service.paintPopupBox(1);
    EXPECT_EQ(recorder.take(), Calls{}) << "the pop-up box draws nothing";
    s->screenCounter = 3;
    service.paintDetailPages();
    EXPECT_EQ(recorder.take().at(0), "background 0 @0,0");
    service.paintMatchReport();
    EXPECT_EQ(recorder.take().at(0), "arrow 6 @22,179") << "the line-up panel's goalkeeper";
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("interim:"), std::string::npos) << line;
    }
}

} // namespace
} // namespace game::management
