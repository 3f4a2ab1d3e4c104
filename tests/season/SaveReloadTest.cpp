// A new career played to the home screen of month 5 and saved through the options menu, then
// continued by a fresh runtime on the same programs folder: saving again at once writes every
// store byte for byte as the first save did, and the continued career plays on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/services/MenuStateServices.h"
#include "game/resources/SavedGame.h"
#include "game/season/SaveRecord.h"
#include "headless/SeasonDriver.h"
#include "headless/StoreRows.h"
#include "headless/TemporaryRoot.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/StressMode.h"

namespace game::headless {
namespace {

constexpr std::uint32_t kReloadSeed = 1977;
constexpr jint kReloadTeam = 3;
constexpr jint kSaveMonth = 5;
constexpr jint kOptions = 16384;
constexpr int kOptionsSettle = 4;
constexpr int kOptionsFrames = 12;
constexpr int kSaveRowX = 240;
constexpr int kSaveRowY = 110;

using Files = std::map<std::string, testing_support::StoreRows::Bytes>;

// Every record of the game folder's stores, by "store:id".
Files storeFiles(const std::filesystem::path& programs) {
    return testing_support::StoreRows(programs / "Brenvale" / "Tarnwick").everything();
}

// The home screen in month 5, between two days.
bool atSavePoint() {
    const GameStatics* const s = statics();
    return s->menuState == 134 && s->monthIndex == kSaveMonth;
}

// From the home screen, the options menu's save: a tap on its first row, then fire on the
// question; the saved notice shows once every store is written.
void saveThroughTheOptions(profile::headless::HostHarness& harness) {
    GameStatics* const s = statics();
    core::menuStateServices().setMenuState(kOptions);
    harness.runFrames(kOptionsSettle);
    harness.tap(harness.framesRun(), kSaveRowX, kSaveRowY);
    for (int frame = 0; frame < kOptionsFrames && s->popupActive == 0; ++frame) {
        harness.runFrames(1);
    }
    ASSERT_EQ(s->popupActive, 1) << "the save question is open";
    // The keys wait while the question's arrow slides onto its first choice (from the frame that
    // first paints the question).
    harness.runFrames(1);
    for (int frame = 0; frame < kOptionsFrames && s->menuChoiceMoving != 0; ++frame) {
        harness.runFrames(1);
    }
    harness.key(harness.framesRun(), SDLK_RETURN);
    for (int frame = 0; frame < kOptionsFrames && s->noticeActive == 0; ++frame) {
        harness.runFrames(1);
    }
    EXPECT_EQ(s->noticeActive, 1) << "the saved notice";
    EXPECT_EQ(s->justSaved, 1);
}

// The names of the stores whose records differ, and of the main record's fields that differ.
std::set<std::string> differences(const Files& a, const Files& b) {
    std::set<std::string> names;
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        if (other == b.end() || other->second == bytes) {
            if (other == b.end()) {
                names.insert(name + " (missing)");
            }
            continue;
        }
        if (name != testing_support::StoreRows::key("gamesave") + ":1") {
            names.insert(name);
            continue;
        }
        for (const season::SaveRecordRow& row : season::saveRecordLayout()) {
            for (jint i = row.offset; i < row.offset + row.width; ++i) {
                if (static_cast<std::size_t>(i) < bytes.size() && bytes[i] != other->second[i]) {
                    names.insert(std::string("gamesave:") + row.name);
                    break;
                }
            }
        }
    }
    return names;
}

TEST(SaveReloadTest, AGameSavedInTheSeasonAndContinuedByAFreshRuntimeSavesTheSameStores) {
    runtime::LogCapture log;
    TARNWICK_UNSTRESSED_CASE();
    testing_support::TemporaryRoot programs;
    const SeasonOptions options{.seed = kReloadSeed,
                                .team = kReloadTeam,
                                .settleByDice = true,
                                .framesUnread = true,
                                .programsFolder = programs.path()};
    Files firstSave;
    {
        SeasonDriver a(options);
        a.stopBefore = &atSavePoint;
        const SeasonResult toSave = a.play();
        ASSERT_EQ(toSave.stop, SeasonStop::Requested) << describeStop(toSave);
        saveThroughTheOptions(a.harness());
        firstSave = storeFiles(programs.path());
    }
    // The runtime closed; a fresh one on the same programs folder continues the career.
    SeasonDriver b(options);
    ASSERT_TRUE(b.continueCareer()) << b.failure();
    EXPECT_EQ(statics()->monthIndex, kSaveMonth);
    EXPECT_EQ(statics()->menuState, 136) << "the continued career goes on with the next day";
    resources::saveOrLoadGame(1);
    const Files again = storeFiles(programs.path());
    EXPECT_EQ(again.size(), firstSave.size());
    EXPECT_EQ(differences(firstSave, again), std::set<std::string>{})
        << "saving at once writes the first save again";
    // The continued career plays on.
    b.stopBefore = [] { return statics()->monthIndex > kSaveMonth; };
    const SeasonResult on = b.play();
    EXPECT_EQ(on.stop, SeasonStop::Requested) << describeStop(on);
}

} // namespace
} // namespace game::headless
