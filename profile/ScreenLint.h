// The screen lint: what a player would see wrong in a traced frame (ScreenTrace.h). Test tooling;
// the session test runs it on every frame it replays and `tarnwick_screen_lint` on a trace file.
//
// Findings, by kind:
//   overlap      two texts on the screen whose rectangles, each cut by its clip, share more than a
//                pixel row and column (a text redrawn on itself, its shadow one or two pixels off,
//                is one text);
//   off-screen   a text on the screen that leaves the 480 x 800 screen;
//   outside-clip a text that leaves the clip it was drawn in (so it is cut);
//   outside-panel a text that leaves the panel its painter names (ScreenTrace::enterPanel);
//                neither for a ticker's text, which scrolls through its window on purpose;
//   marker       a drawn text still holding a marker of the text builders ("#A0", "#PL", "%ID%");
//   text-outside a text id fetched that is not in the loaded package;
//   text-empty   a text id of the package whose text is empty;
//   debug-label  a sample sprite frame that only shows its number, drawn on the screen.
// A text that a panel painted after it covers wholly (a sprite frame of at least 200 x 100 pixels
// on the screen, say the question over a menu) is not seen, and not judged.
//
// Each finding has a key that names it apart from the frame and the exact places: the kind, the
// state and its items (a text by its characters with every run of digits written 9, a sprite frame
// by sprite and frame, a fetch by id). An allowance list holds keys, one a line:
//
//   # reviewed: right as they are, each with its reason after " -- "
//   overlap 5.32 "PREMIER LEAGUE" "9" -- the table's position numbers lie on their row's label
//   [to be mended by the screens issue]
//   off-screen 5.34 "WELCOME TO YOUR NEW CLUB"
//
// Lines in the reviewed section need a reason; the section after the heading "[to be mended by the
// screens issue]" lists today's faults, which the screens issue removes as it mends them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "profile/ScreenTrace.h"

namespace profile {

struct LintFinding {
    std::string kind;
    std::uint64_t frame = 0;
    TraceState state;
    std::vector<TraceItem> items;

    // The finding apart from its frame and places (see above).
    std::string key() const;
    // The key with the frame and the items' rectangles, for a person.
    std::string describe() const;
};

struct LintOptions {
    bool spritesOverTexts = false;
};

// The findings of one frame, in the order of the kinds above.
std::vector<LintFinding> lintFrame(const TraceFrame& frame, const LintOptions& options = {});

// A text's characters as a finding's key names them: every run of digits is 9.
std::string lintName(const std::string& chars);

class LintAllowances {
public:
    // The list a text holds; none, with why set to the line and its fault, when a reviewed line
    // lacks its reason or a line is no key.
    static std::optional<LintAllowances> parse(const std::string& text, std::string& why);
    static std::optional<LintAllowances> load(const std::string& file, std::string& why);

    bool allows(const std::string& key) const { return reviewed.count(key) != 0 || toMend.count(key) != 0; }
    const std::map<std::string, std::string>& reviewedKeys() const { return reviewed; }
    const std::set<std::string>& keysToMend() const { return toMend; }

private:
    std::map<std::string, std::string> reviewed; // key -> reason
    std::set<std::string> toMend;
};

inline constexpr char kToMendHeading[] = "[to be mended by the screens issue]";

// The findings of a run, by key, with how many frames had each and the first one.
class LintTally {
public:
    void add(const LintFinding& finding);
    void addFrame(const TraceFrame& frame, const LintOptions& options = {});

    struct Entry {
        std::uint64_t frames = 0;
        LintFinding first;
        std::uint64_t lastFrame = 0;
    };
    const std::map<std::string, Entry>& byKey() const { return entries; }
    // Distinct keys per kind.
    std::map<std::string, int> countByKind() const;

private:
    std::map<std::string, Entry> entries;
};

} // namespace profile
