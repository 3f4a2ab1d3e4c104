// The inbox message screen (see InboxScreen.h).
#include "game/screens/info/inbox/InboxScreen.h"

#include <algorithm>
#include <initializer_list>

#include "game/club/CalendarAdvance.h"
#include "game/club/ClubRecords.h"
#include "game/club/DailyMessages.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/PlaceholderFormat.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ClubServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/info/inbox/MessageTexts.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/season/ScreenDataRoutines.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/TextLayout.h"
#include "game/sprites/widgets/Widgets.h"
#include "profile/Graphics.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::info {

namespace {

using runtime::ByteArray;
using runtime::String;

// Record bytes as the screen reads them.
constexpr jint kType = 0;
constexpr jint kFirstTeam = 1;
constexpr jint kPlayer = 3;
// The board's messages (types 9 and 10) keep their club at bytes 2-3; byte 1 and byte 4 hold
// the board's own figures.
constexpr jint kBoardClub = 2;
// The player notices (types 14, 30 and 32) name their player at bytes 1-2.
constexpr jint kNoticePlayer = 1;
constexpr jint kAmount = 5;
constexpr jint kChoice = 4;     // type 15: the numbered choice taken
constexpr jint kOption = 5;     // type 20: the option taken (1..3)
constexpr jint kAnswerKind = 9; // 99: an offer already taken up
constexpr jint kOfferSide = 10;
constexpr jint kByte15 = 15;
constexpr jint kByte16 = 16;
constexpr jint kMonth = 18;
constexpr jint kStep = 19; // low nibble the step, bit 4 the read mark
constexpr jint kAnswer = 20;
constexpr jint kAccepted = 22;
constexpr jint kSecondTeam = 23;
constexpr jint kExtraLine = 25;
constexpr jint kCounters = 26;
// The board's decisions that end the manager's time at his club.
constexpr jint kDismissedWithoutOffer = 1;
constexpr jint kDismissedWithOffer = 3;
// Byte 4 of the board's messages: the decision they carry; and the game's end it gives.
constexpr jint kBoardDecision = 4;
constexpr jint kDismissalReason = 2;
// A match report's slot and the detail texts of its four slots.
constexpr jint kReportSlots = 4;
constexpr jint kReportSlotText = 1016;
constexpr jint kRecordBytes = 27;

constexpr jint kAwaiting = 255;
constexpr jint kDeletedType = 255;
constexpr jint kTakenUp = 99;
constexpr jint kNoTeam = 65535;
constexpr jint kReadMark = 0x10;
constexpr jint kReadBits = 0xF0;
constexpr jint kStepBits = 0x0F;

// The list.
constexpr jint kRows = 4;
constexpr jint kRowPitch = 40;
constexpr jint kListX = 22;
constexpr jint kListY = 116;
constexpr jint kListWidth = 400;
constexpr jint kCursorColour = 0x060994;
constexpr jint kArrowAreaX = 408;
constexpr jint kArrowArea = 80;

// Sprite frames.
constexpr jint kBackgroundFrame = 0;
constexpr jint kScreenFrame = 60;
constexpr jint kPopupScreenFrame = 4;
constexpr jint kSeparatorFrame = 77;
constexpr jint kSeparatorY = 296;
constexpr jint kMarkerFrame = 12;
constexpr jint kScrollTopFrame = 48;
constexpr jint kScrollEndFrame = 49;
constexpr jint kScrollRowFrame = 50;
constexpr jint kReadFrame = 72;
constexpr jint kAwaitingFrame = 73;
constexpr jint kUnreadFrame = 74;

// Body.
constexpr jint kBodyX = 28;
constexpr jint kBodyRight = 452;
constexpr jint kBodyY = 333;
constexpr jint kWrappedY = 334;
constexpr jint kDetailY = 304;
constexpr jint kLineStep = 24;
constexpr jint kLineHeight = 18;
constexpr jint kScrolledLines = 6;
constexpr jint kLines = 5;

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kTeamMarkOpen = 87;
constexpr jint kTextClose = 89;
constexpr jint kPlayerMarkOpen = 92;
constexpr jint kDecimalPoint = 94;
constexpr jint kOf = 97;
constexpr jint kJoin = 124;
constexpr jint kTextJoin = 125;
constexpr jint kCompetitionJoin = 182;
constexpr jint kPlayerMarker = 202;
constexpr jint kMarkerPlayer216 = 216;
constexpr jint kChoiceTailA = 233;
constexpr jint kChoiceTailB = 234;
constexpr jint kEmptyInbox = 235;
constexpr jint kTeamMarker = 236;
constexpr jint kMoneyMarker = 238;
constexpr jint kClubMarker241 = 241;
constexpr jint kNameMarker242 = 242;
constexpr jint kTeamMarker259 = 259;
constexpr jint kGateMarker263 = 263;
constexpr jint kMonthMarker237 = 237;
constexpr jint kSkillMarker258 = 258;
constexpr jint kPreviewUser245 = 245;
constexpr jint kPreviewOpponent246 = 246;
constexpr jint kPreviewFavourite247 = 247;
constexpr jint kQuestionTemplate = 262;
constexpr jint kTeamMarker228 = 228;

constexpr jint kTodayText = 553;
constexpr jint kHeaderText = 552;
constexpr jint kDayTextBase = 139;
constexpr jint kLastDayText = 164;
constexpr jint kLastDay = 28;
constexpr jint kSeasonFirstMonth = 6;
constexpr jint kMonths = 12;
constexpr jint kOfferAgainText = 228;
constexpr jint kDeclineText = 589;
constexpr jint kChoosePrompt = 590;
constexpr jint kSelectPrompt = 549;
constexpr jint kDetailText = 776;
// The list's "Message n/m" line stands a few pixels below the heading bar, whose rule runs
// through y 94 and would cut the line's top.
constexpr jint kHeaderY = 99;
constexpr jint kAcceptText = 997;
constexpr jint kMoneySubject = 62;
// The calendar's own notices (the year's second half, a new month) come under the calendar: the
// generic subject that every other type shares is worded for the transfers it mostly heads.
constexpr jint kCalendarSubject = 534;
// The answer to the user's bid (type 2): refused with room for a higher bid, or accepted.
constexpr jint kBidRefusedText = 1104;
constexpr jint kBidAcceptedText = 1105;
// A club's request to buy one of the user's players (564 asks for him on loan), and the buyer's
// last word on the sale (type 6): the price agreed, the user's price turned down, or the player
// unwilling to go.
constexpr jint kSaleRequestText = 1110;
constexpr jint kSaleAgreedText = 1111;
constexpr jint kPriceRefusedText = 1112;
constexpr jint kMoveRefusedText = 1113;
// The answer to a request for one of the user's players that sells him (after its question).
constexpr jint kSellText = 1114;
constexpr jint kCounterText = 1057;

// Type 25, the match preview: the expected outcome in byte 5 (0 and 1 the user's side stronger,
// 2 even, 3 and 4 the opponent stronger) picks the favourites' line or the even one.
constexpr jint kPreviewOutcome = 5;
constexpr jint kEvenOutcome = 2;
constexpr jint kLastOutcome = 4;
constexpr jint kPreviewOpponent = 3;
constexpr jint kFavouritesText = 247;
constexpr jint kEvenText = 249;
// Type 32: the skill flag gained (byte 3) is named as the player pages name it, text 13 + flag.
constexpr jint kSkillFlag = 3;
constexpr jint kSkillFlags = 9;
constexpr jint kSkillFlagText = 13;
constexpr jint kKeeperRatingText = 399;
constexpr jint kNoByte = 255;
// Type 33: the transfer window's reminder on match days 4 and 6, and on the last one, 7.
constexpr jint kWindowText = 1004;
constexpr jint kWindowLastDayText = 1009;
constexpr jint kLastMatchDay = 7;

// Pop-ups.
constexpr jint kPopupRed = 0xFF0000;
constexpr jint kChoices = 3;
constexpr jint kOptionTexts[kChoices] = {791, 792, 789};
constexpr jint kActionButtonTwo = 2;
constexpr jint kAreaWidth = 92;
constexpr jint kAreaHeight = 80;

GameStatics* s() {
    return statics();
}

String* text(const jint id) {
    return core::getText(id);
}

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

bool blank(const String* const value) {
    return value == nullptr || value->length() == 0;
}

String* join(std::initializer_list<String*> parts) {
    runtime::StringBuffer* const buffer = runtime::newStringBuffer(16);
    for (String* const part : parts) {
        if (part != nullptr) {
            buffer->append(part);
        }
    }
    return buffer->toString();
}

String* number(const jint value) {
    return join({constant(kEmpty), String::valueOfInt(value)});
}

jint u8(const ByteArray* const record, const jint at) {
    return (*record)[at] & 0xFF;
}

jint u16(const ByteArray* const record, const jint at) {
    return core::readShortBE(record, at) & 0xFFFF;
}

void put8(ByteArray* const record, const jint at, const jint value) {
    (*record)[at] = runtime::i2b(value);
}

// The record at list position pos; null outside the list or for a missing record.
ByteArray* listed(const jint pos) {
    GameStatics* const block = s();
    const ByteArray* const offsets = block->inboxListOffsets;
    if (offsets == nullptr || pos < 0 || pos >= block->inboxListCount || !offsets->inBounds(pos) ||
        (*offsets)[pos] < 0) {
        return nullptr;
    }
    ByteArray* const record = season::messageAt((*offsets)[pos]);
    return record != nullptr && record->length >= kRecordBytes ? record : nullptr;
}

ByteArray* selected() {
    return listed(s()->inboxCursor);
}

profile::Graphics* graphics() {
    return s()->currentGraphics;
}

void frame(sprites::ASprite* const sprite, const jint index, const jint x, const jint y) {
    if (sprite != nullptr && graphics() != nullptr) {
        core::spriteServices().paintFrame(sprite, graphics(), index, x, y, 0);
    }
}

void drawText(String* const value, const jint x, const jint y, const jint anchor, const jint palette) {
    if (!blank(value) && graphics() != nullptr) {
        core::spriteServices().drawString(graphics(), value, x, y, 0, anchor, palette);
    }
}

void outline(const jint x, const jint y) {
    if (profile::Graphics* const g = graphics()) {
        g->setColor(kPopupRed);
        g->drawRect(x, y, 20, 20);
    }
}

bool firstFrame() {
    return s()->framesInState == 1;
}

bool repaintFrame() {
    return s()->redrawAll != 0 || firstFrame();
}

bool fire() {
    return isKeyPressedWithSound(core::kKeyFire);
}

bool back() {
    return core::isKeyPressed(core::kKeyRightSoft);
}

void hint(String* const value) {
    core::managementServices().updateHintPopup(value);
}

void dirty() {
    s()->redrawAll = 1;
}

jint userTeam() {
    return s()->userTeam;
}

String* playerName(const jint player) {
    return club::nameOf(player, club::kPlayerName);
}

jint playerClub(const jint player) {
    return (club::playerByte(player, club::player::kTeam) << 8) |
           club::playerByte(player, club::player::kTeam + 1);
}

String* fill(String* value, const jint marker, String* const with) {
    return value == nullptr ? nullptr : core::formatWithValue(value, constant(marker), with);
}

// Texts framed by the highlight markup.
String* framed(String* const inner) {
    return join({constant(kTeamMarkOpen), inner, constant(kTextClose)});
}

// ---- the list ----

// The name of the season's month (0 = July), or null.
String* monthName(const jint month) {
    const runtime::IntArray* const months = s()->monthTexts;
    // The season's months count from July; the month names from January.
    const jint calendarMonth = (month + kSeasonFirstMonth) % kMonths;
    return months != nullptr && months->inBounds(calendarMonth) ? text((*months)[calendarMonth]) : nullptr;
}

String* dateLabel(const ByteArray* const record) {
    GameStatics* const block = s();
    const jint month = u8(record, kMonth);
    const jint step = u8(record, kStep) & kStepBits;
    if (month == block->monthIndex && step == block->matchDayIndex) {
        return text(kTodayText);
    }
    const runtime::IntArray* const days = block->matchDayTable;
    String* const monthText = monthName(month);
    const jint day = days != nullptr && days->inBounds(step) ? (*days)[step] : 0;
    String* const dayText = day <= 0          ? nullptr
                            : day == kLastDay ? text(kLastDayText)
                                              : text(kDayTextBase + day);
    return join({monthText, constant(kJoin), dayText});
}

jint rowIcon(const ByteArray* const record) {
    const bool read = (u8(record, kStep) & kReadBits) != 0;
    const jint type = u8(record, kType);
    const bool answerable = type == 2 || type == 4 || type == 8 || type == 10 || type == 116;
    if (read && u8(record, kAnswer) == kAwaiting && answerable) {
        return kAwaitingFrame;
    }
    return read ? kReadFrame : kUnreadFrame;
}

void paintList() {
    GameStatics* const block = s();
    drawText(join({text(kHeaderText), constant(kJoin), String::valueOfInt(block->inboxCursor + 1),
                   constant(kOf), String::valueOfInt(block->inboxListCount)}),
             28, kHeaderY, 1, 0);
    const jint rows = std::min(block->inboxListCount, kRows);
    frame(block->arrowSprite, kScrollTopFrame, 0, -10);
    for (jint k = 0; k < rows; ++k) {
        frame(block->arrowSprite, kScrollRowFrame, 0, -10 + kRowPitch * k);
    }
    frame(block->arrowSprite, kScrollEndFrame, 0, kRowPitch * rows - 10);
    for (jint r = 0; r < kRows; ++r) {
        const jint pos = block->inboxTop + r;
        ByteArray* const record = listed(pos);
        if (record == nullptr) {
            break;
        }
        const bool current = pos == block->inboxCursor;
        if (current && graphics() != nullptr) {
            graphics()->setColor(kCursorColour);
            graphics()->fillRect(kListX, kListY + kRowPitch * r, kListWidth, kRowPitch);
        }
        frame(block->arrowSprite, rowIcon(record), 28, 122 + kRowPitch * r);
        const jint palette = current ? 1 : 0;
        drawText(text(inboxSubjectText(u8(record, kType))), 60, 126 + kRowPitch * r, 1, palette);
        drawText(dateLabel(record), 420, 126 + kRowPitch * r, 4, palette);
        if (current && (u8(record, kStep) & kReadBits) == 0) {
            put8(record, kStep, u8(record, kStep) | kReadMark);
            block->inboxUnread = std::max(block->inboxUnread - 1, 0);
            block->saveNeeded = 1;
        }
    }
}

// ---- the body ----

struct Body {
    String* lines[kLines] = {};
    String* detail = nullptr;
};

// Fills the placeholders of the transfer and contract messages (types 1-6).
String* offerText(String* value, const ByteArray* const record, const jint team) {
    value = fill(value, kMoneyMarker, formatMoney(core::readIntBE(record, kAmount)));
    value = fill(value, kTeamMarker, getTeamLabel(team));
    return fill(value, kPlayerMarker, getPlayerLabel(u16(record, kPlayer)));
}

void offerBody(Body& body, ByteArray* const record, const jint type) {
    GameStatics* const block = s();
    const jint second = u16(record, kSecondTeam);
    const jint answer = u8(record, kAnswer);
    const jint kind = u8(record, kAnswerKind);
    if (second == kNoTeam) {
        body.lines[0] = offerText(text(561), record, u16(record, kFirstTeam));
    }
    switch (type) {
    case 2:
        // The answer to the user's own bid names the selling club (bytes 23-24) and says what it
        // did: a refusal that leaves room for a higher bid, or the bid accepted.
        if (kind != 1 && kind != kTakenUp) {
            String* line = text(kBidRefusedText);
            if (u8(record, kExtraLine) == 1) {
                line = join({line, constant(kTextJoin), text(1065)});
            }
            body.lines[3] = offerText(line, record, second);
            body.lines[4] = framed(text(answer == kAwaiting ? 588 : answer != 0 ? 568 : 592));
            block->answerPending = answer == kAwaiting ? 1 : 0;
        } else {
            body.lines[3] = offerText(text(kBidAcceptedText), record, second);
            if (answer != kAwaiting) {
                body.lines[4] = framed(text(answer == 2 ? 568 : answer == 3 ? 589 : 67));
            }
        }
        break;
    case 3: {
        const jint score = u8(record, kByte15);
        body.lines[3] = offerText(text(score == 1 ? 569 : 570), record, second);
        const bool pending = score != 1 && answer == kAwaiting;
        body.lines[4] = framed(text(pending ? 588 : answer != 0 ? 593 : 592));
        block->answerPending = pending ? 1 : 0;
        if (score == 2) {
            block->answerKind = 3;
            block->answerPending = 0;
        }
        break;
    }
    case 4: {
        // The request names the club that asks for the player (bytes 1-2), not his own club.
        body.lines[3] = offerText(text(u8(record, kOfferSide) == 1 ? kSaleRequestText : 564), record,
                                  u16(record, kFirstTeam));
        const bool ownTeam = second == userTeam();
        block->answerForOwnTeam = ownTeam ? 1 : 0;
        if (ownTeam) {
            if (u8(record, kByte16) == 0) {
                block->answerKind = 4;
            } else if (answer == kAwaiting) {
                put8(record, kAnswer, 3);
            }
        }
        const jint now = u8(record, kAnswer);
        if (now != kAwaiting) {
            // The third state (closed without the user's answer) reads as a decline on its own:
            // the decline button's word after it would only repeat it.
            body.lines[4] = framed(text(565 + now));
        }
        break;
    }
    case 5: {
        // A counter-offer about one of the user's own players names the club that wants him.
        const jint bidder = second == userTeam() ? u16(record, kFirstTeam) : second;
        body.lines[3] = offerText(text(563), record, bidder);
        body.lines[4] = offerText(text(562), record, bidder);
        block->answerKind = kind;
        break;
    }
    case 6: {
        // The buyer's answer that settles a sale: a score of 0 or 1 calls the deal off.
        const jint words = kind == 0                  ? kPriceRefusedText
                           : u8(record, kByte15) <= 1 ? kMoveRefusedText
                                                      : kSaleAgreedText;
        body.lines[3] = offerText(text(words), record, u16(record, kFirstTeam));
        break;
    }
    default:
        break;
    }
}

// Markers 252-254: the full names of the players of bytes 1-2, 3-4 and 5-6, highlighted; a place
// without a player stays empty.
String* fillThreePlayers(String* value, const ByteArray* const record) {
    for (jint k = 0; k < 3; ++k) {
        const jint player = u16(record, 1 + 2 * k);
        value = fill(value, 252 + k,
                     player == kNoTeam
                         ? constant(kEmpty)
                         : join({constant(kPlayerMarkOpen), playerName(player), constant(kTextClose)}));
    }
    return value;
}

// Type 25: who meets whom on the day, and who the sides' strengths favour.
void previewBody(Body& body, const ByteArray* const record) {
    const jint user = u16(record, kFirstTeam);
    const jint opponent = u16(record, kPreviewOpponent);
    if (user == kNoTeam || opponent == kNoTeam) {
        return; // posted without a fixture of the day: nothing to preview
    }
    body.lines[0] = fill(fill(text(795), kPreviewUser245, getTeamLabel(user)), kPreviewOpponent246,
                         getTeamLabel(opponent));
    const jint outcome = u8(record, kPreviewOutcome);
    if (outcome == kEvenOutcome) {
        body.lines[3] = text(kEvenText);
    } else if (outcome <= kLastOutcome) {
        body.lines[3] = fill(text(kFavouritesText), kPreviewFavourite247,
                             getTeamLabel(outcome < kEvenOutcome ? user : opponent));
    }
}

// Type 32: the skill a player has gained, and the rating text of byte 9 when one is given.
String* skillText(const ByteArray* const record) {
    const jint flag = u8(record, kSkillFlag);
    String* const line =
        fill(fill(text(801), kPlayerMarker, getPlayerLabel(u16(record, kNoticePlayer))), kSkillMarker258,
             flag < kSkillFlags ? text(kSkillFlagText + flag) : constant(kEmpty));
    const jint rating = u8(record, kAnswerKind);
    if (rating == kNoByte) {
        return line;
    }
    return join({line, constant(kJoin),
                 text(rating == 3 && u8(record, kOfferSide) == 0 ? kKeeperRatingText : rating)});
}

// Type 33: the transfer window closes with the month of the message.
String* windowText(const ByteArray* const record) {
    const jint day = u16(record, kFirstTeam);
    return fill(text(day == kLastMatchDay ? kWindowLastDayText : kWindowText), kMonthMarker237,
                monthName(u8(record, kMonth)));
}

// Types 27-29: a competition's player round-up.
String* roundUpText(const ByteArray* const record, const jint type) {
    GameStatics* const block = s();
    String* value = text(805);
    const runtime::IntArray* const names = block->competitionNameTexts;
    const jint competition = u8(record, kOfferSide);
    value = fill(value, 250,
                 names != nullptr && names->inBounds(competition) ? text((*names)[competition]) : nullptr);
    value = fill(value, 251, text(123 + type - 27));
    value = fillThreePlayers(value, record);
    for (jint k = 0; k < 3; ++k) {
        const jint v = u8(record, 7 + k);
        String* const shown =
            v == kNoByte ? constant(kEmpty)
            : type == 29 ? join({number(v / 10), constant(kDecimalPoint), String::valueOfInt(v % 10)})
                         : number(v);
        value = fill(value, 255 + k, shown);
    }
    return value;
}

Body buildBody(ByteArray* const record) {
    GameStatics* const block = s();
    Body body;
    block->answerPending = 0;
    block->answerForOwnTeam = 0;
    block->answerKind = -1;
    const jint type = u8(record, kType);
    // Labelled only for the types that name him: a label serves the player's link.
    const auto player = [record] { return getPlayerLabel(u16(record, kPlayer)); };
    if (type >= 1 && type <= 6) {
        offerBody(body, record, type);
        return body;
    }
    switch (type) {
    case 7: {
        const jint first = u8(record, kByte16) == 255 ? 1099 : u8(record, kByte15) < 50 ? 587 : 585;
        body.lines[0] = fill(text(first), kPlayerMarker, player());
        if (first != 1099) {
            body.lines[3] = fill(text(586), kPlayerMarker, player());
        }
        break;
    }
    case 8:
        body.lines[0] = text(573);
        block->answerKind = 22;
        break;
    case 9:
        body.lines[0] = core::formatWithTwoValues(text(571), constant(kTeamMarker228),
                                                  getTeamLabel(u16(record, kBoardClub)), constant(kEmpty),
                                                  nullptr);
        break;
    case 10:
        body.lines[0] = fill(text(572), kTeamMarker228, getTeamLabel(u16(record, kBoardClub)));
        block->answerKind = 20;
        break;
    case 11:
        body.lines[0] = text(u8(record, kFirstTeam) == 1 ? 574 : 575);
        break;
    case 12: {
        const runtime::IntArray* const names = block->competitionNameTexts;
        const jint competition = u8(record, kFirstTeam);
        // Nothing writes the competition's byte of the day's fixture notice: without it the
        // heading stands alone.
        const bool named = names != nullptr && names->inBounds(competition);
        body.lines[0] = named ? join({text(576), constant(kCompetitionJoin), text((*names)[competition])})
                              : text(576);
        break;
    }
    case 13:
        body.lines[0] = text(581);
        break;
    case 14:
        body.lines[0] = fill(text(577), kPlayerMarker, getPlayerLabel(u16(record, kNoticePlayer)));
        break;
    case 15:
        body.lines[0] = block->inboxQuestionText;
        if (const jint choice = u8(record, kChoice); choice < kChoices) {
            body.lines[1] =
                join({String::valueOfInt(choice + 1), constant(kChoiceTailA), constant(kChoiceTailB)});
        }
        break;
    case 18:
    case 19:
        body.lines[0] =
            fill(text(type == 18 ? 723 : 724), kTeamMarker259, getTeamLabel(u16(record, kFirstTeam)));
        break;
    case 21:
        // The takings at the gate of the home match just played (32 bits from byte 1).
        body.lines[0] = fill(text(753), kGateMarker263, formatMoney(core::readIntBE(record, kFirstTeam)));
        break;
    case 23:
    case 24:
        body.lines[0] = fill(text(777), kMarkerPlayer216, player());
        break;
    case 25:
        previewBody(body, record);
        break;
    case 27:
    case 28:
    case 29:
        body.lines[0] = roundUpText(record, type);
        break;
    case 30:
        body.lines[0] = fill(text(803), kPlayerMarker, getPlayerLabel(u16(record, kNoticePlayer)));
        break;
    case 31:
        body.lines[0] = fillThreePlayers(text(804), record);
        break;
    case 32:
        body.lines[0] = skillText(record);
        break;
    case 33:
        body.lines[0] = windowText(record);
        break;
    default:
        if (type >= 50 && type != kDeletedType) {
            // The season news carries its template index where every general-layout message
            // carries its first value, in bytes 1-2: nothing writes byte 14 for them.
            body.lines[0] = buildMessageText(type, record, 0, 0);
            if (type == 110 || type == 115) {
                body.lines[0] = fill(body.lines[0], kMarkerPlayer216, getPlayerLabel(u16(record, kAmount)));
            }
        }
        break;
    }
    if (type == 116) {
        const jint answer = u8(record, kAnswer);
        String* const line = answer == 1   ? text(1002)
                             : answer == 2 ? text(568)
                             : answer == 3 ? text(1056)
                             : answer == 4 ? text(1055)
                                           : nullptr;
        body.lines[3] =
            line != nullptr ? fill(line, kMarkerPlayer216, getPlayerLabel(u16(record, kPlayer))) : nullptr;
        block->answerKind = u8(record, kAnswerKind);
    }
    // The detail line of the types that name a further fact.
    if (type == 110) {
        // Byte 9 holds the report's slot (0-3) for the templates that take one; the others carry
        // none (255) and name no further fact.
        const jint slot = u8(record, kAnswerKind);
        body.detail = slot < kReportSlots ? text(kReportSlotText + slot) : nullptr;
    } else if (type == 14) {
        const runtime::IntArray* const names = block->competitionNameTexts;
        const jint competition = u8(record, 7);
        body.detail =
            names != nullptr && names->inBounds(competition) ? text((*names)[competition]) : nullptr;
    } else if (type == 20) {
        body.detail = getTeamLabel(u16(record, kFirstTeam));
    } else if (type >= 108 && type <= 119) {
        body.detail = text(945 + u8(record, kAccepted));
    }
    return body;
}

} // namespace

