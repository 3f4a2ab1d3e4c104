// The day set-up of the competitions and the league schedule (see CompetitionDays.h).
#include "game/season/CompetitionDays.h"

#include "game/core/GameStatics.h"
#include "game/core/LittleEndian.h"
#include "game/core/RecordBytes.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/season/CalendarSearch.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/CompetitionStates.h"
#include "game/season/DaySchedule.h"
#include "game/season/LeagueRounds.h"
#include "game/season/LeagueTables.h"
#include "runtime/Log.h"

namespace game::season {

using namespace game::core;

namespace {

// Leagues below this one are the two divisions of a country; its national cup opens with three
// pairing rounds of the two.
constexpr jint kSingleDivisionLeague = 10;
constexpr jint kSingleDivisionOffset = 5;
constexpr jint kLastPairRound = 2;
constexpr jint kLastSixteenRound = 3;
constexpr jint kCupTeams = 16;
constexpr jint kContinentalTeams = 32;
constexpr jint kContinentalRow = 8;
constexpr jint kToArray = 0;
// Continental rounds: the six group matchdays 0-5, then the knock-out legs; 12 is the final.
constexpr jint kLastGroupMatchday = 5;
constexpr jint kContinentalFinal = 12;
constexpr jint kTies = 16;
constexpr jint kOpponentSide = 1;
constexpr jint kDayAdvanceState = 136;
constexpr jint kNoPosition = -1;

// The national-cup list of the user's country in layoutRows.
jint nationalCupRow(const GameStatics* const s) {
    return s->userLeague < kSingleDivisionLeague ? s->userLeague / 2 : s->userLeague - kSingleDivisionOffset;
}

void resetTies() {
    for (jint i = 0; i < kTies; ++i) {
        resetTieGoals(2 * i, 2 * i + 1);
    }
}

jint teamAt(const runtime::ShortArray* const teams, const jint position) {
    return teams != nullptr && teams->inBounds(position) ? (*teams)[position] : kNoPosition;
}

void putTeam(runtime::ShortArray* const teams, const jint position, const jint team) {
    if (teams == nullptr || !teams->inBounds(position)) {
        runtime::log("setupCompetitionDay: no competition position %d", position);
        return;
    }
    (*teams)[position] = static_cast<runtime::jshort>(team);
}

void setUpLeague(GameStatics* const s, const jint league) {
    s->cupSecondLeg = 0;
    if (s->resumeLeagueState && !s->chooserDetailFlag && !s->chooserDetailFlagB) {
        // Record 1 is unpacked, or started from the user's league; its flag is left as it is.
        if (s->roundFlagLeague) {
            loadCompetitionRecord(kLeagueEvent);
        } else {
            clearStandingsRows();
            copyLeagueTeams(s->competitionTeams, s->userLeague, 0);
            s->competitionSize = s->scheduleTeamCount;
            saveCompetitionState370(kLeagueEvent);
        }
    } else {
        copyLeagueTeams(s->competitionTeams, league, 0);
    }
    s->competitionSize = s->scheduleTeamCount;
    findClubPosition(s->competitionSize, s->competitionTeams);
}

void setUpNationalCup(GameStatics* const s, const jint round) {
    const bool twoDivisions = s->userLeague < kSingleDivisionLeague;
    if (round <= kLastPairRound && twoDivisions) {
        setupPairRound(round, 0);
    } else if (round == kLastSixteenRound) {
        copyLayoutRow(s->competitionTeams, nationalCupRow(s), kToArray);
        s->competitionSize = kCupTeams;
        findClubPosition(kCupTeams, s->competitionTeams);
        buildCupDraw(kCupTeams);
        s->cupSecondLeg = 0;
        clearStandingsRows();
        s->competitionRound = kLastSixteenRound;
        buildRoundFixtures();
        if (!twoDivisions) {
            openCompetition(0, kNationalCupEvent);
        }
        // The first save from the last 16 on only marks the record as this season's.
        openCompetition(1, kNationalCupEvent);
        updateCompetitionStrengths();
    } else {
        updateCompetitionStrengths();
        openCompetition(0, kNationalCupEvent);
        if (round > kLastSixteenRound) {
            s->cupSecondLeg = round % 2 == 0 ? 1 : 0;
            findClubPosition(s->competitionSize, s->competitionTeams);
            s->competitionRound = (round + 1) / 2 + 1;
            buildRoundFixtures();
        }
    }
    if (round >= kLastPairRound && !s->cupSecondLeg) {
        resetTies();
    }
}

void setUpContinentalCup(GameStatics* const s, const jint round) {
    s->competitionSize = kContinentalTeams;
    if (round == 0) {
        s->competitionRound = 0;
        s->cupReturnLeg = 0;
        copyLayoutRow(s->competitionTeams, kContinentalRow, kToArray);
        clearStandingsRows();
        s->cupSecondLeg = 0;
    } else {
        openCompetition(0, kContinentalEvent);
        s->competitionRound = round / 2;
        if (round <= kLastGroupMatchday) {
            s->cupSecondLeg = 0;
            s->cupReturnLeg = round % 2 != 0 ? 1 : 0;
        } else {
            s->cupSecondLeg = round % 2 != 0 ? 1 : 0;
        }
        // A knock-out tie starts level at its first leg; the group matchdays keep their goals,
        // as the groups are ranked on all six.
        if (round > kLastGroupMatchday && !s->cupSecondLeg) {
            resetTies();
        }
        if (round == kContinentalFinal) {
            s->cupSecondLeg = 1;
        }
    }
    findClubPosition(s->competitionSize, s->competitionTeams);
    buildRoundFixtures();
}

void setUpPairMatch(GameStatics* const s, const jint pair) {
    s->competitionSize = 2;
    const runtime::ShortArray* const pairs = s->countryPairTeams;
    if (pairs == nullptr || pair < 0 || !pairs->inBounds(2 * pair + 1)) {
        runtime::log("setupCompetitionDay: no club pair %d", pair);
    } else {
        putTeam(s->competitionTeams, 0, (*pairs)[2 * pair]);
        putTeam(s->competitionTeams, 1, (*pairs)[2 * pair + 1]);
    }
    if (!s->inCountryPair) {
        s->userCompetitionSlot = kNoPosition;
    } else {
        s->userFixture = 0;
        const bool userFirst = teamAt(s->competitionTeams, 0) == s->userTeam;
        s->userOpponentSlot = userFirst ? 1 : 0;
        s->userCompetitionSlot = userFirst ? 0 : 1;
        seasonScreenServices().prepareTeamSide(kOpponentSide,
                                               teamAt(s->competitionTeams, s->userOpponentSlot), 0);
    }
    s->cupSecondLeg = 1;
}

void setUpFriendly(GameStatics* const s) {
    // The kind of the day before (the previous event's) still holds the working set: a
    // competition with a record keeps what it reached before the friendly takes its place.
    const jint previous = s->previousScheduleType;
    if (s->menuState != kDayAdvanceState && previous != 0 && previous != kOneOffEvent &&
        previous != kFriendlyEvent) {
        openCompetition(1, previous);
    }
    s->cupSecondLeg = 0;
    s->competitionSize = 2;
    putTeam(s->competitionTeams, 0, s->userTeam);
    putTeam(s->competitionTeams, 1, s->fixtureOpponent);
    s->userCompetitionSlot = 0;
    s->userOpponentSlot = 1;
    s->userFixture = 0;
}

// The opponent of club q in round r of a league of R + 1 clubs (circle method, club R fixed).
jint circleOpponent(const jint q, const jint r, const jint rounds) {
    if (q == 0) {
        return r + 1;
    }
    if (q < rounds) {
        const jint v = r >= q - 1 ? r - q + 1 : r - q + rounds + 1;
        return v == q ? rounds : v;
    }
    return r % 2 != 0 ? (r + 1) / 2 : ((r + 1 + rounds) / 2) % rounds;
}

// Bit 6 on the entry of the club that plays away, one entry of each pair: club 0 away in even
// rounds; any other club alternating by round parity with the sense switching at its round
// against the last club; against the last club an even club away.
void setHomeFlags(runtime::ByteArray* const schedule, const jint n, const jint rounds) {
    for (jint q = 0; q < n; ++q) {
        jint metLast = -1;
        for (jint c = rounds - 1; c >= 0; --c) {
            const jint e = (*schedule)[q * rounds + c] & kOpponentMask;
            bool away = false;
            if (e == rounds) {
                metLast = c;
                if (q >= e) {
                    continue;
                }
                away = q % 2 == 0;
            } else if (e < q) {
                continue;
            } else {
                const bool beforeLast = metLast < 0;
                away = ((q == 0 || beforeLast) && c % 2 == 0) || (!beforeLast && q != 0 && c % 2 != 0);
            }
            if (away) {
                (*schedule)[q * rounds + c] =
                    static_cast<runtime::jbyte>((*schedule)[q * rounds + c] | kVenueBit);
                continue;
            }
            for (jint k = 0; k < rounds; ++k) {
                if ((*schedule)[e * rounds + k] == q) {
                    (*schedule)[e * rounds + k] = static_cast<runtime::jbyte>(q | kVenueBit);
                    break;
                }
            }
        }
    }
}

} // namespace

void setupCompetitionDay(const jint kind, const jint arg) {
    GameStatics* const s = statics();
    switch (kind) {
    case kLeagueEvent:
        setUpLeague(s, arg);
        break;
    case kNationalCupEvent:
        setUpNationalCup(s, arg);
        return;
    case kContinentalEvent:
        setUpContinentalCup(s, arg);
        break;
    case kOneOffEvent:
        setUpPairMatch(s, arg);
        break;
    case kFriendlyEvent:
        setUpFriendly(s);
        break;
    default:
        break;
    }
    updateCompetitionStrengths();
}

void prepareLeague(const jint league, const jboolean fresh, const jboolean skipDaySetup) {
    GameStatics* const s = statics();
    const runtime::IntArray* const sizes = s->leagueSizes;
    if (sizes == nullptr || !sizes->inBounds(league)) {
        runtime::log("prepareLeague: no league %d", league);
        return;
    }
    s->scheduleTeamCount = static_cast<runtime::jbyte>((*sizes)[league]);
    s->competitionSize = s->scheduleTeamCount;
    if (league == s->userLeague) {
        // The table week reads the user's league size under its own name.
        s->userLeagueSize = s->scheduleTeamCount;
    }
    if (!s->chooserDetailFlag) {
        s->scheduleRoundCount = static_cast<runtime::jbyte>(s->scheduleTeamCount - 1);
    }
    if (skipDaySetup) {
        return;
    }
    s->resumeLeagueState = s->roundFlagLeague && !fresh ? 1 : 0;
    setupCompetitionDay(kLeagueEvent, league);
}

void loadLeagueData(const jint league, const jboolean fresh, const jboolean skipDaySetup) {
    GameStatics* const s = statics();
    if (s->leagueSizes == nullptr || !s->leagueSizes->inBounds(league)) {
        runtime::log("loadLeagueData: no league %d", league);
        return;
    }
    prepareLeague(league, fresh, skipDaySetup);
    const jint n = s->scheduleTeamCount;
    s->scheduleRoundCount = static_cast<runtime::jbyte>(n - 1);
    s->pageRowMarkers = runtime::newByteArray(n > 0 ? n : 0);
    if (n < 2 || n % 2 != 0) {
        // The pairing scheme needs an even number of clubs; the data set's validator rejects
        // such a league.
        runtime::log("loadLeagueData: league %d has %d clubs; no schedule", league, n);
        s->fixtureSchedule = runtime::newByteArray(0);
        return;
    }
    s->fixtureSchedule = buildLeagueSchedule(n);
}

runtime::ByteArray* buildLeagueSchedule(const jint n) {
    const jint rounds = n - 1;
    runtime::ByteArray* const schedule = runtime::newByteArray(n * rounds);
    for (jint i = 0; i < n * rounds; ++i) {
        (*schedule)[i] = static_cast<runtime::jbyte>(circleOpponent(i / rounds, i % rounds, rounds));
    }
    setHomeFlags(schedule, n, rounds);
    return schedule;
}

const runtime::ByteArray* openLeagueSchedule() {
    GameStatics* const s = statics();
    const jint n = s->scheduleTeamCount;
    const jint rounds = s->scheduleRoundCount;
    const runtime::ByteArray* const schedule = s->fixtureSchedule;
    if (schedule != nullptr && n > 0 && schedule->length == n * rounds) {
        return schedule;
    }
    // The schedule is not saved, and each league opened for the background play leaves its own:
    // the open league's is made again from its club count, with its row markers, as opening the
    // league makes them.
    if (n < 2 || n % 2 != 0 || rounds != n - 1) {
        return nullptr;
    }
    s->fixtureSchedule = buildLeagueSchedule(n);
    s->pageRowMarkers = runtime::newByteArray(n);
    return s->fixtureSchedule;
}

} // namespace game::season
