// The sprite-drawn widgets over probe sprites: the badge sheet of every league and the badges it
// refuses, the arrow pairs and their flips, the share bars' split, the key-icon row's places,
// the scene list's entries and the twin animation's steps.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/services/WidgetServices.h"
#include "game/match/CPlayer.h"
#include "game/sprites/widgets/Widgets.h"
#include "runtime/Service.h"
#include "tests/game/sprites/DrawRecorder.h"

namespace game::sprites::testing {
using namespace game::match;
using namespace game::core;

namespace {

using Marks = std::vector<Mark>;

// Badge tests: 13 leagues of three teams, team ids in league order; frame f of sheet s shows
// number 200 s + f.
constexpr jint kTeamsPerLeague = 3;
constexpr jint kLeagues = 13;
constexpr int kSheetCodeStep = 200;
constexpr jint kSheets = 8;
// badgeFirstIds: sheets 0-4 at indices 0-4, sheets 5-7 at 10-12.
constexpr jint kFirstIds[kLeagues] = {0, 6, 12, 18, 24, 0, 0, 0, 0, 0, 30, 33, 36};

// Badge tests call installLeagues before painting. The other fixtures derive from this class for
// its recorder and statics but never install leagues.
class WidgetsTest : public DrawRecorderTest {
protected:
    // Gives every league three teams and its entry of kFirstIds, and hangs a 120-frame probe on
    // each of the eight sheets, so a badge's mark code names both its sheet and its frame.
    void installLeagues() {
        GameStatics* const s = statics();
        s->leagueSizes = runtime::newIntArray(kLeagues);
        s->leagueTeamOrder = runtime::newShortArray(kLeagues * kTeamsPerLeague);
        s->badgeFirstIds = runtime::newIntArray(kLeagues);
        for (jint l = 0; l < kLeagues; ++l) {
            (*s->leagueSizes)[l] = kTeamsPerLeague;
            (*s->badgeFirstIds)[l] = kFirstIds[l];
        }
        // The identity order puts team t in league t / 3 at place t % 3, so league l's second team
        // is 3 l + 1.
        for (jint t = 0; t < kLeagues * kTeamsPerLeague; ++t) {
            (*s->leagueTeamOrder)[t] = static_cast<runtime::jshort>(t);
        }
        s->badgeSprites = runtime::newObjectArray(kSheets, runtime::kObjectArray);
        for (jint sheet = 0; sheet < kSheets; ++sheet) {
            (*s->badgeSprites)[sheet] = probe(120, kSheetCodeStep * sheet);
        }
    }
};

// The frame is the team id less the first id of its league's sheet. League 3's second team, 10, is
// on sheet 1, whose first id is 6, so it shows frame 4 and the mark code 200 + 4 = 204.
TEST_F(WidgetsTest, EachLeagueDrawsFromItsSheetAndLeavesTheBadgeClip) {
    installLeagues();
    struct Case {
        jint league;
        jint sheet;
        jint frame; // of the league's second team
    };
    // Leagues 0 to 9 share sheets 0 to 4 two by two, while leagues 10 to 12 each have a sheet of
    // their own, so their second teams all land on frame 1.
    const Case cases[] = {{0, 0, 1}, {1, 0, 4}, {2, 1, 1}, {3, 1, 4},  {4, 2, 1},  {5, 2, 4}, {6, 3, 1},
                          {7, 3, 4}, {8, 4, 1}, {9, 4, 4}, {10, 5, 1}, {11, 6, 1}, {12, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        clearScreen();
        paintTeamBadge(g, c.league * kTeamsPerLeague + 1, 100, 200);
        EXPECT_EQ(marks(), (Marks{{100, 200, c.sheet * kSheetCodeStep + c.frame}}));
        // The badge leaves the clip set to a 42 by 28 box from the draw point.
        EXPECT_EQ(g->clipX1, 100);
        EXPECT_EQ(g->clipY1, 200);
        EXPECT_EQ(g->clipX2, 142);
        EXPECT_EQ(g->clipY2, 228);
    }
}

// kNoTeam draws no frame but still leaves the same 42 by 28 clip as a drawn badge.
TEST_F(WidgetsTest, NoTeamOnlySetsTheClip) {
    installLeagues();
    paintTeamBadge(g, kNoTeam, 30, 40);
    EXPECT_TRUE(marks().empty());
    EXPECT_EQ(g->clipX1, 30);
    EXPECT_EQ(g->clipX2, 72);
    EXPECT_EQ(g->clipY2, 68);
}

TEST_F(WidgetsTest, BadgesOutsideTheirSheetOrWithoutOneAreSkipped) {
    installLeagues();
    // Team 60 is in no league: it falls to league 0, whose sheet has frame 60 but no team 60.
    paintTeamBadge(g, 60, 10, 10);
    // A negative team id draws nothing.
    paintTeamBadge(g, -5, 10, 10);
    (*statics()->badgeSprites)[1] = nullptr;
    paintTeamBadge(g, 7, 10, 10); // league 2: sheet 1, missing
    // With only two entries, sheet 7 is out of range for the next call.
    statics()->badgeSprites = runtime::newObjectArray(2, runtime::kObjectArray);
    paintTeamBadge(g, 38, 10, 10); // league 12: sheet 7, past the array
    // With badgeFirstIds gone, team 1 is skipped as well.
    statics()->badgeFirstIds = nullptr;
    paintTeamBadge(g, 1, 10, 10);
    // None of the five calls leaves a mark; only two of their log messages are checked.
    EXPECT_TRUE(marks().empty());
    EXPECT_TRUE(logMentions("team 60 has no badge in sheet 0"));
    EXPECT_TRUE(logMentions("badge sheet is missing"));
}

// Both arrow actors share one eight-frame probe, so which frames appear depends on the animation
// each orientation plays: 5 and 4 horizontally, 6 vertically.
class ArrowPairTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        statics()->topState = 4;
        ProbeSpec spec;
        spec.count = 8;
        // Animation 2 (vertical) stays on frame 6; animation 3 (horizontal) alternates 4 and 5.
        spec.animations = {{{0, 1}}, {{0, 1}}, {{6, 1}}, {{4, 1}, {5, 1}}};
        ASprite* const sprite = probe(spec);
        for (const bool horizontal : {true, false}) {
            match::Actor* const actor = runtime::newObject<match::Actor>();
            actor->sprite = sprite;
            actor->animLoops = 1;
            // Actors start at anim -1; from there the first horizontal paint shows frame 5.
            actor->anim = -1;
            (horizontal ? statics()->arrowActorH : statics()->arrowActorV) = actor;
        }
    }
};

TEST_F(ArrowPairTest, ArrowsSitEitherSideWithTheOuterOneFlipped) {
    struct Case {
        jint orientation;
        jint which;
        Marks expected; // a flipped 1-pixel module lands one pixel before its point
    };
    // which is a mask: 2 draws the arrow at the centre minus the offset, 1 the one at the centre
    // plus it. Horizontally the left arrow (200 - 60 = 140) is flipped and lands at 139;
    // vertically the lower one (300 + 60 = 360) is flipped and lands at 359.
    const Case cases[] = {
        {1, 3, {{139, 300, 5}, {260, 300, 5}}}, {1, 2, {{139, 300, 5}}}, {1, 1, {{260, 300, 5}}},
        {0, 3, {{200, 240, 6}, {200, 359, 6}}}, {0, 2, {{200, 240, 6}}}, {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.orientation << "/" << c.which);
        clearScreen();
        // Reset so the horizontal animation's step does not carry over from the case before.
        statics()->arrowActorH->anim = -1;
        paintArrowPair(200, 300, 60, c.orientation, c.which);
        EXPECT_EQ(marks(), c.expected);
    }
}

// Only the first mark's code is kept; each call advances the shared animation one step, so the
// codes alternate 5, 4 from the starting step.
TEST_F(ArrowPairTest, EachPaintStepsTheArrowAnimation) {
    std::vector<int> shown;
    for (int call = 0; call < 4; ++call) {
        clearScreen();
        paintArrowPairBoth(240, 400, 50, 1);
        const Marks found = marks();
        ASSERT_EQ(found.size(), 2u);
        shown.push_back(found[0].code);
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 5, 4}));
}

