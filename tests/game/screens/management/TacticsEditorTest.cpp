// The tactics editor on the management bench with the sample formations: the team set-up
// snapshot (a round trip through sections 1, 3 and 4, what counts as a change, the squad order's
// restore and the copy it keeps) and the three pages driven by scripted keys and touches (cursor
// bounds and scroll windows, values wrapping, the switch, the set-piece takers, the soft keys and
// both answers of the discard question, the formation moves), the rating line's numbers and
// colours, the position texts and the highlight bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/KeyMasks.h"
#include "game/framework/ClassInitialisers.h"
#include "game/match/MatchConstants.h"
#include "game/match/MatchStaticInit.h"
#include "game/match/ShapeInputs.h"
#include "game/match/model/TacticTable.h"
#include "game/screens/management/frame/PositionTexts.h"
#include "game/screens/management/squad/TacticsPages.h"
#include "game/screens/management/squad/TeamSetupSnapshot.h"
#include "game/sprites/widgets/Widgets.h"
#include "tests/game/screens/management/ManagementBench.h"
#include "tests/support/StressMode.h"
#include "tools/SampleDatabase.h"
#include "tools/SampleMatchData.h"

namespace game::management {
namespace {

using match::CPlayer;
using match::CTeam;
using runtime::ByteArray;
using runtime::jbyte;

constexpr jint kTeamTactics = 515;
constexpr jint kInstructions = 516;
// The y of the discard question's button row. SetUp stores it in touchListRow, and the touch
// answers release 40 pixels below it.
constexpr jint kButtonRowY = 400;

// Puts the tactics pages on the bench with the sample database's formation tables and the sample
// tactic table. It starts every squad order as the identity, places team 0's players in formation
// 0, and leaves no snapshot taken, so the first frame of a page takes one.
class TacticsEditorTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        // The paused mode lives until SetUp returns, so only the table building below runs under
        // it.
        const testing_support::StressMode paused(false);
        GameStatics* const s = block();
        framework::initConstantTables(s);
        match::initMatchTables(s);
        // Entries 8 and 9 of the sample database hold the formation table and its slots. Each
        // length is stored beside its array because the pages read the length fields.
        s->formationTable = bytesOf(tools::sampleDatabase().entries[8].content);
        s->formationTableLength = s->formationTable->length;
        s->formationSlots = bytesOf(tools::sampleDatabase().entries[9].content);
        s->formationSlotsLength = s->formationSlots->length;
        // A fatal failure here skips the test body, so no test runs without a tactic table.
        ASSERT_TRUE(match::setTacticTable(bytesOf(tools::sampleTacticTable())));
        // Row 0 of each table is the user's side. Writing slot i to hold i makes the kick-off
        // order, the current order and each player's slot agree before any test swaps them.
        for (runtime::ObjectArray* table :
             {s->lineup.get(), s->lineupAtKickOff.get(), s->squadSlotOfPlayer.get()}) {
            auto* rows = static_cast<ByteArray*>((*table)[0]);
            for (jint i = 0; i < rows->length; ++i) {
                (*rows)[i] = static_cast<jbyte>(i);
            }
        }
        // Room for 60 match records. The rating test writes record 2 at offset 2 *
        // kMatchRecordBytes.
        s->listRowRecords = runtime::newByteArray(core::kMatchRecordBytes * 60);
        // The tests read flag 0 as the formation page's question and flag 1 as the tactics page's
        // question.
        s->overlayFlags = runtime::newBoolArray(4);
        // Players are assigned before the formation is set, and formationIndex matches the team's
        // formation 0. The restore tests expect exactly this pair back.
        team()->assignPlayers(0);
        s->formationIndex = 0;
        team()->setFormation(0);
        s->tacticsSnapshotTaken = 0;
        s->selectedRow = 0;
        s->rowOffset = 0;
        // Mode -1 is the formation page's family list; fire opens a family (mode 1) and "*" closes
        // it again.
        s->formationPageMode = -1;
        s->selectedLineupPlayer = 0;
        s->touchListRow = kButtonRowY;
        // Choice 1 is where the question's arrow rests; every answer in the tests leaves it back
        // on 1 except a formation discard.
        s->menuChoice = 1;
        s->menuChoiceMoving = 0;
        // Both logs are emptied so that each test sees only the calls its own frames make.
        neighbours.log.take();
        recorder.take();
    }

