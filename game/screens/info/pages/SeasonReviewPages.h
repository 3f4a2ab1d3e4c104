// The season review shown over the day advance (menu state 136): one page a frame, chosen by the
// week's news kind: the money, the season's objectives, the league table as the week's snapshot
// holds it, the statistics of the competition at hand, or the season's results.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// Review pages.
inline constexpr jint kReviewMoneyPage = 0;
inline constexpr jint kReviewObjectivesPage = 1;
inline constexpr jint kReviewTablePage = 2;
inline constexpr jint kReviewFirstStatsPage = 3;
inline constexpr jint kReviewResultsPage = 12;

// The statistics kind (1-3) of a statistics page.
jint reviewStatsKind(jint page);
// The first of a league's table rows the review starts at: tableFirstRow kept within 0 and
// clubs - 4 (0 for a league of fewer than four clubs).
jint reviewFirstRow(jint firstRow, jint clubs);
// Paints page weekNewsKind of the review; only draws.
void paintSeasonReviewPage();

} // namespace game::info
