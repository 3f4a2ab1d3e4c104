// The match screens' header, phase announcement, status panel and soft keys (see MatchHeader.h).
#include "game/screens/management/frame/MatchHeader.h"

#include <iterator>
#include <utility>

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MatchButtons.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/ScreenBar.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/TextLayout.h"
#include "game/sprites/widgets/Widgets.h"
#include "profile/Graphics.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

constexpr jint kHeaderBarFrame = 1; // of arrowSprite
constexpr jint kCompetitionNameX = 93;
constexpr jint kCompetitionNameY = 6;
constexpr jint kHighlightPalette = 1;
// The pause menu's entry list reaches y 570 with its tenth row, where the match screen's
// possession bar (y 498) would lie on the last rows: the pause menu shows it below the list.
constexpr jint kPauseMenuBarDrop = 96;
// A match played through lays the statistics panel's rows out 32 apart down to y 531, over the
// bar's place too: the bar goes below them, above the status panel (y 604).
constexpr jint kMatchDayBarDrop = 56;

// The pitch-side decoration: matchOverlaySprite's frames and where they go, inside the pitch clip.
struct Placed {
    jint frame;
    jint x;
    jint y;
};
constexpr Placed kDecoration[] = {{3, 194, 202}, {2, 194, 468}, {0, 226, 160}, {1, 226, 416}};
constexpr jint kPitchClipY = 34;
constexpr jint kPitchClipHeight = 766;
// The phase shown under the header in mode 0: (phase, text).
constexpr jint kPhaseTexts[][2] = {{5, 6}, {7, 7}, {6, 10}};
constexpr jint kPhaseTextX = 318;
constexpr jint kPhaseTextY = 40;

// The announcement: the phases that have one and their banner texts (phases 3-9).
constexpr jint kFirstAnnouncedPhase = 3;
constexpr jint kAnnouncementTexts[] = {8, 5, 6, 10, 11, 2, 4};
constexpr jint kPenaltyPhase = 8;
constexpr jint kHeldPlaybackPhase = 5;
constexpr jint kSubPhaseMask = 15;
constexpr jint kClearingSubPhase = 11;
constexpr jint kModeFieldHidingKeys = 12;

// The status panel (frames of interfaceSprite).
constexpr Placed kStatusRight = {154, 276, 740};
constexpr Placed kStatusLeft = {155, 140, 604};
constexpr Placed kPauseMark = {161, 140, 604};
// The status lines are centred in the part of frame 155 right of the pause mark at its left end.
constexpr jint kStatusTextX = 390;
constexpr jint kAnchorVerticalCentre = 16;
constexpr jint kStatusAnchor = kAnchorCentre | kAnchorVerticalCentre;
constexpr jint kMinuteText = 660;
constexpr jint kPauseTexts[] = {0};
constexpr jint kJoinConstant = 124;
constexpr jint kMinuteMark = 128;
// The second status line: the speed in effect, the word and one pip a level, the levels up to the
// chosen one filled.
constexpr jint kSpeedText = 1;
constexpr jint kSpeedLevels = core::kTopMatchSpeedLevel + 1;
constexpr jint kPipWidth = 8;
constexpr jint kPipHeight = 10;
constexpr jint kPipGap = 4;
constexpr jint kPipsAfterText = 6;
constexpr jint kPipFill = 0xE8B020;
constexpr jint kPipEdge = 0x8090B0;
// The touch buttons' pictures are frames of arrowSprite (their commands); a pressed one is ringed.
constexpr jint kPressedRing = 0xE8B020;
// The mentality buttons (the first team's, read by its mentality step): their areas, their
// pictures (the ids that step gives a touch on each) and the mentality in effect written under
// them in the tactics page's words, right-aligned short of the status box when it is wide.
constexpr jint kMentalityTextX = core::kMentalityDownButton.x;
constexpr jint kMentalityTextY = 664;
constexpr jint kMentalityTextRight = 274;

