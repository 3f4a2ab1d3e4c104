// Stage 3 of the session, its information screens: the inbox, a transfer bid, the competitions,
// the club pages, the player search and the staff.
//
// From the home screen (the days first played on until the first-season guide has opened every
// entry) the player opens, with keys and taps only: the inbox page; the league menu's standings
// of his league (its cell touched on the overview's grid) and his country's cup bracket (the cup's
// cell touched on the same grid), the league's round results and the competition browser; the
// fixture calendar of the team menu; the club pages (finances, profile, information, money,
// ticket prices); the staff screens (coach candidates, coaches, the second upgrade); the
// transfer menu's player search and its results, where he opens the second player of another
// club and bids for him at his value through the bid screen and its question; the scouts he
// may hire. The days then go on until the selling club's answer is in the inbox: an acceptance
// he takes (the player comes the next day), a wavering club's reply he lets be; he opens another
// club's offer for one of his players on its counter-offer screen and leaves it, and goes home.
// The day advance after the bid shows its page of the week's review. Each screen is held
// kInfoHold frames and pinned there by its checkpoint.
#include <SDL.h>

#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/screens/info/competitions/CompetitionBrowser.h"
#include "game/season/SeasonLookups.h"
#include "headless/FrontEndScript.h"
#include "headless/SeasonDriver.h"
#include "tests/session/SessionStages.h"

