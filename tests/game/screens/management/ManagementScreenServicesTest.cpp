// The management screens' services forward the painters of the menu frame, the message box, the
// small panels, the match screens, the squad views, the competition tables and the cup bracket
// to their files (so the framework, the match engine and the menu handlers reach them through the
// service) and write no interim log line for any of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/FrameRecordFormat.h"
#include "game/screens/management/ManagementScreenServices.h"
#include "tests/game/screens/management/ManagementBench.h"
#include "tests/runtime/LogCapture.h"

namespace game::management {
namespace {

using Calls = std::vector<std::string>;

// Each test paints through one service object on the management bench. The recorder reads back
// what each painter drew, and a LogCapture opened after the setup collects only the log lines of
// the calls under test.
class ManagementScreenServicesTest : public testing::ManagementBench {
protected:
    ManagementScreenServices service;
};

// With nothing installed the game paints through the screens' own class, not a stand-in.
TEST_F(ManagementScreenServicesTest, TheSlotDefaultsToTheScreensOwnClass) {
    // Installing null empties the slot and hands back the service that was there, so the test can
    // put it back before it ends. Until then managementServices() has to produce the screens' own
    // class on its own.
    core::ManagementServices* const installed = core::installManagementServices(nullptr);
    EXPECT_NE(dynamic_cast<ManagementScreenServices*>(&core::managementServices()), nullptr);
    // The restore comes before the last check, and reinstalling must give back the very same
    // object. Without it the following tests would run against whatever this test left in the
    // slot.
    core::installManagementServices(installed);
    EXPECT_EQ(&core::managementServices(), installed);
}

TEST_F(ManagementScreenServicesTest, TheSevenBuiltOperationsPaintThroughTheService) {
    // The state each painter reads: the overlay flags, the two soft-key labels (texts 169 and
    // 171), the menu state and the header and redraw flags.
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
    // Menu state 0x1F gives two key buttons and two labels, so four draws.
    service.paintSoftKeys(0, 0x1F);
    EXPECT_EQ(recorder.take().size(), 4u) << "two buttons and two labels";
    service.paintMenuHeader(1, 2);
    EXPECT_EQ(recorder.take().at(0), "arrow 2 @0,0");
    service.paintScreenHeader(2);
    EXPECT_EQ(recorder.take().at(0), "arrow 1 @0,0");
    // With no badge strip, the badge painter is expected to call prepareFixtureHeader. That call
    // shows in the neighbours' log, not as a draw.
    s->badgeStrip = nullptr;
    service.paintFixtureBadge(0, 2, 1);
    EXPECT_EQ(neighbours.log.take({"prepareFixtureHeader"}), (Calls{"prepareFixtureHeader"}));
    service.paintValuePopup(runtime::newByteArray(2), 0);
    EXPECT_EQ(neighbours.log.take({"updateHintPopup"}).size(), 1u);
    // A four-byte position history with two graph points gives buildValueText data to lay out.
    // Only its log lines are checked, not its draws.
    s->leaguePositionHistory = runtime::newByteArray(4);
    s->graphPointCount = 2;
    service.buildValueText(); // the text box draws with the sprite font itself
    // No painter forwarded by the service may write an "interim:" line. The same check closes
    // every test here.
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("interim:"), std::string::npos) << line;
    }
}

TEST_F(ManagementScreenServicesTest, TheCompetitionTablesPaintThroughTheService) {
    // 32 positions filled with clubs i mod 12 and no user slot. Competition size 0 then leaves the
    // results table with just text 253 to draw.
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
    // The stats panel is judged by the table kind it chooses. Its draws are thrown away next, so
    // the overview's first text is read from a clean take.
    EXPECT_EQ(s->statsTableKind, 1);
    recorder.take();
    service.paintOverviewScreen();
    EXPECT_EQ(recorder.takeTexts().at(0), textCall(322, 56, 100, 2, 1));
    // Menu state 136 is the state the cup bracket is painted under. Here it draws only text 688.
    s->menuState = 136;
    service.paintCupBracket(1, nullptr, 0, 2);
    EXPECT_EQ(recorder.takeTexts(), (Calls{textCall(688, 240, 110, 2, 1)}));
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("interim:"), std::string::npos) << line;
    }
}

