// The message box, the notice of state 513, list rows and the squad list panel (see MessageBox.h).
#include "game/screens/management/frame/MessageBox.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/core/services/SpriteServices.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/ScreenBar.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/TextLayout.h"
#include "profile/Graphics.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

using runtime::String;

// The constant string that paintMessageBox puts into both soft-key labels for as long as a box is
// open.
constexpr jint kEmptyConstant = 1;

// The box: its frame's place, the text box it wraps and scrolls its text in, the one-line text's
// place and the title's.
constexpr jint kBoxX = 48;
// The box's frame is painted at yOffset + 188. The text, buttons and title also move with yOffset.
constexpr jint kBoxY = 188;
constexpr jint kTextLeft = 68;
constexpr jint kTextRight = 400;
// Serves both as the scrolling text box's line spacing and as the per-line term in
// messageBoxTextY.
constexpr jint kLineSpacing = 18;
constexpr jint kVisibleLines = 9;
constexpr jint kCentreX = 240;
constexpr jint kOneLineY = 276;
constexpr jint kTitleY = 203;
constexpr jint kTextBaseY = 250;
// Each line fewer than four lowers the text by 9 pixels: two lines start at 250 + 9 * 2 = 268.
constexpr jint kShortTextStep = 9;
constexpr jint kLongTextLines = 4; // more lines take the tall layout
constexpr jint kTallLayout = 2;
// A box of more than four lines takes layout 2 and moves up 37 pixels, unless yOffset is already
// below -10.
constexpr jint kTallShift = 37;
constexpr jint kTallShiftFromOffset = -10;
// touchListRow is set to the button row less 19. updateNoticeBox's touch rectangle starts there.
constexpr jint kButtonRowTouchLift = 19;

// The buttons: plain and "cancel" frames of the interface sprite, and their labels.
constexpr jint kButtonFrame = 112;
constexpr jint kCancelButtonFrame = 113;
constexpr jint kYesText = 368;
constexpr jint kNoText = 367;
constexpr jint kCancelText = 358;
constexpr jint kOkText = 228;
constexpr jint kOneLabelX = 240;
// In the one-button box, a text of nine or more lines drops the OK button and its label by 8
// pixels.
constexpr jint kLongTextDrop = 8;
constexpr jint kLongTextDropLines = 9;
// The OK label uses palette 3 for five frames of every nine and palette 1 otherwise. For example,
// frameCount 14 gives 14 % 9 = 5, so palette 1.
constexpr jint kBlinkPeriod = 9;
constexpr jint kBlinkOnFrames = 5;
// In this state, while confirmStep is 0 or 1, the two-button box's second button shows Cancel on
// the cancel frame instead of No.
constexpr jint kConfirmStepState = 264;

// The titles.
constexpr jint kUntitledState = 0x10002;
constexpr jint kQuestionTitle = 742;
constexpr jint kOverlayQuestionTitle = 914;
constexpr jint kOverlayTitleState = 256;
constexpr jint kAltTitle = 743;
constexpr jint kNoticeTitle = 744;
constexpr jint kPlainTitle = 745;
// A box painted in this mode takes its title from messageBoxTitleText instead of from the rules in
// titleText.
constexpr jint kOwnTitleMode = 5;

// The arrow: its animation on the menu animations' sprite, and the x it rests at per choice.
constexpr jint kArrowAnimation = 16;
// These are the x positions the arrow rests at, indexed by the choice after messageBoxArrowTarget
// clamps it.
constexpr jint kThreeButtonTargets[] = {113, 210, 331};
constexpr jint kThreeButtonAltTargets[] = {112, 212, 330};
constexpr jint kTwoButtonTargets[] = {150, 334};

// The notice of menu state 513.
constexpr jint kNoticeState = core::kMenuTeamHub;
constexpr jint kNoticeText = 501;
// The notice's OK touch area is 92 x 80 pixels, starting at x 194 and at the touchListRow of the
// box painted in the same call.
constexpr jint kNoticeButtonX = 194;
constexpr jint kNoticeButtonWidth = 92;
constexpr jint kNoticeButtonHeight = 80;

