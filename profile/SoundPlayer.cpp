// The sound player and its WAV steps (see SoundPlayer.h).
#include "profile/SoundPlayer.h"

#include <cstdlib>
#include <cstring>

#include "profile/SoundWavHeader.h"
#include "runtime/Exceptions.h"
#include "runtime/LibraryExceptions.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"

namespace profile {

namespace {

// The low 16 bits of a device volume hold one channel, and setLevel writes the same value into
// both halves.
constexpr std::uint32_t kChannelVolumeMask = 0xFFFF;
constexpr jlong kMicrosecondsPerSecond = 1000000;
constexpr jlong kMicrosecondsPerMillisecond = 1000;

// The device calls this with the player pointer given to open as instance; a done notice moves
// that player from started back to prefetched.
void waveNotice(platform::WaveHandle, const std::uint32_t message, const std::uintptr_t instance,
                std::uintptr_t, std::uintptr_t) {
    if (message == platform::kWaveDone && instance != 0) {
        reinterpret_cast<javax_microedition_media_Player*>(instance)->playbackFinished();
    }
}

void logFailure(const char* operation, const platform::WaveResult result) {
    runtime::log("Player: %s failed: %s", operation, platform::waveResultText(result));
}

} // namespace

// Compares each 16-bit unit with a byte of text, and the text must end exactly at the string's
// length. For example, a string "Volume" against "VolumeControl" fails because text[6] is 'C', not
// the terminator.
bool stringEquals(runtime::String* string, const char* text) {
    if (string == nullptr || text == nullptr) {
        return false;
    }
    const jint length = string->length();
    for (jint i = 0; i < length; ++i) {
        if (text[i] == '\0' || string->chars[i] != static_cast<unsigned char>(text[i])) {
            return false;
        }
    }
    return text[length] == '\0';
}

javax_microedition_media_Player::javax_microedition_media_Player(std::uint8_t* ownedSource, const jint length,
                                                                 const jint id)
    : Object(id), source(ownedSource), sourceSize(ownedSource != nullptr ? length : 0) {}

void javax_microedition_media_Player::release() { close(); }

void* javax_microedition_media_Player::getInterface(const jint interfaceClassId) {
    switch (interfaceClassId) {
    case runtime::kControllable:
    case runtime::kPlayer:
        // Controllable and Player both resolve to the player interface.
        return static_cast<javax_microedition_media_PlayerInterface*>(this);
    case runtime::kVolumeControl:
        return static_cast<javax_microedition_media_control_VolumeControl*>(this);
    default:
        return nullptr;
    }
}

bool javax_microedition_media_Player::readSourceHeader() {
    WavLayout layout;
    const WavError error = parseWavHeader(source, static_cast<std::size_t>(sourceSize), &layout);
    if (error != WavError::None) {
        runtime::log("Player: WAV header: %s", wavErrorText(error));
        return false;
    }
    format = layout.format;
    pcmOffset = static_cast<jint>(layout.dataOffset);
    pcmLength = static_cast<jint>(layout.dataLength);
    return true;
}

// Duration in microseconds is the PCM length divided by the byte rate. For example, 22050 samples
// per second with a block align of 2 is 44100 bytes per second, so 88200 bytes give 2,000,000 µs.
// A zero rate gives a duration of 0.
bool javax_microedition_media_Player::parseFormat() {
    // The samples' own byte rate: every channel counts, and the rate is not rounded.
    const jlong bytesPerSecond = static_cast<jlong>(format.samplesPerSecond) * format.blockAlign;
    duration = bytesPerSecond > 0 ? pcmLength * kMicrosecondsPerSecond / bytesPerSecond : 0;
    return true;
}

// Copies the samples out of the source so the source can be freed while the PCM stays. Returns -1
// when there is no source or no data.
jint javax_microedition_media_Player::getPcmData() {
    if (source == nullptr || pcmLength <= 0) {
        return -1;
    }
    pcm = static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(pcmLength), 1));
    if (pcm == nullptr) {
        runtime::log("Player: no memory for %d bytes of PCM", pcmLength);
        return -1;
    }
    std::memcpy(pcm, source + pcmOffset, static_cast<std::size_t>(pcmLength));
    return 0;
}

void javax_microedition_media_Player::freeSource() {
    std::free(source);
    source = nullptr;
}

javax_microedition_media_control_VolumeControl* javax_microedition_media_Player::getControl(runtime::String* name) {
    if (stringEquals(name, kVolumeControlName)) {
        return this;
    }
    return nullptr;
}

