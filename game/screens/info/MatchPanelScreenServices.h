// The information screens' side of the match statistics panel: the fixture header (the two
// clubs' badges and names) and the match engine's goal count of a team.
#pragma once

#include "game/core/services/MatchPanelServices.h"

namespace game::info {

class MatchPanelScreenServices final : public core::MatchPanelServices {
public:
    // The fixture header (NameLabels' prepareFixtureHeader).
    void prepareFixtureHeader() override;
    // The team's goals (0 without a team).
    runtime::jint teamGoals(match::CTeam* team) override;
};

} // namespace game::info
