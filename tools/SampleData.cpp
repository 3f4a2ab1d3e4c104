// Writers of the game's data formats, the sample archive's entries, its manifest and its check.
#include "tools/SampleData.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "game/resources/ArchiveFormat.h"
#include "profile/AppDescriptorFormat.h"
#include "runtime/ConstantPoolFormat.h"
#include "runtime/ModifiedUtf8.h"
#include "tools/SampleDatabase.h"
#include "tools/SampleImageSets.h"
#include "tools/SampleMatchData.h"
#include "tools/SamplePacks.h"
#include "tools/SampleSounds.h"
#include "tools/SamplePromotion.h"
#include "tools/SampleSprites.h"

namespace tools {

namespace {

// Indexes of the constant strings that name the properties the game reads (see the table).
constexpr std::int32_t kPropertyNameConstants[] = {126, 27, 28, 31, 21, 32, 33, 35, 36, 37, 46};
// The value that sampleAppDescriptor and productPromotionValue give the property named by constant
// 126; every other property gets kPromotionOff or a promotion value.
constexpr char kSampleVersion[] = "1.0.0";
// Every promotion property is "0": no promotion page is switched on in the sample set.
constexpr char kPromotionOff[] = "0";
// The promotion fixture's product links and the template they are put into (C31, C27).
constexpr std::int32_t kProductsProperty = 31;
constexpr std::int32_t kTemplateProperty = 27;
constexpr char kPromotionProducts[] = "P1=http://example.invalid/p1;P2=http://example.invalid/p2";
constexpr char kPromotionTemplate[] = "http://example.invalid/?g=%ID%";
// The promotion-on archive's further properties: the shared link, the lists' and the featured
// page's keys, the fourth and closing pages and the direct link.
constexpr std::int32_t kSharedProperty = 28;
constexpr std::int32_t kListProperty = 21;
constexpr std::int32_t kFeaturedProperty = 32;
constexpr std::int32_t kFirstListProperty = 33;
constexpr std::int32_t kSecondListProperty = 35;
constexpr std::int32_t kFourthPageProperty = 36;
constexpr std::int32_t kClosingPageProperty = 37;
constexpr std::int32_t kDirectLinkProperty = 46;
// Index into sampleConstants() of the text used as the archive entry name of the promotion data,
// both when the entry is drawn and when promotionOnEntries swaps its bytes.
constexpr std::int32_t kPromotionFileConstant = 0;

// Casts each UTF-16 unit straight to one char, with no encoding step; its callers use it for
// property keys and entry names taken from the constant pool.
std::string narrow(const std::u16string& text) {
    std::string out;
    for (const char16_t c : text) {
        out += static_cast<char>(c);
    }
    return out;
}

// Reads the big-endian numbers and strings that DataWriter writes; every read reports running out.
class DataReader {
public:
    // Reads only between position and end, which callers set to one directory entry's offset and
    // offset plus size. Every read first checks end - position, so position never passes end.
    DataReader(const Bytes& data, std::size_t position, std::size_t end)
        : data(data), position(position), end(end) {}
    bool readShort(std::int32_t& value) {
        if (end - position < 2) {
            return false;
        }
        // The bytes are joined big-endian and cast to int16_t, so the result is sign-extended. For
        // example, bytes FF FE give -2. readUTF masks that back to 65534.
        value = static_cast<std::int16_t>((data[position] << 8) | data[position + 1]);
        position += 2;
        return true;
    }
    bool readInt(std::int32_t& value) {
        if (end - position < 4) {
            return false;
        }
        // Each byte is widened to uint32_t before shifting, so the top byte can move into bit 31
        // without a signed overflow. The value is cast to int32_t only at the end.
        value = static_cast<std::int32_t>((std::uint32_t{data[position]} << 24) |
                                          (std::uint32_t{data[position + 1]} << 16) |
                                          (std::uint32_t{data[position + 2]} << 8) | data[position + 3]);
        position += 4;
        return true;
    }
    bool readUTF(std::u16string& text) {
        std::int32_t length = 0;
        if (!readShort(length)) {
            return false;
        }
        // Undoes readShort's sign extension: the length prefix is an unsigned 16-bit count of
        // encoded bytes, from 0 to 65535.
        length &= 0xFFFF;
        if (end - position < static_cast<std::size_t>(length)) {
            return false;
        }
        // One spare slot, so that a length of 0 still gives a valid buffer. The decoder can
        // produce at most one UTF-16 unit per encoded byte.
        std::vector<runtime::jchar> decoded(static_cast<std::size_t>(length) + 1);
        // A negative count means the bytes are not valid modified UTF-8. Position then stays
        // before the length prefix's end, and the caller stops reading.
        const runtime::jint count =
            runtime::decodeModifiedUtf8(data.data() + position, length, decoded.data());
        if (count < 0) {
            return false;
        }
        text.assign(decoded.begin(), decoded.begin() + count);
        // Advances by the encoded byte length, not by the decoded unit count, since the two differ
        // whenever a character takes more than one byte.
        position += static_cast<std::size_t>(length);
        return true;
    }
    bool atEnd() const { return position == end; }

private:
    const Bytes& data;
    std::size_t position;
    std::size_t end;
};

void checkConstantPool(const Bytes& archive, const DirectoryEntry& entry,
                       std::vector<std::string>& problems) {
    // The reader's range is just this entry's bytes, so a count that is too large shows up as a
    // cut-off string rather than as a read into the next entry.
    DataReader reader(archive, static_cast<std::size_t>(entry.offset),
                      static_cast<std::size_t>(entry.offset) + static_cast<std::size_t>(entry.size));
    std::int32_t count = 0;
    if (!reader.readInt(count)) {
        problems.push_back("constants.bin: no count");
        return;
    }
    // A short pool is recorded but reading goes on, so that any encoding problem in the strings
    // present is reported as well.
    if (count < kSampleConstantCount) {
        problems.push_back("constants.bin: " + std::to_string(count) + " strings, the game needs " +
                           std::to_string(kSampleConstantCount));
    }
    for (std::int32_t index = 0; index < count; ++index) {
        std::u16string text;
        if (!reader.readUTF(text)) {
            problems.push_back("constants.bin: string " + std::to_string(index) +
                               " is cut off or not modified UTF-8");
            return;
        }
        // Only index 1 has a fixed content: the empty text.
        if (index == 1 && !text.empty()) {
            problems.push_back("constants.bin: string 1 must be the empty text");
        }
    }
    // The entry's size must match the strings exactly. Anything left over counts as a problem even
    // when every string decoded.
    if (!reader.atEnd()) {
        problems.push_back("constants.bin: bytes after the last string");
    }
}

void checkAppDescriptor(const Bytes& archive, const DirectoryEntry& entry,
                        std::vector<std::string>& problems) {
    const std::string text(archive.begin() + entry.offset, archive.begin() + entry.offset + entry.size);
    // An empty descriptor passes this test but then yields no keys, so every property below is
    // reported as missing.
    if (!text.empty() && text.back() != '\n') {
        problems.push_back("app.jad: the last line has no line feed");
    }
    std::vector<std::string> keys;
    std::size_t start = 0;
    // Splits at each line feed. A final line without one is still read, because end falls back to
    // text.size(), and start = end + 1 then ends the loop.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        const std::size_t colon = line.find(profile::kPropertySeparator);
        if (colon == std::string::npos) {
            problems.push_back("app.jad: a line without '" + std::string(1, profile::kPropertySeparator) +
                               "'");
        } else {
            keys.push_back(line.substr(0, colon));
        }
        start = end + 1;
    }
    // Each property the game reads must appear as the text before the separator on some line. Its
    // values and the order of lines are not checked.
    for (const std::int32_t index : kPropertyNameConstants) {
        const std::string key = narrow(sampleConstants()[static_cast<std::size_t>(index)].text);
        bool found = false;
        for (const std::string& present : keys) {
            found = found || present == key;
        }
        if (!found) {
            problems.push_back("app.jad: no property " + key + " (constant " + std::to_string(index) + ")");
        }
    }
}

// FNV-1a over 32 bits, with the standard offset basis and prime. The value is printed in the
// manifest's fnv1a32 column.
std::uint32_t checksum(const Bytes& bytes) {
    std::uint32_t hash = 2166136261u;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

std::string constantPoolEntryName() {
    // Drops the first character of the resource path. buildArchive refuses names that begin with
    // kArchiveNamePrefix, and findDirectoryEntry strips that prefix again when looking a name up.
    return std::string(runtime::kConstantPoolResource + 1);
}

} // namespace

// Keeps only the low 8 bits, so writeShort and writeInt can pass shifted values without masking.
// For example, writeInt(0x01020304) writes 01 02 03 04.
void DataWriter::writeByte(const std::int32_t value) {
    data.push_back(static_cast<std::uint8_t>(value));
}

void DataWriter::writeShort(const std::int32_t value) {
    writeByte(value >> 8);
    writeByte(value);
}

void DataWriter::writeInt(const std::int32_t value) {
    writeByte(value >> 24);
    writeByte(value >> 16);
    writeByte(value >> 8);
    writeByte(value);
}

void DataWriter::writeUTF(const std::u16string_view text) {
    std::string encoded;
    // Encoding fails for text whose modified UTF-8 form exceeds the 16-bit length prefix; this is
    // turned into an exception rather than a truncated string.
    if (!runtime::encodeModifiedUtf8(text, encoded)) {
        throw std::length_error("string longer than 65535 bytes of modified UTF-8");
    }
    writeShort(static_cast<std::int32_t>(encoded.size()));
    data.insert(data.end(), encoded.begin(), encoded.end());
}

void DataWriter::writeBytes(const Bytes& bytes) {
    data.insert(data.end(), bytes.begin(), bytes.end());
}

Bytes buildArchive(const std::vector<ArchiveEntry>& entries) {
    using namespace game::resources;
    // The entry count is written as a short, so it is limited by kArchiveMaxEntries before
    // anything is built.
    if (entries.size() > static_cast<std::size_t>(kArchiveMaxEntries)) {
        throw std::invalid_argument("too many archive entries");
    }
    // Rejected names: a leading prefix character, a .bar suffix, and any name that
    // archiveNamesMatch equates with an earlier one. A collision of this kind makes lookups return
    // the first of the two.
    const std::string suffix = kArchiveFileSuffix;
    std::int64_t directorySize = kArchiveCountBytes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = entries[i].name;
        if (!name.empty() && name[0] == kArchiveNamePrefix) {
            throw std::invalid_argument("archive entry " + name + " has a leading '/'");
        }
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            throw std::invalid_argument("archive entry " + name + " ends in .bar and could never be opened");
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (game::resources::archiveNamesMatch(entries[j].name, name)) {
                throw std::invalid_argument("archive entries " + entries[j].name + " and " + name +
                                            " collide");
            }
        }
        std::string encoded;
        runtime::encodeModifiedUtf8(std::u16string(name.begin(), name.end()), encoded);
        // Data offsets are absolute from the archive start, so the directory's size must be known
        // first. It must equal what the second loop writes: a 2-byte count, then per entry a
        // 2-byte length, the name, and two 4-byte ints. For names a and bc that is 2 + 11 + 12 =
        // 25 bytes, so the first entry's data starts at offset 25.
        directorySize += kArchiveEntryFixedBytes + static_cast<std::int64_t>(encoded.size());
    }
    DataWriter directory;
    directory.writeShort(static_cast<std::int32_t>(entries.size()));
    std::int64_t offset = directorySize;
    for (const ArchiveEntry& entry : entries) {
        // Offsets and sizes are written as int32, so the running end of the data is held in 64
        // bits and checked against INT32_MAX before each entry.
        if (offset + static_cast<std::int64_t>(entry.bytes.size()) > INT32_MAX) {
            throw std::invalid_argument("archive larger than 2 GiB");
        }
        directory.writeUTF(std::u16string(entry.name.begin(), entry.name.end()));
        directory.writeInt(static_cast<std::int32_t>(offset));
        directory.writeInt(static_cast<std::int32_t>(entry.bytes.size()));
        offset += static_cast<std::int64_t>(entry.bytes.size());
    }
    // Entry data follows the directory in the same order as its records, so each record's offset
    // points at its own bytes.
    Bytes archive = directory.bytes();
    for (const ArchiveEntry& entry : entries) {
        archive.insert(archive.end(), entry.bytes.begin(), entry.bytes.end());
    }
    return archive;
}