    // Copies the bytes into a fresh array. Values above 127 become negative jbytes, the same
    // signed form the game reads.
    static ByteArray* bytesOf(const tools::Bytes& bytes) {
        ByteArray* array = runtime::newByteArray(static_cast<jint>(bytes.size()));
        for (jint k = 0; k < array->length; ++k) {
            (*array)[k] = static_cast<jbyte>(bytes[static_cast<std::size_t>(k)]);
        }
        return array;
    }
    static CTeam* team() { return match::matchTeam(0); }
    static CPlayer* player(const jint i) { return match::teamPlayer(team(), i); }
    static ByteArray* userRow(runtime::ObjectArray* table) { return static_cast<ByteArray*>((*table)[0]); }
    // Widens each signed byte to a jint for comparison; a null array gives an empty vector rather
    // than a crash.
    static std::vector<jint> bytes(const ByteArray* array) {
        std::vector<jint> values;
        for (jint i = 0; array != nullptr && i < array->length; ++i) {
            values.push_back((*array)[i]);
        }
        return values;
    }
    static bool dialogOpen(const jint flag) { return (*statics()->overlayFlags)[flag] != 0; }

    // One frame of a page with the keys given.
    jint run(jint (*page)(jint), const jint mask = 0) {
        keys(mask);
        return page(0);
    }
    jint tactics(const jint mask = 0) { return run(&updateTeamTacticsPage, mask); }
    jint instructions(const jint mask = 0) { return run(&updatePlayerInstructionsPage, mask); }
    jint formation(const jint mask = 0) { return run(&updateFormationPage, mask); }
};

// ---- The snapshot ----

TEST_F(TacticsEditorTest, ARestoreOfFormationTacticsAndInstructionsGivesBackTheSavedSnapshot) {
    GameStatics* const s = block();
    // Taking the snapshot sets tacticsSnapshotTaken and fills all kSetupSnapshotBytes of
    // savedSetup.
    copySquadSlots(s->savedSetup);
    ASSERT_EQ(s->tacticsSnapshotTaken, 1);
    const std::vector<jint> saved = bytes(s->savedSetup);
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(kSetupSnapshotBytes));

    // Each tactics row steps by one modulo its option count, so every row with more than one
    // option now differs from the snapshot.
    s->formationIndex = 4;
    team()->setFormation(4);
    for (jint row = 0; row < kTacticsRows; ++row) {
        setTacticsValue(row, (tacticsValue(row) + 1) % kTacticsOptions[row]);
    }
    // Players 0, 5 and 10 have every instruction row stepped the same way.
    for (jint p = 0; p < 11; p += 5) {
        for (jint row = 1; row < kTacticsRows; ++row) {
            setInstructionValue(p, row, (instructionValue(p, row) + 1) % kInstructionOptions[row]);
        }
    }
    EXPECT_EQ(squadSlotsUnchanged(), 0);

    // The three sections are given back one at a time. Only after all three does the live set-up
    // equal the snapshot again, and the snapshot itself is read, not rewritten.
    checkSquadSlotChanges(kFormationSection);
    checkSquadSlotChanges(kTeamTacticsSection);
    checkSquadSlotChanges(kInstructionsSection);
    EXPECT_EQ(s->formationIndex, 0);
    EXPECT_EQ(team()->formationIndex, 0);
    EXPECT_EQ(squadSlotsUnchanged(), 1);
    EXPECT_EQ(bytes(s->currentSetup), saved);
    EXPECT_EQ(bytes(s->savedSetup), saved) << "a restore leaves the snapshot as it was";
}

// A player's advance and shift instructions are read by the team's shape and placing, which keep
// their last answer while no input counts a change: changed on the page mid-match, or given back
// by a discard, they must count one, or the players keep their old places.
TEST_F(TacticsEditorTest, AnInstructionChangedOrGivenBackCountsAsAChangeOfTheShapesInputs) {
    copySquadSlots(block()->savedSetup);
    for (jint row = 1; row < kTacticsRows; ++row) {
        SCOPED_TRACE(row);
        // The counter is copied before each change so that any movement at all shows that the
        // shape saw new input.
        const auto before = match::shapeInputChanges;
        const jint shared = statics()->groupSetting;
        setInstructionValue(4, row, (instructionValue(4, row) + 1) % kInstructionOptions[row]);
        // When stepping player 4's row moves groupSetting, the row is the team's shared
        // instruction, and that row is not required to move the counter.
        if (statics()->groupSetting != shared) {
            continue; // the team's shared instruction, which the shape does not read
        }
        EXPECT_NE(match::shapeInputChanges, before);
    }
    const auto before = match::shapeInputChanges;
    // A restore of the instructions section must move the counter as well. Otherwise the shape
    // keeps the places of the discarded instructions.
    checkSquadSlotChanges(kInstructionsSection);
    EXPECT_NE(match::shapeInputChanges, before) << "the discard gives the old instructions back";
}

