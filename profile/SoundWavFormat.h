// The canonical WAV file of the game's sounds, shared by the sound players' header reader
// (SoundWavHeader.cpp) and the sample data generator: a 12-byte RIFF header ("RIFF", the length
// that follows, "WAVE"), a 16-byte "fmt " chunk and the "data" chunk, so the samples start at
// byte 44. All numbers little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

namespace profile::wav {

inline constexpr char kRiffTag[] = "RIFF";
inline constexpr char kWaveTag[] = "WAVE";
inline constexpr char kFormatTag[] = "fmt ";
inline constexpr char kDataTag[] = "data";

inline constexpr std::size_t kRiffHeaderSize = 12;
inline constexpr std::size_t kChunkHeaderSize = 8;
inline constexpr std::uint32_t kFormatChunkMinimum = 16;

// Offsets of the canonical file.
inline constexpr std::size_t kRiffLengthOffset = 4;
inline constexpr std::size_t kWaveTagOffset = 8;
inline constexpr std::size_t kFormatChunkOffset = 12;
inline constexpr std::size_t kFormatTagOffset = 20;
inline constexpr std::size_t kChannelsOffset = 22;
inline constexpr std::size_t kSampleRateOffset = 24;
inline constexpr std::size_t kByteRateOffset = 28;
inline constexpr std::size_t kBlockAlignOffset = 32;
inline constexpr std::size_t kBitsOffset = 34;
inline constexpr std::size_t kDataChunkOffset = 36;
inline constexpr std::size_t kDataLengthOffset = 40;
inline constexpr std::size_t kCanonicalHeaderSize = 44;

inline constexpr std::uint16_t kPcmFormat = 1;

} // namespace profile::wav
