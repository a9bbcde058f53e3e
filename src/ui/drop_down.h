#pragma once

#include <cstddef>

#include "display/screen.h"
#include "ui/form_description.h"
#include "ui/menu_layout.h"

namespace quipola::ui {

// The open drop-down of one menu title, drawn over the form while it is open.
class DropDown : public display::Overlay {
  public:
    DropDown(const FormDescription& form, const MenuLayout& layout)
        : form_(form), layout_(layout) {}
    DropDown(const DropDown&) = delete;
    DropDown& operator=(const DropDown&) = delete;

    void show(std::size_t title, std::size_t highlighted) {
        title_ = title;
        highlighted_ = highlighted;
    }

    void drawOver(CellGrid& cells) const override;
    bool covers(int column, int row) const override;

  private:
    const FormDescription& form_;
    const MenuLayout& layout_;
    std::size_t title_ = 0;
    std::size_t highlighted_ = 0;
};

}  // namespace quipola::ui
