// The match detail pages: the header's sides by userAtHome and its badge image made when missing;
// the statistics with the shares of row 8 (50% each of nothing), the ratios of rows 9 and 10 (0%
// of a zero divisor) and the better value highlighted, the smaller in rows 4 to 7; the events ten
// to a sub-page with the keys and the arrow area stepping between two sub-pages only, the own-goal
// and time texts, cut names, a slot out of range and the end mark; the line-ups' sub-pages; and a
// sub-page left over from a longer list shown from its start.
#include "game/screens/management/squad/DetailPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/match/CPlayer.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management::detail_pages_test {
namespace {

using Calls = std::vector<std::string>;
using runtime::ByteArray;

constexpr jint kOpponent = 4;

class DetailPagesTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->opponentTeam = kOpponent;
        s->competitionSize = 0;
        s->userAtHome = 1;
        s->matchTeamIndexA = 0;
        s->matchTeamIndexB = 1;
        s->menuState = 265;
        s->screenCounter = kStatisticsPage;
        s->lineupPage = 0;
        s->liveBadgesFlag = 0;
        s->badgeStrip = nullptr;
        s->eventEntries = runtime::newByteArray(kEventBytes * 12);
        s->eventCount = 0;
        match::matchTeam(0)->goals = 2;
        match::matchTeam(1)->goals = 1;
        for (jint side = 0; side < 2; ++side) {
            auto* const names = static_cast<runtime::ObjectArray*>((*s->matchPlayerNames)[side]);
            for (jint slot = 0; slot < 30; ++slot) {
                (*names)[slot] =
                    runtime::newStringFromCString(((side == 0 ? "U" : "O") + std::to_string(slot)).c_str());
            }
        }
        neighbours.log.take();
    }
    static std::string constant(const jint n) {
        return testing_support::textOf(runtime::getConstantString(n));
    }
    static std::string text(const std::string& value, const jint x, const jint y, const jint anchor,
                            const jint palette) {
        return "text '" + value + "' @" + std::to_string(x) + "," + std::to_string(y) + " a" +
               std::to_string(anchor) + " p" + std::to_string(palette);
    }
    static jint lineY() {
        const ByteArray* const leading = statics()->fontLeading;
        return 156 + (leading != nullptr && leading->length > 0 ? (*leading)[0] : 0);
    }
    static std::string clubName(const jint club) { return testing_support::textOf(club::nameOf(club, 0)); }
    static void setStat(const jint side, const jint entry, const jint value) {
        (*static_cast<runtime::ShortArray*>((*statics()->matchStats)[side]))[entry] =
            static_cast<runtime::jshort>(value);
    }
    static void setEvent(const jint i, const std::vector<jint>& bytes) {
        for (jint b = 0; b < kEventBytes; ++b) {
            (*statics()->eventEntries)[i * kEventBytes + b] = static_cast<runtime::jbyte>(bytes[b]);
        }
    }
    // The calls after the header's (those past the score's two texts).
    Calls pageCalls() {
        Calls calls = recorder.take();
        const std::string separator = text(constant(122), 240, lineY(), 10, 1);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] == separator) {
                return Calls(calls.begin() + static_cast<std::ptrdiff_t>(i) + 1, calls.end());
            }
        }
        ADD_FAILURE() << "no header";
        return calls;
    }
    // One frame of the pages; the calls after its header.
    Calls paintPage() {
        recorder.take();
        paintDetailPages();
        return pageCalls();
    }
    // The texts drawn at y.
    static Calls at(const Calls& calls, const jint y) {
        Calls found;
        for (const std::string& call : calls) {
            if (call.find("," + std::to_string(y) + " ") != std::string::npos) {
                found.push_back(call);
            }
        }
        return found;
    }
    std::string row(const jint y, const std::string& club, const std::string& time, const std::string& second,
                    const std::string& first) const {
        return text(club, 58, y, 2, 0) + "|" + text(time, 124, y, 2, 0) + "|" + text(second, 234, y, 2, 0) +
               "|" + text(first, 396, y, 2, 0);
    }
    static std::string joined(const Calls& calls) {
        std::string all;
        for (const std::string& call : calls) {
            all += (all.empty() ? "" : "|") + call;
        }
        return all;
    }
};

