// The archive resource opener over generated archives, and the sample set read end to end.
#include "game/resources/ArchiveResource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "game/club/DatabaseFormat.h"
#include "headless/TemporaryRoot.h"
#include "profile/Files.h"
#include "profile/Resources.h"
#include "runtime/ClassTable.h"
#include "runtime/Collector.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/ObjectManager.h"
#include "runtime/StaticClass.h"
#include "runtime/String.h"
#include "runtime/Throwable.h"
#include "tests/game/support/GameResourceFixture.h"
#include "tests/runtime/RuntimeFixture.h"
#include "tests/support/DamagedArchive.h"
#include "tests/support/RuntimeValues.h"
#include "tools/SampleData.h"
#include "tools/SampleDatabase.h"
#include "tools/SamplePacks.h"

namespace game::sprites {
using namespace game::resources;

namespace {

using runtime::jint;
using runtime::newStringFromCString;
using tools::ArchiveEntry;
using tools::Bytes;

// Each char becomes one byte with no terminating zero, so the sizes and offsets the tests work out
// count only the visible characters.
Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Runs the game's runtime against an archive written into a temporary root. Each test installs its
// bytes first and then looks entries up through openArchiveResource.
class ArchiveResourceTest : public runtime::RuntimeFixture {
protected:
    void SetUp() override {
        // The game's static block must be in place before any lookup, because the directory is
        // kept in that block's statics.
        RuntimeFixture::SetUp();
        useGameBlock(application);
    }
    void TearDown() override {
        // Clears the openers that some tests install, so a later test does not read through an
        // archive opener left behind by an earlier one.
        profile::setArchiveOpener(nullptr);
        runtime::setResourceOpener(nullptr);
        RuntimeFixture::TearDown();
    }
    // This is the path the opener reads the archive from. Tests about a missing archive leave it
    // unwritten.
    void install(const Bytes& archive) const { root.write("Brenvale/Tarnwick/data.bar", archive); }
    // The whole entry read through single-byte reads, or "(null)" when the name opens nothing.
    std::string contents(const char* name) {
        // A null stream means the name matched no entry, or no directory could be read.
        runtime::java_io_InputStream* stream = openArchiveResource(newStringFromCString(name));
        if (stream == nullptr) {
            return "(null)";
        }
        std::string text;
        // read() returns a negative value at the end of the entry. Each byte, 0 to 255, is
        // narrowed back to a char.
        for (jint c = stream->read(); c >= 0; c = stream->read()) {
            text += static_cast<char>(c);
        }
        return text;
    }

    testing_support::TemporaryRoot root;
};

// Lookup drops one leading '/' and folds only letters. For example, "/CONSTANTS.BIN" loses its
// slash, folds to "constants.bin" and reads "pool", while "te_1" fails against "Te-1" because '-'
// and '_' do not fold.
TEST_F(ArchiveResourceTest, NamesMatchWithoutTheirSlashAndWhateverTheirCase) {
    install(tools::buildArchive({{"constants.bin", bytesOf("pool"), ""},
                                 {"text", bytesOf("texts"), ""},
                                 {"Te-1", bytesOf("mixed"), ""}}));
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"/constants.bin", "pool"},
        {"constants.bin", "pool"},
        {"/CONSTANTS.BIN", "pool"},
        {"TEXT", "texts"},
        {"/te-1", "mixed"},
        {"te_1", "(null)"},   // only letters fold
        {"tex", "(null)"},    // a prefix
        {"texts", "(null)"},  // one character more
        {"//text", "(null)"}, // only one '/' is dropped
        {"", "(null)"},
    };
    for (const auto& c : cases) {
        // The case's name is streamed into the failure message, so a failing row can be told apart
        // from the others.
        EXPECT_EQ(contents(c.name), c.expected) << c.name;
    }
}

