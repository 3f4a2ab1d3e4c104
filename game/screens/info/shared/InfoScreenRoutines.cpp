// The information screens' routines and their slot (see InfoScreenRoutines.h).
#include "game/screens/info/shared/InfoScreenRoutines.h"

#include "game/core/GameStatics.h"
#include "game/screens/info/career/CareerReset.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/screens/info/shared/PitchsideFigures.h"
#include "game/season/ScreenDataRoutines.h"
#include "game/season/SoundPlayers.h"
#include "runtime/Service.h"

namespace game::info {

runtime::jint parseDataSet(runtime::ByteArray* /*bytes*/, runtime::jint /*arg*/) {
    return 0;
}

void InfoScreenRoutines::loadSoundPlayers() {
    season::loadSoundPlayers();
}

// The info:: qualification is needed because, inside a member, an unqualified parseDataSet would
// name this member itself and recurse without end; the other forwarders qualify their calls the
// same way.
runtime::jint InfoScreenRoutines::parseDataSet(runtime::ByteArray* const bytes, const runtime::jint arg) {
    return info::parseDataSet(bytes, arg);
}

runtime::String* InfoScreenRoutines::getTeamLabel(const runtime::jint team) {
    return info::getTeamLabel(team);
}

void InfoScreenRoutines::resetCareer() {
    info::resetCareer();
}

void InfoScreenRoutines::paintPitchsideFigures(profile::Graphics* const g) {
    info::paintPitchsideFigures(g);
}

// The header is prepared only while statics()->badgeStrip is null; once it holds a value, this
// call does nothing.
void InfoScreenRoutines::loadHeaderImage() {
    if (statics()->badgeStrip == nullptr) {
        info::prepareFixtureHeader();
    }
}

void InfoScreenRoutines::bookClubMoney(const runtime::jint amount) {
    season::recordMoneyFlow(amount);
}

} // namespace game::info

namespace game::core {

// Reads the same slot, with the same two type arguments, that installInfoScreenServices writes to,
// so both must name the same pair.
InfoScreenServices& infoScreenServices() {
    return runtime::serviceSlot<InfoScreenServices, info::InfoScreenRoutines>().get();
}

// Passes the caller's pointer to the slot's install and returns whatever install hands back.
InfoScreenServices* installInfoScreenServices(InfoScreenServices* const service) {
    return runtime::serviceSlot<InfoScreenServices, info::InfoScreenRoutines>().install(service);
}

} // namespace game::core