TEST_F(TacticsEditorTest, EveryPartOfTheSetUpCountsAsAChange) {
    struct Case {
        const char* name;
        // A plain function pointer; the capture-less lambdas below convert to it.
        void (*change)();
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"the formation alone", [] { statics()->formationIndex = 3; }},
        {"the mentality", [] { team()->mentality = 4; }},
        {"the switch", [] { team()->tactic8Clear = 1; }},
        {"the fourth role slot", [] { team()->roleSlotD = 7; }},
        {"the last player's last instruction", [] { player(10)->settingB = 3; }},
        {"the team's shared instruction",
         [] { statics()->groupSetting = (statics()->groupSetting + 1) % 3; }},
        {"a player's formation slot", [] { player(3)->formationSlot = 24; }},
        {"the squad order", [] { (*userRow(statics()->lineupAtKickOff))[29] = 5; }},
    };
    // Each case compares against a snapshot of the set-up the cases before it left.
    for (const Case& c : cases) {
        // The snapshot is retaken before every case, so the changes pile up while each case is
        // judged only against its own edit. Only the "nothing" case may compare equal.
        copySquadSlots(block()->savedSetup);
        c.change();
        EXPECT_EQ(squadSlotsUnchanged(), std::string(c.name) == "nothing" ? 1 : 0) << c.name;
    }
    // Before any snapshot the set-up counts as unchanged, however it differs from the record.
    block()->tacticsSnapshotTaken = 0;
    EXPECT_EQ(squadSlotsUnchanged(), 1);
}

TEST_F(TacticsEditorTest, TheSquadOrderComesBackAndTheCopyKeepsTheSavedOrder) {
    GameStatics* const s = block();
    copySquadSlots(s->savedSetup);
    const std::vector<jint> order = bytes(userRow(s->lineupAtKickOff));
    const std::vector<jint> playerSlots = bytes(userRow(s->squadSlotOfPlayer));

    // Nothing changed: the rows stay as they are.
    checkSquadSlotChanges(kSquadOrderSection);
    EXPECT_EQ(bytes(userRow(s->lineup)), order);
    EXPECT_EQ(bytes(userRow(s->squadSlotOfPlayer)), playerSlots);
    ASSERT_NE(s->substitutionsMade, nullptr);
    EXPECT_EQ((*s->substitutionsMade)[0], 0) << "no slot moved";

    // Two bench places exchanged in every row; the pages' comparisons run in between.
    for (runtime::ObjectArray* table :
         {s->lineup.get(), s->lineupAtKickOff.get(), s->squadSlotOfPlayer.get()}) {
        std::swap((*userRow(table))[12], (*userRow(table))[15]);
    }
    // Called twice to show that comparing neither repairs the order nor touches squadOrderCopy.
    EXPECT_EQ(squadSlotsUnchanged(), 0);
    EXPECT_EQ(squadSlotsUnchanged(), 0);
    EXPECT_EQ(bytes(s->squadOrderCopy), playerSlots) << "a comparison leaves the saved copy alone";
    // The restore sets both the current order and the kick-off order back to the saved kick-off
    // order, and the player slots back to the copy. The copy is left as it was.
    checkSquadSlotChanges(kSquadOrderSection);
    EXPECT_EQ(bytes(userRow(s->lineupAtKickOff)), order);
    EXPECT_EQ(bytes(userRow(s->lineup)), order);
    EXPECT_EQ(bytes(userRow(s->squadSlotOfPlayer)), playerSlots);
    EXPECT_EQ(bytes(s->squadOrderCopy), playerSlots);
    EXPECT_EQ(squadSlotsUnchanged(), 1);
}

TEST_F(TacticsEditorTest, ARecordNeverMadeGoesIntoTheSavedSnapshotAndOtherSectionsRestoreNothing) {
    GameStatics* const s = block();
    // -1 is stored before the snapshot to check that a signed byte survives the round trip through
    // the snapshot's bytes.
    team()->roleSlotD = -1;
    // With no record given, the snapshot still goes into savedSetup and the flag is set.
    copySquadSlots(nullptr);
    EXPECT_EQ(s->tacticsSnapshotTaken, 1);
    EXPECT_EQ(squadSlotsUnchanged(), 1) << "the snapshot went into savedSetup";
    team()->roleSlotD = 4;
    team()->mentality = 0;
    // The nothing section, an unknown 5 and a negative section each restore nothing, so the edited
    // roleSlotD stays 4.
    for (const jint section : {kNothingSection, 5, -1}) {
        checkSquadSlotChanges(section);
        EXPECT_EQ(team()->roleSlotD, 4) << section;
    }
    // Only the team tactics section gives back roleSlotD's -1 and the mentality of 2 that was held
    // when the snapshot was taken.
    checkSquadSlotChanges(kTeamTacticsSection);
    EXPECT_EQ(team()->roleSlotD, -1) << "signed bytes come back as they were";
    EXPECT_EQ(team()->mentality, 2);
}

