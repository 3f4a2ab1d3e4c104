// The WAV header reader (see SoundWavHeader.h).
#include "profile/SoundWavHeader.h"

#include <cstring>

#include "profile/SoundWavFormat.h"

namespace profile {

namespace {

using wav::kChunkHeaderSize;
using wav::kFormatChunkMinimum;
using wav::kRiffHeaderSize;

// Assembles a 16-bit value low byte first; for example, the bytes 0x01, 0x00 give 1, the PCM
// format tag.
std::uint16_t readLittle16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// Each byte is widened to 32 bits before shifting, so the top byte shifted by 24 cannot overflow a
// signed int.
std::uint32_t readLittle32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Compares exactly four bytes and never the tag's terminator; the caller must make sure four bytes
// are readable.
bool hasTag(const std::uint8_t* bytes, const char* tag) { return std::memcmp(bytes, tag, 4) == 0; }

// chunk points at the format chunk's body, and the 16 bytes are read at fixed offsets. Any
// extension bytes beyond them are not read, hence extraSize 0.
void readFormat(const std::uint8_t* chunk, platform::WaveFormat* format) {
    format->formatTag = readLittle16(chunk);
    format->channels = readLittle16(chunk + 2);
    format->samplesPerSecond = readLittle32(chunk + 4);
    format->averageBytesPerSecond = readLittle32(chunk + 8);
    format->blockAlign = readLittle16(chunk + 12);
    format->bitsPerSample = readLittle16(chunk + 14);
    format->extraSize = 0;
}

} // namespace

// Checks run in a fixed order and the first failure is returned. layout is written only on
// success, so a null layout just validates.
WavError parseWavHeader(const std::uint8_t* bytes, const std::size_t size, WavLayout* layout) {
    if (bytes == nullptr || size < kRiffHeaderSize) {
        return WavError::TooShort;
    }
    if (!hasTag(bytes, wav::kRiffTag)) {
        return WavError::NotRiff;
    }
    if (!hasTag(bytes + wav::kWaveTagOffset, wav::kWaveTag)) {
        return WavError::NotWave;
    }
    WavLayout found;
    bool haveFormat = false;
    bool haveData = false;
    // 64-bit offsets: chunk lengths come from the file and may be anything.
    std::uint64_t offset = kRiffHeaderSize;
    // The walk ends once the next chunk header would not fit, or once both chunks are found, so
    // later chunks are never examined. Only the first format and data chunk count; duplicates are
    // skipped like unknown chunks.
    while (offset + kChunkHeaderSize <= size && !(haveFormat && haveData)) {
        const std::uint8_t* chunk = bytes + offset;
        const std::uint32_t length = readLittle32(chunk + 4);
        const std::uint64_t body = offset + kChunkHeaderSize;
        if (!haveFormat && hasTag(chunk, wav::kFormatTag)) {
            // Both the declared length and the bytes actually present must cover the 16 format
            // bytes.
            if (length < kFormatChunkMinimum || body + kFormatChunkMinimum > size) {
                return WavError::ShortFormatChunk;
            }
            readFormat(bytes + body, &found.format);
            haveFormat = true;
        } else if (!haveData && hasTag(chunk, wav::kDataTag)) {
            // body never exceeds size here, because the loop guarantees offset + 8 <= size.
            // Example: size 1000, body 44 and declared length 2000 give present 956, dataLength
            // 956 and truncated true.
            const std::uint64_t present = size - body;
            found.dataOffset = static_cast<std::uint32_t>(body);
            found.dataLength = static_cast<std::uint32_t>(length <= present ? length : present);
            found.truncated = length > present;
            haveData = true;
        }
        // Chunks are padded to an even length.
        offset = body + length + (length & 1u);
    }
    if (!haveFormat) {
        return WavError::NoFormatChunk;
    }
    if (!haveData) {
        return WavError::NoDataChunk;
    }
    // A data chunk with no bytes present (declared empty, or cut at its header) is refused.
    if (found.dataLength == 0) {
        return WavError::NoSamples;
    }
    if (layout != nullptr) {
        *layout = found;
    }
    return WavError::None;
}

// Values outside the enumeration fall through to "unknown error".
const char* wavErrorText(const WavError error) {
    switch (error) {
    case WavError::None:
        return "no error";
    case WavError::TooShort:
        return "too short for a RIFF header";
    case WavError::NotRiff:
        return "no RIFF signature";
    case WavError::NotWave:
        return "not a WAVE file";
    case WavError::NoFormatChunk:
        return "no format chunk";
    case WavError::ShortFormatChunk:
        return "format chunk too short";
    case WavError::NoDataChunk:
        return "no data chunk";
    case WavError::NoSamples:
        return "no samples";
    }
    return "unknown error";
}

} // namespace profile