TEST_F(DetailPagesTest, TheHeaderShowsTheHomeSideLeftAndMakesTheBadgeImage) {
    struct Case {
        jboolean userAtHome;
        jint menuState;
        jint panelY;
        std::string left;
        std::string right;
        std::string score;
    };
    const Case cases[] = {
        {1, 265, 0, clubName(kUserTeam), clubName(kOpponent), constant(1) + "2" + constant(139) + "1"},
        {0, 0x800001, 60, clubName(kOpponent), clubName(kUserTeam), constant(1) + "1" + constant(139) + "2"},
    };
    block()->screenCounter = 3; // the header alone
    for (const Case& c : cases) {
        block()->userAtHome = c.userAtHome;
        block()->menuState = c.menuState;
        paintDetailPages();
        EXPECT_EQ(recorder.take(),
                  (Calls{"background 0 @0,0", "interface 4 @0," + std::to_string(c.panelY),
                         text(c.left, 50, lineY(), 9, 1), text(c.right, 430, lineY(), 12, 1),
                         text(c.score, 240, lineY(), 10, 1), text(constant(122), 240, lineY(), 10, 1)}));
        EXPECT_EQ(neighbours.log.take({"prepareFixtureHeader"}),
                  (Calls{"prepareFixtureHeader", "prepareFixtureHeader"}))
            << "asked for before each badge while the image is missing";
    }
}

// The fixture's badge strip holds the user's club in its top cell and the opponent in the bottom
// one; the home club stands on the left, each badge beside its own name.
TEST_F(DetailPagesTest, EachHeaderBadgeStandsBesideItsOwnClub) {
    block()->badgeStrip = twoColourBadgeStrip();
    block()->screenCounter = 3; // the header alone
    constexpr std::uint16_t kUser = kTopBadgeCell;
    constexpr std::uint16_t kOther = kBottomBadgeCell;
    struct Case {
        jboolean userAtHome;
        std::uint16_t left;
        std::uint16_t right;
    };
    for (const Case& c : {Case{1, kUser, kOther}, Case{0, kOther, kUser}}) {
        block()->userAtHome = c.userAtHome;
        paintDetailPages();
        EXPECT_EQ(pixel(4 + 21, 129 + 14), c.left) << "at home " << int{c.userAtHome};
        EXPECT_EQ(pixel(434 + 21, 129 + 14), c.right) << "at home " << int{c.userAtHome};
    }
}

TEST_F(DetailPagesTest, TheStatisticsHighlightTheBetterValueAndShowSharesAndRatios) {
    struct Row {
        jint r;
        jint left;
        jint right;
        std::string leftText;
        std::string rightText;
        jint leftPalette;
        jint rightPalette;
    };
    setStat(0, 11, 4); // the divisors of rows 9 and 10
    setStat(1, 11, 0);
    setStat(0, 12, 3);
    setStat(1, 12, 2);
    const Row rows[] = {
        {0, 2, 1, "2 ", "1 ", 1, 0},  {3, 0, 5, "0 ", "5 ", 0, 1},     {4, 3, 1, "3 ", "1 ", 0, 1},
        {7, 0, 2, "0 ", "2 ", 1, 0},  {5, 2, 2, "2 ", "2 ", 0, 0},     {8, 0, 0, "50%", "50%", 0, 0},
        {9, 3, 5, "75%", "0%", 1, 0}, {10, 1, 2, "33%", "100%", 0, 1},
    };
    for (const Row& row : rows) {
        setStat(0, row.r, row.left);
        setStat(1, row.r, row.right);
    }
    const Calls calls = paintPage();
    EXPECT_EQ(calls.front(), textCall(93, 240, 104, 18, 1));
    for (const Row& row : rows) {
        const jint y = 190 + 34 * row.r;
        EXPECT_EQ(at(calls, y), (Calls{text(constant(1) + row.leftText, 44, y, 1, row.leftPalette),
                                       text(constant(1) + row.rightText, 436, y, 4, row.rightPalette),
                                       textCall(29 + row.r, 240, y, 2, 0)}))
            << row.r;
    }
    EXPECT_EQ(neighbours.log.take({"updateHintPopup"}).size(), 1u) << "the hint of the statistics";
    setStat(0, 8, 1);
    setStat(1, 8, 2);
    EXPECT_EQ(at(paintPage(), 462)[1], text(constant(1) + "67%", 436, 462, 4, 1))
        << "100 less the left share";
    // Away, the rows follow the header: the home side, the other team, on the left.
    block()->userAtHome = 0;
    const Calls away = at(paintPage(), 190);
    EXPECT_EQ(away[0], text(constant(1) + "1 ", 44, 190, 1, 0));
    EXPECT_EQ(away[1], text(constant(1) + "2 ", 436, 190, 4, 1));
    block()->userAtHome = 1;
}

