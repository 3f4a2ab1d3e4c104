// The screen trace (see ScreenTrace.h).
#include "profile/ScreenTrace.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "runtime/Log.h"

namespace profile {

namespace {

// Writes x, y, w and h separated by single spaces, the form LineReader::rect reads back with four
// number calls.
std::string rectText(const TraceRect& r) {
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
}

// Escapes only the quote, the backslash and the newline, so LineReader::quotedChars can undo each
// one: a backslash followed by n becomes a newline, and a backslash followed by any other
// character becomes that character.
std::string quoted(const std::string& chars) {
    std::string out = "\"";
    for (const char c : chars) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Any outcome that is neither Empty nor Outside is written as "text", the word parseItem maps back
// to the default Fetched::Text.
const char* fetchedName(const TraceItem::Fetched f) {
    switch (f) {
    case TraceItem::Fetched::Empty:
        return "empty";
    case TraceItem::Fetched::Outside:
        return "outside";
    default:
        return "text";
    }
}

// Reads the words of one line; the quoted characters come last.
class LineReader {
public:
    // Keeps a reference, not a copy, so the line must outlive the reader; in parseScreenTrace both
    // live for one loop pass.
    explicit LineReader(const std::string& text) : line(text) {}

    // Refuses to read when the next character opens a quote, so a quoted string cannot be mistaken
    // for a word; this is what makes the characters the last field of a line.
    bool word(std::string& out) {
        skipSpaces();
        if (at >= line.size() || line[at] == '"') {
            return false;
        }
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ') {
            ++at;
        }
        out = line.substr(start, at - start);
        return true;
    }
    // Rejects a word that is not wholly a base-10 number, such as "12x" or "-", by requiring
    // strtol to consume it all.
    bool number(int& out) {
        std::string w;
        if (!word(w)) {
            return false;
        }
        char* end = nullptr;
        const long value = std::strtol(w.c_str(), &end, 10);
        if (end == w.c_str() || *end != '\0') {
            return false;
        }
        out = static_cast<int>(value);
        return true;
    }
    // Reads the four fields in the order rectText writes them and stops at the first one that is
    // not a number.
    bool rect(TraceRect& r) { return number(r.x) && number(r.y) && number(r.w) && number(r.h); }
    // Consumes through the closing quote and returns false when the line ends before it; what
    // follows the quote is left for atEnd to check.
    bool quotedChars(std::string& out) {
        skipSpaces();
        if (at >= line.size() || line[at] != '"') {
            return false;
        }
        out.clear();
        for (++at; at < line.size(); ++at) {
            if (line[at] == '"') {
                ++at;
                return true;
            }
            if (line[at] == '\\' && at + 1 < line.size()) {
                ++at;
                out += line[at] == 'n' ? '\n' : line[at];
            } else {
                out += line[at];
            }
        }
        return false;
    }
    bool atEnd() {
        skipSpaces();
        return at >= line.size();
    }

private:
    void skipSpaces() {
        while (at < line.size() && line[at] == ' ') {
            ++at;
        }
    }
    // A reference to the caller's line, shared with its owner rather than copied.
    const std::string& line;
    std::size_t at = 0;
};

// Reads everything after the frame and state words and fills item; each branch checks its fixed
// fields in order, and any extra or missing word fails the whole line.
bool parseItem(LineReader& in, TraceItem& item) {
    std::string kind;
    std::string target;
    if (!in.word(kind)) {
        return false;
    }
    if (kind == "text") {
        item.kind = TraceItem::Kind::Text;
        std::string id;
        std::string clip;
        // The text id is read as a plain word here because "-" marks an unknown id; it is
        // converted only after the rest of the line has parsed.
        if (!in.word(id) || !in.word(item.font) || !in.rect(item.rect) || !in.word(clip) || clip != "clip" ||
            !in.rect(item.clip) || !in.word(target)) {
            return false;
        }
        // Accepts "scroll" and "by <painter>" in either order, each at most once; a second scroll,
        // a second by, or a by with no following word ends the parse with failure.
        for (std::string word; in.word(word);) {
            if (word == "scroll" && !item.scrolls) {
                item.scrolls = true;
            } else if (word == "by" && item.painter.empty() && in.word(item.painter)) {
                continue;
            } else {
                return false;
            }
        }
        if (!in.quotedChars(item.chars)) {
            return false;
        }
        // "-" becomes -1, the same unknown value toText writes back as "-".
        item.textId = id == "-" ? -1 : std::atoi(id.c_str());
    } else if (kind == "sprite") {
        item.kind = TraceItem::Kind::Sprite;
        if (!in.number(item.sprite) || !in.number(item.frame) || !in.rect(item.rect) || !in.word(target)) {
            return false;
        }
        std::string label;
        // The only word a sprite may have after its target is "label".
        if (in.word(label)) {
            if (label != "label") {
                return false;
            }
            item.debugLabel = true;
        }
    } else if (kind == "fetch") {
        item.kind = TraceItem::Kind::Fetch;
        std::string outcome;
        if (!in.number(item.textId) || !in.word(outcome)) {
            return false;
        }
        if (outcome == "empty") {
            item.fetched = TraceItem::Fetched::Empty;
        } else if (outcome == "outside") {
            item.fetched = TraceItem::Fetched::Outside;
        } else if (outcome != "text") {
            return false;
        }
        // A fetch has no target, so it returns here instead of reaching the screen/image check
        // below.
        return in.atEnd();
    } else {
        return false;
    }
    // Both text and sprite lines end their fixed fields with a target, which must be one of these
    // two words.
    if (target != "screen" && target != "image") {
        return false;
    }
    item.onScreen = target == "screen";
    return in.atEnd();
}

// A drawn string is a text with something after it only when the text is at least this long.
constexpr std::size_t kShortestTextPrefix = 4;

// Whether drawn is the template with each marker standing for any characters.
bool matchesTemplate(const std::u16string& drawn, const std::u16string& pattern) {
    std::vector<std::u16string_view> pieces;
    const std::u16string_view view(pattern);
    std::size_t from = 0;
    std::size_t length = 0;
    for (std::size_t at = findFormatMarker(view, 0, length); at != std::u16string_view::npos;
         at = findFormatMarker(view, from, length)) {
        pieces.push_back(view.substr(from, at - from));
        from = at + length;
    }
    pieces.push_back(view.substr(from));
    std::size_t literal = 0;
    for (const std::u16string_view piece : pieces) {
        literal += piece.size();
    }
    // A pattern with fewer than three literal characters would match almost any string, so it is
    // refused. The drawn text must also be at least as long as the literal parts together.
    if (literal < 3 || drawn.size() < literal) {
        return false;
    }
    const std::u16string_view text(drawn);
    if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back())) {
        return false;
    }
    // The middle pieces are searched left to right, each after the previous match, between the
    // prefix and the suffix. For pattern "Score: %ID% pts" and drawn "Score: 42 pts", the pieces
    // are "Score: " and " pts", at is 7 and end is 9, there are no middle pieces, and 7 <= 9
    // matches.
    std::size_t at = pieces.front().size();
    const std::size_t end = text.size() - pieces.back().size();
    for (std::size_t k = 1; k + 1 < pieces.size(); ++k) {
        const std::size_t found = text.find(pieces[k], at);
        if (found == std::u16string_view::npos || found + pieces[k].size() > end) {
            return false;
        }
        at = found + pieces[k].size();
    }
    // Stops the prefix and suffix from overlapping when drawn is shorter than they are together.
    return at <= end;
}