// Orientation 0 needs the vertical actor; with it null, the pair is logged instead of drawn.
TEST_F(ArrowPairTest, MissingArrowActorDrawsNothing) {
    statics()->arrowActorV = nullptr;
    paintArrowPairBoth(240, 400, 50, 0);
    EXPECT_TRUE(marks().empty());
    EXPECT_TRUE(logMentions("no arrow actor"));
}

// Team 0 maps through colour id 2 to kColourZero and team 1 through id 0 to kColourOne; entry 1 of
// teamColours is left unset, and neither id set here names it.
class ShareBarTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // The bars' frames come from this probe: frame 126 for the horizontal bar and 127 for the
        // vertical one, hence codes 1126 and 1127.
        statics()->interfaceSprite = probe(130, 1000);
        statics()->teamColourIds = runtime::newByteArray(2);
        (*statics()->teamColourIds)[0] = 2;
        (*statics()->teamColourIds)[1] = 0;
        statics()->teamColours = runtime::newIntArray(3);
        (*statics()->teamColours)[0] = kColourOne;
        (*statics()->teamColours)[2] = kColourZero;
    }
    // The match's possession counts of the two teams (matchStats entry 8, 16 bits read unsigned).
    void setPossession(const jint team0, const jint team1) {
        // Two rows of 16 shorts, one per team, with only entry 8 set.
        runtime::ObjectArray* const rows = runtime::newObjectArray(2, runtime::kObjectArray);
        statics()->matchStats = rows;
        for (jint t = 0; t < 2; ++t) {
            runtime::ShortArray* const row = runtime::newShortArray(16);
            (*rows)[t] = row;
            (*row)[8] = static_cast<runtime::jshort>(t == 0 ? team0 : team1);
        }
    }
    // Team t's colour as the screen holds it.
    std::uint16_t teamPixel(const jint t) const {
        // The colour is made opaque before rgb converts it to the 16-bit value the screen stores.
        return rgb(0xFF000000u | (t == 0 ? kColourZero : kColourOne));
    }

    static constexpr std::uint32_t kColourZero = 0xC02010; // colour id 2
    static constexpr std::uint32_t kColourOne = 0x10C020;  // colour id 0
};