TEST_F(DetailPagesTest, TheEventsShowTenToASubPageAndStepBetweenTwo) {
    GameStatics* const s = block();
    s->screenCounter = kEventsPage;
    for (jint i = 0; i < 11; ++i) {
        setEvent(i, {0, static_cast<jint>(i), 0, 10 + i, 0, 20});
    }
    setEvent(1, {1, 3, 0, -2, 0, -1}); // credited to the other side; no time; no second player
    setEvent(2, {1, 40, 1, 5, 0, -7}); // the opponent's; both slots outside the names
    auto* const opponentNames = static_cast<runtime::ObjectArray*>((*s->matchPlayerNames)[1]);
    (*opponentNames)[4] = runtime::newStringFromCString("Abcdefghi");
    (*opponentNames)[5] = runtime::newStringFromCString("Abcdefghij");
    setEvent(3, {0, 4, 1, 30, 0, 5});
    const std::string cut = "Abcdefgh" + constant(94);
    const std::string home = clubName(kUserTeam);
    const std::string away = clubName(kOpponent);
    const std::string owner = home + constant(124) + testing_support::textOf(core::getText(702));
    const auto minute = [](const jint m) { return constant(124) + std::to_string(m) + constant(197); };

    s->eventCount = 10;
    Calls calls = paintPage();
    EXPECT_EQ(calls.front(), textCall(910, 240, 104, 18, 1));
    // The headings name their columns: the club, the minute, the assist and the scorer.
    EXPECT_EQ(at(calls, 190), (Calls{textCall(76, 58, 190, 2, 1), textCall(1066, 124, 190, 2, 1),
                                     textCall(1069, 234, 190, 2, 1), textCall(1070, 396, 190, 2, 1)}));
    EXPECT_EQ(joined(at(calls, 218)), row(218, home, minute(10), "U20", "U0"));
    EXPECT_EQ(joined(at(calls, 252)), row(252, owner, "", constant(1), "U3"));
    EXPECT_EQ(joined(at(calls, 286)), row(286, away, minute(5), constant(1), constant(1)));
    EXPECT_EQ(joined(at(calls, 320)),
              row(320, away + constant(124) + testing_support::textOf(core::getText(702)), minute(30), cut,
                  "Abcdefghi"));
    EXPECT_EQ(at(calls, 218 + 34 * 9).size(), 4u) << "the tenth entry";
    keys(16);
    paintDetailPages();
    EXPECT_EQ(s->lineupPage, 0) << "ten entries have one sub-page";

    s->eventCount = 11;
    noInput();
    EXPECT_EQ(at(paintPage(), 218 + 34 * 9).size(), 4u);
    keys(1);
    paintDetailPages();
    EXPECT_EQ(s->lineupPage, 0) << "up on the first sub-page";
    keys(16);
    paintDetailPages();
    EXPECT_EQ(s->lineupPage, 1);
    noInput();
    calls = paintPage();
    EXPECT_EQ(joined(at(calls, 218)), row(218, home, minute(20), "U20", "U10")) << "the eleventh alone";
    EXPECT_EQ(at(calls, 252), Calls{});
    keys(16);
    paintDetailPages();
    EXPECT_EQ(s->lineupPage, 1) << "down on the last sub-page";
    releaseAt(240, 176);
    paintDetailPages();
    EXPECT_EQ(s->lineupPage, 0) << "the upper arrow's area";
    releaseAt(240, 550);
    paintDetailPages();
    EXPECT_EQ(s->lineupPage, 1) << "the lower arrow's area";

    // A sub-page left from the longer list shows the shorter one from its start.
    s->eventCount = 4;
    noInput();
    calls = paintPage();
    EXPECT_EQ(s->lineupPage, 0);
    EXPECT_EQ(at(calls, 218).size(), 4u);
}

