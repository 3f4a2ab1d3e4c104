// The screen lint (see ScreenLint.h).
#include "profile/ScreenLint.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace profile {

namespace {

// The kinds a key may start with, as parse checks them; each is a name the lint functions below
// give their findings.
constexpr const char* kKinds[] = {"overlap",      "off-screen", "outside-clip", "outside-panel",   "marker",
                                  "text-outside", "text-empty", "debug-label",  "sprite-over-text"};
// A text drawn again this close to itself is its shadow or outline.
constexpr int kShadowReach = 2;

// The name a key gives an item: a text in double quotes after lintName, so "Week 12" is "\"Week
// 9\"", a sprite by sprite and frame, a fetch by its text id.
std::string itemName(const TraceItem& item) {
    switch (item.kind) {
    case TraceItem::Kind::Text:
        return "\"" + lintName(item.chars) + "\"";
    case TraceItem::Kind::Sprite:
        return "sprite " + std::to_string(item.sprite) + " frame " + std::to_string(item.frame);
    case TraceItem::Kind::Fetch:
        return "text " + std::to_string(item.textId);
    }
    // Reached only for a kind none of the cases names; such an item gets an empty name.
    return {};
}

// Written as "(x,y wxh)", for example "(10,20 100x30)".
std::string rectName(const TraceRect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h) + ")";
}

// Which items are texts a panel painted after them covers wholly (a menu under a question).
std::vector<bool> hiddenTexts(const std::vector<TraceItem>& items) {
    std::vector<bool> hidden(items.size(), false);
    std::vector<TraceRect> panels; // those painted after the item, walking back
    // Walks back from the last item so that panels holds only the panels painted after item k when
    // k is judged; the test k-- > 0 stops at index 0 without the unsigned index wrapping.
    for (std::size_t k = items.size(); k-- > 0;) {
        const TraceItem& item = items[k];
        // A panel is an on-screen sprite frame that is not a debug label and is at least
        // kPanelWidth by kPanelHeight.
        if (item.kind == TraceItem::Kind::Sprite && item.onScreen && !item.debugLabel && item.rect.w >= kPanelWidth &&
            item.rect.h >= kPanelHeight) {
            panels.push_back(item.rect);
        } else if (item.kind == TraceItem::Kind::Text && item.onScreen) {
            // Only a panel that contains the whole text hides it; a text partly covered by every
            // panel stays visible.
            hidden[k] = std::any_of(panels.begin(), panels.end(),
                                    [&](const TraceRect& panel) { return panel.contains(item.rect); });
        }
    }
    return hidden;
}

// Same characters, and x and y each no more than kShadowReach apart: texts at (10,10) and (12,9)
// are one text, texts at (13,10) are two.
bool shadowOf(const TraceItem& a, const TraceItem& b) {
    return a.chars == b.chars && std::abs(a.rect.x - b.rect.x) <= kShadowReach &&
           std::abs(a.rect.y - b.rect.y) <= kShadowReach;
}

// True only when the rectangles share area; two that merely touch give a zero width or height.
bool meets(const TraceRect& a, const TraceRect& b) {
    const TraceRect both = a.intersection(b);
    return both.w > 0 && both.h > 0;
}

LintFinding finding(const char* kind, const TraceFrame& frame, std::vector<TraceItem> items) {
    return {kind, frame.frame, frame.state, std::move(items)};
}

// Each pair i < j is judged once, so a pair yields at most one finding, its items in draw order.
void lintOverlaps(const TraceFrame& frame, const std::vector<bool>& hidden, std::vector<LintFinding>& out) {
    const std::vector<TraceItem>& items = frame.items;
    const auto visibleText = [&](const std::size_t k) {
        return items[k].kind == TraceItem::Kind::Text && items[k].onScreen && !items[k].chars.empty() && !hidden[k];
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!visibleText(i)) {
            continue;
        }
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (!visibleText(j) || shadowOf(items[i], items[j])) {
                continue;
            }
            // Each rectangle is first cut by its own clip, so a part a clip hides cannot overlap.
            const TraceRect both = items[i].rect.intersection(items[i].clip).intersection(
                items[j].rect.intersection(items[j].clip));
            // Sharing a single pixel row or column is not an overlap: a 5 x 1 intersection gives
            // no finding.
            if (both.w > 1 && both.h > 1) {
                out.push_back(finding("overlap", frame, {items[i], items[j]}));
            }
        }
    }
}