TEST_F(ShareBarTest, HorizontalBarFillsTeamBsShareFromTheLeft) {
    struct Case {
        jint team0;
        jint team1;
        jboolean order;
        jint width; // of team b's part
    };
    // The horizontal bar is 420 pixels from x 29 to 448, and team b's width is 420 times its
    // share. 30 against 10 gives 420 * 10 / 40 = 105, swapped sides give 420 * 30 / 40 = 315, and
    // two empty counts split it evenly at 210.
    const Case cases[] = {
        {0, 0, 0, 210},
        {30, 10, 0, 105},
        {30, 10, 1, 315},
        {0, 7, 0, 420},
        {9, 0, 0, 0},
        // A count past 32,767 ticks is read unsigned, as the possession figure reads it.
        {40000, 40000, 0, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        clearScreen();
        setPossession(c.team0, c.team1);
        statics()->sidesSwapped = c.order;
        paintShareBarHorizontal();
        // a is the team drawn on the right; team b = 1 - a fills from the left, so sidesSwapped
        // exchanges them.
        const jint a = c.order != 0 ? 1 : 0;
        EXPECT_EQ(codeAt(239, 490), 1126);
        // The bar's first column is team b's unless b's share is zero.
        EXPECT_EQ(pixel(29, 498), teamPixel(c.width > 0 ? 1 - a : a));
        if (c.width > 0) {
            EXPECT_EQ(pixel(29 + c.width - 1, 527), teamPixel(1 - a));
        }
        if (c.width < 420) {
            EXPECT_EQ(pixel(29 + c.width, 498), teamPixel(a));
        }
        // The last column, 448, is team a's unless b fills the whole bar.
        EXPECT_EQ(pixel(448, 527), teamPixel(c.width == 420 ? 1 - a : a));
        // One column past the bar and one row below it stay background: the bar spans rows 498 to
        // 527.
        EXPECT_TRUE(isBackground(449, 498));
        EXPECT_TRUE(isBackground(29, 528));
    }
}

// The pause menu shows the bar below its entry list: frame and bar move down together.
TEST_F(ShareBarTest, TheDropMovesFrameAndBarDownTogether) {
    clearScreen();
    setPossession(30, 10);
    statics()->sidesSwapped = 0;
    paintShareBarHorizontal(96);
    // The drop adds 96 to every row of the frame and bar, leaving the undropped first row
    // untouched.
    EXPECT_EQ(codeAt(239, 490 + 96), 1126);
    EXPECT_EQ(pixel(29, 498 + 96), teamPixel(1));
    EXPECT_EQ(pixel(448, 527 + 96), teamPixel(0));
    EXPECT_TRUE(isBackground(29, 498));
    EXPECT_TRUE(isBackground(29, 528 + 96));
}

TEST_F(ShareBarTest, VerticalBarShowsTeamBsShareAtTheBottom) {
    struct Case {
        jint team0;
        jint team1;
        jint height;
    };
    // The vertical bar is 480 rows from 68 to 547, and team b fills from the bottom. 30 against 10
    // gives 480 * 10 / 40 = 120 rows, so team b starts at row 68 + 480 - 120 = 428.
    const Case cases[] = {{0, 0, 240}, {30, 10, 120}, {0, 4, 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        clearScreen();
        setPossession(c.team0, c.team1);
        statics()->sidesSwapped = 0;
        paintShareBarVertical();
        EXPECT_EQ(codeAt(420, 60), 1127);
        const jint boundary = 68 + 480 - c.height;
        EXPECT_EQ(pixel(428, boundary), teamPixel(1));
        EXPECT_EQ(pixel(457, 547), teamPixel(1));
        if (c.height < 480) {
            EXPECT_EQ(pixel(428, boundary - 1), teamPixel(0));
        }
        EXPECT_TRUE(isBackground(428, 548));
    }
}

// With matchStats null, the horizontal bar draws nothing. Colour id 9 then falls outside the
// three-entry colour table, and that read is logged instead.
TEST_F(ShareBarTest, MissingStatisticsOrColoursAreLoggedNotRead) {
    statics()->matchStats = nullptr;
    paintShareBarHorizontal();
    EXPECT_TRUE(marks().empty());
    EXPECT_TRUE(logMentions("no matchStats"));
    setPossession(1, 1);
    (*statics()->teamColourIds)[0] = 9;
    paintShareBarVertical();
    EXPECT_TRUE(logMentions("outside the colour table"));
}

// Missing tables are not an error: each side gets its own non-black colour without a log line.
// Team b's quarter covers columns 29 to 133, and team a starts at 134.
TEST_F(ShareBarTest, WithoutColourTablesEachSideHasItsOwnColourAndNothingIsLogged) {
    struct Case {
        bool withoutIds;
        bool withoutColours;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(c.withoutIds ? (c.withoutColours ? "neither table" : "no ids") : "no colours");
        if (c.withoutIds) {
            statics()->teamColourIds = nullptr;
        }
        if (c.withoutColours) {
            statics()->teamColours = nullptr;
        }
        clearScreen();
        // Cleared so the check for a colour message sees only this case's lines.
        log.lines.clear();
        setPossession(30, 10); // team b (1) holds a quarter: 105 of the 420 pixels
        statics()->sidesSwapped = 0;
        paintShareBarHorizontal();
        const std::uint16_t left = pixel(29, 498);
        const std::uint16_t right = pixel(448, 498);
        EXPECT_EQ(left, pixel(29 + 104, 527));
        EXPECT_EQ(right, pixel(29 + 105, 498));
        EXPECT_NE(left, right);
        EXPECT_NE(left, rgb(0xFF000000u));
        EXPECT_NE(right, rgb(0xFF000000u));
        EXPECT_FALSE(logMentions("colour"));
    }
}

class KeyIconRowTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // The probe's frame f draws code f, so each mark names the icon frame.
        statics()->keyIconSprite = probe(9, 0);
    }
};

