// The inbox message screen with recording painters: list navigation and scrolling, the unread
// count, the pop-ups' precedence and cursors, the answer panels of the answerable types, each
// answer's effect on its record and the next menu state, the empty inbox in both modes, and, for
// every message type the game posts, the clubs and players the screen names against the ones its
// poster gave the club database.
#include "game/screens/info/inbox/InboxScreen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/club/DatabaseFormat.h"
#include "game/club/InboxMessages.h"
#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/ObjectSetUp.h"
#include "game/core/TextPackage.h"
#include "game/core/services/MenuStateServices.h"
#include "game/season/SeasonLookups.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "runtime/Random.h"
#include "runtime/Service.h"
#include "runtime/StringBuffer.h"
#include "tests/game/support/FrameworkFixture.h"
#include "tests/game/support/TextFixture.h"
#include "tests/support/RuntimeValues.h"

namespace game::info {

namespace {

using runtime::ByteArray;

// Records each menu state the screen asks for, in order, so a test can tell which screen an answer
// leads to. It reports that no pending state was applied, so `menuState` keeps the value the test
// set.
class InboxMenuStates final : public core::MenuStateServices {
public:
    // Each request is appended. An empty vector after a frame therefore means that frame asked for
    // no change of screen.
    void setMenuState(const jint state) override { states.push_back(state); }
    bool applyPendingMenuState() override { return false; }
    std::vector<jint> states;
};

// A message: its type and the bytes that differ from a fresh awaiting one (second team none).
struct Message {
    // Written by `post` into byte 0 of the record, after which the record is listed under that
    // type.
    jint type;
    // Offset and value pairs, applied after `post`'s defaults so they can replace them. Each value
    // passes through `i2b`, so 255 is stored as the byte -1 and reads back as 255 through `&
    // 0xFF`.
    std::vector<std::pair<jint, jint>> bytes;
};

// Each scripted painter writes into the one shared call log. Members are built in declaration
// order, so the log and the scripted services exist before the scopes that install them, and the
// scopes are destroyed before them.
class InboxScreenTest : public game::testing::TextFixture {
protected:
    game::testing::CallLog log;
    game::testing::ScriptedSprites sprites{log};
    game::testing::ScriptedManagement management{log};
    InboxMenuStates menuStates;
    runtime::ScopedService<core::SpriteServices> spriteScope{&core::installSpriteServices, sprites};
    runtime::ScopedService<core::ManagementServices> managementScope{&core::installManagementServices,
                                                                     management};
    runtime::ScopedService<core::MenuStateServices> menuScope{&core::installMenuStateServices, menuStates};

    // Sets up the fixed "today" (month 3, step 2) that `post`'s defaults and the answer-panel
    // cases assume. The user's club is 5, with record space for 20 clubs and 50 players and an
    // 800-high, 480-wide drawing surface.
    void SetUp() override {
        TextFixture::SetUp();
        GameStatics* const s = game::statics();
        s->userTeam = 5;
        s->teamRecords = runtime::newByteArray(64 * 20);
        s->playerRecords = runtime::newByteArray(37 * 50);
        s->currentGraphics = core::createMutableImage(480, 800)->getGraphics();
        s->menuState = kInboxState;
        // The first frame after `SetUp` runs with `framesInState` 1; `frame` sets it to 2 for
        // every later one.
        s->framesInState = 1;
        s->touchedActionButton = -1;
        s->monthIndex = 3;
        s->matchDayIndex = 2;
        // The offers about the user's club are listed.
        s->messageOptions = runtime::newByteArray(27);
        s->teamCount = 20;
        // 100 ring slots of 27 bytes each, the same length `post` gives every record it files.
        const jint ringSize[] = {100, 27};
        s->inboxRing = runtime::newMultiArray("[[B", ringSize, 2);
        // Twelve month text ids, one per season month; the row-date test reads entry 8 for season
        // month 2.
        s->monthTexts = table({661, 662, 663, 664, 665, 666, 667, 668, 669, 670, 671, 672});
        // Eight day numbers indexed by step, so step 7 maps to 28, the day the row-date test
        // expects.
        s->matchDayTable = table({2, 6, 9, 12, 16, 20, 23, 28});
        s->competitionNameTexts = table({10, 11, 12, 13, 14, 15});
        installTexts();
    }

    // Copies the values in order into a new array of the same length; an empty list gives a
    // zero-length array.
    static runtime::IntArray* table(std::initializer_list<jint> values) {
        runtime::IntArray* const array = runtime::newIntArray(static_cast<jint>(values.size()));
        jint k = 0;
        for (const jint v : values) {
            (*array)[k++] = v;
        }
        return array;
    }

    // Text n of the package reads "T<n>" followed by tail.
    static void installTexts(const std::string& tail = "") {
        constexpr jint kTexts = 1300;
        std::string all;
        runtime::IntArray* const offsets = runtime::newIntArray(kTexts + 1);
        for (jint id = 0; id < kTexts; ++id) {
            (*offsets)[id] = static_cast<jint>(all.size());
            all += "T" + std::to_string(id) + tail;
        }
        (*offsets)[kTexts] = static_cast<jint>(all.size());
        runtime::ByteArray* const bytes = runtime::newByteArray(static_cast<jint>(all.size()));
        // Characters are narrowed one by one to bytes, which keeps ASCII text unchanged.
        for (size_t k = 0; k < all.size(); ++k) {
            (*bytes)[static_cast<jint>(k)] = static_cast<runtime::jbyte>(all[k]);
        }
        GameStatics* const s = game::statics();
        s->textOffsets = offsets;
        s->textBytes = bytes;
        s->textCount = kTexts;
    }

