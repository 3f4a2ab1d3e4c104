// The sample archive with one pack's entries changed: the pack is read back out of the sample
// set, damaged entry by entry and stored again as one part file under its own name (further part
// files of the sample stay, unread). Tests of the start check build their damaged data with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/SampleData.h"
#include "tools/SamplePacks.h"

namespace testing_support {

// A pack's entries as the writer takes them.
using PackEntries = std::vector<tools::PackEntry>;

// The sample set's entries and its archive, written once per test program: drawing the sprites and
// sounds is most of what every damaged copy costs, and the writers give the same bytes each time.
inline const std::vector<tools::ArchiveEntry>& sampleEntriesOnce() {
    static const std::vector<tools::ArchiveEntry> entries = tools::sampleEntries();
    return entries;
}

inline const tools::Bytes& sampleArchiveOnce() {
    static const tools::Bytes archive = tools::buildArchive(sampleEntriesOnce());
    return archive;
}

// The sample archive with the pack named packName (its part 0's archive name) changed by damage.
// Empty when the sample set has no such pack.
inline tools::Bytes sampleWithPack(const std::string& packName,
                                   const std::function<void(PackEntries&)>& damage) {
    const std::vector<tools::ArchiveEntry>& sample = sampleEntriesOnce();
    const tools::Bytes& archive = sampleArchiveOnce();
    std::vector<tools::DirectoryEntry> directory;
    std::vector<std::optional<tools::Bytes>> read;
    std::string problem;
    if (!tools::readArchiveDirectory(archive, directory, problem) ||
        !tools::readPackBack(archive, directory, packName, read, problem)) {
        return {};
    }
    PackEntries entries;
    for (const std::optional<tools::Bytes>& entry : read) {
        entries.push_back(entry ? tools::PackEntry{true, *entry, 0} : tools::emptyPackEntry());
    }
    damage(entries);
    const tools::Bytes part = tools::buildPackParts(entries).front();
    std::vector<tools::ArchiveEntry> changed = sample;
    for (tools::ArchiveEntry& entry : changed) {
        if (entry.name == tools::packPartEntryName(packName, 0)) {
            entry.bytes = part;
        }
    }
    return tools::buildArchive(changed);
}

// Writes a little-endian 32-bit value at byte at.
inline void patchLittleEndian(tools::Bytes& bytes, const std::size_t at, const std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

} // namespace testing_support
