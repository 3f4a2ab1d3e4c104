// Every league match the season logic simulates while it is installed, by club: the simulation's
// home and away club. The user's own fixture, looked at before its booking, is no match yet; its
// booking is.
#pragma once

#include <utility>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/screens/info/SeasonLogicServices.h"
#include "runtime/Service.h"

namespace game::headless {

class LeagueMatchLog final : public info::SeasonLogicServices {
public:
    runtime::jint simulateFixture(const runtime::jint home, const runtime::jint away,
                                  const runtime::jboolean played, const runtime::jboolean homeBonus,
                                  const runtime::jboolean drawAllowed, const runtime::jboolean recordStats,
                                  const runtime::jint kind, const runtime::jboolean mayNote) override {
        const runtime::jint code = SeasonLogicServices::simulateFixture(
            home, away, played, homeBonus, drawAllowed, recordStats, kind, mayNote);
        const GameStatics* const s = statics();
        if (kind == kLeagueKind && !s->resultSkipFlag) {
            matches.emplace_back((*s->competitionTeams)[home], (*s->competitionTeams)[away]);
        }
        return code;
    }
    std::vector<std::pair<runtime::jint, runtime::jint>> matches;

private:
    // The statistics index of a league match.
    static constexpr runtime::jint kLeagueKind = 0;
    runtime::ScopedService<core::SeasonScreenServices> scope{&core::installSeasonScreenServices, *this};
};

} // namespace game::headless
