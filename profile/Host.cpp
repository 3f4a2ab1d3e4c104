// The host shell: start-up, the event pump, frame presentation and shutdown.
#include "profile/Host.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/DisplayOrientation.h"
#include "platform/KeyMessages.h"
#include "platform/PowerState.h"
#include "platform/ShellWindows.h"
#include "profile/AppProperties.h"
#include "profile/Entry.h"
#include "profile/Image.h"
#include "profile/InputRecording.h"
#include "profile/PlatformRequest.h"
#include "profile/Resources.h"
#include "profile/ScreenHooks.h"
#include "profile/ScreenTrace.h"
#include "profile/SystemFontText.h"
#include "runtime/Application.h"
#include "runtime/Displayable.h"
#include "runtime/Log.h"
#include "runtime/MIDlet.h"
#include "runtime/ObjectManager.h"
#include "runtime/Runnable.h"
#include "runtime/System.h"

namespace profile {

// Starts at 1, so the first pump that finds a displayable hides the input panel and its button and
// then clears the flag.
std::uint8_t hideInputPanelPending = 1;
// The unattended state as last seen by checkPowerState. Notifications and task-bar changes happen
// only when a new reading differs from this value.
std::uint8_t unattended = 0;

namespace {

// Set by the constructor. The destructor clears it only while it still points at that host, so
// destroying an older host leaves a newer one registered. getInstance and the static quit read it.
Host* currentHost = nullptr;

// The back buffer's format: red, green and blue bit counts as three decimal digits.
constexpr jint kBackBufferFormat = 565;
// Sixteen bits holds the 5+6+5 bits of the format. The window is opened at the same depth, and
// scaleBlit needs both surfaces at 2 bytes per pixel.
constexpr jint kBackBufferDepth = 16;

// Room left on the desktop for the window's frame and the desktop's own bars.
constexpr jint kDesktopMargin = 64;

// Key-ups that send the game window to the background.
constexpr std::uint32_t kIconifyKeys[] = {platform::kVkLeftWindows, platform::kVkHome, platform::kVkF4,
                                          platform::kVkEscape};

// Every event but the keys, which the key-message queue hands out.
constexpr Uint32 kNonKeyEvents = SDL_ALLEVENTS & ~static_cast<Uint32>(SDL_KEYDOWNMASK | SDL_KEYUPMASK);

// SDL's video drivers that draw the screen as text on the terminal. SDL falls back to them when
// the display cannot be opened; they serve only when SDL_VIDEODRIVER names one.
constexpr const char* kTextModeDrivers[] = {"aalib", "caca"};

// Why the display cannot be used, or the empty text. SDL has just been started.
std::string displayFault() {
    // Zero-filled, so the text is terminated. SDL_VideoDriverName returns null when SDL has chosen
    // no driver.
    char driver[32] = {};
    if (SDL_VideoDriverName(driver, sizeof driver) == nullptr) {
        return "SDL has no video driver";
    }
    // SDL_VIDEODRIVER is read after init has removed its own forced setting, so only the user's
    // choice counts here.
    const char* const asked = std::getenv("SDL_VIDEODRIVER");
    for (const char* const textMode : kTextModeDrivers) {
        // A text-mode driver is a fault only when the user did not name exactly that driver. With
        // SDL_VIDEODRIVER=caca, the driver caca passes; with the variable unset, it does not.
        if (std::strcmp(driver, textMode) == 0 && (asked == nullptr || std::strcmp(asked, textMode) != 0)) {
            return std::string("no window can be opened there, only SDL's text-mode driver ") + driver;
        }
    }
    // An empty string means the display is usable.
    return {};
}

// The start problem's message: which display, what went wrong, how to run without one.
void reportDisplayProblem(const std::string& fault) {
    // When DISPLAY is unset or empty, the message names "the display of this session" instead.
    const char* const display = std::getenv("DISPLAY");
    reportStartProblem(std::string("The game cannot start: the display ") +
                       (display != nullptr && display[0] != '\0' ? std::string("DISPLAY=") + display
                                                                 : std::string("of this session")) +
                       " cannot be opened (" + fault +
                       ").\nStart it in a desktop session, or run it without a screen on SDL's dummy drivers:\n"
                       "  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TARNWICK_FRAME_LIMIT=100 scripts/run.sh");
}

// A game window handle for video drivers without window-manager information (the dummy
// driver of tests): the foreground test then still has a window to compare with.
constexpr platform::WindowHandle kHeadlessGameWindow = 1;

// Profile key codes of the handset's keys.
constexpr jint kUpKeyCode = -1;
constexpr jint kDownKeyCode = -2;
constexpr jint kLeftKeyCode = -3;
constexpr jint kRightKeyCode = -4;
constexpr jint kFireKeyCode = -5;
constexpr jint kLeftSoftKeyCode = -6;
constexpr jint kRightSoftKeyCode = -7;

// One row of the translation table. mapKey scans the rows in order and returns the first row whose
// virtual key matches.
struct KeyMapping {
    std::uint32_t virtualKey;
    jint keyCode;
};

// The keys whose profile code differs from their virtual-key code.
constexpr KeyMapping kKeyMap[] = {
    {platform::kVkReturn, kFireKeyCode},
    {platform::kVkLeft, kLeftKeyCode},
    {platform::kVkUp, kUpKeyCode},
    {platform::kVkRight, kRightKeyCode},
    {platform::kVkDown, kDownKeyCode},
    {platform::kVkNumpad0 + 0, '0'},
    {platform::kVkNumpad0 + 1, '1'},
    {platform::kVkNumpad0 + 2, '2'},
    {platform::kVkNumpad0 + 3, '3'},
    {platform::kVkNumpad0 + 4, '4'},
    {platform::kVkNumpad0 + 5, '5'},
    {platform::kVkNumpad0 + 6, '6'},
    {platform::kVkNumpad0 + 7, '7'},
    {platform::kVkNumpad0 + 8, '8'},
    {platform::kVkNumpad0 + 9, '9'},
    {platform::kVkF1, kLeftSoftKeyCode},
    {platform::kVkF2, kRightSoftKeyCode},
    {platform::kVkF8, '*'},
    {platform::kVkF9, '#'},
};

// These markers bracket each task-bar show or hide in the log, so the change can be found in the
// output.
constexpr char kHudBegin[] = "\n---------------------------------------------------------showNativeHUD:Begin";
constexpr char kHudEnd[] = "\n---------------------------------------------------------showNativeHUD:End";

// A surface of the given "RGB bits" format, with width and height made even.
SDL_Surface* createSurface(const jint format, jint width, jint height, const jint depth) {
    // Odd sizes are rounded up: 481 becomes 482. Even sizes such as 480 and 800 stay as they are.
    width += width & 1;
    height += height & 1;
    // Format 565 gives 5 red, 6 green and 5 blue bits, so the masks are blue 0x001F, green 0x07E0
    // and red 0xF800, with no alpha mask.
    const jint redBits = format / 100;
    const jint greenBits = format / 10 % 10;
    const jint blueBits = format % 10;
    const Uint32 blueMask = (1u << blueBits) - 1;
    const Uint32 greenMask = ((1u << greenBits) - 1) << blueBits;
    const Uint32 redMask = ((1u << redBits) - 1) << (greenBits + blueBits);
    // SDL_SWSURFACE keeps the pixels in system memory, where the screen image writes them
    // directly.
    return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, depth, redMask, greenMask, blueMask, 0);
}

// Does nothing when no window of that class exists (a handle of 0).
void showShellWindow(const char* className, const int command) {
    platform::ShellWindows& shell = platform::shellWindows();
    if (const platform::WindowHandle window = shell.find(className); window != 0) {
        shell.show(window, command);
    }
}

void iconifyWindow() {
    SDL_WM_IconifyWindow();
}

// The task bar comes back when the game leaves.
void restoreTaskBar() {
    // Hiding first and then showing leaves the task bar shown, whatever state the game left it in.
    showShellWindow(platform::kTaskBarClass, platform::kShowWindowHide);
    showShellWindow(platform::kTaskBarClass, platform::kShowWindowShow);
}

} // namespace

