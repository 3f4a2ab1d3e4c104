// The offer screens of the transfer family: the transfer bid (a new bid, or the answer to a
// selling club's reply), the contract offer (to another club's player, to the user's own player
// and at the start of a new game) and the counter-offer. Each is called once per frame by its
// menu handler, reads the frame's keys and touches, paints through the management painters and
// posts the offer as an inbox message.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// The demand when the player refuses to talk.
inline constexpr jint kRefusedDemand = 88888;

// One frame of the transfer bid screen (states 0x100007 and 0x10000C) for chosenPlayer.
void updateTransferBidScreen();
// One frame of the contract offer screen (states 0x100008, 0x10000D, 0x20002 and 73).
void updateContractOfferScreen();
// One frame of the counter-offer screen (state 0x10000E) for chosenPlayer and offerMessage.
void updateCounterOfferScreen();

// The monthly wage a player asks for from the distance r = 60 - willingness and his base wage
// demand: kRefusedDemand above 40, 100 % to 200 % of base from 30 to 40, 25 % to 133 % from 0 to
// 29, and 25 % below 0.
jint contractDemandFor(jint distance, jint base);
// offerAsk := the demand of chosenPlayer for a contract of offerRound + 1 years, with the two
// clubs the menu state and offerMessage give.
void recomputeContractDemand();
// The amount the offer screens' entry holds: 0 when it is empty or holds no number.
jint enteredAmount();

} // namespace game::info