// ---- The team tactics page ----

TEST_F(TacticsEditorTest, TheTacticsCursorStopsAtBothEndsAndTheSevenRowWindowFollowsIt) {
    GameStatics* const s = block();
    struct Case {
        jint cursor, first, key;
        jint cursorAfter, firstAfter;
    };
    // Thirteen rows, 0 to 12, shown seven at a time from rowOffset. The window moves only when the
    // cursor would leave it: down from 6 with first 0 gives first 1, and up from 6 with first 6
    // gives first 5. With both keys held, down wins (3 goes to 4).
    const Case cases[] = {
        {0, 0, core::kKeyUp, 0, 0},     {0, 0, core::kKeyDown, 1, 0},
        {5, 0, core::kKeyDown, 6, 0},   {6, 0, core::kKeyDown, 7, 1},
        {12, 6, core::kKeyDown, 12, 6}, {11, 5, core::kKeyDown, 12, 6},
        {6, 6, core::kKeyUp, 5, 5},     {7, 6, core::kKeyUp, 6, 6},
        {1, 0, core::kKeyUp, 0, 0},     {3, 1, core::kKeyDown | core::kKeyUp, 4, 1},
    };
    for (const Case& c : cases) {
        s->selectedRow = c.cursor;
        s->rowOffset = c.first;
        tactics(c.key);
        EXPECT_EQ(s->selectedRow, c.cursorAfter) << c.cursor << "/" << c.first << " key " << c.key;
        EXPECT_EQ(s->rowOffset, c.firstAfter) << c.cursor << "/" << c.first << " key " << c.key;
    }
    // Twelve downs from the top reach the last row with the last seven shown; the down arrow goes.
    s->selectedRow = 0;
    s->rowOffset = 0;
    for (jint i = 0; i < 12; ++i) {
        tactics(core::kKeyDown);
    }
    EXPECT_EQ(s->selectedRow, 12);
    EXPECT_EQ(s->rowOffset, 6);
    recorder.take();
    // A still frame draws the up arrow (interface 149 at y 64) because rows lie above, and no down
    // arrow at y 544.
    tactics();
    const std::vector<std::string> calls = recorder.take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "interface 149 @240,64"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "interface 151 @240,544"), calls.end());
    // A held down key repeats.
    s->selectedRow = 2;
    s->rowOffset = 0;
    // repeatDown counts for one frame: the cursor moves by one and key repeat is switched on.
    s->repeatDown = 1;
    tactics();
    s->repeatDown = 0;
    EXPECT_EQ(s->selectedRow, 3);
    EXPECT_EQ(s->keyRepeatEnabled, 1);
}

TEST_F(TacticsEditorTest, TacticsValuesWrapBothWaysAndTheSwitchFlips) {
    GameStatics* const s = block();
    for (jint row = 1; row < kTacticsRows; ++row) {
        // Row 8 is the switch and rows 9 to 11 are stepped differently, so they are left out of
        // the wrapping check.
        if (row == 8 || (row >= 9 && row <= 11)) {
            continue;
        }
        s->selectedRow = row;
        // Keeps the row inside the seven-row window. For example, row 10 gets first 4 and sits in
        // slot 6.
        s->rowOffset = row > 6 ? row - 6 : 0;
        const jint options = kTacticsOptions[row];
        setTacticsValue(row, 0);
        tactics(core::kKeyLeft);
        EXPECT_EQ(tacticsValue(row), options - 1) << "row " << row << " wraps down";
        tactics(core::kKeyRight);
        EXPECT_EQ(tacticsValue(row), 0) << "row " << row << " wraps up";
        tactics(core::kKeyRight);
        // A row with a single option stays on 0 after a second right.
        EXPECT_EQ(tacticsValue(row), options > 1 ? 1 : 0) << "row " << row;
    }
    s->selectedRow = 8;
    s->rowOffset = 2;
    team()->tactic8Clear = 0;
    // Either arrow flips the switch: left takes it from 0 to 1 and right takes it back.
    tactics(core::kKeyLeft);
    EXPECT_EQ(team()->tactic8Clear, 1);
    tactics(core::kKeyRight);
    EXPECT_EQ(team()->tactic8Clear, 0);
    // A release on the right arrow area of row 8 (shown in slot 6, y 462).
    releaseAt(420, 470);
    updateTeamTacticsPage(0);
    EXPECT_EQ(team()->tactic8Clear, 1);
    // Row 0 is the team's own mentality step, told the cursor row.
    neighbours.log.take();
    s->selectedRow = 0;
    s->rowOffset = 0;
    tactics();
    EXPECT_EQ(neighbours.log.take({"updateMentality"}), testing::Calls{"updateMentality"});
    EXPECT_EQ(s->menuSelection, 0);
}

