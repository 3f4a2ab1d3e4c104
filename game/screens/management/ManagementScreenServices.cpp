// The management screens' services (see ManagementScreenServices.h).
#include "game/screens/management/ManagementScreenServices.h"

#include "game/screens/management/career/ClubChooser.h"
#include "game/screens/management/tables/CompetitionTables.h"
#include "game/screens/management/tables/CupBracket.h"
#include "game/screens/management/squad/DetailPages.h"
#include "game/screens/management/frame/EntryList.h"
#include "game/screens/management/tables/FixtureCells.h"
#include "game/screens/management/tables/HistoryGraph.h"
#include "game/screens/management/squad/LineupPanels.h"
#include "game/screens/management/frame/MatchHeader.h"
#include "game/screens/management/frame/MatchTopLine.h"
#include "game/screens/management/frame/MenuBackdrop.h"
#include "game/screens/management/frame/MenuFrame.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/management/frame/PositionTexts.h"
#include "game/screens/management/frame/ScreenBar.h"
#include "game/screens/management/tables/ScrollTable.h"
#include "game/screens/management/career/SeasonTitle.h"
#include "game/screens/management/frame/SmallPanels.h"
#include "game/screens/management/squad/SquadPanels.h"
#include "game/screens/management/squad/SquadViews.h"
#include "game/screens/management/squad/TacticsPages.h"
#include "game/screens/management/squad/TeamSetupSnapshot.h"
#include "game/screens/management/frame/TouchAreas.h"
#include "runtime/Service.h"

