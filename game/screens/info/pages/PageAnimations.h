// The two animations of the upgrade pages (the ground upgrade of the club settings and the staff
// upgrade screen): made once on the menus' interface sprite and on the panel sprite of the menu
// screens, both of the menu pack's interface entry, and dropped by the page that leaves.
#pragma once

namespace game::info {

// Makes pageAnimA and pageAnimB on interfaceSprite (the menu element frames), each only while it is
// missing and its sprite is loaded: at (0, 0) on animation 0, played once, its last frame taken
// from the sprite.
void createScreenSprites();

} // namespace game::info
