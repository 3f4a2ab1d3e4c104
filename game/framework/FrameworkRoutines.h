// The framework routines the sprite and resource code reaches through FrameworkServices: each
// operation goes to the routine that does it (the palettes and the text layout of the sprites, the
// saved-game packing, the formation editor's flag, the selection table and the player value). It
// is the default of the FrameworkServices slot; tests derive from it to watch one operation and
// keep the others real.
#pragma once

#include "game/core/services/FrameworkServices.h"

namespace game::framework {

class FrameworkRoutines : public core::FrameworkServices {
public:
    // The sprites' palettes (game/sprites/Palettes.h) and text layout (game/sprites/TextLayout.h).
    void composePalette(runtime::jint row, runtime::jint base, runtime::jint a, runtime::jint b,
                        runtime::jint c, runtime::jint d, runtime::jint e, runtime::jboolean flagE,
                        runtime::jboolean flagF, runtime::jint g, runtime::jint h) override;
    runtime::jint getGlyphIndex(runtime::jchar c) override;
    runtime::jint getStringWidth(runtime::String* text, runtime::jint font) override;
    // Packs the statics into the saved-game record (game/season/SaveRecord.h).
    void loadGameDatabase() override;
    // The formation editor's flag (game/screens/menus/squad/FormationEditor.h).
    runtime::jboolean positionViewOn() override;
    // The selection table's first-run contents (game/club/SelectionTable.h).
    void resetSetupRecord(runtime::jboolean flag) override;
    // The player's price (game/club/PlayerValue.h).
    runtime::jint getPlayerValue(runtime::jint player, runtime::jboolean baseOnly) override;
};

} // namespace game::framework
