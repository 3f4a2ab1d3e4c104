// The tactics editor: the formation page (families and their three variants), the team tactics
// page (13 settings of the user's match team, 7 rows shown) and the player instructions page (a
// player row and his 12 instructions, 5 shown, with his rating line). The menu handlers call one
// of them once a frame while its menu state is current; each takes the team set-up snapshot
// when none is valid, paints the page, changes the team at once and answers 1 on the frame the
// page is left (the left soft key keeps the changes, the discard question's first button puts
// the snapshot back), else 0. Every page is called with side 0, the user's team.
#pragma once

#include "runtime/JavaTypes.h"

namespace game {
struct GameStatics;
}

namespace game::management {

using runtime::jint;

// The rows of the two scrolled pages and how many of them are shown.
inline constexpr jint kTacticsRows = 13;
inline constexpr jint kTacticsVisibleRows = 7;
inline constexpr jint kInstructionSlots = 5;
// The option counts by row: the team tactics rows (row 0 the mentality) and the instruction rows
// (row 0 the player).
inline constexpr jint kTacticsOptions[kTacticsRows] = {5, 3, 4, 7, 3, 2, 3, 3, 2, 11, 11, 11, 11};
inline constexpr jint kInstructionOptions[kTacticsRows] = {11, 6, 4, 5, 4, 3, 3, 3, 3, 3, 3, 3, 4};

// The editor's statics as the static set-up leaves them: the snapshot records made, no snapshot
// taken, the formation page on its list of families (formationPageMode -1).
void initTacticsEditor(GameStatics* block);

// The formation page: the families, a family's variants, each move applied at once (menu states
// 258, 514, 0x800003).
jint updateFormationPage(jint side);
// The team tactics page: 13 settings, 7 rows shown (menu states 260, 515, 0x800001).
jint updateTeamTacticsPage(jint side);
// The player instructions page: the player row, his 12 instructions, 5 shown, and his rating line
// (menu states 261, 516, 0x800002).
jint updatePlayerInstructionsPage(jint side);

// The number of the instructions page's rating line for cursor row `row` and line-up player
// `player` of the user's side (from his match record), and the palette it is drawn in.
jint instructionRating(jint row, jint player);
jint ratingPalette(jint rating);
// The team setting of tactics row 1-12 and the instruction of row 1-12 of player, as the pages
// read and write them; row 0 of the tactics page is the mentality.
jint tacticsValue(jint row);
void setTacticsValue(jint row, jint value);
jint instructionValue(jint player, jint row);
void setInstructionValue(jint player, jint row, jint value);

} // namespace game::management
