// The menu flow's services (see MenuFlowServices.h).
#include "game/screens/menus/MenuFlowServices.h"

#include "game/core/Sound.h"
#include "game/screens/menus/clubs/ClubInfoPages.h"
#include "game/screens/menus/clubs/ClubMenu.h"
#include "game/screens/menus/season/DayAdvance.h"
#include "game/screens/menus/frontend/FrontEndMenu.h"
#include "game/screens/menus/clubs/LeagueMenu.h"
#include "game/screens/menus/clubs/LeagueScreens.h"
#include "game/screens/menus/matchday/MatchDayMenu.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/frontend/OptionsMenu.h"
#include "game/screens/menus/squad/PlayerActionsMenu.h"
#include "game/screens/menus/matchday/PreMatchMenu.h"
#include "game/screens/menus/season/SeasonStartMenu.h"
#include "game/screens/menus/squad/SquadMenu.h"
#include "game/screens/menus/squad/StaffTaskMenu.h"
#include "game/screens/menus/squad/TeamStaffMenu.h"
#include "game/screens/menus/squad/TrainingScreen.h"
#include "game/screens/menus/clubs/TransferMenu.h"
#include "runtime/Service.h"

namespace game::menus {

// The argument is never read. The whole effect is core::stopAllSounds.
void MenuFlowServices::updateEventList(runtime::Object* /*eventList*/) {
    core::stopAllSounds();
}

// True when core::isAnySoundPlaying returns anything non-zero.
bool MenuFlowServices::listHasEntryOfType400() {
    return core::isAnySoundPlaying() != 0;
}

// Passes 0 as the toolkit routine's extra seventh argument. All other arguments go through
// unchanged.
runtime::jint MenuFlowServices::testArrowButtonsTouch(const runtime::jint leftX, const runtime::jint rightX,
                                                      const runtime::jint y, const runtime::jint value,
                                                      const runtime::jint count,
                                                      const runtime::jboolean markRedraw) {
    return menus::testArrowButtonsTouch(leftX, rightX, y, value, count, markRedraw, 0);
}

runtime::jint MenuFlowServices::testArrowPointsTouch(const runtime::jint leftX, const runtime::jint rightX,
                                                     const runtime::jint y, const runtime::jint value,
                                                     const runtime::jint count,
                                                     const runtime::jboolean markRedraw) {
    return menus::testArrowPointsTouch(leftX, rightX, y, value, count, markRedraw);
}

void MenuFlowServices::setMenuAnimation(const runtime::jint kind, const runtime::jboolean force) {
    menus::setMenuAnimation(kind, force);
}

// Each family handler forwards to the menus:: function of the same name. The qualification is
// needed: inside a member, an unqualified call would find the member itself and recurse.
void MenuFlowServices::updateMainMenu() {
    menus::updateMainMenu();
}

void MenuFlowServices::updateNewGameMenu() {
    menus::updateNewGameMenu();
}

void MenuFlowServices::updateMenu128() {
    menus::updateMenu128();
}

void MenuFlowServices::updateMenu256() {
    menus::updateMenu256();
}

void MenuFlowServices::updateMenu512() {
    menus::updateMenu512();
}

void MenuFlowServices::updateMenu1024() {
    menus::updateMenu1024();
}

void MenuFlowServices::updateMenu2048() {
    menus::updateMenu2048();
}

void MenuFlowServices::updateMenu4096() {
    menus::updateMenu4096();
}

void MenuFlowServices::updateMenu8192() {
    menus::updateMenu8192();
}

void MenuFlowServices::updateMenu16384() {
    menus::updateMenu16384();
}

void MenuFlowServices::updateMenu65536() {
    menus::updateMenu65536();
}

void MenuFlowServices::updateMenu131072() {
    menus::updateMenu131072();
}

void MenuFlowServices::updateMenu524288() {
    menus::updateMenu524288();
}

void MenuFlowServices::updateSquadMenu() {
    menus::updateSquadMenu();
}

void MenuFlowServices::updateMenu4194304() {
    menus::updateMenu4194304();
}

void MenuFlowServices::updateMatchDayMenu() {
    menus::updateMatchDayMenu();
}

// The interface's closeMatchDay takes no argument. This forwards with 1.
void MenuFlowServices::closeMatchDay() {
    menus::closeMatchDay(1);
}

} // namespace game::menus

namespace game::core {

// The service slot is typed by MenuServices with MenuFlowServices as its second type.
// installMenuServices below uses the same instantiation.
MenuServices& menuServices() {
    return runtime::serviceSlot<MenuServices, menus::MenuFlowServices>().get();
}

// Returns whatever the slot's install returns for the given service.
MenuServices* installMenuServices(MenuServices* const service) {
    return runtime::serviceSlot<MenuServices, menus::MenuFlowServices>().install(service);
}

} // namespace game::core