// The calls above the trace, as offsets into their program (or library), innermost first.
[[gnu::noinline]] std::string callers() {
    // Two extra slots are requested because the first two frames are dropped, which leaves up to
    // kCalls callers.
    constexpr int kCalls = 10;
    void* calls[kCalls + 2];
    const int count = backtrace(calls, kCalls + 2);
    std::string out;
    // The first two are this function and ScreenTrace::text.
    for (int i = 2; i < count; ++i) {
        Dl_info where{};
        // Stops at the first address dladdr cannot place in a loaded object, so the list never
        // holds an offset without a base.
        if (dladdr(calls[i], &where) == 0 || where.dli_fbase == nullptr) {
            break;
        }
        char offset[24];
        // Each caller is written as a hex offset from its object's load base, joined by commas.
        // This is the comma-separated form that the "by" word of a text line carries.
        std::snprintf(offset, sizeof offset, "%s%zx", out.empty() ? "" : ",",
                      static_cast<std::size_t>(static_cast<const char*>(calls[i]) -
                                               static_cast<const char*>(where.dli_fbase)));
        out += offset;
    }
    return out;
}

} // namespace

// When the rectangles do not meet, the result keeps the corner where they would start but has zero
// size. For example, {0,0,10,10} and {20,0,5,5} give {20,0,0,0}.
TraceRect TraceRect::intersection(const TraceRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int r = std::min(right(), other.right());
    const int b = std::min(bottom(), other.bottom());
    if (r <= left || b <= top) {
        return {left, top, 0, 0};
    }
    return {left, top, r - left, b - top};
}