    // Club t is called "CLUB<t>" and player p "PLAYER<p>".
    static void installNames() {
        GameStatics* const s = game::statics();
        constexpr jint kTeams = 20;
        constexpr jint kPlayers = 50;
        std::string all;
        s->teamInfoRecords = runtime::newByteArray(club::kTeamNameBase + club::kTeamStride * kTeams);
        s->playerInfoRecords = runtime::newByteArray(club::kPlayerInfoBytes * kPlayers);
        // The offset is split big-endian across two bytes, so only names starting below 65536 fit.
        // The few hundred bytes here stay far below that.
        const auto name = [&all](ByteArray* const directory, const jint at, const std::string& text) {
            (*directory)[at] = runtime::i2b(static_cast<jint>(all.size()) >> 8);
            (*directory)[at + 1] = runtime::i2b(static_cast<jint>(all.size()));
            (*directory)[at + 2] = runtime::i2b(static_cast<jint>(text.size()));
            all += text;
        };
        for (jint t = 0; t < kTeams; ++t) {
            name(s->teamInfoRecords, club::kTeamNameBase + club::kTeamStride * t, "CLUB" + std::to_string(t));
        }
        for (jint p = 0; p < kPlayers; ++p) {
            name(s->playerInfoRecords, club::kPlayerInfoBytes * p + club::kPlayerNameOffset,
                 "PLAYER" + std::to_string(p));
        }
        s->nameBytes = runtime::newByteArray(static_cast<jint>(all.size()));
        for (size_t k = 0; k < all.size(); ++k) {
            (*s->nameBytes)[static_cast<jint>(k)] = static_cast<runtime::jbyte>(all[k]);
        }
    }

    // Stores the club as a big-endian 16-bit value in bytes 17 and 18 of the player's record. Club
    // 7 becomes the bytes 0 and 7.
    static void setPlayerClub(const jint player, const jint team) {
        ByteArray* const records = game::statics()->playerRecords;
        (*records)[player * club::kPlayerRecordBytes + 17] = runtime::i2b(team >> 8);
        (*records)[player * club::kPlayerRecordBytes + 18] = runtime::i2b(team);
    }

    // Every text carries the markers of the clubs and players the message bodies name.
    static void installMarkedTexts() {
        std::string markers;
        for (const jint marker : {202, 216, 228, 236, 239, 241, 242, 252, 253, 254, 259, 264, 268}) {
            markers += " " + testing_support::textOf(runtime::getConstantString(marker));
        }
        installTexts(markers);
    }

    // Whether text names prefix + n (and not a longer number).
    static bool names(const std::string& text, const std::string& prefix, const jint n) {
        const std::string name = prefix + std::to_string(n);
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            const size_t after = at + name.size();
            if (after >= text.size() || text[after] < '0' || text[after] > '9') {
                return true;
            }
        }
        return false;
    }

    // Files the messages oldest first and lists them as the screen's entry does.
    void post(const std::vector<Message>& messages) {
        for (const Message& m : messages) {
            ByteArray* const record = runtime::newByteArray(27);
            (*record)[0] = runtime::i2b(m.type);
            (*record)[20] = runtime::i2b(255);
            (*record)[23] = runtime::i2b(255);
            (*record)[24] = runtime::i2b(255);
            (*record)[18] = 3;
            (*record)[19] = 0x12; // read, step 2
            (*record)[1] = 0;
            (*record)[2] = 5; // from the user's club, so offers are listed
            for (const auto& [at, value] : m.bytes) {
                (*record)[at] = runtime::i2b(value);
            }
            club::storeRecentRecord(record);
        }
        // Rebuilds the list and unread count from the ring, which is why the ring must be filled
        // first.
        club::refreshInboxScreen();
        game::statics()->inboxCursor = 0;
        game::statics()->inboxTop = 0;
    }

    // One repainted frame with keys pressed in it.
    void frame(const jint keys, const jint mode = 0) {
        GameStatics* const s = game::statics();
        s->pressedKeys = keys;
        s->redrawAll = 1;
        updateInboxScreen(mode);
        s->pressedKeys = 0;
        s->framesInState = 2;
    }

    // The record at list position pos.
    static ByteArray* listedAt(const jint pos) {
        GameStatics* const s = game::statics();
        return season::messageAt((*s->inboxListOffsets)[pos]);
    }

