// The club's money and season-objectives screen: one section a frame (objectives, money, the
// league-position history, the season's results, the transfer budget, the ticket prices and
// ground upgrades) in the start-of-season, running-season or new-game view; and the ticket and
// upgrade section's own input, with its upgrade and leave questions.
#pragma once

#include <cstdint>

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// Views of the finance screen.
inline constexpr jint kSeasonStartView = 0;
inline constexpr jint kRunningSeasonView = 1;
inline constexpr jint kNewGameView = 2;

// Sections of the finance screen.
inline constexpr jint kObjectivesSection = 0;
inline constexpr jint kMoneySection = 1;
inline constexpr jint kHistorySection = 2;
inline constexpr jint kResultsSection = 3;
inline constexpr jint kTransferBudgetSection = 4;
inline constexpr jint kTicketsSection = 5;

// A ground upgrade raises the ground's size step by this much, never past the largest step.
inline constexpr jint kUpgradeSizeStep = 5;
inline constexpr jint kLargestGroundStep = 59;
// Upgrades a career can buy.
inline constexpr jint kUpgradeLimit = 2;

// The sum or difference as the game's 32-bit arithmetic gives it (a corrupt counter wraps, it
// does not trap).
jint wrapped(std::int64_t value);
// An amount rounded toward zero to a multiple of 10 when positive; others as they are.
jint roundedToTens(jint amount);

// Paints section `section` of the finance screen in view `mode`; the last argument is not read.
// The tickets section also moves its row cursor and the selected row's price.
void paintFinancePage(jint mode, jint section, jint unused);
// One frame of menu state 8199: the tickets section with its input, or its open question. Makes
// the two page animations when missing. False when the section ends (left with the prices kept,
// or after the leave question).
jboolean updateUpgradeSection();

// The objective rows (league, cup, continental) of `mode`, moved down by dy.
void paintObjectiveRows(jint mode, jint dy);
// The season's result rows (league, cup, continental), moved down by dy.
void paintResultRows(jint dy);
// A money row: label text id at x 30 (left), the amount at x 456 (right, highlighted).
void paintMoneyRow(jint labelText, jint amount, jint y);

} // namespace game::info
