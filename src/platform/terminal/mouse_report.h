#pragma once

#include <optional>
#include <string_view>

#include "platform/input_event.h"

namespace quipola::terminal {

// Numbers in escape sequences stop growing here: big enough for any real terminal, small enough
// that sums of them cannot overflow, whatever digits a stray sequence holds.
inline constexpr int kLargestSequenceNumber = 1 << 20;

// A mouse report in terminal cells, counted from 0 at the terminal's top-left corner.
struct TerminalMouse {
    MouseAction action = MouseAction::Move;
    int column = 0;
    int row = 0;

    friend bool operator==(const TerminalMouse&, const TerminalMouse&) = default;
};

// An SGR (mode 1006) report: the parameters between Esc [ < and the final M (pressed or moved)
// or m (released). Nothing for parameters that are not three numbers.
std::optional<TerminalMouse> sgrMouseReport(std::string_view parameters, char final);

// An X10 or normal (mode 1000) report: the three bytes after Esc [ M.
TerminalMouse x10MouseReport(std::string_view payload);

// The report seen from the 80 x 25 screen whose top-left corner is at (originColumn, originRow);
// nothing for reports outside it.
std::optional<MouseEvent> mouseEventFrom(const TerminalMouse& report, int originColumn,
                                         int originRow);

}  // namespace quipola::terminal
