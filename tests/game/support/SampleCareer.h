// The steps by which the sample harnesses set up a new career on the generated sample data once
// the game has booted to its first-run question, without the test framework, so that the headless
// season driver, the command and the benchmarks share them with the test fixtures.
#pragma once

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/resources/DataSets.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/loading/StartupLoading.h"
#include "headless/HeadlessMatch.h"
#include "runtime/Arrays.h"

namespace game::testing {

// A new game's data sets in the menus, from the first-run question: the menus' sprites, the
// database with both sides in squad order, and the user's club `team`.
inline void loadSampleNewGame(const runtime::jint team) {
    GameStatics* const s = statics();
    s->menuLoadStep = 0;
    for (int step = 0; step < 10; ++step) {
        sprites::loadMenuResources();
    }
    prepareMatchSides();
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

// The steps of a new career's start that startSampleCareerSeason leaves out, for the screens that
// show them: every club rated (the user's club's rating its manager's), ranked by rating, and
// given its strength stars.
inline void rankClubsAsANewCareer(const runtime::jint team) {
    GameStatics* const s = statics();
    menus::initTeamAttributeTable();
    s->userRating = (*s->teamRatings)[team];
    menus::rankTeamsByRating();
    core::informationScreenServices().computeAllClubStars();
}

} // namespace game::testing
