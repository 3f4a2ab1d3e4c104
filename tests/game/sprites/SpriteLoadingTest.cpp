// Sprites loaded from packs: the pack opened and closed unless the caller holds it open, the
// kit palette rows of the kind-0 sprite, doubled durations for kinds 0 and 1, the image cache
// of the cached kinds with their pixel data dropped and their loads kept, font 0's metrics, and
// entries that cannot be read or do not hold a sprite.
#include "game/sprites/SpriteLoading.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/core/services/FrameworkServices.h"
#include "game/sprites/ResourcePack.h"
#include "game/sprites/SpriteFormat.h"
#include "game/sprites/loading/StartupLoading.h"
#include "profile/Image.h"
#include "runtime/Exceptions.h"
#include "runtime/Service.h"
#include "tests/game/sprites/SpriteTestSupport.h"
#include "tests/game/support/GameResourceFixture.h"
#include "tools/SampleImageSets.h"
#include "tools/SamplePacks.h"

namespace game::sprites::testing {
using namespace game::core;

namespace {

using runtime::jint;
using runtime::ObjectArray;
using tools::SpriteFile;

// Records the kit palette rows that loads compose.
class RecordingFramework final : public FrameworkServices {
public:
    void composePalette(const jint row, const jint base, const jint a, const jint b, const jint c,
                        const jint d, const jint e, const jboolean flagE, const jboolean flagF, const jint g,
                        const jint h) override {
        composed.push_back({row, base, a, b, c, d, e, flagE, flagF, g, h});
    }
    jint getGlyphIndex(jchar) override { return -1; }
    jint getStringWidth(runtime::String*, jint) override { return 0; }
    void loadGameDatabase() override {}
    jboolean positionViewOn() override { return 0; }
    void resetSetupRecord(jboolean) override {}
    jint getPlayerValue(jint, jboolean) override { return 0; }

    std::vector<std::array<jint, 11>> composed;
};

// A sprite of one 2 x 3 image module in five palettes, one frame, one animation of durations
// 3 and 100; `height` is the module's height (font 0's glyph height).
SpriteFile packSprite(const int height = 3) {
    SpriteFile file;
    file.flags = kFlagPixelSection;
    file.modules = {{0, 0, 0, 0, 2, height, tools::Bytes(static_cast<std::size_t>(2 * height), 1)}};
    for (std::uint32_t p = 0; p < 5; ++p) {
        file.palettes.push_back({0, 0xFF000000u | (p * 0x111111u)});
    }
    file.pixelFormat = kPixelFormatIndexBytes;
    file.addFrame({{0, 0, 0, 0, false, 0}}, {0, 0, 2, height});
    file.addAnimation({{0, 3, 0, 0, 0}, {0, 100, 0, 0, 0}});
    return file;
}

// An image set of width x 2 pixels in two palettes of four colours.
tools::Bytes imageSet(const int width) {
    const std::vector<std::vector<std::uint32_t>> palettes = {
        {0xFF000000u, 0xFF112233u, 0xFF445566u, 0xFF778899u},
        {0xFFFFFFFFu, 0xFF332211u, 0xFF665544u, 0xFF998877u},
    };
    std::vector<std::uint8_t> indices;
    for (int i = 0; i < width * 2; ++i) {
        indices.push_back(static_cast<std::uint8_t>(i % 4));
    }
    return tools::encodePalettedImage(width, 2, palettes, 4, indices);
}

// Loads that a kept load does not answer, from a pack whose entry 0 was loaded in palette 0: each
// loads anew, or (entry 1, damaged) not at all.
struct KeptLoadMiss {
    const char* what;
    jint entry;
    jint palette;
    bool loads;
};
constexpr KeptLoadMiss kKeptLoadMisses[] = {
    {"other bytes", 2, 0, true},
    {"a damaged entry", 1, 0, false},
    {"another palette", 0, 1, true},
};

class SpriteLoadingTest : public GameResourceFixture {
protected:
    void SetUp() override {
        GameResourceFixture::SetUp();
        setUpSpriteStatics();
        installPack("sprites", {{true, tools::spriteFileBytes(packSprite()), 0},
                                {true, {1, 2, 3}, 0},
                                {true, tools::spriteFileBytes(packSprite(14)), 0}});
    }

