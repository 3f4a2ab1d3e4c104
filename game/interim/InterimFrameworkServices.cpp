// The interim framework routines of the sprite and resource code (see
// InterimFrameworkServices.h).
#include "game/interim/InterimFrameworkServices.h"

#include "game/club/PlayerValue.h"
#include "game/club/SelectionTable.h"
#include "game/screens/menus/FormationEditor.h"
#include "game/season/SaveRecord.h"
#include "game/sprites/Palettes.h"
#include "game/sprites/TextLayout.h"

namespace game::interim {

using namespace game::sprites;
using namespace game::club;

// Hands all eleven arguments, unchanged and in the same order, to sprites::composePalette; the two
// flags sit between e and g.
void InterimFrameworkServices::composePalette(const jint row, const jint base, const jint a, const jint b,
                                              const jint c, const jint d, const jint e, const jboolean flagE,
                                              const jboolean flagF, const jint g, const jint h) {
    sprites::composePalette(row, base, a, b, c, d, e, flagE, flagF, g, h);
}

// Answers whatever sprites::getGlyphIndex gives for the character.
jint InterimFrameworkServices::getGlyphIndex(const jchar c) {
    return sprites::getGlyphIndex(c);
}

// The text pointer and font pass straight to sprites::getStringWidth, whose width is returned.
jint InterimFrameworkServices::getStringWidth(runtime::String* const text, const jint font) {
    return sprites::getStringWidth(text, font);
}

// Calls season::packSaveRecord and nothing else.
void InterimFrameworkServices::loadGameDatabase() {
    season::packSaveRecord();
}

// Returns the flag that menus::positionViewOn answers.
jboolean InterimFrameworkServices::positionViewOn() {
    return menus::positionViewOn();
}

// The flag is ignored: every call resets the selection table the same way.
void InterimFrameworkServices::resetSetupRecord(jboolean) {
    club::resetSelectionTable();
}

// player and baseOnly pass through unchanged to club::getPlayerValue.
jint InterimFrameworkServices::getPlayerValue(const jint player, const jboolean baseOnly) {
    return club::getPlayerValue(player, baseOnly);
}

} // namespace game::interim
