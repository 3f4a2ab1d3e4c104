// The promotion data file of the sample set (archive entry C0): a little-endian index of entry
// offsets, then the entries: 0 the configuration the promotion set-up reads at start-up, 1 the
// screen texts, 2 the bitmap font, 3-9 the pictures the loading steps read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/SampleData.h"

namespace tools {

// Entries of the sample promotion file: 0 the configuration, 1-9 what the loading steps read.
inline constexpr int kPromotionEntryCount = 10;
// Configuration switches of entry 0, all 0 in the sample (no closing page).
inline constexpr int kPromotionSwitches = 8;
// The bitmap font's line height and glyph size, and its colour (palette entry 1).
inline constexpr int kPromotionLineHeight = 18;
inline constexpr int kPromotionGlyphWidth = 12; // the advance, one blank column included
inline constexpr int kPromotionGlyphHeight = 15;
// Mid grey: readable on the white pages and on the black ones of switch 1.
inline constexpr std::uint32_t kPromotionFontColour = 0xFF8C8C8C;

// The configuration entry's text lists, in file order after the version text.
struct PromotionConfiguration {
    std::string version;                // equals constant string 66
    std::vector<std::string> languages; // language codes
    std::vector<std::string> products;  // product ids, one page each
    std::vector<std::string> lists[3];  // entry keys of list pages 1 and 2 and a third list
    std::string fontVersion;            // differs from constant string 26: 4-byte glyph records
    std::array<std::uint16_t, kPromotionSwitches> switches{}; // 1 = on
};
const PromotionConfiguration& samplePromotionConfiguration();
// The sample configuration with switch 1 on (the closing page): the promotion-on archive's.
PromotionConfiguration promotionOnConfiguration();

// The screen texts of the one language, in text-slot order: the page texts (product pages,
// featured, list pages 1 and 2, fourth page), the 13 fixed texts, list 1's and list 2's members,
// the closing page's text.
std::vector<std::string> samplePromotionTexts();
// The characters the bitmap font has a glyph for.
std::string promotionFontCharacters();

// A promotion data file over entries (an empty one is an empty range).
Bytes buildPromotionFile(const std::vector<Bytes>& entries);
// Entry 0 of the promotion file for configuration.
Bytes promotionConfigurationEntry(const PromotionConfiguration& configuration);
// Entries 1-9 of the promotion file for configuration (texts, font, pictures).
std::vector<Bytes> promotionContentEntries(const PromotionConfiguration& configuration);
// The entry-1 text block of one language: u16 size, then the texts as a text list.
Bytes promotionTextBlock(const std::vector<std::string>& texts);
// The entry-2 font: the PNG (u16 length + bytes), the line height, the record count and the
// 4-byte glyph records (x, y, width, height) of every character of characters.
Bytes promotionFontEntry(const std::string& characters);
// The sample promotion data file over configuration (the sample's by default).
Bytes samplePromotionData();
Bytes samplePromotionData(const PromotionConfiguration& configuration);

// Reads the promotion file back out of an archive the way the game's reader walks it; adds a
// missing file, a cut index or entry, or a configuration unlike the sample's to problems.
void checkSamplePromotionData(const Bytes& archive, const std::vector<DirectoryEntry>& directory,
                              std::vector<std::string>& problems);

} // namespace tools
