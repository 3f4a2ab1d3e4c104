// A run's input as text (see InputRecording.h).
#include "profile/InputRecording.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/KeyMessages.h"
#include "runtime/Log.h"

namespace profile {

namespace {

using Kind = RecordedInput::Kind;

// Pairs an SDL key with the word the text format uses for it. The same table serves three ways:
// keyName writes the word, keyByName reads it back, and sdlKeyOf searches it before any other key
// code.
struct KeyName {
    SDLKey key;
    const char* name;
};

// The keys the host maps to the handset's keys, by name; other keys are written as numbers.
constexpr KeyName kKeyNames[] = {
    {SDLK_RETURN, "return"}, {SDLK_KP_ENTER, "enter"}, {SDLK_ESCAPE, "escape"}, {SDLK_HOME, "home"},
    {SDLK_UP, "up"},         {SDLK_DOWN, "down"},      {SDLK_LEFT, "left"},     {SDLK_RIGHT, "right"},
    {SDLK_F1, "f1"},         {SDLK_F2, "f2"},          {SDLK_F4, "f4"},         {SDLK_F8, "f8"},
    {SDLK_F9, "f9"},         {SDLK_HASH, "#"},         {SDLK_ASTERISK, "*"},    {SDLK_KP0, "kp0"},
    {SDLK_KP1, "kp1"},       {SDLK_KP2, "kp2"},        {SDLK_KP3, "kp3"},       {SDLK_KP4, "kp4"},
    {SDLK_KP5, "kp5"},       {SDLK_KP6, "kp6"},        {SDLK_KP7, "kp7"},       {SDLK_KP8, "kp8"},
    {SDLK_KP9, "kp9"},       {SDLK_0, "0"},            {SDLK_1, "1"},           {SDLK_2, "2"},
    {SDLK_3, "3"},           {SDLK_4, "4"},            {SDLK_5, "5"},           {SDLK_6, "6"},
    {SDLK_7, "7"},           {SDLK_8, "8"},            {SDLK_9, "9"},
};

struct KindName {
    Kind kind;
    const char* name;
};

// The word in the second column of each event line. toText looks a kind up here to write it, and
// parseEvent looks a word up here to read it.
constexpr KindName kKindNames[] = {
    {Kind::KeyDown, "keydown"}, {Kind::KeyUp, "keyup"}, {Kind::Press, "press"}, {Kind::Release, "release"},
    {Kind::Drag, "drag"},       {Kind::Focus, "focus"}, {Kind::Quit, "quit"},
};

// A key outside the table is written as its integer value. keyByName accepts that number back, so
// every key in the open range between SDLK_UNKNOWN and SDLK_LAST survives a round trip.
std::string keyName(const SDLKey key) {
    for (const KeyName& entry : kKeyNames) {
        if (entry.key == key) {
            return entry.name;
        }
    }
    return std::to_string(static_cast<int>(key));
}

// Succeeds only when the whole word is a number that fits Number. For example, "12x" fails because
// parsing stops at the x. An empty word fails. A value too large for the type fails with
// result_out_of_range.
template <typename Number> bool number(const std::string& word, Number& value) {
    const char* const end = word.data() + word.size();
    const auto [at, fault] = std::from_chars(word.data(), end, value);
    return fault == std::errc() && at == end;
}

// Names are tried before numbers. So "5" gives SDLK_5 from the table, not key code 5.
bool keyByName(const std::string& word, SDLKey& key) {
    for (const KeyName& entry : kKeyNames) {
        if (word == entry.name) {
            key = entry.key;
            return true;
        }
    }
    int code = 0;
    // Only codes strictly between SDLK_UNKNOWN and SDLK_LAST are accepted. Both ends are rejected.
    if (!number(word, code) || code <= SDLK_UNKNOWN || code >= SDLK_LAST) {
        return false;
    }
    key = static_cast<SDLKey>(code);
    return true;
}

// A point on the 480 x 800 screen (the host's window coordinates are 16-bit).
bool point(const std::string& xWord, const std::string& yWord, int& x, int& y) {
    // toEvent narrows the coordinates to Uint16, so values are kept within what that type holds.
    constexpr int kLargest = 0xFFFF;
    // int parsing accepts a sign, so "-1" parses, and the range test is what rejects it.
    return number(xWord, x) && number(yWord, y) && x >= 0 && y >= 0 && x <= kLargest && y <= kLargest;
}

// An event line is a frame number, a kind word, then exactly the words that kind takes: one key
// for keydown and keyup, x and y for press, release and drag, gained or lost for focus, and
// nothing for quit.
std::optional<RecordedInput> parseEvent(const std::vector<std::string>& words) {
    RecordedInput input;
    if (words.size() < 2 || !number(words[0], input.frame)) {
        return std::nullopt;
    }
    const std::string& kind = words[1];
    const KindName* found = nullptr;
    for (const KindName& entry : kKindNames) {
        // There is no break, so the last match is kept. The names are distinct, so at most one
        // entry matches.
        found = kind == entry.name ? &entry : found;
    }
    if (found == nullptr) {
        return std::nullopt;
    }
    input.kind = found->kind;
    switch (input.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
        if (words.size() != 3 || !keyByName(words[2], input.key)) {
            return std::nullopt;
        }
        return input;
    case Kind::Press:
    case Kind::Release:
    case Kind::Drag:
        if (words.size() != 4 || !point(words[2], words[3], input.x, input.y)) {
            return std::nullopt;
        }
        return input;
    case Kind::Focus:
        if (words.size() != 3 || (words[2] != "gained" && words[2] != "lost")) {
            return std::nullopt;
        }
        input.gained = words[2] == "gained";
        return input;
    case Kind::Quit:
        return words.size() == 2 ? std::optional<RecordedInput>(input) : std::nullopt;
    }
    // Reached only when kind holds a value outside the enumerators.
    return std::nullopt;
}

} // namespace

SDL_Event RecordedInput::toEvent() const {
    // The event starts zeroed, so every field that a case below does not set stays zero.
    SDL_Event event = {};
    switch (kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
        event.type = kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.type = event.type;
        event.key.state = kind == Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        break;
    case Kind::Press:
    case Kind::Release:
        event.type = kind == Kind::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.type = event.type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = kind == Kind::Press ? SDL_PRESSED : SDL_RELEASED;
        // parse limits x and y to 0..0xFFFF, so this narrowing keeps parsed values unchanged.
        event.button.x = static_cast<Uint16>(x);
        event.button.y = static_cast<Uint16>(y);
        break;
    case Kind::Drag:
        event.type = SDL_MOUSEMOTION;
        event.motion.type = SDL_MOUSEMOTION;
        // A motion event whose state holds the left button's mask, so it reads as a drag with the
        // button held.
        event.motion.state = SDL_BUTTON(SDL_BUTTON_LEFT);
        event.motion.x = static_cast<Uint16>(x);
        event.motion.y = static_cast<Uint16>(y);
        break;
    case Kind::Focus:
        event.type = SDL_ACTIVEEVENT;
        event.active.type = SDL_ACTIVEEVENT;
        event.active.gain = gained ? 1 : 0;
        event.active.state = SDL_APPINPUTFOCUS | SDL_APPACTIVE;
        break;
    case Kind::Quit:
        event.type = SDL_QUIT;
        event.quit.type = SDL_QUIT;
        break;
    }
    return event;
}

// The header comes first, then the optional end line, then one line per event in stored order.
// parse accepts the header lines in any order.
std::string InputRecording::toText() const {
    std::ostringstream out;
    out << "# tarnwick input\nclock " << clockAtStart << "\nframes " << frames << "\n";
    if (lastFrameHash) {
        char hash[17];
        // Sixteen zero-padded lowercase hex digits; the seventeenth byte holds the terminator. For
        // example, a hash of 0xabc is written 0000000000000abc, which parse reads back with base
        // 16.
        std::snprintf(hash, sizeof hash, "%016" PRIx64, *lastFrameHash);
        out << "end " << hash << "\n";
    }
    for (const RecordedInput& input : events) {
        out << input.frame << ' ';
        for (const KindName& entry : kKindNames) {
            if (entry.kind == input.kind) {
                out << entry.name;
            }
        }
        switch (input.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp:
            out << ' ' << keyName(input.key);
            break;
        case Kind::Press:
        case Kind::Release:
        case Kind::Drag:
            out << ' ' << input.x << ' ' << input.y;
            break;
        case Kind::Focus:
            out << (input.gained ? " gained" : " lost");
            break;
        case Kind::Quit:
            break;
        }
        out << '\n';
    }
    return out.str();
}

// Reads line by line and stops at the first bad line. On failure, why names the line number, the
// fault and the line's text. clock and frames are required; end is optional; event frames must not
// decrease and must stay below frames.
std::optional<InputRecording> InputRecording::parse(const std::string& text, std::string& why) {
    InputRecording recording;
    bool clockSeen = false;
    bool framesSeen = false;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::istringstream wordsIn(line);
        std::vector<std::string> words;
        for (std::string word; wordsIn >> word;) {
            words.push_back(word);
        }
        // The split drops blank lines. A line whose first word starts with '#' is a comment even
        // when it is indented.
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        // Returns nullopt so each caller can return the lambda's result directly.
        const auto fault = [&](const char* what) {
            why = "line " + std::to_string(lineNumber) + ": " + what + ": " + line;
            return std::nullopt;
        };
        if (words[0] == "end") {
            std::uint64_t hash = 0;
            // With the wrong word count, some word is still parsed so the code runs, but the size
            // test below rejects the line anyway.
            const std::string& word = words.size() == 2 ? words[1] : words[0];
            // Base 16 without a prefix; a leading "0x" stops the parse at the x and fails the
            // whole-word test.
            const auto [at, problem] = std::from_chars(word.data(), word.data() + word.size(), hash, 16);
            if (recording.lastFrameHash || words.size() != 2 || problem != std::errc() ||
                at != word.data() + word.size()) {
                return fault("a second or bad last frame's hash");
            }
            recording.lastFrameHash = hash;
            continue;
        }
        // Each of clock and frames may appear once, with exactly one number. clockAtStart is
        // 32-bit, so a clock above that range fails to parse.
        if (words[0] == "clock" || words[0] == "frames") {
            const bool clock = words[0] == "clock";
            if ((clock ? clockSeen : framesSeen) || words.size() != 2 ||
                !(clock ? number(words[1], recording.clockAtStart) : number(words[1], recording.frames))) {
                return fault(clock ? "a second or bad clock" : "a second or bad frame count");
            }
            (clock ? clockSeen : framesSeen) = true;
            continue;
        }
        const std::optional<RecordedInput> input = parseEvent(words);
        if (!input) {
            return fault("not an event");
        }
        // Equal frames are allowed, so several events of one frame keep their order. A smaller
        // frame than the previous line's is refused.
        if (!recording.events.empty() && input->frame < recording.events.back().frame) {
            return fault("an event before the one above it");
        }
        recording.events.push_back(*input);
    }
    if (!clockSeen || !framesSeen) {
        why = "no clock or no frame count";
        return std::nullopt;
    }
    // Every event must fall inside the run. For example, frames 812 admits events up to frame 811.
    // InputRecorder::recording extends frames to keep this true.
    if (!recording.events.empty() && recording.events.back().frame >= recording.frames) {
        why = "an event after the last frame";
        return std::nullopt;
    }
    return recording;
}

