// The finance screen's sections with a recording painter: the money rows of each view and menu
// state from one set of counters (amounts rounded to tens only when positive), the objective and
// result rows with their conditions; the ticket and upgrade section's input: the upgrade price
// sequence, the ground size capped, no third upgrade, the leave question restoring the prices.
#include "game/screens/info/pages/FinancePages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/services/ManagementServices.h"
#include "game/screens/info/pages/LabelValueRows.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/season/SeasonLookups.h"
#include "headless/TemporaryRoot.h"
#include "runtime/Arrays.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"
#include "tests/game/support/FrameworkFixture.h"
#include "tests/game/support/TextFixture.h"

namespace game::info::finance_pages_test {

namespace {

using runtime::jint;

// The user's team index, one of the four 64-byte records set up in SetUp.
constexpr jint kUser = 1;
// A monthly amount: the wage rows expect twelve times this value.
constexpr jint kWageBudget = 500;

class FinancePagesTest : public testing::TextFixture {
protected:
    // Numbered texts draw as "T" plus the id, so each rows() entry names the text ids the page
    // chose. Every lookup table gets distinct ids so a row shows which entry was read. The ticket
    // prices and both label arrays start equal, so the leave question has no change to ask about
    // until a key changes a price.
    void SetUp() override {
        TextFixture::SetUp();
        GameStatics* const s = statics();
        testing::installNumberedTexts();
        s->fontLineHeights = runtime::newByteArray(1);
        (*s->fontLineHeights)[0] = 22;
        s->userTeam = kUser;
        s->teamRecords = runtime::newByteArray(64 * 4);
        s->teamCount = 4;
        club::setTeamField60(kUser, kWageBudget);
        s->leagueTargetTexts = ids({203, 204, 205, 206, 307});
        s->leagueTargetTextsAlt = ids({207, 204, 205, 208});
        s->continentalStageTexts = ids({686, 209, 210, 211, 212, 307});
        s->cupStageTexts = ids({687, 209, 210, 211, 212, 307});
        s->cupStatus = runtime::newByteArray(4);
        s->ticketPrices = ids({1, 1, 1, 1, 1});
        s->ticketPriceTexts = ids({17, 34, 50});
        s->ticketPriceLabels = ids({34, 34, 34, 34, 34});
        s->keptTicketPriceLabels = ids({34, 34, 34, 34, 34});
        s->topState = 4;
    }
    // Builds an int array holding the listed values in order.
    static runtime::IntArray* ids(std::initializer_list<jint> values) {
        runtime::IntArray* const array = runtime::newIntArray(static_cast<jint>(values.size()));
        jint i = 0;
        for (const jint v : values) {
            (*array)[i++] = v;
        }
        return array;
    }
    // Formats through the same money routine as the page, so expectations don't depend on the
    // formatting.
    static std::string money(const jint amount) { return text(formatMoney(amount)); }
    // The right-aligned values drawn at x 456, by y.
    std::map<jint, std::string> values() {
        std::map<jint, std::string> found;
        for (const testing::DrawnLine& line : recorder.take()) {
            // Only right-aligned values, anchor 4 at x 456, count; a later line at the same y
            // replaces an earlier one.
            if (line.x == 456 && line.anchor == 4) {
                found[line.y] = line.text;
            }
        }
        return found;
    }
    // "label=value" of the label-value rows drawn (the row's label at x 40, its value after it).
    std::vector<std::string> rows() {
        std::vector<std::string> found;
        const std::vector<testing::DrawnLine> lines = recorder.take();
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // A row is a line at x 40 followed at once by another line on the same y further
            // right; anything else is skipped.
            if (lines[i].x == 40 && lines[i + 1].y == lines[i].y && lines[i + 1].x > 40) {
                found.push_back(lines[i].text + "=" + lines[i + 1].text + "@" + std::to_string(lines[i].y));
            }
        }
        return found;
    }
    // The frame's input: keys pressed this frame and no touch.
    static void keys(const jint mask) {
        GameStatics* const s = statics();
        // Clearing every touch flag and putting both pointer x values at -100 keeps any touch from
        // landing on a row. The mask is set as both held and newly pressed.
        s->touchDown = 0;
        s->touchPressedNow = 0;
        s->touchReleased = 0;
        s->pointerPressX = -100;
        s->pointerReleaseX = -100;
        s->pressedKeys = mask;
        s->frameKeys = mask;
    }

