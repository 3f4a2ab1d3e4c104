// The sound players: one per sound id that has an entry in the sound pack, made once, at start-up
// and again (doing nothing then) when a match has been loaded.
#pragma once

namespace game::season {

// Makes soundPlayers once, one slot per id of soundResourceIndex: for each id with an entry, the
// entry of the sound pack (constant string 133) becomes a player of content type constant string
// 134, realized and prefetched; ids without an entry keep null. Then one trace line per id goes
// to the console: constant string 135, the id, constant string 136 and the player (console
// errors are dropped). A sound that cannot be read or is no sound the players take is logged and
// keeps null, and the others are still made; a missing pack (constant string 107) or an entry
// number the pack lacks (constant string 106) is left raised for the caller once the pack is
// closed. Nothing happens when soundPlayers exists.
void loadSoundPlayers();

// Constant strings of the sound pack, its content type and the trace line.
inline constexpr int kSoundPackConstant = 133;
inline constexpr int kSoundContentTypeConstant = 134;
inline constexpr int kSoundTraceConstant = 135;
inline constexpr int kSoundTraceSeparatorConstant = 136;

} // namespace game::season
