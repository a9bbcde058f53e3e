#pragma once

#include "display/cell_painting.h"

namespace quipola::ui {

using display::fillRow;
using display::paintFrame;
using display::paintSingleLineFrame;
using display::putCell;
using display::putText;

}  // namespace quipola::ui
