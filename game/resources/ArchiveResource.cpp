// The archive resource opener.
#include "game/resources/ArchiveResource.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/club/DatabaseFormat.h"
#include "game/core/GameStatics.h"
#include "game/match/MatchView.h"
#include "game/match/model/TacticTableFormat.h"
#include "game/resources/ArchiveFormat.h"
#include "game/screens/info/shared/PalettedImage.h"
#include "game/sprites/PackFormat.h"
#include "game/sprites/SpriteCheck.h"
#include "game/sprites/SpriteFormat.h"
#include "profile/Files.h"
#include "profile/Resources.h"
#include "runtime/Application.h"
#include "runtime/ConstantPoolFormat.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/ModifiedUtf8.h"
#include "runtime/ObjectManager.h"
#include "runtime/StreamsData.h"
#include "runtime/StreamsResource.h"
#include "runtime/String.h"

namespace game::resources {

using profile::File;
using profile::FileInputStream;
using runtime::jint;
using runtime::jlong;
using runtime::String;

namespace {

// The running Application's game block, which holds the directory; null (logged) under any other
// block, so a lookup never reads a directory the block does not own.
GameStatics* directoryBlock() {
    runtime::Application* const application = runtime::Application::getInstance();
    auto* const block =
        application != nullptr ? dynamic_cast<GameStatics*>(application->getStaticClass()) : nullptr;
    if (block == nullptr) {
        runtime::log("the archive directory needs the game's static block; no resource can be found");
    }
    return block;
}

std::string archivePathText(const GameStatics* const block) {
    return block->archiveFile != nullptr ? profile::narrowPath(block->archiveFile->path) : "";
}

// Reads the entries into the directory arrays; returns how many entries were read whole.
jint readEntries(GameStatics* const block, runtime::java_io_DataInputStream* data, const jint count,
                 const jint fileSize) {
    for (jint i = 0; i < count; ++i) {
        String* name = data->readUTF();
        const jint offset = data->readInt();
        const jint size = data->readInt();
        if (runtime::getPendingException() != nullptr) {
            return i;
        }
        if (offset < 0 || size < 0 || static_cast<jlong>(offset) + size > fileSize) {
            runtime::log("%s: entry %d lies outside the file (offset %d, size %d); it is left out",
                         archivePathText(block).c_str(), i, offset, size);
            continue;
        }
        (*block->archiveEntryNames)[i] = name;
        (*block->archiveEntryOffsets)[i] = offset;
        (*block->archiveEntrySizes)[i] = size;
    }
    return count;
}

} // namespace

void resetArchiveDirectory() {
    if (GameStatics* const block = directoryBlock()) {
        block->archiveFile = nullptr;
        block->archiveEntryNames = nullptr;
        block->archiveEntryOffsets = nullptr;
        block->archiveEntrySizes = nullptr;
    }
}

void loadArchiveDirectory() {
    GameStatics* const block = directoryBlock();
    if (block == nullptr) {
        return;
    }
    File* const file = runtime::newObject<File>(profile::getArchivePath());
    block->archiveFile = file;
    FileInputStream* stream = FileInputStream::open(file);
    if (stream == nullptr) {
        runtime::log("%s: the archive cannot be opened; no resource can be found",
                     archivePathText(block).c_str());
        return;
    }
    const jint fileSize = stream->available();
    auto* data = runtime::newObject<runtime::java_io_DataInputStream>(stream);
    jint count = data->readShort();
    // Reading the directory catches every Exception: its callers expect none from a lookup.
    if (runtime::catchException(runtime::kException)) {
        runtime::log("%s: no directory; no resource can be found", archivePathText(block).c_str());
        data->close();
        return;
    }
    if (count < 0) {
        runtime::log("%s: negative entry count %d", archivePathText(block).c_str(), count);
        count = 0;
    }
    block->archiveEntryNames = runtime::newObjectArray(count, runtime::kString);
    block->archiveEntryOffsets = runtime::newIntArray(count);
    block->archiveEntrySizes = runtime::newIntArray(count);
    const jint read = readEntries(block, data, count, fileSize);
    if (runtime::catchException(runtime::kException)) {
        runtime::log("%s: the directory is cut short after %d of %d entries", archivePathText(block).c_str(),
                     read, count);
    }
    data->close();
}

runtime::java_io_InputStream* openArchiveResource(String* const name) {
    GameStatics* const block = directoryBlock();
    if (block == nullptr) {
        return nullptr;
    }
    if (block->archiveFile == nullptr) {
        loadArchiveDirectory();
    }
    runtime::ObjectArray* names = block->archiveEntryNames;
    if (names == nullptr || name == nullptr) {
        return nullptr;
    }
    const jint start = name->length() > 0 && name->charAt(0) == kArchiveNamePrefix ? 1 : 0;
    const jint length = name->length() - start;
    for (jint i = 0; i < names->length; ++i) {
        auto* entry = static_cast<String*>((*names)[i]);
        if (entry == nullptr || entry->length() != length ||
            entry->regionMatches(1, 0, name, start, length) == 0) {
            continue;
        }
        FileInputStream* stream = FileInputStream::open(block->archiveFile);
        if (stream == nullptr) {
            runtime::log("%s: the archive cannot be opened", archivePathText(block).c_str());
            return nullptr;
        }
        const jint offset = (*block->archiveEntryOffsets)[i];
        const jlong skipped = stream->skip(offset);
        if (runtime::getPendingException() != nullptr) {
            return nullptr;
        }
        if (skipped != offset) {
            runtime::log("%s: the archive is shorter than its directory says",
                         archivePathText(block).c_str());
            stream->close();
            return nullptr;
        }
        return runtime::newObject<runtime::javax_microedition_io_ResourceInputStream>(
            stream, (*block->archiveEntrySizes)[i]);
    }
    return nullptr;
}

namespace {

// Constant strings naming the packs the start-up loading cannot do without: the texts and the
// sprites with the fonts.
constexpr jint kTextPackConstant = 112;
constexpr jint kMenuPackConstant = 116;
constexpr jint kSpritePackConstant = 117;
constexpr jint kStartPackConstants[] = {kTextPackConstant, kSpritePackConstant};
// A constant string takes at least its 16-bit length.
constexpr std::uint64_t kPoolCountBytes = 4;
constexpr std::uint64_t kPoolMinimumStringBytes = 2;

// The archive file and its directory, read as plain bytes.
struct PlainArchive {
    std::FILE* file;
    const std::vector<ArchiveDirectoryEntry>& entries;