    testing::CallLog calls;
    testing::ScriptedManagement painter{calls};
    // Bought upgrades are written under this folder, so each test gets its own folder, which is
    // removed with the fixture.
    testing_support::TemporaryRoot root; // the programs folder the bought upgrades are stored in

private:
    runtime::ScopedService<core::ManagementServices> painterScope{&core::installManagementServices, painter};
};

// Positive amounts drop their units (19 to 10, 9 to 0); zero and negatives come back unchanged
// (-15 stays -15).
TEST_F(FinancePagesTest, OnlyPositiveAmountsAreRoundedTowardZeroToTens) {
    const std::pair<jint, jint> cases[] = {{15, 10}, {-15, -15}, {0, 0}, {10, 10}, {19, 10}, {-1, -1}, {9, 0}};
    for (const auto& [amount, rounded] : cases) {
        EXPECT_EQ(roundedToTens(amount), rounded) << amount;
    }
}

TEST_F(FinancePagesTest, TheMoneyRowsFollowTheViewAndTheMenuState) {
    GameStatics* const s = statics();
    s->userFundsBase = 100000;
    s->userFundsOut = 3000;
    s->userFundsIn = 2000;
    // 1234 a month is 14808 a year. The bill row shows 14808, but the remaining wage budget
    // subtracts the rounded 14800: 6000 - 14800 = -8800.
    s->userWageTotal = 1234; // a yearly bill of 14808, rounded 14800
    s->transferBudget = 50000;
    s->transferIncome = 50000;
    s->financeRowA = 11;
    s->financeRowB = 22;
    s->financeRowC = 33;
    const jint wages = kWageBudget * 12;
    struct Case {
        const char* name;
        jint mode;
        jint state;
        jint transferSpent;
        std::map<jint, jint> amounts; // y -> amount
        bool hint;
    };
    // The money the club has: its funds (100000 at the start, 2000 received, 3000 spent, the wages
    // paid among it) and the ground fund's rest; the wage budget is no money, and the year's wage
    // bill is not taken a second time.
    const auto total = [&](const jint spent) { return 100000 + 2000 - 3000 + 50000 - roundedToTens(spent); };
    const Case cases[] = {
        {"running season, money page",
         1,
         8193,
         1235,
         {{121, total(1235)},
          {172, 100000},
          {210, 3000},
          {240, 2000},
          {270, 99000},
          {319, wages},
          {357, 14808},
          {387, wages - 14800},
          {429, 50000},
          {467, 1235},
          {497, 50000},
          {527, 50000 - 1230}},
         true},
        {"season start, state 67",
         0,
         67,
         1235,
         {{149, total(1235)},
          {197, 100000},
          {235, 11},
          {265, 22},
          {295, 33},
          {351, wages},
          {389, 14808},
          {419, wages - 14800}},
         false},
        {"new-game summary, a negative spending left as it is",
         2,
         69,
         -15,
         {{136, total(-15)},
          {180, 100000},
          {210, 3000},
          {240, 2000},
          {270, 99000},
          {334, wages},
          {372, 14808},
          {402, wages - 14800},
          {444, 50000},
          {482, -15},
          {512, 50000},
          {542, 50015}},
         false},
    };
    for (const Case& c : cases) {
        s->menuState = c.state;
        s->transferSpent = c.transferSpent;
        // Each case paints one full frame of the money section; the values and calls are taken
        // right after, so no case sees another's lines.
        paintFinancePage(c.mode, kMoneySection, 0);
        std::map<jint, std::string> expected;
        for (const auto& [y, amount] : c.amounts) {
            expected[y] = money(amount);
        }
        EXPECT_EQ(values(), expected) << c.name;
        // Only the running season's money page, mode 1 in state 8193, asks for a hint popup.
        const std::vector<std::string> hints = calls.take({"updateHintPopup"});
        EXPECT_EQ(hints.size(), c.hint ? 1U : 0U) << c.name;
    }
}

// Text 541 ends with constant 132. States 8193 and 67 draw it without that ending; state 69 keeps
// it.
TEST_F(FinancePagesTest, AHeadingEndingWithTheVersusMarkLosesItOnTheMoneyPageOnly) {
    GameStatics* const s = statics();
    runtime::String* const versus = runtime::getConstantString(132);
    ASSERT_NE(versus, nullptr);
    testing::installTextPackage({{166, "K"}, {167, "$"}, {234, "M"}, {541, "MONEY" + text(versus)}});
    for (const auto& [state, heading] : std::vector<std::pair<jint, std::string>>{
             {8193, "MONEY"}, {67, "MONEY"}, {69, "MONEY" + text(versus)}}) {
        s->menuState = state;
        // State 67 is painted as mode 0, the others as mode 1, matching the views of the
        // money-rows test.
        paintFinancePage(state == 67 ? 0 : 1, kMoneySection, 0);
        const std::vector<testing::DrawnLine> lines = recorder.take();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].text, heading) << state;
    }
}

