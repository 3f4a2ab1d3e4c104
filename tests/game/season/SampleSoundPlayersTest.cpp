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
#include "profile/SoundWavHeader.h"
#include "tests/support/SoundRequests.h"
#include "tools/SamplePacks.h"
#include "tools/SampleSounds.h"

namespace game::season {
namespace {

using runtime::jint;

constexpr jint kSelectSound = 7; // the main menu's chosen item
// The y coordinate of the middle of the main menu's first row, where the click is tapped.
constexpr int kFirstRowMiddle = 285;
// At this rate, kCaptureRate / 10 frames render a tenth of a second.
constexpr std::uint32_t kCaptureRate = 22050;

class SampleSoundPlayersTest : public testing::SampleGameHarness {
protected:
    // The capture wave-out is set before the harness starts and restored only after it tears down,
    // so every player made in between plays into the capture.
    void SetUp() override {
        // Every player of the run plays into the mixer in capture mode.
        previousWaveOut = platform::setWaveOut(&capture);
        SampleGameHarness::SetUp();
    }
    void TearDown() override {
        SampleGameHarness::TearDown();
        platform::setWaveOut(previousWaveOut);
    }
    // Runs one frame and returns the top state it ends in.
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
    // The wave-out in place before SetUp, restored in TearDown.
    platform::WaveOutService* previousWaveOut = nullptr;
};

TEST_F(SampleSoundPlayersTest, TheLoadingMakesEveryPlayerAndAMenuClickIsHeard) {
    ASSERT_TRUE(runToFirstRunQuestion());
    GameStatics* const s = statics();
    ASSERT_NE(s->soundPlayers, nullptr);
    // Each sound id has one player slot. An id with a negative resource index gets no player, and
    // every other id gets a started or prefetched one, 18 in all.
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
    // The tap answers the first-run question; up to 12 more frames are allowed for the title to
    // appear.
    harness.tap(harness.framesRun(), 150, s->touchListRow + 40);
    jint state = step();
    for (int frame = 0; frame < 12 && state == core::kTopStateQuestion; ++frame) {
        state = step();
    }
    ASSERT_EQ(state, core::kTopStateTitle);
    ASSERT_TRUE(s->soundEnabled);
    // Six frames on the title, then Return leads to the menus, and five more frames let the menu
    // settle.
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
    // The callback gets the requests vector back through its context pointer and appends each
    // requested sound id.
    testing_support::reportSoundRequests(
        [](void* context, const jint id) { static_cast<std::vector<jint>*>(context)->push_back(id); }, &requests);
    harness.tap(harness.framesRun(), 240, kFirstRowMiddle);
    // Waits at most 40 frames for the first request; exactly one, the select sound, must have
    // come.
    for (int frame = 0; frame < 40 && requests.empty(); ++frame) {
        step();
    }
    EXPECT_EQ(requests, std::vector<jint>{kSelectSound});
    capture.render(kCaptureRate / 10);
    const std::vector<std::int16_t> mixed = capture.takeCapture();
    // Any nonzero sample in the next tenth of a second shows the click was mixed.
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), [](const std::int16_t v) { return v != 0; }))
        << "the click reaches the mixer";
}

// The sample sounds as the players read them: 8-bit mono PCM at 11,025 Hz, effects of 100-500
// ms and music of 2-8 s.
TEST(SampleSounds, EveryEntryIsAWavFileOfItsLength) {
    for (int entry = 0; entry < tools::kSoundEntries; ++entry) {
        SCOPED_TRACE(entry);
        const tools::Bytes wav = tools::sampleSound(entry);
        profile::WavLayout layout;
        ASSERT_EQ(profile::parseWavHeader(wav.data(), wav.size(), &layout), profile::WavError::None);
        // A canonical header puts the samples at byte 44.
        EXPECT_EQ(layout.dataOffset, 44u);
        EXPECT_FALSE(layout.truncated);
        EXPECT_EQ(layout.format.channels, 1);
        EXPECT_EQ(layout.format.bitsPerSample, 8);
        EXPECT_EQ(layout.format.samplesPerSecond, tools::kSoundRate);
        // With one byte per 8-bit mono sample, dataLength counts samples. Integer division rounds
        // down, so lower bounds of 99 and 1999 let through a length a fraction of a millisecond
        // short of 100 ms or 2 s.
        const std::uint32_t ms = layout.dataLength * 1000 / tools::kSoundRate;
        if (entry < tools::kFirstMusicEntry) {
            EXPECT_GE(ms, 99u);
            EXPECT_LE(ms, 500u);
        } else {
            EXPECT_GE(ms, 1999u);
            EXPECT_LE(ms, 8000u);
        }
    }
}

TEST(SampleSounds, TheCheckNamesWhatIsWrong) {
    // Packs the entries under the sound pack's constant text into an archive and requires its
    // directory to read. It then returns the check's problems in the order found.
    const auto problemsOf = [](const std::vector<tools::PackEntry>& entries) {
        const tools::Bytes archive = tools::buildArchive(tools::packArchiveEntries(
            tools::sampleConstantText(tools::kSoundPackConstant), tools::buildPackParts(entries), ""));
        std::vector<tools::DirectoryEntry> directory;
        std::string problem;
        EXPECT_TRUE(tools::readArchiveDirectory(archive, directory, problem)) << problem;
        std::vector<std::string> problems;
        tools::checkSampleSounds(archive, directory, problems);
        return problems;
    };
    std::vector<tools::PackEntry> entries;
    for (int entry = 0; entry < tools::kSoundEntries; ++entry) {
        // All 18 sample sounds, which as a clean pack must give no problems.
        entries.push_back({true, tools::sampleSound(entry), 0});
    }
    EXPECT_EQ(problemsOf(entries), std::vector<std::string>{});
    // Entry 3 is cut to 40 bytes, too short for a 44-byte header; entry 5 loses its last sample,
    // so its header lengths overstate its data.
    entries[3].content.resize(40);
    entries[5].content.pop_back();
    // Byte 34 is the bits-per-sample field of the canonical header.
    entries[7].content[34] = 12; // 12 bits a sample
    // Dropping the last entry leaves entry 17 missing; the problems are listed in entry order.
    entries.pop_back();
    EXPECT_EQ(problemsOf(entries), (std::vector<std::string>{
                                       "sound entry 3: not a canonical WAV file",
                                       "sound entry 5: the lengths in its header do not match its samples",
                                       "sound entry 7: not 8- or 16-bit PCM",
                                       "sound entry 17: missing",
                                   }));
}

} // namespace
} // namespace game::season
