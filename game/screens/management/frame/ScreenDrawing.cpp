// The management screens' shared drawing (see ScreenDrawing.h).
#include "game/screens/management/frame/ScreenDrawing.h"

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/core/services/SpriteServices.h"
#include "game/sprites/TextLayout.h"
#include "profile/Graphics.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

// Every text drawn and every width measured in this file uses this one sprite font, so a width
// from fitsWidth matches what drawScreenText paints.
constexpr jint kScreenFont = 0;
constexpr jint kEmptyConstant = 1;
constexpr jint kCutMark = 94;
// The menu states whose bar sits lower: two of the match-day menu and four of the league menus.
constexpr jint kRaisedBarStates[] = {0x800001, 0x800002, 260, 261, 515, 516};

} // namespace

// With no graphics bound the call does nothing, so a painter may call it before a frame has begun.
void resetClip() {
    profile::Graphics* const g = statics()->currentGraphics;
    if (g != nullptr) {
        g->setClip(0, 0, kScreenWidth, kScreenHeight);
    }
}

// The sprite services do the painting into currentGraphics; a null sprite is skipped here, so
// screens whose sprites have not loaded still paint the rest.
void paintFrameAt(sprites::ASprite* const sprite, const jint frame, const jint x, const jint y) {
    if (sprite == nullptr) {
        return;
    }
    core::spriteServices().paintFrame(sprite, statics()->currentGraphics, frame, x, y, 0);
}

void paintModuleAt(sprites::ASprite* const sprite, const jint module, const jint x, const jint y) {
    if (sprite == nullptr) {
        return;
    }
    core::spriteServices().paintModule(sprite, statics()->currentGraphics, module, x, y, 0);
}

void drawScreenText(runtime::String* const text, const jint x, const jint y, const jint anchor,
                    const jint palette) {
    if (text == nullptr) {
        return;
    }
    core::spriteServices().drawString(statics()->currentGraphics, text, x, y, kScreenFont, anchor, palette);
}

// A linear scan of the six states, used to pick the bar's lower position.
bool isRaisedBarState(const jint menuState) {
    for (const jint state : kRaisedBarStates) {
        if (state == menuState) {
            return true;
        }
    }
    return false;
}

// The table holds text ids, not texts: an in-range kind is turned into its text through
// core::getText, and a missing table or an out-of-range kind falls back to constant string 1.
runtime::String* competitionName(const jint kind) {
    const runtime::IntArray* const names = statics()->competitionNameTexts;
    if (names == nullptr || !names->inBounds(kind)) {
        return constantText(kEmptyConstant);
    }
    return core::getText((*names)[kind]);
}

// Unlike competitionName, a null entry inside the range also falls back to constant string 1; any
// other entry is read as a String.
runtime::String* leagueName(const jint league) {
    const runtime::ObjectArray* const names = statics()->leagueNames;
    if (names == nullptr || !names->inBounds(league) || (*names)[league] == nullptr) {
        return constantText(kEmptyConstant);
    }
    return static_cast<runtime::String*>((*names)[league]);
}

runtime::String* constantText(const jint n) {
    return runtime::getConstantString(n);
}

// A null text counts as fitting, so cutToWidth hands a null text back unchanged.
bool fitsWidth(runtime::String* const text, const jint room) {
    return text == nullptr || sprites::getStringWidth(text, kScreenFont) <= room;
}

ClubNamePair namesAlike(runtime::String* const first, runtime::String* const second, const jint room) {
    return sprites::namesAlike(first, second, room, kScreenFont);
}

// The search starts at length - 1 letters because the whole text is already known not to fit, and
// drops one letter per try until the prefix fits room minus the mark's width. For example, with
// room 100 and a mark 10 wide, it keeps the longest prefix at most 90 wide. If even one letter is
// too wide it stops at 0 letters, and the result is the mark alone.
runtime::String* cutToWidth(runtime::String* const text, const jint room) {
    if (fitsWidth(text, room)) {
        return text;
    }
    runtime::String* const mark = constantText(kCutMark);
    const jint markWidth = sprites::getStringWidth(mark, kScreenFont);
    jint letters = text->length() - 1;
    while (letters > 0 && !fitsWidth(text->substring(0, letters), room - markWidth)) {
        --letters;
    }
    runtime::StringBuffer* const cut = runtime::newStringBuffer();
    cut->append(text->substring(0, letters));
    cut->append(mark);
    return cut->toString();
}

} // namespace game::management
