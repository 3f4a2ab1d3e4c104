// The statics of the information screens' season logic that no other group declares: the open
// competition's search fields (the user's fixture, the backup of the round, the knock-out draw's
// clubs, the league ranking, the user's group place, the last competition entered), the open
// message's links and the squad view they open, the number entry, the news fact sets' stack
// counts, the season's finance counters and options, the line-up settings, the match sides'
// clubs, the match events, the upgrade pages' two animations and the transfers' and news' fields.
// The working set itself (competitionTeams, competitionTable, cupBracket, roundFixtures, ...) is
// the framework's, declared with the device's statics.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"
#include "runtime/StaticRef.h"

namespace game::sprites {
struct ASpriteInstance;
}

namespace game {

struct InfoScreenStatics {
    // The open competition.
    runtime::jint competitionIntA;                             // 302-byte slot byte 2 (the season code's)
    runtime::jint userFixture;                                 // the user's fixture in roundFixtures; -1 none
    runtime::jint savedHomeIndex;                              // userCompetitionSlot kept across a search
    runtime::StaticRef<runtime::ByteArray> roundResultsBackup; // roundFixtures kept while a search
                                                               // overwrites them (byte[64], made on
                                                               // first use)
    runtime::StaticRef<runtime::ShortArray> cupClubs;          // clubs of a knock-out draw (short[32],
                                                               // made on first use)
    runtime::jint cupClubCount;                                // entries of cupClubs in the draw
    runtime::StaticRef<runtime::ShortArray> leagueRanking;     // club in bits 0-9, rank above (short[32])
    runtime::StaticRef<runtime::ByteArray> leagueStrengths;    // strength per leagueRanking entry (byte[32])
    runtime::jint userGroupRank;                               // the user's place 1..4 in its group
    runtime::jboolean qualificationFlags[4];                   // the group stage's places are settled
    runtime::jint previousTableCompetition;                    // the competition last entered (1..5)
    runtime::jint previousTableStage;                          // its stage when it was entered
    // The simulated fixture the results display follows.
    runtime::jboolean featuredFixtureOn;
    runtime::jint featuredHome;
    runtime::jint featuredAway;
    runtime::jint featuredScore; // 16 x home goals + away goals

    // Links of the open message and the squad view they open.
    runtime::jint messageOwnTeam;            // the user's club as the message names it; -1 none
    runtime::jint messageOtherTeam;          // the other club it names; -1 or 65535 none
    runtime::jboolean messageOwnTeamNamed;   // messageOwnTeam may still be named by the message built
    runtime::jboolean messageOtherTeamNamed; // messageOtherTeam may still be named
    runtime::jboolean otherTeamLinkEnabled;  // the message offers the other club's squad view
    runtime::jboolean ownTeamLinkEnabled;    // the message offers the own club's squad view
    runtime::jboolean playerLinkEnabled;     // the message offers the player's club's squad view
    runtime::jboolean playerLinkUsed;        // a player link was followed
    runtime::jboolean choicePopupPending;    // the inbox's choice pop-up is up
    runtime::jboolean optionPopupPending;    // the inbox's option pop-up is up
    runtime::jboolean noticePopupPending;    // the inbox's notice pop-up is up
    runtime::jboolean upgradeDialogOpen;     // the inbox's (and the offer screens') confirmation is up
    runtime::jint teamViewMode;              // the squad view: 0 plain, 1 with a highlighted player
    runtime::jint teamViewPlayer;            // the player it highlights
    runtime::jint teamViewPlayerRow;         // the view's row that holds him
    runtime::jint contractReturnState;       // the menu state the squad view and the offers return to
    runtime::StaticRef<runtime::String> lastWrappedText; // what fitTextCached made of lastBoxText

