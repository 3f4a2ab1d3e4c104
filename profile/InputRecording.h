// A run's input as a small text file: the clock the run started at (which seeds the game) and
// every key, touch, focus and quit event the host took, with the number of the frame that took
// it. Test tooling: the headless host of tests records one (HostHarness::recordInput) and replays
// one (HostHarness::replay), and the program records its own run into one when
// TARNWICK_RECORD_INPUT names a file (InputRecorder below); a replay in a fresh runtime gives the
// same frames.
//
//   # tarnwick input
//   clock 7
//   frames 812
//   end 9a3f00c2d1e4b587
//   12 keydown return
//   13 keyup return
//   40 press 240 110
//   41 drag 300 110
//   41 release 300 110
//   90 focus lost
//
// Frame n is the frame painted after n frames were presented: input taken between two frames
// belongs to the later one. The keys the host maps are named (return, up, f1, kp5, 5, #, ...), any
// other is written as its SDL key number. Touch points are the 480 x 800 screen's. Events of one
// frame keep their order. The optional `end` line holds the hash (backBufferHash) of the last
// frame the recorded run presented, so a replay can show it ended on the same picture; recordings
// without it are read as before. Lines starting with '#' and blank lines are comments.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace profile {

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
    std::uint32_t clockAtStart = 0;             // the virtual clock when the program started
    std::uint64_t frames = 0;                   // frames run while recording
    std::optional<std::uint64_t> lastFrameHash; // backBufferHash of the last frame, when known
    std::vector<RecordedInput> events;

    bool operator==(const InputRecording&) const = default;

    std::string toText() const;
    // The recording a text holds; none, with why set to the line and its fault, when the text is
    // not one.
    static std::optional<InputRecording> parse(const std::string& text, std::string& why);
    bool save(const std::filesystem::path& file) const;
    static std::optional<InputRecording> load(const std::filesystem::path& file, std::string& why);
};

// The hash the `end` line holds: FNV-1a 64 of a 16-bit surface's pixels, row by row (the rows'
// padding left out); the hash of nothing for no surface.
std::uint64_t backBufferHash(SDL_Surface* surface);

// The SDL key whose events give the host this handset key (SDLK_UNKNOWN when none does): the
// named keys of the format first.
SDLKey sdlKeyOf(std::uint32_t virtualKey);

// What the host takes and shows, told to a watcher (Host::setObserver): the recording of a run.
class HostObserver {
public:
    virtual ~HostObserver() = default;
    // An input event the host acts on, in the recording's words: its frame is the number of
    // frames presented before it was taken.
    virtual void inputTaken(const RecordedInput& input) = 0;
    // The host starts painting a frame (numbered as the input is).
    virtual void paintStarts(std::uint64_t frame) = 0;
    // A painted frame is presented; the back buffer holds it.
    virtual void framePresented(std::uint64_t framesPresented, SDL_Surface* backBuffer) = 0;
};

// The program's recording of its own run: every input event the host takes, the frames it
// presents and the hash of the last one. It keeps the run's frame-locked clock in step with the
// frames, so the clock moves as the replay's will.
class InputRecorder final : public HostObserver {
public:
    explicit InputRecorder(platform::FrameLockedClock& clock);

    void inputTaken(const RecordedInput& input) override;
    void paintStarts(std::uint64_t frame) override;
    void framePresented(std::uint64_t framesPresented, SDL_Surface* backBuffer) override;

    // The run so far. Input taken after the last frame (the quit that ends the run) counts one
    // frame more, in which the replay takes it.
    InputRecording recording() const;
    // Events taken while a frame was painted (a sleep inside the game's frame pumps the host):
    // the replay takes those before the frame instead, so its frames may differ from there on.
    std::uint64_t takenWhilePainting() const { return duringPaint; }

private:
    platform::FrameLockedClock& clock;
    InputRecording run;
    bool painting = false;
    std::uint64_t duringPaint = 0;
};

} // namespace profile
