// The menu screens' frame: screen base, header and soft keys (see MenuFrame.h).
#include "game/screens/management/frame/MenuFrame.h"

#include <cstddef>

#include "game/club/DatabaseLookups.h"
#include "game/core/DateText.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/screens/management/frame/MatchHeader.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/management/frame/ScreenBar.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/widgets/Widgets.h"
#include "runtime/String.h"
#include "runtime/TextBuilder.h"

namespace game::management {

namespace {

using runtime::String;

// Menu states the header and the soft keys single out.
constexpr jint kMatchDayMenu = 0x800000;
// The match-day line-up; titled "Substitution" (text 914) while the match asks to replace a player.
constexpr jint kMatchLineupState = 0x800007;
constexpr jint kSubstitutionTitle = 914;
constexpr jint kSearchResultsTitle = 1116;
constexpr jint kSearchResultsSubScreen = 10;
constexpr jint kMatchDayHeaderState = 0x800009;
constexpr jint kCompetitionHeaderState = 265;
// The pre-match menu's look at the opponent's squad: his club named in the bar over "Opponent".
constexpr jint kOpponentSquadState = 262;
constexpr jint kOtherSquadState = 0x100004;
constexpr jint kLeagueTableState = core::kMenuResults;
constexpr jint kTitle81State = 0x80007;
constexpr jint kUntitledFamily = 2; // with sub-screen 6: the home screen (state 134)
constexpr jint kUntitledSubScreen = 6;
constexpr jint kHomeScreenState = core::kMenuHome;
constexpr jint kUnfreezingState = 139;
constexpr jint kNoDateStates[] = {39, 40};
constexpr jint kFirstBadgeState = 43;
constexpr jint kNoBadgeStates[] = {48, 49, 51, 52, 53};
constexpr jint kMatchDayFamilyIndex = 18;
constexpr jint kChooserState = 132;
constexpr jint kTeamPickState = 36;
constexpr jint kNoSoftKeysState = core::kMenuDayAdvance;
constexpr jint kLeftKeyGatedState = 0x100006;
constexpr jint kSearchResultsState = 0x10000a;
// The league screens, under the competitions' grid; the third statistics table has no title of
// its own and is headed by its entry of the league hub (texts 122-127, one per sub-screen).
constexpr jint kLeagueScreensFirst = 0x400000;
constexpr jint kLeagueScreensLast = 0x400005;
constexpr jint kUntitledLeagueScreen = 0x400003;
constexpr jint kLeagueHubFirstEntry = 122;
// The season turnover (titled End of season while it runs): from its last step it shows the new
// season's competition and years, so it is headed Season, as the career's first page.
constexpr jint kTurnoverState = 66;
constexpr jint kTurnoverTitleStep = 11;
constexpr jint kSeasonTitle = 89;

// Texts and constant strings of the header.
constexpr jint kVersusText = 676;
constexpr jint kLeagueTitleText = 90;
constexpr jint kTitle81 = 81;
constexpr jint kEmptyConstant = 1;
constexpr jint kLeadingZero = 13;
constexpr jint kNameJoin = 124;
constexpr jint kLeagueKind = 1;

// Where the header puts things.
constexpr jint kHeaderBarFrame = 2; // of arrowSprite
constexpr jint kTitleX = 240;
constexpr jint kSubtitleX = 176;
constexpr jint kSubtitleY = 10;
// The subtitle's room, centred at kSubtitleX: clear of the badge on the left and of the date.
constexpr jint kSubtitleRoom = 280;
constexpr jint kBadgeX = 2;
constexpr jint kBadgeY = 1;
constexpr jint kDateX = 400;
constexpr jint kDateY = 6;
constexpr jint kHighlightPalette = 1;
constexpr jint kMonths = 12;
constexpr jint kSeasonFirstMonthShift = 6;

// The soft keys' texts.
constexpr jint kBackText = 169;
constexpr jint kSearchAgainText = 170;
constexpr jint kRightText = 171;
constexpr jint kResumeText = 172;
constexpr jint kNoContinueText = 1072;
constexpr jint kStopAtHomeText = 678;
constexpr jint kLeftBit = 1;
constexpr jint kRightBit = 2;

// The soft-key buttons (frames of arrowSprite; the home screen's left one is two lower).
constexpr jint kKeyFrame = 16;
constexpr jint kHomeKeyFrameShift = 2;
constexpr jint kLeftKeyX = 0;
constexpr jint kRightKeyX = 380;
constexpr jint kKeyY = 766;
constexpr jint kLeftLabelX = 49;
constexpr jint kHomeLeftLabelX = 75;
constexpr jint kRightLabelX = 424;
constexpr jint kLabelY = 781;
constexpr jint kLabelAnchor = kAnchorCentre | 16;

// The (sub-screen, menu state) pairs whose left soft key has no label in the menus.
struct SubScreenState {
    jint subScreen;
    jint state;
};
constexpr SubScreenState kNoLeftLabelPairs[] = {{11, 43}, {3, 67},   {11, 67},  {9, 1033},
                                                {17, 49}, {12, 524}, {3, 1027}, {16, 0x100010},
                                                {9, 521}, {4, 68},   {2, 66}};
// The same while chooserLevel is even.
constexpr SubScreenState kNoLeftLabelEvenLevelPairs[] = {{4, 36}, {3, 0x100003}, {4, 132}};
// The family states (sub-screen 0) whose left soft key has no label.
constexpr jint kNoLeftLabelFamilies[] = {8192, 512, 256, 32, 0x80000};

template <std::size_t N>
bool isOneOfPairs(const jint subScreen, const jint state, const SubScreenState (&pairs)[N]) {
    for (const SubScreenState& pair : pairs) {
        if (pair.subScreen == subScreen && pair.state == state) {
            return true;
        }
    }
    return false;
}

template <std::size_t N> bool isOneOf(const jint value, const jint (&values)[N]) {
    for (const jint v : values) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

String* text(const jint id) {
    return core::getText(id);
}

String* emptyText() {
    return constantText(kEmptyConstant);
}

bool isEmptyText(const String* const label) {
    return label != nullptr && label->length() == 0;
}

bool sameText(String* const a, String* const b) {
    return a != nullptr && b != nullptr && a->equals(b);
}

// Entry (row, column) of a ragged int table; fallback when missing.
jint tableEntry(const runtime::ObjectArray* const table, const jint row, const jint column,
                const jint fallback) {
    if (table == nullptr || !table->inBounds(row) || (*table)[row] == nullptr) {
        return fallback;
    }
    const auto* const entries = static_cast<const runtime::IntArray*>((*table)[row]);
    return entries->inBounds(column) ? (*entries)[column] : fallback;
}

String* clubName(const jint entry) {
    const runtime::ObjectArray* const names = statics()->matchTeamNames;
    if (names == nullptr || !names->inBounds(entry) || (*names)[entry] == nullptr) {
        return emptyText();
    }
    return static_cast<String*>((*names)[entry]);
}

String* joinFixture(String* const first, String* const second) {
    runtime::TextBuilder subtitle;
    subtitle.add(first).add(constantText(kNameJoin));
    subtitle.add(text(kVersusText));
    subtitle.add(constantText(kNameJoin)).add(second);
    return subtitle.make();
}

// The current fixture's two clubs joined by text 676, the home club first; by the first words of
// their names when the whole does not fit between the header's badge and its date.
String* fixtureSubtitle() {
    const bool userHome = statics()->userAtHome != 0;
    String* const first = clubName(userHome ? 0 : 1);
    String* const second = clubName(userHome ? 1 : 0);
    String* const whole = joinFixture(first, second);
    return fitsWidth(whole, kSubtitleRoom) ? whole : joinFixture(firstWord(first), firstWord(second));
}

// The date of the current fixture: day and month.
String* fixtureDate() {
    const GameStatics* const s = statics();
    const jint month = runtime::irem(s->monthIndex + kSeasonFirstMonthShift, kMonths) + 1;
    runtime::TextBuilder monthText;
    if (month < 10) {
        monthText.add(constantText(kLeadingZero));
    }
    monthText.addInt(month);
    const runtime::IntArray* const days = s->matchDayTable;
    const jint day = days != nullptr && days->inBounds(s->matchDayIndex) ? (*days)[s->matchDayIndex] : 1;
    return core::formatDateText(String::valueOfInt(day), monthText.make(), emptyText());
}

bool chooserLevelEven() {
    return (statics()->chooserLevel & 1) == 0;
}

// The left soft key's label when no screen set one.
String* defaultLeftLabel(const jint subScreen) {
    const GameStatics* const s = statics();
    const jint state = s->menuState;
    if (s->topState == core::kTopStateMenus) {
        if (subScreen == 7 || subScreen == 13 || (subScreen == 8 && state != 72) ||
            (subScreen == 0 && isOneOf(state, kNoLeftLabelFamilies)) ||
            (subScreen == 0 && state == kMatchDayMenu && !s->matchDayBackAllowed) ||
            isOneOfPairs(subScreen, state, kNoLeftLabelPairs) ||
            (chooserLevelEven() && isOneOfPairs(subScreen, state, kNoLeftLabelEvenLevelPairs))) {
            return emptyText();
        }
        if (subScreen == 10 && state == kSearchResultsState) {
            return s->searchResultCount == 0 ? emptyText() : text(kSearchAgainText);
        }
    }
    const bool oddLevel = !chooserLevelEven();
    if (state == kChooserState && s->chooserDetailFlag && s->chosenClubSlot >= 0 && oddLevel) {
        const runtime::ShortArray* const teams = s->competitionTeams;
        if (teams != nullptr && teams->inBounds(s->chosenClubSlot) &&
            (*teams)[s->chosenClubSlot] == s->userTeam) {
            return emptyText();
        }
    }
    if ((state == kTeamPickState || state == kChooserState) && s->chosenClubSlot < 0 && oddLevel) {
        return emptyText();
    }
    return text(kBackText);
}

void paintLeftKey(const SoftKeys& keys) {
    GameStatics* const s = statics();
    const bool home = s->menuState == kHomeScreenState;
    if (s->arrowSprite != nullptr) {
        const bool pending = s->touchDown && core::pointerInLeftSoftKey();
        const bool pressed =
            sameText(keys.left, text(kBackText))
                ? core::isKeyPressedSimple(core::kKeySelect) || pending
                : core::isKeyPressedSimple(core::kKeyLeftSoft) || core::pointerInLeftSoftKey();
        const jint frame = kKeyFrame + (pressed ? 1 : 0) - (home ? kHomeKeyFrameShift : 0);
        paintFrameAt(s->arrowSprite, frame, kLeftKeyX, kKeyY);
    }
    drawScreenText(keys.left, home ? kHomeLeftLabelX : kLeftLabelX, kLabelY, kLabelAnchor, 0);
}

void paintRightKey(const SoftKeys& keys) {
    GameStatics* const s = statics();
    if (s->arrowSprite != nullptr && !isEmptyText(keys.right)) {
        const bool pressed =
            core::isKeyPressedSimple(core::kKeyRightSoft) || (s->touchDown && core::pointerInRightSoftKey());
        paintFrameAt(s->arrowSprite, kKeyFrame + (pressed ? 1 : 0), kRightKeyX, kKeyY);
    }
    drawScreenText(keys.right, kRightLabelX, kLabelY, kLabelAnchor, 0);
}

bool anyOverlayOpen() {
    const runtime::BoolArray* const flags = statics()->overlayFlags;
    for (jint i = 0; flags != nullptr && i < flags->length; ++i) {
        if ((*flags)[i]) {
            return true;
        }
    }
    return false;
}

// A message box empties both labels while it is open; the labels it found at their default go
// back to it in the first frame without a box, so that the screens after a question keep their
// soft keys.
void restoreLabelsAfterMessageBox() {
    GameStatics* const s = statics();
    if (!s->menuDrawn || s->messageBoxNullLabels == 0) {
        return;
    }
    if ((s->messageBoxNullLabels & kLeftLabelBit) != 0 && isEmptyText(s->softKeyLeftLabel)) {
        s->softKeyLeftLabel = nullptr;
    }
    if ((s->messageBoxNullLabels & kRightLabelBit) != 0 && isEmptyText(s->softKeyRightLabel)) {
        s->softKeyRightLabel = nullptr;
    }
    s->messageBoxNullLabels = 0;
}

} // namespace

HeaderTexts chooseHeaderTexts(const jint familyIndex, const jint subScreen) {
    const GameStatics* const s = statics();
    const jint state = s->menuState;
    const jint titleId = tableEntry(s->titleTextTable, familyIndex, subScreen, -1);
    String* title = emptyText();
    String* subtitle = emptyText();
    const runtime::BoolArray* const overlays = s->overlayFlags;
    const bool firstOverlay = overlays != nullptr && overlays->inBounds(0) && (*overlays)[0];
    if (state == kMatchDayMenu && s->matchDayTitleFlag) {
        subtitle = fixtureSubtitle();
        if (titleId != -1) {
            title = text(titleId);
        }
    } else if (state == kMatchDayMenu && !firstOverlay) {
        subtitle = fixtureSubtitle();
    } else if (state == kCompetitionHeaderState) {
        subtitle = fixtureSubtitle();
        title = competitionName(s->scheduleType);
    } else if (state == kOpponentSquadState && s->opponentTeam >= 0) {
        subtitle = club::nameOf(s->opponentTeam, club::kTeamName);
    } else if (state == kOtherSquadState && s->viewedTeam >= 0) {
        // Whose squad the page shows: its heading reads only Squad.
        subtitle = club::nameOf(s->viewedTeam, club::kTeamName);
    }
    if (state == kMatchLineupState && s->calledOffPlayer != nullptr) {
        // Opened by the match to replace a player, not from its menu: titled for why.
        title = text(kSubstitutionTitle);
    } else if (state == kLeagueTableState && s->tableViewMode == 1 && isEmptyText(title)) {
        title = s->scheduleType == kLeagueKind ? text(kLeagueTitleText) : competitionName(s->scheduleType);
    } else if (state == kSearchResultsState && subScreen == kSearchResultsSubScreen) {
        title = text(kSearchResultsTitle);
    } else if (state == kTitle81State) {
        title = text(kTitle81);
    } else if (state == kTurnoverState && s->screenCounter >= kTurnoverTitleStep) {
        title = text(kSeasonTitle);
    } else if (titleId != -1 && isEmptyText(title)) {
        title = text(titleId);
    }
    if (state == kUntitledLeagueScreen && isEmptyText(title)) {
        title = text(kLeagueHubFirstEntry + (state - kLeagueScreensFirst));
    }
    if (familyIndex == kUntitledFamily && subScreen == kUntitledSubScreen) {
        title = emptyText();
    }
    if (state == kUnfreezingState || !s->headerShownOnce) {
        title = emptyText();
        subtitle = emptyText();
    }
    return {title, subtitle};
}

void paintMenuHeader(jint familyIndex, jint subScreen) {
    GameStatics* const s = statics();
    if (s->headerFrozen && s->previousMenuState != kUnfreezingState) {
        familyIndex = s->headerFamilyIndex;
        subScreen = s->headerSubScreen;
    } else {
        s->headerFamilyIndex = familyIndex;
        s->headerSubScreen = subScreen;
    }
    if (s->menuState == kMatchDayHeaderState) {
        paintScreenHeader(kHeaderBarOnly);
        return;
    }
    if (familyIndex == 0 && subScreen == 0) {
        return;
    }
    // The search results' column headings stand on the title line: their name goes in the bar.
    const bool searchResults = s->menuState == kSearchResultsState && subScreen == kSearchResultsSubScreen;
    const bool overGrid =
        searchResults || (s->menuState >= kLeagueScreensFirst && s->menuState <= kLeagueScreensLast);
    const jint titleY = isRaisedBarState(s->menuState) ? kRaisedTitleLineY
                        : overGrid                     ? kInBarTitleLineY
                                                       : kTitleLineY;
    const HeaderTexts texts = chooseHeaderTexts(familyIndex, subScreen);
    s->headerShownOnce = 1;
    resetClip();
    paintFrameAt(s->arrowSprite, kHeaderBarFrame, 0, 0);
    drawScreenText(s->headerTitleSuppressed && !searchResults ? emptyText() : texts.title, kTitleX, titleY,
                   kAnchorCentre, kHighlightPalette);
    drawScreenText(texts.subtitle, kSubtitleX, kSubtitleY, kAnchorCentre, kHighlightPalette);
    s->headerTitleSuppressed = 0;
    const jint state = s->menuState;
    if (state >= kFirstBadgeState && !isOneOf(state, kNoBadgeStates)) {
        if (s->matchRunningFlag || familyIndex == kMatchDayFamilyIndex) {
            // The user's club, as on every other screen, at home or away: the badge strip holds
            // the user's side in cell A (the home side's cell when at home, the away side's when
            // away). Cell B showed the opponent's badge in every away match.
            paintFixtureBadge(s->matchTeamIndexA, kBadgeX, kBadgeY, 0);
        } else if (!s->hideHeaderBadge) {
            sprites::paintTeamBadge(s->currentGraphics, s->userTeam, kBadgeX, kBadgeY);
        }
        resetClip();
    }
    if (!isOneOf(state, kNoDateStates)) {
        drawScreenText(fixtureDate(), kDateX, kDateY, kAnchorCentre, 0);
    }
}

SoftKeys chooseSoftKeys(const jint familyIndex, const jint subScreen) {
    const GameStatics* const s = statics();
    const jint state = s->menuState;
    String* left = s->softKeyLeftLabel;
    String* right = s->softKeyRightLabel;
    jint flags = tableEntry(s->softKeyFlagTable, familyIndex, subScreen, 0);
    if ((left != nullptr || right != nullptr) && !isEmptyText(left) && !isEmptyText(right)) {
        flags = (left != nullptr ? kLeftBit : 0) | (right != nullptr ? kRightBit : 0);
    }
    if (state == kHomeScreenState) {
        // The home chooses both labels itself, so its keys are its own: the labels a hub left
        // behind (its BACK, no left label) hid NEXT DAY while F1 still ran the days.
        flags = tableEntry(s->softKeyFlagTable, familyIndex, subScreen, 0);
        left = s->resumeOfferFlags[0] && s->resumeOfferFlags[1] ? text(kResumeText) : emptyText();
        right = s->canContinueFlag ? text(kRightText) : text(kNoContinueText);
        if (s->noticeActive != 0) {
            // An open notice takes the keys until its OK: the home's soft keys do nothing then.
            left = emptyText();
            right = emptyText();
        }
    } else {
        if (left == nullptr) {
            left = defaultLeftLabel(subScreen);
        }
        if (right == nullptr) {
            const bool hidden = s->softKeyHideLevel >= 2 && subScreen == 0 && !s->keepRightSoftKey;
            right = hidden ? emptyText() : text(kRightText);
        }
    }
    if (state == kNoSoftKeysState) {
        // While the days run on by themselves the right soft key stops them at the home screen.
        const bool runningOn = s->autoAdvance != 0 || s->advanceUntilEvent != 0;
        flags = runningOn ? kRightBit : 0;
        right = text(kStopAtHomeText);
    } else if (state == kLeftKeyGatedState && !s->leftKeyAllowed) {
        flags = kRightBit;
    }
    return {left, right, flags};
}

void paintSoftKeys(const jint familyIndex, const jint subScreen) {
    restoreLabelsAfterMessageBox();
    const SoftKeys keys = chooseSoftKeys(familyIndex, subScreen);
    resetClip();
    if (anyOverlayOpen()) {
        return;
    }
    if ((keys.flags & kLeftBit) != 0 && !isEmptyText(keys.left)) {
        paintLeftKey(keys);
    }
    if ((keys.flags & kRightBit) != 0) {
        paintRightKey(keys);
    }
}

void paintScreenBase(jint /*unusedA*/, jboolean /*unusedB*/) {
    const GameStatics* const s = statics();
    if (!s->redrawAll && s->framesInState != 1) {
        return;
    }
    paintScreenBar(1, 0, 1);
}

} // namespace game::management
