// The promotion screen's pack (see PromotionPack.h).
#include "game/promotion/PromotionPack.h"

#include <array>
#include <cstdint>
#include <string>

#include "game/core/GameStatics.h"
#include "game/promotion/IGP.h"
#include "profile/AppDescriptorFormat.h"
#include "profile/Image.h"
#include "profile/RecordStore.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/MIDlet.h"
#include "runtime/ObjectManager.h"
#include "runtime/StringBuffer.h"
#include "runtime/System.h"

namespace game::promotion {

namespace {

using runtime::getConstantString;
using runtime::IntArray;
using runtime::jbyte;
using runtime::jchar;

// Constant strings of the configuration and the loading.
constexpr jint kEmptyText = 1;
// Indices into the constant pool, passed to getConstantString or promotionProperty; they are not
// the strings themselves.
constexpr jint kNumberedSuffix = 20;
constexpr jint kWideFontVersion = 26;
constexpr jint kTemplateProperty = 29; // also "languages in links"
constexpr jint kSharedLinkProperty = 28;
constexpr jint kNumberedMarker = 30;
constexpr jint kProductsProperty = 31;
constexpr jint kFeaturedProperty = 32;
constexpr jint kFirstListProperty = 33;
constexpr jint kSecondListProperty = 35;
constexpr jint kFourthPageProperty = 36;
constexpr jint kClosingPageProperty = 37;
constexpr jint kSplitMark = 47;
constexpr jint kTextEncoding = 48;
constexpr jint kFirstExtraLanguage = 49;
constexpr jint kSecondExtraLanguage = 50;
constexpr jint kVisitedStore = 52;


// kBufferCapacity is only the starting capacity of the StringBuffers built here; kSpecialPages
// counts the pages after the products that are always counted, and the closing page is added on
// top when kClosingPageSwitch is on.
constexpr jint kBufferCapacity = 16;
constexpr jint kImageSlots = 14;
constexpr jint kListPages = 2;
constexpr jint kEntryLists = 3;
constexpr jint kSpecialPages = 4;

// Pack entries of the loading steps: step k reads entry k; the closing image is entry 9.
constexpr jint kTextsStep = 1;
constexpr jint kFontStep = 2;
constexpr jint kSharedImagesStep = 3;
constexpr jint kProductImagesStep = 4;
constexpr jint kFeaturedStep = 5;
constexpr jint kFirstListStep = 6;
constexpr jint kSecondListStep = 7;
constexpr jint kFourthPageStep = 8;
constexpr jint kClosingImageStep = 9;
// Nine image slots in the order the shared images entry holds them; slots not in this list are
// never filled by step 3.
constexpr jint kSharedImageOrder[] = {4, 5, 6, 7, 8, 9, 10, 12, 13};

// Fixed text slots: the commands' labels.
constexpr jint kLeftCommandText = 3;
constexpr jint kRightCommandText = 4;
constexpr jint kCommandOk = 4;
constexpr jint kCommandBack = 2;
constexpr jint kCommandPriority = 1;

// Glyph records: four one-byte fields, or (wide) x and y of two bytes each, then width and height.
constexpr jint kNarrowGlyphBytes = 4;
constexpr jint kWideGlyphBytes = 6;
constexpr jint kWideGlyphFormat = 1;
constexpr jint kGlyphCodeBytes = 2;

// Characters the bitmap font keeps.
constexpr jint kFirstKept = 32;
constexpr jint kLastKept = 122;
constexpr jint kKeptExtra = 130;
constexpr jchar kLineFeed = 10;
constexpr char16_t kBlank = u' ';
constexpr jchar kBackslash = 92;

// The page arrows' gap to the text.
constexpr jint kArrowGap = 8;

// A PNG chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC; the 8 bytes here are
// the type and CRC around the data, and a palette entry is red, green and blue.
constexpr jint kPngChunkHeaderBytes = 8;
constexpr jint kPaletteEntryBytes = 3;

// Shorthand for the shared statics, including promoReadPosition, the one read position that every
// reader in this file advances.
GameStatics* s() {
    return statics();
}

// PNG's CRC-32 table (reflected polynomial 0xEDB88320).
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

// CRC-32 as PNG computes it: start from all ones, fold each byte through the table from the low
// end, and invert at the end.
std::uint32_t crc32(const jbyte* const bytes, const jint length) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (jint i = 0; i < length; ++i) {
        c = kCrcTable[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFU;
}

// PNG stores lengths and CRCs most significant byte first; each byte is widened as unsigned so a
// byte of 0x80 or more does not sign-extend into the higher bytes.
jint readBigEndian(const jbyte* const bytes) {
    return static_cast<jint>((static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[0])) << 24) |
                             (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[1])) << 16) |
                             (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[2])) << 8) |
                             static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[3])));
}

void writeBigEndian(jbyte* const bytes, const std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<jbyte>(value >> (24 - 8 * i));
    }
}

// Bytes left in data after the read position.
jint remaining(ByteArray* const data) {
    // Measured from the shared promoReadPosition, so it only holds for the entry being read right
    // now; a null entry counts as having nothing left.
    return data != nullptr ? data->length - s()->promoReadPosition : 0;
}

// A 16-bit value; false (position at the end) when data has fewer than two bytes left.
bool readCheckedU16(ByteArray* const data, jint* const value) {
    // Moving the position to the end on failure makes every later read of the same entry fail as
    // well, so one short field stops the rest.
    if (remaining(data) < 2) {
        s()->promoReadPosition = data != nullptr ? data->length : 0;
        return false;
    }
    *value = readU16(data);
    return true;
}

