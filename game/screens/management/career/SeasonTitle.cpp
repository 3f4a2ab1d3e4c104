// The season title (see SeasonTitle.h).
#include "game/screens/management/career/SeasonTitle.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

using runtime::String;

namespace {

constexpr jint kWelcomeText = 201;
constexpr jint kSeasonText = 202;
constexpr jint kNoClubText = 689;
constexpr jint kWelcomeJoin = 181;
constexpr jint kYearJoin = 24;
constexpr jint kSeasonJoin = 182;
constexpr jint kEmptyConstant = 1;
constexpr jint kMessageReaderState = core::kMenuTransferInbox;
constexpr jint kInboxReaderState = core::kMenuInbox;

constexpr jint kCentreX = 240;
constexpr jint kBoxY = 130;
constexpr jint kBoxLineSpacing = 18;
constexpr jint kBoxAnchor = 2;
constexpr jint kBoxRightEdge = 452;
constexpr jint kLeagueY = 290;
constexpr jint kYearsY = 330;
constexpr jint kWithoutBoxRise = 80;
constexpr jint kCentredBoth = 18;
constexpr jint kHighlighted = 1;

// Each call makes a fresh buffer with room for 16 characters, which grows as text is appended.
runtime::StringBuffer* newText() {
    auto* buffer = runtime::newObject<runtime::StringBuffer>();
    buffer->init(16);
    return buffer;
}

String* clubName() {
    const GameStatics* const s = statics();
    const jint club = s->userTeam;
    // Without a club the name is text 689.
    if (club::isNoClub(club)) {
        return core::getText(kNoClubText);
    }
    const jint state = s->menuState;
    // In the two message readers the club's label is used while messageLinksBlocked is 0;
    // elsewhere the plain team name is used.
    if ((state == kMessageReaderState || state == kInboxReaderState) && s->messageLinksBlocked == 0) {
        return info::getTeamLabel(club);
    }
    return club::nameOf(club, club::kTeamName);
}

} // namespace

// The welcome text is text 201, constant string 181 and the club name from clubName, in that
// order.
String* seasonWelcomeText() {
    runtime::StringBuffer* const welcome = newText();
    welcome->append(core::getText(kWelcomeText));
    welcome->append(constantText(kWelcomeJoin));
    welcome->append(clubName());
    return welcome->toString();
}

void paintSeasonTitle(const jboolean withBox) {
    GameStatics* const s = statics();
    if (withBox != 0) {
        sprites::drawTextBox(seasonWelcomeText(), kCentreX, kBoxY, kBoxLineSpacing, 0, kBoxAnchor, 1, -1, 0,
                             0, kBoxRightEdge, 0);
    }
    // Without the box both lines move 80 pixels up, the league to y 210 and the years to y 250.
    const jint rise = withBox != 0 ? 0 : kWithoutBoxRise;
    drawScreenText(leagueName(s->userLeague), kCentreX, kLeagueY - rise, kCentredBoth, kHighlighted);
    runtime::StringBuffer* const years = newText();
    // For seasonYear Y the line reads constant 1, Y, constant 24, Y + 1, constant 182 and then
    // text 202.
    years->append(constantText(kEmptyConstant));
    years->appendInt(s->seasonYear);
    years->append(constantText(kYearJoin));
    years->appendInt(s->seasonYear + 1);
    years->append(constantText(kSeasonJoin));
    years->append(core::getText(kSeasonText));
    drawScreenText(years->toString(), kCentreX, kYearsY - rise, kCentredBoth, kHighlighted);
}

} // namespace game::management