bool InputRecording::save(const std::filesystem::path& file) const {
    // Binary mode, so the '\n' line ends are written as they are. Truncation replaces any earlier
    // file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << toText();
    out.close();
    // The stream's state after close reflects both the write and the close.
    return static_cast<bool>(out);
}

// The whole file is read into memory, and parse then does the checking.
std::optional<InputRecording> InputRecording::load(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), why);
}

std::uint64_t backBufferHash(SDL_Surface* const surface) {
    // The FNV-1a 64 offset basis. It is returned unchanged when there is no surface or the lock
    // fails.
    std::uint64_t hash = 14695981039346656037ULL;
    if (surface == nullptr || SDL_LockSurface(surface) != 0) {
        return hash;
    }
    const auto* const pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // Only the visible bytes of each row are hashed. The padding between w * BytesPerPixel and
    // pitch is skipped, so two surfaces with the same picture but different pitches hash alike.
    const int rowBytes = surface->w * surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h; ++y) {
        // The row offset is computed in ptrdiff_t, so y * pitch cannot overflow int on a tall
        // surface.
        const std::uint8_t* const row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < rowBytes; ++x) {
            // Xor, then multiply by the FNV-1a 64 prime, wrapping modulo 2^64.
            hash = (hash ^ row[x]) * 1099511628211ULL;
        }
    }
    SDL_UnlockSurface(surface);
    return hash;
}

