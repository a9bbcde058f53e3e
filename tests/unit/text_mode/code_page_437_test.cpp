/*
 * Tests the code page 437 tables: the Unicode glyph and ASCII fallback for a set of known codes,
 * that the glyphs are distinct apart from the blank ones, and that every glyph is one terminal
 * column wide as measured by wcwidth under a UTF-8 locale.
 */
#include "text_mode/code_page_437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <string>

namespace quipola {
namespace {

struct GlyphCase {
    std::uint8_t code;
    char32_t unicode;
    // Pairs the line-drawing piece a code stands for with the single ASCII character shown in its
    // place.
    AsciiFallback fallback;
};

using P = LinePiece;

// Codes 0, 32 and 255 all look blank, but 255 maps to the no-break space rather than a plain
// space.
const GlyphCase kGlyphCases[] = {
    {0, U' ', {P::None, ' '}},
    {1, U'☺', {P::None, '@'}},
    {2, U'☻', {P::None, '@'}},
    {15, U'☼', {P::None, '*'}},
    {24, U'↑', {P::None, '^'}},
    {25, U'↓', {P::None, 'v'}},
    {26, U'→', {P::None, '>'}},
    {27, U'←', {P::None, '<'}},
    {32, U' ', {P::None, ' '}},
    {65, U'A', {P::None, 'A'}},
    {126, U'~', {P::None, '~'}},
    {127, U'⌂', {P::None, '^'}},
    {130, U'é', {P::None, 'e'}},
    {176, U'░', {P::Shade, '#'}},
    {179, U'│', {P::Vertical, '|'}},
    {186, U'║', {P::Vertical, '|'}},
    {187, U'╗', {P::DownAndLeft, '+'}},
    {188, U'╝', {P::UpAndLeft, '+'}},
    {191, U'┐', {P::DownAndLeft, '+'}},
    {192, U'└', {P::UpAndRight, '+'}},
    {195, U'├', {P::VerticalAndRight, '+'}},
    {196, U'─', {P::Horizontal, '-'}},
    {197, U'┼', {P::Cross, '+'}},
    {200, U'╚', {P::UpAndRight, '+'}},
    {201, U'╔', {P::DownAndRight, '+'}},
    {205, U'═', {P::Horizontal, '='}},
    {217, U'┘', {P::UpAndLeft, '+'}},
    {218, U'┌', {P::DownAndRight, '+'}},
    {219, U'█', {P::Block, '#'}},
    {224, U'α', {P::None, 'a'}},
    {255, U'\u00A0', {P::None, ' '}},
};

TEST(CodePage437, KnownCodesMapToTheirGlyphsAndFallbacks) {
    for (const GlyphCase& glyph : kGlyphCases) {
        SCOPED_TRACE("code " + std::to_string(glyph.code));
        EXPECT_EQ(unicodeFromCodePage437(glyph.code), glyph.unicode);
        EXPECT_EQ(asciiFallbackFromCodePage437(glyph.code), glyph.fallback);
    }
}

TEST(CodePage437, EveryCodeHasItsOwnGlyphExceptTheBlanks) {
    // 0, 32 and 255 all show blank; every other code looks different from the rest.
    for (int a = 1; a < 255; ++a) {
        for (int b = a + 1; b < 255; ++b) {
            if (a == 32 || b == 32) continue;
            EXPECT_NE(unicodeFromCodePage437(static_cast<std::uint8_t>(a)),
                      unicodeFromCodePage437(static_cast<std::uint8_t>(b)))
                << "codes " << a << " and " << b;
        }
    }
}

TEST(CodePage437, EveryGlyphTakesOneColumn) {
    // The screen is a grid: a glyph two columns wide would push the rest of its row along.
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (int code = 0; code < 256; ++code) {
        const char32_t glyph = unicodeFromCodePage437(static_cast<std::uint8_t>(code));
        // wcwidth depends on LC_CTYPE, which is why the UTF-8 locale must be active before
        // measuring.
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1) << "code " << code;
    }
    std::setlocale(LC_CTYPE, previous.c_str());
}

}  // namespace
}  // namespace quipola