    // The text ids of the button rows painted since the last call.
    std::vector<std::vector<jint>> panels() {
        std::vector<std::vector<jint>> rows;
        for (const std::string& call : log.take({"paintButtonRow"})) {
            std::vector<jint> ids;
            const std::string arguments = call.substr(call.find(' ') + 1);
            size_t at = 0;
            jint index = 0;
            while (at <= arguments.size()) {
                const size_t comma = arguments.find(',', at);
                const std::string value =
                    arguments.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
                // The index counts every value, including the two skipped ones, before the
                // comparison.
                if (index++ >= 2) {
                    ids.push_back(std::stoi(value));
                }
                if (comma == std::string::npos) {
                    break;
                }
                at = comma + 1;
            }
            rows.push_back(ids);
        }
        return rows;
    }
};

// With six rows the top row only moves once the cursor would leave a four-row window. Down from 3
// to 4 moves top from 0 to 1, while going up the top stays at 2 until the cursor reaches 1.
TEST_F(InboxScreenTest, TheCursorStopsAtBothEndsAndTheListScrollsAtTheFifthRow) {
    post(std::vector<Message>(6, Message{40, {}}));
    GameStatics* const s = game::statics();
    ASSERT_EQ(s->inboxListCount, 6);
    struct Step {
        jint key;
        jint cursor;
        jint top;
    };
    const std::vector<Step> steps{
        {core::kKeyUp, 0, 0},   {core::kKeyDown, 1, 0}, {core::kKeyDown, 2, 0}, {core::kKeyDown, 3, 0},
        {core::kKeyDown, 4, 1}, {core::kKeyDown, 5, 2}, {core::kKeyDown, 5, 2}, {core::kKeyUp, 4, 2},
        {core::kKeyUp, 3, 2},   {core::kKeyUp, 2, 2},   {core::kKeyUp, 1, 1},   {core::kKeyUp, 0, 0},
        {core::kKeyUp, 0, 0},
    };
    jint n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(n++);
        frame(step.key);
        EXPECT_EQ(s->inboxCursor, step.cursor);
        EXPECT_EQ(s->inboxTop, step.top);
    }
    // Navigation alone never asks for another screen.
    EXPECT_TRUE(menuStates.states.empty());
}

// With three rows, four presses of down stop the cursor at the last row instead of wrapping to 0,
// and the list never scrolls.
TEST_F(InboxScreenTest, AShortListNeitherScrollsNorWraps) {
    post(std::vector<Message>(3, Message{40, {}}));
    GameStatics* const s = game::statics();
    for (const jint key : {core::kKeyDown, core::kKeyDown, core::kKeyDown, core::kKeyDown}) {
        frame(key);
    }
    EXPECT_EQ(s->inboxCursor, 2);
    EXPECT_EQ(s->inboxTop, 0);
}

// Both messages start unread. Four frames on row 0 mark only that record read and lower the unread
// count once, from 2 to 1, not once per frame.
TEST_F(InboxScreenTest, ReadingAnUnreadMessageLowersTheUnreadCountOnce) {
    post({{40, {{19, 0x02}}}, {40, {{19, 0x02}}}});
    GameStatics* const s = game::statics();
    ASSERT_EQ(s->inboxUnread, 2);
    // Cleared so that only marking the message read can set it again.
    s->saveNeeded = 0;
    for (jint k = 0; k < 4; ++k) {
        frame(0);
    }
    EXPECT_EQ(s->inboxUnread, 1);
    EXPECT_EQ((*listedAt(0))[19] & 0x10, 0x10);
    EXPECT_EQ((*listedAt(1))[19] & 0x10, 0);
    EXPECT_EQ(s->saveNeeded, 1);
}

