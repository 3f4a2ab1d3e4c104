// The staff task menu on the menu bench: the duration shown and stored for each of its six
// values, a general task for a staff number that holds no slot, the dismissal of the scout of
// slot 0 (slot 1's requests moved up, slot 1's rows freed, the number back in the pool) and of
// slot 1 with a full pool, the second button only closing the question, the report request of
// state 1038 repeated over frames, the result texts by the state before and the result
// screen's two exits.
#include "game/screens/menus/squad/StaffTaskMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/TextFixture.h"
#include "tests/runtime/LogCapture.h"

namespace game::menus {
namespace staff_task_menu_test {

using testing::DrawnLine;
using testing::MenuBench;

// kMenu, kResult and kSettings are states handled by updateMenu524288; kStaffForPlayer is the
// state the squad table's staff key enters.
constexpr jint kMenu = 524288;
constexpr jint kResult = 524295;
constexpr jint kSettings = 524297;
constexpr jint kStaffForPlayer = 1038;
// The two six-byte staff slots sit at 592 and 598 of the selection table, with byte 0 naming the
// scout. Three pool bytes start at 793, where -1 marks a free place.
constexpr jint kSlot0 = 592;
constexpr jint kSlot1 = 598;
constexpr jint kPool = 793;
constexpr jint kScoutA = 4;
constexpr jint kScoutB = 7;
constexpr jint kRows = 3;    // request rows per slot
constexpr jint kPlayer = 70; // a player of the bench's database
// 0x112 is 274, so the id's high byte is 1 and its low byte is 18, and both can be seen in the
// stored bytes.
constexpr jint kHighPlayer = 0x112;
// Key bits for keys(); the squad table tests use 256 to confirm and 4096 to go back in the same
// way.
constexpr jint kFire = 256;
constexpr jint kBack = 4096;

class StaffTaskMenuTest : public MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        GameStatics* const s = block();
        s->pendingMenuState = 0;
        fillSlot(kSlot0, kScoutA);
        fillSlot(kSlot1, kScoutB);
        for (jint k = 0; k < 3; ++k) {
            selectionByte(kPool + k) = -1;
        }
        // Slot k's request rows: row i holds 10 k + i in every byte.
        s->staffTaskRows = runtime::newObjectArray(2);
        // Row i of slot k holds 10 k + i in all six bytes, so a moved row can be recognised: after
        // slot 1's rows move up, slot 0 reads 10, 11 and 12.
        for (jint k = 0; k < 2; ++k) {
            runtime::ObjectArray* const rows = runtime::newObjectArray(kRows);
            (*s->staffTaskRows)[k] = rows;
            for (jint i = 0; i < kRows; ++i) {
                runtime::ByteArray* const row = runtime::newByteArray(6);
                for (jint b = 0; b < 6; ++b) {
                    (*row)[b] = static_cast<jbyte>(10 * k + i);
                }
                (*rows)[i] = row;
            }
        }
        // Staff names: scout 4 is "Abel", scout 7 "Brook".
        s->extraNameTable = runtime::newByteArray(209);
        // An entry at 10 * scout gives the offset and length of the name inside the text at byte
        // 200: scout 4 reads 4 bytes from 200 ("Abel") and scout 7 reads 5 from 204 ("Brook").
        // That is why the table has 209 bytes.
        putName(kScoutA, 0, 4);
        putName(kScoutB, 4, 5);
        const char* const names = "AbelBrook";
        for (jint i = 0; i < 9; ++i) {
            (*s->extraNameTable)[200 + i] = static_cast<jbyte>(names[i]);
        }
    }
    // Byte 1 set to 0xFF reads back as -1, so an untouched slot compares as {scout, -1, 0, 0, 0,
    // 0}.
    static void fillSlot(const jint at, const jint scout) {
        selectionByte(at) = static_cast<jbyte>(scout);
        for (jint b = 1; b < 6; ++b) {
            selectionByte(at + b) = static_cast<jbyte>(b == 1 ? 0xFF : 0);
        }
    }
    static void putName(const jint scout, const jint offset, const jint length) {
        runtime::ByteArray* const table = statics()->extraNameTable;
        (*table)[10 * scout] = 0;
        (*table)[10 * scout + 1] = static_cast<jbyte>(offset);
        (*table)[10 * scout + 2] = static_cast<jbyte>(length);
    }
    // selectionByte yields signed bytes, so a stored 0xFF enters the vector as -1.
    static std::vector<jint> slotBytes(const jint at) {
        std::vector<jint> bytes;
        for (jint b = 0; b < 6; ++b) {
            bytes.push_back(selectionByte(at + b));
        }
        return bytes;
    }
    static std::vector<jint> row(const jint slot, const jint i) {
        const auto* const rows = static_cast<runtime::ObjectArray*>((*statics()->staffTaskRows)[slot]);
        const auto* const bytes = static_cast<runtime::ByteArray*>((*rows)[i]);
        return {bytes->data(), bytes->data() + bytes->length};
    }
    static std::vector<jint> pool() {
        return {selectionByte(kPool), selectionByte(kPool + 1), selectionByte(kPool + 2)};
    }
    // Opens the dismissal question for `scout` and answers it with button `answer` by fire.
    void answerDismissal(const jint scout, const jint answer) {
        GameStatics* const s = block();
        s->menuState = kMenu;
        s->chosenListEntry = scout;
        s->popupActive = 1;
        s->menuChoice = answer;
        s->menuChoiceMoving = 0;
        keys(kFire);
        updateMenu524288();
    }
    // Joins every line drawn since the last take, with one space between them.
    std::string drawnText() {
        std::string all;
        for (const DrawnLine& line : lines.take()) {
            all += (all.empty() ? "" : " ") + line.text;
        }
        return all;
    }
    // Treats ' ' and '^' alike as separators, drops leading and trailing ones and collapses runs,
    // e.g. "^a  b^" gives "a b", so texts compare without layout marks.
    static std::string words(const std::string& text) {
        std::string out;
        bool space = false;
        for (const char c : text) {
            if (c == ' ' || c == '^') {
                space = !out.empty();
                continue;
            }
            if (space) {
                out += ' ';
                space = false;
            }
            out += c;
        }
        return out;
    }