TEST_F(ArchiveResourceTest, TheFirstOfTwoMatchesWins) {
    // The generator refuses names that differ only in case, so this archive is written by hand.
    tools::DataWriter writer;
    // The layout is a 16-bit count, then for each entry a modified-UTF-8 name, a 32-bit offset and
    // a 32-bit size, and then the data.
    writer.writeShort(2);
    writer.writeUTF(u"a");
    // Each directory entry takes 2 + 1 bytes for the one-letter name plus 4 + 4 bytes, which is
    // 11. The data therefore starts at 2 + 2 × 11 = 24, where "a" holds the '1'.
    writer.writeInt(2 + 2 * 11);
    writer.writeInt(1);
    writer.writeUTF(u"A");
    // "A" points one byte further, at the '2' in offset 25. Reading "1" for both names shows that
    // the earlier entry wins for either case.
    writer.writeInt(2 + 2 * 11 + 1);
    writer.writeInt(1);
    writer.writeBytes(bytesOf("12"));
    install(writer.bytes());
    EXPECT_EQ(contents("A"), "1");
    EXPECT_EQ(contents("a"), "1");
}

TEST_F(ArchiveResourceTest, AnEntryNeverReadsIntoTheNextOne) {
    install(tools::buildArchive({{"first", bytesOf("abc"), ""}, {"second", bytesOf("XYZ"), ""}}));
    runtime::java_io_InputStream* stream = openArchiveResource(newStringFromCString("first"));
    ASSERT_NE(stream, nullptr);
    // available() counts only what is left of this entry, here 3 bytes, and not the rest of the
    // file.
    EXPECT_EQ(stream->available(), 3);
    runtime::ByteArray* target = runtime::newByteArray(10);
    // A request for 10 bytes is cut to the entry's 3, even though "XYZ" follows directly in the
    // file.
    EXPECT_EQ(stream->read(target, 0, 10), 3);
    EXPECT_EQ(testing_support::bytesOf(target, 3), bytesOf("abc"));
    EXPECT_EQ(stream->available(), 0);
    EXPECT_EQ(stream->read(), -1);
    // Once the entry is used up, it yields nothing more: available is 0, read() gives -1 and skip
    // moves nothing.
    EXPECT_EQ(stream->skip(5), 0);
    stream->read(target, 0, 1);
    // An array read at the end raises EOFException as a pending exception instead of returning -1.
    EXPECT_EQ(runtime::getPendingException()->classId, runtime::kEOFException);
    // The pending exception is cleared so that the lookups below run without it.
    application.pendingException = nullptr;
    // Each stream has its own file handle: a second one starts again at the entry's start.
    EXPECT_EQ(contents("second"), "XYZ");
    EXPECT_EQ(contents("first"), "abc");
}

// The directory's objects are reached through the block's statics alone.
TEST_F(ArchiveResourceTest, TheDirectoryOutlivesACollectionBetweenLookups) {
    install(tools::buildArchive({{"first", bytesOf("abc"), ""}, {"second", bytesOf("XYZ"), ""}}));
    EXPECT_EQ(contents("first"), "abc");
    // Clearing the dead stack first means the collection sees only live references. The second
    // lookup and the name check then show that the directory's arrays and strings were kept.
    runtime::clearDeadStack();
    application.objectManager->gc(0);
    EXPECT_EQ(contents("second"), "XYZ");
    EXPECT_EQ(text(static_cast<runtime::String*>((*statics()->archiveEntryNames)[0])), "first");
}

// A host that restarts the midlet: the new Application's block reads the directory afresh (here
// of a changed archive) instead of reading the objects the close freed.
TEST_F(ArchiveResourceTest, ARestartedApplicationReadsTheDirectoryAgain) {
    install(tools::buildArchive({{"first", bytesOf("abc"), ""}}));
    EXPECT_EQ(contents("first"), "abc");
    // close frees the block's objects. The archive is then replaced, so a stale directory would
    // still find "first" at its old offset with "abc".
    application.close();
    install(tools::buildArchive({{"other", bytesOf("-"), ""}, {"first", bytesOf("xyz"), ""}}));
    ASSERT_TRUE(application.init());
    useGameBlock(application);
    // A null archiveFile shows that the new block starts with no directory read.
    EXPECT_EQ(statics()->archiveFile, nullptr);
    EXPECT_EQ(contents("first"), "xyz");
    // The new directory has both entries, which shows it was read from the changed file.
    EXPECT_EQ(statics()->archiveEntryNames->length, 2);
}