    const ArchiveDirectoryEntry* find(const std::string_view name) const {
        for (const ArchiveDirectoryEntry& entry : entries) {
            if (archiveNamesMatch(entry.name, name)) {
                return &entry;
            }
        }
        return nullptr;
    }
    bool read(const ArchiveDirectoryEntry& entry, const std::int64_t position, std::uint8_t* into,
              const std::size_t n) const {
        return std::fseek(file, static_cast<long>(entry.offset + position), SEEK_SET) == 0 &&
               std::fread(into, 1, n, file) == n;
    }
};

// The constant strings of the pool entry, read as the runtime reads them (low 8 bits of each
// character); the empty text, or why they cannot be read.
std::string readPlainPool(const PlainArchive& archive, const ArchiveDirectoryEntry& pool,
                          std::vector<std::string>& texts) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(pool.size));
    if (!bytes.empty() && !archive.read(pool, 0, bytes.data(), bytes.size())) {
        return "it cannot be read";
    }
    if (bytes.size() < kPoolCountBytes) {
        return "it is cut off before its count";
    }
    const std::int32_t count =
        static_cast<std::int32_t>(std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                                  std::uint32_t{bytes[2]} << 8 | bytes[3]);
    if (count < 0 ||
        static_cast<std::uint64_t>(count) > (bytes.size() - kPoolCountBytes) / kPoolMinimumStringBytes) {
        return "its count " + std::to_string(count) + " does not fit its size of " +
               std::to_string(bytes.size()) + " bytes";
    }
    std::size_t at = kPoolCountBytes;
    std::vector<runtime::jchar> characters;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t length = at + 2 <= bytes.size() ? std::size_t{bytes[at]} << 8 | bytes[at + 1] : 0;
        characters.resize(length + 1);
        const jint decoded = at + 2 + length <= bytes.size()
                                 ? runtime::decodeModifiedUtf8(bytes.data() + at + 2,
                                                               static_cast<jint>(length), characters.data())
                                 : -1;
        if (decoded < 0) {
            return "string " + std::to_string(i) + " is cut off or not modified UTF-8";
        }
        texts.emplace_back(characters.begin(), characters.begin() + decoded);
        at += 2 + length;
    }
    return {};
}