// Skips a 16-bit length and that many bytes; false when they run past the end.
bool skipBytes(ByteArray* const data) {
    // Passes over one length-prefixed block, as used to skip the blocks of the languages before
    // the current one.
    jint length = 0;
    if (!readCheckedU16(data, &length) || length > remaining(data)) {
        s()->promoReadPosition = data != nullptr ? data->length : 0;
        return false;
    }
    s()->promoReadPosition += length;
    return true;
}

// A text list whose every text is there; null when it is cut short.
ObjectArray* readWholeTextList(ByteArray* const data) {
    // Fewer than two bytes means not even the count is there. A text that readTextList could not
    // finish comes back null, and one null text rejects the whole list.
    if (remaining(data) < 2) {
        return nullptr;
    }
    ObjectArray* const list = readTextList(data);
    for (jint i = 0; i < list->length; ++i) {
        if ((*list)[i] == nullptr) {
            return nullptr;
        }
    }
    return list;
}

// A null text never matches, so a missing language code equals neither constant.
bool equalsConstant(String* const text, const jint n) {
    return text != nullptr && text->equals(getConstantString(n)) != 0;
}

// An application property; a missing one reads as the empty text.
String* appProperty(const jint nameConstant) {
    // promotionProperty already turns the platform's missing-property value into null; the empty
    // constant spares callers a null check.
    String* const value = promotionProperty(nameConstant);
    return value != nullptr ? value : getConstantString(kEmptyText);
}

// Zero for a missing table, an index past it or a null list, so loops over a list's members then
// run no times.
jint listLength(const jint list) {
    ObjectArray* const lists = s()->promoEntryLists;
    if (lists == nullptr || !lists->inBounds(list) || (*lists)[list] == nullptr) {
        return 0;
    }
    return static_cast<ObjectArray*>((*lists)[list])->length;
}

ObjectArray* entryList(const jint list) {
    ObjectArray* const lists = s()->promoEntryLists;
    return lists != nullptr && lists->inBounds(list) ? static_cast<ObjectArray*>((*lists)[list]) : nullptr;
}

jint productCount() {
    ObjectArray* const products = s()->promoProducts;
    return products != nullptr ? products->length : 0;
}

// A special page enabled by the value of its property, which becomes its link.
void resolveValuePage(const jint page, const jint propertyConstant) {
    // When the value fails the trimmed-text checks or the page is past the tables, nothing is
    // stored and the page stays unavailable with no link.
    GameStatics* const block = s();
    String* const value = appProperty(propertyConstant);
    if (!testTrimmedText(value, kTextAllChecks) || !block->promoEntryAvailable->inBounds(page)) {
        return;
    }
    (*block->promoEntryAvailable)[page] = 1;
    (*block->promoLinks)[page] = value;
}

// The catalogue's tables for the page row and the links of every page.
void resolvePages() {
    // Must run after a successful readConfigurationEntry and after promoPageCount is set, since
    // every per-page table is sized from it; the featured and list entries sit at fixed offsets
    // after the products, e.g. with 5 products the featured entry is 5 + kFeaturedPage.
    GameStatics* const block = s();
    const jint products = productCount();
    const jint pages = block->promoPageCount;
    block->promoLinks = runtime::newObjectArray(pages, runtime::kString);
    block->promoEntryAvailable = runtime::newByteArray(pages);
    block->promoEntryKinds = runtime::newIntArray(pages);
    block->promoListLinks = runtime::newObjectArray(kListPages);
    block->promoListMembers = runtime::newObjectArray(kListPages);
    block->promoListTextSlots = runtime::newObjectArray(kListPages);
    block->promoListCounts = runtime::newIntArray(kListPages);
    block->promoExtraEntry = products + kFeaturedPage;
    block->promoListBase = products + kFirstListPage;

    // Switch 2 takes the links off the lists; its number comes from the counters of clear and set flags.
    const bool listsOff = switchOn(kNoListLinksSwitch) != 0;
    (*block->promoLinksOff)[0] = listsOff ? 1 : 0;
    (*block->promoFlagNumbers)[0] = listsOff ? block->promoHighNumber++ : block->promoLowNumber--;

    // A template containing the numbered marker makes the links numbered; the shared link is kept
    // only when its trimmed text passes the checks, and it becomes the base of the featured
    // entry's link.
    String* const linkTemplate = appProperty(kTemplateProperty)->trim();
    block->promoLinkTemplate = linkTemplate;
    block->promoTemplateNumbered = linkTemplate->indexOf(getConstantString(kNumberedMarker)) >= 0 ? 1 : 0;
    String* const shared = appProperty(kSharedLinkProperty);
    if (testTrimmedText(shared, kTextAllChecks)) {
        block->promoSharedLink = shared->trim();
    }

    // The texts are laid out with the first two lists' lengths before any link is resolved.
    layoutPromotionTexts(block->promoProducts, listLength(0), listLength(1));
    for (jint i = 0; i < products; ++i) {
        resolveEntryLink(i, static_cast<String*>((*block->promoProducts)[i]), kTextAllChecks,
                         getConstantString(kProductsProperty), block->promoLinkTemplate);
    }
    // The featured entry's link is the shared link plus the numbered suffix, or plus the empty
    // text when the template is not numbered; it is resolved only when list links are on, the
    // third list has a member and a shared link exists, and that first member is used as its name.
    ObjectArray* const third = entryList(2);
    if (!listsOff && third != nullptr && third->length > 0 &&
        testTrimmedText(block->promoSharedLink, kTextAllChecks)) {
        runtime::StringBuffer* const base = runtime::newStringBuffer(kBufferCapacity);
        base->append(block->promoSharedLink);
        base->append(getConstantString(block->promoTemplateNumbered != 0 ? kNumberedSuffix : kEmptyText));
        resolveEntryLink(block->promoExtraEntry, static_cast<String*>((*third)[0]), kTextAllChecks,
                         getConstantString(kFeaturedProperty), base->toString());
    }
    // Each list page resolves its members with its own last text slot and its own property name.
    resolveListLinks(0, entryList(0), block->promoLastTextSlot0, getConstantString(kFirstListProperty));
    resolveListLinks(1, entryList(1), block->promoLastTextSlot1, getConstantString(kSecondListProperty));
    // The fourth special page is always tried; the closing page only when its switch is on,
    // matching the extra page loadConfiguration counted for it.
    resolveValuePage(products + kFourthSpecialPage, kFourthPageProperty);
    if (switchOn(kClosingPageSwitch)) {
        resolveValuePage(products + kClosingPage, kClosingPageProperty);
    }
}

