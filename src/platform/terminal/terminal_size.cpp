/*
 * Reads the terminal's size, centres the screen in it, and words the notice for a terminal too
 * small to hold it. placementIn chooses between the two: a size below the minimum gives an empty
 * placement flagged tooSmall, and tooSmallNotice then supplies lines wrapped to the terminal's
 * width and cut to its height.
 */
#include "platform/terminal/terminal_size.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <string_view>

#include "platform/cell.h"

namespace quipola::terminal {

std::optional<TerminalSize> readTerminalSize(int fd) {
    winsize size{};
    // A zero row or column count is treated like a failed ioctl, so no placement is ever made in
    // an empty terminal.
    if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        return std::nullopt;
    }
    return TerminalSize{size.ws_col, size.ws_row};
}

Placement placementIn(TerminalSize size) {
    if (size.columns < kScreenColumns || size.rows < kFewestRows) return {0, 0, 0, true};
    // Rows may fall between kFewestRows and kScreenRows, showing fewer rows; spare columns and
    // rows are split with the odd one on the right or bottom, so 5 spare columns give origin
    // column 2.
    const int shownRows = std::min(size.rows, kScreenRows);
    return {(size.columns - kScreenColumns) / 2, (size.rows - shownRows) / 2, shownRows, false};
}

namespace {

// Breaks a sentence between words into lines of at most `width`; a word longer than that is
// left whole, for the caller to cut.
void appendWrapped(std::vector<std::string>& lines, std::string_view sentence, int width) {
    std::string line;
    std::size_t at = 0;
    while (at < sentence.size()) {
        // For the last word find gives npos, clamped to the end; stepping past it then ends the
        // loop.
        const std::size_t end = std::min(sentence.find(' ', at), sentence.size());
        const std::string_view word = sentence.substr(at, end - at);
        // Only a non-empty line is broken, so a word wider than `width` sits alone on its own
        // line.
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> tooSmallNotice(TerminalSize size) {
    const std::string sentences[] = {
        "Quipola needs a terminal of at least " + std::to_string(kScreenColumns) + " x " +
            std::to_string(kFewestRows) + ".",
        "This one is " + std::to_string(size.columns) + " x " + std::to_string(size.rows) + ".",
        "Make it larger, or press Ctrl+C to quit.",
    };
    std::vector<std::string> lines;
    for (const std::string& sentence : sentences)
        appendWrapped(lines, sentence, std::max(1, size.columns));
    // Lines beyond the rows are dropped; a negative row count leaves none.
    if (static_cast<int>(lines.size()) > size.rows)
        lines.resize(static_cast<std::size_t>(std::max(0, size.rows)));
    return lines;
}

}  // namespace quipola::terminal