// The match soft keys (frames of arrowSprite) and the touch button of a phase.
constexpr jint kKeyFrame = 16;
constexpr jint kLeftKeyX = 0;
constexpr jint kRightKeyX = 380;
constexpr jint kKeyY = 766;
constexpr jint kLeftKeyText = 699;
constexpr jint kRightKeyText = 433;
constexpr jint kLeftLabelX = 49;
constexpr jint kRightLabelX = 431;
constexpr jint kLabelY = 781;
constexpr jint kTouchButtonX = 0;
constexpr jint kTouchButtonY = 542;
constexpr jint kTouchButtonWidth = 110;
constexpr jint kTouchButtonHeight = 42;
constexpr jint kTouchButtonFrame = 51;
constexpr jint kTouchButtonText = 12;
constexpr jint kTouchButtonTextY = 554;

bool inMatch() {
    return statics()->topState == core::kTopStateMatch;
}

bool replaying() {
    return statics()->matchViewLock != 0;
}

// A match played unseen (started so, or jumped to its result: matchDayMode with matchStartChoice
// 1) is not watched: its frames show no status panel, which would stand there for the few frames
// the rest of the match takes.
bool statusShown() {
    const GameStatics* const s = statics();
    const bool unseen = s->matchDayMode != 0 && s->matchStartChoice == 1;
    return inMatch() && !replaying() && !s->matchStatusHidden && !unseen;
}

void paintPlaced(sprites::ASprite* const sprite, const Placed& placed) {
    paintFrameAt(sprite, placed.frame, placed.x, placed.y);
}

// The pause menu (mode 4) has its own header over this one: the menu header's bar covers the
// competition's name and draws the fixture where the name would be, so the name is left out.
void paintHeaderBar(const jint mode) {
    GameStatics* const s = statics();
    paintFrameAt(s->arrowSprite, kHeaderBarFrame, 0, 0);
    if (mode != kHeaderAlwaysBar) {
        drawScreenText(competitionName(s->scheduleType), kCompetitionNameX, kCompetitionNameY, kAnchorCentre,
                       0);
    }
}

void paintDecoration() {
    GameStatics* const s = statics();
    if (s->currentGraphics != nullptr) {
        s->currentGraphics->setClip(0, kPitchClipY, kScreenWidth, kPitchClipHeight);
    }
    for (const Placed& placed : kDecoration) {
        paintPlaced(s->matchOverlaySprite, placed);
    }
    resetClip();
    for (const auto& [phase, text] : kPhaseTexts) {
        if (s->matchPhase == phase) {
            drawScreenText(core::getText(text), kPhaseTextX, kPhaseTextY, kAnchorCentre, kHighlightPalette);
        }
    }
}

runtime::String* statusText() {
    const GameStatics* const s = statics();
    if (s->matchHalted) {
        return core::getText(kPauseTexts[0]);
    }
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(core::getText(kMinuteText));
    text->append(constantText(kJoinConstant));
    text->appendInt(s->clockMinute);
    text->append(constantText(kMinuteMark));
    return text->toString();
}

void paintSpeedLine() {
    GameStatics* const s = statics();
    runtime::String* const word = core::getText(kSpeedText);
    const jint wordWidth = word != nullptr ? sprites::getStringWidth(word, 0) : 0;
    const jint pipsWidth = kSpeedLevels * kPipWidth + (kSpeedLevels - 1) * kPipGap;
    const jint left = kStatusTextX - (wordWidth + kPipsAfterText + pipsWidth) / 2;
    const jint y = kStatusLineY + kStatusLineGap;
    drawScreenText(word, left, y, kAnchorLeft | kAnchorVerticalCentre, 0);
    profile::Graphics* const g = s->currentGraphics;
    if (g == nullptr) {
        return;
    }
    const jint level = s->matchSpeedLevel;
    for (jint pip = 0; pip < kSpeedLevels; ++pip) {
        const jint x = left + wordWidth + kPipsAfterText + pip * (kPipWidth + kPipGap);
        const jint top = y - kPipHeight / 2;
        if (pip <= level) {
            g->setColor(kPipFill);
            g->fillRect(x, top, kPipWidth, kPipHeight);
        } else {
            g->setColor(kPipEdge);
            g->drawRect(x, top, kPipWidth - 1, kPipHeight - 1);
        }
    }
}

