// The stand-in bodies (see StandIns.h). Each one's owner deletes it when it lands.
#include "game/match/StandIns.h"

#include <map>
#include <string>
#include <vector>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/BallCalls.h"
#include "game/match/CPlayer.h"
#include "game/match/TeamLogicCalls.h"
#include "game/match/TickSteps.h"
#include "runtime/Log.h"

namespace game::match {

namespace {
std::map<std::string, runtime::jint>& callCounts() {
    static std::map<std::string, runtime::jint> counts;
    return counts;
}

std::map<std::string, runtime::jint>& answers() {
    static std::map<std::string, runtime::jint> values;
    return values;
}

std::vector<std::string>*& trace() {
    static std::vector<std::string>* calls = nullptr;
    return calls;
}

// Counts the call and logs the first one: no routine is specified for these, so the player keeps
// what his order left him.
void standIn(const char* routine, const char* behaviour) {
    if (trace() != nullptr) {
        trace()->emplace_back(routine);
    }
    if (++callCounts()[routine] == 1) {
        runtime::log("stand-in: %s has no routine of its own", behaviour);
    }
}
} // namespace

runtime::jint standInCallCount(const char* const routine) {
    const auto found = callCounts().find(routine);
    return found == callCounts().end() ? 0 : found->second;
}

void setStandInAnswer(const char* const routine, const runtime::jint answer) {
    answers()[routine] = answer;
}

void traceStandIns(std::vector<std::string>* const calls) {
    trace() = calls;
}

void noteCarrierSlot(CPlayer* /*player*/, runtime::jint /*carrierSlot*/) {
    standIn("noteCarrierSlot", "noteCarrierSlot (nothing noted)");
}

void turnAboutInPhase9(CPlayer* /*player*/) {
    standIn("turnAboutInPhase9", "turnAboutInPhase9 (the player keeps his facing)");
}

void reactToLeadChange(CTeam* /*team*/, runtime::jint /*scored*/) {
    standIn("reactToLeadChange", "reactToLeadChange (the team logic does not react to the lead)");
}


} // namespace game::match
