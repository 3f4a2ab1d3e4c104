// The sound players: made once from the sound pack, one per sound id with an entry; sounds that
// cannot be read or played stay silent without stopping the others, and a missing pack or entry
// is raised after the pack is closed.
#include "game/season/SoundPlayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WaveOutDouble.h"
#include "profile/SoundPlayer.h"
#include "game/sprites/ResourcePack.h"
#include "tests/game/support/GameResourceFixture.h"
#include "tests/support/SoundRequests.h"
#include "tools/SamplePacks.h"
#include "tools/SampleSounds.h"

namespace game::season {
namespace {

using runtime::jint;
using tools::Bytes;
using tools::PackEntry;

// The fixture sends wave output to a test double and restores the previous one after the base
// TearDown. It routes the system output into console_, one entry per line printed.
class SoundPlayersTest : public GameResourceFixture {
protected:
    void SetUp() override {
        GameResourceFixture::SetUp();
        previousWaveOut = platform::setWaveOut(&waveOut);
        auto* console = runtime::newObject<testing_support::ConsoleLines>(&console_);
        statics()->systemOut = runtime::newObject<runtime::java_io_PrintStream>(console);
    }
    void TearDown() override {
        // The players close their outputs when the runtime frees them, on the double still.
        GameResourceFixture::TearDown();
        platform::setWaveOut(previousWaveOut);
    }

    static Bytes tone() { return tools::sampleSound(0); }
    static void installSounds(const std::vector<PackEntry>& entries) {
        // The sound pack is stored under the pack's resource name, so loadSoundPlayers finds it as
        // it would in the game.
        putResources(tools::packArchiveEntries(sampleText(kSoundPackConstant), tools::buildPackParts(entries), ""));
    }
    // Each slot maps a sound id to an entry of the pack. A negative entry gives that id no player
    // and a console line of "null".
    static void setEntries(const std::vector<jint>& entries) {
        runtime::IntArray* index = runtime::newIntArray(static_cast<jint>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            (*index)[static_cast<jint>(i)] = entries[i];
        }
        statics()->soundResourceIndex = index;
    }
    // Returns the id's slot in soundPlayers, which is null for a silent sound.
    static profile::javax_microedition_media_Player* player(const jint id) {
        return static_cast<profile::javax_microedition_media_Player*>((*statics()->soundPlayers)[id]);
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : logLines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    platform::WaveOutDouble waveOut;
    std::vector<std::string> console_;

private:
    platform::WaveOutService* previousWaveOut = nullptr;
};

TEST_F(SoundPlayersTest, EachIdWithAPlayableEntryGetsAPreparedPlayerAndTheOthersStaySilent) {
    // A 16-byte header that is no wave, so its entry can be read but not played.
    Bytes notASound = {'R', 'I', 'F', 'X', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    installSounds({{true, tone(), 0}, {true, tools::sampleSound(9), 0}, {true, notASound, 0},
                   tools::emptyPackEntry()});
    // Ids 0 and 5 have no entry. Ids 1 and 3 take the two real sounds, id 2 the bad header, and id
    // 4 the empty entry, which cannot be read.
    setEntries({-1, 0, 2, 1, 3, -1});
    loadSoundPlayers();
    EXPECT_EQ(takePending().first, 0);
    ASSERT_NE(statics()->soundPlayers, nullptr);
    ASSERT_EQ(statics()->soundPlayers->length, 6);
    const struct {
        jint id;
        bool made;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, false}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(player(c.id) != nullptr, c.made);
        if (c.made) {
            EXPECT_EQ(player(c.id)->getState(), profile::kPlayerPrefetched);
        }
    }
    EXPECT_TRUE(logged("sound 2: entry 2 of the sound pack is no sound the players take"));
    EXPECT_TRUE(logged("sound 4: entry 3 of the sound pack cannot be read"));
    EXPECT_EQ(statics()->packStream, nullptr) << "the pack is closed";
    // One console line per id.
    ASSERT_EQ(console_.size(), 6u);
    EXPECT_EQ(console_[0], "sound 0: null");
    EXPECT_EQ(console_[1].rfind("sound 1: Object_id=", 0), 0u) << console_[1];
    EXPECT_EQ(console_[5], "sound 5: null");

    // A second call changes nothing and reads nothing.
    runtime::ObjectArray* const players = statics()->soundPlayers;
    const int opens = openCount(sampleText(kSoundPackConstant));
    loadSoundPlayers();
    EXPECT_EQ(statics()->soundPlayers.get(), players);
    EXPECT_EQ(openCount(sampleText(kSoundPackConstant)), opens);
    EXPECT_EQ(console_.size(), 6u);
}

TEST_F(SoundPlayersTest, AnEntryThePackLacksIsRaisedAfterTheOtherSoundsAreMade) {
    installSounds({{true, tone(), 0}, {true, tone(), 0}});
    // Entry 7 is past the pack's two entries and -5 is negative. The missing entry is raised only
    // after the loop, so id 2 still gets its player. One console line is printed for each of the
    // four ids.
    setEntries({0, 7, 1, -5});
    loadSoundPlayers();
    const auto [classId, message] = takePending();
    EXPECT_EQ(classId, runtime::kException);
    EXPECT_EQ(message, sampleText(sprites::kPackEntryMissingMessage));
    EXPECT_NE(player(0), nullptr);
    EXPECT_EQ(player(1), nullptr);
    EXPECT_NE(player(2), nullptr) << "a later sound is still made";
    EXPECT_EQ(player(3), nullptr);
    EXPECT_TRUE(logged("sound 1: the sound pack has no entry 7 (2 entries)"));
    EXPECT_EQ(statics()->packStream, nullptr);
    EXPECT_EQ(console_.size(), 4u);
}

TEST_F(SoundPlayersTest, AMissingPackLeavesEverySoundSilentAndIsRaised) {
    setEntries({0, 1});
    // Without a pack, the player array is still made, with every slot null, and the part-missing
    // exception is left pending.
    loadSoundPlayers();
    const auto [classId, message] = takePending();
    EXPECT_EQ(classId, runtime::kException);
    EXPECT_EQ(message, sampleText(sprites::kPackPartMissingMessage));
    ASSERT_NE(statics()->soundPlayers, nullptr);
    EXPECT_EQ(player(0), nullptr);
    EXPECT_EQ(player(1), nullptr);
    // Made once: the next load does not try again.
    installSounds({{true, tone(), 0}, {true, tone(), 0}});
    loadSoundPlayers();
    EXPECT_EQ(takePending().first, 0);
    EXPECT_EQ(player(0), nullptr);
}

} // namespace
} // namespace game::season