// Why the pack named name cannot be read by the start-up loading, naming the part file's entry;
// the empty text when its header and every offset table read whole (into layoutRead when given).
std::string findPackProblem(const PlainArchive& archive, std::string name, const std::string& partSuffix,
                            sprites::PackLayout* const layoutRead = nullptr) {
    if (!name.empty() && name[0] == kArchiveNamePrefix) {
        name.erase(0, 1);
    }
    std::int32_t lastPart = 0;
    const auto partEntry = [&](const std::int32_t part) {
        lastPart = part;
        return archive.find(part == 0 ? name : name + partSuffix + std::to_string(part));
    };
    sprites::PackLayout own;
    sprites::PackLayout& layout = layoutRead != nullptr ? *layoutRead : own;
    std::string problem;
    const bool whole = sprites::readPackLayout(
        [&](const std::int32_t part) {
            const ArchiveDirectoryEntry* entry = partEntry(part);
            return entry != nullptr ? std::int64_t{entry->size} : -1;
        },
        [&](const std::int32_t part, const std::int64_t position, std::uint8_t* into, const std::size_t n) {
            const ArchiveDirectoryEntry* entry = partEntry(part);
            return entry != nullptr && archive.read(*entry, position, into, n);
        },
        layout, problem);
    if (whole) {
        return {};
    }
    const std::string entry = lastPart == 0 ? name : name + partSuffix + std::to_string(lastPart);
    return "its pack entry " + entry + ": " + problem;
}

// The content of entry `entry` of the pack whose layout was read; false when it cannot be read.
bool readPackEntry(const PlainArchive& archive, const std::string& name, const std::string& partSuffix,
                   const sprites::PackLayout& layout, const std::int32_t entry,
                   std::vector<std::uint8_t>& bytes) {
    for (std::size_t part = 0; part < layout.partOffsets.size(); ++part) {
        const std::int32_t first = layout.partStarts[part];
        const std::vector<std::int64_t>& offsets = layout.partOffsets[part];
        if (entry < first || entry - first + 1 >= static_cast<std::int32_t>(offsets.size())) {
            continue;
        }
        const std::int64_t from = offsets[static_cast<std::size_t>(entry - first)];
        const std::int64_t to = offsets[static_cast<std::size_t>(entry - first + 1)];
        const ArchiveDirectoryEntry* const file =
            archive.find(part == 0 ? name : name + partSuffix + std::to_string(part));
        // A non-empty entry's lead byte is the pack reader's.
        const std::int64_t start = std::min(from + sprites::kPackLeadBytes, to);
        bytes.assign(static_cast<std::size_t>(std::max<std::int64_t>(to - start, 0)), 0);
        return file != nullptr && (bytes.empty() || archive.read(*file, start, bytes.data(), bytes.size()));
    }
    return false;
}

std::int32_t wordAt(const std::vector<std::uint8_t>& bytes, const std::size_t at) {
    return static_cast<std::int32_t>(bytes[at]) << 8 | bytes[at + 1];
}