    testing::LineRecorder lines;
    runtime::ScopedService<sprites::TextLineDrawer> drawerScope{&sprites::installTextLineDrawer, lines};
};

// Index i is shown as i + 1 with constant 124 and text 485 for the first index, 400 for the rest.
// It is stored as 8 * (i + 1) in bytes 2 and 5 of slot 1, e.g. 48 for index 5, with
// taskFirstOption in byte 3 and searchPosition in byte 4.
TEST_F(StaffTaskMenuTest, DurationsShowOneToSixAndStoreEightToFortyEight) {
    GameStatics* const s = block();
    for (jint index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        s->menuState = kSettings;
        s->chosenListEntry = kScoutB;
        s->menuSelection = 1;
        s->taskDurationIndex = index;
        s->taskFirstOption = 8;
        s->searchPosition = 2;
        neighbours.log.take();
        keys(kFire);
        updateMenu524288();
        const std::string shown = std::to_string(index + 1) + constantText(124) +
                                  text(core::getText(index == 0 ? 485 : 400));
        const std::vector<std::string> calls = neighbours.log.take();
        // The duration row is logged as label text 484, a '|' and the shown value, followed by the
        // drawing numbers.
        const std::string durationRow = "paintOptionRow " + text(core::getText(484)) + "|" + shown + " 66,160,360,0,0,0";
        EXPECT_NE(std::find(calls.begin(), calls.end(), durationRow), calls.end()) << durationRow;
        EXPECT_EQ(s->menuState, kResult);
        EXPECT_EQ(slotBytes(kSlot1), (std::vector<jint>{kScoutB, 0, 8 * (index + 1), 8, 2, 8 * (index + 1)}));
        EXPECT_EQ(slotBytes(kSlot0), (std::vector<jint>{kScoutA, -1, 0, 0, 0, 0}));
    }
}

