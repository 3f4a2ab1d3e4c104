// Three seasons of careers at clubs of three leagues (a first division's continental entrant, a
// second division's club and a single division's), the user's matches played through by the engine
// from the pre-match menu as a player plays them (in the first season one watched through the match
// view and one jumped to its result from the pause menu), and a fourth club whose board dismisses
// its manager, headless on the sample data. One run of each career feeds every check, season by
// season (the played seasons are the slow part of the suite: no other case plays them again):
//   - every day of the user's league matches closes with the whole round played, whichever way his
//     match was played: every club of his league has then played as many matches as he has;
//   - the career saved sixty days into its first season and continued by a fresh driver holds the
//     same: every club of his league within one match of him, every league's table adding up; and
//     no day of the careers looked for a fixture or a tie that its round had not made;
//   - at the season's end every club of every league has played all its matches and every table
//     adds up (points 3W + D, goal differences summing to zero), read as the career saved them; the
//     continental cup played its 125 matches and every national cup its 30 knock-out matches;
//   - the user plays the continental cup exactly when his club is one of its 32 entrants (all six
//     group matchdays), and the country pair's match only when his club is one of the pair;
//   - every two-legged tie of every cup goes to the club that won it on aggregate (a level
//     aggregate may go either way: its tie-break is not replayed here);
//   - the continental groups are ranked on all six matchdays: after the sixth, each club's goal
//     difference is the sum of its six matches';
//   - the promotion and relegation news comes at most three messages of each kind a season, at
//     the season's end; no season news message has an empty text;
//   - the verdict's titles are the competitions the club won;
//   - the user's money pays his wages every month, and no transfer loses a fee;
//   - a dismissal ends the career at the game-over screen.
// And over the three seasons of each career, where the clubs promoted and relegated finish their
// first season in their new division (the figures printed): the divisions overlap as real leagues
// do, so that fewer than half of the clubs promoted finish in the bottom three and the clubs
// relegated seldom take the top three.
// Each career is a case of its own, run as a process of its own (tests/CMakeLists.txt): together
// they were the longest process of the suite. Three seasons of three clubs are too slow under the
// sanitizers: there the first club plays its first season only, every check of that season held
// (with the stress mode paused in the stressed run: the season tests cover their days there).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/screens/info/SeasonLogicServices.h"
#include "game/screens/info/career/ClubStars.h"
#include "game/screens/info/inbox/InboxScreen.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "headless/SeasonDriver.h"
#include "runtime/Service.h"
#include "tests/runtime/LogCapture.h"
#include "tests/season/SavedRounds.h"
#include "tests/season/SavedTables.h"
#include "tests/support/CaseSize.h"
#include "tests/support/StressMode.h"

