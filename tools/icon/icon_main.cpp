// Draws a pixel-art SVG made of rectangles into a square PNG of the given size, for the icon
// themes that want bitmaps beside the scalable icon.
//
//   quipola_icon_png picture.svg size picture.png

#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "png_writer.h"
#include "rect_svg.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: quipola_icon_png picture.svg size picture.png\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + std::string(argv[1]));
        const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const int size = std::stoi(argv[2]);
        const auto picture = quipola::icon::readRectSvg(svg);
        std::vector<std::uint32_t> pixels;
        for (const quipola::icon::Colour& c : quipola::icon::rasterize(picture, size))
            pixels.push_back(0xFF000000U | std::uint32_t{c.red} << 16 |
                             std::uint32_t{c.green} << 8 | c.blue);
        const std::string png = quipola::png::pngFromPixels(size, size, pixels);
        std::ofstream out(argv[3], std::ios::binary);
        out << png;
        out.close();
        if (!out) throw std::runtime_error("cannot write " + std::string(argv[3]));
    } catch (const std::exception& e) {
        std::cerr << "quipola_icon_png: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
