// The installed display-orientation service.
#include "platform/DisplayOrientation.h"

#include "platform/Service.h"

namespace platform {

namespace {
// A function-local static is built on its first call, so code that runs during other files' static
// initialisation still finds the slot constructed.
ServiceSlot<DisplayOrientation, SystemDisplayOrientation>& displayOrientationSlot() {
    static ServiceSlot<DisplayOrientation, SystemDisplayOrientation> instance;
    return instance;
}
} // namespace

DisplayOrientation& displayOrientation() {
    return displayOrientationSlot().get();
}

// Passes the replacement straight to the slot and returns whatever the slot's install gives back.
DisplayOrientation* installDisplayOrientation(DisplayOrientation* const replacement) {
    return displayOrientationSlot().install(replacement);
}

} // namespace platform
