// The competition browser page (see CompetitionBrowser.h).
#include "game/screens/info/competitions/CompetitionBrowser.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/LittleEndian.h"
#include "game/core/TextPackage.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/screens/info/competitions/RoundResults.h"
#include "game/season/BackgroundCompetitions.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/CompetitionView.h"
#include "game/season/DaySchedule.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/ASprite.h"
#include "profile/Graphics.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"

namespace game::info {

namespace {

// The three menu states this page serves: the report state shows only the user's own competitions,
// the all state lets the cursor move over every entry, and the cup-closing state opens only some
// entries on confirmation (see takeKeys).
constexpr jint kReportState = 0x400004;
constexpr jint kAllState = 0x400005;
constexpr jint kCupClosingState = 0x400000;
// Icons sit in rows of eight cells of 54 by 58 pixels; each icon is drawn 4 pixels right of and 2
// below its cell's corner, which is where the cursor frame and the touch grid start.
constexpr jint kColumns = 8;
constexpr jint kCellWidth = 54;
constexpr jint kCellHeight = 58;
constexpr jint kIconX = 28;
constexpr jint kIconY = 72;
constexpr jint kGridX = 24;
constexpr jint kGridY = 70;
constexpr jint kLeagueIconFrame = 29;
constexpr jint kFourthKindTrophy = 9;
constexpr jint kContinentalTitle = 230;
constexpr jint kFirstCupTitle = 132;
constexpr jint kFourthKindTitle = 232;
constexpr jint kBackText = 171;
constexpr jint kNoLabel = 1; // constant string
constexpr jint kSteadyColour = 0xFF9933;
constexpr jint kBlinkColour = 0xFFFFFF;
constexpr jint kConfirmKeys = 0x2100;
// Calendar slots compared with fixtureSlot: past slot 40 the continental cup no longer opens, and
// before slot 9 a background country cup is shown without play. The 32 and 16 are how many
// competitionTeams positions are searched for the user's club in a league or the continental cup,
// and in a national cup.
constexpr jint kLastCupSlot = 40;
constexpr jint kContinentalRow = 8;
constexpr jint kLastEarlyCupSlot = 9;
constexpr jint kLeagueSlots = 32;
constexpr jint kCupSlots = 16;
GameStatics* s() {
    return statics();
}

// The calendar position of today: eight a month.
jint fixtureSlot() {
    // For example, month 5 at match day 0 gives slot 40.
    return s()->matchDayIndex + 8 * s()->monthIndex;
}

void paintFrame(sprites::ASprite* const sprite, const jint frame, const jint x, const jint y) {
    if (sprite != nullptr && s()->currentGraphics != nullptr) {
        sprite->paintFrame(s()->currentGraphics, frame, x, y, 0, 0, 0);
    }
}

void paintEntries(const BrowserEntries& entries, const jint menuState) {
    GameStatics* const block = s();
    jint position = 0;
    // Each call takes the next cell in row-major order, so entry 9 is drawn at column 1, row 1: x
    // = 28 + 54 = 82, y = 72 + 58 = 130.
    const auto place = [&](sprites::ASprite* const sprite, const jint frame) {
        paintFrame(sprite, frame, kIconX + kCellWidth * (position % kColumns),
                   kIconY + kCellHeight * (position / kColumns));
        ++position;
    };
    // In the report state there is a single league icon and a single cup icon, and both are drawn
    // for the user's league's country instead of their loop index.
    const bool report = menuState == kReportState;
    for (jint league = 0; league < entries.leagues; ++league) {
        place(block->arrowSprite, kLeagueIconFrame + countryOfLeague(report ? block->userLeague : league));
    }
    if (entries.continental) {
        place(block->trophySprite, 0);
    }
    for (jint country = 0; country < entries.nationalCups; ++country) {
        place(block->trophySprite, (report ? countryOfLeague(block->userLeague) : country) + 1);
    }
    if (entries.fourthKind) {
        place(block->trophySprite, kFourthKindTrophy);
    }
}

void paintTitle(const BrowserEntries& entries, const jint menuState) {
    GameStatics* const block = s();
    runtime::String* title = nullptr;
    const runtime::ObjectArray* const names = block->leagueNames;
    // A chosen league, set by loadLeague or showUserLeague, titles the page with its name;
    // otherwise the title comes from the entry under the cursor, where text 0 marks a league entry
    // and no title is drawn.
    if (block->chosenLeague >= 0) {
        if (names != nullptr && names->inBounds(block->chosenLeague)) {
            title = static_cast<runtime::String*>((*names)[block->chosenLeague]);
        }
    } else {
        const jint text = browserTitleText(entries, block->menuSelection, menuState, block->userLeague);
        title = text != 0 ? core::getText(text) : nullptr;
    }
    if (title != nullptr && block->currentGraphics != nullptr) {
        core::spriteServices().drawString(block->currentGraphics, title, 240, 44, 0, 2, 0);
    }
}

// A touch on another entry selects it and starts the loading over; true when it did.
bool takeTouch(const jint count) {
    GameStatics* const block = s();
    const jint touched = core::touchGridIndex(kGridX, kGridY, kCellWidth, kCellHeight, kCellWidth,
                                              kCellHeight, block->menuSelection, kColumns, count);
    // The hit is kept even when it is the current entry, so takeKeys can treat a release on it as
    // confirmation.
    block->touchListHit = touched;
    if (touched < 0 || touched == block->menuSelection) {
        return false;
    }
    block->menuSelection = touched;
    // Requesting a rebuild makes updateCompetitionBrowser load the new entry in this same frame,
    // with the table and scroll positions back at their start.
    block->standingsRebuildPending = 1;
    block->roundViewState = kRoundSetUp;
    block->tableGroup = 0;
    block->tableFirstRow = 0;
    block->viewPosition = 0;
    block->pageScrollEdge = 0;
    block->pageScrollY = 0;
    block->menuRepaint = 1;
    return true;
}

void paintCursorFrame(const bool steady) {
    GameStatics* const block = s();
    profile::Graphics* const graphics = block->currentGraphics;
    if (graphics == nullptr) {
        return;
    }
    // When the frame is not steady, the colour alternates each frame, with even frames white, so
    // the frame blinks.
    graphics->setColor(steady || block->frameCount % 2 == 1 ? kSteadyColour : kBlinkColour);
    // The clip is reset to the whole 480 by 800 screen so that a clip left by earlier painting
    // does not cut the frame.
    graphics->setClip(0, 0, 480, 800);
    const jint cursor = block->menuSelection;
    graphics->drawRect(kGridX + kCellWidth * (cursor % kColumns), kGridY + kCellHeight * (cursor / kColumns),
                       kCellWidth, kCellHeight);
}

// The four moves of menu state 0x400005 and the confirmation.
void takeKeys(const BrowserEntries& entries, const jint menuState) {
    GameStatics* const block = s();
    const jint count = entries.count();
    jint& cursor = block->menuSelection;
    const jint slot = fixtureSlot();
    // The continental entry (kind 3 in lastTableCompetition) is closed from slot 41 on, or at slot
    // 40 once the day has started.
    const bool cupClosed = block->lastTableCompetition == 3 &&
                           (slot > kLastCupSlot || (slot == kLastCupSlot && block->dayStarted != 0));
    const bool moves = menuState == kAllState;
    const auto moved = [&](const bool wrapped) {
        block->pageScrollY = 0;
        block->menuRepaint = 1;
        block->standingsRebuildPending = 1;
        // A wrap keeps the table's first row and view position; any other move resets them.
        if (!wrapped) {
            block->tableFirstRow = 0;
            block->viewPosition = 0;
        }
    };
    if (moves && core::isKeyPressed(core::kKeyRight)) {
        const bool wrapped = cursor + 1 >= count;
        // With 23 entries, Right from entry 22 goes to 0, and Left from 0 goes to 22.
        cursor = wrapped ? 0 : cursor + 1;
        moved(wrapped);
    } else if (moves && core::isKeyPressed(core::kKeyLeft)) {
        const bool wrapped = cursor - 1 < 0;
        cursor = wrapped ? count - 1 : cursor - 1;
        moved(wrapped);
    } else if (moves && (core::isKeyPressed(core::kKeyUp) || core::isKeyPressed(core::kKeyDown))) {
        const jint target = cursor + (core::isKeyPressed(core::kKeyUp) ? -kColumns : kColumns);
        block->pageScrollY = 0;
        block->menuRepaint = 1;
        // A vertical move off the grid, such as Down from entry 17 of 23, only clears the scroll
        // and repaints; the cursor stays where it is.
        if (target >= 0 && target < count) {
            cursor = target;
            moved(false);
        }
    } else if (core::isKeyPressed(kConfirmKeys) || (block->touchListHit >= 0 && block->touchReleased != 0)) {
        const jint leagues = entries.leagues;
        const jint lastCup = leagues + entries.nationalCups;
        // In the report state every entry up to the national cup opens. In the cup-closing state
        // the leagues, the continental entry (index equal to leagues) and the entries after the
        // cups open, unless the continental cup is closed. In the all state nothing opens here.
        const bool opens = menuState == kReportState ? cursor <= lastCup
                                                     : menuState == kCupClosingState && !cupClosed &&
                                                           (cursor <= leagues || cursor > lastCup);
        // Only a page at its set-up state moves to resuming, so a confirmation while a round view
        // is already under way changes nothing.
        if (opens && block->roundViewState == kRoundSetUp) {
            block->roundViewState = kRoundResuming;
        }
    }
}

// The first of the first `slots` positions of competitionTeams that holds the user's club, -1 none.
void findUserSlot(const jint slots) {
    GameStatics* const block = s();
    block->userCompetitionSlot = -1;
    const runtime::ShortArray* const teams = block->competitionTeams;
    for (jint i = 0; teams != nullptr && i < slots && i < teams->length; ++i) {
        if ((*teams)[i] == block->userTeam) {
            block->userCompetitionSlot = i;
            return;
        }
    }
}

// The user's league into the working set: its record, or before its first round its clubs with
// empty rows (packed as its record when packNew asks).
void loadOwnLeague(const bool packNew) {
    GameStatics* const block = s();
    if (block->roundFlagLeague != 0) {
        season::loadCompetitionRecord(1);
    } else {
        season::clearStandingsRows();
        season::copyLeagueTeams(block->competitionTeams, block->userLeague, 0);
        block->competitionSize = block->userLeagueSize;
        if (packNew) {
            core::seasonScreenServices().saveCompetitionState370(1);
        }
    }
    // This runs after either branch, so the slot search below finds the league's clubs in
    // competitionTeams however the rows were loaded.
    season::copyLeagueTeams(block->competitionTeams, block->userLeague, 0);
    findUserSlot(kLeagueSlots);
    block->viewingOwnLeague = 1;
}

// A background league or country cup: opened, played up to today and stored back. The table
// screens read viewedLeague, the background play secondLeague.
void catchUp(const bool cup, const jint index, const jint leagueToLoad) {
    GameStatics* const block = s();
    core::SeasonScreenServices& season = core::seasonScreenServices();
    season.loadLeagueData(leagueToLoad, 1, 0);
    if (cup) {
        // The league's day set-up put the league's clubs in the working set: the cup is played
        // and shown with its own entrants, as the season's background play has them.
        core::copyLayoutRow(block->competitionTeams, index, 0);
    }
    season.selectLeagueState(cup ? 1 : 0, index, 0);
    block->secondLeague = index;
    block->viewedLeague = index;
    season::advanceOtherCompetition(cup ? 1 : 0);
    season.selectLeagueState(cup ? 1 : 0, block->secondLeague, 1);
}

void loadLeague(const jint league) {
    GameStatics* const block = s();
    block->chosenLeague = league;
    if (league == block->userLeague) {
        // The user's league takes the own-league path and is packed as its record if it has had no
        // round yet; any other league is caught up with the league as both the index and the data
        // to load.
        loadOwnLeague(true);
        return;
    }
    block->viewingOwnLeague = 0;
    catchUp(false, league, league);
}

void loadContinentalCup() {
    GameStatics* const block = s();
    const runtime::ByteArray* const status = block->cupStatus;
    // A continental status byte of -2 marks the user's club as out of the cup, and the page then
    // counts as not showing the user's own competition.
    const bool userOut = status != nullptr && status->inBounds(2) && (*status)[2] == -2;
    block->viewingOwnLeague = userOut ? 0 : 1;
    // Once the continental cup has played a round, its record 3 is loaded; before that the
    // standings are empty and the entrants come from layout row 8.
    if (block->roundFlagContinental != 0) {
        season::loadCompetitionRecord(3);
    } else {
        season::clearStandingsRows();
        core::copyLayoutRow(block->competitionTeams, kContinentalRow, 0);
    }
    findUserSlot(kLeagueSlots);
}

void loadNationalCup(const jint country) {
    GameStatics* const block = s();
    // The user's own country cup is loaded from record 2 once it has a round, and the user's club
    // is searched among its 16 entrants; any other country's cup is played in the background.
    if (country == countryOfLeague(block->userLeague)) {
        block->viewingOwnLeague = 1;
        if (block->roundFlagCup != 0) {
            season::loadCompetitionRecord(2);
        } else {
            season::clearStandingsRows();
            core::copyLayoutRow(block->competitionTeams, country, 0);
        }
        findUserSlot(kCupSlots);
        return;
    }
    block->viewingOwnLeague = 0;
    core::copyLayoutRow(block->competitionTeams, country, 0);
    block->secondLeague = country;
    block->viewedLeague = country;
    // Before slot 9 no background cup round has been played, so the cup is shown with its entrants
    // and empty standings, and no catch-up runs.
    if (fixtureSlot() < kLastEarlyCupSlot) {
        season::clearStandingsRows();
        core::copyLayoutRow(block->competitionTeams, country, 0);
        return;
    }
    // The cup is caught up under its country's first league: country 3 uses league 6, and country
    // 6 uses league 11.
    catchUp(true, country, firstLeagueOfCountry(country));
}

// Loads the selected entry into the working set; in the report state then the day's
// competition. Entries are classified as the title counts them, also with the continental
// entry hidden.
void loadSelected(const BrowserEntries& entries, const jint menuState) {
    GameStatics* const block = s();
    const bool report = menuState == kReportState;
    const jint leagues = entries.leagues;
    const jint entry = entries.continental ? block->menuSelection : block->menuSelection + 1;
    // This is cleared so the title is taken from the entry again, unless loadLeague sets a league.
    block->chosenLeague = -1;
    if (entry < leagues) {
        loadLeague(report ? block->userLeague : entry);
    } else if (entry == leagues) {
        loadContinentalCup();
    } else if (entry <= leagues + entries.nationalCups) {
        loadNationalCup(report ? countryOfLeague(block->userLeague) : entry - leagues - 1);
    } else {
        // Entries after the cups set up the competition day of kind 4 with argument 0.
        core::seasonScreenServices().setupCompetitionDay(4, 0);
    }
    // In the report state the day's own competition is also prepared. Kind 4 sets up that day for
    // the user's country. Otherwise the user's league data is reloaded (except for the continental
    // cup), the month's schedule and pairings are built, and the event of the next slot,
    // fixtureSlot() + 1, is shown.
    if (report) {
        if (block->lastTableCompetition == 4) {
            core::seasonScreenServices().setupCompetitionDay(4, countryOfLeague(block->userLeague));
            block->cupSecondLeg = 0;
        } else {
            if (block->lastTableCompetition != 3) {
                core::seasonScreenServices().loadLeagueData(block->userLeague, 1, 1);
            }
            season::buildDaySchedule(block->monthIndex, block->userLeague, 0, 0);
            block->scheduleType = 0;
            season::buildRoundPairings(1, 1);
            season::showCompetitionEvent(1, fixtureSlot() + 1, block->lastTableCompetition, 1);
            block->roundViewEmbedded = 0;
        }
    }
    // Clearing both requests makes the load run once per confirmation or cursor change rather than
    // on every frame.
    block->chooserConfirmed = 0;
    block->standingsRebuildPending = 0;
}

} // namespace

jint BrowserEntries::count() const {
    // For example, the all state counts 13 + 1 + 8 + 1 = 23 entries, the cup-closing state 22, and
    // the report state 2 to 4.
    return leagues + (continental ? 1 : 0) + nationalCups + (fourthKind ? 1 : 0);
}

BrowserEntries browserEntries(const jint menuState, const bool inContinentalCup, const bool fourthKindFlag) {
    // The report state lists one league, the continental cup only while the user is in it, one
    // national cup, and the fourth entry only with its flag. The other states list 13 leagues, the
    // continental cup, 8 national cups, and the fourth entry only in the all state.
    if (menuState == kReportState) {
        return {1, inContinentalCup, 1, fourthKindFlag};
    }
    return {13, true, 8, menuState == kAllState};
}

jint countryOfLeague(const jint league) {
    // Leagues 0 to 9 go two to a country (countries 0 to 4), and leagues 10 to 12 one each
    // (countries 5 to 7): league 7 is country 3, and league 11 is country 6.
    return league < 10 ? league / 2 : league - 5;
}

jint firstLeagueOfCountry(const jint country) {
    // This gives the first league of a country, the inverse of countryOfLeague: country 2 gives
    // league 4, and country 6 gives league 11.
    return country < 5 ? 2 * country : country + 5;
}

jint browserTitleText(const BrowserEntries& entries, const jint cursor, const jint menuState,
                      const jint userLeague) {
    const jint leagues = entries.leagues;
    // A hidden continental entry moves only the entries after it: a league keeps its place.
    const jint t = entries.continental || cursor < leagues ? cursor : cursor + 1;
    if (t < leagues) {
        return 0;
    }
    if (t == leagues) {
        return kContinentalTitle;
    }
    if (t <= leagues + entries.nationalCups) {
        // In the all state, cursor 15 with 13 leagues is country 1 and text 133. In the report
        // state with the continental cup hidden, cursor 1 becomes t = 2 and gives the user's
        // country's cup title.
        return kFirstCupTitle +
               (menuState == kReportState ? countryOfLeague(userLeague) : cursor - leagues - 1);
    }
    return kFourthKindTitle;
}

jint browserEntryKind(const BrowserEntries& entries, const jint cursor) {
    const jint leagues = entries.leagues;
    // The kinds are 1 for a league, 2 for a national cup, 3 for the continental cup, and 4 for the
    // entry after the cups.
    jint kind = 2;
    if (cursor < leagues) {
        kind = 1;
    } else if (cursor == leagues) {
        kind = 3;
    } else if (cursor > leagues + entries.nationalCups) {
        kind = 4;
    }
    // With the continental entry hidden, the indices from leagues on shift down by one. In the
    // report state, cursor 1 first reads as kind 3 and becomes 2 (the cup), and cursor 2 reads as
    // 2 and becomes 4.
    if (!entries.continental && cursor >= leagues) {
        kind = kind == 2 ? 4 : 2;
    }
    return kind;
}

void showUserLeague() {
    // This sets chosenLeague so the title shows the league's name; the league is then loaded
    // without packing a new record.
    s()->chosenLeague = s()->userLeague;
    loadOwnLeague(false);
}

void updateCompetitionBrowser() {
    GameStatics* const block = s();
    const jint menuState = block->menuState;
    const BrowserEntries entries =
        browserEntries(menuState, block->userInCup != 0, block->inCountryPair != 0);
    block->summaryPageShown = 1;
    // The cursor is shared with other pages: one left beyond these entries starts at the first.
    if (block->menuSelection < 0 || block->menuSelection >= entries.count()) {
        block->menuSelection = 0;
    }
    paintEntries(entries, menuState);
    paintTitle(entries, menuState);
    // The frame stays steady only while a round view takes input and no other entry was touched
    // this frame; otherwise it blinks.
    const bool touchedOther = takeTouch(entries.count());
    paintCursorFrame(block->roundViewState == kRoundInteractive && !touchedOther);
    // While a round view takes input, the page handles no keys and loads nothing. A confirmed view
    // returns to set-up, so keys work again on this same frame.
    if (block->roundViewState == kRoundInteractive) {
        return;
    }
    if (block->roundViewState == kRoundConfirmed) {
        block->roundViewState = kRoundSetUp;
    }
    takeKeys(entries, menuState);
    // This is stored each frame for the entry under the cursor, so loadSelected below and the next
    // frame's takeKeys read the kind of the current selection.
    block->lastTableCompetition = browserEntryKind(entries, block->menuSelection);
    if (block->chooserConfirmed != 0 || block->standingsRebuildPending != 0) {
        loadSelected(entries, menuState);
    }
    block->softKeyLeftLabel = runtime::getConstantString(kNoLabel);
    block->softKeyRightLabel = core::getText(kBackText);
}

} // namespace game::info
