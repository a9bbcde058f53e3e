#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/geometry.h"
#include "platform/cell.h"
#include "platform/terminal.h"

namespace quipola::display {

// Something drawn over the form for a while (a drop-down menu, a message box). What it covers is
// left untouched underneath and shows again when it goes.
class Overlay {
  public:
    virtual ~Overlay() = default;
    virtual void drawOver(CellGrid& cells) const = 0;
    virtual bool covers(int column, int row) const = 0;
};

// The mouse pointer's shape over an area of the screen: a character, or nothing for the default
// pointer (the cell's colours turned round).
struct PointerArea {
    Rect area;
    std::optional<std::uint8_t> shape;
};

// The shape at a cell: that of the last area holding it, later areas lying on top.
std::optional<std::uint8_t> pointerShapeAt(const std::vector<PointerArea>& areas, Place cell);

// The cell screen: the form as drawn (base), the overlays on top of it, and the mouse pointer on
// top of all. present() puts the composition on the terminal.
class Screen {
  public:
    explicit Screen(Terminal& terminal);

    CellGrid& base() { return base_; }
    const CellGrid& base() const { return base_; }

    void pushOverlay(const Overlay& overlay);
    void removeOverlay(const Overlay& overlay);

    // The pointer's shapes over the base, as the window layer drew it; over an overlay the
    // pointer takes the default shape.
    void setPointerAreas(std::vector<PointerArea> areas) { pointerAreas_ = std::move(areas); }
    void movePointer(Place cell) { pointer_ = cell; }

    // The screen as the user sees it.
    CellGrid composed() const;

    // Shows the composition on the terminal.
    void present();

  private:
    Terminal& terminal_;
    CellGrid base_{};
    std::vector<const Overlay*> overlays_;
    std::vector<PointerArea> pointerAreas_;
    std::optional<Place> pointer_;
};

}  // namespace quipola::display
