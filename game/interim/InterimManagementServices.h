// Stand-in for the management screens' painters until they are built; the built ones (the menu
// frame, the match screens' header, the fixture badge cell, the value-list texts, the message
// box, list rows, squad list panel, hint pop-up, option and text-entry rows, title box, icon
// grid and caption, the competition tables and the cup bracket, the team set-up snapshot and the
// tactics editor pages, and the match screens' clock, score line, pop-up box, line-up panel and
// detail pages) are forwarded to game/screens/management.
#pragma once

#include "game/core/services/ManagementServices.h"

namespace game::interim {

class InterimManagementServices : public core::ManagementServices {
public:
    // paintScreenHeader, paintClockPanel, paintScoreLine, paintPopupBox, paintFixtureBadge (cell
    // at anchor 0), paintMenuHeader and paintSoftKeys forward to the management screens (the modes
    // have no effect); the others paint nothing.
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
    // Forwards to the management screens' message box.
    void paintMessageBox(runtime::String* text, runtime::jint unusedA, runtime::jint yOffset,
                         runtime::jint unusedB, runtime::jint mode, runtime::jint unusedC) override;
    // Paint nothing and take no input, but for buildValueText, paintScreenBase, paintValuePopup,
    // paintScrollBar (the squad list panel), updateConfirmMenu (the notice of state 513),
    // paintFramedPanel (the training choice panel), paintListRows, paintCaption, paintOptionRow,
    // paintTextEntryRow, updateHintPopup, paintTitleText, paintTableScreen, paintStatsPanel,
    // paintResultsTable, paintOverviewScreen (the club ranking) and paintCupBracket, which forward
    // to the management screens, and the snapshot's comparison and restore and the tactics pages
    // (updateSquadPicker the formation page, updateSquadList the player instructions,
    // updateSquadGrid the team tactics), which forward to the editor; paintDetailPages,
    // paintScrollTable and paintValueSelector (the history graph) forward to the management screens.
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
    void paintValuePopup(runtime::ByteArray* flags, runtime::jint kind) override;
    void paintDetailPages() override;
    // Forwards to the team set-up snapshot.
    void copySquadSlots(runtime::ByteArray* record) override;
    // Forwards to the line-up panel of both sides.
    void paintMatchReport() override;
    // Each paints nothing but updateHintPopup, paintTextEntryRow and paintTitleText, which forward.
    void paintParticlesCondition1() override;
    void paintParticlesCondition2() override;
    void updateHintPopup(runtime::String* text) override;
    void paintTextEntryRow(runtime::String* label, runtime::String* text, runtime::jint x, runtime::jint y,
                           runtime::jint valueX, runtime::jboolean arrows, runtime::jboolean dropByFont,
                           runtime::jboolean caretAfterLabel) override;
    void paintTitleText(runtime::jint unusedA, runtime::jint yOffset, runtime::jint unusedB) override;
    // Forward to the button row and the action bar.
    runtime::jint paintButtonRow(runtime::jint unusedA, runtime::IntArray* textIds,
                                 runtime::jint highlighted) override;
    void updateActionBar() override;
    // Forwards to the text grid.
    void paintTextGrid(runtime::jint x, runtime::jint y, runtime::jint width, runtime::jint height,
                       runtime::jint rows, runtime::jint columns, const runtime::IntArray* headingIds,
                       const runtime::IntArray* rowIds, const runtime::IntArray* cellIds) override;
};

} // namespace game::interim
