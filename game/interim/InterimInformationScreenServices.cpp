// The interim information screens (see InterimInformationScreenServices.h).
#include "game/interim/InterimInformationScreenServices.h"

#include "game/core/GameStatics.h"
#include "game/interim/InterimLog.h"
#include "game/screens/info/CareerReset.h"
#include "game/screens/info/ClubProfilePages.h"
#include "game/screens/info/ClubStars.h"
#include "game/screens/info/ClubThirds.h"
#include "game/screens/info/FinancePages.h"
#include "game/screens/info/FixtureCalendar.h"
#include "game/screens/info/InboxScreen.h"
#include "game/screens/info/KeyTouchOperations.h"
#include "game/screens/info/MoneyTexts.h"
#include "game/screens/info/OfferAnswers.h"
#include "game/screens/info/OfferScreens.h"
#include "game/screens/info/PlayerSearch.h"
#include "game/screens/info/PreseasonFriendlies.h"
#include "game/screens/info/CompetitionBrowser.h"
#include "game/screens/info/RoundResults.h"
#include "game/screens/info/SeasonReviewPages.h"
#include "game/screens/info/SeasonNews.h"
#include "game/screens/info/StagedStart.h"
#include "game/screens/info/StandingsTable.h"
#include "game/screens/info/Transfers.h"
#include "game/season/MatchBooking.h"
#include "game/season/OtherFixtures.h"
#include "game/season/PlayerComparison.h"
#include "game/season/ScreenDataRoutines.h"
#include "game/season/SeasonLookups.h"
#include "runtime/String.h"