// List rows.
constexpr jint kArrowModule = 8;
// The row arrow is painted this far left of the row's x. The states listed below use the wider gap
// instead.
constexpr jint kArrowGap = 10;
constexpr jint kWideArrowGap = 60;
constexpr jint kWideArrowStates[] = {0x80008, 1034, 37, 138, 2056};
constexpr jint kHighlightBarFrame = 79;
constexpr jint kHighlightBarX = 12;
constexpr jint kHighlightBarLift = 7;
// With rowMarkerBlink at zero or above, the highlight bar shows while rowMarkerBlink % 4 < 2, i.e.
// for two of every four counts. A negative value keeps it lit.
constexpr jint kRowBlinkPeriod = 4;
constexpr jint kRowBlinkOnFrames = 2;
constexpr jint kFormationRowText = 530;
constexpr jint kFormationJoin = 43; // constant strings
constexpr jint kFormationEnd = 7;
// Each formation record is 67 bytes long. Bytes 1 to 4 of a record hold the characters of its
// code.
constexpr jint kFormationRecordBytes = 67;

// The squad list panel.
constexpr jint kWidePanelFrame = 128;
constexpr jint kPanelFrame = 76;
// In this state the squad panel counts no more than 18 players.
constexpr jint kShortenedSquadState = 0x800007;
constexpr jint kShortenedSquadLimit = 18;
// Rows 11 to 17 are shaded as substitutes, and rows from 18 up as reserves.
constexpr jint kFirstSubstitute = 11;
constexpr jint kLastSubstitute = 17;
constexpr jint kFirstReserve = 18;
// Shaded rows are 34 pixels high, starting at y 124, with 11 of them visible from rowOffset.
constexpr jint kRowHeight = 34;
constexpr jint kFirstRowY = 124;
constexpr jint kVisibleRows = 11;
constexpr jint kShadeX = 20;
constexpr jint kNarrowShadeX = 7;
constexpr jint kShadeWidth = 174;
constexpr jint kSubstituteColour = static_cast<jint>(0xCC4242A2);
constexpr jint kReserveColour = static_cast<jint>(0xEE2D2872);

