// Resource routing, "app.jad" and application properties.
#include "profile/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "headless/TemporaryRoot.h"
#include "profile/Files.h"
#include "runtime/ObjectManager.h"
#include "runtime/StreamsByteArray.h"
#include "runtime/String.h"
#include "runtime/VirtualMemoryManager.h"
#include "tests/runtime/RuntimeFixture.h"
#include "tests/support/RuntimeValues.h"

namespace profile {
namespace {

using runtime::newStringFromCString;

// A stand-in for the archive: it records the names asked for and serves one text as "app.jad".
std::vector<std::string> asked;
// Read by fakeResourceArchive. SetUp clears asked and archiveHasDescriptor, but each test sets
// archiveDescriptor itself before turning the descriptor on.
std::string archiveDescriptor;
bool archiveHasDescriptor = false;

// Every name is recorded, including those refused. Only "app.jad" is served, and only while
// archiveHasDescriptor is set.
runtime::java_io_InputStream* fakeResourceArchive(String* name) {
    asked.push_back(testing_support::textOf(name));
    if (!archiveHasDescriptor || asked.back() != "app.jad") {
        return nullptr;
    }
    runtime::ByteArray* bytes = testing_support::byteArrayOf(
        std::vector<std::uint8_t>(archiveDescriptor.begin(), archiveDescriptor.end()));
    // The stream covers the whole array, from offset 0 to its length.
    return runtime::newObject<runtime::java_io_ByteArrayInputStream>(bytes, 0, bytes->length);
}

class ResourcesTest : public runtime::RuntimeFixture {
protected:
    using RuntimeFixture::RuntimeFixture;

    void SetUp() override {
        RuntimeFixture::SetUp();
        asked.clear();
        archiveHasDescriptor = false;
        // Installed for every test and removed in TearDown, so no later test reaches this opener
        // through a leftover setting.
        setArchiveOpener(&fakeResourceArchive);
    }
    void TearDown() override {
        setArchiveOpener(nullptr);
        RuntimeFixture::TearDown();
    }
    String* posixName(const std::string& relative) const {
        // Builds an absolute name by joining the root's path and the relative name with "/".
        return newStringFromCString((root.path().string() + "/" + relative).c_str());
    }