// Edges that touch count as inside, because right and bottom are compared with <=.
bool TraceRect::contains(const TraceRect& inner) const {
    return inner.x >= x && inner.y >= y && inner.right() <= right() && inner.bottom() <= bottom();
}

TraceRect TraceRect::united(const TraceRect& other) const {
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

std::string TraceState::toText() const {
    return std::to_string(top) + "." + std::to_string(menu);
}

// Each item becomes one line that repeats the frame number and state, so a frame with no items
// produces an empty string.
std::string TraceFrame::toText() const {
    std::string out;
    const std::string stamp = std::to_string(frame) + " " + state.toText() + " ";
    for (const TraceItem& item : items) {
        out += stamp;
        switch (item.kind) {
        case TraceItem::Kind::Text:
            out += "text " + (item.textId < 0 ? std::string("-") : std::to_string(item.textId)) + " " + item.font +
                   " " + rectText(item.rect) + " clip " + rectText(item.clip) +
                   (item.onScreen ? " screen " : " image ") + (item.scrolls ? "scroll " : "") +
                   (item.painter.empty() ? "" : "by " + item.painter + " ") + quoted(item.chars);
            break;
        case TraceItem::Kind::Sprite:
            out += "sprite " + std::to_string(item.sprite) + " " + std::to_string(item.frame) + " " +
                   rectText(item.rect) + (item.onScreen ? " screen" : " image") + (item.debugLabel ? " label" : "");
            break;
        case TraceItem::Kind::Fetch:
            out += "fetch " + std::to_string(item.textId) + " " + fetchedName(item.fetched);
            break;
        }
        out += '\n';
    }
    return out;
}

// Consecutive lines with the same frame number form one frame, and that frame keeps the state of
// its first line. Blank lines and lines starting with '#' (the heading among them) are skipped.
// The first bad line stops the parse and sets why to its number and text.
std::optional<std::vector<TraceFrame>> parseScreenTrace(const std::string& text, std::string& why) {
    std::vector<TraceFrame> frames;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        LineReader in(line);
        std::string frameWord;
        std::string stateWord;
        TraceItem item;
        const auto fail = [&] {
            why = "line " + std::to_string(number) + ": " + line;
            return std::nullopt;
        };
        if (!in.word(frameWord) || !in.word(stateWord) || !parseItem(in, item)) {
            return fail();
        }
        const std::size_t dot = stateWord.find('.');
        // The frame word must be all digits, and the state must contain a dot. For example, "12
        // 5.32 fetch 1271 outside" gives frame 12 and state {5, 32}.
        if (dot == std::string::npos || frameWord.find_first_not_of("0123456789") != std::string::npos) {
            return fail();
        }
        const std::uint64_t frame = std::stoull(frameWord);
        const TraceState state{std::atoi(stateWord.substr(0, dot).c_str()), std::atoi(stateWord.substr(dot + 1).c_str())};
        if (frames.empty() || frames.back().frame != frame) {
            frames.push_back({frame, state, {}});
        }
        frames.back().items.push_back(item);
    }
    return frames;
}