    // The inbox screen's answer panel and numbered-choice question.
    runtime::jboolean answerPending;    // the shown bid reply awaits an answer
    runtime::jboolean answerForOwnTeam; // the shown type-4 message is about the user's club
    runtime::jint answerKind;           // the shown message's answer kind; -1 none
    runtime::jint panelChoice;          // the answer highlighted in the answer panel
    runtime::jint inboxCounterTeam;     // the second team of the offer being countered
    runtime::jboolean offerFromInbox;   // the offer screen was opened from the inbox
    runtime::jboolean saveNeeded;       // a message changed; the game is saved later
    runtime::StaticRef<runtime::String> inboxQuestionText; // the numbered-choice pop-up's question

    // Number entry (the amount in entryBuffer).
    runtime::jint entryLimit;            // the largest amount
    runtime::jint numberStepIndex;       // numberSteps index of the last step
    runtime::jboolean numberEntryActive; // the entry field takes no steps
    runtime::jboolean numberEntryLocked; // the entry field is locked
    runtime::jint bidRefusalText;        // the bid screen's notice of a bid it cannot send, 0 none

    // News fact sets (snapshotCurrent, snapshotStack, snapshotHistory) in use.
    runtime::jint snapshotDepth;
    runtime::jint snapshotHistoryCount;

    // The season's finance counters.
    runtime::jint transferIncome;
    runtime::jint transferSpent;
    runtime::jint transferBudget; // mirrors transferIncome

    // Season options that resetSeasonOptions sets (the flag arrays, the order table and the club
    // upgrade table are the static set-up's; see resetSeasonOptions).
    runtime::jint optionBase;  // the price text every ticket row takes on a reset
    runtime::jint optionA;     // 1 on a reset
    runtime::jint optionB;     // 15 on a reset
    runtime::jint optionC;     // 1000 on a reset
    runtime::jint upgradeCost; // the price of the next ground upgrade (100000 on a reset)

    // Line-up settings read from the selection table.
    runtime::StaticRef<runtime::IntArray> lineupValuesA; // bytes 796-799
    runtime::StaticRef<runtime::IntArray> lineupValuesB; // bytes 800-802, then zeros
    runtime::jint lineupLength;                          // entries of lineupValuesB
    runtime::jint lineupCountA;
    runtime::jint lineupCountB;

    // The clubs loaded into the two match sides.
    runtime::StaticRef<runtime::ObjectArray> sideTeamNames; // club name per side (String[2])
    runtime::StaticRef<runtime::IntArray> sideFormations;   // formation per side (int[2])
    runtime::StaticRef<runtime::ByteArray> sideStyles;      // style value per side (byte[2])

    // Match events: 6-byte entries (byte 0 the kind, byte 1 the key 0-17).
    runtime::StaticRef<runtime::ByteArray> eventEntries;
    runtime::jint eventCount;

    // The upgrade pages' two animations (made by createScreenSprites, dropped by the pages).
    runtime::StaticRef<sprites::ASpriteInstance> pageAnimA;
    runtime::StaticRef<sprites::ASpriteInstance> pageAnimB;

    // Transfers, message texts and news.
    runtime::jint userFundsShown;                           // the user's funds after his last purchase
    runtime::jint infoValueIndex;                           // the user's club's bonus (read as a signed byte)
    runtime::StaticRef<runtime::IntArray> matchResultTable; // a value per match-result index
    runtime::StaticRef<runtime::IntArray> targetValuesTop;  // the target place by stars, first divisions
    runtime::StaticRef<runtime::IntArray> targetValuesLower; // the same for second divisions
    runtime::jboolean moneyNewsPending;                      // a match report may still warn about money
    runtime::jboolean matchStateFlag;                        // the last match object ended in state 3

    // Competition days and the booking of the user's match.
    runtime::jboolean resumeLeagueState;  // the league's day set-up resumes record 1
    runtime::jboolean chooserDetailFlagB; // the club chooser shows a club's details (second flag)
    runtime::jboolean bookingFlagB;       // cleared by each booking of the user's match
    runtime::jboolean resultTableMode;    // the booking opens the results table (137), else 136
    runtime::jint previousStreaks[3];     // winStreak, unbeatenStreak, lossStreak before the match

