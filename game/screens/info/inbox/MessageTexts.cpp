// Inbox message texts (see MessageTexts.h).
#include "game/screens/info/inbox/MessageTexts.h"

#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/PlaceholderFormat.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/season/ScreenDataRoutines.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::info {

using core::holds;
using core::readIntBE;
using core::readShortBE;
using runtime::ByteArray;
using runtime::String;

namespace {

// Sentinel for an absent value: a club field set to no club, a signed byte of 0xFF, or a second
// player that reads as -1 all compare equal to it.
constexpr jint kNone = -1;
constexpr jint kShortMask = 0xFFFF;
constexpr jint kByteMask = 0xFF;
// clubField compares the unsigned 16-bit field with this id and turns a match into kNone, so
// callers test only for kNone.
constexpr jint kNoClub = club::kNoId;

// Placeholder tokens (constant strings).
constexpr jint kPlayerToken = 202;
// generalTail replaces all four player tokens (202, 216, 271, 273) with the same label of the
// second player, so a template may use any of them.
constexpr jint kPlayerToken2 = 216;
constexpr jint kClubToken = 236;
constexpr jint kOwnClubToken = 239;
constexpr jint kUserNameToken = 240;
constexpr jint kClubNameToken = 264;
constexpr jint kMoneyToken = 265;
constexpr jint kPositionToken = 266;
constexpr jint kLeagueToken = 267;
constexpr jint kFourthClubToken = 268;
constexpr jint kScoreToken = 269;
constexpr jint kNameFormToken = 270;
constexpr jint kPlayerToken3 = 271;
constexpr jint kFlagToken = 272;
constexpr jint kPlayerToken4 = 273;
constexpr jint kResultToken = 274;
constexpr jint kNumberToken = 276;
// Pieces of the tokens' values.
constexpr jint kEmpty = 1;
// clubNamed wraps a club's team name between these two constant strings.
constexpr jint kClubNameOpen = 87;
constexpr jint kNameClose = 89;
constexpr jint kScoreJoin = 122;
// For the result token, a result-table value below kEarlyResultLimit gives kResultAfter and text
// 594. Any other value gives value/2, kResultJoin and text 401. For example, a value of 10 gives
// "5", the join and text 401.
constexpr jint kResultJoin = 124;
constexpr jint kResultAfter = 275;
constexpr jint kResultEarlyText = 594;
constexpr jint kResultLateText = 401;
constexpr jint kEarlyResultLimit = 4;
// Position texts run from 228 to 231. The remapped kind from byte 13 picks one, and a kind outside
// 0..3 leaves the position token in place.
constexpr jint kPositionTexts = 228;
constexpr jint kPositionKinds = 4;

// Templates.
constexpr jint kTypeTextBase = 564;
// Types below 100 take text 564 + type. Other types take text 907 (type 113 only) or a news
// template.
constexpr jint kNewsTypes = 100;
constexpr jint kShortCompetitionText = 907;
constexpr jint kShortCompetitionType = 113;
constexpr jint kBoughtText = 735;
constexpr jint kSoldText = 736;
constexpr jint kNoSecondClubText = 740;
constexpr jint kLoanReturnText = 741;
constexpr jint kFailedDealText = 639;
constexpr jint kFailedDealTail = 643;
constexpr jint kFailedDealKinds = 4;
constexpr jint kLoanSubtype = 2;

// Record bytes.
constexpr jint kSenderClub = 1;
constexpr jint kPlayer = 3;
constexpr jint kSecondPlayer = 5;
constexpr jint kHomeGoals = 7;
constexpr jint kAwayGoals = 8;
constexpr jint kResultIndex = 9;
constexpr jint kSubtype = 10;
constexpr jint kMoneyTens = 11;
constexpr jint kPositionKind = 13;
constexpr jint kTemplateByte = 14;
constexpr jint kScore = 15;
constexpr jint kSecondClub = 23;
constexpr jint kFourthValue = 25;

// Unsigned byte, 0..255.
jint u8(const ByteArray* const record, const jint at) {
    return (*record)[at] & kByteMask;
}

// Signed byte, -128..127, so a byte of 0xFF reads as -1 (kNone) in the presence tests.
jint s8(const ByteArray* const record, const jint at) {
    return (*record)[at];
}

// Unsigned big-endian 16-bit value, 0..65535.
jint u16(const ByteArray* const record, const jint at) {
    return readShortBE(record, at) & kShortMask;
}

// A club field: 65535 (and the unwritten 0xFFFF of a few types) reads as no club, -1.
jint clubField(const ByteArray* const record, const jint at) {
    const jint club = u16(record, at);
    return club == kNoClub ? kNone : club;
}

// Constant-pool string n, used both as a placeholder token and as a text piece.
String* token(const jint n) {
    return runtime::getConstantString(n);
}

// Returns the text with token n replaced by value. Callers thread the result through successive
// calls, so the order of calls is the order of replacement.
String* put(String* const text, const jint n, String* const value) {
    return core::formatWithValue(text, token(n), value);
}

// Takes the second entry of userTeamName, and only when the array, that index and the entry all
// exist.
String* userName() {
    const runtime::ObjectArray* const names = statics()->userTeamName;
    if (names != nullptr && names->inBounds(1) && (*names)[1] != nullptr) {
        return static_cast<String*>((*names)[1]);
    }
    // Without the entry form's name the club's own name is shown.
    return club::nameOf(statics()->userTeam, club::kTeamName);
}

String* number(const jint value) {
    return String::valueOfInt(value);
}

// Concatenates the parts in order into one new string. The buffer starts with a capacity of 16.
String* join(std::initializer_list<String*> parts) {
    runtime::StringBuffer* const buffer = runtime::newStringBuffer(16);
    for (String* const part : parts) {
        buffer->append(part);
    }
    return buffer->toString();
}

String* clubNamed(const jint club) {
    return join({token(kClubNameOpen), club::nameOf(club, club::kTeamName), token(kNameClose)});
}

// Maps the league number to a name-table index. Leagues below 10 are halved and higher ones lose
// 5: 4 gives 2, 9 gives 4, 10 gives 5 and 12 gives 7. A missing table or an index outside it
// yields constant string 1.
String* leagueName(const jint league) {
    const runtime::IntArray* const texts = statics()->leagueNameTexts;
    const jint index = league < 10 ? league / 2 : league - 5;
    return texts != nullptr && texts->inBounds(index) ? core::getText((*texts)[index]) : token(kEmpty);
}

// Picks the raw template with its tokens still unreplaced. The type's own text comes first, then
// text 907 for type 113 when bytes 25-26 hold 1, else a news template.
String* templateOf(const jint type, const ByteArray* const record, const jboolean templateFromByte) {
    if (type < kNewsTypes) {
        return core::getText(type + kTypeTextBase);
    }
    if (type == kShortCompetitionType && u16(record, kFourthValue) == 1) {
        return core::getText(kShortCompetitionText);
    }
    // The news template index is byte 14 (0..255) when templateFromByte is set, else the 16-bit
    // value of bytes 1-2.
    return getStridedRecordName(templateFromByte != 0 ? u8(record, kTemplateByte) : u16(record, kSenderClub));
}

// Builds the text for types 72 and 73. A loan subtype replaces the template with the bought text
// (type 72) or the sold text (type 73). A missing second club then replaces whatever template was
// chosen with text 740.
String* dealNotice(const jint type, const ByteArray* const record, String* text) {
    const jint user = statics()->userTeam;
    const jint second = clubField(record, kSecondClub);
    if (s8(record, kSubtype) == kLoanSubtype) {
        text = core::getText(type == 72 ? kBoughtText : kSoldText);
    }
    if (second == kNone) {
        text = core::getText(kNoSecondClubText);
    }
    const jint fourth = clubField(record, kFourthValue);
    // The own-club token names the club in bytes 25-26, or the user's club when that field holds
    // no club.
    text = put(text, kOwnClubToken, getTeamLabel(fourth == kNone ? user : fourth));
    text = put(text, kPlayerToken, getPlayerLabel(u16(record, kPlayer)));
    text = put(text, kUserNameToken, userName());
    if (second != kNone) {
        text = put(text, kClubNameToken, getTeamLabel(second));
    }
    // The money is the 32-bit value of bytes 5-8.
    text = put(text, kMoneyToken, formatMoney(readIntBE(record, 5)));
    season::setMessageLinksFor(user, second);
    return text;
}

// Fills the tokens shared by every type that reaches it. The replacements run in a fixed order,
// and each is skipped when its record field reads as absent.
String* generalTail(const jint type, const ByteArray* const record, String* text) {
    GameStatics* const block = statics();
    const jint user = block->userTeam;
    String* before = text;
    text = put(text, kOwnClubToken, getTeamLabel(type == 109 ? clubField(record, kPlayer) : user));
    // Records 1 only when put returned a different string from the one it was given. The same
    // pointer comparison later sets messageOtherTeamNamed.
    block->messageOwnTeamNamed = text != before ? 1 : 0;
    text = put(text, kUserNameToken, userName());
    jint kind = s8(record, kPositionKind);
    // Reorders the position kind: 1 becomes 3, 2 becomes 1, 3 becomes 2, and 0 and every other
    // value stay as they are.
    kind = kind == 1 ? 3 : kind == 2 ? 1 : kind == 3 ? 2 : kind;
    if (kind >= 0 && kind < kPositionKinds) {
        text = put(text, kPositionToken, core::getText(kPositionTexts + kind));
    }
    text = put(text, kLeagueToken, leagueName(block->userLeague));
    const jint second = clubField(record, kSecondClub);
    before = text;
    if (second != kNone) {
        text = put(text, kClubToken, getTeamLabel(second));
    }
    block->messageOtherTeamNamed = text != before ? 1 : 0;
    if (second != kNone) {
        text = put(text, kClubNameToken, clubNamed(second));
    }
    if (const jint fourth = clubField(record, kFourthValue); fourth != kNone) {
        text = put(text, kFourthClubToken, clubNamed(fourth));
    }
    // Byte 15 packs the home goals in its high nibble and the away goals in its low nibble. For
    // example, 0x21 gives "2", the join and "1". When byte 15 is 0xFF, bytes 7 and 8 give the two
    // goal counts instead.
    if (s8(record, kScore) != kNone) {
        const jint score = u8(record, kScore);
        text = put(text, kScoreToken, join({number(score >> 4), token(kScoreJoin), number(score & 15)}));
    } else if (s8(record, kHomeGoals) != kNone) {
        text = put(text, kScoreToken,
                   join({number(s8(record, kHomeGoals)), token(kScoreJoin), number(s8(record, kAwayGoals))}));
    }
    // The value is compared before masking, so one that reads as -1 skips all player tokens. Any
    // other value is masked to 16 bits as the player id.
    if (const jint player = readShortBE(record, kSecondPlayer); player != kNone) {
        for (const jint n : {kPlayerToken, kPlayerToken2, kPlayerToken3, kPlayerToken4}) {
            text = put(text, n, getPlayerLabel(player & kShortMask));
        }
        text = put(text, kNameFormToken, club::nameOf(player & kShortMask, club::kNationalityName));
        // The flag text is the player's nationality, the one country text the data holds for him.
        text = put(text, kFlagToken, club::nameOf(player & kShortMask, club::kNationalityName));
    }
    const runtime::IntArray* const results = block->matchResultTable;
    // The index is byte 9 (0..255), used only when the result table exists and holds that index.
    if (const jint index = u8(record, kResultIndex); results != nullptr && results->inBounds(index)) {
        const jint value = (*results)[index];
        text = put(text, kResultToken,
                   value < kEarlyResultLimit
                       ? join({token(kResultAfter), core::getText(kResultEarlyText)})
                       : join({number(value / 2), token(kResultJoin), core::getText(kResultLateText)}));
    }
    if (s8(record, kSubtype) != kNone) {
        // The subtype byte is printed as a signed number followed by constant string 1.
        text = put(text, kNumberToken, join({number(s8(record, kSubtype)), token(kEmpty)}));
    }
    if (s8(record, kMoneyTens) != kNone) {
        // Only byte 11 is tested for absence, but the amount is the 16-bit value of bytes 11-12
        // times 10. For example, 250 gives 2500.
        text = put(text, kMoneyToken, formatMoney(readShortBE(record, kMoneyTens) * 10));
    }
    // Links the message to the user's club and the second club, which may be kNone.
    season::setMessageLinksFor(user, second);
    return text;
}

} // namespace