TEST_F(KeyIconRowTest, IconsFollowTheMaskBitsFromTheRowStartOfTheirCount) {
    struct Case {
        jint mask;
        Marks expected;
    };
    // Bit k draws frame k + 1. Icons are 74 pixels apart on row 595, and a row of n is centred on
    // 210, starting at 210 - 37 (n - 1): two icons at 173, four at 99.
    const Case cases[] = {
        {0b0001, {{210, 595, 1}}},
        {0b1010, {{173, 595, 2}, {247, 595, 4}}},
        {0b0111, {{136, 595, 1}, {210, 595, 2}, {284, 595, 3}}},
        {0b1111, {{99, 595, 1}, {173, 595, 2}, {247, 595, 3}, {321, 595, 4}}},
        // Bits above the four icons are kept in the mask but draw nothing.
        {0b10100, {{210, 595, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        clearScreen();
        paintKeyIconRow(c.mask);
        EXPECT_EQ(marks(), c.expected);
        // keyIconCount and keyIconList keep the frames drawn, in order, while actionButtonSet
        // keeps the whole mask, bit 4 included.
        ASSERT_EQ(statics()->keyIconCount, static_cast<jint>(c.expected.size()));
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            EXPECT_EQ((*statics()->keyIconList)[static_cast<jint>(k)], c.expected[k].code);
        }
        EXPECT_EQ(statics()->actionButtonSet, c.mask);
    }
}

TEST_F(KeyIconRowTest, AnEmptyMaskDrawsNothing) {
    // The first call fills the row, so the empty mask must clear both count and mask.
    paintKeyIconRow(0b0011);
    clearScreen();
    paintKeyIconRow(0);
    EXPECT_TRUE(marks().empty());
    EXPECT_EQ(statics()->keyIconCount, 0);
    EXPECT_EQ(statics()->actionButtonSet, 0);
}

// The framework's pitch background, recorded.
class RecordingBackground final : public WidgetServices {
public:
    // Records each camera position and whether the redraw flag was already set when the background
    // was drawn; the other services return fixed values.
    void drawPitchBackground(const jint cameraX, const jint cameraY) override {
        calls.push_back({cameraX, cameraY});
        redrawSeen.push_back(statics()->backgroundForceRedraw != 0);
    }
    jint formationPlayerCount(jint) override { return 0; }
    jint formationSlot(jint, jint) override { return -1; }
    void formationPoint(jint, jint, jint& fx, jint& fy) override { fx = fy = 0; }
    void slotToFormationPoint(jint, jint, jint& fx, jint& fy) override { fx = fy = 0; }
    jint squadEntryIndex(jint, jint) override { return -1; }
    jint matchCondition(jint, jint) override { return -1; }
    jint matchStatus(jint, jint) override { return 0; }

    std::vector<std::pair<jint, jint>> calls;
    std::vector<bool> redrawSeen;
};

class SceneListTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // Only slots 3 and 7 of twelve are loaded; slot 3 draws codes 300 + f and slot 7 codes 700
        // + f.
        statics()->sprites = runtime::newObjectArray(12, runtime::kObjectArray);
        (*statics()->sprites)[3] = probe(10, 300);
        (*statics()->sprites)[7] = probe(10, 700);
    }
    // Copies words into a fresh frame record; the length is given separately so tests can make it
    // shorter or longer than the array.
    void setRecord(const std::vector<jint>& words, const jint length) {
        runtime::ShortArray* const record = runtime::newShortArray(static_cast<jint>(words.size()));
        for (std::size_t i = 0; i < words.size(); ++i) {
            (*record)[static_cast<jint>(i)] = static_cast<runtime::jshort>(words[i]);
        }
        statics()->frameRecord = record;
        statics()->frameLength = length;
    }
    RecordingBackground background;
    // Installs the recorder as the widget services for the fixture's life, so paintSceneList's
    // background call lands in it.
    runtime::ScopedService<WidgetServices> scope{&installWidgetServices, background};
};

