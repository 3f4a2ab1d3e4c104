// What each frame shows, as text: every string drawn (its characters, font, rectangle, the clip
// in force and, where it came from the text package, its text id), every sprite frame painted
// (sprite, frame, rectangle), and every text the game fetched from its package. Test tooling
// like the input recording (InputRecording.h): off unless asked for, by TARNWICK_SCREEN_TRACE=<file>
// for the program (app/main.cpp) or by a test that starts it with a sink of its own. The screen
// lint (ScreenLint.h) reads it.
//
// One line per item, stamped with the frame number (as the input recording counts frames) and
// the game's state when the frame ended (top state and menu state, handed down by the game):
//
//   # tarnwick screen trace
//   12 5.32 text 104 sprite0 10 20 96 14 clip 0 0 480 800 screen by 4a21f0,4a2c11 "OBJECTIVES"
//   12 5.32 text - system14 40 300 120 16 clip 0 0 480 800 screen "12:05"
//   12 5.32 sprite 7 16 0 704 100 48 screen label
//   12 5.32 fetch 1271 outside
//
// A text's rectangle is x y w h of the glyphs as laid out (before any clipping); its clip is what
// the painter could draw into. `screen` or `image` says whether it went to the screen's back
// buffer or an off-screen image; `scroll` after it marks a ticker's text, which scrolls through
// its window (the clip) and is cut by it on purpose; `by` and comma-separated hex offsets into the
// program name the calls that drew it (innermost first), which `tarnwick_screen_lint --texts`
// turns into the painters' names. A sprite frame's rectangle bounds its placed modules; `label`
// marks a frame of the sample data that only shows its own number (the generator marks them). A
// fetch is `text`, `empty` (an id of the package whose text is empty) or `outside` (no such id).
// The characters are UTF-8 between quotes, with \" \\ and \n escaped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace profile {

// The one test every hook makes: nothing else runs while the trace is off.
inline bool screenTraceOn = false;

struct TraceRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool operator==(const TraceRect&) const = default;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    // The rectangle both cover (empty, w or h 0, when they do not meet).
    TraceRect intersection(const TraceRect& other) const;
    bool contains(const TraceRect& inner) const;
    // The smallest rectangle covering both.
    TraceRect united(const TraceRect& other) const;
};

inline constexpr TraceRect kTraceScreen{0, 0, 480, 800};

struct TraceItem {
    enum class Kind { Text, Sprite, Fetch };
    enum class Fetched { Text, Empty, Outside };

    Kind kind = Kind::Text;
    TraceRect rect;           // Text, Sprite
    bool onScreen = true;     // Text, Sprite: drawn into the screen's back buffer
    int textId = -1;          // Text: the package text (-1 unknown); Fetch: the id asked for
    std::string font;         // Text: "sprite<n>" or "system<height>"
    TraceRect clip;           // Text
    std::string chars;        // Text, UTF-8
    int sprite = 0;           // Sprite: its kind
    int frame = 0;            // Sprite
    bool debugLabel = false;  // Sprite
    Fetched fetched = Fetched::Text; // Fetch
    bool scrolls = false;     // Text: a ticker, scrolled through its window (its clip), which cuts it
    std::string painter;      // Text: the calls that drew it, as hex offsets into the program, innermost first

    bool operator==(const TraceItem&) const = default;
};

struct TraceState {
    int top = 0;
    int menu = 0;
    bool operator==(const TraceState&) const = default;
    std::string toText() const; // "top.menu"
};

struct TraceFrame {
    std::uint64_t frame = 0;
    TraceState state;
    std::vector<TraceItem> items;

    bool operator==(const TraceFrame&) const = default;
    // The frame's lines (without the file's heading).
    std::string toText() const;
};

// A trace file's frames, in order; none, with why set to the line and its fault, when the text
// is not one. Frames without items are not in a trace.
std::optional<std::vector<TraceFrame>> parseScreenTrace(const std::string& text, std::string& why);
inline constexpr char kScreenTraceHeading[] = "# tarnwick screen trace\n";

// The trace of the run: the hooks of the painters, the text package and the host feed it, and
// each presented frame goes to the sink.
class ScreenTrace {
public:
    using Sink = std::function<void(const TraceFrame&)>;

    // Turns the trace on (screenTraceOn): every frame the host presents goes to sink. Texts fetched
    // before are forgotten. With painters, each text names the calls that drew it (which costs a
    // walk up the stack per text).
    void start(Sink sink, bool withPainters = true);
    void stop();

    // The host: the back buffer's pixels (what counts as the screen) before each paint, and the
    // frame's end with its number; the frame's items go to the sink.
    void frameStarts(const void* screenPixels);
    void frameEnds(std::uint64_t frame);
    // The game: the image it draws each frame into (then copied to the screen), and its state.
    void setGameScreen(const void* pixels) { gameScreen = pixels; }
    void setState(int top, int menu);
    bool isScreen(const void* pixels) const {
        return pixels != nullptr && (pixels == screen || pixels == gameScreen);
    }

    // A string drawn, as UTF-16 units; its text id is looked up among the texts fetched so far.
    void text(const std::uint16_t* units, int count, std::string_view font, const TraceRect& rect,
              const TraceRect& clip, bool onScreen, bool scrolls = false);
    void spriteFrame(int sprite, int frame, const TraceRect& rect, bool onScreen, bool debugLabel);
    void fetched(int id, const std::uint16_t* units, int count, TraceItem::Fetched outcome);

    // Painters that draw text from pieces (a sprite font's glyphs are sprite frames) mute the
    // pieces while they draw.
    void mute() { ++muted; }
    void unmute() { --muted; }
    bool isMuted() const { return muted > 0; }

private:
    int lookUpTextId(const std::u16string& drawn);

    Sink sink;
    const void* screen = nullptr;
    const void* gameScreen = nullptr;
    TraceState state;
    std::vector<TraceItem> pending;
    int muted = 0;
    bool painters = true;
    std::unordered_map<std::u16string, int> fetchedTexts;     // characters -> last id
    std::vector<std::pair<int, std::u16string>> templates;    // texts with markers, by id
    std::unordered_map<std::u16string, int> resolved;         // drawn -> id (-1 none), per fetch count
    std::size_t resolvedAtFetches = 0;
};

ScreenTrace& screenTrace();

// A sink that writes the trace file (its heading first), or adds to it; every frame is flushed,
// so a run that ends anyhow leaves its frames. Null when the file cannot be written (logged).
ScreenTrace::Sink screenTraceFile(const std::filesystem::path& file, bool append = false);

std::string utf8Of(const std::uint16_t* units, int count);

// Where the first marker of the text builders at or after `from` starts (npos: none), its length
// in `length`: `#` with a capital and a capital or digit ("#A0", "#PL"), or `%` capitals `%`
// ("%ID%").
template <typename Char>
std::size_t findFormatMarker(std::basic_string_view<Char> s, std::size_t from, std::size_t& length) {
    const auto capital = [](const Char c) { return c >= 'A' && c <= 'Z'; };
    const auto digit = [](const Char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '#' && i + 2 < s.size() && capital(s[i + 1]) && (capital(s[i + 2]) || digit(s[i + 2]))) {
            length = 3;
            return i;
        }
        if (s[i] == '%') {
            std::size_t j = i + 1;
            while (j < s.size() && capital(s[j])) {
                ++j;
            }
            if (j > i + 1 && j < s.size() && s[j] == '%') {
                length = j + 1 - i;
                return i;
            }
        }
    }
    return std::basic_string_view<Char>::npos;
}

} // namespace profile