// The rows are labelled 215, 217 and 218 at y 200, 270 and 340. Row 218 shows when the user is in
// the cup (stars 3), and in the new-game view with a continental result of 0. A result of -2
// leaves it out. A lower league outside the cup also loses row 217.
TEST_F(FinancePagesTest, TheObjectiveRowsTakeTheirTextsByViewAndCondition) {
    GameStatics* const s = statics();
    struct Case {
        const char* name;
        jint mode;
        jint stars;
        jint league;
        jint cupTarget;
        bool inCup;
        jint continentalResult;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"no target", 0, -1, 2, 2, false, 0, {"T215=T216@200", "T217=T210@270"}},
        {"stars 0 read entry 0", 0, 0, 2, 2, false, 0, {"T215=T203@200", "T217=T210@270"}},
        {"stars 3", 0, 3, 2, 2, true, 0, {"T215=T205@200", "T217=T210@270", "T218=T686@340"}},
        {"second division, stars 1", 0, 1, 1, 0, false, 0, {"T215=T207@200", "T217=T209@270"}},
        {"running season ordinal", 1, 3, 2, 2, false, 0, {"T215=T142@200", "T217=T210@270"}},
        // The board's cup target before the last 16 reads as the early rounds (1039), never as
        // the stage table's round heading (687, "Cup: Round").
        {"new game champion", 2, 1, 2, 0, false, 0, {"T215=T307@200", "T217=T1039@270", "T218=T686@340"}},
        {"new game, second division champion", 2, 1, 1, 0, false, -2, {"T215=T140@200", "T217=T1039@270"}},
        {"new game semi-final", 2, 1, 2, 3, false, -2, {"T215=T307@200", "T217=T211@270"}},
        {"no cup row in a lower league outside the cup", 0, 2, 10, 2, false, 0, {"T215=T204@200"}},
    };
    s->userClubLevel = 20;
    for (const Case& c : cases) {
        s->userLeagueExpectation = c.stars;
        s->userLeague = c.league;
        s->userCupExpectation = c.cupTarget;
        s->userContinentalExpectation = 0;
        s->userInCup = c.inCup ? 1 : 0;
        (*s->cupStatus)[2] = static_cast<runtime::jbyte>(c.continentalResult);
        s->headerTitleSuppressed = 0;
        paintFinancePage(c.mode, kObjectivesSection, 0);
        EXPECT_EQ(rows(), c.rows) << c.name;
        // Every objective frame marks the summary page as shown, whatever its rows.
        EXPECT_EQ(s->summaryPageShown, 1) << c.name;
        // Its title stands on the header's title line, which leaves its own out.
        EXPECT_EQ(s->headerTitleSuppressed, 1) << c.name;
    }
}

// objectiveA is the final league position (-1 while open) and objectiveC the cup stage reached;
// cupStatus byte 2 again decides the third row.
TEST_F(FinancePagesTest, TheResultRowsShowTheSeasonsFinalPlaces) {
    GameStatics* const s = statics();
    s->userLeague = 2;
    s->objectiveB = 1;
    // Before the final position the league row says it is pending (1054), never the
    // objectives' "no target"; a cup left before its last 16 reads as its early rounds (1039),
    // never as the stage table's round heading.
    const struct {
        const char* name;
        jint position, cupStage, continental;
        std::vector<std::string> rows;
    } cases[] = {
        {"position open", -1, 4, -2, {"T215=T1054@200", "T217=T212@270"}},
        {"third, cup final", 2, 4, 3, {"T215=T142@200", "T217=T212@270", "T218=T209@340"}},
        {"cup left early", 0, 0, -2, {"T215=T140@200", "T217=T1039@270"}},
        {"last 16", 5, 1, -2, {"T215=T145@200", "T217=T209@270"}},
    };
    for (const auto& c : cases) {
        s->objectiveA = c.position;
        s->objectiveC = c.cupStage;
        (*s->cupStatus)[2] = static_cast<runtime::jbyte>(c.continental);
        s->headerTitleSuppressed = 0;
        paintFinancePage(0, kResultsSection, 0);
        EXPECT_EQ(rows(), c.rows) << c.name;
        EXPECT_EQ(s->headerTitleSuppressed, 1) << c.name;
    }
}

