// The promotion screen's services and their slots (see IGPServices.h).
#include "game/promotion/IGPServices.h"

#include "game/core/GameStatics.h"
#include "game/promotion/PromotionScreen.h"
#include "runtime/Service.h"

namespace game::promotion {

// Each member of the two classes forwards to one of the promotion screen's free functions or reads
// one GameStatics field, and keeps no state of its own.
void IGPScreenServices::initialize(const jint width, const jint height) {
    promotion::initialize(width, height);
}

jboolean IGPScreenServices::isLinkAvailable() {
    return promotion::isLinkAvailable();
}

// Reads the flag loadConfiguration sets: 1 only when the configuration entry was read whole and
// countPromotionEntries found at least one entry; 0 after any failed configuration.
jboolean IGPScreenServices::promotionAvailable() {
    return statics()->promotionAvailable;
}

// The per-page availability bytes that resolvePages allocates, one byte per page, and that
// resolveValuePage sets to 1 for the special pages it enables.
runtime::ByteArray* IGPScreenServices::promoEntryAvailable() {
    return statics()->promoEntryAvailable;
}

jboolean IGPScreenServices::update(const jint keyCode) {
    return promotion::update(keyCode);
}

void IGPScreenServices::paint(profile::Graphics* const g) {
    promotion::paint(g);
}

void IGPScreenServices::enter() {
    promotion::enter();
}

void IGPScreenServices::buildText(runtime::String* const text, const jint flag) {
    promotion::open(text, flag);
}

void IGPScreenServices::drawMenuImage(profile::Graphics* const g, const jint x, const jint y,
                                      const jint anchor) {
    promotion::drawImage(g, statics()->promoMenuImage, x, y, anchor);
}

void IGPTouchServices::promotionPointerPressed(const jint x, const jint y) {
    promotion::pointerPressed(x, y);
}

void IGPTouchServices::promotionPointerReleased(const jint x, const jint y) {
    promotion::pointerReleased(x, y);
}

void IGPTouchServices::promotionPointerDragged(const jint x, const jint y) {
    promotion::pointerDragged(x, y);
}

} // namespace game::promotion

namespace game::core {

// Both functions name the same slot type, PromotionScreenServices paired with IGPScreenServices,
// so get and install act on one slot.
PromotionScreenServices& promotionScreenServices() {
    return runtime::serviceSlot<PromotionScreenServices, promotion::IGPScreenServices>().get();
}

PromotionScreenServices* installPromotionScreenServices(PromotionScreenServices* const service) {
    return runtime::serviceSlot<PromotionScreenServices, promotion::IGPScreenServices>().install(service);
}

// The touch interface's slot, paired in the same way with IGPTouchServices.
PromotionServices& promotionServices() {
    return runtime::serviceSlot<PromotionServices, promotion::IGPTouchServices>().get();
}

PromotionServices* installPromotionServices(PromotionServices* const service) {
    return runtime::serviceSlot<PromotionServices, promotion::IGPTouchServices>().install(service);
}

} // namespace game::core