TEST_F(TacticsEditorTest, SetPieceTakersStepOverSentOffPlayersAndStayWhenAllAre) {
    GameStatics* const s = block();
    // Row 9 edits the taker held in roleSlotA. A player with two bookings counts as sent off and
    // is stepped over.
    s->selectedRow = 9;
    s->rowOffset = 3;
    struct Case {
        const char* name;
        std::vector<jint> sentOff;
        jint from, key, expected;
    };
    // Worked cases: right from 3 over sent-off 4 and 5 lands on 6; left from 1 over the keeper
    // wraps to 10. When all eleven are sent off, the search finds no one and the taker stays.
    const Case cases[] = {
        {"right onto a free player", {}, 3, core::kKeyRight, 4},
        {"right over two sent off", {4, 5}, 3, core::kKeyRight, 6},
        {"left over the keeper, wrapping", {0}, 1, core::kKeyLeft, 10},
        {"right wrapping over the last", {10}, 9, core::kKeyRight, 0},
        {"everyone sent off", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3, core::kKeyRight, 3},
    };
    for (const Case& c : cases) {
        for (jint i = 0; i < 11; ++i) {
            player(i)->bookings = 0;
        }
        for (const jint i : c.sentOff) {
            player(i)->bookings = 2;
        }
        team()->roleSlotA = c.from;
        tactics(c.key);
        EXPECT_EQ(team()->roleSlotA, c.expected) << c.name;
    }
}

TEST_F(TacticsEditorTest, TheRightSoftKeyLeavesAtOnceOrAsksAndTheQuestionIsAnsweredByKeyOrTouch) {
    GameStatics* const s = block();
    // Without a change: left at once, the cursor back on row 0.
    s->selectedRow = 4;
    EXPECT_EQ(tactics(core::kKeyRightSoft), 1);
    EXPECT_EQ(s->selectedRow, 0);
    EXPECT_FALSE(dialogOpen(1));

    struct Case {
        const char* name;
        bool byTouch;
        jint choice;
        jint left, mentality;
    };
    const Case cases[] = {
        {"fire on discard", false, 0, 1, 2},
        {"fire on keep", false, 1, 0, 4},
        {"a release on discard", true, 0, 1, 2},
        {"a release on keep", true, 1, 0, 4},
    };
    for (const Case& c : cases) {
        // The flag is cleared so that the next frame takes a snapshot holding mentality 2; the
        // mentality of 4 set after it is the change.
        s->tacticsSnapshotTaken = 0;
        team()->mentality = 2;
        s->selectedRow = 3;
        tactics();
        team()->mentality = 4;
        // With a change, the key opens question 1 and sets setupChanged, but returns 0. The box is
        // first painted on the following frame.
        EXPECT_EQ(tactics(core::kKeyRightSoft), 0) << c.name;
        ASSERT_TRUE(dialogOpen(1)) << c.name;
        EXPECT_EQ(s->setupChanged, 1) << c.name;
        EXPECT_EQ(paintedBoxes().size(), 0u) << "the question shows from the next frame";
        jint answer = 0;
        if (!c.byTouch) {
            s->menuChoice = c.choice;
            answer = tactics(core::kKeyFire);
        } else {
            // The arrow starts on the other choice. A release at x 150 means discard and x 330
            // means keep, both 40 pixels below the button row.
            s->menuChoice = 1 - c.choice;
            releaseAt(c.choice == 0 ? 150 : 330, kButtonRowY + 40);
            // The first frame only starts sliding the arrow to the touched choice. The test then
            // clears menuChoiceMoving to stand for the arrow arriving, and the next frame gives
            // the answer.
            EXPECT_EQ(updateTeamTacticsPage(0), 0) << c.name << ": the arrow first slides";
            EXPECT_EQ(s->menuChoice, c.choice) << c.name;
            EXPECT_EQ(s->menuChoiceMoving, 1) << c.name;
            s->menuChoiceMoving = 0; // the arrow arrives
            answer = tactics();
        }
        // Discard returns 1, brings back mentality 2 and leaves the cursor at -1. Keep returns 0
        // with mentality 4 still set. Either answer closes the question, puts the arrow back on 1
        // and clears questionTouched.
        EXPECT_EQ(answer, c.left) << c.name;
        EXPECT_FALSE(dialogOpen(1)) << c.name;
        EXPECT_EQ(team()->mentality, c.mentality) << c.name;
        EXPECT_EQ(s->menuChoice, 1) << c.name;
        EXPECT_EQ(s->questionTouched, 0) << c.name;
        if (c.left == 1) {
            EXPECT_EQ(s->selectedRow, -1) << c.name;
        }
        const std::vector<std::string> boxes = paintedBoxes();
        EXPECT_FALSE(boxes.empty()) << c.name;
    }
}

