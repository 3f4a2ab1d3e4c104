// The frame recorder and the replay ring (see FrameRecorder.h).
#include "game/match/view/FrameRecorder.h"

#include <algorithm>

#include "game/core/GameStatics.h"
#include "game/core/Sound.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/match/FrameRecordFormat.h"
#include "runtime/Arrays.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"

namespace game::match {

using namespace game::match::frame;
using runtime::jshort;

namespace {

// The diagnostic printed for a record that cannot be read back.
constexpr jint kBadRecordText = 127;
// Two teams of eleven pitch slots; recordPlayers writes two words per slot, so the player block is
// 2 × 2 × 11 = 44 words starting at kFirstPlayerWord.
constexpr jint kTeams = 2;
constexpr jint kPitchSlots = 11;
// Positions are stored right-shifted by 8, so an x of 4660 is recorded as 18.
constexpr jint kPositionShift = 8;
// The CPlayer::outOfPlay value that makes a player be written as kAbsent.
constexpr jint kOutOfPlay = 1;

// While the top state is the menus, recordFrameHeader and commitFrameRecord return at once.
bool inMenus() {
    return statics()->topState == core::kTopStateMenus;
}

void put(runtime::ShortArray* record, const jint index, const jint value) {
    (*record)[index] = static_cast<jshort>(value);
}

// Gives 0 when the team list is missing, the index is out of range or the entry is null, so the
// score word can still be packed.
jint goalsOf(const jint teamIndex) {
    const runtime::ObjectArray* const teams = statics()->matchTeams;
    const auto* const team = teams != nullptr && teams->inBounds(teamIndex)
                                 ? static_cast<const CTeam*>((*teams)[teamIndex])
                                 : nullptr;
    return team != nullptr ? team->goals : 0;
}

// Words of team t's eleven pitch players: x >> 8, y >> 8, both -1 out of play (or missing). The
// record holds a whole header (ensureFrameRecord) and nothing here allocates: its words are
// written straight, each team's players read once.
void recordPlayers(runtime::ShortArray* record) {
    // The player words are written through raw storage with no bounds check, so this assertion is
    // what keeps the 44 of them inside the record.
    static_assert(kFirstPlayerWord + 2 * kTeams * kPitchSlots <= kRecordCapacity);
    jshort* const words = record->data() + kFirstPlayerWord;
    const runtime::ObjectArray* const teams = statics()->matchTeams;
    for (jint t = 0; t < kTeams; ++t) {
        const auto* const team =
            teams != nullptr && teams->inBounds(t) ? static_cast<const CTeam*>((*teams)[t]) : nullptr;
        const runtime::ObjectArray* const players = team != nullptr ? team->players : nullptr;
        // Slots at or past the team's player count, or all of them when there is no team, are
        // written as absent.
        const jint present = players != nullptr ? std::min(kPitchSlots, players->length) : 0;
        // Each team takes 22 words, so team 1's block starts at kFirstPlayerWord + 22.
        jshort* const teamWords = words + 2 * kPitchSlots * t;
        for (jint slot = 0; slot < kPitchSlots; ++slot) {
            const auto* const player =
                slot < present ? static_cast<const CPlayer*>((*players)[slot]) : nullptr;
            const bool absent = player == nullptr || player->outOfPlay == kOutOfPlay;
            teamWords[2 * slot] = static_cast<jshort>(absent ? kAbsent : player->x >> kPositionShift);
            teamWords[2 * slot + 1] = static_cast<jshort>(absent ? kAbsent : player->y >> kPositionShift);
        }
    }
}

// Shorts from the read position to the write position going forwards (the whole ring when they
// meet with data in it).
jint freeShorts(const GameStatics* s) {
    // With read 100 and write 40 this gives 60; with read 40 and write 100 it gives kRingLength -
    // 60; when the two are equal it gives the whole ring.
    jint free = s->ringReadPos - s->ringWritePos;
    if (s->ringReadPos <= s->ringWritePos || s->ringHasData == 0) {
        free += kRingLength;
    }
    return free;
}

// Applied both to new records and to lengths read back from the ring; any value outside
// kShortestRecord..kRecordCapacity is treated as corrupt.
bool plausibleLength(const jint length) {
    return length >= kShortestRecord && length <= kRecordCapacity;
}

// Only resets the positions and the data flag; the ring's words are left as they were.
void emptyRing(GameStatics* s) {
    s->ringReadPos = 0;
    s->ringWritePos = 0;
    s->ringHasData = 0;
}

// 1 when the writer is close behind the reader, else 2 while it is not far ahead of it.
jint ticksPerFrame(const GameStatics* s) {
    // Write 10 behind read gives 1 when kCloseBehind exceeds 10; otherwise the result is 2 unless
    // write is more than kFarAhead past read.
    const jint behind = s->ringReadPos - s->ringWritePos;
    if (behind > 0 && behind < kCloseBehind) {
        return 1;
    }
    const jint ahead = s->ringWritePos - s->ringReadPos;
    return ahead <= kFarAhead ? 2 : 1;
}

// The commit observers; they hold no reference, only a function.
FrameRecordObserver& recordObserver() {
    // Function-local statics, null until a setter stores a function.
    static FrameRecordObserver observer = nullptr;
    return observer;
}
TickObserver& tickObserver() {
    static TickObserver observer = nullptr;
    return observer;
}
// Read only by recordsRead.
bool framePaintingSkipped = false;

} // namespace

// Reallocates when the record is missing or shorter than kRecordCapacity; if allocation fails it
// returns null and leaves any older, shorter record in place.
runtime::ShortArray* ensureFrameRecord() {
    GameStatics* const s = statics();
    if (s->frameRecord == nullptr || s->frameRecord->length < kRecordCapacity) {
        runtime::ShortArray* const record = runtime::newShortArray(kRecordCapacity);
        if (record == nullptr || runtime::exceptionPending()) {
            return nullptr;
        }
        s->frameRecord = record;
    }
    return s->frameRecord;
}

// Must run before a frame's sprite commands: it clears the overflow-logged flag, so each frame
// logs at most once, and sets frameLength to kHeaderEnd so commands follow the header.
void recordFrameHeader() {
    if (inMenus()) {
        return;
    }
    runtime::ShortArray* const record = ensureFrameRecord();
    if (record == nullptr) {
        return;
    }
    GameStatics* const s = statics();
    s->recordOverflowLogged = 0;
    // The shoot-out kick count is packed only in match period 5; every other period packs 0.
    const jint kicks = s->matchPeriod == 5 ? s->shootoutKicks : 0;
    put(record, kPhaseWord, packPhaseWord(s->sceneRedrawRecorded != 0, s->matchPhase, s->phaseStep, kicks));
    put(record, kClockWord, packClockWord(s->matchPeriod, s->clockMinute * 60 + s->clockSecond));
    put(record, kAddedTimeWord, s->addedTimeLeftMinutes * 60 + s->addedTimeLeftSeconds);
    // The event is packed only on the frame its delay reaches 0. With a delay of 2, the third
    // header carries it; the delay then sits at -1 and is no longer decremented.
    const jint event = s->pendingEventDelay == 0 ? s->pendingEvent : 0;
    put(record, kScoreWord, packScoreWord(goalsOf(0), goalsOf(1), event));
    if (s->pendingEventDelay >= 0) {
        --s->pendingEventDelay;
    }
    // commitFrameRecord keeps frameLength + 1 words, so the trailing copy of the length lands at
    // index frameLength.
    s->frameLength = kHeaderEnd;
    if (!recordsRead(s)) {
        return;
    }
    // Camera, player, ball and marker words are written only when recordsRead says someone will
    // read them.
    put(record, kCameraXWord, s->cameraX);
    put(record, kCameraYWord, s->cameraY);
    recordPlayers(record);
    const Actor* const ball = s->ball;
    put(record, kBallWord, ball != nullptr ? ball->x >> kPositionShift : 0);
    put(record, kBallWord + 1, ball != nullptr ? ball->y >> kPositionShift : 0);
    put(record, kBallWord + 2, ball != nullptr ? ball->z >> kPositionShift : 0);
    put(record, kMarkerFlagsWord, s->markerFlags);
}

// Logs only the first refusal after recordFrameHeader clears the flag.
void refuseSpriteCommand(GameStatics* const s) {
    if (s->recordOverflowLogged == 0) {
        s->recordOverflowLogged = 1;
        runtime::log("match view: no room for a sprite command at %d; the rest of the frame is left out",
                     s->frameLength);
    }
}

void recordSpriteCommand(const jint setIndex, const jint x, const jint y, const jint flipX, const jint flipY,
                         const jint frameCode, const jint palette) {
    recordSpriteCommandIn(statics(), setIndex, x, y, flipX, flipY, frameCode, palette);
}

// Allocates the ring on first use and appends the record, with its length stored at both ends,
// after dropping the oldest records until it fits. It then recomputes matchSpeedBase and calls the
// observers.
void commitFrameRecord() {
    if (inMenus()) {
        return;
    }
    GameStatics* const s = statics();
    runtime::ShortArray* const record = s->frameRecord;
    if (s->replayRing == nullptr) {
        runtime::ShortArray* const ring = runtime::newShortArray(kRingLength);
        if (ring == nullptr || runtime::exceptionPending()) {
            return;
        }
        s->replayRing = ring;
        emptyRing(s);
    }
    const jint length = s->frameLength + 1;
    // A missing record or a length out of range is logged once and the frame is dropped; the ring
    // is unchanged.
    if (record == nullptr || length > record->length || !plausibleLength(length)) {
        runtime::logOnce("match view: frame record of length %d not kept", length);
        return;
    }
    runtime::ShortArray* const ring = s->replayRing;
    jint free = freeShorts(s);
    // Strictly more than the length must be free, so after the write the write position stops
    // short of the read position instead of meeting it.
    while (free <= length) {
        const jint oldest = (*ring)[s->ringReadPos];
        if (!plausibleLength(oldest)) {
            // A corrupt length cannot be walked past: start the ring afresh.
            runtime::log("match view: replay ring holds a bad length %d at %d; emptied", oldest,
                         s->ringReadPos);
            emptyRing(s);
            free = kRingLength;
            break;
        }
        // Skips the oldest record by its leading length, wrapping around: read at kRingLength - 10
        // with a 30-word record moves to 20.
        s->ringReadPos = (s->ringReadPos + oldest) % kRingLength;
        free += oldest;
    }
    put(record, kLengthWord, length);
    put(record, length - 1, length);
    // The part that fits before the ring's end goes first and the rest wraps to the start: write
    // at kRingLength - 5 with length 12 gives 5, then 7.
    const jint first = s->ringWritePos + length <= kRingLength ? length : kRingLength - s->ringWritePos;
    // Copied through the raw storage: nothing here allocates, and the lengths were checked above.
    const jshort* const from = record->data();
    std::copy_n(from, first, ring->data() + s->ringWritePos);
    std::copy_n(from + first, length - first, ring->data());
    s->ringWritePos = (s->ringWritePos + length) % kRingLength;
    s->ringHasData = 1;
    // The game's tick rate follows how far the writer now is from the reader.
    s->matchSpeedBase = ticksPerFrame(s);
    if (recordObserver() != nullptr) {
        recordObserver()(record, length);
    }
    // The observers see the record only after it is in the ring.
    if (tickObserver() != nullptr) {
        tickObserver()();
    }
}

void setFrameRecordObserver(const FrameRecordObserver observer) {
    recordObserver() = observer;
}

void setTickObserver(const TickObserver observer) {
    tickObserver() = observer;
}

void setFramePaintingSkipped(const bool skipped) {
    framePaintingSkipped = skipped;
}

// False only when frame painting is skipped, matchDayMode is nonzero and no record observer is
// set.
bool recordsRead(const GameStatics* const s) {
    return !framePaintingSkipped || s->matchDayMode == 0 || recordObserver() != nullptr;
}

void setViewRefresh() {
    statics()->backgroundForceRedraw = 1;
}

// Must run before recordFrameHeader, which packs sceneRedrawRecorded into the phase word.
void copyViewRefresh() {
    GameStatics* const s = statics();
    s->sceneRedrawRecorded = s->backgroundForceRedraw;
}

// Copies the record at the read position without advancing the read position. A bad length prints
// the kBadRecordText line and leaves replayFrameCounter unchanged.
void readFrameRecord() {
    GameStatics* const s = statics();
    const runtime::ShortArray* const ring = s->replayRing;
    runtime::ShortArray* const record = ensureFrameRecord();
    if (ring == nullptr || record == nullptr) {
        return;
    }
    if (!plausibleLength((*ring)[s->ringReadPos])) {
        core::printConstantLine(kBadRecordText, 0, false);
        return;
    }
    ++s->replayFrameCounter;
    copyRingRecord(ring, s->ringReadPos);
}

// Returns the copied length, or -1 when the ring is missing or not kRingLength long, when at is
// out of range, or when the stored length is implausible. frameLength is set to the full length.
jint copyRingRecord(const runtime::ShortArray* const ring, const jint at) {
    runtime::ShortArray* const record = ensureFrameRecord();
    if (ring == nullptr || record == nullptr || at < 0 || at >= ring->length || ring->length != kRingLength) {
        return -1;
    }
    const jint length = (*ring)[at];
    if (!plausibleLength(length)) {
        return -1;
    }
    // The record's words up to the ring's end, then those from its start: copied through the raw
    // storage, as nothing here allocates and a plausible length fits both the record and the ring.
    static_assert(kRecordCapacity <= kRingLength, "a record wraps the ring at most once");
    // With at = kRingLength - 3 and a length of 10, 3 words come from the ring's end and 7 from
    // its start.
    const jint first = std::min(length, kRingLength - at);
    const jshort* const from = ring->data();
    std::copy_n(from + at, first, record->data());
    std::copy_n(from, length - first, record->data() + first);
    statics()->frameLength = length;
    return length;
}

} // namespace game::match
