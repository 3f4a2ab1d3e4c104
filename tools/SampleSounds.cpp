// The sample sound pack (see SampleSounds.h). Integer synthesis only, so every build writes the
// same bytes.
#include "tools/SampleSounds.h"

#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include "profile/SoundWavFormat.h"
#include "tools/SamplePacks.h"

namespace tools {

namespace {

using namespace profile::wav;

constexpr int kMidLevel = 128;
constexpr int kPeak = 100;
// One wave cycle is 65536 phase steps, so the phase's low 16 bits give the position within a cycle
// and the tone code needs no floating point.
constexpr std::uint32_t kPhaseSteps = 65536;
// A tune lasts 2000 ms in 250 ms notes, so sampleSound plays 8 notes for each music entry.
constexpr int kMusicMilliseconds = 2000;
constexpr int kNoteMilliseconds = 250;

// One effect entry: its length in milliseconds and the pitch of its single tone.
struct Effect {
    int milliseconds;
    int hertz;
};
// The effects: the three key clicks, the two kick sounds, a match sound and two whistles.
constexpr Effect kEffects[kFirstMusicEntry] = {{120, 880}, {100, 1320}, {100, 660}, {150, 110},
                                               {200, 220}, {300, 440},  {500, 2000}, {400, 1760}};
// A tune's eight notes (Hz), shifted up by the entry for variety.
constexpr int kTune[] = {262, 330, 392, 523, 392, 330, 294, 349};

// Writes the low `size` bytes of value, least significant first, as the RIFF header needs.
void putLittle(Bytes& bytes, const std::uint32_t value, const int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Copies exactly four characters, so tag must hold at least four; no terminator is written.
void putTag(Bytes& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// Builds the value from the highest byte down, so bytes 0x44 0xAC 0x00 0x00 read with size 4 give
// 0xAC44.
std::uint32_t readLittle(const Bytes& bytes, const std::size_t at, const int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// Appends count samples of a triangle wave of hertz whose level falls from full to a quarter.
void tone(Bytes& samples, const int hertz, const int count, std::uint32_t& phase) {
    // The phase advance per sample, so that hertz cycles of 65536 steps pass in kSoundRate
    // samples.
    const std::uint32_t step = static_cast<std::uint32_t>(hertz) * kPhaseSteps / kSoundRate;
    for (int i = 0; i < count; ++i) {
        const int position = static_cast<int>(phase % kPhaseSteps);
        // The wave rises from -32768 at phase 0 to its top at half a cycle and falls back over the
        // second half.
        const int triangle = position < 32768 ? position * 2 - 32768 : 98304 - position * 2; // -32768..32766
        // The level falls linearly from 100 at the first sample towards 25 at the last, since 3/4
        // of kPeak is 75. A count of 0 runs no loop, so nothing is divided by zero.
        const int level = kPeak - (kPeak * 3 / 4) * i / count;
        // Scaled by level and centred on 128, a full-level sample stays within about 28 to 228 of
        // the unsigned 8-bit range.
        samples.push_back(static_cast<std::uint8_t>(kMidLevel + triangle * level / 32768));
        // The phase is passed by reference so that the next note starts where this one ended, with
        // no jump in the wave.
        phase += step;
    }
}

int samplesOf(const int milliseconds) {
    return static_cast<int>(kSoundRate) * milliseconds / 1000;
}

} // namespace

// Writes a mono 8-bit PCM header and then the samples. The RIFF length is the header less its
// first chunk header plus the data length, which is the relation checkSampleSounds checks.
Bytes wavFile(const Bytes& samples, const std::uint32_t rate) {
    const auto length = static_cast<std::uint32_t>(samples.size());
    Bytes bytes;
    putTag(bytes, kRiffTag);
    putLittle(bytes, static_cast<std::uint32_t>(kCanonicalHeaderSize - kChunkHeaderSize) + length, 4);
    putTag(bytes, kWaveTag);
    putTag(bytes, kFormatTag);
    putLittle(bytes, kFormatChunkMinimum, 4);
    putLittle(bytes, kPcmFormat, 2);
    putLittle(bytes, 1, 2); // mono
    putLittle(bytes, rate, 4);
    // With one channel of 8 bits the block align is 1, so the byte rate equals the sample rate.
    putLittle(bytes, rate, 4); // one byte a frame
    putLittle(bytes, 1, 2);
    putLittle(bytes, 8, 2);
    putTag(bytes, kDataTag);
    putLittle(bytes, length, 4);
    bytes.insert(bytes.end(), samples.begin(), samples.end());
    return bytes;
}

Bytes sampleSound(const int entry) {
    Bytes samples;
    std::uint32_t phase = 0;
    if (entry < kFirstMusicEntry) {
        const Effect& effect = kEffects[entry];
        tone(samples, effect.hertz, samplesOf(effect.milliseconds), phase);
    } else {
        // Each music entry starts the tune later and plays it higher. For example, shift 1 begins
        // on the 330 Hz note and plays it at 350 Hz.
        const int shift = entry - kFirstMusicEntry;
        const int notes = kMusicMilliseconds / kNoteMilliseconds;
        for (int n = 0; n < notes; ++n) {
            const int note = kTune[(n + shift) % static_cast<int>(std::size(kTune))];
            tone(samples, note + 20 * shift, samplesOf(kNoteMilliseconds), phase);
        }
    }
    return wavFile(samples, kSoundRate);
}

std::vector<ArchiveEntry> sampleSoundPackEntries() {
    std::vector<PackEntry> entries;
    for (int entry = 0; entry < kSoundEntries; ++entry) {
        entries.push_back({true, sampleSound(entry), 0});
    }
    return packArchiveEntries(sampleConstantText(kSoundPackConstant), buildPackParts(entries), "loadSoundPlayers");
}

void checkSampleSounds(const Bytes& archive, const std::vector<DirectoryEntry>& directory,
                       std::vector<std::string>& problems) {
    const std::string name = sampleConstantText(kSoundPackConstant);
    std::vector<std::optional<Bytes>> entries;
    std::string problem;
    // If the pack cannot be read at all, its single problem is recorded and no entry is checked.
    if (!readPackBack(archive, directory, name, entries, problem)) {
        problems.push_back(problem);
        return;
    }
    for (int entry = 0; entry < kSoundEntries; ++entry) {
        const std::string where = name + " entry " + std::to_string(entry);
        // An index past the list or an empty entry is reported as missing, and the remaining
        // entries are still checked.
        if (static_cast<int>(entries.size()) <= entry || !entries[static_cast<std::size_t>(entry)]) {
            problems.push_back(where + ": missing");
            continue;
        }
        const Bytes& wav = *entries[static_cast<std::size_t>(entry)];
        const auto tagAt = [&](const std::size_t at, const char* tag) {
            return std::memcmp(wav.data() + at, tag, 4) == 0;
        };
        // The file must be longer than the canonical header, so it has at least one data byte.
        // Tags are looked for only at the canonical fixed offsets.
        if (wav.size() <= kCanonicalHeaderSize || !tagAt(0, kRiffTag) || !tagAt(kWaveTagOffset, kWaveTag) ||
            !tagAt(kFormatChunkOffset, kFormatTag) || !tagAt(kDataChunkOffset, kDataTag)) {
            problems.push_back(where + ": not a canonical WAV file");
            continue;
        }
        const std::uint32_t channels = readLittle(wav, kChannelsOffset, 2);
        const std::uint32_t rate = readLittle(wav, kSampleRateOffset, 4);
        const std::uint32_t align = readLittle(wav, kBlockAlignOffset, 2);
        const std::uint32_t bits = readLittle(wav, kBitsOffset, 2);
        // Accepts more than wavFile writes: any channel count and 8- or 16-bit samples, as long as
        // the block align and byte rate agree. For example, stereo 16-bit needs an align of 4 and
        // a byte rate of 4 × rate.
        const bool formatOk = readLittle(wav, kFormatTagOffset, 2) == kPcmFormat && channels >= 1 &&
                              (bits == 8 || bits == 16) && align == channels * bits / 8 && rate > 0 &&
                              readLittle(wav, kByteRateOffset, 4) == rate * align;
        if (!formatOk) {
            problems.push_back(where + ": not 8- or 16-bit PCM");
        }
        // Checked even after a format problem, so one entry can add two problems.
        if (readLittle(wav, kDataLengthOffset, 4) != wav.size() - kCanonicalHeaderSize ||
            readLittle(wav, kRiffLengthOffset, 4) != wav.size() - kChunkHeaderSize) {
            problems.push_back(where + ": the lengths in its header do not match its samples");
        }
    }
}

} // namespace tools
