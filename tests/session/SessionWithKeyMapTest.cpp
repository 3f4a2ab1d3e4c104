// The key map of the recorded session's screens: the session (tests/fixtures/session/session.txt)
// replayed, and on every screen it reaches (a menu state, or the match, with the question or
// notice open over it) each key of the README's table pressed once, in a copy of the game forked
// at the screen's first quiet frame (settled, and no recorded input due for the probe's frames),
// beside a copy that presses nothing. A key acts when the two copies' screens or states part
// (while the hint pop-up is open, outside its band: any key closes it).
//
// What a key must do: a drawn soft-key label's key acts (the left label's F1, the right label's
// F2), and a soft key that acts is drawn. The keys that do nothing on a screen are listed with it
// in tests/fixtures/session/key_map.txt, the list reviewed by hand, and so are the soft keys that
// break that rule ("labelled": a label whose key does nothing; "unlabelled, acts"): the test fails
// on a line the run does not find and on a line it finds that the list does not hold. After a deliberate
// change, write the list again with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/session_tests --gtest_filter='KeyMap*'
// and review it before committing it.
//
// The probes stop at the options' save: the forked copies share the programs folder, and the
// recorded session reads its saved career back only after that.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "headless/HostHarness.h"
#include "headless/TemporaryRoot.h"
#include "profile/Image.h"
#include "profile/ScreenTrace.h"
#include "runtime/Application.h"
#include "runtime/Collector.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/InputRecording.h"
#include "tests/support/StressMode.h"

