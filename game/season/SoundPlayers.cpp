// The sound players (see SoundPlayers.h).
#include "game/season/SoundPlayers.h"

#include "game/core/GameStatics.h"
#include "game/sprites/ResourcePack.h"
#include "game/sprites/SpriteLoading.h"
#include "profile/SoundManager.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/StreamsByteArray.h"
#include "runtime/StreamsPrint.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::season {

namespace {

using runtime::jint;

// This byte is written after each trace line, so each player gets its own console line.
constexpr jint kLineFeed = 10;

// Drops a pending exception; true when there was one.
bool dropPending() {
    // Catching the pending exception lets the caller carry on with the next step or the next
    // sound.
    if (runtime::getPendingException() == nullptr) {
        return false;
    }
    runtime::catchException(runtime::kException);
    return true;
}

// The player of pack entry entry, realized and prefetched, or null (logged) when its bytes cannot
// be read or make no player.
runtime::Object* makePlayer(const jint id, const jint entry) {
    runtime::ByteArray* bytes = sprites::readPackEntryBytes(entry);
    if (dropPending() || bytes == nullptr || bytes->length == 0) {
        runtime::log("sound %d: entry %d of the sound pack cannot be read; the sound stays silent", id, entry);
        return nullptr;
    }
    // The stream covers the entry's whole byte array.
    auto* stream = runtime::newObject<runtime::java_io_ByteArrayInputStream>(bytes, 0, bytes->length);
    profile::javax_microedition_media_Player* player =
        profile::Manager::createPlayer(stream, runtime::getConstantString(kSoundContentTypeConstant));
    if (dropPending() || player == nullptr) {
        runtime::log("sound %d: entry %d of the sound pack is no sound the players take; the sound stays silent",
                     id, entry);
        return nullptr;
    }
    // Realize must come before prefetch. A failure in either is logged, but the player is still
    // returned and kept.
    player->realize();
    player->prefetch();
    if (dropPending()) {
        runtime::log("sound %d: its player cannot be prepared", id);
    }
    return player;
}

// One console line per sound id: constant 135, the id, constant 136 and the player.
void traceSoundPlayers() {
    GameStatics* const s = statics();
    for (jint id = 0; s->soundPlayers != nullptr && id < s->soundPlayers->length; ++id) {
        runtime::java_io_PrintStream* const out = s->systemOut;
        // Without systemOut, no line is printed at all.
        if (out == nullptr) {
            return;
        }
        runtime::StringBuffer* const line = runtime::newStringBuffer();
        line->append(runtime::getConstantString(kSoundTraceConstant));
        line->appendInt(id);
        line->append(runtime::getConstantString(kSoundTraceSeparatorConstant));
        line->append(runtime::String::valueOfObject((*s->soundPlayers)[id]));
        out->print(line->toString());
        // Print and write failures are dropped, so one bad line does not stop the remaining ids.
        dropPending();
        out->write(kLineFeed);
        dropPending();
    }
}

} // namespace

void loadSoundPlayers() {
    GameStatics* const s = statics();
    // Players are built once. Any later call returns early, even when the first load failed.
    if (s->soundPlayers != nullptr) {
        return;
    }
    runtime::IntArray* const entries = s->soundResourceIndex;
    const jint count = entries != nullptr ? entries->length : 0;
    // The array is allocated before the pack is opened. A failed open therefore leaves every slot
    // null, and later calls still return early.
    s->soundPlayers = runtime::newObjectArray(count);
    sprites::openPack(runtime::getConstantString(kSoundPackConstant));
    if (runtime::getPendingException() != nullptr) {
        // openPack logged and raised the missing pack; every sound stays silent.
        return;
    }
    jint missing = -1;
    for (jint id = 0; id < count; ++id) {
        const jint entry = (*s->soundResourceIndex)[id];
        // A negative entry means the id has no sound, and its slot stays null.
        if (entry < 0) {
            continue;
        }
        if (entry >= s->packEntryCount) {
            runtime::log("sound %d: the sound pack has no entry %d (%d entries); the sound stays silent", id, entry,
                         s->packEntryCount);
            // Only the last missing entry is remembered. The error is raised after closePack and
            // the trace, so the pack is closed first.
            missing = entry;
            continue;
        }
        runtime::Object* const player = makePlayer(id, entry);
        (*s->soundPlayers)[id] = player;
    }
    sprites::closePack();
    traceSoundPlayers();
    if (missing >= 0) {
        sprites::raisePackError(sprites::kPackEntryMissingMessage, "sound entry %d", missing);
    }
}

} // namespace game::season
