#pragma once

#include <optional>

#include "display/geometry.h"
#include "ui/form_description.h"

namespace quipola::ui {

// Where the parts of the form's frame lie: the top border holds the control-menu box at its left
// end, the minimize and maximize buttons at its right end and the caption centred on the whole
// row between them.
struct FrameLayout {
    display::Rect outer;
    std::optional<display::Rect> controlBox;
    std::optional<display::Rect> minimizeButton;
    std::optional<display::Rect> maximizeButton;
    int captionColumn = 0;
};

FrameLayout layOutFrame(const ControlDescription& form);

}  // namespace quipola::ui