template <std::size_t N> bool isOneOf(const jint value, const jint (&values)[N]) {
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// Returns the layout's entry in one of the box's layout tables. It gives 0 when the table is
// missing or the layout is out of its range.
jint layoutEntry(const runtime::ShortArray* const table, const jint layout) {
    return table != nullptr && table->inBounds(layout) ? (*table)[layout] : 0;
}

bool isMultiButton(const jint mode) {
    return mode == kTwoButtonBox || mode == kThreeButtonBox || mode == kThreeButtonAltBox;
}

// The arrow's instance, made on the menu animations' sprite the first time a box needs it.
sprites::ASpriteInstance* arrowInstance() {
    GameStatics* const s = statics();
    // No arrow is made while the menu sprite instance or its sprite is missing, so callers must
    // handle a null return.
    if (s->messageBoxArrowInstance == nullptr && s->menuSpriteInstance != nullptr &&
        s->menuSpriteInstance->sprite != nullptr) {
        sprites::ASpriteInstance* const arrow =
            runtime::newObject<sprites::ASpriteInstance>(s->menuSpriteInstance->sprite, 0, 0);
        arrow->setAnim(kArrowAnimation);
        s->messageBoxArrowInstance = arrow;
    }
    return s->messageBoxArrowInstance;
}

void paintButton(const jint frame, const jint x, const jint buttonY) {
    paintFrameAt(statics()->interfaceSprite, frame, x, buttonY);
}

void drawLabel(const jint textId, const jint x, const jint labelY, const jint palette) {
    drawScreenText(core::getText(textId), x, labelY, kAnchorCentre, palette);
}

// The buttons and labels of mode; lines is the text's line count.
void paintButtons(const jint mode, const jint lines, const jint buttonY, const jint labelY) {
    const GameStatics* const s = statics();
    const jint choice = s->menuChoice;
    if (mode == kTwoButtonBox) {
        // While the arrow slides, neither label of the two-button box is highlighted. The
        // three-button labels follow menuChoice at once.
        const jint chosen = s->menuChoiceMoving ? -1 : choice;
        const bool confirmVariant =
            s->menuState == kConfirmStepState && (s->confirmStep == 0 || s->confirmStep == 1);
        // The two-button box has buttons at x 104 and 286, with labels centred at 150 and 334.
        paintButton(kButtonFrame, 104, buttonY);
        drawLabel(kYesText, 150, labelY, chosen == 0 ? 1 : 0);
        if (confirmVariant) {
            paintButton(kCancelButtonFrame, 334, buttonY);
            drawLabel(kCancelText, 334, labelY, chosen == 1 ? 1 : 0);
        } else {
            paintButton(kButtonFrame, 286, buttonY);
            drawLabel(kNoText, 334, labelY, chosen == 1 ? 1 : 0);
        }
        return;
    }
    if (mode == kThreeButtonBox || mode == kThreeButtonAltBox) {
        paintButton(kButtonFrame, 66, buttonY);
        paintButton(kButtonFrame, 166, buttonY);
        paintButton(kCancelButtonFrame, 330, buttonY);
        drawLabel(kYesText, 112, labelY, choice == 0 ? 1 : 0);
        drawLabel(kNoText, 212, labelY, choice == 1 ? 1 : 0);
        // Both three-button questions end on Cancel: the quit question's third answer stays, and
        // the inbox's Decline would read as refusing something.
        drawLabel(kCancelText, 330, labelY, choice == 2 ? 1 : 0);
        return;
    }
    if (mode == kNoButtonBox) {
        return;
    }
    // Every mode not matched above is painted as the single blinking OK button.
    const jint drop = lines >= kLongTextDropLines ? kLongTextDrop : 0;
    const bool blinkOn = s->frameCount % kBlinkPeriod < kBlinkOnFrames;
    paintButton(kButtonFrame, kBoxOneButtonX, buttonY + drop);
    drawLabel(kOkText, kOneLabelX, labelY + drop, blinkOn ? 3 : 1);
}

// The text in the scrolling box, with the scroll state of the screen's own text box put aside
// meanwhile so that the box never moves the text of the screen below it.
void drawBoxText(String* const text, const jint y, const jint yOffset) {
    GameStatics* const s = statics();
    // While menuDrawn is set, the box's own scroll state is reset on each call: it starts at
    // yOffset, unpaused and restarting.
    if (s->menuDrawn) {
        s->messageBoxScrollOffset = yOffset;
        s->messageBoxScrollPause = 0;
        s->messageBoxScrollRestart = 1;
    }
    // The screen's scroll state is saved before the swap and put back after the draw, while the
    // box keeps what the draw left in its own fields for the next frame.
    const jint savedOffset = s->scrollOffset;
    const jint savedPause = s->scrollPause;
    const jboolean savedRestart = s->scrollRestart;
    s->scrollOffset = s->messageBoxScrollOffset;
    s->scrollPause = s->messageBoxScrollPause;
    s->scrollRestart = s->messageBoxScrollRestart;
    // messageBoxDrawingText is set only for the length of the text box call.
    s->messageBoxDrawingText = 1;
    sprites::drawScrollingTextBox(text, kTextLeft, kTextRight, y, kLineSpacing, kVisibleLines, 0);
    s->messageBoxDrawingText = 0;
    s->messageBoxScrollOffset = s->scrollOffset;
    s->messageBoxScrollPause = s->scrollPause;
    s->messageBoxScrollRestart = s->scrollRestart;
    s->scrollOffset = savedOffset;
    s->scrollPause = savedPause;
    s->scrollRestart = savedRestart;
}

// The title's rules apply in this order: own title (mode 5); the question titles for the
// two-button and alternate three-button boxes; the alternate title flag; the notice title; the
// plain title. A plain three-button box falls through to the later rules.
jint titleText(const jint mode) {
    const GameStatics* const s = statics();
    if (mode == kOwnTitleMode) {
        return s->messageBoxTitleText;
    }
    if (mode == kTwoButtonBox || mode == kThreeButtonAltBox) {
        const runtime::BoolArray* const overlays = s->overlayFlags;
        const bool secondOverlay = overlays != nullptr && overlays->inBounds(1) && (*overlays)[1];
        // Text 914 is used only in state 256 while overlay 1 is open.
        return s->menuState == kOverlayTitleState && secondOverlay ? kOverlayQuestionTitle : kQuestionTitle;
    }
    if (s->messageBoxAltTitle) {
        return kAltTitle;
    }
    if ((s->noticePending & 1) != 0 && s->menuState == kNoticeState) {
        return kNoticeTitle;
    }
    return kPlainTitle;
}

// Only ASCII A-Z are folded. A null string or differing lengths always compare unequal.
bool equalsIgnoringCase(const String* const a, const String* const b) {
    if (a == nullptr || b == nullptr || a->length() != b->length()) {
        return false;
    }
    const auto fold = [](const runtime::jchar c) {
        return c >= 'A' && c <= 'Z' ? static_cast<runtime::jchar>(c - 'A' + 'a') : c;
    };
    for (jint i = 0; i < a->length(); ++i) {
        if (fold(a->charAt(i)) != fold(b->charAt(i))) {
            return false;
        }
    }
    return true;
}

// The formation row's text: text, constant 43, the user's formation code "d-d-d d" from bytes 1
// to 4 of its record, constant 7; text itself without a formation or its record.
String* withFormationCode(String* const text) {
    const GameStatics* const s = statics();
    const jint index = s->formationIndex;
    const runtime::ByteArray* const records = s->formationTable;
    // Counts whole records only. The bound check below covers the record's last code byte, base +
    // 4.
    const jint count = s->formationTableLength / kFormationRecordBytes;
    if (index < 0 || index >= count || records == nullptr ||
        !records->inBounds(index * kFormationRecordBytes + 4)) {
        return text;
    }
    // For example, index 2 gives base 134, so the code is read from bytes 135 to 138.
    const jint base = index * kFormationRecordBytes;
    runtime::StringBuffer* const row = runtime::newStringBuffer();
    row->append(text);
    row->append(constantText(kFormationJoin));
    const runtime::jchar separators[] = {'-', '-', ' '};
    for (jint i = 0; i < 4; ++i) {
        row->appendChar(static_cast<runtime::jchar>((*s->formationTable)[base + 1 + i] & 0xFF));
        if (i < 3) {
            row->appendChar(separators[i]);
        }
    }
    row->append(constantText(kFormationEnd));
    return row->toString();
}

} // namespace

