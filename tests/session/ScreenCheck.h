// The screen lint over a replayed run: while one lives, every frame the host presents is traced
// and linted (profile/ScreenLint.h), and expectOnlyAllowed fails on each finding that the run's
// reviewed allowance list beside its recording (tests/fixtures/session/) does not hold.
//
// TARNWICK_SCREEN_TRACE=<file> also writes the run's trace (for `tarnwick_screen_lint`, whose
// --texts report lists every text id the session draws); TARNWICK_SCREEN_FINDINGS=<file> writes
// every finding's key (in the allowance list's words) with its frames and first place. The runs of
// one test process (the session, its later runs) add to the files in turn.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "profile/ScreenLint.h"
#include "profile/ScreenTrace.h"

namespace game::session {

class ScreenCheck {
public:
    // allowances: the list's file below the fixtures folder.
    explicit ScreenCheck(std::string allowances);
    ~ScreenCheck();
    ScreenCheck(const ScreenCheck&) = delete;
    ScreenCheck& operator=(const ScreenCheck&) = delete;

    // Fails once for the findings the list does not allow (naming each with its first frame) and
    // once for the list's lines to mend that the whole run no longer finds (so the list only
    // shrinks as screens are mended). A run cut short checks only the first.
    void expectOnlyAllowed(bool wholeRun) const;

    const profile::LintTally& tally() const { return findings; }
    // Whether a frame in the state ("top.menu") drew the package text whose characters are text.
    bool drew(const std::string& state, const std::string& text) const;
    // Whether a frame in the state drew a line, package text or composed, holding `first` and
    // after it `second`.
    bool drewInOrder(const std::string& state, const std::string& first, const std::string& second) const;

    // Each traced frame is shown to `observer` too, for checks of what one frame holds.
    void observe(std::function<void(const profile::TraceFrame&)> observer) { frameObserver = std::move(observer); }

private:
    void frame(const profile::TraceFrame& traced);

    std::function<void(const profile::TraceFrame&)> frameObserver;
    std::string allowances;
    profile::LintTally findings;
    std::map<std::string, std::set<std::string>> textsByState; // package texts drawn, by state
    std::map<std::string, std::set<std::string>> linesByState; // every line drawn, by state
    profile::ScreenTrace::Sink file;
};

} // namespace game::session