// Reads entry 0 in its order; false when any part is cut short.
bool readConfigurationEntry(ByteArray* const entry) {
    // The entry's order: a 16-bit value that is read and dropped, the data version bytes, the
    // language list, the product list, three entry lists, one 16-bit value per switch, then the
    // font version bytes. A failure returns at once, so fields read before it are already set;
    // loadConfiguration clears the products, lists and switches in that case.
    GameStatics* const block = s();
    block->promoReadPosition = 0;
    jint unused = 0;
    if (!readCheckedU16(entry, &unused)) {
        return false;
    }
    ByteArray* const version = readBytes(entry);
    if (version == nullptr) {
        return false;
    }
    auto* const versionText = runtime::newObject<String>();
    versionText->initBytes(version);
    block->promoDataVersion = versionText;
    ObjectArray* const languages = readWholeTextList(entry);
    if (languages == nullptr) {
        return false;
    }
    block->promoLanguages = languages;
    ObjectArray* const products = readWholeTextList(entry);
    if (products == nullptr) {
        return false;
    }
    block->promoProducts = products;
    block->promoEntryLists = runtime::newObjectArray(kEntryLists);
    for (jint k = 0; k < kEntryLists; ++k) {
        ObjectArray* const list = readWholeTextList(entry);
        if (list == nullptr) {
            return false;
        }
        (*block->promoEntryLists)[k] = list;
    }
    block->promoSwitches = runtime::newIntArray(kPromotionSwitchCount);
    for (jint k = 0; k < kPromotionSwitchCount; ++k) {
        jint value = 0;
        if (!readCheckedU16(entry, &value)) {
            return false;
        }
        (*block->promoSwitches)[k] = value;
    }
    ByteArray* const fontVersion = readBytes(entry);
    if (fontVersion == nullptr) {
        return false;
    }
    auto* const fontText = runtime::newObject<String>();
    fontText->initBytes(fontVersion);
    // Only a font version equal to constant string 26 selects the wide records. The field offsets
    // follow the record layout: narrow bytes 0, 1, 2, 3; wide x at 0, y at 2, width at 4 and
    // height at 5.
    const bool wide = equalsConstant(fontText, kWideFontVersion);
    block->promoGlyphFormat = wide ? kWideGlyphFormat : 0;
    block->promoGlyphField0 = 0;
    block->promoGlyphField1 = wide ? 2 : 1;
    block->promoGlyphField2 = wide ? 4 : 2;
    block->promoGlyphField3 = wide ? 5 : 3;
    return true;
}

// 4 or 6 bytes per glyph, chosen by the font version read with the configuration.
jint glyphRecordBytes() {
    return s()->promoGlyphFormat == kWideGlyphFormat ? kWideGlyphBytes : kNarrowGlyphBytes;
}

// Null when the languages were not read or promoLanguage lies outside the list.
String* languageCode() {
    ObjectArray* const languages = s()->promoLanguages;
    const jint language = s()->promoLanguage;
    return languages != nullptr && languages->inBounds(language)
               ? static_cast<String*>((*languages)[language])
               : nullptr;
}

// A null table or a slot out of range is ignored without a trace, which is why makeTables has to
// run before any step stores an image.
void storeImage(ObjectArray* const table, const jint slot, profile::Image* const image) {
    if (table != nullptr && table->inBounds(slot)) {
        (*table)[slot] = image;
    }
}

// An image that must be there; false when it is cut short or does not decode.
bool readRequiredImage(ByteArray* const entry, profile::Image** const image) {
    *image = readImage(entry);
    return *image != nullptr;
}

// Step 1: the current language's texts, decoded by constant string 48's encoding, and the commands.
bool loadTexts(ByteArray* const entry) {
    // Each language's block is a 16-bit size and then the block; the blocks before promoLanguage
    // are skipped. Inside the block come a 16-bit count and that many texts, each a 16-bit length
    // and its bytes.
    GameStatics* const block = s();
    for (jint l = 0; l < block->promoLanguage; ++l) {
        if (!skipBytes(entry)) {
            return false;
        }
    }
    jint blockSize = 0;
    if (!readCheckedU16(entry, &blockSize) || blockSize > remaining(entry)) {
        return false;
    }
    const jint end = block->promoReadPosition + blockSize;
    jint count = 0;
    if (!readCheckedU16(entry, &count)) {
        return false;
    }
    ObjectArray* const texts = runtime::newObjectArray(count, runtime::kString);
    String* const encoding = getConstantString(kTextEncoding);
    for (jint i = 0; i < count; ++i) {
        jint length = 0;
        // Each text must fit inside its language's block, not merely inside the entry: the length
        // prefix needs two bytes before end, and the text its length after them.
        if (block->promoReadPosition > end - 2 || !readCheckedU16(entry, &length) ||
            length > end - block->promoReadPosition) {
            runtime::log("promotion pack: text %d of %d runs past its block", i, count);
            return false;
        }
        auto* const text = runtime::newObject<String>();
        text->initBytes(entry, block->promoReadPosition, length, encoding);
        (*texts)[i] = text;
        block->promoReadPosition += length;
    }
    block->promoTexts = texts;
    // The command labels come from fixed text slots 3 and 4; a missing slot gives -1,
    // promotionText then returns null and newCommand falls back to the empty text.
    if (block->useCommands != 0) {
        ObjectArray* const commands = runtime::newObjectArray(2);
        block->promoCommands = commands;
        (*commands)[0] =
            newCommand(promotionText(fixedTextSlot(kLeftCommandText)), kCommandOk, kCommandPriority);
        (*commands)[1] =
            newCommand(promotionText(fixedTextSlot(kRightCommandText)), kCommandBack, kCommandPriority);
    }
    return true;
}

