// The information screens' routines and their slot (see InformationScreenRoutines.h).
#include "game/screens/info/InformationScreenRoutines.h"

#include "game/core/GameStatics.h"
#include "game/screens/info/career/CareerReset.h"
#include "game/screens/info/pages/ClubProfilePages.h"
#include "game/screens/info/career/ClubStars.h"
#include "game/screens/info/career/ClubThirds.h"
#include "game/screens/info/competitions/CompetitionBrowser.h"
#include "game/screens/info/pages/FinancePages.h"
#include "game/screens/info/competitions/FixtureCalendar.h"
#include "game/screens/info/inbox/InboxScreen.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/info/inbox/OfferAnswers.h"
#include "game/screens/info/inbox/OfferScreens.h"
#include "game/screens/info/career/PlayerDevelopment.h"
#include "game/screens/info/inbox/PlayerSearch.h"
#include "game/screens/info/career/PreseasonFriendlies.h"
#include "game/screens/info/competitions/RoundResults.h"
#include "game/screens/info/inbox/SeasonNews.h"
#include "game/screens/info/pages/SeasonReviewPages.h"
#include "game/screens/info/pages/StaffScreens.h"
#include "game/screens/info/career/StagedStart.h"
#include "game/screens/info/competitions/StandingsTable.h"
#include "game/screens/info/inbox/Transfers.h"
#include "game/season/MatchBooking.h"
#include "game/season/OtherFixtures.h"
#include "game/season/PlayerComparison.h"
#include "game/season/ScreenDataRoutines.h"
#include "game/season/SeasonLookups.h"
#include "runtime/Service.h"
#include "runtime/String.h"

