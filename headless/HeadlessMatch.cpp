// The headless match driver (see HeadlessMatch.h).
#include "headless/HeadlessMatch.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "game/club/DatabaseLookups.h"
#include "game/club/SelectionTable.h"
#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/framework/MatchFrame.h"
#include "game/framework/Quorlin.h"
#include "game/framework/StaticSetUp.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchConstants.h"
#include "game/match/team/MatchSide.h"
#include "game/match/view/FrameRecorder.h"
#include "game/resources/ArchiveResource.h"
#include "game/resources/DataSets.h"
#include "game/resources/DatabaseTables.h"
#include "headless/Fnv1a.h"
#include "headless/HostHarness.h"
#include "headless/TemporaryRoot.h"
#include "platform/SdlWaveOut.h"
#include "profile/Files.h"
#include "profile/Graphics.h"
#include "runtime/Application.h"
#include "runtime/Arrays.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/Random.h"

namespace game::headless {

namespace {

constexpr jint kMatchOver = 106;
// The match load's twenty steps and a few frames of slack.
constexpr jint kLoadFrameLimit = 30;
constexpr jint kSquad = 18;
// The goal records: six bytes a goal (scoring side, scorer's squad index, scorer's side, minute,
// second, assist); the clubs' records of the team table.
constexpr jint kGoalRecordBytes = 6;
constexpr jint kClubRecordBytes = 64;
// The club information records: 27 bytes a club from byte 65, the formation at 80.
constexpr jint kClubInfoBytes = 27;
constexpr jint kClubFormationByte = 80;
constexpr jint kShootOutPeriod = 5;
constexpr jint kFirstExtraTimePeriod = 3;
// matchStats entries: shots (ball played at goal), corners, free kicks, possession ticks, passes
// that arrived and balls played.
constexpr jint kStatsPerTeam = 13;
constexpr jint kShotsStat = 0;
constexpr jint kCornersStat = 2;
constexpr jint kFreeKicksStat = 3;
constexpr jint kPossessionStat = 8;
constexpr jint kPassesArrivedStat = 9;
constexpr jint kBallsPlayedStat = 11;
constexpr std::uint64_t kLoadingFrameLimit = 200;
constexpr jint kPenaltyPhase = 8;
// The changes each side may make, as the match day sets them: seven in a friendly, else three.
constexpr jint kFriendlyCompetition = 5;
constexpr runtime::jbyte kFriendlySubstitutions = 7;
constexpr runtime::jbyte kMatchSubstitutions = 3;

// The running hash of the committed records; only the driver sets the recorder's observers.
std::uint64_t recordHash = testing_support::kFnv1aOffset;
// The watcher of the match being played, if any.
const std::function<void()>* tickWatcher = nullptr;

void hashWords(const runtime::ShortArray* record, const jint length) {
    // The hash is a chain of dependent multiplications; unrolled, the loop's own steps no longer
    // add to each word's. Nothing here allocates, so the storage is read straight.
    const runtime::jshort* const words = record->data();
    std::uint64_t hash = recordHash;
#pragma GCC unroll 4
    for (jint i = 0; i < length; ++i) {
        const auto word = static_cast<std::uint16_t>(words[i]);
        hash = testing_support::fnv1aByte(hash, word & 0xFF);
        hash = testing_support::fnv1aByte(hash, word >> 8);
    }
    recordHash = hash;
}

void watchTick() {
    if (tickWatcher != nullptr && *tickWatcher) {
        (*tickWatcher)();
    }
}

std::string narrow(runtime::String* text) {
    return text != nullptr ? profile::narrowPath(text) : std::string();
}

// What the match-day menu and its pre-match screens leave set for the match.
void prepareMatchDay(const MatchSettings& settings) {
    // The database, the first run's records and both sides in squad order.
    prepareMatchSides();
    resources::loadExtraTables();
    match::initMatchTables(statics());
    setUpHomeSide(settings.home);
    GameStatics* s = statics();
    s->userTeam = static_cast<runtime::jshort>(settings.home);
    // The club plan's member entries of the user's squad, as a new career lays them out: the
    // match end looks each squad player up there.
    club::buildSelectionTable(1);
    s = statics();
    s->opponentTeam = settings.away;
    s->competitionType = settings.competitionType;
    s->competitionEventType = settings.competitionType <= 3 ? settings.competitionType : 1;
    s->competitionRound = settings.round;
    s->teamOrderFlag = 1;
    s->pitchCondition = settings.pitchCondition;
    s->matchDayMode = settings.skipping ? 1 : 0;
    s->defaultSubstitutionLimit =
        settings.competitionType == kFriendlyCompetition ? kFriendlySubstitutions : kMatchSubstitutions;
    for (jint side = 0; side < 2; ++side) {
        (*s->substitutionLimit)[side] = s->defaultSubstitutionLimit;
        (*s->substitutionsMade)[side] = 0;
    }
    s->matchSpeedLevel = settings.speedLevel;
    s->skipMode = 0;
    s->subScreen9Enabled = 0;
    s->matchEndMarker = -1;
    // The loading screen after a match clears it; the driver stops where that screen begins.
    s->matchInterrupted = 0;
    // A match's tick count starts afresh, whatever the last one left; so does the snow's wind,
    // whose draws from the generator the frames of a snowy match take (the game carries it on
    // from match to match).
    s->matchTicks = 0;
    s->snowWindTimer = 0;
    s->snowWind = 0;
}

void runFrame(const MatchSettings& settings, MatchResult& result) {
    // The match load makes the pitch's image afresh: marked before each frame, it is never drawn
    // into seen.
    if (settings.framesUnread) {
        setFramesUnread(true);
    }
    if (settings.painting) {
        framework::runFramePainted(nullptr);
    } else {
        framework::runFrameWithoutPainting();
    }
    ++result.frames;
}

void traceFrame(MatchResult& result) {
    const GameStatics* s = statics();
    result.trace.push_back(
        {result.frames, s->matchTicks, recordHash, s->gameRandom != nullptr ? s->gameRandom->seed : 0});
}

void collect(MatchResult& result) {
    GameStatics* s = statics();
    result.ticks = s->matchTicks;
    result.goals[0] = s->firstTeam != nullptr ? s->firstTeam->goals : 0;
    result.goals[1] = s->secondTeam != nullptr ? s->secondTeam->goals : 0;
    if (runtime::ObjectArray* rows = s->matchStats) {
        for (jint t = 0; t < rows->length; ++t) {
            const auto* row = static_cast<runtime::ShortArray*>((*rows)[t]);
            for (jint i = 0; row != nullptr && i < row->length; ++i) {
                result.stats.push_back((*row)[i]);
            }
        }
    }
    if (const runtime::ByteArray* goals = s->goalRecords) {
        for (jint i = 0; i < goals->length; ++i) {
            result.goalRecords.push_back((*goals)[i]);
        }
    }
    jint side = 0;
    for (match::CTeam* team : {s->firstTeam.get(), s->secondTeam.get()}) {
        result.fouls[side] = team != nullptr ? team->foulCount : 0;
        result.offsides[side] = team != nullptr ? team->offsideCount : 0;
        for (jint slot = 0; slot < kSquad; ++slot) {
            const auto* player = team != nullptr && team->players != nullptr && slot < team->players->length
                                     ? static_cast<match::CPlayer*>((*team->players)[slot])
                                     : nullptr;
            result.ratings.push_back(player != nullptr ? player->matchRating : 0);
            if (player != nullptr && player->bookings >= 2) {
                ++result.cards[side].red;
            } else if (player != nullptr && player->bookings == 1) {
                ++result.cards[side].yellow;
            }
        }
        ++side;
    }
    result.period = s->matchPeriod;
    const jint clubs[2] = {s->userTeam, s->opponentTeam};
    for (jint t = 0; t < 2; ++t) {
        result.teamNames[t] = narrow(resources::getTeamDisplayName(clubs[t]));
    }
    // The recorded goals, in order; the scorer by his squad entry of his club.
    const runtime::ByteArray* records = s->goalRecords;
    for (jint n = 0; records != nullptr && n < s->goalCount && (n + 1) * kGoalRecordBytes <= records->length; ++n) {
        const jint at = n * kGoalRecordBytes;
        GoalLine line;
        line.team = (*records)[at];
        const jint squadIndex = (*records)[at + 1];
        const jint scorerSide = (*records)[at + 2];
        line.minute = (*records)[at + 3];
        line.second = (*records)[at + 4];
        if (scorerSide == 0 || scorerSide == 1) {
            const jint player = club::getTeamPlayerId(clubs[scorerSide], squadIndex);
            line.scorer = player >= 0 ? narrow(club::nameOf(player, club::kPlayerName)) : std::string("?");
            if (scorerSide != line.team) {
                line.scorer += " (own goal)";
            }
        }
        result.goalLines.push_back(line);
    }
}

template <typename T> std::string joined(const std::vector<T>& values) {
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i != 0 ? " " : "") << values[i];
    }
    return out.str();
}

} // namespace

