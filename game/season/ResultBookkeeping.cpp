// The user's result bookkeeping (see ResultBookkeeping.h).
#include "game/season/ResultBookkeeping.h"

#include "game/core/GameStatics.h"
#include "game/core/services/ClubServices.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/LeagueTables.h"
#include "runtime/Log.h"

namespace game::season {

using namespace game::core;

namespace {

// Result codes: the low four bits; the high four carry the knockout winner.
constexpr jint kOutcomeMask = 15;
// After mirroring, codes are read from the user's side: 3 is a win, 1 a loss and 2 a draw.
constexpr jint kWin = 3;
constexpr jint kLoss = 1;
constexpr jint kMirror = 4; // 4 - code reads a result from the other side

// Venues of matchStatistics (three outcomes each).
constexpr jint kHome = 0;
// A result lands in matchStatistics entry 3 x venue + (3 - v); an away loss gives 3 + 2 = 5, so
// the entries run from 0 to 8.
constexpr jint kAway = 1;
constexpr jint kNeutral = 2;
constexpr jint kOutcomes = 3;

// Competition types, and the steps of the finals.
constexpr jint kLeague = 1;
constexpr jint kNationalCup = 2;
constexpr jint kContinentalCup = 3;
constexpr jint kCountryPair = 4;
constexpr jint kFriendly = 5;
// isFinal treats national cup step 10 and continental step 12 as finals, and every country-pair
// match as one.
constexpr jint kNationalCupFinalStep = 10;
constexpr jint kContinentalFinalStep = 12;
constexpr jint kNeutralCupRounds = 2; // national-cup rounds up to this one are played on neutral ground

// resultRewardTable: column + 5 x outcome; finalTallyBonus: column + 8.
constexpr jint kRewardColumns = 5;
// Example: a national cup draw reads resultRewardTable[2 + 5 x 1], entry 7; a national cup final
// won adds finalTallyBonus[10].
constexpr jint kFinalBonusOffset = 8;

// Leagues 0..9 are five countries of two divisions: the odd ones are second divisions.
constexpr jint kSingleDivisionLeague = 10;
// Promotion and relegation messages cover three table places.
constexpr jint kPromotedTeams = 3;

// cupStatus entries, and the stage value of a cup won.
constexpr jint kLeagueStatus = 0;
// cupStatus[0] keeps the user's league place, counted from 0. Entries 1 and 2 are compared with 7
// when a title message counts the cups won.
constexpr jint kNationalCupStatus = 1;
constexpr jint kContinentalStatus = 2;
constexpr jint kCupWon = 7;
// Written to cupStatus[type - 1] when the user wins a final.
constexpr jint kFinalWonStatus = 1;

// Inbox messages: titles (50 + cups won, text 614 + the same), finals, promotion and relegation.
constexpr jint kTitleMessageBase = 50;
// Example: the league together with a national cup at status 7 gives cupsWon 2, so message 52 with
// text 616.
constexpr jint kTitleTextBase = 614;
constexpr jint kFinalMessage = 51;
constexpr jint kFinalText = 615;
constexpr jint kFinalAfterCupMessage = 52;
constexpr jint kFinalAfterCupText = 616;
constexpr jint kPromotionMessage = 18;
constexpr jint kRelegationMessage = 19;

// History arrays: index seasonYear - seasonYearOffset - base year.
constexpr jint kLeagueHistoryBaseYear = 2010;
constexpr jint kFinalHistoryBaseYear = 2009;
// The value stored in the season's entry of a final history.
constexpr jint kFinalWon = 0;
constexpr jint kFinalLost = 1;

// trainingLevel takes the index of one of the first five tallyThresholds.
constexpr jint kTallyBands = 5;

bool isSecondDivision(const jint league) {
    // Only leagues 0..9 have second divisions: 7 is one, while 8 and 11 are not.
    return league < kSingleDivisionLeague && (league & 1) != 0;
}

jint byteAt(const runtime::ByteArray* const bytes, const jint index, const jint fallback) {
    // Returns fallback when the array is missing or the index lies outside it.
    return bytes != nullptr && bytes->inBounds(index) ? (*bytes)[index] : fallback;
}

// bytes[index] := value, or a logged skip when the array has no such entry.
void putByte(runtime::ByteArray* const bytes, const jint index, const jint value, const char* what) {
    if (bytes == nullptr || !bytes->inBounds(index)) {
        runtime::log("recordUserResult: %s has no entry %d; not written", what, index);
        return;
    }
    (*bytes)[index] = static_cast<runtime::jbyte>(value);
}

void addByte(runtime::ByteArray* const bytes, const jint index, const char* what) {
    // A missing entry reads as 0, and the write that follows logs it.
    putByte(bytes, index, byteAt(bytes, index, 0) + 1, what);
}

void postPlain(const jint type, const jint text, const jint scheduleType) {
    // A message with only type, text and scheduleType set; every other argument is -1.
    clubServices().postInboxMessage(type, text, -1, -1, -1, -1, -1, -1, -1, -1, scheduleType, -1, -1);
}

jint teamAtSlot(const jint slot) {
    const runtime::ShortArray* const teams = statics()->competitionTeams;
    if (teams == nullptr || !teams->inBounds(slot)) {
        runtime::log("recordUserResult: no competition slot %d", slot);
        // A missing slot gives team -1, which is still posted by the caller.
        return -1;
    }
    return (*teams)[slot];
}

// The top three of a second division go up; the bottom three of a first division go down.
void postPromotionMessages(GameStatics* const s, const runtime::ByteArray* const order) {
    // Relies on bookLeagueResult having checked leagueSizes[userLeague] before calling.
    const jint size = (*s->leagueSizes)[s->userLeague];
    for (jint i = 0; i < kPromotedTeams; ++i) {
        const bool promoted = isSecondDivision(s->userLeague);
        // In a league of 20, a first division names the clubs at places 19, 18 and 17, and a
        // second division those at 0, 1 and 2. A message goes out for each of these clubs, whether
        // or not it is the user's.
        const jint place = promoted ? i : size - 1 - i;
        if (!order->inBounds(place)) {
            runtime::log("recordUserResult: no table place %d in a table of %d", place, order->length);
            continue;
        }
        const jint team = teamAtSlot((*order)[place]);
        // The third argument is 1 for promotion and 0 for relegation.
        clubServices().postInboxMessage(promoted ? kPromotionMessage : kRelegationMessage, team,
                                        promoted ? 1 : 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    }
}

void bookLeagueResult(GameStatics* const s) {
    // order lists competition slots by table place, with first place at index 0.
    runtime::ByteArray* const order = sortStandings(s->competitionSize, 0, 0);
    for (jint p = 0; p < order->length; ++p) {
        if ((*order)[p] == s->userCompetitionSlot) {
            putByte(s->cupStatus, kLeagueStatus, p, "cupStatus");
            putByte(s->seasonPositionSeries, s->playedStep, p, "seasonPositionSeries");
            break;
        }
    }
    const runtime::IntArray* const sizes = s->leagueSizes;
    if (sizes == nullptr || !sizes->inBounds(s->userLeague)) {
        runtime::log("recordUserResult: league %d has no size", s->userLeague);
        return;
    }
    const runtime::ByteArray* const rounds = s->resultRound;
    if (rounds == nullptr || !rounds->inBounds(0)) {
        runtime::log("recordUserResult: resultRound is missing; the league round is not known");
        return;
    }
    // Only the round with index 2 x size - 3 (37 in a league of 20) goes on to the season-end
    // bookings below.
    if ((*rounds)[0] != 2 * (*sizes)[s->userLeague] - 3) {
        return;
    }
    const runtime::ByteArray* const series = s->seasonPositionSeries;
    if (series == nullptr || !series->inBounds(s->playedStep)) {
        runtime::log("recordUserResult: no position after round %d", s->playedStep);
        return;
    }
    const jint q = (*series)[s->playedStep];
    // The place is stored counted from 1, at index seasonYear - seasonYearOffset - 2010.
    putByte(s->leaguePositionHistory, s->seasonYear - s->seasonYearOffset - kLeagueHistoryBaseYear, q + 1,
            "leaguePositionHistory");
    // First place books the title; second place only counts into clubRecordBytes[1].
    if (q == 0) {
        s->seasonTitleWon = 1;
        // The league title counts as one cup, and each cup at status 7 adds another, giving
        // messages 51 to 53.
        jint cupsWon = 1;
        cupsWon += byteAt(s->cupStatus, kNationalCupStatus, 0) == kCupWon ? 1 : 0;
        cupsWon += byteAt(s->cupStatus, kContinentalStatus, 0) == kCupWon ? 1 : 0;
        postPlain(kTitleMessageBase + cupsWon, kTitleTextBase + cupsWon, s->scheduleType);
        s->eventSearchOff = 1;
        addByte(s->clubRecordBytes, 0, "clubRecordBytes");
    } else if (q == 1) {
        addByte(s->clubRecordBytes, 1, "clubRecordBytes");
    }
    if (!s->promotionMessagesOff && s->userLeague < kSingleDivisionLeague) {
        postPromotionMessages(s, order);
    }
}

// w is the deciding result read from the user's side; col is the reward column worked out by
// recordUserResult.
void bookFinal(GameStatics* const s, const jint w, const jint col) {
    const jint t = s->competitionType;
    jint h = kFinalLost;
    if (w != kWin) {
        // For a final of type t, clubRecordBytes counts wins at 2(t - 1) and losses at 2(t - 1) +
        // 1. National cup finals use 2 and 3, continental 4 and 5, country pair 6 and 7; entries 0
        // and 1 hold league firsts and seconds.
        addByte(s->clubRecordBytes, 2 * (t - 1) + 1, "clubRecordBytes");
    } else {
        putByte(s->cupStatus, t - 1, kFinalWonStatus, "cupStatus");
        const runtime::ShortArray* const bonus = s->finalTallyBonus;
        if (bonus != nullptr && bonus->inBounds(col + kFinalBonusOffset)) {
            s->userRating = static_cast<runtime::jshort>(s->userRating + (*bonus)[col + kFinalBonusOffset]);
        }
        addByte(s->clubRecordBytes, 2 * (t - 1), "clubRecordBytes");
        s->seasonTitleWon = 1;
        // The after-cup message is chosen when a final other than the national cup's is won while
        // the national cup's status is 7.
        if (t != kNationalCup && byteAt(s->cupStatus, kNationalCupStatus, 0) == kCupWon) {
            postPlain(kFinalAfterCupMessage, kFinalAfterCupText, s->scheduleType);
        } else {
            postPlain(kFinalMessage, kFinalText, s->scheduleType);
        }
        h = kFinalWon;
    }
    // Example: seasonYear 2012 with offset 0 writes entry 3.
    const jint season = s->seasonYear - s->seasonYearOffset - kFinalHistoryBaseYear;
    // The history written is chosen by scheduleType, not by competitionType.
    switch (s->scheduleType) {
    case kNationalCup:
        putByte(s->nationalCupHistory, season, h, "nationalCupHistory");
        break;
    case kContinentalCup:
        putByte(s->continentalCupHistory, season, h, "continentalCupHistory");
        break;
    default:
        putByte(s->otherFinalHistory, season, h, "otherFinalHistory");
        break;
    }
}

bool isFinal(const GameStatics* const s) {
    return (s->competitionType == kNationalCup && s->playedStep == kNationalCupFinalStep) ||
           s->competitionType == kCountryPair ||
           (s->competitionType == kContinentalCup && s->playedStep == kContinentalFinalStep);
}

// The matches whose ownResultCode must hold a result: finals, cup second legs, and national cup
// steps 0 to 2.
bool decides(const GameStatics* const s) {
    return isFinal(s) || ((s->competitionType == kNationalCup || s->competitionType == kContinentalCup) &&
                          s->cupSecondLeg) ||
           (s->competitionType == kNationalCup && s->playedStep <= kNeutralCupRounds);
}

} // namespace

void recordUserResult(const jint code) {
    GameStatics* const s = statics();
    // v is this match's result and w the deciding result kept in ownResultCode, each with its
    // knockout nibble removed.
    jint v = code & kOutcomeMask;
    jint w = s->ownResultCode & kOutcomeMask;
    // An invalid v returns before anything is booked. An invalid w is only logged, and only for a
    // deciding match; booking then goes on with it.
    if (v < kLoss || v > kWin) {
        runtime::log("recordUserResult: result code %d is not a result; nothing is booked", code);
        return;
    }
    // Only a match that decides something (a final, a tie's deciding leg, a single cup match)
    // has a deciding result; a league match or a first leg carries none.
    if ((w < kLoss || w > kWin) && decides(s)) {
        runtime::logOnce("recordUserResult: the deciding result code %d is not a result", s->ownResultCode);
    }
    jint venue = kHome;
    if (!s->userAtHome) {
        // Mirroring turns an away side's 3 into 1 and keeps 2, so from here on v and w are read
        // from the user's side.
        v = kMirror - v;
        w = kMirror - w;
        venue = kAway;
    }
    const jint type = s->competitionType;
    // A neutral venue overrides home and away. This test uses competitionRound, while decides uses
    // playedStep.
    if (type == kCountryPair || (type == kNationalCup && s->competitionRound <= kNeutralCupRounds) ||
        (type == kContinentalCup && s->playedStep == kContinentalFinalStep)) {
        venue = kNeutral;
    }
    runtime::ShortArray* const record = s->matchStatistics;
    // Example: a home draw goes to entry 0 + 1 = 1, and a neutral win to entry 6 + 0 = 6.
    const jint entry = kOutcomes * venue + kWin - v;
    if (record != nullptr && record->inBounds(entry)) {
        (*record)[entry] = static_cast<runtime::jshort>((*record)[entry] + 1);
    }
    const jint col = (type == kLeague && isSecondDivision(s->userLeague)) || type == kFriendly ? 0 : type;
    const runtime::ByteArray* const rewards = s->resultRewardTable;
    const jint reward = col + kRewardColumns * (kWin - v);
    if (rewards != nullptr && rewards->inBounds(reward)) {
        // The rating changes by the signed reward byte; a missing table or entry is logged and
        // changes nothing.
        s->userRating = static_cast<runtime::jshort>(s->userRating + (*rewards)[reward]);
    } else {
        runtime::log("recordUserResult: no reward for competition type %d", type);
    }
    if (type == kLeague) {
        bookLeagueResult(s);
    }
    if (isFinal(s)) {
        bookFinal(s, w, col);
    }
    // Reached for every competition type, with the mirrored deciding result.
    recordCupProgress(w);
    const runtime::ShortArray* const thresholds = s->tallyThresholds;
    // Bands are scanned from 4 down, and the first threshold that userRating exceeds sets
    // trainingLevel. When none is exceeded or tallyThresholds is missing, trainingLevel keeps its
    // value; the scan runs last, so it sees every rating change above.
    for (jint i = kTallyBands - 1; i >= 0 && thresholds != nullptr; --i) {
        if (thresholds->inBounds(i) && s->userRating > (*thresholds)[i]) {
            s->trainingLevel = i;
            break;
        }
    }
}

} // namespace game::season