// Why the club database pack cannot serve a career: its team table against its league counts,
// its player table against the teams' players, and every name reference against the name
// bytes; the empty text when they fit.
std::string findDatabaseProblem(const PlainArchive& archive, std::string name,
                                const std::string& partSuffix) {
    sprites::PackLayout layout;
    if (const std::string problem = findPackProblem(archive, name, partSuffix, &layout); !problem.empty()) {
        return problem;
    }
    if (!name.empty() && name[0] == kArchiveNamePrefix) {
        name.erase(0, 1);
    }
    std::vector<std::uint8_t> teams;
    std::vector<std::uint8_t> players;
    std::vector<std::uint8_t> names;
    if (!readPackEntry(archive, name, partSuffix, layout, club::kTeamInfoEntry, teams) ||
        !readPackEntry(archive, name, partSuffix, layout, club::kPlayerInfoEntry, players) ||
        !readPackEntry(archive, name, partSuffix, layout, club::kNameBytesEntry, names)) {
        return "its database " + name + " lacks its team, player or name table";
    }
    const std::string where = "its database " + name + ": ";
    if (teams.size() < static_cast<std::size_t>(club::kLeagueEntryBytes * club::kLeagueCount)) {
        return where + "the team table holds " + std::to_string(teams.size()) +
               " bytes, too few for its leagues";
    }
    std::int32_t teamCount = 0;
    for (std::int32_t league = 0; league < club::kLeagueCount; ++league) {
        teamCount +=
            teams[static_cast<std::size_t>(club::kLeagueEntryBytes * league + club::kLeagueTeamCount)];
    }
    if (teamCount < 1 || teamCount > club::kMaxTeams) {
        return where + "its leagues count " + std::to_string(teamCount) + " teams";
    }
    if (teams.size() < static_cast<std::size_t>(club::teamInfoBytes(teamCount))) {
        return where + "the team table holds " + std::to_string(teams.size()) + " bytes, " +
               std::to_string(teamCount) + " teams need " + std::to_string(club::teamInfoBytes(teamCount));
    }
    const std::int64_t playerCount = std::int64_t{club::kPlayersPerTeam} * teamCount;
    if (players.size() < static_cast<std::size_t>(club::kPlayerInfoBytes * playerCount)) {
        return where + "the player table holds " + std::to_string(players.size()) + " bytes, " +
               std::to_string(playerCount) + " players need " +
               std::to_string(club::kPlayerInfoBytes * playerCount);
    }
    const auto nameFits = [&](const std::vector<std::uint8_t>& table, const std::size_t at) {
        return static_cast<std::size_t>(wordAt(table, at)) + table[at + 2] <= names.size();
    };
    for (std::int32_t league = 0; league < club::kLeagueCount; ++league) {
        if (!nameFits(teams,
                      static_cast<std::size_t>(club::kLeagueEntryBytes * league + club::kLeagueNameOffset))) {
            return where + "the name of league " + std::to_string(league) + " lies beyond the name bytes";
        }
    }
    for (std::int32_t team = 0; team < teamCount; ++team) {
        if (!nameFits(teams, static_cast<std::size_t>(club::kTeamNameBase + club::kTeamStride * team))) {
            return where + "the name of team " + std::to_string(team) + " lies beyond the name bytes";
        }
    }
    for (std::int64_t player = 0; player < playerCount; ++player) {
        const auto at = static_cast<std::size_t>(club::kPlayerInfoBytes * player);
        if (!nameFits(players, at + club::kPlayerNameOffset) ||
            !nameFits(players, at + club::kPlayerNationalityOffset)) {
            return where + "the name of player " + std::to_string(player) + " lies beyond the name bytes";
        }
    }
    return {};
}

