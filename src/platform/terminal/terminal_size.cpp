#include "platform/terminal/terminal_size.h"

#include <sys/ioctl.h>

#include "platform/cell.h"

namespace quipola::terminal {

std::optional<TerminalSize> readTerminalSize(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        return std::nullopt;
    }
    return TerminalSize{size.ws_col, size.ws_row};
}

Placement placementIn(TerminalSize size) {
    if (size.columns < kScreenColumns || size.rows < kScreenRows) return {0, 0, true};
    return {(size.columns - kScreenColumns) / 2, (size.rows - kScreenRows) / 2, false};
}

std::vector<std::string> tooSmallNotice(TerminalSize size) {
    std::vector<std::string> lines = {
        "Quipola needs a terminal of " + std::to_string(kScreenColumns) + " x " +
            std::to_string(kScreenRows) + ".",
        "This one is " + std::to_string(size.columns) + " x " + std::to_string(size.rows) + ".",
    };
    if (size.rows < 2) lines.resize(1);
    return lines;
}

}  // namespace quipola::terminal