TEST_F(SceneListTest, EntriesDecodeSpriteFlipsAndHalvedPositions) {
    const jint entries[] = {
        (3 << 8) | 0, 201, 60,  4, // sprite 3: x2 odd, flipped in x at 100
        (7 << 8) | 0, 100, 81,  2, // sprite 7: y2 odd, flipped in y at 40
        (7 << 8) | 0, -20, 600, 9, // halved to (-10, 300): off the screen's left
    };
    // Seven header words precede the entries. Words 5 and 6 reach the background as its camera
    // (640, -48), and with 0x8000 in word 1 the redraw flag is seen set at that call, though it
    // was cleared beforehand.
    std::vector<jint> words = {0, 0x8000 | 0x12, 0, 0, 0, 640, -48};
    words.insert(words.end(), std::begin(entries), std::end(entries));
    setRecord(words, static_cast<jint>(words.size()));
    statics()->backgroundForceRedraw = 0;
    paintSceneList();
    // Each entry is four words: sprite in the high byte, doubled x and y, then frame. 201 halves
    // to 100 and, flipped, lands at 99 with code 300 + 4; 81 halves to 40 and lands at 39 with
    // code 702.
    EXPECT_EQ(marks(), (Marks{{99, 30, 304}, {50, 39, 702}}));
    EXPECT_EQ(background.calls, (std::vector<std::pair<jint, jint>>{{640, -48}}));
    EXPECT_EQ(background.redrawSeen, std::vector<bool>{true});
}

