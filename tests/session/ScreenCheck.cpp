// The screen lint over a replayed run (see ScreenCheck.h).
#include "tests/session/ScreenCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <utility>

namespace game::session {

namespace {

// Returns null for both an unset and an empty variable, so callers treat an empty setting as off.
const char* screenEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The runs of one process share the trace and findings files: the first run writes them anew.
bool laterRunOfProcess = false;

} // namespace

ScreenCheck::ScreenCheck(std::string list) : allowances(std::move(list)) {
    // The flag tells the trace sink whether an earlier check of this process has already finished,
    // so the first run starts the file and later runs add to it.
    if (const char* path = screenEnvironment("TARNWICK_SCREEN_TRACE")) {
        file = profile::screenTraceFile(path, laterRunOfProcess);
    }
    // The painters only matter to the text report, which reads the written trace.
    profile::screenTrace().start([this](const profile::TraceFrame& traced) { frame(traced); }, file != nullptr);
}

ScreenCheck::~ScreenCheck() {
    // Tracing stops before anything else, since the callback captures this object, which is being
    // destroyed.
    profile::screenTrace().stop();
    if (const char* path = screenEnvironment("TARNWICK_SCREEN_FINDINGS")) {
        // The first run truncates the findings file and later runs append; each run's block starts
        // with a "# " line naming its allowance list.
        std::ofstream out(path, std::ios::binary | (laterRunOfProcess ? std::ios::app : std::ios::trunc));
        out << "# " << allowances << "\n";
        for (const auto& [key, entry] : findings.byKey()) {
            out << key << "\n    # " << entry.frames << " frames, first " << entry.first.describe() << "\n";
        }
    }
    // Set only once a run has finished, so every later check in this process appends to the shared
    // files.
    laterRunOfProcess = true;
}

void ScreenCheck::frame(const profile::TraceFrame& traced) {
    if (file) {
        file(traced);
    }
    findings.addFrame(traced);
    if (frameObserver) {
        frameObserver(traced);
    }
    // Only on-screen text items count. Every such line goes into linesByState, and those with a
    // package text id (0 or above) also go into textsByState, both keyed by the frame's state
    // text.
    for (const profile::TraceItem& item : traced.items) {
        if (item.kind != profile::TraceItem::Kind::Text || !item.onScreen) {
            continue;
        }
        if (item.textId >= 0) {
            textsByState[traced.state.toText()].insert(item.chars);
        }
        linesByState[traced.state.toText()].insert(item.chars);
    }
}

bool ScreenCheck::drew(const std::string& state, const std::string& text) const {
    const auto found = textsByState.find(state);
    // Matches the drawn characters exactly, not a substring.
    return found != textsByState.end() && found->second.count(text) != 0;
}

bool ScreenCheck::drewInOrder(const std::string& state, const std::string& first,
                              const std::string& second) const {
    const auto found = linesByState.find(state);
    if (found == linesByState.end()) {
        return false;
    }
    for (const std::string& line : found->second) {
        const std::size_t at = line.find(first);
        // The second search starts after the end of the first match, so both must appear in one
        // line without overlapping. For the line "Goals 12" with first "Goals" and second "12", at
        // is 0 and the search for "12" starts at 5 and finds it.
        if (at != std::string::npos && line.find(second, at + first.size()) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void ScreenCheck::expectOnlyAllowed(const bool wholeRun) const {
    std::string why;
    const std::optional<profile::LintAllowances> allowed =
        profile::LintAllowances::load(std::string(TARNWICK_FIXTURES_DIR) + "/" + allowances, why);
    // ASSERT_TRUE returns from this method on failure, so findings are never checked against a
    // list that failed to load.
    ASSERT_TRUE(allowed.has_value()) << why;
    std::string unallowed;
    for (const auto& [key, entry] : findings.byKey()) {
        if (!allowed->allows(key)) {
            unallowed += key + "\n    # " + std::to_string(entry.frames) + " frames, first " +
                         entry.first.describe() + "\n";
        }
    }
    EXPECT_TRUE(unallowed.empty()) << "the screens show what a player should not see (not in "
                                   << allowances << "):\n"
                                   << unallowed;
    // A run cut short may not reach the screens behind listed keys, so their absence proves
    // nothing.
    if (!wholeRun) {
        return;
    }
    std::string mended;
    for (const std::string& key : allowed->keysToMend()) {
        // A line to mend is reported only when the whole run produced no finding with that key.
        if (findings.byKey().count(key) == 0) {
            mended += key + "\n";
        }
    }
    EXPECT_TRUE(mended.empty()) << "no longer found: take these lines out of " << allowances << ":\n"
                                << mended;
}

} // namespace game::session
