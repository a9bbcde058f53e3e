/*
 * Hands back the font's own glyph by reference, with no copy; every code 0-255 has one.
 */
#include "render/code_page_437_font.h"
#include "render/screen_image.h"

namespace quipola::render {

const std::array<std::uint8_t, 16>& glyphRows(std::uint8_t code) {
    return kCodePage437Font[code];
}

}  // namespace quipola::render
