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

// Where the 80 x 25 screen goes: centred in a terminal large enough, or nowhere (a notice).
struct Placement {
    int originColumn = 0;
    int originRow = 0;
    bool tooSmall = false;

    friend bool operator==(const Placement&, const Placement&) = default;
};
Placement placementIn(TerminalSize size);

// The notice shown in a terminal too small for the screen, one string for each row it takes.
std::vector<std::string> tooSmallNotice(TerminalSize size);

}  // namespace quipola::terminal