// Builds the finished text for one message. Types 72/73, 67/68, 89 and 90 (with a kind below 4)
// return from their own branch. All other types, and types 108/116 after their extra tokens,
// finish in generalTail.
String* buildMessageText(const jint type, ByteArray* const record, jint /*unused*/,
                         const jboolean templateFromByte) {
    // A record shorter than club::message::kBytes yields constant string 1 instead of being read.
    if (!holds(record, 0, club::message::kBytes)) {
        runtime::log("buildMessageText: no 27-byte record for type %d", type);
        return token(kEmpty);
    }
    const jint user = statics()->userTeam;
    String* text = templateOf(type, record, templateFromByte);
    switch (type) {
    case 72:
    case 73:
        return dealNotice(type, record, text);
    case 67:
    case 68:
        // A nonzero byte 15 swaps the template for the text whose id is bytes 1-2.
        if (s8(record, kScore) != 0) {
            text = core::getText(u16(record, kSenderClub));
        }
        text = put(text, kOwnClubToken, getTeamLabel(user));
        text = put(text, kPlayerToken, getPlayerLabel(u16(record, kPlayer)));
        text = put(text, kUserNameToken, userName());
        // These types link only to the user's club.
        season::setMessageLinksFor(user, kNone);
        return text;
    case 89:
        // The loan-return text always replaces the chosen template. Its club tokens come from
        // bytes 1-2 and 23-24, which are also the two linked clubs.
        text = core::getText(kLoanReturnText);
        text = put(text, kPlayerToken, getPlayerLabel(u16(record, kPlayer)));
        text = put(text, kClubToken, getTeamLabel(clubField(record, kSenderClub)));
        text = put(text, kClubNameToken, getTeamLabel(clubField(record, kSecondClub)));
        season::setMessageLinksFor(clubField(record, kSenderClub), clubField(record, kSecondClub));
        return text;
    case 108:
    case 116:
        // These types replace player token 216 and the own-club token here, then go on to
        // generalTail for the rest.
        text = put(text, kPlayerToken2, getPlayerLabel(u16(record, kPlayer)));
        text = put(text, kOwnClubToken, getTeamLabel(user));
        break;
    case 90:
        // The kind is bytes 25-26. Kinds 0..3 select failed-deal text 639 to 642, followed by tail
        // text 643. Any larger kind falls through to generalTail with the original template.
        if (const jint kind = u16(record, kFourthValue); kind < kFailedDealKinds) {
            text = join({core::getText(kFailedDealText + kind), core::getText(kFailedDealTail)});
            text = put(text, kPlayerToken, getPlayerLabel(u16(record, kSecondPlayer)));
            // The club token names bytes 3-4 for kind 1, and bytes 23-24 for every other kind.
            text = put(text, kClubToken, getTeamLabel(clubField(record, kind == 1 ? kPlayer : kSecondClub)));
            season::setMessageLinksFor(clubField(record, kSecondClub), clubField(record, kPlayer));
            return text;
        }
        break;
    default:
        break;
    }
    return generalTail(type, record, text);
}

} // namespace game::info
