// The frame recorder and the replay ring: the header of a tick's frame record, its sprite
// commands, appending the finished record to the ring (which sets the ticks run per frame) and
// reading the oldest kept record back. All of it is game state and runs without a screen.
#pragma once

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/match/FrameRecordFormat.h"
#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace runtime {
struct ShortArray;
}

namespace game::match {

using runtime::jint;

// The frame record, created at its full capacity when it is missing or shorter (null when the
// allocation failed).
runtime::ShortArray* ensureFrameRecord();
// Writes header words 1..54 and sets frameLength to 55; a pending event is written in the one
// record whose delay is 0, and the delay then counts down to -1. Nothing in the menus. While the
// records go unread (recordsRead) words 5..54 are left as they are.
void recordFrameHeader();
// Appends one sprite command at frameLength and advances it by 4; a command that would leave no
// room for the trailer is refused (logged once per record). Nothing in the menus.
void recordSpriteCommand(jint setIndex, jint x, jint y, jint flipX, jint flipY, jint frameCode, jint palette);
// Logs a refused sprite command, once per record.
void refuseSpriteCommand(GameStatics* s);
// The record position of the next sprite command, frameLength advanced past it; -1 when the
// command is refused (logged once per record) or in the menus. A record nobody reads (recordsRead
// false) counts its commands by this alone, their words left unwritten.
inline jint claimSpriteCommand(GameStatics* const s) {
    if (s->topState == core::kTopStateMenus) {
        return -1;
    }
    const runtime::ShortArray* const record = s->frameRecord;
    const jint at = s->frameLength;
    // The trailer needs the last word.
    if (record == nullptr || at < frame::kFirstCommandWord ||
        at + frame::kCommandLength > record->length - 1) {
        refuseSpriteCommand(s);
        return -1;
    }
    s->frameLength = at + frame::kCommandLength;
    return at;
}
// recordSpriteCommand for a caller that holds the statics, inline: the match view records a
// command for every actor it shows, every tick.
inline void recordSpriteCommandIn(GameStatics* const s, const jint setIndex, const jint x, const jint y,
                                  const jint flipX, const jint flipY, const jint frameCode,
                                  const jint palette) {
    const jint at = claimSpriteCommand(s);
    if (at < 0) {
        return;
    }
    // Within the record (checked by the claim), through its storage: nothing here allocates.
    runtime::jshort* const words = s->frameRecord->data() + at;
    words[0] = static_cast<runtime::jshort>((setIndex << 8) + (palette & 0xFF));
    words[1] = static_cast<runtime::jshort>((x << 1) + (flipX != 0 ? 1 : 0));
    words[2] = static_cast<runtime::jshort>((y << 1) + (flipY != 0 ? 1 : 0));
    words[3] = static_cast<runtime::jshort>((frameCode & 0x7FF) + (s->markerIndex << 11));
}
// Appends the finished record (frameLength + 1 shorts with its length at both ends) to the ring,
// dropping the oldest records it needs room for, and sets matchSpeedBase from the distance
// between writer and reader. Nothing in the menus.
void commitFrameRecord();
// Called with every record commitFrameRecord keeps (the record and its length in shorts), before
// anything else can allocate; null (the game's setting) calls nothing. For tests that follow a
// match record by record.
using FrameRecordObserver = void (*)(const runtime::ShortArray* record, jint length);
void setFrameRecordObserver(FrameRecordObserver observer);
// Called after every record commitFrameRecord keeps, the record observer first, whether or not
// the record was written whole: for tools and tests that follow the play tick by tick without
// reading the records. Null (the game's setting) calls nothing.
using TickObserver = void (*)();
void setTickObserver(TickObserver observer);
// Set while the frames of a match are never painted (a headless match run without its frame's
// painting): of a record, playback then reads the length and header words 1..4 and the words
// before the sprite commands, which it copies on into the next records.
void setFramePaintingSkipped(bool skipped);
// Whether a tick's record is read whole: in a watched match, with a record observer, or while
// the frames are painted (the painter shows the record playback leaves). Otherwise only what
// playback reads is recorded: the header's camera, positions and marker flags and the sprite
// commands' words are left out, frameLength still counting every command.
bool recordsRead(const GameStatics* s);
// Asks for the whole scene to be drawn again (backgroundForceRedraw).
void setViewRefresh();
// Takes the redraw request into sceneRedrawRecorded, which the next header records as bit 15 of
// word 1.
void copyViewRefresh();
// Copies the record at ringReadPos into frameRecord and sets frameLength to its length; the read
// position stays. A length outside 111..359 prints constant string 127 and changes nothing.
void readFrameRecord();
// Copies the record at ring index `at` of a ring of the replay ring's length (the replay ring or
// the highlights ring) into frameRecord, wrapping at the ring's end, and sets frameLength; returns
// its length, or -1 (nothing copied) for a missing ring or record or an implausible length.
jint copyRingRecord(const runtime::ShortArray* ring, jint at);

} // namespace game::match