// Six rows, 0 to 5; rows 0 to 4 are option rows 30 pixels apart from y 180, and row 5 is the
// upgrade row. The option row's last three numbers change from 0,0,0 to 1,0,1 once row 0 is
// selected. The hint is 906 on the upgrade row and 995 on a price row. The upgrade price is drawn
// at y 386.
TEST_F(FinancePagesTest, TheTicketRowsMoveTheCursorAndShowTheUpgradePrice) {
    GameStatics* const s = statics();
    s->menuState = 8199;
    s->menuSelection = 0;
    s->upgradeCost = 1000;
    keys(core::kKeyUp);
    paintFinancePage(1, kTicketsSection, 0);
    // Up from row 0 wraps to the last row, and down from there wraps back to 0.
    EXPECT_EQ(s->menuSelection, 5) << "up from the first row wraps to the upgrade row";
    std::vector<std::string> rowsDrawn = calls.take({"paintOptionRow", "updateHintPopup"});
    ASSERT_EQ(rowsDrawn.size(), 6U);
    EXPECT_EQ(rowsDrawn[0], "paintOptionRow T675|T383 30,180,374,0,0,0");
    EXPECT_EQ(rowsDrawn[4], "paintOptionRow T674|T383 30,300,374,0,0,0");
    EXPECT_EQ(rowsDrawn[5], "updateHintPopup T906");
    EXPECT_NE(s->softKeyLeftLabel.get(), nullptr) << "the upgrade row labels the left soft key";
    bool price = false;
    for (const testing::DrawnLine& line : recorder.take()) {
        price = price || (line.y == 386 && line.text == money(1000));
    }
    EXPECT_TRUE(price);

    keys(core::kKeyDown);
    paintFinancePage(1, kTicketsSection, 0);
    EXPECT_EQ(s->menuSelection, 0);
    rowsDrawn = calls.take({"paintOptionRow", "updateHintPopup"});
    EXPECT_EQ(rowsDrawn[0], "paintOptionRow T675|T383 30,180,374,1,0,1");
    EXPECT_EQ(rowsDrawn[5], "updateHintPopup T995");

    // Two upgrades bought: no price is shown.
    recorder.take();
    // With two upgrades bought, no line at all is drawn at y 386.
    s->upgradesBought = 2;
    keys(0);
    paintFinancePage(1, kTicketsSection, 0);
    for (const testing::DrawnLine& line : recorder.take()) {
        EXPECT_NE(line.y, 386) << line.text;
    }
}

// Each purchase adds the current cost to transferSpent and raises the cost by half: 1000 then
// 1500, so 1500 then 2250, with 2500 spent in all. The ground size goes 52, 57, 59, and
// upgradeSizeSquared is (size + 256) squared, e.g. 313 * 313 for 57. A third attempt shows
// question 780 and changes nothing.
TEST_F(FinancePagesTest, UpgradesCostHalfAsMuchAgainAndStopAtTwo) {
    GameStatics* const s = statics();
    s->menuState = 8199;
    s->menuSelection = 5;
    s->upgradeCost = 1000;
    s->transferBudget = 100000;
    s->transferIncome = 100000;
    s->teamByteTable = runtime::newByteArray(8);
    (*s->teamByteTable)[2 * kUser + 1] = 52;
    struct Step {
        const char* question;
        jint cost;
        jint spent;
        jint size;
        jint bought;
    };
    // Each upgrade: open the dialog with the left soft key, answer yes with the confirm key.
    const Step steps[] = {
        {"T775", 1500, 1000, 57, 1},
        {"T775", 2250, 2500, 59, 2},
        {"T780", 2250, 2500, 59, 2},
    };
    for (const Step& step : steps) {
        keys(core::kKeyLeftSoft);
        // Opening the dialog keeps the section, shown by the return of 1.
        ASSERT_EQ(updateUpgradeSection(), 1);
        ASSERT_EQ(s->upgradeDialogOpen, 1);
        calls.take();
        // Choice 0 with no movement is the yes the confirm key answers.
        s->menuChoice = 0;
        s->menuChoiceMoving = 0;
        keys(core::kKeyFire);
        EXPECT_EQ(updateUpgradeSection(), 1);
        const std::vector<std::string> boxes = calls.take({"paintMessageBox"});
        ASSERT_EQ(boxes.size(), 1U);
        // "paintMessageBox " is 16 characters, so the cut at the next space keeps only the
        // question's text id.
        EXPECT_EQ(boxes[0].substr(0, boxes[0].find(' ', 16)), std::string("paintMessageBox ") + step.question);
        EXPECT_EQ(s->upgradeDialogOpen, 0);
        EXPECT_EQ(s->upgradeCost, step.cost);
        EXPECT_EQ(s->transferSpent, step.spent);
        EXPECT_EQ((*s->teamByteTable)[2 * kUser + 1], step.size);
        EXPECT_EQ(s->upgradesBought, step.bought);
        EXPECT_EQ(s->upgradeSizeSquared, (step.size + 256) * (step.size + 256));
    }
}

