/*
 * Checks glyphRows, the 16 rows of 8 pixels drawn for each code page 437 byte, against a hex font
 * file read separately from QUIPOLA_UNIFONT_HEX. Both sides are compared as 32 uppercase hex
 * digits, two per row. One test names a few code points directly. The other maps all 256 codes
 * through unicodeFromCodePage437, requiring codes 0, 32 and 255 to be blank and every other glyph
 * to match a non-blank font entry.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "render/screen_image.h"
#include "text_mode/code_page_437.h"

namespace quipola::render {
namespace {

// The hex font the glyphs were converted from, read here on its own: code point -> its digits.
std::map<char32_t, std::string> readHexFont() {
    std::map<char32_t, std::string> font;
    std::ifstream file(QUIPOLA_UNIFONT_HEX);
    std::string line;
    while (std::getline(file, line)) {
        // Lines without a colon are skipped; the part before the colon is the code point in hex,
        // and the rest is the row digits.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        font[static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16))] =
            line.substr(colon + 1);
    }
    return font;
}

const std::map<char32_t, std::string>& hexFont() {
    // Read once on first use and shared by both tests; an unreadable file gives an empty map,
    // which each test asserts against.
    static const auto font = readHexFont();
    return font;
}

std::string hexRows(const std::array<std::uint8_t, 16>& rows) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t row : rows) {
        // High nibble first, so a row of 0x3C reads "3C".
        text += kDigits[row >> 4];
        text += kDigits[row & 0x0F];
    }
    return text;
}

std::string codePointName(char32_t codePoint) {
    char name[16];
    // At least four digits: 0x263A prints as "U+263A" and 0x41 as "U+0041".
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

struct GlyphCase {
    std::uint8_t code;
    char32_t codePoint;
};

// Faces, a sun, the house, a double line and the full block: named by their Unicode points here,
// not through the program's own code page table.
const GlyphCase kGlyphCases[] = {
    {1, 0x263A}, {2, 0x263B}, {15, 0x263C}, {127, 0x2302}, {205, 0x2550}, {219, 0x2588},
};

TEST(GlyphRows, KnownCodesHaveTheFontsOwnRowsForTheirUnicodePoints) {
    ASSERT_FALSE(hexFont().empty()) << QUIPOLA_UNIFONT_HEX << " could not be read";
    for (const GlyphCase& glyph : kGlyphCases) {
        SCOPED_TRACE("code " + std::to_string(glyph.code) + ", " + codePointName(glyph.codePoint));
        const auto found = hexFont().find(glyph.codePoint);
        ASSERT_NE(found, hexFont().end());
        ASSERT_EQ(found->second.size(), 32u) << "an 8-wide glyph";
        EXPECT_EQ(hexRows(glyphRows(glyph.code)), found->second);
    }
}

TEST(GlyphRows, EveryCodeButTheBlankOnesHasTheRowsOfItsUnicodePoint) {
    ASSERT_FALSE(hexFont().empty()) << QUIPOLA_UNIFONT_HEX << " could not be read";
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        const char32_t codePoint = unicodeFromCodePage437(byte);
        SCOPED_TRACE("code " + std::to_string(code) + ", " + codePointName(codePoint));
        if (code == 0 || code == 32 || code == 255) {
            EXPECT_EQ(hexRows(glyphRows(byte)), std::string(32, '0'));
            continue;
        }
        const auto found = hexFont().find(codePoint);
        ASSERT_NE(found, hexFont().end());
        EXPECT_EQ(hexRows(glyphRows(byte)), found->second);
        EXPECT_NE(found->second, std::string(32, '0')) << "a visible character drawn blank";
    }
}

}  // namespace
}  // namespace quipola::render
