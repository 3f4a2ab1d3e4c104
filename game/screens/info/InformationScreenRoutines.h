// The information screens and the season logic kept with them, as the club database, the season
// and the menus reach them: each operation calls its routine. Tests derive from this class to
// script a few operations and keep the rest.
#pragma once

#include "game/core/services/InformationScreenServices.h"

namespace game::info {

using runtime::jboolean;
using runtime::jint;

class InformationScreenRoutines : public core::InformationScreenServices {
public:
    // The squad lists' comparison and skill mean, the message removal, the squad view and the
    // statistics pages (game/season/PlayerComparison, SeasonLookups, ScreenDataRoutines).
    jboolean comparePlayers(jint a, jint b, jint column) override;
    jint getPlayerSkillMean(jint player) override;
    void deleteMessage(jint i) override;
    void resetSquadView() override;
    void loadStatsPage(jint kind, jint page) override;
    // The player search (PlayerSearch).
    void runPlayerSearch() override;
    // The season news, the offer answers and the transfers (SeasonNews, OfferAnswers, Transfers).
    void postSeasonNews(jint type, jint a1, jint a2, jint a3, jint a4, jint a5, jint a6, jint a7, jint a8,
                        jint a9, jint a10) override;
    jint negotiationScore(jint player, jint offer, jint years, jint club, jint currentClub, jint contractMode,
                          jint flags) override;
    jint answerBid(runtime::ByteArray* record) override;
    jint transferPlayer(jint player, jint from, jint to, jint kind, jint fee, jint wage, jint years) override;
    jint movePlayerToClub(jint player, jint from, jint to) override;
    // The transfers' dealGeneratedPlayers, with youthCount (the players still to deal) := count.
    void dealGeneratedPlayers(jint count) override;
    // The season's close and start (CareerReset, ClubStars, PreseasonFriendlies) and the daily
    // development of the potential (PlayerDevelopment).
    void settleSeasonResults() override;
    void computeAllClubStars() override;
    void setupContinentalDraw() override;
    void pickPreseasonOpponents() override;
    void setSeasonVerdict() override;
    void updatePlayerPotential(jint player) override;
    // The booking of the user's fixture and the day's other fixtures (game/season/MatchBooking,
    // OtherFixtures).
    void recordMatchResult() override;
    void playOtherFixtures(jboolean storeResults) override;
    // The staged start (StagedStart) and the club chooser's prepared lists (ClubThirds).
    void runNewGameStep() override;
    void runContinueGameStep() override;
    void buildPreparedClubLists() override;
    // The key and touch operations and the money text (KeyTouchOperations, MoneyTexts).
    jint cycleValueByKeys(jint keyDown, jint keyUp, jint value, jint count, jboolean markDirty) override;
    jint stepValueByKeys(jint keyDown, jint keyUp, jint value, jint count, jboolean markDirty) override;
    jint listRowAtPointer(jint x, jint y, jint width, jint rowHeight, jint pitch, jint rows, jint shiftedRow,
                          jint extra, jboolean markDirty) override;
    jint listRowAtPointerSimple(jint x, jint y, jint width, jint rowHeight, jint pitch, jint rows,
                                jboolean markDirty) override;
    jboolean isActionButtonTouched(jint buttonSet, jint buttonBit) override;
    jint pickOfThreeAreas(jint xA, jint wA, jint xB, jint wB, jint xC, jint wC, jint y, jint h) override;
    runtime::String* formatMoney(jint amount) override;
    // The staff screens (StaffScreens).
    void updateUpgradeScreen() override;
    jint paintPlayerDetailScreen() override;
    jboolean updateResetDialog() override;
    jint updatePlayerSearchList(jint mode) override;
    // The offer screens (OfferScreens) and the inbox (InboxScreen).
    void updateTransferBidScreen() override;
    void updateContractOfferScreen() override;
    void updateCounterOfferScreen() override;
    void updateInboxScreen(jint mode) override;
    // The finance and club pages, the competition screens and the season review (FinancePages,
    // FixtureCalendar, CompetitionBrowser, StandingsTable, RoundResults, SeasonReviewPages,
    // ClubProfilePages).
    void paintFinancePage(jint mode, jint section, jint flag) override;
    jboolean updateUpgradeSection() override;
    void paintFixtureCalendar(jint selected, jint upcomingOnly, jint month) override;
    void updateCompetitionBrowser() override;
    void paintStandingsTable(jint kind, jint showRows, jint blink, jint shift) override;
    void paintRoundResults(jint kind, jint shift) override;
    void paintSeasonReviewPage() override;
    void updateCompetitionTableScreen() override;
    void paintClubProfilePage() override;
    void paintClubInfoPage() override;
};

} // namespace game::info
