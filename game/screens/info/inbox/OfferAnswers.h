// How a player and his club answer an offer: the score of a price bid or a contract offer, built on
// the player's willingness to move, and the computer's answer to a bid message, with the news that
// tells the user the outcome.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// Flag of a price-mode score: the offer is a transfer fee, weighed against the market value.
inline constexpr jint kFeeOffer = 1;

// The score of an offer for player to join club from currentClub (the low 16 bits of both count).
// A price offer (contractMode 0) rates offer against his base value (a wage level), or against his
// market value with flags kFeeOffer, on top of his willingness; a contract offer rates the leagues,
// the country, the strengths, the user's bonus and flags bit 0 (+10) or else bit 1 (+20).
jint negotiationScore(jint player, jint offer, jint years, jint club, jint currentClub, jint contractMode,
                      jint flags);
// Answers the bid or contract offer of the 27-byte message record: byte 15 := 1 accepted, 2
// wavering (a first price bid that nearly suffices), 0 declined (always in months 2 and 7), with
// news 116 for an acceptance and news 115 for a decline. A price bid is rated as a move to its
// bidder (bytes 1-2) from the player's club (bytes 23-24). Answers byte 15.
jint answerBid(runtime::ByteArray* record);

} // namespace game::info
