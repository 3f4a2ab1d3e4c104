// The match panel services and their slot (see MatchPanelScreenServices.h).
#include "game/screens/info/MatchPanelScreenServices.h"

#include "game/match/CPlayer.h"
#include "game/screens/info/shared/NameLabels.h"
#include "runtime/Service.h"

namespace game::info {

// The header comes from the NameLabels routine in game::info. The info:: qualifier keeps the call
// from landing on this member.
void MatchPanelScreenServices::prepareFixtureHeader() {
    info::prepareFixtureHeader();
}

// A null team yields 0 instead of a dereference; any other team returns its own goals field.
runtime::jint MatchPanelScreenServices::teamGoals(match::CTeam* const team) {
    return team != nullptr ? team->goals : 0;
}

} // namespace game::info

namespace game::core {

MatchPanelServices& matchPanelServices() {
    return runtime::serviceSlot<MatchPanelServices, info::MatchPanelScreenServices>().get();
}

// This shares one slot specialization with matchPanelServices; keep the type arguments of the two
// functions identical.
MatchPanelServices* installMatchPanelServices(MatchPanelServices* const service) {
    return runtime::serviceSlot<MatchPanelServices, info::MatchPanelScreenServices>().install(service);
}

} // namespace game::core
