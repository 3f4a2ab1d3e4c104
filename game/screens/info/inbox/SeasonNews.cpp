// The season news generator (see SeasonNews.h).
#include "game/screens/info/inbox/SeasonNews.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/services/ClubServices.h"
#include "game/match/CPlayer.h"
#include "game/screens/info/career/StagedStart.h"
#include "game/season/LeagueTables.h"
#include "game/season/ScreenDataRoutines.h"
#include "runtime/Random.h"

namespace game::info {

using runtime::ByteArray;

namespace {

constexpr jint kNone = -1;
// A place byte of 255 in seasonPositionSeries means the user had no place after that round.
constexpr jint kNoPlace = 255;
constexpr jint kByteMask = 0xFF;
constexpr jint kShortMask = 0xFFFF;

// News types.
constexpr jint kNewsFirst = 108;
constexpr jint kNewsLeagueTable = 109;
constexpr jint kNewsMatchReport = 110;
constexpr jint kNewsCompetition = 113;
constexpr jint kNewsMoneyTrouble = 119;

// The league is the schedule kind 1; the chooser's menu state reads the stored funds.
constexpr jint kLeagueKind = 1;
constexpr jint kChooserState = 36;
// The streak tests fire only at a streak of exactly 5, not at longer streaks.
constexpr jint kStreakMark = 5;
constexpr jint kTableStageMark = 12;
// A share above 69 percent counts as high, and a known share below 41 counts as low.
constexpr jint kShareMark = 69;
constexpr jint kLowShare = 41;
constexpr jint kLastRoundDigit = 9;
constexpr jint kMonths = 12;

// Match statistics: entry 1 a count of attempts, entry 8 the side's share value.
constexpr jint kAttempts = 1;
constexpr jint kShareEntry = 8;
// Only the first 18 player slots of a match side are searched for the best rating.
constexpr jint kSidePlayers = 18;

// Standings: byte 1 of a table row holds the points.
constexpr jint kPointsByte = 1;

// Match report slots of the value-2 templates.
constexpr jint kReportSlots = 4;
constexpr jint kOnceValueA = 1;
constexpr jint kOnceValueB = 5;
constexpr jint kSlotValue = 2;

GameStatics* s() {
    return statics();
}

// Sets byte f of the current set to 1. A missing array or an index outside it is ignored.
void fact(const jint f) {
    ByteArray* const current = s()->snapshotCurrent;
    if (current != nullptr && current->inBounds(f)) {
        (*current)[f] = 1;
    }
}

void facts(const std::initializer_list<jint> list) {
    for (const jint f : list) {
        fact(f);
    }
}

// From the saved base: the facts added and the set remembered.
void rememberFrom(const std::initializer_list<jint> list) {
    season::peekSnapshot();
    facts(list);
    season::rememberSnapshot();
}

// Zeroes the current set and every history entry and resets the depth and count, so each news item
// starts with no facts and no remembered sets.
void clearFacts() {
    GameStatics* const block = s();
    if (ByteArray* const current = block->snapshotCurrent) {
        std::fill_n(current->data(), current->length, runtime::jbyte{0});
    }
    if (runtime::ObjectArray* const history = block->snapshotHistory) {
        for (jint k = 0; k < history->length; ++k) {
            if (auto* const entry = static_cast<ByteArray*>((*history)[k])) {
                std::fill_n(entry->data(), entry->length, runtime::jbyte{0});
            }
        }
    }
    block->snapshotDepth = 0;
    block->snapshotHistoryCount = 0;
}

// Matches rounds 9, 19, 29 and so on. A negative round never matches, because r % 10 is then not
// positive.
bool endsInNine(const jint r) {
    return r % 10 == kLastRoundDigit;
}

// The user's streaks, kept by the booking of each league match.
struct Streaks {
    jint win;
    jint unbeaten;
    jint loss;
    jint winless;
};

Streaks streaks() {
    const GameStatics* const block = s();
    return {block->winStreak, block->unbeatenStreak, block->lossStreak, block->winlessStreak};
}

// What the tests of the league table and the match report read.
struct Situation {
    jint round = 0;             // the round of the competition
    jint clubs = 0;             // the league's club count
    jint user = kNone;          // the user's position
    jint opponent = kNone;      // the opponent's position
    jint target = kNone;        // the target place, -1 none
    bool league = false;        // a league match
    ByteArray* order = nullptr; // positions by place, the leader first
};

// Competition slots hold club ids as unsigned 16-bit values. A missing array or a slot out of
// range gives club::kNoId.
jint clubAt(const jint position) {
    const runtime::ShortArray* const teams = s()->competitionTeams;
    return teams != nullptr && teams->inBounds(position) ? (*teams)[position] & kShortMask : club::kNoId;
}

jint level(const jint position) {
    return club::teamStrengthBand(clubAt(position));
}

// A missing table, row or byte reads as 0 points.
jint points(const jint position) {
    const runtime::ObjectArray* const table = s()->competitionTable;
    if (table == nullptr || !table->inBounds(position)) {
        return 0;
    }
    const auto* const row = static_cast<const ByteArray*>((*table)[position]);
    return row != nullptr && row->inBounds(kPointsByte) ? (*row)[kPointsByte] : 0;
}

// The points of the club at place `place` (1 the leader); 0 for a place the table lacks.
jint pointsAtPlace(const Situation& situation, const jint place) {
    const ByteArray* const order = situation.order;
    // Place 1 reads order[0]. A place below 1 or past the sorted order, or no order at all, gives
    // 0 points, and the tests compare that 0 as it is.
    return order != nullptr && order->inBounds(place - 1) ? points((*order)[place - 1]) : 0;
}

// True only when theirs leads ours by exactly 1 or 2. For example, 30 against 28 passes, while 30
// against 30 and 30 against 27 do not.
bool oneOrTwoAbove(const jint theirs, const jint ours) {
    const jint d = theirs - ours;
    return d == 1 || d == 2;
}

// The user's league place after round r (0 the first), read unsigned; -1 for none.
jint placeAfter(const jint r) {
    const ByteArray* const places = s()->seasonPositionSeries;
    if (places == nullptr || !places->inBounds(r)) {
        return kNone;
    }
    const jint place = (*places)[r] & kByteMask;
    return place == kNoPlace ? kNone : place;
}

// Fewer than `count` clubs below the user after round r (a known place only).
bool fewClubsBelow(const Situation& situation, const jint r, const jint count) {
    // With 20 clubs and place 17, 20 - 17 - 1 = 2 clubs are below, which is fewer than 4. An
    // unknown place (-1) never counts.
    const jint place = placeAfter(r);
    return place >= 0 && situation.clubs - place - 1 < count;
}

// The target place of the user's club by its expectation (stars): -1 without one.
jint targetPlace() {
    const GameStatics* const block = s();
    // A league number that is odd and below 10 uses the lower target table. An expectation of 1 to
    // length stars picks entry stars - 1, so 3 stars reads entry 2. 0 stars, or more stars than
    // the table holds, gives -1.
    const bool lower = block->userLeague % 2 == 1 && block->userLeague < 10;
    const runtime::IntArray* const targets =
        lower ? block->targetValuesLower.get() : block->targetValuesTop.get();
    const jint stars = block->userLeagueExpectation;
    return targets != nullptr && stars >= 1 && stars <= targets->length ? (*targets)[stars - 1] : kNone;
}

bool moneyShort() {
    GameStatics* const block = s();
    const jint user = block->userTeam;
    jint funds = block->userFundsBase - block->userFundsOut + block->userFundsIn;
    // In the chooser state, or while a pending team is set, the stored team record value times
    // kFundsUnit replaces the running funds.
    if (block->menuState == kChooserState || (block->pendingTeam & kShortMask) != club::kNoId) {
        funds = club::team::kFundsUnit * club::teamRecordValue(user);
    }
    const jint wageBudget = club::getTeamField60(user);
    const jint reserve =
        (wageBudget - block->userWageTotal) * kMonths - block->transferSpent + block->transferBudget + funds;
    // Worked example: a wage budget of 100, a wage total of 90, no transfers and funds of 500 give
    // a reserve of 10 * 12 + 500 = 620. That is above 12 * 100 / 2 = 600 but under half of a base
    // of 2000 (1000), so money counts as short.
    return reserve < kMonths * wageBudget / 2 || reserve < block->userFundsBase / 2;
}

Situation situationNow() {
    GameStatics* const block = s();
    Situation situation;
    situation.round = block->competitionStep;
    const runtime::IntArray* const sizes = block->leagueSizes;
    situation.clubs =
        sizes != nullptr && sizes->inBounds(block->userLeague) ? (*sizes)[block->userLeague] : 0;
    situation.user = block->userCompetitionSlot;
    const jint away = block->secondExcludedSlot;
    // The second excluded slot stands for the opponent when it is set and holds a real club.
    // Otherwise userOpponentSlot is used.
    situation.opponent = away != kNone && !club::isNoClub(clubAt(away)) ? away : block->userOpponentSlot;
    situation.target = targetPlace();
    situation.league = block->scheduleType == kLeagueKind;
    // Without a known club count no standings are sorted, and pointsAtPlace then reads 0 for every
    // place.
    if (situation.clubs > 0) {
        situation.order = season::sortStandings(situation.clubs, 0, 0);
    }
    return situation;
}

// The opponent's club is one of the teams linked to the user's club.
bool opponentInUserTeamData(const Situation& x) {
    return isUserTeamDataClub(clubAt(x.opponent)) != 0;
}

// Whether the open competition holds the user and his opponent: without their positions there is
// no table or level to compare (a slot of -1 would read as a club of no strength and no points).
bool placed(const Situation& x) {
    return x.user >= 0 && x.opponent >= 0;
}

// Fact 0 is set and pushed as the base for the whole table. Each later block either builds from
// the saved base through peek, add and remember, or nests its own push and pop so that its inner
// sets extend its own facts.
void leagueTableFacts(const Situation& x) {
    if (!placed(x)) {
        return;
    }
    const Streaks streak = streaks();
    const jint r = x.round;
    const jint us = points(x.user);
    fact(0);
    season::pushSnapshot();
    // Runs every fifth round when the user trails the opponent on points. Round 10 with 14 points
    // against 16 takes this block.
    if (r >= 1 && r % 5 == 0 && us < points(x.opponent)) {
        season::peekSnapshot();
        facts({5, 7});
        season::pushSnapshot();
        if (streak.winless == kStreakMark && x.league) {
            rememberFrom({33});
        }
        if (club::teamStrengthBand(s()->userTeam) > level(x.opponent)) {
            rememberFrom({36});
        }
        season::popSnapshot();
    }
    // Every tenth round, the user's points are compared with places near the bottom (clubs - 2,
    // clubs - 3, so places 18 and 17 of 20) and with places 1, 3 and the target.
    if (r >= 1 && r % 10 == 0) {
        season::peekSnapshot();
        fact(5);
        season::pushSnapshot();
        // Fact 15 when the user is 1 or 2 points above place clubs - 2, as with 25 against 23.
        if (oneOrTwoAbove(us, pointsAtPlace(x, x.clubs - 2))) {
            rememberFrom({15});
        }
        if (oneOrTwoAbove(pointsAtPlace(x, 1), us) || oneOrTwoAbove(pointsAtPlace(x, 3), us) ||
            (x.target != kNone && oneOrTwoAbove(pointsAtPlace(x, x.target + 1), us))) {
            rememberFrom({14});
        }
        // Facts 5 and 13 when the user is under 3 points above place clubs - 3 yet ahead of place
        // clubs - 2. Example: 24 points against 22 and 23.
        if (us - pointsAtPlace(x, x.clubs - 3) < 3 && us - pointsAtPlace(x, x.clubs - 2) > 0) {
            rememberFrom({5, 13});
        }
        season::popSnapshot();
    }
    if (streak.win != 0 && level(s()->userClubLevel) > level(x.opponent)) {
        rememberFrom({2, 5, 6, 36});
    }
    // Any winless streak adds this set. At exactly 5 in a league match, fact 33 joins the same set
    // rather than forming a separate one.
    if (streak.winless != 0) {
        season::peekSnapshot();
        facts({3, 4, 5, 6, 9, 35, 36});
        if (streak.winless == kStreakMark && x.league) {
            fact(33);
        }
        season::rememberSnapshot();
    }
    // Matches the push made after fact 0.
    season::popSnapshot();
}

// The match side's best rating and the slot that holds it (the first best).
struct Best {
    jint rating = -1;
    jint slot = kNone;
};

Best bestOf(const match::CTeam* const team) {
    Best best;
    const runtime::ObjectArray* const players = team != nullptr ? team->players : nullptr;
    for (jint k = 0; players != nullptr && k < players->length && k < kSidePlayers; ++k) {
        const auto* const player = static_cast<const match::CPlayer*>((*players)[k]);
        if (player != nullptr && player->matchRating > best.rating) {
            best = {player->matchRating, k};
        }
    }
    return best;
}

jint statistic(const jint side, const jint i) {
    const runtime::ObjectArray* const stats = s()->matchStats;
    if (stats == nullptr || !stats->inBounds(side)) {
        return 0;
    }
    const auto* const row = static_cast<const runtime::ShortArray*>((*stats)[side]);
    return row != nullptr && row->inBounds(i) ? (*row)[i] : 0;
}

jint goalsOf(const match::CTeam* const team) {
    return team != nullptr ? team->goals : 0;
}

// The report's facts; a4 may name the player the report is about.
void matchReportFacts(const Situation& x, jint& a4) {
    GameStatics* const block = s();
    const Streaks streak = streaks();
    const jint r = x.round;
    const jint G = goalsOf(block->firstTeam);
    const jint g = goalsOf(block->secondTeam);
    const jint ourAttempts = statistic(0, kAttempts);
    const jint theirAttempts = statistic(1, kAttempts);
    const jint ourShare = statistic(0, kShareEntry);
    const jint bothShares = ourShare + statistic(1, kShareEntry);
    // The share is tested only when the user's side has one at all.
    const jint share = ourShare != 0 && bothShares != 0 ? ourShare * 100 / bothShares : kNone;
    // Shares of 30 and 10 give 30 * 100 / 40 = 75, which is high. Shares of 10 and 30 give 25,
    // which is low.
    const bool shareHigh = share > kShareMark;
    const bool shareLow = share != kNone && share < kLowShare;
    const jint place = placeAfter(r);
    const jint previous = r >= 1 ? placeAfter(r - 1) : kNone;
    const bool known = placed(x);
    const jint levelUs = level(x.user);
    const jint levelThem = level(x.opponent);
    // The level comparisons hold only when both positions are known. If either is missing, all
    // three are false.
    const bool stronger = known && levelUs > levelThem;
    const bool weaker = known && levelUs < levelThem;
    const bool equal = known && levelUs == levelThem;
    const jint us = points(x.user);
    const bool behind = known && us < points(x.opponent);
    const Best ours = bestOf(block->firstTeam);
    const Best theirs = bestOf(block->secondTeam);
    // The user has the match's best player only with a strictly higher rating, so a tie gives it
    // to neither side.
    const bool bestPlayerOurs = ours.rating > theirs.rating;
    const jint reportClub = block->userTeam;

    fact(1);
    season::pushSnapshot();
    // a4 defaults to the player id in the user's best-rated slot. A win with a most common key
    // overrides it below.
    if (ours.slot != kNone) {
        a4 = club::getTeamPlayerId(reportClub, ours.slot);
    }
    // A place below 3, at a round ending in 9 in a league match, adds fact 8 whatever the result.
    if (place >= 0 && place < 3 && endsInNine(r) && x.league) {
        rememberFrom({8});
    }
    if (G > g) {
        season::peekSnapshot();
        facts({2, 5});
        season::pushSnapshot();
        // The money news fires once per raise of the flag: moneyNewsPending is cleared as fact 56
        // is remembered, so later wins skip it until the flag is set again.
        if (moneyShort() && block->moneyNewsPending != 0) {
            block->moneyNewsPending = 0;
            rememberFrom({56});
        }
        // When mostCommonKey returns a slot, the player there becomes a4 and fact 44 is added,
        // together with fact 53 when playedStep is 12.
        if (const jint k = season::mostCommonKey(); k != kNone) {
            a4 = club::getTeamPlayerId(reportClub, k);
            season::peekSnapshot();
            fact(44);
            if (block->playedStep == kTableStageMark) {
                fact(53);
            }
            season::rememberSnapshot();
        }
        if (r > 1 && r >= 3 && previous >= 3 && place >= 0 && place < 3) {
            // Added to the set as the two tests before left it.
            fact(8);
            if (endsInNine(r) && bestPlayerOurs) {
                facts({16, 19});
            }
            season::rememberSnapshot();
        }
        // Fact 11 when the clubs below the user went from under 3 to at least 3 at a round ending
        // in 9. With 20 clubs, a previous place of 18 and a place of 16 give 1 club below, then 3.
        if (r > 1 && previous >= 0 && place >= 0 && x.clubs - previous - 1 < 3 && x.clubs - place - 1 >= 3 &&
            endsInNine(r)) {
            rememberFrom({11});
        }
        if (ourAttempts > 9) {
            season::peekSnapshot();
            fact(47);
            if (shareHigh) {
                fact(42);
            }
            season::rememberSnapshot();
        }
        if (ourAttempts < 5) {
            rememberFrom({48});
        }
        if (g == 1) {
            rememberFrom({49});
        }
        if (weaker) {
            rememberFrom({34});
        }
        if (equal) {
            season::peekSnapshot();
            fact(35);
            if (shareHigh) {
                fact(42);
            }
            season::rememberSnapshot();
        }
        if (streak.win == kStreakMark && x.league) {
            rememberFrom({31});
        }
        if (shareHigh) {
            rememberFrom({42});
        }
        // A margin of 3 or more adds fact 38, and a margin of 1 or 2 takes the nested block below,
        // so every win enters exactly one of the two.
        if (G - g > 2) {
            season::peekSnapshot();
            fact(38);
            if (g == 1) {
                fact(49);
            }
            season::rememberSnapshot();
        }
        if (G - g < 3) {
            season::peekSnapshot();
            fact(39);
            season::pushSnapshot();
            if (opponentInUserTeamData(x)) {
                rememberFrom({37});
            }
            // A 1-0 win adds fact 40, with fact 48 when the user made fewer than 6 attempts.
            if (G == 1 && g == 0) {
                season::peekSnapshot();
                fact(40);
                if (ourAttempts < 6) {
                    fact(48);
                }
                season::rememberSnapshot();
            }
            if (equal) {
                rememberFrom({35});
            }
            season::popSnapshot();
        }
        if (bestPlayerOurs) {
            rememberFrom({16, 19});
        }
        // This is the last round of a double round of league matches. With 20 clubs, r + 1 = 38,
        // so r = 37. Fact 58 then needs either no target or a place at or above it.
        if (x.league && r + 1 == 2 * x.clubs - 2 &&
            (x.target == kNone || (place >= 0 && place <= x.target))) {
            rememberFrom({58});
        }
        season::popSnapshot();
    } else if (G == g) {
        season::peekSnapshot();
        facts({4, 5});
        season::pushSnapshot();
        if (shareHigh) {
            rememberFrom({42});
        }
        // A draw adds 54 and 55 only when matchStateFlag is set, while a loss always adds them.
        if (block->matchStateFlag != 0) {
            rememberFrom({54, 55});
        }
        if (weaker) {
            season::peekSnapshot();
            fact(34);
            if (g == 1) {
                fact(49);
            }
            season::rememberSnapshot();
        }
        if (theirAttempts > 9) {
            season::peekSnapshot();
            fact(46);
            if (G + g > 4) {
                fact(39);
            }
            season::rememberSnapshot();
        }
        if (ourAttempts < 6) {
            season::peekSnapshot();
            fact(48);
            if (g == 1) {
                fact(49);
            }
            season::rememberSnapshot();
        }
        if (behind && endsInNine(r)) {
            rememberFrom({7});
        }
        if (known && oneOrTwoAbove(pointsAtPlace(x, 3), us) && r >= 3 && endsInNine(r)) {
            rememberFrom({14});
        }
        // Fact 12 when the place is unchanged from the previous round at a round ending in 9.
        if (r > 1 && place >= 0 && place == previous && endsInNine(r)) {
            rememberFrom({12});
        }
        if (stronger) {
            season::peekSnapshot();
            fact(36);
            if (opponentInUserTeamData(x)) {
                fact(37);
            }
            season::rememberSnapshot();
        }
        if (ourAttempts > 9) {
            rememberFrom({47});
        }
        if (r >= 3 && fewClubsBelow(x, r, 4)) {
            season::peekSnapshot();
            fact(9);
            if (streak.winless == kStreakMark && x.league) {
                fact(32);
            }
            season::rememberSnapshot();
        }
        season::popSnapshot();
    } else {
        season::peekSnapshot();
        facts({3, 5});
        season::pushSnapshot();
        if (G < 2 && weaker) {
            rememberFrom({34, 45});
        }
        rememberFrom({54, 55});
        if (streak.loss == kStreakMark && x.league) {
            season::peekSnapshot();
            fact(32);
            if (r >= 3 && fewClubsBelow(x, r, 4)) {
                fact(9);
            }
            season::rememberSnapshot();
        }
        if (r >= 3 && fewClubsBelow(x, r, 4)) {
            rememberFrom({9});
        }
        season::peekSnapshot();
        fact(39);
        if (g >= 3) {
            fact(41);
        } else if (theirAttempts % 10 == 9) {
            fact(46);
        }
        season::rememberSnapshot();
        if (G < 2) {
            season::peekSnapshot();
            fact(45);
            if (shareLow) {
                fact(43);
            }
            season::rememberSnapshot();
        }
        if (shareLow) {
            rememberFrom({43});
        }
        if (g == 1) {
            season::peekSnapshot();
            fact(49);
            if (ourAttempts > 6) {
                fact(48);
            }
            season::rememberSnapshot();
        }
        if (behind) {
            rememberFrom({7});
        }
        // Fact 10 when the user held place 0 after the previous round and has lost it now, at a
        // round ending in 9.
        if (r > 1 && previous >= 0 && previous < 1 && place >= 1 && endsInNine(r)) {
            rememberFrom({10});
        }
        if (streak.unbeaten == kStreakMark && x.league) {
            // An unbeaten streak of 5 picks fact 29 when the win streak is also 5, and fact 30
            // otherwise.
            rememberFrom({streak.win == kStreakMark ? 29 : 30});
        }
        if (ourAttempts > 9) {
            rememberFrom({47});
        }
        if (stronger) {
            rememberFrom({36});
        }
        if (opponentInUserTeamData(x)) {
            rememberFrom({37});
        }
        if (ourAttempts < 6) {
            rememberFrom({48});
        }
        if (theirAttempts > 9) {
            rememberFrom({46});
        }
        season::popSnapshot();
    }
    // Matches the push made after fact 1.
    season::popSnapshot();
}

// The sets the type remembers; false when the type posts nothing.
bool buildFacts(const jint type, jint& a4, jint& a10) {
    // Types 108 and 113 to 119 build one set and remember it at the end. Types 109 and 110
    // remember their own sets and return at once. Any other type, and 119 without a money
    // shortfall, posts nothing.
    switch (type) {
    case 108:
        facts({16, 17, 50});
        break;
    case kNewsCompetition:
        facts({5, 16, 20, 24});
        if (a10 == 0) {
            fact(25);
        } else if (a10 == 2) {
            fact(26);
            a10 = kNone;
        }
        break;
    case 115:
        facts({16, 22, 24});
        break;
    case 116:
        facts({5, 16, 21, 24, 51});
        break;
    case 117:
        facts({5, 16, 21, 24, 52});
        break;
    case 118:
        facts({1, 16, 17});
        break;
    case kNewsMoneyTrouble:
        if (!moneyShort()) {
            return false;
        }
        facts({23, 24, 56});
        break;
    case kNewsLeagueTable:
        leagueTableFacts(situationNow());
        return true;
    case kNewsMatchReport:
        matchReportFacts(situationNow(), a4);
        return true;
    default:
        return false;
    }
    season::rememberSnapshot();
    return true;
}

} // namespace

void postSeasonNews(const jint type, const jint a1, const jint a2, const jint a3, jint a4, const jint a5,
                    const jint a6, const jint a7, const jint a8, const jint a9, jint a10) {
    GameStatics* const block = s();
    clearFacts();
    // The facts are cleared even for types below 108, which then post nothing.
    if (type < kNewsFirst || !buildFacts(type, a4, a10)) {
        return;
    }
    // Only the sets that were remembered are matched: an unfilled entry is all zeros.
    const runtime::ObjectArray* const history = block->snapshotHistory;
    // The count is clamped to the history's length, so a count beyond it or below 0 cannot read
    // past the array.
    const jint filled = history != nullptr ? std::clamp(block->snapshotHistoryCount, 0, history->length) : 0;
    runtime::ObjectArray* const keys = runtime::newObjectArray(filled);
    for (jint k = 0; k < filled; ++k) {
        (*keys)[k] = (*block->snapshotHistory)[k];
    }
    // The answer is read in pairs: even entries hold a record index and odd entries its value. A
    // negative index is skipped, and a trailing odd entry is never read.
    runtime::IntArray* const matches = season::matchRecordsByKey(keys);
    std::array<bool, kReportSlots> taken{};
    jint takenCount = 0;
    bool postedA = false;
    bool postedB = false;
    for (jint k = 0; 2 * k + 1 < matches->length; ++k) {
        const jint index = (*matches)[2 * k];
        const jint value = (*matches)[2 * k + 1];
        if (index < 0) {
            continue;
        }
        // Types other than the match report post into slot a6. Report messages get slot -1 unless
        // their value is 2.
        jint slot = a6;
        if (type == kNewsMatchReport) {
            slot = kNone;
            // Values 1 and 5 are each posted at most once per report, and later matches with the
            // same value are dropped.
            if (value == kOnceValueA || value == kOnceValueB) {
                bool& posted = value == kOnceValueA ? postedA : postedB;
                if (posted) {
                    continue;
                }
                posted = true;
            } else if (value == kSlotValue) {
                // A random start slot is made non-negative by llabs on the widened value, which
                // covers even the smallest int: a draw of -7 gives 7 % 4 = 3. Taken slots are
                // skipped forward, wrapping 3 to 0. Once all four are taken the probe stops and
                // the start slot is reused.
                jint free = static_cast<jint>(std::llabs(block->gameRandom->nextInt()) % kReportSlots);
                while (taken[static_cast<std::size_t>(free)] && takenCount < kReportSlots) {
                    free = (free + 1) % kReportSlots;
                }
                if (!taken[static_cast<std::size_t>(free)]) {
                    taken[static_cast<std::size_t>(free)] = true;
                    ++takenCount;
                }
                slot = free;
            }
        }
        // a4 and a10 are posted as the fact builders left them, and each matched record's value
        // goes as the last argument.
        core::clubServices().postInboxMessage(type, index, a1, a2, a3, a4, a5, slot, a7, a8, a9, a10, value);
    }
}

} // namespace game::info
