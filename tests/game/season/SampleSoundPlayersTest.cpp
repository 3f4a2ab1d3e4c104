// The sound players on the sample data: the start-up loading makes one for every sound id the
// sample sound pack serves, and a menu key's click reaches the mixer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/Sound.h"
#include "game/core/TopStates.h"
#include "platform/SdlWaveOut.h"
#include "profile/SoundPlayer.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/SoundRequests.h"

namespace game::season {
namespace {

using runtime::jint;

constexpr jint kSelectSound = 7; // the main menu's chosen item
constexpr int kFirstRowMiddle = 285;
constexpr std::uint32_t kCaptureRate = 22050;

class SampleSoundPlayersTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        // Every player of the run plays into the mixer in capture mode.
        previousWaveOut = platform::setWaveOut(&capture);
        SampleGameHarness::SetUp();
    }
    void TearDown() override {
        SampleGameHarness::TearDown();
        platform::setWaveOut(previousWaveOut);
    }
    jint step() {
        harness.runFrames(1);
        return statics()->topState;
    }
    static profile::javax_microedition_media_Player* player(const jint id) {
        return static_cast<profile::javax_microedition_media_Player*>((*statics()->soundPlayers)[id]);
    }

    platform::SdlWaveOut capture{platform::SdlWaveOut::Mode::Capture, kCaptureRate};
    std::vector<jint> requests;

private:
    platform::WaveOutService* previousWaveOut = nullptr;
};

TEST_F(SampleSoundPlayersTest, TheLoadingMakesEveryPlayerAndAMenuClickIsHeard) {
    ASSERT_TRUE(runToFirstRunQuestion());
    GameStatics* const s = statics();
    ASSERT_NE(s->soundPlayers, nullptr);
    ASSERT_EQ(s->soundPlayers->length, s->soundResourceIndex->length);
    jint made = 0;
    for (jint id = 0; id < s->soundPlayers->length; ++id) {
        SCOPED_TRACE(id);
        const bool hasEntry = (*s->soundResourceIndex)[id] >= 0;
        ASSERT_EQ(player(id) != nullptr, hasEntry);
        if (hasEntry) {
            EXPECT_EQ(player(id)->getState() == profile::kPlayerStarted ||
                          player(id)->getState() == profile::kPlayerPrefetched,
                      true);
            ++made;
        }
    }
    EXPECT_EQ(made, 18);

    // Sound on, through the title to the main menu.
    step();
    harness.tap(harness.framesRun(), 150, s->touchListRow + 40);
    jint state = step();
    for (int frame = 0; frame < 12 && state == core::kTopStateQuestion; ++frame) {
        state = step();
    }
    ASSERT_EQ(state, core::kTopStateTitle);
    ASSERT_TRUE(s->soundEnabled);
    for (int i = 0; i < 6; ++i) {
        step();
    }
    harness.key(harness.framesRun(), SDLK_RETURN);
    ASSERT_EQ(step(), core::kTopStateMenus);
    for (int i = 0; i < 5; ++i) {
        step();
    }

    // Silence, then the main menu's first row tapped: its click is requested and mixed.
    core::stopAllSounds();
    capture.render(kCaptureRate / 10);
    capture.takeCapture();
    testing_support::reportSoundRequests(
        [](void* context, const jint id) { static_cast<std::vector<jint>*>(context)->push_back(id); }, &requests);
    harness.tap(harness.framesRun(), 240, kFirstRowMiddle);
    for (int frame = 0; frame < 40 && requests.empty(); ++frame) {
        step();
    }
    EXPECT_EQ(requests, std::vector<jint>{kSelectSound});
    capture.render(kCaptureRate / 10);
    const std::vector<std::int16_t> mixed = capture.takeCapture();
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), [](const std::int16_t v) { return v != 0; }))
        << "the click reaches the mixer";
}

} // namespace
} // namespace game::season