    // The offer screens (the bid, contract and counter-offer screens; the pop-up flags and the
    // answer choice are shared with the inbox and upgrade screens).
    runtime::StaticRef<runtime::IntArray> offerOptionTexts; // text ids of the bid terms; null none
    runtime::jint offerOption;                              // the bid term chosen
    runtime::jboolean bidAmountMode;                        // a reply is being answered with a new bid
    runtime::jboolean leaveDialogOpen;                      // the confirmation pop-up is up
    runtime::jboolean resetDialogOpen;                      // the notice of text 755 is up
    runtime::jint contractMonthlyWage;                      // the confirmed yearly amount / 12
    runtime::jint contractWageRest;                         // the confirmed yearly amount mod 12

    // Career fields that only the new-career reset writes (no other code reads them yet); the
    // arrays are filled only once their readers create them.
    runtime::jint upgradesBought;                          // ground upgrades bought this career
    runtime::jint upgradeLevelB;                           // the staff upgrade screen's level 0-2
    runtime::StaticRef<runtime::ByteArray> upgradeRecord;  // the three upgrade figures as saved
    runtime::StaticRef<runtime::ByteArray> fundRecord;     // the ground fund's figures as saved
    runtime::jbyte careerFlagA;                            // 1 after the reset
    runtime::jbyte careerFlagB;                            // 0 after the reset
    runtime::jbyte careerFlagC;                            // 0 after the reset
    runtime::jbyte careerFlagD;                            // 0 after the reset
    runtime::jbyte careerFlagE;                            // 0 after the reset
    runtime::jbyte careerFlagF;                            // 1 after the reset
    runtime::StaticRef<runtime::ShortArray> careerShortsA; // all 0 after the reset
    runtime::StaticRef<runtime::ShortArray> careerShortsB; // all 65535 after the reset
    runtime::jint careerShortC;                            // 0 after the reset
    runtime::StaticRef<runtime::ByteArray> careerBytesA;   // all 0 after the reset
    runtime::jint careerIntD;                              // 0 after the reset

    // The staged start of a game from the main menu.
    runtime::jint financeRowA; // the start-of-season view's money rows; 0 on a new game
    runtime::jint financeRowB;
    runtime::jint financeRowC;
    runtime::jint newGameCounterA;     // 0 on a new game
    runtime::jint newGameCounterB;     // 0 on a new game
    runtime::jint newGameCounterC;     // 30 once a new game's start has ended
    runtime::jint lastShownIndex;      // -1 once a new game's start has ended
    runtime::jint menuSubFlag;         // 0 once a new game's start has ended
    runtime::jboolean autoSaveRequest; // a continued game at the season's first day saves at once
    runtime::jboolean continueFlag;    // a continued game's start has ended

    // The club chooser's thirds of every league.
    runtime::StaticRef<runtime::ByteArray> clubMarksBytes;        // the chooser's marks, one per club
    runtime::StaticRef<runtime::ObjectArray> preparedTopThird;    // per league (13): int[] of the
                                                                  // indices within the league
    runtime::StaticRef<runtime::ObjectArray> preparedMiddleThird; // the same, middle band
    runtime::StaticRef<runtime::ObjectArray> preparedBottomThird; // the same, bottom band

    // The season review of the day advance (its page is weekNewsKind): the rows' offset of its
    // money, objectives and results pages, and the flag that shows the statistics rows of the
    // user's own league.
    runtime::jint seasonReviewOffsetY;
    runtime::jbyte reviewStatsFlag;

    // The players' development: the table of potential steps by class and age (database entry 5,
    // loaded on first use) and its row length.
    runtime::StaticRef<runtime::ByteArray> developmentTable;
    runtime::jint developmentStride;

    // The coach candidates (state 523).
    runtime::jboolean categoryPopupOpen; // the pop-up of every category and whether the club has it
    runtime::jboolean searchNoticeOpen;  // a question or notice of the hiring over the list holds the keys
};

} // namespace game
