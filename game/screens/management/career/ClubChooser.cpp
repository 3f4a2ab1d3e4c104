// The club chooser screen (see ClubChooser.h).
#include "game/screens/management/career/ClubChooser.h"

#include <algorithm>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/resources/DatabaseTables.h"
#include "game/resources/SavedGame.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/screens/management/frame/PositionTexts.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/screens/management/frame/SmallPanels.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/SpriteText.h"
#include "game/sprites/widgets/Widgets.h"
#include "profile/Graphics.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

using runtime::String;

namespace {

// Menu-state numbers compared with menuState. State 36 makes a chosen league the career's and
// turns on the prepared list. States 51 and 53 select the squad layout, while 0x100003 and 132
// only pick or suppress a hint.
constexpr jint kCareerStartState = 36;
constexpr jint kClubListState = 51;
constexpr jint kMovePlayerState = 53;
constexpr jint kSquadChooserState = 0x100003;
constexpr jint kNoHintState = 132;

using core::kKeyUp;
using core::kKeyRight;
using core::kKeyDown;
using core::kKeyLeft;
using core::kKeyRightSoft;

constexpr jint kNone = -1;
// chooserLevel values. onClubGrid treats the odd levels (1, 3) as the club grid and the even ones
// (0, 2) as the league grid, so leaving with the soft key shows the leagues again.
constexpr jint kLeagueGridLevel = 0;
constexpr jint kClubGridLevel = 1;
constexpr jint kClubGridLeftLevel = 2;
constexpr jint kLeagueOpenedLevel = 3;
constexpr jint kConfirmedListCursor = 2;
// Only the first three overlay flags stop input; later flags are ignored.
constexpr jint kOverlaysThatStopInput = 3;

// The league grid: thirteen cells of 88 x 90, five a row.
constexpr jint kLeagues = 13;
constexpr jint kLeagueColumns = 5;
constexpr jint kLeagueX = 24;
constexpr jint kLeagueY = 146;
constexpr jint kLeagueWidth = 88;
constexpr jint kLeagueHeight = 90;
constexpr jint kLeagueCellFrame = 25;
constexpr jint kLeagueNameX = 240;
constexpr jint kLeagueNameY = 72;
// Rounds up: (13 + 4) / 5 gives three rows, the last holding three leagues.
constexpr jint kLeagueRows = (kLeagues + kLeagueColumns - 1) / kLeagueColumns;
// Leagues below it give the group cursor - 5, the others cursor / 2.
constexpr jint kGroupSplit = 10;
constexpr jint kGroupShift = 5;

// The club grid: badge cells 63 x 72 apart, seven a row.
constexpr jint kClubColumns = 7;
constexpr jint kClubX = 26;
constexpr jint kClubY = 103;
constexpr jint kClubWidth = 63;
constexpr jint kClubHeight = 72;
constexpr jint kBadgeX = 37;
constexpr jint kBadgeY = 126;
constexpr jint kBadgeClipWidth = 44;
constexpr jint kBadgeClipHeight = 30;

// cursorColour alternates these two colours on odd and even frames, so the cursor blinks.
constexpr jint kCursorColour = 0xFF9933;
constexpr jint kCursorOffColour = 0xFFFFFF;
constexpr jint kLeagueCursorRings = 4;

// Panels behind the grids.
constexpr jint kPanelX = 4;
constexpr jint kPanelY = 8;
constexpr jint kLeaguePanelFrame = 0;
constexpr jint kClubPanelFrame = 1;
constexpr jint kClubGridFrame = 62;
constexpr jint kClubGridFrameX = 14;
constexpr jint kClubGridFrameY = 100;

// The facts panel.
constexpr jint kFactRowY[] = {392, 418, 444, 470, 496};
// The league grid's third row reaches below the club grid's frame: there the facts stand lower, a
// gap under its last row, where the screen is free.
constexpr jint kLeagueGridFactsY = kLeagueY + kLeagueHeight * kLeagueRows + 12;
constexpr jint kFactLabelX = 44;
constexpr jint kFactValueX = 450;
constexpr jint kWideLabelX = 26;
constexpr jint kWideValueX = 464;
constexpr jint kPlayerRowY = 522;
constexpr jint kNamesY = 568;
constexpr jint kSecondNameX = 254;
constexpr jint kNameWidth = 156;
constexpr jint kNameHeight = 26;
// Player names longer than this many characters scroll in a ticker instead of standing still.
constexpr jint kLongName = 20;
constexpr jint kMarqueeTicker = 1;
constexpr jint kMonths = 12;
constexpr jint kSquadSlots = 30;
constexpr jint kAnchorRight = 4;
constexpr jint kPlain = 0;

// Text indices passed to core::getText for the fact labels.
constexpr jint kNameText = 539;
constexpr jint kValueText = 224;
constexpr jint kFundsText = 219;
constexpr jint kBandText = 542;
constexpr jint kStarsText = 840;
constexpr jint kOwnerText = 951;
constexpr jint kOwnClubText = 930;
constexpr jint kOtherClubText = 929;
constexpr jint kMoneyText = 165;
constexpr jint kSquadText = 923;
constexpr jint kBestPlayerText = 931;
constexpr jint kSecondPlayerText = 502;
constexpr jint kThirdPlayerText = 503;

constexpr jint kClubGridHint = 964;
constexpr jint kLeagueGridHint = 962;
constexpr jint kSquadChooserHint = 987;
constexpr jint kNewCareerHint = 965;

GameStatics* s() {
    return statics();
}

// A negative level leaves a remainder of -1, so it counts as the league grid.
bool onClubGrid() {
    return s()->chooserLevel % 2 == 1;
}

// Blocks only input; updateClubChooser still paints while any of the first three overlays or the
// chooser popup is open.
bool inputStopped() {
    GameStatics* const block = s();
    const runtime::BoolArray* const overlays = block->overlayFlags;
    if (overlays != nullptr) {
        for (jint i = 0; i < kOverlaysThatStopInput && overlays->inBounds(i); ++i) {
            if ((*overlays)[i]) {
                return true;
            }
        }
    }
    return block->chooserPopupOpen != 0;
}

// The prepared list replaces the whole league only at career start with chooserMode 1.
bool usesPreparedList() {
    return s()->menuState == kCareerStartState && s()->chooserMode == 1;
}

// The league whose clubs the grid shows: the chosen one, else the career's.
jint shownLeague() {
    GameStatics* const block = s();
    return block->chosenLeague >= 0 ? block->chosenLeague : block->userLeague;
}

// The prepared list of a league: its strongest third (indices within the league); null when the
// lists hold none for it.
runtime::IntArray* preparedListOf(const jint league) {
    // Returns null when the lists are missing or the league lies outside them. Each entry is taken
    // to be an IntArray.
    const runtime::ObjectArray* const lists = s()->preparedTopThird;
    if (lists == nullptr || !lists->inBounds(league)) {
        return nullptr;
    }
    return static_cast<runtime::IntArray*>((*lists)[league]);
}

// Cells of the club grid: the prepared list's length, else the league's size, never more than the
// candidate array holds.
jint clubCount(const runtime::ShortArray* const candidates) {
    // For example, a league size of 20 with a 16-entry candidate array gives 16 cells, and a
    // negative size gives 0.
    GameStatics* const block = s();
    jint count = 0;
    if (usesPreparedList() && block->chooserPreparedList != nullptr) {
        count = block->chooserPreparedList->length;
    } else if (block->leagueSizes != nullptr && block->leagueSizes->inBounds(shownLeague())) {
        count = (*block->leagueSizes)[shownLeague()];
    }
    const jint capacity = candidates != nullptr ? candidates->length : 0;
    return std::clamp(count, 0, capacity);
}

jint cellCount(const runtime::ShortArray* const candidates) {
    return onClubGrid() ? clubCount(candidates) : kLeagues;
}

// The choice stays where no one reads a record of it: the league is the career's (saved with the
// game the next time it is saved).
void writeChoiceRecord() {
    // The static flag keeps this to one log line per run, however many leagues are chosen.
    static bool logged = false;
    if (!logged) {
        logged = true;
        runtime::log("club chooser: league %d chosen before a club is managed", s()->chosenLeague);
    }
}

// What one frame's input did. readTouch and readKeys fill it, and handleInput uses it to decide
// whether the league under the cursor is chosen.
struct FrameInput {
    bool keyPressed = false;
    bool cellHit = false;
    bool leagueReleased = false;
};

// Maps the touch onto the shown grid with core::touchGridIndex; a negative cell means the touch
// hit no cell and leaves everything as it was.
void readTouch(const jint count, FrameInput& input) {
    GameStatics* const block = s();
    if (onClubGrid()) {
        const jint cell = core::touchGridIndex(kClubX, kClubY, kClubWidth, kClubHeight, kClubWidth,
                                               kClubHeight, kNone, kClubColumns, count);
        if (cell < 0) {
            return;
        }
        input.cellHit = true;
        // A quick tap can be pressed and released within one frame: its release carries the
        // press, so the badge it touches is the one it chooses.
        if ((block->touchDown != 0 || block->touchReleased != 0) && cell != block->chooserCursor) {
            // Moving to a new badge also makes it the facts club and clears the second-tap flag.
            block->chooserCursor = cell;
            block->chosenClubSlot = cell;
            block->chooserTouchOnCursor = 0;
        }
        // A release on the same cell as the previous release sets chooserTouchOnCursor to 1, a
        // second tap. chooserReleasedCell keeps the cell for comparison with the next release.
        if (block->touchReleased != 0) {
            block->chooserTouchOnCursor = cell == block->chooserReleasedCell ? 1 : 0;
            block->chooserReleasedCell = cell;
        }
        return;
    }
    const jint cell = core::touchGridIndex(kLeagueX, kLeagueY, kLeagueWidth, kLeagueHeight, kLeagueWidth,
                                           kLeagueHeight, kNone, kLeagueColumns, kLeagues);
    if (cell < 0) {
        return;
    }
    input.cellHit = true;
    // On the league grid any touch on a cell moves the cursor; only a release (leagueReleased)
    // opens the league.
    block->chooserCursor = cell;
    input.leagueReleased = block->touchReleased != 0;
}

// Handles at most one key per frame, in the order right, left, up, down, soft key. Right and left
// wrap around count, and up and down move a whole row but stay put at an edge.
void readKeys(const jint count, FrameInput& input) {
    GameStatics* const block = s();
    const bool clubGrid = onClubGrid();
    const jint step = clubGrid ? kClubColumns : kLeagueColumns;
    const jint before = block->chooserCursor;
    jint& cursor = block->chooserCursor;
    if (core::isKeyPressed(kKeyRight)) {
        // With 16 clubs, right from 15 wraps to 0, left from 0 wraps to 15, and down from 12 stays
        // because 19 is past the end.
        cursor = cursor + 1 >= count ? 0 : cursor + 1;
    } else if (core::isKeyPressed(kKeyLeft)) {
        cursor = cursor - 1 < 0 ? count - 1 : cursor - 1;
    } else if (core::isKeyPressed(kKeyUp)) {
        if (cursor - step >= 0) {
            cursor -= step;
        }
    } else if (core::isKeyPressed(kKeyDown)) {
        if (cursor + step < count) {
            cursor += step;
        }
    } else if (core::isKeyPressed(kKeyRightSoft) && !input.leagueReleased) {
        block->listCursor = kConfirmedListCursor;
        // Only from level 1 does the soft key leave the club grid. It marks the choice confirmed,
        // resets the club slot to 0 and clears the cursor; listCursor is set on every press.
        if (block->chooserLevel == kClubGridLevel) {
            block->chooserLevel = kClubGridLeftLevel;
            block->chooserConfirmed = 1;
            block->chosenClubSlot = 0;
            block->chooserCursor = kNone;
        }
    }
    // Counts any key, not only the ones handled above, as acting.
    input.keyPressed = core::anyKeyPressed();
    // The facts follow the cursor on the club grid, as they follow a touch.
    if (clubGrid && block->chooserLevel == kClubGridLevel && cursor != before && cursor >= 0) {
        block->chosenClubSlot = cursor;
    }
}

void chooseLeague(runtime::ShortArray* const candidates, const FrameInput& input) {
    GameStatics* const block = s();
    const jint league = block->chooserCursor;
    block->chosenLeague = league;
    // Leagues below 10 subtract 5 and the others halve: league 7 gives group 2, and league 12
    // gives group 6.
    block->chooserLeagueGroup = league < kGroupSplit ? league - kGroupShift : league / 2;
    // At career start the league becomes the career's. Once a game is started, either
    // saveOrLoadGame(1) runs or, without a managed club, the choice is only logged; then the
    // league's data is loaded.
    if (block->menuState == kCareerStartState) {
        block->userLeague = league;
        if (block->gameStarted != 0) {
            if (club::isNoClub(block->userTeam)) {
                writeChoiceRecord();
            } else {
                resources::saveOrLoadGame(1);
            }
            core::seasonScreenServices().loadLeagueData(league, 1, 1);
            // A pending exception ends the choice before the candidates are filled or a grid is
            // opened.
            if (runtime::exceptionPending()) {
                return;
            }
        }
    }
    season::copyLeagueTeams(candidates, league, 0);
    if (usesPreparedList()) {
        if (block->preparedTopThird == nullptr) {
            // The prepared lists are built only once, the first time they are needed.
            core::informationScreenServices().buildPreparedClubLists();
        }
        block->chooserPreparedList = preparedListOf(league);
    }
    // A release opens level 3 with no cursor, keeping the opened league in chooserTouchedCell.
    if (input.leagueReleased) {
        block->chooserLevel = kLeagueOpenedLevel;
        block->chooserTouchedCell = league;
        block->chooserCursor = kNone;
        // The club grid starts with no earlier tap, so its first release is no second tap.
        block->chooserReleasedCell = kNone;
    }
}

// Touch is read before keys so the soft key can see a league release. A league is chosen on every
// frame the user acts on the league grid, so the candidates and facts follow the cursor before any
// grid is opened.
void handleInput(runtime::ShortArray* const candidates) {
    GameStatics* const block = s();
    const jint count = cellCount(candidates);
    FrameInput input;
    readTouch(count, input);
    readKeys(count, input);
    const bool acted = input.keyPressed || input.cellHit || block->chooserConfirmed != 0;
    if (!onClubGrid() && block->chooserLevel != kLeagueOpenedLevel && acted && block->chooserCursor >= 0 &&
        block->chooserCursor < kLeagues) {
        chooseLeague(candidates, input);
    }
    // With a prepared list, chosenClubSlot becomes a candidate index taken from the list. Cursor 1
    // over the list {4, 9, 2} gives slot 9, and on the league grid the first entry is used.
    if (usesPreparedList() && block->chooserCursor >= 0 && block->chooserPreparedList != nullptr) {
        const runtime::IntArray* const prepared = block->chooserPreparedList;
        const jint entry = onClubGrid() ? block->chooserCursor : 0;
        if (prepared->inBounds(entry)) {
            block->chosenClubSlot = (*prepared)[entry];
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Painting.

profile::Graphics* graphics() {
    // May be null; the painters that draw directly check it first.
    return s()->currentGraphics;
}

jint cursorColour() {
    return s()->frameCount % 2 == 1 ? kCursorColour : kCursorOffColour;
}

// Cell i uses interface frame 25 + i at column i % 5 and row i / 5, so league 7 stands at (200,
// 236).
void paintLeagueGrid() {
    GameStatics* const block = s();
    for (jint i = 0; i < kLeagues; ++i) {
        paintFrameAt(block->interfaceSprite, kLeagueCellFrame + i,
                     kLeagueX + kLeagueWidth * (i % kLeagueColumns),
                     kLeagueY + kLeagueHeight * (i / kLeagueColumns));
    }
    // The highlighted league's name stands on the header's title line, so the header leaves its
    // title out while there is one.
    runtime::String* const name = leagueName(shownLeague());
    // An empty or missing name leaves the flag as it was. The flag is only ever set here, never
    // cleared.
    if (name != nullptr && name->length() > 0) {
        block->headerTitleSuppressed = 1;
    }
    drawScreenText(name, kLeagueNameX, kLeagueNameY, 18, 1);
    const jint cursor = block->chooserCursor;
    profile::Graphics* const g = graphics();
    if (g != nullptr && cursor >= 0 && cursor < kLeagues) {
        // The cell's own border is drawn in the cursor's colour too: the cursor is a band of
        // rings inside it, so that it shows.
        g->setColor(cursorColour());
        // Four nested rectangles, each one pixel further in: widths 88, 86, 84 and 82.
        for (jint ring = 0; ring < kLeagueCursorRings; ++ring) {
            g->drawRect(kLeagueX + kLeagueWidth * (cursor % kLeagueColumns) + ring,
                        kLeagueY + kLeagueHeight * (cursor / kLeagueColumns) + ring, kLeagueWidth - 2 * ring,
                        kLeagueHeight - 2 * ring);
        }
    }
}

// The candidate shown in cell i of the club grid: the prepared list's entry i while the list is
// offered, else candidate i; -1 for an entry outside the candidates.
jint cellClub(const runtime::ShortArray* const candidates, const jint i) {
    // With the prepared list {4, 9}, cell 1 shows candidate 9, and cell 5 shows -1.
    const runtime::IntArray* const prepared = s()->chooserPreparedList;
    jint slot = i;
    if (usesPreparedList() && prepared != nullptr) {
        slot = prepared->inBounds(i) ? (*prepared)[i] : kNone;
    }
    return candidates->inBounds(slot) ? (*candidates)[slot] : kNone;
}

void paintClubGrid(const runtime::ShortArray* const candidates) {
    GameStatics* const block = s();
    profile::Graphics* const g = graphics();
    if (g == nullptr) {
        return;
    }
    const jint count = clubCount(candidates);
    for (jint i = 0; i < count; ++i) {
        const jint x = kClubWidth * (i % kClubColumns);
        const jint y = kClubHeight * (i / kClubColumns);
        // Clips each badge to 44 x 30, starting one pixel above and left of it, so a larger badge
        // image cannot spill into its neighbours.
        g->setClip(x + kBadgeX - 1, y + kBadgeY - 1, kBadgeClipWidth, kBadgeClipHeight);
        sprites::paintTeamBadge(g, cellClub(candidates, i), x + kBadgeX, y + kBadgeY);
        paintCellOutline(g, 0, x + kBadgeX, y + kBadgeY);
    }
    // Reset after the loop so the cursor and the facts are not clipped to the last badge.
    resetClip();
    const jint cursor = block->chooserCursor;
    if (cursor >= 0 && cursor < count) {
        const jint x = kClubWidth * (cursor % kClubColumns);
        const jint y = kClubHeight * (cursor / kClubColumns);
        g->setColor(cursorColour());
        // The two rectangles sit two and three pixels outside the badge's corner, just beyond the
        // clip area.
        g->drawRect(x + 35, y + 124, 46, 32);
        g->drawRect(x + 34, y + 123, 48, 34);
    }
}

// A facts row's y on the grid shown.
jint factRow(const jint y) {
    // On the league grid each facts row moves down by 428 - 392 = 36, so 392 becomes 428 and 568
    // becomes 604.
    return onClubGrid() ? y : y + kLeagueGridFactsY - kFactRowY[0];
}

// The label is anchored left at labelX and the value right at valueX. A null value paints only the
// label, which the stars row uses before painting its own icons.
void paintFact(const jint label, String* const value, const jint labelX, const jint valueX, const jint y) {
    drawScreenText(core::getText(label), labelX, y, kAnchorLeft, kPlain);
    if (value != nullptr) {
        drawScreenText(value, valueX, y, kAnchorRight, kPlain);
    }
}

// The players of the club's squad with the three highest market values (the first in slot order
// on a tie); -1 where the squad has fewer.
void bestPlayers(const jint club, jint (&best)[3]) {
    // Keeps a three-place ranking by insertion; the strict comparison keeps the earlier slot first
    // on a tie. Values 5, 8, 8, 3 in slots A to D rank B, C, A.
    jint values[3] = {0, 0, 0};
    std::fill(std::begin(best), std::end(best), kNone);
    for (jint slot = 0; slot < kSquadSlots; ++slot) {
        const jint player = club::getTeamPlayerId(club, slot);
        // Negative ids are empty squad slots and are skipped.
        if (player < 0) {
            continue;
        }
        const jint value = club::getPlayerField33(player);
        for (jint rank = 0; rank < 3; ++rank) {
            if (best[rank] < 0 || value > values[rank]) {
                for (jint move = 2; move > rank; --move) {
                    best[move] = best[move - 1];
                    values[move] = values[move - 1];
                }
                best[rank] = player;
                values[rank] = value;
                break;
            }
        }
    }
}

// A negative id gives no name, so that row stays blank.
String* playerName(const jint player) {
    return player >= 0 ? info::getPlayerLabel(player) : nullptr;
}

void paintPlayerName(const jint player, const jint x) {
    String* const name = playerName(player);
    if (name == nullptr) {
        return;
    }
    // Long names scroll in a 156 x 26 ticker instead of overrunning the second column.
    if (name->length() > kLongName) {
        sprites::drawTicker(name, x, factRow(kNamesY), kNameWidth, kNameHeight, kPlain, 0, kMarqueeTicker);
        return;
    }
    drawScreenText(name, x, factRow(kNamesY), kAnchorLeft, kPlain);
}

// The club's funds, as the bid screen and the money page name them: the user's own kept in the
// season's figures (the team record holds none for his club), another club's in its record.
jint fundsOf(const jint club) {
    GameStatics* const block = s();
    // Outside career start the user's own club reads the season's figures: a base of 1000, 250 in
    // and 400 out give 850. Every other club, and his own at career start, read the team record.
    if (!club::isNoClub(block->userTeam) && club == block->userTeam &&
        block->menuState != kCareerStartState) {
        return block->userFundsBase + block->userFundsIn - block->userFundsOut;
    }
    return club::getTeamFunds(club);
}

jint starsOf(const jint club) {
    const runtime::ByteArray* const stars = s()->clubStars;
    // Gives 0 stars when the table is missing or the club lies outside it.
    return stars != nullptr && stars->inBounds(club) ? (*stars)[club] : 0;
}

// Every menu state but 51 and 53: name, value, funds, strength band and stars.
void paintClubFacts(const jint club) {
    paintFact(kNameText, resources::getTeamDisplayName(club), kFactLabelX, kFactValueX,
              factRow(kFactRowY[0]));
    // The value row shows getTeamField60 times kMonths (12), formatted as money.
    paintFact(kValueText, info::formatMoney(runtime::imul(club::getTeamField60(club), kMonths)), kFactLabelX,
              kFactValueX, factRow(kFactRowY[1]));
    paintFact(kFundsText, info::formatMoney(fundsOf(club)), kFactLabelX, kFactValueX, factRow(kFactRowY[2]));
    paintFact(kBandText, getRatingBandText(club), kFactLabelX, kFactValueX, factRow(kFactRowY[3]));
    paintFact(kStarsText, nullptr, kFactLabelX, kFactValueX, factRow(kFactRowY[4]));
    info::paintModuleRow(starsOf(club), kFactValueX, factRow(kFactRowY[4]), 0);
}

// Menu states 51 and 53: the club's owner, funds, squad size, stars and its best players.
void paintSquadFacts(const jint club) {
    GameStatics* const block = s();
    const bool own = !club::isNoClub(block->userTeam) && club == block->userTeam;
    paintFact(kNameText, resources::getTeamDisplayName(club), kWideLabelX, kWideValueX,
              factRow(kFactRowY[0]));
    paintFact(kOwnerText, core::getText(own ? kOwnClubText : kOtherClubText), kWideLabelX, kWideValueX,
              factRow(kFactRowY[1]));
    paintFact(kMoneyText, info::formatMoney(fundsOf(club)), kWideLabelX, kWideValueX, factRow(kFactRowY[2]));
    // The squad value is constant string 1 followed by the squad count.
    runtime::StringBuffer* const squad = runtime::newObject<runtime::StringBuffer>();
    squad->init(16);
    squad->append(constantText(1));
    squad->appendInt(club::countSquad(club));
    paintFact(kSquadText, squad->toString(), kWideLabelX, kWideValueX, factRow(kFactRowY[3]));
    paintFact(kStarsText, nullptr, kWideLabelX, kWideValueX, factRow(kFactRowY[4]));
    info::paintModuleRow(starsOf(club), kWideValueX, factRow(kFactRowY[4]), 0);
    jint best[3];
    bestPlayers(club, best);
    paintFact(kBestPlayerText, playerName(best[0]), kWideLabelX, kWideValueX, factRow(kPlayerRowY));
    // The labels for the second and third players stand one name height above the names they
    // introduce.
    drawScreenText(core::getText(kSecondPlayerText), kWideLabelX, factRow(kNamesY) - kNameHeight, kAnchorLeft,
                   kPlain);
    drawScreenText(core::getText(kThirdPlayerText), kSecondNameX, factRow(kNamesY) - kNameHeight, kAnchorLeft,
                   kPlain);
    paintPlayerName(best[1], kWideLabelX);
    paintPlayerName(best[2], kSecondNameX);
}

// The club whose facts show: the candidate at chosenClubSlot; -1 none.
jint factsClub(const runtime::ShortArray* const candidates) {
    const jint slot = s()->chosenClubSlot;
    // A slot outside the candidates, or a candidate with no club, gives -1 and no facts are
    // painted.
    if (!candidates->inBounds(slot)) {
        return kNone;
    }
    const jint club = (*candidates)[slot];
    return club::isNoClub(club) ? kNone : club;
}

// Nothing is shown while the popup is open. States 51, 53 and 0x100003 have their own hints, and
// any other state but 132 shows the new-career hint until a game is started.
void paintHint() {
    GameStatics* const block = s();
    if (block->chooserPopupOpen != 0) {
        return;
    }
    const jint state = block->menuState;
    jint hint = kNone;
    if (state == kClubListState) {
        hint = onClubGrid() ? kClubGridHint : kLeagueGridHint;
    } else if (state == kMovePlayerState) {
        hint = kClubGridHint;
    } else if (state == kSquadChooserState) {
        hint = kSquadChooserHint;
    } else if (state != kNoHintState && block->gameStarted == 0) {
        hint = kNewCareerHint;
    }
    if (hint != kNone) {
        updateHintPopup(core::getText(hint));
    }
}

// Paints back to front: background, the panel for the grid shown, the grid, the facts and then the
// hint. On the club grid, states 51 and 53 use the full panel and the others use frame 62 at (14,
// 100).
void paintChooser(const runtime::ShortArray* const candidates) {
    GameStatics* const block = s();
    const jint state = block->menuState;
    const bool squadLayout = state == kClubListState || state == kMovePlayerState;
    resetClip();
    paintFrameAt(block->backgroundSprite, 0, 0, 0);
    if (onClubGrid()) {
        if (squadLayout) {
            paintFrameAt(block->interfaceSprite, kClubPanelFrame, kPanelX, kPanelY);
        } else {
            paintFrameAt(block->interfaceSprite, kClubGridFrame, kClubGridFrameX, kClubGridFrameY);
        }
        paintClubGrid(candidates);
    } else {
        paintFrameAt(block->interfaceSprite, kLeaguePanelFrame, kPanelX, kPanelY);
        paintLeagueGrid();
    }
    const jint club = factsClub(candidates);
    if (club >= 0) {
        if (squadLayout) {
            paintSquadFacts(club);
        } else {
            paintClubFacts(club);
        }
    }
    paintHint();
}

} // namespace

void updateClubChooser(runtime::ShortArray* const candidates) {
    // Without candidates the frame is only logged; nothing is read or painted.
    if (candidates == nullptr) {
        runtime::log("updateClubChooser: no candidate clubs");
        return;
    }
    // While input is stopped the screen is still painted, so it keeps showing the last state.
    if (!inputStopped()) {
        handleInput(candidates);
    }
    paintChooser(candidates);
}

} // namespace game::management
