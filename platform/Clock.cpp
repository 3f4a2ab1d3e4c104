// The SDL clock and the virtual clock of tests.
#include "platform/Clock.h"

#include <SDL.h>

#include "platform/Service.h"

namespace platform {

namespace {
ServiceSlot<Clock, SdlClock>& clockSlot() {
    static ServiceSlot<Clock, SdlClock> instance;
    return instance;
}
} // namespace

std::uint32_t SdlClock::ticks() {
    return SDL_GetTicks();
}

void SdlClock::delay(const std::uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

std::uint32_t VirtualClock::ticks() {
    const std::uint32_t reading = now;
    now += stepPerRead;
    return reading;
}

void VirtualClock::delay(const std::uint32_t milliseconds) {
    now += milliseconds;
    ++delayCount;
    delayedMilliseconds += milliseconds;
}

FrameLockedClock::FrameLockedClock(const std::uint32_t startTime, const std::uint32_t frameMilliseconds,
                                   Clock& realClock)
    : start(startTime), frameLength(frameMilliseconds), real(realClock), realStart(realClock.ticks()),
      now(startTime), frameStart(startTime) {}

void FrameLockedClock::delay(const std::uint32_t milliseconds) {
    now += milliseconds;
    keepPace();
}

void FrameLockedClock::framePresented() {
    paced = 0;
    if (now - frameStart < frameLength) {
        now = frameStart + frameLength;
    }
    frameStart = now;
    keepPace();
}

void FrameLockedClock::keepPace() {
    const std::uint32_t due = now - start;
    const std::uint32_t gone = real.ticks() - realStart;
    if (due > gone) {
        real.delay(due - gone);
    } else if (gone - due > frameLength) {
        // A run that fell behind (a long step) goes on at the pace from here instead of hurrying
        // through frames to catch up.
        realStart += gone - due;
    }
}

Clock& clock() {
    return clockSlot().get();
}

Clock* installClock(Clock* const replacement) {
    return clockSlot().install(replacement);
}

} // namespace platform
