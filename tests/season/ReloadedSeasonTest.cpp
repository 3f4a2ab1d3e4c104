// A career saved in the middle of the season, once a day has been closed (at the home screen, or
// in the day advance between two days), and continued by a fresh runtime is the same game as the
// one that was never reloaded. From the reload point, run A (the runtime
// that saved plays on) and run B (a fresh runtime on a copy of the saved stores continues the
// career) have gameRandom re-seeded alike and play on: frame by frame they take the same steps
// of the generator, every day ends with the same saved state, and at the stop every store's
// record is the same byte for byte. No field of the saved state is excepted.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/services/MenuStateServices.h"
#include "game/resources/DataSetStore.h"
#include "game/resources/DataSets.h"
#include "game/resources/SavedGame.h"
#include "game/resources/SavedUpgrades.h"
#include "game/season/SaveRecord.h"
#include "headless/SeasonDriver.h"
#include "headless/TemporaryRoot.h"
#include "runtime/Random.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/StressMode.h"

namespace game::headless {
namespace {

constexpr std::uint32_t kCareerSeed = 1977;
constexpr jint kCareerTeam = 3;
constexpr runtime::jlong kReseed = 424242;
constexpr jint kHomeScreen = 134;
constexpr jint kDayAdvance = 136;

// The stores in the order a save writes them, each by its persisting routine.
struct StoreWriter {
    const char* name;
    bool (*save)();
};

const std::vector<StoreWriter>& savedStores() {
    using namespace resources;
    static const std::vector<StoreWriter> stores = {
        {"composite record", [] { return persistCompositeRecord(1); }},
        {"state record", [] { return persistStateRecord(1); }},
        {"game record", [] { return saveOrLoadGameRecord(1); }},
        {"team bytes", [] { return persistTeamByteTable(1); }},
        {"table 4608", [] { return persistTable4608(1); }},
        {"table 1110", [] { return persistTable1110(1); }},
        {"table 6342", [] { return persistTable6342(1); }},
        {"manager profile", [] { return persistManagerProfile(1, 0); }},
        {"team records", [] { return persistTeamRecords(1); }},
        {"club plan", [] { return persistSetupRecord(1); }},
        {"player records", [] { return persistPlayerRecords(1); }},
        {"triplets", [] { return persistThreeByteTable(1); }},
        {"inbox", [] { return persistInbox(1); }},
        {"transfers", [] { return persistEightByteTable(1); }},
        {"upgrades", [] { return persistUpgrades(1); }},
        {"ground fund", [] { return persistGroundFund(1); }},
    };
    return stores;
}

using Record = std::vector<std::uint8_t>;

// Each store's record as a save would write it now, taken without writing.
std::vector<Record> storeRecords() {
    std::vector<Record> records;
    for (const StoreWriter& store : savedStores()) {
        resources::datasets::RecordCapture capture;
        store.save();
        records.push_back(std::move(capture.bytes));
    }
    return records;
}

// Where two records of a store differ: the game record's fields by name, other stores' first
// differing bytes by offset.
std::string recordDifference(const std::string& store, const Record& a, const Record& b) {
    std::string where;
    if (a.size() != b.size()) {
        return store + ": " + std::to_string(a.size()) + " against " + std::to_string(b.size()) + " bytes\n";
    }
    if (store == "game record") {
        for (const season::SaveRecordRow& row : season::saveRecordLayout()) {
            for (jint i = row.offset; i < row.offset + row.width; ++i) {
                if (a[i] != b[i]) {
                    where += store + ": " + row.name + "\n";
                    break;
                }
            }
        }
        return where;
    }
    int shown = 0;
    for (std::size_t i = 0; i < a.size() && shown < 8; ++i) {
        if (a[i] != b[i]) {
            where += store + ": byte " + std::to_string(i) + " " + std::to_string(a[i]) + " against " +
                     std::to_string(b[i]) + "\n";
            ++shown;
        }
    }
    return where;
}

// One frame of play after the reload point.
struct FrameStep {
    jint state;
    jint step;
    jint month;
    jint day;
    std::int64_t draws; // gameRandom's steps since the re-seed

