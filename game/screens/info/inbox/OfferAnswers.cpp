// Offer scores and bid answers (see OfferAnswers.h).
#include "game/screens/info/inbox/OfferAnswers.h"

#include <algorithm>
#include <cstdint>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/PlayerValue.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/screens/info/inbox/Transfers.h"
#include "game/season/LeagueTables.h"
#include "runtime/Log.h"
#include "runtime/Random.h"

namespace game::info {

using club::kPlayerRecordBytes;
using core::holds;
using core::readIntBE;
using core::readShortBE;
using runtime::ByteArray;
namespace m = club::message;

namespace {

constexpr jint kShortMask = 0xFFFF;
constexpr jint kByteMask = 0xFF;
constexpr jint kNone = -1;

// Price mode: the ratio of offer to value in percent and its bands.
constexpr jint kPercent = 100;
constexpr jint kTopRatio = 200;
constexpr jint kTopBonus = 40;
constexpr jint kFullRatio = 100;
constexpr jint kFullBonus = 30;
constexpr jint kFullStep = 10;
constexpr jint kQuarterRatio = 25;
constexpr jint kQuarterSpan = 75;
constexpr jint kQuarterStep = 30;

// Contract mode's terms.
constexpr jint kLeagueOffset = 4;
constexpr jint kLeagueFactor = 20;
constexpr jint kCountryBonus = 20;
constexpr jint kStrengthLimit = 5;
constexpr jint kStrengthFactor = 5;
constexpr jint kUserBonusFactor = 10;
constexpr jint kUserBonusBase = 10;
constexpr jint kFlagZeroBonus = 10;
constexpr jint kFlagOneBonus = 20;

// The bid record: byte 10 the mode (1 a price bid), byte 15 the answer, byte 17 the years; bytes
// 23-24 club B.
constexpr jint kMode = m::kKind;
constexpr jint kPriceBid = 1;
constexpr jint kAnswer = m::kScore;
constexpr jint kYears = m::kCategory;
constexpr jint kClubB = m::kOwner;
constexpr jint kAccepted = 1;
constexpr jint kWavering = 2;
constexpr jint kDeclined = 0;
constexpr jint kAcceptScore = 55;
constexpr jint kWaverScore = 50;
constexpr jint kSecondChanceScore = 53;
constexpr jint kContractAcceptScore = 100;
// A squad of this many has no place for a bought player.
constexpr jint kFullSquad = 28;
// In these months of the season the clubs answer no bids.
constexpr jint kClosedMonthA = 2;
constexpr jint kClosedMonthB = 7;
// Byte 31's transfer state after a declined bid.
constexpr jint kLowNibble = 15;
constexpr jint kStateDeclined = 0x30;

constexpr jint kNewsDeclined = 115;
constexpr jint kNewsAccepted = 116;

jint u8(const ByteArray* const record, const jint at) {
    return (*record)[at] & kByteMask;
}

jint u16(const ByteArray* const record, const jint at) {
    return readShortBE(record, at) & kShortMask;
}

// A bid of at least the seller's asking price that the bidder can pay and find a squad place for.
bool paysTheAskingPrice(const jint player, const jint fee, const jint bidder) {
    return fee >= club::sellerAskingPrice(player) && fee <= club::getTeamFunds(bidder) &&
           club::countSquad(bidder) < kFullSquad;
}

} // namespace

jint negotiationScore(const jint player, const jint offer, const jint years, jint club, jint currentClub,
                      const jint contractMode, const jint flags) {
    club &= kShortMask;
    currentClub &= kShortMask;
    if (contractMode == 0) {
        // A wage is weighed against the player's base value (a wage level); a transfer fee
        // (flags kFeeOffer) against his market value, the figure the bid screen shows and the
        // asking price rises from: on the wage level any fee above a few weeks' pay would count
        // as twice his worth, and a bid of a fifth of his value would buy him.
        const jint value =
            (flags & kFeeOffer) != 0 ? club::getPlayerField33(player) : club::getPlayerValue(player, 1);
        // Formed in 64 bits, and a player of no value counts as the top ratio: a division by zero
        // and a wrap above about 21 million otherwise.
        const std::int64_t ratio =
            value <= 0 ? kTopRatio : static_cast<std::int64_t>(offer) * kPercent / value;
        const jint base = transferInterest(player, club, currentClub, years);
        if (ratio >= kTopRatio) {
            return base + kTopBonus;
        }
        if (ratio >= kFullRatio) {
            return static_cast<jint>((ratio - kFullRatio) * kFullStep / kPercent) + kFullBonus + base;
        }
        if (ratio >= kQuarterRatio) {
            return static_cast<jint>((ratio - kQuarterRatio) * kQuarterStep / kQuarterSpan) + base;
        }
        return base;
    }
    GameStatics* const block = statics();
    jint score = (season::isOddLeagueTeam(club) - season::isOddLeagueTeam(currentClub) + kLeagueOffset) *
                 kLeagueFactor;
    if (isFromClubCountry(player, club)) {
        score += kCountryBonus;
    }
    const jint d = std::clamp(club::getTeamStrength(club, 0) - club::getTeamStrength(currentClub, 0),
                              -kStrengthLimit, kStrengthLimit);
    score += (d + kStrengthLimit) * kStrengthFactor;
    if (club == block->userTeam) {
        score += static_cast<runtime::jbyte>(block->infoValueIndex) * kUserBonusFactor - kUserBonusBase;
    }
    if ((flags & 1) != 0) {
        return score + kFlagZeroBonus;
    }
    return (flags & 2) != 0 ? score + kFlagOneBonus : score;
}

jint answerBid(ByteArray* const record) {
    if (!holds(record, 0, m::kBytes)) {
        runtime::log("answerBid: no 27-byte bid record");
        return kDeclined;
    }
    GameStatics* const block = statics();
    // Through the services, as the club database reaches them.
    core::InformationScreenServices& screens = core::informationScreenServices();
    const jint clubA = u16(record, m::kSender);
    const jint clubB = u16(record, kClubB);
    const jint player = u16(record, m::kPlayer);
    const jint amount = readIntBE(record, m::kAmount);
    const jint fee = readIntBE(record, m::kValue);
    const jint years = u8(record, kYears);
    if (clubB == club::kNoId) {
        (*record)[kMode] = kPriceBid;
    }
    jint answer = kDeclined;
    if (u8(record, kMode) == kPriceBid) {
        // The bidder (club A) is the club the player would join, his own club (B) the one he
        // would leave: the score rates the move that way round, as the bid record names them.
        const jint score = screens.negotiationScore(player, fee, years, clubA, clubB, 0, kFeeOffer);
        if (paysTheAskingPrice(player, fee, clubA)) {
            // The seller named that price: a bid that meets it is accepted, whatever the score.
            answer = kAccepted;
        } else if (score >= kAcceptScore) {
            answer = kAccepted;
        } else if (u8(record, kAnswer) != kWavering) {
            answer = score >= kWaverScore ? kWavering : kDeclined;
        } else if (score >= kSecondChanceScore) {
            answer = (block->gameRandom->nextInt() & 1) != 0 ? kAccepted : kDeclined;
        }
    } else {
        const jint score = screens.negotiationScore(player, kNone, kNone, clubA, clubB, 1,
                                                    club::playerByte(player, club::player::kListing));
        answer = score >= kContractAcceptScore ? kAccepted : kDeclined;
    }
    const bool closed = block->monthIndex == kClosedMonthA || block->monthIndex == kClosedMonthB;
    if (closed) {
        answer = kDeclined;
    }
    (*record)[kAnswer] = runtime::i2b(answer);
    if (answer == kAccepted) {
        screens.postSeasonNews(kNewsAccepted, clubB, player, kNone, kNone, kNone, 1, u8(record, kMode),
                               amount, fee, years);
    } else if (answer == kDeclined) {
        if (!closed) {
            ByteArray* const records = block->playerRecords;
            const jint at = player * kPlayerRecordBytes + club::player::kListing;
            if (player >= 0 && holds(records, at, 1)) {
                (*records)[at] = runtime::i2b(((*records)[at] & kLowNibble) | kStateDeclined);
            }
        }
        // A refusal says so, in a closed month too: the bid gets no other answer.
        screens.postSeasonNews(kNewsDeclined, clubA, kNone, kNone, player, kNone, kNone, kNone, fee, kNone,
                               kNone);
        // The bid's amount was set aside when it was made; a declined bid gives it back.
        if (clubA == block->userTeam) {
            block->userFundsShown += amount;
        }
    }
    return answer;
}

} // namespace game::info