SDLKey sdlKeyOf(const std::uint32_t virtualKey) {
    // kNoVirtualKey gives SDLK_UNKNOWN at once, without searching for a key that maps to it.
    if (virtualKey == platform::kNoVirtualKey) {
        return SDLK_UNKNOWN;
    }
    // Named keys are searched first, so when several SDL keys give the same virtual key, the one
    // the text format names wins.
    for (const KeyName& entry : kKeyNames) {
        if (platform::virtualKeyOf(entry.key) == virtualKey) {
            return entry.key;
        }
    }
    // Only after the table fails are all codes strictly between SDLK_FIRST and SDLK_LAST scanned,
    // lowest first.
    for (int key = SDLK_FIRST + 1; key < SDLK_LAST; ++key) {
        if (platform::virtualKeyOf(key) == virtualKey) {
            return static_cast<SDLKey>(key);
        }
    }
    return SDLK_UNKNOWN;
}

InputRecorder::InputRecorder(platform::FrameLockedClock& frameClock) : clock(frameClock) {
    // The recording's clock is the one the run started from. The recorder keeps a reference to the
    // clock, so the clock must outlive it.
    run.clockAtStart = clock.startedAt();
}

void InputRecorder::inputTaken(const RecordedInput& input) {
    // Input taken between paintStarts and framePresented is still stored. It is counted for
    // takenWhilePainting and logged, because its frame number places it before the frame being
    // painted.
    if (painting) {
        ++duringPaint;
        runtime::log("input recording: an event taken while frame %" PRIu64
                     " was painted; the replay takes it before that frame",
                     input.frame);
    }
    run.events.push_back(input);
}

// The frame number is not used here. Only the painting flag and the clock are updated.
void InputRecorder::paintStarts(std::uint64_t) {
    painting = true;
    clock.paintStarts();
}

void InputRecorder::framePresented(const std::uint64_t framesPresented, SDL_Surface* const backBuffer) {
    painting = false;
    // Overwritten on every presented frame, so frames and lastFrameHash always describe the latest
    // one.
    run.frames = framesPresented;
    run.lastFrameHash = backBufferHash(backBuffer);
    clock.framePresented();
}

// Returns a copy, so the recorder can keep recording. If the last event's frame is not below
// frames, frames becomes that frame plus one. For example, with 812 frames and a quit at frame
// 812, frames becomes 813, which passes parse's check that events stay below frames.
InputRecording InputRecorder::recording() const {
    InputRecording done = run;
    if (!done.events.empty() && done.events.back().frame >= done.frames) {
        done.frames = done.events.back().frame + 1;
    }
    return done;
}

} // namespace profile