runtime::ObjectArray* javax_microedition_media_Player::getControls() { return nullptr; }

// Acts only on an unrealized player and leaves it unrealized on any failure, so a later call tries
// again.
void javax_microedition_media_Player::realize() {
    if (state != kPlayerUnrealized) {
        return;
    }
    // A try after one that found no device (or could not open it) finds the samples read and the
    // source freed: they are kept for it, so the sound plays once a device takes it.
    if (pcm == nullptr) {
        if (!readSourceHeader() || !parseFormat()) {
            return;
        }
        if (getPcmData() != 0) {
            runtime::log("Player: no PCM data");
            return;
        }
        freeSource();
    }
    platform::WaveOutService& waveOut = platform::waveOut();
    if (waveOut.getDeviceCount() == 0) {
        runtime::log("Player: no wave output device");
        return;
    }
    const platform::WaveResult opened =
        waveOut.open(&device, 0, format, &waveNotice, reinterpret_cast<std::uintptr_t>(this));
    if (opened != platform::WaveResult::Ok) {
        logFailure("open", opened);
        device = platform::kNoWaveHandle;
        return;
    }
    state = kPlayerRealized;
    platform::WaveCaps caps;
    // Volume is used only when device 0 reports volume support; prefetch and setLevel check
    // volumeSupported before touching it.
    if (waveOut.getDeviceCaps(0, &caps) == platform::WaveResult::Ok && (caps.support & platform::kWaveCapsVolume)) {
        volumeSupported = 1;
    }
}

void javax_microedition_media_Player::prefetch() {
    if (state == kPlayerUnrealized) {
        realize();
    }
    if (state != kPlayerRealized) {
        return;
    }
    // Each prefetch gives the device a fresh copy of the PCM, so the samples are kept for later
    // prefetches.
    header = platform::WaveHeader{};
    header.data = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(pcmLength)));
    if (header.data == nullptr) {
        runtime::log("Player: no memory for a buffer of %d bytes", pcmLength);
        return;
    }
    std::memcpy(header.data, pcm, static_cast<std::size_t>(pcmLength));
    header.bufferLength = static_cast<std::uint32_t>(pcmLength);
    header.flags = platform::kWaveHeaderBeginLoop | platform::kWaveHeaderEndLoop;
    header.loops = static_cast<std::uint32_t>(loopCount);
    // The loop count set by setLoopCount applies only to this prefetch, and later ones play once
    // unless it is set again.
    loopCount = 1;
    platform::WaveOutService& waveOut = platform::waveOut();
    const platform::WaveResult prepared = waveOut.prepareHeader(device, &header);
    if (prepared != platform::WaveResult::Ok) {
        logFailure("prepare", prepared);
        std::free(header.data);
        header = platform::WaveHeader{};
        return;
    }
    // The device volume read here is restored on close, and its left channel is scaled to the
    // 0..kMaximumLevel range of level.
    if (volumeSupported && waveOut.getVolume(device, &savedVolume) == platform::WaveResult::Ok) {
        level = static_cast<jint>((savedVolume & kChannelVolumeMask) * kMaximumLevel / kChannelVolumeMask);
    }
    state = kPlayerPrefetched;
}

void javax_microedition_media_Player::start() {
    if (state == kPlayerUnrealized) {
        realize();
        if (state != kPlayerRealized) {
            return;
        }
    }
    if (state == kPlayerRealized) {
        prefetch();
        if (state != kPlayerPrefetched) {
            return;
        }
    }
    // A muted player is never written to the device and stays prefetched.
    if (state != kPlayerPrefetched || muted) {
        return;
    }
    // Started before the write: the done notice of a short sound may come before write returns,
    // and it must find the player started to return it to prefetched.
    state = kPlayerStarted;
    const platform::WaveResult written = platform::waveOut().write(device, &header);
    if (written != platform::WaveResult::Ok) {
        logFailure("write", written);
        // A failed write returns the player to prefetched, as if it had never started.
        state = kPlayerPrefetched;
    }
}

void javax_microedition_media_Player::stop() {
    if (state != kPlayerStarted) {
        return;
    }
    // Resetting the device ends playback of the buffer, so the player goes back to prefetched with
    // its buffer still prepared.
    platform::waveOut().reset(device);
    state = kPlayerPrefetched;
}

