#pragma once

#include <string_view>

namespace quipola::ui {

// Where a command button's caption goes within the button.
struct CaptionPlacement {
    int offset = 0;          // columns from the button's first column
    std::string_view shown;  // the part of the caption that fits
};

// The caption goes in the button's inner width (its width less 2). A shorter caption is centred,
// the spare cell of an odd difference going to the left; one as long or longer starts in the
// second column and is cut to the inner width.
CaptionPlacement placeButtonCaption(std::string_view caption, int width);

}  // namespace quipola::ui
