#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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

// The cell screen: the form as drawn (base), the overlays on top of it, and the mouse pointer on
// top of all. present() puts the composition on the terminal.
class Screen {
  public:
    // The pointer character for a cell of the form, or nothing for the default pointer.
    using PointerShape = std::function<std::optional<std::uint8_t>(int column, int row)>;

    explicit Screen(Terminal& terminal);

    CellGrid& base() { return base_; }
    const CellGrid& base() const { return base_; }

    void pushOverlay(const Overlay& overlay);
    void removeOverlay(const Overlay& overlay);

    void setPointerShape(PointerShape shape) { pointerShape_ = std::move(shape); }
    void movePointer(int column, int row);

    // The screen as the user sees it.
    CellGrid composed() const;

    // Shows the composition on the terminal.
    void present();

  private:
    Terminal& terminal_;
    CellGrid base_{};
    std::vector<const Overlay*> overlays_;
    PointerShape pointerShape_;
    std::optional<std::pair<int, int>> pointer_;
};

}  // namespace quipola::display