// Step 2: the font image and its two recoloured copies, the line height and the glyph table.
bool loadFont(ByteArray* const entry) {
    GameStatics* const block = s();
    // The normal copy is decoded before the recoloured ones because createRecolouredImage writes
    // the new colour into png itself; the red copy then overwrites the accent colour at the same
    // palette index.
    ByteArray* const png = readBytes(entry);
    if (png == nullptr) {
        return false;
    }
    ObjectArray* const fonts = runtime::newObjectArray(3);
    block->promoFontImages = fonts;
    (*fonts)[kFontNormal] = profile::Image::createImage(png, 0, png->length);
    (*fonts)[kFontAccent] = createRecolouredImage(png, 0, png->length, 1, kFontAccentColour);
    (*fonts)[kFontRed] = createRecolouredImage(png, 0, png->length, 1, kFontRedColour);
    // Only the normal image is required; a recoloured copy that fails to decode is left null.
    if ((*fonts)[kFontNormal] == nullptr) {
        runtime::log("promotion pack: the font image does not decode");
        return false;
    }
    jint lineHeight = 0;
    jint records = 0;
    if (!readCheckedU16(entry, &lineHeight) || !readCheckedU16(entry, &records)) {
        return false;
    }
    const jint recordBytes = glyphRecordBytes();
    const jint tableStart = block->promoReadPosition;
    // Checking the count against whole records up front keeps both passes below inside the entry;
    // each record is a 2-byte code followed by recordBytes bytes.
    if (records > remaining(entry) / (kGlyphCodeBytes + recordBytes)) {
        runtime::log("promotion pack: %d glyph records run past the font entry", records);
        return false;
    }
    // The table is indexed by character code: size it by the largest code there is.
    jint codes = 0;
    // The first pass only reads the codes. Example: narrow records for codes 32, 65 and 90 give
    // codes = 91 and a table of 91 * 4 = 364 bytes, with codes that have no record left at zero.
    for (jint r = 0; r < records; ++r) {
        const jint code = readU16(entry);
        block->promoReadPosition += recordBytes;
        codes = code + 1 > codes ? code + 1 : codes;
    }
    ByteArray* const table = runtime::newByteArray(codes * recordBytes);
    // The second pass starts again at the same place and copies each record into its code's slot;
    // when a code repeats, the later record wins.
    block->promoReadPosition = tableStart;
    for (jint r = 0; r < records; ++r) {
        const jint code = readU16(entry);
        runtime::System::arraycopy(entry, block->promoReadPosition, table, code * recordBytes, recordBytes);
        block->promoReadPosition += recordBytes;
    }
    block->promoGlyphTable = table;
    block->promoGlyphCodes = codes;
    block->promoLineHeight = lineHeight;
    return true;
}

// Step 3: the shared images in slot order; then the featured text, whose lines are split by the
// font and the page arrow's width.
bool loadSharedImages(ByteArray* const entry) {
    GameStatics* const block = s();
    // Stops at the first image that is missing or does not decode; slots filled before it stay
    // filled until dropStepData clears all nine.
    for (const jint slot : kSharedImageOrder) {
        profile::Image* image = nullptr;
        if (!readRequiredImage(entry, &image)) {
            return false;
        }
        storeImage(block->promoImages, slot, image);
    }
    return true;
}

// Needs the texts of step 1, the glyph table of step 2 and the left arrow of step 3, which is why
// loadStep calls it after step 3 even when that step failed.
void prepareFeaturedText() {
    GameStatics* const block = s();
    block->promoFeaturedText = expandText(promotionText(block->promoExtraEntry));
}

// One image per product, in product order, into page image slots 0 to productCount() - 1.
bool loadProductImages(ByteArray* const entry) {
    for (jint p = 0; p < productCount(); ++p) {
        profile::Image* image = nullptr;
        if (!readRequiredImage(entry, &image)) {
            return false;
        }
        storeImage(s()->promoPageImages, p, image);
    }
    return true;
}

// Step 5: the featured image, then the current language's badge (the ones before it skipped).
bool loadFeatured(ByteArray* const entry) {
    // The featured image goes to page slot promoExtraEntry; the badges are length-prefixed, one
    // per language, so skipping promoLanguage of them reaches the current one.
    GameStatics* const block = s();
    profile::Image* image = nullptr;
    if (!readRequiredImage(entry, &image)) {
        return false;
    }
    storeImage(block->promoPageImages, block->promoExtraEntry, image);
    for (jint l = 0; l < block->promoLanguage; ++l) {
        if (!skipBytes(entry)) {
            return false;
        }
    }
    block->promoBadgeImage = readImage(entry);
    return block->promoBadgeImage != nullptr;
}

