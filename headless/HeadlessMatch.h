// A whole match played headless on the generated sample data, as the match-day menu starts it:
// the two clubs, the competition, the pitch and the watching mode set, the game's generator seeded
// right before the match load, then frames run through the frame entry's routine without painting
// (framework::runFrameWithoutPainting, the same bookkeeping as Device::paint) through the match
// load and the match until the loading screen begins or the tick bound is reached. A menu screen
// the match opens (the interval, a substitution screen) is left the way entry 0 of the match-day
// menu leaves it: back to the match state.
//
// The game must have been started up to the first-run question (SampleGameHarness does it in
// the tests; HeadlessGame below does it for the benchmark and the command-line program).
//
// The result carries a trace, one line a frame: the frame, matchTicks, a running FNV-1a 64-bit
// hash of every committed frame record and gameRandom's 48-bit state. Two runs of the same
// settings give the same trace; the golden trace of seed 1 pins the order of every draw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless/TestingNames.h"
#include "runtime/JavaTypes.h"

namespace platform {
class SdlWaveOut;
class WaveOutService;
} // namespace platform
namespace profile::headless {
class HostHarness;
}
namespace testing_support {
class TemporaryRoot;
}

namespace game::headless {

using runtime::jint;
using runtime::jlong;

// More than four times the 27,000 running ticks of 90 minutes: a match that has not ended by then
// is stuck.
inline constexpr jlong kMatchTickBound = 120000;

struct MatchSettings {
    jlong seed = 1;
    jint home = 0; // club ids of the sample database: the user's club plays at home
    jint away = 1;
    jint competitionType = 1; // 1 league .. 5
    jint round = 1;
    jint pitchCondition = 0; // 1 snow, 2 rain
    bool skipping = true; // matchDayMode: computer-managed, played through
    jint speedLevel = 0;  // matchSpeedLevel when watched
    bool painting = false; // also run the match frame's painting into the back buffer
    jlong tickBound = kMatchTickBound;
    // Hash every frame record into the trace's recordHash; a run that never reads the hash (no
    // trace printed, a benchmark) leaves it off: the hash is a fifth of the recording's cost, and
    // without it the records of a match played through unpainted are written only as far as
    // playback reads them (the play stays the same).
    bool hashRecords = true;
    // Nobody reads the frames' pixels: the back buffer, the screen and the match's pitch store
    // none (every drawing call still checks its arguments and logs the same faults). The results,
    // the trace and every log line stay as they are.
    bool framesUnread = false;
    // Called once every engine tick, after the tick's frame record: for tests that watch the play.
    // It must only read.
    std::function<void()> onTick;
};

struct FrameTrace {
    jint frame = 0;
    jlong ticks = 0;
    std::uint64_t recordHash = 0;
    jlong randomState = 0;
    bool operator==(const FrameTrace&) const = default;
};

// A goal as the goal records keep it: the scoring side, its minute and second (minute -1 in a
// shoot-out) and the scorer's name.
struct GoalLine {
    jint team = 0;
    jint minute = 0;
    jint second = 0;
    std::string scorer;
};

// Per team: yellow and red cards from the players' bookings (a second booking counts as red).
struct TeamCards {
    jint yellow = 0;
    jint red = 0;
};

struct MatchResult {
    bool loaded = false;   // the match load reached the match state
    bool finished = false; // the match ended and the loading screen began
    jint goals[2] = {};
    std::vector<jint> stats;       // matchStats, team 0's row then team 1's
    std::vector<jint> goalRecords; // the goal records' bytes
    std::vector<jint> ratings;     // matchRating of players 0..17 of team 0, then team 1
    jlong ticks = 0;
    jint frames = 0;
    std::vector<FrameTrace> trace;
    std::vector<std::string> loadLog; // log lines of the match load about resources it could not read
    std::string teamNames[2];
    jint period = 0; // the last period played: 3 or 4 extra time, 5 a shoot-out
    std::vector<GoalLine> goalLines;
    TeamCards cards[2];
    jint fouls[2] = {};  // the teams' foul counts
    jint offsides[2] = {}; // the teams' offside counts
    jint penalties = 0;  // penalty kicks awarded in play (the shoot-out's kicks are not counted)

