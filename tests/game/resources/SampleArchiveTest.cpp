// The sample data writers: the archive layout, the rules its names obey, and the generator's check.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/club/DatabaseFormat.h"
#include "tools/SampleData.h"
#include "tools/SampleDatabase.h"

namespace tools {
namespace {

// Copies each character of text as one byte, with no terminator added.
Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST(SampleArchive, DirectoryThenEntriesBackToBack) {
    // The expected bytes show the layout: a two-byte big-endian entry count, then for each entry a
    // two-byte name length, the name, a four-byte offset counted from the archive's start and a
    // four-byte size, then every entry's content in directory order.
    const Bytes archive = buildArchive({{"ab", bytesOf("xyz"), ""}, {"c", bytesOf("Q"), ""}});
    // count 2; "ab" at 2 + (2+2+8) + (2+1+8) = 25, size 3; "c" at 28, size 1.
    const Bytes expected = {0,   2,                                       //
                            0,   2,   'a', 'b', 0, 0, 0,  25, 0, 0, 0, 3, //
                            0,   1,   'c', 0,   0, 0, 28, 0,  0, 0, 1,    //
                            'x', 'y', 'z', 'Q'};
    EXPECT_EQ(archive, expected);
    // Reading the directory back checks that the writer and the reader agree on the offsets, not
    // just on the bytes.
    std::vector<DirectoryEntry> entries;
    std::string problem;
    ASSERT_TRUE(readArchiveDirectory(archive, entries, problem)) << problem;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "c");
    EXPECT_EQ(entries[1].offset, 28);
    EXPECT_EQ(entries[1].size, 1);
}

TEST(SampleArchive, RefusesNamesTheGameCouldNotOpen) {
    // Each case puts the refused name last, so a failure message names it; the third case is two
    // names that differ only in letter case.
    const std::vector<std::vector<ArchiveEntry>> refused = {
        {{"/constants.bin", {}, ""}},
        {{"other.bar", {}, ""}},
        {{"Text", {}, ""}, {"text", {}, ""}},
    };
    for (const auto& entries : refused) {
        EXPECT_THROW(buildArchive(entries), std::invalid_argument) << entries.back().name;
    }
}

TEST(SampleArchive, ModifiedUtf8OfTheConstantPool) {
    // The four strings cover the empty string, two- and three-byte characters, and the NUL
    // character.
    const Bytes pool = constantPoolBytes({u"", u"A\u00E9", u"\u20AC", std::u16string(1, u'\0')});
    // The pool is a four-byte count, then each string as a two-byte length and its modified UTF-8.
    // NUL is written as C0 80 rather than a zero byte, so it has length 2 where the empty string
    // has length 0.
    const Bytes expected = {0, 0, 0,    4,          //
                            0, 0,                   //
                            0, 3, 'A',  0xC3, 0xA9, //
                            0, 3, 0xE2, 0x82, 0xAC, //
                            0, 2, 0xC0, 0x80};
    EXPECT_EQ(pool, expected);
}

TEST(SampleArchive, TheGeneratedSetPassesItsOwnCheck) {
    const std::vector<ArchiveEntry> entries = sampleEntries();
    EXPECT_TRUE(validateSampleArchive(buildArchive(entries)).empty());
    // Entry 1 being empty and entry 321 holding a platform property name pin the order that the
    // game's constant numbers rely on.
    EXPECT_EQ(sampleConstants().size(), static_cast<std::size_t>(kSampleConstantCount));
    EXPECT_EQ(sampleConstants()[1].text, u"");
    EXPECT_EQ(sampleConstants()[321].text, u"microedition.platform");
    // The manifest names every entry and its reader.
    const std::string text = manifest(entries);
    EXPECT_NE(text.find("constants.bin\t"), std::string::npos);
    EXPECT_NE(text.find("loadAppDescriptor"), std::string::npos);
}

TEST(SampleArchive, TheCheckNamesWhatIsWrong) {
    struct Case {
        std::vector<ArchiveEntry> entries;
        std::string problem;
    };
    std::vector<ArchiveEntry> fine = sampleEntries();
    std::vector<ArchiveEntry> shortPool = fine;
    shortPool[0].bytes = constantPoolBytes({u"a", u""});
    std::vector<ArchiveEntry> blankLine = fine;
    blankLine[1].bytes = bytesOf("MIDlet-Version: 1\n\n");
    // The blank-line archive is listed twice because one archive yields two problems. Each case
    // passes if any reported problem contains its phrase.
    const Case cases[] = {
        {{fine[1]}, "no entry constants.bin"},
        {shortPool, "2 strings, the game needs 331"},
        {blankLine, "a line without ':'"},
        {blankLine, "no property Promo-List"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = validateSampleArchive(buildArchive(c.entries));
        bool found = false;
        for (const std::string& problem : problems) {
            found = found || problem.find(c.problem) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.problem;
    }
    // Cut to 20 bytes, the directory itself cannot be read, so the check reports that one problem
    // and nothing more.
    Bytes cut = buildArchive(fine);
    cut.resize(20);
    ASSERT_EQ(validateSampleArchive(cut).size(), 1u);
    EXPECT_NE(validateSampleArchive(cut)[0].find("cut short"), std::string::npos);
}

TEST(SampleArchive, ALayoutWhoseEarlyCupPairsMoreThan32ClubsIsRejected) {
    // The sample layout's league sizes: every country's second early cup step pairs 32 clubs or
    // fewer (32, 32, 32, 28, 24).
    const std::uint8_t sizes[] = {20, 24, 20, 22, 20, 22, 20, 20, 18, 18, 16, 20, 20};
    // Only each league's team-count byte is set; the rest of each entry stays zero.
    Bytes teamInfo(static_cast<std::size_t>(game::club::kLeagueEntryBytes * game::club::kLeagueCount), 0);
    for (std::size_t l = 0; l < std::size(sizes); ++l) {
        teamInfo[l * game::club::kLeagueEntryBytes + game::club::kLeagueTeamCount] = sizes[l];
    }
    std::vector<std::string> problems;
    checkPairRounds(teamInfo, problems);
    EXPECT_TRUE(problems.empty());
    // Two more clubs in the third country's top division make 34.
    teamInfo[4 * game::club::kLeagueEntryBytes + game::club::kLeagueTeamCount] = 22;
    // The same problems vector is reused, which works because the first call left it empty.
    checkPairRounds(teamInfo, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("leagues 4 and 5 would pair 34 clubs"), std::string::npos) << problems[0];
}

} // namespace
} // namespace tools