// Steps 6 and 7: a list page's title image, then one icon per member of its list.
bool loadListPage(ByteArray* const entry, const jint list) {
    // list is 0 for step 6 and 1 for step 7; the icons go into the array makeTables sized from
    // that list's length.
    GameStatics* const block = s();
    profile::Image* title = nullptr;
    if (!readRequiredImage(entry, &title)) {
        return false;
    }
    storeImage(block->promoListTitles, list, title);
    ObjectArray* const icons = block->promoListIcons != nullptr
                                   ? static_cast<ObjectArray*>((*block->promoListIcons)[list])
                                   : nullptr;
    for (jint k = 0; k < listLength(list); ++k) {
        profile::Image* icon = nullptr;
        if (!readRequiredImage(entry, &icon)) {
            return false;
        }
        storeImage(icons, k, icon);
    }
    return true;
}

// Step 8: the fourth special page's image, then the extra image of the languages of constant
// strings 49 and 50 (in that order in the entry).
bool loadFourthPage(ByteArray* const entry) {
    // The extra image is read at most once: when it is already there, or the language is neither
    // of the two, the step succeeds after the page image alone. For the second language, the first
    // language's image is skipped first.
    GameStatics* const block = s();
    profile::Image* image = nullptr;
    if (!readRequiredImage(entry, &image)) {
        return false;
    }
    storeImage(block->promoPageImages, productCount() + kFourthSpecialPage, image);
    String* const code = languageCode();
    const bool first = equalsConstant(code, kFirstExtraLanguage);
    if (block->promoExtraImage != nullptr || (!first && !equalsConstant(code, kSecondExtraLanguage))) {
        return true;
    }
    if (!first && !skipBytes(entry)) {
        return false;
    }
    block->promoExtraImage = readImage(entry);
    return block->promoExtraImage != nullptr;
}

bool loadClosingImage(ByteArray* const entry) {
    profile::Image* image = nullptr;
    if (!readRequiredImage(entry, &image)) {
        return false;
    }
    storeImage(s()->promoPageImages, productCount() + kClosingPage, image);
    return true;
}

// Forgets what a failed step stored.
void dropStepData(const jint step) {
    // Each case undoes what the matching load step stores, so a failed step leaves its pages empty
    // instead of half filled. The texts become an empty array, which promotionText treats as
    // having no slots.
    GameStatics* const block = s();
    switch (step) {
    case kTextsStep:
        block->promoTexts = runtime::newObjectArray(0, runtime::kString);
        block->promoCommands = nullptr;
        break;
    case kFontStep:
        block->promoFontImages = nullptr;
        block->promoGlyphTable = nullptr;
        block->promoGlyphCodes = 0;
        block->promoLineHeight = 0;
        break;
    case kSharedImagesStep:
        for (const jint slot : kSharedImageOrder) {
            storeImage(block->promoImages, slot, nullptr);
        }
        break;
    case kProductImagesStep:
        for (jint p = 0; p < productCount(); ++p) {
            storeImage(block->promoPageImages, p, nullptr);
        }
        break;
    case kFeaturedStep:
        storeImage(block->promoPageImages, block->promoExtraEntry, nullptr);
        block->promoBadgeImage = nullptr;
        break;
    case kFirstListStep:
    // A fresh array of the list's length replaces the icons, so nothing of a partly read list
    // remains.
    case kSecondListStep: {
        const jint list = step - kFirstListStep;
        storeImage(block->promoListTitles, list, nullptr);
        if (block->promoListIcons != nullptr) {
            (*block->promoListIcons)[list] = runtime::newObjectArray(listLength(list));
        }
        break;
    }
    case kFourthPageStep:
        storeImage(block->promoPageImages, productCount() + kFourthSpecialPage, nullptr);
        block->promoExtraImage = nullptr;
        break;
    case kClosingImageStep:
        storeImage(block->promoPageImages, productCount() + kClosingPage, nullptr);
        break;
    default:
        break;
    }
}

// Step -1: the tables the later steps fill.
void makeTables() {
    // Runs as step -1, before any image step: storeImage ignores a null table, so a step run
    // without these tables keeps nothing.
    GameStatics* const block = s();
    block->promoImages = runtime::newObjectArray(kImageSlots);
    block->promoPageImages = runtime::newObjectArray(block->promoPageCount);
    block->promoListTitles = runtime::newObjectArray(kListPages);
    block->promoListIcons = runtime::newObjectArray(kListPages);
    for (jint list = 0; list < kListPages; ++list) {
        (*block->promoListIcons)[list] = runtime::newObjectArray(listLength(list));
    }
}

// Reads the entry of a loading step.
bool runEntryStep(const jint step) {
    // The entry number equals the step number.
    ByteArray* const entry = readDataEntry(step);
    if (entry == nullptr) {
        runtime::log("promotion pack: no entry %d for loading step %d", step, step);
        return false;
    }
    switch (step) {
    case kTextsStep:
        return loadTexts(entry);
    case kFontStep:
        return loadFont(entry);
    case kSharedImagesStep:
        return loadSharedImages(entry);
    case kProductImagesStep:
        return loadProductImages(entry);
    case kFeaturedStep:
        return loadFeatured(entry);
    case kFirstListStep:
    case kSecondListStep:
        return loadListPage(entry, step - kFirstListStep);
    case kFourthPageStep:
        return loadFourthPage(entry);
    case kClosingImageStep:
        // With the closing switch off this step succeeds without reading anything from the entry.
        return !switchOn(kClosingPageSwitch) || loadClosingImage(entry);
    default:
        return true;
    }
}