// Installs the platform clock as the runtime's time source. It keeps the previous game-end hook so
// the destructor can put it back. That hook captures this host, so it must not outlive it.
Host::Host() {
    currentHost = this;
    runtime::System::setClock([] { return static_cast<runtime::jlong>(platform::clock().ticks()); });
    previousGameEnd = setGameEndHook([this] { handleQuit(); });
}

// The clock and the global are reset only for the current host. The previous game-end hook is
// restored in every case.
Host::~Host() {
    if (currentHost == this) {
        currentHost = nullptr;
        runtime::System::setClock(nullptr);
    }
    setGameEndHook(std::move(previousGameEnd));
}

Host* Host::getInstance() {
    return currentHost;
}

// The order matters. The hooks come before the Application, whose static set-up reads resources.
// The back buffer comes before the screen image that wraps its pixels. The screen Graphics needs
// that image, and the midlet starts last.
bool Host::init() {
    // The window manager groups the game's windows under the handset's window class.
    setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    // With an X display named, SDL tries that display alone: when it cannot be opened SDL would
    // go on to the terminal's text-mode drivers, which take the terminal over.
    const char* const asked = std::getenv("SDL_VIDEODRIVER");
    const char* const display = std::getenv("DISPLAY");
    // The choice is forced only when the user named no driver (unset or empty) and DISPLAY is
    // non-empty.
    const bool onlyX11 = (asked == nullptr || asked[0] == '\0') && display != nullptr && display[0] != '\0';
    if (onlyX11) {
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    // SDL_INIT_NOPARACHUTE keeps SDL from installing its own fatal-signal handlers.
    const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0;
    if (onlyX11) {
        // The forced value is removed right after SDL_Init, so displayFault and later readers see
        // only what the user set.
        unsetenv("SDL_VIDEODRIVER");
    }
    if (!started) {
        runtime::log("SDL_Init failed: %s", SDL_GetError());
        reportDisplayProblem(SDL_GetError());
        return false;
    }
    // SDL did start, but it may have chosen an unusable driver. SDL_Quit undoes the start before
    // the problem is reported.
    if (const std::string fault = displayFault(); !fault.empty()) {
        SDL_Quit();
        reportDisplayProblem(fault);
        return false;
    }

    // What the runtime reaches of the profile: the screen's Graphics and Image, resources (the
    // static set-up reads the constant pool through them), the midlet's properties, system fonts.
    installScreenHooks();
    installResourceOpener();
    installAppProperties();
    installSystemFontText();
    // The host owns the Application until closeApplication closes and deletes it. setInstance lets
    // the runtime reach it.
    application = new runtime::Application();
    runtime::Application::setInstance(application);
    if (!application->init()) {
        runtime::log("Application::init failed");
        return false;
    }

    // 480x800 is already even, so the back buffer has exactly the screen's size.
    backBuffer = createSurface(kBackBufferFormat, kScreenWidth, kScreenHeight, kBackBufferDepth);
    if (backBuffer == nullptr) {
        runtime::log("back buffer creation failed: %s", SDL_GetError());
        return false;
    }
    // The screen image draws straight into the back buffer's memory, which stays SDL's.
    ScreenImage* screenImage = runtime::newObject<ScreenImage>();
    // The image borrows the back buffer's pixel memory. shutdown frees that buffer, so no drawing
    // may follow it.
    screenImage->initExternal(kScreenWidth, kScreenHeight, backBuffer->pixels);

    // Without video information both sizes pass as 0, which chooseWindowSize treats as an unknown
    // desktop and answers with 480x800.
    const SDL_VideoInfo* desktop = SDL_GetVideoInfo();
    jint windowWidth = kScreenWidth;
    jint windowHeight = kScreenHeight;
    chooseWindowSize(desktop != nullptr ? desktop->current_w : 0, desktop != nullptr ? desktop->current_h : 0,
                     windowWidth, windowHeight);
    // A size from setWindowSize replaces the chosen one only when both of its values are positive.
    if (requestedWidth > 0 && requestedHeight > 0) {
        windowWidth = requestedWidth;
        windowHeight = requestedHeight;
    }
    screenSurface = SDL_SetVideoMode(windowWidth, windowHeight, kBackBufferDepth, videoFlags);
    if (screenSurface == nullptr) {
        runtime::log("SDL_SetVideoMode failed: %s", SDL_GetError());
        return false;
    }
    SDL_WM_SetCaption(kWindowTitle, "");

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Handle 1 stands in when no X11 window id is available, so gameWindow is non-zero after init.
    gameWindow = kHeadlessGameWindow;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (SDL_GetWMInfo(&info) == 1 && info.subsystem == SDL_SYSWM_X11 && info.info.x11.window != 0) {
        gameWindow = static_cast<platform::WindowHandle>(info.info.x11.window);
    }
#endif
    platform::windows().setGameWindow(gameWindow);

    // The screen Graphics exists before startApp, so the midlet's first paint has a target.
    application->createScreenGraphics(screenImage);
    application->startApp();
    return true;
}

// Each turn pumps once with a 5 ms wait and then runs the current displayable, or else the midlet,
// when it implements Runnable. quit, or a null Application, ends the loop.
void Host::run() {
    while (hostRunning) {
        pumpEvents(5);
        if (!hostRunning || application == nullptr) {
            break;
        }
        // The canvas's run returns only when the game ends. Without anything runnable the host
        // keeps pumping.
        runtime::Object* runnable = application->currentDisplayable;
        if (!runtime::instanceOf(runnable, runtime::kRunnable)) {
            runnable = application->m_midlet;
        }
        if (runtime::instanceOf(runnable, runtime::kRunnable)) {
            auto* view =
                static_cast<runtime::java_lang_Runnable*>(runnable->getInterface(runtime::kRunnable));
            if (view != nullptr) {
                view->run();
            }
        }
    }
    // Cleared here as well, because the loop can also end by break while the flag is still 1.
    hostRunning = 0;
    closeApplication();
    iconifyWindow();
    restoreTaskBar();
}

// The pointers are nulled so that a second call frees nothing twice when an exit handler returns
// instead of exiting.
void Host::shutdown() {
    if (screenSurface != nullptr) {
        SDL_FreeSurface(screenSurface);
        screenSurface = nullptr;
    }
    if (backBuffer != nullptr) {
        SDL_FreeSurface(backBuffer);
        backBuffer = nullptr;
    }
    exitProcess(0);
}

// Only clears the flag. run notices it after its current pump or its current runnable returns.
// Does nothing without a host.
void Host::quit() {
    if (currentHost != nullptr) {
        currentHost->hostRunning = 0;
    }
}

runtime::javax_microedition_lcdui_Displayable* Host::displayable() const {
    return application != nullptr ? application->currentDisplayable : nullptr;
}

void Host::hideInputPanel() {
    showShellWindow(platform::kInputPanelClass, platform::kShowWindowHide);
    showShellWindow(platform::kInputPanelButtonClass, platform::kShowWindowHide);
}

// The order is the power check, the one-time input-panel hide, then at most one key message. A
// pass that consumed a key message skips the SDL queue entirely and only waits.
void Host::pumpEvents(const jint delay) {
    // A negative delay waits 0 ms.
    const std::uint32_t milliseconds = delay > 0 ? static_cast<std::uint32_t>(delay) : 0;
    checkPowerState();
    if (displayable() != nullptr && hideInputPanelPending) {
        hideInputPanel();
        hideInputPanelPending = 0;
    }

    KeyRecord key;
    // The return value is not needed here: record.kind shows whether a key-down or key-up was
    // dispatched. A char message leaves the kind as nothing, so the SDL events are then read.
    peekKeyMessage(key);
    if (key.kind != kKeyNothing) {
        if (key.kind == kKeyUp) {
            // The game has already received this key-up in peekKeyMessage. Iconifying only adds to
            // that.
            for (const std::uint32_t iconifyKey : kIconifyKeys) {
                if (static_cast<std::uint32_t>(key.raw) == iconifyKey) {
                    iconifyWindow();
                }
            }
        }
        platform::clock().delay(milliseconds);
        return;
    }

    // The mask leaves SDL's key events in its queue. Keys reach the game only through the
    // key-message queue.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, kNonKeyEvents) == 1) {
        switch (event.type) {
        case SDL_ACTIVEEVENT: {
            // Only the window's own focus counts: the mouse leaving the window is no interruption
            // (the handset had no pointer to leave it).
            if ((event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) == 0) {
                break;
            }
            if (observer != nullptr) {
                observer->inputTaken({framesPresented, RecordedInput::Kind::Focus, SDLK_UNKNOWN, 0, 0,
                                      event.active.gain != 0});
            }
            // The ignored first focus loss ends the pass at once, without the wait. Events still
            // queued wait for the next pump.
            bool endPass = false;
            handleFocus(event.active.gain != 0, endPass);
            if (endPass) {
                return;
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // Motion is reported as a drag whether or not a button is held.
            handlePointer(SDL_MOUSEMOTION, event.motion.x, event.motion.y, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The wheel's clicks are no touches.
            if (event.button.button == SDL_BUTTON_WHEELUP || event.button.button == SDL_BUTTON_WHEELDOWN) {
                break;
            }
            if (event.button.state == SDL_PRESSED || event.button.state == SDL_RELEASED) {
                handlePointer(event.type, event.button.x, event.button.y, event.button.state == SDL_PRESSED);
            }
            break;
        case SDL_QUIT:
            if (observer != nullptr) {
                observer->inputTaken({framesPresented, RecordedInput::Kind::Quit});
            }
            // handleQuit ends the process. The return matters only when an exit handler lets
            // control come back.
            handleQuit();
            return;
        case SDL_VIDEOEXPOSE:
        case platform::kDisplayChangeEvent:
            // An expose re-reads the orientation silently. A display-change event also logs it.
            displayOrientation = platform::displayOrientation().query();
            if (event.type == platform::kDisplayChangeEvent) {
                runtime::log("display orientation %d\n", displayOrientation);
            }
            break;
        default:
            break;
        }
    }
    platform::clock().delay(milliseconds);
}

// On a gain, the window becomes active, the displayable is told it is shown, and the input panel
// is hidden. A loss, except the first one, pauses the game and brings back the input-panel button
// and the task bar.
void Host::handleFocus(const bool gained, bool& endPass) {
    runtime::javax_microedition_lcdui_Displayable* shown = displayable();
    if (gained) {
        windowActive = 1;
        if (shown != nullptr) {
            shown->showNotify();
            hideInputPanel();
        }
        return;
    }
    // The first focus loss after start is the system settling, not the user leaving.
    if (ignoreNextFocusLoss) {
        ignoreNextFocusLoss = 0;
        windowActive = 1;
        endPass = true;
        return;
    }
    windowActive = 0;
    if (shown != nullptr) {
        showShellWindow(platform::kInputPanelButtonClass, platform::kShowWindowShow);
        shown->hideNotify();
        showNativeHUD(1);
    }
}

// Scales only when the window differs from 480x800, with truncating division. In a 432x720 window,
// (216, 360) becomes (240, 400).
void Host::toScreen(jint& x, jint& y) const {
    if (screenSurface != nullptr && backBuffer != nullptr && screenSurface->w != 0 && screenSurface->h != 0 &&
        (screenSurface->w != kScreenWidth || screenSurface->h != kScreenHeight)) {
        x = x * kScreenWidth / screenSurface->w;
        y = y * kScreenHeight / screenSurface->h;
    }
}

// The observer records screen coordinates before rotation. Without a displayable, the event is
// recorded and then dropped.
void Host::handlePointer(const int type, jint x, jint y, const bool pressed) {
    toScreen(x, y);
    if (observer != nullptr) {
        using Kind = RecordedInput::Kind;
        const Kind kind = type == SDL_MOUSEMOTION ? Kind::Drag : pressed ? Kind::Press : Kind::Release;
        observer->inputTaken({framesPresented, kind, SDLK_UNKNOWN, x, y});
    }
    // The point is rotated after recording, so a replay gets it in screen coordinates.
    rotatePoint(displayOrientation, x, y);
    runtime::javax_microedition_lcdui_Displayable* target = displayable();
    if (target == nullptr) {
        return;
    }
    if (type == SDL_MOUSEMOTION) {
        target->pointerDragged(x, y);
    } else if (pressed) {
        target->pointerPressed(x, y);
    } else {
        target->pointerReleased(x, y);
    }
}

// Reached from an SDL quit event and through the game-end hook. It ends like run, then ends the
// process with code 0.
void Host::handleQuit() {
    hostRunning = 0;
    closeApplication();
    iconifyWindow();
    restoreTaskBar();
    exitProcess(0);
}

// The runtime's instance is cleared only while it still names this Application. Nulling the
// pointer makes later calls return at once.
void Host::closeApplication() {
    if (application == nullptr) {
        return;
    }
    application->close();
    if (runtime::Application::getInstance() == application) {
        runtime::Application::setInstance(nullptr);
    }
    delete application;
    application = nullptr;
}

void Host::setExitHandler(ExitHandler handler) {
    exitHandler = std::move(handler);
}

// A set handler replaces both SDL_Quit and exit. Callers return right after this call, in case the
// handler returns.
void Host::exitProcess(const int code) {
    if (exitHandler) {
        exitHandler(code);
        return;
    }
    SDL_Quit();
    std::exit(code);
}

// Only key-down and key-up messages are dispatched to the Application. A char message is removed
// and dropped. Any other message stays in the queue, and the call returns kNoKey.
jint Host::peekKeyMessage(KeyRecord& record) {
    record = KeyRecord{};
    platform::KeyMessageQueue& queue = platform::keyMessages();
    platform::KeyMessage message;
    if (!queue.peek(message)) {
        return kNoKey;
    }
    switch (message.message) {
    case platform::kKeyDownMessage:
    case platform::kKeyUpMessage: {
        const bool down = message.message == platform::kKeyDownMessage;
        record.raw = static_cast<jint>(message.virtualKey);
        // A profile code such as -5 for Return. The Application and the return value get this
        // code, while record.raw keeps the virtual key.
        record.mapped = mapKey(record.raw);
        record.kind = down ? kKeyDown : kKeyUp;
        // Removed before the dispatch, so a pump inside the game's key handling sees the next one.
        queue.remove();
        if (observer != nullptr) {
            observer->inputTaken({framesPresented, down ? RecordedInput::Kind::KeyDown : RecordedInput::Kind::KeyUp,
                                  sdlKeyOf(message.virtualKey)});
        }
        if (application != nullptr) {
            if (down) {
                application->keyPressed(record.mapped);
            } else {
                application->keyReleased(record.mapped);
            }
        }
        // The mapped code of the consumed key. kNoKey means no key message was consumed.
        return record.mapped;
    }
    case platform::kCharMessage:
        queue.remove();
        return kNoKey;
    default:
        return kNoKey;
    }
}

// For example, Return gives -5 (fire), numeric-pad 3 gives '3', F8 gives '*', and a letter such as
// 'A' stays 65.
jint Host::mapKey(const jint virtualKey) {
    for (const KeyMapping& mapping : kKeyMap) {
        if (static_cast<jint>(mapping.virtualKey) == virtualKey) {
            return mapping.keyCode;
        }
    }
    // Letters, and every key the table does not name, keep their code.
    return virtualKey;
}

// At 270, (100, 200) becomes (480-200, 100) = (280, 100). At 90, it becomes (200, 800-100) = (200,
// 700). Any other orientation leaves the point unchanged.
void Host::rotatePoint(const jint orientation, jint& x, jint& y) {
    const jint originalX = x;
    const jint originalY = y;
    if (orientation == platform::kOrientation270) {
        x = kScreenWidth - originalY;
        y = originalX;
    } else if (orientation == platform::kOrientation90) {
        x = originalY;
        y = kScreenHeight - originalX;
    }
}

// On a 1366x768 desktop, the room is 1366x704, which is too low. Since 704*480 <= 1366*800, the
// height decides: 704 high and 704*480/800 = 422 wide. The 64-bit products cannot overflow.
void Host::chooseWindowSize(const jint desktopWidth, const jint desktopHeight, jint& width, jint& height) {
    width = kScreenWidth;
    height = kScreenHeight;
    const jint roomWidth = desktopWidth;
    const jint roomHeight = desktopHeight - kDesktopMargin;
    if (desktopWidth <= 0 || desktopHeight <= 0 || (roomWidth >= width && roomHeight >= height)) {
        return;
    }
    // Keep the game's shape: the smaller of the two scales decides.
    if (static_cast<std::int64_t>(roomHeight) * kScreenWidth <=
        static_cast<std::int64_t>(roomWidth) * kScreenHeight) {
        height = roomHeight;
        width = roomHeight * kScreenWidth / kScreenHeight;
    } else {
        width = roomWidth;
        height = roomWidth * kScreenHeight / kScreenWidth;
    }
    // Rounded down to even, and never below 2.
    width = width < 2 ? 2 : width & ~1;
    height = height < 2 ? 2 : height & ~1;
}

void Host::scalePixels(const std::uint16_t* source, const jint sourceWidth, const jint sourceHeight,
                       const jint sourcePitch, std::uint16_t* destination, const jint destinationWidth,
                       const jint destinationHeight, const jint destinationPitch) {
    if (sourceWidth <= 0 || sourceHeight <= 0 || destinationWidth <= 0 || destinationHeight <= 0) {
        return;
    }
    // Per axis, one entry per destination pixel (and one more): the 16.16 position's fraction
    // in the low half and, in the high half, how many source pixels the next one lies further on.
    const auto buildSteps = [](const jint sourceSize, const jint destinationSize) {
        std::vector<std::uint32_t> steps(static_cast<std::size_t>(destinationSize) + 1);
        const std::uint32_t step = static_cast<std::uint32_t>(sourceSize) * 65536u / destinationSize;
        std::uint32_t position = 0;
        for (std::uint32_t& entry : steps) {
            const std::uint32_t next = position + step;
            entry = (position & 0xFFFF) | (((next >> 16) - (position >> 16)) << 16);
            position = next;
        }
        return steps;
    };
    const std::vector<std::uint32_t> columnSteps = buildSteps(sourceWidth, destinationWidth);
    const std::vector<std::uint32_t> rowSteps = buildSteps(sourceHeight, destinationHeight);

    // The rows are walked as bytes, because both pitches are in bytes and may be larger than twice
    // the width.
    const auto* sourceRow = reinterpret_cast<const std::uint8_t*>(source);
    auto* destinationRow = reinterpret_cast<std::uint8_t*>(destination);
    for (jint y = 0; y < destinationHeight; ++y) {
        const auto* from = reinterpret_cast<const std::uint16_t*>(sourceRow);
        auto* to = reinterpret_cast<std::uint16_t*>(destinationRow);
        for (jint x = 0; x < destinationWidth; ++x) {
            // Nearest neighbour: the pixel at the truncated position is copied without blending.
            to[x] = *from;
            from += columnSteps[x] >> 16;
        }
        // The row advances by whole source rows, each one pitch long.
        sourceRow += static_cast<std::ptrdiff_t>(rowSteps[y] >> 16) * sourcePitch;
        destinationRow += destinationPitch;
    }
}

// Works only on 2-byte pixels. If locking the destination fails, the source is unlocked again, and
// nothing is copied.
void Host::scaleBlit(SDL_Surface* source, SDL_Surface* destination) {
    if (source == nullptr || destination == nullptr || source->format->BytesPerPixel != 2 ||
        destination->format->BytesPerPixel != 2) {
        return;
    }
    if (SDL_LockSurface(source) != 0) {
        return;
    }
    if (SDL_LockSurface(destination) != 0) {
        SDL_UnlockSurface(source);
        return;
    }
    scalePixels(static_cast<const std::uint16_t*>(source->pixels), source->w, source->h, source->pitch,
                static_cast<std::uint16_t*>(destination->pixels), destination->w, destination->h,
                destination->pitch);
    // Sets the destination's per-surface alpha to a fully opaque 255.
    SDL_SetAlpha(destination, SDL_SRCALPHA, 255);
    SDL_UnlockSurface(destination);
    SDL_UnlockSurface(source);
}

// The application paints into the back buffer. The frame is then copied directly at the same size,
// scaled otherwise, or not at all when the screen is not shown. It is flipped only while the game
// window is in front.
void Host::presentFrame() {
    if (application == nullptr || backBuffer == nullptr || screenSurface == nullptr) {
        return;
    }
    if (observer != nullptr) {
        observer->paintStarts(framesPresented);
    }
    if (screenTraceOn) [[unlikely]] {
        screenTrace().frameStarts(backBuffer->pixels);
    }
    application->paintFrame();
    SDL_Rect sourceRect = {0, 0, static_cast<Uint16>(backBuffer->w), static_cast<Uint16>(backBuffer->h)};
    SDL_Rect destinationRect = {0, 0, static_cast<Uint16>(screenSurface->w),
                                static_cast<Uint16>(screenSurface->h)};
    if (screenShown == 0) {
        // Nobody sees the window: the frame stays in the back buffer only.
    } else if (sourceRect.w == destinationRect.w && sourceRect.h == destinationRect.h) {
        // SDL_UpperBlit is called directly with rectangles covering both whole surfaces.
        SDL_UpperBlit(backBuffer, &sourceRect, screenSurface, &destinationRect);
    } else {
        scaleBlit(backBuffer, screenSurface);
    }
    if (windowActive) {
        platform::WindowSystem& windows = platform::windows();
        // gameWindow is 0 only before init. Covered by another window, the game is paused and the
        // flip is skipped.
        if (windows.foregroundWindow() != gameWindow && gameWindow != 0) {
            // Another window covers the game: paint, but keep it paused and the task bar up.
            windows.invalidateAll();
            if (runtime::javax_microedition_lcdui_Displayable* shown = displayable()) {
                shown->hideNotify();
            }
            showNativeHUD(1);
        } else if (screenShown != 0) {
            SDL_Flip(screenSurface);
        }
    }
    if (screenTraceOn) [[unlikely]] {
        screenTrace().frameEnds(framesPresented);
    }
    // Counted whether or not the frame reached the window. The observer gets the new count.
    ++framesPresented;
    if (observer != nullptr) {
        observer->framePresented(framesPresented, backBuffer);
    }
    // Equality holds only once, so with a limit of 100 a single quit event is posted after the
    // hundredth frame. The next pump handles it.
    if (frameLimit != 0 && framesPresented == frameLimit) {
        SDL_Event quitEvent = {};
        quitEvent.type = SDL_QUIT;
        SDL_PushEvent(&quitEvent);
    }
}

// Does nothing when the power state cannot be read. Only a change of the unattended bit acts. The
// notifications and the task bar are touched only with a displayable in an active window, but the
// flag follows the reading anyway.
void Host::checkPowerState() {
    std::uint32_t flags = 0;
    if (!platform::powerState().systemPowerState(flags)) {
        return;
    }
    runtime::javax_microedition_lcdui_Displayable* shown = displayable();
    const bool unattendedNow = (flags & platform::kPowerStateUnattended) != 0;
    if (unattendedNow && !unattended) {
        if (shown != nullptr && windowActive) {
            shown->hideNotify();
            showNativeHUD(1);
        }
        unattended = 1;
    } else if (!unattendedNow && unattended) {
        if (shown != nullptr && windowActive) {
            showNativeHUD(0);
            shown->showNotify();
        }
        unattended = 0;
    }
}

// Shows the task bar for a non-zero value and hides it for zero, between the two log markers.
void Host::showNativeHUD(const jint show) {
    runtime::log("%s", kHudBegin);
    showShellWindow(platform::kTaskBarClass,
                    show != 0 ? platform::kShowWindowShow : platform::kShowWindowHide);
    runtime::log("%s", kHudEnd);
}

} // namespace profile