TEST_F(TacticsEditorTest, TheLeftSoftKeyKeepsChangesAndTheNextPageTakesANewSnapshot) {
    GameStatics* const s = block();
    tactics();
    // The first frame takes the snapshot, so with nothing changed the left soft key returns 0.
    EXPECT_EQ(tactics(core::kKeyLeftSoft), 0) << "without a change the left soft key does nothing";
    team()->tactic5 = 1 - team()->tactic5;
    s->selectedRow = 5;
    // With tactic5 flipped, the left soft key keeps the change, leaves with the cursor on row 0
    // and clears the snapshot flag. The next frame snapshots the kept set-up, so setupChanged
    // reads 0.
    EXPECT_EQ(tactics(core::kKeyLeftSoft), 1);
    EXPECT_EQ(s->selectedRow, 0);
    EXPECT_EQ(s->tacticsSnapshotTaken, 0);
    tactics();
    EXPECT_EQ(s->setupChanged, 0) << "the kept set-up is the new snapshot";
}

// ---- The player instructions page ----

TEST_F(TacticsEditorTest, TheInstructionsCursorKeepsThePlayerRowAndFiveSlots) {
    GameStatics* const s = block();
    struct Case {
        jint cursor, first, key;
        jint cursorAfter, firstAfter;
    };
    // Row 0 is the player row and always shows. Below it, five slots show rows first+1 to first+5.
    // For example, down from 5 with first 0 needs row 6, so first becomes 1, and up from 5 with
    // first 4 needs row 4, so first becomes 3. Row 12 with first 7 is the end.
    const Case cases[] = {
        {0, 0, core::kKeyUp, 0, 0},     {0, 0, core::kKeyDown, 1, 0},   {0, 4, core::kKeyDown, 5, 4},
        {1, 0, core::kKeyUp, 0, 0},     {5, 0, core::kKeyDown, 6, 1},   {5, 4, core::kKeyUp, 4, 3},
        {12, 7, core::kKeyDown, 12, 7}, {11, 6, core::kKeyDown, 12, 7}, {3, 1, core::kKeyUp, 2, 1},
    };
    for (const Case& c : cases) {
        s->selectedRow = c.cursor;
        s->rowOffset = c.first;
        instructions(c.key);
        EXPECT_EQ(s->selectedRow, c.cursorAfter) << c.cursor << "/" << c.first << " key " << c.key;
        EXPECT_EQ(s->rowOffset, c.firstAfter) << c.cursor << "/" << c.first << " key " << c.key;
    }
    // Touch: the player row, and the third slot (row first + 3) 29 pixels below the step.
    s->rowOffset = 2;
    s->selectedRow = 4;
    pressAt(240, 180);
    updatePlayerInstructionsPage(0);
    EXPECT_EQ(s->selectedRow, 0);
    pressAt(240, 254 + 2 * 51 + 9);
    updatePlayerInstructionsPage(0);
    EXPECT_EQ(s->selectedRow, 5);
}

TEST_F(TacticsEditorTest, InstructionsWrapAndThePlayerStepsByItsKeys) {
    GameStatics* const s = block();
    for (jint row = 1; row < kTacticsRows; ++row) {
        s->selectedRow = row;
        // Keeps each row inside the five-slot window, for example row 9 with first 4.
        s->rowOffset = row > 5 ? row - 5 : 0;
        s->selectedLineupPlayer = 3;
        setInstructionValue(3, row, 0);
        instructions(core::kKeyLeft);
        EXPECT_EQ(instructionValue(3, row), kInstructionOptions[row] - 1) << "row " << row;
        instructions(core::kKeyRight);
        EXPECT_EQ(instructionValue(3, row), 0) << "row " << row;
    }
    // Player 7's row 11 reads 0 after player 3's was set to 0, because that instruction is shared
    // by the team.
    EXPECT_EQ(instructionValue(7, 11), 0) << "the eleventh instruction is the team's";
    // "1" and "3" step the player on any row; left and right only on row 0.
    s->selectedRow = 4;
    s->selectedLineupPlayer = 0;
    // Mask 128 steps the player back from 0, wrapping to 10, and mask 2 steps forward from 10,
    // wrapping to 0; both work on row 4. Right steps the player only on row 0.
    instructions(128);
    EXPECT_EQ(s->selectedLineupPlayer, 10);
    instructions(2);
    EXPECT_EQ(s->selectedLineupPlayer, 0);
    s->selectedRow = 0;
    instructions(core::kKeyRight);
    EXPECT_EQ(s->selectedLineupPlayer, 1);
}

