// The statics of the club's information menus: the transfer and staff hub with its player search
// form, the league hub and its fixture calendar, the league screens, and the club hub with its
// graphs, trophy showcase and information pages.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"
#include "runtime/StaticRef.h"
#include "runtime/String.h"

namespace game {

struct ClubMenuStatics {
    // The hubs: frames left before a chosen entry acts (-1 idle), and the entry acted on last.
    runtime::jint hubDelay;
    runtime::jint hubChosenEntry;
    runtime::StaticRef<runtime::IntArray> hubEntryMarks;   // transfer hub: new-item mark per entry (int[8])
    runtime::StaticRef<runtime::IntArray> leagueHubMarks;  // league hub (int[6])
    runtime::StaticRef<runtime::IntArray> clubHubMarks;    // club hub (int[7])
    runtime::StaticRef<runtime::IntArray> financeHubMarks; // finance hub (int[3])

    // The scouts' screens.
    runtime::jbyte staffMessagePending;                     // the hire confirmation is shown
    runtime::jint chosenListEntry;                          // the staff number chosen last
    runtime::StaticRef<runtime::String> selectedRecordName; // the name of the selected row
    runtime::jint staffHiredCount;                          // filled scout slots 0..2
    runtime::jboolean firstStaffSlotChosen;                 // the chosen scout sits in slot 0

    // The league hub and the fixture calendar.
    runtime::jint leagueScreenMode;   // 3 opened from the hub, 1 browsing, 2 left, 0 the rules text
    runtime::jint currentFixtureKind; // kind of today's fixture: 1..4; -1 none
    runtime::jint calendarCellA;      // the two bytes of the selected cell
    runtime::jint calendarCellB;
    runtime::jbyte slotHasMatch;      // the selected calendar cell holds a played match
    runtime::jbyte slotIsFree;        // the selected calendar cell holds a coming match
    runtime::jint previousReportKind; // the report kind before the calendar opened one
    runtime::jbyte subPanelFlag;      // the report sub-panel's flag
    runtime::jint nextMatchCell;      // what the pre-match screen starts from
    runtime::jint nextMatchFromCalendar;

    // The league screens.
    runtime::jint viewedLeague;             // the league shown when not the user's own
    runtime::jbyte standingsRebuildPending; // the overview must rebuild its table
    runtime::jboolean tableShowsAll;        // the table screens show every row

    // The club hub: graphs (a byte series, 0..100 a height, -1 no data).
    runtime::jint graphPointCount;   // points before the first -1
    runtime::jint graphVisibleCount; // points shown at once
    runtime::jint graphScrollMax;
    runtime::jint graphScroll; // first point shown
    runtime::jint graphCaptionA;
    runtime::jint graphCaptionB;
    runtime::jint graphOriginX;
    runtime::jint graphOriginY;
    runtime::StaticRef<runtime::IntArray> graphScale;       // last scale per mode (int[3])
    runtime::StaticRef<runtime::ByteArray> balanceGraph;    // made on first use (byte[96])
    runtime::StaticRef<runtime::ByteArray> projectionGraph; // made on first use (byte[12])

    // The trophy showcase.
    runtime::StaticRef<runtime::ByteArray> showcaseAvailable; // category has a trophy (byte[4])
    runtime::jbyte showcaseEmpty;
    runtime::jint showcaseFirst;
    runtime::jint showcaseLast;
    runtime::StaticRef<runtime::IntArray> trophyCounts;   // per category (int[4])
    runtime::StaticRef<runtime::ByteArray> sparkleActive; // the showcase's sparkles (byte[8])
    runtime::StaticRef<runtime::IntArray> sparkleStart;   // framesInState at a sparkle's start (int[8])
    runtime::StaticRef<runtime::IntArray> sparkleFrame;   // a sparkle's frame (int[8])
    runtime::StaticRef<runtime::String> valuePopupCaption;

    // The texts of the information pages.
    runtime::StaticRef<runtime::String> infoPageText;
    runtime::jint infoPageLineCount;
    runtime::jbyte infoPageOverflow;                      // 13 lines or more: the page scrolls
    runtime::StaticRef<runtime::ObjectArray> recordTexts; // club record numbers (String[8])
    runtime::StaticRef<runtime::ObjectArray> statsTexts;  // match statistics grid (String[16])
    // The profile page's rows (a text id per row) and its notes crawl; the club information
    // page's first row, headings and grids (each grid: heading, row and cell text ids, int[3][]).
    runtime::StaticRef<runtime::IntArray> profileLabelIds;
    runtime::jint pageScrollY;                             // crawl origin of the profile rows
    runtime::jint resultRowY;                              // y of the row being drawn
    runtime::jint profileNotesVisibleLines;                // lines of the notes box above y 400
    runtime::StaticRef<runtime::IntArray> infoPageTextIds; // first row's label, headings of pages 0 and 1
    runtime::StaticRef<runtime::IntArray> infoValueTextIds;
    runtime::StaticRef<runtime::ObjectArray> infoPage0Texts;
    runtime::StaticRef<runtime::ObjectArray> infoPage1Texts;

    // The options and save menu, and the settings it shares with the front end.
    runtime::jbyte savePopupStep;    // the save was confirmed: the saving message, then the notice
    runtime::jbyte justSaved;        // saved from the options since they were opened
    runtime::jint saveProblem;       // why the last save failed, until the player saw it (SavedGame.h)
    runtime::jint previousCurrency;  // the currency choice before its last change
    runtime::jint optionTwoPending;  // a deferred currency choice; -1 none
    runtime::jint displayOptionTime; // the tick count when the option was set to 0
    runtime::jint displayOptionStep;
    runtime::jbyte displayOptionFlag;
};

} // namespace game