// Fewer than four lines are pushed down by 9 pixels per missing line. Exactly four lines, or more
// than nine, start at 250. Five to nine lines are offset by half of what the layout's base leaves
// after 60 and 18 per line.
jint messageBoxTextY(const jint lines, const jint layout) {
    if (lines < kLongTextLines) {
        return kTextBaseY + kShortTextStep * (kLongTextLines - lines);
    }
    if (lines == kLongTextLines || lines > kVisibleLines) {
        return kTextBaseY;
    }
    const jint base = layoutEntry(statics()->messageBoxLayoutTextBase, layout);
    return runtime::idiv(base - kLineSpacing * lines - 60, 2) + kTextBaseY;
}

// The choice is clamped to the buttons of the mode. Every mode other than the two three-button
// ones uses the two-button targets. For example, a three-button box with choice 5 rests at x 331.
jint messageBoxArrowTarget(const jint mode, const jint choice) {
    const jint last = mode == kThreeButtonBox || mode == kThreeButtonAltBox ? 2 : 1;
    const jint at = std::clamp(choice, 0, last);
    if (mode == kThreeButtonBox) {
        return kThreeButtonTargets[at];
    }
    if (mode == kThreeButtonAltBox) {
        return kThreeButtonAltTargets[at];
    }
    return kTwoButtonTargets[at];
}

// Each call moves menuCursorX by one step towards the new choice's target. The step's size and
// sign come from how far the choice moved since the last settled one.
void slideMessageBoxArrow() {
    GameStatics* const s = statics();
    if (!s->menuChoiceMoving) {
        return;
    }
    const jint choice = s->menuChoice;
    const jint step = (choice - s->menuChoiceShown) * kArrowStep;
    const jint mode = s->menuItemCount;
    const jint target = messageBoxArrowTarget(mode, choice);
    // menuChoiceMoving is cleared only here, one call after the arrow snapped onto the target.
    // Until then, the keys stay ignored in paintMessageBox.
    if (s->menuCursorX == target) {
        s->menuChoiceMoving = 0;
        return;
    }
    s->menuCursorX += step;
    const jint x = s->menuCursorX;
    bool arrived = false;
    if (step == 0) {
        // The choice went back to where the arrow rests: it would never move again, and the
        // keys stay frozen while it slides, so it settles at once.
        arrived = true;
    } else if (mode == kThreeButtonBox || mode == kThreeButtonAltBox) {
        // The middle button is reached from either side, so it counts as reached once the
        // remaining distance is less than one step. The outer buttons count as reached once x
        // passes them.
        arrived = (choice == 2 && x >= target) || (choice == 0 && x <= target) ||
                  (choice == 1 && std::abs(target - x) < std::abs(step));
    } else {
        arrived = (choice >= 1 && x >= target) || (choice <= 0 && x <= target);
    }
    if (arrived) {
        s->menuCursorX = target;
        s->menuChoiceShown = choice;
    }
}

