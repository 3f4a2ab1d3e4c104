// The slots of the interfaces whose default is still an interim implementation: each accessor
// returns the installed service, else the interim one. They live here, beside their defaults, so
// that the interfaces' own folders never include this one; when an owner lands, its slot moves next
// to the owner's implementation, which becomes the default.
#include "game/interim/InterimFrameServices.h"
#include "game/interim/InterimFrameworkServices.h"
#include "runtime/Service.h"

// The accessor and installer of one interface whose default is Interim.
#define TARNWICK_INTERIM_SLOT(Interface, accessor, installer, Interim)                                       \
    Interface& accessor() {                                                                                  \
        return runtime::serviceSlot<Interface, interim::Interim>().get();                                    \
    }                                                                                                        \
    Interface* installer(Interface* const service) {                                                         \
        return runtime::serviceSlot<Interface, interim::Interim>().install(service);                         \
    }

namespace game::core {

TARNWICK_INTERIM_SLOT(FrameServices, frameServices, installFrameServices, InterimFrameServices)
TARNWICK_INTERIM_SLOT(FrameworkServices, frameworkServices, installFrameworkServices,
                      InterimFrameworkServices)

} // namespace game::core

#undef TARNWICK_INTERIM_SLOT
