#include "display/screen.h"

#include <algorithm>
#include <utility>

namespace quipola::display {

Screen::Screen(Terminal& terminal) : terminal_(terminal) {}

void Screen::pushOverlay(const Overlay& overlay) {
    overlays_.push_back(&overlay);
}

void Screen::removeOverlay(const Overlay& overlay) {
    std::erase(overlays_, &overlay);
}

void Screen::movePointer(int column, int row) {
    pointer_ = std::pair{column, row};
}

CellGrid Screen::composed() const {
    CellGrid cells = base_;
    for (const Overlay* overlay : overlays_) overlay->drawOver(cells);
    if (!pointer_) return cells;

    const int column = pointer_->first;
    const int row = pointer_->second;
    Cell& cell = cellAt(cells, column, row);
    const bool overOverlay = std::any_of(overlays_.begin(), overlays_.end(),
                                         [&](const Overlay* o) { return o->covers(column, row); });
    if (!overOverlay && pointerShape_) {
        if (const auto shape = pointerShape_(column, row)) cell.code = *shape;
    }
    std::swap(cell.text, cell.back);
    return cells;
}

void Screen::present() {
    terminal_.show(composed());
}

}  // namespace quipola::display
