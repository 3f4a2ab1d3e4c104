// Team and player name labels, the squad view and the fixture header (see NameLabels.h).
#include "game/screens/info/shared/NameLabels.h"

#include <algorithm>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/ObjectSetUp.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/resources/DatabaseTables.h"
#include "game/season/ScreenDataRoutines.h"
#include "game/sprites/TextLayout.h"
#include "game/sprites/widgets/Widgets.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/StringBuffer.h"

namespace game::info {

using namespace game::core;

namespace {

// A club id of -1 or 65535 means no club to isClub; getPlayerLabel instead treats any club value
// below 65535 as a club, and the own-club link tests only -1.
constexpr jint kNoClub = -1;
constexpr jint kNoClubUnsigned = 65535;
// Text id for the no-club label, read through getText rather than the constant pool; getTeamLabel
// and both name entries of the fixture header use it.
constexpr jint kNoClubText = 689;
constexpr jint kEmptyText = 1;
// The markup strings of the labels.
constexpr jint kUserClubOpen = 87;
constexpr jint kClubOpen = 88;
constexpr jint kNameClose = 89;
constexpr jint kUserClubClose = 90;
constexpr jint kClubClose = 91;
// Player labels open with 92 and end with 89; 93 is appended only when the player has a club,
// which is also the only case where the player link is served.
constexpr jint kPlayerOpen = 92;
constexpr jint kPlayerLinkClose = 93;
// The message reader's states and the squad views the links open.
constexpr jint kMessageState = core::kMenuTransferInbox;
constexpr jint kInboxState = core::kMenuInbox;
// The state opened for view kind 1 (another club); kind 0 opens kOwnSquadState.
constexpr jint kOtherSquadState = 0x100004;
constexpr jint kOwnSquadState = core::kMenuTeamHub;
// The link keys ('*', '#', '0') and action buttons.
constexpr jint kOtherClubKey = 2048;
constexpr jint kOwnClubKey = 512;
constexpr jint kPlayerKey = 1024;
constexpr jint kOtherClubButton = 2;
constexpr jint kOwnClubButton = 3;
constexpr jint kPlayerButton = 0;
// View kinds index matchSquadCount and the three slot-order tables: 0 for the user's club, 1 for
// another.
constexpr jint kOwnView = 0;
constexpr jint kOtherView = 1;
// The squad view: rows of its id buffer, the team record's slots.
constexpr jint kViewRows = 30;
constexpr jint kTeamRecordBytes = 64;
// The fixture header: two 42 x 28 badges stacked.
constexpr jint kBadgeWidth = 42;
constexpr jint kBadgeHeight = 28;
constexpr jint kHeaderNames = 4;
constexpr jint kTextFont = 0;

// Links are live only in the two message-reader states and only while messageLinksBlocked is
// clear.
bool inMessageReader(const GameStatics* const s) {
    return (s->menuState == kMessageState || s->menuState == kInboxState) && !s->messageLinksBlocked;
}

bool isClub(const jint team) {
    return team != kNoClub && team != kNoClubUnsigned;
}

// A link is taken by its key or its action button; the button's touch is used up.
bool linkTaken(const jint key, const jint button) {
    // The || short-circuits: when the key is down the button is not asked, so its pending touch is
    // left for later.
    return isKeyPressed(key) || season::consumeActionButton(button);
}

// Always opens mode 0; contractReturnState takes menuState before setMenuState replaces it, so it
// records the reader's state, not the squad view's.
void openView(GameStatics* const s, const jint team, const jint kind, const jint state) {
    s->teamViewMode = 0;
    loadTeamSquadView(team, kind, 0);
    s->contractReturnState = s->menuState;
    menuStateServices().setMenuState(state);
}

// The other club's link is tried first and returns when taken, so one call opens at most one view.
// linkTaken runs before the enabled flag is read, so a touch is consumed even when that link is
// disabled.
void serveTeamLinks(GameStatics* const s) {
    if (isClub(s->messageOtherTeam) && linkTaken(kOtherClubKey, kOtherClubButton) &&
        s->otherTeamLinkEnabled) {
        openView(s, s->messageOtherTeam, kOtherView, kOtherSquadState);
        return;
    }
    if (s->messageOwnTeam != kNoClub && linkTaken(kOwnClubKey, kOwnClubButton) && s->ownTeamLinkEnabled) {
        openView(s, s->messageOwnTeam, kOwnView, kOwnSquadState);
    }
}

runtime::String* constant(const jint n) {
    return runtime::getConstantString(n);
}

// Slot row of a view kind's slot order (lineup, lineupAtKickOff, squadSlotOfPlayer).
runtime::ByteArray* orderOf(const runtime::ObjectArray* const orders, const jint kind) {
    // Null when orders is missing, kind is out of range or holds rejects the row's first 30 bytes;
    // loadTeamSquadView then logs and stops.
    if (orders == nullptr || !orders->inBounds(kind)) {
        return nullptr;
    }
    auto* const order = static_cast<runtime::ByteArray*>((*orders)[kind]);
    return holds(order, 0, kViewRows) ? order : nullptr;
}

// The club at a position of the open competition; the match side's club where the position is
// not one of it.
jint fixtureClub(const GameStatics* const s, const jint position, const jint sideClub) {
    // Falls back to sideClub for a negative position, one at or past competitionSize, or one
    // competitionTeams cannot hold; e.g. position 5 with competitionSize 4 gives sideClub.
    if (position < 0 || position >= s->competitionSize || !holds(s->competitionTeams.get(), position, 1)) {
        return sideClub;
    }
    return (*s->competitionTeams)[position];
}

} // namespace

// Each call in the message reader polls the link keys and buttons, so drawing a label can switch
// the menu state. For the user's club the text is 87, the name, 89, 90; for any other club 88, the
// name, 89, 91.
runtime::String* getTeamLabel(const jint team) {
    GameStatics* const s = statics();
    if (!isClub(team)) {
        return getText(kNoClubText);
    }
    if (inMessageReader(s)) {
        serveTeamLinks(s);
    }
    const bool user = team == s->userTeam;
    runtime::StringBuffer* const label = runtime::newStringBuffer(16);
    label->append(constant(user ? kUserClubOpen : kClubOpen));
    label->append(club::nameOf(team, club::kTeamName));
    label->append(constant(kNameClose));
    label->append(constant(user ? kUserClubClose : kClubClose));
    return label->toString();
}

runtime::String* getPlayerLabel(const jint player) {
    GameStatics* const s = statics();
    if (player == kNoClub) {
        return constant(kEmptyText);
    }
    // While a choice or option pop-up is pending, or outside the reader, the bare name is returned
    // and no link is served.
    if (!inMessageReader(s) || s->choicePopupPending || s->optionPopupPending) {
        return club::nameOf(player, club::kPlayerName);
    }
    const jint team = club::getPlayerField17(player);
    const bool hasClub = team < kNoClubUnsigned;
    if (hasClub && linkTaken(kPlayerKey, kPlayerButton) && s->playerLinkEnabled) {
        // teamViewPlayer must be set before openTeamView: in mode 1 loadTeamSquadView searches the
        // squad for that id to set teamViewPlayerRow.
        s->playerLinkUsed = 1;
        s->teamViewPlayer = player;
        openTeamView(team, team == s->userTeam ? kOwnView : kOtherView, 1);
    }
    runtime::StringBuffer* const label = runtime::newStringBuffer(16);
    label->append(constant(kPlayerOpen));
    label->append(club::nameOf(player, club::kPlayerName));
    label->append(constant(kNameClose));
    if (hasClub) {
        label->append(constant(kPlayerLinkClose));
    }
    return label->toString();
}

// Like openView but with a caller-given mode; the menu state follows kind, so any kind other than
// 1 opens the own-club state.
void openTeamView(const jint team, const jint kind, const jint mode) {
    GameStatics* const s = statics();
    s->teamViewMode = mode;
    loadTeamSquadView(team, kind, mode);
    s->contractReturnState = s->menuState;
    menuStateServices().setMenuState(kind == kOtherView ? kOtherSquadState : kOwnSquadState);
}

// Worked case: team 3 gives base 192; with lineup [2, 0, 1] and 3 rows, ids are the shorts at
// bytes 196, 192 and 194, written back to bytes 192, 194 and 196, and lineup becomes 0, 1, 2
// onward. A bad team, count or slot order logs and changes nothing.
void loadTeamSquadView(const jint team, const jint kind, const jint mode) {
    GameStatics* const s = statics();
    runtime::ByteArray* const records = s->teamRecords;
    const jint base = team * kTeamRecordBytes;
    const runtime::IntArray* const counts = s->matchSquadCount;
    if (team < 0 || !holds(records, base, kTeamRecordBytes) || counts == nullptr || !counts->inBounds(kind)) {
        runtime::log("loadTeamSquadView: no squad of team %d for view %d", team, kind);
        return;
    }
    runtime::ByteArray* const lineup = orderOf(s->lineup, kind);
    runtime::ByteArray* const atKickOff = orderOf(s->lineupAtKickOff, kind);
    runtime::ByteArray* const slotOfPlayer = orderOf(s->squadSlotOfPlayer, kind);
    if (lineup == nullptr || atKickOff == nullptr || slotOfPlayer == nullptr) {
        runtime::log("loadTeamSquadView: view %d has no slot orders", kind);
        return;
    }
    // A negative count reads no rows; a count over 30 is logged and cut to 30.
    jint rows = (*counts)[kind];
    if (rows > kViewRows) {
        runtime::log("loadTeamSquadView: %d squad rows of team %d; the view reads %d", rows, team, kViewRows);
    }
    rows = std::clamp(rows, 0, kViewRows);
    // Ids are copied out before any write, since the rewrite goes into the same record the slots
    // point into and would overwrite slots not yet read.
    jint ids[kViewRows];
    for (jint i = 0; i < rows; ++i) {
        const jint slot = (*lineup)[i];
        // A lineup slot outside 0 to 29 yields -1, which is written back as the bytes 0xFF 0xFF.
        ids[i] = slot >= 0 && slot < kViewRows ? readShortBE(records, base + 2 * slot) : -1;
    }
    // All 30 entries of each order become the identity, not only the rows read; record slots past
    // rows keep their old ids.
    for (jint i = 0; i < kViewRows; ++i) {
        (*lineup)[i] = (*atKickOff)[i] = (*slotOfPlayer)[i] = static_cast<runtime::jbyte>(i);
    }
    // High byte first, matching the big-endian readShortBE.
    for (jint i = 0; i < rows; ++i) {
        (*records)[base + 2 * i] = static_cast<runtime::jbyte>(ids[i] >> 8);
        (*records)[base + 2 * i + 1] = static_cast<runtime::jbyte>(ids[i]);
    }
    s->viewedTeam = team;
    seasonScreenServices().prepareTeamSide(kind, team, 0);
    // After the reset order[i] is i, so row i matches record slot i; the last matching row wins,
    // and teamViewPlayerRow is left unchanged when no row matches. The & 0xFFFF compares the id as
    // unsigned 16 bits.
    if (mode == 1) {
        runtime::ByteArray* const order = orderOf(s->squadSlotOfPlayer, kind);
        for (jint i = 0; order != nullptr && i < kViewRows; ++i) {
            const jint slot = (*order)[i];
            if (slot >= 0 && slot < kViewRows &&
                (readShortBE(s->teamRecords, base + 2 * slot) & 0xFFFF) == s->teamViewPlayer) {
                s->teamViewPlayerRow = i;
            }
        }
    }
    s->writeBuffer = nullptr;
    s->inboxCursorSaved = s->inboxCursor;
    s->inboxTopSaved = s->inboxTop;
}

// Any side other than 0 takes the opponent's path.
jint fixtureSideClub(const jint side) {
    const GameStatics* const s = statics();
    return side == 0 ? fixtureClub(s, s->userCompetitionSlot, s->userTeam)
                     : fixtureClub(s, s->secondExcludedSlot, s->opponentTeam);
}

// Entries 0 and 1 get the club name or the no-club text, while entries 2 and 3 take
// getTeamDisplayName for the same clubs without the isClub check.
void prepareFixtureHeader() {
    GameStatics* const s = statics();
    const jint home = fixtureSideClub(0);
    const jint away = fixtureSideClub(1);
    runtime::ObjectArray* const names = runtime::newObjectArray(kHeaderNames, runtime::kString);
    s->matchTeamNames = names;
    (*s->matchTeamNames)[0] = isClub(home) ? club::nameOf(home, club::kTeamName) : getText(kNoClubText);
    (*s->matchTeamNames)[1] = isClub(away) ? club::nameOf(away, club::kTeamName) : getText(kNoClubText);
    (*s->matchTeamNames)[2] = resources::getTeamDisplayName(home);
    (*s->matchTeamNames)[3] = resources::getTeamDisplayName(away);
    profile::Image* const image = createMutableImage(kBadgeWidth, 2 * kBadgeHeight);
    s->badgeStrip = image;
    profile::Graphics* const g = image->getGraphics();
    sprites::paintTeamBadge(g, home, 0, 0);
    sprites::paintTeamBadge(g, away, 0, kBadgeHeight);
}

// The cache keys on the text object's identity only: x, right and flag are not compared, so the
// same text asked at another width gets the earlier result. E.g. a text 100 wide at x 10 with
// right 90 exceeds it (110 > 90) and is wrapped to 80.
runtime::String* fitTextCached(runtime::String* const text, const jint x, const jint right,
                               const jboolean flag) {
    GameStatics* const s = statics();
    // The text boxes key their wrapped lines on the same lastBoxText: a hit answers their lines
    // too, and a new entry fills both, so neither cache answers for the other's text.
    if (text == s->lastBoxText.get() && s->lastBoxLines.get() != nullptr) {
        return s->lastBoxLines;
    }
    s->lastBoxText = text;
    runtime::String* result = text;
    // A null text is stored as the result; as lastBoxLines is then null, the next call with it
    // misses the cache and comes here again.
    if (text != nullptr && x + sprites::getTextWidth(text, kTextFont) > right) {
        result = sprites::wrapText(text, right - x, kTextFont, flag);
    }
    s->lastWrappedText = result;
    s->lastBoxLines = result;
    return result;
}

} // namespace game::info
