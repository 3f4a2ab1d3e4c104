// The millisecond clock and the pause of the event pump.
//
// Play uses SDL's tick counter and delay. Tests install a VirtualClock: a delay moves virtual
// time forward at once and nothing waits, so thousands of frames run in seconds and the same
// script always sees the same times. A run that records its input for a replay runs on a
// FrameLockedClock, whose time moves as the replay's virtual clock will.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started; wraps at 32 bits like the handset's counter.
    virtual std::uint32_t ticks() = 0;
    // Waits (or, for a virtual clock, advances) the given milliseconds.
    virtual void delay(std::uint32_t milliseconds) = 0;
    // The frame loop's wait for its next frame: for every clock but the frame-locked one, a delay.
    virtual void pace(const std::uint32_t milliseconds) { delay(milliseconds); }
};

// SDL_GetTicks and SDL_Delay.
class SdlClock final : public Clock {
public:
    std::uint32_t ticks() override;
    void delay(std::uint32_t milliseconds) override;
};

// Time that moves only when told to. A reading also moves it by stepPerRead, so code that
// busy-waits on the clock (the game loop does, between frames) still gets past its wait.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(const std::uint32_t start = 0, const std::uint32_t step = 1)
        : now(start), stepPerRead(step) {}
    std::uint32_t ticks() override;
    void delay(std::uint32_t milliseconds) override;
    void advance(const std::uint32_t milliseconds) { now += milliseconds; }

    std::uint32_t now;
    std::uint32_t stepPerRead;
    std::uint32_t delayCount = 0;          // delays asked for so far
    std::uint64_t delayedMilliseconds = 0; // their sum
};

// The clock of a run whose input is recorded for a replay by the headless host of tests, which
// runs each frame as: its input taken (a 2 ms pump), the frame painted, the time made up to the
// frame's 50 ms. Here time moves the same way, told where frames begin and end: a wait moves
// it at once, as a virtual clock's does, and the program then really waits until as much real
// time has gone by, so the run keeps the handset's pace (a run that falls behind goes on from where
// it is); a presented frame makes time up to its
// period from the frame's start (a frame whose own waits took longer ends when they did). The
// frame loop's own wait before a frame (pace) has no part in the replay: it moves time for the
// loop only, and is taken back when the frame starts painting.
class FrameLockedClock final : public Clock {
public:
    // Starts at `start`; real waits go to `real`, which also tells how much real time went by.
    FrameLockedClock(std::uint32_t start, std::uint32_t frameMilliseconds, Clock& real);
    std::uint32_t ticks() override { return now + paced; }
    void delay(std::uint32_t milliseconds) override;
    void pace(const std::uint32_t milliseconds) override { paced += milliseconds; }
    // A frame starts painting: the loop's wait before it is taken back.
    void paintStarts() { paced = 0; }
    // A frame was presented: time is made up to the end of its period.
    void framePresented();
    std::uint32_t startedAt() const { return start; }

private:
    // Really waits until as much real time went by as this clock's time since its start.
    void keepPace();

    std::uint32_t start;
    std::uint32_t frameLength;
    Clock& real;
    std::uint32_t realStart;
    std::uint32_t now;
    std::uint32_t frameStart;
    std::uint32_t paced = 0;
};

// The installed clock (SDL's unless a test installed another).
Clock& clock();
// Installs a clock (null restores SDL's); returns the previous one.
Clock* installClock(Clock* replacement);

} // namespace platform
