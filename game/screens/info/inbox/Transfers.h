// Every change of club goes through transferPlayer: purchases, sales, loans and their returns,
// computer clubs' signings, free signings and releases. It checks the move, moves the player
// between the clubs' squad slots, keeps the user's club plan entries and wage bill right, pays the
// fee, stamps the contract and transfer state, writes the transfer history and drops the inbox
// messages the move makes obsolete. Beside it: the player's willingness to join a club, a move
// without money for the front-end squad editor, the clubs' stored funds and the last fee, and the
// dealing of generated players to the smallest squads.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// Kinds of transferPlayer: a sale or signing, a free signing of a generated player, a loan, the
// return of a loaned player to his club.
inline constexpr jint kTransferSale = 0;
inline constexpr jint kTransferFreeSigning = 1;
inline constexpr jint kTransferLoan = 2;
inline constexpr jint kTransferLoanReturn = 3;

// Results of transferPlayer: done, or the failing check.
inline constexpr jint kTransferDone = -1;
inline constexpr jint kBuyerSquadFull = 0;
inline constexpr jint kSellerSquadTooSmall = 1;
inline constexpr jint kBuyerFundsShort = 2;
inline constexpr jint kBuyerWagesShort = 3;
inline constexpr jint kNotTransferable = 6;
inline constexpr jint kNotInSellerSquad = 7;

// Moves player from club from (65535: no club) to club to (65535: a release) with the fee, his new
// wage and a contract of years; kind as above. -1 when done, else the first failing check in the
// order 6, 1, 0, 2, 3, then 7; kind 3 skips the first five. A failed check changes nothing.
jint transferPlayer(jint player, jint from, jint to, jint kind, jint fee, jint wage, jint years);
// Moves player from from's squad into to's first empty slot without money: 0 done, 1 to's squad
// is full, 2 to's wage budget less the user's wage bill is below his wage, 7 he is not in from's
// squad (nothing changes but on 0).
jint movePlayerToClub(jint player, jint from, jint to);
// Whether the player's nationality is the name of the country whose league the club plays in.
bool isFromClubCountry(jint player, jint club);
// The player's willingness (0 none) to join club from currentClub for a contract of years.
jint transferInterest(jint player, jint club, jint currentClub, jint years);
// A club's stored funds := amount / 10, rounded up from a remainder of 5 (never for a negative
// amount), kept to the 16-bit field; nothing for the user's club, whose money the season keeps.
void setTeamFunds(jint team, jint amount);
// The player's last transfer fee (record bytes 33-36).
void setPlayerLastFee(jint player, jint fee);
// Hands pendingGeneratedPlayers generated players without a club to the clubs with the smallest
// squads, one a club and pass, logging each stage; then rearranges the user's line-up quietly.
void dealGeneratedPlayers();

} // namespace game::info