// A touch button under the pitch, ringed when pressed.
void paintMatchButton(const core::MatchButton& button, const jint frame, const bool pressed) {
    GameStatics* const s = statics();
    paintFrameAt(s->arrowSprite, frame, button.x, core::kMatchButtonY);
    profile::Graphics* const g = s->currentGraphics;
    if (pressed && g != nullptr) {
        g->setColor(kPressedRing);
        g->drawRect(button.x, core::kMatchButtonY, button.width - 1, core::kMatchButtonHeight - 1);
        g->drawRect(button.x + 1, core::kMatchButtonY + 1, button.width - 3, core::kMatchButtonHeight - 3);
    }
}

// The slower, halt (resume while halted) and faster buttons, the one whose command is in effect
// drawn pressed.
void paintMatchButtons() {
    GameStatics* const s = statics();
    const jint haltFrame = s->matchHalted ? core::kCommandResume : core::kCommandHalt;
    const struct {
        core::MatchButton button;
        jint frame;
        bool pressed;
    } buttons[] = {
        {core::kSlowerButton, core::kCommandSlower, s->matchCommand == core::kCommandSlower},
        {core::kHaltButton, haltFrame,
         s->matchCommand == core::kCommandHalt || s->matchCommand == core::kCommandResume},
        {core::kFasterButton, core::kCommandFaster, s->matchCommand == core::kCommandFaster},
    };
    for (const auto& [button, frame, pressed] : buttons) {
        paintMatchButton(button, frame, pressed);
    }
}

// The mentality buttons and the mentality in effect. A button is pressed while a touch is held on
// it, and while its id is the command in effect (its key held, or its touch just released).
void paintMentality() {
    GameStatics* const s = statics();
    const auto touched = [s](const core::MatchButton& button) {
        return s->touchDown &&
               core::pointerInRect(button.x, core::kMatchButtonY, button.width, core::kMatchButtonHeight);
    };
    for (const auto& [button, frame] : {std::pair{core::kMentalityUpButton, core::kCommandMentalityUp},
                                        std::pair{core::kMentalityDownButton, core::kCommandMentalityDown}}) {
        paintMatchButton(button, frame, s->matchCommand == frame || touched(button));
    }
    const match::CTeam* const team = s->firstTeam;
    const runtime::IntArray* const names = s->texts644;
    if (team == nullptr || names == nullptr || !names->inBounds(team->mentality)) {
        return;
    }
    runtime::String* const name = core::getText((*names)[team->mentality]);
    if (name == nullptr) {
        return;
    }
    const jint half = sprites::getStringWidth(name, 0) / 2;
    const jint x =
        kMentalityTextX + half > kMentalityTextRight ? kMentalityTextRight - half : kMentalityTextX;
    drawScreenText(name, x, kMentalityTextY, kStatusAnchor, 0);
}

// The pause menu's and the next view's soft keys, pressed while their key is down.
void paintSoftKeyPlates() {
    GameStatics* const s = statics();
    const jint left = kKeyFrame + (info::isKeyPressedWithSound(core::kKeyLeftSoft) ? 1 : 0);
    paintFrameAt(s->arrowSprite, left, kLeftKeyX, kKeyY);
    const jint right = kKeyFrame + (info::isKeyPressedWithSound(core::kKeyRightSoft) ? 1 : 0);
    paintFrameAt(s->arrowSprite, right, kRightKeyX, kKeyY);
    drawScreenText(core::getText(kRightKeyText), kRightLabelX, kLabelY, kAnchorCentre, 0);
    drawScreenText(core::getText(kLeftKeyText), kLeftLabelX, kLabelY, kAnchorCentre, 0);
}

} // namespace

runtime::String* phaseAnnouncementText(const jint phase) {
    const jint index = phase - kFirstAnnouncedPhase;
    if (index < 0 || index >= static_cast<jint>(std::size(kAnnouncementTexts))) {
        return nullptr;
    }
    return core::getText(kAnnouncementTexts[index]);
}