TEST_F(TacticsEditorTest, TheRatingLineTakesThePlayersMatchRecord) {
    GameStatics* const s = block();
    // Player 2's match record (slot 2 of the kick-off order): the eight skills 60..67 at the
    // record's attribute offsets, not a goalkeeper.
    const ByteArray* const offsets = s->matchAttributeOffsets;
    // The offsets table places the eight skills in the record. Skill i is 60 + 3i, and record byte
    // 11 holds 2, which the ratings treat as not a goalkeeper.
    ASSERT_NE(offsets, nullptr);
    const jint at = 2 * core::kMatchRecordBytes;
    for (jint i = 0; i < 8; ++i) {
        (*s->listRowRecords)[at + (*offsets)[i]] = static_cast<jbyte>(60 + 3 * i);
    }
    (*s->listRowRecords)[at + 11] = 2;
    const jint v[8] = {60, 63, 66, 69, 72, 75, 78, 81};
    // Worked values: row 0 is 75 * 6 / 7 = 64, row 5 is (180 + 150 + 72) / 6 = 67, row 6 is 588 >>
    // 3 = 73, row 4 is 42 + 22 = 64, row 10 is 31 + 22 + 13 = 66, and row 3 is 288 >> 2 = 72.
    EXPECT_EQ(instructionRating(0, 2), v[5] * 6 / 7);
    EXPECT_EQ(instructionRating(5, 2), (3 * v[0] + 2 * v[5] + v[4]) / 6);
    EXPECT_EQ(instructionRating(6, 2), (6 * v[5] + v[0] + v[6]) >> 3);
    EXPECT_EQ(instructionRating(4, 2), (2 * v[1]) / 3 + v[2] / 3);
    EXPECT_EQ(instructionRating(10, 2), v[1] / 2 + v[2] / 3 + v[6] / 6);
    EXPECT_EQ(instructionRating(3, 2), (3 * v[5] + std::max(v[0], v[1])) >> 2);
    // A goalkeeper's record halves rows 4 and 10.
    (*s->listRowRecords)[at + 11] = 1;
    EXPECT_EQ(instructionRating(4, 2), ((2 * v[1]) / 3 >> 1) + (v[2] / 3 >> 1));
    struct Case {
        jint rating, palette;
    };
    // Palette 0 applies below 70, palette 1 from 70 to 89, and palette 3 from 90 up.
    for (const Case& c : {Case{0, 0}, Case{69, 0}, Case{70, 1}, Case{89, 1}, Case{90, 3}, Case{127, 3}}) {
        EXPECT_EQ(ratingPalette(c.rating), c.palette) << c.rating;
    }
    // The line under the list, in the number's colour.
    s->selectedRow = 0;
    s->selectedLineupPlayer = 2;
    recorder.take();
    instructions();
    const std::vector<std::string> texts = recorder.takeTexts();
    // Row 0's rating of 64 is drawn at (330, 510) with anchor 2 and palette 0, since 64 is below
    // 70.
    const std::string number = "text '" + std::to_string(v[5] * 6 / 7) + "' @330,510 a2 p0";
    EXPECT_NE(std::find(texts.begin(), texts.end(), number), texts.end());
}

// ---- The formation page ----

