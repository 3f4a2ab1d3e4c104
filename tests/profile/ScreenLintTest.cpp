// The screen trace and its lint: each kind of finding planted in a small frame and found (and its
// near misses left alone), a trace written and read back as it was, a damaged trace and a bad
// allowance line refused, and the text ids the trace finds for the strings drawn.
#include "profile/ScreenLint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "profile/ScreenTrace.h"

namespace profile {
namespace {

// Builds a text item in font "sprite0". By default its clip is the whole screen, and onScreen set
// false marks a text drawn into an off-screen image.
TraceItem text(const std::string& chars, const TraceRect rect, const TraceRect clip = kTraceScreen,
               const bool onScreen = true) {
    TraceItem item;
    item.kind = TraceItem::Kind::Text;
    item.rect = rect;
    item.onScreen = onScreen;
    item.font = "sprite0";
    item.clip = clip;
    item.chars = chars;
    return item;
}

// A ticker's text, scrolled through its window from x 93 to 184.
TraceItem ticker(const std::string& chars, const TraceRect rect) {
    // The clip starts at x 93 and is 91 wide, so its window ends at x 184. scrolls marks the text
    // as a ticker's.
    TraceItem item = text(chars, rect, {93, 0, 91, 800});
    item.scrolls = true;
    return item;
}

// A text on the squad screen's panel, as its painter names it.
TraceItem onPanel(TraceItem item) {
    // The panel is at 14,116 and is 452x382, so its rows run from y 116 to 498.
    item.panel = {14, 116, 452, 382};
    return item;
}

// debugLabel marks the frame as a numbered box, which the lint reports on its own.
TraceItem sprite(const int kind, const int frame, const TraceRect rect, const bool label, const bool onScreen = true) {
    TraceItem item;
    item.kind = TraceItem::Kind::Sprite;
    item.rect = rect;
    item.onScreen = onScreen;
    item.sprite = kind;
    item.frame = frame;
    item.debugLabel = label;
    return item;
}

// A fetch item records only the text id asked for and its outcome.
TraceItem fetch(const int id, const TraceItem::Fetched outcome) {
    TraceItem item;
    item.kind = TraceItem::Kind::Fetch;
    item.textId = id;
    item.fetched = outcome;
    return item;
}

std::vector<std::string> keysOf(const std::vector<TraceItem>& items) {
    std::vector<std::string> keys;
    // Lints frame 7 in state {2, 32}, which is why every key carries "2.32", with the default
    // options.
    for (const LintFinding& found : lintFrame({7, {2, 32}, items})) {
        keys.push_back(found.key());
    }
    return keys;
}

struct LintCase {
    const char* what;
    std::vector<TraceItem> items;
    std::vector<std::string> keys;
};

TEST(ScreenLintTest, EachKindOfFindingIsFoundAndItsNearMissesAreNot) {
    // Used as a clip: it covers x 100 to 300 and y 100 to 200.
    const TraceRect panel{100, 100, 200, 100};
    // Keys give the kind, the state and the quoted texts. In both overlap keys the texts appear in
    // sorted order, not drawing order. Near misses: rows at y 40–54 and 53–67 share one row,
    // rectangles at 10–70 and 70–130 touch, and a shadow is the same text offset by 2.
    const std::vector<LintCase> cases = {
        {"two headings on one another",
         {text("OBJECTIVES", {10, 40, 120, 14}), text("CLUB OVERVIEW", {100, 44, 150, 14})},
         {"overlap 2.32 \"CLUB OVERVIEW\" \"OBJECTIVES\""}},
        {"two lines sharing one pixel row", {text("ONE", {10, 40, 60, 14}), text("TWO", {10, 53, 60, 14})}, {}},
        {"two texts touching side by side", {text("ONE", {10, 40, 60, 14}), text("TWO", {70, 40, 60, 14})}, {}},
        {"a text and its shadow", {text("TITLE", {10, 40, 60, 14}), text("TITLE", {12, 42, 60, 14})}, {}},
        {"a menu's text under the question painted over it",
         {text("CLUB INFO", {195, 366, 90, 14}), sprite(0, 15, {48, 188, 384, 236}, false),
          text("NO", {201, 372, 22, 14}), text("#PL", {60, 200, 30, 14}), text("OVER", {420, 400, 30, 14})},
         {"marker 2.32 \"#PL\""}},
        {"texts under a small frame painted over them",
         {text("A", {10, 40, 60, 14}), text("B", {10, 40, 60, 14}), sprite(0, 112, {0, 0, 92, 800}, false)},
         {"overlap 2.32 \"A\" \"B\""}},
        {"texts on one another in an off-screen image",
         {text("A", {10, 40, 60, 14}, kTraceScreen, false), text("B", {10, 40, 60, 14}, kTraceScreen, false)},
         {}},
        {"a text running off the screen's right",
         {text("WELCOME TO YOUR NEW CLUB", {300, 200, 260, 14})},
         {"off-screen 2.32 \"WELCOME TO YOUR NEW CLUB\""}},
        {"a text wholly off the screen", {text("GONE", {500, 200, 60, 14})}, {}},
        {"a text cut by its clip", {text("ATTRIBUTES", {120, 90, 100, 14}, panel)},
         {"outside-clip 2.32 \"ATTRIBUTES\""}},
        {"a text inside its clip", {text("ATTRIBUTES", {120, 110, 100, 14}, panel)}, {}},
        {"a ticker's text cut by its window and the screen", {ticker("QUIN THWAITE", {-3, 183, 119, 14})}, {}},
        {"a ticker's text on another text in its window",
         {ticker("QUIN THWAITE", {40, 183, 119, 14}), text("DF", {100, 183, 30, 14})},
         {"overlap 2.32 \"DF\" \"QUIN THWAITE\""}},
        {"a text beside a ticker's window, under the ticker's text",
         {ticker("QUIN THWAITE", {40, 183, 119, 14}), text("DF", {20, 183, 30, 14})},
         {}},
        {"a sheet's rows above and below the panel its painter names",
         {onPanel(text("HANDLING", {216, 102, 84, 14})), onPanel(text("AGILITY", {216, 123, 84, 14})),
          onPanel(text("FLAIR", {216, 508, 84, 14}))},
         {"outside-panel 2.32 \"HANDLING\"", "outside-panel 2.32 \"FLAIR\""}},
        {"unfilled markers",
         {text("PLAYER OF THE SEASON: #A0 OF #A1", {10, 300, 300, 14}), text("OFFER FOR #PL", {10, 400, 200, 14}),
          text("SEE %ID%", {10, 500, 100, 14}), text("KEY # 5 AND 50% #a1", {10, 600, 100, 14})},
         {"marker 2.32 \"PLAYER OF THE SEASON: #A9 OF #A9\"", "marker 2.32 \"OFFER FOR #PL\"",
          "marker 2.32 \"SEE %ID%\""}},
        {"a text id outside the package and an empty text",
         {fetch(1271, TraceItem::Fetched::Outside), fetch(12, TraceItem::Fetched::Empty),
          fetch(13, TraceItem::Fetched::Text)},
         {"text-outside 2.32 text 1271", "text-empty 2.32 text 12"}},
        {"a numbered box before a soft-key label",
         {sprite(7, 16, {0, 700, 100, 48}, true), sprite(7, 2, {0, 0, 480, 34}, false),
          sprite(7, 16, {0, 700, 100, 48}, true, false), sprite(7, 17, {0, 900, 100, 48}, true)},
         {"debug-label 2.32 sprite 7 frame 16"}},
    };
    // Each case's keys must match exactly and in order, so one extra or missing finding fails it.
    for (const LintCase& c : cases) {
        EXPECT_EQ(keysOf(c.items), c.keys) << c.what;
    }
}

// Asked for, the lint finds a small sprite frame painted over a text drawn before it (the offer
// screen's arrow on the amount), and leaves alone a frame under its text, a text drawn again on
// top of the frame, a panel, a numbered box, a frame beside the text or on its clipped-off part,
// and a text in another image. Not asked for, it finds nothing of the kind.
TEST(ScreenLintTest, ASpriteFrameOverATextIsFoundWhenAskedFor) {
    // The amount covers x 300 to 384. The arrow covers x 372 to 388 and y 376 to 398, so it lies
    // over the amount's right end.
    const TraceItem amount = text("$3.52 M", {300, 380, 84, 14});
    const TraceItem arrow = sprite(6, 8, {372, 376, 16, 22}, false);
    // Digits in keys are written as 9, so "$3.52 M" appears as "$9.9 M".
    const std::vector<LintCase> cases = {
        {"an arrow painted on the amount's last digit",
         {amount, arrow},
         {"sprite-over-text 2.32 \"$9.9 M\" sprite 6 frame 8"}},
        {"the arrow painted before the amount", {arrow, amount}, {}},
        {"the amount drawn again over the arrow", {amount, arrow, amount}, {}},
        {"a panel over the amount", {amount, sprite(3, 15, {48, 188, 384, 236}, false)}, {}},
        {"a numbered box over the amount (a finding of its own)",
         {amount, sprite(6, 8, {372, 376, 16, 22}, true)},
         {"debug-label 2.32 sprite 6 frame 8"}},
        {"an arrow beside the amount", {amount, sprite(6, 8, {384, 376, 16, 22}, false)}, {}},
        {"an arrow on the part of the amount its clip cuts off (a finding of its own)",
         {text("$3.52 M", {300, 380, 84, 14}, {0, 0, 370, 800}), arrow},
         {"outside-clip 2.32 \"$9.9 M\""}},
        {"an amount in another image", {text("$3.52 M", {300, 380, 84, 14}, kTraceScreen, false), arrow}, {}},
    };
    for (const LintCase& c : cases) {
        std::vector<std::string> keys;
        // spritesOverTexts turns on the extra check, using a designated initializer for the
        // options.
        for (const LintFinding& found : lintFrame({7, {2, 32}, c.items}, {.spritesOverTexts = true})) {
            keys.push_back(found.key());
        }
        EXPECT_EQ(keys, c.keys) << c.what;
        // Without the option, the lint must give the same keys minus the sprite-over-text ones.
        std::vector<std::string> otherKinds;
        for (const std::string& key : c.keys) {
            if (key.rfind("sprite-over-text ", 0) != 0) {
                otherKinds.push_back(key);
            }
        }
        EXPECT_EQ(keysOf(c.items), otherKinds) << c.what << ", not asked for";
    }
    std::string why;
    // A key of the new kind with a reason must parse as an allowance line.
    EXPECT_TRUE(LintAllowances::parse("sprite-over-text 2.32 \"$9.9 M\" sprite 6 frame 8 -- reviewed\n", why))
        << why;
}

TEST(ScreenLintTest, AFindingsKeyNamesNumbersAlikeAndDescribesWhereItIs) {
    // Two texts in frame 40, state {4, 0}: 200–250 and 180–240 overlap, so there is one finding.
    const std::vector<LintFinding> found =
        lintFrame({40, {4, 0}, {text("12:05", {200, 10, 50, 14}), text("HOME 3", {180, 12, 60, 14})}});
    ASSERT_EQ(found.size(), 1u);
    // Digits become 9 in the key: "12:05" reads "9:9" and "HOME 3" reads "HOME 9".
    EXPECT_EQ(found[0].key(), "overlap 4.0 \"9:9\" \"HOME 9\"");
    // describe adds the frame, the state and, for each text, its font, its rectangle as x,y wxh,
    // and its clip.
    EXPECT_EQ(found[0].describe(), "frame 40 state 4.0: overlap \"9:9\" sprite0 (200,10 50x14) clip (0,0 480x800) "
                                   "\"HOME 9\" sprite0 (180,12 60x14) clip (0,0 480x800)");
    LintTally tally;
    // Frames 40 and 41 differ only in digits, so their findings share one key, and the tally
    // counts two frames under it.
    tally.addFrame({40, {4, 0}, {text("12:05", {200, 10, 50, 14}), text("HOME 3", {180, 12, 60, 14})}});
    tally.addFrame({41, {4, 0}, {text("12:06", {200, 10, 50, 14}), text("HOME 3", {180, 12, 60, 14})}});
    ASSERT_EQ(tally.byKey().size(), 1u);
    EXPECT_EQ(tally.byKey().begin()->second.frames, 2u);
    // countByKind counts distinct keys per kind, not frames.
    EXPECT_EQ(tally.countByKind(), (std::map<std::string, int>{{"overlap", 1}}));
}

TEST(ScreenLintTest, ATraceIsWrittenAndReadBackAsItWas) {
    // Quotes, a backslash and a newline in the characters, plus a negative x, must survive the
    // write and the read unchanged.
    TraceItem shown = text("SAY \"HI\"\\\nTWICE", {-3, 5, 40, 14}, {0, 0, 240, 800});
    shown.textId = 104;
    shown.painter = "4a21f0,4a2c11";
    shown.panel = {1, 2, 300, 400};
    const std::vector<TraceFrame> frames = {
        {12, {5, 32}, {shown, sprite(7, 16, {0, 704, 100, 48}, true), fetch(1271, TraceItem::Fetched::Outside)}},
        {13, {5, 33}, {text("12:05", {1, 2, 3, 4}, kTraceScreen, false), ticker("NAME", {0, 0, 9, 9}), sprite(2, 0, {0, 0, 1, 1}, false, false),
                       fetch(3, TraceItem::Fetched::Empty), fetch(4, TraceItem::Fetched::Text)}},
    };
    // A trace file is the heading followed by each frame's toText.
    std::string file = kScreenTraceHeading;
    for (const TraceFrame& frame : frames) {
        file += frame.toText();
    }
    std::string why;
    const std::optional<std::vector<TraceFrame>> read = parseScreenTrace(file, why);
    ASSERT_TRUE(read.has_value()) << why;
    EXPECT_EQ(*read, frames);

    // Each line is flawed once: a rectangle of three numbers, an unknown sprite word, a state
    // without a dot, an unknown fetch outcome, a frame that is not a number, an unknown word
    // before the text, a repeated "scroll", or an unclosed quote.
    for (const std::string damaged : {"12 5.32 text 4 sprite0 1 2 3 clip 0 0 1 1 screen \"A\"",
                                      "12 5.32 sprite 1 2 3 4 5 6 sideways", "12 5 fetch 3 text",
                                      "12 5.32 fetch 3 maybe", "x 5.32 fetch 3 text",
                                      "12 5.32 text 4 sprite0 1 2 3 4 clip 0 0 1 1 screen by \"A\"",
                                      "12 5.32 text 4 sprite0 1 2 3 4 clip 0 0 1 1 screen scroll scroll \"A\"",
                                      "12 5.32 text 4 sprite0 1 2 3 4 clip 0 0 1 1 screen \"A"}) {
        EXPECT_FALSE(parseScreenTrace(std::string(kScreenTraceHeading) + damaged + "\n", why).has_value())
            << damaged;
        EXPECT_EQ(why, "line 2: " + damaged);
    }
}

TEST(ScreenLintTest, AllowancesNeedAReasonUnlessTheyAreToBeMended) {
    std::string why;
    // '#' lines and blank lines are skipped. The bracketed heading begins a section whose lines
    // need no "--" reason.
    const std::optional<LintAllowances> list = LintAllowances::parse(
        "# comment\n"
        "overlap 2.32 \"9\" \"BADGE\" -- the badge's number lies on it\n"
        "\n"
        "[to be mended by the screens issue]\n"
        "off-screen 2.34 \"WELCOME\"\n",
        why);
    ASSERT_TRUE(list.has_value()) << why;
    EXPECT_TRUE(list->allows("overlap 2.32 \"9\" \"BADGE\""));
    EXPECT_TRUE(list->allows("off-screen 2.34 \"WELCOME\""));
    // Allowances match the whole key, so a different state is not allowed.
    EXPECT_FALSE(list->allows("off-screen 2.35 \"WELCOME\""));
    // reviewedKeys maps each key to the reason written after "--".
    EXPECT_EQ(list->reviewedKeys().at("overlap 2.32 \"9\" \"BADGE\""), "the badge's number lies on it");

    // Refused lines: no reason outside the section, an empty reason, an unknown kind, or a kind
    // alone.
    for (const std::string bad : {"overlap 2.32 \"A\" \"B\"", "overlap 2.32 \"A\" \"B\" -- ", "sideways 2.32 \"A\"",
                                  "overlap"}) {
        EXPECT_FALSE(LintAllowances::parse(bad + "\n", why).has_value()) << bad;
        EXPECT_EQ(why.rfind("line 1 ", 0), 0u) << why;
    }
}

std::u16string units(const std::string& ascii) {
    // Widens each ASCII character to one UTF-16 unit.
    return {ascii.begin(), ascii.end()};
}

TEST(ScreenLintTest, TheTraceNamesTheTextIdAStringCameFrom) {
    std::vector<TraceFrame> frames;
    ScreenTrace trace;
    // The second argument is false, so painters are not named. While started, the global
    // screenTraceOn is set.
    trace.start([&](const TraceFrame& frame) { frames.push_back(frame); }, false);
    ASSERT_TRUE(screenTraceOn);
    const auto fetchText = [&](const int id, const std::string& chars) {
        const std::u16string u = units(chars);
        // char16_t and uint16_t units share a size, so the string's data is passed as the uint16_t
        // units that fetched takes.
        trace.fetched(id, reinterpret_cast<const std::uint16_t*>(u.data()), static_cast<int>(u.size()),
                      TraceItem::Fetched::Text);
    };
    const auto draw = [&](const std::string& chars) {
        const std::u16string u = units(chars);
        trace.text(reinterpret_cast<const std::uint16_t*>(u.data()), static_cast<int>(u.size()), "sprite0", {},
                   kTraceScreen, true);
    };
    fetchText(74, "Club");
    fetchText(75, "Cl");
    fetchText(795, "Player of the season: #A0 of #A1.");
    fetchText(41, "Home games only: how each club does on its^own ground.");
    // This frame holds the four fetches, and their texts stay known to the next frame.
    trace.frameEnds(3); // fetched before the frame that draws them
    // The state applies to the frame drawn next, which becomes frames[1].
    trace.setState(2, 265);
    // Expected ids: "Club" is 74 rather than 75, the filled season line is 795, and "own ground.",
    // the part after '^', is 41. "Club 30'" is 74, while "Somebody" and "Cl 30'" find none (-1).
    draw("Club");
    draw("Player of the season: Nils Yeadon of Thornton FC.");
    draw("own ground.");
    draw("Somebody");
    draw("Club 30'");
    draw("Cl 30'");
    trace.spriteFrame(0, 76, {14, 116, 452, 382}, true, false);
    // This 56x22 frame comes after the large one, and the large one stays the panel.
    trace.spriteFrame(0, 6, {20, 128, 56, 22}, true, false);
    trace.enterPanel();
    draw("Handling");
    trace.leavePanel();
    draw("Back");
    trace.frameEnds(4);
    trace.stop();
    EXPECT_FALSE(screenTraceOn);

    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].frame, 3u);
    EXPECT_EQ(frames[0].items.size(), 4u);
    EXPECT_EQ(frames[1].frame, 4u);
    EXPECT_EQ(frames[1].state, (TraceState{2, 265}));
    std::vector<int> ids;
    std::vector<TraceRect> panels;
    for (const TraceItem& item : frames[1].items) {
        if (item.kind == TraceItem::Kind::Text) {
            ids.push_back(item.textId);
            panels.push_back(item.panel);
        }
    }
    // The panel named is the last large frame painted, and only while the painter is on it.
    EXPECT_EQ(panels, (std::vector<TraceRect>{{}, {}, {}, {}, {}, {}, {14, 116, 452, 382}, {}}));
    // One id per text drawn in frames[1], eight in all, in drawing order.
    EXPECT_EQ(ids, (std::vector<int>{74, 795, 41, -1, 74, -1, -1, -1}));
    // With painters not asked for, the painter stays empty.
    EXPECT_EQ(frames[1].items[0].painter, "");

    // Asked for, each text names the calls that drew it, for the text report.
    trace.start([&](const TraceFrame& frame) { frames.push_back(frame); }, true);
    draw("Club");
    trace.frameEnds(5);
    trace.stop();
    ASSERT_EQ(frames.size(), 3u);
    // The painter must hold at least one hex digit and nothing but hex digits and commas.
    EXPECT_NE(frames[2].items[0].painter.find_first_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(frames[2].items[0].painter.find_first_not_of("0123456789abcdef,"), std::string::npos)
        << frames[2].items[0].painter;
}

} // namespace
} // namespace profile