void announceMatchPhase() {
    GameStatics* const s = statics();
    const jint subPhase = s->phaseStep & kSubPhaseMask;
    const jint phase = s->matchPhase;
    if (subPhase == kClearingSubPhase) {
        for (jint& counter : s->announcementCounters) {
            counter = 0;
        }
    }
    // A phase that begins restarts the banner's count.
    const bool newPhase = phase != s->announcedPhase;
    s->announcedPhase = phase;
    if (subPhase != 0 || phaseAnnouncementText(phase) == nullptr) {
        return;
    }
    if (phase == kPenaltyPhase && s->lastShownPhase == kHeldPlaybackPhase && s->penaltyAnnouncementHeld) {
        return;
    }
    if (newPhase) {
        s->bannerFrames = 0;
    }
    paintPhaseBanner(phaseAnnouncementText(phase));
}

void paintMatchStatusPanel() {
    GameStatics* const s = statics();
    paintPlaced(s->interfaceSprite, kStatusRight);
    paintPlaced(s->interfaceSprite, kStatusLeft);
    drawScreenText(statusText(), kStatusTextX, kStatusLineY, kStatusAnchor, 0);
    // A match played through runs at its own pace and takes none of the buttons.
    if (!s->matchDayMode) {
        paintSpeedLine();
    }
    if (s->matchHalted) {
        paintPlaced(s->interfaceSprite, kPauseMark);
    }
    if (!s->matchDayMode) {
        paintMatchButtons();
    }
    // The mentality step reads its buttons in every match frame, a match played through too.
    paintMentality();
}

void paintMatchSoftKeys(const jint mode) {
    GameStatics* const s = statics();
    if (replaying() || (mode == kHeaderAlwaysBar && s->softKeyHideLevel >= 2) || !inMatch()) {
        return;
    }
    if (s->phaseStep != kModeFieldHidingKeys) {
        paintSoftKeyPlates();
    }
    if ((s->phaseStep & kSubPhaseMask) != kClearingSubPhase && s->matchPhase != 0) {
        const bool pressed = s->touchDown && core::pointerInRect(kTouchButtonX, kTouchButtonY,
                                                                 kTouchButtonWidth, kTouchButtonHeight);
        paintFrameAt(s->arrowSprite, kTouchButtonFrame + (pressed ? 1 : 0), kTouchButtonX, kTouchButtonY);
        drawScreenText(core::getText(kTouchButtonText), kLeftLabelX, kTouchButtonTextY, kAnchorCentre, 0);
    }
}

void paintScreenHeader(const jint mode) {
    GameStatics* const s = statics();
    resetClip();
    announceMatchPhase();
    if (mode != kHeaderBarOnly) {
        paintFrameAt(s->backgroundSprite, 0, 0, 0);
        if (replaying() || mode == kHeaderAlwaysBar || mode == kHeaderComparison) {
            paintFrameAt(s->interfaceSprite, 0, 0, isRaisedBarState(s->menuState) ? kRaisedBarY : 0);
        }
        paintHeaderBar(mode);
    } else {
        if (statusShown()) {
            paintMatchStatusPanel();
        }
        paintHeaderBar(mode);
        if (inMatch()) {
            paintMatchSoftKeys(kHeaderBarOnly);
        }
    }
    resetClip();
    if (mode == kHeaderFull) {
        paintDecoration();
    } else if (mode == kHeaderComparison || mode == kHeaderAlwaysBar) {
        if (!replaying() || mode == kHeaderAlwaysBar) {
            const jint drop = mode == kHeaderAlwaysBar ? kPauseMenuBarDrop
                              : s->matchDayMode != 0   ? kMatchDayBarDrop
                                                       : 0;
            sprites::paintShareBarHorizontal(drop);
        }
    } else {
        return;
    }
    if (statusShown()) {
        paintMatchStatusPanel();
        // The statistics and the radar (modes 1 and 0) take the pause menu's and the next view's
        // keys as the pitch does (and hide them when it does); a match played through takes
        // neither, and the pause menu (mode 4) draws its own.
        if (mode != kHeaderAlwaysBar && !statics()->matchDayMode &&
            statics()->phaseStep != kModeFieldHidingKeys) {
            paintSoftKeyPlates();
        }
    }
}

} // namespace game::management
