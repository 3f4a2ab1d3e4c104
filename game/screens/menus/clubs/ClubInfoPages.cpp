// The club information pages (see ClubInfoPages.h).
#include "game/screens/menus/clubs/ClubInfoPages.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/screens/menus/toolkit/MenuHub.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/sprites/MenuDrawing.h"

namespace game::menus {

namespace {

constexpr jint kProfilePage = 4097;
constexpr jint kHistoryPage = 4098;
constexpr jint kRankingPage = 4099;
constexpr jint kRecordsPage = 4100;
constexpr jint kClubHub = 8192;
using core::kKeyRight;
using core::kKeyLeft;
using core::kKeyBack;
// Two record pages, 0 and 1. Keys and touch keep screenCounter inside them.
constexpr jint kPages = 2;

// The two-page records: the forward arrow only on page 0, the back arrow only on page 1; keys
// and arrow squares stay within the two pages.
void updateRecordsPage() {
    GameStatics* const s = statics();
    core::managementServices().paintScreenBase(0, 0);
    core::informationScreenServices().paintClubInfoPage();
    // At x 240, y 650: the right selector arrow on page 0, the left one on page 1.
    sprites::drawSelectorArrows(240, 650, 60, s->screenCounter == 0 ? sprites::kRightSelector : sprites::kLeftSelector);
    // Keys step first (left and right, by 1), then the arrow squares at x 140 and 260, y 634,
    // clamp the result to 0..1.
    s->screenCounter =
        core::informationScreenServices().stepValueByKeys(kKeyLeft, kKeyRight, s->screenCounter, kPages, 1);
    s->screenCounter = testArrowButtonsTouchClamped(140, 260, 634, s->screenCounter, kPages, 1);
}

} // namespace

void updateMenu4096() {
    GameStatics* const s = statics();
    // Each state paints its own page. Any other state of the family returns here before the
    // back-key test, so it never leaves.
    switch (s->menuState) {
    case kProfilePage:
        core::managementServices().paintScreenBase(0, 0);
        core::informationScreenServices().paintClubProfilePage();
        break;
    case kHistoryPage:
        core::managementServices().paintScreenBase(0, 0);
        core::managementServices().paintCaption();
        break;
    case kRankingPage:
        paintPanelBackdrop(4);
        // The ranking page asks for a full repaint every frame.
        s->menuRepaint = 1;
        core::managementServices().paintOverviewScreen();
        break;
    case kRecordsPage:
        updateRecordsPage();
        break;
    default:
        return;
    }
    // Back from any of the four pages returns to the club hub.
    if (core::isKeyPressed(kKeyBack)) {
        core::menuStateServices().setMenuState(kClubHub);
    }
}

} // namespace game::menus
