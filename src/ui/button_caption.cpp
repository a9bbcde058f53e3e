/*
 * Computes where a button's caption starts and how much of it fits inside the button's borders.
 */
#include "ui/button_caption.h"

#include <algorithm>

namespace quipola::ui {

CaptionPlacement placeButtonCaption(std::string_view caption, int width) {
    const int inner = std::max(0, width - 2);
    const int length = static_cast<int>(caption.size());
    if (length >= inner)
        return CaptionPlacement{1, caption.substr(0, static_cast<std::size_t>(inner))};
    const int spare = inner - length;
    // Rounds the left share up: width 10 and a 5-character caption give inner 8, spare 3,
    // leftSpare 2 and offset 3.
    const int leftSpare = spare - spare / 2;
    return CaptionPlacement{1 + leftSpare, caption};
}

}  // namespace quipola::ui
