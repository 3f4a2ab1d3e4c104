// The league screens (see LeagueScreens.h).
#include "game/screens/menus/clubs/LeagueScreens.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/LittleEndian.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/screens/info/competitions/CompetitionBrowser.h"
#include "game/screens/info/competitions/RoundResults.h"
#include "game/screens/menus/toolkit/MenuHub.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/core/PlaceholderFormat.h"
#include "game/season/CalendarSearch.h"
#include "game/season/CompetitionView.h"
#include "game/season/Leaderboards.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"

namespace game::menus {

using core::formatWithValue;

namespace {

using runtime::String;

constexpr jint kOverview = 0x400000;
constexpr jint kFirstTable = 0x400001;
constexpr jint kLastTable = 0x400003;
constexpr jint kReport = 0x400004;
constexpr jint kRules = 0x400005;
constexpr jint kCalendarState = 2051;
constexpr jint kLeagueHubState = 2055;

using core::kKeyUp;
using core::kKeyRight;
using core::kKeyDown;
using core::kKeyLeft;
using core::kKeyBack;

constexpr jint kLeagueKind = 1;
constexpr jint kCupKind = 2;
constexpr jint kContinentalKind = 3;
constexpr jint kStatisticsKind = 4;

constexpr jint kTableSlots = 32;
constexpr jint kStatsPages = 8;
constexpr jint kContinentalRow = 8;
constexpr jint kScrollStep = 5;
constexpr jint kScrollSquareX = 212;
constexpr jint kScrollSquareW = 56;
constexpr jint kScrollSquareH = 72;
constexpr jint kBracketTop = 240;
constexpr jint kBracketBottom = 512;
constexpr jint kBrowsing = 1;
constexpr jint kLeft = 2;
constexpr jint kOpenedFromHub = 3;

constexpr jint kTeamCountMarker = 225; // constant string
constexpr jint kEmpty = 1;

GameStatics* s() {
    return statics();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

jint stageOf(const jint kind) {
    const runtime::ByteArray* const stages = s()->competitionLastResult;
    return stages != nullptr && stages->inBounds(kind - 1) ? (*stages)[kind - 1] : 0;
}

// The kind of competition the screens show: today's fixture's, or, on a day without one, the
// kind of the league or cup the browser has loaded (the user's league until another is chosen;
// the browser's kind 4, the pair of two clubs, is not the screens' statistics kind). Read as none,
// the kind would paint the league as a group of four and its rounds empty.
jint shownKind() {
    const GameStatics* const block = s();
    if (block->currentFixtureKind != -1) {
        return block->currentFixtureKind;
    }
    const jint loaded = block->lastTableCompetition;
    return loaded >= kLeagueKind && loaded <= kContinentalKind ? loaded : kLeagueKind;
}

jint seasonPosition() {
    return s()->monthIndex * 8 + s()->matchDayIndex;
}

jint leagueSize(const jint league) {
    const runtime::IntArray* const sizes = s()->leagueSizes;
    return sizes != nullptr && sizes->inBounds(league) ? (*sizes)[league] : 0;
}

// The cup of the user's country: the cup row of layoutRows for the user's league.
jint userCupRow() {
    const jint league = s()->userLeague;
    return league < 10 ? league / 2 : league - 5;
}

void paintLeagueBackground(const jint panelFrame) {
    paintPanelBackdrop(panelFrame);
    core::informationScreenServices().updateCompetitionBrowser();
}

void hint(const jint id) {
    core::managementServices().updateHintPopup(core::getText(id));
}

// The league table of the shown league into competitionTeams (the slots after it emptied for the
// user's own league), then the round's pairings.
void rebuildLeagueTable(const jint kind) {
    GameStatics* const block = s();
    runtime::ShortArray* const teams = block->competitionTeams;
    if (teams == nullptr || teams->length < kTableSlots) {
        return;
    }
    const jint league = shownLeague();
    runtime::ShortArray* const table = runtime::newShortArray(kTableSlots);
    season::copyLeagueTeams(table, league, 0);
    const jint size = leagueSize(league) < kTableSlots ? leagueSize(league) : kTableSlots;
    for (jint i = 0; i < size; ++i) {
        (*teams)[i] = (*table)[i];
    }
    if (block->viewingOwnLeague != 0) {
        for (jint i = size; i < kTableSlots; ++i) {
            (*teams)[i] = -1;
        }
    }
    season::buildRoundPairings(1, 1);
    block->shownStage = stageOf(kind);
    if (block->viewingOwnLeague != 0) {
        findUserCompetitionSlot();
    }
}

void updateStatistics() {
    GameStatics* const block = s();
    core::managementServices().paintStatsPanel();
    if (block->leagueScreenMode == kBrowsing) {
        core::InformationScreenServices& screens = core::informationScreenServices();
        const jint page = screens.cycleValueByKeys(kKeyLeft, kKeyRight, block->userGroup, kStatsPages, 1);
        if (page != block->userGroup) {
            block->userGroup = page;
            screens.loadStatsPage(kStatisticsKind, page);
            block->redrawAll = 1;
        }
        if (isKeyPressedSimple(kKeyBack) != 0) {
            block->userGroup = 0;
            block->leagueScreenMode = kLeft;
            screens.loadStatsPage(kStatisticsKind, 0);
            block->redrawAll = 1;
        }
    }
    if (block->leagueScreenMode == kOpenedFromHub) {
        block->leagueScreenMode = kBrowsing;
    }
}

// The clubs of the table the standings painter draws: the user's league, or the league viewed.
jint paintedTableClubs() {
    const GameStatics* const block = s();
    return leagueSize(block->viewingOwnLeague != 0 ? block->userLeague : block->secondLeague);
}

// The bracket's scroll, a step at a time: up to row 0, down while the next step still starts on
// a club of the table drawn (the last page keeps the rows it has under the headings).
void scrollBracket(const jint offset) {
    GameStatics* const block = s();
    const jint upperY = kBracketTop + offset - kScrollSquareH;
    const jint lowerY = kBracketBottom + offset;
    const bool released = block->touchReleased != 0;
    const bool up = core::isKeyPressed(kKeyUp) ||
                    (released && core::pointerInRect(kScrollSquareX, upperY, kScrollSquareW, kScrollSquareH));
    const bool down = core::isKeyPressed(kKeyDown) ||
                      (released && core::pointerInRect(kScrollSquareX, lowerY, kScrollSquareW, kScrollSquareH));
    if (up && block->tableFirstRow - kScrollStep >= 0) {
        block->tableFirstRow -= kScrollStep;
        block->redrawAll = 1;
    } else if (down && block->tableFirstRow + kScrollStep < paintedTableClubs()) {
        block->tableFirstRow += kScrollStep;
        block->redrawAll = 1;
    }
}

void updateBracket(const jint kind) {
    GameStatics* const block = s();
    const jint offset = kind == kContinentalKind ? -40 : -8;
    core::informationScreenServices().paintStandingsTable(kind, 1, 0, -offset);
    if (block->leagueScreenMode == kBrowsing) {
        if (kind == kContinentalKind) {
            block->userGroup = core::informationScreenServices().cycleValueByKeys(kKeyLeft, kKeyRight, block->userGroup,
                                                                                  kStatsPages, 1);
            block->userGroup = testArrowPointsTouch(128, 352, 280, block->userGroup, kStatsPages, 1);
        } else {
            scrollBracket(offset);
        }
    }
    if (block->leagueScreenMode == kOpenedFromHub) {
        block->leagueScreenMode = kBrowsing;
    }
}

void updateOverview() {
    GameStatics* const block = s();
    const jint kind = shownKind();
    hint(981);
    // Opened from the hub, the league's table is loaded afresh: the working set holds whatever the
    // day or the last page left (another competition's rows, or clubs put in another order), and
    // names from one table beside figures from another would be a table of nobody's.
    if (block->leagueScreenMode == kOpenedFromHub && kind == kLeagueKind) {
        info::showUserLeague();
    }
    if (block->standingsRebuildPending != 0 &&
        (kind == kCupKind || (kind == kContinentalKind && stageOf(kContinentalKind) > 3))) {
        rebuildLeagueTable(kind);
    } else {
        block->shownStage = 2;
    }
    const jint p = seasonPosition();
    const bool bracketSeason = p < 40 || (p == 40 && block->dayStarted == 0);
    core::ManagementServices& painter = core::managementServices();
    if (kind == kStatisticsKind) {
        updateStatistics();
    } else if ((kind == kContinentalKind && bracketSeason) || (kind != kCupKind && kind != kContinentalKind)) {
        updateBracket(kind);
    } else if (kind == kCupKind) {
        if (p < 9 || (p == 9 && block->dayStarted == 0)) {
            season::buildRoundPairings(1, 1);
            painter.paintCupBracket(0, block->competitionTeams, block->viewingOwnLeague, 2);
        } else if (p >= 33) {
            painter.paintCupBracket(1, block->competitionTeams, block->viewingOwnLeague, stageOf(kind));
        } else {
            season::buildRoundPairings(1, 1);
            painter.paintCupBracket(1, block->competitionTeams, block->viewingOwnLeague, 2);
        }
    }
}

jint stateByte(const jint i) {
    const runtime::ByteArray* const states = s()->stateRecordUsed;
    return states != nullptr && states->inBounds(i) ? (*states)[i] : 0;
}

// The table flag of a kind: the saved round flags of the league, the continental cup and the cup.
bool kindFlag(const jint kind) {
    const GameStatics* const block = s();
    switch (kind) {
    case kLeagueKind:
        return block->roundFlagLeague != 0;
    case kContinentalKind:
        return block->roundFlagContinental != 0;
    case kCupKind:
        return block->roundFlagCup != 0;
    default:
        return false;
    }
}

void updateTableScreen(const jint state) {
    GameStatics* const block = s();
    const jint kind = shownKind();
    if (block->viewingOwnLeague != 0) {
        block->tableShowsAll = kindFlag(kind) ? 1 : 0;
    } else {
        // Another league shows all once its state slot (one per division) holds this season's
        // state. The continental cup has no such slot: whoever views it, its record 3 is its state.
        const bool league = kind == kLeagueKind && stateByte(block->viewedLeague) == 1;
        const bool cup = kind == kContinentalKind && kindFlag(kind);
        block->tableShowsAll = league || cup ? 1 : 0;
    }
    const bool built = block->viewingOwnLeague == 0 || block->tableShowsAll != 0;
    if (built) {
        season::buildLeaderboards(kind - 1);
    }
    block->tableRefreshed = 1;
    // The rows show the leaderboards just built; the table stands unshifted.
    core::managementServices().paintTableScreen(built ? 1 : 0, block->tableShowsAll, 0);
    hint(1035 + state - kFirstTable);
}

void paintReportOf(const jint kind) {
    if (kind == kStatisticsKind) {
        core::managementServices().paintStatsPanel();
    } else {
        core::informationScreenServices().paintRoundResults(kind, 20);
    }
}

void updateReport() {
    GameStatics* const block = s();
    block->redrawAll = 1;
    // Opened from the hub's entry, the page is the shown competition's latest round played (its
    // results), or before the first its first round (the fixtures), at once, as if its cell of the
    // grid had been confirmed: else it showed only the name of a round it had not loaded.
    if (block->leagueScreenMode == kOpenedFromHub) {
        const jint kind = shownKind();
        if (kind != kStatisticsKind && block->scheduleFromSave == 0) {
            const jint today = seasonPosition();
            const bool played = season::findEventOfType(1, today + 1, kind) <= today;
            season::showCompetitionEvent(played ? 1 : 0, played ? today + 1 : today, kind, 0);
            // Today's round is still to come until it is played (the view marks it ahead): the
            // latest played is the one before it, when there is one.
            if (played && block->viewEventAhead != 0) {
                const jint shown = block->viewPosition;
                const bool earlier = season::findEventOfType(1, shown, kind) < shown;
                season::showCompetitionEvent(1, earlier ? shown : shown + 1, kind, 0);
            }
        }
        if (block->roundViewState == info::kRoundSetUp) {
            block->roundViewState = info::kRoundResuming;
        }
        block->leagueScreenMode = kBrowsing;
    }
    if (block->scheduleFromSave != 0) {
        core::managementServices().paintScreenBase(0, 0);
        paintReportOf(block->scheduleType);
    } else {
        paintLeagueBackground(81);
        paintReportOf(shownKind());
        hint(982);
    }
    if (isKeyPressedSimple(kKeyBack) == 0) {
        return;
    }
    runtime::ShortArray* const teams = block->competitionTeams;
    if (block->scheduleFromSave != 0) {
        season::copyLeagueTeams(teams, block->userLeague, 0);
        findUserCompetitionSlot();
    } else if (shownKind() == kLeagueKind) {
        season::copyLeagueTeams(teams, block->userLeague, 0);
    } else if (shownKind() == kCupKind) {
        core::copyLayoutRow(teams, userCupRow(), 0);
    } else if (shownKind() == kContinentalKind) {
        core::copyLayoutRow(teams, kContinentalRow, 0);
    }
    block->earlyRoundWork20 = nullptr;
    block->earlyRoundWork32 = nullptr;
    block->earlyRoundWork14 = nullptr;
}

// The rules text's box: it starts under the competitions' grid that stays on the screen above it,
// instead of on the header's bar, where its first line would cross the badge and the date.
constexpr jint kRulesLeft = 28;
constexpr jint kRulesRight = 452;
constexpr jint kRulesTop = 240;

void updateRules() {
    GameStatics* const block = s();
    block->redrawAll = 1;
    block->softKeyLeftLabel = runtime::getConstantString(kEmpty);
    block->leagueScreenMode = 0;
    sprites::drawTextBox(leagueRulesText(shownKind(), block->menuSelection), kRulesLeft, kRulesTop, 24, 0, 0, 0,
                         -1, 0, 0, kRulesRight, 1);
    hint(983);
}

void takeBackKey(const jint state) {
    GameStatics* const block = s();
    if (!core::isKeyPressed(kKeyBack)) {
        return;
    }
    if (state == kReport && block->scheduleFromSave != 0) {
        setMenuState(kCalendarState);
        return;
    }
    block->tableRefreshed = 1;
    block->selectedRow = 0;
    setMenuState(kLeagueHubState);
    const jint kind = shownKind();
    if (kind == kContinentalKind) {
        core::copyLayoutRow(block->competitionTeams, kContinentalRow, 0);
        findUserCompetitionSlot();
    } else if (kind == kCupKind && block->viewingOwnLeague != 0) {
        core::copyLayoutRow(block->competitionTeams, userCupRow(), 0);
        findUserCompetitionSlot();
    }
}

} // namespace

jint shownLeague() {
    const GameStatics* const block = s();
    jint league = block->userLeague;
    if (block->viewingOwnLeague == 0) {
        league = block->viewedLeague < 5 ? block->viewedLeague * 2 : block->viewedLeague + 5;
    }
    return league < 10 ? league & ~1 : league;
}

void findUserCompetitionSlot() {
    GameStatics* const block = s();
    block->userCompetitionSlot = -1;
    const runtime::ShortArray* const teams = block->competitionTeams;
    for (jint i = 0; teams != nullptr && i < kTableSlots && i < teams->length; ++i) {
        if ((*teams)[i] == block->userTeam) {
            block->userCompetitionSlot = i;
            return;
        }
    }
}

String* leagueRulesText(const jint kind, const jint entry) {
    jint type = kind == kLeagueKind ? 1 : kind == kContinentalKind ? 0 : kind == kStatisticsKind ? 3 : 2;
    if (entry >= 10 && entry <= 12) {
        type = 4;
    }
    if (type != 2) {
        return core::getText(40 + type);
    }
    jint teams = 16;
    switch (entry) {
    case 14:
        teams = 8;
        break;
    case 15:
    case 16:
        teams = 7;
        break;
    case 17:
        teams = 2;
        break;
    case 18:
        teams = 4;
        break;
    default:
        break;
    }
    String* const count = joinTexts({String::valueOfInt(teams), runtime::getConstantString(kEmpty)});
    return formatWithValue(core::getText(entry > 18 ? 42 : 45), runtime::getConstantString(kTeamCountMarker), count);
}

void updateMenu4194304() {
    const jint state = s()->menuState;
    if ((state >= kOverview && state <= kLastTable) || state == kRules) {
        paintLeagueBackground(80);
    }
    if (state == kOverview) {
        updateOverview();
    } else if (state >= kFirstTable && state <= kLastTable) {
        updateTableScreen(state);
    } else if (state == kReport) {
        updateReport();
    } else if (state == kRules) {
        updateRules();
    }
    takeBackKey(state);
}

} // namespace game::menus