std::int32_t littleEndianAt(const std::vector<std::uint8_t>& bytes, const std::size_t at, const int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value |= std::uint32_t{bytes[at + static_cast<std::size_t>(i)]} << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

// The text pack's entry holding the texts, and how many texts the screens read: the highest
// text id the code uses is 1103.
constexpr std::int32_t kTextEntry = 0;
constexpr std::int64_t kTextsTheGameReads = 1104;
// The sprite pack's font entry, and the glyphs every text needs: frames 0-35 are the letters and
// digits, one module each.
constexpr std::int32_t kFontEntry = 11;
constexpr std::int32_t kFontLetterAndDigitGlyphs = 36;
// A module record holds at least its marker, width and height.
constexpr std::int32_t kSmallestModuleRecordBytes = 3;
// The menu pack's entries the menus and the match read (0-17): the image sets, and the sprites
// with what the screens draw of each (modules, frames, animations; 0 where no count is drawn by
// number): the radar ball, the interface, the backdrop, the icons and arrows, the key icons, the
// twin figures, the title, and the menus' animations.
constexpr std::int32_t kMenuPackEntries = 18;
constexpr std::int32_t kMenuImageSetEntries[] = {0, 1, 4, 15, 17};
struct SpriteNeeds {
    std::int32_t entry;
    sprites::SpriteCounts drawn;
};
constexpr SpriteNeeds kMenuSpriteNeeds[] = {{2, {0, 12, 0}},  {3, {112, 166, 0}}, {5, {0, 1, 0}},
                                            {6, {77, 75, 0}}, {7, {0, 9, 0}},     {9, {0, 11, 0}},
                                            {13, {0, 1, 0}},  {16, {0, 0, 19}}};
// The sprite pack's sprites the start-up loading reads besides the font.
constexpr std::int32_t kStartSpriteEntries[] = {2, 4, 5, 6, 7, 8};
// The logo pack's badge sheets, which the club lists draw.
constexpr jint kLogoPackConstant = 77;
constexpr std::int32_t kBadgeSheetEntries = 8;
// The match data pack's constant string and its tactic table entry.
constexpr jint kMatchDataPackConstant = 118;
constexpr std::int32_t kTacticTableEntry = 0;
// The pitch pack's constant string, its layers' tile maps (the flip map is two entries after its
// map) and their sizes: 88 rows of cells reach the camera's lowest corner, a flip byte holds four
// cells.
constexpr jint kPitchPackConstant = 158;
constexpr std::int32_t kPitchMapEntries[] = {12, 9, 6};
constexpr std::int32_t kPitchFlipMapAfter = 2;
constexpr std::int64_t kPitchMapRows = 88;
constexpr std::int64_t kPitchCellsPerFlipByte = 4;

// A pack the game reads: its layout read whole into layout, its name without the leading '/'.
struct ReadPack {
    std::string name;
    sprites::PackLayout layout;
};

// Reads the layout of the pack named name; the empty text, or why it cannot be read.
std::string readPack(const PlainArchive& archive, const std::string& name, const std::string& partSuffix,
                     ReadPack& pack) {
    pack.name = !name.empty() && name[0] == kArchiveNamePrefix ? name.substr(1) : name;
    return findPackProblem(archive, name, partSuffix, &pack.layout);
}

// Entry `entry` of a pack read whole; the empty text, or what keeps it from being read.
std::string readEntry(const PlainArchive& archive, const ReadPack& pack, const std::string& partSuffix,
                      const std::int32_t entry, std::vector<std::uint8_t>& bytes) {
    if (entry >= pack.layout.entryCount ||
        !readPackEntry(archive, pack.name, partSuffix, pack.layout, entry, bytes)) {
        return "its pack " + pack.name + " lacks entry " + std::to_string(entry);
    }
    return {};
}

// Why the text container cannot give the screens their texts: its count against its size, its end
// offsets in order and within the entry, and as many texts as the game reads.
std::string findTextProblem(const std::vector<std::uint8_t>& bytes) {
    const std::string where = "its text container: ";
    if (bytes.size() < static_cast<std::size_t>(sprites::kTextCountBytes)) {
        return where + "it is cut off before its count";
    }
    const std::int64_t count = littleEndianAt(bytes, 0, sprites::kTextCountBytes);
    if (count < 0 || sprites::textContainerHeaderBytes(count) > static_cast<std::int64_t>(bytes.size())) {
        return where + "its count " + std::to_string(count) + " does not fit its size of " +
               std::to_string(bytes.size()) + " bytes";
    }
    if (count < kTextsTheGameReads) {
        return where + "it holds " + std::to_string(count) + " texts, the game reads " +
               std::to_string(kTextsTheGameReads);
    }
    std::int64_t end = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t next = littleEndianAt(
            bytes, static_cast<std::size_t>(sprites::kTextCountBytes + sprites::kTextOffsetBytes * i),
            sprites::kTextOffsetBytes);
        if (next < end) {
            return where + "the end offset of text " + std::to_string(i) + " decreases";
        }
        end = next;
    }
    if (end > static_cast<std::int64_t>(bytes.size()) - sprites::textContainerHeaderBytes(count)) {
        return where + "its texts run past the entry";
    }
    return {};
}

// Why the font sprite cannot draw a text: its header cut, too few glyph modules for the letters
// and digits, or module records cut off.
std::string findFontProblem(const std::vector<std::uint8_t>& bytes) {
    const std::string where = "its font sprite: ";
    if (bytes.size() < static_cast<std::size_t>(sprites::kSpriteHeaderBytes)) {
        return where + "its header is cut short";
    }
    const std::int32_t modules = littleEndianAt(bytes, sprites::kSpriteModuleCountOffset, 2);
    if (modules < kFontLetterAndDigitGlyphs) {
        return where + "it holds " + std::to_string(modules) + " glyphs, the letters and digits need " +
               std::to_string(kFontLetterAndDigitGlyphs);
    }
    if (bytes.size() <
        static_cast<std::size_t>(sprites::kSpriteHeaderBytes) +
            static_cast<std::size_t>(kSmallestModuleRecordBytes) * static_cast<std::size_t>(modules)) {
        return where + "its glyphs are cut off";
    }
    return {};
}

