/*
 * Copies a pty session's screen cell by cell into a Snapshot, compares snapshots, lists the cells
 * that differ and checks a live session against such a list. The ChangedCell list from
 * changedCells is exactly what shows() takes.
 */
#include "screen_snapshot.h"

namespace quipola::bench {

Snapshot capture(const e2e::PtySession& session) {
    Snapshot snapshot;
    snapshot.columns = session.columns();
    snapshot.rows = session.rows();
    // Cells go in row by row, the order Snapshot::at indexes with row * columns + column.
    snapshot.cells.reserve(static_cast<std::size_t>(snapshot.columns * snapshot.rows));
    for (int row = 0; row < snapshot.rows; ++row) {
        for (int column = 0; column < snapshot.columns; ++column) {
            snapshot.cells.push_back(session.cellAt(column, row));
        }
    }
    return snapshot;
}

bool sameCell(const e2e::ScreenCell& a, const e2e::ScreenCell& b) {
    return a.chars == b.chars && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold &&
           a.reverse == b.reverse;
}

bool sameScreen(const Snapshot& a, const Snapshot& b) {
    if (a.columns != b.columns || a.rows != b.rows) return false;
    // Equal sizes were checked above, so both cell vectors index alike.
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        if (!sameCell(a.cells[i], b.cells[i])) return false;
    }
    return true;
}

std::vector<ChangedCell> changedCells(const Snapshot& before, const Snapshot& after) {
    std::vector<ChangedCell> changed;
    for (int row = 0; row < after.rows; ++row) {
        for (int column = 0; column < after.columns; ++column) {
            // `before` is read at `after`'s size, so both must have the same columns and rows.
            if (!sameCell(before.at(column, row), after.at(column, row))) {
                changed.push_back({column, row, after.at(column, row)});
            }
        }
    }
    return changed;
}

// An empty list is always shown.
bool shows(const e2e::PtySession& session, const std::vector<ChangedCell>& cells) {
    for (const ChangedCell& cell : cells) {
        if (!sameCell(session.cellAt(cell.column, cell.row), cell.after)) return false;
    }
    return true;
}

}  // namespace quipola::bench
