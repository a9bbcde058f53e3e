/*
 * Composes what the user sees: a copy of the base, each overlay drawn over it in the order pushed
 * so later ones lie on top, and then the pointer cell. present sends that composition to the
 * terminal.
 */
#include "display/screen.h"

#include <algorithm>
#include <utility>

namespace quipola::display {

std::optional<std::uint8_t> pointerShapeAt(const std::vector<PointerArea>& areas, Place cell) {
    // Searched from the end, so a later area wins where areas overlap.
    for (auto area = areas.rbegin(); area != areas.rend(); ++area)
        if (area->area.contains(cell.column, cell.row)) return area->shape;
    return std::nullopt;
}

Screen::Screen(Terminal& terminal) : terminal_(terminal) {}

void Screen::pushOverlay(const Overlay& overlay) {
    overlays_.push_back(&overlay);
}

void Screen::removeOverlay(const Overlay& overlay) {
    std::erase(overlays_, &overlay);
}

CellGrid Screen::composed() const {
    CellGrid cells = base_;
    for (const Overlay* overlay : overlays_) overlay->drawOver(cells);
    if (!pointer_) return cells;

    const int column = pointer_->column;
    const int row = pointer_->row;
    Cell& cell = cellAt(cells, column, row);
    const bool overOverlay = std::any_of(overlays_.begin(), overlays_.end(),
                                         [&](const Overlay* o) { return o->covers(column, row); });
    if (!overOverlay) {
        if (const auto shape = pointerShapeAt(pointerAreas_, *pointer_)) cell.code = *shape;
    }
    // Swapping text and background colours marks the pointer whether or not a shape replaced the
    // character; over an overlay only the swap applies.
    std::swap(cell.text, cell.back);
    return cells;
}

void Screen::present() {
    terminal_.show(composed());
}

}  // namespace quipola::display