    bool operator==(const FrameStep&) const = default;
};

struct PlayedOn {
    SeasonResult result;
    std::vector<FrameStep> frames;
    std::vector<Record> stores; // at the stop
};

// Re-seeds the generator and plays to the stop, frame by frame.
PlayedOn playOn(SeasonDriver& driver, const std::function<bool()>& stop) {
    PlayedOn run;
    GameStatics* const s = statics();
    s->gameRandom->setSeed(kReseed);
    const std::int64_t seeded = s->gameRandom->steps;
    driver.afterFrame = [&run, s, seeded](jint) {
        run.frames.push_back(
            {s->menuState, s->screenCounter, s->monthIndex, s->matchDayIndex, s->gameRandom->steps - seeded});
    };
    driver.stopBefore = stop;
    run.result = driver.play();
    driver.afterFrame = {};
    Record whole;
    for (Record& store : storeRecords()) {
        whole.insert(whole.end(), store.begin(), store.end());
        run.stores.push_back(std::move(store));
    }
    EXPECT_EQ(whole, resources::savedGameBytes()) << "the stores split the save whole";
    return run;
}

void copyStores(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path game = std::filesystem::path("Brenvale") / "Tarnwick";
    std::filesystem::create_directories(to / game);
    for (const auto& entry : std::filesystem::directory_iterator(from / game)) {
        if (!entry.is_symlink() && entry.is_regular_file()) {
            std::filesystem::copy_file(entry.path(), to / game / entry.path().filename());
        }
    }
}

std::string firstPartingFrame(const PlayedOn& a, const PlayedOn& b) {
    for (std::size_t f = 0; f < a.frames.size() && f < b.frames.size(); ++f) {
        const FrameStep& x = a.frames[f];
        const FrameStep& y = b.frames[f];
        if (!(x == y)) {
            char line[200];
            std::snprintf(line, sizeof line,
                          "frame %zu: A state %d step %d %d-%d draws %" PRId64 ", B state %d step %d %d-%d draws %" PRId64,
                          f, x.state, x.step, x.month, x.day, x.draws, y.state, y.step, y.month, y.day, y.draws);
            return line;
        }
    }
    return a.frames.size() == b.frames.size() ? "none" : "one run is longer";
}

struct ReloadCase {
    const char* name;
    std::function<bool()> reloadPoint; // true on the frame to save and reload at
    std::function<bool()> stop;        // empty: play to the next season's first day
    jint finalYear;                    // seasonYear at the stop
};

constexpr jint kMonthDays = 8;

// The first home screen on or after a day: the days that stop at the home screen follow the
// guide and the season's messages, so the reload point does not hang on one of them.
std::function<bool()> homeScreenFrom(const jint month, const jint day) {
    return [month, day] {
        const GameStatics* const s = statics();
        return s->menuState == kHomeScreen && s->monthIndex * kMonthDays + s->matchDayIndex >= month * kMonthDays + day;
    };
}

// The day advance between two days: the day it names has been played and closed (`finishDay`,
// as a day that stops at the home screen is), and the next frame starts the following day, as the
// first frame after a continue does.
std::function<bool()> betweenDaysAfter(const jint month, const jint day) {
    return [month, day] {
        const GameStatics* const s = statics();
        return s->menuState == kDayAdvance && s->screenCounter == 0 && s->monthIndex == month &&
               s->matchDayIndex == day;
    };
}

std::string firstPartingDay(const SeasonResult& a, const SeasonResult& b) {
    for (std::size_t d = 0; d < a.trace.size() && d < b.trace.size(); ++d) {
        if (!(a.trace[d] == b.trace[d])) {
            return "A " + formatDay(a.trace[d]) + ", B " + formatDay(b.trace[d]);
        }
    }
    return a.trace.size() == b.trace.size() ? "none" : "one run has more days";
}

// Plays the career to the reload point, saves it there, and plays on from it twice: run A in the
// runtime that saved, run B in a fresh runtime that continues the saved career.
// Nothing here reads a pixel: both runs' frames go unpainted, their drawing checked and logged
// as ever.
void reloadAndPlayOn(const ReloadCase& c) {
    testing_support::TemporaryRoot folderA;
    testing_support::TemporaryRoot folderB;
    PlayedOn a;
    {
        SeasonDriver driver({.seed = kCareerSeed,
                             .team = kCareerTeam,
                             .settleByDice = true,
                             .framesUnread = true,
                             .programsFolder = folderA.path()});
        GameStatics* const s = statics();
        {
            // Half a season of frames to the reload point: with the collector's stress mode paused.
            const testing_support::StressMode paused(false);
            driver.stopBefore = c.reloadPoint;
            const SeasonResult toReload = driver.play();
            ASSERT_EQ(toReload.stop, SeasonStop::Requested) << describeStop(toReload);
            ASSERT_TRUE(resources::saveOrLoadGame(1));
            copyStores(folderA.path(), folderB.path());
        }
        // Run A goes on as the continue does, into the next day's advance (from the home screen
        // it enters it directly), with the choice the scripted player makes on the first
        // day-advance frame of run B: the days follow one another until an event. Neither flag is
        // saved.
        s->autoAdvance = 1;
        s->advanceUntilEvent = 1;
        // The inbox screen's list of shown messages is a view built when the inbox is shown,
        // not saved: the fresh runtime of run B has none until it shows the inbox. The day
        // advance reads it (its event stop and pending-message search), so run A drops its own
        // as the reload does.
        s->inboxListCount = 0;
        // Whether the user played on the day closed last is not saved either: the next day's
        // after-match news (the match report and the top-of-the-table notice) reads it, and a
        // continued career, which has it clear, posts none for the day closed before the save.
        s->userEventNow = 0;
        if (s->menuState != kDayAdvance) {
            core::menuStateServices().setMenuState(kDayAdvance);
        }
        a = playOn(driver, c.stop);
    }
    SeasonDriver driver({.seed = kCareerSeed,
                         .team = kCareerTeam,
                         .settleByDice = true,
                         .framesUnread = true,
                         .programsFolder = folderB.path()});
    ASSERT_TRUE(driver.continueCareer()) << driver.failure();
    const PlayedOn b = playOn(driver, c.stop);

    const SeasonStop expected = c.stop ? SeasonStop::Requested : SeasonStop::NextSeason;
    EXPECT_EQ(a.result.stop, expected) << describeStop(a.result);
    EXPECT_EQ(b.result.stop, expected) << describeStop(b.result);
    EXPECT_GT(a.result.days, 1u);
    EXPECT_EQ(firstPartingFrame(a, b), "none");
    EXPECT_EQ(firstPartingDay(a.result, b.result), "none");
    EXPECT_EQ(b.result.frames, a.result.frames);
    EXPECT_EQ(b.result.generatorSteps, a.result.generatorSteps);
    EXPECT_EQ(a.result.finalYear, c.finalYear);
    EXPECT_EQ(b.result.finalYear, c.finalYear);
    std::string differences;
    for (std::size_t k = 0; k < savedStores().size() && k < a.stores.size() && k < b.stores.size(); ++k) {
        if (a.stores[k] != b.stores[k]) {
            differences += recordDifference(savedStores()[k].name, a.stores[k], b.stores[k]);
        }
    }
    EXPECT_EQ(differences, "") << "every store's record is the same";
}

TEST(ReloadedSeasonTest, AReloadedCareerPlaysOnAsTheCareerThatWasNeverReloaded) {
    runtime::LogCapture log;
    TARNWICK_UNSTRESSED_CASE();
    const std::vector<ReloadCase> cases = {
        {"saved at a home screen in December, played to the next season", homeScreenFrom(5, 0), {}, 2010},
        // The reloaded game's first calendar step moves into January and the new year. No home
        // screen stops December's last day, so the game is saved in the day advance after it.
        {"saved after December's last day, played into January", betweenDaysAfter(5, 7),
         [] { return statics()->monthIndex == 6 && statics()->matchDayIndex == 3; }, 2010},
        // A month's last day at a home screen: the first calendar step moves into February (with
        // the user's next event in February's third position or later, the first day ends there).
        {"saved at a home screen on January's last day, played into February", homeScreenFrom(6, 7),
         [] { return statics()->monthIndex == 7 && statics()->matchDayIndex >= 5; }, 2010},
    };
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        reloadAndPlayOn(c);
    }
}

// The first days after the reload in the run's collector mode: the load's rebuilt calendar and
// fixtures under collection at every allocation in a stressed run.
TEST(ReloadedSeasonTest, TheFirstDaysAfterAReloadAreTheSameInTheRunsMode) {
    runtime::LogCapture log;
    // December's first home screen comes on its third day: two days played end at its fifth.
    reloadAndPlayOn({"saved in December, two days played", homeScreenFrom(5, 0),
                     [] { return statics()->monthIndex > 5 || statics()->matchDayIndex >= 5; }, 2009});
}

} // namespace
} // namespace game::headless
