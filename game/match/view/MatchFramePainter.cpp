// The match frame painter and the highlights viewer (see MatchFramePainter.h).
#include "game/match/view/MatchFramePainter.h"

#include <chrono>
#include <thread>

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/PitchCondition.h"
#include "game/core/Sound.h"
#include "game/core/services/ManagementServices.h"
#include "game/match/FrameRecordFormat.h"
#include "game/match/MatchView.h"
#include "game/match/team/LineupTables.h"
#include "game/match/view/FrameRecorder.h"
#include "game/match/view/PitchBackground.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpritePainting.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/String.h"
#include "runtime/System.h"

namespace game::match {

using namespace game::match::frame;
using runtime::jbyte;
using runtime::ShortArray;
using sprites::ASprite;

namespace {

// Sprite sets of the record's commands.
constexpr jint kPlayerSet = 0;
// Keeper commands count toward footprints just as player commands do, so paintCommands numbers the
// n-th command of either set as footprint player n.
constexpr jint kKeeperSet = 1;
constexpr jint kBallSet = 2;
// frameSound matches kNetFrames only in this set; the same frame numbers in any other set make no
// sound.
constexpr jint kNetSet = 5;
constexpr jint kMarksSet = 7;
// The marker layer is painted from header entries by paintMarkerLayer, never from the sprite
// commands.
constexpr jint kMarkerLayerSet = 8;

// Frame sounds: the net's shake, a player's kick and a player's header or catch.
constexpr jint kNetSound = 5;
// frameSound tries the strike frames before the touch frames; the two lists share no value, so
// each listed player frame maps to exactly one sound.
constexpr jint kStrikeSound = 10;
constexpr jint kTouchSound = 9;
constexpr jint kNetFrames[] = {10, 11, 12};
constexpr jint kStrikeFrames[] = {184, 190, 216};
constexpr jint kTouchFrames[] = {29,  32,  35,  38,  41,  174, 176, 196, 210, 222,
                                 236, 446, 451, 457, 463, 469, 545, 549, 554, 559};

// Command fields.
constexpr jint kFrameMask = 2047;
// Command word 3 keeps the frame in its low 11 bits (kFrameMask) and the marker above them, as
// recordSpriteCommandIn packs it; the marker splits into slot (bits 0..3) and team (bit 4), so
// marker 0x13 is team 1, slot 3, and marker 0 means none.
constexpr jint kMarkerShift = 11;
constexpr jint kSlotMask = 15;
constexpr jint kTeamShift = 4;
// The marker layer's packed animation word.
constexpr jint kAnimMask = 63;
constexpr jint kFlipShift = 6;
constexpr jint kFlipBits = 3;
constexpr jint kFrameShift = 8;
constexpr jint kByteMask = 0xFF;

// Footprints: one every third painted command of a player, four kept per player.
constexpr jint kFootprintPlayers = 22;
// Each footprint is 8 bytes: set, anim, frame count, current frame, then x and y as little-endian
// 16-bit pitch coordinates.
constexpr jint kFootprintRecords = 4;
constexpr jint kFootprintBytes = 8;
constexpr jint kFootprintCadence = 3;
// Prints in the rain's mud and in the snow.
constexpr jint kMudFootprintAnim = 6;
constexpr jint kSnowFootprintAnim = 0;
// paintBallMarks paints only frames 0..2 of this anim; any other frame value in a mark's record
// word skips that mark.
constexpr jint kBallMarkAnim = 5;
constexpr jint kBallMarkFrames = 3;

// The marked player: his name right-aligned at (460, 70) in font 0, the pitch clip below the top
// bar, the fatigue bar over his head and the icon cell beside his name.
constexpr jint kMarkerColour = 0xFF0000;
// Painting is clipped to rows 18 and below on the 480-wide screen, so the marked player's name,
// bar and icon stay off the top bar.
constexpr jint kPitchClipTop = 18;
constexpr jint kScreenWidth = 480;
constexpr jint kScreenHeight = 800;
constexpr jint kNameX = 460;
constexpr jint kNameY = 70;
constexpr jint kAnchorRight = 4;
constexpr jint kNameFont = 0;
// Indexed by team: team 0 reads bits 0x100 (booked palette) and 0x200 (icon) of the header's
// marker flags word, team 1 reads 0x400 and 0x800.
constexpr jint kBookedPaletteBit[] = {0x100, 0x400};
constexpr jint kUnfitIconBit[] = {0x200, 0x800};
// The fatigue bar spans x-15 to x+15 in a 3-pixel strip, 53 pixels above the player's point.
constexpr jint kBarLeft = 15;
constexpr jint kBarAbove = 53;
constexpr jint kBarWidth = 30;
constexpr jint kBarHeight = 3;
constexpr jint kBarOutline = 0x000000;
constexpr jint kBarBack = 0x888888;
// The icon is clipped to a 24x24 cell at (x+w, y-47) while the image is drawn 167 pixels up, so
// the cell shows image rows 120..143 and columns 0..23.
constexpr jint kIconSize = 24;
constexpr jint kIconClipAbove = 47;
constexpr jint kIconImageAbove = 167;
constexpr jint kAnchorTopLeft = 0;

// The restart marker: a two-pixel ring with a pointer (a triangle from 0.9 to 1.6 radii out,
// 0.4 radii to either side) in the taker's facing; unit vectors in 1/256ths.
constexpr jint kRestartMarkerColour = 0xFFFF00;
constexpr jint kUnit = 256;
// 181/256 is about 0.707, so a diagonal facing gives a pointer of the same length as a straight
// one.
constexpr jint kDiagonalUnit = 181;
constexpr jint kPointerBase = 230;
constexpr jint kPointerTip = 410;
constexpr jint kPointerHalfWidth = 102;
// Arcs take degrees, so 0..360 draws a whole circle.
constexpr jint kFullCircle = 360;

// The viewer's keys: back (mask 64 with 4 the pair of mask 68) and forward (mask 4).
constexpr jint kViewerKeys = 68;
constexpr jint kForwardKey = 4;
constexpr jint kBackKey = 64;

// Linear search over a fixed array; the template takes its length from the array type.
template <std::size_t N> bool listed(const jint (&list)[N], const jint value) {
    for (const jint v : list) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

// An index outside the record reads as kAbsent instead of failing, so a short record only loses
// the fields it lacks.
jint word(const ShortArray* record, const jint i) {
    return record->inBounds(i) ? (*record)[i] : kAbsent;
}

// Null when the sprite table is missing, the index is out of range or the slot is empty; every
// caller then skips that set's painting.
ASprite* spriteSet(const GameStatics* s, const jint index) {
    const runtime::ObjectArray* const table = s->sprites;
    ASprite* const sprite =
        table != nullptr && table->inBounds(index) ? static_cast<ASprite*>((*table)[index]) : nullptr;
    if (sprite == nullptr) {
        runtime::logOnce("match frame: sprite set %d is not loaded; its commands are not painted", index);
    }
    return sprite;
}

// The frame count is read as an unsigned byte; a missing sprite, table or anim gives 0, and a
// footprint with count 0 never paints because its current frame 0 is not below 0.
jint animFrames(const ASprite* sprite, const jint anim) {
    return sprite != nullptr && sprite->animFrameCount != nullptr && sprite->animFrameCount->inBounds(anim)
               ? ((*sprite->animFrameCount)[anim] & kByteMask)
               : 0;
}

// Step 2: the five pitch-side figures of the marker layer.
void paintMarkerLayer(const GameStatics* s, profile::Graphics* g, const ShortArray* record) {
    // Without the marker-layer sprite set, the whole layer is skipped.
    ASprite* const set = spriteSet(s, kMarkerLayerSet);
    if (set == nullptr) {
        return;
    }
    // Entry e sits kMarkerEntryLength * e words past kFirstMarkerWord as x, y, packed word.
    for (jint e = 0; e < kMarkerEntries; ++e) {
        const jint at = kFirstMarkerWord + kMarkerEntryLength * e;
        const jint packed = word(record, at + 2);
        if (packed == kAbsent) {
            continue;
        }
        // Masking turns a negative jshort into its unsigned bits before the shifts take out the
        // frame.
        const jint bits = packed & kWordMask;
        set->paintAnimFrame(g, bits & kAnimMask, bits >> kFrameShift, word(record, at), word(record, at + 1),
                            (bits >> kFlipShift) & kFlipBits, 0, 0);
    }
}

void playFrameSound(const jint set, const jint frame) {
    const jint sound = frameSound(set, frame);
    if (sound >= 0) {
        core::playSound(sound);
    }
}

// Each byte is masked before combining so a high low-byte cannot sign-extend: bytes 0x34, 0x12
// give 0x1234.
jint readLE16(const jbyte* bytes) {
    return (bytes[0] & kByteMask) | ((bytes[1] & kByteMask) << 8);
}

// Only the low 16 bits survive; readers cast back to jshort, so -5 stored as 0xFB, 0xFF reads back
// as -5.
void writeLE16(jbyte* bytes, const jint value) {
    bytes[0] = static_cast<jbyte>(value);
    bytes[1] = static_cast<jbyte>(value >> 8);
}

// A player's footprints: a new one every third command where he has moved, then his running
// footprints, each one frame further. camX and camY are the record's camera.
void paintFootprints(GameStatics* s, profile::Graphics* g, const jint n, const jint x, const jint y,
                     const jint camX, const jint camY) {
    ASprite* const marks = spriteSet(s, kMarksSet);
    // footprintTicks counts this player's painted commands as a wrapping byte; the cadence test
    // uses the count from before this increment.
    const jint before = s->footprintTicks[n] & kByteMask;
    s->footprintTicks[n] = static_cast<jbyte>(before + 1);
    // A cheap moved-check: a new print needs the low byte of x+y plus the camera to differ from
    // the last print's, so a player standing still leaves none.
    const jint low = (x + y + camX + camY) & kByteMask;
    if (before % kFootprintCadence == 0 && low != (s->footprintBase[n] & kByteMask)) {
        // The four slots are used in turn, so a new print overwrites the oldest.
        const jint next = (s->footprintNext[n] & kByteMask) % kFootprintRecords;
        jbyte* const print = s->footprints[n] + kFootprintBytes * next;
        const jint anim = s->pitchCondition == core::kRainPitch ? kMudFootprintAnim : kSnowFootprintAnim;
        print[0] = static_cast<jbyte>(kMarksSet);
        print[1] = static_cast<jbyte>(anim);
        print[2] = static_cast<jbyte>(animFrames(marks, anim));
        print[3] = 0;
        // Stored in pitch coordinates (window plus camera), so prints stay put as the camera
        // moves; painting subtracts the current camera again.
        writeLE16(print + 4, x + camX);
        writeLE16(print + 6, y + camY);
        s->footprintNext[n] = static_cast<jbyte>((next + 1) % kFootprintRecords);
        s->footprintBase[n] = static_cast<jbyte>(low);
    }
    // The print is still recorded without the marks set, so the cadence and slots advance even
    // when nothing can be painted.
    if (marks == nullptr) {
        return;
    }
    for (jint r = 0; r < kFootprintRecords; ++r) {
        jbyte* const print = s->footprints[n] + kFootprintBytes * r;
        // A slot whose first byte is negative is skipped, as is one whose current frame has
        // reached its count; a print therefore plays its anim once and then stays hidden.
        if (print[0] < 0 || print[3] >= print[2]) {
            continue;
        }
        const jint packed = print[1] & kByteMask;
        marks->paintAnimFrame(g, packed & kAnimMask, print[3], static_cast<runtime::jshort>(readLE16(print + 4)) - camX,
                              static_cast<runtime::jshort>(readLE16(print + 6)) - camY,
                              (packed >> kFlipShift) & kFlipBits, 0, 0);
        // One frame further per painted record; it stops at the count taken from animFrames.
        ++print[3];
    }
}

// The ball marks of a snowy pitch, at their recorded window positions.
void paintBallMarks(const GameStatics* s, profile::Graphics* g, const ShortArray* record) {
    ASprite* const marks = spriteSet(s, kMarksSet);
    if (marks == nullptr) {
        return;
    }
    // Mark m is kBallMarkLength words from kFirstBallMarkWord as x, y, frame, already in window
    // coordinates, so no camera is subtracted.
    for (jint m = 0; m < kBallMarks; ++m) {
        const jint at = kFirstBallMarkWord + kBallMarkLength * m;
        const jint frame = word(record, at + 2);
        if (frame >= 0 && frame < kBallMarkFrames) {
            marks->paintAnimFrame(g, kBallMarkAnim, frame, word(record, at), word(record, at + 1), 0, 0, 0);
        }
    }
}

// The name of the player in slot `slot` of team t: matchPlayerNames[t][lineup[t][slot]], the
// names the match side set-up wrote by the players' match index.
runtime::String* markedName(const GameStatics* s, const jint t, const jint slot) {
    // Each level is checked for presence, bounds and type; any mismatch returns null and the name
    // is simply not drawn.
    const runtime::ObjectArray* const teams = s->matchPlayerNames;
    if (teams == nullptr || !teams->inBounds(t) || (*teams)[t] == nullptr ||
        !runtime::instanceOf((*teams)[t], runtime::kObjectArray)) {
        return nullptr;
    }
    const auto* const names = static_cast<const runtime::ObjectArray*>((*teams)[t]);
    const runtime::ByteArray* const row = sideRow(s->lineup, t);
    if (row == nullptr || !row->inBounds(slot)) {
        return nullptr;
    }
    // The lineup byte maps the slot to the player's match index; a negative byte fails the bounds
    // check and gives null.
    const jint index = (*row)[slot];
    if (!names->inBounds(index) || (*names)[index] == nullptr ||
        !runtime::instanceOf((*names)[index], runtime::kString)) {
        return nullptr;
    }
    return static_cast<runtime::String*>((*names)[index]);
}

// The marked player's name, his fatigue bar (team 0) and his icon cell.
void paintMarkedPlayer(const GameStatics* s, profile::Graphics* g, const jint marker, const jint x, const jint y,
                       const jint flags) {
    const jint t = (marker >> kTeamShift) & 1;
    const jint slot = marker & kSlotMask;
    g->setColor(kMarkerColour);
    g->setClip(0, kPitchClipTop, kScreenWidth, kScreenHeight);
    jint w = 0;
    runtime::String* const name = markedName(s, t, slot);
    if (name != nullptr) {
        // Palette 1 when the team's booked bit is set in the header flags.
        const jint palette = (flags & kBookedPaletteBit[t]) != 0 ? 1 : 0;
        // Drawn whole: the end is exclusive.
        w = ASprite::drawSubString(g, name, 0, name->length(), kNameX, kNameY, kAnchorRight, kNameFont, palette);
        // w, the width drawSubString returns, offsets the icon from the player's x; without a name
        // it stays 0.
        if (runtime::exceptionPending()) {
            return;
        }
    }
    // Only team 0 gets a fatigue bar; a missing player reads as fatigue 0, a full green bar.
    if (t == 0) {
        const CPlayer* const player = teamPlayer(matchTeam(0), slot);
        const jint fatigue = player != nullptr ? player->fatigue : 0;
        g->setColor(kBarOutline);
        g->drawRect(x - kBarLeft, y - kBarAbove, kBarWidth, kBarHeight);
        g->setColor(kBarBack);
        g->fillRect(x - kBarLeft, y - kBarAbove, kBarWidth, kBarHeight);
        g->setColor(fatigueBarColour(fatigue));
        // Fatigue 75 gives (100-75)*30/100 = 7 pixels in 0xCA001B.
        g->fillRect(x - kBarLeft, y - kBarAbove, fatigueBarWidth(fatigue), kBarHeight);
    }
    if ((flags & kUnfitIconBit[t]) != 0 && s->markerIcon != nullptr) {
        g->setClip(x + w, y - kIconClipAbove, kIconSize, kIconSize);
        g->drawImage(s->markerIcon.get(), x + w, y - kIconImageAbove, kAnchorTopLeft);
    }
    // The pitch clip is restored so later commands are not clipped to the icon cell.
    g->setClip(0, kPitchClipTop, kScreenWidth, kScreenHeight);
}

// Step 3: the sprite commands in order.
void paintCommands(GameStatics* s, profile::Graphics* g, const ShortArray* record, const jint count,
                   const bool showMarker) {
    // The camera and marker flags come from the header once for all commands.
    const jint camX = word(record, kCameraXWord);
    const jint camY = word(record, kCameraYWord);
    const jint flags = word(record, kMarkerFlagsWord);
    jint players = 0;
    // With count C the last command read starts at most at C-5, so its words end at C-2 and the
    // trailer at C-1 is never taken as a command.
    for (jint i = kFirstCommandWord; i + kCommandLength - 1 < count - 1; i += kCommandLength) {
        // Words 0 and 3 are masked unsigned so set and marker come out non-negative; words 1 and 2
        // stay signed so a shift by one keeps negative positions: x -3 with flip is stored -5, and
        // -5>>1 is -3 while -5&1 is 1.
        const jint w0 = (*record)[i] & kWordMask;
        const jint w1 = (*record)[i + 1];
        const jint w2 = (*record)[i + 2];
        const jint w3 = (*record)[i + 3] & kWordMask;
        const jint set = w0 >> 8;
        const jint palette = w0 & kByteMask;
        const jint x = w1 >> 1;
        const jint y = w2 >> 1;
        const jint frame = w3 & kFrameMask;
        const jint marker = w3 >> kMarkerShift;
        // Frame sounds are skipped while the match is halted.
        if (s->matchHalted == 0) {
            playFrameSound(set, frame);
            if (runtime::exceptionPending()) {
                return;
            }
        }
        ASprite* const sprite = spriteSet(s, set);
        if (sprite != nullptr) {
            sprites::paintFrameFlipped(sprite, g, x, y, w1 & 1, w2 & 1, frame, palette);
        }
        // Footprints need a non-zero pitch condition; the players counter advances even past the
        // 22 tracked.
        if (s->pitchCondition != 0 && (set == kPlayerSet || set == kKeeperSet)) {
            // The n-th player command is player n; figures past the two sides leave no prints.
            if (players < kFootprintPlayers) {
                paintFootprints(s, g, players, x, y, camX, camY);
            }
            ++players;
        }
        // On the rain pitch every ball command repaints all ball marks right after the ball.
        if (s->pitchCondition == core::kRainPitch && set == kBallSet) {
            paintBallMarks(s, g, record);
        }
        if (marker != 0 && showMarker) {
            paintMarkedPlayer(s, g, marker, x, y, flags);
        }
        // An exception raised while painting a command stops the rest of the commands.
        if (runtime::exceptionPending()) {
            return;
        }
    }
}

// The viewer's pace.
void sleepMillis(const jint millis) {
    std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}
// Replaceable through setViewerSleep so tests need not wait.
ViewerSleep viewerSleep = sleepMillis;

bool inButton(const jint x, const jint y, const jint left, const jint right) {
    return x >= left && x <= right && y >= kViewerButtonTop && y <= kViewerButtonBottom;
}

// The second modulo brings negative offsets into range: -1 becomes kRingLength - 1.
jint wrapRing(const jint at) {
    return ((at % kRingLength) + kRingLength) % kRingLength;
}

// Back: the record before the cursor, read by its trailer.
void stepBack(GameStatics* s) {
    // The ring is used without a null check; updateHighlightsViewer checks it before any step.
    const ShortArray* const ring = s->highlightsRing;
    if (s->highlightsCursor == s->highlightsStart || s->highlightsShown <= 0) {
        return;
    }
    // The word before the cursor is the previous record's trailing length: cursor 10 with trailer
    // 120 gives start wrapRing(-110) = kRingLength - 110.
    const jint length = (*ring)[wrapRing(s->highlightsCursor - 1)];
    const jint start = wrapRing(s->highlightsCursor - length);
    // On a bad record the cursor and shown count stay unchanged.
    if (copyRingRecord(ring, start) < 0) {
        runtime::log("highlights: bad record length %d before %d", length, s->highlightsCursor);
        return;
    }
    s->highlightsCursor = start;
    // highlightsShown counts forward steps less back steps, so back stops at the first record
    // shown.
    --s->highlightsShown;
    paintMatchFrame(true);
}

// Forward: the record at the cursor; the end stops playing.
void stepForward(GameStatics* s) {
    // At the end, playing stops and nothing is painted.
    if (s->highlightsCursor == s->highlightsEnd) {
        s->highlightsPlaying = 0;
        return;
    }
    const jint length = copyRingRecord(s->highlightsRing, s->highlightsCursor);
    if (length < 0) {
        runtime::log("highlights: bad record at %d; playing stops", s->highlightsCursor);
        s->highlightsPlaying = 0;
        return;
    }
    ++s->highlightsShown;
    // The cursor moves on by the length copyRingRecord returned, wrapping round the ring.
    s->highlightsCursor = wrapRing(s->highlightsCursor + length);
    if (s->highlightsCursor == s->highlightsEnd) {
        // The time the end was reached is kept in highlightsEndTime.
        s->highlightsEndTime = runtime::System::currentTimeMillis();
    }
    paintMatchFrame(true);
}

} // namespace

jint frameSound(const jint set, const jint frame) {
    if (set == kNetSet && listed(kNetFrames, frame)) {
        return kNetSound;
    }
    if (set == kPlayerSet) {
        if (listed(kStrikeFrames, frame)) {
            return kStrikeSound;
        }
        if (listed(kTouchFrames, frame)) {
            return kTouchSound;
        }
    }
    return -1;
}

// Fatigue 0 gives 30 pixels, 50 gives 15, and 99 gives 1*30/100 = 0.
jint fatigueBarWidth(const jint fatigue) {
    return (100 - fatigue) * kBarWidth / 100;
}

// Below 20 green, below 40 yellow, below 60 orange, otherwise red.
jint fatigueBarColour(const jint fatigue) {
    if (fatigue < 20) {
        return 0x00FF00;
    }
    if (fatigue < 40) {
        return 0xFFFF00;
    }
    if (fatigue < 60) {
        return 0xFF6C00;
    }
    return 0xCA001B;
}

void paintMatchFrame(const bool showMarker) {
    GameStatics* const s = statics();
    profile::Graphics* const g = s->currentGraphics;
    const ShortArray* const record = s->frameRecord;
    // A missing or shorter-than-kShortestRecord record paints nothing, not even the pitch.
    if (g == nullptr || record == nullptr || record->length < kShortestRecord) {
        return;
    }
    // The record's own length, bounded by the array.
    jint count = (*record)[kLengthWord];
    if (count > record->length) {
        count = record->length;
    }
    // The order is the layering: pitch, marker layer, commands, then particles on top.
    drawPitchBackground(word(record, kCameraXWord), word(record, kCameraYWord));
    if (runtime::exceptionPending()) {
        return;
    }
    paintMarkerLayer(s, g, record);
    paintCommands(s, g, record, count, showMarker);
    if (runtime::exceptionPending()) {
        return;
    }
    // Particles are drawn only on the rain and snow conditions, each with its own painter.
    if (s->pitchCondition == core::kRainPitch) {
        core::managementServices().paintParticlesCondition2();
    } else if (s->pitchCondition == core::kSnowPitch) {
        core::managementServices().paintParticlesCondition1();
    }
}

void paintLiveMatchFrame() {
    paintMatchFrame(true);
    if (runtime::exceptionPending()) {
        return;
    }
    // Painted after the frame so the ring lies over every sprite.
    paintRestartMarker();
}

void paintRestartMarker() {
    const GameStatics* const s = statics();
    profile::Graphics* const g = s->currentGraphics;
    const ShortArray* const record = s->frameRecord;
    if (s->restartMarkerShown == 0 || g == nullptr || record == nullptr || record->length < kShortestRecord) {
        return;
    }
    // A size below 2 gives radius 0 and draws nothing.
    const jint r = s->restartMarkerSize / 2;
    if (r <= 0) {
        return;
    }
    // The marker's pitch point minus the record's camera gives its window position.
    const jint cx = s->restartMarkerX - word(record, kCameraXWord);
    const jint cy = s->restartMarkerY - word(record, kCameraYWord);
    g->setClip(0, kPitchClipTop, kScreenWidth, kScreenHeight);
    g->setColor(kRestartMarkerColour);
    g->drawArc(cx - r, cy - r, 2 * r, 2 * r, 0, kFullCircle);
    // A second arc one pixel inside makes the ring two pixels thick.
    g->drawArc(cx - r + 1, cy - r + 1, 2 * r - 2, 2 * r - 2, 0, kFullCircle);
    const jint d = s->restartMarkerDirection;
    // A direction outside 0..7 leaves the ring without a pointer.
    if (d < 0 || d >= kDirectionCount) {
        return;
    }
    const jint unit = kDirectionSignX[d] != 0 && kDirectionSignY[d] != 0 ? kDiagonalUnit : kUnit;
    const jint ux = kDirectionSignX[d] * unit;
    const jint uy = kDirectionSignY[d] * unit;
    // Points out from the centre along the facing (along) and across it (side), in radii / 256.
    const auto at = [&](const jint along, const jint side, const bool forY) {
        // The side offset runs along (-uy, ux), at right angles to the facing; the 256*256 divisor
        // removes both fixed-point scales: facing right (ux 256) with r 20 puts the tip at cx +
        // 256*410*20/65536 = cx + 32.
        const jint value = forY ? uy * along + ux * side : ux * along - uy * side;
        return (forY ? cy : cx) + value * r / (kUnit * kUnit);
    };
    g->fillTriangle(at(kPointerTip, 0, false), at(kPointerTip, 0, true), at(kPointerBase, kPointerHalfWidth, false),
                    at(kPointerBase, kPointerHalfWidth, true), at(kPointerBase, -kPointerHalfWidth, false),
                    at(kPointerBase, -kPointerHalfWidth, true));
}

void updateHighlightsViewer() {
    GameStatics* const s = statics();
    // The step functions rely on this check: they use the ring unchecked and wrap by kRingLength.
    if (s->highlightsRing == nullptr || s->highlightsRing->length != kRingLength) {
        return;
    }
    jint px = 0;
    jint py = 0;
    // The button states are recomputed from the touch point on every frame.
    const bool touched = core::touchPoint(px, py);
    s->forwardButtonDown = touched && inButton(px, py, kForwardButtonLeft, kForwardButtonRight);
    s->backButtonDown = touched && inButton(px, py, kBackButtonLeft, kBackButtonRight);
    // While playing, keys and buttons do nothing; each frame paces itself and steps forward once.
    if (s->highlightsPlaying != 0) {
        // The pace: sleep out what is left of 80 ms since the last step.
        const runtime::jlong waited = runtime::System::currentTimeMillis() - s->highlightsStepTime;
        // A negative wait (the clock went back) or one of 80 ms or more sleeps not at all.
        if (waited >= 0 && waited < kViewerPaceMillis) {
            viewerSleep(static_cast<jint>(kViewerPaceMillis - waited));
        }
        s->highlightsStepTime = runtime::System::currentTimeMillis();
        stepForward(s);
        return;
    }
    const bool keyPressed = core::isKeyPressed(kViewerKeys);
    // Without any viewer input the frame is left as it was, not repainted.
    if (!keyPressed && s->forwardButtonDown == 0 && s->backButtonDown == 0 && !core::isKeyHeld(kViewerKeys)) {
        return;
    }
    // Forward wins when forward and back are both down.
    if (core::isKeyPressed(kForwardKey) || core::isKeyHeld(kForwardKey) || s->forwardButtonDown != 0) {
        stepForward(s);
        return;
    }
    // Input that got here without forward or back only repaints the shown record.
    if (!core::isKeyPressed(kBackKey) && !core::isKeyHeld(kBackKey) && s->backButtonDown == 0) {
        paintMatchFrame(true);
        return;
    }
    stepBack(s);
}

ViewerSleep setViewerSleep(const ViewerSleep sleep) {
    const ViewerSleep previous = viewerSleep;
    // Null restores the default sleep rather than leaving no sleep.
    viewerSleep = sleep != nullptr ? sleep : sleepMillis;
    return previous;
}

} // namespace game::match
