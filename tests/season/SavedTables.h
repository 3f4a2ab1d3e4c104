// Every league's table as the career holds it (the user's league from its competition record, the
// others from their saved states), and what a table that adds up must hold: each club's points are
// 3 a win and 1 a draw, the goal differences sum to zero, the matches won equal the matches lost
// and the draws pair up. Read after a career continued from its saved stores, they are the saved
// career's tables.
#pragma once

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueTables.h"

namespace game::headless {

struct TableRow {
    jint club = -1;
    jint points = 0;
    jint wins = 0;
    jint draws = 0;
    jint losses = 0;
    jint difference = 0;
    jint played() const { return wins + draws + losses; }
};

struct LeagueTable {
    jint league = -1;
    std::vector<TableRow> rows;
};

inline constexpr jint kTableLeagues = 13;

inline std::vector<LeagueTable> savedLeagueTables() {
    GameStatics* const s = statics();
    std::vector<LeagueTable> tables;
    jint start = 0;
    for (jint l = 0; l < kTableLeagues && s->leagueSizes != nullptr && l < s->leagueSizes->length; ++l) {
        const jint n = (*s->leagueSizes)[l];
        LeagueTable table{l, {}};
        if (l == s->userLeague) {
            season::loadCompetitionRecord(1);
        } else {
            season::selectLeagueState(0, l, 0);
        }
        for (jint p = 0; p < n; ++p) {
            const runtime::ByteArray* const row = season::standingsRow(p);
            if (row == nullptr) {
                continue;
            }
            const jint club =
                l == s->userLeague ? (*s->competitionTeams)[p] : (*s->leagueTeamOrder)[start + p];
            table.rows.push_back(
                {club, (*row)[season::standings::kPoints] & 0xFF, (*row)[season::standings::kWins] & 0xFF,
                 (*row)[season::standings::kDraws] & 0xFF, (*row)[season::standings::kLosses] & 0xFF,
                 core::readShortBE(row, season::standings::kGoalDifference)});
        }
        start += n;
        tables.push_back(std::move(table));
    }
    // The user's league stays the one loaded, as the career had it.
    season::loadCompetitionRecord(1);
    return tables;
}

// What does not add up in a table, one line each.
inline std::vector<std::string> tableFaults(const LeagueTable& table) {
    std::vector<std::string> faults;
    const std::string name = "league " + std::to_string(table.league);
    jint difference = 0;
    jint wins = 0;
    jint draws = 0;
    jint losses = 0;
    for (const TableRow& row : table.rows) {
        if (row.points != 3 * row.wins + row.draws) {
            faults.push_back(name + ", club " + std::to_string(row.club) + ": " + std::to_string(row.points) +
                             " points of W" + std::to_string(row.wins) + " D" + std::to_string(row.draws));
        }
        difference += row.difference;
        wins += row.wins;
        draws += row.draws;
        losses += row.losses;
    }
    if (difference != 0) {
        faults.push_back(name + ": goal differences sum to " + std::to_string(difference));
    }
    if (wins != losses || draws % 2 != 0) {
        faults.push_back(name + ": " + std::to_string(wins) + " won, " + std::to_string(losses) + " lost, " +
                         std::to_string(draws) + " drawn");
    }
    return faults;
}

// The clubs of a table that played more or fewer than `matches` matches, give or take `slack`.
inline std::vector<std::string> clubsOffTheirMatches(const LeagueTable& table, const jint matches,
                                                     const jint slack) {
    std::vector<std::string> off;
    for (const TableRow& row : table.rows) {
        if (row.played() < matches - slack || row.played() > matches + slack) {
            off.push_back("league " + std::to_string(table.league) + ", club " + std::to_string(row.club) +
                          ": " + std::to_string(row.played()) + " of " + std::to_string(matches));
        }
    }
    return off;
}

} // namespace game::headless
