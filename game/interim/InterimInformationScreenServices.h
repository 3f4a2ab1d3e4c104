// Stand-in for the information screens and the season logic kept with them, until they are built.
// The comparison, the skill mean, the message removal, the key and touch operations, the money
// text, the transfers, offers and season news are built and answered by their routines; every
// other operation does the least its call asks: no effect, or a neutral answer named as such.
#pragma once

#include "game/core/services/InformationScreenServices.h"

namespace game::interim {

using runtime::jboolean;
using runtime::jint;

class InterimInformationScreenServices : public core::InformationScreenServices {
public:
    // Built: game/season/PlayerComparison.h, game/season/SeasonLookups.h and
    // game/season/ScreenDataRoutines.h (resetSquadView, loadStatsPage).
    jboolean comparePlayers(jint a, jint b, jint column) override;
    jint getPlayerSkillMean(jint player) override;
    void deleteMessage(jint i) override;
    void resetSquadView() override;

    // No effect: the search results keep what they hold.
    void runPlayerSearch() override;
    // Built: game/screens/info/SeasonNews.h, OfferAnswers.h and Transfers.h.
    void postSeasonNews(jint type, jint a1, jint a2, jint a3, jint a4, jint a5, jint a6, jint a7, jint a8,
                        jint a9, jint a10) override;
    jint negotiationScore(jint player, jint offer, jint years, jint club, jint currentClub, jint contractMode,
                          jint flags) override;
    jint answerBid(runtime::ByteArray* record) override;
    jint transferPlayer(jint player, jint from, jint to, jint kind, jint fee, jint wage, jint years) override;
    jint movePlayerToClub(jint player, jint from, jint to) override;
    // Built: game/screens/info/CareerReset.h, ClubStars.h and PreseasonFriendlies.h.
    void settleSeasonResults() override;
    void computeAllClubStars() override;
    void setupContinentalDraw() override;
    void pickPreseasonOpponents() override;
    void setSeasonVerdict() override;
    // No effect: the players' potential stays as it is.
    void updatePlayerPotential(jint player) override;
    // Built: game/screens/info/Transfers.h, with youthCount (the players still to deal) := count.
    void dealGeneratedPlayers(jint count) override;
    // Forward to the season logic (game/season/MatchBooking, game/season/OtherFixtures).
    void recordMatchResult() override;
    void playOtherFixtures(jboolean storeResults) override;
    // Built: game/screens/info/StagedStart.h.
    void runNewGameStep() override;
    void runContinueGameStep() override;
    // Built: game/screens/info/ClubThirds.h.
    void buildPreparedClubLists() override;
    // Built: game/screens/info/KeyTouchOperations.h and game/screens/info/MoneyTexts.h.
    jint cycleValueByKeys(jint keyDown, jint keyUp, jint value, jint count, jboolean markDirty) override;
    jint stepValueByKeys(jint keyDown, jint keyUp, jint value, jint count, jboolean markDirty) override;
    jint listRowAtPointer(jint x, jint y, jint width, jint rowHeight, jint pitch, jint rows, jint shiftedRow,
                          jint extra, jboolean markDirty) override;
    jint listRowAtPointerSimple(jint x, jint y, jint width, jint rowHeight, jint pitch, jint rows,
                                jboolean markDirty) override;
    jboolean isActionButtonTouched(jint buttonSet, jint buttonBit) override;
    jint pickOfThreeAreas(jint xA, jint wA, jint xB, jint wB, jint xC, jint wC, jint y, jint h) override;
    runtime::String* formatMoney(jint amount) override;
    // Screens: paint nothing and take no input; the list answers no choosable row (0), the reset
    // question does not take the frame (false).
    void updateUpgradeScreen() override;
    jint paintPlayerDetailScreen() override;
    jboolean updateResetDialog() override;
    void updateTransferBidScreen() override;
    void updateContractOfferScreen() override;
    void updateCounterOfferScreen() override;
    jint updatePlayerSearchList(jint mode) override;
    // Built: game/screens/info/InboxScreen.h.
    void updateInboxScreen(jint mode) override;
    // Built: game/screens/info/FinancePages.h and SeasonReviewPages.h.
    void paintFinancePage(jint mode, jint section, jint flag) override;
    jboolean updateUpgradeSection() override;
    void paintFixtureCalendar(jint selected, jint upcomingOnly, jint month) override;
    void updateCompetitionBrowser() override;
    void paintStandingsTable(jint kind, jint showRows, jint blink, jint shift) override;
    void loadStatsPage(jint kind, jint page) override;
    void paintRoundResults(jint kind, jint shift) override;
    void paintSeasonReviewPage() override;
    void updateCompetitionTableScreen() override;
    void paintClubProfilePage() override;
    void paintClubInfoPage() override;
};

} // namespace game::interim
