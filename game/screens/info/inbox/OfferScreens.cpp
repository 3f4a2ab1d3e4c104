// The transfer bid, contract offer and counter-offer screens (see OfferScreens.h).
#include "game/screens/info/inbox/OfferScreens.h"

#include <algorithm>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/PlayerValue.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ClubServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/screens/info/inbox/Transfers.h"
#include "game/season/ScreenDataRoutines.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::info {

namespace {

using core::holds;
using core::kKeyBack;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeyLeft;
using core::kKeyRight;
using core::kKeySelect;
using core::kKeyUp;
using core::readIntBE;
using core::readShortBE;
using runtime::ByteArray;
using runtime::String;
namespace m = club::message;

// Menu states.
constexpr jint kStateBid = 0x100007;
// Menu states of the bid and contract screens, compared with menuState and previousMenuState to
// decide what each screen shows and where it returns.
constexpr jint kStateContract = 0x100008;
constexpr jint kStateAfterBid = 0x100009;
constexpr jint kStateTextEntry = 0x10000A;
constexpr jint kStateReply = 0x10000C;
constexpr jint kStateContractFromInbox = 0x10000D;
constexpr jint kStateOwnContract = 0x20002;
constexpr jint kStateAfterContract = 0x20003;
constexpr jint kResultContractOffer = 5; // the result screen's line for an offered contract
// In the new-game flow, confirmContract posts the contract at once from state 73 and moves to 74.
// contractBack returns any state it does not name to the list state 72.
constexpr jint kStateNewGameContract = 73;
constexpr jint kStateNewGameResult = 74;
constexpr jint kStateContractList = 72;
constexpr jint kStateInbox = core::kMenuInbox;
constexpr jint kStateTransferInbox = core::kMenuTransferInbox;
constexpr jint kStateDeals = 1031;
constexpr jint kStateStaffDeals = 1035;
constexpr jint kStateSquadHub = core::kMenuTeamHub;

// Message types.
constexpr jint kTypeBid = 1;
// Message types posted through post, and checked in the message ring by settleWaitingAnswers and
// postContract.
constexpr jint kTypeBidAnswer = 2;
constexpr jint kTypeContract = 3;
constexpr jint kTypeCounterOffer = 5;
constexpr jint kTypeOwnContract = 7;
constexpr jint kTypeOverBudget = 23;
constexpr jint kNotGiven = -1;
constexpr jint kAwaitingAnswer = 254; // a read mark above this awaits the user's answer
// Byte kKind of the shown message: 2 labels the counter screen's offer as the user's own. In the
// reply view, 1 shows the transfer text and anything else the loan text.
constexpr jint kOwnOfferSide = 2;
constexpr jint kAcceptedSide = 1;

// Amount limits and money.
constexpr jint kBidLimit = 300000;
// Upper limits written to entryLimit before the number entry runs: one for bids and one for
// counter-offers.
constexpr jint kCounterLimit = 150000;
constexpr jint kMonthsPerYear = 12;
// Also used as a 16-bit mask when club and player fields are compared.
constexpr jint kNoClub = 0xFFFF;
constexpr jint kContractEvent = 5;
// postContract keeps the low nibble of the listing byte and sets its 0x20 bit.
constexpr jint kListingKeep = 15;
constexpr jint kListingNoBid = 32;
// Nine digits at most give at most 999,999,999, which fits in a jint.
constexpr jint kMaxDigits = 9;

// The demand table.
constexpr jint kWillingnessBase = 60;
// Constants of contractDemandFor's bands. The distance it takes is 60 minus the player's transfer
// interest.
constexpr jint kRefusalAbove = 40;
constexpr jint kFullAskFrom = 30;
constexpr jint kPercent = 100;
constexpr jint kHighBandStep = 10;
constexpr jint kLowBandFloor = 25;
constexpr jint kLowBandRise = 75;
constexpr jint kLowBandSpan = 20;
constexpr jint kContractLengths = 5;

// Texts and constant strings.
constexpr jint kEmpty = 1;
// Constant string 124 follows a label, and in the contract screen's length row it follows the year
// count.
constexpr jint kColon = 124;
constexpr jint kNoDate = 96;
constexpr jint kSoftReplyBack = 169;
constexpr jint kSoftAction = 170;
constexpr jint kSoftBack = 171;
constexpr jint kContractHint = 314;
constexpr jint kCounterHint = 316;
constexpr jint kTransferKind = 406;
constexpr jint kLoanKind = 407;
constexpr jint kAmountTitle = 453;
constexpr jint kOneYear = 454;
constexpr jint kYears = 455;
constexpr jint kAmountLabel = 501;
constexpr jint kTermLabel = 504;
constexpr jint kWageLabel = 517;
constexpr jint kLeaveQuestion = 521;
constexpr jint kValueLabel = 548;
constexpr jint kOwnAmountLabel = 611;
constexpr jint kBudgetLabel = 595;
constexpr jint kAskingTitle = 596;
constexpr jint kBidQuestion = 597;
constexpr jint kAskingLabel = 598;
constexpr jint kBidAgain = 599;
constexpr jint kAcceptAsking = 591;
constexpr jint kToInbox = 600;
constexpr jint kWageBudgetLabel = 601;
constexpr jint kPresentWageLabel = 602;
constexpr jint kDemandLabel = 603;
constexpr jint kYearlyLabel = 604;
constexpr jint kLengthLabel = 605;
constexpr jint kRefusesText = 606;
constexpr jint kContractQuestion = 607;
constexpr jint kCounterTitle = 608;
constexpr jint kOfferedLabel = 609;
constexpr jint kCounterPrompt = 610;
constexpr jint kNoticeText = 755;
constexpr jint kBidHint = 904;

// Layout: anchors, palettes, the separator, the pop-up's two answers.
constexpr jint kLeft = 0;
// Anchors passed to drawFontLine: left-aligned, centred and right-aligned on x.
constexpr jint kCentred = 2;
constexpr jint kRight = 4;
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;
constexpr jint kSeparatorFrame = 77;
constexpr jint kCentreX = 240;
// The player's name under the header's line, clear of it (at 96 its letters touched the line).
constexpr jint kTitleY = 102;
constexpr jint kOfferRowX = 40;
// The yes and no buttons of a two-button pop-up are 92 by 80 at x 104 and 286, on the row in
// touchListRow. A one-button notice's button is at x 194.
constexpr jint kYesX = 104;
constexpr jint kNoX = 286;
constexpr jint kAnswerWidth = 92;
constexpr jint kAnswerHeight = 80;
constexpr jint kNoticeButtonX = 194;
// A bid refused before it is sent, and why.
constexpr jint kFullSquad = 28;
constexpr jint kSquadFullText = 1106;
constexpr jint kFundsNegativeText = 1107;
constexpr jint kAboveFundsText = 1108;

// A question or notice stands below the rows the screen keeps showing under it (the bid screen's
// asking price, the contract screen's wages), so that its box cuts none of them; the contract
// screen leaves out the rows of its entry meanwhile, which the question's amount repeats.
constexpr jint kBidQuestionShift = 12;      // the box from y 200
constexpr jint kContractQuestionShift = 92; // the box from y 280
constexpr jint kOneButton = 1;
constexpr jint kTwoButtons = 2;
// The bid question's amount is drawn at y 340, inside the box moved down by 12.
constexpr jint kPopupAmountY = 328 + kBidQuestionShift;
// The reply view's answers: rows 40 apart under its last row (y 280), touched in bands 40 high.
constexpr jint kReplyChoices = 3;
constexpr jint kReplyChoiceX = 40;
constexpr jint kReplyChoiceTop = 330;
constexpr jint kReplyChoicePitch = 40;
constexpr jint kReplyChoiceAbove = 17;
// The contract question's yearly amount is drawn at y 422.
constexpr jint kContractPopupAmountY = 330 + kContractQuestionShift;

GameStatics* s() {
    return statics();
}

core::ManagementServices& painter() {
    return core::managementServices();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

String* text(const jint id) {
    return core::getText(id);
}

// The text followed by constant string 124.
String* labelled(const jint id) {
    // Builds the text for id followed by constant string 124.
    runtime::StringBuffer* const line = runtime::newStringBuffer();
    line->append(core::getText(id));
    line->append(runtime::getConstantString(kColon));
    return line->toString();
}

// Draws the whole string at x, y with the given anchor and palette. A null line draws nothing.
void draw(String* const line, const jint x, const jint y, const jint anchor, const jint palette = kPlain) {
    if (line != nullptr) {
        sprites::drawFontLine(line, 0, line->length(), x, y, anchor, 0, palette);
    }
}

// Paints separator frame 77 at x 0, and only when the interface sprite and a graphics context both
// exist.
void separator(const jint y) {
    GameStatics* const block = s();
    if (block->interfaceSprite != nullptr && block->currentGraphics != nullptr) {
        block->interfaceSprite->paintFrame(block->currentGraphics, kSeparatorFrame, 0, y, 0, 0, 0);
    }
}

// A zero id leaves that soft key's label unchanged.
void softKeys(const jint left, const jint right) {
    GameStatics* const block = s();
    if (left != 0) {
        block->softKeyLeftLabel = text(left);
    }
    if (right != 0) {
        block->softKeyRightLabel = text(right);
    }
}

// Creates the shared entry buffer on first use, so every caller after that works on the same
// buffer.
runtime::StringBuffer* entry() {
    GameStatics* const block = s();
    if (block->entryBuffer == nullptr) {
        block->entryBuffer = runtime::newStringBuffer();
    }
    return block->entryBuffer;
}

} // namespace

// The amount in entryBuffer: 0 when it is empty; a buffer that is not a number reads as 0 too.
jint enteredAmount() {
    // Reads the shared entry buffer as a decimal number.
    runtime::StringBuffer* const buffer = s()->entryBuffer;
    if (buffer == nullptr || buffer->length() == 0) {
        return 0;
    }
    String* const digits = buffer->toString();
    jint value = 0;
    for (jint i = 0; i < digits->length(); ++i) {
        const jint c = digits->charAt(i);
        // Any non-digit character, or a tenth digit, makes the whole amount 0. For example,
        // "1234567890" fails at index 9.
        if (c < '0' || c > '9' || i >= kMaxDigits) {
            runtime::log("offer screens: the amount entry holds no number; it is taken as 0");
            return 0;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

namespace {

// Replaces the entry text with the decimal digits of amount.
void setEntry(const jint amount) {
    runtime::StringBuffer* const buffer = entry();
    buffer->setLength(0);
    buffer->appendInt(amount);
}

// Drops both number-entry flags, which bidNotices raises while its leave question is up.
void clearEntryFlags() {
    GameStatics* const block = s();
    block->numberEntryActive = 0;
    block->numberEntryLocked = 0;
}

void emptyEntry() {
    entry()->setLength(0);
    clearEntryFlags();
}

// The first (0) or second (1) answer of a two-button pop-up by touch; -1 none.
jint popupTouchAnswer() {
    // Returns 0 for the yes area at x 104 and 1 for the no area at x 286, on the touchListRow row.
    return pickOfTwoAreas(kYesX, kAnswerWidth, kNoX, kAnswerWidth, s()->touchListRow, kAnswerHeight);
}

// The answer of a two-button pop-up: the button touched, or the highlighted one (Left and Right
// move the highlight) when a key of keys is pressed; -1 none. Fire never answers yes for a
// player who highlighted no.
jint popupAnswer(const jint keys) {
    // A touch answers before keys are looked at.
    const jint touched = popupTouchAnswer();
    if (touched >= 0) {
        return touched;
    }
    // A key press answers 1 only when menuChoice is 1, and 0 otherwise.
    return core::isKeyPressed(keys) ? (s()->menuChoice == 1 ? 1 : 0) : -1;
}

// A two-button pop-up opens with its first answer highlighted.
void openConfirmation() {
    // Opens the pop-up through leaveDialogOpen, which bidConfirmation and contractPopups check
    // first on each frame.
    GameStatics* const block = s();
    block->leaveDialogOpen = 1;
    block->menuChoice = 0;
    block->menuChoiceShown = 0;
}

// The message on screen, or null when offerMessage is missing or shorter than m::kBytes, so
// callers can pass null through messageByte and setReadMark.
ByteArray* shownMessage() {
    ByteArray* const record = s()->offerMessage;
    return holds(record, 0, m::kBytes) ? record : nullptr;
}

// An unsigned byte of the record, or 0 for a null record.
jint messageByte(const ByteArray* const record, const jint at) {
    return record != nullptr ? (*record)[at] & 0xFF : 0;
}

// Does nothing for a null record.
void setReadMark(ByteArray* const record, const jint value) {
    if (record != nullptr) {
        (*record)[m::kReadMark] = runtime::i2b(value);
    }
}

// The screen's question or notice (one or two buttons), shifted down by shift.
void question(String* const words, const jint buttons, const jint shift) {
    // Paints the message box moved down by shift, with one or two buttons.
    painter().paintMessageBox(words, 0, shift, -1, buttons, 1);
}

// Posts an inbox message of type with up to six values. Every value not given, and every later
// slot, is kNotGiven.
void post(const jint type, const jint p1, const jint p2, const jint p3, const jint p4 = kNotGiven,
          const jint p5 = kNotGiven, const jint p6 = kNotGiven) {
    core::clubServices().postInboxMessage(type, p1, p2, p3, p4, p5, p6, kNotGiven, kNotGiven, kNotGiven,
                                          kNotGiven, kNotGiven, kNotGiven);
}

// A club id from 0 to 65534. Negative ids and 0xFFFF count as no club.
bool hasClub(const jint team) {
    return team >= 0 && team < kNoClub;
}

// The contract's three-byte entry for the player, unless the table has no room for him.
void setContractEntry(const jint player) {
    // The index comes from findKeyedEntry. A negative index, or one at or past tripletCount, sets
    // no entry.
    const jint at = club::findKeyedEntry(player);
    if (at >= s()->tripletCount || at < 0) {
        runtime::log("updateContractOfferScreen: no three-byte entry is free for player %d; none is set", player);
        return;
    }
    club::setThreeByteEntry(at, player, 1);
}

void raiseContractEvent() {
    // Raises pending event 5 after each posted contract.
    s()->pendingEvent = static_cast<runtime::jbyte>(kContractEvent);
}

// The two rows' cursor: up and down wrap over them, a touch on a row (rowHeight high from top,
// x 12..468) selects it; the left soft key then labels the row's action.
void moveRowCursor(const jint top, const jint rowHeight) {
    // Up and Down cycle menuSelection between 0 and 1, and a touched row overrides the key result.
    GameStatics* const block = s();
    block->menuSelection = cycleValueByKeys(kKeyUp, kKeyDown, block->menuSelection, 2, 1);
    const jint touchedRow = listRowAtPointerSimple(12, top, 456, rowHeight, rowHeight, 2, 1);
    if (touchedRow >= 0) {
        block->menuSelection = touchedRow;
    }
    softKeys(kSoftAction, 0);
}

// --- The transfer bid screen ---------------------------------------------------------------

// Every waiting answer (type 2) of the user's club about the player is settled, newest first.
void settleWaitingAnswers(const jint player) {
    // Sets the read mark to 0 on each type-2 message from the user's club about this player whose
    // mark is above 254. Records shorter than m::kBytes are skipped.
    GameStatics* const block = s();
    for (jint i = season::ringMessageCount() - 1; i >= 0; --i) {
        ByteArray* const message = season::messageAt(i);
        if (!holds(message, 0, m::kBytes) || (*message)[m::kType] != kTypeBidAnswer) {
            continue;
        }
        // Both the club and the player fields are compared in their low 16 bits.
        if ((readShortBE(message, m::kSender) & kNoClub) != (block->userTeam & kNoClub) ||
            (readShortBE(message, m::kPlayer) & kNoClub) != player ||
            messageByte(message, m::kReadMark) <= kAwaitingAnswer) {
            continue;
        }
        setReadMark(message, 0);
    }
}

// The confirmation pop-up; true while it is up.
// Why the user's club cannot bid amount, as the text that tells him; 0 when it can. A bid the
// club cannot pay would be reported as sent and then fail.
jint bidRefusal(const jint amount) {
    // The order of checks is a full squad, then negative funds, then an amount above funds. With
    // funds of 100000, a bid of 120000 gets text 1108 and a bid of 100000 gets 0.
    const jint team = s()->userTeam & kNoClub;
    if (club::countSquad(team) >= kFullSquad) {
        return kSquadFullText;
    }
    const jint funds = club::getTeamFunds(team);
    if (funds < 0) {
        return kFundsNegativeText;
    }
    return amount > funds ? kAboveFundsText : 0;
}

// The bid refused before it is sent: the notice of its reason; true while it is up.
bool bidRefusalNotice() {
    // Zero in bidRefusalText means no notice is up.
    if (s()->bidRefusalText == 0) {
        return false;
    }
    GameStatics* const block = s();
    question(text(s()->bidRefusalText), kOneButton, kBidQuestionShift);
    // Select or a touch on the single button closes the notice by clearing the text.
    if (core::isKeyPressed(kKeySelect) ||
        pointerInRectWithSound(kNoticeButtonX, block->touchListRow, kAnswerWidth, kAnswerHeight)) {
        s()->bidRefusalText = 0;
    }
    return true;
}

// Runs only while leaveDialogOpen is set. Yes first settles the waiting answers and then posts a
// type-1 bid, whose first value is 1 when the offer came from the inbox.
bool bidConfirmation() {
    GameStatics* const block = s();
    if (!block->leaveDialogOpen) {
        return false;
    }
    question(text(kBidQuestion), kTwoButtons, kBidQuestionShift);
    draw(formatMoney(enteredAmount()), kCentreX, kPopupAmountY, kCentred);
    const jint touched = popupAnswer(kKeyFire);
    if (touched == 0) {
        block->leaveDialogOpen = 0;
        const jint previous = block->previousMenuState;
        // The shown message's read mark is cleared only when the screen was opened from one of the
        // two inboxes.
        if (previous == kStateInbox || previous == kStateTransferInbox) {
            setReadMark(shownMessage(), 0);
        }
        settleWaitingAnswers(block->chosenPlayer);
        post(kTypeBid, block->offerFromInbox ? 1 : kNotGiven, kNotGiven, kNotGiven);
        // From the bid state the screen moves to the after-bid state. From the reply state it
        // returns to the inbox.
        setMenuState(block->menuState == kStateBid ? kStateAfterBid : kStateInbox);
    } else if (touched == 1) {
        block->leaveDialogOpen = 0;
    }
    return true;
}

// The notices of texts 521 and 755; true while one is up.
bool bidNotices() {
    GameStatics* const block = s();
    // While the leave question is up, both entry flags are raised to lock the number entry. Yes
    // leaves for the inbox and no closes the question.
    if (block->upgradeDialogOpen) {
        block->numberEntryActive = 1;
        block->numberEntryLocked = 1;
        question(text(kLeaveQuestion), kTwoButtons, kBidQuestionShift);
        const jint touched = popupAnswer(kKeySelect);
        if (touched == 0) {
            block->upgradeDialogOpen = 0;
            setMenuState(kStateInbox);
        } else if (touched == 1) {
            block->upgradeDialogOpen = 0;
        }
        return true;
    }
    if (block->resetDialogOpen) {
        question(text(kNoticeText), kOneButton, kBidQuestionShift);
        if (core::isKeyPressed(kKeySelect)) {
            // Closing notice 755 puts the last confirmed offerAmount back into the entry.
            setEntry(block->offerAmount);
            block->resetDialogOpen = 0;
        }
        return true;
    }
    return false;
}

// Shows the reply's amount, its kind and the current asking price, then three answers chosen by
// keys or touch.
void replyView() {
    GameStatics* const block = s();
    const ByteArray* const reply = shownMessage();
    const jint player = block->chosenPlayer;
    draw(text(kAmountTitle), 24, 200, kLeft);
    // A reply record that is too short shows an amount of 0.
    draw(formatMoney(reply != nullptr ? readIntBE(reply, m::kAmount) : 0), 352, 200, kCentred);
    draw(text(kTermLabel), 24, 240, kLeft);
    draw(text(messageByte(reply, m::kKind) == kAcceptedSide ? kTransferKind : kLoanKind), 352, 240, kCentred);
    draw(labelled(kAskingLabel), 24, 280, kLeft);
    const jint asking = club::sellerAskingPrice(player);
    draw(formatMoney(asking), 352, 280, kCentred);
    // The three answers stand one under the other below the reply's rows: side by side on one
    // line between the rows they ran into each other and into the rows.
    constexpr jint kChoiceTexts[kReplyChoices] = {kBidAgain, kAcceptAsking, kToInbox};
    for (jint i = 0; i < kReplyChoices; ++i) {
        painter().paintListRows(text(kChoiceTexts[i]), kReplyChoiceX, kReplyChoiceTop + kReplyChoicePitch * i,
                                block->panelChoice == i ? 1 : 0);
    }
    // Left/Right and Up/Down both cycle the three answers.
    jint choice = cycleValueByKeys(kKeyLeft, kKeyRight, block->panelChoice, kReplyChoices, 1);
    choice = cycleValueByKeys(kKeyUp, kKeyDown, choice, kReplyChoices, 1);
    // The touch bands start 17 above the first answer's row and are 40 high each.
    const jint touched = listRowAtPointerSimple(12, kReplyChoiceTop - kReplyChoiceAbove, 456,
                                                kReplyChoicePitch, kReplyChoicePitch, kReplyChoices, 1);
    block->panelChoice = touched >= 0 ? touched : choice;
    softKeys(kSoftReplyBack, 0);
    // Fire or the left soft key, whose label (select) is drawn, takes the highlighted answer.
    if (!core::isKeyPressed(kKeySelect)) {
        return;
    }
    switch (block->panelChoice) {
    case 0:
        // Setting bidAmountMode makes updateTransferBidScreen show bidView instead of the reply
        // view from the next frame on.
        block->bidAmountMode = 1;
        block->redrawAll = 1;
        return;
    case 1:
        // Accepting the asking price goes through the same refusal checks as a typed bid. Only
        // when it passes is a type-2 message posted, with the asking price as its third value.
        s()->bidRefusalText = bidRefusal(asking);
        if (s()->bidRefusalText == 0) {
            post(kTypeBidAnswer, kNotGiven, kNotGiven, asking);
            setMenuState(kStateAfterBid);
        }
        return;
    default:
        // The third answer returns to the inbox.
        setMenuState(kStateInbox);
        return;
    }
}

// The bid entry: a term row (menuSelection 0) that steps through offerOptionTexts and an amount
// row limited to kBidLimit.
void bidView() {
    GameStatics* const block = s();
    const runtime::IntArray* const options = block->offerOptionTexts;
    const jint optionCount = options != nullptr ? options->length : 0;
    draw(labelled(kValueLabel), 24, 220, kLeft);
    draw(formatMoney(club::getPlayerField33(block->chosenPlayer)), 352, 220, kCentred);
    separator(260);
    draw(labelled(kAmountTitle), 24, 280, kLeft);
    const bool termRow = block->menuSelection == 0;
    // A missing option table, or an offerOption outside it, shows constant string 1.
    String* const term = optionCount > 0 && options->inBounds(block->offerOption)
                             ? text((*options)[block->offerOption])
                             : runtime::getConstantString(kEmpty);
    // The offer's two rows stand indented under its heading, as on the contract screen: level with
    // it they read as an Offer row left empty. A single term gets no arrows: there is none to step to.
    painter().paintOptionRow(text(kTermLabel), term, kOfferRowX, 320, 352, termRow && optionCount > 1 ? 1 : 0,
                             0, termRow ? 1 : 0);
    painter().paintTextEntryRow(labelled(kAmountLabel), formatMoney(enteredAmount()), kOfferRowX, 360, 352,
                                termRow ? 0 : 1, 0, 0);
    // Only the selected row runs the number entry: mode 1 at y 320 for the term row, or mode 0 at
    // y 360 for the amount.
    if (termRow) {
        season::updateNumberEntry(1, 320);
        jint option = cycleValueByKeys(kKeyLeft, kKeyRight, block->offerOption, optionCount, 1);
        // Keys step the option first, then a touch on the arrows at x 312 and 392 may override it.
        option = core::touchArrowSelect(312, 392, 320, option, optionCount, true);
        block->offerOption = option;
    } else {
        block->entryLimit = kBidLimit;
        season::updateNumberEntry(0, 360);
    }
    moveRowCursor(313, 40);
    if (core::isKeyPressed(kKeySelect)) {
        // Select stores the amount and checks it. Only a bid that passes the checks opens the
        // confirmation. A refused bid sets bidRefusalText, which bidRefusalNotice then shows.
        block->offerAmount = enteredAmount();
        clearEntryFlags();
        s()->bidRefusalText = bidRefusal(block->offerAmount);
        if (s()->bidRefusalText == 0) {
            openConfirmation();
        }
    }
}

// --- The contract offer screen -------------------------------------------------------------

bool inUserSquad(const jint player) {
    // Field 17 is taken as the player's club, and it must match the user's club in its low 16
    // bits.
    const jint team = club::getPlayerField17(player);
    return hasClub(team) && team == (s()->userTeam & kNoClub);
}

// The player's yearly wage when he plays for the user's club, else 0.
jint ownYearlyWage(const jint player) {
    // The monthly field 2 times 12.
    return inUserSquad(player) ? runtime::imul(club::getPlayerField2(player), kMonthsPerYear) : 0;
}

// The club's wage room times 12, as a yearly figure.
jint wageRoomYearly() {
    return runtime::imul(core::clubServices().getTeamWageRoom(s()->userTeam), kMonthsPerYear);
}

// Posts the confirmed contract, whose years are offerRound + 1. An unaffordable contract is posted
// as type 23 instead. Every path ends in the after-contract state.
void postContract(const bool affordable) {
    GameStatics* const block = s();
    const jint player = block->chosenPlayer;
    const jint years = block->offerRound + 1;
    if (block->menuState == kStateOwnContract) {
        // The user's own player gets type 7 and a contract entry, with no earlier bid or side.
        post(affordable ? kTypeOwnContract : kTypeOverBudget, player, block->contractMonthlyWage, years);
        setContractEntry(player);
        raiseContractEvent();
    } else {
        jint side = kNotGiven;
        jint earlier = kNotGiven;
        const ByteArray* const message = shownMessage();
        // Only a transfer message (types 1-6) is an earlier bid: an empty or deleted record is none.
        if (message != nullptr && season::isOfferType((*message)[m::kType]) &&
            (readShortBE(message, m::kPlayer) & kNoClub) == player) {
            side = messageByte(message, m::kKind);
            // The earlier bid amount is passed only for players below basePlayerCount. Other
            // players keep kNotGiven, which leads to the listing mark below.
            if (player < block->basePlayerCount) {
                earlier = readIntBE(message, m::kAmount);
            }
        }
        // Without an earlier amount, the player's listing byte keeps its low nibble and gets bit
        // 0x20.
        if (earlier == kNotGiven) {
            const jint at = player * season::kPlayerRecordBytes + club::player::kListing;
            ByteArray* const records = block->playerRecords;
            if (player >= 0 && holds(records, at, 1)) {
                (*records)[at] = runtime::i2b(((*records)[at] & kListingKeep) | kListingNoBid);
            }
        }
        post(affordable ? kTypeContract : kTypeOverBudget, player, block->contractMonthlyWage, years, kNotGiven,
             side, earlier);
        raiseContractEvent();
        // Returning from either deals list keeps that list as the return state. Any other origin
        // except text entry returns to the transfer inbox. From text entry the earlier return
        // state stays.
        const jint previous = block->previousMenuState;
        if (previous == kStateStaffDeals || previous == kStateDeals) {
            block->contractReturnState = previous;
        } else if (previous != kStateTextEntry) {
            block->contractReturnState = kStateTransferInbox;
        }
    }
    // The result screen reports the offer, not whatever action it showed last.
    block->lastPlayerAction = kResultContractOffer;
    block->actionDone = 1;
    setMenuState(kStateAfterContract);
}

// The pop-ups of the contract screen; true while one is up.
bool contractPopups(const jint budget) {
    // Pop-ups are tested in a fixed order: the confirmation, the leave question, then notice 755.
    // Only the first open one is shown.
    GameStatics* const block = s();
    if (block->leaveDialogOpen) {
        question(text(kContractQuestion), kTwoButtons, kContractQuestionShift);
        // The yearly amount is the monthly wage times 12 plus the rest. An entry of 100005 gives
        // 8333 × 12 + 9 = 100005. It is affordable when it does not exceed budget.
        const jint yearly = runtime::imul(block->contractMonthlyWage, kMonthsPerYear) + block->contractWageRest;
        draw(formatMoney(yearly), kCentreX, kContractPopupAmountY, kCentred, kHighlighted);
        const jint touched = popupAnswer(kKeyFire);
        if (touched == 0) {
            block->leaveDialogOpen = 0;
            // Yes empties the entry and locks it before posting, so the amount is not carried into
            // the next screen.
            entry()->setLength(0);
            block->numberEntryLocked = 1;
            postContract(yearly <= budget);
        } else if (touched == 1) {
            block->leaveDialogOpen = 0;
        }
        return true;
    }
    if (block->upgradeDialogOpen) {
        question(text(kLeaveQuestion), kTwoButtons, kContractQuestionShift);
        const jint touched = popupAnswer(kKeySelect);
        if (touched == 0) {
            block->upgradeDialogOpen = 0;
            // The leave question's yes goes back to the previous state.
            setMenuState(block->previousMenuState);
        } else if (touched == 1) {
            block->upgradeDialogOpen = 0;
        }
        return true;
    }
    if (block->resetDialogOpen) {
        question(text(kNoticeText), kOneButton, kContractQuestionShift);
        if (core::isKeyPressed(kKeySelect) ||
            pointerInRectWithSound(kNoticeButtonX, block->touchListRow, kAnswerWidth, kAnswerHeight)) {
            block->resetDialogOpen = 0;
        }
        return true;
    }
    return false;
}

// The back target depends on the entry state. The default case also clears the squad-list choice
// before returning to the contract list.
void contractBack() {
    GameStatics* const block = s();
    switch (block->menuState) {
    case kStateOwnContract:
        // The own-player contract goes to the squad hub when contractReturnState is 0.
        setMenuState(block->contractReturnState == 0 ? kStateSquadHub : block->previousMenuState);
        return;
    case kStateContract:
    case kStateContractFromInbox:
        setMenuState(block->previousMenuState);
        return;
    default:
        block->squadListChosenIndex = -1;
        setMenuState(kStateContractList);
        return;
    }
}

void confirmContract() {
    GameStatics* const block = s();
    // An empty entry keeps the earlier contractWageRest, but the monthly wage still becomes 0.
    const bool empty = block->entryBuffer == nullptr || block->entryBuffer->length() == 0;
    const jint amount = enteredAmount();
    block->contractMonthlyWage = amount / kMonthsPerYear;
    if (!empty) {
        block->contractWageRest = amount % kMonthsPerYear;
    }
    // Outside the new-game flow the confirmation pop-up decides. contractPopups then posts through
    // postContract.
    if (block->menuState != kStateNewGameContract) {
        openConfirmation();
        return;
    }
    const jint player = block->chosenPlayer;
    post(kTypeOwnContract, player, block->contractMonthlyWage, block->offerRound + 1);
    setContractEntry(player);
    raiseContractEvent();
    setMenuState(kStateNewGameResult);
}

} // namespace

// Demand for a given distance. Above 40 the player refuses. From 30 to 40 the demand rises from
// 100% by 10% per step of distance: base 1000 at 35 gives 1500. From 0 to 29 it is 25% +
// distance×75/20: at 10 this gives 62%, so 620. Below 0 it is 25%.
jint contractDemandFor(const jint distance, const jint base) {
    if (distance > kRefusalAbove) {
        return kRefusedDemand;
    }
    if (distance >= kFullAskFrom) {
        return runtime::imul(base, kPercent + (distance - kFullAskFrom) * kPercent / kHighBandStep) / kPercent;
    }
    if (distance >= 0) {
        return runtime::imul(base, kLowBandFloor + distance * kLowBandRise / kLowBandSpan) / kPercent;
    }
    return runtime::imul(base, kLowBandFloor) / kPercent;
}

// By default the move is from the player's club to the user's. The user's own players and the
// new-game flow count as moves from the user's club. An offer message opened from the inbox
// supplies the clubs and the player from its own fields.
void recomputeContractDemand() {
    GameStatics* const block = s();
    jint player = block->chosenPlayer;
    jint from = club::getPlayerField17(player);
    jint to = block->userTeam;
    const jint state = block->menuState;
    const ByteArray* const message = shownMessage();
    if (state == kStateOwnContract || state == kStateNewGameContract) {
        from = block->userTeam;
    } else if (state == kStateContractFromInbox && message != nullptr && season::isOfferType((*message)[m::kType])) {
        from = readShortBE(message, m::kOwner) & kNoClub;
        to = readShortBE(message, m::kSender) & kNoClub;
        player = readShortBE(message, m::kPlayer) & kNoClub;
    }
    // Distance is 60 minus the interest for the move over offerRound + 1 years. The base wage
    // demand is then scaled by contractDemandFor.
    const jint distance = kWillingnessBase - transferInterest(player, from, to, block->offerRound + 1);
    block->offerAsk = contractDemandFor(distance, club::playerBaseWageDemand(player, 1));
}

// The bid screen's header rows are drawn on every frame. Then either a pop-up, the reply view or
// the bid entry takes the input.
void updateTransferBidScreen() {
    GameStatics* const block = s();
    const jint player = block->chosenPlayer;
    draw(getPlayerLabel(player), kCentreX, kTitleY, kCentred, kHighlighted);
    painter().updateHintPopup(text(kBidHint));
    draw(labelled(kBudgetLabel), 24, 130, kLeft);
    draw(formatMoney(club::getTeamFunds(block->userTeam)), 352, 130, kCentred);
    separator(160);
    // The reply view shows in the reply state until its first answer sets bidAmountMode.
    const bool replyShown = block->menuState == kStateReply && !block->bidAmountMode;
    if (!replyShown) {
        // The reply view shows the price in a row of its own, under the reply's offer.
        draw(labelled(kAskingTitle), 24, 180, kLeft);
        draw(formatMoney(club::sellerAskingPrice(player)), 352, 180, kCentred);
    }
    softKeys(0, kSoftBack);
    // An open pop-up takes the whole frame. The confirmation comes first, then the other notices,
    // then the refusal notice.
    if (bidConfirmation() || bidNotices() || bidRefusalNotice()) {
        if (block->menuState != kStateBid && block->menuState != kStateReply) {
            block->bidAmountMode = 0;
        }
        return;
    }
    if (replyShown) {
        replyView();
    } else {
        bidView();
    }
    // Back in either bid state empties the entry and clears its flags before leaving.
    if ((block->menuState == kStateBid || block->menuState == kStateReply) && core::isKeyPressed(kKeyBack)) {
        emptyEntry();
        setMenuState(block->previousMenuState);
    }
    if (block->menuState != kStateBid && block->menuState != kStateReply) {
        // A reply answered later starts from its reply view again.
        block->bidAmountMode = 0;
        block->bidRefusalText = 0;
    }
}

// The contract screen: the wage budget, the present wage and the demand, then the yearly amount
// and the length rows. Any pop-up hides the two entry rows.
void updateContractOfferScreen() {
    GameStatics* const block = s();
    block->redrawAll = 1;
    const jint player = block->chosenPlayer;
    const jint team = club::getPlayerField17(player);
    const jint ownWage = ownYearlyWage(player);
    const jint room = wageRoomYearly();
    // The budget counts the player's current wage only when he is in the user's squad.
    const jint budget = ownWage + room;

    painter().paintScreenBase(0, 0);
    painter().updateHintPopup(text(kContractHint));
    draw(getPlayerLabel(player), kCentreX, kTitleY, kCentred, kHighlighted);
    draw(text(kWageBudgetLabel), 30, 130, kLeft);
    draw(formatMoney(budget), 465, 130, kRight);
    draw(text(kPresentWageLabel), 30, 170, kLeft);
    draw(text(kWageLabel), 40, 200, kLeft);
    // The present wage is shown for a player at any club, but counts toward the budget only in the
    // user's squad.
    const jint present = hasClub(team) ? runtime::imul(club::getPlayerField2(player), kMonthsPerYear) : 0;
    draw(formatMoney(present), 465, 200, kRight);
    draw(text(kDemandLabel), 30, 230, kLeft);
    draw(text(kWageLabel), 40, 260, kLeft);
    // offerAsk is monthly and is shown times 12. The refused value shows text 606 instead.
    draw(block->offerAsk == kRefusedDemand ? text(kRefusesText)
                                           : formatMoney(runtime::imul(block->offerAsk, kMonthsPerYear)),
         465, 260, kRight);
    softKeys(0, kSoftBack);
    if (contractPopups(budget)) {
        return;
    }
    separator(290);
    draw(text(kAmountTitle), 30, 320, kLeft);
    const bool amountRow = block->menuSelection == 0;
    painter().paintTextEntryRow(text(kYearlyLabel), formatMoney(enteredAmount()), 40, 350, 380, amountRow ? 1 : 0,
                                0, 0);
    runtime::StringBuffer* const length = runtime::newStringBuffer();
    length->appendInt(block->offerRound + 1);
    length->append(runtime::getConstantString(kColon));
    // The length row reads offerRound + 1, constant string 124 and the singular text when
    // offerRound is 0, else the plural text.
    length->append(text(block->offerRound == 0 ? kOneYear : kYears));
    painter().paintOptionRow(text(kLengthLabel), length->toString(), 40, 380, 380, amountRow ? 0 : 1, 0,
                             amountRow ? 0 : 1);
    if (amountRow) {
        // An overspent wage budget would make the stepper wrap between 0 and a negative limit.
        block->entryLimit = std::max(room + (inUserSquad(player) ? ownWage : 0), 0);
        season::updateNumberEntry(0, 350);
    } else {
        season::updateNumberEntry(1, 380);
        const jint before = block->offerRound;
        // Lengths 0..4 (one to five years) cycle by keys, then the arrows at x 364 and 384 may
        // override them. Only a changed length recomputes the demand.
        jint years = cycleValueByKeys(kKeyLeft, kKeyRight, before, kContractLengths, 1);
        years = core::touchArrowSelect(364, 384, 380, years, kContractLengths, true);
        block->offerRound = years;
        if (years != before) {
            recomputeContractDemand();
        }
    }
    moveRowCursor(335, 30);
    // Select takes the entry to confirmContract before Back is looked at.
    if (core::isKeyPressed(kKeySelect)) {
        confirmContract();
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        contractBack();
    }
}

// Counter-offer entry: the shown message's offered amount and term, and a new amount limited to
// kCounterLimit.
void updateCounterOfferScreen() {
    GameStatics* const block = s();
    ByteArray* const shown = shownMessage();
    const bool ownOffer = messageByte(shown, m::kKind) == kOwnOfferSide;
    const jint player = block->chosenPlayer;
    draw(getPlayerLabel(player), kCentreX, kTitleY, kCentred, kHighlighted);
    draw(text(kValueLabel), 30, 160, kLeft);
    draw(formatMoney(club::getPlayerField33(player)), 360, 160, kCentred);
    separator(200);
    draw(text(kCounterTitle), 30, 240, kLeft);
    draw(text(kOfferedLabel), 40, 280, kLeft);
    draw(formatMoney(shown != nullptr ? readIntBE(shown, m::kAmount) : 0), 360, 280, kCentred);
    draw(text(kTermLabel), 40, 320, kLeft);
    // A message of kind 2 shows the loan text as its term, and any other kind shows text 96.
    draw(text(ownOffer ? kLoanKind : kNoDate), 360, 320, kCentred);
    draw(text(kCounterPrompt), 30, 360, kLeft);
    painter().paintTextEntryRow(ownOffer ? text(kOwnAmountLabel) : labelled(kAmountLabel),
                                formatMoney(enteredAmount()), 40, 400, 360, 1, 0, 0);
    painter().updateHintPopup(text(kCounterHint));
    softKeys(kSoftAction, kSoftBack);
    block->entryLimit = kCounterLimit;
    season::updateNumberEntry(0, 400);
    if (core::isKeyPressed(kKeySelect)) {
        // The amount is read before the entry is emptied. The shown message's read mark is
        // cleared, and the type-5 message carries the amount as its third value.
        const jint amount = enteredAmount();
        emptyEntry();
        setReadMark(shown, 0);
        post(kTypeCounterOffer, kNotGiven, kNotGiven, amount);
        setMenuState(kStateInbox);
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        // Back leaves without posting and keeps the entry text.
        setMenuState(block->previousMenuState);
    }
}

} // namespace game::info