// Type 116 is filed last, so it is row 0 with month 2, step 7, while type 8 keeps today's month 3,
// step 2. Subjects are matched at x 60 and dates at x 420.
TEST_F(InboxScreenTest, RowsShowTheSubjectByTypeAndTodayOrTheDate) {
    post({{8, {}}, {116, {{18, 2}, {19, 0x17}}}});
    frame(0);
    const std::vector<std::string> calls = log.take();
    // The prefix ends in a space, the x and a comma. The text must therefore be the whole drawn
    // string at that x, at any y.
    const auto drawn = [&calls](const std::string& text, const jint x) {
        const std::string prefix = "drawString " + text + " " + std::to_string(x) + ",";
        for (const std::string& call : calls) {
            if (call.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    };
    const std::string today = testing_support::textOf(core::getText(553));
    EXPECT_TRUE(drawn(testing_support::textOf(core::getText(55)), 60)) << "type 116's subject";
    EXPECT_TRUE(drawn(testing_support::textOf(core::getText(67)), 60)) << "type 8's subject";
    EXPECT_TRUE(drawn(today, 420)) << "the message of today";
    // Season month 2 is September.
    const std::string lastDay = testing_support::textOf(core::getText((*game::statics()->monthTexts)[8])) +
                                testing_support::textOf(runtime::getConstantString(124)) +
                                testing_support::textOf(core::getText(164));
    EXPECT_TRUE(drawn(lastDay, 420)) << "month 2, step 7: the 28th";
}

// Pairs of message type and subject text id; several types share one subject, such as 12 and 109
// under 237.
TEST_F(InboxScreenTest, TheSubjectTableCoversEveryListedGroup) {
    const std::vector<std::pair<jint, jint>> cases{
        {8, 67},   {9, 558},  {10, 559},  {11, 560}, {12, 237}, {109, 237}, {13, 118}, {17, 118}, {15, 947},
        {16, 555}, {61, 555}, {18, 726},  {19, 727}, {20, 785}, {21, 746},  {25, 793}, {27, 371}, {57, 371},
        {30, 802}, {31, 100}, {32, 1058}, {50, 121}, {54, 121}, {110, 121}, {59, 557}, {60, 554}, {108, 554},
        {69, 556}, {90, 55},  {113, 55},  {117, 55}, {2, 96},   {40, 96},
        {119, 62}, // the board's warning that money is running short, under the money subject
        {62, 534}, // the year's second half and a new month, under the calendar, not "Transfers"
        {63, 534},
    };
    for (const auto& [type, text] : cases) {
        EXPECT_EQ(inboxSubjectText(type), text) << type;
    }
}

// All four pop-ups are pending at once. Each press of fire serves only the first pending one in
// the order choice, option, confirmation, notice, and `inboxPopupOpen` stays 1 until all four are
// done.
TEST_F(InboxScreenTest, ThePopUpsAreServedOneAFrameInTheirOrder) {
    post({{15, {{4, 255}}}});
    GameStatics* const s = game::statics();
    // Gives the pop-ups a question text.
    s->inboxQuestionText = runtime::getConstantString(1);
    s->choicePopupPending = s->optionPopupPending = s->upgradeDialogOpen = s->noticePopupPending = 1;
    struct Step {
        const char* served;
        jboolean choice, option, confirmation, notice;
    };
    const std::vector<Step> steps{
        {"choice", 0, 1, 1, 1},
        {"option", 0, 0, 1, 1},
        {"confirmation", 0, 0, 0, 1},
        {"notice", 0, 0, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.served);
        EXPECT_EQ(inboxPopupOpen(), 1);
        frame(core::kKeyFire);
        EXPECT_EQ(s->choicePopupPending, step.choice);
        EXPECT_EQ(s->optionPopupPending, step.option);
        EXPECT_EQ(s->upgradeDialogOpen, step.confirmation);
        EXPECT_EQ(s->noticePopupPending, step.notice);
    }
    EXPECT_EQ(inboxPopupOpen(), 0);
}

// Both pop-ups have three entries: down from the third goes to the first, and up from the first
// goes to the third. The right soft key closes a pop-up and leaves the record byte as posted, 255
// in byte 4 and 0 in byte 5. Fire with the cursor on 0 stores 0 for the choice and 1 for the
// option.
TEST_F(InboxScreenTest, ThePopUpCursorsWrapAndTheChoiceIsStoredOnlyOnFire) {
    GameStatics* const s = game::statics();
    struct Case {
        const char* name;
        jint type;
        jint at; // the byte the pop-up stores into
        jboolean* flag;
        jint stored; // the value for the cursor at 0
    };
    const std::vector<Case> cases{
        {"numbered choice", 15, 4, &s->choicePopupPending, 0},
        {"option", 20, 5, &s->optionPopupPending, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the ring indices leaves this case's message as the only record, listed at
        // position 0.
        s->inboxStart = s->inboxWrite = s->inboxCount = 0;
        post({{c.type, {{4, 255}, {5, 0}}}});
        s->inboxQuestionText = runtime::getConstantString(1);
        *c.flag = 1;
        s->menuChoice = 2;
        frame(core::kKeyDown);
        EXPECT_EQ(s->menuChoice, 0) << "down from the third wraps to the first";
        frame(core::kKeyUp);
        EXPECT_EQ(s->menuChoice, 2) << "up from the first wraps to the third";
        frame(core::kKeyRightSoft);
        EXPECT_EQ(*c.flag, 0);
        EXPECT_EQ((*listedAt(0))[c.at] & 0xFF, c.at == 4 ? 255 : 0) << "closed without storing";
        *c.flag = 1;
        s->menuChoice = 0;
        frame(core::kKeyFire);
        EXPECT_EQ(*c.flag, 0);
        EXPECT_EQ((*listedAt(0))[c.at] & 0xFF, c.stored);
    }
}

// Painting alone decides the panels. A message answered (byte 20 no longer 255) or taken up shows
// none. An offer shows one only when byte 24 names the user's club 5. A news offer loses its third
// button after three counters (byte 26 at 3) and on step 7 of months 1 and 6, but keeps it on step
// 6.
TEST_F(InboxScreenTest, TheAnswerPanelsOfferTheAnswersOfTheirType) {
    GameStatics* const s = game::statics();
    struct Case {
        const char* name;
        Message message;
        // The defaults equal `SetUp`'s today, which the month-and-step overrides change case by
        // case.
        jint month = 3;
        jint step = 2;
        std::vector<std::vector<jint>> panels;
    };
    const std::vector<Case> cases{
        {"bid reply awaiting", {2, {{9, 0}}}, 3, 2, {{228, 589}}},
        {"bid reply answered", {2, {{9, 0}, {20, 2}}}, 3, 2, {}},
        {"bid reply taken up", {2, {{9, 99}}}, 3, 2, {}},
        {"contract reply awaiting", {3, {{15, 0}}}, 3, 2, {{228, 589}}},
        {"contract reply to renegotiate", {3, {{15, 2}}}, 3, 2, {{592, 589}}},
        {"offer for the user's player", {4, {{16, 0}, {23, 0}, {24, 5}}}, 3, 2, {{592, 1114, 593}}},
        {"offer for another club's player", {4, {{16, 0}, {23, 0}, {24, 9}}}, 3, 2, {}},
        {"counter-offer of kind 2", {5, {{9, 2}}}, 3, 2, {{592, 589}}},
        {"counter-offer of kind 1", {5, {{9, 1}}}, 3, 2, {{67, 589}}},
        {"counter-offer without a kind", {5, {{9, 0}}}, 3, 2, {}},
        {"contracts end", {8, {}}, 3, 2, {{67, 589}}},
        {"job offer", {10, {{2, 0}, {3, 7}}}, 3, 2, {{591, 589}}},
        {"news offer", {116, {{9, 2}, {26, 0}}}, 3, 2, {{997, 589, 1057}}},
        {"news offer countered three times", {116, {{9, 2}, {26, 3}}}, 3, 2, {{997, 589}}},
        {"news offer on month 1's last step", {116, {{9, 2}, {26, 0}}}, 1, 7, {{997, 589}}},
        {"news offer on month 6's last step", {116, {{9, 2}, {26, 0}}}, 6, 7, {{997, 589}}},
        {"news offer on month 6's step 6", {116, {{9, 2}, {26, 0}}}, 6, 6, {{997, 589, 1057}}},
        {"news offer answered", {116, {{9, 2}, {20, 1}}}, 3, 2, {}},
        {"plain news", {60, {}}, 3, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->inboxStart = s->inboxWrite = s->inboxCount = 0;
        post({c.message});
        s->monthIndex = c.month;
        s->matchDayIndex = c.step;
        // Clears the log so `panels` sees only this frame's rows.
        log.take();
        frame(0);
        EXPECT_EQ(panels(), c.panels);
        EXPECT_TRUE(menuStates.states.empty());
    }
}

// Each case answers the newest message with `panelChoice` as the chosen button and fire. It then
// checks the menu states asked for, bytes of the answered record, whether the confirmation opened,
// and that no answer is left pending.
TEST_F(InboxScreenTest, EachAnswerChangesItsRecordAndLeadsToItsScreen) {
    GameStatics* const s = game::statics();
    struct Expect {
        jint at;
        jint value;
    };
    struct Case {
        const char* name;
        std::vector<Message> messages; // the last is shown
        jint answer;
        std::vector<jint> states;
        std::vector<Expect> shown; // bytes of the shown record afterwards
        jboolean dialog = 0;       // the confirmation opened
    };
    const std::vector<Case> cases{
        {"bid reply: bid again", {{2, {{3, 0}, {4, 7}}}}, 0, {kBidOfferState}, {{20, 255}}},
        {"bid reply: decline", {{2, {{3, 0}, {4, 7}}}}, 1, {}, {{20, 2}}},
        {"counter-offer kind 2: answer", {{5, {{9, 2}, {3, 0}, {4, 7}}}}, 0, {kBidAnswerState}, {}},
        {"counter-offer kind 3: answer", {{5, {{9, 3}}}}, 0, {kContractAnswerState}, {}},
        {"counter-offer kind 5: answer", {{5, {{9, 5}}}}, 0, {kContractOfferState}, {}},
        {"counter-offer: decline", {{5, {{9, 2}}}}, 1, {}, {{20, 2}}},
        {"offer for the user's player: counter",
         {{4, {{16, 0}, {23, 0}, {24, 5}, {8, 100}}}},
         0,
         {kCounterOfferState},
         {}},
        {"offer for the user's player: accept", {{4, {{16, 0}, {23, 0}, {24, 5}}}}, 1, {}, {{20, 255}}, 1},
        {"offer for the user's player: keep", {{4, {{16, 0}, {23, 0}, {24, 5}}}}, 2, {}, {{20, 2}, {22, 1}}},
        {"contracts end: see the list", {{8, {}}}, 0, {kSeasonListState}, {{0, 255}}},
        {"contracts end: dismiss", {{8, {}}}, 1, {}, {{0, 255}}},
        {"job offer: accept", {{8, {}}, {10, {}}, {10, {{2, 0}, {3, 7}}}}, 0, {kInboxState}, {{0, 255}}},
        {"job offer: decline", {{10, {{2, 0}, {3, 7}}}}, 1, {}, {{0, 255}}},
        {"news offer: accept", {{116, {{9, 2}}}}, 0, {}, {{20, 1}}},
        {"news offer: decline", {{116, {{9, 2}}}}, 1, {}, {{20, 2}}},
        {"news offer: counter", {{116, {{9, 2}, {26, 1}}}}, 2, {}, {{20, 3}, {26, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // State from the previous case is cleared so each case starts from an empty ring, no
        // dialog, no pending club and no recorded states.
        s->inboxStart = s->inboxWrite = s->inboxCount = 0;
        s->upgradeDialogOpen = 0;
        s->pendingTeam = -1;
        menuStates.states.clear();
        post(c.messages);
        // The newest is listed first.
        ByteArray* const shown = listedAt(0);
        s->panelChoice = c.answer;
        frame(core::kKeyFire);
        EXPECT_EQ(menuStates.states, c.states);
        for (const Expect& e : c.shown) {
            EXPECT_EQ((*shown)[e.at] & 0xFF, e.value) << "byte " << e.at;
        }
        EXPECT_EQ(s->upgradeDialogOpen, c.dialog);
        EXPECT_EQ(s->answerPending, 0);
    }
}

// The offer from club 7 is newest and is answered. Club 7 becomes the pending club, and byte 0 is
// set to 255 in both job offers and the contract notice, leaving type 40 as the one listed row.
TEST_F(InboxScreenTest, AcceptingAJobTakesTheOfferingClubAndDropsTheOtherOffersAndNotices) {
    GameStatics* const s = game::statics();
    post({{8, {}}, {40, {}}, {10, {{2, 0}, {3, 12}}}, {10, {{2, 0}, {3, 7}}}});
    frame(core::kKeyFire);
    EXPECT_EQ(s->pendingTeam, 7);
    jint deleted = 0;
    // Scans every ring record, not just the listed ones, since deleted records drop out of the
    // list.
    for (jint i = 0; i < s->inboxCount; ++i) {
        deleted += ((*season::messageAt(i))[0] & 0xFF) == 255 ? 1 : 0;
    }
    EXPECT_EQ(deleted, 3) << "both job offers and the contract notice";
    EXPECT_EQ(s->inboxListCount, 1) << "only the other message stays listed";
    EXPECT_EQ(s->saveNeeded, 1);
}

// An offer whose club bytes are both 0xFF names no club, so accepting it sets no pending club. It
// still asks for the inbox state.
TEST_F(InboxScreenTest, AnAcceptedOfferFromNoClubOfTheDatabaseMovesNoOne) {
    GameStatics* const s = game::statics();
    s->pendingTeam = -1;
    post({{10, {{2, 0xFF}, {3, 0xFF}}}});
    frame(core::kKeyFire);
    EXPECT_EQ(s->pendingTeam, -1);
    EXPECT_EQ(menuStates.states, std::vector<jint>{kInboxState});
    EXPECT_EQ(s->gameOverPending, 0) << "kept on by the board, he stays where he is";

    // Dismissed (the board's decision 3 in byte 4), he has no club to go to: the career ends.
    post({{10, {{2, 0xFF}, {3, 0xFF}, {4, 3}}}});
    frame(core::kKeyFire);
    EXPECT_EQ(s->pendingTeam, -1);
    EXPECT_EQ(s->gameOverPending, 1);
    EXPECT_EQ(s->gameOverReason, 2);
    EXPECT_EQ((*season::messageAt(s->inboxCount - 1))[0], 9) << "the board's message tells him";
}

// What the club database writes and the screen reads, type by type: every message type the game
// posts goes through the database with the parameters its poster passes, is listed and shown, and
// the clubs and players the screen then names must be the ones the poster meant.
TEST_F(InboxScreenTest, TheScreenReadsTheBytesTheDatabaseWrites) {
    GameStatics* const s = game::statics();
    constexpr jint kOther = 7;   // the club of player kTheirs
    constexpr jint kThird = 12;  // the user's opponent of the day
    constexpr jint kTheirs = 21; // a player of kOther
    constexpr jint kOurs = 30;   // a player of the user's club
    installNames();
    installMarkedTexts();
    setPlayerClub(kTheirs, kOther);
    setPlayerClub(kOurs, 5);
    // A seeded generator, so any random choice the posters make repeats from run to run.
    s->gameRandom = runtime::newObject<runtime::java_util_Random>(7);
    // The user's fixture of the day, at home against kThird.
    s->competitionTeams = runtime::newShortArray(2);
    (*s->competitionTeams)[0] = 5;
    (*s->competitionTeams)[1] = kThird;
    // Slot 0 holds the user's club 5 and slot 1 holds `kThird`, so the day's fixture is 5 at home
    // against 12.
    s->userCompetitionSlot = 0;
    s->userOpponentSlot = 1;
    s->userAtHome = 1;
    // The deal a reply answers: the user's bid for kTheirs of kOther.
    ByteArray* const bid = runtime::newByteArray(27);
    for (const auto& [at, value] : std::vector<std::pair<jint, jint>>{
             {0, 1}, {2, 5}, {4, kTheirs}, {8, 100}, {9, 1}, {10, 1}, {20, 255}, {24, kOther}}) {
        (*bid)[at] = runtime::i2b(value);
    }
    // Together with `offerMessage` this gives the reply types a bid to read: player 21 of club 7
    // for 100.
    s->chosenPlayer = kTheirs;
    s->offerAmount = 100;
    struct Case {
        const char* name;
        jint type;
        std::vector<jint> parameters; // p1, p2, ... as its poster passes them (the rest -1)
        std::vector<jint> clubs;      // named by the screen
        std::vector<jint> players;    // named by the screen
        bool listed = true;
    };
    const std::vector<Case> cases{
        {"the user's bid (never listed)", 1, {}, {}, {}, false},
        {"the answer to the bid", 2, {-1, -1, -1, 1}, {kOther}, {kTheirs}},
        {"a contract talk", 3, {kTheirs, 500, 3, -1, 1, 100}, {kOther}, {kTheirs}},
        {"another club's loan request for the user's player", 4, {kThird, 5, kOurs}, {kThird}, {kOurs}},
        {"a counter-offer", 5, {0}, {kOther}, {kTheirs}},
        {"a contract answer", 6, {-1, -1, -1, 1}, {}, {}},
        {"the own player's contract", 7, {kOurs}, {}, {kOurs}},
        {"contracts end", 8, {}, {}, {}},
        {"the board's warning (never listed)", 9, {}, {}, {}, false},
        {"a job offer", 10, {kOther}, {kOther}, {}},
        {"the draw", 12, {}, {5, kThird}, {}},
        {"the scouts' report", 13, {2, 3}, {}, {}},
        {"a scout's player report", 14, {kTheirs, 1500, 2}, {}, {kTheirs}},
        {"the manager's last season", 16, {}, {}, {}},
        {"promoted", 18, {kThird, 0}, {kThird}, {}},
        {"relegated", 19, {kThird, 1}, {kThird}, {}},
        {"a listed opponent", 20, {}, {5, kThird}, {}},
        {"the fixture's notice", 21, {3}, {}, {}},
        {"a contract over the budget", 23, {kOurs, 600, 3}, {}, {kOurs}},
        {"a bid beyond the funds", 24, {5, kOther, kTheirs, 1000}, {}, {kTheirs}},
        {"the match preview", 25, {}, {}, {}},
        {"the award round-up", 27, {kTheirs, kOurs, -1, 12, 9, -1, 0}, {}, {kTheirs, kOurs}},
        {"the second award round-up", 28, {kTheirs, kOurs, -1, 12, 9, -1, 1}, {}, {kTheirs, kOurs}},
        {"the third award round-up", 29, {kTheirs, kOurs, -1, 72, 65, -1, 2}, {}, {kTheirs, kOurs}},
        {"a player's bonus", 30, {kOurs}, {}, {kOurs}},
        {"the training report", 31, {kOurs, kTheirs, kOurs}, {}, {}},
        {"a new skill", 32, {kOurs, 2}, {}, {kOurs}},
        {"the transfer window", 33, {4}, {}, {}},
        {"a top result", 50, {614, kThird}, {kThird}, {}},
        {"a league win", 51, {615, -1, -1, -1, -1, -1, -1, -1, -1, 0}, {}, {}},
        {"a league defeat", 52, {616, -1, -1, -1, -1, -1, -1, -1, -1, 0}, {}, {}},
        {"a league draw", 53, {617, -1, -1, -1, -1, -1, -1, -1, -1, 0}, {}, {}},
        {"a milestone", 54, {618, kThird, -1, -1, -1, -1, -1, 5}, {kThird}, {}},
        {"an award", 55, {619, -1, -1, 5, -1, -1, -1, -1, -1, 0}, {5}, {}},
        {"the second award", 56, {620, -1, -1, 5, -1, -1, -1, -1, -1, 0}, {5}, {}},
        {"the third award", 57, {621, -1, -1, 5, -1, -1, -1, -1, -1, 0}, {5}, {}},
        {"the season's closing fixtures", 58, {622, 1, -1, -1, -1, -1, -1, -1, -1, 0}, {}, {}},
        {"back in training", 59, {623, -1, -1, -1, kOurs}, {}, {kOurs}},
        {"a retirement", 61, {625, -1, -1, -1, kOurs}, {}, {kOurs}},
        {"the new half", 62, {626}, {}, {}},
        {"the new month", 63, {627}, {}, {}},
        {"a top signing", 67, {631, -1, -1, -1, kTheirs, -1, -1, -1, 1000}, {}, {kTheirs}},
        {"a sale's news", 68, {632, -1, -1, -1, kOurs, -1, -1, -1, 1000}, {}, {kOurs}},
        {"a signing", 72, {636, 5, kOther, -1, kTheirs, -1, -1, 1, 1000}, {kOther}, {kTheirs}},
        {"a sale", 73, {637, -1, kThird, -1, kOurs, -1, -1, 1, 1000}, {kThird}, {kOurs}},
        {"a loan's end", 89, {kOurs, 5, kThird}, {5, kThird}, {kOurs}},
        {"the listings cleared", 74, {638}, {}, {}},
        {"a failed deal", 90, {116, kThird, kOther, 0, kTheirs}, {kThird}, {kTheirs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->inboxStart = s->inboxWrite = s->inboxCount = 0;
        // Set again in every case, so each reply reads the same bid record.
        s->offerMessage = bid;
        // Twelve parameters, with any the case leaves out passed as -1.
        jint p[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        for (size_t k = 0; k < c.parameters.size(); ++k) {
            p[k] = c.parameters[k];
        }
        club::postInboxMessage(c.type, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10],
                               p[11]);
        club::refreshInboxScreen();
        jint shown = -1;
        // Keeps the last listed position whose type byte matches. It stays -1 when the type is not
        // listed, which must agree with `listed`.
        for (jint pos = 0; pos < s->inboxListCount; ++pos) {
            if (((*listedAt(pos))[0] & 0xFF) == c.type) {
                shown = pos;
            }
        }
        ASSERT_EQ(shown >= 0, c.listed);
        if (shown < 0) {
            continue;
        }
        // Cursor and top both on that row, so this frame opens that message.
        s->inboxCursor = shown;
        s->inboxTop = shown;
        // Clearing both logs leaves only this frame's text, from the painter calls and the
        // recorder's lines, in the one string searched.
        log.take();
        recorder.take();
        frame(0);
        std::string drawn;
        for (const std::string& call : log.take({"drawString"})) {
            drawn += call + "\n";
        }
        for (const game::testing::DrawnLine& line : recorder.take()) {
            drawn += line.text + "\n";
        }
        // `names` rejects longer numbers, so club 1 is not found inside CLUB12.
        for (const jint club : c.clubs) {
            EXPECT_TRUE(names(drawn, "CLUB", club)) << "club " << club << " in:\n" << drawn;
        }
        for (const jint player : c.players) {
            EXPECT_TRUE(names(drawn, "PLAYER", player)) << "player " << player << " in:\n" << drawn;
        }
    }
}

// The bodies whose values the screen puts in itself: each marker gets the value its poster wrote,
// none is left for the player to read, and a value that is not there leaves its line out.
TEST_F(InboxScreenTest, TheBodiesFillEveryMarkerWithTheValueTheirPosterWrote) {
    installNames();
    std::map<jint, std::string> texts{{753, "GATE #B7"},
                                      {795, "#A0 MEET #A1"},
                                      {247, "FAVOURITES #A2"},
                                      {249, "EVEN"},
                                      {804, "BEST #A7 #A8 #A9"},
                                      {801, "#PL LEARNT #B3"},
                                      {1004, "WINDOW ENDS IN #T3"},
                                      {1009, "LAST DAY OF #T3"},
                                      {399, "REFLEXES"},
                                      {1, "SPEED"},
                                      {805, "#A5 #A6: #A7 #B0, #A8 #B1, #A9 #B2."},
                                      {576, "TODAYS MATCH"},
                                      {568, "ANSWERED"},
                                      {589, "DECLINE"},
                                      {10, "LEAGUE"},
                                      {123, "GOALS"},
                                      {166, "K"},
                                      {167, "$"},
                                      {234, "M"}};
    for (jint month = 0; month < 12; ++month) {
        texts[661 + month] = "MONTH" + std::to_string(month);
    }
    for (jint flag = 0; flag < 9; ++flag) {
        texts[13 + flag] = "SKILL" + std::to_string(flag);
    }
    game::testing::installTextPackage(texts);
    // Set again before any message is posted.
    game::statics()->menuState = kInboxState;
    const struct {
        const char* name;
        Message message;
        std::vector<std::string> shown; // each drawn somewhere in the body
        std::vector<std::string> absent;
    } cases[] = {
        {"the gate of a home match",
         {21, {{1, 0}, {2, 0}, {3, 0x23}, {4, 0x45}, {18, 3}}},
         {"GATE $9.02 M"},
         {}},
        {"a preview the user is favoured in",
         {25, {{1, 0}, {2, 5}, {3, 0}, {4, 12}, {5, 0}}},
         {"CLUB5 MEET CLUB12", "FAVOURITES CLUB5"},
         {"EVEN"}},
        {"a preview the opponent is favoured in",
         {25, {{1, 0}, {2, 5}, {3, 0}, {4, 12}, {5, 3}}},
         {"CLUB5 MEET CLUB12", "FAVOURITES CLUB12"},
         {"EVEN"}},
        {"an even preview",
         {25, {{1, 0}, {2, 5}, {3, 0}, {4, 12}, {5, 2}}},
         {"CLUB5 MEET CLUB12", "EVEN"},
         {"FAVOURITES"}},
        {"a preview without a fixture",
         {25, {{1, 255}, {2, 255}, {3, 255}, {4, 255}, {5, 255}}},
         {},
         {"MEET", "FAVOURITES", "EVEN"}},
        {"the training report",
         {31, {{1, 0}, {2, 21}, {3, 0}, {4, 22}, {5, 0}, {6, 23}}},
         {"BEST PLAYER21 PLAYER22 PLAYER23"},
         {}},
        {"a new skill", {32, {{1, 0}, {2, 30}, {3, 4}, {9, 255}}}, {"PLAYER30", "LEARNT SKILL4"}, {"SPEED"}},
        {"a new skill with a rating",
         {32, {{1, 0}, {2, 30}, {3, 4}, {9, 3}, {10, 0}}},
         {"LEARNT SKILL4", "REFLEXES"},
         {}},
        {"an award round-up with two places",
         {27, {{1, 0}, {2, 21}, {3, 0}, {4, 22}, {5, 255}, {6, 255}, {7, 12}, {8, 9}, {9, 255}, {10, 0}}},
         {"LEAGUE GOALS: PLAYER21 12, PLAYER22 9"},
         {"255", "null"}},
        {"the day's fixture in a competition", {12, {{1, 0}, {3, 0}, {4, 5}, {5, 0}, {6, 12}}},
         {"TODAYS MATCH LEAGUE\n"}, {}},
        {"the day's fixture without its competition", {12, {{1, 255}, {3, 0}, {4, 5}, {5, 0}, {6, 12}}},
         {"TODAYS MATCH\n"}, {}},
        {"a loan request for the user's player who cannot go: its state alone, not the decline button's word",
         {4, {{3, 0}, {4, 30}, {16, 1}, {23, 0}, {24, 5}}},
         {"ANSWERED"},
         {"DECLINE"}},
        {"the transfer window", {33, {{1, 0}, {2, 4}, {18, 1}}}, {"WINDOW ENDS IN MONTH7"}, {"LAST DAY"}},
        {"the transfer window's last day",
         {33, {{1, 0}, {2, 7}, {18, 6}}},
         {"LAST DAY OF MONTH0"},
         {"ENDS IN"}},
    };
    // Each case starts from an empty ring, so the posted message is row 0 and the one the frame
    // opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::statics()->inboxStart = game::statics()->inboxWrite = game::statics()->inboxCount = 0;
        post({c.message});
        log.take();
        recorder.take();
        frame(0);
        // Removes the label markup before searching: a '{' is dropped together with the character
        // after it, and every '`' is dropped.
        std::string drawn; // without the colour markup of the labels
        for (const game::testing::DrawnLine& line : recorder.take()) {
            for (size_t k = 0; k < line.text.size(); ++k) {
                if (line.text[k] == '{') {
                    ++k;
                } else if (line.text[k] != '`') {
                    drawn += line.text[k];
                }
            }
            drawn += "\n";
        }
        for (const std::string& shown : c.shown) {
            EXPECT_NE(drawn.find(shown), std::string::npos) << shown << " in:\n" << drawn;
        }
        for (const std::string& absent : c.absent) {
            EXPECT_EQ(drawn.find(absent), std::string::npos) << absent << " in:\n" << drawn;
        }
        // No '#' may survive, so every marker in the body must have been replaced or its line left
        // out.
        EXPECT_EQ(drawn.find('#'), std::string::npos) << "a marker left in:\n" << drawn;
    }
}

// In mode 0 an empty list asks once to leave the inbox. In mode 1, on the transfer inbox state,
// two frames ask for no screen and paint neither a button row nor the action bar.
TEST_F(InboxScreenTest, AnEmptyInboxLeavesInModeZeroAndSaysSoInModeOne) {
    GameStatics* const s = game::statics();
    // Lists the ring as `SetUp` left it, with no message posted, which gives zero rows.
    club::refreshInboxScreen();
    ASSERT_EQ(s->inboxListCount, 0);
    frame(0, 0);
    EXPECT_EQ(menuStates.states, std::vector<jint>{kInboxLeftState});
    menuStates.states.clear();
    s->menuState = kTransferInboxState;
    log.take();
    frame(0, 1);
    frame(0, 1);
    EXPECT_TRUE(menuStates.states.empty());
    EXPECT_TRUE(log.take({"paintButtonRow", "updateActionBar"}).empty());
}

} // namespace

} // namespace game::info