namespace game::management {

// Passes mode on unchanged; the clock and score-line forwarders below drop theirs.
void ManagementScreenServices::paintScreenHeader(const runtime::jint mode) {
    management::paintScreenHeader(mode);
}

// The mode is ignored because management::paintClockPanel takes no arguments, so every mode paints
// the same clock panel.
void ManagementScreenServices::paintClockPanel(runtime::jint /*mode*/) {
    management::paintClockPanel();
}

// Only the graphics context reaches management::paintScoreLine; mode is discarded.
void ManagementScreenServices::paintScoreLine(profile::Graphics* const g, runtime::jint /*mode*/) {
    management::paintScoreLine(g);
}

// The box number is forwarded as is.
void ManagementScreenServices::paintPopupBox(const runtime::jint box) {
    management::paintPopupBox(box);
}

// All seven arguments keep their order, so the caller's x, y, w, h, cut, fill and style map one to
// one onto the panel painter.
void ManagementScreenServices::paintCutCornerPanel(const runtime::jint x, const runtime::jint y,
                                                   const runtime::jint w, const runtime::jint h,
                                                   const runtime::jint cut, const runtime::jint fill,
                                                   const runtime::jint style) {
    management::paintCutCornerPanel(x, y, w, h, cut, fill, style);
}

// Adapts the interface's three-argument form to the four-argument badge painter by fixing the last
// argument.
void ManagementScreenServices::paintFixtureBadge(const runtime::jint team, const runtime::jint x,
                                                 const runtime::jint y) {
    // The three-argument callers paint the cell at its top-left corner.
    management::paintFixtureBadge(team, x, y, 0);
}

// The graphics context and the team and position arguments keep their order.
void ManagementScreenServices::paintCellOutline(profile::Graphics* const g, const runtime::jint team,
                                                const runtime::jint x, const runtime::jint y) {
    management::paintCellOutline(g, team, x, y);
}

// Takes the same frameIndex and sub pair as paintSoftKeys, and passes each on unchanged.
void ManagementScreenServices::paintMenuHeader(const runtime::jint frameIndex, const runtime::jint sub) {
    management::paintMenuHeader(frameIndex, sub);
}

void ManagementScreenServices::paintSoftKeys(const runtime::jint frameIndex, const runtime::jint sub) {
    management::paintSoftKeys(frameIndex, sub);
}

// Every argument, including the three unused ones, is forwarded by position, so the order text,
// unusedA, yOffset, unusedB, mode, unusedC must match management::paintMessageBox.
void ManagementScreenServices::paintMessageBox(runtime::String* const text, const runtime::jint unusedA,
                                               const runtime::jint yOffset, const runtime::jint unusedB,
                                               const runtime::jint mode, const runtime::jint unusedC) {
    management::paintMessageBox(text, unusedA, yOffset, unusedB, mode, unusedC);
}

// Despite the interface name, this call paints the menu backdrop, which takes no arguments.
void ManagementScreenServices::paintAnimatedBanner() {
    management::paintMenuBackdrop();
}

// mode is folded to 0 or 1 before it reaches paintSeasonTitle: mode 3 or -1 both pass 1, and mode
// 0 passes 0.
void ManagementScreenServices::paintMessageText(const runtime::jint mode) {
    management::paintSeasonTitle(mode != 0 ? 1 : 0);
}

// side, visibleRows and mode pass through in order.
void ManagementScreenServices::paintSquadTable(const runtime::jint side, const runtime::jint visibleRows,
                                               const runtime::jint mode) {
    management::paintSquadTable(side, visibleRows, mode);
}

// Goes to the squad list panel; a, b, side, c and d keep the caller's order and values.
void ManagementScreenServices::paintScrollBar(const runtime::jint a, const runtime::jint b,
                                              const runtime::jint side, const runtime::jint c,
                                              const runtime::jint d) {
    management::paintSquadListPanel(a, b, side, c, d);
}

void ManagementScreenServices::paintDetailScreen(const runtime::jint side) {
    management::paintDetailScreen(side);
}

void ManagementScreenServices::paintTextColumns(const runtime::jint mode, const runtime::jint kind,
                                                const runtime::jint x, const runtime::jint y,
                                                const runtime::jint width,
                                                const runtime::jboolean goalkeeper) {
    // The ring's arguments in the caller's order: the unused int, the flags, the centre, the scale.
    management::paintRingLabels(mode, kind, x, y, width, goalkeeper);
}

// The interface calls this the confirm menu, but the call updates the notice box.
void ManagementScreenServices::updateConfirmMenu() {
    management::updateNoticeBox();
}

// Hands back the module function's result directly; nothing is cached here.
runtime::jboolean ManagementScreenServices::squadSlotsUnchanged() {
    return management::squadSlotsUnchanged();
}

void ManagementScreenServices::checkSquadSlotChanges(const runtime::jint answer) {
    management::checkSquadSlotChanges(answer);
}

// Returns whatever the formation page update returns for side, untouched.
runtime::jint ManagementScreenServices::updateSquadPicker(const runtime::jint side) {
    return management::updateFormationPage(side);
}

// Uses the same pattern for the player instructions page.
runtime::jint ManagementScreenServices::updateSquadList(const runtime::jint side) {
    return management::updatePlayerInstructionsPage(side);
}

// Uses the same pattern for the team tactics page.
runtime::jint ManagementScreenServices::updateSquadGrid(const runtime::jint side) {
    return management::updateTeamTacticsPage(side);
}

// Runs the ten-choice grid, which also reads keys and touches and can confirm a choice, so this
// call does more than paint.
void ManagementScreenServices::paintScrollText() {
    management::paintChoiceGrid();
}

void ManagementScreenServices::paintFramedPanel() {
    management::paintFramedPanel();
}

void ManagementScreenServices::paintProfilePanel(const runtime::jint member) {
    management::paintProfilePanel(member);
}

// Each call forwards a single row to management::paintListRow.
void ManagementScreenServices::paintListRows(runtime::String* const text, const runtime::jint x,
                                             const runtime::jint y, const runtime::jboolean highlighted) {
    management::paintListRow(text, x, y, highlighted);
}

// Goes to the entry list with firstText, count, flags and mask in order.
void ManagementScreenServices::paintTabList(const runtime::jint firstText, const runtime::jint count,
                                            const runtime::jint flags, const runtime::jint mask) {
    management::paintEntryList(firstText, count, flags, mask);
}

// Only a is folded to 0 or 1; b and c pass as they are, so a = 7 gives paintTableScreen(1, b, c).
void ManagementScreenServices::paintTableScreen(const runtime::jint a, const runtime::jint b,
                                                const runtime::jint c) {
    management::paintTableScreen(a != 0 ? 1 : 0, b, c);
}

void ManagementScreenServices::paintStatsPanel() {
    management::paintStatsPanel();
}

// The series array and all four ints go through unchanged, the unused one included.
void ManagementScreenServices::paintValueSelector(runtime::ByteArray* const series,
                                                  const runtime::jint height, const runtime::jint unused,
                                                  const runtime::jint scale, const runtime::jint mode) {
    management::paintValueSelector(series, height, unused, scale, mode);
}

// The values array stays const all the way to the graph painter.
void ManagementScreenServices::paintHistoryGraph(const runtime::IntArray* const values, const runtime::jint scale,
                                                 const runtime::jboolean labelled, const runtime::jint unit,
                                                 const runtime::jint kind) {
    management::paintHistoryGraph(values, scale, labelled, unit, kind);
}

// This call paints the value list page and returns nothing, so no text comes back to the caller.
void ManagementScreenServices::buildValueText() {
    management::paintValueListPage();
}

void ManagementScreenServices::paintResultsTable() {
    management::paintResultsTable();
}

// Paints the club ranking.
void ManagementScreenServices::paintOverviewScreen() {
    management::paintClubRanking();
}

void ManagementScreenServices::paintCaption() {
    management::paintCaption();
}

// Both unused arguments are still passed on.
void ManagementScreenServices::paintScreenBase(const runtime::jint unusedA, const runtime::jboolean unusedB) {
    management::paintScreenBase(unusedA, unusedB);
}

// The eight arguments are positional; swapping any two of the three jboolean flags would still
// compile.
void ManagementScreenServices::paintOptionRow(runtime::String* const label, runtime::String* const value,
                                              const runtime::jint x, const runtime::jint y,
                                              const runtime::jint valueX, const runtime::jboolean arrows,
                                              const runtime::jboolean dropByFont,
                                              const runtime::jboolean highlighted) {
    management::paintOptionRow(label, value, x, y, valueX, arrows, dropByFont, highlighted);
}

// The chooser receives the caller's candidates pointer itself.
void ManagementScreenServices::updateClubChooser(runtime::ShortArray* const candidates) {
    management::updateClubChooser(candidates);
}

void ManagementScreenServices::paintOfferSheet(const runtime::jint player) {
    management::paintOfferSheet(player);
}

void ManagementScreenServices::paintScrollTable(runtime::ShortArray* const clubs, const runtime::jint count,
                                                const runtime::jint kind, const runtime::jint yShift) {
    management::paintScrollTable(clubs, count, kind, yShift);
}

void ManagementScreenServices::paintCupBracket(const runtime::jint mode,
                                               runtime::ShortArray* const placeClubs,
                                               const runtime::jboolean blink, const runtime::jint round) {
    management::paintCupBracket(mode, placeClubs, blink, round);
}

// clubA and clubB reach the cell painter in the caller's order, followed by slot, selected and
// monthIndex.
void ManagementScreenServices::paintFixtureCell(const runtime::jint clubA, const runtime::jint clubB,
                                                const runtime::jint slot, const runtime::jint selected,
                                                const runtime::jint monthIndex) {
    management::paintFixtureCell(clubA, clubB, slot, selected, monthIndex);
}

void ManagementScreenServices::paintSlotFixture(const runtime::jint slot, const runtime::jboolean paint,
                                                const runtime::jint selected, const runtime::jint month) {
    management::paintSlotFixture(slot, paint, selected, month);
}

// All nine arguments are forwarded in order, and the three arrays remain const.
void ManagementScreenServices::paintTextGrid(const runtime::jint x, const runtime::jint y, const runtime::jint width,
                                             const runtime::jint height, const runtime::jint rows,
                                             const runtime::jint columns, const runtime::IntArray* const headingIds,
                                             const runtime::IntArray* const rowIds,
                                             const runtime::ObjectArray* const cellTexts) {
    management::paintTextGrid(x, y, width, height, rows, columns, headingIds, rowIds, cellTexts);
}

void ManagementScreenServices::paintValuePopup(runtime::ByteArray* const flags, const runtime::jint kind) {
    management::paintValuePopup(flags, kind);
}

void ManagementScreenServices::paintDetailPages() {
    management::paintDetailPages();
}

void ManagementScreenServices::copySquadSlots(runtime::ByteArray* const record) {
    management::copySquadSlots(record);
}

// Despite the interface name, this call paints the line-up panel.
void ManagementScreenServices::paintMatchReport() {
    management::paintLineupPanel();
}

// Condition 1 paints snow.
void ManagementScreenServices::paintParticlesCondition1() {
    management::paintSnow();
}

// Condition 2 paints rain.
void ManagementScreenServices::paintParticlesCondition2() {
    management::paintRain();
}

void ManagementScreenServices::updateHintPopup(runtime::String* const text) {
    management::updateHintPopup(text);
}

// Has the same layout as paintOptionRow except for the last flag, caretAfterLabel.
void ManagementScreenServices::paintTextEntryRow(runtime::String* const label, runtime::String* const text,
                                                 const runtime::jint x, const runtime::jint y,
                                                 const runtime::jint valueX, const runtime::jboolean arrows,
                                                 const runtime::jboolean dropByFont,
                                                 const runtime::jboolean caretAfterLabel) {
    management::paintTextEntryRow(label, text, x, y, valueX, arrows, dropByFont, caretAfterLabel);
}

void ManagementScreenServices::paintTitleText(const runtime::jint unusedA, const runtime::jint yOffset,
                                              const runtime::jint unusedB) {
    management::paintTitleText(unusedA, yOffset, unusedB);
}

// Returns the button row painter's jint result unchanged.
runtime::jint ManagementScreenServices::paintButtonRow(const runtime::jint unusedA,
                                                       runtime::IntArray* const textIds,
                                                       const runtime::jint highlighted) {
    return management::paintButtonRow(unusedA, textIds, highlighted);
}

void ManagementScreenServices::updateActionBar() {
    management::updateActionBar();
}

} // namespace game::management

namespace game::core {

// Reads the slot instantiated for ManagementServices with ManagementScreenServices;
// installManagementServices uses the identical instantiation, so both functions work on one slot.
ManagementServices& managementServices() {
    return runtime::serviceSlot<ManagementServices, management::ManagementScreenServices>().get();
}

// Hands service to that same slot and returns what its install returns.
ManagementServices* installManagementServices(ManagementServices* const service) {
    return runtime::serviceSlot<ManagementServices, management::ManagementScreenServices>().install(service);
}

} // namespace game::core
