#pragma once

#include <vector>

#include "pty_session.h"

namespace quipola::bench {

// The emulated terminal's screen at one moment, kept to compare with a later one.
struct Snapshot {
    int columns = 0;
    int rows = 0;
    std::vector<e2e::ScreenCell> cells;  // row by row

    const e2e::ScreenCell& at(int column, int row) const {
        return cells[static_cast<std::size_t>(row * columns + column)];
    }
};

Snapshot capture(const e2e::PtySession& session);

// Every property the emulator reports is the same.
bool sameCell(const e2e::ScreenCell& a, const e2e::ScreenCell& b);
bool sameScreen(const Snapshot& a, const Snapshot& b);

// A cell that differs between two screens, with what it became.
struct ChangedCell {
    int column = 0;
    int row = 0;
    e2e::ScreenCell after;
};

std::vector<ChangedCell> changedCells(const Snapshot& before, const Snapshot& after);

// The session's screen shows every one of these cells as recorded.
bool shows(const e2e::PtySession& session, const std::vector<ChangedCell>& cells);

}  // namespace quipola::bench
