// The match screens' header: what each mode draws in and out of a match and during a replay, the
// phase texts of mode 0, the announcement's banner on a phase's first sub-phase, the status panel
// with the minute or the pause text, and the match soft keys with the phase's touch button.
#include "game/screens/management/frame/MatchHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/TextLayout.h"
#include "tests/game/screens/management/ManagementBench.h"
#include "tests/game/support/AnimationSprites.h"

namespace game::management {
namespace {

using Calls = std::vector<std::string>;

class MatchHeaderTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->scheduleType = 1;
        s->menuState = 0x800009;
        s->matchPhase = 0;
        s->phaseStep = 1;
        s->clockMinute = 37;
        s->matchStatusHidden = 0;
        s->matchViewLock = 0;
        s->matchHalted = 0;
        s->softKeyHideLevel = 0;
    }
    std::string name() const { return textCall((*statics()->competitionNameTexts)[1], 93, 6, 2, 0); }
    void inMatch(const bool match) {
        block()->topState = match ? core::kTopStateMatch : core::kTopStateMenus;
    }
    // The status panel: its frames, the minute (or the pause text) and under it the speed (the
    // word, then the pips right of it, the whole centred on the first line), the pause mark while
    // halted, the slower, halt (resume) and faster buttons in their touch areas, and the mentality
    // buttons (no team here, so no mentality written under them).
    static inline const Calls kMentalityButtons = {"arrow 157 @168,598", "arrow 156 @217,598"};
    Calls statusPanel(const std::string& text, const bool halted = false) const {
        const jint speedWidth = sprites::getStringWidth(core::getText(1), 0);
        const jint pipsWidth = 4 * 8 + 3 * 4;
        Calls calls = {"interface 154 @276,740", "interface 155 @140,604",
                       "text '" + text + "' @390,630 a18 p0",
                       textCall(1, 390 - (speedWidth + 6 + pipsWidth) / 2, 656, 17, 0)};
        if (halted) {
            calls.push_back("interface 161 @140,604");
        }
        calls.insert(calls.end(), {"arrow 160 @14,598", halted ? "arrow 162 @63,598" : "arrow 159 @63,598",
                                   "arrow 158 @115,598"});
        calls.insert(calls.end(), kMentalityButtons.begin(), kMentalityButtons.end());
        return calls;
    }
    std::string minuteText() const {
        return textOf(660) + testing_support::textOf(runtime::getConstantString(124)) + "37" +
               testing_support::textOf(runtime::getConstantString(128));
    }
    Calls softKeys() const {
        return {"arrow 16 @0,766", "arrow 16 @380,766", textCall(433, 431, 781, 2, 0),
                textCall(699, 49, 781, 2, 0)};
    }
};