TEST_F(SceneListTest, ReadsOnlyWholeEntriesBelowTheRecordLength) {
    // frameLength 12 takes the entry at 7 only (the next would start at 11 = frameLength - 1).
    std::vector<jint> words = {0, 0, 0, 0, 0, 0, 0, (3 << 8), 20, 20, 1, (3 << 8), 40, 40, 2};
    setRecord(words, 12);
    paintSceneList();
    EXPECT_EQ(marks(), (Marks{{10, 10, 301}}));
    // A length beyond the array stops at the array's last whole entry.
    clearScreen();
    // These thirteen words hold one whole entry at 7 and two words of the next at 11.
    setRecord({0, 0, 0, 0, 0, 0, 0, (3 << 8), 20, 20, 1, (3 << 8), 40}, 200);
    paintSceneList();
    EXPECT_EQ(marks(), (Marks{{10, 10, 301}}));
    // With word 1 at 0, the redraw flag stays clear.
    EXPECT_FALSE(statics()->backgroundForceRedraw);
}

TEST_F(SceneListTest, EntriesNamingAbsentSpritesAreLeftOut) {
    // Slot 5 is empty and 40 is past the twelve slots; only sprite 7's entry draws, frame 3 at
    // (60, 60) halved to (30, 30).
    setRecord({0, 0, 0, 0, 0, 0, 0, (5 << 8), 20, 20, 1, (40 << 8), 20, 20, 1, (7 << 8), 60, 60, 3}, 19);
    paintSceneList();
    EXPECT_EQ(marks(), (Marks{{30, 30, 703}}));
    // Only the empty slot's message is checked.
    EXPECT_TRUE(logMentions("names sprite 5, which is not loaded"));
}

// Two twin animations, each with a step, a start frame, a running flag and a pair of positions (A
// and B each hold x, y for animation 0, then animation 1); the three-entry threshold and frame
// tables serve both.
class TwinTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        GameStatics* const s = statics();
        s->twinSprite = probe(30, 0);
        s->twinStep = ints({0, 0});
        s->twinStart = ints({0, 100});
        s->twinActive = runtime::newByteArray(2);
        s->twinThresholds = ints({4, 9, 15});
        s->twinFramesA = ints({10, 11, 12});
        s->twinFramesB = ints({20, 21, 22});
        s->twinPosA = ints({100, 200, 50, 60});
        s->twinPosB = ints({300, 200, 70, 60});
    }
    static runtime::IntArray* ints(const std::vector<jint>& values) {
        runtime::IntArray* const array = runtime::newIntArray(static_cast<jint>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            (*array)[static_cast<jint>(i)] = values[i];
        }
        return array;
    }
};

TEST_F(TwinTest, StepsFollowThePhaseAndStopAtTheCycleEnd) {
    GameStatics* const s = statics();
    (*s->twinActive)[1] = 1;
    std::vector<int> framesA;
    // Animation 1 starts at frame 100, so the phase runs 0 to 15. Against thresholds 4, 9 and 15,
    // phases 0-4 show step 0, 5-9 step 1 and 10-15 step 2.
    for (jint frame = 100; frame <= 115; ++frame) {
        s->framesInState = frame;
        clearScreen();
        stepTwinFrames(1);
        const Marks found = marks();
        ASSERT_EQ(found.size(), 2u) << frame;
        // Side A draws at animation 1's A position (50, 60), and side B's frame is always ten
        // above A's, as twinFramesB holds.
        EXPECT_EQ(found[0], (Mark{50, 60, found[0].code}));
        EXPECT_EQ(found[1].code, found[0].code + 10);
        framesA.push_back(found[0].code);
    }
    EXPECT_EQ(framesA, (std::vector<int>{10, 10, 10, 10, 10, 11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12}));
    // Reaching the last threshold ends the cycle, resetting the step and clearing the running
    // flag.
    EXPECT_EQ((*s->twinStep)[1], 0);
    EXPECT_EQ((*s->twinActive)[1], 0);
}

