// The staff family's own screens: the second club upgrade (state 524), the question that leaves the
// training screen without its changes, the coach candidates (523) and the lists of hired coaches
// (522) and of scouts (1027, 1029, 1038). The lists show squadList's record indices from the
// window rowScroll, with menuSelection the selected entry.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// Price of one step of the second upgrade, times the level it buys.
inline constexpr jint kUpgradeStepPrice = 25000;
// Levels of the second upgrade: 0, 1 and 2.
inline constexpr jint kTopUpgradeLevel = 2;
// Rows of the candidate list and of the result lists (the result rows, 34 px apart from y 128,
// the squad lists' pitch, fill the list panel's frame as the squad lists' eleven rows do).
inline constexpr jint kCandidateRows = 4;
inline constexpr jint kResultRows = 11;

// One frame of the upgrade screen: the three level boxes, the budget left and the next level's
// price, the level's title and description, the page animations and the hint; the buy question
// (one button at the top level or when the budget left is short) books the price and raises
// upgradeLevelB on yes. The right soft key drops the animations and leaves for 520.
void updateUpgradeScreen();

// While resetDialogOpen: one frame of the leave question (text 690); yes drops the training
// screen's place and the page animations and enters 520. False (nothing drawn) while it is shut.
jboolean updateResetDialog();

// One frame of the coach candidates: four rows from the window with name, code and yearly wage,
// the selected one's categories below, the category pop-up ('#' or action button 8) and up/down
// moves; the selected name goes to selectedRecordName. 1 when the moves were taken; 0 when there
// are no candidates (notice 295, whose answer enters 520) or an overlay, the pop-up or the
// handler's notice (searchNoticeOpen) holds the keys.
jint paintPlayerDetailScreen();

// One frame of a result list (mode 0 coaches, mode 1 scouts): up to eleven numbered rows 34 apart
// from y 128 with the selected record's details beside them; touch and up/down select, the window
// wrapping with the cursor. Without results the notice (state 1029) or the question of its mode
// leads on. 1 when the list took its keys, else 0.
jint updatePlayerSearchList(jint mode);

// The text of category k (categoryTexts) as the coach list shows it: its first constant string 124
// replaced by constant string 125, unchanged without one; null for a category without a text.
runtime::String* coachCategoryText(jint k);

} // namespace game::info