const DirectoryEntry* findDirectoryEntry(const std::vector<DirectoryEntry>& entries, std::string name) {
    // A lookup may give a resource path with its leading prefix, such as
    // runtime::kConstantPoolResource. One prefix character is removed so that it matches the
    // stored name.
    if (!name.empty() && name[0] == game::resources::kArchiveNamePrefix) {
        name.erase(0, 1);
    }
    for (const DirectoryEntry& entry : entries) {
        if (game::resources::archiveNamesMatch(entry.name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

bool readArchiveDirectory(const Bytes& archive, std::vector<DirectoryEntry>& entries, std::string& problem) {
    std::size_t position = 0;
    // Hands the game's own directory parser a byte source over the in-memory archive. Each call
    // copies count bytes from the current position, or fails when fewer remain.
    const auto read = [&](std::uint8_t* into, const std::size_t count) {
        if (archive.size() - position < count) {
            return false;
        }
        std::copy_n(archive.begin() + static_cast<std::ptrdiff_t>(position), count, into);
        position += count;
        return true;
    };
    return game::resources::readArchiveDirectory(read, archive.size(), entries, problem);
}

Bytes constantPoolBytes(const std::vector<std::u16string>& texts) {
    DataWriter writer;
    // The pool is an int count followed by each text as a length-prefixed modified UTF-8 string,
    // which checkConstantPool reads back.
    writer.writeInt(static_cast<std::int32_t>(texts.size()));
    for (const std::u16string& text : texts) {
        writer.writeUTF(text);
    }
    return writer.bytes();
}

namespace {

// app.jad's lines: the names and version, then each property the game reads with the value
// valueOf gives for its constant.
template <typename ValueOf> std::string appDescriptor(ValueOf valueOf) {
    const std::vector<ConstantText>& pool = sampleConstants();
    // The name and vendor lines are fixed. Only the properties that follow depend on valueOf.
    std::string text = "MIDlet-Name: Tarnwick\nMIDlet-Vendor: Brenvale\n";
    for (const std::int32_t index : kPropertyNameConstants) {
        const std::string key = narrow(pool[static_cast<std::size_t>(index)].text);
        // Each property line is the key, the separator, a space, the value and a line feed, so
        // checkAppDescriptor's split at the separator recovers the key.
        text += key + profile::kPropertySeparator + ' ' + valueOf(index) + '\n';
    }
    return text;
}

} // namespace

std::string sampleAppDescriptor() {
    return appDescriptor([](const std::int32_t index) -> std::string {
        // Only the property of constant 126 gets a real value. The rest get kPromotionOff, so the
        // sample set switches no promotion page on.
        return index == 126 ? kSampleVersion : kPromotionOff;
    });
}

namespace {

// app-promo.jad's value for the property of constant index: the product links and their template.
std::string productPromotionValue(const std::int32_t index) {
    // Constant 126's property keeps the sample version, C31 and C27 carry the product links and
    // their template, and every other property stays off.
    switch (index) {
    case 126:
        return kSampleVersion;
    case kProductsProperty:
        return kPromotionProducts;
    case kTemplateProperty:
        return kPromotionTemplate;
    default:
        return kPromotionOff;
    }
}

} // namespace

std::string promotionAppDescriptor() {
    return appDescriptor(productPromotionValue);
}

std::string promotionOnAppDescriptor() {
    return appDescriptor([](const std::int32_t index) -> std::string {
        // Adds the promotion-on properties. Any index not listed here falls back to
        // productPromotionValue, so the version and product links stay as in app-promo.jad.
        switch (index) {
        case kSharedProperty:
            return "http://example.invalid/more?id=%ID%";
        case kListProperty:
            return "L1=l1;L2=l2";
        case kFeaturedProperty:
            return "L3=featured";
        case kFirstListProperty:
            return "L1=l1";
        case kSecondListProperty:
            return "L2=l2";
        case kFourthPageProperty:
            return "http://example.invalid/offer";
        case kClosingPageProperty:
            return "http://example.invalid/thanks";
        case kDirectLinkProperty:
            return "http://example.invalid/direct";
        default:
            return productPromotionValue(index);
        }
    });
}

std::string sampleConstantText(const std::int32_t index) {
    return narrow(sampleConstants()[static_cast<std::size_t>(index)].text);
}

namespace {

std::vector<ArchiveEntry> drawSampleEntries() {
    std::vector<std::u16string> texts;
    for (const ConstantText& constant : sampleConstants()) {
        texts.push_back(constant.text);
    }
    const std::string descriptor = sampleAppDescriptor();
    // The constant pool, app descriptor and promotion file come first, followed by the packs in a
    // fixed order. That order is both the directory order and the data order in the built archive.
    std::vector<ArchiveEntry> entries = {
        {constantPoolEntryName(), constantPoolBytes(texts), "loadConstantPool"},
        {profile::kAppDescriptorResource, Bytes(descriptor.begin(), descriptor.end()), "loadAppDescriptor"},
        {narrow(sampleConstants()[kPromotionFileConstant].text), samplePromotionData(),
         "IGP::readDataIndex, IGP::readDataEntry"},
    };
    for (ArchiveEntry& pack : samplePackEntries()) {
        entries.push_back(std::move(pack));
    }
    for (ArchiveEntry& pack : sampleSpritePackEntries()) {
        entries.push_back(std::move(pack));
    }
    for (ArchiveEntry& pack : sampleDatabasePackEntries()) {
        entries.push_back(std::move(pack));
    }
    for (ArchiveEntry& pack : samplePitchPackEntries()) {
        entries.push_back(std::move(pack));
    }
    for (ArchiveEntry& pack : sampleMatchDataPackEntries()) {
        entries.push_back(std::move(pack));
    }
    for (ArchiveEntry& pack : sampleSoundPackEntries()) {
        entries.push_back(std::move(pack));
    }
    return entries;
}

} // namespace

// Drawn once per process: the archive, its promotion variant and the check of a written archive
// all start from the same entries, and drawing the sprites and sounds is most of their cost.
std::vector<ArchiveEntry> sampleEntries() {
    // Returned by value, so callers such as promotionOnEntries can change their copy without
    // touching the cached entries.
    static const std::vector<ArchiveEntry> entries = drawSampleEntries();
    return entries;
}

std::vector<ArchiveEntry> promotionOnEntries() {
    std::vector<ArchiveEntry> entries = sampleEntries();
    const std::string descriptor = promotionOnAppDescriptor();
    // Only the descriptor's and the promotion file's bytes are replaced. Names, order and every
    // other entry stay as in sampleEntries().
    for (ArchiveEntry& entry : entries) {
        if (entry.name == profile::kAppDescriptorResource) {
            entry.bytes = Bytes(descriptor.begin(), descriptor.end());
        } else if (entry.name == narrow(sampleConstants()[kPromotionFileConstant].text)) {
            entry.bytes = samplePromotionData(promotionOnConfiguration());
        }
    }
    return entries;
}

std::string manifest(const std::vector<ArchiveEntry>& entries) {
    std::string text = "# entry\tsize\tfnv1a32\tneeded by\n";
    for (const ArchiveEntry& entry : entries) {
        // Sixteen bytes hold the eight hex digits of %08x and the terminating NUL.
        char hash[16];
        std::snprintf(hash, sizeof hash, "%08x", checksum(entry.bytes));
        text += entry.name + '\t' + std::to_string(entry.bytes.size()) + '\t' + hash + '\t' + entry.neededBy +
                '\n';
    }
    return text;
}

std::vector<std::string> validateSampleArchive(const Bytes& archive) {
    std::vector<std::string> problems;
    std::vector<DirectoryEntry> entries;
    std::string problem;
    // Without a readable directory no entry can be located, so this is the only check that ends
    // validation early.
    if (!readArchiveDirectory(archive, entries, problem)) {
        problems.push_back("data.bar: " + problem);
        return problems;
    }
    // Existence is checked for every expected entry. The checks that follow all run and add their
    // problems, so one run reports every fault found.
    for (const ArchiveEntry& expected : sampleEntries()) {
        if (findDirectoryEntry(entries, expected.name) == nullptr) {
            problems.push_back("data.bar: no entry " + expected.name + " (needed by " + expected.neededBy +
                               ")");
        }
    }
    if (const DirectoryEntry* pool = findDirectoryEntry(entries, runtime::kConstantPoolResource)) {
        checkConstantPool(archive, *pool, problems);
    }
    if (const DirectoryEntry* descriptor = findDirectoryEntry(entries, profile::kAppDescriptorResource)) {
        checkAppDescriptor(archive, *descriptor, problems);
    }
    checkSamplePacks(archive, entries, problems);
    checkSampleSpritePacks(archive, entries, problems);
    checkSampleDatabasePack(archive, entries, problems);
    checkSampleImageSets(archive, entries, problems);
    checkSampleMatchData(archive, entries, problems);
    checkSampleSounds(archive, entries, problems);
    checkSamplePromotionData(archive, entries, problems);
    return problems;
}

std::string constantsTable() {
    std::string table = "| # | text | holds |\n|---|---|---|\n";
    for (const ConstantText& constant : sampleConstants()) {
        // Constants whose role is unused are left out of the printed table.
        if (std::string(constant.role) == "unused") {
            continue;
        }
        std::string text;
        for (const char16_t c : constant.text) {
            // The euro and pound signs are written out as UTF-8, since the plain char cast below
            // would keep only one byte of them.
            if (c == 0x20AC) {
                text += "\u20AC";
            } else if (c == 0xA3) {
                text += "\u00A3";
            } else if (c == '|') {
                text += "\\|";
            } else if (c == '`') {
                text += "\\`";
            } else {
                text += static_cast<char>(c);
            }
        }
        table += "| " + std::to_string(constant.index) + " | \"" + text + "\" | " + constant.role + " |\n";
    }
    return table;
}

} // namespace tools