TEST_F(TacticsEditorTest, FormationMovesApplyAtOnceAndADiscardBringsBackTheSnapshot) {
    GameStatics* const s = block();
    // A formation takes 67 bytes and a family holds three of them, which is why down from family 0
    // lands on formation 3.
    const jint families = s->formationTableLength / 67 / 3;
    ASSERT_GE(families, 2);
    // Set before the first frame so the snapshot holds them. The tests then expect the formation's
    // defaults to replace them and a discard to bring them back.
    team()->tactic4 = 2;
    player(4)->runStyle = 5;
    formation();
    ASSERT_EQ(s->tacticsSnapshotTaken, 1);
    // Down on the family list applies the next family's first formation.
    formation(core::kKeyDown);
    EXPECT_EQ(s->selectedRow, 1);
    EXPECT_EQ(s->formationIndex, 3);
    EXPECT_EQ(team()->formationIndex, 3);
    EXPECT_EQ(s->setupChanged, 1);
    // Fire opens the family on the current variant; down applies the next variant.
    formation(core::kKeyFire);
    EXPECT_EQ(s->formationPageMode, 1);
    EXPECT_EQ(s->selectedRow, 0);
    formation(core::kKeyDown);
    EXPECT_EQ(s->formationIndex, 4);
    EXPECT_EQ(team()->formationIndex, 4);
    formation(core::kKeyUp);
    formation(core::kKeyUp);
    EXPECT_EQ(s->formationIndex, 5) << "the variants wrap";
    // "*" closes the family onto its row.
    formation(core::kKeyStar);
    EXPECT_EQ(s->formationPageMode, -1);
    EXPECT_EQ(s->selectedRow, 1);
    // The right soft key asks; fire on discard restores the formation and what it replaced.
    EXPECT_EQ(formation(core::kKeyRightSoft), 0);
    ASSERT_TRUE(dialogOpen(0));
    s->menuChoice = 0;
    EXPECT_EQ(formation(core::kKeyFire), 1);
    EXPECT_FALSE(dialogOpen(0));
    EXPECT_EQ(s->formationIndex, 0);
    EXPECT_EQ(team()->formationIndex, 0);
    EXPECT_EQ(team()->tactic4, 2) << "the tactics the formation's defaults replaced come back";
    EXPECT_EQ(player(4)->runStyle, 5);
    EXPECT_EQ(s->menuChoice, 0);
    EXPECT_EQ(s->formationPageMode, -1);
    EXPECT_EQ(s->selectedRow, 0);
    EXPECT_EQ(squadSlotsUnchanged(), 1);
    EXPECT_FALSE(neighbours.log.take({"paintMessageBox"}).empty());
}

TEST_F(TacticsEditorTest, TheFormationPageKeepsAChangeAndShowsTheActionButtonInAFamily) {
    GameStatics* const s = block();
    // Fire opens family 0. The next frame shows the family's close button as action button set 4.
    formation(core::kKeyFire);
    recorder.take();
    formation();
    EXPECT_EQ(s->actionButtonSet, 4) << "the family's close button";
    formation(core::kKeyDown);
    // After down applies formation 1, the left soft key keeps it, leaves with 1, and clears both
    // the snapshot flag and setupChanged.
    EXPECT_EQ(formation(core::kKeyLeftSoft), 1);
    EXPECT_EQ(s->tacticsSnapshotTaken, 0);
    EXPECT_EQ(s->setupChanged, 0);
    EXPECT_EQ(s->formationIndex, 1) << "the change is kept";
    // Without a change the right soft key leaves at once onto the family list.
    s->formationPageMode = 1;
    EXPECT_EQ(formation(core::kKeyRightSoft), 1);
    EXPECT_EQ(s->formationPageMode, -1);
    EXPECT_EQ(s->selectedRow, 0);
}

// ---- Small routines ----

TEST_F(TacticsEditorTest, PositionTextsAndTheHighlightBar) {
    struct Case {
        jint code, text;
    };
    // Codes -2 and 20 both give text 820. Each other code listed maps to its own text between 807
    // and 819.
    for (const Case& c : {Case{-2, 820}, Case{-1, 807}, Case{0, 809}, Case{2, 808}, Case{5, 811},
                          Case{8, 813}, Case{9, 812}, Case{10, 815}, Case{13, 814}, Case{14, 816},
                          Case{15, 818}, Case{18, 817}, Case{19, 819}, Case{20, 820}}) {
        EXPECT_EQ(positionTextId(c.code), c.text) << c.code;
    }
    // The bar is drawn as interface 79 at x 12. A y of 162 with last argument 0 draws it at 155; a
    // y of 650 with last argument 1 draws it at 634.
    sprites::paintHighlightBar(324, 162, 240, 0);
    sprites::paintHighlightBar(240, 650, 100, 1);
    EXPECT_EQ(recorder.take(), (testing::Calls{"interface 79 @12,155", "interface 79 @12,634"}));
    // After the bars, the clip covers the whole 480 by 800 screen again.
    EXPECT_EQ((std::vector<jint>{graphics->clipX1, graphics->clipY1, graphics->clipX2, graphics->clipY2}),
              (std::vector<jint>{0, 0, 480, 800}))
        << "the clip is reset";
}

} // namespace
} // namespace game::management
