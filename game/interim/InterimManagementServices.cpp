// The interim management screen painters (see InterimManagementServices.h).
#include "game/interim/InterimManagementServices.h"

#include "game/core/GameStatics.h"
#include "game/interim/InterimLog.h"
#include "game/screens/management/ClubChooser.h"
#include "game/screens/management/CompetitionTables.h"
#include "game/screens/management/CupBracket.h"
#include "game/screens/management/DetailPages.h"
#include "game/screens/management/EntryList.h"
#include "game/screens/management/FixtureCells.h"
#include "game/screens/management/HistoryGraph.h"
#include "game/screens/management/LineupPanels.h"
#include "game/screens/management/MatchHeader.h"
#include "game/screens/management/MatchTopLine.h"
#include "game/screens/management/MenuBackdrop.h"
#include "game/screens/management/MenuFrame.h"
#include "game/screens/management/MessageBox.h"
#include "game/screens/management/PositionTexts.h"
#include "game/screens/management/ScreenBar.h"
#include "game/screens/management/ScrollTable.h"
#include "game/screens/management/SmallPanels.h"
#include "game/screens/management/SquadPanels.h"
#include "game/screens/management/SquadViews.h"
#include "game/screens/management/TacticsPages.h"
#include "game/screens/management/TeamSetupSnapshot.h"
#include "game/screens/management/TouchAreas.h"