namespace game::session::key_map {
namespace {

using profile::headless::HostHarness;
using profile::testing::InputRecording;
using runtime::jint;

struct Key {
    SDLKey key;
    const char* name;
};
// The README's keys: the soft keys, fire and the four directions.
constexpr Key kKeys[] = {{SDLK_F1, "F1"},     {SDLK_F2, "F2"},     {SDLK_RETURN, "Return"}, {SDLK_UP, "Up"},
                         {SDLK_DOWN, "Down"}, {SDLK_LEFT, "Left"}, {SDLK_RIGHT, "Right"}};
// A screen takes keys from its fifth frame.
constexpr jint kSettled = 5;
// The frames a probe runs after its key: a list's confirmation waits 8 frames.
constexpr std::uint64_t kProbeFrames = 12;
// Soft-key labels stand in the bottom band (their line centred at y 781), left and right.
constexpr int kLabelTop = 765;
constexpr int kLeftLabelRight = 200;
constexpr int kRightLabelLeft = 280;
// The hint pop-up's box stands above them, from y 700; hintMode 0 (open) and -2 (opening) show it.
constexpr int kHintTop = 700;
constexpr jint kHintOpen = 0;
constexpr jint kHintOpening = -2;
// A forked copy that does not end in time is stopped.
constexpr int kProbeSeconds = 20;

std::string fixture(const std::string& relative) {
    return std::string(TARNWICK_FIXTURES_DIR) + "/" + relative;
}

// The screen a player sees: the top state, the menu state in the menus, and a question or notice
// open over it.
std::string screenOf(const GameStatics* const s) {
    std::string screen = std::to_string(s->topState);
    if (s->topState == core::kTopStateMenus) {
        screen += "." + std::to_string(s->menuState);
        if (s->popupActive != 0 || s->secondPopupActive != 0) {
            screen += " question";
        } else if (s->noticeActive != 0) {
            screen += " notice";
        }
    }
    return screen;
}

// What a key can change: the screen's pixels and the state behind it. With hintBand set the hint
// pop-up's band is left out: every key closes an open hint, and that alone is no key's action.
std::uint64_t fingerprint(const bool hintBand) {
    const GameStatics* const s = statics();
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](const std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (const jint value :
         {s->topState, s->menuState, s->menuSelection, s->selectedRow, jint{s->popupActive},
          jint{s->secondPopupActive}, jint{s->noticeActive}, s->screenCounter, s->menuChoice,
          jint{s->homeEntriesShown}, s->matchViewMode, jint{s->matchHalted}, s->matchSpeedLevel}) {
        mix(static_cast<std::uint32_t>(value));
    }
    profile::Image* const image = s->backBufferImage;
    if (image != nullptr) {
        for (jint y = 0; y < image->getHeight(); ++y) {
            if (hintBand && y >= kHintTop && y < kLabelTop) {
                continue;
            }
            const std::uint16_t* const row = image->row16(y);
            for (jint x = 0; x < image->getWidth(); ++x) {
                mix(row[x]);
            }
        }
    }
    return hash;
}

// Runs `frames` frames in a forked copy, after pressing `key` (none: SDLK_UNKNOWN), and answers
// the copy's fingerprint (without the hint's band with hintBand); 0 when the copy did not answer.
std::uint64_t probe(HostHarness& harness, const SDLKey key, const std::uint64_t frames, const bool hintBand) {
    int channel[2];
    if (pipe(channel) != 0) {
        return 0;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        alarm(kProbeSeconds);
        if (key != SDLK_UNKNOWN) {
            harness.key(harness.framesRun(), key);
        }
        harness.runFrames(frames);
        const std::uint64_t print = fingerprint(hintBand) | 1;
        [[maybe_unused]] const ssize_t written = write(channel[1], &print, sizeof print);
        _exit(0);
    }
    close(channel[1]);
    std::uint64_t print = 0;
    if (child < 0 || read(channel[0], &print, sizeof print) != static_cast<ssize_t>(sizeof print)) {
        print = 0;
    }
    close(channel[0]);
    if (child > 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    return print;
}

struct ScreenKeys {
    std::string leftLabel;
    std::string rightLabel;
    std::map<std::string, bool> acts; // by key name; absent: not probed (the copy failed)
};

TEST(KeyMapTest, EveryKeyOfTheSessionsScreensDoesWhatItsLabelSaysOrIsListed) {
    if (runtime::gcStress() || testing_support::kSanitizedBuild) {
        // Some three hundred forked copies: the key map is the optimised run's.
        GTEST_SKIP() << "the key map forks a copy of the game per key: the optimised run's only";
    }
    std::string why;
    const std::optional<InputRecording> recording = InputRecording::load(fixture("session/session.txt"), why);
    ASSERT_TRUE(recording.has_value()) << why;
    std::set<std::uint64_t> inputFrames;
    for (const profile::testing::RecordedInput& input : recording->events) {
        inputFrames.insert(input.frame);
    }
    const auto quietFrom = [&inputFrames](const std::uint64_t frame) {
        const auto next = inputFrames.lower_bound(frame);
        return next == inputFrames.end() || *next > frame + kProbeFrames + 2;
    };

    const testing_support::TemporaryRoot programs;
    std::map<std::string, ScreenKeys> screens;
    std::vector<std::string> order;
    // The soft-key labels drawn since the screen came up.
    std::string screen;
    std::string leftLabel;
    std::string rightLabel;
    jint sameScreen = 0; // frames since the screen came up
    bool probing = true;
    {
        HostHarness harness;
        ASSERT_TRUE(harness.replay(*recording));
        {
            const testing_support::StressMode paused(false);
            ASSERT_TRUE(game::headless::startOnLinkedSample(harness, programs.path(), TARNWICK_SAMPLE_ROOT));
        }
        profile::screenTrace().start(
            [&](const profile::TraceFrame& frame) {
                for (const profile::TraceItem& item : frame.items) {
                    if (item.kind != profile::TraceItem::Kind::Text || !item.onScreen ||
                        item.rect.y < kLabelTop) {
                        continue;
                    }
                    if (item.rect.right() <= kLeftLabelRight) {
                        leftLabel = item.chars;
                    } else if (item.rect.x >= kRightLabelLeft) {
                        rightLabel = item.chars;
                    }
                }
            },
            false);
        while (harness.framesRun() < recording->frames) {
            harness.runFrames(1);
            const GameStatics* const s = statics();
            const std::string now = screenOf(s);
            if (now != screen) {
                screen = now;
                sameScreen = 0;
                leftLabel.clear();
                rightLabel.clear();
            }
            ++sameScreen;
            probing = probing && s->justSaved == 0;
            // A choice already made goes on whatever key comes: a hub's chosen entry waits out its
            // delay (idle at -1; at 0 it acts on the next frame), a touched answer of a question
            // waits for its highlight to reach it. The keys are probed once the screen is quiet.
            const bool settled = sameScreen > kSettled &&
                                 (s->topState != core::kTopStateMenus || s->framesInState > kSettled) &&
                                 s->hubDelay < 0 && s->questionTouched == 0;
            if (!probing || screens.count(screen) != 0 || !settled || !quietFrom(harness.framesRun())) {
                continue;
            }
            ScreenKeys& keys = screens[screen];
            order.push_back(screen);
            keys.leftLabel = leftLabel;
            keys.rightLabel = rightLabel;
            const bool hintShown = s->hintMode == kHintOpen || s->hintMode == kHintOpening;
            const std::uint64_t still = probe(harness, SDLK_UNKNOWN, kProbeFrames, hintShown);
            for (const Key& key : kKeys) {
                const std::uint64_t pressed = probe(harness, key.key, kProbeFrames, hintShown);
                if (still != 0 && pressed != 0) {
                    keys.acts[key.name] = pressed != still;
                }
            }
        }
        profile::screenTrace().stop();
        harness.host().closeApplication();
        runtime::Application::setStaticSetUp({});
    }
    ASSERT_FALSE(screens.empty());

    // The soft keys against their labels; the keys that do nothing, as the list words them.
    std::ostringstream nothing;
    for (const std::string& name : order) {
        const ScreenKeys& keys = screens[name];
        const auto acts = [&keys](const char* key) {
            const auto found = keys.acts.find(key);
            return found != keys.acts.end() && found->second;
        };
        // A soft key against its label: each mismatch is a line of the list, "labelled" (a label
        // whose key does nothing) or "unlabelled" (a key that acts with no label).
        const std::pair<const char*, const std::string*> softKeys[] = {{"F1", &keys.leftLabel},
                                                                       {"F2", &keys.rightLabel}};
        for (const auto& [key, label] : softKeys) {
            if (keys.acts.count(key) == 0) {
                continue;
            }
            if (!label->empty() && !acts(key)) {
                nothing << name << " " << key << " labelled \"" << *label << "\"\n";
            } else if (label->empty() && acts(key)) {
                nothing << name << " " << key << " unlabelled, acts\n";
            }
        }
        for (const Key& key : kKeys) {
            const auto found = keys.acts.find(key.name);
            if (found != keys.acts.end() && !found->second && keys.acts.count(key.name) != 0 &&
                !(std::string(key.name) == "F1" && !keys.leftLabel.empty()) &&
                !(std::string(key.name) == "F2" && !keys.rightLabel.empty())) {
                nothing << name << " " << key.name << "\n";
            }
        }
    }
    profile::test::expectTextGolden("session/key_map.txt", nothing.str());
}

} // namespace
} // namespace game::session::key_map
