// The manager's inbox: the scrolled list of the messages the game posts (subject and date), the
// selected message in full below it, the answer panel of messages that ask for an answer, and
// the pop-ups some answers open (numbered choice, option, confirmation, notice). One call paints
// and handles the input of one frame; menu state 133 calls it in mode 0, 1030 in mode 1.
//
// The list is the club database's (inboxListOffsets and inboxListCount, built by
// refreshInboxScreen); the screen keeps its cursor, first row and unread count, and marks a
// message deleted by setting its type byte to 255, which the list never shows again.
#pragma once

#include "runtime/JavaTypes.h"
#include "runtime/Arrays.h"
#include "runtime/String.h"

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// Menu states the inbox runs in and leaves to.
inline constexpr jint kInboxState = 133;
inline constexpr jint kTransferInboxState = 1030;
inline constexpr jint kInboxLeftState = 134;
inline constexpr jint kSeasonListState = 72;
inline constexpr jint kBidOfferState = 0x100007;
inline constexpr jint kContractOfferState = 0x100008;
inline constexpr jint kBidAnswerState = 0x10000C;
inline constexpr jint kContractAnswerState = 0x10000D;
inline constexpr jint kCounterOfferState = 0x10000E;

// One frame of the inbox. Mode 0 leaves an empty inbox for state 134 at once; mode 1 shows the
// empty-inbox text instead.
void updateInboxScreen(jint mode);
// The subject text id of a row of message type.
jint inboxSubjectText(jint type);
// The text the message screen shows first for a message record (its body's first line that has
// one); null when the type has none.
runtime::String* inboxMessageText(runtime::ByteArray* record);
// The text ids of the answers the message under the cursor offers, in the panel's order, as the
// last frame built its body; null when it offers none.
runtime::IntArray* inboxAnswerTexts();
// Whether any of the inbox's four pop-ups is up (the family handlers' right soft key waits).
jboolean inboxPopupOpen();
// The season message of team: for the user's club, the list of players whose contract ends
// (squadList) is made again and the contract notice (message 8) posted while it holds anyone;
// other clubs get none.
void postSeasonMessage(jint team);

} // namespace game::info