    static void installPack(const std::string& name, const std::vector<tools::PackEntry>& entries) {
        putResources(tools::packArchiveEntries(name, tools::buildPackParts(entries), ""));
    }
    static jint durationOf(const ASprite* sprite, const jint record) {
        return (*sprite->animFrames)[record * sprite->animFrameStride + kAnimFrameDurationByte] & 0xFF;
    }
    static ObjectArray* rowOf(const ASprite* sprite, const jint palette) {
        return static_cast<ObjectArray*>((*sprite->moduleImages)[palette]);
    }
    bool logMentions(const std::string& part) const { return anyLineMentions(logLines(), part); }

    RecordingFramework framework;
    runtime::ScopedService<FrameworkServices> scoped{installFrameworkServices, framework};
};

TEST_F(SpriteLoadingTest, ThePackIsOpenedAndClosedUnlessTheCallerHoldsItOpen) {
    ASprite* sprite = newSprite(5);
    ASSERT_TRUE(loadSpriteFromPack(sprite, string("sprites"), 0));
    EXPECT_EQ(sprite->moduleCount, 1);
    EXPECT_EQ(statics()->packStream, nullptr);
    EXPECT_EQ(openCount("sprites"), 1);

    openPack(string("sprites"));
    statics()->packKeepOpen = 1;
    ASprite* next = newSprite(6);
    ASSERT_TRUE(loadSpriteFromPack(next, string("other name, never opened"), 2));
    EXPECT_EQ(next->moduleCount, 1);
    EXPECT_NE(statics()->packStream, nullptr) << "the caller closes the pack";
    EXPECT_EQ(openCount("sprites"), 2);
    statics()->packKeepOpen = 0;
    closePack();
}

TEST_F(SpriteLoadingTest, TheKindZeroSpriteBecomesTheBaseAndComposesTheSixKitRows) {
    ASprite* players = newSprite(0);
    ASSERT_TRUE(loadSpriteFromPack(players, string("sprites"), 0));
    EXPECT_EQ(statics()->baseSprite.get(), players);
    EXPECT_NE(statics()->sharedPalettes.get(), nullptr);
    const std::vector<std::array<jint, 11>> rows = {
        {0, 19, 0, 0, 0, 0, 0, 0, 1, 0, 0},       {1, 19, 4, 4, 4, 4, 0, 0, 1, 4, 0},
        {2, 6, 6, 6, 6, 6, 6, 0, 0, -1, 0},       {3, 6, 6, 6, 6, 6, 6, 0, 0, -1, 0},
        {4, 20, 20, 20, 20, 20, 20, 0, 0, -1, 0}, {5, 20, 20, 20, 20, 20, 20, 0, 0, -1, 0},
    };
    EXPECT_EQ(framework.composed, rows);
    // Kit-coloured sprites keep their pixels: they decode with the kit palettes on every paint.
    EXPECT_NE(players->pixelData, nullptr);
    EXPECT_EQ(players->moduleImages, nullptr);
    EXPECT_EQ(durationOf(players, 0), 6);
    EXPECT_EQ(durationOf(players, 1), 200);
    EXPECT_EQ(statics()->doubleAnimDurations, 0);
}

TEST_F(SpriteLoadingTest, TheKeeperSpriteDoublesItsDurationsAndBuildsNothing) {
    ASprite* keepers = newSprite(1);
    ASSERT_TRUE(loadSpriteFromPack(keepers, string("sprites"), 0));
    EXPECT_EQ(durationOf(keepers, 0), 6);
    EXPECT_EQ(keepers->palettes, nullptr);
    EXPECT_NE(keepers->pixelData, nullptr);
    EXPECT_EQ(keepers->moduleImages, nullptr);
    EXPECT_TRUE(framework.composed.empty());
    EXPECT_EQ(statics()->baseSprite.get(), nullptr);
}

TEST_F(SpriteLoadingTest, CachedKindsBuildTheirPalettesImagesAndDropTheirPixels) {
    statics()->kind3Palette = 2;
    const struct {
        jint kind;
        std::vector<jint> built; // palettes with images
        bool keepsPixels;
    } cases[] = {
        {2, {0, 1, 2, 3, 4}, false},
        {3, {2}, false},
        {4, {0}, false},
        {11, {0, 1, 2, 3}, false},
        {19, {0}, true},
        {5, {}, true},
        {7, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASprite* sprite = newSprite(c.kind);
        ASSERT_TRUE(loadSpriteFromPack(sprite, string("sprites"), 0));
        EXPECT_EQ(durationOf(sprite, 0), 3) << "only kinds 0 and 1 double";
        EXPECT_EQ(sprite->pixelData != nullptr, c.keepsPixels);
        EXPECT_EQ(sprite->moduleDataOffsets != nullptr, c.keepsPixels);
        if (c.built.empty()) {
            EXPECT_EQ(sprite->moduleImages, nullptr);
            continue;
        }
        ASSERT_NE(sprite->moduleImages, nullptr);
        for (jint p = 0; p < 5; ++p) {
            const bool built = std::find(c.built.begin(), c.built.end(), p) != c.built.end();
            EXPECT_EQ(rowOf(sprite, p) != nullptr && (*rowOf(sprite, p))[0] != nullptr, built)
                << "palette " << p;
        }
    }
}

// Every match loads its sprites again from the same files: a cached kind loaded again from the
// same bytes takes the tables and images of the last such load instead of decoding anew, whatever
// the unload between cleared; other bytes, a damaged entry or another first palette load anew.
TEST_F(SpriteLoadingTest, ACachedKindLoadedAgainFromTheSameBytesTakesItsKeptTables) {
    statics()->kind3Palette = 0;
    ASprite* nets = newSprite(3);
    ASSERT_TRUE(loadSpriteFromPack(nets, string("sprites"), 0));
    runtime::Object* const image = (*rowOf(nets, 0))[0];
    ASSERT_NE(image, nullptr);
    nets->unload();

    ASSERT_TRUE(loadSpriteFromPack(nets, string("sprites"), 0));
    EXPECT_EQ((*rowOf(nets, 0))[0], image) << "the kept image, not one decoded anew";
    EXPECT_EQ(nets->moduleCount, 1);
    EXPECT_EQ(nets->frameCount(), 1);
    EXPECT_EQ(durationOf(nets, 1), 100);
    EXPECT_EQ(nets->pixelData, nullptr);
    ASSERT_NE(nets->palettes, nullptr);
    for (jint p = 0; p < nets->palettes->length; ++p) {
        EXPECT_NE((*nets->palettes)[p], nullptr) << "the unload cleared the last load's palette list only";
    }
    EXPECT_EQ(openCount("sprites"), 2) << "the file is read on every load";

    for (const KeptLoadMiss& c : kKeptLoadMisses) {
        SCOPED_TRACE(c.what);
        clearLog();
        statics()->kind3Palette = c.palette;
        ASprite* again = newSprite(3);
        EXPECT_EQ(loadSpriteFromPack(again, string("sprites"), c.entry), c.loads ? 1 : 0);
        if (!c.loads) {
            EXPECT_TRUE(logMentions("sprite of kind 3 from pack sprites entry 1 is not loaded"));
            EXPECT_EQ(again->moduleCount, 0);
            continue;
        }
        ASSERT_NE(rowOf(again, c.palette), nullptr);
        EXPECT_NE((*rowOf(again, c.palette))[0], image);
        EXPECT_EQ((*again->moduleHeight)[0], c.entry == 2 ? 14 : 3);
    }

    // The last load is the one kept; once the kept loads are let go, the next load decodes anew.
    ASprite* const kept = newSprite(3);
    ASSERT_TRUE(loadSpriteFromPack(kept, string("sprites"), 0));
    ASprite* const fresh = newSprite(3);
    dropKeptSpriteLoads();
    ASSERT_TRUE(loadSpriteFromPack(fresh, string("sprites"), 0));
    EXPECT_NE((*rowOf(fresh, 1))[0], (*rowOf(kept, 1))[0]);
}

// Likewise every match decodes the same image sets: one decoded again from the same bytes in the
// same palette is the image decoded before.
TEST_F(SpriteLoadingTest, AnImageSetDecodedAgainFromTheSameBytesIsTheKeptImage) {
    installPack("images", {{true, imageSet(4), 0}, {true, {1, 2, 3}, 0}, {true, imageSet(6), 0}});
    profile::Image* const first = loadImageSet(string("images"), 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(loadImageSet(string("images"), 0, 0), first);
    EXPECT_EQ(openCount("images"), 2) << "the file is read every time";

    for (const KeptLoadMiss& c : kKeptLoadMisses) {
        SCOPED_TRACE(c.what);
        clearLog();
        profile::Image* const image = loadImageSet(string("images"), c.entry, c.palette);
        if (!c.loads) {
            EXPECT_EQ(image, nullptr);
            EXPECT_TRUE(logMentions("pack images entry 1 is no image set"));
            continue;
        }
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image, first);
        EXPECT_EQ(image->getWidth(), c.entry == 2 ? 6 : 4);
    }
    EXPECT_EQ(loadImageSet(string("images"), 0, 0), first) << "the other decodes are kept beside it";
    dropKeptSpriteLoads();
    EXPECT_NE(loadImageSet(string("images"), 0, 0), first);
}

TEST_F(SpriteLoadingTest, AnEntryThatCannotBeReadOrIsNoSpriteLeavesTheSpriteEmpty) {
    const struct {
        const char* pack;
        jint entry;
        std::string logged;
    } cases[] = {
        {"sprites", 7,
         "sprite of kind 5 from pack sprites entry 7 is not loaded: the pack entry cannot be read"},
        {"missing", 0,
         "sprite of kind 5 from pack missing entry 0 is not loaded: the pack entry cannot be read"},
        {"sprites", 1, "sprite of kind 5 from pack sprites entry 1 is not loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        clearLog();
        ASprite* sprite = newSprite(5);
        EXPECT_FALSE(loadSpriteFromPack(sprite, string(c.pack), c.entry));
        EXPECT_TRUE(logMentions(c.logged));
        EXPECT_EQ(runtime::getPendingException(), nullptr) << "the game goes on";
        EXPECT_EQ(sprite->moduleCount, 0);
        EXPECT_EQ(sprite->frameCount(), 0);
        EXPECT_EQ(statics()->packStream, nullptr);
    }
    EXPECT_FALSE(loadSpriteFromPack(nullptr, string("sprites"), 0));
}

TEST_F(SpriteLoadingTest, FontZeroTakesItsLineHeightFromItsFirstModule) {
    installPack("2", {{true, tools::spriteFileBytes(packSprite()), 0}});
    loadSpriteSetEntry(11);
    EXPECT_TRUE(logMentions("sprite table: no sprite 11 to load"));

    statics()->sprites = runtime::newObjectArray(12, runtime::kASprite);
    for (jint i = 0; i < 12; ++i) {
        (*statics()->sprites)[i] = newSprite(i);
    }
    const struct {
        int glyphHeight;
        jint lineHeight;
        jint leading;
    } cases[] = {{14, 18, 4}, {10, 13, 3}, {3, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glyphHeight);
        std::vector<tools::PackEntry> entries(12, tools::emptyPackEntry());
        entries[0] = {true, tools::spriteFileBytes(packSprite()), 0};
        entries[11] = {true, tools::spriteFileBytes(packSprite(c.glyphHeight)), 0};
        installPack("2", entries);
        statics()->packName = nullptr; // forget the cached header of the previous case
        loadSpriteSetEntry(11);
        EXPECT_EQ((*statics()->fontLineHeights)[0], c.lineHeight);
        EXPECT_EQ((*statics()->fontLeading)[0], c.leading);
    }
    // Another entry of the table leaves the font metrics alone.
    loadSpriteSetEntry(0);
    EXPECT_EQ(static_cast<ASprite*>((*statics()->sprites)[0])->moduleCount, 1);
    EXPECT_EQ((*statics()->fontLineHeights)[0], 4);
}

} // namespace
} // namespace game::sprites::testing
