// The staged start of a game (see StagedStart.h).
#include "game/screens/info/career/StagedStart.h"

#include <algorithm>

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/services/MenuStateServices.h"
#include "game/resources/DataSets.h"
#include "game/resources/DatabaseTables.h"
#include "game/resources/SavedGame.h"
#include "game/screens/info/career/CareerReset.h"
#include "game/screens/info/career/ClubStars.h"
#include "game/screens/info/career/TeamSide.h"
#include "game/season/CompetitionDays.h"
#include "game/sprites/loading/StartupLoading.h"
#include "profile/RecordStore.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/StringBuffer.h"
#include "runtime/System.h"

namespace game::info {

namespace {
constexpr jint kEmptyText = 1; // constant-pool string 1
constexpr jint kNamedEntries = 2;
constexpr jint kCounterAfterStart = 30;
constexpr runtime::jbyte kNothingMarked = -1;

GameStatics* s() {
    return statics();
}

// A failed load is logged and the start goes on, as the game did on every platform it ran.
void logFailedLoad(const bool loaded, const char* what) {
    if (!loaded) {
        runtime::log("staged start: %s could not be read; the start goes on", what);
    }
}

// The status icon strip, when it is not loaded yet; without it the painters skip the icons.
void loadStatusIcons() {
    sprites::loadMenuImageSet();
    if (s()->menuPackResource == nullptr) {
        // The pack's failure is handled here: the rest of the step must not unwind on it.
        runtime::catchException(runtime::kException);
        runtime::log("staged start: the status icons could not be loaded; the start goes on without them");
    }
}

void fillMarkerTables(runtime::ObjectArray* const tables) {
    for (jint i = 0; tables != nullptr && i < tables->length; ++i) {
        auto* const rows = static_cast<runtime::ObjectArray*>((*tables)[i]);
        for (jint j = 0; rows != nullptr && j < rows->length; ++j) {
            auto* const row = static_cast<runtime::ByteArray*>((*rows)[j]);
            if (row != nullptr) {
                std::fill_n(row->data(), row->length, kNothingMarked);
            }
        }
    }
}

// The fields a new game starts from, before its database is loaded.
void resetNewGameFields() {
    GameStatics* const b = s();
    fillMarkerTables(b->presetByteTables);
    for (runtime::IntArray* const list : {b->squadListAux.get(), b->squadList.get()}) {
        if (list != nullptr) {
            std::fill_n(list->data(), list->length, -1);
        }
    }
    if (runtime::ObjectArray* const names = b->userTeamName) {
        for (jint i = 0; i < kNamedEntries && i < names->length; ++i) {
            (*names)[i] = runtime::getConstantString(kEmptyText);
        }
    }
    b->financeRowA = 0;
    b->financeRowB = 0;
    b->newGameCounterA = 0;
    b->newGameCounterB = 0;
    b->newGameCounterC = 0;
    b->matchRunningFlag = 0;
    if (b->entryBuffer == nullptr) {
        b->entryBuffer = runtime::newStringBuffer();
    }
    b->entryBuffer->setLength(0);
    b->entryBuffer->append(runtime::getConstantString(kEmptyText));
    b->upgradeLevelB = 0;
    b->upgradesBought = 0;
}

// The new game's last step: the saved game's record, the new career's state, the icons, the menu.
void finishNewGame() {
    GameStatics* const b = s();
    logFailedLoad(resources::persistInbox(0), "the inbox");
    logFailedLoad(resources::saveOrLoadGameRecord(0), "the saved game");
    if (!club::isNoClub(b->userTeam)) {
        logFailedLoad(resources::persistTeamByteTable(0), "the team byte table");
    }
    // A new career starts from the reset state whatever career the stores hold; they keep it
    // until the player has chosen a club.
    resetCareer();
    b->userLeague = -1;
    seasonSetUpStepA();
    seasonSetUpStepB();
    loadStatusIcons();
    core::menuStateServices().setMenuState(kNewCareerMenuState);
    b->userLeague = -1;
    b->newGameCounterC = kCounterAfterStart;
    b->lastShownIndex = -1;
    b->menuSubFlag = 0;
    b->mainMenuSpriteInstance = nullptr;
    runtime::System::gc();
}
} // namespace

void runNewGameStep() {
    switch (s()->screenCounter) {
    case kNewGameResetStep:
        // The new career takes nothing of a career the folder held but the settings.
        resources::clearFolderForNewCareer();
        resetNewGameFields();
        resources::loadDatabaseTables();
        computeAllClubStars();
        break;
    case kNewGameStoresStep: {
        resources::createRecordStores();
        resources::CareerWrite transaction;
        logFailedLoad(resources::persistThreeByteTable(0), "the three-byte table");
        logFailedLoad(resources::persistTeamRecords(0), "the team records");
        break;
    }
    case kNewGameTablesStep: {
        resources::CareerWrite transaction;
        logFailedLoad(resources::persistPlayerRecords(0), "the player records");
        logFailedLoad(resources::persistEightByteTable(0), "the transfer history");
        logFailedLoad(resources::persistTable4608(0), "table 4608");
        logFailedLoad(resources::persistTable1110(0), "the competition records");
        break;
    }
    case kNewGameLastStep:
        finishNewGame();
        break;
    default:
        runtime::System::gc();
        break;
    }
}

void runContinueGameStep() {
    GameStatics* const b = s();
    switch (b->screenCounter) {
    case kContinueLoadStep:
        resources::loadDatabaseTables();
        if (!resources::saveOrLoadGame(0)) {
            // The saved career is kept as it is; the main menu says why and offers a new one.
            b->saveProblem = resources::lastLoadProblem();
            b->loadingInProgress = 0;
            b->screenCounter = 0;
            break;
        }
        if (b->monthIndex == 0 && b->matchDayIndex == 0) {
            b->autoSaveRequest = 1;
        }
        b->loadingInProgress = 1;
        break;
    case kContinuePrepareStep:
        // The clubs' stars from the loaded records; the user's expectation is the saved one, which
        // a reload must not change in the middle of a season.
        fillClubStars();
        loadStatusIcons();
        break;
    case kContinueCompetitionStep:
        season::prepareLeague(b->userLeague, b->roundFlagLeague ? 0 : 1, 0);
        prepareTeamSide(0, b->userTeam & 0xFFFF, 0);
        b->userLinkedTeams = buildTeamData(b->userTeam & 0xFFFF);
        break;
    case kContinueLastStep:
        core::menuStateServices().setMenuState(kDayAdvanceState);
        b->loadingInProgress = 0;
        b->continueFlag = 1;
        break;
    default:
        runtime::System::gc();
        break;
    }
}

runtime::ShortArray* buildTeamData(const jint club) {
    return club::nameRecordValues(club);
}

jboolean isUserTeamDataClub(const jint club) {
    if (club::isNoClub(club)) {
        return 0;
    }
    const runtime::ShortArray* const linked = s()->userLinkedTeams;
    for (jint k = 0; linked != nullptr && k < linked->length; ++k) {
        if (((*linked)[k] & 0xFFFF) == (club & 0xFFFF)) {
            return 1;
        }
    }
    return 0;
}

void seasonSetUpStepA() {
    static bool logged = false;
    if (!logged) {
        logged = true;
        runtime::log("seasonSetUpStepA: no work of its own");
    }
}

void seasonSetUpStepB() {
    static bool logged = false;
    if (!logged) {
        logged = true;
        runtime::log("seasonSetUpStepB: no work of its own");
    }
}

} // namespace game::info
