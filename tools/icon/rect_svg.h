#pragma once

// Pictures drawn as a stack of filled rectangles, read from SVG. The icon is pixel art on a grid,
// so a rectangle per run of pixels says all there is; anything else an SVG could hold (paths,
// groups, transforms, styles) is refused rather than drawn differently from a real renderer.

#include <cstdint>
#include <string_view>
#include <vector>

namespace quipola::icon {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

struct FilledRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Colour fill;
};

struct RectPicture {
    double width = 0;  // of the viewBox, whose origin must be 0 0
    double height = 0;
    std::vector<FilledRect> rects;  // in the order drawn, each over those before it
};

// Throws std::runtime_error naming what it cannot read.
RectPicture readRectSvg(std::string_view svg);

// The picture scaled to `size` x `size` pixels, row by row, each pixel the colour of the last
// rectangle over its centre. Throws std::runtime_error where no rectangle covers a pixel: the icon
// is meant to be opaque.
std::vector<Colour> rasterize(const RectPicture& picture, int size);

}  // namespace quipola::icon
