// The virtual clock that lets tests run many frames without waiting, and the frame-locked clock of
// a recorded run.
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include "platform/Service.h"

namespace platform {
namespace {

TEST(VirtualClockTest, DelayAdvancesTimeAtOnceAndIsCounted) {
    VirtualClock clock(1000, 0);
    clock.delay(5);
    clock.delay(200);
    EXPECT_EQ(clock.ticks(), 1205u);
    EXPECT_EQ(clock.delayCount, 2u);
    EXPECT_EQ(clock.delayedMilliseconds, 205u);
}

TEST(VirtualClockTest, EachReadingMovesTimeSoABusyWaitEnds) {
    VirtualClock clock(0, 1);
    const std::uint32_t start = clock.ticks();
    int readings = 1;
    while (clock.ticks() - start < 50) {
        ++readings;
    }
    EXPECT_EQ(readings, 50);
}

TEST(VirtualClockTest, WrapsAt32BitsLikeTheHandsetCounter) {
    VirtualClock clock(0xFFFFFFFEu, 0);
    clock.delay(3);
    EXPECT_EQ(clock.ticks(), 1u);
}

// The frame-locked clock through the program's first frames, read where the replay's virtual
// clock is read: the paint of a frame sees its start plus the waits of its input pump, whatever
// the frame loop waited for; a frame takes its 50 ms, or as long as its own waits took. The
// real clock (virtual here) is waited on for as long as time moved.
TEST(FrameLockedClockTest, TimeMovesAsTheReplaysFramesMoveIt) {
    VirtualClock real(0, 0);
    FrameLockedClock clock(1000, 50, real);
    EXPECT_EQ(clock.startedAt(), 1000u);
    EXPECT_EQ(clock.ticks(), 1000u) << "the start, which seeds the game";
    clock.delay(5); // the host's pump before the first frame
    EXPECT_EQ(clock.ticks(), 1005u);
    EXPECT_EQ(real.now, 5u) << "a wait is made good on the real clock";
    clock.pace(50); // the frame loop waits for the frame's start
    EXPECT_EQ(clock.ticks(), 1055u) << "the loop sees its wait end";
    EXPECT_EQ(real.now, 5u) << "the loop's wait is only pretended";
    clock.paintStarts();
    EXPECT_EQ(clock.ticks(), 1005u) << "the paint does not see the loop's wait";
    clock.framePresented();
    EXPECT_EQ(clock.ticks(), 1050u) << "the frame made up to its period";
    EXPECT_EQ(real.now, 50u);

    clock.delay(2); // the next frame's pump
    clock.paintStarts();
    EXPECT_EQ(clock.ticks(), 1052u);
    clock.delay(100); // a sleep inside the frame
    clock.framePresented();
    EXPECT_EQ(clock.ticks(), 1152u) << "a frame longer than its period ends when its waits did";
    clock.framePresented();
    EXPECT_EQ(clock.ticks(), 1202u);
    EXPECT_EQ(real.now, 202u);

    // The program fell a second behind (a long step): it goes on at the pace from there.
    real.advance(1000);
    const std::uint32_t waitsBefore = real.delayCount;
    clock.framePresented();
    EXPECT_EQ(clock.ticks(), 1252u);
    EXPECT_EQ(real.delayCount, waitsBefore) << "no wait while behind";
    clock.framePresented();
    EXPECT_EQ(real.delayedMilliseconds, 252u) << "then a whole frame's wait, not a hurry to catch up";
}

TEST(ClockServiceTest, AnInstalledClockServesUntilItsScopeEnds) {
    Clock* const before = &clock();
    VirtualClock virtualClock(42, 0);
    {
        ScopedService<Clock> scope(&installClock, virtualClock);
        EXPECT_EQ(clock().ticks(), 42u);
    }
    EXPECT_EQ(&clock(), before);
}

} // namespace
} // namespace platform
