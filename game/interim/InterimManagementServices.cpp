// The interim management screen painters (see InterimManagementServices.h).
#include "game/interim/InterimManagementServices.h"

#include "game/core/GameStatics.h"
#include "game/interim/InterimLog.h"
#include "game/screens/management/CompetitionTables.h"
#include "game/screens/management/CupBracket.h"
#include "game/screens/management/MatchHeader.h"
#include "game/screens/management/MenuFrame.h"
#include "game/screens/management/ScreenBar.h"

namespace game::interim {

namespace {
void noPainter() {
    logFirstCall("the management screens' painters (paint nothing)");
}
} // namespace

void InterimManagementServices::paintScreenHeader(const runtime::jint mode) {
    management::paintScreenHeader(mode);
}

void InterimManagementServices::paintClockPanel(runtime::jint /*mode*/) {
    noPainter();
}

void InterimManagementServices::paintScoreLine(profile::Graphics* /*g*/, runtime::jint /*mode*/) {
    noPainter();
}

void InterimManagementServices::paintPopupBox(runtime::jint /*box*/) {
    noPainter();
}

void InterimManagementServices::paintCutCornerPanel(runtime::jint /*x*/, runtime::jint /*y*/,
                                                    runtime::jint /*w*/, runtime::jint /*h*/,
                                                    runtime::jint /*cut*/, runtime::jint /*fill*/,
                                                    runtime::jint /*style*/) {
    noPainter();
}

void InterimManagementServices::paintFixtureBadge(const runtime::jint team, const runtime::jint x,
                                                  const runtime::jint y) {
    // The three-argument callers paint the cell at its top-left corner.
    management::paintFixtureBadge(team, x, y, 0);
}

void InterimManagementServices::paintCellOutline(profile::Graphics* /*g*/, runtime::jint /*team*/,
                                                 runtime::jint /*x*/, runtime::jint /*y*/) {
    noPainter();
}

void InterimManagementServices::paintMenuHeader(const runtime::jint frameIndex, const runtime::jint sub) {
    management::paintMenuHeader(frameIndex, sub);
}

void InterimManagementServices::paintSoftKeys(const runtime::jint frameIndex, const runtime::jint sub) {
    management::paintSoftKeys(frameIndex, sub);
}

void InterimManagementServices::paintMessageBox(runtime::String* /*text*/, runtime::jint /*unusedA*/,
                                                runtime::jint /*yOffset*/, runtime::jint /*unusedB*/,
                                                const runtime::jint mode, runtime::jint /*unusedC*/) {
    logFirstCall("paintMessageBox (paints nothing; the highlight arrives at once)");
    GameStatics* block = statics();
    block->menuItemCount = mode;
    block->menuChoiceShown = block->menuChoice;
    block->menuChoiceMoving = 0;
}

void InterimManagementServices::paintAnimatedBanner() {
    noPainter();
}

void InterimManagementServices::updatePopupArrow() {
    noPainter();
}

void InterimManagementServices::paintMessageText(runtime::jint /*mode*/) {
    noPainter();
}

void InterimManagementServices::paintSquadTable(runtime::jint /*side*/, runtime::jint /*visibleRows*/,
                                                runtime::jint /*mode*/) {
    noPainter();
}

void InterimManagementServices::paintScrollBar(runtime::jint /*a*/, runtime::jint /*b*/,
                                               runtime::jint /*side*/, runtime::jint /*c*/,
                                               runtime::jint /*d*/) {
    noPainter();
}

void InterimManagementServices::paintDetailScreen(runtime::jint /*side*/) {
    noPainter();
}

void InterimManagementServices::paintTextColumns(runtime::jint /*mode*/, runtime::jint /*kind*/,
                                                 runtime::jint /*x*/, runtime::jint /*y*/,
                                                 runtime::jint /*width*/, runtime::jboolean /*goalkeeper*/) {
    noPainter();
}

void InterimManagementServices::updateConfirmMenu() {
    noPainter();
}

runtime::jboolean InterimManagementServices::squadSlotsUnchanged() {
    noPainter();
    return 1;
}

void InterimManagementServices::checkSquadSlotChanges(runtime::jint /*answer*/) {
    noPainter();
}

runtime::jint InterimManagementServices::updateSquadPicker(runtime::jint /*side*/) {
    noPainter();
    return 1;
}

runtime::jint InterimManagementServices::updateSquadList(runtime::jint /*side*/) {
    noPainter();
    return 1;
}

runtime::jint InterimManagementServices::updateSquadGrid(runtime::jint /*side*/) {
    noPainter();
    return 1;
}

void InterimManagementServices::paintScrollText() {
    noPainter();
}

void InterimManagementServices::paintFramedPanel() {
    noPainter();
}

void InterimManagementServices::paintProfilePanel(runtime::jint /*member*/) {
    noPainter();
}

void InterimManagementServices::paintListRows(runtime::String* /*text*/, runtime::jint /*x*/,
                                              runtime::jint /*y*/, runtime::jboolean /*highlighted*/) {
    noPainter();
}

void InterimManagementServices::paintTabList(runtime::jint /*firstText*/, runtime::jint /*count*/,
                                             runtime::jint /*flags*/, runtime::jint /*mask*/) {
    noPainter();
}

void InterimManagementServices::paintTableScreen(const runtime::jint a, const runtime::jint b,
                                                 const runtime::jint c) {
    management::paintTableScreen(a != 0 ? 1 : 0, b, c);
}

void InterimManagementServices::paintStatsPanel() {
    management::paintStatsPanel();
}

void InterimManagementServices::paintValueSelector(runtime::ByteArray* /*series*/, runtime::jint /*height*/,
                                                   runtime::jint /*unused*/, runtime::jint /*scale*/,
                                                   runtime::jint /*mode*/) {
    noPainter();
}

void InterimManagementServices::buildValueText() {
    management::paintValueListPage();
}

void InterimManagementServices::paintResultsTable() {
    management::paintResultsTable();
}

void InterimManagementServices::paintOverviewScreen() {
    management::paintClubRanking();
}

void InterimManagementServices::paintCaption() {
    noPainter();
}

void InterimManagementServices::paintScreenBase(const runtime::jint unusedA,
                                                const runtime::jboolean unusedB) {
    management::paintScreenBase(unusedA, unusedB);
}

void InterimManagementServices::paintOptionRow(runtime::String* /*label*/, runtime::String* /*value*/,
                                               runtime::jint /*x*/, runtime::jint /*y*/,
                                               runtime::jint /*valueX*/, runtime::jboolean /*arrows*/,
                                               runtime::jboolean /*dropByFont*/,
                                               runtime::jboolean /*highlighted*/) {
    noPainter();
}

void InterimManagementServices::updateClubChooser(runtime::ShortArray* /*candidates*/) {
    noPainter();
}

void InterimManagementServices::paintOfferSheet(runtime::jint /*player*/) {
    noPainter();
}

void InterimManagementServices::paintScrollTable(runtime::ShortArray* /*clubs*/, runtime::jint /*count*/,
                                                 runtime::jint /*kind*/, runtime::jint /*yShift*/) {
    noPainter();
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
    noPainter();
}

void InterimManagementServices::copySquadSlots(runtime::ByteArray* /*record*/) {
    noPainter();
}

void InterimManagementServices::paintMatchReport() {
    noPainter();
}

void InterimManagementServices::paintParticlesCondition1() {
    noPainter();
}

void InterimManagementServices::paintParticlesCondition2() {
    noPainter();
}

void InterimManagementServices::updateHintPopup(runtime::String* /*text*/) {
    noPainter();
}

void InterimManagementServices::paintTextEntryRow(runtime::String* /*label*/, runtime::String* /*text*/,
                                                  runtime::jint /*x*/, runtime::jint /*y*/,
                                                  runtime::jint /*valueX*/, runtime::jboolean /*arrows*/,
                                                  runtime::jboolean /*dropByFont*/,
                                                  runtime::jboolean /*caretAfterLabel*/) {
    noPainter();
}

void InterimManagementServices::paintTitleText(runtime::jint /*unusedA*/, runtime::jint /*yOffset*/,
                                               runtime::jint /*unusedB*/) {
    noPainter();
}

} // namespace game::interim