// Whether a step reads an entry (the closing image only with switch 1).
bool readsEntry(const jint step) {
    // Steps 1 to 8 always read an entry, step 9 only with the closing switch, and step -1, step 0
    // and any step after 9 never do.
    if (step == kClosingImageStep) {
        return switchOn(kClosingPageSwitch) != 0;
    }
    return step >= kTextsStep && step < kClosingImageStep;
}

// Appends the characters of line [from, to) of units to out.
void appendUnits(runtime::StringBuffer* const out, const std::u16string& units, const std::size_t from,
                 const std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        out->appendChar(units[i]);
    }
}

// Sum of the glyph widths over [from, to); a character outside the glyph table adds 0.
jint unitsWidth(const std::u16string& units, const std::size_t from, const std::size_t to) {
    jint width = 0;
    for (std::size_t i = from; i < to; ++i) {
        width += glyphField(units[i], kGlyphWidth);
    }
    return width;
}

} // namespace

// n is 1-based: switch n is promoSwitches[n - 1], and only the exact value 1 turns it on; a
// missing table or index reads as off.
jboolean switchOn(const jint n) {
    IntArray* const switches = s()->promoSwitches;
    return switches != nullptr && switches->inBounds(n - 1) && (*switches)[n - 1] == 1 ? 1 : 0;
}

// k is 1-based as well; -1 means no slot, which promotionText treats as out of range and answers
// with null.
jint fixedTextSlot(const jint k) {
    IntArray* const slots = s()->promoTextSlots;
    return slots != nullptr && slots->inBounds(k - 1) ? (*slots)[k - 1] : -1;
}

String* promotionText(const jint slot) {
    ObjectArray* const texts = s()->promoTexts;
    return texts != nullptr && texts->inBounds(slot) ? static_cast<String*>((*texts)[slot]) : nullptr;
}

// The short and long labels are the same text; a null label becomes the empty constant.
runtime::Command* newCommand(String* const label, const jint type, const jint priority) {
    auto* const command = runtime::newObject<runtime::Command>();
    command->setLabels(label != nullptr ? label : getConstantString(kEmptyText),
                       label != nullptr ? label : getConstantString(kEmptyText));
    command->setType(type, priority);
    return command;
}

jboolean loadConfiguration() {
    // Availability is cleared first, so every failure path below leaves the promotion off.
    GameStatics* const block = s();
    block->promotionAvailable = 0;
    block->promoAvailableCount = 0;
    if (!readDataIndex()) {
        runtime::log("promotion pack: no table of contents; the promotion stays off");
        return 0;
    }
    ByteArray* const entry = readDataEntry(0);
    if (entry == nullptr || !readConfigurationEntry(entry)) {
        runtime::log(
            "promotion pack: the configuration entry is missing or cut short; the promotion stays off");
        block->promoProducts = nullptr;
        block->promoEntryLists = nullptr;
        block->promoSwitches = nullptr;
        return 0;
    }
    // A version that differs from the code's is only logged; the configuration is still used.
    if (block->promoDataVersion->equals(block->promoCodeVersion) == 0) {
        runtime::log("promotion pack: data version differs from the code's");
    }
    // Example: 6 products with the closing switch on give 6 + 4 + 1 = 11 pages. The count has to
    // be set before resolvePages sizes its tables from it.
    block->promoPageCount = productCount() + kSpecialPages + (switchOn(kClosingPageSwitch) ? 1 : 0);
    resolvePages();
    block->promoAvailableCount = countPromotionEntries();
    block->promotionAvailable = block->promoAvailableCount > 0 ? 1 : 0;
    return 1;
}

// Loading runs from step -1 up to this value; with 11 pages the last step is 14. The steps after 9
// read nothing, and the last one clears the index.
jint lastLoadStep() {
    return s()->promoPageCount + 3;
}

void loadStep(const jint step) {
    GameStatics* const block = s();
    // Every step reads its entry from byte 0.
    block->promoReadPosition = 0;
    if (step == -1) {
        makeTables();
        return;
    }
    // Step 0 reads the pack's index; a failure there is only logged.
    if (step == 0) {
        if (!readDataIndex()) {
            runtime::log("promotion pack: cannot open the pack for loading");
        }
    } else if (readsEntry(step)) {
        if (!runEntryStep(step)) {
            runtime::log("promotion pack: loading step %d dropped its data", step);
            dropStepData(step);
        }
        if (step == kSharedImagesStep) {
            prepareFeaturedText();
        }
    }
    // After the last step the index's entry offsets and count are cleared.
    if (step == lastLoadStep()) {
        block->promoEntryOffsets = nullptr;
        block->promoEntryCount = 0;
    }
}

String* promotionProperty(const jint nameConstant) {
    // Null without a MIDlet, and also when the platform returns null or a value equal to the
    // profile's missing-property text.
    runtime::javax_microedition_midlet_MIDlet* const midlet = s()->promoMidlet;
    if (midlet == nullptr) {
        return nullptr;
    }
    String* const value = midlet->getAppProperty(getConstantString(nameConstant));
    if (value == nullptr || value->equals(runtime::newStringFromCString(profile::kMissingPropertyText)) != 0) {
        return nullptr;
    }
    return value;
}

// Copies length-prefixed bytes out of data; on a short prefix or a length past the end it returns
// null with the position at the end.
ByteArray* readBytes(ByteArray* const data) {
    GameStatics* const block = s();
    jint length = 0;
    if (!readCheckedU16(data, &length)) {
        return nullptr;
    }
    if (length > remaining(data)) {
        runtime::log("promotion pack: %d bytes at %d run past the entry's %d", length,
                     block->promoReadPosition, data->length);
        block->promoReadPosition = data->length;
        return nullptr;
    }
    ByteArray* const bytes = runtime::newByteArray(length);
    runtime::System::arraycopy(data, block->promoReadPosition, bytes, 0, length);
    block->promoReadPosition += length;
    return bytes;
}

