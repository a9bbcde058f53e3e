#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quipola::terminal {

struct TerminalSize {
    int columns = 0;
    int rows = 0;

    friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// The size the terminal itself reports (never LINES or COLUMNS); nothing if it reports none.
std::optional<TerminalSize> readTerminalSize(int fd);

// The screen's last row holds nothing but the form's bottom border, so a terminal one row short
// (80 x 24, what most terminal windows open at) shows all that matters.
inline constexpr int kFewestRows = 24;

// Where the 80 x 25 screen goes: centred in a terminal large enough, at the top without its last
// row in a terminal one row short, or nowhere (a notice).
struct Placement {
    int originColumn = 0;
    int originRow = 0;
    int shownRows = 25;
    bool tooSmall = false;

    friend bool operator==(const Placement&, const Placement&) = default;
};
Placement placementIn(TerminalSize size);

// The notice shown in a terminal too small for the screen, one string for each row it takes: what
// is needed and how to leave, broken between words to the terminal's width and cut to its height.
std::vector<std::string> tooSmallNotice(TerminalSize size);

}  // namespace quipola::terminal