// An own goal of a club whose name is too wide for the narrow club column: the name is cut, never
// the own-goal note, so the row still tells the goal counted for the other side.
TEST_F(DetailPagesTest, AnOwnGoalKeepsItsNoteWhenTheClubsNameIsCut) {
    GameStatics* const s = block();
    installFont(); // 7 pixels a character: the column holds 13
    std::string all;
    s->teamInfoRecords = runtime::newByteArray(club::kTeamNameBase + club::kTeamStride * (kOpponent + 1));
    for (jint t = 0; t <= kOpponent; ++t) {
        const std::string name = t == kOpponent ? "WESTERHAMPTON ROVERS" : "BRIGG";
        const jint at = club::kTeamNameBase + club::kTeamStride * t;
        (*s->teamInfoRecords)[at] = runtime::i2b(static_cast<jint>(all.size()) >> 8);
        (*s->teamInfoRecords)[at + 1] = runtime::i2b(static_cast<jint>(all.size()));
        (*s->teamInfoRecords)[at + 2] = runtime::i2b(static_cast<jint>(name.size()));
        all += name;
    }
    s->nameBytes = runtime::newByteArray(static_cast<jint>(all.size()));
    for (std::size_t k = 0; k < all.size(); ++k) {
        (*s->nameBytes)[static_cast<jint>(k)] = static_cast<runtime::jbyte>(all[k]);
    }
    s->screenCounter = kEventsPage;
    const std::string note = constant(124) + testing_support::textOf(core::getText(702));
    setEvent(0, {0, 9, 1, 62, 0, -1}); // the opponent's player 9 scores for the user's side
    setEvent(1, {1, 9, 1, 70, 0, -1}); // and then for his own
    setEvent(2, {1, 3, 0, 80, 0, -1}); // the user's player 3 for the opponent: a short name whole
    s->eventCount = 3;
    const Calls calls = paintPage();
    ASSERT_EQ(at(calls, 218).size(), 4u);
    const std::string cutMark = constant(94);
    EXPECT_EQ(at(calls, 218)[0], text("WESTERHA" + cutMark + note, 58, 218, 2, 0))
        << "the first word cut to leave the note its room";
    EXPECT_TRUE(fitsWidth(runtime::newStringFromCString(("WESTERHA" + cutMark + note).c_str()), 96));
    EXPECT_FALSE(fitsWidth(runtime::newStringFromCString(("WESTERHAM" + cutMark + note).c_str()), 96));
    EXPECT_EQ(at(calls, 218)[3], text("O9", 396, 218, 2, 0));
    EXPECT_EQ(at(calls, 252)[0], text("WESTERHAMPTON", 58, 252, 2, 0)) << "no note: the first word fits";
    EXPECT_EQ(at(calls, 286)[0], text("BRIGG" + note, 58, 286, 2, 0));
}

TEST_F(DetailPagesTest, AnEventWithMinuteMinusOneEndsTheRows) {
    GameStatics* const s = block();
    s->screenCounter = kEventsPage;
    for (jint i = 0; i < 5; ++i) {
        setEvent(i, {0, 1, 0, i == 2 ? -1 : 10, 0, -1});
    }
    s->eventCount = 5;
    const Calls calls = paintPage();
    EXPECT_EQ(at(calls, 218).size() + at(calls, 252).size(), 8u);
    EXPECT_EQ(at(calls, 286), Calls{});
    EXPECT_EQ(at(calls, 320), Calls{}) << "no later entry either";
}

TEST_F(DetailPagesTest, TheLineUpsPageShowsTheRatingsAndTheirSecondSubPage) {
    GameStatics* const s = block();
    s->screenCounter = kLineupsPage;
    for (jint side = 0; side < 2; ++side) {
        auto* const order = static_cast<ByteArray*>((*s->squadSlotOfPlayer)[side]);
        auto* const lineup = static_cast<ByteArray*>((*s->lineup)[side]);
        auto* const bench = static_cast<ByteArray*>((*s->benchSlots)[side]);
        for (jint i = 0; i < 18; ++i) {
            (*order)[i] = static_cast<runtime::jbyte>(i);
            (*lineup)[i] = static_cast<runtime::jbyte>(i);
        }
        for (jint i = 0; i < 7; ++i) {
            (*bench)[i] = static_cast<runtime::jbyte>(side == 0 && i < 4 ? 11 + i : -1);
        }
    }
    s->lineupPage = 1;
    Calls calls = paintPage();
    EXPECT_EQ(calls.front(), textCall(911, 240, 104, 18, 1));
    EXPECT_EQ(at(calls, 190).at(1), text("U14", 90, 190, 1, 0)) << "the fifteenth row";
    keys(1);
    paintDetailPages();
    EXPECT_EQ(s->lineupPage, 0);
    EXPECT_EQ(s->lineupMorePages, 1);
    // Without the fifteenth row a left-over second sub-page is not kept.
    (*static_cast<ByteArray*>((*s->benchSlots)[0]))[3] = -1;
    s->lineupPage = 1;
    noInput();
    calls = paintPage();
    EXPECT_EQ(s->lineupPage, 0);
    EXPECT_EQ(at(calls, 190).at(1), text("U0", 90, 190, 1, 0));
}

} // namespace
} // namespace game::management::detail_pages_test