Calls joined(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST_F(MatchHeaderTest, EachModeDrawsItsPartsInAndOutOfAMatch) {
    const Calls header = {"arrow 1 @0,0", name()};
    const Calls decoration = {"overlay 3 @194,202", "overlay 2 @194,468", "overlay 0 @226,160",
                              "overlay 1 @226,416"};
    inMatch(false);
    paintScreenHeader(kHeaderBarOnly);
    EXPECT_EQ(recorder.take(), header) << "outside a match mode 2 is the bar and the name";
    paintScreenHeader(kHeaderFull);
    EXPECT_EQ(recorder.take(), joined({{"background 0 @0,0"}, header, decoration}));
    paintScreenHeader(kHeaderComparison);
    EXPECT_EQ(recorder.take(), joined({{"background 0 @0,0", "interface 0 @0,0"}, header}))
        << "the comparison bar is a widget of its own";

    inMatch(true);
    paintScreenHeader(kHeaderBarOnly);
    EXPECT_EQ(recorder.take(), joined({statusPanel(minuteText()), header, softKeys()}));
    paintScreenHeader(kHeaderFull);
    EXPECT_EQ(recorder.take(),
              joined({{"background 0 @0,0"}, header, decoration, statusPanel(minuteText()), softKeys()}))
        << "the soft keys work in every view of a match";
    block()->menuState = 260;
    paintScreenHeader(kHeaderAlwaysBar);
    EXPECT_EQ(recorder.take(),
              joined({{"background 0 @0,0", "interface 0 @0,60", "arrow 1 @0,0"}, statusPanel(minuteText())}))
        << "the pause menu's header takes the top bar over: no competition name under it";

    // A replay draws the bar in every full mode and hides the status panel and the soft keys.
    block()->menuState = 0x800009;
    block()->matchViewLock = 1;
    paintScreenHeader(kHeaderFull);
    EXPECT_EQ(recorder.take(), joined({{"background 0 @0,0", "interface 0 @0,0"}, header, decoration}));
    paintScreenHeader(kHeaderBarOnly);
    EXPECT_EQ(recorder.take(), header);
    block()->matchViewLock = 0;
    block()->matchStatusHidden = 1;
    paintScreenHeader(kHeaderBarOnly);
    EXPECT_EQ(recorder.take(), joined({header, softKeys()}));
    // A match played unseen (as the jump to the result plays the rest) has no status panel either;
    // a match day played through keeps it.
    block()->matchStatusHidden = 0;
    block()->matchDayMode = 1;
    block()->matchStartChoice = 1;
    paintScreenHeader(kHeaderBarOnly);
    EXPECT_EQ(recorder.take(), joined({header, softKeys()}));
    block()->matchStartChoice = 0;
    paintScreenHeader(kHeaderBarOnly);
    EXPECT_NE(recorder.take(), joined({header, softKeys()}));
}

TEST_F(MatchHeaderTest, ModeZeroNamesOnlyTheCornerAndTheTwoFreeKicks) {
    inMatch(false);
    for (jint phase = 0; phase <= 9; ++phase) {
        block()->matchPhase = phase;
        block()->phaseStep = 1; // no announcement
        paintScreenHeader(kHeaderFull);
        Calls texts;
        for (const std::string& call : recorder.take()) {
            if (call.rfind("text ", 0) == 0 && call != name()) {
                texts.push_back(call);
            }
        }
        const jint expected = phase == 5 ? 6 : phase == 7 ? 7 : phase == 6 ? 10 : -1;
        EXPECT_EQ(texts, expected < 0 ? Calls{} : Calls{textCall(expected, 318, 40, 2, 1)}) << phase;
    }
}

TEST_F(MatchHeaderTest, APhaseIsAnnouncedOnItsFirstSubPhaseWithItsText) {
    block()->bannerInstance = runtime::newObject<sprites::ASpriteInstance>(
        testing::spriteWithAnimations(std::vector<int>(18, 1), 20), 0, 0);
    struct Case {
        jint phase;
        jint subPhase;
        jint text; // -1: no banner
    };
    const Case cases[] = {{3, 0, 8}, {4, 0, 5}, {5, 0, 6},  {6, 0, 10}, {7, 0, 11},
                          {8, 0, 2}, {9, 0, 4}, {2, 0, -1}, {0, 0, -1}, {5, 1, -1}};
    for (const Case& c : cases) {
        block()->matchPhase = 0;
        announceMatchPhase(); // play between the phases
        recorder.take();
        block()->matchPhase = c.phase;
        block()->phaseStep = c.subPhase;
        announceMatchPhase();
        const Calls calls = recorder.take();
        if (c.text < 0) {
            EXPECT_EQ(calls, Calls{}) << c.phase << "/" << c.subPhase;
            continue;
        }
        // A one-frame animation ends at once, so its text shows with the first frame.
        EXPECT_EQ(calls, (Calls{"sprite anim 17/0 @0,240", textCall(c.text, 130, 240, 1, 0)})) << c.phase;
        EXPECT_EQ(block()->bannerFrames, 1);
    }
    // The same phase goes on counting; sub-phase 11 clears the three counters.
    block()->matchPhase = 4;
    block()->phaseStep = 0;
    announceMatchPhase();
    announceMatchPhase();
    EXPECT_EQ(block()->bannerFrames, 2);
    block()->announcementCounters[0] = block()->announcementCounters[1] = block()->announcementCounters[2] =
        7;
    block()->phaseStep = 11;
    announceMatchPhase();
    EXPECT_EQ(block()->announcementCounters[0] + block()->announcementCounters[1] +
                  block()->announcementCounters[2],
              0);
    // The penalty is held back while the playback's phase is 5 and the flag is set.
    block()->matchPhase = 0;
    announceMatchPhase();
    recorder.take();
    block()->matchPhase = 8;
    block()->phaseStep = 0;
    block()->lastShownPhase = 5;
    block()->penaltyAnnouncementHeld = 1;
    announceMatchPhase();
    EXPECT_EQ(recorder.take(), Calls{});
}

TEST_F(MatchHeaderTest, TheStatusPanelShowsTheMinuteOrThePauseTextTheSpeedAndTheButtons) {
    paintMatchStatusPanel();
    EXPECT_EQ(recorder.take(), statusPanel(minuteText()));
    block()->matchHalted = 1;
    paintMatchStatusPanel();
    EXPECT_EQ(recorder.take(), statusPanel(textOf(0), true));
    // A match played through runs at its own pace and takes none of the speed buttons: neither the
    // speed nor those buttons are drawn; its mentality buttons work, and are.
    block()->matchHalted = 0;
    block()->matchDayMode = 1;
    paintMatchStatusPanel();
    Calls unseen = statusPanel(minuteText());
    unseen.resize(3);
    unseen.insert(unseen.end(), kMentalityButtons.begin(), kMentalityButtons.end());
    EXPECT_EQ(recorder.take(), unseen);
}

TEST_F(MatchHeaderTest, TheMatchSoftKeysShowTheirPressAndThePhasesTouchButton) {
    inMatch(true);
    keys(0x2000);
    paintMatchSoftKeys(kHeaderBarOnly);
    Calls pressed = softKeys();
    pressed[0] = "arrow 17 @0,766";
    EXPECT_EQ(recorder.take(), pressed);
    keys(0x1000);
    paintMatchSoftKeys(kHeaderBarOnly);
    pressed = softKeys();
    pressed[1] = "arrow 17 @380,766";
    EXPECT_EQ(recorder.take(), pressed);

    noInput();
    block()->matchPhase = 5;
    pressAt(50, 560);
    paintMatchSoftKeys(kHeaderBarOnly);
    EXPECT_EQ(recorder.take(), joined({softKeys(), {"arrow 52 @0,542", textCall(12, 49, 554, 2, 0)}}));
    noInput();
    block()->phaseStep = 12;
    paintMatchSoftKeys(kHeaderBarOnly);
    EXPECT_EQ(recorder.take(), (Calls{"arrow 51 @0,542", textCall(12, 49, 554, 2, 0)}))
        << "mode field 12: no keys";
    block()->phaseStep = 11;
    paintMatchSoftKeys(kHeaderBarOnly);
    EXPECT_EQ(recorder.take(), softKeys()) << "sub-phase 11: no touch button";

    block()->softKeyHideLevel = 2;
    paintMatchSoftKeys(kHeaderAlwaysBar);
    EXPECT_EQ(recorder.take(), Calls{});
    block()->softKeyHideLevel = 0;
    inMatch(false);
    paintMatchSoftKeys(kHeaderBarOnly);
    EXPECT_EQ(recorder.take(), Calls{}) << "only in a match";
}

} // namespace
} // namespace game::management