void lintPlaces(const TraceFrame& frame, const std::vector<bool>& hidden, std::vector<LintFinding>& out) {
    for (std::size_t k = 0; k < frame.items.size(); ++k) {
        const TraceItem& item = frame.items[k];
        // Tickers' texts, empty texts and texts a later panel hides are not judged.
        if (item.kind != TraceItem::Kind::Text || item.chars.empty() || item.scrolls || hidden[k]) {
            continue;
        }
        // A text wholly outside is not seen, and a text cut by the screen is named once.
        if (item.onScreen && meets(item.rect, kTraceScreen) && !kTraceScreen.contains(item.rect)) {
            out.push_back(finding("off-screen", frame, {item}));
        } else if (meets(item.rect, item.clip) && !item.clip.contains(item.rect)) {
            out.push_back(finding("outside-clip", frame, {item}));
        } else if (item.panel.w > 0 && meets(item.rect, item.clip) && !item.panel.contains(item.rect)) {
            out.push_back(finding("outside-panel", frame, {item}));
        }
    }
}

// Three passes keep the findings grouped: markers, then fetches outside the package, then empty
// fetches.
void lintTexts(const TraceFrame& frame, const std::vector<bool>& hidden, std::vector<LintFinding>& out) {
    for (std::size_t k = 0; k < frame.items.size(); ++k) {
        const TraceItem& item = frame.items[k];
        std::size_t length = 0;
        if (item.kind == TraceItem::Kind::Text && !hidden[k] &&
            findFormatMarker(std::string_view(item.chars), 0, length) != std::string_view::npos) {
            out.push_back(finding("marker", frame, {item}));
        }
    }
    for (const TraceItem& item : frame.items) {
        if (item.kind == TraceItem::Kind::Fetch && item.fetched == TraceItem::Fetched::Outside) {
            out.push_back(finding("text-outside", frame, {item}));
        }
    }
    for (const TraceItem& item : frame.items) {
        if (item.kind == TraceItem::Kind::Fetch && item.fetched == TraceItem::Fetched::Empty) {
            out.push_back(finding("text-empty", frame, {item}));
        }
    }
}

// Debug labels are judged whether or not a panel covers them.
void lintSprites(const TraceFrame& frame, std::vector<LintFinding>& out) {
    for (const TraceItem& item : frame.items) {
        if (item.kind == TraceItem::Kind::Sprite && item.debugLabel && item.onScreen &&
            meets(item.rect, kTraceScreen)) {
            out.push_back(finding("debug-label", frame, {item}));
        }
    }
}

bool isPanel(const TraceItem& item) {
    return item.rect.w >= kPanelWidth && item.rect.h >= kPanelHeight;
}

// A sprite frame that shares more than a pixel row and column with a text drawn before it (as
// the text's clip lets it show), unless the same text is drawn again after the frame.
void lintSpritesOverTexts(const TraceFrame& frame, const std::vector<bool>& hidden,
                          std::vector<LintFinding>& out) {
    const std::vector<TraceItem>& items = frame.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TraceItem& text = items[i];
        if (text.kind != TraceItem::Kind::Text || !text.onScreen || text.chars.empty() || hidden[i]) {
            continue;
        }
        // Only the part of the text its clip lets show can be covered.
        const TraceRect shown = text.rect.intersection(text.clip);
        // True when the same text, on the screen and within shadow reach, is drawn after item
        // from, so it lies above that sprite frame.
        const auto redrawnAfter = [&](const std::size_t from) {
            return std::any_of(items.begin() + static_cast<std::ptrdiff_t>(from) + 1, items.end(),
                               [&](const TraceItem& later) {
                                   return later.kind == TraceItem::Kind::Text && later.onScreen &&
                                          shadowOf(text, later);
                               });
        };
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const TraceItem& over = items[j];
            if (over.kind != TraceItem::Kind::Sprite || !over.onScreen || over.debugLabel || isPanel(over)) {
                continue;
            }
            const TraceRect both = shown.intersection(over.rect);
            // One finding for each text and sprite frame pair that shares more than a pixel row
            // and column.
            if (both.w > 1 && both.h > 1 && !redrawnAfter(j)) {
                out.push_back(finding("sprite-over-text", frame, {text, over}));
            }
        }
    }
}

// Strips spaces, tabs and carriage returns at both ends (a file with CRLF lines keeps its CR after
// getline); a line of blanks gives an empty string.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

// Each run of digits becomes one '9', a double quote becomes a single one so it cannot end the
// quoted name, and a newline becomes a space: "Week 12\n\"A\"" gives "Week 9 'A'".
std::string lintName(const std::string& chars) {
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const bool digit = chars[i] >= '0' && chars[i] <= '9';
        if (!digit) {
            out += chars[i] == '"' ? '\'' : chars[i] == '\n' ? ' ' : chars[i];
        } else if (i == 0 || chars[i - 1] < '0' || chars[i - 1] > '9') {
            out += '9';
        }
    }
    return out;
}

