// The headless match driver (see HeadlessMatch.h).
#include "tests/game/support/HeadlessMatch.h"

#include <sstream>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/framework/MatchFrame.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchConstants.h"
#include "game/match/view/FrameRecorder.h"
#include "game/resources/DataSets.h"
#include "game/resources/DatabaseTables.h"
#include "runtime/Arrays.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/Random.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::testing {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
constexpr jint kMatchOver = 106;
// The match load's twenty steps and a few frames of slack.
constexpr jint kLoadFrameLimit = 30;
constexpr jint kSquad = 18;

// The running hash of the committed records; only the driver sets the recorder's observer.
std::uint64_t recordHash = kFnvOffset;

void hashRecord(const runtime::ShortArray* record, const jint length) {
    for (jint i = 0; i < length; ++i) {
        const auto word = static_cast<std::uint16_t>((*record)[i]);
        recordHash = (recordHash ^ (word & 0xFF)) * kFnvPrime;
        recordHash = (recordHash ^ (word >> 8)) * kFnvPrime;
    }
}

// What the match-day menu and its pre-match screens leave set for the match.
void prepareMatchDay(const MatchSettings& settings) {
    // The database, the first run's records and both sides in squad order.
    SampleGameHarness::prepareMatchSides();
    resources::loadExtraTables();
    match::initMatchTables(statics());
    GameStatics* s = statics();
    s->userTeam = static_cast<runtime::jshort>(settings.home);
    s->opponentTeam = settings.away;
    s->competitionType = settings.competitionType;
    s->competitionEventType = settings.competitionType <= 3 ? settings.competitionType : 1;
    s->competitionRound = settings.round;
    s->teamOrderFlag = 1;
    s->pitchCondition = settings.pitchCondition;
    s->matchDayMode = settings.skipping ? 1 : 0;
    s->matchSpeedLevel = settings.speedLevel;
    s->skipMode = 0;
    s->subScreen9Enabled = 0;
    s->matchEndMarker = -1;
    // The loading screen after a match clears it; the driver stops where that screen begins.
    s->matchInterrupted = 0;
    // A match's tick count starts afresh, whatever the last one left.
    s->matchTicks = 0;
}

void runFrame(const MatchSettings& settings, MatchResult& result) {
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
    for (match::CTeam* team : {s->firstTeam.get(), s->secondTeam.get()}) {
        for (jint slot = 0; slot < kSquad; ++slot) {
            const auto* player = team != nullptr && team->players != nullptr && slot < team->players->length
                                     ? static_cast<match::CPlayer*>((*team->players)[slot])
                                     : nullptr;
            result.ratings.push_back(player != nullptr ? player->matchRating : 0);
        }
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

MatchResult playHeadlessMatch(const MatchSettings& settings) {
    MatchResult result;
    prepareMatchDay(settings);
    recordHash = kFnvOffset;
    match::setFrameRecordObserver(&hashRecord);
    // Resource lines of the match load: the sample data must hold everything it reads.
    runtime::LogSink previous = runtime::setLogSink([&result](const std::string& line) {
        if (line.find("cannot be read") != std::string::npos || line.find("is no image") != std::string::npos ||
            line.find("damaged") != std::string::npos) {
            result.loadLog.push_back(line);
        }
    });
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
    while (result.loaded && statics()->matchTicks < settings.tickBound && !runtime::exceptionPending()) {
        const jint state = statics()->topState;
        if (state == core::kTopStateSecondLoading) {
            break;
        }
        if (state == core::kTopStateMenus || state == core::kTopStateBlank) {
            // The interval or a substitution screen: entry 0 of the match-day menu goes back.
            core::setTopState(core::kTopStateMatch);
        }
        runFrame(settings, result);
        traceFrame(result);
    }
    result.finished = statics()->topState == core::kTopStateSecondLoading || statics()->matchEndMarker == kMatchOver;
    collect(result);
    match::setFrameRecordObserver(nullptr);
    runtime::setLogSink(previous);
    return result;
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

} // namespace game::testing