    // The result without its trace, one value group a line; the trace, one frame a line.
    std::string summary() const;
    std::string traceText() const;
    // What the command-line program prints (without the wall time): the clubs and the score,
    // extra time and the shoot-out when played, the goals in order, the main statistics of both
    // teams, the ticks and frames.
    std::string report() const;
};

// Plays one match with these settings; the game stays in whatever state the match left it.
MatchResult playHeadlessMatch(const MatchSettings& settings);
// The same in two halves (the benchmark times the second alone): the match day and the match
// load into result, then the match from its first frame on. result must outlive both calls.
void loadHeadlessMatch(const MatchSettings& settings, MatchResult& result);
void playLoadedMatch(const MatchSettings& settings, MatchResult& result);

// The database and the first run's team and player records, as the game's loading makes them,
// and both sides' line-up and slot tables in squad order, as the match day's line-up reset leaves
// them.
void prepareMatchSides();
// The user's side of club set up as the game's automatic line-up choice sets it before a match
// (the club's formation, the line-up chosen from the squad by chooseLineup and the squad written
// back in line-up order), the way the match load sets up the opponent's side; never squad order.
void setUpHomeSide(jint club);
// Whether club is a club of the loaded database.
bool isDatabaseClub(jint club);

// Starts the game's midlet in harness on the programs folder `programs`, whose game folder gets a
// link to the sample set's archive (made when missing): the archive opener and the game's static
// set-up installed first. archiveName picks the archive of the sample's game folder that is
// linked as the run's data.bar. False when the folder, the link or the start fails.
bool startOnLinkedSample(profile::headless::HostHarness& harness, const std::filesystem::path& programs,
                         const std::filesystem::path& sampleRoot, const char* archiveName = "data.bar");
// Why the data set of the programs folder `programs` (its Brenvale/Tarnwick/data.bar) cannot be
// used, as the game's start would refuse it; empty when it can.
std::string dataSetProblem(const std::filesystem::path& programs);
// Runs frames until the loading has brought up the first-run question, while fewer than
// frameLimit frames have run in all; true when it is up.
bool runToFirstRunQuestion(profile::headless::HostHarness& harness, std::uint64_t frameLimit = 200);
// Runs frames until the loading has ended in the first-run question or, in a programs folder
// where it was answered before, the title (within frameLimit frames in all); true when it has.
bool runToQuestionOrTitle(profile::headless::HostHarness& harness, std::uint64_t frameLimit = 200);

// Marks the drawing into the running game's back buffer, its screen and the match's pitch (when
// one is loaded) unseen (no pixel stored) or seen; a headless run whose pixels nobody reads
// spares their stores.
void setFramesUnread(bool unread);

// The game on a generated sample set, started headless up to the first-run question, in a
// programs folder of its own (so nothing is written beside the sample set; on /dev/shm where that
// can be written and TMPDIR is not set, else in the temporary folder); closed on destruction.
class HeadlessGame {
public:
    // sampleRoot: the programs folder of the sample set (its Brenvale/Tarnwick/data.bar is used).
    // framesUnread: the start-up's frames store no pixels (see setFramesUnread).
    explicit HeadlessGame(const std::filesystem::path& sampleRoot, bool framesUnread = false);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    // True when the game started and reached the first-run question.
    bool ready() const { return ready_; }

private:
    // Nobody hears a headless game: its players are made, realized and prefetched as in a window,
    // but on a wave output that opens no sound device (no audio thread, none to wait for at the
    // end). Made first and gone last, after every player is closed.
    struct SilentWaveOut {
        SilentWaveOut();
        ~SilentWaveOut();
        SilentWaveOut(const SilentWaveOut&) = delete;
        SilentWaveOut& operator=(const SilentWaveOut&) = delete;
        std::unique_ptr<platform::SdlWaveOut> output;
        platform::WaveOutService* previous = nullptr;
    };

    SilentWaveOut silence_;
    std::unique_ptr<testing_support::TemporaryRoot> root_;
    std::unique_ptr<profile::headless::HostHarness> harness_;
    bool ready_ = false;
};

} // namespace game::headless
