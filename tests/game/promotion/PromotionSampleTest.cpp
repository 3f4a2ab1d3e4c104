// The sample promotion data file and the catalogue over the sample properties: entry 0 reads
// whole, the further entries are there, and the catalogue set-up over "app.jad" offers nothing
// while over the fixture "app-promo.jad" it offers product P1 alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/promotion/IGP.h"
#include "profile/AppProperties.h"
#include "runtime/ConstantPool.h"
#include "runtime/MIDlet.h"
#include "tests/game/promotion/PromotionTestSupport.h"
#include "tools/SamplePromotion.h"

namespace game::testing {
using namespace game::promotion;

namespace {

using runtime::ObjectArray;
using runtime::String;

// Constant strings: the data file's name, the products, template, shared-link and list properties,
// and the language marker of numbered links.
constexpr int kDataFile = 0;
// These are indices into the runtime constant pool. kDataFile also serves as the sampleText index
// under which SetUp registers the data file. The catalogue test looks up app properties and the
// numbered-link marker by the strings at these indices, so they must match that pool.
constexpr int kProductsProperty = 31;
constexpr int kTemplateProperty = 27;
constexpr int kSharedProperty = 28;
constexpr int kListProperty = 21;
constexpr int kNumberedMarker = 30;

// A bare MIDlet subclass built on runtime::kQuorlin, so the catalogue test can put a real MIDlet
// into promoMidlet and read properties through its getAppProperty.
struct GameMidlet : runtime::MIDlet {
    GameMidlet() : runtime::MIDlet(runtime::kQuorlin) {}
};

// Copies each runtime string into a std::string so EXPECT_EQ can compare whole lists. A null
// element becomes "<null>", so a missing text shows in the failure message instead of being
// dereferenced. The list itself must not be null.
std::vector<std::string> texts(ObjectArray* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->length; ++i) {
        auto* s = static_cast<String*>((*list)[i]);
        out.push_back(s == nullptr ? "<null>" : testing_support::textOf(s));
    }
    return out;
}

class PromotionSampleTest : public PromotionFixture {
protected:
    // The order matters. The base fixture runs first, then the sample data file is stored as a
    // resource under the name held in constant 0, then the app properties are installed.
    // readDataIndex in each test finds the pack only through that resource.
    void SetUp() override {
        PromotionFixture::SetUp();
        putResource(sampleText(kDataFile), tools::samplePromotionData());
        profile::installAppProperties();
    }
    // Resets the app-property hooks to empty before the base teardown, so the next test does not
    // inherit the property source used here.
    void TearDown() override {
        runtime::setAppPropertyHooks({});
        PromotionFixture::TearDown();
    }