namespace game::headless::three_seasons {
namespace {

// The runs: their seed and the seasons each career plays.
struct Runs {
    std::uint32_t seed;
    jint seasons;
};
constexpr Runs kRuns{2010, 3};
// Club 1 holds the continental cup; club 34 plays in the second division of country 1; club 210 in
// the single division of country 5.
constexpr jint kClubs[] = {1, 34, 210};
// A club whose board dismisses its manager at the end of the first season (the strongest of its
// second division, not promoted: his matches are settled by the dice), with no job offered.
constexpr jint kDismissedClub = 82;
// The first club's matches of its first season watched (the fourth) and jumped to the result
// (the sixth), and the frames a season may take with them.
constexpr jint kWatchedMatch = 3;
constexpr jint kJumpedMatch = 5;
constexpr std::uint64_t kPlayedFrames = 40000;

constexpr jint kContinentalFirst = 128;
constexpr jint kCountries = 8;
constexpr jint kLeagueType = 1;
// A season's matches of each knock-out cup: the national cup's 16 clubs in four two-legged rounds
// (its pairing rounds before them are single matches of the lower divisions), the continental cup's
// 32 in six group matchdays of 16 matches, then three two-legged rounds and the final.
constexpr jint kNationalCupMatches = 2 * (8 + 4 + 2 + 1);
constexpr jint kContinentalMatches = 6 * 16 + 2 * (8 + 4 + 2) + 1;
constexpr jint kContinentalEntrants = 32;
constexpr jint kContinentalType = 3;
constexpr jint kPairType = 4;
constexpr jint kGroupMatchdays = 6;
constexpr jint kNationalCupKind = 1;
constexpr jint kContinentalKind = 2;
constexpr jint kNationalTieStep = 3;
constexpr jint kContinentalTieStep = 6;
constexpr jint kLastGroupStep = 5;
constexpr jint kPromotionNews = 18;
constexpr jint kRelegationNews = 19;
constexpr jint kMovingClubs = 3;
constexpr jint kLastMonths = 10;
constexpr jint kFirstNews = 108;
constexpr jint kLastNews = 119;
constexpr jint kMonths = 12;
constexpr jint kMonthPositions = 8;
constexpr jint kFixtures = 16;
constexpr jint kFixtureBytes = 4;
constexpr jint kHomeThrough = 3;
// A final won, in the final histories.
constexpr jint kFinalWonHistory = 0;

constexpr jint kLeagues = 13;
constexpr jint kTwoDivisionCountries = 5;
constexpr jint kTurnover = 66;
// At most this share of the clubs promoted may finish their first season up in the bottom three:
// with divisions that overlap most promoted clubs stay up, as in real leagues, where about a third
// of them go straight back down.
constexpr double kMostPromotedDown = 0.5;
// At most this share of the clubs relegated may take a top-three place of their first season
// down. A relegated club is a strong side of its new division and often goes straight back up (a
// fan expects about one in three to), but not as a rule: a second division whose relegated clubs
// came back most of the time would hardly be a division below the first.
constexpr double kMostRelegatedUp = 0.4;

// A league's final table: its clubs from first to last, their points and their ratings (the
// standings' strength of the first eleven).
struct FinalTable {
    std::vector<jint> clubs;
    std::vector<jint> points;
    std::vector<jint> ratings;
};

// Every league's final table, taken as the turnover begins (the user's league from its record,
// the others from their saved states).
std::vector<FinalTable> finalTables() {
    GameStatics* const s = statics();
    std::vector<FinalTable> tables;
    jint start = 0;
    for (jint l = 0; l < kLeagues; ++l) {
        const jint n = (*s->leagueSizes)[l];
        std::vector<jint> clubs;
        for (jint p = 0; p < n; ++p) {
            clubs.push_back((*s->leagueTeamOrder)[start + p]);
        }
        start += n;
        if (l == s->userLeague) {
            season::loadCompetitionRecord(1);
        } else {
            season::selectLeagueState(0, l, 0);
        }
        struct Row {
            jint club, points, difference, goals, rating;
        };
        std::vector<Row> rows;
        for (jint p = 0; p < n; ++p) {
            const runtime::ByteArray* const row = season::standingsRow(p);
            const jint club =
                l == s->userLeague ? (*s->competitionTeams)[p] : clubs[static_cast<std::size_t>(p)];
            rows.push_back({club, (*row)[season::standings::kPoints] & 0xFF,
                            core::readShortBE(row, season::standings::kGoalDifference),
                            (*row)[season::standings::kGoals] & 0xFF, (*row)[season::standings::kRating]});
        }
        // The table's order: points, then goal difference, then goals; level clubs keep theirs.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return std::tie(a.points, a.difference, a.goals) > std::tie(b.points, b.difference, b.goals);
        });
        FinalTable table;
        for (const Row& row : rows) {
            table.clubs.push_back(row.club);
            table.points.push_back(row.points);
            table.ratings.push_back(row.rating);
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

// One match of a cup as the season logic simulated or booked it, by club.
struct CupMatch {
    jint kind; // the statistics kind: 1 a national cup, 2 the continental cup
    jint step;
    bool secondLeg;
    jint home, away;
    jint homeGoals, awayGoals;
    jint through; // the tie's code: 3 the home club goes through (second legs only)
    jint homeRowDifference, awayRowDifference; // the rows' goal difference after the match
};

// Every cup match the season logic plays while installed.
class CupLog final : public info::SeasonLogicServices {
public:
    jint simulateFixture(const jint home, const jint away, const runtime::jboolean played,
                         const runtime::jboolean homeBonus, const runtime::jboolean drawAllowed,
                         const runtime::jboolean recordStats, const jint kind,
                         const runtime::jboolean mayNote) override {
        const jint code = SeasonLogicServices::simulateFixture(home, away, played, homeBonus, drawAllowed,
                                                               recordStats, kind, mayNote);
        const GameStatics* const s = statics();
        if ((kind != kNationalCupKind && kind != kContinentalKind) || s->resultSkipFlag) {
            return code;
        }
        // The match's entry of the round's results: the one of its two slots.
        const runtime::ByteArray* const round = s->roundFixtures;
        for (jint i = 0; round != nullptr && i < kFixtures; ++i) {
            const jint at = i * kFixtureBytes;
            if ((*round)[at] == home && (*round)[at + 1] == away) {
                const runtime::ByteArray* const homeRow = season::standingsRow(home);
                const runtime::ByteArray* const awayRow = season::standingsRow(away);
                matches.push_back({kind, s->competitionStep, s->cupSecondLeg != 0, (*s->competitionTeams)[home],
                                   (*s->competitionTeams)[away], (*round)[at + 2], (*round)[at + 3],
                                   (code >> 4) & 15,
                                   core::readShortBE(homeRow, season::standings::kGoalDifference),
                                   core::readShortBE(awayRow, season::standings::kGoalDifference)});
                break;
            }
        }
        return code;
    }
    std::vector<CupMatch> matches;

private:
    runtime::ScopedService<core::SeasonScreenServices> scope{&core::installSeasonScreenServices, *this};
};

bool knockout(const CupMatch& m) {
    return (m.kind == kNationalCupKind && m.step >= kNationalTieStep) ||
           (m.kind == kContinentalKind && m.step >= kContinentalTieStep);
}

// The two-legged ties of a season's cups whose winner did not win on aggregate, one line each.
// The club that went through is the one of the two that plays a later knock-out match of its cup;
// in a final, the one its second leg sent through.
std::vector<std::string> tiesLostOnAggregate(const std::vector<CupMatch>& matches, jint& ties) {
    std::vector<std::string> wrong;
    for (std::size_t second = 1; second < matches.size(); ++second) {
        const CupMatch& b = matches[second];
        if (!knockout(b)) {
            continue;
        }
        // The first leg: the last earlier knock-out match of the two clubs, venues swapped.
        std::size_t first = second;
        for (std::size_t k = second; k-- > 0;) {
            const CupMatch& a = matches[k];
            if (knockout(a) && a.kind == b.kind && a.home == b.away && a.away == b.home) {
                first = k;
                break;
            }
        }
        if (first == second) {
            continue;
        }
        const CupMatch& a = matches[first];
        // Counted once: from the second meeting, and only when no third one follows.
        const bool laterMeeting = std::any_of(matches.begin() + static_cast<std::ptrdiff_t>(second) + 1, matches.end(),
                                              [&](const CupMatch& m) {
                                                  return knockout(m) && m.kind == b.kind &&
                                                         ((m.home == b.home && m.away == b.away) ||
                                                          (m.home == b.away && m.away == b.home));
                                              });
        if (laterMeeting) {
            continue;
        }
        const jint homeTotal = b.homeGoals + a.awayGoals; // b's home club
        const jint awayTotal = b.awayGoals + a.homeGoals;
        const auto playsOn = [&](const jint club) {
            return std::any_of(matches.begin() + static_cast<std::ptrdiff_t>(second) + 1, matches.end(),
                               [&](const CupMatch& m) {
                                   return knockout(m) && m.kind == b.kind && (m.home == club || m.away == club);
                               });
        };
        jint winner = playsOn(b.home) ? b.home : playsOn(b.away) ? b.away : -1;
        if (winner == -1) {
            winner = b.through == kHomeThrough ? b.home : b.away;
        }
        ++ties;
        const jint winnerTotal = winner == b.home ? homeTotal : awayTotal;
        const jint loserTotal = winner == b.home ? awayTotal : homeTotal;
        if (winnerTotal < loserTotal) {
            wrong.push_back("kind " + std::to_string(b.kind) + " step " + std::to_string(b.step) + ": club " +
                            std::to_string(winner) + " went through " + std::to_string(winnerTotal) + "-" +
                            std::to_string(loserTotal));
        }
    }
    return wrong;
}

// The continental clubs whose goal difference after the sixth group matchday is not the sum of
// their six group matches'.
std::vector<std::string> groupsNotOnSixMatchdays(const std::vector<CupMatch>& matches) {
    std::map<jint, jint> difference;
    std::map<jint, jint> played;
    std::vector<std::string> wrong;
    for (const CupMatch& m : matches) {
        if (m.kind != kContinentalKind || m.step > kLastGroupStep) {
            continue;
        }
        difference[m.home] += m.homeGoals - m.awayGoals;
        difference[m.away] += m.awayGoals - m.homeGoals;
        ++played[m.home];
        ++played[m.away];
        if (m.step != kLastGroupStep) {
            continue;
        }
        for (const auto& [club, row] : {std::pair{m.home, m.homeRowDifference}, std::pair{m.away, m.awayRowDifference}}) {
            if (played[club] == kGroupMatchdays && row != difference[club]) {
                wrong.push_back("club " + std::to_string(club) + ": " + std::to_string(row) + " after six matchdays of " +
                                std::to_string(difference[club]));
            }
        }
    }
    return wrong;
}

// What a season left to check, taken as it was played.
struct SeasonLog {
    jint team = 0;
    bool entrant = false;    // the club is among the continental cup's 32 entrants
    bool inCup = false;      // userInCup at the season's start
    bool inPair = false;     // inCountryPair at the season's start
    jint groupBookings = 0;  // the user's continental group matches
    jint continentalBookings = 0;
    jint pairBookings = 0;
    std::map<jint, std::set<std::tuple<jint, jint, jint>>> news; // type -> (team, month, day) posted
    std::vector<std::string> lateNews;                            // news of 18/19 before the season's end
    std::vector<std::string> emptyNews;
    jint wagePayments = 0;  // months whose first day took the user's wages from his money
    jint titles = -1;       // the verdict's titles (cupStatus at the season's statistics)
    jint won = 0;           // the competitions the club won, from its bookings and its league place
    std::string results;    // the season's results (cupStatus) and final histories, as read
    SeasonResult result;
    std::vector<CupMatch> cupMatches;
    std::vector<FinalTable> tables; // every league's final table
    std::vector<LeagueTable> savedTables; // every league's table as the turnover found it saved
    std::vector<jint> entrants;           // the continental cup's 32 clubs
    jint leagueDays = 0;                  // the user's league days closed
    std::vector<std::string> dayFaults;   // the user's match days whose round was not all played
};

// After the close of a day of the user's league match, every club of his league has played as many
// league matches as he has: the day's other fixtures were each played and booked once.
void checkLeagueDay(SeasonLog& log) {
    const GameStatics* const s = statics();
    const jint n = (*s->leagueSizes)[s->userLeague];
    std::vector<jint> played;
    for (jint p = 0; p < n; ++p) {
        const runtime::ByteArray* const row = season::standingsRow(p);
        played.push_back(row == nullptr ? -1
                                        : (*row)[season::standings::kWins] + (*row)[season::standings::kDraws] +
                                              (*row)[season::standings::kLosses]);
    }
    ++log.leagueDays;
    if (std::adjacent_find(played.begin(), played.end(), std::not_equal_to<>()) != played.end()) {
        std::string line = "day " + std::to_string(s->monthIndex) + "-" + std::to_string(s->matchDayIndex) + ":";
        for (const jint p : played) {
            line += " " + std::to_string(p);
        }
        log.dayFaults.push_back(line);
    }
}

// The national cup's, the continental cup's and the other finals' histories, as they stand.
std::vector<std::vector<jint>> finalHistories() {
    const GameStatics* const s = statics();
    std::vector<std::vector<jint>> histories;
    for (const runtime::ByteArray* history :
         {s->nationalCupHistory.get(), s->continentalCupHistory.get(), s->otherFinalHistory.get()}) {
        std::vector<jint> entries;
        for (jint i = 0; history != nullptr && i < history->length; ++i) {
            entries.push_back((*history)[i]);
        }
        histories.push_back(std::move(entries));
    }
    return histories;
}

// Plays the driver's next season, logging it; with a pause day, the run stops after that day for
// atPause (which may copy the saved career) and plays on.
SeasonLog playSeason(SeasonDriver& driver, const std::uint64_t pauseDay = 0,
                     const std::function<void()>& atPause = {}) {
    SeasonLog log;
    CupLog cups;
    GameStatics* const s = statics();
    log.team = s->userTeam;
    for (jint i = kContinentalFirst; i < kContinentalFirst + kContinentalEntrants; ++i) {
        log.entrant = log.entrant || (*s->layoutRows)[i] == s->userTeam;
    }
    log.inCup = s->userInCup != 0;
    for (jint i = kContinentalFirst; i < kContinentalFirst + kContinentalEntrants; ++i) {
        log.entrants.push_back((*s->layoutRows)[i]);
    }
    log.inPair = s->inCountryPair != 0;
    // The news of the season before, still in the inbox, is not this season's.
    std::set<std::tuple<jint, jint, jint, jint>> before;
    const std::vector<std::vector<jint>> historiesBefore = finalHistories();
    for (jint i = 0; i < season::ringMessageCount(); ++i) {
        runtime::ByteArray* const m = season::messageAt(i);
        before.insert({(*m)[0] & 0xFF, core::readShortBE(m, 1), (*m)[18], (*m)[19] & 15});
    }
    jint fundsOut = s->userFundsOut;
    jint lastMonth = s->monthIndex;
    bool dayClosed = s->dayClosed != 0;
    driver.afterFrame = [&](const jint stateBefore) {
        if (stateBefore != kTurnover && s->menuState == kTurnover && log.tables.empty()) {
            log.tables = finalTables();
            log.savedTables = savedLeagueTables();
        }
        // The day of a league match of the user's closes in one frame, whichever way it was played.
        if (s->dayClosed != 0 && !dayClosed && s->userEventNow != 0 && s->competitionType == kLeagueType) {
            checkLeagueDay(log);
        }
        dayClosed = s->dayClosed != 0;
        // The user's wages leave his money once at each month's start.
        if (s->monthIndex != lastMonth) {
            if (s->matchDayIndex == 0 && s->userFundsOut - fundsOut >= s->userWageTotal && s->userWageTotal > 0) {
                ++log.wagePayments;
            }
            lastMonth = s->monthIndex;
            fundsOut = s->userFundsOut;
        }
        for (jint i = 0; i < season::ringMessageCount(); ++i) {
            runtime::ByteArray* const m = season::messageAt(i);
            const jint type = (*m)[0] & 0xFF;
            if (type == kPromotionNews || type == kRelegationNews) {
                const jint month = (*m)[18];
                const jint day = (*m)[19] & 15;
                if (before.count({type, core::readShortBE(m, 1), month, day}) == 0 &&
                    log.news[type].insert({core::readShortBE(m, 1), month, day}).second && month < kLastMonths) {
                    log.lateNews.push_back("type " + std::to_string(type) + " in month " + std::to_string(month));
                }
            }
        }
        if (s->menuState == 69 && log.titles < 0) {
            log.titles = info::seasonTitles((*s->cupStatus)[0], (*s->cupStatus)[1], (*s->cupStatus)[2],
                                            (*s->cupStatus)[3]);
            for (jint i = 0; i < season::ringMessageCount(); ++i) {
                runtime::ByteArray* const m = season::messageAt(i);
                const jint type = (*m)[0] & 0xFF;
                if (type < kFirstNews || type > kLastNews) {
                    continue;
                }
                runtime::String* const text = info::inboxMessageText(m);
                if (text == nullptr || text->length() == 0) {
                    log.emptyNews.push_back("type " + std::to_string(type));
                }
            }
            // The league won, and each final won as the season's final histories record it: the
            // entry the season wrote, at the index of the year it was played in (the country
            // pair's, played before January, under the season's first year; the cups' finals, in
            // May, under its second).
            log.won = (*s->cupStatus)[0] == 0 ? 1 : 0;
            log.results = "results";
            for (jint k = 0; k < 4; ++k) {
                log.results += " " + std::to_string((*s->cupStatus)[k]);
            }
            log.results += ", finals";
            const std::vector<std::vector<jint>> histories = finalHistories();
            for (std::size_t k = 0; k < histories.size(); ++k) {
                jint outcome = -9;
                for (std::size_t i = 0; i < histories[k].size() && i < historiesBefore[k].size(); ++i) {
                    outcome = histories[k][i] != historiesBefore[k][i] ? histories[k][i] : outcome;
                }
                log.won += outcome == kFinalWonHistory ? 1 : 0;
                log.results += " " + std::to_string(outcome);
            }
        }
    };
    driver.limitDays(pauseDay);
    log.result = driver.play();
    if (pauseDay != 0 && log.result.stop == SeasonStop::DayLimit) {
        atPause();
        driver.limitDays(0);
        SeasonResult rest = driver.play();
        rest.bookings.insert(rest.bookings.begin(), log.result.bookings.begin(), log.result.bookings.end());
        rest.transferFaults.insert(rest.transferFaults.begin(), log.result.transferFaults.begin(),
                                   log.result.transferFaults.end());
        log.result = std::move(rest);
    }
    driver.afterFrame = {};
    for (const Booking& b : log.result.bookings) {
        log.continentalBookings += b.competition == kContinentalType ? 1 : 0;
        log.groupBookings += b.competition == kContinentalType && b.step <= kLastGroupStep ? 1 : 0;
        log.pairBookings += b.competition == kPairType ? 1 : 0;
    }
    log.cupMatches = std::move(cups.matches);
    return log;
}

// Where the clubs that changed division finished their first season in the new one, over the
// careers' seasons; and what the places at the ends of the tables were worth.
struct Movers {
    jint promoted = 0;
    jint promotedDown = 0; // of them, in the bottom three of the first division
    jint promotedPlaces = 0;
    jint relegated = 0;
    jint relegatedUp = 0; // of them, in the top three of the second division
    jint relegatedPlaces = 0;
    jint topPoints[2] = {}; // the first three's and the last three's points, by division
    jint bottomPoints[2] = {};
    jint tables[2] = {};
    jint ratings[2] = {}; // the clubs' ratings and how many, by division
    jint rated[2] = {};

    // Season `next` after `last` of one career: the clubs of a country's division in `next` that
    // played its other division in `last`. The user's club is left out: his dice settle its matches.
    void add(const std::vector<FinalTable>& last, const std::vector<FinalTable>& next, const jint user) {
        for (jint c = 0; c < kTwoDivisionCountries; ++c) {
            for (jint d = 0; d < 2; ++d) {
                const FinalTable& table = next[static_cast<std::size_t>(2 * c + d)];
                const FinalTable& before = last[static_cast<std::size_t>(2 * c + 1 - d)];
                const jint n = static_cast<jint>(table.clubs.size());
                for (jint p = 0; p < n; ++p) {
                    const jint club = table.clubs[static_cast<std::size_t>(p)];
                    ratings[d] += table.ratings[static_cast<std::size_t>(p)];
                    ++rated[d];
                    if (club == user ||
                        std::find(before.clubs.begin(), before.clubs.end(), club) == before.clubs.end()) {
                        continue;
                    }
                    if (d == 0) {
                        ++promoted;
                        promotedDown += p >= n - kMovingClubs ? 1 : 0;
                        promotedPlaces += p + 1;
                    } else {
                        ++relegated;
                        relegatedUp += p < kMovingClubs ? 1 : 0;
                        relegatedPlaces += p + 1;
                    }
                }
                for (jint k = 0; k < kMovingClubs; ++k) {
                    topPoints[d] += table.points[static_cast<std::size_t>(k)];
                    bottomPoints[d] += table.points[static_cast<std::size_t>(n - 1 - k)];
                }
                ++tables[d];
            }
        }
    }
    void print() const {
        const auto mean = [](const jint sum, const jint count) {
            return count > 0 ? 1.0 * sum / count : 0.0;
        };
        std::printf("promoted clubs' first season up: %d of %d in the bottom three, mean place %.1f\n",
                    promotedDown, promoted, mean(promotedPlaces, promoted));
        std::printf("relegated clubs' first season down: %d of %d in the top three, mean place %.1f\n",
                    relegatedUp, relegated, mean(relegatedPlaces, relegated));
        for (jint d = 0; d < 2; ++d) {
            std::printf("%s divisions: rating %.1f, points of the first three %.1f, of the last three %.1f\n",
                        d == 0 ? "first" : "second", mean(ratings[d], rated[d]),
                        mean(topPoints[d], kMovingClubs * tables[d]),
                        mean(bottomPoints[d], kMovingClubs * tables[d]));
        }
    }
};

// The country of a club's league: the two-division countries hold leagues 2c and 2c + 1, the
// others one league each.
jint countryOfClub(const jint club) {
    const jint league = season::leagueOfTeam(club);
    return league < 2 * kTwoDivisionCountries ? league / 2 : league - kTwoDivisionCountries;
}

// The matches each cup played: the continental cup's (its entrants' matches: the national cups'
// pairing rounds share its statistics kind), then each country's national cup's knock-out matches.
std::vector<jint> cupMatchCounts(const SeasonLog& log) {
    std::vector<jint> counts(1 + kCountries, 0);
    const auto entrant = [&log](const jint club) {
        return std::find(log.entrants.begin(), log.entrants.end(), club) != log.entrants.end();
    };
    for (const CupMatch& m : log.cupMatches) {
        if (m.kind == kContinentalKind && entrant(m.home) && entrant(m.away)) {
            ++counts[0];
        } else if (m.kind == kNationalCupKind && m.step >= kNationalTieStep) {
            const jint country = countryOfClub(m.home);
            if (country >= 0 && country < kCountries) {
                ++counts[1 + static_cast<std::size_t>(country)];
            }
        }
    }
    return counts;
}

std::vector<jint> expectedCupMatchCounts() {
    std::vector<jint> counts(1 + kCountries, kNationalCupMatches);
    counts[0] = kContinentalMatches;
    return counts;
}

void checkSeason(const SeasonLog& log, const jint season) {
    SCOPED_TRACE("club " + std::to_string(log.team) + ", season " + std::to_string(season));
    ASSERT_EQ(log.result.stop, SeasonStop::NextSeason) << describeStop(log.result);
    // Qualification.
    EXPECT_EQ(log.inCup, log.entrant);
    if (log.entrant) {
        EXPECT_EQ(log.groupBookings, kGroupMatchdays);
    } else {
        EXPECT_EQ(log.continentalBookings, 0);
    }
    if (!log.inPair) {
        EXPECT_EQ(log.pairBookings, 0);
    }
    // Ties and groups.
    jint ties = 0;
    EXPECT_EQ(tiesLostOnAggregate(log.cupMatches, ties), std::vector<std::string>{});
    EXPECT_GT(ties, 0) << "the cups played their ties";
    EXPECT_EQ(groupsNotOnSixMatchdays(log.cupMatches), std::vector<std::string>{});
    // Every round of every competition played: the user's league days each closed with the whole
    // round, every club of every league through all its matches, the tables adding up, and each
    // cup's every match played.
    EXPECT_GT(log.leagueDays, 0);
    EXPECT_EQ(log.dayFaults, std::vector<std::string>{});
    ASSERT_EQ(log.savedTables.size(), static_cast<std::size_t>(kLeagues));
    for (const LeagueTable& table : log.savedTables) {
        const jint matches = 2 * (static_cast<jint>(table.rows.size()) - 1);
        EXPECT_EQ(clubsOffTheirMatches(table, matches, 0), std::vector<std::string>{});
        EXPECT_EQ(tableFaults(table), std::vector<std::string>{});
    }
    EXPECT_EQ(cupMatchCounts(log), expectedCupMatchCounts());
    // News.
    for (const jint type : {kPromotionNews, kRelegationNews}) {
        const auto found = log.news.find(type);
        EXPECT_LE(found == log.news.end() ? 0 : static_cast<jint>(found->second.size()), kMovingClubs)
            << "news of type " << type;
    }
    EXPECT_EQ(log.lateNews, std::vector<std::string>{});
    EXPECT_EQ(log.emptyNews, std::vector<std::string>{});
    // The verdict and the money.
    EXPECT_EQ(log.titles, log.won) << log.results;
    EXPECT_GE(log.wagePayments, kMonths - 2) << "a month's wages every month";
    EXPECT_EQ(log.result.transferFaults, std::vector<std::string>{});
}

// The dismissed manager turns down nothing: the board offered no job, and his career ends. His
// matches are settled by the dice (the dismissal is theirs), in a career of its own played first:
// after the played careers of the case below the same club's season draws otherwise.
TEST(ThreeSeasonsTest, ADismissalWithoutAnOfferEndsTheCareer) {
    // Seasons are thousands of frames: collecting at every allocation they would take hours.
    TARNWICK_UNSTRESSED_CASE();
    SeasonDriver driver(
        {.seed = kRuns.seed, .team = kDismissedClub, .settleByDice = true, .framesUnread = true});
    const SeasonResult dismissed = driver.play();
    EXPECT_EQ(dismissed.stop, SeasonStop::CareerOver) << describeStop(dismissed);
    EXPECT_EQ(statics()->boardDecision, 1);
}

// One career of kClubs, its seasons played and checked one by one.
class ThreeSeasonsCareerTest : public ::testing::TestWithParam<jint> {};

TEST_P(ThreeSeasonsCareerTest, CompetitionsMoneyNewsAndTheBoardFollowTheSeason) {
    const jint club = GetParam();
    const bool whole = testing_support::optimisedBuild();
    if (!whole && club != kClubs[0]) {
        GTEST_SKIP() << "the sanitizers' run plays the first club's first season only";
    }
    // Seasons are thousands of frames: collecting at every allocation they would take hours.
    TARNWICK_UNSTRESSED_CASE();
    bool entrantSeen = false;
    bool otherSeen = false;
    jint league = -1;
    Movers movers;
    const runtime::LogCapture lines;
    // The career as saved some weeks into its first season, read back once it is over.
    std::unique_ptr<FolderCopy> saved;
    {
        // The user's matches played through by the engine from the pre-match menu; in the first
        // club's first season one match watched through the match view and one jumped to its
        // result from the pause menu in its second half.
        SeasonDriver driver({.seed = kRuns.seed,
                             .team = club,
                             .frameLimit = kPlayedFrames,
                             .watchedMatch = club == kClubs[0] ? kWatchedMatch : -1,
                             .jumpedMatch = club == kClubs[0] ? kJumpedMatch : -1,
                             // Nothing here reads a pixel: the frames go unpainted, their
                             // drawing checked and logged as ever.
                             .framesUnread = true});
        ASSERT_TRUE(driver.startCareer()) << driver.failure();
        league = statics()->userLeague;
        std::vector<FinalTable> last;
        for (jint season = 1; season <= (whole ? kRuns.seasons : 1); ++season) {
            if (season > 1) {
                driver.watchMatches(-1, -1);
            }
            const SeasonLog log = playSeason(driver, season == 1 ? kSavedRoundsDays : 0, [&] {
                saved = std::make_unique<FolderCopy>(driver.programsFolder());
            });
            entrantSeen = entrantSeen || log.entrant;
            otherSeen = otherSeen || !log.entrant;
            checkSeason(log, season);
            if (HasFatalFailure()) {
                return;
            }
            ASSERT_EQ(log.tables.size(), static_cast<std::size_t>(kLeagues));
            if (!last.empty()) {
                movers.add(last, log.tables, log.team);
            }
            last = log.tables;
        }
    }
    ASSERT_TRUE(saved != nullptr && saved->copied()) << "the career saved after " << kSavedRoundsDays << " days";
    expectSavedRoundsPlayedWithTheUser(saved->path(), kRuns.seed, club);
    if (HasFatalFailure()) {
        return;
    }
    // No day looked for a fixture or a tie that its round had not made.
    for (const std::string& line : lines.lines) {
        EXPECT_EQ(line.find("no fixture -1 in the round"), std::string::npos) << line;
        EXPECT_EQ(line.find("is not drawn"), std::string::npos) << line;
    }
    // The three careers' leagues: a first division's (its club in the continental cup), a second
    // division's and a single division's; the last two play seasons outside the cup.
    if (club == kClubs[0]) {
        EXPECT_TRUE(entrantSeen) << "the first club in the continental cup";
        EXPECT_EQ(league % 2, 0) << "a first division";
    } else {
        EXPECT_TRUE(otherSeen) << "a season outside the continental cup";
    }
    if (club == kClubs[1]) {
        EXPECT_TRUE(league < 2 * kTwoDivisionCountries && league % 2 == 1) << "league " << league;
    } else if (club == kClubs[2]) {
        EXPECT_GE(league, 2 * kTwoDivisionCountries) << "a single division";
    }
    if (!whole) {
        return;
    }

    // The clubs that changed division.
    movers.print();
    ASSERT_GT(movers.promoted, 0);
    ASSERT_GT(movers.relegated, 0);
    EXPECT_LT(movers.promotedDown, kMostPromotedDown * movers.promoted) << "promoted clubs in the bottom three";
    EXPECT_LE(movers.relegatedUp, kMostRelegatedUp * movers.relegated) << "relegated clubs in the top three";
}

INSTANTIATE_TEST_SUITE_P(Careers, ThreeSeasonsCareerTest, ::testing::ValuesIn(kClubs),
                         [](const ::testing::TestParamInfo<jint>& info) { return "Club" + std::to_string(info.param); });

} // namespace
} // namespace game::headless::three_seasons
