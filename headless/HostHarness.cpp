// The headless host of tests (see HostHarness.h).
#include "headless/HostHarness.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "runtime/Display.h"
#include "runtime/Displayable.h"
#include "runtime/MIDlet.h"
#include "runtime/ObjectManager.h"

namespace profile::headless {

namespace {

// Shared by the file's code: start stores the factory here, HarnessMidlet::startApp reads it, and
// the destructor clears it so a later harness does not inherit it.
HostHarness::DisplayableFactory displayableFactory = nullptr;

// A midlet that only makes the harness's displayable current.
struct HarnessMidlet : runtime::javax_microedition_midlet_MIDlet {
    // Makes a displayable current only when an application exists, none is current yet, and a
    // factory was given. A second startApp therefore keeps the displayable already shown instead
    // of replacing it.
    void startApp() override {
        runtime::Application* application = runtime::Application::getInstance();
        if (application != nullptr && application->currentDisplayable == nullptr &&
            displayableFactory != nullptr) {
            runtime::Display* display = runtime::Display::getDisplay(this);
            display->setCurrent(displayableFactory());
        }
    }
};

// Handed to startMidlet as the midlet factory, so the runtime builds the midlet through newObject.
runtime::javax_microedition_midlet_MIDlet* makeHarnessMidlet() {
    return runtime::newObject<HarnessMidlet>();
}

// 5- and 6-bit channels widened to 8 bits with their top bits repeated below.
std::uint8_t widen5(const unsigned value) {
    // Repeats the top bits below so that full and empty values map to 255 and 0. For example, 31
    // gives 248|7 = 255, 16 gives 128|4 = 132, and 0 stays 0.
    return static_cast<std::uint8_t>((value << 3) | (value >> 2));
}
std::uint8_t widen6(const unsigned value) {
    // Example: 63 gives 252|3 = 255, and 32 gives 128|2 = 130.
    return static_cast<std::uint8_t>((value << 2) | (value >> 4));
}

} // namespace

// The drivers are set, overwriting any existing values, before createHost, so the host's SDL opens
// no real window or sound device.
HostHarness::HostHarness() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    createHost();
}

HostHarness::~HostHarness() {
    endHost();
    runtime::Application::setMidletFactory(nullptr);
    displayableFactory = nullptr;
}

// The exit handler only records the code in exitCodes, so the program's exit never ends the test
// process. The stored screenShown is applied so that a host made again keeps the earlier
// showScreen choice.
void HostHarness::createHost() {
    hideInputPanelPending = 1;
    unattended = 0;
    hostShell = new Host();
    hostShell->setExitHandler([this](const int code) { exitCodes.push_back(code); });
    hostShell->setScreenShown(screenShown);
}

HostHarness& HostHarness::showScreen(const bool shown) {
    screenShown = shown;
    hostShell->setScreenShown(shown);
    return *this;
}

// The application closes before shutdown. The host is deleted before SDL_Quit, so its surfaces are
// freed while SDL still runs.
void HostHarness::endHost() {
    hostShell->closeApplication();
    // The program's own ending: the surfaces go, and the exit is only recorded.
    hostShell->shutdown();
    delete hostShell;
    hostShell = nullptr;
    SDL_Quit();
    hideInputPanelPending = 1;
    unattended = 0;
}

bool HostHarness::start(const DisplayableFactory displayable) {
    displayableFactory = displayable;
    return startMidlet(&makeHarnessMidlet);
}

bool HostHarness::startMidlet(const runtime::MidletFactory midlet) {
    if (started) {
        // Another run of the program: a fresh host in a fresh SDL. A host started again on the
        // SDL of the first would take the first run's window for the desktop, choose a smaller
        // window and scale every touch away from where the script puts it.
        hostShell->setExitHandler([](int) {});
        endHost();
        createHost();
    }
    // Only the first start takes the clock. Later starts keep clockAtStart, so a recording and a
    // replay compared against it still agree.
    if (!started) {
        clockAtStart = clock.now;
        if (recording != nullptr) {
            recording->clockAtStart = clockAtStart;
        }
    }
    started = true;
    runtime::Application::setMidletFactory(midlet);
    return hostShell->init();
}

// events is keyed by frame. Several inputs for one frame are posted in the order they were
// scheduled.
HostHarness& HostHarness::schedule(const RecordedInput& input) {
    events.emplace(input.frame, input);
    return *this;
}

HostHarness& HostHarness::keyDown(const std::uint64_t frame, const SDLKey key) {
    return schedule({frame, RecordedInput::Kind::KeyDown, key});
}

HostHarness& HostHarness::keyUp(const std::uint64_t frame, const SDLKey key) {
    return schedule({frame, RecordedInput::Kind::KeyUp, key});
}

// Down on frame, up on the next frame, so the key is held for exactly one frame.
HostHarness& HostHarness::key(const std::uint64_t frame, const SDLKey key) {
    return keyDown(frame, key).keyUp(frame + 1, key);
}

HostHarness& HostHarness::press(const std::uint64_t frame, const int x, const int y) {
    return schedule({frame, RecordedInput::Kind::Press, SDLK_UNKNOWN, x, y});
}

