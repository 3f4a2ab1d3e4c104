// Writes the seed inputs of the fuzz targets: fuzz_make_seeds <corpus folder> puts a handful of
// small valid inputs into <corpus folder>/<target>/, made with the sample data generator's writers
// and the test fixtures. The fuzzers grow the corpus from there.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/resources/DataSets.h"
#include "tests/profile/WavBytes.h"
#include "tools/SampleData.h"
#include "tools/SampleDatabase.h"
#include "tools/SampleImageSets.h"
#include "tools/SamplePacks.h"
#include "tools/SamplePromotion.h"
#include "tools/SampleSprites.h"
#include "tools/SampleTexts.h"

namespace {

using tools::Bytes;
using tools::DataWriter;

// Writes the starting corpus of each fuzz target as small files under one folder per target. Every
// seed goes through seed, which joins the corpus folder set in main with the target's name. Most
// inputs come from the sample data writers, some from the test fixtures on disk, and a few are
// built byte by byte to reach edge cases. main must set corpus before any of the seed functions
// run, since each of them writes below it.
std::filesystem::path corpus;

// Creates the target's folder if needed and truncates any file of the same name, so running the
// program again overwrites earlier seeds instead of adding to them.
void seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    const std::filesystem::path folder = corpus / target;
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Reads a file below the fixtures folder, the one the build names in TARNWICK_FIXTURES_DIR; a file
// that does not open yields no bytes.
Bytes fixture(const std::string& name) {
    std::ifstream in(std::string(TARNWICK_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Takes head by value so the caller's bytes stay untouched, then returns head with tail appended.
Bytes joined(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Keeps the order of the sample constants, so the sample constant pool seed matches the pool the
// sample data generator writes.
std::vector<std::u16string> sampleTexts() {
    std::vector<std::u16string> texts;
    for (const tools::ConstantText& text : tools::sampleConstants()) {
        texts.push_back(text.text);
    }
    return texts;
}

void archiveSeeds() {
    seed("archive", "sample", tools::buildArchive(tools::sampleEntries()));
    seed("archive", "empty", tools::buildArchive({}));
    seed("archive", "two-entries",
         tools::buildArchive({{"constants.bin", tools::constantPoolBytes({u"a", u"bc"}), ""},
                              {"app.jad", bytesOf("MIDlet-Version: 1.0\n"), ""}}));
    // Names equal but for case, and an entry that runs past the end of the file.
    DataWriter writer;
    // The header is 2 + 3 × (3 + 4 + 4) = 35 bytes: a count, then three names of one character
    // with two ints each. The first int of each entry points into the "12" at the end, where a
    // starts at 35 and A at 36, and z asks for 9 bytes from 36 where only one remains.
    writer.writeShort(3);
    writer.writeUTF(u"a");
    writer.writeInt(35);
    writer.writeInt(1);
    writer.writeUTF(u"A");
    writer.writeInt(36);
    writer.writeInt(1);
    writer.writeUTF(u"z");
    writer.writeInt(36);
    writer.writeInt(9);
    writer.writeBytes(bytesOf("12"));
    seed("archive", "case-and-overrun", writer.bytes());
}

void constantPoolSeeds() {
    seed("constant_pool", "sample", tools::constantPoolBytes(sampleTexts()));
    seed("constant_pool", "empty", tools::constantPoolBytes({}));
    seed("constant_pool", "mixed",
         tools::constantPoolBytes(
             {u"", u"a", u"\u00e9\u20ac", std::u16string(1, u'\0'), std::u16string(40, u'x')}));
}

void appDescriptorSeeds() {
    const std::string sample = tools::sampleAppDescriptor();
    seed("app_descriptor", "sample", bytesOf(sample));
    // Swaps each '\n' for "\r\n", so the same properties arrive with Windows line ends.
    std::string crlf;
    for (const char c : sample) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    seed("app_descriptor", "crlf", bytesOf(crlf));
    seed("app_descriptor", "odd-lines",
         bytesOf("no separator\n\n  Key :  a: b  \n:\nLast: line without end"));
    seed("app_descriptor", "empty", {});
}

void readUtfSeeds() {
    DataWriter strings;
    strings.writeUTF(u"constants.bin");
    strings.writeUTF(u"");
    strings.writeUTF(u"\u00e9t\u00e9 \u20ac");
    strings.writeUTF(std::u16string(1, u'\0'));
    // The leading 0 asks for no number operations, so the target reads strings from the first byte
    // on.
    seed("read_utf", "strings", joined({0}, strings.bytes()));
    // Three operations first: readInt, mark, readShort; then strings.
    DataWriter mixed;
    mixed.writeInt(7);
    mixed.writeShort(-2);
    mixed.writeUTF(u"after the numbers");
    seed("read_utf", "numbers-first", joined({3, 0x05, 0x08, 0x03}, mixed.bytes()));
    // The UTF length prefix announces 5 bytes, but only 'a' and 'b' follow, so the read runs out
    // mid-string.
    seed("read_utf", "cut-off", joined({0}, {0x00, 0x05, 'a', 'b'}));
}

void stringDecoderSeeds() {
    // Byte 0 picks the encoding (1 "UTF-8", 7 "ISO-8859-1", 10 "SJIS"), byte 1 the whole range.
    const std::string utf8 = "Z\xc3\xbcrich \xe2\x82\xac 5";
    // The second byte packs its mode into the low two bits and the amount above them: 1 | (2 << 2)
    // = 9 asks for a part starting at offset 2.
    seed("string_decoders", "utf8", joined({1, 0}, bytesOf(utf8)));
    seed("string_decoders", "latin1", joined({7, 0}, bytesOf("caf\xe9 \xa3")));
    seed("string_decoders", "sjis", joined({10, 0}, bytesOf("ABC\x82\xa0\x83\x41\xb1")));
    // A part of the bytes: offset 2 (mode 1, amount 2).
    seed("string_decoders", "utf8-part", joined({1, 1 | (2 << 2)}, bytesOf(utf8)));
}

void soundSeeds() {
    using profile::testing::makeWav;
    using profile::testing::sampleBytes;
    seed("wav", "mono-8bit", makeWav(1, 8000, 8, {0x80, 0xC0, 0xFF, 0xC0, 0x80, 0x40, 0x00, 0x40}));
    seed("wav", "stereo-16bit",
         makeWav(2, 22050, 16, sampleBytes({0, 1000, -1000, 32767, -32768, 0, 5, -5})));
    seed("wav", "short-data", makeWav(1, 11025, 16, sampleBytes({100, -100, 200}), 600));
    // A longer format chunk and a chunk before the samples.
    Bytes extended = makeWav(1, 16000, 16, sampleBytes({1, 2, 3, 4}));
    // Raising the size at offset 16 to 18 and inserting two zero bytes at 36 lengthens the format
    // chunk by two bytes. The LIST chunk inserted at 38 then sits directly after those bytes and
    // before the samples.
    extended[16] = 18;
    extended.insert(extended.begin() + 36, {0, 0});
    const Bytes list = {'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'};
    extended.insert(extended.begin() + 38, list.begin(), list.end());
    seed("wav", "extended", extended);
    seed("ogg", "tone-mono", fixture("sound/tone-mono.ogg"));
    seed("ogg", "tone-stereo", fixture("sound/tone-stereo.ogg"));
}

// Pieces framed as the game targets read them: a 24-bit little-endian length, then the bytes.
Bytes framed(const std::vector<Bytes>& pieces) {
    Bytes out;
    for (const Bytes& piece : pieces) {
        // Writes the length low byte first in three bytes, kFrameLengthBytes of the runtime's
        // framedPieces; a piece of 300 bytes gets 0x2C 0x01 0x00.
        for (int shift = 0; shift < 24; shift += 8) {
            out.push_back(static_cast<std::uint8_t>(piece.size() >> shift));
        }
        out.insert(out.end(), piece.begin(), piece.end());
    }
    return out;
}

// The damage (0 none, 1 cut, 2 bytes changed, 3 not a database, 4 a journal left behind, 5 a
// record byte changed, 6 another identity, 7 another career's log), where
// it goes, then the records and the bytes the damage puts in, framed.
Bytes recordStoreInput(const std::uint8_t damage, const std::uint16_t where,
                       const std::vector<Bytes>& pieces) {
    // Puts where high byte first: 3000 becomes 0x0B 0xB8.
    return joined({damage, static_cast<std::uint8_t>(where >> 8), static_cast<std::uint8_t>(where)},
                  framed(pieces));
}

void recordStoreSeeds() {
    const std::vector<Bytes> two = {bytesOf("abc"), bytesOf("hello")};
    seed("record_store", "two-records", recordStoreInput(0, 0, two));
    seed("record_store", "empty-store", recordStoreInput(0, 0, {}));
    // Three records, the first deleted.
    seed("record_store", "gap", recordStoreInput(0, 0, {bytesOf("x"), {}, bytesOf("zz")}));
    const std::vector<Bytes> four = {bytesOf("1"), Bytes(300, 7), bytesOf("three"), Bytes(5000, 9)};
    // The same four records serve several damage kinds, and the 5000-byte record makes the file
    // long enough for cuts at 3000 and at 50.
    seed("record_store", "file-cut", recordStoreInput(1, 3000, four));
    seed("record_store", "file-cut-in-header", recordStoreInput(1, 50, four));
    std::vector<Bytes> changed = four;
    changed.push_back(bytesOf("\x01\x02\x03\x04"));
    seed("record_store", "bytes-changed", recordStoreInput(2, 4100, changed));
    std::vector<Bytes> text = two;
    // The two empty pieces keep the damage bytes in the fifth slot, after the two records,
    // matching the layout of the other damaged seeds.
    text.push_back({});
    text.push_back({});
    text.push_back(bytesOf("these are no database's bytes"));
    seed("record_store", "not-a-database", recordStoreInput(3, 0, text));
    std::vector<Bytes> journal = two;
    journal.push_back({});
    journal.push_back({});
    journal.push_back(Bytes(64, 0x37));
    seed("record_store", "journal-left-behind", recordStoreInput(4, 0, journal));
    seed("record_store", "record-byte-changed", recordStoreInput(5, 301, four));
    seed("record_store", "identity-changed", recordStoreInput(6, 77, two));
    seed("record_store", "log-of-another-career", recordStoreInput(7, 0, four));
}

void resourcePackSeeds() {
    // The walk: forwards, back to the start, past the end, then part switches.
    const Bytes walk = {1, 2, 3, 9, 1, 0, 255, 7, 4, 5};
    const std::vector<Bytes> testPack =
        tools::buildPackParts(tools::sampleTestPackEntries(), tools::sampleTestPackPartStarts());
    seed("resource_pack", "sample-test-pack",
         joined(joined({static_cast<std::uint8_t>(testPack.size())}, framed(testPack)), walk));
    // Skips read through the skip buffer.
    seed("resource_pack", "skip-by-reading",
         joined(joined({static_cast<std::uint8_t>(0x80 | testPack.size())}, framed(testPack)), walk));
    std::vector<tools::PackEntry> entries;
    for (std::uint8_t i = 0; i < 6; ++i) {
        // Entry i holds 3·i bytes of the letter 'a' + i, from 0 bytes for i = 0 to 15 for i = 5,
        // and entry 3 alone has its first field false. Parts start at entries 0 and 4.
        entries.push_back({i != 3, Bytes(i * 3u, static_cast<std::uint8_t>('a' + i)), i});
    }
    const std::vector<Bytes> two = tools::buildPackParts(entries, {0, 4});
    seed("resource_pack", "two-parts", joined(joined({2}, framed(two)), walk));
}

void spriteSeeds() {
    seed("sprite", "font", joined({11}, tools::sampleFontSprite()));
    seed("sprite", "table-2", joined({2}, tools::sampleTableSprite(2)));
    seed("sprite", "menu-icons", joined({6}, tools::sampleMenuSprite(tools::MenuSpriteRole::kIcons)));
}

void textPackageSeeds() {
    seed("text_package", "sample", tools::sampleTextPackage());
    seed(
        "text_package", "small",
        tools::textContainer({tools::encodeText(u"Tarnwick"), {}, tools::encodeText(u"\u00e9t\u00e9 {W}5")}));
}

void palettedImageSeeds() {
    seed("paletted_image", "status-icons", joined({0, 0}, tools::sampleStatusIconStrip()));
    seed("paletted_image", "status-icons-strips", joined({1, 3}, tools::sampleStatusIconStrip()));
}

void promotionSeeds() {
    seed("promotion_data", "sample", tools::samplePromotionData());
}

void databaseSeeds() {
    const std::vector<tools::ArchiveEntry> pack = tools::sampleDatabasePackEntries();
    const Bytes archive = tools::buildArchive(pack);
    std::vector<tools::DirectoryEntry> directory;
    std::vector<std::optional<Bytes>> entries;
    std::string problem;
    // Builds the sample pack and reads it back with the tools' own reader, so the seed holds the
    // entries as a reader sees them. If that fails, the program exits with status 1, and the seeds
    // written so far stay on disk.
    if (!tools::readArchiveDirectory(archive, directory, problem) ||
        !tools::readPackBack(archive, directory, pack.front().name, entries, problem)) {
        std::fprintf(stderr, "the sample database pack does not read back: %s\n", problem.c_str());
        std::exit(1);
    }
    std::vector<Bytes> contents;
    for (const std::optional<Bytes>& entry : entries) {
        // An entry that came back empty becomes an empty piece rather than being dropped, so each
        // piece keeps its place in the pack's order.
        contents.push_back(entry.value_or(Bytes{}));
    }
    seed("database_tables", "sample", framed(contents));
}

void dataSetSeeds() {
    using namespace game::resources;
    // Byte 0 the data set (in the target's order), byte 1 the store's state, then the record.
    const std::size_t lengths[] = {kSettingsBytes,       kTransferTableBytes, kSetupRecordBytes,
                                   kManagerProfileBytes, kInboxRecordBytes,   kTeamByteTableBytes};
    for (std::uint8_t set = 0; set < std::size(lengths); ++set) {
        // Fills each record with i·7 + set modulo 256, which gives a pattern that differs per data
        // set; for set 2, byte 40 holds 282 mod 256 = 26.
        Bytes record(lengths[set]);
        for (std::size_t i = 0; i < record.size(); ++i) {
            record[i] = static_cast<std::uint8_t>(i * 7 + set);
        }
        seed("data_sets", "set-" + std::to_string(set), joined({set, 0}, record));
    }
    // An inbox that counts more messages than the ring holds.
    Bytes inbox(kInboxRecordBytes, 0x11);
    // 135 goes into the record's first byte; the rest of the record is 0x11.
    inbox[0] = 135;
    seed("data_sets", "inbox-counts-135", joined({4, 0}, inbox));
    // The settings store that lost record 1, and one that holds record 2 instead.
    seed("data_sets", "settings-record-lost", {0, 1, 2, 1, 3});
    seed("data_sets", "settings-other-record", {0, 3, 2, 1, 3});
}

} // namespace

// Exits with status 2 on a wrong command line, matching the replay program's status for a command
// line that is not one.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds <corpus folder>\n");
        return 2;
    }
    corpus = argv[1];
    archiveSeeds();
    constantPoolSeeds();
    appDescriptorSeeds();
    readUtfSeeds();
    stringDecoderSeeds();
    soundSeeds();
    recordStoreSeeds();
    resourcePackSeeds();
    spriteSeeds();
    textPackageSeeds();
    palettedImageSeeds();
    promotionSeeds();
    databaseSeeds();
    dataSetSeeds();
    return 0;
}
