// The interim menu flow services (see InterimMenuServices.h): the built operations forward to
// the menu toolkit and the sound routines.
#include "game/interim/InterimMenuServices.h"

#include "game/core/Sound.h"
#include "game/interim/InterimLog.h"
#include "game/screens/menus/ClubInfoPages.h"
#include "game/screens/menus/ClubMenu.h"
#include "game/screens/menus/DayAdvance.h"
#include "game/screens/menus/FrontEndMenu.h"
#include "game/screens/menus/LeagueMenu.h"
#include "game/screens/menus/LeagueScreens.h"
#include "game/screens/menus/MenuToolkit.h"
#include "game/screens/menus/OptionsMenu.h"
#include "game/screens/menus/PlayerActionsMenu.h"
#include "game/screens/menus/PreMatchMenu.h"
#include "game/screens/menus/SeasonStartMenu.h"
#include "game/screens/menus/TeamStaffMenu.h"
#include "game/screens/menus/TrainingScreen.h"
#include "game/screens/menus/TransferMenu.h"

namespace game::interim {

namespace {
// Routes the core MenuServices calls to the menu screens' update functions and to the sound
// routines, keeping no state. Most family updates forward to a same-named function in menus.
// updateMenu524288, updateSquadMenu and updateMatchDayMenu only reach familyHandler, which passes
// a description to logFirstCall and changes nothing else. updateEventList ignores its argument and
// stops all sounds, and listHasEntryOfType400 always answers false.
void familyHandler() {
    logFirstCall("the menu family handlers (no effect)");
}
} // namespace

// The event list itself is never read, so the call has the same effect for any list, including
// null.
void InterimMenuServices::updateEventList(runtime::Object* /*eventList*/) {
    core::stopAllSounds();
}

// Always false after logging, so any branch that depends on a listed type-400 entry is never
// reached through this service.
bool InterimMenuServices::listHasEntryOfType400() {
    logFirstCall("listHasEntryOfType400 (false: no entry of type 400 is listed)");
    return false;
}

// kind and force reach the toolkit's animation setter unchanged.
void InterimMenuServices::setMenuAnimation(const runtime::jint kind, const runtime::jboolean force) {
    menus::setMenuAnimation(kind, force);
}

void InterimMenuServices::updateMainMenu() {
    menus::updateMainMenu();
}

void InterimMenuServices::updateNewGameMenu() {
    menus::updateNewGameMenu();
}

void InterimMenuServices::updateMenu128() {
    menus::updateMenu128();
}

void InterimMenuServices::updateMenu256() {
    menus::updateMenu256();
}

void InterimMenuServices::updateMenu512() {
    menus::updateMenu512();
}

void InterimMenuServices::updateMenu1024() {
    menus::updateMenu1024();
}

void InterimMenuServices::updateMenu2048() {
    menus::updateMenu2048();
}

void InterimMenuServices::updateMenu4096() {
    menus::updateMenu4096();
}

void InterimMenuServices::updateMenu8192() {
    menus::updateMenu8192();
}

void InterimMenuServices::updateMenu16384() {
    menus::updateMenu16384();
}

void InterimMenuServices::updateMenu65536() {
    menus::updateMenu65536();
}

void InterimMenuServices::updateMenu131072() {
    menus::updateMenu131072();
}

// This handler and the squad and match-day handlers do nothing but log, so the screens they serve
// get no update from this class.
void InterimMenuServices::updateMenu524288() {
    familyHandler();
}

void InterimMenuServices::updateSquadMenu() {
    familyHandler();
}

void InterimMenuServices::updateMenu4194304() {
    menus::updateMenu4194304();
}

void InterimMenuServices::updateMatchDayMenu() {
    familyHandler();
}

} // namespace game::interim
