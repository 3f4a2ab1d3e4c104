// A run's input as a small text file: the clock the run started at (which seeds the game) and
// every key, touch, focus and quit event the host was given, with the number of the frame that
// took it. The headless host records one (HostHarness::recordInput) and replays one
// (HostHarness::replay); a replay in a fresh runtime gives the same frames.
//
//   # tarnwick input
//   clock 7
//   frames 812
//   12 keydown return
//   13 keyup return
//   40 press 240 110
//   41 drag 300 110
//   41 release 300 110
//   90 focus lost
//
// The keys the host maps are named (return, up, f1, kp5, 5, #, ...), any other is written as its
// SDL key number. Events of one frame keep their order. Lines starting with '#' and blank lines
// are comments.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace profile::testing {

struct RecordedInput {
    enum class Kind { KeyDown, KeyUp, Press, Release, Drag, Focus, Quit };

    std::uint64_t frame = 0;
    Kind kind = Kind::KeyDown;
    SDLKey key = SDLK_UNKNOWN; // KeyDown, KeyUp
    int x = 0;                 // Press, Release, Drag
    int y = 0;
    bool gained = false; // Focus

    bool operator==(const RecordedInput&) const = default;

    // The event as the harness posts it.
    SDL_Event toEvent() const;
};

struct InputRecording {
    std::uint32_t clockAtStart = 0; // the virtual clock when the program started
    std::uint64_t frames = 0;       // frames run while recording
    std::vector<RecordedInput> events;

    bool operator==(const InputRecording&) const = default;

    std::string toText() const;
    // The recording a text holds; none, with why set to the line and its fault, when the text is
    // not one.
    static std::optional<InputRecording> parse(const std::string& text, std::string& why);
    bool save(const std::filesystem::path& file) const;
    static std::optional<InputRecording> load(const std::filesystem::path& file, std::string& why);
};

} // namespace profile::testing