String* inboxMessageText(ByteArray* const record) {
    // An answer to a bid names its club further down: its first lines are empty.
    const Body body = buildBody(record);
    for (String* const line : body.lines) {
        if (line != nullptr) {
            return line;
        }
    }
    return nullptr;
}

namespace {

bool lineGroupWrapped(const jint type) {
    return (type >= 7 && type <= 14) || (type >= 17 && type <= 19) || type == 21 ||
           (type >= 23 && type <= 33) || type >= 50;
}

void paintTypeTwelve(const ByteArray* const record) {
    profile::Graphics* const g = graphics();
    if (g == nullptr) {
        return;
    }
    const jint home = u16(record, 3);
    const jint away = u16(record, 5);
    sprites::paintTeamBadge(g, home, 282, 362);
    sprites::paintTeamBadge(g, away, 154, 426);
    g->setClip(0, 0, 480, 800);
    drawText(club::nameOf(home, club::kTeamName), 279, 366, 4, 1);
    drawText(club::nameOf(away, club::kTeamName), 199, 430, 1, 1);
    drawText(text(698), 239, 398, 2, 0);
}

void paintBody(ByteArray* const record) {
    GameStatics* const block = s();
    const Body body = buildBody(record);
    // The message offers the links of what its labels name: the clubs its text recorded and the
    // player's club.
    block->otherTeamLinkEnabled = block->messageOtherTeam >= 0 && block->messageOtherTeam != kNoTeam ? 1 : 0;
    block->ownTeamLinkEnabled = block->messageOwnTeam >= 0 ? 1 : 0;
    block->playerLinkEnabled = 1;
    const jint type = u8(record, kType);
    if (profile::Graphics* const g = graphics()) {
        g->setColorRGB(40, 86, 255);
    }
    if (body.detail != nullptr) {
        drawText(join({text(kDetailText), constant(kJoin), body.detail}), kBodyX, kDetailY, 1, 0);
    }
    if (type >= 1 && type <= 6) {
        jint drawn = 0;
        for (jint k = 0; k < kLines; ++k) {
            if (blank(body.lines[k])) {
                continue;
            }
            const jint palette = type == 4 && k == 3 ? 1 : 0;
            drawn += sprites::drawTextBoxPlain(body.lines[k], kBodyX, kBodyY + kLineStep * drawn, kLineHeight,
                                               0, 1, palette, -1);
        }
        return;
    }
    if (type == 15) {
        jint drawn = 0;
        for (jint k = 0; k < 2; ++k) {
            if (!blank(body.lines[k])) {
                drawn += sprites::drawTextBoxPlain(body.lines[k], kBodyX, kBodyY + kLineStep * drawn,
                                                   kLineHeight, 0, 1, k, -1);
            }
        }
        return;
    }
    if (type == 20) {
        String* value = text(786);
        value = fill(value, kClubMarker241, getTeamLabel(u16(record, kPlayer)));
        value = fill(value, kNameMarker242,
                     join({constant(kPlayerMarkOpen), club::nameOf(u16(record, kFirstTeam), club::kTeamName),
                           constant(kTextClose)}));
        const jint option = u8(record, kOption);
        if (option >= 1 && option <= kChoices) {
            value = join(
                {value, constant(kTextJoin), text(790), constant(kJoin), text(kOptionTexts[option - 1])});
        }
        sprites::drawTextBoxPlain(value, kBodyX, kWrappedY, kLineHeight, 0, 1, 0, -1);
        return;
    }
    if (type == 12) {
        sprites::drawTextBoxPlain(body.lines[0], kBodyX, kWrappedY, kLineHeight, 0, 1, 0, -1);
        paintTypeTwelve(record);
        return;
    }
    if (!lineGroupWrapped(type) || blank(body.lines[0])) {
        return;
    }
    String* const wrapped = fitTextCached(body.lines[0], kBodyX, kBodyRight, 0);
    const jint lines = sprites::countTextLines(wrapped);
    if (lines >= 7) {
        s()->boxScrollTop = kWrappedY;
        sprites::drawTextBox(wrapped, kBodyX, kWrappedY, kLineHeight, 0, 1, 0, kScrolledLines, 0, 0,
                             kBodyRight, 1);
        return;
    }
    const jint drawn = sprites::drawTextBoxPlain(wrapped, kBodyX, kWrappedY, kLineHeight, 0, 1, 0, -1);
    if (!blank(body.lines[3])) {
        sprites::drawTextBoxPlain(body.lines[3], kBodyX, kWrappedY + kLineStep * drawn, kLineHeight, 0, 1, 0,
                                  -1);
    }
}

// ---- list input ----

void selectionChanged() {
    GameStatics* const block = s();
    block->playerLinkUsed = 0;
    block->otherTeamLinkEnabled = 0;
    block->ownTeamLinkEnabled = 0;
    season::resetMessageLinks();
    block->boxScrollTop = kWrappedY;
    dirty();
}

void listInput() {
    GameStatics* const block = s();
    const jint rows = std::min(block->inboxListCount, kRows);
    const jint row = listRowAtPointerSimple(kListX, kListY - 1, kListWidth, kRowPitch, kRowPitch, kRows, 0);
    if (row >= 0 && block->inboxTop + row < block->inboxListCount &&
        block->inboxTop + row != block->inboxCursor && listed(block->inboxTop + row) != nullptr) {
        block->inboxCursor = block->inboxTop + row;
        selectionChanged();
        return;
    }
    const bool up =
        core::isKeyPressed(core::kKeyUp) ||
        (block->touchPressedNow != 0 && core::pointerInRect(kArrowAreaX, 59, kArrowArea, kArrowArea));
    const bool down = core::isKeyPressed(core::kKeyDown) ||
                      (block->touchPressedNow != 0 &&
                       core::pointerInRect(kArrowAreaX, 88 + kRowPitch * rows, kArrowArea, kArrowArea));
    if (down && block->inboxCursor < block->inboxListCount - 1) {
        ++block->inboxCursor;
        if (block->inboxCursor >= block->inboxTop + kRows) {
            block->inboxTop = block->inboxCursor - (kRows - 1);
        }
        block->panelChoice = 0;
        selectionChanged();
    } else if (up && block->inboxCursor > 0) {
        --block->inboxCursor;
        if (block->inboxCursor < block->inboxTop) {
            block->inboxTop = block->inboxCursor;
        }
        block->panelChoice = 0;
        selectionChanged();
    }
}

// ---- answers ----

void stepBack() {
    GameStatics* const block = s();
    block->inboxCursor = std::max(block->inboxCursor - 1, 0);
    block->inboxTop = std::max(block->inboxTop - 1, 0);
}

void answered() {
    GameStatics* const block = s();
    block->answerKind = -1;
    block->answerPending = 0;
    block->saveNeeded = 1;
    dirty();
}

// The answer chosen in a panel of count answers this frame, -1 none: fire with an answer
// highlighted, a touch released on one (the button row's answer) or, with actionBar, action
// button 1. The keys move the highlight.
jint panelAnswer(runtime::IntArray* const ids, const bool actionBar) {
    GameStatics* const block = s();
    const jint count = ids->length;
    block->panelChoice = cycleValueByKeys(core::kKeyLeft, core::kKeyRight, block->panelChoice, count, 1);
    const jint touched = core::managementServices().paintButtonRow(0, ids, block->panelChoice);
    if (touched >= 0 && touched < count && block->touchReleased != 0) {
        block->panelChoice = touched;
        return touched;
    }
    if (fire() && block->panelChoice >= 0 && block->panelChoice < count) {
        return block->panelChoice;
    }
    if (actionBar && season::consumeActionButton(1) != 0) {
        return block->panelChoice;
    }
    return -1;
}

runtime::IntArray* ids(std::initializer_list<jint> values) {
    runtime::IntArray* const array = runtime::newIntArray(static_cast<jint>(values.size()));
    jint k = 0;
    for (const jint v : values) {
        (*array)[k++] = v;
    }
    return array;
}

void rebuild() {
    core::clubServices().refreshInboxScreen();
}

// The answer panels of the messages.
enum class Panel { none, bidReply, choice, ownBid, kind };

// The panel the shown message offers, once its body has set the answer fields.
Panel panelOf(const ByteArray* const record) {
    const GameStatics* const block = s();
    const jint type = u8(record, kType);
    if (block->answerPending != 0 && (type == 2 || type == 3)) {
        return Panel::bidReply;
    }
    if (type == 15 || type == 20) {
        return Panel::choice;
    }
    const bool answerable = type <= 6 || type == 8 || type == 10 || type == 116;
    if (!answerable || block->answerKind < 1) {
        return Panel::none;
    }
    if ((type == 2 || type == 3 || type == 4 || type == 116) && u8(record, kAnswer) != kAwaiting) {
        return Panel::none;
    }
    return type == 116 ? Panel::ownBid : Panel::kind;
}

// The texts of a panel's answers, in their order; null for a panel of no buttons.
runtime::IntArray* panelTexts(const Panel panel, const ByteArray* const record) {
    const GameStatics* const block = s();
    switch (panel) {
    case Panel::bidReply:
        return ids({kOfferAgainText, kDeclineText});
    case Panel::ownBid: {
        const bool lastStep = (block->monthIndex == 1 || block->monthIndex == 6) && block->matchDayIndex == 7;
        const bool counter = u8(record, kCounters) < 3 && !lastStep;
        return counter ? ids({kAcceptText, kDeclineText, kCounterText}) : ids({kAcceptText, kDeclineText});
    }
    case Panel::kind: {
        const jint kind = block->answerKind;
        const bool own = block->answerForOwnTeam != 0;
        const jint first = kind == 1 || (!own && kind == 22) ? 67 : (kind == 20 && !own) ? 591 : 592;
        return own ? ids({first, kSellText, 593}) : ids({first, kDeclineText});
    }
    default:
        return nullptr;
    }
}

// Step 9: the bid reply's panel.
bool bidReplyPanel(ByteArray* const record) {
    GameStatics* const block = s();
    const jint answer = panelAnswer(panelTexts(Panel::bidReply, record), false);
    if (answer < 0) {
        return false;
    }
    if (answer == 0) {
        const jint player = u16(record, kPlayer);
        block->chosenPlayer = player;
        block->offerFromInbox = 1;
        answered();
        core::menuStateServices().setMenuState(playerClub(player) < kNoTeam ? kBidOfferState
                                                                            : kContractOfferState);
        return true;
    }
    put8(record, kAnswer, 2);
    answered();
    rebuild();
    return true;
}

// Step 13: type 116's panel.
bool type116Panel(ByteArray* const record) {
    const jint answer = panelAnswer(panelTexts(Panel::ownBid, record), true);
    if (answer < 0) {
        return false;
    }
    if (answer == 0) {
        put8(record, kAnswer, 1);
    } else if (answer == 1) {
        club::cancelOffersForPlayer(userTeam(), u16(record, kPlayer));
        put8(record, kAnswer, 2);
    } else {
        put8(record, kAnswer, 3);
        put8(record, kCounters, u8(record, kCounters) + 1);
    }
    answered();
    return true;
}

// Deletes the message by its type mark and steps the cursor and first row back.
void deleteShown(ByteArray* const record) {
    put8(record, kType, kDeletedType);
    stepBack();
}

// The career ends with the board's dismissal, before the season's turnover reads it; the board's
// message tells the manager.
void endDismissedCareer() {
    GameStatics* const block = s();
    block->boardDecision = kDismissedWithoutOffer;
    block->gameOverReason = kDismissalReason;
    block->gameOverPending = 1;
    club::postBrief(9, -1, -1, -1, -1);
}

void acceptSale(ByteArray* const record) {
    GameStatics* const block = s();
    // The club that made the offer; a record that names no club of the database leaves the
    // user where he is rather than sending him to a club that does not exist (and a dismissed
    // manager without a club).
    const jint club = u16(record, kBoardClub);
    if (club >= 0 && club < block->teamCount) {
        block->pendingTeam = runtime::i2s(club);
    } else {
        runtime::log("updateInboxScreen: the accepted offer names club %d, none of the %d clubs; no move",
                     club, block->teamCount);
        if (u8(record, kBoardDecision) == kDismissedWithOffer) {
            endDismissedCareer();
        }
    }
    deleteShown(record);
    for (jint i = season::ringMessageCount() - 1; i >= 0; --i) {
        ByteArray* const other = season::messageAt(i);
        if (other != nullptr && other->length >= kRecordBytes &&
            (u8(other, kType) == 8 || u8(other, kType) == 10)) {
            deleteShown(other);
        }
    }
    answered();
    rebuild();
    core::menuStateServices().setMenuState(kInboxState);
}

void firstAnswer(ByteArray* const record) {
    GameStatics* const block = s();
    const jint kind = block->answerKind;
    if (kind == 20 && block->answerForOwnTeam == 0) {
        acceptSale(record);
        return;
    }
    if (kind == 22 && block->answerForOwnTeam == 0) {
        put8(record, kType, kDeletedType);
        answered();
        postSeasonMessage(userTeam());
        core::menuStateServices().setMenuState(kSeasonListState);
        return;
    }
    // A copy of its own: the offer screens answer it while the ring may move on.
    ByteArray* const shown = runtime::newByteArray(kRecordBytes);
    for (jint k = 0; k < kRecordBytes; ++k) {
        (*shown)[k] = (*record)[k];
    }
    const jint type = u8(record, kType);
    if (type != 3 && type != 4) {
        put8(shown, 14, 0);
    }
    // A counter-offer answers the request itself: sent, it marks the request answered, so that
    // the request no longer offers its answers beside the deal under way.
    block->offerMessage = kind == 4 ? record : shown;
    block->chosenPlayer = u16(record, kPlayer);
    answered();
    switch (kind) {
    case 2:
        core::menuStateServices().setMenuState(kBidAnswerState);
        return;
    case 3:
        core::menuStateServices().setMenuState(kContractAnswerState);
        return;
    case 4: {
        runtime::StringBuffer* entry = block->entryBuffer;
        if (entry == nullptr) {
            entry = runtime::newStringBuffer(16);
            block->entryBuffer = entry;
        }
        entry->setLength(0);
        entry->appendInt(core::readIntBE(record, kAmount));
        block->inboxCounterTeam = u16(record, kSecondTeam);
        block->inboxCursorSaved = block->inboxCursor;
        block->inboxTopSaved = block->inboxTop;
        core::menuStateServices().setMenuState(kCounterOfferState);
        return;
    }
    default:
        core::menuStateServices().setMenuState(kContractOfferState);
        return;
    }
}

void secondAnswer(ByteArray* const record) {
    GameStatics* const block = s();
    if (block->answerForOwnTeam != 0) {
        block->upgradeDialogOpen = 1;
        // The question opens on its first answer, as the other confirmations do, not on
        // whichever button a screen before it left highlighted.
        block->menuChoice = 0;
        block->menuChoiceShown = 0;
        dirty();
        return;
    }
    const jint type = u8(record, kType);
    if (type == 8) {
        put8(record, kType, kDeletedType);
    } else if (type == 10) {
        const bool dismissed = u8(record, kBoardDecision) == kDismissedWithOffer;
        deleteShown(record);
        block->jobOfferCount = std::max(block->jobOfferCount - 1, 0);
        if (dismissed) {
            // The dismissed manager turned down the one job offered with his dismissal: he has no
            // club left, as when the board dismisses him without an offer.
            endDismissedCareer();
        } else if (block->boardDecision == kDismissedWithoutOffer ||
                   block->boardDecision == kDismissedWithOffer) {
            club::postBrief(9, -1, -1, -1, -1);
        }
    } else {
        put8(record, kAnswer, 2);
        if (type == 2) {
            put8(record, kAccepted, 1);
            put8(record, kAnswerKind, kTakenUp);
        }
    }
    answered();
    rebuild();
    block->panelChoice = 0;
}

// Step 14: the answers of types 1-6, 8 and 10.
bool kindPanel(ByteArray* const record) {
    GameStatics* const block = s();
    const jint answer = panelAnswer(panelTexts(Panel::kind, record), true);
    if (answer < 0) {
        dirty();
        return false;
    }
    const jint type = u8(record, kType);
    if (type >= 1 && type <= 6) {
        block->chosenPlayer = u16(record, kPlayer);
    }
    if (answer == 0) {
        firstAnswer(record);
    } else if (answer == 1) {
        secondAnswer(record);
    } else {
        put8(record, kAccepted, 1);
        put8(record, kAnswer, 2);
        answered();
    }
    return true;
}

// ---- pop-ups ----

jint popupCursor(const jint cursor) {
    return cycleValueByKeys(core::kKeyUp, core::kKeyDown, cursor, kChoices, 1);
}

void choicePopup() {
    GameStatics* const block = s();
    jint lines = sprites::drawTextBoxOpt(block->inboxQuestionText, 28, 104, kLineHeight, 0, 1, 0, -1, 0, 0);
    for (jint i = 0; i < kChoices; ++i) {
        const jint y = 112 + 8 * i + kLineStep * lines;
        outline(30, y);
        if (i == block->menuChoice) {
            frame(block->arrowSprite, kMarkerFrame, 30, y);
        }
        lines += sprites::drawTextBox(
            join({String::valueOfInt(i + 1), constant(kChoiceTailA), constant(kChoiceTailB)}), 60, y,
            kLineHeight, 0, 1, i == block->menuChoice ? 1 : 0, -1, 0, 0, kBodyRight, 1);
        if (core::pointerInRect(27, y - 3, 26, 26)) {
            block->menuChoice = i;
        }
    }
    block->actionButtonSet |= kActionButtonTwo;
    core::managementServices().updateActionBar();
    hint(join({text(kChoosePrompt), runtime::newStringFromCString("^"), text(kSelectPrompt)}));
    block->menuChoice = popupCursor(block->menuChoice);
    if (fire() || season::consumeActionButton(1) != 0) {
        block->choicePopupPending = 0;
        if (ByteArray* const record = selected()) {
            put8(record, kChoice, block->menuChoice);
        }
        block->saveNeeded = 1;
        dirty();
    } else if (back()) {
        block->choicePopupPending = 0;
        dirty();
    }
}

void optionPopup() {
    GameStatics* const block = s();
    jint lines = sprites::drawTextBox(text(787), 52, 118, kLineHeight, 0, 1, 0, -1, 0, 0, kBodyRight, 1);
    bool released = false;
    for (jint i = 0; i < kChoices; ++i) {
        const jint y = 118 + kLineStep * (lines + i + 1);
        outline(28, y);
        if (i == block->menuChoice) {
            frame(block->arrowSprite, kMarkerFrame, 28, y);
        }
        lines += sprites::drawTextBox(text(kOptionTexts[i]), 60, y, kLineHeight, 0, 1,
                                      i == block->menuChoice ? 1 : 0, -1, 0, 0, kBodyRight, 1);
        if (core::pointerInRect(18, y - 10, 40, 40)) {
            block->menuChoice = i;
            released = block->touchReleased != 0;
        }
    }
    hint(text(kSelectPrompt));
    block->menuChoice = popupCursor(block->menuChoice);
    if ((fire() || released) && block->menuChoice >= 0 && block->menuChoice < kChoices) {
        block->optionPopupPending = 0;
        if (ByteArray* const record = selected()) {
            put8(record, kOption, block->menuChoice + 1);
        }
        block->saveNeeded = 1;
        dirty();
    } else if (back()) {
        block->optionPopupPending = 0;
        dirty();
    }
}

void confirmationPopup() {
    GameStatics* const block = s();
    block->softKeyLeftLabel = text(169);
    block->softKeyRightLabel = text(171);
    ByteArray* const record = selected();
    const jint question = record != nullptr && u8(record, kOfferSide) == 2 ? 782 : 714;
    core::managementServices().paintMessageBoxSimple(
        fill(text(question), kPlayerMarker, playerName(block->chosenPlayer)), 3, 2, 1);
    const jint area = pickOfTwoAreas(104, kAreaWidth, 286, kAreaWidth, block->touchListRow, kAreaHeight);
    jint answer = -1;
    if (area >= 0 && block->touchReleased != 0) {
        answer = area;
    } else if (isKeyPressedWithSound(core::kKeySelect)) {
        // Its left key is labelled select: it answers as fire does.
        answer = block->menuChoice == 1 ? 1 : 0;
    }
    if (answer < 0) {
        return;
    }
    block->upgradeDialogOpen = 0;
    if (answer == 0) {
        if (record != nullptr) {
            put8(record, kAnswer, 1);
            // The reply copies the message being answered: the list's rebuild leaves another
            // message there.
            block->offerMessage = record;
        }
        club::postBrief(5, 0, -1, -1, -1);
        block->answerPending = 0;
        block->saveNeeded = 1;
    }
    dirty();
}

bool noticePopup() {
    GameStatics* const block = s();
    core::managementServices().paintMessageBox(text(783), 0, -40, -1, 1, 0);
    if (fire() || (block->touchReleased != 0 &&
                   core::pointerInRect(194, block->touchListRow, kAreaWidth, kAreaHeight))) {
        block->noticePopupPending = 0;
        dirty();
    }
    return true;
}

void paintBackground() {
    GameStatics* const block = s();
    frame(block->backgroundSprite, kBackgroundFrame, 0, 0);
    if (block->optionPopupPending == 0) {
        frame(block->interfaceSprite, kScreenFrame, 0, 0);
        frame(block->interfaceSprite, kSeparatorFrame, 0, kSeparatorY);
    } else {
        frame(block->interfaceSprite, kPopupScreenFrame, 0, 0);
    }
}

// Steps 10 and 11: the prompts of types 15 and 20.
bool choicePrompt(ByteArray* const record, const jint type) {
    GameStatics* const block = s();
    if (type == 15 && u8(record, kChoice) < kChoices) {
        return false;
    }
    if (type == 20 && u8(record, kOption) != 0 && u8(record, kOption) != 0xFF) {
        return false;
    }
    drawText(text(kChoosePrompt), 240, 570, 2, 1);
    block->actionButtonSet |= kActionButtonTwo;
    core::managementServices().updateActionBar();
    const bool button = season::consumeActionButton(1) != 0;
    if (!fire() && !button) {
        return true;
    }
    if (type == 15) {
        block->choicePopupPending = 1;
        const jint player = u16(record, kFirstTeam);
        String* const question = constant(kQuestionTemplate);
        block->inboxQuestionText =
            blank(question) ? playerName(player) : join({playerName(player), question->substring(1)});
        block->menuChoice = 0;
    } else {
        block->optionPopupPending = 1;
        if (button) {
            block->menuChoice = -1;
        }
    }
    dirty();
    return true;
}

} // namespace