namespace game::interim {

namespace {
// Maps each call of the core ManagementServices interface onto a painter or page updater in the
// management screens, so the class keeps no state of its own and any order of calls is whatever
// those functions need. Most methods hand their arguments on unchanged, but a few adapt them: the
// clock and score-line modes are dropped, the fixture badge gets a fixed fourth argument, and the
// table screen's first argument is folded to 0 or 1. Several methods reach a function of another
// name, such as the squad updaters reaching the tactics editor's pages. noPainter only passes a
// description to logFirstCall.
void noPainter() {
    logFirstCall("the management screens' painters (paint nothing)");
}
} // namespace

// Unlike the clock panel and score line below, the header keeps its mode and passes it on.
void InterimManagementServices::paintScreenHeader(const runtime::jint mode) {
    management::paintScreenHeader(mode);
}

// The mode is discarded because the management clock panel takes no argument, so every value draws
// the same panel.
void InterimManagementServices::paintClockPanel(runtime::jint /*mode*/) {
    management::paintClockPanel();
}

// Only the Graphics context reaches the score-line painter, and the mode is dropped, so a caller
// cannot vary the line through it.
void InterimManagementServices::paintScoreLine(profile::Graphics* const g, runtime::jint /*mode*/) {
    management::paintScoreLine(g);
}

// The box id goes through unchanged, and its meaning belongs to the management pop-up painter.
void InterimManagementServices::paintPopupBox(const runtime::jint box) {
    management::paintPopupBox(box);
}

// All seven values reach the management painter in the order received, with no clamping here, so a
// zero or negative width or height goes through as given.
void InterimManagementServices::paintCutCornerPanel(const runtime::jint x, const runtime::jint y,
                                                    const runtime::jint w, const runtime::jint h,
                                                    const runtime::jint cut, const runtime::jint fill,
                                                    const runtime::jint style) {
    management::paintCutCornerPanel(x, y, w, h, cut, fill, style);
}

// The interface has no anchor argument, so every badge painted through this service uses anchor
// value 0.
void InterimManagementServices::paintFixtureBadge(const runtime::jint team, const runtime::jint x,
                                                  const runtime::jint y) {
    // The three-argument callers paint the cell at its top-left corner.
    management::paintFixtureBadge(team, x, y, 0);
}

// Unlike paintFixtureBadge, this takes an explicit Graphics and forwards it with the team and
// position.
void InterimManagementServices::paintCellOutline(profile::Graphics* const g, const runtime::jint team,
                                                 const runtime::jint x, const runtime::jint y) {
    management::paintCellOutline(g, team, x, y);
}

// Shares its frameIndex and sub parameters with paintSoftKeys, and neither method checks their
// range.
void InterimManagementServices::paintMenuHeader(const runtime::jint frameIndex, const runtime::jint sub) {
    management::paintMenuHeader(frameIndex, sub);
}

void InterimManagementServices::paintSoftKeys(const runtime::jint frameIndex, const runtime::jint sub) {
    management::paintSoftKeys(frameIndex, sub);
}

// All six arguments, including the three named unused, reach the management message box in their
// received order, so callers must keep yOffset and mode in the third and fifth places.
void InterimManagementServices::paintMessageBox(runtime::String* const text, const runtime::jint unusedA,
                                                const runtime::jint yOffset, const runtime::jint unusedB,
                                                const runtime::jint mode, const runtime::jint unusedC) {
    management::paintMessageBox(text, unusedA, yOffset, unusedB, mode, unusedC);
}

// The banner is drawn by the management menu backdrop, which takes no argument, so what a call
// draws depends only on the state that painter reads.
void InterimManagementServices::paintAnimatedBanner() {
    management::paintMenuBackdrop();
}

void InterimManagementServices::paintMessageText(const runtime::jint mode) {
    management::paintMessageText(mode);
}

// side, visibleRows and mode go through untouched, and a visibleRows of 0 or less is not filtered
// here.
void InterimManagementServices::paintSquadTable(const runtime::jint side, const runtime::jint visibleRows,
                                                const runtime::jint mode) {
    management::paintSquadTable(side, visibleRows, mode);
}

// Despite its name this draws the squad list panel, not a bar; a, b, c and d keep their positions
// around side, which stays third.
void InterimManagementServices::paintScrollBar(const runtime::jint a, const runtime::jint b,
                                               const runtime::jint side, const runtime::jint c,
                                               const runtime::jint d) {
    management::paintSquadListPanel(a, b, side, c, d);
}

void InterimManagementServices::paintDetailScreen(const runtime::jint side) {
    management::paintDetailScreen(side);
}

// Reaches the ring-label painter rather than a column painter, and goalkeeper stays the last
// argument.
void InterimManagementServices::paintTextColumns(const runtime::jint mode, const runtime::jint kind,
                                                 const runtime::jint x, const runtime::jint y,
                                                 const runtime::jint width,
                                                 const runtime::jboolean goalkeeper) {
    // The ring's arguments in the caller's order: the unused int, the flags, the centre, the scale.
    management::paintRingLabels(mode, kind, x, y, width, goalkeeper);
}

// Served by the management notice box updater, so no confirm menu logic lives here.
void InterimManagementServices::updateConfirmMenu() {
    management::updateNoticeBox();
}

// Returns the management check's result unchanged, so true means the squad slots match whatever
// that check compares them against.
runtime::jboolean InterimManagementServices::squadSlotsUnchanged() {
    return management::squadSlotsUnchanged();
}

// The caller's answer goes on as given, with no value screened first.
void InterimManagementServices::checkSquadSlotChanges(const runtime::jint answer) {
    management::checkSquadSlotChanges(answer);
}

// Each squad update here returns the value of a tactics page updater: the picker reaches the
// formation page, the list the player instructions page and the grid the team tactics page.
runtime::jint InterimManagementServices::updateSquadPicker(const runtime::jint side) {
    return management::updateFormationPage(side);
}

runtime::jint InterimManagementServices::updateSquadList(const runtime::jint side) {
    return management::updatePlayerInstructionsPage(side);
}

runtime::jint InterimManagementServices::updateSquadGrid(const runtime::jint side) {
    return management::updateTeamTacticsPage(side);
}

// Draws the management choice grid, so no scrolling text is painted under this name.
void InterimManagementServices::paintScrollText() {
    management::paintChoiceGrid();
}

void InterimManagementServices::paintFramedPanel() {
    management::paintFramedPanel();
}

void InterimManagementServices::paintProfilePanel(const runtime::jint member) {
    management::paintProfilePanel(member);
}

// Plural in name but a single call: one text at x, y, with highlighted passed on for the row's
// highlighted form.
void InterimManagementServices::paintListRows(runtime::String* const text, const runtime::jint x,
                                              const runtime::jint y, const runtime::jboolean highlighted) {
    management::paintListRow(text, x, y, highlighted);
}

// The entry list receives all four values as given, and none is checked here.
void InterimManagementServices::paintTabList(const runtime::jint firstText, const runtime::jint count,
                                             const runtime::jint flags, const runtime::jint mask) {
    management::paintEntryList(firstText, count, flags, mask);
}

// Folds a to a flag before painting, so a = 5 or a = -3 sends 1 and a = 0 sends 0, while b and c
// pass unchanged.
void InterimManagementServices::paintTableScreen(const runtime::jint a, const runtime::jint b,
                                                 const runtime::jint c) {
    management::paintTableScreen(a != 0 ? 1 : 0, b, c);
}

void InterimManagementServices::paintStatsPanel() {
    management::paintStatsPanel();
}

// series is passed on as the same pointer, so the history graph reads the caller's array directly,
// and a null array is not caught here.
void InterimManagementServices::paintValueSelector(runtime::ByteArray* const series,
                                                   const runtime::jint height, const runtime::jint unused,
                                                   const runtime::jint scale, const runtime::jint mode) {
    management::paintValueSelector(series, height, unused, scale, mode);
}

// Nothing is built or returned here: the call only paints the management value list page.
void InterimManagementServices::buildValueText() {
    management::paintValueListPage();
}

void InterimManagementServices::paintResultsTable() {
    management::paintResultsTable();
}

// The overview screen is painted by the management club ranking.
void InterimManagementServices::paintOverviewScreen() {
    management::paintClubRanking();
}

void InterimManagementServices::paintCaption() {
    management::paintCaption();
}

// Both arguments named unused are still passed along in order.
void InterimManagementServices::paintScreenBase(const runtime::jint unusedA,
                                                const runtime::jboolean unusedB) {
    management::paintScreenBase(unusedA, unusedB);
}

// Eight arguments go through in order; paintTextEntryRow below shares this layout but ends with
// caretAfterLabel instead of highlighted.
void InterimManagementServices::paintOptionRow(runtime::String* const label, runtime::String* const value,
                                               const runtime::jint x, const runtime::jint y,
                                               const runtime::jint valueX, const runtime::jboolean arrows,
                                               const runtime::jboolean dropByFont,
                                               const runtime::jboolean highlighted) {
    management::paintOptionRow(label, value, x, y, valueX, arrows, dropByFont, highlighted);
}

// candidates is the caller's array, passed as the same pointer to the club chooser.
void InterimManagementServices::updateClubChooser(runtime::ShortArray* const candidates) {
    management::updateClubChooser(candidates);
}

void InterimManagementServices::paintOfferSheet(const runtime::jint player) {
    management::paintOfferSheet(player);
}

// clubs and count travel together, and count is not checked against the array's length here.
void InterimManagementServices::paintScrollTable(runtime::ShortArray* const clubs, const runtime::jint count,
                                                 const runtime::jint kind, const runtime::jint yShift) {
    management::paintScrollTable(clubs, count, kind, yShift);
}

void InterimManagementServices::paintCupBracket(const runtime::jint mode,
                                                runtime::ShortArray* const placeClubs,
                                                const runtime::jboolean blink, const runtime::jint round) {
    management::paintCupBracket(mode, placeClubs, blink, round);
}

void InterimManagementServices::paintValuePopup(runtime::ByteArray* const flags, const runtime::jint kind) {
    management::paintValuePopup(flags, kind);
}

void InterimManagementServices::paintDetailPages() {
    management::paintDetailPages();
}

// record is the caller's array, passed as the same pointer to the snapshot.
void InterimManagementServices::copySquadSlots(runtime::ByteArray* const record) {
    management::copySquadSlots(record);
}

// The match report is painted by the line-up panel.
void InterimManagementServices::paintMatchReport() {
    management::paintLineupPanel();
}

// The first particle condition paints snow and the second paints rain, and neither takes an
// argument.
void InterimManagementServices::paintParticlesCondition1() {
    management::paintSnow();
}

void InterimManagementServices::paintParticlesCondition2() {
    management::paintRain();
}

void InterimManagementServices::updateHintPopup(runtime::String* const text) {
    management::updateHintPopup(text);
}

void InterimManagementServices::paintTextEntryRow(runtime::String* const label, runtime::String* const text,
                                                  const runtime::jint x, const runtime::jint y,
                                                  const runtime::jint valueX, const runtime::jboolean arrows,
                                                  const runtime::jboolean dropByFont,
                                                  const runtime::jboolean caretAfterLabel) {
    management::paintTextEntryRow(label, text, x, y, valueX, arrows, dropByFont, caretAfterLabel);
}

void InterimManagementServices::paintTitleText(const runtime::jint unusedA, const runtime::jint yOffset,
                                               const runtime::jint unusedB) {
    management::paintTitleText(unusedA, yOffset, unusedB);
}

// Returns the button row's result unchanged, and textIds and highlighted go through as given.
runtime::jint InterimManagementServices::paintButtonRow(const runtime::jint unusedA,
                                                        runtime::IntArray* const textIds,
                                                        const runtime::jint highlighted) {
    return management::paintButtonRow(unusedA, textIds, highlighted);
}

void InterimManagementServices::updateActionBar() {
    management::updateActionBar();
}

// The three id arrays stay const, so the grid receives them read-only, and rows and columns are
// not checked against their lengths here.
void InterimManagementServices::paintTextGrid(const jint x, const jint y, const jint width, const jint height,
                                              const jint rows, const jint columns,
                                              const runtime::IntArray* const headingIds,
                                              const runtime::IntArray* const rowIds,
                                              const runtime::IntArray* const cellIds) {
    management::paintTextGrid(x, y, width, height, rows, columns, headingIds, rowIds, cellIds);
}

} // namespace game::interim