void javax_microedition_media_Player::deallocate() {
    if (state != kPlayerPrefetched) {
        return;
    }
    platform::WaveOutService& waveOut = platform::waveOut();
    // Only a prefetched player has a prepared buffer, and that buffer goes back to realized once
    // it is freed.
    if (waveOut.unprepareHeader(device, &header) == platform::WaveResult::StillPlaying) {
        // The buffer is about to be freed: the device must have let go of it.
        waveOut.reset(device);
        waveOut.unprepareHeader(device, &header);
    }
    std::free(header.data);
    header.data = nullptr;
    state = kPlayerRealized;
}

// The steps run in a fixed order. Stop comes first because deallocate works only on a prefetched
// player, the volume is restored while the device is still open, and the buffers are freed after
// the device has closed.
void javax_microedition_media_Player::close() {
    if (state == kPlayerClosed) {
        return;
    }
    stop();
    platform::WaveOutService& waveOut = platform::waveOut();
    if (volumeSupported) {
        waveOut.setVolume(device, savedVolume);
    }
    deallocate();
    if (device != platform::kNoWaveHandle) {
        waveOut.close(device);
        device = platform::kNoWaveHandle;
    }
    freeSource();
    std::free(pcm);
    pcm = nullptr;
    pcmLength = 0;
    state = kPlayerClosed;
}

void javax_microedition_media_Player::setMediaTime(const jlong now) {
    if (now <= 0) {
        // A time of zero or less restarts the device from its start.
        platform::waveOut().restart(device);
        return;
    }
    runtime::log("WARNING: setMediaTime(long64 now) not implemented for now > 0");
}

jlong javax_microedition_media_Player::getMediaTime() {
    if (raiseIfUnusable(false)) {
        return -1;
    }
    platform::WaveTime time{platform::kWaveTimeMilliseconds, 0};
    if (platform::waveOut().getPosition(device, &time) == platform::WaveResult::Ok &&
        time.type == platform::kWaveTimeMilliseconds) {
        // The device position in milliseconds is converted to microseconds; -1 means the device
        // could not report in milliseconds.
        return static_cast<jlong>(time.value) * kMicrosecondsPerMillisecond;
    }
    return -1;
}

jint javax_microedition_media_Player::getState() { return state; }

jlong javax_microedition_media_Player::getDuration() {
    if (raiseIfUnusable(false)) {
        return -1;
    }
    return duration;
}

// Unlike getDuration and getMediaTime, this call also raises for an unrealized player.
runtime::String* javax_microedition_media_Player::getContentType() {
    if (raiseIfUnusable(true)) {
        return nullptr;
    }
    // Both kinds report the WAV type: what reaches the device is PCM either way.
    return runtime::newStringFromCString(kWavContentType);
}

// A negative count means endless looping, and 0 is treated the same as 1, a single play.
void javax_microedition_media_Player::setLoopCount(const jint count) {
    if (count < 0) {
        loopCount = kEndlessLoops;
    } else if (count == 0) {
        loopCount = 1;
    } else {
        loopCount = count;
    }
}

jint javax_microedition_media_Player::getLevel() { return level; }

jboolean javax_microedition_media_Player::isMuted() { return muted; }

jint javax_microedition_media_Player::setLevel(const jint newLevel) {
    const jint previous = level;
    // Clamps the level to 0..kMaximumLevel, then scales it to 0..0xFFFF and writes the same value
    // to both channels.
    level = newLevel < 0 ? 0 : (newLevel > kMaximumLevel ? kMaximumLevel : newLevel);
    if (volumeSupported) {
        const std::uint32_t channel = static_cast<std::uint32_t>(level) * kChannelVolumeMask / kMaximumLevel;
        platform::waveOut().setVolume(device, channel | (channel << 16));
    }
    return previous;
}

void javax_microedition_media_Player::setMute(const jboolean mute) { muted = mute; }

// The compare-exchange only moves a started player to prefetched. A player that stop or close has
// already moved is left as it is.
void javax_microedition_media_Player::playbackFinished() {
    jint expected = kPlayerStarted;
    state.compare_exchange_strong(expected, kPlayerPrefetched);
}

// Throws IllegalStateException when the player is closed, or when unrealizedToo is set and it is
// unrealized. A true result tells the caller to return its sentinel at once.
bool javax_microedition_media_Player::raiseIfUnusable(const bool unrealizedToo) {
    const jint current = state;
    if (current != kPlayerClosed && !(unrealizedToo && current == kPlayerUnrealized)) {
        return false;
    }
    runtime::throwException(runtime::newObject<runtime::java_lang_IllegalStateException>());
    return true;
}

} // namespace profile