profile::Image* readImage(ByteArray* const data) {
    GameStatics* const block = s();
    jint length = 0;
    if (!readCheckedU16(data, &length)) {
        return nullptr;
    }
    if (length > remaining(data)) {
        runtime::log("promotion pack: an image of %d bytes runs past the entry", length);
        block->promoReadPosition = data->length;
        return nullptr;
    }
    // The position moves past the image even when it fails to decode, so the next item in the
    // entry can still be read.
    const jint start = block->promoReadPosition;
    block->promoReadPosition += length;
    profile::Image* const image = profile::Image::createImage(data, start, length);
    if (image == nullptr) {
        runtime::log("promotion pack: the image at %d does not decode", start);
    }
    return image;
}

profile::Image* createRecolouredImage(ByteArray* const png, const jint offset, const jint length,
                                      const jint paletteIndex, const jint rgb) {
    // The range test is written as offset > png->length - length so that offset + length cannot
    // overflow.
    if (png == nullptr || offset < 0 || length < 0 || offset > png->length - length) {
        return nullptr;
    }
    const jint end = offset + length;
    const jbyte* const bytes = png->data();
    // The type of the first PLTE chunk, with its length in the 4 bytes before it.
    jint type = -1;
    // Starting 4 bytes into the image keeps the 4-byte length before the type inside the range.
    // The first place the four letters appear is taken, without walking the chunks one by one.
    for (jint i = offset + 4; i + 4 <= end; ++i) {
        if (bytes[i] == 'P' && bytes[i + 1] == 'L' && bytes[i + 2] == 'T' && bytes[i + 3] == 'E') {
            type = i;
            break;
        }
    }
    const jint chunkLength = type >= 0 ? readBigEndian(bytes + type - 4) : -1;
    const jint entryStart = paletteIndex * kPaletteEntryBytes;
    // The palette entry must lie inside the chunk's data, and the data with its type and CRC
    // inside the image; e.g. palette index 1 needs a chunk of at least 6 bytes. Otherwise the
    // image is decoded unchanged.
    if (type < 0 || paletteIndex < 0 || chunkLength < entryStart + kPaletteEntryBytes ||
        chunkLength > end - type - kPngChunkHeaderBytes) {
        runtime::log("promotion pack: no palette entry %d to recolour; the image is decoded as it is",
                     paletteIndex);
        return profile::Image::createImage(png, offset, length);
    }
    // data points at the chunk's data, just after its type. The CRC covers the type and the data,
    // chunkLength + 4 bytes, and is written straight after the data so the decoder accepts the
    // changed palette.
    jbyte* const data = png->data() + type + 4;
    data[entryStart] = static_cast<jbyte>(rgb >> 16);
    data[entryStart + 1] = static_cast<jbyte>(rgb >> 8);
    data[entryStart + 2] = static_cast<jbyte>(rgb);
    writeBigEndian(data + chunkLength, crc32(png->data() + type, chunkLength + 4));
    return profile::Image::createImage(png, offset, length);
}

jint glyphField(const jint code, const jint field) {
    // A code, field or table position out of range gives 0.
    GameStatics* const block = s();
    ByteArray* const table = block->promoGlyphTable;
    if (table == nullptr || code < 0 || code >= block->promoGlyphCodes) {
        return 0;
    }
    const jint offsets[] = {block->promoGlyphField0, block->promoGlyphField1, block->promoGlyphField2,
                            block->promoGlyphField3};
    if (field < 0 || field > kGlyphHeight) {
        return 0;
    }
    const jint at = code * glyphRecordBytes() + offsets[field];
    // In the wide format x and y take two bytes, low byte first, while width and height take one.
    // Example: the wide record of code 65 starts at 65 * 6 = 390, so its y is bytes 392 and 393.
    const bool twoBytes = block->promoGlyphFormat == kWideGlyphFormat && field < kGlyphWidth;
    if (!table->inBounds(at) || (twoBytes && !table->inBounds(at + 1))) {
        return 0;
    }
    const jint low = (*table)[at] & 0xFF;
    return twoBytes ? low + (((*table)[at + 1] & 0xFF) << 8) : low;
}

jint bitmapTextWidth(String* const text) {
    if (text == nullptr) {
        return 0;
    }
    jint width = 0;
    for (jint i = 0; i < text->length(); ++i) {
        width += glyphField(text->charAt(i), kGlyphWidth);
    }
    return width;
}

// Example: a screen 240 wide and a 10-pixel arrow give 240 - 2 * (10 + 8) = 204.
jint pageTextWidth() {
    GameStatics* const block = s();
    ObjectArray* const images = block->promoImages;
    auto* const arrow = images != nullptr && images->inBounds(kLeftArrow)
                            ? static_cast<profile::Image*>((*images)[kLeftArrow])
                            : nullptr;
    const jint arrowWidth = arrow != nullptr ? arrow->getWidth() : 0;
    return block->promoScreenWidth - 2 * (arrowWidth + kArrowGap);
}

