// The desktop's power state and the scripted one of tests.
#include "platform/PowerState.h"

#include "platform/Service.h"

namespace platform {

namespace {
ServiceSlot<PowerState, SystemPowerState>& powerStateSlot() {
    static ServiceSlot<PowerState, SystemPowerState> instance;
    return instance;
}
} // namespace

// The desktop never fails here and always reports the power as on.
bool SystemPowerState::systemPowerState(std::uint32_t& flags) {
    flags = kPowerStateOn;
    return true;
}

// Every query is counted, even a failing one; on failure the reported value is left untouched.
bool ScriptedPowerState::systemPowerState(std::uint32_t& reported) {
    ++queries;
    if (fails) {
        return false;
    }
    reported = flags;
    return true;
}

PowerState& powerState() {
    return powerStateSlot().get();
}

PowerState* installPowerState(PowerState* const replacement) {
    return powerStateSlot().install(replacement);
}

} // namespace platform
