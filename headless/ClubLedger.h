// What every transfer must conserve, read from the club database as it stands: the money of all
// clubs (the computer clubs' stored funds, the user's running money from the season's counters)
// and where every player sits (the clubs whose squad slots name him, plainly or as away on loan).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "headless/TestingNames.h"

namespace game::headless {

struct ClubLedger {
    std::int64_t money = 0;
    std::vector<int> plainSlots;  // per player: squad slots holding him plainly
    std::vector<int> loanedSlots; // per player: squad slots holding him as away on loan

    static ClubLedger read() {
        GameStatics* const s = statics();
        ClubLedger ledger;
        ledger.plainSlots.assign(static_cast<std::size_t>(s->playerCount), 0);
        ledger.loanedSlots.assign(static_cast<std::size_t>(s->playerCount), 0);
        for (runtime::jint team = 0; team < s->teamCount; ++team) {
            ledger.money +=
                team == s->userTeam ? club::getTeamFunds(team) : 10LL * club::teamRecordValue(team);
            for (runtime::jint slot = 0; slot < club::kSquadSlots; ++slot) {
                const runtime::jint value =
                    core::readShortBE(s->teamRecords, team * club::kTeamRecordBytes + 2 * slot) & 0xFFFF;
                const runtime::jint player = value & 0x7FFF;
                if (value == 0xFFFF || player >= s->playerCount) {
                    continue;
                }
                ++((value & 0x8000) != 0 ? ledger.loanedSlots
                                         : ledger.plainSlots)[static_cast<std::size_t>(player)];
            }
        }
        return ledger;
    }

    // The players who break the squad rules: in two squads, or with a club field that names a
    // club whose squad does not hold him plainly (or none while a squad does).
    static std::vector<std::string> misplacedPlayers() {
        GameStatics* const s = statics();
        std::vector<int> squads(static_cast<std::size_t>(s->playerCount), 0);
        std::vector<runtime::jint> holder(static_cast<std::size_t>(s->playerCount), 0xFFFF);
        for (runtime::jint team = 0; team < s->teamCount; ++team) {
            for (runtime::jint slot = 0; slot < club::kSquadSlots; ++slot) {
                const runtime::jint value =
                    core::readShortBE(s->teamRecords, team * club::kTeamRecordBytes + 2 * slot) & 0xFFFF;
                if ((value & 0x8000) == 0 && value < s->playerCount) {
                    ++squads[static_cast<std::size_t>(value)];
                    holder[static_cast<std::size_t>(value)] = team;
                }
            }
        }
        std::vector<std::string> problems;
        for (runtime::jint p = 0; p < s->playerCount; ++p) {
            const int plain = squads[static_cast<std::size_t>(p)];
            const runtime::jint team = club::getPlayerField17(p);
            const runtime::jint held = holder[static_cast<std::size_t>(p)];
            if (plain > 1) {
                problems.push_back("player " + std::to_string(p) + " is in " + std::to_string(plain) +
                                   " squads");
            } else if (team != 0xFFFF && team < s->teamCount && held != team) {
                problems.push_back(
                    "player " + std::to_string(p) + " of team " + std::to_string(team) +
                    (plain == 0 ? " is in no squad" : " sits in team " + std::to_string(held)));
            } else if (team == 0xFFFF && plain != 0) {
                problems.push_back("player " + std::to_string(p) + " without a club is in a squad");
            }
        }
        return problems;
    }

    static bool inSquad(const runtime::jint team, const runtime::jint player) {
        for (runtime::jint slot = 0; slot < club::kSquadSlots; ++slot) {
            if ((club::getTeamPlayerId(team, slot) & 0xFFFF) == player) {
                return true;
            }
        }
        return false;
    }
};

} // namespace game::headless