// Staff number 12 is neither 4 nor 7, so both slots stay untouched, yet the menu still moves to
// the result state and logs why.
TEST_F(StaffTaskMenuTest, ATaskForAStaffNumberWithoutASlotStoresNothingAndMovesOn) {
    GameStatics* const s = block();
    s->menuState = kSettings;
    s->chosenListEntry = 12;
    s->taskDurationIndex = 5;
    runtime::LogCapture log;
    keys(kFire);
    updateMenu524288();
    EXPECT_EQ(s->menuState, kResult);
    EXPECT_EQ(slotBytes(kSlot0), (std::vector<jint>{kScoutA, -1, 0, 0, 0, 0}));
    EXPECT_EQ(slotBytes(kSlot1), (std::vector<jint>{kScoutB, -1, 0, 0, 0, 0}));
    EXPECT_TRUE(log.contains("updateMenu524288: staff member 12 holds no slot; no task stored"));
}

TEST_F(StaffTaskMenuTest, DismissingSlotZeroMovesSlotOnesRequestsUp) {
    GameStatics* const s = block();
    // The first pool place is taken, so number 4 goes into the first place holding -1, the second
    // one.
    selectionByte(kPool) = 2; // one place taken: the number goes to the second
    answerDismissal(kScoutA, 0);
    EXPECT_EQ(s->menuState, kResult);
    EXPECT_EQ(s->popupActive, 0);
    EXPECT_EQ(slotBytes(kSlot0), std::vector<jint>(6, -1));
    EXPECT_EQ(slotBytes(kSlot1), (std::vector<jint>{kScoutB, -1, 0, 0, 0, 0}));
    EXPECT_EQ(pool(), (std::vector<jint>{2, kScoutA, -1}));
    // Slot 1's request rows now fill slot 0 (10 + i) and slot 1's rows are cleared to -1, while
    // slot 1's own bytes are unchanged.
    for (jint i = 0; i < kRows; ++i) {
        EXPECT_EQ(row(0, i), std::vector<jint>(6, 10 + i)) << i;
        EXPECT_EQ(row(1, i), std::vector<jint>(6, -1)) << i;
    }
}

// With every pool place taken, number 7 is logged as dropped; slot 0's rows keep their values i
// and slot 1's rows are cleared.
TEST_F(StaffTaskMenuTest, DismissingSlotOneWithAFullPoolDropsTheNumber) {
    GameStatics* const s = block();
    for (jint k = 0; k < 3; ++k) {
        selectionByte(kPool + k) = static_cast<jbyte>(20 + k);
    }
    runtime::LogCapture log;
    answerDismissal(kScoutB, 0);
    EXPECT_EQ(s->menuState, kResult);
    EXPECT_EQ(slotBytes(kSlot1), std::vector<jint>(6, -1));
    EXPECT_EQ(slotBytes(kSlot0), (std::vector<jint>{kScoutA, -1, 0, 0, 0, 0}));
    EXPECT_EQ(pool(), (std::vector<jint>{20, 21, 22}));
    EXPECT_TRUE(log.contains("updateMenu524288: the pool of free staff is full; number 7 dropped"));
    for (jint i = 0; i < kRows; ++i) {
        EXPECT_EQ(row(0, i), std::vector<jint>(6, i)) << i;
        EXPECT_EQ(row(1, i), std::vector<jint>(6, -1)) << i;
    }
}

// Button 1 closes the popup and leaves the state, the slot, the pool and the rows as they were.
TEST_F(StaffTaskMenuTest, TheSecondButtonOnlyClosesTheQuestion) {
    GameStatics* const s = block();
    answerDismissal(kScoutA, 1);
    EXPECT_EQ(s->menuState, kMenu);
    EXPECT_EQ(s->popupActive, 0);
    EXPECT_EQ(slotBytes(kSlot0), (std::vector<jint>{kScoutA, -1, 0, 0, 0, 0}));
    EXPECT_EQ(pool(), (std::vector<jint>{-1, -1, -1}));
    EXPECT_EQ(row(0, 0), std::vector<jint>(6, 0));
}

