// The sample sound pack C133 ("sound"; file layout: profile/SoundWavFormat.h): one canonical WAV
// file per entry 0-17, 8-bit mono at 11,025 Hz: entries 0-7 the effects (short tones of
// 100-500 ms), entries 8-17 the music (two-second tunes).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/SampleData.h"

namespace tools {

inline constexpr int kSoundPackConstant = 133;
inline constexpr int kSoundEntries = 18;
inline constexpr int kFirstMusicEntry = 8;
inline constexpr std::uint32_t kSoundRate = 11025;

// A canonical WAV file of 8-bit mono samples at rate.
Bytes wavFile(const Bytes& samples, std::uint32_t rate);
// The WAV file of sound pack entry entry.
Bytes sampleSound(int entry);
std::vector<ArchiveEntry> sampleSoundPackEntries();
// Reads the sound pack back and checks every entry's WAV header; adds what is wrong to problems.
void checkSampleSounds(const Bytes& archive, const std::vector<DirectoryEntry>& directory,
                       std::vector<std::string>& problems);

} // namespace tools