namespace game::session {

namespace {

namespace m = club::message;

// Menu states of the tour.
constexpr jint kInfoHome = 134;
constexpr jint kInfoPreMatch = 256;
constexpr jint kInfoMessages = 133;
constexpr jint kInfoDayAdvance = 136;
constexpr jint kInfoInboxPage = 1030;
constexpr jint kInfoTeamHub = 512;
constexpr jint kInfoStaffHub = 520;
constexpr jint kInfoCoachList = 522;
constexpr jint kInfoCandidates = 523;
constexpr jint kInfoUpgrade = 524;
constexpr jint kInfoCalendar = 2051;
constexpr jint kInfoLeagueHub = 2055;
constexpr jint kInfoOverview = 0x400000;
constexpr jint kInfoRoundResults = 0x400004;
constexpr jint kInfoBrowser = 0x400005;
constexpr jint kInfoClubHub = 8192;
constexpr jint kInfoFinancePages = 8194;
constexpr jint kInfoProfilePage = 4097;
constexpr jint kInfoRecordsPage = 4100;
constexpr jint kInfoFinanceHub = 8200;
constexpr jint kInfoMoneyPage = 8193;
constexpr jint kInfoTicketsPage = 8199;
constexpr jint kInfoTransferHub = 1037;
constexpr jint kInfoSearchForm = 1036;
constexpr jint kInfoResultList = 0x10000A;
constexpr jint kInfoPlayerScreen = 0x100006;
constexpr jint kInfoBidScreen = 0x100007;
constexpr jint kInfoAfterBid = 0x100009;
constexpr jint kInfoCounterOffer = 0x10000E;
constexpr jint kInfoScoutHiring = 1029;

// Home screen entries.
constexpr jint kInfoInboxEntry = 2;
constexpr jint kInfoTeamEntry = 3;
constexpr jint kInfoStaffEntry = 4;
constexpr jint kInfoTransferEntry = 5;
constexpr jint kInfoFinanceEntry = 6;
constexpr jint kInfoClubEntry = 7;
constexpr jint kInfoLeagueEntry = 8;

// The first-season guide's step once every home screen entry is open.
constexpr jint kInfoGuideDone = 9;

// Frames a pinned screen is held before the next key: longer than the season driver's player
// stays on any screen it passes, so that the checkpoints pin this stage's frames.
constexpr jint kInfoHold = 12;
constexpr int kInfoFrameLimit = 400;
// Frames of the day advance before its review page is pinned.
constexpr jint kInfoReviewShown = 8;
// The frames of the overview before the user's league is pinned: held, two cells touched.
constexpr jint kInfoStandingsShown = 2 * kInfoHold + 6;
// The frames of the report before its league round is pinned: held, a cell touched and held,
// the league's cell touched.
constexpr jint kInfoRoundViewShown = 3 * kInfoHold + 4;

// Message types: a bid of the user's and the selling club's reply.
constexpr jint kInfoBidType = 1;
constexpr jint kInfoReplyType = 2;
// Another club's offer for one of the user's players, and the selling club's answer to a bid.
constexpr jint kInfoOfferType = 4;
constexpr jint kInfoSaleType = 116;
// The refusal of a bid names its player in bytes 5-6.
constexpr jint kInfoRefusalType = 115;
constexpr jint kInfoRefusalPlayer = 5;
// The read mark of a message that waits for its answer, and of an answer that took the deal.
constexpr jint kInfoAwaiting = 255;
constexpr jint kInfoTaken = 1;

GameStatics* infoStatics() {
    return statics();
}

// The competitions' grid of the league screens: the leagues, the continental cup, then one
// national cup per country.
constexpr jint kInfoGridLeagues = 13;
constexpr jint kInfoCupKind = 2;

// The grid cell of the national cup of the user's country.
jint infoCupCell(const GameStatics* s) {
    return kInfoGridLeagues + 1 + info::countryOfLeague(s->userLeague);
}

// The newest message of the type about the player in the inbox's ring; null when none.
runtime::ByteArray* infoMessageAbout(const jint type, const jint player) {
    runtime::ByteArray* found = nullptr;
    for (jint i = 0; i < season::ringMessageCount(); ++i) {
        runtime::ByteArray* const record = season::messageAt(i);
        if (record != nullptr && record->length >= m::kBytes && ((*record)[m::kType] & 0xFF) == type &&
            (core::readShortBE(record, m::kPlayer) & 0xFFFF) == player) {
            found = record;
        }
    }
    return found;
}

// Whether a bid of the user's waits in the inbox's ring for the selling club's answer.
bool infoBidWaiting() {
    const GameStatics* const s = infoStatics();
    for (jint i = 0; i < season::ringMessageCount(); ++i) {
        const runtime::ByteArray* const record = season::messageAt(i);
        if (record != nullptr && record->length >= m::kBytes && ((*record)[m::kType] & 0xFF) == kInfoBidType &&
            (core::readShortBE(record, m::kSender) & 0xFFFF) == s->userTeam) {
            return true;
        }
    }
    return false;
}

// Whether the record is the selling club's answer to a bid of the user's: its acceptance (116)
// or refusal (115), which come with the bid, or a wavering club's reply (2) the next day.
bool infoIsAnswer(const runtime::ByteArray* const record, const jint player) {
    if (record == nullptr || record->length < m::kBytes) {
        return false;
    }
    const jint type = (*record)[m::kType] & 0xFF;
    const jint about =
        core::readShortBE(record, type == kInfoRefusalType ? kInfoRefusalPlayer : m::kPlayer) & 0xFFFF;
    const bool ownReply =
        type == kInfoReplyType && (core::readShortBE(record, m::kSender) & 0xFFFF) == infoStatics()->userTeam;
    return (ownReply || type == kInfoSaleType || type == kInfoRefusalType) && (player < 0 || about == player);
}

// The list position of the newest listed answer to the user's bid for the player; -1 none.
jint infoListedAnswer(const jint player) {
    const GameStatics* const s = infoStatics();
    const runtime::ByteArray* const offsets = s->inboxListOffsets;
    jint at = -1;
    for (jint pos = 0; offsets != nullptr && pos < s->inboxListCount && offsets->inBounds(pos); ++pos) {
        if (infoIsAnswer(season::messageAt((*offsets)[pos]), player)) {
            at = pos;
        }
    }
    return at;
}

// Whether the message under the inbox's cursor is the selling club's answer to a bid of the user's.
bool infoAnswerSelected() {
    const GameStatics* const s = infoStatics();
    const runtime::ByteArray* const offsets = s->inboxListOffsets;
    if (offsets == nullptr || !offsets->inBounds(s->inboxCursor)) {
        return false;
    }
    return infoIsAnswer(season::messageAt((*offsets)[s->inboxCursor]), -1);
}

// The list position of the first listed offer of another club for one of the user's players;
// -1 none.
jint infoListedOffer() {
    const GameStatics* const s = infoStatics();
    const runtime::ByteArray* const offsets = s->inboxListOffsets;
    for (jint pos = 0; offsets != nullptr && pos < s->inboxListCount && offsets->inBounds(pos); ++pos) {
        const runtime::ByteArray* const record = season::messageAt((*offsets)[pos]);
        if (record != nullptr && record->length >= m::kBytes && ((*record)[m::kType] & 0xFF) == kInfoOfferType &&
            (core::readShortBE(record, m::kOwner) & 0xFFFF) == s->userTeam &&
            ((*record)[m::kReadMark] & 0xFF) == kInfoAwaiting) {
            return pos;
        }
    }
    return -1;
}

// The player of the tour: the front end's keys and taps on the driver's harness.
class InfoTourPlayer {
public:
    InfoTourPlayer(headless::SeasonDriver& seasonDriver, std::string& failure)
        : driver(seasonDriver), script(seasonDriver.harness()), why(failure) {}