// Ends any slide at once. In multi-button modes it also puts the arrow on the chosen button, so
// the next frame starts at rest.
void settleMessageBoxArrow() {
    GameStatics* const s = statics();
    if (!s->menuChoiceMoving) {
        return;
    }
    if (isMultiButton(s->menuItemCount)) {
        s->menuCursorX = messageBoxArrowTarget(s->menuItemCount, s->menuChoice);
    }
    s->menuChoiceShown = s->menuChoice;
    s->menuChoiceMoving = 0;
}

void paintMessageBox(String* const text, jint /*unusedA*/, jint yOffset, jint /*unusedB*/, const jint mode,
                     jint /*unusedC*/) {
    GameStatics* const s = statics();
    // slideMessageBoxArrow and settleMessageBoxArrow read the mode from menuItemCount.
    s->menuItemCount = mode;
    // Records which labels were still at their default, null, before blanking them. The bits
    // accumulate, and restoreLabelsAfterMessageBox turns them back into null once no box is open.
    // Later frames see the constant here, so the bits of the first call persist.
    s->messageBoxNullLabels |= (s->softKeyLeftLabel == nullptr ? kLeftLabelBit : 0) |
                               (s->softKeyRightLabel == nullptr ? kRightLabelBit : 0);
    s->softKeyLeftLabel = constantText(kEmptyConstant);
    s->softKeyRightLabel = constantText(kEmptyConstant);
    // A choice that differs from the one shown starts a slide. Otherwise, a resting multi-button
    // arrow is put on its button.
    if (s->menuChoiceShown != s->menuChoice && !s->menuChoiceMoving) {
        s->menuChoiceMoving = 1;
    } else if (!s->menuChoiceMoving && isMultiButton(mode)) {
        // An arrow at rest stands on its button (the reset x belongs to the two-button boxes).
        s->menuCursorX = messageBoxArrowTarget(mode, s->menuChoiceShown);
    }
    slideMessageBoxArrow();

    // The text is wrapped only to count its lines, which choose the layout and how the text is
    // drawn.
    String* const lines = sprites::wrapForBox(text, kTextLeft, kTextRight, 0, 0);
    const jint lineCount = sprites::countTextLines(lines);
    resetClip();
    jint layout = 0;
    if (lineCount > kLongTextLines) {
        layout = kTallLayout;
        if (yOffset >= kTallShiftFromOffset) {
            yOffset -= kTallShift;
        }
    }
    paintFrameAt(s->interfaceSprite, layoutEntry(s->messageBoxLayoutFrame, layout), kBoxX, yOffset + kBoxY);
    const jint buttonY = layoutEntry(s->messageBoxLayoutButtonY, layout) + yOffset;
    const jint labelY = layoutEntry(s->messageBoxLayoutLabelY, layout) + yOffset;
    // This must be set before updateNoticeBox tests its touch rectangle, which it does after this
    // call returns.
    s->touchListRow = buttonY - kButtonRowTouchLift;
    paintButtons(mode, lineCount, buttonY, labelY);

    if (isMultiButton(mode)) {
        if (sprites::ASpriteInstance* const arrow = arrowInstance()) {
            const jint arrowY = layoutEntry(s->messageBoxLayoutArrowY, layout) + s->menuCursorY + yOffset;
            core::spriteServices().paintOn(arrow, s->currentGraphics, s->menuCursorX, arrowY, 0, 0, 0, 0);
            // The arrow's animation is advanced once for each frame it is painted.
            arrow->update();
        }
    }

    if (lineCount == 1) {
        drawScreenText(text, kCentreX, yOffset + kOneLineY, kAnchorCentre, 0);
    } else {
        drawBoxText(text, yOffset + messageBoxTextY(lineCount, layout), yOffset);
    }

    // The keys change the choice only while the arrow is at rest, over two or three buttons.
    if (!s->menuChoiceMoving && isMultiButton(mode)) {
        s->menuChoice = info::stepValueByKeys(core::kKeyLeft, core::kKeyRight, s->menuChoice,
                                              mode == kTwoButtonBox ? 2 : 3, 0);
    }
    s->menuHandled = 1;

    if (s->menuState != kUntitledState) {
        drawScreenText(core::getText(titleText(mode)), kCentreX, yOffset + kTitleY, kAnchorCentre, 1);
    }
}

