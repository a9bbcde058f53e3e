/*
 * Widens a font row from eight dots to nine by shifting it left one place and filling the new low
 * bit.
 */
#include "render/cell_dots.h"

#include <cstddef>

#include "render/code_page_437_font.h"

namespace quipola::render {
namespace {

constexpr std::uint8_t kFirstLineDrawingCode = 0xC0;
constexpr std::uint8_t kLastLineDrawingCode = 0xDF;

}  // namespace

std::uint16_t cellRowDots(std::uint8_t code, int row) {
    const unsigned eight = kCodePage437Font[code][static_cast<std::size_t>(row)];
    const bool repeatsEighth = code >= kFirstLineDrawingCode && code <= kLastLineDrawingCode;
    // A row byte of 0xFF gives 0x1FF for a line-drawing code such as 0xC4, but 0x1FE for a code
    // outside 0xC0-0xDF.
    const unsigned ninth = repeatsEighth ? eight & 1u : 0u;
    return static_cast<std::uint16_t>(eight << 1 | ninth);
}

}  // namespace quipola::render
