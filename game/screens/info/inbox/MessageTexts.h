// The text of an inbox message: the template its type and record choose (a text of the text
// package, or a news template), with the placeholder tokens replaced by club and player labels,
// numbers, money and further texts, and the clubs the finished text links to recorded in
// messageOwnTeam and messageOtherTeam.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// The text of the message of type with its 27-byte record; a news template's index comes from
// byte 14 when templateFromByte is set, else from bytes 1-2. The third argument is not used.
runtime::String* buildMessageText(jint type, runtime::ByteArray* record, jint unused,
                                  jboolean templateFromByte);

} // namespace game::info
