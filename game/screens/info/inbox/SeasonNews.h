// The season's news items: a situation (a match report, the league table, a transfer outcome,
// money trouble) is described as sets of facts, one byte per fact in snapshotCurrent, and every
// news template whose key equals a remembered set is posted as an inbox message with its wording.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// Posts the news of type 108-119 with the ten message parameters a1..a10 (-1 none): 109 the league
// table after a league day, 110 the report of the user's match, 113 and 115-119 fixed situations
// (119 only while the user's money is short). Other types post nothing.
void postSeasonNews(jint type, jint a1, jint a2, jint a3, jint a4, jint a5, jint a6, jint a7, jint a8,
                    jint a9, jint a10);

} // namespace game::info
