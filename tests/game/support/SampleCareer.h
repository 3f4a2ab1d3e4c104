// The steps by which the sample harnesses set up a new career on the generated sample data once
// the game has booted to its first-run question, without the test framework, so that the headless
// season driver, the command and the benchmarks share them with the test fixtures.
#pragma once

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/resources/DataSets.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/menus/MenuToolkit.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/loading/StartupLoading.h"
#include "runtime/Arrays.h"

namespace game::testing {

// The database and the first run's team and player records, as the game's loading makes them,
// and both sides in squad order, as the match day's line-up reset leaves them.
inline void prepareSampleMatchSides() {
    resources::loadDatabaseTables();
    resources::createRecordStores();
    resources::persistTeamRecords(0);
    resources::persistPlayerRecords(0);
    GameStatics* s = statics();
    for (runtime::ObjectArray* table : {s->lineup.get(), s->lineupAtKickOff.get()}) {
        for (runtime::jint t = 0; t < 2; ++t) {
            auto* row = static_cast<runtime::ByteArray*>((*table)[t]);
            for (runtime::jint k = 0; k < row->length; ++k) {
                (*row)[k] = static_cast<runtime::jbyte>(k);
            }
        }
    }
}

// A new game's data sets in the menus, from the first-run question: the menus' sprites, the
// database with both sides in squad order, and the user's club `team`.
inline void loadSampleNewGame(const runtime::jint team) {
    GameStatics* const s = statics();
    s->menuLoadStep = 0;
    for (int step = 0; step < 10; ++step) {
        sprites::loadMenuResources();
    }
    prepareSampleMatchSides();
    s->userTeam = static_cast<runtime::jshort>(team);
}

// After loadSampleNewGame: a new career's season for the user's club with the first season's
// guide done, started at the home screen of month 0, day 0.
inline void startSampleCareerSeason(const runtime::jint team) {
    GameStatics* const s = statics();
    s->userLeague = season::leagueOfTeam(team);
    s->seasonYear = 2009;
    s->managerBirthYear = 20;
    s->settingsFlagA = 1;
    (*s->matchSquadCount)[0] = 20;
    for (runtime::jint k = 0; k < s->progressFlags->length; ++k) {
        (*s->progressFlags)[k] = 1;
    }
    s->guideStep = 9;
    // No friendlies: what the new career's reset leaves in the friendly table.
    for (runtime::jint k = 0; k < s->fixtureTable->length; ++k) {
        (*s->fixtureTable)[k] = -1;
    }
    core::setTopState(core::kTopStateMenus);
    menus::startSeasonPlay();
}

} // namespace game::testing