namespace {

// Resource lines of the match load and the match: the sample data must hold everything they read.
runtime::LogSink watchResourceLines(MatchResult& result) {
    return runtime::setLogSink([&result](const std::string& line) {
        if (line.find("cannot be read") != std::string::npos || line.find("is no image") != std::string::npos ||
            line.find("damaged") != std::string::npos) {
            result.loadLog.push_back(line);
        }
    });
}

} // namespace

void loadHeadlessMatch(const MatchSettings& settings, MatchResult& result) {
    prepareMatchDay(settings);
    recordHash = testing_support::kFnv1aOffset;
    match::setFrameRecordObserver(settings.hashRecords ? &hashWords : nullptr);
    match::setTickObserver(&watchTick);
    runtime::LogSink previous = watchResourceLines(result);
    statics()->gameRandom->setSeed(settings.seed);
    core::setTopState(core::kTopStateMatchStart);
    while (statics()->topState == core::kTopStateMatchStart && result.frames < kLoadFrameLimit &&
           !runtime::exceptionPending()) {
        runFrame(settings, result);
        traceFrame(result);
    }
    // Step 20 leaves the match blank (state 3); the match-day screen then enters the match.
    if (statics()->topState == core::kTopStateBlank) {
        result.loaded = true;
        core::setTopState(core::kTopStateMatch);
    }
    runtime::setLogSink(previous);
}

