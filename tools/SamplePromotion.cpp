// The sample promotion data file (see SamplePromotion.h).
#include "tools/SamplePromotion.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "tools/PngWriter.h"
#include "tools/SpriteCanvas.h"

namespace tools {

namespace {

constexpr std::int32_t kFileNameConstant = 0;
constexpr std::int32_t kCodeVersionConstant = 66;
constexpr int kCountBytes = 2;
constexpr int kOffsetBytes = 4;
constexpr std::int32_t kSplitMarkConstant = 47;
constexpr std::int32_t kFirstExtraLanguageConstant = 49;
constexpr std::int32_t kSecondExtraLanguageConstant = 50;

// The font: the 3 x 5 label font at three times its size, 20 glyphs a row (glyph x and y are bytes).
constexpr int kFontScale = 3;
constexpr int kGlyphsPerRow = 20;
constexpr std::size_t kFixedTexts = 13;

std::string narrow(const std::u16string& text) {
    return {text.begin(), text.end()};
}

// Appends the low width bytes of value, least significant first, and drops any higher bits; 0x1234
// at width 2 gives 34 12.
void putLE(Bytes& out, const std::uint32_t value, const int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A byte string: u16 length, then one byte per character.
void putText(Bytes& out, const std::string& text) {
    // The length is written in 2 bytes, so it is taken modulo 65536. Each char is copied as one
    // byte, with no encoding step.
    putLE(out, static_cast<std::uint32_t>(text.size()), 2);
    out.insert(out.end(), text.begin(), text.end());
}

// A u16 count of strings followed by each string in putText form; {"OK"} becomes 01 00 02 00 'O'
// 'K'.
void putTextList(Bytes& out, const std::vector<std::string>& texts) {
    putLE(out, static_cast<std::uint32_t>(texts.size()), 2);
    for (const std::string& text : texts) {
        putText(out, text);
    }
}

// Little-endian reads over [position, end) that report running out.
struct LEReader {
    const Bytes& data;
    std::size_t position;
    std::size_t end;

    // The caller must keep position <= end, because the unsigned subtraction would wrap otherwise.
    // On a short read, position and value are left untouched and false is returned, so a loop can
    // stop at the first missing field.
    bool read(const int width, std::uint32_t& value) {
        if (end - position < static_cast<std::size_t>(width)) {
            return false;
        }
        value = 0;
        for (int i = 0; i < width; ++i) {
            value |= std::uint32_t{data[position + static_cast<std::size_t>(i)]} << (8 * i);
        }
        position += static_cast<std::size_t>(width);
        return true;
    }
};

// Palette indices of the pictures.
enum Ink : std::uint8_t { kClear, kInk1, kInk2, kInk3, kInk4 };

// A picture as a palette PNG: the canvas over a transparent entry 0 and four inks.
Bytes picture(const SpriteCanvas& canvas, const std::vector<std::uint32_t>& inks) {
    // Palette entry 0 is transparent, so kClear pixels show through, and inks[i] becomes index i +
    // 1, which is kInk1 for inks[0]. Callers pass only as many inks as the drawing uses.
    std::vector<std::uint32_t> palette = {0x00000000};
    palette.insert(palette.end(), inks.begin(), inks.end());
    return palettedPngBytes(canvas.width(), canvas.height(), canvas.indices(), palette);
}

void putPicture(Bytes& out, const Bytes& png) {
    // The size prefix is a u16, so a larger PNG cannot be described and is rejected here rather
    // than written with a wrapped length.
    if (png.size() > 0xFFFF) {
        throw std::length_error("promotion picture over 64 KiB");
    }
    putLE(out, static_cast<std::uint32_t>(png.size()), 2);
    out.insert(out.end(), png.begin(), png.end());
}

// A framed panel with a label, the shape of most promotion pictures.
Bytes panel(const int width, const int height, const std::string& text, const std::uint32_t face,
            const std::uint32_t edge) {
    SpriteCanvas c(width, height);
    c.fill(0, 0, width, height, kInk1);
    c.frame(0, 0, width, height, kInk2);
    c.frame(1, 1, width - 2, height - 2, kInk2);
    // Short diagonal strokes every 12 pixels along the top, stopping 6 pixels short of the right
    // edge.
    for (int x = 6; x < width - 6; x += 12) {
        c.line(x, 6, x + 6, 12, kInk3);
    }
    // Large panels get the triple-size label; for example, 320x56 gives scale 3, while 48x48 and
    // 40x40 give scale 1.
    const int scale = width >= 120 && height >= 40 ? 3 : 1;
    const int labelX = (width - SpriteCanvas::labelWidth(text, scale)) / 2;
    // The label is centred in both directions; at height 56 and scale 3 it starts at y = (56 - 15)
    // / 2 = 20.
    c.label(labelX, (height - 5 * scale) / 2, text, kInk4, scale);
    // Face fills kInk1, edge colours both frames and the hatch strokes (kInk2 and kInk3), and the
    // label is drawn in white.
    return picture(c, {face, edge, edge, 0xFFFFFFFF});
}

// The fourth page's picture: a thick frame open in the middle, where the glow behind it shows,
// its label along the top.
Bytes openFrame(const int width, const int height, const std::string& text) {
    constexpr int kThickness = 12;
    SpriteCanvas c(width, height);
    // The top band is three thicknesses (36 px) tall so that it can hold the label, while the
    // other three sides are 12 px. The centre is never filled, so it stays kClear.
    c.fill(0, 0, width, kThickness * 3, kInk1);
    c.fill(0, height - kThickness, width, kThickness, kInk1);
    c.fill(0, 0, kThickness, height, kInk1);
    c.fill(width - kThickness, 0, kThickness, height, kInk1);
    c.frame(0, 0, width, height, kInk2);
    // The inner frame sits one pixel outside the opening. For 200x200 it starts at (11, 35) and is
    // 178x154, so its bottom row is y = 188, the first row of the bottom band.
    c.frame(kThickness - 1, kThickness * 3 - 1, width - 2 * kThickness + 2, height - 4 * kThickness + 2,
            kInk2);
    c.label((width - SpriteCanvas::labelWidth(text, 3)) / 2, kThickness, text, kInk3, 3);
    return picture(c, {0xFFE67E22, 0xFF7E3F0A, 0xFFFFFFFF});
}

// A page arrow: a triangle pointing left or right, in its normal or flashed colour.
Bytes arrow(const bool left, const bool flashed) {
    constexpr int kWidth = 24;
    constexpr int kHeight = 44;
    SpriteCanvas c(kWidth, kHeight);
    if (left) {
        c.polygon({{kWidth - 2, 1}, {kWidth - 2, kHeight - 2}, {1, kHeight / 2}}, kInk1);
    } else {
        c.polygon({{1, 1}, {1, kHeight - 2}, {kWidth - 2, kHeight / 2}}, kInk1);
    }
    c.outline(kInk2);
    return picture(c, {flashed ? 0xFFFF7F00U : 0xFF00B4EFU, 0xFF003040U});
}

// A soft-key image: a rounded key cap, lit when pressed.
Bytes softKey(const bool pressed) {
    constexpr int kWidth = 96;
    constexpr int kHeight = 44;
    SpriteCanvas c(kWidth, kHeight);
    // Two overlapping fills, each inset 2 pixels on one axis, leave the four corners clear, which
    // makes the cap look rounded.
    c.fill(2, 0, kWidth - 4, kHeight, kInk1);
    c.fill(0, 2, kWidth, kHeight - 4, kInk1);
    c.frame(2, 2, kWidth - 4, kHeight - 4, kInk2);
    // Only the body colour (kInk1) changes between the normal and pressed images; the frame colour
    // stays the same.
    return picture(c, {pressed ? 0xFF5800F2U : 0xFF303848U, 0xFF00B4EFU});
}

// A soft-key label drawn on the key: a tick or a cross.
Bytes softKeyLabel(const bool left) {
    constexpr int kSize = 24;
    SpriteCanvas c(kSize, kSize);
    if (left) {
        // Every stroke is drawn twice, one pixel apart, to make it 2 pixels thick. left selects
        // the tick and the other branch selects the cross.
        c.line(3, 12, 9, 19, kInk1);
        c.line(9, 19, 20, 4, kInk1);
        c.line(4, 12, 10, 19, kInk1);
        c.line(10, 19, 21, 4, kInk1);
    } else {
        c.line(4, 4, 19, 19, kInk1);
        c.line(19, 4, 4, 19, kInk1);
        c.line(5, 4, 20, 19, kInk1);
        c.line(20, 4, 5, 19, kInk1);
    }
    return picture(c, {0xFFFFFFFF});
}

} // namespace

const PromotionConfiguration& samplePromotionConfiguration() {
    // Built once on first use and shared by reference. The version comes from one of the sample
    // constants, and there is one language, one product and three one-key lists.
    static const PromotionConfiguration configuration = {narrow(sampleConstants()[kCodeVersionConstant].text),
                                                         {"EN"},
                                                         {"P1"},
                                                         {{"L1"}, {"L2"}, {"L3"}},
                                                         "NARROW"};
    return configuration;
}

PromotionConfiguration promotionOnConfiguration() {
    PromotionConfiguration configuration = samplePromotionConfiguration();
    // The result is a copy, so the shared sample configuration is left unchanged.
    configuration.switches[0] = 1;
    return configuration;
}

std::vector<std::string> samplePromotionTexts() {
    std::vector<std::string> texts = {
        "PLAY P1 TODAY",                          // product page P1
        "New season - every club\\nevery player", // featured page (upper-cased when loaded)
        "MORE GAMES",                             // list page 1
        "TOP PICKS",                              // list page 2
        "SPECIAL OFFER",                          // fourth special page
    };
    const std::vector<std::string> fixed = {"GET IT NOW", "DOWNLOAD",   "OK",
                                            "BACK",       "MORE GAMES", "TOP PICKS"};
    texts.insert(texts.end(), fixed.begin(), fixed.end());
    // Pads the fixed section with empty strings up to kFixedTexts slots: 5 page texts plus 6 fixed
    // texts plus 7 blanks gives 18, and the three pushes below bring the total to 21. The member
    // texts therefore always follow at a fixed position.
    texts.resize(texts.size() + kFixedTexts - fixed.size());
    texts.push_back("GAME L1");               // list 1's member
    texts.push_back("GAME L2");               // list 2's member
    texts.push_back("THANK YOU FOR PLAYING"); // closing page
    return texts;
}

std::string promotionFontCharacters() {
    // Space is always included. Using a set removes duplicates and yields the characters in
    // ascending byte order, which is the order promotionFontEntry lays glyphs out.
    std::set<char> characters = {' '};
    for (const std::string& text : samplePromotionTexts()) {
        for (const char c : text) {
            // Letters are stored upper-cased to match texts that are upper-cased on load. The
            // split-mark characters below are added as they are, without upper-casing.
            characters.insert(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        }
    }
    for (const char c : narrow(sampleConstants()[kSplitMarkConstant].text)) {
        characters.insert(c);
    }
    // The backslash of the "\\n" sequence gets no glyph; its 'n' is already covered as 'N'.
    characters.erase('\\');
    return {characters.begin(), characters.end()};
}

// The result is a u16 byte length of the whole list, followed by the list itself. {"OK"} gives 06
// 00 01 00 02 00 'O' 'K'.
Bytes promotionTextBlock(const std::vector<std::string>& texts) {
    Bytes list;
    putTextList(list, texts);
    Bytes out;
    out.reserve(list.size() + 2);
    putLE(out, static_cast<std::uint32_t>(list.size()), 2);
    for (const std::uint8_t byte : list) {
        out.push_back(byte);
    }
    return out;
}

Bytes promotionFontEntry(const std::string& characters) {
    const int count = static_cast<int>(characters.size());
    // The number of rows is rounded up, so 41 characters need 3 rows of 20.
    const int rows = (count + kGlyphsPerRow - 1) / kGlyphsPerRow;
    SpriteCanvas c(kGlyphsPerRow * kPromotionGlyphWidth, rows * kPromotionGlyphHeight);
    Bytes records;
    for (int i = 0; i < count; ++i) {
        const int x = (i % kGlyphsPerRow) * kPromotionGlyphWidth;
        const int y = (i / kGlyphsPerRow) * kPromotionGlyphHeight;
        c.label(x, y, std::string(1, characters[static_cast<std::size_t>(i)]), kInk1, kFontScale);
        // Each record is the character code as a u16 (the cast through uint8_t stops codes 128-255
        // from sign-extending), followed by single bytes for x, y, width and height of its cell.
        putLE(records, static_cast<std::uint8_t>(characters[static_cast<std::size_t>(i)]), 2);
        for (const int field : {x, y, kPromotionGlyphWidth, kPromotionGlyphHeight}) {
            records.push_back(static_cast<std::uint8_t>(field));
        }
    }
    // The entry layout is the atlas PNG, then the u16 line height, then the u16 glyph count, then
    // the records in atlas order.
    Bytes out;
    putPicture(out, picture(c, {kPromotionFontColour}));
    putLE(out, kPromotionLineHeight, 2);
    putLE(out, static_cast<std::uint32_t>(count), 2);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

std::vector<Bytes> promotionContentEntries(const PromotionConfiguration& configuration) {
    // File entry 0 is the configuration, so only the remaining entries are built here. The
    // indexing below, up to entries[8], needs kPromotionEntryCount to be at least 10.
    std::vector<Bytes> entries(kPromotionEntryCount - 1);
    Bytes& texts = entries[0];
    // The same text block is repeated once for each configured language.
    for (std::size_t l = 0; l < configuration.languages.size(); ++l) {
        const Bytes block = promotionTextBlock(samplePromotionTexts());
        texts.insert(texts.end(), block.begin(), block.end());
    }
    entries[1] = promotionFontEntry(promotionFontCharacters());
    Bytes& shared = entries[2]; // slots 4-10, 12, 13
    // The order is fixed: left flashed, left normal, right flashed, right normal, tick, cross,
    // banner, key up, key pressed.
    putPicture(shared, arrow(true, true));
    putPicture(shared, arrow(true, false));
    putPicture(shared, arrow(false, true));
    putPicture(shared, arrow(false, false));
    putPicture(shared, softKeyLabel(true));
    putPicture(shared, softKeyLabel(false));
    putPicture(shared, panel(320, 56, "TARNWICK", 0xFF0A3D62, 0xFF00B4EF));
    putPicture(shared, softKey(false));
    putPicture(shared, softKey(true));
    for (const std::string& product : configuration.products) {
        putPicture(entries[3], panel(200, 150, product, 0xFF1E6F3C, 0xFF0B2E18));
    }
    putPicture(entries[4], panel(240, 160, "FEATURED", 0xFF7A1F2B, 0xFF3A0A10));
    for (const std::string& language : configuration.languages) {
        putPicture(entries[4], panel(48, 48, language, 0xFFF1C40F, 0xFF7D6608));
    }
    // Only the first two configured lists get pages, each with a header panel and one small panel
    // per key.
    for (int list = 0; list < 2; ++list) {
        Bytes& page = entries[static_cast<std::size_t>(5 + list)];
        putPicture(page, panel(300, 48, list == 0 ? "LIST 1" : "LIST 2", 0xFF2C3E50, 0xFF00B4EF));
        for (const std::string& key : configuration.lists[list]) {
            putPicture(page, panel(40, 40, key, 0xFF8E44AD, 0xFF4A235A));
        }
    }
    putPicture(entries[7], openFrame(200, 200, "OFFER"));
    // The other two pictures on this page are labelled with two of the sample constants, read at
    // the indices kFirstExtraLanguageConstant and kSecondExtraLanguageConstant.
    putPicture(entries[7], panel(160, 60, narrow(sampleConstants()[kFirstExtraLanguageConstant].text),
                                 0xFF16A085, 0xFF0B5345));
    putPicture(entries[7], panel(160, 60, narrow(sampleConstants()[kSecondExtraLanguageConstant].text),
                                 0xFF2980B9, 0xFF154360));
    putPicture(entries[8], panel(200, 120, "THANKS", 0xFF34495E, 0xFF17202A));
    return entries;
}

Bytes buildPromotionFile(const std::vector<Bytes>& entries) {
    Bytes out;
    // An offset table has one more slot than there are entries. Entry i spans [offset i, offset
    // i+1), measured from the first byte after the table. Sizes 3 and 5 give count 3 and offsets
    // 0, 3, 8.
    putLE(out, static_cast<std::uint32_t>(entries.size() + 1), kCountBytes);
    std::uint32_t offset = 0;
    putLE(out, offset, kOffsetBytes);
    for (const Bytes& entry : entries) {
        offset += static_cast<std::uint32_t>(entry.size());
        putLE(out, offset, kOffsetBytes);
    }
    for (const Bytes& entry : entries) {
        out.insert(out.end(), entry.begin(), entry.end());
    }
    return out;
}

Bytes promotionConfigurationEntry(const PromotionConfiguration& configuration) {
    Bytes out;
    // A u16 zero at the start of the entry.
    putLE(out, 0, 2); // skipped by the reader
    // The field order here (version, languages, products, each list, switches, font version) is
    // the layout the reader expects.
    putText(out, configuration.version);
    putTextList(out, configuration.languages);
    putTextList(out, configuration.products);
    for (const std::vector<std::string>& list : configuration.lists) {
        putTextList(out, list);
    }
    for (const std::uint16_t value : configuration.switches) {
        putLE(out, value, 2);
    }
    putText(out, configuration.fontVersion);
    return out;
}

Bytes samplePromotionData() {
    return samplePromotionData(samplePromotionConfiguration());
}

Bytes samplePromotionData(const PromotionConfiguration& configuration) {
    // The configuration goes first so that it becomes entry 0, the entry checkSamplePromotionData
    // compares.
    std::vector<Bytes> entries = {promotionConfigurationEntry(configuration)};
    for (Bytes& entry : promotionContentEntries(configuration)) {
        entries.push_back(std::move(entry));
    }
    return buildPromotionFile(entries);
}

void checkSamplePromotionData(const Bytes& archive, const std::vector<DirectoryEntry>& directory,
                              std::vector<std::string>& problems) {
    const std::string name = narrow(sampleConstants()[kFileNameConstant].text);
    const DirectoryEntry* file = findDirectoryEntry(directory, name);
    if (file == nullptr) {
        problems.push_back("promotion data " + name + " is missing");
        return;
    }
    const std::size_t start = static_cast<std::size_t>(file->offset);
    LEReader in{archive, start, start + static_cast<std::size_t>(file->size)};
    std::uint32_t count = 0;
    std::vector<std::uint32_t> offsets;
    // Reading stops at the first offset that is missing or smaller than the one before it, so
    // offsets.size() falls short of count in either case.
    if (in.read(kCountBytes, count)) {
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t offset = 0;
            if (!in.read(kOffsetBytes, offset) || (!offsets.empty() && offset < offsets.back())) {
                break;
            }
            offsets.push_back(offset);
        }
    }
    // The count must match the number of entries samplePromotionData writes, plus one. The bytes
    // left after the table must equal the last offset, so the data exactly fills the file.
    // Short-circuit evaluation means offsets.back() is reached only when offsets holds count
    // values.
    if (count != kPromotionEntryCount + 1 || offsets.size() != count ||
        in.end - in.position != offsets.back()) {
        problems.push_back("promotion data " + name + ": index cut short or out of order");
        return;
    }
    // Only entry 0 is compared byte for byte, against a freshly built sample configuration; the
    // other entries are checked only through the index.
    const Bytes expected = promotionConfigurationEntry(samplePromotionConfiguration());
    // The offsets count from the end of the table, which is where in.position now stands.
    const auto first = archive.begin() + static_cast<std::ptrdiff_t>(in.position + offsets[0]);
    if (Bytes(first, first + static_cast<std::ptrdiff_t>(offsets[1] - offsets[0])) != expected) {
        problems.push_back("promotion data " + name + ": entry 0 is not the sample configuration");
    }
}

} // namespace tools
