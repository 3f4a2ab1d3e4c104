// The framework routines of the sprite and resource code and the FrameworkServices slot (see
// FrameworkRoutines.h).
#include "game/framework/FrameworkRoutines.h"

#include "game/club/PlayerValue.h"
#include "game/club/SelectionTable.h"
#include "game/screens/menus/squad/FormationEditor.h"
#include "game/season/SaveRecord.h"
#include "game/sprites/Palettes.h"
#include "game/sprites/TextLayout.h"
#include "runtime/Service.h"

namespace game::framework {

using runtime::jboolean;
using runtime::jchar;
using runtime::jint;

// Every one of the eleven arguments goes unchanged and in the same order to
// sprites::composePalette; the override adds no checks of its own.
void FrameworkRoutines::composePalette(const jint row, const jint base, const jint a, const jint b, const jint c,
                                       const jint d, const jint e, const jboolean flagE, const jboolean flagF,
                                       const jint g, const jint h) {
    sprites::composePalette(row, base, a, b, c, d, e, flagE, flagF, g, h);
}

// The glyph index and the string width below come straight from the sprites' text layout routines.
jint FrameworkRoutines::getGlyphIndex(const jchar c) {
    return sprites::getGlyphIndex(c);
}

jint FrameworkRoutines::getStringWidth(runtime::String* const text, const jint font) {
    return sprites::getStringWidth(text, font);
}

// Its whole work is season::packSaveRecord, which packs the statics into the saved-game record.
void FrameworkRoutines::loadGameDatabase() {
    season::packSaveRecord();
}

jboolean FrameworkRoutines::positionViewOn() {
    return menus::positionViewOn();
}

// Every caller asks for the first-run contents (flag 1), the only ones the table has.
void FrameworkRoutines::resetSetupRecord(jboolean) {
    // The flag is ignored: the selection table is reset the same way whatever value is passed.
    club::resetSelectionTable();
}

jint FrameworkRoutines::getPlayerValue(const jint player, const jboolean baseOnly) {
    return club::getPlayerValue(player, baseOnly);
}

} // namespace game::framework

namespace game::core {

// Both functions name the same slot type, FrameworkServices with FrameworkRoutines as its default,
// so a service installed through installFrameworkServices is the one this reads.
FrameworkServices& frameworkServices() {
    return runtime::serviceSlot<FrameworkServices, framework::FrameworkRoutines>().get();
}

FrameworkServices* installFrameworkServices(FrameworkServices* const service) {
    return runtime::serviceSlot<FrameworkServices, framework::FrameworkRoutines>().install(service);
}

} // namespace game::core