void playLoadedMatch(const MatchSettings& settings, MatchResult& result) {
    runtime::LogSink previous = watchResourceLines(result);
    tickWatcher = &settings.onTick;
    // Unhashed records of frames never painted go unread: the recorder leaves out what only a
    // reader of the whole record would see.
    match::setFramePaintingSkipped(!settings.painting);
    while (result.loaded && statics()->matchTicks < settings.tickBound && !runtime::exceptionPending()) {
        const jint state = statics()->topState;
        if (state == core::kTopStateSecondLoading) {
            break;
        }
        if (state == core::kTopStateMenus || state == core::kTopStateBlank) {
            // The interval or a substitution screen: entry 0 of the match-day menu goes back.
            core::setTopState(core::kTopStateMatch);
        }
        const bool penaltyBefore = statics()->matchPhase == kPenaltyPhase;
        runFrame(settings, result);
        traceFrame(result);
        // A penalty's phase lasts far longer than a frame: its start is seen on the frame it begins.
        if (!penaltyBefore && statics()->matchPhase == kPenaltyPhase && statics()->matchPeriod < kShootOutPeriod) {
            ++result.penalties;
        }
    }
    result.finished = statics()->topState == core::kTopStateSecondLoading || statics()->matchEndMarker == kMatchOver;
    tickWatcher = nullptr;
    collect(result);
    match::setFrameRecordObserver(nullptr);
    match::setTickObserver(nullptr);
    match::setFramePaintingSkipped(false);
    runtime::setLogSink(previous);
}

MatchResult playHeadlessMatch(const MatchSettings& settings) {
    MatchResult result;
    loadHeadlessMatch(settings, result);
    playLoadedMatch(settings, result);
    return result;
}

void prepareMatchSides() {
    GameStatics* s = statics();
    resources::loadDatabaseTables();
    resources::createRecordStores();
    resources::persistTeamRecords(0);
    resources::persistPlayerRecords(0);
    s = statics();
    for (runtime::ObjectArray* table : {s->lineup.get(), s->lineupAtKickOff.get(), s->squadSlotOfPlayer.get()}) {
        for (jint t = 0; t < 2; ++t) {
            auto* row = static_cast<runtime::ByteArray*>((*table)[t]);
            for (jint k = 0; k < row->length; ++k) {
                (*row)[k] = static_cast<runtime::jbyte>(k);
            }
        }
    }
}