    bool fail(const std::string& reason) {
        why = reason + " (menu state " + std::to_string(infoStatics()->menuState) + ")";
        return false;
    }
    void frames(const int n) { script.frames(n); }
    void press(const SDLKey key) { script.pressKey(key); }

    // Frames until the menu state is state and has been shown kInfoHold frames.
    bool settle(const jint state) {
        if (!script.runUntilState(state)) {
            return fail("the tour did not reach menu state " + std::to_string(state));
        }
        while (infoStatics()->menuState == state && infoStatics()->framesInState < kInfoHold) {
            frames(1);
        }
        return infoStatics()->menuState == state || fail("menu state " + std::to_string(state) + " did not stay");
    }
    // The home screen at rest: no notice, question or gliding cursor.
    static bool homeAtRest() {
        const GameStatics* const s = infoStatics();
        return s->menuState == kInfoHome && s->noticeActive == 0 && s->popupActive == 0 &&
               s->secondPopupActive == 0 && s->homeCursorMoving == 0 && s->framesInState > 3;
    }
    // Back to the home screen with the right soft key, as often as it takes.
    bool backHome() {
        for (int i = 0; i < 8 && infoStatics()->menuState != kInfoHome; ++i) {
            press(SDLK_F2);
            for (int k = 0; k < 20 && infoStatics()->framesInState < 4; ++k) {
                frames(1);
            }
        }
        for (int i = 0; i < kInfoFrameLimit && !homeAtRest(); ++i) {
            frames(1);
        }
        return homeAtRest() || fail("the right soft key did not lead back home");
    }
    // A home screen entry tapped (its guide notice, if any, confirmed) up to its screen.
    bool openHomeEntry(const jint entry, const jint state) {
        if (!backHome()) {
            return false;
        }
        if (!script.tapHomeEntry(entry)) {
            return fail(script.failure());
        }
        if (infoStatics()->noticeActive != 0) {
            press(SDLK_RETURN);
        }
        return settle(state);
    }
    // A hub's row chosen with the down key and fire, up to the row's screen.
    bool hubRow(const jint row, const jint state) {
        for (int i = 0; i < 12 && infoStatics()->menuSelection != row; ++i) {
            press(SDLK_DOWN);
        }
        if (infoStatics()->menuSelection != row) {
            return fail("the down key did not reach the hub's row " + std::to_string(row));
        }
        press(SDLK_RETURN);
        return settle(state);
    }

    // A finger put down on entry e of the competitions' grid and lifted in the next frame.
    void tapBrowserEntry(const jint entry) {
        const int x = 24 + 54 * (entry % 8) + 27;
        const int y = 70 + 58 * (entry / 8) + 29;
        profile::headless::HostHarness& harness = driver.harness();
        harness.press(harness.framesRun(), x, y);
        harness.release(harness.framesRun() + 1, x, y);
        frames(2);
    }

