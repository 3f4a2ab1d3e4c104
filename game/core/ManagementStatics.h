// The statics of the management screens' shared frame: the menu header's freeze and its first
// paint, the conditions the menu handlers set for the header and the soft keys, the match
// screens' status panel, the screen bar's and the phase banner's sprite instances, the menu
// sprites that several screens share under names of their own, the message box's, list rows' and
// small panels' own state; the competition tables' kind, count and user club name, the cup
// bracket's geometry and the final panel's title; the fixture cells, calendar slots, scrolled
// fixture table and history graph.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"
#include "runtime/StaticRef.h"

namespace runtime {
struct String;
}

namespace game {

namespace sprites {
struct ASprite;
struct ASpriteInstance;
} // namespace sprites

struct ManagementStatics {
    // The menu header: while headerFrozen is set (and the previous menu state is not 139) it keeps
    // the family index and sub-screen it was last drawn with.
    runtime::jboolean headerFrozen;
    runtime::jint headerFamilyIndex;
    runtime::jint headerSubScreen;
    runtime::jboolean headerTitleSuppressed; // the next header draws an empty title
    runtime::jboolean headerShownOnce;       // the first header has been painted

    // Conditions the menu handlers set for the header and the soft keys.
    runtime::jboolean matchDayTitleFlag;   // the match-day menu shows its table title over the fixture
    runtime::jint tableViewMode;           // the league table screen's view; 1 names the competition
    runtime::jboolean hideHeaderBadge;     // the header leaves out the user's club badge
    runtime::jboolean resumeOfferFlags[2]; // both set: the home screen offers to resume
    runtime::jboolean canContinueFlag;     // the home screen's right soft key continues the season
    runtime::jboolean matchDayBackAllowed; // the match-day menu's left soft key may go back
    runtime::jint softKeyHideLevel;        // 2 or more hides the right soft key of sub-screen 0
    runtime::jboolean keepRightSoftKey;    // keeps it all the same
    runtime::jboolean leftKeyAllowed;      // state 0x100006 shows its left soft key
    runtime::jboolean chooserDetailFlag;   // the club chooser shows a club's details
    // The club chooser (its level, shown club slot, second tap and pop-up flag are the squad
    // menu's statics): where its clubs come from in menu state 36 (1: the prepared list), the grid
    // cell under the cursor (-1 none), the league cell of the last release, the group of the chosen
    // league, the league chosen last (-1 none), the right soft key's confirmation, the club cell of
    // the last release (-1 none), the row the right soft key sets, and the prepared list's clubs
    // (the chosen league's top third: indices within the league, so into the candidate array).
    runtime::jint chooserMode;
    runtime::jint chooserCursor;
    runtime::jint chooserTouchedCell;
    runtime::jint chooserLeagueGroup;
    runtime::jint chosenLeague;
    runtime::jboolean chooserConfirmed;
    runtime::jint chooserReleasedCell;
    runtime::jint listCursor;
    runtime::StaticRef<runtime::IntArray> chooserPreparedList;
    // The entry list: the layout index of the row painted last (its row pitch is listRowPitch).
    runtime::jint listLayoutIndex;
    // The front-end backdrop (its figure is menuSpriteInstance, its markers progressFlags at
    // menuPointerPositions, its weather pitchCondition over the match's particles): the figure of
    // animation kind 2, the figure hidden, and the snow's drift and the frames until it changes.
    runtime::StaticRef<sprites::ASpriteInstance> menuAnimAltInstance;
    runtime::jboolean menuAnimHidden;
    runtime::jint snowWind;
    runtime::jint snowWindTimer;
    runtime::jint searchResultCount; // players the player search found

    // The match screens: no status panel while set; the phase the announcement saw last (a new
    // phase restarts the banner); three counters of the match state cleared at sub-phase 11; a
    // flag that holds back the penalty's announcement while the playback's phase is 5.
    runtime::jboolean matchStatusHidden;
    runtime::jint announcedPhase;
    runtime::jint announcementCounters[3];
    runtime::jboolean penaltyAnnouncementHeld;

    // The match detail pages: the sub-page of the events and line-up pages (the line-up ratings
    // read it too), whether the line-ups have a second sub-page, and whether the header paints the
    // clubs' badges live rather than from the fixture's badge image (no screen asks for it yet).
    runtime::jint lineupPage;
    runtime::jboolean lineupMorePages;
    runtime::jboolean liveBadgesFlag;

    // The screen bar of code 95 and the match-phase banner (frames shown since it was announced).
    runtime::StaticRef<sprites::ASpriteInstance> barAnimation;
    runtime::StaticRef<sprites::ASpriteInstance> bannerInstance;
    runtime::jint bannerFrames;

