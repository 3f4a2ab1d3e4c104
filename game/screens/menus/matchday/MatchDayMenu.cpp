// The in-match menu (see MatchDayMenu.h).
#include "game/screens/menus/matchday/MatchDayMenu.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/RecordBytes.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/Sound.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchView.h"
#include "game/match/view/MatchFramePainter.h"
#include "game/resources/DataSets.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/screens/menus/squad/FormationEditor.h"
#include "game/screens/menus/squad/SquadScreen.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpritePainting.h"
#include "game/sprites/TextBoxes.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"
#include "runtime/System.h"

namespace game::menus {

namespace {

using runtime::jbyte;
using runtime::jlong;
using runtime::String;

constexpr jint kSubScreenBits = 31;
constexpr jint kStateMain = core::kMenuMatchPause;
constexpr jint kStateSquadGrid = kStateMain + 1;
constexpr jint kStateSquadList = kStateMain + 2;
constexpr jint kStateSquadPicker = kStateMain + 3;
constexpr jint kStateOptions = kStateMain + 4;
constexpr jint kStateSubScreen5 = kStateMain + 5;
constexpr jint kStateUserSquad = kStateMain + 7;
constexpr jint kStateFormation = kStateMain + 8;
constexpr jint kStateReplay = kStateMain + 9;
constexpr jint kStateOpponentSquad = kStateMain + 10;
constexpr jint kStateMainMenu = core::kMenuMainMenu;
constexpr jint kStateFrontOptions = 39;
constexpr jint kTopStateLoading = core::kTopStateSecondLoading;

using core::kKeyUp;
using core::kKeyRight;
using core::kKeyDown;
using core::kKeyLeft;
using core::kKeyFire;
using core::kKeyBack;
using core::kKeySelect;
constexpr jint kKeyLeftOrRight = kKeyLeft | kKeyRight;
constexpr jint kAnyKey = -1;

// The period from which entry 1 and the second-half start apply.
constexpr jint kSecondPeriod = 2;

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kScoreJoin = 131;
constexpr jint kPagesContinue = 169;
constexpr jint kTalkTitle = 522;
constexpr jint kFirstTalkChoice = 523;
constexpr jint kTalkChoices = 4;
constexpr jint kReactionTexts[] = {956, 955, 954};
constexpr jint kFirstEntryText = 527;
constexpr jint kEntries = 12;
constexpr jint kEntryStyle = 7;
constexpr jint kQuitQuestion = 251;
constexpr jint kJumpQuestion = 913;
constexpr jint kSoundLabel = 364;
constexpr jint kAutoSaveLabel = 365;
constexpr jint kSoundOff = 27;
constexpr jint kSoundOn = 28;
constexpr jint kReplayTitle = 12;
constexpr jint kReplayBlink = 129;

// Sounds.
constexpr jint kSecondHalfSound = 13;
constexpr jint kTalkClosedSound = 20;
constexpr jint kSoundSwitchedOn = 7;

// Sprites and layout.
constexpr jint kBackgroundFrame = 0;
constexpr jint kTalkFrame = 61;
constexpr jint kTalkFrameLowY = 60;
constexpr jint kTalkFrameLowStates[] = {kStateSquadGrid, kStateSquadList, 260, 261, 515, 516};
constexpr jint kHeaderLayout = 4;
constexpr jint kBadgeX[] = {150, 290};
constexpr jint kBadgeY = 96;
constexpr jint kNameX[] = {138, 342};
constexpr jint kNameY = 104;
// A name wider than the room beside its badge shows its first word.
constexpr jint kNameRoom = 132;
constexpr jint kScoreX = 240;
constexpr jint kLeftAligned = 1;
constexpr jint kCentred = 2;
constexpr jint kRightAligned = 4;
constexpr jint kHighlighted = 1;
constexpr jint kPlain = 0;

// The squad talk's pages and choice.
constexpr jint kSliderPositions = 3;
constexpr jint kSliderLeftX = 128;
constexpr jint kSliderRightX = 232;
constexpr jint kSliderY = 352;
constexpr jint kTalkTitleX = 240;
constexpr jint kTalkTitleY = 160;
constexpr jint kTalkX = 70;
constexpr jint kTalkFirstY = 246;
constexpr jint kTalkPitch = 60;
constexpr jint kTalkWidth = 360;
constexpr jint kSeparatorLeft = 12;
constexpr jint kSeparatorRight = 468;
constexpr jint kReactionX = 40;
constexpr jint kReactionY = 504;
constexpr jint kReactionLineHeight = 18;

// The entry list's touch rows.
constexpr jint kListTouchX = 12;
constexpr jint kListTouchWidth = 456;
constexpr jint kListTouchDrop = 7;
constexpr jint kListTouchBand = 34;
// The match-day stage the list shows: the period to come at an interval, the match's period during
// play; the last stage text serves the shoot-out too.
constexpr jint kLastStage = 4;
constexpr jint kRowsBeforeSecondPeriod[] = {0, 2, 3, 4, 5, 6, 9, 10, 11};
constexpr jint kRowsFromSecondPeriod[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11};

// Options.
constexpr jint kOptionX = 64;
constexpr jint kOptionY[] = {150, 266};
constexpr jint kOptionWidth = 360;
constexpr jint kOptionTouchY[] = {136, 252};
constexpr jint kOptionTouchWidth = 416;
constexpr jint kOptionTouchHeight = 48;
constexpr jint kArrowCentreLeftX = 342;
constexpr jint kArrowCentreRightX = 360;
constexpr jint kAutoSaveLevels = 4;
constexpr jint kSoundOnStep = 0;
constexpr jint kSoundOffStep = 3;

// The replay.
constexpr jint kRingPositions = 8700;
constexpr jlong kReplayEndMillis = 1000;
constexpr jint kPauseButton[] = {114, 598, 52, 50};
constexpr jint kControlArea[] = {0, 542, 110, 42};
constexpr jint kReplayTitleX = 49;
constexpr jint kReplayTitleY = 554;
constexpr jint kBlinkX = 4;
constexpr jint kBlinkY = 781;
constexpr jint kBlinkWidth = 100;
constexpr jint kBlinkPeriod = 10;
constexpr jint kArrowFramesX = 191;
constexpr jint kArrowFramesY = 604;
constexpr jint kArrowsIdleFrame = 160;
constexpr jint kArrowLeftFrame = 162;
constexpr jint kArrowRightFrame = 163;
constexpr jint kArrowBothFrame = 164;
constexpr jint kBarOutline[] = {65, 586, 150, 10};
constexpr jint kBarX = 66;
constexpr jint kBarY = 587;
constexpr jint kBarLength = 149;
constexpr jint kBarHeight = 9;
constexpr jint kBarColour = 0xE48C06; // (228, 140, 6)
constexpr jint kWhite = 0xFFFFFF;
constexpr jint kReplayHeaderLayout = 2;
constexpr jint kReplayPopupBox = 1;

// The squad talk: the places of the user's side, those on the pitch, the moods and the events
// that announce them.
constexpr jint kTalkPlaces = 18;
constexpr jint kOnPitch = 11;
constexpr jint kMoodByte = 4;
constexpr jint kMoods = 5;
constexpr jint kMoodEvents[kMoods] = {1, -7, 0, -8, -1};
constexpr jint kOtherMoodEvent = -3;
constexpr jint kConditionMax = 99;
constexpr jint kGood = 0;
constexpr jint kNeutral = 1;
constexpr jint kBad = 2;

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

core::InformationScreenServices& input() {
    return core::informationScreenServices();
}

core::ManagementServices& painter() {
    return core::managementServices();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

bool releasedIn(const jint x, const jint y, const jint w, const jint h) {
    return statics()->touchReleased != 0 && core::pointerInRect(x, y, w, h);
}

match::CTeam* side(const jint k) {
    return match::matchTeam(k);
}

jint goalsOf(const match::CTeam* const team) {
    return team != nullptr ? team->goals : 0;
}

void paintTalkBackground(GameStatics* const s) {
    profile::Graphics* const g = s->currentGraphics;
    if (g == nullptr) {
        return;
    }
    if (s->backgroundSprite != nullptr) {
        s->backgroundSprite->paintFrame(g, kBackgroundFrame, 0, 0, 0, 0, 0);
    }
    jint y = 0;
    for (const jint state : kTalkFrameLowStates) {
        if (s->menuState == state) {
            y = kTalkFrameLowY;
        }
    }
    if (s->interfaceSprite != nullptr) {
        s->interfaceSprite->paintFrame(g, kTalkFrame, 0, y, 0, 0, 0);
    }
}

// The two badges, the two club names and the score between them, the user's side first when he
// is named first in the fixture; a name too wide for its side shows its first word.
void paintScoreHeader(GameStatics* const s) {
    const jint first = s->userAtHome != 0 ? 0 : 1;
    const jint order[] = {first, 1 - first};
    for (jint k = 0; k < 2; ++k) {
        // The fixture's badge strip holds the home side's badge in cell 0 and the away side's in
        // cell 1, in the order of the names.
        painter().paintFixtureBadge(order[k], kBadgeX[k], kBadgeY);
        sprites::resetClip(s->currentGraphics);
        const runtime::ObjectArray* const names = s->matchTeamNames;
        if (names != nullptr && names->inBounds(order[k])) {
            auto* const name = static_cast<String*>((*names)[order[k]]);
            const jint anchor = k == 0 ? kRightAligned : kLeftAligned;
            drawMenuText(management::fitsWidth(name, kNameRoom) ? name : management::firstWord(name), kNameX[k],
                         kNameY, anchor, kPlain);
        }
    }
    drawMenuText(joinTexts({String::valueOfInt(goalsOf(side(order[0]))), constant(kScoreJoin),
                        String::valueOfInt(goalsOf(side(order[1])))}),
             kScoreX, kNameY, kCentred, kPlain);
}

// Half of (60 + the line height of font 1 - that of font 0): how far the talk rows move up so
// their text sits in the middle of the 60-pixel rows.
jint talkShift(const GameStatics* const s) {
    const runtime::ByteArray* const heights = s->fontLineHeights;
    if (heights == nullptr || heights->length < 2) {
        return kTalkPitch / 2;
    }
    return (kTalkPitch + (*heights)[1] - (*heights)[0]) / 2;
}

void updateTalkPages(GameStatics* const s) {
    painter().paintDetailPages();
    const jint before = s->screenCounter;
    jint step = input().cycleValueByKeys(kKeyLeft, kKeyRight, s->screenCounter, kSliderPositions, 1);
    step = testArrowPointsTouch(kSliderLeftX, kSliderRightX, kSliderY, step, kSliderPositions, 1);
    s->screenCounter = step;
    if (step != before && step != 0) {
        s->lineupPage = 0;
    }
    s->softKeyLeftLabel = core::getText(kPagesContinue);
    s->softKeyRightLabel = constant(kEmpty);
    if (core::isKeyPressed(kKeySelect)) {
        s->periodCopy = s->matchPeriodSource;
        s->teamTalkPagesOpen = 0;
        s->noStaffMessagePending = 1;
        s->selectedRow = -1;
    }
}

void updateTalkChoice(GameStatics* const s) {
    const jint shift = talkShift(s);
    drawMenuText(core::getText(kTalkTitle), kTalkTitleX, kTalkTitleY - shift, kCentred, kPlain);
    for (jint i = 0; i < kTalkChoices; ++i) {
        const jint y = kTalkFirstY + kTalkPitch * i - shift;
        drawMenuText(core::getText(kFirstTalkChoice + i), kTalkX, y, kLeftAligned,
                 s->menuSelection == i ? kHighlighted : kPlain);
        if (s->currentGraphics != nullptr) {
            drawSeparatorLine(s->currentGraphics, kSeparatorLeft, kSeparatorRight, y);
        }
    }
    s->menuSelection = input().cycleValueByKeys(kKeyUp, kKeyDown, s->menuSelection, kTalkChoices, 1);
    const jint row = input().listRowAtPointerSimple(kTalkX, kTalkFirstY - shift, kTalkWidth, kTalkPitch, kTalkPitch,
                                                    kTalkChoices, 1);
    if (row >= 0 && s->touchReleased != 0) {
        s->talkResultOpen = 1;
        s->teamTalkChoice = row;
        s->teamTalkReaction = applyTeamTalk(row);
        s->menuSelection = -1;
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        s->noStaffMessagePending = 0;
        s->teamTalkPagesOpen = 1;
        s->periodCopy = 0;
    }
}

void updateTalkResult(GameStatics* const s) {
    drawMenuText(core::getText(kFirstTalkChoice + s->teamTalkChoice), kTalkX, kTalkFirstY, kLeftAligned, kPlain);
    const jint reaction = s->teamTalkReaction >= kGood && s->teamTalkReaction <= kBad ? s->teamTalkReaction : kNeutral;
    sprites::drawTextBoxPlain(core::getText(kReactionTexts[reaction]), kReactionX, kReactionY, kReactionLineHeight,
                              0, kLeftAligned, 0, -1);
    if (core::isKeyPressed(kKeySelect)) {
        s->noStaffMessagePending = 0;
        s->talkResultOpen = 0;
        core::playSound(kTalkClosedSound);
        s->menuSelection = -1;
    }
}

void backToMatch() {
    // The stage belongs to this menu; the match's soft keys and other lists read it too.
    statics()->softKeyHideLevel = 0;
    core::setTopState(core::kTopStateMatch);
}

// The two questions over the entry list: quitting to the main menu and jumping to the result.
// True while one of them owns the frame.
bool updateQuestions(GameStatics* const s) {
    if (s->secondPopupActive == 0 && s->noticeActive == 0) {
        return false;
    }
    const bool quitting = s->secondPopupActive != 0;
    painter().paintMessageBox(core::getText(quitting ? kQuitQuestion : kJumpQuestion), 0, 0, -1, 2, 1);
    const jint answer = answerTwoButtonQuestion(kKeyFire);
    if (answer < 0) {
        return true;
    }
    s->secondPopupActive = 0;
    s->noticeActive = 0;
    if (answer != 0) {
        return true;
    }
    if (quitting) {
        s->softKeyHideLevel = 0;
        setMenuState(kStateMainMenu);
        core::setTopState(kTopStateLoading);
    } else {
        core::stopAllSounds();
        s->periodCopy = -1;
        s->skipMode = 1;
        // The rest of the match is played through unseen, to its result, as one started so.
        s->matchDayMode = 1;
        s->matchStartChoice = 1;
        backToMatch();
    }
    return true;
}

jint matchDayStage(const GameStatics* const s) {
    const jint period = s->periodCopy >= kSecondPeriod ? s->periodCopy : s->matchPeriod;
    return period < kSecondPeriod ? 0 : std::min(period, kLastStage);
}

jint nextEntryDown(const jint index, const bool beforeSecondPeriod) {
    jint next = index + 1;
    if (next == 7) {
        next = 9;
    }
    next %= kEntries;
    if (next == 1 && beforeSecondPeriod) {
        next = 2;
    }
    return next;
}

jint nextEntryUp(const jint index, const bool beforeSecondPeriod) {
    jint next = (index + kEntries - 1) % kEntries;
    if (next == 8) {
        next = 6;
    }
    if (next == 1 && beforeSecondPeriod) {
        next = 0;
    }
    return next;
}

void actOnEntry(GameStatics* const s, const jint entry) {
    switch (entry) {
    case 0:
        // No score line here: the match screen draws its own in every frame, and this frame's
        // menu header is drawn after the menu over the top line, the fixture on the score.
        core::stopAllSounds();
        backToMatch();
        if (s->periodCopy >= kSecondPeriod) {
            core::playSound(kSecondHalfSound);
        }
        s->periodCopy = -1;
        return;
    case 1:
        s->noticeActive = 1;
        return;
    case 2:
        setMenuState(kStateUserSquad);
        return;
    case 3:
        setMenuState(kStateSquadPicker);
        return;
    case 4:
        initEntryQueue();
        setMenuState(kStateFormation);
        return;
    case 5:
        setMenuState(kStateSquadGrid);
        return;
    case 6:
        setMenuState(kStateSquadList);
        return;
    case 9:
        // The club the match is played against; the competition list may show another competition.
        if (s->opponentTeam < 0) {
            runtime::log("updateMatchDayMenu: no opponent (%d); his squad is not shown", s->opponentTeam);
            return;
        }
        s->viewedTeam = s->opponentTeam;
        setMenuState(kStateOpponentSquad);
        return;
    case 10:
        setMenuState(kStateFrontOptions);
        return;
    case 11:
        s->secondPopupActive = 1;
        s->menuChoice = 1;
        return;
    default:
        return;
    }
}

void updateEntryList(GameStatics* const s) {
    // The interval names the period to come; a pause during play leaves it unset (-1), and the
    // match's own period says whether the second has begun. The list painter reads the same stage,
    // so the rows it draws are the rows the keys and touches reach.
    s->softKeyHideLevel = matchDayStage(s);
    const bool early = s->softKeyHideLevel < kSecondPeriod;
    // The right soft key at its default: Back while it returns to the match (before the second
    // half), none after. A question empties it while open and gives the default back when it
    // closes; a label left by the match stayed empty after the quit question's NO.
    s->softKeyRightLabel = nullptr;
    painter().paintTabList(kFirstEntryText, kEntries, kEntryStyle, 0);
    if (updateQuestions(s)) {
        return;
    }
    if (core::isKeyPressed(kKeyDown)) {
        s->menuSelection = nextEntryDown(s->menuSelection, early);
    } else if (core::isKeyPressed(kKeyUp)) {
        s->menuSelection = nextEntryUp(s->menuSelection, early);
    }
    const jint* const rows = early ? kRowsBeforeSecondPeriod : kRowsFromSecondPeriod;
    const jint rowCount = early ? static_cast<jint>(std::size(kRowsBeforeSecondPeriod))
                                : static_cast<jint>(std::size(kRowsFromSecondPeriod));
    // The rows lie where the painter put them: its layout and pitch, the row band centred on the text.
    const jint layout = s->listLayoutIndex;
    const jint pitch = s->listRowPitch;
    const bool placed = s->listRowTops != nullptr && s->listRowTops->inBounds(layout);
    const jint top = placed ? (*s->listRowTops)[layout] - kListTouchDrop - (pitch - kListTouchBand) / 2 : 0;
    const jint row = pitch > 0 && placed
                         ? input().listRowAtPointerSimple(kListTouchX, top, kListTouchWidth, pitch, pitch, rowCount, 1)
                         : -1;
    if (row >= 0 && row < rowCount) {
        s->menuSelection = rows[row];
    }
    if ((core::isKeyPressed(kKeyFire) || (row >= 0 && s->touchReleased != 0)) && s->hubDelay <= 0) {
        s->hubDelay = kEntryDelayFrames;
    }
    if (s->hubDelay == 0 && !core::isKeyHeld(kAnyKey)) {
        s->hubDelay = -1;
        actOnEntry(s, s->menuSelection);
        return;
    }
    if (s->hubDelay <= 0 && early && core::isKeyPressed(kKeyBack)) {
        backToMatch();
    }
}

void updateMainScreen(GameStatics* const s) {
    if (s->hubDelay > 0) {
        --s->hubDelay;
    }
    painter().paintScreenHeader(kHeaderLayout);
    if (s->noStaffMessagePending != 0 || s->talkResultOpen != 0) {
        paintTalkBackground(s);
    }
    paintScoreHeader(s);
    if (s->teamTalkPagesOpen != 0) {
        updateTalkPages(s);
    } else if (s->talkResultOpen != 0) {
        updateTalkResult(s);
    } else if (s->noStaffMessagePending != 0) {
        updateTalkChoice(s);
    } else {
        updateEntryList(s);
    }
}

void setSound(GameStatics* const s, const bool on) {
    s->soundEnabled = on ? 1 : 0;
    s->soundVolumeStep = on ? kSoundOnStep : kSoundOffStep;
    // Kept with the settings, as the first-run question's answer is.
    resources::persistThreeStatics(1);
    if (on) {
        core::playSound(kSoundSwitchedOn);
    } else {
        core::stopAllSounds();
    }
}

void updateOptions(GameStatics* const s) {
    painter().paintScreenBase(-1, 0);
    const bool soundRow = s->menuSelection == 0;
    painter().paintOptionRow(core::getText(kSoundLabel), core::getText(s->soundEnabled != 0 ? kSoundOn : kSoundOff),
                             kOptionX, kOptionY[0], kOptionWidth, soundRow ? 1 : 0, 0, soundRow ? 1 : 0);
    painter().paintOptionRow(core::getText(kAutoSaveLabel), textOfTableEntry(s->autoSaveModeTexts, s->autoSaveMode, "updateMatchDayMenu: autosave level"),
                             kOptionX, kOptionY[1], kOptionWidth, soundRow ? 0 : 1, 0, soundRow ? 0 : 1);
    // The arrows of the highlighted row: 80 x 80 squares about their centres, placed by the
    // value's width as the selector places them.
    const jint half = s->selectorWidth >> 1;
    const jint leftX = kArrowCentreLeftX - half;
    const jint rightX = kArrowCentreRightX + half;
    if (soundRow) {
        const jint touched = core::touchArrowSelect(leftX, rightX, kOptionY[0], s->soundEnabled != 0 ? 1 : 0, 2, true);
        const bool byTouch = touched != (s->soundEnabled != 0 ? 1 : 0);
        if (core::isKeyPressed(kKeyLeftOrRight) || byTouch) {
            if (byTouch) {
                s->framesInState = 0;
            }
            setSound(s, s->soundEnabled == 0);
        }
    } else if (s->menuSelection == 1) {
        const jint before = s->autoSaveMode;
        jint mode = input().cycleValueByKeys(kKeyLeft, kKeyRight, before, kAutoSaveLevels, 1);
        const jint touched = core::touchArrowSelect(leftX, rightX, kOptionY[1], mode, kAutoSaveLevels, true);
        if (touched != mode) {
            s->framesInState = 0;
        }
        mode = touched;
        if (mode != before) {
            s->autoSaveMode = static_cast<jbyte>(mode);
            resources::persistThreeStatics(1);
        }
    }
    if (core::isKeyPressed(kKeyUp) || core::isKeyPressed(kKeyDown)) {
        s->menuSelection = s->menuSelection == 0 ? 1 : 0;
    }
    for (jint row = 0; row < 2; ++row) {
        if (core::pointerInRect(kOptionX, kOptionTouchY[row], kOptionTouchWidth, kOptionTouchHeight)) {
            s->menuSelection = row;
        }
    }
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(kStateMain);
    }
}

// Ring positions from `from` forward to `to`.
jint ringDistance(const jint from, const jint to) {
    return core::floorMod(to - from, kRingPositions);
}

jint heldArrowFrame() {
    const bool left = core::isKeyPressed(kKeyLeft) || core::isKeyHeld(kKeyLeft);
    const bool right = core::isKeyPressed(kKeyRight) || core::isKeyHeld(kKeyRight);
    if (left && right) {
        return kArrowBothFrame;
    }
    if (left) {
        return kArrowLeftFrame;
    }
    return right ? kArrowRightFrame : kArrowsIdleFrame;
}

void paintReplayControls(GameStatics* const s) {
    profile::Graphics* const g = s->currentGraphics;
    drawMenuText(core::getText(kReplayTitle), kReplayTitleX, kReplayTitleY, kLeftAligned, kPlain);
    if (runtime::irem(s->menuFrames, kBlinkPeriod) < kBlinkPeriod / 2) {
        sprites::drawTextBox(core::getText(kReplayBlink), kBlinkX, kBlinkY, kReactionLineHeight, 0, kLeftAligned, 0,
                             -1, 0, 0, kBlinkX + kBlinkWidth, 1);
    }
    const jint arrows = heldArrowFrame();
    if (arrows != kArrowsIdleFrame) {
        s->highlightsPlaying = 1;
    }
    if (g == nullptr) {
        return;
    }
    if (s->interfaceSprite != nullptr) {
        s->interfaceSprite->paintFrame(g, arrows, kArrowFramesX, kArrowFramesY, 0, 0, 0);
    }
    g->setColor(kWhite);
    g->drawRect(kBarOutline[0], kBarOutline[1], kBarOutline[2], kBarOutline[3]);
    // With the start and the end on the same position the division gives 0: an empty bar.
    const jint filled = runtime::idiv(kBarLength * ringDistance(s->highlightsStart, s->highlightsCursor),
                                      ringDistance(s->highlightsStart, s->highlightsEnd));
    g->setColor(kBarColour);
    g->fillRect(kBarX, kBarY, filled, kBarHeight);
}

void updateReplay(GameStatics* const s) {
    s->redrawAll = 1;
    s->softKeyLeftLabel = constant(kEmpty);
    s->softKeyRightLabel = constant(kEmpty);
    match::updateHighlightsViewer();
    if (core::isKeyPressed(kKeyFire) ||
        releasedIn(kPauseButton[0], kPauseButton[1], kPauseButton[2], kPauseButton[3])) {
        s->highlightsPlaying = s->highlightsPlaying != 0 ? 0 : 1;
    }
    const bool onControl = releasedIn(kControlArea[0], kControlArea[1], kControlArea[2], kControlArea[3]);
    const jlong now = runtime::System::currentTimeMillis();
    if (!onControl && s->highlightsCursor == s->highlightsEnd && now - s->highlightsEndTime >= kReplayEndMillis) {
        s->highlightsEndTime = std::numeric_limits<jlong>::max();
        s->highlightsPlaying = 0;
        backToMatch();
        return;
    }
    paintReplayControls(s);
    painter().paintScreenHeader(kReplayHeaderLayout);
    painter().paintPopupBox(kReplayPopupBox);
}

// Sub-screens that run a screen of their own and come back to the main screen when it ends.
void runFinishing(const bool finished) {
    if (finished) {
        setMenuState(kStateMain);
    }
}

// The line-up left: back to the match when the match itself opened it to replace a player (the
// player asked for no menu), else to the main screen.
void leaveUserSquad(GameStatics* const s) {
    if (s->calledOffPlayer == nullptr) {
        setMenuState(kStateMain);
        return;
    }
    s->calledOffPlayer = nullptr;
    core::stopAllSounds();
    // The match goes on under the match menu's state, as after any pause.
    setMenuState(kStateMain);
    backToMatch();
}

// One of the 18 answers: 0 good, 1 neutral, 2 bad, from the row's cumulative thresholds.
jint drawAnswer(const runtime::ByteArray* const row, const jint r) {
    if (r < (*row)[0]) {
        return kGood;
    }
    for (jint k = 1; k <= kBad; ++k) {
        if ((*row)[k] > r) {
            return k;
        }
    }
    return kNeutral;
}

void applyAnswer(GameStatics* const s, match::CTeam* const team, const jint place, const jint answer,
                 const jint change) {
    match::CPlayer* const player = match::teamPlayer(team, place);
    if (player == nullptr) {
        return;
    }
    if (place < kOnPitch) {
        player->fatigue = core::clamp(player->fatigue - change, 0, kConditionMax);
    }
    const jint entry = match::squadEntryIndex(0, place);
    jint mood = -1;
    if (entry >= 0 && core::holds(s->listRowRecords, entry * core::kMatchRecordBytes + kMoodByte, 1)) {
        const jint at = entry * core::kMatchRecordBytes + kMoodByte;
        mood = (*s->listRowRecords)[at];
        if (mood < kMoods) {
            mood = core::clamp(mood + (answer == kGood ? 1 : -1), 0, kMoods - 1);
            (*s->listRowRecords)[at] = static_cast<jbyte>(mood);
        }
    }
    player->applyEvent(mood >= 0 && mood < kMoods ? kMoodEvents[mood] : kOtherMoodEvent);
    if (place < kOnPitch) {
        match::updatePlayerCondition(player, s->clockMinute);
    }
}

} // namespace

jint applyTeamTalk(const jint choice) {
    GameStatics* const s = statics();
    match::CTeam* const user = side(0);
    const jint ours = goalsOf(user);
    const jint theirs = goalsOf(side(1));
    const jint scoreState = ours < theirs ? 2 : ours == theirs ? 1 : 0;
    const jint rowIndex = choice + kTalkChoices * scoreState;
    const runtime::ObjectArray* const table = s->teamTalkTable;
    const auto* const row = table != nullptr && table->inBounds(rowIndex)
                                ? static_cast<const runtime::ByteArray*>((*table)[rowIndex])
                                : nullptr;
    if (row == nullptr || row->length < 5) {
        runtime::log("applyTeamTalk: no talk row %d; the squad does not react", rowIndex);
        return kNeutral;
    }
    jint counts[3] = {0, 0, 0};
    for (jint place = 0; place < kTalkPlaces; ++place) {
        const jint answer = drawAnswer(row, core::randomIndex(100));
        ++counts[answer];
        if (answer == kNeutral) {
            continue;
        }
        const jint change = core::randomRange(0, (*row)[answer == kGood ? 3 : 4]);
        applyAnswer(s, user, place, answer, change);
    }
    if (counts[kGood] > counts[kBad] && counts[kGood] >= counts[kNeutral]) {
        return kGood;
    }
    if (counts[kBad] >= counts[kGood] && counts[kBad] >= counts[kNeutral]) {
        return kBad;
    }
    return kNeutral;
}

void updateMatchDayMenu() {
    GameStatics* const s = statics();
    core::ManagementServices& screens = painter();
    switch (s->menuState & kSubScreenBits) {
    case kStateMain & kSubScreenBits:
        updateMainScreen(s);
        break;
    case kStateSquadGrid & kSubScreenBits:
        runFinishing(screens.updateSquadGrid(0) != 0);
        break;
    case kStateSquadList & kSubScreenBits:
        runFinishing(screens.updateSquadList(0) != 0);
        break;
    case kStateSquadPicker & kSubScreenBits:
        runFinishing(screens.updateSquadPicker(0) != 0);
        break;
    case kStateOptions & kSubScreenBits:
        updateOptions(s);
        break;
    case kStateSubScreen5 & kSubScreenBits:
        runFinishing(core::isKeyPressed(kKeyBack));
        break;
    case kStateUserSquad & kSubScreenBits:
        if (updateSquadScreen(0) != 0) {
            leaveUserSquad(s);
        }
        break;
    case kStateFormation & kSubScreenBits:
        runFinishing(updateFormationEditor() != 0);
        break;
    case kStateReplay & kSubScreenBits:
        updateReplay(s);
        break;
    case kStateOpponentSquad & kSubScreenBits:
        runFinishing(updateSquadScreen(1) != 0);
        break;
    default:
        break;
    }
}

} // namespace game::menus