String* expandText(String* const text) {
    if (text == nullptr) {
        return nullptr;
    }
    // Upper-casing comes first, so a backslash followed by a lower-case n also ends a line.
    String* const upper = text->toUpperCase();
    // The kept characters, line by line.
    std::u16string lines[kFeaturedLines];
    jint line = 0;
    // Text after kFeaturedLines lines is dropped, and characters outside the kept ranges are
    // removed rather than drawn.
    for (jint i = 0; i < upper->length() && line < kFeaturedLines; ++i) {
        const jchar c = upper->charAt(i);
        const bool escape = c == kBackslash && i + 1 < upper->length() && upper->charAt(i + 1) == 'N';
        if (c == kLineFeed || escape) {
            line += 1;
            i += escape ? 1 : 0;
            continue;
        }
        if ((c >= kFirstKept && c <= kLastKept) || c == kKeptExtra) {
            lines[line].push_back(static_cast<char16_t>(c));
        }
    }
    // line counts the breaks seen, so line + 1 lines are in use, at most kFeaturedLines.
    const jint usedLines = line < kFeaturedLines ? line + 1 : kFeaturedLines;
    // Lines wider than the page are split at their last blank that fits, or cut with a mark.
    const jint limit = pageTextWidth();
    String* const mark = getConstantString(kSplitMark);
    const jint markWidth = bitmapTextWidth(mark);
    runtime::StringBuffer* const out = runtime::newStringBuffer(kBufferCapacity);
    jint written = 0;
    for (jint l = 0; l < usedLines && written < kFeaturedLines; ++l) {
        const std::u16string& units = lines[l];
        std::size_t start = 0;
        do {
            std::size_t end = units.size();
            bool cut = false;
            // A limit of 0 or less turns wrapping off. fit ends up as the position after the last
            // character that fits. Example: limit 50, every glyph 10 wide, line AB CDEF: fit is 5,
            // the blank at 2 ends the first piece AB, and CDEF (40) fits on the next.
            if (limit > 0 && unitsWidth(units, start, end) > limit) {
                std::size_t fit = start;
                while (fit < end && unitsWidth(units, start, fit + 1) <= limit) {
                    ++fit;
                }
                // The blank found becomes the end of the piece, so it is not drawn; a blank at
                // start itself is not accepted, which sends such a line to the cut below.
                const std::size_t blank = units.find_last_of(kBlank, fit);
                if (blank != std::u16string::npos && blank > start && blank <= fit) {
                    end = blank;
                } else {
                    // One word wider than the page: cut where the word and the mark fit.
                    std::size_t keep = start;
                    // keep grows while the characters and the mark fit together; at least one
                    // character is kept so the loop always moves forward.
                    while (keep < fit && unitsWidth(units, start, keep + 1) + markWidth <= limit) {
                        ++keep;
                    }
                    end = keep > start ? keep : start + 1;
                    cut = true;
                }
            }
            if (written > 0) {
                out->appendChar(kLineFeed);
            }
            appendUnits(out, units, start, end);
            if (cut) {
                out->append(mark);
            }
            written += 1;
            start = end;
            // Blanks at the start of the next piece are skipped, so no wrapped line begins with
            // one.
            while (start < units.size() && units[start] == kBlank) {
                ++start;
            }
        } while (start < units.size() && written < kFeaturedLines);
    }
    String* const result = out->toString();
    // A result that fails the trimmed-text checks gives null instead of an empty featured text.
    if (!testTrimmedText(result, kTextAllChecks)) {
        return nullptr;
    }
    return result;
}

// With all 0 only the page images and the list's scroll state go; the shared images, font, texts
// and commands stay loaded.
void releasePageData(const jboolean all) {
    GameStatics* const block = s();
    block->promoListIcons = nullptr;
    block->promoListTitles = nullptr;
    block->promoPageImages = nullptr;
    block->promoBadgeImage = nullptr;
    block->promoExtraImage = nullptr;
    block->promoListRowCount = 0;
    block->promoListFirstVisible = 0;
    block->promoListSelected = 0;
    block->promoListVisibleRows = 0;
    if (all == 0) {
        return;
    }
    block->promoImages = nullptr;
    block->promoFontImages = nullptr;
    block->promoGlyphTable = nullptr;
    block->promoGlyphCodes = 0;
    block->promoTexts = nullptr;
    block->promoFeaturedText = nullptr;
    block->promoLoadingText = nullptr;
    block->promoLineWidths = nullptr;
    block->promoCommands = nullptr;
    // Asks for a collection once the references above are dropped.
    runtime::System::gc();
}

void markVisited() {
    GameStatics* const block = s();
    // The store's existence is the marker: it is opened with creation allowed and closed at once,
    // with no record written.
    profile::RecordStore* const store =
        profile::RecordStore::openRecordStore(getConstantString(kVisitedStore), 1);
    if (runtime::exceptionPending() || store == nullptr) {
        runtime::catchException(runtime::kException);
        runtime::log("promotion: the visited marker could not be created");
        return;
    }
    store->closeRecordStore();
    if (runtime::exceptionPending()) {
        runtime::catchException(runtime::kException);
        runtime::log("promotion: the visited marker could not be written");
        return;
    }
    block->promoVisitKnown = 1;
    block->promoVisited = 1;
}

jboolean wasVisited() {
    GameStatics* const block = s();
    // The answer is cached after the first check; markVisited sets the same cache.
    if (block->promoVisitKnown != 0) {
        return block->promoVisited;
    }
    profile::RecordStore* const store =
        profile::RecordStore::openRecordStore(getConstantString(kVisitedStore), 0);
    // Opening without creation fails when the marker store does not exist; the pending exception
    // is then caught.
    const bool found = !runtime::exceptionPending() && store != nullptr;
    if (!found) {
        runtime::catchException(runtime::kException);
    }
    block->promoVisitKnown = 1;
    block->promoVisited = found ? 1 : 0;
    return block->promoVisited;
}

} // namespace game::promotion
