// A recorded career start, replayed. The season driver's player, pressing keys and tapping only,
// goes from the first-run question through the title and the main menu to a new career and plays
// its first days (to the pre-match menu of the user's first match, at most three), while the
// headless host records the run's input. The recording, written to a
// file and read back, is replayed by a fresh runtime in a fresh programs folder: every frame's
// back buffer, the saved state and the saved stores come out the same.
//
// The collector's stress mode is paused over the front end in both runs, as the driver pauses it;
// the days run in the run's mode, one of them under the sanitizers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "headless/HeadlessMatch.h"
#include "headless/SeasonDriver.h"
#include "headless/StoreRows.h"
#include "headless/TemporaryRoot.h"
#include "profile/InputRecording.h"
#include "runtime/Application.h"
#include "tests/support/StressMode.h"

namespace game::headless {
namespace {

using profile::headless::HostHarness;
using profile::InputRecording;

constexpr std::uint32_t kReplaySeed = 4242;
constexpr jint kReplayTeam = 3;
constexpr jint kPreMatchMenu = 256;
constexpr std::uint64_t kReplayDays = testing_support::kSanitizedBuild ? 1 : 3;

// The back buffer's hash, as a recording's last frame holds it.
std::uint64_t backBufferHash(HostHarness& harness) {
    return profile::backBufferHash(harness.host().getBackBuffer());
}

// What a run leaves to compare.
struct RunPrint {
    std::vector<std::uint64_t> frames; // the back buffer's hash after each frame
    std::uint64_t savedState = 0;      // what a save would write now
    std::uint64_t stores = 0;          // every row of the game folder's record stores
    jint menuState = 0;
    jint month = 0;
    jint matchDay = 0;
};

RunPrint finish(std::vector<std::uint64_t> frames, const std::filesystem::path& programs) {
    const GameStatics* const s = statics();
    return {std::move(frames), savedStateHash(),
            testing_support::StoreRows(programs / "Brenvale" / "Tarnwick").hash(), s->menuState, s->monthIndex,
            s->matchDayIndex};
}

TEST(InputReplayTest, ARecordedCareerStartReplaysToTheSameFramesAndStores) {
    InputRecording recording;
    std::uint64_t frontEndFrames = 0;
    RunPrint recorded;
    {
        SeasonDriver driver({.seed = kReplaySeed, .team = kReplayTeam, .dayLimit = kReplayDays, .keysOnly = true});
        ASSERT_TRUE(driver.failure().empty()) << driver.failure();
        HostHarness& harness = driver.harness();
        ASSERT_TRUE(harness.recordInput(&recording));
        std::vector<std::uint64_t> frames;
        harness.afterEachFrame([&](std::uint64_t) { frames.push_back(backBufferHash(harness)); });
        ASSERT_TRUE(driver.startCareer()) << driver.failure();
        frontEndFrames = harness.framesRun();
        // The user's first match ends the run at its pre-match menu, which the player does not know.
        driver.stopBefore = [] { return statics()->menuState == kPreMatchMenu; };
        const SeasonResult result = driver.play();
        ASSERT_TRUE(result.stop == SeasonStop::DayLimit || result.stop == SeasonStop::Requested)
            << describeStop(result);
        harness.afterEachFrame({});
        harness.recordInput(nullptr);
        recorded = finish(std::move(frames), driver.programsFolder());
    }
    ASSERT_EQ(recording.clockAtStart, kReplaySeed);
    ASSERT_EQ(recording.frames, recorded.frames.size());
    ASSERT_GT(recording.frames, frontEndFrames);

    const testing_support::TemporaryRoot scratch;
    const std::filesystem::path file = scratch.path() / "career_start.txt";
    ASSERT_TRUE(recording.save(file));
    std::string why;
    const std::optional<InputRecording> replay = InputRecording::load(file, why);
    ASSERT_TRUE(replay.has_value()) << why;

    const testing_support::TemporaryRoot programs;
    HostHarness harness;
    std::vector<std::uint64_t> frames;
    {
        const testing_support::StressMode paused(false);
        ASSERT_TRUE(harness.replay(*replay));
        ASSERT_TRUE(game::headless::startOnLinkedSample(harness, programs.path(), TARNWICK_SAMPLE_ROOT));
        harness.afterEachFrame([&](std::uint64_t) { frames.push_back(backBufferHash(harness)); });
        harness.runFrames(frontEndFrames);
    }
    harness.runFrames(replay->frames - frontEndFrames);
    harness.afterEachFrame({});
    const RunPrint replayed = finish(std::move(frames), programs.path());
    harness.host().closeApplication();
    runtime::Application::setStaticSetUp({});

    ASSERT_EQ(replayed.frames.size(), recorded.frames.size());
    std::uint64_t firstDifferent = 0;
    while (firstDifferent < recorded.frames.size() &&
           replayed.frames[firstDifferent] == recorded.frames[firstDifferent]) {
        ++firstDifferent;
    }
    EXPECT_EQ(firstDifferent, recorded.frames.size()) << "the frames differ from frame " << firstDifferent;
    EXPECT_EQ(replayed.savedState, recorded.savedState);
    EXPECT_EQ(replayed.stores, recorded.stores);
    EXPECT_EQ(replayed.menuState, recorded.menuState);
    EXPECT_EQ(replayed.month, recorded.month);
    EXPECT_EQ(replayed.matchDay, recorded.matchDay);
}

} // namespace
} // namespace game::headless
