#pragma once

// Pictures taken with xwd: the X server's own pixels of a window, as the user would see them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quipola::window_test {

// 0xAARRGGBB words, row-major, alpha 0xFF: the renderer's layout, so that the two compare as is.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Reads an xwd file of a true-colour ZPixmap (what xwd writes on a 24-bit screen); nothing for
// any other kind or a file cut short.
std::optional<Picture> pictureFromXwd(const std::string& bytes);

}  // namespace quipola::window_test
