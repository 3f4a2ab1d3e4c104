// The program: the entry's checks, then the host shell running the game's midlet. This is where
// the layers meet: main installs the game's static set-up, its midlet and the archive opener into
// the runtime and the profile before the host starts. TARNWICK_FRAME_LIMIT=n ends the run after n
// frames (for runs without a screen, with SDL_VIDEODRIVER=dummy).
//
// TARNWICK_RECORD_INPUT=<file> records the run for a replay by the tests' headless host (test
// tooling, no game option): every key, touch, focus and quit event the host takes, with the
// frame that takes it, the clock the run started at and the hash of the last frame shown, written
// to the file in the format of profile/InputRecording.h when the program ends. The run then keeps
// time on a frame-locked clock, which moves as the replay's virtual clock will.
//
// TARNWICK_SCREEN_TRACE=<file> writes what each frame shows to the file (test tooling, see
// profile/ScreenTrace.h), for the screen lint (`tarnwick_screen_lint <file>`).
// Its command line takes --help and --version alone (kUsage below).
#include <SDL.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/Quorlin.h"
#include "game/framework/StaticSetUp.h"
#include "game/resources/ArchiveResource.h"
#include "platform/Clock.h"
#include "profile/Entry.h"
#include "profile/Host.h"
#include "profile/InputRecording.h"
#include "profile/ScreenTrace.h"
#include "runtime/Application.h"
#include "runtime/Collector.h"
#include "runtime/Log.h"
#include "tools/CommandLine.h"

namespace {

namespace cli = tools::command_line;

constexpr char kProgram[] = "Tarnwick";
constexpr char kUsage[] =
    "usage: Tarnwick [--help | --version]\n"
    "Plays the game in a window. It reads its files from the game folder Brenvale/Tarnwick below\n"
    "the programs folder: $TARNWICK_ROOT when set (set but empty is an error), else\n"
    "$XDG_DATA_HOME, else ~/.local/share; that folder must hold the game's data.bar.\n"
    "Environment:\n"
    "  TARNWICK_ROOT            the programs folder\n"
    "  TARNWICK_FRAME_LIMIT=N   end the run after N frames\n"
    "  SDL_VIDEODRIVER=dummy    run without a screen (with SDL_AUDIODRIVER=dummy, without sound);\n"
    "                           a text-mode driver (aalib, caca) only when named here\n"
    "  TARNWICK_RECORD_INPUT=F  record the run's input into the file F (test tooling)\n"
    "Exit status: 0 when the game ends; 1 when it cannot start (no display, or one that cannot be\n"
    "opened; no usable data.bar; a folder it cannot use; another copy playing in the same folder);\n"
    "2 for a command line that is not one.\n";

// --help and --version answered, anything else refused: true when the game is to start, else
// status holds the exit status.
bool readCommandLine(const int argc, char** const argv, int& status) {
    const std::vector<cli::Argument> arguments = cli::readArguments(argc, argv, {});
    if (arguments.empty()) {
        return true;
    }
    const cli::Argument& first = arguments.front();
    if (first.kind == cli::Argument::Kind::Help) {
        std::fputs(kUsage, stdout);
        status = 0;
    } else if (first.kind == cli::Argument::Kind::Version) {
        status = cli::printVersion(kProgram);
    } else {
        status = cli::refuse(kProgram, first);
    }
    return false;
}

// TARNWICK_FRAME_LIMIT, or 0 (no limit) when it is unset or not a number.
std::uint64_t frameLimitFromEnvironment() {
    const char* text = std::getenv("TARNWICK_FRAME_LIMIT");
    if (text == nullptr || *text == '\0') {
        return 0;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long frames = std::strtoull(text, &end, 10);
    if (*end != '\0' || errno != 0 || text[0] == '-') {
        runtime::log("TARNWICK_FRAME_LIMIT=%s is not a frame count; running without a limit", text);
        return 0;
    }
    return frames;
}

// The handset's frame, which the replay's frames take.
constexpr std::uint32_t kFrameMilliseconds = 50;

// The run's recording, when TARNWICK_RECORD_INPUT asks for one.
struct RunRecording {
    explicit RunRecording(std::string path)
        : file(std::move(path)), clock(startClock(), kFrameMilliseconds, realClock), recorder(clock) {}

    // SDL's tick counter starts here, so the clock's start reads what the game's would have.
    static std::uint32_t startClock() {
        SDL_InitSubSystem(SDL_INIT_TIMER);
        return SDL_GetTicks();
    }

    void write() const {
        const profile::InputRecording run = recorder.recording();
        if (!run.save(file)) {
            runtime::log("TARNWICK_RECORD_INPUT: %s cannot be written", file.c_str());
            return;
        }
        runtime::log("TARNWICK_RECORD_INPUT: %llu frames and %zu events written to %s",
                     static_cast<unsigned long long>(run.frames), run.events.size(), file.c_str());
    }

    std::string file;
    platform::SdlClock realClock;
    platform::FrameLockedClock clock;
    profile::InputRecorder recorder;
};

std::unique_ptr<RunRecording> recordingFromEnvironment() {
    const char* file = std::getenv("TARNWICK_RECORD_INPUT");
    if (file == nullptr || *file == '\0') {
        return nullptr;
    }
    return std::make_unique<RunRecording>(file);
}

} // namespace

int main(int argc, char** argv) {
    if (int status = 0; !readCommandLine(argc, argv, status)) {
        return status;
    }
    profile::installOutOfStoreHandler();
    // The game's own reader judges data.bar before anything starts.
    const profile::StartDecision decision = profile::passStartChecks(&game::resources::findArchiveProblem);
    if (!decision.start) {
        return decision.exitCode;
    }

    profile::Host host;
    // Every frame of the game lies below this one: the collector scans the stack up to here.
    runtime::setStackBase(&host);
    game::installStaticSetUp();
    runtime::Application::setMidletFactory(&game::Quorlin::create);
    // Resources that are not loose files come out of the game's archive.
    game::resources::installArchiveOpener();
    host.setFrameLimit(frameLimitFromEnvironment());
    const std::unique_ptr<RunRecording> recording = recordingFromEnvironment();
    if (recording != nullptr) {
        platform::installClock(&recording->clock);
        host.setObserver(&recording->recorder);
        // Every way the program ends passes here: the recording is written first.
        host.setExitHandler([&recording](const int code) {
            recording->write();
            SDL_Quit();
            std::exit(code);
        });
    }
    if (const char* trace = std::getenv("TARNWICK_SCREEN_TRACE"); trace != nullptr && *trace != '\0') {
        if (profile::ScreenTrace::Sink sink = profile::screenTraceFile(trace)) {
            profile::screenTrace().start(std::move(sink));
        }
    }
    if (!host.init()) {
        SDL_Quit();
        return 1;
    }
    host.run();
    host.shutdown();
    return 0;
}
