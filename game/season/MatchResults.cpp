// The results of simulated matches (see MatchResults.h).
#include "game/season/MatchResults.h"

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/match/CPlayer.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/Leaderboards.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "runtime/Log.h"
#include "runtime/Random.h"

namespace game::season {

using namespace game::core;

namespace {

constexpr jint kHomeWin = 3;
constexpr jint kDraw = 2;
constexpr jint kAwayWin = 1;
constexpr jint kHomeThrough = 3;
constexpr jint kAwayThrough = 1;
constexpr jint kHomeBonus = 4;

constexpr jint kFixtures = 16;
constexpr jint kFixtureBytes = 4;
constexpr jint kMarkShorts = 4;
constexpr jint kMonthPositions = 8;

// Statistics of the player record, from kind on.
constexpr jint kGoalsByte = 19;
constexpr jint kAssistsByte = 22;
constexpr jint kRatingByte = 25;
constexpr jint kMatchesByte = 28;
constexpr jint kAfterMatchByte = 15;
constexpr jint kSquadSlots = 30;
constexpr jint kFirstRestingSlot = 18;
constexpr jint kRestingSlotsFrom = 14;
constexpr jint kRestingRating = 60;

// The kinds without match events, and the statistics kinds whose second legs decide a tie.
constexpr jint kNoEventsKind = -1;
constexpr jint kSingleMatchKind = 3;
constexpr jint kNationalCupKind = 1;
constexpr jint kContinentalKind = 2;
constexpr jint kNationalCupTieRound = 3;
constexpr jint kContinentalTieRound = 6;
constexpr jint kContinentalLastTieRound = 11;
constexpr jint kNationalCupType = 2;
constexpr jint kContinentalType = 3;
constexpr jint kLeagueEvent = 1;

// The draws of a match event hand out at most this many before giving up (a thin squad).
constexpr jint kDrawLimit = 1000;
constexpr jint kNotedPlayers = 5;

// Ranges of byte 15 by squad entry: the keeper, defenders, midfielders, forwards, substitutes.
struct Range {
    jint low;
    jint high;
};
// Chooses the after-match range by squad entry: 0 gives 70-80, 1-4 give 30-50, 5-8 give 20-40,
// 9-10 give 10-30, and every higher entry gives 40-60.
Range afterMatchRange(const jint entry) {
    if (entry == 0) {
        return {70, 80};
    }
    if (entry <= 4) {
        return {30, 50};
    }
    if (entry <= 8) {
        return {20, 40};
    }
    if (entry <= 10) {
        return {10, 30};
    }
    return {40, 60};
}

// Answers the club at a position of competitionTeams, or -1 when the list is missing or the
// position is out of its bounds.
jint clubAtPosition(const jint position) {
    const runtime::ShortArray* const teams = statics()->competitionTeams;
    return teams != nullptr && teams->inBounds(position) ? (*teams)[position] : -1;
}

// The row's goals byte read unsigned (0-255); a missing row counts as 0 goals.
jint goalsByte(const runtime::ByteArray* const row) {
    return row != nullptr ? (*row)[standings::kGoals] & 0xFF : 0;
}

// The row's goal difference grows by own - other and its goals by own.
void bookGoals(runtime::ByteArray* const row, const jint own, const jint other) {
    if (row == nullptr) {
        return;
    }
    // The goal difference is a big-endian short, so it is read whole and written back high byte
    // first; e.g. a difference of 2 after a 3-1 win becomes 4. The goals byte is written through a
    // jbyte, so it wraps past 255.
    const jint difference = readShortBE(row, standings::kGoalDifference) + own - other;
    (*row)[standings::kGoalDifference] = static_cast<runtime::jbyte>(difference >> 8);
    (*row)[standings::kGoalDifference + 1] = static_cast<runtime::jbyte>(difference);
    (*row)[standings::kGoals] = static_cast<runtime::jbyte>(((*row)[standings::kGoals] & 0xFF) + own);
}

// Fixture `index` of roundFixtures := (home, away, homeGoals, awayGoals), when it exists.
void writeFixture(const jint index, const jint home, const jint away, const jint homeGoals,
                  const jint awayGoals) {
    runtime::ByteArray* const round = statics()->roundFixtures;
    // Each fixture takes four bytes (home, away, home goals, away goals), so index 3 starts at
    // byte 12; indices outside 0-15 or past the array are logged and skipped.
    if (index < 0 || index >= kFixtures || !holds(round, index * kFixtureBytes, kFixtureBytes)) {
        runtime::log("simulateFixture: no fixture %d in the round", index);
        return;
    }
    const jint at = index * kFixtureBytes;
    (*round)[at] = static_cast<runtime::jbyte>(home);
    (*round)[at + 1] = static_cast<runtime::jbyte>(away);
    (*round)[at + 2] = static_cast<runtime::jbyte>(homeGoals);
    (*round)[at + 3] = static_cast<runtime::jbyte>(awayGoals);
}

// calendarMarks' shorts first..first + count - 1 of the current match day := values.
void writeMark(const jint first, std::initializer_list<jint> values) {
    GameStatics* const s = statics();
    runtime::ShortArray* const marks = s->calendarMarks;
    // Each match day holds four shorts and each month eight days, so day 2 of month 1 starts at (2
    // + 8 * 1) * 4 = 40, plus first.
    const jint at = (s->matchDayIndex + kMonthPositions * s->monthIndex) * kMarkShorts + first;
    if (!holds(marks, at, static_cast<jint>(values.size()))) {
        runtime::log("simulateFixture: no calendar mark at %d", at);
        return;
    }
    jint k = at;
    for (const jint value : values) {
        (*marks)[k++] = static_cast<runtime::jshort>(value);
    }
}

jint playerByte(const jint player, const jint byteIndex) {
    const runtime::ByteArray* const records = statics()->playerRecords;
    const jint at = player * kPlayerRecordBytes + byteIndex;
    // Unlike goalsByte, the byte comes back signed; a negative player or a byte outside
    // playerRecords reads as 0.
    return player >= 0 && holds(records, at, 1) ? (*records)[at] : 0;
}

// The tie of a second leg is decided by this match: the home entry's goal difference after it,
// then away goals (f the home club's goals before this leg, awayGoals the away club's now).
jint decideTie(const runtime::ByteArray* const homeRow, const jint f, const jint awayGoals) {
    // The home row must already hold this leg's goals. A positive difference puts the home entry
    // through and a negative one the away entry; a level difference goes on away goals. E.g. f = 1
    // and awayGoals = 2 with difference 0 gives 1.
    const jint difference = homeRow != nullptr ? readShortBE(homeRow, standings::kGoalDifference) : 0;
    if (difference >= 1) {
        return kHomeThrough;
    }
    if (difference < 0) {
        return kAwayThrough;
    }
    return f <= awayGoals ? kAwayThrough : kHomeThrough;
}

// The user's fixture: with played clear it waits; with played set the played match is booked.
jint bookUserFixture(GameStatics* const s, const jint home, const jint away, const jboolean played,
                     const bool userAtHomeHere, const jint kind) {
    // Read before `played` is checked, but only used once the match is booked.
    const bool ownStandings = hasOwnStandings(kind + 1);
    if (!played) {
        s->resultSkipFlag = 1;
        // The match still waits, so nothing is booked: the answer is the user's side (3 at home, 1
        // away) with no tie code.
        return userAtHomeHere ? kHomeWin : kAwayWin;
    }
    // The user's match is written at the user's own fixture index, and resultCount then moves one
    // past it.
    s->resultCount = s->userFixture;
    s->resultSkipFlag = 0;
    const jint homeClub = clubAtPosition(home);
    const jint awayClub = clubAtPosition(away);
    const jint homeGoals = matchSideGoals(userAtHomeHere ? 0 : 1);
    const jint awayGoals = matchSideGoals(userAtHomeHere ? 1 : 0);
    writeFixture(s->resultCount, home, away, homeGoals, awayGoals);
    writeMark(0, {homeClub, awayClub, homeGoals, awayGoals});
    // A friendly or a one-off match has no table of its own: the rows loaded are another
    // competition's, and its goals stay out of them.
    runtime::ByteArray* const homeRow = ownStandings ? standingsRow(home) : nullptr;
    runtime::ByteArray* const awayRow = ownStandings ? standingsRow(away) : nullptr;
    // The home club's goals before this leg are taken before bookGoals, as decideTie needs them.
    const jint f = goalsByte(homeRow);
    bookGoals(homeRow, homeGoals, awayGoals);
    bookGoals(awayRow, awayGoals, homeGoals);
    s->ownResultCode = 0;
    s->resultCount += 1;
    if (s->cupSecondLeg) {
        s->ownResultCode = decideTie(homeRow, f, awayGoals);
    }
    // competitionValueA is from match side 0's view; 4 - v turns 3 into 1 and 1 into 3 and leaves
    // a draw at 2, giving the outcome from the home position's view.
    const jint outcome = userAtHomeHere ? s->competitionValueA : 4 - s->competitionValueA;
    // The players of the user's match count in the competition's statistics as every other
    // match's do (their condition is the match's own): its goals go to them as a computed
    // match's go to its squads. The draws are made aside: the game's generator stays where the
    // match left it, so the rest of the season is drawn as before.
    runtime::java_util_Random* const generator = s->gameRandom;
    if (kind != kNoEventsKind && kind != kSingleMatchKind && generator != nullptr) {
        // The seed and step count are saved before the draws and put back after them.
        const runtime::jlong seed = generator->seed;
        const runtime::jlong steps = generator->steps;
        const jint homeOutcome = homeGoals > awayGoals ? kHomeWin : homeGoals == awayGoals ? kDraw : kAwayWin;
        assignMatchEvents(homeOutcome, homeGoals, 1, listSquadForMatch(homeClub), kind, 0, 1);
        assignMatchEvents(4 - homeOutcome, awayGoals, 1, listSquadForMatch(awayClub), kind, 0, 1);
        generator->seed = seed;
        generator->steps = steps;
    }
    // Packs the tie's decision above the outcome; e.g. ownResultCode 1 with outcome 3 gives 19,
    // which recordMatchResult splits again with >> 4 and & 15.
    return 16 * s->ownResultCode + outcome;
}

// The loser's goals and the margin, by draws y (1..173) and z (1..197, 199 or 200 by band).
jint loserGoals(const jint y) {
    // Of the 173 values, 80 give 0 goals, 80 give 1, 10 give 2, 2 give 3 and 1 gives 4.
    if (y <= 80) {
        return 0;
    }
    if (y <= 160) {
        return 1;
    }
    if (y <= 170) {
        return 2;
    }
    return y <= 172 ? 3 : 4;
}

jint margin(const jint z) {
    // The margin is 1 up to 80, 2 up to 160, and so on up to 7 for 198-199, and 8 only for 200. A
    // draw range of 197 therefore tops out at 6 and one of 199 at 7.
    constexpr jint limits[] = {80, 160, 180, 190, 194, 197, 199};
    jint m = 1;
    for (const jint limit : limits) {
        if (z <= limit) {
            return m;
        }
        ++m;
    }
    return m;
}

// A match of a cup's two-legged knock-out steps (the season's step of the event, competitionStep:
// the continental cup's from 6, the national cup's from 3), which a second leg decides.
bool decidesTie(const GameStatics* const s, const jint kind) {
    // competitionStep is the season's step, not the open competition's stage.
    return (kind == kContinentalKind && s->competitionStep >= kContinentalTieRound) ||
           (kind == kNationalCupKind && s->competitionStep >= kNationalCupTieRound);
}

// Each player of the squad goes through the morale step after the match.
void recordSquadPlayed(const MatchSquad& squad, const jint column) {
    for (jint i = 0; i < squad.count; ++i) {
        if (squad.entries[static_cast<std::size_t>(i)] != kUnusedEntry) {
            adjustPlayerMorale(squad.entries[static_cast<std::size_t>(i)], column);
        }
    }
}

// The cup rating of each player of the club that went out falls with the round it reached.
void lowerLosersRatings(const GameStatics* const s, const jint club, const jint kind) {
    jint fall = 0;
    if (s->competitionType == kNationalCupType) {
        // The fall grows by 5 every two steps; e.g. the national cup at step 6 gives 5 * ((6 - 2)
        // / 2) = 10, and the continental cup at step 7 also gives 10.
        fall = 5 * ((s->competitionStep - 2) / 2);
    } else if (s->competitionType == kContinentalType) {
        fall = 5 * ((s->competitionStep - 3) / 2);
    }
    for (jint slot = 0; slot < kSquadSlots; ++slot) {
        const jint player = squadPlayer(club, slot);
        if (player < 0) {
            continue;
        }
        jint v = playerByte(player, kind + kRatingByte) - fall;
        // A rating of 0 or below is left as it is; any other result is kept at no less than 5.
        if (v > 0) {
            v = v < 5 ? 5 : v;
            setPlayerRecordByte(player, v, kind + kRatingByte, 0);
        }
    }
}

// The resting update: the average rating moves towards 6 as if a match of 6 were played, only
// ever down.
void restPlayer(const jint player, const jint kind) {
    if (player < 0) {
        return;
    }
    const jint m = playerByte(player, kind + kMatchesByte) & 0xFF;
    const jint v = playerByte(player, kind + kRatingByte) & 0xFF;
    // Ratings are in tenths, so 60 stands for a match of 6; e.g. m = 4 and v = 70 give (280 + 60)
    // / 5 = 68. A rating of 60 or less never rises, as rested is then at least v.
    const jint rested = (m * v + kRestingRating) / (m + 1);
    if (rested < v) {
        setPlayerRecordByte(player, rested, kind + kRatingByte, 0);
    }
}

} // namespace

MatchSquad listSquadForMatch(const jint club) {
    MatchSquad squad;
    squad.club = club;
    squad.entries.fill(kUnusedEntry);
    // Slots are walked in order until 14 entries are filled. A player found twice is listed once,
    // so the count can stay below 14 even with more filled slots.
    for (jint slot = 0; slot < kSquadSlots && squad.count < kMatchSquadEntries; ++slot) {
        const jint player = squadPlayer(club, slot);
        if (player < 0) {
            continue;
        }
        bool listed = false;
        for (jint i = 0; i < squad.count; ++i) {
            listed = listed || squad.entries[static_cast<std::size_t>(i)] == player;
        }
        if (!listed) {
            squad.entries[static_cast<std::size_t>(squad.count++)] = player;
        }
    }
    return squad;
}

void assignMatchEvents(const jint outcome, const jint goals, const jboolean recordStats,
                       const MatchSquad& squad, const jint kind, const jboolean mayNote, const jboolean statsOnly) {
    GameStatics* const s = statics();
    const auto entry = [&squad](const jint i) { return squad.entries[static_cast<std::size_t>(i)]; };
    std::array<bool, 3> leftOut{};
    const auto plays = [&](const jint i) {
        return entry(i) != kUnusedEntry &&
               (i < kFirstSubstitute || !leftOut[static_cast<std::size_t>(i - kFirstSubstitute)]);
    };
    std::array<jint, kMatchSquadEntries> scored{};
    std::array<jint, kMatchSquadEntries> assisted{};
    std::array<jint, kMatchSquadEntries> rating{};

    // Drawn even when the side scored nothing, so the count of draws per call does not depend on
    // the goals.
    const jint x = randomRange(0, 20);
    if (goals > 0) {
        for (bool& out : leftOut) {
            // Each of the three substitutes sits out when randomIndex(3) gives 2; a sitting
            // substitute neither scores, assists nor gets a rating.
            out = randomIndex(3) == 2;
        }
        if (x < 2 && mayNote) {
            const jint k = randomRange(0, kMatchSquadEntries - 1);
            runtime::ShortArray* const noted = s->pendingShorts5;
            if (plays(k) && holds(noted, 0, kNotedPlayers)) {
                // The write index is held to 0-4 and the count to at most 4, so once four players
                // are noted each new one goes to short 4.
                const jint at = s->pendingCount < 0 ? 0 : (s->pendingCount > 4 ? 4 : s->pendingCount);
                (*noted)[at] = static_cast<runtime::jshort>(entry(k));
                s->pendingCount = at + 1 > 4 ? 4 : at + 1;
            }
        }
        bool handedOut = true;
        for (jint g = 0; g < goals && handedOut; ++g) {
            handedOut = false;
            for (jint tries = 0; tries < kDrawLimit && !handedOut; ++tries) {
                const jint r = randomIndex(101);
                // r up to 30 picks entry 10, 31-50 entry 9, 51-85 entries 5-8 by r % 4, and the
                // rest r % 14, any entry including substitutes. A pick that does not play is drawn
                // again.
                const jint e = r <= 30 ? 10 : r <= 50 ? 9 : r <= 85 ? 5 + r % 4 : r % 14;
                if (plays(e)) {
                    scored[static_cast<std::size_t>(e)] += 1;
                    handedOut = true;
                }
            }
        }
        // Assists come only when every goal landed; 3 * goals / 4 gives e.g. 2 assists for 3 goals
        // and none for 1 goal.
        const jint assists = handedOut ? 3 * goals / 4 : 0;
        for (jint a = 0; a < assists && handedOut; ++a) {
            handedOut = false;
            for (jint tries = 0; tries < kDrawLimit && !handedOut; ++tries) {
                const jint r = randomIndex(101);
                const jint e = r <= 10   ? 10
                               : r <= 20 ? 9
                               : r <= 80 ? 5 + r % 4
                               : r <= 95 ? 1 + r % 4
                                         : kFirstSubstitute + r % 3;
                const std::size_t i = static_cast<std::size_t>(e);
                // A player's assists are kept below the goals scored by others: with 3 goals, of
                // which the player scored 1, he can assist at most 2.
                if (plays(e) && assisted[i] < goals - scored[i]) {
                    assisted[i] += 1;
                    handedOut = true;
                }
            }
        }
    }

    for (jint i = 0; i < kMatchSquadEntries; ++i) {
        if (!plays(i)) {
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(i);
        // The rating starts at 6: +1 for a win, +1 on half the draws, then the goal involvements,
        // then ±1. E.g. a win and one goal give 8, then 7 or 9; 10 or more becomes 9 except on one
        // draw in 75, and below 5 becomes 5 or sometimes 4.
        jint r = 6;
        if (outcome == kHomeWin) {
            r += 1;
        } else if (outcome == kDraw && randomIndex(2) == 0) {
            r += 1;
        }
        const jint t = assisted[at] + scored[at];
        if (t <= 1) {
            r += t;
        } else if (t == 2) {
            r += randomRange(1, 20) == 1 ? 2 : 1;
        } else if (t == 3) {
            r += randomRange(1, 30) == 1 ? 3 : 2;
        } else {
            r += 3;
        }
        r += randomIndex(2) == 0 ? 1 : -1;
        if (r >= 10) {
            r = randomIndex(75) == 0 ? 10 : 9;
        } else if (r < 5) {
            r = randomIndex(3) == 0 ? 4 : 5;
        }
        rating[at] = r;
    }

    // Squad slots 18-29 rest whenever statsOnly is clear; these are club slots, not squad entries.
    for (jint slot = kFirstRestingSlot; slot < kSquadSlots && !statsOnly; ++slot) {
        restPlayer(squadPlayer(squad.club, slot), kind);
    }
    for (jint i = 0; i < kFirstRestingSlot; ++i) {
        // For i below 18, slots 14-17 and the slot of each entry that did not play are rested
        // instead of booked.
        if (i >= kRestingSlotsFrom || !plays(i)) {
            if (!statsOnly) {
                restPlayer(squadPlayer(squad.club, i), kind);
            }
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(i);
        const jint player = entry(i);
        if (recordStats) {
            setPlayerRecordByte(player, scored[at], kind + kGoalsByte, 1);
            setPlayerRecordByte(player, assisted[at], kind + kAssistsByte, 1);
            // A count of -1 (255) starts again at 1.
            jint m = playerByte(player, kind + kMatchesByte) + 1;
            // A matches byte of 255 reads as -1, so m is 0 here and starts again at 1.
            m = m == 0 ? 1 : m;
            const jint average = playerByte(player, kind + kRatingByte);
            // The new average in tenths weighs the old one by the earlier matches; e.g. m = 3,
            // average 65, rating 8 give (2 * 65 + 80) / 3 = 70.
            setPlayerRecordByte(player, ((m - 1) * average + 10 * rating[at]) / m, kind + kRatingByte, 0);
            setPlayerRecordByte(player, m, kind + kMatchesByte, 0);
        }
        if (!statsOnly) {
            const Range range = afterMatchRange(i);
            // Byte 15 has no kind offset: it is the same after-match byte for every competition.
            setPlayerRecordByte(player, randomRange(range.low, range.high), kAfterMatchByte, 0);
        }
    }
}

jint simulateFixture(const jint home, const jint away, const jboolean played, const jboolean homeBonus,
                     const jboolean drawAllowed, const jboolean recordStats, const jint kind,
                     const jboolean mayNote) {
    GameStatics* const s = statics();
    s->resultSkipFlag = 0;
    const jint homeClub = clubAtPosition(home);
    const jint awayClub = clubAtPosition(away);
    // Either club being the user's sends the fixture to bookUserFixture; nothing below is drawn
    // for it.
    if (homeClub == s->userTeam || awayClub == s->userTeam) {
        return bookUserFixture(s, home, away, played, homeClub == s->userTeam, kind);
    }
    // While the user is in the competition, the index kept for the user's fixture is passed over
    // so that no other fixture is written there.
    if (s->userCompetitionSlot != -1 && s->resultCount == s->userFixture) {
        s->resultCount += 1;
    }
    runtime::ByteArray* const homeRow = standingsRow(home);
    runtime::ByteArray* const awayRow = standingsRow(away);
    if (homeRow == nullptr || awayRow == nullptr) {
        // Without both rows no score is drawn and nothing is written; the answer is a plain draw.
        return kDraw;
    }

    const jint homeStrength = (*homeRow)[standings::kRating] + (homeBonus ? kHomeBonus : 0);
    const jint awayStrength = (*awayRow)[standings::kRating];
    const bool strongerAway = homeStrength < awayStrength;
    const jint d = strongerAway ? awayStrength - homeStrength : homeStrength - awayStrength;
    // The gap is measured from the stronger side. In band 0 (gap up to 10) the stronger side wins
    // on (d + 10) * 3 of 80 values and draws on 20, so d = 4 gives 42 wins, 20 draws and 18
    // losses. In band 1 the wins and draws always add up to 80, so it never loses. In band 2 it
    // always wins.
    const jint band = d <= 10 ? 0 : d <= 16 ? 1 : 2;
    const jint w = band == 2 ? 80 : (d + 10) * 3;
    const jint r = band == 0 ? 20 : band == 1 ? 50 - 3 * d : 0;

    const jint x = randomRange(1, 80);
    const jint strongerOutcome = x <= w ? kHomeWin : x <= w + r ? kDraw : kAwayWin;
    // strongerOutcome is from the stronger side's view; 4 - v turns it round when the away club is
    // stronger.
    jint outcome = strongerAway ? 4 - strongerOutcome : strongerOutcome;
    const jint g = loserGoals(randomRange(1, 173));
    const jint m = margin(randomRange(1, band == 0 ? 197 : band == 1 ? 199 : 200));
    // The loser, or both sides on a draw, gets g; the winner gets g + m.
    jint homeGoals = outcome == kHomeWin ? g + m : g;
    jint awayGoals = outcome == kAwayWin ? g + m : g;

    const bool forceLevel = homeGoals == awayGoals && !drawAllowed;
    // A second leg whose score equals the first leg's, read from the rows' goal bytes, would leave
    // the tie level.
    const bool mirrorsFirstLeg = ((kind == kContinentalKind && s->competitionStep >= kContinentalTieRound &&
                                   s->competitionStep <= kContinentalLastTieRound) ||
                                  (kind == kNationalCupKind && s->competitionStep >= kNationalCupTieRound)) &&
                                 s->cupSecondLeg && homeGoals == goalsByte(awayRow) &&
                                 awayGoals == goalsByte(homeRow);
    if (forceLevel || mirrorsFirstLeg) {
        if (outcome == kDraw) {
            // A forbidden draw goes to the stronger side, and the winner gets one more goal. On a
            // mirrored score that was already a win, the winner's extra goal breaks the mirror.
            outcome = strongerAway ? kAwayWin : kHomeWin;
        }
        (outcome == kHomeWin ? homeGoals : awayGoals) += 1;
    }

    if (kind != kNoEventsKind && kind != kSingleMatchKind) {
        const jint column =
            s->scheduleType == kLeagueEvent ? 1 - (isOddLeagueTeam(homeClub) ? 1 : 0) : s->scheduleType;
        const MatchSquad homeSquad = listSquadForMatch(homeClub);
        assignMatchEvents(outcome, homeGoals, recordStats, homeSquad, kind, mayNote);
        recordSquadPlayed(homeSquad, column);
        const MatchSquad awaySquad = listSquadForMatch(awayClub);
        assignMatchEvents(4 - outcome, awayGoals, recordStats, awaySquad, kind, mayNote);
        recordSquadPlayed(awaySquad, column);
    }

    // Taken before the row's goals are booked, as decideTie needs the home club's goals before
    // this leg.
    const jint f = goalsByte(homeRow);
    bookGoals(homeRow, homeGoals, awayGoals);
    bookGoals(awayRow, awayGoals, homeGoals);
    writeFixture(s->resultCount, home, away, homeGoals, awayGoals);
    // The check compares positions with featuredHome, which is then set to a club; featuredScore
    // packs the score as 16 * home + away, so 2-1 gives 33.
    if (s->featuredFixtureOn && (home == s->featuredHome || away == s->featuredHome)) {
        s->featuredHome = homeClub;
        s->featuredAway = awayClub;
        s->featuredScore = 16 * homeGoals + awayGoals;
    }
    s->resultCount += 1;

    jint code = 0;
    if (s->cupSecondLeg && decidesTie(s, kind)) {
        code = decideTie(homeRow, f, awayGoals);
        // After the decision the tie's goals are reset, and the cup ratings of the club that went
        // out are lowered.
        resetTieGoals(home, away);
        lowerLosersRatings(s, code == kHomeThrough ? awayClub : homeClub, kind);
    }
    // The outcome takes the low four bits and the tie code the next four; a code of 0 means no tie
    // was decided.
    return outcome | (code << 4);
}

jint matchSideGoals(const jint side) {
    const runtime::ObjectArray* const teams = statics()->matchTeams;
    if (teams == nullptr || !teams->inBounds(side) || (*teams)[side] == nullptr) {
        runtime::log("matchSideGoals: match side %d is missing", side);
        return 0;
    }
    // The match side's object is read as a match::CTeam; no other type is checked.
    return static_cast<match::CTeam*>((*teams)[side])->goals;
}

} // namespace game::season