void setUpHomeSide(const jint club) {
    GameStatics* s = statics();
    const runtime::ByteArray* const clubs = s->teamInfoRecords;
    const jint at = club * kClubInfoBytes + kClubFormationByte;
    if (clubs != nullptr && club >= 0 && clubs->inBounds(at)) {
        s->formationIndex = static_cast<runtime::jbyte>((*clubs)[at] & 0xFF);
        // The team the line-up choice reads the formation's places from.
        if (match::CTeam* const team = match::matchTeam(0); team != nullptr) {
            team->setFormation(s->formationIndex);
        }
    }
    s->rebuildSide = 1;
    match::setUpMatchSide(0, club);
    statics()->rebuildSide = 0;
}

bool isDatabaseClub(const jint club) {
    const runtime::ByteArray* records = statics()->teamRecords;
    return club >= 0 && records != nullptr && (club + 1) * kClubRecordBytes <= records->length;
}

std::string dataSetProblem(const std::filesystem::path& programs) {
    return resources::findArchiveFileProblem((programs / "Brenvale" / "Tarnwick" / "data.bar").string());
}

bool startOnLinkedSample(profile::headless::HostHarness& harness, const std::filesystem::path& programs,
                         const std::filesystem::path& sampleRoot, const char* const archiveName) {
    const std::filesystem::path folder = programs / "Brenvale" / "Tarnwick";
    std::error_code error;
    // A link's target is read from the link's own folder: a relative path would miss.
    const std::filesystem::path archive =
        std::filesystem::absolute(sampleRoot / "Brenvale" / "Tarnwick" / archiveName, error);
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::exists(archive)) {
        return false;
    }
    // A link left by an earlier run is pointed at this run's archive (it may have named another
    // set, or one that is gone); the game's own data.bar, a plain file, is kept.
    const std::filesystem::path link = folder / "data.bar";
    if (std::filesystem::is_symlink(link, error) && std::filesystem::read_symlink(link, error) != archive) {
        std::filesystem::remove(link, error);
    }
    if (!std::filesystem::exists(std::filesystem::symlink_status(link, error))) {
        std::filesystem::create_symlink(archive, link, error);
        if (error) {
            return false;
        }
    }
    resources::installArchiveOpener();
    installStaticSetUp();
    return harness.startMidlet(&Quorlin::create);
}

bool runToFirstRunQuestion(profile::headless::HostHarness& harness, const std::uint64_t frameLimit) {
    while (statics()->topState != core::kTopStateQuestion && harness.framesRun() < frameLimit) {
        harness.runFrames(1);
    }
    return statics()->topState == core::kTopStateQuestion;
}

bool runToQuestionOrTitle(profile::headless::HostHarness& harness, const std::uint64_t frameLimit) {
    const auto ended = [] {
        return statics()->topState == core::kTopStateQuestion || statics()->topState == core::kTopStateTitle;
    };
    while (!ended() && harness.framesRun() < frameLimit) {
        harness.runFrames(1);
    }
    return ended();
}