// Three idle frames must leave the same bytes. Slot 1 becomes {7, 1, 0, 1, 18, 0}, row 2 of slot 1
// (from staffRowIndex[1]) takes bytes 1, 3 and 4 from it while keeping 12 elsewhere, and the
// player's byte 4 gains bit 7 (0x25 to 0xA5).
TEST_F(StaffTaskMenuTest, TheReportRequestOfState1038IsTheSameOverFrames) {
    GameStatics* const s = block();
    s->menuState = kResult;
    s->previousMenuState = kStaffForPlayer;
    s->chosenListEntry = kScoutB;
    // A player past 255, so both bytes of his id are written.
    s->playerRecords = runtime::newByteArray(season::kPlayerRecordBytes * 300);
    s->playerCount = 300;
    s->chosenPlayer = kHighPlayer;
    s->staffRowIndex[1] = 2;
    playerByte(kHighPlayer, 4) = 0x25;
    for (jint frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        noInput();
        updateMenu524288();
        EXPECT_EQ(slotBytes(kSlot1), (std::vector<jint>{kScoutB, 1, 0, 1, 18, 0}));
        EXPECT_EQ(row(1, 2), (std::vector<jint>{12, 1, 12, 1, 18, 12}));
        EXPECT_EQ(row(1, 1), std::vector<jint>(6, 11));
        EXPECT_EQ(row(0, 2), std::vector<jint>(6, 2));
        EXPECT_EQ(playerByte(kHighPlayer, 4), static_cast<jbyte>(0xA5));
        EXPECT_EQ(s->menuState, kResult);
    }
}

// The text follows previousMenuState: kMenu draws text 488, 1038 draws text 1015 and kSettings
// draws text 489, each with constant 220 replaced by scout 7's name, and 1027 draws nothing.
TEST_F(StaffTaskMenuTest, ResultTextsFollowTheStateBefore) {
    GameStatics* const s = block();
    const std::string marker = constantText(220);
    auto named = [&](const jint id, const std::string& name) {
        std::string t = text(core::getText(id));
        // The search resumes after the inserted name, so any marker inside the name is not
        // replaced again.
        for (std::size_t at = t.find(marker); at != std::string::npos; at = t.find(marker, at + name.size())) {
            t.replace(at, marker.size(), name);
        }
        return words(t);
    };
    const struct {
        jint before;
        std::string shown;
    } cases[] = {
        {kMenu, words(text(core::getText(488)))},
        {kStaffForPlayer, named(1015, "Brook")},
        {kSettings, named(489, "Brook")},
        {1027, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // Without this check, a missing text would pass as an empty string.
        if (c.before != 1027) {
            ASSERT_FALSE(c.shown.empty());
        }
        s->menuState = kResult;
        s->previousMenuState = c.before;
        s->chosenListEntry = kScoutB;
        s->chosenPlayer = kPlayer;
        noInput();
        lines.take();
        updateMenu524288();
        EXPECT_EQ(words(drawnText()), c.shown);
    }
}

// On back, origin 9 leads to state 1048580 and resets the origin to 0; origins 2 and 0 lead to
// 1037 and keep their value.
TEST_F(StaffTaskMenuTest, TheResultScreenReturnsToTheScreenThatSentThePlayer) {
    GameStatics* const s = block();
    const struct {
        jint origin;
        jint next;
        jint originAfter;
    } cases[] = {{9, 1048580, 0}, {2, 1037, 2}, {0, 1037, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        s->menuState = kResult;
        s->previousMenuState = kMenu;
        s->playerScreenOrigin = c.origin;
        keys(kBack);
        updateMenu524288();
        EXPECT_EQ(s->menuState, c.next);
        EXPECT_EQ(s->playerScreenOrigin, c.originAfter);
    }
}

} // namespace staff_task_menu_test
} // namespace game::menus
