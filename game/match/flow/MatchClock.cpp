// The match clock (see MatchClock.h).
#include "game/match/flow/MatchClock.h"

#include "game/core/GameStatics.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MatchServices.h"
#include "game/match/BallCalls.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchView.h"
#include "game/match/model/MatchRecords.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"

namespace game::match {

namespace {

using runtime::jlong;

constexpr jint kTeams = 2;
constexpr jint kPhasePlay = 0;
constexpr jint kPhasePeriodOver = 9;
// The first frame of the top-level state runs no clock.
constexpr jint kFirstFrame = 1;
constexpr jint kSecondsPerMatch = 5400;
constexpr jint kSecondsPerMinute = 60;
constexpr jint kMinuteSlots = 10;
constexpr jint kPossessionStat = 8;
constexpr jint kHalfMinutes = 45;
constexpr jint kExtraTimeMinutes = 15;
// The player condition runs in the first 15 seconds of a minute (it handles a minute once).
constexpr jint kConditionSeconds = 15;
constexpr jint kClockPanelMode = 0;
constexpr jint kScoreLineMode = 1;

// Returns the team's row of the per-minute possession table, or null when the table is missing or
// the team index is outside it.
runtime::IntArray* minuteRow(const jint team) {
    const runtime::ObjectArray* const rows = statics()->minuteStats;
    return rows != nullptr && rows->inBounds(team) ? static_cast<runtime::IntArray*>((*rows)[team]) : nullptr;
}

// Zeroes entries from..to-1 of both teams' minute rows, stopping at each row's length and skipping
// a missing row.
void clearMinuteEntries(const jint from, const jint to) {
    for (jint t = 0; t < kTeams; ++t) {
        if (runtime::IntArray* const row = minuteRow(t)) {
            for (jint i = from; i < to && i < row->length; ++i) {
                (*row)[i] = 0;
            }
        }
    }
}

// The player with the ball for the possession count: the holder, else the receiver, else the
// last to touch it.
const CPlayer* possessor(const GameStatics* s) {
    if (s->ballHolder != nullptr) {
        return s->ballHolder;
    }
    return s->receivingPlayer != nullptr ? s->receivingPlayer.get() : s->lastTouchPlayer.get();
}

void countPossession(const GameStatics* s) {
    const CPlayer* const p = possessor(s);
    if (p == nullptr || p->team == nullptr) {
        return;
    }
    const jint k = p->team->teamIndex;
    const runtime::ObjectArray* const stats = s->matchStats;
    if (stats != nullptr && stats->inBounds(k)) {
        auto* const row = static_cast<runtime::ShortArray*>((*stats)[k]);
        if (row != nullptr && row->inBounds(kPossessionStat)) {
            (*row)[kPossessionStat] = static_cast<runtime::jshort>((*row)[kPossessionStat] + 1);
        }
    }
    if (runtime::IntArray* const row = minuteRow(k); row != nullptr) {
        // The minute rows are a ring of ten slots, so minute 23 counts into slot 3 and reuses the
        // slot that minute 13 filled.
        const jint at = s->clockMinute % kMinuteSlots;
        if (row->inBounds(at)) {
            ++(*row)[at];
        }
    }
}

// At the default length a tick adds 360 of 9,720,000 units, so 5,400 seconds take 27,000 ticks,
// five a second. For example, 3,600 units gives 3,600 * 5,400 / 9,720,000 = 2 seconds, which is
// minute 0, second 2. The minute here counts from the start of the period.
void advanceClock(GameStatics* s) {
    // A period's first tick starts with all ten slots empty.
    if (s->clockUnits == 0) {
        clearMinuteEntries(0, kMinuteSlots);
    }
    s->clockUnits += kClockUnitsPerTick;
    const jint length = s->matchLengthUnits > 0 ? s->matchLengthUnits : kDefaultMatchLengthUnits;
    const auto t = static_cast<jint>(s->clockUnits * kSecondsPerMatch / static_cast<jlong>(length));
    s->clockMinute = t / kSecondsPerMinute;
    s->clockSecond = t % kSecondsPerMinute;
    // When a new minute begins, its ring slot still holds the count from ten minutes earlier and
    // is cleared before this tick's count.
    if (s->clockSecond == 0) {
        const jint at = s->clockMinute % kMinuteSlots;
        clearMinuteEntries(at, at + 1);
    }
    countPossession(s);
}

void updateAddedTime(GameStatics* s) {
    // Periods after the second half are extra time, whose regular length is 15 minutes rather than
    // 45.
    const jint regular = s->matchPeriod > kSecondHalf ? kExtraTimeMinutes : kHalfMinutes;
    if (s->clockMinute < regular) {
        return;
    }
    s->inAddedTime = 1;
    const jint second = s->clockSecond;
    // For example, at minute 46, second 20 with the period ending at minute 48, this gives 40
    // seconds and 2 minutes. At minute 46, second 0 it gives 0 seconds and 3 minutes.
    s->addedTimeLeftSeconds = (kSecondsPerMinute - second) % kSecondsPerMinute;
    s->addedTimeLeftMinutes = s->periodEndMinute - s->clockMinute + (second == 0 ? 1 : 0);
    // Once the end minute is reached or passed, both parts of the remaining time read zero.
    if (s->addedTimeLeftMinutes <= 0) {
        s->addedTimeLeftMinutes = 0;
        s->addedTimeLeftSeconds = 0;
    }
}

// The end of the period's time; period 4 paints its last clock itself when there is a screen.
void endPeriodByClock(GameStatics* s) {
    // In the last extra-time period the final clock is marked drawn and, when there is a screen,
    // painted before the phase changes. A pending exception from painting leaves the period
    // running.
    if (s->matchPeriod == kExtraTimeSecond) {
        s->clockPanelDrawn = 1;
        s->clockSecondShown = s->clockSecond;
        if (s->currentGraphics != nullptr) {
            core::managementServices().paintClockPanel(kClockPanelMode);
            core::managementServices().paintScoreLine(s->currentGraphics, kScoreLineMode);
            core::matchServices().updateAddedTimeBoard();
            if (runtime::exceptionPending()) {
                return;
            }
        }
    }
    const Actor* const ball = s->ball;
    // Without a ball, the period-over phase starts at (0, 0).
    setMatchPhase(kPhasePeriodOver, s->kickOffTeam, ball != nullptr ? ball->x : 0, ball != nullptr ? ball->y : 0);
    s->clockStopped = 1;
    s->clockSecond = 0;
    // The stopped clock reads exactly the end minute and second 0.
    s->clockMinute = s->periodEndMinute;
}

void updatePlayerConditions(const GameStatics* s) {
    // Players are visited from the last on-pitch index down, both teams at each index in turn. The
    // first pending exception stops the whole walk.
    for (jint i = CTeam::kOnPitch - 1; i >= 0; --i) {
        for (jint t = 0; t < kTeams; ++t) {
            CPlayer* const p = teamPlayer(matchTeam(t), i);
            // A condition moves once a minute: on the minute's later ticks (most of those that
            // get here) the player has nothing to ask for.
            if (p != nullptr && p->conditionLastTime != s->clockMinute) {
                updatePlayerCondition(p, s->clockMinute);
                if (runtime::exceptionPending()) {
                    return;
                }
            }
        }
    }
}

} // namespace

void updateMatchClock() {
    GameStatics* const s = statics();
    // Cleared on every call, so only the tick that ends the last extra-time period leaves it set.
    s->clockPanelDrawn = 0;
    if (s->framesInState == kFirstFrame || s->matchPhase != kPhasePlay || s->matchPeriod == kShootOut) {
        return;
    }
    // A stopped clock keeps its time, but added time and the end check still run.
    if (s->clockStopped == 0) {
        advanceClock(s);
    }
    updateAddedTime(s);
    // When matchDayMode is non-zero, only periods from the first extra-time period on are ended
    // here.
    if (s->clockMinute >= s->periodEndMinute && (s->matchDayMode == 0 || s->matchPeriod >= kExtraTimeFirst)) {
        endPeriodByClock(s);
        if (runtime::exceptionPending()) {
            return;
        }
    }
    // The period's offset is added only after the checks above, which need the minute within the
    // period. For example, minute 10 of the second half becomes 55.
    if (s->matchPeriod == kSecondHalf) {
        s->clockMinute += kHalfMinutes;
    } else if (s->matchPeriod == kExtraTimeSecond) {
        s->clockMinute += kExtraTimeMinutes;
    }
    // At five ticks a second this covers about 75 calls per minute, and each player is updated
    // once within them.
    if (s->clockSecond < kConditionSeconds) {
        updatePlayerConditions(s);
    }
}

void checkMatchLength() {
    GameStatics* const s = statics();
    // A zero length is replaced as well as a negative one.
    if (s->matchLengthUnits <= 0) {
        runtime::log("match clock: match length %d is not positive; %d used", s->matchLengthUnits,
                     kDefaultMatchLengthUnits);
        s->matchLengthUnits = kDefaultMatchLengthUnits;
    }
}

void copyShownScore() {
    GameStatics* const s = statics();
    for (jint t = 0; t < kTeams; ++t) {
        // Copies each side's goals into the score the score line shows.
        s->shownGoals[t] = sideGoals(t);
    }
}

} // namespace game::match