jint inboxSubjectText(const jint type) {
    switch (type) {
    case 8:
        return 67;
    case 9:
        return 558;
    case 10:
        return 559;
    case 11:
        return 560;
    case 12:
    case 109:
        return 237;
    case 13:
    case 14:
    case 17:
        return 118;
    case 15:
        return 947;
    case 16:
    case 61:
        return 555;
    case 18:
        return 726;
    case 19:
        return 727;
    case 20:
        return 785;
    case 21:
        return 746;
    case 25:
        return 793;
    case 27:
    case 28:
    case 29:
    case 55:
    case 56:
    case 57:
        return 371;
    case 30:
        return 802;
    case 31:
        return 100;
    case 32:
        return 1058;
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 110:
        return 121;
    case 59:
        return 557;
    case 60:
    case 108:
        return 554;
    case 69:
        return 556;
    case 90:
    case 113:
    case 115:
    case 116:
    case 117:
        return 55;
    case 119:
        // The board's warning that money is running short comes under the money subject.
        return kMoneySubject;
    case 62:
    case 63:
        return kCalendarSubject;
    default:
        return 96;
    }
}

jboolean inboxPopupOpen() {
    const GameStatics* const block = s();
    return block->choicePopupPending != 0 || block->optionPopupPending != 0 ||
                   block->noticePopupPending != 0 || block->upgradeDialogOpen != 0
               ? 1
               : 0;
}

