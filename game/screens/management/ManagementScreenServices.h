// The management screens' services: every painter and sub-screen the framework, the match engine
// and the menu handlers use, each forwarded to its file in this folder.
#pragma once

#include "game/core/services/ManagementServices.h"

namespace game::management {

class ManagementScreenServices final : public core::ManagementServices {
public:
    // The match screens' header, clock, score line and pop-up box (MatchHeader.h, MatchTopLine.h;
    // the modes have no effect), the cut-corner panel and the cell outline (PositionTexts.h), the
    // fixture badge cell at anchor 0 (ScreenBar.h), the menu frame's header and soft keys
    // (MenuFrame.h).
    void paintScreenHeader(runtime::jint mode) override;
    void paintClockPanel(runtime::jint mode) override;
    void paintScoreLine(profile::Graphics* g, runtime::jint mode) override;
    void paintPopupBox(runtime::jint box) override;
    void paintCutCornerPanel(runtime::jint x, runtime::jint y, runtime::jint w, runtime::jint h,
                             runtime::jint cut, runtime::jint fill, runtime::jint style) override;
    void paintFixtureBadge(runtime::jint team, runtime::jint x, runtime::jint y) override;
    void paintCellOutline(profile::Graphics* g, runtime::jint team, runtime::jint x,
                          runtime::jint y) override;
    void paintMenuHeader(runtime::jint frameIndex, runtime::jint sub) override;
    void paintSoftKeys(runtime::jint frameIndex, runtime::jint sub) override;
    // The message box (MessageBox.h).
    void paintMessageBox(runtime::String* text, runtime::jint unusedA, runtime::jint yOffset,
                         runtime::jint unusedB, runtime::jint mode, runtime::jint unusedC) override;
    // Under the interface's names: paintAnimatedBanner the menu backdrop, paintScrollBar the squad
    // list panel, paintTextColumns the ring's labels, updateConfirmMenu the notice box of state
    // 513, updateSquadPicker the formation page, updateSquadList the player instructions,
    // updateSquadGrid the team tactics, paintScrollText the choice grid, paintListRows one list
    // row, paintTabList the entry list, paintValueSelector the history graph, buildValueText the
    // value list page, paintOverviewScreen the club ranking; the others keep their names.
    void paintAnimatedBanner() override;
    void paintMessageText(runtime::jint mode) override;
    void paintSquadTable(runtime::jint side, runtime::jint visibleRows, runtime::jint mode) override;
    void paintScrollBar(runtime::jint a, runtime::jint b, runtime::jint side, runtime::jint c,
                        runtime::jint d) override;
    void paintDetailScreen(runtime::jint side) override;
    void paintTextColumns(runtime::jint mode, runtime::jint kind, runtime::jint x, runtime::jint y,
                          runtime::jint width, runtime::jboolean goalkeeper) override;
    void updateConfirmMenu() override;
    runtime::jboolean squadSlotsUnchanged() override;
    void checkSquadSlotChanges(runtime::jint answer) override;
    runtime::jint updateSquadPicker(runtime::jint side) override;
    runtime::jint updateSquadList(runtime::jint side) override;
    runtime::jint updateSquadGrid(runtime::jint side) override;
    void paintScrollText() override;
    void paintFramedPanel() override;
    void paintProfilePanel(runtime::jint member) override;
    void paintListRows(runtime::String* text, runtime::jint x, runtime::jint y,
                       runtime::jboolean highlighted) override;
    void paintTabList(runtime::jint firstText, runtime::jint count, runtime::jint flags,
                      runtime::jint mask) override;
    void paintTableScreen(runtime::jint a, runtime::jint b, runtime::jint c) override;
    void paintStatsPanel() override;
    void paintValueSelector(runtime::ByteArray* series, runtime::jint height, runtime::jint unused,
                            runtime::jint scale, runtime::jint mode) override;
    void paintHistoryGraph(const runtime::IntArray* values, runtime::jint scale, runtime::jboolean labelled,
                           runtime::jint unit, runtime::jint kind) override;
    void buildValueText() override;
    void paintResultsTable() override;
    void paintOverviewScreen() override;
    void paintCaption() override;
    void paintScreenBase(runtime::jint unusedA, runtime::jboolean unusedB) override;
    void paintOptionRow(runtime::String* label, runtime::String* value, runtime::jint x, runtime::jint y,
                        runtime::jint valueX, runtime::jboolean arrows, runtime::jboolean dropByFont,
                        runtime::jboolean highlighted) override;
    void updateClubChooser(runtime::ShortArray* candidates) override;
    void paintOfferSheet(runtime::jint player) override;
    void paintScrollTable(runtime::ShortArray* clubs, runtime::jint count, runtime::jint kind,
                          runtime::jint yShift) override;
    void paintCupBracket(runtime::jint mode, runtime::ShortArray* placeClubs, runtime::jboolean blink,
                         runtime::jint round) override;
    void paintFixtureCell(runtime::jint clubA, runtime::jint clubB, runtime::jint slot,
                          runtime::jint selected, runtime::jint monthIndex) override;
    void paintSlotFixture(runtime::jint slot, runtime::jboolean paint, runtime::jint selected,
                          runtime::jint month) override;
    void paintValuePopup(runtime::ByteArray* flags, runtime::jint kind) override;
    void paintDetailPages() override;
    // Restores the team set-up snapshot into record (TeamSetupSnapshot.h).
    void copySquadSlots(runtime::ByteArray* record) override;
    // The line-up panel of both sides (LineupPanels.h).
    void paintMatchReport() override;
    // Snow and rain (MenuBackdrop.h), the hint pop-up, the text-entry row and the title box
    // (SmallPanels.h).
    void paintParticlesCondition1() override;
    void paintParticlesCondition2() override;
    void updateHintPopup(runtime::String* text) override;
    void paintTextEntryRow(runtime::String* label, runtime::String* text, runtime::jint x, runtime::jint y,
                           runtime::jint valueX, runtime::jboolean arrows, runtime::jboolean dropByFont,
                           runtime::jboolean caretAfterLabel) override;
    void paintTitleText(runtime::jint unusedA, runtime::jint yOffset, runtime::jint unusedB) override;
    // The button row (SmallPanels.h) and the action bar (TouchAreas.h).
    runtime::jint paintButtonRow(runtime::jint unusedA, runtime::IntArray* textIds,
                                 runtime::jint highlighted) override;
    void updateActionBar() override;
    // Forwards to the text grid.
    void paintTextGrid(runtime::jint x, runtime::jint y, runtime::jint width, runtime::jint height,
                       runtime::jint rows, runtime::jint columns, const runtime::IntArray* headingIds,
                       const runtime::IntArray* rowIds, const runtime::ObjectArray* cellTexts) override;
};

} // namespace game::management
