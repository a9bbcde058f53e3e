#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"
#include "display/modal_box.h"

namespace quipola::ui {

struct MessageBoxButton {
    std::string_view caption;  // the letter after '&' is the access key
    int answer;
};

// Where everything of a message box goes on the screen.
struct MessageBoxLayout {
    display::Rect frame;
    std::vector<std::string> lines;  // after breaking and wrapping
    std::vector<MessageBoxButton> buttons;
    std::string title;

    int textRow() const { return frame.row + 2; }
    int textColumn() const { return frame.column + 2; }
    int buttonRow() const { return frame.row + 3 + static_cast<int>(lines.size()); }
    display::Rect buttonRect(std::size_t index) const;
};

inline constexpr int kMessageBoxWrapColumns = 76;
inline constexpr int kMessageBoxButtonWidth = 10;
inline constexpr int kMessageBoxButtonGap = 2;

// Breaks the text at CR, LF or CR LF, wraps lines wider than 76 columns, and sizes the box: as wide
// as its widest line, its title plus 2 or its button row, plus 4; 7 rows taller than its text;
// centred on the screen.
MessageBoxLayout layOutMessageBox(const display::MessageBoxRequest& request);

}  // namespace quipola::ui