void postSeasonMessage(const jint team) {
    if (team != userTeam()) {
        return;
    }
    club::postContractNotice(1);
}

void updateInboxScreen(const jint mode) {
    GameStatics* const block = s();
    const bool popup = inboxPopupOpen() != 0;
    if (popup || repaintFrame()) {
        paintBackground();
    }
    block->actionButtonSet = 0;
    if (block->choicePopupPending != 0) {
        choicePopup();
        return;
    }
    if (block->optionPopupPending != 0) {
        optionPopup();
        return;
    }
    if (block->upgradeDialogOpen != 0) {
        confirmationPopup();
        return;
    }
    if (block->inboxListCount <= 0) {
        if (mode == 0) {
            core::menuStateServices().setMenuState(kInboxLeftState);
            return;
        }
        if (repaintFrame()) {
            sprites::drawTextBox(constant(kEmptyInbox), 240, 104, kLineHeight, 0, 2, 0, -1, 0, 0, -1, 1);
        }
        return;
    }
    ByteArray* record = selected();
    if (firstFrame()) {
        season::resetMessageLinks();
    }
    // A link is served by the labels of the body as it is built: its key repaints the body.
    if (core::isKeyPressed(core::kKeyStar | core::kKeyPound | core::kKeyZero)) {
        dirty();
    }
    if (repaintFrame()) {
        paintList();
        if (record != nullptr) {
            paintBody(record);
        }
    }
    if (block->noticePopupPending != 0) {
        noticePopup();
        return;
    }
    const jint before = block->inboxCursor;
    listInput();
    if (block->inboxCursor != before || record == nullptr) {
        return;
    }
    switch (panelOf(record)) {
    case Panel::bidReply:
        bidReplyPanel(record);
        return;
    case Panel::choice:
        choicePrompt(record, u8(record, kType));
        return;
    case Panel::ownBid:
        type116Panel(record);
        return;
    case Panel::kind:
        kindPanel(record);
        return;
    default:
        return;
    }
}

runtime::IntArray* inboxAnswerTexts() {
    const ByteArray* const record = selected();
    return record != nullptr ? panelTexts(panelOf(record), record) : nullptr;
}

} // namespace game::info