// Only the game's block can hold the directory; under another, nothing is found.
TEST_F(ArchiveResourceTest, ABlockThatIsNotTheGamesFindsNothing) {
    install(tools::buildArchive({{"first", bytesOf("abc"), ""}}));
    // A plain StaticClass stands in for the game's block. The lookup must then fail and log,
    // instead of using fields that block does not have.
    delete application.staticClass;
    application.staticClass = runtime::createStaticBlock<runtime::StaticClass>();
    runtime::initClassTable(application.staticClass);
    EXPECT_EQ(contents("first"), "(null)");
    EXPECT_TRUE(logged("the archive directory needs the game's static block; no resource can be found"));
}

TEST_F(ArchiveResourceTest, AnEmptyArchiveFindsNothing) {
    install(tools::buildArchive({}));
    EXPECT_EQ(contents("constants.bin"), "(null)");
    // An empty archive still leaves an allocated names array of length 0. This tells it apart from
    // a missing archive, where the array stays null.
    ASSERT_NE(statics()->archiveEntryNames, nullptr);
    EXPECT_EQ(statics()->archiveEntryNames->length, 0);
}

TEST_F(ArchiveResourceTest, AMissingArchiveIsLoggedOnceAndFindsNothing) {
    // Both lookups fail, yet the log counted below holds the message once, so the second lookup
    // does not report the missing file again.
    EXPECT_EQ(contents("constants.bin"), "(null)");
    EXPECT_EQ(contents("app.jad"), "(null)");
    ASSERT_NE(statics()->archiveFile, nullptr); // set even though nothing could be read
    EXPECT_EQ(statics()->archiveEntryNames, nullptr);
    jint messages = 0;
    for (const std::string& line : logLines()) {
        messages += line.find("the archive cannot be opened") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(messages, 1);
}

TEST_F(ArchiveResourceTest, ACutDirectoryKeepsTheEntriesReadWhole) {
    // Each entry with a three-letter name takes 2 + 3 + 4 + 4 = 13 bytes, so the data starts at 2
    // + 3 × 13 = 41.
    Bytes archive = tools::buildArchive(
        {{"one", bytesOf("1"), ""}, {"two", bytesOf("2"), ""}, {"six", bytesOf("6"), ""}});
    // Keep the count, the first entry and half of the second: the data is gone as well, so the
    // first entry's bytes would lie outside the file too. Point it at the directory's own start.
    archive.resize(2 + 13 + 5);
    // The offset of "one" sits at 2 + 2 + 3 = 7 to 10 in big-endian order. Its old value, 41, fits
    // in the low byte alone, so zeroing byte 10 makes the offset 0.
    archive[2 + 2 + 3 + 3] = 0; // offset of "one" := 0 (its low byte)
    install(archive);
    // "one" now reads its 1 byte from the file's start, so the entry read whole before the cut
    // still works.
    EXPECT_EQ(contents("one").size(), 1u);
    EXPECT_EQ(contents("two"), "(null)");
    EXPECT_EQ(contents("six"), "(null)");
    // The cut is only logged, with no exception, and the unread slot 1 of the names stays null.
    EXPECT_EQ(runtime::getPendingException(), nullptr);
    EXPECT_NE(statics()->archiveEntryNames, nullptr);
    EXPECT_EQ((*statics()->archiveEntryNames)[1], nullptr);
    bool reported = false;
    for (const std::string& line : logLines()) {
        reported = reported || line.find("cut short after 1 of 3 entries") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

// Nothing follows the directory here, so the file is just 2 + 13 + 14 + 12 = 41 bytes long.
TEST_F(ArchiveResourceTest, EntriesOutsideTheFileAreLeftOut) {
    tools::DataWriter writer;
    writer.writeShort(3);
    const struct {
        const char16_t* name;
        jint offset, size;
    } entries[] = {{u"neg", -1, 1}, {u"long", 0, 1000}, {u"ok", 0, 2}};
    for (const auto& e : entries) {
        writer.writeUTF(e.name);
        writer.writeInt(e.offset);
        writer.writeInt(e.size);
    }
    install(writer.bytes());
    EXPECT_EQ(contents("neg"), "(null)");
    EXPECT_EQ(contents("long"), "(null)");
    // The two bytes of "ok" are the count's big-endian 0x00 0x03.
    EXPECT_EQ(contents("ok"), std::string("\0\3", 2));
    bool reported = false;
    for (const std::string& line : logLines()) {
        reported =
            reported || line.find("entry 1 lies outside the file (offset 0, size 1000)") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

TEST_F(ArchiveResourceTest, TheSampleSetLoadsThroughTheGamesOwnReaders) {
    install(tools::buildArchive(tools::sampleEntries()));
    // Both openers are installed before any loader below runs, because the constant pool and the
    // descriptor are read through them.
    installArchiveOpener();
    profile::installResourceOpener();
    runtime::loadConstantPool(application.staticClass);
    ASSERT_NE(application.staticClass->constantPool, nullptr);
    EXPECT_EQ(application.staticClass->constantPool->length, tools::kSampleConstantCount);
    for (const tools::ConstantText& constant : tools::sampleConstants()) {
        runtime::String* loaded = runtime::getConstantString(constant.index);
        // Each constant is compared as UTF-16, character by character, against the sample text.
        EXPECT_EQ(std::u16string(loaded->chars, loaded->chars + loaded->length()), constant.text)
            << constant.index;
    }
    runtime::String* descriptor = profile::loadAppDescriptor();
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(text(descriptor), tools::sampleAppDescriptor());
    bool versionFound = false;
    profile::parseAppDescriptor(descriptor, [&](runtime::String* key, runtime::String* value) {
        // The flag is OR-ed so that pairs parsed after the version do not clear it.
        versionFound = versionFound || (text(key) == "MIDlet-Version" && text(value) == "1.0.0");
    });
    EXPECT_TRUE(versionFound);
}

TEST_F(ArchiveResourceTest, TheBuildsSampleSetIsComplete) {
    // The archive the build generated, where the run command installs it from.
    setenv("TARNWICK_ROOT", TARNWICK_SAMPLE_ROOT, 1);
    installArchiveOpener();
    profile::installResourceOpener();
    runtime::loadConstantPool(application.staticClass);
    EXPECT_EQ(text(runtime::getConstantString(321)), "microedition.platform");
    EXPECT_EQ(text(runtime::getConstantString(330)), "false");
    EXPECT_EQ(text(profile::loadAppDescriptor()), tools::sampleAppDescriptor());
}

// The sample set with the entry called name holding other bytes.
Bytes withEntry(const std::string& name, const Bytes& bytes) {
    // Every entry named name gets the new bytes. If no entry has that name, the sample set is
    // rebuilt unchanged.
    std::vector<ArchiveEntry> entries = testing_support::sampleEntriesOnce();
    for (ArchiveEntry& entry : entries) {
        if (entry.name == name) {
            entry.bytes = bytes;
        }
    }
    return tools::buildArchive(entries);
}

// The sample set with the entry called name changed by damage.
template <typename Damage> Bytes damaged(const std::string& name, Damage&& damage) {
    // The damage works on a copy of the entry's bytes. If the name is absent, the test fails and
    // the empty archive returned lets the caller's check fail too.
    for (const ArchiveEntry& entry : testing_support::sampleEntriesOnce()) {
        if (entry.name == name) {
            Bytes bytes = entry.bytes;
            damage(bytes);
            return withEntry(name, bytes);
        }
    }
    ADD_FAILURE() << "no sample entry " << name;
    return {};
}

std::string problemOf(const Bytes& archive) {
    std::FILE* file = std::tmpfile();
    // The file is rewound so that findArchiveProblem reads from the start. An empty result means
    // the check found nothing wrong.
    std::fwrite(archive.data(), 1, archive.size(), file);
    std::rewind(file);
    std::string problem = findArchiveProblem(file, archive.size());
    std::fclose(file);
    return problem;
}

// The start-up loading cannot get past a damaged text or sprite pack: the check tells the player,
// naming the part file's entry, instead of the game stalling on a black screen.
TEST(ArchiveProblemTest, TheTextAndSpritePacksMustReadWhole) {
    // Writes value as four little-endian bytes starting at at.
    const auto patchLE = [](Bytes& bytes, const std::size_t at, const std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    };
    struct Case {
        const char* name;
        Bytes archive;
        std::string problem;
    };
    const Case cases[] = {
        {"a text pack without parts", damaged("text", [](Bytes& b) { b[2] = b[3] = 0; }),
         "its pack entry text: its part count is 0"},
        {"a text pack cut in its header", damaged("text", [](Bytes& b) { b.resize(3); }),
         "its pack entry text: its header is cut short"},
        {"a sprite pack offset out of order", damaged("2", [&](Bytes& b) { patchLE(b, 6, 0); }),
         "its pack entry 2: offset 0 of part 0 is 0, before "},
        {"a sprite pack entry of 2 GiB", damaged("2", [&](Bytes& b) { patchLE(b, 10, 0x7FFFFFF0); }),
         "its pack entry 2: offset 1 of part 0 is 2147483632, past the end of its"},
        {"no sprite pack", withEntry("2", {}), "its pack entry 2: its header is cut short"},
    };
    for (const Case& c : cases) {
        // Only the start of the message is compared, because the text after it carries sizes that
        // depend on the sample set.
        EXPECT_EQ(problemOf(c.archive).substr(0, c.problem.size()), c.problem) << c.name;
    }
}

// What a career reads after the start-up loading is checked at the start too: damage the game
// would only log leaves a career without texts, a font, menus, tactics or a pitch, so the check
// names the entry instead.
TEST(ArchiveProblemTest, WhatACareerReadsMustFitItsReaders) {
    using testing_support::PackEntries;
    using testing_support::patchLittleEndian;
    using testing_support::sampleWithPack;
    const auto texts = [](std::function<void(Bytes&)> damage) {
        // The damage is captured by value, since the pack callback runs inside sampleWithPack
        // after this lambda's parameter is gone.
        return sampleWithPack("text", [damage](PackEntries& e) { damage(e[0].content); });
    };
    const auto font = [](std::function<void(Bytes&)> damage) {
        return sampleWithPack("2", [damage](PackEntries& e) { damage(e[11].content); });
    };
    // A whole sprite of fewer modules and frames than the menus draw.
    Bytes fontSprite;
    // The callback only copies the untouched font, entry 11 of pack 2. The interface case below
    // puts this whole sprite of 63 modules in place of one that needs 112.
    sampleWithPack("2", [&](PackEntries& e) { fontSprite = e[11].content; });
    struct Case {
        const char* name;
        Bytes archive;
        std::string problem;
    };
    const Case cases[] = {
        {"the sample set", sampleWithPack("text", [](PackEntries&) {}), ""},
        {"a text count of 0x7FFFFFFF", texts([](Bytes& b) { patchLittleEndian(b, 0, 0x7FFFFFFF); }),
         "its text container: its count 2147483647 does not fit its size of "},
        {"a text count of -5",
         texts([](Bytes& b) { patchLittleEndian(b, 0, static_cast<std::uint32_t>(-5)); }),
         "its text container: its count -5 does not fit its size of "},
        {"too few texts", texts([](Bytes& b) { patchLittleEndian(b, 0, 10); }),
         "its text container: it holds 10 texts, the game reads 1104"},
        {"a text end offset that decreases", texts([](Bytes& b) { patchLittleEndian(b, 4 + 4 * 5, 0); }),
         "its text container: the end offset of text 5 decreases"},
        {"the texts cut", texts([](Bytes& b) { b.resize(b.size() - 1); }),
         "its text container: its texts run past the entry"},
        {"no text container", sampleWithPack("text", [](PackEntries& e) { e.clear(); }),
         "its pack text lacks entry 0"},
        {"the font cut in its header", font([](Bytes& b) { b.resize(5); }),
         "its font sprite: its header is cut short"},
        {"the font cut in its glyphs", font([](Bytes& b) { b.resize(20); }),
         "its font sprite: its glyphs are cut off"},
        {"a font of three glyphs", font([](Bytes& b) { b[6] = 3, b[7] = 0; }),
         "its font sprite: it holds 3 glyphs, the letters and digits need 36"},
        {"no font", sampleWithPack("2", [](PackEntries& e) { e.resize(11); }), "its pack 2 lacks entry 11"},
        {"the font cut in half", font([](Bytes& b) { b.resize(b.size() / 2); }),
         "its font sprite (pack 2 entry 11): the file ends at byte "},
        {"a font frame of placed modules it lacks", font([](Bytes& b) {
             // The first frame record, after the module and placed-module records, uses 255 of them.
             const std::size_t modules = b[6] | b[7] << 8;
             // Module records are 3 bytes each and start at byte 8. With the sample font's 63
             // modules, the placed-module count sits at 8 + 189 = 197.
             const std::size_t placedAt = 8 + modules * 3;
             const std::size_t placed = b[placedAt] | b[placedAt + 1] << 8;
             // Placed-module records are 4 bytes each. Byte 2 of the first frame record then
             // becomes 255, a count that runs past the placed modules there are.
             b[placedAt + 2 + placed * 4 + 2] = 255;
         }),
         "its font sprite (pack 2 entry 11): frame 0 uses placed modules "},
        {"the menus' animation cut", sampleWithPack("menu", [](PackEntries& e) { e[16].content.resize(40); }),
         "its sprite (pack menu entry 16): the file ends at byte 40"},
        {"the menus' backdrop claiming 65535 modules",
         sampleWithPack("menu", [](PackEntries& e) { e[5].content[6] = e[5].content[7] = 0xFF; }),
         "its sprite (pack menu entry 5): the file ends at byte "},
        {"the interface sprite cut in half",
         sampleWithPack("menu", [](PackEntries& e) { e[3].content.resize(e[3].content.size() / 2); }),
         "its sprite (pack menu entry 3): the file ends at byte "},
        {"the interface sprite a whole sprite of too few frames",
         sampleWithPack("menu", [&](PackEntries& e) { e[3].content = fontSprite; }),
         "its sprite (pack menu entry 3): it holds 63 modules, the screens draw 112"},
        {"the twin figures' sprite cut",
         sampleWithPack("menu", [](PackEntries& e) { e[9].content.resize(9); }),
         "its sprite (pack menu entry 9): the file ends at byte 9"},
        {"the menus' icon strip cut in its header",
         sampleWithPack("menu", [](PackEntries& e) { e[4].content.resize(20); }),
         "its image (pack menu entry 4): its header is cut short"},
        {"the menus' icon strip cut in its pixels",
         sampleWithPack("menu", [](PackEntries& e) { e[4].content.resize(e[4].content.size() - 1); }),
         "its image (pack menu entry 4): its pixels end after "},
        {"a match image of an unknown encoding",
         sampleWithPack("menu",
                        [](PackEntries& e) {
                            Bytes& b = e[15].content;
                            // The encoding field follows a table of b[23] × b[24] four-byte
                            // records starting at byte 25, where a zero in byte 24 counts as 256.
                            const std::size_t at = 25 + std::size_t{b[23]} * (b[24] == 0 ? 256 : b[24]) * 4;
                            // Both bytes are 0x11, so the encoding reads 0x1111 = 4369 in either
                            // byte order.
                            b[at] = b[at + 1] = 0x11;
                        }),
         "its image (pack menu entry 15): encoding 4369 is not one the decoder reads"},
        {"a sprite of the start-up loading cut",
         sampleWithPack("2", [](PackEntries& e) { e[5].content.resize(30); }),
         "its sprite (pack 2 entry 5): the file ends at byte 30"},
        {"a badge sheet cut", sampleWithPack("logo", [](PackEntries& e) { e[3].content.resize(100); }),
         "its sprite (pack logo entry 3): the file ends at byte 100"},
        {"a menu pack without parts", damaged("menu", [](Bytes& b) { b[2] = b[3] = 0; }),
         "its pack entry menu: its part count is 0"},
        {"a menu pack entry of 2 GiB",
         damaged("menu", [](Bytes& b) { patchLittleEndian(b, 10, 0x7FFFFFF0); }),
         "its pack entry menu: offset 1 of part 0 is 2147483632, past the end of its"},
        {"a menu pack of 17 entries", sampleWithPack("menu", [](PackEntries& e) { e.resize(17); }),
         "its pack menu holds 17 entries, the menus read 18"},
        {"the tactic table cut",
         sampleWithPack("matchdata", [](PackEntries& e) { e[0].content.resize(100); }),
         "its pack matchdata: the tactic table holds 100 bytes, the match reads 324"},
        {"no match data", sampleWithPack("matchdata", [](PackEntries& e) { e.clear(); }),
         "its pack matchdata lacks entry 0"},
        {"a pitch tile map cut", sampleWithPack("pitch", [](PackEntries& e) { e[9].content.resize(180); }),
         "its pack pitch: the tile map of entry 9 holds 180 bytes, the pitch needs 15840"},
        {"a pitch flip map cut", sampleWithPack("pitch", [](PackEntries& e) { e[8].content.clear(); }),
         "its pack pitch: the flip map of entry 8 holds 0 bytes, the pitch needs 3960"},
        {"a pitch pack of 13 entries", sampleWithPack("pitch", [](PackEntries& e) { e.resize(13); }),
         "its pack pitch lacks entry 14"},
    };
    for (const Case& c : cases) {
        // An empty archive would mean the damaged() helper found no such sample entry, so the case
        // could not test what it names.
        ASSERT_FALSE(c.archive.empty()) << c.name;
        EXPECT_EQ(problemOf(c.archive).substr(0, c.problem.size()), c.problem) << c.name;
        if (c.problem.empty()) {
            // An empty expected problem matches any message as a prefix, so the sample case is
            // also checked for an exactly empty result.
            EXPECT_EQ(problemOf(c.archive), "") << c.name;
        }
    }
}

// A database that does not fit its own counts is found at the start, before a career is read on
// it: the check names the table and what is wrong.
TEST(ArchiveProblemTest, TheDatabaseMustFitItsCounts) {
    using Entries = std::vector<tools::PackEntry>;
    const auto withDatabase = [](const std::function<void(Entries&)>& damage) {
        Entries entries;
        // Every table of the sample database is repacked unchanged before the damage is applied.
        for (const auto& entry : tools::sampleDatabase().entries) {
            entries.push_back({true, entry.content, 0});
        }
        damage(entries);
        const std::vector<ArchiveEntry> parts =
            tools::packArchiveEntries("db", tools::buildPackParts(entries), "");
        return withEntry(parts.front().name, parts.front().bytes);
    };
    struct Case {
        const char* name;
        std::function<void(Entries&)> damage;
        std::string problem;
    };
    const Case cases[] = {
        {"the sample database", [](Entries&) {}, ""},
        {"the team table cut", [](Entries& e) { e[club::kTeamInfoEntry].content.resize(200); },
         "its database db: the team table holds 200 bytes, "},
        {"a league counting 250 teams", [](Entries& e) { e[club::kTeamInfoEntry].content[4] = 250; },
         "its database db: its leagues count 490 teams"},
        {"the player table cut", [](Entries& e) { e[club::kPlayerInfoEntry].content.resize(28 * 21); },
         "its database db: the player table holds 588 bytes, "},
        {"the name bytes cut", [](Entries& e) { e[club::kNameBytesEntry].content.resize(3); },
         "its database db: the name of league 0 lies beyond the name bytes"},
        {"no team table", [](Entries& e) { e[club::kTeamInfoEntry].content.clear(); },
         "its database db: the team table holds 0 bytes, too few for its leagues"},
    };
    for (const Case& c : cases) {
        // The message is matched by prefix for the same reason as in the tests above. The sample
        // case expects an empty prefix.
        EXPECT_EQ(problemOf(withDatabase(c.damage)).substr(0, c.problem.size()), c.problem) << c.name;
    }
}

// The start-up check reads the directory as strictly as the game needs it, without a runtime.
TEST(ArchiveProblemTest, NamesWhatKeepsTheArchiveFromServingTheGame) {
    const Bytes& sample = testing_support::sampleArchiveOnce();
    std::vector<ArchiveEntry> renamed = testing_support::sampleEntriesOnce();
    for (ArchiveEntry& entry : renamed) {
        // The constant pool keeps its data under a name that differs only in case, and the check
        // must still accept it, since lookups fold letters.
        entry.name = entry.name == "constants.bin" ? "Constants.BIN" : entry.name;
    }
    const Bytes renamedPool = tools::buildArchive(renamed);
    // Two entries, app.jad last, whatever the sample set holds.
    const Bytes small =
        tools::buildArchive({{"constants.bin", bytesOf("x"), ""}, {"app.jad", bytesOf("a: b"), ""}});
    // Each prefix of small keeps the count and cuts the directory or the data at a chosen byte.
    // cut(5) keeps the 2-byte count, the 2-byte name length and one name byte.
    const auto cut = [&](const std::size_t size) { return Bytes(small.begin(), small.begin() + size); };
    Bytes badName = tools::buildArchive({{"constants.bin", bytesOf("x"), ""}});
    // Byte 4 follows the 2-byte count and the 2-byte name length. 0xFF never occurs in modified
    // UTF-8.
    badName[4] = 0xFF; // the first byte of the name
    struct Case {
        const char* name;
        Bytes archive;
        std::string problem;
    };
    const Case cases[] = {
        {"the sample set", sample, ""},
        {"one byte", cut(1), "it is too short to hold the count of its entries"},
        {"cut in the first name", cut(5), "its directory is cut short at entry 0 of 2"},
        {"cut in the data", cut(small.size() - 1), "entry app.jad lies outside the file"},
        {"a negative count", Bytes{0xA5, 0xA5, 0, 0}, "its entry count -23131 is negative"},
        {"a name that is no modified UTF-8", badName, "the name of entry 0 is not modified UTF-8"},
        {"no constant strings", tools::buildArchive({{"app.jad", bytesOf("a: b"), ""}}),
         "it holds no constants.bin"},
        {"no entries", Bytes{0, 0}, "it holds no constants.bin"},
        {"the constant strings in another case", renamedPool, ""},
        {"a nameless entry outside the file",
         [] {
             Bytes archive = tools::buildArchive({{"", bytesOf("x"), ""}});
             // Dropping the last byte removes the entry's only data byte, so the empty name is
             // reported as "(no name)".
             archive.pop_back();
             return archive;
         }(),
         "entry 0 (no name) lies outside the file"},
        {"constant strings whose count does not fit them",
         withEntry("constants.bin", Bytes{0, 0, 0, 3, 0, 0}),
         "its constants.bin: its count 3 does not fit its size of 6 bytes"},
        {"a constant string cut off", withEntry("constants.bin", Bytes{0, 0, 0, 1, 0, 5, 'a'}),
         "its constants.bin: string 0 is cut off or not modified UTF-8"},
    };
    for (const Case& c : cases) {
        // Unlike problemOf, this loop stops if no temporary file can be made, and it compares the
        // whole message, not a prefix.
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fwrite(c.archive.data(), 1, c.archive.size(), file);
        std::rewind(file);
        EXPECT_EQ(findArchiveProblem(file, c.archive.size()), c.problem) << c.name;
        std::fclose(file);
    }
}

} // namespace
} // namespace game::sprites