// 900 of the 1500 budget is left after 600 is spent, under the 1000 cost. Confirming shows notice
// 779, closes the dialog and leaves the purchases and spending as they were.
TEST_F(FinancePagesTest, AnUpgradeBeyondTheBudgetIsOnlyANotice) {
    GameStatics* const s = statics();
    s->menuState = 8199;
    s->upgradeCost = 1000;
    s->transferBudget = 1500;
    s->transferSpent = 600;
    s->teamByteTable = runtime::newByteArray(8);
    // The dialog is already open, so the confirm key answers it in this same call.
    s->upgradeDialogOpen = 1;
    keys(core::kKeyFire);
    EXPECT_EQ(updateUpgradeSection(), 1);
    const std::vector<std::string> boxes = calls.take({"paintMessageBox"});
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0], "paintMessageBox T779 0,0,-1,1,0");
    EXPECT_EQ(s->upgradeDialogOpen, 0);
    EXPECT_EQ(s->upgradesBought, 0);
    EXPECT_EQ(s->transferSpent, 600);
}

// A return of 0 leaves the section, and 1 stays in it.
TEST_F(FinancePagesTest, LeavingAsksOnlyAfterAChangeAndAYesRestoresThePrices) {
    GameStatics* const s = statics();
    s->menuState = 8199;
    s->menuSelection = 0;
    // No left soft label here, so only the right soft key is used to leave in this first part.
    s->softKeyLeftLabel = nullptr;
    keys(core::kKeyRightSoft);
    EXPECT_EQ(updateUpgradeSection(), 0) << "unchanged prices leave at once";

    // A price changed by the right key, then the right soft key asks.
    keys(core::kKeyRight);
    EXPECT_EQ(updateUpgradeSection(), 1);
    // The right key changed row 0's label away from its kept 34, so leaving now asks first.
    ASSERT_NE((*s->ticketPriceLabels)[0], 34);
    keys(core::kKeyRightSoft);
    EXPECT_EQ(updateUpgradeSection(), 1);
    EXPECT_EQ(s->leaveDialogOpen, 1);
    keys(0);
    EXPECT_EQ(updateUpgradeSection(), 1) << "unanswered, the question stays";
    s->menuChoice = 0;
    s->menuChoiceMoving = 0;
    keys(core::kKeyFire);
    // Yes puts back both the labels (34) and the prices (1) and leaves.
    EXPECT_EQ(updateUpgradeSection(), 0);
    EXPECT_EQ(s->leaveDialogOpen, 0);
    EXPECT_EQ((*s->ticketPriceLabels)[0], 34);
    EXPECT_EQ((*s->ticketPrices)[0], 1);

    // With the left soft key labelled, a price row leaves keeping the prices.
    s->softKeyLeftLabel = runtime::getConstantString(1);
    // On price row 0 with the left soft key labelled, it leaves at once without the upgrade dialog
    // and keeps the current prices.
    keys(core::kKeyLeftSoft);
    EXPECT_EQ(updateUpgradeSection(), 0);
    EXPECT_EQ(s->upgradeDialogOpen, 0);
}

} // namespace

} // namespace game::info::finance_pages_test