HostHarness& HostHarness::release(const std::uint64_t frame, const int x, const int y) {
    return schedule({frame, RecordedInput::Kind::Release, SDLK_UNKNOWN, x, y});
}

HostHarness& HostHarness::drag(const std::uint64_t frame, const int x, const int y) {
    return schedule({frame, RecordedInput::Kind::Drag, SDLK_UNKNOWN, x, y});
}

// Press and release are posted in the same frame.
HostHarness& HostHarness::tap(const std::uint64_t frame, const int x, const int y) {
    return press(frame, x, y).release(frame, x, y);
}

HostHarness& HostHarness::focus(const std::uint64_t frame, const bool gained) {
    return schedule({frame, RecordedInput::Kind::Focus, SDLK_UNKNOWN, 0, 0, gained});
}

HostHarness& HostHarness::quitAt(const std::uint64_t frame) {
    return schedule({frame, RecordedInput::Kind::Quit});
}

HostHarness& HostHarness::capture(const std::uint64_t frame, const std::string& pngPath) {
    captures.emplace(frame, pngPath);
    return *this;
}

HostHarness& HostHarness::beforeEachFrame(std::function<void(std::uint64_t frame)> callback) {
    frameCallback = std::move(callback);
    return *this;
}

HostHarness& HostHarness::afterEachFrame(std::function<void(std::uint64_t frame)> callback) {
    frameEndCallback = std::move(callback);
    return *this;
}

void HostHarness::post(SDL_Event event) {
    SDL_PushEvent(&event);
}

// Each posted input is also appended to the recording, so replaying that recording schedules the
// same inputs on the same frames.
void HostHarness::postFrameEvents(const std::uint64_t frame) {
    const auto [first, last] = events.equal_range(frame);
    for (auto entry = first; entry != last; ++entry) {
        post(entry->second.toEvent());
        if (recording != nullptr) {
            recording->events.push_back(entry->second);
        }
    }
}

// Recording can only begin before the first frame runs; passing null stops it at any time. The
// recording is cleared and stamped with the clock that the first start uses or used.
bool HostHarness::recordInput(InputRecording* const into) {
    if (into != nullptr && nextFrame != 0) {
        return false;
    }
    recording = into;
    if (recording != nullptr) {
        *recording = {};
        recording->clockAtStart = started ? clockAtStart : clock.now;
    }
    return true;
}

bool HostHarness::replay(const InputRecording& script) {
    // Refused after any frame has run, or when the run already started at a different clock than
    // the script. Otherwise the timing would differ from the recorded run.
    if (nextFrame != 0 || (started && clockAtStart != script.clockAtStart)) {
        return false;
    }
    if (!started) {
        // Before the start, setting the clock makes startMidlet take the script's clockAtStart as
        // its own.
        clock.now = script.clockAtStart;
    }
    for (const RecordedInput& input : script.events) {
        schedule(input);
    }
    return true;
}

void HostHarness::runFrames(const std::uint64_t n) {
    // Stops early once the host has no application, for example after a quit input.
    for (std::uint64_t i = 0; i < n && hostShell->getApplication() != nullptr; ++i) {
        const std::uint64_t frame = nextFrame++;
        const std::uint32_t frameStart = clock.now;
        if (frameCallback) {
            frameCallback(frame);
        }
        postFrameEvents(frame);
        hostShell->pumpEvents(2);
        hostShell->presentFrame();
        const auto [first, last] = captures.equal_range(frame);
        for (auto entry = first; entry != last; ++entry) {
            // Captured after presentFrame, so the PNG shows this frame's back buffer.
            writePng(hostShell->getBackBuffer(), entry->second);
        }
        // A frame is padded up to kFrameMilliseconds of simulated time. A frame that already took
        // longer is left as it is and is not shortened.
        const std::uint32_t spent = clock.now - frameStart;
        if (spent < kFrameMilliseconds) {
            clock.advance(kFrameMilliseconds - spent);
        }
        if (recording != nullptr) {
            recording->frames = nextFrame;
        }
        if (frameEndCallback) {
            frameEndCallback(frame);
        }
    }
}

bool HostHarness::writePng(SDL_Surface* surface, const std::string& path) {
    // Only 2-byte pixels are converted. They are read as 5-6-5 red, green and blue.
    if (surface == nullptr || surface->format->BytesPerPixel != 2) {
        return false;
    }
    const int width = surface->w;
    const int height = surface->h;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, not width, because a surface row may hold padding bytes.
        const auto* row =
            reinterpret_cast<const std::uint16_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const unsigned pixel = row[x];
            std::uint8_t* out = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            // Example: pixel 0xF800 gives red 31 → 255, with green and blue both 0.
            out[0] = widen5(pixel >> 11);
            out[1] = widen6((pixel >> 5) & 0x3F);
            out[2] = widen5(pixel & 0x1F);
        }
    }
    SDL_UnlockSurface(surface);

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The simplified libpng writer takes rows of width*3 bytes. A failed write returns 0, and this
    // function then returns false.
    const int written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr);
    png_image_free(&image);
    return written != 0;
}

} // namespace profile::headless