    // The inbox's cursor moved by the keys to list position pos; true once it rests there.
    bool selectListed(const jint pos) {
        for (int i = 0; i < 100 && pos >= 0 && infoStatics()->inboxCursor != pos; ++i) {
            press(infoStatics()->inboxCursor < pos ? SDLK_DOWN : SDLK_UP);
        }
        frames(2);
        return pos >= 0 && infoStatics()->inboxCursor == pos;
    }
    // The answer panel's choice moved by the keys to `choice` and taken with fire.
    bool answer(const jint choice) {
        GameStatics* const s = infoStatics();
        for (int i = 0; i < 4 && s->panelChoice != choice; ++i) {
            press(s->panelChoice < choice ? SDLK_RIGHT : SDLK_LEFT);
        }
        if (s->panelChoice != choice) {
            return fail("the answer panel did not reach its answer " + std::to_string(choice));
        }
        press(SDLK_RETURN);
        return true;
    }

    headless::SeasonDriver& driver;
    testing::FrontEndScript script;
    std::string& why;
};

} // namespace

bool tourInformationScreens(headless::SeasonDriver& driver, std::string& why) {
    InfoTourPlayer player(driver, why);
    GameStatics* const s = infoStatics();
    // From the pre-match menu, its back key leads home with the day unchanged.
    if (s->menuState == kInfoPreMatch && !player.backHome()) {
        return false;
    }
    // The days go on (the first-season guide followed) until the guide has opened every entry.
    if (!playDaysUntil(
            driver, [] { return InfoTourPlayer::homeAtRest() && infoStatics()->guideStep >= kInfoGuideDone; },
            why)) {
        return false;
    }
    // The inbox page, with its newest message in full.
    if (!player.openHomeEntry(kInfoInboxEntry, kInfoInboxPage)) {
        return false;
    }
    // The league menu: the standings of the user's league (its cell touched on the overview's
    // grid), his cup's bracket, the round's results and the competition browser.
    if (!player.openHomeEntry(kInfoLeagueEntry, kInfoLeagueHub) || !player.hubRow(0, kInfoOverview)) {
        return false;
    }
    // A cell loads its competition when the selection moves onto it: another cell first.
    player.tapBrowserEntry(s->userLeague + 1);
    player.frames(2);
    player.tapBrowserEntry(s->userLeague);
    if (s->menuState != kInfoOverview || s->viewingOwnLeague == 0 || s->chosenLeague != s->userLeague) {
        return player.fail("the user's league cell did not show his league");
    }
    player.frames(kInfoHold + 2);
    // The national cup's bracket: the cup cell of the user's country touched on the same grid.
    player.tapBrowserEntry(infoCupCell(s));
    if (s->menuState != kInfoOverview || s->lastTableCompetition != kInfoCupKind || s->viewingOwnLeague == 0) {
        return player.fail("the cup cell of the user's country did not show his cup");
    }
    player.frames(kInfoHold + 2);
    // The round's results: the report's league cell touched (after another, so that it loads)
    // opens the round view, of the league's first round still to come.
    if (!player.openHomeEntry(kInfoLeagueEntry, kInfoLeagueHub) || !player.hubRow(4, kInfoRoundResults)) {
        return false;
    }
    player.tapBrowserEntry(1);
    player.frames(kInfoHold);
    player.tapBrowserEntry(0);
    if (s->roundViewState != 1 || s->lastTableCompetition != 1) {
        return player.fail("the report's league cell opened no round view");
    }
    player.frames(kInfoHold + 2);
    if (!player.openHomeEntry(kInfoLeagueEntry, kInfoLeagueHub) || !player.hubRow(5, kInfoBrowser)) {
        return false;
    }
    // The fixture calendar, the team menu's last row.
    if (!player.openHomeEntry(kInfoTeamEntry, kInfoTeamHub) || !player.hubRow(5, kInfoCalendar)) {
        return false;
    }
    // The club pages: the finances, the profile and the information pages of the club menu; the
    // money page and the ticket prices of the finance menu.
    for (const auto& [row, state] :
         {std::pair{0, kInfoFinancePages}, std::pair{3, kInfoProfilePage}, std::pair{4, kInfoRecordsPage}}) {
        if (!player.openHomeEntry(kInfoClubEntry, kInfoClubHub) || !player.hubRow(row, state)) {
            return false;
        }
    }
    for (const auto& [row, state] : {std::pair{0, kInfoMoneyPage}, std::pair{2, kInfoTicketsPage}}) {
        if (!player.openHomeEntry(kInfoFinanceEntry, kInfoFinanceHub) || !player.hubRow(row, state)) {
            return false;
        }
    }
    // The staff: the coach candidates, the coaches and the second upgrade.
    for (const auto& [row, state] :
         {std::pair{0, kInfoCandidates}, std::pair{2, kInfoCoachList}, std::pair{3, kInfoUpgrade}}) {
        if (!player.openHomeEntry(kInfoStaffEntry, kInfoStaffHub) || !player.hubRow(row, state)) {
            return false;
        }
    }
    // The player search: the form, run as it stands (every player of the other clubs), its
    // results, the second of them opened and bid for at his value.
    if (!player.openHomeEntry(kInfoTransferEntry, kInfoTransferHub) || !player.hubRow(5, kInfoSearchForm)) {
        return false;
    }
    player.press(SDLK_RETURN);
    if (!player.settle(kInfoResultList)) {
        return false;
    }
    // The second player found, whose bid's answer leaves the league match of stage 4 a wet day.
    player.press(SDLK_DOWN);
    player.press(SDLK_RETURN);
    if (!player.settle(kInfoPlayerScreen)) {
        return false;
    }
    const jint target = s->chosenPlayer;
    player.press(SDLK_RETURN);
    if (!player.settle(kInfoBidScreen)) {
        return false;
    }
    player.press(SDLK_RETURN);
    if (s->leaveDialogOpen == 0) {
        return player.fail("the bid screen asked no question");
    }
    player.frames(kInfoHold);
    player.press(SDLK_RETURN);
    if (!player.settle(kInfoAfterBid) || infoMessageAbout(kInfoBidType, target) == nullptr) {
        return player.fail("the bid was not posted");
    }
    // The answer screen after the bid closes with select.
    player.press(SDLK_RETURN);
    if (!player.backHome()) {
        return false;
    }
    // The scouts the club may hire, the transfer menu's next row.
    if (!player.openHomeEntry(kInfoTransferEntry, kInfoTransferHub) || !player.hubRow(6, kInfoScoutHiring)) {
        return false;
    }
    // With none offered, the list's notice closes with fire; else its back key leaves it.
    player.press(s->squadListCount == 0 ? SDLK_RETURN : SDLK_F2);
    if (!player.backHome()) {
        return false;
    }
    // The days until the selling club's answer is in the inbox (the day's messages stop there):
    // its acceptance or refusal comes with the bid, a wavering club's reply the next day.
    if (!playDaysUntil(
            driver,
            [target] {
                const GameStatics* const g = infoStatics();
                return (g->menuState == kInfoMessages || g->menuState == kInfoInboxPage) &&
                       g->framesInState > 3 && infoListedAnswer(target) >= 0;
            },
            why)) {
        return false;
    }
    const jint inbox = s->menuState;
    const jint answerAt = infoListedAnswer(target);
    if (!player.selectListed(answerAt)) {
        return player.fail("the inbox cursor did not reach the answer");
    }
    player.frames(kInfoHold);
    runtime::ByteArray* const answer = season::messageAt((*s->inboxListOffsets)[answerAt]);
    const jint answerType = (*answer)[m::kType] & 0xFF;
    if (answerType == kInfoReplyType) {
        // A reply's panel offers to bid again or to let the reply be: he lets it be.
        if (!player.answer(1)) {
            return false;
        }
    } else if (answerType == kInfoSaleType) {
        // The acceptance's first answer, Sign him, completes the deal (the player comes the next day).
        if (!player.answer(0)) {
            return false;
        }
        if (((*answer)[m::kReadMark] & 0xFF) != kInfoTaken) {
            return player.fail("the selling club's acceptance was not taken");
        }
    }
    // Another club's offer for one of his players, when the day has one: its first answer opens
    // the counter-offer, which he leaves with its back key.
    const jint offer = infoListedOffer();
    if (offer >= 0) {
        if (!player.selectListed(offer) || !player.answer(0) || !player.settle(kInfoCounterOffer)) {
            return player.fail("another club's offer did not open the counter-offer");
        }
        player.press(SDLK_F2);
        if (!player.settle(inbox)) {
            return false;
        }
    }
    // The rest of the day's messages answered as the driver's player answers them, back home.
    return playDaysUntil(
        driver, [] { return InfoTourPlayer::homeAtRest(); }, why);
}

std::vector<Checkpoint> infoTourCheckpoints() {
    const auto held = [](const jint state) {
        return [state](const GameStatics* s) { return inMenu(s, state, kInfoHold - 1); };
    };
    return {
        {3, "session/inbox_page.png", held(kInfoInboxPage)},
        // Pinned once the user's league cell has been touched (after another) and its table shows.
        {3, "session/league_standings.png",
         [](const GameStatics* s) {
             return inMenu(s, kInfoOverview, kInfoStandingsShown) && s->chosenLeague == s->userLeague &&
                    s->viewingOwnLeague != 0;
         }},
        // Pinned once the cup cell of the user's country has been touched and his cup's bracket
        // has been held on the screen.
        {3, "session/cup_bracket.png",
         [](const GameStatics* s) {
             return inMenu(s, kInfoOverview) && s->lastTableCompetition == kInfoCupKind &&
                    s->menuSelection == infoCupCell(s) && s->viewingOwnLeague != 0;
         },
         kInfoHold},
        // Pinned once both cells have been touched and the league's round shows.
        {3, "session/round_results.png",
         [](const GameStatics* s) {
             return inMenu(s, kInfoRoundResults, kInfoRoundViewShown) && s->menuSelection == 0 &&
                    s->lastTableCompetition == 1;
         }},
        {3, "session/competition_browser.png", held(kInfoBrowser)},
        {3, "session/fixture_calendar.png", held(kInfoCalendar)},
        {3, "session/club_finances.png", held(kInfoFinancePages)},
        {3, "session/club_profile.png", held(kInfoProfilePage)},
        {3, "session/club_information.png", held(kInfoRecordsPage)},
        {3, "session/finance_money.png", held(kInfoMoneyPage)},
        {3, "session/ticket_prices.png", held(kInfoTicketsPage)},
        {3, "session/coach_candidates.png", held(kInfoCandidates)},
        {3, "session/coach_list.png", held(kInfoCoachList)},
        {3, "session/second_upgrade.png", held(kInfoUpgrade)},
        {3, "session/player_search.png", held(kInfoSearchForm)},
        {3, "session/player_search_results.png", held(kInfoResultList)},
        {3, "session/transfer_bid.png", held(kInfoBidScreen)},
        {3, "session/scout_hiring.png", held(kInfoScoutHiring)},
        // The question opens on one frame and is painted on the next ones.
        {3, "session/bid_question.png",
         [](const GameStatics* s) {
             return inMenu(s, kInfoBidScreen, kInfoHold - 1) && s->leaveDialogOpen != 0;
         },
         2},
        // The day advance after the bid, its page of the week's review shown.
        {3, "session/week_review.png",
         [](const GameStatics* s) {
             return inMenu(s, kInfoDayAdvance, kInfoReviewShown) && infoBidWaiting();
         }},
        // The selling club's answer to the bid under the cursor; the answer panel is painted on
        // the frame after the cursor comes to it.
        {3, "session/inbox_bid_reply.png",
         [](const GameStatics* s) {
             return (inMenu(s, kInfoMessages) || inMenu(s, kInfoInboxPage)) && infoAnswerSelected();
         },
         2},
    };
}

} // namespace game::session