    // The configuration entry's text lists, read as the promotion set-up reads them.
    struct Configuration {
        std::string version;
        ObjectArray* languages = nullptr;
        ObjectArray* products = nullptr;
        // The three lists that follow the products in entry 0. The first test checks lists 0 and
        // 2, and the catalogue test sizes and resolves lists 0 and 1.
        ObjectArray* lists[3] = {};
    };
    // Walks entry 0 with the shared cursor statics()->promoReadPosition: reset it, skip one 16-bit
    // field, read a 16-bit length and copy that many bytes as the version, then read five text
    // lists in turn. Each read starts where the previous one stopped, so the order cannot change.
    // EXPECT_NE is used because ASSERT macros need a void function.
    static Configuration readConfiguration() {
        Configuration c;
        runtime::ByteArray* entry = promotion::readDataEntry(0);
        EXPECT_NE(entry, nullptr);
        statics()->promoReadPosition = 0;
        promotion::readU16(entry); // unused
        const int length = promotion::readU16(entry);
        c.version = std::string(reinterpret_cast<const char*>(entry->data()) + statics()->promoReadPosition,
                                static_cast<std::size_t>(length));
        // The version is copied straight from the bytes rather than through a promotion reader, so
        // the cursor is moved past it here. Without this, the language list would be read from
        // inside the version text.
        statics()->promoReadPosition += length;
        c.languages = promotion::readTextList(entry);
        c.products = promotion::readTextList(entry);
        for (ObjectArray*& list : c.lists) {
            list = promotion::readTextList(entry);
        }
        return c;
    }
};

TEST_F(PromotionSampleTest, TheSampleFilesConfigurationReadsWhole) {
    ASSERT_TRUE(promotion::readDataIndex());
    EXPECT_EQ(statics()->promoEntryCount, tools::kPromotionEntryCount + 1);
    const Configuration c = readConfiguration();
    EXPECT_EQ(c.version, text(statics()->promoCodeVersion));
    EXPECT_EQ(texts(c.languages), std::vector<std::string>{"EN"});
    EXPECT_EQ(texts(c.products), std::vector<std::string>{"P1"});
    EXPECT_EQ(texts(c.lists[0]), std::vector<std::string>{"L1"});
    EXPECT_EQ(texts(c.lists[2]), std::vector<std::string>{"L3"});
    // The switches and the font version follow: none of the reads ran out.
    runtime::ByteArray* entry = promotion::readDataEntry(0);
    for (int i = 0; i < tools::kPromotionSwitches; ++i) {
        EXPECT_EQ(promotion::readU16(entry), 0);
    }
    const int fontVersionLength = promotion::readU16(entry);
    // The font version's length must bring the cursor exactly to the entry's end. This shows that
    // no field was skipped or left over.
    EXPECT_EQ(statics()->promoReadPosition + fontVersionLength, entry->length);
    EXPECT_NE(sampleText(26), tools::samplePromotionConfiguration().fontVersion);
    // The further entries, which the loading steps read, are there.
    for (int n = 1; n < tools::kPromotionEntryCount; ++n) {
        EXPECT_NE(promotion::readDataEntry(n), nullptr) << n;
    }
}

// The catalogue part of the promotion set-up, run over each descriptor.
TEST_F(PromotionSampleTest, OnlyThePromotionFixtureOffersAProduct) {
    const struct {
        const char* name;
        std::string descriptor;
        int offered;
        const char* productLink; // "" when not offered
    } cases[] = {
        {"app.jad", tools::sampleAppDescriptor(), 0, ""},
        {"app-promo.jad", tools::promotionAppDescriptor(), 1,
         "http://example.invalid/?g=http://example.invalid/p1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rerunning the static init for each case drops whatever the previous descriptor set up.
        // The descriptor then replaces the "app.jad" resource before anything reads it.
        promotion::igpStaticInit(statics());
        putResource("app.jad", tools::Bytes(c.descriptor.begin(), c.descriptor.end()));
        GameStatics* s = statics();
        s->promoMidlet = runtime::newObject<GameMidlet>();
        ASSERT_TRUE(promotion::readDataIndex());
        const Configuration config = readConfiguration();
        const int games = config.products->length;
        // Each array has games + 3 slots: one per product, the extra entry at index games, and
        // list entries from games + 1. With the single product P1, that is product 0, extra 1 and
        // lists from 2.
        s->promoLinks = runtime::newObjectArray(games + 3);
        s->promoEntryAvailable = runtime::newByteArray(games + 3);
        s->promoEntryKinds = runtime::newIntArray(games + 3);
        s->promoListLinks = runtime::newObjectArray(3);
        s->promoListMembers = runtime::newObjectArray(3);
        s->promoListTextSlots = runtime::newObjectArray(3);
        s->promoListCounts = runtime::newIntArray(3);
        s->promoExtraEntry = games;
        s->promoListBase = games + 1;
        // The result is trimmed and used directly, so both descriptors must define the template
        // property.
        s->promoLinkTemplate =
            s->promoMidlet->getAppProperty(runtime::getConstantString(kTemplateProperty))->trim();
        s->promoTemplateNumbered =
            s->promoLinkTemplate->indexOf(runtime::getConstantString(kNumberedMarker)) >= 0;
        // Each product's link is resolved from the products property and the trimmed template,
        // with every text check applied.
        for (int i = 0; i < games; ++i) {
            promotion::resolveEntryLink(i, static_cast<String*>((*config.products)[i]),
                                        promotion::kTextAllChecks,
                                        runtime::getConstantString(kProductsProperty), s->promoLinkTemplate);
        }
        String* shared = s->promoMidlet->getAppProperty(runtime::getConstantString(kSharedProperty));
        EXPECT_FALSE(promotion::testTrimmedText(shared, promotion::kTextAllChecks)); // "0" in both
        // Texts are laid out first using the sizes of lists 0 and 1. The slot arguments of the
        // following calls are read from the statics only after this call returns.
        promotion::layoutPromotionTexts(config.languages, config.lists[0]->length, config.lists[1]->length);
        promotion::resolveListLinks(0, config.lists[0], s->promoLastTextSlot0,
                                    runtime::getConstantString(kListProperty));
        promotion::resolveListLinks(1, config.lists[1], s->promoLastTextSlot1,
                                    runtime::getConstantString(kListProperty));
        s->promoAvailableCount = promotion::countPromotionEntries();

        EXPECT_EQ(s->promoAvailableCount, c.offered);
        // Slot 0 holds the first product's link. A null link compares as "", which is the expected
        // value for the descriptor that offers nothing.
        auto* link = static_cast<String*>((*s->promoLinks)[0]);
        EXPECT_EQ(link == nullptr ? "" : text(link), c.productLink);
        EXPECT_EQ(s->promoNumberedCount, c.offered);
        // Neither descriptor resolves any member of list 0 or list 1.
        EXPECT_EQ((*s->promoListCounts)[0] + (*s->promoListCounts)[1], 0);
    }
}

} // namespace
} // namespace game::testing