    testing_support::TemporaryRoot root;
};

TEST_F(ResourcesTest, ABarFileThatExistsOpensAsAFile) {
    root.write("extra.bar", "xyz");
    runtime::java_io_InputStream* stream = getResourceAsStream(posixName("extra.bar"));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->available(), 3);
    EXPECT_EQ(stream->read(), 'x');
    // An existing ".bar" file is served from the disk without the archive ever being asked.
    EXPECT_TRUE(asked.empty());
}

TEST_F(ResourcesTest, EveryOtherNameGoesToTheArchive) {
    // The file exists, but only ".bar" names are looked for on the disk.
    root.write("plain.bin", "xyz");
    const std::string missingBar = root.path().string() + "/missing.bar";
    const std::string plain = root.path().string() + "/plain.bin";
    EXPECT_EQ(getResourceAsStream(newStringFromCString(missingBar.c_str())), nullptr);
    EXPECT_EQ(getResourceAsStream(newStringFromCString(plain.c_str())), nullptr);
    EXPECT_EQ(getResourceAsStream(newStringFromCString("/constants.bin")), nullptr);
    // Names reach the archive unchanged and in call order, including a ".bar" name whose file is
    // missing.
    EXPECT_EQ(asked, (std::vector<std::string>{missingBar, plain, "/constants.bin"}));
    // A null name gives no stream.
    EXPECT_EQ(getResourceAsStream(nullptr), nullptr);
    setArchiveOpener(nullptr);
    // With no opener installed, a name that is not a ".bar" file gives no stream.
    EXPECT_EQ(getResourceAsStream(newStringFromCString("text")), nullptr);
}

TEST_F(ResourcesTest, TheDescriptorIsReadWholeFromTheArchive) {
    archiveHasDescriptor = true;
    // 1300 'k' characters plus ": v\n" make a 1304-byte descriptor, which must come back whole.
    archiveDescriptor = std::string(1300, 'k') + ": v\n";
    String* loaded = loadAppDescriptor();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(text(loaded), archiveDescriptor);
    EXPECT_EQ(asked, std::vector<std::string>{"app.jad"});
    archiveHasDescriptor = false;
    // With the archive holding no descriptor, loadAppDescriptor returns null.
    EXPECT_EQ(loadAppDescriptor(), nullptr);
}

// Descriptors beyond any sane size are refused with a message that names the file, before their
// text can fill the heaps; the heaps here are the game's own.
class LargeDescriptorTest : public ResourcesTest {
protected:
    // Builds the fixture with the game's heap sizes, where the test fixture by default has its
    // own.
    LargeDescriptorTest() : ResourcesTest(runtime::kObjectHeapSize, runtime::kSecondaryHeapSize) {}
};

TEST_F(LargeDescriptorTest, ADescriptorBeyond64KiBIsRefusedByName) {
    struct Case {
        const char* name;
        std::string text;
        bool read;
    };
    const std::string line = "MIDlet-Name: Tarnwick\n";
    std::string lines;
    // 400,000 copies of a 22-byte line make 8,800,000 bytes.
    for (int i = 0; i < 400000; ++i) {
        lines += line;
    }
    // The limit is exact: 65,535 'k' characters plus ':' is 65,536 bytes and is read, while 65,537
    // bytes is refused.
    const Case cases[] = {
        {"400,000 lines", std::move(lines), false},
        {"64 KiB", std::string(64 * 1024 - 1, 'k') + ":", true},
        {"one byte more", std::string(64 * 1024, 'k') + ":", false},
    };
    for (const Case& c : cases) {
        archiveHasDescriptor = true;
        archiveDescriptor = c.text;
        // Clearing the log lets each case count only its own line.
        clearLog();
        String* loaded = loadAppDescriptor();
        EXPECT_EQ(loaded != nullptr, c.read) << c.name;
        if (c.read) {
            EXPECT_EQ(text(loaded).size(), c.text.size()) << c.name;
            continue;
        }
        ASSERT_EQ(logLines().size(), 1u) << c.name;
        // rfind with a start of 0 returns 0 only when the line begins with the prefix.
        EXPECT_EQ(logLines()[0].rfind("app.jad is ", 0), 0u) << logLines()[0];
    }
}

// A stream that says it holds one byte and gives 512 at every read.
struct EndlessStream : runtime::java_io_InputStream {
    EndlessStream() : java_io_InputStream(kClassId) {}
    static constexpr jint kClassId = runtime::kInputStream;
    using java_io_InputStream::read;
    // Each read claims to fill every byte asked for and never reports the end. A reader that
    // trusted available() or read until the end would never stop.
    jint read(runtime::ByteArray*, jint, const jint len) override { return len; }
    jint read() override { return 0; }
    jlong skip(const jlong n) override { return n; }
    jint available() override { return 1; }
};

runtime::java_io_InputStream* endlessArchive(String*) {
    return runtime::newObject<EndlessStream>();
}

TEST_F(LargeDescriptorTest, AStreamThatGivesMoreThanItSaidIsCutOff) {
    setArchiveOpener(&endlessArchive);
    // The reader must give up, return null and log a single line.
    EXPECT_EQ(loadAppDescriptor(), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0].rfind("app.jad holds more than", 0), 0u) << logLines()[0];
}

TEST_F(ResourcesTest, PropertyLines) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<std::string, std::string>> properties;
    };
    // Keys and values are trimmed and a trailing CR is dropped. Lines without a ':' and blank
    // lines give nothing, and an empty key or value is kept as empty.
    const Case cases[] = {
        {"CRLF and spaces",
         "MIDlet-Version: 1.0.0\r\n  Key :value  \r\n",
         {{"MIDlet-Version", "1.0.0"}, {"Key", "value"}}},
        {"no final line feed keeps the last character", "a: 1\nb: 22", {{"a", "1"}, {"b", "22"}}},
        {"only the first ':' splits", "Link: http://x:80/y\n", {{"Link", "http://x:80/y"}}},
        {"a blank line is skipped", "a: 1\n\nb: 2\n", {{"a", "1"}, {"b", "2"}}},
        {"a line without ':' is skipped", "a: 1\nnot a property\nb: 2\n", {{"a", "1"}, {"b", "2"}}},
        {"empty key and value", ":\nk:\r\n", {{"", ""}, {"k", ""}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> found;
        // The callback collects pairs in the order the lines give them.
        parseAppDescriptor(newStringFromCString(c.text.c_str()), [&](String* key, String* value) {
            found.emplace_back(testing_support::textOf(key), testing_support::textOf(value));
        });
        EXPECT_EQ(found, c.properties) << c.name;
    }
    // A null text must never reach the callback, because FAIL would fail the test.
    parseAppDescriptor(nullptr, [](String*, String*) { FAIL(); });
}

TEST_F(ResourcesTest, AMissingPropertyReadsPropertyValueEmpty) {
    // A null value gives the placeholder text. A real value comes back as the same object,
    // compared by pointer.
    EXPECT_EQ(text(appPropertyText(nullptr)), "PROPERTY VALUE EMPTY");
    String* value = newStringFromCString("1.0.0");
    EXPECT_EQ(appPropertyText(value), value);
}

} // namespace
} // namespace profile
