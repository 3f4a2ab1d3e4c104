// The rounds of the open competition and the draws of the competitions: the round's fixtures by
// stage (group matchdays, knock-out pairs of cupBracket), the search for the user's fixture and
// next opponent, the strengths and the strength ranking of a league, the pairing of a knock-out
// round, the national-cup and continental lists (layoutRows), the continental group draw and the
// cups' finishing order (cupResults).
//
// Positions are indices into competitionTeams. roundFixtures holds 16 fixtures of 4 bytes (home,
// away, home goals, away goals; 255 empty). The searches work on roundFixtures and restore it.
// The user's next pairs go to cupRoundPairsB (cup: two clubs, home first) and cupRoundPairsA
// (entries 0-1: the user's club and its opponent).
#pragma once

#include <span>

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::season {

using runtime::jboolean;
using runtime::jint;

// userFixture := the first of the 16 fixtures whose home or away byte (low six bits) is
// userCompetitionSlot, else -1. Without a user position (userCompetitionSlot -1) it stops at -1
// and answers userClubLevel; otherwise it answers userFixture.
jint findUserFixture();
// userCompetitionSlot := the first i below count with list[i] = userTeam, else -1.
void findClubPosition(jint count, const runtime::ShortArray* list);
// Goal difference and goals (bytes 5-7) of the standings rows of positions a and b become 0.
void resetTieGoals(jint a, jint b);
// Byte 0 of each position's standings row := its club's strength (starters only), for the
// positions below competitionSize up to the first empty club (-1).
void updateCompetitionStrengths();
// leagueRanking := the league's clubs, 65535 beyond them, each entry the club in bits 0-9 and
// its rank above: 1 + the clubs of the league with a strictly greater strength (whole squad),
// kept in leagueStrengths. Returns leagueRanking.
runtime::ShortArray* rankLeagueClubs(jint league);
// Pairs the cupClubCount clubs of cupClubs as (i, count - 1 - i); the user's club and its partner
// go to cupRoundPairsB. savedHomeIndex keeps userCompetitionSlot, which is left at the user's
// position in cupClubs (-1: the user is not drawn, nothing else changes).
void pairCupRound();
// The user's opponent in knock-out stage 3-6 of the 32 clubs: the stage's pairs of cupBracket
// from cupRoundStart[stage - 3]; any other stage, or no pair with the user, takes position 0's
// club. toCupPair: cupRoundPairsB := (user, opponent), or the other way round at stage 3 when
// userClubLevel is at least half of competitionSize; else cupRoundPairsA[0, 1] := (user,
// opponent). roundFixtures and userCompetitionSlot are restored.
void findBracketOpponent(jint stage, jboolean toCupPair, const runtime::ShortArray* clubs);
// userGroup := userCompetitionSlot / 4, userGroupRank := the user's place 1-4 in its group's
// table. Nothing changes without a user position.
void findUserGroupRank();
// Stores cupClubs as the national-cup list of the league's country; with all four
// qualificationFlags set, the user's opponent in the first knock-out stage of those clubs.
void prepareGroupOpponent(jint league);
// The user's next opponent in the cup (competitionType 2) or the continental cup (3) being
// played at playedStep, by the round competitionStep; nothing for any other competition.
void findNextOpponent();
// roundFixtures of competitionRound: group matchdays 0-2 (groups of four, cupReturnLeg the second
// matchday), knock-out stages 3-6 from cupBracket, nothing from 7; userOpponentSlot and
// userAtHome from the user's fixture; resultCount := 0; then findUserFixture.
void buildRoundFixtures();
// Layout row 8 (the 32 continental clubs, group after group): the holder (cupResults[128]),
// then the clubs of the six top leagues in league order by quotas 6, 5, 6, 5, 5, 5 (the
// holder's country one fewer), dealt to 8 groups from four pots by strength, no group taking a
// club of its seed's country while the pot has another. list is a work buffer of a league's
// size.
void drawContinentalGroups(runtime::ShortArray* list);
// Layout row slot: slots 5 and up the first 16 clubs of league slot + 5; below 5 the first 8
// clubs of league 2 x slot, six more of it drawn at random and the first two of league
// 2 x slot + 1. list is a work buffer of a league's size.
void setupCompetitionList(runtime::ShortArray* list, jint slot);
// cupResults[o .. o + 15] := the clubs of the open cup's bracket in finishing order: the winner,
// the other finalist, the semi-finalists, ..., the first round's losers.
void collectGroupClubs(jint o);
// Keeps the best bestIds.size() candidates (not among excluded[0 .. excludedCount - 1]) in
// descending order of values (ties in candidate order), then appends their ids to excluded after
// excludedCount.
void insertTopN(std::span<jint> excluded, std::span<const jint> candidates, std::span<jint> bestValues,
                std::span<const jint> values, std::span<jint> bestIds, jint excludedCount);

} // namespace game::season