    // Menu sprites the screens name apart; each is one of the universal menu sprites, so several
    // share one loaded sprite (bound by the loading screen's menu steps).
    runtime::StaticRef<sprites::ASprite> backdropSprite;     // the front-end backdrop's pieces
    runtime::StaticRef<sprites::ASprite> weatherSprite;      // the backdrop's weather particles
    runtime::StaticRef<sprites::ASprite> matchOverlaySprite; // the radar's pitch (frames 0-3)
    runtime::StaticRef<sprites::ASprite> categoryIconSprite; // competition category icons
    runtime::StaticRef<sprites::ASprite> trophySprite;       // trophies of the season review
    runtime::StaticRef<sprites::ASprite> weekSprite;         // the calendar's week markers

    // The message box (its choice and arrow are the framework's menuChoice ... menuCursorY, its
    // mode menuItemCount, its button row's y touchListRow): the arrow's animation, the box's own
    // copy of the scrolling text box's state, the titles some callers ask for, and the menu
    // state 264 variant of the two-button box.
    runtime::StaticRef<sprites::ASpriteInstance> messageBoxArrowInstance;
    runtime::jint messageBoxScrollOffset;      // the copy of scrollOffset
    runtime::jint messageBoxScrollPause;       // the copy of scrollPause
    runtime::jboolean messageBoxScrollRestart; // the copy of scrollRestart
    runtime::jint messageBoxTitleText;         // title text id of mode 5
    runtime::jboolean messageBoxAltTitle;      // the other modes' boxes take title 743
    runtime::jboolean messageBoxDrawingText;   // set while the box draws its text
    runtime::jint confirmStep;                 // 0 or 1 in menu state 264: the second button reads 358
    // The soft-key labels the box emptied while they were the default (null): bit 0 the left,
    // bit 1 the right; the frame gives them back to the default once no box is painted.
    runtime::jint messageBoxNullLabels;
    // How the selected list row is marked: the arrow with rowMarkerArrows, else the highlight
    // bar, blinking on rowMarkerBlink's four-frame period when it is not negative.
    runtime::jboolean rowMarkerArrows;
    runtime::jint rowMarkerBlink;

    // The hint pop-up's text is being drawn; the icon grid's choice shown; the category names
    // of the icon grid and the search results; the text entry's last key time (ms) and its done
    // flag, which settle the caret after the last character.
    runtime::jboolean hintPopupDrawingText;
    runtime::jint gridShownChoice;
    runtime::StaticRef<runtime::IntArray> categoryTexts; // text id per category (int[11])
    runtime::jlong entryKeyTime;
    runtime::jboolean entryDone;

    // The competition tables, the cup bracket and the final panel.
    runtime::jint statsTableKind;   // the statistics table's kind 1-3 (its leaderboard: kind - 1)
    runtime::jint resultsListCount; // matches the results list found this frame
    runtime::StaticRef<runtime::ObjectArray> userTeamName; // the entry form's texts; [1] the user club's name
    runtime::StaticRef<runtime::ShortArray> bracketGeometry; // rounds' first lines [0-3], pair spacings [4-7]
    runtime::StaticRef<runtime::String> tableTitle;          // the title the final panel shows
    runtime::jint tableGroup;                                // the final panel's title outside 0x400004
    runtime::StaticRef<runtime::IntArray> finalPanelTitles;  // title text id per tableGroup
    // The fixture cells and the calendar slot's fixture: the selected cell's caption, the clubs
    // the slot's rules found last (-1 in fixtureHome: no fixture), whether a league slot was
    // handled, the cups' leg flags (entries 1 national, 2 continental), the user's national cup
    // pairing (his club, the opponent) and the friendly's opponent.
    runtime::StaticRef<runtime::String> fixtureCaption;
    runtime::jshort fixtureHome;
    runtime::jshort fixtureAway;
    runtime::jbyte leagueSlotSeen;
    runtime::StaticRef<runtime::ByteArray> careerBytesB; // byte[4]
    runtime::StaticRef<runtime::ShortArray> userCupPair; // short[2]
    // The scrolled fixture table: its first row, the centring of a short list, the embedded
    // round view (4 rows) and the browser's input state (1 takes input).
    runtime::jint scrollTableFirstRow;
    runtime::jint scrollTableTopOffset;
    runtime::jboolean roundViewEmbedded;
    runtime::jint roundViewState;
    runtime::jint lastTableCompetition; // kind of the competition whose table was shown last
    // The history graph (its page is the club hub's graphScroll, the x of its titles and of its
    // value labels the hub's graphOriginX and graphOriginY): the page's window, and the month and
    // year of the series' first point.
    runtime::jint graphFirstPoint;
    runtime::jint graphEndPoint;
    runtime::jint graphStartMonth;
    runtime::jint graphStartYear;

    // The ring of eight labels: its distances at scale 256 (diagonal points on both axes, straight
    // points along and across their axis).
    runtime::jint ringDiagonal;
    runtime::jint ringRadius;
    runtime::jint ringShift;
};

} // namespace game
