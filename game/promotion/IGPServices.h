// The promotion screen behind the interfaces the start-up loading, the menu handlers and the
// canvas's pointer slots use (game/core/services): the defaults of those two slots.
#pragma once

#include "game/core/services/PromotionScreenServices.h"
#include "game/core/services/PromotionServices.h"

namespace game::promotion {

using runtime::jboolean;
using runtime::jint;

// The screen as the start-up loading and the main menu run it.
class IGPScreenServices final : public core::PromotionScreenServices {
public:
    void initialize(jint width, jint height) override;
    jboolean isLinkAvailable() override;
    jboolean promotionAvailable() override;
    runtime::ByteArray* promoEntryAvailable() override;
    jboolean update(jint keyCode) override;
    void paint(profile::Graphics* g) override;
    void enter() override;
    // Opens the screen with text as its loading text for language flag.
    void buildText(runtime::String* text, jint flag) override;
    void drawMenuImage(profile::Graphics* g, jint x, jint y, jint anchor) override;
};

// The touch the canvas hands over in menu state 38.
class IGPTouchServices final : public core::PromotionServices {
public:
    void promotionPointerPressed(jint x, jint y) override;
    void promotionPointerReleased(jint x, jint y) override;
    void promotionPointerDragged(jint x, jint y) override;
};

} // namespace game::promotion