TEST_F(TwinTest, AStepPastTheTablesStopsTheAnimation) {
    GameStatics* const s = statics();
    (*s->twinActive)[0] = 1;
    (*s->twinStep)[0] = 2;
    // Phase 5 is past step 2's threshold of 1, leaving the step nowhere to go in three-entry
    // tables.
    s->twinThresholds = ints({4, 9, 1});
    s->framesInState = 5;
    stepTwinFrames(0);
    EXPECT_TRUE(marks().empty());
    EXPECT_EQ((*s->twinStep)[0], 0);
    EXPECT_EQ((*s->twinActive)[0], 0);
    EXPECT_TRUE(logMentions("past its tables"));
    // Animation 7 lies past the two-entry per-animation arrays.
    stepTwinFrames(7); // no such animation
    EXPECT_TRUE(logMentions("do not hold this animation"));
}

TEST_F(TwinTest, AnimatedBadgePaintsItsFrameAndStepsOnlyARunningAnimation) {
    GameStatics* const s = statics();
    s->framesInState = 3;
    // With animation 0 idle, only the badge frame is drawn, at (240, 384).
    paintAnimatedBadge(7, 0);
    EXPECT_EQ(marks(), (Marks{{240, 384, 7}}));
    (*s->twinActive)[0] = 1;
    clearScreen();
    // Running at phase 3, within step 0's threshold of 4, frames 10 and 20 are drawn at animation
    // 0's positions before the badge.
    paintAnimatedBadge(7, 0);
    EXPECT_EQ(marks(), (Marks{{100, 200, 10}, {300, 200, 20}, {240, 384, 7}}));
}

} // namespace
} // namespace game::sprites::testing

namespace game::sprites::testing {
namespace {

// The squad screen's list scroll bar: a track of 190 pixels centred on the list's middle row
// (y 215 to 404) beside its rows (x 204), and a thumb whose length is the visible share and whose
// place follows the first row; nothing is drawn across the rows' names.
TEST_F(WidgetsTest, TheListScrollBarsThumbFollowsTheFirstRow) {
    const std::uint16_t track = rgb(0xFF3A3A3Au);
    const std::uint16_t thumb = rgb(0xFFD8D8D8u);
    constexpr jint kBarX = 204;
    constexpr jint kTrackTop = 215;
    // The track covers rows 215 to 404; kTrackEnd is the first row past it.
    constexpr jint kTrackEnd = 405;
    struct Case {
        const char* name;
        jint visible, count, first;
        jint thumbTop, thumbLength;
    };
    // The thumb length is 190 * 11 / 23 = 90 rows, and its top is 215 plus the 100 free rows times
    // first / 12, the rows past the visible 11. First 6 gives 265 and first 12 gives 315; a first
    // row of 40 is held at 315, and 1000 rows hold the thumb at 8 rows.
    const Case cases[] = {
        {"23 rows from the top", 11, 23, 0, 215, 90},
        {"23 rows from the last row", 11, 23, 12, 315, 90},
        {"23 rows, halfway", 11, 23, 6, 265, 90},
        {"a first row past the end stays at the bottom", 11, 23, 40, 315, 90},
        {"many rows: the shortest thumb", 11, 1000, 0, 215, 8},
    };
    for (const Case& c : cases) {
        clearScreen();
        // Read before painting, so the last check compares the names' area with what it was.
        const std::uint16_t blank = pixel(110, 400);
        paintListScrollBar(110, 310, 190, 0, c.visible, c.count, c.first);
        EXPECT_EQ(pixel(kBarX, c.thumbTop), thumb) << c.name;
        EXPECT_EQ(pixel(kBarX, c.thumbTop + c.thumbLength - 1), thumb) << c.name;
        if (c.thumbTop > kTrackTop) {
            EXPECT_EQ(pixel(kBarX, c.thumbTop - 1), track) << c.name;
        }
        if (c.thumbTop + c.thumbLength < kTrackEnd) {
            EXPECT_EQ(pixel(kBarX, c.thumbTop + c.thumbLength), track) << c.name;
        }
        EXPECT_NE(pixel(kBarX, kTrackTop - 1), track) << c.name;
        EXPECT_NE(pixel(kBarX, kTrackEnd), track) << c.name;
        EXPECT_EQ(pixel(110, 400), blank) << c.name << ": nothing across the names";
    }
    clearScreen();
    const std::uint16_t blank = pixel(kBarX, 300);
    // Eleven rows shown of eleven leaves nothing to scroll.
    paintListScrollBar(110, 310, 190, 0, 11, 11, 0);
    EXPECT_EQ(pixel(kBarX, 300), blank) << "a list that shows all its rows has no bar";
}

} // namespace
} // namespace game::sprites::testing
