// Sorting the squad list, choosing a transfer target and listing a squad (see SquadLists.h).
#include "game/club/SquadLists.h"

#include <algorithm>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/services/InformationScreenServices.h"
#include "runtime/Log.h"

namespace game::club {

using runtime::IntArray;

namespace {

constexpr jint kColumns = 6;
constexpr jint kValueColumn = 4;
// The price window: a team with up to 500 pays up to its money, a richer one a fifth to two thirds.
constexpr jint kSmallFunds = 500;
constexpr jint kLowShare = 5;
constexpr jint kHighShareNumerator = 2;
constexpr jint kHighShareDenominator = 3;
// At 21 candidates or more the pick is among the 21 cheapest.
constexpr jint kCheapestPick = 21;

GameStatics* s() {
    return statics();
}

jint listCapacity() {
    const IntArray* const list = s()->squadList;
    return list == nullptr ? 0 : std::min(list->length, kSquadListCapacity);
}

} // namespace

// Inserts each entry in turn: the scan moves past placed entries while comparePlayers(x, entry,
// column) is non-zero, so x lands just before the first placed entry that returns 0. For example,
// with [a, b, c], c goes after a and b if both compare non-zero.
void sortSquadList(const jint column, const jboolean keepFlags) {
    GameStatics* const block = s();
    if (column < 0 || column >= kColumns) {
        runtime::log("sortSquadList: no column %d", column);
        return;
    }
    // Made on first use with all bytes zero, so the first sort by any column sorts rather than
    // reverses.
    if (block->squadSortFlags == nullptr) {
        block->squadSortFlags = runtime::newByteArray(kColumns);
    }
    block->rowScroll = 0;
    block->listPage = 0;
    // Clamping keeps a stale or oversized squadListCount from reading or writing past the list.
    const jint count = std::clamp(block->squadListCount, 0, listCapacity());
    IntArray* const work = runtime::newIntArray(count);
    for (jint i = 0; i < count; ++i) {
        (*work)[i] = -1;
    }
    // This branch runs when the column was the last one marked and keepFlags is clear. It only
    // reverses the list: [a, b, c] becomes [c, b, a].
    if ((*block->squadSortFlags)[column] != 0 && keepFlags == 0) {
        for (jint i = 0; i < count; ++i) {
            (*work)[i] = (*block->squadList)[count - 1 - i];
        }
    } else {
        for (jint filled = 0; filled < count; ++filled) {
            const jint x = (*block->squadList)[filled];
            jint place = 0;
            while (place < filled &&
                   core::informationScreenServices().comparePlayers(x, (*work)[place], column) != 0) {
                ++place;
            }
            for (jint j = filled; j > place; --j) {
                (*work)[j] = (*work)[j - 1];
            }
            (*work)[place] = x;
        }
    }
    for (jint i = 0; i < count; ++i) {
        (*block->squadList)[i] = (*work)[i];
    }
    // With keepFlags set the marks stay as they were. A later user sort by the same column
    // therefore still reverses the list.
    if (keepFlags == 0) {
        for (jint i = 0; i < kColumns; ++i) {
            (*block->squadSortFlags)[i] = i == column ? 1 : 0;
        }
    }
}

// Overwrites squadList with the candidates. squadListCount is reset first, so every early return
// leaves an empty list.
jint chooseTransferTarget(const jint team, const jboolean listedOnly) {
    GameStatics* const block = s();
    const jint needed = getNeededPosition(team);
    const jint funds = getTeamFunds(team);
    const jint capacity = listCapacity();
    block->squadListCount = 0;
    if (capacity == 0) {
        runtime::log("chooseTransferTarget: no squad list");
        return -1;
    }
    // Collection stops once the list is full. Players past that point are never considered.
    for (jint player = 0; player < block->playerCount && block->squadListCount < capacity; ++player) {
        const jint owner = getPlayerField17(player);
        // Skips the team's own players, players with no owner, and players whose position mask
        // shares no bit with the needed one.
        if (owner == team || owner == kNoId || (readRecord28Int(player) & needed) == 0) {
            continue;
        }
        if (listedOnly != 0 && (playerByte(player, player::kListing) & player::kListedFlag) == 0) {
            continue;
        }
        const jint price = getPlayerAskingPrice(player);
        // A listed-only search takes any price. Otherwise funds 900 gives a window of 900/5 = 180
        // up to 2*900/3 = 600, while funds of 500 or less allow any price up to the funds.
        if (listedOnly == 0) {
            const bool fits = funds <= kSmallFunds
                                  ? price <= funds
                                  : runtime::idiv(funds, kLowShare) <= price &&
                                        price <= runtime::idiv(runtime::imul(kHighShareNumerator, funds),
                                                               kHighShareDenominator);
            if (!fits) {
                continue;
            }
        }
        (*block->squadList)[block->squadListCount++] = player;
    }
    const jint count = block->squadListCount;
    if (count == 0) {
        return -1;
    }
    // Fewer than 21 candidates are drawn from evenly without sorting.
    if (count < kCheapestPick) {
        return (*block->squadList)[core::randomRange(0, count - 1)];
    }
    // keepFlags 1 always sorts, never reverses, and leaves the marks alone. With count 30, the
    // pick comes from indices 9..29.
    sortSquadList(kValueColumn, 1);
    return (*block->squadList)[core::randomRange(count - kCheapestPick, count - 1)];
}

void listTeamSquad(const jint team) {
    GameStatics* const block = s();
    jint count = 0;
    // Empty slots (negative ids) are skipped, so the list keeps slot order without gaps. listPage
    // is not reset here, unlike in sortSquadList.
    for (jint slot = 0; slot < kSquadSlots && count < kSquadListCapacity; ++slot) {
        const jint player = getTeamPlayerId(team, slot);
        if (player >= 0 && block->squadList != nullptr && block->squadList->inBounds(count)) {
            (*block->squadList)[count++] = player;
        }
    }
    block->squadListCount = count;
    block->rowScroll = 0;
}

} // namespace game::club