std::string LintFinding::key() const {
    std::vector<std::string> names;
    for (const TraceItem& item : items) {
        names.push_back(itemName(item));
    }
    // Two texts on one another are the same finding whichever was drawn first.
    std::sort(names.begin(), names.end());
    // The key is the kind, the state's text, then the sorted item names, each after one space.
    std::string out = kind + " " + state.toText();
    for (const std::string& name : names) {
        out += " " + name;
    }
    return out;
}

// Unlike key, describe keeps the items in draw order; a fetch adds only its name.
std::string LintFinding::describe() const {
    std::string out = "frame " + std::to_string(frame) + " state " + state.toText() + ": " + kind;
    for (const TraceItem& item : items) {
        out += " " + itemName(item);
        if (item.kind == TraceItem::Kind::Text) {
            out += " " + item.font + " " + rectName(item.rect) + " clip " + rectName(item.clip) +
                   (item.textId >= 0 ? " id " + std::to_string(item.textId) : "");
        } else if (item.kind == TraceItem::Kind::Sprite) {
            out += " " + rectName(item.rect);
        }
    }
    return out;
}

std::vector<LintFinding> lintFrame(const TraceFrame& frame, const LintOptions& options) {
    std::vector<LintFinding> out;
    // The hidden texts are found once and shared by every pass that needs them; debug labels
    // ignore them.
    const std::vector<bool> hidden = hiddenTexts(frame.items);
    lintOverlaps(frame, hidden, out);
    lintPlaces(frame, hidden, out);
    lintTexts(frame, hidden, out);
    lintSprites(frame, out);
    // Sprites over texts are judged only when asked for, and their findings come last.
    if (options.spritesOverTexts) {
        lintSpritesOverTexts(frame, hidden, out);
    }
    return out;
}

std::optional<LintAllowances> LintAllowances::parse(const std::string& text, std::string& why) {
    LintAllowances list;
    std::istringstream lines(text);
    std::string line;
    // Turns on at the heading and stays on, so every key line after it is to be mended.
    bool mending = false;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counts every line, blank and comment ones too, so why names the line as it stands in the
        // file.
        ++number;
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') {
            continue;
        }
        if (content == kToMendHeading) {
            mending = true;
            continue;
        }
        const std::size_t dash = content.find(" -- ");
        // Without " -- " the whole line is the key.
        const std::string key = trimmed(content.substr(0, dash));
        const std::string kind = key.substr(0, key.find(' '));
        // The first word must be a known kind and something must follow it: a line that is only
        // "overlap" is refused.
        if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds) || kind == key) {
            why = "line " + std::to_string(number) + " is no finding: " + content;
            return std::nullopt;
        }
        if (mending) {
            // A line to be mended needs no reason; text after " -- " is dropped.
            list.toMend.insert(key);
            continue;
        }
        // "overlap 5.32 \"A\" -- " fails too: the reason must be more than blanks.
        if (dash == std::string::npos || trimmed(content.substr(dash + 4)).empty()) {
            why = "line " + std::to_string(number) + " is allowed without a reason: " + content;
            return std::nullopt;
        }
        // A key listed twice keeps the later reason.
        list.reviewed[key] = trimmed(content.substr(dash + 4));
    }
    return list;
}

std::optional<LintAllowances> LintAllowances::load(const std::string& file, std::string& why) {
    // Read in binary, so carriage returns reach parse, whose trimming removes them.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = file + " cannot be read";
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, why);
}

void LintTally::add(const LintFinding& finding) {
    // The first finding of a key is kept as it came; later ones only count.
    const auto [entry, added] = entries.try_emplace(finding.key());
    if (added) {
        entry->second.first = finding;
    }
    // A frame is counted when it differs from the last frame counted for the key, so findings of
    // one key in one frame count once; findings in frames 3, 4 and 3 again count three frames.
    if (added || entry->second.lastFrame != finding.frame) {
        ++entry->second.frames;
        entry->second.lastFrame = finding.frame;
    }
}

void LintTally::addFrame(const TraceFrame& frame, const LintOptions& options) {
    for (const LintFinding& found : lintFrame(frame, options)) {
        add(found);
    }
}

// Counts distinct keys of each kind, not the frames that had them.
std::map<std::string, int> LintTally::countByKind() const {
    std::map<std::string, int> counts;
    for (const auto& [key, entry] : entries) {
        ++counts[entry.first.kind];
    }
    return counts;
}

} // namespace profile
