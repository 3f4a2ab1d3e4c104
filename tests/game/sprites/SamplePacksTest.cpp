// The generator's pack and text-container writers, its text package and the check it runs.
#include "tools/SamplePacks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/SampleTexts.h"

namespace tools {
namespace {

// Copies each char into one byte with no terminating zero, so "ab" gives the two bytes 'a' and
// 'b'.
Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Matches by substring, so a case needs only a distinctive fragment of a problem message; an empty
// list gives false.
bool anyContains(const std::vector<std::string>& problems, const std::string& part) {
    for (const std::string& problem : problems) {
        if (problem.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Starts {0, 2} split the three entries into part 0 (entries 0 and 1) and part 1 (entry 2). Each
// entry is written as its third field's byte followed by its content, and emptyPackEntry() adds no
// bytes.
TEST(SamplePacks, PartFilesAreHeaderOffsetsAndEntriesLittleEndian) {
    const std::vector<Bytes> parts =
        buildPackParts({{true, bytesOf("ab"), 7}, emptyPackEntry(), {true, {}, 9}}, {0, 2});
    // Two part files, one per start, whatever the entries hold.
    ASSERT_EQ(parts.size(), 2u);
    // E 3, P 2, starts 0 and 2, part 0's three offsets (20, 23, 23), then its one entry.
    const Bytes first = {3, 0, 2, 0, 0, 0, 2, 0, 20, 0, 0, 0, 23, 0, 0, 0, 23, 0, 0, 0, 7, 'a', 'b'};
    // Part 1 has no pack header: two four-byte offsets (8 bytes), so entry 2 runs from 8 to 9 and
    // holds only the byte 9. Offsets count from the start of each part file. Part 0's header is
    // 2+2+2·2+3·4 = 20 bytes, so its entries sit at 20 to 23 and 23 to 23.
    const Bytes second = {8, 0, 0, 0, 9, 0, 0, 0, 9};
    EXPECT_EQ(parts[0], first);
    EXPECT_EQ(parts[1], second);
}

TEST(SamplePacks, RefusesPartStartsTheReaderWouldRefuse) {
    const std::vector<PackEntry> three(3, emptyPackEntry());
    // In order: no starts, a first start other than 0, a start past the entry count 3, and starts
    // that go back.
    const std::vector<std::vector<std::int32_t>> refused = {{}, {1}, {0, 4}, {0, 2, 1}};
    for (const auto& starts : refused) {
        // Streaming the starts' size tells which case failed to throw.
        EXPECT_THROW(buildPackParts(three, starts), std::invalid_argument) << starts.size();
    }
    // The entry count is written in two bytes, as the expected header above shows, so 65536
    // entries cannot be written even with the default starts.
    EXPECT_THROW(buildPackParts(std::vector<PackEntry>(65536, emptyPackEntry())), std::invalid_argument);
}

TEST(SamplePacks, PartNamesJoinTheSuffixConstantAndDropOneSlash) {
    // Part 0 keeps the bare name; part n appends "." and n. A single leading slash is removed
    // first, so "/2" with part 12 gives "2.12".
    EXPECT_EQ(packPartEntryName("text", 0), "text");
    EXPECT_EQ(packPartEntryName("text", 1), "text.1");
    EXPECT_EQ(packPartEntryName("/2", 0), "2");
    EXPECT_EQ(packPartEntryName("/2", 12), "2.12");
}

TEST(SamplePacks, PacksReadBackAsWrittenAndMissingPartsAreNamed) {
    const std::vector<PackEntry> written = sampleTestPackEntries();
    const Bytes archive = buildArchive(
        packArchiveEntries(kTestPackName, buildPackParts(written, sampleTestPackPartStarts()), ""));
    std::vector<DirectoryEntry> directory;
    std::string problem;
    ASSERT_TRUE(readArchiveDirectory(archive, directory, problem)) << problem;
    std::vector<std::optional<Bytes>> read;
    ASSERT_TRUE(readPackBack(archive, directory, kTestPackName, read, problem)) << problem;
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Absent entries read back as nullopt, and value_or(Bytes{}) compares them against their
        // (empty) written content.
        EXPECT_EQ(read[i].has_value(), written[i].present) << i;
        EXPECT_EQ(read[i].value_or(Bytes{}), written[i].content) << i;
    }
    // Removing the second directory entry drops part file 1, so the read-back must fail and name
    // that part.
    directory.erase(directory.begin() + 1);
    EXPECT_FALSE(readPackBack(archive, directory, kTestPackName, read, problem));
    EXPECT_EQ(problem, "pack testpack: part file 1 is missing");
}

TEST(SamplePacks, TextContainerAndCharacterCode) {
    const Bytes container = textContainer({bytesOf("A"), {}, bytesOf("bc")});
    // A four-byte count, then each text's end offset into the text data: "A" ends at 1, the empty
    // text also ends at 1, "bc" ends at 3.
    const Bytes expected = {3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 'A', 'b', 'c'};
    EXPECT_EQ(container, expected);
    // Each character is written as 7-bit groups, most significant first, with the high bit set on
    // every group but the last. U+0080 = 1·128+0 gives 0x81 0x00, and U+FFFF = 3·16384+127·128+127
    // gives 0x83 0xFF 0x7F.
    EXPECT_EQ(encodeText(u"A\u0080\u01FF\uFFFF"), (Bytes{0x41, 0x81, 0x00, 0x83, 0x7F, 0x83, 0xFF, 0x7F}));
    std::vector<Bytes> texts;
    std::string problem;
    ASSERT_TRUE(readTextContainer(container, texts, problem)) << problem;
    EXPECT_EQ(texts, (std::vector<Bytes>{bytesOf("A"), {}, bytesOf("bc")}));
    Bytes longer = container;
    // One byte past the last end offset (3) makes the container refused, so the data must end
    // exactly where the last offset says.
    longer.push_back('x');
    EXPECT_FALSE(readTextContainer(longer, texts, problem));
}

TEST(SampleTexts, TheTextsTheDataContractFixes) {
    const std::vector<std::u16string>& texts = sampleTexts();
    // The package holds exactly kSampleTextCount texts, so every id used below indexes inside it.
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kSampleTextCount));
    const struct {
        int id;
        std::u16string text;
    } fixed[] = {
        {140, u"1st"},   {141, u"2nd"},  {143, u"4th"},  {150, u"11th"}, {151, u"12th"}, {161, u"22nd"},
        {163, u"24th"},  {164, u"28th"}, {165, u"26th"}, {166, u"K"},    {167, u"$"},    {234, u"M"},
        {545, u"inbox"}, {419, u"GK"},   {807, u"GK"},   {808, u"RB"},   {809, u"CB"},   {810, u"LB"},
        {811, u"CDM"},   {812, u"LDM"},  {813, u"RWB"},  {814, u"RM"},   {815, u"CM"},   {816, u"LM"},
        {817, u"AM"},    {818, u"CF"},   {819, u"LF"},   {820, u"ST"},   {0, u"Paused"}, {2, u"Penalty kick"}, {4, u"Period over"}, {1100, u"After every day"}, {1101, u"Start a new career? No goes on with the saved one."},
        // The key that switches a list's or the match's view, the status panel's minute, the
        // notice that leads to the contract list.
        {433, u"View"}, {660, u"Minute"},
        {573, u"Contracts run out this season. Choose the players to offer a new one."},
    };
    for (const auto& f : fixed) {
        // Each fixed id must hold its text exactly, not merely contain it.
        EXPECT_EQ(texts[static_cast<std::size_t>(f.id)], f.text) << f.id;
    }
    // League and region names are one wording: the region table reuses the league table's texts.
    for (const int id : {173, 174, 175, 176, 177, 342, 345, 346, 349, 477, 478}) {
        // These ids must each be one non-empty word with no space.
        EXPECT_FALSE(texts[static_cast<std::size_t>(id)].empty()) << id;
        EXPECT_EQ(texts[static_cast<std::size_t>(id)].find(u' '), std::u16string::npos) << id;
    }
}

TEST(SampleTexts, TheSamplePackagePassesItsCheck) {
    // Comparing with an empty vector prints every problem if the check reports any.
    EXPECT_EQ(checkTextPackage(sampleTextPackage()), std::vector<std::string>{});
}

TEST(SampleTexts, TheCheckNamesWhatIsWrong) {
    struct Case {
        int id;
        std::u16string text;
        std::string problem;
    };
    const Case cases[] = {
        {5, u"", "text 5 is empty"},
        {10, u"a{b", "markup the texts do not use"},
        {11, u"a|b", "markup the texts do not use"},
        {12, u"10$", "a currency sign outside the money texts"},
        {13, u"tab\there", "a character the sprite font cannot draw"},
        {14, u"caf\u00E9", "a character outside ASCII"},
        {922, u"Move him?", "text 922 lacks the marker of constant 177"},
        {805, u"#A5 #A6", "text 805 lacks the marker of constant 252"},
    };
    for (const Case& c : cases) {
        std::vector<Bytes> coded;
        // Each case starts again from the full encoded sample set, so only the replaced text can
        // cause the problem it expects.
        for (const std::u16string& text : sampleTexts()) {
            coded.push_back(encodeText(text));
        }
        coded[static_cast<std::size_t>(c.id)] = encodeText(c.text);
        EXPECT_TRUE(anyContains(checkTextPackage(textContainer(coded)), c.problem)) << c.problem;
    }
    std::vector<Bytes> fewer;
    for (int id = 0; id < kSampleTextCount - 1; ++id) {
        fewer.push_back(encodeText(sampleTexts()[static_cast<std::size_t>(id)]));
    }
    // With one text short, the reported problem states the count it found.
    EXPECT_TRUE(anyContains(checkTextPackage(textContainer(fewer)), std::to_string(kSampleTextCount - 1) + " texts"));
    // Two bytes cannot hold the four-byte count that textContainer writes first, so the problem is
    // reported against the package as a whole.
    EXPECT_TRUE(anyContains(checkTextPackage(Bytes{1, 0}), "text package:"));
}

TEST(SampleTexts, TheArchiveCheckReadsThePacksBack) {
    std::vector<ArchiveEntry> entries = sampleEntries();
    // The untouched sample archive must pass with no problems at all.
    EXPECT_EQ(validateSampleArchive(buildArchive(entries)), std::vector<std::string>{});
    for (ArchiveEntry& entry : entries) {
        if (entry.name == "testpack.2") {
            // Flipping the lowest bit of part file 2's last byte changes the content of entry 8,
            // the entry the read-back compares and reports.
            entry.bytes.back() ^= 1;
        }
        if (entry.name == "text") {
            // Cutting the text container's last byte leaves its final end offset past the data.
            entry.bytes.resize(entry.bytes.size() - 1);
        }
    }
    const std::vector<std::string> problems = validateSampleArchive(buildArchive(entries));
    EXPECT_TRUE(anyContains(problems, "pack testpack: entry 8 differs"));
    EXPECT_TRUE(anyContains(problems, "text: offset"));
}

} // namespace
} // namespace tools
