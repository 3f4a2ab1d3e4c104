// The competition browser page (see CompetitionBrowser.h).
#include "game/screens/info/CompetitionBrowser.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/core/services/SpriteServices.h"
#include "game/screens/info/RoundResults.h"
#include "game/sprites/ASprite.h"
#include "profile/Graphics.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"

namespace game::info {

namespace {

// The report state shows only the user's competitions; the all state shows every entry and lets
// the arrow keys move; in the cup closing state the confirmation may open a league or the
// continental entry.
constexpr jint kReportState = 0x400004;
constexpr jint kAllState = 0x400005;
constexpr jint kCupClosingState = 0x400000;
// An 8-column grid of 54 by 58 cells. Icons are drawn from (28, 72), while the cursor rectangle
// and the touch grid start at (24, 70).
constexpr jint kColumns = 8;
constexpr jint kCellWidth = 54;
constexpr jint kCellHeight = 58;
constexpr jint kIconX = 28;
constexpr jint kIconY = 72;
constexpr jint kGridX = 24;
constexpr jint kGridY = 70;
// League icons are arrowSprite frames 29 plus the league's country.
constexpr jint kLeagueIconFrame = 29;
constexpr jint kFourthKindTrophy = 9;
// Text ids for the titles; a national cup's id is kFirstCupTitle plus its country.
constexpr jint kContinentalTitle = 230;
constexpr jint kFirstCupTitle = 132;
constexpr jint kFourthKindTitle = 232;
constexpr jint kBackText = 171;
constexpr jint kNoLabel = 1; // constant string
// The cursor frame alternates between these two colours on odd and even frames unless it is
// steady.
constexpr jint kSteadyColour = 0xFF9933;
constexpr jint kBlinkColour = 0xFFFFFF;
constexpr jint kConfirmKeys = 0x2100;
// The season slot is matchDayIndex + 8 * monthIndex; slot 40 is month 5 and day 0. The cup counts
// as closed after slot 40, or at slot 40 once the day has started.
constexpr jint kLastCupSlot = 40;
GameStatics* s() {
    return statics();
}

void paintFrame(sprites::ASprite* const sprite, const jint frame, const jint x, const jint y) {
    if (sprite != nullptr && s()->currentGraphics != nullptr) {
        sprite->paintFrame(s()->currentGraphics, frame, x, y, 0, 0, 0);
    }
}

// Icons follow the same order as count and browserEntryKind: leagues, continental, national cups,
// then the fourth kind. The tenth icon (position 9) sits at column 1, row 1, that is (82, 130).
void paintEntries(const BrowserEntries& entries, const jint menuState) {
    GameStatics* const block = s();
    jint position = 0;
    const auto place = [&](sprites::ASprite* const sprite, const jint frame) {
        paintFrame(sprite, frame, kIconX + kCellWidth * (position % kColumns),
                   kIconY + kCellHeight * (position / kColumns));
        ++position;
    };
    const bool report = menuState == kReportState;
    for (jint league = 0; league < entries.leagues; ++league) {
        // In the report state the single league icon shows the user's league's country.
        place(block->arrowSprite, kLeagueIconFrame + countryOfLeague(report ? block->userLeague : league));
    }
    if (entries.continental) {
        place(block->trophySprite, 0);
    }
    for (jint country = 0; country < entries.nationalCups; ++country) {
        // The continental trophy is frame 0, the cup of country c is frame c + 1, and the fourth
        // kind is frame 9.
        place(block->trophySprite, (report ? countryOfLeague(block->userLeague) : country) + 1);
    }
    if (entries.fourthKind) {
        place(block->trophySprite, kFourthKindTrophy);
    }
}

void paintTitle(const BrowserEntries& entries, const jint menuState) {
    GameStatics* const block = s();
    // browserTitleText returns 0 for a league entry, so leagues draw no title.
    const jint text = browserTitleText(entries, block->menuSelection, menuState, block->userLeague);
    if (text != 0 && block->currentGraphics != nullptr) {
        core::spriteServices().drawString(block->currentGraphics, core::getText(text), 240, 44, 0, 2, 0);
    }
}

// A touch on another entry selects it and starts the loading over; true when it did.
bool takeTouch(const jint count) {
    // touchListHit is kept even when the touch does not move the cursor; takeKeys treats a hit
    // with touchReleased as a confirmation.
    GameStatics* const block = s();
    const jint touched = core::touchGridIndex(kGridX, kGridY, kCellWidth, kCellHeight, kCellWidth,
                                              kCellHeight, block->menuSelection, kColumns, count);
    block->touchListHit = touched;
    if (touched < 0 || touched == block->menuSelection) {
        return false;
    }
    block->menuSelection = touched;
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

// The clip is reset to the full 480 by 800 area so that an earlier clip cannot cut the rectangle.
void paintCursorFrame(const bool steady) {
    GameStatics* const block = s();
    profile::Graphics* const graphics = block->currentGraphics;
    if (graphics == nullptr) {
        return;
    }
    graphics->setColor(steady || block->frameCount % 2 == 1 ? kSteadyColour : kBlinkColour);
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
    const jint slot = block->matchDayIndex + 8 * block->monthIndex;
    // The cup closing check applies only when the entry kind set at the end of the previous update
    // was 3.
    const bool cupClosed = block->lastTableCompetition == 3 &&
                           (slot > kLastCupSlot || (slot == kLastCupSlot && block->dayStarted != 0));
    const bool moves = menuState == kAllState;
    // A move that wraps around keeps the table's first row and view position; a plain step resets
    // them.
    const auto moved = [&](const bool wrapped) {
        block->pageScrollY = 0;
        block->menuRepaint = 1;
        block->standingsRebuildPending = 1;
        if (!wrapped) {
            block->tableFirstRow = 0;
            block->viewPosition = 0;
        }
    };
    if (moves && core::isKeyPressed(core::kKeyRight)) {
        const bool wrapped = cursor + 1 >= count;
        cursor = wrapped ? 0 : cursor + 1;
        moved(wrapped);
    } else if (moves && core::isKeyPressed(core::kKeyLeft)) {
        const bool wrapped = cursor - 1 < 0;
        cursor = wrapped ? count - 1 : cursor - 1;
        moved(wrapped);
    } else if (moves && (core::isKeyPressed(core::kKeyUp) || core::isKeyPressed(core::kKeyDown))) {
        // Up and down move one row of 8. A target outside the grid leaves the cursor but still
        // repaints: with 23 entries, cursor 20 moving down stays at 20.
        const jint target = cursor + (core::isKeyPressed(core::kKeyUp) ? -kColumns : kColumns);
        block->pageScrollY = 0;
        block->menuRepaint = 1;
        if (target >= 0 && target < count) {
            cursor = target;
            moved(false);
        }
    } else if (core::isKeyPressed(kConfirmKeys) || (block->touchListHit >= 0 && block->touchReleased != 0)) {
        const jint leagues = entries.leagues;
        const jint lastCup = leagues + entries.nationalCups;
        // In the report state the confirmation opens any entry up to the last national cup. In the
        // cup closing state it opens one only while the cup is not closed, with the cursor at
        // index 13 or below (the leagues and the continental entry) or past the cups. Other states
        // open nothing.
        const bool opens = menuState == kReportState ? cursor <= lastCup
                                                     : menuState == kCupClosingState && !cupClosed &&
                                                           (cursor <= leagues || cursor > lastCup);
        // The view moves only from set-up to resuming, so a confirmation in any other view state
        // is ignored.
        if (opens && block->roundViewState == kRoundSetUp) {
            block->roundViewState = kRoundResuming;
        }
    }
}

} // namespace

jint BrowserEntries::count() const {
    return leagues + (continental ? 1 : 0) + nationalCups + (fourthKind ? 1 : 0);
}

// The report state has 1 league, a continental entry if the user is in the cup, 1 cup and the
// fourth kind if flagged. Every other state has 13 leagues, the continental entry and 8 cups (22
// entries), plus the fourth kind (23) in the all state.
BrowserEntries browserEntries(const jint menuState, const bool inContinentalCup, const bool fourthKindFlag) {
    if (menuState == kReportState) {
        return {1, inContinentalCup, 1, fourthKindFlag};
    }
    return {13, true, 8, menuState == kAllState};
}

jint countryOfLeague(const jint league) {
    // Leagues 0..9 go two to a country (8 and 9 map to 4); from 10 on there is one each (10 maps
    // to 5, 12 to 7), so 13 leagues span the 8 countries of the cups.
    return league < 10 ? league / 2 : league - 5;
}

jint browserTitleText(const BrowserEntries& entries, const jint cursor, const jint menuState,
                      const jint userLeague) {
    const jint leagues = entries.leagues;
    // Without a continental entry the cursor is shifted by one before the comparisons. In a report
    // with continental, cursor 1 is the continental entry; without it, cursor 1 gives t = 2 and a
    // cup title.
    const jint t = entries.continental ? cursor : cursor + 1;
    if (t < leagues) {
        return 0;
    }
    if (t == leagues) {
        return kContinentalTitle;
    }
    if (t <= leagues + entries.nationalCups) {
        return kFirstCupTitle +
               (menuState == kReportState ? countryOfLeague(userLeague) : cursor - leagues - 1);
    }
    return kFourthKindTitle;
}

// Kinds: 1 league, 2 national cup, 3 continental, 4 fourth. Without a continental entry the flip
// fixes the one-place shift: with 1 league and 1 cup, cursor 1 is counted 3 and becomes 2, and
// cursor 2 is counted 2 and becomes 4.
jint browserEntryKind(const BrowserEntries& entries, const jint cursor) {
    const jint leagues = entries.leagues;
    jint kind = 2;
    if (cursor < leagues) {
        kind = 1;
    } else if (cursor == leagues) {
        kind = 3;
    } else if (cursor > leagues + entries.nationalCups) {
        kind = 4;
    }
    if (!entries.continental && cursor >= leagues) {
        kind = kind == 2 ? 4 : 2;
    }
    return kind;
}

// Each update paints the icons, the title and the cursor frame, then takes a touch. An interactive
// round view stops there, before the keys; a confirmed view is put back to set-up. Otherwise the
// keys are read and the selected entry's kind is stored for the next update.
void updateCompetitionBrowser() {
    GameStatics* const block = s();
    const jint menuState = block->menuState;
    const BrowserEntries entries =
        browserEntries(menuState, block->userInCup != 0, block->inCountryPair != 0);
    block->summaryPageShown = 1;
    paintEntries(entries, menuState);
    paintTitle(entries, menuState);
    const bool touchedOther = takeTouch(entries.count());
    // The frame stays steady only while the round view is interactive and no other entry was just
    // touched.
    paintCursorFrame(block->roundViewState == kRoundInteractive && !touchedOther);
    if (block->roundViewState == kRoundInteractive) {
        return;
    }
    if (block->roundViewState == kRoundConfirmed) {
        block->roundViewState = kRoundSetUp;
    }
    takeKeys(entries, menuState);
    block->lastTableCompetition = browserEntryKind(entries, block->menuSelection);
    block->softKeyLeftLabel = runtime::getConstantString(kNoLabel);
    block->softKeyRightLabel = core::getText(kBackText);
}

} // namespace game::info