// Entry `entry` of a pack read whole and loaded as a sprite, holding at least what the screens
// draw of it; the empty text, or what is wrong with it.
std::string readSpriteEntry(const PlainArchive& archive, const ReadPack& pack, const std::string& partSuffix,
                            const std::int32_t entry, std::vector<std::uint8_t>& bytes,
                            const sprites::SpriteCounts drawn) {
    if (std::string problem = readEntry(archive, pack, partSuffix, entry, bytes); !problem.empty()) {
        return problem;
    }
    const std::string where = "its sprite (pack " + pack.name + " entry " + std::to_string(entry) + "): ";
    sprites::SpriteCounts held;
    if (const std::string fault = sprites::findSpriteProblem(bytes.data(), bytes.size(), &held);
        !fault.empty()) {
        return where + fault;
    }
    for (const auto& [has, needs, what] :
         {std::tuple{held.modules, drawn.modules, "modules"}, std::tuple{held.frames, drawn.frames, "frames"},
          std::tuple{held.animations, drawn.animations, "animations"}}) {
        if (has < needs) {
            return where + "it holds " + std::to_string(has) + " " + what + ", the screens draw " +
                   std::to_string(needs);
        }
    }
    return {};
}

// Why the rest of what a career reads cannot serve it: the text container, the font sprite and
// the sprites the start-up loading reads, every entry of the menu pack (its images decoded, its
// sprites loaded with what the screens draw of them), the badge sheets, the match data's tactic
// table and the pitch's tile and flip maps.
std::string findCareerDataProblem(const PlainArchive& archive, const std::vector<std::string>& constants) {
    const auto constant = [&](const jint n) {
        return static_cast<std::size_t>(n) < constants.size() ? constants[static_cast<std::size_t>(n)] : "";
    };
    const std::string suffix = constant(sprites::kPackPartSuffixConstant);
    std::vector<std::uint8_t> bytes;
    ReadPack pack;
    std::string problem;
    if ((problem = readPack(archive, constant(kTextPackConstant), suffix, pack)).empty() &&
        (problem = readEntry(archive, pack, suffix, kTextEntry, bytes)).empty()) {
        problem = findTextProblem(bytes);
    }
    if (!problem.empty()) {
        return problem;
    }
    if ((problem = readPack(archive, constant(kSpritePackConstant), suffix, pack)).empty() &&
        (problem = readEntry(archive, pack, suffix, kFontEntry, bytes)).empty()) {
        problem = findFontProblem(bytes);
        if (problem.empty()) {
            // Whole, as the loading reads it: a font it refuses leaves every text unwritten.
            if (const std::string fault = sprites::findSpriteProblem(bytes.data(), bytes.size());
                !fault.empty()) {
                problem = "its font sprite (pack " + pack.name + " entry " + std::to_string(kFontEntry) +
                          "): " + fault;
            }
        }
    }
    if (!problem.empty()) {
        return problem;
    }
    // The sprite pack is still read.
    for (const std::int32_t entry : kStartSpriteEntries) {
        if (problem = readSpriteEntry(archive, pack, suffix, entry, bytes, {}); !problem.empty()) {
            return problem;
        }
    }
    if (problem = readPack(archive, constant(kMenuPackConstant), suffix, pack); !problem.empty()) {
        return problem;
    }
    if (pack.layout.entryCount < kMenuPackEntries) {
        return "its pack " + pack.name + " holds " + std::to_string(pack.layout.entryCount) +
               " entries, the menus read " + std::to_string(kMenuPackEntries);
    }
    for (std::int32_t entry = 0; entry < kMenuPackEntries; ++entry) {
        if (std::find(std::begin(kMenuImageSetEntries), std::end(kMenuImageSetEntries), entry) !=
            std::end(kMenuImageSetEntries)) {
            problem = readEntry(archive, pack, suffix, entry, bytes);
            if (problem.empty()) {
                if (const std::string fault = info::findPalettedImageProblem(bytes.data(), bytes.size());
                    !fault.empty()) {
                    problem =
                        "its image (pack " + pack.name + " entry " + std::to_string(entry) + "): " + fault;
                }
            }
        } else {
            const auto* const needs =
                std::find_if(std::begin(kMenuSpriteNeeds), std::end(kMenuSpriteNeeds),
                             [entry](const SpriteNeeds& n) { return n.entry == entry; });
            problem =
                readSpriteEntry(archive, pack, suffix, entry, bytes,
                                needs != std::end(kMenuSpriteNeeds) ? needs->drawn : sprites::SpriteCounts{});
        }
        if (!problem.empty()) {
            return problem;
        }
    }
    if (problem = readPack(archive, constant(kLogoPackConstant), suffix, pack); !problem.empty()) {
        return problem;
    }
    for (std::int32_t entry = 0; entry < kBadgeSheetEntries; ++entry) {
        if (problem = readSpriteEntry(archive, pack, suffix, entry, bytes, {}); !problem.empty()) {
            return problem;
        }
    }
    if ((problem = readPack(archive, constant(kMatchDataPackConstant), suffix, pack)).empty() &&
        (problem = readEntry(archive, pack, suffix, kTacticTableEntry, bytes)).empty() &&
        bytes.size() < static_cast<std::size_t>(match::kTacticTableMinimum)) {
        problem = "its pack " + pack.name + ": the tactic table holds " + std::to_string(bytes.size()) +
                  " bytes, the match reads " + std::to_string(match::kTacticTableMinimum);
    }
    if (!problem.empty()) {
        return problem;
    }
    if (problem = readPack(archive, constant(kPitchPackConstant), suffix, pack); !problem.empty()) {
        return problem;
    }
    const std::int64_t cells = std::int64_t{match::kPitchMapColumns} * kPitchMapRows;
    for (const std::int32_t entry : kPitchMapEntries) {
        for (const auto& [at, needed, what] :
             {std::tuple{entry, cells, "tile map"},
              std::tuple{entry + kPitchFlipMapAfter, cells / kPitchCellsPerFlipByte, "flip map"}}) {
            if (problem = readEntry(archive, pack, suffix, at, bytes); !problem.empty()) {
                return problem;
            }
            if (static_cast<std::int64_t>(bytes.size()) < needed) {
                return "its pack " + pack.name + ": the " + what + " of entry " + std::to_string(at) +
                       " holds " + std::to_string(bytes.size()) + " bytes, the pitch needs " +
                       std::to_string(needed);
            }
        }
    }
    return {};
}

} // namespace