void updateNoticeBox() {
    GameStatics* const s = statics();
    // Acts only while a notice is pending in state 513.
    if (s->noticePending == 0 || s->menuState != kNoticeState) {
        return;
    }
    paintMessageBox(core::getText(kNoticeText), 0, 0, -1, 1, 0);
    // The fire key, or a touch released inside the OK area, clears the pending notice, so the next
    // frame paints no box.
    if (core::isKeyPressed(core::kKeyFire) ||
        (s->touchReleased && info::pointerInRectWithSound(kNoticeButtonX, s->touchListRow, kNoticeButtonWidth,
                                                          kNoticeButtonHeight))) {
        s->noticePending = 0;
    }
}

void paintListRow(String* const text, const jint x, const jint y, const jboolean selected) {
    const GameStatics* const s = statics();
    if (selected) {
        // The selected row is marked either by an arrow left of its x or by the highlight bar at x
        // 12, blinking as rowMarkerBlink sets.
        if (s->rowMarkerArrows) {
            const jint gap = isOneOf(s->menuState, kWideArrowStates) ? kWideArrowGap : kArrowGap;
            paintModuleAt(s->arrowSprite, kArrowModule, x - gap, y);
        } else if (s->rowMarkerBlink < 0 ||
                   runtime::irem(s->rowMarkerBlink, kRowBlinkPeriod) < kRowBlinkOnFrames) {
            paintFrameAt(s->interfaceSprite, kHighlightBarFrame, kHighlightBarX, y - kHighlightBarLift);
        }
    }
    String* shown = text;
    // Only the row whose text matches text 530, ignoring case, gets the formation code appended.
    if (equalsIgnoringCase(text, core::getText(kFormationRowText))) {
        shown = withFormationCode(text);
    }
    drawScreenText(shown, x, y, kAnchorLeft, selected ? 1 : 0);
}

void paintSquadListPanel(const jboolean wideFrame, const jboolean narrow, const jint squadKind,
                         const jboolean shade, const jint backgroundKind) {
    // The screen bar is always painted. The panel frame is skipped in the raised-bar states, and
    // squadKind -1 stops before any shading.
    paintScreenBar(1, backgroundKind, 1);
    const GameStatics* const s = statics();
    if (!isRaisedBarState(s->menuState)) {
        paintFrameAt(s->interfaceSprite, wideFrame ? kWidePanelFrame : kPanelFrame, 0, 0);
    }
    if (squadKind == -1) {
        return;
    }
    const runtime::IntArray* const counts = s->matchSquadCount;
    jint n = counts != nullptr && counts->inBounds(squadKind) ? (*counts)[squadKind] : 0;
    if (s->menuState == kShortenedSquadState) {
        n = std::min(n, kShortenedSquadLimit);
    }
    // For example, n = 15 shades rows 11 to 14 as substitutes and none as reserves. n = 22 shades
    // rows 11 to 17 as substitutes and 18 to 21 as reserves.
    const jint lastSubstitute = n >= kFirstReserve ? kLastSubstitute : n - 1;
    const bool highlightedPlayerShown = s->contractReturnState != 0 && s->teamViewMode == 1;
    profile::Graphics* const g = s->currentGraphics;
    // Shading is skipped when not asked for, while the highlighted player's view is up, or when
    // there is no graphics target.
    if (!shade || highlightedPlayerShown || g == nullptr) {
        return;
    }
    const jint first = s->rowOffset;
    const jint x = narrow ? kNarrowShadeX : kShadeX;
    for (jint row = first; row < first + kVisibleRows; ++row) {
        jint colour = 0;
        if (row >= kFirstSubstitute && row <= lastSubstitute) {
            colour = kSubstituteColour;
        } else if (row >= kFirstReserve && row < n) {
            colour = kReserveColour;
        } else {
            // Rows 0 to 10 and rows past the squad's count stay unshaded.
            continue;
        }
        g->setColor(colour);
        g->fillRect(x, kFirstRowY + (row - first) * kRowHeight, kShadeWidth, kRowHeight);
    }
}

} // namespace game::management
