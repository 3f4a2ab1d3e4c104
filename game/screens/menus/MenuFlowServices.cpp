// The menu flow's services (see MenuFlowServices.h).
#include "game/screens/menus/MenuFlowServices.h"

#include "game/core/Sound.h"
#include "game/screens/menus/ClubInfoPages.h"
#include "game/screens/menus/ClubMenu.h"
#include "game/screens/menus/DayAdvance.h"
#include "game/screens/menus/FrontEndMenu.h"
#include "game/screens/menus/LeagueMenu.h"
#include "game/screens/menus/LeagueScreens.h"
#include "game/screens/menus/MatchDayMenu.h"
#include "game/screens/menus/MenuToolkit.h"
#include "game/screens/menus/OptionsMenu.h"
#include "game/screens/menus/PlayerActionsMenu.h"
#include "game/screens/menus/PreMatchMenu.h"
#include "game/screens/menus/SeasonStartMenu.h"
#include "game/screens/menus/SquadMenu.h"
#include "game/screens/menus/StaffTaskMenu.h"
#include "game/screens/menus/TeamStaffMenu.h"
#include "game/screens/menus/TrainingScreen.h"
#include "game/screens/menus/TransferMenu.h"
#include "runtime/Service.h"

namespace game::menus {

void MenuFlowServices::updateEventList(runtime::Object* /*eventList*/) {
    core::stopAllSounds();
}

bool MenuFlowServices::listHasEntryOfType400() {
    return core::isAnySoundPlaying() != 0;
}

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

} // namespace game::menus

namespace game::core {

MenuServices& menuServices() {
    return runtime::serviceSlot<MenuServices, menus::MenuFlowServices>().get();
}

MenuServices* installMenuServices(MenuServices* const service) {
    return runtime::serviceSlot<MenuServices, menus::MenuFlowServices>().install(service);
}

} // namespace game::core