namespace game::interim {

namespace {
// The answer of the neutral operations.
constexpr jint kNoChoosableRow = 0;
} // namespace

// Answers season::comparePlayers for players a and b on the given column.
jboolean InterimInformationScreenServices::comparePlayers(const jint a, const jint b, const jint column) {
    return season::comparePlayers(a, b, column);
}

// The mean comes from season::getPlayerSkillMean.
jint InterimInformationScreenServices::getPlayerSkillMean(const jint player) {
    return season::getPlayerSkillMean(player);
}

// Message index i goes unchanged to season::deleteMessage.
void InterimInformationScreenServices::deleteMessage(const jint i) {
    season::deleteMessage(i);
}

// Calls info::runPlayerSearch; no arguments are passed.
void InterimInformationScreenServices::runPlayerSearch() {
    info::runPlayerSearch();
}

// Resets the squad view through season::resetSquadView.
void InterimInformationScreenServices::resetSquadView() {
    season::resetSquadView();
}

// The news type and all ten values pass, in the same order, to info::postSeasonNews.
void InterimInformationScreenServices::postSeasonNews(const jint type, const jint a1, const jint a2,
                                                      const jint a3, const jint a4, const jint a5,
                                                      const jint a6, const jint a7, const jint a8,
                                                      const jint a9, const jint a10) {
    info::postSeasonNews(type, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

// All seven terms of the offer go to info::negotiationScore, and its score is returned unchanged.
jint InterimInformationScreenServices::negotiationScore(const jint player, const jint offer, const jint years,
                                                        const jint club, const jint currentClub,
                                                        const jint contractMode, const jint flags) {
    return info::negotiationScore(player, offer, years, club, currentClub, contractMode, flags);
}

// The bid record array is passed as it is; info::answerBid gives the answer.
jint InterimInformationScreenServices::answerBid(runtime::ByteArray* const record) {
    return info::answerBid(record);
}

// The seven terms pass through to info::transferPlayer, whose result is returned.
jint InterimInformationScreenServices::transferPlayer(const jint player, const jint from, const jint to,
                                                      const jint kind, const jint fee, const jint wage,
                                                      const jint years) {
    return info::transferPlayer(player, from, to, kind, fee, wage, years);
}

// Returns info::movePlayerToClub's result for the player and the two clubs.
jint InterimInformationScreenServices::movePlayerToClub(const jint player, const jint from, const jint to) {
    return info::movePlayerToClub(player, from, to);
}

// Forwards to info::settleSeasonResults.
void InterimInformationScreenServices::settleSeasonResults() {
    info::settleSeasonResults();
}

// Hands each call to info::runNewGameStep.
void InterimInformationScreenServices::runNewGameStep() {
    info::runNewGameStep();
}

// Hands each call to info::runContinueGameStep, the continue-game counterpart of the step above.
void InterimInformationScreenServices::runContinueGameStep() {
    info::runContinueGameStep();
}

// Forwards to info::buildPreparedClubLists.
void InterimInformationScreenServices::buildPreparedClubLists() {
    info::buildPreparedClubLists();
}

// Forwards to info::computeAllClubStars.
void InterimInformationScreenServices::computeAllClubStars() {
    info::computeAllClubStars();
}

// Forwards to info::setupContinentalDraw.
void InterimInformationScreenServices::setupContinentalDraw() {
    info::setupContinentalDraw();
}

// Forwards to info::pickPreseasonOpponents.
void InterimInformationScreenServices::pickPreseasonOpponents() {
    info::pickPreseasonOpponents();
}

// The player is ignored: the call only logs its name through logFirstCall, and no player's
// potential changes.
void InterimInformationScreenServices::updatePlayerPotential(jint) {
    logFirstCall("updatePlayerPotential");
}

// Forwards to season::recordMatchResult.
void InterimInformationScreenServices::recordMatchResult() {
    season::recordMatchResult();
}

// storeResults passes through to season::playOtherFixtures.
void InterimInformationScreenServices::playOtherFixtures(const jboolean storeResults) {
    season::playOtherFixtures(storeResults);
}

// Forwards to info::setSeasonVerdict.
void InterimInformationScreenServices::setSeasonVerdict() {
    info::setSeasonVerdict();
}

// info::dealGeneratedPlayers takes no argument, so the count is stored in youthCount before the
// call; after it, youthCount holds whatever that routine leaves there.
void InterimInformationScreenServices::dealGeneratedPlayers(const jint count) {
    statics()->youthCount = count;
    info::dealGeneratedPlayers();
}

// Forwards the two keys, current value, count and markDirty to info::cycleValueByKeys and returns
// its answer.
jint InterimInformationScreenServices::cycleValueByKeys(const jint keyDown, const jint keyUp,
                                                        const jint value, const jint count,
                                                        const jboolean markDirty) {
    return info::cycleValueByKeys(keyDown, keyUp, value, count, markDirty);
}

// Same arguments as cycleValueByKeys, answered by info::stepValueByKeys instead.
jint InterimInformationScreenServices::stepValueByKeys(const jint keyDown, const jint keyUp, const jint value,
                                                       const jint count, const jboolean markDirty) {
    return info::stepValueByKeys(keyDown, keyUp, value, count, markDirty);
}

// All nine pointer and list-geometry terms go to info::listRowAtPointer, whose row answer is
// returned.
jint InterimInformationScreenServices::listRowAtPointer(const jint x, const jint y, const jint width,
                                                        const jint rowHeight, const jint pitch,
                                                        const jint rows, const jint shiftedRow,
                                                        const jint extra, const jboolean markDirty) {
    return info::listRowAtPointer(x, y, width, rowHeight, pitch, rows, shiftedRow, extra, markDirty);
}

// The simpler form drops shiftedRow and extra; the other seven terms go to
// info::listRowAtPointerSimple.
jint InterimInformationScreenServices::listRowAtPointerSimple(const jint x, const jint y, const jint width,
                                                              const jint rowHeight, const jint pitch,
                                                              const jint rows, const jboolean markDirty) {
    return info::listRowAtPointerSimple(x, y, width, rowHeight, pitch, rows, markDirty);
}

// Answers info::isActionButtonTouched for the given button set and bit.
jboolean InterimInformationScreenServices::isActionButtonTouched(const jint buttonSet, const jint buttonBit) {
    return info::isActionButtonTouched(buttonSet, buttonBit);
}

// The three areas share y and h and differ only in x and width; info::pickOfThreeAreas gives the
// pick.
jint InterimInformationScreenServices::pickOfThreeAreas(const jint xA, const jint wA, const jint xB,
                                                        const jint wB, const jint xC, const jint wC,
                                                        const jint y, const jint h) {
    return info::pickOfThreeAreas(xA, wA, xB, wB, xC, wC, y, h);
}

// The text for the amount comes from info::formatMoney.
runtime::String* InterimInformationScreenServices::formatMoney(const jint amount) {
    return info::formatMoney(amount);
}

// Only logs its name; the upgrade screen is neither updated nor painted here.
void InterimInformationScreenServices::updateUpgradeScreen() {
    logFirstCall("updateUpgradeScreen");
}

// Logs and answers kNoChoosableRow, 0, so no row is ever chosen.
jint InterimInformationScreenServices::paintPlayerDetailScreen() {
    logFirstCall("paintPlayerDetailScreen");
    return kNoChoosableRow;
}

// Logs and answers 0, false, for every call.
jboolean InterimInformationScreenServices::updateResetDialog() {
    logFirstCall("updateResetDialog");
    return 0;
}

// Forwards to info::updateTransferBidScreen.
void InterimInformationScreenServices::updateTransferBidScreen() {
    info::updateTransferBidScreen();
}

// Forwards to info::updateContractOfferScreen.
void InterimInformationScreenServices::updateContractOfferScreen() {
    info::updateContractOfferScreen();
}

// Forwards to info::updateCounterOfferScreen.
void InterimInformationScreenServices::updateCounterOfferScreen() {
    info::updateCounterOfferScreen();
}

// The mode is ignored; after logging, the answer is always kNoChoosableRow.
jint InterimInformationScreenServices::updatePlayerSearchList(jint) {
    logFirstCall("updatePlayerSearchList");
    return kNoChoosableRow;
}

// The inbox mode passes through to info::updateInboxScreen.
void InterimInformationScreenServices::updateInboxScreen(const jint mode) {
    info::updateInboxScreen(mode);
}

// mode, section and flag go unchanged to info::paintFinancePage; unlike in the calendar and
// standings below, flag is not narrowed to 0 or 1.
void InterimInformationScreenServices::paintFinancePage(const jint mode, const jint section, const jint flag) {
    info::paintFinancePage(mode, section, flag);
}

// Returns info::updateUpgradeSection's answer.
jboolean InterimInformationScreenServices::updateUpgradeSection() {
    return info::updateUpgradeSection();
}

// upcomingOnly is narrowed to 0 or 1 before the call: 0 stays 0, and any other value, such as 5 or
// -1, becomes 1; selected and month pass unchanged.
void InterimInformationScreenServices::paintFixtureCalendar(const jint selected, const jint upcomingOnly,
                                                            const jint month) {
    info::paintFixtureCalendar(selected, upcomingOnly != 0 ? 1 : 0, month);
}

// Forwards to info::updateCompetitionBrowser.
void InterimInformationScreenServices::updateCompetitionBrowser() {
    info::updateCompetitionBrowser();
}

// showRows and blink are narrowed the same way, so blink 2 arrives as 1; kind and shift pass
// unchanged.
void InterimInformationScreenServices::paintStandingsTable(const jint kind, const jint showRows, const jint blink,
                                                           const jint shift) {
    info::paintStandingsTable(kind, showRows != 0 ? 1 : 0, blink != 0 ? 1 : 0, shift);
}

// The stats page is loaded by season::loadStatsPage, not by the info screens.
void InterimInformationScreenServices::loadStatsPage(const jint kind, const jint page) {
    season::loadStatsPage(kind, page);
}

// kind and shift pass to info::paintRoundResults.
void InterimInformationScreenServices::paintRoundResults(const jint kind, const jint shift) {
    info::paintRoundResults(kind, shift);
}

// Forwards to info::paintSeasonReviewPage.
void InterimInformationScreenServices::paintSeasonReviewPage() {
    info::paintSeasonReviewPage();
}

// Forwards to info::updateCompetitionTableScreen.
void InterimInformationScreenServices::updateCompetitionTableScreen() {
    info::updateCompetitionTableScreen();
}

// Forwards to info::paintClubProfilePage.
void InterimInformationScreenServices::paintClubProfilePage() {
    info::paintClubProfilePage();
}

// Forwards to info::paintClubInfoPage.
void InterimInformationScreenServices::paintClubInfoPage() {
    info::paintClubInfoPage();
}

} // namespace game::interim