namespace game::info {

// comparePlayers is answered by the season layer's routine, with a, b and column passed unchanged
// and its jboolean returned as it comes. The call is qualified because an unqualified call inside
// a member function would find this member first.
jboolean InformationScreenRoutines::comparePlayers(const jint a, const jint b, const jint column) {
    return season::comparePlayers(a, b, column);
}

// The mean comes straight from season::getPlayerSkillMean. No check on player is made here, so any
// range rule on it belongs to the season routine.
jint InformationScreenRoutines::getPlayerSkillMean(const jint player) {
    return season::getPlayerSkillMean(player);
}

// Removing message i is left wholly to season::deleteMessage. This member adds no bounds check of
// its own.
void InformationScreenRoutines::deleteMessage(const jint i) {
    season::deleteMessage(i);
}

// Here info:: means game::info, the enclosing namespace, so the call reaches the free
// runPlayerSearch and not this member. Dropping the qualifier would make the member call itself
// without end.
void InformationScreenRoutines::runPlayerSearch() {
    info::runPlayerSearch();
}

// Like the other squad-list operations above, this goes to the season layer rather than to the
// info routines.
void InformationScreenRoutines::resetSquadView() {
    season::resetSquadView();
}

// The type and all ten arguments pass in the same order. What each argument means for a given type
// is settled by info::postSeasonNews, not here.
void InformationScreenRoutines::postSeasonNews(const jint type, const jint a1, const jint a2, const jint a3,
                                               const jint a4, const jint a5, const jint a6, const jint a7,
                                               const jint a8, const jint a9, const jint a10) {
    info::postSeasonNews(type, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

// The score is whatever info::negotiationScore returns for the seven values, taken in the order
// the interface declares them.
jint InformationScreenRoutines::negotiationScore(const jint player, const jint offer, const jint years,
                                                 const jint club, const jint currentClub,
                                                 const jint contractMode, const jint flags) {
    return info::negotiationScore(player, offer, years, club, currentClub, contractMode, flags);
}

// The routine receives the caller's own array through the pointer, not a copy. A null record is
// not caught here.
jint InformationScreenRoutines::answerBid(runtime::ByteArray* const record) {
    return info::answerBid(record);
}

// All seven arguments are jint, so two swapped arguments, such as fee and wage, would still
// compile. Callers must keep the declared order.
jint InformationScreenRoutines::transferPlayer(const jint player, const jint from, const jint to,
                                               const jint kind, const jint fee, const jint wage,
                                               const jint years) {
    return info::transferPlayer(player, from, to, kind, fee, wage, years);
}

// This is the three-argument move: it forwards player, from and to with no fee, wage or contract
// years.
jint InformationScreenRoutines::movePlayerToClub(const jint player, const jint from, const jint to) {
    return info::movePlayerToClub(player, from, to);
}

// This runs the settlement in CareerReset.cpp. It logs and does nothing when previousUserDivision
// lies outside 0-12. Otherwise it ranks the closing league, its national cup and the continental
// cup from their open records, and every other league and cup from its saved slot.
void InformationScreenRoutines::settleSeasonResults() {
    info::settleSeasonResults();
}

// Each call forwards exactly once. How far the staged start moves on a call is decided inside
// StagedStart.
void InformationScreenRoutines::runNewGameStep() {
    info::runNewGameStep();
}

void InformationScreenRoutines::runContinueGameStep() {
    info::runContinueGameStep();
}

void InformationScreenRoutines::buildPreparedClubLists() {
    info::buildPreparedClubLists();
}

void InformationScreenRoutines::computeAllClubStars() {
    info::computeAllClubStars();
}

// The routine builds a 32-entry work list and fills it for each of the 8 country slots. It then
// sets layoutRows 128-159 to 0-31 and draws the groups. If layoutRows holds fewer than 160
// entries, it logs and returns before the draw. resetCareer runs this same routine between its two
// reset tables.
void InformationScreenRoutines::setupContinentalDraw() {
    info::setupContinentalDraw();
}

void InformationScreenRoutines::pickPreseasonOpponents() {
    info::pickPreseasonOpponents();
}

void InformationScreenRoutines::updatePlayerPotential(const jint player) {
    info::updatePlayerPotential(player);
}

// recordMatchResult and playOtherFixtures reach the season layer. storeResults is handed on
// exactly as given.
void InformationScreenRoutines::recordMatchResult() {
    season::recordMatchResult();
}

void InformationScreenRoutines::playOtherFixtures(const jboolean storeResults) {
    season::playOtherFixtures(storeResults);
}

void InformationScreenRoutines::setSeasonVerdict() {
    info::setSeasonVerdict();
}

// youthCount is written to the shared statics before the call, so dealGeneratedPlayers runs with
// count already in place. Calling the free routine directly would leave youthCount at whatever
// value it held before.
void InformationScreenRoutines::dealGeneratedPlayers(const jint count) {
    statics()->youthCount = count;
    info::dealGeneratedPlayers();
}

// cycleValueByKeys and stepValueByKeys take the same five arguments. Each returns its routine's
// new value, and markDirty passes through unchanged.
jint InformationScreenRoutines::cycleValueByKeys(const jint keyDown, const jint keyUp, const jint value,
                                                 const jint count, const jboolean markDirty) {
    return info::cycleValueByKeys(keyDown, keyUp, value, count, markDirty);
}

jint InformationScreenRoutines::stepValueByKeys(const jint keyDown, const jint keyUp, const jint value,
                                                const jint count, const jboolean markDirty) {
    return info::stepValueByKeys(keyDown, keyUp, value, count, markDirty);
}

// shiftedRow and extra are the two values the simple form below lacks. All nine arguments go
// through in order.
jint InformationScreenRoutines::listRowAtPointer(const jint x, const jint y, const jint width,
                                                 const jint rowHeight, const jint pitch, const jint rows,
                                                 const jint shiftedRow, const jint extra,
                                                 const jboolean markDirty) {
    return info::listRowAtPointer(x, y, width, rowHeight, pitch, rows, shiftedRow, extra, markDirty);
}

jint InformationScreenRoutines::listRowAtPointerSimple(const jint x, const jint y, const jint width,
                                                       const jint rowHeight, const jint pitch,
                                                       const jint rows, const jboolean markDirty) {
    return info::listRowAtPointerSimple(x, y, width, rowHeight, pitch, rows, markDirty);
}

jboolean InformationScreenRoutines::isActionButtonTouched(const jint buttonSet, const jint buttonBit) {
    return info::isActionButtonTouched(buttonSet, buttonBit);
}

jint InformationScreenRoutines::pickOfThreeAreas(const jint xA, const jint wA, const jint xB, const jint wB,
                                                 const jint xC, const jint wC, const jint y, const jint h) {
    return info::pickOfThreeAreas(xA, wA, xB, wB, xC, wC, y, h);
}

// The String* returned is the routine's own result; this member does no copying or caching.
runtime::String* InformationScreenRoutines::formatMoney(const jint amount) {
    return info::formatMoney(amount);
}

void InformationScreenRoutines::updateUpgradeScreen() {
    info::updateUpgradeScreen();
}

jint InformationScreenRoutines::paintPlayerDetailScreen() {
    return info::paintPlayerDetailScreen();
}

jboolean InformationScreenRoutines::updateResetDialog() {
    return info::updateResetDialog();
}

void InformationScreenRoutines::updateTransferBidScreen() {
    info::updateTransferBidScreen();
}

void InformationScreenRoutines::updateContractOfferScreen() {
    info::updateContractOfferScreen();
}

void InformationScreenRoutines::updateCounterOfferScreen() {
    info::updateCounterOfferScreen();
}

jint InformationScreenRoutines::updatePlayerSearchList(const jint mode) {
    return info::updatePlayerSearchList(mode);
}

void InformationScreenRoutines::updateInboxScreen(const jint mode) {
    info::updateInboxScreen(mode);
}

// mode, section and flag reach the finance page unchanged.
void InformationScreenRoutines::paintFinancePage(const jint mode, const jint section, const jint flag) {
    info::paintFinancePage(mode, section, flag);
}

jboolean InformationScreenRoutines::updateUpgradeSection() {
    return info::updateUpgradeSection();
}

// upcomingOnly is narrowed to 0 or 1 before the call, so any non-zero value, such as 5 or -1,
// reaches the calendar as 1. selected and month pass unchanged.
void InformationScreenRoutines::paintFixtureCalendar(const jint selected, const jint upcomingOnly,
                                                     const jint month) {
    info::paintFixtureCalendar(selected, upcomingOnly != 0 ? 1 : 0, month);
}

void InformationScreenRoutines::updateCompetitionBrowser() {
    info::updateCompetitionBrowser();
}

// showRows and blink are narrowed the same way: showRows 3 with blink 0 arrives as 1 and 0. kind
// and shift pass unchanged, whatever their values.
void InformationScreenRoutines::paintStandingsTable(const jint kind, const jint showRows, const jint blink,
                                                    const jint shift) {
    info::paintStandingsTable(kind, showRows != 0 ? 1 : 0, blink != 0 ? 1 : 0, shift);
}

// kind and page go to the season layer's loadStatsPage unchanged.
void InformationScreenRoutines::loadStatsPage(const jint kind, const jint page) {
    season::loadStatsPage(kind, page);
}

void InformationScreenRoutines::paintRoundResults(const jint kind, const jint shift) {
    info::paintRoundResults(kind, shift);
}

void InformationScreenRoutines::paintSeasonReviewPage() {
    info::paintSeasonReviewPage();
}

void InformationScreenRoutines::updateCompetitionTableScreen() {
    info::updateCompetitionTableScreen();
}

void InformationScreenRoutines::paintClubProfilePage() {
    info::paintClubProfilePage();
}

void InformationScreenRoutines::paintClubInfoPage() {
    info::paintClubInfoPage();
}

} // namespace game::info

namespace game::core {

// A reference is returned, so callers work on the service held in the slot for this interface and
// InformationScreenRoutines pair.
InformationScreenServices& informationScreenServices() {
    return runtime::serviceSlot<InformationScreenServices, info::InformationScreenRoutines>().get();
}

// This uses the same serviceSlot specialization as informationScreenServices. Both functions must
// keep the same two type arguments to address one slot. The pointer from install is returned
// unchanged.
InformationScreenServices* installInformationScreenServices(InformationScreenServices* const service) {
    return runtime::serviceSlot<InformationScreenServices, info::InformationScreenRoutines>().install(
        service);
}

} // namespace game::core