// Encodes each 16-bit unit as one, two or three UTF-8 bytes by its value; for example, 0xE9
// becomes 0xC3 0xA9.
std::string utf8Of(const std::uint16_t* const units, const int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t c = units[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Every per-run table is reset, including the fetched texts and the cached lookups. The trace
// turns on only when a non-null sink is given.
void ScreenTrace::start(Sink frameSink, const bool withPainters) {
    sink = std::move(frameSink);
    painters = withPainters;
    pending.clear();
    fetchedTexts.clear();
    templates.clear();
    resolved.clear();
    resolvedAtFetches = 0;
    muted = 0;
    state = {};
    screen = nullptr;
    gameScreen = nullptr;
    screenTraceOn = sink != nullptr;
}

// Fetched texts and templates are kept until the next start.
void ScreenTrace::stop() {
    screenTraceOn = false;
    sink = nullptr;
    pending.clear();
}

void ScreenTrace::frameStarts(const void* const screenPixels) {
    screen = screenPixels;
}

// A frame with no items is not handed to the sink. Resetting muted each frame keeps an unbalanced
// mute from silencing the next frame.
void ScreenTrace::frameEnds(const std::uint64_t frame) {
    if (!pending.empty() && sink) {
        sink(TraceFrame{frame, state, std::move(pending)});
    }
    pending.clear();
    muted = 0;
}

void ScreenTrace::setState(const int top, const int menu) {
    state = {top, menu};
}

void ScreenTrace::text(const std::uint16_t* const units, const int count, const std::string_view font,
                       const TraceRect& rect, const TraceRect& clip, const bool onScreen, const bool scrolls) {
    // Reads the units as char16_t so they can be looked up in the fetched-text tables, which are
    // keyed by u16string.
    const std::u16string drawn(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(count));
    pending.push_back({.kind = TraceItem::Kind::Text,
                       .rect = rect,
                       .onScreen = onScreen,
                       .textId = lookUpTextId(drawn),
                       .font = std::string(font),
                       .clip = clip,
                       .chars = utf8Of(units, count),
                       .scrolls = scrolls,
                       .painter = painters ? callers() : std::string()});
}

void ScreenTrace::spriteFrame(const int sprite, const int frame, const TraceRect& rect, const bool onScreen,
                              const bool debugLabel) {
    TraceItem item;
    item.kind = TraceItem::Kind::Sprite;
    item.rect = rect;
    item.onScreen = onScreen;
    item.sprite = sprite;
    item.frame = frame;
    item.debugLabel = debugLabel;
    pending.push_back(std::move(item));
}

// The fetch item is always recorded. Only a Text outcome with characters updates the lookup
// tables.
void ScreenTrace::fetched(const int id, const std::uint16_t* const units, const int count,
                          const TraceItem::Fetched outcome) {
    TraceItem item;
    item.kind = TraceItem::Kind::Fetch;
    item.textId = id;
    item.fetched = outcome;
    pending.push_back(std::move(item));
    if (outcome != TraceItem::Fetched::Text || count <= 0) {
        return;
    }
    std::u16string text(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(count));
    // The latest id wins for characters fetched under several ids. A repeat under the same id
    // changes nothing, so the cached lookups survive.
    const auto [known, added] = fetchedTexts.try_emplace(text, id);
    if (!added && known->second == id) {
        return;
    }
    known->second = id;
    std::size_t length = 0;
    if (findFormatMarker(std::u16string_view(text), 0, length) != std::u16string_view::npos) {
        // A text with markers is added again each time its id changes; lookUpTextId searches
        // templates newest first, so the latest id wins there too.
        templates.emplace_back(id, std::move(text));
    }
    ++resolvedAtFetches;
    // A new text can change the answer for strings already resolved, so the whole cache is
    // dropped.
    resolved.clear();
}

// Tries the rules from strictest to loosest: an exact fetched text, a cached answer, a template,
// part of a wrapped text, then a text followed by a value. The answer is cached, including -1 when
// nothing matched.
int ScreenTrace::lookUpTextId(const std::u16string& drawn) {
    if (const auto exact = fetchedTexts.find(drawn); exact != fetchedTexts.end()) {
        return exact->second;
    }
    if (const auto known = resolved.find(drawn); known != resolved.end()) {
        return known->second;
    }
    int id = -1;
    // A filled-in text: its template with the markers standing for anything.
    for (auto it = templates.rbegin(); it != templates.rend() && id < 0; ++it) {
        if (matchesTemplate(drawn, it->second)) {
            id = it->first;
        }
    }
    // A line of a text wrapped over several.
    if (id < 0 && drawn.size() >= 3) {
        // The map is unordered, so when several longer texts contain drawn, the id is whichever
        // one the map yields first.
        for (const auto& [text, textId] : fetchedTexts) {
            if (text.size() > drawn.size() && text.find(drawn) != std::u16string::npos) {
                id = textId;
                break;
            }
        }
    }
    // A text with a value after it ("Game speed" and " 30'"): the longest text it starts with.
    if (id < 0) {
        std::size_t longest = 0;
        for (const auto& [text, textId] : fetchedTexts) {
            // Requires drawn to extend the text strictly. For example, "Game speed" (10
            // characters) matches "Game speed 30'", and a longer match such as "Game speed:" would
            // win over it.
            if (text.size() >= kShortestTextPrefix && text.size() > longest && drawn.size() > text.size() &&
                drawn.starts_with(text)) {
                longest = text.size();
                id = textId;
            }
        }
    }
    resolved.emplace(drawn, id);
    return id;
}

ScreenTrace& screenTrace() {
    // Created on first call and shared by every hook for the rest of the run.
    static ScreenTrace trace;
    return trace;
}

ScreenTrace::Sink screenTraceFile(const std::filesystem::path& file, const bool append) {
    // Held by shared_ptr so that every copy of the returned sink writes to the same stream.
    auto out = std::make_shared<std::ofstream>(file, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    if (!*out) {
        runtime::log("screen trace: %s cannot be written", file.string().c_str());
        return nullptr;
    }
    *out << kScreenTraceHeading;
    return [out](const TraceFrame& frame) {
        *out << frame.toText();
        out->flush();
    };
}

} // namespace profile