TEST_F(ManagementScreenServicesTest, TheMessageBoxAndTheSmallPanelsPaintThroughTheService) {
    GameStatics* const s = block();
    s->overlayFlags = runtime::newBoolArray(4);
    s->menuState = 32;
    // The category icon borrows the bench's empty overlay sprite, so icon draws record without any
    // sprite data.
    s->categoryIconSprite = s->matchOverlaySprite;
    runtime::LogCapture log;
    // Two menu items come out of the box's arguments. Its first draw is the frame piece at 48,188,
    // which the confirm menu and the title text also start with.
    service.paintMessageBox(core::getText(49), 0, 0, -1, 2, 1);
    EXPECT_EQ(recorder.take().at(0), "interface 15 @48,188");
    EXPECT_EQ(s->menuItemCount, 2);
    s->menuState = 513;
    // A pending notice makes updateConfirmMenu paint the same box.
    s->noticePending = 1;
    service.updateConfirmMenu();
    EXPECT_EQ(recorder.take().at(0), "interface 15 @48,188");
    service.paintListRows(core::getText(169), 30, 40, 0);
    EXPECT_EQ(recorder.take(), (Calls{textCall(169, 30, 40, 1, 0)}));
    s->menuState = 32;
    service.paintScrollBar(1, 0, -1, 0, 3);
    EXPECT_EQ(recorder.take().back(), "interface 128 @0,0");
    service.paintOptionRow(core::getText(169), core::getText(171), 10, 20, 240, 0, 0, 0);
    EXPECT_EQ(recorder.take().size(), 2u);
    service.paintTextEntryRow(core::getText(169), core::getText(171), 10, 20, 240, 0, 0, 0);
    EXPECT_EQ(recorder.take().size(), 2u);
    service.paintTitleText(0, 0, 1);
    EXPECT_EQ(recorder.take().at(0), "interface 15 @48,188");
    service.paintFramedPanel();
    EXPECT_EQ(recorder.take().at(0), "interface 65 @0,0");
    // With no hint sprite and the step flag cleared, updateHintPopup is expected to request a hint
    // step rather than draw.
    s->hintSprite = nullptr;
    s->hintStepRequested = 0;
    service.updateHintPopup(core::getText(169));
    EXPECT_TRUE(s->hintStepRequested);
    service.paintCaption(); // the text box draws with the sprite font itself
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("interim:"), std::string::npos) << line;
    }
}

TEST_F(ManagementScreenServicesTest, TheMatchScreensPaintThroughTheService) {
    GameStatics* const s = block();
    // The shortest record with its clock word packed as period 1 and 61 seconds. The clock panel
    // then reads 01:01 at 440,6.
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
    // Screen counter 3 is the state paintDetailPages runs under; the check is only that its first
    // draw is the background.
    s->screenCounter = 3;
    service.paintDetailPages();
    EXPECT_EQ(recorder.take().at(0), "background 0 @0,0");
    service.paintMatchReport();
    EXPECT_EQ(recorder.take().at(0), "arrow 6 @22,179") << "the line-up panel's goalkeeper";
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("interim:"), std::string::npos) << line;
    }
}

TEST_F(ManagementScreenServicesTest, TheSquadViewsPaintThroughTheService) {
    GameStatics* const s = block();
    // A 4-4-2 on both sides with identity orders, so slot i is player i, and the keeper's marker
    // lands at 20,128.
    identityLineups();
    s->twinSprite = runtime::newObject<sprites::ASprite>();
    s->squadPlayerValues = runtime::newShortArray(30);
    s->selectedRow = 0;
    // Row 0 is selected and -1 is set as the marked row.
    s->squadMarkedRow = -1;
    s->menuState = 52;
    runtime::LogCapture log;
    service.paintSquadTable(0, 1, 0);
    EXPECT_EQ(recorder.take().at(0), "arrow 6 @20,128") << "the keeper's marker";
    service.paintDetailScreen(0);
    EXPECT_EQ(recorder.takeTexts().size(), 7u) << "one player's card";
    service.paintTextColumns(1, 9, 360, 504, 48, 0);
    EXPECT_EQ(recorder.takeTexts().size(), 8u) << "the ring's labels";
    service.paintScrollText();
    EXPECT_EQ(recorder.take().at(0), "interface 63 @0,0");
    service.paintProfilePanel(0);
    EXPECT_EQ(recorder.take().at(0), "interface 64 @0,0");
    s->messageRecordCount = 1;
    s->messageRecordPos = 0;
    (*static_cast<runtime::ByteArray*>((*s->messageRecords)[0]))[0] = 4;
    // One message record with first byte 4 lets the offer sheet find its entry. Its first text is
    // the player's name, centred at 240,96.
    service.paintOfferSheet(kFirstSquadPlayer);
    EXPECT_EQ(recorder.takeTexts().at(0), "text 'Player60' @240,96 a2 p1");
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("interim:"), std::string::npos) << line;
    }
}

} // namespace
} // namespace game::management
