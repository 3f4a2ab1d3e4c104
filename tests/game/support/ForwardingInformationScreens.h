// A neutral double of the information screens' services: every operation goes on to the service
// that was in place when it was made (the game's own, or an outer double), so a test overrides only
// the operations it watches and keeps the game's effect of the others by calling the base.
// Installed for its lifetime.
#pragma once

#include "game/core/services/InformationScreenServices.h"
#include "runtime/Service.h"

namespace game::testing {

// Each override hands its arguments to next in the order received and returns next's result
// unchanged, so a plain instance behaves like the service it replaced. A test subclass overrides
// one operation and can call ForwardingInformationScreens::name(...) to keep the replaced
// behaviour as well.
class ForwardingInformationScreens : public core::InformationScreenServices {
public:
    using jint = runtime::jint;
    using jboolean = runtime::jboolean;

    // The answer is whatever next returns for the same pair and column; this class adds no
    // comparison of its own.
    jboolean comparePlayers(jint a, jint b, jint column) override {
        return next.comparePlayers(a, b, column);
    }
    // The mean comes from next for the same player; nothing is cached here.
    jint getPlayerSkillMean(jint player) override { return next.getPlayerSkillMean(player); }
    void runPlayerSearch() override { next.runPlayerSearch(); }
    void resetSquadView() override { next.resetSquadView(); }
    void deleteMessage(jint i) override { next.deleteMessage(i); }
    // Ten same-typed values follow type, so a subclass that forwards them itself must keep this
    // exact order: a swap compiles silently and the next service sees different values.
    void postSeasonNews(jint type, jint a1, jint a2, jint a3, jint a4, jint a5, jint a6, jint a7, jint a8,
                        jint a9, jint a10) override {
        next.postSeasonNews(type, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
    }
    jint negotiationScore(jint player, jint offer, jint years, jint club, jint currentClub, jint contractMode,
                          jint flags) override {
        return next.negotiationScore(player, offer, years, club, currentClub, contractMode, flags);
    }
    // The record pointer goes on as received; this class neither reads nor keeps it.
    jint answerBid(runtime::ByteArray* record) override { return next.answerBid(record); }
    // Returns next's result unchanged, so a watching override that calls the base can pass that
    // value back to its caller.
    jint transferPlayer(jint player, jint from, jint to, jint kind, jint fee, jint wage,
                        jint years) override {
        return next.transferPlayer(player, from, to, kind, fee, wage, years);
    }
    jint movePlayerToClub(jint player, jint from, jint to) override {
        return next.movePlayerToClub(player, from, to);
    }
    void settleSeasonResults() override { next.settleSeasonResults(); }
    void computeAllClubStars() override { next.computeAllClubStars(); }
    void setupContinentalDraw() override { next.setupContinentalDraw(); }
    void pickPreseasonOpponents() override { next.pickPreseasonOpponents(); }
    void updatePlayerPotential(jint player) override { next.updatePlayerPotential(player); }
    void recordMatchResult() override { next.recordMatchResult(); }
    // storeResults is forwarded as given, so an override that only watches still lets the next
    // service run with the same choice.
    void playOtherFixtures(jboolean storeResults) override { next.playOtherFixtures(storeResults); }
    void setSeasonVerdict() override { next.setSeasonVerdict(); }
    void dealGeneratedPlayers(jint count) override { next.dealGeneratedPlayers(count); }
    void runNewGameStep() override { next.runNewGameStep(); }
    void runContinueGameStep() override { next.runContinueGameStep(); }
    void buildPreparedClubLists() override { next.buildPreparedClubLists(); }
    jint cycleValueByKeys(jint keyDown, jint keyUp, jint value, jint count, jboolean markDirty) override {
        return next.cycleValueByKeys(keyDown, keyUp, value, count, markDirty);
    }
    jint stepValueByKeys(jint keyDown, jint keyUp, jint value, jint count, jboolean markDirty) override {
        return next.stepValueByKeys(keyDown, keyUp, value, count, markDirty);
    }
    // The row index that next computes from the pointer and the list geometry is returned as is.
    jint listRowAtPointer(jint x, jint y, jint width, jint rowHeight, jint pitch, jint rows, jint shiftedRow,
                          jint extra, jboolean markDirty) override {
        return next.listRowAtPointer(x, y, width, rowHeight, pitch, rows, shiftedRow, extra, markDirty);
    }
    jint listRowAtPointerSimple(jint x, jint y, jint width, jint rowHeight, jint pitch, jint rows,
                                jboolean markDirty) override {
        return next.listRowAtPointerSimple(x, y, width, rowHeight, pitch, rows, markDirty);
    }
    jboolean isActionButtonTouched(jint buttonSet, jint buttonBit) override {
        return next.isActionButtonTouched(buttonSet, buttonBit);
    }
    jint pickOfThreeAreas(jint xA, jint wA, jint xB, jint wB, jint xC, jint wC, jint y, jint h) override {
        return next.pickOfThreeAreas(xA, wA, xB, wB, xC, wC, y, h);
    }
    // The returned String pointer is the one next produced; this class creates no text.
    runtime::String* formatMoney(jint amount) override { return next.formatMoney(amount); }
    void updateUpgradeScreen() override { next.updateUpgradeScreen(); }
    jint paintPlayerDetailScreen() override { return next.paintPlayerDetailScreen(); }
    jboolean updateResetDialog() override { return next.updateResetDialog(); }
    void updateTransferBidScreen() override { next.updateTransferBidScreen(); }
    void updateContractOfferScreen() override { next.updateContractOfferScreen(); }
    void updateCounterOfferScreen() override { next.updateCounterOfferScreen(); }
    jint updatePlayerSearchList(jint mode) override { return next.updatePlayerSearchList(mode); }
    void updateInboxScreen(jint mode) override { next.updateInboxScreen(mode); }
    void paintFinancePage(jint mode, jint section, jint flag) override {
        next.paintFinancePage(mode, section, flag);
    }
    jboolean updateUpgradeSection() override { return next.updateUpgradeSection(); }
    void paintFixtureCalendar(jint selected, jint upcomingOnly, jint month) override {
        next.paintFixtureCalendar(selected, upcomingOnly, month);
    }
    void updateCompetitionBrowser() override { next.updateCompetitionBrowser(); }
    void paintStandingsTable(jint kind, jint showRows, jint blink, jint shift) override {
        next.paintStandingsTable(kind, showRows, blink, shift);
    }
    void loadStatsPage(jint kind, jint page) override { next.loadStatsPage(kind, page); }
    void paintRoundResults(jint kind, jint shift) override { next.paintRoundResults(kind, shift); }
    void paintSeasonReviewPage() override { next.paintSeasonReviewPage(); }
    void updateCompetitionTableScreen() override { next.updateCompetitionTableScreen(); }
    void paintClubProfilePage() override { next.paintClubProfilePage(); }
    void paintClubInfoPage() override { next.paintClubInfoPage(); }

private:
    // The service in place before this one; declared before the scope that installs this one.
    core::InformationScreenServices& next = core::informationScreenServices();
    // The member order matters: next is initialised first, so it binds the service in place before
    // this object, and only then does the scope install *this. The scope is built inside this
    // class's constructor, so a call made through the service before a test subclass finishes
    // constructing reaches these forwarding bodies, not the subclass's overrides. Members are
    // destroyed in reverse order, so the scope ends before next, and the service next refers to
    // must outlive this object.
    runtime::ScopedService<core::InformationScreenServices> scope{&core::installInformationScreenServices,
                                                                  *this};
};

} // namespace game::testing