std::string findArchiveProblem(std::FILE* const archive, const std::uint64_t size) {
    std::vector<ArchiveDirectoryEntry> entries;
    std::string problem;
    const auto read = [archive](std::uint8_t* into, const std::size_t count) {
        return std::fread(into, 1, count, archive) == count;
    };
    if (!readArchiveDirectory(read, size, entries, problem)) {
        return problem;
    }
    // The game cannot run a moment without its constant strings.
    const PlainArchive plain{archive, entries};
    const std::string_view poolName = std::string_view(runtime::kConstantPoolResource).substr(1);
    const ArchiveDirectoryEntry* pool = plain.find(poolName);
    if (pool == nullptr) {
        return "it holds no " + std::string(poolName);
    }
    std::vector<std::string> constants;
    if (problem = readPlainPool(plain, *pool, constants); !problem.empty()) {
        return "its " + std::string(poolName) + ": " + problem;
    }
    // A pack whose name the pool lacks is looked for under the empty name, and missed, in the game.
    const auto constant = [&](const jint n) {
        return static_cast<std::size_t>(n) < constants.size() ? constants[static_cast<std::size_t>(n)] : "";
    };
    for (const jint pack : kStartPackConstants) {
        if (problem = findPackProblem(plain, constant(pack), constant(sprites::kPackPartSuffixConstant));
            !problem.empty()) {
            return problem;
        }
    }
    // What a career reads later: a database that does not fit its own counts would be found out
    // only when a saved career is continued on it, and damage the game would only log leaves a
    // career without texts, a font, menus, tactics or a pitch.
    if (problem = findDatabaseProblem(plain, constant(club::kDatabasePackConstant),
                                      constant(sprites::kPackPartSuffixConstant));
        !problem.empty()) {
        return problem;
    }
    return findCareerDataProblem(plain, constants);
}

std::string findArchiveFileProblem(const std::string& posixPath) {
    if (const std::string kind = profile::irregularFileAt(posixPath); !kind.empty()) {
        return "data.bar is " + kind + ", not the game's data file";
    }
    struct stat info {};
    if (stat(posixPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return "data.bar is missing";
    }
    std::FILE* const file = std::fopen(posixPath.c_str(), "rb");
    if (file == nullptr) {
        return "data.bar cannot be read";
    }
    const std::string problem = findArchiveProblem(file, static_cast<std::uint64_t>(info.st_size));
    std::fclose(file);
    return problem.empty() ? problem : "data.bar is damaged: " + problem;
}

void installArchiveOpener() {
    profile::setArchiveOpener(&openArchiveResource);
}

} // namespace game::resources
