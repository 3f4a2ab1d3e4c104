// What the start-up loading and the menu handlers use of the promotion screen: its set-up for
// the screen, its readiness test, its enable flag and its entry flags, and its key, paint, entry
// and text operations. The promotion screen is the default (game/promotion/IGPServices.h); tests
// script doubles with runtime::ScopedService.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace profile {
struct Graphics;
}

namespace game::core {

using runtime::jboolean;
using runtime::jint;

class PromotionScreenServices {
public:
    virtual ~PromotionScreenServices() = default;
    // IGP::initialize(midlet, canvas, width, height, null): sets the promotion screen up for a
    // screen of width x height.
    virtual void initialize(jint width, jint height) = 0;
    // The promotion screen's readiness test (IGP::isLinkAvailable).
    virtual jboolean isLinkAvailable() = 0;
    // The promotion screen's enable flag (its own promotionAvailable).
    virtual jboolean promotionAvailable() = 0;
    // The promotion screen's entry flags, one byte per entry; may be null.
    virtual runtime::ByteArray* promoEntryAvailable() = 0;

    // The promotion screen as the menu handlers run it.
    // IGP::update: handles one key code of the screen; true when the screen is finished.
    virtual jboolean update(jint keyCode) = 0;
    // IGP::paint: draws the screen into g.
    virtual void paint(profile::Graphics* g) = 0;
    // IGP::enter: link mode; with a direct link, the next paint opens it.
    virtual void enter() = 0;
    // IGP::buildText (IGP::open): opens the page view with text as its loading text, for
    // language flag.
    virtual void buildText(runtime::String* text, jint flag) = 0;
    // IGP::drawImage with the screen's own entry image: blinks at (x, y) with anchor until the
    // screen has been visited.
    virtual void drawMenuImage(profile::Graphics* g, jint x, jint y, jint anchor) = 0;
};

PromotionScreenServices& promotionScreenServices();
// Installs service (null restores the promotion screen); returns the previous one.
PromotionScreenServices* installPromotionScreenServices(PromotionScreenServices* service);

} // namespace game::core