namespace {

// Where a headless game's programs folder goes: nothing in it outlives the run, so a memory file
// system, where there is one, spares the record stores' syncs a disk; a TMPDIR that is set holds.
std::filesystem::path scratchParent() {
    const char* const chosen = std::getenv("TMPDIR");
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    if ((chosen == nullptr || *chosen == '\0') && std::filesystem::is_directory(memory, error) &&
        access(memory.c_str(), W_OK | X_OK) == 0) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

} // namespace

void setFramesUnread(const bool unread) {
    GameStatics* const s = statics();
    for (profile::Graphics* const graphics : {s->backBufferGraphics.get(), s->pitchGraphics.get()}) {
        if (graphics != nullptr) {
            graphics->unseen = unread;
        }
    }
    runtime::Application* const application = runtime::Application::getInstance();
    runtime::Object* const screen = application != nullptr ? application->m_screenGraphics : nullptr;
    if (screen != nullptr && screen->classId == runtime::kGraphics) {
        static_cast<profile::Graphics*>(screen)->unseen = unread;
    }
}

HeadlessGame::SilentWaveOut::SilentWaveOut()
    : output(std::make_unique<platform::SdlWaveOut>(platform::SdlWaveOut::Mode::Capture)),
      previous(platform::setWaveOut(output.get())) {}

HeadlessGame::SilentWaveOut::~SilentWaveOut() {
    platform::setWaveOut(previous);
}

HeadlessGame::HeadlessGame(const std::filesystem::path& sampleRoot, const bool framesUnread)
    : root_(std::make_unique<testing_support::TemporaryRoot>(scratchParent())),
      harness_(std::make_unique<profile::headless::HostHarness>()) {
    // Nobody watches a headless game: its frames stay in the back buffer.
    harness_->showScreen(false);
    if (framesUnread) {
        harness_->beforeEachFrame([](std::uint64_t) { setFramesUnread(true); });
    }
    ready_ = startOnLinkedSample(*harness_, root_->path(), sampleRoot) &&
             runToFirstRunQuestion(*harness_, kLoadingFrameLimit);
    harness_->beforeEachFrame({});
}

HeadlessGame::~HeadlessGame() {
    if (harness_->application() != nullptr) {
        harness_->host().closeApplication();
    }
    runtime::Application::setStaticSetUp({});
}

namespace {

// The minute a goal is shown at: the minute it was scored in, counted from 1 (a goal at 0:30 is
// 1', the first of extra time 91'); a goal of added time, recorded at its period's end, at that end.
jint shownMinute(const GoalLine& goal) {
    constexpr jint kPeriodEnds[] = {45, 90, 105, 120};
    for (const jint end : kPeriodEnds) {
        if (goal.minute == end && goal.second == 0) {
            return end;
        }
    }
    return goal.minute + 1;
}

} // namespace

std::string MatchResult::report() const {
    std::ostringstream out;
    // The teams' goals count the shoot-out's kicks too: the match's score is without them.
    jint kicks[2] = {};
    for (const GoalLine& goal : goalLines) {
        kicks[goal.team & 1] += goal.minute < 0 ? 1 : 0;
    }
    out << teamNames[0] << " " << goals[0] - kicks[0] << " - " << goals[1] - kicks[1] << " " << teamNames[1];
    if (period >= kFirstExtraTimePeriod) {
        out << " after extra time";
    }
    if (period == kShootOutPeriod) {
        out << ", " << kicks[0] << " - " << kicks[1] << " on penalties";
    }
    out << "\n";
    for (const GoalLine& goal : goalLines) {
        out << "goal " << (goal.minute < 0 ? std::string("shoot-out") : std::to_string(shownMinute(goal)) + "'")
            << " " << goal.scorer << " (" << teamNames[goal.team & 1] << ")\n";
    }
    auto stat = [this](const jint team, const jint entry) {
        const std::size_t at = static_cast<std::size_t>(team * kStatsPerTeam + entry);
        return at < stats.size() ? stats[at] : 0;
    };
    // The shares in whole per cent, rounded so that the two make 100.
    const std::int64_t possession = std::int64_t{stat(0, kPossessionStat)} + stat(1, kPossessionStat);
    std::int64_t shares[2] = {0, 0};
    if (possession > 0) {
        shares[0] = (200 * std::int64_t{stat(0, kPossessionStat)} + possession) / (2 * possession);
        shares[1] = 100 - shares[0];
    }
    for (jint t = 0; t < 2; ++t) {
        const jint played = stat(t, kBallsPlayedStat);
        out << teamNames[t] << ": possession " << shares[t] << " %, shots "
            << stat(t, kShotsStat) << ", free kicks " << stat(t, kFreeKicksStat) << ", yellow cards "
            << cards[t].yellow << ", red cards " << cards[t].red << ", corners " << stat(t, kCornersStat)
            << ", passes completed " << stat(t, kPassesArrivedStat) << " of " << played << "\n";
    }
    out << "ticks " << ticks << " frames " << frames << (finished ? "" : ", stopped at the tick bound unfinished")
        << "\n";
    return out.str();
}

std::string MatchResult::summary() const {
    std::ostringstream out;
    out << "loaded " << loaded << " finished " << finished << "\n";
    out << "goals " << goals[0] << " " << goals[1] << "\n";
    out << "ticks " << ticks << " frames " << frames << "\n";
    out << "stats " << joined(stats) << "\n";
    out << "goal records " << joined(goalRecords) << "\n";
    out << "ratings " << joined(ratings) << "\n";
    return out.str();
}

std::string MatchResult::traceText() const {
    std::ostringstream out;
    for (const FrameTrace& line : trace) {
        out << line.frame << " " << line.ticks << " " << std::hex << line.recordHash << " " << line.randomState
            << std::dec << "\n";
    }
    return out.str();
}

} // namespace game::headless
